/*
 * Sets up and audits the shared crossword state in Services, so that separate tests start from the
 * same word table or the same small grid. A test fills the table, lets the program compose, then
 * passes the table to the checker, which rereads coordinates, number codes, cells and clue orders
 * and collects faults as text instead of stopping at the first. Where known content is needed,
 * words are placed by hand on an emptied grid instead. The state is shared, so a later fill or
 * composition overwrites it: check a result before producing the next one.
 */
#pragma once
// Helpers of the crossword tests (logic and window tests alike): word tables,
// a grid as text, and the invariants that every composed crossword keeps.
#include <QString>
#include <QStringList>
#include <QMap>
#include <algorithm>
#include <vector>
#include "platform/TextTableModel.h"
#include "app/Services.h"
#include "crossword/GrilleMCr.h"
#include "crossword/ServicesGrilleMCr.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"

namespace testmcr {
using namespace MotsCroises;
// remplirTable: one row per word (clue "def <word>") in Services::ListeMots(), NbMotsEntree set.
// motsFrancais: n French words drawn from a fixed list.
// grilleVide: the grid emptied at the given size (number column and row included).
// petiteGrille: on 11 x 11 cells, CHAT across and CRI down from (2, 2), TOIT
// down from (5, 2), IRAI across from (2, 4).
// dessinTexte: the grid cells, one line per row, for failure messages.
// defautsInvariants: every fault of a finished crossword built from the table
// with its letter column (empty when sound).

inline void remplirTable(const QStringList& mots)
{
    // The seed is fixed, so the same list of words gives the same draws on each run.
    Random rnd(11);
    auto& t = Services::ListeMots();
    // Old rows must go first: row m then belongs to mots[m], and the count set below matches the
    // table.
    t.deleteAllRows();
    for (const QString& m : mots)
        t.addRow(Services::ConstruireLigneMots(m, QStringLiteral("def ") + m, rnd));
    Services::NbMotsEntree = static_cast<int>(mots.size());
}

// Draws with replacement, so a word can come up twice and callers must accept duplicates. The same
// n and seed give the same list.
inline QStringList motsFrancais(int n, unsigned graine = 7)
{
    static const QStringList base = QStringLiteral(
        "maison jardin soleil fenetre porte chemin riviere montagne foret oiseau arbre fleur nuage pluie "
        "orage vent neige glace hiver printemps automne ete village ville route voiture train avion bateau "
        "port plage sable vague mer ocean ile lac etang source pierre rocher colline vallee prairie champ "
        "ferme grange cheval vache mouton chevre poule canard lapin renard loup ours cerf sanglier abeille "
        "papillon fourmi araignee serpent lezard tortue grenouille poisson baleine dauphin requin crabe "
        "homard moule huitre etoile lune planete comete ciel aurore crepuscule minuit midi matin soir nuit "
        "jour semaine mois annee siecle horloge montre calendrier livre cahier crayon stylo gomme regle "
        "table chaise armoire lit tapis rideau lampe bougie miroir tableau cadre vase assiette verre "
        "couteau fourchette cuillere casserole poele four frigo cuisine salon chambre grenier cave escalier "
        "toit mur plancher plafond brique ciment sucre farine beurre lait fromage pain gateau tarte pomme "
        "poire cerise fraise raisin orange citron banane melon noix amande olive tomate carotte salade "
        "oignon ail poireau chou radis epinard haricot lentille riz pates soupe bouillon sel poivre musique "
        "chanson piano violon guitare tambour flute trompette danse theatre cinema peinture sculpture "
        "poesie roman conte legende histoire science chimie physique biologie ecole classe eleve maitre "
        "lecon devoir examen diplome metier medecin boulanger facteur pompier marin pilote jardinier "
        "menuisier forgeron tailleur cordonnier peintre musicien acteur ecrivain savant voyage valise "
        "billet carte boussole tresor pirate chateau donjon royaume princesse dragon sorciere fantome "
        "lutin geant nain fee baguette potion grimoire sortilege enigme mystere secret aventure").split(u' ');
    Random rnd(graine);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << base[rnd.inRange(0, static_cast<int>(base.size()) - 1)];
    return out;
}

// Both sizes count the number column or row: 16 leaves 15 columns for letters. They must be set
// before InitialiserTableau, which takes no arguments and so can only learn them from the shared
// state.
inline void grilleVide(int largeur, int hauteur)
{
    Services::NbCasesHoriz = largeur;
    Services::NbCasesVert = hauteur;
    Services::NbMotsHoriz = 0;
    Services::NbMotsVert = 0;
    InitialiserTableau();
}

inline void petiteGrille()
{
    grilleVide(11, 11);
    auto placer = [](const char* l, int c, int r, int dir) {
        const QString s = QString::fromLatin1(l);
        PlacerMot(s, s.toLower(), static_cast<int>(s.size()), c, r, dir, true, 0);
    };
    placer("CHAT", 2, 2, kHorizontal);
    placer("CRI", 2, 2, kVertical);
    placer("TOIT", 5, 2, kVertical);
    placer("IRAI", 2, 4, kHorizontal);
}

// Rows are the outer loop so the text reads like the grid, although ContenuCase takes the column
// first. A number code such as 4001 becomes '#', an empty or outside cell '.', and the small marks
// left around words stay visible as digits.
inline QString dessinTexte()
{
    QString s;
    for (int r = 1; r <= Services::NbCasesVert; ++r) {
        for (int c = 1; c <= Services::NbCasesHoriz; ++c) {
            const int x = Services::ContenuCase(c, r);
            if (estLettre(x))
                s += QChar(static_cast<char16_t>(x));
            else if (x > 4000)
                s += QLatin1Char('#');
            else if (x <= 0)
                s += QLatin1Char('.');
            else
                s += QString::number(x);
        }
        s += QLatin1Char('\n');
    }
    return s;
}

// nbMots is the number of table rows used, and numColonne the column whose letters were put in the
// grid. Pass normalisee only for a crossword already trimmed and numbered in reading order; the
// checks before that block hold without it.
inline QStringList defautsInvariants(const TextTableModel& table, int nbMots, int numColonne, bool normalisee)
{
    using namespace Services;
    QStringList d;
    auto defaut = [&d](const QString& s) { d << s; };
    const int H = NbMotsHoriz, V = NbMotsVert;
    if (H < 0 || H > 150 || V < 0 || V > 150)
        defaut(QStringLiteral("comptes hors capacité %1 %2").arg(H).arg(V));
    if (NbMotsRetenus != 0)
        defaut(QStringLiteral("NbMotsRetenus %1").arg(NbMotsRetenus));
    // At most 300 rejected words are counted. With 40 words the three counts must add up to 40;
    // with 500 words and 100 placed they must add up to 400.
    if (H + V + NbMotsRejetes != std::min(nbMots, H + V + 300))
        defaut(QStringLiteral("comptes %1 + %2 + %3 != %4").arg(H).arg(V).arg(NbMotsRejetes).arg(nbMots));
    // Which word covers each letter cell, per direction.
    QMap<QPair<int, int>, int> couvertH, couvertV;
    QMultiMap<QString, int> mots;  // every word of the table, placed or rejected
    for (int m = 0; m < nbMots; ++m)
        mots.insert(table.cell(m, 0), m);
    QStringList utilises;
    for (int dir = 1; dir <= 2; ++dir) {
        const int n = dir == 1 ? H : V;
        for (int i = 1; i <= n; ++i) {
            // Across and down words share the same arrays, so the number i within a direction is
            // first turned into the common index k.
            const int k = dir == 1 ? indexHoriz(i) : indexVert(i);
            const int c = CoordMot(k, 0), r = CoordMot(k, 1);
            const int ligneTable = MotRetenuIndex(k);
            if (CoordMot(k, 2) != i)
                defaut(QStringLiteral("numéro %1 de l'index %2").arg(CoordMot(k, 2)).arg(k));
            // The checks below read this table row, so a bad index ends the work on this word.
            if (ligneTable < 0 || ligneTable >= nbMots) {
                defaut(QStringLiteral("ligne de table %1").arg(ligneTable));
                continue;
            }
            if (MotRetenu(k) != table.cell(ligneTable, 0))
                defaut(QStringLiteral("mot %1 != %2").arg(MotRetenu(k), table.cell(ligneTable, 0)));
            utilises << MotRetenu(k);
            // Code points rather than UTF-16 units, because each cell holds one whole character as
            // an int.
            const QList<uint> lettres = table.cell(ligneTable, numColonne).toUcs4();
            // The step from one letter to the next. Subtracting it from the first letter's cell
            // gives the number cell: left of an across word, above a down word.
            const int dc = dir == 1 ? 1 : 0, dr = dir == 1 ? 0 : 1;
            // Number cell.
            if (!ContenuCase.inBounds(c - dc, r - dr)) {
                defaut(QStringLiteral("case de numéro hors matrice"));
                continue;
            }
            // Across 3 alone is stored as 4003 and down 2 alone as 5002; a cell serving both holds
            // 40035002. Any other content reads as -1, which can't equal a word number, so this
            // also proves that no letter stands just before the word.
            const int num = ContenuCase(c - dc, r - dr);
            const int lu = dir == 1 ? (estNumeroHoriz(num) ? num - 4000 : estNumeroCombine(num) ? horizDuCombine(num) : -1)
                                    : (estNumeroVert(num) ? num - 5000 : estNumeroCombine(num) ? vertDuCombine(num) : -1);
            if (lu != i)
                defaut(QStringLiteral("case de numéro du mot %1/%2 lit %3 (code %4)").arg(dir).arg(i).arg(lu).arg(num));
            for (int j = 0; j < lettres.size(); ++j) {
                const int x = c + j * dc, y = r + j * dr;
                // Letters start at 2 because column 1 and row 1 are kept for number cells.
                // Skipping the rest of the step also avoids reading a cell beyond the grid.
                if (x < 2 || y < 2 || x > NbCasesHoriz || y > NbCasesVert) {
                    defaut(QStringLiteral("lettre hors grille %1,%2").arg(x).arg(y));
                    continue;
                }
                if (ContenuCase(x, y) != static_cast<int>(lettres[j]))
                    defaut(QStringLiteral("lettre %1 du mot %2 absente en %3,%4").arg(j).arg(MotRetenu(k)).arg(x).arg(y));
                // One map per direction: a crossing puts the same cell in both maps, which is
                // allowed, while a second entry in the same map means two overlapping words.
                auto& couvert = dir == 1 ? couvertH : couvertV;
                if (couvert.contains({x, y}))
                    defaut(QStringLiteral("deux mots de même sens en %1,%2").arg(x).arg(y));
                couvert.insert({x, y}, i);
            }
            // The cell just past the last letter: an across word of 4 letters from column 2 ends
            // at 5, so column 6 is examined. A letter there would make the word read longer than
            // it is.
            const int fx = c + static_cast<int>(lettres.size()) * dc, fy = r + static_cast<int>(lettres.size()) * dr;
            if (ContenuCase.inBounds(fx, fy) && estLettre(ContenuCase(fx, fy)))
                defaut(QStringLiteral("lettre après le mot %1").arg(MotRetenu(k)));
        }
    }
    // Every letter belongs to a word; neighbouring letters belong to the same word.
    int minC = 99, minR = 99;
    for (int x = 1; x <= NbCasesHoriz; ++x)
        for (int y = 1; y <= NbCasesVert; ++y) {
            if (!estLettre(ContenuCase(x, y)))
                continue;
            minC = std::min(minC, x);
            minR = std::min(minR, y);
            if (!couvertH.contains({x, y}) && !couvertV.contains({x, y}))
                defaut(QStringLiteral("lettre orpheline en %1,%2").arg(x).arg(y));
            // Two down words side by side would show letters next to each other with no across
            // word joining them. The default -1 differs from every word number, so a neighbour
            // that no across word covers is reported too.
            if (estLettre(ContenuCase(x + 1, y)) &&
                (!couvertH.contains({x, y}) || couvertH.value({x, y}) != couvertH.value({x + 1, y}, -1)))
                defaut(QStringLiteral("lettres voisines hors d'un mot en %1,%2").arg(x).arg(y));
            if (estLettre(ContenuCase(x, y + 1)) &&
                (!couvertV.contains({x, y}) || couvertV.value({x, y}) != couvertV.value({x, y + 1}, -1)))
                defaut(QStringLiteral("lettres superposées hors d'un mot en %1,%2").arg(x).arg(y));
        }
    // Rejected words and placed words together are the table's words.
    QStringList tous = mots.keys();
    // The two lists are compared sorted but with repeats kept, so a word entered twice must be
    // found twice among placed and rejected words.
    for (int i = 1; i <= std::min(NbMotsRejetes, 300); ++i)
        utilises << MotRejete(i);
    std::sort(tous.begin(), tous.end());
    std::sort(utilises.begin(), utilises.end());
    // Beyond 300 words some rejected ones may be missing from the list, so the comparison would
    // fail on a sound grid.
    if (nbMots <= 300 && tous != utilises)
        defaut(QStringLiteral("mots placés et rejetés différents de la table"));
    // Without a placed word there is no letter corner to test: minC and minR would still be 99.
    if (normalisee && H + V > 0) {
        if (minC != 2 || minR != 2)
            defaut(QStringLiteral("coin des lettres en %1,%2").arg(minC).arg(minR));
        // Any positive value counts, a mark as well as a letter, so the outer edge need not
        // contain letters.
        bool derniereColonne = false, derniereLigne = false;
        for (int y = 1; y <= NbCasesVert; ++y)
            derniereColonne |= ContenuCase(NbCasesHoriz, y) > 0;
        for (int x = 1; x <= NbCasesHoriz; ++x)
            derniereLigne |= ContenuCase(x, NbCasesVert) > 0;
        if (!derniereColonne || !derniereLigne)
            defaut(QStringLiteral("grille non rognée"));
        // Reading order: across numbers by row then column, down by column then row.
        for (int i = 2; i <= H; ++i) {
            const int a = indexHoriz(i - 1), b = indexHoriz(i);
            // Pairs compare row first, then column: (2, 7) comes before (4, 2). Equality is a
            // fault as well, since two across words can't start in the same cell.
            if (std::make_pair(CoordMot(a, 1), CoordMot(a, 0)) >= std::make_pair(CoordMot(b, 1), CoordMot(b, 0)))
                defaut(QStringLiteral("ordre des mots horizontaux %1").arg(i));
        }
        for (int i = 2; i <= V; ++i) {
            const int a = indexVert(i - 1), b = indexVert(i);
            if (std::make_pair(CoordMot(a, 0), CoordMot(a, 1)) >= std::make_pair(CoordMot(b, 0), CoordMot(b, 1)))
                defaut(QStringLiteral("ordre des mots verticaux %1").arg(i));
        }
        // Shuffled clue orders: permutations of 1..H and 1..V.
        for (int dir = 1; dir <= 2; ++dir) {
            const auto& ordre = dir == 1 ? MotRetenuHasHori : MotRetenuHasVert;
            const int n = dir == 1 ? H : V;
            // Sorts a copy, so the shuffled order in the shared state stays as it was. For three
            // words {2, 3, 1} passes, while {1, 1, 3} or a list of another length fails.
            std::vector<int> v(ordre.begin(), ordre.end());
            std::sort(v.begin(), v.end());
            std::vector<int> attendu(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                attendu[static_cast<size_t>(i)] = i + 1;
            if (v != attendu)
                defaut(QStringLiteral("ordre mélangé %1 n'est pas une permutation").arg(dir));
        }
    }
    return d;
}

} // namespace testmcr
