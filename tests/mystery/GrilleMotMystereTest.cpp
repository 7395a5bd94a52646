#include <gtest/gtest.h>
#include <QSet>
#include <algorithm>
#include <vector>
#include "entry/FormesLettres.h"
#include "mystery/GrilleMotMystere.h"
#include "mystery/MoMyTestSupport.h"

using namespace MoMy;
using momytest::S;

namespace {
class Composition : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetSharedState(); }

    void composer(const QString& mot, std::uint64_t graine = 1)
    {
        Services::MotMystere = mot;
        Random rnd(graine);
        ComposerGrilleMoMy(travail, rnd);
    }

    static int cell(int c, int r) { return Services::ContenuCase(c, r); }

    // The first column holding a letter in row r.
    static int debutLigne(int r)
    {
        for (int c = 1; c <= 31; ++c)
            if (cell(c, r) > 0 && !EstCaseNumero(cell(c, r), r))
                return c;
        return -1;
    }

    // The letters of row r as a text, from its first letter to the last.
    static QString lettresLigne(int r)
    {
        QString s;
        for (int c = debutLigne(r); c >= 1 && c <= 31 && cell(c, r) > 0; ++c) {
            const char32_t cp = static_cast<char32_t>(cell(c, r));
            s += QString::fromUcs4(&cp, 1);
        }
        return s;
    }

    // The rows of the table (from 0) that are the mystery word with other
    // marks or another letter case: the word typed in the row or its letters
    // as the grid writes them, folded, are the mystery word typed or as the
    // grid writes it, or a row that is (ζῷον joins ζωον and ΖΩΙΟΝ).
    static QSet<int> lignesDuMotMystere()
    {
        QSet<QString> formes;
        auto ajouter = [&formes](const QString& f) {
            if (!f.isEmpty())
                formes.insert(f);
        };
        ajouter(Services::FormeComparable(Services::MotMystere));
        ajouter(Services::FormeComparable(Services::MotMystereMaj));
        const int n = std::min({Services::NbMotsEntree, Services::ListeMots().rows(), kMaxMotsTable});
        QSet<int> lignes;
        for (bool encore = !formes.isEmpty(); encore;) {
            encore = false;
            for (int i = 0; i < n; ++i) {
                const QString tapee = Services::FormeComparable(Services::ListeMots().cell(i, Services::kColMot));
                const QString ecrite = Services::FormeComparable(Services::ListeMots().cell(i, Services::NumColonne));
                if (lignes.contains(i) || !(formes.contains(tapee) || formes.contains(ecrite)))
                    continue;
                lignes.insert(i);
                ajouter(tapee);
                ajouter(ecrite);
                encore = true;
            }
        }
        return lignes;
    }

    // Every invariant of a composed grid, whatever the random draws.
    void verifierInvariants()
    {
        SCOPED_TRACE(Services::MotMystere.toStdString());
        const auto mystere = Services::MotMystereMaj.toUcs4();
        const int n = Services::NbCasesVert;
        ASSERT_EQ(n, mystere.size());
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 30);
        EXPECT_EQ(Services::NbMotsRetenus, n);
        EXPECT_EQ(Services::NbMotsRejetes, 0);
        EXPECT_GE(Services::NumColMotMyst, 2);
        EXPECT_LE(Services::NbCasesHoriz, 30);
        EXPECT_LE(Services::NumColMotMyst, Services::NbCasesHoriz);

        // Clue order: each row exactly once.
        ASSERT_EQ(Services::MotRetenuHasard.ubound(), n - 1);
        QVector<int> ordre(Services::MotRetenuHasard.values().begin(), Services::MotRetenuHasard.values().end());
        std::sort(ordre.begin(), ordre.end());
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(ordre[k], k + 1);

        // Nothing outside the grid.
        for (int c = 0; c <= 31; ++c)
            for (int r = 0; r <= 31; ++r)
                if (r < 1 || r > n || c < 1 || c > Services::NbCasesHoriz) {
                    EXPECT_EQ(cell(c, r), 0) << c << "," << r;
                }

        QSet<int> motsUtilises;
        const QSet<int> memeMot = lignesDuMotMystere();
        const int col = Services::NumColMotMyst;
        for (int r = 1; r <= n; ++r) {
            SCOPED_TRACE(r);
            const int debut = debutLigne(r);
            ASSERT_GE(debut, 2);
            // The number cell just left of the first letter, nothing else left of it.
            EXPECT_EQ(cell(debut - 1, r), kCodeNumero + r);
            for (int c = 0; c < debut - 1; ++c)
                EXPECT_EQ(cell(c, r), 0);
            const QString lettres = lettresLigne(r);
            for (int c = debut + static_cast<int>(lettres.toUcs4().size()); c <= 31; ++c)
                EXPECT_EQ(cell(c, r), 0);
            // The row crosses the mystery column at the mystery letter.
            const char32_t lettre = mystere[r - 1];
            EXPECT_EQ(QChar::toCaseFolded(static_cast<uint>(cell(col, r))), QChar::toCaseFolded(static_cast<uint>(lettre)));
            const QString mot = Services::MotRetenu(r);
            if (mot.toUcs4().size() == 1) {
                // A lone letter: only the mystery letter in the row.
                EXPECT_EQ(debut, col);
                EXPECT_EQ(lettres.toUcs4().size(), 1);
                EXPECT_EQ(mot.toUcs4().value(0), lettre);
                // Every word that could cross it is used by another row.
                for (int i = 0; i < Services::NbMotsEntree; ++i) {
                    const QString forme = Services::ListeMots().cell(i, Services::NumColonne);
                    if (memeMot.contains(i))
                        continue;
                    const int p = PositionLettre(forme, lettre);
                    if (p >= 1 && p <= 15 && forme.toUcs4().size() - p <= 14) {
                        bool utilise = false;
                        for (int k = 1; k <= n; ++k)
                            if (Services::MotRetenu(k).toUcs4().size() > 1 && Services::MotRetenuIndex(k) == i)
                                utilise = true;
                        EXPECT_TRUE(utilise) << forme.toStdString() << " could cross row " << r;
                    }
                }
            } else {
                const int w = Services::MotRetenuIndex(r);
                ASSERT_GE(w, 0);
                ASSERT_LT(w, Services::NbMotsEntree);
                EXPECT_FALSE(motsUtilises.contains(w)) << "word used twice";
                motsUtilises.insert(w);
                EXPECT_EQ(mot, Services::ListeMots().cell(w, Services::kColMot));
                const QString forme = Services::ListeMots().cell(w, Services::NumColonne);
                EXPECT_EQ(lettres, forme);
                EXPECT_FALSE(memeMot.contains(w)) << "the mystery word crosses row " << r;
                // The first occurrence of the letter falls on the mystery column.
                EXPECT_EQ(col - debut + 1, PositionLettre(forme, lettre));
            }
        }
    }

    TravailMoMy travail;
};
} // namespace

