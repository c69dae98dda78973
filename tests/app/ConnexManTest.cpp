/*
 * Tests that run the robot against a simulated chat client and room, from start-up through
 * attaching to the room to closing. Each test builds a BancRobot, which writes the three databases
 * and the language file into a temporary folder and wires the robot to a process table, a
 * recording server socket, a real remote-control socket and an FTP client. Attaching needs a fixed
 * order: Charge, then ChoisitFenetre on the chat panel, connection and InitialiseConnexion, then
 * the settings model's Charge and Active, which start the reading loop. Room activity is driven by
 * the client's DitPublic and by advancing the scheduler, and results are read from the client's
 * sent texts, the recorded dialogues and the decoded server messages.
 */
#include "app/ConnexMan.h"
#include "app/OuvreurFenetres.h"
#include "app/Principale.h"
#include "core/Ini.h"
#include "core/Texte.h"
#include "core/Trame.h"
#include "desktop/Placement.h"
#include "platform/BaseDonnees.h"
#include "platform/ClientFtp.h"
#include "platform/Cp1252.h"
#include "platform/Datagrammes.h"
#include "platform/SchemaBases.h"
#include "platform/Son.h"
#include "robot/Robot.h"
#include "settings/MotDePasse.h"
#include "settingsui/FenetreReglages.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"
#include "support/Outils.h"
#include <QFrame>
#include <QLineEdit>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

using namespace zq;

namespace {

using test::SondeMuette;

// No other copy to end: the tests run side by side.
struct ProcessusSeul final : TableProcessus {
    // Pid 1 with an empty process list means start-up finds no other running copy, and Termine
    // returning false means no process is ever ended.
    int PidCourant() const override { return 1; }
    std::optional<std::vector<InfoProcessus>> Liste() const override { return std::vector<InfoProcessus>{}; }
    std::optional<InfoProcessus> Info(int) const override { return std::nullopt; }
    std::optional<InfoProcessus> Programme() const override { return std::nullopt; }
    bool Termine(int, std::uint64_t) override { return false; }
};

// Keeps each datagram the robot sends to the server instead of sending it; binds for real.
struct SocketEnregistre final : Datagrammes {
    // Binding, closing and the local port go to a real UDP socket, so the port is really taken;
    // only Envoie is intercepted.
    ResultatLiaison Lie(int port, const std::string& adresse) override { return udp.Lie(port, adresse); }
    void Ferme() override { udp.Ferme(); }
    bool Ouvert() const override { return udp.Ouvert(); }
    int PortLocal() const override { return udp.PortLocal(); }
    // Every datagram is kept as raw bytes and reported sent, whatever the address and port;
    // MessagesServeur decodes them later.
    bool Envoie(const std::string& octets, const std::string&, int) override {
        envois.push_back(octets);
        return true;
    }
    DatagrammesUdp udp;
    std::vector<std::string> envois;
};

// The robot is the last member, so every member it is built from already exists when it is
// constructed, because members are initialised in declaration order; moving it higher would hand
// it objects not yet built.
struct BancRobot {
    BancRobot() {
        // Charge stops when a database is missing or unreadable (see the Demarrage tests), so each
        // test starts with all three created empty from their schemas, plus the language file
        // copied from the data folder.
        CreeBase("Motus.qzd", schema::CreeSchemaMotus);
        CreeBase("Scores.qzd", schema::CreeSchemaScores);
        CreeBase("Votes.mdb", schema::CreeSchemaVotes);
        appli.Ecrit("francais.lng", LitDonnee("francais.lng"));
        banc.client.Reglages().pseudoRobot = "Zq";
    }
    // ASSERT_TRUE in a void helper ends only this helper, not the test, so the constructor goes on
    // to the next database after a failure.
    void CreeBase(const std::string& nom, void (*schema)(BaseDonnees&)) {
        auto cree = BaseDonnees::Cree(appli.Fichier(nom));
        ASSERT_TRUE(cree.base) << cree.erreur;
        schema(*cree.base);
    }
    // Reads the whole data file as bytes; a file that cannot be opened gives an empty string.
    static std::string LitDonnee(const std::string& nom) {
        std::ifstream f(std::string(ZQ_DATA_DIR) + "/" + nom, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    test::AppliTemp appli;
    test::BancSalle banc;
    SondeMuette sonde;
    ProcessusSeul processus;
    LecteurSonEnregistreur son;
    SocketEnregistre socket;
    DatagrammesUdp socketTelec;
    ClientFtp ftp;
    Robot robot{banc.services, Plateforme{processus, sonde, son, socket, socketTelec, ftp}, ParametresInstallation()};

    // Loaded and attached to the stand-in, as a drag on the picker leaves it; the settings window
    // loaded and activated when active.
    void Attache(bool active = true) {
        // Each step needs the one before it: ChoisitFenetre needs a loaded robot, and
        // InitialiseConnexion needs the connection.
        ASSERT_TRUE(robot.Charge());
        ASSERT_TRUE(robot.attachement.ChoisitFenetre(banc.client.hPanneau()));
        ASSERT_TRUE(robot.attachement.connection());
        robot.InitialiseConnexion();
        // With active false, the settings model is neither loaded nor activated, so a test can
        // observe the state right after attaching.
        if (!active) return;
        robot.modele->Charge();
        robot.modele->Active();
    }
    // The messages sent to the server, deciphered.
    std::vector<std::string> MessagesServeur() const {
        std::vector<std::string> m;
        // Each recorded datagram is decoded with the installation's frame key, in the order it was
        // sent.
        for (const auto& o : socket.envois) m.push_back(DecodeTrame(o, robot.installation.CleTrames()));
        return m;
    }
};

} // namespace

// Clicking Connexionroom hides the main window and shows the picker in its place, titled and kept
// on top.
TEST(ConnexMan, GlisserSurLePanneauAttacheLeRobot) {
    BancRobot b;
    ASSERT_TRUE(b.robot.Charge());
    Principale principale(b.robot);
    principale.move(700, 40);
    principale.show();
    QTest::mouseClick(principale.Connexionroom(), Qt::LeftButton);
    EXPECT_FALSE(principale.isVisible());
    ConnexMan* picker = principale.Selecteur();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->pos(), principale.pos());
    EXPECT_EQ(picker->windowTitle(), VersQString("Connexion à la room"_cp));
    EXPECT_TRUE(picker->windowFlags() & Qt::WindowStaysOnTopHint);

