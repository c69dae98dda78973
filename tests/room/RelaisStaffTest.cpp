// The staff relays and the watch-list readers, on the stand-in chat client's room text.
#include "room/RelaisStaff.h"

#include "platform/Cp1252.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zq;

namespace {

using Strings = std::vector<std::string>;

// The members, the relay included, are built before the constructor body runs. So the relay is
// given the bench's parts and droits before rights.txt is written and read. The default rights
// list two operators and one owner.
struct Relais {
    explicit Relais(const std::string& droitsTxt = "[Oprs]\r\n1=ANNE\r\n2=BOB\r\n[Owners]\r\n1=Boss\r\n") {
        appli.Ecrit("rights.txt", droitsTxt);
        droits.LitDroits();
        banc.Attache();
    }
    test::AppliTemp appli;
    test::BancSalle banc;
    Droits droits;
    RelaisStaff relais{banc.sortie, banc.sommeil, droits, banc.fenetres, banc.poignees};
};

} // namespace

// A level 2 relay goes to each operator in the order of the Oprs list, and a level 1 relay goes to
// the owner. Each message has the form "/msg <name> <text> (<sender>)".
TEST(RelaisStaff, ChaqueMembreDuNiveauDansLOrdreDeLaListe) {
    Relais r;
    r.relais.EnvoiMsgNIV2("SALUT", "Eve");
    r.relais.EnvoiMsgNIV1("BONJOUR", "Eve");
    EXPECT_EQ(r.banc.TextesEnvoyes(),
              (Strings{"/msg ANNE SALUT (Eve)", "/msg BOB SALUT (Eve)", "/msg Boss BONJOUR (Eve)"}));
    // Each send is followed by a pause of 250 and then one of 1000, so three sends record six
    // pauses.
    EXPECT_EQ(r.banc.sommeil.Pauses(), (std::vector<int>{250, 1000, 250, 1000, 250, 1000}));
}

// When no operator is listed, the level 2 relay sends nothing and records no pause.
TEST(RelaisStaff, ListeVideRienEtSansAttente) {
    Relais r("[Owners]\r\n1=Boss\r\n");
    r.relais.EnvoiMsgNIV2("SALUT", "Eve");
    EXPECT_TRUE(r.banc.client.Envois().empty());
    EXPECT_TRUE(r.banc.sommeil.Pauses().empty());
}