TEST_F(Composition, InvariantsOverManySeedsAndWords)
{
    momytest::remplirTable(momytest::motsCourants());
    const QStringList mots = {S(u"abc"), S(u"Mystère"), S(u"ELLE"), S(u"arc-en-ciel"), S(u"kiwi"),
                              S(u"zzz"), S(u"anticonstitutionnellement"), S(u"abcdefghijklmnopqrstuvwxyzabcd"),
                              S(u"Cœur"), S(u"Où est-il ?")};
    for (int forme = 0; forme <= 2; ++forme) {
        Services::TypeAccents = forme;
        Services::NumColonne = forme == 0 ? 2 : (forme == 1 ? 4 : 5);
        for (const QString& m : mots)
            for (std::uint64_t graine = 1; graine <= 40; ++graine) {
                composer(m, graine);
                verifierInvariants();
                if (HasFailure())
                    return;
            }
    }
}

TEST_F(Composition, RandomTablesKeepTheInvariants)
{
    // Random words of random letters, many of them too long to cross.
    Random gen(99);
    for (int essai = 0; essai < 30; ++essai) {
        QStringList lignes;
        const int nb = gen.inRange(0, 60);
        for (int i = 0; i < nb; ++i) {
            QString w;
            const int len = gen.inRange(3, 30);
            for (int j = 0; j < len; ++j)
                w += QChar(u'a' + gen.inRange(0, 7));
            lignes << w;
        }
        momytest::remplirTable(lignes);
        QString mystere;
        const int len = gen.inRange(3, 30);
        for (int j = 0; j < len; ++j)
            mystere += QChar(u'a' + gen.inRange(0, 9));
        composer(mystere, static_cast<std::uint64_t>(essai));
        verifierInvariants();
        if (HasFailure())
            return;
    }
}

TEST_F(Composition, TheMysteryWordNeverCrossesItself)
{
    // A list on the mystery word's theme holds the mystery word: its clue
    // would give the answer away, so it is never placed and never counted.
    const struct {
        const char16_t* mystere;
        const char16_t* ligne;  // the same word in the table, as typed there
        int forme;
    } cas[] = {
        {u"cartable", u"cartable --> Sac pour porter ses cahiers", 0},
        {u"CARTABLE", u"Cartable --> Sac pour porter ses cahiers", 1},
        {u"Cartable", u"cartable --> Sac pour porter ses cahiers", 2},
        {u"Éléphant", u"éléphant", 0},
        {u"éléphant", u"Éléphant", 1},
        {u"arc-en-ciel", u"arcenciel", 2},
        {u"cœur", u"Cœur", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.mystere).toStdString());
        QStringList lignes = momytest::motsCourants();
        lignes.removeIf([&](const QString& l) { return l.startsWith(S(c.mystere).left(4), Qt::CaseInsensitive); });
        lignes.insert(3, S(c.ligne));
        // Words that share the mystery word's letters but are not it stay candidates.
        lignes << S(u"cartables") << S(u"éléphants");
        momytest::remplirTable(lignes);
        Services::TypeAccents = c.forme;
        Services::NumColonne = c.forme == 0 ? 2 : (c.forme == 1 ? 4 : 5);

        Services::MotMystere = S(c.mystere);
        AnalyserMots(travail);
        const auto distinctes = travail.LettresDuMot.toUcs4();
        for (int m = 1; m <= travail.NbLettresMoMy; ++m) {
            int attendu = 0;
            for (int i = 0; i < lignes.size(); ++i)
                if (i != 3 && PositionLettre(Services::ListeMots().cell(i, Services::NumColonne), distinctes[m - 1]) > 0)
                    ++attendu;
            EXPECT_EQ(travail.Lettre(m), attendu) << m;
        }

        for (std::uint64_t graine = 1; graine <= 60; ++graine) {
            composer(S(c.mystere), graine);
            for (int r = 1; r <= Services::NbCasesVert; ++r) {
                if (Services::MotRetenu(r).toUcs4().size() > 1) {
                    ASSERT_NE(Services::MotRetenuIndex(r), 3) << "graine " << graine << ", ligne " << r;
                }
            }
            verifierInvariants();
            if (HasFailure())
                return;
        }
    }
}

