/*
 * Moves document data between the codec and the running program, and judges whether it may be
 * used. CapturerEtat copies the Services state into a Document for saving, and AppliquerDocument
 * copies one back after opening. AppliquerDocument tests nothing itself, so VerifierDocument must
 * have accepted the document before. The picture's bytes as read have no place in Services:
 * AppliquerDocument leaves them in imageLue(), where the next CapturerEtat finds them. The small
 * functions at the top convert kinds, sorts, letter forms and file names to and from their stored
 * forms.
 */
#include "documents/DonneesDocument.h"
#include <QDir>
#include <QFileInfo>
#include "app/Services.h"
#include "entry/Nettoyage.h"

namespace Documents {

// These strings are written in the document header, so changing one makes documents already saved
// read as Genre::Inconnu. Inconnu itself gives an empty string.
QString TypeDuGenre(Genre g)
{
    switch (g) {
    case Genre::Entree: return QStringLiteral("Type1");
    case Genre::Quelvine: return QStringLiteral("Type2");
    case Genre::MotCroise: return QStringLiteral("Type3");
    case Genre::MotMystere: return QStringLiteral("Type4");
    default: return QString();
    }
}

// Searches through TypeDuGenre, which keeps the strings in one place. "type2" gives Quelvine since
// case is ignored; a type that matches none of the four gives Inconnu.
Genre GenreDuType(const QString& typeFichier)
{
    for (Genre g : {Genre::Entree, Genre::Quelvine, Genre::MotCroise, Genre::MotMystere})
        if (typeFichier.compare(TypeDuGenre(g), Qt::CaseInsensitive) == 0)
            return g;
    return Genre::Inconnu;
}

QString ExtensionDuGenre(Genre g)
{
    switch (g) {
    case Genre::Entree: return QStringLiteral(".Kz1");
    case Genre::Quelvine: return QStringLiteral(".Kz2");
    case Genre::MotCroise: return QStringLiteral(".Kz3");
    case Genre::MotMystere: return QStringLiteral(".Kz4");
    default: return QString();
    }
}

// The position of a flag is its place in the document, as ecrirePage writes the array in order. At
// most one flag is set, and Aucun sets none.
std::array<bool, 5> BooleensDuTri(TriMots t)
{
    std::array<bool, 5> b{};
    switch (t) {
    case TriMots::Alpha: b[0] = true; break;
    case TriMots::AlphaInv: b[1] = true; break;
    case TriMots::Hasard: b[2] = true; break;
    case TriMots::Long: b[3] = true; break;
    case TriMots::LongInv: b[4] = true; break;
    case TriMots::Aucun: break;
    }
    return b;
}

// The reverse of BooleensDuTri, so ordre must follow the same positions. A document may hold
// several flags: the last one set wins, so flags 0 and 3 together give Long. With none set the
// result is Aucun.
TriMots TriDesBooleens(const std::array<bool, 5>& b)
{
    static const TriMots ordre[5] = {TriMots::Alpha, TriMots::AlphaInv, TriMots::Hasard, TriMots::Long,
                                     TriMots::LongInv};
    TriMots t = TriMots::Aucun;
    for (int i = 0; i < 5; ++i)
        if (b[static_cast<size_t>(i)])
            t = ordre[i];
    return t;
}

// Form 1 reads its letters from column 4 of the word table and form 2 from column 5. Form 0 and
// unexpected values fall back to column 2.
int ColonneDeLaForme(int typeAccents)
{
    switch (typeAccents) {
    case 1: return 4;
    case 2: return 5;
    default: return 2;
    }
}

QString NomDocumentDuFichier(const QString& chemin)
{
    // Only an extension is cut: the last full stop followed by one to four
    // letters or digits, one at least a letter (".Kz1", ".txt"). Other full
    // stops belong to the name ("Grille du 12.03.2024.Kz2", "v1.2").
    const QString nom = QFileInfo(chemin).fileName();
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    if (point < 0)
        return nom;
    const QString extension = nom.mid(point + 1);
    bool lettre = false;
    for (QChar c : extension) {
        // isLetterOrNumber accepts letters of many scripts, so the test on the code limits the
        // extension to ASCII. One other character, such as a space or an accent, makes the whole
        // ending part of the name.
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80))
            return nom;
        lettre = lettre || c.isLetter();
    }
    // "Grille du 12.03.2024" ends in "2024", which has no letter, and stays whole; "Grille.Kz2"
    // gives "Grille". An ending of five characters or more is kept, as is a name that ends with a
    // full stop.
    return lettre && extension.size() <= 4 ? nom.left(point) : nom;
}

