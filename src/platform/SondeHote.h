#pragma once
// A TCP connection to a web host, made only to learn the host's IP address. Nothing is sent.
#include <QObject>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <string>

namespace zq {

class SondeHote {
public:
    virtual ~SondeHote() = default;
    // Connects to host:port; on success calls connecte with the peer's IP address (cp1252 text).
    // A failure or a time-out calls nothing.
    virtual void Demarre(const std::string& hote, int port, std::function<void(const std::string&)> connecte) = 0;
};

class SondeHoteQt final : public SondeHote {
public:
    explicit SondeHoteQt(int delaiMs = 10000) : delaiMs_(delaiMs) {}
    void Demarre(const std::string& hote, int port, std::function<void(const std::string&)> connecte) override;

private:
    int delaiMs_;
    std::unique_ptr<QTcpSocket> socket_;
};

} // namespace zq
