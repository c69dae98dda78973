#pragma once
// Rijndael with a 256-bit block and a 256-bit key (the proposal's cipher, not AES), used in
// electronic code book over a length-prefixed frame: 4-byte little-endian length, the message,
// zero bytes up to a multiple of 32.
#include <array>
#include <cstdint>
#include <vector>

namespace zq {

using Octets = std::vector<std::uint8_t>;

namespace detail {

// One Rijndael-256/256 key: its tables and its 120-word schedule, and the block operations.
class BlocRijndael256 {
public:
    using Bloc = std::array<std::uint8_t, 32>;

    explicit BlocRijndael256(const std::array<std::uint8_t, 32>& cle);

    Bloc Chiffre(const Bloc& clair) const;
    Bloc Dechiffre(const Bloc& chiffre) const;

private:
    static constexpr int kColonnes = 8; // block words
    static constexpr int kMotsCle = 8;  // key words
    static constexpr int kTours = 14;

    std::uint8_t Mul(std::uint8_t a, std::uint8_t b) const;
    void ConstruitTables();
    void EtendCle(const std::array<std::uint8_t, 32>& cle);
    void AjouteCleDeTour(Bloc& etat, int tour) const;
    static void DecaleLignes(Bloc& etat, bool inverse);
    void MelangeColonnes(Bloc& etat, bool inverse) const;

    std::array<std::uint8_t, 256> log_{};
    std::array<std::uint8_t, 256> alog_{};
    std::array<std::uint8_t, 256> sbox_{};
    std::array<std::uint8_t, 256> sboxInverse_{};
    // Word i of the schedule is bytes 4i..4i+3; byte r goes to row r.
    std::array<std::uint8_t, 4 * kColonnes*(kTours + 1)> cleEtendue_{};
};

} // namespace detail

class CRijndael {
public:
    // The key is the first 32 bytes of the password, zero-filled when shorter.
    Octets EncryptData(const Octets& message, const Octets& motDePasse) const;
    // Empty on a length that is 0 or not a multiple of 32, or a length field out of the frame.
    Octets DecryptData(const Octets& chiffre, const Octets& motDePasse) const;

private:
    static std::array<std::uint8_t, 32> Cle(const Octets& motDePasse);
};

} // namespace zq
