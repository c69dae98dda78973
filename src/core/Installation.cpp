/*
 * Reads the "Installation" section through a small private reader and fills each setting, falling
 * back to the class defaults when a value is missing or unusable. Each enciphered setting is
 * trimmed, hex-decoded and deciphered under the built-in text key. Clear settings are only
 * trimmed, and port ranges are read as two bounded numbers. ChiffreValeur builds the stored form
 * that this reading path turns back into the clear value.
 */
#include "core/Installation.h"

#include "core/CryptText.h"
#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Fichiers.h"

#include <optional>

namespace zq {

namespace {

// The stored values are enciphered under the program's built-in text key.
constexpr std::string_view kCleStockage = ParametresInstallation::kDefautCleTexteChiffre;

class LecteurInstallation {
public:
    explicit LecteurInstallation(const std::string& fichier) : fichier_(fichier) {}

    // A value made only of blanks trims to empty and so gives the default, the same as a missing
    // key.
    std::string Clair(const char* cle, std::string_view defaut) const {
        const std::string valeur = Trim(Lit(cle));
        return valeur.empty() ? std::string(defaut) : valeur;
    }

    std::string Chiffre(const char* cle, std::string_view defaut) const {
        const std::string stocke = Trim(Lit(cle));
        if (stocke.empty()) return std::string(defaut);
        // An empty result from deciphering falls back to the default, just as an empty stored
        // value does.
        const std::string clair = DecryptText(DecodeHex(stocke), std::string(kCleStockage));
        return clair.empty() ? std::string(defaut) : clair;
    }

    // Both ends of a range, or the default range when either is missing, out of 1-65535 or
    // when they are in the wrong order.
    PlagePorts Plage(const char* clePremier, const char* cleDernier, PlagePorts defaut) const {
        const std::optional<int> premier = Port(Lit(clePremier));
        const std::optional<int> dernier = Port(Lit(cleDernier));
        if (!premier || !dernier || *premier > *dernier) return defaut;
        return {*premier, *dernier};
    }

private:
    std::string Lit(const char* cle) const {
        return LitIni(std::string(ParametresInstallation::kSection), cle, fichier_);
    }

    // At most five digits, so v stays below 100000 and cannot overflow before the range check. For
    // example, "08080" gives 8080, "70000" is out of range, and "+80" is refused.
    static std::optional<int> Port(const std::string& texte) {
        const std::string t = Trim(texte);
        if (t.empty() || t.size() > 5) return std::nullopt;
        int v = 0;
        for (const char c : t) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
        }
        if (v < 1 || v > 65535) return std::nullopt;
        return v;
    }

    std::string fichier_;
};

} // namespace

ParametresInstallation::ParametresInstallation()
    : ParametresInstallation(CheminAppli() + "/" + std::string(kNomFichier)) {}

// Each lookup goes through LitIni, which reads and parses the file again, so the eleven key reads
// below each read the file anew.
ParametresInstallation::ParametresInstallation(const std::string& fichier) {
    const LecteurInstallation ini(fichier);
    cleTrames_ = ini.Chiffre("CleTrames", kDefautCleTrames);
    cleTexteChiffre_ = ini.Chiffre("CleTexteChiffre", kDefautCleTexteChiffre);
    hoteServeur_ = ini.Chiffre("HoteServeur", kDefautHoteServeur);
    utilisateurFtp_ = ini.Chiffre("UtilisateurFtp", kDefautUtilisateurFtp);
    mdpFtp_ = ini.Chiffre("MdpFtp", kDefautMdpFtp);
    idRobot_ = ini.Clair("IdRobot", kDefautIdRobot);
    adresseServeur_ = ini.Clair("AdresseServeur", kDefautAdresseServeur);
    portsServeur_ = ini.Plage("PremierPortServeur", "DernierPortServeur", kDefautPortsServeur);
    portsTelec_ = ini.Plage("PremierPortTelec", "DernierPortTelec", kDefautPortsTelec);
}

std::string ParametresInstallation::ChiffreValeur(const std::string& clair) {
    return EncodeHex(EncryptText(clair, std::string(kCleStockage)));
}

} // namespace zq
