// A document goes back only into the folder and over the file it was opened
// from or last saved as. In a school's folder of the group G (root:2000,
// 2775, not sticky), the teacher (1001) keeps her subfolder G/sub (hers,
// 2770) with her list liste.Kz1 (0660); her colleague (1002, of the group)
// may rename names in G and, through the group, in G/sub. Whatever he puts
// under the document's path (his folder, empty or holding his file or a copy
// of her bytes or a hard link of another of her documents, or her own link
// moved onto the name), before her Ctrl+S or while it runs, nothing of hers
// is written there: the save says what changed and offers « Enregistrer
// sous » instead; a save that went through went into her own folder.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Services.h"
#include "documents/EcritureDocument.h"
#include "documents/EmpreinteFichier.h"
#include "documents/LectureDocument.h"
#include "platform/ecriture/DossierEnregistrement.h"
#include "platform/ecriture/EmplacementFichier.h"
#include "platform/ecriture/FichierAtomique.h"
#include "support/EchangeDossiers.h"
#include "support/ExemplesDocuments.h"
#include "support/GestesCollegue.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace liens;

namespace {

using namespace gestes;

// The school, and the document open in the program (its folder and file
// recorded as it read them).
bool preparer(const QString& racine, Ecole& e)
{
    exemples::etatListe();
    if (!e.construire(racine, kProfesseur, exemples::octetsDuType(QStringLiteral("Type1"))))
        return false;
    testsupport::resetSharedState();
    return Services::OuvrirFichierQuVi(e.document).charge();
}

// Her Ctrl+S, `fois` times, in a process of her own; each adds a word. Says
// how many were saved, how many were refused with each message, how many
// questions and save dialogs came (she cancels the dialog).
QStringList enregistrer(int fois)
{
    int enregistres = 0, dialogues = 0, questions = 0, autres = 0;
    QStringList messages;
    for (int i = 0; i < fois; ++i) {
        Services::Dirty = true;
        PageEntree page = exemples::pageExemple();
        page.texte += QStringLiteral("zebre%1\n").arg(i);
        QStringList dits;
        const ResultatEnregistrement r = Services::EnregistrerFichierQuVi(
            QStringLiteral("Type1"), false, page,
            [&](const QString&, const QString&) {
                ++dialogues;
                return QString();
            },
            [&](const QString&) {
                ++questions;
                return ChoixRemplacement::Remplacer;
            },
            [&](const QString& m) { dits << m; });
        if (r.enregistre())
            ++enregistres;
        else if (!r.message.isEmpty())
            ++autres, messages << r.message;
        for (const QString& m : dits)
            if (!messages.contains(m))
                messages << m;
    }
    return {QString::number(enregistres), messages.join(u'|'), QString::number(questions),
            QString::number(dialogues), QString::number(autres)};
}

// The tests of the school's folders: real users, so the super-user only; the
// shared state afresh afterwards.
class EmplacementPartage : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: the teacher (1001) and her colleague (1002) of group 2000 act in processes "
                            "of their own";
    }
    void TearDown() override { testsupport::resetSharedState(); }
};

} // namespace

// Before her Ctrl+S: one refusal that says what changed, no question about
// "another program", the save dialog offered (she cancels it), nothing
// written anywhere, the document still changed.
TEST_F(EmplacementPartage, APlainSaveNeverGoesIntoTheFolderOrFileThatReplacedHers)
{
    pourChaqueGeste(true, preparer, [](Geste g, const Ecole& e) {
        const pannes::Rapport r =
            pannes::dansUnEnfant([&] { return devenir(kProfesseur, e.maison); }, [] {
                QStringList v = enregistrer(1);
                v << (Services::Dirty ? QStringLiteral("changé") : QStringLiteral("enregistré"));
                return v;
            });
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        EXPECT_EQ(texte(r.valeurs), texte({QStringLiteral("0"), messageAttendu(g), QStringLiteral("0"),
                                           QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("changé")}));
    });
}

