/*
 * Implements Rijndael with 32-byte blocks and a 32-byte key. BlocRijndael256 builds its S-box from
 * GF(2^8) power and logarithm tables, then expands the key, and only after both steps can it
 * encipher or decipher single blocks. CRijndael frames a message behind a 4-byte little-endian
 * length and pads it with zeros to a multiple of 32. It then enciphers each 32-byte block on its
 * own, with nothing carried from one block to the next. DecryptData reverses these steps and
 * checks the stored length before it returns the message.
 */
#include "core/Rijndael.h"

#include <algorithm>
#include <cstddef>

namespace zq {
namespace detail {

namespace {

// Multiplies by x in GF(2^8): the byte shifts left, and 0x1B reduces it when the top bit was set.
// For example, 0x80 gives 0x1B.
std::uint8_t FoisX(std::uint8_t a) { return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0x00)); }

// Rotates the byte left by n bits. For example, 0x81 with n = 1 gives 0x03.
std::uint8_t Rotation(std::uint8_t b, int n) { return static_cast<std::uint8_t>((b << n) | (b >> (8 - n))); }

// Row r of a block rotates left by this many columns.
constexpr std::array<int, 4> kDecalages{0, 1, 3, 4};

} // namespace

BlocRijndael256::BlocRijndael256(const std::array<std::uint8_t, 32>& cle) {
    ConstruitTables();
    EtendCle(cle);
}

void BlocRijndael256::ConstruitTables() {
    // Powers of the generator 3 in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1, and their logarithms.
    std::uint8_t p = 1;
    // p ^ FoisX(p) is p times 3, so p runs through all 255 nonzero elements (1, 3, 5, ...).
    // log_[0] is never set, which is why Mul tests for zero first.
    for (int i = 0; i < 255; ++i) {
        alog_[i] = p;
        log_[p] = static_cast<std::uint8_t>(i);
        p = static_cast<std::uint8_t>(p ^ FoisX(p));
    }
    alog_[255] = alog_[0];
    for (int x = 0; x < 256; ++x) {
        // Zero has no inverse and is mapped to 0. The affine step then applies, so sbox_[0] is
        // 0x63. For x = 1, log is 0, and the inverse is alog_[0], which is 1.
        const std::uint8_t inverse = x == 0 ? 0 : alog_[(255 - log_[x]) % 255];
        const auto s = static_cast<std::uint8_t>(inverse ^ Rotation(inverse, 1) ^ Rotation(inverse, 2) ^
                                                 Rotation(inverse, 3) ^ Rotation(inverse, 4) ^ 0x63);
        sbox_[x] = s;
        // The inverse table can be filled this way because sbox_ is a permutation of the 256
        // bytes.
        sboxInverse_[s] = static_cast<std::uint8_t>(x);
    }
}

// Multiplies by adding logarithms modulo 255. For example, 3·3 has log 1 + 1 = 2, and alog_[2] is
// 5.
std::uint8_t BlocRijndael256::Mul(std::uint8_t a, std::uint8_t b) const {
    if (a == 0 || b == 0) return 0;
    return alog_[(log_[a] + log_[b]) % 255];
}

// The first kMotsCle words are the key itself. Each later word is the word kMotsCle back XOR the
// previous word, after that previous word is transformed. Every kMotsCle-th word is rotated,
// substituted and XORed with rcon, which is multiplied by x each time. In all,
// kColonnes·(kTours+1) words are made, one round key per round plus the initial one.
void BlocRijndael256::EtendCle(const std::array<std::uint8_t, 32>& cle) {
    std::copy(cle.begin(), cle.end(), cleEtendue_.begin());
    std::uint8_t rcon = 1;
    const int mots = kColonnes * (kTours + 1);
    for (int i = kMotsCle; i < mots; ++i) {
        std::array<std::uint8_t, 4> t{};
        for (int r = 0; r < 4; ++r) t[r] = cleEtendue_[4 * (i - 1) + r];
        if (i % kMotsCle == 0) {
            std::rotate(t.begin(), t.begin() + 1, t.end());
            for (auto& b : t) b = sbox_[b];
            t[0] ^= rcon;
            rcon = FoisX(rcon);
        } else if (i % kMotsCle == 4) {
            // The extra substitution of keys longer than 6 words.
            for (auto& b : t) b = sbox_[b];
        }
        for (int r = 0; r < 4; ++r)
            cleEtendue_[4 * i + r] = static_cast<std::uint8_t>(cleEtendue_[4 * (i - kMotsCle) + r] ^ t[r]);
    }
}

// The state is stored column by column, byte 4·c + r. Round key t starts at byte t·4·kColonnes.
void BlocRijndael256::AjouteCleDeTour(Bloc& etat, int tour) const {
    const std::size_t debut = static_cast<std::size_t>(tour) * 4 * kColonnes;
    for (std::size_t k = 0; k < etat.size(); ++k) etat[k] ^= cleEtendue_[debut + k];
}

// Reads from the copy so that no byte is read after it has been overwritten. Row 0 never moves.
// Going forward, row 1 at column 0 takes the byte from column 1, and the inverse moves it back.
void BlocRijndael256::DecaleLignes(Bloc& etat, bool inverse) {
    const Bloc avant = etat;
    for (int r = 1; r < 4; ++r) {
        for (int c = 0; c < kColonnes; ++c) {
            const int source = inverse ? (c - kDecalages[r] + kColonnes) % kColonnes : (c + kDecalages[r]) % kColonnes;
            etat[4 * c + r] = avant[4 * source + r];
        }
    }
}

