#pragma once
#include "printing/ui/FntrPrepImpressionReglages.h"
#include <QStringList>
#include "quelvine/ui/DialogueQuelvine.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Imprimer le quelvine": title, announcement line, answer page and capitals
// before a Quelvine grid is printed. Created on the first request, then
// shown and hidden, never closed. At every showing its check boxes show the
// settings the grid will print with; its print button stores the boxes and
// the two texts and starts printing, its cancel button changes nothing and
// gives the two fields back the texts they showed.
// Before each showing, actualiser() also gives the two text fields the texts
// of the grid open now when these changed since the fields took them.
class FntrPrepImpression : public DialogueSansFermeture, public DialogueUnique<FntrPrepImpression> {
    Q_OBJECT
public:
    FntrPrepImpression();
    void Open();
    // Before a showing: when the shared title, document name, announcement or
    // hidden-word state changed since the fields were filled or stored (another
    // document opened, a new placement), the two fields take the texts of the
    // grid open now; otherwise they keep what the user left in them.
    void actualiser();

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* BtnCol0 = nullptr;
    QRadioButton* BtnCol1 = nullptr;
    QRadioButton* BtnCol2 = nullptr;
    QRadioButton* BtnCol3 = nullptr;
    QRadioButton* BtnCol4 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* ChampTitreQuVi = nullptr;
    QLabel* Canvas1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLineEdit* ChampAnnonceQuvi = nullptr;
    QCheckBox* BtnImprimerMajuscules = nullptr;

    void BtnCol_Action(int n);
    void PushButton1_Action();
    void PushButton2_Action();
    void annulerParLaBarreDeTitre() override { PushButton2_Action(); }
    void CheckBox1_Action();
    void BtnImprimerMajuscules_Action();

private:
    QRadioButton* colonne(int n) const;
    // The boxes and the column buttons from the shared settings.
    void montrerReglages();
    // The title and announcement defaults from the shared texts.
    void remplirTextes();
    static QStringList textesPartages();
    QStringList textesLus_;  // the shared texts the fields were filled from or stored to

protected:
    // The fields' texts as shown, for "Annuler" to give back.
    void showEvent(QShowEvent* event) override;

private:
    ReglagesImpression::TextesMontres textesMontres_;
};
