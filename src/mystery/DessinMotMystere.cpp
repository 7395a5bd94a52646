/*
 * Builds the mystery-word grid as an ordered list of shapes, then paints it. DessinerMotMystere
 * reads cell codes, sizes and colours from the shared state in Services, turns letter and number
 * cells into shapes and hands the list to DessinerGroupe, which paints in list order, so later
 * shapes cover earlier ones. ImageGrilleMoMy takes the same path off screen: it measures the cells
 * against half a page, then draws with transfert set so that those sizes are kept. The sizes in
 * Services must therefore be settled before the shapes are built.
 */
#include "mystery/DessinMotMystere.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "mystery/GrilleMotMystere.h"
#include "platform/Graphics.h"
#include "platform/PageSetup.h"

namespace MoMy {

namespace {
FormeMoMy ligne(double x1, double y1, double x2, double y2, const QColor& c, double epaisseur = 1)
{
    FormeMoMy f;
    f.genre = FormeMoMy::Genre::Ligne;
    f.x = x1;
    f.y = y1;
    f.x2 = x2;
    f.y2 = y2;
    f.bordure = c;
    f.epaisseur = epaisseur;
    return f;
}

// Here x is the middle of the text, not its left edge: DessinerGroupe takes off half the width
// when it paints. Font and size are taken from Services at this moment, so a caller that needs
// another size changes taille afterwards.
FormeMoMy texte(const QString& t, double x, double y, const QColor& c)
{
    FormeMoMy f;
    f.genre = FormeMoMy::Genre::Texte;
    f.x = x;
    f.y = y;
    f.texte = t;
    f.remplissage = c;
    f.police = Services::PoliceGrille;
    f.taille = Services::TailleLettresGrille;
    return f;
}

QString lettreDe(int code)
{
    // Going through UCS-4 gives a character above U+FFFF its surrogate pair instead of cutting it.
    const char32_t c = static_cast<char32_t>(code);
    return QString::fromUcs4(&c, 1);
}

// The cell code, 0 outside the matrix (a damaged grid may claim more cells).
int code(int col, int row)
{
    return Services::ContenuCase.inBounds(col, row) ? Services::ContenuCase(col, row) : 0;
}
} // namespace

GroupeFormesMoMy DessinerMotMystere(int largeur, int hauteur, Graphics& g, bool toutes, bool premieres, bool transfert)
{
    // With transfert the caller has already measured; measuring again against this picture would
    // replace those sizes.
    if (!transfert)
        Services::DimensionCases(largeur, hauteur, g, false);

    const bool noirEtBlanc = Services::ImpressionEnCours && Services::ImpressionNB;
    // In black and white printing the mystery column has the same white as the other cells, so the
    // frame added further down marks it instead.
    const QColor couleurCases = noirEtBlanc ? QColor(255, 255, 255) : Services::CouleurCases;
    const QColor couleurMystere = noirEtBlanc ? QColor(255, 255, 255) : Services::CouleurMotMyst;
    const QColor couleurNumeros = noirEtBlanc ? QColor(0, 0, 0) : Services::CouleurNumHoriz;
    const QColor noir(0, 0, 0);

    Services::OmbreDroite = Services::kLignesOmbre;
    Services::OmbreBas = Services::kLignesOmbre;

    g.setForeColor(QColor(255, 255, 255));
    g.fillRect(Services::OffsetGa, Services::OffsetHa, g.width() - Services::OffsetGa, g.height() - Services::OffsetHa);

    g.setForeColor(noir);
    g.setTextFont(Services::PoliceGrille);
    g.setTextSize(Services::TailleLettresGrille);
    const double l = Services::LargeurCase;
    const double h = Services::DessousLettre(g, l);

    const int nbCol = std::clamp(Services::NbCasesHoriz, 0, kMaxColonnes);
    const int nbLig = std::clamp(Services::NbCasesVert, 0, kMaxLignes);
    // Columns and rows count from 1: with an offset of 10 and cells of 24, column 3 starts at 10 +
    // 2 * 24 = 58.
    auto xDe = [&](int c) { return Services::OffsetGa + (c - 1) * l; };
    auto yDe = [&](int r) { return Services::OffsetHa + (r - 1) * l; };

    GroupeFormesMoMy groupe;
    for (int r = 1; r <= nbLig; ++r) {
        for (int c = 1; c <= nbCol; ++c) {
            const int v = code(c, r);
            const double x = xDe(c), y = yDe(r);
            if (EstCaseLettre(v, r)) {
                // A shadow falls only on a side whose neighbour is not a letter cell. It is pushed
                // right and down, and the row by row order lets letter cells met later paint over
                // the ends that reach into them.
                if (Services::OmbrePortee) {
                    if (!EstCaseLettre(code(c, r + 1), r + 1))
                        for (int k = 1; k <= Services::OmbreBas; ++k) {
                            // The lines fade outwards: 118, 136, 154 for k = 1, 2, 3. The grey
                            // stays within 255 up to k = 8, which gives 244.
                            const int gris = 118 + 18 * (k - 1);
                            groupe.push_back(ligne(x + k, y + l + k, x + k + l, y + l + k, QColor(gris, gris, gris)));
                        }
                    if (!EstCaseLettre(code(c + 1, r), r))
                        for (int k = 1; k <= Services::OmbreDroite; ++k) {
                            const int gris = 118 + 18 * (k - 1);
                            groupe.push_back(ligne(x + l + k, y + k, x + l + k, y + l + k, QColor(gris, gris, gris)));
                        }
                }
                FormeMoMy carre;
                carre.genre = FormeMoMy::Genre::Rectangle;
                // A rectangle shape is placed by its centre; DessinerGroupe takes off half of w
                // and h to find the corner.
                carre.x = x + l / 2;
                carre.y = y + l / 2;
                carre.w = l;
                carre.h = l;
                carre.remplissage = c == Services::NumColMotMyst ? couleurMystere : couleurCases;
                carre.bordure = noir;
                groupe.push_back(carre);
                if (toutes)
                    groupe.push_back(texte(lettreDe(v), x + l / 2, y + l - h, noir));
            } else if (EstCaseNumero(v, r) && !Services::SansNumerosMoMy) {
                FormeMoMy triangle;
                triangle.genre = FormeMoMy::Genre::Figure;
                // The arrow fills the right sixth of the cell and points at the next one: in a
                // cell of 24 at the origin its corners are (20, 6), (20, 18) and (24, 12).
                triangle.points << QPointF(float(x + 5 * l / 6), float(y + l / 4))
                                << QPointF(float(x + 5 * l / 6), float(y + 3 * l / 4))
                                << QPointF(float(x + l), float(y + l / 2));
                triangle.remplissage = couleurNumeros;
                triangle.bordure = couleurNumeros;
                groupe.push_back(triangle);
                const int numero = v - kCodeNumero;
                // Two digits start further left than one: in a cell of 24, at 10 instead of 12.
                const double xNum = numero > 9 ? x + 5 * l / 12 : x + l / 2;
                // The number keeps inside its cell and clear of its arrow:
                // smaller, then moved, when it does not hold there.
                const QString n = QString::number(numero) + QLatin1Char(' ');
                const double b = Services::BordNumero(l);
                const QRectF zone(QPointF(x + b, y + b), QPointF(x + 5 * l / 6 - b, y + l - b));
                const Services::TexteEnZone p =
                    Services::PlacerDansZone(g, n, Services::TailleLettresGrille, xNum, y + l - h, zone);
                // The width must be measured at the size the number will be painted with. Half of
                // it is added because a text shape holds its middle: a left edge of 10 and a width
                // of 8 are stored as 14, and painting comes back to 10.
                g.setTextSize(p.taille);
                FormeMoMy f = texte(n, p.x + g.stringWidth(n) / 2, p.y, couleurNumeros);
                f.taille = p.taille;
                g.setTextSize(Services::TailleLettresGrille);
                groupe.push_back(f);
            }
        }
    }

    if (noirEtBlanc) {
        // The frame of the mystery column lies on the borders between cells,
        // as thick as the cells allow (3 units at most): half of it in the
        // column's cells, half in their neighbours, both within the room a
        // letter keeps from its cell's edges.
        const double gauche = Services::OffsetGa + (Services::NumColMotMyst - 1) * l;
        const double droite = gauche + l;
        const double haut = Services::OffsetHa;
        const double bas = haut + Services::NbCasesVert * l;
        // Before the cap, a cell of 20 adds 1.2 to twice its border, and a cell of 8 adds the 0.5
        // minimum, since 8 * 0.06 is only 0.48.
        const double ep = std::min(3.0, 2 * Services::BordCase(l) + std::max(0.5, l * 0.06));
        const double d = ep / 2;
        // Each line runs d past both ends, so that the four thick lines close the corners without
        // a notch.
        groupe.push_back(ligne(gauche - d, haut, droite + d, haut, noir, ep));
        groupe.push_back(ligne(gauche - d, bas, droite + d, bas, noir, ep));
        groupe.push_back(ligne(gauche, haut - d, gauche, bas + d, noir, ep));
        groupe.push_back(ligne(droite, haut - d, droite, bas + d, noir, ep));
    }

    if (premieres) {
        // The search starts at column 2 because a first letter needs a number cell on its left,
        // and it ends at the mystery column. The cap stops an outsized column number from running
        // the loop far beyond the matrix.
        const int derniere = std::min(Services::NumColMotMyst, kMaxColonnes + 1);
        for (int r = 1; r <= nbLig; ++r)
            for (int c = 2; c <= derniere; ++c)
                if (EstCaseNumero(code(c - 1, r), r))
                    groupe.push_back(texte(lettreDe(code(c, r)), xDe(c) + l / 2, yDe(r) + l - h, noir));
    }

    DessinerGroupe(groupe, g);
    // DessinerGroupe leaves g with the settings of the last shapes painted; pen, colour, font and
    // size are put back for whatever is drawn next.
    g.setForeColor(noir);
    g.setPenWidth(1);
    g.setTextFont(Services::PoliceGrille);
    g.setTextSize(Services::TailleLettresGrille);
    return groupe;
}

void DessinerGroupe(const GroupeFormesMoMy& groupe, Graphics& g)
{
    for (const FormeMoMy& f : groupe) {
        switch (f.genre) {
        case FormeMoMy::Genre::Rectangle:
            g.setForeColor(f.remplissage);
            g.fillRect(f.x - f.w / 2, f.y - f.h / 2, f.w, f.h);
            g.setForeColor(f.bordure);
            g.setPenWidth(Services::BordCase(f.w));
            g.drawRect(f.x - f.w / 2, f.y - f.h / 2, f.w, f.h);
            g.setPenWidth(1);
            break;
        case FormeMoMy::Genre::Ligne:
            g.setForeColor(f.bordure);
            g.setPenWidth(f.epaisseur);
            g.drawLine(f.x, f.y, f.x2, f.y2);
            break;
        case FormeMoMy::Genre::Figure:
            g.setForeColor(f.remplissage);
            g.fillPolygon(f.points);
            g.setForeColor(f.bordure);
            g.setPenWidth(1);
            for (int i = 0; i < f.points.size(); ++i) {
                const QPointF& p1 = f.points[i];
                // The modulo closes the outline: with three points, i = 2 joins point 2 to point
                // 0.
                const QPointF& p2 = f.points[(i + 1) % f.points.size()];
                g.drawLine(p1.x(), p1.y(), p2.x(), p2.y());
            }
            break;
        case FormeMoMy::Genre::Texte:
            g.setForeColor(f.remplissage);
            g.setTextFont(f.police);
            g.setTextSize(f.taille);
            g.drawTextLine(f.texte, f.x - g.stringWidth(f.texte) / 2, f.y);
            break;
        }
    }
}

QImage ImageGrilleMoMy(bool toutes, bool premieres, const PageSetup& page)
{
    // Room beyond the frame, wider with shadows because they run past the last column and row.
    const int m = Services::OmbrePortee ? 10 : 2;
    const int largeurPage = std::clamp(static_cast<int>(page.pageWidth()), 1, 20000);
    const int hauteurPage = std::clamp(static_cast<int>(page.pageHeight() * 5 / 10), 1, 20000);

    // Measured on a picture of the half page, as the printed puzzle page is.
    QImage mesure(largeurPage, hauteurPage, QImage::Format_ARGB32);
    {
        QPainter p(&mesure);
        PainterGraphics gm(&p, largeurPage, hauteurPage);
        // This has to run before LargeurCadre and HauteurCadre are read below; the measuring
        // picture itself is dropped with its pixels unread.
        Services::DimensionCases(largeurPage, hauteurPage, gm, true);
    }

    const int w = std::max(1, Services::LargeurCadre + m);
    const int h = std::max(1, Services::HauteurCadre + m);
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the pixel loop writes into the image.
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        PainterGraphics g(&p, w, h);
        DessinerMotMystere(w, h, g, toutes, premieres, true);
    }
    // White is transparent where the picture is pasted.
    const QRgb blanc = qRgb(255, 255, 255);
    // Only opaque pure white is cleared, white cells included. Smoothed letter edges keep their
    // shades: a pixel of 254, 254, 254 stays as it is.
    for (int y = 0; y < image.height(); ++y) {
        auto* ligneImage = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligneImage[x] | 0xff000000u) == blanc && qAlpha(ligneImage[x]) == 255)
                ligneImage[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

} // namespace MoMy