// The same word with other accents or another letter case is still the
// mystery word: "Ecole" in the list gives "École" away as surely as "école"
// would, whatever the letter form of the grid.
TEST_F(Composition, TheMysteryWordWrittenOtherwiseNeverCrossesItself)
{
    const struct {
        const char16_t* mystere;
        const char16_t* ligne;  // the same word in the table, written otherwise
    } cas[] = {
        {u"École", u"Ecole --> Lieu où l'on apprend"},
        {u"ECOLE", u"école --> Lieu où l'on apprend"},
        {u"ecole", u"ÉCOLE --> Lieu où l'on apprend"},
        {u"Cœur", u"coeur --> Il bat"},
        {u"Noël", u"NOEL --> Fête de décembre"},
        {u"château", u"Chateau --> Demeure du roi"},
    };
    for (const auto& c : cas)
        for (int forme = 0; forme <= 2; ++forme) {
            SCOPED_TRACE(QString::fromUtf16(c.mystere).toStdString() + " / " + std::to_string(forme));
            QStringList lignes = momytest::motsCourants();
            lignes.removeIf([&](const QString& l) {
                return Services::MettreEnMajuscules(l, 0).startsWith(Services::MettreEnMajuscules(S(c.mystere), 0).left(4));
            });
            const int rangee = 5;
            lignes.insert(rangee, S(c.ligne));
            // Longer words that hold the mystery word stay candidates.
            lignes << S(u"écoles") << S(u"écolier") << S(u"cœurs") << S(u"châteaux") << S(u"noëls");
            momytest::remplirTable(lignes);
            Services::TypeAccents = forme;
            Services::NumColonne = forme == 0 ? 2 : (forme == 1 ? 4 : 5);

            // The availability counts leave the row out.
            Services::MotMystere = S(c.mystere);
            AnalyserMots(travail);
            const auto distinctes = travail.LettresDuMot.toUcs4();
            ASSERT_GE(travail.NbLettresMoMy, 3);
            for (int m = 1; m <= travail.NbLettresMoMy; ++m) {
                int attendu = 0;
                for (int i = 0; i < lignes.size(); ++i)
                    if (i != rangee &&
                        PositionLettre(Services::ListeMots().cell(i, Services::NumColonne), distinctes[m - 1]) > 0)
                        ++attendu;
                EXPECT_EQ(travail.Lettre(m), attendu) << m;
            }

            // A hundred compositions never place it; the longer words are placed.
            QSet<int> places;
            for (std::uint64_t graine = 1; graine <= 100; ++graine) {
                composer(S(c.mystere), graine);
                for (int r = 1; r <= Services::NbCasesVert; ++r)
                    if (Services::MotRetenu(r).toUcs4().size() > 1) {
                        ASSERT_NE(Services::MotRetenuIndex(r), rangee) << "graine " << graine << ", ligne " << r;
                        places.insert(Services::MotRetenuIndex(r));
                    }
                verifierInvariants();
                if (HasFailure())
                    return;
            }
            EXPECT_GE(places.size(), 10);
        }
}

