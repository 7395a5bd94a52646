/*
 * Lets the user type the word that the next placement must hide, and starts that placement. Open()
 * fills in the texts and any word already imposed, then each edit recounts the letters and decides
 * whether "Valider" can be clicked. Validating stores the word in the shared MotACacher and
 * MotACacherMaj, which the placement window reads, while cancelling goes back through that
 * window's "Forcé" box.
 */
#include "quelvine/ui/FntrMotForce.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "app/Services.h"
#include "app/Textes.h"
#include "platform/ui/AnchoredLayout.h"
#include "quelvine/DessinServices.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "quelvine/ui/NavigationQuelvine.h"

using namespace Services;

// The labels set here are provisional, since Open() replaces them with the texts from Textes.h.
// "Valider" starts disabled to match the empty field.
FntrMotForce::FntrMotForce()
{
    setWindowTitle(QStringLiteral("Mot forcé"));
    setFixedSize(528, 139);
    setWindowModality(Qt::ApplicationModal);
    QFont douze = QApplication::font();
    douze.setPixelSize(12);

    ChampMotForce = new QLineEdit(this);
    ChampMotForce->setGeometry(66, 43, 442, 22);
    ChampMotForce->setFont(douze);
    StaticText1 = new QLabel(QStringLiteral("Mot à cacher dans la grille (6 lettres au moins) :"), this);
    StaticText1->setGeometry(66, 14, 395, 20);
    StaticText1->setFont(douze);
    // The logo is drawn as it is, whole and in its colours, although the
    // canvas takes no clicks.
    Canvas1 = new Canevas(this);
    Canvas1->setGeometry(11, 3, 47, 133);
    Canvas1->setBackdrop(NavigationQuelvine::image(QStringLiteral("Logo3V1")));
    Canvas1->setEnabled(false);
    BtnValiderMotForce = new QPushButton(QStringLiteral("Valider"), this);
    BtnValiderMotForce->setGeometry(417, 99, 91, 20);
    BtnValiderMotForce->setEnabled(false);
    BtnValiderMotForce->setDefault(true);
    BtnValiderMotForce->setAutoDefault(false);
    BtnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BtnAnnuler->setGeometry(321, 99, 84, 20);
    BtnAnnuler->setAutoDefault(false);
    TexteLongueurMotForce = new QLabel(QStringLiteral(" Le mot proposé compte 0 lettre."), this);
    TexteLongueurMotForce->setGeometry(66, 74, 252, 20);
    TexteLongueurMotForce->setTextFormat(Qt::PlainText);
    QFont geneva(QStringLiteral("Geneva"));
    geneva.setFamily(QFontInfo(geneva).family());
    geneva.setPixelSize(10);
    TexteLongueurMotForce->setFont(geneva);
    // Wide enough for its longest message, as far as the field's right edge.
    TexteLongueurMotForce->setGeometry(AnchoredLayout::widenedToFit(
        TexteLongueurMotForce, TexteMot3(), TexteLongueurMotForce->geometry(), 66, 66 + 442));

    connect(ChampMotForce, &QLineEdit::textChanged, this, [this] { ChampMotForce_TextChange(); });
    connect(BtnValiderMotForce, &QPushButton::clicked, this, [this] { BtnValiderMotForce_Action(); });
    connect(BtnAnnuler, &QPushButton::clicked, this, [this] { BtnAnnuler_Action(); });
}

void FntrMotForce::Open()
{
    // An empty MotACacher leaves the field as it is, so text kept from a showing that "Annuler"
    // merely hid is not wiped.
    if (!MotACacher.isEmpty())
        ChampMotForce->setText(MotACacher);
    ChampMotForce->setFocus();
    StaticText1->setText(TxtMofor1());
    BtnValiderMotForce->setText(TxtValider());
    BtnAnnuler->setText(TxtAnnuler());
    // Written after the pre-fill, with the count and the 30-letter ceiling
    // that "Valider" follows.
    ChampMotForce_TextChange();
    setWindowTitle(NomFenetre4());
    NavigationQuelvine::centrerFenetreDialogue(this);
}

void FntrMotForce::ChampMotForce_TextChange()
{
    const int n = DessinServices::NombreDeLettres(ChampMotForce->text());
    TexteLongueurMotForce->setText(TexteMot1() + QString::number(n) + TexteMot2());
    if (n > 30) {
        TexteLongueurMotForce->setText(TexteMot3());
        BtnValiderMotForce->setEnabled(false);
    } else {
        // With 5 letters the button stays off, 6 and 30 turn it on, and 31 takes the branch above,
        // where TexteMot3() replaces the count.
        BtnValiderMotForce->setEnabled(n >= 6);
    }
}

void FntrMotForce::BtnValiderMotForce_Action()
{
    if (!BtnValiderMotForce->isEnabled())
        return;
    // Both forms must be stored before PlacementQV(), whose accorderMotImpose() unticks "Forcé"
    // when it finds MotACacher empty.
    MotACacher = ChampMotForce->text();
    MotACacherMaj = DessinServices::MettreEnMajuscules(MotACacher, TypeAccents);
    auto* w = FntrPlacementQuelvine::instance();
    w->ReservesDefendues() = true;
    // The box closes before the placement: a message that the placement
    // shows (the word could not be hidden) must not stand behind it.
    oublier(this);
    // From here on only the local w is used, so nothing depends on this dialog's members once it
    // has closed.
    fermerDefinitivement();
    w->PlacementQV();
}

void FntrMotForce::BtnAnnuler_Action()
{
    // Unticking a ticked box fires its toggled signal, and BtnForcer_Action() then clears both
    // stored words, which is why they are not cleared here.
    if (FntrPlacementQuelvine::exists())
        FntrPlacementQuelvine::instance()->BtnForcer->setChecked(false);
    hide();
}
