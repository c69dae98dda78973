#include "telec/MiseAJourTelec.h"

#include "core/Texte.h"

#include <cmath>
#include <optional>
#include <vector>

namespace zq {
namespace {

enum class Genre { Case, Boite, PeriodeQI, Jeu, Numerotation };

struct Champ {
    Genre genre;
    std::string controle; // box or timing box
    JeuTelec jeu = JeuTelec::Qcm;
};

// Fields 1..38 of "MAJ", in order; fields 1..28 are also snapshot positions 1..28.
const std::vector<Champ>& Champs() {
    static const std::vector<Champ> champs = {
        {Genre::Case, "Check13"},
        {Genre::Case, "Check2"},
        {Genre::Case, "Check10"},
        {Genre::Boite, "Text1"},
        {Genre::Boite, "Text2"},
        {Genre::Case, "Check14"},
        {Genre::Case, "Check15"},
        {Genre::Boite, "Text3"},
        {Genre::Boite, "Text5"},
        {Genre::Boite, "Text4"},
        {Genre::Case, "Check6"},
        {Genre::Boite, "Text7"},
        {Genre::Case, "Check3"},
        {Genre::Boite, "tempoensec"},
        {Genre::Case, "Check21"},
        {Genre::Case, "Check11"},
        {Genre::Case, "Check5"},
        {Genre::Case, "Check4"},
        {Genre::Case, "Check8"},
        {Genre::Case, "Check22"},
        {Genre::Boite, "TpsRepFouras"},
        {Genre::Boite, "PeriodeFouras"},
        {Genre::Case, "Check24"},
        {Genre::Boite, "periode_maths"},
        {Genre::Case, "Check23"},
        {Genre::Boite, "periode_mots"},
        {Genre::Case, "Check25"},
        {Genre::PeriodeQI, "PeriodeQI"},
        {Genre::Jeu, "", JeuTelec::Qcm},
        {Genre::Jeu, "", JeuTelec::Quiz},
        {Genre::Jeu, "", JeuTelec::Fouras},
        {Genre::Jeu, "", JeuTelec::Mots},
        {Genre::Jeu, "", JeuTelec::Maths},
        {Genre::Numerotation, ""},
        {Genre::Case, "Check7"},
        {Genre::Jeu, "", JeuTelec::Motus},
        {Genre::Boite, "Text10"},
        {Genre::Boite, "Text9"},
    };
    return champs;
}

// The leading number of a timing field as a 16-bit value (halves to even); nullopt when it does
// not fit. A text that does not begin with a number is 0.
std::optional<int> Valeur16(const std::string& texte) {
    const double v = std::nearbyint(Val(texte));
    if (!(v >= -32768.0 && v <= 32767.0)) return std::nullopt;
    return static_cast<int>(v);
}

// A box field: "0" or "1" (a grayed 2 means nothing to the handlers and is refused).
std::optional<int> ValeurCase(const std::string& texte) {
    if (!IsNumeric(texte)) return std::nullopt;
    const double v = Val(texte);
    if (v == 0.0) return 0;
    if (v == 1.0) return 1;
    return std::nullopt;
}

} // namespace

std::string MiseAJourTelec::SynchroTelec() const {
    std::vector<std::string> p;
    p.reserve(NbPositions);
    for (int k = 0; k < 28; ++k) {
        const Champ& c = Champs()[static_cast<std::size_t>(k)];
        p.push_back(c.genre == Genre::Case ? Str(reglages_.ValeurCase(c.controle)) : reglages_.TexteBoite(c.controle));
    }
    for (const char* bouton : {"Command4", "Command5", "Command1", "Command2", "Command12"})
        p.push_back(reglages_.Legende(bouton));
    p.push_back("");
    p.push_back("");
    p.push_back(reglages_.SansNumQuestion() ? "sansnumquest" : "avecnumquest");
    p.push_back(reglages_.PseudoRobot());
    p.push_back(reglages_.BloqueMsgExt() ? "BloqueMsgExt" : "BloquePasMsgExt");
    p.push_back(Str(reglages_.ValeurCase("Check7")));
    p.push_back(reglages_.Legende("ReyCommand4"));
    p.push_back(reglages_.TexteBoite("Text10"));
    p.push_back(reglages_.TexteBoite("Text9"));
    p.push_back("0");
    p.push_back(reglages_.Legende("ReyCommand3"));
    p.push_back("120");
    return "Sync" + Join(p, "#");
}

bool MiseAJourTelec::TraiteMAJ(const std::string& requete) {
    if (!requete.starts_with("MAJ")) return false;
    // Element 0 is the empty text before the first "#"; elements past 38 are not used.
    const std::vector<std::string> elements = Split(std::string_view(requete).substr(3), "#");
    if (elements.size() < static_cast<std::size_t>(NbChamps) + 1) return false;

    // Checked as a whole before anything changes: a half-applied page is never left behind.
    std::vector<int> valeurs(NbChamps, 0);
    for (int k = 0; k < NbChamps; ++k) {
        const Champ& c = Champs()[static_cast<std::size_t>(k)];
        const std::string& champ = elements[static_cast<std::size_t>(k) + 1];
        std::optional<int> v;
        switch (c.genre) {
        case Genre::Case: v = ValeurCase(champ); break;
        case Genre::Boite:
        case Genre::PeriodeQI:
            // The text goes to config.ini as is: a line break would be refused there after the
            // box and the running value had changed, or plant other keys.
            if (champ.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos) v = Valeur16(champ);
            // A new value obeys the box's bounds: a period of 0 would run its game every tick.
            // A text the box already holds is left alone, whatever the settings file put there.
            if (v && champ != reglages_.TexteBoite(c.controle) &&
                !(IsNumeric(champ) && reglages_.ValeurPermise(c.controle, *v)))
                v.reset();
            break;
        default: v = 0; break;
        }
        if (!v) return false;
        valeurs[static_cast<std::size_t>(k)] = *v;
    }

    // Every key the update changes, in one write: the file takes all of them or none, and nothing
    // changes before it has. The handlers then write the same values again, which changes nothing.
    std::vector<std::pair<std::string, std::string>> cles;
    for (int k = 0; k < NbChamps; ++k) {
        const Champ& c = Champs()[static_cast<std::size_t>(k)];
        const std::string& champ = elements[static_cast<std::size_t>(k) + 1];
        const int valeur = valeurs[static_cast<std::size_t>(k)];
        if (c.genre == Genre::Case && valeur != reglages_.ValeurCase(c.controle))
            cles.emplace_back(reglages_.CleConfig(c.controle), Str(valeur));
        else if ((c.genre == Genre::Boite || c.genre == Genre::PeriodeQI) && champ != reglages_.TexteBoite(c.controle))
            cles.emplace_back(reglages_.CleConfig(c.controle), champ);
        else if (c.genre == Genre::Numerotation && (champ == "sansnumquest" || champ == "avecnumquest"))
            cles.emplace_back("SansNumQuest", champ == "sansnumquest" ? "1" : "0");
    }
    if (!cles.empty() && !reglages_.EcritConfig(cles)) return false;

    reglages_.ChangeAuteurArretJeu(kAuteur);
    for (int k = 0; k < NbChamps; ++k) {
        const Champ& c = Champs()[static_cast<std::size_t>(k)];
        const std::string& champ = elements[static_cast<std::size_t>(k) + 1];
        const int valeur = valeurs[static_cast<std::size_t>(k)];
        switch (c.genre) {
        case Genre::Case:
            if (valeur != reglages_.ValeurCase(c.controle)) reglages_.CocheCase(c.controle, valeur);
            break;
        case Genre::Boite:
            if (champ != reglages_.TexteBoite(c.controle)) {
                reglages_.ChangeBoite(c.controle, champ, valeur);
            }
            break;
        case Genre::PeriodeQI:
            if (champ != reglages_.TexteBoite(c.controle)) {
                // The running period moves away from the one typed by 1 to P/5 + 1 minutes,
                // down 49 times in 100.
                const double r1 = hasard_.Tirage();
                const double r2 = hasard_.Tirage();
                const long j = static_cast<long>(std::floor(valeur / 5.0 * r1)) + 1;
                const long s = static_cast<long>(std::floor(r2 * 100.0)) + 1;
                const long periode = s < 50 ? valeur - j : valeur + j;
                reglages_.ChangeBoite(c.controle, champ, CInt(static_cast<double>(periode)));
            }
            break;
        case Genre::Jeu:
            if (champ == kSeraArrete && reglages_.JeuEnCours(c.jeu)) reglages_.ArreteJeu(c.jeu);
            else if (champ == kSeraDemarre && !reglages_.JeuEnCours(c.jeu)) reglages_.DemarreJeu(c.jeu);
            break;
        case Genre::Numerotation:
            if (champ == "sansnumquest") reglages_.PasseSansNumQuest();
            else if (champ == "avecnumquest") reglages_.PasseAvecNumQuest();
            break;
        }
    }
    return true;
}

} // namespace zq
