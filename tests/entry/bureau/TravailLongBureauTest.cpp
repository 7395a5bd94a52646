// What the teacher does while a long command works on a long text, on a real
// desktop with real keys, clicks and drags (xdotool): nothing she does is
// lost or half done.
// - Keys and clicks made in the first second (busy cursor, no progress window
//   yet) and once the progress window shows reach, after the command, the
//   window they were aimed at: a typed word, Ctrl+V, Ctrl+N, a click in the
//   field, the close box.
// - In the progress window, Return, Space and a typed word never press
//   « Annuler » (they go into the field afterwards); Escape cancels.
// - Ctrl+Z of a paste rebuilds the table from the text given back; « Annuler »
//   of that rebuild leaves the field, the table, the icons and the undo
//   history as they were before Ctrl+Z.
// - A drop during « Recopier », « Extraire » and « Ouvrir » is refused, its
//   source told so; a move-drop that the field's limits refuse tells its
//   source « ignored » and takes nothing from the field.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include "app/Services.h"
#include "entry/ui/FntrEntreeMots.h"
#include "entry/ui/TravailLong.h"
#include "platform/TextTableModel.h"
#include "support/Bureau.h"
#include "support/GrosTextes.h"
#include "support/SeanceBureau.h"
#include "support/TestSupport.h"

namespace {

using testsupport::GenreGrosTexte;
using testsupport::GrosTexte;

// A text of about 16 MB of the tests' French prose: « Recopier » takes
// seconds on it. The sanitized build, many times slower, takes as long on
// 4 MB.
const QString& texteLong()
{
    static const QString t = [] {
        const GrosTexte g(GenreGrosTexte::Compose);
        const QString bloc = g.texte(1);
        const int taille = testsupport::kFacteurLenteur > 1 ? 4'000'000 : 16'000'000;
        return g.texte(static_cast<int>(taille / bloc.size()));
    }();
    return t;
}

const QString kListe = QStringLiteral("pomme --> fruit\npoire --> fruit\nprune\ncerise\nfraise\n");

// The progress window of the command, when it is on the screen.
QProgressDialog* fenetreProgres()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

class TravailLongBureau : public bureau::SeanceBureau {
protected:
    void SetUp() override
    {
        bureau::SeanceBureau::SetUp();
        e = FntrEntreeMots::instance();
        FntrEntreeMots::montrer();
        ASSERT_TRUE(bureau::attendreCadre(e));
    }
    void TearDown() override
    {
        TravailLong::setDelaiFenetre(1000);
        bureau::SeanceBureau::TearDown();
    }

    // The window in front, the keyboard's focus in its field.
    void auClavier()
    {
        ASSERT_TRUE(bureau::attendre([this] {
            if (!bureau::activeALEcran(e))
                e->activateWindow();
            return bureau::activeALEcran(e);
        })) << "la fenêtre de saisie ne devient pas active";
        e->ChampTexte->setFocus();
    }

    // Runs `geste` from inside the command started by `commande`, once the
    // command works: with `avecFenetre`, once its progress window is on the
    // screen; else in its first second, the progress window showing later.
    // Returns whether the command was still working when the gesture had
    // been made (and, for the first second, whether its window showed after).
    // `seul`: no progress window at all (the gesture at the command's start).
    bool pendant(const std::function<void()>& commande, bool avecFenetre, const std::function<void()>& geste,
                 int apres = 100, bool seul = false)
    {
        TravailLong::setDelaiFenetre(avecFenetre ? 0 : seul ? 3'600'000 : 1000);
        bool enCours = false;
        bool fait = false;
        bool fenetreApres = false;
        QTimer guet;
        guet.setInterval(20);
        QObject::connect(&guet, &QTimer::timeout, [&] { fenetreApres = fenetreApres || (fait && fenetreProgres()); });
        guet.start();
        QTimer::singleShot(apres, [&] {
            if (avecFenetre) {
                EXPECT_TRUE(bureau::attendre([] { return fenetreProgres() != nullptr; }));
                if (QProgressDialog* p = fenetreProgres())
                    EXPECT_TRUE(bureau::attendreCadre(p));
            } else {
                EXPECT_EQ(fenetreProgres(), nullptr) << "la fenêtre de progression est déjà là";
            }
            geste();
            // The X server has the gesture; the command is still at work
            // (its busy cursor) when the program reads it.
            enCours = QApplication::overrideCursor() != nullptr;
            fait = true;
        });
        commande();
        guet.stop();
        TravailLong::setDelaiFenetre(1000);
        return enCours && (avecFenetre || seul || fenetreApres);
    }

    // What the window holds after a command: the held input given back.
    void laisserFinir() { bureau::patienter(800); }

    static int lignes() { return Services::ListeMots().rows(); }

