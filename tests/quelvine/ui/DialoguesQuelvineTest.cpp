/*
 * Exercises the Quelvine dialogs without a mouse or keyboard: the hidden-word dialog that fills
 * the free cells, the imposed-word dialog behind "Forcé", and the report window. The dialogs take
 * their starting state from Services (free cell count, accent mode, found or imposed word), so the
 * tests set it before opening them. They then type in the fields, click the buttons, and read the
 * result in the widgets, the grid cells and the same Services variables. Each dialog is reached
 * through instance(), so a test that needs a newly opened one deletes the old one first.
 */
#include "quelvine/ui/QuelvineFixture.h"
#include "app/Textes.h"

using namespace Services;

namespace {
class DialoguesQuelvine : public QuelvineFixture {
protected:
    // Makes the Quelvine window first, then sets the free cell count before the dialog is shown,
    // because its title line, its modes and "Valider" depend on that count.
    FntrMotACacher* motACacher(int libres)
    {
        fenetre();
        NbCasesLibres = libres;
        auto* d = FntrMotACacher::instance();
        d->show();
        return d;
    }
};

// The hidden-word dialog's "Valider" as the word field changes.
struct CasMot {
    int libres;
    // Changes how letters are counted as well as how they look: "cœur" counts 5 letters with 0,
    // where œ becomes two letters, and 4 with 1.
    int accents;
    const char* mot;
    bool valider;
    const char* etiquette;  // count label, or the overflow text
};

class MotACacherSaisie : public DialoguesQuelvine, public ::testing::WithParamInterface<CasMot> {};

// "Valider" needs exactly as many letters as there are free cells, and a hyphen is not a letter:
// "porte-monnaie" gives 5 + 7 = 12. An empty word fits a grid with no free cell, and past 30
// letters the count gives way to the overflow text.
TEST_P(MotACacherSaisie, ValiderFollowsTheLetterCount)
{
    const auto& k = GetParam();
    TypeAccents = k.accents;
    auto* d = motACacher(k.libres);
    EXPECT_TRUE(d->BtnCacherMot->isChecked());
    d->ChampMotACacher->setText(QString::fromUtf8(k.mot));
    EXPECT_EQ(d->BtnValiderMotACacher->isEnabled(), k.valider) << k.mot;
    EXPECT_EQ(d->TexteLongueurMotACacher->text(), QString::fromUtf8(k.etiquette)) << k.mot;
}

// Opened with a word offered in its field, the dialog shows the count and
// the 30-letter message that typing the word shows.
TEST_P(MotACacherSaisie, OpenedWithTheWordShowsTheSameCount)
{
    const auto& k = GetParam();
    TypeAccents = k.accents;
    fenetre();
    // With no found word in Quelvine, the word offered in the field is the imposed one from
    // MotACacher.
    Quelvine.clear();
    MotACacher = QString::fromUtf8(k.mot);
    // The capitals depend on TypeAccents, so it has to be set before this conversion.
    MotACacherMaj = DessinServices::MettreEnMajuscules(MotACacher, TypeAccents);
    NbCasesLibres = k.libres;
    auto* d = FntrMotACacher::instance();
    d->show();
    EXPECT_EQ(d->ChampMotACacher->text(), MotACacher);
    EXPECT_EQ(d->TexteLongueurMotACacher->text(), QString::fromUtf8(k.etiquette));
    EXPECT_EQ(d->BtnValiderMotACacher->isEnabled(), k.valider);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MotACacherSaisie,
    ::testing::Values(CasMot{12, 0, "porte-monnaie", true, "Le mot proposé compte 12 lettres"},
                      CasMot{12, 0, "porte", false, "Le mot proposé compte 5 lettres"},
                      CasMot{5, 0, "cœur", true, "Le mot proposé compte 5 lettres"},
                      CasMot{5, 1, "cœur", false, "Le mot proposé compte 4 lettres"},
                      CasMot{1, 0, "a", true, "Le mot proposé compte 1 lettres"},
                      CasMot{0, 0, "", true, "Le mot proposé compte 0 lettres"},
                      CasMot{30, 0, "abcdefghijklmnopqrstuvwxyzabcde", false,
                             "Le mot proposé dépasse les 30 lettres autorisées."}));

TEST_F(DialoguesQuelvine, ModesEnableTheirControls)
{
    auto* d = motACacher(12);
    d->ChampMotACacher->setText(QStringLiteral("court"));
    d->BtnAleatoire->click();
    EXPECT_FALSE(d->ChampMotACacher->isEnabled());
    EXPECT_FALSE(d->TexteLongueurMotACacher->isEnabled());
    EXPECT_FALSE(d->ChampCompleterLettres->isEnabled());
    // Random letters need no input, so "court" left in the disabled field, 5 letters for 12 cells,
    // no longer holds "Valider" back.
    EXPECT_TRUE(d->BtnValiderMotACacher->isEnabled());
    d->BtnCompleterLettres->click();
    EXPECT_FALSE(d->BtnAleatoire->isChecked());
    EXPECT_TRUE(d->ChampCompleterLettres->isEnabled());
    EXPECT_FALSE(d->BtnValiderMotACacher->isEnabled());  // empty letters field
    d->ChampCompleterLettres->setText(QStringLiteral(" "));
    // One space is enough: the letters are tested for being empty, without trimming, since a space
    // is a valid filler.
    EXPECT_TRUE(d->BtnValiderMotACacher->isEnabled());
    d->BtnCacherMot->click();
    EXPECT_FALSE(d->ChampCompleterLettres->isEnabled());
    EXPECT_TRUE(d->ChampMotACacher->isEnabled());
    EXPECT_FALSE(d->BtnValiderMotACacher->isEnabled());  // "court" has 5 letters, 12 free cells
    EXPECT_TRUE(d->BtnAnnuler->isEnabled());
    EXPECT_TRUE(d->BtnRecommencer->isEnabled());
}

TEST_F(DialoguesQuelvine, ManyFreeCellsOpenInTheLastFillMode)
{
    // Forty free cells are more than the 30 letters a word may have, so hiding a word is not
    // offered. The choices are 0 for a word, 1 for random letters and 2 for given letters; a last
    // choice of 0 falls back to random letters.
    for (int choisi : {0, 1, 2}) {
        BoutonCompleterChoisi = choisi;
        auto* d = motACacher(40);
        EXPECT_FALSE(d->BtnCacherMot->isEnabled());
        EXPECT_FALSE(d->ChampMotACacher->isEnabled());
        EXPECT_EQ(d->BtnCompleterLettres->isChecked(), choisi == 2);
        EXPECT_EQ(d->BtnAleatoire->isChecked(), choisi != 2);
        // Without this, the next round would get the same dialog, still set for the previous
        // choice.
        delete d;
    }
}

TEST_F(DialoguesQuelvine, OpeningOffersTheFoundWordOrTheImposedOne)
{
    fenetre();
    Quelvine = QStringLiteral("étoile");
    auto* d = motACacher(6);
    EXPECT_EQ(d->ChampMotACacher->text(), QStringLiteral("étoile"));
    // A found word comes selected, so that typing replaces it; the imposed word offered further
    // down does not.
    EXPECT_EQ(d->ChampMotACacher->selectedText(), QStringLiteral("étoile"));
    EXPECT_TRUE(d->BtnValiderMotACacher->isEnabled());
    EXPECT_EQ(d->windowTitle(), NomFenetre8());
    EXPECT_EQ(d->BtnCacherMot->text(), QStringLiteral("Mot à cacher dans la grille (6 lettres) :"));
    delete d;
    Quelvine.clear();
    MotACacher = QStringLiteral("arc-en-ciel");
    MotACacherMaj = QStringLiteral("ARCENCIEL");
    LettresPourCompleter = QStringLiteral("xyz");
    NbCasesLibres = 8;
    // Fetched without the helper, which would show it at once, so that the state before show() can
    // be looked at too.
    d = FntrMotACacher::instance();
    EXPECT_FALSE(d->ChampMotACacher->hasSelectedText()) << "before show";
    d->show();
    EXPECT_EQ(d->ChampMotACacher->text(), QStringLiteral("arc-en-ciel"));
    EXPECT_FALSE(d->ChampMotACacher->hasSelectedText());
    // "arc-en-ciel" has 9 letters without its hyphens, one more than the 8 free cells.
    EXPECT_FALSE(d->BtnValiderMotACacher->isEnabled());
    EXPECT_EQ(d->ChampCompleterLettres->text(), QStringLiteral("xyz"));
}

TEST_F(DialoguesQuelvine, GivenLettersRepeatOverTheFreeCells)
{
    // Two whole turns give 6 letters, and the third is cut after "AB" to reach 8.
    EXPECT_EQ(FntrMotACacher::repeter(QStringLiteral("ABC"), 8), QStringLiteral("ABCABCAB"));
    EXPECT_EQ(FntrMotACacher::repeter(QStringLiteral("a b"), 5), QStringLiteral("a ba "));
    // No letters to repeat gives an empty string whatever the length asked for, instead of an
    // endless loop.
    EXPECT_EQ(FntrMotACacher::repeter(QString(), 5), QString());
    EXPECT_EQ(FntrMotACacher::repeter(QStringLiteral("ABC"), 0), QString());
}

// A 6 x 6 grid whose only free cells are (2,1), (5,1), (1,3) and (6,6).
class Remplissage : public DialoguesQuelvine {
protected:
    void SetUp() override
    {
        DialoguesQuelvine::SetUp();
        MenuQuViH = MenuQuViV = 6;
        fenetre();
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 6; ++r)
                ContenuCase(c, r) = 'Z';
        // Zero marks a free cell. NbCasesLibres is set by hand just after and must match the
        // number of zeros written here, because "Valider" compares the word with that count and
        // not with the grid.
        ContenuCase(2, 1) = ContenuCase(5, 1) = ContenuCase(1, 3) = ContenuCase(6, 6) = 0;
        NbCasesLibres = 4;
        // A known announcement lets the tests see which fill modes keep it and which one empties
        // it.
        AnnonceQuVi = QStringLiteral("Annonce");
    }
};

