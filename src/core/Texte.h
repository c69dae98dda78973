#pragma once
// The VB-like text helpers on cp1252 byte strings. Positions are 1-based as in the routines they
// stand for; no helper throws on a position out of range.
#include "platform/Cp1252.h"

#include <string>
#include <string_view>
#include <vector>

namespace zq {

std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
// Mid$(s, debut[, longueur]); a start below 1 counts as 1, past the end gives "".
std::string Mid(std::string_view s, long debut, long longueur = -1);
long Len(std::string_view s);

// InStr([debut,] s, cherche): position of the first match at or after debut, 0 when none.
long InStr(std::string_view s, std::string_view cherche);
long InStr(long debut, std::string_view s, std::string_view cherche);
// The same without regard to letter case (vbTextCompare, on the cp1252 table).
long InStrTexte(std::string_view s, std::string_view cherche);
long InStrTexte(long debut, std::string_view s, std::string_view cherche);
// InStrRev: position of the last match, 0 when none.
long InStrRev(std::string_view s, std::string_view cherche);

// Trim, LTrim and RTrim remove blanks (spaces) only, as VB does.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Split: an empty text gives no element; otherwise n separators give n + 1 elements.
std::vector<std::string> Split(std::string_view s, std::string_view sep);
// The lines of a text file as a line-by-line read gives them: CR LF, CR or LF end a line; a last
// line without an end counts when it is not empty.
std::vector<std::string> LignesDuTexte(std::string_view texte);
std::string Join(const std::vector<std::string>& parts, std::string_view sep);
std::string Replace(std::string_view s, std::string_view cherche, std::string_view par);
// Replace without regard to letter case.
std::string ReplaceTexte(std::string_view s, std::string_view cherche, std::string_view par);

std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// Equality without regard to letter case (cp1252).
bool EgalTexte(std::string_view a, std::string_view b);

// Val: the numeric prefix of a text (blanks skipped, sign, digits, one decimal point, exponent,
// &H and &O prefixes); 0 when there is none.
double Val(std::string_view s);
// CInt: rounds half to even, saturates at the 16-bit bounds instead of overflowing.
int CInt(double v);
// CLng: the same on 32 bits.
long CLng(double v);
// IsNumeric on a typed value.
bool IsNumeric(std::string_view s);

int Asc(std::string_view s); // code of the first byte, 0 for an empty text
std::string Chr(int code);   // one byte
std::string Str(long v);     // decimal text without the VB leading blank
std::string Space(long n);
std::string String(long n, char c);

} // namespace zq
