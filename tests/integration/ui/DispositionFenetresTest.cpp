// Every window and dialog as the user sees it, at its default size and at the
// smallest size it allows: every text of a label or a button fits its control
// in the control's own font, no two controls overlap unless one holds the
// other, the content area has the size the controls are laid out for, and the
// Tab key walks the controls in the form's order. A screenshot of each window
// at each size is kept in the test output folder.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include "app/ui/FenetrePuzzle.h"
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/FenetrePrincipale.h"
#include "app/ui/Images.h"
#include "auxiliary/ui/Canevas.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "auxiliary/ui/FntrAccueil.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "auxiliary/ui/FntrAide.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "entry/EntreeLogique.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/ui/FntrListes.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "preferences/ui/FntrPreferences.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrMotForce.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {

// One window as the check sees it: its named controls (for the messages, the
// overlaps that the form intends and the Tab order), and the sizes of its
// content area.
struct Fenetre {
    // The openers below fill this with a window they get from the application's own classes, and
    // nothing here deletes it, so the pointer is only borrowed for the length of one test.
    QWidget* fenetre = nullptr;
    // Each name is the member's own name, made by the macro C from the same word that reads the
    // pointer, so name and control cannot drift apart. A control left out still gets checked, but
    // messages then call it by its class and text, and it can match neither an intended overlap
    // nor an entry of the Tab order.
    std::vector<std::pair<QString, QWidget*>> controles;
    // Pairs of controls that the form lays one over the other, with the reason.
    std::vector<std::tuple<QString, QString, const char*>> chevauchementsVoulus;
    // The controls that take the keyboard focus, in the order of the Tab chain.
    QStringList ordreTab;
    // Both sizes are those of the content area, as tailleContenu() measures it, so the height of a
    // menu bar is not part of them.
    QSize contenuDefaut;
    QSize contenuMinimum;  // equal to contenuDefaut for a window of fixed size
};

// Holds only the function that opens the window, not the window itself. The table of cases can
// therefore be built before there is an application object, and a window is made when its test
// runs, after SetUp() has filled the word table.
struct Cas {
    const char* nom;
    std::function<Fenetre()> ouvrir;
};

// GoogleTest finds this overload through the namespace of Cas and uses it when it prints a
// parameter. Without it a failing test would show the raw bytes of the struct, so it must stay in
// the same namespace as Cas.
void PrintTo(const Cas& cas, std::ostream* os) { *os << cas.nom; }

// Takes a zero-terminated UTF-16 literal, so accented words such as "éléphant" keep their letters
// whatever narrow encoding the compiler uses.
QString u(const char16_t* s) { return QString::fromUtf16(s); }

// Adds one row to the shared word table that the windows read. Column 0 is the plain word, which
// listes() reads back.
void ajouterMot(const QString& mot, const QString& definition)
{
    // The nine cells must stay in this order. For "girafe" the row starts with girafe, 6, GIRAFE
    // and the definition.
    ListeMots().addRow({mot, QString::number(mot.size()), mot.toUpper(), definition, mot.toUpper(), mot,
                        QStringLiteral("1"), mot, mot});
}

// Gives the widget whose children are checked for cut texts and overlaps. A main window answers
// with its content widget, which keeps the menu bar out of the check, while a dialog is its own
// surface.
QWidget* surface(QWidget* fenetre)
{
    if (auto* f = qobject_cast<FenetrePrincipale*>(fenetre))
        return f->contenu();
    return fenetre;
}

// Turns a control into the name used in messages, in the intended overlaps and in the Tab order.
// Those last two compare strings, so what this returns decides whether they match.
QString nomDe(const Fenetre& f, const QWidget* w)
{
    // The comparison is by pointer, so two controls with the same text still get their own names.
    for (const auto& [nom, c] : f.controles)
        if (c == w)
            return nom;
    // Reached for a control that the opener did not name. The result is then its class and text,
    // such as QLabel "Titre", with empty quotes for a control that is neither a label nor a
    // button.
    QString texte;
    if (auto* l = qobject_cast<const QLabel*>(w))
        texte = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        texte = b->text();
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + texte + QLatin1Char('"');
}

// Where a button draws its text.
QRect zoneTexte(const QAbstractButton* b)
{
    // The style works out the text area from this option and not from the widget alone, so text,
    // icon and icon size have to be copied in after initFrom(), which sets only the general state,
    // rectangle and font metrics.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        // A style may keep extra room for the frame of a default button, which leaves less for the
        // text. Without this flag such a button would be measured as an ordinary one.
        if (p->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    }
    if (qobject_cast<const QRadioButton*>(b))
        return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    // Check boxes end here, and so does any other button class that is neither a push button nor a
    // radio button.
    return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
}

