/*
 * Turns a Document into bytes and back, for two formats that share the same magic. Writing goes
 * through an Ecrivain, which holds the output and the first refusal; reading goes through a
 * Lecteur, which holds the input, the character set and the first fault. The bytes carry no field
 * names or offsets, so an "ecrire" function and its "lire" counterpart must name the same fields
 * in the same order and widths. The header comes first because version, creator and type decide
 * how the page and the body are read. A document read to its end is then checked by
 * VerifierDocument.
 */
#include "documents/CodecDocument.h"
#include <QFile>
#include <QStringDecoder>
#include "app/Services.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/BinaryStream.h"
#include "platform/Encodings.h"
#include "platform/Random.h"

namespace Documents {

// The tag is compared without regard to case, so "mac" and "MAC" give the same set. An unknown or
// empty tag gives Aucun, for which DecoderTexte takes the bytes as Latin-1 and analyser leaves the
// conversion off.
JeuCaracteres JeuDuCreateur(const QString& createur)
{
    if (createur.compare(QLatin1String("Mac"), Qt::CaseInsensitive) == 0)
        return JeuCaracteres::MacRoman;
    if (createur.compare(QLatin1String("Win"), Qt::CaseInsensitive) == 0)
        return JeuCaracteres::Windows1252;
    if (createur.compare(QLatin1String("Lux"), Qt::CaseInsensitive) == 0)
        return JeuCaracteres::Utf8;
    return JeuCaracteres::Aucun;
}

// The switch has no default, so a compiler can warn when a new character set is added without its
// decoder. Aucun leaves by its break and reaches the Latin-1 return, where a byte becomes the
// character of the same code.
QString DecoderTexte(const QByteArray& octets, JeuCaracteres jeu)
{
    // Texts enter composed, ligatures as their letters (Mac OS Roman has ﬁ
    // and ﬂ, UTF-8 may hold accents as combining marks).
    switch (jeu) {
    case JeuCaracteres::MacRoman: return Services::TexteCompose(Encodings::fromMacRoman(octets));
    case JeuCaracteres::Windows1252: return Services::TexteCompose(Encodings::fromWindows1252(octets));
    case JeuCaracteres::Utf8: return Services::TexteCompose(Encodings::fromUtf8(octets));
    case JeuCaracteres::Aucun: break;
    }
    return Services::TexteCompose(QString::fromLatin1(octets));
}

// Tries UTF-8 first because its multi-byte sequences are strict: an accented name in an 8-bit set
// seldom passes for UTF-8. "é" is C3 A9 in UTF-8 but E9 alone in Windows-1252, and E9 followed by
// a plain letter is an error, which sends the name on to the 8-bit sets. A plain ASCII name reads
// the same either way.
QString DecoderCheminImage(const QByteArray& octets, JeuCaracteres jeu)
{
    // Stateless makes a sequence cut off at the end of the bytes count as an error, instead of
    // being held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs when the result is turned into a QString, so the type must stay QString
    // here: with auto, hasError() would be asked before any byte was decoded.
    const QString texte = utf8.decode(octets);
    if (!utf8.hasError())
        return texte;
    if (jeu == JeuCaracteres::Windows1252)
        return Encodings::fromWindows1252(octets);
    // Every document is saved with the tag "Mac" and its picture bytes as
    // they were read, so a "Mac" document may hold a name that Windows or
    // another system wrote: the bytes themselves tell which encoding wrote
    // them, as for a plain text.
    return Encodings::fromEightBit(octets, Encodings::likelyEightBitEncoding(octets));
}

bool CommenceParLaMagie(const QByteArray& octets)
{
    return octets.size() >= kLongueurMagie &&
           QString::fromLatin1(octets.left(kLongueurMagie)).compare(kMagie, Qt::CaseInsensitive) == 0;
}

// Gives a Unicode code, not a Mac OS Roman byte. In a "Win" document a cell of 156 is the byte for
// œ, U+0153, which Mac OS Roman has, so the cell becomes 339. 233 is é in both Windows-1252 and
// Unicode and stays 233.
int RecoderCase(int v, JeuCaracteres jeu)
{
    QString lettre;
    // Only values that fit a byte are looked up in Windows-1252; a larger one in a "Win" document
    // is taken as a code point by the next branch.
    if (jeu == JeuCaracteres::Windows1252 && v >= 0 && v <= 255) {
        lettre = Encodings::fromWindows1252(QByteArray(1, static_cast<char>(v)));
    } else if (v > 0 && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
        const char32_t c = static_cast<char32_t>(v);
        lettre = QString::fromUcs4(&c, 1);
    } else {
        return v;
    }
    // A cell holds one integer, so an equivalent of several letters is reduced to its first.
    // toUcs4 keeps a character outside the 16-bit range whole, where the first QChar would be half
    // of it.
    const QList<uint> codes = Encodings::withNearestEquivalents(lettre).toUcs4();
    return codes.isEmpty() ? v : static_cast<int>(codes.first());
}

namespace {
// ---------------------------------------------------------------- writing

const QString kRefusIncoherent =
    QStringLiteral("Le document ne peut pas être enregistré : ses données sont incohérentes.");

class Ecrivain {
public:
    // Fields go on being written after a refusal; serialiser then leaves the result's bytes empty.
    // Code here may therefore refuse and return early without keeping the layout complete.
    BinaryWriter w;
    QString refus;
    QString* perdus = nullptr;   // when set, collects the characters written as "?"

