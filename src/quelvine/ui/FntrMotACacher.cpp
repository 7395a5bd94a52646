/*
 * Asks how the free cells of the grid are to be filled: with a word to hide, with given letters or
 * with random ones. Open loads the shared Services state into the controls and picks a starting
 * mode; from then on the mode and text handlers decide whether "Valider" is enabled. The three
 * buttons hand the choice to MoteurFenetre or drop it, then close the dialog through fermer and
 * drive the placement window. Closing forgets the instance, so each later use starts from a newly
 * built dialog.
 */
#include "quelvine/ui/FntrMotACacher.h"
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "app/Services.h"
#include "app/Textes.h"
#include "platform/ui/AnchoredLayout.h"
#include "quelvine/DessinServices.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "quelvine/ui/MoteurFenetre.h"
#include "quelvine/ui/NavigationQuelvine.h"

using namespace Services;

namespace {
QFont taille(int px)
{
    QFont f = QApplication::font();
    if (px > 0)
        f.setPixelSize(px);
    return f;
}
QString texteCompte(int n) { return TexteMot1() + QString::number(n) + TexteMot2(); }
}

FntrMotACacher::FntrMotACacher()
{
    setWindowTitle(QStringLiteral("Mot à cacher"));
    setFixedSize(529, 236);
    setWindowModality(Qt::ApplicationModal);

    BoxCompleter = new QGroupBox(this);
    BoxCompleter->setGeometry(59, 14, 445, 170);
    // Positions are given in window coordinates and converted to the group box's own: the word
    // field at (90, 49) lands at (31, 35) in the box placed at (59, 14).
    auto dans = [this](QWidget* w, int x, int y, int l, int h) {
        w->setParent(BoxCompleter);
        w->setGeometry(x - BoxCompleter->x(), y - BoxCompleter->y(), l, h);
    };
    ChampMotACacher = new QLineEdit;
    ChampMotACacher->setFont(taille(12));
    dans(ChampMotACacher, 90, 49, 395, 22);
    TexteLongueurMotACacher = new QLabel(QStringLiteral(" Le mot proposé compte 0 lettre."));
    QFont geneva(QStringLiteral("Geneva"));
    // QFontInfo gives the family that the system really matched, so the font names one that is
    // present even where Geneva is not.
    geneva.setFamily(QFontInfo(geneva).family());
    geneva.setPixelSize(10);
    TexteLongueurMotACacher->setFont(geneva);
    TexteLongueurMotACacher->setTextFormat(Qt::PlainText);
    dans(TexteLongueurMotACacher, 90, 80, 335, 20);
    // Wide enough for its longest message, as far as the field's right edge.
    TexteLongueurMotACacher->setGeometry(AnchoredLayout::widenedToFit(
        TexteLongueurMotACacher, TexteMot3(), TexteLongueurMotACacher->geometry(), ChampMotACacher->x(),
        ChampMotACacher->geometry().right() + 1));
    BtnCompleterLettres = new QRadioButton(QStringLiteral("Compléter la grille avec ces lettres :"));
    dans(BtnCompleterLettres, 66, 148, 318, 25);
    ChampCompleterLettres = new QLineEdit;
    ChampCompleterLettres->setEnabled(false);
    dans(ChampCompleterLettres, 396, 149, 89, 22);
    BtnAleatoire = new QRadioButton(QStringLiteral("Compléter la grille avec des lettres choisies au hasard."));
    dans(BtnAleatoire, 67, 116, 418, 20);
    BtnCacherMot = new QRadioButton(QStringLiteral("Cacher un mot dans la grille"));
    dans(BtnCacherMot, 66, 25, 419, 20);
    // The form chooses no mode.
    for (QRadioButton* b : {BtnCompleterLettres, BtnAleatoire, BtnCacherMot})
        b->setAutoExclusive(false), b->setChecked(false), b->setAutoExclusive(true);

    // The logo is drawn as it is, whole and in its colours, although the
    // canvas takes no clicks.
    Canvas1 = new Canevas(this);
    Canvas1->setGeometry(11, 19, 43, 139);
    Canvas1->setBackdrop(NavigationQuelvine::image(QStringLiteral("Logo3V1")));
    Canvas1->setEnabled(false);

    BtnValiderMotACacher = new QPushButton(QStringLiteral("Valider"), this);
    BtnValiderMotACacher->setGeometry(413, 196, 91, 20);
    BtnValiderMotACacher->setEnabled(false);
    // Enter goes to "Valider" wherever the focus is: with autoDefault off, a focused button does
    // not take over as the default one. While "Valider" is disabled, Enter does nothing.
    BtnValiderMotACacher->setDefault(true);
    BtnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BtnAnnuler->setGeometry(304, 196, 84, 20);
    BtnAnnuler->setAutoDefault(false);
    BtnRecommencer = new QPushButton(QStringLiteral("Recommencer"), this);
    BtnRecommencer->setGeometry(157, 195, 120, 20);
    BtnRecommencer->setAutoDefault(false);
    BtnValiderMotACacher->setAutoDefault(false);

    ChampMotACacher->installEventFilter(this);
    connect(ChampMotACacher, &QLineEdit::textChanged, this, [this] { ChampMotACacher_TextChange(); });
    connect(ChampCompleterLettres, &QLineEdit::textChanged, this, [this] { ChampCompleterLettres_TextChange(); });
    // toggled comes both when a mode is chosen and when it is left, so these handlers test
    // isChecked(). Choosing one mode thereby also runs the handler of the mode being left, which
    // disables its field.
    connect(BtnCacherMot, &QRadioButton::toggled, this, [this] { BtnCacherMot_Action(); });
    connect(BtnAleatoire, &QRadioButton::toggled, this, [this] { BtnAleatoire_Action(); });
    connect(BtnCompleterLettres, &QRadioButton::toggled, this, [this] { BtnCompleterLettres_Action(); });
    connect(BtnValiderMotACacher, &QPushButton::clicked, this, [this] { BtnValiderMotACacher_Action(); });
    connect(BtnAnnuler, &QPushButton::clicked, this, [this] { BtnAnnuler_Action(); });
    connect(BtnRecommencer, &QPushButton::clicked, this, [this] { BtnRecommencer_Action(); });
}

