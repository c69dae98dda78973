// The "!" command dispatcher: every row of the command table with an allowed and a refused level,
// in public and in private, with the exact texts typed into the stand-in chat client and the
// effects handed to the parts that own them.
#include "room/Commandes.h"

#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zq;

namespace {

using test::Strings;

using test::Cp;

// Records each effect as "Name|speaker[|argument]".
struct EffetsEnregistres final : EffetsCommandes {
    // Effects in the order the dispatcher handed them over; a row expecting no effect expects this
    // list to stay empty.
    Strings appels;
    std::string motPasse; // the system password as set; empty: none
    // The argument part is added only when it is non-empty, so N("Perso", "Opi", "PERSO TEST")
    // gives "Perso|Opi|PERSO TEST" while N("Play", "Bob") gives "Play|Bob".
    void N(const std::string& nom, const std::string& pseudo, const std::string& arg = {}) {
        appels.push_back(nom + "|" + pseudo + (arg.empty() ? "" : "|" + arg));
    }
    void Play(const std::string& p) override { N("Play", p); }
    void Pause(const std::string& p) override { N("Pause", p); }
    void Reprise(const std::string& p) override { N("Reprise", p); }
    void FourasOn(const std::string& p) override { N("FourasOn", p); }
    void FourasOff(const std::string& p) override { N("FourasOff", p); }
    void MotusOn(const std::string& p) override { N("MotusOn", p); }
    void MotusOff(const std::string& p) override { N("MotusOff", p); }
    void MathsOn(const std::string& p) override { N("MathsOn", p); }
    void MathsOff(const std::string& p) override { N("MathsOff", p); }
    void AnagOn(const std::string& p) override { N("AnagOn", p); }
    void AnagOff(const std::string& p) override { N("AnagOff", p); }
    void HumourOn(const std::string& p) override { N("HumourOn", p); }
    void HumourOff(const std::string& p) override { N("HumourOff", p); }
    void QcmOn(const std::string& p) override { N("QcmOn", p); }
    void QcmOff(const std::string& p) override { N("QcmOff", p); }
    void QuizOn(const std::string& p) override { N("QuizOn", p); }
    void QuizOff(const std::string& p) override { N("QuizOff", p); }
    void ListePerso(const std::string& p) override { N("ListePerso", p); }
    void Perso(const std::string& p, const std::string& m) override { N("Perso", p, m); }
    void Rep(const std::string& p) override { N("Rep", p); }
    void Q(const std::string& p) override { N("Q", p); }
    void AfficheTopJeux(const std::string& p) override { N("AfficheTopJeux", p); }
    void AfficheTopMotus(const std::string& p) override { N("AfficheTopMotus", p); }
    void Envoiscores(const std::string& p) override { N("Envoiscores", p); }
    // Recorded with an empty speaker, hence the expected text "EffaceScores|". It reports success
    // every time, so the RAZ rows that pass the password check reach the success path and its
    // announcement.
    bool EffaceScores() override {
        N("EffaceScores", "");
        return true;
    }
    // The level is recorded as decimal text, so help for Bob shows as "Aide|Bob|3" and each level
    // can be read back from the rows.
    void Aide(const std::string& p, int niveau) override { N("Aide", p, std::to_string(niveau)); }
    void AideJeux(const std::string& p) override { N("AideJeux", p); }
    // The switch is recorded as "on" or "off", so "!MODPART OFF" is expected as
    // "ModPart|Boss|off".
    void ModPart(const std::string& p, bool marche) override { N("ModPart", p, marche ? "on" : "off"); }
    void AideMod(const std::string& p) override { N("AideMod", p); }
    void NbVotants(const std::string& p, const std::string& m) override { N("NbVotants", p, m); }
    void Action(const std::string& p, const std::string& m) override { N("Action", p, m); }
    void Noirs(const std::string& p, const std::string& m) override { N("Noirs", p, m); }
    void Recidive(const std::string& p, const std::string& m) override { N("Recidive", p, m); }
    void Vote(const std::string& p) override { N("Vote", p); }
    void Choix(const std::string& p, const std::string& m) override { N("Choix", p, m); }
    void Voir(const std::string& p) override { N("Voir", p); }
    // A password counts as defined only when motPasse is non-empty, which is what makes RAZ answer
    // that no system password is defined when no preparation sets one.
    bool MotPasseSystemeDefini() const override { return !motPasse.empty(); }
    // While occupe is set the answer is PlusTard before any comparison, so even the right password
    // is not judged wrong. Otherwise the typed text is compared with the upper-cased password: the
    // row "!raz sEcReT" with password "Secret" succeeds, so the text arrives here in capitals.
    ControleMotPasse ControleMotPasseSysteme(const std::string&, const std::string& saisie) override {
        if (occupe) return ControleMotPasse::PlusTard;
        return saisie == UCase(motPasse) ? ControleMotPasse::Bon : ControleMotPasse::Faux;
    }
    // False by default; only MotPasseOccupe sets it.
    bool occupe = false; // the check cannot be made now
};

// Boss is an owner, Opi an operator, Bob has level 3.
struct Dispatch {
    // The rights file is written before LitDroits reads it, giving Boss level 1, Opi level 2 and
    // every other name level 3.
    Dispatch() {
        appli.Ecrit("rights.txt", "[Oprs]\r\n1=Opi\r\n[Owners]\r\n1=Boss\r\n");
        droits.LitDroits();
        banc.Attache();
        // Without this pointer the commands reach no effect; the last test builds a dispatcher
        // that never gets one.
        commandes.effets = &effets;
    }
    // Test texts are written in UTF-8 and converted to cp1252 first, the encoding the dispatcher
    // is given in the other tests.
    void Commande(const std::string& pseudo, const std::string& texteUtf8, bool prive) {
        commandes.traitecommande(Utf8VersCp1252(texteUtf8), pseudo, prive);
    }

