// The mystery-word window and its definition dialog driven offscreen, as a
// user would: define a word, compose, change the display, copy, print,
// navigate and use the menus.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include "app/ui/FenetrePuzzle.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "documents/Routage.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "mystery/MoMyTestSupport.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "mystery/ui/NavigationMoMy.h"
#include "platform/Random.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Printing.h"

using momytest::S;

namespace {

void detruireFenetresFermees() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QStringList textesGroupe(const MoMy::GroupeFormesMoMy& g)
{
    QStringList out;
    for (const auto& f : g)
        if (f.genre == MoMy::FormeMoMy::Genre::Texte)
            out << f.texte;
    return out;
}

class FenetreMoMy : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Services::PoliceGrille = QStringLiteral("DejaVu Sans");
        Services::PoliceTexte = QStringLiteral("DejaVu Serif");
        Services::ColonneDefinitions = 3;
        Services::GaucheFenetre = 30;
        Services::SommetFenetre = 40;
        momytest::remplirTable(momytest::motsCourants());
        platform::plainRandom().seed(11);
        NavigationMoMy::setObservateur([this](const QString& d) { demandes << d; });
        Dialogs::setResponder([this](const Dialogs::Demande& d) {
            questions << d.texte;
            icones << d.icone;
            Dialogs::Reponses r;
            r.bouton = reponse;
            r.chemin = cheminChoisi;
            return r;
        });
        Documents::setObservateur([this](Documents::Destination d, const QString& chemin) {
            routes << qMakePair(d, chemin);
        });
    }
    void TearDown() override
    {
        Services::BoutonFermeturePresse = false;
        Services::NePasQuitter = false;
        if (FntrPlacementMotMystere::exists())
            FntrPlacementMotMystere::instance()->close();
        if (FntrAccueil_old::exists())
            FntrAccueil_old::instance()->close();
        FntrListes::fermerListes();
        detruireFenetresFermees();
        Listes::fermer();
        NavigationMoMy::setObservateur({});
        NavigationMoMy::setChoixCouleur({});
        Dialogs::setResponder({});
        Documents::setObservateur({});
        Printing::setPdfOutput(QString());
    }

    FntrPlacementMotMystere* fenetre() { return FntrPlacementMotMystere::instance(); }

    // Defines the word in the dialog and presses "Valider".
    void definir(const QString& mot)
    {
        FntrPlacementMotMystere* w = fenetre();
        QTest::mouseClick(w->BtnDefMotMystere, Qt::LeftButton);
        FntrMotMystere* d = FntrMotMystere::instance();
        d->ChampMotMystere->setText(mot);
        QTest::mouseClick(d->BtnValiderMotMystere, Qt::LeftButton);
        detruireFenetresFermees();
    }

    // Draws the canvas now and gives the shapes of that drawing.
    QStringList textesCanevas()
    {
        FntrPlacementMotMystere* w = fenetre();
        w->Canvas1->grab();
        return textesGroupe(w->Groupe2DMoMy);
    }

    QStringList demandes;
    QStringList questions;
    QList<Dialogs::Icone> icones;  // the icon of each dialog in `questions`
    int reponse = 0;
    QString cheminChoisi;
    QList<QPair<Documents::Destination, QString>> routes;
};

} // namespace

