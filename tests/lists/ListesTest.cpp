// The list routines over a prepared shared state, without any window.
#include <gtest/gtest.h>
#include "app/Localisation.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "lists/Listes.h"
#include "support/TestSupport.h"

namespace {

using Listes::Cote;
using Listes::Mode;
using Listes::TypeCellule;

QString u(const char16_t* s) { return QString::fromUtf16(s); }

// A row of the word table: word, clue in column 3, the other columns filled
// with recognisable texts so that a read of the wrong column shows.
void ajouterMot(const QString& mot, const QString& definition)
{
    Services::ListeMots().addRow({mot, QStringLiteral("k"), mot.toUpper(), definition, QStringLiteral("c4"),
                                  QStringLiteral("c5"), QStringLiteral("c6"), QStringLiteral("anag7"),
                                  QStringLiteral("anag8")});
}

QStringList colonne(Cote cote, int c)
{
    QStringList out;
    const auto& t = Listes::listes().liste(cote).lignes();
    for (int r = 0; r < t.rows(); ++r)
        out << t.cell(r, c);
    return out;
}

void preparer(const QString& cle)
{
    Services::FenetreParent = cle;
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    Services::ValiderListeMots();
}

class ListesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Localisation::setResources(QStringLiteral("fr"), {});
        Localisation::setCurrentLanguage(QStringLiteral("fr"));
        testsupport::resetSharedState();
        Services::FenetreParent.clear();
        Services::PoliceTexte = QStringLiteral("DejaVu Sans");
        Listes::fermer();
        for (Mode m : {Mode::Quelvine, Mode::MotsCroises, Mode::MotMystere})
            Listes::definirFenetrePuzzle(m, {[this, m] { imprimables << m; },
                                             [this, m](int i) { polices << qMakePair(m, i); }});
    }
    void TearDown() override
    {
        for (Mode m : {Mode::Quelvine, Mode::MotsCroises, Mode::MotMystere})
            Listes::definirFenetrePuzzle(m, {});
        Listes::fermer();
        Services::FenetreParent.clear();
        Localisation::reset();
    }

    // A Quelvine grid: SOLEIL, ARBRE, MAISON placed in that order (table rows
    // 2, 0, 1), poire, abricot, melon rejected.
    void grilleQuelvine()
    {
        ajouterMot(QStringLiteral("ARBRE"), QStringLiteral("Végétal"));
        ajouterMot(QStringLiteral("Maison"), QStringLiteral("Habitation"));
        ajouterMot(QStringLiteral("SOLEIL"), QStringLiteral("Astre"));
        const QStringList places{QStringLiteral("SOLEIL"), QStringLiteral("ARBRE"), QStringLiteral("Maison")};
        const int lignes[] = {2, 0, 1};
        for (int i = 1; i <= 3; ++i) {
            Services::MotRetenu(i) = places[i - 1];
            Services::MotRetenuIndex(i) = lignes[i - 1];
            for (int c = 0; c < 4; ++c)
                Services::CoordMot(i, c) = 10 * i + c;
        }
        Services::NbMotsRetenus = 3;
        Services::MotRejete(1) = QStringLiteral("poire");
        Services::MotRejete(2) = QStringLiteral("abricot");
        Services::MotRejete(3) = QStringLiteral("melon");
        Services::NbMotsRejetes = 3;
    }

    QVector<Mode> imprimables;
    QVector<QPair<Mode, int>> polices;
};

