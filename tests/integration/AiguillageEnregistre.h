/*
 * Stands in for all thirteen dispatch interfaces in one object, so a test can see in order which
 * handler each room line reaches. Branche points the thirteen slots it sets in an Aiguillage at
 * this object. Each handler then calls Note, which appends the call's name and its arguments,
 * joined by '|', to appels unless the name is in ignores. The flag and length fields are read back
 * by the state queries, so a test sets them before lines arrive to steer the dispatcher's choices.
 * ordres, effacementAccepte, coupureEnregistree and pendantCommande likewise shape the answers and
 * side effects.
 */
#pragma once
// Every dispatch component at once, recording what reaches it as "name|argument|..." texts.
#include "room/Aiguillage.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zq::test {

struct AiguillageEnregistre final : Salueur,
                                    OrdresPrives,
                                    Accueil,
                                    VoteParticipatif,
                                    Commandes,
                                    JeuQcm,
                                    JeuQuiz,
                                    JeuFouras,
                                    JeuMotsMel,
                                    JeuMaths,
                                    JeuMotus,
                                    EffacementScores,
                                    InterrupteursRefus {
    // Each assignment converts this to the matching base, so a call on any of these components
    // lands in the same record.
    void Branche(Aiguillage& a) {
        a.salueur = this;
        a.ordres = this;
        a.accueil = this;
        a.vote = this;
        a.commandes = this;
        a.qcm = this;
        a.quiz = this;
        a.fouras = this;
        a.mots = this;
        a.maths = this;
        a.motus = this;
        a.scores = this;
        a.refus = this;
    }

    // Calls asked of every line; left out of the record unless a test wants them.
    std::set<std::string> ignores{"ReponsesAmis", "RequeteNiveau"};
    // Record in call order: each entry is the handler name followed by its arguments, each
    // preceded by '|'. For example, traitecommande with "!top", "Bob" and a public line gives
    // "traitecommande|!top|Bob|public". Tests compare it whole, or clear it between phases.
    std::vector<std::string> appels;

    // State of the games and the greeter.
    std::string pseudoSalueur;
    // Returned unchanged by the matching state queries. All start false, so every game reports
    // idle until a test sets a flag; for example, the room tests set quiz so free text reaches
    // Traitementquiz.
    bool qcm = false, qcmPerso = false, quiz = false, quizPerso = false;
    bool fouras = false, enigmePosee = false, enigmeTrouvee = false;
    bool mots = false, motPose = false, motTrouve = false;
    bool maths = false, mathsPosee = false, mathsTrouvee = false;
    bool motus = false, motusTrouve = false;
    // Returned by LongueurMotus; it stays 0 unless a test sets it.
    int longueurMotus = 0;
    // What the clearing of the scores answers.
    bool effacementAccepte = true;
    // What the participative moderation's cut answers.
    bool coupureEnregistree = true;
    // A private text holding one of these is taken as a moderation order.
    std::vector<std::string> ordres{", kick", ", ban1", ", ban2", ", puni", ", addniv1"};
    // Run inside the command handler, after the call is recorded.
    std::function<void(const std::string&)> pendantCommande;

    // Gives the word recorded as the last field: "prive" for a private line, "public" otherwise.
    static const char* Genre(bool prive) { return prive ? "prive" : "public"; }
    // The single recording point. A name in ignores is dropped whole; otherwise the name and its
    // already-joined suffix are appended. Calls without arguments pass an empty suffix, so they
    // appear as the bare name, e.g. "EffaceScores".
    void Note(const std::string& nom, const std::string& suite) {
        if (!ignores.count(nom)) appels.push_back(nom + suite);
    }

    // ligne comes by non-const reference but is only read here.
    void SynchroSalueur(std::string& ligne, const std::string& pseudo) override {
        Note("SynchroSalueur", "|" + ligne + "|" + pseudo);
    }
    void SynchroCTRLSalueur(const std::string& texte, const std::string& pseudo) override {
        Note("SynchroCTRLSalueur", "|" + texte + "|" + pseudo);
    }
    std::string PseudoSalueur() const override { return pseudoSalueur; }
    void RequeteNiveau(const std::string& texte, const std::string& pseudo) override {
        Note("RequeteNiveau", "|" + texte + "|" + pseudo);
    }
    void ReponsesAmis(const LigneSalle& l) override {
        Note("ReponsesAmis", "|" + l.ligne + "|" + Genre(l.EstMsgPrive));
    }
    // Records speaker, text and genre, then answers true if the text contains any entry of ordres
    // as a substring. For example, "Paul, kick spam" contains ", kick" and gives true, while
    // "ZQ5521AB" gives false.
    bool OrdresModeration(const LigneSalle& l) override {
        Note("OrdresModeration", "|" + l.PseudoCourant + "|" + l.TexteMessage + "|" + Genre(l.EstMsgPrive));
        for (const auto& o : ordres)
            if (l.TexteMessage.find(o) != std::string::npos) return true;
        return false;
    }
    void TraiteEntree(const std::string& ligne) override { Note("TraiteEntree", "|" + ligne); }
    void TraiteVote(const std::string& texte, const std::string& votant, bool prive) override {
        Note("TraiteVote", "|" + texte + "|" + votant + "|" + Genre(prive));
    }
    // Records first, then runs the hook with the text. A hook that throws or re-enters the reading
    // loop therefore still leaves this call in the record ahead of its own effects.
    void traitecommande(const std::string& texte, const std::string& pseudo, const LigneSalle& l) override {
        Note("traitecommande", "|" + texte + "|" + pseudo + "|" + Genre(l.EstMsgPrive));
        if (pendantCommande) pendantCommande(texte);
    }
    bool QcmEnCours() const override { return qcm; }
    bool QcmPersoEnCours() const override { return qcmPerso; }
    void traitementqcm(const std::string& lettre, const std::string& pseudo) override {
        Note("traitementqcm", "|" + lettre + "|" + pseudo);
    }
    bool QuizEnCours() const override { return quiz; }
    bool QuizPersoEnCours() const override { return quizPerso; }
    void Traitementquiz(const std::string& texte, const std::string& pseudo) override {
        Note("Traitementquiz", "|" + texte + "|" + pseudo);
    }
    bool FourasEnCours() const override { return fouras; }
    bool EnigmePosee() const override { return enigmePosee; }
    bool EnigmeTrouvee() const override { return enigmeTrouvee; }
    void TraitementFouras(const std::string& texte, const std::string& pseudo) override {
        Note("TraitementFouras", "|" + texte + "|" + pseudo);
    }
    bool MotsEnCours() const override { return mots; }
    bool MotPose() const override { return motPose; }
    bool MotTrouve() const override { return motTrouve; }
    void TraitementMotsMel(const std::string& texte, const std::string& pseudo) override {
        Note("TraitementMotsMel", "|" + texte + "|" + pseudo);
    }
    bool MathsEnCours() const override { return maths; }
    bool MathsPosee() const override { return mathsPosee; }
    bool MathsTrouvee() const override { return mathsTrouvee; }
    void TraitementMaths(const std::string& texte, const std::string& pseudo) override {
        Note("TraitementMaths", "|" + texte + "|" + pseudo);
    }
    bool MotusMotEnJeu() const override { return motus; }
    bool MotusTrouve() const override { return motusTrouve; }
    int LongueurMotus() const override { return longueurMotus; }
    void TraitementMotus(const std::string& texte, const std::string& pseudo) override {
        Note("TraitementMotus", "|" + texte + "|" + pseudo);
    }
    // Records the request, then answers effacementAccepte, so a test can make the clearing report
    // failure.
    bool EffaceScores() override {
        Note("EffaceScores", "");
        return effacementAccepte;
    }
    void QuestionInterditeCoupee() override { Note("QuestionInterditeCoupee", ""); }
    // Records the cut and answers coupureEnregistree; a test setting it false makes the cut report
    // that nothing was recorded.
    bool CoupeModerationParticipative() override {
        Note("CoupeModerationParticipative", "");
        return coupureEnregistree;
    }
    void CoupureNonEnregistree() override { Note("CoupureNonEnregistree", ""); }
};

} // namespace zq::test
