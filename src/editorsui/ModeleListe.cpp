/*
 * Keeps an editor's lines in a vector and serves them to a QListView. Applique first swaps in a
 * full replacement if one came, then plays single-row edits in order, wrapping each in the
 * matching begin/end notice or dataChanged, so the view redraws only the rows touched.
 */
#include "editorsui/ModeleListe.h"

#include "platform/Cp1252.h"

#include <QListView>
#include <utility>

namespace zq {

ModeleListe::ModeleListe(QObject* parent, Forme forme) : QAbstractListModel(parent), forme_(std::move(forme)) {}

int ModeleListe::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

QVariant ModeleListe::data(const QModelIndex& index, int role) const {
    // Other roles and out-of-range rows give an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const std::string& ligne = lignes_[static_cast<std::size_t>(index.row())];
    return forme_ ? forme_(ligne) : VersQString(ligne);
}

void ModeleListe::Applique(ChangementsListe changements) {
    if (changements.toutes) {
        beginResetModel();
        lignes_ = std::move(*changements.toutes);
        endResetModel();
    }
    using Sorte = ChangementsListe::Operation::Sorte;
    for (ChangementsListe::Operation& o : changements.operations) {
        const int taille = rowCount();
        // Each row is checked against the size left by the earlier operations. An insert may land
        // at the end (size 3, row 3 appends), but a replace or removal there is skipped, as is any
        // negative row.
        if (o.ligne < 0 || o.ligne > taille || (o.sorte != Sorte::Insere && o.ligne == taille)) continue;
        const auto position = lignes_.begin() + o.ligne;
        switch (o.sorte) {
        case Sorte::Remplace:
            *position = std::move(o.texte);
            emit dataChanged(index(o.ligne), index(o.ligne), {Qt::DisplayRole});
            break;
        case Sorte::Insere:
            beginInsertRows({}, o.ligne, o.ligne);
            lignes_.insert(position, std::move(o.texte));
            endInsertRows();
            break;
        case Sorte::Retire:
            beginRemoveRows({}, o.ligne, o.ligne);
            lignes_.erase(position);
            endRemoveRows();
            break;
        }
    }
}

QListView* VueListe(const char* nom, QWidget* parent, ModeleListe::Forme forme) {
    auto* vue = new QListView(parent);
    vue->setObjectName(nom);
    // The model is parented to the view, so it lives as long as the view.
    vue->setModel(new ModeleListe(vue, std::move(forme)));
    vue->setUniformItemSizes(true);
    vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return vue;
}

// Only for views made by VueListe: the static_cast does not check the model's type.
ModeleListe& ModeleDe(QListView& vue) { return *static_cast<ModeleListe*>(vue.model()); }

} // namespace zq
