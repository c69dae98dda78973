/*
 * Supplies the caption a button or label shows: the model's own when it has one, otherwise a
 * default from a fixed table keyed by control name.
 */
#include "settingsui/Legendes.h"

#include "platform/Cp1252.h"

#include <map>

namespace zq {

namespace {

// Built once, on the first call, and kept for the program's life. The accented entries are cp1252
// bytes through _cp, so the same conversion serves them and the model's captions.
const std::map<std::string, std::string>& LegendesInitiales() {
    static const std::map<std::string, std::string> legendes = {
        // Games
        {"Check13", "Au démarrage"_cp},
        {"Check14", "Au démarrage"_cp},
        {"Check22", "Au démarrage"_cp},
        {"Check24", "Au démarrage"_cp},
        {"Check23", "Au démarrage"_cp},
        {"Check7", "Au démarrage"_cp},
        {"Check2", "Donner la réponse"_cp},
        {"Check15", "Donner la réponse"_cp},
        {"Check10", "Rappel des scores"},
        {"Check6", "Traits d'humour"},
        {"Check18", "Arrêt des jeux si inactivité"_cp},
        {"VoirRep", "Voir réponses"_cp},
        {"Image3", "Fermer"},
        {"Enlever", "Enlever la pause"},
        {"AnnulerChoixQCMPerso", "Annuler"},
        {"Label68", "Annuler"},
        // Welcome and announcements
        {"Check21", "Accueil standard des entrants"},
        {"Check11", "Message d'accueil en public"},
        {"Check5", "Message d'accueil en privé"_cp},
        {"Check4", "Salutations personnalisées en public"_cp},
        {"Check8", "Salutations personnalisées en privé"_cp},
        {"Check3", "Annonces automatiques"},
        {"Check26", "Vote en cours"},
        {"Label39", "(proposé aux entrants)"_cp},
        {"Check16", "Son d'entrée en room (micro)"_cp},
        {"Check19", "Son d'entrée sur le PC"_cp},
        {"Check20", "Alerte d'entrée aux W"_cp},
        {"Check27", "Alerte d'entrée aux OP"_cp},
        {"AccueilGenPublic", "Configurer"},
        {"AccueilHelp", "?"},
        {"salutations", "Configurer"},
        {"AccueilPersoPublic", "Configurer"},
        {"Command3", "?"},
        {"Command6", "Annonces"},
        {"CmdAccesVote", "  Accéder  "_cp},
        {"Command14", "Test"},
        // Moderation
        {"Check25", "Question piège"_cp},
        {"Command11", "?"},
        {"ReyCommand2", "Phrase de kick"},
        {"Option1", "Activée"_cp},
        {"Option2", "Désactivée"_cp},
        {"ReyCommand3", "Configurer"},
        // Remote control
        {"Check17", "Télécommande active"_cp},
        {"Command10", "Mot de passe"},
        {"ReyCommand1", "Codes de connexion"},
        // Misc
        {"Check9", "Enregistrer l'historique du chat"_cp},
        {"Check1", "Avec interligne"},
        {"Check12", "Sans interligne"},
    };
    return legendes;
}

} // namespace

QString LegendeControle(const std::string& nom, const std::string& captionModele) {
    // A non-empty caption from the model always wins, even for names in the table.
    if (!captionModele.empty()) return VersQString(captionModele);
    const auto& l = LegendesInitiales();
    const auto it = l.find(nom);
    // A name found in neither gives an empty QString, so the widget shows no text.
    return it == l.end() ? QString() : VersQString(it->second);
}

} // namespace zq
