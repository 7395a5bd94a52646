// The list edited in front of a Quelvine grid held behind the play window,
// on a grid too small for every word: after « Hasard », or a row deleted that
// holds a word the grid could not place, each placed word still names the
// row that holds it and its own clue, in the shared arrays, in the lists that
// print and copy it and in the game; after the row of a placed word deleted,
// the grid is another list's: it is asked about, and "Non" gives it up (the
// Quelvine button opens an empty grid), "Annuler" leaves the list and the
// grid as they were. And the row look-up itself: rows are found again by
// their word, a word that comes twice keeping its order.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include "app/Services.h"
#include <QComboBox>
#include "app/ui/FenetrePuzzle.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "platform/ui/ListBox.h"
#include "support/Animaux.h"
#include "support/SeanceFenetres.h"

using namespace Services;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using testsupport::texteAnimaux;
QString definitionDe(const QString& mot) { return testsupport::definitionAnimal(mot); }

enum class Edition { Hasard, SupprimerRejete, SupprimerPlace };

struct Cas {
    const char* nom;
    Edition edition;
    int bouton;  // the answer to the question: 1 "Non", 2 "Annuler"
    bool garde;
};

const Cas kCas[] = {
    {"Hasard", Edition::Hasard, 1, true},
    {"Supprimer un mot rejeté", Edition::SupprimerRejete, 1, true},
    {"Supprimer un mot placé, Non", Edition::SupprimerPlace, 1, false},
    {"Supprimer un mot placé, Annuler", Edition::SupprimerPlace, 2, true},
};

// The placed words whose row holds another word or another clue, in the
// shared arrays and in the lists that print and copy them, as text.
QString pairesFausses()
{
    QStringList fausses;
    const auto& table = ListeMots();
    for (int i = 1; i <= NbMotsRetenus; ++i) {
        const int k = MotRetenuIndex(i);
        if (table.cell(k, 0).compare(MotRetenu(i), Qt::CaseInsensitive) != 0 ||
            table.cell(k, 3) != definitionDe(MotRetenu(i)))
            fausses << MotRetenu(i) + S(" → ") + table.cell(k, 0);
    }
    for (const Listes::LigneListe& l : Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::Quelvine))
        if (table.cell(l.ligneTable, 3) != definitionDe(l.mot))
            fausses << S("liste : ") + l.mot + S(" → ") + table.cell(l.ligneTable, 0);
    return fausses.join(u'|');
}

