#pragma once
// Fetching files by FTP: one session (one control connection) to one server, passive mode, binary
// transfers, bounded in time and cut short by the end of the program. A fetched file replaces its
// target only once it has come whole.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace zq {

class FichierRemplacant;
class FinProgramme;

struct ParametresFtp {
    std::string hote; // name or address
    int port = 21;
    std::string utilisateur;
    std::string motDePasse;
    int delaiConnexionMs = 10000;
    // The whole session, from Ouvre to the last fetch, never takes longer than this.
    int delaiSessionMs = 60000;
    // A transfer slower than one byte a second for this long is abandoned.
    int delaiSilenceMs = 10000;
};

class SessionFtp {
public:
    virtual ~SessionFtp() = default;
    // Connects and logs in; false when the server cannot be reached or refuses the account.
    virtual bool Ouvre(const ParametresFtp& parametres) = 0;
    // Fetches the remote file nomDistant (relative to the login folder) into cible. On any
    // failure cible is left as it was and no partial file remains.
    virtual bool Recupere(const std::string& nomDistant, const std::filesystem::path& cible) = 0;
    virtual void Ferme() = 0;
};

class ClientFtp final : public SessionFtp {
public:
    explicit ClientFtp(const FinProgramme* fin = nullptr);
    ~ClientFtp() override;
    ClientFtp(const ClientFtp&) = delete;
    ClientFtp& operator=(const ClientFtp&) = delete;

    bool Ouvre(const ParametresFtp& parametres) override;
    bool Recupere(const std::string& nomDistant, const std::filesystem::path& cible) override;
    void Ferme() override;

private:
    struct Poignee;
    bool Execute(const std::string& url, FichierRemplacant* sortie);
    long RestantMs() const;

    std::unique_ptr<Poignee> poignee_;
    const FinProgramme* finProgramme_;
    ParametresFtp parametres_;
    std::chrono::steady_clock::time_point fin_;
};

} // namespace zq
