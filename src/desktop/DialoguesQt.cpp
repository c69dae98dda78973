#include "desktop/DialoguesQt.h"

#include "desktop/BoiteMessage.h"
#include "platform/Cp1252.h"
#include "platform/FinProgramme.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

namespace zq {

namespace {

bool SurFilGui() {
    auto* appli = QCoreApplication::instance();
    return !appli || QThread::currentThread() == appli->thread();
}

// The answer of a box shown for the engine, handed from the GUI thread to the engine's.
struct Attente {
    std::mutex verrou;
    std::condition_variable_any reveil;
    std::optional<int> reponse;
};

} // namespace

int DialoguesQt::MontreModal(const std::string& texte, int style, const std::string& titre) {
    const QString titreQt = VersQString(titre.empty() ? titreAppli_ : titre);
    const QString texteQt = VersQString(texte);
    if (SurFilGui()) {
        QMessageBox boite(IconeDuStyle(style), titreQt, texteQt);
        return ExecuteBoite(boite, style);
    }
    const FinProgramme* fin = Fin();
    const std::stop_token jeton = fin ? fin->Jeton() : std::stop_token();
    auto attente = std::make_shared<Attente>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [=] {
            if (jeton.stop_requested()) return;
            QMessageBox boite(IconeDuStyle(style), titreQt, texteQt);
            // Once the end is decided the box closes by itself: nobody waits for its answer. The
            // callback may run on the engine's thread: it only posts to the box, which outlives it.
            const std::stop_callback ferme(jeton, [b = &boite] {
                QMetaObject::invokeMethod(
                    b, [b] { b->reject(); }, Qt::QueuedConnection);
            });
            const int reponse = ExecuteBoite(boite, style);
            {
                const std::lock_guard l(attente->verrou);
                attente->reponse = reponse;
            }
            attente->reveil.notify_all();
        },
        Qt::QueuedConnection);
    // The engine waits for the operator's answer, or for the end of the program, whichever comes
    // first: the GUI thread never waits for the engine, and once the end is decided the engine no
    // longer waits for the GUI.
    std::unique_lock l(attente->verrou);
    attente->reveil.wait(l, jeton, [&] { return attente->reponse.has_value(); });
    return attente->reponse.value_or(ReponseNeutre(style));
}

void DialoguesQt::MontreSansBloquer(const std::string& texte, int style, const std::string& titre) {
    const QString titreQt = VersQString(titre.empty() ? titreAppli_ : titre);
    const QString texteQt = VersQString(texte);
    const std::stop_token jeton = Fin() ? Fin()->Jeton() : std::stop_token();
    const auto montre = [=] {
        if (jeton.stop_requested()) return;
        auto* boite = new QMessageBox(IconeDuStyle(style), titreQt, texteQt, QMessageBox::Ok);
        boite->setAttribute(Qt::WA_DeleteOnClose);
        boite->setModal(false);
        boite->show();
    };
    if (SurFilGui()) return montre();
    QMetaObject::invokeMethod(QCoreApplication::instance(), montre, Qt::QueuedConnection);
}

} // namespace zq
