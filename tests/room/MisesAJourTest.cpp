/*
 * Checks MisesAJour, which reads a REPMAJFIC list of name$date entries split by '|' and fetches
 * files over FTP into the application folder. A file is fetched when it is not present locally, or
 * when its extension is lowercase txt and the server's date is a later day than the local file's
 * modification date. The FTP tests run a real server through Python's pyftpdlib on loopback and
 * are skipped when it is not installed. SessionEspion wraps the real ClientFtp session to count
 * opened sessions and record requested names. Other tests use a silent TCP server or an unused
 * port to cover time-outs, rejected names, list parsing and date parsing.
 */
#include "room/MisesAJour.h"

#include "support/AppliTemp.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace zq;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPython = "/usr/bin/python3";

// True only when the interpreter exists and can import the module within 10 s.
bool PyftpdlibPresent() {
    if (!QFileInfo(kPython).isExecutable()) return false;
    QProcess p;
    p.start(kPython, {"-c", "import pyftpdlib"});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The port is free again once s goes out of scope, so another process may take it before the
// server binds; the server constructor retries for that reason.
int PortTcpLibre() {
    QTcpServer s;
    EXPECT_TRUE(s.listen(QHostAddress::LocalHost, 0));
    return s.serverPort();
}

// A real FTP server on 127.0.0.1 serving one folder to one account, for the life of the object.
class ServeurFtpLocal {
public:
    // Makes up to three tries, each on a newly chosen port. A try succeeds once the process has
    // started and accepts a TCP connection; a failed try kills the process before the next one.
    ServeurFtpLocal(const QString& dossier, const QString& utilisateur, const QString& mdp) {
        for (int essai = 0; essai < 3 && !pret_; ++essai) {
            port_ = PortTcpLibre();
            processus_.start(kPython, {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(port_), "-d",
                                       dossier, "-u", utilisateur, "-P", mdp});
            pret_ = processus_.waitForStarted(5000) && AttendEcoute();
            if (!pret_) Arrete();
        }
    }
    ~ServeurFtpLocal() { Arrete(); }
    ServeurFtpLocal(const ServeurFtpLocal&) = delete;
    ServeurFtpLocal& operator=(const ServeurFtpLocal&) = delete;

    bool Pret() const { return pret_; }
    int Port() const { return port_; }

private:
    // Tries to connect every 100 ms (each attempt waiting up to 200 ms) for at most 10 s, and
    // gives up early if the process exits.
    bool AttendEcoute() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && processus_.state() == QProcess::Running) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
            if (s.waitForConnected(200)) return true;
            QTest::qWait(100);
        }
        return false;
    }
    // Waits after kill so the process has ended before its folder or port are reused.
    void Arrete() {
        if (processus_.state() == QProcess::NotRunning) return;
        processus_.kill();
        processus_.waitForFinished(5000);
    }

    QProcess processus_;
    int port_ = 0;
    bool pret_ = false;
};

// Passes each call to the real client and keeps the names asked for.
struct SessionEspion final : SessionFtp {
    explicit SessionEspion(SessionFtp& reelle) : reelle_(reelle) {}
    bool Ouvre(const ParametresFtp& p) override {
        ++ouvertures;
        return reelle_.Ouvre(p);
    }
    bool Recupere(const std::string& nom, const fs::path& cible) override {
        demandes.push_back(nom);
        return reelle_.Recupere(nom, cible);
    }
    void Ferme() override { reelle_.Ferme(); }

    int ouvertures = 0;
    std::vector<std::string> demandes;

private:
    SessionFtp& reelle_;
};

// Modification time given to local files; server dates are compared with it day by day.
const QDateTime kDateLocale(QDate(2026, 3, 10), QTime(12, 0, 0));

std::set<std::string> Contenu(const std::string& dossier) {
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.insert(e.path().filename().string());
    return noms;
}