// The texts of the labels, buttons and group boxes that do not fit their
// control, measured in each control's own font.
QStringList textesCoupes(const Fenetre& f)
{
    // One message is collected per text that is cut, so that a single run reports them all instead
    // of stopping at the first.
    QStringList coupes;
    const QList<QWidget*> tous = surface(f.fenetre)->findChildren<QWidget*>();
    for (QWidget* w : tous) {
        // isVisibleTo() asks whether the control would show once the window does, so a control
        // that the form hides on purpose is left out even though findChildren() returns it.
        if (!w->isVisibleTo(f.fenetre))
            continue;
        const QFontMetrics fm(w->font());
        QString texte;
        // The two sizes compared at the end of the loop: what the text needs and what the control
        // gives it. The label and button branches fill both, while the group box branch does its
        // own comparison and never gets that far.
        QSize besoin, place;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            texte = l->text();
            // A line end after the last line shows nothing where the lines
            // start at the top; centred, it moves the lines up.
            if (l->alignment() & Qt::AlignTop)
                while (texte.endsWith(QLatin1Char('\n')))
                    texte.chop(1);
            // The tags of a rich text would be measured as if they were letters, so a label set to
            // that format is passed over.
            if (texte.isEmpty() || l->textFormat() == Qt::RichText)
                continue;
            // contentsRect() already leaves out the frame, and the label's own margin is then
            // taken off each side. A contents area of 100 x 20 with a margin of 2 leaves 96 x 16
            // for the text.
            const QRect zone = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            place = zone.size();
            // The real alignment plays no part in the size a text needs, so it is measured from
            // the top left. Word wrap does matter, because it turns missing width into extra
            // lines.
            const int drapeaux = Qt::AlignLeft | Qt::AlignTop | (l->wordWrap() ? Qt::TextWordWrap : 0);
            // A wrapped label is measured at its real width, so too much text shows up as too much
            // height. An unwrapped one gets a width of 100000, which keeps its lines whole and
            // lets the width itself be compared. The height of 100000 leaves the result unbounded
            // in both cases.
            besoin = fm.boundingRect(QRect(0, 0, l->wordWrap() ? zone.width() : 100000, 100000), drapeaux, texte)
                         .size();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            texte = b->text();
            // Tool buttons are left out because zoneTexte() has no text area for them and would
            // measure them as check boxes.
            if (texte.isEmpty() || qobject_cast<QToolButton*>(b))
                continue;
            place = zoneTexte(b).size();
            // The ampersand marks the shortcut letter and is not drawn, so "&Fermer" is measured
            // as "Fermer". A button is taken to have a single line of text.
            besoin = QSize(fm.horizontalAdvance(QString(texte).remove(QLatin1Char('&'))), fm.height());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            texte = g->title();
            if (texte.isEmpty())
                continue;
            // The title has no widget of its own, so the style has to be asked where it would draw
            // it. The label and frame subcontrols and the alignment are set because the title's
            // place depends on them.
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = texte;
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            opt.textAlignment = g->alignment();
            const QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            // A title passes only when its rectangle lies wholly inside the box and is at least as
            // wide as the text. Both conditions are needed, since a style may give a full-width
            // rectangle that sticks out of the box, or one that is cut to the box and too narrow.
            if (g->rect().contains(titre) && titre.width() >= fm.horizontalAdvance(texte))
                continue;
            // The width reported as given is the part of the title's rectangle that lies inside
            // the box, which is what the user would see.
            coupes << QStringLiteral("%1: title \"%2\" needs %3 px, the box gives %4")
                          .arg(nomDe(f, w), texte)
                          .arg(fm.horizontalAdvance(texte))
                          .arg(g->rect().intersected(titre).width());
            continue;
        } else {
            // Edit fields, lists, popups and canvases end here: their contents can scroll or
            // change, and only fixed texts are measured.
            continue;
        }
        // An exact fit passes. A text of 104 x 16 in a place of 100 x 16 is reported for its
        // width, one of 100 x 16 is not.
        if (besoin.width() > place.width() || besoin.height() > place.height())
            coupes << QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                          .arg(nomDe(f, w), texte)
                          .arg(besoin.width())
                          .arg(besoin.height())
                          .arg(place.width())
                          .arg(place.height());
    }
    return coupes;
}

// Tells whether the form means these two controls to overlap. The pair counts in either order,
// because the order in which chevauchements() meets them follows the order of the children and not
// that of the list.
bool voulu(const Fenetre& f, const QString& a, const QString& b)
{
    for (const auto& [x, y, raison] : f.chevauchementsVoulus) {
        // The reason is there for the reader of the opener and has no effect on the check.
        Q_UNUSED(raison);
        if ((x == a && y == b) || (x == b && y == a))
            return true;
    }
    return false;
}

// Visible controls laid over a sibling, in the window and in each group box.
QStringList chevauchements(const Fenetre& f)
{
    QStringList trouves;
    // Each container is checked against its own direct children only. A control held by a group
    // box is thus never compared with that box, while a control merely laid over the box, with the
    // same parent as the box, is reported.
    QList<QWidget*> conteneurs{surface(f.fenetre)};
    for (QGroupBox* g : surface(f.fenetre)->findChildren<QGroupBox*>())
        conteneurs << g;
    for (QWidget* conteneur : conteneurs) {
        // The controls of a hidden group box cannot cover anything on the screen.
        if (!conteneur->isVisibleTo(f.fenetre))
            continue;
        QList<QWidget*> enfants;
        // children() also returns layouts, timers and other objects that are not widgets, and a
        // dialog may be a child of the window without lying in it. The cast and isWindow() drop
        // both kinds.
        for (QObject* o : conteneur->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(f.fenetre))
                enfants << w;
        // Starting j after i compares each pair once and never a control with itself.
        for (int i = 0; i < enfants.size(); ++i)
            for (int j = i + 1; j < enfants.size(); ++j) {
                // Both rectangles are in the coordinates of the same parent, so they can be
                // compared directly. Controls that only touch do not overlap: 10 pixels wide from
                // x = 0 and from x = 10 have nothing in common.
                const QRect commun = enfants[i]->geometry().intersected(enfants[j]->geometry());
                if (commun.isEmpty())
                    continue;
                // The names are worked out only once a real overlap is found, and the position in
                // the message is relative to the container, not to the window.
                const QString a = nomDe(f, enfants[i]), b = nomDe(f, enfants[j]);
                if (!voulu(f, a, b))
                    trouves << QStringLiteral("%1 and %2 share %3 x %4 at (%5, %6)")
                                   .arg(a, b)
                                   .arg(commun.width())
                                   .arg(commun.height())
                                   .arg(commun.x())
                                   .arg(commun.y());
            }
    }
    return trouves;
}

// The named controls in the order in which Tab goes through them.
QStringList chaineTab(const Fenetre& f)
{
    // Disabled controls are listed too, since only the focus policy and the visibility are looked
    // at. The expected order of an opener must therefore name them.
    QStringList noms;
    QWidget* w = f.fenetre;
    // The focus chain is a ring that comes back to the window. The limit ends the walk, and lets
    // the test fail on its comparison, if the ring should ever close without passing through the
    // window again.
    for (int garde = 0; garde < 10000; ++garde) {
        w = w->nextInFocusChain();
        if (w == f.fenetre)
            break;
        // Radio buttons of a group all keep their place in the chain, though
        // Tab stops only at the chosen one.
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(f.fenetre))
            continue;
        // A control that takes the focus but was not named by the opener appears under its class
        // and text, so the comparison with the expected order fails and shows it.
        const QString nom = nomDe(f, w);
        // A name is kept once, at its first place, which also folds together unnamed controls of
        // the same class and text.
        if (!noms.contains(nom))
            noms << nom;
    }
    return noms;
}

