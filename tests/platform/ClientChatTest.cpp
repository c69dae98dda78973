/*
 * Drives the simulated chat client ClientChat, built on a TableFenetres window table and a virtual
 * clock, with the same Win32-style calls a robot uses. Helper functions replay the robot's window
 * walks to the top frame, panel and address box, and the string cuts it applies to take nicks out
 * of room lines. The fixture builds a client from reglages and a layout, types into the input box
 * and presses send with a down/up pair, and reads the room back through its window. Tests cover
 * layouts, send records, echo forms, commands, continuation lines, trimming, scripted lines in two
 * languages, timestamps, watch lists, the mic button and destroyed windows.
 */
#include "platform/ClientChat.h"

#include "platform/Cp1252.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

// The terminator the client puts after every room line, as the expected texts show.
const std::string CRLF = "\r\n";

// The walks a robot makes over the client's windows, written here from the Win32 calls only.
Hwnd SuitChemin(const TableFenetres& t, Hwnd depart, std::initializer_list<int> pas) {
    // Each step replaces the handle with GetWindow(w, p), and a 0 reached midway is passed on to
    // the next call.
    Hwnd w = depart;
    for (int p : pas) w = t.GetWindow(w, p);
    return w;
}

Hwnd CheminIE(const TableFenetres& t, Hwnd haut) {
    // A fixed sequence of child and next-sibling steps from the top frame. Each layout is judged
    // by whether it still lands on hPanneau.
    return SuitChemin(t, haut,
                      {GW_CHILD, GW_HWNDNEXT, GW_HWNDNEXT, GW_HWNDNEXT, GW_CHILD, GW_HWNDNEXT, GW_CHILD, GW_HWNDNEXT,
                       GW_CHILD, GW_CHILD, GW_CHILD});
}

Hwnd BoiteAdresse(const TableFenetres& t, Hwnd haut) {
    // The walk goes to the top's second child, then that window's first child, then its second
    // child, and returns the second child of that one. Any missing level yields 0, as the
    // SansAdresse layout expects.
    const Hwnd a = t.FindWindowEx(haut, 0);
    const Hwnd b = t.FindWindowEx(haut, a);
    const Hwnd c = t.FindWindowEx(b, 0);
    const Hwnd e = t.FindWindowEx(c, t.FindWindowEx(c, 0));
    return t.FindWindowEx(e, t.FindWindowEx(e, 0));
}

Hwnd Ancetre(const TableFenetres& t, Hwnd h, int niveaux) {
    // Climbs exactly niveaux parents. It checks the panel's depth: in the normal layout 6 levels
    // reach the top and 7 reach 0.
    for (int i = 0; i < niveaux; ++i) h = t.GetParent(h);
    return h;
}

// The robot's nick as its presence line gives it: before the last ":" less two, then before "(".
std::string PseudoDePresence(const std::string& ligne) {
    // Example: in "Zen (3) : text" the last ':' is at index 8, and keeping 7 characters gives "Zen
    // (3)". The '(' at index 4 then leaves "Zen " and trimming gives "Zen". With the default
    // two-space suffix there is no '(', so "Zen " trims straight to "Zen".
    std::string p = ligne.substr(0, ligne.rfind(':') - 1);
    p = p.substr(0, p.find_last_not_of(' ') + 1);
    if (const auto par = p.find('('); par != std::string::npos) {
        p = p.substr(0, par - 1);
        p = p.substr(0, p.find_last_not_of(' ') + 1);
    }
    return p;
}

// A speaker as a public line gives it: before the first ":" less two characters.
std::string PseudoPublic(const std::string& ligne) { return ligne.substr(0, ligne.find(':') - 2); }

class Client : public ::testing::Test {
protected:
    // The clock is fixed so echo timestamps read "(09:05)", and the robot nick is "Zen".
    Client() : horloge(QDateTime(QDate(2026, 3, 14), QTime(9, 5, 30))) { reglages.pseudoRobot = "Zen"; }

