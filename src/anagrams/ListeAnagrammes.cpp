/*
 * Turns the word table into rows of anagram, blanks, clue and solution, then reshuffles, removes
 * or exports such rows. The build only reads the word table and returns, with the rows, a flag set
 * once a clue differs from its word; the widths and the clipboard text take a flag of the same
 * name to make room for the clue or leave it out. Reshuffling and removal change the list they are
 * given, after a shared filter has reduced the selection to distinct existing rows. Nothing is
 * kept here between calls: tables, flag and random generator come from the caller.
 */
#include "anagrams/ListeAnagrammes.h"
#include <QFont>
#include <algorithm>
#include "entry/FormesLettres.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"

namespace Anagrammes {

QString largeursColonnes(bool vraiesDefinitions)
{
    return QString::fromUtf16(vraiesDefinitions ? kLargeursAvecDefinitions : kLargeursSansDefinitions);
}

QString largeursCompletes(bool vraiesDefinitions)
{
    // The last column takes what the listed percentages leave.
    const QString largeurs = largeursColonnes(vraiesDefinitions);
    double total = 0;
    for (const QString& p : largeurs.split(QLatin1Char(','), Qt::SkipEmptyParts))
        total += p.trimmed().chopped(p.trimmed().endsWith(QLatin1Char('%')) ? 1 : 0).toDouble();
    // Held at 0 so that widths adding up to more than 100 can't give a negative last column.
    const double reste = std::max(0.0, 100.0 - total);
    return largeurs + QLatin1Char(',') + QString::number(reste) + QLatin1Char('%');
}

QStringList entetes()
{
    return {QStringLiteral("Anagramme"), QStringLiteral(" "), QString::fromUtf16(u"Définition"),
            QStringLiteral("Solution")};
}

bool definitionDiffere(const QString& mot, const QString& definition)
{
    return QString::compare(mot, definition, Qt::CaseInsensitive) != 0;
}

ListeConstruite construireListe(const TextTableModel& table, int nbMots, qint64 typeAnagramme, Random& rnd)
{
    ListeConstruite l;
    const int n = std::clamp(nbMots, 0, table.rows());
    l.lignes.reserve(n);
    for (int r = 0; r < n; ++r) {
        const QString mot = table.cell(r, Services::kColMot);
        const QString definition = table.cell(r, Services::kColDefinition);
        // The type is compared as a 64-bit number before it is narrowed to int. A type outside the
        // table reads as an empty cell and so reaches the computation below: type 12 on a table of
        // 9 columns gives the alphabetical anagram.
        QString anagramme = typeAnagramme >= 0 && typeAnagramme < table.columns()
                                ? table.cell(r, static_cast<int>(typeAnagramme))
                                : QString();
        if (anagramme.isEmpty() && !mot.isEmpty())
            anagramme = Services::Anagramme(mot,
                                            typeAnagramme == kTypeAleatoire ? Services::kAnagrammeAleatoire
                                                                            : Services::kAnagrammeAlphabetique,
                                            rnd);
        // Four empty strings from the start: each column can be assigned by index, and the clue
        // stays empty when it only repeats the word.
        QStringList ligne(kNbColonnes);
        ligne[kColAnagramme] = anagramme;
        ligne[kColSolution] = mot;
        if (definitionDiffere(mot, definition)) {
            l.vraiesDefinitions = true;
            ligne[kColDefinition] = definition;
        }
        ligne[kColTirets] = Services::MettreEnTirets(mot);
        l.lignes.push_back(ligne);
    }
    return l;
}

namespace {
// The distinct rows of the list among those given, ascending.
QVector<int> lignesValides(const TextTableModel& liste, QVector<int> lignes)
{
    // Sorting comes first because std::unique drops only neighbouring duplicates. With a list of 4
    // rows, {5, 2, 5, -1} becomes {-1, 2, 5}, then {2}. The vector is a copy, so the caller's
    // selection keeps its order.
    std::sort(lignes.begin(), lignes.end());
    lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
    lignes.erase(std::remove_if(lignes.begin(), lignes.end(),
                                [&](int r) { return r < 0 || r >= liste.rows(); }),
                 lignes.end());
    return lignes;
}
}

int melangerLignes(TextTableModel& liste, const QVector<int>& lignes, Random& rnd)
{
    const QVector<int> valides = lignesValides(liste, lignes);
    for (int r : valides)
        liste.setCell(r, kColAnagramme,
                      Services::Anagramme(liste.cell(r, kColAnagramme), Services::kAnagrammeAleatoire, rnd));
    // Counts the rows handled, including one whose single letter no shuffle can change.
    return static_cast<int>(valides.size());
}

int supprimerLignes(TextTableModel& liste, const QVector<int>& lignes)
{
    // Duplicates must be gone by now: removing row 2 twice would also take the row that had moved
    // up into its place.
    const QVector<int> valides = lignesValides(liste, lignes);
    // From the bottom up, so that each index still names its row.
    for (auto it = valides.crbegin(); it != valides.crend(); ++it)
        liste.removeRowAt(*it);
    return static_cast<int>(valides.size());
}

QString texteCopie(const QVector<QStringList>& lignes, bool vraiesDefinitions)
{
    QString texte;
    for (const QStringList& l : lignes) {
        // value() gives an empty string when a row is too short, so the tabs still fall in their
        // places.
        texte += l.value(kColAnagramme);
        texte += QLatin1Char('\t');
        texte += l.value(kColTirets);
        if (vraiesDefinitions) {
            texte += QLatin1Char('\t');
            texte += l.value(kColDefinition);
        }
        texte += QLatin1Char('\n');
    }
    return texte;
}

TableAnagrammes::TableAnagrammes(QObject* parent) : TextTableModel(kNbColonnes, parent)
{
    setHeaders(entetes());
}

QVariant TableAnagrammes::data(const QModelIndex& index, int role) const
{
    if (role == Qt::FontRole && index.isValid() && celluleItalique(index.column())) {
        // Only the italic attribute is set: the view resolves the rest of the
        // font (family, size) against its own.
        QFont italique;
        italique.setItalic(true);
        return italique;
    }
    return TextTableModel::data(index, role);
}

} // namespace Anagrammes