// During her saves: he swaps his folder with hers (or her link with her
// document) again and again (renameat2 RENAME_EXCHANGE). Not one save lands
// in his folder or through her link; each is saved (into her own file) or
// refused with the message that says what changed.
TEST_F(EmplacementPartage, ASwapDuringTheSaveLandsNoSaveInHisFolder)
{
    static constexpr int kFois = 60;
    pourChaqueGeste(false, preparer, [](Geste g, const Ecole& e) {
        pannes::Rapport r;
        long echanges = 0;
        {
            const auto [a, b] = nomsEchanges(e, g);
            echanges::EchangeurDeDossiers echangeur(kCollegue, {kGroupe}, a, b);
            ASSERT_TRUE(echangeur.probleme.isEmpty()) << echangeur.probleme.toStdString();
            r = pannes::dansUnEnfant([&] { return devenir(kProfesseur, e.maison); }, [] { return enregistrer(kFois); });
            echanges = echangeur.arreter();
        }
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        ASSERT_EQ(r.valeurs.size(), 5);
        EXPECT_GT(echanges, 0);
        // Saved or refused with the one message; never a question about
        // another program's changes, never another failure.
        EXPECT_TRUE(r.valeurs[1].isEmpty() || r.valeurs[1] == messageAttendu(g)) << r.valeurs[1].toStdString();
        EXPECT_EQ(r.valeurs[2].toStdString(), "0");
        EXPECT_EQ(r.valeurs[4].toStdString(), "0");
        EXPECT_EQ(r.valeurs[0].toInt() + r.valeurs[3].toInt(), kFois) << texte(r.valeurs);
    });
}

// The writer itself, under the swap: of its saves with the document's folder
// and file recorded, none writes into his folder; each one it reports as
// written wrote into her folder, and the folder it says it wrote is hers.
TEST_F(EmplacementPartage, TheWriterUnderTheSwapWritesOnlyIntoHerFolder)
{
    static constexpr int kFois = 1000;
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    Ecole e;
    ASSERT_TRUE(preparer(racine.path(), e));
    ASSERT_EQ(agir(e, Geste::SonFichier, false).toStdString(), "");
    struct stat dossierDElle {};
    ASSERT_EQ(::stat(QFile::encodeName(e.sub).constData(), &dossierDElle), 0);
    const platform::EmplacementFichier* retenu = emplacementRetenu(e.document);
    ASSERT_NE(retenu, nullptr);
    const platform::EmplacementFichier attendu = *retenu;
    pannes::Rapport r;
    {
        echanges::EchangeurDeDossiers echangeur(kCollegue, {kGroupe}, e.sub, e.sien);
        ASSERT_TRUE(echangeur.probleme.isEmpty()) << echangeur.probleme.toStdString();
        r = pannes::dansUnEnfant([&] { return devenir(kProfesseur, e.maison); }, [&] {
            platform::EmplacementFichier courant = attendu;
            int ecrits = 0, refuses = 0, ailleurs = 0, autres = 0;
            for (int i = 0; i < kFois; ++i) {
                platform::EmplacementFichier ecrit;
                const platform::ResultatEcritureFichier f = platform::ecrireFichierAtomique(
                    e.document, e.octets + QByteArray::number(i), &courant, &ecrit);
                if (f.ok()) {
                    ++ecrits;
                    if (ecrit.dossier.ino != dossierDElle.st_ino || ecrit.dossier.dev != dossierDElle.st_dev)
                        ++ailleurs;
                    courant = ecrit;
                } else if (f.echec == platform::EchecEcriture::DossierChange) {
                    ++refuses;
                } else {
                    if (autres++ == 0)
                        qWarning("%s", qPrintable(f.cause));
                }
            }
            return QStringList{QString::number(ecrits), QString::number(refuses), QString::number(ailleurs),
                               QString::number(autres)};
        });
    }
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    ASSERT_EQ(r.valeurs.size(), 4);
    EXPECT_EQ(r.valeurs[2].toStdString(), "0") << texte(r.valeurs);
    EXPECT_EQ(r.valeurs[3].toStdString(), "0") << texte(r.valeurs);
    EXPECT_EQ(r.valeurs[0].toInt() + r.valeurs[1].toInt(), kFois);
    verifierApres(e, Geste::SonFichier, false);
}

// A save whose whole document reached its file says so: the folder renamed
// away and replaced in the moment after the document was complete in it
// (Save As of a new document, whose folder nothing recorded) is a success,
// the document saved.
TEST(EmplacementDocument, ASaveThatWroteTheWholeDocumentSaysItIsSaved)
{
    testsupport::resetSharedState();
    exemples::etatListe();
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QString classe = racine.path() + QStringLiteral("/classe");
    ASSERT_TRUE(QDir().mkdir(classe));
    const QString document = classe + QStringLiteral("/classe.Kz1");
    bool fait = false;
    platform::setSuiviEcriture([&](platform::EtapeEcriture etape, const QString&) {
        if (etape != platform::EtapeEcriture::DocumentEcrit || fait)
            return;
        fait = true;
        QDir(racine.path()).rename(QStringLiteral("classe"), QStringLiteral("classe-ancien"));
        QDir(racine.path()).mkdir(QStringLiteral("classe"));
    });
    Services::Dirty = true;
    const ResultatEnregistrement r = Services::EnregistrerFichierQuVi(
        QStringLiteral("Type1"), true, exemples::pageExemple(), [&](const QString&, const QString&) { return document; });
    platform::setSuiviEcriture({});
    EXPECT_TRUE(fait);
    EXPECT_TRUE(r.enregistre()) << r.message.toStdString();
    EXPECT_TRUE(r.message.isEmpty()) << r.message.toStdString();
    EXPECT_FALSE(Services::Dirty);
    EXPECT_EQ(pannes::lire(racine.path() + QStringLiteral("/classe-ancien/classe.Kz1")),
              exemples::octetsDuType(QStringLiteral("Type1")));
    testsupport::resetSharedState();
}

