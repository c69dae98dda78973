#pragma once
// The windows QuizEdit and QcmEdit: one question at a time, browse mode (boxes locked, red text) and
// edit mode (boxes open, dark blue text).
#include "editors/EditeurQuestions.h"

#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zq {

// The VB key code of a Qt key: 13 for both Enter keys, 96..105 for the keypad digits, the character
// code for the other printable keys, 0 for anything else.
int CodeToucheVB(int cleQt, Qt::KeyboardModifiers modificateurs);

class FenetreQuestions final : public QWidget {
    Q_OBJECT
public:
    enum class Genre { Quiz, Qcm };

    FenetreQuestions(Genre genre, Dialogues& dialogues, QWidget* parent = nullptr);

    // Opens the editor centred over the calling window; null when the question file is missing
    // (the message was shown and the window is gone).
    static FenetreQuestions* Ouvre(Genre genre, Dialogues& dialogues, QWidget& appelante);

    EditeurQuestions& Editeur() { return *editeur_; }
    bool FichierEditeurAbsent() const { return editeur_->FichierEditeurAbsent(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Affiche();
    std::vector<std::string> TextesDesBoites() const;

    std::unique_ptr<EditeurQuestions> editeur_;
    std::vector<QLineEdit*> boites_;
    QPushButton *precedente_, *Suivante_, *Modifier_, *nouvelle_, *Valider_, *Annuler_, *Command1_;
    QLineEdit* Text1_;
    QLabel *AllerA_, *numquest_, *nombreq_, *Label2_;
};

} // namespace zq