TEST_F(FenetreMoMy, FreshWindowControlsAndOpenState)
{
    Services::TypeAccents = 1;
    Services::NumColonne = 2;  // brought in line by the letter-form menu
    FntrPlacementMotMystere* w = fenetre();
    EXPECT_EQ(FntrPlacementMotMystere::instance(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), S(u"Mot mystère"));
    // The sizes are the content area's, below the menu bar: the scrolling
    // content and, below it, the bar of the four icons.
    ASSERT_TRUE(w->barreDuBas());
    const QSize barre(0, w->barreDuBas()->height());
    EXPECT_EQ(barre.height(), 750 - kDebutBarreDuBas);
    EXPECT_EQ(w->contenu()->minimumSize() + barre, QSize(1000, kHauteurMinimalePuzzle));
    EXPECT_EQ(w->tailleContenu(), QSize(1000, 750));

    // The 24 controls, found by name.
    const char* noms[] = {"Canvas1", "BtnPlacerMoMy", "BtnImprimer", "MenuPolices", "ChampCouleurCases",
                          "ChampCouleurMotMyst", "BtnDefMotMystere", "ListeInfosMoMy", "ChampCouleurNumMoMy",
                          "GroupBox1", "BtnMontrerLettres", "BtnPremLettre", "BtnPasDeLettres", "BtnEntreeMots",
                          "BtnMotCroiseQuVi", "BtnQuelvine", "BtnOmbreMoCr", "BtnAccentsMoMy", "BtnSansNumMoMy",
                          "MenuPoliceListes3", "ExemplePoliceListe3", "BevelButton1", "Label1", "Label2"};
    for (const char* nom : noms)
        EXPECT_NE(w->findChild<QWidget*>(QString::fromLatin1(nom)), nullptr) << nom;

    // At the design size the canvas ends 16 from the right and 14 from the
    // bottom of the area under the menu bar, less the bar of the icons.
    const QSize zone = w->contenu()->size();
    EXPECT_EQ(zone + barre, QSize(1000, 750));
    EXPECT_EQ(w->Canvas1->geometry(), QRect(217, 20, zone.width() - 233, zone.height() - 34));
    EXPECT_EQ(w->MenuPolices->geometry(), QRect(20, 198, 172, 20));
    EXPECT_FALSE(w->Canvas1->isEnabled());
    EXPECT_FALSE(w->BtnPlacerMoMy->isEnabled());
    EXPECT_FALSE(w->BtnImprimer->isEnabled());
    EXPECT_TRUE(w->BtnDefMotMystere->isEnabled());
    EXPECT_TRUE(w->BtnDefMotMystere->isDefault());
    EXPECT_TRUE(w->BtnMontrerLettres->isChecked());
    EXPECT_FALSE(w->BtnPremLettre->isChecked());
    EXPECT_FALSE(w->BtnPasDeLettres->isChecked());
    EXPECT_TRUE(w->BevelButton1->isChecked());
    EXPECT_FALSE(w->BtnEntreeMots->isCheckable());

    // Captions and tooltips from the localised texts.
    EXPECT_EQ(w->BtnPlacerMoMy->text(), S(u"Placer"));
    EXPECT_EQ(w->BtnPlacerMoMy->toolTip(), S(u"Effectue le placement"));
    EXPECT_EQ(w->BtnDefMotMystere->text(), S(u"Définir le mot à trouver"));
    EXPECT_EQ(w->BtnDefMotMystere->toolTip(), S(u"Définit le mot vertical"));
    EXPECT_EQ(w->GroupBox1->title(), S(u"Lettres visibles"));
    EXPECT_EQ(w->BtnPremLettre->text(), S(u"Premières"));
    EXPECT_EQ(w->BtnPasDeLettres->toolTip(), S(u"Montre la grille sans aucune lettre"));
    EXPECT_EQ(w->BtnSansNumMoMy->text(), S(u"Sans n°"));
    EXPECT_EQ(w->BtnEntreeMots->toolTip(), S(u"Retour au départ (Entrée des mots)"));
    EXPECT_EQ(w->ChampCouleurMotMyst->toolTip(), S(u"Modifie la couleur des cases du mot vertical"));
    EXPECT_EQ(w->Label1->text(), S(u"Police de grille"));
    EXPECT_EQ(w->Label2->text(), S(u"Police de liste"));
    EXPECT_EQ(w->ExemplePoliceListe3->text(), S(u"Le vif zéphyr jubile sur les kumquats du clown joyeux.\n"));

    // The options start from the shared state.
    EXPECT_TRUE(w->BtnOmbreMoCr->isChecked());
    EXPECT_FALSE(w->BtnSansNumMoMy->isChecked());
    ASSERT_EQ(w->BtnAccentsMoMy->count(), 3);
    EXPECT_EQ(w->BtnAccentsMoMy->itemText(2), S(u"Minuscules accentuées"));
    EXPECT_EQ(w->BtnAccentsMoMy->currentIndex(), 1);
    EXPECT_EQ(Services::NumColonne, 4);
    EXPECT_EQ(w->MenuPolices->currentText(), S(u"DejaVu Sans"));
    EXPECT_EQ(w->MenuPoliceListes3->currentText(), S(u"DejaVu Serif"));

    // A fresh puzzle: empty grid, no word, nothing to save.
    EXPECT_FALSE(Services::Dirty);
    EXPECT_TRUE(Services::BoutonFermeturePresse);
    EXPECT_EQ(Services::NbCasesHoriz, 30);
    EXPECT_EQ(w->Travail.DebutH, 16);
    EXPECT_EQ(w->ListeInfosMoMy->listCount(), 0);
    EXPECT_TRUE(textesCanevas().isEmpty());
}

TEST_F(FenetreMoMy, ResizingMovesAndStretchesAsLocked)
{
    FntrPlacementMotMystere* w = fenetre();
    const QRect placer = w->BtnPlacerMoMy->geometry();
    const QRect polices = w->MenuPolices->geometry();
    const QRect exemple = w->ExemplePoliceListe3->geometry();
    const QRect canevas = w->Canvas1->geometry();
    w->redimensionnerContenu(1100, 850);
    QApplication::processEvents();
    EXPECT_EQ(w->Canvas1->geometry(), canevas.adjusted(0, 0, 100, 100));
    EXPECT_EQ(w->BtnPlacerMoMy->geometry(), placer.translated(0, 100));
    EXPECT_EQ(w->MenuPolices->geometry(), polices);
    EXPECT_EQ(w->ExemplePoliceListe3->geometry(), exemple.adjusted(0, 0, 0, 100));
    EXPECT_EQ(Services::LargeurFenetre, 1100);
}