TEST_F(Remplissage, TypedWordGoesIntoTheFreeCellsInReadingOrder)
{
    auto* d = motACacher(4);
    // Four letters once the hyphen is dropped, one for each free cell. The cells get unaccented
    // capitals, while Quelvine keeps the word as typed.
    d->ChampMotACacher->setText(QStringLiteral("éTé-s"));
    ASSERT_TRUE(d->BtnValiderMotACacher->isEnabled());
    d->BtnValiderMotACacher->click();
    EXPECT_FALSE(FntrMotACacher::exists());
    EXPECT_EQ(Quelvine, QStringLiteral("éTé-s"));
    EXPECT_EQ(ContenuCase(2, 1), 'E');
    EXPECT_EQ(ContenuCase(5, 1), 'T');
    // Reading order goes row by row: the two free cells of row 1 come before (1,3), although its
    // column is the first.
    EXPECT_EQ(ContenuCase(1, 3), 'E');
    EXPECT_EQ(ContenuCase(6, 6), 'S');
    // The cell of each letter is recorded from 1; the fourth letter is at (6,6).
    EXPECT_EQ(CoordQuelvine(4, 0), 6);
    EXPECT_EQ(CoordQuelvine(4, 1), 6);
    auto* w = fenetre();
    EXPECT_TRUE(w->BtnMontrerQV->isEnabled());
    EXPECT_TRUE(w->BtnMontrerQV->isChecked());
    EXPECT_TRUE(w->BtnImprimer->isEnabled());
    EXPECT_TRUE(w->BtnImprimer->isDefault());
    EXPECT_FALSE(QuelvineAlea);
    EXPECT_EQ(BoutonCompleterChoisi, 0);
    EXPECT_EQ(AnnonceQuVi, QStringLiteral("Annonce"));
    // The verification found nothing: the grid-correct message, NePasQuitter cleared.
    EXPECT_TRUE(messages().contains(TxtQuVi17()));
}

