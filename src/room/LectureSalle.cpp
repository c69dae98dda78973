#include "room/LectureSalle.h"

#include "room/TraitementLigne.h"

#include <QtGlobal>
#include <cstring>
#include <exception>
#include <vector>

namespace zq {
namespace {

constexpr std::string_view Crlf = "\r\n";

// Lines of a text walked from the newest complete one back to the first.
class LignesARebours {
public:
    explicit LignesARebours(std::string_view texte) : texte_(texte) {
        const auto fin = texte_.rfind(Crlf);
        if (fin == std::string_view::npos) return;
        fin_ = fin;
        reste_ = true;
    }
    // The next line back; false once the first line has been given.
    bool Suivante(std::string_view& ligne) {
        if (!reste_) return false;
        const auto avant = fin_ == 0 ? std::string_view::npos : texte_.rfind(Crlf, fin_ - 1);
        const std::size_t debut = avant == std::string_view::npos ? 0 : avant + 2;
        ligne = texte_.substr(debut, fin_ - debut);
        if (avant == std::string_view::npos) reste_ = false;
        else fin_ = avant;
        return true;
    }

private:
    std::string_view texte_;
    std::size_t fin_ = 0;
    bool reste_ = false;
};

// Runs one step; an error ends that step only. The line itself is never logged: it may be private.
template <typename F>
void Protege(const char* etape, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        qWarning("%s skipped: %s", etape, e.what());
    } catch (...) {
        qWarning("%s skipped", etape);
    }
}

} // namespace

bool DerniereLigneComplete(std::string_view texte, std::string_view& ligne) {
    LignesARebours lignes(texte);
    return lignes.Suivante(ligne);
}

LectureSalle::LectureSalle(Services& services, const PoigneesChat& poignees, SortieSalle& sortie,
                           const ReglagesSalle& reglages, VeilleSalle& veille, Historique& historique,
                           Aiguillage& aiguillage, TraiteLigne traiteligne)
    : services_(services), poignees_(poignees), sortie_(sortie), reglages_(reglages), veille_(veille),
      historique_(historique), aiguillage_(aiguillage), traiteligne_(std::move(traiteligne)),
      bouclesansFAC_(services.minuteries.Cree(IntervalleMs)) {
    bouclesansFAC_->SurTick([this] { BouclesansFAC_Timer(); });
}

std::string LectureSalle::TexteDate(const QDate& jour) { return jour.toString("dd/MM/yyyy").toStdString(); }

void LectureSalle::InitialiseJour() {
    const QDate jour = services_.horloge.Date();
    DateDuJour = TexteDate(jour);
    historique_.NomFichierHistorique = Historique::NomDuJour(jour);
    historique_.Prepare();
}

void LectureSalle::BouclesansFAC_Timer() {
    // A tick never runs inside another one: the lines that come meanwhile wait for the next tick.
    if (passeEnCours_) return;
    passeEnCours_ = true;
    struct Fin {
        bool& drapeau;
        ~Fin() { drapeau = false; }
    } fin{passeEnCours_};

    // Each step is kept apart: whatever fails in one, the others still run.
    Protege("reading tick", [this] {
        auto& f = services_.fenetres;
        const int longueur = f.SendMessageLongueurTexte(poignees_.hWndTexteChat);
        texteChat_ = f.SendMessageLitTexte(poignees_.hWndTexteChat, longueur + 1);
        std::string_view derniere;
        if (DerniereLigneComplete(texteChat_, derniere) && derniere != DerniereLigneTraitee) Traitebuffer();
    });
    Protege("echo watch", [this] { Echo(); });
    Protege("change of day", [this] { ChangementDeJour(); });
}

void LectureSalle::Traitebuffer() {
    LignesARebours lignes(texteChat_);
    std::vector<std::string_view> nouvelles; // newest first
    std::string_view ligne;
    bool trouvee = false;
    while (lignes.Suivante(ligne)) {
        if (ligne == DerniereLigneTraitee) {
            trouvee = true;
            break;
        }
        if (static_cast<int>(nouvelles.size()) == MaxLignesNouvelles) break;
        nouvelles.push_back(ligne);
    }
    if (nouvelles.empty()) return;
    // Stored before any line is processed; the pass owns its own copy of the lines.
    DerniereLigneTraitee = std::string(nouvelles.front());
    if (!trouvee) return;
    const std::vector<std::string> aTraiter(nouvelles.rbegin(), nouvelles.rend());
    for (const auto& l : aTraiter) {
        Protege("room line", [&] { traiteligne_(l); });
    }
}

void LectureSalle::Echo() {
    if (veille_.JeuxEnPause) return;
    if (!ContientSansCasse(texteChat_, sortie_.DernierTexteEnvoye)) return;
    veille_.CompteurVeille = 0;
    sortie_.DernierTexteEnvoye.clear();
}

void LectureSalle::ChangementDeJour() {
    const QDate jour = services_.horloge.Date();
    const std::string texte = TexteDate(jour);
    if (texte != DateDuJour) {
        // The first tick of a loop started without a day set is not a change of day.
        const bool premier = DateDuJour.empty();
        DateDuJour = texte;
        effacementEnAttente_ = !premier && jour.day() == 1 && reglages_.EffaceScoresMois;
        effacementSignale_ = false;
        prochainEffacementMs_ = services_.horloge.MonotoneMs();
        if (reglages_.AvecHistorique) {
            historique_.NomFichierHistorique = Historique::NomDuJour(jour);
            historique_.Prepare();
        }
    }
    if (effacementEnAttente_ && services_.horloge.MonotoneMs() >= prochainEffacementMs_) EffacementMensuel();
}

// Switching the setting off during the day gives a refused clearing up.
void LectureSalle::EffacementMensuel() {
    if (!reglages_.EffaceScoresMois || aiguillage_.scores->EffaceScores()) {
        effacementEnAttente_ = false;
        return;
    }
    prochainEffacementMs_ = services_.horloge.MonotoneMs() + EssaiEffacementMs;
    if (effacementSignale_) return;
    effacementSignale_ = true;
    services_.dialogues.Notifie(kTexteEffacementRate, vbCritical + vbOKOnly, "Erreur !");
}

} // namespace zq
