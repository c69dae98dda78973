/*
 * A Qt main window that shows the settings model's controls as widgets and sends user actions back
 * to the model. The constructor builds one widget per control name, picking its kind from the
 * name, places the widgets six to a row, builds the menu bar and then sets the model's change and
 * focus observers. Montre copies model state into widgets and menu actions; called without a name,
 * it refreshes everything. Mouse presses on timing boxes, window activation and closing are also
 * handed to the model, which decides the outcome.
 */
#include "settings/FenetreReglages.h"

#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace zq {

namespace {

// VB colours keep red in the low byte: 255 gives QColor(255, 0, 0), and 0xC0FFC0 gives
// QColor(0xC0, 0xFF, 0xC0).
QColor CouleurVb(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A linear scan over the names that get a push button. A name that is not listed here and not
// matched by an earlier branch becomes a label.
bool EstBouton(const std::string& nom) {
    static const char* const boutons[] = {"Command1",  "Command12", "Command2",  "ReyCommand4", "Command4",
                                          "Command5",  "Command14", "Command10", "Command11",   "Command3",
                                          "Command6",  "ReyCommand2", "ReyCommand3", "salutations",
                                          "BoutonLancementQcmPerso", "BoutonLancementQuizPerso", "Enlever",
                                          "VoirRep",   "Image3",    "AccueilGenPublic", "AccueilHelp",
                                          "AccueilPersoPublic", "CmdAccesVote", "Bidon", "AnnulerChoixQCMPerso",
                                          "Label68"};
    for (const char* b : boutons)
        if (nom == b) return true;
    return false;
}

} // namespace

FenetreReglages::FenetreReglages(ModeleReglages& modele, QWidget* parent) : QMainWindow(parent), modele_(modele) {
    setObjectName("Reglages");
    auto* centre = new QWidget(this);
    auto* grille = new QGridLayout(centre);
    setCentralWidget(centre);
    int ligne = 0, colonne = 0;
    // Fills six columns and then wraps, so the seventh widget goes to row 1, column 0.
    auto place = [&](QWidget* w) {
        grille->addWidget(w, ligne, colonne);
        if (++colonne == 6) colonne = 0, ++ligne;
    };

    for (const std::string& nom : modele_.NomsControles()) {
        const QString qnom = QString::fromStdString(nom);
        QWidget* w = nullptr;
        // rfind with position 0 tests for a prefix, so any name that starts with "Check" becomes a
        // check box.
        if (nom.rfind("Check", 0) == 0) {
            auto* c = new QCheckBox(qnom, centre);
            // clicked is emitted for user clicks, not for setChecked, and it carries the new state
            // to the model.
            connect(c, &QCheckBox::clicked, this, [this, nom](bool coche) { modele_.Coche(nom, coche); });
            w = c;
        } else if (nom == "Option1" || nom == "Option2") {
            auto* o = new QRadioButton(qnom, centre);
            // Without this, Qt would untick the other option by itself. The model sets both values
            // and Montre shows them.
            o->setAutoExclusive(false);
            connect(o, &QRadioButton::clicked, this, [this, nom] {
                if (nom == "Option1") modele_.Option1_Click();
                else modele_.Option2_Click();
            });
            w = o;
        } else if (modele_.EstBoiteTempo(nom) || nom == "Text6") {
            auto* e = new QLineEdit(centre);
            if (nom == "Text6") e->setFixedSize(0, 0);
            else {
                // Lets eventFilter see mouse presses on this box and report them to the model.
                e->installEventFilter(this);
                // textEdited fires only on user edits, not on the setText in Montre, so the model
                // is not sent its own text back.
                connect(e, &QLineEdit::textEdited, this,
                        [this, nom](const QString& t) { modele_.SaisieTempo(nom, DepuisQString(t)); });
                connect(e, &QLineEdit::returnPressed, this, [this, nom] { modele_.EntreeTempo(nom); });
            }
            w = e;
        } else if (EstBouton(nom)) {
            auto* b = new QPushButton(centre);
            if (nom == "Bidon") b->setFixedSize(0, 0);
            // Built once and shared by every window. Buttons not in this map open the dialog of
            // their name through Ouvre.
            static const std::map<std::string, std::function<void(ModeleReglages&)>> actions = {
                {"Command1", [](ModeleReglages& m) { m.Command1_Click(); }},
                {"Command12", [](ModeleReglages& m) { m.Command12_Click(); }},
                {"Command2", [](ModeleReglages& m) { m.Command2_Click(); }},
                {"ReyCommand4", [](ModeleReglages& m) { m.ReyCommand4_Click(); }},
                {"Command4", [](ModeleReglages& m) { m.Command4_Click(); }},
                {"Command5", [](ModeleReglages& m) { m.Command5_Click(); }},
                {"Command14", [](ModeleReglages& m) { m.Command14_Click(); }},
                {"BoutonLancementQcmPerso", [](ModeleReglages& m) { m.BoutonLancementQcmPerso_Click(); }},
                {"BoutonLancementQuizPerso", [](ModeleReglages& m) { m.BoutonLancementQuizPerso_Click(); }},
                {"Enlever", [](ModeleReglages& m) { m.Enlever_Click(); }},
                {"VoirRep", [](ModeleReglages& m) { m.VoirRep_Click(); }},
                {"Image3", [](ModeleReglages& m) { m.Image3_Click(); }},
                {"AnnulerChoixQCMPerso", [](ModeleReglages& m) { m.AnnulerChoixQCMPerso_Click(); }},
                {"Label68", [](ModeleReglages& m) { m.Label68_Click(); }},
                {"salutations", [](ModeleReglages& m) { m.salutations_Click(); }},
            };
            connect(b, &QPushButton::clicked, this, [this, nom] {
                const auto it = actions.find(nom);
                if (it != actions.end()) it->second(modele_);
                else modele_.Ouvre(nom);
            });
            w = b;
        } else if (nom.rfind("Frame", 0) == 0) {
            w = new QWidget(centre);
            auto* l = new QVBoxLayout(w);
            // The list pointers are kept so Montre can refill the lists by their own names.
            if (nom == "FrameLanceQCMPerso" || nom == "FrameLanceQuizPerso") {
                auto* liste = new QListWidget(w);
                const bool qcm = nom == "FrameLanceQCMPerso";
                liste->setObjectName(qcm ? "ListChoixQCM" : "ListChoixQuiz");
                (qcm ? listQcm_ : listQuiz_) = liste;
                connect(liste, &QListWidget::itemDoubleClicked, this, [this, qcm](QListWidgetItem* item) {
                    const std::string choix = DepuisQString(item->text());
                    if (qcm) modele_.ListChoixQCM_DblClick(choix);
                    else modele_.ListChoixQuiz_DblClick(choix);
                });
                l->addWidget(liste);
            }
        } else if (nom == "Reglages" || nom == "QuestionsAvecOuSansNum" || nom == "FACscores") {
            // These names get no grid widget: Reglages is the window itself, and the other two are
            // menu actions built in ConstruitMenus.
            continue;
        } else {
            w = new QLabel(centre);
        }
        // eventFilter reads the control's name back from the object name.
        w->setObjectName(qnom);
        widgets_[nom] = w;
        place(w);
    }
    // Cancel controls live in their frames.
    for (const char* n : {"AnnulerChoixQCMPerso", "Label68"}) (void)n;
    ConstruitMenus();
    // The observers are set only once every widget exists, so a change reported from now on finds
    // its widget.
    modele_.SurChangement = [this](const std::string& nom) { Montre(nom); };
    modele_.SurFocus = [this](const std::string& nom) {
        if (QWidget* w = Widget(nom)) w->setFocus();
    };
    // A first full refresh so the widgets start with the model's state.
    Montre();
}

void FenetreReglages::ConstruitMenus() {
    // Each action is stored in actions_ under its name, so Montre can later update its caption or
    // check mark.
    auto action = [this](QMenu* menu, const char* nom, const std::string& caption, std::function<void()> f) {
        QAction* a = menu->addAction(VersQString(caption));
        a->setObjectName(nom);
        connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
        actions_[nom] = a;
        return a;
    };
    // Returns a closure that opens the dialog of that name when the action is triggered.
    auto ouvre = [this](const char* nom) { return [this, nom] { modele_.Ouvre(nom); }; };
    QMenuBar* barre = menuBar();
    QMenu* editquest = barre->addMenu(VersQString("Editer questions"));
    editquest->setObjectName("editquest");
    action(editquest, "editqcm", "QCM", ouvre("editqcm"));
    action(editquest, "editQuiz", "Quiz", ouvre("editQuiz"));
    // Scores and rights are actions directly on the menu bar. They are not stored in actions_, so
    // Montre never updates them.
    QAction* scores = barre->addAction(VersQString("Editer scores"));
    scores->setObjectName("scores");
    connect(scores, &QAction::triggered, this, ouvre("scores"));
    QMenu* infos = barre->addMenu("Infos");
    infos->setObjectName("infos");
    action(infos, "repactif", "Répertoire actif"_cp, [this] { modele_.repactif_Click(); });
    action(infos, "codesynctelec", "Texte pour synchro télécommande"_cp, ouvre("codesynctelec"));
    action(infos, "salleconnectee", "Salle connectée"_cp, ouvre("salleconnectee"));
    QMenu* mdp = barre->addMenu("Mots de passe");
    mdp->setObjectName("mdpdivers");
    action(mdp, "mdp", "Mot de passe système"_cp, ouvre("mdp"));
    QAction* droits = barre->addAction("Droits");
    droits->setObjectName("attribdroits");
    connect(droits, &QAction::triggered, this, ouvre("attribdroits"));
    QMenu* actions = barre->addMenu("Actions");
    actions->setObjectName("Actionsdiverses");
    action(actions, "resetconfigini", "Reset global vers les paramètres par défaut"_cp,
           [this] { modele_.resetconfigini_Click(); });
    action(actions, "msgdirect", "Message Direct en Room", ouvre("msgdirect"));
    QMenu* pref = barre->addMenu(VersQString("Réglages"_cp));
    pref->setObjectName("preferences");
    // The caption is read from the model here. Later changes reach the action through Montre.
    action(pref, "QuestionsAvecOuSansNum", modele_.Controle("QuestionsAvecOuSansNum").Caption,
           [this] { modele_.QuestionsAvecOuSansNum_Click(); });
    QAction* fac = action(pref, "FACscores", "Effacer les scores chaque 1er du mois", {});
    fac->setCheckable(true);
    // This removes the helper's connection. Its empty std::function would throw
    // std::bad_function_call if it were called.
    disconnect(fac, &QAction::triggered, this, nullptr);
    // Qt has already toggled the mark when triggered is emitted.
    connect(fac, &QAction::triggered, this, [this](bool coche) { modele_.FACscores_Click(coche); });
    action(pref, "CdesDemarrage", "Commandes à envoyer en room au démarrage"_cp, ouvre("CdesDemarrage"));
    action(pref, "EffaceGeneralOuPas", "Sans effacement du  général après chaque réception"_cp, [] {});
    QAction* quitter = barre->addAction("Quitter");
    quitter->setObjectName("Quitter");
    // close() goes through closeEvent, so the model can still refuse.
    connect(quitter, &QAction::triggered, this, [this] { close(); });
}

// Null for names that have no widget, such as menu actions and Reglages.
QWidget* FenetreReglages::Widget(const std::string& nom) const {
    const auto it = widgets_.find(nom);
    return it == widgets_.end() ? nullptr : it->second;
}

void FenetreReglages::Montre(const std::string& nom) {
    // Widgets first, then the five names that have no entry in widgets_.
    if (nom.empty()) {
        for (const auto& [n, w] : widgets_) Montre(n);
        for (const char* n : {"QuestionsAvecOuSansNum", "FACscores", "Reglages", "ListChoixQCM", "ListChoixQuiz"})
            Montre(n);
        return;
    }
    if (nom == "Reglages") {
        setWindowTitle(VersQString(modele_.TitreFenetre()));
        // A false Visible hides the window; a true one leaves the window as it is.
        if (!modele_.Controle("Reglages").Visible) hide();
        return;
    }
    if (nom == "ListChoixQCM" || nom == "ListChoixQuiz") {
        QListWidget* l = nom == "ListChoixQCM" ? listQcm_ : listQuiz_;
        const auto& noms = nom == "ListChoixQCM" ? modele_.ListChoixQCM() : modele_.ListChoixQuiz();
        // The list is rebuilt from the model's names on every refresh.
        l->clear();
        for (const auto& n : noms) l->addItem(VersQString(n));
        return;
    }
    const EtatControle& etat = modele_.Controle(nom);
    if (auto it = actions_.find(nom); it != actions_.end()) {
        // FACscores mirrors its Value as a check mark; other stored actions show their caption.
        if (nom == "FACscores") it->second->setChecked(etat.Value);
        else it->second->setText(VersQString(etat.Caption));
        return;
    }
    QWidget* w = Widget(nom);
    if (!w) return;
    // Blocks this widget's signals while model state is copied into it, so the refresh does not
    // reach the connected handlers.
    const QSignalBlocker bloque(w);
    w->setEnabled(etat.Enabled);
    // Text6 and Bidon keep the visibility Qt gave them.
    if (nom != "Text6" && nom != "Bidon") w->setVisible(etat.Visible);
    if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(etat.Value);
    else if (auto* o = qobject_cast<QRadioButton*>(w)) o->setChecked(etat.Value);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // setText moves the cursor to the end and clears undo history, so it runs only when the
        // text really differs.
        if (e->text() != VersQString(etat.Text)) e->setText(VersQString(etat.Text));
        QPalette p = e->palette();
        p.setColor(QPalette::Text, CouleurVb(etat.ForeColor));
        e->setPalette(p);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        // An empty caption shows the control's name instead.
        if (nom != "Bidon") b->setText(VersQString(etat.Caption.empty() ? nom : etat.Caption));
        // Only the game launch buttons take their background colour from BackColor.
        static const char* const jeux[] = {"Command1", "Command12", "Command2", "ReyCommand4", "Command4",
                                           "Command5", "BoutonLancementQcmPerso", "BoutonLancementQuizPerso"};
        for (const char* j : jeux)
            if (nom == j) b->setStyleSheet(QString("background-color: %1").arg(CouleurVb(etat.BackColor).name()));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(VersQString(etat.Caption));
    }
}

bool FenetreReglages::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::MouseButtonPress) {
        const std::string nom = objet->objectName().toStdString();
        if (modele_.EstBoiteTempo(nom)) {
            // Returning false lets the line edit still receive the press, for focus and cursor
            // placement.
            modele_.ClicTempo(nom);
            return false;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

bool FenetreReglages::event(QEvent* evenement) {
    // Activation is handed over whenever PremiereActivation() returns false. singleShot(0) runs
    // Active after this event returns to the event loop.
    if (evenement->type() == QEvent::WindowActivate && !modele_.PremiereActivation())
        QTimer::singleShot(0, this, [this] { modele_.Active(); });
    return QMainWindow::event(evenement);
}

void FenetreReglages::closeEvent(QCloseEvent* evenement) {
    // Ignoring the event keeps the window open.
    if (modele_.ConfirmeFermeture()) evenement->accept();
    else evenement->ignore();
}

} // namespace zq
