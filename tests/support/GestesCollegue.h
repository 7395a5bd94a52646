#pragma once
// A school's folder of the group G (root:kGroupe, 2775, not sticky), the
// teacher's subfolder G/sub (hers, 2770) with her list liste.Kz1 and another
// document of hers autre.Kz1 (0660), her own link G/lien to a private file
// of her home; and what her colleague (kCollegue, of the group) may do with
// them, in a process of his own: put his folder G/sien in the place of hers
// (empty, or holding his file, a copy of her bytes, a hard link of her other
// document), or move her link onto her document's name. For the
// super-user's tests of a save that must go back only where the document
// came from.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <utility>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"

namespace gestes {

// What the colleague does.
enum class Geste { DossierVide, SonFichier, CopieDeSesOctets, LienDur, SonLienDeplace };

inline constexpr Geste kGestes[] = {Geste::DossierVide, Geste::SonFichier, Geste::CopieDeSesOctets, Geste::LienDur,
                                    Geste::SonLienDeplace};

inline const char* nomDuGeste(Geste g)
{
    switch (g) {
    case Geste::DossierVide:
        return "his folder, empty";
    case Geste::SonFichier:
        return "his folder, his file in it";
    case Geste::CopieDeSesOctets:
        return "his folder, a copy of her bytes in it";
    case Geste::LienDur:
        return "his folder, a hard link of another of her documents in it";
    case Geste::SonLienDeplace:
        return "her own link moved onto the document's name";
    }
    return "";
}

inline const QByteArray kSonFichier = "le fichier du collègue";
inline const QByteArray kPrive = "le fichier privé de la professeure";

struct Ecole {
    QString base, maison, G, sub, sien, document, autre, lien, prive;
    QByteArray octets;        // her document
    QByteArray autreOctets;   // her other document

