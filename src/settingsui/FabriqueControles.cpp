/*
 * Builds the settings window's Qt widgets from a list of control names, choosing each widget's
 * kind from its name alone. Each widget's signals are wired to send an action through
 * EnvoiReglages, so the model is reached only through that send. Fabrique gathers the widgets into
 * faits_ and hands the whole set back. Cadre also stores the two personal-file lists in faits_
 * along the way. Every widget is created with the parent window, or a frame, as its Qt parent,
 * which deletes it.
 */
#include "settingsui/FabriqueControles.h"

#include "platform/Cp1252.h"
#include "settings/ModeleReglages.h"
#include "settingsui/Legendes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace zq {

namespace {

// Game buttons count as buttons too, through EstBoutonJeu. Each call is a linear search over short
// fixed lists.
bool EstBouton(const std::string& nom) {
    // Beside the games' buttons: the answers panel, the pause and the personal files; welcome and
    // announcements; moderation, remote control, and the focus sink.
    static const char* const boutons[] = {"VoirRep",
                                          "Image3",
                                          "Enlever",
                                          "AnnulerChoixQCMPerso",
                                          "Label68",
                                          "AccueilGenPublic",
                                          "AccueilHelp",
                                          "salutations",
                                          "AccueilPersoPublic",
                                          "Command3",
                                          "Command6",
                                          "CmdAccesVote",
                                          "Command14",
                                          "Command11",
                                          "ReyCommand2",
                                          "ReyCommand3",
                                          "Command10",
                                          "ReyCommand1",
                                          "Bidon"};
    if (EstBoutonJeu(nom)) return true;
    for (const char* b : boutons)
        if (nom == b) return true;
    return false;
}

// A click in a timing box puts it in edit mode; the click then goes on to the box.
class FiltreClicTempo final : public QObject {
public:
    // The filter is a child of the box, so Qt deletes it along with the box.
    FiltreClicTempo(std::string nom, EnvoiReglages envoi, QObject& boite)
        : QObject(&boite), nom_(std::move(nom)), envoi_(std::move(envoi)) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::MouseButtonPress) {
            envoi_([nom = nom_](ModeleReglages& m) { m.ClicTempo(nom); });
            // Returning false lets the press reach the line edit as well, so clicking still places
            // the cursor.
            return false;
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    std::string nom_;
    EnvoiReglages envoi_;
};

} // namespace

bool EstBoutonJeu(const std::string& nom) {
    static const char* const jeux[] = {"Command1",
                                       "Command12",
                                       "Command2",
                                       "ReyCommand4",
                                       "Command4",
                                       "Command5",
                                       "BoutonLancementQcmPerso",
                                       "BoutonLancementQuizPerso"};
    for (const char* j : jeux)
        if (nom == j) return true;
    return false;
}

// Null for a name that has no widget, including the three names Controle skips.
QWidget* ControlesReglages::Widget(const std::string& nom) const {
    const auto it = widgets.find(nom);
    return it == widgets.end() ? nullptr : it->second;
}

FabriqueControles::FabriqueControles(QWidget& parent, std::set<std::string> tempos, EnvoiReglages envoi)
    : parent_(parent), tempos_(std::move(tempos)), envoi_(std::move(envoi)) {}

ControlesReglages FabriqueControles::Fabrique(const std::vector<std::string>& noms) {
    for (const std::string& nom : noms) {
        QWidget* w = Controle(nom);
        if (!w) continue;
        w->setObjectName(QString::fromStdString(nom));
        faits_.widgets[nom] = w;
    }
    // std::exchange returns what was gathered and leaves faits_ empty, so the next Fabrique starts
    // from nothing.
    return std::exchange(faits_, {});
}

QWidget* FabriqueControles::Controle(const std::string& nom) {
    // The order of the tests decides: a name starting with "Check" becomes a checkbox even if it
    // is also a timing box. Text6 is always a line edit, and any name not matched becomes an empty
    // QLabel.
    if (nom.rfind("Check", 0) == 0) return CaseACocher(nom);
    if (nom == "Option1" || nom == "Option2") return Option(nom);
    if (tempos_.count(nom) || nom == "Text6") return BoiteTempo(nom);
    if (EstBouton(nom)) return Bouton(nom);
    if (nom.rfind("Frame", 0) == 0) return Cadre(nom);
    if (nom == "Reglages" || nom == "QuestionsAvecOuSansNum" || nom == "FACscores") return nullptr;
    return new QLabel(&parent_);
}

