// French text pasted into the word-entry window as it comes from a word
// processor (no-break spaces, typographic quotes, dashes, non-breaking
// hyphens, accents as combining marks): "Extraire" makes plain words and the
// Quelvine grid placed from them holds letters only, never "?".
#include <gtest/gtest.h>
#include <QComboBox>
#include <QApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include "app/Services.h"
#include "entry/LigneMots.h"
#include "platform/ui/Clipboard.h"
#include "support/SeanceFenetres.h"

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

const char16_t* const kColle =
    u"\u00ab\u202fVive l\u2019e\u0301te\u0301\u202f!\u202f\u00bb, la cloche sonna\u202f! \u2026\r\n"
    u"La rivie\u0300re coule sous le porte\u2011avions \u2014 l\u2019ouvre\u2010bo\u00eete est enchante\u0301e\u00a0; "
    u"\u201cmontagne\u201d, \u2018prairie\u2019 et village\u2009: cinq\u2007chemins\u2026";

class TypographieFenetre : public seance::Seance<> {};

} // namespace

TEST_F(TypographieFenetre, PastedFrenchTextMakesWordsAndAGridWithoutQuestionMarks)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    FntrEntreeMots::montrer();
    QApplication::processEvents();

    // The paste command: the whole text replaced, composed as it enters.
    Clipboard::setText(S(kColle));
    // The key press takes the text through the field's own paste handling, which setTexte would
    // not exercise. The clipboard has to be filled before it.
    QTest::keyClick(e->ChampTexte, Qt::Key_V, Qt::ControlModifier);
    const QString texte = e->texte();
    // Composing touches the accents only: e followed by U+0301 becomes U+00E9, while the narrow
    // no-break space and the typographic apostrophe must still be there. Plain words are expected
    // only after the extraction.
    EXPECT_TRUE(texte.startsWith(S(u"\u00ab\u202fVive l\u2019\u00e9t\u00e9\u202f!"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(S(u"rivi\u00e8re")));
    EXPECT_FALSE(texte.contains(QChar(0x0301)) || texte.contains(QChar(0x0300)));

    e->BtnExtraire->click();
    QStringList mots;
    for (const QStringList& l : Services::ListeMots().allRows())
        mots << l[Services::kColMot];
    // Both U+2011 in « porte-avions » and U+2010 in « ouvre-boîte » must come out as the ASCII
    // hyphen, capitals as small letters, and « l’été » without its article. Other words may be in
    // the table too, since only presence is tested.
    for (const char16_t* attendu : {u"vive", u"\u00e9t\u00e9", u"sonna", u"rivi\u00e8re", u"porte-avions",
                                    u"ouvre-bo\u00eete", u"enchant\u00e9e", u"montagne", u"prairie", u"chemins"})
        EXPECT_TRUE(mots.contains(S(attendu))) << S(attendu).toStdString() << " in " << mots.join(u'|').toStdString();
    for (const QStringList& l : Services::ListeMots().allRows()) {
        for (const QString& cellule : l) {
            EXPECT_FALSE(cellule.contains(QLatin1Char('?'))) << cellule.toStdString();
            EXPECT_FALSE(cellule.contains(QChar(0x00a0)) || cellule.contains(QChar(0x202f))) << cellule.toStdString();
        }
    }

    FntrPlacementQuelvine* q = seance::grilleQuelvine(e);
    // With a size of zero the loops below would run no check and the test would pass on an empty
    // grid.
    ASSERT_GT(Services::NbCasesHoriz, 0);
    ASSERT_GT(Services::NbCasesVert, 0);
    // Columns, rows and retained words are numbered from 1, with the upper bound included.
    for (int col = 1; col <= Services::NbCasesHoriz; ++col)
        for (int row = 1; row <= Services::NbCasesVert; ++row)
            EXPECT_NE(Services::ContenuCase(col, row), int('?')) << col << "," << row;
    for (int i = 1; i <= Services::NbMotsRetenus; ++i)
        EXPECT_FALSE(Services::MotRetenu(i).contains(QLatin1Char('?'))) << Services::MotRetenu(i).toStdString();
    q->grab().save(testsupport::outputPath(QStringLiteral("typographie-quelvine.png")));
}

TEST_F(TypographieFenetre, DroppedTextIsComposed)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    FntrEntreeMots::montrer();
    e->ChampTexte->setPlainText(QStringLiteral("un chat"));
    // textCursor() returns a copy, so the move counts only once the cursor is set back. Without it
    // the text would go in before « un chat », where setPlainText leaves the cursor.
    QTextCursor c = e->ChampTexte->textCursor();
    c.movePosition(QTextCursor::End);
    e->ChampTexte->setTextCursor(c);
    // Acces makes the protected insertFromMimeData nameable. The pointer it yields is still one to
    // a QPlainTextEdit member, so it applies to the field and the call stays virtual, reaching any
    // override the field has.
    QMimeData m;
    m.setText(S(u" e\u0301le\u0300ve\tcolle\u0300gue"));
    // What a drop or the middle button hands to the field.
    struct Acces : QPlainTextEdit {
        using QPlainTextEdit::insertFromMimeData;
    };
    (e->ChampTexte->*(&Acces::insertFromMimeData))(&m);
    // Besides the composed accents, the tab between the two words must have become the « --> »
    // separator.
    EXPECT_EQ(e->texte(), S(u"un chat \u00e9l\u00e8ve --> coll\u00e8gue"));
}

