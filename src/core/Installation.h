#pragma once
// Settings of this installation, read once at start-up from installation.ini in the application
// folder, section "Installation". Keys, frame key, server host and FTP account are stored
// enciphered (EncodeHex of EncryptText under the program's built-in text key); the robot
// identifier, the server address and the port ranges are stored in clear. A missing file, a
// missing or empty key, or a value that does not decipher gives the program's default.
#include <string>
#include <string_view>

namespace zq {

struct PlagePorts {
    int premier = 0;
    int dernier = 0;
    bool operator==(const PlagePorts&) const = default;
};

class ParametresInstallation {
public:
    static constexpr std::string_view kNomFichier = "installation.ini";
    static constexpr std::string_view kSection = "Installation";

    // Defaults of the program. The frame key is the one the server and the remote-control
    // companion use; the server defaults to this machine, so nothing leaves it unconfigured.
    static constexpr std::string_view kDefautCleTrames = "ZenquilCleTrames";
    static constexpr std::string_view kDefautCleTexteChiffre = "ZenquilCleTexteChiffre";
    static constexpr std::string_view kDefautHoteServeur = "127.0.0.1";
    // Empty: the address that HoteServeur resolves to.
    static constexpr std::string_view kDefautAdresseServeur = "";
    static constexpr std::string_view kDefautUtilisateurFtp = "anonymous";
    static constexpr std::string_view kDefautMdpFtp = "";
    static constexpr std::string_view kDefautIdRobot = "";
    static constexpr PlagePorts kDefautPortsServeur{522, 1000};
    static constexpr PlagePorts kDefautPortsTelec{701, 2000};

    // Reads installation.ini of the application folder.
    ParametresInstallation();
    // Reads the given ini file (full cp1252 path).
    explicit ParametresInstallation(const std::string& fichier);

    const std::string& CleTrames() const { return cleTrames_; }
    const std::string& CleTexteChiffre() const { return cleTexteChiffre_; }
    const std::string& HoteServeur() const { return hoteServeur_; }
    const std::string& AdresseServeur() const { return adresseServeur_; }
    const std::string& UtilisateurFtp() const { return utilisateurFtp_; }
    const std::string& MdpFtp() const { return mdpFtp_; }
    const std::string& IdRobot() const { return idRobot_; }
    // Local ports tried in order by the server link and by the remote-control link.
    PlagePorts PortsServeur() const { return portsServeur_; }
    PlagePorts PortsTelec() const { return portsTelec_; }

    // The stored form of an enciphered value, as this class reads it back.
    static std::string ChiffreValeur(const std::string& clair);

private:
    std::string cleTrames_;
    std::string cleTexteChiffre_;
    std::string hoteServeur_;
    std::string adresseServeur_;
    std::string utilisateurFtp_;
    std::string mdpFtp_;
    std::string idRobot_;
    PlagePorts portsServeur_;
    PlagePorts portsTelec_;
};

} // namespace zq
