#include "app/ServicesGrille.h"
#include <QFontInfo>
#include <QSet>
#include <cmath>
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

    // The letters of the grid fill about two thirds of the cell: their size
    // comes from the ink of the letters the grid holds.
    g.setTextFont(PoliceGrille);
    LettresGrilleMesurees = LettresDeLaGrille();
    TailleLettresGrille = TailleLettresPourCote(g, cote, LettresGrilleMesurees);
    TaillePoliceGrille = std::clamp(qRound(TailleLettresGrille), kTaillePoliceGrilleMin, kTaillePoliceGrilleMax);
    g.setTextSize(TailleLettresGrille);
}

QString LettresDeLaGrille()
{
    QSet<char32_t> vues;
    QString lettres;
    const int w = std::min(NbCasesHoriz, ContenuCase.ubound1());
    const int h = std::min(NbCasesVert, ContenuCase.ubound2());
    for (int r = 1; r <= h; ++r)
        for (int c = 1; c <= w; ++c) {
            const int code = ContenuCase(c, r);
            // Codes from kPremierCodeNumero up mark number cells, not letters.
            if (code < 33 || code >= kPremierCodeNumero || !QChar::isPrint(static_cast<char32_t>(code)))
                continue;
            const char32_t cp = static_cast<char32_t>(code);
            if (vues.contains(cp))
                continue;
            vues.insert(cp);
            lettres += QString::fromUcs4(&cp, 1);
        }
    if (lettres.isEmpty())
        lettres = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return lettres;
}

namespace {
// The ink of the letters, each drawn alone at its baseline, at font size 1:
// the highest top, the lowest bottom and the widest letter.
struct EncreUnite {
    double haut = -0.72;
    double bas = 0;
    double largeur = 0.8;
};

EncreUnite encreUnite(const Graphics& g, const QString& lettres)
{
    struct Cle {
        QString famille;
        bool gras, italique;
        QString lettres;
        bool operator==(const Cle&) const = default;
    };
    static Cle derniere;
    static EncreUnite memoire;
    static bool connue = false;
    const Cle cle{g.textFont(), g.bold(), g.italic(), lettres};
    if (connue && cle == derniere)
        return memoire;
    RecordingGraphics mesure;
    mesure.setTextFont(g.textFont());
    mesure.setBold(g.bold());
    mesure.setItalic(g.italic());
    mesure.setTextSize(100);
    EncreUnite e;
    bool premiere = true;
    for (const char32_t cp : lettres.toUcs4()) {
        const QString l = QString::fromUcs4(&cp, 1);
        const QRectF r = mesure.inkBounds(l);
        if (r.isEmpty())
            continue;
        // A letter is centred on its advance: its width counts twice the
        // farther of its ink's two sides from that centre.
        const double milieu = mesure.stringWidth(l) / 2;
        const double largeur = 2 * std::max(milieu - r.left(), r.right() - milieu);
        if (premiere) {
            e = {r.top() / 100, r.bottom() / 100, largeur / 100};
            premiere = false;
        } else {
            e.haut = std::min(e.haut, r.top() / 100);
            e.bas = std::max(e.bas, r.bottom() / 100);
            e.largeur = std::max(e.largeur, largeur / 100);
        }
    }
    // A letter with no descent keeps its ink on the baseline.
    e.bas = std::max(e.bas, 0.0);
    if (e.bas - e.haut <= 0)
        e = EncreUnite();
    derniere = cle;
    memoire = e;
    connue = true;
    return e;
}
}

double MargeLettre(double cote)
{
    return BordCase(cote) + std::max(0.25, cote * 0.04);
}

double TailleLettresPourCote(const Graphics& g, double cote, const QString& lettres)
{
    if (!(cote > 0))
        return kTaillePoliceGrilleMin;
    const EncreUnite e = encreUnite(g, lettres);
    const double hauteur = e.bas - e.haut;
    const double libre = std::max(0.0, cote - 2 * MargeLettre(cote));
    double taille = std::min(cote * 2.0 / 3.0, libre) / hauteur;
    if (e.largeur > 0)
        taille = std::min(taille, libre / e.largeur);
    // Sizes in hundredths, so that the same cell always gives the same size.
    taille = std::floor(taille * 100) / 100;
    return std::clamp(taille, 0.01, static_cast<double>(kTaillePoliceGrilleMax));
}