namespace {
constexpr int kMaxCodePoint = 0x10FFFF;

// The picture path and name of the last Quelvine grid opened, as its
// document stored them: a save writes those bytes again while the path and
// name are unchanged.
struct ImageLue {
    CheminLu chemin, nom;
};
// The single shared instance, built on first use. AppliquerDocument replaces it when it opens a
// Quelvine grid, and CapturerEtat copies it into the document to be saved.
ImageLue& imageLue()
{
    static ImageLue i;
    return i;
}

// Surrogates are left out because they are halves of a character, not characters.
bool estValeurScalaire(int v) { return v >= 0 && v <= kMaxCodePoint && !(v >= 0xD800 && v <= 0xDFFF); }

// A letter of the crossword and mystery-word grids. Codes 4000 to 5999 are
// the number cells' range; the letter forms (taken through Mac OS Roman) never
// give a letter there.
bool estLettreDeGrille(int v, int minimum) { return v >= minimum && estValeurScalaire(v) && !(v >= 4000 && v <= 5999); }

template <typename T>
void copierTableau(CheckedArray<T>& dest, const CheckedArray<T>& src)
{
    // Stops at the smaller of the two upper bounds, so arrays of different sizes can be copied
    // either way. The destination keeps its size, and its entries past the source's bound keep
    // their values.
    for (int i = 0; i <= dest.ubound() && i <= src.ubound(); ++i)
        dest(i) = src(i);
}

// The first n entries of an array, as far as it holds them.
QVector<int> premiersElements(const CheckedArray<int>& a, int n)
{
    QVector<int> v;
    // Counts from entry 0. When the array is shorter than n the result is shorter too, and
    // Ecrivain::compte then refuses the save because run and count differ.
    for (int i = 0; i < n && a.inBounds(i); ++i)
        v.append(a(i));
    return v;
}

void remplirTableau(CheckedArray<int>& a, const QVector<int>& v)
{
    // redim takes the last index, not the number of entries: five values give 4, and an empty
    // vector gives -1.
    a.redim(static_cast<int>(v.size()) - 1);
    for (int i = 0; i < v.size(); ++i)
        a(i) = v[i];
}

int longueur(const QString& s) { return Services::NombreCaracteres(s); }

// Collects the first fault found.
struct Controle {
    QString faute;
    // The result tells whether no fault has been found so far, not whether this value alone is
    // good: after an earlier fault it is false even for a value within bounds. The message names
    // the first fault, as later ones do not replace it.
    bool entre(int v, int lo, int hi, const char* quoi)
    {
        if (faute.isEmpty() && (v < lo || v > hi))
            faute = QStringLiteral("%1 hors limites (%2)").arg(QString::fromUtf8(quoi)).arg(v);
        return faute.isEmpty();
    }
    void vrai(bool condition, const char* quoi)
    {
        if (faute.isEmpty() && !condition)
            faute = QString::fromUtf8(quoi);
    }
};

// Checks the full array, beyond the grid's width and height too, since the full array is stored
// and applied. The break leaves the inner loop and the condition on k.faute ends the outer one, so
// the first bad cell is the one reported.
void verifierGrille(Controle& k, const CorpsDocument& c, bool (*valide)(int))
{
    for (int col = 0; col <= kBorneGrille && k.faute.isEmpty(); ++col)
        for (int row = 0; row <= kBorneGrille; ++row)
            if (!valide(c.ContenuCase(col, row))) {
                k.faute = QStringLiteral("case (%1, %2) de la grille invalide (%3)")
                              .arg(col).arg(row).arg(c.ContenuCase(col, row));
                break;
            }
}

// Entries number the definitions from 1: for n = 3, {3, 1, 2} passes and {0, 1, 2} is refused for
// its 0. Only the size and the range are tested.
void verifierOrdre(Controle& k, const QVector<int>& ordre, int n, const char* quoi)
{
    k.vrai(ordre.size() == n, quoi);
    for (int v : ordre)
        k.entre(v, 1, n, quoi);
}

// Bounds the counts first, because the loops below use them as array indices.
void verifierQuelvine(Controle& k, const CorpsDocument& c)
{
    k.entre(c.NbCasesHoriz, 0, Services::kMaxCasesGrille, "largeur de la grille");
    k.entre(c.NbCasesVert, 0, Services::kMaxCasesGrille, "hauteur de la grille");
    k.entre(c.NbMotsRetenus, 0, Services::kMaxMotsRetenus, "nombre de mots retenus");
    k.entre(c.NbMotsRejetes, 0, Services::kMaxMotsRejetes, "nombre de mots rejetés");
    k.entre(c.NbCasesLibres, 0, 32 * 32, "nombre de cases libres");
    k.entre(c.NbCasesReservees, 0, 32 * 32, "nombre de cases réservées");
    k.entre(c.TypeDirection, 0, 3, "niveau");
    k.entre(c.NbTentatives, 0, kMaxInt16, "nombre d'essais");
    k.entre(c.TaillePoliceGrille, 0, kMaxInt16, "taille de la police");
    k.entre(c.NbMotsEntree, 0, kMaxInt16, "nombre de mots en entrée");
    verifierGrille(k, c, &CodeCaseQuelvineValide);
    // The condition on k.faute stops the loop from starting when NbMotsRetenus was refused above;
    // without it, a count that is too large would index past CoordMot and MotRetenuIndex.
    for (int n = 1; n <= c.NbMotsRetenus && k.faute.isEmpty(); ++n) {
        for (int j = 0; j <= 3; ++j)
            k.entre(c.CoordMot(n, j), 0, kBorneGrille, "case d'un mot retenu");
        k.entre(c.MotRetenuIndex(n), 0, kMaxInt16, "ligne d'un mot retenu");
    }
    // The letters are numbered from 1 in CoordQuelvine, so their number must be within bounds
    // before it drives the loop.
    const int lettres = longueur(c.QuelvineMaj);
    k.entre(lettres, 0, Services::kMaxLettresQuelvine, "longueur de la quelvine");
    for (int a = 1; a <= lettres && k.faute.isEmpty(); ++a)
        for (int j = 0; j <= 1; ++j)
            k.entre(c.CoordQuelvine(a, j), 0, kBorneGrille, "case d'une lettre de la quelvine");
    for (const CheckedArray<int>* t : {&c.NumCaseHorizDep, &c.NumCaseHorizArr, &c.NumCaseVertDep, &c.NumCaseVertArr})
        for (int v : *t)
            k.entre(v, 0, kBorneGrille, "réserve");
    // Four zeros in entry 1 mean that there is no reserve. One value other than zero requires both
    // ranges to start at 1 or more and run forwards: columns 3 to 7 with rows 0 to 0 are refused
    // for the rows.
    const bool reserve = c.NumCaseHorizDep(1) || c.NumCaseHorizArr(1) || c.NumCaseVertDep(1) || c.NumCaseVertArr(1);
    if (reserve) {
        k.vrai(c.NumCaseHorizDep(1) >= 1 && c.NumCaseHorizDep(1) <= c.NumCaseHorizArr(1), "colonnes de la réserve");
        k.vrai(c.NumCaseVertDep(1) >= 1 && c.NumCaseVertDep(1) <= c.NumCaseVertArr(1), "lignes de la réserve");
    }
}

void verifierMotCroise(Controle& k, const CorpsDocument& c)
{
    k.entre(c.NbCasesHoriz, 0, Services::kMaxCasesGrille, "largeur de la grille");
    k.entre(c.NbCasesVert, 0, Services::kMaxCasesGrille, "hauteur de la grille");
    k.entre(c.NbMotsHoriz, 0, Services::kMaxMotsHorizVert, "nombre de mots horizontaux");
    k.entre(c.NbMotsVert, 0, Services::kMaxMotsHorizVert, "nombre de mots verticaux");
    k.entre(c.NbMotsRejetes, 0, Services::kMaxMotsRejetes, "nombre de mots rejetés");
    k.entre(c.NbMotsRetenus, 0, Services::kMaxMotsRetenus, "nombre de mots retenus");
    k.entre(c.NbTentatives, 0, kMaxInt16, "nombre d'essais");
    k.entre(c.TaillePoliceGrille, 0, kMaxInt16, "taille de la police");
    k.entre(c.NbMotsEntree, 0, kMaxInt16, "nombre de mots en entrée");
    // The word loops below do not look at k.faute, so a refused count must end the function here,
    // before it is used as an index.
    if (!k.faute.isEmpty())
        return;
    verifierGrille(k, c, &CodeCaseMotCroiseValide);
    auto verifierMot = [&](int idx) {
        k.entre(c.CoordMot(idx, 2), 0, Services::kMaxMotsHorizVert, "numéro d'un mot");
        k.entre(c.MotRetenuIndex(idx), 0, kMaxInt16, "ligne d'un mot retenu");
    };
    for (int h = 1; h <= c.NbMotsHoriz; ++h)
        verifierMot(h);
    // Across and down words share CoordMot and MotRetenuIndex: across words take entries 1 to
    // kMaxMotsHorizVert, and down words follow, so down word 2 is at kMaxMotsHorizVert + 2.
    for (int v = 1; v <= c.NbMotsVert; ++v)
        verifierMot(Services::kMaxMotsHorizVert + v);
    for (int n = 0; n <= 5; ++n) {
        k.entre(c.CoordMotsEntiers(n, 0), 0, 2, "sens d'un mot entier");
        // A direction of 0 marks an unused entry, whose two coordinates are not examined.
        if (c.CoordMotsEntiers(n, 0) != 0) {
            k.entre(c.CoordMotsEntiers(n, 1), 0, kBorneGrille, "case d'un mot entier");
            k.entre(c.CoordMotsEntiers(n, 2), 0, kBorneGrille, "case d'un mot entier");
        }
    }
    k.entre(longueur(c.QuelvineMoCr), 0, 16, "longueur de la quelvine");
    for (int v : c.NumCasesMoCr.values())
        k.entre(v, 0, 16, "position d'une lettre de la quelvine");
    verifierOrdre(k, c.MotRetenuHasHori, c.NbMotsHoriz, "ordre des définitions horizontales");
    verifierOrdre(k, c.MotRetenuHasVert, c.NbMotsVert, "ordre des définitions verticales");
}

void verifierMotMystere(Controle& k, const CorpsDocument& c)
{
    k.entre(c.NbCasesHoriz, 0, Services::kMaxCasesGrille, "largeur de la grille");
    k.entre(c.NbCasesVert, 0, Services::kMaxCasesGrille, "hauteur de la grille");
    k.entre(c.NumColMotMyst, 0, kBorneGrille, "colonne du mot mystère");
    k.entre(c.NbMotsRetenus, 0, Services::kMaxCasesGrille, "nombre de lignes");
    k.entre(c.TaillePoliceGrille, 0, kMaxInt16, "taille de la police");
    k.entre(c.NbMotsEntree, 0, kMaxInt16, "nombre de mots en entrée");
    k.entre(longueur(c.MotMystereMaj), 0, Services::kMaxCasesGrille, "longueur du mot mystère");
    // Needed before the loop below, which uses NbMotsRetenus as an index without looking at
    // k.faute.
    if (!k.faute.isEmpty())
        return;
    verifierGrille(k, c, &CodeCaseMotMystereValide);
    for (int r = 1; r <= c.NbMotsRetenus; ++r)
        if (longueur(c.MotRetenu(r)) > 1)
            k.entre(c.MotRetenuIndex(r), 0, kMaxInt16, "ligne d'un mot retenu");
    verifierOrdre(k, c.MotRetenuHasard, c.NbMotsRetenus, "ordre des définitions");
}
} // namespace

// -1 and 0 are cells without a letter; a positive value must be a Unicode character. This grid has
// no number cells, so 4000 to 5999 need no exclusion here.
bool CodeCaseQuelvineValide(int v) { return v == -1 || v == 0 || (v > 0 && estValeurScalaire(v)); }

bool CodeCaseMotCroiseValide(int v)
{
    // Values from -1 to 3 are codes of their own in this grid, which is why letters are accepted
    // from 4 upwards.
    if (v >= -1 && v <= 3)
        return true;
    if (estLettreDeGrille(v, 4))
        return true;
    if (v >= 4001 && v <= 4000 + Services::kMaxMotsHorizVert)
        return true;
    if (v >= 5001 && v <= 5000 + Services::kMaxMotsHorizVert)
        return true;
    // A number cell shared by across word h and down word v.
    const long long reste = static_cast<long long>(v) - 40'000'000LL;
    // Reached by values that are neither letters nor simple number cells; those below 40,000,000
    // belong to no range of the grid.
    if (reste < 0)
        return false;
    // Splits the two numbers apart. For 40,035,012 the remainder is 35,012: h is 3, and 5,012 less
    // 5,000 gives 12, so the cell is shared by across word 3 and down word 12. A number of 0 on
    // either side is refused.
    const long long h = reste / 10'000, bas = reste % 10'000 - 5'000;
    return h >= 1 && h <= Services::kMaxMotsHorizVert && bas >= 1 && bas <= Services::kMaxMotsHorizVert;
}

