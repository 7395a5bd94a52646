// The teacher prints her grid to a PDF from the real program, on a real
// desktop, while in the school's group folder a colleague has put something
// under the name the printer dialog proposes (« Grille.pdf », beside her
// document): a FIFO, whose opening would stop the program until someone
// reads it, or a link to a file of her own home that does not exist yet.
// She accepts what the dialog proposes, with Return: the dialog proposed a
// free name beside it, the PDF is written there, the program keeps painting
// its window, the FIFO and the link stay as they were and nothing is made
// where the link points. A name she types herself that the writer would
// refuse (a FIFO) gets a French message; the program still paints.
// Where the tests run as root, the teacher (1001) runs the program and the
// colleague (1002) plants, both of the school's group (2000).
#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Services.h"
#include "documents/ui/ChargementDocument.h"
#include "printing/ui/FntrPrepImpression.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/FifoGuettee.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"
#include "support/ProgrammeBureau.h"
#include "support/SeanceFenetres.h"
#include "support/TestSupport.h"

namespace {

using liens::S;

bool root() { return ::geteuid() == 0; }

// The printer dialog's title, as the window manager shows it (Qt adds the
// program's name).
const QString kDialogue = QString::fromUtf16(u"Imprimer — Quelvine");

// Whether the file holds a whole PDF.
bool pdfComplet(const QString& chemin)
{
    const QByteArray octets = pannes::lire(chemin);
    return octets.startsWith("%PDF") && octets.trimmed().endsWith("%%EOF");
}

bool estUneFifo(const QString& chemin)
{
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 && S_ISFIFO(etat.st_mode);
}

// A program stopped in the opening of a FIFO to write goes on once a reader
// opens it: after a failed test, so that it can end.
void laisserPasser(const QString& fifo)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        bureau::patienter(500);
        ::close(fd);
    }
}

// The school: the teacher's home (hers, 0700), the group folder (root:2000,
// 2775) and her document there (hers, 0664); all the user's own where the
// tests do not run as root.
class ImpressionPlanteeBureau : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        ASSERT_TRUE(racine.isValid());
        maison = QDir(racine.path()).filePath(QStringLiteral("professeur"));
        partage = QDir(racine.path()).filePath(QStringLiteral("partage"));
        document = QDir(partage).filePath(QStringLiteral("Grille.Kz2"));
        // The example grid without its picture, which is on no disk here
        // (opening it would say so first).
        exemples::etatQuelvine();
        Services::CheminFichierImage.clear();
        Services::NomImage.clear();
        const QByteArray octets = exemples::octetsDuType(QStringLiteral("Type2"));
        if (root()) {
            ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
            ASSERT_TRUE(liens::dossier(maison, liens::kProfesseur, liens::kProfesseur, 0700));
            ASSERT_TRUE(liens::dossier(partage, 0, liens::kGroupe, 02775));
            ASSERT_TRUE(liens::fichier(document, octets, liens::kProfesseur, liens::kGroupe, 0664));
        } else {
            ASSERT_TRUE(QDir().mkpath(maison) && QDir().mkpath(partage));
            ASSERT_TRUE(pannes::ecrire(document, octets));
        }
    }

    QString pdf(const QString& nom) const { return QDir(partage).filePath(nom); }

    // The program started on the document as the teacher; its grid's window.
    QString demarrer(std::unique_ptr<bureau::Programme>& programme)
    {
        programme = std::make_unique<bureau::Programme>(
            maison, QStringList{document}, root() ? static_cast<int>(liens::kProfesseur) : -1,
            std::vector<gid_t>{liens::kGroupe});
        if (!programme->demarre()) {
            ADD_FAILURE() << "the program did not start: " << programme->erreur().toStdString();
            return {};
        }
        // By its whole title: the word-entry window, titled « Grille — Quelvine »,
        // shows for a moment while the document opens, before the grid's
        // window takes its place.
        const QString grille = programme->attendreFenetre(S(u"Grille.Kz2 — Quelvine"), true);
        EXPECT_FALSE(grille.isEmpty()) << "no window of the grid";
        if (!grille.isEmpty())
            EXPECT_TRUE(bureau::attendreCadreX(grille));
        return grille;
    }

    // Ctrl+P in the grid's window, then « Imprimer » (the default button) in
    // the print options: the printer dialog, once it shows.
    QString ouvrirDialogue(const bureau::Programme& programme, const QString& grille, const QString& nom)
    {
        bureau::capture(nom + QStringLiteral("-depart.png"));
        // A click on its title bar brings the window forward, with the keyboard.
        const QRect client = bureau::rectangleX(grille);
        bureau::cliquerEcran(QPoint(client.center().x(), client.top() - 8));
        EXPECT_TRUE(bureau::activerX(grille)) << "the grid's window is not made active";
        bureau::touches(QStringLiteral("ctrl+p"));
        const QString options = programme.attendreFenetre(S(u"Imprimer le quelvine"));
        EXPECT_FALSE(options.isEmpty()) << "no print options";
        if (options.isEmpty())
            return {};
        EXPECT_TRUE(bureau::attendreCadreX(options));
        bureau::touches(QStringLiteral("Return"));
        const QString dialogue = programme.attendreFenetre(kDialogue, true);
        EXPECT_FALSE(dialogue.isEmpty()) << "no printer dialog";
        if (!dialogue.isEmpty())
            EXPECT_TRUE(bureau::attendreCadreX(dialogue));
        bureau::capture(nom + QStringLiteral("-dialogue.png"));
        return dialogue;
    }

    QTemporaryDir racine;
    QString maison, partage, document;
};