    // A text in Mac OS Roman.
    QByteArray macRoman(const QString& s)
    {
        if (perdus) {
            // Walks code points rather than QChars, so that an emoji made of two surrogates is
            // collected as one character. The contains test keeps the list distinct and in the
            // order met.
            for (char32_t c : Encodings::charactersWithoutEquivalent(s).toUcs4()) {
                const QString un = QString::fromUcs4(&c, 1);
                if (!perdus->contains(un))
                    perdus->append(un);
            }
        }
        return Encodings::toMacRoman(s);
    }

    // A text of the format: Mac OS Roman, cut at 255 characters.
    void texte(const QString& s)
    {
        // Converted before it is cut, since the limit applies to the bytes written and an
        // equivalent may be longer than the character it replaces. Mac OS Roman takes one byte per
        // character, so the cut cannot split one.
        QByteArray b = macRoman(s);
        if (b.size() > kMaxPString)
            b.truncate(kMaxPString);
        w.writePString(b);
    }
    // The picture's path or name: the bytes it was read with when the picture
    // is unchanged, else the bytes the system gives; never cut.
    void chemin(const QString& s, const CheminLu& lu, bool inchangee, const char* quoi)
    {
        // Bytes that were read go back untouched because their text may not encode to the same
        // bytes on this system: a name read as Windows-1252 would come out as UTF-8 where file
        // names are UTF-8.
        const QByteArray b = inchangee ? lu.octets : QFile::encodeName(s);
        // Refused rather than cut, because a shortened path would name another file or none.
        if (b.size() > kMaxPString) {
            refuser(QStringLiteral("Le %1 de l'image est trop long pour être enregistré (255 octets au plus). "
                                   "Placez l'image dans un dossier au chemin plus court.")
                        .arg(QString::fromUtf8(quoi)));
            return;
        }
        w.writePString(b);
    }
    void int16(int v) { w.writeInt16(v); }
    void couleur(const QColor& c)
    {
        int16(c.red());
        int16(c.green());
        int16(c.blue());
    }
    void refuser(const QString& m)
    {
        // The first refusal is the one shown; a later one may be no more than its consequence.
        if (refus.isEmpty())
            refus = m;
    }
    // A count that announces a run: within 0..max and matching the run.
    void compte(int n, int max, qsizetype run)
    {
        // The reader takes this count as the number of entries to read, so a mismatch would shift
        // what follows. With a count of 7 and a run of 6 across words, the first entry of the down
        // order would be read as the seventh across one.
        if (n < 0 || n > max || run != n)
            refuser(kRefusIncoherent);
        int16(n);
    }
};

// Writes the entry text behind a 16-bit length, the rows behind a 16-bit count, then the sort
// flags and the letter form. Sizes are tested on the converted bytes, not on the characters of the
// QString.
void ecrirePage(Ecrivain& e, const PageDocument& p)
{
    const QByteArray texte = e.macRoman(p.texte);
    if (texte.size() > kMaxInt16) {
        e.refuser(QStringLiteral("Le texte de la page d'entrée est trop long pour être enregistré "
                                 "(%1 caractères, 32 767 au plus).")
                      .arg(texte.size()));
        return;
    }
    e.int16(static_cast<int>(texte.size()));
    e.w.writeRaw(texte);
    if (p.lignes.size() > kMaxInt16) {
        e.refuser(QStringLiteral("La liste compte trop de mots pour être enregistrée (%1, 32 767 au plus).")
                      .arg(p.lignes.size()));
        return;
    }
    e.int16(static_cast<int>(p.lignes.size()));
    // Column 6 of the word table is not stored. decouperLigne has the same list, and the two must
    // stay equal or cells would come back in other columns.
    static const int colonnes[8] = {0, 1, 2, 3, 4, 5, 7, 8};
    for (const QStringList& l : p.lignes) {
        QStringList champs;
        for (int col : colonnes) {
            // A row shorter than the table gives empty cells, so a line has eight fields and seven
            // TABs whatever the row's size. The cell is a copy: replacing its TABs leaves the
            // document as it was.
            QString cellule = col < l.size() ? l[col] : QString();
            // A TAB would split the cell on reading.
            champs.append(cellule.replace(QLatin1Char('\t'), QLatin1Char(' ')));
        }
        const QByteArray ligne = e.macRoman(champs.join(QLatin1Char('\t')));
        // The seven TABs count in the 255 bytes, which leaves 248 for the text of the cells. A
        // longer line is refused because a cut would drop the end of the last columns.
        if (ligne.size() > kMaxPString) {
            e.refuser(QStringLiteral("La ligne du mot « %1 » est trop longue pour être enregistrée "
                                     "(%2 caractères avec sa définition et ses autres colonnes, 255 au plus). "
                                     "Raccourcissez sa définition.")
                          .arg(champs[0])
                          .arg(ligne.size()));
            return;
        }
        e.w.writePString(ligne);
    }
    for (bool b : p.tris)
        e.w.writeBool(b);
    e.w.writeBool(p.lettresAccentuees);
    e.int16(p.typeAccents);
}

// Writes the whole array, entry 0 and unused entries included, with no count in front. lireMots
// relies on the same kBorneTableau, so changing that bound changes the layout.
void ecrireMots(Ecrivain& e, const CheckedArray<QString>& mots)
{
    for (int i = 0; i <= kBorneTableau; ++i)
        e.texte(mots(i));
}

void ecrireIndex(Ecrivain& e, const CheckedArray<int>& t)
{
    for (int i = 0; i <= kBorneTableau; ++i)
        e.int16(t(i));
}

// Column outer, row inner, as in lireGrille. The cells need 32 bits because a crossword's shared
// number cell is above 40,000,000 (CodeCaseMotCroiseValide).
void ecrireGrille32(Ecrivain& e, const CheckedArray2<int>& g)
{
    for (int c = 0; c <= kBorneGrille; ++c)
        for (int r = 0; r <= kBorneGrille; ++r)
            e.w.writeInt32(g(c, r));
}

void ecrire2D16(Ecrivain& e, const CheckedArray2<int>& t)
{
    for (int i = 0; i <= t.ubound1(); ++i)
        for (int j = 0; j <= t.ubound2(); ++j)
            e.int16(t(i, j));
}

// The order of the names in these lists is the order of the bytes; lireQuelvine has the same
// lists, and a change to one must be made in the other.
void ecrireQuelvine(Ecrivain& e, const CorpsDocument& c)
{
    for (const QString* s : {&c.AnnonceQuVi, &c.MotACacher, &c.MotACacherMaj, &c.Quelvine, &c.QuelvineMaj,
                             &c.PoliceGrille, &c.PoliceTexte, &c.TitreQuvi})
        e.texte(*s);
    ecrireMots(e, c.MotRetenu);
    ecrireMots(e, c.MotRejete);
    for (int v : {c.NbCasesHoriz, c.NbCasesVert, c.NbCasesLibres, c.NbCasesReservees, c.TypeDirection,
                  c.NbLettresEntree, c.NbMotsEntree, c.NbMotsRejetes, c.NbMotsRetenus, c.NbTentatives,
                  c.TaillePoliceGrille, c.TaillePoliceTexte})
        e.int16(v);
    e.w.writeBool(c.CroisementsPlus);
    ecrireGrille32(e, c.ContenuCase);
    ecrire2D16(e, c.CoordMot);
    ecrire2D16(e, c.CoordQuelvine);
    for (const CheckedArray<int>* t : {&c.NumCaseHorizDep, &c.NumCaseHorizArr, &c.NumCaseVertDep, &c.NumCaseVertArr})
        for (int i = 0; i <= 5; ++i)
            e.int16((*t)(i));
    ecrireIndex(e, c.MotRetenuIndex);
    // The picture as the document read held it (same path and name): its
    // bytes go back as they stand, whatever system wrote them.
    const bool inchangee = c.CheminImageLu.texte == c.CheminFichierImage && c.NomImageLu.texte == c.NomImage &&
                           !c.CheminImageLu.octets.isEmpty();
    e.chemin(c.CheminFichierImage, c.CheminImageLu, inchangee, "chemin");
    e.chemin(c.NomImage, c.NomImageLu, inchangee, "nom");
}

void ecrireMotCroise(Ecrivain& e, const CorpsDocument& c)
{
    e.texte(c.PoliceGrille);
    e.texte(c.PoliceTexte);
    e.texte(c.TitreMoCr);
    ecrireMots(e, c.MotRetenu);
    ecrireMots(e, c.MotRejete);
    e.int16(c.NbCasesHoriz);
    e.int16(c.NbCasesVert);
    // The two counts stand here, far from their runs, which close the body. The reader keeps both
    // counts until it gets there.
    e.compte(c.NbMotsHoriz, Services::kMaxMotsHorizVert, c.MotRetenuHasHori.size());
    e.compte(c.NbMotsVert, Services::kMaxMotsHorizVert, c.MotRetenuHasVert.size());
    for (int v : {c.NbLettresEntree, c.NbMotsEntree, c.NbMotsRejetes, c.NbMotsRetenus, c.NbTentatives,
                  c.TaillePoliceGrille, c.TaillePoliceTexte})
        e.int16(v);
    e.couleur(c.CouleurCases);
    e.couleur(c.CouleurNumHoriz);
    e.couleur(c.CouleurNumVert);
    ecrireGrille32(e, c.ContenuCase);
    ecrire2D16(e, c.CoordMot);
    ecrireIndex(e, c.MotRetenuIndex);
    e.texte(c.TitreColMcrH);
    e.texte(c.TitreColMcrV);
    e.w.writeBool(c.OmbrePortee);
    ecrire2D16(e, c.CoordMotsEntiers);
    e.texte(c.QuelvineMoCr);
    // The values must come out column outer, row inner, since lireMotCroise fills the array with
    // two nested loops in that order.
    for (bool b : c.CouleurCasesMoCr.values())
        e.w.writeBool(b);
    for (int v : c.NumCasesMoCr.values())
        e.int16(v);
    e.w.writeBool(c.SansNumerosMoCr);
    for (int v : c.MotRetenuHasHori)
        e.int16(v);
    for (int v : c.MotRetenuHasVert)
        e.int16(v);
}

void ecrireMotMystere(Ecrivain& e, const CorpsDocument& c)
{
    for (const QString* s : {&c.PoliceGrille, &c.PoliceTexte, &c.TitreMoMy, &c.MotMystere, &c.MotMystereMaj})
        e.texte(*s);
    ecrireMots(e, c.MotRetenu);
    e.int16(c.NbCasesHoriz);
    e.int16(c.NbCasesVert);
    e.int16(c.NumColMotMyst);
    e.int16(c.NbMotsEntree);
    // This count is also the length of the MotRetenuHasard run at the end of the body, so it must
    // pass through compte rather than int16.
    e.compte(c.NbMotsRetenus, Services::kMaxCasesGrille, c.MotRetenuHasard.size());
    e.int16(c.TaillePoliceGrille);
    e.int16(c.TaillePoliceTexte);
    e.couleur(c.CouleurCases);
    e.couleur(c.CouleurMotMyst);
    ecrireGrille32(e, c.ContenuCase);
    ecrireIndex(e, c.MotRetenuIndex);
    e.texte(c.MotMystereSansAccents);
    e.texte(c.MotMystereAvecAccents);
    e.w.writeBool(c.OmbrePortee);
    e.w.writeBool(c.SansNumerosMoMy);
    for (int v : c.MotRetenuHasard)
        e.int16(v);
}

// ---------------------------------------------------------------- reading

class Lecteur {
public:
    // An "ancien" reader differs in the width of the version, the colours and the Quelvine cells.
    // Its character set stays at the Mac OS Roman default below, because analyser sets the set
    // from the creator only for the current format.
    Lecteur(const QByteArray& octets, bool ancien) : r(octets), ancien_(ancien) {}
    BinaryReader r;
    JeuCaracteres jeu = JeuCaracteres::MacRoman;
    // "Win" and "Lux": texts converted to what Mac OS Roman keeps (each
    // character it lacks as its nearest equivalent; a letter with none, such
    // as a Greek one, stays itself until a save asks about it).
    bool conversion = false;
    // The draws of the columns that an earlier version did not store.
    Random* hasard = nullptr;
    QString faute;