bool CodeCaseMotMystereValide(int v)
{
    return v == -1 || v == 0 || estLettreDeGrille(v, 1) || (v >= 4001 && v <= 4000 + Services::kMaxCasesGrille);
}

// Copies the fields of all the kinds, whichever one typeFichier names; the codec then writes just
// those of d.genre. The entry text and the sort come from the page argument, the rows from the
// ListeMots table.
Document CapturerEtat(const QString& typeFichier, const PageEntree& page)
{
    using namespace Services;
    Document d;
    // The version is the program's own, not the VersionFichier of the document that was opened,
    // because a save uses the current layout.
    d.version = NumeroVersion;
    d.createur = kCreateurMac;
    d.typeFichier = typeFichier;
    d.genre = GenreDuType(typeFichier);
    d.page.texte = page.texte;
    d.page.lignes = ListeMots().allRows();
    d.page.tris = BooleensDuTri(page.tri);
    d.page.lettresAccentuees = LettresAccentuees;
    d.page.typeAccents = TypeAccents;

    CorpsDocument& c = d.corps;
    c.PoliceGrille = PoliceGrille;
    c.PoliceTexte = PoliceTexte;
    c.TaillePoliceGrille = TaillePoliceGrille;
    c.TaillePoliceTexte = TaillePoliceTexte;
    c.NbCasesHoriz = NbCasesHoriz;
    c.NbCasesVert = NbCasesVert;
    c.ContenuCase = ContenuCase;
    copierTableau(c.MotRetenu, MotRetenu);
    copierTableau(c.MotRejete, MotRejete);
    copierTableau(c.MotRetenuIndex, MotRetenuIndex);
    c.CoordMot = CoordMot;
    c.NbMotsRetenus = NbMotsRetenus;
    c.NbMotsRejetes = NbMotsRejetes;
    c.NbMotsEntree = NbMotsEntree;
    c.NbLettresEntree = NbLettresEntree;
    c.NbTentatives = NbTentatives;
    c.OmbrePortee = OmbrePortee;
    c.CouleurCases = CouleurCases;
    c.CouleurNumHoriz = CouleurNumHoriz;
    c.CouleurNumVert = CouleurNumVert;
    c.CouleurMotMyst = CouleurMotMyst;

    c.AnnonceQuVi = AnnonceQuVi;
    c.MotACacher = MotACacher;
    c.MotACacherMaj = MotACacherMaj;
    c.Quelvine = Quelvine;
    c.QuelvineMaj = QuelvineMaj;
    c.TitreQuvi = TitreQuvi;
    c.NbCasesLibres = NbCasesLibres;
    c.NbCasesReservees = NbCasesReservees;
    c.TypeDirection = TypeDirection;
    c.CroisementsPlus = CroisementsPlus;
    c.CoordQuelvine = CoordQuelvine;
    copierTableau(c.NumCaseHorizDep, NumCaseHorizDep);
    copierTableau(c.NumCaseHorizArr, NumCaseHorizArr);
    copierTableau(c.NumCaseVertDep, NumCaseVertDep);
    copierTableau(c.NumCaseVertArr, NumCaseVertArr);
    c.CheminFichierImage = CheminFichierImage;
    c.NomImage = NomImage;
    // May belong to a picture that has since been replaced. That does no harm: ecrireQuelvine
    // compares the texts and uses these bytes only while path and name still match.
    c.CheminImageLu = imageLue().chemin;
    c.NomImageLu = imageLue().nom;

    c.TitreMoCr = TitreMoCr;
    c.TitreColMcrH = TitreColMcrH;
    c.TitreColMcrV = TitreColMcrV;
    c.QuelvineMoCr = QuelvineMoCr;
    c.NbMotsHoriz = NbMotsHoriz;
    c.NbMotsVert = NbMotsVert;
    c.CoordMotsEntiers = CoordMotsEntiers;
    c.CouleurCasesMoCr = CouleurCasesMoCr;
    c.NumCasesMoCr = NumCasesMoCr;
    c.SansNumerosMoCr = SansNumerosMoCr;
    // Cut to the count because the codec requires a run of exactly that many entries, while the
    // array in Services may be longer.
    c.MotRetenuHasHori = premiersElements(MotRetenuHasHori, NbMotsHoriz);
    c.MotRetenuHasVert = premiersElements(MotRetenuHasVert, NbMotsVert);

    c.TitreMoMy = TitreMoMy;
    c.MotMystere = MotMystere;
    c.MotMystereMaj = MotMystereMaj;
    c.MotMystereSansAccents = MotMystereSansAccents;
    c.MotMystereAvecAccents = MotMystereAvecAccents;
    c.NumColMotMyst = NumColMotMyst;
    c.SansNumerosMoMy = SansNumerosMoMy;
    c.MotRetenuHasard = premiersElements(MotRetenuHasard, NbMotsRetenus);
    return d;
}

