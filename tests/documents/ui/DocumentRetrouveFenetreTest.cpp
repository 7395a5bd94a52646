// The word-entry window's Ctrl+S (and « Enregistrer sous ») of a document
// that something rewrote, moved or remounted since she opened it, with real
// users: the teacher (1001) and her colleague (1002) of the group (2000), in
// a school's folder of the group (root:2000, 2775) on a disk of its own (a
// tmpfs, where a file made anew never takes the inode number of the one it
// replaces).
//
// Whatever only she, or the owner of a shared document, could have put
// under the document's names is the document seen again: a second run of
// the program, mv, an editor's rename, cp --remove-destination, rsync, tar,
// the same bytes put back, the colleague's program saving his shared
// document, her folder remounted as another device. Her save goes on: a
// plain save where the bytes are those she had, the question « … a été
// modifié par un autre programme … » where they differ; the next save knows
// the file it wrote. What is anybody else's (root's included), a hard link
// of another document, a link put there since, is refused with its own
// words, and the save dialog then opens on her documents folder, never on a
// folder that is not hers; a Save As into the document's folder goes only
// into that folder as recorded.
//
// The test program becomes the teacher for her session (keeping the right
// to become root again, to act as the administrator); her colleague, her
// tools and her second program run in processes of their own. The remount is
// a real one: her folder is a tmpfs of its own, unmounted, another disk
// mounted meanwhile, and a new tmpfs mounted at the same path with her
// document copied back (another device, another inode, the same owner and
// path).
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "app/Services.h"
#include "documents/ui/ChargementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ecriture/FichierAtomique.h"
#include "platform/ui/Dialogs.h"
#include "support/ExemplesDocuments.h"
#include "support/FixtureFenetres.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"

using namespace liens;

namespace {

// The school, under `base` (the disk of its own).
struct Ecole {
    QString base, maison, documents, sauvegarde, G, sub, sien, archives, liste, autre, commun, prive;
    QByteArray octets;     // her document as she opens it
    QByteArray nouvelle;   // another version of it

    explicit Ecole(const QString& racine)
    {
        base = racine;
        maison = base + QStringLiteral("/maison");
        documents = maison + QStringLiteral("/Documents");
        sauvegarde = maison + QStringLiteral("/sauvegarde");
        G = base + QStringLiteral("/G");
        sub = G + QStringLiteral("/sub");
        sien = G + QStringLiteral("/sien");
        archives = G + QStringLiteral("/archives");
        liste = sub + QStringLiteral("/liste.Kz1");
        autre = sub + QStringLiteral("/autre.Kz1");
        commun = G + QStringLiteral("/commun.Kz1");
        prive = maison + QStringLiteral("/prive.txt");
    }
};

enum class Document { Sien, SurSonDisque, DuCollegue };
enum class Commande { CtrlS, EnregistrerSous };

// A case: what happens between her opening the document and her command,
// what happens when the first save dialog shows (before she presses
// Return), and what she must meet.
struct Cas {
    const char* nom;
    Document document;
    std::function<QString(const Ecole&)> geste;
    Commande commande = Commande::CtrlS;
    std::function<QString(const Ecole&)> pendantLeDialogue = {};
};

// In the case's process: it acts as the user `uid` (root: 0), his home
// being `maison`, and may become root again (its saved user id stays 0).
QString agirComme(uid_t uid, const QString& maison)
{
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0)
        return QStringLiteral("back to root: errno %1").arg(errno);
    if (uid == 0)
        return ::setgroups(0, nullptr) == 0 ? QString() : QStringLiteral("setgroups: errno %1").arg(errno);
    const gid_t groupe = kGroupe;
    if (::setgroups(1, &groupe) != 0 || ::setresgid(uid, uid, 0) != 0 || ::setresuid(uid, uid, 0) != 0)
        return QStringLiteral("setresuid %1: errno %2").arg(uid).arg(errno);
    ::setenv("HOME", QFile::encodeName(maison).constData(), 1);
    return QString();
}

