// Every writer of the program (documents, text export, preference file,
// page-setup file) against real write failures: the earlier file stays byte
// for byte, no temporary file is left, a document stays marked changed, and
// the message names the cause in French.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <tuple>
#include "app/Services.h"
#include "documents/EcritureDocument.h"
#include "documents/ExportQuelvine.h"
#include "platform/ecriture/FichierAtomique.h"
#include "preferences/FichierPreferences.h"
#include "support/ExemplesDocuments.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {

// One writer of the program, seen from the test.
struct Ecrivain {
    const char* nom;
    QString fichier;   // the name of the file it writes in its folder
    // Puts the shared state in place; runs before any child process starts.
    std::function<void()> preparer;
    // Writes into the folder; returns whether it wrote and its message.
    std::function<std::pair<bool, QString>(const QString& dossier)> ecrire;
    // The message for a cause ("le disque est plein").
    std::function<QString(const QString& cause)> message;
    bool document = false;   // Services::Dirty must stay true
    // The message when the whole folder fails: the page-setup file comes
    // after the preference file, whose failure is the one reported.
    QString messageDossier(const QString& cause) const
    {
        return fichier == Preferences::kNomFichierImpression
                   ? S(u"Les préférences n'ont pas pu être enregistrées : %1.").arg(cause)
                   : message(cause);
    }
};

// A page setup whose settings string is far longer than the preference file.
void longuesReglages()
{
    Services::FormatDePage.printerName = QString(300, QLatin1Char('p'));
}

std::vector<Ecrivain> ecrivains()
{
    std::vector<Ecrivain> e;
    e.push_back({"document", QStringLiteral("Liste.Kz1"),
                 [] {
                     etatListe();
                     Services::Dirty = true;
                 },
                 [](const QString& dossier) {
                     const ResultatEcriture r = EcrireDocument(QDir(dossier).filePath(QStringLiteral("Liste.Kz1")),
                                                               QStringLiteral("Type1"), pageExemple());
                     return std::pair(r.ecrit, r.message);
                 },
                 [](const QString& cause) {
                     if (cause == S(u"le fichier est verrouillé"))
                         return QStringLiteral("Le fichier est verrouillé !");
                     if (cause == QLatin1String("un dossier porte ce nom"))
                         return S(u"« Liste.Kz1 » n'est pas un fichier et ne peut pas être remplacé.");
                     return S(u"Le document « Liste.Kz1 » n'a pas pu être enregistré : %1.").arg(cause);
                 },
                 true});
    e.push_back({"text export", QStringLiteral("Grille.txt"), [] { etatQuelvine(); },
                 [](const QString& dossier) {
                     const ResultatEcriture r = ExporterQuelvineVers(QDir(dossier).filePath(QStringLiteral("Grille.txt")));
                     return std::pair(r.ecrit, r.message);
                 },
                 [](const QString& cause) {
                     if (cause == S(u"le fichier est verrouillé"))
                         return QStringLiteral("Le fichier est verrouillé !");
                     return S(u"Le fichier « Grille.txt » n'a pas pu être écrit : %1.").arg(cause);
                 }});
    e.push_back({"preference file", Preferences::kNomFichierPrefs, [] { testsupport::resetSharedState(); },
                 [](const QString& dossier) {
                     Services::PrefsFolder = dossier;
                     const QString m = Preferences::ecrireFichiers();
                     return std::pair(m.isEmpty(), m);
                 },
                 [](const QString& cause) { return S(u"Les préférences n'ont pas pu être enregistrées : %1.").arg(cause); }});
    e.push_back({"page-setup file", Preferences::kNomFichierImpression,
                 [] {
                     testsupport::resetSharedState();
                     longuesReglages();
                 },
                 [](const QString& dossier) {
                     Services::PrefsFolder = dossier;
                     const QString m = Preferences::ecrireFichiers();
                     return std::pair(m.isEmpty(), m);
                 },
                 [](const QString& cause) {
                     return S(u"Les réglages d'impression n'ont pas pu être enregistrés : %1.").arg(cause);
                 }});
    return e;
}

// What a write left behind, as a child process reports it.
QStringList constat(const Ecrivain& e, const QString& dossier)
{
    const auto [ecrit, message] = e.ecrire(dossier);
    return {ecrit ? QStringLiteral("1") : QStringLiteral("0"), message,
            Services::Dirty ? QStringLiteral("1") : QStringLiteral("0"),
            QString::fromLatin1(pannes::lire(QDir(dossier).filePath(e.fichier)).toBase64()),
            pannes::contenuDossier(dossier).join(QLatin1Char('/'))};
}

