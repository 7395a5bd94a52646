// The name that printing to a file proposes, and the names the user types in
// the printer dialog, judged by the writer's rules before anything opens
// them. In a school's shared folder a colleague may put under the PDF's name
// a FIFO (whose opening waits for a reader: the program would stop), a link
// to a file of the teacher's own, a folder, a socket. The printer dialog
// then proposes a free name beside it; a name typed there that the writer
// would refuse gets a French message saying why, and the dialog stays open.
// Neither the dialog nor the program opens, makes or empties anything under
// such a name: the FIFOs are watched (FifoGuettee), and where the links lead
// is looked at after.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include "platform/ecriture/LiensFichier.h"
#include "platform/ui/Printing.h"
#include "printing/ui/ImpressionFenetres.h"
#include "support/DialoguesReels.h"
#include "support/FifoGuettee.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

namespace {

using liens::S;

bool root() { return ::geteuid() == 0; }

// A Unix socket bound under that name (its server gone: the name stays).
bool socketSous(const QString& chemin)
{
    const QByteArray c = QFile::encodeName(chemin);
    sockaddr_un adresse{};
    if (static_cast<size_t>(c.size()) >= sizeof adresse.sun_path)
        return false;
    adresse.sun_family = AF_UNIX;
    std::copy(c.begin(), c.end(), adresse.sun_path);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    const bool lie = ::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return lie;
}

// What stands under a name, as the tests name it.
QString nature(const QString& chemin)
{
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return QStringLiteral("rien");
    if (S_ISLNK(etat.st_mode))
        return QStringLiteral("lien vers ") + liens::versDuLien(chemin);
    if (S_ISFIFO(etat.st_mode))
        return QStringLiteral("fifo");
    if (S_ISSOCK(etat.st_mode))
        return QStringLiteral("socket");
    if (S_ISDIR(etat.st_mode))
        return QStringLiteral("dossier");
    if (S_ISREG(etat.st_mode))
        return QStringLiteral("fichier de %1 octets").arg(etat.st_size);
    return QStringLiteral("autre");
}

// The teacher's world: a home of her own, and the school's group folder
// (root:2000, 2775) where her colleague may put anything. As an ordinary
// user, both are hers.
struct Ecole {
    QTemporaryDir racine;
    QString maison, partage;
    bool pret = false;
    Ecole()
    {
        if (!racine.isValid())
            return;
        maison = QDir(racine.path()).filePath(QStringLiteral("professeur"));
        partage = QDir(racine.path()).filePath(QStringLiteral("partage"));
        if (root()) {
            pret = ::chmod(QFile::encodeName(racine.path()).constData(), 0755) == 0 &&
                   liens::dossier(maison, liens::kProfesseur, liens::kProfesseur, 0700) &&
                   liens::dossier(partage, 0, liens::kGroupe, 02775);
        } else {
            pret = QDir().mkpath(maison) && QDir().mkpath(partage);
        }
    }
    QString dans(const QString& nom) const { return QDir(partage).filePath(nom); }
};

} // namespace

