#include "app/ui/Application.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <utility>
#include "BuildInfo.h"
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "app/ui/Cablage.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAccueil.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "documents/Routage.h"
#include "platform/ecriture/FichierAtomique.h"
#include "platform/Polices.h"
#include "platform/Random.h"
#include "platform/ui/AttenteTourFenetre.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "platform/ui/TraductionQt.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "preferences/FichierPreferences.h"

namespace {
Quelvine3* leApp = nullptr;

std::function<void()>& jeuRemplacant()
{
    static std::function<void()> r;
    return r;
}

// True when a window other than the start window is on the screen.
bool autreFenetreVisible()
{
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (QWidget* w : fenetres) {
        const Qt::WindowType genre = w->windowType();
        if ((genre == Qt::Window || genre == Qt::Dialog) && w->isVisible() && !qobject_cast<FntrAccueil_old*>(w))
            return true;
    }
    return false;
}
} // namespace

namespace Services {

QString texteVersion(int majeure, int mineure, int corrective)
{
    return QString::number(majeure) + QLatin1Char('.') + QString::number(mineure) + QLatin1Char('.') +
           QString::number(corrective);
}

int numeroVersion(int majeure, int mineure, int corrective)
{
    return majeure * 100 + mineure * 10 + corrective;
}

void lancerJeuAuDemarrage()
{
    if (jeuRemplacant()) {
        jeuRemplacant()();
        return;
    }
    // Word-entry and Quelvine windows hidden, the lists prepared and
    // validated, then the game loaded into the play window and its grid drawn.
    FntrJeuQuelvine::jouerAuDemarrage();
}

void setLancerJeuAuDemarrage(std::function<void()> routine)
{
    jeuRemplacant() = std::move(routine);
}

} // namespace Services

EnvironnementDemarrage EnvironnementDemarrage::systeme()
{
    EnvironnementDemarrage env;
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    env.ecranDisponible = ecrans.isEmpty() ? QSize(1000, 750) : ecrans.first()->availableGeometry().size();
    env.polices = Polices::famillesInstallees();
    env.substitut = &Services::FamilleSubstituee;
    env.graine = platform::clockSeed();
    return env;
}

Quelvine3::Quelvine3(QObject* parent) : QObject(parent)
{
    leApp = this;
}

Quelvine3::~Quelvine3()
{
    if (qApp)
        qApp->removeEventFilter(this);
    if (leApp == this)
        leApp = nullptr;
}

Quelvine3* Quelvine3::App()
{
    return leApp;
}

QDate Quelvine3::BuildDate()
{
    return QDate::fromString(QStringLiteral(QUELVINE_BUILD_DATE), QStringLiteral("dd/MM/yyyy"));
}

void Quelvine3::Open(const EnvironnementDemarrage& env)
{
    using namespace Services;
    DemarrageApplication = true;
    FormatDePage = PageSetup();

    // Start-up values of the shared state: colours, options, grid sizes and
    // the 1000 x 750 window rectangle.
    ValeursDeDemarrage();
    const QPoint coin = PositionRectangleDemarrage(env.ecranDisponible, QSize(LargeurFenetre, HauteurFenetre));
    GaucheFenetre = coin.x();
    SommetFenetre = coin.y();

    NomVersion = texteVersion(kVersionMajeure, kVersionMineure, kVersionCorrective);
    NumeroVersion = numeroVersion(kVersionMajeure, kVersionMineure, kVersionCorrective);

    NombreAuHasard.seed(env.graine);

    PolicesParDefaut(env.polices, env.substitut);

    LirePrefs();

    inscrireFenetres();
    FntrAccueil_old::instance();

    DemarrageApplication = false;
    ouvert_ = true;
    signalerCopiesInterrompues();
    ouvrirDocumentsEnAttente();
}