// Greek and Cyrillic words carry marks of their own (tonos, breathings,
// perispomeni, diaeresis) and a final sigma: the same word written with other
// marks or another letter case is still the mystery word, in every letter
// form. It is never placed and the availability counts leave it out.
TEST_F(Composition, TheMysteryWordInAnotherAlphabetNeverCrossesItself)
{
    const struct {
        const char16_t* mystere;
        const char16_t* ligne;  // the same word in the table, written otherwise
    } cas[] = {
        {u"Πλάτων", u"Πλατων --> Maître d'Aristote"},
        {u"Ἀθῆναι", u"Αθήναι --> Capitale de la Grèce"},
        {u"Ёжик", u"ежик --> Petit hérisson"},
        {u"Αθήναι", u"ἈΘῆΝΑΙ --> Capitale de la Grèce"},
        {u"ежик", u"ЁЖИК --> Petit hérisson"},
        {u"σοφός", u"ΣΟΦΟΣ --> Qui sait"},
        // The iota subscript is a mark like the others: the word written
        // without it, or in capitals with the iota as a mark, is the same word.
        {u"ζῷον", u"ζωον --> Être vivant"},
        {u"τραγῳδία", u"τραγωδία --> Tragédie"},
        {u"Θρᾴκη", u"Θράκη --> Thrace"},
        {u"ᾠδή", u"ωδή --> Chant"},
        {u"ᾠδή", u"ᾨΔΗ --> Chant"},
    };
    // Words that share the mystery words' letters, longer ones holding them
    // among them: they stay candidates.
    const QStringList autres = {
        S(u"Πλάτωνος"), S(u"πλάτος"),  S(u"λαός"),   S(u"τώρα"),   S(u"νόμος"),  S(u"ἄνθρωπος"),
        S(u"ἀλήθεια"),  S(u"Ἀθηνᾶ"),  S(u"ἥλιος"),  S(u"ναός"),   S(u"θάλασσα"), S(u"ἱστορία"),
        S(u"σοφία"),    S(u"φῶς"),    S(u"ὁδός"),   S(u"Ёжики"),  S(u"жизнь"),   S(u"ёлка"),
        S(u"кино"),     S(u"книга"),  S(u"иголка"), S(u"журнал"), S(u"ежевика"), S(u"крыжовник")};
    for (const auto& c : cas)
        for (int forme = 0; forme <= 2; ++forme) {
            SCOPED_TRACE(QString::fromUtf16(c.mystere).toStdString() + " / " + std::to_string(forme));
            const int rangee = 4;
            QStringList lignes = autres;
            lignes.insert(rangee, S(c.ligne));
            momytest::remplirTable(lignes);
            Services::TypeAccents = forme;
            Services::NumColonne = forme == 0 ? 2 : (forme == 1 ? 4 : 5);

            Services::MotMystere = S(c.mystere);
            AnalyserMots(travail);
            EXPECT_TRUE(travail.Mot(rangee + 1, 0).isEmpty());
            const auto distinctes = travail.LettresDuMot.toUcs4();
            ASSERT_GE(travail.NbLettresMoMy, 3);
            for (int m = 1; m <= travail.NbLettresMoMy; ++m) {
                int attendu = 0;
                for (int i = 0; i < lignes.size(); ++i)
                    if (i != rangee &&
                        PositionLettre(Services::ListeMots().cell(i, Services::NumColonne), distinctes[m - 1]) > 0)
                        ++attendu;
                EXPECT_EQ(travail.Lettre(m), attendu) << m;
            }

            QSet<int> places;
            for (std::uint64_t graine = 1; graine <= 100; ++graine) {
                composer(S(c.mystere), graine);
                for (int r = 1; r <= Services::NbCasesVert; ++r)
                    if (Services::MotRetenu(r).toUcs4().size() > 1) {
                        ASSERT_NE(Services::MotRetenuIndex(r), rangee) << "graine " << graine << ", ligne " << r;
                        places.insert(Services::MotRetenuIndex(r));
                    }
                verifierInvariants();
                if (HasFailure())
                    return;
            }
            EXPECT_GE(places.size(), 3);
        }
}

// The grid writes the Greek iota subscript as the letter iota (ζῷον as
// ΖΩΙΟΝ, ᾠδή as ΩΙΔΗ): a list that also holds the word so written in
// capitals must not lay it across the mystery word, where the answer page
// would show ΖΩΙΟΝ across ΖΩΙΟΝ. The five words, in each letter form, over a
// hundred seeds each, with the word in capitals in the table; then with the
// five words in capitals in the table, where only the mystery word's own is
// left out.
TEST_F(Composition, TheMysteryWordAsTheGridWritesItNeverCrossesIt)
{
    const char16_t* mysteres[] = {u"ζῷον", u"ᾠδή", u"τραγῳδία", u"Θρᾴκη", u"ᾄδω"};
    const QStringList majuscules = {S(u"ΖΩΙΟΝ --> Être vivant"), S(u"ΩΙΔΗ --> Chant"), S(u"ΤΡΑΓΩΙΔΙΑ --> Tragédie"),
                                    S(u"ΘΡΑΙΚΗ --> Thrace"), S(u"ΑΙΔΩ --> Je chante")};
    int compositions = 0;
    int croisees = 0;
    QStringList exemples;
    QStringList parMot;
    for (int k = 0; k < 5; ++k) {
        momytest::remplirTable({majuscules[k]});
        const int avant = croisees;
        for (int forme = 0; forme <= 2; ++forme) {
            Services::TypeAccents = forme;
            Services::NumColonne = forme == 0 ? 2 : (forme == 1 ? 4 : 5);
            for (std::uint64_t graine = 1; graine <= 100; ++graine) {
                composer(S(mysteres[k]), graine);
                ++compositions;
                bool croise = false;
                for (int r = 1; r <= Services::NbCasesVert; ++r)
                    croise = croise || Services::MotRetenu(r).toUcs4().size() > 1;
                if (croise) {
                    ++croisees;
                    if (exemples.size() <= k)
                        exemples << Services::ListeMots().cell(0, Services::kColMot) + S(u" across ") +
                                        Services::MotMystereMaj;
                }
            }
        }
        parMot << S(mysteres[k]) + QLatin1Char(' ') + QString::number(croisees - avant);
    }
    EXPECT_EQ(compositions, 1500);
    EXPECT_EQ(croisees, 0) << "compositions crossed by the mystery word: " << croisees << " of " << compositions
                           << " (" << parMot.join(S(u", ")).toStdString() << " of 300 each); "
                           << exemples.join(S(u", ")).toStdString();

    // What the letter counts and the grid leave out, in every form.
    momytest::remplirTable(majuscules);
    for (int k = 0; k < 5; ++k)
        for (int forme = 0; forme <= 2; ++forme) {
            SCOPED_TRACE(QString::fromUtf16(mysteres[k]).toStdString() + " / " + std::to_string(forme));
            Services::TypeAccents = forme;
            Services::NumColonne = forme == 0 ? 2 : (forme == 1 ? 4 : 5);
            Services::MotMystere = S(mysteres[k]);
            AnalyserMots(travail);
            for (int i = 1; i <= 5; ++i)
                EXPECT_EQ(travail.Mot(i, 0).isEmpty(), i == k + 1) << i;
            composer(S(mysteres[k]), 7);
            verifierInvariants();
        }
}

