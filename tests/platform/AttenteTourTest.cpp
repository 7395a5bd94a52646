// A save while another program holds the document open and locked, even
// through a descriptor open for reading only, with a shared or an exclusive
// lock: the writer lets the program's wait run between its attempts (where
// the windows live on and the user may give the save up), writes nothing
// when the wait is given up, writes once the other program lets go, and,
// when the other program keeps it past the bound, says what is known: the
// file is held open and locked, not that it is being saved. Both ways of
// saving: replacing the file, and writing it in place in a folder that
// refuses new files.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <memory>
#include <sys/file.h>
#include "app/Services.h"
#include "platform/ecriture/FichierAtomique.h"
#include "preferences/FichierPreferences.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"
#include "support/VerrouAutreProgramme.h"

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// What the writer did with the program's wait.
struct Journal {
    int debuts = 0;   // waits started
    int appels = 0;   // pauses between two attempts
    int fins = 0;     // waits ended
    QString chemin;   // the file it waited for
};

// The program's wait as a test plays it: `decision` tells, at each pause
// (counted from 1), whether to go on waiting.
class Temoin : public platform::AttenteTour {
public:
    Temoin(Journal& j, const std::function<bool(int)>& decision, const QString& chemin) : j_(j), decision_(decision)
    {
        ++j_.debuts;
        j_.chemin = chemin;
    }
    ~Temoin() override { ++j_.fins; }
    bool patienter(int millisecondes) override
    {
        EXPECT_GT(millisecondes, 0);
        return decision_(++j_.appels);
    }

private:
    Journal& j_;
    std::function<bool(int)> decision_;
};

// Installs the wait (none when `decision` is empty) and a short bound for the
// time of the test; both go back afterwards.
class AttenteInstallee {
public:
    AttenteInstallee(Journal& j, std::function<bool(int)> decision, int limite)
        : avant_(platform::setAttenteTour(
              decision ? platform::DebutAttenteTour([&j, decision](const QString& chemin) {
                  return std::unique_ptr<platform::AttenteTour>(new Temoin(j, decision, chemin));
              })
                       : platform::DebutAttenteTour())),
          limiteAvant_(platform::setLimiteAttenteTour(limite))
    {
    }
    ~AttenteInstallee()
    {
        platform::setAttenteTour(std::move(avant_));
        platform::setLimiteAttenteTour(limiteAvant_);
    }

private:
    platform::DebutAttenteTour avant_;
    int limiteAvant_;
};

enum class Chemin { Remplacement, SurPlace };
enum class Issue { Abandon, Delai, DelaiSansAttente, Liberation };

} // namespace