    // The client joins the room before the drag, so the robot can read the room's name when it
    // attaches.
    b.banc.client.RejointSalle("Les Amis", FormeArrivee::Francais);
    // The drag: press on the label, move over the chat panel, release.
    const QPoint point(500, 500);
    b.banc.fenetres.FixeCurseur(point);
    b.banc.fenetres.FixeFenetreAuPoint(point, b.banc.client.hPanneau());
    QTest::mousePress(picker, Qt::LeftButton, {}, picker->Label1()->geometry().center());
    // Pressing on Label1 starts the polling timer; the release below stops it.
    EXPECT_TRUE(picker->Timer1Actif());
    QTest::qWait(250); // Timer1 polls the window under the cursor
    QTest::mouseRelease(picker, Qt::LeftButton, {}, picker->Label1()->geometry().center());

    // Releasing over the chat panel ends the polling, hides the picker, records the robot's pseudo
    // and the room name, and sends the presence line last.
    EXPECT_FALSE(picker->Timer1Actif());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(b.robot.etat.PseudoRobot, "Zq");
    EXPECT_EQ(b.robot.etat.NomSalle, "Les Amis");
    ASSERT_FALSE(b.banc.client.Envois().empty());
    EXPECT_EQ(b.banc.client.Envois().back().texte, b.robot.attachement.TextePresence());

