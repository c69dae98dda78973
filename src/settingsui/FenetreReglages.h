#pragma once
// The settings window `Reglages`: widgets named after their controls, captioned and grouped by
// topic for the operator, mirroring ModeleReglages and forwarding the operator's actions to it.
#include "settings/ModeleReglages.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

class QWidget;
class QAction;
class QGridLayout;
class QListWidget;

namespace zq {

class FenetreReglages final : public QMainWindow {
public:
    explicit FenetreReglages(ModeleReglages& modele, QWidget* parent = nullptr);

    // Shows the model's state of one control (all of them when empty).
    void Montre(const std::string& nom = {});

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    bool event(QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void ConstruitMenus();
    // Groups the controls by topic.
    void Dispose(QWidget& centre);
    // A timing box with its label (cp1252), at (ligne, colonne) and the next column.
    void PlaceBoite(QGridLayout& grille, const std::string& nom, const std::string& libelle, int ligne, int colonne);
    void AjusteTaille();
    void CentreSurEcran();
    QWidget* Widget(const std::string& nom) const;

    ModeleReglages& modele_;
    std::map<std::string, QWidget*> widgets_;
    std::map<std::string, QAction*> actions_;
    QListWidget* listQcm_ = nullptr;
    QListWidget* listQuiz_ = nullptr;
    bool centreeAuDemarrage_ = false;
};

} // namespace zq