TEST_F(TypographieFenetre, CopiedLinesPlaceLettersOnlyInTheGrid)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    FntrEntreeMots::montrer();
    QApplication::processEvents();

    // Lines of a word processor, pasted: narrow no-break spaces, a
    // non-breaking hyphen, a combining accent, a dash, apostrophes, guillemets.
    Clipboard::setText(S(u"porte\u202favions\tNavire\u202f!\r\nouvre\u2011bo\u00eete\tOutil\r\n"
                         u"rivie\u0300re\tCours d\u2019eau\r\ncinq \u2014 six\tNombres\r\nl\u2019e\u0301te\u0301\tSaison\r\n"
                         u"\u00ab\u00a0maison\u00a0\u00bb\tAbri\r\n"));
    QTest::keyClick(e->ChampTexte, Qt::Key_V, Qt::ControlModifier);
    e->BtnRecopier->click();
    ASSERT_EQ(Services::ListeMots().rows(), 6);
    QStringList majuscules, cles;
    for (const QStringList& l : Services::ListeMots().allRows()) {
        majuscules << l[Services::kColMajuscules];
        cles << l[Services::kColCleLongueur];
    }
    // Only letters count: « porte avions » gives 5 + 6 = 11 and « l’été » gives 4. Rows run from
    // longest to shortest, so « maison », pasted last, comes before « l’été », and the two words
    // of 7 letters keep the order of the paste.
    EXPECT_EQ(majuscules, (QStringList{S(u"PORTEAVIONS"), S(u"OUVREBO\u00ceTE"), S(u"RIVI\u00c8RE"), S(u"CINQSIX"),
                                       S(u"MAISON"), S(u"L\u00c9T\u00c9")}));
    // The length is written with two digits so that text order agrees with number order: "07"
    // sorts before "10", whereas "7" would sort after "11".
    EXPECT_EQ(cles, (QStringList{S(u"11"), S(u"10"), S(u"07"), S(u"07"), S(u"06"), S(u"04")}));

    // The grid in capitals with their accents, as the letter form pop-up
    // offers once a grid is placed.
    FntrPlacementQuelvine* q = seance::grilleQuelvine(e);
    // setCurrentIndex also works on a disabled combo box, so this has to be checked apart to show
    // that a user could make the choice.
    ASSERT_TRUE(q->BtnAccentsQuVi->isEnabled());
    q->BtnAccentsQuVi->setCurrentIndex(1);
    ASSERT_EQ(Services::TypeAccents, 1);
    // Placed again after the choice, so that the cells read below come from a placement made with
    // TypeAccents at 1.
    seance::placer(q, 11);
    QString lettres;
    for (int col = 1; col <= Services::NbCasesHoriz; ++col)
        for (int row = 1; row <= Services::NbCasesVert; ++row)
            lettres += QChar(char16_t(Services::ContenuCase(col, row)));
    EXPECT_FALSE(lettres.contains(QLatin1Char('?'))) << lettres.toStdString();
    // Stricter than the search for « ? »: a blank, a hyphen or an apostrophe left in a cell fails
    // as well.
    for (QChar c : lettres)
        EXPECT_TRUE(c.isLetter()) << lettres.toStdString();
    // È can come from RIVIÈRE, É from LÉTÉ and Î from OUVREBOÎTE. One of them is enough, and an
    // empty grid fails here.
    EXPECT_TRUE(lettres.contains(QChar(0x00c8)) || lettres.contains(QChar(0x00c9)) || lettres.contains(QChar(0x00ce)))
        << lettres.toStdString();
    for (int i = 1; i <= Services::NbMotsRetenus; ++i)
        EXPECT_FALSE(Services::MotRetenu(i).contains(QLatin1Char('?'))) << Services::MotRetenu(i).toStdString();
    q->grab().save(testsupport::outputPath(QStringLiteral("typographie-quelvine-accents.png")));
}

