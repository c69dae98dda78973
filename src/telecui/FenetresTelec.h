#pragma once
// The windows of the remote control: the password window MotdePasseTelec and the connection
// codes window numtelec. Their rules live in MotPasseTelec.h.
#include "platform/Passerelle.h"
#include "telec/MotPasseTelec.h"

#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;

namespace zq {

class MotdePasseTelec : public QWidget {
public:
    static inline const std::string kLabel1 =
        "Ce mot de passe est demandé pour authentifier les ordres reçus de la télécommande"_cp;
    static inline const std::string kLabel1Retabli = kLabel1 + ".";
    static inline const std::string kErreur =
        "Erreur : le mot de passe doit être différent du mot de passe système !"_cp;
    static inline const std::string kTropCourt = "Erreur : le mot de passe doit contenir au moins "_cp +
                                                 std::to_string(ChoixMotPasseTelec::LongueurMin) + " caractères !"_cp;
    static inline const std::string kInvalide = "Erreur : le mot de passe ne doit pas contenir le caractère ~ !"_cp;
    static inline const std::string kTitre = "Mot de passe système"_cp;
    // VB colours are &HBBGGRR: 255 is red, &HFF0000 blue.
    static constexpr QRgb kRouge = 0xFF0000;
    static constexpr QRgb kBleu = 0x0000FF;
    static constexpr int kDelaiErreurMs = 2000;

    // delaiErreurMs: how long the refusal stays shown. The window never shows a stored password;
    // the passwords are checked and stored on the engine's thread.
    explicit MotdePasseTelec(MotsDePasseTelec& motsDePasse, QWidget* parent = nullptr,
                             int delaiErreurMs = kDelaiErreurMs, Passerelle passerelle = {});

    // Enter in Text1.
    void Text1_Entree();
    void ErreurMdp();
    // Any refusal: the reason in red in Label1 for a while, during which the box takes no new try.
    void Refuse(const std::string& raison);

    QLineEdit* Text1() const { return text1_; }
    QLabel* Label1() const { return label1_; }

private:
    // The engine's answer to Text1_Entree.
    void Repond(ChoixMotPasseTelec::Resultat resultat);

    Passerelle passerelle_;
    std::shared_ptr<ChoixMotPasseTelec> choix_;
    // A password is being checked: Enter waits for the answer.
    bool verification_ = false;
    QLineEdit* text1_;
    QLabel* label1_;
    QTimer finErreur_;
};

class numtelec : public QWidget {
public:
    explicit numtelec(const CodesTelec& codes, QWidget* parent = nullptr);
};

// Opens the codes window centred over the settings window, not modal (codesynctelec and
// ReyCommand1 of the settings window); it deletes itself when closed.
numtelec* MontreNumtelec(const CodesTelec& codes, QWidget& reglages);
// Opens the password window centred over the settings window, not modal.
MotdePasseTelec* MontreMotdePasseTelec(MotsDePasseTelec& motsDePasse, QWidget& reglages, Passerelle passerelle = {});

} // namespace zq
