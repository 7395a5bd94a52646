#include "printing/ui/FntrPrepImpressionMoMy.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/CentrerFenetre.h"
#include "app/ui/Images.h"
#include "platform/ui/AnchoredLayout.h"
#include "printing/ui/FntrPrepImpressionReglages.h"
#include "printing/ui/ImpressionRappels.h"

using namespace Services;

FntrPrepImpressionMoMy::FntrPrepImpressionMoMy()
{
    setWindowTitle(QString::fromUtf16(u"Imprimer le mot mystère"));
    setFixedSize(kLargeur, kHauteur);
    setWindowModality(Qt::ApplicationModal);
    QFont douze = QApplication::font();
    douze.setPixelSize(12);

    // Controls in creation order, which is also the keyboard order; each is
    // known by its name (objectName).
    PushButton1 = new QPushButton(QStringLiteral("Imprimer"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(293, 180, 105, 20);
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton(QStringLiteral("Annuler"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(187, 180, 84, 20);
    PushButton2->setAutoDefault(false);
    StaticText1 = new QLabel(QStringLiteral("Titre de la grille :"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(88, 19, 100, 20);
    ChampTitreMoMy = new QLineEdit(this);
    ChampTitreMoMy->setObjectName(QStringLiteral("ChampTitreMoMy"));
    ChampTitreMoMy->setGeometry(88, 45, 311, 22);
    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setPixmap(QPixmap::fromImage(Images::Logo3V1()));
    Canvas1->setGeometry(20, 20, 49, 136);
    Canvas1->setAlignment(Qt::AlignCenter);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    BtnImprimerReponse = new QCheckBox(QString::fromUtf16(u"Imprimer aussi  la réponse"), this);
    BtnImprimerReponse->setObjectName(QStringLiteral("BtnImprimerReponse"));
    BtnImprimerReponse->setGeometry(88, 77, 250, 20);
    BtnImprimerReponse->setChecked(true);
    // Invisible but enabled: only its Open handler ever sets it.
    Btn1ereLettre = new QCheckBox(QString::fromUtf16(u"Imprimer la 1ère lettre de chaque mot"), this);
    Btn1ereLettre->setObjectName(QStringLiteral("Btn1ereLettre"));
    Btn1ereLettre->setGeometry(88, 106, 311, 20);
    Btn1ereLettre->setVisible(false);
    BtnImprimerNB = new QCheckBox(QStringLiteral("Imprimer en noir et blanc"), this);
    BtnImprimerNB->setObjectName(QStringLiteral("BtnImprimerNB"));
    BtnImprimerNB->setGeometry(88, 135, 310, 20);

    for (QWidget* w : {static_cast<QWidget*>(PushButton1), static_cast<QWidget*>(PushButton2),
                       static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(ChampTitreMoMy),
                       static_cast<QWidget*>(BtnImprimerReponse), static_cast<QWidget*>(Btn1ereLettre),
                       static_cast<QWidget*>(BtnImprimerNB)})
        w->setFont(douze);
    // The title's caption as wide as its text needs, as far as the field's right edge.
    StaticText1->setGeometry(
        AnchoredLayout::widenedToFit(StaticText1, TxtImpr1(), StaticText1->geometry(), 88, 88 + 311));

    // Handlers are connected once every design value is in place, so building
    // the form raises no action.
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(BtnImprimerReponse, &QCheckBox::toggled, this, [this] { BtnImprimerReponse_Action(); });
    connect(Btn1ereLettre, &QCheckBox::toggled, this, [this] { Btn1ereLettre_Action(); });
    connect(BtnImprimerNB, &QCheckBox::toggled, this, [this] { BtnImprimerNB_Action(); });
}

void FntrPrepImpressionMoMy::Open()
{
    PushButton1_Open();
    PushButton2_Open();
    StaticText1_Open();
    ChampTitreMoMy_Open();
    BtnImprimerReponse_Open();
    Btn1ereLettre_Open();
    BtnImprimerNB_Open();
    Event_Open();
    textesLus_ = textesPartages();
    // The window is created visible, in front of the window it is opened
    // from (its transient parent set before it is first mapped).
    MontrerDialogue(this);
}

QStringList FntrPrepImpressionMoMy::textesPartages() { return {TitreMoMy, NomFichierOuvert}; }

void FntrPrepImpressionMoMy::actualiser()
{
    // The window's letter mode may have changed since the last showing; the
    // boxes show the shared settings as they stand now, whatever another
    // dialog or a cancelled showing left in them.
    Btn1ereLettre->setChecked(ImpressionRappels::premieresLettresMotMystere());
    BtnImprimerReponse->setChecked(ImpressionReponses);
    BtnImprimerNB->setChecked(ImpressionNB);
    if (textesPartages() == textesLus_)
        return;
    ChampTitreMoMy_Open();
    textesLus_ = textesPartages();
}

void FntrPrepImpressionMoMy::PushButton1_Open() { PushButton1->setText(TxtImprimer()); }

void FntrPrepImpressionMoMy::PushButton1_Action()
{
    // The boxes' choices become the settings only now.
    ImpressionReponses = BtnImprimerReponse->isChecked();
    Impression1ereLettre = Btn1ereLettre->isChecked();
    ImpressionNB = BtnImprimerNB->isChecked();
    // Stored as typed: an empty title is a valid one.
    ReglagesImpression::prendreTexte(ChampTitreMoMy, TitreMoMy);
    textesLus_ = textesPartages();
    hide();
    ImpressionRappels::imprimerMotMystere();
}

void FntrPrepImpressionMoMy::PushButton2_Open() { PushButton2->setText(TxtAnnuler()); }

void FntrPrepImpressionMoMy::PushButton2_Action()
{
    textesMontres_.rendre();
    hide();
}

void FntrPrepImpressionMoMy::showEvent(QShowEvent* event)
{
    DialogueSansFermeture::showEvent(event);
    textesMontres_.retenir({ChampTitreMoMy});
}

void FntrPrepImpressionMoMy::StaticText1_Open() { StaticText1->setText(TxtImpr1()); }

void FntrPrepImpressionMoMy::ChampTitreMoMy_Open()
{
    ChampTitreMoMy->setText(TitreMoMy.length() > 0 ? TitreMoMy : NomFichierOuvert);
}

void FntrPrepImpressionMoMy::BtnImprimerReponse_Open()
{
    BtnImprimerReponse->setText(TxtImpr2());
    if (ReglagesImpression::premierDialogue())
        ImpressionReponses = true;
    BtnImprimerReponse->setChecked(ImpressionReponses);
}

// The choice waits for "Imprimer": "Annuler" leaves the setting as it was.
void FntrPrepImpressionMoMy::BtnImprimerReponse_Action() {}

void FntrPrepImpressionMoMy::Btn1ereLettre_Open()
{
    Btn1ereLettre->setText(TxtImpr6());
    // Read again at each showing (actualiser).
    Btn1ereLettre->setChecked(ImpressionRappels::premieresLettresMotMystere());
}

// Stored by "Imprimer" with the other boxes.
void FntrPrepImpressionMoMy::Btn1ereLettre_Action() {}

void FntrPrepImpressionMoMy::BtnImprimerNB_Open()
{
    BtnImprimerNB->setText(TxtImpr5());
    if (ReglagesImpression::premierDialogue())
        ImpressionNB = false;
    BtnImprimerNB->setChecked(ImpressionNB);
}

// The choice waits for "Imprimer", like the answer page's.
void FntrPrepImpressionMoMy::BtnImprimerNB_Action() {}

void FntrPrepImpressionMoMy::Event_Open()
{
    setWindowTitle(NomFenetre7());
    CentrerFenetreDialogue(this);
}
