#include "crossword/DessinMCr.h"
#include <QPair>
#include <QPolygonF>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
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

// The part of a hidden word's cell, from its top, that holds its number.
constexpr double kPartNumeroCache = 0.45;
// On paper (and in the clipboard picture, which is pasted into documents to
// be printed) that number is at least this size wherever its cell holds it:
// the part grows, up to two thirds of the cell, to hold it.
constexpr double kTailleNumeroCacheLisible = kTailleEtiquetteLisible;
constexpr double kPartNumeroCacheMax = 2.0 / 3;
// There the number keeps this gap from the cell's outline and from the letter.
constexpr double kEcartNumeroCache = 0.25;
// On paper the two labels of a cell keep this gap between them and from
// their arrows.
constexpr double kEcartEtiquettes = 0.25;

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
        g_.setPenWidth(Services::BordCase(cote));
        g_.drawRect(gauche, haut + dy_, cote, cote);
        g_.setPenWidth(1);
    }
    void triangle(QPointF a, QPointF b, QPointF c, const QColor& couleur)
    {
        g_.setForeColor(couleur);
        g_.fillPolygon(QPolygonF({a + QPointF(0, dy_), b + QPointF(0, dy_), c + QPointF(0, dy_)}));
    }
    // Text centred on x, its baseline on y. With a zone, a text that does
    // not hold in it there is set smaller, then moved into it, so that a
    // number keeps inside its cell, clear of its arrow, of the other number
    // and of the letter.
    // With a least size, a text that holds in its zone only below it is
    // left out.
    // Returns the size drawn; 0 when the text is left out.
    double texte(const QString& t, double taille, double x, double y, const QColor& couleur, const QRectF& zone = {},
                 double tailleMin = 0)
    {
        g_.setTextFont(police);
        g_.setTextSize(taille);
        g_.setForeColor(couleur);
        double dessinee = taille;
        if (zone.isValid() || tailleMin > 0) {
            const Services::TexteEnZone p = Services::PlacerDansZone(g_, t, taille, x, y, zone);
            dessinee = p.taille;
            if (tailleMin <= 0 || (p.tient && p.taille >= tailleMin))
                g_.drawTextLine(t, p.x, p.y + dy_);
            else
                dessinee = 0;
        } else {
            g_.drawTextLine(t, x - g_.stringWidth(t) / 2, y + dy_);
        }
        g_.setTextSize(T);
        return dessinee;
    }

    // The smallest size of the labels, the hidden word's numbers and the
    // letters shown in its cells drawn so far; a text left out counts as 0.
    double plusPetiteEtiquette = std::numeric_limits<double>::infinity();
    void noterEtiquette(double taille) { plusPetiteEtiquette = std::min(plusPetiteEtiquette, taille); }

    // The two labels of a cell that starts an across and a down word, on
    // paper: the across label at the top, left of its arrow, the down label
    // below it, above its own arrow, either left of the across arrow too or,
    // where that lets it be larger, below that arrow over the cell's width.
    // The height is shared so that the smaller of the two is as large as the
    // cell allows, then the other takes what is left; neither goes beyond
    // three quarters of the grid's letters. They keep BordNumero from the
    // cell's edges, or half a point where that is what brings them to
    // kTailleEtiquetteLisible.
    void etiquettesDoublesPapier(double gauche, double haut, const QString& tH, const QString& tV, const QColor& cH,
                                 const QColor& cV)
    {
        // The box of each label (its visible characters' advances across,
        // their ink up and down) per point of size.
        g_.setTextFont(police);
        g_.setTextSize(100);
        auto boite = [&](const QString& t) {
            const QString v = t.trimmed();
            return QSizeF(g_.stringWidth(v) / 100, g_.inkBounds(v).height() / 100);
        };
        const QSizeF bH = boite(tH), bV = boite(tV);
        g_.setTextSize(T);
        const double plafond = 0.75 * T;
        const double y1 = haut + 7.0 / 8 * L - kEcartEtiquettes;  // clear of the down arrow
        const double xFleche = gauche + 5.0 / 6 * L - kEcartEtiquettes;
        const double sousFleche = haut + L / 2 + kEcartEtiquettes;  // below the across arrow
        struct Choix {
            double b = 0, sH = 0, sV = 0;
            bool large = false;
            double petite() const { return std::min(sH, sV); }
        };
        auto essayer = [&](double b, bool large) {
            Choix k;
            k.b = b;
            k.large = large;
            const double y0 = std::max(haut + b, hautMin);
            const double hauteur = y1 - y0 - kEcartEtiquettes;
            if (!(hauteur > 0) || bH.isEmpty() || bV.isEmpty())
                return k;
            const double maxH = std::min(plafond, (xFleche - gauche - b) / bH.width());
            double maxV = std::min(plafond, ((large ? gauche + L - b : xFleche) - gauche - b) / bV.width());
            if (large)
                maxV = std::min(maxV, (y1 - sousFleche) / bV.height());
            const double s = std::min({maxH, maxV, hauteur / (bH.height() + bV.height())});
            k.sH = std::min(maxH, (hauteur - s * bV.height()) / bH.height());
            k.sV = std::min(maxV, (hauteur - k.sH * bH.height()) / bV.height());
            return k;
        };
        auto meilleur = [&](double b) {
            const Choix etroit = essayer(b, false), large = essayer(b, true);
            return large.petite() > etroit.petite() ? large : etroit;
        };
        Choix k = meilleur(Services::BordNumero(L));
        if (k.petite() < kTailleEtiquetteLisible) {
            const Choix serre = meilleur(std::min(Services::BordNumero(L), 0.5));
            if (serre.petite() > k.petite())
                k = serre;
        }
        if (!(k.sH > 0) || !(k.sV > 0)) {
            noterEtiquette(0);
            return;
        }
        const double y0 = std::max(haut + k.b, hautMin);
        const QRectF zoneH(QPointF(gauche + k.b, y0), QPointF(xFleche, y0 + k.sH * bH.height()));
        const QRectF zoneV(QPointF(gauche + k.b, std::max(zoneH.bottom() + kEcartEtiquettes, k.large ? sousFleche : y0)),
                           QPointF(k.large ? gauche + L - k.b : xFleche, y1));
        // Each text starts at its size, the across label at the top of the
        // cell, the down label just above its arrow.
        noterEtiquette(texte(tH, std::floor(k.sH * 100) / 100, zoneH.center().x(), zoneH.bottom(), cH, zoneH));
        noterEtiquette(texte(tV, std::floor(k.sV * 100) / 100, zoneV.center().x(), zoneV.bottom(), cV, zoneV));
    }
    // The part of cell (gauche, haut) between the fractions x0..x1 of its
    // width and y0..y1 of its height, kept from those edges as a number cell's
    // text or, in a letter cell, as the letter is from the square's outline.
    // On paper, the part of the first row that the shift up by a third of a
    // cell takes above the grid's band is left to the title.
    QRectF zone(double gauche, double haut, double x0, double y0, double x1, double y1, bool numero = true) const
    {
        const double b = numero ? Services::BordNumero(L) : Services::MargeLettre(L);
        const double dessus = std::max(haut + y0 * L + b, hautMin);
        return QRectF(QPointF(gauche + x0 * L + b, dessus), QPointF(gauche + x1 * L - b, haut + y1 * L - b));
    }
    double hautMin = -1e9;  // the highest a text may reach, in the grid's coordinates

    // The zone of the label of a cell with one arrow, from its top left
    // corner to the fractions x1, y1 of its side, where the arrow starts. On
    // paper the label keeps only a small gap from its arrow, and where it
    // would still be under kTailleEtiquetteLisible, half a point from the
    // cell's edges.
    QRectF zoneEtiquette(const QString& t, double x, double y, double gauche, double haut, double x1, double y1)
    {
        const QRectF z = zone(gauche, haut, 0, 0, x1, y1);
        if (!papier)
            return z;
        auto zonePapier = [&](double b) {
            const double droite = x1 < 1 ? gauche + x1 * L - kEcartEtiquettes : gauche + L - b;
            const double bas = y1 < 1 ? haut + y1 * L - kEcartEtiquettes : haut + L - b;
            return QRectF(QPointF(gauche + b, std::max(haut + b, hautMin)), QPointF(droite, bas));
        };
        const QRectF large = zonePapier(Services::BordNumero(L));
        g_.setTextFont(police);
        const Services::TexteEnZone p = Services::PlacerDansZone(g_, t, T, x, y, large);
        g_.setTextSize(T);
        if (p.taille >= kTailleEtiquetteLisible)
            return large;
        return zonePapier(std::min(Services::BordNumero(L), 0.5));
    }

    // A hidden word's cell. On screen its number takes the top part of the
    // cell and the letter, when shown, the rest below it, smaller than the
    // others. On paper the number fills a top part that holds it at
    // kTailleNumeroCacheLisible, clear of the outline, and a letter shown
    // with it takes what is left below or beside it; on the answer (every
    // letter shown) the letter keeps the grid letters' size and place, and its
    // number is kept only where it holds above the letter at that size.
    bool papier = false;
    bool reponse = false;
    double partNumero = kPartNumeroCache;
    void preparerCasesCachees(bool surPapier, bool toutesLettres)
    {
        papier = surPapier;
        reponse = surPapier && toutesLettres;
        partNumero = kPartNumeroCache;
        if (!papier || !(L > 0))
            return;
        // The size search of a text in its zone stops a little under the size
        // that fills it: the part is made for a slightly larger number.
        g_.setTextFont(police);
        g_.setTextSize(kTailleNumeroCacheLisible * 1.02);
        const double encre = g_.inkBounds(QStringLiteral("0123456789")).height();
        g_.setTextSize(T);
        const double voulue = (Services::BordCase(L) + 2 * kEcartNumeroCache + encre) / L;
        partNumero = std::clamp(voulue, kPartNumeroCache, kPartNumeroCacheMax);
    }
    // The number of the hidden word's letter in cell (c, r).
    void numeroCache(int c, int r)
    {
        const QString t = TexteNumero(QString::number(Services::NumCasesMoCr(c, r)));
        const double x = gauche(c) + 0.8 * L, y = bas(r) - 0.6 * L;
        if (!papier) {
            // A number is never left out, however small the cell.
            texte(t, T, x, y, Qt::black, zone(gauche(c), haut(r), 0, 0, 1, partNumero, false));
            return;
        }
        double dessous = basNumeroPapier(r) - kEcartNumeroCache;
        double tailleMin = 0;
        if (reponse) {
            const QString l = lettreDeCase(c, r);
            if (l.isEmpty())
                return;
            dessous = baselineLettre(r) + g_.inkBounds(l).top() - kEcartNumeroCache;
            tailleMin = kTailleNumeroCacheLisible;
        }
        const QRectF z = zoneNumeroPapier(c, r, dessous);
        // A cell of a point or two holds no text at all.
        if (!z.isValid()) {
            if (!reponse)
                noterEtiquette(0);
            return;
        }
        const double taille = texte(t, T, x, y, Qt::black, z, tailleMin);
        // On the answer a number that does not hold above its letter is left out.
        if (!reponse)
            noterEtiquette(taille);
    }
    // On paper, the zone of the number of cell (c, r): the cell's top, clear
    // of its outline, down to `dessous`.
    QRectF zoneNumeroPapier(int c, int r, double dessous) const
    {
        const double b = Services::BordCase(L) + kEcartNumeroCache;
        return QRectF(QPointF(gauche(c) + b, haut(r) + b + decalagePapier(r)), QPointF(gauche(c) + L - b, dessous));
    }
    // On the puzzle page on paper, the ink of the number of cell (c, r) as
    // numeroCache draws it; an empty box where it draws none.
    QRectF encreNumeroCachePapier(int c, int r)
    {
        const QString t = TexteNumero(QString::number(Services::NumCasesMoCr(c, r)));
        const QRectF z = zoneNumeroPapier(c, r, basNumeroPapier(r) - kEcartNumeroCache);
        if (!z.isValid())
            return {};
        g_.setTextFont(police);
        const Services::TexteEnZone p = Services::PlacerDansZone(g_, t, T, gauche(c) + 0.8 * L, bas(r) - 0.6 * L, z);
        g_.setTextSize(p.taille);
        const QString chiffres = t.trimmed();
        const QRectF encre = g_.inkBounds(chiffres);
        int avant = 0;
        while (avant < t.size() && t[avant].isSpace())
            ++avant;
        const QRectF boite(p.x + g_.stringWidth(t.left(avant)), p.y + encre.top(), g_.stringWidth(chiffres),
                           encre.height());
        g_.setTextSize(T);
        return boite;
    }
    // On paper, in the first row, the part of the cell that the shift up by a
    // third of a cell takes above the grid's band is left to the title: the
    // number moves down by what it would take of it.
    double decalagePapier(int r) const
    {
        return std::max(0.0, hautMin - (haut(r) + Services::BordCase(L) + kEcartNumeroCache));
    }
    // The bottom of the number's part of a hidden word's cell on paper, where
    // a letter shown below it starts.
    double basNumeroPapier(int r) const { return haut(r) + partNumero * L + decalagePapier(r); }
    double ascent(double taille)
    {
        g_.setTextFont(police);
        g_.setTextSize(taille);
        const double a = g_.textAscent();
        g_.setTextSize(T);
        return a;
    }
    // The letter that cell (c, r) holds; empty where it holds none.
    static QString lettreDeCase(int c, int r)
    {
        const int code = Services::ContenuCase(c, r);
        if (!estLettre(code))
            return {};
        const char32_t cp = static_cast<char32_t>(code);
        return QString::fromUcs4(&cp, 1);
    }
    // The baseline of the grid's letters in row r, the surface left at the
    // grid's font and size.
    double baselineLettre(int r)
    {
        g_.setTextFont(police);
        g_.setTextSize(T);
        return bas(r) - Services::DessousLettre(g_, L);
    }
    // The letter of cell (c, r) at its letter anchor; in a cell of the hidden
    // word, below the part its number takes, except on the answer on paper.
    void lettre(int c, int r, const QColor& couleur)
    {
        const QString l = lettreDeCase(c, r);
        if (l.isEmpty())
            return;
        const double baseline = baselineLettre(r);
        if (MarqueCache(c, r) && !reponse && papier) {
            lettreCachePapier(c, r, l, baseline, couleur);
        } else if (MarqueCache(c, r) && !reponse) {
            texte(l, T, gauche(c) + L / 2, baseline, couleur, zone(gauche(c), haut(r), 0, partNumero, 1, 1, false));
        } else {
            texte(l, T, gauche(c) + L / 2, baseline, couleur);
        }
    }
    // A letter shown in a hidden word's cell of the puzzle page on paper. The
    // number takes the top of the cell, towards its right: the letter goes
    // below the number's ink or, where that gives it a larger size (a number
    // of one digit), beside it on its left over the cell's whole height.
    void lettreCachePapier(int c, int r, const QString& l, double baseline, const QColor& couleur)
    {
        // Clear of the outline by the gap the number keeps.
        const double b = Services::BordCase(L) + kEcartNumeroCache;
        const QRectF interieur(QPointF(gauche(c) + b, std::max(haut(r) + b, hautMin)),
                               QPointF(gauche(c) + L - b, bas(r) - b));
        const QRectF numero = encreNumeroCachePapier(c, r);
        QRectF dessous = interieur, cote = interieur;
        if (!numero.isEmpty()) {
            dessous.setTop(std::max(interieur.top(), numero.bottom() + kEcartNumeroCache));
            cote.setRight(std::min(interieur.right(), numero.left() - kEcartNumeroCache));
        } else {
            dessous.setTop(std::max(interieur.top(), basNumeroPapier(r)));
            cote = QRectF();
        }
        g_.setTextFont(police);
        // Below the number as on screen when neither part holds it (a cell of
        // a point or two): set at the smallest size, as before.
        Services::TexteEnZone choisi = Services::PlacerDansZone(g_, l, T, dessous.center().x(), baseline, dessous);
        if (cote.isValid()) {
            const Services::TexteEnZone p = Services::PlacerDansZone(g_, l, T, cote.center().x(), baseline, cote);
            if (p.tient && (!choisi.tient || p.taille > choisi.taille))
                choisi = p;
        }
        g_.setTextSize(choisi.taille);
        g_.setForeColor(couleur);
        g_.drawTextLine(l, choisi.x, choisi.y + dy_);
        noterEtiquette(choisi.tient ? choisi.taille : 0);
        g_.setTextSize(T);
    }

