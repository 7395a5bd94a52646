// The word imposed with "Mot forcé" follows the letter form chosen when
// "Placer" is pressed, as the grid's placed words do.
#include "quelvine/ui/QuelvineFixture.h"
#include <QFile>
#include <QTemporaryDir>
#include "documents/ui/ChargementDocument.h"
#include "quelvine/ui/MoteurFenetre.h"
#include "support/ExemplesDocuments.h"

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

// "Forcé" and the imposed word are one. A word imposed in a window that the
// user leaves (by a navigation button, or by opening a document) does not
// outlive it: the window that opens next shows "Forcé" unticked, and "Placer"
// neither imposes the old word nor refuses on its account.
TEST_F(MotImposeForme, LeavingTheWindowImposesNothingAnyMore)
{
    enum class Sortie { EntreeMots, MotCroise, MotMystere, OuvrirListe, OuvrirMotCroise };
    struct Cas {
        Sortie sortie;
        const char16_t* mot;
        int formeValidee;
        int formeAuRetour;  // "cœurs" has 5 letters in forms 1 and 2: refused today
    } cas[] = {
        {Sortie::EntreeMots, u"Mézières", 2, 2},     {Sortie::MotCroise, u"Mézières", 2, 2},
        {Sortie::MotMystere, u"Mézières", 0, 0},     {Sortie::OuvrirListe, u"Mézières", 2, 2},
        {Sortie::OuvrirMotCroise, u"Mézières", 1, 1}, {Sortie::EntreeMots, u"cœurs", 0, 1},
        {Sortie::MotMystere, u"cœurs", 0, 2},        {Sortie::OuvrirListe, u"cœurs", 0, 1},
    };
    Documents::inscrireChargement();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    exemples::etatListe();
    const QByteArray octetsListe = exemples::octetsDuType(QStringLiteral("Type1"));
    exemples::etatMotCroise();
    const QByteArray octetsMotCroise = exemples::octetsDuType(QStringLiteral("Type3"));
    auto largeur = [](const QString& mot, int forme) {
        return qMax(6, static_cast<int>(DessinServices::MettreEnMajuscules(mot, forme).toUcs4().size()));
    };
    for (const Cas& k : cas) {
        const QString mot = QString::fromUtf16(k.mot);
        SCOPED_TRACE(static_cast<int>(k.sortie));
        SCOPED_TRACE(mot.toStdString());
        fermerTout();
        testsupport::etatDeDepart();
        auto* w = grilleAUneLigne(largeur(mot, k.formeValidee));
        w->BtnAccentsQuVi->setCurrentIndex(k.formeValidee);
        imposer(w, mot);
        ASSERT_EQ(MotACacher, mot);
        ASSERT_TRUE(w->BtnForcer->isChecked());

        reponseQuestion = 1;  // "Non" to saving the grid
        switch (k.sortie) {
        case Sortie::EntreeMots: w->BtnEntreeMots->click(); break;
        case Sortie::MotCroise: w->BtnMotCroise->click(); break;
        case Sortie::MotMystere: w->BtnMotMystere->click(); break;
        case Sortie::OuvrirListe:
        case Sortie::OuvrirMotCroise: {
            const bool liste = k.sortie == Sortie::OuvrirListe;
            const QByteArray& octets = liste ? octetsListe : octetsMotCroise;
            cheminOuvrir = dossier.filePath(liste ? QStringLiteral("liste.Kz1") : QStringLiteral("grille.Kz3"));
            QFile f(cheminOuvrir);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(octets);
            f.close();
            w->FichierOuvrir_Action();
            break;
        }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(FntrPlacementQuelvine::exists());

        // Back in the Quelvine window, on a grid whose free cells the old
        // word would fill.
        Services::ListeMots().deleteAllRows();
        demandes.clear();
        w = grilleAUneLigne(largeur(mot, k.formeAuRetour));
        w->BtnAccentsQuVi->setCurrentIndex(k.formeAuRetour);
        EXPECT_FALSE(w->BtnForcer->isChecked());
        w->BtnPlacerQV->click();
        for (const QString& m : messages())
            EXPECT_FALSE(m.startsWith(QString::fromUtf16(u"Le mot imposé"))) << m.toStdString();
        EXPECT_EQ(w->EtatPlacement, 2);
        EXPECT_TRUE(MotACacher.isEmpty());
        EXPECT_TRUE(MotACacherMaj.isEmpty());
        EXPECT_NE(QuelvineMaj, DessinServices::MettreEnMajuscules(mot, k.formeAuRetour));
        // No quelvine was found among the rejected words: the hidden-word
        // dialog asks, and offers no word.
        ASSERT_TRUE(FntrMotACacher::exists());
        EXPECT_TRUE(FntrMotACacher::instance()->ChampMotACacher->text().isEmpty());
        EXPECT_FALSE(w->BtnForcer->isChecked());
    }
}

// A ticked "Forcé" whose word a document has emptied since is unticked when
// the window comes back, and "Placer" then imposes nothing.
TEST_F(MotImposeForme, ABoxWhoseWordWasEmptiedIsUnticked)
{
    auto* w = grilleAUneLigne(8);
    imposer(w, QString::fromUtf16(u"Mézières"));
    ASSERT_TRUE(w->BtnForcer->isChecked());
    // What reading a Quelvine document does while the window is hidden.
    MotACacher.clear();
    MotACacherMaj.clear();
    w->Activate();
    EXPECT_FALSE(w->BtnForcer->isChecked());
    w->BtnForcer->blockSignals(true);
    w->BtnForcer->setChecked(true);
    w->BtnForcer->blockSignals(false);
    w->BtnPlacerQV->click();
    EXPECT_FALSE(w->BtnForcer->isChecked());
    EXPECT_TRUE(MotACacherMaj.isEmpty());
}

// When "Forcé" gives up, a message says why (the word's letters against the
// free cells the best attempt left) and what changes it, before the
// hidden-word dialog asks what fills the free cells instead. The reserved
// rectangle is spoken of only when the grid has one: a larger one leaves
// fewer free cells, a smaller one more. The "Mot forcé" box is closed by
// then, so that the message never stands behind it.
TEST_F(MotImposeForme, AWordThatCannotBeHiddenIsExplained)
{
    const QString debut = QString::fromUtf16(u"Le mot imposé « ");
    const QString fin = QString::fromUtf16(u" Vous pouvez aussi décocher « Forcé » pour placer la grille sans ce mot.");
    struct Cas {
        int cotes;
        int nbMots;
        const char16_t* mot;
        bool reserve;       // a 2 x 2 rectangle reserved in the corner
        bool tropDeCases;
        const char16_t* conseil;
    } cas[] = {
        // 25 words on 15 x 15 always leave far more free cells than 8.
        {15, 25, u"Mézières", false, true,
         u" Pour laisser moins de cases libres, ajoutez des mots à la liste, choisissez une grille plus petite ou "
         u"réservez un rectangle pour une image."},
        {15, 25, u"Mézières", true, true,
         u" Pour laisser moins de cases libres, ajoutez des mots à la liste, choisissez une grille plus petite ou "
         u"agrandissez le rectangle réservé."},
        // 40 words on 6 x 6 leave fewer than 30 (two words already take 8
        // cells or more: the word never fits by chance on the way).
        {6, 40, u"abcdefghijklmnopqrstuvwxyzabcd", false, false,
         u" Pour laisser plus de cases libres, retirez des mots de la liste ou choisissez une grille plus grande."},
        {6, 40, u"abcdefghijklmnopqrstuvwxyzabcd", true, false,
         u" Pour laisser plus de cases libres, retirez des mots de la liste, choisissez une grille plus grande ou "
         u"réduisez le rectangle réservé."},
    };
    const QStringList banque = {
        QStringLiteral("chat"),  QStringLiteral("porte"), QStringLiteral("arbre"), QStringLiteral("pomme"),
        QStringLiteral("lune"),  QStringLiteral("soleil"), QStringLiteral("table"), QStringLiteral("livre"),
        QStringLiteral("fleur"), QStringLiteral("route")};
    // Whether the "Mot forcé" box is on the screen as each message is shown.
    std::vector<bool> boiteOuverte;
    Dialogs::setResponder([&](const Dialogs::Demande& d) {
        demandes.push_back(d);
        bool ouverte = false;
        for (QWidget* t : QApplication::topLevelWidgets())
            ouverte = ouverte || (qobject_cast<FntrMotForce*>(t) && t->isVisible());
        boiteOuverte.push_back(ouverte);
        Dialogs::Reponses r;
        r.bouton = reponseQuestion;
        return r;
    });
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::to_string(k.cotes) + (k.reserve ? " avec réserve" : " sans réserve"));
        fermerTout();
        testsupport::etatDeDepart();
        QStringList liste;
        for (int i = 0; i < k.nbMots; ++i)
            liste << banque.at(i % banque.size()) + QString(i / banque.size(), QLatin1Char('s'));
        mots(liste);
        MenuQuViH = MenuQuViV = k.cotes;
        auto* w = fenetre();
        if (k.reserve) {
            LargeurCase = HauteurCase = 20;
            LargeurCadre = HauteurCadre = k.cotes * 20;
            w->Canvas1_MouseUp(0, 0);
            w->Canvas1_MouseUp(39, 39);
            ASSERT_EQ(NbCasesLibres, k.cotes * k.cotes - 4);
        }
        demandes.clear();
        boiteOuverte.clear();
        Services::NombreAuHasard.seed(7);
        imposer(w, QString::fromUtf16(k.mot));
        const int lettres = static_cast<int>(QString::fromUtf16(k.mot).size());
        ASSERT_EQ(k.tropDeCases, NbCasesLibres > lettres) << NbCasesLibres;
        ASSERT_EQ(demandes.size(), 1u);
        const QString texte = demandes[0].texte;
        EXPECT_EQ(texte, debut + QString::fromUtf16(k.mot) +
                             QString::fromUtf16(u" » n'a pas pu être caché dans la grille : il compte ") +
                             QString::number(lettres) +
                             QString::fromUtf16(u" lettres, alors que la meilleure des 10 tentatives laisse ") +
                             QString::number(NbCasesLibres) + QStringLiteral(" cases libres.") +
                             QString::fromUtf16(k.conseil) + fin);
        EXPECT_EQ(texte.contains(QString::fromUtf16(u"rectangle réservé")), k.reserve);
        EXPECT_FALSE(boiteOuverte.at(0)) << "the message stands behind the \"Mot forcé\" box";
        // The hidden-word dialog follows, as after any placement without a fill.
        ASSERT_TRUE(FntrMotACacher::exists());
        EXPECT_TRUE(FntrMotACacher::instance()->isVisible());
        EXPECT_FALSE(FntrMotForce::exists());
    }
}