// The checks of every failure.
void verifierEchec(const Ecrivain& e, const QStringList& c, const QString& message, const QByteArray& avant,
                   const QStringList& dossierAvant)
{
    ASSERT_EQ(c.size(), 5);
    EXPECT_EQ(c[0], QStringLiteral("0")) << "reported as written";
    EXPECT_EQ(c[1], message) << c[1].toStdString() << "\ninstead of\n" << message.toStdString();
    EXPECT_TRUE(pannes::sansTexteAnglais(c[1])) << c[1].toStdString();
    if (e.document) {
        EXPECT_EQ(c[2], QStringLiteral("1")) << "the document no longer counts as changed";
    }
    EXPECT_EQ(QByteArray::fromBase64(c[3].toLatin1()), avant) << "the earlier file changed";
    EXPECT_EQ(c[4], dossierAvant.join(QLatin1Char('/'))) << "a file was left in the folder";
}

// The earlier file of the writer, larger than anything a limit lets through.
QByteArray fichierAnterieur()
{
    QByteArray o;
    for (int i = 0; i < 20000; ++i)
        o.append(static_cast<char>('A' + i % 26));
    return o;
}

// Files the preference writer rewrites beside its own.
void autresFichiers(const QString& dossier)
{
    for (const QString& nom : {Preferences::kNomFichierPrefs, Preferences::kNomFichierImpression})
        if (!QFileInfo::exists(QDir(dossier).filePath(nom)))
            pannes::ecrire(QDir(dossier).filePath(nom), "autre");
}

// The copies folder of a child process prepared so.
QString copiesDe(const std::function<QString()>& preparation)
{
    const pannes::Rapport r = pannes::dansUnEnfant(preparation, [] {
        return QStringList{QDir::toNativeSeparators(platform::dossierCopiesAvantEnregistrement())};
    });
    return r.termine ? r.valeurs.value(0) : QString();
}

// The cause of a file written in place only, whose earlier content could not
// be copied first.
QString causeSansCopie(const QString& copies, const QString& pourquoi)
{
    return S(u"il ne peut être récrit que sur place et son contenu actuel n'a pas pu être copié d'abord dans « %1 » "
             u"(%2) ; il n'a pas été modifié")
        .arg(copies, pourquoi);
}

// A folder that refuses new files while its files may be written, in a
// child process: through the filter (Landlock: new files only in the user's
// home, where the earlier content is copied first) or as another user.
QString refuserDossier(bool parFiltre)
{
    return parFiltre ? pannes::refuserNouveauxFichiersHors(QDir::homePath()) : pannes::devenirUtilisateurOrdinaire();
}

// A writer's file in a folder of its own, beside the other files.
class FichierDUnEcrivain : public ::testing::Test {
protected:
    // The writer's number in ecrivains().
    virtual int numero() const = 0;
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        ecrivain = ecrivains()[static_cast<size_t>(numero())];
        ecrivain.preparer();
        cible = QDir(dossier.path()).filePath(ecrivain.fichier);
        ASSERT_TRUE(pannes::ecrire(cible, anterieur));
        autresFichiers(dossier.path());
        avant = pannes::contenuDossier(dossier.path());
    }
    void TearDown() override { testsupport::resetSharedState(); }

    QTemporaryDir dossier;
    Ecrivain ecrivain;
    QString cible;
    const QByteArray anterieur = fichierAnterieur();
    QStringList avant;
};

class PannesEcriture : public FichierDUnEcrivain, public ::testing::WithParamInterface<int> {
protected:
    int numero() const override { return GetParam(); }
};

// Each writer meets the fault twice: made for real where this system allows
// it (a mount of its own, a folder of another user), and by a filter of the
// system calls that answers as the system would. Each way is a test of its
// own: one that needs root (a mount) skips and says so where the account has none.
class PannesEcritureDeuxVoies : public FichierDUnEcrivain,
                                public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    int numero() const override { return std::get<0>(GetParam()); }
    bool parFiltre() const { return std::get<1>(GetParam()); }
};
// The fault made by mounting (read-only, a small disk) or by the filter.
class PannesEcritureMontage : public PannesEcritureDeuxVoies {};
// A folder that refuses new files: a folder of another user, or the filter.
class PannesEcritureSurPlace : public PannesEcritureDeuxVoies {};

