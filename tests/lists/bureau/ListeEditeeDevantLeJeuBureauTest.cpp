// A teacher's list edited in front of the game, on a real desktop: sixteen
// animals with their clues, the Quelvine grid placed and played (Quelvine ›
// Jouer), back to the list with the play window's word-entry icon, then one
// edit of the table. After a sort, a row dragged, a letter typed in the field
// or the same text copied again, the grid stays and each of its words keeps
// its own clue: in the document that Ctrl+S of the word entry writes, on the
// page that Ctrl+P of the Quelvine window prints, in its own Ctrl+S and in
// the game (a word found crosses off its own clue). After a row of the grid
// deleted, a changed text copied or a prose text extracted, the grid is
// another list's: « Enregistrer les modifications ? » comes, "Non" gives it
// up (the Quelvine icon opens an empty grid, the word entry saves a list),
// "Annuler" leaves the list and the grid as they were.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Printing.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "printing/ui/FntrPrepImpression.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/Animaux.h"
#include "support/Bureau.h"
#include "support/SeanceBureau.h"
#include "support/SeanceFenetres.h"
#include "support/TestSupport.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using testsupport::kAnimaux;

// The sixteen animals; `remplace` written `par`, with a clue of its own.
QString texteAnimaux(const QString& remplace = {}, const QString& par = {})
{
    return testsupport::texteAnimaux(testsupport::kNombreAnimaux, remplace, par, S("Il porte un pyjama rayé"));
}

QString definitionDe(const QString& mot) { return testsupport::definitionAnimal(mot); }

const QString kProse = S("Le matin, la maîtresse raconte une histoire. Les enfants écoutent en silence, puis ils "
                         "dessinent le château du roi et la forêt profonde où chante un oiseau bleu.");

// The letters of the shared grid, row by row.
QString lettres()
{
    QString t;
    for (int r = 1; r <= Services::NbCasesVert; ++r) {
        for (int c = 1; c <= Services::NbCasesHoriz; ++c)
            if (Services::ContenuCase(c, r) > 32)
                t += QChar(Services::ContenuCase(c, r));
        t += QLatin1Char('\n');
    }
    return t;
}

enum class Edition { TriAZ, Glisser, Supprimer, RecopierChange, Extraire, Taper, RecopierMeme };
// Where the grid is saved from after the edit: Ctrl+S of the word entry
// (before the Quelvine icon) or Ctrl+S of the Quelvine window (after it).
enum class Depuis { Entree, Grille };

struct Cas {
    const char* nom;
    Edition edition;
    int bouton;   // the answer to « Enregistrer les modifications ? »: 1 "Non", 2 "Annuler"
    bool garde;   // the grid stays, each word with its own clue
    Depuis depuis;
};

const Cas kCas[] = {
    {"TriAZ_Entree", Edition::TriAZ, 1, true, Depuis::Entree},
    {"TriAZ_Grille", Edition::TriAZ, 1, true, Depuis::Grille},
    {"LigneGlissee_Entree", Edition::Glisser, 1, true, Depuis::Entree},
    {"LigneGlissee_Grille", Edition::Glisser, 1, true, Depuis::Grille},
    {"Supprimer_Non", Edition::Supprimer, 1, false, Depuis::Entree},
    {"Supprimer_Annuler", Edition::Supprimer, 2, true, Depuis::Grille},
    {"RecopierZebre_Non", Edition::RecopierChange, 1, false, Depuis::Entree},
    {"RecopierZebre_Annuler", Edition::RecopierChange, 2, true, Depuis::Entree},
    {"ExtraireProse_Non", Edition::Extraire, 1, false, Depuis::Entree},
    {"FrappeSansCommande_Entree", Edition::Taper, 1, true, Depuis::Entree},
    {"FrappeSansCommande_Grille", Edition::Taper, 1, true, Depuis::Grille},
    {"RecopierLeMemeTexte_Entree", Edition::RecopierMeme, 1, true, Depuis::Entree},
    {"RecopierLeMemeTexte_Grille", Edition::RecopierMeme, 1, true, Depuis::Grille},
};

class ListeEditeeDevantLeJeu : public bureau::SeanceBureau, public ::testing::WithParamInterface<Cas> {
protected:
    QTemporaryDir dossier;

    // The document written to that file, read back.
    static Documents::Document relire(const QString& chemin)
    {
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
        EXPECT_TRUE(a.ok()) << chemin.toStdString();
        return a.document;
    }

