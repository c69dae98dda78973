#pragma once
// The text form of the cipher: cp1252 texts in and out, one byte per character, and the
// hexadecimal form that carries enciphered texts through text channels.
#include <string>

namespace zq {

// "" on any failure (wrong password, damaged or mis-sized text): callers take it as "no value".
std::string EncryptText(const std::string& texte, const std::string& motDePasse);
std::string DecryptText(const std::string& texte, const std::string& motDePasse);

// Two upper-case hexadecimal digits per byte.
std::string EncodeHex(const std::string& texte);
// Each pair is read as far as it is hexadecimal ("1G" reads 1, "G1" reads 0); a last single
// character is read alone.
std::string DecodeHex(const std::string& hex);

} // namespace zq