// The content area below the menu bar: the scrolling content, and the bar
// of icons below it where the window has one.
QSize tailleContenu(QWidget* fenetre)
{
    // The height is the sum of two widgets, so a default content of 750 is reached by the
    // scrolling part and the icon bar together. A window without that bar adds 0, and a dialog
    // answers with its whole size.
    if (auto* f = qobject_cast<FenetrePrincipale*>(fenetre))
        return f->contenu()->size() + QSize(0, f->barreDuBas() ? f->barreDuBas()->height() : 0);
    return fenetre->size();
}

// ---------------------------------------------------------------- the windows

#define C(w, nom) {QStringLiteral(#nom), (w)->nom}

// The checks measure the text a label holds at that moment, so the opener has to put in the widest
// text the label can show. Short counts would let a label that is too narrow pass.
Fenetre entree()
{
    auto* w = FntrEntreeMots::instance();
    w->show();
    // The longest counts the labels show: the table's 400 words and a text of
    // thousands of lines.
    w->ChampNbMots->setText(EntreeLogique::etiquetteMots(400));
    w->ChampNbMotsTexte->setText(EntreeLogique::etiquetteLignes(9999));
    return {w,
            {C(w, ChampTexte), C(w, ListeMots), C(w, ChampNbMots), C(w, ChampNbMotsTexte), C(w, BtnQuelvine),
             C(w, BtnMotCroise), C(w, BtnMotMystere), C(w, BtnEgal), C(w, GroupBox1), C(w, BtnAlpha),
             C(w, BtnAlphaInv), C(w, BtnLong), C(w, BtnLongInv), C(w, BtnHasard), C(w, BtnSupprimer),
             C(w, BtnInverser), C(w, BtnBrasser), C(w, StaticText1), C(w, StaticText2), C(w, BtnRecopier),
             C(w, BtnExtraire), C(w, Canvas1), C(w, BtnAnagrammes), C(w, MenuDefinitions), C(w, BtnMelanger1),
             C(w, BevelButton1)},
            {},
            {"ChampTexte", "ListeMots", "BtnEgal", "BtnAlpha", "BtnAlphaInv", "BtnLong", "BtnLongInv", "BtnHasard",
             "BtnSupprimer", "BtnInverser", "BtnBrasser", "BtnRecopier", "BtnExtraire", "MenuDefinitions",
             "BtnMelanger1"},
            {1000, 750},
            {800, 600}};
}

// The only opener of a main window with intended overlaps. Its smallest size gives up height
// alone: the width stays 1000, as in the crossword and mystery word windows.
Fenetre quelvine()
{
    auto* w = FntrPlacementQuelvine::instance();
    w->ChampInfos->setPlainText(QStringLiteral("Nombre de mots en entrée: 400\nNombre de lettres: 9999\n"
                                               "Nombre de cases libres: 900"));
    return {w,
            {C(w, Canvas1), C(w, GroupBox1), C(w, BtnFacile), C(w, BtnStandard), C(w, BtnDifficile),
             C(w, BtnTresFacile), C(w, GroupBox3), C(w, BtnEffacerReserves), C(w, BtnImage), C(w, MenuCasesHoriz),
             C(w, MenuCasesVert), C(w, StaticText1), C(w, StaticText2), C(w, ChampInfos), C(w, BtnPlacerQV),
             C(w, BtnImprimer), C(w, MenuPoliceGrille), C(w, BtnEntreeMots), C(w, BtnMotCroise),
             C(w, BtnMotMystere), C(w, BtnLignes), C(w, BtnMontrerQV), C(w, BtnAccentsQuVi),
             C(w, MenuPoliceListes1), C(w, ExemplePoliceListe1), C(w, BevelButton1), C(w, GroupBox2),
             C(w, BtnCroisementsPlus), C(w, BtnForcer), C(w, Label1), C(w, Label2)},
            {{"StaticText1", "MenuCasesHoriz", "the form lays the label \"H\" under the left edge of its popup"},
             {"StaticText2", "MenuCasesVert", "the form lays the label \"V\" under the left edge of its popup"}},
            {"BtnFacile", "BtnStandard", "BtnDifficile", "BtnTresFacile", "BtnCroisementsPlus", "BtnForcer",
             "BtnEffacerReserves", "BtnImage", "MenuCasesHoriz", "MenuCasesVert", "BtnPlacerQV", "BtnImprimer",
             "MenuPoliceGrille", "BtnLignes", "BtnMontrerQV", "BtnAccentsQuVi", "MenuPoliceListes1"},
            {1000, 750},
            {1000, kHauteurMinimalePuzzle}};
}

// No overlap is allowed here, not even between StaticText1 or StaticText2 and the popups, which is
// what sets this list apart from that of quelvine().
Fenetre motsCroises()
{
    auto* w = FntrPlacementMotCroise::instance();
    return {w,
            {C(w, Canvas1), C(w, ChampInfosMCr), C(w, BtnPlacerMCr), C(w, BtnImprimer), C(w, MenuPolices),
             C(w, ChampCouleurCases), C(w, ChampCouleurNumHoriz), C(w, ChampCouleurNumVert), C(w, MenuCasesHoriz),
             C(w, MenuCasesVert), C(w, StaticText1), C(w, StaticText2), C(w, GroupBox1), C(w, BtnMontrerLettres),
             C(w, BtnAucuneLettre), C(w, BtnPremLettre), C(w, BtnCroisements), C(w, BtnMotsEntiers),
             C(w, BtnEntreeMots), C(w, BtnMotMystereQuVi), C(w, BtnQuelvine), C(w, BtnOmbreMoCr),
             C(w, BtnAccentsMoCr), C(w, BtnQuViCr), C(w, BtnSansNumMoCr), C(w, MenuPoliceListes2),
             C(w, ExemplePoliceListe2), C(w, BevelButton1), C(w, Label1), C(w, Label2)},
            {},
            {"ChampInfosMCr", "BtnPlacerMCr", "BtnImprimer", "MenuPolices", "MenuCasesHoriz", "MenuCasesVert",
             "BtnMontrerLettres", "BtnAucuneLettre", "BtnPremLettre", "BtnCroisements", "BtnMotsEntiers",
             "BtnOmbreMoCr", "BtnAccentsMoCr", "BtnQuViCr", "BtnSansNumMoCr", "MenuPoliceListes2"},
            {1000, 750},
            {1000, kHauteurMinimalePuzzle}};
}

