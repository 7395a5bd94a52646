#include "anagrams/PagesAnagrammes.h"
#include <algorithm>
#include <cmath>
#include "anagrams/ListeAnagrammes.h"
#include "platform/Graphics.h"

namespace Anagrammes {

MiseEnPage miseEnPage(int largeurPage, bool vraiesDefinitions)
{
    MiseEnPage m;
    const int n = std::max(0, largeurPage - kMargesTotales);
    m.unite = n / (vraiesDefinitions ? 3 : 2);
    const int u = m.unite;
    m.xTirets = u + 30;
    m.largeurTirets = u + 20;
    m.xDefinition = 2 * u + 50;
    m.largeurDefinition = u;
    m.xSolution = u + 50;
    return m;
}

namespace {

// One line, at full length.
void texteEntier(Graphics& g, const QString& texte, int x, int y)
{
    if (!texte.isEmpty())
        g.drawTextLine(texte, x, y);
}

// One line, shortened to fit the width; nothing when no width is left.
void texteCoupe(Graphics& g, const QString& texte, int x, int y, int largeur)
{
    if (!texte.isEmpty() && largeur > 0)
        g.drawString(texte, x, y, largeur, true);
}

// The title centred at 1.5 line heights; returns the height where the rows
// begin (3 line heights, truncated).
int titre(Graphics& g, const ParametresPages& p)
{
    g.setTextFont(p.police);
    g.setTextSize(kTailleTitre);
    g.setBold(false);
    g.setItalic(false);
    const QString texte = p.titre + QLatin1Char(' ');
    const double h = g.textHeight();
    g.drawTextLine(texte, (g.width() - g.stringWidth(texte)) * 0.5, 1.5 * h);
    return static_cast<int>(std::trunc(3 * h));
}

void definition(Graphics& g, const QStringList& ligne, const MiseEnPage& m, int y)
{
    g.setItalic(true);
    texteCoupe(g, ligne.value(kColDefinition), m.xDefinition, y, m.largeurDefinition);
    g.setItalic(false);
}

} // namespace

ResultatPages dessinerPages(Graphics& g, const QVector<QStringList>& lignes, const ParametresPages& p,
                            const std::function<void(int)>& hauteurCourante)
{
    auto noter = [&](int y) {
        if (hauteurCourante)
            hauteurCourante(y);
    };
    ResultatPages r;
    const MiseEnPage m = miseEnPage(g.width(), p.vraiesDefinitions);
    const int hauteurPage = g.height();

    // Puzzle page.
    int y = 0;
    noter(y);
    y += titre(g, p);
    noter(y);
    g.setTextSize(kTailleLignes);
    const int pas = static_cast<int>(std::trunc(1.5 * g.textHeight()));
    r.pages = 1;
    for (int i = 0; i < lignes.size(); ++i) {
        const QStringList& l = lignes[i];
        g.setBold(true);
        texteEntier(g, l.value(kColAnagramme), m.xAnagramme, y);
        g.setBold(false);
        texteCoupe(g, l.value(kColTirets), m.xTirets, y, m.largeurTirets);
        if (p.vraiesDefinitions)
            definition(g, l, m, y);
        y += pas;
        noter(y);
        r.derniereLigne = i;
        if (y >= hauteurPage)
            break;
    }
    r.hauteur = y;
    if (!p.reponses)
        return r;

    // Answer page: the rows of the puzzle page at the same heights.
    g.nextPage();
    r.pages = 2;
    y = 0;
    noter(y);
    y += titre(g, p);
    noter(y);
    g.setTextSize(kTailleLignes);
    for (int i = 0; i <= r.derniereLigne; ++i) {
        const QStringList& l = lignes[i];
        texteEntier(g, l.value(kColAnagramme), m.xAnagramme, y);
        g.setBold(true);
        texteEntier(g, l.value(kColSolution), m.xSolution, y);
        g.setBold(false);
        if (p.vraiesDefinitions)
            definition(g, l, m, y);
        y += pas;
        noter(y);
    }
    r.hauteur = y;
    return r;
}

} // namespace Anagrammes
