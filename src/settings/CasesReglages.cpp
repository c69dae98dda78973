#include "settings/CasesReglages.h"

#include "core/Ini.h"
#include "platform/Cp1252.h"
#include "platform/Dialogues.h"
#include "settings/ConfigReglages.h"
#include "settings/EtatsControles.h"
#include "settings/FichiersReglages.h"
#include "settings/LiensReglages.h"

namespace zq {

CasesReglages::CasesReglages(CiblesCases cibles, EtatsControles& controles, ConfigReglages& config,
                             Dialogues& dialogues, const AppelsReglages& appels)
    : c_(cibles), controles_(controles), config_(config), dialogues_(dialogues), appels_(appels) {
    // These only take their setting and write their key.
    for (const char* b :
         {"Check2", "Check9", "Check10", "Check13", "Check14", "Check15", "Check20", "Check26", "Check27"})
        controles_.SurClic(b, [this, b] { config_.EcritCase(b); });
    // Motus starts with the robot: a click only writes the key for the next start.
    controles_.SurClic("Check7", [this] { config_.EcritCle("Check7"); });
    controles_.SurClic("Check1", [this] { CheckInterligne(controles_.Controle("Check1").Value); });
    controles_.SurClic("Check12", [this] { CheckInterligne(!controles_.Controle("Check12").Value); });
    controles_.SurClic("Check3", [this] { Check3(); });
    for (const char* b : {"Check4", "Check8"}) controles_.SurClic(b, [this, b] { CheckSalut(b); });
    for (const char* b : {"Check5", "Check11"}) controles_.SurClic(b, [this, b] { CheckAccueil(b); });
    controles_.SurClic("Check6", [this] { Check6(); });
    for (const char* b : {"Check16", "Check19"}) controles_.SurClic(b, [this, b] { CheckSon(b); });
    controles_.SurClic("Check17", [this] { Check17(); });
    controles_.SurClic("Check18", [this] { Check18(); });
    controles_.SurClic("Check21", [this] { Check21(); });
    controles_.SurClic("Check22", [this] { Check22(); });
    controles_.SurClic("Check23", [this] { Check23(); });
    controles_.SurClic("Check24", [this] { Check24(); });
    controles_.SurClic("Check25", [this] { Check25(); });
}

int CasesReglages::Message(const std::string& texte, int style, const std::string& titre) {
    return dialogues_.MsgBox(texte, style, titre);
}

// Two boxes for one key: Check1 with line spacing, Check12 without. Refused by the file, both
// show what it holds.
void CasesReglages::CheckInterligne(bool check1Coche) {
    if (!config_.Ecrit("Interligne", Flag(check1Coche))) check1Coche = LitConfig("Interligne") == "1";
    c_.sortie.AvecInterligne = check1Coche;
    controles_.MetValeur("Check1", check1Coche);
    controles_.MetValeur("Check12", !check1Coche);
}

// Personalised greetings, in the room (Check4) or in private (Check8).
void CasesReglages::CheckSalut(const std::string& boite) {
    if (controles_.Controle(boite).Value && !FichierExiste(FichierAppli("salutperso.txt")) &&
        appels_.CreeExempleMsgPers)
        appels_.CreeExempleMsgPers();
    config_.EcritCase(boite);
}

// The general welcome, public (Check11) or private (Check5), replaces the standard one.
void CasesReglages::CheckAccueil(const std::string& boite) {
    const bool prive = boite == "Check5";
    const bool v = controles_.Controle(boite).Value;
    // Ticked, it turns the standard welcome off: both keys in one write.
    std::vector<std::pair<std::string, std::string>> cles{{config_.Cle(boite), Flag(v)}};
    if (v) cles.emplace_back("AnnonceStandard", "0");
    if (!config_.Ecrit(cles)) {
        controles_.MetValeur(boite, LitConfig(config_.Cle(boite)) == "1");
        return;
    }
    (prive ? c_.accueil.AvecAccueilPrive : c_.accueil.AvecAccueilPublic) = v;
    if (!v) return;
    controles_.Coche("Check21", false);
    c_.accueil.AvecAccueilStandard = false;
    const std::string fichier = prive ? "msgperso.txt" : "msgaccueil.txt";
    if (!FichierExiste(FichierAppli(fichier))) {
        auto& exemple = prive ? appels_.CreeExempleMsgAccueilPers : appels_.CreeExempleMsgAccueil;
        if (exemple) exemple();
    }
    (prive ? c_.accueil.TexteAccueilPrive : c_.accueil.TexteAccueilPublic) =
        LitIni("Texte", "1", FichierAppli(fichier));
}

// The entry sound in the room (Check16) or on this computer (Check19); the test button needs one.
void CasesReglages::CheckSon(const std::string& boite) {
    config_.EcritCase(boite);
    controles_.Modifie("Command14").Enabled = c_.accueil.AvecSonSalle || c_.accueil.AvecSonPC;
    controles_.Change("Command14");
}

void CasesReglages::Check3() {
    const bool v = controles_.Controle("Check3").Value;
    if (v && !FichierExiste(FichierAppli("annonces.txt")) && appels_.CreeExempleAnnonces) appels_.CreeExempleAnnonces();
    if (!config_.EcritCle("Check3")) return;
    c_.annonce.SetEnabled(v);
    if (v) {
        // A box in edit mode holds no committed number: keep the last committed period.
        const int n = Nombre(controles_.Controle("tempoensec").Text);
        if (n >= 120 && n <= 640) c_.annonces.PeriodeAnnonces = n;
    }
}

void CasesReglages::Check6() {
    // Refused, the box and the key say the jokes are off.
    const auto refuse = [this](const std::string& texte) {
        Message(texte);
        controles_.MetValeur("Check6", false);
        c_.blagues.Humour().SetEnabled(false);
        config_.EcritCle("Check6");
    };
    if (controles_.Controle("Check6").Value && controles_.Controle("Text7").Text.empty())
        return refuse("Erreur ! Réglez d'abord la temporisation entre les traits d'humour !"_cp);
    if (controles_.Controle("Check6").Value && !FichierExiste(FichierAppli("humour.txt")))
        return refuse("Erreur ! Le fichier humour.txt n'a pas été trouvé dans le répertoire principal"_cp);
    const bool v = controles_.Controle("Check6").Value;
    if (!config_.EcritCle("Check6")) return;
    c_.blagues.Humour().SetEnabled(v);
    if (v) {
        // A box in edit mode holds no committed number: keep the last committed period.
        const int n = Nombre(controles_.Controle("Text7").Text);
        if (n >= 60 && n <= 600) c_.mini.PeriodeHumour = n;
    }
}

// The remote control needs its password first.
void CasesReglages::Check17() {
    LitMotDePasseConfig(c_.fenetre.MotPasseTelec, "MdpTelec");
    const bool v = controles_.Controle("Check17").Value;
    if (v && c_.fenetre.MotPasseTelec.empty()) {
        Message("Erreur ! Vous devez d'abord configurer le mot de passe d'accès à la télécommande !"_cp);
        c_.salle.TelecActive = false;
        controles_.MetValeur("Check17", false);
        config_.EcritCle("Check17");
        return;
    }
    if (config_.EcritCle("Check17")) c_.salle.TelecActive = v;
}

// The idle stop needs a delay: ten minutes when the box is empty.
void CasesReglages::Check18() {
    if (!config_.EcritCase("Check18")) return;
    if (controles_.Controle("Text8").Text.empty()) {
        controles_.MetTexte("Text8", "10");
        c_.veille.DelaiStopJeuxAuto = 600;
    }
}

// The standard welcome replaces the general ones.
void CasesReglages::Check21() {
    if (!config_.EcritCase("Check21") || !controles_.Controle("Check21").Value) return;
    controles_.Coche("Check11", false);
    controles_.Coche("Check5", false);
    config_.Ecrit("AccGenPub", "0");
}

void CasesReglages::Check22() {
    if (controles_.Controle("Check22").Value && !FichierExiste(FichierAppli("fouras.txt"))) {
        Message("Il n'y a pas de fichier d'énigmes du Père Fouras ! Vous devez en faire un d'abord !"_cp, vbCritical,
                kTitreErreur);
        controles_.MetValeur("Check22", false);
        c_.fouras.MetFourasEnCours(false);
    }
    config_.EcritCle("Check22");
}

void CasesReglages::Check23() {
    if (controles_.Controle("Check23").Value && !FichierExiste(FichierAppli("words.txt"))) {
        Message("Il n'y a pas de fichier de mots mélangés ! Vous devez en mettre un d'abord !"_cp, vbCritical,
                kTitreErreur);
        controles_.MetValeur("Check23", false);
        c_.mots.MetMotsEnCours(false);
    }
    if (controles_.Controle("Check23").Value && !c_.mots.PrepareMots()) {
        Message("Le fichier words.txt n'est pas au bon format ! ", vbCritical, kTitreErreur);
        c_.mots.MetMotsEnCours(false);
        controles_.MetValeur("Check23", false);
    }
    config_.EcritCle("Check23");
}

void CasesReglages::Check24() {
    if (controles_.Controle("Check24").Value) {
        if (!FichierExiste(FichierAppli("maths.txt"))) {
            Message("Il n'y a pas de fichier de questions de math ! Vous devez en mettre un d'abord !"_cp, vbCritical,
                    kTitreErreur);
            controles_.MetValeur("Check24", false);
        } else if (LitIni("NbQuestions", "Nombre", FichierAppli("maths.txt")).empty()) {
            Message("Le fichier maths.txt semble ne pas être au bon format !"_cp);
            controles_.MetValeur("Check24", false);
        }
    }
    if (config_.EcritCle("Check24") && controles_.Controle("Check24").Value) LitNombresMaths(c_.maths);
}

// Switched off, an armed trap is disarmed too.
void CasesReglages::Check25() {
    if (config_.EcritCase("Check25") && !controles_.Controle("Check25").Value) c_.piege.Desarme();
}

} // namespace zq
