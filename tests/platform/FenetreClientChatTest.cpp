#include "desktop/FenetreClientChat.h"

#include "platform/Cp1252.h"
#include "platform/FinProgramme.h"
#include "support/Controles.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <thread>

using namespace zq;

namespace {

using test::Enfant;

TEST(FenetreClientChat, CableLeSalonLaSaisieEtLePointeur) {
    HorlogeVirtuelle horloge;
    TableFenetres table;
    ReglagesClientChat reglages;
    reglages.pseudoRobot = "Zen";
    ClientChat client(table, reglages, DispositionClient::Normale, &horloge);
    FenetreClientChat fenetre(client, table);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));

    auto* salon = Enfant<QPlainTextEdit>(fenetre, "texteSalon");
    auto* pseudo = Enfant<QLineEdit>(fenetre, "pseudo");
    auto* texte = Enfant<QLineEdit>(fenetre, "texte");
    auto* envois = Enfant<QListWidget>(fenetre, "envoisRobot");
    auto* micro = Enfant<QCheckBox>(fenetre, "microActif");
    auto* titre = Enfant<QLabel>(fenetre, "titreSalon");
    ASSERT_TRUE(salon && pseudo && texte && envois && micro && titre);
    EXPECT_EQ(Enfant<QLabel>(fenetre, "adresse")->text(), QStringLiteral("http://127.0.0.1/room/x"));

    // A person speaks as Bob, publicly then to the robot, and makes Eve come in.
    pseudo->setText(QStringLiteral("Bob"));
    texte->setText(QStringLiteral("salut à tous"));
    QTest::mouseClick(Enfant<QPushButton>(fenetre, "boutonPublic"), Qt::LeftButton);
    texte->setText(QStringLiteral("!score"));
    QTest::mouseClick(Enfant<QPushButton>(fenetre, "boutonPrive"), Qt::LeftButton);
    pseudo->setText(QStringLiteral("Eve"));
    QTest::mouseClick(Enfant<QPushButton>(fenetre, "boutonEntre"), Qt::LeftButton);
    EXPECT_EQ(client.Texte(), "Bob  : salut \xE0 tous\r\nPrivate message from Bob: !score\r\nJoin: Eve\r\n");
    EXPECT_EQ(salon->toPlainText(), QStringLiteral("Bob  : salut à tous\nPrivate message from Bob: !score\nJoin: Eve"));
    EXPECT_TRUE(texte->text().isEmpty());

    // The robot types: the window shows its input box, then its send.
    table.SendMessageEcritTexte(client.hSaisie(), "bonjour");
    EXPECT_EQ(Enfant<QLineEdit>(fenetre, "saisieRobot")->text(), QStringLiteral("bonjour"));
    table.SendMessageClic(client.hEnvoi(), WM_LBUTTONDOWN);
    table.SendMessageClic(client.hEnvoi(), WM_LBUTTONUP);
    ASSERT_EQ(envois->count(), 1);
    EXPECT_EQ(envois->item(0)->text(), QStringLiteral("bonjour"));
    EXPECT_TRUE(salon->toPlainText().endsWith(QStringLiteral("Zen  : bonjour")));

    // The check box drives the talk button, and follows it.
    EXPECT_TRUE(micro->isChecked());
    micro->setChecked(false);
    EXPECT_FALSE(table.IsWindowEnabled(client.hMicro()));
    client.ActiveMicro(true);
    EXPECT_TRUE(micro->isChecked());

    // The picker over the room's title finds the chat panel; over the room text, its text control.
    const QPoint surTitre = titre->mapToGlobal(titre->rect().center());
    EXPECT_EQ(table.WindowFromPoint(surTitre), client.hPanneau());
    const QPoint surSalon = salon->mapToGlobal(salon->rect().center());
    EXPECT_EQ(table.WindowFromPoint(surSalon), client.hTexte());
    EXPECT_EQ(table.FindWindowEx(table.WindowFromPoint(surTitre), 0, "RichEdit20W"), client.hTexte());
}

