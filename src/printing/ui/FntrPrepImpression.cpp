/*
 * Builds the print dialog for a quelvine grid and carries its values between the controls and the
 * shared settings in Services. Open() sets the captions, boxes and fields, actualiser() brings
 * boxes and fields up to date, and showEvent() then records the two fields' texts, so refreshing
 * has to come before showing. Choices stay in the controls until PushButton1_Action() stores them
 * and calls ImprimerPageQV(); PushButton2_Action() restores the fields instead. textesLus_, a copy
 * of the shared texts, tells a change made elsewhere from the user's own typing.
 */
#include "printing/ui/FntrPrepImpression.h"
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "app/Services.h"
#include "app/Textes.h"
#include "printing/ui/FntrPrepImpressionReglages.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "quelvine/ui/NavigationQuelvine.h"

using namespace Services;

FntrPrepImpression::FntrPrepImpression()
{
    setWindowTitle(QStringLiteral("Imprimer  le quelvine"));
    setFixedSize(432, 334);
    setWindowModality(Qt::ApplicationModal);
    QFont douze = QApplication::font();
    douze.setPixelSize(12);

    GroupBox1 = new QGroupBox(QStringLiteral("Nombre de colonnes"), this);
    GroupBox1->setGeometry(89, 207, 310, 64);
    GroupBox1->setFont(douze);
    // Positions in window coordinates, while a child's geometry counts from its group box:
    // subtracting the box's origin (89, 207) puts "Auto" at 103 - 89 = 14, 234 - 207 = 27.
    const int xs[] = {103, 164, 226, 287, 350};
    const int ls[] = {52, 39, 39, 36, 35};
    const char* textes[] = {"Auto", "1", "2", "3", "4"};
    // Addresses of the members, so that the loop fills them; colonne() returns null pointers until
    // it has run.
    QRadioButton** boutons[] = {&BtnCol0, &BtnCol1, &BtnCol2, &BtnCol3, &BtnCol4};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(textes[i]), GroupBox1);
        b->setGeometry(xs[i] - 89, 234 - 207, ls[i], 20);
        b->setFont(douze);
        *boutons[i] = b;
    }
    BtnCol0->setChecked(true);
    // Created hidden and disabled, with its radio buttons.
    GroupBox1->setVisible(false);
    GroupBox1->setEnabled(false);

    PushButton1 = new QPushButton(QStringLiteral("Imprimer"), this);
    PushButton1->setGeometry(293, 294, 105, 20);
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton(QStringLiteral("Annuler"), this);
    PushButton2->setGeometry(198, 294, 84, 20);
    PushButton2->setAutoDefault(false);
    StaticText1 = new QLabel(QStringLiteral("Titre de la grille :"), this);
    StaticText1->setGeometry(88, 19, 149, 20);
    ChampTitreQuVi = new QLineEdit(this);
    ChampTitreQuVi->setGeometry(88, 45, 311, 22);
    Canvas1 = new QLabel(this);
    Canvas1->setGeometry(20, 19, 47, 138);
    Canvas1->setPixmap(QPixmap::fromImage(NavigationQuelvine::image(QStringLiteral("Logo3V1"))));
    // The logo at its own size, from the canvas's top left corner.
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    CheckBox1 = new QCheckBox(QStringLiteral("Imprimer aussi  la réponse"), this);
    CheckBox1->setGeometry(88, 140, 310, 20);
    CheckBox1->setChecked(true);
    StaticText2 = new QLabel(QStringLiteral("Annonce du quelvine :"), this);
    StaticText2->setGeometry(87, 79, 199, 20);
    ChampAnnonceQuvi = new QLineEdit(this);
    ChampAnnonceQuvi->setGeometry(87, 105, 311, 22);
    BtnImprimerMajuscules = new QCheckBox(QStringLiteral("Imprimer la liste en majuscules"), this);
    BtnImprimerMajuscules->setGeometry(89, 169, 309, 20);
    for (QWidget* w : {static_cast<QWidget*>(PushButton1), static_cast<QWidget*>(PushButton2),
                       static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(ChampTitreQuVi),
                       static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(StaticText2),
                       static_cast<QWidget*>(ChampAnnonceQuvi)})
        w->setFont(douze);
    // Keyboard order of the form.
    setTabOrder(PushButton1, PushButton2);
    // Each call places its second widget just after its first, so the chain has to be built from
    // front to back.
    setTabOrder(PushButton2, ChampTitreQuVi);
    setTabOrder(ChampTitreQuVi, CheckBox1);
    setTabOrder(CheckBox1, ChampAnnonceQuvi);
    setTabOrder(ChampAnnonceQuvi, BtnImprimerMajuscules);

    // toggled also fires when code checks a button, as montrerReglages() does, whereas the clicked
    // signals below come only from a press.
    for (int i = 0; i < 5; ++i)
        connect(colonne(i), &QRadioButton::toggled, this, [this, i] { BtnCol_Action(i); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1_Action(); });
    connect(BtnImprimerMajuscules, &QCheckBox::clicked, this, [this] { BtnImprimerMajuscules_Action(); });
}

