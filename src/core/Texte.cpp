/*
 * VB-style string routines over cp1252 byte strings, using 1-based positions and clamping every
 * position or count instead of failing. InStr, InStrTexte and ReplaceTexte share one scanning
 * helper that compares bytes either exactly or through the cp1252 upper-case table; the other
 * routines build on std::string_view searches. Val, CInt and CLng reproduce VB's number parsing
 * and its half-to-even rounding with saturation. The last routines are small one-byte and padding
 * helpers.
 */
#include "core/Texte.h"

#include "platform/Cp1252.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zq {
namespace {

// Folds one byte through the cp1252 upper-case table, so case-blind comparisons follow that table
// and not the C locale.
unsigned char Maj(char c) { return MajusculeCp1252(static_cast<unsigned char>(c)); }

// Clamps a count into 0..size: a zero or negative n gives 0 and an n past the end gives the whole
// length, so Left and Right never go out of range.
std::size_t Borne(std::string_view s, long n) {
    if (n <= 0) return 0;
    return static_cast<std::size_t>(n) > s.size() ? s.size() : static_cast<std::size_t>(n);
}

// Scans from the 1-based start and returns the 1-based position of the first match, or 0. A start
// below 1 counts as 1. An empty search returns the start itself when it is at most one past the
// end, and 0 otherwise. Example: Cherche(2, "abcabc", "BC", true) begins at index 1, matches
// there, and returns 2.
long Cherche(long debut, std::string_view s, std::string_view cherche, bool texte) {
    if (debut < 1) debut = 1;
    const auto depart = static_cast<std::size_t>(debut - 1);
    if (depart > s.size()) return 0;
    if (cherche.empty()) return debut;
    if (cherche.size() > s.size()) return 0;
    for (std::size_t i = depart; i + cherche.size() <= s.size(); ++i) {
        std::size_t k = 0;
        while (k < cherche.size() && (texte ? Maj(s[i + k]) == Maj(cherche[k]) : s[i + k] == cherche[k])) ++k;
        if (k == cherche.size()) return static_cast<long>(i + 1);
    }
    return 0;
}

} // namespace

std::string Left(std::string_view s, long n) { return std::string(s.substr(0, Borne(s, n))); }

// Takes the last Borne(s, n) bytes: with n = 2 on "abcd" the slice starts at 4 - 2 = 2, giving
// "cd".
std::string Right(std::string_view s, long n) {
    const std::size_t k = Borne(s, n);
    return std::string(s.substr(s.size() - k));
}

// A negative length, the default, means the rest of the text, and substr cuts a length that runs
// past the end. Example: Mid("abcdef", 3, 2) starts at index 2 and gives "cd".
std::string Mid(std::string_view s, long debut, long longueur) {
    if (debut < 1) debut = 1;
    const auto depart = static_cast<std::size_t>(debut - 1);
    if (depart >= s.size()) return {};
    if (longueur < 0) return std::string(s.substr(depart));
    return std::string(s.substr(depart, static_cast<std::size_t>(longueur)));
}

long Len(std::string_view s) { return static_cast<long>(s.size()); }

long InStr(std::string_view s, std::string_view cherche) { return Cherche(1, s, cherche, false); }
long InStr(long debut, std::string_view s, std::string_view cherche) { return Cherche(debut, s, cherche, false); }
long InStrTexte(std::string_view s, std::string_view cherche) { return Cherche(1, s, cherche, true); }
long InStrTexte(long debut, std::string_view s, std::string_view cherche) { return Cherche(debut, s, cherche, true); }

// An empty search returns the length of the text, not one past it; otherwise rfind finds the last
// match, which is turned into a 1-based position.
long InStrRev(std::string_view s, std::string_view cherche) {
    if (cherche.empty()) return static_cast<long>(s.size());
    const auto pos = s.rfind(cherche);
    return pos == std::string_view::npos ? 0 : static_cast<long>(pos + 1);
}

std::string LTrim(std::string_view s) {
    const auto p = s.find_first_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(p));
}

std::string RTrim(std::string_view s) {
    const auto p = s.find_last_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

// Consecutive separators give empty elements, and a trailing separator gives an empty last
// element: "a,,b," split on "," gives "a", "", "b", "". An empty separator returns the whole text
// as one element.
std::vector<std::string> Split(std::string_view s, std::string_view sep) {
    std::vector<std::string> parts;
    if (s.empty()) return parts;
    if (sep.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    std::size_t debut = 0;
    for (;;) {
        const auto p = s.find(sep, debut);
        if (p == std::string_view::npos) {
            parts.emplace_back(s.substr(debut));
            return parts;
        }
        parts.emplace_back(s.substr(debut, p - debut));
        debut = p + sep.size();
    }
}

// Each CR, LF or CR LF pair closes the current line, so "a\r\nb\n\nc" gives "a", "b", "", "c".
std::vector<std::string> LignesDuTexte(std::string_view texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c != '\r' && c != '\n') continue;
        lignes.emplace_back(texte.substr(debut, i - debut));
        // A CR followed directly by LF is one line end; skipping the LF here keeps it from closing
        // an extra empty line.
        if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    if (debut < texte.size()) lignes.emplace_back(texte.substr(debut));
    return lignes;
}

std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

// Matches are replaced left to right without overlap, the scan resuming after each match: "aaa"
// with "aa" replaced by "b" gives "ba". An empty search leaves the text unchanged.
std::string Replace(std::string_view s, std::string_view cherche, std::string_view par) {
    if (cherche.empty()) return std::string(s);
    std::string out;
    std::size_t debut = 0;
    for (;;) {
        const auto p = s.find(cherche, debut);
        if (p == std::string_view::npos) break;
        out.append(s.substr(debut, p - debut));
        out.append(par);
        debut = p + cherche.size();
    }
    out.append(s.substr(debut));
    return out;
}

// Uses the same loop as Replace, but on 1-based positions through the case-blind Cherche. debut
// always points just past the last match, and Mid copies what follows it, or nothing once debut is
// past the end.
std::string ReplaceTexte(std::string_view s, std::string_view cherche, std::string_view par) {
    if (cherche.empty()) return std::string(s);
    std::string out;
    long debut = 1;
    for (;;) {
        const long p = Cherche(debut, s, cherche, true);
        if (p == 0) break;
        out.append(s.substr(static_cast<std::size_t>(debut - 1), static_cast<std::size_t>(p - debut)));
        out.append(par);
        debut = p + static_cast<long>(cherche.size());
    }
    out.append(Mid(s, debut));
    return out;
}

std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(MajusculeCp1252(static_cast<unsigned char>(c)));
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(MinusculeCp1252(static_cast<unsigned char>(c)));
    return out;
}