// A page copied from a PDF, its words cut at line ends: « Extraire » gives
// the words the same page gives uncut, compounds written with œ or an
// apostrophe and words in capitals too.
TEST_F(TypographieFenetre, WordsCutAtALineEndAreExtractedAsUncut)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    FntrEntreeMots::montrer();
    QApplication::processEvents();
    // Select-all comes before the paste so that the second page replaces the first instead of
    // joining it. The words are read from the shared table straight after the click, before
    // another call changes it.
    const auto extraits = [&](const QString& texte) {
        Clipboard::setText(texte);
        QTest::keyClick(e->ChampTexte, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e->ChampTexte, Qt::Key_V, Qt::ControlModifier);
        e->BtnExtraire->click();
        QStringList mots;
        for (const QStringList& l : Services::ListeMots().allRows())
            mots << l[Services::kColMot];
        return mots;
    };
    const QStringList entiers =
        extraits(S(u"Sa belle-s\u0153ur admire le Sacr\u00e9-C\u0153ur, un chef-d\u2019\u0153uvre en trompe-l'\u0153il.\n"
                   u"LA DIFF\u00c9RENCE de Jean-Pierre : un porte-avions sous l'arc-en-ciel."));
    // The line ends fall after two kinds of hyphen: one that belongs to the word, as in «
    // porte-avions », and one that only cuts it, as in « DIFFÉ-RENCE », which must vanish with the
    // line end.
    const QStringList coupes =
        extraits(S(u"Sa belle-\ns\u0153ur admire le Sacr\u00e9-\nC\u0153ur, un chef-\nd\u2019\u0153uvre en trompe-\nl'\u0153il.\n"
                   u"LA DIFF\u00c9-\nRENCE de Jean-\nPierre : un porte-\navions sous l'arc-\nen-ciel."));
    e->grab().save(testsupport::outputPath(QStringLiteral("mots-coupes-extraits.png")));
    // Joined, the lists are compared in order and with their duplicates, and a failure prints both
    // whole.
    EXPECT_EQ(coupes.join(u'|').toStdString(), entiers.join(u'|').toStdString());
    // Equal lists could still be both empty or both wrong, so the expected words are looked for by
    // name.
    for (const char16_t* attendu : {u"belle-s\u0153ur", u"sacr\u00e9-c\u0153ur", u"chef-d\u2019\u0153uvre",
                                    u"trompe-l'\u0153il", u"diff\u00e9rence", u"jean-pierre", u"porte-avions",
                                    u"arc-en-ciel"})
        EXPECT_TRUE(coupes.contains(S(attendu))) << S(attendu).toStdString() << " in " << coupes.join(u'|').toStdString();
}
