/*
 * Builds the settings window's menu bar and wires each entry either to open a named window through
 * the model or to call one of the model's click handlers, always by handing a function of
 * ModeleReglages to envoi. Entries made through Ajoute are remembered by name in entrees_, so that
 * Entree can later give back the action whose caption or check mark must change. The top-level
 * actions scores, attribdroits and Quitter are connected directly and are not recorded.
 */
#include "settingsui/MenusReglages.h"

#include "platform/Cp1252.h"
#include "settings/ModeleReglages.h"

#include <QMainWindow>
#include <QMenuBar>
#include <utility>

namespace zq {

MenusReglages::MenusReglages(QMainWindow& fenetre, const EnvoiReglages& envoi, const std::string& legendeNumeros) {
    // Each closure keeps its own copy of envoi and of the name pointer, so the actions still work
    // after the constructor returns; every caller passes a string literal as the name.
    auto ouvre = [&envoi](const char* nom) {
        return [envoi, nom] { envoi([nom](ModeleReglages& m) { m.Ouvre(nom); }); };
    };
    QMenuBar* barre = fenetre.menuBar();
    QMenu* editquest = barre->addMenu(VersQString("Editer questions"));
    editquest->setObjectName("editquest");
    Ajoute(*editquest, "editqcm", "QCM", fenetre, ouvre("editqcm"));
    Ajoute(*editquest, "editQuiz", "Quiz", fenetre, ouvre("editQuiz"));
    QAction* scores = barre->addAction(VersQString("Editer scores"));
    scores->setObjectName("scores");
    QObject::connect(scores, &QAction::triggered, &fenetre, ouvre("scores"));
    QMenu* infos = barre->addMenu("Infos");
    infos->setObjectName("infos");
    Ajoute(*infos, "repactif", "Répertoire actif"_cp, fenetre,
           [envoi] { envoi([](ModeleReglages& m) { m.repactif_Click(); }); });
    Ajoute(*infos, "codesynctelec", "Texte pour synchro télécommande"_cp, fenetre, ouvre("codesynctelec"));
    Ajoute(*infos, "salleconnectee", "Salle connectée"_cp, fenetre, ouvre("salleconnectee"));
    QMenu* mdp = barre->addMenu("Mots de passe");
    mdp->setObjectName("mdpdivers");
    Ajoute(*mdp, "mdp", "Mot de passe système"_cp, fenetre, ouvre("mdp"));
    QAction* droits = barre->addAction("Droits");
    droits->setObjectName("attribdroits");
    QObject::connect(droits, &QAction::triggered, &fenetre, ouvre("attribdroits"));
    QMenu* actions = barre->addMenu("Actions");
    actions->setObjectName("Actionsdiverses");
    Ajoute(*actions, "resetconfigini", "Reset global vers les paramètres par défaut"_cp, fenetre,
           [envoi] { envoi([](ModeleReglages& m) { m.resetconfigini_Click(); }); });
    Ajoute(*actions, "msgdirect", "Message Direct en Room", fenetre, ouvre("msgdirect"));
    QMenu* pref = barre->addMenu(VersQString("Réglages"_cp));
    pref->setObjectName("preferences");
    Ajoute(*pref, "QuestionsAvecOuSansNum", legendeNumeros, fenetre,
           [envoi] { envoi([](ModeleReglages& m) { m.QuestionsAvecOuSansNum_Click(); }); });
    // An empty function leaves the entry unconnected, so its triggered signal can be hooked below
    // with the checked state as argument.
    QAction* fac = Ajoute(*pref, "FACscores", "Effacer les scores chaque 1er du mois", fenetre, {});
    fac->setCheckable(true);
    // Qt has already toggled the mark when triggered is emitted.
    QObject::connect(fac, &QAction::triggered, &fenetre,
                     [envoi](bool coche) { envoi([coche](ModeleReglages& m) { m.FACscores_Click(coche); }); });
    Ajoute(*pref, "CdesDemarrage", "Commandes à envoyer en room au démarrage"_cp, fenetre, ouvre("CdesDemarrage"));
    Ajoute(*pref, "EffaceGeneralOuPas", "Sans effacement du  général après chaque réception"_cp, fenetre, [] {});
    QAction* quitter = barre->addAction("Quitter");
    quitter->setObjectName("Quitter");
    QObject::connect(quitter, &QAction::triggered, &fenetre, [&fenetre] { fenetre.close(); });
}

// Connections use the window as context, so Qt drops them with the window. Recording under nom
// means a later Ajoute with the same name would replace the earlier entry in entrees_.
QAction* MenusReglages::Ajoute(QMenu& menu, const char* nom, const std::string& legende, QMainWindow& fenetre,
                               std::function<void()> f) {
    QAction* a = menu.addAction(VersQString(legende));
    a->setObjectName(nom);
    if (f) QObject::connect(a, &QAction::triggered, &fenetre, std::move(f));
    entrees_[nom] = a;
    return a;
}

// Null for any name never given to Ajoute, including the top-level actions scores, attribdroits
// and Quitter.
QAction* MenusReglages::Entree(const std::string& nom) const {
    const auto it = entrees_.find(nom);
    return it == entrees_.end() ? nullptr : it->second;
}

} // namespace zq
