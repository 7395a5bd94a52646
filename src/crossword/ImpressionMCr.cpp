#include "crossword/ImpressionMCr.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "crossword/GrilleMCr.h"
#include "crossword/NormalisationMCr.h"
#include "crossword/ServicesGrilleMCr.h"
#include "platform/Graphics.h"
#include "printing/TextePage.h"

namespace MotsCroises {

namespace {
// The left edge of the across column.
constexpr int kMargeGauche = 36;
constexpr int kTailleTitre = 18;
constexpr int kTailleTirets = 14;
constexpr int kTailleDefinitions = 12;
constexpr int kEcartColonnes = 10;

// The title, smaller or wrapped when wider than the page.
TextePage::BandeTitre imprimerTitre(Graphics& g)
{
    return TextePage::TitrePage(g, Services::TitreMoCr + QLatin1Char(' '), Services::PoliceGrille, kTailleTitre);
}

// The list font, plain, in black.
void policeDefinitions(Graphics& g)
{
    g.setTextFont(Services::PoliceTexte);
    g.setTextSize(kTailleDefinitions);
    g.setBold(false);
    g.setItalic(false);
    g.setForeColor(Qt::black);
}
// The height of the printed grid's area, below the title band, on a page of
// W x P whose title takes `decalage` beyond its band, the line under the grid
// taking `dessous`: the height the grid's letters ask for; where the puzzle
// page (in `mode`) would show a label, a number of the hidden word or a letter
// given in one of its cells under kTailleEtiquetteLisible there, the page
// below the title less that line, then the whole page below the title (the
// line then starting the next page), as the letters do. As for the letters
// the choice does not depend on the title: a longer one never makes the grid
// larger.
int hauteurGrille(int W, int P, int decalage, int dessous, const ModeLettres& mode, int nbMotsEntiers)
{
    using namespace Services;
    const int lettres = HauteurGrilleImprimee(W, P, decalage, dessous);
    RecordingGraphics mesure(W, P);
    mesure.setTextFont(PoliceGrille);
    mesure.setTextSize(kTailleTitre);
    const int bandeTitre = static_cast<int>(2 * mesure.textHeight());
    mesure.setTextSize(kTailleTirets);
    const int uneLigne = static_cast<int>(2 * mesure.textHeight()) + 1;
    const int ligne = std::min(dessous, uneLigne) + 1;
    const int page = std::max(0, P - bandeTitre - ligne);
    const int tout = std::max(0, P - bandeTitre - 1 - kLignesOmbre);
    // The grid drawn aside at that height, as the page draws it.
    auto lisible = [&](int hauteur) {
        const int haut = HauteurImprimee, ga = OffsetGa, ha = OffsetHa;
        const int marge = TextePage::MargeOmbre(W, hauteur, OmbrePortee ? kLignesOmbre : 0);
        RecordingGraphics essai(std::max(1, W - 2 * marge), P);
        ContexteDessin ctx;
        ctx.nbMotsEntiers = nbMotsEntiers;
        const double plusPetite = DessinerMotCroise(W - 2 * marge, hauteur, essai, mode, ctx);
        HauteurImprimee = haut;
        OffsetGa = ga;
        OffsetHa = ha;
        return plusPetite >= kTailleEtiquetteLisible;
    };
    const int sansTitre = HauteurGrilleImprimee(W, P, 0, dessous);
    if (lisible(sansTitre))
        return lettres;
    for (int h : {page, tout})
        if (h > sansTitre && lisible(h))
            return std::max(lettres, h - decalage);
    return std::max(lettres, tout - decalage);
}
} // namespace

ColonnesDefinitions CalculerColonnes(int largeur, int hauteur, int nbHoriz, int nbVert)
{
    ColonnesDefinitions c;
    c.nbLignes = std::max({nbHoriz, nbVert, 0});
    c.demiLargeur = std::max(0, static_cast<int>(std::floor((largeur - kMargeGauche) * 0.5)));
    c.pas = std::max(0, static_cast<int>(std::floor(hauteur / static_cast<double>(c.nbLignes + 2))));
    c.largeurTexte = std::max(1, c.demiLargeur - kEcartColonnes);
    return c;
}

int NumeroALaPlace(bool horizontal, int k)
{
    if (!Services::SansNumerosMoCr)
        return k;
    const auto& ordre = horizontal ? Services::MotRetenuHasHori : Services::MotRetenuHasVert;
    return ordre.inBounds(k - 1) && ordre(k - 1) >= 1 ? ordre(k - 1) : k;
}

QString EtiquetteDefinition(bool horizontal, int k)
{
    if (Services::SansNumerosMoCr)
        return QString();
    const QString l = horizontal ? LibelleHoriz(k) : LibelleVert(k, Services::NumerationMCr, Services::NbMotsHoriz);
    return l + QStringLiteral(") ");
}

void ImprimerTiretsMoCr(bool tirets, Graphics& g)
{
    using namespace Services;
    const QString texte = (tirets ? TiretsMoCr(QuelvineMoCr) : QuelvineMoCr) + QLatin1Char(' ');
    g.setTextFont(PoliceGrille);
    g.setBold(false);
    g.setItalic(false);
    g.setForeColor(Qt::black);
    const double bande = TextePage::LigneCentree(g, texte, HauteurImprimee, kTailleTirets, 2, true);
    HauteurImprimee = static_cast<int>(HauteurImprimee + bande);
}

void ImprimerDefinitions(int largeur, int hauteur, Graphics& g, const SourceDefinitions& definitions,
                         const TextePage::PageSuivante& suivante)
{
    using namespace Services;
    const int H = std::max(0, NbMotsHoriz), V = std::max(0, NbMotsVert);
    const ColonnesDefinitions col = CalculerColonnes(largeur, hauteur, H, V);
    policeDefinitions(g);
    const double th = g.textHeight();
    const double descente = g.textDescent();
    const int w = col.largeurTexte;
    const int xH = kMargeGauche, xV = col.demiLargeur + kMargeGauche;
    double bas = HauteurImprimee + hauteur;
    // Under the grid, the rows are spread at the pitch of the page, never
    // closer than one line; on further pages they follow one another at the
    // line height from the top.
    const int ligne = static_cast<int>(std::ceil(th));
    int e = std::max(col.pas, ligne);

    // The headings, bold, each within its column and within a share of the
    // page; what they add below their first line.
    TextePage::Ajustement aH, aV;
    double plus = 0;
    {
        g.setBold(true);
        const double hauteurMax = g.height() * TextePage::kPartMaximaleTexte;
        aH = TextePage::Ajuster(g, TitreColMcrH, w, kTailleDefinitions, hauteurMax);
        aV = TextePage::Ajuster(g, TitreColMcrV, w, kTailleDefinitions, hauteurMax);
        plus = std::ceil(std::max({0.0, (aH.lignes.size() - 1) * aH.hauteurLigne,
                                   (aV.lignes.size() - 1) * aV.hauteurLigne}));
        policeDefinitions(g);
    }
    auto entetes = [&] {
        g.setBold(true);
        TextePage::DessinerAGauche(g, aH, xH, HauteurImprimee + e);
        TextePage::DessinerAGauche(g, aV, xV, HauteurImprimee + e);
        HauteurImprimee += 2 * e + static_cast<int>(plus);
        policeDefinitions(g);
    };
    // A further page: its title, then the headings again.
    auto pageSuivante = [&] {
        double haut;
        if (suivante) {
            haut = suivante();
        } else {
            g.nextPage();
            haut = 0;
        }
        HauteurImprimee = static_cast<int>(haut);
        bas = g.height();
        policeDefinitions(g);
        e = ligne;
        entetes();
    };

    // Headings, all their lines, and a first row that no longer hold under
    // the grid start a further page.
    const double basEntetes = std::max(aH.sousLaLigne(), aV.sousLaLigne());
    if (HauteurImprimee + e + basEntetes > bas ||
        (col.nbLignes > 0 && HauteurImprimee + 2 * e + plus + descente > bas))
        pageSuivante();
    else
        entetes();
    if (col.nbLignes == 0)
        return;

    auto texte = [&](bool horiz, int k) {
        const int numero = NumeroALaPlace(horiz, k);
        const QString definition = definitions ? definitions(horiz, numero) : QString();
        return EtiquetteDefinition(horiz, k) + definition + QLatin1Char(' ');
    };
    if (TronquerLigne) {
        bool pageVierge = true;  // no row yet under the headings of this page
        for (int k = 1; k <= col.nbLignes; ++k) {
            if (!pageVierge && HauteurImprimee + descente > bas)
                pageSuivante();
            if (k <= H)
                g.drawString(texte(true, k), xH, HauteurImprimee, w, true);
            if (k <= V)
                g.drawString(texte(false, k), xV, HauteurImprimee, w, true);
            HauteurImprimee += e;
            pageVierge = false;
        }
        return;
    }

    // Wrapped clues: each column goes down on its own, so that every clue is
    // set apart from the next alike, whatever the other column's clue beside
    // it takes. From a clue's last line to the next clue's first: the pitch
    // of one-line rows, never less than a line and a half. A clue is kept
    // whole on one page unless it is higher than a page.
    struct Flot {
        bool horiz;
        int nb;
        int k = 1;            // the next clue
        QStringList reste;    // the lines of a clue higher than a page, for the next one
        double y = 0;
        bool fini() const { return k > nb && reste.isEmpty(); }
    };
    auto pasPlie = [&] { return std::max<double>(e, ligne + std::ceil(th / 2)); };
    auto remplir = [&](Flot& f, double haut) {
        f.y = haut;
        const double x = f.horiz ? xH : xV;
        bool vierge = true;
        while (!f.fini()) {
            const bool suite = !f.reste.isEmpty();
            const QStringList ls = suite ? f.reste : TextePage::LignesPliees(g, texte(f.horiz, f.k), w);
            const int n = static_cast<int>(ls.size());
            if (!vierge && f.y + (n - 1) * th + descente > bas)
                return;
            if (!suite)
                ++f.k;
            int tient = 0;
            while (tient < n && f.y + tient * th + descente <= bas)
                ++tient;
            tient = std::max(tient, 1);
            for (int i = 0; i < tient; ++i)
                g.drawTextLine(ls[i], x, f.y + i * th);
            vierge = false;
            if (tient < n) {
                f.reste = ls.mid(tient);
                f.y += std::ceil(tient * th);
                return;
            }
            f.reste.clear();
            f.y += (n - 1) * th + pasPlie();
        }
    };
    Flot fH{true, H, 1, {}, 0}, fV{false, V, 1, {}, 0};
    while (true) {
        const double haut = HauteurImprimee;
        remplir(fH, haut);
        remplir(fV, haut);
        HauteurImprimee = static_cast<int>(std::ceil(std::max(fH.y, fV.y)));
        if (fH.fini() && fV.fini())
            break;
        pageSuivante();
    }
}

void ImprimerPagesMCr(Graphics& g, const ModeLettres& modeFenetre, int nbMotsEntiers,
                      const SourceDefinitions& definitions)
{
    using namespace Services;
    const TextePage::ImpressionEnCoursPendant impression;
    const int W = g.width(), P = g.height();
    ContexteDessin ctx;
    ctx.nbMotsEntiers = nbMotsEntiers;

    // A further page of clues: the title again, the clues below it.
    const TextePage::PageSuivante suite = [&g] {
        g.nextPage();
        HauteurImprimee = imprimerTitre(g).hauteur;
        return static_cast<double>(HauteurImprimee);
    };
    // Both pages give the grid the height the puzzle page asks for.
    ModeLettres modeEnigme = modeFenetre;
    modeEnigme.toutes = false;
    auto page = [&](bool reponses) {
        HauteurImprimee = 0;
        const int plus = imprimerTitre(g).enPlus;
        int dessous = 0;  // the hidden-word line's band
        ModeLettres mode;
        if (reponses) {
            mode.toutes = true;
        } else {
            AdapterDimensionsGrille();
            mode = modeFenetre;
            mode.toutes = false;
        }
        // A title on several lines pushes the grid down by what it takes. A
        // grid as wide as the page leaves room for its shadow at the right.
        const int decalage = plus;
        // Half the page, or more when the letters or the labels would be too small to read.
        for (bool tirets : {true, false}) {
            RecordingGraphics mesure(W, P);
            const int hauteurImprimee = HauteurImprimee;
            HauteurImprimee = 0;
            if (!QuelvineMoCr.isEmpty())
                ImprimerTiretsMoCr(tirets, mesure);
            dessous = std::max(dessous, HauteurImprimee);
            HauteurImprimee = hauteurImprimee;
        }
        const int hauteur = hauteurGrille(W, P, decalage, dessous, modeEnigme, nbMotsEntiers);
        const int marge = TextePage::MargeOmbre(W, hauteur, OmbrePortee ? Services::kLignesOmbre : 0);
        if (decalage > 0 || marge > 0) {
            TextePage::SurfaceDecalee sous(g, marge, decalage);
            DessinerMotCroise(W - 2 * marge, hauteur, sous, mode, ctx);
            // The grid's place on the page, as the drawing left it for the page itself.
            OffsetGa += marge;
            OffsetHa += decalage;
            HauteurImprimee += decalage;
        } else {
            DessinerMotCroise(W, hauteur, g, mode, ctx);
        }
        HauteurImprimee += HauteurCadre;
        if (!QuelvineMoCr.isEmpty()) {
            // A line that no longer holds under the grid starts the next page.
            if (HauteurImprimee + dessous > P)
                suite();
            ImprimerTiretsMoCr(!reponses, g);
        }
        ImprimerDefinitions(W, P - HauteurImprimee, g, definitions, suite);
    };

    page(false);
    if (!ImpressionReponses)
        return;
    g.nextPage();
    page(true);
}

QString TexteDefinitionsMCr(const SourceDefinitions& definitions, const QString& eol)
{
    using namespace Services;
    const int H = std::max(0, NbMotsHoriz), V = std::max(0, NbMotsVert);
    QString t;
    if (!QuelvineMoCr.isEmpty())
        t = eol + TiretsMoCr(QuelvineMoCr) + eol;
    t += TitreColMcrH + QLatin1Char('\t') + TitreColMcrV + eol + eol;
    for (int k = 1; k <= std::max(H, V); ++k) {
        if (k <= H)
            t += EtiquetteDefinition(true, k) + (definitions ? definitions(true, NumeroALaPlace(true, k)) : QString());
        if (k <= V)
            t += QLatin1Char('\t') + EtiquetteDefinition(false, k) +
                 (definitions ? definitions(false, NumeroALaPlace(false, k)) : QString());
        t += QLatin1Char('\n');
    }
    return t;
}

QImage ImageGrilleMCr(const ModeLettres& mode, int nbMotsEntiers)
{
    using namespace Services;
    // The cell size of a printed page: the page width and half its height.
    const int largeurPage = static_cast<int>(FormatDePage.pageWidth());
    const int hauteurPage = static_cast<int>(FormatDePage.pageHeight() * 5 / 10);
    {
        RecordingGraphics mesure(largeurPage, hauteurPage);
        DimensionCases(largeurPage, hauteurPage, mesure, false);
    }
    const int m = OmbrePortee ? 12 : 4;
    const int w = std::clamp(LargeurCadre + m, 1, 32767), h = std::clamp(HauteurCadre + m, 1, 32767);
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PainterGraphics g(&painter, w, h);
        ContexteDessin ctx;
        ctx.nbMotsEntiers = nbMotsEntiers;
        ctx.transfertPressePapier = true;
        DessinerMotCroise(w, h, g, mode, ctx);
    }
    // White is transparent.
    const QRgb blanc = qRgb(255, 255, 255);
    for (int y = 0; y < h; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            if (ligne[x] == blanc)
                ligne[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

} // namespace MotsCroises