// Work done by the user `uid` in a process of his own; an error text.
QString enProcessus(uid_t uid, const QString& maison, const std::function<QString()>& travail)
{
    const pannes::Rapport r = pannes::dansUnEnfant(
        [&] {
            if (QString e = agirComme(0, maison); !e.isEmpty())
                return e;
            return devenir(uid, maison);
        },
        [&] { return QStringList{travail()}; });
    return r.termine ? r.valeurs.value(0) : r.probleme;
}

// A program run by the user `uid`: its exit status (0 when it did its work).
QString lancer(uid_t uid, const QString& maison, const QStringList& arguments)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return QStringLiteral("fork");
    if (pid == 0) {
        if (!agirComme(0, maison).isEmpty() || !devenir(uid, maison).isEmpty())
            ::_exit(126);
        std::vector<QByteArray> a;
        for (const QString& s : arguments)
            a.push_back(QFile::encodeName(s));
        std::vector<char*> argv;
        for (QByteArray& b : a)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0
               ? QString()
               : QStringLiteral("%1 ended with status %2").arg(arguments.join(u' ')).arg(statut);
}

QString erreur(const char* quoi) { return QStringLiteral("%1: errno %2").arg(QString::fromLatin1(quoi)).arg(errno); }

QString renommer(const QString& de, const QString& vers)
{
    return ::rename(QFile::encodeName(de).constData(), QFile::encodeName(vers).constData()) == 0 ? QString()
                                                                                                  : erreur("rename");
}

// Her tools and her second program, as her.
QString parElle(const Ecole& e, const std::function<QString()>& travail)
{
    return enProcessus(kProfesseur, e.maison, travail);
}
QString sonOutil(const Ecole& e, const QStringList& arguments)
{
    return lancer(kProfesseur, e.maison, arguments);
}
// Her colleague, as him.
QString parLui(const Ecole& e, const std::function<QString()>& travail)
{
    return enProcessus(kCollegue, QStringLiteral("/"), travail);
}
// His two plain renames: her folder away, his in its place.
QString sonEchange(const Ecole& e)
{
    return parLui(e, [&] {
        if (QString r = renommer(e.sub, e.sub + QStringLiteral("-ancien")); !r.isEmpty())
            return r;
        return renommer(e.sien, e.sub);
    });
}
// The administrator, as root.
QString parRoot(const Ecole& e, const std::function<QString()>& travail)
{
    if (QString r = agirComme(0, e.maison); !r.isEmpty())
        return r;
    const QString fait = travail();
    const QString retour = agirComme(kProfesseur, e.maison);
    return fait.isEmpty() ? retour : fait;
}

// A tmpfs of her own on her folder: her USB key.
QString monterSonDisque(const Ecole& e)
{
    const QByteArray options = "size=2m,mode=2770,uid=" + QByteArray::number(kProfesseur) +
                               ",gid=" + QByteArray::number(kGroupe);
    return ::mount("tmpfs", QFile::encodeName(e.sub).constData(), "tmpfs", 0, options.constData()) == 0
               ? QString()
               : erreur("mount tmpfs");
}

// The school built on a disk of its own, as root; the document as she
// opens it.
QString construire(const Ecole& e, Document d)
{
    if (::mount("tmpfs", QFile::encodeName(e.base).constData(), "tmpfs", 0, "size=16m,mode=0755") != 0)
        return erreur("mount tmpfs");
    if (!dossier(e.maison, kProfesseur, kProfesseur, 0700) || !dossier(e.documents, kProfesseur, kProfesseur, 0700) ||
        !dossier(e.sauvegarde, kProfesseur, kProfesseur, 0700) || !dossier(e.G, 0, kGroupe, 02775) ||
        !dossier(e.sub, kProfesseur, kGroupe, 02770) || !dossier(e.sien, kCollegue, kCollegue, 0777) ||
        !dossier(e.archives, 0, kGroupe, 02775))
        return QStringLiteral("folders");
    if (d == Document::SurSonDisque)
        if (QString r = monterSonDisque(e); !r.isEmpty())
            return r;
    if (!fichier(e.prive, "privé", kProfesseur, kProfesseur, 0600))
        return QStringLiteral("files");
    if (d == Document::DuCollegue)
        return fichier(e.commun, e.octets, kCollegue, kGroupe, 0664) ? QString() : QStringLiteral("his document");
    return fichier(e.liste, e.octets, kProfesseur, kGroupe, 0660) &&
                   fichier(e.autre, e.nouvelle + "autre", kProfesseur, kGroupe, 0660)
               ? QString()
               : QStringLiteral("her documents");
}