TEST_F(FenetreMoMy, DefinitionDialogCountsAndValidates)
{
    FntrPlacementMotMystere* w = fenetre();
    QTest::mouseClick(w->BtnDefMotMystere, Qt::LeftButton);
    ASSERT_TRUE(FntrMotMystere::exists());
    FntrMotMystere* d = FntrMotMystere::instance();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->size(), QSize(529, 138));
    EXPECT_EQ(d->geometry().topLeft(), QPoint(Services::GaucheFenetre + (Services::LargeurFenetre - 529) / 2,
                               Services::SommetFenetre + (Services::HauteurFenetre - 138) / 2 + 20));
    EXPECT_EQ(d->TexteLongueurMotMystere->text(), S(u"Le mot proposé compte 0 lettres"));
    EXPECT_FALSE(d->BtnValiderMotMystere->isEnabled());
    EXPECT_EQ(d->StaticText1->text(), S(u"Mot à trouver (30 lettres maximum) :"));

    QTest::keyClicks(d->ChampMotMystere, QStringLiteral("ab"));
    EXPECT_EQ(d->TexteLongueurMotMystere->text(), S(u"Le mot proposé compte 2 lettres"));
    EXPECT_FALSE(d->BtnValiderMotMystere->isEnabled());
    QTest::keyClicks(d->ChampMotMystere, QStringLiteral("c"));
    EXPECT_TRUE(d->BtnValiderMotMystere->isEnabled());
    d->ChampMotMystere->setText(QString(31, QChar(u'x')));
    EXPECT_EQ(d->TexteLongueurMotMystere->text(), S(u"Le mot proposé dépasse les 30 lettres autorisées."));
    EXPECT_FALSE(d->BtnValiderMotMystere->isEnabled());
    // Return does nothing while "Valider" is disabled; Escape never closes.
    QTest::keyClick(d->ChampMotMystere, Qt::Key_Return);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(Services::MotMystere.isEmpty());

    // "Annuler" hides; the next "Définir" brings back the same dialog as left.
    d->ChampMotMystere->setText(S(u"arc-en-ciel"));
    QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(Services::Dirty);
    QTest::mouseClick(w->BtnDefMotMystere, Qt::LeftButton);
    EXPECT_EQ(FntrMotMystere::instance(), d);
    EXPECT_EQ(d->ChampMotMystere->text(), S(u"arc-en-ciel"));
    EXPECT_EQ(d->TexteLongueurMotMystere->text(), S(u"Le mot proposé compte 9 lettres"));

    // "Valider" (Return on the default button): the word, the grid, the lists.
    QTest::keyClick(d->ChampMotMystere, Qt::Key_Return);
    detruireFenetresFermees();
    EXPECT_FALSE(FntrMotMystere::exists());
    EXPECT_EQ(Services::MotMystere, S(u"arc-en-ciel"));
    EXPECT_EQ(Services::MotMystereMaj, S(u"ARCENCIEL"));
    EXPECT_EQ(Services::NbCasesVert, 9);
    EXPECT_EQ(Services::NbMotsRetenus, 9);
    EXPECT_TRUE(Services::Dirty);
    EXPECT_EQ(Services::FenetreParent, S(u"Mot mystère"));
    EXPECT_TRUE(w->BtnImprimer->isEnabled());
    EXPECT_TRUE(w->BtnImprimer->isDefault());
    EXPECT_TRUE(w->BtnPlacerMoMy->isEnabled());
    EXPECT_FALSE(w->BtnDefMotMystere->isDefault());
    EXPECT_EQ(Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotMystere).size(), 9);
    // Letters A R C E N I L: four rows, the first column one longer.
    ASSERT_EQ(w->ListeInfosMoMy->listCount(), 4);
    EXPECT_TRUE(w->ListeInfosMoMy->cell(0, 0).startsWith(S(u"A : ")));
    EXPECT_TRUE(w->ListeInfosMoMy->cell(0, 1).startsWith(S(u"N : ")));
    EXPECT_TRUE(w->ListeInfosMoMy->cell(3, 0).startsWith(S(u"E : ")));
    EXPECT_TRUE(w->ListeInfosMoMy->cell(3, 1).isEmpty());

    // The next "Définir" builds a new dialog holding the word, wholly selected;
    // its count label shows the count "Valider" goes by: the letters only.
    QTest::mouseClick(w->BtnDefMotMystere, Qt::LeftButton);
    FntrMotMystere* d2 = FntrMotMystere::instance();
    EXPECT_EQ(d2->ChampMotMystere->selectedText(), S(u"arc-en-ciel"));
    EXPECT_TRUE(d2->BtnValiderMotMystere->isEnabled());
    EXPECT_EQ(d2->TexteLongueurMotMystere->text(), S(u"Le mot proposé compte 9 lettres"));
    // Closing the window closes the dialog too.
    w->close();
    detruireFenetresFermees();
    EXPECT_FALSE(FntrMotMystere::exists());
}

struct CasForme {
    const char16_t* mot;
    int formeAcceptee;  // letter form in which "Valider" takes the word
    int formePlacer;    // letter form chosen before "Placer"
    int lettres;        // the word's letters in that form
};
void PrintTo(const CasForme& c, std::ostream* os) { *os << QString::fromUtf16(c.mot).toStdString(); }

class PlacerHorsLimites : public FenetreMoMy, public ::testing::WithParamInterface<CasForme> {};

TEST_P(PlacerHorsLimites, RefusedWithAMessageAndTheGridKept)
{
    const CasForme& k = GetParam();
    FntrPlacementMotMystere* w = fenetre();
    w->BtnAccentsMoMy->setCurrentIndex(k.formeAcceptee);
    definir(QString::fromUtf16(k.mot));
    ASSERT_EQ(Services::MotMystere, QString::fromUtf16(k.mot)) << "Valider took the word";
    const int lignes = Services::NbMotsRetenus;
    const int hauteur = Services::NbCasesVert;
    w->BtnAccentsMoMy->setCurrentIndex(k.formePlacer);
    questions.clear();
    Services::Dirty = false;
    QTest::mouseClick(w->BtnPlacerMoMy, Qt::LeftButton);
    // A French message tells why; the grid is the one of the accepted form.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(S(u"de 3 à 30 lettres"))) << questions[0].toStdString();
    EXPECT_TRUE(questions[0].contains(QString::number(k.lettres))) << questions[0].toStdString();
    // A refusal, shown as the other refusals are: the caution icon.
    ASSERT_FALSE(icones.isEmpty());
    EXPECT_EQ(icones.back(), Dialogs::Icone::Attention);
    EXPECT_EQ(Services::NbMotsRetenus, lignes);
    EXPECT_EQ(Services::NbCasesVert, hauteur);
    EXPECT_FALSE(Services::Dirty);
    EXPECT_LE(Services::NbCasesVert, 30);
    // Back in the accepted form, "Placer" composes again.
    w->BtnAccentsMoMy->setCurrentIndex(k.formeAcceptee);
    questions.clear();
    QTest::mouseClick(w->BtnPlacerMoMy, Qt::LeftButton);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(Services::Dirty);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PlacerHorsLimites,
    ::testing::Values(
        // Œ is one letter in capitals with accents, two (OE) in plain capitals.
        CasForme{u"œabcdefghijklmnopqrstuvwxyzabc", 1, 0, 31},
        CasForme{u"œœ", 0, 1, 2}));