// The navigation buttons BtnEntreeMots, BtnMotCroiseQuVi and BtnQuelvine are named but missing
// from the Tab order, so the test holds only while they are hidden or take no focus.
Fenetre motMystere()
{
    auto* w = FntrPlacementMotMystere::instance();
    return {w,
            {C(w, Canvas1), C(w, BtnPlacerMoMy), C(w, BtnImprimer), C(w, MenuPolices), C(w, ChampCouleurCases),
             C(w, ChampCouleurMotMyst), C(w, BtnDefMotMystere), C(w, ListeInfosMoMy), C(w, ChampCouleurNumMoMy),
             C(w, GroupBox1), C(w, BtnMontrerLettres), C(w, BtnPremLettre), C(w, BtnPasDeLettres),
             C(w, BtnEntreeMots), C(w, BtnMotCroiseQuVi), C(w, BtnQuelvine), C(w, BtnOmbreMoCr),
             C(w, BtnAccentsMoMy), C(w, BtnSansNumMoMy), C(w, MenuPoliceListes3), C(w, ExemplePoliceListe3),
             C(w, BevelButton1), C(w, Label1), C(w, Label2)},
            {},
            {"BtnPlacerMoMy", "BtnImprimer", "MenuPolices", "BtnDefMotMystere", "ListeInfosMoMy",
             "BtnMontrerLettres", "BtnPremLettre", "BtnPasDeLettres", "BtnOmbreMoCr", "BtnAccentsMoMy",
             "BtnSansNumMoMy", "MenuPoliceListes3"},
            {1000, 750},
            {1000, kHauteurMinimalePuzzle}};
}

// Uses the window as instance() gives it, without filling in any text, so its labels and buttons
// are measured with what they hold at that point.
Fenetre anagrammes()
{
    auto* w = FntrAnagrammes::instance();
    return {w,
            {C(w, GroupBox2), C(w, BtnTypeAlea), C(w, BtnTypeAlpha), C(w, BtnQuelvine), C(w, BtnMotCroise),
             C(w, BtnMotMystere), C(w, BtnEntreeMots), C(w, Canvas1), C(w, BtnImprimer1), C(w, MenuPolices1),
             C(w, ListeAnagrammes), C(w, BtnSupprimer1), C(w, BtnMelanger)},
            {},
            {"BtnTypeAlea", "BtnTypeAlpha", "BtnImprimer1", "MenuPolices1", "ListeAnagrammes", "BtnSupprimer1",
             "BtnMelanger"},
            {1000, 750},
            {800, 600}};
}

// The expected Tab order is empty, which is a check in itself: it fails as soon as a visible
// control of this window takes the keyboard focus.
Fenetre jeu()
{
    auto* w = FntrJeuQuelvine::instance();
    // The longest texts of a game: the count of a full table, the clock after
    // a hundred minutes and the longest hint.
    w->StaticText1->setText(TxtJeuQuVi1() + QStringLiteral("300") + TxtJeuQuVi2());
    w->StaticText2->setText(QStringLiteral("100:00"));
    w->StaticText3->setText(TxtJeuQuVi6());
    return {w,
            {C(w, Canvas2), C(w, BtnEntreeMots), C(w, Canvas1), C(w, StaticText1), C(w, ListeJeuRetenus),
             C(w, StaticText2), C(w, StaticText3), C(w, BtnQuelvine1)},
            {},
            {},
            {1000, 750},
            {800, 600}};
}

// This window shows shared global state, so that state is filled before afficher() opens it. The
// opener relies on SetUp() having put at least three words in the table.
Fenetre listes()
{
    FenetreParent = NomFenetre1();
    // The retained words count from 1 and the rows of the table from 0. The loop therefore puts
    // rows 0 to 2, éléphant, girafe and hippopotame, in places 1 to 3, and NbMotsRetenus must
    // match.
    for (int i = 1; i <= 3; ++i) {
        MotRetenu(i) = ListeMots().cell(i - 1, 0);
        MotRetenuIndex(i) = i - 1;
    }
    NbMotsRetenus = 3;
    MotRejete(1) = QStringLiteral("abricot");
    NbMotsRejetes = 1;
    FntrListes::afficher();
    auto* w = FntrListes::instance();
    return {w,
            {C(w, ListeMotsRetenus), C(w, ListeMotsRejetes), C(w, BtnFermer), C(w, BtnModifier), C(w, StaticText1),
             C(w, StaticText2), C(w, TexteNbMots1), C(w, TexteNbMots2), C(w, PushButton1), C(w, PushButton2),
             C(w, StaticText3), C(w, MenuPoliceTexte)},
            {},
            {"ListeMotsRetenus", "ListeMotsRejetes", "BtnFermer", "BtnModifier", "PushButton1", "PushButton2",
             "MenuPoliceTexte"},
            {1000, 750},
            {800, 600}};
}

// For a window of fixed size like this one the default and the smallest size are the same pair, so
// both runs of the test expect the same result.
Fenetre accueil()
{
    auto* w = FntrAccueil_old::instance();
    return {w,
            {C(w, BevelButton1), C(w, BevelButton2), C(w, StaticText1), C(w, StaticText8), C(w, Canvas1),
             C(w, Canvas3), C(w, PushButton1), C(w, Label2), C(w, Label3)},
            {},
            {"BevelButton1", "BevelButton2", "PushButton1"},
            {741, 519},
            {741, 519}};
}

// The timer is stopped at once, so that it cannot go off while the test handles events and act on
// the window before it has been measured. Nothing in this window may take the focus.
Fenetre demarrage()
{
    auto* w = FntrAccueil::instance();
    w->Timer1->stop();
    return {w, {C(w, StaticText8), C(w, Canvas2), C(w, Canvas1)}, {}, {}, {492, 500}, {492, 500}};
}

// The one dialog with an intended overlap. The exception covers only this pair, so the version
// line running into any other control is still reported.
Fenetre aPropos()
{
    auto* w = FntrAPropos::instance();
    w->Show();
    return {w,
            {C(w, PushButton1), C(w, StaticText5), C(w, TexteVersion), C(w, StaticText4), C(w, StaticText7),
             C(w, Canvas2), C(w, Canvas1)},
            {{"TexteVersion", "Canvas1", "the version line reaches into the illustration's blank top margin"}},
            {"PushButton1"},
            {503, 410},
            {503, 410}};
}

// The Tab order starts with the text, then goes through the buttons and ends with PushButton9, the
// same order as in the list of controls.
Fenetre aide()
{
    auto* w = FntrAide::instance();
    w->show();
    return {w,
            {C(w, TextArea1), C(w, BtnAidePres), C(w, BtnAideEntree), C(w, BtnAideQuVi), C(w, BtnAideMoCr),
             C(w, BtnAideMoMy), C(w, BtnAideAnag), C(w, BtnAideListes), C(w, BtnAide), C(w, PushButton9)},
            {},
            {"TextArea1", "BtnAidePres", "BtnAideEntree", "BtnAideQuVi", "BtnAideMoCr", "BtnAideMoMy", "BtnAideAnag",
             "BtnAideListes", "BtnAide", "PushButton9"},
            {600, 750},
            {600, 750}};
}

// BtnVoir10Etapes and BtnChoixDemarrage are named but not in the Tab order. The test passes only
// while each of them is hidden or takes no focus, and showing one means adding it to the order.
Fenetre preferences()
{
    auto* w = FntrPreferences::instance();
    w->show();
    return {w,
            {C(w, MenuPolicesGrilles), C(w, MenuPoliceListes), C(w, BtnEnregistrerPrefs), C(w, BtnAnnulerPrefs),
             C(w, StaticText1), C(w, StaticText2), C(w, ExemplePoliceListe), C(w, ExemplePoliceGrille),
             C(w, GroupBox1), C(w, PrefCouleurCases), C(w, PrefCouleurMotMyst), C(w, PrefCouleurNumVert),
             C(w, PrefCouleurNumHoriz), C(w, StaticText3), C(w, StaticText4), C(w, StaticText5), C(w, StaticText6),
             C(w, BtnCouleursOriginales), C(w, BtnAppliquerprefs), C(w, BtnVoir10Etapes), C(w, GroupBox2),
             C(w, BtnNumStandard), C(w, BtnNumContinu), C(w, BtnNumLettres), C(w, BtnTronquerLignes),
             C(w, BtnChoixDemarrage)},
            {},
            {"MenuPolicesGrilles", "MenuPoliceListes", "BtnEnregistrerPrefs", "BtnAnnulerPrefs",
             "BtnCouleursOriginales", "BtnAppliquerprefs", "BtnNumStandard", "BtnNumContinu", "BtnNumLettres",
             "BtnTronquerLignes"},
            {521, 445},
            {521, 445}};
}

// The five buttons BtnCol0 to BtnCol4 are left out of the Tab order, so a change that makes one of
// them visible and focusable fails here.
Fenetre impressionQuelvine()
{
    auto* w = FntrPrepImpression::instance();
    return {w,
            {C(w, GroupBox1), C(w, BtnCol0), C(w, BtnCol1), C(w, BtnCol2), C(w, BtnCol3), C(w, BtnCol4),
             C(w, PushButton1), C(w, PushButton2), C(w, StaticText1), C(w, ChampTitreQuVi), C(w, Canvas1),
             C(w, CheckBox1), C(w, StaticText2), C(w, ChampAnnonceQuvi), C(w, BtnImprimerMajuscules)},
            {},
            {"PushButton1", "PushButton2", "ChampTitreQuVi", "CheckBox1", "ChampAnnonceQuvi",
             "BtnImprimerMajuscules"},
            {432, 334},
            {432, 334}};
}

// The window comes from afficher() and not from instance() as in the other print dialogs.
Fenetre impressionAnagrammes()
{
    auto* w = FntrPrepImpressionAnag::afficher();
    return {w,
            {C(w, PushButton1), C(w, PushButton2), C(w, StaticText1), C(w, ChampTitreAnag), C(w, Canvas1),
             C(w, BtnImprimerReponse)},
            {},
            {"PushButton1", "PushButton2", "ChampTitreAnag", "BtnImprimerReponse"},
            {432, 220},
            {432, 220}};
}

// Btn1ereLettre, BtnCroisem and BtnMotsEnt are named so that messages can call them by name, but
// the Tab order expects them not to be reached.
Fenetre impressionMotsCroises()
{
    auto* w = FntrPrepImpressionMCr::instance();
    return {w,
            {C(w, PushButton1), C(w, PushButton2), C(w, StaticText1), C(w, ChampTitreMoCr), C(w, Canvas1),
             C(w, BtnImprimerReponses), C(w, Btn1ereLettre), C(w, BtnImprimerNB), C(w, EditField1),
             C(w, EditField2), C(w, StaticText2), C(w, BtnCroisem), C(w, BtnMotsEnt)},
            {},
            {"PushButton1", "PushButton2", "ChampTitreMoCr", "BtnImprimerReponses", "BtnImprimerNB", "EditField1",
             "EditField2"},
            {434, 352},
            {434, 352}};
}

// Same size as the anagram print dialog, with two more controls. Of these, Btn1ereLettre is not
// expected in the Tab order.
Fenetre impressionMotMystere()
{
    auto* w = FntrPrepImpressionMoMy::instance();
    return {w,
            {C(w, PushButton1), C(w, PushButton2), C(w, StaticText1), C(w, ChampTitreMoMy), C(w, Canvas1),
             C(w, BtnImprimerReponse), C(w, Btn1ereLettre), C(w, BtnImprimerNB)},
            {},
            {"PushButton1", "PushButton2", "ChampTitreMoMy", "BtnImprimerReponse", "BtnImprimerNB"},
            {432, 220},
            {432, 220}};
}

// The word goes into the field itself and not into the count label, so the label is measured with
// the text that the dialog gives it for 31 letters, one over the limit.
Fenetre motForce()
{
    auto* w = FntrMotForce::instance();
    w->show();
    // The longest text of the count: a word over the 30 letters.
    w->ChampMotForce->setText(QString(31, QLatin1Char('a')));
    return {w,
            {C(w, ChampMotForce), C(w, StaticText1), C(w, Canvas1), C(w, BtnValiderMotForce), C(w, BtnAnnuler),
             C(w, TexteLongueurMotForce)},
            {},
            {"ChampMotForce", "BtnValiderMotForce", "BtnAnnuler"},
            {528, 139},
            {528, 139}};
}