    // Attached: the settings window is the operator's window; its first activation starts the
    // reading loop from the presence line on, and the robot speaks at once, through the queue and
    // privately.
    ASSERT_NE(principale.Reglages(), nullptr);
    // The settings window is created by the attach; activating it and waiting for the first
    // activation is what turns the reading loop on.
    principale.Reglages()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(principale.Reglages()));
    EXPECT_TRUE(QTest::qWaitFor([&b] { return b.robot.modele->PremiereActivation(); }));
    EXPECT_TRUE(b.robot.lecture.BouclesansFAC().Enabled());
    EXPECT_EQ(b.robot.lecture.DerniereLigneTraitee, b.banc.client.Lignes().back());
    // Sent texts are cleared so only the two sends below are counted.
    b.banc.client.EffaceEnvois();
    b.robot.sortie.AjouteFileEnvoi("en file");
    b.robot.sortie.EnvoiMessagePrive("Ann", "en prive");
    // The private message goes out at once; the queued one only after the scheduler advances 1000
    // ms, and it then shows in the room under the pseudo Zq.
    EXPECT_EQ(b.banc.TextesEnvoyes(), test::Strings{"/msg Ann en prive"});
    b.banc.ordonnanceur.Avance(1000);
    EXPECT_EQ(b.banc.TextesEnvoyes(), (test::Strings{"/msg Ann en prive", "en file"}));
    EXPECT_EQ(b.banc.client.Lignes().back(), "Zq  : en file");

    // And it reads the room: a user's command is answered.
    b.banc.client.DitPublic("Bob", "!tempsconn");
    // Three seconds let the reading loop see Bob's line and answer him privately with text 1 of
    // the language file.
    b.banc.ordonnanceur.Avance(3000);
    EXPECT_EQ(b.banc.TextesEnvoyes().back(), "/msg Bob " + b.robot.textes.T(1) + " !");
}

// The handlers are called directly, with one Timer1 tick standing for the poll. The cursor is over
// the text area, not the panel, so releasing attaches nothing and sends nothing.
TEST(ConnexMan, RelacherAilleursLaisseLeSelecteurOuvert) {
    BancRobot b;
    ASSERT_TRUE(b.robot.Charge());
    ConnexMan picker(b.robot);
    picker.show();
    b.banc.fenetres.FixeCurseur(QPoint(1, 1));
    b.banc.fenetres.FixeFenetreAuPoint(QPoint(1, 1), b.banc.client.hTexte());
    picker.Form_MouseDown();
    picker.Timer1_Timer();
    picker.Form_MouseUp();
    EXPECT_TRUE(picker.isVisible());
    EXPECT_TRUE(b.banc.client.Envois().empty());
}

// With the client's echo off, the attach fails after EssaisPresence tries of the presence line:
// one box warns the operator, no pseudo is kept, and the reading loop stays off.
TEST(ConnexMan, SansEchoLOperateurEstPrevenuEtLeSelecteurReste) {
    BancRobot b;
    ASSERT_TRUE(b.robot.Charge());
    b.banc.client.Reglages().echoRobot = false;
    ConnexMan picker(b.robot);
    picker.show();
    b.banc.fenetres.FixeCurseur(QPoint(1, 1));
    b.banc.fenetres.FixeFenetreAuPoint(QPoint(1, 1), b.banc.client.hPanneau());
    picker.Form_MouseDown();
    picker.Timer1_Timer();
    picker.Form_MouseUp();
    EXPECT_TRUE(picker.isVisible());
    ASSERT_EQ(b.banc.dialogues.Affiches().size(), 1u);
    EXPECT_TRUE(b.robot.etat.PseudoRobot.empty());
    // Nothing of the connection was started.
    EXPECT_FALSE(b.robot.lecture.BouclesansFAC().Enabled());
    EXPECT_EQ(b.banc.client.Envois().size(), static_cast<std::size_t>(Attachement::EssaisPresence));
}

TEST(Demarrage, BaseManquanteOuLangueManquanteArretent) {
    {
        BancRobot b;
        std::remove((b.appli.Chemin() + "/Scores.qzd").c_str());
        EXPECT_FALSE(b.robot.Charge());
        ASSERT_EQ(b.banc.dialogues.Affiches().size(), 1u);
        // The message names the full path of the missing file.
        EXPECT_EQ(b.banc.dialogues.Affiches()[0].texte, "Fichier " + b.appli.Chemin() + "/Scores.qzd non trouvé !"_cp);
    }
    {
        BancRobot b;
        std::remove((b.appli.Chemin() + "/francais.lng").c_str());
        EXPECT_FALSE(b.robot.Charge());
        ASSERT_EQ(b.banc.dialogues.Affiches().size(), 1u);
        EXPECT_EQ(b.banc.dialogues.Affiches()[0].texte, MessageErreurLangue(ResultatLangue::FichierAbsent));
        EXPECT_EQ(b.banc.dialogues.Affiches()[0].style, vbOKOnly);
        // The language error box has only an OK button and an empty title.
        EXPECT_EQ(b.banc.dialogues.Affiches()[0].titre, "");
    }
}

