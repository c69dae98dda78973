#include "room/SortieSalle.h"

namespace zq {

SortieSalle::SortieSalle(Services& services, const PoigneesChat& poignees, const TextesLangue& textes)
    : services_(services), poignees_(poignees), textes_(textes), bouclefifo_(services.minuteries.Cree(1000)) {
    bouclefifo_->SurTick([this] { bouclefifo_Timer(); });
}

void SortieSalle::Tape(const std::string& ligne) {
    auto& f = services_.fenetres;
    f.SendMessageEcritTexte(poignees_.hWndSaisieChat, ligne);
    f.SendMessageClic(poignees_.hWndBoutonEnvoi, WM_LBUTTONDOWN);
    f.SendMessageClic(poignees_.hWndBoutonEnvoi, WM_LBUTTONUP);
}

void SortieSalle::EnvoiTexteSalon(const std::string& texte) {
    if (texte.empty()) return;
    Tape(texte);
    services_.sommeil.Dors(150);
    // A platform command ("/msg", "/kick"...) never shows up in the room: waiting for its echo
    // would make the watchdog judge a live link dead.
    if (texte[0] != '/') DernierTexteEnvoye = texte;
}

void SortieSalle::EnvoiMessagePrive(const std::string& pseudo, const std::string& texte) {
    Tape("/msg " + pseudo + " " + texte);
    services_.sommeil.Dors(250);
}

void SortieSalle::AjouteFileEnvoi(const std::string& texte) {
    bouclefifo_->SetEnabled(false);
    if (IndexFileEnvoi < CapaciteFile) {
        ++IndexFileEnvoi;
        FileEnvoi[static_cast<std::size_t>(IndexFileEnvoi)] = AvecInterligne ? texte + "\r\n " : texte;
    }
    bouclefifo_->SetEnabled(true);
}

void SortieSalle::bouclefifo_Timer() {
    bouclefifo_->SetEnabled(false);
    if (IndexFileEnvoi >= 1) {
        const std::string ligne = FileEnvoi[1];
        for (int i = 1; i < IndexFileEnvoi; ++i)
            FileEnvoi[static_cast<std::size_t>(i)] = FileEnvoi[static_cast<std::size_t>(i + 1)];
        --IndexFileEnvoi;
        EnvoiTexteSalon(ligne);
    }
    bouclefifo_->SetEnabled(true);
}

bool SortieSalle::FenetresChatBloquees() const {
    const auto& f = services_.fenetres;
    return !f.IsWindowEnabled(poignees_.hWndBoutonMicro) || !f.IsWindowEnabled(poignees_.hWndBoutonEtat);
}

void SortieSalle::kicke(const std::string& pseudo) {
    AjouteFileEnvoi("/kick " + pseudo + " " + textes_.Q(33));
    services_.sommeil.Dors(300);
}

} // namespace zq
