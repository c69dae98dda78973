#pragma once
// A robot's room services in virtual time, beside a stand-in chat client.
#include "platform/ClientChat.h"
#include "platform/Dialogues.h"
#include "platform/Fenetres.h"
#include "platform/FinProgramme.h"
#include "platform/Minuterie.h"
#include "platform/Services.h"
#include "room/Contexte.h"
#include "room/Langue.h"
#include "room/SortieSalle.h"

#include <gtest/gtest.h>

namespace zq::test {

struct BancSalle {
    explicit BancSalle(ReglagesClientChat reglages = {}, DispositionClient disposition = DispositionClient::Normale)
        : client(fenetres, std::move(reglages), disposition, &horloge) {
        EXPECT_EQ(textes.LitFichierLangue(std::string(ZQ_DATA_DIR) + "/francais.lng"), ResultatLangue::Ok);
    }

    // The handles a successful pick finds.
    void Attache() {
        poignees.hWndTexteChat = client.hTexte();
        poignees.hWndSaisieChat = client.hSaisie();
        poignees.hWndBoutonEnvoi = client.hEnvoi();
        poignees.hWndBoutonMicro = client.hMicro();
        poignees.hWndBoutonEtat = client.hMicro();
    }

    std::vector<std::string> TextesEnvoyes() const {
        std::vector<std::string> t;
        for (const auto& e : client.Envois()) t.push_back(e.texte);
        return t;
    }

    HorlogeVirtuelle horloge;
    SommeilVirtuel sommeil{&horloge};
    HasardScripte hasard;
    // The end of the program: the boxes after it show nothing.
    FinProgramme fin;
    DialoguesScriptes dialogues{&fin};
    OrdonnanceurVirtuel ordonnanceur{horloge};
    TableFenetres fenetres;
    // Built in the constructor's initializer from fenetres and horloge, both declared above it, so
    // they exist by then. Services, declared after it, finds every piece it names already built.
    ClientChat client;
    Services services{horloge, sommeil, hasard, dialogues, ordonnanceur, fenetres};
    PoigneesChat poignees;
    EtatSalle etat;
    TextesLangue textes;
    SortieSalle sortie{services, poignees, textes};
};

} // namespace zq::test