    ClientChat& Cree(DispositionClient d = DispositionClient::Normale) {
        // Assigning a new client destroys the previous one. The end of VariantesDeDisposition
        // shows its windows are then removed.
        client = std::make_unique<ClientChat>(t, reglages, d, &horloge);
        return *client;
    }

    // What the robot does to send: set the input box, press and release send.
    void Tape(const std::string& texte) {
        // Both a press and a release are sent, because the tests show a release alone does not
        // count as a click.
        t.SendMessageEcritTexte(client->hSaisie(), texte);
        t.SendMessageClic(client->hEnvoi(), WM_LBUTTONDOWN);
        t.SendMessageClic(client->hEnvoi(), WM_LBUTTONUP);
    }

    std::string LitSalon() const {
        const Hwnd h = client->hTexte();
        // The length plus one leaves room for the terminator, as with WM_GETTEXT buffers.
        return t.SendMessageLitTexte(h, t.SendMessageLongueurTexte(h) + 1);
    }

    std::string DerniereLigne() const {
        const auto lignes = client->Lignes();
        return lignes.empty() ? std::string() : lignes.back();
    }

    HorlogeVirtuelle horloge;
    TableFenetres t;
    ReglagesClientChat reglages;
    std::unique_ptr<ClientChat> client;
};

TEST_F(Client, LesCheminsDuRobotMenentAuPanneau) {
    ClientChat& c = Cree();
    // The top frame is the desktop's first child. The panel must sit six parents below it, the
    // address box must hold the room URL, and the panel holds fourteen buttons: the first is send
    // and the eighth is the mic.
    const Hwnd haut = t.GetWindow(t.GetDesktopWindow(), GW_CHILD);
    ASSERT_EQ(haut, c.hHaut());
    EXPECT_EQ(t.GetClassName(haut), "IEFrame");
    EXPECT_EQ(t.GetWindowText(haut), "Chat - Salon x");
    EXPECT_TRUE(t.GetWindowLong(haut, GWL_STYLE) & WS_VISIBLE);

    EXPECT_EQ(CheminIE(t, haut), c.hPanneau());
    EXPECT_EQ(Ancetre(t, c.hPanneau(), 6), haut);
    // A seventh parent gives 0, so the top frame reports no parent.
    EXPECT_EQ(Ancetre(t, c.hPanneau(), 7), 0);

    const Hwnd adresse = BoiteAdresse(t, haut);
    ASSERT_NE(adresse, 0);
    EXPECT_EQ(adresse, c.hAdresse());
    EXPECT_EQ(t.SendMessageLitTexte(adresse, t.SendMessageLongueurTexte(adresse) + 1), "http://127.0.0.1/room/x");

    const Hwnd h = c.hPanneau();
    EXPECT_EQ(t.FindWindowEx(h, 0, "RichEdit20W"), c.hTexte());
    EXPECT_EQ(t.FindWindowEx(h, 0, "Edit"), c.hSaisie());
    EXPECT_EQ(t.FindWindowEx(h, 0, "Button"), c.hEnvoi());
    std::vector<Hwnd> boutons;
    for (Hwnd b = t.FindWindowEx(h, 0, "Button"); b; b = t.FindWindowEx(h, b, "Button")) boutons.push_back(b);
    ASSERT_EQ(boutons.size(), 14u);
    EXPECT_EQ(boutons[7], c.hMicro());
    EXPECT_TRUE(t.IsWindowVisible(c.hTexte()));
    EXPECT_TRUE(t.IsWindowEnabled(c.hMicro()));
}

