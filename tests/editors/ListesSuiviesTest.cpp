// The editors' lists tell their window which rows changed, and the window's list model redraws
// those rows only: a refill is the one case that sends the whole list.
#include "editors/EditeurSalutsPerso.h"
#include "editors/EditeurScores.h"
#include "editorsui/ModeleListe.h"
#include "games/BancJeux.h"
#include "support/AppliTemp.h"
#include "support/Outils.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace zq::test {
namespace {

using Operation = ChangementsListe::Operation;
using Sorte = Operation::Sorte;

TEST(ListeSuivie, DonneLesChangementsDeLignesOuLaListeEntiereApresUnRemplissage) {
    ListeSuivie liste;
    // The fill is followed by a change made before anything is taken, so the change has to appear
    // inside the whole list.
    liste.Remplit({"a", "b", "c"});
    liste.Remplace(1, "B");
    // Filled again and not yet taken: the window gets the whole list, with the later change in it.
    ChangementsListe c = liste.PrendChangements();
    ASSERT_TRUE(c.toutes);
    EXPECT_EQ(*c.toutes, (Strings{"a", "B", "c"}));
    EXPECT_TRUE(c.operations.empty());
    EXPECT_TRUE(liste.PrendChangements().Vide()) << "news are taken once";

    // Starting from a, B, c: Remplace(2) gives a, B, C; Insere(3) appends at the end, since an
    // index equal to the size is allowed, giving a, B, C, d; Retire(0) leaves B, C, d.
    liste.Remplace(2, "C");
    liste.Insere(3, "d");
    liste.Retire(0);
    // Rows that do not exist change nothing and are not told.
    liste.Remplace(3, "x");
    liste.Retire(-1);
    liste.Insere(9, "x");
    c = liste.PrendChangements();
    EXPECT_FALSE(c.toutes);
    // Operations come in the order they were made, each with the row as it was at that moment; a
    // removal carries empty text.
    EXPECT_EQ(c.operations,
              (std::vector<Operation>{{Sorte::Remplace, 2, "C"}, {Sorte::Insere, 3, "d"}, {Sorte::Retire, 0, ""}}));
    EXPECT_EQ(liste.Lignes(), (Strings{"B", "C", "d"}));

    liste.Remplace(0, "z");
    liste.Remplit({"n"});
    c = liste.PrendChangements();
    EXPECT_EQ(c.toutes, Strings{"n"});
    EXPECT_TRUE(c.operations.empty()) << "a refill drops the row changes made before it";
}

// The window's side: a list model fed with the editor's news, and what it told its view.
struct Miroir {
    // The spies are declared after the model because members are built in declaration order, and
    // each spy needs the model to exist.
    ModeleListe modele;
    QSignalSpy remises{&modele, &QAbstractItemModel::modelReset};
    QSignalSpy changees{&modele, &QAbstractItemModel::dataChanged};
    QSignalSpy inserees{&modele, &QAbstractItemModel::rowsInserted};
    QSignalSpy retirees{&modele, &QAbstractItemModel::rowsRemoved};

