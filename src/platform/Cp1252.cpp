/*
 * Converts between cp1252 bytes and Unicode, in UTF-8 strings and QString, and folds letter case
 * on cp1252 bytes. Every byte outside 0x80..0x9F is its own code point; inside that band the
 * 32-entry table decides. Decoding runs each byte through Cp1252VersUnicode and then AjouteUtf8.
 * Encoding reads the UTF-8 sequences by hand and passes each code point to UnicodeVersCp1252,
 * writing '?' for malformed input and for characters cp1252 lacks. The case functions work on
 * bytes, and the comparison uses a table built from MajusculeCp1252.
 */
#include "platform/Cp1252.h"

#include <array>

namespace zq {
namespace {

// 0x80..0x9F; 0 marks a code that cp1252 leaves unassigned.
constexpr std::array<char16_t, 32> kHaut = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Chooses the sequence length from the code point's size. For example, u = 0xE9 is below 0x800, so
// it takes two bytes: 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void AjouteUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

} // namespace

// Returning the byte itself for a zero table entry keeps the conversion total, so every byte has a
// code point and no input is lost.
char32_t Cp1252VersUnicode(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) {
        const char16_t u = kHaut[c - 0x80];
        return u ? u : c;
    }
    return c;
}

// The order of the checks matters. Identity ranges come first, then a search of the table. Last,
// the band codes the table leaves unassigned map back to themselves, so whatever Cp1252VersUnicode
// yields converts back to the same byte.
bool UnicodeVersCp1252(char32_t u, unsigned char& out) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        out = static_cast<unsigned char>(u);
        return true;
    }
    for (std::size_t i = 0; i < kHaut.size(); ++i) {
        if (kHaut[i] != 0 && kHaut[i] == u) {
            out = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    // The range check comes first, so the table index stays within 0..31.
    if (u >= 0x80 && u <= 0x9F && kHaut[u - 0x80] == 0) {
        out = static_cast<unsigned char>(u);
        return true;
    }
    return false;
}

std::string Cp1252VersUtf8(std::string_view cp) {
    std::string out;
    // The extra quarter leaves room for bytes that grow to two or three UTF-8 bytes.
    out.reserve(cp.size() + cp.size() / 4);
    for (char c : cp) AjouteUtf8(out, Cp1252VersUnicode(static_cast<unsigned char>(c)));
    return out;
}

// The lead byte gives the length and its payload bits, and each continuation adds six bits.
// Example: "\xC3\xA9" has lead 0xC3, so u = 0x03 and len = 2; continuation 0xA9 gives u =
// (3<<6)|0x29 = 0xE9, which lies in 0xA0..0xFF and is written as byte 0xE9.
std::string Utf8VersCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t u = 0;
        std::size_t len = 1;
        if (b < 0x80) {
            u = b;
        } else if ((b & 0xE0) == 0xC0) {
            u = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            u = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            u = b & 0x07;
            len = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // A truncated or broken sequence consumes only its lead byte and writes one '?', so
        // decoding starts again at the very next byte.
        bool valide = i + len <= n;
        for (std::size_t k = 1; valide && k < len; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) valide = false;
            else u = (u << 6) | (c & 0x3F);
        }
        if (!valide) {
            out += '?';
            ++i;
            continue;
        }
        unsigned char octet = 0;
        out += UnicodeVersCp1252(u, octet) ? static_cast<char>(octet) : '?';
        i += len;
    }
    return out;
}

// The two Latin blocks shift by 32; 0xF7 is left out as the header says. The switch covers the
// four letters whose cases lie apart.
unsigned char MajusculeCp1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

unsigned char MinusculeCp1252(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

bool EgalSansCasseCp1252(std::string_view a, std::string_view b) {
    // This table is built once, on the first call, from MajusculeCp1252, so the comparison and
    // that function always agree.
    static const std::array<unsigned char, 256> majuscules = [] {
        std::array<unsigned char, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = MajusculeCp1252(static_cast<unsigned char>(i));
        return t;
    }();
    // Case folding here maps one byte to one byte, so strings of different lengths can never
    // match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (majuscules[static_cast<unsigned char>(a[i])] != majuscules[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

// Each byte becomes exactly one UTF-16 unit, because every result of Cp1252VersUnicode is below
// 0x10000.
QString VersQString(std::string_view cp) {
    QString s;
    s.reserve(static_cast<qsizetype>(cp.size()));
    for (char c : cp) s.append(QChar(static_cast<char16_t>(Cp1252VersUnicode(static_cast<unsigned char>(c)))));
    return s;
}

std::string DepuisQString(const QString& s) {
    std::string out;
    out.reserve(static_cast<std::size_t>(s.size()));
    // toUcs4 joins surrogate pairs, so a character outside the BMP becomes one '?' rather than
    // two.
    for (const char32_t u : s.toUcs4()) {
        unsigned char octet = 0;
        out += UnicodeVersCp1252(u, octet) ? static_cast<char>(octet) : '?';
    }
    return out;
}

} // namespace zq

// The conversion runs at run time on each use and yields the cp1252 bytes of the UTF-8 literal.
std::string operator""_cp(const char* s, std::size_t n) { return zq::Utf8VersCp1252(std::string_view(s, n)); }
