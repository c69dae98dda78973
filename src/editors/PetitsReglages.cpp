#include "editors/PetitsReglages.h"

#include "core/Ini.h"
#include "settings/MotDePasse.h"
#include "core/Texte.h"

#include <utility>

namespace zq {

EditeurRaisonKick::EditeurRaisonKick(TextesLangue& textes, std::string fichierLangue)
    : textes_(textes), fichierLangue_(std::move(fichierLangue)) {}

std::string EditeurRaisonKick::Charge() const { return LitIni("Quiz", Str(NumeroRaison), fichierLangue_); }

void EditeurRaisonKick::Valide(const std::string& raison) {
    if (raison.empty()) return;
    EcritIni("Quiz", Str(NumeroRaison), raison, fichierLangue_);
    textes_.ChangeTexteQuiz(NumeroRaison, raison);
}

EditeurCommandesDem::EditeurCommandesDem(std::array<std::string, 3>& CommandesDemarrage)
    : commandes_(CommandesDemarrage) {}

void EditeurCommandesDem::Valide(const std::array<std::string, 3>& boites) {
    for (std::size_t k = 0; k < boites.size(); ++k) {
        ecrini("Commande" + Str(static_cast<long>(k + 1)), boites[k]);
        commandes_[k] = boites[k];
    }
}

EditeurMotPasseSysteme::EditeurMotPasseSysteme(std::string& MotPasseSysteme) : empreinte_(MotPasseSysteme) {}

void EditeurMotPasseSysteme::Valide(const std::string& texte) {
    empreinte_ = EmpreinteMotPasseSysteme(texte);
    ecrini("MdpSyst", empreinte_);
}

} // namespace zq
