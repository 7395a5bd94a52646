// Replays the mystery-word composition with a reference of its rules written
// here from scratch: rows choose in the pass equal to how many table words
// hold their letter (top to bottom within a pass), each lists in table order
// the words that cross it with at most 14 letters on either side, stops at 30
// of them, and draws one with the integer part of R x n + 1. The program and
// the reference draw from two random sources seeded alike, so every row must
// get the same word.
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "entry/FormesLettres.h"
#include "mystery/GrilleMotMystere.h"
#include "mystery/MoMyTestSupport.h"

namespace {

// The table row (from 0) chosen for each grid row, or -1 for a lone letter.
// The mystery word itself, written with any accents and letter case, is
// never counted nor drawn: `sansAccents` holds the table words and
// `mystereSansAccents` the mystery word in capitals without accents.
std::vector<int> reference(const QString& mystere, const QString& mystereSansAccents, const QStringList& formes,
                           const QStringList& sansAccents, Random& rnd)
{
    const int nbLignes = static_cast<int>(mystere.size());
    const int nbMots = static_cast<int>(formes.size());
    QStringList libres = formes;  // a placed word is emptied
    for (int i = 0; i < nbMots; ++i)
        if (sansAccents[i] == mystereSansAccents)
            libres[i].clear();
    const QStringList comptees = libres;  // the counts are made once, before any word is placed
    auto compte = [&](QChar lettre) {
        return static_cast<int>(std::count_if(comptees.begin(), comptees.end(),
                                              [&](const QString& f) { return f.contains(lettre); }));
    };
    std::vector<int> choix(static_cast<size_t>(nbLignes), -1);
    std::vector<bool> remplie(static_cast<size_t>(nbLignes), false);
    int remplies = 0;
    for (int passe = 0; remplies < nbLignes; ++passe)
        for (int y = 0; y < nbLignes; ++y) {
            const QChar lettre = mystere.at(y);
            if (remplie[static_cast<size_t>(y)] || compte(lettre) != passe)
                continue;
            remplie[static_cast<size_t>(y)] = true;
            ++remplies;
            if (passe == 0)
                continue;
            std::vector<int> candidats;
            for (int i = 0; i < nbMots && candidats.size() < 30; ++i) {
                const int p = static_cast<int>(libres[i].indexOf(lettre)) + 1;
                if (p >= 1 && p <= 15 && libres[i].size() - p <= 14)
                    candidats.push_back(i);
            }
            if (candidats.empty())
                continue;
            const int n = static_cast<int>(candidats.size());
            const int index = static_cast<int>(rnd.number() * n + 1);
            const int w = candidats[static_cast<size_t>(std::min(index, n) - 1)];
            choix[static_cast<size_t>(y)] = w;
            libres[w].clear();
        }
    return choix;
}

class RejeuMotMystere : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override { Services::ListeMots().deleteAllRows(); }

    // Composes over many seeds and compares every row with the reference.
    void comparer(const QString& mystere, std::uint64_t graines)
    {
        QStringList formes, sansAccents;
        for (int i = 0; i < Services::ListeMots().rows(); ++i) {
            formes << Services::ListeMots().cell(i, Services::NumColonne);
            sansAccents << Services::MettreEnMajuscules(Services::ListeMots().cell(i, Services::kColMot), 0);
        }
        for (std::uint64_t graine = 1; graine <= graines; ++graine) {
            Services::MotMystere = mystere;
            Random rnd(graine);
            MoMy::TravailMoMy travail;
            MoMy::ComposerGrilleMoMy(travail, rnd);
            Random rndReference(graine);
            const std::vector<int> attendu = reference(
                Services::MotMystereMaj, Services::MettreEnMajuscules(mystere, 0), formes, sansAccents, rndReference);
            ASSERT_EQ(Services::NbCasesVert, static_cast<int>(attendu.size()));
            for (int y = 1; y <= Services::NbCasesVert; ++y) {
                const int w = attendu[static_cast<size_t>(y - 1)];
                if (w < 0)
                    ASSERT_EQ(Services::MotRetenu(y).toStdString(),
                              Services::MotMystereMaj.mid(y - 1, 1).toStdString())
                        << "graine " << graine << ", ligne " << y;
                else
                    ASSERT_EQ(Services::MotRetenuIndex(y), w) << "graine " << graine << ", ligne " << y;
            }
        }
    }
};

// More than 30 words cross each letter: only the first 30 can be drawn, each
// as likely as the others, the 30th included.
TEST_F(RejeuMotMystere, ManyCandidatesDrawAmongTheFirstThirty)
{
    QStringList mots;
    for (int i = 0; i < 70; ++i)
        mots << QStringLiteral("ar%1te%2").arg(QChar(u'a' + i % 26)).arg(QChar(u'a' + i / 26));
    momytest::remplirTable(mots);
    comparer(QStringLiteral("RATE"), 60);
    comparer(QStringLiteral("terrariate"), 30);
}

// Ordinary words, some with letters far from their start, a few too long.
TEST_F(RejeuMotMystere, OrdinaryTablesFollowTheRules)
{
    momytest::remplirTable(momytest::motsCourants());
    comparer(QStringLiteral("Anticonstitutionnellement"), 40);
    comparer(QStringLiteral("ELLE"), 20);
    comparer(QStringLiteral("quelvine"), 40);
    // The table holds the mystery word: it is neither counted nor drawn.
    comparer(QStringLiteral("Soleil"), 40);
    // The table holds it with other accents or letter case, in every letter form.
    for (int forme = 0; forme <= 2; ++forme) {
        Services::TypeAccents = forme;
        Services::NumColonne = forme == 0 ? 2 : (forme == 1 ? 4 : 5);
        comparer(momytest::S(u"Elephant"), 30);
        comparer(momytest::S(u"ÉTOILÉ"), 30);
        comparer(momytest::S(u"coeur"), 30);
    }
}

// The draw reaches every one of the 30 listed words and none after them.
TEST_F(RejeuMotMystere, EveryOneOfTheThirtyCanBeDrawn)
{
    QStringList mots;
    for (int i = 0; i < 45; ++i)
        mots << QStringLiteral("zq%1%2").arg(QChar(u'a' + i % 20)).arg(QChar(u'a' + i / 20));
    momytest::remplirTable(mots);
    std::vector<int> vus(45, 0);
    for (std::uint64_t graine = 1; graine <= 1500; ++graine) {
        Services::MotMystere = QStringLiteral("zxx");
        Random rnd(graine);
        MoMy::TravailMoMy travail;
        MoMy::ComposerGrilleMoMy(travail, rnd);
        vus[static_cast<size_t>(Services::MotRetenuIndex(1))] += 1;
    }
    for (int w = 0; w < 30; ++w)
        EXPECT_GT(vus[static_cast<size_t>(w)], 20) << "mot " << w;
    for (int w = 30; w < 45; ++w)
        EXPECT_EQ(vus[static_cast<size_t>(w)], 0) << "mot " << w;
}

} // namespace