// What the colleague puts under « Grille.pdf »: a FIFO, or a dangling link
// to a file of the teacher's home.
struct Plante {
    const char* nom;
    bool lien;
};

class ImpressionPlanteeDefauts : public ImpressionPlanteeBureau, public ::testing::WithParamInterface<Plante> {};

} // namespace

TEST_P(ImpressionPlanteeDefauts, ReturnPrintsBesideWhatTheColleaguePutThereAndTheWindowLives)
{
    const Plante& p = GetParam();
    if (p.lien && !root())
        GTEST_SKIP() << "needs root (a colleague's link, another user id)";
    const QString nom = QStringLiteral("impression-plantee-") + QString::fromLatin1(p.nom);
    const QString plante = pdf(QStringLiteral("Grille.pdf"));
    const QString ailleurs = QDir(maison).filePath(QStringLiteral(".bash_aliases"));
    if (p.lien) {
        ASSERT_EQ(liens::planter(liens::kCollegue, plante, ailleurs).toStdString(), "");
    } else {
        // Open to everyone's writing, so that the teacher's opening would
        // wait for a reader there.
        ASSERT_EQ(::mkfifo(QFile::encodeName(plante).constData(), 0666), 0);
        if (root())
            ASSERT_EQ(::chown(QFile::encodeName(plante).constData(), liens::kCollegue, liens::kGroupe), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(plante).constData(), 0666), 0);
    }
    struct Fin {
        QString fifo;
        ~Fin()
        {
            if (!fifo.isEmpty())
                laisserPasser(fifo);
        }
    } fin{p.lien ? QString() : plante};

    std::unique_ptr<bureau::Programme> programme;
    const QString grille = demarrer(programme);
    ASSERT_FALSE(grille.isEmpty());
    const QString dialogue = ouvrirDialogue(*programme, grille, nom);
    ASSERT_FALSE(dialogue.isEmpty());

    // The dialog's defaults, accepted.
    bureau::touches(QStringLiteral("Return"));
    const QString libre = pdf(QStringLiteral("Grille (2).pdf"));
    const bool imprime = bureau::attendre([&] { return pdfComplet(libre); });
    bureau::capture(nom + QStringLiteral("-apres.png"));
    EXPECT_TRUE(imprime) << "no PDF under « Grille (2).pdf »; in the folder: "
                         << pannes::fichiersSous(partage).join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(bureau::repeint(bureau::rectangleX(grille), nom)) << "the program no longer paints its window";
    EXPECT_TRUE(programme->enMarche());
    EXPECT_TRUE(programme->fenetre(kDialogue, true).isEmpty()) << "the printer dialog stayed";

    // What the colleague put there is as it was; nothing made elsewhere.
    if (p.lien)
        EXPECT_EQ(liens::versDuLien(plante).toStdString(), ailleurs.toStdString());
    else
        EXPECT_TRUE(estUneFifo(plante));
    EXPECT_FALSE(QFileInfo::exists(ailleurs)) << "a file was made where the colleague's link points";
    EXPECT_EQ(liens::texte(pannes::fichiersSous(partage)), "Grille (2).pdf | Grille.Kz2 | Grille.pdf");
    if (imprime) {
        struct stat etat {};
        ASSERT_EQ(::stat(QFile::encodeName(libre).constData(), &etat), 0);
        if (root())
            EXPECT_EQ(etat.st_uid, liens::kProfesseur) << "the PDF is not the teacher's";
        EXPECT_TRUE(testsupport::texteDuPdf(libre).contains(S(u"Le mot caché")));
        testsupport::imagesDuPdf(libre, nom + QStringLiteral("-page"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                       QStringLiteral("-l"), QStringLiteral("1"),
                                                                       QStringLiteral("-singlefile")});
    }
}

INSTANTIATE_TEST_SUITE_P(Plantes, ImpressionPlanteeDefauts,
                         ::testing::Values(Plante{"fifo", false}, Plante{"lien", true}),
                         [](const ::testing::TestParamInfo<Plante>& i) { return std::string(i.param.nom); });

namespace {

// The topmost visible window of that type, or nullptr.
template <class T>
T* visible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

} // namespace

