#pragma once
// The rows of an editor's list for a QListView. It takes the editor's news of what changed and
// tells the view only about those rows, so that a change costs the same at ten rows or at 100,000.
// Rows are cp1252 lines, turned into text only when the view draws them.
#include "editors/ListeSuivie.h"

#include <QAbstractListModel>
#include <functional>
#include <string>
#include <vector>

class QListView;

namespace zq {

class ModeleListe final : public QAbstractListModel {
    Q_OBJECT
public:
    // How a line is shown; by default its text as it stands.
    using Forme = std::function<QString(const std::string&)>;
    explicit ModeleListe(QObject* parent = nullptr, Forme forme = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void Applique(ChangementsListe changements);
    const std::vector<std::string>& Lignes() const { return lignes_; }

private:
    Forme forme_;
    std::vector<std::string> lignes_;
};

// A list view over a new ModeleListe, named for the window's tests: one row per line, all of one
// height, which keeps a long list's layout cheap.
QListView* VueListe(const char* nom, QWidget* parent, ModeleListe::Forme forme = {});
ModeleListe& ModeleDe(QListView& vue);

} // namespace zq
