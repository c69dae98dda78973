#include "settings/MotDePasse.h"

#include "core/Texte.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace zq {

namespace {

constexpr int kIterations = 100000;
constexpr int kLongueurCle = 32;
constexpr int kLongueurSel = 16;
const std::string kPrefixe = "pbkdf2-sha256$";

QByteArray Derive(const std::string& texte, const QByteArray& sel, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                              QByteArray(texte.data(), static_cast<qsizetype>(texte.size())), sel,
                                              iterations, kLongueurCle);
}

// Time independent of where the first difference lies.
bool EgalConstant(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

std::string HacheMotDePasse(const std::string& texte) {
    QByteArray sel(kLongueurSel, '\0');
    for (auto& octet : sel) octet = static_cast<char>(QRandomGenerator::system()->bounded(256));
    const QByteArray cle = Derive(texte, sel, kIterations);
    return kPrefixe + std::to_string(kIterations) + "$" + sel.toHex().toStdString() + "$" +
           cle.toHex().toStdString();
}

bool EstMotDePasseHache(const std::string& stocke) {
    if (stocke.rfind(kPrefixe, 0) != 0) return false;
    const QList<QByteArray> parties = QByteArray::fromStdString(stocke.substr(kPrefixe.size())).split('$');
    if (parties.size() != 3) return false;
    bool ok = false;
    const int iterations = parties[0].toInt(&ok);
    return ok && iterations > 0 && !parties[1].isEmpty() && parties[2].size() == 2 * kLongueurCle;
}

bool VerifieMotDePasse(const std::string& texte, const std::string& stocke) {
    if (!EstMotDePasseHache(stocke)) return false;
    const QList<QByteArray> parties = QByteArray::fromStdString(stocke.substr(kPrefixe.size())).split('$');
    const int iterations = parties[0].toInt();
    return EgalConstant(Derive(texte, QByteArray::fromHex(parties[1]), iterations), QByteArray::fromHex(parties[2]));
}

std::string EmpreinteMotPasseSysteme(const std::string& texte) {
    return texte.empty() ? std::string() : HacheMotDePasse(UCase(texte));
}

} // namespace zq
