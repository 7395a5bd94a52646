/*
 * Builds the grid by repeated greedy attempts on the shared arrays of Services. Each attempt
 * clears them, then PlacerUnMot offers every table row to MotTient cell by cell and hands the
 * outcome to PlacerMot. MeilleureTentative copies the shared state whenever an attempt beats the
 * best count, since the next attempt overwrites it. At the end the best copy is put back, and only
 * then shifted, renumbered, given its clue orders and trimmed, because these steps work on
 * whatever the shared state holds.
 */
#include "crossword/CompositionMCr.h"
#include <algorithm>
#include "app/Services.h"
#include "crossword/GrilleMCr.h"
#include "crossword/NormalisationMCr.h"
#include "crossword/ServicesGrilleMCr.h"
#include "platform/Random.h"
#include "platform/TextTableModel.h"

namespace MotsCroises {

void MeilleureTentative::enregistrer(int oxGrille, int oyGrille)
{
    using namespace Services;
    motRetenu_.assign(MotRetenu.begin(), MotRetenu.end());
    motRejete_.assign(MotRejete.begin(), MotRejete.end());
    motRetenuIndex_.assign(MotRetenuIndex.begin(), MotRetenuIndex.end());
    contenuCase_ = ContenuCase.values();
    coordMot_ = CoordMot.values();
    nbHoriz_ = NbMotsHoriz;
    nbVert_ = NbMotsVert;
    nbRejetes_ = NbMotsRejetes;
    nbRetenus_ = NbMotsRetenus;
    ox_ = oxGrille;
    oy_ = oyGrille;
    presente_ = true;
}

bool MeilleureTentative::lire(int& oxGrille, int& oyGrille) const
{
    using namespace Services;
    if (!presente_)
        return false;
    // The words are copied into the arrays in place, without resizing: these must still have at
    // least as many elements as when the attempt was stored.
    std::copy(motRetenu_.begin(), motRetenu_.end(), MotRetenu.begin());
    std::copy(motRejete_.begin(), motRejete_.end(), MotRejete.begin());
    std::copy(motRetenuIndex_.begin(), motRetenuIndex_.end(), MotRetenuIndex.begin());
    ContenuCase.setValues(contenuCase_);
    CoordMot.setValues(coordMot_);
    NbMotsHoriz = nbHoriz_;
    NbMotsVert = nbVert_;
    NbMotsRejetes = nbRejetes_;
    NbMotsRetenus = nbRetenus_;
    oxGrille = ox_;
    oyGrille = oy_;
    return true;
}

bool MotTient(const QList<uint>& lettres, int c, int r, int direction, bool premierMot)
{
    const auto& grille = Services::ContenuCase;
    const int n = static_cast<int>(lettres.size());
    const bool horiz = direction == kHorizontal;
    const int dc = horiz ? 1 : 0, dr = horiz ? 0 : 1;
    // The cells just before and just after the word must both lie in the matrix, as both are read
    // below.
    if (n < 1 || !grille.inBounds(c - dc, r - dr) || !grille.inBounds(c + n * dc, r + n * dr))
        return false;
    const int avant = grille(c - dc, r - dr);
    if (estLettre(avant) || avant == kHors)
        return false;
    // The cell after the word is looked at only up to kDerniereCaseLettre, the last column or row
    // that can hold a letter.
    if ((horiz ? c + n : r + n) <= kDerniereCaseLettre && estLettre(grille(c + n * dc, r + n * dr)))
        return false;
    int croisements = 0;
    for (int i = 0; i < n; ++i) {
        const int x = grille(c + i * dc, r + i * dr);
        if (x == static_cast<int>(lettres[i])) {
            ++croisements;
            continue;
        }
        if (x == kVide)
            continue;
        // An across word may cover only the mark kMarqueVert, a down word only kMarqueHoriz. A
        // down word is also refused when its first cell is marked and the cell before it holds a
        // code from kLettreMin up, which is no letter at this point.
        if (horiz) {
            if (x != kMarqueVert)
                return false;
        } else {
            if (x != kMarqueHoriz || (i == 0 && avant >= kLettreMin))
                return false;
        }
    }
    // When every letter is already there, the word would add nothing to the grid: it lies wholly
    // on letters placed before.
    if (croisements == n)
        return false;
    return premierMot || croisements > 0;
}

bool PlacerUnMot(const QString& lettres, const QString& mot, int ligneTable, int w, int h, Random& rnd,
                 EtatTentative& etat)
{
    using namespace Services;
    // Code points, not UTF-16 units, so that a character outside the basic plane takes one cell.
    const QList<uint> codes = lettres.toUcs4();
    const int n = static_cast<int>(codes.size());
    const bool valide = n > 0 && std::all_of(codes.begin(), codes.end(), [](uint x) {
                            return x >= static_cast<uint>(kLettreMin) && x <= static_cast<uint>(kLettreMax);
                        });
    // The order of the two directions, even odds, drawn for every word.
    Direction(0) = static_cast<int>(10 * rnd.number());
    // A draw of 0.37 gives 3, so down is tried first and across second; from 5 on, across comes
    // first.
    Direction(1) = Direction(0) > 4 ? kHorizontal : kVertical;
    Direction(2) = Direction(0) > 4 ? kVertical : kHorizontal;
    for (int essai = 1; valide && essai <= 2; ++essai) {
        const int dir = Direction(essai);
        // A direction that has reached its maximum is skipped, but the word may still go in the
        // other one.
        if ((dir == kHorizontal ? NbMotsHoriz : NbMotsVert) >= kMaxMotsDirection)
            continue;
        int c0 = 2, r0 = 2, derniereC, derniereR;
        if (dir == kHorizontal) {
            if (etat.premierMot) {
                const double r1 = rnd.number(), r2 = rnd.number();
                // With w = 21, n = 5 and r1 = 0.5 the start column is 2 + 8 = 10, and the last one
                // allowed is 21 - 5 + 1 = 17. A word of 21 letters gets a last column of 1, so the
                // scan below never runs: the longest across word has w - 1 letters.
                c0 = 2 + static_cast<int>(r1 * (w - n));
                r0 = 2 + static_cast<int>(r2 * (h - 1));
            }
            derniereC = w - n + 1;
            derniereR = h;
        } else {
            if (etat.premierMot) {
                const double r1 = rnd.number(), r2 = rnd.number();
                c0 = 2 + static_cast<int>(r1 * (w - 1));
                r0 = 2 + static_cast<int>(r2 * (h - n));
            }
            derniereC = w;
            derniereR = h - n + 1;
        }
        // Column by column, each from r0 down, the first fit wins; no better crossing is sought.
        // After the first word the scan starts at (2, 2).
        for (int c = c0; c <= derniereC; ++c)
            for (int r = r0; r <= derniereR; ++r) {
                if (!MotTient(codes, c, r, dir, etat.premierMot))
                    continue;
                if (etat.premierMot) {
                    etat.oxGrille = c;
                    etat.oyGrille = r;
                    etat.premierMot = false;
                }
                // The smallest column and row may come from different words; together they give
                // the corner DecalerGrille shifts from.
                etat.oxGrille = std::min(etat.oxGrille, c);
                etat.oyGrille = std::min(etat.oyGrille, r);
                PlacerMot(lettres, mot, n, c, r, dir, true, ligneTable);
                return true;
            }
    }
    // A refused word goes through the same routine, with the flag false and no position, so that
    // it is recorded too.
    PlacerMot(lettres, mot, n, 0, 0, 0, false, ligneTable);
    return false;
}

void MelangerOrdresDefinitions(Random& rnd)
{
    auto melanger = [&rnd](CheckedArray<int>& ordre, int n) {
        n = std::clamp(n, 0, kMaxMotsDirection);
        // The argument is the highest index, not the count: n = 3 gives elements 0 to 2, and n = 0
        // gives an empty array.
        ordre.redim(n - 1);
        for (int i = 0; i < n; ++i)
            ordre(i) = i + 1;
        // Each element, from the last down, changes places with one drawn among itself and those
        // before it, so the array stays a permutation of 1..n.
        for (int i = n - 1; i > 0; --i)
            std::swap(ordre(i), ordre(rnd.inRange(0, i)));
    };
    melanger(Services::MotRetenuHasHori, Services::NbMotsHoriz);
    melanger(Services::MotRetenuHasVert, Services::NbMotsVert);
}

ResultatComposition ComposerGrilleMCr(const TextTableModel& table, int nbMots, Random& rnd,
                                      const ParametresComposition& p, const RappelsComposition& rappels)
{
    using namespace Services;
    ResultatComposition res;
    NbTentatives = p.nbTentatives;
    // Letters lie in columns and rows 2..30 so that every mark stays in the matrix.
    NbCasesHoriz = std::clamp(p.nbCasesHoriz, 2, kDerniereCaseLettre);
    NbCasesVert = std::clamp(p.nbCasesVert, 2, kDerniereCaseLettre);
    const int nbLignes = std::clamp(nbMots, 0, table.rows());
    MeilleureTentative meilleure;
    int meilleurCompte = 0;
    for (int t = 1; t <= p.nbTentatives; ++t) {
        // The first attempt is made without asking, so a cancelled run still has one attempt to
        // keep.
        if (t > 1 && rappels.annuler && rappels.annuler()) {
            res.annulee = true;
            break;
        }
        NbMotsRejetes = 0;
        NbMotsRetenus = 0;
        NbMotsHoriz = 0;
        NbMotsVert = 0;
        InitialiserTableau();
        MotRetenuHasHori.redim(kMaxMotsDirection);
        MotRetenuHasVert.redim(kMaxMotsDirection);
        EtatTentative etat;
        for (int m = 0; m < nbLignes; ++m)
            PlacerUnMot(table.cell(m, p.numColonne), table.cell(m, 0), m, NbCasesHoriz, NbCasesVert, rnd, etat);
        res.tentatives = t;
        // A tie keeps the earlier attempt; an attempt that placed nothing is never kept.
        if (NbMotsHoriz + NbMotsVert > meilleurCompte) {
            // Stored before the shift for display below: the copy keeps its unshifted coordinates,
            // and the final shift is applied to it just once.
            meilleure.enregistrer(etat.oxGrille, etat.oyGrille);
            meilleurCompte = NbMotsHoriz + NbMotsVert;
        }
        // Without a placed word the smallest column and row are still 0 and there is nothing to
        // shift.
        if (p.montrerEtapes && !etat.premierMot) {
            DecalerGrille(etat.oxGrille, etat.oyGrille);
            RenumeroterGrille();
        }
        if (rappels.tentativeTerminee)
            rappels.tentativeTerminee(t);
    }
    res.motsPlaces = meilleurCompte;
    // Until here the shared state is that of the last attempt, not of the best one.
    if (meilleure.lire(res.oxGrille, res.oyGrille)) {
        DecalerGrille(res.oxGrille, res.oyGrille);
        RenumeroterGrille();
        MelangerOrdresDefinitions(rnd);
        AdapterDimensionsGrille();
    } else {
        // No attempt placed a word, so the last one left both counts at 0 and both orders come out
        // empty.
        MelangerOrdresDefinitions(rnd);
    }
    return res;
}

} // namespace MotsCroises