class MisesAJourFtp : public ::testing::Test {
protected:
    // The last three ParametresFtp values are passed as given; a failed server start fails the
    // test instead of skipping it.
    void SetUp() override {
        if (!PyftpdlibPresent())
            GTEST_SKIP() << "python3-pyftpdlib is missing (" << kPython
                         << " -m pyftpdlib): FTP update tests skipped; scripts/deps installs it";
        serveur_ = std::make_unique<ServeurFtpLocal>(racine.path(), "robot", "secret");
        ASSERT_TRUE(serveur_->Pret()) << "the local FTP server did not start";
        parametres = {"127.0.0.1", serveur_->Port(), "robot", "secret", 5000, 20000, 5000};
    }

    // Written in binary so the server serves exactly these bytes.
    void SurServeur(const std::string& nom, const std::string& octets) const {
        std::ofstream(racine.path().toStdString() + "/" + nom, std::ios::binary) << octets;
    }
    // A local file last changed on kDateLocale.
    void EnLocal(const std::string& nom, const std::string& octets) const {
        // Fichier's path is converted from cp1252 to UTF-8 before Qt opens it to set the
        // modification time.
        appli.Ecrit(nom, octets);
        QFile f(QString::fromStdString(Cp1252VersUtf8(appli.Fichier(nom))));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(kDateLocale, QFileDevice::FileModificationTime));
    }

    test::AppliTemp appli;
    QTemporaryDir racine;
    ParametresFtp parametres;
    ClientFtp client;
    SessionEspion espion{client};

private:
    std::unique_ptr<ServeurFtpLocal> serveur_;
};

} // namespace

TEST_F(MisesAJourFtp, RecupereLesManquantsEtLesTextesPlusRecents) {
    // The explicit length 10 keeps the embedded NUL and everything after it. Bare line-ending
    // bytes and a high byte check that the transfer leaves content unchanged.
    const std::string binaire("Q\x0a"
                              "B\x0d\x0a"
                              "C\x00\xa3\x0a\x0d",
                              10);
    struct Cas {
        std::string nom;
        std::string date;
        bool enLocal;
        bool recupere;
    };
    // Files dated the same day as the local file or the day before stay. Later days are fetched.
    // Non-txt files and the .TXT name stay whatever their date, and absent files are fetched
    // whatever their extension.
    const std::vector<Cas> cas = {
        {"Memejour.txt", "10/03/2026", true, false},   {"Veille.txt", "09/03/2026", true, false},
        {"Lendemain.txt", "11/03/2026", true, true},   {"Annee.txt", "10/03/2027", true, true},
        {"Present.qzd", "01/01/2030", true, false},    {"Son.wav", "01/01/2030", true, false},
        {"Majuscules.TXT", "01/01/2030", true, false}, {"Absent.qzd", "01/01/2000", false, true},
        {"Absent.txt", "01/01/2000", false, true},
    };
    std::string liste = "REPMAJFIC";
    for (const Cas& c : cas) {
        SurServeur(c.nom, c.nom == "Absent.qzd" ? binaire : "serveur " + c.nom + "\r\n");
        if (c.enLocal) EnLocal(c.nom, "local");
        liste += "|" + c.nom + "$" + c.date;
    }
    // Not listed, so it is not touched even though the server holds other content.
    EnLocal("NonListe.txt", "local");
    SurServeur("NonListe.txt", "serveur");

    MisesAJour maj(espion, parametres);
    maj.TraiteMajFic(liste + "|");

    ASSERT_EQ(maj.TabFichiersMaj.size(), cas.size() + 1);
    for (std::size_t i = 0; i < cas.size(); ++i) {
        const Cas& c = cas[i];
        const FichierMaj& f = maj.TabFichiersMaj[i + 1];
        EXPECT_EQ(f.Nom, c.nom);
        EXPECT_EQ(f.DateServeur, c.date);
        EXPECT_EQ(f.AJour, !c.recupere) << c.nom;
        // DateLocale is the local modification day in dd/MM/yyyy form, or empty when the file is
        // absent.
        EXPECT_EQ(f.DateLocale, c.enLocal ? "10/03/2026" : "") << c.nom;
        const std::string attendu = !c.recupere             ? "local"
                                    : c.nom == "Absent.qzd" ? binaire
                                                            : "serveur " + c.nom + "\r\n";
        EXPECT_EQ(appli.Lit(c.nom), attendu) << c.nom;
    }
    // Index 7 is Majuscules.TXT; the extension keeps its case.
    EXPECT_EQ(maj.TabFichiersMaj[7].Extension, "TXT");
    // All four fetches share one session.
    EXPECT_EQ(espion.ouvertures, 1);
    EXPECT_EQ(espion.demandes, (std::vector<std::string>{"Lendemain.txt", "Annee.txt", "Absent.qzd", "Absent.txt"}));
    EXPECT_EQ(appli.Lit("NonListe.txt"), "local");
    // A fetched file is dated today: a list that dates it today again fetches nothing more.
    EXPECT_EQ(QFileInfo(QString::fromStdString(Cp1252VersUtf8(appli.Fichier("Lendemain.txt")))).lastModified().date(),
              QDate::currentDate());
    espion.demandes.clear();
    const std::string aujourdhui = QDate::currentDate().toString("dd/MM/yyyy").toStdString();
    // Lendemain.txt now has today's date locally and on the server, which is not later. Absent.qzd
    // now exists locally and Veille.txt is older. Nothing is fetched and no new session opens.
    maj.TraiteMajFic("REPMAJFIC|Lendemain.txt$" + aujourdhui + "|Absent.qzd$" + aujourdhui + "|Veille.txt$09/03/2026|");
    EXPECT_TRUE(espion.demandes.empty());
    EXPECT_EQ(espion.ouvertures, 1); // nothing to fetch, no session
}

