// Two programs on one file: a document saved here, then written by another
// program (another process copies its own document over it), then saved here
// again. The save asks first, and each answer does what it says; a question
// closed by its box or Escape means "Annuler".
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include "app/Services.h"
#include "app/ui/FenetrePrincipale.h"
#include "documents/CodecDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "support/EtatFenetres.h"
#include "support/ListeTapee.h"
#include "support/FixtureFenetres.h"
#include "support/TestSupport.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// The words of the document written at the path.
QStringList motsEcrits(const QString& chemin)
{
    const Documents::ResultatAnalyse a = Documents::AnalyserDocument(lire(chemin));
    QStringList mots;
    if (a.ok())
        for (const QStringList& l : a.document.page.lignes)
            mots << l.value(0);
    return mots;
}

// Another program writes the file: a process of its own copies its bytes over it.
bool autreProgrammeEcrit(const QString& source, const QString& cible)
{
    return QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat \"$0\" > \"$1\""),
                                                         source, cible}) == 0;
}

class DeuxProgrammes : public testsupport::FixtureFenetres {
protected:
    DeuxProgrammes() : FixtureFenetres(0, true) {}

    // The word list typed with one more word, then "Recopier".
    static void ajouterMot(FntrEntreeMots* e, const QString& mot)
    {
        e->setTexte(e->texte() + mot + QLatin1Char('\n'));
        e->BtnRecopier->click();
    }
};

} // namespace

TEST_F(DeuxProgrammes, SavingOverAFileThatAnotherProgramChangedAsksFirst)
{
    const QString question = S("Le fichier « Liste.Kz1 » a été modifié par un autre programme depuis qu'il a été "
                               "ouvert ou enregistré ici. Voulez-vous le remplacer par ce document ?");
    const struct {
        int bouton;  // -1: the question closed by its box or Escape
        const char* nom;
    } reponses[] = {{2, "Annuler"}, {-1, "closed"}, {1, "Enregistrer sous un autre nom"}, {0, "Remplacer"}};
    for (const auto& r : reponses) {
        SCOPED_TRACE(r.nom);
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        const QString fichier = chemin(QStringLiteral("Liste.Kz1"));
        const QString autre = chemin(QStringLiteral("Girafe.Kz1"));
        const QString ailleurs = chemin(QStringLiteral("Zèbre.Kz1"));
        for (const QString& f : {fichier, autre, ailleurs})
            QFile::remove(f);

        // The other program's document: the list with "girafe".
        FntrEntreeMots* e = testsupport::listeTapee();
        ajouterMot(e, S("girafe"));
        cheminSauver = autre;
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_TRUE(QFile::exists(autre));

        // This program's document, saved, then changed by the other program.
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        e = testsupport::listeTapee();
        cheminSauver = fichier;
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        ASSERT_TRUE(QFile::exists(fichier));
        ASSERT_TRUE(autreProgrammeEcrit(autre, fichier));
        const QByteArray sienne = lire(fichier);
        ASSERT_TRUE(motsEcrits(fichier).contains(S("girafe")));

        // "zèbre" added here, then Ctrl+S.
        ajouterMot(e, S("zèbre"));
        ASSERT_TRUE(Services::ModificationsNonEnregistrees());
        demandes.clear();
        bouton = r.bouton;
        cheminSauver = ailleurs;
        e->chooseMenu(QStringLiteral("FichierEnregistrer"));
        EXPECT_EQ(questions(), QStringList{question});
        ASSERT_FALSE(demandes.empty());
        EXPECT_EQ(demandes.front().boutons,
                  (QStringList{S("Remplacer"), S("Enregistrer sous un autre nom"), S("Annuler")}));
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        if (r.bouton == 0) {
            // Written over, on the user's word.
            EXPECT_TRUE(motsEcrits(fichier).contains(S("zèbre")));
            EXPECT_FALSE(Services::ModificationsNonEnregistrees());
        } else {
            // The other program's file is left as it wrote it.
            EXPECT_EQ(lire(fichier), sienne);
        }
        if (r.bouton == 1) {
            EXPECT_EQ(nombre(Dialogs::Demande::Genre::EnregistrerFichier), 1);
            EXPECT_TRUE(motsEcrits(ailleurs).contains(S("zèbre")));
            EXPECT_FALSE(Services::ModificationsNonEnregistrees());
            EXPECT_EQ(Services::NomFichierOuvert, S("Zèbre"));
        } else {
            EXPECT_EQ(nombre(Dialogs::Demande::Genre::EnregistrerFichier), 0);
            EXPECT_FALSE(QFile::exists(ailleurs));
        }
        if (r.bouton == 2 || r.bouton == -1) {
            EXPECT_TRUE(Services::ModificationsNonEnregistrees()) << "nothing saved, nothing given up";
        }
    }
}

TEST_F(DeuxProgrammes, AFileOnlyThisProgramWroteIsSavedWithoutAQuestion)
{
    const QString fichier = chemin(QStringLiteral("Liste.Kz1"));
    FntrEntreeMots* e = testsupport::listeTapee();
    cheminSauver = fichier;
    e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    ASSERT_TRUE(QFile::exists(fichier));

    // Saved again after a change, then the file touched by another program
    // without a change to its content (a copy of the same bytes, a new time).
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        if (fois == 1) {
            const QString copie = chemin(QStringLiteral("copie"));
            ASSERT_TRUE(QFile::copy(fichier, copie));
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(fichier).constData(), nullptr, 0), 0);
            ASSERT_TRUE(autreProgrammeEcrit(copie, fichier));
        }
        ajouterMot(e, QStringLiteral("mot%1").arg(fois));
        demandes.clear();
        e->chooseMenu(QStringLiteral("FichierEnregistrer"));
        EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
        EXPECT_TRUE(motsEcrits(fichier).contains(QStringLiteral("mot%1").arg(fois)));
    }

    // A document opened, changed by another program, then saved: asked too.
    testsupport::detruireTout();
    testsupport::demarrerFenetres();
    e = testsupport::listeTapee();
    cheminOuvrir = fichier;
    bouton = 1;  // "Non" to the question about the typed list
    e->chooseMenu(QStringLiteral("FichierOuvrir"));
    ASSERT_EQ(Services::NomFichierOuvert, S("Liste"));
    const QString autre = chemin(QStringLiteral("autre"));
    {
        QFile f(autre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lire(fichier) + QByteArray(1, '\0'));
    }
    ASSERT_TRUE(autreProgrammeEcrit(autre, fichier));
    const QByteArray sienne = lire(fichier);
    e = FntrEntreeMots::instance();
    ajouterMot(e, S("zèbre"));
    demandes.clear();
    bouton = 2;
    e->chooseMenu(QStringLiteral("FichierEnregistrer"));
    EXPECT_EQ(questions().size(), 1);
    EXPECT_EQ(lire(fichier), sienne);
}
