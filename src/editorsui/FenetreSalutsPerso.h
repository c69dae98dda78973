#pragma once
// The window Salutpersonnalise and its help window AideMsgSalut. Closing hides the window, which
// keeps its state for the next opening.
#include "editors/EditeurSalutsPerso.h"
#include "platform/Passerelle.h"

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;

namespace zq {

class FenetreSalutsPerso final : public QWidget {
    Q_OBJECT
public:
    // Loaded at once (Form_Load); litSalutsPerso: the greeter's loader.
    FenetreSalutsPerso(Dialogues& dialogues, std::function<void()> litSalutsPerso, QWidget* parent = nullptr,
                       Passerelle passerelle = {});

    // For the engine's thread only.
    EditeurSalutsPerso& Editeur() { return *editeur_; }

protected:
    // The title bar's close does what "Refermer" does.
    void closeEvent(QCloseEvent* e) override;

private:
    struct Vue {
        ChangementsListe Listusers;
        int Selection = -1;
        bool ListeActive = true;
        std::string Text1;
        std::string AnnonceAccueil;
        bool Option1 = false;
        bool Option2 = false;
        bool BoitesVerrouillees = true;
        bool BoitesActives = true;
        bool NouveauActif = true;
        bool ModifierActif = true;
        bool SupprimerActif = true;
        bool ValiderActif = true;
        bool AnnulerActif = true;
        bool CliquezVisible = true;
        bool Label4Visible = true;
    };
    // Takes the list's news from the editor.
    static Vue VueDe(EditeurSalutsPerso& e);
    // Runs action on the editor on the engine's thread, then shows the editor.
    template <typename Action>
    void Demande(Action action);
    void Affiche(Vue vue);

    Passerelle passerelle_;
    std::shared_ptr<EditeurSalutsPerso> editeur_;
    QListView* Listusers_;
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