    // Members are built in declaration order, so the bench, the rights and the settings exist
    // before relais and commandes take references to them; effets is built last but only its
    // address is used, in the constructor body.
    test::AppliTemp appli;
    test::BancSalle banc;
    Droits droits;
    ReglagesSalle reglages;
    RelaisStaff relais{banc.sortie, banc.sommeil, droits, banc.fenetres, banc.poignees};
    // "ID-42" is the code the remote-control rows expect back once TelecActive is set.
    DispatcheurCommandes commandes{banc.sortie, banc.sommeil, banc.horloge, droits,
                                   banc.textes, reglages,     relais,       "ID-42"};
    EffetsEnregistres effets;
};

// Shared refusal text; the forms below differ only in what wraps it and how it is sent.
const std::string kT1 = "vous n'avez pas les droits suffisants pour cette commande";
// The refusal forms, for Bob (level 3) or Opi (level 2).
std::string A(const std::string& p) { return "(st) " + p + ", " + kT1 + " ! (st)"; }
// Sent as a private message to the speaker.
std::string B(const std::string& p) { return "/msg " + p + " " + kT1 + " !"; }
// Plain form with the name first; the rows use it for the quiz and QCM commands.
std::string C(const std::string& p) { return p + " : " + kT1 + " !"; }
// Channel error for a private-only command typed in public by someone who has the level, as Boss
// gets for MODPART or NBVOTANTS in public.
std::string M(const std::string& p) {
    return "/msg " + p + " Erreur ! Cette commande doit être envoyée uniquement en msg perso !";
}

// Public and Prive become the bool passed to traitecommande.
enum Canal { Public, Prive };

// One row: who types, what is typed, where, which effects and which sent texts are expected, and
// an optional preparation.
struct Cas {
    const char* pseudo;
    const char* texte; // UTF-8
    Canal canal;
    Strings effets;
    // Converted with Cp before comparison with what the bench recorded.
    Strings envois; // UTF-8
    // Empty by default; when set it runs on the fresh Dispatch before the command.
    std::function<void(Dispatch&)> prepare = {};
};

// Without this the telec and sync rows get the "not allowed" answer for every level, owners
// included.
void TelecActive(Dispatch& d) { d.reglages.TelecActive = true; }
void MotPasse(Dispatch& d) { d.effets.motPasse = "Secret"; }
// Sets the password and marks the check as impossible for now, so RAZ must answer "busy" instead
// of "wrong".
void MotPasseOccupe(Dispatch& d) {
    MotPasse(d);
    d.effets.occupe = true;
}

// Rows in table order; each with the level that may and the level that may not, in the channels
// the row knows.
const std::vector<Cas>& TableCommandes() {
    // Built once as a function-local static. Rows with no effect and no text check silence, for
    // unknown commands such as "!PLAYER", "!score" or a doubled space, and for commands answered
    // only to the right channel or level, such as PAUSE or VER.
    static const std::vector<Cas> cas = {
        // 1 PLAY, whole, anybody
        {"Bob", "!play", Public, {"Play|Bob"}, {}},
        {"Bob", "!PLAY", Prive, {"Play|Bob"}, {}},
        {"Bob", "!PLAYER", Public, {}, {}},
        // 2-3 staff relays, anybody; the text after the command reaches the staff in capitals
        {"Bob", "!msgniv12 salut", Public, {}, {"/msg Opi SALUT (Bob)", "/msg Boss SALUT (Bob)"}},
        {"Bob", "!MSGNIV1 bonjour", Prive, {}, {"/msg Boss BONJOUR (Bob)"}},
        {"Bob", "!MSGNIV12", Public, {}, {"/msg Opi  (Bob)", "/msg Boss  (Bob)"}},
        // 4 TEMPSCONN, owners
        {"Boss", "!tempsconn", Public, {}, {"/msg Boss Robot connecté depuis 0 mn."}},
        {"Opi", "!TEMPSCONN", Prive, {}, {B("Opi")}},
        // 5-6 MODPART, owners in private; a public line is refused, by (m) for an owner
        {"Boss", "!modpart on", Prive, {"ModPart|Boss|on"}, {}},
        {"Boss", "!MODPART OFF", Prive, {"ModPart|Boss|off"}, {}},
        {"Boss", "!MODPART ON", Public, {}, {M("Boss")}},
        {"Boss", "!MODPART OFF", Public, {}, {M("Boss")}},
        {"Opi", "!MODPART ON", Public, {}, {A("Opi")}},
        {"Bob", "!MODPART OFF", Public, {}, {A("Bob")}},
        {"Opi", "!MODPART ON", Prive, {}, {B("Opi")}},
        {"Bob", "!MODPART OFF", Prive, {}, {B("Bob")}},
        // 7-8 personal files, operators
        {"Opi", "!listeperso", Public, {"ListePerso|Opi"}, {}},
        {"Bob", "!LISTEPERSO", Prive, {}, {A("Bob")}},
        {"Opi", "!perso test", Prive, {"Perso|Opi|PERSO TEST"}, {}},
        {"Boss", "!PERSOQUIZ", Public, {"Perso|Boss|PERSOQUIZ"}, {}},
        {"Bob", "!PERSO test", Public, {}, {A("Bob")}},
        // 9 AIDEMOD, owners
        {"Boss", "!aidemod", Public, {"AideMod|Boss"}, {}},
        {"Opi", "!AIDEMOD", Prive, {}, {A("Opi")}},
        // 10-13 participative-moderation settings, owners in private
        {"Boss", "!nbvotants 3", Prive, {"NbVotants|Boss|NBVOTANTS 3"}, {}},
        {"Boss", "!NBVOTANTS 3", Public, {}, {M("Boss")}},
        {"Bob", "!NBVOTANTS 3", Public, {}, {A("Bob")}},
        {"Opi", "!NBVOTANTS 3", Prive, {}, {B("Opi")}},
        {"Boss", "!action 2", Prive, {"Action|Boss|ACTION 2"}, {}},
        {"Boss", "!ACTIONS", Prive, {"Action|Boss|ACTIONS"}, {}},
        {"Boss", "!ACTION 2", Public, {}, {M("Boss")}},
        {"Opi", "!ACTION 2", Prive, {}, {B("Opi")}},
        {"Boss", "!noirs 1", Prive, {"Noirs|Boss|NOIRS 1"}, {}},
        {"Boss", "!NOIRS 1", Public, {}, {M("Boss")}},
        {"Bob", "!NOIRS 1", Prive, {}, {B("Bob")}},
        {"Boss", "!recidive 0", Prive, {"Recidive|Boss|RECIDIVE 0"}, {}},
        {"Boss", "!RECIDIVE 0", Public, {}, {M("Boss")}},
        {"Opi", "!RECIDIVE 0", Public, {}, {A("Opi")}},
        // 14-15 remote-control code: refused to all while the remote control is off
        {"Boss", "!telec", Prive, {}, {"/msg Boss Erreur : Télécommande non autorisée :-("}},
        {"Bob", "!SYNC", Public, {}, {"/msg Bob Erreur : Télécommande non autorisée :-("}},
        {"Boss", "!telec", Public, {}, {"/msg Boss Code pour connecter la télécommande : ID-42"}, TelecActive},
        {"Boss", "!sync", Prive, {}, {"/msg Boss Code pour connecter la télécommande : ID-42"}, TelecActive},
        {"Opi", "!TELEC", Prive, {}, {B("Opi")}, TelecActive},
        {"Bob", "!SYNC", Public, {}, {B("Bob")}, TelecActive},
        // 16-19 games, operators
        {"Opi", "!fouras on", Public, {"FourasOn|Opi"}, {}},
        {"Bob", "!FOURAS ON", Public, {}, {B("Bob")}},
        {"Opi", "!motus on", Prive, {"MotusOn|Opi"}, {}},
        {"Bob", "!MOTUS ON", Public, {}, {B("Bob")}},
        {"Boss", "!motus off", Public, {"MotusOff|Boss"}, {}},
        {"Bob", "!MOTUS OFF", Prive, {}, {B("Bob")}},
        {"Opi", "!maths on", Public, {"MathsOn|Opi"}, {}},
        {"Bob", "!MATHS ON", Public, {}, {B("Bob")}},
        // 20 RAZ, owners, with the system password
        {"Opi", "!RAZ secret", Prive, {}, {B("Opi")}, MotPasse},
        {"Boss",
         "!RAZ",
         Prive,
         {},
         {"/msg Boss Erreur ! Tapez !RAZ suivi d'un espace et du mot de passe système !"},
         MotPasse},
        {"Boss",
         "!RAZZIA",
         Prive,
         {},
         {"/msg Boss Erreur ! Il faut un espace entre !RAZ et le mot de passe système !"},
         MotPasse},
        {"Boss", "!RAZ secret", Prive, {}, {"/msg Boss Erreur ! Aucun mot de passe système n'est défini !"}},
        {"Boss", "!RAZ faux", Prive, {}, {"/msg Boss Erreur ! Mot de passe système incorrect !"}, MotPasse},
        {"Boss", "!raz sEcReT", Prive, {"EffaceScores|"}, {}, MotPasse},
        // not checked now: the right password is not called wrong
        {"Boss",
         "!RAZ secret",
         Public,
         {},
         {"/msg Boss Erreur ! Le robot est occupé, retapez la commande dans quelques secondes !"},
         MotPasseOccupe},
        // 21-22 PAUSE and REPRISE: operators, private only; no answer to anybody else
        {"Opi", "!pause", Prive, {"Pause|Opi"}, {}},
        {"Boss", "!PAUSE", Public, {}, {}},
        {"Bob", "!PAUSE", Prive, {}, {}},
        {"Opi", "!reprise", Prive, {"Reprise|Opi"}, {}},
        {"Opi", "!REPRISE", Public, {}, {}},
        {"Bob", "!REPRISE", Prive, {}, {}},
        // 23-28 games, operators
        {"Opi", "!maths off", Public, {"MathsOff|Opi"}, {}},
        {"Bob", "!MATHS OFF", Public, {}, {B("Bob")}},
        {"Opi", "!fouras off", Public, {"FourasOff|Opi"}, {}},
        {"Bob", "!FOURAS OFF", Prive, {}, {B("Bob")}},
        {"Opi", "!anag on", Public, {"AnagOn|Opi"}, {}},
        {"Bob", "!ANAG ON", Public, {}, {B("Bob")}},
        {"Opi", "!anag off", Prive, {"AnagOff|Opi"}, {}},
        {"Bob", "!ANAG OFF", Public, {}, {B("Bob")}},
        {"Opi", "!humour on", Public, {"HumourOn|Opi"}, {}},
        {"Bob", "!HUMOUR ON", Public, {}, {B("Bob")}},
        {"Opi", "!humour off", Public, {"HumourOff|Opi"}, {}},
        {"Bob", "!HUMOUR OFF", Public, {}, {B("Bob")}},
        // 29 LISTNIV, owners in private
        {"Boss", "!listniv", Prive, {}, {"/msg Boss \r\nListe niveau 1 : Boss  -  \r\nListe niveau 2 : Opi  -  "}},
        {"Boss", "!LISTNIV", Public, {}, {}},
        {"Opi", "!LISTNIV", Prive, {}, {B("Opi")}},
        // 30 REP, anybody
        {"Bob", "!rep", Public, {"Rep|Bob"}, {}},
        // 31 QCM ON, operators, refusal (c)
        {"Opi", "!qcm on", Public, {"QcmOn|Opi"}, {}},
        {"Bob", "!QCM ON", Public, {}, {C("Bob")}},
        {"Bob", "!QCM ON", Prive, {}, {C("Bob")}},
        // 32 TOP, anybody
        {"Bob", "!top", Public, {"AfficheTopJeux|Bob", "AfficheTopMotus|Bob"}, {}},
        // 33 VER, private only
        {"Bob", "!ver", Prive, {}, {"/msg Bob Version de Zenquil en cours : V 2.10."}},
        {"Bob", "!VER", Public, {}, {}},
        // 34 SCORES, anybody; "!score" is no command
        {"Bob", "!scores", Public, {"Envoiscores|Bob"}, {}},
        {"Bob", "!score", Public, {}, {}},
        // 35 Q
        {"Bob", "!q", Prive, {"Q|Bob"}, {}},
        // 36-38 quiz and QCM, operators, refusal (c)
        {"Opi", "!quiz on", Public, {"QuizOn|Opi"}, {}},
        {"Bob", "!QUIZ ON", Public, {}, {C("Bob")}},
        {"Opi", "!quiz off", Prive, {"QuizOff|Opi"}, {}},
        {"Bob", "!QUIZ OFF", Public, {}, {C("Bob")}},
        {"Boss", "!qcm off", Public, {"QcmOff|Boss"}, {}},
        {"Bob", "!QCM OFF", Public, {}, {C("Bob")}},
        // 39-41 poll, anybody
        {"Bob", "!vote", Public, {"Vote|Bob"}, {}},
        {"Bob", "!choix2", Public, {"Choix|Bob|CHOIX2"}, {}},
        {"Bob", "!CHOIX", Prive, {"Choix|Bob|CHOIX"}, {}},
        {"Bob", "!voir", Public, {"Voir|Bob"}, {}},
        // 42 HELP / AIDE, anybody, by level
        {"Bob", "!help", Public, {"Aide|Bob|3"}, {}},
        {"Boss", "!aide", Prive, {"Aide|Boss|1"}, {}},
        {"Opi", "!AIDE", Public, {"Aide|Opi|2"}, {}},
        // 43 AIDEJEUX, operators; silence for the others
        {"Opi", "!aidejeux", Public, {"AideJeux|Opi"}, {}},
        {"Bob", "!AIDEJEUX", Prive, {}, {}},
        // No row
        {"Boss", "!bonjour", Prive, {}, {}},
        {"Opi", "!QUIZ  ON", Public, {}, {}},
        {"Boss", "!", Public, {}, {}},
    };
    return cas;
}

} // namespace

