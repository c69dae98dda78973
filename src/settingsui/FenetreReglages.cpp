#include "settingsui/FenetreReglages.h"

#include "platform/Cp1252.h"

#include "desktop/Placement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace zq {

namespace {

QColor CouleurVb(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

bool EstBouton(const std::string& nom) {
    static const char* const boutons[] = {"Command1",  "Command12", "Command2",  "ReyCommand4", "Command4",
                                          "Command5",  "Command14", "Command10", "ReyCommand1", "Command11",   "Command3",
                                          "Command6",  "ReyCommand2", "ReyCommand3", "salutations",
                                          "BoutonLancementQcmPerso", "BoutonLancementQuizPerso", "Enlever",
                                          "VoirRep",   "Image3",    "AccueilGenPublic", "AccueilHelp",
                                          "AccueilPersoPublic", "CmdAccesVote", "Bidon", "AnnulerChoixQCMPerso",
                                          "Label68"};
    for (const char* b : boutons)
        if (nom == b) return true;
    return false;
}

// Captions at design time (cp1252). A caption the model sets, such as a game button's state,
// takes precedence.
const std::map<std::string, std::string>& LegendesInitiales() {
    static const std::map<std::string, std::string> legendes = {
        // Games
        {"Check13", "Au démarrage"_cp},
        {"Check14", "Au démarrage"_cp},
        {"Check22", "Au démarrage"_cp},
        {"Check24", "Au démarrage"_cp},
        {"Check23", "Au démarrage"_cp},
        {"Check7", "Au démarrage"_cp},
        {"Check2", "Donner la réponse"_cp},
        {"Check15", "Donner la réponse"_cp},
        {"Check10", "Rappel des scores"},
        {"Check6", "Traits d'humour"},
        {"Check18", "Arrêt des jeux si inactivité"_cp},
        {"VoirRep", "Voir réponses"_cp},
        {"Image3", "Fermer"},
        {"Enlever", "Enlever la pause"},
        {"AnnulerChoixQCMPerso", "Annuler"},
        {"Label68", "Annuler"},
        // Welcome and announcements
        {"Check21", "Accueil standard des entrants"},
        {"Check11", "Message d'accueil en public"},
        {"Check5", "Message d'accueil en privé"_cp},
        {"Check4", "Salutations personnalisées en public"_cp},
        {"Check8", "Salutations personnalisées en privé"_cp},
        {"Check3", "Annonces automatiques"},
        {"Check26", "Vote en cours"},
        {"Label39", "(proposé aux entrants)"_cp},
        {"Check16", "Son d'entrée en room (micro)"_cp},
        {"Check19", "Son d'entrée sur le PC"_cp},
        {"Check20", "Alerte d'entrée aux W"_cp},
        {"Check27", "Alerte d'entrée aux OP"_cp},
        {"AccueilGenPublic", "Configurer"},
        {"AccueilHelp", "?"},
        {"salutations", "Configurer"},
        {"AccueilPersoPublic", "Configurer"},
        {"Command3", "?"},
        {"Command6", "Annonces"},
        {"CmdAccesVote", "  Accéder  "_cp},
        {"Command14", "Test"},
        // Moderation
        {"Check25", "Question piège"_cp},
        {"Command11", "?"},
        {"ReyCommand2", "Phrase de kick"},
        {"Option1", "Activée"_cp},
        {"Option2", "Désactivée"_cp},
        {"ReyCommand3", "Configurer"},
        // Remote control
        {"Check17", "Télécommande active"_cp},
        {"Command10", "Mot de passe"},
        {"ReyCommand1", "Codes de connexion"},
        // Misc
        {"Check9", "Enregistrer l'historique du chat"_cp},
        {"Check1", "Avec interligne"},
        {"Check12", "Sans interligne"},
    };
    return legendes;
}

// The model's caption, else the one given at design time.
QString Legende(const std::string& nom, const std::string& captionModele = {}) {
    if (!captionModele.empty()) return VersQString(captionModele);
    const auto& l = LegendesInitiales();
    const auto it = l.find(nom);
    return it == l.end() ? QString() : VersQString(it->second);
}

QLabel* Titre(const QString& texte, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

FenetreReglages::FenetreReglages(ModeleReglages& modele, QWidget* parent, Passerelle passerelle)
    : QMainWindow(parent), modele_(modele), passerelle_(std::move(passerelle)) {
    setObjectName("Reglages");
    // The guard is taken here, on the GUI thread: the engine never touches the window itself.
    passerelle_.VersMoteur([this, garde = QPointer<QObject>(this), &modele, p = passerelle_] {
        modele.SurChangement = [this, garde, &modele, p](const std::string& nom) {
            p.VersGui(garde, [this, nom, copie = Copie(modele)]() mutable {
                miroir_ = std::move(copie);
                Montre(nom);
            });
        };
        modele.SurFocus = [this, garde, p](const std::string& nom) {
            p.VersGui(garde, [this, nom] {
                if (QWidget* w = Widget(nom)) w->setFocus();
            });
        };
        p.VersGui(garde, [this, copie = Copie(modele)] { Construit(copie); });
    });
}

FenetreReglages::Miroir FenetreReglages::Copie(const ModeleReglages& modele) {
    Miroir m;
    m.noms = modele.NomsControles();
    for (const auto& nom : m.noms) {
        m.etats[nom] = modele.Controle(nom);
        if (modele.EstBoiteTempo(nom)) m.tempos.insert(nom);
    }
    m.choixQcm = modele.ListChoixQCM();
    m.choixQuiz = modele.ListChoixQuiz();
    m.titre = modele.TitreFenetre();
    m.premiereActivation = modele.PremiereActivation();
    return m;
}

void FenetreReglages::Action(std::function<void(ModeleReglages&)> action) {
    passerelle_.VersMoteur([&modele = modele_, action = std::move(action)] { action(modele); });
}

const EtatControle& FenetreReglages::Etat(const std::string& nom) const {
    static const EtatControle aucun;
    const auto it = miroir_.etats.find(nom);
    return it == miroir_.etats.end() ? aucun : it->second;
}

void FenetreReglages::Construit(const Miroir& miroir) {
    if (construite_) return;
    construite_ = true;
    miroir_ = miroir;
    auto* defile = new QScrollArea(this);
    defile->setFrameShape(QFrame::NoFrame);
    defile->setWidgetResizable(true);
    auto* centre = new QWidget(defile);

    for (const std::string& nom : miroir_.noms) {
        QWidget* w = nullptr;
        if (nom.rfind("Check", 0) == 0) {
            auto* c = new QCheckBox(Legende(nom), centre);
            connect(c, &QCheckBox::clicked, this,
                    [this, nom](bool coche) { Action([nom, coche](ModeleReglages& m) { m.Coche(nom, coche); }); });
            w = c;
        } else if (nom == "Option1" || nom == "Option2") {
            auto* o = new QRadioButton(Legende(nom), centre);
            o->setAutoExclusive(false);
            connect(o, &QRadioButton::clicked, this, [this, nom] {
                Action([nom](ModeleReglages& m) {
                    if (nom == "Option1") m.Option1_Click();
                    else m.Option2_Click();
                });
            });
            w = o;
        } else if (miroir_.tempos.count(nom) || nom == "Text6") {
            auto* e = new QLineEdit(centre);
            if (nom == "Text6") e->setFixedSize(0, 0);
            else {
                e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
                e->installEventFilter(this);
                connect(e, &QLineEdit::textEdited, this, [this, nom](const QString& t) {
                    Action([nom, texte = DepuisQString(t)](ModeleReglages& m) { m.SaisieTempo(nom, texte); });
                });
                connect(e, &QLineEdit::returnPressed, this,
                        [this, nom] { Action([nom](ModeleReglages& m) { m.EntreeTempo(nom); }); });
            }
            w = e;
        } else if (EstBouton(nom)) {
            auto* b = new QPushButton(centre);
            if (nom == "Bidon") b->setFixedSize(0, 0);
            if (Legende(nom) == "?") b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("?")) + 24);
            connect(b, &QPushButton::clicked, this,
                    [this, nom] { Action([nom](ModeleReglages& m) { m.Bouton_Click(nom); }); });
            w = b;
        } else if (nom.rfind("Frame", 0) == 0) {
            static const std::map<std::string, std::string> titres = {
                {"Frame1", "Jeux en  pause !"},
                {"FrameReponses", "Réponses"_cp},
                {"FrameLanceQCMPerso", "QCM perso : double-clic pour lancer"},
                {"FrameLanceQuizPerso", "Quiz perso : double-clic pour lancer"},
            };
            const auto titre = titres.find(nom);
            auto* cadre = new QGroupBox(titre == titres.end() ? QString() : VersQString(titre->second), centre);
            if (nom == "FrameLanceQCMPerso" || nom == "FrameLanceQuizPerso") {
                auto* liste = new QListWidget(cadre);
                const bool qcm = nom == "FrameLanceQCMPerso";
                liste->setObjectName(qcm ? "ListChoixQCM" : "ListChoixQuiz");
                liste->setMaximumHeight(liste->fontMetrics().height() * 4 + 8);
                (qcm ? listQcm_ : listQuiz_) = liste;
                connect(liste, &QListWidget::itemDoubleClicked, this, [this, qcm](QListWidgetItem* item) {
                    Action([qcm, choix = DepuisQString(item->text())](ModeleReglages& m) {
                        if (qcm) m.ListChoixQCM_DblClick(choix);
                        else m.ListChoixQuiz_DblClick(choix);
                    });
                });
            }
            w = cadre;
        } else if (nom == "Reglages" || nom == "QuestionsAvecOuSansNum" || nom == "FACscores") {
            continue;
        } else {
            w = new QLabel(centre);
        }
        w->setObjectName(QString::fromStdString(nom));
        widgets_[nom] = w;
    }
    Dispose(*centre);
    defile->setWidget(centre);
    setCentralWidget(defile);
    ConstruitMenus();
    Montre();
    // The model's state may arrive after the window is shown: what is added to a shown window is
    // shown by hand, and measured once polished.
    if (isVisible()) defile->show();
    centre->ensurePolished();
    AjusteTaille();
    CentreSurEcran();
    // Once its new controls have been laid out on screen, measured again.
    QTimer::singleShot(0, this, [this] {
        const QSize avant = size();
        AjusteTaille();
        if (size() != avant) CentreSurEcran();
    });
}

void FenetreReglages::AjusteTaille() {
    // The whole panel without scrolling where the screen allows it; the window grows when a frame
    // appears and keeps its size when it goes.
    auto* defile = static_cast<QScrollArea*>(centralWidget());
    QWidget* contenu = defile->widget();
    contenu->layout()->activate();
    // What the window adds around the panel: the menu bar, as it stands once shown.
    QSize autour(0, menuBar()->sizeHint().height());
    if (isVisible()) {
        autour = size() - defile->viewport()->size();
        if (defile->verticalScrollBar()->isVisible()) autour.rwidth() -= defile->verticalScrollBar()->width();
        if (defile->horizontalScrollBar()->isVisible()) autour.rheight() -= defile->horizontalScrollBar()->height();
    }
    // A scroll bar's breadth to spare each way: a panel measured a few pixels short would
    // otherwise bring both scroll bars in, each hiding a strip of the controls.
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    QSize taille = contenu->sizeHint() + autour + QSize(barre, barre);
    const QScreen* ecran = screen();
    if (ecran) {
        const QSize place = ecran->availableGeometry().size() - QSize(16, 48);
        // Too high for the screen: the vertical scroll bar takes its width beside the panel.
        if (taille.height() > place.height()) taille.rwidth() += barre;
        taille = taille.boundedTo(place);
    }
    taille = taille.expandedTo(size());
    if (taille == size()) return;
    resize(taille);
    if (!ecran || !isVisible()) return;
    const QRect zone = ecran->availableGeometry();
    const QRect cadre = frameGeometry();
    if (cadre.bottom() > zone.bottom()) move(cadre.x(), std::max(zone.top(), zone.bottom() - cadre.height()));
}

void FenetreReglages::PlaceBoite(QGridLayout& grille, const std::string& nom, const std::string& libelle,
                                 int ligne, int colonne) {
    QWidget* boite = Widget(nom);
    if (!boite) return;
    auto* l = new QLabel(VersQString(libelle), grille.parentWidget());
    l->setBuddy(boite);
    grille.addWidget(l, ligne, colonne, Qt::AlignRight | Qt::AlignVCenter);
    grille.addWidget(boite, ligne, colonne + 1);
}

void FenetreReglages::Dispose(QWidget& centre) {
    auto place = [this](QGridLayout& g, const char* nom, int ligne, int colonne, int largeur = 1) {
        if (QWidget* w = Widget(nom)) g.addWidget(w, ligne, colonne, 1, largeur);
    };
    auto groupe = [&centre](const std::string& titre) {
        auto* g = new QGroupBox(VersQString(titre), &centre);
        return std::pair{g, new QGridLayout(g)};
    };

    // Games and their timings: one row per game, its buttons, its start-up box and its timings.
    auto [jeux, gj] = groupe("Jeux et temporisations");
    int l = 0;
    gj->addWidget(Titre("QCM", jeux), l, 0);
    place(*gj, "Command4", l, 1);
    place(*gj, "BoutonLancementQcmPerso", l, 2);
    PlaceBoite(*gj, "Text1", "Temps de réponse (s)"_cp, l, 3);
    PlaceBoite(*gj, "Text2", "Pause entre questions (s)", l, 5);
    ++l;
    place(*gj, "Check13", l, 1);
    place(*gj, "NomQCMPersoEnCours", l, 2);
    place(*gj, "Check2", l, 3, 2);
    place(*gj, "Check10", l, 5, 2);
    ++l;
    gj->addWidget(Titre("Quiz", jeux), l, 0);
    place(*gj, "Command5", l, 1);
    place(*gj, "BoutonLancementQuizPerso", l, 2);
    PlaceBoite(*gj, "Text3", "Avant l'indice (s)", l, 3);
    PlaceBoite(*gj, "Text5", "Après l'indice (s)"_cp, l, 5);
    ++l;
    place(*gj, "Check14", l, 1);
    place(*gj, "NomQuizPersoEnCours", l, 2);
    PlaceBoite(*gj, "Text4", "Entre deux questions (s)", l, 3);
    place(*gj, "Check15", l, 5, 2);
    ++l;
    // The personal-file choices, side by side.
    auto* persos = new QHBoxLayout;
    for (const auto& [cadre, annuler] : {std::pair{"FrameLanceQCMPerso", "AnnulerChoixQCMPerso"},
                                         std::pair{"FrameLanceQuizPerso", "Label68"}}) {
        QWidget* f = Widget(cadre);
        if (!f) continue;
        auto* v = new QVBoxLayout(f);
        if (auto* liste = f->findChild<QListWidget*>()) v->addWidget(liste);
        if (QWidget* a = Widget(annuler)) v->addWidget(a, 0, Qt::AlignRight);
        persos->addWidget(f);
    }
    gj->addLayout(persos, l++, 0, 1, 7);
    const struct {
        std::string titre;
        const char* bouton;
        const char* demarrage;
        const char* boite1;
        std::string libelle1;
        const char* boite2;
        std::string libelle2;
    } petitsJeux[] = {
        {"Énigmes"_cp, "Command1", "Check22", "PeriodeFouras", "Période (s)"_cp, "TpsRepFouras", "Temps de réponse (s)"_cp},
        {"Maths", "Command12", "Check24", "periode_maths", "Période (s)"_cp, nullptr, {}},
        {"Mots mélangés"_cp, "Command2", "Check23", "periode_mots", "Période (s)"_cp, nullptr, {}},
        {"Motus", "ReyCommand4", "Check7", "Text9", "Entre deux mots (s)", "Text10", "Indice toutes les (s)"},
    };
    for (const auto& j : petitsJeux) {
        gj->addWidget(Titre(VersQString(j.titre), jeux), l, 0);
        place(*gj, j.bouton, l, 1);
        place(*gj, j.demarrage, l, 2);
        PlaceBoite(*gj, j.boite1, j.libelle1, l, 3);
        if (j.boite2) PlaceBoite(*gj, j.boite2, j.libelle2, l, 5);
        ++l;
    }
    place(*gj, "Check6", l, 0, 3);
    PlaceBoite(*gj, "Text7", "Période (s)"_cp, l, 3);
    ++l;
    place(*gj, "Check18", l, 0, 3);
    PlaceBoite(*gj, "Text8", "Après (min)"_cp, l, 3);
    ++l;
    gj->setColumnStretch(7, 1);

    // The answers panel and the pause, which appear while games run.
    auto* encours = new QHBoxLayout;
    if (QWidget* voir = Widget("VoirRep")) encours->addWidget(voir, 0, Qt::AlignTop);
    if (QWidget* f = Widget("FrameReponses")) {
        auto* g = new QGridLayout(f);
        const char* const labels[] = {"AffRepQuiz", "AffRepQcm", "AffRepEnigme", "AffRepMotsMel", "AffRepMaths",
                                      "AffRepMotus"};
        for (int i = 0; i < 6; ++i) place(*g, labels[i], i / 2, i % 2);
        place(*g, "Image3", 3, 1);
        g->setAlignment(Widget("Image3"), Qt::AlignRight);
        encours->addWidget(f, 1);
    }
    if (QWidget* f = Widget("Frame1")) {
        auto* g = new QGridLayout(f);
        g->addWidget(new QLabel(VersQString("Mis en pause par :"), f), 0, 0);
        place(*g, "PauseParQui", 0, 1);
        place(*g, "PauseHeure", 1, 1);
        place(*g, "Enlever", 2, 0, 2);
        encours->addWidget(f, 1);
    }
    gj->addLayout(encours, l, 0, 1, 8);

    // Welcome and announcements.
    auto [accueil, ga] = groupe("Accueil et annonces");
    l = 0;
    place(*ga, "Check21", l++, 0);
    place(*ga, "Check11", l, 0);
    place(*ga, "AccueilGenPublic", l, 1);
    place(*ga, "AccueilHelp", l++, 2);
    place(*ga, "Check5", l, 0);
    place(*ga, "salutations", l++, 1);
    place(*ga, "Check4", l, 0);
    place(*ga, "AccueilPersoPublic", l, 1);
    place(*ga, "Command3", l++, 2);
    place(*ga, "Check8", l++, 0);
    place(*ga, "Check3", l, 0);
    place(*ga, "Command6", l++, 1);
    {
        auto* g = new QGridLayout;
        ga->addLayout(g, l++, 0, 1, 3);
        PlaceBoite(*g, "tempoensec", "Période des annonces (s)"_cp, 0, 0);
        g->setColumnStretch(2, 1);
    }
    {
        auto* h = new QHBoxLayout;
        if (QWidget* c = Widget("Check26")) h->addWidget(c);
        if (QWidget* e = Widget("Label39")) h->addWidget(e);
        h->addStretch(1);
        ga->addLayout(h, l, 0);
        place(*ga, "CmdAccesVote", l++, 1);
    }
    place(*ga, "Check16", l, 0);
    place(*ga, "Command14", l++, 1);
    place(*ga, "Check19", l++, 0);
    place(*ga, "Check20", l++, 0);
    place(*ga, "Check27", l++, 0);
    ga->setRowStretch(l, 1);

    // Moderation: the trap question and the participative moderation.
    auto [moderation, gm] = groupe("Modération"_cp);
    place(*gm, "Check25", 0, 0, 2);
    place(*gm, "Command11", 0, 2);
    place(*gm, "ReyCommand2", 0, 3);
    {
        auto* h = new QHBoxLayout;
        auto* libelle = new QLabel(VersQString("Période (min)"_cp), moderation);
        libelle->setBuddy(Widget("PeriodeQI"));
        h->addWidget(libelle);
        if (QWidget* b = Widget("PeriodeQI")) h->addWidget(b);
        h->addWidget(new QLabel(VersQString("( + ou - 20 % aléatoirement )"_cp), moderation));
        h->addStretch(1);
        gm->addLayout(h, 1, 0, 1, 4);
    }
    gm->addWidget(new QLabel(VersQString("Modération participative :"_cp), moderation), 2, 0, 1, 4);
    place(*gm, "Option1", 3, 0);
    place(*gm, "Option2", 3, 1);
    place(*gm, "ReyCommand3", 3, 3);

    auto [telec, gt] = groupe("Télécommande et mots de passe"_cp);
    place(*gt, "Check17", 0, 0);
    place(*gt, "Command10", 0, 1);
    place(*gt, "ReyCommand1", 1, 1);

    auto [divers, gd] = groupe("Divers");
    place(*gd, "Check9", 0, 0, 2);
    place(*gd, "Check1", 1, 0);
    place(*gd, "Check12", 1, 1);

    // Left: the games, then the remote control and misc; right: the room's settings.
    auto* grille = new QGridLayout(&centre);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(jeux);
    auto* bas = new QHBoxLayout;
    bas->addWidget(telec);
    bas->addWidget(divers);
    gauche->addLayout(bas);
    gauche->addStretch(1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(accueil);
    droite->addWidget(moderation);
    droite->addStretch(1);
    grille->addLayout(gauche, 0, 0);
    grille->addLayout(droite, 0, 1);

    // The focus sinks stay out of the layout, at zero size; a control no group has taken goes to
    // the misc group rather than over the others.
    int ligneDivers = gd->rowCount();
    for (const auto& [nom, w] : widgets_) {
        if (w->parentWidget() != &centre) continue;
        if (nom == "Text6" || nom == "Bidon") w->move(0, 0);
        else gd->addWidget(w, ligneDivers++, 0, 1, 2);
    }
}

void FenetreReglages::CentreSurEcran() {
    if (const QScreen* ecran = screen()) move(PositionCentree(frameGeometry().size(), ecran->availableGeometry()));
}

void FenetreReglages::ConstruitMenus() {
    auto action = [this](QMenu* menu, const char* nom, const std::string& caption, std::function<void()> f) {
        QAction* a = menu->addAction(VersQString(caption));
        a->setObjectName(nom);
        connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
        actions_[nom] = a;
        return a;
    };
    auto ouvre = [this](const char* nom) {
        return [this, nom] { Action([nom](ModeleReglages& m) { m.Ouvre(nom); }); };
    };
    QMenuBar* barre = menuBar();
    QMenu* editquest = barre->addMenu(VersQString("Editer questions"));
    editquest->setObjectName("editquest");
    action(editquest, "editqcm", "QCM", ouvre("editqcm"));
    action(editquest, "editQuiz", "Quiz", ouvre("editQuiz"));
    QAction* scores = barre->addAction(VersQString("Editer scores"));
    scores->setObjectName("scores");
    connect(scores, &QAction::triggered, this, ouvre("scores"));
    QMenu* infos = barre->addMenu("Infos");
    infos->setObjectName("infos");
    action(infos, "repactif", "Répertoire actif"_cp, [this] { Action([](ModeleReglages& m) { m.repactif_Click(); }); });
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
           [this] { Action([](ModeleReglages& m) { m.resetconfigini_Click(); }); });
    action(actions, "msgdirect", "Message Direct en Room", ouvre("msgdirect"));
    QMenu* pref = barre->addMenu(VersQString("Réglages"_cp));
    pref->setObjectName("preferences");
    action(pref, "QuestionsAvecOuSansNum", Etat("QuestionsAvecOuSansNum").Caption,
           [this] { Action([](ModeleReglages& m) { m.QuestionsAvecOuSansNum_Click(); }); });
    QAction* fac = action(pref, "FACscores", "Effacer les scores chaque 1er du mois", {});
    fac->setCheckable(true);
    disconnect(fac, &QAction::triggered, this, nullptr);
    // Qt has already toggled the mark when triggered is emitted.
    connect(fac, &QAction::triggered, this,
            [this](bool coche) { Action([coche](ModeleReglages& m) { m.FACscores_Click(coche); }); });
    action(pref, "CdesDemarrage", "Commandes à envoyer en room au démarrage"_cp, ouvre("CdesDemarrage"));
    action(pref, "EffaceGeneralOuPas", "Sans effacement du  général après chaque réception"_cp, [] {});
    QAction* quitter = barre->addAction("Quitter");
    quitter->setObjectName("Quitter");
    connect(quitter, &QAction::triggered, this, [this] { close(); });
}

QWidget* FenetreReglages::Widget(const std::string& nom) const {
    const auto it = widgets_.find(nom);
    return it == widgets_.end() ? nullptr : it->second;
}

void FenetreReglages::Montre(const std::string& nom) {
    if (nom.empty()) {
        for (const auto& [n, w] : widgets_) Montre(n);
        for (const char* n : {"QuestionsAvecOuSansNum", "FACscores", "Reglages", "ListChoixQCM", "ListChoixQuiz"})
            Montre(n);
        return;
    }
    if (nom == "Reglages") {
        setWindowTitle(VersQString(miroir_.titre));
        // The start-up sequence centres the window once, with its caption.
        if (miroir_.premiereActivation && !centreeAuDemarrage_) {
            centreeAuDemarrage_ = true;
            CentreSurEcran();
        }
        if (!Etat("Reglages").Visible) hide();
        return;
    }
    if (nom == "ListChoixQCM" || nom == "ListChoixQuiz") {
        QListWidget* l = nom == "ListChoixQCM" ? listQcm_ : listQuiz_;
        if (!l) return;
        const auto& noms = nom == "ListChoixQCM" ? miroir_.choixQcm : miroir_.choixQuiz;
        l->clear();
        for (const auto& n : noms) l->addItem(VersQString(n));
        return;
    }
    const EtatControle& etat = Etat(nom);
    if (auto it = actions_.find(nom); it != actions_.end()) {
        if (nom == "FACscores") it->second->setChecked(etat.Value);
        else it->second->setText(VersQString(etat.Caption));
        return;
    }
    QWidget* w = Widget(nom);
    if (!w) return;
    const QSignalBlocker bloque(w);
    w->setEnabled(etat.Enabled);
    if (nom != "Text6" && nom != "Bidon") {
        const bool montre = w->isVisibleTo(this);
        w->setVisible(etat.Visible);
        if (etat.Visible && !montre && nom.rfind("Frame", 0) == 0) AjusteTaille();
    }
    if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(etat.Value);
    else if (auto* o = qobject_cast<QRadioButton*>(w)) o->setChecked(etat.Value);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != VersQString(etat.Text)) e->setText(VersQString(etat.Text));
        QPalette p = e->palette();
        p.setColor(QPalette::Text, CouleurVb(etat.ForeColor));
        e->setPalette(p);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (nom != "Bidon") b->setText(Legende(nom, etat.Caption));
        static const char* const jeux[] = {"Command1", "Command12", "Command2", "ReyCommand4", "Command4",
                                           "Command5", "BoutonLancementQcmPerso", "BoutonLancementQuizPerso"};
        for (const char* j : jeux)
            if (nom == j) b->setStyleSheet(QString("background-color: %1").arg(CouleurVb(etat.BackColor).name()));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(Legende(nom, etat.Caption));
    }
}

