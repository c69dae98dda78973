/*
 * Wraps the SQLiteCpp library behind the types of BaseDonnees.h, so that a library exception
 * leaves as ErreurBase through Protege. Ouvre and Cree are the exceptions: they catch it and
 * report the failure in an Ouverture, and the Transaction destructor swallows it. Statements are
 * prepared into a Requete, bound from Valeur variants and stepped. Each row is copied column by
 * column into a Ligne, whose readers convert between integer, real and text on demand. A Requete
 * holds a statement of its BaseDonnees, so it has to be destroyed before that database closes.
 */
#include "platform/BaseDonnees.h"

#include "platform/Cp1252.h"
#include "platform/Fichiers.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace zq {
namespace fs = std::filesystem;

namespace {

// Tests the stored type of the column in turn: a BLOB reads as a string of its bytes, and a NULL
// reads as monostate.
Valeur LitColonne(const SQLite::Column& colonne) {
    if (colonne.isInteger()) return std::int64_t{colonne.getInt64()};
    if (colonne.isFloat()) return colonne.getDouble();
    if (colonne.isText() || colonne.isBlob()) return colonne.getString();
    return std::monostate{};
}

// Runs f and turns the library's exceptions into ours.
template <typename F>
auto Protege(F&& f) -> decltype(f()) {
    // decltype(f()) lets the same wrapper serve calls that return a value and calls that return
    // void.
    try {
        return f();
    } catch (const SQLite::Exception& e) {
        throw ErreurBase(e.what());
    }
}

// Only spaces are skipped, and one leading '+' is dropped because from_chars accepts '-' but not
// '+'. Parsing stops at the first non-digit, and n stays 0 when no digit follows: "  +42abc" gives
// 42 and "abc" gives 0.
std::int64_t EntierDuTexte(const std::string& texte) {
    std::size_t i = texte.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    if (texte[i] == '+') ++i;
    std::int64_t n = 0;
    std::from_chars(texte.data() + i, texte.data() + texte.size(), n);
    return n;
}

// NaN reads as 0, and values beyond the int64 range clamp to its limits before the cast. Inside
// the range the cast truncates toward zero, so 3.9 gives 3 and -2.7 gives -2.
std::int64_t EntierDuReel(double d) {
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    if (d <= static_cast<double>(std::numeric_limits<std::int64_t>::min()))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

} // namespace

// ---- Ligne ----

bool Ligne::EstNul(std::size_t colonne) const {
    return colonne >= valeurs_.size() || std::holds_alternative<std::monostate>(valeurs_[colonne]);
}

std::int64_t Ligne::Entier(std::size_t colonne) const {
    if (colonne >= valeurs_.size()) return 0;
    const Valeur& v = valeurs_[colonne];
    if (const auto* n = std::get_if<std::int64_t>(&v)) return *n;
    if (const auto* d = std::get_if<double>(&v)) return EntierDuReel(*d);
    if (const auto* t = std::get_if<std::string>(&v)) return EntierDuTexte(*t);
    return 0;
}

std::string Ligne::Texte(std::size_t colonne) const {
    if (colonne >= valeurs_.size()) return {};
    const Valeur& v = valeurs_[colonne];
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    if (const auto* n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&v)) {
        // to_chars: the decimal point never follows the locale.
        char tampon[64];
        // to_chars without a format writes the shortest text that reads back to the same double,
        // so 0.5 gives "0.5"; 64 bytes hold any double.
        const auto fin = std::to_chars(tampon, tampon + sizeof tampon, *d).ptr;
        return std::string(tampon, fin);
    }
    return {};
}

// ---- Requete ----

Requete::Requete(std::unique_ptr<SQLite::Statement> instruction) : instruction_(std::move(instruction)) {}
Requete::Requete(Requete&&) noexcept = default;
Requete& Requete::operator=(Requete&&) noexcept = default;
Requete::~Requete() = default;

Requete& Requete::Lie(int index, const Valeur& valeur) {
    Protege([&] {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // A monostate binds SQL NULL through the one-argument bind; every other
                // alternative goes to the bind overload of its own type.
                if constexpr (std::is_same_v<T, std::monostate>) instruction_->bind(index);
                else instruction_->bind(index, v);
            },
            valeur);
    });
    return *this;
}

Requete& Requete::Lie(std::initializer_list<Valeur> valeurs) {
    // SQLite numbers parameters from 1.
    int index = 1;
    for (const Valeur& v : valeurs) Lie(index++, v);
    return *this;
}

bool Requete::Suivante() {
    // executeStep gives false once the statement is done, so callers loop until false.
    return Protege([&] { return instruction_->executeStep(); });
}

Ligne Requete::LigneCourante() const {
    return Protege([&] {
        std::vector<Valeur> valeurs;
        const int n = instruction_->getColumnCount();
        valeurs.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) valeurs.push_back(LitColonne(instruction_->getColumn(i)));
        return Ligne(std::move(valeurs));
    });
}