// The name chooser itself, as the teacher runs it (in a process of hers
// where the tests run as root): each name in the group folder, and what it
// proposes instead. Nothing under the names changes.
TEST(NomImpression, TheProposedNameIsOneTheWriterAcceptsElseAFreeNameBesideIt)
{
    Ecole ecole;
    ASSERT_TRUE(ecole.pret);
    const int collegue = root() ? static_cast<int>(liens::kCollegue) : -1;
    const int groupe = root() ? static_cast<int>(liens::kGroupe) : -1;
    const int professeur = root() ? static_cast<int>(liens::kProfesseur) : -1;
    struct Cas {
        const char* nom;
        const char16_t* fichier;    // the name proposed, in the group folder
        const char16_t* attendu;    // the name the chooser gives
        std::function<bool(const QString& chemin)> planter;   // what stands there
        bool racine = false;        // needs other user ids
    };
    std::vector<std::unique_ptr<testsupport::FifoGuettee>> fifos;
    auto fifo = [&](const QString& c) {
        fifos.push_back(std::make_unique<testsupport::FifoGuettee>(c, collegue, groupe));
        return fifos.back()->faite();
    };
    const QString ailleurs = QDir(ecole.maison).filePath(QStringLiteral(".bash_aliases"));
    const Cas cas[] = {
        {"a free name", u"Libre.pdf", u"Libre.pdf", [](const QString&) { return true; }},
        {"a regular file of hers", u"Fichier.pdf", u"Fichier.pdf",
         [&](const QString& c) {
             return liens::fichier(c, "%PDF-1.4 ancien", root() ? liens::kProfesseur : ::geteuid(),
                                   root() ? liens::kGroupe : ::getegid(), 0664);
         }},
        {"a FIFO", u"Grille.pdf", u"Grille (2).pdf", fifo},
        {"a folder", u"Dossier.pdf", u"Dossier (2).pdf", [](const QString& c) { return QDir().mkdir(c); }},
        {"a socket", u"Socket.pdf", u"Socket (2).pdf", socketSous},
        {"a dangling link of her own, followed", u"Lien.pdf", u"Lien.pdf",
         [&](const QString& c) {
             const QByteArray l = QFile::encodeName(c);
             return ::symlink(QFile::encodeName(QDir(ecole.partage).filePath(QStringLiteral("cible-a-elle.pdf")))
                                  .constData(),
                              l.constData()) == 0 &&
                    (professeur < 0 || ::lchown(l.constData(), liens::kProfesseur, liens::kGroupe) == 0);
         }},
        {"a colleague's dangling link to her home", u"Planté.pdf", u"Planté (2).pdf",
         [&](const QString& c) { return liens::planter(liens::kCollegue, c, ailleurs).isEmpty(); }, true},
        {"numbered names taken", u"Pris.pdf", u"Pris (4).pdf",
         [&](const QString& c) {
             const QString dossier = QFileInfo(c).absolutePath();
             return fifo(c) && pannes::ecrire(QDir(dossier).filePath(QStringLiteral("Pris (2).pdf")), "%PDF") &&
                    fifo(QDir(dossier).filePath(QStringLiteral("Pris (3).pdf")));
         }},
    };
    QStringList sautes;
    QStringList chemins, attendus;
    for (const Cas& c : cas) {
        if (c.racine && !root()) {
            sautes << QString::fromLatin1(c.nom);
            continue;
        }
        const QString chemin = ecole.dans(S(c.fichier));
        ASSERT_TRUE(c.planter(chemin)) << c.nom;
        chemins << chemin;
        attendus << ecole.dans(S(c.attendu));
    }
    QStringList avant;
    for (const QString& n : pannes::fichiersSous(ecole.partage))
        avant << n + QStringLiteral(" : ") + nature(ecole.dans(n));

    // The teacher proposes each name.
    const pannes::Rapport r = pannes::dansUnEnfant(
        [&] { return root() ? liens::devenir(liens::kProfesseur, ecole.maison) : QString(); },
        [&] {
            QStringList donnes;
            for (const QString& chemin : chemins)
                donnes << Printing::fichierImpressionLibre(chemin);
            return donnes;
        });
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    ASSERT_EQ(r.valeurs.size(), chemins.size());
    for (qsizetype i = 0; i < chemins.size(); ++i)
        EXPECT_EQ(r.valeurs[i].toStdString(), attendus[i].toStdString()) << QFileInfo(chemins[i]).fileName().toStdString();

    // Nothing opened, made or changed.
    QStringList apres;
    for (const QString& n : pannes::fichiersSous(ecole.partage))
        apres << n + QStringLiteral(" : ") + nature(ecole.dans(n));
    EXPECT_EQ(liens::texte(apres), liens::texte(avant));
    for (const auto& f : fifos) {
        f->arreter();
        EXPECT_FALSE(f->ouverte()) << "a FIFO was opened";
    }
    EXPECT_FALSE(QFileInfo::exists(ailleurs)) << "a file was made where the colleague's link points";
    if (!sautes.isEmpty())
        GTEST_SKIP() << "needs root (a colleague's user id), cases left out: "
                     << sautes.join(QStringLiteral(" ; ")).toStdString();
}

namespace {

using namespace impressionfenetres;

// The Quelvine grid's printing, from its window, through the real printer
// dialog (offscreen), the document in the school's group folder where the
// tests run as root.
class NomImpressionDialogue : public ImpressionDocumentOuvert {
protected:
    void SetUp() override
    {
        ImpressionDocumentOuvert::SetUp();
        ASSERT_TRUE(documents.isValid());
        if (root())
            ASSERT_TRUE(liens::dossier(documents.path(), 0, liens::kGroupe, 02775));
        Printing::setPdfOutput(QString());
        // Qt's own message boxes (its check of the file name asks before it
        // writes over a file) are answered "No" and kept.
        fermeBoites.setInterval(20);
        QObject::connect(&fermeBoites, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                    boitesDeQt << b->text();
                    b->reject();
                }
        });
        fermeBoites.start();
    }
    void TearDown() override
    {
        fermeBoites.stop();
        ImpressionDocumentOuvert::TearDown();
    }

    QString pdf(const QString& nom) const { return QDir(documents.path()).filePath(nom); }

    // The printer dialog of the options dialog's « Imprimer », printing to a
    // file; `regarder` gets it with its file-name field and its « Imprimer »
    // button. False when no such dialog showed.
    bool dansLeDialogue(const Options& o, const std::function<void(QPrintDialog*, QLineEdit*, QPushButton*)>& regarder)
    {
        return testsupport::pendantDialogue<QPrintDialog>([&o] { o.imprimer->click(); }, [&](QPrintDialog* d) {
            auto* imprimantes = d->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* champ = d->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* boutons = d->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(imprimantes && champ && boutons);
            imprimantes->setCurrentIndex(imprimantes->count() - 1);
            regarder(d, champ, boutons->button(QDialogButtonBox::Ok));
        });
    }

    QTimer fermeBoites;
    QStringList boitesDeQt;
};

} // namespace

