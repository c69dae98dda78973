#pragma once
// The "!" commands of the room: which command a line names, whether the speaker's level and the
// channel allow it, and the refusal or the effect.
#include "platform/Cp1252.h"
#include "platform/Services.h"
#include "room/Aiguillage.h"
#include "room/Contexte.h"
#include "room/Droits.h"
#include "room/EffetsCommandes.h"
#include "room/Langue.h"
#include "room/RelaisStaff.h"
#include "room/SortieSalle.h"

#include <cstdint>
#include <string>

namespace zq {

class DispatcheurCommandes final : public Commandes {
public:
    // "!RAZ" with a system password that cannot be checked now.
    static inline const std::string kTexteRazPlusTard =
        "Erreur ! Le robot est occupé, retapez la commande dans quelques secondes !"_cp;
    // "!RAZ" with the right password, when the scores database refused to clear the scores.
    static inline const std::string kTexteRazRate = "Erreur ! Les scores n'ont pas pu être effacés !"_cp;

    DispatcheurCommandes(SortieSalle& sortie, Sommeil& sommeil, const Horloge& horloge, const Droits& droits,
                         const TextesLangue& textes, const ReglagesSalle& reglages, RelaisStaff& relais,
                         std::string idRobot);

    void traitecommande(const std::string& texte, const std::string& pseudo, const LigneSalle& ligne) override;
    // texte still begins with the one-character command prefix.
    void traitecommande(const std::string& texte, const std::string& pseudo, bool EstMsgPrive);

    // Starts the count behind TEMPSCONN: the robot has just been connected to the room.
    void NoteConnexion();
    // Whole minutes since then; 0 before any connection.
    long MinutesConnecte() const;

    // Where the commands' effects go; the application points it at the real ones.
    EffetsCommandes* effets = &sansEffets_;

    struct Appel;
    struct Rangee;

private:
    void RefusA(const Appel& a);
    void RefusB(const Appel& a);
    void RefusC(const Appel& a);
    void RefusM(const Appel& a);

    void Play(const Appel& a);
    void MsgNiv12(const Appel& a);
    void MsgNiv1(const Appel& a);
    void TempsConn(const Appel& a);
    void ModPartOn(const Appel& a);
    void ModPartOff(const Appel& a);
    void ListePerso(const Appel& a);
    void Perso(const Appel& a);
    void AideMod(const Appel& a);
    void NbVotants(const Appel& a);
    void Action(const Appel& a);
    void Noirs(const Appel& a);
    void Recidive(const Appel& a);
    void Telec(const Appel& a);
    void FourasOn(const Appel& a);
    void MotusOn(const Appel& a);
    void MotusOff(const Appel& a);
    void MathsOn(const Appel& a);
    void Raz(const Appel& a);
    void Pause(const Appel& a);
    void Reprise(const Appel& a);
    void MathsOff(const Appel& a);
    void FourasOff(const Appel& a);
    void AnagOn(const Appel& a);
    void AnagOff(const Appel& a);
    void HumourOn(const Appel& a);
    void HumourOff(const Appel& a);
    void ListNiv(const Appel& a);
    void Rep(const Appel& a);
    void QcmOn(const Appel& a);
    void Top(const Appel& a);
    void Ver(const Appel& a);
    void Scores(const Appel& a);
    void Q(const Appel& a);
    void QuizOn(const Appel& a);
    void QuizOff(const Appel& a);
    void QcmOff(const Appel& a);
    void Vote(const Appel& a);
    void Choix(const Appel& a);
    void Voir(const Appel& a);
    void Aide(const Appel& a);
    void AideJeux(const Appel& a);

    static const Rangee* Table(std::size_t& taille);

    SortieSalle& sortie_;
    Sommeil& sommeil_;
    const Horloge& horloge_;
    const Droits& droits_;
    const TextesLangue& textes_;
    const ReglagesSalle& reglages_;
    RelaisStaff& relais_;
    std::string idRobot_;
    bool connecte_ = false;
    std::int64_t debutConnexionMs_ = 0;
    EffetsCommandes sansEffets_;
};

} // namespace zq
