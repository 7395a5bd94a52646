#pragma once
// What a document holds, held in memory between the file and the shared
// state. Saving copies the shared state into a Document and encodes it;
// opening decodes the bytes into a Document, checks it whole, and only then
// copies it into the shared state. Nothing here touches a file or a window.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include "platform/CheckedArray.h"

namespace Documents {

// The four kinds of document, by their kind tag ("Type1" to "Type4").
enum class Genre {
    Aucun,       // nothing read (plain text, failure)
    Entree,      // "Type1": the word table
    Quelvine,    // "Type2": a Quelvine grid
    MotCroise,   // "Type3": a crossword
    MotMystere,  // "Type4": a mystery word
    Inconnu,     // another kind tag: only the word-entry page is read
};

inline const QString kMagie = QStringLiteral("***QuVi***");
inline constexpr int kLongueurMagie = 10;
inline const QString kCreateurMac = QStringLiteral("Mac");

// Version thresholds of the layout.
inline constexpr int kVersionColonnesAccents = 121;   // below: rows lack columns 4 and 5
inline constexpr int kVersionColonnesAnagrammes = 210;  // below: rows lack columns 7 and 8
inline constexpr int kVersionCroisementsPlus = 310;   // below: the Quelvine body lacks its "X+" flag

// Limits of the format.
inline constexpr int kMaxPString = 255;
inline constexpr int kMaxInt16 = 32767;
inline constexpr int kBorneTableau = 300;   // upper bound of the word arrays
inline constexpr int kBorneGrille = 31;     // upper bound of the grid arrays (0..31)

// "Type1" ... "Type4" for a kind (empty for the others).
QString TypeDuGenre(Genre g);
// The kind of a kind tag, letter case ignored.
Genre GenreDuType(const QString& typeFichier);
// ".Kz1" ... ".Kz4" for a kind (empty for the others).
QString ExtensionDuGenre(Genre g);

// The five sort buttons of the word-entry window. Documents store one Bool
// per button, in the order A-Z, Z-A, Hasard, Long-court, Court-long.
enum class TriMots { Aucun, Alpha, AlphaInv, Hasard, Long, LongInv };
std::array<bool, 5> BooleensDuTri(TriMots t);
// The button that stays selected when the five values are set in turn: the
// last one that is true (none when all are false).
TriMots TriDesBooleens(const std::array<bool, 5>& b);

// What the word-entry window holds besides the word table: the text of its
// field and its selected sort button. The window passes it to the writer.
struct PageEntree {
    QString texte;
    TriMots tri = TriMots::Long;
};

// The word-entry page as a document carries it.
struct PageDocument {
    QString texte;                 // the entry text, TABs still in it
    QVector<QStringList> lignes;   // rows of nine cells (column 6 empty)
    std::array<bool, 5> tris{};    // A-Z, Z-A, Hasard, Long-court, Court-long
    bool lettresAccentuees = false;
    int typeAccents = 0;
};

// A picture path or name as a document stored it: the bytes read and the
// text they were decoded to. Written back as those bytes while the text is
// unchanged, so that a name in an earlier system's 8-bit encoding survives a
// save as it stands.
struct CheminLu {
    QByteArray octets;
    QString texte;
};

// The globals that the three kind bodies carry, named as in the shared state.
// A document of one kind uses only the fields of its body.
struct CorpsDocument {
    // Shared by the three grid kinds.
    QString PoliceGrille, PoliceTexte;
    int TaillePoliceGrille = 0, TaillePoliceTexte = 0;
    int NbCasesHoriz = 0, NbCasesVert = 0;
    CheckedArray2<int> ContenuCase{kBorneGrille, kBorneGrille, 0};
    CheckedArray<QString> MotRetenu{kBorneTableau};
    CheckedArray<QString> MotRejete{kBorneTableau};
    CheckedArray<int> MotRetenuIndex{kBorneTableau, 0};
    CheckedArray2<int> CoordMot{kBorneTableau, 3, 0};
    int NbMotsRetenus = 0, NbMotsRejetes = 0, NbMotsEntree = 0, NbLettresEntree = 0, NbTentatives = 0;
    bool OmbrePortee = false;
    QColor CouleurCases, CouleurNumHoriz, CouleurNumVert, CouleurMotMyst;

    // Quelvine grid.
    QString AnnonceQuVi, MotACacher, MotACacherMaj, Quelvine, QuelvineMaj, TitreQuvi;
    int NbCasesLibres = 0, NbCasesReservees = 0, TypeDirection = 0;
    bool CroisementsPlus = true;
    CheckedArray2<int> CoordQuelvine{30, 2, 0};
    CheckedArray<int> NumCaseHorizDep{5, 0}, NumCaseHorizArr{5, 0}, NumCaseVertDep{5, 0}, NumCaseVertArr{5, 0};
    QString CheminFichierImage, NomImage;
    CheminLu CheminImageLu, NomImageLu;   // their bytes in the document read (empty when none)

    // Crossword.
    QString TitreMoCr, TitreColMcrH, TitreColMcrV, QuelvineMoCr;
    int NbMotsHoriz = 0, NbMotsVert = 0;
    CheckedArray2<int> CoordMotsEntiers{5, 2, 0};
    CheckedArray2<bool> CouleurCasesMoCr{kBorneGrille, kBorneGrille, false};
    CheckedArray2<int> NumCasesMoCr{kBorneGrille, kBorneGrille, 0};
    bool SansNumerosMoCr = false;
    QVector<int> MotRetenuHasHori, MotRetenuHasVert;   // exactly NbMotsHoriz / NbMotsVert entries

    // Mystery word.
    QString TitreMoMy, MotMystere, MotMystereMaj, MotMystereSansAccents, MotMystereAvecAccents;
    int NumColMotMyst = 0;
    bool SansNumerosMoMy = false;
    QVector<int> MotRetenuHasard;                       // exactly NbMotsRetenus entries
};

// One document in memory.
struct Document {
    int version = 0;
    QString createur;
    QString typeFichier;   // the kind tag as stored
    Genre genre = Genre::Aucun;
    PageDocument page;
    CorpsDocument corps;
    // The word table lacked columns that had to be computed from the words:
    // the opened document then counts as changed.
    bool colonnesCalculees = false;
};

// The current shared state as a document of the given kind, the word table
// taken from Services::ListeMots() and the page from the word-entry window.
// The clue orders are copied up to their counts as far as the arrays hold
// entries (the writer refuses an order shorter than its count).
Document CapturerEtat(const QString& typeFichier, const PageEntree& page);

// Checks a decoded document against the limits of the format and of the
// shared arrays. Returns an empty text when it may be applied, else what is
// wrong, in French.
QString VerifierDocument(const Document& d);

// Copies a checked document into the shared state: the word table, the
// header globals, the letter form and the globals of its kind's body (and
// only those). Loading flags, windows and the picture are left to the caller.
// A Quelvine grid's picture path and name are kept with the bytes the
// document stored them in, which CapturerEtat hands back to the writer.
void AppliquerDocument(const Document& d);

// The document name of a file: its display name without its extension
// ("Grille du 12.03.2024" for "Grille du 12.03.2024.Kz2"; a name whose last
// full stop is followed by no extension stays whole).
QString NomDocumentDuFichier(const QString& chemin);

// Whether a cell value is a valid code of the kind's grid.
bool CodeCaseQuelvineValide(int v);
bool CodeCaseMotCroiseValide(int v);
bool CodeCaseMotMystereValide(int v);

// The letter column of the word table for a letter form (2, 4 or 5).
int ColonneDeLaForme(int typeAccents);

} // namespace Documents
