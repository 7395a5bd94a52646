/*
 * Turns entry text into word-table rows by two paths: copying builds them straight from the lines,
 * while extraction reduces prose to a word list that lignesDesMots then turns into rows.
 */
#include "entry/EntreeLogiqueTable.h"
#include "entry/EntreeLogique.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/Random.h"

namespace EntreeLogique {

QVector<QStringList> lignesRecopiees(const QString& texte, Random& hasard, int* nbLignes)
{
    const QStringList lignes = lignesDuTexte(texte);
    // Counted before short words are skipped, so the count can exceed the number of rows returned;
    // a null pointer means the caller does not want it.
    if (nbLignes)
        *nbLignes = static_cast<int>(lignes.size());
    QVector<QStringList> rangees;
    rangees.reserve(lignes.size());
    for (const QString& ligne : lignes) {
        const LigneDecoupee d = decouperLigne(ligne);
        if (longueur(d.mot) < kLongueurMinimaleMot)
            continue;
        rangees.push_back(Services::ConstruireLigneMots(d.mot, d.avecDefinition ? d.definition : d.mot, hasard));
    }
    return rangees;
}

QStringList motsExtraits(const QString& texte)
{
    QString t = Services::OterRetoursTabs(texte);
    t = Services::OterDoubleEspace(t);
    t = Services::OterPonctuation(t);
    t = Services::OterDoubleEspace(t);
    t = Services::OterMotsCourts(t);
    t = Services::OterMajuscules(t);
    t = Services::OterMotsInutiles(t);
    t = Services::OterDoublons(t);
    // Splitting an empty string would give one empty word, and so a row without a word.
    if (t.isEmpty())
        return {};
    t.replace(QLatin1Char(' '), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

QVector<QStringList> lignesDesMots(const QStringList& mots, Random& hasard)
{
    QVector<QStringList> rangees;
    rangees.reserve(mots.size());
    for (const QString& mot : mots)
        rangees.push_back(Services::ConstruireLigneMots(mot, mot, hasard));
    return rangees;
}

}  // namespace EntreeLogique
