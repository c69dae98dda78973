#pragma once
// Stored passwords: a salted PBKDF2-SHA256 digest, never the text itself.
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

} // namespace zq
