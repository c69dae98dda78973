#pragma once
// The window Salutpersonnalise and its help window AideMsgSalut. Closing hides the window, which
// keeps its state for the next opening.
#include "editors/EditeurSalutsPerso.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zq {

class FenetreSalutsPerso final : public QWidget {
    Q_OBJECT
public:
    // Loaded at once (Form_Load); litSalutsPerso: the greeter's loader.
    FenetreSalutsPerso(Dialogues& dialogues, std::function<void()> litSalutsPerso, QWidget* parent = nullptr);

    EditeurSalutsPerso& Editeur() { return editeur_; }

protected:
    // The title bar's close does what "Refermer" does.
    void closeEvent(QCloseEvent* e) override;

private:
    void Affiche();

    EditeurSalutsPerso editeur_;
    QListWidget* Listusers_;
    QLineEdit* Text1_;
    QLineEdit* annonceaccueil_;
    QRadioButton* Option1_;
    QRadioButton* Option2_;
    QPushButton* Nouveau_;
    QPushButton* Modifier_;
    QPushButton* Supprimer_;
    QPushButton* Valider_;
    QPushButton* Annuler_;
    QLabel* Cliquez_;
    QLabel* Label4_;
};

class FenetreAideMsgSalut final : public QWidget {
    Q_OBJECT
public:
    explicit FenetreAideMsgSalut(QWidget* parent = nullptr);
};

} // namespace zq