// The server name matches the local file without regard to case. The content is replaced under the
// local name, and no second file appears.
TEST_F(MisesAJourFtp, NomDUneAutreCasseRemplaceLeFichierExistant) {
    EnLocal("Quiz.txt", "ancien");
    SurServeur("quiz.txt", "nouveau");
    MisesAJour maj(espion, parametres);
    maj.TraiteMajFic("REPMAJFIC|quiz.txt$11/03/2026|");
    EXPECT_EQ(appli.Lit("Quiz.txt"), "nouveau");
    EXPECT_EQ(Contenu(appli.Chemin()), std::set<std::string>{"Quiz.txt"});
}

// A wrong password and a file absent from the server must both leave Quiz.txt as it was. Neither
// Quiz.txt nor Nouveau.txt gets a new or partial file.
TEST_F(MisesAJourFtp, UnEchecLaisseLaCopieLocaleIntacte) {
    struct Cas {
        const char* nom;
        std::string motDePasse;
        bool surServeur;
    };
    const Cas cas[] = {
        {"wrong password", "faux", true},
        {"file missing on the server", "secret", false},
    };
    for (const Cas& c : cas) {
        test::AppliTemp dossier;
        appli.Ecrit("x", ""); // keeps the fixture's folder in use
        dossier.Ecrit("Quiz.txt", "ancien\r\n");
        QFile f(QString::fromStdString(Cp1252VersUtf8(dossier.Fichier("Quiz.txt"))));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(kDateLocale, QFileDevice::FileModificationTime));
        f.close();
        if (c.surServeur) SurServeur("Quiz.txt", "nouveau");
        else QFile::remove(racine.path() + "/Quiz.txt");
        ParametresFtp p = parametres;
        p.motDePasse = c.motDePasse;
        // Uses the client directly, without the spy.
        MisesAJour maj(client, p);
        maj.TraiteMajFic("REPMAJFIC|Quiz.txt$11/03/2026|Nouveau.txt$11/03/2026|");
        EXPECT_EQ(dossier.Lit("Quiz.txt"), "ancien\r\n") << c.nom;
        // No partial or empty file left behind.
        EXPECT_EQ(Contenu(dossier.Chemin()), std::set<std::string>{"Quiz.txt"}) << c.nom;
    }
}