const char* const kNomsEcrivains[] = {"Document", "TextExport", "PreferenceFile", "PageSetupFile"};

std::string nomEcrivain(const ::testing::TestParamInfo<int>& info) { return kNomsEcrivains[info.param]; }

std::string nomMontage(const ::testing::TestParamInfo<std::tuple<int, bool>>& info)
{
    return std::string(kNomsEcrivains[std::get<0>(info.param)]) + (std::get<1>(info.param) ? "_Filter" : "_Mount");
}

std::string nomSurPlace(const ::testing::TestParamInfo<std::tuple<int, bool>>& info)
{
    return std::string(kNomsEcrivains[std::get<0>(info.param)]) + (std::get<1>(info.param) ? "_Filter" : "_OtherUser");
}

} // namespace

// A full disk or a size limit reached half-way (the case of Qt's QSaveFile,
// whose commit reported success over an emptied file).
TEST_P(PannesEcriture, FileSizeLimitReachedHalfWay)
{
    // The page-setup file alone is over the limit: the preference file is written.
    const rlim_t limite = GetParam() == 3 ? 200 : 16;
    if (GetParam() == 3) {
        ASSERT_GT(Services::FormatDePage.toSettingsString().toUtf8().size(), 200);
    }
    const Ecrivain& e = ecrivain;
    const QString d = dossier.path();
    const pannes::Rapport r = pannes::dansUnEnfant([&] { return pannes::limiterTaille(limite); },
                                                   [&] { return constat(e, d); });
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    verifierEchec(e, r.valeurs, e.message(QStringLiteral("le fichier est trop grand")), anterieur, avant);
}

TEST_P(PannesEcriture, FolderMissing)
{
    QString absent = QDir(dossier.path()).filePath(QStringLiteral("absent"));
    if (GetParam() >= 2) {
        // The preference writer makes its folder: give it one that cannot be made.
        absent = QDir(dossier.path()).filePath(ecrivain.fichier + QStringLiteral("/dessous"));
    }
    const QStringList c = constat(ecrivain, absent);
    // A file where a folder of the path should be is no missing folder.
    verifierEchec(ecrivain, c,
                  ecrivain.messageDossier(GetParam() >= 2 ? QStringLiteral("un élément du chemin n'est pas un dossier")
                                                          : QStringLiteral("le dossier n'existe pas")),
                  "<absent>", {});
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), avant);
    EXPECT_EQ(pannes::lire(cible), anterieur);
}

TEST_P(PannesEcriture, FolderWhereTheFileWas)
{
    ASSERT_TRUE(QFile::remove(cible));
    ASSERT_TRUE(QDir().mkdir(cible));
    const QStringList c = constat(ecrivain, dossier.path());
    verifierEchec(ecrivain, c, ecrivain.message(QStringLiteral("un dossier porte ce nom")), "<absent>", avant);
    EXPECT_TRUE(QFileInfo(cible).isDir());
    EXPECT_TRUE(pannes::contenuDossier(cible).isEmpty());
}

// A file that may not be changed: locked for real (without write permission
// for a user, immutable for the super-user), or where the system allows
// neither, on a folder mounted read-only.
TEST_P(PannesEcriture, LockedFile)
{
    const Ecrivain& e = ecrivain;
    const pannes::EssaiSousVerrou essai =
        pannes::sousVerrou(cible, [&](const QString& dossierEcrit) { return constat(e, dossierEcrit); });
    ASSERT_TRUE(essai.rapport.termine) << essai.rapport.probleme.toStdString();
    switch (essai.mode) {
    case pannes::ModeVerrou::Verrouille:
        // An ordinary user's lock is the file's read-only permission, a
        // cause that the preference writers name as it is.
        verifierEchec(e, essai.rapport.valeurs,
                      e.message(::geteuid() != 0 && GetParam() >= 2
                                    ? QStringLiteral("vous n'avez pas la permission de modifier ce fichier")
                                    : S(u"le fichier est verrouillé")),
                      anterieur, avant);
        break;
    case pannes::ModeVerrou::LectureSeule:
        verifierEchec(e, essai.rapport.valeurs, e.messageDossier(QStringLiteral("le disque est en lecture seule")),
                      anterieur, avant);
        break;
    case pannes::ModeVerrou::AutreLectureSeule:
        // Nothing could be made there: the folder holds what it held.
        verifierEchec(e, essai.rapport.valeurs, e.messageDossier(QStringLiteral("le disque est en lecture seule")),
                      "<absent>", essai.rapport.valeurs.value(4).split(QLatin1Char('/'), Qt::SkipEmptyParts));
        EXPECT_EQ(pannes::lire(cible), anterieur);
        break;
    }
}

