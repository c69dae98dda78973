// How long the windows freeze while the robot works: the program assembled as main() does,
// offscreen and in real time, with a 10 ms timer on the GUI thread recording the gaps between its
// ticks, through a busy room (entrants with every greeting option, a quiz, the history at 20 lines
// a second), an FTP update against a server that never answers, and wrong remote-control
// passwords; then the windows that show long lists, each driven as the operator would: the
// scores editor over 100,000 players, the greetings editor over 10,000 entries, and the stand-in's
// room window with its limit raised to 50,000 lines. The "!scores" figure of the last line is the
// worst answer with the history on and under the wrong passwords (during the FTP update the robot
// waits for the server). Not a test: run it by hand (target stall_bench).
#include "support/ProgrammeBanc.h"

#include "app/OuvreurFenetres.h"
#include "core/Trame.h"
#include "editors/FichiersContenu.h"
#include "games/Scores.h"
#include "platform/Fichiers.h"

#include <QAbstractItemModel>
#include <QHostAddress>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>
#include <QUdpSocket>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

using namespace zq;
using namespace zq::banc;

namespace {

// Names each phase as it starts (printed), and keeps the order in which they first ran.
class Phases {
public:
    explicit Phases(SondeGui& sonde) : sonde_(sonde) {}
    void Annonce(const std::string& nom) {
        sonde_.Phase(nom);
        if (std::find(ordre_.begin(), ordre_.end(), nom) == ordre_.end()) ordre_.push_back(nom);
        std::printf("phase %s\n", nom.c_str());
        std::fflush(stdout);
    }
    const std::vector<std::string>& Ordre() const { return ordre_; }

private:
    SondeGui& sonde_;
    std::vector<std::string> ordre_{"demarrage"};
};

qint64 Centile(std::vector<qint64> v, double c) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(c * static_cast<double>(v.size())))];
}

// The shown top-level window of that form name.
QWidget* Fenetre(const char* nom) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nom) && w->isVisible()) return w;
    return nullptr;
}

template <typename T>
T* Controle(QWidget* fenetre, const char* nom) {
    return fenetre ? fenetre->findChild<T*>(QLatin1String(nom)) : nullptr;
}

int Lignes(QListView* liste) { return liste && liste->model() ? liste->model()->rowCount() : -1; }

QString TexteLigne(QListView* liste, int ligne) { return liste->model()->index(ligne, 0).data().toString(); }

void Clic(QWidget* fenetre, const char* nom) {
    if (auto* b = Controle<QPushButton>(fenetre, nom)) QTest::mouseClick(b, Qt::LeftButton);
}

void ClicLigne(QListView* liste, int ligne, bool double_) {
    const QPoint point = liste->visualRect(liste->model()->index(ligne, 0)).center();
    // A double click on a widget that has not been clicked yet goes unseen by QTest: click first.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, point);
    if (double_) QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, point);
}

// Waits for the condition, and says so when it never held.
void Attente(const char* quoi, const std::function<bool()>& condition, int maxMs = 20000) {
    if (!AttendsQue(condition, maxMs)) std::printf("  (%s: not seen within %d ms)\n", quoi, maxMs);
}

// Opens the editor form through the main window and waits until its list shows n rows or more:
// the form and the list, null when they never came.
std::pair<QWidget*, QListView*> OuvreListe(Principale& principale, const char* forme, const char* liste, int n) {
    principale.Ouvreur().Ouvre(forme, false);
    QWidget* fenetre = nullptr;
    QListView* vue = nullptr;
    Attente(forme, [&] {
        fenetre = Fenetre(forme);
        vue = Controle<QListView>(fenetre, liste);
        return Lignes(vue) >= n;
    });
    Attends(500);
    return {fenetre, Lignes(vue) >= n ? vue : nullptr};
}

