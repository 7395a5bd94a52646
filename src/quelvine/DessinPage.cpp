#include "quelvine/DessinPage.h"
#include <cmath>
#include "app/Services.h"
#include "quelvine/DessinServices.h"

using namespace Services;

namespace DessinPage {

Colonnes CalculerColonnes(int nbMots, int width, int height, int hauteurLigne, int nbColonnesAImprimer)
{
    Colonnes k;
    k.F = hauteurLigne > 0 && height > 0 ? static_cast<int>(std::floor(static_cast<double>(height) / hauteurLigne)) : 0;
    k.n = nbColonnesAImprimer;
    if (k.n == 0) {
        if (k.F > 0 && nbMots > 0) {
            k.n = static_cast<int>(std::ceil(static_cast<double>(nbMots) / k.F));
            if (k.n == 1)
                k.n = 2;
        }
    }
    if (k.n <= 0) {
        k.n = 0;
        return k;
    }
    k.c = static_cast<int>(std::floor((width - 36.0) / k.n));
    k.r = nbMots > 0 ? static_cast<int>(std::ceil(static_cast<double>(nbMots) / k.n)) : 0;
    k.p = k.r > 0 ? static_cast<int>(std::floor(static_cast<double>(height) / k.r)) : 0;
    return k;
}

void AfficherTitre(Graphics& g)
{
    g.setTextFont(PoliceGrille);
    g.setTextSize(18);
    const double th = g.textHeight();
    g.drawString(TitreQuvi, (g.width() - g.stringWidth(TitreQuvi)) * 0.5, 1.5 * th);
    HauteurImprimee = static_cast<int>(2 * th);
}

void AfficherTirets(bool tirets, Graphics& g)
{
    const QString ligne = AnnonceQuVi + QStringLiteral("  ") +
                          (tirets ? DessinServices::MettreEnTirets(Quelvine) : Quelvine) + QLatin1Char(' ');
    g.setTextFont(PoliceGrille);
    g.setTextSize(14);
    const double th = g.textHeight();
    g.drawString(ligne, static_cast<int>((g.width() - g.stringWidth(ligne)) * 0.5),
                 static_cast<int>(1.5 * th + HauteurImprimee));
    HauteurImprimee = static_cast<int>(2 * th + HauteurImprimee);
}

void AfficherMotsRetenus(int width, int height, Graphics& g, const QStringList& entrees)
{
    g.setTextFont(PoliceTexte);
    g.setTextSize(12);
    const double th = g.textHeight();
    const int nbMots = qMin(NbMotsRetenus, static_cast<int>(entrees.size()));
    const Colonnes k = CalculerColonnes(nbMots, width, height, static_cast<int>(th), NbColonnesAImprimer);
    if (k.n <= 0 || k.r <= 0)
        return;
    const double largeur = k.c - 10;
    for (int i = 1; i <= k.n; ++i) {
        const int x = 36 + (i - 1) * k.c;
        int y = static_cast<int>(th + HauteurImprimee);
        for (int j = 1; j <= k.r; ++j) {
            const int e = (i - 1) * k.r + j;
            if (e > nbMots)
                continue;
            const QString texte = entrees.at(e - 1);
            if (TronquerLigne) {
                g.drawString(texte, x, y, qMax(1.0, largeur), true);
                y += k.p;
            } else {
                int lignes = g.drawString(texte, x, y, qMax(1.0, largeur), false);
                y = static_cast<int>(y + lignes * th);
            }
        }
    }
}

void ImprimerPages(Graphics& g, const QStringList& entrees, const DessinGrille& dessinerGrille)
{
    const int W = g.width();
    const int H = g.height();
    ImpressionEnCours = true;
    HauteurImprimee = 0;

    AfficherTitre(g);
    dessinerGrille(W, static_cast<int>(H * 5.0 / 10.0), g, false, false);
    HauteurImprimee += HauteurCadre;
    AfficherTirets(true, g);
    AfficherMotsRetenus(W, static_cast<int>(H - HauteurImprimee), g, entrees);

    if (ImpressionReponses) {
        g.nextPage();
        HauteurImprimee = 0;
        AfficherTitre(g);
        dessinerGrille(W, static_cast<int>(H * 5.0 / 10.0), g, true, true);
        HauteurImprimee += HauteurCadre;
        AfficherTirets(false, g);
        AfficherMotsRetenus(W, static_cast<int>(H - HauteurImprimee), g, entrees);
    }
    ImpressionEnCours = false;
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
    const int n = qMin(NbMotsRetenus, static_cast<int>(lignes.size()));
    for (int k = 0; k < n; ++k)
        t += table.cell(lignes.at(k), 3) + fin;
    return t;
}
}
