#pragma once
// The window scoresedit: both score lists, the entry of one value with its confirmation, the wipe
// confirmation and the export.
#include "editors/EditeurScores.h"
#include "platform/Passerelle.h"

#include <QWidget>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace zq {

class FenetreScores final : public QWidget {
    Q_OBJECT
public:
    // Filled as the editor loads (Form_Load). opener: the window it opens over (none: where the
    // platform puts it).
    FenetreScores(Scores& scores, Dialogues& dialogues, QWidget* opener = nullptr, QWidget* parent = nullptr,
                  Passerelle passerelle = {});

private:
    struct Vue {
        ChangementsListe LignesScores;
        ChangementsListe LignesScoresMot;
        std::string PseudoChoisi;
        bool SaisieVisible = false;
        bool ConfirmationVisible = false;
        std::string Msg;
        std::string Label12;
        bool EffacementVisible = false;
        bool Command10Actif = true;
        bool ReyCommand4Actif = true;
        bool Ferme = false;
    };
    // Takes the lists' news from the editor.
    static Vue VueDe(EditeurScores& e);
    // Runs action on the editor on the engine's thread, then shows the editor.
    template <typename Action>
    void Demande(Action action);
    void DoubleClic(EditeurScores::Liste liste, QListView* vue);
    void Affiche(Vue vue);

    Passerelle passerelle_;
    std::shared_ptr<EditeurScores> editeur_;
    QListView* scores_;
    QListView* scoresmot_;
    QLineEdit* score_;
    QLabel* Label71_;
    QLabel* Label72_;
    QLabel* Label73_;
    QFrame* Frame3_;
    QLabel* msg_;
    QLabel* Label12_;
    QFrame* FrameRAZ_;
    QPushButton* Command10_;
    QPushButton* ReyCommand4_;
};

} // namespace zq
