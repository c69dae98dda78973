#pragma once
// Stored passwords: a salted PBKDF2-SHA256 digest, never the text itself. Requests that carry a
// password are checked through a guard, so that wrong ones cost microseconds at any rate.
#include "platform/Services.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace zq {

// "pbkdf2-sha256$<iterations>$<salt hex>$<digest hex>" of the text, with a fresh random salt.
std::string HacheMotDePasse(const std::string& texte);
// True when the stored value is a digest made by HacheMotDePasse (false for a clear old value).
bool EstMotDePasseHache(const std::string& stocke);
// True when texte gives the stored digest; an empty or malformed stored value matches nothing.
bool VerifieMotDePasse(const std::string& texte, const std::string& stocke);

// The system password as stored: the digest of its upper-cased text, since every comparison
// ignores case; an empty text gives "" (no password).
std::string EmpreinteMotPasseSysteme(const std::string& texte);

// One stored password with, once its text is known (stored or matched here), a keyed fingerprint
// of that text held in memory only: further checks, right or wrong, then cost one HMAC instead of
// the slow digest. The key is drawn afresh for each instance and never leaves it.
class VerificateurMotDePasse {
public:
    VerificateurMotDePasse();

    // The answer from memory alone; nullopt when only the slow digest can tell.
    std::optional<bool> Rapide(const std::string& texte, const std::string& stocke) const;
    // From memory, else through the slow digest (a match is remembered).
    bool Verifie(const std::string& texte, const std::string& stocke);
    // texte was just stored as that digest.
    void Retient(const std::string& texte, const std::string& stocke);
    // Slow digests computed so far: what a flood of wrong passwords would cost.
    int CalculsLents() const { return calculsLents_; }

private:
    QByteArray Empreinte(const std::string& texte) const;

    QByteArray cle_;
    std::string stocke_; // the digest the fingerprint belongs to
    QByteArray empreinte_;
    int calculsLents_ = 0;
};

enum class VerdictMotDePasse {
    Bon,
    Faux,
    Ignore,  // dropped unchecked: the source waits after a wrong password, or is not heard now
    Differe, // only the slow digest can tell and none is allowed now: ask again later
};

// The slow digest's allowance: one check each 500 ms, two at most in a row. The guards of one
// caller share one, so that a second guard never lets that caller cost more.
class RationLente {
public:
    // Whether a slow check may run now; if so, it is paid for.
    bool Prend(std::int64_t maintenant);

private:
    std::int64_t credit_ = -1; // ms of allowance; one slow check costs 500
    std::int64_t dernier_ = 0;
};

// Checks of the passwords that requests carry, by source (a host's address, a nickname; never a
// port, which a sender picks at will). Three limits keep guessing slow even where a check is fast:
// - a source that gave a wrong password is not heard again before a wait of 1 s, doubled at each
//   further failure up to 64 s;
// - wrong passwords from all sources together are checked at most ten a second; beyond that, a
//   source that has not given the right password in this run is not heard;
// - the slow digest, needed only while a password is not known in memory, runs as its allowance
//   (RationLente, the guard's own or shared) lets it.
// Failing sources are remembered up to a bound; one still waiting is never forgotten to make
// room: a newcomer finding no room is not heard. (With ten failures a second from strangers, waits
// of at most 64 s and a few hundred known sources, far fewer than the bound wait at once.)
class GardeMotsDePasse {
public:
    static constexpr std::size_t kSourcesMax = 4096;

    // sourcesMax: the failing sources remembered.
    explicit GardeMotsDePasse(const Horloge& horloge, std::size_t sourcesMax = kSourcesMax)
        : horloge_(horloge), sourcesMax_(sourcesMax), lent_(propre_) {}
    // With a slow allowance shared with other guards.
    GardeMotsDePasse(const Horloge& horloge, RationLente& lent)
        : horloge_(horloge), sourcesMax_(kSourcesMax), lent_(lent) {}
    GardeMotsDePasse(const GardeMotsDePasse&) = delete;
    GardeMotsDePasse& operator=(const GardeMotsDePasse&) = delete;

    // Whether a request from source is heard at all; if not, it is dropped unread.
    bool Ecoute(const std::string& source);
    // Whether source gave a right password in this run.
    bool Connue(const std::string& source) const { return connues_.contains(source); }
    // lent: whether the slow digest may run now; if not, Differe where only it can tell.
    VerdictMotDePasse Controle(const std::string& source, VerificateurMotDePasse& verificateur,
                               const std::string& texte, const std::string& stocke, bool lent = true);
    // A request that carries no password to check (a malformed one) costs what a wrong password
    // costs: Faux, the source then waiting, where a wrong password would be checked; else Ignore.
    VerdictMotDePasse Refuse(const std::string& source);

private:
    struct Echecs {
        int nombre = 0;
        std::int64_t reprise = 0; // monotonic ms when the source is heard again
    };
    // The failures of source still remembered, or none.
    Echecs* Fiche(const std::string& source, std::int64_t maintenant);
    // Whether a password from source is checked now, a failure of it having room to be recorded.
    bool Admise(const std::string& source, std::int64_t maintenant);
    // Records a wrong password from source: its wait and the allowance of all sources.
    VerdictMotDePasse Echec(const std::string& source, std::int64_t maintenant);
    // Room for one more failing source; those whose wait is over go first.
    bool Place(std::int64_t maintenant);
    std::int64_t CreditFaux(std::int64_t maintenant);

    const Horloge& horloge_;
    std::size_t sourcesMax_;
    std::map<std::string, Echecs> echecs_;
    std::set<std::string> connues_;
    RationLente propre_;
    RationLente& lent_;
    std::int64_t creditFaux_ = -1; // ms of allowance; one wrong password costs kCoutFauxMs
    std::int64_t dernierFaux_ = 0;
};

} // namespace zq