// A teacher takes the mystery word from the list's theme: the list holds it,
// with a clue that would give the answer away. It is never placed, and the
// letter list counts it nowhere.
TEST_F(FenetreMoMy, TheMysteryWordInTheListNeverCrossesItself)
{
    momytest::remplirTable({S(u"cartable --> Sac pour porter ses cahiers"), S(u"trousse"), S(u"crayon"),
                            S(u"règle"), S(u"cahier"), S(u"tableau"), S(u"gomme"), S(u"école")});
    definir(S(u"CARTABLE"));
    FntrPlacementMotMystere* w = fenetre();
    // C: crayon, cahier, école; A: crayon, cahier, tableau; R: trousse,
    // crayon, règle, cahier; T: trousse, tableau; B: tableau; L: règle,
    // tableau, école; E: trousse, règle, cahier, tableau, gomme, école.
    ASSERT_EQ(w->ListeInfosMoMy->listCount(), 4);
    EXPECT_EQ(w->ListeInfosMoMy->cell(0, 0), S(u"C : 3"));
    EXPECT_EQ(w->ListeInfosMoMy->cell(0, 1), S(u"B : 1"));
    EXPECT_EQ(w->ListeInfosMoMy->cell(1, 0), S(u"A : 3"));
    EXPECT_EQ(w->ListeInfosMoMy->cell(1, 1), S(u"L : 3"));
    EXPECT_EQ(w->ListeInfosMoMy->cell(2, 0), S(u"R : 4"));
    EXPECT_EQ(w->ListeInfosMoMy->cell(2, 1), S(u"E : 6"));
    EXPECT_EQ(w->ListeInfosMoMy->cell(3, 0), S(u"T : 2"));
    for (int i = 0; i < 20; ++i) {
        if (i > 0)
            QTest::mouseClick(w->BtnPlacerMoMy, Qt::LeftButton);
        for (int r = 1; r <= Services::NbCasesVert; ++r)
            EXPECT_NE(Services::MotRetenu(r), S(u"cartable")) << "composition " << i << ", ligne " << r;
        for (const auto& l : Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotMystere))
            EXPECT_NE(l.definition, S(u"Sac pour porter ses cahiers"));
    }
}

// The list holds the mystery word without its accent: "Ecole --> Lieu où
// l'on apprend" would give "École" away. Whatever the letter form, the
// definition dialog's word leaves that row out of the letter counts, and no
// composition places it.
TEST_F(FenetreMoMy, TheMysteryWordWrittenOtherwiseNeverCrossesItself)
{
    momytest::remplirTable({S(u"Ecole --> Lieu où l'on apprend"), S(u"trousse"), S(u"crayon"), S(u"règle"),
                            S(u"cahier"), S(u"tableau"), S(u"gomme"), S(u"colle"), S(u"écolier")});
    // E: trousse, règle, cahier, tableau, gomme, colle, écolier; C: crayon,
    // cahier, colle, écolier; O: trousse, crayon, gomme, colle, écolier;
    // L: règle, tableau, colle, écolier; É (letter forms 1 and 2): écolier.
    const QVector<QStringList> attendus[] = {
        {{S(u"E : 7"), S(u"O : 5")}, {S(u"C : 4"), S(u"L : 4")}},
        {{S(u"É : 1"), S(u"L : 4")}, {S(u"C : 4"), S(u"E : 7")}, {S(u"O : 5"), QString()}},
        {{S(u"é : 1"), S(u"l : 4")}, {S(u"c : 4"), S(u"e : 7")}, {S(u"o : 5"), QString()}},
    };
    FntrPlacementMotMystere* w = fenetre();
    for (int forme = 0; forme <= 2; ++forme) {
        SCOPED_TRACE(forme);
        w->BtnAccentsMoMy->setCurrentIndex(forme);
        ASSERT_EQ(Services::TypeAccents, forme);
        definir(S(u"École"));
        QVector<QStringList> infos;
        for (int r = 0; r < w->ListeInfosMoMy->listCount(); ++r)
            infos.append({w->ListeInfosMoMy->cell(r, 0), w->ListeInfosMoMy->cell(r, 1)});
        EXPECT_EQ(infos, attendus[forme]);
        for (int i = 0; i < 25; ++i) {
            if (i > 0)
                QTest::mouseClick(w->BtnPlacerMoMy, Qt::LeftButton);
            for (int r = 1; r <= Services::NbCasesVert; ++r)
                EXPECT_NE(Services::MotRetenu(r), S(u"Ecole")) << "composition " << i << ", ligne " << r;
            for (const auto& l : Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotMystere))
                EXPECT_NE(l.definition, S(u"Lieu où l'on apprend"));
        }
    }
}