bool LettreTientDansCase(const Graphics& g, double cote)
{
    const EncreUnite e = encreUnite(g, LettresGrilleMesurees.isEmpty() ? LettresDeLaGrille() : LettresGrilleMesurees);
    const double t = g.textSize();
    const double dessous = DessousLettre(g, cote);
    const double bord = BordCase(cote);
    return dessous - e.bas * t >= bord && cote - dessous + e.haut * t >= bord && e.largeur * t <= cote - 2 * bord;
}

double DessousLettre(const Graphics& g, double cote)
{
    // The ink of the grid's letters centred in the cell.
    const EncreUnite e = encreUnite(g, LettresGrilleMesurees.isEmpty() ? LettresDeLaGrille() : LettresGrilleMesurees);
    const double t = g.textSize();
    return cote * 0.5 + (e.haut + e.bas) * t * 0.5;
}

double BordNumero(double cote)
{
    return std::clamp(cote / 10, 0.0, 1.0);
}

double BordCase(double cote)
{
    // The cells' outlines lie inside them, one unit wide, thinner in cells
    // under 12 units so that a small cell keeps room for its letter.
    return std::clamp(cote / 12, 0.25, 1.0);
}

int HauteurGrilleImprimee(int largeur, int hauteurPage, int titreEnPlus, int dessous)
{
    RecordingGraphics mesure(largeur, hauteurPage);
    mesure.setTextFont(PoliceGrille);
    mesure.setTextSize(18);
    const int bandeTitre = tronquer(2 * mesure.textHeight());
    // Room for one line under the grid at least; a longer one goes to the next page.
    mesure.setTextSize(14);
    const int uneLigne = tronquer(2 * mesure.textHeight()) + 1;
    const int ligne = std::min(dessous, uneLigne) + 1;
    const int page = std::max(0, hauteurPage - bandeTitre - titreEnPlus - ligne);
    const int moitie = std::max(0, tronquer(hauteurPage * 5 / 10.0));
    if (NbCasesHoriz <= 0 || NbCasesVert <= 0)
        return std::min(moitie, page);
    auto cote = [&](int hauteur) {
        return std::min(tronquer((largeur - 4) / static_cast<double>(NbCasesHoriz)),
                        tronquer((hauteur - 4) / static_cast<double>(NbCasesVert)));
    };
    // The choices between the layouts do not depend on the title: a longer
    // title never makes the grid larger.
    mesure.setTextFont(PoliceGrille);
    mesure.setTextSize(12);
    const QString lettresGrille = LettresDeLaGrille();
    auto lisible = [&](int hauteur) {
        return TailleLettresPourCote(mesure, cote(hauteur), lettresGrille) >= kTailleLettresLisible;
    };
    if (lisible(moitie))
        return std::min(moitie, page);
    // Still too small with the line under the grid on the same page: that
    // line starts the next page and the grid takes the whole page below the
    // title.
    if (lisible(hauteurPage - bandeTitre - ligne))
        return page;
    // Room is kept below the grid for its shadow.
    return std::max(0, hauteurPage - bandeTitre - titreEnPlus - 1 - kLignesOmbre);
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
    // The box grows with the size: the size that brings it into the zone,
    // found in a few steps (the advances do not scale exactly with the size).
    constexpr double kTailleMin = 0.25;
    for (int i = 0; i < 12 && (boite.width() > zone.width() || boite.height() > zone.height()) && t.taille > kTailleMin;
         ++i) {
        double k = 0;
        if (boite.width() > 0 && boite.height() > 0 && zone.width() > 0 && zone.height() > 0)
            k = std::min(zone.width() / boite.width(), zone.height() / boite.height());
        t.taille = std::max(kTailleMin, std::floor(t.taille * std::min(k, 0.999) * 100) / 100);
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
