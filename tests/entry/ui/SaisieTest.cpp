// The word-entry window as text goes in and rows are moved: the text kept as
// typed (no-break spaces), text dropped or pasted with the middle button going
// in at the pointer, every edit of the field and every command that replaces
// the text undone by Annuler in the order they happened, plain-text files
// read in their own encoding, and several selected rows dragged together.
#include <functional>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include "app/Services.h"
#include "app/ui/Cablage.h"
#include "documents/ui/ChargementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "entry/ui/Navigation.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

namespace {

QString S(const char16_t* t) { return QString::fromUtf16(t); }

const QChar kInsecableFine(0x202F);

class Saisie : public ::testing::Test, protected testsupport::ReponsesDialogues {
protected:
    Saisie() : ReponsesDialogues(0) {}

    void SetUp() override
    {
        testsupport::resetSharedState();
        inscrireFenetres();
        Navigation::oublierDemandes();
        platform::plainRandom().seed(4242);
        ASSERT_TRUE(dossier.isValid());
        repondreAuxDialogues();
        w = FntrEntreeMots::instance();
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Services::Dirty = false;
        Services::NePasQuitter = false;
        if (FntrEntreeMots::exists())
            FntrEntreeMots::instance()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Dialogs::setResponder({});
        Services::ListeMots().deleteAllRows();
        testsupport::resetSharedState();
    }