QRadioButton* FntrPrepImpression::colonne(int n) const
{
    QRadioButton* b[] = {BtnCol0, BtnCol1, BtnCol2, BtnCol3, BtnCol4};
    // Out-of-range numbers are clamped: -1 gives BtnCol0 and 7 gives BtnCol4.
    return b[qBound(0, n, 4)];
}

void FntrPrepImpression::Open()
{
    GroupBox1->setTitle(TxtImpr3());
    for (int i = 0; i < 5; ++i)
        colonne(i)->setChecked(NbColonnesAImprimer == i);
    PushButton1->setText(TxtImprimer());
    PushButton2->setText(TxtAnnuler());
    StaticText1->setText(TxtImpr1());
    CheckBox1->setText(TxtImpr2());
    // Has to precede montrerReglages(), which copies the setting into the box.
    if (ReglagesImpression::premierDialogue())
        ImpressionReponses = true;
    montrerReglages();
    StaticText2->setText(TxtImpr4());
    remplirTextes();
    setWindowTitle(NomFenetre5());
    NavigationQuelvine::centrerFenetreDialogue(this);
}

QStringList FntrPrepImpression::textesPartages()
{
    // The flag is turned into text so that one list comparison covers all four values.
    return {TitreQuvi, NomFichierOuvert, AnnonceQuVi, QuelvineAlea ? QStringLiteral("1") : QStringLiteral("0")};
}

void FntrPrepImpression::remplirTextes()
{
    ChampTitreQuVi->setText(!TitreQuvi.isEmpty() ? TitreQuvi : NomFichierOuvert);
    // Random or given letters in the free cells: no hidden word to announce.
    if (!AnnonceQuVi.isEmpty())
        ChampAnnonceQuvi->setText(AnnonceQuVi);
    else if (!QuelvineAlea)
        ChampAnnonceQuvi->setText(AnnonceQuViDefaut());
    else
        ChampAnnonceQuvi->clear();
    // Taken from the shared texts, not from the fields, which may hold a fallback such as the
    // document name.
    textesLus_ = textesPartages();
}

void FntrPrepImpression::montrerReglages()
{
    CheckBox1->setChecked(ImpressionReponses);
    BtnImprimerMajuscules->setChecked(ImpressionListeMajuscules);
    // Qt refuses to uncheck the checked button of an exclusive group. Going from 0 to 2, the false
    // for BtnCol0 is ignored, and checking BtnCol2 then releases it; a value outside 0 to 4 leaves
    // the previous button checked.
    for (int i = 0; i < 5; ++i)
        colonne(i)->setChecked(NbColonnesAImprimer == i);
}

void FntrPrepImpression::actualiser()
{
    // The boxes show what will print: the settings as they stand now,
    // whatever another dialog or a cancelled showing left in them.
    montrerReglages();
    // Typing in a field alters no shared text, so it does not trigger a refill.
    if (textesPartages() != textesLus_)
        remplirTextes();
}

// The choices wait for "Imprimer": "Annuler" leaves every setting as it was.
void FntrPrepImpression::BtnCol_Action(int) {}

void FntrPrepImpression::PushButton1_Action()
{
    ImpressionReponses = CheckBox1->isChecked();
    ImpressionListeMajuscules = BtnImprimerMajuscules->isChecked();
    for (int i = 0; i < 5; ++i)
        if (colonne(i)->isChecked())
            NbColonnesAImprimer = i;
    ReglagesImpression::prendreTexte(ChampTitreQuVi, TitreQuvi);
    ReglagesImpression::prendreTexte(ChampAnnonceQuvi, AnnonceQuVi);
    // Copied after the texts are stored, or the dialog's own changes would look like another
    // document's to actualiser() and the fields would be refilled.
    textesLus_ = textesPartages();
    hide();
    FntrPlacementQuelvine::instance()->ImprimerPageQV();
}

void FntrPrepImpression::PushButton2_Action()
{
    // Only the texts need restoring here: the boxes are set again from the settings by
    // actualiser().
    textesMontres_.rendre();
    hide();
}

void FntrPrepImpression::showEvent(QShowEvent* event)
{
    DialogueSansFermeture::showEvent(event);
    textesMontres_.retenir({ChampTitreQuVi, ChampAnnonceQuvi});
}

// Nothing to do on a click: PushButton1_Action() reads the box's state when printing is confirmed.
void FntrPrepImpression::CheckBox1_Action() {}

void FntrPrepImpression::BtnImprimerMajuscules_Action() {}
