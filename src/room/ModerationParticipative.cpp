/*
 * Runs the room's vote-driven sanctions: users vote against a nickname, and once enough distinct
 * voters agree, the robot sends the configured platform command twice. Votes live in a fixed table
 * of target slots, each with its own voters, start time and action. TraiteVote fills it through
 * VoteSanctionParticipative, Sanctionne empties or rearms a slot after a sanction, and a
 * one-second timer frees slots older than the vote duration. The setters write config.ini first
 * and, except Coupe, change the in-memory settings only when that write succeeds, then tell the
 * view's followers to refresh.
 */
#include "room/ModerationParticipative.h"

#include "core/Ini.h"
#include "core/Texte.h"
#include "platform/Cp1252.h"
#include "room/SortieSalle.h"

namespace zq {

namespace {

// Built on first use; it marks a slot already sanctioned once, and Sanctionne receives it as the
// action of a repeat vote.
const std::string& DejaSanctionne() {
    static const std::string s = "déjasanctionné"_cp;
    return s;
}

const std::string kCr = "\r";

// One nickname, nothing more: the target goes into a platform command, where a blank or a control
// character (the bytes cp1252 leaves unassigned are C1 controls) would carry more than a name.
bool CibleValide(const std::string& cible) {
    if (cible.empty()) return false;
    for (const char c : cible) {
        const auto u = static_cast<unsigned char>(c);
        // Rejects every byte up to 0x20 (controls and space), DEL, the no-break space 0xA0 and the
        // five cp1252 gaps.
        if (u <= 0x20 || u == 0x7F || u == 0xA0 || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
            return false;
    }
    return true;
}

} // namespace

void VueModParticipative::Actualise() {
    // Followers are held weakly: pruning drops those whose handle from Suit was released, and the
    // live ones are copied so they can be called after the lock is released.
    std::vector<std::shared_ptr<std::function<void()>>> vivants;
    {
        const std::lock_guard verrou(suiveurs_->verrou);
        std::erase_if(suiveurs_->liste, [](const auto& s) { return s.expired(); });
        for (const auto& s : suiveurs_->liste)
            if (auto f = s.lock()) vivants.push_back(std::move(f));
    }
    // Outside the lock: a follower may stop following from its call.
    for (const auto& f : vivants) (*f)();
}

std::shared_ptr<void> VueModParticipative::Suit(std::function<void()> quandChange) const {
    auto f = std::make_shared<std::function<void()>>(std::move(quandChange));
    const std::lock_guard verrou(suiveurs_->verrou);
    suiveurs_->liste.push_back(f);
    // The caller keeps following only while it holds the returned handle, since the list keeps no
    // strong reference.
    return f;
}

ModerationParticipative::ModerationParticipative(ReglagesModPart& reglages, VueModParticipative& vue,
                                                 SortieSalle& sortie, Services& services)
    : reglages_(reglages), vue_(vue), sortie_(sortie), services_(services),
      TimerModParticip_(services.minuteries.Cree(1000)) {
    // The timer ticks each second; MetEnService switches it on and Arrete switches it off.
    TimerModParticip_->SurTick([this] { TimerModParticip_Timer(); });
}

std::int32_t ModerationParticipative::SecondesDepuisMinuit() const {
    return static_cast<std::int32_t>(CLng(services_.horloge.SecondesDepuisMinuit()));
}

void ModerationParticipative::LibereCase(VoteModPart& c) { c = VoteModPart{}; }

std::string ModerationParticipative::VoteSanctionParticipative(const std::string& cible, const std::string& votant) {
    // An empty name would match every free slot and leave stale voters behind.
    if (cible.empty() || votant.empty()) return {};
    // libre keeps the first free slot, but the scan goes on, so an existing slot for the same
    // target is found even after a gap.
    int libre = 0;
    for (int i = 1; i <= NbCibles; ++i) {
        VoteModPart& c = TabVotesModPart_[static_cast<std::size_t>(i)];
        if (c.Cible.empty()) {
            if (libre == 0) libre = i;
            continue;
        }
        if (c.Cible != cible) continue;
        // place ends on the last empty voter place; a voter already listed anywhere gives "deja"
        // before any place is taken.
        int place = 0;
        for (int p = 1; p <= NbPlacesVotants; ++p) {
            const std::string& v = c.Votants[static_cast<std::size_t>(p)];
            if (v == votant) return "deja";
            if (v.empty()) place = p;
        }
        if (place == 0) return "plusde5";
        c.Votants[static_cast<std::size_t>(place)] = votant;
        ++c.NbVotes;
        // Example with NbVotesSanction 3: the second vote returns "accepté|2", and the third
        // returns "action|Kick|3|2" when the action is Kick and the target sits in slot 2.
        if (c.NbVotes < reglages_.NbVotesSanction) return "accepté|"_cp + Str(c.NbVotes);
        return "action|" + c.Action + "|" + Str(c.NbVotes) + "|" + Str(i);
    }
    if (libre == 0) return "tableau plein";
    VoteModPart& c = TabVotesModPart_[static_cast<std::size_t>(libre)];
    // A new slot starts from a cleared record; its start time feeds the timer's expiry, and its
    // action is copied from the current setting.
    c = VoteModPart{};
    c.Cible = cible;
    c.NbVotes = 1;
    c.HeureDebut = SecondesDepuisMinuit();
    c.Votants[1] = votant;
    c.Action = reglages_.SanctionModPart;
    return "accepté|1"_cp;
}

void ModerationParticipative::EffaceVoteParticipatif(const std::string& cible) {
    if (cible.empty()) return;
    for (int i = 1; i <= NbCibles; ++i) {
        VoteModPart& c = TabVotesModPart_[static_cast<std::size_t>(i)];
        // Only the first matching slot is freed; VoteSanctionParticipative keeps one slot per
        // target.
        if (c.Cible == cible) {
            LibereCase(c);
            return;
        }
    }
}

void ModerationParticipative::TraiteVote(const std::string& texte, const std::string& votant, bool EstMsgPrive) {
    if (!reglages_.AvecModPart) {
        sortie_.EnvoiTexteSalon("(st) " + votant + " le module de modération participative n'est pas activé ! (st)"_cp);
        return;
    }
    // A public vote counts only when VotesNoirsComptent is set.
    if (!EstMsgPrive && !reglages_.VotesNoirsComptent) {
        sortie_.EnvoiTexteSalon("(st) " + votant +
                                " les votes ne sont pas autorisés en public, votez en privé svp ! (st)"_cp);
        return;
    }
    // InStr is 1-based and 0 when absent: in "Bob, vote" it gives 4, so Left takes "Bob".
    const long fin = InStr(texte, ", vote");
    if (fin == 0) return;
    const std::string cible = Trim(Left(texte, fin - 1));
    if (!CibleValide(cible)) return;

    const std::string r = VoteSanctionParticipative(cible, votant);
    const std::string acceptee = "accepté|"_cp;
    if (r == "deja") {
        if (EstMsgPrive) sortie_.EnvoiTexteSalon("(st)" + votant + ", vous avez déjà voté contre cet user ! (st)"_cp);
        else sortie_.EnvoiTexteSalon("(st)" + votant + ", vous avez déjà voté contre "_cp + cible + " ! (st)");
    } else if (r == "plusde5") {
        sortie_.EnvoiTexteSalon("Modération participative : nombre maxi de votants contre un seul user atteint!"_cp);
    } else if (Left(r, Len(acceptee)) == acceptee) {
        const std::string n = Mid(r, Len(acceptee) + 1);
        const std::string total = n + "/" + Str(reglages_.NbVotesSanction) + ".";
        if (EstMsgPrive) sortie_.EnvoiTexteSalon(votant + " : vote pris en compte, " + total);
        else sortie_.EnvoiTexteSalon(votant + " : vote contre " + cible + " pris en compte, " + total);
    } else if (r == "tableau plein") {
        sortie_.EnvoiTexteSalon("Modération participative : vote refusé, nombre maximum atteint !"_cp);
    } else if (Left(r, 7) == "action|") {
        Sanctionne(r, cible);
    }
}

void ModerationParticipative::Sanctionne(const std::string& resultat, const std::string& cible) {
    const std::vector<std::string> champs = Split(resultat, "|");
    if (champs.size() < 4) return;
    std::string action = champs[1];
    const std::string& n = champs[2];
    // The slot index, the fourth field, is checked against the table bounds only after the command
    // is sent.
    const long indice = CLng(Val(champs[3]));

    sortie_.EnvoiTexteSalon("Modération participative : sanction demandée par "_cp + n + " votants.");
    // The pauses space out the announcement and the two identical commands sent to the room.
    services_.sommeil.Dors(600);
    const std::string raison = action == "Kick" ? " Par la modération participative"_cp : std::string();
    if (action == DejaSanctionne()) {
        // A repeat offence is punished; the rule then reads as off until set again (not saved).
        action = "Punish";
        reglages_.AvecRecidive = false;
    }
    // Example: "/Kick Bob Par la modération participative"; other actions carry no reason.
    const std::string ordre = "/" + action + " " + cible + raison;
    sortie_.EnvoiTexteSalon(ordre);
    services_.sommeil.Dors(1000);
    sortie_.EnvoiTexteSalon(ordre);

    // An out-of-range index leaves the history and the table untouched, though the command has
    // already gone out.
    if (indice < 1 || indice > NbCibles) return;
    VoteModPart& c = TabVotesModPart_[static_cast<std::size_t>(indice)];
    // Place 0 of Votants is unused, so the history line joins the places from 1 on.
    std::vector<std::string> votants(c.Votants.begin() + 1, c.Votants.end());
    const std::string heure = services_.horloge.HeureDuJour().toString("HH:mm:ss").toStdString();
    vue_.List1.push_back(heure + " : /" + action + " " + cible + "  voté par "_cp + Join(votants, " "));

    // With repeat offences on, the slot stays for the target with no votes and a fresh start time.
    // If its next count reaches the threshold, Sanctionne gets "déjasanctionné", punishes, and,
    // having just cleared AvecRecidive, erases the slot.
    if (reglages_.AvecRecidive) {
        c.Action = DejaSanctionne();
        c.HeureDebut = SecondesDepuisMinuit();
        c.NbVotes = 0;
        for (std::size_t p = 1; p < c.Votants.size(); ++p) c.Votants[p].clear();
    } else {
        EffaceVoteParticipatif(cible);
    }
    vue_.Actualise();
}

void ModerationParticipative::TimerModParticip_Timer() {
    const std::int32_t maintenant = SecondesDepuisMinuit();
    for (int i = 1; i <= NbCibles; ++i) {
        VoteModPart& c = TabVotesModPart_[static_cast<std::size_t>(i)];
        if (c.Cible.empty()) continue;
        std::int32_t ecoule = maintenant - c.HeureDebut;
        // Started at 86300 and checked at 100: -86200 + 86400 gives 200 seconds.
        if (ecoule < 0) ecoule += 86400; // the slot crossed midnight
        if (ecoule <= DureeVoteSecondes) continue;
        // A rearmed slot expires without an announcement.
        if (c.Action != DejaSanctionne())
            sortie_.EnvoiTexteSalon("Modération participative : dix minutes écoulées, votes contre "_cp + c.Cible +
                                    " effacés."_cp);
        LibereCase(c);
    }
}

bool ModerationParticipative::MetEnService() {
    // The file is written first, so a refused write leaves the module as it was.
    if (!ecrini("AvecModPart", "1")) return false;
    reglages_.AvecModPart = true;
    TimerModParticip_->SetEnabled(true);
    vue_.Actualise();
    return true;
}

bool ModerationParticipative::MetHorsService() {
    if (!ecrini("AvecModPart", "0")) return false;
    Arrete();
    return true;
}

bool ModerationParticipative::Coupe() {
    // Unlike MetHorsService, the module stops even when the write fails; the result tells only
    // whether the change was saved.
    const bool ecrit = ecrini("AvecModPart", "0");
    Arrete();
    return ecrit;
}

void ModerationParticipative::Arrete() {
    reglages_.AvecModPart = false;
    TimerModParticip_->SetEnabled(false);
    vue_.Actualise();
}

bool ModerationParticipative::RegleNbVotes(int n) {
    if (!ecrini("NbVoteModPart", Str(n))) return false;
    reglages_.NbVotesSanction = n;
    vue_.Actualise();
    return true;
}

bool ModerationParticipative::RegleAction(int index) {
    static const char* const actions[] = {"BlockMic", "Punish", "Kick"};
    if (index < 1 || index > 3) return true;
    if (!ecrini("SanctionModPart", actions[index - 1])) return false;
    reglages_.SanctionModPart = actions[index - 1];
    vue_.Actualise();
    return true;
}

bool ModerationParticipative::RegleRecidive(bool avec) {
    if (!ecrini("Récidive"_cp, avec ? "oui" : "non")) return false;
    reglages_.AvecRecidive = avec;
    vue_.Actualise();
    return true;
}

bool ModerationParticipative::RegleVotesNoirs(bool comptent) {
    if (!ecrini("VoteNoirs", comptent ? "oui" : "non")) return false;
    reglages_.VotesNoirsComptent = comptent;
    vue_.Actualise();
    return true;
}

void ModerationParticipative::RefusEcriture(const std::string& pseudo) {
    sortie_.EnvoiMessagePrive(pseudo,
                              "Erreur ! Le réglage n'a pas pu être enregistré (config.ini) : rien n'a changé."_cp);
}

// The current state is checked before writing, so a repeated ON or OFF writes nothing and only
// gets an error.
void ModerationParticipative::ModPart(const std::string& pseudo, bool enService) {
    if (enService) {
        if (reglages_.AvecModPart) {
            sortie_.EnvoiMessagePrive(
                pseudo, "Erreur ! Modération participative déjà en service ! Tapez !MODHELP pour le réglage."_cp);
            return;
        }
        if (!MetEnService()) return RefusEcriture(pseudo);
        sortie_.EnvoiMessagePrive(pseudo,
                                  "Modération participative mise en service ! Tapez !MODAIDE pour les réglages."_cp);
    } else {
        if (!reglages_.AvecModPart) {
            sortie_.EnvoiMessagePrive(
                pseudo, "Erreur ! Modération participative non en service ! Tapez !MODHELP pour le réglage."_cp);
            return;
        }
        if (!MetHorsService()) return RefusEcriture(pseudo);
        sortie_.EnvoiMessagePrive(pseudo, "Modération participative arrêtée."_cp);
    }
}

void ModerationParticipative::AideMod(const std::string& pseudo) {
    sortie_.EnvoiMessagePrive(
        pseudo, kCr + "<b>Commandes concernant le module de modération participative :</b>"_cp + kCr +
                    "!MODPART ON ou OFF : mise en ou hors service du module" + kCr +
                    "!NBVOTANTS x : nb votants nécessaires, entre 2 et 5. Exemple : !NBVOTANTS 5"_cp + kCr +
                    "!RECIDIVE x : si x=1, user puni si nouvelle sanction dans les 5 mn, si x=0 non" + kCr +
                    "!NOIRS x : si x=1 les users en noir peuvent voter, si x=0 ils ne peuvent pas" + kCr);
    // The pause separates the help text from the current settings, which go out as a second
    // private message.
    services_.sommeil.Dors(500);
    sortie_.EnvoiMessagePrive(
        pseudo, kCr + "<b>Réglages en cours :</b>"_cp + kCr +
                    (reglages_.AvecModPart ? "- Modération participative en service"_cp
                                           : "- Modération participative hors service"_cp) +
                    kCr + "- Nombre de votants requis : " + Str(reglages_.NbVotesSanction) + kCr +
                    "- Sanction appliquée : "_cp + reglages_.SanctionModPart + kCr + "- " +
                    (reglages_.AvecRecidive ? "Avec" : "Sans") + " récidive"_cp + kCr +
                    "- Les users en noir peuvent voter : " + (reglages_.VotesNoirsComptent ? "Oui" : "Non") + kCr);
}

bool ModerationParticipative::ValeurReglage(const std::string& pseudo, const std::string& motCle,
                                            std::size_t longueurMot, int& valeur) {
    // For a keyword of 9 characters, the 10th must be a space and the value is read from the 11th
    // on.
    const long apres = static_cast<long>(longueurMot) + 1;
    if (Mid(motCle, apres, 1) != " ") {
        sortie_.EnvoiMessagePrive(pseudo, "Erreur de syntaxe : espace après la commande manquant"_cp);
        return false;
    }
    // Saturated, so that a huge number is out of range rather than an overflow.
    valeur = CInt(Val(Mid(motCle, apres + 1)));
    return true;
}

void ModerationParticipative::NbVotants(const std::string& pseudo, const std::string& motCle) {
    int n = 0;
    if (!ValeurReglage(pseudo, motCle, 9, n)) return;
    // Out-of-range values are refused before anything is written.
    if (n < 2 || n > 5) {
        sortie_.EnvoiMessagePrive(pseudo, "Erreur de syntaxe : le nombre de votants doit être compris entre 2 et 5"_cp);
        return;
    }
    if (!RegleNbVotes(n)) return RefusEcriture(pseudo);
    sortie_.EnvoiMessagePrive(pseudo, "Nombre de votants réglé à "_cp + Str(n));
}

void ModerationParticipative::Action(const std::string& pseudo, const std::string& motCle) {
    int n = 0;
    if (!ValeurReglage(pseudo, motCle, 6, n)) return;
    if (n < 1 || n > 3) {
        sortie_.EnvoiMessagePrive(pseudo,
                                  "Erreur de syntaxe : le choix d'actions est 1 = Bloc micro, 2 = punish, 3 = kick");
        return;
    }
    if (!RegleAction(n)) return RefusEcriture(pseudo);
    sortie_.EnvoiMessagePrive(pseudo, "Action réglée à "_cp + reglages_.SanctionModPart);
}

void ModerationParticipative::Noirs(const std::string& pseudo, const std::string& motCle) {
    int n = 0;
    if (!ValeurReglage(pseudo, motCle, 5, n)) return;
    if (n != 0 && n != 1) {
        sortie_.EnvoiMessagePrive(
            pseudo, "Erreur de syntaxe : le choix est 1 = les noirs peuvent voter ou 0 = ils ne peuvent pas voter");
        return;
    }
    // Only 0 and 1 are accepted; 1 lets public votes count.
    if (!RegleVotesNoirs(n == 1)) return RefusEcriture(pseudo);
    sortie_.EnvoiMessagePrive(pseudo, "Option vote des users non en couleur réglée à "_cp + Str(n));
}

void ModerationParticipative::Recidive(const std::string& pseudo, const std::string& motCle) {
    int n = 0;
    if (!ValeurReglage(pseudo, motCle, 8, n)) return;
    if (n != 0 && n != 1) {
        sortie_.EnvoiMessagePrive(pseudo, "Erreur de syntaxe : le choix est 1 = avec ou 0 = sans récidive"_cp);
        return;
    }
    if (!RegleRecidive(n == 1)) return RefusEcriture(pseudo);
    sortie_.EnvoiMessagePrive(pseudo, "Récidive réglée à "_cp + Str(n));
}

} // namespace zq
