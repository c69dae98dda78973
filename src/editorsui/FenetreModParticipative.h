#pragma once
// The window ModParticipative: the four settings of participative moderation and the sanction log.
#include "editors/EditeurModParticipative.h"

#include <QWidget>

class QButtonGroup;
class QListWidget;

namespace zq {

class FenetreModParticipative final : public QWidget {
    Q_OBJECT
public:
    FenetreModParticipative(ModerationParticipative& moderation, const ReglagesModPart& reglages,
                            const VueModParticipative& journal, QWidget* parent = nullptr);

    // Opens the window centred over the settings window; it deletes itself when closed.
    static FenetreModParticipative* Ouvre(ModerationParticipative& moderation, const ReglagesModPart& reglages,
                                          const VueModParticipative& journal, QWidget& fenetreParametres);

    EditeurModParticipative& Editeur() { return editeur_; }

public slots:
    // Shows the settings and the log again (after a "!" command or a sanction).
    void Actualise();

signals:
    // ReyCommand1: the opener shows InstructionsMod next to this window.
    void InstructionsDemandees();

private:
    EditeurModParticipative editeur_;
    QButtonGroup* OptionNbVote_;
    QButtonGroup* OptionAction_;
    QButtonGroup* OptionPunish_;
    QButtonGroup* OptionVoteNoir_;
    QListWidget* List1_;
};

} // namespace zq