    // Every placed word of a saved grid names a row of its table that holds
    // that word and its own clue. The words that do not, as text.
    static QStringList pairesFausses(const Documents::Document& d)
    {
        QStringList fausses;
        const auto& lignes = d.page.lignes;
        for (int i = 1; i <= d.corps.NbMotsRetenus; ++i) {
            const QString mot = d.corps.MotRetenu(i);
            const int k = d.corps.MotRetenuIndex(i);
            const QStringList l = k >= 0 && k < lignes.size() ? lignes[k] : QStringList();
            if (l.value(0).compare(mot, Qt::CaseInsensitive) != 0 || l.value(3) != definitionDe(mot))
                fausses << mot + S(" → ") + l.value(0) + S(" / ") + l.value(3);
        }
        return fausses;
    }

    // Keys typed to a window until what they do is done: on a loaded desktop
    // a key typed as the window comes back to the front may go astray.
    static bool taperJusqua(QWidget* w, const QString& touches, const std::function<bool()>& fait)
    {
        QElapsedTimer t;
        t.start();
        while (!fait() && t.elapsed() < bureau::delaiAttente()) {
            // The window in front: asked again until it is.
            const auto devant = [w] { return bureau::activeALEcran(w); };
            while (!devant() && t.elapsed() < bureau::delaiAttente()) {
                w->raise();
                w->activateWindow();
                bureau::attendre(devant, 1000);
            }
            bureau::touches(touches);
            bureau::attendre(fait, 2000);
        }
        return fait();
    }

    // Ctrl+S typed in a window, the save dialog answered with `chemin`.
    void enregistrer(QWidget* w, const QString& chemin)
    {
        QFile::remove(chemin);
        cheminSauver = chemin;
        ASSERT_TRUE(taperJusqua(w, S("ctrl+s"), [&] { return QFile::exists(chemin) && !Services::Dirty; }))
            << chemin.toStdString();
    }

    void editer(FntrEntreeMots* e, Edition edition)
    {
        switch (edition) {
        case Edition::TriAZ:
            bureau::cliquer(e->BtnAlpha, e->BtnAlpha->rect().center());
            ASSERT_TRUE(bureau::attendre([e] { return e->BtnAlpha->isChecked(); }));
            break;
        case Edition::Glisser: {
            // The fourth row dragged with the mouse above the first. The drag
            // holds the program in its own loop until the button is let go:
            // the mouse is moved by a process of its own meanwhile.
            ListBox* liste = e->ListeMots;
            liste->scrollToTop();
            const QRect depart = liste->visualRect(Services::ListeMots().index(3, 0));
            const QRect arrivee = liste->visualRect(Services::ListeMots().index(0, 0));
            bureau::cliquer(liste->viewport(), depart.center());
            ASSERT_TRUE(bureau::attendre([liste] { return liste->selected(3); }));
            const QString mot = Services::ListeMots().cell(3, 0);
            const QPoint a = liste->viewport()->mapToGlobal(depart.center());
            const QPoint b = liste->viewport()->mapToGlobal(QPoint(arrivee.center().x(), arrivee.top() + 2));
            QString geste = S("xdotool mousemove %1 %2; sleep 0.1; xdotool mousedown 1; sleep 0.1").arg(a.x()).arg(a.y());
            for (int i = 1; i <= 10; ++i) {
                const QPoint p = a + (b - a) * i / 10;
                geste += S("; xdotool mousemove %1 %2; sleep 0.08").arg(p.x()).arg(p.y());
            }
            geste += S("; sleep 0.2; xdotool mouseup 1");
            ASSERT_TRUE(QProcess::startDetached(S("sh"), {S("-c"), geste}));
            ASSERT_TRUE(bureau::attendre([&] { return Services::ListeMots().cell(0, 0) == mot; }))
                << "the row did not move";
            break;
        }
        case Edition::Supprimer: {
            // The row of a placed word, selected with the mouse.
            const int k = Services::MotRetenuIndex(1);
            e->ListeMots->scrollTo(Services::ListeMots().index(k, 0));
            const QRect r = e->ListeMots->visualRect(Services::ListeMots().index(k, 0));
            bureau::cliquer(e->ListeMots->viewport(), r.center());
            ASSERT_TRUE(bureau::attendre([e] { return e->BtnSupprimer->isEnabled(); }));
            bureau::cliquer(e->BtnSupprimer, e->BtnSupprimer->rect().center());
            break;
        }
        case Edition::RecopierChange:
            e->setTexte(texteAnimaux(S("mouton"), S("zèbre")));
            bureau::cliquer(e->BtnRecopier, e->BtnRecopier->rect().center());
            break;
        case Edition::Extraire:
            e->setTexte(kProse);
            bureau::cliquer(e->BtnExtraire, e->BtnExtraire->rect().center());
            break;
        case Edition::Taper: {
            bureau::cliquer(e->ChampTexte, e->ChampTexte->rect().center());
            QTextCursor c = e->ChampTexte->textCursor();
            c.movePosition(QTextCursor::End);
            e->ChampTexte->setTextCursor(c);
            const QString avant = e->texte();
            bureau::touches(S("x"));
            ASSERT_TRUE(bureau::attendre([&] { return e->texte() != avant; }));
            break;
        }
        case Edition::RecopierMeme:
            bureau::cliquer(e->BtnRecopier, e->BtnRecopier->rect().center());
            break;
        }
        bureau::patienter(200);
    }
};

} // namespace

