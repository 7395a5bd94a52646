#include "auxiliary/ui/FntrAccueil_old.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "app/Textes.h"
#include "app/ui/Images.h"
#include "auxiliary/ui/NavigationAccueil.h"
#include "documents/InviteEnregistrement.h"
#include "documents/Routage.h"
#include "documents/TypesFichiers.h"
#include "documents/ui/DialoguesFichiers.h"
#include "documents/ui/DocumentEnCours.h"
#include "documents/ui/EnregistrementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "quelvine/ui/DialogueQuelvine.h"

namespace {

const QColor kFond(254, 247, 201);
const QColor kTexte(0, 0, 1);

QLabel* etiquette(QWidget* parent, const QString& texte, int x, int y, int w, int h, bool gras = false)
{
    auto* l = new QLabel(texte, parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(x, y, w, h);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kTexte);
    l->setPalette(p);
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A canvas whose only content is its backdrop picture, drawn from its top
// left corner; without a picture it stays empty.
QLabel* canevas(QWidget* parent, const QImage& fond, int x, int y, int w, int h)
{
    auto* c = new QLabel(parent);
    c->setGeometry(x, y, w, h);
    c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c->setFocusPolicy(Qt::NoFocus);
    if (!fond.isNull())
        c->setPixmap(QPixmap::fromImage(fond));
    return c;
}

// A large square button whose only content is its picture.
QToolButton* boutonImage(QWidget* parent, const QImage& icone, int x, int y, int w, int h)
{
    auto* b = new QToolButton(parent);
    b->setGeometry(x, y, w, h);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (!icone.isNull()) {
        b->setIcon(QIcon(QPixmap::fromImage(icone)));
        b->setIconSize(icone.size().boundedTo(QSize(w - 8, h - 8)));
    }
    return b;
}

} // namespace

FntrAccueil_old::FntrAccueil_old()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Accueil"));
    setFixedSize(kLargeur, kHauteur);
    // A fixed size: the window manager is asked for a title bar without the
    // maximise and minimise buttons, which openbox draws on a plain window
    // whatever its size hints say (the window type tells it). The window is
    // a dialog of no window in particular, as the program's other dialogs
    // are: a tool window of the program as a whole would be kept above every
    // other window of the program, the documents it opens included, where
    // this one goes behind the window the user activates or clicks.
    barreDeTitreSansBoutons(this, Qt::Dialog);
    QPalette p = palette();
    p.setColor(QPalette::Window, kFond);
    setPalette(p);
    setAutoFillBackground(true);

