// A Greek word fills the same cells whether it is typed in capitals or in
// small letters: the iota subscript of a small letter and the iota adscript
// of a capital are both the letter Ι in capitals (ᾠδή and ᾨΔΉ are ὨΙΔΉ), and
// an omega keeps its breathing and accent as every other Greek letter does
// (ὥρα is ὭΡΑ as ἡμέρα is ἩΜΈΡΑ).
#include <gtest/gtest.h>
#include <QChar>
#include <QString>
#include <QStringList>
#include <string>
#include "entry/FormesLettres.h"

namespace {

// The word in capitals letter by letter, as a keyboard types them (ᾠ ᾨ, ὥ Ὥ).
QString capitales(const QString& mot)
{
    QString r;
    for (char32_t c : mot.toUcs4())
        r += QStringView(QChar::fromUcs4(QChar::toUpper(c))).toString();
    return r;
}

QString S(const char16_t* s) { return QString::fromUtf16(s); }

} // namespace

TEST(LettresGrecques, CapitalsAndSmallLettersFillTheSameCells)
{
    const char16_t* mots[] = {u"ᾠδή",  u"ζῷον", u"τραγῳδία", u"Θρᾴκη", u"ὥρα",  u"ἡμέρα", u"ᾄδω", u"ᾍδης",
                              u"σῴζω", u"ᾧ",    u"Ὠκεανός",  u"ὦ",     u"ώρα",  u"πρᾷος", u"ᾅδου", u"ῥήτωρ"};
    for (const char16_t* m : mots) {
        const QString petites = S(m), grandes = capitales(S(m));
        for (int mode : {Services::kFormeSansAccents, Services::kFormeMajuscules, Services::kFormeMinuscules}) {
            SCOPED_TRACE(petites.toStdString() + " / " + grandes.toStdString() + " / " + std::to_string(mode));
            const QString g = Services::MettreEnMajuscules(grandes, mode);
            const QString p = Services::MettreEnMajuscules(petites, mode);
            EXPECT_EQ(Services::MettreEnTirets(grandes, mode), Services::MettreEnTirets(petites, mode));
            if (mode != Services::kFormeMinuscules) {
                EXPECT_EQ(g, p);
                continue;
            }
            // In small letters the capital Σ is σ wherever it stands, where
            // the word typed small ends on ς: the same letters otherwise.
            EXPECT_EQ(g.toUcs4().size(), p.toUcs4().size());
            EXPECT_EQ(QString(g).replace(QChar(u'ς'), QChar(u'σ')), QString(p).replace(QChar(u'ς'), QChar(u'σ')));
        }
    }
}

TEST(LettresGrecques, TheIotaIsALetterAndAnOmegaKeepsItsMarks)
{
    const struct {
        const char16_t* mot;
        const char16_t* capitales;
        const char16_t* minuscules;
    } cas[] = {
        {u"ᾨΔΗ", u"ὨΙΔΗ", u"ὠιδη"},       {u"ᾠδή", u"ὨΙΔΉ", u"ὠιδή"},   {u"ὥρα", u"ὭΡΑ", u"ὥρα"},
        {u"ἡμέρα", u"ἩΜΈΡΑ", u"ἡμέρα"}, {u"ΏΡΑ", u"ΏΡΑ", u"ώρα"},     {u"ῼ", u"ΩΙ", u"ωι"},
        {u"ᾯ", u"ὯΙ", u"ὧι"},           {u"ᾼ", u"ΑΙ", u"αι"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(S(k.mot).toStdString());
        EXPECT_EQ(Services::MettreEnMajuscules(S(k.mot), Services::kFormeMajuscules), S(k.capitales));
        EXPECT_EQ(Services::MettreEnMajuscules(S(k.mot), Services::kFormeSansAccents), S(k.capitales));
        EXPECT_EQ(Services::MettreEnMajuscules(S(k.mot), Services::kFormeMinuscules), S(k.minuscules));
    }
    // The comparison form is unchanged: marks and iota subscript folded.
    EXPECT_EQ(Services::FormeComparable(S(u"ᾨΔΗ")), Services::FormeComparable(S(u"ᾠδή")));
    EXPECT_EQ(Services::FormeComparable(S(u"ὭΡΑ")), S(u"ωρα"));
    // A sign that is no Greek letter still takes its nearest equivalent.
    EXPECT_EQ(Services::MettreEnMajuscules(S(u"Ω"), Services::kFormeMajuscules), S(u"Ω"));
}