// The row of the table that holds that word.
int ligneDe(const QString& mot)
{
    for (int r = 0; r < ListeMots().rows(); ++r)
        if (ListeMots().cell(r, 0).compare(mot, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

class ListeEditeeSousLesGrilles : public seance::Seance<> {};

} // namespace

TEST_F(ListeEditeeSousLesGrilles, ChaqueMotGardeSaLigneOuLaGrilleEstAbandonnee)
{
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        seance::demarrer();
        QStringList demandes;
        int bouton = 1;
        Dialogs::setResponder([&](const Dialogs::Demande& d) {
            demandes << d.texte;
            Dialogs::Reponses r;
            r.bouton = bouton;
            return r;
        });
        FntrEntreeMots* e = seance::entreeAvecMots(texteAnimaux());
        e->BtnQuelvine->click();
        FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
        // An 8 x 8 grid: some animals find no room.
        q->MenuCasesHoriz->setCurrentIndex(2);
        q->MenuCasesVert->setCurrentIndex(2);
        seance::placer(q, 3);
        ASSERT_GT(NbMotsRejetes, 0);
        ASSERT_GT(NbMotsRetenus, 3);
        ASSERT_EQ(pairesFausses(), QString());
        ASSERT_TRUE(seance::choisir(q, S("QuelvineJouer")));
        FntrJeuQuelvine* j = FntrJeuQuelvine::instance();
        j->BtnEntreeMots->click();
        ASSERT_TRUE(e->isVisible());
        const QVector<QStringList> avant = ListeMots().allRows();
        const int placees = NbMotsRetenus;

        demandes.clear();
        bouton = c.bouton;
        switch (c.edition) {
        case Edition::Hasard:
            e->BtnHasard->click();
            EXPECT_NE(ListeMots().allRows(), avant) << "the table did not move";
            break;
        case Edition::SupprimerRejete:
        case Edition::SupprimerPlace: {
            // The first row of the table of a rejected or of a placed word.
            int r = -1;
            for (int k = 0; k < ListeMots().rows() && r < 0; ++k) {
                bool place = false;
                for (int i = 1; i <= NbMotsRetenus; ++i)
                    place = place || MotRetenuIndex(i) == k;
                if (place == (c.edition == Edition::SupprimerPlace))
                    r = k;
            }
            ASSERT_GE(r, 0);
            e->ListeMots->setSelected(r, true);
            ASSERT_TRUE(e->BtnSupprimer->isEnabled());
            e->BtnSupprimer->click();
            break;
        }
        }
        bouton = 1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(demandes.join(u'|'), c.edition == Edition::SupprimerPlace ? S("Enregistrer les modifications ?")
                                                                            : QString());
        if (c.bouton == 2)
            EXPECT_EQ(ListeMots().rows(), avant.size()) << "Annuler deleted the row";

        if (c.garde) {
            EXPECT_EQ(NbMotsRetenus, placees);
            EXPECT_EQ(pairesFausses(), QString());
            // The game played again: each word with its own clue.
            e->BtnQuelvine->click();
            ASSERT_TRUE(q->isVisible());
            ASSERT_TRUE(seance::choisir(q, S("QuelvineJouer")));
            const TextTableModel& jeu = j->partie.liste();
            EXPECT_EQ(jeu.rows(), placees);
            for (int r = 0; r < jeu.rows(); ++r)
                EXPECT_EQ(jeu.cell(r, Jeu::kColDefinition).toStdString(),
                          definitionDe(jeu.cell(r, Jeu::kColMot)).toStdString());
            continue;
        }
        // Given up: the Quelvine button opens an empty grid, the game is over.
        EXPECT_EQ(FenetrePuzzle::puzzleTenu(), nullptr);
        EXPECT_EQ(j->partie.liste().rows(), 0);
        e->BtnQuelvine->click();
        ASSERT_TRUE(FntrPlacementQuelvine::exists());
        EXPECT_FALSE(FntrPlacementQuelvine::instance()->BtnImprimer->isEnabled());
        EXPECT_EQ(NbMotsRetenus, 0);
    }
}

// Rows found again after the table changed: by the same cells, a word that
// comes twice keeping the order of its rows, else by the word alone (its
// random key and anagram drawn again, or its clue changed); a word no longer
// in the table has no row.
TEST(SuiteDesLignes, RowsAreFoundByTheirWord)
{
    const auto ligne = [](const char* mot, const char* def, const char* cle = "AAA") {
        return QStringList{S(mot), S("5"), S(mot).toUpper(), S(def), S(mot).toUpper(), S(mot), S(cle), S("x"), S("y")};
    };
    struct CasSuite {
        const char* nom;
        QVector<QStringList> avant, apres;
        QVector<int> attendu;
    };
    const CasSuite cas[] = {
        {"the same table", {ligne("chat", "a"), ligne("loup", "b")}, {ligne("chat", "a"), ligne("loup", "b")}, {0, 1}},
        {"sorted", {ligne("loup", "b"), ligne("chat", "a"), ligne("ours", "c")},
         {ligne("chat", "a"), ligne("loup", "b"), ligne("ours", "c")}, {1, 0, 2}},
        {"a word twice, its clues kept apart",
         {ligne("chat", "un"), ligne("loup", "b"), ligne("chat", "deux")},
         {ligne("chat", "deux"), ligne("chat", "un"), ligne("loup", "b")}, {1, 2, 0}},
        {"a word twice with the same clue, in order",
         {ligne("chat", "a"), ligne("chat", "a"), ligne("loup", "b")},
         {ligne("loup", "b"), ligne("chat", "a"), ligne("chat", "a")}, {1, 2, 0}},
        {"random key drawn again", {ligne("chat", "a", "KQZ"), ligne("loup", "b", "MMA")},
         {ligne("loup", "b", "BBC"), ligne("chat", "a", "XYZ")}, {1, 0}},
        {"a clue changed", {ligne("chat", "a"), ligne("loup", "b")}, {ligne("loup", "b"), ligne("chat", "autre")},
         {1, 0}},
        {"a row deleted", {ligne("chat", "a"), ligne("loup", "b"), ligne("ours", "c")},
         {ligne("chat", "a"), ligne("ours", "c")}, {0, -1, 1}},
        {"a word replaced", {ligne("mouton", "a"), ligne("loup", "b")}, {ligne("loup", "b"), ligne("zèbre", "a")},
         {-1, 0}},
        {"emptied", {ligne("chat", "a")}, {}, {-1}},
    };
    for (const CasSuite& k : cas)
        EXPECT_EQ(Listes::suiteDesLignes(k.avant, k.apres), k.attendu) << k.nom;
}
