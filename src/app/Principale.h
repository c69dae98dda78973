#pragma once
// The main window: shown at start-up with its one button, hidden once the robot is attached.
#include <QWidget>
#include <memory>

class QFrame;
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
    explicit Principale(Robot& robot, QWidget* parent = nullptr);
    ~Principale() override;

    void Connexionroom_Click();
    void ValidePseudoOwner_Click();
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

    Robot& robot_;
    QPushButton* connexionroom_;
    QFrame* frameInterroOwner_;
    QLineEdit* pseudoowner_;
    std::unique_ptr<ConnexMan> connexMan_;
    std::unique_ptr<FenetreReglages> reglages_;
    std::unique_ptr<OuvreurFenetres> ouvreur_;
    bool attache_ = false;
};

} // namespace zq
