#pragma once
// Three small settings the operator types in: the trap question's kick reason (text 33 of [Quiz]
// of the language file), the three start-up commands and the system password.
#include "room/Langue.h"

#include <array>
#include <string>

namespace zq {

class Dialogues;
class MotsDePasseReglages;

// MsgKickQuestInterdite.
class EditeurRaisonKick {
public:
    static constexpr int NumeroRaison = 33;

    // fichierLangue: francais.lng of the application folder.
    EditeurRaisonKick(TextesLangue& textes, std::string fichierLangue, Dialogues& dialogues);

    // The reason as the file holds it now (read each time the window is shown).
    std::string Charge() const;
    // "Valider et fermer": an empty reason changes nothing; else the file and the running text. A
    // line break becomes a blank. False when the file could not be written: the operator was
    // told, the running text stays the file's and the window keeps what was typed.
    bool Valide(const std::string& raison);

private:
    TextesLangue& textes_;
    std::string fichierLangue_;
    Dialogues& dialogues_;
};

// CommandesDem: CommandesDemarrage(1..3) sit at indexes 0..2.
class EditeurCommandesDem {
public:
    EditeurCommandesDem(std::array<std::string, 3>& CommandesDemarrage, Dialogues& dialogues);

    const std::array<std::string, 3>& Charge() const { return commandes_; }
    // "Valider et fermer": Commande1..3 of config.ini in one rewrite, then the running commands. A
    // line break becomes a blank. False when the file could not be written (the operator was told;
    // nothing changed).
    bool Valide(const std::array<std::string, 3>& boites);

private:
    std::array<std::string, 3>& commandes_;
    Dialogues& dialogues_;
};

// MotdePasse. The password is kept as a salted digest of its upper-cased text, since every
// comparison ignores case; "" means none is set.
class EditeurMotPasseSysteme {
public:
    EditeurMotPasseSysteme(MotsDePasseReglages& motsDePasse, Dialogues& dialogues);

    // Enter: the new password (empty clears it), stored in MdpSyst of config.ini and known in
    // memory from then on. False, with a message and nothing changed, for a password holding a
    // line break or when the file could not be written.
    bool Valide(const std::string& texte);

private:
    MotsDePasseReglages& motsDePasse_;
    Dialogues& dialogues_;
};

} // namespace zq