QString S16(const char16_t* s) { return QString::fromUtf16(s); }

// What her session came to, in the case's process.
QStringList seance(const Cas& c, const Ecole& e)
{
    const QString document = c.document == Document::DuCollegue ? e.commun : e.liste;
    const QString nom = QFileInfo(document).fileName();
    if (QString r = agirComme(kProfesseur, e.maison); !r.isEmpty())
        return {QStringLiteral("problème: ") + r};
    const QString sesDocuments = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    // Every dialog answered as she answers: « Remplacer » to the question,
    // Return in the save dialog (the name it proposes, in the folder it
    // shows), the colleague acting first where the case says.
    QStringList questions, messages, dossiers;
    int dialogues = 0;
    QString probleme;
    Dialogs::setResponder([&](const Dialogs::Demande& d) {
        Dialogs::Reponses r;
        if (d.genre == Dialogs::Demande::Genre::Question) {
            questions << d.texte;
            r.bouton = 0;
        } else if (d.genre == Dialogs::Demande::Genre::Message) {
            messages << d.texte;
        } else if (d.genre == Dialogs::Demande::Genre::EnregistrerFichier) {
            const QString ici = QFileInfo(d.dossier).absoluteFilePath();
            dossiers << (ici == sesDocuments ? QStringLiteral("ses documents")
                         : ici == e.sub      ? QStringLiteral("sub")
                         : ici == e.G        ? QStringLiteral("G")
                                             : ici);
            if (dialogues++ == 0 && c.pendantLeDialogue)
                probleme += c.pendantLeDialogue(e);
            if (dialogues <= 3 && !d.dossier.isEmpty())
                r.chemin = QDir(d.dossier).filePath(d.nomPropose);
        }
        return r;
    });

    if (!Documents::ouvrirFichierDocument(document))
        return {QStringLiteral("problème: open")};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FntrEntreeMots* w = FntrEntreeMots::instance();
    const auto ajouter = [w](const char* mot) {
        w->setTexte(w->texte() + QString::fromLatin1(mot) + QLatin1Char('\n'));
        w->BtnRecopier->click();
    };
    ajouter("girafe");
    if (!Services::ModificationsNonEnregistrees())
        return {QStringLiteral("problème: nothing to save")};
    if (c.geste)
        if (QString r = c.geste(e); !r.isEmpty())
            return {QStringLiteral("problème: ") + r};
    if (c.commande == Commande::CtrlS)
        w->FichierEnregistrer_Action();
    else
        w->FichierEnregistrersous_Action();
    if (!probleme.isEmpty())
        return {QStringLiteral("problème: ") + probleme};

    // Where « girafe » went.
    const QString dansSesDocuments = QDir(sesDocuments).filePath(nom);
    const auto contient = [](const QString& chemin, const char* mot) { return pannes::lire(chemin).contains(mot); };
    QString ou = Services::ModificationsNonEnregistrees() ? QStringLiteral("pas enregistré")
                 : contient(document, "girafe")          ? QStringLiteral("à sa place")
                 : contient(dansSesDocuments, "girafe")  ? QStringLiteral("dans ses documents")
                                                         : QStringLiteral("ailleurs: ") + Services::CheminFichierOuvert;
    for (const QString& f : pannes::fichiersSous(e.base))
        if (!f.startsWith(QStringLiteral("maison/")) && e.base + QLatin1Char('/') + f != document &&
            contient(e.base + QLatin1Char('/') + f, "girafe"))
            ou += QStringLiteral(", et dans ") + f;

    // The next Ctrl+S, one more word: the file it wrote is known.
    QString ensuite;
    if (!Services::ModificationsNonEnregistrees()) {
        const qsizetype q = questions.size(), m = messages.size(), d = dossiers.size();
        const QString ecrit = QDir::fromNativeSeparators(Services::CheminFichierOuvert);
        ajouter("lion");
        w->FichierEnregistrer_Action();
        ensuite = !Services::ModificationsNonEnregistrees() && questions.size() == q && messages.size() == m &&
                          dossiers.size() == d && contient(ecrit, "lion")
                      ? QStringLiteral("enregistré sans rien demander")
                      : QStringLiteral("%1 question(s), %2 message(s), %3 dialogue(s)")
                            .arg(questions.size() - q)
                            .arg(messages.size() - m)
                            .arg(dossiers.size() - d);
    }
    struct stat etat {};
    const QString proprietaire =
        ::stat(QFile::encodeName(document).constData(), &etat) == 0 ? QString::number(etat.st_uid) : QStringLiteral("-");
    return {questions.join(QStringLiteral(" / ")), messages.join(QStringLiteral(" / ")), dossiers.join(u','), ou, ensuite,
            proprietaire};
}

