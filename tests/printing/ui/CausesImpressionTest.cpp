// Printing to a file says each cause in its own words, as the other writers
// do: the name typed in the printer dialog is judged with the writer's
// causes (a read-only disk, a teacher's folder and file made read-only, a
// colleague's file, a file that carries a lock), and the print itself says
// the cause it met (a quota used up, answered by a filter of the system
// calls, since a real quota needs a file system built with quotas). A print
// whose whole PDF reached its file is a print that was written, also where
// its folder was moved away from the path just afterwards.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/ecriture/FichierAtomique.h"
#include "platform/ui/Printing.h"
#include "printing/ui/ImpressionFenetres.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

namespace {

using namespace impressionfenetres;
using liens::S;

// Every write to a file fails with EDQUOT, as where the user's quota is used up.
QString refuserCommeQuotaEpuise()
{
    pannes::filtre::Programme p;
    for (const long appel : {static_cast<long>(SYS_write), static_cast<long>(SYS_pwrite64)})
        p.refuserSaufFluxStandardsEtSonde(appel, EDQUOT, 16);
    for (const long appel : {static_cast<long>(SYS_writev), static_cast<long>(SYS_pwritev),
                             static_cast<long>(SYS_pwritev2), static_cast<long>(SYS_fallocate),
                             static_cast<long>(SYS_sendfile)})
        p.refuserSaufFluxStandards(appel, EDQUOT);
    return p.installer();
}

QString nomUtilisateur(uid_t uid)
{
    const struct passwd* p = ::getpwuid(uid);
    return p && p->pw_name && *p->pw_name ? S(u"« %1 »").arg(QString::fromLocal8Bit(p->pw_name))
                                           : S(u"n° %1").arg(uid);
}

bool immuable(const QString& chemin, bool oui)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int attributs = 0;
    bool fait = ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0;
    attributs = oui ? attributs | FS_IMMUTABLE_FL : attributs & ~FS_IMMUTABLE_FL;
    fait = fait && ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
    ::close(fd);
    return fait;
}

class CausesImpression : public ImpressionDocumentOuvert {
protected:
    void TearDown() override
    {
        platform::setSuiviEcriture({});
        ImpressionDocumentOuvert::TearDown();
    }
};

const QByteArray kAncien = "%PDF-1.4 ancien";

} // namespace

