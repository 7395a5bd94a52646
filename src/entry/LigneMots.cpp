#include "entry/LigneMots.h"
#include "entry/FormesLettres.h"
#include "entry/Nettoyage.h"
#include "app/Textes.h"
#include "platform/Random.h"
#include <limits>

namespace Services {

QString CleLongueur(int n)
{
    const QString chiffres = QString::number(n);
    return n >= 0 && n <= 9 ? QLatin1Char('0') + chiffres : chiffres;
}

QStringList ConstruireLigneMots(const QString& mot, const QString& definition, Random& rnd)
{
    QStringList ligne;
    ligne.reserve(kNbColonnesMots);
    for (int i = 0; i < kNbColonnesMots; ++i)
        ligne.append(QString());
    // The random anagram is drawn first, as the row is filled.
    ligne[kColMot] = mot;
    ligne[kColDefinition] = definition;
    ligne[kColAnagrammeHasard] = Anagramme(mot, kAnagrammeAleatoire, rnd);
    ligne[kColAnagrammeAlphabetique] = Anagramme(mot, kAnagrammeAlphabetique, rnd);
    ligne[kColMinuscules] = MettreEnMajuscules(mot, kFormeMinuscules);
    ligne[kColSansAccents] = MettreEnMajuscules(mot, kFormeSansAccents);
    ligne[kColMajuscules] = MettreEnMajuscules(mot, kFormeMajuscules);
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
    return {ligne.left(p), ligne.mid(p + separateur.size()), true};
}

bool MotAssezLong(const QString& mot) { return NombreCaracteres(mot) >= kLongueurMinimaleMot; }

LignesConstruites LignesParRecopie(const QString& texte, Random& rnd)
{
    LignesConstruites r;
    // Word and clue are kept as typed, in composed form.
    const QStringList lignes = LignesDuTexte(TexteCompose(texte));
    r.compte = static_cast<int>(qMin<qsizetype>(lignes.size(), std::numeric_limits<int>::max()));
    for (const QString& ligne : lignes) {
        const MotEtDefinition md = DecouperLigne(ligne);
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
    LignesConstruites r;
    const QStringList mots = MotsExtraits(texte, motsAEliminer);
    r.compte = static_cast<int>(qMin<qsizetype>(mots.size(), std::numeric_limits<int>::max()));
    r.lignes.reserve(mots.size());
    for (const QString& mot : mots)
        r.lignes.append(ConstruireLigneMots(mot, mot, rnd));
    return r;
}

bool CompteOuvreLesGrilles(int compte) { return compte >= 4 && compte <= 400; }

bool PlusLongueDAbord(const QStringList& a, const QStringList& b)
{
    return QString::compare(a.value(kColCleLongueur), b.value(kColCleLongueur)) > 0;
}

} // namespace Services
