#pragma once
#include <QHashFunctions>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>
#include "platform/Random.h"
#include "quelvine/GrilleControle.h"
#include "quelvine/VerificationGrille.h"

// The Quelvine grid generator: places the words of the word table into the
// grid of the shared state, attempt after attempt, keeps the best attempt,
// writes the quelvine into the free cells and verifies the finished grid.
//
// It works on the shared state of Services (the grid Services::ContenuCase, the
// placed and rejected word records, the quelvine) and on its own cover layers.
// It has no widget: the Quelvine window owns one composer, calls it from its
// handlers, repaints and shows the statistics through the attempt callback,
// and acts on the returned results (hidden-word dialog, report window or
// grid-correct message).
namespace quelvine {

// Step (dx, dy) of a direction code 1..32 (base ((code - 1) mod 8) + 1:
// 1 E, 2 SE, 3 S, 4 SO, 5 O, 6 NO, 7 N, 8 NE), rows growing downward.
struct Pas {
    int dx = 0;
    int dy = 0;
};
Pas pasDeDirection(int code);
// French compass name of a step: "N", "NE", "E", "SE", "S", "SO", "O", "NO";
// empty for (0, 0).
QString nomDeDirection(int dx, int dy);

// What the window learns at the end of each attempt.
struct InfoEssai {
    int numero = 0;          // attempts made so far, from 1
    bool complete = false;   // this attempt completed the grid
    int casesLibres = 0;     // free cells this attempt left
    bool annulee = false;    // the cancel keys were pressed: the run ends after this attempt
};

// The composition's links with the window.
struct RappelsComposition {
    // Tells whether the user pressed the cancel keys; asked once per attempt.
    std::function<bool()> annulation;
    // Called after every attempt, with the attempt's grid in the shared state:
    // the window shows the statistics and, when every attempt is to be shown
    // (Services::Voir10Etapes) and the run was not cancelled, repaints the grid.
    std::function<void(const InfoEssai&)> essaiTermine;
};

// Outcome of writing the quelvine into the free cells (PlacerQuelvine).
struct ResultatRemplissage {
    // The letters went into the free cells (their count matched): "Imprimer"
    // becomes the window's default button instead of "Placer".
    bool ecrit = false;
    // A word quelvine was written: the check box that marks its cells
    // (BtnMontrerQV) is enabled and ticked.
    bool marquerQuelvine = false;
    // The verification that ends every fill: the report window lists the
    // findings, or the grid-correct message is shown when there are none.
    ResultatVerification verification;
};

// Outcome of a composition (ComposerQuelvine).
struct ResultatComposition {
    // False when nothing was composed: empty word table, or a grid size outside
    // 1..30; the shared state is then untouched.
    bool composee = false;
    int essais = 0;                    // attempts made
    bool annulee = false;              // stopped by the cancel keys
    bool grilleComplete = false;       // an attempt completed the grid
    bool meilleurEssaiRestaure = false;// the best attempt was brought back
    // The imposed word filled the free cells: the fill and its verification.
    std::optional<ResultatRemplissage> remplissage;
    // Otherwise the hidden-word dialog is to be shown (Services::Quelvine holds
    // the rejected word that fits the free cells, or is empty).
    bool montrerMotACacher = false;
    // Words of the table in neither list because the rejected list was full
    // (more than 300 rejections).
    int nbMotsNonEnregistres = 0;
};

class ComposeurQuelvine {
public:
    // hasard: the random source of every draw (the window passes
    // Services::NombreAuHasard; tests pass a seeded one).
    explicit ComposeurQuelvine(Random& hasard);
    ~ComposeurQuelvine();
    ComposeurQuelvine(const ComposeurQuelvine&) = delete;
    ComposeurQuelvine& operator=(const ComposeurQuelvine&) = delete;

    void setHasard(Random& hasard) { hasard_ = &hasard; }

    // The attempt loop. Tries the rows 0..Services::NbMotsEntree - 1 of the word
    // table in order (no more than the table holds), each attempt from the
    // emptied grid (reserve kept), with the letters of column
    // Services::NumColonne, the level Services::TypeDirection and the crossing
    // rule Services::CroisementsPlus, up to
    // Services::NbTentatives attempts (at least one); stops at the first
    // complete attempt or when the cancel test answers true, otherwise brings
    // back the attempt with the fewest free cells (the earliest of equals).
    // Then writes the imposed word (Services::MotACacherMaj) into the free cells
    // when it completed the grid, or asks for the hidden-word dialog.
    // Sets Services::QuelvineAlea to false first.
    ResultatComposition ComposerQuelvine(const RappelsComposition& rappels = {});

    // Fills Services::Direction(1..8) with the direction codes (1..32) of one word,
    // in the order they are tried, drawn for the level (0 very easy, 1 easy,
    // 2 medium, 3 difficult; any other value is taken as medium).
    void TirageDirections(int niveau);

