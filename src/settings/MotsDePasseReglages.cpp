/*
 * Keeps the settings window's remote-control and system passwords as digests, both in config.ini
 * and in the window's fields, with one VerificateurMotDePasse per password that remembers a text
 * once it is stored or matched. The system password is upper-cased everywhere it enters: when it
 * is digested, when it is remembered and when it is checked, so case never matters. A store writes
 * the file first and changes memory only on success. The migration changes memory whatever the
 * write gives.
 */
#include "settings/MotsDePasseReglages.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "settings/FichiersReglages.h"
#include "settings/LiensReglages.h"

namespace zq {

// The two remote guards draw on the same lentTelec_, so a host trying both passwords gets no more
// slow digests than one guard would give it; the room's guard keeps its own allowance.
MotsDePasseReglages::MotsDePasseReglages(ReglagesFenetre& fenetre, const Horloge& horloge)
    : fenetre_(fenetre), gardeTelec_(horloge, lentTelec_), gardeSystemeTelec_(horloge, lentTelec_),
      gardeSalle_(horloge) {}

bool MotsDePasseReglages::MigreEnClair() {
    // Whether or not the digests reach the file, memory holds them: a clear value would match
    // nothing, and the load keeps a digest over the clear value it reads (LitMotDePasseConfig).
    bool ecrit = true;
    // Only a non-empty value that is not already a digest is migrated; an empty value means no
    // password and stays as it is.
    if (const std::string syst = LitConfig("MdpSyst"); !syst.empty() && !EstMotDePasseHache(syst)) {
        fenetre_.MotPasseSysteme = EmpreinteMotPasseSysteme(syst);
        // The digest was made from the upper-cased text, so that is the text remembered.
        verifSysteme_.Retient(UCase(syst), fenetre_.MotPasseSysteme);
        // ecrini comes first in the && so the second password is still written after the first
        // write failed.
        ecrit = ecrini("MdpSyst", fenetre_.MotPasseSysteme) && ecrit;
    }
    if (const std::string telec = LitConfig("MdpTelec"); !telec.empty() && !EstMotDePasseHache(telec)) {
        fenetre_.MotPasseTelec = HacheMotDePasse(telec);
        verifTelec_.Retient(telec, fenetre_.MotPasseTelec);
        ecrit = ecrini("MdpTelec", fenetre_.MotPasseTelec) && ecrit;
    }
    return ecrit;
}

bool MotsDePasseReglages::EnregistreTelec(const std::string& texte) {
    const std::string empreinte = HacheMotDePasse(texte);
    // On a failed write the old digest stays in the field and the verifier, so the old password
    // keeps working.
    if (!ecrini("MdpTelec", empreinte)) return false;
    fenetre_.MotPasseTelec = empreinte;
    verifTelec_.Retient(texte, fenetre_.MotPasseTelec);
    return true;
}

bool MotsDePasseReglages::EnregistreSysteme(const std::string& texte) {
    const std::string empreinte = EmpreinteMotPasseSysteme(texte);
    if (!ecrini("MdpSyst", empreinte)) return false;
    fenetre_.MotPasseSysteme = empreinte;
    // For an empty text the digest is "", so SystemeDefini turns false.
    verifSysteme_.Retient(UCase(texte), empreinte);
    return true;
}

bool MotsDePasseReglages::SystemeDefini() const { return !fenetre_.MotPasseSysteme.empty(); }

bool MotsDePasseReglages::VerifieSysteme(const std::string& texte) const {
    // verifSysteme_ is mutable, so this const check can still remember a match.
    return verifSysteme_.Verifie(UCase(texte), fenetre_.MotPasseSysteme);
}

VerdictMotDePasse MotsDePasseReglages::ControleTelec(const std::string& texte, const std::string& hote, bool lent) {
    return gardeTelec_.Controle(hote, verifTelec_, texte, fenetre_.MotPasseTelec, lent);
}

VerdictMotDePasse MotsDePasseReglages::ControleSysteme(const std::string& texte, const std::string& hote, bool lent) {
    return gardeSystemeTelec_.Controle(hote, verifSysteme_, UCase(texte), fenetre_.MotPasseSysteme, lent);
}

VerdictMotDePasse MotsDePasseReglages::ControleSystemeSalle(const std::string& texte, const std::string& pseudo) {
    return gardeSalle_.Controle(pseudo, verifSysteme_, UCase(texte), fenetre_.MotPasseSysteme);
}

} // namespace zq