// Returns the first fault in French, or an empty string when the document is accepted. Other kinds
// than the three grids are judged on their page alone.
QString VerifierDocument(const Document& d)
{
    Controle k;
    k.entre(d.page.typeAccents, 0, 2, "forme des lettres");
    k.entre(static_cast<int>(d.page.lignes.size()), 0, kMaxInt16, "nombre de mots");
    for (const QStringList& l : d.page.lignes)
        k.vrai(l.size() == Services::kColonnesListeMots, "ligne de la liste de mots");
    // A fault in the page ends the check, so the message is about the page and the body is not
    // examined.
    if (!k.faute.isEmpty())
        return k.faute;
    switch (d.genre) {
    case Genre::Quelvine: verifierQuelvine(k, d.corps); break;
    case Genre::MotCroise: verifierMotCroise(k, d.corps); break;
    case Genre::MotMystere: verifierMotMystere(k, d.corps); break;
    default: break;
    }
    return k.faute;
}

namespace {
// The fields that the three grid kinds have in common. What a kind lacks must stay out of here, or
// opening it would replace the other kinds' state with initial values.
void appliquerGrilleCommune(const CorpsDocument& c)
{
    using namespace Services;
    PoliceGrille = c.PoliceGrille;
    PoliceTexte = c.PoliceTexte;
    TaillePoliceGrille = c.TaillePoliceGrille;
    TaillePoliceTexte = c.TaillePoliceTexte;
    NbCasesHoriz = c.NbCasesHoriz;
    NbCasesVert = c.NbCasesVert;
    ContenuCase = c.ContenuCase;
    copierTableau(MotRetenu, c.MotRetenu);
    copierTableau(MotRetenuIndex, c.MotRetenuIndex);
    NbMotsRetenus = c.NbMotsRetenus;
    NbMotsEntree = c.NbMotsEntree;
}
} // namespace

