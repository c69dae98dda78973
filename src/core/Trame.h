#pragma once
// The frame of every datagram of the server and remote-control links: the message scrambled with
// the frame key, "##", then the MD5 of the scrambled text in lower-case hexadecimal. The peers use
// the same frame, so its odd corners (the 255 wrap, "##" inside the scrambled text) are kept.
#include <string>

namespace zq {

// Adds the key's codes, key position restarting at 1 for each text; a sum above 255 loses 255.
// An empty key leaves the text as it is.
std::string CodeTexteCle(const std::string& texte, const std::string& cle);
// Subtracts the key's codes; a difference below 0 gains 255.
std::string DecodeTexteCle(const std::string& texte, const std::string& cle);

// The message of a frame, or "" when the frame is not exactly two parts around "##" or its tag
// does not match (compared case-sensitively).
std::string DecodeTrame(const std::string& trame, const std::string& cleTrames);
// The frame a sender puts in one datagram.
std::string FabriqueTrame(const std::string& message, const std::string& cleTrames);

// MD5 of the bytes as 32 lower-case hexadecimal digits.
std::string MDString(const std::string& texte);

} // namespace zq