// The same in Greek and Cyrillic: the list's "Πλατων" is "Πλάτων", its
// "ежик" is "Ёжик", its "Αθήναι" is "Ἀθῆναι". In every letter form the
// letter list counts the twin nowhere and no composition places it.
TEST_F(FenetreMoMy, TheMysteryWordInAnotherAlphabetNeverCrossesItself)
{
    const struct {
        const char16_t* mystere;
        QStringList table;  // the twin first, with its clue
        // The letter list in each form; the twin would add one to each letter.
        QVector<QStringList> attendus[3];
    } cas[] = {
        {u"Πλάτων",
         {S(u"Πλατων --> Maître d'Aristote"), S(u"πλάτος"), S(u"λαός"), S(u"τώρα"), S(u"νόμος")},
         // (τώρα's ώ is Ώ in capitals, as its ά would be Ά: no Ω.)
         {{{S(u"Π : 1"), S(u"Τ : 2")}, {S(u"Λ : 2"), S(u"Ω : 0")}, {S(u"Ά : 1"), S(u"Ν : 1")}},
          {{S(u"Π : 1"), S(u"Τ : 2")}, {S(u"Λ : 2"), S(u"Ω : 0")}, {S(u"Ά : 1"), S(u"Ν : 1")}},
          {{S(u"π : 1"), S(u"τ : 2")}, {S(u"λ : 2"), S(u"ω : 0")}, {S(u"ά : 1"), S(u"ν : 1")}}}},
        {u"Ἀθῆναι",
         {S(u"Αθήναι --> Capitale de la Grèce"), S(u"ἀθάνατος"), S(u"θῆρα"), S(u"ναί"), S(u"ἀνήρ")},
         {{}, {}, {}}},
        {u"Ёжик",
         {S(u"ежик --> Petit hérisson"), S(u"ёлка"), S(u"жизнь"), S(u"кино"), S(u"ёжики")},
         {{{S(u"Ё : 2"), S(u"И : 3")}, {S(u"Ж : 2"), S(u"К : 3")}},
          {{S(u"Ё : 2"), S(u"И : 3")}, {S(u"Ж : 2"), S(u"К : 3")}},
          {{S(u"ё : 2"), S(u"и : 3")}, {S(u"ж : 2"), S(u"к : 3")}}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.mystere).toStdString());
        momytest::remplirTable(c.table);
        FntrPlacementMotMystere* w = fenetre();
        for (int forme = 0; forme <= 2; ++forme) {
            SCOPED_TRACE(forme);
            w->BtnAccentsMoMy->setCurrentIndex(forme);
            ASSERT_EQ(Services::TypeAccents, forme);
            definir(S(c.mystere));
            if (!c.attendus[forme].isEmpty()) {
                QVector<QStringList> infos;
                for (int r = 0; r < w->ListeInfosMoMy->listCount(); ++r)
                    infos.append({w->ListeInfosMoMy->cell(r, 0), w->ListeInfosMoMy->cell(r, 1)});
                EXPECT_EQ(infos, c.attendus[forme]);
            }
            const QString jumeau = Services::DecouperLigne(c.table.first()).mot;
            const QString indice = Services::DecouperLigne(c.table.first()).definition;
            for (int i = 0; i < 100; ++i) {
                if (i > 0)
                    QTest::mouseClick(w->BtnPlacerMoMy, Qt::LeftButton);
                for (int r = 1; r <= Services::NbCasesVert; ++r)
                    ASSERT_NE(Services::MotRetenu(r), jumeau) << "composition " << i << ", ligne " << r;
                for (const auto& l : Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotMystere))
                    ASSERT_NE(l.definition, indice);
            }
        }
    }
}

TEST_F(FenetreMoMy, PlacerComposesAgainAndHandsTheRowsToTheLists)
{
    definir(S(u"maison"));
    FntrPlacementMotMystere* w = fenetre();
    const QStringList infos = {w->ListeInfosMoMy->cell(0, 0), w->ListeInfosMoMy->cell(0, 1)};
    Services::Dirty = false;
    QSet<QString> grilles;
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(w->BtnPlacerMoMy, Qt::LeftButton);
        EXPECT_TRUE(w->BtnImprimer->isEnabled());
        EXPECT_TRUE(Services::Dirty);
        QString g;
        for (int r = 1; r <= 6; ++r)
            g += Services::MotRetenu(r) + QLatin1Char('|');
        grilles.insert(g);
    }
    EXPECT_GT(grilles.size(), 1);
    EXPECT_EQ(w->ListeInfosMoMy->cell(0, 0), infos[0]);
    const auto lignes = Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotMystere);
    ASSERT_EQ(lignes.size(), 6);
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(lignes[r - 1].mot, Services::MotRetenu(r));
}

