#pragma once
// The window Votes ("Module de vote"): the entry of a new poll, or the running poll's results.
#include "editors/EditeurVotes.h"
#include "platform/Passerelle.h"

#include <QWidget>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

class FenetreVotes final : public QWidget {
    Q_OBJECT
public:
    // The editor runs on the engine's thread: `bouton` hears of the poll from there.
    FenetreVotes(BaseDonnees& baseVotes, Sondage& sondage, BoutonAccesVote& bouton, Dialogues& dialogues,
                 QWidget* parent = nullptr, Passerelle passerelle = {});

    // Opens the window centred over the settings window; it deletes itself when closed.
    static FenetreVotes* Ouvre(BaseDonnees& baseVotes, Sondage& sondage, BoutonAccesVote& bouton, Dialogues& dialogues,
                               QWidget& fenetreParametres, Passerelle passerelle = {});

private:
    void Form_Load(const std::optional<ResultatsVote>& resultats, bool arretVoteDisponible);
    void AfficheSaisie();
    // Stops or continues the poll, then shows whether it can be stopped.
    template <typename Action>
    void ChangeEtat(Action action);

    Passerelle passerelle_;
    std::shared_ptr<EditeurVotes> editeur_;
    QWidget* saisie_;
    QGroupBox* Frame1_;
    std::array<QLineEdit*, 6> Text_{}; // Text1..Text6
    QLabel* AffQuestion_;
    std::array<QLabel*, 6> AffChoix_{}, AffResulChoix_{}, PourCent_{}; // 1..5
    QLabel* AffNbVotants_;
    QPushButton* ArretVote_;
};

} // namespace zq
