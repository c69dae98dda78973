#pragma once
// A game as the pause of all games and the "!Q" command see it. Each game (quiz, QCM, riddles,
// maths, mixed words, jokes, Motus) implements it, or gets a thin adapter, so that the pause
// commands and the idle pause stop and resume every game without knowing them.
#include <string>

namespace zq {

class JeuPausable {
public:
    virtual ~JeuPausable() = default;

    // The game runs, paused or not: its running flag (for the jokes, their clock is on or was on
    // when the games were paused).
    virtual bool EnCours() const = 0;

    // Start of a pause: the game's clock off, the running flag kept. Called once per pause, on
    // every game, running or not; a game that needs it notes here whether it ran (the jokes).
    virtual void Suspend() = 0;

    // End of a pause, on every game: a game that ran has its clock back on. relance: its countdown
    // is re-seeded so that its next step comes soon ("!PLAY" and the settings window's button);
    // otherwise it goes on where it stopped ("!REPRISE"). A game that did not run does nothing.
    virtual void Reprend(bool relance) = 0;

    // The game's part of the "!Q" answer, with its own label and line breaks, "" when nothing is
    // open: the quiz and the QCM give their question & CR LF; the riddles CR LF & "Père Fouras : "
    // & riddle; the maths CR LF & T(34) & " : " & question; the mixed words CR LF & T(35) & " : "
    // & word & CR LF; Motus CR LF & "Motus : " & mask. The jokes give "".
    virtual std::string QuestionOuverte() const = 0;
};

} // namespace zq