TEST_F(FenetreMoMy, DisplayOptionsRedrawAndStoredOptionsMarkChanges)
{
    definir(S(u"lune"));
    FntrPlacementMotMystere* w = fenetre();
    Services::Dirty = false;
    const int nLettres = static_cast<int>(textesCanevas().size());
    EXPECT_GT(nLettres, 8);

    QTest::mouseClick(w->BtnPremLettre, Qt::LeftButton);
    const QStringList premieres = textesCanevas();
    EXPECT_EQ(premieres.size(), 4 + 4);  // four numbers, four first letters
    QTest::mouseClick(w->BtnPasDeLettres, Qt::LeftButton);
    EXPECT_EQ(textesCanevas(), (QStringList{"1 ", "2 ", "3 ", "4 "}));
    // What the window shows is no value of the document.
    EXPECT_FALSE(Services::Dirty);
    // The numbers and the shadow are stored with the puzzle: each marks a change.
    QTest::mouseClick(w->BtnSansNumMoMy, Qt::LeftButton);
    EXPECT_TRUE(Services::SansNumerosMoMy);
    EXPECT_TRUE(textesCanevas().isEmpty());
    EXPECT_TRUE(Services::Dirty);
    Services::Dirty = false;
    QTest::mouseClick(w->BtnOmbreMoCr, Qt::LeftButton);
    EXPECT_FALSE(Services::OmbrePortee);
    EXPECT_TRUE(Services::Dirty);
    Services::Dirty = false;

    // The letter form recounts and relists, the grid keeps its letters.
    const int code = Services::ContenuCase(Services::NumColMotMyst, 1);
    w->BtnAccentsMoMy->setCurrentIndex(2);
    EXPECT_EQ(Services::TypeAccents, 2);
    EXPECT_EQ(Services::NumColonne, 5);
    EXPECT_TRUE(w->ListeInfosMoMy->cell(0, 0).startsWith(S(u"l : ")));
    EXPECT_EQ(Services::ContenuCase(Services::NumColMotMyst, 1), code);
    // (The document stores the letter form.)
    EXPECT_TRUE(Services::Dirty);
    Services::Dirty = false;

    // The list font and the grid font, both stored, each mark a change.
    w->MenuPoliceListes3->setCurrentIndex(w->MenuPoliceListes3->findText(S(u"DejaVu Sans")));
    EXPECT_EQ(Services::PoliceTexte, S(u"DejaVu Sans"));
    EXPECT_EQ(w->ExemplePoliceListe3->font().pixelSize(), 12);
    EXPECT_TRUE(Services::Dirty);
    Services::Dirty = false;
    w->MenuPolices->setCurrentIndex(w->MenuPolices->findText(S(u"DejaVu Serif")));
    EXPECT_EQ(Services::PoliceGrille, S(u"DejaVu Serif"));
    EXPECT_TRUE(Services::Dirty);
}

TEST_F(FenetreMoMy, ColourWells)
{
    FntrPlacementMotMystere* w = fenetre();
    QStringList invites;
    std::optional<QColor> choix = QColor(10, 20, 30);
    NavigationMoMy::setChoixCouleur([&](const QColor& depart, const QString& invite) {
        invites << invite;
        EXPECT_TRUE(depart.isValid());
        return choix;
    });
    QTest::mouseClick(w->ChampCouleurCases, Qt::LeftButton);
    EXPECT_EQ(Services::CouleurCases, QColor(10, 20, 30));
    QTest::mouseClick(w->ChampCouleurMotMyst, Qt::LeftButton);
    EXPECT_EQ(Services::CouleurMotMyst, QColor(10, 20, 30));
    choix = std::nullopt;
    QTest::mouseClick(w->ChampCouleurNumMoMy, Qt::LeftButton);
    EXPECT_EQ(Services::CouleurNumHoriz, QColor(255, 0, 0));
    EXPECT_EQ(invites, (QStringList{S(u"Couleur des cases :"), S(u"Couleur du mot mystère"), S(u"Couleur des N° horiz.")}));
    EXPECT_FALSE(Services::Dirty);
    // The well shows its colour.
    const QImage puits = w->ChampCouleurCases->grab().toImage();
    EXPECT_EQ(QColor(puits.pixel(25, 15)), QColor(10, 20, 30));
}

TEST_F(FenetreMoMy, MenusFollowTheFinishedGrid)
{
    FntrPlacementMotMystere* w = fenetre();
    auto actif = [w](const char* nom) { return w->menuItem(QString::fromLatin1(nom))->isEnabled(); };
    Services::Dirty = true;
    w->updateMenus();
    for (const char* nom : {"FichierNouveau", "FichierOuvrir", "FileQuit", "QuelvinePreferences", "AProposDe"})
        EXPECT_TRUE(actif(nom)) << nom;
    for (const char* nom : {"FichierImprimer", "FichierFormatdimpression", "QuelvineCopierGrille",
                            "QuelvineCopierTexte", "QuelvineListes", "FichierEnregistrer", "FichierEnregistrersous",
                            "QuelvineMotAcacher", "QuelvineJouer", "QuelvineExporter"})
        EXPECT_FALSE(actif(nom)) << nom;

    definir(S(u"kiwi"));
    Services::Dirty = false;
    w->updateMenus();
    for (const char* nom : {"FichierImprimer", "FichierFormatdimpression", "QuelvineCopierGrille",
                            "QuelvineCopierTexte", "QuelvineListes"})
        EXPECT_TRUE(actif(nom)) << nom;
    EXPECT_FALSE(actif("FichierEnregistrer"));
    EXPECT_FALSE(actif("FichierEnregistrersous"));
    Services::Dirty = true;
    w->updateMenus();
    EXPECT_TRUE(actif("FichierEnregistrer"));
    EXPECT_TRUE(actif("FichierEnregistrersous"));
    EXPECT_FALSE(actif("QuelvineJouer"));

    // Lists and preferences work for the mystery word.
    Services::FenetreParent.clear();
    w->chooseMenu(QStringLiteral("QuelvineListes"));
    EXPECT_EQ(Services::FenetreParent, S(u"Mot mystère"));
    EXPECT_TRUE(FntrListes::exists());
    Services::FenetreParent.clear();
    w->chooseMenu(QStringLiteral("QuelvinePreferences"));
    EXPECT_EQ(Services::FenetreParent, S(u"Mot mystère"));
    w->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    EXPECT_TRUE(demandes.contains(S(u"FntrPreferences")));
    EXPECT_TRUE(demandes.contains(S(u"Enregistrer:Type4:sous")));
}

