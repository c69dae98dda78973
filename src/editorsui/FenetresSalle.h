#pragma once
// Small windows of the settings side: the support message (Message), the room console
// (Messageenroom), the connected-room notice (sallconn) and the help windows AideQuestionPiege and
// InstructionsMod.
#include "editors/ConsoleSalle.h"
#include "editors/MessageSupport.h"
#include "platform/Minuterie.h"
#include "platform/Passerelle.h"

#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <memory>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zq {

// A label that answers a click.
class LabelCliquable final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class FenetreMessage final : public QWidget {
    Q_OBJECT
public:
    // The message's pause (sommeil) happens on the engine's thread, with the send; the wait for its
    // acknowledgment is a timer of this window (minuteries).
    FenetreMessage(Sommeil& sommeil, FabriqueMinuteries& minuteries, AppelsMessageSupport appels,
                   QWidget* parent = nullptr, Passerelle passerelle = {});

    // The server link's acknowledgment (wire AppelsLienServeur::MessageTransmis here while the window is open).
    void MessageTransmis();

private:
    struct Vue {
        std::string CaptionEnvoi;
        bool EnvoiActif = true;
        MessageSupport::PlaceCadre Cadre = MessageSupport::PlaceCadre::Normale;
        std::uint32_t CouleurCadre = 0;
        std::string Label7;
        std::uint32_t CouleurLabel7 = 0;
        bool EnAttente = false;
        int NumeroEnvoi = 0;
    };
    static Vue VueDe(const MessageSupport& s) {
        return {s.CaptionEnvoi(), s.EnvoiActif(),    s.Cadre(),     s.CouleurCadre(),
                s.Label7(),       s.CouleurLabel7(), s.EnAttente(), s.NumeroEnvoi()};
    }
    // Runs action on the model on the engine's thread, then shows the model.
    template <typename Action>
    void Demande(Action action);
    void Affiche(const Vue& vue);

    Passerelle passerelle_;
    std::shared_ptr<MessageSupport> support_;
    // The wait for the acknowledgment of the send numbered attendu_.
    std::unique_ptr<Minuterie> attenteReponse_;
    int attendu_ = 0;
    QLineEdit* Pseudo_;
    QLineEdit* Visio_;
    QLineEdit* Email_;
    QPlainTextEdit* Texte_;
    QPushButton* Envoi_;
    QWidget* zoneStatut_;
    QFrame* Frame1_;
    QLabel* Label7_;
};

// Modal: run with exec().
class FenetreMessageEnRoom final : public QDialog {
    Q_OBJECT
public:
    // The line is typed into the room on the engine's thread; the dialog does not wait for it.
    explicit FenetreMessageEnRoom(SortieSalle& sortie, QWidget* parent = nullptr, Passerelle passerelle = {});

private:
    Passerelle passerelle_;
    std::shared_ptr<ConsoleSalle> console_;
    QLineEdit* ligne_;
};

class FenetreSalleConnectee final : public QWidget {
    Q_OBJECT
public:
    // nomSalle: NomSalle, shown in the label Nomsalle.
    explicit FenetreSalleConnectee(const std::string& nomSalle, QWidget* parent = nullptr);
};

// Closing only hides it.
class FenetreAideQuestionPiege final : public QWidget {
    Q_OBJECT
public:
    explicit FenetreAideQuestionPiege(QWidget* parent = nullptr);
};

class FenetreInstructionsMod final : public QWidget {
    Q_OBJECT
public:
    explicit FenetreInstructionsMod(QWidget* parent = nullptr);
};

} // namespace zq
