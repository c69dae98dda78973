// The scores editor on a real scores database in a temporary folder.
#include "editors/EditeurScores.h"
#include "games/BancJeux.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

namespace zq::test {
namespace {

using Liste = EditeurScores::Liste;
using Lignes = std::vector<std::string>;

// Fixture: Remplit stores two ordinary scores, one Motus score and one zero score, then loads the
// editor. scores is declared before editor, which holds a reference to *scores.
struct ScoresEditeur : ::testing::Test {
    void Remplit() {
        scores->EnregistreScore("Anne", 5);
        scores->EnregistreScoreMotus("Bruno", 3);
        scores->EnregistreScore("Cathy", 0);
        scores->EnregistreScore("Dan", 1);
        editeur.Charge();
    }

    AppliTemp appli;
    BancSalle banc;
    // ScoresNeufs creates the database and its schema in the temporary folder, then reopens it for
    // reading and writing.
    std::unique_ptr<Scores> scores = ScoresNeufs(appli, banc);
    EditeurScores editeur{*scores, banc.dialogues};
};

// Lists follow table order, omit Cathy's zero score, and show Bruno's Motus score only in the
// second list. Command10 and ReyCommand4 are enabled when scores exist.
TEST_F(ScoresEditeur, ListesEnOrdreDeTableSansLesZeros) {
    Remplit();
    EXPECT_EQ(editeur.LignesScores(), (Lignes{"Anne\t5", "Dan\t1"}));
    EXPECT_EQ(editeur.LignesScoresMot(), (Lignes{"Bruno\t3"}));
    EXPECT_TRUE(editeur.Command10Actif());
    EXPECT_TRUE(editeur.ReyCommand4Actif());
}

TEST_F(ScoresEditeur, TableVideMontreListeVideEtBloqueLEffacement) {
    editeur.Charge();
    // An empty table shows two blank lines and then " Liste vide " in each list, and Command10 is
    // disabled.
    const Lignes vide{"  ", "  ", " Liste vide "};
    EXPECT_EQ(editeur.LignesScores(), vide);
    EXPECT_EQ(editeur.LignesScoresMot(), vide);
    EXPECT_FALSE(editeur.Command10Actif());
    // A line without a TAB picks nobody.
    for (int ligne : {0, 2}) EXPECT_FALSE(editeur.DoubleClic(Liste::Scores, ligne));
    EXPECT_FALSE(editeur.SaisieVisible());
}

TEST_F(ScoresEditeur, DoubleClicSansLigneNeChoisitRien) {
    Remplit();
    // Row -1 and row 5, past the single Motus line, both fail, and no pseudo is chosen.
    EXPECT_FALSE(editeur.DoubleClic(Liste::Scores, -1));
    EXPECT_FALSE(editeur.DoubleClic(Liste::ScoresMot, 5));
    EXPECT_TRUE(editeur.PseudoChoisi().empty());
}

// "0", an empty entry and "000" all count as zero and ask to erase; a non-zero value such as "12"
// asks to change. Non hides both panels and clears the message, label and entry.
TEST_F(ScoresEditeur, ConfirmationSelonLaValeur) {
    Remplit();
    struct Cas {
        std::string saisie;
        std::string message;
    };
    for (const Cas& c : {Cas{"0", "Vous allez effacer le score de"}, Cas{"", "Vous allez effacer le score de"},
                         Cas{"000", "Vous allez effacer le score de"}, Cas{"12", "Vous allez changer le score de"}}) {
        SCOPED_TRACE(c.saisie);
        // Row 1 is Dan, because Cathy's zero score is not listed.
        ASSERT_TRUE(editeur.DoubleClic(Liste::Scores, 1));
        EXPECT_TRUE(editeur.SaisieVisible());
        EXPECT_EQ(editeur.PseudoChoisi(), "Dan");
        editeur.Entree(c.saisie);
        EXPECT_TRUE(editeur.ConfirmationVisible());
        EXPECT_EQ(editeur.Msg(), c.message);
        EXPECT_EQ(editeur.Label12(), "Dan");
        editeur.Non();
        EXPECT_FALSE(editeur.ConfirmationVisible());
        EXPECT_FALSE(editeur.SaisieVisible());
        EXPECT_TRUE(editeur.Msg().empty() && editeur.Label12().empty() && editeur.Saisie().empty());
    }
    EXPECT_EQ(scores->LitScore("Dan"), 1) << "NON writes nothing";
}

TEST_F(ScoresEditeur, OuiEcritLaValeurEtRecritLaLigneChoisie) {
    Remplit();
    ASSERT_TRUE(editeur.DoubleClic(Liste::Scores, 0));
    editeur.Entree("0");
    editeur.Oui();
    EXPECT_EQ(scores->LitScore("Anne"), 0);
    // Erased rows stay listed until the editor is opened again.
    EXPECT_EQ(editeur.LignesScores(), (Lignes{"Anne\t0", "Dan\t1"}));
    EXPECT_FALSE(editeur.ConfirmationVisible());
    EXPECT_FALSE(editeur.SaisieVisible());
    editeur.Charge();
    EXPECT_EQ(editeur.LignesScores(), (Lignes{"Dan\t1"}));

    ASSERT_TRUE(editeur.DoubleClic(Liste::ScoresMot, 0));
    editeur.Entree("007");
    editeur.Oui();
    // "007" is stored as 7 in the Motus score, read back here under "BRUNO", while Bruno's
    // ordinary score stays 0.
    EXPECT_EQ(scores->LitScoreMotus("BRUNO"), 7);
    EXPECT_EQ(scores->LitScore("Bruno"), 0);
    EXPECT_EQ(editeur.LignesScoresMot(), (Lignes{"Bruno\t007"})) << "the line keeps the typed text";
}

// Oui acts only on a pending confirmation, and only for the pseudo that confirmation names: Dan
// gets 9 and Anne keeps 5.
TEST_F(ScoresEditeur, OuiEcritCeQueNommeLaConfirmation) {
    Remplit();
    ASSERT_TRUE(editeur.DoubleClic(Liste::Scores, 0));
    editeur.Entree("5");
    EXPECT_EQ(editeur.Label12(), "Anne");
    // A second double click while the confirmation shows drops that change.
    ASSERT_TRUE(editeur.DoubleClic(Liste::Scores, 1));
    EXPECT_FALSE(editeur.ConfirmationVisible());
    EXPECT_EQ(editeur.PseudoChoisi(), "Dan");
    EXPECT_EQ(editeur.Saisie(), "");
    editeur.Oui();
    EXPECT_EQ(scores->LitScore("Dan"), 1) << "OUI without a confirmation writes nothing";
    editeur.Entree("9");
    EXPECT_EQ(editeur.Label12(), "Dan");
    editeur.Oui();
    EXPECT_EQ(scores->LitScore("Dan"), 9);
    EXPECT_EQ(scores->LitScore("Anne"), 5);
    EXPECT_EQ(editeur.LignesScores(), (Lignes{"Anne\t5", "Dan\t9"}));
}

TEST_F(ScoresEditeur, UnTresGrandNombreEstTenuALaBorne) {
    Remplit();
    ASSERT_TRUE(editeur.DoubleClic(Liste::Scores, 1));
    // The entry is cut to LongueurMaxScore characters, and the stored value is held at 2147483647,
    // the largest int.
    editeur.Entree("99999999999999999999x");
    EXPECT_EQ(editeur.Saisie().size(), static_cast<std::size_t>(EditeurScores::LongueurMaxScore));
    editeur.Oui();
    EXPECT_EQ(scores->LitScore("Dan"), 2147483647);
    EXPECT_EQ(editeur.LignesScores()[1], "Dan\t2147483647");
}

TEST_F(ScoresEditeur, EffacementConfirmeOuAnnule) {
    Remplit();
    // The erase prompt disables both buttons. Cancelling re-enables them and keeps all four table
    // rows, including Cathy's zero.
    editeur.DemandeEffacement();
    EXPECT_TRUE(editeur.EffacementVisible());
    EXPECT_FALSE(editeur.Command10Actif());
    EXPECT_FALSE(editeur.ReyCommand4Actif());
    editeur.AnnuleEffacement();
    EXPECT_FALSE(editeur.EffacementVisible());
    EXPECT_TRUE(editeur.Command10Actif() && editeur.ReyCommand4Actif());
    EXPECT_EQ(scores->LignesScores().size(), 4u);

    editeur.DemandeEffacement();
    editeur.ConfirmeEffacement();
    EXPECT_TRUE(scores->LignesScores().empty());
    EXPECT_TRUE(editeur.Ferme());
    EXPECT_FALSE(editeur.EffacementVisible());
}

// A database that refuses every write, as SQLite opens a file it cannot write: each refused write is
// told once, and the lists show what the table holds.
TEST_F(ScoresEditeur, UneBaseQuiRefuseLEcritureLeDitEtMontreSesValeurs) {
    Remplit();
    auto ouverture =
        BaseDonnees::Ouvre(appli.Fichier(std::string(schema::kFichierScores)), BaseDonnees::Acces::LectureSeule);
    ASSERT_TRUE(ouverture.base) << ouverture.erreur;
    // A second Scores object on the same file is opened read-only, so every write through fige
    // fails.
    Scores figees(std::move(ouverture.base), banc.services, banc.sortie);
    EditeurScores fige(figees, banc.dialogues);
    fige.Charge();
    const auto messages = [&] { return banc.dialogues.Affiches().size(); };

    struct Cas {
        Liste liste;
        int ligne;
        std::string saisie;
    };
    for (const Cas& c : {Cas{Liste::Scores, 0, "50"}, Cas{Liste::Scores, 1, "0"}, Cas{Liste::ScoresMot, 0, "9"}}) {
        SCOPED_TRACE(c.saisie);
        const std::size_t avant = messages();
        ASSERT_TRUE(fige.DoubleClic(c.liste, c.ligne));
        fige.Entree(c.saisie);
        fige.Oui();
        // Each refused write adds exactly one message naming Scores.qzd and closes the
        // confirmation.
        ASSERT_EQ(messages(), avant + 1);
        EXPECT_NE(banc.dialogues.Affiches().back().texte.find("Scores.qzd"), std::string::npos);
        EXPECT_FALSE(fige.ConfirmationVisible());
    }
    EXPECT_EQ(fige.LignesScores(), (Lignes{"Anne\t5", "Dan\t1"}));
    EXPECT_EQ(fige.LignesScoresMot(), (Lignes{"Bruno\t3"}));
    EXPECT_EQ(scores->LitScore("Anne"), 5);

    fige.DemandeEffacement();
    fige.ConfirmeEffacement();
    // The three refused writes plus the refused erase make four messages in all.
    EXPECT_EQ(messages(), 4u);
    EXPECT_FALSE(fige.Ferme()) << "the editor stays open on the scores the table still holds";
    EXPECT_EQ(scores->LignesScores().size(), 4u);
    EXPECT_EQ(fige.LignesScores(), (Lignes{"Anne\t5", "Dan\t1"}));
}

// HOME points at a temporary folder while it lives: the desktop is found from it.
class MaisonTemp {
public:
    // Saves HOME and XDG_CONFIG_HOME if they are set, points HOME at the temporary folder, and
    // unsets XDG_CONFIG_HOME.
    MaisonTemp() {
        for (const char* nom : {"HOME", "XDG_CONFIG_HOME"})
            if (const char* v = std::getenv(nom)) anciens_.emplace_back(nom, v);
        ::setenv("HOME", dossier_.path().toUtf8().constData(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    // Restores the saved values after clearing XDG_CONFIG_HOME.
    ~MaisonTemp() {
        ::unsetenv("XDG_CONFIG_HOME");
        for (const auto& [nom, valeur] : anciens_) ::setenv(nom.c_str(), valeur.c_str(), 1);
    }
    MaisonTemp(const MaisonTemp&) = delete;
    MaisonTemp& operator=(const MaisonTemp&) = delete;

private:
    QTemporaryDir dossier_;
    std::vector<std::pair<std::string, std::string>> anciens_;
};

TEST_F(ScoresEditeur, ExportSurLeBureau) {
    MaisonTemp maison;
    Remplit();
    editeur.Exporte();
    ASSERT_EQ(banc.dialogues.Affiches().size(), 1u);
    EXPECT_EQ(banc.dialogues.Affiches()[0].titre, "Exportation réussie"_cp);
    // The desktop folder is derived from the temporary HOME, so the export lands inside it and one
    // success dialog is shown.
    EXPECT_FALSE(std::filesystem::is_empty(Scores::DossierBureau()));
}

} // namespace
} // namespace zq::test