    QPointer<FntrEntreeMots> e;
};

void taper(const QString& texte)
{
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), texte});
}

// A click at a point of the screen.
QPoint ecranDe(QWidget* w, const QPoint& p) { return bureau::rectangleClient(w->window()).topLeft() + w->mapTo(w->window(), p); }

} // namespace

// Keys and clicks made while « Recopier » builds the table of a long text,
// before and after its progress window shows.
TEST_F(TravailLongBureau, WhatIsTypedOrClickedDuringRecopierReachesItsWindowAfterIt)
{
    struct Cas {
        const char* nom;
        bool avecFenetre;
        std::function<void(FntrEntreeMots*)> geste;
        // What the window holds after the command.
        std::function<void(FntrEntreeMots*)> verifier;
    };
    const auto tableFaite = [](FntrEntreeMots*) { EXPECT_GT(lignes(), 1000) << "Recopier annulé"; };
    const auto commenceParZut = [&](FntrEntreeMots* f) {
        tableFaite(f);
        EXPECT_TRUE(f->texte().startsWith(QStringLiteral("zut"))) << f->texte().left(40).toStdString();
    };
    const Cas cas[] = {
        {"a typed word", false, [](FntrEntreeMots*) { taper(QStringLiteral("zut")); }, commenceParZut},
        {"a typed word, progress window", true, [](FntrEntreeMots*) { taper(QStringLiteral("zut")); }, commenceParZut},
        {"Return, progress window", true, [](FntrEntreeMots*) { bureau::touches(QStringLiteral("Return")); },
         [&](FntrEntreeMots* f) {
             tableFaite(f);
             EXPECT_TRUE(f->texte().startsWith(QLatin1Char('\n')));
         }},
        {"Space, progress window", true, [](FntrEntreeMots*) { bureau::touches(QStringLiteral("space")); },
         [&](FntrEntreeMots* f) {
             tableFaite(f);
             EXPECT_TRUE(f->texte().startsWith(QLatin1Char(' ')));
         }},
        {"a word and a space, progress window", true, [](FntrEntreeMots*) { taper(QStringLiteral("chat ")); },
         [&](FntrEntreeMots* f) {
             tableFaite(f);
             EXPECT_TRUE(f->texte().startsWith(QStringLiteral("chat ")));
         }},
        {"Ctrl+V", false, [](FntrEntreeMots*) { bureau::touches(QStringLiteral("ctrl+v")); },
         [](FntrEntreeMots* f) { EXPECT_EQ(f->texte(), kListe); }},
        {"Ctrl+N", false, [](FntrEntreeMots*) { bureau::touches(QStringLiteral("ctrl+n")); },
         [](FntrEntreeMots* f) {
             EXPECT_TRUE(f->texte().isEmpty());
             EXPECT_EQ(lignes(), 0);
         }},
        {"Ctrl+N, progress window", true, [](FntrEntreeMots*) { bureau::touches(QStringLiteral("ctrl+n")); },
         [](FntrEntreeMots* f) {
             EXPECT_TRUE(f->texte().isEmpty());
             EXPECT_EQ(lignes(), 0);
         }},
        {"a click at the start of the field, then a word", false,
         [](FntrEntreeMots* f) {
             bureau::cliquerEcran(ecranDe(f->ChampTexte->viewport(), QPoint(1, 4)));
             taper(QStringLiteral("zut"));
         },
         commenceParZut},
        {"the close box", false, [](FntrEntreeMots* f) { bureau::fermerParLeGestionnaire(f); },
         [](FntrEntreeMots* f) { EXPECT_TRUE(!f || !f->isVisible()) << "la fenêtre ne s'est pas fermée"; }},
        {"Escape, progress window", true, [](FntrEntreeMots*) { bureau::touches(QStringLiteral("Escape")); },
         [](FntrEntreeMots* f) {
             EXPECT_EQ(lignes(), 0) << "Escape n'a pas annulé";
             EXPECT_EQ(f->texte(), texteLong());
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (!e) {
            FntrEntreeMots::montrer();
            e = FntrEntreeMots::instance();
            ASSERT_TRUE(bureau::attendreCadre(e));
        }
        Services::ListeMots().deleteAllRows();
        e->setTexte(texteLong());
        QApplication::clipboard()->setText(kListe);
        auClavier();
        // The insertion point at the start, or a few letters further for
        // the click (which brings it back to the start).
        QTextCursor curseur = e->ChampTexte->textCursor();
        curseur.setPosition(QByteArray(c.nom).startsWith("a click") ? 5 : 0);
        e->ChampTexte->setTextCursor(curseur);
        demandes.clear();
        FntrEntreeMots* f = e;
        EXPECT_TRUE(pendant([f] { f->BtnRecopier_Action(); }, c.avecFenetre, [&] { c.geste(f); }))
            << "la commande a fini avant le geste, ou sa fenêtre de progression n'est pas venue";
        laisserFinir();
        c.verifier(e);
    }
}

// Ctrl+Z of a paste gives back the long text and rebuilds its table;
// « Annuler » of that rebuild takes the whole undo back.
TEST_F(TravailLongBureau, AnnulerOfTheRebuildAfterCtrlZLeavesEverythingAsBeforeIt)
{
    e->setTexte(texteLong());
    e->BtnRecopier_Action();
    QApplication::clipboard()->setText(kListe);
    auClavier();
    bureau::touches(QStringLiteral("ctrl+v"));
    ASSERT_TRUE(bureau::attendre([this] { return e->texte() == kListe; }));
    e->BtnRecopier_Action();
    ASSERT_EQ(lignes(), 5);
    const QVector<QStringList> table = Services::ListeMots().allRows();
    const bool icones = e->BtnQuelvine->isEnabled();
    const int annulables = e->ChampTexte->document()->availableUndoSteps();
    const int refaisables = e->ChampTexte->document()->availableRedoSteps();

    // Ctrl+Z; « Annuler » clicked once the progress window of the rebuild
    // is on the screen.
    auClavier();
    TravailLong::setDelaiFenetre(0);
    bool clique = false;
    QElapsedTimer vue;
    QTimer guet;
    guet.setInterval(50);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        QProgressDialog* p = fenetreProgres();
        if (clique || !p || !bureau::visibleALEcran(p))
            return;
        // Drawn on the screen before it is looked at.
        if (!vue.isValid())
            vue.start();
        if (vue.elapsed() < 400)
            return;
        auto* bouton = p->findChild<QPushButton*>();
        if (!bouton)
            return;
        EXPECT_EQ(bouton->text(), QStringLiteral("Annuler"));
        EXPECT_FALSE(bouton->isDefault() || bouton->autoDefault()) << "Entrée presserait « Annuler »";
        EXPECT_EQ(bouton->focusPolicy(), Qt::NoFocus) << "Espace presserait « Annuler »";
        bureau::capture(QStringLiteral("travail-long-progression.png"));
        clique = true;
        bureau::cliquer(bouton, bouton->rect().center());
    });
    guet.start();
    bureau::touches(QStringLiteral("ctrl+z"));
    ASSERT_TRUE(bureau::attendre([&] { return clique && QApplication::overrideCursor() == nullptr; }))
        << "pas de fenêtre de progression";
    guet.stop();
    TravailLong::setDelaiFenetre(1000);
    laisserFinir();
    EXPECT_EQ(e->texte(), kListe);
    EXPECT_EQ(Services::ListeMots().allRows(), table);
    EXPECT_EQ(e->BtnQuelvine->isEnabled(), icones);
    EXPECT_EQ(e->ChampTexte->document()->availableUndoSteps(), annulables);
    EXPECT_EQ(e->ChampTexte->document()->availableRedoSteps(), refaisables);
    // The undo is still there to make: it gives back the long text.
    TravailLong::setDelaiFenetre(3'600'000);
    e->chooseMenu(QStringLiteral("EditUndo"));
    EXPECT_EQ(e->texte(), texteLong());
}

