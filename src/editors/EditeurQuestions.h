#pragma once
// The quiz and QCM editors: browse, change, add and delete the questions of Quiz.txt or QCM.txt one
// at a time. Every validated change is written at once (the games read the file meanwhile); closing
// compacts the file.
#include <array>
#include <string>
#include <vector>

namespace zq {

class Dialogues;

// What the window shows.
struct VueQuestions {
    std::vector<std::string> boites; // quiz: question, answer; QCM: question, letter, options A..E
    bool modeEdition = false;
    bool nombreqVisible = true; // nombreq and Label2
    bool precedenteActif = false;
    bool suivanteActif = false;
    long numquest = 0;
    long nombreq = 0;
};

// VB key codes the go-to box reacts to.
constexpr int kToucheEntree = 13;
constexpr int kToucheChiffrePave0 = 96; // numeric keypad 0..9 are 96..105

class EditeurQuestions {
public:
    virtual ~EditeurQuestions() = default;
    EditeurQuestions(const EditeurQuestions&) = delete;
    EditeurQuestions& operator=(const EditeurQuestions&) = delete;

    // Form_Load: false when the file is missing (FichierEditeurAbsent, the message was shown).
    bool Form_Load();
    bool FichierEditeurAbsent() const { return absent_; }
    // Form_Unload: drops the deleted entries from the file.
    void Form_Unload();

    void precedente_Click();
    void Suivante_Click();
    void Modifier_Click();
    void nouvelle_Click();
    // boites: the edited box texts. False when a check refused them (the message was shown).
    bool Valider_Click(std::vector<std::string> boites);
    void Annuler_Click();
    // Delete: asks first; does nothing during an edit or with no question.
    void Command1_Click();
    // The go-to box: Enter (13) goes to the number typed; true when the box must be emptied.
    bool Text1_KeyDown(int codeTouche, const std::string& texte);
    // Releasing any key but a keypad digit empties the box.
    static bool Text1_KeyUp(int codeTouche);

    const VueQuestions& Vue() const { return vue_; }
    long Courante() const { return courante_; }
    long Nombre() const { return nombre_; }
    bool Commande1Active() const { return !vue_.modeEdition; }

protected:
    EditeurQuestions(Dialogues& dialogues, std::size_t nbBoites);

    virtual std::string Fichier() const = 0;
    virtual std::string FichierNettoyage() const = 0;
    virtual std::string MessageFichierAbsent() const = 0;
    // The sections that hold one key per question, in box order of Valeurs.
    virtual std::vector<std::string> Sections() const = 0;
    // [NbQuestions] Nombre as the editor counts.
    virtual long LitNombre(const std::string& valeur) const = 0;
    // The boxes of entry n (may show a message).
    virtual std::vector<std::string> LitBoites(long n) = 0;
    // Shows the first refusal; may change the boxes (the QCM letter).
    virtual bool Verifie(std::vector<std::string>& boites) = 0;
    // One value per section.
    virtual std::vector<std::string> Valeurs(const std::vector<std::string>& boites) const = 0;
    // What a deleted entry's keys hold until the file is compacted.
    virtual std::string MarqueSupprimee() const = 0;
    // The number typed in the go-to box; false when it cannot be one.
    virtual bool NumeroAllerA(const std::string& texte, long& n) const = 0;

    Dialogues& dialogues_;

private:
    void LitEtAffiche(long n);
    void ModeEdition(bool edition);
    void EcritNombre();
    bool MarqueeASupprimer(const std::string& section, const std::string& cle, const std::string& valeur) const;

    std::size_t nbBoites_;
    VueQuestions vue_;
    std::vector<std::string> sauvees_;
    long courante_ = 1;
    long nombre_ = 0;
    long indexSauve_ = 1;
    bool nouvelle_ = false;
    bool absent_ = false;
    bool charge_ = false;
};

// QuizEdit on Quiz.txt: [Question] n and [Réponse] n.
class EditeurQuiz final : public EditeurQuestions {
public:
    explicit EditeurQuiz(Dialogues& dialogues) : EditeurQuestions(dialogues, 2) {}

protected:
    std::string Fichier() const override;
    std::string FichierNettoyage() const override;
    std::string MessageFichierAbsent() const override;
    std::vector<std::string> Sections() const override;
    long LitNombre(const std::string& valeur) const override;
    std::vector<std::string> LitBoites(long n) override;
    bool Verifie(std::vector<std::string>& boites) override;
    std::vector<std::string> Valeurs(const std::vector<std::string>& boites) const override;
    std::string MarqueSupprimee() const override { return "****"; }
    bool NumeroAllerA(const std::string& texte, long& n) const override;
};

// Options A..E as the QCM clock splits them: no "#", A is the whole text as stored; else up to five
// trimmed options, the fifth keeping any further "#".
std::array<std::string, 5> DecoupePropositions(const std::string& propositions);
// A#B, A#B#C or A#B#C#D when only the leading options are filled, else all five fields.
std::string JointPropositions(const std::array<std::string, 5>& options);

// QcmEdit on QCM.txt: [Questions] n, [Bonnerep] n (the letter) and [propositions] n.
class EditeurQcm final : public EditeurQuestions {
public:
    explicit EditeurQcm(Dialogues& dialogues) : EditeurQuestions(dialogues, 7) {}

protected:
    std::string Fichier() const override;
    std::string FichierNettoyage() const override;
    std::string MessageFichierAbsent() const override;
    std::vector<std::string> Sections() const override;
    long LitNombre(const std::string& valeur) const override;
    std::vector<std::string> LitBoites(long n) override;
    bool Verifie(std::vector<std::string>& boites) override;
    std::vector<std::string> Valeurs(const std::vector<std::string>& boites) const override;
    // Blank keys: a running QCM skips an incomplete question instead of asking "****".
    std::string MarqueSupprimee() const override { return {}; }
    bool NumeroAllerA(const std::string& texte, long& n) const override;
};

} // namespace zq
