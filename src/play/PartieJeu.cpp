#include "play/PartieJeu.h"
#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include "app/Services.h"
#include "app/Textes.h"
#include "lists/Listes.h"

namespace Jeu {

int lignesParPage(int hauteurListe, int hauteurLigne)
{
    if (hauteurLigne <= 0)
        return 0;
    return hauteurListe / hauteurLigne;
}

int premiereLigneDePage(int r, int n)
{
    if (n <= 0)
        return 0;
    return n * (r / n);
}

QString texteHorloge(qint64 secondes)
{
    const qint64 minutes = secondes / 60;
    const qint64 reste = secondes - 60 * minutes;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(reste, 2, 10, QLatin1Char('0'));
}

std::optional<QPoint> caseSousPointeur(int x, int y, int largeurCadre, int hauteurCadre, int largeurCase,
                                        int hauteurCase)
{
    if (!(x < largeurCadre && y < hauteurCadre))
        return std::nullopt;
    // No grid measured yet: a release left of or above the canvas would
    // otherwise divide by zero.
    if (largeurCase <= 0 || hauteurCase <= 0)
        return std::nullopt;
    const double c = std::ceil(static_cast<double>(x) / largeurCase);
    const double r = std::ceil(static_cast<double>(y) / hauteurCase);
    return QPoint(static_cast<int>(c), static_cast<int>(r));
}

namespace {

QStringList ligne(const QString& mot, const QString& definition, int c0, int r0, int c1, int r1)
{
    return {mot, definition, QString::number(c0), QString::number(r0), QString::number(c1), QString::number(r1)};
}

QVector<QStringList> lignesDesTableaux(int n)
{
    using namespace Services;
    QVector<QStringList> out;
    out.reserve(n);
    for (int i = 1; i <= n; ++i)
        out << ligne(MotRetenu(i), ListeMots().cell(MotRetenuIndex(i), 3), CoordMot(i, 0), CoordMot(i, 1),
                     CoordMot(i, 2), CoordMot(i, 3));
    return out;
}

// The retained list of the lists, when it holds every placed word with its
// four cells; nothing otherwise.
std::optional<QVector<QStringList>> lignesDeLaListe(int n)
{
    if (!Listes::existe())
        return std::nullopt;
    const TextTableModel& t = Listes::listes().retenus().lignes();
    if (t.rows() < n || t.columns() < Listes::kColCoord + 4)
        return std::nullopt;
    QVector<QStringList> out;
    out.reserve(n);
    for (int r = 0; r < n; ++r) {
        int coord[4];
        for (int c = 0; c < 4; ++c) {
            const std::optional<int> v = Listes::entierTronque(t.cell(r, Listes::kColCoord + c));
            if (!v || *v < 1 || *v > Services::kMaxCasesGrille)
                return std::nullopt;
            coord[c] = *v;
        }
        out << ligne(t.cell(r, Listes::kColMot), t.cell(r, Listes::kColDefinition), coord[0], coord[1], coord[2],
                     coord[3]);
    }
    return out;
}

}  // namespace

QVector<QStringList> lignesDuJeu()
{
    const int n = std::clamp(Services::NbMotsRetenus, 0, kMaxMotsJeu);
    if (Services::VersionFichier < 200) {
        if (std::optional<QVector<QStringList>> l = lignesDeLaListe(n))
            return *l;
    }
    return lignesDesTableaux(n);
}

PartieQuelvine::PartieQuelvine() : liste_(kColonnesJeu) {}

void PartieQuelvine::charger(const QVector<QStringList>& lignes, int largeurGrille, int hauteurGrille)
{
    liste_.deleteAllRows();
    NbMotsTrouves = 0;
    PremiereLettreTrouvee = false;
    DernierMotTrouve = false;
    premiereColonne_ = premiereLigne_ = 0;
    Secondes = 0;
    largeurGrille_ = largeurGrille;
    hauteurGrille_ = hauteurGrille;
    QVector<QStringList> rows = lignes.mid(0, kMaxMotsJeu);
    liste_.setAllRows(rows);
    QCollator collation{QLocale(QLocale::French, QLocale::France)};
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    liste_.sortRows([&](const QStringList& a, const QStringList& b) {
        return collation.compare(a.value(kColMot), b.value(kColMot)) < 0;
    });
}

QString PartieQuelvine::compteurInitial() const
{
    return QString::number(liste_.rows()) + Services::TxtJeuQuVi2();
}

bool PartieQuelvine::caseDeLaLigne(int r, int colonne, int x, int y) const
{
    // A value that is no cell of the grid matches nothing, whatever a row holds.
    if (x < 1 || y < 1 || x > largeurGrille_ || y > hauteurGrille_)
        return false;
    const std::optional<int> c = Listes::entierTronque(liste_.cell(r, colonne));
    const std::optional<int> l = Listes::entierTronque(liste_.cell(r, colonne + 1));
    return c && l && *c == x && *l == y;
}

EffetsClic PartieQuelvine::AnalyserClic(int x, int y, int selection)
{
    EffetsClic e;
    if (!PremiereLettreTrouvee) {
        // First click: the last word in list order that starts on the cell;
        // when none starts there, the last one that ends there, since a word
        // may be read from either end.
        int candidat = -1;
        for (int r = 0; r < liste_.rows(); ++r)
            if (caseDeLaLigne(r, kColColonneDepart, x, y))
                candidat = r;
        if (candidat < 0)
            for (int r = liste_.rows() - 1; r >= 0 && candidat < 0; --r)
                if (caseDeLaLigne(r, kColColonneArrivee, x, y))
                    candidat = r;
        if (candidat < 0)
            return e;
        PremiereLettreTrouvee = true;
        premiereColonne_ = x;
        premiereLigne_ = y;
        e.selection = candidat;
        e.premiereLigneVisible = premiereLigneDePage(candidat, NbLignesListe);
        e.indication = NbMotsTrouves < 2 ? Services::TxtJeuQuVi7() : QString();
        return e;
    }

    // Second click: a word still to find is found only when the cell clicked
    // first and this one are its two ends, whichever end the player started
    // from, so that the cells between the clicks are its whole placement. The
    // same cell twice, a part of a word or the ends of two words count
    // nothing; a word of one cell is its own two ends. A candidate picked in
    // the list by hand follows the same rule: it is only preferred when
    // several words run between the two cells. Otherwise the candidate is
    // dropped and the next click is again a first click, which the hint then
    // asks for.
    PremiereLettreTrouvee = false;
    auto relie = [this, x, y](int r) {
        return (caseDeLaLigne(r, kColColonneDepart, premiereColonne_, premiereLigne_) &&
                caseDeLaLigne(r, kColColonneArrivee, x, y)) ||
               (caseDeLaLigne(r, kColColonneArrivee, premiereColonne_, premiereLigne_) &&
                caseDeLaLigne(r, kColColonneDepart, x, y));
    };
    int trouve = -1;
    if (selection >= 0 && selection < liste_.rows() && relie(selection))
        trouve = selection;
    for (int r = 0; trouve < 0 && r < liste_.rows(); ++r)
        if (relie(r))
            trouve = r;
    if (trouve < 0) {
        if (NbMotsTrouves < 2)
            e.indication = Services::TxtJeuQuVi6();
        return e;
    }
    selection = trouve;
    if (NbMotsTrouves >= kMaxMotsJeu)
        return e;  // cannot happen: a game holds at most as many rows as the array
    const int n = ++NbMotsTrouves;
    // The word's own first and last letters, whichever way it was clicked.
    CoordMotTrouve(n, 0) = Listes::entierTronque(liste_.cell(selection, kColColonneDepart)).value_or(0);
    CoordMotTrouve(n, 1) = Listes::entierTronque(liste_.cell(selection, kColLigneDepart)).value_or(0);
    CoordMotTrouve(n, 2) = Listes::entierTronque(liste_.cell(selection, kColColonneArrivee)).value_or(x);
    CoordMotTrouve(n, 3) = Listes::entierTronque(liste_.cell(selection, kColLigneArrivee)).value_or(y);
    liste_.removeRowAt(selection);
    const int k = liste_.rows();
    e.motTrouve = true;
    e.redessiner = true;
    e.indication = n <= 2 ? Services::TxtJeuQuVi6() : QString();
    if (k >= 2) {
        e.compteur = Services::TxtJeuQuVi1() + QString::number(k) + Services::TxtJeuQuVi2();
    } else if (k == 1) {
        e.compteur = Services::TxtJeuQuVi1() + QString::number(k) + Services::TxtJeuQuVi3();
    } else {
        e.compteur = Services::TxtJeuQuVi4();
        DernierMotTrouve = true;
        e.finDePartie = true;
        e.indication = Services::Quelvine;
    }
    return e;
}

QString PartieQuelvine::tic()
{
    ++Secondes;
    return texteHorloge(Secondes);
}

}  // namespace Jeu