// Answers the next message box with its accepting button, from inside the box's own event loop.
void AccepteBoiteSuivante(QObject& contexte) {
    auto* veille = new QTimer(&contexte);
    QObject::connect(veille, &QTimer::timeout, veille, [veille] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) return;
        for (QAbstractButton* b : boite->buttons())
            if (boite->buttonRole(b) == QMessageBox::AcceptRole) {
                b->click();
                veille->deleteLater();
                veille->stop();
                return;
            }
    });
    veille->start(5);
}

constexpr int kJoueurs = 100000;
constexpr int kSaluts = 10000;
constexpr std::size_t kLignesSalon = 50000;

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SondeGui sonde;
    Phases phases(sonde);
    ProgrammeBanc banc;
    if (!banc.Attache()) {
        std::puts("the robot did not attach");
        return 1;
    }
    ClientChat& client = banc.client();
    std::map<std::string, long long> pireScores;
    auto mesureScores = [&](const std::string& phase) {
        const long long d = banc.DelaiScores();
        auto& pire = pireScores[phase];
        pire = (d < 0 || pire < 0) ? -1 : std::max(pire, d);
    };

    // "stall_bench fenetres" runs the windows' phases only (5 to 7).
    const bool fenetresSeules = argc > 1 && std::string(argv[1]) == "fenetres";
    if (!fenetresSeules) {
        // 1. Ten entrants in ten seconds, every greeting option on, a quiz running.
        banc.SurMoteur([](Robot& r) {
            auto& a = r.reglagesAccueil;
            a.AvecAccueilPublic = a.AvecAccueilStandard = a.AvecAccueilPrive = true;
            a.AvecSalutPublic = a.AvecSalutPrive = a.AvecSonPC = a.AvecSonSalle = true;
            a.TexteAccueilPublic = "Bienvenue dans la salle !";
            a.TexteAccueilPrive = "Bonjour, bienvenue !";
            r.jeux->lanceurs.LanceQuiz();
        });
        phases.Annonce("accueil");
        for (int i = 1; i <= 10; ++i) {
            client.Entre("Entrant" + std::to_string(i));
            Attends(1000);
        }
        // The greetings take their pauses on the engine's thread, one entrant after the other (about
        // 6 s each): the windows must not notice.
        banc.SurMoteur([](Robot&) {});

        // 2. The history on, 20 room lines a second for 30 s, "!scores" every 2 s.
        banc.SurMoteur([](Robot& r) { r.reglages.AvecHistorique = true; });
        phases.Annonce("historique");
        QElapsedTimer t;
        t.start();
        int n = 0;
        while (t.elapsed() < 30000) {
            if (n % 40 == 39) mesureScores("historique");
            client.DitPublic("Bavard" + std::to_string(n % 7), "ligne de conversation " + std::to_string(n));
            ++n;
            const qint64 prochain = n * 50;
            if (prochain > t.elapsed()) Attends(static_cast<int>(prochain - t.elapsed()));
        }
        banc.SurMoteur([](Robot& r) { r.reglages.AvecHistorique = false; });

        // 3. A content update whose FTP server accepts and never answers.
        phases.Annonce("ftp");
        QTcpServer muet;
        std::vector<QTcpSocket*> connexions;
        QObject::connect(&muet, &QTcpServer::newConnection, [&] {
            while (QTcpSocket* s = muet.nextPendingConnection()) connexions.push_back(s);
        });
        if (muet.listen(QHostAddress::LocalHost, 21)) {
            const auto [cle, port] = banc.SurMoteur([](Robot& r) {
                return std::pair{r.installation.CleTrames(), r.plateforme.socket.PortLocal()};
            });
            QUdpSocket serveur;
            serveur.writeDatagram(QByteArray::fromStdString(FabriqueTrame("REPMAJFIC|absent.txt$01/01/2030|", cle)),
                                  QHostAddress::LocalHost, static_cast<quint16>(port));
            Attends(12000);
            // The robot waits for the server as the update asks; the windows do not.
            banc.SurMoteur([](Robot&) {});
        } else {
            std::puts("phase ftp skipped: port 21 cannot be listened on here");
        }

        // 4. A hundred wrong remote-control passwords.
        phases.Annonce("mots de passe");
        const auto [cle, portTelec] = banc.SurMoteur([](Robot& r) {
            r.reglages.TelecActive = true;
            r.telec->motsDePasse.EnregistreTelec("secret");
            return std::pair{r.installation.CleTrames(), r.telec->lien.PortTelec()};
        });
        QUdpSocket attaquant;
        for (int i = 0; i < 100; ++i)
            attaquant.writeDatagram(
                QByteArray::fromStdString(FabriqueTrame("faux" + std::to_string(i) + "~SynchroTelec", cle)),
                QHostAddress::LocalHost, static_cast<quint16>(portTelec));
        mesureScores("mots de passe");
        Attends(2000);
        mesureScores("mots de passe");
    }

    // 5. The scores editor over 100,000 players (a third of them with a Motus score): opening,
    // then a few changes of one score, each a double click, a typed value and OUI.
    Principale& principale = *banc.programme().FenetrePrincipale();
    banc.SurMoteur([](Robot& r) {
        r.reglages.TelecActive = false;
        if (!r.scores) return;
        auto lot = r.scores->Lot();
        for (int i = 1; i <= kJoueurs; ++i) {
            const std::string pseudo = "Joueur" + std::to_string(i);
            r.scores->EnregistreScore(pseudo, 1 + i % 997);
            if (i % 3 == 0) r.scores->EnregistreScoreMotus(pseudo, 1 + i % 89);
        }
        lot.Valide();
    });
    phases.Annonce("scores ouverture");
    QWidget* scoresedit = nullptr;
    QListView* listeScores = nullptr;
    std::tie(scoresedit, listeScores) = OuvreListe(principale, "scoresedit", "scores", kJoueurs);
    if (listeScores) {
        auto* valeur = Controle<QLineEdit>(scoresedit, "score");
        auto* frame3 = scoresedit->findChild<QWidget*>("Frame3");
        for (int i = 0; i < 4; ++i) {
            phases.Annonce("scores double-clic");
            ClicLigne(listeScores, i, true);
            Attente("the value box", [&] { return valeur->isVisible(); });
            Attends(200);
            phases.Annonce("scores saisie");
            QTest::keyClicks(valeur, QString::number(4000 + i));
            QTest::keyClick(valeur, Qt::Key_Return);
            Attente("the confirmation", [&] { return frame3->isVisible(); });
            Attends(200);
            phases.Annonce("scores confirmation");
            Clic(scoresedit, "Command6");
            Attente("the new score shown",
                    [&] { return TexteLigne(listeScores, i).endsWith(QString::number(4000 + i)); });
            Attends(200);
        }
        scoresedit->close();
    }

    // 6. The greetings editor over 10,000 entries (past its 200 that the greeter takes): opening,
    // clicks on names, a modification and two deletions.
    banc.SurMoteur([](Robot&) {
        std::vector<std::pair<std::string, std::string>> pseudos, annonces, modes;
        for (int i = 1; i <= kSaluts; ++i) {
            const std::string numero = std::to_string(i);
            pseudos.emplace_back(numero, "Habitue" + numero);
            annonces.emplace_back(numero, "Bonjour $N, content de te revoir !");
            modes.emplace_back(numero, i % 2 ? "Perso" : "Public");
        }
        EcritFichier(FichierContenu("salutperso.txt"),
                     SectionIni("Pseudo", pseudos) + SectionIni("Annonce", annonces) + SectionIni("Mode", modes));
    });
    phases.Annonce("saluts ouverture");
    QWidget* saluts = nullptr;
    QListView* listusers = nullptr;
    std::tie(saluts, listusers) = OuvreListe(principale, "Salutpersonnalise", "Listusers", kSaluts);
    if (listusers) {
        auto* text1 = Controle<QLineEdit>(saluts, "Text1");
        auto* annonce = Controle<QLineEdit>(saluts, "annonceaccueil");
        const auto choisit = [&](int ligne) {
            const QString pseudo = TexteLigne(listusers, ligne);
            ClicLigne(listusers, ligne, false);
            Attente("the chosen entry", [&] { return text1->text() == pseudo; });
            Attends(200);
        };
        phases.Annonce("saluts clic");
        for (int i = 0; i < 5; ++i) choisit(i);
        phases.Annonce("saluts modification");
        choisit(1);
        Clic(saluts, "Modifier");
        Attente("the boxes open", [&] { return !text1->isReadOnly(); });
        annonce->setText("Re-bonjour $N !");
        Clic(saluts, "Valider");
        Attente("the boxes locked", [&] { return text1->isReadOnly(); });
        Attends(200);
        phases.Annonce("saluts suppression");
        for (int i = 0; i < 2; ++i) {
            choisit(0);
            const int avant = Lignes(listusers);
            AccepteBoiteSuivante(*saluts);
            Clic(saluts, "Supprimer");
            Attente("the entry removed", [&] { return Lignes(listusers) == avant - 1; });
            Attends(200);
        }
        saluts->close();
    }

    // 7. The room window with the room's limit raised to 50,000 lines: filled to the limit a
    // thousand lines at a time, then 20 lines a second at the limit, each dropping the oldest.
    {
        const std::lock_guard verrou(banc.programme().Fenetres().Verrou());
        client.Reglages().maxLignes = kLignesSalon;
        client.Reglages().maxOctets = kLignesSalon * 200;
    }
    phases.Annonce("salon remplissage");
    for (std::size_t fait = 0; fait < kLignesSalon;) {
        std::string bloc;
        for (int i = 0; i < 1000; ++i, ++fait)
            bloc += (i ? "\r\n" : "") + ("Passant" + std::to_string(fait % 13)) + "  : ligne de remplissage " +
                    std::to_string(fait);
        banc.SurMoteur([&client, bloc](Robot&) { client.AjouteLigneBrute(bloc); });
        Attends(50);
    }
    phases.Annonce("salon 50000 lignes");
    for (int i = 0; i < 200; ++i) {
        client.DitPublic("Bavard" + std::to_string(i % 7), "ligne au bord de la limite " + std::to_string(i));
        Attends(50);
    }
    phases.Annonce("fin");
    Attends(200);
    if (auto* salon = Controle<QPlainTextEdit>(Fenetre("FenetreClientChat"), "texteSalon")) {
        std::vector<std::string> lignes = client.Lignes();
        const bool pareil = static_cast<std::size_t>(salon->document()->blockCount()) == lignes.size() &&
                            salon->document()->lastBlock().text() == VersQString(lignes.back());
        std::printf("the room window shows %d lines%s\n", salon->document()->blockCount(),
                    pareil ? ", as the room" : ", NOT as the room");
    }

    std::vector<qint64> tous;
    for (const std::string& phase : phases.Ordre()) {
        const auto it = sonde.Ecarts().find(phase);
        if (phase == "fin" || it == sonde.Ecarts().end()) continue;
        const std::vector<qint64>& ecarts = it->second;
        std::printf("phase %-20s GUI stall max %lld ms, p99 %lld ms (%zu ticks)\n", phase.c_str(),
                    static_cast<long long>(ecarts.empty() ? 0 : *std::max_element(ecarts.begin(), ecarts.end())),
                    static_cast<long long>(Centile(ecarts, 0.99)), ecarts.size());
        tous.insert(tous.end(), ecarts.begin(), ecarts.end());
    }
    long long pire = 0;
    for (const auto& [phase, d] : pireScores) {
        std::printf("!scores during %s answered in %lld ms\n", phase.c_str(), d);
        pire = (d < 0 || pire < 0) ? -1 : std::max(pire, d);
    }
    std::printf("GUI stall max %lld ms, p99 %lld ms; !scores answered in %lld ms\n",
                static_cast<long long>(tous.empty() ? 0 : *std::max_element(tous.begin(), tous.end())),
                static_cast<long long>(Centile(tous, 0.99)), pire);
    return 0;
}
