// The remote-control password and the connection codes, with their windows offscreen.
#include "settings/BancTelec.h"
#include "settingsui/FenetresTelec.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace zq;
using namespace zq::test;

namespace {

// Each test gets its own temporary application folder and password holder; Config reads one key
// from the config.ini of that folder, under the section given.
class MotPasseTelecTest : public ::testing::Test {
protected:
    std::string Config(const std::string& cle) { return LitIni("Paramètres"_cp, cle, appli.Fichier("config.ini")); }

    AppliTemp appli;
    MotsDePasseClairs motsDePasse;
};

// The remote password starts empty and the system password is set, so all four outcomes of Valide
// can be reached from one holder.
TEST_F(MotPasseTelecTest, ChoixDuMotDePasse) {
    motsDePasse.telec.clear();
    motsDePasse.systeme = "Systeme9";
    using R = ChoixMotPasseTelec::Resultat;
    struct Cas {
        std::string texte;
        R resultat;
    };
    // The cases run in order and only the last is accepted: "abcd" shows four characters are too
    // short and five are enough, and "sYSTEME9" shows the system password is matched whatever its
    // case.
    const std::vector<Cas> cas = {
        {"", R::TropCourt},
        {"abcd", R::TropCourt},
        {"ab~cd", R::Invalide},
        {"sYSTEME9", R::EgalSysteme},
        {"abcde", R::Accepte},
    };
    ChoixMotPasseTelec choix(motsDePasse);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        // The value before each case is kept so that a refused entry is shown to leave the stored
        // password untouched.
        const std::string avant = motsDePasse.telec;
        EXPECT_EQ(choix.Valide(c.texte), c.resultat);
        EXPECT_EQ(motsDePasse.telec, c.resultat == R::Accepte ? c.texte : avant);
    }
    // An accepted password is also written to config.ini under MdpTelec.
    EXPECT_EQ(Config("MdpTelec"), "abcde");
    // No system password: nothing to differ from.
    motsDePasse.systeme.clear();
    EXPECT_EQ(choix.Valide("Systeme9"), R::Accepte);
}

TEST_F(MotPasseTelecTest, FenetreMotDePasse) {
    motsDePasse.telec.clear();
    motsDePasse.systeme = "Systeme9";
    QWidget reglagesFenetre;
    // With WA_DeleteOnClose, closing deletes the window, and the QPointer then becomes null, which
    // is how the end of the test sees the window close itself.
    QPointer<MotdePasseTelec> f = new MotdePasseTelec(motsDePasse, &reglagesFenetre, 20);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    EXPECT_EQ(f->windowTitle(), VersQString("Mot de passe système"_cp));
    EXPECT_EQ(f->findChild<QLineEdit*>("Text1"), f->Text1());
    EXPECT_EQ(f->Text1()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f->Text1()->text().isEmpty());

    // Typing a text and pressing Return in the box is what makes the window check the entry.
    const auto tape = [&](const QString& texte) {
        f->Text1()->setFocus();
        f->Text1()->setText(texte);
        QTest::keyClick(f->Text1(), Qt::Key_Return);
    };
    // A too-short entry only empties the box; the window stays open.
    tape("abcd");
    EXPECT_TRUE(f->Text1()->text().isEmpty());
    EXPECT_TRUE(f->isVisible());

    // Matching the system password shows the red error, disables the box and restores it within
    // two seconds, with the blue label, an empty box and nothing stored.
    tape("SYSTEME9");
    EXPECT_EQ(f->Label1()->text(), VersQString(MotdePasseTelec::kErreur));
    EXPECT_EQ(f->Label1()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(f->Text1()->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->Text1()->isEnabled(); }, 2000));
    EXPECT_EQ(f->Label1()->text(), VersQString(MotdePasseTelec::kLabel1Retabli));
    EXPECT_EQ(f->Label1()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(f->Text1()->text().isEmpty());
    EXPECT_TRUE(motsDePasse.telec.empty());

    // Five characters, six bytes in UTF-8.
    tape(QString::fromUtf8("Clé-5"));
    // Length is counted in characters, so "Clé-5" passes; once accepted, the window closes itself
    // within a second.
    EXPECT_EQ(motsDePasse.telec, "Clé-5"_cp);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 1000));
}

TEST_F(MotPasseTelecTest, FenetreDesCodes) {
    QWidget reglagesFenetre;
    const CodesTelec codes{"ID-42", "192.168.1.7", 1024};
    for (int fois = 0; fois < 2; ++fois) {
        QPointer<numtelec> f = MontreNumtelec(codes, reglagesFenetre);
        EXPECT_EQ(f->windowTitle(), VersQString("Codes pour connecter la télécommande"_cp));
        const auto boite = [&](const char* nom) { return f->findChild<QLineEdit*>(nom); };
        for (const char* nom : {"ReyTextBox1", "ReyTextBox2", "ReyTextBox3", "ReyTextBox4", "ReyTextBox5"}) {
            ASSERT_NE(boite(nom), nullptr) << nom;
            EXPECT_TRUE(boite(nom)->isReadOnly());
        }
        EXPECT_EQ(boite("ReyTextBox1")->text(), "ID-42");
        EXPECT_EQ(boite("ReyTextBox2")->text(), "127.0.0.1");
        EXPECT_EQ(boite("ReyTextBox3")->text(), "192.168.1.7");
        EXPECT_EQ(boite("ReyTextBox4")->text(), "1024");
        EXPECT_EQ(boite("ReyTextBox5")->text(), "1024");
        f->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 1000));
    }
}

} // namespace
