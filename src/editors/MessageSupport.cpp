/*
 * Model of the support message window. Envoi checks that all four fields are filled and that the
 * record fits in one datagram. It then sends that record through the EnvoiSocket callback and
 * starts a wait tagged with the new send number. MontreMessageTransmis or SansReponse ends the
 * wait. An error puts the frame over the text and sets the button caption to kCorrige, so the next
 * Envoi only clears the error.
 */
#include "editors/MessageSupport.h"

#include "room/LienServeur.h"

#include <utility>

namespace zq {

MessageSupport::MessageSupport(Sommeil& sommeil, AppelsMessageSupport appels)
    : sommeil_(sommeil), appels_(std::move(appels)) {}

void MessageSupport::Charge() {
    // An unset callback is skipped.
    if (appels_.EffaceMessageTransmis) appels_.EffaceMessageTransmis();
}

void MessageSupport::Envoi(const std::string& Pseudo, const std::string& Visio, const std::string& Email,
                           const std::string& Texte) {
    // While an error shows, a press only restores the button and frame and sends nothing, even
    // with every field now filled.
    if (caption_ == kCorrige) {
        caption_ = kEnvoyer;
        cadre_ = PlaceCadre::Normale;
        return;
    }
    if (Pseudo.empty() || Visio.empty() || Email.empty() || Texte.empty()) {
        MontreErreur(kErreur);
        return;
    }
    const std::string separateur = "#£"_cp;
    const std::string record = "MSG" + Pseudo + separateur + Visio + separateur + Email + separateur + Texte;
    // Sent anyway, it would make the socket fail and close the server link for the rest of the run.
    if (!LienServeur::TientDansUnDatagramme(record)) {
        MontreErreur(kTropLong);
        return;
    }
    if (appels_.EnvoiSocket) appels_.EnvoiSocket(record);
    couleurCadre_ = kVert;
    label7_ = kEnCours;
    enAttente_ = true;
    // Each send gets its own number. After send 1 and then send 2, a late SansReponse(1) changes
    // nothing, because numeroEnvoi_ is already 2.
    ++numeroEnvoi_;
    // The caller is held for 1000 ms through Sommeil once the record is out.
    sommeil_.Dors(1000);
}

void MessageSupport::MontreErreur(const std::string& texte) {
    couleurCadre_ = kRouge;
    cadre_ = PlaceCadre::SurTexte;
    label7_ = texte;
    couleurLabel7_ = kBlanc;
    caption_ = kCorrige;
}

void MessageSupport::SansReponse(int numero) {
    // This also does nothing once the acknowledgment has come, since MontreMessageTransmis clears
    // enAttente_.
    if (!enAttente_ || numero != numeroEnvoi_) return;
    enAttente_ = false;
    couleurCadre_ = kRouge;
    cadre_ = PlaceCadre::Normale;
    label7_ = kSansReponse;
    couleurLabel7_ = kBlanc;
}

void MessageSupport::MontreMessageTransmis() {
    // This ends the wait of whichever send is pending. Nothing here sets envoiActif_ back to true.
    enAttente_ = false;
    couleurCadre_ = LienServeur::kCouleurMessageTransmis;
    cadre_ = PlaceCadre::HautDeTexte;
    label7_ = LienServeur::kTexteMessageTransmis;
    envoiActif_ = false;
}

} // namespace zq