TEST_F(Remplissage, RandomLettersAreCapitalsAndEmptyTheAnnouncement)
{
    // A value that no cell of a 6 x 6 grid can have. Finding it again after the fill shows that
    // random letters record no hidden-word cells.
    CoordQuelvine(1, 0) = 9;
    NombreAuHasard.seed(42);
    auto* d = motACacher(4);
    d->BtnAleatoire->click();
    d->BtnValiderMotACacher->click();
    for (auto cell : {std::pair{2, 1}, std::pair{5, 1}, std::pair{1, 3}, std::pair{6, 6}})
        EXPECT_TRUE(ContenuCase(cell.first, cell.second) >= 'A' && ContenuCase(cell.first, cell.second) <= 'Z');
    EXPECT_TRUE(Quelvine.isEmpty());
    EXPECT_TRUE(QuelvineMaj.isEmpty());
    EXPECT_TRUE(QuelvineAlea);
    EXPECT_TRUE(AnnonceQuVi.isEmpty());
    EXPECT_EQ(CoordQuelvine(1, 0), 9);
    // Random letters leave no hidden word, so there is nothing to show.
    EXPECT_FALSE(fenetre()->BtnMontrerQV->isEnabled());
    EXPECT_EQ(BoutonCompleterChoisi, 1);
}