    bool ancien() const { return ancien_; }
    // Two kinds of failure are kept apart: r fails when the bytes run out, faute is set when a
    // value was read but is out of bounds. Loops that need only bytes test r.ok(); code about to
    // use a value as a size tests ok().
    bool ok() const { return r.ok() && faute.isEmpty(); }
    void fauter(const QString& f)
    {
        if (faute.isEmpty())
            faute = f;
    }

    // A text in the document's character set, converted to Mac OS Roman when
    // the format says so for this field.
    QString texte(bool convertir = true)
    {
        QString s = DecoderTexte(r.readPString(), jeu);
        return convertir && conversion ? Encodings::withNearestEquivalents(s) : s;
    }
    // The picture's path or name: the system's own bytes, kept with their text.
    CheminLu chemin()
    {
        CheminLu lu;
        // The raw bytes are kept beside the text because decoding may not be reversible;
        // ecrireQuelvine writes them again while the text is unchanged.
        lu.octets = r.readPString();
        lu.texte = DecoderCheminImage(lu.octets, jeu);
        return lu;
    }
    int int16() { return r.readInt16(); }
    QColor couleur()
    {
        int rvb[3];
        // The three components are read before one is tested, so the reader stands at the next
        // field even when the colour is refused.
        for (int& v : rvb)
            v = ancien_ ? r.readInt32() : r.readInt16();
        for (int v : rvb)
            if (v < 0 || v > 255) {
                fauter(QStringLiteral("composante de couleur hors limites (%1)").arg(v));
                return QColor(0, 0, 0);
            }
        return QColor(rvb[0], rvb[1], rvb[2]);
    }
    // A count read from the document: checked before it drives a loop.
    int compte(int max, const char* quoi)
    {
        const int n = int16();
        // The value is judged only when the read succeeded: otherwise a document cut short would
        // be reported as holding a bad count. The count is returned even when refused, so callers
        // must test ok() before they loop or reserve with it.
        if (r.ok() && (n < 0 || n > max))
            fauter(QStringLiteral("%1 hors limites (%2)").arg(QString::fromUtf8(quoi)).arg(n));
        return n;
    }

private:
    bool ancien_;
};

void lireMots(Lecteur& l, CheckedArray<QString>& mots, bool convertir)
{
    // Stops at the first failed read, leaving the remaining entries as the Document was built;
    // analyser reports the failure at the end.
    for (int i = 0; i <= kBorneTableau && l.r.ok(); ++i)
        mots(i) = l.texte(convertir);
}

void lireIndex(Lecteur& l, CheckedArray<int>& t)
{
    for (int i = 0; i <= kBorneTableau; ++i)
        t(i) = l.int16();
}

void lire2D16(Lecteur& l, CheckedArray2<int>& t)
{
    for (int i = 0; i <= t.ubound1(); ++i)
        for (int j = 0; j <= t.ubound2(); ++j)
            t(i, j) = l.int16();
}

// The grid cells; letter cells of "Win" and "Lux" documents re-coded when
// recoder says so for the value.
void lireGrille(Lecteur& l, CheckedArray2<int>& g, bool int32, bool (*recoder)(int))
{
    for (int c = 0; c <= kBorneGrille; ++c)
        for (int r = 0; r <= kBorneGrille; ++r) {
            // Only the Quelvine grid of the earlier format has 16-bit cells. A wrong width here
            // would shift the fields that follow the grid.
            int v = int32 ? l.r.readInt32() : l.r.readInt16();
            if (l.conversion && recoder && recoder(v))
                v = RecoderCase(v, l.jeu);
            g(c, r) = v;
        }
}

// n must have passed through compte. When that check or an earlier read failed, the empty vector
// is returned before n reaches reserve, where it might be negative or far too large.
QVector<int> lireOrdre(Lecteur& l, int n)
{
    QVector<int> v;
    if (!l.ok())
        return v;
    v.reserve(n);
    for (int i = 0; i < n; ++i)
        v.append(l.int16());
    return v;
}

// Splits a row line into the nine cells of the word table. The columns that
// the document's version does not store are computed from the word.
QStringList decouperLigne(const QString& ligne, int version, bool& calculees, Random& hasard)
{
    const QStringList champs = ligne.split(QLatin1Char('\t'));
    // Versions store 4, 6 or 8 columns. With 6, the fields fill columns 0 to 5, and columns 7 and
    // 8 are computed below; with 4, columns 4 and 5 are computed as well.
    const int stockes = version >= kVersionColonnesAnagrammes ? 8 : version >= kVersionColonnesAccents ? 6 : 4;
    static const int colonnes[8] = {0, 1, 2, 3, 4, 5, 7, 8};
    QStringList cellules(Services::kColonnesListeMots);
    // A line with fewer fields leaves the other cells empty, and fields beyond what the version
    // stores are ignored. The result has kColonnesListeMots cells in each case, which
    // VerifierDocument requires.
    for (int i = 0; i < stockes && i < champs.size(); ++i) {
        const int col = colonnes[i];
        // The last field of the current layout runs to the end of the line.
        cellules[col] = i == 7 ? champs.mid(7).join(QLatin1Char('\t')) : champs[i];
    }
    if (stockes < 8) {
        calculees = true;
        const QString& mot = cellules[Services::kColMot];
        // Takes draws from hasard, so rows must be handled in document order for the same starting
        // state to give the same columns. The flag is only ever raised here: one computed row
        // marks the document.
        const QStringList faites = Services::ConstruireLigneMots(mot, mot, hasard);
        const QVector<int> manquantes = stockes == 4 ? QVector<int>{4, 5, 7, 8} : QVector<int>{7, 8};
        for (int col : manquantes)
            cellules[col] = faites[col];
    }
    return cellules;
}

void lirePage(Lecteur& l, Document& d)
{
    PageDocument& p = d.page;
    const int n = l.compte(kMaxInt16, "longueur du texte");
    if (!l.ok())
        return;
    // The text keeps the line ends it was written with, whatever program
    // wrote it: the word-entry field shows each as a line break, and the next
    // save writes them back as they were.
    QString texte = DecoderTexte(l.r.readRaw(n), l.jeu);
    if (l.conversion)
        texte = Encodings::withNearestEquivalents(texte);
    p.texte = texte;
    const int lignes = l.compte(kMaxInt16, "nombre de mots");
    if (!l.ok())
        return;
    // Tested before the reserve and the loop, so that a count of 30,000 in a document with 200
    // bytes left fails at once instead of reserving 30,000 rows.
    if (lignes > l.r.remaining()) {   // each row takes one byte at least
        l.r.fail();
        return;
    }
    p.lignes.reserve(lignes);
    for (int i = 0; i < lignes && l.r.ok(); ++i) {
        QString ligne = l.texte(false);
        if (l.conversion)
            ligne = Encodings::withNearestEquivalents(ligne);
        p.lignes.append(decouperLigne(ligne, d.version, d.colonnesCalculees, *l.hasard));
    }
    for (bool& b : p.tris)
        b = l.r.readBool();
    p.lettresAccentuees = l.r.readBool();
    p.typeAccents = l.int16();
}

// Selects the cells that hold a letter: in this grid 0 and -1 are codes of their own and must not
// be re-coded.
bool recoderQuelvine(int v) { return v >= 1; }
// The crossword grid mixes letters with low codes up to 3 and number cells from 4001 upwards. The
// bounds keep those out of RecoderCase, which would take them for characters.
bool recoderMotCroise(int v) { return v >= 33 && v <= 254; }

void lireQuelvine(Lecteur& l, Document& d)
{
    CorpsDocument& c = d.corps;
    for (QString* s : {&c.AnnonceQuVi, &c.MotACacher, &c.MotACacherMaj, &c.Quelvine, &c.QuelvineMaj,
                       &c.PoliceGrille, &c.PoliceTexte, &c.TitreQuvi})
        *s = l.texte();
    lireMots(l, c.MotRetenu, true);
    lireMots(l, c.MotRejete, true);
    for (int* v : {&c.NbCasesHoriz, &c.NbCasesVert, &c.NbCasesLibres, &c.NbCasesReservees, &c.TypeDirection,
                   &c.NbLettresEntree, &c.NbMotsEntree, &c.NbMotsRejetes, &c.NbMotsRetenus, &c.NbTentatives,
                   &c.TaillePoliceGrille, &c.TaillePoliceTexte})
        *v = l.int16();
    // An earlier version has no byte for this field. Reading one regardless would shift the grid
    // by a byte, so the version decides and true stands in.
    c.CroisementsPlus = d.version >= kVersionCroisementsPlus ? l.r.readBool() : true;
    lireGrille(l, c.ContenuCase, !l.ancien(), &recoderQuelvine);
    lire2D16(l, c.CoordMot);
    lire2D16(l, c.CoordQuelvine);
    for (CheckedArray<int>* t : {&c.NumCaseHorizDep, &c.NumCaseHorizArr, &c.NumCaseVertDep, &c.NumCaseVertArr})
        for (int i = 0; i <= 5; ++i)
            (*t)(i) = l.int16();
    lireIndex(l, c.MotRetenuIndex);
    // The earlier format has no picture fields, so the body ends here and the picture fields keep
    // their initial values.
    if (!l.ancien()) {
        c.CheminImageLu = l.chemin();
        c.NomImageLu = l.chemin();
        c.CheminFichierImage = c.CheminImageLu.texte;
        c.NomImage = c.NomImageLu.texte;
    }
}

void lireMotCroise(Lecteur& l, Document& d)
{
    CorpsDocument& c = d.corps;
    c.PoliceGrille = l.texte();
    c.PoliceTexte = l.texte();
    c.TitreMoCr = l.texte();
    lireMots(l, c.MotRetenu, true);
    lireMots(l, c.MotRejete, true);
    c.NbCasesHoriz = l.int16();
    c.NbCasesVert = l.int16();
    c.NbMotsHoriz = l.compte(Services::kMaxMotsHorizVert, "nombre de mots horizontaux");
    c.NbMotsVert = l.compte(Services::kMaxMotsHorizVert, "nombre de mots verticaux");
    for (int* v : {&c.NbLettresEntree, &c.NbMotsEntree, &c.NbMotsRejetes, &c.NbMotsRetenus, &c.NbTentatives,
                   &c.TaillePoliceGrille, &c.TaillePoliceTexte})
        *v = l.int16();
    c.CouleurCases = l.couleur();
    c.CouleurNumHoriz = l.couleur();
    c.CouleurNumVert = l.couleur();
    // A bad count or colour ends the reading before the grid and the long arrays; the counts must
    // also be good before lireOrdre uses them below.
    if (!l.ok())
        return;
    lireGrille(l, c.ContenuCase, true, &recoderMotCroise);
    lire2D16(l, c.CoordMot);
    lireIndex(l, c.MotRetenuIndex);
    c.TitreColMcrH = l.texte();
    c.TitreColMcrV = l.texte();
    c.OmbrePortee = l.r.readBool();
    lire2D16(l, c.CoordMotsEntiers);
    c.QuelvineMoCr = l.texte();
    // Both arrays are laid out column outer, row inner, as the file holds them.
    for (int col = 0; col <= c.CouleurCasesMoCr.ubound1(); ++col)
        for (int row = 0; row <= c.CouleurCasesMoCr.ubound2(); ++row)
            c.CouleurCasesMoCr(col, row) = l.r.readBool();
    for (int col = 0; col <= c.NumCasesMoCr.ubound1(); ++col)
        for (int row = 0; row <= c.NumCasesMoCr.ubound2(); ++row)
            c.NumCasesMoCr(col, row) = l.int16();
    c.SansNumerosMoCr = l.r.readBool();
    c.MotRetenuHasHori = lireOrdre(l, c.NbMotsHoriz);
    c.MotRetenuHasVert = lireOrdre(l, c.NbMotsVert);
}

void lireMotMystere(Lecteur& l, Document& d)
{
    CorpsDocument& c = d.corps;
    // Only the two accent forms of the mystery word are converted.
    for (QString* s : {&c.PoliceGrille, &c.PoliceTexte, &c.TitreMoMy, &c.MotMystere, &c.MotMystereMaj})
        *s = l.texte(false);
    lireMots(l, c.MotRetenu, false);
    c.NbCasesHoriz = l.int16();
    c.NbCasesVert = l.int16();
    c.NumColMotMyst = l.int16();
    c.NbMotsEntree = l.int16();
    c.NbMotsRetenus = l.compte(Services::kMaxCasesGrille, "nombre de lignes");
    c.TaillePoliceGrille = l.int16();
    c.TaillePoliceTexte = l.int16();
    c.CouleurCases = l.couleur();
    c.CouleurMotMyst = l.couleur();
    if (!l.ok())
        return;
    // No recoder is given, so the letter cells keep their values even in "Win" and "Lux"
    // documents, in keeping with the words, which are read unconverted.
    lireGrille(l, c.ContenuCase, true, nullptr);
    lireIndex(l, c.MotRetenuIndex);
    c.MotMystereSansAccents = l.texte();
    c.MotMystereAvecAccents = l.texte();
    c.OmbrePortee = l.r.readBool();
    c.SansNumerosMoMy = l.r.readBool();
    c.MotRetenuHasard = lireOrdre(l, c.NbMotsRetenus);
}

// Without the magic the bytes are not a document, and no detail is given. Past that point a
// failure means a damaged document. Both formats begin with the same magic, so the caller must say
// which one it expects.
ResultatAnalyse analyser(const QByteArray& octets, bool ancien, Random& hasard)
{
    ResultatAnalyse res;
    if (!CommenceParLaMagie(octets)) {
        res.etat = ResultatAnalyse::Etat::PasUnDocument;
        return res;
    }
    Lecteur l(octets, ancien);
    l.hasard = &hasard;
    l.r.readRaw(kLongueurMagie);
    Document& d = res.document;
    d.version = ancien ? l.r.readInt32() : l.int16();
    d.createur = QString::fromLatin1(l.r.readPString());
    d.typeFichier = QString::fromLatin1(l.r.readPString());
    // An unknown type gives a Genre that matches no body below: its page alone is read, and the
    // genre is left for the caller to judge.
    d.genre = GenreDuType(d.typeFichier);
    if (!ancien) {
        // Must come before lirePage, whose texts are decoded with this set. Creator and type are
        // read as Latin-1 because the set is not known until then.
        l.jeu = JeuDuCreateur(d.createur);
        l.conversion = l.jeu == JeuCaracteres::Windows1252 || l.jeu == JeuCaracteres::Utf8;
    }
    if (l.ok())
        lirePage(l, d);
    if (l.ok()) {
        switch (d.genre) {
        case Genre::Quelvine: lireQuelvine(l, d); break;
        case Genre::MotCroise: lireMotCroise(l, d); break;
        case Genre::MotMystere: lireMotMystere(l, d); break;
        default: break;
        }
    }
    // Running out of bytes is reported first, since a fault met after it may come from values that
    // were not really read. VerifierDocument sees a document only when it was read without
    // failure.
    if (!l.r.ok())
        res.detail = QStringLiteral("le document s'arrête avant la fin de ses données");
    else if (!l.faute.isEmpty())
        res.detail = l.faute;
    else
        res.detail = VerifierDocument(d);
    res.etat = res.detail.isEmpty() ? ResultatAnalyse::Etat::Ok : ResultatAnalyse::Etat::Endommage;
    return res;
}
} // namespace

namespace {
// Serves both the save and the search for lost characters; the two differ by perdus alone, so both
// go through the same fields.
ResultatSerialisation serialiser(const Document& d, QString* perdus)
{
    Ecrivain e;
    e.perdus = perdus;
    e.w.writeRaw(kMagie.toLatin1());
    // The reader decides from this number which columns and fields to expect, while the functions
    // below write the full layout. The document must therefore carry a version whose layout has
    // them all.
    e.int16(d.version);
    // The tag is "Mac" whatever d.createur holds, because macRoman converts the texts below to
    // that set.
    e.w.writePString(kCreateurMac.toLatin1());
    const QByteArray type = d.typeFichier.toLatin1();
    if (type.size() > kMaxPString)
        e.refuser(kRefusIncoherent);
    // The cut keeps writePString within 255 bytes even after the refusal above, as the writing
    // goes on to its end.
    e.w.writePString(type.left(kMaxPString));
    ecrirePage(e, d.page);
    switch (d.genre) {
    case Genre::Quelvine: ecrireQuelvine(e, d.corps); break;
    case Genre::MotCroise: ecrireMotCroise(e, d.corps); break;
    case Genre::MotMystere: ecrireMotMystere(e, d.corps); break;
    default: break;
    }
    ResultatSerialisation res;
    res.refus = e.refus;
    if (res.ok())
        res.octets = e.w.data();
    return res;
}
} // namespace

ResultatSerialisation SerialiserDocument(const Document& d) { return serialiser(d, nullptr); }

// Runs the whole encoding for what it adds to perdus and drops the result, so the order of the
// characters follows the order of the fields.
QString CaracteresSansEquivalent(const Document& d)
{
    QString perdus;
    serialiser(d, &perdus);
    return perdus;
}

ResultatAnalyse AnalyserDocument(const QByteArray& octets, Random& hasard) { return analyser(octets, false, hasard); }
ResultatAnalyse AnalyserAncienDocument(const QByteArray& octets, Random& hasard)
{
    return analyser(octets, true, hasard);
}

} // namespace Documents
