#include "quelvine/ui/MoteurFenetre.h"
#include "app/Services.h"
#include "quelvine/StatistiquesQuelvine.h"

namespace MoteurFenetre {

quelvine::ComposeurQuelvine& composeur()
{
    static quelvine::ComposeurQuelvine c(Services::NombreAuHasard);
    return c;
}

quelvine::ResultatComposition Composer(const Rappels& rappels)
{
    quelvine::RappelsComposition r;
    r.annulation = rappels.annulation;
    r.essaiTermine = [&rappels](const quelvine::InfoEssai& info) {
        if (rappels.finTentative)
            rappels.finTentative();
        if (!info.annulee && rappels.repeindre)
            rappels.repeindre();
    };
    composeur().setHasard(Services::NombreAuHasard);
    return composeur().ComposerQuelvine(r);
}

quelvine::ResultatRemplissage RemplirCasesLibres() { return composeur().PlacerQuelvine(); }

QString TexteStatistiques() { return quelvine::TexteStatistiques().value_or(QString()); }

void ValiderMot(const QString& mot) { quelvine::ValiderQuelvineMot(mot); }
void ValiderHasard() { quelvine::ValiderLettresAuHasard(Services::NombreAuHasard); }
void ValiderLettres(const QString& lettres) { quelvine::ValiderLettresDonnees(lettres); }
QString Repeter(const QString& lettres, int n) { return quelvine::lettresRepetees(lettres, n); }
}
