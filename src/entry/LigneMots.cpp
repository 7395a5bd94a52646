/*
 * Builds word-table rows from entry text, either line by line or from the words a cleaning chain
 * extracts. Both paths end in ConstruireLigneMots, which derives the letter forms, anagrams and
 * length key of one word. The random source advances from row to row, so the order of the words
 * affects the shuffled anagrams. An optional follower is polled along the way and can stop a
 * build, which then returns no rows.
 */
#include "entry/LigneMots.h"
#include "entry/FormesLettres.h"
#include "entry/Nettoyage.h"
#include "app/Textes.h"
#include "platform/Random.h"
#include <limits>
#include <utility>

namespace Services {

QString CleLongueur(int n)
{
    const QString chiffres = QString::number(n);
    // The padding makes text order agree with numeric order from 0 to 99: "09" sorts before "10",
    // where "9" would sort after it.
    return n >= 0 && n <= 9 ? QLatin1Char('0') + chiffres : chiffres;
}

QStringList ConstruireLigneMots(const QString& mot, const QString& definition, Random& rnd)
{
    QStringList ligne;
    ligne.reserve(kNbColonnesMots);
    // All cells must exist before the assignments by index below; kColCleHasard keeps its empty
    // string.
    for (int i = 0; i < kNbColonnesMots; ++i)
        ligne.append(QString());
    // The word is read once for all its forms.
    FormesDuMot f = FormesDeMot(mot, rnd);
    ligne[kColMot] = mot;
    ligne[kColDefinition] = definition;
    ligne[kColAnagrammeHasard] = std::move(f.anagrammeHasard);
    ligne[kColAnagrammeAlphabetique] = std::move(f.anagrammeAlphabetique);
    ligne[kColMinuscules] = std::move(f.minuscules);
    ligne[kColSansAccents] = std::move(f.sansAccents);
    ligne[kColMajuscules] = std::move(f.majuscules);
    // Reads the cell filled just above, so it must come after it: "Cœur" gives CŒUR and the key
    // "04", although its form without accents has five letters.
    ligne[kColCleLongueur] = CleLongueur(NombreCaracteres(ligne[kColMajuscules]));
    return ligne;
}

QStringList LignesDuTexte(const QString& texte)
{
    if (texte.isEmpty())
        return {};
    return texte.split(QLatin1Char('\n'));
}

MotEtDefinition DecouperLigne(const QString& ligne)
{
    const QStringView separateur(kSeparateurDefinition);
    const qsizetype p = ligne.indexOf(separateur);
    if (p < 0)
        return {ligne, ligne, false};
    // For "chat --> félin", p is 4 and the separator 5 long, so the clue starts at index 9.
    return {ligne.left(p), ligne.mid(p + separateur.size()), true};
}

bool MotAssezLong(const QString& mot) { return NombreCaracteres(mot) >= kLongueurMinimaleMot; }

namespace {
// How many rows are built between two reports to the follower.
constexpr qsizetype kLignesParSuivi = 256;

LignesConstruites annulee()
{
    // A fresh result, so rows and count gathered before the stop are dropped.
    LignesConstruites r;
    r.annulee = true;
    return r;
}
} // namespace

LignesConstruites LignesParRecopie(const QString& texte, Random& rnd) { return LignesParRecopie(texte, rnd, {}); }

LignesConstruites LignesParRecopie(const QString& texte, Random& rnd, const SuiviConstruction& suivi)
{
    LignesConstruites r;
    // Word and clue are kept as typed, in composed form.
    const QStringList lignes = LignesDuTexte(TexteCompose(texte));
    r.compte = static_cast<int>(qMin<qsizetype>(lignes.size(), std::numeric_limits<int>::max()));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (suivi && i % kLignesParSuivi == 0 && !suivi(i, lignes.size()))
            return annulee();
        const MotEtDefinition md = DecouperLigne(lignes[i]);
        if (MotAssezLong(md.mot))
            r.lignes.append(ConstruireLigneMots(md.mot, md.definition, rnd));
    }
    return r;
}

LignesConstruites LignesParExtraction(const QString& texte, Random& rnd)
{
    return LignesParExtraction(texte, MotsAEliminer(), rnd);
}

LignesConstruites LignesParExtraction(const QString& texte, const QString& motsAEliminer, Random& rnd)
{
    return LignesParExtraction(texte, motsAEliminer, rnd, {});
}

LignesConstruites LignesParExtraction(const QString& texte, const QString& motsAEliminer, Random& rnd,
                                      const SuiviConstruction& suivi)
{
    LignesConstruites r;
    if (suivi && !suivi(0, 1))
        return annulee();
    // The number of words is unknown until the cleaning ends, so each poll during it reports 0 of
    // 1.
    std::optional<QStringList> extraits = MotsExtraits(
        texte, motsAEliminer, suivi ? std::function<bool()>([&suivi] { return suivi(0, 1); }) : std::function<bool()>());
    if (!extraits)
        return annulee();
    const QStringList mots = std::move(*extraits);
    // The cleaning counts as a tenth of the rows.
    const qsizetype nettoyage = mots.size() / 9 + 1;
    // With 90 words the cleaning weighs 11 and the total is 101, so the first row report is 11 of
    // 101.
    const qsizetype total = nettoyage + mots.size();
    r.compte = static_cast<int>(qMin<qsizetype>(mots.size(), std::numeric_limits<int>::max()));
    r.lignes.reserve(mots.size());
    for (qsizetype i = 0; i < mots.size(); ++i) {
        if (suivi && i % kLignesParSuivi == 0 && !suivi(nettoyage + i, total))
            return annulee();
        r.lignes.append(ConstruireLigneMots(mots[i], mots[i], rnd));
    }
    return r;
}

bool CompteOuvreLesGrilles(int compte) { return compte >= 4 && compte <= 400; }

bool PlusLongueDAbord(const QStringList& a, const QStringList& b)
{
    // Equal keys give false, as a sort's strict ordering requires; value() yields an empty key for
    // a row too short to have one.
    return QString::compare(a.value(kColCleLongueur), b.value(kColCleLongueur)) > 0;
}

} // namespace Services
