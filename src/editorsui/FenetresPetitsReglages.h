#pragma once
// The windows of the three small settings: MsgKickQuestInterdite, CommandesDem and MotdePasse.
#include "editors/PetitsReglages.h"
#include "platform/Passerelle.h"

#include <QWidget>
#include <array>
#include <memory>

class QLineEdit;

namespace zq {

// Hidden, not destroyed, by its button; the reason is read from the file each time it is shown.
class FenetreRaisonKick final : public QWidget {
    Q_OBJECT
public:
    FenetreRaisonKick(TextesLangue& textes, std::string fichierLangue, Dialogues& dialogues, QWidget* parent = nullptr,
                      Passerelle passerelle = {});

protected:
    void showEvent(QShowEvent* e) override;

private:
    Passerelle passerelle_;
    std::shared_ptr<EditeurRaisonKick> editeur_;
    QLineEdit* RaisonKick_;
};

class FenetreCommandesDem final : public QWidget {
    Q_OBJECT
public:
    // fenetreParametres: the settings window, over which it is centred.
    FenetreCommandesDem(std::array<std::string, 3>& CommandesDemarrage, Dialogues& dialogues,
                        QWidget* fenetreParametres = nullptr, QWidget* parent = nullptr, Passerelle passerelle = {});

private:
    Passerelle passerelle_;
    std::shared_ptr<EditeurCommandesDem> editeur_;
    std::array<QLineEdit*, 3> boites_{};
};

// Shows no stored password: the box starts empty and hides what is typed.
class FenetreMotDePasse final : public QWidget {
    Q_OBJECT
public:
    FenetreMotDePasse(MotsDePasseReglages& motsDePasse, Dialogues& dialogues, QWidget* parent = nullptr,
                      Passerelle passerelle = {});

private:
    Passerelle passerelle_;
    std::shared_ptr<EditeurMotPasseSysteme> editeur_;
    QLineEdit* Text1_;
};

} // namespace zq
