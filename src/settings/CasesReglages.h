#pragma once
// The handlers of the settings window's check boxes: what ticking or unticking each one does
// beyond its setting and its key (example files, timers, boxes that exclude each other, refusals
// when a file or a password is missing).
#include <string>

namespace zq {

class Blagues;
class ConfigReglages;
class Dialogues;
class EtatsControles;
class Minuterie;
class MotsMeles;
class PereFouras;
class QuestionPiege;
class QuestionsMaths;
class SortieSalle;
struct AppelsReglages;
struct ReglagesAccueil;
struct ReglagesAnnonces;
struct ReglagesFenetre;
struct ReglagesMiniJeux;
struct ReglagesSalle;
struct ReglagesVeille;

// What the handlers reach.
struct CiblesCases {
    ReglagesSalle& salle;
    ReglagesAccueil& accueil;
    ReglagesAnnonces& annonces;
    ReglagesMiniJeux& mini;
    ReglagesVeille& veille;
    ReglagesFenetre& fenetre;
    SortieSalle& sortie;
    Minuterie& annonce; // the announcements' timer
    QuestionPiege& piege;
    Blagues& blagues;
    PereFouras& fouras;
    MotsMeles& mots;
    QuestionsMaths& maths;
};

class CasesReglages {
public:
    // Sets every box's handler on controles; appels: the example files a ticked box creates.
    CasesReglages(CiblesCases cibles, EtatsControles& controles, ConfigReglages& config, Dialogues& dialogues,
                  const AppelsReglages& appels);
    CasesReglages(const CasesReglages&) = delete;
    CasesReglages& operator=(const CasesReglages&) = delete;

private:
    void CheckInterligne(bool check1Coche);
    void CheckSalut(const std::string& boite);
    void CheckAccueil(const std::string& boite);
    void CheckSon(const std::string& boite);
    void Check3();
    void Check6();
    void Check17();
    void Check18();
    void Check21();
    void Check22();
    void Check23();
    void Check24();
    void Check25();
    int Message(const std::string& texte, int style = 0, const std::string& titre = {});

    CiblesCases c_;
    EtatsControles& controles_;
    ConfigReglages& config_;
    Dialogues& dialogues_;
    const AppelsReglages& appels_;
};

} // namespace zq
