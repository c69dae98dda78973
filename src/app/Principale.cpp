#include "app/Principale.h"

#include "app/ConnexMan.h"
#include "app/Robot.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq {

Principale::Principale(Robot& robot, QWidget* parent) : QWidget(parent), robot_(robot) {
    setObjectName("Principale");
    setWindowTitle("Zenquil");
    connexionroom_ = new QPushButton(VersQString("Connexion à la salle"_cp), this);
    connexionroom_->setObjectName("Connexionroom");
    auto* mise = new QVBoxLayout(this);
    mise->addWidget(connexionroom_);
    resize(320, 120);
    connect(connexionroom_, &QPushButton::clicked, this, [this] { Connexionroom_Click(); });
}

Principale::~Principale() = default;

void Principale::Connexionroom_Click() {
    hide();
    if (!connexMan_) {
        connexMan_ = std::make_unique<ConnexMan>(robot_);
        connexMan_->SurConnexion([this] {
            attache_ = true;
            robot_.InitialiseConnexion();
            robot_.DemarreLecture();
        });
        connexMan_->SurFermeture([] { QApplication::quit(); });
    }
    connexMan_->show();
}

void Principale::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (!attache_) QApplication::quit();
}

} // namespace zq