TEST_F(FenetreMoMy, CopiesOfGridAndClues)
{
    definir(S(u"abc"));
    FntrPlacementMotMystere* w = fenetre();
    w->chooseMenu(QStringLiteral("QuelvineCopierGrille"));
    const QImage image = Clipboard::picture();
    EXPECT_EQ(image.width(), Services::LargeurCadre + 10);
    EXPECT_EQ(image.height(), Services::HauteurCadre + 10);
    EXPECT_FALSE(w->TransfertPressePapier);

    // A clue edited in the lists window is what the copy carries.
    Listes::listes().retenus().lignes().setCell(0, Listes::kColDefinition, S(u"indice revu"));
    w->chooseMenu(QStringLiteral("QuelvineCopierTexte"));
    const QString texte = Clipboard::text();
    EXPECT_TRUE(texte.startsWith(S(u"_ _ _ \n\n1) indice revu\n2) "))) << texte.toStdString();
    EXPECT_TRUE(texte.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(Listes::existe());
}

TEST_F(FenetreMoMy, PrintsPuzzleAndAnswerPagesToPdf)
{
    definir(S(u"jardin"));
    FntrPlacementMotMystere* w = fenetre();
    // "Imprimer" opens the print options.
    QTest::mouseClick(w->BtnImprimer, Qt::LeftButton);
    EXPECT_TRUE(demandes.contains(S(u"FntrPrepImpressionMoMy")));

    const QString pdf = testsupport::outputPath(QStringLiteral("momy-impression.pdf"));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    Services::TitreMoMy = S(u"Le mot caché");
    Services::ImpressionReponses = true;
    w->ImprimerPageMoMy();
    EXPECT_FALSE(Services::ImpressionEnCours);
    ASSERT_TRUE(QFile::exists(pdf));

    const QString texte = testsupport::texteDuPdf(pdf, {QStringLiteral("-layout")});
    const QStringList pages = texte.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(S(u"Le mot caché")));
    EXPECT_TRUE(pages[1].contains(S(u"Le mot caché")));
    EXPECT_TRUE(pages[0].contains(S(u"1) ")));
    EXPECT_TRUE(pages[1].contains(S(u"jardin")));
    // Row 1's word is printed with its clue on both pages.
    const QString indice1 = Services::ListeMots().cell(Services::MotRetenuIndex(1), 3);
    if (Services::MotRetenu(1).size() > 1) {
        EXPECT_TRUE(pages[0].simplified().contains(indice1.left(12)));
        EXPECT_TRUE(pages[1].simplified().contains(indice1.left(12)));
    }

    const QString prefixe =
        testsupport::imagesDuPdf(pdf, QStringLiteral("momy-impression-page"),
                                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1")});
    EXPECT_TRUE(QFile::exists(prefixe + QStringLiteral("-1.png")));

    // Page setup: confirmed, the settings string is kept.
    Services::ParametresImprimante.clear();
    w->chooseMenu(QStringLiteral("FichierFormatdimpression"));
    EXPECT_FALSE(Services::ParametresImprimante.isEmpty());
}

TEST_F(FenetreMoMy, NavigationWithoutChangesSwitchesAtOnce)
{
    FntrPlacementMotMystere* w = fenetre();
    w->move(70, 80);
    w->redimensionnerContenu(1050, 780);
    Services::MotMystere = S(u"abc");
    QTest::mouseClick(w->BtnMotCroiseQuVi, Qt::LeftButton);
    detruireFenetresFermees();
    EXPECT_FALSE(FntrPlacementMotMystere::exists());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(demandes, QStringList{S(u"FntrPlacementMotCroise")});
    EXPECT_EQ(Services::LargeurFenetre, 1050);
    EXPECT_EQ(Services::HauteurFenetre, 780);
    EXPECT_TRUE(Services::MotMystere.isEmpty());
    EXPECT_FALSE(Services::BoutonFermeturePresse);
}

TEST_F(FenetreMoMy, NavigationAsksAboutUnsavedChanges)
{
    const struct {
        int bouton;        // 0 Oui, 1 Non, 2 Annuler
        bool fenetreReste;
        bool dirty;
    } cas[] = {
        {2, true, true},
        // "Oui" whose save does not complete counts as "Annuler".
        {0, true, true},
        {1, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        questions.clear();
        demandes.clear();
        definir(S(u"abc"));
        ASSERT_TRUE(Services::Dirty);
        reponse = c.bouton;
        QTest::mouseClick(fenetre()->BtnEntreeMots, Qt::LeftButton);
        detruireFenetresFermees();
        EXPECT_EQ(questions, QStringList{S(u"Enregistrer les modifications ?")});
        EXPECT_EQ(FntrPlacementMotMystere::exists(), c.fenetreReste);
        EXPECT_EQ(Services::Dirty, c.dirty);
        EXPECT_EQ(Services::NePasQuitter, c.fenetreReste);
        EXPECT_EQ(demandes.contains(S(u"FntrEntreeMots")), !c.fenetreReste);
    }
}

TEST_F(FenetreMoMy, CloseBoxShowsTheStartWindowAndForgetsTheWord)
{
    definir(S(u"abc"));
    FntrPlacementMotMystere* w = fenetre();
    Services::NePasQuitter = true;  // left over from an earlier "Annuler"
    w->close();
    detruireFenetresFermees();
    EXPECT_FALSE(FntrPlacementMotMystere::exists());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(Services::Dirty);
    EXPECT_TRUE(Services::MotMystere.isEmpty());
    EXPECT_TRUE(demandes.contains(S(u"FntrAccueil_old")));

    // Back without a document: a new puzzle.
    FntrPlacementMotMystere* w2 = fenetre();
    EXPECT_FALSE(Services::Dirty);
    EXPECT_TRUE(w2->BtnDefMotMystere->isDefault());
    EXPECT_EQ(Services::NbMotsRetenus, 0);
    EXPECT_TRUE(w2->Travail.LettresDuMot.isEmpty());
}

TEST_F(FenetreMoMy, OpenForALoadedDocumentKeepsItsGrid)
{
    // A document reader left a puzzle in the shared state.
    MoMy::TravailMoMy t;
    Services::MotMystere = S(u"kiwi");
    Random rnd(3);
    MoMy::ComposerGrilleMoMy(t, rnd);
    const auto grille = Services::ContenuCase.values();
    Services::OuvertureFichierMoMy = true;
    Services::Dirty = true;
    FntrPlacementMotMystere* w = fenetre();
    EXPECT_FALSE(Services::OuvertureFichierMoMy);
    EXPECT_EQ(Services::ContenuCase.values(), grille);
    EXPECT_EQ(Services::MotMystere, S(u"kiwi"));
    EXPECT_EQ(w->ListeInfosMoMy->listCount(), 2);
    EXPECT_FALSE(Services::Dirty);
    EXPECT_FALSE(textesCanevas().isEmpty());
}

TEST_F(FenetreMoMy, FileNewAndFileOpen)
{
    // New without changes: the start window comes back, then the empty word entry.
    FntrPlacementMotMystere* w = fenetre();
    w->chooseMenu(QStringLiteral("FichierNouveau"));
    detruireFenetresFermees();
    EXPECT_FALSE(FntrPlacementMotMystere::exists());
    EXPECT_EQ(demandes, (QStringList{S(u"FntrAccueil_old"), S(u"NouveauFichier")}));

    // New with changes, "Annuler": nothing happens.
    definir(S(u"abc"));
    reponse = 2;
    fenetre()->chooseMenu(QStringLiteral("FichierNouveau"));
    detruireFenetresFermees();
    EXPECT_TRUE(FntrPlacementMotMystere::exists());
    EXPECT_TRUE(Services::Dirty);

    // Open, "Non", then the file dialog cancelled: the window stays, unsaved.
    reponse = 1;
    cheminChoisi.clear();
    fenetre()->chooseMenu(QStringLiteral("FichierOuvrir"));
    detruireFenetresFermees();
    EXPECT_TRUE(FntrPlacementMotMystere::exists());
    EXPECT_TRUE(Services::Dirty);
    EXPECT_TRUE(routes.isEmpty());

    // Open a current document in lower case: the reader; the start window
    // stays away. The window closes only once the file proves to be a
    // document, which the reader (not the recording here) decides.
    demandes.clear();
    cheminChoisi = QStringLiteral("/tmp/grille.kz4");
    fenetre()->chooseMenu(QStringLiteral("FichierOuvrir"));
    detruireFenetresFermees();
    EXPECT_TRUE(FntrPlacementMotMystere::exists());
    EXPECT_FALSE(Services::MotMystere.isEmpty());
    ASSERT_EQ(routes.size(), 1);
    EXPECT_EQ(routes[0].first, Documents::Destination::Lecteur);
    EXPECT_FALSE(demandes.contains(S(u"FntrAccueil_old")));
    cheminChoisi = QStringLiteral("/tmp/ancien.Kv4");
    fenetre()->chooseMenu(QStringLiteral("FichierOuvrir"));
    EXPECT_EQ(routes.value(1).first, Documents::Destination::Importateur);
}

TEST_F(FenetreMoMy, QuitWithUnsavedChangesAsksOnce)
{
    definir(S(u"abc"));
    reponse = 2;  // "Annuler": the application keeps running
    fenetre()->chooseMenu(QStringLiteral("FileQuit"));
    EXPECT_EQ(questions, QStringList{S(u"Enregistrer les modifications ?")});
    EXPECT_TRUE(FntrPlacementMotMystere::exists());
    // The refusal ended with that quit: the close box works again.
    EXPECT_FALSE(Services::NePasQuitter);
    // A quit started elsewhere asks here too.
    questions.clear();
    EXPECT_FALSE(quitterApplication());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(FntrPlacementMotMystere::exists());
    // Without changes nothing is asked and nothing stops the quit here.
    Services::Dirty = false;
    Services::NePasQuitter = true;
    EXPECT_FALSE(fenetre()->CancelClose(false));
}

TEST_F(FenetreMoMy, ScreenshotOfAComposedPuzzle)
{
    definir(S(u"Mystère"));
    FntrPlacementMotMystere* w = fenetre();
    QApplication::processEvents();
    const QImage image = w->grab().toImage();
    EXPECT_EQ(image.size(), w->size());
    EXPECT_TRUE(image.save(testsupport::outputPath(QStringLiteral("momy-fenetre.png"))));
    // The canvas shows the mystery column in its colour.
    const int l = Services::LargeurCase;
    const QPoint centre(217 + Services::OffsetGa + (Services::NumColMotMyst - 1) * l + 2,
                        20 + Services::OffsetHa + l / 2);
    const QImage canevas = w->Canvas1->grab().toImage();
    EXPECT_EQ(QColor(canevas.pixel(centre - QPoint(217, 20))), Services::CouleurMotMyst);
}