// A read-only file system and a full disk, each made for real where the
// system lets a child process mount its own (a bind mount, a small tmpfs), and
// each also answered by a seccomp filter, which every system allows: the
// filter stands in for the mount where there is none, and is tried here too.
TEST_P(PannesEcritureMontage, ReadOnlyFileSystem)
{
    const Ecrivain& e = ecrivain;
    const QString d = dossier.path();
    const bool filtre = parFiltre();
    const pannes::Rapport r = pannes::dansUnEnfant(
        [&] { return filtre ? pannes::refuserCommeLectureSeule() : pannes::monterEnLectureSeule(d); },
        [&] { return constat(e, d); });
    if (!filtre && !r.termine && ::geteuid() != 0)
        GTEST_SKIP() << "needs root: a read-only mount is made by the super-user (" << r.probleme.toStdString() << ")";
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    verifierEchec(e, r.valeurs, e.messageDossier(QStringLiteral("le disque est en lecture seule")), anterieur, avant);
}

TEST_P(PannesEcritureMontage, FullDisk)
{
    const Ecrivain& e = ecrivain;
    const QString d = dossier.path();
    const QString plein = QDir(d).filePath(QStringLiteral("remplissage"));
    const QByteArray anterieurPetit = anterieur.left(3000);
    QStringList dossierPlein{QStringLiteral("remplissage")};
    for (const QString& nom : {Preferences::kNomFichierImpression, Preferences::kNomFichierPrefs, e.fichier})
        if (!dossierPlein.contains(nom))
            dossierPlein << nom;
    dossierPlein.sort();
    {
        const bool parFiltre = this->parFiltre();
        const pannes::Rapport r = pannes::dansUnEnfant(
            [&] {
                if (!parFiltre)
                    if (QString erreur = pannes::monterPetitDisque(d, 64); !erreur.isEmpty())
                        return erreur;
                // On the disk, the earlier files, then nothing free.
                if (!pannes::ecrire(QDir(d).filePath(e.fichier), anterieurPetit))
                    return QStringLiteral("earlier file");
                autresFichiers(d);
                if (parFiltre)
                    return pannes::ecrire(plein, "r") ? pannes::refuserCommeDisquePlein() : QStringLiteral("filling");
                return pannes::remplirDisque(plein) ? QString() : QStringLiteral("filling");
            },
            [&] { return constat(e, d); });
        if (!parFiltre && !r.termine && ::geteuid() != 0)
            GTEST_SKIP() << "needs root: a small disk is mounted by the super-user (" << r.probleme.toStdString() << ")";
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        verifierEchec(e, r.valeurs, e.messageDossier(QStringLiteral("le disque est plein")), anterieurPetit,
                      dossierPlein);
    }
}

// A shared class folder: the folder refuses a temporary file, the earlier
// file may be written. The writer writes it in place, as it would have
// written a new one, and nothing else appears in the folder. The refusal is
// made by the filter that answers as such a folder does, and for real by a
// folder that an ordinary user may not write to.
TEST_P(PannesEcritureSurPlace, SharedFolderGetsTheFileWrittenInPlace)
{
    const Ecrivain& e = ecrivain;
    // What the writer writes in a folder of its own.
    QTemporaryDir ailleurs;
    ASSERT_TRUE(e.ecrire(ailleurs.path()).first);
    const QByteArray attendu = pannes::lire(QDir(ailleurs.path()).filePath(e.fichier));
    ASSERT_NE(attendu, anterieur);
    ecrivain.preparer();

    const QString d = dossier.path();
    const pannes::DossierPartage partage(d);
    ASSERT_TRUE(partage.actif());
    {
        const bool parFiltre = this->parFiltre();
        ASSERT_TRUE(pannes::ecrire(cible, anterieur));
        const pannes::Rapport r = pannes::dansUnEnfant([&] { return refuserDossier(parFiltre); },
                                                       [&] { return constat(e, d); });
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        ASSERT_EQ(r.valeurs.size(), 5);
        EXPECT_EQ(r.valeurs[0], QStringLiteral("1")) << r.valeurs[1].toStdString();
        EXPECT_EQ(r.valeurs[1], QString());
        if (e.document) {
            EXPECT_EQ(r.valeurs[2], QStringLiteral("0")) << "the saved document still counts as changed";
        }
        EXPECT_EQ(QByteArray::fromBase64(r.valeurs[3].toLatin1()), attendu);
        EXPECT_EQ(r.valeurs[4], avant.join(QLatin1Char('/'))) << "a file was left in the folder";
    }
}

