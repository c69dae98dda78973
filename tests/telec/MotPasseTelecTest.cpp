// The remote-control password and the connection codes, with their windows offscreen.
#include "telec/BancTelec.h"
#include "telecui/FenetresTelec.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <filesystem>

using namespace zq;
using namespace zq::test;

namespace {

// How long a wait for the window's own timer or close may take: far past what any load makes of
// them, so that only a window that never gets there fails.
constexpr int kAttenteMs = 30000;

class MotPasseTelecTest : public ::testing::Test {
protected:
    std::string Config(const std::string& cle) { return LitIni("Paramètres"_cp, cle, appli.Fichier("config.ini")); }

    AppliTemp appli;
    MotsDePasseClairs motsDePasse;
};

TEST_F(MotPasseTelecTest, ChoixDuMotDePasse) {
    motsDePasse.telec.clear();
    motsDePasse.systeme = "Systeme9";
    using R = ChoixMotPasseTelec::Resultat;
    struct Cas {
        std::string texte;
        R resultat;
    };
    const std::vector<Cas> cas = {
        {"", R::TropCourt},           {"abcd", R::TropCourt}, {"ab~cd", R::Invalide},
        {"sYSTEME9", R::EgalSysteme}, {"abcde", R::Accepte},
    };
    ChoixMotPasseTelec choix(motsDePasse);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const std::string avant = motsDePasse.telec;
        EXPECT_EQ(choix.Valide(c.texte), c.resultat);
        EXPECT_EQ(motsDePasse.telec, c.resultat == R::Accepte ? c.texte : avant);
    }
    EXPECT_EQ(Config("MdpTelec"), "abcde");
    // No system password: nothing to differ from.
    motsDePasse.systeme.clear();
    EXPECT_EQ(choix.Valide("Systeme9"), R::Accepte);
}

TEST(VerificateurMotDePasse, ConnuEnMemoireUneFoisReconnu) {
    const std::string stocke = HacheMotDePasse("secret1");
    VerificateurMotDePasse v;
    EXPECT_EQ(v.Rapide("secret1", stocke), std::nullopt);
    // No digest, no password: nothing matches, and no slow work to learn it.
    EXPECT_EQ(v.Rapide("", ""), false);
    EXPECT_EQ(v.Rapide("secret1", "secret1"), false);
    // A failure teaches nothing.
    EXPECT_FALSE(v.Verifie("secret2", stocke));
    EXPECT_EQ(v.Rapide("secret2", stocke), std::nullopt);

    EXPECT_TRUE(v.Verifie("secret1", stocke));
    const std::pair<const char*, bool> essais[] = {
        {"secret1", true}, {"Secret1", false}, {"secret", false}, {"secret1 ", false}, {"", false}};
    for (const auto& [saisie, attendu] : essais) EXPECT_EQ(v.Rapide(saisie, stocke), attendu) << saisie;

    // What is known belongs to its digest: another one, even of the same text, is unknown.
    const std::string autre = HacheMotDePasse("secret1");
    EXPECT_EQ(v.Rapide("secret1", autre), std::nullopt);
    const std::string neuf = HacheMotDePasse("autre22");
    v.Retient("autre22", neuf);
    EXPECT_EQ(v.Rapide("autre22", neuf), true);
    EXPECT_EQ(v.Rapide("secret1", neuf), false);
    EXPECT_EQ(v.Rapide("secret1", stocke), std::nullopt);
    // Known, every wrong entry is told from memory, with no slow digest.
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(v.Rapide("essai" + std::to_string(i), neuf), false);
    // The password removed: nothing matches, not even an empty entry.
    v.Retient("", "");
    EXPECT_EQ(v.Rapide("", ""), false);
}

class GardeMotsDePasseTest : public ::testing::Test {
protected:
    VerdictMotDePasse Essai(const std::string& source, const std::string& texte) {
        return garde.Controle(source, verificateur, texte, stocke);
    }
    static std::string Hote(int n) { return "10.0.0." + std::to_string(n); }

    HorlogeVirtuelle horloge;
    GardeMotsDePasse garde{horloge};
    VerificateurMotDePasse verificateur;
    const std::string stocke = HacheMotDePasse("secret1");
};

using V = VerdictMotDePasse;

