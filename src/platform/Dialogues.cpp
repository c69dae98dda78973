#include "platform/Dialogues.h"

#include "platform/BoiteMessage.h"
#include "platform/Cp1252.h"

#include <QMessageBox>

#include <cstddef>

namespace zq {

namespace {

struct BoutonQt {
    QMessageBox::StandardButton bouton;
    int reponse;
};

std::vector<BoutonQt> BoutonsDuStyle(int style) {
    switch (style & 7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

// Rank of the default button among n: a rank the style lacks falls back to the first, as VB does.
std::size_t RangParDefaut(int style, std::size_t n) {
    const auto rang = static_cast<std::size_t>((style >> 8) & 3);
    return rang < n ? rang : 0;
}

} // namespace

int PremierBouton(int style) { return BoutonsDuStyle(style).front().reponse; }

int BoutonParDefaut(int style) {
    const auto boutons = BoutonsDuStyle(style);
    return boutons[RangParDefaut(style, boutons.size())].reponse;
}

QMessageBox::Icon IconeDuStyle(int style) {
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ExecuteBoite(QMessageBox& boite, int style) {
    const auto boutons = BoutonsDuStyle(style);
    QMessageBox::StandardButtons ensemble;
    for (const auto& b : boutons) ensemble |= b.bouton;
    boite.setStandardButtons(ensemble);
    boite.setDefaultButton(boutons[RangParDefaut(style, boutons.size())].bouton);
    const auto choisi = static_cast<QMessageBox::StandardButton>(boite.exec());
    for (const auto& b : boutons)
        if (b.bouton == choisi) return b.reponse;
    // Closed with Escape or the title bar: the cancel-like answer when there is one.
    return boutons.size() > 1 ? boutons.back().reponse : vbOK;
}

int DialoguesQt::MontreModal(const std::string& texte, int style, const std::string& titre) {
    QMessageBox boite(IconeDuStyle(style), VersQString(titre.empty() ? titreAppli_ : titre), VersQString(texte));
    return ExecuteBoite(boite, style);
}

void DialoguesQt::MontreSansBloquer(const std::string& texte, int style, const std::string& titre) {
    auto* boite = new QMessageBox(IconeDuStyle(style), VersQString(titre.empty() ? titreAppli_ : titre),
                                  VersQString(texte), QMessageBox::Ok);
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->setModal(false);
    boite->show();
}

int DialoguesScriptes::MontreModal(const std::string& texte, int style, const std::string& titre) {
    affiches_.push_back({texte, style, titre, true});
    if (reponses_.empty()) return PremierBouton(style);
    const int r = reponses_.front();
    reponses_.pop_front();
    return r;
}

void DialoguesScriptes::MontreSansBloquer(const std::string& texte, int style, const std::string& titre) {
    affiches_.push_back({texte, style, titre, false});
}

} // namespace zq
