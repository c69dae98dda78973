#pragma once
// The windows QuizEdit and QcmEdit: one question at a time, browse mode (boxes locked, red text) and
// edit mode (boxes open, dark blue text).
#include "editors/EditeurQuestions.h"
#include "platform/Passerelle.h"

#include <QPointer>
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

    FenetreQuestions(Genre genre, Dialogues& dialogues, QWidget* parent = nullptr, Passerelle passerelle = {});

    // Opens the editor centred over the calling window once its file is read; null when the
    // question file is missing (the message was shown and the window is gone). When the file is
    // read later, on the engine's thread, a missing file deletes the window then.
    static FenetreQuestions* Ouvre(Genre genre, Dialogues& dialogues, QWidget& appelante, Passerelle passerelle = {});

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    struct Vue {
        VueQuestions Questions;
        bool Command1Actif = true;
    };
    enum class Chargement { EnCours, Lu, Absent };
    static Vue VueDe(const EditeurQuestions& e);
    // Runs action on the editor on the engine's thread, then shows the editor.
    template <typename Action>
    void Demande(Action action);
    // Form_Load's answer.
    void Charge(bool absent, const Vue& vue);
    void MontreSurAppelante();
    void Affiche(const Vue& vue);
    std::vector<std::string> TextesDesBoites() const;

    Passerelle passerelle_;
    std::shared_ptr<EditeurQuestions> editeur_;
    Chargement chargement_ = Chargement::EnCours;
    // Set by Ouvre: the window shows over it once loaded.
    QPointer<QWidget> appelante_;
    bool ouverte_ = false;
    std::vector<QLineEdit*> boites_;
    QPushButton *precedente_, *Suivante_, *Modifier_, *nouvelle_, *Valider_, *Annuler_, *Command1_;
    QLineEdit* Text1_;
    QLabel *AllerA_, *numquest_, *nombreq_, *Label2_;
};

} // namespace zq
