#pragma once
// The window picker: the operator presses the mouse on it, drags onto the chat client and
// releases; the window under the cursor, polled every 100 ms, is the one picked.
#include "platform/Minuterie.h"
#include "platform/Passerelle.h"

#include <QCursor>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;

namespace zq {

class Robot;

class ConnexMan : public QWidget {
    Q_OBJECT
public:
    explicit ConnexMan(Robot& robot, Passerelle passerelle = {}, QWidget* parent = nullptr);

    // Called once the robot is attached and knows its nickname.
    void SurConnexion(std::function<void()> f) { connecte_ = std::move(f); }
    // Called when the operator closes the picker without attaching.
    void SurFermeture(std::function<void()> f) { ferme_ = std::move(f); }

    // The handlers, public so that tests drive them as the mouse would.
    void Form_MouseDown();
    void Timer1_Timer();
    void Form_MouseUp();
    QLabel* Label1() const { return label1_; }
    bool Timer1Actif() const { return timer1_.isActive(); }

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QCursor CurseurMain() const;

    Robot& robot_;
    Passerelle passerelle_;
    QLabel* label1_;
    QTimer timer1_;
    int fenetreSousCurseur_ = 0;
    bool attache_ = false;
    std::function<void()> connecte_;
    std::function<void()> ferme_;
};

} // namespace zq
