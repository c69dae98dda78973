#pragma once
// The support message window (Message): a message to the robot maker's support team, sent as one
// record over the server link, which later shows the team's acknowledgment here.
#include "platform/Cp1252.h"
#include "platform/Services.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zq {

struct AppelsMessageSupport {
    // The server link's EnvoiSocket.
    std::function<void(const std::string&)> EnvoiSocket;
    // Clears the link's MessageTransmis.
    std::function<void()> EffaceMessageTransmis;
};

class MessageSupport {
public:
    static inline const std::string kEnvoyer = "Envoyer le message au support";
    static inline const std::string kCorrige = "OK je corrige";
    static inline const std::string kErreur = "Erreur ! Au moins un champ n'est pas rempli !";
    static inline const std::string kTropLong = "Erreur ! Message trop long, raccourcissez le texte !";
    static inline const std::string kEnCours = "Message en cours d'acheminement ...";
    static inline const std::string kSansReponse =
        "Aucune réponse du serveur : le message n'est peut-être pas arrivé. Votre texte est gardé, vous pouvez le renvoyer plus tard."_cp;
    // How long a send waits for its acknowledgment (the server exchanges' own wait).
    static constexpr int kDelaiReponseMs = 10000;
    // VB colours (blue in the high byte).
    static constexpr std::uint32_t kRouge = 0xFF;
    static constexpr std::uint32_t kVert = 0xC000;
    static constexpr std::uint32_t kBlanc = 0xFFFFFF;

    // Where the status frame Frame1 stands: its own place under the form, over the message box
    // (an error), or at the top of the message box (the acknowledgment).
    enum class PlaceCadre { Normale, SurTexte, HautDeTexte };

    MessageSupport(Sommeil& sommeil, AppelsMessageSupport appels);

    void Charge(); // Form_Load
    void Envoi(const std::string& Pseudo, const std::string& Visio, const std::string& Email, const std::string& Texte);
    // The acknowledgment arrived (the server link's MessageTransmis call).
    void MontreMessageTransmis();
    // The wait of send number `numero` is over: without its acknowledgment, the operator is told
    // that no answer came. What was typed stays in the window, ready to be sent again.
    void SansReponse(int numero);

    const std::string& CaptionEnvoi() const { return caption_; }
    bool EnvoiActif() const { return envoiActif_; }
    PlaceCadre Cadre() const { return cadre_; }
    std::uint32_t CouleurCadre() const { return couleurCadre_; }
    const std::string& Label7() const { return label7_; }
    std::uint32_t CouleurLabel7() const { return couleurLabel7_; }
    // A send waits for its acknowledgment; each send has its number.
    bool EnAttente() const { return enAttente_; }
    int NumeroEnvoi() const { return numeroEnvoi_; }

private:
    // Frame1 in red over the message box with the text, until the operator acknowledges it.
    void MontreErreur(const std::string& texte);

    Sommeil& sommeil_;
    AppelsMessageSupport appels_;
    std::string caption_ = kEnvoyer;
    bool envoiActif_ = true;
    PlaceCadre cadre_ = PlaceCadre::Normale;
    std::uint32_t couleurCadre_ = 0;
    std::string label7_;
    std::uint32_t couleurLabel7_ = 0;
    bool enAttente_ = false;
    int numeroEnvoi_ = 0;
};

} // namespace zq
