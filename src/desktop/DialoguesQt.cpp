#include "desktop/DialoguesQt.h"

#include "desktop/BoiteMessage.h"
#include "platform/Cp1252.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace zq {

namespace {

bool SurFilGui() {
    auto* appli = QCoreApplication::instance();
    return !appli || QThread::currentThread() == appli->thread();
}

} // namespace

int DialoguesQt::MontreModal(const std::string& texte, int style, const std::string& titre) {
    const QString titreQt = VersQString(titre.empty() ? titreAppli_ : titre);
    const QString texteQt = VersQString(texte);
    const auto montre = [&] {
        QMessageBox boite(IconeDuStyle(style), titreQt, texteQt);
        return ExecuteBoite(boite, style);
    };
    if (SurFilGui()) return montre();
    // The engine waits for the answer; the GUI thread never waits for the engine, so this cannot
    // lock up.
    int reponse = PremierBouton(style);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { reponse = montre(); }, Qt::BlockingQueuedConnection);
    return reponse;
}

void DialoguesQt::MontreSansBloquer(const std::string& texte, int style, const std::string& titre) {
    const QString titreQt = VersQString(titre.empty() ? titreAppli_ : titre);
    const QString texteQt = VersQString(texte);
    const auto montre = [=] {
        auto* boite = new QMessageBox(IconeDuStyle(style), titreQt, texteQt, QMessageBox::Ok);
        boite->setAttribute(Qt::WA_DeleteOnClose);
        boite->setModal(false);
        boite->show();
    };
    if (SurFilGui()) return montre();
    QMetaObject::invokeMethod(QCoreApplication::instance(), montre, Qt::QueuedConnection);
}

} // namespace zq
