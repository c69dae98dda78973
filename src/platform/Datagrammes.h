#pragma once
// A datagram endpoint: bind a local port, send to a host and port, receive each datagram with its
// sender. The robot's links work on this interface; DatagrammesUdp is the real one over QUdpSocket.
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QUdpSocket;

namespace zq {

struct Datagramme {
    std::string octets;
    std::string adresse; // the sender's address, IPv4 dotted when it is one
    int port = 0;
};

enum class ResultatLiaison { Lie, Occupe, Refuse, Echec };

class Datagrammes {
public:
    using Reception = std::function<void(const Datagramme&)>;
    using Erreur = std::function<void(int numero, const std::string& description)>;

    virtual ~Datagrammes() = default;

    // Binds the given local port on the given address ("0.0.0.0": every local address), alone:
    // a port another socket holds is Occupe, a port we have no right to is Refuse.
    virtual ResultatLiaison Lie(int port, const std::string& adresse) = 0;
    virtual void Ferme() = 0;
    virtual bool Ouvert() const = 0;
    virtual int PortLocal() const = 0;
    // One datagram to an address; false when it was not handed to the system. A closed endpoint
    // sends nothing (it never binds itself again behind the caller's back).
    virtual bool Envoie(const std::string& octets, const std::string& adresse, int port) = 0;

    // Called once per datagram received, and on an error of the endpoint.
    void SurReception(Reception f) { reception_ = std::move(f); }
    void SurErreur(Erreur f) { erreur_ = std::move(f); }

protected:
    void Recu(const Datagramme& d) const {
        if (reception_) reception_(d);
    }
    void Signale(int numero, const std::string& description) const {
        if (erreur_) erreur_(numero, description);
    }

private:
    Reception reception_;
    Erreur erreur_;
};

class DatagrammesUdp final : public Datagrammes {
public:
    DatagrammesUdp();
    ~DatagrammesUdp() override;
    DatagrammesUdp(const DatagrammesUdp&) = delete;
    DatagrammesUdp& operator=(const DatagrammesUdp&) = delete;

    ResultatLiaison Lie(int port, const std::string& adresse) override;
    void Ferme() override;
    bool Ouvert() const override;
    int PortLocal() const override;
    bool Envoie(const std::string& octets, const std::string& adresse, int port) override;

private:
    void LitEnAttente();
    std::unique_ptr<QUdpSocket> socket_;
    bool enLiaison_ = false;
};

// Binds the first port of premier..dernier that can be bound. When none could, and some were
// refused for lack of rights (ports below 1024 for an ordinary user), the same range shifted
// above 10000 is tried. The port bound, or nullopt.
std::optional<int> LiePremierPortLibre(Datagrammes& d, int premier, int dernier, const std::string& adresse);

// The address of a host name or of an address text (IPv4 preferred), "" when it cannot be found.
// A name is looked up once, synchronously.
std::string ResoutAdresse(const std::string& hote);

} // namespace zq
