#pragma once
#include <QDialog>
#include "app/ui/FenetrePrincipale.h"

class QPushButton;
class QTextEdit;

// The help window "Aide de Quelvine3": a read-only styled text area beside a
// column of topic buttons, 600 x 750, without title-bar buttons. One instance
// in a run, made on the first request; "Fermer" hides it (ending its modal
// display) and the next request shows it as it was left. It opens on the
// general help (Aides::HelpTAide1: bold, a 36-pixel head of 13 characters,
// the first three paragraphs centred, 18-pixel body); "Entrée des mots" shows
// the help on word entry (Aides::HelpTAide2: plain 12-pixel text, left
// aligned); "Présentation" brings the general help back. Escape and the window
// manager's close are ignored.
class FntrAide : public QDialog, public InstanceUnique<FntrAide> {
    Q_OBJECT
public:
    FntrAide();
    ~FntrAide() override;

    static constexpr int kLargeur = 600;
    static constexpr int kHauteur = 750;
    static constexpr int kTailleTete = 36;       // size of the general help's head
    static constexpr int kLongueurTete = 13;     // its length in characters
    static constexpr int kTailleCorps = 18;      // size of the general help from character 14 on
    static constexpr int kTailleEntree = 12;     // size of the word-entry help
    static QString familleAide();                // the family that "Avenir Next" is drawn in

    // Controls, in tab order.
    QTextEdit* TextArea1;
    QPushButton* BtnAidePres;     // "Présentation"
    QPushButton* BtnAideEntree;   // "Entrée des mots"
    QPushButton* BtnAideQuVi;     // "Quelvine"
    QPushButton* BtnAideMoCr;     // "Mot croisé"
    QPushButton* BtnAideMoMy;     // "Mot mystère"
    QPushButton* BtnAideAnag;     // "Anagrammes"
    QPushButton* BtnAideListes;   // "Listes"
    QPushButton* BtnAide;         // "Button"
    QPushButton* PushButton9;     // "Fermer": the default button

    // The window has no open event of its own: it keeps the default placement.
    void Open() {}

    // What the word-entry window's help command does: shows the window
    // modally; returns once "Fermer" has hidden it.
    void ShowModal();
    // Registers the help command ("MenuAide") on a main window: the handler
    // shows the window modally and answers true.
    static void enregistrerCommande(FenetrePrincipale* fenetre);

    // Control events.
    void TextArea1_Open();
    void BtnAidePres_Action();
    void BtnAideEntree_Action();
    void PushButton9_Action();

    // Escape does nothing: the window goes only with "Fermer".
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's height cut to what the screen's available area holds.
    void ajusterALEcran();
    void afficherAideGenerale();
};