namespace {
// A window of "another program" that drags a text: the drag goes through
// the X server as any program's does. Drags `texte` to the point of the
// screen with the real mouse and returns the action its target told it.
Qt::DropAction glisser(QWidget* source, const QPoint& vers, const QString& texte, Qt::DropAction action)
{
    const QPoint depart = bureau::rectangleClient(source).center();
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(depart.x()),
                                              QString::number(depart.y())});
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
    QProcess::startDetached(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("sleep 0.15; xdotool mousemove %1 %2; sleep 0.1; xdotool mousemove %3 %4; "
                                              "sleep 0.15; xdotool mouseup 1")
                                   .arg(vers.x() - 6)
                                   .arg(vers.y())
                                   .arg(vers.x())
                                   .arg(vers.y())});
    auto* drag = new QDrag(source);
    auto* donnees = new QMimeData;
    donnees->setText(texte);
    drag->setMimeData(donnees);
    return drag->exec(Qt::CopyAction | Qt::MoveAction, action);
}

// The source window, in the bottom right corner of the screen, away from the
// word-entry window's field.
std::unique_ptr<QWidget> fenetreSource()
{
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle(QStringLiteral("Autre programme"));
    w->resize(120, 60);
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    w->move(ecran.right() - 160, ecran.bottom() - 110);
    w->show();
    EXPECT_TRUE(bureau::attendreCadre(w.get()));
    return w;
}
} // namespace

