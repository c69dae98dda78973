#include "room/Veille.h"

#include "platform/Cp1252.h"
#include "room/Attachement.h"
#include "room/SortieSalle.h"

namespace zq {

Veille::Veille(Services& services, const PoigneesChat& poignees, EtatSalle& etat, VeilleSalle& veille,
               SortieSalle& sortie, Attachement& attachement, const ReglagesVeille& reglages, PauseJeuxSalle& pause,
               std::function<void(const std::string&)> EnvoiSocket)
    : services_(services), poignees_(poignees), etat_(etat), veille_(veille), sortie_(sortie),
      attachement_(attachement), reglages_(reglages), pause_(pause), envoiSocket_(std::move(EnvoiSocket)),
      controleConnecte_(services.minuteries.Cree(IntervalleMs)) {
    controleConnecte_->SurTick([this] { ControleConnecte_Timer(); });
}

void Veille::ControleConnecte_Timer() {
    // The reading loop only clears the echo watch outside a pause, so a pause must not count either.
    if (!sortie_.DernierTexteEnvoye.empty() && LiaisonChatOk && !veille_.JeuxEnPause) ++veille_.CompteurVeille;
    if (!etat_.AdresseIPSite.empty() && !etat_.InfoSiteEnvoyee) {
        const std::string rapport = attachement_.EnvoiInfoSite();
        if (envoiSocket_) envoiSocket_(rapport);
    }
    LiaisonChatOk = veille_.CompteurVeille < SeuilVeille;
    VerifieFenetreChat();
    PauseSiInactif();
}

void Veille::VerifieFenetreChat() {
    const TableFenetres& f = services_.fenetres;
    const Hwnd texte = f.FindWindowEx(poignees_.hWndFenetreChoisie, 0, "RichEdit20W");
    const Hwnd saisie = f.FindWindowEx(poignees_.hWndFenetreChoisie, 0, "Edit");
    const Hwnd bouton = f.FindWindowEx(poignees_.hWndFenetreChoisie, 0, "Button");
    if (texte == 0 || saisie == 0 || bouton == 0 || !f.IsWindowVisible(texte)) {
        etat_.FenetreChatPerdue = true;
        LiaisonChatOk = false;
    }
}

void Veille::PauseSiInactif() {
    if (!reglages_.AvecStopJeuxAuto || veille_.JeuxEnPause) return;
    ++veille_.CompteurInactivite;
    if (veille_.CompteurInactivite <= reglages_.DelaiStopJeuxAuto) return;
    // The whole change is made before anything else runs, so no command sees half a pause.
    veille_.JeuxEnPause = true;
    veille_.CompteurInactivite = 0;
    sortie_.AjouteFileEnvoi("(*) Jeux arrêtés par suite d'inactivité. (*)"_cp);
    pause_.PauseAutomatique();
}

VerrouClic::VerrouClic(Horloge& horloge, FabriqueMinuteries& minuteries)
    : horloge_(horloge), timerbloqueclic_(minuteries.Cree(1000)) {
    timerbloqueclic_->SurTick([this] { Timerbloqueclic_Timer(); });
}

void VerrouClic::Verrouille() {
    HeureVerrouClic_ = horloge_.MonotoneMs();
    ClicVerrouille_ = true;
    timerbloqueclic_->SetEnabled(true);
}

void VerrouClic::Timerbloqueclic_Timer() {
    if (horloge_.MonotoneMs() - HeureVerrouClic_ < 1000) return;
    ClicVerrouille_ = false;
    timerbloqueclic_->SetEnabled(false);
}

} // namespace zq
