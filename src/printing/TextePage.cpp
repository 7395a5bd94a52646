/*
 * Lays out printed text on a Graphics: headings that shrink, wrap or get cut to fit the page, and
 * lists poured into columns that may run on to further pages. Headings pass through Ajuster, which
 * picks the size and lines; the drawing functions then place them and report the height taken, so
 * that the caller can move the rest down. Lists are tried in the caller's layout first and flow
 * freely only when that fails. The functions set text attributes on the Graphics they are given,
 * so the order of measuring and drawing matters. A forwarding surface shifts drawing by a fixed
 * offset.
 */
#include "printing/TextePage.h"
#include <algorithm>
#include <cmath>
#include "app/Services.h"
#include "app/ServicesGrille.h"

namespace TextePage {

namespace {
// A heading is one line: line breaks typed or read into it become spaces.
QString surUneLigne(const QString& texte)
{
    QString t = texte;
    // The pair goes first: replaced one character at a time, "A\r\nB" would get two spaces instead
    // of one.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}
} // namespace

// Steps the size down one point at a time until the text fits on one line, and wraps only when the
// smallest size is still too wide. It leaves g at the chosen size, so a caller that needs its own
// size must set it again. A hauteurMax of zero or less means no height limit.
Ajustement Ajuster(Graphics& g, const QString& texte, double largeur, int taille, double hauteurMax)
{
    const QString t = surUneLigne(texte);
    largeur = std::max(1.0, largeur);
    // A caller already below kTailleMinimale keeps its size: the floor never enlarges the text.
    const int plusPetite = std::min(taille, kTailleMinimale);
    int s = taille;
    g.setTextSize(s);
    while (s > plusPetite && g.stringWidth(t) > largeur)
        g.setTextSize(--s);
    Ajustement a;
    a.taille = s;
    a.lignes = g.stringWidth(t) <= largeur ? QStringList{t} : g.wrapLines(t, largeur);
    if (a.lignes.isEmpty())
        a.lignes << QString();
    a.hauteurLigne = g.textHeight();
    a.ascent = g.textAscent();
    a.descent = g.textDescent();
    if (hauteurMax > 0 && a.lignes.size() > 1) {
        // The first line takes ascent plus descent, each further one hauteurLigne. With hauteurMax
        // 100, ascent 12, descent 4 and lines of 20, floor(84 / 20) + 1 = 5 lines, which take 96.
        // One line is kept even when none fits.
        const int tiennent =
            std::max(1, static_cast<int>(std::floor((hauteurMax - a.ascent - a.descent) / a.hauteurLigne)) + 1);
        if (tiennent < a.lignes.size()) {
            a.lignes = a.lignes.mid(0, tiennent);
            // The last line kept says that the text goes on.
            const QString suite = QStringLiteral("…");
            QString derniere = a.lignes.last();
            // A character outside the basic plane is two UTF-16 units; both go together, or half a
            // pair would be left before the ellipsis.
            while (!derniere.isEmpty() && g.stringWidth(derniere + suite) > largeur)
                derniere.chop(derniere.size() > 1 && derniere.back().isLowSurrogate() ? 2 : 1);
            a.lignes.last() = derniere.trimmed() + suite;
        }
    }
    return a;
}

// Here y is the baseline of the first line. Empty lines draw nothing but keep their place, since
// the position comes from the index.
void DessinerAGauche(Graphics& g, const Ajustement& a, double x, double y)
{
    g.setTextSize(a.taille);
    for (int i = 0; i < a.lignes.size(); ++i)
        if (!a.lignes[i].isEmpty())
            g.drawTextLine(a.lignes[i], x, y + i * a.hauteurLigne);
}

double LigneCentree(Graphics& g, const QString& texte, double haut, int taille, double bande, bool entier)
{
    g.setTextSize(taille);
    // Measured at the nominal size, before Ajuster may reduce it: the baseline and the returned
    // band stay those of a full-size line even when the text shrinks.
    const double th = g.textHeight();
    const double ascent = g.textAscent();
    const double largeur = g.width();
    const Ajustement a = Ajuster(g, texte, largeur, taille, g.height() * kPartMaximaleTexte);
    // A wrapped heading cut down to one line by the height limit also comes this way. Only this
    // branch honours entier.
    if (a.lignes.size() == 1) {
        const QString& ligne = a.lignes.first();
        double x = (largeur - g.stringWidth(ligne)) * 0.5;
        double y = haut + 1.5 * th;
        if (entier) {
            x = std::trunc(x);
            y = std::trunc(y);
        }
        g.drawTextLine(ligne, x, y);
        g.setTextSize(taille);
        return bande * th;
    }
    // Wrapped: the block starts where the one line's top would be.
    const double premiere = haut + 1.5 * th - ascent + a.ascent;
    for (int i = 0; i < a.lignes.size(); ++i) {
        const QString& ligne = a.lignes[i];
        g.drawTextLine(ligne, (largeur - g.stringWidth(ligne)) * 0.5, premiere + i * a.hauteurLigne);
    }
    const double bloc = a.lignes.size() * a.hauteurLigne;
    g.setTextSize(taille);
    // The band grows only by what the block takes beyond one nominal line. With th 20, bande 2 and
    // three lines of 12, the block is 36 and the result 40 + 16 = 56.
    return bande * th + std::ceil(std::max(0.0, bloc - th));
}

BandeTitre TitrePage(Graphics& g, const QString& titre, const QString& police, int taille, double bande)
{
    g.setTextFont(police);
    g.setTextSize(taille);
    g.setBold(false);
    g.setItalic(false);
    g.setForeColor(Qt::black);
    const double th = g.textHeight();
    BandeTitre b;
    b.hauteur = static_cast<int>(LigneCentree(g, titre, 0, taille, bande));
    // Both heights are truncated before subtracting, so a one-line title gives exactly 0 whatever
    // the fraction in bande * th.
    b.enPlus = b.hauteur - static_cast<int>(bande * th);
    return b;
}

ImpressionEnCoursPendant::ImpressionEnCoursPendant() { Services::ImpressionEnCours = true; }
// Writes false rather than the earlier value, so two of these objects must not overlap: the first
// to end would clear the flag for the other.
ImpressionEnCoursPendant::~ImpressionEnCoursPendant() { Services::ImpressionEnCours = false; }

// Runs the grid sizing on a recording surface to learn whether the shadow would pass the right
// edge. For a width of 500, an offset of 20, a frame of 478 and a shadow of 4 make 502, so 4 is
// returned; a frame of 470 gives 0.
int MargeOmbre(int largeur, int hauteur, int ombre)
{
    if (ombre <= 0)
        return 0;
    RecordingGraphics mesure(largeur, hauteur);
    // The trial must not disturb the printed height, so it is kept and put back. OffsetGa and
    // LargeurCadre are not restored, and the test below reads them as the call left them.
    const int hauteurImprimee = Services::HauteurImprimee;
    Services::DimensionCases(largeur, hauteur, mesure, true);
    Services::HauteurImprimee = hauteurImprimee;
    return Services::OffsetGa + Services::LargeurCadre + ombre > largeur ? ombre : 0;
}

// ---------------------------------------------------------------------------

SurfaceDecalee::SurfaceDecalee(Graphics& cible, double dx, double dy) : cible_(cible), dx_(dx), dy_(dy)
{
    setForeColor(cible.foreColor());
    setTextFont(cible.textFont());
    setTextSize(cible.textSize());
    setBold(cible.bold());
    setItalic(cible.italic());
    setUnderline(cible.underline());
    setPenWidth(cible.penWidth());
}

// The room left right of the offset: a target 600 wide with dx 40.5 gives 559, and an offset
// beyond the edge gives 0.
int SurfaceDecalee::width() const { return std::max(0, static_cast<int>(cible_.width() - dx_)); }
int SurfaceDecalee::height() const { return std::max(0, static_cast<int>(cible_.height() - dy_)); }

// Attributes set on this surface reach the target only here, so each drawing method calls it
// before forwarding. The target keeps them afterwards.
void SurfaceDecalee::transmettre()
{
    cible_.setForeColor(foreColor());
    cible_.setTextFont(textFont());
    cible_.setTextSize(textSize());
    cible_.setBold(bold());
    cible_.setItalic(italic());
    cible_.setUnderline(underline());
    cible_.setPenWidth(penWidth());
}

void SurfaceDecalee::drawLine(double x1, double y1, double x2, double y2)
{
    transmettre();
    cible_.drawLine(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
}
void SurfaceDecalee::drawRect(double x, double y, double w, double h)
{
    transmettre();
    cible_.drawRect(x + dx_, y + dy_, w, h);
}
void SurfaceDecalee::fillRect(double x, double y, double w, double h)
{
    transmettre();
    cible_.fillRect(x + dx_, y + dy_, w, h);
}
void SurfaceDecalee::drawOval(double x, double y, double w, double h)
{
    transmettre();
    cible_.drawOval(x + dx_, y + dy_, w, h);
}
void SurfaceDecalee::fillOval(double x, double y, double w, double h)
{
    transmettre();
    cible_.fillOval(x + dx_, y + dy_, w, h);
}
void SurfaceDecalee::fillPolygon(const QPolygonF& points)
{
    transmettre();
    cible_.fillPolygon(points.translated(dx_, dy_));
}
void SurfaceDecalee::drawPicture(const QImage& picture, double x, double y, double w, double h, double sx, double sy,
                                 double sw, double sh)
{
    transmettre();
    // Only the destination moves; sx, sy, sw and sh select a part of the picture and stay as
    // given.
    cible_.drawPicture(picture, x + dx_, y + dy_, w, h, sx, sy, sw, sh);
}
void SurfaceDecalee::drawTextLine(const QString& text, double x, double y)
{
    transmettre();
    cible_.drawTextLine(text, x + dx_, y + dy_);
}
void SurfaceDecalee::nextPage() { cible_.nextPage(); }

// ---------------------------------------------------------------------------

QStringList LignesPliees(Graphics& g, const QString& texte, double largeur)
{
    QStringList ls = g.wrapLines(texte, largeur);
    // Trailing blank lines would widen the gap after an entry and could push it past the bottom.
    // The first line stays even when blank.
    while (ls.size() > 1 && ls.back().trimmed().isEmpty())
        ls.removeLast();
    return ls;
}

namespace {

// Line height and descent are measured once by DessinerColonnes, so the font of g must stay the
// same until the list is finished.
struct Colonne {
    Graphics& g;
    const ListeEnColonnes& l;
    double th;
    double descent;

    // The lines an entry takes.
    QStringList lignes(const QString& texte) const
    {
        if (l.uneLigne)
            return {texte};
        return LignesPliees(g, texte, l.largeurTexte);
    }
    // Wrapped entries: from the last line of an entry to the first of the
    // next, the pitch one-line entries get in the page's layout (`pas`), never
    // less than a line and a half, so that a blank always sets two entries
    // apart, whatever their number of lines.
    double pasEntreesPliees(double pas) const { return std::max(pas, std::ceil(th) + std::ceil(th / 2)); }
    // From one entry's first baseline to the next one's, at the pitch `pas`
    // of one-line entries.
    double avance(int nbLignes, double pas) const
    {
        if (l.uneLigne)
            return pas;
        // With th 12.5 and pas 15, the gap is max(15, 13 + 7) = 20, so a three-line entry advances
        // 2 * 12.5 + 20 = 45.
        return (nbLignes - 1) * th + pasEntreesPliees(pas);
    }
    void dessiner(const QString& texte, const QStringList& ls, double x, double y) const
    {
        if (l.uneLigne) {
            g.drawString(texte, x, y, l.largeurTexte, true);
            return;
        }
        for (int i = 0; i < ls.size(); ++i)
            g.drawTextLine(ls[i], x, y + i * th);
    }
};

// Whether the page's own layout holds: every entry above the bottom, and
// one-line entries at least one line apart.
bool dispositionTient(const Colonne& c, const QStringList& entrees, const QVector<bool>& vides, double haut,
                      double bas, double pas)
{
    const ListeEnColonnes& l = c.l;
    if (l.uneLigne && l.pas < c.th)
        return false;
    for (int i = 0; i < l.colonnes; ++i) {
        double y = std::trunc(c.th + haut);
        for (int j = 0; j < l.rangs; ++j) {
            // Entries fill column by column: with 20 rangs, the fourth place of the second column
            // is entry 23. Skipped entries leave no gap, because y does not advance. Only colonnes
            // * rangs entries are reached, so the caller's grid has to cover the list.
            const int k = i * l.rangs + j;
            if (k >= entrees.size() || vides.value(k))
                continue;
            const int n = l.uneLigne ? 1 : static_cast<int>(c.lignes(entrees[k]).size());
            if (y + (n - 1) * c.th + c.descent > bas)
                return false;
            y += c.avance(n, pas);
        }
    }
    return true;
}

} // namespace

// Returns the number of pages added, 0 when all stays on the current one. The fit is tested before
// anything is drawn, as a page already drawn could not be laid out again.
int DessinerColonnes(Graphics& g, const QStringList& entrees, const QVector<bool>& vides, const ListeEnColonnes& l,
                     double haut, double bas, const PageSuivante& suivante)
{
    if (l.colonnes <= 0 || l.rangs <= 0)
        return 0;
    const Colonne c{g, l, g.textHeight(), g.textDescent()};

    // The layout at its own pitch; wrapped entries that do not hold so keep
    // the layout's columns, set apart by a line and a half.
    double pas = std::trunc(l.pas);
    bool tient = dispositionTient(c, entrees, vides, haut, bas, pas);
    if (!tient && !l.uneLigne) {
        pas = std::ceil(c.th);
        tient = dispositionTient(c, entrees, vides, haut, bas, pas);
    }
    if (tient) {
        // This walk must match dispositionTient step for step, or the positions drawn would not be
        // those that were tested.
        for (int i = 0; i < l.colonnes; ++i) {
            const double x = l.x0 + i * l.largeurColonne;
            double y = std::trunc(c.th + haut);
            for (int j = 0; j < l.rangs; ++j) {
                const int k = i * l.rangs + j;
                if (k >= entrees.size() || vides.value(k))
                    continue;
                const QStringList ls = c.lignes(entrees[k]);
                c.dessiner(entrees[k], ls, x, y);
                y += c.avance(static_cast<int>(ls.size()), pas);
            }
        }
        return 0;
    }

    // The flow: down each column, then the next, then on a further page.
    int pages = 0;
    int colonne = 0;
    double y0 = std::trunc(c.th + haut);
    double y = y0;
    auto suite = [&] {
        if (++colonne < l.colonnes) {
            y = y0;
            return;
        }
        double h;
        if (suivante) {
            h = suivante();
        } else {
            g.nextPage();
            h = 0;
        }
        // The caller's bottom limit holds for the first page only; later pages run to the full
        // height of g.
        bas = g.height();
        ++pages;
        colonne = 0;
        y0 = std::trunc(c.th + h);
        y = y0;
    };
    for (int k = 0; k < entrees.size(); ++k) {
        if (vides.value(k))
            continue;
        QStringList ls = c.lignes(entrees[k]);
        const int n = static_cast<int>(ls.size());
        // An entry already at the top of a column is not moved on, since the next column would
        // give it no more room.
        if (y > y0 && y + (n - 1) * c.th + c.descent > bas)
            suite();
        // A one-line entry cannot be split, so it is drawn even when the column is too low for it.
        if (y + (n - 1) * c.th + c.descent <= bas || l.uneLigne) {
            c.dessiner(entrees[k], ls, l.x0 + colonne * l.largeurColonne, y);
            y += c.avance(n, std::ceil(c.th));
            continue;
        }
        // Higher than a whole column: its lines go on in the next column.
        while (!ls.isEmpty()) {
            int tient = 0;
            // With y 14, th 12, descent 3 and bas 100, seven lines fit. A ten-line entry leaves
            // three for the next column, and the following entry then starts 2 * 12 + 18 = 42
            // lower.
            while (tient < ls.size() && y + tient * c.th + c.descent <= bas)
                ++tient;
            // Taking at least one line at a column's top makes ls shrink on each pass, which ends
            // the loop even when no line fits.
            tient = std::max(tient, y == y0 ? 1 : 0);  // at least one line in an empty column
            const QStringList morceau = ls.mid(0, tient);
            c.dessiner(QString(), morceau, l.x0 + colonne * l.largeurColonne, y);
            ls = ls.mid(tient);
            // The entry's last piece is set apart from the next entry; its
            // other pieces fill their columns.
            y += ls.isEmpty() ? c.avance(static_cast<int>(morceau.size()), std::ceil(c.th))
                              : std::ceil(morceau.size() * c.th);
            if (!ls.isEmpty())
                suite();
        }
    }
    return pages;
}

}
