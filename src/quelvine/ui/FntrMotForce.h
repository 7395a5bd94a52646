#pragma once
#include "auxiliary/ui/Canevas.h"
#include "quelvine/ui/DialogueQuelvine.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Mot forcé": the hidden word imposed before a placement, 6 to 30 letters
// in the grid's letter form. "Valider" closes the dialog and places at once
// (so that what the placement says is in front); "Annuler" unticks "Forcé"
// and only hides it.
class FntrMotForce : public DialogueSansFermeture, public DialogueUnique<FntrMotForce> {
    Q_OBJECT
public:
    FntrMotForce();
    void Open();

    QLineEdit* ChampMotForce = nullptr;
    QLabel* StaticText1 = nullptr;
    Canevas* Canvas1 = nullptr;
    QPushButton* BtnValiderMotForce = nullptr;
    QPushButton* BtnAnnuler = nullptr;
    QLabel* TexteLongueurMotForce = nullptr;

    void ChampMotForce_TextChange();
    void BtnValiderMotForce_Action();
    void BtnAnnuler_Action();
    void annulerParLaBarreDeTitre() override { BtnAnnuler_Action(); }

    // "Valider" is enabled for 6 to 30 letters.
    static bool longueurAcceptee(int n) { return n >= 6 && n <= 30; }
};
