#pragma once
// Small windows of the settings side: the support message (Message), the room console
// (Messageenroom), the connected-room notice (sallconn) and the help windows AideQuestionPiege and
// InstructionsMod.
#include "editors/ConsoleSalle.h"
#include "editors/MessageSupport.h"

#include <QDialog>
#include <QLabel>
#include <QWidget>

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
    FenetreMessage(Sommeil& sommeil, AppelsMessageSupport appels, QWidget* parent = nullptr);

    MessageSupport& Support() { return support_; }
    // The server link's acknowledgment (wire AppelsLienServeur::MessageTransmis here while the window is open).
    void MessageTransmis();

private:
    void Affiche();

    MessageSupport support_;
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
    explicit FenetreMessageEnRoom(SortieSalle& sortie, QWidget* parent = nullptr);

    ConsoleSalle& Console() { return console_; }

private:
    ConsoleSalle console_;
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
