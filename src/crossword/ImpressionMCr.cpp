#include "crossword/ImpressionMCr.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include "app/Services.h"
#include "crossword/GrilleMCr.h"
#include "crossword/NormalisationMCr.h"
#include "crossword/ServicesGrilleMCr.h"
#include "platform/Graphics.h"

namespace MotsCroises {

namespace {
// The left edge of the across column.
constexpr int kMargeGauche = 36;
constexpr int kTailleTitre = 18;
constexpr int kTailleTirets = 14;
constexpr int kTailleDefinitions = 12;
constexpr int kEcartColonnes = 10;

// ImpressionEnCours for the time of one print, cleared however it ends.
struct ImpressionEnCoursPendant {
    ImpressionEnCoursPendant() { Services::ImpressionEnCours = true; }
    ~ImpressionEnCoursPendant() { Services::ImpressionEnCours = false; }
};

void imprimerTitre(Graphics& g)
{
    g.setTextFont(Services::PoliceGrille);
    g.setTextSize(kTailleTitre);
    g.setBold(false);
    g.setForeColor(Qt::black);
    const QString titre = Services::TitreMoCr + QLatin1Char(' ');
    g.drawTextLine(titre, (g.width() - g.stringWidth(titre)) * 0.5, 1.5 * g.textHeight());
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
    g.setTextSize(kTailleTirets);
    g.setBold(false);
    g.setForeColor(Qt::black);
    const double th = g.textHeight();
    g.drawTextLine(texte, static_cast<int>((g.width() - g.stringWidth(texte)) * 0.5),
                   static_cast<int>(1.5 * th + HauteurImprimee));
    HauteurImprimee = static_cast<int>(HauteurImprimee + 2 * th);
}

void ImprimerDefinitions(int largeur, int hauteur, Graphics& g, const SourceDefinitions& definitions)
{
    using namespace Services;
    const int H = std::max(0, NbMotsHoriz), V = std::max(0, NbMotsVert);
    const ColonnesDefinitions col = CalculerColonnes(largeur, hauteur, H, V);
    g.setTextFont(PoliceTexte);
    g.setTextSize(kTailleDefinitions);
    g.setForeColor(Qt::black);
    g.setBold(true);
    g.drawTextLine(TitreColMcrH, kMargeGauche, HauteurImprimee + col.pas);
    g.drawTextLine(TitreColMcrV, col.demiLargeur + kMargeGauche, HauteurImprimee + col.pas);
    HauteurImprimee += 2 * col.pas;
    g.setBold(false);
    if (col.nbLignes == 0)
        return;
    const double th = g.textHeight();
    for (int k = 1; k <= col.nbLignes; ++k) {
        int hauteurLigne = 0;
        for (const bool horiz : {true, false}) {
            if (k > (horiz ? H : V))
                continue;
            const int numero = NumeroALaPlace(horiz, k);
            const QString definition = definitions ? definitions(horiz, numero) : QString();
            const QString ligne = EtiquetteDefinition(horiz, k) + definition + QLatin1Char(' ');
            const int x = horiz ? kMargeGauche : col.demiLargeur + kMargeGauche;
            const int lignes = g.drawString(ligne, x, HauteurImprimee, col.largeurTexte, TronquerLigne);
            hauteurLigne = std::max(hauteurLigne, static_cast<int>(lignes * th));
        }
        HauteurImprimee += TronquerLigne ? col.pas : hauteurLigne;
    }
}

void ImprimerPagesMCr(Graphics& g, const ModeLettres& modeFenetre, int nbMotsEntiers,
                      const SourceDefinitions& definitions)
{
    using namespace Services;
    ImpressionEnCoursPendant impression;
    const int W = g.width(), P = g.height();
    ContexteDessin ctx;
    ctx.nbMotsEntiers = nbMotsEntiers;

    HauteurImprimee = 0;
    imprimerTitre(g);
    AdapterDimensionsGrille();
    ModeLettres puzzle = modeFenetre;
    puzzle.toutes = false;
    DessinerMotCroise(W, P * 5 / 10, g, puzzle, ctx);
    HauteurImprimee += HauteurCadre;
    if (!QuelvineMoCr.isEmpty())
        ImprimerTiretsMoCr(true, g);
    ImprimerDefinitions(W, P - HauteurImprimee, g, definitions);

    if (!ImpressionReponses)
        return;
    g.nextPage();
    HauteurImprimee = 0;
    imprimerTitre(g);
    ModeLettres reponse;
    reponse.toutes = true;
    DessinerMotCroise(W, P * 5 / 10, g, reponse, ctx);
    HauteurImprimee += HauteurCadre;
    if (!QuelvineMoCr.isEmpty())
        ImprimerTiretsMoCr(false, g);
    ImprimerDefinitions(W, P - HauteurImprimee, g, definitions);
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