TEST_F(Remplissage, GivenLettersGoInAsTyped)
{
    auto* d = motACacher(4);
    d->BtnCompleterLettres->click();
    d->ChampCompleterLettres->setText(QStringLiteral("a,"));
    d->BtnValiderMotACacher->click();
    // The two letters are repeated over the four cells, giving "a,a,". Unlike a hidden word, they
    // are not put in capitals and the comma is kept.
    EXPECT_EQ(ContenuCase(2, 1), 'a');
    EXPECT_EQ(ContenuCase(5, 1), ',');
    EXPECT_EQ(ContenuCase(1, 3), 'a');
    EXPECT_EQ(ContenuCase(6, 6), ',');
    EXPECT_EQ(LettresPourCompleter, QStringLiteral("a,"));
    EXPECT_EQ(AnnonceQuVi, QStringLiteral("Annonce"));
    EXPECT_EQ(BoutonCompleterChoisi, 2);
    // Offered again at the next showing.
    auto* e = motACacher(4);
    EXPECT_EQ(e->ChampCompleterLettres->text(), QStringLiteral("a,"));
}

TEST_F(Remplissage, CancelLeavesTheCellsEmptyAndWithdrawsPrinting)
{
    // The word and the enabled print button are set beforehand, so that the checks below see
    // "Annuler" undo them rather than find them already empty and disabled.
    Quelvine = QStringLiteral("abcd");
    auto* w = fenetre();
    w->BtnImprimer->setEnabled(true);
    auto* d = motACacher(4);
    d->BtnAnnuler->click();
    EXPECT_FALSE(FntrMotACacher::exists());
    EXPECT_EQ(ContenuCase(2, 1), 0);
    EXPECT_TRUE(Quelvine.isEmpty());
    EXPECT_FALSE(w->BtnImprimer->isEnabled());
    EXPECT_FALSE(w->BtnMontrerQV->isEnabled());
}

TEST_F(DialoguesQuelvine, EscapeAndCloseDoNotDismissTheDialogs)
{
    auto* d = motACacher(4);
    // QDialog calls reject() for the Escape key, so this stands for the key press.
    d->reject();
    EXPECT_TRUE(d->isVisible());
    // close() returns false when the window refuses the close event, as the title bar's button
    // would find.
    EXPECT_FALSE(d->close());
    EXPECT_TRUE(d->isVisible());
}

// The imposed-word dialog.
struct CasForce {
    int accents;
    const char* mot;
    bool valider;
    const char* etiquette;
};

