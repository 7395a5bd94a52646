/*
 * Marks the document changed when an edited text is stored, decides whether a dialog starts the
 * shared defaults, and keeps field texts for a cancel.
 */
#include "printing/ui/FntrPrepImpressionReglages.h"
#include <QLineEdit>
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "app/Services.h"

namespace ReglagesImpression {

void prendreTexte(QLineEdit* champ, QString& texte)
{
    // setText clears isModified, so a document name merely shown as the title does not set Dirty.
    if (champ->isModified() && champ->text() != texte)
        Services::Dirty = true;
    texte = champ->text();
}

bool premierDialogue()
{
    // The dialog being created already counts as existing.
    const int existants = int(FntrPrepImpression::exists()) + int(FntrPrepImpressionAnag::exists()) +
                          int(FntrPrepImpressionMCr::exists()) + int(FntrPrepImpressionMoMy::exists());
    return existants <= 1;
}

void TextesMontres::retenir(std::initializer_list<QLineEdit*> champs)
{
    textes_.clear();
    for (QLineEdit* c : champs)
        if (c)
            textes_.append({QPointer<QLineEdit>(c), c->text()});
}

void TextesMontres::rendre() const
{
    // A QPointer becomes null when its field is destroyed, and that entry is skipped.
    for (const auto& [champ, texte] : textes_)
        if (champ && champ->text() != texte)
            champ->setText(texte);
}

}
