/*
 * Serves the remote control's read and write requests about text files in the application
 * directory, the scores table, the kick reason in the language file and the start-up commands. A
 * read joins a file's lines with a separator and wraps them in a REP... and FIN... marker pair;
 * for the announcement and welcome files a missing file is first written from its example. A write
 * strips the markers with Corps, turns each separated piece into a CRLF line, writes the file, and
 * only then updates what is held in memory or calls the matching reload in appels_. Every failure
 * gives nullopt, so the companion gets no reply.
 */
#include "telec/ContenusTelec.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "games/Scores.h"
#include "platform/Fichiers.h"
#include "room/Droits.h"
#include "room/Langue.h"

#include <cmath>
#include <vector>

namespace zq {
namespace {

std::string Fichier(const char* nom) { return CheminAppli() + "/" + nom; }

// The text between an opening and a closing marker that the dispatcher found at both ends; a
// marker met inside the content stays there.
std::string Corps(const std::string& requete, std::string_view ouverture, std::string_view fermeture) {
    // Empty unless both markers are there; the size test stops a request whose markers share
    // characters, such as "ABC" with "AB" and "BC", from yielding a body taken from inside a
    // marker.
    if (!requete.starts_with(ouverture) || !requete.ends_with(fermeture) ||
        requete.size() < ouverture.size() + fermeture.size())
        return {};
    return requete.substr(ouverture.size(), requete.size() - ouverture.size() - fermeture.size());
}

std::string SansPrefixe(const std::string& requete, std::string_view prefixe) {
    return requete.starts_with(prefixe) ? requete.substr(prefixe.size()) : requete;
}

// The lines of a file joined with the separator; nullopt when it cannot be read.
std::optional<std::string> LignesJointes(const std::string& chemin, std::string_view separateur) {
    const std::optional<std::string> contenu = LitFichier(chemin);
    if (!contenu) return std::nullopt;
    // With the separator "#", a file holding the lines a and b gives "a#b".
    return Join(LignesDuTexte(*contenu), separateur);
}

// Each piece as one line; no piece gives an empty file. Written in one step.
bool EcritLignes(const std::string& chemin, const std::string& texte, std::string_view separateur) {
    std::string contenu;
    // Every piece, the last one too, ends with CRLF: "a#b" split on "#" is written as a, CRLF, b,
    // CRLF.
    for (const std::string& ligne : Split(texte, separateur)) contenu += ligne + "\r\n";
    return EcritFichier(chemin, contenu);
}

bool EcritExemple(const std::string& chemin, std::initializer_list<std::string> lignes) {
    std::string contenu;
    for (const std::string& ligne : lignes) contenu += ligne + "\r\n";
    return EcritFichier(chemin, contenu);
}

std::optional<std::string> EnvoiFichier(const std::string& chemin, bool (*exemple)(), const char* debut,
                                        const char* fin) {
    // The example writer's own result is ignored; the second existence test decides, so a failed
    // example write gives nullopt.
    if (!FichierExiste(chemin) && exemple) exemple();
    if (!FichierExiste(chemin)) return std::nullopt;
    const auto texte = LignesJointes(chemin, ContenusTelec::kSeparateurLignes);
    if (!texte) return std::nullopt;
    return debut + *texte + fin;
}

// Scores parsed from a request, held until both lists have proved valid.
struct ScoreRecu {
    std::string pseudo;
    long valeur = 0;
};

// One list "nick#n%...": items without "#" are skipped; nullopt when a score does not fit 32 bits.
std::optional<std::vector<ScoreRecu>> ListeScores(const std::string& liste) {
    std::vector<ScoreRecu> scores;
    // Example: "Ann#12%Bob#7#x%junk" gives Ann with the value Val reads from "12" and Bob with the
    // value from "7" (text after a second "#" is dropped), while junk, having no "#", is skipped.
    for (const std::string& element : Split(liste, "%")) {
        const auto diese = element.find('#');
        if (diese == std::string::npos) continue;
        const std::string reste = element.substr(diese + 1);
        const double v = std::nearbyint(Val(reste.substr(0, reste.find('#'))));
        // Written as a negated range test so that a NaN, for which both comparisons are false, is
        // refused too; the bounds are those of a signed 32-bit integer.
        if (!(v >= -2147483648.0 && v <= 2147483647.0)) return std::nullopt;
        scores.push_back({element.substr(0, diese), static_cast<long>(v)});
    }
    return scores;
}

// The member pointer picks the column, so one function builds both lists. Only positive values are
// listed: a table with rows but no positive value gives just "@", while an empty table gives
// "vide@".
std::string ListeEnvoyee(const std::vector<LigneScores>& lignes, long LigneScores::*colonne) {
    if (lignes.empty()) return "vide@";
    std::string liste;
    for (const LigneScores& l : lignes)
        if (l.*colonne > 0) liste += l.Pseudo + "#" + Str(l.*colonne) + "%";
    return liste + "@";
}

} // namespace

// Everything is held by reference, so the objects passed in must outlive this instance;
// commandesDemarrage_ is the caller's own array, which TraiteMAJCommandesDem rewrites in place.
ContenusTelec::ContenusTelec(Droits& droits, Scores& scores, TextesLangue& textes,
                             std::array<std::string, 3>& CommandesDemarrage, AppelsContenus appels)
    : droits_(droits), scores_(scores), textes_(textes), commandesDemarrage_(CommandesDemarrage),
      appels_(std::move(appels)) {}

bool ContenusTelec::CreeExempleAnnonces() {
    return EcritExemple(Fichier("annonces.txt"), {"[Texte]", "1=exemple d'annonce"});
}

bool ContenusTelec::CreeExempleMsgAccueil() {
    return EcritExemple(Fichier("msgaccueil.txt"), {"[Texte]", "1=Bonjour, $N, bienvenue dans notre salle :-)"});
}

bool ContenusTelec::CreeExempleMsgAccueilPers() {
    return EcritExemple(Fichier("msgperso.txt"), {"[Texte]", "1=Bonjour, $N, bienvenue dans notre salle :-)"});
}

bool ContenusTelec::CreeExempleMsgPers() {
    return EcritExemple(
        Fichier("salutperso.txt"),
        {"[pseudo]", "1=exemple_user_1", "2=exemple_user_2", "[Annonce]",
         "1=Bonjour cher $N, comment vas-tu depuis le temps ?",
         "2=Salut Fred, je t'attendais ... tu passes sur la room xxxxx, j'ai un truc à te dire ? Merci"_cp, "[mode]",
         "1=Public", "2=Perso"});
}

// No example file here: a missing or unreadable rights file gives nullopt. Lines are joined with
// "#", the separator TraiteMAJDroits splits on.
std::optional<std::string> ContenusTelec::Envoidroits() const {
    const auto texte = LignesJointes(Droits::CheminFichier(), "#");
    if (!texte) return std::nullopt;
    return "REPDROITS" + *texte + "FINDROITS";
}

// Always a reply: the general list then the Motus list, each ending in "@", the layout
// TraiteMAJScores splits.
std::optional<std::string> ContenusTelec::EnvoiscoresTelec() const {
    const std::vector<LigneScores> lignes = scores_.LignesScores();
    return "REPSCORES" + ListeEnvoyee(lignes, &LigneScores::score) + ListeEnvoyee(lignes, &LigneScores::ScoreMotus) +
           "FINSCORES";
}

std::optional<std::string> ContenusTelec::Envoiannonces() const {
    return EnvoiFichier(Fichier("annonces.txt"), &CreeExempleAnnonces, "REPANNONCES", "FINANNONCES");
}

std::optional<std::string> ContenusTelec::Envoiaccueilgen() const {
    return EnvoiFichier(Fichier("msgaccueil.txt"), &CreeExempleMsgAccueil, "REPMSGACCUEIL", "FINMSGACCUEIL");
}

std::optional<std::string> ContenusTelec::Envoiaccueilpers() const {
    return EnvoiFichier(Fichier("msgperso.txt"), &CreeExempleMsgAccueilPers, "REPMSGACCUEILPERS", "FINMSGACCUEILPERS");
}

std::optional<std::string> ContenusTelec::Envoiaccueilprivpers() const {
    return EnvoiFichier(Fichier("salutperso.txt"), &CreeExempleMsgPers, "REPMSGACCUEILPRIVPERS",
                        "FINMSGACCUEILPRIVPERS");
}

std::optional<std::string> ContenusTelec::EnvoiCommandesDem() const {
    // The three commands joined by "|", as TraiteMAJCommandesDem expects them back, with no
    // closing marker.
    return "REPCMDDEM" + commandesDemarrage_[0] + "|" + commandesDemarrage_[1] + "|" + commandesDemarrage_[2];
}

std::optional<std::string> ContenusTelec::TraiteMAJDroits(const std::string& requete) {
    // The file as sent, line for line, so that what a read returned comes back unchanged.
    if (!EcritLignes(Droits::CheminFichier(), Corps(requete, "NOUVDROITS", "FINDROITS"), "#")) return std::nullopt;
    // The rights are read again from the new file so that they apply at once.
    droits_.LitDroits();
    return "MODIFDROITSOK";
}

std::optional<std::string> ContenusTelec::TraiteMAJScores(const std::string& requete) {
    // The body is split on "@"; pieces past the second are ignored.
    const std::vector<std::string> listes = Split(Corps(requete, "NOUVSCORES", "FINSCORES"), "@");
    // Both lists are read before the table is touched.
    if (listes.size() < 2) return std::nullopt;
    const auto generale = ListeScores(listes[0]);
    const auto motus = ListeScores(listes[1]);
    if (!generale || !motus) return std::nullopt;

    // The table is cleared and refilled inside one batch; every early return below leaves the
    // batch without Valide.
    Transaction lot = scores_.Lot();
    // Clearing first makes the table hold exactly the received lists, and nothing at all when both
    // lists are empty.
    if (!scores_.EffaceScores()) return std::nullopt;
    for (const ScoreRecu& s : *generale)
        if (!scores_.EnregistreScore(s.pseudo, s.valeur)) return std::nullopt;
    for (const ScoreRecu& s : *motus)
        if (!scores_.EnregistreScoreMotus(s.pseudo, s.valeur)) return std::nullopt;
    lot.Valide();
    return "MODIFSCORESOK";
}

std::optional<std::string> ContenusTelec::TraiteMAJAnnonces(const std::string& requete) {
    if (!EcritLignes(Fichier("annonces.txt"), Corps(requete, "NOUVANNONCES", "FINANNONCES"), kSeparateurLignes))
        return std::nullopt;
    // An unset callback is skipped; the reply still goes.
    if (appels_.LitAnnonces) appels_.LitAnnonces();
    return "MODIFANNONCESOK";
}

std::optional<std::string> ContenusTelec::TraiteMAJMsgAcceuil(const std::string& requete) {
    // The running welcome text is read again at the next connection or when its box is ticked.
    if (!EcritLignes(Fichier("msgaccueil.txt"), Corps(requete, "NOUVACCUEILGEN", "FINACCUEILGEN"), kSeparateurLignes))
        return std::nullopt;
    return "MODIFMSGACCGENOK";
}

std::optional<std::string> ContenusTelec::TraiteMAJMsgAcceuilPers(const std::string& requete) {
    if (!EcritLignes(Fichier("msgperso.txt"), Corps(requete, "NOUVACCUEILPERS", "FINACCUEILPERS"), kSeparateurLignes))
        return std::nullopt;
    return "MODIFMSGACCPERSOK";
}

std::optional<std::string> ContenusTelec::TraiteMAJmsgaccueilperspriv(const std::string& requete) {
    if (!EcritLignes(Fichier("salutperso.txt"), Corps(requete, "NOUVMSGPERSPRIV", "FINMSGPERSPRIV"), kSeparateurLignes))
        return std::nullopt;
    if (appels_.LitSalutsPerso) appels_.LitSalutsPerso();
    return "MODIFMSGPERSPRIVOK";
}

std::optional<std::string> ContenusTelec::ModifRaisonKick(const std::string& requete) {
    // An empty reason, the request being only the prefix, is refused.
    const std::string raison = SansPrefixe(requete, "NOUVRAISONKICK");
    if (raison.empty()) return std::nullopt;
    // The ini writer refuses a line break, which would plant other keys in the language file.
    if (!EcritIni("Quiz", "33", raison, Fichier("francais.lng"))) return std::nullopt;
    // The in-memory text changes only after the file was written, so the two stay in step.
    textes_.ChangeTexteQuiz(33, raison);
    return "MODIFRAISONKICKOK";
}

std::optional<std::string> ContenusTelec::TraiteMAJCommandesDem(const std::string& requete) {
    const std::vector<std::string> parts = Split(SansPrefixe(requete, "NOUVCMDDEM"), "|");
    // Exactly three pieces: "a|b|c" is accepted, "a|b" or "a|b|c|d" is refused.
    if (parts.size() != 3) return std::nullopt;
    // A line break or a NUL would cut a command or plant other keys: refused.
    for (const std::string& p : parts)
        if (p.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) return std::nullopt;
    // The three keys in one write, all or none; the running commands follow only then.
    std::vector<CleIni> cles;
    // Keys Commande1 to Commande3 in the cp1252 section name, k + 1 making them start at 1.
    for (std::size_t k = 0; k < 3; ++k) cles.push_back({"Paramètres"_cp, "Commande" + std::to_string(k + 1), parts[k]});
    if (!EcritIniCles(cles, Fichier("config.ini"))) return std::nullopt;
    for (std::size_t k = 0; k < 3; ++k) commandesDemarrage_[k] = parts[k];
    return "MAJCMDDEMOK";
}

std::optional<std::string> ContenusTelec::TraiteAffQuest(const std::string& requete) {
    // The reply says the setting is stored: none when it could not be.
    if (requete == "AfficheQuestnum") {
        // An unset callback counts as stored: the OK reply goes without anything being saved here.
        if (appels_.PasseAvecNumQuest && !appels_.PasseAvecNumQuest()) return std::nullopt;
        return "AfficheQuestNumOK";
    }
    if (requete == "AffichePasQuestnum") {
        if (appels_.PasseSansNumQuest && !appels_.PasseSansNumQuest()) return std::nullopt;
        return "AffichePasQuestNumOK";
    }
    return std::nullopt;
}

} // namespace zq