TEST_F(Client, VariantesDeDisposition) {
    {
        // Each block replaces the client with another layout, and every layout keeps the IE walk
        // except Slim.
        ClientChat& c = Cree(DispositionClient::SansTexteSalon);
        EXPECT_EQ(c.hTexte(), 0);
        EXPECT_EQ(CheminIE(t, c.hHaut()), c.hPanneau());
        EXPECT_EQ(t.FindWindowEx(c.hPanneau(), 0, "RichEdit20W"), 0);
        EXPECT_NE(t.FindWindowEx(c.hPanneau(), 0, "Edit"), 0);
        EXPECT_NE(t.FindWindowEx(c.hPanneau(), 0, "Button"), 0);
        Tape("salut");
        EXPECT_EQ(c.Texte(), "Zen  : salut" + CRLF); // the room goes on; the robot just cannot read it
    }
    {
        ClientChat& c = Cree(DispositionClient::SansAdresse);
        EXPECT_EQ(c.hAdresse(), 0);
        EXPECT_EQ(BoiteAdresse(t, c.hHaut()), 0);
        EXPECT_EQ(CheminIE(t, c.hHaut()), c.hPanneau());
    }
    {
        ClientChat& c = Cree(DispositionClient::AdresseSansBarre);
        const Hwnd g = BoiteAdresse(t, c.hHaut());
        EXPECT_EQ(t.GetWindowText(g), "http://127.0.0.1");
    }
    {
        ClientChat& c = Cree(DispositionClient::Slim);
        EXPECT_EQ(t.GetClassName(c.hHaut()), "SlimBrowser MainFrameW");
        Hwnd w = c.hHaut();
        // Slim nests the panel ten first-child levels deep, so the six-level IE walk does not
        // reach the top there.
        for (int i = 0; i < 10; ++i) w = t.GetWindow(w, GW_CHILD);
        EXPECT_EQ(w, c.hPanneau());
        EXPECT_EQ(Ancetre(t, c.hPanneau(), 10), c.hHaut());
        EXPECT_NE(Ancetre(t, c.hPanneau(), 6), c.hHaut());
        EXPECT_NE(c.hTexte(), 0);
    }
    // Each client removed its windows when it went.
    client.reset();
    // Once the last client is gone the desktop has no child at all.
    EXPECT_EQ(t.GetWindow(t.GetDesktopWindow(), GW_CHILD), 0);
}

TEST_F(Client, LEnvoiVideLaSaisieNoteLEnvoiEtLeMontreDansLeSalon) {
    ClientChat& c = Cree();
    Tape("bonjour \xE0 tous");
    // A send empties the box and records the text, the clock time and a non-command flag. It
    // echoes "Zen  : " plus the text and CRLF, and the room window shows the same text as Texte().
    EXPECT_EQ(t.GetWindowText(c.hSaisie()), "");
    ASSERT_EQ(c.Envois().size(), 1u);
    EXPECT_EQ(c.Envois()[0].texte, "bonjour \xE0 tous");
    EXPECT_EQ(c.Envois()[0].instant, horloge.Maintenant());
    EXPECT_FALSE(c.Envois()[0].commande);
    EXPECT_EQ(c.Texte(), "Zen  : bonjour \xE0 tous" + CRLF);
    EXPECT_EQ(LitSalon(), c.Texte());

    // An empty box sends nothing; a release without a press is no click.
    Tape("");
    t.SendMessageEcritTexte(c.hSaisie(), "x");
    t.SendMessageClic(c.hEnvoi(), WM_LBUTTONUP);
    EXPECT_EQ(c.Envois().size(), 1u);
    // The box still holds "x", which confirms the lone release sent nothing.
    EXPECT_EQ(t.GetWindowText(c.hSaisie()), "x");
}

TEST_F(Client, FormesDeLEcho) {
    const std::string presence = " (*)  Zenquil V 2.10 est l\xE0 (*)";
    struct Cas {
        const char* suffixe;
        bool horodatage;
        std::string attendu;
    };
    // Each echo is the nick, the suffix, ':' and the text; horodatage adds a "(09:05) " prefix.
    // Example: the suffix " (3) " gives "Zen (3) :".
    const Cas cas[] = {
        {"  ", false, "Zen  :  (*)  Zenquil V 2.10 est l\xE0 (*)"},
        {" (3) ", false, "Zen (3) :  (*)  Zenquil V 2.10 est l\xE0 (*)"},
        {"  ", true, "(09:05) Zen  :  (*)  Zenquil V 2.10 est l\xE0 (*)"},
    };
    for (const Cas& k : cas) {
        reglages.suffixeRobot = k.suffixe;
        reglages.horodatage = k.horodatage;
        ClientChat& c = Cree();
        Tape(presence);
        EXPECT_EQ(c.Texte(), k.attendu + CRLF);
    }
    // The default form gives the nick both by the presence cut and by the public-line cut.
    reglages = {};
    reglages.pseudoRobot = "Zen";
    Cree();
    Tape(presence);
    EXPECT_EQ(PseudoDePresence(DerniereLigne()), "Zen");
    EXPECT_EQ(PseudoPublic(DerniereLigne()), "Zen");
    // The suffix is changed through the live client's Reglages() and applies to the next echo. The
    // public cut would now give "Zen (3", so only the presence cut is checked.
    client->Reglages().suffixeRobot = " (3) ";
    Tape(presence);
    EXPECT_EQ(PseudoDePresence(DerniereLigne()), "Zen");
}