// Here the text is put straight into the length label, so what the label has to hold does not
// depend on a word being typed in the field.
Fenetre motACacher()
{
    auto* w = FntrMotACacher::instance();
    w->show();
    w->TexteLongueurMotACacher->setText(TexteMot3());
    return {w,
            {C(w, BoxCompleter), C(w, ChampMotACacher), C(w, TexteLongueurMotACacher), C(w, BtnCompleterLettres),
             C(w, ChampCompleterLettres), C(w, BtnAleatoire), C(w, BtnCacherMot), C(w, Canvas1),
             C(w, BtnValiderMotACacher), C(w, BtnAnnuler), C(w, BtnRecommencer)},
            {},
            {"ChampMotACacher", "BtnCompleterLettres", "ChampCompleterLettres", "BtnAleatoire", "BtnCacherMot",
             "BtnValiderMotACacher", "BtnAnnuler", "BtnRecommencer"},
            {529, 236},
            {529, 236}};
}

// Works as motForce() does, through the field, but the dialog has its own height of 138, one pixel
// less.
Fenetre definitionMotMystere()
{
    auto* w = FntrMotMystere::instance();
    w->show();
    w->ChampMotMystere->setText(QString(31, QLatin1Char('a')));
    return {w,
            {C(w, ChampMotMystere), C(w, StaticText1), C(w, Canvas1), C(w, BtnValiderMotMystere), C(w, BtnAnnuler),
             C(w, TexteLongueurMotMystere)},
            {},
            {"ChampMotMystere", "BtnValiderMotMystere", "BtnAnnuler"},
            {529, 138},
            {529, 138}};
}

// The smallest case: two controls, both reached by Tab, in a window of fixed size.
Fenetre motsFantomes()
{
    auto* w = FntrDebug::instance();
    return {w, {C(w, ChampDebug), C(w, PushButton1)}, {}, {"ChampDebug", "PushButton1"}, {245, 344}, {245, 344}};
}

#undef C

// The name becomes part of the test's name and of the screenshot's file name. It must therefore be
// unique and hold only letters, digits and underscores. The 20 entries give 40 tests, two sizes
// each.
const Cas kCas[] = {
    {"EntreeMots", entree},
    {"Quelvine", quelvine},
    {"MotsCroises", motsCroises},
    {"MotMystere", motMystere},
    {"Anagrammes", anagrammes},
    {"Jeu", jeu},
    {"Listes", listes},
    {"Accueil", accueil},
    {"Demarrage", demarrage},
    {"APropos", aPropos},
    {"Aide", aide},
    {"Preferences", preferences},
    {"ImpressionQuelvine", impressionQuelvine},
    {"ImpressionAnagrammes", impressionAnagrammes},
    {"ImpressionMotsCroises", impressionMotsCroises},
    {"ImpressionMotMystere", impressionMotMystere},
    {"MotForce", motForce},
    {"MotACacher", motACacher},
    {"DefinitionMotMystere", definitionMotMystere},
    {"MotsFantomes", motsFantomes},
};

// The parameter pairs a window with a flag, true for the smallest size and false for the default
// one.
class DispositionFenetres : public ::testing::TestWithParam<std::tuple<Cas, bool>> {
protected:
    void SetUp() override
    {
        // The windows read global lists and settings, so these are put back before the words are
        // added. The other way round, the words could be lost in the reset.
        testsupport::resetSharedState();
        ListeMots().deleteAllRows();
        for (const char16_t* mot : {u"éléphant", u"girafe", u"hippopotame", u"crocodile", u"antilope", u"zèbre"})
            ajouterMot(u(mot), u(u"Un animal de la savane"));
        // Any question put through Dialogs while a window opens gets an empty answer straight
        // away, so that no test waits for a click.
        Dialogs::setResponder([](const Dialogs::Demande&) { return Dialogs::Reponses{}; });
    }
    void TearDown() override
    {
        // This flag is global and outlives the test, so it is put back here together with the word
        // table for whichever test comes next.
        NePasQuitter = false;
        ListeMots().deleteAllRows();
    }
};