// A text dropped in the field while each long command works on it.
TEST_F(TravailLongBureau, ADropDuringALongCommandIsRefused)
{
    const QString fichier = QDir(QDir::tempPath()).filePath(QStringLiteral("travail-long-ouvrir.txt"));
    const QString texteOuvert = texteLong().left(texteLong().lastIndexOf(QLatin1Char('\n'), 15'000'000) + 1);
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Within the import's 16 MiB of bytes.
        f.write(texteOuvert.toUtf8());
    }
    const std::unique_ptr<QWidget> source = fenetreSource();
    const struct {
        const char* nom;
        std::function<void(FntrEntreeMots*)> commande;
        bool ouverture;
    } cas[] = {
        {"Recopier", [](FntrEntreeMots* f) { f->BtnRecopier_Action(); }, false},
        {"Extraire", [](FntrEntreeMots* f) { f->BtnExtraire_Action(); }, false},
        {"Ouvrir", [](FntrEntreeMots* f) { f->chooseMenu(QStringLiteral("FichierOuvrir")); }, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        e->setTexte(c.ouverture ? QStringLiteral("un petit texte\n") : texteLong());
        cheminOuvrir = fichier;
        const QString avant = c.ouverture ? texteOuvert : e->texte();
        Qt::DropAction recu = Qt::CopyAction;
        FntrEntreeMots* f = e;
        const QPoint cible = ecranDe(f->ChampTexte->viewport(), QPoint(20, 8));
        EXPECT_TRUE(pendant([&] { c.commande(f); }, false,
                            [&] { recu = glisser(source.get(), cible, QStringLiteral("INTRUS "), Qt::CopyAction); },
                            0, true))
            << "la commande a fini avant le dépôt";
        // An opened text reaches the field once the open has ended, later on
        // a loaded machine: waited for, then time left for a drop that was
        // wrongly held to land.
        bureau::attendre([&] { return e->texte() == avant; });
        laisserFinir();
        EXPECT_EQ(recu, Qt::IgnoreAction);
        EXPECT_FALSE(e->texte().contains(QStringLiteral("INTRUS")));
        EXPECT_EQ(e->texte(), avant);
    }
    QFile::remove(fichier);
}

// A move-drop that the field's limits refuse, from another program and inside
// the field: its source is told « ignored », nothing leaves the field, the
// message says why.
TEST_F(TravailLongBureau, AMoveDropThatTheLimitsRefuseTakesNothingAndTellsItsSource)
{
    // One line of 99,990 letters: 15 more make it too long.
    const QString debut = QStringLiteral("mots deplaces\n");
    const QString longue = QString(99'990, QLatin1Char('a'));
    const QString texte = debut + longue + QStringLiteral("\nfin\n");
    const std::unique_ptr<QWidget> source = fenetreSource();

    // From another program, dropped in the long line.
    e->setTexte(texte);
    auClavier();
    demandes.clear();
    QTextCursor dansLongue(e->ChampTexte->document()->findBlockByNumber(1));
    dansLongue.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
    const QRect r = e->ChampTexte->cursorRect(dansLongue);
    const QPoint cible = ecranDe(e->ChampTexte->viewport(), r.center());
    const Qt::DropAction recu = glisser(source.get(), cible, QStringLiteral("un passage deplace"), Qt::MoveAction);
    bureau::patienter(500);
    EXPECT_EQ(recu, Qt::IgnoreAction) << "la source croit le texte déplacé";
    EXPECT_EQ(e->texte(), texte);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().contains(QStringLiteral("ligne trop longue"))) << messages().front().toStdString();

    // Inside the field: « mots deplaces » moved into the long line.
    demandes.clear();
    QTextCursor selection(e->ChampTexte->document());
    selection.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 13);
    e->ChampTexte->setTextCursor(selection);
    QTextCursor milieu(selection);
    milieu.setPosition(6);
    const QPoint depart = ecranDe(e->ChampTexte->viewport(), e->ChampTexte->cursorRect(milieu).center());
    bureau::outil(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(depart.x()), QString::number(depart.y()),
                   QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.3"),
                   QStringLiteral("mousemove"), QString::number(depart.x() + 10), QString::number(depart.y() + 4),
                   QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("mousemove"),
                   QString::number(cible.x() - 5), QString::number(cible.y()), QStringLiteral("sleep"),
                   QStringLiteral("0.3"), QStringLiteral("mousemove"), QString::number(cible.x()),
                   QString::number(cible.y()), QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("mouseup"),
                   QStringLiteral("1")});
    ASSERT_TRUE(bureau::attendre([this] { return !messages().isEmpty(); }, 5000)) << "aucun message";
    EXPECT_EQ(e->texte(), texte) << "les mots déplacés sont partis";
    EXPECT_TRUE(messages().front().contains(QStringLiteral("ligne trop longue"))) << messages().front().toStdString();
}
