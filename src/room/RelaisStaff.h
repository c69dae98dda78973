#pragma once
// The staff relays (a text in private to every operator or every owner) and the watch-list
// readers, which pass the platform's answer to "/watchlist" and "/whowatching" on to the staff
// member who asked.
#include "platform/Fenetres.h"
#include "platform/Services.h"
#include "room/Contexte.h"
#include "room/Droits.h"
#include "room/SortieSalle.h"

#include <string>

namespace zq {

class RelaisStaff {
public:
    RelaisStaff(SortieSalle& sortie, Sommeil& sommeil, const Droits& droits, const TableFenetres& fenetres,
                const PoigneesChat& poignees);

    // texte & " (" & de & ")" to each operator (NIV2) or owner (NIV1) in list order, one second apart.
    void EnvoiMsgNIV2(const std::string& texte, const std::string& de);
    void EnvoiMsgNIV1(const std::string& texte, const std::string& de);

    // Who watches cible / whom cible watches, read from the room text after the requester's order
    // line; nothing is sent while the platform's answer is not there.
    void mateparqui(const std::string& demandeur, const std::string& cible);
    void matequi(const std::string& demandeur, const std::string& cible);

private:
    struct FormeListe;
    void Relaie(const std::string& liste, const std::string& texte, const std::string& de);
    void LitListe(const FormeListe& forme, const std::string& demandeur, const std::string& cible);

    SortieSalle& sortie_;
    Sommeil& sommeil_;
    const Droits& droits_;
    const TableFenetres& fenetres_;
    const PoigneesChat& poignees_;
};

} // namespace zq
