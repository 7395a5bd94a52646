#include "app/ServicesGrille.h"
#include <QFontInfo>
#include <algorithm>
#include "app/Services.h"
#include "platform/Graphics.h"
#include "platform/Polices.h"

namespace Services {

namespace {
// Truncation toward zero of a computation done in floating point.
int tronquer(double v)
{
    return static_cast<int>(v);
}
}

void DimensionCases(int largeur, int hauteur, Graphics& g, bool sansMarge)
{
    // A grid without columns or rows has no cells to size: side 0 instead of a
    // division by zero.
    int candidatH = 0;
    int candidatV = 0;
    if (NbCasesHoriz > 0 && NbCasesVert > 0) {
        candidatH = std::max(0, tronquer((largeur - 4) / static_cast<double>(NbCasesHoriz)));
        candidatV = std::max(0, tronquer((hauteur - 4) / static_cast<double>(NbCasesVert)));
    }
    LargeurCase = candidatH;
    HauteurCase = candidatV;
    if (LargeurCase > HauteurCase)
        LargeurCase = HauteurCase;
    else
        HauteurCase = LargeurCase;
    const int cote = LargeurCase;

    LargeurCadre = NbCasesHoriz * cote;
    HauteurCadre = NbCasesVert * cote;

    if (ImpressionEnCours) {
        OffsetGa = tronquer((largeur - LargeurCadre) * 0.5);
        g.setTextFont(PoliceGrille);
        g.setTextSize(18);
        const double t = g.textHeight();
        OffsetHa = tronquer(2 * t);
        HauteurImprimee = OffsetHa;
    } else {
        OffsetGa = sansMarge ? 0 : 2;
        OffsetHa = sansMarge ? 0 : 2;
    }

    // The first size whose ascent reaches half the cell side; the search stops
    // at a fixed largest size so that it always ends.
    g.setTextFont(PoliceGrille);
    for (int taille = kTaillePoliceGrilleMin; taille <= kTaillePoliceGrilleMax; ++taille) {
        g.setTextSize(taille);
        TaillePoliceGrille = taille;
        if (g.textAscent() >= cote * 0.5)
            break;
    }
    // In a small cell the letter, its baseline trunc((side - ascent) / 2) above
    // the cell's bottom, must still hold between the borders, its descent
    // included: the size goes down with the cell.
    while (TaillePoliceGrille > kTaillePoliceGrilleMin && !LettreTientDansCase(g, cote)) {
        --TaillePoliceGrille;
        g.setTextSize(TaillePoliceGrille);
    }
}

bool LettreTientDansCase(const Graphics& g, double cote)
{
    const double ascent = g.textAscent();
    const double descent = g.textDescent();
    const double dessous = tronquer((cote - ascent) * 0.5);
    const double bord = BordCase(cote);
    return dessous - descent >= bord && cote - dessous - ascent >= bord;
}

double DessousLettre(const Graphics& g, double cote)
{
    if (LettreTientDansCase(g, cote))
        return tronquer((cote - g.textAscent()) * 0.5);
    return (cote - g.textAscent() - g.textDescent()) * 0.5 + g.textDescent();
}

double BordNumero(double cote)
{
    return std::clamp(cote / 10, 0.0, 1.0);
}

double BordCase(double)
{
    // The cells' outlines lie inside them, one unit wide.
    return 1.0;
}

int HauteurGrilleImprimee(int largeur, int hauteurPage, int titreEnPlus, int dessous)
{
    const int moitie = std::max(0, tronquer(hauteurPage * 5 / 10.0) - titreEnPlus);
    if (NbCasesHoriz <= 0 || NbCasesVert <= 0)
        return moitie;
    auto cote = [&](int hauteur) {
        return std::min(tronquer((largeur - 4) / static_cast<double>(NbCasesHoriz)),
                        tronquer((hauteur - 4) / static_cast<double>(NbCasesVert)));
    };
    if (cote(moitie) >= kCoteImprimeLisible)
        return moitie;
    RecordingGraphics mesure(largeur, hauteurPage);
    mesure.setTextFont(PoliceGrille);
    mesure.setTextSize(18);
    const int bandeTitre = tronquer(2 * mesure.textHeight());
    // Room for one line under the grid at least; a longer one goes to the next page.
    mesure.setTextSize(14);
    const int uneLigne = tronquer(2 * mesure.textHeight()) + 1;
    const int page = std::max(0, hauteurPage - bandeTitre - titreEnPlus - std::min(dessous, uneLigne) - 1);
    return cote(page) > cote(moitie) ? page : moitie;
}

TexteEnZone PlacerDansZone(Graphics& g, const QString& texte, double taille, double centreX, double baseline,
                           const QRectF& zone)
{
    int debut = 0, fin = static_cast<int>(texte.size());
    while (debut < fin && texte[debut].isSpace())
        ++debut;
    while (fin > debut && texte[fin - 1].isSpace())
        --fin;
    const QString visible = texte.mid(debut, fin - debut);
    TexteEnZone t;
    t.taille = taille;
    QRectF boite;
    auto mesurer = [&] {
        g.setTextSize(t.taille);
        t.x = centreX - g.stringWidth(texte) / 2;
        t.y = baseline;
        const QRectF encre = g.inkBounds(visible);
        boite = QRectF(t.x + g.stringWidth(texte.left(debut)), t.y + encre.top(), g.stringWidth(visible),
                       encre.height());
    };
    mesurer();
    while ((boite.width() > zone.width() || boite.height() > zone.height()) && qRound(t.taille) > 1) {
        t.taille = qRound(t.taille) - 1;
        mesurer();
    }
    auto decalage = [](double bas, double haut, double min, double max) {
        if (bas < min)
            return min - bas;
        if (haut > max)
            return std::max(min - bas, max - haut);
        return 0.0;
    };
    t.tient = boite.width() <= zone.width() && boite.height() <= zone.height();
    t.x += decalage(boite.left(), boite.right(), zone.left(), zone.right());
    t.y += decalage(boite.top(), boite.bottom(), zone.top(), zone.bottom());
    return t;
}

void InitialiserTableau()
{
    NbMotsRejetes = 0;
    NbMotsRetenus = 0;
    ContenuCase.fill(-1);
    // Only cells inside the arrays: a grid size beyond them is cut to what the
    // arrays hold.
    const int derniereColonne = std::min(NbCasesHoriz, ContenuCase.ubound1());
    const int derniereLigne = std::min(NbCasesVert, ContenuCase.ubound2());
    for (int col = 1; col <= derniereColonne; ++col) {
        for (int lig = 1; lig <= derniereLigne; ++lig) {
            ContenuCase(col, lig) = 0;
            NumCasesMoCr(col, lig) = 0;
        }
    }
}

QPoint PositionCentreeEcran(QSize ecran, QSize fenetre)
{
    const int gauche = tronquer((ecran.width() - fenetre.width()) * 0.5);
    const int sommet = tronquer((ecran.height() - 20 - fenetre.height()) * 0.5 + 20);
    return {gauche, sommet};
}

QPoint PositionDansRectanglePartage(QSize fenetre)
{
    const int gauche = tronquer(GaucheFenetre + (LargeurFenetre - fenetre.width()) * 0.5);
    const int sommet = tronquer(SommetFenetre + (HauteurFenetre - fenetre.height()) * 0.5 + 20);
    return {gauche, sommet};
}

QPoint PositionRectangleDemarrage(QSize disponible, QSize fenetre)
{
    const int gauche = tronquer((disponible.width() - fenetre.width()) * 0.5);
    const int sommet = tronquer((disponible.height() - fenetre.height()) * 0.5 + 40);
    return {gauche, sommet};
}

namespace {
QString choisirPolice(const QString& voulue, const QString& actuelle, const QStringList& installees,
                      const SubstitutPolice& substitut)
{
    for (const QString& famille : installees) {
        if (famille.compare(voulue, Qt::CaseInsensitive) == 0)
            return voulue;
    }
    if (!actuelle.isEmpty())
        return actuelle;
    // Not installed under that name: the family the system draws instead,
    // never an arbitrary one while a substitute exists.
    const QString remplacante = substitut ? substitut(voulue) : QString();
    if (!remplacante.isEmpty())
        return remplacante;
    return installees.isEmpty() ? QString() : installees.first();
}
}

void PolicesParDefaut(const QStringList& installees, const SubstitutPolice& substitut)
{
    PoliceGrille = choisirPolice(QStringLiteral("Helvetica"), PoliceGrille, installees, substitut);
    PoliceTexte = choisirPolice(QStringLiteral("Times"), PoliceTexte, installees, substitut);
    PoliceTextePrefs = PoliceTexte;
    PoliceGrillePrefs = PoliceGrille;
}

QString FamilleSubstituee(const QString& nom)
{
    // Qt may name the substitute with its foundry ("Nimbus Sans [urw]"): the
    // pop-ups list families by their plain names.
    return Polices::familleSimple(QFontInfo(QFont(nom)).family());
}

void PolicesParDefaut()
{
    PolicesParDefaut(Polices::famillesInstallees(), &FamilleSubstituee);
}

} // namespace Services
