/*
 * Loads the owners and operators lists from rights.txt, answers rights-level lookups, and applies
 * edits by writing a new file before touching the lists in memory. Every edit works on copies of
 * both lists and hands them to Enregistre, which writes [Oprs] then [Owners] and, only when the
 * write succeeded, passes them to Adopte. Adopte rebuilds the joined display strings from the
 * vectors, so those strings always match the vectors. Names are compared without regard to case.
 */
#include "room/Droits.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"

#include <algorithm>

namespace zq {
namespace {

// Reads the keys "1", "2", … up to MaxNoms and stops at the first empty value, so a gap drops
// every later name: with 1=A, 2 empty and 3=C, only A is kept.
std::vector<std::string> LitSection(const IniLu& ini, const std::string& section) {
    std::vector<std::string> noms;
    for (int i = 1; i <= Droits::MaxNoms; ++i) {
        std::string v = ini.Lit(section, std::to_string(i));
        if (v.empty()) break;
        noms.push_back(std::move(v));
    }
    return noms;
}

bool Contient(const std::vector<std::string>& noms, const std::string& pseudo) {
    return std::any_of(noms.begin(), noms.end(), [&](const std::string& n) { return EgalTexte(n, pseudo); });
}

void EcritSection(std::string& contenu, const char* section, const std::vector<std::string>& noms) {
    contenu += std::string("[") + section + "]\r\n";
    for (std::size_t i = 0; i < noms.size(); ++i) contenu += std::to_string(i + 1) + "=" + noms[i] + "\r\n";
}

} // namespace

std::string Droits::CheminFichier() { return CheminAppli() + "/rights.txt"; }

bool Droits::NomValide(const std::string& pseudo) {
    return !pseudo.empty() && InStr(pseudo, "°"_cp) == 0 && pseudo.find_first_of("\r\n") == std::string::npos;
}

void Droits::LitDroits() {
    const IniLu ini(CheminFichier());
    auto oprs = LitSection(ini, "Oprs");
    auto owners = LitSection(ini, "Owners");
    Adopte(std::move(owners), std::move(oprs));
}

void Droits::Adopte(std::vector<std::string> owners, std::vector<std::string> oprs) {
    tabOwners_ = std::move(owners);
    tabOprs_ = std::move(oprs);
    // Each name is followed by its separator, the last one too: owners A and B give "A°B°" and "A
    // -  B  -  ".
    const auto construit = [](const std::vector<std::string>& noms, std::string& liste, std::string& affichage) {
        liste.clear();
        affichage.clear();
        for (const auto& n : noms) {
            liste += n + "°"_cp;
            affichage += n + "  -  ";
        }
    };
    construit(tabOwners_, listeOwners_, affichageOwners_);
    construit(tabOprs_, listeOprs_, affichageOprs_);
}

int Droits::NiveauDroits(const std::string& pseudo) const {
    // Owners are checked before operators, so a name found in both lists gets level 1.
    if (pseudo.empty()) return 3;
    if (Contient(tabOwners_, pseudo)) return 1;
    if (Contient(tabOprs_, pseudo)) return 2;
    return 3;
}

ResultatAjout Droits::Ajoute(NiveauListe niveau, const std::string& pseudo) {
    const std::string nom = Trim(pseudo);
    if (!NomValide(nom)) return ResultatAjout::Invalide;
    // The changes are made on copies, so a refusal or a failed write leaves the stored lists as
    // they were.
    auto owners = tabOwners_;
    auto oprs = tabOprs_;
    auto& liste = niveau == NiveauListe::Owners ? owners : oprs;
    if (Contient(liste, nom)) return ResultatAjout::DejaDansListe;
    // The count is checked after the duplicate test, so adding a name already in a full list
    // reports DejaDansListe.
    if (static_cast<int>(liste.size()) >= MaxNoms) return ResultatAjout::ListePleine;
    liste.push_back(nom);
    return Enregistre(std::move(owners), std::move(oprs)) ? ResultatAjout::Ajoute : ResultatAjout::EchecEcriture;
}

bool Droits::Retire(NiveauListe niveau, const std::string& pseudo) {
    const std::string nom = Trim(pseudo);
    if (nom.empty()) return false;
    auto owners = tabOwners_;
    auto oprs = tabOprs_;
    auto& liste = niveau == NiveauListe::Owners ? owners : oprs;
    const auto avant = liste.size();
    std::erase_if(liste, [&](const std::string& n) { return EgalTexte(n, nom); });
    // When no entry matched, false is returned and the file is not rewritten.
    if (liste.size() == avant) return false;
    return Enregistre(std::move(owners), std::move(oprs));
}

bool Droits::Remplace(std::vector<std::string> owners, std::vector<std::string> oprs) {
    // Names are trimmed before they are checked, invalid ones are dropped, and past the 50th the
    // rest is cut, so the first 50 are kept in order.
    const auto nettoie = [](std::vector<std::string>& noms) {
        for (auto& n : noms) n = Trim(n);
        std::erase_if(noms, [](const std::string& n) { return !NomValide(n); });
        if (noms.size() > static_cast<std::size_t>(MaxNoms)) noms.resize(MaxNoms);
    };
    nettoie(owners);
    nettoie(oprs);
    return Enregistre(std::move(owners), std::move(oprs));
}

// Operators first, then owners, as the rights editor has always written the file.
bool Droits::Enregistre(std::vector<std::string> owners, std::vector<std::string> oprs) {
    std::string contenu;
    EcritSection(contenu, "Oprs", oprs);
    EcritSection(contenu, "Owners", owners);
    if (!EcritFichier(CheminFichier(), contenu)) return false;
    Adopte(std::move(owners), std::move(oprs));
    return true;
}

} // namespace zq
