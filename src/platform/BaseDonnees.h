#pragma once
// The recordset layer: one SQLite database file of the application folder.
// Texts are cp1252 bytes, stored as TEXT without conversion and compared byte for byte (no SQL
// function that assumes UTF-8, such as upper() or LIKE, is used on them). Every value reaches SQL
// as a bound parameter: the SQL text is always a constant of the program.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace zq {

// A database failure after opening (SQL error, constraint, locked or full disk).
class ErreurBase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value to bind or read: NULL, integer, real or text (cp1252 bytes).
using Valeur = std::variant<std::monostate, std::int64_t, double, std::string>;

// One row of a result.
class Ligne {
public:
    Ligne() = default;
    explicit Ligne(std::vector<Valeur> valeurs) : valeurs_(std::move(valeurs)) {}

    std::size_t Taille() const { return valeurs_.size(); }
    // A missing column counts as NULL.
    bool EstNul(std::size_t colonne) const;
    // NULL reads as 0; a real is truncated; a text reads as its leading integer.
    std::int64_t Entier(std::size_t colonne) const;
    // NULL reads as ""; numbers read in decimal.
    std::string Texte(std::size_t colonne) const;
    const std::vector<Valeur>& Valeurs() const { return valeurs_; }

private:
    std::vector<Valeur> valeurs_;
};

// A prepared statement. It must not outlive the BaseDonnees that prepared it.
class Requete {
public:
    explicit Requete(std::unique_ptr<SQLite::Statement> instruction);
    Requete(Requete&&) noexcept;
    Requete& operator=(Requete&&) noexcept;
    ~Requete();

    // Binds parameters 1, 2, ... in order.
    Requete& Lie(std::initializer_list<Valeur> valeurs);
    Requete& Lie(int index, const Valeur& valeur);
    // One step: true when a row is ready in LigneCourante().
    bool Suivante();
    Ligne LigneCourante() const;
    // Back to the start for another run; bindings are cleared to NULL.
    void Reinitialise();

private:
    std::unique_ptr<SQLite::Statement> instruction_;
};

// One open database file. Every method but Ouvre/Cree throws ErreurBase on failure.
class BaseDonnees {
public:
    enum class Acces { LectureSeule, LectureEcriture };

    struct Ouverture {
        std::unique_ptr<BaseDonnees> base; // empty on failure
        bool fichierAbsent = false;        // the file does not exist (it has not been created)
        std::string erreur;                // why, in words, when base is empty
    };

    // Opens an existing database file (a cp1252 path, resolved as Fichiers does). A missing file
    // is refused and left missing; a file that is not a database is refused too.
    static Ouverture Ouvre(const std::string& chemin, Acces acces);
    // Creates a new empty database file for the database maker; refused when the file exists.
    static Ouverture Cree(const std::string& chemin);

    ~BaseDonnees();
    BaseDonnees(const BaseDonnees&) = delete;
    BaseDonnees& operator=(const BaseDonnees&) = delete;

    Requete Prepare(const std::string& sql);
    // Runs one statement to its end; gives the number of rows it changed.
    int Execute(const std::string& sql, std::initializer_list<Valeur> valeurs = {});
    std::optional<Ligne> PremiereLigne(const std::string& sql, std::initializer_list<Valeur> valeurs = {});
    std::vector<Ligne> Lignes(const std::string& sql, std::initializer_list<Valeur> valeurs = {});
    // Several constant statements separated by ";" (schema scripts). No values, no results.
    void ExecuteScript(const std::string& sql);

    bool TableExiste(const std::string& table) const;
    // Column names of a table in their order; empty when the table does not exist.
    std::vector<std::string> Colonnes(const std::string& table);

private:
    friend class Transaction;
    explicit BaseDonnees(std::unique_ptr<SQLite::Database> base);

    std::unique_ptr<SQLite::Database> base_;
};

// All or nothing: rolled back when destroyed before Valide().
class Transaction {
public:
    explicit Transaction(BaseDonnees& base);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Valide();

private:
    BaseDonnees& base_;
    bool terminee_ = false;
};

// The case-folded key of a nickname (column PseudoCle): each byte upper-cased on the cp1252 table,
// so that "élodie" and "ÉLODIE" share one key.
std::string CleDuPseudo(const std::string& pseudo);

} // namespace zq
