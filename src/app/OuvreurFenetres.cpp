/*
 * Opens the robot's forms by their form name, each at most once: a visible form of that name is
 * only brought back to the front. Forms that need the robot's data ask for it on the engine's
 * thread and come back to the GUI thread to build the window, dropping it when the robot lacks
 * that part or the anchor window is gone. Most windows are centred on the anchor and delete
 * themselves on close; the kick-reason and greetings editors are kept and reused instead, and the
 * message window is tracked so a closed one gives way to a new one.
 */
#include "app/OuvreurFenetres.h"

#include "core/Ini.h"
#include "desktop/Placement.h"
#include "editorsui/FenetreDroits.h"
#include "editorsui/FenetreModParticipative.h"
#include "editorsui/FenetreQuestions.h"
#include "editorsui/FenetreSalutsPerso.h"
#include "editorsui/FenetreScores.h"
#include "editorsui/FenetreVotes.h"
#include "editorsui/FenetresContenus.h"
#include "editorsui/FenetresPetitsReglages.h"
#include "editorsui/FenetresSalle.h"
#include "platform/Fichiers.h"
#include "robot/Robot.h"

#include "telecui/FenetresTelec.h"
#include <QApplication>

namespace zq {

// The anchor is the window new forms are centred on; it is held by pointer, so it must outlive the
// opener or be replaced through Ancre.
OuvreurFenetres::OuvreurFenetres(Robot& robot, QWidget& ancre, Passerelle passerelle)
    : robot_(robot), reglages_(&ancre), passerelle_(std::move(passerelle)) {}

void OuvreurFenetres::Ancre(QWidget& fenetre) { reglages_ = &fenetre; }

OuvreurFenetres::~OuvreurFenetres() = default;

template <typename F>
void OuvreurFenetres::Montre(F* fenetre) {
    // Delete-on-close makes each form built here its own owner: closing it frees it, so callers
    // keep at most a QPointer to it.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    CentreFenetre(*fenetre, *reglages_);
    fenetre->show();
}

void OuvreurFenetres::Ouvre(const std::string& nom, bool modal) {
    Robot& r = robot_;
    auto& dialogues = r.services.dialogues;
    // Checked first for every name, so a name already on screen never reaches the branches below,
    // not even the modal one.
    if (Ramene(nom)) return;
    if (nom == "QcmEdit" || nom == "QuizEdit") {
        FenetreQuestions::Ouvre(nom == "QcmEdit" ? FenetreQuestions::Genre::Qcm : FenetreQuestions::Genre::Quiz,
                                dialogues, *reglages_, passerelle_);
    } else if (nom == "scoresedit") {
        // The scores object is looked up on the engine's thread; the window is built on the GUI
        // thread only while the anchor still exists, and reads the scores through the pointer
        // taken there.
        passerelle_.VersMoteur([this, &r, d = &dialogues, p = passerelle_, fenetre = QPointer<QWidget>(reglages_)] {
            if (!r.scores) return;
            p.VersGui(nullptr, [this, d, fenetre, scores = r.scores.get()] {
                if (fenetre) Montre(new FenetreScores(*scores, *d, reglages_, nullptr, passerelle_));
            });
        });
    } else if (nom == "numtelec") {
        passerelle_.VersMoteur([&r, p = passerelle_, fenetre = QPointer<QWidget>(reglages_)] {
            if (!r.telec) return;
            // The codes are copied on the engine's thread into the GUI step, so the window shows
            // them as they were then.
            p.VersGui(nullptr, [fenetre, codes = r.telec->Codes()] {
                if (fenetre) MontreNumtelec(codes, *fenetre);
            });
        });
    } else if (nom == "MotdePasseTelec") {
        passerelle_.VersMoteur([&r, p = passerelle_, fenetre = QPointer<QWidget>(reglages_)] {
            if (!r.telec) return;
            p.VersGui(nullptr, [p, fenetre, motsDePasse = &r.telec->motsDePasse] {
                if (fenetre) MontreMotdePasseTelec(*motsDePasse, *fenetre, p);
            });
        });
    } else if (nom == "sallconn") {
        passerelle_.VersMoteur([this, &r, p = passerelle_, fenetre = QPointer<QWidget>(reglages_)] {
            // The room name is copied likewise; this branch has no part of the robot to check
            // first.
            p.VersGui(nullptr, [this, fenetre, salle = r.etat.NomSalle] {
                if (fenetre) Montre(new FenetreSalleConnectee(salle));
            });
        });
    } else if (nom == "MotdePasse") {
        passerelle_.VersMoteur([this, &r, p = passerelle_, fenetre = QPointer<QWidget>(reglages_)] {
            if (!r.modele) return;
            p.VersGui(nullptr,
                      [this, fenetre, &dialogues = r.services.dialogues, motsDePasse = &r.modele->MotsDePasse()] {
                          if (fenetre) Montre(new FenetreMotDePasse(*motsDePasse, dialogues, nullptr, passerelle_));
                      });
        });
    } else if (nom == "Droits") {
        FenetreDroits::Ouvre(r.droits, dialogues, *reglages_, passerelle_);
    } else if (nom == "Messageenroom") {
        FenetreMessageEnRoom console(r.sortie, nullptr, passerelle_);
        CentreFenetre(console, *reglages_);
        if (modal) console.exec();
    } else if (nom == "CommandesDem") {
        Montre(
            new FenetreCommandesDem(r.reglagesFenetre.CommandesDemarrage, dialogues, reglages_, nullptr, passerelle_));
    } else if (nom == "AideQuestionPiege") {
        Montre(new FenetreAideQuestionPiege());
    } else if (nom == "AideMsgSalut") {
        Montre(new FenetreAideMsgSalut());
    } else if (nom == "AideMsgAccueil") {
        Montre(new FenetreAideMsgAccueil());
    } else if (nom == "Annonces") {
        Montre(new FenetreAnnonces(r.annonces, dialogues,
                                   AppelsAnnonces{[&r] { return r.modele && r.modele->Controle("Check3").Value; },
                                                  [&r] { r.annonces.VideAnnonces(); }},
                                   nullptr, passerelle_));
    } else if (nom == "MsgKickQuestInterdite") {
        // Made once and kept by the opener, without delete-on-close, so reopening shows the same
        // window with its state; it is recentred each time.
        if (!raisonKick_)
            raisonKick_ = std::make_unique<FenetreRaisonKick>(r.textes, CheminAppli() + "/francais.lng", dialogues,
                                                              nullptr, passerelle_);
        CentreFenetre(*raisonKick_, *reglages_);
        raisonKick_->show();
    } else if (nom == "ModParticipative") {
        auto* moderation = FenetreModParticipative::Ouvre(r.modPart, r.reglagesModPart, r.vueModPart, dialogues,
                                                          *reglages_, passerelle_);
        // 200 and 100 twips right of and below the settings window's corner.
        moderation->move(reglages_->frameGeometry().topLeft() + QPoint(13, 7));
        QObject::connect(moderation, &FenetreModParticipative::InstructionsDemandees, moderation,
                         [this, moderation] { MontreInstructions(*moderation); });
    } else if (nom == "Messaccueil" || nom == "Messperso") {
        // The form is public for Messaccueil and private for Messperso, and its callback unticks
        // Check11 or Check5 of the settings model respectively.
        const bool prive = nom == "Messperso";
        // Queued before the window's own load.
        if (prive)
            passerelle_.VersMoteur([&r] {
                if (FichierExiste(CheminAppli() + "/msgperso.txt"))
                    r.reglagesAccueil.TexteAccueilPrive = LitIni("Texte", "1", CheminAppli() + "/msgperso.txt");
            });
        const std::string boite = prive ? "Check5" : "Check11";
        Montre(new FenetreAccueil(
            prive ? GenreAccueil::Prive : GenreAccueil::Public, r.reglagesAccueil, dialogues,
            [&r, boite] {
                if (r.modele) r.modele->Coche(boite, false);
            },
            nullptr, passerelle_));
    } else if (nom == "Salutpersonnalise") {
        // Kept like the kick-reason window; its callback makes the greeter reread the personal
        // greetings.
        if (!salutsPerso_)
            salutsPerso_ = std::make_unique<FenetreSalutsPerso>(
                dialogues, [&r] { r.accueil.LitSalutsPerso(); }, nullptr, passerelle_);
        CentreFenetre(*salutsPerso_, *reglages_);
        salutsPerso_->show();
    } else if (nom == "Votes") {
        passerelle_.VersMoteur([this, &r, d = &dialogues, p = passerelle_, fenetre = QPointer<QWidget>(reglages_)] {
            if (!r.baseVotes || !r.sondage) return;
            p.VersGui(nullptr, [this, d, fenetre, base = r.baseVotes.get(), sondage = r.sondage.get()] {
                if (fenetre) FenetreVotes::Ouvre(*base, *sondage, *this, *d, *fenetre, passerelle_);
            });
        });
    } else if (nom == "Message") {
        // One being closed goes; a new one opens.
        if (!message_ || message_->isHidden()) {
            // Reached when there is none yet or the current one is hidden; it is then replaced by
            // a new window, while a shown one is only brought back by show().
            message_ =
                new FenetreMessage(r.services.sommeil, r.services.minuteries,
                                   AppelsMessageSupport{[&r](const std::string& t) { r.lienServeur.EnvoiSocket(t); },
                                                        [&r] { r.lienServeur.MessageTransmis = false; }},
                                   nullptr, passerelle_);
            Montre(message_.data());
        } else {
            message_->show();
        }
    }
}

bool OuvreurFenetres::Ramene(const std::string& nom) {
    // A form exists once: opened again, it comes back to the front where it is.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A closed window may be waiting for its deletion: its opener makes or shows it again.
        if (w->objectName() != QString::fromStdString(nom) || !w->isVisible()) continue;
        // Only the minimized flag is cleared, so a maximized window stays maximized.
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
        w->activateWindow();
        return true;
    }
    return false;
}

void OuvreurFenetres::MontreInstructions(const QWidget& moderation) {
    // The instructions open once, sized to their contents and placed 8 px right of the moderation
    // window's right edge.
    if (Ramene("InstructionsMod")) return;
    auto* instructions = new FenetreInstructionsMod;
    instructions->adjustSize();
    instructions->move(moderation.frameGeometry().topRight() + QPoint(8, 0));
    instructions->show();
}

void OuvreurFenetres::MessageTransmis() {
    // Does nothing while no message window exists or after its deletion.
    if (message_) message_->MessageTransmis();
}

void OuvreurFenetres::EtatVote(bool existe, bool enCours) {
    // Only the settings model's vote indicator changes, on the engine's thread; without a model
    // the call has no effect.
    passerelle_.VersMoteur([&r = robot_, existe, enCours] {
        if (r.modele) r.modele->MontreVote(existe, enCours);
    });
}

} // namespace zq