TEST_F(GardeMotsDePasseTest, UneSourceFautiveAttendAvantDEtreEntendue) {
    verificateur.Retient("secret1", stocke);
    // The waits after the 1st, 2nd... failure in a row: 1 s doubled, at most 64 s. Meanwhile even
    // the right password is dropped unread, and another source is heard.
    for (const std::int64_t attente : {1000, 2000, 4000, 8000, 16000, 32000, 64000, 64000}) {
        SCOPED_TRACE(attente);
        EXPECT_EQ(Essai("10.0.0.5", "faux"), V::Faux);
        horloge.Avance(attente - 1);
        EXPECT_FALSE(garde.Ecoute("10.0.0.5"));
        EXPECT_EQ(Essai("10.0.0.5", "secret1"), V::Ignore);
        EXPECT_EQ(Essai("10.0.0.6", "secret1"), V::Bon);
        horloge.Avance(1);
    }
    // Heard again, the right password starts the count afresh.
    EXPECT_EQ(Essai("10.0.0.5", "secret1"), V::Bon);
    EXPECT_EQ(Essai("10.0.0.5", "faux"), V::Faux);
    horloge.Avance(1000);
    EXPECT_EQ(Essai("10.0.0.5", "faux"), V::Faux);
    // Quiet for ten minutes, a source is forgotten.
    horloge.Avance(2000 + 10 * 60 * 1000);
    EXPECT_EQ(Essai("10.0.0.5", "faux"), V::Faux);
    horloge.Avance(1000);
    EXPECT_EQ(Essai("10.0.0.5", "secret1"), V::Bon);
}

TEST_F(GardeMotsDePasseTest, LeCalculLentEstRationne) {
    // The digest as read at start-up: nothing known in memory yet. A burst from new sources gets
    // two slow checks; the others are deferred, the right password too.
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(Essai(Hote(n), "faux"), V::Faux);
    EXPECT_EQ(Essai(Hote(3), "faux"), V::Differe);
    EXPECT_EQ(Essai("ami", "secret1"), V::Differe);
    // One more each half second; a caller that may not wait now is deferred even then.
    horloge.Avance(499);
    EXPECT_EQ(Essai("ami", "secret1"), V::Differe);
    horloge.Avance(1);
    EXPECT_EQ(garde.Controle("ami", verificateur, "secret1", stocke, false), V::Differe);
    EXPECT_EQ(Essai("ami", "secret1"), V::Bon);
    EXPECT_TRUE(garde.Connue("ami"));
    EXPECT_FALSE(garde.Connue(Hote(1)));
    // Known from now on: checked at once with no slow allowance left, whatever the caller allows.
    EXPECT_EQ(garde.Controle(Hote(3), verificateur, "faux", stocke, false), V::Faux);
    EXPECT_EQ(garde.Controle("ami2", verificateur, "secret1", stocke, false), V::Bon);
}

TEST_F(GardeMotsDePasseTest, DeuxGardesPartagentLeurCalculLent) {
    // Two guards of one caller: the two slow checks in a row are for both together.
    RationLente lent;
    GardeMotsDePasse a(horloge, lent);
    GardeMotsDePasse b(horloge, lent);
    VerificateurMotDePasse autre;
    EXPECT_EQ(a.Controle(Hote(1), verificateur, "faux", stocke), V::Faux);
    EXPECT_EQ(b.Controle(Hote(2), autre, "faux", stocke), V::Faux);
    EXPECT_EQ(a.Controle(Hote(3), verificateur, "faux", stocke), V::Differe);
    EXPECT_EQ(b.Controle(Hote(4), autre, "faux", stocke), V::Differe);
    horloge.Avance(500);
    EXPECT_EQ(b.Controle(Hote(4), autre, "faux", stocke), V::Faux);
    EXPECT_EQ(a.Controle(Hote(3), verificateur, "faux", stocke), V::Differe);
}

TEST_F(GardeMotsDePasseTest, LesFauxDeTousLesHotesEnsembleSontBornes) {
    verificateur.Retient("secret1", stocke);
    EXPECT_EQ(Essai("ami", "secret1"), V::Bon);
    // A new source each time, as from many hosts: ten wrong passwords are checked in a row, then
    // one every 100 ms; meanwhile strangers are not heard, not even with the right password.
    int n = 0;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Essai(Hote(++n), "faux"), V::Faux);
    EXPECT_FALSE(garde.Ecoute(Hote(++n)));
    EXPECT_EQ(Essai(Hote(n), "secret1"), V::Ignore);
    // A host that gave the right password is heard all the same, and told when it is wrong.
    EXPECT_TRUE(garde.Ecoute("ami"));
    EXPECT_EQ(Essai("ami", "secret1"), V::Bon);
    EXPECT_EQ(Essai("ami", "faux"), V::Faux);
    horloge.Avance(99);
    EXPECT_EQ(Essai(Hote(++n), "faux"), V::Ignore);
    horloge.Avance(1);
    EXPECT_EQ(Essai(Hote(++n), "faux"), V::Faux);
    EXPECT_EQ(Essai(Hote(++n), "faux"), V::Ignore);
    // Over a minute of new sources every 10 ms, ten a second are checked.
    int faux = 0;
    for (int t = 0; t < 60000; t += 10) {
        horloge.Avance(10);
        faux += Essai(Hote(++n), "faux") == V::Faux;
    }
    EXPECT_EQ(faux, 600);
}

