#include "printing/ui/FntrPrepImpressionAnag.h"
#include <QTimer>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/CentrerFenetre.h"
#include "app/ui/Images.h"
#include "platform/ui/AnchoredLayout.h"
#include "printing/ui/FntrPrepImpressionReglages.h"
#include "quelvine/ui/DialogueQuelvine.h"

namespace {
constexpr int kLargeur = 432;
constexpr int kHauteur = 220;
}

FntrPrepImpressionAnag::FntrPrepImpressionAnag()
{
    barreDeTitreSansBoutons(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Imprimer les anagrammes"));
    setFixedSize(kLargeur, kHauteur);
    QFont systeme = QApplication::font();
    systeme.setPixelSize(12);
    setFont(systeme);

    // Controls in creation order, which is also the tab order; each gets its
    // design properties before its handlers are connected.
    PushButton1 = new QPushButton(QStringLiteral("Imprimer"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(293, 180, 105, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &FntrPrepImpressionAnag::PushButton1_Action);

    PushButton2 = new QPushButton(QStringLiteral("Annuler"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(187, 180, 84, 20);
    // Neither default nor cancel button: no key presses it.
    PushButton2->setAutoDefault(false);
    PushButton2->setDefault(false);
    connect(PushButton2, &QPushButton::clicked, this, &FntrPrepImpressionAnag::PushButton2_Action);

    StaticText1 = new QLabel(QStringLiteral("Titre de la grille :"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setTextFormat(Qt::PlainText);
    // As wide as its text needs, as far as the title field's right edge.
    StaticText1->setGeometry(
        AnchoredLayout::widenedToFit(StaticText1, Services::TxtImpr1(), QRect(88, 19, 100, 20), 88, 88 + 311));

    ChampTitreAnag = new QLineEdit(this);
    ChampTitreAnag->setObjectName(QStringLiteral("ChampTitreAnag"));
    ChampTitreAnag->setGeometry(88, 45, 311, 22);

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QImage logo = Images::Logo3V1();
    if (!logo.isNull())
        Canvas1->setPixmap(QPixmap::fromImage(logo));
    Canvas1->setGeometry(20, 19, 49, 136);

    BtnImprimerReponse = new QCheckBox(QString::fromUtf16(u"Imprimer aussi  la réponse"), this);
    BtnImprimerReponse->setObjectName(QStringLiteral("BtnImprimerReponse"));
    BtnImprimerReponse->setGeometry(88, 77, 250, 20);
    BtnImprimerReponse->setChecked(true);
    connect(BtnImprimerReponse, &QCheckBox::clicked, this, &FntrPrepImpressionAnag::BtnImprimerReponse_Action);

    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, ChampTitreAnag);
    setTabOrder(ChampTitreAnag, BtnImprimerReponse);
}

FntrPrepImpressionAnag::~FntrPrepImpressionAnag() = default;

FntrPrepImpressionAnag* FntrPrepImpressionAnag::afficher()
{
    FntrPrepImpressionAnag* d = instance();
    d->actualiser();
    Services::MontrerDialogue(d);
    return d;
}

void FntrPrepImpressionAnag::actualiser()
{
    // The box shows what will print: the shared setting as it stands now,
    // whatever another dialog or a cancelled showing left in it.
    BtnImprimerReponse->setChecked(Services::ImpressionReponses);
    if (Services::NomFichierOuvert != documentLu_)
        ChampTitreAnag->setText(Services::NomFichierOuvert);
    else if (Services::TitreAnag != titreLu_)
        ChampTitreAnag_Open();
    else
        return;
    documentLu_ = Services::NomFichierOuvert;
    titreLu_ = Services::TitreAnag;
}

void FntrPrepImpressionAnag::Open()
{
    PushButton1_Open();
    PushButton2_Open();
    StaticText1_Open();
    ChampTitreAnag_Open();
    BtnImprimerReponse_Open();
    Event_Open();
}

void FntrPrepImpressionAnag::Event_Open()
{
    // The design title stays; the dialog is placed once, over the shared
    // main-window rectangle.
    Services::CentrerFenetreDialogue(this);
}

void FntrPrepImpressionAnag::PushButton1_Open() { PushButton1->setText(Services::TxtImprimer()); }

void FntrPrepImpressionAnag::PushButton2_Open() { PushButton2->setText(Services::TxtAnnuler()); }

void FntrPrepImpressionAnag::StaticText1_Open() { StaticText1->setText(Services::TxtImpr1()); }

void FntrPrepImpressionAnag::ChampTitreAnag_Open()
{
    ChampTitreAnag->setText(Services::TitreAnag.isEmpty() ? Services::NomFichierOuvert : Services::TitreAnag);
    documentLu_ = Services::NomFichierOuvert;
    titreLu_ = Services::TitreAnag;
}

void FntrPrepImpressionAnag::BtnImprimerReponse_Open()
{
    BtnImprimerReponse->setText(Services::TxtImpr2());
    if (ReglagesImpression::premierDialogue())
        Services::ImpressionReponses = true;
    BtnImprimerReponse->setChecked(Services::ImpressionReponses);
}

// The choice waits for "Imprimer": "Annuler" leaves the setting as it was.
void FntrPrepImpressionAnag::BtnImprimerReponse_Action() {}

void FntrPrepImpressionAnag::PushButton1_Action()
{
    Services::ImpressionReponses = BtnImprimerReponse->isChecked();
    Services::TitreAnag = ChampTitreAnag->text();
    documentLu_ = Services::NomFichierOuvert;
    titreLu_ = Services::TitreAnag;
    hide();
    // The dialog is shown only from the anagram window; should that window be
    // gone, there is nothing to print (and no window to build for it).
    if (FntrAnagrammes::exists())
        FntrAnagrammes::instance()->ImprimerPageAnag();
}

void FntrPrepImpressionAnag::PushButton2_Action()
{
    textesMontres_.rendre();
    hide();
}

void FntrPrepImpressionAnag::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    textesMontres_.retenir({ChampTitreAnag});
}

void FntrPrepImpressionAnag::reject() {}

void FntrPrepImpressionAnag::closeEvent(QCloseEvent* event)
{
    // No close box: one that the window manager adds does what "Annuler" does.
    event->ignore();
    if (event->spontaneous())
        QTimer::singleShot(0, this, [this] { PushButton2_Action(); });
}