TEST(AttenteTour, ASaveWaitsForAnotherProgramsLockThroughTheProgramsWait)
{
    struct Cas {
        const char* nom;
        int verrou;
        Chemin chemin;
        Issue issue;
    };
    const Cas cas[] = {
        {"shared lock, replaced, given up", LOCK_SH, Chemin::Remplacement, Issue::Abandon},
        {"exclusive lock, replaced, given up", LOCK_EX, Chemin::Remplacement, Issue::Abandon},
        {"shared lock, in place, given up", LOCK_SH, Chemin::SurPlace, Issue::Abandon},
        {"exclusive lock, in place, given up", LOCK_EX, Chemin::SurPlace, Issue::Abandon},
        {"shared lock, replaced, bound runs out", LOCK_SH, Chemin::Remplacement, Issue::Delai},
        {"shared lock, in place, bound runs out", LOCK_SH, Chemin::SurPlace, Issue::Delai},
        {"exclusive lock, replaced, bound runs out, no wait installed", LOCK_EX, Chemin::Remplacement,
         Issue::DelaiSansAttente},
        {"shared lock, in place, bound runs out, no wait installed", LOCK_SH, Chemin::SurPlace, Issue::DelaiSansAttente},
        {"shared lock, replaced, let go while waiting", LOCK_SH, Chemin::Remplacement, Issue::Liberation},
        {"exclusive lock, in place, let go while waiting", LOCK_EX, Chemin::SurPlace, Issue::Liberation},
    };
    const QByteArray ancien = "contenu d'avant\n";
    const QByteArray nouveau = "contenu nouveau, plus long que l'ancien\n";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const QString fichier = QDir(dossier.path()).filePath(S(u"classe.Kz1"));
        ASSERT_TRUE(pannes::ecrire(fichier, ancien));
        const QStringList avant = pannes::contenuDossier(dossier.path());
        testsupport::VerrouAutreProgramme autre(fichier, c.verrou);
        ASSERT_TRUE(autre.tenu()) << autre.probleme.toStdString();

        const auto enregistrer = [&] {
            Journal j;
            std::function<bool(int)> decision;
            if (c.issue == Issue::Abandon)
                decision = [](int appel) { return appel < 3; };
            else if (c.issue == Issue::Delai)
                decision = [](int) { return true; };
            else if (c.issue == Issue::Liberation)
                decision = [&autre](int appel) {
                    if (appel == 3)
                        autre.lacher();
                    return true;
                };
            // A bound of a few seconds where the other program lets go: far
            // beyond the three pauses before it does.
            const AttenteInstallee installee(j, decision, c.issue == Issue::Liberation ? 60000 : 200);
            const platform::ResultatEcritureFichier r = platform::ecrireFichierAtomique(fichier, nouveau);
            return QStringList{QString::number(static_cast<int>(r.echec)), QString::number(r.codeErreur), r.cause,
                               QString::number(j.debuts), QString::number(j.appels), QString::number(j.fins),
                               j.chemin};
        };
        QStringList v;
        if (c.chemin == Chemin::Remplacement) {
            v = enregistrer();
        } else {
            // A folder that refuses new files: the document is written in
            // place, its earlier content copied first into the user's folder.
            const pannes::Rapport r = pannes::dansUnEnfant(
                [] { return pannes::refuserNouveauxFichiersHors(QDir::homePath()); }, enregistrer);
            ASSERT_TRUE(r.termine) << r.probleme.toStdString();
            v = r.valeurs;
        }
        ASSERT_EQ(v.size(), 7);
        const int debuts = v[3].toInt(), appels = v[4].toInt(), fins = v[5].toInt();
        if (c.issue == Issue::DelaiSansAttente) {
            EXPECT_EQ(debuts, 0);
        } else {
            EXPECT_EQ(debuts, 1) << "the wait started once";
            EXPECT_EQ(fins, 1) << "the wait ended with the write";
            EXPECT_EQ(v[6], fichier);
        }
        switch (c.issue) {
        case Issue::Abandon:
            EXPECT_EQ(v[0].toInt(), static_cast<int>(platform::EchecEcriture::Annule));
            EXPECT_EQ(appels, 3) << "no attempt after the wait was given up";
            EXPECT_EQ(pannes::lire(fichier), ancien);
            break;
        case Issue::Delai:
        case Issue::DelaiSansAttente:
            EXPECT_EQ(v[0].toInt(), static_cast<int>(platform::EchecEcriture::Systeme));
            EXPECT_EQ(v[1].toInt(), EWOULDBLOCK);
            EXPECT_EQ(v[2], S(u"un autre programme le tient ouvert et verrouillé ; il n'a pas été modifié"));
            if (c.issue == Issue::Delai) {
                EXPECT_GE(appels, 1);
            }
            EXPECT_EQ(pannes::lire(fichier), ancien);
            break;
        case Issue::Liberation:
            EXPECT_EQ(v[0].toInt(), static_cast<int>(platform::EchecEcriture::Aucun)) << v[2].toStdString();
            EXPECT_GE(appels, 3);
            EXPECT_EQ(pannes::lire(fichier), nouveau);
            break;
        }
        // Nothing of the writer's stays in the folder; the user's copies
        // folder keeps no copy either once the write is over.
        EXPECT_EQ(pannes::contenuDossier(dossier.path()), avant);
    }
}

