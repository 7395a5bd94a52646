/*
 * Builds and runs a non-modal about box laid out at fixed pixel positions. The constructor creates
 * the controls, some with provisional texts, then calls their open methods, which fill in the
 * final texts and colours and so need the controls to exist. The mail link is a plain label: its
 * mouse events reach the dialog through eventFilter, which hands them to the StaticText4 methods.
 * The button and a close from the window manager both end in PushButton1_Action, which hides the
 * box without destroying it, so a later menu command can show the same instance again.
 */
#include "auxiliary/ui/FntrAPropos.h"
#include <QTimer>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "app/Textes.h"
#include "app/ui/Application.h"
#include "app/ui/CentrerFenetre.h"
#include "app/ui/Images.h"
#include "auxiliary/ui/Canevas.h"
#include "auxiliary/ui/NavigationAux.h"
#include "quelvine/ui/DialogueQuelvine.h"

namespace {

const QColor kFond(254, 247, 201);
// Left edge of the credits: 12 pixels right of the illustration (20 + 309).
constexpr int kGaucheCredits = 20 + 309 + 12;

// The author's contact address carried by the mail link.
const char* const kAdresseAuteur = "auteur@quelvine.example";

QFont policeSysteme(int taille)
{
    QFont f = QApplication::font();
    // A size in pixels keeps the text in step with the fixed pixel geometry, whatever the screen's
    // resolution in dots per inch.
    f.setPixelSize(taille);
    return f;
}

QLabel* etiquette(QWidget* parent, const QString& texte, int x, int y, int w, int h, const QFont& police,
                  const QColor& couleur, bool multiligne)
{
    auto* l = new QLabel(texte, parent);
    // Plain text keeps QLabel from reading anything in the string as rich text markup.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(x, y, w, h);
    l->setFont(police);
    l->setWordWrap(multiligne);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFocusPolicy(Qt::NoFocus);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
    return l;
}

void setCouleur(QLabel* l, const QColor& couleur)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
}

// Credits separate their lines with carriage returns.
QString lignes(const QString& texte)
{
    QString t = texte;
    // The pairs go first: if single carriage returns were replaced before them, each "\r\n" would
    // become two line ends and leave an empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A credit is never cut: where the system font's lines are taller than the
// layout allows, the label grows downward to show every line.
void ajusterHauteur(QLabel* l)
{
    // The height is that of the wrapped text at the label's present width, so font and text must
    // be set before. StaticText5 is 483 - 341 = 142 wide and 52 tall: a text needing 60 makes it
    // 60 tall, one needing 40 leaves it at 52.
    const int h = l->heightForWidth(l->width());
    if (h > l->height())
        l->resize(l->width(), h);
}

} // namespace

FntrAPropos::FntrAPropos()
{
    barreDeTitreSansBoutons(this);
    setWindowTitle(QStringLiteral("A propos de Quelvine3"));
    setFixedSize(kLargeur, kHauteur);
    setModal(false);
    QPalette p = palette();
    p.setColor(QPalette::Window, kFond);
    setPalette(p);
    setAutoFillBackground(true);

    PushButton1 = new QPushButton(QStringLiteral("Fermer"), this);
    PushButton1->setGeometry(389, 369, 94, 21);
    PushButton1->setFont(policeSysteme(12));
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    // The two credits stand right of the illustration, whose pencil reaches
    // its right edge, and end 20 pixels inside the window's right edge.
    StaticText5 = etiquette(this, QString(), kGaucheCredits, 70, 483 - kGaucheCredits, 52, policeSysteme(10),
                            QColor(0, 0, 1), true);
    // This text is provisional; TexteVersion_Open replaces it before the constructor ends.
    TexteVersion = etiquette(this, QStringLiteral("Version 0.0.0"), 182, 14, 266, 19, policeSysteme(12),
                             QColor(0, 0, 0), false);

    QFont geneva(Services::FamilleSubstituee(QStringLiteral("Geneva")));
    geneva.setPixelSize(14);
    geneva.setUnderline(true);
    StaticText4 = etiquette(this, QStringLiteral("Envoyer un message à l'auteur de Quelvine"), 92, 308, 319, 20,
                            geneva, couleurLien(), false);
    // Replaces the left alignment that etiquette gives to its labels, so the link is centred in
    // its 319 pixels.
    StaticText4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The filter is what makes the label act as a link; without it the StaticText4 mouse methods
    // would not be called.
    StaticText4->installEventFilter(this);

    StaticText7 = etiquette(this, QString(), kGaucheCredits, 172, 483 - kGaucheCredits, 91, policeSysteme(10),
                            QColor(0, 0, 1), true);

    Canvas2 = new Canevas(this);
    Canvas2->setBackdrop(Images::Logo3L1());
    Canvas2->setGeometry(30, 349, 140, 49);
    Canvas2->setEnabled(false);

    Canvas1 = new Canevas(this);
    Canvas1->setBackdrop(Images::Image2());
    Canvas1->setGeometry(20, 20, 309, 239);
    // The version line, which reaches into the illustration's blank top
    // margin, is drawn over it.
    Canvas1->lower();

    // The controls' open events.
    PushButton1_Open();
    StaticText5_Open();
    TexteVersion_Open();
    StaticText4_Open();
    StaticText7_Open();
}

