/*
 * Connects a socket only to read the peer's address, then aborts the connection.
 */
#include "platform/SondeHote.h"

#include "platform/Cp1252.h"

#include <QHostAddress>
#include <QTimer>

namespace zq {

void SondeHoteQt::Demarre(const std::string& hote, int port, std::function<void(const std::string&)> connecte) {
    // A new probe replaces one still under way.
    socket_ = std::make_unique<QTcpSocket>();
    QTcpSocket* s = socket_.get();
    QObject::connect(s, &QTcpSocket::connected, s, [s, connecte] {
        QHostAddress adresse = s->peerAddress();
        bool ok = false;
        const quint32 v4 = adresse.toIPv4Address(&ok);
        // An IPv4 address reached as an IPv4-mapped IPv6 address is turned back into plain dotted
        // text.
        if (ok) adresse = QHostAddress(v4);
        if (connecte) connecte(DepuisQString(adresse.toString()));
        s->abort();
    });
    // When the time-out aborts first, connected is never emitted, so the callback is not called.
    QTimer::singleShot(delaiMs_, s, [s] { s->abort(); });
    s->connectToHost(VersQString(hote), static_cast<quint16>(port));
}

} // namespace zq