// The name of a FIFO typed by the teacher herself in the printer dialog of
// the test program, with real clicks and keys: « Imprimer » (Return) shows
// the French message with the writer's cause, the FIFO is not opened, the
// dialog stays open and the program answers; Escape then cancels the print.
TEST_F(ImpressionPlanteeBureau, ATypedFifoNameGetsTheMessageAndNothingWaitsOnIt)
{
    const QString nom = QStringLiteral("impression-fifo-tapee");
    const QString fifo = pdf(QStringLiteral("Classe.pdf"));
    testsupport::FifoGuettee guet(fifo, root() ? static_cast<int>(liens::kCollegue) : -1,
                                  root() ? static_cast<int>(liens::kGroupe) : -1);
    ASSERT_TRUE(guet.faite());
    seance::demarrer();
    testsupport::demarrerFenetres();
    // What opening says (the example's picture is not on this disk) is
    // answered; the printing's messages show for real.
    seance::repondreNon();
    ASSERT_TRUE(Documents::ouvrirFichierDocument(document));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Dialogs::setResponder({});
    FntrPlacementQuelvine* grille = FntrPlacementQuelvine::instance();
    ASSERT_TRUE(grille->isVisible());
    ASSERT_TRUE(bureau::attendreCadre(grille));

    // The message box, answered with Return once it shows: its text kept.
    // It runs while the printer dialog waits for it.
    QString message;
    bool messageVu = false;
    QTimer guetteurMessage;
    guetteurMessage.setInterval(50);
    QObject::connect(&guetteurMessage, &QTimer::timeout, [&] {
        auto* boite = visible<QMessageBox>();
        if (!boite || messageVu)
            return;
        messageVu = true;
        guetteurMessage.stop();
        EXPECT_TRUE(bureau::attendreCadre(boite));
        message = boite->text();
        bureau::capture(nom + QStringLiteral("-message.png"));
        bureau::touches(QStringLiteral("Return"));
    });

    // What happens once the printer dialog shows, step by step, while the
    // print command waits for it.
    QString propose;
    bool dialogueResteOuvert = false, fifoOuverte = true;
    bool fait = false;
    QTimer minuterie;
    minuterie.setInterval(50);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* dialogue = visible<QPrintDialog>();
        if (!dialogue)
            return;
        minuterie.stop();
        fait = true;
        ASSERT_TRUE(bureau::attendreCadre(dialogue));
        auto* champ = dialogue->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(champ);
        propose = champ->text();
        // The user clicks into the file name, puts hers instead, presses Return.
        bureau::cliquer(champ, champ->rect().center());
        ASSERT_TRUE(bureau::attendre([&] { return champ->hasFocus(); }));
        bureau::touches(QStringLiteral("ctrl+a"));
        bureau::outil(QStringLiteral("xdotool"),
                      {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), fifo});
        ASSERT_TRUE(bureau::attendre([&] { return champ->text() == fifo; })) << champ->text().toStdString();
        guetteurMessage.start();
        bureau::touches(QStringLiteral("Return"));
        EXPECT_TRUE(bureau::attendre([&] { return messageVu && visible<QMessageBox>() == nullptr; }))
            << "no message, or it stayed";
        guetteurMessage.stop();
        fifoOuverte = guet.ouverte();
        dialogueResteOuvert = dialogue->isVisible();
        // For the picture alone: the X server takes the message box away.
        bureau::patienter(500);
        bureau::capture(nom + QStringLiteral("-dialogue.png"));
        if (dialogue->isVisible()) {
            bureau::touches(QStringLiteral("Escape"));
            EXPECT_TRUE(bureau::attendre([&] { return !dialogue->isVisible(); }));
        }
    });
    minuterie.start();
    // « Imprimer » in the grid's window, then in the print options.
    bureau::cliquer(grille->BtnImprimer, grille->BtnImprimer->rect().center());
    FntrPrepImpression* options = nullptr;
    ASSERT_TRUE(bureau::attendre([&] { return (options = visible<FntrPrepImpression>()) != nullptr; }));
    ASSERT_TRUE(bureau::attendreCadre(options));
    bureau::cliquer(options->PushButton1, options->PushButton1->rect().center());
    EXPECT_TRUE(bureau::attendre([&] { return fait && visible<QPrintDialog>() == nullptr; }))
        << "the printer dialog did not show, or stayed";
    minuterie.stop();

    EXPECT_EQ(propose.toStdString(), pdf(QStringLiteral("Grille.pdf")).toStdString());
    EXPECT_EQ(message.toStdString(), S(u"Le fichier « Classe.pdf » ne peut pas être écrit : ce n'est pas un fichier. "
                                       u"Choisissez un autre nom de fichier.")
                                         .toStdString());
    EXPECT_FALSE(fifoOuverte) << "the FIFO was opened";
    EXPECT_TRUE(dialogueResteOuvert) << "the printer dialog closed on a name that cannot be written";
    guet.arreter();
    EXPECT_FALSE(guet.ouverte()) << "the FIFO was opened";
    EXPECT_TRUE(estUneFifo(fifo));
    EXPECT_EQ(liens::texte(pannes::fichiersSous(partage)), "Classe.pdf | Grille.Kz2");
    testsupport::detruireTout();
}