TEST_F(ListesTest, QuelvineListsAreSortedAndRewriteThePlacedWordsInThatOrder)
{
    grilleQuelvine();
    preparer(Services::NomFenetre1());

    auto& o = Listes::listes();
    EXPECT_EQ(colonne(Cote::Retenus, 0), (QStringList{"ARBRE", "Maison", "SOLEIL"}));
    EXPECT_EQ(colonne(Cote::Retenus, 1), (QStringList{u(u"Végétal"), "Habitation", "Astre"}));
    EXPECT_EQ(colonne(Cote::Retenus, 2), (QStringList{"0", "1", "2"}));
    // Coordinates travel with their word: SOLEIL was entry 1 (10..13).
    EXPECT_EQ(o.retenus().lignes().row(2).mid(3), (QStringList{"10", "11", "12", "13"}));
    EXPECT_EQ(o.retenus().titre(), "Mots retenus");
    EXPECT_EQ(o.retenus().compte(), "3 mots");
    EXPECT_EQ(o.retenus().typeColonne(1), TypeCellule::Editable);
    EXPECT_EQ(o.retenus().colonneTri(), 0);
    EXPECT_EQ(o.retenus().police(), "DejaVu Sans");
    EXPECT_EQ(o.retenus().taille(), 12.0);

    EXPECT_EQ(colonne(Cote::Rejetes, 0), (QStringList{"abricot", "melon", "poire"}));
    EXPECT_EQ(colonne(Cote::Rejetes, 1), (QStringList{"", "", ""}));
    EXPECT_EQ(o.rejetes().titre(), u(u"Mots rejetés"));
    EXPECT_EQ(o.rejetes().compte(), "3 mots");
    EXPECT_EQ(o.rejetes().typeColonne(0), TypeCellule::Texte);
    EXPECT_EQ(Services::MotRejete(1), "poire");  // the model keeps its order

    // Write-back: entries 1..3 now in list order, each with its own row and cells.
    EXPECT_EQ(Services::MotRetenu(1), "ARBRE");
    EXPECT_EQ(Services::MotRetenu(2), "Maison");
    EXPECT_EQ(Services::MotRetenu(3), "SOLEIL");
    EXPECT_EQ(Services::MotRetenuIndex(1), 0);
    EXPECT_EQ(Services::MotRetenuIndex(2), 1);
    EXPECT_EQ(Services::MotRetenuIndex(3), 2);
    EXPECT_EQ(Services::CoordMot(1, 0), 20);  // ARBRE was entry 2
    EXPECT_EQ(Services::CoordMot(3, 3), 13);
    EXPECT_EQ(Services::ListeMots().cell(0, 3), u(u"Végétal"));
    EXPECT_EQ(imprimables, (QVector<Mode>{Mode::Quelvine}));
    EXPECT_FALSE(Services::Dirty);  // the callers set it, not the routines

    // Print order as the puzzle windows read it.
    const auto lignes = Listes::lignesEnOrdre(Cote::Retenus, Mode::Quelvine);
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_EQ(lignes[1].mot, "Maison");
    EXPECT_EQ(lignes[1].ligneTable, 1);
    EXPECT_EQ(lignes[2].coord, (std::array<int, 4>{10, 11, 12, 13}));
}

TEST_F(ListesTest, EmptyQuelvineGridStillReadiesThePrintButton)
{
    preparer(QStringLiteral("QUELVINE"));
    auto& o = Listes::listes();
    EXPECT_EQ(o.retenus().nbLignes(), 0);
    EXPECT_EQ(o.retenus().compte(), "0 mots");
    EXPECT_EQ(o.rejetes().compte(), "0 mots");
    EXPECT_EQ(o.rejetes().titre(), u(u"Mots rejetés"));
    EXPECT_EQ(imprimables, (QVector<Mode>{Mode::Quelvine}));
}