// Each column is multiplied by a circulant matrix, where row r weights byte k by coef[(k − r + 4)
// % 4]. For example, row 0 is 2·b0 ^ 3·b1 ^ b2 ^ b3. The inverse coefficients undo the forward
// mixing.
void BlocRijndael256::MelangeColonnes(Bloc& etat, bool inverse) const {
    const std::array<std::uint8_t, 4> coef = inverse ? std::array<std::uint8_t, 4>{0x0E, 0x0B, 0x0D, 0x09}
                                                     : std::array<std::uint8_t, 4>{0x02, 0x03, 0x01, 0x01};
    for (int c = 0; c < kColonnes; ++c) {
        std::array<std::uint8_t, 4> col{};
        for (int r = 0; r < 4; ++r) col[r] = etat[4 * c + r];
        for (int r = 0; r < 4; ++r) {
            std::uint8_t v = 0;
            for (int k = 0; k < 4; ++k) v ^= Mul(coef[(k - r + 4) % 4], col[k]);
            etat[4 * c + r] = v;
        }
    }
}

// Starts with the round-0 key, and the last round skips column mixing.
BlocRijndael256::Bloc BlocRijndael256::Chiffre(const Bloc& clair) const {
    Bloc etat = clair;
    AjouteCleDeTour(etat, 0);
    for (int tour = 1; tour <= kTours; ++tour) {
        for (auto& b : etat) b = sbox_[b];
        DecaleLignes(etat, false);
        if (tour != kTours) MelangeColonnes(etat, false);
        AjouteCleDeTour(etat, tour);
    }
    return etat;
}

// Undoes Chiffre step by step in reverse order, ending with the round-0 key.
BlocRijndael256::Bloc BlocRijndael256::Dechiffre(const Bloc& chiffre) const {
    Bloc etat = chiffre;
    for (int tour = kTours; tour >= 1; --tour) {
        AjouteCleDeTour(etat, tour);
        if (tour != kTours) MelangeColonnes(etat, true);
        DecaleLignes(etat, true);
        for (auto& b : etat) b = sboxInverse_[b];
    }
    AjouteCleDeTour(etat, 0);
    return etat;
}

} // namespace detail

// The password is cut to 32 bytes or padded with zeros. For example, "ab" becomes 'a', 'b' and
// then 30 zero bytes.
std::array<std::uint8_t, 32> CRijndael::Cle(const Octets& motDePasse) {
    std::array<std::uint8_t, 32> cle{};
    std::copy_n(motDePasse.begin(), std::min(motDePasse.size(), cle.size()), cle.begin());
    return cle;
}

Octets CRijndael::EncryptData(const Octets& message, const Octets& motDePasse) const {
    const detail::BlocRijndael256 bloc(Cle(motDePasse));
    const std::size_t longueur = message.size();
    // Four length bytes plus the message, rounded up to 32. A length of 10 gives 32 bytes, 28
    // gives 32, and 29 gives 64; an empty message still gives one block.
    Octets trame((longueur + 4 + 31) / 32 * 32, 0);
    for (int k = 0; k < 4; ++k) trame[k] = static_cast<std::uint8_t>(longueur >> (8 * k));
    std::copy(message.begin(), message.end(), trame.begin() + 4);

    Octets sortie(trame.size());
    for (std::size_t debut = 0; debut < trame.size(); debut += 32) {
        detail::BlocRijndael256::Bloc b{};
        std::copy_n(trame.begin() + static_cast<std::ptrdiff_t>(debut), 32, b.begin());
        const auto c = bloc.Chiffre(b);
        std::copy(c.begin(), c.end(), sortie.begin() + static_cast<std::ptrdiff_t>(debut));
    }
    return sortie;
}

Octets CRijndael::DecryptData(const Octets& chiffre, const Octets& motDePasse) const {
    // Only whole, non-empty sequences of 32-byte blocks are deciphered; anything else gives an
    // empty result.
    if (chiffre.empty() || chiffre.size() % 32 != 0) return {};
    const detail::BlocRijndael256 bloc(Cle(motDePasse));
    Octets trame(chiffre.size());
    for (std::size_t debut = 0; debut < chiffre.size(); debut += 32) {
        detail::BlocRijndael256::Bloc b{};
        std::copy_n(chiffre.begin() + static_cast<std::ptrdiff_t>(debut), 32, b.begin());
        const auto c = bloc.Dechiffre(b);
        std::copy(c.begin(), c.end(), trame.begin() + static_cast<std::ptrdiff_t>(debut));
    }
    const auto longueur = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(trame[0]) | static_cast<std::uint32_t>(trame[1]) << 8 |
        static_cast<std::uint32_t>(trame[2]) << 16 | static_cast<std::uint32_t>(trame[3]) << 24);
    // A length below 1 or longer than the frame gives an empty result, so an enciphered empty
    // message also deciphers to empty.
    if (longueur < 1 || static_cast<std::size_t>(longueur) > trame.size() - 4) return {};
    return Octets(trame.begin() + 4, trame.begin() + 4 + longueur);
}

} // namespace zq
