/*
 * Turns a "!" line into at most one command. traitecommande drops the first character, upper-cases
 * the rest and looks up the speaker's rights level. It then walks a fixed table of 44 rows in
 * order until one matches. The matching row either refuses the caller, in the room or privately
 * according to its refusal kind, or calls its member effect. Most effects forward to effets with
 * the nickname and sometimes the whole keyword. NoteConnexion starts the clock that TEMPSCONN
 * reports.
 */
#include "room/Commandes.h"

#include "core/Texte.h"
#include "platform/Cp1252.h"

#include <array>

namespace zq {

namespace {

// With Prefixe, a shorter keyword also catches longer ones, which is why the order of the table
// matters.
enum class Comparaison {
    Entier,  // the whole keyword
    Prefixe, // its first characters only: anything may follow
};

enum class Canal {
    Les2,         // public or private
    Prive,        // in public the row does not match and the next rows are tried
    PriveReglage, // matches in public too, and is then refused
};

// The message a caller whose level is too high gets: A in the room, B privately, C in the room
// after the nickname. Aucun and S send nothing.
enum class Refus { Aucun, A, B, C, S };

} // namespace

// Holds references to the keyword and nickname of the current call, so an Appel is valid only
// while traitecommande runs.
struct DispatcheurCommandes::Appel {
    const std::string& motCle;
    const std::string& pseudo;
    int niveau;
    bool prive;
};

struct DispatcheurCommandes::Rangee {
    const char* motCle;
    Comparaison comparaison;
    int niveauMax; // highest rights level allowed; 3 lets everybody
    Canal canal;
    Refus refus;
    void (DispatcheurCommandes::*effet)(const Appel&);
};

// In the order they are tested; the first row that matches is the command of the line.
const DispatcheurCommandes::Rangee* DispatcheurCommandes::Table(std::size_t& taille) {
    using D = DispatcheurCommandes;
    using C = Comparaison;
    // Built once, on the first call. MSGNIV12 must stay before MSGNIV1: as a prefix, MSGNIV1 also
    // matches "MSGNIV12 HELLO" and would relay "2 HELLO" to level 1 alone.
    static const std::array<Rangee, 44> table{{
        {"PLAY", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Play},
        {"MSGNIV12", C::Prefixe, 3, Canal::Les2, Refus::Aucun, &D::MsgNiv12},
        {"MSGNIV1", C::Prefixe, 3, Canal::Les2, Refus::Aucun, &D::MsgNiv1},
        {"TEMPSCONN", C::Entier, 1, Canal::Les2, Refus::B, &D::TempsConn},
        {"MODPART ON", C::Entier, 1, Canal::PriveReglage, Refus::B, &D::ModPartOn},
        {"MODPART OFF", C::Entier, 1, Canal::PriveReglage, Refus::B, &D::ModPartOff},
        {"LISTEPERSO", C::Entier, 2, Canal::Les2, Refus::A, &D::ListePerso},
        {"PERSO", C::Prefixe, 2, Canal::Les2, Refus::A, &D::Perso},
        {"AIDEMOD", C::Entier, 1, Canal::Les2, Refus::A, &D::AideMod},
        {"NBVOTANTS", C::Prefixe, 1, Canal::PriveReglage, Refus::B, &D::NbVotants},
        {"ACTION", C::Prefixe, 1, Canal::PriveReglage, Refus::B, &D::Action},
        {"NOIRS", C::Prefixe, 1, Canal::PriveReglage, Refus::B, &D::Noirs},
        {"RECIDIVE", C::Prefixe, 1, Canal::PriveReglage, Refus::B, &D::Recidive},
        // The remote-control code checks the level itself, after the remote-control switch.
        {"TELEC", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Telec},
        {"SYNC", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Telec},
        {"FOURAS ON", C::Entier, 2, Canal::Les2, Refus::B, &D::FourasOn},
        {"MOTUS ON", C::Entier, 2, Canal::Les2, Refus::B, &D::MotusOn},
        {"MOTUS OFF", C::Entier, 2, Canal::Les2, Refus::B, &D::MotusOff},
        {"MATHS ON", C::Entier, 2, Canal::Les2, Refus::B, &D::MathsOn},
        {"RAZ", C::Prefixe, 1, Canal::Les2, Refus::B, &D::Raz},
        {"PAUSE", C::Entier, 2, Canal::Prive, Refus::S, &D::Pause},
        {"REPRISE", C::Entier, 2, Canal::Prive, Refus::S, &D::Reprise},
        {"MATHS OFF", C::Entier, 2, Canal::Les2, Refus::B, &D::MathsOff},
        {"FOURAS OFF", C::Entier, 2, Canal::Les2, Refus::B, &D::FourasOff},
        {"ANAG ON", C::Entier, 2, Canal::Les2, Refus::B, &D::AnagOn},
        {"ANAG OFF", C::Entier, 2, Canal::Les2, Refus::B, &D::AnagOff},
        {"HUMOUR ON", C::Entier, 2, Canal::Les2, Refus::B, &D::HumourOn},
        {"HUMOUR OFF", C::Entier, 2, Canal::Les2, Refus::B, &D::HumourOff},
        {"LISTNIV", C::Entier, 1, Canal::Prive, Refus::B, &D::ListNiv},
        {"REP", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Rep},
        {"QCM ON", C::Entier, 2, Canal::Les2, Refus::C, &D::QcmOn},
        {"TOP", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Top},
        {"VER", C::Entier, 3, Canal::Prive, Refus::Aucun, &D::Ver},
        {"SCORES", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Scores},
        {"Q", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Q},
        {"QUIZ ON", C::Entier, 2, Canal::Les2, Refus::C, &D::QuizOn},
        {"QUIZ OFF", C::Entier, 2, Canal::Les2, Refus::C, &D::QuizOff},
        {"QCM OFF", C::Entier, 2, Canal::Les2, Refus::C, &D::QcmOff},
        {"VOTE", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Vote},
        {"CHOIX", C::Prefixe, 3, Canal::Les2, Refus::Aucun, &D::Choix},
        {"VOIR", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Voir},
        {"HELP", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Aide},
        {"AIDE", C::Entier, 3, Canal::Les2, Refus::Aucun, &D::Aide},
        {"AIDEJEUX", C::Entier, 2, Canal::Les2, Refus::S, &D::AideJeux},
    }};
    // The size goes out through taille. The pointer stays valid for the whole run because the
    // table is static.
    taille = table.size();
    return table.data();
}

DispatcheurCommandes::DispatcheurCommandes(SortieSalle& sortie, Sommeil& sommeil, const Horloge& horloge,
                                           const Droits& droits, const TextesLangue& textes,
                                           const ReglagesSalle& reglages, RelaisStaff& relais, std::string idRobot)
    : sortie_(sortie), sommeil_(sommeil), horloge_(horloge), droits_(droits), textes_(textes), reglages_(reglages),
      relais_(relais), idRobot_(std::move(idRobot)) {}

void DispatcheurCommandes::NoteConnexion() {
    connecte_ = true;
    debutConnexionMs_ = horloge_.MonotoneMs();
}

long DispatcheurCommandes::MinutesConnecte() const {
    if (!connecte_) return 0;
    // Returns 0 before NoteConnexion, and whole minutes rounded down otherwise: 185000 ms gives 3.
    return static_cast<long>((horloge_.MonotoneMs() - debutConnexionMs_) / 60000);
}

void DispatcheurCommandes::traitecommande(const std::string& texte, const std::string& pseudo,
                                          const LigneSalle& ligne) {
    // Only the private flag of the line is used.
    traitecommande(texte, pseudo, ligne.EstMsgPrive);
}

void DispatcheurCommandes::traitecommande(const std::string& texte, const std::string& pseudo, bool EstMsgPrive) {
    // Mid is 1-based, so Mid(texte, 2) drops the leading "!": "!msgniv1 hello" becomes "MSGNIV1
    // HELLO". Keywords and arguments are all compared and passed in capitals.
    const std::string motCle = UCase(Mid(texte, 2));
    const Appel appel{motCle, pseudo, droits_.NiveauDroits(pseudo), EstMsgPrive};

    std::size_t taille = 0;
    const Rangee* table = Table(taille);
    for (std::size_t i = 0; i < taille; ++i) {
        const Rangee& r = table[i];
        const bool correspond =
            r.comparaison == Comparaison::Entier ? motCle == r.motCle : Left(motCle, Len(r.motCle)) == r.motCle;
        if (!correspond) continue;
        // A Prive row heard in public is skipped, and later rows are still tried. No other row
        // matches PAUSE, REPRISE, LISTNIV or VER, so such a public line gets no answer.
        if (r.canal == Canal::Prive && !EstMsgPrive) continue;

        // This is checked before the level. In public, a PriveReglage row refuses everyone: level
        // 1 privately, with the reminder to use a private message, and any other level in the
        // room.
        if (r.canal == Canal::PriveReglage && !EstMsgPrive) {
            if (appel.niveau == 1) RefusM(appel);
            else RefusA(appel);
            return;
        }
        // Levels above niveauMax are refused, so a row with 1 admits level 1 alone and one with 3
        // admits levels 1 to 3. Each branch returns, so only the first matching row is ever acted
        // on.
        if (appel.niveau > r.niveauMax) {
            switch (r.refus) {
            case Refus::A: RefusA(appel); break;
            case Refus::B: RefusB(appel); break;
            case Refus::C: RefusC(appel); break;
            case Refus::Aucun:
            case Refus::S: break;
            }
            return;
        }
        (this->*r.effet)(appel);
        return;
    }
}

// All four refusals use the same language text T(1); they differ in channel and wrapping.
void DispatcheurCommandes::RefusA(const Appel& a) {
    sortie_.EnvoiTexteSalon("(st) " + a.pseudo + ", " + textes_.T(1) + " ! (st)");
}
void DispatcheurCommandes::RefusB(const Appel& a) { sortie_.EnvoiMessagePrive(a.pseudo, textes_.T(1) + " !"); }
void DispatcheurCommandes::RefusC(const Appel& a) { sortie_.EnvoiTexteSalon(a.pseudo + " : " + textes_.T(1) + " !"); }
void DispatcheurCommandes::RefusM(const Appel& a) {
    sortie_.EnvoiMessagePrive(a.pseudo, "Erreur ! Cette commande doit être envoyée uniquement en msg perso !"_cp);
}

void DispatcheurCommandes::Play(const Appel& a) { effets->Play(a.pseudo); }

// The text after the command and one blank, in capitals like the whole keyword.
void DispatcheurCommandes::MsgNiv12(const Appel& a) {
    // MSGNIV12 is eight characters, so the text starts at the tenth: "MSGNIV12 HELLO" gives
    // "HELLO", sent to level 2 and then level 1. MsgNiv1 starts at the ninth for the same reason.
    const std::string texte = Mid(a.motCle, 10);
    relais_.EnvoiMsgNIV2(texte, a.pseudo);
    relais_.EnvoiMsgNIV1(texte, a.pseudo);
}
void DispatcheurCommandes::MsgNiv1(const Appel& a) { relais_.EnvoiMsgNIV1(Mid(a.motCle, 9), a.pseudo); }

void DispatcheurCommandes::TempsConn(const Appel& a) {
    sortie_.EnvoiMessagePrive(a.pseudo, "Robot connecté depuis "_cp + std::to_string(MinutesConnecte()) + " mn.");
}

void DispatcheurCommandes::ModPartOn(const Appel& a) { effets->ModPart(a.pseudo, true); }
void DispatcheurCommandes::ModPartOff(const Appel& a) { effets->ModPart(a.pseudo, false); }
void DispatcheurCommandes::ListePerso(const Appel& a) { effets->ListePerso(a.pseudo); }
void DispatcheurCommandes::Perso(const Appel& a) { effets->Perso(a.pseudo, a.motCle); }
void DispatcheurCommandes::AideMod(const Appel& a) { effets->AideMod(a.pseudo); }
void DispatcheurCommandes::NbVotants(const Appel& a) { effets->NbVotants(a.pseudo, a.motCle); }
void DispatcheurCommandes::Action(const Appel& a) { effets->Action(a.pseudo, a.motCle); }
void DispatcheurCommandes::Noirs(const Appel& a) { effets->Noirs(a.pseudo, a.motCle); }
void DispatcheurCommandes::Recidive(const Appel& a) { effets->Recidive(a.pseudo, a.motCle); }

void DispatcheurCommandes::Telec(const Appel& a) {
    // The remote-control switch is tested before the level, so with it off every caller gets the
    // error. With it on, level 1 receives the robot id as the code, and any other level gets the
    // private refusal.
    if (!reglages_.TelecActive) sortie_.EnvoiMessagePrive(a.pseudo, "Erreur : Télécommande non autorisée :-("_cp);
    else if (a.niveau == 1) sortie_.EnvoiMessagePrive(a.pseudo, "Code pour connecter la télécommande : "_cp + idRobot_);
    else RefusB(a);
}

void DispatcheurCommandes::FourasOn(const Appel& a) { effets->FourasOn(a.pseudo); }
void DispatcheurCommandes::MotusOn(const Appel& a) { effets->MotusOn(a.pseudo); }
void DispatcheurCommandes::MotusOff(const Appel& a) { effets->MotusOff(a.pseudo); }
void DispatcheurCommandes::MathsOn(const Appel& a) { effets->MathsOn(a.pseudo); }

// The password is typed after "RAZ " and arrives in capitals.
void DispatcheurCommandes::Raz(const Appel& a) {
    const auto prive = [&](int n) { sortie_.EnvoiMessagePrive(a.pseudo, textes_.T(n) + " !"); };
    // Each early exit sends one numbered text privately: bare "RAZ" gives 51, no blank (as in
    // "RAZX") gives 52, and no system password set gives 55. Mid(motCle, 5) takes what follows
    // "RAZ ", so "RAZ SECRET" checks "SECRET".
    if (a.motCle == "RAZ") return prive(51);
    if (InStr(a.motCle, " ") == 0) return prive(52);
    if (!effets->MotPasseSystemeDefini()) return prive(55);
    switch (effets->ControleMotPasseSysteme(a.pseudo, Mid(a.motCle, 5))) {
    case ControleMotPasse::Bon: break;
    case ControleMotPasse::Faux: return prive(54);
    // Unchecked, a right password must not be called wrong.
    case ControleMotPasse::PlusTard: return sortie_.EnvoiMessagePrive(a.pseudo, kTexteRazPlusTard);
    }
    // A refused clearing gets its own private answer. Only a clearing that worked is announced,
    // through the outgoing queue.
    if (!effets->EffaceScores()) return sortie_.EnvoiMessagePrive(a.pseudo, kTexteRazRate);
    sortie_.AjouteFileEnvoi("(*) " + textes_.T(53) + " " + a.pseudo + " (*)");
}

void DispatcheurCommandes::Pause(const Appel& a) { effets->Pause(a.pseudo); }
void DispatcheurCommandes::Reprise(const Appel& a) { effets->Reprise(a.pseudo); }
void DispatcheurCommandes::MathsOff(const Appel& a) { effets->MathsOff(a.pseudo); }
void DispatcheurCommandes::FourasOff(const Appel& a) { effets->FourasOff(a.pseudo); }
void DispatcheurCommandes::AnagOn(const Appel& a) { effets->AnagOn(a.pseudo); }
void DispatcheurCommandes::AnagOff(const Appel& a) { effets->AnagOff(a.pseudo); }
void DispatcheurCommandes::HumourOn(const Appel& a) { effets->HumourOn(a.pseudo); }
void DispatcheurCommandes::HumourOff(const Appel& a) { effets->HumourOff(a.pseudo); }

void DispatcheurCommandes::ListNiv(const Appel& a) {
    // Both lists go in one private message, each on its own line.
    sortie_.EnvoiMessagePrive(a.pseudo, "\r\nListe niveau 1 : " + droits_.AffichageOwners() +
                                            "\r\nListe niveau 2 : " + droits_.AffichageOprs());
}

void DispatcheurCommandes::Rep(const Appel& a) { effets->Rep(a.pseudo); }
void DispatcheurCommandes::QcmOn(const Appel& a) { effets->QcmOn(a.pseudo); }

void DispatcheurCommandes::Top(const Appel& a) {
    // The two rankings are posted half a second apart.
    effets->AfficheTopJeux(a.pseudo);
    sommeil_.Dors(500);
    effets->AfficheTopMotus(a.pseudo);
}

void DispatcheurCommandes::Ver(const Appel& a) {
    sortie_.EnvoiMessagePrive(a.pseudo, "Version de Zenquil en cours : V " + kVersionRobot + ".");
}

void DispatcheurCommandes::Scores(const Appel& a) { effets->Envoiscores(a.pseudo); }
void DispatcheurCommandes::Q(const Appel& a) { effets->Q(a.pseudo); }
void DispatcheurCommandes::QuizOn(const Appel& a) { effets->QuizOn(a.pseudo); }
void DispatcheurCommandes::QuizOff(const Appel& a) { effets->QuizOff(a.pseudo); }
void DispatcheurCommandes::QcmOff(const Appel& a) { effets->QcmOff(a.pseudo); }
void DispatcheurCommandes::Vote(const Appel& a) { effets->Vote(a.pseudo); }
void DispatcheurCommandes::Choix(const Appel& a) { effets->Choix(a.pseudo, a.motCle); }
void DispatcheurCommandes::Voir(const Appel& a) { effets->Voir(a.pseudo); }
// Help is the only effect handed the caller's level.
void DispatcheurCommandes::Aide(const Appel& a) { effets->Aide(a.pseudo, a.niveau); }
void DispatcheurCommandes::AideJeux(const Appel& a) { effets->AideJeux(a.pseudo); }

} // namespace zq