// The twins of each of the five words, written with the subscript, without
// it, with it as a capital iota, in capitals or with a capital first letter:
// whichever of them is the mystery word, the others in the table never cross
// it, in any letter form, and are not counted. Words that share their letters
// but are other words (ζῴδιον holds every letter of ζῷον, ΑΙΔΩΣ those of
// ᾄδω, ΑΙΘΗΡ those of ἀθήρ) stay in the table, are counted and cross it.
TEST_F(Composition, TwinsWithAndWithoutTheIotaSubscriptNeverCrossEachOther)
{
    const struct {
        std::vector<const char16_t*> jumeaux;  // one word written otherwise
        std::vector<const char16_t*> autres;   // other words sharing its letters
    } familles[] = {
        {{u"ζῷον", u"ζωον", u"ΖΩΙΟΝ", u"Ζῷον", u"ΖΩΟΝ"}, {u"ζῴδιον", u"ζῷα", u"ζωή", u"νόος"}},
        {{u"ᾠδή", u"ωδή", u"ΩΙΔΗ", u"ᾨΔΗ", u"ᾨδή", u"ΩΔΗ"}, {u"ᾠδαί", u"ᾠδεῖον", u"ὁδός", u"ἡδονή"}},
        {{u"τραγῳδία", u"τραγωδία", u"ΤΡΑΓΩΙΔΙΑ", u"Τραγῳδία", u"ΤΡΑΓΩΔΙΑ"},
         {u"τραγῳδός", u"κωμῳδία", u"τράγος", u"ἀγωνία"}},
        {{u"Θρᾴκη", u"Θράκη", u"ΘΡΑΙΚΗ", u"ΘΡΑΚΗ", u"θρᾴκη"}, {u"Θρᾷξ", u"Θρᾳκικός", u"θρῆνος", u"κῆρυξ"}},
        {{u"ᾄδω", u"ΑΙΔΩ", u"αδω", u"ᾌδω", u"ΑΔΩ"}, {u"ᾄδει", u"αἰδώς", u"ἀείδω", u"ᾠδή"}},
        // No subscript: the iota is a letter of its own.
        {{u"ἀθήρ", u"ΑΘΗΡ", u"Ἀθήρ"}, {u"αἰθήρ", u"ΑΙΘΗΡ", u"θήρ", u"ἀήρ"}},
    };
    int casCroises = 0;
    int cas = 0;
    for (const auto& f : familles)
        for (const char16_t* mystere : f.jumeaux)
            for (int forme = 0; forme <= 2; ++forme) {
                SCOPED_TRACE(QString::fromUtf16(mystere).toStdString() + " / " + std::to_string(forme));
                // The twins first, then the other words, each with its clue.
                QStringList lignes;
                QSet<int> jumeaux;
                for (const char16_t* j : f.jumeaux)
                    if (QString::fromUtf16(j) != QString::fromUtf16(mystere)) {
                        jumeaux.insert(static_cast<int>(lignes.size()));
                        lignes << S(j) + S(u" --> jumeau");
                    }
                for (const char16_t* a : f.autres)
                    lignes << S(a) + S(u" --> autre mot");
                momytest::remplirTable(lignes);
                Services::TypeAccents = forme;
                Services::NumColonne = forme == 0 ? 2 : (forme == 1 ? 4 : 5);

                Services::MotMystere = S(mystere);
                AnalyserMots(travail);
                for (int i = 0; i < lignes.size(); ++i)
                    EXPECT_EQ(travail.Mot(i + 1, 0).isEmpty(), jumeaux.contains(i)) << lignes[i].toStdString();
                const auto distinctes = travail.LettresDuMot.toUcs4();
                ASSERT_GE(travail.NbLettresMoMy, 3);
                for (int m = 1; m <= travail.NbLettresMoMy; ++m) {
                    int attendu = 0;
                    for (int i = 0; i < lignes.size(); ++i)
                        if (!jumeaux.contains(i) &&
                            PositionLettre(Services::ListeMots().cell(i, Services::NumColonne), distinctes[m - 1]) > 0)
                            ++attendu;
                    EXPECT_EQ(travail.Lettre(m), attendu) << m;
                }

                ++cas;
                int croisees = 0;
                QSet<int> places;
                for (std::uint64_t graine = 1; graine <= 40; ++graine) {
                    composer(S(mystere), graine);
                    bool croise = false;
                    for (int r = 1; r <= Services::NbCasesVert; ++r)
                        if (Services::MotRetenu(r).toUcs4().size() > 1) {
                            croise = croise || jumeaux.contains(Services::MotRetenuIndex(r));
                            places.insert(Services::MotRetenuIndex(r));
                        }
                    croisees += croise ? 1 : 0;
                    if (!croise)
                        verifierInvariants();
                }
                EXPECT_EQ(croisees, 0) << "of 40 compositions";
                casCroises += croisees > 0 ? 1 : 0;
                // Every other word crosses in some composition.
                for (int i = 0; i < lignes.size(); ++i) {
                    if (!jumeaux.contains(i)) {
                        EXPECT_TRUE(places.contains(i)) << lignes[i].toStdString() << " never crosses";
                    }
                }
                if (HasFatalFailure())
                    return;
            }
    EXPECT_EQ(casCroises, 0) << "of " << cas << " mystery words and letter forms";
}

