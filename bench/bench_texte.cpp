// Text routines of word entry: the cleaning chain on a long paste of prose,
// and the building of the rows of a full word table.
#include <benchmark/benchmark.h>
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/Random.h"

namespace {
// The space that ends the first literal keeps "chez" and "elle" two words once the two literals
// are joined.
const QString kListe = QStringLiteral(
    "aient ait aujourd hui les des une qui que quoi dont dans par pour avec sans sous sur chez "
    "elle nous vous ils elles leur leurs cette ces mais donc car est sont était avait aura ont");

// Writes k in base 26 with the letters a to z, lowest digit first: 0 gives "mota", 25 "motz", 26
// "motab", 27 "motbb". Two different k never give the same word, and no digit character appears in
// it. k must not be negative, since its remainder would then fall before 'a'.
QString motDistinct(int k)
{
    QString m = QStringLiteral("mot");
    do {
        m += QChar(u'a' + k % 26);
        k /= 26;
    } while (k > 0);
    return m;
}

// About `taille` characters of French-looking prose: capitals, accents,
// apostrophes, punctuation, digits, line feeds and many distinct words.
QString proseFrancaise(int taille)
{
    static const char* const mots[] = {
        "Le", "chat", "dort", "sur", "la", "fenêtre", "et", "l'été", "arrive", "avec", "ses", "orages", "de",
        "août", "Noël", "porte-avions", "aujourd'hui", "qu'il", "était", "une", "fois", "château", "forêt",
        "élève", "cœur", "Œuvre", "à", "où", "déjà", "très", "garçon", "naïf", "Zoé", "12", "1984",
        "«", "»", "—", "l’école", "Paris", "mer", "île", "ça", "être", "avoir", "maison", "jardin", "soleil"};
    constexpr int n = sizeof(mots) / sizeof(mots[0]);
    // Four of the twelve entries are a plain space, which makes it the commonest separator. Each
    // entry holds at least one white space, so two neighbouring words never run together.
    static const char* const ponctuation[] = {" ", " ", " ", " ", ", ", ". ", " ; ", " ! ", "\n", "\t", "  ", " ? "};
    constexpr int p = sizeof(ponctuation) / sizeof(ponctuation[0]);
    Random rnd(2024);
    QString t;
    // The loop tests the size before it adds a word, its suffix and a separator, so the text can
    // end a little past `taille`; the 64 spare characters cover that.
    t.reserve(taille + 64);
    int compteur = 0;
    while (t.size() < taille) {
        t += QString::fromUtf8(mots[rnd.inRange(0, n - 1)]);
        // About one word in four gets a suffix not used before, so that the text doesn't just
        // repeat the short list above: the first time, "chat" would become "chatmotb".
        if (rnd.inRange(0, 3) == 0)
            t += motDistinct(++compteur);
        t += QString::fromUtf8(ponctuation[rnd.inRange(0, p - 1)]);
    }
    return t;
}

void BM_ChaineNettoyage1Mo(benchmark::State& state)
{
    const QString texte = proseFrancaise(1'000'000);
    qsizetype mots = 0;
    for (auto _ : state) {
        const QStringList r = Services::MotsExtraits(texte, kListe);
        mots = r.size();
        benchmark::DoNotOptimize(mots);
    }
    state.counters["mots"] = static_cast<double>(mots);
    // Times 2 because a QString holds UTF-16 units of two bytes: the rate is that of the text in
    // memory, not of its UTF-8 form.
    state.SetBytesProcessed(state.iterations() * texte.size() * 2);
}
BENCHMARK(BM_ChaineNettoyage1Mo)->Unit(benchmark::kMillisecond);

void BM_Lignes400Mots(benchmark::State& state)
{
    QStringList mots;
    for (int i = 0; i < 400; ++i)
        mots.append(QStringLiteral("Éléphant-%1 d'Œuvre").arg(motDistinct(i)));
    Random rnd(1);
    for (auto _ : state) {
        QVector<QStringList> lignes;
        lignes.reserve(mots.size());
        for (const QString& mot : mots)
            lignes.append(Services::ConstruireLigneMots(mot, mot, rnd));
        benchmark::DoNotOptimize(lignes.data());
    }
}
BENCHMARK(BM_Lignes400Mots)->Unit(benchmark::kMicrosecond);

void BM_Recopie400Lignes(benchmark::State& state)
{
    QString texte;
    for (int i = 0; i < 400; ++i)
        texte += QStringLiteral("%1 --> définition numéro %2\n").arg(motDistinct(i)).arg(i);
    Random rnd(1);
    for (auto _ : state) {
        const Services::LignesConstruites r = Services::LignesParRecopie(texte, rnd);
        benchmark::DoNotOptimize(r.lignes.data());
    }
}
BENCHMARK(BM_Recopie400Lignes)->Unit(benchmark::kMicrosecond);
} // namespace
