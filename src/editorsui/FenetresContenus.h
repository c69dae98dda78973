#pragma once
// The windows of the announcements (Annonces) and of the general welcome messages (Messaccueil,
// Messperso) with their help window AideMsgAccueil.
#include "editors/EditeurAccueil.h"
#include "editors/EditeurAnnonces.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zq {

class FenetreAnnonces final : public QWidget {
    Q_OBJECT
public:
    FenetreAnnonces(Annonces& annonces, Dialogues& dialogues, AppelsAnnonces appels, QWidget* parent = nullptr);

    EditeurAnnonces& Editeur() { return editeur_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Affiche();

    EditeurAnnonces editeur_;
    bool charge_ = false;
    QListWidget* Listedesannonces_;
    QLineEdit* Nouvannonce_;
    QPushButton* ajout_annonce_;
};

// Messaccueil (public) or Messperso (private), after the genre of its editor.
class FenetreAccueil final : public QWidget {
    Q_OBJECT
public:
    FenetreAccueil(GenreAccueil genre, ReglagesAccueil& reglages, std::function<void()> decocheCase,
                   QWidget* parent = nullptr);

    EditeurAccueil& Editeur() { return editeur_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Affiche();

    EditeurAccueil editeur_;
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
