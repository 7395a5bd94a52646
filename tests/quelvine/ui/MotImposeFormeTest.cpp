// The word imposed with "Mot forcé" follows the letter form chosen when
// "Placer" is pressed, as the grid's placed words do.
#include "quelvine/ui/QuelvineFixture.h"

using namespace Services;

namespace {

class MotImposeForme : public QuelvineFixture {
protected:
    // A grid of largeur x 6 cells whose rows 2 to 6 are reserved, so that
    // row 1 alone is free; words too long for it, so that none is placed and
    // the imposed word fills the row.
    FntrPlacementQuelvine* grilleAUneLigne(int largeur)
    {
        mots({QStringLiteral("xxxxxxxxxxxx"), QStringLiteral("yyyyyyyyyyyy"), QStringLiteral("zzzzzzzzzzzz")});
        MenuQuViH = largeur;
        MenuQuViV = 6;
        auto* w = fenetre();
        LargeurCase = HauteurCase = 20;
        LargeurCadre = largeur * 20;
        HauteurCadre = 120;
        w->Canvas1_MouseUp(0, 20);
        w->Canvas1_MouseUp(largeur * 20 - 1, 119);
        EXPECT_EQ(NbCasesLibres, largeur);
        return w;
    }
    static QString premiereLigne(int largeur)
    {
        QString s;
        for (int c = 1; c <= largeur; ++c)
            s += QChar(ContenuCase(c, 1));
        return s;
    }
    // "Forcé" ticked and the word validated in its dialog.
    static void imposer(FntrPlacementQuelvine* w, const QString& mot)
    {
        w->BtnForcer->setChecked(true);
        auto* d = FntrMotForce::instance();
        d->ChampMotForce->setText(mot);
        ASSERT_TRUE(d->BtnValiderMotForce->isEnabled());
        d->BtnValiderMotForce->click();
    }
};

TEST_F(MotImposeForme, PlacerWritesTheImposedWordInTheFormNowChosen)
{
    struct Cas {
        int formeValidee;
        int formePlacee;
        const char16_t* attendu;
    } cas[] = {
        {2, 0, u"MEZIERES"},
        {2, 1, u"MÉZIÈRES"},
        {0, 2, u"mézières"},
        {1, 0, u"MEZIERES"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.formePlacee);
        fermerTout();
        testsupport::etatDeDepart();
        auto* w = grilleAUneLigne(8);
        w->BtnAccentsQuVi->setCurrentIndex(k.formeValidee);
        ASSERT_EQ(TypeAccents, k.formeValidee);
        imposer(w, QString::fromUtf16(u"Mézières"));
        ASSERT_EQ(NbMotsRetenus, 0);
        EXPECT_EQ(premiereLigne(8), DessinServices::MettreEnMajuscules(QString::fromUtf16(u"Mézières"), k.formeValidee));

        w->BtnAccentsQuVi->setCurrentIndex(k.formePlacee);
        w->BtnPlacerQV->click();
        EXPECT_EQ(MotACacher, QString::fromUtf16(u"Mézières"));
        EXPECT_EQ(MotACacherMaj, QString::fromUtf16(k.attendu));
        EXPECT_EQ(QuelvineMaj, QString::fromUtf16(k.attendu));
        EXPECT_EQ(premiereLigne(8), QString::fromUtf16(k.attendu));
        EXPECT_TRUE(w->BtnMontrerQV->isChecked());
        EXPECT_FALSE(FntrMotACacher::exists());
    }
    fenetre()->grab().save(testsupport::outputPath(QStringLiteral("mot-impose-forme.png")));
}

TEST_F(MotImposeForme, AFormeThatGivesTooFewLettersRefusesThePlacement)
{
    // "cœurs" has 6 letters in capitals without accents (Œ is OE), 5 in the
    // two accented forms.
    auto* w = grilleAUneLigne(6);
    w->BtnAccentsQuVi->setCurrentIndex(0);
    imposer(w, QString::fromUtf16(u"cœurs"));
    ASSERT_EQ(premiereLigne(6), QStringLiteral("COEURS"));
    demandes.clear();

    w->BtnAccentsQuVi->setCurrentIndex(1);
    w->BtnPlacerQV->click();
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].texte,
              QString::fromUtf16(u"Le mot imposé « cœurs » compte 5 lettres dans la forme des lettres choisie, "
                                 u"alors qu'il en faut de 6 à 30. Choisissez une autre forme des lettres, "
                                 u"ou décochez « Forcé » pour placer la grille sans ce mot."));
    // Nothing placed: the grid and the imposed word stay as they were.
    EXPECT_EQ(premiereLigne(6), QStringLiteral("COEURS"));
    EXPECT_EQ(MotACacherMaj, QStringLiteral("COEURS"));
    EXPECT_TRUE(w->BtnForcer->isChecked());
    EXPECT_FALSE(FntrMotACacher::exists());

    // Back to the form it fits: placed again.
    w->BtnAccentsQuVi->setCurrentIndex(0);
    w->BtnPlacerQV->click();
    for (const QString& m : messages().mid(1))
        EXPECT_FALSE(m.startsWith(QString::fromUtf16(u"Le mot imposé"))) << m.toStdString();
    EXPECT_EQ(premiereLigne(6), QStringLiteral("COEURS"));
    EXPECT_TRUE(w->BtnMontrerQV->isChecked());
}

}  // namespace