bool FenetreReglages::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::MouseButtonPress) {
        const std::string nom = objet->objectName().toStdString();
        if (miroir_.tempos.count(nom)) {
            Action([nom](ModeleReglages& m) { m.ClicTempo(nom); });
            return false;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

bool FenetreReglages::event(QEvent* evenement) {
    if (evenement->type() == QEvent::WindowActivate) PremiereActivation();
    return QMainWindow::event(evenement);
}

void FenetreReglages::showEvent(QShowEvent* evenement) {
    QMainWindow::showEvent(evenement);
    // Without a window manager nothing activates the window: the start-up follows its showing.
    if (!activationDemandee_) QTimer::singleShot(500, this, [this] { PremiereActivation(); });
}

void FenetreReglages::PremiereActivation() {
    if (activationDemandee_ || miroir_.premiereActivation) return;
    activationDemandee_ = true;
    QTimer::singleShot(0, this, [this] { Action([](ModeleReglages& m) { m.Active(); }); });
}

void FenetreReglages::closeEvent(QCloseEvent* evenement) {
    if (!passerelle_.Separes()) {
        if (modele_.ConfirmeFermeture()) evenement->accept();
        else evenement->ignore();
        return;
    }
    // The confirmation is the engine's: the window closes when its answer comes back.
    if (fermetureAcceptee_) return evenement->accept();
    evenement->ignore();
    if (fermetureDemandee_) return;
    fermetureDemandee_ = true;
    passerelle_.VersMoteur([this, garde = QPointer<QObject>(this), &modele = modele_, p = passerelle_] {
        const bool ferme = modele.ConfirmeFermeture();
        p.VersGui(garde, [this, ferme] {
            fermetureDemandee_ = false;
            if (!ferme) return;
            fermetureAcceptee_ = true;
            close();
        });
    });
}

} // namespace zq