void Quelvine3::signalerCopiesInterrompues()
{
    // A save written in place that never ended (the program was stopped
    // mid-way) left the document's earlier content in the user's folder:
    // the user is told where, once, after the start window shows. What that
    // folder no longer needs goes first (copies told about long ago,
    // leftovers of programs that ended mid-way).
    platform::rangerCopiesAvantEnregistrement();
    const QList<platform::CopieInterrompue> copies = platform::copiesInterrompues();
    if (copies.isEmpty())
        return;
    QTimer::singleShot(0, this, [copies] {
        for (const platform::CopieInterrompue& c : copies) {
            Dialogs::avertissement(
                QStringLiteral("L'enregistrement de « %1 » a été interrompu avant sa fin : ce fichier peut être "
                               "incomplet. Le document tel qu'il était avant cet enregistrement a été gardé dans "
                               "« %2 », où il restera %3 jours.")
                    .arg(QDir::toNativeSeparators(c.document), QDir::toNativeSeparators(c.copie))
                    .arg(platform::kJoursCopiesGardees),
                QApplication::activeWindow());
            platform::copieSignalee(c);
        }
    });
}

void Quelvine3::recevoirDocument(const QString& chemin)
{
    enAttente_.append(chemin);
    if (ouvert_)
        ouvrirDocumentsEnAttente();
}

void Quelvine3::ouvrirDocumentsEnAttente()
{
    if (enAttente_.isEmpty())
        return;
    // Each document as an event of its own, after the current one.
    QTimer::singleShot(0, this, [this] {
        const QStringList documents = std::exchange(enAttente_, {});
        for (const QString& chemin : documents)
            OpenDocument(chemin);
    });
}

void Quelvine3::OpenDocument(const QString& chemin)
{
    using namespace Services;
    // The start-up choice 1 closes the splash window (which start-up itself
    // never shows), the choice 2 the start window.
    if (FntrDemarrage == 1 && FntrAccueil::exists())
        FntrAccueil::instance()->close();
    if (FntrDemarrage == 2 && FntrAccueil_old::exists())
        FntrAccueil_old::instance()->close();

    const QString nom = QFileInfo(chemin).fileName();
    Documents::transmettre(Documents::destinationBureau(nom), chemin);

    if (TypeFichier.compare(QLatin1String("Type2"), Qt::CaseInsensitive) == 0 && FntrDemarrage == 12) {
        Jouer = true;
        lancerJeuAuDemarrage();
    } else {
        Jouer = false;
    }

    // The document's window replaces the start window. When no other window
    // shows anything (the file was refused), the start window stays so that
    // the user is never left without a window.
    if (autreFenetreVisible()) {
        if (FntrAccueil_old::exists())
            FntrAccueil_old::instance()->close();
        BoutonFermeturePresse = true;
    }
}

void Quelvine3::Close()
{
    if (ferme_)
        return;
    ferme_ = true;
    Services::EcrirePrefs();
}

void Quelvine3::installer()
{
    qApp->installEventFilter(this);
    setAvantQuitter([this] { Close(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Quelvine3::Close);
}

bool Quelvine3::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FileOpen && watched == qApp) {
        const QString chemin = static_cast<QFileOpenEvent*>(event)->file();
        if (!chemin.isEmpty())
            recevoirDocument(chemin);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

int runQuelvine(int argc, char** argv)
{
    // For the whole run, a write past the file-size limit fails with a
    // message instead of ending the program with the user's unsaved work.
    platform::ignorerSignalTailleFichier();
    QApplication app(argc, argv);
    // Qt's own dialogs and buttons speak French like the rest of the
    // program; without the translation file they stay in English.
    TraductionQt::installer();
    QCoreApplication::setApplicationName(QStringLiteral("quelvine"));
    QCoreApplication::setApplicationVersion(
        Services::texteVersion(Quelvine3::kVersionMajeure, Quelvine3::kVersionMineure, Quelvine3::kVersionCorrective));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quelvine"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quelvine"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/IconeAppli.png")));
    QApplication::setQuitOnLastWindowClosed(false);

    Preferences::setDialogueMiseEnPage([](PageSetup& setup) { return Printing::pageSetupDialog(setup); });
    Preferences::setSignalementEchec([](const QString& message) { Dialogs::avertissement(message, QApplication::activeWindow()); });
    // A save that waits for another program's lock on its file leaves the
    // windows alive, and the user may give it up.
    Dialogs::installerAttenteTour();

    Quelvine3 quelvine;
    quelvine.installer();
    // Files named on the command line are opened as documents after start-up.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& a : arguments) {
        if (!a.startsWith(QLatin1Char('-')))
            quelvine.recevoirDocument(QFileInfo(a).absoluteFilePath());
    }
    QTimer::singleShot(0, &quelvine, [&quelvine] { quelvine.Open(); });
    return app.exec();
}
