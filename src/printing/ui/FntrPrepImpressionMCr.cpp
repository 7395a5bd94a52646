/*
 * Lets the user set the title, the two column headings, the answer page and black and white before
 * a crossword is printed. The constructor builds the controls with design values and connects
 * them; Open then gives them their texts and the shared values and shows the window. For later
 * showings actualiser refreshes the two visible boxes each time, but the fields only when
 * textesLus_ no longer matches the shared texts. Nothing typed reaches those texts until
 * PushButton1_Action stores it, while PushButton2_Action puts back what showEvent kept in
 * textesMontres_.
 */
#include "printing/ui/FntrPrepImpressionMCr.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/CentrerFenetre.h"
#include "app/ui/Images.h"
#include "printing/ui/FntrPrepImpressionReglages.h"
#include "printing/ui/ImpressionRappels.h"

using namespace Services;

FntrPrepImpressionMCr::FntrPrepImpressionMCr()
{
    // A first title only: Event_Open replaces it with NomFenetre6().
    setWindowTitle(QString::fromUtf16(u"Imprimer le mot croisé"));
    setFixedSize(kLargeur, kHauteur);
    setWindowModality(Qt::ApplicationModal);
    QFont douze = QApplication::font();
    // Set in pixels, the same unit as the fixed geometries below.
    douze.setPixelSize(12);

    // Controls in creation order, which is also the keyboard order; each is
    // known by its name (objectName).
    PushButton1 = new QPushButton(QStringLiteral("Imprimer"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(295, 300, 105, 20);
    PushButton1->setDefault(true);
    // With autoDefault off here and on PushButton2, moving the keyboard focus does not move the
    // default role, which stays with PushButton1.
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton(QStringLiteral("Annuler"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(193, 300, 84, 20);
    PushButton2->setAutoDefault(false);
    StaticText1 = new QLabel(QStringLiteral("Titre de la grille :"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(88, 19, 171, 20);
    ChampTitreMoCr = new QLineEdit(this);
    ChampTitreMoCr->setObjectName(QStringLiteral("ChampTitreMoCr"));
    ChampTitreMoCr->setGeometry(88, 45, 313, 22);
    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setPixmap(QPixmap::fromImage(Images::Logo3V1()));
    Canvas1->setGeometry(20, 20, 49, 136);
    Canvas1->setAlignment(Qt::AlignCenter);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    BtnImprimerReponses = new QCheckBox(QString::fromUtf16(u"Imprimer aussi  la réponse"), this);
    BtnImprimerReponses->setObjectName(QStringLiteral("BtnImprimerReponses"));
    BtnImprimerReponses->setGeometry(88, 150, 250, 20);
    BtnImprimerReponses->setChecked(true);
    Btn1ereLettre = new QCheckBox(QString::fromUtf16(u"Imprimer la 1ère lettre de chaque mot"), this);
    Btn1ereLettre->setObjectName(QStringLiteral("Btn1ereLettre"));
    Btn1ereLettre->setGeometry(88, 182, 258, 20);
    BtnImprimerNB = new QCheckBox(QStringLiteral("Imprimer en noir et blanc"), this);
    BtnImprimerNB->setObjectName(QStringLiteral("BtnImprimerNB"));
    BtnImprimerNB->setGeometry(88, 258, 310, 20);
    EditField1 = new QLineEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(88, 109, 142, 22);
    EditField2 = new QLineEdit(this);
    EditField2->setObjectName(QStringLiteral("EditField2"));
    // The two heading fields span the title field's width: the first ends at 88 + 142 = 230, and
    // the second at 259 + 142 = 401, which is also 88 + 313.
    EditField2->setGeometry(259, 109, 142, 22);
    StaticText2 = new QLabel(QString::fromUtf16(u"En-têtes des colonnes :"), this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->setGeometry(88, 79, 203, 20);
    BtnCroisem = new QCheckBox(QStringLiteral("Imprimer les lettres aux croisements"), this);
    BtnCroisem->setObjectName(QStringLiteral("BtnCroisem"));
    BtnCroisem->setGeometry(88, 204, 258, 20);
    BtnMotsEnt = new QCheckBox(QString::fromUtf16(u"Imprimer les mots sélectionnés"), this);
    BtnMotsEnt->setObjectName(QStringLiteral("BtnMotsEnt"));
    BtnMotsEnt->setGeometry(88, 226, 258, 20);

    // The three further boxes are hidden and disabled for good.
    for (QCheckBox* b : {Btn1ereLettre, BtnCroisem, BtnMotsEnt}) {
        // Their rows at y = 182, 204 and 226 stay empty, hence the gap between the visible boxes
        // at 150 and 258.
        b->setVisible(false);
        b->setEnabled(false);
    }
    for (QWidget* w : {static_cast<QWidget*>(PushButton1), static_cast<QWidget*>(PushButton2),
                       static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(ChampTitreMoCr),
                       static_cast<QWidget*>(BtnImprimerReponses), static_cast<QWidget*>(Btn1ereLettre),
                       static_cast<QWidget*>(BtnImprimerNB), static_cast<QWidget*>(EditField1),
                       static_cast<QWidget*>(EditField2), static_cast<QWidget*>(StaticText2),
                       static_cast<QWidget*>(BtnCroisem), static_cast<QWidget*>(BtnMotsEnt)})
        w->setFont(douze);

    // Handlers are connected once every design value is in place, so building
    // the form raises no action.
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(BtnImprimerReponses, &QCheckBox::toggled, this, [this] { BtnImprimerReponses_Action(); });
    // Unlike the visible boxes, this one, BtnCroisem and BtnMotsEnt write their shared setting as
    // soon as they are toggled; being hidden and disabled, they cannot be toggled by the user.
    connect(Btn1ereLettre, &QCheckBox::toggled, this, [this] { Btn1ereLettre_Action(); });
    connect(BtnImprimerNB, &QCheckBox::toggled, this, [this] { BtnImprimerNB_Action(); });
    connect(BtnCroisem, &QCheckBox::toggled, this, [this] { BtnCroisem_Action(); });
    connect(BtnMotsEnt, &QCheckBox::toggled, this, [this] { BtnMotsEnt_Action(); });
}

void FntrPrepImpressionMCr::Open()
{
    PushButton1_Open();
    PushButton2_Open();
    StaticText1_Open();
    ChampTitreMoCr_Open();
    BtnImprimerReponses_Open();
    Btn1ereLettre_Open();
    BtnImprimerNB_Open();
    EditField1_Open();
    EditField2_Open();
    StaticText2_Open();
    BtnCroisem_Open();
    BtnMotsEnt_Open();
    Event_Open();
    // Taken once the fields are filled, so that the actualiser call that follows creation finds no
    // difference and leaves them alone.
    textesLus_ = textesPartages();
    // The window is created visible, in front of the window it is opened
    // from (its transient parent set before it is first mapped).
    MontrerDialogue(this);
}

// The document name is compared too because the title field falls back on it when TitreMoCr is
// empty.
QStringList FntrPrepImpressionMCr::textesPartages() { return {TitreMoCr, NomFichierOuvert, TitreColMcrH, TitreColMcrV}; }

// Must run before the dialog is shown again: showEvent then keeps the refreshed texts, and a
// cancel cannot bring back those of the previous document.
void FntrPrepImpressionMCr::actualiser()
{
    // The boxes show what will print: the shared settings as they stand now,
    // whatever another dialog or a cancelled showing left in them.
    BtnImprimerReponses->setChecked(ImpressionReponses);
    BtnImprimerNB->setChecked(ImpressionNB);
    if (textesPartages() == textesLus_)
        return;
    // One changed text is enough to refill all three fields, replacing whatever was left in them.
    ChampTitreMoCr_Open();
    EditField1_Open();
    EditField2_Open();
    textesLus_ = textesPartages();
}

void FntrPrepImpressionMCr::PushButton1_Open() { PushButton1->setText(TxtImprimer()); }

// The print routine takes no arguments and is called last, so the settings and texts have to be in
// the shared variables before it starts.
void FntrPrepImpressionMCr::PushButton1_Action()
{
    // The boxes' choices become the settings only now.
    ImpressionReponses = BtnImprimerReponses->isChecked();
    ImpressionNB = BtnImprimerNB->isChecked();
    // Texts are stored as typed: an empty title or heading is a valid one.
    ReglagesImpression::prendreTexte(ChampTitreMoCr, TitreMoCr);
    // EditField1 goes with TitreColMcrH and EditField2 with TitreColMcrV, the same pairing as in
    // their Open handlers.
    ReglagesImpression::prendreTexte(EditField1, TitreColMcrH);
    ReglagesImpression::prendreTexte(EditField2, TitreColMcrV);
    // Keeps the dialog's own changes from looking like another document. Without it, a title the
    // user emptied would differ from the old copy, and the next actualiser would put the document
    // name in the field.
    textesLus_ = textesPartages();
    // The dialog is application modal, so it is hidden before printing to stop blocking the other
    // windows.
    hide();
    ImpressionRappels::imprimerMotsCroises();
}

void FntrPrepImpressionMCr::PushButton2_Open() { PushButton2->setText(TxtAnnuler()); }

void FntrPrepImpressionMCr::PushButton2_Action()
{
    // Only the fields need restoring: the visible boxes are set again from the shared settings by
    // the next actualiser. The title bar's cancel comes through here as well.
    textesMontres_.rendre();
    hide();
}

void FntrPrepImpressionMCr::showEvent(QShowEvent* event)
{
    DialogueSansFermeture::showEvent(event);
    // The fields are already filled at this point, by Open or actualiser, so these are the texts
    // the user starts from.
    textesMontres_.retenir({ChampTitreMoCr, EditField1, EditField2});
}

void FntrPrepImpressionMCr::StaticText1_Open() { StaticText1->setText(TxtImpr1()); }

// With an empty TitreMoCr and a document named "grille", the field shows "grille" while TitreMoCr
// stays empty until the print button stores the field.
void FntrPrepImpressionMCr::ChampTitreMoCr_Open()
{
    // A title of blanks still counts as a title.
    ChampTitreMoCr->setText(TitreMoCr.length() > 0 ? TitreMoCr : NomFichierOuvert);
}

void FntrPrepImpressionMCr::BtnImprimerReponses_Open()
{
    // For the first print-options dialog the default goes into the shared setting before the box
    // reads it, so the two agree; for a later one the setting is left as it stands.
    BtnImprimerReponses->setText(TxtImpr2());
    if (ReglagesImpression::premierDialogue())
        ImpressionReponses = true;
    BtnImprimerReponses->setChecked(ImpressionReponses);
}

// The choice waits for "Imprimer": "Annuler" leaves the setting as it was.
void FntrPrepImpressionMCr::BtnImprimerReponses_Action() {}

void FntrPrepImpressionMCr::Btn1ereLettre_Open() {}

void FntrPrepImpressionMCr::Btn1ereLettre_Action() { Impression1ereLettre = Btn1ereLettre->isChecked(); }

void FntrPrepImpressionMCr::BtnImprimerNB_Open()
{
    BtnImprimerNB->setText(TxtImpr5());
    if (ReglagesImpression::premierDialogue())
        ImpressionNB = false;
    BtnImprimerNB->setChecked(ImpressionNB);
}

// The choice waits for "Imprimer", like the answer page's.
void FntrPrepImpressionMCr::BtnImprimerNB_Action() {}

// Unlike the title, a heading has no fallback: an empty one is shown empty.
void FntrPrepImpressionMCr::EditField1_Open() { EditField1->setText(TitreColMcrH); }

void FntrPrepImpressionMCr::EditField2_Open() { EditField2->setText(TitreColMcrV); }

void FntrPrepImpressionMCr::StaticText2_Open() { StaticText2->setText(TxtImpr7()); }

void FntrPrepImpressionMCr::BtnCroisem_Open() {}

void FntrPrepImpressionMCr::BtnCroisem_Action() { ImpressionLettresCroisements = BtnCroisem->isChecked(); }

void FntrPrepImpressionMCr::BtnMotsEnt_Open() {}

void FntrPrepImpressionMCr::BtnMotsEnt_Action() { ImpressionMotsEntiers = BtnMotsEnt->isChecked(); }

void FntrPrepImpressionMCr::Event_Open()
{
    setWindowTitle(NomFenetre6());
    // Done before Open calls MontrerDialogue, so the position is set when the window appears.
    CentrerFenetreDialogue(this);
}
