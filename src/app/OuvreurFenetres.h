#pragma once
// Opens the editors and dialogs by the names the settings window's menus and buttons use, on the
// GUI thread. The windows reach the robot's parts only through the bridge.
#include "editors/EditeurVotes.h"
#include "platform/Passerelle.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

namespace zq {

class FenetreMessage;
class FenetreRaisonKick;
class FenetreSalutsPerso;
class Robot;

class OuvreurFenetres final : public BoutonAccesVote {
public:
    OuvreurFenetres(Robot& robot, QWidget& reglages, Passerelle passerelle = {});
    ~OuvreurFenetres() override;

    // nom: the window's form name ("QcmEdit", "Droits", ...); modal for the room console.
    void Ouvre(const std::string& nom, bool modal);
    // The support window, while it is open, shows that the server received the message.
    void MessageTransmis();

private:
    void CmdAccesVote(const std::string& legende) override;
    template <typename F>
    void Montre(F* fenetre);

    Robot& robot_;
    QWidget& reglages_;
    Passerelle passerelle_;
    std::unique_ptr<FenetreRaisonKick> raisonKick_;
    std::unique_ptr<FenetreSalutsPerso> salutsPerso_;
    QPointer<FenetreMessage> message_;
};

} // namespace zq