TEST_F(GardeMotsDePasseTest, UneSourceQuiAttendNEstJamaisOublieePourFaireDeLaPlace) {
    // Room for three failing sources.
    GardeMotsDePasse petite(horloge, 3);
    verificateur.Retient("secret1", stocke);
    const auto essai = [&](const std::string& source, const std::string& texte) {
        return petite.Controle(source, verificateur, texte, stocke);
    };
    EXPECT_EQ(essai(Hote(1), "faux"), V::Faux);
    horloge.Avance(1000);
    EXPECT_EQ(essai(Hote(1), "faux"), V::Faux); // waits 2 s
    EXPECT_EQ(essai(Hote(2), "faux"), V::Faux);
    EXPECT_EQ(essai(Hote(3), "faux"), V::Faux);
    // Full of waiting sources: a newcomer is not heard, whatever it sends; those waiting stay so.
    EXPECT_EQ(essai(Hote(4), "secret1"), V::Ignore);
    EXPECT_EQ(essai(Hote(4), "faux"), V::Ignore);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(essai(Hote(n), "secret1"), V::Ignore) << n;
    // Once the waits of 2 and 3 are over, they make room; the wait of 1 runs on.
    horloge.Avance(1000);
    EXPECT_EQ(essai(Hote(4), "faux"), V::Faux);
    EXPECT_EQ(essai(Hote(1), "secret1"), V::Ignore);
    horloge.Avance(1000);
    // Its count was kept: its next failure makes it wait 4 s.
    EXPECT_EQ(essai(Hote(1), "faux"), V::Faux);
    horloge.Avance(3999);
    EXPECT_EQ(essai(Hote(1), "secret1"), V::Ignore);
    horloge.Avance(1);
    EXPECT_EQ(essai(Hote(1), "secret1"), V::Bon);
}

TEST_F(MotPasseTelecTest, FenetreMotDePasse) {
    motsDePasse.telec.clear();
    motsDePasse.systeme = "Systeme9";
    QWidget reglagesFenetre;
    QPointer<MotdePasseTelec> f = new MotdePasseTelec(motsDePasse, &reglagesFenetre, 20);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    EXPECT_EQ(f->windowTitle(), VersQString("Mot de passe système"_cp));
    EXPECT_EQ(f->findChild<QLineEdit*>("Text1"), f->Text1());
    EXPECT_EQ(f->Text1()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f->Text1()->text().isEmpty());

    const auto tape = [&](const QString& texte) {
        f->Text1()->setFocus();
        f->Text1()->setText(texte);
        QTest::keyClick(f->Text1(), Qt::Key_Return);
    };
    // Each refusal says why, in red, then the box takes a new try.
    const struct {
        const char* texte;
        const std::string& raison;
    } refus[] = {{"abcd", MotdePasseTelec::kTropCourt}, {"ab~cd", MotdePasseTelec::kInvalide}};
    for (const auto& r : refus) {
        tape(r.texte);
        EXPECT_TRUE(f->Text1()->text().isEmpty());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->Label1()->text(), VersQString(r.raison));
        EXPECT_EQ(f->Label1()->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_TRUE(QTest::qWaitFor([&] { return f->Text1()->isEnabled(); }, kAttenteMs));
    }
    EXPECT_EQ(Cp1252VersUtf8(MotdePasseTelec::kTropCourt),
              "Erreur : le mot de passe doit contenir au moins 5 caractères !");

    tape("SYSTEME9");
    EXPECT_EQ(f->Label1()->text(), VersQString(MotdePasseTelec::kErreur));
    EXPECT_EQ(f->Label1()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(f->Text1()->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->Text1()->isEnabled(); }, kAttenteMs));
    EXPECT_EQ(f->Label1()->text(), VersQString(MotdePasseTelec::kLabel1Retabli));
    EXPECT_EQ(f->Label1()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(f->Text1()->text().isEmpty());
    EXPECT_TRUE(motsDePasse.telec.empty());

    // Five characters, six bytes in UTF-8.
    tape(QString::fromUtf8("Clé-5"));
    EXPECT_EQ(motsDePasse.telec, "Clé-5"_cp);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, kAttenteMs));
}

// A folder in place of config.ini: the password is not taken, and the window stays with it typed.
TEST_F(MotPasseTelecTest, FenetreMotDePasseQueLeFichierRefuse) {
    std::filesystem::create_directory(Cp1252VersUtf8(appli.Fichier("config.ini")));
    QWidget reglagesFenetre;
    QPointer<MotdePasseTelec> f = new MotdePasseTelec(motsDePasse, &reglagesFenetre, 20);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    f->Text1()->setText("nouveau1");
    QTest::keyClick(f->Text1(), Qt::Key_Return);
    EXPECT_EQ(motsDePasse.telec, kMotPasse);
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Text1()->text(), "nouveau1");
    delete f.data();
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
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, kAttenteMs));
    }
}

} // namespace
