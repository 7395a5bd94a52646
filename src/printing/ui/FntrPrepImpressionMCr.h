#pragma once
#include "printing/ui/FntrPrepImpressionReglages.h"
#include <QStringList>
#include "quelvine/ui/DialogueQuelvine.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Imprimer les mots croisés": the title printed above the crossword, the
// headings of the two clue columns, the answer page and black and white.
// Created on the first request (instance(), which also shows it), then only
// hidden and shown again, never closed, so its fields and boxes keep what the
// user left in them, unless the grid's texts changed in the meantime (see
// actualiser). The two visible check boxes show the shared answer-page and
// black-and-white settings at every showing; "Imprimer" stores the boxes and
// the three texts, hides the dialog and starts the crossword's page printing;
// "Annuler" hides it, changes no setting and gives the text fields back the
// texts they showed.
class FntrPrepImpressionMCr : public DialogueSansFermeture, public DialogueUnique<FntrPrepImpressionMCr> {
    Q_OBJECT
public:
    FntrPrepImpressionMCr();

    // Design size; the dialog cannot be resized.
    static constexpr int kLargeur = 434;
    static constexpr int kHauteur = 352;

    // Controls, in creation (tab) order.
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* ChampTitreMoCr = nullptr;
    QLabel* Canvas1 = nullptr;
    QCheckBox* BtnImprimerReponses = nullptr;
    QCheckBox* Btn1ereLettre = nullptr;
    QCheckBox* BtnImprimerNB = nullptr;
    QLineEdit* EditField1 = nullptr;
    QLineEdit* EditField2 = nullptr;
    QLabel* StaticText2 = nullptr;
    QCheckBox* BtnCroisem = nullptr;
    QCheckBox* BtnMotsEnt = nullptr;

    // Run once, by instance(): the controls' Open handlers, then the window's,
    // then the dialog shows itself.
    void Open();
    // Before a showing: when the shared title, document name or column
    // headings changed since the fields were filled or stored (another
    // document opened), the three fields take the texts of the grid open now;
    // otherwise they keep what the user left in them.
    void actualiser();

    void PushButton1_Open();
    void PushButton1_Action();
    void PushButton2_Open();
    void PushButton2_Action();
    void annulerParLaBarreDeTitre() override { PushButton2_Action(); }
    void StaticText1_Open();
    void ChampTitreMoCr_Open();
    void BtnImprimerReponses_Open();
    void BtnImprimerReponses_Action();
    void Btn1ereLettre_Open();
    void Btn1ereLettre_Action();
    void BtnImprimerNB_Open();
    void BtnImprimerNB_Action();
    void EditField1_Open();
    void EditField2_Open();
    void StaticText2_Open();
    void BtnCroisem_Open();
    void BtnCroisem_Action();
    void BtnMotsEnt_Open();
    void BtnMotsEnt_Action();
    void Event_Open();

private:
    static QStringList textesPartages();
    QStringList textesLus_;  // the shared texts the fields were filled from or stored to

protected:
    // The fields' texts as shown, for "Annuler" to give back.
    void showEvent(QShowEvent* event) override;

private:
    ReglagesImpression::TextesMontres textesMontres_;
};