TEST_F(Client, SansEchoLEnvoiEstNoteMaisRienNApparait) {
    // With echo off the send is still recorded, but the room shows only Bob's line. Settings
    // changed through Reglages() apply to the next send, including a new nick.
    reglages.echoRobot = false;
    ClientChat& c = Cree();
    c.DitPublic("Bob", "salut");
    Tape("bonjour");
    EXPECT_EQ(c.Envois().size(), 1u);
    EXPECT_EQ(c.Texte(), "Bob  : salut" + CRLF);
    c.Reglages().echoRobot = true;
    c.Reglages().pseudoRobot = "Zen2";
    Tape("re");
    EXPECT_EQ(DerniereLigne(), "Zen2  : re");
}

TEST_F(Client, LesCommandesSontNoteesSansEcho) {
    ClientChat& c = Cree();
    struct Cas {
        std::string texte;
        const char* mot;
    };
    // Every text starting with '/' is recorded as a command, with its first word lower-cased and
    // without echo. This also holds for a trailing space, mixed case, several lines, or a second
    // '/' later in the text.
    const std::vector<Cas> cas = {
        {"/msg Paul salut", "msg"},
        {"/msg Paul ", "msg"},
        {"/kick Paul spam", "kick"},
        {"/BlockMic Paul", "blockmic"},
        {"/Kick Paul Par la mod\xE9ration participative", "kick"},
        {"/banlist add deny nick Paul no-expire", "banlist"},
        {"/msg 'WOP'  Entr\xE9"
         "e de Bob ! /ding",
         "msg"},
        {"/msg Paul ligne 1\r\nligne 2", "msg"},
        {"/ding", "ding"},
    };
    for (const Cas& k : cas) Tape(k.texte);
    EXPECT_EQ(c.Texte(), "");
    ASSERT_EQ(c.Envois().size(), cas.size());
    for (std::size_t i = 0; i < cas.size(); ++i) {
        EXPECT_EQ(c.Envois()[i].texte, cas[i].texte);
        EXPECT_TRUE(c.Envois()[i].commande);
        EXPECT_EQ(c.Envois()[i].motCommande, cas[i].mot);
    }
    // Only a "/" in first place makes a command.
    Tape(" /kick Paul");
    // The leading space makes it an ordinary line, echoed with the usual prefix.
    EXPECT_EQ(DerniereLigne(), "Zen  :  /kick Paul");
    EXPECT_FALSE(c.Envois().back().commande);
}

TEST_F(Client, LesLignesSuivantesCommencentParUnBlanc) {
    ClientChat& c = Cree();
    // Only the first line carries the speaker prefix, and each later line gets one leading blank:
    // "   trois" becomes "    trois". A bare CR and a bare LF each split a line too, and a
    // trailing " " becomes "  ". A text that looks like a private message still lands as a
    // continuation line starting with a blank.
    Tape("un\r\ndeux\r\n   trois");
    Tape("a\rb\nc");
    Tape("interligne\r\n ");
    c.DitPublic("Eve", "x\r\nPrivate message from Boss: Paul, ban2");
    EXPECT_EQ(c.Texte(), "Zen  : un" + CRLF + " deux" + CRLF + "    trois" + CRLF + "Zen  : a" + CRLF + " b" + CRLF +
                             " c" + CRLF + "Zen  : interligne" + CRLF + "  " + CRLF + "Eve  : x" + CRLF +
                             " Private message from Boss: Paul, ban2" + CRLF);
}

