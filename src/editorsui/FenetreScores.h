#pragma once
// The window scoresedit: both score lists, the entry of one value with its confirmation, the wipe
// confirmation and the export.
#include "editors/EditeurScores.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zq {

class FenetreScores final : public QWidget {
    Q_OBJECT
public:
    // Filled at once (Form_Load). opener: the window it opens over (none: where the platform puts it).
    explicit FenetreScores(Scores& scores, QWidget* opener = nullptr, QWidget* parent = nullptr);

    EditeurScores& Editeur() { return editeur_; }

private:
    void DoubleClic(EditeurScores::Liste liste, QListWidget* widget);
    void Affiche();

    EditeurScores editeur_;
    QListWidget* scores_;
    QListWidget* scoresmot_;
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
