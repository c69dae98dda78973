#include "settingsui/PanneauReglages.h"

#include "settingsui/GroupeAccueil.h"
#include "settingsui/GroupeDivers.h"
#include "settingsui/GroupeJeux.h"
#include "settingsui/GroupeModeration.h"
#include "settingsui/GroupeTelecommande.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

namespace zq {

PanneauReglages::PanneauReglages(const std::vector<std::string>& noms, std::set<std::string> tempos,
                                 EnvoiReglages envoi, QWidget& parent)
    : QWidget(&parent), controles_(FabriqueControles(*this, std::move(tempos), std::move(envoi)).Fabrique(noms)) {
    Dispose();
}

void PanneauReglages::Dispose() {
    auto* jeux = new GroupeJeux(controles_, *this);
    auto* accueil = new GroupeAccueil(controles_, *this);
    auto* moderation = new GroupeModeration(controles_, *this);
    auto* telec = new GroupeTelecommande(controles_, *this);
    auto* divers = new GroupeDivers(controles_, *this);

    // Left: the games, then the remote control and misc; right: the room's settings.
    auto* grille = new QGridLayout(this);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(jeux);
    auto* bas = new QHBoxLayout;
    bas->addWidget(telec);
    bas->addWidget(divers);
    gauche->addLayout(bas);
    gauche->addStretch(1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(accueil);
    droite->addWidget(moderation);
    droite->addStretch(1);
    grille->addLayout(gauche, 0, 0);
    grille->addLayout(droite, 0, 1);

    // The focus sinks stay out of the layout, at zero size; a control no group has taken goes to
    // the misc group rather than over the others.
    for (const auto& [nom, w] : controles_.widgets) {
        if (w->parentWidget() != this) continue;
        if (nom == "Text6" || nom == "Bidon") w->move(0, 0);
        else divers->Recueille(*w);
    }
}

} // namespace zq
