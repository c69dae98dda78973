#include "settingsui/FenetreReglages.h"

#include "platform/Cp1252.h"
#include "settingsui/FabriqueControles.h"
#include "settingsui/Legendes.h"
#include "settingsui/PanneauReglages.h"

#include "desktop/Placement.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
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

void FenetreReglages::Action(ActionReglages action) {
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
    const EnvoiReglages envoi = [this](ActionReglages action) { Action(std::move(action)); };
    panneau_ = new PanneauReglages(miroir_.noms, miroir_.tempos, envoi, *defile);
    defile->setWidget(panneau_);
    setCentralWidget(defile);
    menus_.emplace(*this, envoi, Etat("QuestionsAvecOuSansNum").Caption);
    Montre();
    // The model's state may arrive after the window is shown: what is added to a shown window is
    // shown by hand, and measured once polished.
    if (isVisible()) defile->show();
    panneau_->ensurePolished();
    AjusteTaille();
    CentreSurEcran();
    // Once its new controls have been laid out on screen, measured again.
    QTimer::singleShot(0, this, [this] {
        const QSize avant = size();
        AjusteTaille();
        if (size() != avant) CentreSurEcran();
    });
}

void FenetreReglages::AjusteTaille(bool retrecit) {
    // The whole panel without scrolling where the screen allows it; the window grows when a frame
    // appears, and shrinks back when one goes (retrecit), never past what the panel needs.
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
    taille = retrecit ? taille.boundedTo(size()) : taille.expandedTo(size());
    if (taille == size()) return;
    resize(taille);
    if (!ecran || !isVisible()) return;
    const QRect zone = ecran->availableGeometry();
    const QRect cadre = frameGeometry();
    if (cadre.bottom() > zone.bottom()) move(cadre.x(), std::max(zone.top(), zone.bottom() - cadre.height()));
}

void FenetreReglages::CentreSurEcran() {
    if (const QScreen* ecran = screen()) move(PositionCentree(frameGeometry().size(), ecran->availableGeometry()));
}

QWidget* FenetreReglages::Widget(const std::string& nom) const {
    return panneau_ ? panneau_->Controles().Widget(nom) : nullptr;
}

void FenetreReglages::Montre(const std::string& nom) {
    if (nom.empty()) {
        if (panneau_)
            for (const auto& [n, w] : panneau_->Controles().widgets) Montre(n);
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
        if (!panneau_) return;
        QListWidget* l = nom == "ListChoixQCM" ? panneau_->Controles().listeQcm : panneau_->Controles().listeQuiz;
        if (!l) return;
        const auto& noms = nom == "ListChoixQCM" ? miroir_.choixQcm : miroir_.choixQuiz;
        l->clear();
        for (const auto& n : noms) l->addItem(VersQString(n));
        return;
    }
    const EtatControle& etat = Etat(nom);
    if (QAction* entree = menus_ ? menus_->Entree(nom) : nullptr) {
        if (nom == "FACscores") entree->setChecked(etat.Value);
        else entree->setText(VersQString(etat.Caption));
        return;
    }
    QWidget* w = Widget(nom);
    if (!w) return;
    const QSignalBlocker bloque(w);
    w->setEnabled(etat.Enabled);
    if (nom != "Text6" && nom != "Bidon") {
        const bool montre = w->isVisibleTo(this);
        w->setVisible(etat.Visible);
        if (nom.rfind("Frame", 0) == 0 && etat.Visible != montre) {
            // Gone: measured once the layouts have taken the frame out.
            if (etat.Visible) AjusteTaille();
            else QTimer::singleShot(0, this, [this] { AjusteTaille(true); });
        }
    }
    if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(etat.Value);
    else if (auto* o = qobject_cast<QRadioButton*>(w)) o->setChecked(etat.Value);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != VersQString(etat.Text)) e->setText(VersQString(etat.Text));
        QPalette p = e->palette();
        p.setColor(QPalette::Text, CouleurVb(etat.ForeColor));
        e->setPalette(p);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (nom != "Bidon") b->setText(LegendeControle(nom, etat.Caption));
        if (EstBoutonJeu(nom)) b->setStyleSheet(QString("background-color: %1").arg(CouleurVb(etat.BackColor).name()));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(LegendeControle(nom, etat.Caption));
    }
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
