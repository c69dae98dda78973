#pragma once
// The one cp1252 codec: the engine keeps texts as cp1252 bytes, widgets and source literals use UTF-8.
#include <QList>
#include <QString>
#include <string>
#include <string_view>

namespace zq {

// UTF-8 to cp1252 bytes; characters that cp1252 cannot hold become '?'.
std::string Utf8VersCp1252(std::string_view utf8);
// cp1252 bytes to UTF-8. The five unassigned codes map to the C1 controls of the same value.
std::string Cp1252VersUtf8(std::string_view cp);

QString VersQString(std::string_view cp);
std::string DepuisQString(const QString& s);

// Unicode code point of one cp1252 byte, and back (returns false when cp1252 has no such character).
char32_t Cp1252VersUnicode(unsigned char c);
bool UnicodeVersCp1252(char32_t u, unsigned char& out);

// Letter case on the cp1252 table: a-z, à-þ but ÷, š œ ž ÿ. ß and µ have no other case here.
unsigned char MajusculeCp1252(unsigned char c);
unsigned char MinusculeCp1252(unsigned char c);
// Equality without regard to letter case, on the same table.
bool EgalSansCasseCp1252(std::string_view a, std::string_view b);

} // namespace zq

// Source literals are UTF-8; "Paramètres"_cp is the cp1252 text the engine works with.
std::string operator""_cp(const char* s, std::size_t n);
