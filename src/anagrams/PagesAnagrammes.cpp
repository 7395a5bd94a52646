#include "anagrams/PagesAnagrammes.h"
#include <algorithm>
#include <cmath>
#include "anagrams/ListeAnagrammes.h"
#include "platform/Graphics.h"
#include "printing/TextePage.h"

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

// One line, shortened to fit the width; nothing when no width is left.
void texteCoupe(Graphics& g, const QString& texte, int x, int y, int largeur)
{
    if (!texte.isEmpty() && largeur > 0)
        g.drawString(texte, x, y, largeur, true);
}

// The title centred at 1.5 line heights (smaller, then wrapped, when wider
// than the page); returns the height where the rows begin (3 line heights,
// truncated, and what a wrapped title takes beyond one line).
int titre(Graphics& g, const ParametresPages& p)
{
    return TextePage::TitrePage(g, p.titre + QLatin1Char(' '), p.police, static_cast<int>(kTailleTitre), 3).hauteur;
}

// A cell that holds in its width: smaller, then wrapped.
struct Case {
    int x = 0;
    bool gras = false;
    TextePage::Ajustement texte;
};
Case ajuster(Graphics& g, const QString& texte, int x, int largeur, bool gras)
{
    Case c;
    c.x = x;
    c.gras = gras;
    if (texte.isEmpty())
        return c;
    g.setBold(gras);
    g.setItalic(false);
    c.texte = TextePage::Ajuster(g, texte, std::max(1, largeur), static_cast<int>(kTailleLignes));
    g.setBold(false);
    g.setTextSize(kTailleLignes);
    return c;
}
void dessiner(Graphics& g, const Case& c, int y)
{
    if (c.texte.lignes.isEmpty())
        return;
    g.setBold(c.gras);
    TextePage::DessinerAGauche(g, c.texte, c.x, y);
    g.setBold(false);
    g.setTextSize(kTailleLignes);
}
// From the baseline to the bottom of the cell's last line.
double dessous(const Case& c) { return c.texte.lignes.isEmpty() ? 0 : c.texte.sousLaLigne(); }
// What the cell's further lines add below its first one.
double lignesEnPlus(const Case& c)
{
    return c.texte.lignes.size() > 1 ? (c.texte.lignes.size() - 1) * c.texte.hauteurLigne : 0;
}

// One row on both pages: the cells and where the row goes.
struct Rangee {
    Case anagramme, tirets;         // puzzle page
    Case anagrammeReponse, solution; // answer page
    int page = 0;
    int y = 0;
    int apres = 0;  // the running height below the row
};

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
    constexpr int kEcart = 10;
    // The last column ends at least 34 before the right edge.
    const int finDeLigne = g.width() - (kMargesTotales - kMargeGauche);

    // Where each row goes: as many as hold on a page, the next ones on a
    // further page; the answer pages hold the rows of the puzzle pages at the
    // same heights.
    g.setTextFont(p.police);
    g.setBold(false);
    g.setItalic(false);
    g.setTextSize(kTailleLignes);
    const int pas = static_cast<int>(std::trunc(1.5 * g.textHeight()));
    QVector<Rangee> rangees;
    rangees.reserve(lignes.size());
    for (const QStringList& l : lignes) {
        Rangee rg;
        rg.anagramme = ajuster(g, l.value(kColAnagramme), m.xAnagramme, m.xTirets - m.xAnagramme - kEcart, true);
        rg.tirets = ajuster(g, l.value(kColTirets), m.xTirets, m.largeurTirets, false);
        rg.anagrammeReponse =
            ajuster(g, l.value(kColAnagramme), m.xAnagramme, m.xSolution - m.xAnagramme - kEcart, false);
        const int finSolution = p.vraiesDefinitions ? m.xDefinition - kEcart : finDeLigne;
        rg.solution = ajuster(g, l.value(kColSolution), m.xSolution, finSolution - m.xSolution, true);
        rangees.push_back(rg);
    }
    g.setItalic(true);
    const double dessousDefinition = g.textDescent();
    g.setItalic(false);

    // The rows' start below the title, the same on every page.
    int debut;
    {
        RecordingGraphics mesure(g.width(), g.height());
        debut = titre(mesure, p);
    }
    int page = 0;
    int y = debut;
    bool pageVide = true;
    for (Rangee& rg : rangees) {
        const double bas = std::max({dessous(rg.anagramme), dessous(rg.tirets), dessous(rg.anagrammeReponse),
                                     dessous(rg.solution), p.vraiesDefinitions ? dessousDefinition : 0.0});
        if (!pageVide && y + bas > hauteurPage) {
            ++page;
            y = debut;
        }
        rg.page = page;
        rg.y = y;
        pageVide = false;
        const double plus = std::max({lignesEnPlus(rg.anagramme), lignesEnPlus(rg.tirets),
                                      lignesEnPlus(rg.anagrammeReponse), lignesEnPlus(rg.solution)});
        y += pas + static_cast<int>(std::ceil(plus));
        rg.apres = y;
    }
    const int pagesParJeu = page + 1;
    r.derniereLigne = static_cast<int>(lignes.size()) - 1;

    auto jeu = [&](bool reponses) {
        int i = 0;
        for (int pg = 0; pg < pagesParJeu; ++pg) {
            if (r.pages > 0)
                g.nextPage();
            ++r.pages;
            noter(0);
            int yc = titre(g, p);
            noter(yc);
            g.setTextSize(kTailleLignes);
            for (; i < rangees.size() && rangees[i].page == pg; ++i) {
                const Rangee& rg = rangees[i];
                if (reponses) {
                    dessiner(g, rg.anagrammeReponse, rg.y);
                    dessiner(g, rg.solution, rg.y);
                } else {
                    dessiner(g, rg.anagramme, rg.y);
                    dessiner(g, rg.tirets, rg.y);
                }
                if (p.vraiesDefinitions)
                    definition(g, lignes[i], m, rg.y);
                yc = rg.apres;
                noter(yc);
            }
            r.hauteur = yc;
        }
    };
    jeu(false);
    if (p.reponses)
        jeu(true);
    return r;
}

} // namespace Anagrammes