void FntrMotACacher::Open()
{
    // Read once for the caption and the choice of mode; the validity checks read NbCasesLibres
    // again each time.
    const int N = NbCasesLibres;
    // Controls' open handlers, in the order of the form.
    const bool propose = !Quelvine.isEmpty();
    if (propose)
        ChampMotACacher->setText(Quelvine);
    else if (!MotACacherMaj.isEmpty())
        ChampMotACacher->setText(MotACacher);
    // The count and the 30-letter ceiling of the word offered, as typing
    // shows them; the mode chosen below sets "Valider".
    ChampMotACacher_TextChange();
    // Filling this field runs its change handler, which enables "Valider" even though the letters
    // mode may not be chosen. The mode selection further down must therefore come afterwards, as
    // it sets the button for the mode really in force.
    if (!LettresPourCompleter.isEmpty())
        ChampCompleterLettres->setText(LettresPourCompleter);
    BtnAleatoire->setText(TxtQuVi16());
    BtnCacherMot->setText(TxtMotACacher1() + QString::number(N) + TxtMotACacher2());
    BtnValiderMotACacher->setText(TxtValider());
    BtnAnnuler->setText(TxtAnnuler());
    BtnRecommencer->setText(TxtQuVi15());

    setWindowTitle(NomFenetre8());
    // A word may have 30 letters at most and must fill the free cells exactly, so with 31 free
    // cells no word could be accepted and that mode is disabled. The letters mode is then chosen
    // when BoutonCompleterChoisi is 2, the random mode otherwise.
    if (N <= 30) {
        BtnCacherMot->setChecked(true);
        BtnCacherMot_Action();  // the mode takes effect even when already chosen
        ChampMotACacher->setEnabled(true);
        TexteLongueurMotACacher->setEnabled(true);
    } else {
        BtnCacherMot->setEnabled(false);
        ChampMotACacher->setEnabled(false);
        TexteLongueurMotACacher->setEnabled(false);
        if (BoutonCompleterChoisi == 2)
            BtnCompleterLettres->setChecked(true);
        else
            BtnAleatoire->setChecked(true);
    }
    // A word found by the placement is offered selected whole; an imposed
    // word that did not fit, unselected.
    selectionInitiale_ = propose;
    appliquerSelection();
    NavigationQuelvine::centrerFenetreDialogue(this);
}

bool FntrMotACacher::motCourantValide() const
{
    return motValide(DessinServices::NombreDeLettres(ChampMotACacher->text()), NbCasesLibres);
}

void FntrMotACacher::ChampMotACacher_TextChange()
{
    const int n = DessinServices::NombreDeLettres(ChampMotACacher->text());
    TexteLongueurMotACacher->setText(texteCompte(n));
    // The ceiling comes before the comparison with the free cells. With 12 cells free, 11 or 13
    // letters leave "Valider" disabled and 12 enable it; 31 letters replace the count with the
    // message and disable it whatever the grid.
    if (n > 30) {
        TexteLongueurMotACacher->setText(TexteMot3());
        BtnValiderMotACacher->setEnabled(false);
    } else {
        BtnValiderMotACacher->setEnabled(n == NbCasesLibres);
    }
}

void FntrMotACacher::ChampCompleterLettres_TextChange()
{
    // One character is enough here: unlike the word, the letters need not match the number of free
    // cells.
    BtnValiderMotACacher->setEnabled(!ChampCompleterLettres->text().isEmpty());
}