bool EgalTexte(std::string_view a, std::string_view b) { return EgalSansCasseCp1252(a, b); }

// Skips leading blanks, then reads either an &H or &O integer or a decimal number. Example: "  1
// 2.5e3x" keeps "12.5E3" and gives 12500, and "&H1F" gives 31.
double Val(std::string_view s) {
    std::size_t i = 0;
    const auto blanc = [&](std::size_t k) {
        return k < s.size() && (s[k] == ' ' || s[k] == '\t' || s[k] == '\n' || s[k] == '\r');
    };
    while (blanc(i)) ++i;
    if (i + 1 < s.size() && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h' || s[i + 1] == 'O' || s[i + 1] == 'o')) {
        const int base = (s[i + 1] == 'H' || s[i + 1] == 'h') ? 16 : 8;
        long long v = 0;
        for (std::size_t k = i + 2; k < s.size(); ++k) {
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[k])));
            int chiffre = -1;
            if (c >= '0' && c <= '9') chiffre = c - '0';
            else if (base == 16 && c >= 'A' && c <= 'F') chiffre = c - 'A' + 10;
            // In octal, the digits 8 and 9 end the number, as any other non-digit does.
            if (chiffre < 0 || chiffre >= base) break;
            v = v * base + chiffre;
            // Reading stops as soon as the value passes 0xFFFFFFFF, and the value reached so far
            // is returned.
            if (v > 0xFFFFFFFFLL) break;
        }
        return static_cast<double>(v);
    }
    // VB's Val ignores blanks between digits; keep the digits, sign, point and exponent.
    std::string nombre;
    // A sign is kept only at the start or right after the exponent mark. D is accepted as an
    // exponent and written as E so that strtod reads it.
    bool point = false, exposant = false, chiffres = false;
    for (std::size_t k = i; k < s.size(); ++k) {
        const char c = s[k];
        if (c == ' ' || c == '\t') continue;
        if (c >= '0' && c <= '9') {
            nombre += c;
            chiffres = true;
        } else if ((c == '+' || c == '-') && (nombre.empty() || (exposant && (nombre.back() == 'E')))) {
            nombre += c;
        } else if (c == '.' && !point && !exposant) {
            nombre += c;
            point = true;
        } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && chiffres && !exposant) {
            nombre += 'E';
            exposant = true;
        } else {
            break;
        }
    }
    // A text with no digit at all, such as "-." or "abc", gives 0.
    if (!chiffres) return 0.0;
    while (!nombre.empty() && (nombre.back() == 'E' || nombre.back() == '+' || nombre.back() == '-')) nombre.pop_back();
    // A dangling exponent or sign has already been dropped, so "3e" reads as 3. An out-of-range
    // result such as 1E999 gives 0 rather than infinity.
    char* fin = nullptr;
    const double v = std::strtod(nombre.c_str(), &fin);
    return std::isfinite(v) ? v : 0.0;
}

namespace {
double ArrondiPair(double v) {
    if (!std::isfinite(v)) return 0.0;
    return std::nearbyint(v); // the default rounding mode rounds half to even
}
} // namespace

// Rounds, then saturates: CInt(40000.0) gives 32767 and CInt(-1e9) gives -32768.
int CInt(double v) {
    const double r = ArrondiPair(v);
    if (r > 32767.0) return 32767;
    if (r < -32768.0) return -32768;
    return static_cast<int>(r);
}

long CLng(double v) {
    const double r = ArrondiPair(v);
    if (r > 2147483647.0) return 2147483647L;
    if (r < -2147483648.0) return -2147483648L;
    return static_cast<long>(r);
}

// Accepts a text only when strtod consumes all of it after spaces are trimmed: " 1e3 " passes,
// while "12a" and "" fail. strtod's own forms, such as 0x1A or inf, pass too.
bool IsNumeric(std::string_view s) {
    const std::string t = Trim(s);
    if (t.empty()) return false;
    char* fin = nullptr;
    std::strtod(t.c_str(), &fin);
    return fin && *fin == '\0';
}

int Asc(std::string_view s) { return s.empty() ? 0 : static_cast<unsigned char>(s[0]); }
// Only the low byte of the code is kept: Chr(321) gives the byte 65.
std::string Chr(int code) { return std::string(1, static_cast<char>(static_cast<unsigned char>(code & 0xFF))); }
std::string Str(long v) { return std::to_string(v); }
// A zero or negative count gives an empty text.
std::string Space(long n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' '); }
std::string String(long n, char c) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, c); }

} // namespace zq
