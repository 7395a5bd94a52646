/*
 * Connects the Quelvine window to the grid composer through free functions. Composition and the
 * later filling of free cells run on one shared composer, while the imposed word, its converted
 * form and the grid cells live in Services. The checks on the imposed word return a French message
 * for the user, with an empty string meaning that nothing stands in the way. The remaining
 * functions forward to the quelvine functions for statistics and for validating letters.
 */
#include "quelvine/ui/MoteurFenetre.h"
#include "app/Services.h"
#include "quelvine/DessinServices.h"
#include "quelvine/StatistiquesQuelvine.h"

namespace MoteurFenetre {

namespace {
// Fewest letters of an imposed word, as the "Mot forcé" dialog accepts it.
constexpr qsizetype kMinLettresMotImpose = 6;
}

quelvine::ComposeurQuelvine& composeur()
{
    // Built on the first call and kept until the program ends, so RemplirCasesLibres works on the
    // same object that Composer ran.
    static quelvine::ComposeurQuelvine c(Services::NombreAuHasard);
    return c;
}

// Stores the converted word in MotACacherMaj only when its length is accepted. With no word, or a
// refused one, MotACacherMaj keeps its earlier value.
QString MotImposeDansLaForme()
{
    using namespace Services;
    if (MotACacher.isEmpty())
        return QString();
    const QString forme = DessinServices::MettreEnMajuscules(MotACacher, TypeAccents);
    // Counts code points after conversion, since the limits apply to the chosen letter form and
    // not to the word as typed. Both limits are inclusive: 5 letters give the message, 6 pass.
    const auto n = forme.toUcs4().size();
    if (n < kMinLettresMotImpose || n > kMaxLettresQuelvine)
        return QStringLiteral("Le mot imposé « %1 » compte %2 lettre%3 dans la forme des lettres choisie, "
                              "alors qu'il en faut de %4 à %5. Choisissez une autre forme des lettres, "
                              "ou décochez « Forcé » pour placer la grille sans ce mot.")
            .arg(MotACacher)
            .arg(n)
            .arg(n > 1 ? QStringLiteral("s") : QString())
            .arg(kMinLettresMotImpose)
            .arg(kMaxLettresQuelvine);
    MotACacherMaj = forme;
    return QString();
}

bool GrilleAvecRectangleReserve()
{
    using namespace Services;
    // Cells are numbered from 1, and the array's own bounds also stop the loops, so a grid size
    // larger than the array reads nothing outside it.
    for (int x = 1; x <= NbCasesHoriz && x <= ContenuCase.ubound1(); ++x)
        for (int y = 1; y <= NbCasesVert && y <= ContenuCase.ubound2(); ++y)
            if (ContenuCase(x, y) == -1)
                return true;
    return false;
}

QString MotImposeAbandonne(const QString& mot, int nbLettres, int casesLibres, int essais, bool rectangleReserve)
{
    // French keeps the singular for 0 and 1: "0 lettre", "1 lettre", "2 lettres".
    auto pluriel = [](int n, const QString& singulier, const QString& plurielTexte) {
        return QString::number(n) + QLatin1Char(' ') + (n > 1 ? plurielTexte : singulier);
    };
    const QString tentatives = essais > 1 ? QStringLiteral("la meilleure des %1 tentatives").arg(essais)
                                          : QStringLiteral("la tentative");
    // This multi-argument arg() substitutes in a single pass, so a percent sequence inside the
    // word is not replaced in turn.
    QString texte = QStringLiteral("Le mot imposé « %1 » n'a pas pu être caché dans la grille : il compte %2, alors que %3 "
                                   "laisse %4.")
                        .arg(mot, pluriel(nbLettres, QStringLiteral("lettre"), QStringLiteral("lettres")),
                             tentatives,
                             pluriel(casesLibres, QStringLiteral("case libre"), QStringLiteral("cases libres")));
    // The reserved rectangle's cells are never free: a larger one leaves
    // fewer free cells, a smaller one more. Without one, only making one
    // can help, and only towards fewer free cells.
    if (casesLibres > nbLettres)
        texte += rectangleReserve
                     ? QStringLiteral(" Pour laisser moins de cases libres, ajoutez des mots à la liste, choisissez une "
                                      "grille plus petite ou agrandissez le rectangle réservé.")
                     : QStringLiteral(" Pour laisser moins de cases libres, ajoutez des mots à la liste, choisissez une "
                                      "grille plus petite ou réservez un rectangle pour une image.");
    else
        texte += rectangleReserve
                     ? QStringLiteral(" Pour laisser plus de cases libres, retirez des mots de la liste, choisissez une "
                                      "grille plus grande ou réduisez le rectangle réservé.")
                     : QStringLiteral(" Pour laisser plus de cases libres, retirez des mots de la liste ou choisissez "
                                      "une grille plus grande.");
    texte += QStringLiteral(" Vous pouvez aussi décocher « Forcé » pour placer la grille sans ce mot.");
    return texte;
}

quelvine::ResultatComposition Composer(const Rappels& rappels)
{
    quelvine::RappelsComposition r;
    r.annulation = rappels.annulation;
    // Holds rappels by reference, so it must not be called once Composer has returned. A cancelled
    // attempt still reports its end but does not repaint.
    r.essaiTermine = [&rappels](const quelvine::InfoEssai& info) {
        if (rappels.finTentative)
            rappels.finTentative();
        if (!info.annulee && rappels.repeindre)
            rappels.repeindre();
    };
    // The constructor's argument counts only on the first call to composeur(), so the random
    // source is handed over again before each run.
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
