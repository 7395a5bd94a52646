/*
 * Lays out and draws printed pages from top to bottom, with Services::HauteurImprimee as the
 * shared cursor: the title sets it, the grid and announcement line advance it, and the word list
 * starts where it ends. ImprimerPages runs these steps in that order, because each one reads the
 * position left by the one before. The same words also serve as plain text for copying.
 */
#include "quelvine/DessinPage.h"
#include <algorithm>
#include <cmath>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "printing/TextePage.h"
#include "quelvine/DessinServices.h"

using namespace Services;

namespace DessinPage {

// A count of 0 asks for an automatic choice; another count is used as given. With 50 words, a band
// 300 high and lines of 15, F is 20 and n is 3 if the width allows it; at width 576, c is 180, r
// is 17 and p is 17.
Colonnes CalculerColonnes(int nbMots, int width, int height, int hauteurLigne, int nbColonnesAImprimer)
{
    Colonnes k;
    k.F = hauteurLigne > 0 && height > 0 ? static_cast<int>(std::floor(static_cast<double>(height) / hauteurLigne)) : 0;
    k.n = nbColonnesAImprimer;
    if (k.n == 0) {
        if (k.F > 0 && nbMots > 0) {
            k.n = static_cast<int>(std::ceil(static_cast<double>(nbMots) / k.F));
            // A list short enough for one column is still split in two, so 10 words give two
            // columns of 5 rows.
            if (k.n == 1)
                k.n = 2;
            // Columns stay wide enough to read; the rest goes on further pages.
            const int plus = std::max(2, (width - 36) / TextePage::kLargeurColonneMinimale);
            k.n = std::min(k.n, plus);
        }
    }
    // Leaving here keeps the divisions by n below from dividing by zero; a negative requested
    // count ends here too.
    if (k.n <= 0) {
        k.n = 0;
        return k;
    }
    k.c = static_cast<int>(std::floor((width - 36.0) / k.n));
    k.r = nbMots > 0 ? static_cast<int>(std::ceil(static_cast<double>(nbMots) / k.n)) : 0;
    // The pitch spreads the rows over the whole band instead of packing them at the font's line
    // height.
    k.p = k.r > 0 ? static_cast<int>(std::floor(static_cast<double>(height) / k.r)) : 0;
    return k;
}

int AfficherTitre(Graphics& g)
{
    const TextePage::BandeTitre b = TextePage::TitrePage(g, TitreQuvi, PoliceGrille, 18);
    // This assigns rather than adds, so the title has to come first on a page.
    HauteurImprimee = b.hauteur;
    return b.enPlus;
}

void AfficherTirets(bool tirets, Graphics& g)
{
    const QString ligne = AnnonceQuVi + QStringLiteral("  ") +
                          (tirets ? DessinServices::MettreEnTirets(Quelvine) : Quelvine) + QLatin1Char(' ');
    g.setTextFont(PoliceGrille);
    g.setBold(false);
    g.setItalic(false);
    const double bande = TextePage::LigneCentree(g, ligne, HauteurImprimee, 14, 2, true);
    HauteurImprimee = static_cast<int>(bande + HauteurImprimee);
}

void AfficherMotsRetenus(int width, int height, Graphics& g, const QStringList& entrees,
                         const TextePage::PageSuivante& suivante)
{
    g.setTextFont(PoliceTexte);
    g.setTextSize(12);
    g.setBold(false);
    g.setItalic(false);
    const double th = g.textHeight();
    // Taking the smaller count keeps the layout within the entries really supplied.
    const int nbMots = qMin(NbMotsRetenus, static_cast<int>(entrees.size()));
    if (nbMots <= 0)
        return;
    int haut = HauteurImprimee;
    int bas = HauteurImprimee + height;
    // Not one line left below the grid: the list starts on a further page.
    if (suivante && bas - haut < th + g.textDescent()) {
        // Starting a page draws the title in another font, hence the list font is set again before
        // anything is laid out.
        haut = static_cast<int>(suivante());
        bas = g.height();
        g.setTextFont(PoliceTexte);
        g.setTextSize(12);
        g.setBold(false);
        g.setItalic(false);
    }
    const Colonnes k = CalculerColonnes(nbMots, width, bas - haut, static_cast<int>(th), NbColonnesAImprimer);
    if (k.n <= 0 || k.r <= 0)
        return;
    TextePage::ListeEnColonnes l;
    l.colonnes = k.n;
    l.x0 = 36;
    l.largeurColonne = k.c;
    // Ten units of each column stay free as a gap to the next one.
    l.largeurTexte = qMax(1, k.c - 10);
    l.rangs = k.r;
    l.pas = k.p;
    l.uneLigne = TronquerLigne;
    TextePage::PageSuivante suite;
    if (suivante)
        suite = [&] {
            // The new top is kept aside while the list font is restored, since the title drawn by
            // the callback changed it.
            const double h = suivante();
            g.setTextFont(PoliceTexte);
            g.setTextSize(12);
            g.setBold(false);
            g.setItalic(false);
            return h;
        };
    TextePage::DessinerColonnes(g, entrees.mid(0, nbMots), {}, l, haut, bas, suite);
}

// Measures by running the real drawing on a recording surface. Blanks and clear word can differ in
// width, so both are tried and the larger band is kept. HauteurImprimee, which that drawing moves,
// is put back at the end.
int BandeSousLaGrille(int width, int height)
{
    const int hauteurImprimee = HauteurImprimee;
    int bande = 0;
    for (bool tirets : {true, false}) {
        RecordingGraphics mesure(width, height);
        HauteurImprimee = 0;
        if (!Quelvine.isEmpty()) {
            AfficherTirets(tirets, mesure);
        } else {
            // Without a hidden word the band is two lines of the 14-point grid font, the same
            // height ImprimerPages then skips.
            mesure.setTextFont(PoliceGrille);
            mesure.setTextSize(14);
            HauteurImprimee = static_cast<int>(2 * mesure.textHeight());
        }
        bande = qMax(bande, HauteurImprimee);
    }
    HauteurImprimee = hauteurImprimee;
    return bande;
}

void ImprimerPages(Graphics& g, const QStringList& entrees, const DessinGrille& dessinerGrille)
{
    const int W = g.width();
    const int H = g.height();
    // Lives until the function returns, so it covers the answer page and the further pages as
    // well.
    const TextePage::ImpressionEnCoursPendant enCours;

    // A further page of the list: the title again, the list below it.
    const TextePage::PageSuivante suite = [&g] {
        g.nextPage();
        HauteurImprimee = 0;
        AfficherTitre(g);
        return static_cast<double>(HauteurImprimee);
    };
    // Draws one page on the sheet already current; starting a sheet is the caller's task. The flag
    // turns on the grid's lines and marks and shows the hidden word in clear.
    auto page = [&](bool reponses) {
        HauteurImprimee = 0;
        const int plus = AfficherTitre(g);
        // Half the page, or more when the cells would be too small to read.
        const int dessous = BandeSousLaGrille(W, H);
        const int hauteurGrille = HauteurGrilleImprimee(W, H, plus, dessous);
        if (plus > 0) {
            // A title on several lines pushes the grid down by what it takes.
            TextePage::SurfaceDecalee sous(g, 0, plus);
            dessinerGrille(W, hauteurGrille, sous, reponses, reponses);
            // The grid's place on the page, as the drawing left it for the page itself.
            OffsetHa += plus;
            HauteurImprimee += plus;
        } else {
            dessinerGrille(W, hauteurGrille, g, reponses, reponses);
        }
        // Read only after the grid is drawn, because that drawing recomputes the frame's size.
        HauteurImprimee += HauteurCadre;
        // No hidden word (random or given letters): no announcement line, its
        // band left empty between the grid and the list.
        if (!Quelvine.isEmpty()) {
            // An announcement that no longer holds under the grid starts the next page.
            if (HauteurImprimee + dessous > H)
                suite();
            AfficherTirets(!reponses, g);
        } else {
            g.setTextFont(PoliceGrille);
            g.setTextSize(14);
            HauteurImprimee = static_cast<int>(2 * g.textHeight() + HauteurImprimee);
        }
        // If the announcement moved to a new page, HauteurImprimee was reset there, so the list
        // gets the room left on that page.
        AfficherMotsRetenus(W, static_cast<int>(H - HauteurImprimee), g, entrees, suite);
    };

    page(false);
    if (ImpressionReponses) {
        g.nextPage();
        page(true);
    }
}

QStringList EntreesImprimees(const QVector<int>& lignes)
{
    QStringList out;
    const auto& table = ListeMots();
    for (int row : lignes) {
        QString t = table.cell(row, ColonneDefinitions) + QLatin1Char(' ');
        if (ImpressionListeMajuscules)
            t = t.toUpper();
        out << t;
    }
    return out;
}

QString TexteCopie(const QVector<int>& lignes)
{
    const QString fin = QStringLiteral("\n");
    QString t = AnnonceQuVi + QStringLiteral("  ") + DessinServices::MettreEnTirets(Quelvine) + fin;
    t += fin;
    const auto& table = ListeMots();
    // Bounded by both counts, so no row is read past the end of the given list.
    const int n = qMin(NbMotsRetenus, static_cast<int>(lignes.size()));
    for (int k = 0; k < n; ++k)
        t += table.cell(lignes.at(k), 3) + fin;
    return t;
}
}