    // Types the text key by key into the field (Return for a line feed).
    void taper(const QString& t)
    {
        w->ChampTexte->setFocus();
        for (QChar c : t) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(w->ChampTexte, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, w->ChampTexte, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    QStringList colonne(int c) const
    {
        QStringList r;
        for (int i = 0; i < Services::ListeMots().rows(); ++i)
            r << Services::ListeMots().cell(i, c);
        return r;
    }
    // The point of the field's viewport just before character position p.
    QPoint pointAvant(int p) const
    {
        QTextCursor c(w->ChampTexte->document());
        c.setPosition(p);
        const QRect r = w->ChampTexte->cursorRect(c);
        return QPoint(r.left() + 1, r.center().y());
    }
    QString chemin(const QString& nom) const { return QDir(dossier.path()).filePath(nom); }
    // The words of the table in order, one space between them.
    std::string ordre() const { return colonne(0).join(QLatin1Char(' ')).toStdString(); }
    // Selects the characters from `debut` to `fin` of the field, which has the focus.
    void selectionner(int debut, int fin)
    {
        w->activateWindow();
        w->ChampTexte->setFocus();
        QTextCursor c = w->ChampTexte->textCursor();
        c.setPosition(debut);
        c.setPosition(fin, QTextCursor::KeepAnchor);
        w->ChampTexte->setTextCursor(c);
        QApplication::processEvents();
    }
    // Text dropped on the field just before character position p.
    void deposerTexte(const QString& texte, int p)
    {
        QMimeData m;
        m.setText(texte);
        const QPoint point = pointAvant(p);
        QWidget* v = w->ChampTexte->viewport();
        QDragEnterEvent entree(point, Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &entree);
        QDragMoveEvent deplacement(point, Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &deplacement);
        QDropEvent depot(QPointF(point), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &depot);
    }
    // Text pasted with the middle button just before character position p.
    void collerAuMilieu(const QString& texte, int p)
    {
        QClipboard* cb = QGuiApplication::clipboard();
        if (cb->supportsSelection()) {
            cb->setText(texte, QClipboard::Selection);
            QTest::mouseClick(w->ChampTexte->viewport(), Qt::MiddleButton, {}, pointAvant(p));
            return;
        }
        // Without a selection clipboard (the offscreen platform) the middle
        // button hands its text to the field the same way: as mime data at
        // the pointer.
        w->ChampTexte->setTextCursor(w->ChampTexte->cursorForPosition(pointAvant(p)));
        QMimeData m;
        m.setText(texte);
        // insertFromMimeData is what the middle button's release calls.
        struct Acces : QPlainTextEdit {
            using QPlainTextEdit::insertFromMimeData;
        };
        (w->ChampTexte->*(&Acces::insertFromMimeData))(&m);
    }
    bool annulerOffert()
    {
        w->updateMenus();
        return w->menuItem(QStringLiteral("EditUndo"))->isEnabled();
    }

    FntrEntreeMots* w = nullptr;
    QTemporaryDir dossier;
};

} // namespace

// --- No-break spaces -----------------------------------------------------------

TEST_F(Saisie, NoBreakSpacesTypedStayInTheTextTheTableAndTheSavedList)
{
    const QString texte = S(u"Le \u00ab\u00a0maison\u00a0\u00bb du jardinier, la \u00ab\u00a0cabane\u00a0\u00bb "
                            u"voisine et le potager.\nUne ligne\u202fde plus");
    taper(texte);
    ASSERT_EQ(w->texte(), texte);

    // The extraction takes the no-break spaces and the guillemets for what
    // they are, a space and punctuation: the words come out bare.
    w->BtnExtraire->click();
    QStringList mots = colonne(0);
    EXPECT_TRUE(mots.contains(S(u"maison"))) << mots.join(u'|').toStdString();
    EXPECT_TRUE(mots.contains(S(u"cabane")));
    for (const QString& mot : mots) {
        EXPECT_FALSE(mot.contains(QChar(0x00a0)) || mot.contains(QChar(0x00ab)) || mot.contains(QChar(0x00bb)))
            << mot.toStdString();
    }
    ASSERT_GE(mots.size(), 4);
    const QVector<QStringList> lignes = Services::ListeMots().allRows();

    // Saved, a new list, then the saved list opened again: nothing lost.
    cheminSauver = chemin(QStringLiteral("Guillemets.Kz1"));
    w->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_TRUE(QFile::exists(cheminSauver)) << messages().join(u'|').toStdString();
    w->chooseMenu(QStringLiteral("FichierNouveau"));
    ASSERT_EQ(Services::ListeMots().rows(), 0);
    cheminOuvrir = cheminSauver;
    Services::Dirty = false;
    w->chooseMenu(QStringLiteral("FichierOuvrir"));
    w = FntrEntreeMots::instance();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(colonne(0), mots);
    EXPECT_EQ(Services::ListeMots().cell(0, 3), lignes[0][3]);
    // The narrow no-break space has no place in the document's character set;
    // the ordinary no-break space comes back in its place.
    EXPECT_EQ(w->texte().section(QLatin1Char('\n'), 0, 0), texte.section(QLatin1Char('\n'), 0, 0));
    EXPECT_EQ(w->texte().section(QLatin1Char('\n'), 1, 1), S(u"Une ligne\u00a0de plus"));
}

TEST_F(Saisie, NoBreakSpacesPastedStayInTheText)
{
    const QString colle = S(u"\u00ab\u00a0chat\u00a0\u00bb\tun animal\r\n\u00ab\u202fchien\u202f\u00bb\tun autre");
    Clipboard::setText(colle);
    QTest::keyClick(w->ChampTexte, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->texte(), S(u"\u00ab\u00a0chat\u00a0\u00bb --> un animal\n\u00ab\u202fchien\u202f\u00bb --> un autre"));
    w->BtnRecopier->click();
    EXPECT_TRUE(colonne(0).contains(S(u"\u00ab\u00a0chat\u00a0\u00bb"))) << colonne(0).join(u'|').toStdString();
    // Copied back, they are still there.
    w->BtnEgal_Action();
    EXPECT_TRUE(w->texte().contains(S(u"\u00ab\u00a0chat\u00a0\u00bb --> un animal\n")));
    EXPECT_TRUE(w->texte().contains(kInsecableFine));
}

// --- Middle button, drops and undo ---------------------------------------------

TEST_F(Saisie, MiddleButtonPastesTheSelectionAtThePointer)
{
    w->ChampTexte->setPlainText(QStringLiteral("un chat noir"));
    collerAuMilieu(QStringLiteral("gris\tet"), 7);
    EXPECT_EQ(w->texte(), QStringLiteral("un chatgris --> et noir"));
}

TEST_F(Saisie, DropInsertsAtThePointer)
{
    w->ChampTexte->setPlainText(QStringLiteral("un chat noir\net un chien"));
    EXPECT_TRUE(w->ChampTexte->acceptDrops());
    QMimeData m;
    m.setText(QStringLiteral(" gris\r\nclair"));
    QDragEnterEvent entree(pointAvant(7), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->ChampTexte->viewport(), &entree);
    EXPECT_TRUE(entree.isAccepted());
    deposerTexte(QStringLiteral(" gris\r\nclair"), 7);
    EXPECT_EQ(w->texte(), QStringLiteral("un chat gris\nclair noir\net un chien"));
}

TEST_F(Saisie, EveryEditOfTheFieldIsUndoneByAnnuler)
{
    const QString avant = QStringLiteral("un chat noir");
    const struct Cas {
        const char* nom;
        std::function<void()> editer;
        QString apres;
    } cas[] = {
        {"typing", [this] { selectionner(12, 12); taper(QStringLiteral(" gris")); },
         QStringLiteral("un chat noir gris")},
        {"typing over a selection", [this] { selectionner(3, 7); taper(QStringLiteral("chien")); },
         QStringLiteral("un chien noir")},
        {"Backspace", [this] {
             selectionner(7, 7);
             QTest::keyClick(w->ChampTexte, Qt::Key_Backspace);
         }, QStringLiteral("un cha noir")},
        {"Tab", [this] {
             selectionner(7, 7);
             QTest::keyClick(w->ChampTexte, Qt::Key_Tab);
         }, QStringLiteral("un chat -->  noir")},
        {"Effacer", [this] {
             selectionner(2, 7);
             ASSERT_TRUE(w->chooseMenu(QStringLiteral("EditClear")));
         }, QStringLiteral("un noir")},
        {"Couper", [this] {
             selectionner(7, 12);
             ASSERT_TRUE(w->chooseMenu(QStringLiteral("EditCut")));
         }, QStringLiteral("un chat")},
        {"Ctrl+X", [this] {
             selectionner(0, 3);
             QTest::keyClick(w->ChampTexte, Qt::Key_X, Qt::ControlModifier);
         }, QStringLiteral("chat noir")},
        {"middle button", [this] { collerAuMilieu(QStringLiteral("gris\tet"), 7); },
         QStringLiteral("un chatgris --> et noir")},
        {"drop", [this] { deposerTexte(QStringLiteral(" gris"), 7); }, QStringLiteral("un chat gris noir")},
        {"Coller", [this] {
             Clipboard::setText(QStringLiteral("autre\tchose"));
             QTest::keyClick(w->ChampTexte, Qt::Key_V, Qt::ControlModifier);
         }, QStringLiteral("autre --> chose")},
    };
    bool parLeMenu = false;
    for (const Cas& c : cas) {
        w->ChampTexte->setPlainText(avant);
        ASSERT_FALSE(annulerOffert()) << c.nom;
        c.editer();
        ASSERT_EQ(w->texte(), c.apres) << c.nom;
        ASSERT_TRUE(annulerOffert()) << c.nom;
        // Edition > Annuler and Ctrl+Z in turn.
        parLeMenu = !parLeMenu;
        if (parLeMenu)
            w->chooseMenu(QStringLiteral("EditUndo"));
        else
            QTest::keyClick(w->ChampTexte, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w->texte(), avant) << c.nom;
        EXPECT_FALSE(annulerOffert()) << c.nom;
    }
}

TEST_F(Saisie, CommandsAndTypingAreUndoneInTurn)
{
    const QString t0 = QStringLiteral("chat --> animal\nchien --> ami\ncheval --> monture");
    w->ChampTexte->setPlainText(t0);
    w->BtnRecopier->click();
    // A command, typing, another command.
    w->BtnInverser->click();
    const QString t1 = w->texte();
    ASSERT_EQ(t1, QStringLiteral("animal --> chat\nami --> chien\nmonture --> cheval\n"));
    w->ChampTexte->moveCursor(QTextCursor::End);
    taper(QStringLiteral("souris"));
    const QString t2 = w->texte();
    ASSERT_EQ(t2, t1 + QStringLiteral("souris"));
    ASSERT_EQ(colonne(0), (QStringList{QStringLiteral("monture"), QStringLiteral("animal"), QStringLiteral("ami")}));
    bouton = 0;
    w->BtnEgal->click();
    ASSERT_NE(w->texte(), t2);

    // Undone in reverse order: undoing a command gives back the text before
    // it and rebuilds the table from it; undoing the typing changes the text
    // only.
    w->chooseMenu(QStringLiteral("EditUndo"));
    EXPECT_EQ(w->texte(), t2);
    EXPECT_EQ(colonne(0), (QStringList{QStringLiteral("monture"), QStringLiteral("animal"), QStringLiteral("souris"),
                                       QStringLiteral("ami")}));
    QTest::keyClick(w->ChampTexte, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->texte(), t1);
    EXPECT_EQ(Services::ListeMots().rows(), 4);
    w->grab().save(testsupport::outputPath(QStringLiteral("saisie-frappe-annulee.png")));
    w->chooseMenu(QStringLiteral("EditUndo"));
    EXPECT_EQ(w->texte(), t0);
    EXPECT_EQ(colonne(0), (QStringList{QStringLiteral("cheval"), QStringLiteral("chien"), QStringLiteral("chat")}));
    EXPECT_FALSE(annulerOffert());
}

TEST_F(Saisie, ThreeNewListsEachStartTheirOwnUndoHistory)
{
    // Each "Nouveau" over an unsaved list asks first; "Non" gives it up, and
    // Annuler never brings a list given up back into the new one.
    bouton = 1;
    const QStringList listes = {QStringLiteral("chat\nchien\ncheval"), QStringLiteral("rouge\nvert\nbleu"),
                                QStringLiteral("un\ndeux\ntrois")};
    for (const QString& l : listes) {
        w->ChampTexte->moveCursor(QTextCursor::End);
        taper(l);
        ASSERT_TRUE(Services::Dirty);
        w->chooseMenu(QStringLiteral("FichierNouveau"));
        ASSERT_EQ(w->texte(), QString());
    }
    EXPECT_EQ(questions().size(), 3);
    EXPECT_FALSE(annulerOffert());
    w->chooseMenu(QStringLiteral("EditUndo"));
    EXPECT_EQ(w->texte(), QString());
    // Typing in the new list is undone within it, back to the empty field.
    taper(listes[2]);
    while (annulerOffert())
        w->chooseMenu(QStringLiteral("EditUndo"));
    EXPECT_EQ(w->texte(), QString());
}

TEST_F(Saisie, EveryCommandThatReplacesTheTextCanBeUndone)
{
    const QString mien = S(u"mes mots à moi\nchat --> animal\nchien --> ami");
    w->ChampTexte->setPlainText(mien);
    w->BtnRecopier->click();

    // Ctrl+V.
    Clipboard::setText(QStringLiteral("autre chose"));
    QTest::keyClick(w->ChampTexte, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(w->texte(), QStringLiteral("autre chose"));
    w->updateMenus();
    ASSERT_TRUE(w->menuItem(QStringLiteral("EditUndo"))->isEnabled());
    QTest::keyClick(w->ChampTexte, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->texte(), mien);
    EXPECT_FALSE(annulerOffert());

    // Edition > Coller, with the table holding the focus, then Edition > Annuler.
    w->ListeMots->setFocus();
    EXPECT_TRUE(w->chooseMenu(QStringLiteral("EditionColler")));
    ASSERT_EQ(w->texte(), QStringLiteral("autre chose"));
    w->chooseMenu(QStringLiteral("EditUndo"));
    EXPECT_EQ(w->texte(), mien);

    // Fichier > Nouveau, its question answered "Non": the new list starts its
    // own history, and Annuler does not bring the text given up back.
    bouton = 1;
    w->chooseMenu(QStringLiteral("FichierNouveau"));
    ASSERT_EQ(w->texte(), QString());
    EXPECT_FALSE(annulerOffert());
    w->chooseMenu(QStringLiteral("EditUndo"));
    EXPECT_EQ(w->texte(), QString());
    EXPECT_EQ(colonne(0).size(), 0);
    w->ChampTexte->setPlainText(mien);
    w->BtnRecopier->click();
    ASSERT_EQ(colonne(0).size(), 3);

    // After two other commands the latest replacement is still the one undone:
    // copy back ("Oui"), swap, paste, then two undos walk back two steps.
    bouton = 0;
    w->BtnEgal_Action();
    const QString copie = w->texte();
    w->BtnInverser_Action();
    const QString echange = w->texte();
    ASSERT_NE(copie, echange);
    w->chooseMenu(QStringLiteral("EditionColler"));
    ASSERT_EQ(w->texte(), QStringLiteral("autre chose"));
    w->chooseMenu(QStringLiteral("EditUndo"));
    EXPECT_EQ(w->texte(), echange);
    w->chooseMenu(QStringLiteral("EditUndo"));
    EXPECT_EQ(w->texte(), copie);

    // A paste that changes nothing takes no undo step: the next Annuler
    // takes back the copy back, the first step left.
    Clipboard::setText(copie);
    w->chooseMenu(QStringLiteral("EditionColler"));
    w->chooseMenu(QStringLiteral("EditUndo"));
    EXPECT_EQ(w->texte(), mien);
    EXPECT_FALSE(annulerOffert());
}

// --- Plain text in Mac OS Roman ---------------------------------------------------

TEST_F(Saisie, MacRomanTextFileOpensWithItsAccents)
{
    const QString texte = S(u"Le garçon très âgé a mangé où\u00a0? L\u2019œuvre du château, côte à côte.\n"
                            u"\u00ab\u00a0Un été à Mâcon\u00a0\u00bb");
    const struct {
        const char* nom;
        QByteArray octets;
    } fichiers[] = {
        {"mac.txt", Encodings::toMacRoman(texte).replace('\n', '\r')},
        {"windows.txt", Encodings::toWindows1252(texte).replace("\n", "\r\n")},
        {"utf8.txt", Encodings::toUtf8(texte)},
    };
    for (const auto& f : fichiers) {
        const QString c = chemin(QString::fromLatin1(f.nom));
        QFile fichier(c);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(f.octets);
        fichier.close();
        ASSERT_TRUE(Documents::importerFichierDocument(c)) << f.nom;
        FntrEntreeMots* e = FntrEntreeMots::instance();
        EXPECT_EQ(e->texte(), texte) << f.nom;
        e->BtnExtraire->click();
        const QStringList mots = colonne(0);
        EXPECT_TRUE(mots.contains(S(u"château"))) << f.nom << ": " << mots.join(u'|').toStdString();
        for (const QString& m : mots)
            for (QChar ch : m)
                EXPECT_TRUE(ch.isPrint()) << f.nom << ": " << m.toStdString();
        if (f.nom == fichiers[0].nom)
            e->grab().save(testsupport::outputPath(QStringLiteral("saisie-texte-mac-roman.png")));
    }
}

// --- Dragging rows ------------------------------------------------------------------

namespace {
struct AccesListe : ListBox {
    using ListBox::dropEvent;
};
// Ends a drag of the list box's selected rows at the point p of its viewport.
// Qt hands a drop to the list box only when the drag started in the list box
// itself, which no synthetic event can claim (and the offscreen platform runs
// no drag), so the drop goes to the list box's drop handler directly, with
// what its own drag carries.
void deposer(ListBox* l, const QPoint& p)
{
    std::unique_ptr<QMimeData> m(l->model()->mimeData(l->selectionModel()->selectedIndexes()));
    QDropEvent depot(QPointF(p), Qt::MoveAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    (l->*(&AccesListe::dropEvent))(&depot);
}
QPoint centreLigne(ListBox* l, int r) { return l->visualRect(l->model()->index(r, 0)).center(); }
} // namespace

TEST_F(Saisie, DraggingSeveralSelectedRowsMovesThemAll)
{
    w->ChampTexte->setPlainText(QStringLiteral("une\ndeux\ntrois\nquatre\ncinq\nsix\nsept\nhuit"));
    w->BtnRecopier->click();
    // The order of the text, whatever the sort did.
    Services::ListeMots().sortRows([](const QStringList& a, const QStringList& b) {
        const QStringList rang = {QStringLiteral("une"), QStringLiteral("deux"), QStringLiteral("trois"),
                                  QStringLiteral("quatre"), QStringLiteral("cinq"), QStringLiteral("six"),
                                  QStringLiteral("sept"), QStringLiteral("huit")};
        return rang.indexOf(a[0]) < rang.indexOf(b[0]);
    });
    ASSERT_EQ(ordre(), "une deux trois quatre cinq six sept huit");
    QApplication::processEvents();
    ListBox* l = w->ListeMots;

    // Rows "trois" and "six" picked with a click and a Ctrl+click.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centreLigne(l, 2));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, centreLigne(l, 5));
    ASSERT_EQ(l->selectedRows(), (QVector<int>{2, 5}));

    // Dragged onto the first row: both go to the top, in their order, and stay selected.
    Services::Dirty = false;
    deposer(l, centreLigne(l, 0));
    EXPECT_EQ(ordre(), "trois six une deux quatre cinq sept huit");
    EXPECT_EQ(l->selectedRows(), (QVector<int>{0, 1}));
    EXPECT_FALSE(Services::Dirty);
    // Every cell of a row moves with it.
    EXPECT_EQ(Services::ListeMots().cell(1, 3), QStringLiteral("six"));
    EXPECT_EQ(Services::ListeMots().cell(1, 2), QStringLiteral("SIX"));

    // Dragged down onto "cinq": they go after it.
    deposer(l, centreLigne(l, 5));
    EXPECT_EQ(ordre(), "une deux quatre cinq trois six sept huit");
    // Below the last row: to the end.
    deposer(l, QPoint(20, l->viewport()->height() - 3));
    EXPECT_EQ(ordre(), "une deux quatre cinq sept huit trois six");
    // Onto one of the dragged rows: nothing moves.
    deposer(l, centreLigne(l, 6));
    EXPECT_EQ(ordre(), "une deux quatre cinq sept huit trois six");

    // Three scattered rows dragged into the middle keep their order.
    l->setListIndex(0);
    l->setSelected(3, true);
    l->setSelected(7, true);
    deposer(l, centreLigne(l, 5));
    EXPECT_EQ(ordre(), "deux quatre sept huit une cinq six trois");
    EXPECT_EQ(Services::ListeMots().rows(), 8);
}