// Start-up clears what an interrupted write of the robot's own files left, and nothing of the user's.
TEST(Demarrage, LesFichiersDeLUtilisateurQuiRessemblentADesRestesSurvivent) {
    BancRobot b;
    // The suffix is a large number, in the shape of the leftovers the robot writes.
    const std::string mort = std::to_string(INT_MAX - 1);
    b.appli.Ecrit("sauvegarde-quiz.tmp30000", "a moi");
    b.appli.Ecrit("notes.txt.tmp" + mort, "a moi aussi");
    b.appli.Ecrit("config.ini.tmp" + mort, "[Param");
    ASSERT_TRUE(b.robot.Charge());
    EXPECT_EQ(b.appli.Lit("sauvegarde-quiz.tmp30000"), "a moi");
    EXPECT_EQ(b.appli.Lit("notes.txt.tmp" + mort), "a moi aussi");
    // Only the leftover of the robot's own config.ini is removed; both user files with the same
    // shape survive.
    EXPECT_FALSE(FichierExiste(b.appli.Fichier("config.ini.tmp" + mort)));
}

TEST(Demarrage, UnFichierQuiNEstPasUneBaseArrete) {
    BancRobot b;
    b.appli.Ecrit("Votes.mdb", "pas une base");
    EXPECT_FALSE(b.robot.Charge());
    ASSERT_EQ(b.banc.dialogues.Affiches().size(), 1u);
    // rfind with position 0 checks that the message begins with the file's path and "illisible";
    // the rest of the text may vary.
    EXPECT_EQ(b.banc.dialogues.Affiches()[0].texte.rfind("Fichier " + b.appli.Chemin() + "/Votes.mdb illisible", 0),
              0u);
}

TEST(Demarrage, ChaquePartieRepondDansLaSalle) {
    BancRobot b;
    // rights.txt names Boss under Owners; Quiz.txt gives the quiz its questions.
    b.appli.Ecrit("rights.txt", "[Owners]\r\n1=Boss\r\n");
    b.appli.Ecrit("Quiz.txt", BancRobot::LitDonnee("Quiz.txt"));
    ASSERT_TRUE(b.robot.Charge());
    b.banc.client.Reglages().pseudoRobot = "Zq";
    ASSERT_TRUE(b.robot.attachement.ChoisitFenetre(b.banc.client.hPanneau()));
    ASSERT_TRUE(b.robot.attachement.connection());
    b.robot.InitialiseConnexion();
    // The settings window's load and first activation start the reading loop and the watchdog.
    b.robot.modele->Charge();
    b.robot.modele->Active();
    EXPECT_TRUE(b.robot.lecture.BouclesansFAC().Enabled());
    b.banc.client.EffaceEnvois();

    // Each command reaches the part that owns it: the games, the pause, the poll.
    const auto repond = [&b](const std::string& pseudo, const std::string& texte, const std::string& attendu) {
        const std::size_t avant = b.banc.client.Envois().size();
        b.banc.client.DitPublic(pseudo, texte);
        b.banc.ordonnanceur.Avance(3000);
        bool trouve = false;
        for (std::size_t i = avant; i < b.banc.client.Envois().size(); ++i)
            trouve = trouve || b.banc.client.Envois()[i].texte.find(attendu) != std::string::npos;
        EXPECT_TRUE(trouve) << texte << " should answer " << attendu;
    };
    repond("Boss", "!motus on", "MOTUS lanc"_cp);
    repond("Boss", "!fouras on", "Jeu du p\xE8re fouras lanc\xE9 par Boss.");
    repond("Boss", "!quiz on", "Quiz lanc"_cp);
    repond("Anne", "!q", "/msg Anne ");
    repond("Anne", "!scores", "/msg Anne Score g\xE9n\xE9ral : 0");
    repond("Anne", "!vote", "/msg Anne ");
    // The score saved under "Anne" is read back under "ANNE": lookup ignores case.
    b.robot.scores->EnregistreScore("Anne", 3);
    EXPECT_EQ(b.robot.scores->LitScore("ANNE"), 3);
}

