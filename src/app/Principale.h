#pragma once
// The main window: shown at start-up with its one button, hidden once the robot is attached. The
// robot lives on the engine's thread: the window reaches it only through the bridge.
#include "platform/Passerelle.h"

#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

class ConnexMan;
class FenetreReglages;
class OuvreurFenetres;
class Robot;

class Principale : public QWidget {
    Q_OBJECT
public:
    explicit Principale(Robot& robot, Passerelle passerelle = {}, QWidget* parent = nullptr);
    ~Principale() override;

    // What ends the program once this window or the picker is closed before attaching, after the
    // robot's closing notice.
    void SurFin(std::function<void()> f) { fin_ = std::move(f); }

    void Connexionroom_Click();
    void ValidePseudoOwner_Click();
    // The support message window; the scores editor over this window.
    void Label34_Click();
    void editscores_Click();
    OuvreurFenetres& Ouvreur() const { return *ouvreur_; }
    ConnexMan* Selecteur() const { return connexMan_.get(); }
    // The settings window, once the robot is attached.
    FenetreReglages* Reglages() const { return reglages_.get(); }
    QPushButton* Connexionroom() const { return connexionroom_; }
    QFrame* FrameInterroOwner() const { return frameInterroOwner_; }
    QLineEdit* pseudoowner() const { return pseudoowner_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void MontreReglages();
    // Ends the program before attaching: the server is told, then the program ends.
    void Termine();

    Robot& robot_;
    Passerelle passerelle_;
    QPushButton* connexionroom_;
    QFrame* frameInterroOwner_;
    QLineEdit* pseudoowner_;
    QLabel* label34_;
    std::unique_ptr<ConnexMan> connexMan_;
    std::unique_ptr<FenetreReglages> reglages_;
    std::unique_ptr<OuvreurFenetres> ouvreur_;
    bool attache_ = false;
    std::function<void()> fin_;
};

} // namespace zq
