/*
 * Keeps the two word lists shown for a puzzle and moves their rows between the shared arrays of
 * Services, the word table and the puzzle windows. Filling takes the puzzle's entries and looks up
 * each clue through the table row that the entry names; the row number travels with the list row
 * as text, so a sort does not part a word from its clue. What the user types stays in the lists
 * until a write-back copies it to the table, or until it is dropped by reading the table again.
 * Services::FenetreParent names the puzzle that is meant, while each list also remembers the mode
 * it was last filled for. A single object serves the whole program: opening fills it and closing
 * empties it. When the table's rows change, a map from old to new rows is worked out, the puzzle
 * is checked against it, and only then are the references renumbered.
 */
#include "lists/Listes.h"
#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include "app/Services.h"
#include "app/Textes.h"
#include "platform/Polices.h"

namespace Listes {

// ---------------------------------------------------------------------------
// One list

ListeRevue::ListeRevue(int colonnes, QString titreDesign)
    : lignes_(colonnes), titreDesign_(std::move(titreDesign))
{
    reinitialiser();
    // Only the user edits cells through the view.
    connect(&lignes_, &TextTableModel::cellEdited, this, [this](int, int colonne) {
        // The flag only says that a clue was typed at some time; whether it still differs from the
        // table is checked separately in editionsDe.
        if (colonne == kColDefinition)
            editee_ = true;
    });
}

void ListeRevue::setTitre(const QString& t)
{
    titre_ = t;
    Q_EMIT textesChanges();
}

void ListeRevue::majCompte()
{
    compte_ = QString::number(lignes_.rows()) + Services::TexteMots();
    Q_EMIT textesChanges();
}

void ListeRevue::setPolice(const QString& p)
{
    police_ = p;
    Q_EMIT apparenceChangee();
}

void ListeRevue::setTaille(double t)
{
    taille_ = t;
    Q_EMIT apparenceChangee();
}

TypeCellule ListeRevue::typeColonne(int colonne) const
{
    if (colonne < 0 || colonne >= types_.size())
        return TypeCellule::Texte;
    return types_[colonne];
}

void ListeRevue::setTypeColonne(int colonne, TypeCellule type)
{
    if (colonne < 0 || colonne >= types_.size())
        return;
    types_[colonne] = type;
    // The model takes the whole set of editable columns at once, so the set is rebuilt from
    // types_: a column put back to Texte drops out of it.
    QVector<int> editables;
    for (int c = 0; c < types_.size(); ++c)
        if (types_[c] == TypeCellule::Editable)
            editables << c;
    lignes_.setEditableColumns(editables);
}

int ListeRevue::directionTri(int colonne) const
{
    if (colonne < 0 || colonne >= directions_.size())
        return 0;
    return directions_[colonne];
}

void ListeRevue::setDirectionTri(int colonne, int direction)
{
    if (colonne >= 0 && colonne < directions_.size())
        directions_[colonne] = direction;
}

void ListeRevue::trier()
{
    const int c = colonneTri_;
    // After a reset colonneTri_ is -1, so a list that was given no sort column keeps its fill
    // order.
    if (c < 0 || c >= lignes_.columns())
        return;
    QCollator collation{QLocale(QLocale::French, QLocale::France)};
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    // A direction of 0 sorts upward, like 1; only a negative one reverses.
    const bool descendant = directionTri(c) < 0;
    lignes_.sortRows([&](const QStringList& a, const QStringList& b) {
        const int r = collation.compare(a.value(c), b.value(c));
        // The reversed order uses r > 0 and not the negation of r < 0: two equal words must not
        // each come before the other, which a sort's comparison forbids.
        return descendant ? r > 0 : r < 0;
    });
}

// Both per-column vectors are sized again from the model's column count, which keeps the range
// tests of the column accessors true. The signals come last, so a view that reads the list on
// hearing them finds every field already reset.
void ListeRevue::reinitialiser()
{
    lignes_.deleteAllRows();
    types_ = QVector<TypeCellule>(lignes_.columns(), TypeCellule::Texte);
    lignes_.setEditableColumns({});
    directions_ = QVector<int>(lignes_.columns(), 0);
    colonneTri_ = -1;
    modeRempli_ = Mode::Aucun;
    editee_ = false;
    titre_ = titreDesign_;
    compte_ = QString::fromUtf16(kCompteDesign);
    police_ = QString::fromUtf16(kPoliceDesign);
    taille_ = kTailleDesign;
    Q_EMIT textesChanges();
    Q_EMIT apparenceChangee();
}

ListesMots::ListesMots()
    : retenus_(kColonnesRetenus, QString::fromUtf16(kTitreDesign1)),
      rejetes_(kColonnesRejetes, QString::fromUtf16(kTitreDesign2))
{
}

// ---------------------------------------------------------------------------
// Helpers over the shared state

namespace {

// The object outlives each opening, so connections and references to it stay valid after fermer();
// the flag below, not the pointer, tells whether the lists are open.
ListesMots* objet()
{
    // Never destroyed: a window may still show its lists while the program ends.
    static ListesMots* o = new ListesMots();
    return o;
}
bool ouvert = false;

FenetrePuzzle& fenetrePuzzle(Mode mode)
{
    static std::array<FenetrePuzzle, 4> fenetres;
    // The mode's numeric value is the index, so the values of Mode have to stay within 0 to 3; a
    // new mode needs a larger array.
    return fenetres[static_cast<size_t>(mode)];
}

bool egalSansCasse(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Upper bound of a loop over entries 1..count of a shared array: the count as
// the model gives it, never past the capacity of the array.
int borne(int count, int capacite)
{
    // A negative count becomes 0, and a loop starting at 1 then does not run at all.
    return std::clamp(count, 0, capacite);
}

bool ligneDeTable(int k)
{
    return k >= 0 && k < Services::ListeMots().rows();
}

// A word row of a list from the word table's row k. A row that names no row
// of the table reads nothing there: it shows the model's own word, no clue,
// and keeps k in column 2 so that the write-back finds the same reference
// (and skips it) at the same place.
QStringList ligneMot(int k, const QString& motDuModele)
{
    const auto& table = Services::ListeMots();
    if (ligneDeTable(k))
        return {table.cell(k, 0), table.cell(k, 3), QString::number(k)};
    return {motDuModele, QString(), QString::number(k)};
}

// Writes list row r into entry e of Services::MotRetenu and the row's clue
// into column 3 of the word table at the row named by column 2. Returns the
// parsed row (when column 2 holds a number), or nothing.
std::optional<int> ecrireLigne(const TextTableModel& liste, int r, int e)
{
    Services::MotRetenu(e) = liste.cell(r, kColMot);
    const std::optional<int> k = entierTronque(liste.cell(r, kColLigneTable));
    if (k && ligneDeTable(*k))
        Services::ListeMots().setCell(*k, 3, liste.cell(r, kColDefinition));
    // The number is returned even when it names no row of the table, so the caller can store the
    // same reference back unchanged.
    return k;
}

void remplirRetenusDans(ListesMots& o, Mode mode, bool avecPreparation)
{
    ListeRevue& L = o.retenus();
    TextTableModel& lignes = L.lignes();
    lignes.deleteAllRows();
    L.setPolice(Services::PoliceTexte);
    L.setTaille(static_cast<float>(Services::TaillePoliceListe));
    L.setModeRempli(mode);

    QVector<QStringList> rows;
    switch (mode) {
    case Mode::Quelvine: {
        L.setTitre(Services::TexteRetenus());
        const int n = borne(Services::NbMotsRetenus, Services::kMaxMotsRetenus);
        for (int i = 1; i <= n; ++i) {
            QStringList row = ligneMot(Services::MotRetenuIndex(i), Services::MotRetenu(i));
            if (avecPreparation) {
                // The coordinates must begin at column kColCoord, so the cells between the table
                // row number and that column are filled with empty text first.
                while (row.size() < kColCoord)
                    row << QString();
                for (int c = 0; c < 4; ++c)
                    row << QString::number(Services::CoordMot(i, c));
            }
            rows << row;
        }
        lignes.setAllRows(rows);
        // Rows and entries part ways here: row r no longer stands for entry r + 1. That is why the
        // preparation puts the coordinates in the row itself, so that they move with their word
        // and ecrireListes(true) can store the entries again in sorted order.
        L.setDirectionTri(kColMot, 1);
        L.setColonneTri(kColMot);
        L.trier();
        break;
    }
    case Mode::MotsCroises: {
        L.setTitre(Services::TexteHorizontaux());
        const int n = borne(Services::NbMotsHoriz, Services::kMaxMotsHorizVert);
        for (int h = 1; h <= n; ++h)
            rows << ligneMot(Services::MotRetenuIndex(h), Services::MotRetenu(h));
        lignes.setAllRows(rows);
        break;
    }
    case Mode::MotMystere: {
        L.setTitre(Services::TexteRetenus());
        const int n = borne(Services::NbMotsRetenus, Services::kMaxMotsRetenus);
        for (int i = 1; i <= n; ++i) {
            const QString s = Services::MotRetenu(i);
            // Length is counted in code points, so a character that takes two UTF-16 units counts
            // as one. A shorter entry still gets a row, without a table row number, because this
            // mode is not sorted and ecrireListes relies on entry i being at row i - 1.
            if (s.toUcs4().size() >= 2)
                rows << ligneMot(Services::MotRetenuIndex(i), s);
            else
                rows << QStringList{s, s};
        }
        lignes.setAllRows(rows);
        break;
    }
    case Mode::Aucun:
        break;
    }
    L.setTypeColonne(kColDefinition, TypeCellule::Editable);
    L.majCompte();
}

void remplirRejetesDans(ListesMots& o, Mode mode)
{
    ListeRevue& L = o.rejetes();
    TextTableModel& lignes = L.lignes();
    lignes.deleteAllRows();
    L.setPolice(Services::PoliceTexte);
    L.setTaille(static_cast<float>(Services::TaillePoliceListe));
    L.setModeRempli(mode);

    QVector<QStringList> rows;
    switch (mode) {
    case Mode::Quelvine: {
        L.setTitre(Services::TexteRejetes());
        L.setTypeColonne(kColMot, TypeCellule::Texte);
        const int n = borne(Services::NbMotsRejetes, Services::kMaxMotsRejetes);
        for (int i = 1; i <= n; ++i)
            rows << QStringList{Services::MotRejete(i)};
        lignes.setAllRows(rows);
        L.setDirectionTri(kColMot, 1);
        L.setColonneTri(kColMot);
        L.trier();
        break;
    }
    case Mode::MotsCroises: {
        L.setTitre(Services::TexteVerticaux());
        L.setTypeColonne(kColDefinition, TypeCellule::Editable);
        const int n = borne(Services::NbMotsVert, Services::kMaxMotsHorizVert);
        // The down words share the array with the across words and start after entry 150: v = 1 is
        // entry 151, and its row is v - 1 = 0.
        for (int v = 1; v <= n; ++v)
            rows << ligneMot(Services::MotRetenuIndex(150 + v), Services::MotRetenu(150 + v));
        lignes.setAllRows(rows);
        break;
    }
    case Mode::MotMystere:
        L.setTitre(QString());
        L.setTypeColonne(kColDefinition, TypeCellule::Texte);
        break;
    case Mode::Aucun:
        break;
    }
    L.majCompte();
}

}  // namespace

// ---------------------------------------------------------------------------
// The lists object

ListesMots& listes()
{
    ListesMots* o = objet();
    if (!ouvert) {
        // Set before the fill: a slot that hears the signals sent below and calls listes() gets
        // the object back instead of starting a second fill inside the first.
        ouvert = true;
        o->retenus().reinitialiser();
        o->rejetes().reinitialiser();
        remplirRetenusDans(*o, modeDe(Services::FenetreParent, false), false);
        remplirRejetesDans(*o, modeDe(Services::FenetreParent, false));
    }
    return *o;
}

ListesMots& listesDe(Mode mode)
{
    ListesMots& o = listes();
    if (mode == Mode::Aucun)
        return o;
    // A side already filled for this mode is left alone, which keeps the clues typed in it but not
    // yet written; a refill would build its rows again from the table.
    if (o.retenus().modeRempli() != mode)
        remplirRetenusDans(o, mode, false);
    if (o.rejetes().modeRempli() != mode)
        remplirRejetesDans(o, mode);
    return o;
}

bool existe() { return ouvert; }

void fermer()
{
    if (!ouvert)
        return;
    ListesMots* o = objet();
    o->retenus().reinitialiser();
    o->rejetes().reinitialiser();
    // The flag falls only after the reset, so a slot called during it does not make listes() fill
    // the lists again. The closing signal comes last, when existe() already answers false.
    ouvert = false;
    Q_EMIT o->fermee();
}

namespace {
QVector<LigneListe> lignesDe(const TextTableModel& t)
{
    QVector<LigneListe> out;
    out.reserve(t.rows());
    for (int r = 0; r < t.rows(); ++r) {
        LigneListe l;
        l.mot = t.cell(r, kColMot);
        l.definition = t.cell(r, kColDefinition);
        const std::optional<int> k = entierTronque(t.cell(r, kColLigneTable));
        // A reference outside the table becomes -1, so a caller has one value to test before it
        // uses the row. A coordinate cell that holds no number is read as 0.
        l.ligneTable = (k && ligneDeTable(*k)) ? *k : -1;
        if (t.columns() >= kColCoord + 4)
            for (int c = 0; c < 4; ++c)
                l.coord[static_cast<size_t>(c)] = entierTronque(t.cell(r, kColCoord + c)).value_or(0);
        out << l;
    }
    return out;
}
}  // namespace

QVector<LigneListe> lignesEnOrdre(Cote cote, Mode mode) { return lignesDe(listesDe(mode).liste(cote).lignes()); }

namespace {
// The cells by which a row is known again after the table is built anew:
// all but the random key and the random anagram, which each build draws.
QString cleDeLigne(const QStringList& l)
{
    QString cle;
    for (int c = 0; c < l.size(); ++c) {
        if (c == 6 || c == 7)
            continue;
        cle += l.at(c);
        // The separator keeps cell borders in the key: without it the cells "ab", "c" and "a",
        // "bc" would both give "abc".
        cle += QChar(0x1F);
    }
    return cle;
}

// Each row of `avant` still without a row goes to the first row of `apres`
// not taken that has the same key.
void apparier(const QVector<QStringList>& avant, const QVector<QStringList>& apres, QVector<int>& suite,
              QVector<bool>& pris, const std::function<QString(const QStringList&)>& cle)
{
    QHash<QString, QVector<int>> rangs;
    for (int j = 0; j < apres.size(); ++j)
        if (!pris[j])
            rangs[cle(apres[j])] << j;
    // Counts, for each key, how many of its rows are already given out, so that equal rows pair in
    // order. With the same key at old rows 0 and 3 and at new rows 1 and 2, row 0 goes to 1 and
    // row 3 to 2; a third old row with that key stays at -1.
    QHash<QString, int> suivant;
    for (int i = 0; i < avant.size(); ++i) {
        if (suite[i] >= 0)
            continue;
        const QString k = cle(avant[i]);
        const auto it = rangs.constFind(k);
        if (it == rangs.constEnd())
            continue;
        int& n = suivant[k];
        if (n < it->size()) {
            suite[i] = it->at(n++);
            pris[suite[i]] = true;
        }
    }
}
}  // namespace

// Gives, for each old row, its new row or -1. Whole rows are matched first, then the rows left
// over by their word alone, so a row whose clue changed is still found. The order matters when a
// word occurs twice: from CHAT/a, CHAT/b to CHAT/b, CHAT/c the first pass sends row 1 to 0 and the
// second sends row 0 to 1, where matching by word alone would have swapped the clues.
QVector<int> suiteDesLignes(const QVector<QStringList>& avant, const QVector<QStringList>& apres)
{
    QVector<int> suite(avant.size(), -1);
    QVector<bool> pris(apres.size(), false);
    apparier(avant, apres, suite, pris, cleDeLigne);
    apparier(avant, apres, suite, pris, [](const QStringList& l) { return l.value(0); });
    return suite;
}

// Lists the entries of Services::MotRetenu that the puzzle really uses, numbered as in the fill:
// down words from 151 on, and no mystery word under two characters, so that losing such an entry's
// row does not count against the puzzle.
QVector<int> entreesDuPuzzle(Mode mode)
{
    QVector<int> entrees;
    switch (mode) {
    case Mode::Quelvine:
        for (int i = 1; i <= borne(Services::NbMotsRetenus, Services::kMaxMotsRetenus); ++i)
            entrees << i;
        break;
    case Mode::MotsCroises:
        for (int h = 1; h <= borne(Services::NbMotsHoriz, Services::kMaxMotsHorizVert); ++h)
            entrees << h;
        for (int v = 1; v <= borne(Services::NbMotsVert, Services::kMaxMotsHorizVert); ++v)
            entrees << 150 + v;
        break;
    case Mode::MotMystere:
        for (int i = 1; i <= borne(Services::NbMotsRetenus, Services::kMaxMotsRetenus); ++i)
            if (Services::MotRetenu(i).toUcs4().size() >= 2)
                entrees << i;
        break;
    case Mode::Aucun:
        break;
    }
    return entrees;
}

bool puzzleSuitLaTable(Mode mode, const QVector<int>& suite)
{
    for (const int e : entreesDuPuzzle(mode)) {
        const int k = Services::MotRetenuIndex(e);
        // Only a row that existed before and has no successor counts as lost. A reference outside
        // the map named no row already, so nothing changes for it. The test reads the old
        // numbering and therefore has to run before suivreLaTable.
        if (k >= 0 && k < suite.size() && suite[k] < 0)
            return false;
    }
    return true;
}

void suivreLaTable(const QVector<int>& suite)
{
    for (int e = 1; e <= Services::MotRetenuIndex.ubound(); ++e) {
        const int k = Services::MotRetenuIndex(e);
        // Each entry is read and written once, so a swap of rows 0 and 1 cannot map the same
        // reference twice. An entry whose row is gone keeps its old number here, whereas the list
        // row below receives -1 and from then on reads and writes no clue.
        if (k >= 0 && k < suite.size() && suite[k] >= 0)
            Services::MotRetenuIndex(e) = suite[k];
    }
    // Without this test listes() would open closed lists and fill them just to renumber them.
    if (!existe())
        return;
    ListesMots& o = listes();
    for (ListeRevue* l : {&o.retenus(), &o.rejetes()}) {
        TextTableModel& t = l->lignes();
        if (t.columns() <= kColLigneTable)
            continue;
        for (int r = 0; r < t.rows(); ++r) {
            const std::optional<int> k = entierTronque(t.cell(r, kColLigneTable));
            if (k && *k >= 0 && *k < suite.size())
                t.setCell(r, kColLigneTable, QString::number(suite[*k]));
        }
    }
}

// With avecJeu the key NomFenetre12 also stands for the Quelvine puzzle. Only the prepared fill of
// the left list asks for that; the write-back passes false, so under that key it finds no mode and
// writes nothing.
Mode modeDe(const QString& cle, bool avecJeu)
{
    if (egalSansCasse(cle, Services::NomFenetre1()))
        return Mode::Quelvine;
    if (avecJeu && egalSansCasse(cle, Services::NomFenetre12()))
        return Mode::Quelvine;
    if (egalSansCasse(cle, Services::NomFenetre2()))
        return Mode::MotsCroises;
    if (egalSansCasse(cle, Services::NomFenetre3()))
        return Mode::MotMystere;
    return Mode::Aucun;
}

// Reads a cell as a number and cuts it toward zero: " 12.9 " gives 12 and "-3.7" gives -3. Empty
// text, "3,5" (a comma is not accepted) and "inf" give nothing. The range is tested before the
// cast because converting a double that does not fit an int is undefined, so "1e10" gives nothing
// too.
std::optional<int> entierTronque(const QString& texte)
{
    bool ok = false;
    const double v = texte.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const double t = std::trunc(v);
    if (t < static_cast<double>(std::numeric_limits<int>::min()) ||
        t > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(t);
}

void definirFenetrePuzzle(Mode mode, FenetrePuzzle fenetre)
{
    // The slot of Aucun stays empty, so looking it up yields functions that test false.
    if (mode == Mode::Aucun)
        return;
    fenetrePuzzle(mode) = std::move(fenetre);
}

const FenetrePuzzle& fenetrePuzzleDe(Mode mode) { return fenetrePuzzle(mode); }

Mode modeTenu()
{
    if (!existe())
        return Mode::Aucun;
    ListesMots& o = listes();
    return o.retenus().modeRempli() != Mode::Aucun ? o.retenus().modeRempli() : o.rejetes().modeRempli();
}

void remplirRetenus(bool avecPreparation)
{
    remplirRetenusDans(listes(), modeDe(Services::FenetreParent, avecPreparation), avecPreparation);
}
void remplirRejetes() { remplirRejetesDans(listes(), modeDe(Services::FenetreParent, false)); }

// Copies the lists back into the shared entries and the word table, for the mode named by
// FenetreParent; without a mode it returns before it would open the lists. With indexEtCoordonnees
// the Quelvine entries also take over their row's table reference and coordinates, so a word
// sorted from entry 5 to the first row becomes entry 1 complete. Without it those two stay as they
// are, which fits only entries already in the list's order.
Mode ecrireListes(bool indexEtCoordonnees)
{
    const Mode mode = modeDe(Services::FenetreParent, false);
    if (mode == Mode::Aucun)
        return mode;
    ListesMots& o = listes();
    const TextTableModel& gauche = o.retenus().lignes();
    const TextTableModel& droite = o.rejetes().lignes();
    switch (mode) {
    case Mode::Quelvine: {
        // The smaller of both counts is used: with 12 entries and 10 rows, entries 11 and 12 are
        // left untouched rather than overwritten from rows that do not exist.
        const int n = std::min(borne(Services::NbMotsRetenus, Services::kMaxMotsRetenus), gauche.rows());
        for (int i = 1; i <= n; ++i) {
            const int r = i - 1;
            const std::optional<int> k = ecrireLigne(gauche, r, i);
            if (indexEtCoordonnees) {
                Services::MotRetenuIndex(i) = k.value_or(-1);
                for (int c = 0; c < 4; ++c)
                    Services::CoordMot(i, c) = entierTronque(gauche.cell(r, kColCoord + c)).value_or(0);
            }
        }
        break;
    }
    case Mode::MotsCroises: {
        // Down words first: when two rows name the same table row, the clue
        // written last (an across word's) stays.
        const int nv = std::min(borne(Services::NbMotsVert, Services::kMaxMotsHorizVert), droite.rows());
        for (int v = 1; v <= nv; ++v)
            ecrireLigne(droite, v - 1, 150 + v);
        const int nh = std::min(borne(Services::NbMotsHoriz, Services::kMaxMotsHorizVert), gauche.rows());
        for (int h = 1; h <= nh; ++h)
            ecrireLigne(gauche, h - 1, h);
        break;
    }
    case Mode::MotMystere: {
        const int n = std::min(borne(Services::NbMotsRetenus, Services::kMaxMotsRetenus), gauche.rows());
        for (int i = 1; i <= n; ++i)
            if (Services::MotRetenu(i).toUcs4().size() >= 2)
                ecrireLigne(gauche, i - 1, i);
        break;
    }
    case Mode::Aucun:
        break;
    }
    return mode;
}

namespace {
// The rows whose clue differs from the one of their row in the word table.
QVector<int> lignesModifiees(const TextTableModel& t)
{
    QVector<int> out;
    const auto& table = Services::ListeMots();
    for (int r = 0; r < t.rows(); ++r) {
        const std::optional<int> k = entierTronque(t.cell(r, kColLigneTable));
        if (k && ligneDeTable(*k) && t.cell(r, kColDefinition) != table.cell(*k, 3))
            out << r;
    }
    return out;
}

// The way back from modeDe. Quelvine yields NomFenetre1 and not NomFenetre12, since ecrireListes
// recognizes only the former.
QString cleDuMode(Mode mode)
{
    switch (mode) {
    case Mode::Quelvine:
        return Services::NomFenetre1();
    case Mode::MotsCroises:
        return Services::NomFenetre2();
    case Mode::MotMystere:
        return Services::NomFenetre3();
    case Mode::Aucun:
        break;
    }
    return QString();
}
}  // namespace

namespace {
bool editionsDe(const std::function<bool(Mode)>& retenir)
{
    if (!existe())
        return false;
    ListesMots& o = listes();
    // Both signs are needed. The flag alone would report a clue that was typed and then typed
    // back, and the difference alone would report a clue changed in the table by something other
    // than this list.
    for (ListeRevue* l : {&o.retenus(), &o.rejetes()})
        if (l->editee() && l->modeRempli() != Mode::Aucun && retenir(l->modeRempli()) &&
            !lignesModifiees(l->lignes()).isEmpty())
            return true;
    return false;
}
}  // namespace

bool editionsEnAttente()
{
    return editionsDe([](Mode) { return true; });
}

bool editionsEnAttente(Mode mode)
{
    return editionsDe([mode](Mode m) { return m == mode; });
}

void garderEditions(const QString& policeTemp, int numIndexPolice)
{
    // With no puzzle held there is nothing to keep, and validerRevue would still set the font and
    // mark the document as changed.
    if (modeTenu() == Mode::Aucun)
        return;
    validerRevue(policeTemp, numIndexPolice);
}

void garderEditions()
{
    garderEditions(Services::PoliceTexte, Polices::indexFamille(policesInstallees(), Services::PoliceTexte));
}

void abandonnerEditions()
{
    if (!existe())
        return;
    ListesMots& o = listes();
    const auto& table = Services::ListeMots();
    for (ListeRevue* l : {&o.retenus(), &o.rejetes()}) {
        TextTableModel& t = l->lignes();
        // The row numbers are gathered before any cell is set. The optional can be read without a
        // test because lignesModifiees returns only rows whose reference parsed and lies in the
        // table.
        for (const int r : lignesModifiees(t))
            t.setCell(r, kColDefinition, table.cell(*entierTronque(t.cell(r, kColLigneTable)), 3));
        l->oublierEdition();
    }
}

void validerRevue(const QString& policeTemp, int numIndexPolice)
{
    Services::PoliceTexte = policeTemp;
    // Written for the puzzle the lists hold, the mode key put back after.
    const QString cle = Services::FenetreParent;
    // ecrireListes finds its mode through the shared key, which may name another window than the
    // puzzle in the lists. The key is switched for that one call and restored before the puzzle
    // window's functions run, so they see the caller's key.
    if (const Mode tenu = modeTenu(); tenu != Mode::Aucun)
        Services::FenetreParent = cleDuMode(tenu);
    const Mode mode = ecrireListes(false);
    Services::FenetreParent = cle;
    if (mode != Mode::Aucun) {
        // Taken as a copy: a function that registers the window anew while it runs does not
        // destroy itself.
        const FenetrePuzzle f = fenetrePuzzle(mode);
        if (f.rendreImprimable)
            f.rendreImprimable();
        if (f.appliquerPoliceListe)
            f.appliquerPoliceListe(numIndexPolice);
        for (ListeRevue* l : {&listes().retenus(), &listes().rejetes()})
            l->oublierEdition();
    }
    Services::Dirty = true;
}

// ---------------------------------------------------------------------------
// Zoom, fonts, layout

namespace {
void appliquerTaille(int t)
{
    ListesMots& o = listes();
    o.retenus().setTaille(static_cast<float>(t));
    o.rejetes().setTaille(static_cast<float>(t));
}
}  // namespace

ResultatZoom zoomMoins()
{
    ResultatZoom r;
    // The shared size moves before the test, even when the step is refused. Lists at 12 go to a
    // shared size of 10, which is not applied, and the button is to be disabled. After zoomPlus
    // was refused at 32, the next step down gives 30, is applied, and asks for the other button to
    // be enabled again.
    Services::TaillePoliceListe -= 2;
    if (Services::TaillePoliceListe > 10) {
        appliquerTaille(Services::TaillePoliceListe);
        r.appliquee = true;
        r.activerAutreBouton = Services::TaillePoliceListe == 30;
    } else {
        r.desactiverBouton = true;
    }
    return r;
}

ResultatZoom zoomPlus()
{
    ResultatZoom r;
    Services::TaillePoliceListe += 2;
    // Mirror of zoomMoins: 30 is the last even size applied, 32 is refused, and reaching 12 from
    // the refused 10 enables the other button.
    if (Services::TaillePoliceListe < 32) {
        appliquerTaille(Services::TaillePoliceListe);
        r.appliquee = true;
        r.activerAutreBouton = Services::TaillePoliceListe == 12;
    } else {
        r.desactiverBouton = true;
    }
    return r;
}

QStringList policesInstallees() { return Polices::famillesInstallees(); }

// Splits the width into two equal lists after taking off 80 for the margins. A width of 900 gives
// lists of 410, the right one at 470 and the font box at 258; a window of 80 or less gives lists
// of width 0 instead of a negative one.
Colonnes calculerColonnes(int largeurFenetre)
{
    Colonnes c{};
    c.largeurListe = std::max(0, static_cast<int>(std::trunc((largeurFenetre - 80) * 0.5)));
    c.gaucheRejetes = c.largeurListe + 60;
    c.gauchePolice = c.gaucheRejetes - 212;
    return c;
}

}  // namespace Listes

namespace Services {

void PreparerListeRejetes() { Listes::remplirRejetes(); }

// Fills with the coordinates, which ValiderListeMots later reads back from the rows.
void PreparerListeRetenus() { Listes::remplirRetenus(true); }

// Stores the left list's sorted order as the new order of the Quelvine entries, with references
// and coordinates. Unlike validerRevue it uses the mode key as it stands, and leaves the list
// font, the edit flags and Dirty alone.
void ValiderListeMots()
{
    const Listes::Mode mode = Listes::ecrireListes(true);
    if (mode == Listes::Mode::Aucun)
        return;
    const Listes::FenetrePuzzle f = Listes::fenetrePuzzle(mode);
    if (f.rendreImprimable)
        f.rendreImprimable();
}

}  // namespace Services