TEST(Demarrage, LePremierRapportDesHandlesNommeDejaLaFenetreDesReglages) {
    BancRobot b;
    // Attache(false) leaves the settings model unloaded, so the handle checked next was set by the
    // attach alone.
    b.Attache(false);
    // The settings window has not loaded yet: the report sent at the attach names it all the same.
    const Hwnd reglages = b.robot.modele->hWndReglages();
    ASSERT_NE(reglages, 0);
    EXPECT_EQ(b.banc.fenetres.GetClassName(reglages), ModeleReglages::kClasseFenetre);
    b.robot.modele->Charge();
    // Loading the model later keeps the same window handle.
    EXPECT_EQ(b.robot.modele->hWndReglages(), reglages);
    // The server asks again (HANDLESVP): the same window.
    b.robot.lienServeur.EnvoiHandles();
    std::vector<std::string> rapports;
    for (const auto& m : b.MessagesServeur())
        if (m.starts_with("HANDLES%")) rapports.push_back(Split(m, "%")[3]);
    EXPECT_EQ(rapports, (std::vector<std::string>(2, std::to_string(reglages))));
}

TEST(Demarrage, LesBoutonsDesJeuxLancesDeLaSalleOntLaCouleurDuJeuEnCours) {
    BancRobot b;
    b.appli.Ecrit("rights.txt", "[Owners]\r\n1=Boss\r\n");
    b.appli.Ecrit("Quiz.txt", BancRobot::LitDonnee("Quiz.txt"));
    b.appli.Ecrit("QCM.txt", BancRobot::LitDonnee("QCM.txt"));
    b.appli.Ecrit("fouras.txt", BancRobot::LitDonnee("fouras.txt"));
    b.Attache();
    // Per game: the public command word, the settings button it drives, and the button's caption
    // while running and once stopped.
    const struct {
        const char* jeu;
        const char* bouton;
        const char* enCours;
        const char* arrete;
    } cas[] = {
        {"quiz", "Command5", "Stop standard", "Lancer standard"},
        {"qcm", "Command4", "Stop standard", "Lancer standard"},
        {"fouras", "Command1", "Stop", "Lancer"},
        {"motus", "ReyCommand4", "Stop", "Lancer"},
    };
    // All four games are started first and stopped after, so each button's colour is checked while
    // the other games also run.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.jeu);
        b.banc.client.DitPublic("Boss", std::string("!") + c.jeu + " on");
        b.banc.ordonnanceur.Avance(3000);
        EXPECT_EQ(b.robot.modele->Controle(c.bouton).Caption, c.enCours);
        EXPECT_EQ(b.robot.modele->Controle(c.bouton).BackColor, CouleurJeuEnCours);
    }
    for (const auto& c : cas) {
        SCOPED_TRACE(c.jeu);
        b.banc.client.DitPublic("Boss", std::string("!") + c.jeu + " off");
        b.banc.ordonnanceur.Avance(3000);
        EXPECT_EQ(b.robot.modele->Controle(c.bouton).Caption, c.arrete);
        EXPECT_EQ(b.robot.modele->Controle(c.bouton).BackColor, CouleurJeuArrete);
    }
}

TEST(Demarrage, DesRazFauxEnRafaleNeRetardentPasLeBon) {
    BancRobot b;
    // Boss and Opi are both listed under Owners.
    b.appli.Ecrit("rights.txt", "[Owners]\r\n1=Boss\r\n2=Opi\r\n");
    // The digest as config.ini keeps it: after a start, only the slow check knows it.
    EcritIni("Paramètres"_cp, "MdpSyst", EmpreinteMotPasseSysteme("Maitre1"), b.appli.Fichier("config.ini"));
    ASSERT_TRUE(b.robot.Charge());
    ASSERT_TRUE(b.robot.attachement.ChoisitFenetre(b.banc.client.hPanneau()));
    ASSERT_TRUE(b.robot.attachement.connection());
    b.robot.InitialiseConnexion();
    b.robot.modele->Charge();
    b.robot.modele->Active();
    ASSERT_TRUE(b.robot.scores->EnregistreScore("Anne", 3));

    // The counter is read after start-up, so only the digests computed for the commands below are
    // counted.
    const int calculsAvant = b.robot.modele->MotsDePasse().CalculsLents();
    // Sixty wrong passwords arrive before the right one, and the right one is given in a different
    // case.
    for (int i = 0; i < 60; ++i) b.banc.client.DitPublic("Opi", "!RAZ FAUX" + std::to_string(i));
    b.banc.client.DitPublic("Boss", "!RAZ MAITRE1");
    b.banc.ordonnanceur.Avance(3000);
    // Boss's reset still lands within the three seconds: Anne's score is back to 0.
    EXPECT_EQ(b.robot.scores->LitScore("ANNE"), 0);
    // Each slow digest keeps the engine busy a good part of 0.2 s: they are rationed, two in a row
    // then one per 500 ms of the 3 s that passed, never one per wrong password.
    EXPECT_LE(b.robot.modele->MotsDePasse().CalculsLents() - calculsAvant, 2 + 3000 / 500);
}