    // Builds it all under `racine` for the teacher `uid`, her document
    // holding `octets`; false where a step fails.
    bool construire(const QString& racine, uid_t uid, const QByteArray& document)
    {
        using namespace liens;
        base = QFileInfo(racine).canonicalFilePath();
        maison = base + QStringLiteral("/maison");
        G = base + QStringLiteral("/G");
        sub = G + QStringLiteral("/sub");
        sien = G + QStringLiteral("/sien");
        this->document = sub + QStringLiteral("/liste.Kz1");
        autre = sub + QStringLiteral("/autre.Kz1");
        lien = G + QStringLiteral("/lien");
        prive = maison + QStringLiteral("/prive.txt");
        octets = document;
        autreOctets = document + "autre";
        if (::chmod(QFile::encodeName(base).constData(), 0755) != 0 || !dossier(maison, uid, uid, 0700) ||
            !dossier(G, 0, kGroupe, 02775) || !dossier(sub, uid, kGroupe, 02770) ||
            !fichier(prive, kPrive, uid, uid, 0600) || !fichier(this->document, octets, uid, kGroupe, 0660) ||
            !fichier(autre, autreOctets, uid, kGroupe, 0660))
            return false;
        const QByteArray l = QFile::encodeName(lien);
        return ::symlink(QFile::encodeName(prive).constData(), l.constData()) == 0 &&
               ::lchown(l.constData(), uid, kGroupe) == 0;
    }
};

// The colleague, in a process of his own, prepares his folder G/sien for the
// gesture (nothing for her moved link); with `avant`, he also puts it in the
// place of hers (her folder goes to G/sub-ancien), or moves her link onto her
// document's name. An error text when he cannot.
inline QString agir(const Ecole& e, Geste g, bool avant)
{
    const pannes::Rapport r =
        pannes::dansUnEnfant([] { return liens::devenir(liens::kCollegue, QStringLiteral("/")); }, [&] {
            const auto erreur = [](const char* quoi) {
                return QStringList{QStringLiteral("%1: errno %2").arg(QString::fromLatin1(quoi)).arg(errno)};
            };
            const QByteArray sien = QFile::encodeName(e.sien);
            const QString fichierSien = e.sien + QStringLiteral("/liste.Kz1");
            if (g != Geste::SonLienDeplace) {
                if (::mkdir(sien.constData(), 0777) != 0 || ::chmod(sien.constData(), 0777) != 0)
                    return erreur("mkdir");
                if ((g == Geste::SonFichier || g == Geste::CopieDeSesOctets) &&
                    (!pannes::ecrire(fichierSien, g == Geste::SonFichier ? kSonFichier : e.octets) ||
                     ::chmod(QFile::encodeName(fichierSien).constData(), 0666) != 0))
                    return erreur("write");
                if (g == Geste::LienDur &&
                    ::link(QFile::encodeName(e.autre).constData(), QFile::encodeName(fichierSien).constData()) != 0)
                    return erreur("link");
            }
            if (avant) {
                if (g == Geste::SonLienDeplace) {
                    if (::rename(QFile::encodeName(e.lien).constData(), QFile::encodeName(e.document).constData()) != 0)
                        return erreur("rename");
                } else if (::rename(QFile::encodeName(e.sub).constData(),
                                    QFile::encodeName(e.sub + QStringLiteral("-ancien")).constData()) != 0 ||
                           ::rename(sien.constData(), QFile::encodeName(e.sub).constData()) != 0) {
                    return erreur("rename");
                }
            }
            return QStringList{QString()};
        });
    return r.termine ? r.valeurs.value(0) : r.probleme;
}

// What a save says when the path leads elsewhere than the document's.
inline QString messageAttendu(Geste g)
{
    return g == Geste::SonLienDeplace
               ? liens::S(u"Le fichier « liste.Kz1 » du document a été remplacé par un autre depuis son ouverture.")
               : liens::S(u"Le dossier « sub » du document a été remplacé par un autre depuis son ouverture.");
}

// His folder (at `sonDossier`) and his file, her other document (in
// `dossierDElle`) and her private file are as they were: nothing of hers
// was written there.
inline void verifierIntact(const Ecole& e, Geste g, const QString& sonDossier, const QString& dossierDElle)
{
    using liens::texte;
    EXPECT_EQ(pannes::lire(e.prive), kPrive);
    EXPECT_EQ(texte(pannes::contenuDossier(e.maison)), "prive.txt");
    EXPECT_EQ(pannes::lire(dossierDElle + QStringLiteral("/autre.Kz1")), e.autreOctets);
    if (g == Geste::SonLienDeplace)
        return;
    EXPECT_EQ(texte(pannes::contenuDossier(sonDossier)), g == Geste::DossierVide ? "" : "liste.Kz1");
    const QByteArray sonContenu = g == Geste::SonFichier         ? kSonFichier
                                  : g == Geste::CopieDeSesOctets ? e.octets
                                  : g == Geste::LienDur          ? e.autreOctets
                                                                 : QByteArray("<absent>");
    EXPECT_EQ(pannes::lire(sonDossier + QStringLiteral("/liste.Kz1")), sonContenu);
}

// After her saves, the colleague having acted before them (`avant`) or
// while they ran (the names then back where they were): nothing of hers in
// his folder or through her link, and her own folder holds her document,
// as she opened it where nothing could be saved, and nothing else.
inline void verifierApres(const Ecole& e, Geste g, bool avant)
{
    const bool sonDossier = g != Geste::SonLienDeplace;
    const QString sien = avant ? e.sub : e.sien;
    const QString dossierDElle = avant && sonDossier ? e.sub + QStringLiteral("-ancien") : e.sub;
    verifierIntact(e, g, sien, dossierDElle);
    if (!sonDossier)
        return;
    EXPECT_EQ(liens::texte(pannes::contenuDossier(dossierDElle)), "autre.Kz1 | liste.Kz1");
    if (avant) {
        EXPECT_EQ(pannes::lire(dossierDElle + QStringLiteral("/liste.Kz1")), e.octets);
    }
}

// The two names that the colleague swaps again and again while she saves:
// her folder and his, or her link and her document.
inline std::pair<QString, QString> nomsEchanges(const Ecole& e, Geste g)
{
    return g == Geste::SonLienDeplace ? std::pair{e.lien, e.document} : std::pair{e.sub, e.sien};
}

// For each gesture, in a school built afresh under a folder of its own by
// `preparer(racine, ecole)` (false where it cannot be), the colleague acts
// (all of it with `avant`, his things only otherwise: `cas` then makes him
// swap), then `cas(geste, ecole)` runs her saves, and what is his and hers is
// checked (verifierApres).
template <class Preparer, class Cas>
void pourChaqueGeste(bool avant, const Preparer& preparer, const Cas& cas)
{
    for (const Geste g : kGestes) {
        SCOPED_TRACE(nomDuGeste(g));
        QTemporaryDir racine;
        ASSERT_TRUE(racine.isValid());
        Ecole e;
        ASSERT_TRUE(preparer(racine.path(), e));
        ASSERT_EQ(agir(e, g, avant).toStdString(), "");
        cas(g, e);
        verifierApres(e, g, avant);
    }
}

} // namespace gestes
