#include "quelvine/DessinGrille.h"
#include <algorithm>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "quelvine/DessinServices.h"

using namespace Services;

namespace {
// Clearing a part of the surface leaves the paper's white.
void effacer(Graphics& g, double x, double y, double w, double h)
{
    QColor c = g.foreColor();
    g.setForeColor(Qt::white);
    g.fillRect(x, y, w, h);
    g.setForeColor(c);
}
bool marquee(int c, int r)
{
    return !ContenuCase.inBounds(c, r) || ContenuCase(c, r) == -1;
}
}

void DessinGrilleQuelvine::Peindre(int etat, int width, int height, Graphics& g, bool lignes, bool marques)
{
    switch (etat) {
    case 2:
        DessinerGrilleAvecLettres(width, height, g, lignes, marques);
        PlacerImage(g);
        break;
    case 1:
        DessinerGrilleAvecReserves(width, height, g);
        PlacerImage(g);
        break;
    case 0:
        DessinerGrilleVierge(width, height, g);
        if (reserve.DessinerCoinReserve) {
            if (NumCaseHorizDep.inBounds(reserve.CompteurReserves)) {
                g.setForeColor(couleurCoin());
                g.fillRect(NumCaseHorizDep(reserve.CompteurReserves) * LargeurCase + OffsetGa,
                           NumCaseVertDep(reserve.CompteurReserves) * HauteurCase + OffsetHa, LargeurCase, HauteurCase);
            }
            reserve.DessinerCoinReserve = false;
        }
        break;
    default:
        break;
    }
}

void DessinGrilleQuelvine::DessinerGrilleVierge(int width, int height, Graphics& g)
{
    derniereAvecLettres_ = false;
    DessinServices::DimensionCases(width, height, g, false);
    effacer(g, 0, 0, g.width(), g.height());
    if (apparence.sombre) {
        g.setForeColor(QColor(236, 236, 236));
        g.fillRect(OffsetGa, OffsetHa, LargeurCadre, HauteurCadre);
    }
    g.setForeColor(Qt::black);
    g.setPenWidth(2);
    g.drawRect(OffsetGa, OffsetHa, LargeurCadre, HauteurCadre);
    g.setPenWidth(1);
    for (int i = 1; i <= NbCasesVert - 1; ++i) {
        int y = OffsetHa + i * HauteurCase;
        g.drawLine(OffsetGa, y, LargeurCadre, y);
    }
    for (int j = 1; j <= NbCasesHoriz - 1; ++j) {
        int x = OffsetGa + j * LargeurCase;
        g.drawLine(x, OffsetHa, x, HauteurCadre);
    }
}

void DessinGrilleQuelvine::DessinerGrilleAvecReserves(int width, int height, Graphics& g)
{
    derniereAvecLettres_ = false;
    DessinServices::DimensionCases(width, height, g, false);
    effacer(g, 0, 0, g.width(), g.height());
    if (apparence.sombre) {
        g.setForeColor(QColor(236, 236, 236));
        g.fillRect(OffsetGa, OffsetHa, LargeurCadre, HauteurCadre);
    }
    g.setForeColor(Qt::black);
    const int L = LargeurCase;
    for (int r = 1; r <= qMin(NbCasesVert, kMaxCasesGrille); ++r) {
        for (int c = 1; c <= qMin(NbCasesHoriz, kMaxCasesGrille); ++c) {
            if (ContenuCase(c, r) == -1)
                continue;
            int x0 = OffsetGa + (c - 1) * L;
            int x1 = OffsetGa + c * L;
            int y0 = OffsetHa + (r - 1) * L;
            int y1 = y0 + L;
            // A vertical line is as thick as the pen is wide, a horizontal
            // one as the pen is high: 2 along the border and the reserve.
            if (marquee(c - 1, r)) {
                g.setPenWidth(2);
                g.drawLine(x0, y0, x0, y1);
            }
            g.setPenWidth(marquee(c, r + 1) ? 2 : 1);
            g.drawLine(x0, y1, x1, y1);
            g.setPenWidth(marquee(c + 1, r) ? 2 : 1);
            g.drawLine(x1, y1, x1, y0);
            if (marquee(c, r - 1)) {
                g.setPenWidth(2);
                g.drawLine(x0, y0, x1, y0);
            }
        }
    }
    g.setPenWidth(1);
}