// The preferences go through the same writer: given up while another program
// holds their file, they leave it as it was and say nothing (the user chose
// it); a wait that runs out says that the file is held.
TEST(AttenteTour, PreferencesWaitForAnotherProgramsLockTheSameWay)
{
    struct Cas {
        const char* nom;
        bool abandon;
        const char16_t* message;
    };
    const Cas cas[] = {
        {"given up", true, u""},
        {"bound runs out", false,
         u"Les préférences n'ont pas pu être enregistrées : un autre programme le tient ouvert et verrouillé ; il "
         u"n'a pas été modifié."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        testsupport::resetSharedState();
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        Services::PrefsFolder = dossier.path();
        ASSERT_EQ(Preferences::ecrireFichiers(), QString());
        const QString prefs = QDir(dossier.path()).filePath(Preferences::kNomFichierPrefs);
        const QString impression = QDir(dossier.path()).filePath(Preferences::kNomFichierImpression);
        const QByteArray avant = pannes::lire(prefs);
        ASSERT_TRUE(pannes::ecrire(impression, "autre"));
        Services::LargeurFenetre = Services::LargeurFenetre + 17;
        testsupport::VerrouAutreProgramme autre(prefs, LOCK_SH);
        ASSERT_TRUE(autre.tenu()) << autre.probleme.toStdString();
        Journal j;
        QString message;
        {
            const AttenteInstallee installee(j, [&c](int appel) { return !c.abandon || appel < 2; }, 200);
            message = Preferences::ecrireFichiers();
        }
        EXPECT_EQ(message, S(c.message));
        EXPECT_EQ(j.debuts, 1);
        EXPECT_EQ(j.fins, 1);
        EXPECT_EQ(pannes::lire(prefs), avant);
        // The other file, which nobody holds, is written all the same.
        EXPECT_NE(pannes::lire(impression), QByteArray("autre"));
    }
    testsupport::resetSharedState();
}

// While a save waits for its turn, the program's wait lets the windows live:
// a second save of the same file started from there (a second Ctrl+S, the
// preferences written again) is refused at once with a French cause and
// writes nothing, instead of writing first and then being overwritten by the
// older bytes of the first. The first, once the other program lets go,
// writes its own bytes, although its caller changed its buffer meanwhile.
// Both ways of saving.
TEST(AttenteTour, ASecondSaveOfAFileThatWaitsForItsTurnIsRefused)
{
    const QByteArray ancien = "contenu d'avant\n";
    const QByteArray premier = "contenu du premier enregistrement\n";
    const QByteArray second = "contenu du second enregistrement, plus récent\n";
    for (const Chemin chemin : {Chemin::Remplacement, Chemin::SurPlace}) {
        SCOPED_TRACE(chemin == Chemin::Remplacement ? "replaced" : "in place");
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const QString fichier = QDir(dossier.path()).filePath(S(u"classe.Kz1"));
        ASSERT_TRUE(pannes::ecrire(fichier, ancien));
        testsupport::VerrouAutreProgramme autre(fichier, LOCK_SH);
        ASSERT_TRUE(autre.tenu()) << autre.probleme.toStdString();

        const auto enregistrer = [&] {
            Journal j;
            QByteArray octets = premier;
            QStringList pendant;
            const AttenteInstallee installee(
                j,
                [&](int appel) {
                    if (appel == 1) {
                        const platform::ResultatEcritureFichier s = platform::ecrireFichierAtomique(fichier, second);
                        pendant << QString::number(static_cast<int>(s.echec)) << s.cause
                                << QString::fromUtf8(pannes::lire(fichier));
                        // The caller's buffer is given other bytes meanwhile.
                        octets = QByteArray("un tout autre contenu");
                    } else if (appel == 2) {
                        autre.lacher();
                    }
                    return true;
                },
                60000);
            const platform::ResultatEcritureFichier r = platform::ecrireFichierAtomique(fichier, octets);
            return QStringList{QString::number(static_cast<int>(r.echec)), r.cause, QString::number(j.debuts)} +
                   pendant;
        };
        QStringList v;
        if (chemin == Chemin::Remplacement) {
            v = enregistrer();
        } else {
            const pannes::Rapport r = pannes::dansUnEnfant(
                [] { return pannes::refuserNouveauxFichiersHors(QDir::homePath()); }, enregistrer);
            ASSERT_TRUE(r.termine) << r.probleme.toStdString();
            v = r.valeurs;
        }
        ASSERT_EQ(v.size(), 6) << v.join(u'|').toStdString();
        const QString refuse = QString::number(static_cast<int>(platform::EchecEcriture::Systeme));
        EXPECT_EQ(v[3].toStdString(), refuse.toStdString()) << "the second save is refused";
        EXPECT_EQ(v[4], S(u"un autre enregistrement de ce fichier attend déjà son tour"));
        EXPECT_EQ(v[5], QString::fromUtf8(ancien)) << "the second save wrote nothing";
        EXPECT_EQ(v[0].toInt(), static_cast<int>(platform::EchecEcriture::Aucun)) << v[1].toStdString();
        EXPECT_EQ(v[2].toInt(), 1) << "one wait only: the second save never waited";
        EXPECT_EQ(pannes::lire(fichier), premier);
        EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList{S(u"classe.Kz1")});
    }
}