// For the life of a case: root again, her home and the dialogs' answers as
// the fixture had them, the disks unmounted, whatever ended the case.
class FinDuCas {
public:
    FinDuCas(const Ecole& e, const std::function<void()>& repondre) : e_(e), repondre_(repondre)
    {
        maison_ = qgetenv("HOME");
    }
    ~FinDuCas()
    {
        agirComme(0, QString());
        qputenv("HOME", maison_);
        repondre_();
        ::umount2(QFile::encodeName(e_.sub).constData(), MNT_DETACH);
        ::umount2(QFile::encodeName(e_.maison + QStringLiteral("/autre-cle")).constData(), MNT_DETACH);
        ::umount2(QFile::encodeName(e_.base).constData(), MNT_DETACH);
    }
    FinDuCas(const FinDuCas&) = delete;
    FinDuCas& operator=(const FinDuCas&) = delete;

private:
    const Ecole& e_;
    std::function<void()> repondre_;
    QByteArray maison_;
};

class DocumentRetrouve : public testsupport::FixtureFenetres {
protected:
    DocumentRetrouve() : FixtureFenetres(0, true) {}
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: the teacher (1001) and her colleague (1002) of group 2000 act with their "
                            "own user ids, the administrator changes owners, disks are mounted";
        FixtureFenetres::SetUp();
    }
};

} // namespace

