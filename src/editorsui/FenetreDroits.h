#pragma once
// The window Droits and its help window Aide: the two rights lists, rewritten when it closes.
#include "editors/EditeurDroits.h"
#include "platform/Passerelle.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLineEdit;
class QListWidget;

namespace zq {

// "Aide sur les droits": fixed texts.
class FenetreAideDroits final : public QDialog {
    Q_OBJECT
public:
    explicit FenetreAideDroits(QWidget* parent = nullptr);
};

class FenetreDroits final : public QWidget {
    Q_OBJECT
public:
    // fenetreParametres: the settings window, over which the help opens (this window when null).
    FenetreDroits(Droits& droits, Dialogues& dialogues, QWidget* fenetreParametres = nullptr, QWidget* parent = nullptr,
                  Passerelle passerelle = {});

    // Opens the window centred over the settings window. Closing it hides it at once and rewrites
    // the lists; it then deletes itself, or comes back with the edits when they could not be
    // written.
    static FenetreDroits* Ouvre(Droits& droits, Dialogues& dialogues, QWidget& fenetreParametres,
                                Passerelle passerelle = {});
    FenetreAideDroits* Aide() const { return aide_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    struct Vue {
        std::vector<std::string> Owners;
        std::vector<std::string> Oprs;
        int SelectionOwners = -1;
        int SelectionOprs = -1;
    };
    static Vue VueDe(const EditeurDroits& e);
    void Ajoute(NiveauListe liste);
    void Supprime(NiveauListe liste);
    void Command3_Click();
    void Affiche(const Vue& vue);
    QListWidget* Liste(NiveauListe liste) const;
    QLineEdit* Boite(NiveauListe liste) const;

    Passerelle passerelle_;
    std::shared_ptr<EditeurDroits> editeur_;
    QWidget* fenetreParametres_;
    QListWidget* Listowners_;
    QListWidget* listoprs_;
    QLineEdit* nom_owner_ajout_;
    QLineEdit* nom_op_ajout_;
    QPointer<FenetreAideDroits> aide_;
    bool enFermeture_ = false; // the lists are being written
};

} // namespace zq