private:
    Graphics& g_;
    double dy_;
};

} // namespace

double DessinerMotCroise(int largeur, int hauteur, Graphics& g, const ModeLettres& mode, const ContexteDessin& ctx)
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
    d.T = TailleLettresGrille;
    d.police = PoliceGrille;
    if (ImpressionEnCours)
        d.hautMin = OffsetHa + HauteurCase / 3.0;
    d.preparerCasesCachees(ImpressionEnCours || ctx.transfertPressePapier, mode.toutes);
    g.setTextFont(PoliceGrille);
    g.setTextSize(d.T);
    const double L = d.L, T = d.T;
    const int w = std::min(NbCasesHoriz, ContenuCase.ubound1());
    const int h = std::min(NbCasesVert, ContenuCase.ubound2());

    // Main pass: shadows, squares, hidden-word marks, number cells, letters.
    for (int r = 1; r <= h; ++r)
        for (int c = 1; c <= w; ++c) {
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
                    d.numeroCache(c, r);
                if (mode.toutes)
                    d.lettre(c, r, Qt::black);
                if (mode.motsEntiers && !ImpressionEnCours)
                    d.lettre(c, r, QColor(180, 180, 180));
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
                const QString t = TexteNumero(LibelleHoriz(hn));
                const double x = hn >= 10 ? gauche + 5 * L / 12 : gauche + L / 2;
                d.noterEtiquette(d.texte(t, T, x, bas - dd, couleurHoriz,
                                         d.zoneEtiquette(t, x, bas - dd, gauche, haut, 5.0 / 6, 1)));
            } else if (vert) {
                const int v = code - kBaseVert;
                d.triangle({gauche + L / 4, bas - L / 6}, {gauche + 3 * L / 4, bas - L / 6}, {gauche + L / 2, bas},
                           couleurVert);
                const QString t = TexteNumero(LibelleVert(v, NumerationMCr, NbMotsHoriz));
                d.noterEtiquette(d.texte(t, T, gauche + L / 2, bas - dd, couleurVert,
                                         d.zoneEtiquette(t, gauche + L / 2, bas - dd, gauche, haut, 1, 5.0 / 6)));
            } else {
                const int hn = horizDuCombine(code), v = vertDuCombine(code);
                d.triangle({gauche + 5 * L / 6, bas - L / 2}, {gauche + 5 * L / 6, haut}, {gauche + L, bas - 3 * L / 4},
                           couleurHoriz);
                // On paper the down arrow is flatter there, leaving the labels more height.
                const double fleche = d.papier ? L / 8 : L / 6;
                d.triangle({gauche, bas - fleche}, {gauche + L / 2, bas - fleche}, {gauche + L / 4, bas}, couleurVert);
                const QString tH = TexteNumero(LibelleHoriz(hn));
                const QString tV = TexteNumero(LibelleVert(v, NumerationMCr, NbMotsHoriz));
                if (d.papier) {
                    d.etiquettesDoublesPapier(gauche, haut, tH, tV, couleurHoriz, couleurVert);
                    continue;
                }
                // The two numbers in two parts of the cell, one above the other.
                d.texte(tH, 0.75 * T, gauche + 2 * L / 3, bas - 0.6 * L, couleurHoriz,
                        d.zone(gauche, haut, 0, 0, 5.0 / 6, 0.42));
                d.texte(tV, 0.75 * T, gauche + L / 4, bas - L / 4, couleurVert, d.zone(gauche, haut, 0, 0.4, 5.0 / 6, 5.0 / 6));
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
                    d.lettre(c, r, Qt::black);
    }

    // Letters at the crossing of an across and a down word (and lone letters).
    if (mode.croisements)
        for (int r = 1; r <= h; ++r)
            for (int c = 1; c <= w; ++c) {
                if (!lettreEn(c, r))
                    continue;
                const int somme = (lettreEn(c - 1, r) ? 1 : 0) + (lettreEn(c, r - 1) ? 2 : 0) +
                                  (lettreEn(c + 1, r) ? 4 : 0) + (lettreEn(c, r + 1) ? 8 : 0);
                if (somme > 10 || somme == 7 || somme % 3 == 0)
                    d.lettre(c, r, Qt::black);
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
                d.lettre(c, r, Qt::black);
                if (dir == kHorizontal)
                    ++c;
                else
                    ++r;
            }
        }
    }
    g.setTextFont(PoliceGrille);
    g.setTextSize(T);
    return d.plusPetiteEtiquette;
}

} // namespace MotsCroises