// Each row gets a fresh Dispatch, so no effect, setting or sent text from one row reaches the
// next.
TEST(Commandes, ChaqueRangeeNiveauxCanauxEtReponses) {
    for (const auto& c : TableCommandes()) {
        // Names the row in any failure, since all rows run inside this one test.
        SCOPED_TRACE(std::string(c.texte) + " / " + c.pseudo + (c.canal == Prive ? " / private" : " / public"));
        Dispatch d;
        // The preparation changes the new Dispatch before the command is typed, so a row's
        // settings and password apply only to that row.
        if (c.prepare) c.prepare(d);
        d.Commande(c.pseudo, c.texte, c.canal == Prive);
        EXPECT_EQ(d.effets.appels, c.effets);
        // Both lists are compared whole and in order, so an extra answer or effect fails the row.
        EXPECT_EQ(d.banc.TextesEnvoyes(), Cp(c.envois));
    }
}

// The overload taking a LigneSalle reads the channel from EstMsgPrive: PAUSE in private is carried
// out, while REPRISE in public, the same line with the flag cleared, gives nothing.
TEST(Commandes, LaLigneDuProcesseurPorteLeCanal) {
    Dispatch d;
    LigneSalle l;
    l.EstMsgPrive = true;
    d.commandes.traitecommande("!PAUSE", "Opi", l);
    l.EstMsgPrive = false;
    d.commandes.traitecommande("!REPRISE", "Opi", l);
    EXPECT_EQ(d.effets.appels, Strings{"Pause|Opi"});
}