FntrAPropos::~FntrAPropos() = default;

void FntrAPropos::Event_Open()
{
    // Replaces the title given by the constructor.
    setWindowTitle(Services::NomFenetre9());
    Services::CentrerFenetreDialogue(this);
}

void FntrAPropos::Show() { Services::MontrerDialogue(this); }

void FntrAPropos::enregistrerCommande(FenetrePrincipale* fenetre, bool retirerFocus)
{
    if (!fenetre)
        return;
    // The handler keeps the bare window pointer, so it must not run once that window is destroyed.
    // The box itself is not captured: instance() is asked for it at each request.
    fenetre->AddMenuHandler(QStringLiteral("AProposDe"), [fenetre, retirerFocus] {
        if (retirerFocus) {
            // The result is null when no control of the window has held the focus.
            if (QWidget* focus = fenetre->focusWidget())
                focus->clearFocus();
        }
        FntrAPropos::instance()->Show();
        return false;
    });
}

void FntrAPropos::PushButton1_Open()
{
    PushButton1->setText(Services::TxtApropos3());
    // Makes Enter press the button, although its auto-default behaviour is turned off in the
    // constructor.
    PushButton1->setDefault(true);
}

void FntrAPropos::PushButton1_Action()
{
    hide();
}

void FntrAPropos::StaticText5_Open()
{
    setCouleur(StaticText5, couleurTexte());
    // The label is created empty, so its text has to be in place before ajusterHauteur measures
    // it.
    StaticText5->setText(lignes(Services::TxtApropos2()));
    ajusterHauteur(StaticText5);
}

QString FntrAPropos::ligneVersion()
{
    return Services::VersionOS() + Services::NomVersion + QStringLiteral(" / ") +
           QLocale::system().toString(Quelvine3::BuildDate(), QLocale::ShortFormat);
}

void FntrAPropos::TexteVersion_Open()
{
    setCouleur(TexteVersion, couleurTexte());
    TexteVersion->setText(ligneVersion());
}

QUrl FntrAPropos::adresseMessage()
{
    // QUrl parses tolerantly by default: the space in the subject is accepted and encoded as %20.
    return QUrl(QStringLiteral("mailto:") + QLatin1String(kAdresseAuteur) +
                QStringLiteral("?Subject=Communication Quelvine"));
}

void FntrAPropos::StaticText4_Open()
{
    setCouleur(StaticText4, couleurLien());
}

void FntrAPropos::StaticText4_MouseEnter()
{
    StaticText4->setCursor(Qt::PointingHandCursor);
}

void FntrAPropos::StaticText4_MouseExit()
{
    StaticText4->setCursor(Qt::ArrowCursor);
}

bool FntrAPropos::StaticText4_MouseDown(qint64, qint64)
{
    // The answer true makes eventFilter consume the left press; the link is opened by the release.
    return true;
}

void FntrAPropos::StaticText4_MouseUp(qint64, qint64)
{
    Auxiliaire::ouvrirUrl(adresseMessage());
}

void FntrAPropos::StaticText7_Open()
{
    setCouleur(StaticText7, couleurTexte());
    StaticText7->setText(lignes(Services::TxtAPropos4()));
    ajusterHauteur(StaticText7);
}

// QDialog calls this for Escape, and its own version would hide the box. Code that has to dismiss
// the box must therefore use hide() or PushButton1_Action, not reject().
void FntrAPropos::reject()
{
}

void FntrAPropos::closeEvent(QCloseEvent* event)
{
    // No close box: one that the window manager adds does what "Fermer" does.
    if (event->spontaneous()) {
        // A spontaneous event comes from the window system. Ignoring it leaves the box open for
        // the moment, and the zero-delay timer hides it once this event has been handled. With the
        // box as its context object, the call is dropped if the box is destroyed first.
        event->ignore();
        QTimer::singleShot(0, this, [this] { PushButton1_Action(); });
        return;
    }
    // Reached when the program itself calls close().
    hide();
    event->accept();
}

bool FntrAPropos::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps an event from the label, while a break lets it continue to the base
    // class and then the label. A left click is consumed, whereas a right click or an Enter event
    // goes on as usual.
    if (watched == StaticText4) {
        switch (event->type()) {
        case QEvent::Enter:
            StaticText4_MouseEnter();
            break;
        case QEvent::Leave:
            StaticText4_MouseExit();
            break;
        case QEvent::MouseButtonPress: {
            auto* souris = static_cast<QMouseEvent*>(event);
            const QPoint pos = souris->position().toPoint();
            // The button is tested first, so StaticText4_MouseDown runs for the left button only.
            if (souris->button() == Qt::LeftButton && StaticText4_MouseDown(pos.x(), pos.y()))
                return true;
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* souris = static_cast<QMouseEvent*>(event);
            if (souris->button() == Qt::LeftButton) {
                const QPoint pos = souris->position().toPoint();
                StaticText4_MouseUp(pos.x(), pos.y());
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
