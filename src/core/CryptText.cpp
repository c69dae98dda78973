/*
 * Wraps CRijndael for strings by copying each char to a byte and back, and converts texts to and
 * from upper-case hexadecimal.
 */
#include "core/CryptText.h"

#include "core/Rijndael.h"
#include "core/Texte.h"

namespace zq {

namespace {

Octets EnOctets(const std::string& texte) { return Octets(texte.begin(), texte.end()); }

std::string EnTexte(const Octets& octets) { return std::string(octets.begin(), octets.end()); }

} // namespace

std::string EncryptText(const std::string& texte, const std::string& motDePasse) {
    return EnTexte(CRijndael().EncryptData(EnOctets(texte), EnOctets(motDePasse)));
}

std::string DecryptText(const std::string& texte, const std::string& motDePasse) {
    return EnTexte(CRijndael().DecryptData(EnOctets(texte), EnOctets(motDePasse)));
}

std::string EncodeHex(const std::string& texte) {
    static constexpr char kChiffres[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(texte.size() * 2);
    for (const char c : texte) {
        const auto octet = static_cast<unsigned char>(c);
        // Example: byte 167 gives 167>>4 = 10, which is 'A', and 167&15 = 7, which is '7', so the
        // result is "A7".
        hex += kChiffres[octet >> 4];
        hex += kChiffres[octet & 0x0F];
    }
    return hex;
}

std::string DecodeHex(const std::string& hex) {
    std::string texte;
    texte.reserve(hex.size() / 2 + 1);
    // With an odd length, the last substr(i, 2) holds one character and is read alone.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        // Val("&H" & pair): at most two digits, so the value stays within 0-255.
        const double v = Val("&H" + hex.substr(i, 2));
        // Example: the pair "FF" gives 255, so the output char has byte 0xFF.
        texte += static_cast<char>(static_cast<unsigned char>(static_cast<int>(v) & 0xFF));
    }
    return texte;
}

} // namespace zq
