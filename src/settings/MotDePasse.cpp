/*
 * Makes and checks password digests in the form "pbkdf2-sha256$iterations$salt$key", with the salt
 * and key in hex. VerificateurMotDePasse remembers a keyed hash of the last right password, so a
 * repeat check skips the slow derivation. GardeMotsDePasse limits checks per source with doubling
 * waits, a global allowance for wrong passwords and a ration of slow checks. A check runs
 * Controle, then Admise, then Rapide; only when Rapide cannot decide does it use the slow ration
 * and Verifie, and it ends in Bon or Echec.
 */
#include "settings/MotDePasse.h"

#include "core/Texte.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <algorithm>

namespace zq {

namespace {

constexpr int kIterations = 100000;
constexpr int kLongueurCle = 32;
constexpr int kLongueurSel = 16;
const std::string kPrefixe = "pbkdf2-sha256$";

constexpr std::int64_t kAttenteMinMs = 1000;
// The wait after a failure doubles from kAttenteMinMs up to this ceiling.
constexpr std::int64_t kAttenteMaxMs = 64000;
// A source quiet this long after its wait starts afresh.
constexpr std::int64_t kOubliMs = 10 * 60 * 1000;
// The slow allowance: one check per 500 ms, two at most in a row (each keeps the thread busy for
// a good part of 0.2 s).
constexpr std::int64_t kCoutLentMs = 500;
constexpr std::int64_t kCreditLentMaxMs = 2 * kCoutLentMs;
// Wrong passwords checked, all sources together: ten a second, ten at most in a row.
constexpr std::int64_t kCoutFauxMs = 100;
constexpr std::int64_t kCreditFauxMaxMs = 10 * kCoutFauxMs;
// Sources that gave a right password, remembered for their precedence and to be heard always.
constexpr std::size_t kConnuesMax = 256;

// An allowance that fills at one ms per ms up to its maximum (full at first use).
std::int64_t Remplit(std::int64_t& credit, std::int64_t& dernier, std::int64_t maximum, std::int64_t maintenant) {
    // A negative credit marks a first use and fills to the maximum. For example, a credit of 200
    // read 300 ms later becomes min(1000, 500) = 500.
    credit = credit < 0 ? maximum : std::min(maximum, credit + (maintenant - dernier));
    dernier = maintenant;
    return credit;
}

QByteArray OctetsAleatoires(int longueur) {
    QByteArray octets(longueur, '\0');
    // Each byte is drawn on its own from the system generator over 0..255.
    for (auto& octet : octets) octet = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return octets;
}

QByteArray Derive(const std::string& texte, const QByteArray& sel, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                              QByteArray(texte.data(), static_cast<qsizetype>(texte.size())), sel,
                                              iterations, kLongueurCle);
}

// Time independent of where the first difference lies.
bool EgalConstant(const QByteArray& a, const QByteArray& b) {
    // Only a length difference returns early; equal lengths always compare every byte.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

std::string HacheMotDePasse(const std::string& texte) {
    const QByteArray sel = OctetsAleatoires(kLongueurSel);
    const QByteArray cle = Derive(texte, sel, kIterations);
    // The output is the prefix, then 100000, the 32 hex characters of the salt and the 64 of the
    // key, joined by "$".
    return kPrefixe + std::to_string(kIterations) + "$" + sel.toHex().toStdString() + "$" + cle.toHex().toStdString();
}

bool EstMotDePasseHache(const std::string& stocke) {
    // rfind at position 0 checks only whether the text starts with the prefix.
    if (stocke.rfind(kPrefixe, 0) != 0) return false;
    const QList<QByteArray> parties = QByteArray::fromStdString(stocke.substr(kPrefixe.size())).split('$');
    if (parties.size() != 3) return false;
    bool ok = false;
    const int iterations = parties[0].toInt(&ok);
    // Checks only the shape: a positive count, a non-empty salt and a key of 64 characters; the
    // hex itself is not validated.
    return ok && iterations > 0 && !parties[1].isEmpty() && parties[2].size() == 2 * kLongueurCle;
}

bool VerifieMotDePasse(const std::string& texte, const std::string& stocke) {
    if (!EstMotDePasseHache(stocke)) return false;
    const QList<QByteArray> parties = QByteArray::fromStdString(stocke.substr(kPrefixe.size())).split('$');
    // The count is read from the stored digest, so digests made with other counts still verify.
    const int iterations = parties[0].toInt();
    return EgalConstant(Derive(texte, QByteArray::fromHex(parties[1]), iterations), QByteArray::fromHex(parties[2]));
}

std::string EmpreinteMotPasseSysteme(const std::string& texte) {
    // An empty text gives an empty digest, which means no password.
    return texte.empty() ? std::string() : HacheMotDePasse(UCase(texte));
}

// The key is random for each verifier and is kept only in memory.
VerificateurMotDePasse::VerificateurMotDePasse() : cle_(OctetsAleatoires(kLongueurCle)) {}

QByteArray VerificateurMotDePasse::Empreinte(const std::string& texte) const {
    return QMessageAuthenticationCode::hash(QByteArray::fromStdString(texte), cle_, QCryptographicHash::Sha256);
}

std::optional<bool> VerificateurMotDePasse::Rapide(const std::string& texte, const std::string& stocke) const {
    // The fast answer applies only to the digest remembered last; a stored value that is not a
    // digest is always false, and nullopt asks for the slow derivation.
    if (!empreinte_.isEmpty() && stocke == stocke_) return EgalConstant(Empreinte(texte), empreinte_);
    if (!EstMotDePasseHache(stocke)) return false;
    return std::nullopt;
}

bool VerificateurMotDePasse::Verifie(const std::string& texte, const std::string& stocke) {
    if (const auto rapide = Rapide(texte, stocke)) return *rapide;
    ++calculsLents_;
    if (!VerifieMotDePasse(texte, stocke)) return false;
    Retient(texte, stocke);
    return true;
}

void VerificateurMotDePasse::Retient(const std::string& texte, const std::string& stocke) {
    // No digest, no password: nothing to remember, since nothing may match.
    stocke_ = EstMotDePasseHache(stocke) ? stocke : std::string();
    empreinte_ = stocke_.empty() ? QByteArray() : Empreinte(texte);
}

GardeMotsDePasse::Echecs* GardeMotsDePasse::Fiche(const std::string& source, std::int64_t maintenant) {
    const auto fiche = echecs_.find(source);
    if (fiche == echecs_.end()) return nullptr;
    // A record is forgotten kOubliMs after its wait ends, so a quiet source starts again at the
    // shortest wait.
    if (maintenant >= fiche->second.reprise + kOubliMs) {
        echecs_.erase(fiche);
        return nullptr;
    }
    return &fiche->second;
}

bool GardeMotsDePasse::Ecoute(const std::string& source) {
    const std::int64_t maintenant = horloge_.MonotoneMs();
    if (const Echecs* e = Fiche(source, maintenant); e && maintenant < e->reprise) return false;
    // A source that gave a right password before is always heard; any other needs at least one
    // wrong check's worth of global credit.
    return Connue(source) || CreditFaux(maintenant) >= kCoutFauxMs;
}

VerdictMotDePasse GardeMotsDePasse::Controle(const std::string& source, VerificateurMotDePasse& verificateur,
                                             const std::string& texte, const std::string& stocke, bool lent) {
    const std::int64_t maintenant = horloge_.MonotoneMs();
    if (!Admise(source, maintenant)) return VerdictMotDePasse::Ignore;
    std::optional<bool> bon = verificateur.Rapide(texte, stocke);
    if (!bon) {
        // Differe when the caller does not allow a slow check or the slow ration is empty.
        if (!lent || !lent_.Prend(maintenant)) return VerdictMotDePasse::Differe;
        bon = verificateur.Verifie(texte, stocke);
    }
    if (*bon) {
        echecs_.erase(source);
        // When the list is full, one entry is dropped before a new source is added.
        if (connues_.size() >= kConnuesMax && !Connue(source)) connues_.erase(connues_.begin());
        connues_.insert(source);
        return VerdictMotDePasse::Bon;
    }
    return Echec(source, maintenant);
}

VerdictMotDePasse GardeMotsDePasse::Refuse(const std::string& source) {
    const std::int64_t maintenant = horloge_.MonotoneMs();
    if (!Admise(source, maintenant)) return VerdictMotDePasse::Ignore;
    return Echec(source, maintenant);
}

bool GardeMotsDePasse::Admise(const std::string& source, std::int64_t maintenant) {
    // A failure must be recorded: a newcomer is heard only where there is room for it.
    return Ecoute(source) && (Fiche(source, maintenant) || Place(maintenant));
}

VerdictMotDePasse GardeMotsDePasse::Echec(const std::string& source, std::int64_t maintenant) {
    // Each failure costs 100 from the global credit, floored at 0.
    creditFaux_ = std::max<std::int64_t>(0, CreditFaux(maintenant) - kCoutFauxMs);
    Echecs& e = echecs_[source];
    // With 0, 1, 2 or 6 earlier failures the wait is 1000, 2000, 4000 or 64000; the shift stops at
    // 6, so the wait never goes past the ceiling.
    e.reprise = maintenant + std::min(kAttenteMaxMs, kAttenteMinMs << std::min(e.nombre, 6));
    ++e.nombre;
    return VerdictMotDePasse::Faux;
}

bool GardeMotsDePasse::Place(std::int64_t maintenant) {
    if (echecs_.size() < sourcesMax_) return true;
    // When the table is full, records whose wait has ended are dropped; a newcomer is refused if
    // the table is still full.
    std::erase_if(echecs_, [&](const auto& e) { return e.second.reprise <= maintenant; });
    return echecs_.size() < sourcesMax_;
}

bool RationLente::Prend(std::int64_t maintenant) {
    // From a full credit of 1000, two checks run in a row, and a third waits until 500 has
    // refilled.
    if (Remplit(credit_, dernier_, kCreditLentMaxMs, maintenant) < kCoutLentMs) return false;
    credit_ -= kCoutLentMs;
    return true;
}

std::int64_t GardeMotsDePasse::CreditFaux(std::int64_t maintenant) {
    return Remplit(creditFaux_, dernierFaux_, kCreditFauxMaxMs, maintenant);
}

} // namespace zq