TEST_P(DispositionFenetres, EveryTextFitsAndNoControlCoversAnother)
{
    // Two separate values from the tuple: the window to open and whether to test it at its
    // smallest size.
    const auto& [cas, minimum] = GetParam();
    Fenetre f = cas.ouvrir();
    ASSERT_TRUE(f.fenetre);
    f.fenetre->show();
    auto* principale = qobject_cast<FenetrePrincipale*>(f.fenetre);
    // Only a main window is resized. A dialog keeps the size it opens with, so for dialogs the two
    // runs differ only in the name of the screenshot.
    if (principale) {
        // The two calls measure different things: minimumSize() is that of the whole window with
        // its menu bar, while redimensionnerContenu() takes the size of the content. The size
        // check below compares content in both cases.
        if (minimum)
            principale->resize(principale->minimumSize());
        else
            principale->redimensionnerContenu(f.contenuDefaut.width(), f.contenuDefaut.height());
    }
    // Resize events are delivered first and the layout is then run again, so that every control is
    // in its final place before anything is measured or drawn.
    QCoreApplication::processEvents();
    if (principale)
        principale->disposition()->relayout();

    // The content area is the one the controls are laid out for.
    EXPECT_EQ(tailleContenu(f.fenetre), minimum ? f.contenuMinimum : f.contenuDefaut);
    if (principale) {
        // The window's own idea of its content size must agree with the one measured here from its
        // widgets, or the stored sizes would not mean what the controls are laid out for.
        EXPECT_EQ(principale->tailleContenu(), tailleContenu(principale));
    }

    const QString taille = minimum ? QStringLiteral("minimum") : QStringLiteral("defaut");
    // The picture is taken before the checks on texts and overlaps, and shows the state they
    // measure. For the window Quelvine the files are disposition-Quelvine-defaut.png and
    // disposition-Quelvine-minimum.png.
    f.fenetre->grab().save(testsupport::outputPath(QStringLiteral("disposition-%1-%2.png")
                                                       .arg(QString::fromLatin1(cas.nom), taille)));

    // These checks use EXPECT, so one run reports cut texts, overlaps and a wrong Tab order
    // together.
    const QStringList coupes = textesCoupes(f);
    EXPECT_TRUE(coupes.isEmpty()) << coupes.join(QLatin1Char('\n')).toStdString();
    const QStringList dessus = chevauchements(f);
    EXPECT_TRUE(dessus.isEmpty()) << dessus.join(QLatin1Char('\n')).toStdString();
    // The two orders are joined into one string each, so that a failure prints both chains in full
    // and the misplaced name can be seen.
    EXPECT_EQ(chaineTab(f).join(QStringLiteral(", ")).toStdString(),
              f.ordreTab.join(QStringLiteral(", ")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(ChaqueFenetre, DispositionFenetres,
                         ::testing::Combine(::testing::ValuesIn(kCas), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Cas, bool>>& info) {
                             // Gives names such as Quelvine_Minimum. GoogleTest needs them to be
                             // unique within the suite, which the suffix ensures for the two runs
                             // of a window.
                             return std::string(std::get<0>(info.param).nom) +
                                    (std::get<1>(info.param) ? "_Minimum" : "_Defaut");
                         });

}  // namespace

namespace {

// For tests of the global rectangle that the main windows share: each test writes LargeurFenetre
// and HauteurFenetre itself or reads them after a resize.
class RectanglePartage : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        ListeMots().deleteAllRows();
        for (const char16_t* mot : {u"éléphant", u"girafe", u"hippopotame", u"crocodile"})
            ajouterMot(u(mot), u(u"Un animal"));
        Dialogs::setResponder([](const Dialogs::Demande&) { return Dialogs::Reponses{}; });
    }
    void TearDown() override { ListeMots().deleteAllRows(); }
};

// The shared rectangle measures the content area: a window opened on it has
// that content, its controls where the form puts them for that size, and
// showing or moving between windows never changes the stored size.
TEST_F(RectanglePartage, TheContentAreaHasTheSharedSizeAndTheMenuBarSitsAboveIt)
{
    // The globals are set before the window is first shown, because the test is about a window
    // that opens on them.
    LargeurFenetre = 1200;
    HauteurFenetre = 900;
    GaucheFenetre = 30;
    SommetFenetre = 40;
    auto* w = FntrPlacementQuelvine::instance();
    w->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(tailleContenu(w), QSize(1200, 900));
    EXPECT_EQ(w->height(), 900 + w->menuBar()->height());
    // bottom() of a QRect is its last row, not the one after it, hence the + 1. The content must
    // start on the very next row, with no gap and no overlap.
    EXPECT_EQ(w->menuBar()->geometry().bottom() + 1, w->contenu()->mapTo(w, QPoint(0, 0)).y());
    // (The grid ends as far above the bar of the icons as it ended above
    // the bottom.)
    EXPECT_EQ(w->Canvas1->geometry(), QRect(221, 12, 969, 868 - (750 - kDebutBarreDuBas)));
    EXPECT_EQ(w->GroupBox1->y(), 612);
    EXPECT_EQ(w->GroupBox2->y(), 612);
    EXPECT_EQ(w->BtnPlacerQV->y(), 810);
    EXPECT_EQ(w->BtnImprimer->y(), 810);
    // The icons are mapped to the window and the menu bar is taken off, so their height can be
    // compared without depending on which widget holds them.
    for (QWidget* icone : {static_cast<QWidget*>(w->BtnEntreeMots), static_cast<QWidget*>(w->BevelButton1),
                           static_cast<QWidget*>(w->BtnMotCroise), static_cast<QWidget*>(w->BtnMotMystere)})
        EXPECT_EQ(icone->mapTo(w, QPoint(0, 0)).y() - w->menuBar()->height(), 842);
    // The font sample ends at 281 + 295 = 576, which keeps it 36 pixels above the group boxes at
    // 612.
    EXPECT_EQ(w->ExemplePoliceListe1->geometry(), QRect(20, 281, 172, 295));
    EXPECT_EQ(w->MenuPoliceGrille->geometry(), QRect(20, 205, 172, 20));
    EXPECT_EQ(QSize(LargeurFenetre, HauteurFenetre), QSize(1200, 900));

    // The user resizes the window: the stored size is its content's.
    w->resize(1100, 800 + w->menuBar()->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(QSize(LargeurFenetre, HauteurFenetre), QSize(1100, 800));

    // The next window opens on the same content size.
    auto* m = FntrPlacementMotCroise::instance();
    m->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(tailleContenu(m), QSize(1100, 800));
    EXPECT_EQ(QSize(LargeurFenetre, HauteurFenetre), QSize(1100, 800));
}

TEST_F(RectanglePartage, TheSmallestWindowStillHasTheSmallestContentArea)
{
    // Local type that hides the Cas of the parameterised test inside this function.
    struct Cas {
        FenetrePrincipale* fenetre;
        QSize minimum;
    };
    const Cas cas[] = {{FntrEntreeMots::instance(), {800, 600}},
                       {FntrPlacementQuelvine::instance(), {1000, kHauteurMinimalePuzzle}},
                       {FntrPlacementMotCroise::instance(), {1000, kHauteurMinimalePuzzle}},
                       {FntrPlacementMotMystere::instance(), {1000, kHauteurMinimalePuzzle}},
                       {FntrJeuQuelvine::instance(), {800, 600}}};
    for (const Cas& c : cas) {
        c.fenetre->show();
        // A shared rectangle smaller than the window allows changes neither.
        LargeurFenetre = 640;
        HauteurFenetre = 480;
        c.fenetre->appliquerRectanglePartage();
        QCoreApplication::processEvents();
        EXPECT_EQ(tailleContenu(c.fenetre), c.minimum) << c.fenetre->metaObject()->className();
        // The window grows to its own minimum but must not write that back, or one window with a
        // large minimum would enlarge the next one.
        EXPECT_EQ(QSize(LargeurFenetre, HauteurFenetre), QSize(640, 480));
    }
}

// At every height of the window the word list of a game shows whole rows: a
// page holds the rows that the list shows, the last of them uncut.
TEST_F(RectanglePartage, ThePlayListShowsWholeRowsOnly)
{
    auto* f = FntrJeuQuelvine::instance();
    f->show();
    // 80 rows are more than the largest page of 39, so every page is full and its last row exists
    // in the list.
    for (int i = 0; i < 80; ++i)
        f->partie.liste().addRow({QStringLiteral("mot"), QStringLiteral("Définition %1").arg(i), QStringLiteral("1"),
                                  QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3")});
    // The list is shown and enabled by hand, as no game is started here to do it.
    f->ListeJeuRetenus->setVisible(true);
    f->ListeJeuRetenus->setEnabled(true);
    struct Cas {
        QSize contenu;
        int lignes;
    };
    // The expected row counts belong to the row height and the list's place in the form, so a
    // change to either means working them out again.
    for (const Cas& c : {Cas{{1000, 750}, 31}, Cas{{800, 600}, 24}, Cas{{1000, 913}, 39}}) {
        f->redimensionnerContenu(c.contenu.width(), c.contenu.height());
        QCoreApplication::processEvents();
        // The row counts mean nothing at another size, so the test stops here if the window did
        // not take the one it was given.
        ASSERT_EQ(f->contenu()->size(), c.contenu);
        const int vue = f->ListeJeuRetenus->viewport()->height();
        EXPECT_EQ(f->partie.NbLignesListe, c.lignes) << c.contenu.height();
        // The visible part must be an exact multiple of the row height. One spare pixel would show
        // a slice of the next row.
        EXPECT_EQ(vue, c.lignes * FntrJeuQuelvine::kHauteurLigneListe) << c.contenu.height();
        // visualRect() is relative to what is scrolled into view, so the list has to be at its top
        // for the last row of the page to be at the bottom.
        f->ListeJeuRetenus->scrollToTop();
        // Rows count from 0, so for a page of 31 the row checked is 30. Its rectangle is not
        // clipped to the view, which is why its bottom edge, at most vue - 1, shows whether it is
        // cut.
        const QRect derniere =
            f->ListeJeuRetenus->visualRect(f->partie.liste().index(f->partie.NbLignesListe - 1, 1));
        EXPECT_LE(derniere.bottom(), vue - 1);
        EXPECT_EQ(derniere.height(), FntrJeuQuelvine::kHauteurLigneListe);
    }
    f->grab().save(testsupport::outputPath(QStringLiteral("disposition-Jeu-liste.png")));
}

}  // namespace

namespace {

// The lowest row holding a coloured pixel, and the number of coloured pixels.
std::pair<int, int> couleurs(const QImage& image)
{
    // One known format makes the alpha and colour of a pixel comparable between the logo file and
    // a grabbed widget.
    const QImage im = image.convertToFormat(QImage::Format_ARGB32);
    // The row stays -1 when no pixel is coloured, which fails the comparison with the logo's last
    // row.
    int derniere = -1, nombre = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor c = im.pixelColor(x, y);
            // Grey, white and black have a saturation of 0 and do not count. RGB (200, 190, 190)
            // has about 13 and is left out, while (200, 100, 100) has 127 and counts. Nearly
            // transparent pixels are left out too.
            if (c.alpha() > 200 && c.hsvSaturation() > 100) {
                // Rows are read from the top down, so the last one stored is the lowest.
                derniere = y;
                ++nombre;
            }
        }
    return {derniere, nombre};
}

// The three dialogs that take a word show the logo as the other windows do:
// whole, in its colours, although their canvas takes no clicks.
TEST_F(RectanglePartage, TheWordDialogsDrawTheirLogoWholeAndInItsColours)
{
    const QImage logo = Images::Logo3V1();
    ASSERT_FALSE(logo.isNull());
    const auto [derniereLogo, nombreLogo] = couleurs(logo);
    // With no coloured pixel in the logo the threshold below would be 0, and a single coloured
    // pixel would pass.
    ASSERT_GT(nombreLogo, 0);
    struct Cas {
        const char* nom;
        // A function and not a pointer, so each dialog is fetched only when its turn comes in the
        // loop.
        std::function<QWidget*()> canevas;
    };
    const Cas cas[] = {
        {"MotForce", [] { return FntrMotForce::instance()->Canvas1; }},
        {"MotACacher", [] { return FntrMotACacher::instance()->Canvas1; }},
        {"DefinitionMotMystere", [] { return FntrMotMystere::instance()->Canvas1; }},
    };
    for (const Cas& c : cas) {
        QWidget* canevas = c.canevas();
        canevas->window()->show();
        QCoreApplication::processEvents();
        // Checks the condition that makes this test worthwhile: a disabled widget is what Qt would
        // normally draw greyed.
        EXPECT_FALSE(canevas->isEnabled()) << c.nom;
        const QImage vu = canevas->grab().toImage();
        // The logo is expected to shrink to the height of the canvas but never to grow. A logo 100
        // high on a canvas of 80 gives 0.8, and on one of 120 gives 1.
        const double echelle = std::min(1.0, double(canevas->height()) / logo.height());
        const auto [derniere, nombre] = couleurs(vu);
        // Its colours, not a grey copy, and its last row on the screen.
        EXPECT_GT(nombre, nombreLogo * echelle * echelle * 0.8) << c.nom;
        // If the logo's last coloured row is 89 and the scale 0.8, the canvas must have colour at
        // row 70 or lower: 71 after rounding down, less one row of tolerance. A logo cut off at
        // the bottom fails here.
        EXPECT_GE(derniere, int(derniereLogo * echelle) - 1) << c.nom;
        EXPECT_LT(derniere, canevas->height()) << c.nom;
        vu.save(testsupport::outputPath(QStringLiteral("logo-%1.png").arg(QString::fromLatin1(c.nom))));
    }
}

}  // namespace

namespace {

// A window manager may ignore the smallest size a window asks for: the
// content area still keeps its own smallest size (cut off at the window's
// edges), so no control runs into another.
TEST_F(RectanglePartage, TheContentAreaNeverGoesBelowItsSmallestSize)
{
    auto* w = FntrPlacementMotCroise::instance();
    w->show();
    QCoreApplication::processEvents();
    // What such a window manager leaves of the window.
    w->contenu()->setGeometry(0, w->contenu()->y(), 800, 500);
    // The layout has to put the minimum back by itself, as no resize of the window takes part.
    w->disposition()->relayout();
    EXPECT_EQ(tailleContenu(w), QSize(1000, kHauteurMinimalePuzzle));
    // At the smallest content the sample of the list font has given up the
    // pixels that the content lost.
    EXPECT_EQ(w->ExemplePoliceListe2->geometry(), QRect(20, 220, 172, 149 - (750 - kHauteurMinimalePuzzle)));
    EXPECT_EQ(w->GroupBox1->geometry(), QRect(20, 381 - (750 - kHauteurMinimalePuzzle), 173, 120));
    EXPECT_FALSE(w->GroupBox1->geometry().intersects(w->ExemplePoliceListe2->geometry()));
}

}  // namespace
