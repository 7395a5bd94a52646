#include "mystery/ui/FntrMotMystere.h"
#include <QTimer>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include "app/ServicesGrille.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/CentrerFenetre.h"
#include "app/ui/Images.h"
#include "lists/Listes.h"
#include "mystery/GrilleMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "lists/ui/FntrListes.h"
#include "platform/ui/AnchoredLayout.h"
#include "quelvine/ui/DialogueQuelvine.h"

namespace {
constexpr int kLargeur = 529;
constexpr int kHauteur = 138;

QFont systeme12()
{
    QFont f = QApplication::font();
    f.setPixelSize(12);
    return f;
}
} // namespace

FntrMotMystere* FntrMotMystere::instance()
{
    if (instance_.isNull()) {
        QWidget* parent = FntrPlacementMotMystere::exists() ? FntrPlacementMotMystere::instance() : nullptr;
        instance_ = new FntrMotMystere(parent);
        instance_->Open();
        instance_->show();
    }
    return instance_.data();
}

bool FntrMotMystere::exists() { return !instance_.isNull(); }

void FntrMotMystere::fermer()
{
    if (instance_.isNull())
        return;
    FntrMotMystere* d = instance_.data();
    // The instance ends at once; the object itself goes once the handler
    // that closed it has returned.
    instance_.clear();
    d->fermetureVoulue_ = true;
    d->hide();
    d->deleteLater();
}

FntrMotMystere::FntrMotMystere(QWidget* parent)
    : QDialog(parent)
{
    barreDeTitreSansBoutons(this);
    setWindowTitle(QStringLiteral("Mot mystère"));
    setFixedSize(kLargeur, kHauteur);
    setWindowModality(Qt::ApplicationModal);
    setFont(systeme12());

    ChampMotMystere = new QLineEdit(this);
    ChampMotMystere->setObjectName(QStringLiteral("ChampMotMystere"));
    ChampMotMystere->setGeometry(66, 43, 443, 22);
    StaticText1 = new QLabel(QStringLiteral("Mot à trouver (30 lettres maximum) :"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setGeometry(66, 14, 395, 20);
    // The logo is drawn whole and in its colours, although the canvas takes
    // no clicks.
    Canvas1 = new Canevas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(11, 4, 50, 132);
    Canvas1->setBackdrop(Images::Logo3V1());
    Canvas1->setEnabled(false);
    BtnValiderMotMystere = new QPushButton(QStringLiteral("Valider"), this);
    BtnValiderMotMystere->setObjectName(QStringLiteral("BtnValiderMotMystere"));
    BtnValiderMotMystere->setGeometry(418, 98, 91, 20);
    BtnValiderMotMystere->setDefault(true);
    BtnValiderMotMystere->setEnabled(false);
    BtnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->setGeometry(326, 98, 80, 20);
    BtnAnnuler->setAutoDefault(false);
    TexteLongueurMotMystere = new QLabel(this);
    TexteLongueurMotMystere->setObjectName(QStringLiteral("TexteLongueurMotMystere"));
    TexteLongueurMotMystere->setTextFormat(Qt::PlainText);
    TexteLongueurMotMystere->setGeometry(66, 74, 252, 20);
    QFont geneva(Services::FamilleSubstituee(QStringLiteral("Geneva")));
    geneva.setPixelSize(10);
    TexteLongueurMotMystere->setFont(geneva);
    // Wide enough for its longest message, as far as the field's right edge.
    TexteLongueurMotMystere->setGeometry(AnchoredLayout::widenedToFit(
        TexteLongueurMotMystere, Services::TexteMot3(), TexteLongueurMotMystere->geometry(), 66, 66 + 443));

    connect(ChampMotMystere, &QLineEdit::textChanged, this, [this] { ChampMotMystere_TextChange(); });
    connect(BtnValiderMotMystere, &QPushButton::clicked, this, [this] { BtnValiderMotMystere_Action(); });
    connect(BtnAnnuler, &QPushButton::clicked, this, [this] { BtnAnnuler_Action(); });

    // The controls' open events, in creation order.
    ChampMotMystere_Open();
    StaticText1_Open();
    BtnValiderMotMystere_Open();
    BtnAnnuler_Open();
    TexteLongueurMotMystere_Open();
}

void FntrMotMystere::ChampMotMystere_Open()
{
    if (Services::MotMystere.isEmpty())
        return;
    ChampMotMystere->setText(Services::MotMystere);
    ChampMotMystere->selectAll();
}

void FntrMotMystere::ChampMotMystere_TextChange()
{
    const MoMy::CompteMotMystere c = MoMy::CompterLettresMotMystere(ChampMotMystere->text(), Services::TypeAccents);
    TexteLongueurMotMystere->setText(c.texte);
    BtnValiderMotMystere->setEnabled(c.validerActif);
}

void FntrMotMystere::StaticText1_Open() { StaticText1->setText(Services::TxtMomy2()); }

void FntrMotMystere::BtnValiderMotMystere_Open() { BtnValiderMotMystere->setText(Services::TxtValider()); }

void FntrMotMystere::BtnValiderMotMystere_Action()
{
    if (!BtnValiderMotMystere->isEnabled())
        return;
    // The grid is composed again, which fills the lists again: a clue typed
    // in the lists window and not validated is asked about first; "Annuler"
    // leaves the dialog open.
    if (!FntrListes::demanderDefinitions())
        return;
    // Another word to find is another puzzle: no file holds it yet.
    const bool nouveauMot = ChampMotMystere->text() != Services::MotMystere;
    Services::MotMystere = ChampMotMystere->text();
    fermer();
    FntrPlacementMotMystere* w = FntrPlacementMotMystere::instance();
    if (nouveauMot)
        w->nouveauPuzzle();
    w->AfficherInfos();
    w->ComposerGrilleMoMy();
    Services::FenetreParent = Services::NomFenetre3();
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    Services::ValiderListeMots();
    Services::Dirty = true;
    w->BtnDefMotMystere->setDefault(false);
    w->BtnPlacerMoMy->setEnabled(true);
    w->BtnMontrerLettres->setEnabled(true);
    w->BtnPremLettre->setEnabled(true);
}

void FntrMotMystere::BtnAnnuler_Open() { BtnAnnuler->setText(Services::TxtAnnuler()); }

void FntrMotMystere::BtnAnnuler_Action() { hide(); }

void FntrMotMystere::TexteLongueurMotMystere_Open()
{
    // The same count as the one that enables "Valider": the letters the grid
    // will hold in the current letter form.
    TexteLongueurMotMystere->setText(
        MoMy::CompterLettresMotMystere(ChampMotMystere->text(), Services::TypeAccents).texte);
}

void FntrMotMystere::Open()
{
    setWindowTitle(Services::NomFenetre3());
    Services::CentrerFenetreDialogue(this);
}

void FntrMotMystere::keyPressEvent(QKeyEvent* event)
{
    // No close box: Escape does not dismiss the dialog. Return acts on
    // "Valider" only while it is enabled.
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (BtnValiderMotMystere->isEnabled())
            BtnValiderMotMystere->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void FntrMotMystere::closeEvent(QCloseEvent* event)
{
    // No close box: one that the window manager adds does what "Annuler"
    // does; otherwise only the buttons dismiss the dialog.
    if (!fermetureVoulue_) {
        event->ignore();
        if (event->spontaneous())
            QTimer::singleShot(0, this, [this] { BtnAnnuler_Action(); });
        return;
    }
    QDialog::closeEvent(event);
}
