// What a save of a name would meet before writing anything, judged without
// opening what has the name (platform::verifierCible): the print dialog asks
// it of the name it proposes. A FIFO, a device, a socket or a folder under
// the name is no file to write (and a FIFO is never waited on); a folder of
// the path that is missing or is a file stops the save; a link that the
// save would refuse is refused here too. A free name in a folder that
// exists, a regular file, and the user's own link to either are accepted.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include "platform/ecriture/LiensFichier.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"

using namespace liens;

namespace {

// A socket bound to that path, as a program that listens there leaves it.
bool faireSocket(const QString& chemin)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray c = QFile::encodeName(chemin);
    if (static_cast<size_t>(c.size()) >= sizeof adresse.sun_path) {
        ::close(s);
        return false;
    }
    std::copy(c.begin(), c.end(), adresse.sun_path);
    const bool fait = ::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return fait;
}

// The kind of failure (its number) and its cause.
QString verdict(const platform::ResultatEcritureFichier& r)
{
    return QString::number(static_cast<int>(r.echec)) + QStringLiteral(" | ") + r.cause;
}

QString attendu(platform::EchecEcriture e, const QString& cause)
{
    return QString::number(static_cast<int>(e)) + QStringLiteral(" | ") + cause;
}

} // namespace

TEST(VerifierCible, WhatHasTheNameIsJudgedWithoutOpeningIt)
{
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QString base = QFileInfo(racine.path()).canonicalFilePath();
    const auto ici = [&base](const char* nom) { return base + QLatin1Char('/') + QLatin1String(nom); };
    ASSERT_TRUE(pannes::ecrire(ici("fichier.pdf"), "%PDF"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ici("tube.pdf")).constData(), 0666), 0);
    ASSERT_TRUE(faireSocket(ici("prise.pdf")));
    ASSERT_TRUE(QDir().mkpath(ici("dossier.pdf")));
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(ici("peripherique.pdf")).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(ici("fichier.pdf")).constData(), QFile::encodeName(ici("lien.pdf")).constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(ici("nouveau.pdf")).constData(),
                        QFile::encodeName(ici("lien-libre.pdf")).constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(ici("tube.pdf")).constData(), QFile::encodeName(ici("lien-tube.pdf")).constData()),
              0);

    using platform::EchecEcriture;
    const QString pasUnFichier = QStringLiteral("ce n'est pas un fichier");
    const struct {
        const char* nom;
        QString chemin;
        QString verdict;
    } cas[] = {
        {"a free name", ici("libre.pdf"), attendu(EchecEcriture::Aucun, QString())},
        {"a regular file", ici("fichier.pdf"), attendu(EchecEcriture::Aucun, QString())},
        {"her link to a regular file", ici("lien.pdf"), attendu(EchecEcriture::Aucun, QString())},
        {"her link to a free name", ici("lien-libre.pdf"), attendu(EchecEcriture::Aucun, QString())},
        {"a FIFO", ici("tube.pdf"), attendu(EchecEcriture::PasUnFichier, pasUnFichier)},
        {"her link to a FIFO", ici("lien-tube.pdf"), attendu(EchecEcriture::PasUnFichier, pasUnFichier)},
        {"a socket", ici("prise.pdf"), attendu(EchecEcriture::PasUnFichier, pasUnFichier)},
        {"a device, through her link", ici("peripherique.pdf"), attendu(EchecEcriture::PasUnFichier, pasUnFichier)},
        {"a folder", ici("dossier.pdf"), attendu(EchecEcriture::PasUnFichier, QStringLiteral("un dossier porte ce nom"))},
        {"a missing folder", ici("absent/doc.pdf"), attendu(EchecEcriture::Systeme, QStringLiteral("le dossier n'existe pas"))},
        {"a file as a folder", ici("fichier.pdf/doc.pdf"),
         attendu(EchecEcriture::Systeme, QStringLiteral("un élément du chemin n'est pas un dossier"))},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(verdict(platform::verifierCible(c.chemin)).toStdString(), c.verdict.toStdString());
    }
    // Nothing was made or changed; nobody opened the FIFO.
    EXPECT_EQ(texte(pannes::contenuDossier(base)),
              "dossier.pdf | fichier.pdf | lien-libre.pdf | lien-tube.pdf | lien.pdf | peripherique.pdf | prise.pdf | "
              "tube.pdf");
    EXPECT_EQ(pannes::lire(ici("fichier.pdf")), QByteArray("%PDF"));
}

// A colleague's link under the name, in a folder of the group: refused as a
// save refuses it, whether it leads to a file of the user's or nowhere yet.
TEST(VerifierCible, AColleaguesLinkIsRefusedAsTheSaveRefusesIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the folder and the link must belong to other users (1002 of group 2000) than "
                        "the one who asks";
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QString base = QFileInfo(racine.path()).canonicalFilePath();
    ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
    const QString partage = base + QStringLiteral("/partage");
    ASSERT_TRUE(dossier(partage, kCollegue, kGroupe, 02775));
    for (const bool existe : {false, true}) {
        SCOPED_TRACE(existe ? "to a file of hers" : "to a missing file of hers");
        const QString vers = base + (existe ? QStringLiteral("/these.odt") : QStringLiteral("/.bash_aliases"));
        if (existe) {
            ASSERT_TRUE(pannes::ecrire(vers, "la thèse"));
        }
        const QString pdf = partage + QStringLiteral("/classe.pdf");
        ASSERT_EQ(planter(kCollegue, pdf, vers).toStdString(), "");
        EXPECT_EQ(verdict(platform::verifierCible(pdf)).toStdString(),
                  attendu(platform::EchecEcriture::LienRefuse,
                          S(u"« classe.pdf » est un lien symbolique vers « %1 », posé par un autre utilisateur dans un "
                            u"dossier partagé ; il n'a pas été suivi")
                              .arg(vers))
                      .toStdString());
    }
}
