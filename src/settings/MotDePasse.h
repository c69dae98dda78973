#pragma once
// Stored passwords: a salted PBKDF2-SHA256 digest, never the text itself. Requests that carry a
// password are checked through a guard, so that wrong ones cost microseconds at any rate.
#include "platform/Services.h"

#include <QByteArray>
#include <cstdint>
#include <map>
#include <optional>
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
    Ignore,  // dropped unchecked: the source is waiting after a wrong password
    Differe, // only the slow digest can tell and none is allowed now: ask again later
};

// Checks of the passwords that requests carry, by source (an address and port, a nickname). A
// source that gave a wrong password is not heard again before a wait of 1 s, doubled at each
// further failure up to 64 s, so that guesses stay slow even where a check is fast. The slow
// digest, needed only while a password is not known in memory, runs at most twice a second
// overall, two in a row; a caller that keeps what is deferred and asks again in arrival order
// lets no flood take every slow check from a source that has not had its turn.
class GardeMotsDePasse {
public:
    explicit GardeMotsDePasse(const Horloge& horloge) : horloge_(horloge) {}

    VerdictMotDePasse Controle(const std::string& source, VerificateurMotDePasse& verificateur,
                               const std::string& texte, const std::string& stocke);

private:
    struct Echecs {
        int nombre = 0;
        std::int64_t reprise = 0; // monotonic ms when the source is heard again
    };
    bool PrendLent(std::int64_t maintenant);
    Echecs& Suit(const std::string& source, std::int64_t maintenant);

    const Horloge& horloge_;
    std::map<std::string, Echecs> echecs_;
    std::int64_t creditLent_ = -1; // ms of allowance; one slow check costs kCoutLentMs
    std::int64_t dernierCredit_ = 0;
};

} // namespace zq