TEST(Demarrage, LePremierOwnerEstDemandeDansLaFenetrePrincipale) {
    BancRobot b;
    ASSERT_TRUE(b.robot.Charge());
    Principale principale(b.robot);
    principale.show();
    // With no owner yet, the main window shows the frame asking for the first one.
    ASSERT_TRUE(principale.FrameInterroOwner()->isVisible());
    principale.pseudoowner()->setText("   ");
    // A name of spaces is refused: the frame stays and Alice keeps level 3.
    principale.ValidePseudoOwner_Click();
    EXPECT_TRUE(principale.FrameInterroOwner()->isVisible());
    EXPECT_EQ(b.robot.droits.NiveauDroits("Alice"), 3);
    principale.pseudoowner()->setText(" Alice ");
    // " Alice " is trimmed and stored: the frame closes, and "alice" has level 1 whatever its
    // case.
    principale.ValidePseudoOwner_Click();
    EXPECT_FALSE(principale.FrameInterroOwner()->isVisible());
    EXPECT_EQ(b.robot.droits.NiveauDroits("alice"), 1);

    Principale seconde(b.robot);
    seconde.show();
    // A second main window does not ask again once an owner exists.
    EXPECT_FALSE(seconde.FrameInterroOwner()->isVisible());
}

// ------------------------------------------------------------ one window per form

namespace {

// The visible top-level windows of that form name.
std::vector<QWidget*> Fenetres(const char* nom) {
    // Only visible windows count, so a closed window that still exists is not found.
    std::vector<QWidget*> v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nom && w->isVisible()) v.push_back(w);
    return v;
}

// Every window of that name is deleted, visible or not, and the deferred deletions are run at once
// so the next case starts with none left.
void FermeTout(const char* nom) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nom) w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// For each form name: opened once, opened again while minimised it is the same window brought
// back, and opened after closing it is one new window.
TEST(OuvreurFenetres, UneFenetreOuverteEstRameneePasRefaite) {
    BancRobot b;
    b.appli.Ecrit("Quiz.txt", BancRobot::LitDonnee("Quiz.txt"));
    ASSERT_TRUE(b.robot.Charge());
    QWidget reglages;
    reglages.setGeometry(200, 150, 700, 500);
    reglages.show();
    OuvreurFenetres ouvreur(b.robot, reglages);
    for (const char* nom : {"QuizEdit", "scoresedit", "sallconn", "Droits", "Annonces", "ModParticipative",
                            "AideQuestionPiege", "Message"}) {
        SCOPED_TRACE(nom);
        ouvreur.Ouvre(nom, false);
        // Processing events lets the window show before it is counted.
        QCoreApplication::processEvents();
        const auto premiere = Fenetres(nom);
        ASSERT_EQ(premiere.size(), 1u);
        // Sent behind another window, it comes back to the front.
        premiere[0]->showMinimized();
        ouvreur.Ouvre(nom, false);
        QCoreApplication::processEvents();
        EXPECT_EQ(Fenetres(nom), premiere);
        EXPECT_FALSE(premiere[0]->isMinimized());
        // Closed, it opens anew.
        premiere[0]->close();
        ouvreur.Ouvre(nom, false);
        QCoreApplication::processEvents();
        EXPECT_EQ(Fenetres(nom).size(), 1u);
        FermeTout(nom);
    }
}

