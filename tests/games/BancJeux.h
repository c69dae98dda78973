#pragma once
// The quiz and the QCM with their launchers in a temporary application folder, with a real
// scores database, beside the stand-in chat client in virtual time.
#include "games/Lanceurs.h"
#include "games/Scores.h"
#include "platform/BaseDonnees.h"
#include "platform/SchemaBases.h"
#include "support/AppliTemp.h"
#include "support/BancSalle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace zq::test {

inline std::string Donnee(const std::string& nom) {
    std::ifstream f(std::string(ZQ_DATA_DIR) + "/" + nom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A Quiz.txt holding questions 1..n, with their answers when avecReponses, whose count says nombre.
inline std::string FichierQuiz(long n, const std::string& nombre, bool avecReponses = true) {
    std::string questions = "[NbQuestions]\r\nNombre=" + nombre + "\r\n[Question]\r\n";
    std::string reponses = "[R\xE9ponse]\r\n";
    for (long i = 1; i <= n; ++i) {
        questions += std::to_string(i) + "=Question " + std::to_string(i) + " ?\r\n";
        if (avecReponses) reponses += std::to_string(i) + "=R" + std::to_string(i) + "\r\n";
    }
    return questions + reponses;
}

// A QCM.txt the same way, with options when avecOptions.
inline std::string FichierQcm(long n, const std::string& nombre, bool avecOptions = true) {
    std::string questions = "[NbQuestions]\r\nNombre=" + nombre + "\r\n[Questions]\r\n";
    std::string options = "[propositions]\r\n";
    std::string lettres = "[Bonnerep]\r\n";
    for (long i = 1; i <= n; ++i) {
        const std::string cle = std::to_string(i);
        questions += cle + "=Question " + cle + " ?\r\n";
        if (avecOptions) options += cle + "=a#b#c\r\n";
        lettres += cle + "=B\r\n";
    }
    return questions + options + lettres;
}

struct VueEnregistree : VueJeux {
    void Actualise() override { ++actualisations; }
    void CalculAleatoireEnCours(bool enCours) override { calculs.push_back(enCours); }
    void FocusBidon() override { ++focusBidon; }
    int actualisations = 0;
    std::vector<bool> calculs;
    int focusBidon = 0;
};

inline std::unique_ptr<Scores> ScoresNeufs(const AppliTemp& appli, BancSalle& banc) {
    const std::string fichier = appli.Fichier(std::string(schema::kFichierScores));
    {
        auto cree = BaseDonnees::Cree(fichier);
        EXPECT_TRUE(cree.base) << cree.erreur;
        schema::CreeSchemaScores(*cree.base);
    }
    auto ouverture = BaseDonnees::Ouvre(fichier, BaseDonnees::Acces::LectureEcriture);
    EXPECT_TRUE(ouverture.base) << ouverture.erreur;
    return std::make_unique<Scores>(std::move(ouverture.base), banc.services, banc.sortie);
}

struct BancJeux {
    BancJeux() {
        banc.client.Reglages().pseudoRobot = "Zq";
        banc.Attache();
    }

    // The lines waiting in the outgoing queue, which is emptied.
    std::vector<std::string> File() {
        std::vector<std::string> lignes;
        for (int i = 1; i <= banc.sortie.IndexFileEnvoi; ++i)
            lignes.push_back(banc.sortie.FileEnvoi[static_cast<std::size_t>(i)]);
        banc.sortie.VideFile();
        return lignes;
    }
    // The lines typed into the room at once (and by the pump), which are forgotten.
    std::vector<std::string> Envoyes() {
        auto t = banc.TextesEnvoyes();
        std::vector<std::string> nouveaux(t.begin() + static_cast<long>(dejaVus), t.end());
        dejaVus = t.size();
        return nouveaux;
    }
    const std::string& Q(int n) const { return banc.textes.Q(n); }
    // The question files delivered with the robot, in the application folder.
    void CopieQuestionsLivrees() {
        for (const char* nom : {"Quiz.txt", "QCM.txt", "exemple.quiz", "exemple.qcm"}) appli.Ecrit(nom, Donnee(nom));
    }

    AppliTemp appli;
    BancSalle banc;
    std::unique_ptr<Scores> scores = ScoresNeufs(appli, banc);
    ReglagesJeux reglages;
    VueEnregistree vue;
    Aleatoire aleatoire{banc.hasard};
    bool piege = false;
    int inactivite = 7;
    std::string dernierRepondant;
    QuestionsFichiers questions{reglages, vue, aleatoire};
    LiensJeux liens{banc.sortie, banc.textes, *scores, reglages, banc.ordonnanceur, piege, inactivite};
    Quiz quiz{liens, questions};
    Qcm qcm{liens, questions, dernierRepondant};
    Lanceurs lanceurs{quiz, qcm, questions, banc.sortie, banc.textes, reglages, vue, banc.sommeil};
    std::size_t dejaVus = 0;
};

} // namespace zq::test