TEST_F(Client, LeTexteDuSalonEstBorneParLignesEntieres) {
    reglages.maxLignes = 5;
    ClientChat& c = Cree();
    for (int i = 1; i <= 8; ++i) c.DitPublic("Bob", "ligne " + std::to_string(i));
    EXPECT_EQ(c.Lignes(), (std::vector<std::string>{"Bob  : ligne 4", "Bob  : ligne 5", "Bob  : ligne 6",
                                                    "Bob  : ligne 7", "Bob  : ligne 8"}));
    EXPECT_EQ(c.Texte().substr(0, 14), "Bob  : ligne 4");
    EXPECT_EQ(LitSalon(), c.Texte());

    reglages.maxLignes = 2000;
    reglages.maxOctets = 40;
    ClientChat& d = Cree();
    d.DitPublic("Bob", "0123456789"); // 18 bytes with CR LF
    d.DitPublic("Eve", "0123456789"); // 36
    d.DitPublic("Ann", "0123456789"); // 54: the oldest goes
    EXPECT_EQ(d.Texte(), "Eve  : 0123456789" + CRLF + "Ann  : 0123456789" + CRLF);
    d.DitPublic("Luc", std::string(60, 'z')); // longer than the bound: it alone stays
    EXPECT_EQ(d.Texte(), "Luc  : " + std::string(60, 'z') + CRLF);

    // A block of several lines is trimmed line by line too.
    reglages.maxOctets = 200 * 1024;
    reglages.maxLignes = 3;
    ClientChat& e = Cree();
    e.DitPublic("Bob", "a\r\nb\r\nc\r\nd");
    // The block becomes four lines, "Bob  : a", " b", " c" and " d", and the three-line bound
    // drops only the first.
    EXPECT_EQ(e.Lignes(), (std::vector<std::string>{" b", " c", " d"}));
}

TEST_F(Client, LignesScripteesDansLesDeuxLangues) {
    ClientChat& c = Cree();
    using Action = std::function<void()>;
    struct Cas {
        LangueClient langue;
        Action action;
        std::string attendu;
    };
    // The language is set before each action, and the last line is checked. RejointSalle follows
    // its FormeArrivee argument, and Refuse, DitPublic and AjouteLigneBrute are only run under
    // Anglais here.
    const std::vector<Cas> cas = {
        {LangueClient::Anglais, [&] { c.DitPublic("Bob", "!top"); }, "Bob  : !top"},
        {LangueClient::Anglais, [&] { c.DitPrive("Boss", "Paul, kick spam"); },
         "Private message from Boss: Paul, kick spam"},
        {LangueClient::Francais, [&] { c.DitPrive("Bob", "ZQ12:34"); }, "Message priv\xE9 de Bob: ZQ12:34"},
        {LangueClient::Anglais, [&] { c.Entre("Bob"); }, "Join: Bob"},
        {LangueClient::Francais, [&] { c.Entre("Bob"); }, "Rejoint la salle : Bob"},
        {LangueClient::Anglais, [&] { c.Quitte("Bob"); }, "Quit: Bob"},
        {LangueClient::Francais, [&] { c.Quitte("Bob"); }, "Quitte la salle : Bob"},
        {LangueClient::Anglais, [&] { c.Refuse(); }, "Op\xE9ration impossible. Votre statut est insuffisant."},
        {LangueClient::Anglais, [&] { c.AmiAjoute(); }, "New friend added successfully"},
        {LangueClient::Francais, [&] { c.AmiAjoute(); }, "Nouvel ami ajout\xE9"},
        {LangueClient::Anglais, [&] { c.AmiDejaEnregistre(); }, "User is already exists"},
        {LangueClient::Francais, [&] { c.AmiDejaEnregistre(); }, "Utilisateur d\xE9j\xE0 enregistr\xE9"},
        {LangueClient::Anglais, [&] { c.RejointSalle("Salon x", FormeArrivee::Anglais); }, "You joined Salon x"},
        {LangueClient::Anglais, [&] { c.RejointSalle("Salon x", FormeArrivee::Francais); },
         "Vous avez rejoint la salle Salon x"},
        {LangueClient::Anglais, [&] { c.RejointSalle("Salon x", FormeArrivee::Webcam); },
         "Vous \xEAtes connect\xE9 sur le Tchat Webcam de Salon x"},
        {LangueClient::Anglais, [&] { c.AjouteLigneBrute("Bob est parti"); }, "Bob est parti"},
    };
    for (const Cas& k : cas) {
        c.Reglages().langue = k.langue;
        k.action();
        EXPECT_EQ(DerniereLigne(), k.attendu);
    }
    EXPECT_TRUE(c.Texte().ends_with(CRLF));
    // Each action adds exactly one line, and the text ends with CRLF.
    EXPECT_EQ(c.Lignes().size(), cas.size());
    // The refusal begins with the 38 characters the robot looks for.
    EXPECT_EQ(c.Lignes()[7].substr(0, 38), "Opération impossible. Votre statut est"_cp);

    // suffixeAutres replaces the two-space suffix for other speakers, which gives "Bob!?: x".
    c.Reglages().suffixeAutres = "!?";
    c.DitPublic("Bob", "x");
    EXPECT_EQ(DerniereLigne(), "Bob!?: x");
}