// Closing the room's window asks first; refused, everything stays, accepted, the program ends. An
// end decided elsewhere closes it without a question.
TEST(FenetreClientChat, FermerDemandeConfirmationPuisTermine) {
    TableFenetres table;
    ClientChat client(table);
    FenetreClientChat fenetre(client, table);
    FinProgramme fin;
    int fins = 0;
    fenetre.SurFermeture(fin, [&] {
        ++fins;
        fin.Decide();
    });
    QStringList questions;
    QMessageBox::StandardButton bouton = QMessageBox::No;
    QTimer repondeur;
    QObject::connect(&repondeur, &QTimer::timeout, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible()) return;
        questions << boite->text();
        EXPECT_EQ(boite->button(bouton)->text(),
                  bouton == QMessageBox::Yes ? QStringLiteral("Oui") : QStringLiteral("Non"));
        boite->button(bouton)->click();
    });
    repondeur.start(5);
    for (const auto b : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(b == QMessageBox::Yes ? "oui" : "non");
        bouton = b;
        questions.clear();
        fenetre.show();
        const bool ferme = fenetre.close();
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].contains(QStringLiteral("Quitter le programme")));
        EXPECT_EQ(ferme, b == QMessageBox::Yes);
        EXPECT_EQ(fenetre.isVisible(), b == QMessageBox::No);
        EXPECT_EQ(fins, b == QMessageBox::Yes ? 1 : 0);
    }
    questions.clear();
    fenetre.show();
    EXPECT_TRUE(fenetre.close());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(fins, 1);
}

// The room's lines as the window should show them.
QString TexteAttendu(const ClientChat& client) {
    QStringList lignes;
    for (const std::string& l : client.Lignes()) lignes << VersQString(l);
    return lignes.join(QLatin1Char('\n'));
}

// The room text follows the room by appending its new lines and dropping those that fell out of
// its limit: the text already shown is never written again.
TEST(FenetreClientChat, LeSalonAjouteLeNouveauEtRetireCeQuiSort) {
    TableFenetres table;
    ReglagesClientChat reglages;
    reglages.maxLignes = 3;
    ClientChat client(table, reglages);
    FenetreClientChat fenetre(client, table);
    QTextDocument& document = *Enfant<QPlainTextEdit>(fenetre, "texteSalon")->document();
    struct Changement {
        int position, retires, ajoutes;
    };
    std::vector<Changement> changements;
    QObject::connect(&document, &QTextDocument::contentsChange, [&](int position, int retires, int ajoutes) {
        changements.push_back({position, retires, ajoutes});
    });
    const auto verifie = [&] {
        EXPECT_EQ(document.toPlainText(), TexteAttendu(client));
        EXPECT_EQ(document.blockCount(), std::max<int>(1, static_cast<int>(client.Lignes().size())))
            << "one block per room line";
    };

    client.AjouteLigneBrute("un");
    client.AjouteLigneBrute("deux");
    client.AjouteLigneBrute("trois");
    verifie();

    // At the limit: the first line goes, the new one comes, nothing else is touched.
    changements.clear();
    client.AjouteLigneBrute("quatre");
    verifie();
    ASSERT_EQ(changements.size(), 2u);
    EXPECT_EQ(changements[0].position, 0);
    EXPECT_EQ(changements[0].retires, 3) << "\"un\" and its line break";
    EXPECT_EQ(changements[0].ajoutes, 0);
    EXPECT_EQ(changements[1].retires, 0);
    EXPECT_EQ(changements[1].ajoutes, 7) << "a line break and \"quatre\"";

    // A line with a bare line break in it stays one line; a block of lines comes as lines.
    client.AjouteLigneBrute("cinq\nsuite");
    verifie();
    EXPECT_EQ(document.lastBlock().text(), QStringLiteral("cinq") + QChar::LineSeparator + QStringLiteral("suite"));
    client.AjouteLigneBrute("six\r\nsept");
    verifie();
    // More new lines than the limit at once: every line shown goes.
    client.AjouteLigneBrute("a\r\nb\r\nc\r\nd\r\ne");
    verifie();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("c\nd\ne"));
    // An empty line first in an empty text is a line too.
    client.AjouteLigneBrute("\r\n\r\n");
    client.AjouteLigneBrute("fin");
    verifie();
}

// Lines written on another thread come in batches, one refresh for many lines; the text still
// ends as the room's.
TEST(FenetreClientChat, LeSalonSuitUnAutreFil) {
    TableFenetres table;
    ReglagesClientChat reglages;
    reglages.maxLignes = 50;
    ClientChat client(table, reglages);
    FenetreClientChat fenetre(client, table);
    std::thread fil([&] {
        for (int i = 0; i < 500; ++i) client.DitPublic("Bob", "ligne " + std::to_string(i));
    });
    fil.join();
    QCoreApplication::processEvents();
    auto* salon = Enfant<QPlainTextEdit>(fenetre, "texteSalon");
    EXPECT_EQ(salon->toPlainText(), TexteAttendu(client));
    EXPECT_TRUE(salon->toPlainText().endsWith(QStringLiteral("ligne 499")));
    EXPECT_FALSE(salon->document()->isUndoAvailable()) << "nothing is kept to undo";
}

} // namespace