// Each case: the folder « cours » and its earlier « Grille.pdf », made by
// the test, then in a child process (as the teacher, or under a read-only
// mount, or a filter) the name judged as the printer dialog judges it, and
// the print made. The earlier PDF stays as it was, nothing is left beside it.
TEST_P(CausesImpression, EachCauseInItsOwnWords)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer);
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
    using liens::kCollegue;
    using liens::kGroupe;
    using liens::kProfesseur;
    const bool root = ::geteuid() == 0;
    struct Cas {
        const char* nom;
        bool racine;   // needs the super-user
        uid_t proprietaire;
        gid_t groupe;
        mode_t modeDossier;
        mode_t modeFichier;
        bool immuable;
        std::function<QString(const QString& dossier, const QString& maison)> preparation;
        QString causeDuNom;    // the printer dialog's refusal of the name; empty: none
        QString causeEcriture; // the print's
    };
    const auto elle = [](const QString&, const QString& maison) { return liens::devenir(kProfesseur, maison); };
    const QString verrouille = S(u"le fichier est verrouillé");
    const QString dossierEtFichier =
        S(u"vous n'avez pas la permission de modifier ce fichier ni d'écrire dans son dossier « cours »");
    const QString sonFichier =
        S(u"le fichier appartient à un autre utilisateur (%1) et vous n'avez pas la permission de le modifier")
            .arg(nomUtilisateur(kCollegue));
    const std::vector<Cas> cas = {
        {"a quota used up", false, ::geteuid(), ::getegid(), 0700, 0600, false,
         [](const QString&, const QString&) { return refuserCommeQuotaEpuise(); }, QString(),
         S(u"votre quota d'espace disque est épuisé")},
        {"a read-only disk", true, 0, 0, 0755, 0644, false,
         [](const QString& d, const QString&) { return pannes::monterEnLectureSeule(d); },
         S(u"le disque est en lecture seule"), S(u"le disque est en lecture seule")},
        {"her folder and file made read-only", true, kProfesseur, kProfesseur, 0555, 0444, false, elle,
         dossierEtFichier, dossierEtFichier},
        {"a colleague's file in the group folder", true, kCollegue, kGroupe, 02775, 0644, false, elle, sonFichier,
         sonFichier},
        // What « verrouillé » means: a lock that the file carries.
        {"her own file made read-only", true, kProfesseur, kProfesseur, 0755, 0444, false, elle, verrouille,
         verrouille},
        {"an immutable file", true, 0, 0, 0755, 0644, true, [](const QString&, const QString&) { return QString(); },
         verrouille, verrouille},
    };
    QStringList sautes;
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.racine && !root) {
            sautes << QString::fromLatin1(c.nom);
            continue;
        }
        const QString ici = racine.path() + QStringLiteral("/%1").arg(++n);
        const QString maison = ici + QStringLiteral("/maison");
        ASSERT_TRUE(liens::dossier(maison, c.racine ? kProfesseur : ::geteuid(), c.racine ? kProfesseur : ::getegid(),
                                   0700));
        const QString cours = ici + QStringLiteral("/cours");
        ASSERT_TRUE(QDir().mkpath(cours));
        const QString pdf = cours + QStringLiteral("/Grille.pdf");
        ASSERT_TRUE(liens::fichier(pdf, kAncien, c.proprietaire, c.groupe, c.modeFichier));
        if (c.immuable)
            ASSERT_TRUE(immuable(pdf, true)) << "this disk has no immutable attribute";
        ASSERT_TRUE(liens::dossier(cours, c.proprietaire, c.groupe, c.modeDossier));
        const QStringList avant = pannes::contenuDossier(cours);
        demandes.clear();
        const pannes::Rapport r = pannes::dansUnEnfant([&] { return c.preparation(cours, maison); }, [&] {
            const QString refus = Printing::refusFichierImpression(pdf);
            Printing::setPdfOutput(pdf);
            o.imprimer->click();
            return QStringList{refus, messages().join(QLatin1Char('\n'))};
        });
        if (c.immuable)
            immuable(pdf, false);
        ::chmod(QFile::encodeName(cours).constData(), 0777);
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        ASSERT_EQ(r.valeurs.size(), 2);
        EXPECT_EQ(r.valeurs[0].toStdString(),
                  c.causeDuNom.isEmpty()
                      ? std::string()
                      : S(u"Le fichier « Grille.pdf » ne peut pas être écrit : %1. Choisissez un autre nom de fichier.")
                            .arg(c.causeDuNom)
                            .toStdString());
        EXPECT_EQ(r.valeurs[1].toStdString(),
                  (c.causeEcriture == verrouille
                       ? S(u"Le fichier est verrouillé !")
                       : S(u"Le fichier « Grille.pdf » n'a pas pu être écrit : %1.").arg(c.causeEcriture))
                      .toStdString());
        EXPECT_TRUE(pannes::sansTexteAnglais(r.valeurs.join(u' '))) << r.valeurs.join(u' ').toStdString();
        EXPECT_EQ(pannes::lire(pdf), kAncien) << "the earlier PDF changed";
        EXPECT_EQ(pannes::contenuDossier(cours), avant) << "a file was left beside the PDF";
    }
    if (!sautes.isEmpty())
        GTEST_SKIP() << "needs root (other users, a read-only mount, the immutable attribute): "
                     << sautes.join(QStringLiteral(", ")).toStdString() << " skipped, the other cases ran";
}

// The folder renamed away and another made under its name in the moment
// after the whole PDF reached its file: the print was written, and nothing
// says otherwise; the PDF is whole in the folder it was written to.
TEST_P(CausesImpression, APrintWhoseWholeFileReachedItsFolderIsWritten)
{
    const Options o = ouvrirEtPreparer();
    ASSERT_TRUE(o.imprimer);
    const QString d = dossier.path();
    ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("classe")));
    bool fait = false;
    platform::setSuiviEcriture([&](platform::EtapeEcriture etape, const QString&) {
        if (etape != platform::EtapeEcriture::DocumentEcrit || fait)
            return;
        fait = true;
        QDir(d).rename(QStringLiteral("classe"), QStringLiteral("classe-ancien"));
        QDir(d).mkdir(QStringLiteral("classe"));
    });
    Printing::setPdfOutput(d + QStringLiteral("/classe/Grille.pdf"));
    o.imprimer->click();
    platform::setSuiviEcriture({});
    ASSERT_TRUE(fait);
    EXPECT_EQ(messages().join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GE(testsupport::pagesDuPdf(d + QStringLiteral("/classe-ancien/Grille.pdf")), 1);
    EXPECT_TRUE(pannes::contenuDossier(d + QStringLiteral("/classe")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Quelvine, CausesImpression, ::testing::Values(size_t(0)), nomDuCas);