// Which lists each mode key fills, and whether the write-back runs.
TEST_F(ListesTest, ModeKeyIsComparedWithoutLetterCase)
{
    struct Cas {
        QString cle;
        int lignesGauche;
        int lignesDroite;
        QString titreGauche;
        QString titreDroite;
        bool ecrit;
        QString premier;  // Services::MotRetenu(1) afterwards
    };
    const QString crois = u(u"Mots horizontaux"), vert = u(u"Mots verticaux");
    const QVector<Cas> cas{
        {QStringLiteral("quelvine"), 3, 3, QStringLiteral("Mots retenus"), u(u"Mots rejetés"), true, "ARBRE"},
        {QStringLiteral("Quelvine / Jeu"), 3, 0, QStringLiteral("Mots retenus"), QStringLiteral("Mots 2"), false,
         "SOLEIL"},
        {u(u"MOTS CROISÉS"), 0, 0, crois, vert, true, "SOLEIL"},
        // A mystery word reads the same entries in grid order, unsorted.
        {u(u"mot mystère"), 3, 0, QStringLiteral("Mots retenus"), QString(), true, "SOLEIL"},
        {u(u"Entrée"), 0, 0, QStringLiteral("Mots 1"), QStringLiteral("Mots 2"), false, "SOLEIL"},
        {QStringLiteral("Listes"), 0, 0, QStringLiteral("Mots 1"), QStringLiteral("Mots 2"), false, "SOLEIL"},
        {QString(), 0, 0, QStringLiteral("Mots 1"), QStringLiteral("Mots 2"), false, "SOLEIL"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle.toStdString());
        Listes::fermer();
        Services::FenetreParent.clear();
        Listes::listes();  // a fresh object with the design titles
        grilleQuelvine();
        Services::ListeMots().setCell(0, 3, QStringLiteral("avant"));
        imprimables.clear();
        preparer(c.cle);
        auto& o = Listes::listes();
        EXPECT_EQ(o.retenus().nbLignes(), c.lignesGauche);
        EXPECT_EQ(o.rejetes().nbLignes(), c.lignesDroite);
        EXPECT_EQ(o.retenus().titre(), c.titreGauche);
        EXPECT_EQ(o.rejetes().titre(), c.titreDroite);
        EXPECT_EQ(o.retenus().typeColonne(1), TypeCellule::Editable);
        EXPECT_EQ(o.rejetes().compte(), QString::number(c.lignesDroite) + " mots");
        EXPECT_EQ(imprimables.size(), c.ecrit ? 1 : 0);
        // Only a Quelvine write-back puts the placed words in list order.
        EXPECT_EQ(Services::MotRetenu(1), c.premier);
        Services::ListeMots().deleteAllRows();
    }
}

