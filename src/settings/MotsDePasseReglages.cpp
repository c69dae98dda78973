#include "settings/MotsDePasseReglages.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "settings/FichiersReglages.h"
#include "settings/LiensReglages.h"

namespace zq {

MotsDePasseReglages::MotsDePasseReglages(ReglagesFenetre& fenetre, const Horloge& horloge)
    : fenetre_(fenetre), gardeTelec_(horloge), gardeSalle_(horloge) {}

void MotsDePasseReglages::MigreEnClair() {
    const std::string syst = LitConfig("MdpSyst");
    if (!syst.empty() && !EstMotDePasseHache(syst)) ecrini("MdpSyst", EmpreinteMotPasseSysteme(syst));
    const std::string telec = LitConfig("MdpTelec");
    if (!telec.empty() && !EstMotDePasseHache(telec)) ecrini("MdpTelec", HacheMotDePasse(telec));
}

void MotsDePasseReglages::EnregistreTelec(const std::string& texte) {
    fenetre_.MotPasseTelec = HacheMotDePasse(texte);
    verifTelec_.Retient(texte, fenetre_.MotPasseTelec);
    ecrini("MdpTelec", fenetre_.MotPasseTelec);
}

bool MotsDePasseReglages::EnregistreSysteme(const std::string& texte) {
    const std::string empreinte = EmpreinteMotPasseSysteme(texte);
    if (!ecrini("MdpSyst", empreinte)) return false;
    fenetre_.MotPasseSysteme = empreinte;
    verifSysteme_.Retient(UCase(texte), empreinte);
    return true;
}

bool MotsDePasseReglages::SystemeDefini() const { return !fenetre_.MotPasseSysteme.empty(); }

bool MotsDePasseReglages::VerifieSysteme(const std::string& texte) const {
    return verifSysteme_.Verifie(UCase(texte), fenetre_.MotPasseSysteme);
}

VerdictMotDePasse MotsDePasseReglages::ControleTelec(const std::string& texte, const std::string& hote, bool lent) {
    return gardeTelec_.Controle(hote, verifTelec_, texte, fenetre_.MotPasseTelec, lent);
}

VerdictMotDePasse MotsDePasseReglages::ControleSysteme(const std::string& texte, const std::string& hote, bool lent) {
    return gardeTelec_.Controle(hote, verifSysteme_, UCase(texte), fenetre_.MotPasseSysteme, lent);
}

VerdictMotDePasse MotsDePasseReglages::ControleSystemeSalle(const std::string& texte, const std::string& pseudo) {
    return gardeSalle_.Controle(pseudo, verifSysteme_, UCase(texte), fenetre_.MotPasseSysteme);
}

} // namespace zq