TEST_F(DocumentRetrouve, WhatOnlySheOrTheOwnerCouldPutThereIsHersAndNothingElseIs)
{
    exemples::etatListe();
    const QByteArray octets = exemples::octetsDuType(QStringLiteral("Type1"));
    const QString question =
        S16(u"Le fichier « %1 » a été modifié par un autre programme depuis qu'il a été ouvert ou enregistré ici. "
            u"Voulez-vous le remplacer par ce document ?");
    const QString moi = QString::number(kProfesseur), lui = QString::number(kCollegue);
    const bool avecRsync = !QStandardPaths::findExecutable(QStringLiteral("rsync")).isEmpty();

    // The new version, or her very bytes, in her backup.
    const auto sauvegarder = [](const Ecole& e, const QByteArray& octets) {
        return fichier(e.sauvegarde + QStringLiteral("/liste.Kz1"), octets, kProfesseur, kProfesseur, 0600);
    };
    const auto nouvelleEnSauvegarde = [&](const Ecole& e) { return sauvegarder(e, e.nouvelle); };

    const struct Attendu {
        Cas cas;
        int questions;
        QString messages;   // %1: the base folder of the school
        const char* dossiers;
        const char* ou;
        const char* ensuite;
        QString proprietaire;
    } table[] = {
        // Her own, seen again: saved where it was, asked first where the
        // bytes differ.
        {{"a second run of the program, hers, saved the same document", Document::Sien,
          [](const Ecole& e) {
              return parElle(e, [&] {
                  const platform::ResultatEcritureFichier r = platform::ecrireFichierAtomique(e.liste, e.nouvelle);
                  return r.ok() ? QString() : r.cause;
              });
          }},
         1, "", "", "à sa place", "enregistré sans rien demander", moi},
        {{"mv of a new version onto it", Document::Sien,
          [](const Ecole& e) {
              const QString v = e.maison + QStringLiteral("/version2.Kz1");
              if (!fichier(v, e.nouvelle, kProfesseur, kProfesseur, 0600))
                  return QStringLiteral("version2");
              return sonOutil(e, {QStringLiteral("mv"), v, e.liste});
          }},
         1, "", "", "à sa place", "enregistré sans rien demander", moi},
        {{"an editor's save: a new file renamed over it", Document::Sien,
          [](const Ecole& e) {
              return parElle(e, [&] {
                  const QString tmp = e.sub + QStringLiteral("/.liste.Kz1.swp");
                  return pannes::ecrire(tmp, e.nouvelle) ? renommer(tmp, e.liste) : erreur("write");
              });
          }},
         1, "", "", "à sa place", "enregistré sans rien demander", moi},
        {{"cp --remove-destination of a new version", Document::Sien,
          [&](const Ecole& e) {
              if (!nouvelleEnSauvegarde(e))
                  return QStringLiteral("backup");
              return sonOutil(e, {QStringLiteral("cp"), QStringLiteral("--remove-destination"),
                                  e.sauvegarde + QStringLiteral("/liste.Kz1"), e.liste});
          }},
         1, "", "", "à sa place", "enregistré sans rien demander", moi},
        {{avecRsync ? "rsync from her backup" : "rsync's own steps from her backup (rsync is not installed)",
          Document::Sien,
          [&](const Ecole& e) {
              if (!nouvelleEnSauvegarde(e))
                  return QStringLiteral("backup");
              const QString source = e.sauvegarde + QStringLiteral("/liste.Kz1");
              if (avecRsync)
                  return sonOutil(e, {QStringLiteral("rsync"), QStringLiteral("-t"), source, e.liste});
              // What rsync does: a hidden temporary file beside the target,
              // then renamed over it.
              return parElle(e, [&] {
                  const QString tmp = e.sub + QStringLiteral("/.liste.Kz1.Xy12Ab");
                  return pannes::ecrire(tmp, pannes::lire(source)) ? renommer(tmp, e.liste) : erreur("write");
              });
          }},
         1, "", "", "à sa place", "enregistré sans rien demander", moi},
        {{"tar x of her archive", Document::Sien,
          [&](const Ecole& e) {
              if (!nouvelleEnSauvegarde(e))
                  return QStringLiteral("backup");
              const QString archive = e.maison + QStringLiteral("/sauvegarde.tar");
              if (QString r = sonOutil(e, {QStringLiteral("tar"), QStringLiteral("-C"), e.sauvegarde,
                                           QStringLiteral("-cf"), archive, QStringLiteral("liste.Kz1")});
                  !r.isEmpty())
                  return r;
              return sonOutil(e, {QStringLiteral("tar"), QStringLiteral("-C"), e.sub, QStringLiteral("-xf"), archive});
          }},
         1, "", "", "à sa place", "enregistré sans rien demander", moi},
        {{"her very bytes put back by her backup tool", Document::Sien,
          [&](const Ecole& e) {
              if (!sauvegarder(e, e.octets))
                  return QStringLiteral("backup");
              return sonOutil(e, {QStringLiteral("cp"), QStringLiteral("--remove-destination"),
                                  e.sauvegarde + QStringLiteral("/liste.Kz1"), e.liste});
          }},
         0, "", "", "à sa place", "enregistré sans rien demander", moi},
        {{"another of her files moved onto the name, by her", Document::Sien,
          [](const Ecole& e) { return sonOutil(e, {QStringLiteral("mv"), e.autre, e.liste}); }},
         1, "", "", "à sa place", "enregistré sans rien demander", moi},
        {{"his shared document (his, 0664, in the group's folder) saved by his program", Document::DuCollegue,
          [](const Ecole& e) {
              return parLui(e, [&] {
                  const platform::ResultatEcritureFichier r = platform::ecrireFichierAtomique(e.commun, e.nouvelle);
                  return r.ok() ? QString() : r.cause;
              });
          }},
         1, "", "", "à sa place", "enregistré sans rien demander", lui},
        {{"her disk unmounted and mounted again: another device and inode, the same path", Document::SurSonDisque,
          [&](const Ecole& e) {
              if (!sauvegarder(e, e.octets))
                  return QStringLiteral("backup");
              return parRoot(e, [&] {
                  struct stat avant {}, apres {};
                  if (::stat(QFile::encodeName(e.liste).constData(), &avant) != 0)
                      return erreur("stat");
                  if (::umount2(QFile::encodeName(e.sub).constData(), MNT_DETACH) != 0)
                      return erreur("umount");
                  // Another disk came in meanwhile (it takes the device
                  // number hers had), and the desktop makes its folder of
                  // trash on hers first (her file gets another inode).
                  const QString autreCle = e.maison + QStringLiteral("/autre-cle");
                  if (!QDir().mkpath(autreCle) ||
                      ::mount("tmpfs", QFile::encodeName(autreCle).constData(), "tmpfs", 0, "size=1m") != 0)
                      return erreur("mount another disk");
                  if (QString r = monterSonDisque(e); !r.isEmpty())
                      return r;
                  if (!liens::dossier(e.sub + QStringLiteral("/.Trash-1001"), kProfesseur, kProfesseur, 0700) ||
                      !fichier(e.liste, pannes::lire(e.sauvegarde + QStringLiteral("/liste.Kz1")), kProfesseur,
                               kGroupe, 0660))
                      return QStringLiteral("copy back");
                  if (::stat(QFile::encodeName(e.liste).constData(), &apres) != 0)
                      return erreur("stat");
                  return apres.st_dev != avant.st_dev && apres.st_ino != avant.st_ino
                             ? QString()
                             : QStringLiteral("the disk came back as the same device or inode");
              });
          }},
         0, "", "", "à sa place", "enregistré sans rien demander", moi},

        // Not hers: refused with its own words, the dialog on her documents
        // folder (she presses Return there).
        {{"the administrator gives her folder and her file to root, still group-writable", Document::Sien,
          [](const Ecole& e) {
              return parRoot(e, [&] {
                  return ::chown(QFile::encodeName(e.sub).constData(), 0, kGroupe) == 0 &&
                                 ::chown(QFile::encodeName(e.liste).constData(), 0, kGroupe) == 0 &&
                                 ::chmod(QFile::encodeName(e.sub).constData(), 02770) == 0
                             ? QString()
                             : erreur("chown");
              });
          }},
         0, S16(u"Le dossier « sub » du document appartient maintenant à root."), "ses documents",
         "dans ses documents", "enregistré sans rien demander", QStringLiteral("0")},
        {{"the administrator gives her file to root, still group-writable", Document::Sien,
          [](const Ecole& e) {
              return parRoot(e, [&] {
                  return ::chown(QFile::encodeName(e.liste).constData(), 0, kGroupe) == 0 ? QString() : erreur("chown");
              });
          }},
         0, S16(u"Le fichier « liste.Kz1 » du document appartient maintenant à root."), "ses documents",
         "dans ses documents", "enregistré sans rien demander", QStringLiteral("0")},
        {{"her colleague moves a folder of root's onto her folder's name", Document::Sien,
          [](const Ecole& e) {
              return parLui(e, [&] {
                  if (QString r = renommer(e.sub, e.sub + QStringLiteral("-ancien")); !r.isEmpty())
                      return r;
                  return renommer(e.archives, e.sub);
              });
          }},
         0, S16(u"Le dossier « sub » du document a été remplacé par un autre depuis son ouverture."),
         "ses documents", "dans ses documents", "enregistré sans rien demander", QStringLiteral("-")},
        {{"her colleague moves another folder of hers, without the document, onto her folder's name",
          Document::Sien,
          [](const Ecole& e) {
              const QString autreDossier = e.G + QStringLiteral("/sub2");
              if (QString r = parRoot(e, [&] {
                      return liens::dossier(autreDossier, kProfesseur, kGroupe, 02770) ? QString() : QStringLiteral("sub2");
                  });
                  !r.isEmpty())
                  return r;
              return parLui(e, [&] {
                  if (QString r = renommer(e.sub, e.sub + QStringLiteral("-ancien")); !r.isEmpty())
                      return r;
                  return renommer(autreDossier, e.sub);
              });
          }},
         0, S16(u"Le dossier « sub » du document a été remplacé par un autre depuis son ouverture."),
         "ses documents", "dans ses documents", "enregistré sans rien demander", QStringLiteral("-")},
        {{"a hard link of her other document moved onto the name, by her", Document::Sien,
          [](const Ecole& e) {
              const QString l = e.sub + QStringLiteral("/lien-dur");
              if (QString r = sonOutil(e, {QStringLiteral("ln"), e.autre, l}); !r.isEmpty())
                  return r;
              return sonOutil(e, {QStringLiteral("mv"), l, e.liste});
          }},
         0, S16(u"Le fichier « liste.Kz1 » du document a été remplacé par un autre depuis son ouverture."),
         "ses documents", "dans ses documents", "enregistré sans rien demander", moi},
        {{"her own link to her private file put on the name since", Document::Sien,
          [](const Ecole& e) {
              return sonOutil(e, {QStringLiteral("ln"), QStringLiteral("-sf"), e.prive, e.liste});
          }},
         0, S16(u"Le fichier « liste.Kz1 » du document a été remplacé par un autre depuis son ouverture."),
         "ses documents", "dans ses documents", "enregistré sans rien demander", moi},

        // The save dialog never proposes a folder that is not hers, and a
        // save through it goes into the folder it showed, as it was.
        {{"his link to his folder in place of hers", Document::Sien,
          [](const Ecole& e) {
              return parLui(e, [&] {
                  if (QString r = renommer(e.sub, e.sub + QStringLiteral("-ancien")); !r.isEmpty())
                      return r;
                  return ::symlink("sien", QFile::encodeName(e.sub).constData()) == 0 ? QString() : erreur("symlink");
              });
          }},
         0,
         S16(u"Le document « liste.Kz1 » n'a pas été enregistré : « sub » est un lien symbolique vers "
             u"« %1/G/sien », posé par un autre utilisateur dans un dossier partagé ; il n'a pas été suivi. Rien n'a "
             u"été écrit ; enregistrez-le sous un autre nom ou dans un autre dossier."),
         "ses documents", "dans ses documents", "enregistré sans rien demander", QStringLiteral("-")},
        {{"Save As on her folder, his folder swapped in by plain renames before she presses Return",
          Document::Sien, {}, Commande::EnregistrerSous, [](const Ecole& e) { return sonEchange(e); }},
         0, S16(u"Le dossier « sub » du document a été remplacé par un autre depuis son ouverture."),
         "sub,ses documents", "dans ses documents", "enregistré sans rien demander", QStringLiteral("-")},
        {{"Ctrl+S of a file gone from her folder, his folder swapped in while the dialog is open",
          Document::Sien, [](const Ecole& e) { return sonOutil(e, {QStringLiteral("rm"), e.liste}); },
          Commande::CtrlS, [](const Ecole& e) { return sonEchange(e); }},
         0, S16(u"Le dossier « sub » du document a été remplacé par un autre depuis son ouverture."),
         "sub,ses documents", "dans ses documents", "enregistré sans rien demander", QStringLiteral("-")},
    };

    for (const Attendu& a : table) {
        SCOPED_TRACE(a.cas.nom);
        QTemporaryDir racine;
        ASSERT_TRUE(racine.isValid());
        Ecole e(QFileInfo(racine.path()).canonicalFilePath() + QStringLiteral("/disque"));
        ASSERT_TRUE(QDir().mkpath(e.base));
        ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(racine.path()).canonicalFilePath()).constData(), 0755), 0);
        e.octets = octets;
        e.nouvelle = octets + "une autre version";
        // Her session in this very process, the windows afresh: she opens
        // the document, types a word and saves.
        testsupport::detruireTout();
        testsupport::resetSharedState();
        testsupport::demarrerFenetres();
        QStringList valeurs;
        {
            const FinDuCas fin(e, [this] { repondreAuxDialogues(); });
            const QString construit = construire(e, a.cas.document);
            ASSERT_EQ(construit.toStdString(), "");
            valeurs = seance(a.cas, e);
        }
        testsupport::detruireTout();
        const QString document = a.cas.document == Document::DuCollegue ? QStringLiteral("commun.Kz1")
                                                                         : QStringLiteral("liste.Kz1");
        const QStringList attendu{a.questions ? question.arg(document) : QString(), a.messages.contains(QLatin1String("%1")) ? a.messages.arg(e.base) : a.messages,
                                  QString::fromUtf8(a.dossiers), QString::fromUtf8(a.ou),
                                  QString::fromUtf8(a.ensuite), a.proprietaire};
        EXPECT_EQ(texte(valeurs), texte(attendu));
    }
}
