// One wiring test per window, under the offscreen platform: the controls reach their editor.
#include "core/Ini.h"
#include "editorsui/FenetreSalutsPerso.h"
#include "editorsui/FenetreScores.h"
#include "editorsui/FenetresContenus.h"
#include "editorsui/FenetresPetitsReglages.h"
#include "editorsui/FenetresSalle.h"
#include "games/BancJeux.h"
#include "settings/LiensReglages.h"
#include "settings/MotDePasse.h"
#include "settings/MotsDePasseReglages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zq::test {
namespace {

// Looks up a child by type and object name. A missing or differently typed child records a
// non-fatal failure naming it and returns null, which is why several tests ASSERT_TRUE on the
// result before using it.
template <typename T = QWidget>
T* Controle(QWidget& fenetre, const char* nom) {
    T* c = fenetre.findChild<T*>(nom);
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

// Clicks the centre of the named control with the left button. When the control is missing, the
// failure is already recorded by Controle and nothing is clicked.
void Clic(QWidget& fenetre, const char* nom) {
    if (auto* c = Controle<QWidget>(fenetre, nom)) QTest::mouseClick(c, Qt::LeftButton);
}

TEST(FenetreScores, DoubleClicSaisieEtConfirmation) {
    AppliTemp appli;
    BancSalle banc;
    auto scores = ScoresNeufs(appli, banc);
    scores->EnregistreScore("Anne", 5);
    auto* fenetre = new FenetreScores(*scores, banc.dialogues);
    fenetre->show();
    auto* liste = Controle<QListView>(*fenetre, "scores");
    auto* score = Controle<QLineEdit>(*fenetre, "score");
    ASSERT_TRUE(liste && score);
    // The score box stays hidden until a row is double-clicked.
    EXPECT_FALSE(score->isVisible());
    const QModelIndex anne = liste->model()->index(0, 0);
    liste->setCurrentIndex(anne);
    // Emitting the signal directly stands for a real double click on Anne's row, which is made
    // current first so the editor picks that player.
    emit liste->doubleClicked(anne);
    EXPECT_TRUE(score->isVisible());
    EXPECT_EQ(Controle<QLabel>(*fenetre, "Label73")->text(), "Anne");
    // Typing "4a2" leaves "42" in the box, since the letter is refused as it is typed.
    QTest::keyClicks(score, "4a2");
    EXPECT_EQ(score->text(), "42") << "letters are dropped";
    // Return does not store the score yet. It opens the confirmation frame Frame3, and only
    // Command6 writes it.
    QTest::keyClick(score, Qt::Key_Return);
    EXPECT_TRUE(Controle(*fenetre, "Frame3")->isVisible());
    EXPECT_EQ(Controle<QLabel>(*fenetre, "msg")->text(), "Vous allez changer le score de");
    Clic(*fenetre, "Command6");
    EXPECT_EQ(scores->LitScore("Anne"), 42);
    EXPECT_FALSE(Controle(*fenetre, "Frame3")->isVisible());
    // The same model index still reads the row after the update, so the row is changed in place
    // and shows the name first and the new score last.
    EXPECT_TRUE(anne.data().toString().startsWith("Anne"));
    EXPECT_TRUE(anne.data().toString().endsWith("42"));

    // Command10 asks for a full reset through FrameRAZ. While that frame is up, ReyCommand4 is
    // disabled.
    Clic(*fenetre, "Command10");
    EXPECT_TRUE(Controle(*fenetre, "FrameRAZ")->isVisible());
    EXPECT_FALSE(Controle(*fenetre, "ReyCommand4")->isEnabled());
    QPointer<FenetreScores> garde(fenetre);
    Clic(*fenetre, "Command55");
    EXPECT_TRUE(scores->LignesScores().empty());
    // deleteLater only takes effect once posted DeferredDelete events are delivered. Without this
    // flush, the QPointer would still hold the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(garde.isNull()) << "the editor closes after a wipe";
}

TEST(FenetreRaisonKick, ReliteALaffichageEtValideEnFermant) {
    AppliTemp appli;
    appli.Ecrit("francais.lng", Donnee("francais.lng"));
    TextesLangue textes;
    const std::string fichier = appli.Fichier("francais.lng");
    ASSERT_EQ(textes.LitFichierLangue(fichier), ResultatLangue::Ok);
    DialoguesScriptes dialogues;
    FenetreRaisonKick fenetre(textes, fichier, dialogues);
    // The key is written to the file after the window is built but before it is shown. The box
    // showing this value therefore proves the window reads the file when shown, not at
    // construction.
    EcritIni("Quiz", "33", "Venue d'ailleurs", fichier);
    fenetre.show();
    auto* boite = Controle<QLineEdit>(fenetre, "RaisonKick");
    ASSERT_TRUE(boite);
    EXPECT_EQ(boite->text(), "Venue d'ailleurs");
    // Built from UTF-8 because of the accented letter. The stored text is compared against the
    // Windows-1252 form given by the _cp literal.
    boite->setText(QString::fromUtf8("Piégé !"));
    // Command1 writes the reason, updates the loaded text and hides the window.
    Clic(fenetre, "Command1");
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(textes.Q(33), "Piégé !"_cp);

    // A reason that cannot be written: told, and the window stays with it.
    fenetre.show();
    boite->setText("Autre");
    // A directory at the temporary name file.tmp<pid> makes the write fail. The window must then
    // stay open with the typed text, show exactly one message and leave the loaded text as it was.
    std::filesystem::create_directory(fichier + ".tmp" + std::to_string(::getpid()));
    Clic(fenetre, "Command1");
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(boite->text(), "Autre");
    EXPECT_EQ(dialogues.Affiches().size(), 1u);
    EXPECT_EQ(textes.Q(33), "Piégé !"_cp);
}

TEST(FenetreCommandesDem, EffacerNeStockeRienAvantValider) {
    AppliTemp appli;
    std::array<std::string, 3> commandes{"/a", "/b", "/c"};
    DialoguesScriptes dialogues;
    {
        FenetreCommandesDem fenetre(commandes, dialogues);
        // Command index 1 is shown in ReyTextBox2, so box numbers run one above the array index.
        EXPECT_EQ(Controle<QLineEdit>(fenetre, "ReyTextBox2")->text(), "/b");
        Clic(fenetre, "ReyCommand3");
        // The inner scope destroys this window without validating. The cleared box must leave "/b"
        // in the array and create no config.ini.
        EXPECT_TRUE(Controle<QLineEdit>(fenetre, "ReyTextBox2")->text().isEmpty());
    }
    EXPECT_EQ(commandes[1], "/b");
    EXPECT_FALSE(FichierExiste(appli.Fichier("config.ini")));

    auto* fenetre = new FenetreCommandesDem(commandes, dialogues);
    fenetre->show();
    Clic(*fenetre, "ReyCommand3");
    Controle<QLineEdit>(*fenetre, "ReyTextBox3")->setText("/topic x");
    // ReyCommand1 copies every box into the array, including the one cleared by ReyCommand3, and
    // writes each command to config.ini under Paramètres as Commande1 to Commande3.
    Clic(*fenetre, "ReyCommand1");
    EXPECT_EQ(commandes, (std::array<std::string, 3>{"/a", "", "/topic x"}));
    EXPECT_EQ(LitIni("Paramètres"_cp, "Commande3", appli.Fichier("config.ini")), "/topic x");
}

TEST(FenetreMotDePasse, NeMontreRienEtValideSurEntree) {
    AppliTemp appli;
    ReglagesFenetre reglages;
    const std::string& motPasse = reglages.MotPasseSysteme = HacheMotDePasse("ANCIEN");
    HorlogeVirtuelle horloge;
    MotsDePasseReglages motsDePasse(reglages, horloge);
    DialoguesScriptes dialogues;
    auto* fenetre = new FenetreMotDePasse(motsDePasse, dialogues);
    QPointer<FenetreMotDePasse> garde(fenetre);
    fenetre->show();
    auto* boite = Controle<QLineEdit>(*fenetre, "Text1");
    ASSERT_TRUE(boite);
    EXPECT_TRUE(boite->text().isEmpty()) << "no window shows a stored password back";
    EXPECT_EQ(boite->echoMode(), QLineEdit::Password);
    // Typed in lower case, yet the stored hash verifies against "NEUF".
    QTest::keyClicks(boite, "neuf");
    // The keypad Enter key validates the new password, as Return does. The window then deletes
    // itself, which the QPointer observes after the flush.
    QTest::keyClick(boite, Qt::Key_Enter);
    EXPECT_TRUE(VerifieMotDePasse("NEUF", motPasse));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(garde.isNull());
}

TEST(FenetreAnnonces, AjoutPuisFermeture) {
    AppliTemp appli;
    BancSalle banc;
    ReglagesAnnonces reglages;
    bool bascule = false;
    Annonces annonces(banc.ordonnanceur, banc.sortie, banc.etat, reglages, bascule);
    FenetreAnnonces fenetre(annonces, banc.dialogues, {[] { return true; }, {}});
    fenetre.show();
    // While the window is open the announcement timer is disabled. Closing the window turns it
    // back on.
    EXPECT_FALSE(annonces.annonce().Enabled());
    // The surrounding spaces are trimmed, so the stored entry is "Bonjour". Adding also empties
    // the input box.
    Controle<QLineEdit>(fenetre, "Nouvannonce")->setText("  Bonjour  ");
    Clic(fenetre, "ajout_annonce");
    EXPECT_EQ(Controle<QListWidget>(fenetre, "Listedesannonces")->count(), 1);
    EXPECT_TRUE(Controle<QLineEdit>(fenetre, "Nouvannonce")->text().isEmpty());
    // The list reaches the announcements only on close. Until then, the entries live in the list
    // widget alone.
    fenetre.close();
    EXPECT_EQ(annonces.TabAnnonces(), std::vector<std::string>{"Bonjour"});
    EXPECT_TRUE(annonces.annonce().Enabled());

    // A list that cannot be written brings the window back with it.
    fenetre.show();
    Controle<QLineEdit>(fenetre, "Nouvannonce")->setText("Au revoir");
    Clic(fenetre, "ajout_annonce");
    // Created after the second add, so only the close-time write fails. The window must reappear
    // with both entries, show one message and leave the stored list at "Bonjour".
    std::filesystem::create_directory(appli.Fichier("annonces.txt.tmp" + std::to_string(::getpid())));
    fenetre.close();
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(Controle<QListWidget>(fenetre, "Listedesannonces")->count(), 2);
    EXPECT_EQ(banc.dialogues.Affiches().size(), 1u);
    EXPECT_EQ(annonces.TabAnnonces(), std::vector<std::string>{"Bonjour"});
}

TEST(FenetreAccueil, ModifierPuisValider) {
    AppliTemp appli;
    ReglagesAccueil reglages;
    reglages.TexteAccueilPublic = "Ancien";
    DialoguesScriptes dialogues;
    // The greeting kind decides the names: Public gives the window "Messaccueil" with box
    // "annonceaccueil", while Prive gives "Messperso" with "annonceperso".
    FenetreAccueil fenetre(GenreAccueil::Public, reglages, dialogues, {});
    fenetre.show();
    EXPECT_EQ(fenetre.objectName(), "Messaccueil");
    auto* boite = Controle<QLineEdit>(fenetre, "annonceaccueil");
    ASSERT_TRUE(boite);
    // Until Modifier is clicked, the box is read-only and Valider is disabled.
    EXPECT_TRUE(boite->isReadOnly());
    EXPECT_FALSE(Controle(fenetre, "Valider")->isEnabled());
    Clic(fenetre, "Modifier");
    EXPECT_FALSE(boite->isReadOnly());
    boite->setText("Bienvenue $N");
    Clic(fenetre, "Valider");
    EXPECT_EQ(reglages.TexteAccueilPublic, "Bienvenue $N");
    // The text is written as key 1 of section Texte in msgaccueil.txt, with "$N" kept as typed.
    // After validation the box returns to read-only.
    EXPECT_EQ(LitIni("Texte", "1", appli.Fichier("msgaccueil.txt")), "Bienvenue $N");
    EXPECT_TRUE(boite->isReadOnly());

    FenetreAccueil perso(GenreAccueil::Prive, reglages, dialogues, {});
    EXPECT_EQ(perso.objectName(), "Messperso");
    EXPECT_NE(perso.findChild<QLineEdit*>("annonceperso"), nullptr);
}

// Restoring a minimised window shows it again as it was, text being typed included.
TEST(FenetresReduites, GardentLaSaisieEnCours) {
    AppliTemp appli;
    ReglagesAccueil reglages;
    reglages.TexteAccueilPublic = "Ancien";
    DialoguesScriptes dialogues;
    FenetreAccueil accueil(GenreAccueil::Public, reglages, dialogues, {});
    accueil.show();
    Clic(accueil, "Modifier");
    auto* boite = Controle<QLineEdit>(accueil, "annonceaccueil");
    ASSERT_TRUE(boite);
    boite->setText("En cours");
    // Minimising and restoring must not run the show-time reset. The edit mode, the typed text and
    // the enabled Valider all survive it.
    accueil.showMinimized();
    accueil.showNormal();
    EXPECT_EQ(boite->text(), "En cours");
    EXPECT_FALSE(boite->isReadOnly());
    EXPECT_TRUE(Controle(accueil, "Valider")->isEnabled());

    appli.Ecrit("francais.lng", Donnee("francais.lng"));
    TextesLangue textes;
    ASSERT_EQ(textes.LitFichierLangue(appli.Fichier("francais.lng")), ResultatLangue::Ok);
    FenetreRaisonKick kick(textes, appli.Fichier("francais.lng"), dialogues);
    kick.show();
    auto* raison = Controle<QLineEdit>(kick, "RaisonKick");
    ASSERT_TRUE(raison);
    raison->setText("En cours");
    kick.showMinimized();
    kick.showNormal();
    EXPECT_EQ(raison->text(), "En cours");
    // Shown again after being hidden, it reads the file afresh.
    kick.hide();
    kick.show();
    // Once hidden and shown again, the typed text is dropped for the loaded text of key 33.
    EXPECT_EQ(raison->text(), VersQString(textes.Q(33)));
}

TEST(FenetreMessage, ErreurPuisEnvoi) {
    SommeilVirtuel sommeil;
    HorlogeVirtuelle horloge;
    OrdonnanceurVirtuel ordonnanceur(horloge);
    std::vector<std::string> envois;
    // The sender callback records each outgoing message. The second member of the pair is left
    // empty.
    FenetreMessage fenetre(sommeil, ordonnanceur, {[&](const std::string& m) { envois.push_back(m); }, {}});
    fenetre.show();
    auto* envoi = Controle<QPushButton>(fenetre, "Envoi");
    ASSERT_TRUE(envoi);
    EXPECT_EQ(envoi->text(), "Envoyer le message au support");
    // With every field empty the click sends nothing. It shows an error frame over the message box
    // and relabels the button "OK je corrige".
    Clic(fenetre, "Envoi");
    EXPECT_EQ(envoi->text(), "OK je corrige");
    auto* Frame1 = Controle(fenetre, "Frame1");
    auto* Texte = Controle(fenetre, "Texte");
    EXPECT_TRUE(Frame1->geometry().intersects(Texte->geometry())) << "the error lies over the message box";
    // The second click only dismisses the error, moving Frame1 off the message box and still
    // sending nothing.
    Clic(fenetre, "Envoi");
    EXPECT_FALSE(Frame1->geometry().intersects(Texte->geometry()));
    Controle<QLineEdit>(fenetre, "Pseudo")->setText("P");
    Controle<QLineEdit>(fenetre, "Visio")->setText("V");
    Controle<QLineEdit>(fenetre, "Email")->setText("E");
    Controle<QPlainTextEdit>(fenetre, "Texte")->setPlainText("T");
    Clic(fenetre, "Envoi");
    // The message is "MSG" followed by Pseudo, Visio, Email and Texte joined by "#£", compared in
    // Windows-1252.
    EXPECT_EQ(envois, std::vector<std::string>{"MSGP#£V#£E#£T"_cp});
    // The acknowledgment arrives 10 s after sending. A further 60 s of virtual time must not
    // replace "transmis" with the no-answer text, and the button stays disabled.
    ordonnanceur.Avance(10000);
    fenetre.MessageTransmis();
    EXPECT_EQ(Controle<QLabel>(fenetre, "Label7")->text(),
              QString::fromUtf8("Message transmis - Vous pouvez refermer cette fenêtre"));
    ordonnanceur.Avance(60000);
    EXPECT_EQ(Controle<QLabel>(fenetre, "Label7")->text(),
              QString::fromUtf8("Message transmis - Vous pouvez refermer cette fenêtre"));
    EXPECT_FALSE(envoi->isEnabled());
}

// Without an acknowledgment the window says so after the wait, keeps the text typed and lets it be
// sent again; each send waits afresh.
TEST(FenetreMessage, SansAccuseDeReceptionLOperateurLeSait) {
    SommeilVirtuel sommeil;
    HorlogeVirtuelle horloge;
    OrdonnanceurVirtuel ordonnanceur(horloge);
    std::vector<std::string> envois;
    FenetreMessage fenetre(sommeil, ordonnanceur, {[&](const std::string& m) { envois.push_back(m); }, {}});
    fenetre.show();
    for (const char* nom : {"Pseudo", "Visio", "Email"}) Controle<QLineEdit>(fenetre, nom)->setText("x");
    Controle<QPlainTextEdit>(fenetre, "Texte")->setPlainText("Mon long message");
    auto* Label7 = Controle<QLabel>(fenetre, "Label7");
    auto* envoi = Controle<QPushButton>(fenetre, "Envoi");

    Clic(fenetre, "Envoi");
    // One millisecond short of the wait, the label still shows the in-progress text. The last
    // millisecond switches it to the no-answer text, keeps the message and re-enables sending.
    ordonnanceur.Avance(MessageSupport::kDelaiReponseMs - 1);
    EXPECT_EQ(Label7->text(), VersQString(MessageSupport::kEnCours));
    ordonnanceur.Avance(1);
    EXPECT_EQ(Label7->text(), VersQString(MessageSupport::kSansReponse));
    EXPECT_EQ(Controle<QPlainTextEdit>(fenetre, "Texte")->toPlainText(), "Mon long message");
    EXPECT_TRUE(envoi->isEnabled());
    EXPECT_EQ(envoi->text(), "Envoyer le message au support");

    // Sent again: the wait starts over, and an answer in time ends it.
    ordonnanceur.Avance(5000);
    // Sending again records a second message and restarts the wait from this click, not from the
    // first send.
    Clic(fenetre, "Envoi");
    EXPECT_EQ(envois.size(), 2u);
    EXPECT_EQ(Label7->text(), VersQString(MessageSupport::kEnCours));
    ordonnanceur.Avance(MessageSupport::kDelaiReponseMs - 1);
    EXPECT_EQ(Label7->text(), VersQString(MessageSupport::kEnCours));
    // The answer arrives just before the wait ends. Running the whole delay afterwards must leave
    // "transmis" in place.
    fenetre.MessageTransmis();
    ordonnanceur.Avance(MessageSupport::kDelaiReponseMs);
    EXPECT_EQ(Label7->text(), QString::fromUtf8("Message transmis - Vous pouvez refermer cette fenêtre"));
}

TEST(FenetreMessageEnRoom, EtiquettePuisEntree) {
    BancSalle banc;
    banc.Attache();
    FenetreMessageEnRoom fenetre(banc.sortie);
    fenetre.show();
    auto* ligne = Controle<QLineEdit>(fenetre, "ligne");
    ASSERT_TRUE(ligne);
    // Each label puts its command in the line, replacing any earlier one. Label1 gives "/kick ".
    Clic(fenetre, "Label2");
    Clic(fenetre, "Label1");
    EXPECT_EQ(ligne->text(), "/kick ") << "the second command replaces the first";
    // Moves the cursor to the end without selecting, so the typed name is appended instead of
    // replacing the text.
    ligne->end(false);
    QTest::keyClicks(ligne, "Bob");
    // Return sends the line to the room output, then accepts and hides the dialog.
    QTest::keyClick(ligne, Qt::Key_Return);
    EXPECT_EQ(banc.TextesEnvoyes(), std::vector<std::string>{"/kick Bob"});
    EXPECT_EQ(fenetre.result(), QDialog::Accepted);
    EXPECT_FALSE(fenetre.isVisible());
}

TEST(PetitesFenetres, SalleConnecteeEtAides) {
    // Both small windows are heap-allocated and delete themselves from their button. Command1
    // closes this one, Image5 the instructions, and the QPointers see both go after the flush.
    auto* salle = new FenetreSalleConnectee("Salon des amis");
    QPointer<QWidget> gardeSalle(salle);
    salle->show();
    EXPECT_EQ(Controle<QLabel>(*salle, "Nomsalle")->text(), "Salon des amis");
    Clic(*salle, "Command1");

    auto* instructions = new FenetreInstructionsMod;
    QPointer<QWidget> gardeInstructions(instructions);
    instructions->show();
    Clic(*instructions, "Image5");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gardeSalle.isNull());
    EXPECT_TRUE(gardeInstructions.isNull());

    // These windows live on the stack, so only hiding is checked. Closing or Command1 must hide
    // them without deleting.
    FenetreAideQuestionPiege piege;
    piege.show();
    piege.close();
    EXPECT_FALSE(piege.isVisible());
    FenetreAideMsgAccueil aideAccueil;
    aideAccueil.show();
    Clic(aideAccueil, "Command1");
    EXPECT_FALSE(aideAccueil.isVisible());
}

TEST(FenetreSalutsPerso, NouvelleEntreeEtFermetureQuiCache) {
    AppliTemp appli;
    DialoguesScriptes dialogues;
    int relectures = 0;
    // Counts the calls of the re-read callback, which the window makes once when it is closed.
    FenetreSalutsPerso fenetre(dialogues, [&] { ++relectures; });
    fenetre.show();
    // No file: the window opens ready for a first entry.
    Controle<QLineEdit>(fenetre, "Text1")->setText("Zoé");
    Controle<QLineEdit>(fenetre, "annonceaccueil")->setText("Coucou $N");
    // Option2 stands for the Public mode, the value later read from the file. The radio button is
    // clicked through click() because a mouse press counts only on its indicator and text.
    Controle<QRadioButton>(fenetre, "Option2")->click();
    Clic(fenetre, "Valider");
    // No message shown means the entry was accepted. It is written as key 1 of sections Mode and
    // Pseudo in salutperso.txt.
    EXPECT_TRUE(dialogues.Affiches().empty());
    ASSERT_EQ(Controle<QListView>(fenetre, "Listusers")->model()->rowCount(), 1);
    EXPECT_EQ(LitIni("Mode", "1", appli.Fichier("salutperso.txt")), "Public");
    EXPECT_EQ(LitIni("Pseudo", "1", appli.Fichier("salutperso.txt")), "Zoé"_cp);

    auto* liste = Controle<QListView>(fenetre, "Listusers");
    // Clicks the centre of the first row inside the viewport, where a list view takes its mouse
    // events. This loads the entry back into the boxes and enables Supprimer.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
    EXPECT_EQ(Controle<QLineEdit>(fenetre, "Text1")->text(), QString::fromUtf8("Zoé"));
    EXPECT_TRUE(Controle<QRadioButton>(fenetre, "Option2")->isChecked());
    EXPECT_TRUE(Controle(fenetre, "Supprimer")->isEnabled());

    // Closing only hides. The editor keeps its single greeting, and the callback has run once.
    fenetre.close();
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(relectures, 1);
    EXPECT_EQ(fenetre.Editeur().NbSaluts(), 1) << "hidden, the window keeps its state";

    FenetreAideMsgSalut aide;
    aide.show();
    Clic(aide, "Command1");
    EXPECT_FALSE(aide.isVisible());
}

} // namespace
} // namespace zq::test