// Only the whole word without accents, marks and case is the mystery word: a
// word that holds it, or differs by one letter, is not; a mystery word
// without letters matches nothing. Such a word is left out of the working
// table in every letter form: never counted, never drawn.
TEST(MotMystereEcritAutrement, WholeWordWithoutAccentsAndCase)
{
    const struct {
        const char16_t* mot;
        const char16_t* mystere;
        bool meme;
    } cas[] = {
        {u"Ecole", u"École", true},   {u"ÉCOLE", u"ecole", true},  {u"école", u"ÉCOLE", true},
        {u"coeur", u"Cœur", true},    {u"NOEL", u"Noël", true},    {u"arcenciel", u"arc-en-ciel", true},
        {u"Πλατων", u"Πλάτων", true}, {u"Αθήναι", u"Ἀθῆναι", true}, {u"ежик", u"Ёжик", true},
        {u"ΣΟΦΟΣ", u"σοφός", true},   {u"ἈΘΗΝΑΙ", u"αθηναι", true},
        {u"ζωον", u"ζῷον", true},     {u"ωδή", u"ᾠδή", true},      {u"ᾨΔΗ", u"ᾠδή", true},
        {u"τραγωδία", u"τραγῳδία", true}, {u"Θράκη", u"Θρᾴκη", true},
        {u"écoles", u"École", false}, {u"écolier", u"École", false}, {u"Écolo", u"École", false},
        {u"Πλάτωνος", u"Πλάτων", false}, {u"ёжики", u"Ёжик", false},
        {u"école", u"", false},       {u"abc", u"!!!", false},
    };
    for (int forme = 0; forme <= 2; ++forme)
        for (const auto& c : cas) {
            SCOPED_TRACE(QString::fromUtf16(c.mot).toStdString() + " / " + QString::fromUtf16(c.mystere).toStdString() +
                         " / " + std::to_string(forme));
            testsupport::resetSharedState();
            Services::TypeAccents = forme;
            Services::NumColonne = forme == 0 ? 2 : (forme == 1 ? 4 : 5);
            momytest::remplirTable({S(c.mot) + S(u" --> indice"), S(u"zzz")});
            Services::MotMystere = S(c.mystere);
            TravailMoMy t;
            AnalyserMots(t);
            EXPECT_EQ(t.Mot(1, 1), S(c.mot));
            EXPECT_EQ(t.Mot(1, 0).isEmpty(), c.meme);
            EXPECT_FALSE(t.Mot(2, 0).isEmpty());
        }
}

TEST_F(Composition, RarestLetterChoosesFirst)
{
    // BAC holds A and B; XAX holds A only. B (1 word) chooses before A (2 words),
    // so the upper A row cannot take BAC, whatever the draw.
    momytest::remplirTable({S(u"bac"), S(u"xax")});
    for (std::uint64_t g = 1; g <= 20; ++g) {
        composer(S(u"abz"), g);
        EXPECT_EQ(Services::MotRetenu(1), S(u"xax"));
        EXPECT_EQ(Services::MotRetenu(2), S(u"bac"));
        EXPECT_EQ(Services::MotRetenu(3), S(u"Z"));
    }
    // Equal counts: the upper row takes the only word.
    momytest::remplirTable({S(u"bac")});
    composer(S(u"abz"));
    EXPECT_EQ(Services::MotRetenu(1), S(u"bac"));
    EXPECT_EQ(Services::MotRetenu(2), S(u"B"));
    composer(S(u"baz"));
    EXPECT_EQ(Services::MotRetenu(1), S(u"bac"));
    EXPECT_EQ(Services::MotRetenu(2), S(u"A"));
}