// A colleague's FIFO under « Essai.pdf »: the dialog proposes « Essai
// (2).pdf »; « Imprimer » on it prints there, the FIFO never opened.
TEST_P(NomImpressionDialogue, AFifoUnderTheNameGetsAFreeNameBesideItAndIsNeverOpened)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer);
    testsupport::FifoGuettee fifo(pdf(QStringLiteral("Essai.pdf")), root() ? static_cast<int>(liens::kCollegue) : -1,
                                  root() ? static_cast<int>(liens::kGroupe) : -1);
    ASSERT_TRUE(fifo.faite());
    QString propose;
    bool ouvert = true;
    ASSERT_TRUE(dansLeDialogue(o, [&](QPrintDialog* d, QLineEdit* champ, QPushButton* imprimer) {
        propose = champ->text();
        imprimer->click();
        ouvert = d->isVisible();
    }));
    EXPECT_EQ(propose.toStdString(), pdf(QStringLiteral("Essai (2).pdf")).toStdString());
    EXPECT_FALSE(ouvert) << "the dialog stayed open";
    EXPECT_TRUE(boitesDeQt.isEmpty()) << boitesDeQt.join(u'|').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    fifo.arreter();
    EXPECT_FALSE(fifo.ouverte()) << "the FIFO was opened";
    EXPECT_TRUE(fifo.toujoursUneFifo());
    EXPECT_GE(testsupport::pagesDuPdf(pdf(QStringLiteral("Essai (2).pdf"))), 1);
}

// Names typed in the dialog that the writer would refuse: « Imprimer » says
// why, and the dialog stays open; nothing is opened, made or removed.
TEST_P(NomImpressionDialogue, ATypedNameTheWriterRefusesGetsItsCauseAndTheDialogStays)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer);
    const QString maison = QDir(dossier.path()).filePath(QStringLiteral("maison"));
    ASSERT_TRUE(QDir().mkpath(maison));
    const QString ailleurs = QDir(maison).filePath(QStringLiteral(".bash_aliases"));
    testsupport::FifoGuettee fifo(pdf(QStringLiteral("Fifo.pdf")), root() ? static_cast<int>(liens::kCollegue) : -1,
                                  root() ? static_cast<int>(liens::kGroupe) : -1);
    ASSERT_TRUE(fifo.faite());
    ASSERT_TRUE(QDir().mkdir(pdf(QStringLiteral("Dossier.pdf"))));
    ASSERT_TRUE(socketSous(pdf(QStringLiteral("Socket.pdf"))));
    if (root())
        ASSERT_EQ(liens::planter(liens::kCollegue, pdf(QStringLiteral("Lien.pdf")), ailleurs).toStdString(), "");
    struct Cas {
        const char* nom;
        QString tape;
        QString cause;   // empty: the writer's own
    };
    std::vector<Cas> cas = {
        {"a FIFO", pdf(QStringLiteral("Fifo.pdf")), S(u"ce n'est pas un fichier")},
        {"a folder", pdf(QStringLiteral("Dossier.pdf")), S(u"un dossier porte ce nom")},
        {"a socket", pdf(QStringLiteral("Socket.pdf")), S(u"ce n'est pas un fichier")},
        {"a device", QStringLiteral("/dev/null"), S(u"ce n'est pas un fichier")},
        {"a missing folder", pdf(QStringLiteral("absent/Essai.pdf")), S(u"le dossier n'existe pas")},
    };
    if (root())
        cas.push_back({"a colleague's link", pdf(QStringLiteral("Lien.pdf")), QString()});
    // A file its owner locked (read-only for an ordinary user, immutable for
    // the super-user), where this disk lets it be locked.
    ASSERT_TRUE(pannes::ecrire(pdf(QStringLiteral("Verrouillé.pdf")), "%PDF-1.4 ancien"));
    pannes::Verrou verrou(pdf(QStringLiteral("Verrouillé.pdf")));
    if (verrou.actif())
        cas.push_back({"a locked file", pdf(QStringLiteral("Verrouillé.pdf")), S(u"le fichier est verrouillé")});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        demandes.clear();
        boitesDeQt.clear();
        if (!o.dialogue->isVisible())
            sorte().boutonImprimer(fenetre);
        bool ouvert = false;
        ASSERT_TRUE(dansLeDialogue(o, [&](QPrintDialog* d, QLineEdit* champ, QPushButton* imprimer) {
            champ->setText(c.tape);
            imprimer->click();
            ouvert = d->isVisible();
        }));
        const QString cause = c.cause.isEmpty() ? platform::verifierCible(c.tape).cause : c.cause;
        EXPECT_EQ(liens::texte(messages()),
                  liens::texte({S(u"Le fichier « %1 » ne peut pas être écrit : %2. Choisissez un autre nom de fichier.")
                                    .arg(QFileInfo(c.tape).fileName(), cause)}));
        EXPECT_TRUE(pannes::sansTexteAnglais(messages().join(u' '))) << messages().join(u' ').toStdString();
        EXPECT_TRUE(ouvert) << "the dialog closed";
        EXPECT_TRUE(boitesDeQt.isEmpty()) << boitesDeQt.join(u'|').toStdString();
    }
    fifo.arreter();
    EXPECT_FALSE(fifo.ouverte()) << "the FIFO was opened";
    EXPECT_TRUE(fifo.toujoursUneFifo());
    EXPECT_TRUE(QFileInfo(pdf(QStringLiteral("Dossier.pdf"))).isDir());
    EXPECT_TRUE(pannes::contenuDossier(pdf(QStringLiteral("Dossier.pdf"))).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ailleurs)) << "a file was made where the colleague's link points";
    if (root())
        EXPECT_EQ(liens::versDuLien(pdf(QStringLiteral("Lien.pdf"))).toStdString(), ailleurs.toStdString());
    EXPECT_FALSE(QFileInfo::exists(pdf(QStringLiteral("absent"))));
    EXPECT_EQ(pannes::lire(pdf(QStringLiteral("Verrouillé.pdf"))), QByteArray("%PDF-1.4 ancien"));
    if (!root())
        GTEST_SKIP() << "needs root (a colleague's link), the other cases ran";
}

