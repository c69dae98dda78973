#pragma once
// Opens the editors and dialogs by their form names, for the main window's and the settings
// window's menus and buttons, on the GUI thread. The windows reach the robot's parts only through
// the bridge.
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
    // ancre: the window the others open over, until Ancre names another.
    OuvreurFenetres(Robot& robot, QWidget& ancre, Passerelle passerelle = {});
    ~OuvreurFenetres() override;

    void Ancre(QWidget& fenetre);

    // nom: the window's form name ("QcmEdit", "Droits", ...); modal for the room console. A window
    // already open is brought to the front instead.
    void Ouvre(const std::string& nom, bool modal);
    // The support window, while it is open, shows that the server received the message.
    void MessageTransmis();

private:
    void EtatVote(bool existe, bool enCours) override;
    template <typename F>
    void Montre(F* fenetre);
    // Shows and raises the open window of that form name, if any.
    bool Ramene(const std::string& nom);
    void MontreInstructions(const QWidget& moderation);

    Robot& robot_;
    QPointer<QWidget> reglages_;
    Passerelle passerelle_;
    std::unique_ptr<FenetreRaisonKick> raisonKick_;
    std::unique_ptr<FenetreSalutsPerso> salutsPerso_;
    QPointer<FenetreMessage> message_;
};

} // namespace zq