// A reading reports only an answer that the platform wrote after the latest order line for that
// list. The answer must carry the header for that list, in either language, and must be complete.
TEST(RelaisStaff, LectureDesListesDeSurveillance) {
    struct Cas {
        const char* nom;
        std::function<void(ClientChat&)> salle; // the room text before the reading
        bool matequi;
        Strings envois; // UTF-8
    };
    // Builds a room that holds only the order line and no answer.
    const auto ordre = [](const char* texte) { return [=](ClientChat& c) { c.DitPrive("Opi", texte); }; };
    const std::vector<Cas> cas = {
        {"three names",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, matequi");
             c.AjouteLigneBrute("User watch list:\r\n\r\nAnne\r\nLuc\r\nZoe\r\n ");
         },
         true,
         {"/msg Opi Paul regarde : Anne - Luc - Zoe"}},
        {"French header",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, mateparqui");
             c.AjouteLigneBrute("Liste des pseudos qui regardent cet utilisateur:\r\n\r\nAnne\r\n ");
         },
         false,
         {"/msg Opi Paul est regardé par : Anne"}},
        {"French header before an English one",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, matequi");
             // When two answers follow the order, only the later one is reported. The text goes
             // through Utf8VersCp1252 because the French header has an accented letter and the
             // room text is in CP1252.
             c.AjouteLigneBrute(
                 Utf8VersCp1252("User watch list:\r\n\r\nX\r\n \r\nListe des utilisateurs regardés:\r\n\r\nY\r\n "));
         },
         true,
         {"/msg Opi Paul regarde : Y"}},
        {"empty, English",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, matequi");
             // Each list and language has its own empty-list marker, and each gets its own wording
             // in the reply.
             c.AjouteLigneBrute("User watch list:\r\n\r\n[watch list is empty]\r\n ");
         },
         true,
         {"/msg Opi Paul ne regarde personne."}},
        {"empty, French",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, mateparqui");
             c.AjouteLigneBrute(
                 "Liste des pseudos qui regardent cet utilisateur:\r\n\r\n[la liste des pseudos qui regardent cet "
                 "utilisateur est vide]\r\n ");
         },
         false,
         {"/msg Opi Personne ne regarde Paul !"}},
        {"stamped answer",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, matequi");
             // A parenthesised time stamp in front of the header does not stop the answer from
             // being recognised.
             c.AjouteLigneBrute("(21:05) User watch list:\r\n\r\nAnne\r\n ");
         },
         true,
         {"/msg Opi Paul regarde : Anne"}},
        {"no answer yet", ordre("Paul, matequi"), true, {}},
        {"no order line", [](ClientChat& c) { c.AjouteLigneBrute("User watch list:\r\n\r\nAnne\r\n "); }, true, {}},
        {"answer not complete",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, matequi");
             // The answer lacks its closing line break and space line, so it is treated as not yet
             // complete.
             c.AjouteLigneBrute("User watch list:\r\n\r\nAnne");
         },
         true,
         {}},
        {"the answer belongs to an earlier order",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, matequi");
             c.AjouteLigneBrute("User watch list:\r\n\r\nAnne\r\n ");
             // A second order after the answer makes that answer belong to the first order, so
             // nothing is relayed.
             c.DitPrive("Opi", "Paul, matequi");
         },
         true,
         {}},
        {"the other list's answer",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, mateparqui");
             // An answer under the other list's header does not satisfy mateparqui.
             c.AjouteLigneBrute("User watch list:\r\n\r\nAnne\r\n ");
         },
         false,
         {}},
        {"a user's line is not the platform's answer",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, matequi");
             // Headers and empty markers said by a user in the room are ignored.
             c.DitPublic("Bob", "User watch list:\r\n\r\nFaux\r\n \r\n");
             c.DitPublic("Bob", "[watch list is empty]");
         },
         true,
         {}},
        {"the platform's answer after a forged one",
         [](ClientChat& c) {
             c.DitPrive("Opi", "Paul, matequi");
             c.DitPublic("Bob", "User watch list:");
             // A forged header placed before the platform's answer does not hide the real answer
             // that follows it.
             c.AjouteLigneBrute("User watch list:\r\n\r\nAnne\r\n ");
         },
         true,
         {"/msg Opi Paul regarde : Anne"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Relais r;
        c.salle(r.banc.client);
        if (c.matequi) r.relais.matequi("Opi", "Paul");
        else r.relais.mateparqui("Opi", "Paul");
        Strings attendus;
        // The expected replies are written in UTF-8 and converted, because the sends are compared
        // as CP1252 bytes.
        for (const auto& e : c.envois) attendus.push_back(Utf8VersCp1252(e));
        EXPECT_EQ(r.banc.TextesEnvoyes(), attendus);
    }
}

// Here the client itself writes the answers to /watchlist and /whowatching, in both languages with
// time stamps switched on. The relay must read both forms the same way.
TEST(RelaisStaff, ReponsesDuClientDeSubstitution) {
    for (const LangueClient langue : {LangueClient::Anglais, LangueClient::Francais}) {
        SCOPED_TRACE(langue == LangueClient::Anglais ? "English client" : "French client");
        Relais r;
        r.banc.client.Reglages().langue = langue;
        r.banc.client.Reglages().horodatage = true;
        r.banc.client.DefinitRegardes("Paul", {"Anne", "Luc"});
        // An empty watcher list has to come out as the "nobody watches" reply.
        r.banc.client.DefinitSpectateurs("Paul", {});
        r.banc.client.DitPrive("Opi", "Paul, matequi");
        r.banc.sortie.EnvoiTexteSalon("/watchlist Paul");
        r.relais.matequi("Opi", "Paul");
        r.banc.client.DitPrive("Opi", "Paul, mateparqui");
        r.banc.sortie.EnvoiTexteSalon("/whowatching Paul");
        r.relais.mateparqui("Opi", "Paul");
        EXPECT_EQ(r.banc.TextesEnvoyes(), (Strings{"/watchlist Paul", "/msg Opi Paul regarde : Anne - Luc",
                                                   "/whowatching Paul", "/msg Opi Personne ne regarde Paul !"}));
    }
}