// Names the writer accepts: a dangling link of her own prints where it
// points and stays a link; a file already there is replaced only once the
// user agrees (« Non » keeps the dialog open and the file as it was).
TEST_P(NomImpressionDialogue, HerOwnLinkIsFollowedAndAFileThereIsReplacedOnlyWhenSheAgrees)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer);
    const QString cible = pdf(QStringLiteral("Rangées/Grille.pdf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cible).absolutePath()));
    const QString lien = pdf(QStringLiteral("Raccourci.pdf"));
    ASSERT_TRUE(QFile::link(cible, lien));
    bool ouvert = true;
    ASSERT_TRUE(dansLeDialogue(o, [&](QPrintDialog* d, QLineEdit* champ, QPushButton* imprimer) {
        champ->setText(lien);
        imprimer->click();
        ouvert = d->isVisible();
    }));
    EXPECT_FALSE(ouvert);
    EXPECT_TRUE(boitesDeQt.isEmpty()) << boitesDeQt.join(u'|').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(liens::versDuLien(lien).toStdString(), cible.toStdString()) << "her link is gone";
    EXPECT_GE(testsupport::pagesDuPdf(cible), 1);

    // Printed again on the file now there: asked first.
    const QByteArray avant = pannes::lire(cible);
    for (const int reponse : {1, 0}) {
        SCOPED_TRACE(reponse == 0 ? "Oui" : "Non");
        bouton = reponse;
        demandes.clear();
        sorte().boutonImprimer(fenetre);
        ASSERT_TRUE(dansLeDialogue(o, [&](QPrintDialog* d, QLineEdit* champ, QPushButton* imprimer) {
            champ->setText(cible);
            imprimer->click();
            ouvert = d->isVisible();
        }));
        EXPECT_EQ(liens::texte(questions()), liens::texte({S(u"Le fichier « Grille.pdf » existe déjà. Voulez-vous le remplacer ?")}));
        EXPECT_EQ(ouvert, reponse == 1);
        EXPECT_TRUE(boitesDeQt.isEmpty()) << boitesDeQt.join(u'|').toStdString();
        if (reponse == 1)
            EXPECT_EQ(pannes::lire(cible), avant);
    }
    EXPECT_GE(testsupport::pagesDuPdf(cible), 1);
    testsupport::imagesDuPdf(cible, QStringLiteral("nom-impression-lien-a-elle"), {QStringLiteral("-singlefile")});
}

INSTANTIATE_TEST_SUITE_P(Quelvine, NomImpressionDialogue, ::testing::Values(size_t(0)), nomDuCas);
