#pragma once
#include "printing/ui/FntrPrepImpressionReglages.h"
#include <QStringList>
#include "quelvine/ui/DialogueQuelvine.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Imprimer le mot mystère": the title printed above the mystery-word grid,
// the answer page and black and white. Created on the first request
// (instance(), which also shows it), then only hidden and shown again, never
// closed. The check boxes show the shared answer-page and black-and-white
// settings at every showing; "Imprimer" stores the boxes and the title, hides
// the dialog and starts the mystery word's page printing; "Annuler" hides
// it, changes no setting and gives the title field back the text it showed.
//
// The invisible first-letter box takes the state of the mystery-word window's
// radio button "Premières" when the dialog is created and at each showing
// (actualiser); "Imprimer" stores it in Services::Impression1ereLettre, which
// the page printing reads.
class FntrPrepImpressionMoMy : public DialogueSansFermeture, public DialogueUnique<FntrPrepImpressionMoMy> {
    Q_OBJECT
public:
    FntrPrepImpressionMoMy();

    // Design size; the dialog cannot be resized.
    static constexpr int kLargeur = 432;
    static constexpr int kHauteur = 220;

    // Controls, in creation (tab) order.
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* ChampTitreMoMy = nullptr;
    QLabel* Canvas1 = nullptr;
    QCheckBox* BtnImprimerReponse = nullptr;
    QCheckBox* Btn1ereLettre = nullptr;
    QCheckBox* BtnImprimerNB = nullptr;

    // Run once, by instance(): the controls' Open handlers, then the window's,
    // then the dialog shows itself.
    void Open();
    // Before a showing: the first-letter box (and Impression1ereLettre) from
    // the window's letter mode; and when the shared title or document name
    // changed since the field was filled or stored (another document opened),
    // the title field from the grid open now, else as the user left it.
    void actualiser();

    void PushButton1_Open();
    void PushButton1_Action();
    void PushButton2_Open();
    void PushButton2_Action();
    void annulerParLaBarreDeTitre() override { PushButton2_Action(); }
    void StaticText1_Open();
    void ChampTitreMoMy_Open();
    void BtnImprimerReponse_Open();
    void BtnImprimerReponse_Action();
    void Btn1ereLettre_Open();
    void Btn1ereLettre_Action();
    void BtnImprimerNB_Open();
    void BtnImprimerNB_Action();
    void Event_Open();

private:
    static QStringList textesPartages();
    QStringList textesLus_;  // the shared texts the title field was filled from or stored to

protected:
    // The fields' texts as shown, for "Annuler" to give back.
    void showEvent(QShowEvent* event) override;

private:
    ReglagesImpression::TextesMontres textesMontres_;
};