TEST(OuvreurFenetres, LaCaseDuVoteParaitDesQuUnVoteEstValide) {
    BancRobot b;
    b.Attache();
    // No poll yet: the box is hidden.
    EXPECT_FALSE(b.robot.modele->Controle("Check26").Visible);
    QWidget reglages;
    reglages.show();
    OuvreurFenetres ouvreur(b.robot, reglages);
    ouvreur.Ouvre("Votes", false);
    QCoreApplication::processEvents();
    const auto votes = Fenetres("Votes");
    ASSERT_EQ(votes.size(), 1u);
    const char* boites[] = {"Text1", "Text2", "Text3"};
    const char* textes[] = {"Quel jeu ?", "Quiz", "Motus"};
    // The question and two choices are typed into the first three boxes before ValiderVote is
    // clicked.
    for (int i = 0; i < 3; ++i) votes[0]->findChild<QLineEdit*>(boites[i])->setText(textes[i]);
    QTest::mouseClick(votes[0]->findChild<QPushButton*>("ValiderVote"), Qt::LeftButton);
    // At once, ticked, as the poll now runs.
    EXPECT_TRUE(b.robot.modele->Controle("Check26").Visible);
    EXPECT_TRUE(b.robot.modele->Controle("Label39").Visible);
    EXPECT_TRUE(b.robot.modele->Controle("Check26").Value);
    EXPECT_EQ(b.robot.modele->Controle("CmdAccesVote").Caption, "  Accéder  "_cp);
    EXPECT_TRUE(b.robot.sondage->VoteEnCours);
    FermeTout("Votes");
}

TEST(OuvreurFenetres, LaModerationParticipativeOuvreSesInstructions) {
    BancRobot b;
    ASSERT_TRUE(b.robot.Charge());
    QWidget reglages;
    reglages.setGeometry(200, 150, 700, 500);
    reglages.show();
    OuvreurFenetres ouvreur(b.robot, reglages);
    ouvreur.Ouvre("ModParticipative", false);
    const auto moderation = Fenetres("ModParticipative");
    ASSERT_EQ(moderation.size(), 1u);
    // Placed from the settings window's corner, not centred over it.
    EXPECT_EQ(moderation[0]->pos(), reglages.frameGeometry().topLeft() + QPoint(13, 7));
    auto* bouton = moderation[0]->findChild<QPushButton*>("ReyCommand1");
    ASSERT_NE(bouton, nullptr);
    QTest::mouseClick(bouton, Qt::LeftButton);
    // Two clicks on ReyCommand1 still give a single instructions window, placed to the right of
    // the moderation window.
    QTest::mouseClick(bouton, Qt::LeftButton);
    const auto instructions = Fenetres("InstructionsMod");
    ASSERT_EQ(instructions.size(), 1u);
    EXPECT_EQ(instructions[0]->windowTitle(), QString::fromUtf8("Instructions de la modération participative"));
    EXPECT_GE(instructions[0]->x(), moderation[0]->frameGeometry().right());
    bool rappel = false;
    for (auto* l : instructions[0]->findChildren<QLabel*>())
        rappel = rappel || l->text().startsWith(QStringLiteral("Rappel : seuls les users en couleur"));
    EXPECT_TRUE(rappel);
    FermeTout("InstructionsMod");
    FermeTout("ModParticipative");
}

TEST(Principale, LeSupportEtLesScoresSOuvrentDeLaFenetrePrincipale) {
    BancRobot b;
    ASSERT_TRUE(b.robot.Charge());
    Principale principale(b.robot);
    principale.setGeometry(300, 200, 400, 200);
    principale.show();
    auto* label34 = principale.findChild<QLabel*>("Label34");
    ASSERT_NE(label34, nullptr);
    // Activating the link twice still opens one Message window.
    emit label34->linkActivated(QStringLiteral("#"));
    emit label34->linkActivated(QStringLiteral("#"));
    const auto message = Fenetres("Message");
    ASSERT_EQ(message.size(), 1u);
    EXPECT_EQ(message[0]->windowTitle(), QString::fromUtf8("Envoi d'un message au suport"));

    auto* editscores = principale.findChild<QAction*>("editscores");
    ASSERT_NE(editscores, nullptr);
    // The editscores action opens the scores window.
    editscores->trigger();
    QCoreApplication::processEvents();
    const auto scores = Fenetres("scoresedit");
    ASSERT_EQ(scores.size(), 1u);
    // Over the main window.
    const QPoint ecart = scores[0]->frameGeometry().topLeft() -
                         PositionCentree(scores[0]->frameGeometry().size(), principale.frameGeometry());
    // The scores window is within 4 pixels, x and y summed, of the position centred over the main
    // window.
    EXPECT_LE(ecart.manhattanLength(), 4) << ecart.x() << "," << ecart.y();
    EXPECT_EQ(scores[0]->windowTitle(), QStringLiteral("EDITION DES SCORES"));
    FermeTout("Message");
    FermeTout("scoresedit");
}