// A server that never answers costs one session's time-outs, once for the whole list: its
// first file is not fetched, and the others are not tried on a new connection.
TEST(MisesAJour, ServeurMuetAbandonneDansLeDelai) {
    // Accepts connections (the system does, without accept) and never says a word.
    QTcpServer muet;
    // The system completes connections to a listening socket even though nothing accepts them, so
    // a client connects and then hears nothing.
    ASSERT_TRUE(muet.listen(QHostAddress::LocalHost, 0));
    test::AppliTemp appli;
    appli.Ecrit("Quiz.txt", "ancien");
    ClientFtp client;
    SessionEspion espion{client};
    MisesAJour maj(espion, ParametresFtp{"127.0.0.1", muet.serverPort(), "robot", "secret", 1000, 1500, 1000});
    maj.TraiteMajFic("REPMAJFIC|Absent1.txt$01/01/2026|Absent2.txt$01/01/2026|");
    // One session attempt and no Recupere call: after the failed session the second file is not
    // tried.
    EXPECT_EQ(espion.ouvertures, 1);
    EXPECT_TRUE(espion.demandes.empty());
    int connexions = 0;
    // Drains the connections the system accepted, to count them.
    while (muet.waitForNewConnection(0) && muet.hasPendingConnections()) {
        while (muet.hasPendingConnections()) {
            delete muet.nextPendingConnection();
            ++connexions;
        }
    }
    EXPECT_EQ(connexions, 1);
    EXPECT_EQ(Contenu(appli.Chemin()), std::set<std::string>{"Quiz.txt"});
}

// Names with separators, a parent or absolute path, "..", a control byte or over 300 characters.
// Each is left up to date, and no session opens for any of them.
TEST(MisesAJour, NomsVenusDuServeurRestentDansLeDossier) {
    test::AppliTemp appli;
    ClientFtp client;
    SessionEspion espion{client};
    MisesAJour maj(espion, ParametresFtp{"127.0.0.1", 1, "u", "p", 1000, 1000, 1000});
    const std::vector<std::string> noms = {"../dehors.txt",
                                           "..\\dehors.txt",
                                           "/tmp/dehors.txt",
                                           "sous/x.txt",
                                           "..",
                                           "a\x01"
                                           "b.txt",
                                           std::string(300, 'a') + ".txt"};
    std::string liste = "REPMAJFIC";
    for (const auto& n : noms) liste += "|" + n + "$01/01/2030";
    maj.TraiteMajFic(liste + "|");
    ASSERT_EQ(maj.TabFichiersMaj.size(), noms.size() + 1);
    for (std::size_t i = 1; i <= noms.size(); ++i) EXPECT_TRUE(maj.TabFichiersMaj[i].AJour) << noms[i - 1];
    EXPECT_EQ(espion.ouvertures, 0);
    EXPECT_TRUE(espion.demandes.empty());
}

