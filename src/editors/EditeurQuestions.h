#pragma once
// The quiz and QCM editors: browse, change, add and delete the questions of Quiz.txt or QCM.txt one
// at a time. Every validated change is written at once, in one rewrite (the games read the file
// meanwhile); closing compacts the file. The file can change under the editor (a remote
// replacement, a room order): a new question then goes after the file's last one, and a change or
// a deletion is checked against what the file now holds under that number.
#include <array>
#include <string>
#include <vector>

namespace zq {

class Dialogues;
class IniLu;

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
    // boites: the edited box texts; a line break in one becomes a blank. False when a check refused
    // them or the file could not be written (the message was shown): the edit stays.
    bool Valider_Click(std::vector<std::string> boites);
    void Annuler_Click();
    // Delete: asks first; does nothing during an edit or with no question. One rewrite of the file.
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
    virtual std::string NomFichier() const = 0; // as the operator knows it
    virtual std::string MessageFichierAbsent() const = 0;
    // The sections that hold one key per question, in box order of Valeurs.
    virtual std::vector<std::string> Sections() const = 0;
    // [NbQuestions] Nombre as the editor counts.
    virtual long LitNombre(const std::string& valeur) const = 0;
    // The highest number of a question.
    virtual long NombreMax() const = 0;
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

    // While an existing question is edited: the boxes as the file gave them, whose texts are
    // accepted as they stand. Null for a new question.
    const std::vector<std::string>* BoitesStockees() const { return nouvelle_ ? nullptr : &sauvees_; }

    Dialogues& dialogues_;

private:
    void LitEtAffiche(long n);
    void ModeEdition(bool edition);
    // The count of the file: [NbQuestions] Nombre, or, when it is absent or no number, the last
    // numbered question the file holds.
    long NombreDuFichier(const IniLu& lu) const;
    // The count and every question of the file, to see whether another writer changed them (the
    // games' [Derniere] does not count).
    std::size_t Empreinte(const IniLu& lu) const;
    // The file changed elsewhere since this editor last read or wrote it: takes its count and tells.
    void RelitApresChangement(const IniLu& lu, const std::string& message);
    bool MarqueeASupprimer(const std::string& section, const std::string& cle, const std::string& valeur) const;

    std::size_t nbBoites_;
    VueQuestions vue_;
    std::vector<std::string> sauvees_;
    long courante_ = 1;
    long nombre_ = 0;
    long indexSauve_ = 1;
    std::size_t empreinte_ = 0;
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
    std::string NomFichier() const override;
    std::string MessageFichierAbsent() const override;
    std::vector<std::string> Sections() const override;
    long LitNombre(const std::string& valeur) const override;
    long NombreMax() const override;
    std::vector<std::string> LitBoites(long n) override;
    bool Verifie(std::vector<std::string>& boites) override;
    std::vector<std::string> Valeurs(const std::vector<std::string>& boites) const override;
    std::string MarqueSupprimee() const override { return "****"; }
    bool NumeroAllerA(const std::string& texte, long& n) const override;
};

// Options A..E as the QCM clock splits them (OptionsQcm, games/Qcm.h), in five boxes: those the
// stored text does not reach stay empty.
std::array<std::string, 5> DecoupePropositions(const std::string& propositions);
// A#B, A#B#C or A#B#C#D when only the leading options are filled, else all five fields.
std::string JointPropositions(const std::array<std::string, 5>& options);

// QcmEdit on QCM.txt: [Questions] n, [Bonnerep] n (the letter) and [propositions] n.
class EditeurQcm final : public EditeurQuestions {
public:
    explicit EditeurQcm(Dialogues& dialogues) : EditeurQuestions(dialogues, 7) {}

protected:
    std::string Fichier() const override;
    std::string NomFichier() const override;
    std::string MessageFichierAbsent() const override;
    std::vector<std::string> Sections() const override;
    long LitNombre(const std::string& valeur) const override;
    long NombreMax() const override;
    std::vector<std::string> LitBoites(long n) override;
    bool Verifie(std::vector<std::string>& boites) override;
    std::vector<std::string> Valeurs(const std::vector<std::string>& boites) const override;
    // Blank keys: a running QCM skips an incomplete question instead of asking "****".
    std::string MarqueSupprimee() const override { return {}; }
    bool NumeroAllerA(const std::string& texte, long& n) const override;
};

} // namespace zq
