#include "platform/FichierAtomique.h"
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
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
    ~Temporaire()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!chemin_.isEmpty())
            ::unlink(chemin_.constData());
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
    void garder() { chemin_.clear(); }

private:
    int fd_ = -1;
    QByteArray chemin_;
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
    ecrireTout(fd, ancien, 0);
    ::ftruncate(fd, static_cast<off_t>(ancien.size()));
    ::fsync(fd);
    return echecSysteme(code);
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
    if (::rename(tmp.chemin().constData(), cible.constData()) != 0)
        return echecSysteme(errno);
    tmp.garder();
    synchroniserDossier(dossier);
    return {};
}

} // namespace platform