// The extension is the text after the last dot, or the whole name without one. The date is kept as
// written, time included. An entry without a valid date is marked up to date and skipped.
TEST(MisesAJour, LectureDeLaListe) {
    struct Entree {
        std::string Nom, DateServeur, Extension;
        bool AJour;
    };
    struct Cas {
        std::string message;
        std::vector<Entree> entrees;
    };
    const std::vector<Cas> cas = {
        {"REPMAJFIC", {}},
        {"REPMAJFIC|", {}},
        {"REPMAJFIC|a.txt$01/02/2024", {}}, // the last field is never an entry
        {"REPMAJFIC|a.txt$01/02/2024|", {{"a.txt", "01/02/2024", "txt", false}}},
        {"REPMAJFIC|txt$1/2/2024|reste", {{"txt", "1/2/2024", "txt", false}}},
        {"REPMAJFIC|archive.tar.gz$01/02/2024 10:00:00|", {{"archive.tar.gz", "01/02/2024 10:00:00", "gz", false}}},
        // Skipped: no date, a date that is not one.
        {"REPMAJFIC|sansdate.txt|x.txt$pas une date|y.txt$31/02/2024|",
         {{"sansdate.txt", "", "txt", true},
          {"x.txt", "pas une date", "txt", true},
          {"y.txt", "31/02/2024", "txt", true}}},
    };
    test::AppliTemp appli;
    ClientFtp client;
    SessionEspion espion{client};
    // Nothing listens there: a fetch fails at once.
    MisesAJour maj(espion, ParametresFtp{"127.0.0.1", 1, "u", "p", 1000, 1000, 1000});
    for (const Cas& c : cas) {
        maj.TraiteMajFic(c.message);
        // The table is rebuilt on each call, not added to.
        ASSERT_EQ(maj.TabFichiersMaj.size(), c.entrees.size() + 1) << c.message;
        for (std::size_t i = 0; i < c.entrees.size(); ++i) {
            const FichierMaj& f = maj.TabFichiersMaj[i + 1];
            EXPECT_EQ(f.Nom, c.entrees[i].Nom) << c.message;
            EXPECT_EQ(f.DateServeur, c.entrees[i].DateServeur) << c.message;
            EXPECT_EQ(f.Extension, c.entrees[i].Extension) << c.message;
            EXPECT_EQ(f.AJour, c.entrees[i].AJour) << c.message;
        }
    }
    EXPECT_TRUE(espion.demandes.empty()); // the session never opened
    // A fetch that cannot connect leaves the folder empty.
    EXPECT_EQ(Contenu(appli.Chemin()), std::set<std::string>{});
}

// LitDateJourMois reads the day first, with '/', '-' or '.' separators and one-digit day or month
// allowed, ignoring a trailing time. A year-first date, an impossible day, an empty text, a
// two-digit year or letters give an invalid QDate.
TEST(MisesAJour, DatesJourEnPremier) {
    const std::pair<std::string, QDate> cas[] = {
        {"14/03/2026", QDate(2026, 3, 14)},
        {"1/2/2024", QDate(2024, 2, 1)},
        {"14-03-2026 12:00:00", QDate(2026, 3, 14)},
        {"14.03.2026", QDate(2026, 3, 14)},
        {"2026-03-14", QDate()},
        {"31/02/2024", QDate()},
        {"", QDate()},
        {"14/03/26", QDate()},
        {"aa/bb/cccc", QDate()},
    };
    for (const auto& [texte, date] : cas) EXPECT_EQ(LitDateJourMois(texte), date) << texte;
}

// Without installation.ini the defaults are a loopback host, port 21 and the anonymous user. With
// it, the host comes from AdresseServeur rather than HoteServeur. User and password are stored
// through ChiffreValeur and read back as plain values.
TEST(MisesAJour, SessionDeLInstallation) {
    test::AppliTemp appli;
    const ParametresFtp defaut = ParametresFtpServeur(ParametresInstallation());
    EXPECT_EQ(defaut.hote, "127.0.0.1");
    EXPECT_EQ(defaut.port, 21);
    EXPECT_EQ(defaut.utilisateur, "anonymous");

    appli.Ecrit("installation.ini",
                "[Installation]\r\nHoteServeur=" + ParametresInstallation::ChiffreValeur("serveur.exemple") +
                    "\r\nAdresseServeur=127.0.0.2\r\nUtilisateurFtp=" + ParametresInstallation::ChiffreValeur("robot") +
                    "\r\nMdpFtp=" + ParametresInstallation::ChiffreValeur("secret") + "\r\n");
    const ParametresFtp p = ParametresFtpServeur(ParametresInstallation());
    EXPECT_EQ(p.hote, "127.0.0.2"); // the address the server link hears from
    EXPECT_EQ(p.utilisateur, "robot");
    EXPECT_EQ(p.motDePasse, "secret");
}
