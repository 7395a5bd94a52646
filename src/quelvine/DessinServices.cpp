/*
 * Forwards calls to the shared Services routines, filling in the current letter form, TypeAccents,
 * where the caller passes none.
 */
#include "quelvine/DessinServices.h"
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "entry/FormesLettres.h"

namespace DessinServices {

void DimensionCases(int width, int height, Graphics& g, bool noMargin)
{
    Services::DimensionCases(width, height, g, noMargin);
}

void InitialiserTableau() { Services::InitialiserTableau(); }

QString MettreEnTirets(const QString& word) { return Services::MettreEnTirets(word, Services::TypeAccents); }

QString MettreEnMajuscules(const QString& text, int mode) { return Services::MettreEnMajuscules(text, mode); }

// Counts code points after conversion, so a letter stored as two UTF-16 units counts once.
int NombreDeLettres(const QString& text)
{
    return static_cast<int>(MettreEnMajuscules(text, Services::TypeAccents).toUcs4().size());
}
}
