#pragma once
// Text on printed pages, shared by the four kinds of puzzle pages: a line
// that must hold in a width (titles, announcement lines, column headings,
// cells of the anagram rows) is set smaller, down to a readable size, then
// wrapped, never cut and never run off the page; lists that do not fit on a
// page go on over further pages.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include "platform/Graphics.h"

namespace TextePage {

// The smallest size a shrunk line is set in.
inline constexpr int kTailleMinimale = 8;

// A text set to hold in a width: the largest whole size from the size asked
// down to kTailleMinimale at which it holds on one line; when it does not
// even at that size, the lines it wraps into at that size.
struct Ajustement {
    int taille = 0;
    QStringList lignes;
    double hauteurLigne = 0;  // line spacing at that size
    double ascent = 0;
    double descent = 0;
    // Height from the first baseline to the bottom of the last line.
    double sousLaLigne() const { return (lignes.size() - 1) * hauteurLigne + descent; }
};
// Measures in the surface's current font, bold and italic; leaves the surface
// at the size found. A width below 1 counts as 1. With a height above 0, the
// lines are no more than that height holds (one at least): the last one kept
// ends with an ellipsis where the text is cut.
Ajustement Ajuster(Graphics& g, const QString& texte, double largeur, int taille, double hauteurMax = 0);

// The share of the page's height that one text of the page (a title, an
// announcement line, a heading) may take at most, however long it is: what
// goes beyond is cut with an ellipsis, so the grid and the lists keep their room.
inline constexpr double kPartMaximaleTexte = 1.0 / 6;

// Draws the lines of an adjustment from the left edge x, the first baseline
// at y, one line spacing apart.
void DessinerAGauche(Graphics& g, const Ajustement& a, double x, double y);

// A line centred across the surface in a band that begins at `haut`, as a
// heading of the page: in the surface's current font at `taille`, its
// baseline 1.5 line heights below `haut`, the band `bande` line heights high.
// Set smaller or wrapped, the lines keep that baseline (one line) or start
// where the one line's top would be, and the band grows by what they take
// beyond one line. With `entier`, the single line's position is cut to whole
// units. The lines take at most kPartMaximaleTexte of the surface's height.
// Returns the band's height.
double LigneCentree(Graphics& g, const QString& texte, double haut, int taille, double bande, bool entier = false);

// The title at the head of a page: plain, in black, in `police` at `taille`,
// centred as LigneCentree sets it from the page's top in a band of `bande`
// line heights. Returns the band's height and what a wrapped title adds to
// the band of one line (0 for a title on one line), both cut to whole units.
struct BandeTitre {
    int hauteur = 0;
    int enPlus = 0;
};
BandeTitre TitrePage(Graphics& g, const QString& titre, const QString& police, int taille, double bande = 2);

// Services::ImpressionEnCours for the time of one print, cleared however it ends.
class ImpressionEnCoursPendant {
public:
    ImpressionEnCoursPendant();
    ~ImpressionEnCoursPendant();
    ImpressionEnCoursPendant(const ImpressionEnCoursPendant&) = delete;
    ImpressionEnCoursPendant& operator=(const ImpressionEnCoursPendant&) = delete;
};

// A surface that draws onto another, shifted by (dx, dy): a part of the page
// drawn as though it began at the page's top-left corner. Its width and
// height are what remains of the other surface's.
class SurfaceDecalee : public Graphics {
public:
    SurfaceDecalee(Graphics& cible, double dx, double dy);
    int width() const override;
    int height() const override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(double x, double y, double w, double h) override;
    void fillRect(double x, double y, double w, double h) override;
    void drawOval(double x, double y, double w, double h) override;
    void fillOval(double x, double y, double w, double h) override;
    void fillPolygon(const QPolygonF& points) override;
    void drawPicture(const QImage& picture, double x, double y, double w, double h, double sx, double sy, double sw,
                     double sh) override;
    void drawTextLine(const QString& text, double x, double y) override;
    void nextPage() override;

private:
    // The drawing state (font, colour, pen) goes to the other surface before
    // each primitive.
    void transmettre();
    Graphics& cible_;
    double dx_;
    double dy_;
};

// A grid printed with a shadow `ombre` units wide right of its cells: by how
// much its drawing area must be narrowed on each side so that the shadow stays
// on the page (0 when the grid, sized for largeur x hauteur and centred,
// already leaves room for it). Measures with the shared grid geometry, which
// the drawing computes again afterwards.
int MargeOmbre(int largeur, int hauteur, int ombre);

// Starts a further page for a list that goes on: the next sheet, with its
// heading drawn; returns the height below which the list goes on.
using PageSuivante = std::function<double()>;

// Entries of a list that run down columns: the layout the page gives them
// (rows per column, and a pitch when each entry takes one line), and, when
// that layout does not hold on the page, a flow down the columns and over
// further pages.
// The lines a wrapped entry takes at that width, in the surface's current
// font: the blank lines that a trailing space can leave after its text are
// no lines of it (they would widen the gap below it alone).
QStringList LignesPliees(Graphics& g, const QString& texte, double largeur);

struct ListeEnColonnes {
    int colonnes = 0;            // 0: nothing is drawn
    double x0 = 36;              // left edge of the first column
    double largeurColonne = 0;   // from one column's left edge to the next
    double largeurTexte = 1;     // wrap or cut width of an entry
    int rangs = 0;               // slots per column in the page's layout
    double pas = 0;              // pitch of one-line entries in that layout
    bool uneLigne = true;        // each entry cut to one line, or wrapped
};
// Slots in order, column by column (an empty optional entry is a slot that
// prints nothing: `vides` marks them). The list begins with its first
// baseline one text height below `haut` and must end by `bas`. In the
// surface's current font. When every column of the page's layout holds above
// `bas` with its entries at least one line apart, that layout is drawn;
// otherwise the entries follow one another one line apart down each column,
// then down the next, then on further pages, an entry kept whole in one
// column unless it is higher than a whole column. Wrapped entries
// (`uneLigne` false) are all set apart alike: from an entry's last line to
// the next entry's first, the pitch of one-line entries, never less than a
// line and a half, so that a blank always shows where an entry ends.
// Returns the number of further pages started.
int DessinerColonnes(Graphics& g, const QStringList& entrees, const QVector<bool>& vides,
                     const ListeEnColonnes& l, double haut, double bas, const PageSuivante& suivante);

// Columns of an automatic count never narrower than this: beyond it the list
// goes on over further pages.
inline constexpr int kLargeurColonneMinimale = 90;

}