// A successful RAZ is announced through the send queue and not as a sent text; one entry is
// queued, at index 1.
TEST(Commandes, EffacementDesScoresAnnonceParLaFile) {
    Dispatch d;
    d.effets.motPasse = "Secret";
    // A public line: with the password set and the check possible, RAZ is carried out whatever the
    // channel.
    d.Commande("Boss", "!RAZ SECRET", false);
    EXPECT_EQ(d.effets.appels, Strings{"EffaceScores|"});
    ASSERT_EQ(d.banc.sortie.IndexFileEnvoi, 1);
    EXPECT_EQ(d.banc.sortie.FileEnvoi[1], Utf8VersCp1252("(*) Tous les scores ont été effacés par Boss (*)"));
}

// The sleep bench records a single 500 ms pause, made between the two top lists that "!TOP" hands
// over.
TEST(Commandes, TopAttendUneDemiSecondeEntreLesDeuxListes) {
    Dispatch d;
    d.Commande("Bob", "!TOP", false);
    EXPECT_EQ(d.banc.sommeil.Pauses(), std::vector<int>{500});
}

// NoteConnexion starts the count. After 5 min 59 s the answer is 5 mn, so minutes are cut, not
// rounded; one more second gives 6.
TEST(Commandes, TempsDeConnexionEnMinutesEntieres) {
    Dispatch d;
    d.commandes.NoteConnexion();
    d.banc.horloge.Avance(5 * 60000 + 59000);
    // This answer is taken while the clock stands at 5 min 59 s, before the extra second.
    d.Commande("Boss", "!TEMPSCONN", true);
    d.banc.horloge.Avance(1000);
    EXPECT_EQ(d.commandes.MinutesConnecte(), 6);
    // A new connection starts the count again.
    d.commandes.NoteConnexion();
    // Typed straight after the new NoteConnexion, so the count starts again from 0.
    d.Commande("Boss", "!TEMPSCONN", true);
    EXPECT_EQ(d.banc.TextesEnvoyes(),
              Cp({"/msg Boss Robot connecté depuis 5 mn.", "/msg Boss Robot connecté depuis 0 mn."}));
}

// A dispatcher with no effects attached ignores games, pause, top and help, and sends nothing for
// them.
TEST(Commandes, SansEffetsBranchesLesCommandesNeFontRien) {
    Dispatch d;
    DispatcheurCommandes seul{d.banc.sortie, d.banc.sommeil, d.banc.horloge, d.droits,
                              d.banc.textes, d.reglages,     d.relais,       "ID"};
    // Plain ASCII texts, passed straight to the cp1252 overload with no conversion, all as Boss in
    // private.
    for (const char* t : {"!QUIZ ON", "!PAUSE", "!RAZ X", "!TOP", "!HELP"}) seul.traitecommande(t, "Boss", true);
    // The system password is unknown: RAZ answers so.
    EXPECT_EQ(d.banc.TextesEnvoyes(), Cp({"/msg Boss Erreur ! Aucun mot de passe système n'est défini !"}));
}
