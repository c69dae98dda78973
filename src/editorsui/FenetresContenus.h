#pragma once
// The windows of the announcements (Annonces) and of the general welcome messages (Messaccueil,
// Messperso) with their help window AideMsgAccueil.
#include "editors/EditeurAccueil.h"
#include "editors/EditeurAnnonces.h"
#include "platform/Passerelle.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zq {

class FenetreAnnonces final : public QWidget {
    Q_OBJECT
public:
    FenetreAnnonces(Annonces& annonces, Dialogues& dialogues, AppelsAnnonces appels, QWidget* parent = nullptr,
                    Passerelle passerelle = {});

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // What the window shows of its editor, taken on the engine's thread.
    struct Vue {
        std::vector<std::string> Lignes;
        bool Pleine = false;
    };
    static Vue VueDe(const EditeurAnnonces& e) { return {e.Lignes(), e.Pleine()}; }
    void Affiche(const Vue& vue);

    Passerelle passerelle_;
    std::shared_ptr<EditeurAnnonces> editeur_;
    bool charge_ = false;
    bool enFermeture_ = false; // the list is being written
    QListWidget* Listedesannonces_;
    QLineEdit* Nouvannonce_;
    QPushButton* ajout_annonce_;
};

// Messaccueil (public) or Messperso (private), after the genre of its editor.
class FenetreAccueil final : public QWidget {
    Q_OBJECT
public:
    FenetreAccueil(GenreAccueil genre, ReglagesAccueil& reglages, Dialogues& dialogues,
                   std::function<void()> decocheCase, QWidget* parent = nullptr, Passerelle passerelle = {});

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct Vue {
        std::string Texte;
        bool Verrouille = true;
        bool ModifierActif = true;
        bool ValiderActif = false;
        bool AnnulerActif = false;
    };
    static Vue VueDe(const EditeurAccueil& e) {
        return {e.Texte(), e.Verrouille(), e.ModifierActif(), e.ValiderActif(), e.AnnulerActif()};
    }
    // Runs action on the editor on the engine's thread, then shows the editor.
    template <typename Action>
    void Demande(Action action);
    void Affiche(const Vue& vue);

    Passerelle passerelle_;
    std::shared_ptr<EditeurAccueil> editeur_;
    QLineEdit* boite_;
    QPushButton* Modifier_;
    QPushButton* Valider_;
    QPushButton* Annuler_;
};

class FenetreAideMsgAccueil final : public QWidget {
    Q_OBJECT
public:
    explicit FenetreAideMsgAccueil(QWidget* parent = nullptr);
};

} // namespace zq