namespace {

long NoticesDeFermeture(const BancRobot& b) {
    const auto messages = b.MessagesServeur();
    // Counts the decoded server messages equal to the robot's id followed by "Fermeture du robot".
    return std::count(messages.begin(), messages.end(), b.robot.installation.IdRobot() + "Fermeture du robot");
}

} // namespace

// Closing the main window, or the picker, before attaching: the server is told once, the program
// ends, and nothing asks.
TEST(Fin, FermerLaFenetrePrincipaleOuLeSelecteurAvantDAttacherTermine) {
    // Each case builds a fresh BancRobot, so notices and dialogues are counted per case.
    for (const bool selecteur : {false, true}) {
        SCOPED_TRACE(selecteur ? "selecteur" : "fenetre principale");
        BancRobot b;
        ASSERT_TRUE(b.robot.Charge());
        Principale principale(b.robot);
        int fins = 0;
        // The end callback counts the calls and settles the bench's end.
        principale.SurFin([&] {
            ++fins;
            b.banc.fin.Decide();
        });
        principale.show();
        if (selecteur) {
            // The click opens the picker, and closing it before any attach ends the program.
            principale.Connexionroom_Click();
            principale.Selecteur()->close();
        } else {
            principale.close();
        }
        EXPECT_EQ(fins, 1);
        EXPECT_EQ(NoticesDeFermeture(b), 1);
        EXPECT_TRUE(b.banc.dialogues.Affiches().empty());
    }
}

// The operator's Yes to the settings window's confirmation, with more queued behind it: nothing
// shows after the Yes, a second close changes nothing, and the server is told once.
TEST(Fin, ApresLeOuiDeLaFermetureRienNeSAfficheEtLAnnonceEstUnique) {
    BancRobot b;
    b.appli.Ecrit("Quiz.txt", BancRobot::LitDonnee("Quiz.txt"));
    b.Attache();
    int fins = 0;
    // The robot's end is counted here instead of ending the test program.
    b.robot.TermineProgramme = [&] {
        ++fins;
        b.banc.fin.Decide();
    };
    b.banc.dialogues.Efface();
    ASSERT_TRUE(FichierExiste(b.appli.Fichier("config.ini")));
    // The farewell line: text 24 of the language file followed by " ...".
    const std::string adieu = b.robot.textes.T(24) + " ...";
    // Yes to every box that would still show.
    for (int i = 0; i < 4; ++i) b.banc.dialogues.Repond(vbYes);

    // The first confirmation is answered Yes; the clicks after it run with the end already
    // decided.
    EXPECT_TRUE(b.robot.modele->ConfirmeFermeture());
    b.robot.modele->Command5_Click();
    b.robot.modele->repactif_Click();
    b.robot.modele->resetconfigini_Click();
    // A second confirmation is refused without showing a box.
    EXPECT_FALSE(b.robot.modele->ConfirmeFermeture());
    b.robot.Ferme();

    // Only the closing confirmation showed, although the three clicks and Ferme came after it.
    ASSERT_EQ(b.banc.dialogues.Affiches().size(), 1u);
    EXPECT_EQ(b.banc.dialogues.Affiches()[0].texte, "Attention, vous allez refermer le Bot ! Vous confirmez ?");
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(NoticesDeFermeture(b), 1);
    const auto envoyes = b.banc.TextesEnvoyes();
    EXPECT_EQ(std::count(envoyes.begin(), envoyes.end(), adieu), 1);
    // config.ini survives: resetconfigini_Click after the Yes did not remove it.
    EXPECT_TRUE(FichierExiste(b.appli.Fichier("config.ini")));
}
