#pragma once
// The room console (Messageenroom): a line or a chat-client command that the robot types into the
// room as if it were its own.
#include "room/SortieSalle.h"

#include <string>

namespace zq {

class ConsoleSalle {
public:
    struct Commande {
        const char* label;
        const char* texte; // what the label puts into the box, trailing blank included
        bool prendFocus;   // Label9 leaves the focus where it is
    };
    static constexpr Commande kCommandes[] = {
        {"Label1", "/kick ", true},       {"Label2", "/ban ", true},        {"Label3", "/banip ", true},
        {"Label4", "/punish ", true},     {"Label7", "/unpunish ", true},   {"Label8", "/banlist remove ", true},
        {"Label9", "/addfriend ", false}, {"Label10", "/delfriend ", true},
    };

    explicit ConsoleSalle(SortieSalle& sortie) : sortie_(sortie) {}

    // Enter in the box: the whole text goes into the room at once (an empty one is ignored by the
    // send); the console then closes.
    void Entree(const std::string& ligne) {
        sortie_.EnvoiTexteSalon(ligne);
        ferme_ = true;
    }
    bool Ferme() const { return ferme_; }

private:
    SortieSalle& sortie_;
    bool ferme_ = false;
};

} // namespace zq
