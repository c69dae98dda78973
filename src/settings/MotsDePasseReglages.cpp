#include "settings/MotsDePasseReglages.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "settings/FichiersReglages.h"
#include "settings/LiensReglages.h"

namespace zq {

MotsDePasseReglages::MotsDePasseReglages(ReglagesFenetre& fenetre, const Horloge& horloge)
    : fenetre_(fenetre), garde_(horloge) {}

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

void MotsDePasseReglages::EnregistreSysteme(const std::string& texte) {
    fenetre_.MotPasseSysteme = EmpreinteMotPasseSysteme(texte);
    verifSysteme_.Retient(UCase(texte), fenetre_.MotPasseSysteme);
    ecrini("MdpSyst", fenetre_.MotPasseSysteme);
}

bool MotsDePasseReglages::VerifieTelec(const std::string& texte) const {
    return verifTelec_.Verifie(texte, fenetre_.MotPasseTelec);
}

bool MotsDePasseReglages::VerifieSysteme(const std::string& texte) const {
    return verifSysteme_.Verifie(UCase(texte), fenetre_.MotPasseSysteme);
}

VerdictMotDePasse MotsDePasseReglages::ControleTelec(const std::string& texte, const std::string& source) {
    return garde_.Controle(source, verifTelec_, texte, fenetre_.MotPasseTelec);
}

VerdictMotDePasse MotsDePasseReglages::ControleSysteme(const std::string& texte, const std::string& source) {
    return garde_.Controle(source, verifSysteme_, UCase(texte), fenetre_.MotPasseSysteme);
}

} // namespace zq
