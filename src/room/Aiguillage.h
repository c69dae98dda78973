#pragma once
// Where the line processor hands a room line. Each component below is built by the part of the
// robot that owns it; the base classes do nothing, so the robot runs before those parts exist.
#include <string>

namespace zq {

// One room line on its way through the processor: its own state, never shared with another line.
struct LigneSalle {
    std::string brute;         // as read from the room text
    std::string ligne;         // as the processor rewrites it (stamp removed, private prefix cut)
    bool EstMsgPrive = false;  // the line came as a private message to the robot
    std::string PseudoCourant; // the speaker
    std::string TexteMessage;  // the text of the message
    long PosDeuxPoints = 0;    // position of the ":" that ends the speaker in ligne
    std::string LigneCourante; // for a private message: the whole line before its prefix was cut
};

// The greeter handshake and the level query.
class Salueur {
public:
    virtual ~Salueur() = default;
    // ligne: the private line without its prefix ("nick: text"); it may be rewritten.
    virtual void SynchroSalueur(std::string& /*ligne*/, const std::string& /*pseudo*/) {}
    virtual void SynchroCTRLSalueur(const std::string& /*texte*/, const std::string& /*pseudo*/) {}
    // The nickname learnt by the last handshake; empty until then.
    virtual std::string PseudoSalueur() const { return {}; }
    // Asked once per line on its speaker and text; answers "Torva"/"ZQ" queries, never ends the line.
    virtual void RequeteNiveau(const std::string& /*texte*/, const std::string& /*pseudo*/) {}
};

// The friend replies and the private moderation orders.
class OrdresPrives {
public:
    virtual ~OrdresPrives() = default;
    // Every line that gets this far, public or private.
    virtual void ReponsesAmis(const LigneSalle& /*ligne*/) {}
    // Private lines only; true when an order matched (the line ends there).
    virtual bool OrdresModeration(const LigneSalle& /*ligne*/) { return false; }
};

// The greeting of entrants; ligne is a platform join line.
class Accueil {
public:
    virtual ~Accueil() = default;
    virtual void TraiteEntree(const std::string& /*ligne*/) {}
};

// The participative moderation's vote lines ("<target>, vote").
class VoteParticipatif {
public:
    virtual ~VoteParticipatif() = default;
    virtual void TraiteVote(const std::string& /*texte*/, const std::string& /*votant*/, bool /*EstMsgPrive*/) {}
};

// The "!" commands.
class Commandes {
public:
    virtual ~Commandes() = default;
    virtual void traitecommande(const std::string& /*texte*/, const std::string& /*pseudo*/,
                                const LigneSalle& /*ligne*/) {}
};

// The running games as the answer checkers see them.
class JeuQcm {
public:
    virtual ~JeuQcm() = default;
    virtual bool QcmEnCours() const { return false; }
    virtual bool QcmPersoEnCours() const { return false; }
    virtual void traitementqcm(const std::string& /*lettre*/, const std::string& /*pseudo*/) {}
};

class JeuQuiz {
public:
    virtual ~JeuQuiz() = default;
    virtual bool QuizEnCours() const { return false; }
    virtual bool QuizPersoEnCours() const { return false; }
    virtual void Traitementquiz(const std::string& /*texte*/, const std::string& /*pseudo*/) {}
};

class JeuFouras {
public:
    virtual ~JeuFouras() = default;
    virtual bool FourasEnCours() const { return false; }
    virtual bool EnigmePosee() const { return false; }
    virtual bool EnigmeTrouvee() const { return false; }
    virtual void TraitementFouras(const std::string& /*texte*/, const std::string& /*pseudo*/) {}
};

class JeuMotsMel {
public:
    virtual ~JeuMotsMel() = default;
    virtual bool MotsEnCours() const { return false; }
    virtual bool MotPose() const { return false; }
    virtual bool MotTrouve() const { return false; }
    virtual void TraitementMotsMel(const std::string& /*texte*/, const std::string& /*pseudo*/) {}
};

class JeuMaths {
public:
    virtual ~JeuMaths() = default;
    virtual bool MathsEnCours() const { return false; }
    virtual bool MathsPosee() const { return false; }
    virtual bool MathsTrouvee() const { return false; }
    virtual void TraitementMaths(const std::string& /*texte*/, const std::string& /*pseudo*/) {}
};

class JeuMotus {
public:
    virtual ~JeuMotus() = default;
    virtual bool MotusMotEnJeu() const { return false; }
    virtual bool MotusTrouve() const { return false; }
    virtual int LongueurMotus() const { return 0; }
    virtual void TraitementMotus(const std::string& /*texte*/, const std::string& /*pseudo*/) {}
};

// The clearing of every score (the reading loop's monthly clearing).
class EffacementScores {
public:
    virtual ~EffacementScores() = default;
    // False when the scores database refused: nothing was cleared.
    virtual bool EffaceScores() { return false; }
};

// What a refusal of the platform switches off besides the trap-question setting itself: the
// settings window's box, and the participative moderation through its switch.
class InterrupteursRefus {
public:
    virtual ~InterrupteursRefus() = default;
    virtual void QuestionInterditeCoupee() {}
    // False when config.ini could not keep it: the moderation is off for this run only.
    virtual bool CoupeModerationParticipative() { return true; }
    // config.ini could not keep what a refusal switched off: the operator is told (once a run).
    virtual void CoupureNonEnregistree() {}
};

// The components the line processor and the reading loop reach. Each starts on its do-nothing
// base; the application points it at the real one.
class Aiguillage {
private:
    struct Vides {
        Salueur salueur;
        OrdresPrives ordres;
        Accueil accueil;
        VoteParticipatif vote;
        Commandes commandes;
        JeuQcm qcm;
        JeuQuiz quiz;
        JeuFouras fouras;
        JeuMotsMel mots;
        JeuMaths maths;
        JeuMotus motus;
        EffacementScores scores;
        InterrupteursRefus refus;
    } vides_;

public:
    Aiguillage() = default;
    Aiguillage(const Aiguillage&) = delete;
    Aiguillage& operator=(const Aiguillage&) = delete;

    Salueur* salueur = &vides_.salueur;
    OrdresPrives* ordres = &vides_.ordres;
    Accueil* accueil = &vides_.accueil;
    VoteParticipatif* vote = &vides_.vote;
    Commandes* commandes = &vides_.commandes;
    JeuQcm* qcm = &vides_.qcm;
    JeuQuiz* quiz = &vides_.quiz;
    JeuFouras* fouras = &vides_.fouras;
    JeuMotsMel* mots = &vides_.mots;
    JeuMaths* maths = &vides_.maths;
    JeuMotus* motus = &vides_.motus;
    EffacementScores* scores = &vides_.scores;
    InterrupteursRefus* refus = &vides_.refus;
};

} // namespace zq
