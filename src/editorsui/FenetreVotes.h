#pragma once
// The window Votes ("Module de vote"): the entry of a new poll, or the running poll's results.
#include "editors/EditeurVotes.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

class FenetreVotes final : public QWidget {
    Q_OBJECT
public:
    FenetreVotes(BaseDonnees& baseVotes, Sondage& sondage, BoutonAccesVote& bouton, Dialogues& dialogues,
                 QWidget* parent = nullptr);

    // Opens the window centred over the settings window; it deletes itself when closed.
    static FenetreVotes* Ouvre(BaseDonnees& baseVotes, Sondage& sondage, BoutonAccesVote& bouton,
                               Dialogues& dialogues, QWidget& fenetreParametres);

    EditeurVotes& Editeur() { return editeur_; }

private:
    void Form_Load();
    void AfficheSaisie();

    EditeurVotes editeur_;
    QWidget* saisie_;
    QGroupBox* Frame1_;
    std::array<QLineEdit*, 6> Text_{}; // Text1..Text6
    QLabel* AffQuestion_;
    std::array<QLabel*, 6> AffChoix_{}, AffResulChoix_{}, PourCent_{}; // 1..5
    QLabel* AffNbVotants_;
    QPushButton* ArretVote_;
};

} // namespace zq
