/*
 * Works from the window the picker landed on. ChoisitFenetre stores the chat text, input and send
 * children, the talk button and the hosting browser frame in PoigneesChat, and reads the page
 * address into EtatSalle. connection then reads the room through hWndTexteChat, so it needs a
 * successful pick first. It takes the room name from the join lines and posts presence lines until
 * the robot's own line comes back, which gives PseudoRobot. The two Envoi methods turn these
 * shared values into "%"-separated reports.
 */
#include "room/Attachement.h"

#include "core/Texte.h"

namespace zq {

Attachement::Attachement(Services& services, PoigneesChat& poignees, EtatSalle& etat, const TextesLangue& textes,
                         SortieSalle& sortie, SondeHote& sonde, const std::string& idRobot)
    : services_(services), poignees_(poignees), etat_(etat), textes_(textes), sortie_(sortie), sonde_(sonde),
      idRobot_(idRobot) {}

// The length is tested first, so a line shorter than eight characters gives "" without reading
// past its end. Example: "(12:34) Bob : hi" gives "(12:34) ", while "(1:34) Bob" gives "".
std::string HorodatageDeLigne(const std::string& ligne) {
    // "(HH:MM) " with two-digit fields.
    if (ligne.size() < 8 || ligne[0] != '(' || ligne[3] != ':' || ligne[6] != ')' || ligne[7] != ' ') return {};
    for (int i : {1, 2, 4, 5})
        if (ligne[static_cast<std::size_t>(i)] < '0' || ligne[static_cast<std::size_t>(i)] > '9') return {};
    return ligne.substr(0, 8);
}

std::string SansHorodatage(const std::string& ligne) { return ligne.substr(HorodatageDeLigne(ligne).size()); }

bool Attachement::ChoisitFenetre(Hwnd h) {
    auto& f = services_.fenetres;
    poignees_.hWndTexteChat = f.FindWindowEx(h, 0, "RichEdit20W");
    poignees_.hWndSaisieChat = f.FindWindowEx(h, 0, "Edit");
    poignees_.hWndBoutonEnvoi = f.FindWindowEx(h, 0, "Button");

    Hwnd haut = h;
    // The page address is read only when the sixth ancestor of h is not 0.
    for (int i = 0; i < 6; ++i) haut = f.GetParent(haut);
    if (haut != 0) LitAdresseNavigateur(haut);

    // The talk button is the eighth "Button" child.
    Hwnd bouton = 0;
    // Each search starts after the previous hit, so the eighth pass gives the eighth "Button"
    // child. The same handle is kept as both the talk and the state button.
    for (int i = 0; i < 8; ++i) bouton = f.FindWindowEx(h, bouton, "Button");
    poignees_.hWndBoutonMicro = bouton;
    poignees_.hWndBoutonEtat = bouton;

    poignees_.hWndFenetreChoisie = h;
    poignees_.hWndFenetreHote = TrouveFenetreNavigateur(h);
    poignees_.TitreFenetreHote = TexteFenetre(poignees_.hWndFenetreHote);

    // Only h and the three chat children decide the result. The other handles and the title are
    // stored even when it is false.
    return h != 0 && poignees_.hWndTexteChat != 0 && poignees_.hWndSaisieChat != 0 && poignees_.hWndBoutonEnvoi != 0;
}

std::string Attachement::ClasseFenetre(Hwnd h) const { return Left(services_.fenetres.GetClassName(h), 255); }

std::string Attachement::TexteFenetre(Hwnd h) const { return services_.fenetres.GetWindowText(h, 256); }

Hwnd Attachement::TrouveFenetreNavigateur(Hwnd chat) const {
    auto& f = services_.fenetres;
    Hwnd dernierIE = 0;
    // Walks the visible, titled top-level windows in Z order. A frame of the first class matches
    // when its fixed eleven-step path of child and next-sibling moves reaches chat. The other
    // class matches through ten first-child steps. With no match, the last frame of the first
    // class seen is returned, or 0 if there was none.
    for (Hwnd w = f.GetWindow(f.GetDesktopWindow(), GW_CHILD); w != 0; w = f.GetWindow(w, GW_HWNDNEXT)) {
        if (TexteFenetre(w).empty() || (static_cast<std::uint32_t>(f.GetWindowLong(w, GWL_STYLE)) & WS_VISIBLE) == 0)
            continue;
        const std::string classe = ClasseFenetre(w);
        if (classe == "IEFrame") {
            dernierIE = w;
            static constexpr int chemin[] = {GW_CHILD, GW_HWNDNEXT, GW_HWNDNEXT, GW_HWNDNEXT, GW_CHILD, GW_HWNDNEXT,
                                             GW_CHILD, GW_HWNDNEXT, GW_CHILD,    GW_CHILD,    GW_CHILD};
            Hwnd x = w;
            for (int pas : chemin) x = f.GetWindow(x, pas);
            if (x == chat) return w;
        } else if (classe == "SlimBrowser MainFrameW") {
            Hwnd x = w;
            for (int i = 0; i < 10; ++i) x = f.GetWindow(x, GW_CHILD);
            if (x == chat) return w;
        }
    }
    return dernierIE;
}

void Attachement::LitAdresseNavigateur(Hwnd haut) {
    auto& f = services_.fenetres;
    // A parent of 0 would search the top-level windows: a missing step ends the walk instead.
    const auto premier = [&f](Hwnd parent) { return parent ? f.FindWindowEx(parent, 0) : 0; };
    const auto deuxieme = [&f, &premier](Hwnd parent) {
        const Hwnd a = premier(parent);
        return a ? f.FindWindowEx(parent, a) : 0;
    };
    // b is the second child of haut, c the first child of b, e the second child of c and g the
    // second child of e. The text of g is taken as the page address.
    const Hwnd b = deuxieme(haut);
    const Hwnd c = premier(b);
    const Hwnd e = deuxieme(c);
    const Hwnd g = deuxieme(e);
    if (g == 0) {
        etat_.HoteSite = "NC";
        return;
    }
    const int longueur = f.SendMessageLongueurTexte(g);
    std::string adresse = f.SendMessageLitTexte(g, longueur + 1);
    adresse = Replace(LCase(Replace(adresse, std::string(1, '\0'), "")), "http://", "");
    etat_.HoteSite = adresse;
    const long barre = InStr(adresse, "/");
    if (barre == 0) {
        etat_.HoteSite = "NC2";
        return;
    }
    sonde_.Demarre(Left(adresse, barre - 1), 80, [this](const std::string& ip) { etat_.AdresseIPSite = ip; });
}

std::string Attachement::LitTexteSalle() const {
    auto& f = services_.fenetres;
    const int longueur = f.SendMessageLongueurTexte(poignees_.hWndTexteChat);
    return f.SendMessageLitTexte(poignees_.hWndTexteChat, longueur + 1);
}

void Attachement::LitDerniereLigne() {
    const auto lignes = Split(LitTexteSalle(), "\r\n");
    // The last element is the line being written; the one before is the last complete line.
    derniereLigneChat_ = lignes.size() >= 2 ? lignes[lignes.size() - 2] : std::string();
}

std::string Attachement::TextePresence() const {
    return " (*)  Zenquil V " + kVersionRobot + " " + textes_.T(23) + " (*)";
}

bool Attachement::connection() {
    const auto lignes = Split(LitTexteSalle(), "\r\n");
    services_.sommeil.Dors(200);
    derniereLigneChat_ = lignes.size() >= 2 ? lignes[lignes.size() - 2] : std::string();

    // Each matching line overwrites the default, so the last join line in the text wins. For
    // example, "You joined Lobby" gives "Lobby".
    etat_.NomSalle = "nom inconnu";
    const std::string webcam = "Vous êtes connecté sur le Tchat Webcam de"_cp;
    for (const auto& ligne : lignes) {
        if (InStrTexte(ligne, "You joined")) etat_.NomSalle = Trim(Replace(ligne, "You joined ", ""));
        if (InStrTexte(ligne, "Vous avez rejoint la salle"))
            etat_.NomSalle = Trim(Replace(ligne, "Vous avez rejoint la salle ", ""));
        if (InStrTexte(ligne, webcam)) etat_.NomSalle = Trim(Replace(ligne, webcam, ""));
    }

    // Only the robot's own presence line names it: the nickname is what stands before the ":"
    // that precedes the presence text, never another user's line that mentions the robot.
    const std::string presence = TextePresence();
    const std::string marque = Trim(presence);
    std::string pseudo;
    // Example: for "(12:34) Bob : (*)  Zenquil V ...", the stamp is removed and posTexte is 7. The
    // last ":" before it is at 5, and Left(ligne, 3) trimmed gives "Bob". The loop stops at the
    // first attempt that yields a nickname.
    for (int essai = 0; essai < EssaisPresence && pseudo.empty(); ++essai) {
        sortie_.EnvoiTexteSalon(presence);
        LitDerniereLigne();
        std::string ligne = derniereLigneChat_;
        ligne = SansHorodatage(ligne);
        const long posTexte = InStr(ligne, marque);
        if (posTexte == 0) continue;
        const long posDeuxPoints = InStrRev(Left(ligne, posTexte - 1), ":");
        if (posDeuxPoints == 0) continue;
        pseudo = Trim(Left(ligne, posDeuxPoints - 2));
    }
    if (pseudo.empty()) return false;
    // "Bob (3)" or "Bob(3)": the bracketed count is not part of the nickname.
    if (const long p = InStr(pseudo, "("); p > 0) pseudo = Trim(Left(pseudo, p - 1));
    if (pseudo.empty()) return false;
    etat_.PseudoRobot = pseudo;
    return true;
}

std::string Attachement::EnvoiHandles(Hwnd hWndReglages, const std::string& legendePrincipale) const {
    return "HANDLES%" + idRobot_ + "%" + std::to_string(poignees_.hWndFenetreHote) + "%" +
           std::to_string(hWndReglages) + "%" + poignees_.TitreFenetreHote + "%" + legendePrincipale + "%" +
           std::to_string(poignees_.hWndTexteChat) + "%FIN";
}

std::string Attachement::EnvoiInfoSite() {
    // An empty host or IP is sent as "NC". The sent flag is set on every call, whatever the
    // values.
    const std::string hote = etat_.HoteSite.empty() ? "NC" : etat_.HoteSite;
    const std::string ip = etat_.AdresseIPSite.empty() ? "NC" : etat_.AdresseIPSite;
    etat_.InfoSiteEnvoyee = true;
    return "INFOSITE%" + idRobot_ + "%" + hote + "%" + ip;
}

} // namespace zq
