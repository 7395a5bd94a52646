#pragma once
#include "printing/ui/FntrPrepImpressionReglages.h"
// The anagram print-options dialog: the title printed at the head of the
// anagram pages and whether an answer page follows. Built on its first
// request, then only shown and hidden; its fields keep what the user left in
// them while the same document is open (see actualiser), and its answer box
// shows the shared answer-page setting at every showing. "Imprimer" stores
// the box and the title, hides the dialog and prints through the anagram
// window; "Annuler" hides it, changes no setting and gives the title field
// back the text it showed.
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

    // The dialog (built on first use), brought up to date (actualiser), shown
    // and brought to the front.
    static FntrPrepImpressionAnag* afficher();

    // Before a showing. The anagram title is no part of a document: once
    // another document is open (its name changed since the field was filled
    // or stored), the field starts again from that document's name; when only
    // the shared title changed, the field takes it (or the name when it is
    // empty); otherwise the field keeps what the user left in it.
    void actualiser();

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

private:
    // The document name and the shared title when the field was last filled or stored.
    QString documentLu_;
    QString titreLu_;

protected:
    // The fields' texts as shown, for "Annuler" to give back.
    void showEvent(QShowEvent* event) override;

private:
    ReglagesImpression::TextesMontres textesMontres_;
};