// Changes the state of the document's own kind and leaves the fields of the other kinds as they
// were. d.page.texte and d.page.tris are not applied here, just as CapturerEtat receives them from
// its caller.
void AppliquerDocument(const Document& d)
{
    using namespace Services;
    VersionFichier = d.version;
    Createur = d.createur;
    TypeFichier = d.typeFichier;

    ListeMots().setAllRows(d.page.lignes);
    LettresAccentuees = d.page.lettresAccentuees;
    TypeAccents = d.page.typeAccents;
    // The letter column follows the letter form, as the letter-form pop-ups set it.
    NumColonne = ColonneDeLaForme(TypeAccents);

    const CorpsDocument& c = d.corps;
    switch (d.genre) {
    case Genre::Quelvine:
        appliquerGrilleCommune(c);
        copierTableau(MotRejete, c.MotRejete);
        CoordMot = c.CoordMot;
        NbMotsRejetes = c.NbMotsRejetes;
        NbLettresEntree = c.NbLettresEntree;
        NbTentatives = c.NbTentatives;
        AnnonceQuVi = c.AnnonceQuVi;
        // The quelvine imposed before the placing is not restored.
        MotACacher.clear();
        MotACacherMaj.clear();
        Quelvine = c.Quelvine;
        QuelvineMaj = c.QuelvineMaj;
        TitreQuvi = c.TitreQuvi;
        NbCasesLibres = c.NbCasesLibres;
        NbCasesReservees = c.NbCasesReservees;
        TypeDirection = c.TypeDirection;
        CroisementsPlus = c.CroisementsPlus;
        CoordQuelvine = c.CoordQuelvine;
        copierTableau(NumCaseHorizDep, c.NumCaseHorizDep);
        copierTableau(NumCaseHorizArr, c.NumCaseHorizArr);
        copierTableau(NumCaseVertDep, c.NumCaseVertDep);
        copierTableau(NumCaseVertArr, c.NumCaseVertArr);
        CheminFichierImage = c.CheminFichierImage;
        NomImage = c.NomImage;
        // Replaced together with the path and name, even by empty bytes when the document holds no
        // picture, so that bytes of a grid opened earlier do not stay behind.
        imageLue() = {c.CheminImageLu, c.NomImageLu};
        break;
    case Genre::MotCroise:
        appliquerGrilleCommune(c);
        copierTableau(MotRejete, c.MotRejete);
        CoordMot = c.CoordMot;
        NbMotsRejetes = c.NbMotsRejetes;
        NbLettresEntree = c.NbLettresEntree;
        NbTentatives = c.NbTentatives;
        CouleurNumHoriz = c.CouleurNumHoriz;
        CouleurNumVert = c.CouleurNumVert;
        OmbrePortee = c.OmbrePortee;
        CouleurCases = c.CouleurCases;
        TitreMoCr = c.TitreMoCr;
        TitreColMcrH = c.TitreColMcrH;
        TitreColMcrV = c.TitreColMcrV;
        QuelvineMoCr = c.QuelvineMoCr;
        NbMotsHoriz = c.NbMotsHoriz;
        NbMotsVert = c.NbMotsVert;
        CoordMotsEntiers = c.CoordMotsEntiers;
        CouleurCasesMoCr = c.CouleurCasesMoCr;
        NumCasesMoCr = c.NumCasesMoCr;
        SansNumerosMoCr = c.SansNumerosMoCr;
        // The order arrays are resized to the document's run, so no entry of a longer, earlier
        // grid remains past the new count.
        remplirTableau(MotRetenuHasHori, c.MotRetenuHasHori);
        remplirTableau(MotRetenuHasVert, c.MotRetenuHasVert);
        break;
    case Genre::MotMystere:
        appliquerGrilleCommune(c);
        OmbrePortee = c.OmbrePortee;
        CouleurCases = c.CouleurCases;
        CouleurMotMyst = c.CouleurMotMyst;
        TitreMoMy = c.TitreMoMy;
        MotMystere = c.MotMystere;
        MotMystereMaj = c.MotMystereMaj;
        MotMystereSansAccents = c.MotMystereSansAccents;
        MotMystereAvecAccents = c.MotMystereAvecAccents;
        NumColMotMyst = c.NumColMotMyst;
        SansNumerosMoMy = c.SansNumerosMoMy;
        remplirTableau(MotRetenuHasard, c.MotRetenuHasard);
        break;
    // A word-entry document ends here: its rows and letter form were applied above, and the grids
    // in memory stay as they are.
    default:
        break;
    }
}

} // namespace Documents
