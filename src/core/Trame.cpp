/*
 * Builds and checks the datagram frame. The message is scrambled position by position with a
 * repeating additive key, then tagged with the MD5 of the scrambled text in lower-case hex.
 * FabriqueTrame scrambles and then tags; DecodeTrame splits on "##", unscrambles, and keeps the
 * message only when the tag matches.
 */
#include "core/Trame.h"

#include "core/Texte.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace zq {

namespace {

// Walks the key from position 1, one key byte per text byte.
template <typename Operation>
std::string ParcoursCle(const std::string& texte, const std::string& cle, Operation op) {
    std::string resultat;
    resultat.reserve(texte.size());
    std::size_t j = 0;
    for (const char c : texte) {
        // Key byte j is applied to text byte j modulo the key length; with an empty key every key
        // code is 0.
        const int codeCle = cle.empty() ? 0 : static_cast<unsigned char>(cle[j]);
        if (!cle.empty()) j = (j + 1) % cle.size();
        resultat += static_cast<char>(static_cast<unsigned char>(op(static_cast<unsigned char>(c), codeCle)));
    }
    return resultat;
}

} // namespace

// Example: text byte 65 with key byte 200 sums to 265, which loses 255 to give 10; DecodeTexteCle
// computes 10 - 200 + 255 = 65 to get it back.
std::string CodeTexteCle(const std::string& texte, const std::string& cle) {
    return ParcoursCle(texte, cle, [](int code, int codeCle) {
        const int s = code + codeCle;
        return s > 255 ? s - 255 : s;
    });
}

std::string DecodeTexteCle(const std::string& texte, const std::string& cle) {
    return ParcoursCle(texte, cle, [](int code, int codeCle) {
        const int d = code - codeCle;
        return d < 0 ? d + 255 : d;
    });
}

std::string DecodeTrame(const std::string& trame, const std::string& cleTrames) {
    const std::vector<std::string> parties = Split(trame, "##");
    if (parties.size() != 2) return "";
    const std::string message = DecodeTexteCle(parties[0], cleTrames);
    // The tag is recomputed over the scrambled part as received, so this check does not depend on
    // the key.
    return MDString(parties[0]) == parties[1] ? message : "";
}

std::string FabriqueTrame(const std::string& message, const std::string& cleTrames) {
    const std::string brouille = CodeTexteCle(message, cleTrames);
    return brouille + "##" + MDString(brouille);
}

std::string MDString(const std::string& texte) {
    const QByteArray empreinte = QCryptographicHash::hash(
        QByteArrayView(texte.data(), static_cast<qsizetype>(texte.size())), QCryptographicHash::Md5);
    return empreinte.toHex().toStdString();
}

} // namespace zq
