#include "platform/FichierAtomique.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

ResultatEcritureFichier echecSysteme(int code)
{
    ResultatEcritureFichier r;
    r.echec = EchecEcriture::Systeme;
    r.codeErreur = code;
    r.cause = causeEnFrancais(code);
    return r;
}

// The temporary file beside the target: created here, removed on every road
// but the one that renames it over the target.
class Temporaire {
public:
    ~Temporaire() { abandonner(); }

    // Removes the file now. Where its folder does not let it go (an
    // append-only folder), it is at least emptied.
    void abandonner()
    {
        if (!chemin_.isEmpty() && ::unlink(chemin_.constData()) != 0 && errno != ENOENT) {
            if (fd_ >= 0)
                ::ftruncate(fd_, 0);
            else
                ::truncate(chemin_.constData(), 0);
        }
        chemin_.clear();
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        if (verrou_ >= 0)
            ::close(verrou_);
        verrou_ = -1;
    }
    Temporaire() = default;
    Temporaire(const Temporaire&) = delete;
    Temporaire& operator=(const Temporaire&) = delete;

    // Creates a new file of a name nobody uses in the folder; errno when it fails.
    int creer(const QByteArray& dossier, const QString& nomCible)
    {
        // The target's name (cut, so that the temporary name stays within the
        // system's limit) tells a person what the file was for.
        const QByteArray base = dossier + '/' + QFile::encodeName(kPrefixeTemporaire + nomCible.left(60)) + '-';
        for (int essai = 0; essai < 100; ++essai) {
            const QByteArray chemin =
                base + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
            const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                // Held until the file is renamed or removed: a temporary file
                // that nobody holds was left by a program that ended mid-way.
                ::flock(fd, LOCK_EX | LOCK_NB);
                verrou_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
                fd_ = fd;
                chemin_ = chemin;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    int fd() const { return fd_; }
    const QByteArray& chemin() const { return chemin_; }

    // Closes the file; errno when the close reports a failure.
    int fermer()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR)
            return errno;
        return 0;
    }
    // The file now has the target's name: nothing to remove any more.
    void garder()
    {
        chemin_.clear();
        abandonner();
    }

private:
    int fd_ = -1;
    int verrou_ = -1;
    QByteArray chemin_;
};

// True when the folder lets names be added but never removed nor renamed
// (the append-only attribute, chattr +a): a temporary file there could be
// neither renamed over the target nor removed.
bool dossierEnAjoutSeul(const QByteArray& dossier)
{
    const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int attributs = 0;
    const bool ajoutSeul = ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0 && (attributs & FS_APPEND_FL);
    ::close(fd);
    return ajoutSeul;
}

// Removes the temporary files of this target that an earlier save left
// behind when its program ended mid-way: files of the temporary name that no
// running save holds.
void retirerTemporairesAbandonnes(const QByteArray& dossier, const QString& nomCible)
{
    const QByteArray debut = QFile::encodeName(kPrefixeTemporaire + nomCible.left(60)) + '-';
    DIR* d = ::opendir(dossier.constData());
    if (!d)
        return;
    QList<QByteArray> abandonnes;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray nom(e->d_name);
        if (!nom.startsWith(debut) || nom.size() != debut.size() + 8)
            continue;
        bool hexa = true;
        for (const char c : nom.mid(debut.size()))
            hexa = hexa && std::isxdigit(static_cast<unsigned char>(c));
        if (hexa)
            abandonnes << dossier + '/' + nom;
    }
    ::closedir(d);
    for (const QByteArray& chemin : abandonnes) {
        const int fd = ::open(chemin.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        struct stat etat {};
        if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(chemin.constData());
        ::close(fd);
    }
}

// The copy of a file's earlier content that the in-place write keeps in the
// user's own folder until the new content is complete, with a note of the
// file it belongs to. The note is held (locked) while the write goes on: a
// note that nobody holds tells of a write that never ended.
class CopieAvant {
public:
    ~CopieAvant() { retirer(); }
    CopieAvant() = default;
    CopieAvant(const CopieAvant&) = delete;
    CopieAvant& operator=(const CopieAvant&) = delete;