// Written in place, a write that fails (a file-size limit) keeps the earlier
// content and says why: where the limit leaves room for the copy of the
// earlier content and its note (which holds the file's path), the write
// itself is refused; where it does not, nothing is written for want of the
// copy. On a disk too full for the copy, nothing is written either.
TEST_P(PannesEcritureSurPlace, SharedFolderFailureKeepsTheEarlierContent)
{
    const Ecrivain& e = ecrivain;
    const QString d = dossier.path();
    // The earlier file exactly as long as the limit lets a file be: the new
    // content goes past it. The page-setup file alone is over its limit of
    // 200 bytes: the preference file is written.
    const rlim_t limite = numero() == 3 ? 200 : 16;
    const QByteArray court = anterieur.left(static_cast<qsizetype>(limite));
    const bool placePourLaCopie = QFile::encodeName(cible).size() <= qsizetype(limite);
    const pannes::DossierPartage partage(d);
    ASSERT_TRUE(partage.actif());
    {
        const bool parFiltre = this->parFiltre();
        const QString copies = copiesDe([&] { return refuserDossier(parFiltre); });
        ASSERT_FALSE(copies.isEmpty()) << "the folder could not be made to refuse new files";
        const struct {
            const char* nom;
            std::function<QString()> panne;
            QString message;
        } cas[] = {
            {"file-size limit", [&] { return pannes::limiterTaille(limite); },
             e.message(placePourLaCopie ? QStringLiteral("le fichier est trop grand")
                                        : causeSansCopie(copies, QStringLiteral("le fichier est trop grand")))},
            // Every file of the folder is refused: the first one written says so.
            {"full disk", [] { return pannes::refuserCommeDisquePlein(); },
             e.messageDossier(causeSansCopie(copies, QStringLiteral("le disque est plein")))},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (parFiltre ? ", filter refusing new files" : ", folder of another user"));
            ASSERT_TRUE(pannes::ecrire(cible, court));
            const pannes::Rapport r = pannes::dansUnEnfant(
                [&] {
                    const QString refus = refuserDossier(parFiltre);
                    return refus.isEmpty() ? c.panne() : refus;
                },
                [&] { return constat(e, d); });
            ASSERT_TRUE(r.termine) << r.probleme.toStdString();
            verifierEchec(e, r.valeurs, c.message, court, avant);
            EXPECT_TRUE(pannes::contenuDossier(copies).isEmpty()) << "a copy was left";
        }
    }
}

// Written in place, where the earlier content cannot be copied first (a file
// has taken the place of the copies folder): nothing is written, and the
// message says why and that the file is untouched.
TEST_P(PannesEcritureSurPlace, SharedFolderWithoutRoomForTheCopyIsLeftUntouched)
{
    const Ecrivain& e = ecrivain;
    const QString d = dossier.path();
    const pannes::DossierPartage partage(d);
    ASSERT_TRUE(partage.actif());
    {
        const bool parFiltre = this->parFiltre();
        const QString copies = copiesDe([&] { return refuserDossier(parFiltre); });
        ASSERT_FALSE(copies.isEmpty()) << "the folder could not be made to refuse new files";
        QDir(copies).removeRecursively();
        ASSERT_TRUE(pannes::ecrire(cible, anterieur));
        const pannes::Rapport r = pannes::dansUnEnfant(
            [&] {
                const QString refus = refuserDossier(parFiltre);
                if (!refus.isEmpty())
                    return refus;
                QDir().mkpath(QFileInfo(copies).absolutePath());
                return pannes::ecrire(copies, "pas un dossier") ? QString() : QStringLiteral("copies folder");
            },
            [&] { return constat(e, d); });
        QFile::remove(copies);
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        verifierEchec(e, r.valeurs,
                      e.messageDossier(causeSansCopie(copies, QStringLiteral("un fichier occupe la place de ce dossier"))),
                      anterieur, avant);
    }
}

INSTANTIATE_TEST_SUITE_P(Ecrivains, PannesEcriture, ::testing::Values(0, 1, 2, 3), nomEcrivain);
INSTANTIATE_TEST_SUITE_P(Ecrivains, PannesEcritureMontage,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Bool()), nomMontage);
INSTANTIATE_TEST_SUITE_P(Ecrivains, PannesEcritureSurPlace,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Bool()), nomSurPlace);

