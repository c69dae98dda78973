#pragma once
// Who may steer the robot: the owners (level 1) and the operators (level 2) listed in rights.txt;
// everybody else has level 3. Every change of the lists goes through this store, which rewrites
// the file and then the lists that the room code reads.
#include <string>
#include <vector>

namespace zq {

enum class NiveauListe { Owners = 1, Oprs = 2 };

enum class ResultatAjout {
    Ajoute,
    DejaDansListe, // a listed name equals it without regard to case
    Invalide,      // empty, or holds a character the lists cannot keep
    ListePleine,
    EchecEcriture, // rights.txt could not be rewritten: nothing changed
};

class Droits {
public:
    static constexpr int MaxNoms = 50;

    // (Re)loads the lists from rights.txt in the application folder; a missing file gives two
    // empty lists. Names past the 50th of a section are ignored.
    void LitDroits();

    // 1 owner, 2 operator, 3 anybody else; a name matches when equal without regard to case.
    int NiveauDroits(const std::string& pseudo) const;

    // The changes other parts make. Each rewrites the whole file through a temporary file and a
    // rename, then rebuilds the lists; a failed write changes nothing.
    ResultatAjout Ajoute(NiveauListe niveau, const std::string& pseudo);
    // Removes every entry equal to the name without regard to case; false when there was none
    // (or the file could not be rewritten).
    bool Retire(NiveauListe niveau, const std::string& pseudo);
    // Replaces both lists at once (the rights editor's save, a remote replacement).
    bool Remplace(std::vector<std::string> owners, std::vector<std::string> oprs);

    // The lists in file order.
    const std::vector<std::string>& TabOwners() const { return tabOwners_; }
    const std::vector<std::string>& TabOprs() const { return tabOprs_; }
    int NbOwners() const { return static_cast<int>(tabOwners_.size()); }
    int NbOprs() const { return static_cast<int>(tabOprs_.size()); }
    // Each name followed by "°".
    const std::string& ListeOwners() const { return listeOwners_; }
    const std::string& ListeOprs() const { return listeOprs_; }
    // Each name followed by "  -  ", for the replies that list them.
    const std::string& AffichageOwners() const { return affichageOwners_; }
    const std::string& AffichageOprs() const { return affichageOprs_; }

    static std::string CheminFichier();
    // A name the lists can keep: not empty, no "°" (it separates the names in ListeOwners and
    // ListeOprs) and no line break.
    static bool NomValide(const std::string& pseudo);

private:
    bool Enregistre(std::vector<std::string> owners, std::vector<std::string> oprs);
    void Adopte(std::vector<std::string> owners, std::vector<std::string> oprs);

    std::vector<std::string> tabOwners_, tabOprs_;
    std::string listeOwners_, listeOprs_, affichageOwners_, affichageOprs_;
};

} // namespace zq