    // Writes the copy and its note; false when it cannot be made.
    bool faire(const QByteArray& cible, const QByteArray& ancien)
    {
        const QString dossier = dossierCopiesAvantEnregistrement();
        if (dossier.isEmpty() || !QDir().mkpath(dossier))
            return false;
        const QString nomCible = QFile::decodeName(cible.mid(cible.lastIndexOf('/') + 1));
        const QString base = QDir(dossier).filePath(
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + QLatin1Char('-') +
            QString::number(::getpid()) + QLatin1Char('-') + nomCible.left(120));
        if (!ecrireFichierAtomique(base, ancien).ok())
            return false;
        copie_ = QFile::encodeName(base);
        const QByteArray note = copie_ + QFile::encodeName(kSuffixeNoteCopie);
        if (!ecrireFichierAtomique(QFile::decodeName(note), cible).ok()) {
            retirer();
            return false;
        }
        note_ = note;
        verrou_ = ::open(note_.constData(), O_RDONLY | O_CLOEXEC);
        if (verrou_ >= 0)
            ::flock(verrou_, LOCK_EX | LOCK_NB);
        return true;
    }
    // The earlier content could not be put back: the copy stays for the user,
    // whom the next start tells.
    void laisser()
    {
        if (verrou_ >= 0)
            ::close(verrou_);
        note_.clear();
        copie_.clear();
        verrou_ = -1;
    }
    // The new content is complete: the copy is no longer needed.
    void retirer()
    {
        if (!note_.isEmpty())
            ::unlink(note_.constData());
        if (!copie_.isEmpty())
            ::unlink(copie_.constData());
        if (verrou_ >= 0)
            ::close(verrou_);
        note_.clear();
        copie_.clear();
        verrou_ = -1;
    }

private:
    QByteArray copie_;
    QByteArray note_;
    int verrou_ = -1;
};

// Writes every byte, unbuffered, from the current position or, with
// `position` at 0 or above, from that offset; errno of the first failure.
int ecrireTout(int fd, const QByteArray& octets, off_t position = -1)
{
    const char* p = octets.constData();
    qsizetype reste = octets.size();
    while (reste > 0) {
        const size_t morceau = static_cast<size_t>(std::min<qsizetype>(reste, qsizetype(1) << 20));
        const ssize_t n = position < 0 ? ::write(fd, p, morceau) : ::pwrite(fd, p, morceau, position);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        p += n;
        reste -= n;
        if (position >= 0)
            position += n;
    }
    return 0;
}

// Reads the whole file from its start; errno of a failure.
int lireTout(int fd, QByteArray& octets)
{
    octets.clear();
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, tampon, sizeof tampon, static_cast<off_t>(octets.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        octets.append(tampon, n);
    }
}