class MotForce : public DialoguesQuelvine, public ::testing::WithParamInterface<CasForce> {};

// The limits here are fixed, 6 to 30 letters, whatever the number of free cells. Spaces and
// hyphens do not count: "  école  " has 5 letters and is refused, "arc-en-ciel" has 9. As œ may
// count for two, "cœurs" passes with accents 0 and fails with 1.
TEST_P(MotForce, ValiderForSixToThirtyLetters)
{
    const auto& k = GetParam();
    TypeAccents = k.accents;
    fenetre();
    auto* d = FntrMotForce::instance();
    d->ChampMotForce->setText(QString::fromUtf8(k.mot));
    EXPECT_EQ(d->BtnValiderMotForce->isEnabled(), k.valider) << k.mot;
    EXPECT_EQ(d->TexteLongueurMotForce->text(), QString::fromUtf8(k.etiquette));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MotForce,
    ::testing::Values(CasForce{0, "porte", false, "Le mot proposé compte 5 lettres"},
                      CasForce{0, "portes", true, "Le mot proposé compte 6 lettres"},
                      CasForce{0, "  école  ", false, "Le mot proposé compte 5 lettres"},
                      CasForce{0, "cœurs", true, "Le mot proposé compte 6 lettres"},
                      CasForce{1, "cœurs", false, "Le mot proposé compte 5 lettres"},
                      CasForce{2, "arc-en-ciel", true, "Le mot proposé compte 9 lettres"},
                      CasForce{0, "abcdefghijklmnopqrstuvwxyzabcd", true, "Le mot proposé compte 30 lettres"},
                      CasForce{0, "abcdefghijklmnopqrstuvwxyzabcde", false,
                               "Le mot proposé dépasse les 30 lettres autorisées."}));

// Opened with a word already in its field, the dialog shows what typing that
// word shows: the same letter count, the same 30-letter message, the same
// "Valider".
TEST_P(MotForce, OpenedWithAWordShowsWhatTypingItShows)
{
    const auto& k = GetParam();
    TypeAccents = k.accents;
    const QString mot = QString::fromUtf8(k.mot);
    {
        SCOPED_TRACE("imposed word kept from before");
        MotACacher = mot;
        fenetre();
        auto* d = FntrMotForce::instance();
        EXPECT_EQ(d->ChampMotForce->text(), mot);
        EXPECT_EQ(d->TexteLongueurMotForce->text(), QString::fromUtf8(k.etiquette));
        EXPECT_EQ(d->BtnValiderMotForce->isEnabled(), k.valider);
        // The dialog and MotACacher are both cleared, so that the second part starts from an empty
        // field and its word can come from typing alone.
        delete d;
        MotACacher.clear();
    }
    {
        SCOPED_TRACE("typed, Annuler, Forcé ticked again");
        auto* w = fenetre();
        w->BtnForcer->setChecked(true);
        auto* d = FntrMotForce::instance();
        d->ChampMotForce->setText(mot);
        d->BtnAnnuler->click();
        ASSERT_FALSE(w->BtnForcer->isChecked());
        w->BtnForcer->setChecked(true);
        // "Annuler" hides the dialog without destroying it, so the same object comes back with its
        // text. The label and "Valider" must still agree with that text.
        ASSERT_EQ(FntrMotForce::instance(), d);
        EXPECT_EQ(d->ChampMotForce->text(), mot);
        EXPECT_EQ(d->TexteLongueurMotForce->text(), QString::fromUtf8(k.etiquette));
        EXPECT_EQ(d->BtnValiderMotForce->isEnabled(), k.valider);
    }
}

