#pragma once
// The window ModParticipative: the four settings of participative moderation and the sanction log.
#include "editors/EditeurModParticipative.h"
#include "platform/Passerelle.h"

#include <QWidget>
#include <memory>

class QButtonGroup;
class QListWidget;

namespace zq {

class FenetreModParticipative final : public QWidget {
    Q_OBJECT
public:
    FenetreModParticipative(ModerationParticipative& moderation, const ReglagesModPart& reglages,
                            const VueModParticipative& journal, Dialogues& dialogues, QWidget* parent = nullptr,
                            Passerelle passerelle = {});

    // Opens the window centred over the settings window; it deletes itself when closed.
    static FenetreModParticipative* Ouvre(ModerationParticipative& moderation, const ReglagesModPart& reglages,
                                          const VueModParticipative& journal, Dialogues& dialogues,
                                          QWidget& fenetreParametres, Passerelle passerelle = {});

public slots:
    // Shows the settings and the log again (after a "!" command or a sanction).
    void Actualise();

signals:
    // ReyCommand1: the opener shows InstructionsMod next to this window.
    void InstructionsDemandees();

private:
    struct Vue {
        CochesModParticipative Coches;
        std::vector<std::string> List1;
    };
    // Runs action on the editor on the engine's thread, then shows the settings and the log.
    template <typename Action>
    void Demande(Action action);
    void Affiche(const Vue& vue);

    Passerelle passerelle_;
    std::shared_ptr<EditeurModParticipative> editeur_;
    QButtonGroup* OptionNbVote_;
    QButtonGroup* OptionAction_;
    QButtonGroup* OptionPunish_;
    QButtonGroup* OptionVoteNoir_;
    QListWidget* List1_;
};

} // namespace zq