    // Records a word: placed, its letters go into the free cells of its path from
    // (colonne, ligne) by steps (dx, dy) and it becomes placed word
    // NbMotsRetenus + 1 with its cells, letter form, table row and cover layer;
    // not placed (or the placed-word records full), it becomes rejected word
    // NbMotsRejetes + 1, as long as the rejected list has room.
    void PlacerMot(const QString& lettres, const QString& mot, int colonne, int ligne, int dx, int dy, bool place,
                   int index);

    // Looks among the rejected words of the current attempt (those recorded by
    // PlacerMot or by the attempt loop) for the first one whose letter form has
    // exactly Services::NbCasesLibres letters and that is no placed word, nor
    // one written with other accents or another letter case
    // (Services::FormeComparable); makes it the quelvine (Services::Quelvine,
    // Services::QuelvineMaj) and answers true.
    bool ChercherMotACacher();

    // Writes Services::QuelvineMaj into the free cells in reading order when its
    // letter count equals Services::NbCasesLibres (a word quelvine also records
    // its cells in Services::CoordQuelvine, and must not exceed 30 letters; a
    // random or given fill, Services::QuelvineAlea, empties the quelvine
    // afterwards), then verifies the grid. Callers set Services::Quelvine,
    // QuelvineMaj and QuelvineAlea first.
    ResultatRemplissage PlacerQuelvine();

    // Searches the grid for unintended occurrences of its short placed words.
    ResultatVerification VerifierGrille() const;

    // The best attempt, kept in memory: saves the current attempt (grid, counts,
    // word records with their letter forms, every cover layer) / brings it back
    // and forgets it. Reading with nothing saved changes nothing.
    void EnregistrementTemporaire();
    void LectureTemporaire();
    bool meilleurEssaiEnregistre() const;

    // Rebuilds the letter forms of the placed words (Services::MotRetenuPourVerif)
    // and the cover layers from Services::CoordMot and the grid, for a grid that
    // was not composed in this session (a document just read). Records whose
    // cells are not a straight run of letters inside the grid get an empty letter
    // form and no layer.
    void ReconstruireCouches();

    // The current attempt is complete.
    bool grilleComplete() const { return grilleComplete_; }
    // Cover layers of the current grid, numbered in placement order.
    const GrilleControle& grilleControle() const { return couches_; }
    GrilleControle& grilleControle() { return couches_; }
    // Table row (from 0) of rejected word r (1..Services::NbMotsRejetes).
    int ligneRejetee(int r) const;

private:
    struct Mot;
    struct Essai;
    void preparerMots(int nbMots);
    void commencerEssai(int largeur, int hauteur);
    void etapeMot(int m, int largeur, int hauteur);
    bool chercherPosition(const Mot& mot, int dx, int dy, int largeur, int hauteur, int& x0, int& y0);
    void placer(const char32_t* lettres, int longueur, const QString& formeDesLettres, const QString& mot, int colonne,
                int ligne, int dx, int dy, int index);
    void rejeter(const QString& formeDesLettres, int longueur, const QString& mot, int index);
    void testerCompletion();
    // Whether the word (`mot` as typed, `ecrit` as the grid writes it) is
    // one of the placed words once accents and letter case are folded: one
    // of its two forms is one of a placed word's two forms.
    bool estMotPlace(const QString& mot, const QString& ecrit);

    Random* hasard_;
    GrilleControle couches_;
    bool grilleComplete_ = false;
    bool premierMot_ = false;
    // Parallel to Services::MotRejete: table row and letter count of each rejected word.
    std::vector<int> ligneRejetee_;
    std::vector<int> longueurRejetee_;
    std::vector<QString> formeRejetee_;
    // The comparison form of each word met, computed once.
    std::unordered_map<QString, QString> formesComparables_;
    std::vector<Mot> mots_;
    // The grid as bit masks, one bit a row (bit y for row y) and one mask a
    // column: the free cells, and for each letter of the table's words the
    // cells that hold it. They let the search test every row of a column at once.
    std::unordered_map<char32_t, int> numeroLettre_;
    std::vector<std::uint64_t> cellulesLettre_;  // letter number x 32 + column
    std::array<std::uint64_t, 32> cellulesLibres_{};
    // Accepted start cells of one direction, found before one is drawn.
    std::vector<std::array<int, 2>> candidats_;
    std::unique_ptr<Essai> meilleur_;
};

// The hidden-word dialog's fills, as its "Valider" stores them before the
// window calls PlacerQuelvine:
// - a word quelvine: the word as typed, and its letter form in the grid's
//   letter form (Services::TypeAccents), the letters that go into the grid;
void ValiderQuelvineMot(const QString& mot);
// - Services::NbCasesLibres random capitals A-Z (lower case in letter form 2);
//   clears the announcement line;
void ValiderLettresAuHasard(Random& hasard);
// - the given letters repeated over the free cells, as typed.
void ValiderLettresDonnees(const QString& lettres);
// The given letters repeated whole, then cut, to n characters (ABC, 8: ABCABCAB).
QString lettresRepetees(const QString& lettres, int n);

} // namespace quelvine
