#include "platform/ClientFtp.h"

#include "platform/Fichiers.h"
#include "platform/FinProgramme.h"

#include <algorithm>
#include <curl/curl.h>

namespace zq {
namespace fs = std::filesystem;

// A transfer runs on a multi handle so that the end of the program can wake it; the connection
// stays in the multi handle's pool from one transfer to the next. The multi handle goes last.
struct ClientFtp::Poignee {
    struct LiberationMulti {
        void operator()(CURLM* m) const { curl_multi_cleanup(m); }
    };
    struct Liberation {
        void operator()(CURL* c) const { curl_easy_cleanup(c); }
    };
    std::unique_ptr<CURLM, LiberationMulti> multi;
    std::unique_ptr<CURL, Liberation> curl;
    void Ferme() {
        curl.reset();
        multi.reset();
    }
};

namespace {

std::size_t Ecrit(char* donnees, std::size_t taille, std::size_t nombre, void* fichier) {
    return static_cast<FichierRemplacant*>(fichier)->Ecrit(donnees, taille * nombre) ? taille * nombre : 0;
}

std::size_t Ignore(char*, std::size_t taille, std::size_t nombre, void*) { return taille * nombre; }

std::string Hote(const std::string& hote) {
    // An IPv6 address goes between brackets in a URL.
    return hote.find(':') != std::string::npos ? "[" + hote + "]" : hote;
}

} // namespace

ClientFtp::ClientFtp(const FinProgramme* fin) : poignee_(std::make_unique<Poignee>()), finProgramme_(fin) {}

ClientFtp::~ClientFtp() = default;

long ClientFtp::RestantMs() const {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(fin_ - std::chrono::steady_clock::now()).count());
}

bool ClientFtp::Ouvre(const ParametresFtp& parametres) {
    Ferme();
    parametres_ = parametres;
    fin_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(parametres.delaiSessionMs);
    if (parametres.hote.empty() || parametres.port <= 0 || parametres.port > 65535) return false;
    poignee_->multi.reset(curl_multi_init());
    poignee_->curl.reset(curl_easy_init());
    CURL* c = poignee_->curl.get();
    if (!c || !poignee_->multi) return false;
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(parametres.delaiConnexionMs));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(parametres.delaiSilenceMs / 1000)));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     std::max(1L, static_cast<long>(parametres.delaiSilenceMs / 1000)));
    // Passive mode (curl's default: no PORT address), image type, RETR of the name as given.
    curl_easy_setopt(c, CURLOPT_FTPPORT, static_cast<const char*>(nullptr));
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    // The account travels in options, never in a URL that could end up in a log.
    if (!parametres.utilisateur.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, parametres.utilisateur.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, parametres.motDePasse.c_str());
    }
    // Connect and log in now, without a transfer; the connection stays for the fetches.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    const bool ok = Execute("ftp://" + Hote(parametres.hote) + ":" + std::to_string(parametres.port) + "/", nullptr);
    curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
    if (!ok) Ferme();
    return ok;
}

bool ClientFtp::Execute(const std::string& url, FichierRemplacant* sortie) {
    CURL* c = poignee_->curl.get();
    const long restant = RestantMs();
    if (!c || restant <= 0) return false;
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, restant);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    if (sortie) {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Ecrit);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, sortie);
    } else {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Ignore);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, nullptr);
    }
    if (finProgramme_ && finProgramme_->Decidee()) return false;
    CURLM* multi = poignee_->multi.get();
    if (curl_multi_add_handle(multi, c) != CURLM_OK) return false;
    // Bounded: the transfer's own time-outs (CURLOPT_TIMEOUT_MS above), or the end of the program,
    // which wakes the poll at once.
    const std::stop_callback reveil(finProgramme_ ? finProgramme_->Jeton() : std::stop_token(),
                                    [multi] { curl_multi_wakeup(multi); });
    int enCours = 1;
    while (enCours > 0 && !(finProgramme_ && finProgramme_->Decidee())) {
        if (curl_multi_perform(multi, &enCours) != CURLM_OK) break;
        if (enCours > 0 && curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) break;
    }
    bool ok = false;
    int restants = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &restants))
        if (message->msg == CURLMSG_DONE && message->easy_handle == c) ok = message->data.result == CURLE_OK;
    curl_multi_remove_handle(multi, c);
    return ok;
}

bool ClientFtp::Recupere(const std::string& nomDistant, const fs::path& cible) {
    CURL* c = poignee_->curl.get();
    if (!c || nomDistant.empty()) return false;
    char* echappe = curl_easy_escape(c, nomDistant.data(), static_cast<int>(nomDistant.size()));
    if (!echappe) return false;
    const std::string url = "ftp://" + Hote(parametres_.hote) + ":" + std::to_string(parametres_.port) + "/" + echappe;
    curl_free(echappe);
    FichierRemplacant fichier(cible);
    return Execute(url, &fichier) && fichier.Installe();
}

void ClientFtp::Ferme() { poignee_->Ferme(); }

} // namespace zq