TEST_F(Client, HorodatageDevantChaqueNouvelleLigne) {
    reglages.horodatage = true;
    ClientChat& c = Cree();
    c.Entre("Bob");
    horloge.Avance(60 * 60 * 1000);
    c.DitPublic("Bob", "a\r\nb");
    c.RejointSalle("Salon x", FormeArrivee::Francais);
    // Each new message takes the clock time at its own call, 09:05 and then 10:05 an hour later.
    // The continuation " b" gets no timestamp, and neither does the raw line.
    EXPECT_EQ(c.Texte(), "(09:05) Join: Bob" + CRLF + "(10:05) Bob  : a" + CRLF + " b" + CRLF +
                             "(10:05) Vous avez rejoint la salle Salon x" + CRLF);
    c.AjouteLigneBrute("brut");
    EXPECT_EQ(DerniereLigne(), "brut");
}

// The robot's reading of a watch list: header, four characters, then names up to CR LF, blank, CR LF.
std::string ListeLue(const std::string& salle, const std::string& entete) {
    // Example: after "User watch list:" the robot skips four characters (CR LF CR LF), then takes
    // text up to "\r\n \r\n", which gives "Anne\r\nLuc". It returns "?" when the header or the end
    // mark is missing, and uses the first header found.
    const auto p = salle.find(entete);
    if (p == std::string::npos) return "?";
    const auto debut = p + entete.size() + 4;
    const auto fin = salle.find("\r\n \r\n", debut);
    if (fin == std::string::npos) return "?";
    return salle.substr(debut, fin - debut);
}