void Requete::Reinitialise() {
    Protege([&] {
        // reset alone keeps the bound values. Clearing them means a rerun that forgets a parameter
        // gets NULL, not the previous run's value.
        instruction_->reset();
        instruction_->clearBindings();
    });
}

// ---- BaseDonnees ----

BaseDonnees::BaseDonnees(std::unique_ptr<SQLite::Database> base) : base_(std::move(base)) {}
BaseDonnees::~BaseDonnees() = default;

BaseDonnees::Ouverture BaseDonnees::Ouvre(const std::string& chemin, Acces acces) {
    Ouverture resultat;
    const fs::path systeme = CheminSysteme(chemin);
    std::error_code ec;
    // SQLite would create a missing file; we never do (the file is the operator's or the maker's).
    if (!fs::is_regular_file(systeme, ec)) {
        resultat.fichierAbsent = true;
        resultat.erreur = "file not found";
        return resultat;
    }
    const int mode = acces == Acces::LectureSeule ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE;
    try {
        auto base = std::make_unique<SQLite::Database>(systeme.c_str(), mode);
        // Opening is lazy: read the schema now so that a file that is no database is refused here.
        SQLite::Statement(*base, "SELECT count(*) FROM sqlite_master").executeStep();
        // The constructor is private, so make_unique cannot reach it and new is used here.
        resultat.base.reset(new BaseDonnees(std::move(base)));
    } catch (const SQLite::Exception& e) {
        resultat.erreur = e.what();
    }
    return resultat;
}

BaseDonnees::Ouverture BaseDonnees::Cree(const std::string& chemin) {
    Ouverture resultat;
    const fs::path systeme = CheminSysteme(chemin);
    std::error_code ec;
    // An error while checking for the file also refuses creation, with the system's message
    // instead of "file already exists".
    if (fs::exists(systeme, ec) || ec) {
        resultat.erreur = ec ? ec.message() : "file already exists";
        return resultat;
    }
    try {
        // OPEN_CREATE is given only here, after the existence check has passed.
        auto base = std::make_unique<SQLite::Database>(systeme.c_str(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        resultat.base.reset(new BaseDonnees(std::move(base)));
    } catch (const SQLite::Exception& e) {
        resultat.erreur = e.what();
    }
    return resultat;
}

Requete BaseDonnees::Prepare(const std::string& sql) {
    // The SQL is compiled in the Statement constructor, so a syntax error surfaces here as
    // ErreurBase.
    return Protege([&] { return Requete(std::make_unique<SQLite::Statement>(*base_, sql)); });
}

int BaseDonnees::Execute(const std::string& sql, std::initializer_list<Valeur> valeurs) {
    Requete requete = Prepare(sql);
    requete.Lie(valeurs);
    // Steps through every result row and discards it, so the statement has run to its end before
    // the change count is read.
    while (requete.Suivante()) {}
    return base_->getChanges();
}

std::optional<Ligne> BaseDonnees::PremiereLigne(const std::string& sql, std::initializer_list<Valeur> valeurs) {
    Requete requete = Prepare(sql);
    requete.Lie(valeurs);
    // Only the first row is read; the statement is finalised when requete goes out of scope.
    if (!requete.Suivante()) return std::nullopt;
    return requete.LigneCourante();
}

std::vector<Ligne> BaseDonnees::Lignes(const std::string& sql, std::initializer_list<Valeur> valeurs) {
    Requete requete = Prepare(sql);
    requete.Lie(valeurs);
    std::vector<Ligne> lignes;
    while (requete.Suivante()) lignes.push_back(requete.LigneCourante());
    return lignes;
}

void BaseDonnees::ExecuteScript(const std::string& sql) {
    Protege([&] { base_->exec(sql); });
}

bool BaseDonnees::TableExiste(const std::string& table) const {
    return Protege([&] { return base_->tableExists(table); });
}

std::vector<std::string> BaseDonnees::Colonnes(const std::string& table) {
    std::vector<std::string> noms;
    for (const Ligne& l : Lignes("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table}))
        noms.push_back(l.Texte(0));
    return noms;
}

// ---- Transaction ----

Transaction::Transaction(BaseDonnees& base) : base_(base) { base_.ExecuteScript("BEGIN"); }

Transaction::~Transaction() {
    if (terminee_) return;
    try {
        // Calls the library directly instead of ExecuteScript, so a failure is caught here as
        // SQLite::Exception and the destructor never throws.
        base_.base_->exec("ROLLBACK");
    } catch (const SQLite::Exception&) {
        // Nothing more can be done; SQLite itself rolls back a failed transaction.
    }
}

void Transaction::Valide() {
    // terminee_ is set only after COMMIT succeeds. When COMMIT throws, the destructor still tries
    // a ROLLBACK.
    base_.ExecuteScript("COMMIT");
    terminee_ = true;
}

// ---- Keys ----

std::string CleDuPseudo(const std::string& pseudo) {
    std::string cle = pseudo;
    // One byte in, one byte out: the key always has the nickname's length.
    for (char& c : cle) c = static_cast<char>(MajusculeCp1252(static_cast<unsigned char>(c)));
    return cle;
}

} // namespace zq
