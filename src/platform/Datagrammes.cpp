#include "platform/Datagrammes.h"

#include "platform/Cp1252.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace zq {

namespace {

// IPv4 senders reach a dual-stack socket as IPv4-mapped IPv6 addresses: report them dotted.
std::string TexteAdresse(const QHostAddress& adresse) {
    bool v4 = false;
    const quint32 ip = adresse.toIPv4Address(&v4);
    return DepuisQString(v4 ? QHostAddress(ip).toString() : adresse.toString());
}

QHostAddress AdresseLocale(const std::string& adresse) {
    if (adresse.empty() || adresse == "0.0.0.0") return QHostAddress(QHostAddress::AnyIPv4);
    return QHostAddress(VersQString(adresse));
}

} // namespace

DatagrammesUdp::DatagrammesUdp() : socket_(std::make_unique<QUdpSocket>()) {
    QObject::connect(socket_.get(), &QUdpSocket::readyRead, socket_.get(), [this] { LitEnAttente(); });
    QObject::connect(socket_.get(), &QUdpSocket::errorOccurred, socket_.get(), [this](QAbstractSocket::SocketError e) {
        // A bind that fails is the caller's to judge, not an error of the link.
        if (enLiaison_) return;
        // Reported after the call that failed has returned, as a socket event.
        const std::string texte = DepuisQString(socket_->errorString());
        QMetaObject::invokeMethod(
            socket_.get(), [this, e, texte] { Signale(static_cast<int>(e), texte); }, Qt::QueuedConnection);
    });
}

DatagrammesUdp::~DatagrammesUdp() {
    // No callback may run while the socket goes away.
    socket_->disconnect();
}

ResultatLiaison DatagrammesUdp::Lie(int port, const std::string& adresse) {
    socket_->close();
    if (port < 0 || port > 65535) return ResultatLiaison::Echec;
    const QHostAddress locale = AdresseLocale(adresse);
    if (locale.isNull()) return ResultatLiaison::Echec;
    // Alone on the port: "the first free port" means nobody else holds it.
    enLiaison_ = true;
    const bool lie = socket_->bind(locale, static_cast<quint16>(port), QAbstractSocket::DontShareAddress);
    enLiaison_ = false;
    if (lie) return ResultatLiaison::Lie;
    switch (socket_->error()) {
    case QAbstractSocket::AddressInUseError: return ResultatLiaison::Occupe;
    case QAbstractSocket::SocketAccessError: return ResultatLiaison::Refuse;
    default: return ResultatLiaison::Echec;
    }
}

void DatagrammesUdp::Ferme() { socket_->close(); }

bool DatagrammesUdp::Ouvert() const { return socket_->state() == QAbstractSocket::BoundState; }

int DatagrammesUdp::PortLocal() const { return Ouvert() ? socket_->localPort() : 0; }

bool DatagrammesUdp::Envoie(const std::string& octets, const std::string& adresse, int port) {
    // Qt would bind a closed socket again on any port: a closed link stays closed.
    if (!Ouvert()) return false;
    const QHostAddress cible(VersQString(adresse));
    if (cible.isNull() || port <= 0 || port > 65535) return false;
    const qint64 n =
        socket_->writeDatagram(octets.data(), static_cast<qint64>(octets.size()), cible, static_cast<quint16>(port));
    return n == static_cast<qint64>(octets.size());
}

void DatagrammesUdp::LitEnAttente() {
    // One readyRead may stand for several datagrams; the socket may be closed by a handler.
    while (Ouvert() && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram recu = socket_->receiveDatagram();
        if (!recu.isValid()) break;
        const QByteArray donnees = recu.data();
        Recu(Datagramme{std::string(donnees.constData(), static_cast<std::size_t>(donnees.size())),
                        TexteAdresse(recu.senderAddress()), recu.senderPort()});
    }
}

std::optional<int> LiePremierPortLibre(Datagrammes& d, int premier, int dernier, const std::string& adresse) {
    bool refuse = false;
    for (int port = premier; port <= dernier; ++port) {
        const ResultatLiaison r = d.Lie(port, adresse);
        if (r == ResultatLiaison::Lie) return port;
        if (r == ResultatLiaison::Refuse) refuse = true;
    }
    d.Ferme();
    if (!refuse || dernier + 10000 > 65535) return std::nullopt;
    for (int port = premier + 10000; port <= dernier + 10000; ++port)
        if (d.Lie(port, adresse) == ResultatLiaison::Lie) return port;
    d.Ferme();
    return std::nullopt;
}

std::string ResoutAdresse(const std::string& hote) {
    if (hote.empty()) return {};
    const QHostAddress directe(VersQString(hote));
    if (!directe.isNull()) return TexteAdresse(directe);
    const QHostInfo info = QHostInfo::fromName(VersQString(hote));
    if (info.error() != QHostInfo::NoError) return {};
    for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol) return TexteAdresse(a);
    return info.addresses().isEmpty() ? std::string() : TexteAdresse(info.addresses().front());
}

} // namespace zq