TEST_F(Composition, WorkedGeometryShiftsToColumnTwo)
{
    // ABCDEFG crosses C at its 3rd letter: columns 14 to 20, shifted 12 left.
    momytest::remplirTable({S(u"abcdefg")});
    composer(S(u"cww"));
    EXPECT_EQ(travail.DebutH, 14);
    EXPECT_EQ(travail.FinH, 20);
    EXPECT_EQ(Services::NumColMotMyst, 4);
    EXPECT_EQ(Services::NbCasesHoriz, 8);
    EXPECT_EQ(cell(1, 1), 4001);
    for (int c = 2; c <= 8; ++c)
        EXPECT_EQ(cell(c, 1), 'A' + c - 2);
    EXPECT_EQ(cell(3, 2), 4002);
    EXPECT_EQ(cell(4, 2), 'W');
    EXPECT_EQ(cell(3, 3), 4003);
    EXPECT_EQ(Services::MotRetenuIndex(1), 0);
}

TEST_F(Composition, EmptyTableGivesLoneLettersInColumnTwo)
{
    momytest::remplirTable({});
    composer(S(u"Été"));
    EXPECT_EQ(Services::NumColMotMyst, 2);
    EXPECT_EQ(Services::NbCasesHoriz, 2);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(cell(1, r), 4000 + r);
    EXPECT_EQ(Services::MotRetenu(1), S(u"E"));
    EXPECT_EQ(Services::MotRetenu(2), S(u"T"));
    EXPECT_EQ(Services::NbMotsRetenus, 3);
}

TEST_F(Composition, CandidateLimits)
{
    // Letter first at the 15th place: starts in column 2, nothing shifts.
    const QString quinze = S(u"bbbbbbbbbbbbbbabbbbbbbbbbbbbb");  // 29 letters, A at 15
    momytest::remplirTable({quinze});
    composer(S(u"aqq"));
    EXPECT_EQ(Services::MotRetenu(1), quinze);
    EXPECT_EQ(travail.DebutH, 2);
    EXPECT_EQ(Services::NumColMotMyst, 16);
    EXPECT_EQ(Services::NbCasesHoriz, 30);

    // At the 16th place, or with more than 14 letters after it: never a candidate.
    momytest::remplirTable({S(u"bbbbbbbbbbbbbbbabbb"), S(u"abbbbbbbbbbbbbbb"), S(u"bbbbbbbbbbbbbbabbbbbbbbbbbbbbb")});
    for (std::uint64_t g = 1; g <= 10; ++g) {
        composer(S(u"aqq"), g);
        EXPECT_EQ(Services::MotRetenu(1), S(u"A"));
    }
    EXPECT_EQ(travail.Lettre(1), 3);  // they still count

    // A word holding the letter twice crosses at the first one.
    momytest::remplirTable({S(u"banane")});
    composer(S(u"nqq"));
    EXPECT_EQ(Services::NumColMotMyst, 4);
    EXPECT_EQ(cell(2, 1), 'B');
}

TEST_F(Composition, OnlyTheFirstThirtyFittingWordsAreDrawn)
{
    QStringList lignes;
    for (int i = 0; i < 40; ++i)
        lignes << QStringLiteral("a%1").arg(QChar(u'b' + i % 20)) + QString(i / 20 + 1, QChar(u'c'));
    momytest::remplirTable(lignes);
    QSet<int> tires;
    for (std::uint64_t g = 1; g <= 300; ++g) {
        composer(S(u"azz"), g);
        tires.insert(Services::MotRetenuIndex(1));
    }
    EXPECT_GT(tires.size(), 20);
    for (int w : tires)
        EXPECT_LT(w, 30);
}

TEST_F(Composition, RepeatedLettersTakeDifferentWords)
{
    momytest::remplirTable({S(u"elle"), S(u"lent"), S(u"ciel"), S(u"bel"), S(u"lame")});
    for (std::uint64_t g = 1; g <= 20; ++g) {
        composer(S(u"ELLE"), g);
        EXPECT_EQ(travail.NbLettresMoMy, 2);
        EXPECT_EQ(travail.LettresDuMot, S(u"EL"));
        verifierInvariants();
    }
}