namespace {
struct Direction {
    double teinte;  // hue from 0 to 1
    double dxDepart;
    double dyDepart;
};
}

void DessinGrilleQuelvine::DessinerGrilleAvecLettres(int width, int height, Graphics& g, bool lignes, bool marques)
{
    if (!TransfertPressePapier)
        DessinServices::DimensionCases(width, height, g, false);
    const int L = LargeurCase;
    const int Ga = OffsetGa;
    const int Ha = OffsetHa;
    effacer(g, Ga, Ha, g.width() - Ga, g.height() - Ha);
    g.setForeColor(apparence.couleurTexte);
    g.setTextFont(PoliceGrille);
    g.setTextSize(TailleLettresGrille);
    if (apparence.sombre) {
        if (ImpressionEnCours) {
            g.setForeColor(QColor(255, 255, 255));
            g.fillRect(Ga, Ha, LargeurCadre, HauteurCadre);
            g.setForeColor(QColor(0, 0, 0));
        } else {
            g.setForeColor(QColor(236, 236, 236));
            g.fillRect(Ga, Ha, LargeurCadre, HauteurCadre);
            g.setForeColor(apparence.couleurTexte);
        }
    }

    GrilleVectorisee = QSize(width, height);
    GrilleQuViVect = std::make_shared<Shapes::Group>();
    LettresQuViVect = std::make_shared<Shapes::Group>();
    QuelvineVect = std::make_shared<Shapes::Group>();
    LignesVect = std::make_shared<Shapes::Group>();

    // The marks are centred on their cell, as its letter is. The lines
    // leave a ring 2 units from its centre's level, less in a cell under 20
    // units (a tenth of its side).
    const double e = std::min(2.0, L * 0.1);
    // A ring and a square, their line included, stay inside the cell of their
    // centre and surround its letter (two thirds of the cell at most): their
    // line is as thin as the cells' outline, half of it clear of the edges.
    const double trait = BordCase(L);
    const double diametre = std::max(0.0, L - 2 * trait);
    const double cote = diametre;
    auto Xc = [&](int k) { return k * L + Ga - L * 0.5; };
    auto Ym = [&](int r) { return r * L + Ha - L * 0.5; };

    if (lignes) {
        const int d = static_cast<int>(L * 0.25 + 2 * e);
        const double h = L * 0.5 - 2 * e;
        for (int n = 1; n <= qMin(NbMotsRetenus, kMaxMotsRetenus); ++n) {
            QPointF S(Xc(CoordMot(n, 0)), Ym(CoordMot(n, 1)));
            QPointF E(Xc(CoordMot(n, 2)), Ym(CoordMot(n, 3)));
            double dx = E.x() - S.x();
            double dy = E.y() - S.y();
            // A word whose two ends coincide has no direction: its line
            // starts on its first letter and is drawn black.
            QColor couleur = Qt::black;
            QPointF depart = S;
            auto dir = [&](double teinte, double ox, double oy) {
                couleur = Shapes::fromHsb(teinte, 1, 1);
                depart = QPointF(S.x() + ox, S.y() + oy);
            };
            if (dx > 0 && dy == 0)
                dir(1.0, h, 0);
            else if (dx > 0 && dy < 0)
                dir(0.125, d, -d);
            else if (dx == 0 && dy < 0)
                dir(0.25, 0, -h - e);
            else if (dx < 0 && dy < 0)
                dir(0.375, -d, -d);
            else if (dx < 0 && dy == 0)
                dir(0.5, -h - e, 0);
            else if (dx < 0 && dy > 0)
                dir(0.625, -d, d);
            else if (dx == 0 && dy > 0)
                dir(0.75, 0, h);
            else if (dx > 0 && dy > 0)
                dir(0.875, d, d);
            auto& ligne = LignesVect->add<Shapes::Line>(depart, E);
            ligne.outline.borderWidth = 1;
            ligne.outline.borderColor = couleur;
            auto& anneau = LignesVect->add<Shapes::Oval>(S, diametre, diametre);
            anneau.outline.borderWidth = trait;
            anneau.outline.borderColor = couleur;
            anneau.fillOpacity = 0;
        }
        GrilleQuViVect->append(LignesVect);
    }

    if (marques) {
        const int n = qMin(static_cast<int>(QuelvineMaj.toUcs4().size()), kMaxLettresQuelvine);
        for (int a = 1; a <= n; ++a) {
            QPointF centre(Xc(CoordQuelvine(a, 0)), Ym(CoordQuelvine(a, 1)));
            auto& carre = QuelvineVect->add<Shapes::Rectangle>(centre, cote, cote);
            carre.outline.borderWidth = trait;
            carre.outline.borderColor = Shapes::fromHsb(25.0 / 360.0, 1, 1);
            carre.fillOpacity = 0;
        }
        GrilleQuViVect->append(QuelvineVect);
    }

    g.setTextFont(PoliceGrille);
    g.setTextSize(TailleLettresGrille);
    const double B = Services::DessousLettre(g, L);
    for (int i = 1; i <= qMin(NbCasesVert, kMaxCasesGrille); ++i) {
        for (int j = 1; j <= qMin(NbCasesHoriz, kMaxCasesGrille); ++j) {
            const int code = ContenuCase(j, i);
            if (code == -1)
                continue;
            const int x0 = Ga + (j - 1) * L;
            const int x1 = x0 + L;
            const int y0 = Ha + (i - 1) * L;
            const int y1 = y0 + L;
            auto segment = [&](int ax, int ay, int bx, int by) {
                auto& s = GrilleQuViVect->add<Shapes::Line>(QPointF(ax, ay), QPointF(bx, by));
                // One and a half times the cells' outline: 1.5 units, thinner
                // in small cells, so that it never reaches a letter.
                s.outline.borderWidth = 1.5 * trait;
                s.outline.borderColor = QColor(0, 0, 0);
            };
            if (marquee(j - 1, i))
                segment(x0, y0, x0, y1);
            if (marquee(j, i + 1))
                segment(x0, y1, x1, y1);
            if (marquee(j + 1, i))
                segment(x1, y1, x1, y0);
            if (marquee(j, i - 1))
                segment(x0, y0, x1, y0);
            if (code >= 33) {
                const char32_t cp = static_cast<char32_t>(code);
                auto& lettre = LettresQuViVect->add<Shapes::Text>(x0 + L * 0.5, y1 - B, QString::fromUcs4(&cp, 1));
                lettre.fontName = PoliceGrille;
                lettre.fontSize = TailleLettresGrille;
                lettre.color = Qt::black;
            }
        }
    }
    GrilleQuViVect->append(LettresQuViVect);

    // The grid is drawn whatever the picture: a picture only ever covers its
    // reserve, which PlacerImage draws over the grid afterwards.
    Shapes::drawOn(g, *GrilleQuViVect);
    derniereAvecLettres_ = true;
}

void DessinGrilleQuelvine::PlacerImage(Graphics& g)
{
    // A picture without a reserve (a document saved so) has no place in the
    // grid: it is not drawn at all.
    if (ImageQuVi.isNull() || !FenetreReserve::ReserveDefinie())
        return;
    const int L = LargeurCase;
    const int left = OffsetGa + (NumCaseHorizDep(1) - 1) * L;
    const int top = OffsetHa + (NumCaseVertDep(1) - 1) * L;
    const int w = (NumCaseHorizArr(1) - NumCaseHorizDep(1) + 1) * L - 1;
    const int h = (NumCaseVertArr(1) - NumCaseVertDep(1) + 1) * L - 1;
    if (derniereAvecLettres_ && GrilleQuViVect) {
        // The picture is the last shape of the letters' tree, over everything
        // else; the rest of the tree is on the surface already.
        auto& image =
            GrilleQuViVect->add<Shapes::Picture>(ImageQuVi, QPointF(left + w * 0.5, top + h * 0.5), w, h);
        Shapes::drawOn(g, image);
        return;
    }
    if (left < 3 || top < 3 || w <= 0 || h <= 0)
        return;
    effacer(g, left, top, w, h);
    g.drawPicture(ImageQuVi, left, top, w, h);
}
