/*
 * Holds the text and table rules behind the word-entry field, as free functions that keep no state
 * between calls. Incoming text is composed, measured against the field's limits, then either
 * admitted or given a refusal message; other routines insert separators or swap word and clue line
 * by line. The table routines read rows of text cells, and those that change cells or remove rows
 * put the whole set back in one call. For the random order, tirerClesHasard has to write its keys
 * before trier sorts on them.
 */
#include <cmath>
#include "entry/EntreeLogique.h"
#include <QLocale>
#include <QSet>
#include <algorithm>
#include "app/Textes.h"
#include "entry/Nettoyage.h"
#include "platform/MesureTexte.h"
#include "platform/Random.h"
#include "platform/TextTableModel.h"

namespace EntreeLogique {

namespace {
// Index in UTF-16 units of the character at position cp (counted from 0 in
// code points); clamped to the text.
int indexUtf16(const QString& texte, int cp)
{
    if (cp <= 0)
        return 0;
    int i = 0;
    const int n = texte.size();
    while (i < n && cp > 0) {
        // A surrogate pair is stepped over as one character, so that an insertion never lands
        // between its halves; a lone surrogate counts as one. In a text made of "a", an emoji
        // outside the BMP and "b", position 2 gives index 3.
        if (texte.at(i).isHighSurrogate() && i + 1 < n && texte.at(i + 1).isLowSurrogate())
            i += 2;
        else
            i += 1;
        --cp;
    }
    return i;
}
}  // namespace

int positionSeparateur(const QString& texte)
{
    const qsizetype i = texte.indexOf(kSeparateur, 0, Qt::CaseInsensitive);
    if (i < 0)
        return 0;
    // indexOf counts UTF-16 units, so the text before the separator is counted again in
    // characters. "abc --> d" gives 4, which offers the swap; "ab --> d" gives 3, which does not.
    return Services::NombreCaracteres(QStringView(texte).left(i)) + 1;
}

bool echangeOffert(const QString& texte) { return positionSeparateur(texte) > 3; }

int lignesDuChamp(const QString& texte) { return static_cast<int>(texte.count(QLatin1Char('\n'))) + 1; }

QString etiquetteLignes(int nbLignes)
{
    return QString::number(nbLignes) + (nbLignes < 2 ? QStringLiteral(" ligne") : Services::TexteLignes());
}

QString etiquetteLignesPluriel(int nbLignes) { return QString::number(nbLignes) + Services::TexteLignes(); }

QString etiquetteMots(int nbMots) { return QString::number(nbMots) + Services::TexteMots(); }

QString insererSeparateur(const QString& texte, int position, int* nouvellePosition)
{
    const int total = Services::NombreCaracteres(texte);
    const int b = std::clamp(position, 0, total);
    const int i = indexUtf16(texte, b);
    // The new position starts from the clamped one: position 99 in "abc" inserts at 3 and gives 8,
    // the end of the new text.
    if (nouvellePosition)
        *nouvellePosition = b + Services::NombreCaracteres(kSeparateur);
    return texte.left(i) + kSeparateur + texte.mid(i);
}

QString texteColle(const QString& pressePapiers) { return texteColleCompose(Services::TexteCompose(pressePapiers)); }

QString texteColleCompose(const QString& compose)
{
    QString t = compose;
    t.replace(QLatin1Char('\t'), kSeparateur);
    // Pairs go before lone carriage returns; the other way round, each CR LF would become two line
    // feeds and add an empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

namespace {
QString refusMesure(const MesureTexte::Mesure& m, const QString& participe)
{
    const QLocale francais(QLocale::French, QLocale::France);
    // The limits are tested in turn and only the first one exceeded is reported: size, then number
    // of lines, then longest line. A value equal to its limit passes.
    if (m.octets > kTailleMaxTexte) {
        // The size said is the one measured: the text as the field would hold
        // it (a file of 4 Mo of TABs makes 20 Mo of « --> »), rounded up so
        // that a text just over the limit never reads as within it.
        const double mo = std::ceil(double(m.octets) * 10 / (1024 * 1024)) / 10;
        // One byte over 16 MiB gives 160.0000… tenths, rounded up to 161, and so reads "16,1 Mo".
        return QStringLiteral("Le texte est trop volumineux pour être %1 (%2 Mo dans le champ, %3 Mo au plus).")
            .arg(participe, francais.toString(mo, 'f', 1))
            .arg(kTailleMaxTexte / (1024 * 1024));
    }
    if (m.lignes > kLignesMaxTexte)
        return QStringLiteral("Le texte compte trop de lignes pour être %1 (%2 lignes, %3 au plus).")
            .arg(participe, francais.toString(m.lignes), francais.toString(kLignesMaxTexte));
    if (m.plusLongueLigne > kLongueurMaxLigne)
        return QStringLiteral("Le texte a une ligne trop longue pour être %1 (%2 caractères, %3 au plus par "
                              "ligne). Coupez-la en plusieurs lignes.")
            .arg(participe, francais.toString(m.plusLongueLigne), francais.toString(kLongueurMaxLigne));
    return QString();
}
} // namespace

QString refusTexte(QStringView texte, const QString& participe)
{
    return refusMesure(MesureTexte::mesurer(texte, kSeparateur), participe);
}

QString refusTexte(std::initializer_list<QStringView> morceaux, const QString& participe)
{
    MesureTexte::Mesureur m(kSeparateur);
    for (QStringView morceau : morceaux)
        m.ajouter(morceau);
    return refusMesure(m.mesure(), participe);
}

TexteAdmis admettreTexte(const QString& brut, const QString& participe, QStringView avant, QStringView apres)
{
    // Composing never gives fewer UTF-8 bytes than half the text's UTF-16
    // units (at most four code points make one character of two or three
    // bytes; a CR LF pair, two units, becomes the one byte of a LF): a text of
    // more than four times the limit in units is over it whatever composing
    // makes of it, and is refused before it costs a copy.
    TexteAdmis r;
    if (brut.size() > 4 * kTailleMaxTexte) {
        // The size named here is a lower bound, as nothing was measured: more than 64 Mi units at
        // half a byte or more each make over 32 Mo.
        r.refus = QStringLiteral("Le texte est trop volumineux pour être %1 (plus de %2 Mo dans le champ, %3 Mo "
                                 "au plus).")
                      .arg(participe)
                      .arg(2 * kTailleMaxTexte / (1024 * 1024))
                      .arg(kTailleMaxTexte / (1024 * 1024));
        return r;
    }
    QString compose = Services::TexteCompose(brut);
    // Only the incoming text is composed here; avant and apres are measured as the caller gives
    // them.
    r.refus = refusTexte({avant, compose, apres}, participe);
    if (r.refus.isEmpty())
        r.texte = std::move(compose);
    return r;
}

QString texteDuChamp(const QString& texteBrut)
{
    QString t = texteBrut;
    // Each mark is replaced by a single unit, so the length and the positions in the text stay the
    // same.
    for (QChar& c : t) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0:   // frame start and end marks of a text document
        case 0xFDD1:
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return t;
}

QString texteDepuisTable(const TextTableModel& table)
{
    QString t;
    for (const QStringList& ligne : table.allRows()) {
        // value() gives an empty string for a column that the row lacks, so a short row still
        // produces a line with its separator.
        t += ligne.value(0);
        t += kSeparateur;
        t += ligne.value(3);
        t += QLatin1Char('\n');
    }
    return t;
}

ResultatEchange echangerPaires(const QString& texte, Echange mode, Random& hasard)
{
    ResultatEchange r;
    r.normalise = texte;
    // A CR LF pair becomes two line feeds here; the empty line this makes is dropped by the loop
    // below, though it stays in normalise.
    r.normalise.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lignes = r.normalise.split(QLatin1Char('\n'));
    // A text without a line feed comes back unswapped, even with a separator in it. A final line
    // feed is enough to make two lines and have the text rewritten.
    if (lignes.size() <= 1) {
        r.texte = r.normalise;
        return r;
    }
    r.reecrit = true;
    QString t;
    t.reserve(r.normalise.size() + lignes.size());
    for (const QString& ligne : lignes) {
        if (ligne.isEmpty())
            continue;
        const Services::MotEtDefinition d = Services::DecouperLigne(ligne);
        if (!d.avecSeparateur) {
            t += ligne;
        } else {
            bool echanger = true;
            // The random source is drawn from in this mode alone, and a draw of exactly 0.5 leaves
            // the pair as it was.
            if (mode == Echange::AuHasard)
                echanger = hasard.number() > 0.5;
            if (echanger)
                t += d.definition + kSeparateur + d.mot;
            else
                t += d.mot + kSeparateur + d.definition;
        }
        // Each kept line ends with a line feed, the last one too: "a --> b", an empty line and "c"
        // become "b --> a" and "c", both ended.
        t += QLatin1Char('\n');
    }
    r.texte = t;
    return r;
}

int colonneDeTri(Tri tri)
{
    switch (tri) {
    case Tri::Alpha:
    case Tri::AlphaInv:
        return 2;
    case Tri::Long:
    case Tri::LongInv:
        return 1;
    case Tri::Hasard:
        // This is the column that tirerClesHasard fills; without fresh keys, the sort repeats the
        // previous order.
        return 6;
    }
    return 1;
}

bool triDescendant(Tri tri) { return tri == Tri::AlphaInv || tri == Tri::Long; }

void trier(TextTableModel& table, Tri tri)
{
    const int col = colonneDeTri(tri);
    // Descending order swaps the operands rather than negating the comparison: equal keys must
    // compare false both ways for the ordering to be valid.
    if (triDescendant(tri))
        table.sortRows([col](const QStringList& a, const QStringList& b) { return b.value(col) < a.value(col); });
    else
        table.sortRows([col](const QStringList& a, const QStringList& b) { return a.value(col) < b.value(col); });
}

QString cleHasard(Random& hasard)
{
    QString cle;
    // Three letters give 17,576 keys, so two rows may draw the same one.
    for (int i = 0; i < 3; ++i) {
        int k = static_cast<int>(26.0 * hasard.number());
        // A draw of 0.5 gives 13, the letter N. The clamp keeps the key within A to Z even if a
        // draw reached 1.
        k = std::clamp(k, 0, 25);
        cle += QChar(65 + k);
    }
    return cle;
}

void tirerClesHasard(TextTableModel& table, Random& hasard)
{
    QVector<QStringList> lignes = table.allRows();
    for (QStringList& l : lignes) {
        // Short rows are padded to seven cells, since writing to l[6] needs that cell to exist.
        while (l.size() < 7)
            l << QString();
        l[6] = cleHasard(hasard);
    }
    table.setAllRows(lignes);
}

bool porteSuppression(int nbLignes) { return nbLignes >= 6 && nbLignes <= 400; }
bool porteTable(int nbLignes) { return nbLignes > 3; }

int totalLettres(const TextTableModel& table)
{
    int total = 0;
    for (const QStringList& l : table.allRows())
        total += Services::NombreCaracteres(l.value(2));
    return total;
}

int supprimerLignes(TextTableModel& table, const QVector<int>& lignes)
{
    // The set counts a repeated index once: 2, 2, -1 and 9 on a table of five rows remove one row
    // and return 1.
    QSet<int> aOter;
    for (int i : lignes)
        if (i >= 0 && i < table.rows())
            aOter.insert(i);
    // With nothing valid to remove, the table is left without being rewritten.
    if (aOter.isEmpty())
        return 0;
    QVector<QStringList> restent;
    restent.reserve(table.rows() - aOter.size());
    const auto& toutes = table.allRows();
    // The indexes refer to the table before any removal; copying the rows that stay avoids the
    // shift that removing them one by one would cause.
    for (int i = 0; i < toutes.size(); ++i)
        if (!aOter.contains(i))
            restent.push_back(toutes[i]);
    table.setAllRows(restent);
    return static_cast<int>(aOter.size());
}

int colonneDefinitions(int ligneMenu)
{
    switch (ligneMenu) {
    case 0:
        return 3;
    case 1:
        return 7;
    case 2:
        return 8;
    default:
        return 0;
    }
}

QString largeursColonnes(int colonne)
{
    // One width per column, from 0 to 8: the 70% sits at the index of the clue column shown, and
    // the other clue columns get 0%. Column 3, and the 0 of an unknown menu row, take the initial
    // widths.
    switch (colonne) {
    case 7:
        return QStringLiteral("30%,32,0%,0%,0%,0%,0%,70%,0%");
    case 8:
        return QStringLiteral("30%,32,0%,0%,0%,0%,0%,0%,70%");
    default:
        return kLargeursInitiales;
    }
}

}  // namespace EntreeLogique
