#pragma once
// The stand-in chat client on screen: the room text, what the robot types, and a place where a
// person speaks as any user. Its widgets are the on-screen form of the client's windows, so the
// robot's picker finds the chat panel under the mouse.
#include "desktop/EcranWidgets.h"
#include "platform/ClientChat.h"

#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zq {

class FinProgramme;

class FenetreClientChat : public QWidget {
    Q_OBJECT
public:
    // The client and its table must outlive the window.
    FenetreClientChat(ClientChat& client, TableFenetres& table, QWidget* parent = nullptr);
    ~FenetreClientChat() override;

    // What a confirmed close does: the end of the program. Once the end is decided (fin), the
    // window closes without asking: only the operator's own close asks.
    void SurFermeture(const FinProgramme& fin, std::function<void()> termine);

    QWidget* Panneau() const { return panneau_; }
    QPlainTextEdit* TexteSalon() const { return texteSalon_; }

protected:
    // The room is gone once its window closes: closing asks first, then ends the program.
    void closeEvent(QCloseEvent* evenement) override;

private:
    // The client changes on the engine's thread too: the window refreshes on its own thread.
    void DemandeRafraichissement();
    void Rafraichit();
    // The room text: drops the first `retirees` lines shown, then appends `nouvelles`.
    void MetAJourSalon(std::uint64_t retirees, const std::vector<std::string>& nouvelles);
    void Public();
    void Prive();
    void EntreDansLaSalle();

    ClientChat& client_;
    TableFenetres& table_;
    QLabel* adresse_;
    QWidget* panneau_;
    QLabel* titre_;
    QPlainTextEdit* texteSalon_;
    QLineEdit* saisieRobot_;
    QCheckBox* micro_;
    QListWidget* envoisRobot_;
    QLineEdit* pseudo_;
    QLineEdit* texte_;
    QPushButton* boutonPublic_;
    QPushButton* boutonPrive_;
    QPushButton* boutonEntre_;
    // The room's lines shown, by their numbers in the client: [premiereAffichee_, finAffichee_).
    std::uint64_t premiereAffichee_ = 0;
    std::uint64_t finAffichee_ = 0;
    EcranWidgets ecran_;
    std::atomic<bool> rafraichissementDemande_{false};
    const FinProgramme* fin_ = nullptr;
    std::function<void()> termine_;
};

} // namespace zq