TEST(MotImposeAbandonne, NumbersAndAttemptsAreWrittenOut)
{
    EXPECT_EQ(MoteurFenetre::MotImposeAbandonne(QStringLiteral("portes"), 6, 1, 1, true),
              QString::fromUtf16(u"Le mot imposé « portes » n'a pas pu être caché dans la grille : il compte "
                                 u"6 lettres, alors que la tentative laisse 1 case libre. Pour laisser plus de "
                                 u"cases libres, retirez des mots de la liste, choisissez une grille plus grande "
                                 u"ou réduisez le rectangle réservé. Vous pouvez aussi décocher « Forcé » pour "
                                 u"placer la grille sans ce mot."));
    EXPECT_EQ(MoteurFenetre::MotImposeAbandonne(QStringLiteral("portes"), 6, 1, 1, false),
              QString::fromUtf16(u"Le mot imposé « portes » n'a pas pu être caché dans la grille : il compte "
                                 u"6 lettres, alors que la tentative laisse 1 case libre. Pour laisser plus de "
                                 u"cases libres, retirez des mots de la liste ou choisissez une grille plus grande. "
                                 u"Vous pouvez aussi décocher « Forcé » pour placer la grille sans ce mot."));
    EXPECT_TRUE(MoteurFenetre::MotImposeAbandonne(QStringLiteral("portes"), 6, 57, 10, false)
                    .contains(QStringLiteral("la meilleure des 10 tentatives laisse 57 cases libres. Pour laisser "
                                             "moins de cases libres")));
}

}  // namespace