    // Controls in the order of the form.
    BevelButton1 = boutonImage(this, Images::FenEntr(), 55, 68, 164, 164);
    connect(BevelButton1, &QToolButton::clicked, this, [this] { BevelButton1_Action(); });
    BevelButton2 = boutonImage(this, Images::Quelvin(), 55, 291, 165, 164);
    connect(BevelButton2, &QToolButton::clicked, this, [this] { BevelButton2_Action(); });
    StaticText1 = etiquette(this, QStringLiteral("Que voulez-vous faire ?"), 30, 20, 219, 20, true);
    StaticText8 = etiquette(this, QStringLiteral("Affichage version"), 308, 432, 366, 30);
    Canvas1 = canevas(this, Images::Logo3L2(), 269, 20, 452, 157);
    Canvas3 = canevas(this, Images::Image2(), 343, 184, 304, 230);
    PushButton1 = new QPushButton(QStringLiteral("Quitter"), this);
    PushButton1->setGeometry(594, 479, 127, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    Label2 = etiquette(this, QStringLiteral("Créer une nouvelle grille"), 55, 233, 163, 20);
    Label3 = etiquette(this, QStringLiteral("Ouvrir un fichier Quelvine"), 55, 458, 164, 20);

    // Keyboard order: the two picture buttons, then "Quitter".
    setTabOrder(BevelButton1, BevelButton2);
    setTabOrder(BevelButton2, PushButton1);

    // The window has no menu bar of its own: the quit shortcut of the menu
    // bar is offered here too.
    auto* quitter = new QShortcut(QKeySequence::Quit, this);
    connect(quitter, &QShortcut::activated, this, [this] { PushButton1_Action(); });

    StaticText8_Open();
}

FntrAccueil_old::~FntrAccueil_old() = default;

void FntrAccueil_old::Open()
{
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    const QSize ecran = ecrans.isEmpty() ? QSize(kLargeur, kHauteur) : ecrans.first()->geometry().size();
    // The client area's position, whatever frame the window manager adds.
    setGeometry(QRect(Services::PositionCentreeEcran(ecran, size()), size()));
    show();
}

void FntrAccueil_old::StaticText8_Open()
{
    StaticText8->setText(Services::VersionOS() + Services::NomVersion);
}

bool FntrAccueil_old::demanderAvantRemplacer()
{
    // Work still held by the word-entry window (hidden after a puzzle window
    // was closed with its close box) is not replaced without a question.
    return !FntrEntreeMots::exists() || Services::DemanderAvantRemplacer([this] {
        return Documents::sauverAvantChangement(this, Documents::typeDocumentDeFenetre(Services::FenetreParent));
    });
}

void FntrAccueil_old::BevelButton1_Action()
{
    if (!demanderAvantRemplacer())
        return;
    // The start window goes away only once the word-entry window is there.
    if (Accueil::ouvrirNouvelleListe())
        close();
}

void FntrAccueil_old::BevelButton2_Action()
{
    if (!demanderAvantRemplacer())
        return;
    const QString chemin = Documents::demanderFichierAOuvrir(QStringLiteral("Ouvrir un fichier Quelvine"),
                                                             FileTypes::kFiltreGrilles, this);
    if (chemin.isEmpty())
        return;
    const QString nomAffiche = QFileInfo(chemin).fileName();
    Documents::transmettre(Documents::destinationOuverture(nomAffiche), chemin);
}

void FntrAccueil_old::PushButton1_Action() { quitter(); }

bool FntrAccueil_old::quitter()
{
    // A refusal left over from an earlier command does not stop this one.
    Services::NePasQuitter = false;
    // Work still held by the word-entry window (hidden after a puzzle window
    // was closed with its close box) is not lost without a question.
    if (FntrEntreeMots::exists() && !Services::DemanderAvantQuitter([this] {
            return Documents::sauverAvantChangement(this, Documents::typeDocumentDeFenetre(Services::FenetreParent));
        })) {
        // The quit is over: its "Annuler" stops nothing more.
        Services::NePasQuitter = false;
        return false;
    }
    // The open main windows answer next; any of them may stop the quit.
    return quitterApplication();
}

void FntrAccueil_old::Event_Close()
{
    Services::BoutonFermeturePresse = true;
}

namespace {
// True while a main window (word entry, puzzle, play, anagrams, lists) is on
// the screen: a window of the user's work, which the start window's close box
// leaves open.
bool fenetreDeTravailOuverte()
{
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (QWidget* w : fenetres)
        if (qobject_cast<FenetrePrincipale*>(w) && w->isVisible() && !w->property(kProprieteFermee).toBool())
            return true;
    return false;
}
} // namespace

void FntrAccueil_old::closeEvent(QCloseEvent* event)
{
    // Closed from the window manager (its close box, Alt+F4): while a window
    // of the user's work is on the screen, the start window alone goes (that
    // window's own close box brings it back). Otherwise the user leaves the
    // program, as with "Quitter"; a stopped quit keeps the window.
    if (event->spontaneous() && !fenetreDeTravailOuverte() && !quitter()) {
        event->ignore();
        return;
    }
    Event_Close();
    // Gone from now on, even before its deferred deletion: the next use
    // builds a new start window.
    setProperty(kProprieteFermee, true);
    event->accept();
}

void FntrAccueil_old::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        PushButton1->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
