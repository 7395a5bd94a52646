#pragma once
// The print settings that the four print-options dialogs share: the answer
// page (Services::ImpressionReponses, all four) and black and white
// (Services::ImpressionNB, crossword and mystery word).
//
// A box always shows what will print: each dialog sets its boxes from these
// settings every time it is shown, and stores its boxes into them only when
// its "Imprimer" is pressed, just before printing; ticking a box and pressing
// "Annuler" changes nothing.
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <initializer_list>

class QLineEdit;

namespace ReglagesImpression {

// The texts of a dialog's fields as the dialog showed them: "Annuler" gives
// them back, so that an edit it cancels is not printed by the next
// "Imprimer".
class TextesMontres {
public:
    void retenir(std::initializer_list<QLineEdit*> champs);
    void rendre() const;

private:
    QList<QPair<QPointer<QLineEdit>, QString>> textes_;
};

// True while no print-options dialog but the one being created exists: the
// first of the run starts the shared settings at their defaults (answer
// page on, colour); a later one shows the settings as they stand.
bool premierDialogue();

// A text the document stores, taken from a field at "Imprimer": the
// document has unsaved changes when the user edited the field to another
// text than the one stored (a field that shows the file's name in place of
// an empty title changes nothing until it is edited).
void prendreTexte(QLineEdit* champ, QString& texte);

}