TEST_P(ListeEditeeDevantLeJeu, ChaqueMotGardeSaDefinitionOuLaGrilleEstAbandonnee)
{
    const Cas& cas = GetParam();
    ASSERT_TRUE(dossier.isValid());
    const QString base = QDir(dossier.path()).filePath(S(cas.nom));

    // The grid placed from the sixteen animals, every one of them placed.
    FntrEntreeMots* e = seance::entreeAvecMots(texteAnimaux());
    FntrPlacementQuelvine* q = seance::grilleQuelvine(e);
    ASSERT_TRUE(bureau::attendreCadre(q));
    ASSERT_EQ(Services::NbMotsRetenus, 16) << "the grid must hold every animal";
    const QString grille = lettres();

    // Played, then back to the list with the game's word-entry icon.
    ASSERT_TRUE(seance::choisir(q, S("QuelvineJouer")));
    ASSERT_TRUE(bureau::attendre([] { return FntrJeuQuelvine::exists() && FntrJeuQuelvine::instance()->isVisible(); }));
    FntrJeuQuelvine* j = FntrJeuQuelvine::instance();
    ASSERT_TRUE(bureau::attendreCadre(j));
    bureau::cliquer(j->BtnEntreeMots, j->BtnEntreeMots->rect().center());
    ASSERT_TRUE(bureau::attendre([e] { return e->isVisible() && bureau::visibleALEcran(e); }));
    ASSERT_TRUE(bureau::attendreCadre(e));
    ASSERT_TRUE(Services::Dirty);

    // The edit.
    const QVector<QStringList> tableAvant = Services::ListeMots().allRows();
    demandes.clear();
    bouton = cas.bouton;
    editer(e, cas.edition);
    const bool questionAttendue = cas.edition == Edition::Supprimer || cas.edition == Edition::RecopierChange ||
                                  cas.edition == Edition::Extraire;
    EXPECT_EQ(questions(), questionAttendue ? QStringList{S("Enregistrer les modifications ?")} : QStringList{});
    bouton = 1;
    if (cas.bouton == 2)
        EXPECT_EQ(Services::ListeMots().allRows(), tableAvant) << "Annuler changed the list";

    if (!cas.garde) {
        // Given up as after Nouveau: the word entry saves a list, and the
        // Quelvine icon opens an empty grid; the game is over.
        EXPECT_TRUE(!FntrJeuQuelvine::exists() || FntrJeuQuelvine::instance()->partie.liste().rows() == 0);
        const QString liste = base + S(".Kz1");
        enregistrer(e, liste);
        EXPECT_EQ(relire(liste).genre, Documents::Genre::Entree);
        bureau::cliquer(e->BtnQuelvine, e->BtnQuelvine->rect().center());
        ASSERT_TRUE(bureau::attendre([] {
            return FntrPlacementQuelvine::exists() && FntrPlacementQuelvine::instance()->isVisible();
        }));
        FntrPlacementQuelvine* v = FntrPlacementQuelvine::instance();
        EXPECT_EQ(v->EtatPlacement, 0);
        EXPECT_EQ(Services::NbMotsRetenus, 0);
        EXPECT_FALSE(v->BtnImprimer->isEnabled());
        return;
    }

    // Ctrl+S in the word entry: the grid with its list, each word with its clue.
    const QString fichier = base + S(".Kz2");
    auto verifierFichier = [&](const char* ou) {
        const Documents::Document d = relire(fichier);
        EXPECT_EQ(d.genre, Documents::Genre::Quelvine) << ou;
        EXPECT_EQ(d.corps.NbMotsRetenus, 16) << ou;
        EXPECT_EQ(pairesFausses(d), QStringList{}) << ou;
    };
    if (cas.depuis == Depuis::Entree) {
        enregistrer(e, fichier);
        verifierFichier("saved from the word entry");
    }

    // The Quelvine icon: the same grid, nothing asked.
    demandes.clear();
    bureau::cliquer(e->BtnQuelvine, e->BtnQuelvine->rect().center());
    ASSERT_TRUE(bureau::attendre([q] { return q->isVisible() && bureau::visibleALEcran(q); }));
    EXPECT_EQ(lettres(), grille);
    EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();

    // Ctrl+T copies the clues in the same order (and ends the lists, so
    // that the game reads its clues from the grid's own rows).
    Clipboard::setText(QString());
    const bool copie = taperJusqua(q, S("ctrl+t"), [] { return !Clipboard::text().isEmpty(); });
    ASSERT_TRUE(copie) << "nothing copied";
    {
        QStringList mots;
        for (int i = 1; i <= Services::NbMotsRetenus; ++i)
            mots << Services::MotRetenu(i).toLower();
        mots.sort();
        QStringList attendues;
        for (const QString& m : mots)
            attendues << definitionDe(m);
        QStringList copiees = Clipboard::text().split(u'\n', Qt::SkipEmptyParts).mid(1);
        EXPECT_EQ(copiees, attendues) << Clipboard::text().toStdString();
    }

    // Ctrl+S in the Quelvine window.
    if (cas.depuis == Depuis::Grille) {
        enregistrer(q, fichier);
        verifierFichier("saved from the Quelvine window");
    }

    // Ctrl+P to a PDF: the clues in the order of the placed words.
    const QString pdf = testsupport::outputPath(S("liste-editee-") + S(cas.nom) + S(".pdf"));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    ASSERT_TRUE(taperJusqua(q, S("ctrl+p"), [] {
        return FntrPrepImpression::exists() && FntrPrepImpression::instance()->isVisible();
    }));
    FntrPrepImpression::instance()->PushButton1->click();
    ASSERT_TRUE(bureau::attendre([&] { return QFile::exists(pdf); }));
    Printing::setPdfOutput(QString());
    {
        QStringList mots;
        for (int i = 1; i <= Services::NbMotsRetenus; ++i)
            mots << Services::MotRetenu(i).toLower();
        mots.sort();
        const QString texte = testsupport::texteDuPdf(pdf, {S("-raw")}).simplified();
        qsizetype depuis = 0;
        for (const QString& m : mots) {
            const qsizetype p = texte.indexOf(definitionDe(m), depuis, Qt::CaseInsensitive);
            EXPECT_GE(p, 0) << m.toStdString() << ": " << definitionDe(m).toStdString() << " not in its place\n"
                            << texte.toStdString();
            if (p >= 0)
                depuis = p;
        }
        testsupport::imagesDuPdf(pdf, S("liste-editee-") + S(cas.nom), {S("-f"), S("1"), S("-l"), S("1"), S("-singlefile")});
    }

    // The game: each word with its clue; a word found crosses off its own.
    ASSERT_TRUE(seance::choisir(q, S("QuelvineJouer")));
    ASSERT_TRUE(bureau::attendre([j] { return j->isVisible(); }));
    TextTableModel& jeu = j->partie.liste();
    ASSERT_EQ(jeu.rows(), 16);
    for (int r = 0; r < jeu.rows(); ++r)
        EXPECT_EQ(jeu.cell(r, Jeu::kColDefinition), definitionDe(jeu.cell(r, Jeu::kColMot)))
            << jeu.cell(r, Jeu::kColMot).toStdString();
    int n = 0;
    for (int i = 1; i <= Services::NbMotsRetenus; ++i)
        if (Services::MotRetenu(i).compare(S("coccinelle"), Qt::CaseInsensitive) == 0)
            n = i;
    ASSERT_GT(n, 0);
    j->AnalyserClic(Services::CoordMot(n, 0), Services::CoordMot(n, 1));
    j->AnalyserClic(Services::CoordMot(n, 2), Services::CoordMot(n, 3));
    ASSERT_EQ(jeu.rows(), 15);
    QStringList restent;
    for (int r = 0; r < jeu.rows(); ++r)
        restent << jeu.cell(r, Jeu::kColDefinition);
    EXPECT_FALSE(restent.contains(definitionDe(S("coccinelle")))) << "COCCINELLE found, its clue still to find";
    for (const auto& a : kAnimaux)
        if (S(a[0]) != S("coccinelle"))
            EXPECT_TRUE(restent.contains(S(a[1]))) << a[0] << "'s clue crossed off";
}

INSTANTIATE_TEST_SUITE_P(Editions, ListeEditeeDevantLeJeu, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });
