#pragma once
// The anagram print-options dialog: the title printed at the head of the
// anagram pages and whether an answer page follows. Built on its first
// request, then only shown and hidden; its fields keep what the user left in
// them for the rest of the run. "Imprimer" stores the title, hides the dialog
// and prints through the anagram window; "Annuler" only hides it.
#include <QDialog>
#include "app/ui/FenetrePrincipale.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FntrPrepImpressionAnag : public QDialog, public InstanceUnique<FntrPrepImpressionAnag> {
    Q_OBJECT
public:
    FntrPrepImpressionAnag();
    ~FntrPrepImpressionAnag() override;

    // The dialog (built on first use), shown and brought to the front.
    static FntrPrepImpressionAnag* afficher();

    // Controls, in creation (tab) order.
    QPushButton* PushButton1;  // "Imprimer", the default button
    QPushButton* PushButton2;  // "Annuler"
    QLabel* StaticText1;
    QLineEdit* ChampTitreAnag;
    QLabel* Canvas1;
    QCheckBox* BtnImprimerReponse;

    // Control events.
    void PushButton1_Open();
    void PushButton1_Action();
    void PushButton2_Open();
    void PushButton2_Action();
    void StaticText1_Open();
    void ChampTitreAnag_Open();
    void BtnImprimerReponse_Open();
    void BtnImprimerReponse_Action();

    // The window's open event: the control opens, then the placement over the
    // shared main-window rectangle (run once, when the dialog is built).
    void Open();
    void Event_Open();

    // No close box: Escape and the window manager's close do nothing.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};