QWidget* FabriqueControles::CaseACocher(const std::string& nom) {
    auto* c = new QCheckBox(LegendeControle(nom), &parent_);
    // Each lambda keeps its own copy of envoi_ and of the name. The widget is the connection's
    // context, so the connection ends when the widget is deleted.
    QObject::connect(c, &QCheckBox::clicked, c, [envoi = envoi_, nom](bool coche) {
        envoi([nom, coche](ModeleReglages& m) { m.Coche(nom, coche); });
    });
    return c;
}

QWidget* FabriqueControles::Option(const std::string& nom) {
    auto* o = new QRadioButton(LegendeControle(nom), &parent_);
    // With auto-exclusivity off, clicking one option does not make Qt uncheck the other by itself.
    o->setAutoExclusive(false);
    QObject::connect(o, &QRadioButton::clicked, o, [envoi = envoi_, nom] {
        envoi([nom](ModeleReglages& m) {
            // Controle sends only Option1 and Option2 here, so every other name means Option2.
            if (nom == "Option1") m.Option1_Click();
            else m.Option2_Click();
        });
    });
    return o;
}

QWidget* FabriqueControles::BoiteTempo(const std::string& nom) {
    auto* e = new QLineEdit(&parent_);
    // Text6 only takes the focus away from the other controls, out of sight.
    if (nom == "Text6") {
        e->setFixedSize(0, 0);
        return e;
    }
    // Wide enough for five digits, which covers 32767, plus 12 px of padding.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    e->installEventFilter(new FiltreClicTempo(nom, envoi_, *e));
    // textEdited fires only for typing, not for setText, so text the model puts in the box is not
    // sent back to it as input.
    QObject::connect(e, &QLineEdit::textEdited, e, [envoi = envoi_, nom](const QString& t) {
        // The text is turned into a std::string before the action is sent, so no QString travels
        // with it.
        envoi([nom, texte = DepuisQString(t)](ModeleReglages& m) { m.SaisieTempo(nom, texte); });
    });
    QObject::connect(e, &QLineEdit::returnPressed, e,
                     [envoi = envoi_, nom] { envoi([nom](ModeleReglages& m) { m.EntreeTempo(nom); }); });
    return e;
}

QWidget* FabriqueControles::Bouton(const std::string& nom) {
    auto* b = new QPushButton(&parent_);
    if (nom == "Bidon") b->setFixedSize(0, 0);
    // Buttons whose caption is "?" get a narrow fixed width: the glyph plus 24 px.
    if (LegendeControle(nom) == "?") b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("?")) + 24);
    QObject::connect(b, &QPushButton::clicked, b,
                     [envoi = envoi_, nom] { envoi([nom](ModeleReglages& m) { m.Bouton_Click(nom); }); });
    return b;
}

QWidget* FabriqueControles::Cadre(const std::string& nom) {
    static const std::map<std::string, std::string> titres = {
        {"Frame1", "Jeux en  pause !"},
        {"FrameReponses", "Réponses"_cp},
        {"FrameLanceQCMPerso", "QCM perso : double-clic pour lancer"},
        {"FrameLanceQuizPerso", "Quiz perso : double-clic pour lancer"},
    };
    const auto titre = titres.find(nom);
    // A frame missing from the map gets an empty title.
    auto* cadre = new QGroupBox(titre == titres.end() ? QString() : VersQString(titre->second), &parent_);
    if (nom == "FrameLanceQCMPerso") faits_.listeQcm = ListePerso(*cadre, true);
    else if (nom == "FrameLanceQuizPerso") faits_.listeQuiz = ListePerso(*cadre, false);
    return cadre;
}

QListWidget* FabriqueControles::ListePerso(QWidget& cadre, bool qcm) {
    auto* liste = new QListWidget(&cadre);
    liste->setObjectName(qcm ? "ListChoixQCM" : "ListChoixQuiz");
    // Tall enough for four rows plus 8 px.
    liste->setMaximumHeight(liste->fontMetrics().height() * 4 + 8);
    QObject::connect(liste, &QListWidget::itemDoubleClicked, liste, [envoi = envoi_, qcm](QListWidgetItem* item) {
        // The item's text is copied when it is double-clicked, and qcm picks which of the two
        // model handlers gets it.
        envoi([qcm, choix = DepuisQString(item->text())](ModeleReglages& m) {
            if (qcm) m.ListChoixQCM_DblClick(choix);
            else m.ListChoixQuiz_DblClick(choix);
        });
    });
    return liste;
}

} // namespace zq