TEST_F(ListesTest, CrosswordListsFollowTheNumbersAndWriteDownWordsFirst)
{
    for (int i = 0; i < 8; ++i)
        ajouterMot(QStringLiteral("mot%1").arg(i), QStringLiteral("def%1").arg(i));
    // Across 1..3 from rows 5, 1, 7; down 1..2 from rows 7 (shared with across 3) and 0.
    Services::MotRetenuIndex(1) = 5;
    Services::MotRetenuIndex(2) = 1;
    Services::MotRetenuIndex(3) = 7;
    Services::MotRetenuIndex(151) = 7;
    Services::MotRetenuIndex(152) = 0;
    Services::NbMotsHoriz = 3;
    Services::NbMotsVert = 2;
    Services::MotRetenu(4) = QStringLiteral("garde4");
    Services::MotRetenu(153) = QStringLiteral("garde153");
    Services::MotRejete(1) = QStringLiteral("ignored");
    Services::NbMotsRejetes = 1;
    Services::ColonneDefinitions = 7;

    Services::FenetreParent = Services::NomFenetre2();
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    auto& o = Listes::listes();
    EXPECT_EQ(colonne(Cote::Retenus, 0), (QStringList{"mot5", "mot1", "mot7"}));
    EXPECT_EQ(colonne(Cote::Retenus, 1), (QStringList{"def5", "def1", "def7"}));
    EXPECT_EQ(colonne(Cote::Retenus, 2), (QStringList{"5", "1", "7"}));
    EXPECT_EQ(colonne(Cote::Retenus, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(colonne(Cote::Rejetes, 0), (QStringList{"mot7", "mot0"}));
    EXPECT_EQ(o.retenus().titre(), u(u"Mots horizontaux"));
    EXPECT_EQ(o.rejetes().titre(), u(u"Mots verticaux"));
    EXPECT_EQ(o.rejetes().typeColonne(1), TypeCellule::Editable);
    EXPECT_EQ(o.retenus().colonneTri(), -1);

    // The user edits the clue of row 7 in both lists: the across word's wins.
    o.rejetes().lignes().setCell(0, 1, QStringLiteral("vertical"));
    o.retenus().lignes().setCell(2, 1, QStringLiteral("horizontal"));
    o.rejetes().lignes().setCell(1, 1, QString());  // an emptied clue
    Services::ValiderListeMots();
    EXPECT_EQ(Services::MotRetenu(1), "mot5");
    EXPECT_EQ(Services::MotRetenu(3), "mot7");
    EXPECT_EQ(Services::MotRetenu(151), "mot7");
    EXPECT_EQ(Services::MotRetenu(152), "mot0");
    EXPECT_EQ(Services::MotRetenu(4), "garde4");
    EXPECT_EQ(Services::MotRetenu(153), "garde153");
    EXPECT_EQ(Services::ListeMots().cell(7, 3), "horizontal");
    EXPECT_EQ(Services::ListeMots().cell(0, 3), "");
    EXPECT_EQ(Services::ListeMots().cell(0, 7), "anag7");  // the print column is not touched
    EXPECT_EQ(Services::MotRetenuIndex(151), 7);
    EXPECT_EQ(imprimables, (QVector<Mode>{Mode::MotsCroises}));

    const auto bas = Listes::lignesEnOrdre(Cote::Rejetes, Mode::MotsCroises);
    ASSERT_EQ(bas.size(), 2);
    EXPECT_EQ(bas[1].ligneTable, 0);
}

TEST_F(ListesTest, MysteryWordListsKeepLoneLettersInGridOrder)
{
    ajouterMot(QStringLiteral("zèbre"), QStringLiteral("Rayé"));
    ajouterMot(QStringLiteral("ananas"), QStringLiteral("Fruit"));
    ajouterMot(QStringLiteral("tu"), QStringLiteral("Pronom"));
    // Rows 1, 3, 5 crossed by words (table rows 1, 0, 2); rows 2 and 4 lone letters.
    Services::MotRetenu(1) = QStringLiteral("ananas");
    Services::MotRetenuIndex(1) = 1;
    Services::MotRetenu(2) = u(u"É");
    Services::MotRetenuIndex(2) = 99;  // means nothing for a lone letter
    Services::MotRetenu(3) = QStringLiteral("zèbre");
    Services::MotRetenuIndex(3) = 0;
    Services::MotRetenu(4) = QString();
    Services::MotRetenu(5) = QStringLiteral("tu");
    Services::MotRetenuIndex(5) = 2;
    Services::NbMotsRetenus = 5;
    // Lists of an earlier crossword are held.
    Services::MotRetenuIndex(151) = 0;
    Services::NbMotsVert = 1;
    Services::NbMotsRejetes = 4;
    preparer(Services::NomFenetre2());
    ASSERT_EQ(Listes::listes().rejetes().nbLignes(), 1);
    imprimables.clear();
    Services::MotRetenu(1) = QStringLiteral("ananas");
    Services::MotRetenu(3) = QStringLiteral("zèbre");

    Services::FenetreParent = Services::NomFenetre3();
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    auto& o = Listes::listes();
    EXPECT_EQ(colonne(Cote::Retenus, 0), (QStringList{"ananas", u(u"É"), u(u"zèbre"), "", "tu"}));
    EXPECT_EQ(colonne(Cote::Retenus, 1), (QStringList{"Fruit", u(u"É"), u(u"Rayé"), "", "Pronom"}));
    EXPECT_EQ(colonne(Cote::Retenus, 2), (QStringList{"1", "", "0", "", "2"}));
    EXPECT_EQ(o.retenus().titre(), "Mots retenus");
    EXPECT_EQ(o.retenus().compte(), "5 mots");
    EXPECT_EQ(o.rejetes().nbLignes(), 0);
    EXPECT_EQ(o.rejetes().titre(), "");
    EXPECT_EQ(o.rejetes().typeColonne(1), TypeCellule::Texte);
    EXPECT_EQ(o.rejetes().compte(), "0 mots");

    // Text typed into a lone letter's clue is dropped; a word's clue returns.
    o.retenus().lignes().setCell(1, 1, QStringLiteral("perdu"));
    o.retenus().lignes().setCell(2, 1, QStringLiteral("Cheval rayé"));
    Services::ValiderListeMots();
    EXPECT_EQ(Services::MotRetenu(2), u(u"É"));
    EXPECT_EQ(Services::MotRetenu(3), u(u"zèbre"));
    EXPECT_EQ(Services::ListeMots().cell(0, 3), u(u"Cheval rayé"));
    EXPECT_EQ(Services::ListeMots().cell(1, 3), "Fruit");
    EXPECT_EQ(Services::ListeMots().cell(2, 3), "Pronom");
    EXPECT_EQ(imprimables, (QVector<Mode>{Mode::MotMystere}));
    const auto lignes = Listes::lignesEnOrdre(Cote::Retenus, Mode::MotMystere);
    EXPECT_EQ(lignes[1].ligneTable, -1);
    EXPECT_EQ(lignes[2].ligneTable, 0);
}

// Round trip as a user makes it: fill, edit a clue, validate in the window.
TEST_F(ListesTest, ReviewedClueReachesTheWordTableThroughValider)
{
    grilleQuelvine();
    preparer(Services::NomFenetre1());
    Services::Dirty = false;
    Services::MotRetenuIndex(1) = 42;  // "Valider" leaves indices and coordinates alone
    Services::CoordMot(1, 0) = -7;
    auto& gauche = Listes::listes().retenus().lignes();
    gauche.setCell(2, 1, QStringLiteral("Étoile du jour"));  // SOLEIL, table row 2

    Listes::validerRevue(QStringLiteral("Serif"), 5);
    EXPECT_EQ(Services::ListeMots().cell(2, 3), u(u"Étoile du jour"));
    EXPECT_EQ(Services::MotRetenu(3), "SOLEIL");
    EXPECT_EQ(Services::MotRetenuIndex(1), 42);
    EXPECT_EQ(Services::CoordMot(1, 0), -7);
    EXPECT_EQ(Services::PoliceTexte, "Serif");
    EXPECT_TRUE(Services::Dirty);
    EXPECT_EQ(imprimables, (QVector<Mode>{Mode::Quelvine, Mode::Quelvine}));
    EXPECT_EQ(polices, (QVector<QPair<Mode, int>>{qMakePair(Mode::Quelvine, 5)}));

    // Under the lists window's own key (after its Préférences, or back from a
    // game) the clue still goes to the puzzle the lists hold, and the key
    // stays as it was.
    Services::FenetreParent = Services::NomFenetre11();
    gauche.setCell(0, 1, QStringLiteral("écrit quand même"));
    Services::Dirty = false;
    Listes::validerRevue(QString(), 0);
    EXPECT_EQ(Services::ListeMots().cell(0, 3), u(u"écrit quand même"));
    EXPECT_TRUE(Services::Dirty);
    EXPECT_EQ(Services::PoliceTexte, "");
    EXPECT_EQ(polices, (QVector<QPair<Mode, int>>{qMakePair(Mode::Quelvine, 5), qMakePair(Mode::Quelvine, 0)}));
    EXPECT_EQ(Services::FenetreParent, Services::NomFenetre11());
}

TEST_F(ListesTest, ColumnNumbersAreCutTowardZero)
{
    grilleQuelvine();
    preparer(Services::NomFenetre1());
    // The last row (written last) names table row 0 with a fraction.
    auto& gauche = Listes::listes().retenus().lignes();
    gauche.setCell(2, 2, QStringLiteral("0.9"));
    gauche.setCell(2, 1, QStringLiteral("fraction"));
    gauche.setCell(2, 3, QStringLiteral("3.7"));
    gauche.setCell(2, 4, QStringLiteral("-2.5"));
    Services::ValiderListeMots();
    EXPECT_EQ(Services::ListeMots().cell(0, 3), "fraction");
    EXPECT_EQ(Services::MotRetenuIndex(3), 0);
    EXPECT_EQ(Services::CoordMot(3, 0), 3);
    EXPECT_EQ(Services::CoordMot(3, 1), -2);

    const std::vector<std::pair<QString, std::optional<int>>> cas{
        {"7", 7}, {" 12 ", 12}, {"0", 0}, {"-0.9", 0}, {"", std::nullopt}, {"abc", std::nullopt},
        {"1e20", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(Listes::entierTronque(texte), attendu) << texte.toStdString();
}

// References that name no row of the table, and counts past the capacities of
// the shared arrays, as a damaged document could give them.
TEST_F(ListesTest, StaleReferencesAndOversizedCountsAreSkipped)
{
    ajouterMot(QStringLiteral("un"), QStringLiteral("def un"));
    for (int i = 1; i <= 300; ++i) {
        Services::MotRetenu(i) = QStringLiteral("m%1").arg(i, 3, 10, QLatin1Char('0'));
        Services::MotRetenuIndex(i) = i == 1 ? 0 : 1000 + i;  // only entry 1 names a row
        Services::MotRejete(i) = QStringLiteral("r");
    }
    Services::MotRetenuIndex(2) = -5;
    Services::NbMotsRetenus = 5000;
    Services::NbMotsRejetes = 301;
    preparer(Services::NomFenetre1());
    auto& o = Listes::listes();
    EXPECT_EQ(o.retenus().nbLignes(), 300);
    EXPECT_EQ(o.rejetes().nbLignes(), 300);
    // A stale row shows the model's own word, no clue, and keeps its reference
    // (sorted: m002 ... m300, then "un" from table row 0).
    EXPECT_EQ(o.retenus().lignes().row(0).mid(0, 3), (QStringList{"m002", "", "-5"}));
    EXPECT_EQ(o.retenus().lignes().row(299).mid(0, 3), (QStringList{"un", "def un", "0"}));
    EXPECT_EQ(Services::ListeMots().rows(), 1);
    EXPECT_EQ(Services::ListeMots().cell(0, 3), "def un");
    EXPECT_EQ(Services::MotRetenuIndex(1), -5);
    EXPECT_EQ(Services::MotRetenuIndex(2), 1003);
    EXPECT_EQ(Services::MotRetenuIndex(300), 0);
    EXPECT_EQ(Services::MotRetenu(300), "un");
    EXPECT_EQ(Listes::lignesEnOrdre(Cote::Retenus, Mode::Quelvine)[0].ligneTable, -1);

    // Crossword counts above 150 each; negative counts.
    Services::NbMotsHoriz = 400;
    Services::NbMotsVert = 151;
    preparer(Services::NomFenetre2());
    EXPECT_EQ(o.retenus().nbLignes(), 150);
    EXPECT_EQ(o.rejetes().nbLignes(), 150);
    Services::NbMotsHoriz = -3;
    Services::NbMotsVert = -1;
    preparer(Services::NomFenetre2());
    EXPECT_EQ(o.retenus().nbLignes(), 0);

    // The table shrinks after the lists were filled: the write-back skips the
    // rows that no longer exist instead of writing past the table.
    Services::ListeMots().deleteAllRows();
    ajouterMot(QStringLiteral("a"), QStringLiteral("b"));
    ajouterMot(QStringLiteral("c"), QStringLiteral("d"));
    ajouterMot(QStringLiteral("e"), QStringLiteral("f"));
    Services::MotRetenuIndex(1) = 2;
    Services::NbMotsRetenus = 1;
    Services::NbMotsHoriz = 1;
    preparer(Services::NomFenetre2());
    Services::ListeMots().removeRowAt(2);
    Services::ValiderListeMots();
    EXPECT_EQ(Services::ListeMots().rows(), 2);

    // A count larger than the list (lists filled under another key) reads no
    // row past the list's end.
    Services::NbMotsRetenus = 300;
    EXPECT_NO_THROW(Services::ValiderListeMots());
    Services::FenetreParent = Services::NomFenetre1();
    EXPECT_NO_THROW(Services::ValiderListeMots());
    Services::FenetreParent = Services::NomFenetre3();
    EXPECT_NO_THROW(Listes::validerRevue(QString(), 0));
}

TEST_F(ListesTest, ObjectIsFilledWhenBuiltAndAgainAfterItIsClosed)
{
    grilleQuelvine();
    Services::FenetreParent = Services::NomFenetre12();
    EXPECT_FALSE(Listes::existe());
    auto& o = Listes::listes();
    // The lists' own fill knows no play mode.
    EXPECT_EQ(o.retenus().nbLignes(), 0);
    EXPECT_EQ(o.retenus().titre(), "Mots 1");
    EXPECT_EQ(o.retenus().compte(), "0 mots");

    Listes::fermer();
    Services::FenetreParent = Services::NomFenetre1();
    Listes::listes();
    EXPECT_EQ(colonne(Cote::Retenus, 0), (QStringList{"ARBRE", "Maison", "SOLEIL"}));
    EXPECT_EQ(colonne(Cote::Retenus, 3), (QStringList{"", "", ""}));  // no coordinates here
    EXPECT_EQ(colonne(Cote::Rejetes, 0), (QStringList{"abricot", "melon", "poire"}));

    // A second reach changes nothing; an edit stays until the object ends.
    o.retenus().lignes().setCell(0, 1, QStringLiteral("modifié"));
    Services::FenetreParent = Services::NomFenetre2();
    Listes::listes();
    EXPECT_EQ(o.retenus().lignes().cell(0, 1), u(u"modifié"));
    Listes::fermer();
    Services::FenetreParent = Services::NomFenetre1();
    EXPECT_EQ(Listes::listes().retenus().lignes().cell(0, 1), u(u"Végétal"));

    // Two preparations in a row give the same lists.
    preparer(Services::NomFenetre1());
    const auto premier = o.retenus().lignes().allRows();
    preparer(Services::NomFenetre1());
    EXPECT_EQ(o.retenus().lignes().allRows(), premier);
}

// A puzzle window reads its own puzzle's words, whatever key filled the
// lists last: the play window's, the lists window's, the word entry's.
TEST_F(ListesTest, APuzzleReadsItsOwnWordsWhateverKeyFilledTheListsLast)
{
    grilleQuelvine();
    preparer(Services::NomFenetre1());
    const QStringList attendus{"ARBRE", "Maison", "SOLEIL"};
    for (const QString& cle : {Services::NomFenetre12(), Services::NomFenetre11(), Services::NomFenetre0(),
                               QString()}) {
        SCOPED_TRACE(cle.toStdString());
        // "Copier les mots" ended the lists; another window then reached them.
        Listes::fermer();
        Services::FenetreParent = cle;
        EXPECT_EQ(Listes::listes().retenus().nbLignes(), 0);
        QStringList mots;
        for (const Listes::LigneListe& l : Listes::lignesEnOrdre(Cote::Retenus, Mode::Quelvine))
            mots << l.mot;
        EXPECT_EQ(mots, attendus);
        EXPECT_EQ(Listes::listes().retenus().titre(), "Mots retenus");
        EXPECT_EQ(colonne(Cote::Rejetes, 0), (QStringList{"abricot", "melon", "poire"}));
        EXPECT_EQ(Listes::lignesEnOrdre(Cote::Retenus, Mode::Quelvine).value(1).ligneTable, 1);
    }

    // The play mode's preparation fills the left list only: the right list
    // is filled again when a Quelvine reader asks for it.
    Listes::fermer();
    preparer(Services::NomFenetre12());
    EXPECT_EQ(Listes::listes().rejetes().nbLignes(), 0);
    EXPECT_EQ(Listes::listesDe(Mode::Quelvine).rejetes().nbLignes(), 3);

    // Lists that hold the puzzle's words already keep the user's order and
    // clue edits until they are validated or closed.
    Listes::fermer();
    preparer(Services::NomFenetre1());
    Listes::listes().retenus().lignes().setCell(0, 1, QStringLiteral("revu"));
    Services::FenetreParent = Services::NomFenetre12();
    EXPECT_EQ(Listes::lignesEnOrdre(Cote::Retenus, Mode::Quelvine).value(0).definition, "revu");
    // Mode Aucun changes nothing.
    EXPECT_EQ(Listes::listesDe(Mode::Aucun).retenus().lignes().cell(0, 1), "revu");
}

TEST_F(ListesTest, ListsOfAnotherPuzzleAreFilledAgainForTheOneThatReads)
{
    for (int i = 0; i < 4; ++i)
        ajouterMot(QStringLiteral("mot%1").arg(i), QStringLiteral("def%1").arg(i));
    Services::MotRetenuIndex(1) = 2;
    Services::MotRetenuIndex(2) = 0;
    Services::MotRetenu(1) = QStringLiteral("mot2");
    Services::MotRetenu(2) = QStringLiteral("mot0");
    Services::MotRetenuIndex(151) = 3;
    Services::MotRetenu(151) = QStringLiteral("mot3");
    Services::NbMotsHoriz = 2;
    Services::NbMotsVert = 1;
    Services::NbMotsRetenus = 2;
    // Filled as a mystery word's lists (one row per grid row, nothing right)...
    Services::FenetreParent = Services::NomFenetre3();
    Listes::listes();
    EXPECT_EQ(Listes::listes().retenus().modeRempli(), Mode::MotMystere);
    // ...read by the crossword: across words left, down words right.
    QStringList haut, bas;
    for (const auto& l : Listes::lignesEnOrdre(Cote::Retenus, Mode::MotsCroises))
        haut << l.mot;
    for (const auto& l : Listes::lignesEnOrdre(Cote::Rejetes, Mode::MotsCroises))
        bas << l.mot;
    EXPECT_EQ(haut, (QStringList{"mot2", "mot0"}));
    EXPECT_EQ(bas, (QStringList{"mot3"}));
    EXPECT_EQ(Listes::listes().rejetes().titre(), u(u"Mots verticaux"));
    // Closing forgets which puzzle the lists held.
    Listes::fermer();
    EXPECT_EQ(Listes::listes().retenus().modeRempli(), Mode::MotMystere);
    Listes::fermer();
    Services::FenetreParent = Services::NomFenetre11();
    EXPECT_EQ(Listes::listes().retenus().modeRempli(), Mode::Aucun);
}

TEST_F(ListesTest, ZoomRunsFrom12To30AndARefusedPressStillMovesTheValue)
{
    Listes::listes();
    struct Pas {
        bool plus;
        int stocke;
        double affiche;
        bool activer;
        bool desactiver;
    };
    Services::TaillePoliceListe = 28;
    const QVector<Pas> pas{
        {true, 30, 30, false, false}, {true, 32, 30, false, true},  {false, 30, 30, true, false},
        {false, 28, 28, false, false}};
    for (const Pas& p : pas) {
        const auto r = p.plus ? Listes::zoomPlus() : Listes::zoomMoins();
        EXPECT_EQ(Services::TaillePoliceListe, p.stocke);
        EXPECT_EQ(Listes::listes().retenus().taille(), p.affiche);
        EXPECT_EQ(Listes::listes().rejetes().taille(), p.affiche);
        EXPECT_EQ(r.activerAutreBouton, p.activer);
        EXPECT_EQ(r.desactiverBouton, p.desactiver);
    }
    Services::TaillePoliceListe = 12;
    Listes::listes().retenus().setTaille(12);
    EXPECT_TRUE(Listes::zoomMoins().desactiverBouton);
    EXPECT_EQ(Services::TaillePoliceListe, 10);
    EXPECT_EQ(Listes::listes().retenus().taille(), 12);
    const auto r = Listes::zoomPlus();
    EXPECT_TRUE(r.appliquee && r.activerAutreBouton);
    EXPECT_EQ(Services::TaillePoliceListe, 12);
}

TEST_F(ListesTest, ColumnLayoutSplitsTheWidth)
{
    const struct {
        int largeur, liste, droite, police;
    } cas[] = {{1000, 460, 520, 308}, {1001, 460, 520, 308}, {800, 360, 420, 208}, {10, 0, 60, -152}};
    for (const auto& c : cas) {
        const auto k = Listes::calculerColonnes(c.largeur);
        EXPECT_EQ(k.largeurListe, c.liste) << c.largeur;
        EXPECT_EQ(k.gaucheRejetes, c.droite) << c.largeur;
        EXPECT_EQ(k.gauchePolice, c.police) << c.largeur;
    }
}

}  // namespace
