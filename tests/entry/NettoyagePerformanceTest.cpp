#include <gtest/gtest.h>
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/Random.h"

// Huge and adversarial inputs go through the cleaning chain whole and give
// the right result; how long they take is measured in bench/ (bench_texte,
// bench_saisie).

namespace {

const QString kListe = QStringLiteral("aient ait als auf aujourd aura le la les de des un une et est dans");

// A different word of letters for every number.
QString motDistinct(int k)
{
    QString m = QStringLiteral("mot");
    do {
        m += QChar(u'a' + k % 26);
        k /= 26;
    } while (k > 0);
    return m;
}

// About a million characters of French-looking prose: capitals, accents,
// apostrophes, punctuation, digits, line feeds and many distinct words.
QString proseFrancaise(int taille)
{
    static const char* const mots[] = {
        "le", "chat", "dort", "sur", "la", "fenêtre", "et", "l'été", "arrive", "avec", "ses", "orages", "de",
        "août", "Noël", "porte-avions", "aujourd'hui", "qu'il", "était", "une", "fois", "château", "forêt",
        "élève", "cœur", "Œuvre", "à", "où", "déjà", "très", "garçon", "Ægir", "naïf", "Zoé", "12", "1984",
        "«", "»", "—", "l’école", "Paris", "mer", "île", "ça", "être", "avoir", "maison", "jardin", "soleil"};
    constexpr int n = sizeof(mots) / sizeof(mots[0]);
    static const char* const ponctuation[] = {" ", " ", " ", " ", ", ", ". ", " ; ", " ! ", "\n", "\t", "  ", " ? "};
    constexpr int p = sizeof(ponctuation) / sizeof(ponctuation[0]);
    Random rnd(2024);
    QString t;
    t.reserve(taille + 64);
    int compteur = 0;
    while (t.size() < taille) {
        t += QString::fromUtf8(mots[rnd.inRange(0, n - 1)]);
        if (rnd.inRange(0, 3) == 0)  // many distinct words too
            t += motDistinct(++compteur);
        t += QString::fromUtf8(ponctuation[rnd.inRange(0, p - 1)]);
    }
    return t;
}
} // namespace

TEST(NettoyagePerformance, MegabyteOfProseIsCleanedWhole)
{
    const QString texte = proseFrancaise(1'000'000);
    const QStringList mots = Services::MotsExtraits(texte, kListe);
    EXPECT_GT(mots.size(), 1000);
    EXPECT_TRUE(mots.contains(QStringLiteral("fenêtre")));
    EXPECT_FALSE(mots.contains(QStringLiteral("dans")));
}

TEST(NettoyagePerformance, AdversarialShortWordsAreAllRemoved)
{
    // Each removal at an end shortens the next word below 3 characters after
    // trimming: a literal restart-from-the-start loop would be quadratic here.
    QString texte = QStringLiteral("x ");
    for (int i = 0; i < 150'000; ++i)
        texte += QStringLiteral("a\r\r ");
    texte = texte.trimmed();
    const QString r = Services::OterMotsCourts(texte);
    EXPECT_EQ(r, QString());
}

TEST(NettoyagePerformance, RowsForFourHundredWords)
{
    QString texte;
    for (int i = 0; i < 400; ++i)
        texte += QStringLiteral("mot-numéro-%1 --> définition du mot %1\n").arg(i);
    Random rnd(1);
    const Services::LignesConstruites r = Services::LignesParRecopie(texte, rnd);
    EXPECT_EQ(r.lignes.size(), 400);
    EXPECT_EQ(r.compte, 401);
}