    void Prend(ChangementsListe c) {
        // Cleared first, so the spies hold only what this one Applique told the view.
        for (QSignalSpy* s : {&remises, &changees, &inserees, &retirees}) s->clear();
        modele.Applique(std::move(c));
    }
    // The rows (first, last) that each signal of the spy named.
    static std::vector<std::pair<int, int>> Lignes(const QSignalSpy& spy, bool indexes) {
        std::vector<std::pair<int, int>> lignes;
        for (const QList<QVariant>& s : spy) {
            if (indexes) lignes.emplace_back(s[0].toModelIndex().row(), s[1].toModelIndex().row());
            else lignes.emplace_back(s[1].toInt(), s[2].toInt());
        }
        return lignes;
    }
    std::vector<std::pair<int, int>> Changees() const { return Lignes(changees, true); }
    std::vector<std::pair<int, int>> Inserees() const { return Lignes(inserees, false); }
    std::vector<std::pair<int, int>> Retirees() const { return Lignes(retirees, false); }
    bool SansSignal() const { return remises.empty() && changees.empty() && inserees.empty() && retirees.empty(); }
};

using Paires = std::vector<std::pair<int, int>>;

TEST(ListesSuivies, LeScoreChangeNeRedessineQueSaLigne) {
    AppliTemp appli;
    BancSalle banc;
    auto scores = ScoresNeufs(appli, banc);
    for (const char* p : {"Anne", "Bruno", "Cathy"}) scores->EnregistreScore(p, 5);
    scores->EnregistreScoreMotus("Bruno", 3);
    EditeurScores editeur(*scores, banc.dialogues);
    Miroir general, motus;
    // Both lists are taken every time, so a change that leaked into the wrong list would show up
    // in its mirror.
    const auto prend = [&] {
        general.Prend(editeur.PrendChangements(EditeurScores::Liste::Scores));
        motus.Prend(editeur.PrendChangements(EditeurScores::Liste::ScoresMot));
    };

    editeur.Charge();
    prend();
    // A load reaches the view as one reset carrying the whole list.
    EXPECT_EQ(general.remises.size(), 1);
    EXPECT_EQ(general.modele.Lignes(), editeur.LignesScores());
    EXPECT_EQ(motus.modele.Lignes(), editeur.LignesScoresMot());

    // Row 1 is Bruno; DoubleClic returns true when it starts an edit of that row.
    ASSERT_TRUE(editeur.DoubleClic(EditeurScores::Liste::Scores, 1));
    editeur.Entree("42");
    prend();
    EXPECT_TRUE(general.SansSignal() && motus.SansSignal()) << "choosing and typing change no row";

    // Only Oui commits the typed score, and it changes row 1 alone.
    editeur.Oui();
    prend();
    EXPECT_EQ(general.Changees(), (Paires{{1, 1}}));
    EXPECT_TRUE(general.remises.empty());
    EXPECT_TRUE(motus.SansSignal());
    // The editor's rows are the name and the score separated by a tab.
    EXPECT_EQ(general.modele.Lignes(), (Strings{"Anne\t5", "Bruno\t42", "Cathy\t5"}));
    EXPECT_EQ(general.modele.data(general.modele.index(1), Qt::DisplayRole).toString(), QString("Bruno\t42"));

    ASSERT_TRUE(editeur.DoubleClic(EditeurScores::Liste::ScoresMot, 0));
    editeur.Entree("0");
    editeur.Non();
    prend();
    EXPECT_TRUE(general.SansSignal() && motus.SansSignal()) << "NON changes nothing";
}

struct ListesSuiviesSaluts : ::testing::Test {
    // Writes salutperso.txt with Pseudo, Annonce and Mode sections keyed 1 to nombre; entry 1 is
    // named premier and every other entry n is named "P" followed by n, so Fichier(3) gives P1, P2
    // and P3.
    void Fichier(int nombre, const std::string& premier = "P1") {
        std::string pseudos = "[Pseudo]\r\n", annonces = "[Annonce]\r\n", modes = "[Mode]\r\n";
        for (int i = 1; i <= nombre; ++i) {
            const std::string n = std::to_string(i);
            pseudos += n + "=" + (i == 1 ? premier : "P" + n) + "\r\n";
            annonces += n + "=Bonjour\r\n";
            modes += n + "=Perso\r\n";
        }
        appli.Ecrit("salutperso.txt", pseudos + annonces + modes);
    }
    // Takes the editor's news, which must leave the window's list as the editor's.
    void Prend() {
        // After each take the window's list must match the editor's, not only the signals.
        miroir.Prend(editeur.PrendChangementsListusers());
        EXPECT_EQ(miroir.modele.Lignes(), editeur.Listusers());
    }

    AppliTemp appli;
    DialoguesScriptes dialogues;
    // Declared after dialogues, which it is handed and which must already be built.
    EditeurSalutsPerso editeur{dialogues, {}};
    Miroir miroir;
};

TEST_F(ListesSuiviesSaluts, ChaqueActionNeDitQueLesLignesQuElleChange) {
    // More entries than the greeter takes: the editor lists them all.
    Fichier(250);
    editeur.Charge();
    Prend();
    EXPECT_EQ(miroir.remises.size(), 1);
    EXPECT_EQ(miroir.modele.rowCount(), 250);

    editeur.Choisit(7);
    Prend();
    EXPECT_TRUE(miroir.SansSignal()) << "a click on a name changes no row";

    editeur.Modifier();
    editeur.Valider("Zoe", "Salut", true, false);
    Prend();
    EXPECT_EQ(miroir.Changees(), (Paires{{7, 7}}));
    EXPECT_TRUE(miroir.remises.empty() && miroir.inserees.empty() && miroir.retirees.empty());

    editeur.Choisit(3);
    // The scripted answer is queued before Supprimer, which asks for confirmation; with OK, row 3
    // goes and 250 rows become 249.
    dialogues.Repond(vbOK);
    editeur.Supprimer();
    Prend();
    EXPECT_EQ(miroir.Retirees(), (Paires{{3, 3}}));
    EXPECT_TRUE(miroir.remises.empty() && miroir.changees.empty());
    EXPECT_EQ(miroir.modele.rowCount(), 249);

    editeur.Choisit(0);
    // With Cancel in reply to the same question, the list keeps every row.
    dialogues.Repond(vbCancel);
    editeur.Supprimer();
    Prend();
    EXPECT_TRUE(miroir.SansSignal()) << "a refused deletion changes no row";
}

TEST_F(ListesSuiviesSaluts, UnAjoutSInsereEnFinEtUnFichierChangeAilleursEstRenvoyeEntier) {
    Fichier(3);
    editeur.Charge();
    Prend();
    editeur.Nouveau();
    editeur.Valider("Neuf", "Salut", false, true);
    Prend();
    // The three loaded rows are 0 to 2, so the new entry is inserted as row 3.
    EXPECT_EQ(miroir.Inserees(), (Paires{{3, 3}}));
    EXPECT_TRUE(miroir.remises.empty());

    // Changed elsewhere: the editor reads the file again before writing, and the list goes whole.
    Fichier(5, "Ailleurs");
    editeur.Choisit(1);
    editeur.Modifier();
    editeur.Valider("P2", "Re", true, false);
    Prend();
    EXPECT_EQ(miroir.remises.size(), 1);
    // The editor reads the five-entry file again: the first entry is Ailleurs, and row 1,
    // validated as P2, keeps its name, which comes out as one reset rather than row operations.
    EXPECT_EQ(miroir.modele.Lignes(), (Strings{"Ailleurs", "P2", "P3", "P4", "P5"}));
}

} // namespace
} // namespace zq::test