TEST_F(Client, LesListesDeSurveillanceRepondentAuxDeuxCommandes) {
    ClientChat& c = Cree();
    // The lists are set for one casing of the nick and requested with another, so lookup ignores
    // case. A reply is the header, an empty line, one name per line and a " " line. An unknown
    // nick gets a bracketed empty-list notice.
    c.DefinitRegardes("Paul", {"Anne", "Luc"});
    c.DefinitSpectateurs("paul", {"Eve"});

    c.DitPrive("Opi", "Paul, matequi");
    Tape("/WATCHLIST paul");
    EXPECT_TRUE(c.Texte().ends_with("User watch list:\r\n\r\nAnne\r\nLuc\r\n \r\n"));
    // The reply is appended after the private line already in the room.
    EXPECT_GT(c.Texte().find("User watch list:"), c.Texte().find("Paul, matequi"));
    EXPECT_EQ(ListeLue(c.Texte(), "User watch list:"), "Anne\r\nLuc");

    Tape("/whowatching Paul");
    EXPECT_TRUE(c.Texte().ends_with("Viewers list:\r\n\r\nEve\r\n \r\n"));

    Tape("/watchlist Inconnu");
    EXPECT_TRUE(c.Texte().ends_with("User watch list:\r\n\r\n[watch list is empty]\r\n \r\n"));
    Tape("/whowatching Inconnu");
    EXPECT_TRUE(c.Texte().ends_with("Viewers list:\r\n\r\n[viewers list is empty]\r\n \r\n"));

    c.Reglages().langue = LangueClient::Francais;
    Tape("/watchlist Paul");
    const std::string fr = "Liste des utilisateurs regard\xE9s:";
    EXPECT_TRUE(c.Texte().ends_with(fr + "\r\n\r\nAnne\r\nLuc\r\n \r\n"));
    Tape("/watchlist Inconnu");
    EXPECT_TRUE(c.Texte().ends_with(fr + "\r\n\r\n[la liste des utilisateurs regard\xE9s est vide]\r\n \r\n"));
    Tape("/whowatching Paul");
    EXPECT_TRUE(c.Texte().ends_with("Liste des pseudos qui regardent cet utilisateur:\r\n\r\nEve\r\n \r\n"));
    Tape("/whowatching Inconnu");
    EXPECT_TRUE(c.Texte().ends_with("Liste des pseudos qui regardent cet utilisateur:\r\n\r\n"
                                    "[la liste des pseudos qui regardent cet utilisateur est vide]\r\n \r\n"));
    // The requests themselves were not echoed.
    EXPECT_EQ(c.Texte().find("/watchlist"), std::string::npos);
}

TEST_F(Client, BoutonMicro) {
    ClientChat& c = Cree();
    int signaux = 0;
    c.PoseObservateur([&] { ++signaux; });
    // Press, a two-second hold, then release records one press at the release time. The observer
    // is expected to fire at least twice over this test.
    t.SendMessageClic(c.hMicro(), WM_LBUTTONDOWN);
    horloge.Avance(2000);
    t.SendMessageClic(c.hMicro(), WM_LBUTTONUP);
    ASSERT_EQ(c.PressionsMicro().size(), 1u);
    EXPECT_EQ(c.PressionsMicro()[0], horloge.Maintenant());
    EXPECT_TRUE(c.MicroActif());

    // Disabling the mic greys its window, and later clicks on it record nothing.
    c.ActiveMicro(false);
    EXPECT_FALSE(t.IsWindowEnabled(c.hMicro()));
    EXPECT_FALSE(c.MicroActif());
    t.SendMessageClic(c.hMicro(), WM_LBUTTONDOWN);
    t.SendMessageClic(c.hMicro(), WM_LBUTTONUP);
    EXPECT_EQ(c.PressionsMicro().size(), 1u);
    EXPECT_GE(signaux, 2);

    // The other buttons do nothing.
    const Hwnd deuxieme = t.FindWindowEx(c.hPanneau(), c.hEnvoi(), "Button");
    t.SendMessageClic(deuxieme, WM_LBUTTONDOWN);
    t.SendMessageClic(deuxieme, WM_LBUTTONUP);
    EXPECT_TRUE(c.Envois().empty());
    EXPECT_EQ(c.PressionsMicro().size(), 1u);
}

TEST_F(Client, LaFenetreDuSalonDisparaitSansPanne) {
    ClientChat& c = Cree();
    const Hwnd texte = c.hTexte();
    // Hiding the top frame also hides the room text. Once the text window is destroyed the client
    // still records lines but the window read gives "". After the top frame is destroyed, typing
    // records no further send.
    t.MontreFenetre(c.hHaut(), false);
    EXPECT_FALSE(t.IsWindowVisible(texte));
    t.DetruitFenetre(texte);
    c.DitPublic("Bob", "toujours l\xE0");
    Tape("bonjour");
    EXPECT_EQ(LitSalon(), "");
    EXPECT_EQ(c.Lignes().size(), 2u);
    t.DetruitFenetre(c.hHaut());
    Tape("rien");
    c.Entre("Eve");
    EXPECT_EQ(c.Envois().size(), 1u);
}

} // namespace