namespace {

// `profondeur` folders "d", one in the other, under `base`, made and removed
// through descriptors: their path may be longer than the system takes at
// once (PATH_MAX).
bool creerProfond(const QString& base, int profondeur)
{
    int fd = ::open(QFile::encodeName(base).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < profondeur && fd >= 0; ++i) {
        const int dessous = ::mkdirat(fd, "d", 0700) == 0 ? ::openat(fd, "d", O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
        ::close(fd);
        fd = dessous;
    }
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

void retirerProfond(const QString& base, int profondeur)
{
    int fd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < profondeur && fd >= 0; ++i) {
        const int dessous = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = dessous;
    }
    if (fd < 0)
        return;
    for (const QByteArray& nom : platform::nomsDuDossier(fd))
        ::unlinkat(fd, nom.constData(), 0);
    // Back up, each folder removed from the one above it.
    for (int i = 0; i < profondeur && fd >= 0; ++i) {
        const int dessus = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = dessus;
        if (fd >= 0)
            ::unlinkat(fd, "d", AT_REMOVEDIR);
    }
    if (fd >= 0)
        ::close(fd);
}

} // namespace

// A document over a thousand folders deep, saved by a program that may open
// a few hundred files at once (a desktop session allows about a thousand):
// reached through her own link (which the walk follows name by name), or by a
// path longer than the system takes at once, it is saved, not refused with
// « trop de fichiers sont ouverts »; its plain save goes back there too
// where the path can be looked at whole.
TEST(EmplacementDocument, ADocumentThousandsOfFoldersDeepIsSaved)
{
    const struct {
        const char* nom;
        int profondeur;
        bool parSonLien;
    } cas[] = {{"1,200 folders, through her link", 1200, true}, {"2,500 folders, longer than PATH_MAX", 2500, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir racine;
        ASSERT_TRUE(racine.isValid());
        ASSERT_TRUE(creerProfond(racine.path(), c.profondeur));
        QString chemin = racine.path() + QStringLiteral("/d");
        if (c.parSonLien) {
            ASSERT_TRUE(QFile::link(racine.path() + QStringLiteral("/d"), racine.path() + QStringLiteral("/lien")));
            chemin = racine.path() + QStringLiteral("/lien");
        }
        for (int i = 1; i < c.profondeur; ++i)
            chemin += QStringLiteral("/d");
        chemin += QStringLiteral("/classe.Kz1");
        const pannes::Rapport r = pannes::dansUnEnfant(
            [] {
                struct rlimit limite {};
                ::getrlimit(RLIMIT_NOFILE, &limite);
                limite.rlim_cur = 256;
                return ::setrlimit(RLIMIT_NOFILE, &limite) == 0 ? QString() : QStringLiteral("setrlimit");
            },
            [&] {
                testsupport::resetSharedState();
                exemples::etatListe();
                Services::Dirty = true;
                const ResultatEnregistrement e =
                    Services::EnregistrerFichierQuVi(QStringLiteral("Type1"), true, exemples::pageExemple(),
                                                     [&](const QString&, const QString&) { return chemin; });
                Services::Dirty = true;
                const ResultatEnregistrement encore =
                    Services::EnregistrerFichierQuVi(QStringLiteral("Type1"), false, exemples::pageExemple(),
                                                     [](const QString&, const QString&) { return QString(); });
                return QStringList{e.enregistre() ? QStringLiteral("enregistré") : e.message,
                                   encore.enregistre() ? QStringLiteral("enregistré") : encore.message};
            });
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        ASSERT_EQ(r.valeurs.size(), 2);
        EXPECT_EQ(r.valeurs[0].toStdString(), "enregistré");
        if (c.parSonLien) {
            EXPECT_EQ(r.valeurs[1].toStdString(), "enregistré");
            EXPECT_TRUE(pannes::lire(chemin).startsWith("***QuVi***"));
        }
        retirerProfond(racine.path(), c.profondeur);
    }
}