TEST_F(DialoguesQuelvine, ImposedWordOpensEmptyAndCancelUnticksForce)
{
    auto* w = fenetre();
    w->BtnForcer->setChecked(true);
    ASSERT_TRUE(FntrMotForce::exists());
    auto* d = FntrMotForce::instance();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Mot forcé"));
    EXPECT_EQ(d->StaticText1->text(), QStringLiteral("Mot à cacher dans la grille"));
    EXPECT_EQ(d->TexteLongueurMotForce->text(), QStringLiteral("Le mot proposé compte 0 lettres"));
    EXPECT_FALSE(d->BtnValiderMotForce->isEnabled());
    d->ChampMotForce->setText(QStringLiteral("abc"));
    d->BtnAnnuler->click();
    EXPECT_FALSE(w->BtnForcer->isChecked());
    // The typed word stays in the dialog's field; it does not reach MotACacher unless it is
    // validated.
    EXPECT_TRUE(MotACacher.isEmpty());
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(w->ReservesDefendues());
    // Shown again as it was left.
    w->BtnForcer->setChecked(true);
    EXPECT_EQ(FntrMotForce::instance(), d);
    EXPECT_EQ(d->ChampMotForce->text(), QStringLiteral("abc"));
}

TEST_F(DialoguesQuelvine, ImposedWordPrefilledCountsLettersAsValiderDoes)
{
    MotACacher = QStringLiteral("arc-en-ciel");
    fenetre();
    auto* d = FntrMotForce::instance();
    EXPECT_EQ(d->ChampMotForce->text(), QStringLiteral("arc-en-ciel"));
    EXPECT_TRUE(d->BtnValiderMotForce->isEnabled());
    // The text is 11 characters long, but the two hyphens are left out of the count.
    EXPECT_EQ(d->TexteLongueurMotForce->text(), QStringLiteral("Le mot proposé compte 9 lettres"));
}

TEST_F(DialoguesQuelvine, ValidatingTheImposedWordPlacesAtOnce)
{
    mots({QStringLiteral("chat"), QStringLiteral("porte"), QStringLiteral("arbre"), QStringLiteral("pomme")});
    auto* w = fenetre();
    w->BtnForcer->setChecked(true);
    auto* d = FntrMotForce::instance();
    d->ChampMotForce->setText(QStringLiteral("arc-en-ciel"));
    // This click stores the word and runs the placement itself, with no click on BtnPlacerQV.
    // Unlike "Annuler", it also does away with the dialog, so d must not be used after it.
    d->BtnValiderMotForce->click();
    EXPECT_EQ(MotACacher, QStringLiteral("arc-en-ciel"));
    EXPECT_EQ(MotACacherMaj, QStringLiteral("ARCENCIEL"));
    // The reserves are defended while a word is imposed; cancelling the dialog leaves them
    // undefended.
    EXPECT_TRUE(w->ReservesDefendues());
    EXPECT_EQ(w->EtatPlacement, 2);
    EXPECT_TRUE(Dirty);
    EXPECT_FALSE(FntrMotForce::exists());
    EXPECT_TRUE(w->BtnForcer->isChecked());
    // Unticking removes the imposed word.
    w->BtnForcer->setChecked(false);
    // Both forms of the word have to go together, or the capitals of a dropped word would remain
    // for a later run.
    EXPECT_TRUE(MotACacher.isEmpty());
    EXPECT_TRUE(MotACacherMaj.isEmpty());
}

TEST_F(DialoguesQuelvine, ReportWindowListsAndReplaces)
{
    fenetre();
    auto* r = FntrDebug::instance();
    r->remplir({QStringLiteral("ART  --> E    (3;5)"), QStringLiteral("ART  --> O     (7;2)")});
    EXPECT_EQ(r->ChampDebug->toPlainText(), QStringLiteral("ART  --> E    (3;5)\nART  --> O     (7;2)\n"));
    r->remplir({QStringLiteral("ELLE  --> S    (1;1)")});
    // The second call replaces the first report instead of adding to it, and each entry ends with
    // a line break, the last one included.
    EXPECT_EQ(r->ChampDebug->toPlainText(), QStringLiteral("ELLE  --> S    (1;1)\n"));
    EXPECT_EQ(r->size(), QSize(245, 344));
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Mots fantômes"));
    r->show();
    // The report window refuses to close as well, so hide() is what takes it off the screen.
    EXPECT_FALSE(r->close());
    r->hide();
}
}