void FntrMotACacher::BtnCacherMot_Action()
{
    if (BtnCacherMot->isChecked()) {
        TexteLongueurMotACacher->setEnabled(true);
        ChampMotACacher->setEnabled(true);
        ChampMotACacher->setFocus();
        BtnValiderMotACacher->setEnabled(motCourantValide());
    } else {
        TexteLongueurMotACacher->setEnabled(false);
        ChampMotACacher->setEnabled(false);
    }
}

void FntrMotACacher::BtnAleatoire_Action()
{
    // Leaving this mode needs no work, as the handler of the newly chosen mode sets the controls.
    if (!BtnAleatoire->isChecked())
        return;
    ChampMotACacher->setEnabled(false);
    BtnCacherMot->setChecked(false);
    TexteLongueurMotACacher->setEnabled(false);
    BtnValiderMotACacher->setEnabled(true);
    // Takes the keyboard focus away from whichever control held it, since this mode has nothing to
    // type.
    if (QWidget* f = focusWidget())
        f->clearFocus();
}

void FntrMotACacher::BtnCompleterLettres_Action()
{
    if (BtnCompleterLettres->isChecked()) {
        ChampCompleterLettres->setEnabled(true);
        ChampCompleterLettres->setFocus();
        BtnValiderMotACacher->setEnabled(!ChampCompleterLettres->text().isEmpty());
    } else {
        ChampCompleterLettres->setEnabled(false);
    }
}

QString FntrMotACacher::repeter(const QString& lettres, int n) { return MoteurFenetre::Repeter(lettres, n); }

void FntrMotACacher::BtnValiderMotACacher_Action()
{
    // A disabled button sends no click, so this test matters for direct calls of the method.
    if (!BtnValiderMotACacher->isEnabled())
        return;
    if (BtnAleatoire->isChecked()) {
        MoteurFenetre::ValiderHasard();
    } else if (BtnCompleterLettres->isChecked()) {
        MoteurFenetre::ValiderLettres(ChampCompleterLettres->text());
    } else {
        // Word mode is what remains when neither other button is checked, and the only one that
        // enables BtnMontrerQV.
        MoteurFenetre::ValiderMot(ChampMotACacher->text());
        FntrPlacementQuelvine::instance()->BtnMontrerQV->setEnabled(true);
    }
    // The dialog's fields have been read by now. Its deletion is only deferred, so this method can
    // go on after closing it.
    fermer();
    auto* w = FntrPlacementQuelvine::instance();
    w->PlacerQuelvine();
    w->BtnImprimer->setEnabled(true);
    w->AfficherStatistiques();
    // The repaint made by fermer came before PlacerQuelvine, so the canvas is drawn again with the
    // result.
    w->Canvas1->repaint();
}

void FntrMotACacher::BtnAnnuler_Action()
{
    // With both forms emptied, the next Open no longer offers this word, and TexteStatistiques
    // returns to its label for a grid without a quelvine.
    Quelvine.clear();
    QuelvineMaj.clear();
    fermer();
    auto* w = FntrPlacementQuelvine::instance();
    w->BtnMontrerQV->setEnabled(false);
    w->BtnImprimer->setEnabled(false);
}

void FntrMotACacher::BtnRecommencer_Action()
{
    // Closed first: if the placement asks for this dialog again, instance() builds a new one
    // instead of returning the one on its way out.
    fermer();
    FntrPlacementQuelvine::instance()->PlacementQV();
}

void FntrMotACacher::fermer()
{
    // Forgotten before it is hidden, because hiding can activate another window that looks for
    // this dialog, and the object itself lives on until the event loop deletes it. Hiding sends no
    // close event, so Event_Close is called by hand.
    oublier(this);
    fermerDefinitivement();
    Event_Close();
}

void FntrMotACacher::Event_Close()
{
    if (FntrPlacementQuelvine::exists())
        FntrPlacementQuelvine::instance()->Canvas1->repaint();
}

void FntrMotACacher::appliquerSelection()
{
    if (selectionInitiale_)
        ChampMotACacher->setSelection(0, 10000);
    else
        ChampMotACacher->deselect();
}

void FntrMotACacher::showEvent(QShowEvent* e)
{
    DialogueSansFermeture::showEvent(e);
    appliquerSelection();
}

bool FntrMotACacher::eventFilter(QObject* o, QEvent* e)
{
    // The focus that showing gives the word field would select its whole
    // text: the first focus keeps the selection the opening chose.
    if (o == ChampMotACacher && e->type() == QEvent::FocusIn && premierAffichage_) {
        // The flag and the filter are cleared before the event is sent again, otherwise it would
        // come straight back here. The field handles its focus first, then the selection is
        // corrected; returning true stops a second delivery.
        premierAffichage_ = false;
        ChampMotACacher->removeEventFilter(this);
        QCoreApplication::sendEvent(ChampMotACacher, e);
        appliquerSelection();
        return true;
    }
    return DialogueSansFermeture::eventFilter(o, e);
}
