#pragma once
// Three small settings the operator types in: the trap question's kick reason (text 33 of [Quiz]
// of the language file), the three start-up commands and the system password.
#include "room/Langue.h"

#include <array>
#include <string>

namespace zq {

// MsgKickQuestInterdite.
class EditeurRaisonKick {
public:
    static constexpr int NumeroRaison = 33;

    // fichierLangue: francais.lng of the application folder.
    EditeurRaisonKick(TextesLangue& textes, std::string fichierLangue);

    // The reason as the file holds it now (read each time the window is shown).
    std::string Charge() const;
    // "Valider et fermer": an empty reason changes nothing; else the file and the running text.
    void Valide(const std::string& raison);

private:
    TextesLangue& textes_;
    std::string fichierLangue_;
};

// CommandesDem: CommandesDemarrage(1..3) sit at indexes 0..2.
class EditeurCommandesDem {
public:
    explicit EditeurCommandesDem(std::array<std::string, 3>& CommandesDemarrage);

    const std::array<std::string, 3>& Charge() const { return commandes_; }
    // "Valider et fermer": Commande1..3 of config.ini and the running commands, in order.
    void Valide(const std::array<std::string, 3>& boites);

private:
    std::array<std::string, 3>& commandes_;
};

// MotdePasse. The password is kept as a salted digest of its upper-cased text, since every
// comparison ignores case; "" means none is set.
class EditeurMotPasseSysteme {
public:
    explicit EditeurMotPasseSysteme(std::string& MotPasseSysteme);

    // Enter: the new password (empty clears it), stored in MdpSyst of config.ini.
    void Valide(const std::string& texte);

private:
    std::string& empreinte_;
};

} // namespace zq
