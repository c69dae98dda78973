#pragma once
// Message boxes with the VB styles and answers. Texts are cp1252.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace zq {

// Styles (buttons + icon), as the message-box style number combines them.
enum StyleMsg : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
// Answers.
enum ReponseMsg : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MessageAffiche {
    std::string texte;
    int style = 0;
    std::string titre;
    bool modal = true;
};

class FinProgramme;

// Once the end of the program is decided (fin), no box shows: each takes the answer that changes
// nothing, so no box can hold the program's end.
class Dialogues {
public:
    explicit Dialogues(const FinProgramme* fin = nullptr) : fin_(fin) {}
    virtual ~Dialogues() = default;
    // A modal box: the answer of the button pressed.
    int MsgBox(const std::string& texte, int style = vbOKOnly, const std::string& titre = {});
    // A box that does not block: what the engine uses from timers, sockets and the line processor.
    void Notifie(const std::string& texte, int style = vbOKOnly, const std::string& titre = {});

protected:
    virtual int MontreModal(const std::string& texte, int style, const std::string& titre) = 0;
    virtual void MontreSansBloquer(const std::string& texte, int style, const std::string& titre) = 0;
    bool FinDecidee() const;
    const FinProgramme* Fin() const { return fin_; }

private:
    const FinProgramme* fin_;
};

// The answer that changes nothing: Cancel when the style has it, else No, else its first button
// (OK; Abort, which gives the operation up).
int ReponseNeutre(int style);
// A write that failed, told once to the operator: the file (its plain name) could not be written
// and nothing was changed. An editor keeps what was typed (SignaleEcritureRatee); a setting or a
// value shown goes back to what the file holds (SignaleEcritureAnnulee).
void SignaleEcritureRatee(Dialogues& dialogues, const std::string& nom);
// The first sentence of every such message: the file (its plain name) could not be written.
std::string TexteEcritureRatee(const std::string& nom);
void SignaleEcritureAnnulee(Dialogues& dialogues, const std::string& nom);

// The first button of a style: what a box answers when nothing else is scripted.
int PremierBouton(int style);
// The answer of the style's default button (what Enter presses): the second or third button when
// the style asks for one it has, else the first.
int BoutonParDefaut(int style);
// The answers of the style's buttons, in the order they show.
std::vector<int> ReponsesDuStyle(int style);
// Rank of the default button among n: a rank the style lacks falls back to the first, as VB does.
std::size_t RangParDefaut(int style, std::size_t n);

// Scripted answers for tests; records everything shown.
class DialoguesScriptes final : public Dialogues {
public:
    explicit DialoguesScriptes(const FinProgramme* fin = nullptr) : Dialogues(fin) {}
    // The answer of the next modal box; with nothing scripted a box answers its first button.
    void Repond(int reponse) { reponses_.push_back(reponse); }
    const std::vector<MessageAffiche>& Affiches() const { return affiches_; }
    void Efface() { affiches_.clear(); }

protected:
    int MontreModal(const std::string& texte, int style, const std::string& titre) override;
    void MontreSansBloquer(const std::string& texte, int style, const std::string& titre) override;

private:
    std::deque<int> reponses_;
    std::vector<MessageAffiche> affiches_;
};

} // namespace zq