// Writes the bytes over the file itself, which its folder does not let us
// replace. The earlier content is read first and kept until the new one has
// reached the disk; when a step fails it is written back, and the failure is
// reported. `refusDossier` is the folder's refusal, reported when the file
// cannot be opened for this either.
ResultatEcritureFichier ecrireEnPlace(const QByteArray& cible, const QByteArray& octets, int refusDossier)
{
    const int fd = ::open(cible.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return echecSysteme(refusDossier);
    struct Fermeture {
        int fd;
        ~Fermeture() { ::close(fd); }
    } fermeture{fd};

    struct stat etat {};
    if (::fstat(fd, &etat) != 0)
        return echecSysteme(errno);
    if (!S_ISREG(etat.st_mode))
        return echecSysteme(refusDossier);
    QByteArray ancien;
    if (const int code = lireTout(fd, ancien))
        return echecSysteme(code);
    // Should the program end before the new content is complete, the earlier
    // one waits in the user's own folder and the next start says where. Where
    // no copy can be made, the earlier content is still kept in memory and
    // put back on any failure that the program lives through.
    CopieAvant copie;
    copie.faire(cible, ancien);

    // The room is reserved first where the file system can: a full disk is
    // then found before any byte of the earlier content changed.
    if (octets.size() > ancien.size() &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(octets.size())) != 0) {
        const int code = errno;
        if (code == ENOSPC || code == EFBIG
#ifdef EDQUOT
            || code == EDQUOT
#endif
        )
            return echecSysteme(code);
    }

    // The new bytes over the old ones, then the file cut to their length (a
    // shorter content), then everything forced to the disk.
    int code = ecrireTout(fd, octets, 0);
    if (code == 0 && ::ftruncate(fd, static_cast<off_t>(octets.size())) != 0)
        code = errno;
    if (code == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        code = errno;
    if (code == 0) {
        struct stat apres {};
        if (::fstat(fd, &apres) != 0)
            code = errno;
        else if (apres.st_size != octets.size())
            code = EIO;
    }
    if (code == 0)
        return {};

    // The earlier content goes back where it was: it fits in the room it took.
    const bool remis = ecrireTout(fd, ancien, 0) == 0 && ::ftruncate(fd, static_cast<off_t>(ancien.size())) == 0 &&
                       (::fsync(fd) == 0 || errno == EINVAL);
    if (!remis)
        copie.laisser();
    return echecSysteme(code);
}

// A new file made directly under its name, in a folder where no temporary
// file could be renamed. On failure it is removed, or where the folder keeps
// it, emptied.
ResultatEcritureFichier ecrireNouveauDirectement(const QByteArray& cible, const QByteArray& octets)
{
    const int fd = ::open(cible.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return echecSysteme(errno);
    int code = ecrireTout(fd, octets);
    if (code == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        code = errno;
    if (code != 0) {
        if (::unlink(cible.constData()) != 0)
            ::ftruncate(fd, 0);
        ::close(fd);
        return echecSysteme(code);
    }
    if (::close(fd) != 0 && errno != EINTR)
        return echecSysteme(errno);
    return {};
}

// The folder's entry for the new name reaches the disk too. Best effort: some
// file systems cannot sync a folder, and the file itself is complete already.
void synchroniserDossier(const QByteArray& dossier)
{
    const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString dossierCopiesAvantEnregistrement()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QString();
    return QDir(base).filePath(QStringLiteral("quelvine/copies-avant-enregistrement"));
}

QList<CopieInterrompue> copiesInterrompues()
{
    QList<CopieInterrompue> copies;
    const QDir dossier(dossierCopiesAvantEnregistrement());
    if (dossierCopiesAvantEnregistrement().isEmpty() || !dossier.exists())
        return copies;
    const QStringList notes =
        dossier.entryList({QStringLiteral("*") + kSuffixeNoteCopie}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& nom : notes) {
        const QString note = dossier.filePath(nom);
        const int fd = ::open(QFile::encodeName(note).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A note that a running save holds is no interrupted one.
        if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        QByteArray document;
        lireTout(fd, document);
        ::close(fd);
        CopieInterrompue c;
        c.document = QFile::decodeName(document.left(4096));
        c.copie = note.left(note.size() - kSuffixeNoteCopie.size());
        c.note = note;
        if (QFileInfo(c.copie).isFile())
            copies << c;
    }
    return copies;
}

void copieSignalee(const CopieInterrompue& c)
{
    // The copy stays for the user; the note goes, so that it is told once.
    QFile::remove(c.note);
}

void ignorerSignalTailleFichier()
{
    struct sigaction ignorer {};
    ignorer.sa_handler = SIG_IGN;
    sigemptyset(&ignorer.sa_mask);
    ::sigaction(SIGXFSZ, &ignorer, nullptr);
}

QString causeEnFrancais(int code)
{
    switch (code) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("le disque est plein");
    case EACCES:
    case EPERM:
        return QStringLiteral("l'accès en écriture est refusé");
    case EROFS:
        return QStringLiteral("le disque est en lecture seule");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("le dossier n'existe pas");
    case EFBIG:
        return QStringLiteral("le fichier est trop grand");
    case EISDIR:
        return QStringLiteral("un dossier porte ce nom");
    case ENAMETOOLONG:
        return QStringLiteral("le nom du fichier est trop long");
    case EIO:
        return QStringLiteral("le disque a signalé une erreur d'écriture");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("le fichier est occupé");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers sont ouverts");
    case ELOOP:
        return QStringLiteral("le chemin contient trop de liens");
    case EINVAL:
        return QStringLiteral("le disque n'accepte pas ce nom de fichier");
    case ENOMEM:
        return QStringLiteral("la mémoire manque");
    default:
        return QStringLiteral("le système a refusé l'écriture (erreur n° %1)").arg(code);
    }
}

ResultatEcritureFichier ecrireFichierAtomique(const QString& chemin, const QByteArray& octets)
{
    QByteArray cible = QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
    if (cible.isEmpty())
        return echecSysteme(ENOENT);

    // A symbolic link keeps pointing at the file it names, which is replaced.
    struct stat lien {};
    if (::lstat(cible.constData(), &lien) == 0 && S_ISLNK(lien.st_mode)) {
        if (char* reel = ::realpath(cible.constData(), nullptr)) {
            cible = QByteArray(reel);
            std::free(reel);
        }
    }

    // What is there now: nothing, a file that may be replaced, or a refusal.
    struct stat avant {};
    const bool existe = ::stat(cible.constData(), &avant) == 0;
    if (!existe && errno != ENOENT)
        return echecSysteme(errno);
    if (existe) {
        if (!S_ISREG(avant.st_mode)) {
            ResultatEcritureFichier r;
            r.echec = EchecEcriture::PasUnFichier;
            r.codeErreur = S_ISDIR(avant.st_mode) ? EISDIR : EINVAL;
            r.cause = S_ISDIR(avant.st_mode) ? causeEnFrancais(EISDIR) : QStringLiteral("ce n'est pas un fichier");
            return r;
        }
        // The file itself must be writable, although only its folder is
        // changed: a file that its owner locked is never replaced.
        if (::access(cible.constData(), W_OK) != 0) {
            const int code = errno;
            if (code == EROFS)
                return echecSysteme(code);
            ResultatEcritureFichier r;
            r.echec = EchecEcriture::Verrouille;
            r.codeErreur = code;
            r.cause = QStringLiteral("le fichier est verrouillé");
            return r;
        }
    }

    const qsizetype barre = cible.lastIndexOf('/');
    const QByteArray dossier = barre <= 0 ? QByteArray("/") : cible.left(barre);
    const QString nomCible = QFile::decodeName(cible.mid(barre + 1));

    ignorerSignalTailleFichier();
    // A folder that keeps every name it was given (append-only) would keep
    // the temporary file too, and refuse its rename: the file is written in
    // place, or made directly under its name.
    if (dossierEnAjoutSeul(dossier))
        return existe ? ecrireEnPlace(cible, octets, EPERM) : ecrireNouveauDirectement(cible, octets);
    // What a save of this file that ended mid-way left behind goes now.
    retirerTemporairesAbandonnes(dossier, nomCible);
    Temporaire tmp;
    if (const int code = tmp.creer(dossier, nomCible)) {
        // A folder that refuses new files (someone else's shared folder)
        // may still hold a file that we may write.
        if (existe && (code == EACCES || code == EPERM))
            return ecrireEnPlace(cible, octets, code);
        return echecSysteme(code);
    }
    // The new file keeps the permissions of the one it replaces.
    if (existe)
        ::fchmod(tmp.fd(), avant.st_mode & 07777);
    if (const int code = ecrireTout(tmp.fd(), octets))
        return echecSysteme(code);
    // Some file systems report a full disk only here.
    if (::fsync(tmp.fd()) != 0 && errno != EINVAL)
        return echecSysteme(errno);
    if (const int code = tmp.fermer())
        return echecSysteme(code);
    // Whatever happened, the file's size tells whether every byte is there.
    struct stat apres {};
    if (::stat(tmp.chemin().constData(), &apres) != 0)
        return echecSysteme(errno);
    if (apres.st_size != octets.size())
        return echecSysteme(EIO);
    if (::rename(tmp.chemin().constData(), cible.constData()) != 0) {
        const int code = errno;
        // A folder that lets us add files but not replace this one (a sticky
        // shared folder, where the file is another user's): the temporary
        // file goes, and the file itself is written, when it may be.
        if (existe && (code == EACCES || code == EPERM)) {
            tmp.abandonner();
            return ecrireEnPlace(cible, octets, code);
        }
        return echecSysteme(code);
    }
    tmp.garder();
    synchroniserDossier(dossier);
    return {};
}

} // namespace platform
