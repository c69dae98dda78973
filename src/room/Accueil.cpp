#include "room/Accueil.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "platform/Fichiers.h"
#include "room/TraitementLigne.h"

#include <filesystem>
#include <system_error>

namespace zq {

namespace {

std::string FichierAppli(const char* nom) { return CheminAppli() + "/" + nom; }

} // namespace

AccueilEntrants::AccueilEntrants(Services& services, const PoigneesChat& poignees, const EtatSalle& etat,
                                 const TextesLangue& textes, SortieSalle& sortie, const Droits& droits,
                                 const VeilleSalle& veille, LecteurSon& son, ReglagesAccueil& reglages,
                                 SuitesAccueil& suites)
    : FichierSonEntree(CheminAppli() + "/dingdong.wav"), services_(services), poignees_(poignees), etat_(etat),
      textes_(textes), sortie_(sortie), droits_(droits), veille_(veille), son_(son), reglages_(reglages),
      suites_(suites) {}

std::string AccueilEntrants::Remplace(const std::string& texte, const std::string& pseudo) const {
    return Replace(Replace(texte, "$N", pseudo), "$R", etat_.NomSalle);
}

void AccueilEntrants::TraiteEntree(const std::string& ligne) {
    if (InStr(ligne, kPriveAnglais) || InStr(ligne, PriveFrancais())) return;

    std::string pseudo = Trim(Replace(ligne, kEntreeFrancaise, ""));
    if (InStr(ligne, kEntreeAnglaise)) pseudo = Trim(Replace(ligne, kEntreeAnglaise, ""));
    // Nobody to greet, and an empty name would turn "/msg name text" into another command.
    if (pseudo.empty() || pseudo == dernierEntrant_) return;

    auto& sommeil = services_.sommeil;
    if (reglages_.AvecAccueilPublic && !reglages_.TexteAccueilPublic.empty()) {
        sortie_.EnvoiTexteSalon(Remplace(reglages_.TexteAccueilPublic, pseudo));
        sommeil.Dors(500);
    } else if (reglages_.AvecAccueilStandard) {
        const std::string fin = etat_.NomSalle == "nom inconnu" ? " notre room ! (*)" : " " + etat_.NomSalle + "! (*)";
        sortie_.EnvoiTexteSalon(" (*) " + pseudo + ",  " + textes_.T(21) + fin);
        sommeil.Dors(500);
    }

    if (droits_.NiveauDroits(pseudo) == 1) {
        sortie_.EnvoiMessagePrive(pseudo, "Bienvenue, " + pseudo + " mode d'emploi complet disponible ici : <a>" +
                                              reglages_.AdresseModeEmploi + "</a>");
        sommeil.Dors(500);
    }

    // An empty private text would go out as an empty message.
    if (reglages_.AvecAccueilPrive && !reglages_.TexteAccueilPrive.empty()) {
        sortie_.EnvoiMessagePrive(pseudo, Remplace(reglages_.TexteAccueilPrive, pseudo));
        sommeil.Dors(1000);
    }

    SonEntree();

    std::string prefixe;
    if (reglages_.SonneRouge) prefixe = "W";
    if (reglages_.SonneVert) prefixe += "OP";
    if (!prefixe.empty()) sortie_.EnvoiTexteSalon("/msg '" + prefixe + "' " + " Entrée de "_cp + pseudo + " ! /ding");

    if (!sansSalutPerso_) {
        const std::string pseudoMaj = UCase(pseudo);
        if (reglages_.AvecSalutPublic) {
            if (const SalutPerso* s = Salut(pseudoMaj, "Public")) {
                sortie_.EnvoiTexteSalon(Remplace(s->Annonce, pseudo));
                sommeil.Dors(700);
            }
        }
        if (reglages_.AvecSalutPrive) {
            if (const SalutPerso* s = Salut(pseudoMaj, "Perso")) {
                sortie_.EnvoiMessagePrive(pseudo, Remplace(s->Annonce, pseudo));
                sommeil.Dors(700);
            }
        }
    }

    if (veille_.JeuxEnPause) {
        sommeil.Dors(500);
        if (suites_.JeuxPausesParAdmin())
            sortie_.EnvoiTexteSalon(
                pseudo + ", les jeux sont en pause, arrêtés par un admin. Demandez lui pour les relancer !"_cp);
        else sortie_.EnvoiTexteSalon(pseudo + ", les jeux sont en pause, tapez !play pour les relancer");
    }

    if (suites_.VoteEnCours()) {
        sommeil.Dors(500);
        suites_.TraiteEntreeVote(pseudo);
    }

    dernierEntrant_ = pseudo;
}

void AccueilEntrants::SonEntree() {
    if (reglages_.AvecSonSalle) {
        if (sortie_.FenetresChatBloquees()) return;
        // Held talk button: the sound goes out on the microphone and is heard here as well.
        auto& f = services_.fenetres;
        f.SendMessageClic(poignees_.hWndBoutonMicro, WM_LBUTTONDOWN);
        f.SendMessageClic(poignees_.hWndBoutonMicro, WM_LBUTTONUP);
        services_.sommeil.Dors(100);
        son_.Joue(FichierSonEntree, true);
        f.SendMessageClic(poignees_.hWndBoutonMicro, WM_LBUTTONDOWN);
        f.SendMessageClic(poignees_.hWndBoutonMicro, WM_LBUTTONUP);
        services_.sommeil.Dors(100);
    } else if (reglages_.AvecSonPC) {
        son_.Joue(FichierSonEntree, false);
    }
}

const SalutPerso* AccueilEntrants::Salut(const std::string& pseudoMaj, const char* mode) const {
    for (const auto& s : tabSalutPerso_)
        if (s.Pseudo == pseudoMaj && s.Mode == mode) return &s;
    return nullptr;
}

void AccueilEntrants::LitSalutsPerso() {
    const std::string fichier = FichierAppli("salutperso.txt");
    tabSalutPerso_.clear();
    sansSalutPerso_ = true;
    if (!FichierExiste(fichier)) return;
    const IniLu ini(fichier);
    for (int i = 1; i <= MaxSalutsPerso; ++i) {
        const std::string cle = Str(i);
        const std::string pseudo = ini.Lit("Pseudo", cle);
        if (pseudo.empty()) break;
        // The editor keeps "=" of a nick as "µ", since "=" ends an ini key.
        tabSalutPerso_.push_back({UCase(Replace(pseudo, "µ"_cp, "=")), ini.Lit("Annonce", cle), ini.Lit("Mode", cle)});
    }
    sansSalutPerso_ = tabSalutPerso_.empty();
}

void AccueilEntrants::LitTextesAccueil() {
    const std::string publique = FichierAppli("msgaccueil.txt");
    reglages_.TexteAccueilPublic = FichierExiste(publique) ? LitIni("Texte", "1", publique) : std::string();

    const std::string prive = FichierAppli("msgperso.txt");
    reglages_.TexteAccueilPrive.clear();
    if (FichierExiste(prive)) {
        reglages_.TexteAccueilPrive = LitIni("Texte", "1", prive);
        if (reglages_.TexteAccueilPrive.empty()) {
            std::error_code ec;
            std::filesystem::remove(CheminSysteme(prive), ec);
        }
    }
}

} // namespace zq