TEST_F(Composition, CrossingCellHoldsTheWordsOwnLetter)
{
    // Lower-case letter form: the mystery letter is found without regard to case.
    momytest::remplirTable({S(u"cœur")});
    Services::TypeAccents = 2;
    Services::NumColonne = 5;
    composer(S(u"ŒIL"));
    EXPECT_EQ(Services::MotMystereMaj, S(u"œil"));
    EXPECT_EQ(Services::MotRetenu(1), S(u"cœur"));
    EXPECT_EQ(cell(Services::NumColMotMyst, 1), 0x153);  // œ
    EXPECT_EQ(cell(Services::NumColMotMyst - 1, 1), 'c');
}

TEST_F(Composition, LimitsBeyondTheArraysAreHeld)
{
    // More rows announced than the table holds, and more than 400.
    momytest::remplirTable(momytest::motsCourants());
    Services::NbMotsEntree = 1000;
    composer(S(u"maison"));
    verifierInvariants();
    // A word of 30 letters that grows past 30 in letter form 0 keeps 30 rows.
    Services::NbMotsEntree = Services::ListeMots().rows();
    composer(S(u"ŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒ"));
    EXPECT_EQ(Services::NbCasesVert, 30);
    verifierInvariants();
    // No letter at all: an empty grid, nothing written.
    composer(S(u"12 - 34"));
    EXPECT_EQ(Services::NbCasesVert, 0);
    EXPECT_EQ(Services::NbMotsRetenus, 0);
    EXPECT_EQ(Services::MotRetenuHasard.ubound(), -1);
}

TEST_F(Composition, ResetClearsEverything)
{
    momytest::remplirTable(momytest::motsCourants());
    composer(S(u"maison"));
    InitialiserMotMystere(travail);
    EXPECT_EQ(Services::NbCasesHoriz, 30);
    EXPECT_EQ(Services::NbCasesVert, 30);
    EXPECT_EQ(Services::NbMotsRetenus, 0);
    EXPECT_EQ(Services::NumColMotMyst, 16);
    EXPECT_EQ(travail.DebutH, 16);
    EXPECT_EQ(travail.FinH, 16);
    EXPECT_EQ(Services::MotRetenuHasard.ubound(), 300);
    for (int v : Services::ContenuCase.values())
        EXPECT_EQ(v, 0);
}

TEST_F(Composition, LetterCountsAndInfoRows)
{
    momytest::remplirTable({S(u"abc"), S(u"bcd"), S(u"cde"), S(u"aaa")});
    Services::MotMystere = S(u"abcde");
    AnalyserMots(travail);
    EXPECT_EQ(travail.LettresDuMot, S(u"ABCDE"));
    const QVector<QStringList> lignes = LignesInfosMoMy(travail);
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_EQ(lignes[0], (QStringList{S(u"A : 2"), S(u"D : 2")}));
    EXPECT_EQ(lignes[1], (QStringList{S(u"B : 2"), S(u"E : 1")}));
    EXPECT_EQ(lignes[2], (QStringList{S(u"C : 3"), QString()}));

    const struct {
        const char16_t* mot;
        QVector<QStringList> attendu;
    } cas[] = {
        {u"", {}},
        {u"zz-z", {{S(u"Z : 0"), QString()}}},
        {u"ab", {{S(u"A : 2"), S(u"B : 2")}}},
    };
    for (const auto& c : cas) {
        Services::MotMystere = S(c.mot);
        AnalyserMots(travail);
        EXPECT_EQ(LignesInfosMoMy(travail), c.attendu) << QString::fromUtf16(c.mot).toStdString();
    }

    // Letter form 2: the letters in lower case, counts of column 5.
    Services::TypeAccents = 2;
    Services::NumColonne = 5;
    Services::MotMystere = S(u"Ab");
    AnalyserMots(travail);
    EXPECT_EQ(LignesInfosMoMy(travail), (QVector<QStringList>{{S(u"a : 2"), S(u"b : 2")}}));
}

TEST(DefinitionMotMystere, LetterCountAndValidation)
{
    const struct {
        const char16_t* saisie;
        int forme;
        int lettres;
        bool valider;
    } cas[] = {
        {u"", 0, 0, false},
        {u"ab", 0, 2, false},
        {u"abc", 0, 3, true},
        {u"arc-en-ciel", 0, 9, true},
        {u"CŒUR", 0, 5, true},
        {u"CŒUR", 1, 4, true},
        {u"cœur", 2, 4, true},
        {u"12  34 !", 0, 0, false},
        {u"abcdefghijklmnopqrstuvwxyzabcd", 0, 30, true},
        {u"abcdefghijklmnopqrstuvwxyzabcde", 0, 31, false},
    };
    for (const auto& c : cas) {
        const CompteMotMystere r = CompterLettresMotMystere(S(c.saisie), c.forme);
        SCOPED_TRACE(QString::fromUtf16(c.saisie).toStdString());
        EXPECT_EQ(r.lettres, c.lettres);
        EXPECT_EQ(r.validerActif, c.valider);
        if (c.lettres > 30)
            EXPECT_EQ(r.texte, S(u"Le mot proposé dépasse les 30 lettres autorisées."));
        else
            EXPECT_EQ(r.texte, S(u"Le mot proposé compte ") + QString::number(c.lettres) + S(u" lettres"));
    }
}
