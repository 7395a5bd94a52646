#include "crossword/DessinMCr.h"
#include <QPair>
#include <QPolygonF>
#include <QSet>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "crossword/GrilleMCr.h"
#include "crossword/ServicesGrilleMCr.h"
#include "platform/Graphics.h"

namespace MotsCroises {

QString TexteNumero(const QString& libelle)
{
    return libelle.isEmpty() ? QString() : QLatin1Char(' ') + libelle + QLatin1Char(' ');
}

namespace {

bool lettreEn(int c, int r)
{
    return Services::ContenuCase.inBounds(c, r) && estLettre(Services::ContenuCase(c, r));
}

// Draws in the grid's coordinates, shifted by dy (a third of a cell up on paper).
class Dessin {
public:
    Dessin(Graphics& g, double dy) : g_(g), dy_(dy) {}

    double L = 0;          // cell side
    double T = 0;          // grid font size
    QString police;

    double gauche(int c) const { return Services::OffsetGa + L * (c - 1); }
    double haut(int r) const { return Services::OffsetHa + L * (r - 1); }
    double bas(int r) const { return haut(r) + L; }

    void ligne(double x1, double y1, double x2, double y2, const QColor& couleur)
    {
        g_.setForeColor(couleur);
        g_.setPenWidth(1);
        g_.drawLine(x1, y1 + dy_, x2, y2 + dy_);
    }
    void carre(double gauche, double haut, double cote, const QColor& fond)
    {
        g_.setForeColor(fond);
        g_.fillRect(gauche, haut + dy_, cote, cote);
        g_.setForeColor(Qt::black);
        g_.setPenWidth(1);
        g_.drawRect(gauche, haut + dy_, cote, cote);
    }
    void triangle(QPointF a, QPointF b, QPointF c, const QColor& couleur)
    {
        g_.setForeColor(couleur);
        g_.fillPolygon(QPolygonF({a + QPointF(0, dy_), b + QPointF(0, dy_), c + QPointF(0, dy_)}));
    }
    // Text centred on x, its baseline on y. With a width above 0, a text
    // whose visible characters are wider is set smaller until they fit, so
    // that a long number does not run into its neighbour's.
    void texte(const QString& t, double taille, double x, double y, const QColor& couleur, double largeurMax = 0)
    {
        g_.setTextFont(police);
        g_.setTextSize(taille);
        g_.setForeColor(couleur);
        if (largeurMax > 0) {
            const QString visible = t.trimmed();
            while (g_.textSize() > 1 && g_.stringWidth(visible) > largeurMax)
                g_.setTextSize(qRound(g_.textSize()) - 1);
        }
        g_.drawTextLine(t, x - g_.stringWidth(t) / 2, y + dy_);
        g_.setTextSize(T);
    }
    double ascent(double taille)
    {
        g_.setTextFont(police);
        g_.setTextSize(taille);
        const double a = g_.textAscent();
        g_.setTextSize(T);
        return a;
    }
    // The letter of cell (c, r) at its letter anchor.
    void lettre(int c, int r, double A, const QColor& couleur)
    {
        const int code = Services::ContenuCase(c, r);
        if (!estLettre(code))
            return;
        const char32_t cp = static_cast<char32_t>(code);
        texte(QString::fromUcs4(&cp, 1), T, gauche(c) + L / 2, bas(r) - static_cast<int>((L - A) / 2), couleur);
    }

private:
    Graphics& g_;
    double dy_;
};

} // namespace

void DessinerMotCroise(int largeur, int hauteur, Graphics& g, const ModeLettres& mode, const ContexteDessin& ctx)
{
    using namespace Services;
    if (!ctx.transfertPressePapier)
        DimensionCases(largeur, hauteur, g, true);
    const bool nb = ImpressionEnCours && ImpressionNB;
    const QColor couleurCase = nb ? QColor(255, 255, 255) : CouleurCases;
    const QColor couleurCache = nb ? QColor(196, 196, 196) : CouleurMotMyst;
    const QColor couleurHoriz = nb ? QColor(Qt::black) : CouleurNumHoriz;
    const QColor couleurVert = nb ? QColor(Qt::black) : CouleurNumVert;
    OmbreDroite = kLignesOmbre;
    OmbreBas = kLignesOmbre;

    // The area of the grid is cleared first.
    g.setForeColor(Qt::white);
    g.fillRect(OffsetGa, OffsetHa, g.width() - OffsetGa, g.height() - OffsetHa);

    Dessin d(g, ImpressionEnCours ? -HauteurCase / 3.0 : 0.0);
    d.L = LargeurCase;
    d.T = TaillePoliceGrille;
    d.police = PoliceGrille;
    g.setTextFont(PoliceGrille);
    g.setTextSize(d.T);
    const double L = d.L, T = d.T;
    const int w = std::min(NbCasesHoriz, ContenuCase.ubound1());
    const int h = std::min(NbCasesVert, ContenuCase.ubound2());

    // Main pass: shadows, squares, hidden-word marks, number cells, letters.
    for (int r = 1; r <= h; ++r)
        for (int c = 1; c <= w; ++c) {
            const double A = d.ascent(T);
            const int code = ContenuCase(c, r);
            const double gauche = d.gauche(c), haut = d.haut(r), bas = d.bas(r);
            if (estLettre(code)) {
                if (OmbrePortee) {
                    if (!lettreEn(c, r + 1))
                        for (int k = 1; k <= OmbreBas; ++k) {
                            const int gris = 118 + 18 * (k - 1);
                            d.ligne(gauche + k, bas + k, gauche + k + L, bas + k, QColor(gris, gris, gris));
                        }
                    if (!lettreEn(c + 1, r))
                        for (int k = 1; k <= OmbreDroite; ++k) {
                            const int gris = 118 + 18 * (k - 1);
                            d.ligne(gauche + L + k, haut + k, gauche + L + k, haut + k + L, QColor(gris, gris, gris));
                        }
                }
                const bool cache = MarqueCache(c, r);
                d.carre(gauche, haut, L, cache ? couleurCache : couleurCase);
                if (cache)
                    d.texte(TexteNumero(QString::number(NumCasesMoCr(c, r))), 0.6 * T, gauche + 0.8 * L, bas - 0.6 * L,
                            Qt::black);
                if (mode.toutes)
                    d.lettre(c, r, A, Qt::black);
                if (mode.motsEntiers && !ImpressionEnCours)
                    d.lettre(c, r, A, QColor(180, 180, 180));
                continue;
            }
            if (SansNumerosMoCr)
                continue;
            const bool horiz = estNumeroHoriz(code), vert = estNumeroVert(code), combine = estNumeroCombine(code);
            if (!horiz && !vert && !combine)
                continue;
            const double A2 = d.ascent(T - 2);
            const int dd = static_cast<int>((L - A2) / 2);
            if (horiz) {
                const int hn = code - kBaseHoriz;
                d.triangle({gauche + 5 * L / 6, bas - 3 * L / 4}, {gauche + 5 * L / 6, bas - L / 4}, {gauche + L, bas - L / 2},
                           couleurHoriz);
                // The number keeps clear of its arrow and of the next cell.
                d.texte(TexteNumero(LibelleHoriz(hn)), T, hn >= 10 ? gauche + 5 * L / 12 : gauche + L / 2, bas - dd,
                        couleurHoriz, hn >= 10 ? 5 * L / 6 : L);
            } else if (vert) {
                const int v = code - kBaseVert;
                d.triangle({gauche + L / 4, bas - L / 6}, {gauche + 3 * L / 4, bas - L / 6}, {gauche + L / 2, bas},
                           couleurVert);
                d.texte(TexteNumero(LibelleVert(v, NumerationMCr, NbMotsHoriz)), T, gauche + L / 2, bas - dd, couleurVert,
                        L);
            } else {
                const int hn = horizDuCombine(code), v = vertDuCombine(code);
                d.triangle({gauche + 5 * L / 6, bas - L / 2}, {gauche + 5 * L / 6, haut}, {gauche + L, bas - 3 * L / 4},
                           couleurHoriz);
                d.texte(TexteNumero(LibelleHoriz(hn)), 0.75 * T, gauche + 2 * L / 3, bas - 0.6 * L, couleurHoriz);
                d.triangle({gauche, bas - L / 6}, {gauche + L / 2, bas - L / 6}, {gauche + L / 4, bas}, couleurVert);
                d.texte(TexteNumero(LibelleVert(v, NumerationMCr, NbMotsHoriz)), 0.75 * T, gauche + L / 4, bas - L / 4,
                        couleurVert);
            }
        }

    // First letters of every word, next to their number cells; a letter that
    // begins an across and a down word is drawn once.
    if (mode.premieres) {
        QSet<QPair<int, int>> premieres;
        for (int r = 1; r <= h; ++r)
            for (int c = 1; c <= w; ++c) {
                const int code = ContenuCase(c, r);
                if ((estNumeroHoriz(code) || estNumeroCombine(code)) && lettreEn(c + 1, r))
                    premieres.insert({c + 1, r});
                if ((estNumeroVert(code) || estNumeroCombine(code)) && lettreEn(c, r + 1))
                    premieres.insert({c, r + 1});
            }
        for (int r = 1; r <= h + 1; ++r)
            for (int c = 1; c <= w + 1; ++c)
                if (premieres.contains({c, r}))
                    d.lettre(c, r, d.ascent(T), Qt::black);
    }

    // Letters at the crossing of an across and a down word (and lone letters).
    if (mode.croisements)
        for (int r = 1; r <= h; ++r)
            for (int c = 1; c <= w; ++c) {
                const double A = d.ascent(T);
                if (!lettreEn(c, r))
                    continue;
                const int somme = (lettreEn(c - 1, r) ? 1 : 0) + (lettreEn(c, r - 1) ? 2 : 0) +
                                  (lettreEn(c + 1, r) ? 4 : 0) + (lettreEn(c, r + 1) ? 8 : 0);
                if (somme > 10 || somme == 7 || somme % 3 == 0)
                    d.lettre(c, r, A, Qt::black);
            }

    // Words shown whole.
    if (mode.motsEntiers) {
        const int n = std::clamp(ctx.nbMotsEntiers, 0, CoordMotsEntiers.ubound1());
        for (int i = 0; i <= n; ++i) {
            const int dir = CoordMotsEntiers(i, 0);
            if (dir != kHorizontal && dir != kVertical)
                continue;
            int c = CoordMotsEntiers(i, 1), r = CoordMotsEntiers(i, 2);
            while (lettreEn(c, r)) {
                d.lettre(c, r, d.ascent(T), Qt::black);
                if (dir == kHorizontal)
                    ++c;
                else
                    ++r;
            }
        }
    }
    g.setTextFont(PoliceGrille);
    g.setTextSize(T);
}

} // namespace MotsCroises