// Failures of the preference files reach the user through the reporter that
// the program installs (a message box); success reports nothing.
TEST(PreferencesEchec, FailureIsReportedSuccessIsNot)
{
    QTemporaryDir dossier;
    testsupport::resetSharedState();
    QStringList signale;
    Preferences::setSignalementEchec([&](const QString& m) { signale << m; });
    Services::PrefsFolder = dossier.path();
    EXPECT_TRUE(Services::EcrirePrefs());
    EXPECT_TRUE(signale.isEmpty());

    const QString prefs = QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs);
    const QByteArray ecrit = pannes::lire(prefs);
    ASSERT_TRUE(QFile::remove(prefs));
    ASSERT_TRUE(QDir().mkdir(prefs));
    EXPECT_FALSE(Services::EcrirePrefs());
    Preferences::setSignalementEchec({});
    ASSERT_EQ(signale.size(), 1);
    EXPECT_EQ(signale[0], S(u"Les préférences n'ont pas pu être enregistrées : un dossier porte ce nom."));
    testsupport::resetSharedState();
}

// A document written in place whose earlier content cannot be put back after
// a failure (the new content written, the disk reports an error when the
// file's length is cut, then on every write):
// the message says at once that the document is incomplete, and where its
// complete earlier content is. The document stays marked changed.
TEST(PannesEcritureDocument, InPlaceFailureThatCannotBeUndoneNamesTheCopy)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) << "strace is needed";
    QTemporaryDir racine;
    ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
    const QString d = QDir(racine.path()).filePath(QStringLiteral("classe"));
    ASSERT_TRUE(QDir().mkpath(d));
    const QString chemin = QDir(d).filePath(QStringLiteral("Liste.Kz1"));
    // Longer than the new document: the file's length must be cut back.
    const QByteArray ancien = fichierAnterieur();
    ASSERT_TRUE(pannes::ecrire(chemin, ancien));
    etatListe();
    ASSERT_LT(octetsDuType(QStringLiteral("Type1")).size(), ancien.size());
    Services::Dirty = true;
    const pannes::DossierPartage partage(d);
    ASSERT_TRUE(partage.actif());
    const pannes::RapportTrace r = pannes::dansUnEnfantTrace(
        {QStringLiteral("-e"), QStringLiteral("trace=ftruncate,pwrite64"), QStringLiteral("-e"),
         QStringLiteral("inject=ftruncate:error=EIO"), QStringLiteral("-e"),
         QStringLiteral("inject=pwrite64:error=EIO:when=2+")},
        pannes::devenirUtilisateurOrdinaire, [&] {
            const ResultatEcriture e = EcrireDocument(chemin, QStringLiteral("Type1"), pageExemple());
            QStringList copies;
            for (const QString& nom : pannes::contenuDossier(platform::dossierCopiesAvantEnregistrement()))
                if (!nom.endsWith(platform::kSuffixeCopieSignalee))
                    copies << QDir::toNativeSeparators(QDir(platform::dossierCopiesAvantEnregistrement()).filePath(nom));
            return QStringList{e.ecrit ? QStringLiteral("1") : QStringLiteral("0"), e.message,
                               Services::Dirty ? QStringLiteral("1") : QStringLiteral("0")} +
                   copies;
        });
    ASSERT_TRUE(r.suivi) << r.sortie.toStdString();
    ASSERT_TRUE(r.termine()) << "status " << r.statut << ": " << r.sortie.toStdString();
    ASSERT_EQ(r.valeurs.size(), 4) << r.valeurs.join(u'|').toStdString();
    EXPECT_EQ(r.valeurs[0], QStringLiteral("0"));
    EXPECT_EQ(r.valeurs[1],
              S(u"Le document « Liste.Kz1 » n'a pas pu être enregistré : le disque a signalé une erreur d'écriture, "
                u"et il n'a pas pu être remis dans son état précédent : il est maintenant incomplet. Son contenu "
                u"d'avant cet enregistrement est gardé en entier dans « %1 » pendant 30 jours.")
                  .arg(r.valeurs[3]));
    EXPECT_EQ(r.valeurs[2], QStringLiteral("1")) << "the document no longer counts as changed";
    EXPECT_EQ(pannes::lire(r.valeurs[3]), ancien);
    QDir(QFileInfo(r.valeurs[3]).absolutePath()).removeRecursively();
    testsupport::resetSharedState();
}
