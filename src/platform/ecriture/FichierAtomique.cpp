#include "platform/ecriture/FichierAtomique.h"
#include "platform/ecriture/Descripteur.h"
#include "platform/ecriture/DossierEnregistrement.h"
#include "platform/ecriture/IdentiteFichier.h"
#include "platform/ecriture/LiensFichier.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

SuiviEcriture& suivi()
{
    static SuiviEcriture s;
    return s;
}

void signaler(EtapeEcriture etape, const QByteArray& chemin)
{
    if (suivi())
        suivi()(etape, QFile::decodeName(chemin));
}

DebutAttenteTour& debutAttente()
{
    static DebutAttenteTour d;
    return d;
}

int& limiteAttente()
{
    static int millisecondes = kSecondesAttenteTour * 1000;
    return millisecondes;
}

void signalerNom(const QByteArray& chemin)
{
    signaler(EtapeEcriture::FichierNomme, chemin);
}

// The first bytes of a name, at most `octets`, cut between two characters.
QByteArray debutDuNom(const QString& nom, int octets)
{
    QByteArray b = QFile::encodeName(nom);
    if (b.size() <= octets)
        return b;
    qsizetype n = octets;
    while (n > 0 && (static_cast<unsigned char>(b[n]) & 0xC0) == 0x80)
        --n;
    return b.left(n);
}

bool memeFichier(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the system can make a file without a name in that folder.
bool sansNomPossible(int code)
{
    return code != EOPNOTSUPP && code != EISDIR && code != EINVAL;
}

// A file that the writer makes in a folder, locked (flock) before anything
// else can see it: where the system allows, it is made without a name and
// given one later (nommer); elsewhere it is made under its name and locked
// at once (creerSousNom). The lock is held until the file is given up or let
// go: a file of this kind that nobody holds was left by a program that ended
// mid-way.
class FichierTenu {
public:
    FichierTenu() = default;
    ~FichierTenu() { abandonner(); }
    FichierTenu(const FichierTenu&) = delete;
    FichierTenu& operator=(const FichierTenu&) = delete;

    // Makes a file without a name in the folder (open at `dossier`, held by
    // the caller while this lives; its path `dossierChemin` only tells the
    // followers where the file is); errno when it fails (a value for which
    // sansNomPossible is false: the system cannot).
    int creerSansNom(int dossier, const QByteArray& dossierChemin, mode_t mode)
    {
        const int fd = ::openat(dossier, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd < 0)
            return errno;
        // Nothing else can reach a file without a name: the lock is ours.
        tenir(dossier, dossierChemin, fd);
        return 0;
    }

    // Makes the file under that name (which must be free), locked before
    // this returns; errno when it fails (EEXIST: the name is taken).
    int creerSousNom(int dossier, const QByteArray& dossierChemin, const QByteArray& nom, mode_t mode)
    {
        const int fd = ::openat(dossier, nom.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0)
            return errno;
        // A clean-up of another program may have taken it for a leftover
        // between its creation and the lock (it spares young files, so this
        // takes a process stopped in between): it is ours only if we hold it
        // and the name still leads to it. Otherwise another name is tried.
        const bool tenu = tenir(dossier, dossierChemin, fd);
        struct stat ouvert {}, nomme {};
        if (!tenu || ::fstat(fd_, &ouvert) != 0 ||
            ::fstatat(dossier, nom.constData(), &nomme, AT_SYMLINK_NOFOLLOW) != 0 || !memeFichier(ouvert, nomme)) {
            lacher();
            return EEXIST;
        }
        nom_ = nom;
        signalerNom(chemin());
        return 0;
    }

    // Gives the file made without a name that name; errno when it fails
    // (EEXIST: the name is taken).
    int nommer(const QByteArray& nom)
    {
        char lien[64];
        std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd_);
        if (::linkat(AT_FDCWD, lien, dossier_, nom.constData(), AT_SYMLINK_FOLLOW) != 0) {
            int code = errno;
            // Without /proc, only a privileged process may name it directly.
            if (code == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
                code = ::linkat(fd_, "", dossier_, nom.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
            if (code != 0)
                return code;
        }
        nom_ = nom;
        signalerNom(chemin());
        return 0;
    }

    int fd() const { return fd_; }
    // Its name in its folder (empty until it has one).
    const QByteArray& nom() const { return nom_; }
    QByteArray chemin() const { return nom_.isEmpty() ? QByteArray() : dossierChemin_ + '/' + nom_; }

    // The state of the file itself, also once closed for writing; errno.
    int etat(struct stat& e) const
    {
        return ::fstat(fd_ >= 0 ? fd_ : verrou_, &e) == 0 ? 0 : errno;
    }

    // Closes the file for writing; the lock stays. errno when the close
    // reports a failure.
    int fermer()
    {
        const int fd = fd_;
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
            return errno;
        return 0;
    }

    // Removes the file now. Where its folder does not let it go (an
    // append-only folder), it is at least emptied, through the descriptor
    // still held (the lock's is open for writing too), never by its path.
    void abandonner()
    {
        if (!nom_.isEmpty() && ::unlinkat(dossier_, nom_.constData(), 0) != 0 && errno != ENOENT)
            ::ftruncate(fd_ >= 0 ? fd_ : verrou_, 0);
        nom_.clear();
        lacher();
    }

    // The file stays under its name; the lock goes.
    void lacher()
    {
        nom_.clear();
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        if (verrou_ >= 0)
            ::close(verrou_);
        verrou_ = -1;
    }

private:
    // Takes the lock, held until the file is renamed, removed or let go,
    // even once the descriptor that writes is closed; false when another
    // process holds it.
    bool tenir(int dossier, const QByteArray& dossierChemin, int fd)
    {
        const bool tenu = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        verrou_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        fd_ = fd;
        dossier_ = dossier;
        dossierChemin_ = dossierChemin;
        return tenu;
    }

    int fd_ = -1;
    int verrou_ = -1;
    int dossier_ = -1;
    QByteArray dossierChemin_;
    QByteArray nom_;
};

// How long a leftover of a folder where files cannot be made without a name
// is spared, in seconds: there a new file shows its name for the instant
// before its maker locks it.
constexpr time_t kAgeNouveauFichier = 60;

// Removes the file of that name when it is a regular file of the user that
// nobody holds and, with `ageMinimal`, unchanged for that many seconds. A
// link, a FIFO, a device, a socket, a folder or another user's file is left
// alone, and nothing here waits on a file. True when it went.
bool retirerSiAbandonne(int dossier, const QByteArray& nom, time_t ageMinimal = 0)
{
    struct stat avant {};
    if (::fstatat(dossier, nom.constData(), &avant, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(avant.st_mode) ||
        avant.st_uid != ::geteuid())
        return false;
    if (ageMinimal > 0 && avant.st_mtime > ::time(nullptr) - ageMinimal)
        return false;
    const int fd = ::openat(dossier, nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool retire = false;
    struct stat ouvert {}, encore {};
    if (::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode) && ouvert.st_uid == ::geteuid() &&
        memeFichier(avant, ouvert) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dossier, nom.constData(), &encore, AT_SYMLINK_NOFOLLOW) == 0 && memeFichier(encore, ouvert))
        retire = ::unlinkat(dossier, nom.constData(), 0) == 0;
    ::close(fd);
    return retire;
}

// The start of the names of the temporary files of a target.
QByteArray debutTemporaire(const QString& nomCible)
{
    return QFile::encodeName(kPrefixeTemporaire) + debutDuNom(nomCible, 120) + '-';
}

bool nomTemporaire(const QByteArray& nom, const QByteArray& debut)
{
    if (!nom.startsWith(debut) || nom.size() != debut.size() + 8)
        return false;
    for (const char c : nom.mid(debut.size()))
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Removes the temporary files of this target that an earlier save left
// behind when its program ended mid-way: files of the temporary name that no
// running save holds.
void retirerTemporairesAbandonnes(int dossier, const QString& nomCible, time_t ageMinimal)
{
    const QByteArray debut = debutTemporaire(nomCible);
    for (const QByteArray& nom : nomsDuDossier(dossier))
        if (nomTemporaire(nom, debut))
            retirerSiAbandonne(dossier, nom, ageMinimal);
}

// Writes every byte, unbuffered, from the current position or, with
// `position` at 0 or above, from that offset; errno of the first failure.
// `ecrits` gets how many bytes were written.
int ecrireTout(int fd, const QByteArray& octets, off_t position = -1, qsizetype* ecrits = nullptr)
{
    const char* p = octets.constData();
    qsizetype reste = octets.size();
    if (ecrits)
        *ecrits = 0;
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
        if (ecrits)
            *ecrits += n;
        if (position >= 0)
            position += n;
    }
    return 0;
}

// Writes the bytes into a new file from its start, forces them to the disk
// and checks that every one is there; errno of a failure.
int remplir(int fd, const QByteArray& octets)
{
    if (const int code = ecrireTout(fd, octets))
        return code;
    if (::fsync(fd) != 0 && errno != EINVAL)
        return errno;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0)
        return errno;
    return etat.st_size == octets.size() ? 0 : EIO;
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

// Whether the bytes from `debut` on are `n` decimal digits.
bool chiffres(const QByteArray& nom, qsizetype debut, qsizetype n)
{
    if (nom.size() < debut + n)
        return false;
    for (qsizetype i = debut; i < debut + n; ++i)
        if (nom[i] < '0' || nom[i] > '9')
            return false;
    return true;
}

// A copy of our making in the copies folder: its whole name is the date and
// the time it was made ("2026-12-18-054700", a real one), the number of the
// process that made it, then the name of the file (after a number of try
// where the first name was taken), each followed by a dash.
bool nomDeCopie(const QByteArray& nom)
{
    constexpr qsizetype kDate = 17;   // yyyy-MM-dd-HHmmss
    if (nom.size() < kDate + 4)
        return false;
    if (!chiffres(nom, 0, 4) || nom[4] != '-' || !chiffres(nom, 5, 2) || nom[7] != '-' ||
        !chiffres(nom, 8, 2) || nom[10] != '-' || !chiffres(nom, 11, 6) || nom[kDate] != '-')
        return false;
    if (!QDate::fromString(QString::fromLatin1(nom.left(10)), QStringLiteral("yyyy-MM-dd")).isValid() ||
        !QTime::fromString(QString::fromLatin1(nom.mid(11, 6)), QStringLiteral("HHmmss")).isValid())
        return false;
    qsizetype i = kDate + 1;
    while (i < nom.size() && nom[i] >= '0' && nom[i] <= '9')
        ++i;
    const qsizetype processus = i - (kDate + 1);
    return processus >= 1 && processus <= 10 && i + 1 < nom.size() && nom[i] == '-';
}

// The copy that a note or a mark of our making belongs to (its name less
// the suffix), or nothing when the name has not that shape.
QByteArray copieDeLaNote(const QByteArray& nom)
{
    for (const QString& s : {kSuffixeNoteCopie, kSuffixeCopieSignalee}) {
        const QByteArray suffixe = QFile::encodeName(s);
        if (nom.endsWith(suffixe) && nomDeCopie(nom.left(nom.size() - suffixe.size())))
            return nom.left(nom.size() - suffixe.size());
    }
    return QByteArray();
}

// A temporary file of ours, whatever its target: the prefix, the target's
// name, a dash and exactly 8 lowercase hexadecimal digits.
bool nomTemporaireQuelconque(const QByteArray& nom)
{
    const QByteArray prefixe = QFile::encodeName(kPrefixeTemporaire);
    constexpr qsizetype kHasard = 8;
    if (!nom.startsWith(prefixe) || nom.size() < prefixe.size() + 2 + kHasard || nom[nom.size() - kHasard - 1] != '-')
        return false;
    for (qsizetype i = nom.size() - kHasard; i < nom.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(nom[i])) && (nom[i] < 'a' || nom[i] > 'f'))
            return false;
    return true;
}

// The time of the file's last change, for a regular file (a link is not
// followed); false otherwise.
bool dateDeModification(int dossier, const QByteArray& nom, struct timespec& quand)
{
    struct stat etat {};
    if (::fstatat(dossier, nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(etat.st_mode))
        return false;
    quand = etat.st_mtim;
    return true;
}

// Whether the file's last change is older than the given number of days.
bool plusVieuxQue(int dossier, const QByteArray& nom, int jours)
{
    struct stat etat {};
    if (::fstatat(dossier, nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    return etat.st_mtime < ::time(nullptr) - static_cast<time_t>(jours) * 24 * 3600;
}

// Whether files can be made without a name in that folder.
bool fichiersSansNom(int dossier)
{
    const int fd = ::openat(dossier, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        return sansNomPossible(errno);
    ::close(fd);
    return true;
}

// The clean-up of the copies folder (rangerCopiesAvantEnregistrement), open
// at `dossier`. Only names of the shapes this program gives its files are
// looked at: anything else there is the user's, and stays.
void ranger(int dossier)
{
    const time_t ageMinimal = fichiersSansNom(dossier) ? 0 : kAgeNouveauFichier;
    const QList<QByteArray> noms = nomsDuDossier(dossier);
    const QByteArray note = QFile::encodeName(kSuffixeNoteCopie);
    const QByteArray marque = QFile::encodeName(kSuffixeCopieSignalee);
    for (const QByteArray& nom : noms) {
        // A copy of a file whose own name ends like a note is a copy all
        // the same, when it has a note or a mark of its own.
        const bool copieNotee = nomDeCopie(nom) && (noms.contains(nom + note) || noms.contains(nom + marque));
        const QByteArray copie = copieNotee ? QByteArray() : copieDeLaNote(nom);
        if (nomTemporaireQuelconque(nom)) {
            // A temporary file of a program that ended mid-way.
            retirerSiAbandonne(dossier, nom, ageMinimal);
        } else if (!copie.isEmpty()) {
            // A note or a mark whose copy is gone.
            if (!noms.contains(copie))
                retirerSiAbandonne(dossier, nom);
        } else if (nomDeCopie(nom) && !noms.contains(nom + note)) {
            // A copy that the user was told about long enough ago, or one
            // whose write never began (no note): the mark's time, or its own,
            // says how long it has been there. A copy changed since it was
            // told about (the user recovered his file there) is his now.
            const bool signalee = noms.contains(nom + marque);
            if (!plusVieuxQue(dossier, signalee ? nom + marque : nom, kJoursCopiesGardees))
                continue;
            if (signalee) {
                struct timespec deLaCopie {}, deLaMarque {};
                if (!dateDeModification(dossier, nom, deLaCopie) || !dateDeModification(dossier, nom + marque, deLaMarque))
                    continue;
                if (deLaCopie.tv_sec > deLaMarque.tv_sec ||
                    (deLaCopie.tv_sec == deLaMarque.tv_sec && deLaCopie.tv_nsec > deLaMarque.tv_nsec))
                    continue;
            }
            if (retirerSiAbandonne(dossier, nom, ageMinimal) && signalee)
                retirerSiAbandonne(dossier, nom + marque);
        }
    }
}

// The copy of a file's earlier content that the in-place write keeps in the
// user's own folder until the new content is complete, with a note of the
// file it belongs to. Both are complete on the disk before the write begins,
// and held (locked) from before they have their names until the write ends:
// a note that nobody holds tells of a write that never ended.
class CopieAvant {
public:
    CopieAvant() = default;
    ~CopieAvant() { retirer(); }
    CopieAvant(const CopieAvant&) = delete;
    CopieAvant& operator=(const CopieAvant&) = delete;

    // Writes the copy and its note; false when they cannot be made, with
    // the French cause in `pourquoi`.
    bool faire(const QByteArray& cible, const QByteArray& ancien, QString& pourquoi)
    {
        const QByteArray dossier = QFile::encodeName(dossierCopiesAvantEnregistrement());
        if (dossier.isEmpty()) {
            pourquoi = QStringLiteral("le dossier personnel est introuvable");
            return false;
        }
        // Made where it is missing, walked by the rule of the links, and
        // never through a link of its own name: the copies, and the
        // clean-up, stay in the program's own folder.
        if (const ResultatEcritureFichier r = ouvrirDossierPropre(dossier, true, dossier_); !r.ok()) {
            pourquoi = r.codeErreur == ENOTDIR && r.echec == EchecEcriture::Systeme
                           ? QStringLiteral("un fichier occupe la place de ce dossier")
                       : r.codeErreur == ELOOP && r.echec == EchecEcriture::Systeme
                           ? QStringLiteral("ce dossier est un lien vers un autre")
                           : r.cause;
            return false;
        }
        dossierChemin_ = dossier;
        ranger(dossier_.fd());

        const QString nomCible = QFile::decodeName(cible.mid(cible.lastIndexOf('/') + 1));
        const QByteArray base = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")).toLatin1() +
                                '-' + QByteArray::number(::getpid()) + '-';
        const QByteArray nomCourt = debutDuNom(nomCible, 150);
        const QByteArray suffixeNote = QFile::encodeName(kSuffixeNoteCopie);
        for (int essai = 0; essai < 100; ++essai) {
            const QByteArray nom = base + (essai ? QByteArray::number(essai) + '-' : QByteArray()) + nomCourt;
            int code = ecrireTenu(copie_, nom, ancien);
            if (code == 0) {
                code = ecrireTenu(note_, nom + suffixeNote, cible);
                if (code != 0)
                    copie_.abandonner();
            }
            if (code == EEXIST)
                continue;
            if (code != 0) {
                pourquoi = causeEnFrancais(code);
                return false;
            }
            // Their names reach the disk too, where the folder can be synced.
            synchroniser();
            return true;
        }
        pourquoi = causeEnFrancais(EEXIST);
        return false;
    }

    // The copy of the earlier content, once made.
    QString chemin() const { return QFile::decodeName(copie_.chemin()); }

    // The earlier content could not be put back, and the user is told now:
    // the copy stays, marked as told about, so that the next start says
    // nothing of it and it goes kJoursCopiesGardees days from now.
    void garderSignalee()
    {
        marquerSignalee(dossier_.fd(), note_.nom(), copie_.nom() + QFile::encodeName(kSuffixeCopieSignalee));
        copie_.lacher();
        note_.lacher();
    }

    // The new content is complete, or the earlier one is back: the copy is
    // no longer needed.
    void retirer()
    {
        note_.abandonner();
        copie_.abandonner();
        dossier_.fermer();
    }

    // The note of that name, in the copies folder open at `dossier`, becomes
    // the mark of a copy the user was told about, dated now.
    static void marquerSignalee(int dossier, const QByteArray& note, const QByteArray& marque)
    {
        ::utimensat(dossier, note.constData(), nullptr, AT_SYMLINK_NOFOLLOW);
        ::renameat(dossier, note.constData(), dossier, marque.constData());
    }

private:
    // Writes a new file of that name in the copies folder, complete and
    // locked before it has its name where the system allows, under its name
    // and locked at once elsewhere; errno (EEXIST: the name is taken).
    int ecrireTenu(FichierTenu& f, const QByteArray& nom, const QByteArray& octets)
    {
        int code = f.creerSansNom(dossier_.fd(), dossierChemin_, 0600);
        if (code == 0) {
            code = remplir(f.fd(), octets);
            if (code == 0)
                code = f.nommer(nom);
        } else if (!sansNomPossible(code)) {
            code = f.creerSousNom(dossier_.fd(), dossierChemin_, nom, 0600);
            if (code == 0)
                code = remplir(f.fd(), octets);
        }
        if (code != 0)
            f.abandonner();
        return code;
    }

    // The folder's entries reach the disk, where it can be synced.
    void synchroniser() { ::fsync(dossier_.fd()); }

    // Open for reading; before the files made in it, which name it until
    // they go.
    Descripteur dossier_;
    QByteArray dossierChemin_;
    FichierTenu copie_;
    FichierTenu note_;
};

ResultatEcritureFichier sansCopie(const QString& pourquoi)
{
    ResultatEcritureFichier r;
    r.echec = EchecEcriture::SansCopie;
    r.cause = QStringLiteral("il ne peut être récrit que sur place et son contenu actuel n'a pas pu être copié "
                             "d'abord dans « %1 » (%2) ; il n'a pas été modifié")
                  .arg(QDir::toNativeSeparators(dossierCopiesAvantEnregistrement()), pourquoi);
    return r;
}

ResultatEcritureFichier nonRestaure(int code, const QString& copie)
{
    ResultatEcritureFichier r;
    r.echec = EchecEcriture::NonRestaure;
    r.codeErreur = code;
    r.copieGardee = copie;
    r.cause = QStringLiteral("%1, et il n'a pas pu être remis dans son état précédent : il est maintenant "
                             "incomplet. Son contenu d'avant cet enregistrement est gardé en entier dans « %2 » "
                             "pendant %3 jours")
                  .arg(causeEnFrancais(code), QDir::toNativeSeparators(copie))
                  .arg(kJoursCopiesGardees);
    return r;
}

// The files whose save waits for its turn in this program, each known by
// its folder and its name. While the wait lets the windows live, the user
// may start a second save of the same file: it would write before the
// first, which would then lay older bytes over it. It is refused instead.
struct FichierEnAttente {
    dev_t dev;
    ino_t ino;
    QByteArray nom;
    bool operator==(const FichierEnAttente&) const = default;
};

std::mutex& verrouEnAttente()
{
    static std::mutex m;
    return m;
}

std::vector<FichierEnAttente>& fichiersEnAttente()
{
    static std::vector<FichierEnAttente> f;
    return f;
}

FichierEnAttente cleDe(const DossierEnregistrement& dossier)
{
    struct stat etat {};
    ::fstat(dossier.fd(), &etat);
    return {etat.st_dev, etat.st_ino, dossier.nom()};
}

bool attendSonTour(const DossierEnregistrement& dossier)
{
    const FichierEnAttente cle = cleDe(dossier);
    const std::lock_guard<std::mutex> garde(verrouEnAttente());
    const std::vector<FichierEnAttente>& f = fichiersEnAttente();
    return std::find(f.begin(), f.end(), cle) != f.end();
}

// The file of a save is known to wait for its turn while this lives.
class InscriptionAttente {
public:
    explicit InscriptionAttente(const DossierEnregistrement& dossier) : cle_(cleDe(dossier))
    {
        const std::lock_guard<std::mutex> garde(verrouEnAttente());
        fichiersEnAttente().push_back(cle_);
    }
    ~InscriptionAttente()
    {
        const std::lock_guard<std::mutex> garde(verrouEnAttente());
        std::vector<FichierEnAttente>& f = fichiersEnAttente();
        if (const auto it = std::find(f.begin(), f.end(), cle_); it != f.end())
            f.erase(it);
    }
    InscriptionAttente(const InscriptionAttente&) = delete;
    InscriptionAttente& operator=(const InscriptionAttente&) = delete;

private:
    FichierEnAttente cle_;
};

ResultatEcritureFichier dejaEnAttente()
{
    ResultatEcritureFichier r = echecSysteme(EBUSY);
    r.cause = QStringLiteral("un autre enregistrement de ce fichier attend déjà son tour");
    return r;
}

// Holds the file for a write: an exclusive lock on it (flock, bound to this
// open file, seen by every process of every user that locks the same file,
// and let go when the descriptor closes, also when the program ends). While
// another program holds it (any lock, shared too), this one waits its turn,
// up to kSecondesAttenteTour seconds, trying again and again: nothing here
// can wait for ever. Between two attempts the program's wait lets its
// windows live, and may give the wait up. errno when it cannot be had
// (EWOULDBLOCK: the other program kept it all that time; ECANCELED: the wait
// was given up).
int prendreTour(int fd, const DossierEnregistrement& dossier)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return 0;
    if (errno != EWOULDBLOCK && errno != EINTR)
        return errno;
    const QByteArray chemin = dossier.chemin();
    signaler(EtapeEcriture::AttenteTour, chemin);
    const InscriptionAttente inscription(dossier);
    std::unique_ptr<AttenteTour> attente;
    if (debutAttente())
        attente = debutAttente()(QFile::decodeName(chemin));
    struct timespec debut {}, maintenant {};
    ::clock_gettime(CLOCK_MONOTONIC, &debut);
    long pause = 1000000;   // nanoseconds
    for (;;) {
        if (attente) {
            if (!attente->patienter(static_cast<int>(pause / 1000000)))
                return ECANCELED;
        } else {
            const struct timespec t {0, pause};
            ::nanosleep(&t, nullptr);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        ::clock_gettime(CLOCK_MONOTONIC, &maintenant);
        const long long ecoule =
            (maintenant.tv_sec - debut.tv_sec) * 1000LL + (maintenant.tv_nsec - debut.tv_nsec) / 1000000;
        if (ecoule >= limiteAttente())
            return EWOULDBLOCK;
        pause = std::min(pause * 2, 20000000L);
    }
}

// A failure to hold the file for its write.
ResultatEcritureFichier sansTour(int code)
{
    ResultatEcritureFichier r = echecSysteme(code);
    if (code == EWOULDBLOCK)
        r.cause = QStringLiteral("un autre programme le tient ouvert et verrouillé ; il n'a pas été modifié");
    if (code == ECANCELED) {
        r.echec = EchecEcriture::Annule;
        r.cause = QStringLiteral("l'enregistrement a été annulé pendant qu'un autre programme le tenait verrouillé ; il "
                                 "n'a pas été modifié");
    }
    return r;
}

// Another program put a new file under the name while this one wrote the
// file it had opened: the bytes written are in no file any more, and the
// other program's file stays as it is.
ResultatEcritureFichier remplacePendantEcriture()
{
    ResultatEcritureFichier r = echecSysteme(EBUSY);
    r.cause = QStringLiteral("un autre programme l'a remplacé pendant cet enregistrement ; son enregistrement est "
                             "gardé, celui-ci ne l'est pas");
    return r;
}

// Whether the file's name in its folder still leads to the file open at `fd`.
bool nommeEncore(const DossierEnregistrement& dossier, int fd)
{
    struct stat ouvert {}, nomme {};
    return ::fstat(fd, &ouvert) == 0 &&
           ::fstatat(dossier.fd(), dossier.nom().constData(), &nomme, AT_SYMLINK_NOFOLLOW) == 0 &&
           memeFichier(ouvert, nomme);
}

// The new content is complete in the file of the folder that the walk
// reached: the user is told where the path no longer leads there.
ResultatEcritureFichier verifierApresEcriture(const DossierEnregistrement& dossier, const struct stat& ecrit)
{
    dossier.noterEcrit(ecrit);
    signaler(EtapeEcriture::DocumentEcrit, dossier.chemin());
    return dossier.verifierToujoursLa(false);
}

// Writes the bytes over the file itself, which its folder does not let us
// replace. The earlier content is read and copied whole to the user's own
// folder first: without that copy nothing is written. When a step fails the
// earlier content is written back; when even that fails, the failure says
// where the copy is. `refusDossier` is the folder's refusal, reported when
// the file cannot be opened for this either. The file is the one that the
// walk saw in its folder, opened there, never by its path.
ResultatEcritureFichier ecrireEnPlace(const DossierEnregistrement& dossier, const QByteArray& octets,
                                      int refusDossier)
{
    // The file is held from before its earlier content is read until the
    // new one is checked or the earlier one is back: another in-place write
    // of it, from any program, waits meanwhile, so that none lays its bytes,
    // or its earlier content, over the other's. Should another program have
    // put a new file under the name before the lock was had, that file is
    // the one to hold.
    Descripteur fermeture;
    int fd = -1;
    for (int essai = 0;; ++essai) {
        fermeture = Descripteur(
            ::openat(dossier.fd(), dossier.nom().constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        fd = fermeture.fd();
        if (fd < 0)
            return echecSysteme(refusDossier);
        // What the save judged (its kind, its owner, whether it may be
        // written) is what it writes.
        // A document's file is written only when it is the one recorded,
        // whatever was put under its name since.
        if ((essai == 0 || dossier.emplacementVerifie()) && !dossier.estLeFichierVu(fd))
            return dossier.fichierVerifie() ? dossier.fichierChange() : remplacePendantEcriture();
        if (const int code = prendreTour(fd, dossier))
            return sansTour(code);
        if (nommeEncore(dossier, fd))
            break;
        if (essai == 10)
            return sansTour(EWOULDBLOCK);
    }

    struct stat etat {};
    if (::fstat(fd, &etat) != 0)
        return echecSysteme(errno);
    if (!S_ISREG(etat.st_mode))
        return echecSysteme(refusDossier);
    QByteArray ancien;
    if (const int code = lireTout(fd, ancien))
        return echecSysteme(code);
    // Should the program end before the new content is complete, or the
    // earlier content fail to go back, the earlier content waits complete in
    // the user's own folder.
    CopieAvant copie;
    QString pourquoi;
    if (!copie.faire(dossier.chemin(), ancien, pourquoi))
        return sansCopie(pourquoi);
    // The path still leads to this folder, just before its first byte changes.
    if (ResultatEcritureFichier r = dossier.verifierToujoursLa(true); !r.ok())
        return r;
    signaler(EtapeEcriture::EcritureSurPlace, dossier.chemin());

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
    qsizetype ecrits = 0;
    int code = ecrireTout(fd, octets, 0, &ecrits);
    // Not one byte changed: the file is as it was.
    if (code != 0 && ecrits == 0)
        return echecSysteme(code);
    if (code == 0 && octets.size() < ancien.size() && ::ftruncate(fd, static_cast<off_t>(octets.size())) != 0)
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
    // A program that does not write in place (one that may replace the file
    // in its folder) took the name meanwhile: its file stays as it is.
    if (code == 0 && !nommeEncore(dossier, fd))
        return remplacePendantEcriture();
    // The new content is complete, in the file of the folder that the walk
    // reached; the user is told where the path no longer leads there.
    if (code == 0) {
        struct stat ecrit {};
        ::fstat(fd, &ecrit);
        return verifierApresEcriture(dossier, ecrit);
    }

    // The earlier content goes back where it was: it fits in the room it took.
    struct stat longueur {};
    const bool remis = ecrireTout(fd, ancien, 0) == 0 && ::fstat(fd, &longueur) == 0 &&
                       (longueur.st_size == ancien.size() || ::ftruncate(fd, static_cast<off_t>(ancien.size())) == 0) &&
                       (::fsync(fd) == 0 || errno == EINVAL);
    if (remis)
        return echecSysteme(code);
    const QString gardee = copie.chemin();
    copie.garderSignalee();
    return nonRestaure(code, gardee);
}

// A new file made directly under its name, in a folder where no temporary
// file could be renamed. On failure it is removed, or where the folder keeps
// it, emptied.
ResultatEcritureFichier ecrireNouveauDirectement(const DossierEnregistrement& dossier, const QByteArray& octets)
{
    if (ResultatEcritureFichier r = dossier.verifierToujoursLa(true); !r.ok())
        return r;
    Descripteur fichier(
        ::openat(dossier.fd(), dossier.nom().constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fichier.ouvert())
        return echecSysteme(errno);
    int code = ecrireTout(fichier.fd(), octets);
    if (code == 0 && ::fsync(fichier.fd()) != 0 && errno != EINVAL)
        code = errno;
    if (code != 0) {
        if (::unlinkat(dossier.fd(), dossier.nom().constData(), 0) != 0)
            ::ftruncate(fichier.fd(), 0);
        return echecSysteme(code);
    }
    struct stat ecrit {};
    ::fstat(fichier.fd(), &ecrit);
    if (::close(fichier.lacher()) != 0 && errno != EINTR)
        return echecSysteme(errno);
    dossier.synchroniser();
    return verifierApresEcriture(dossier, ecrit);
}

// A temporary name for the target, not yet used in the folder as far as one
// can tell.
QByteArray nomTemporaireAuHasard(const QString& nomCible)
{
    return debutTemporaire(nomCible) +
           QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
}

// The whole save of the file at the path, its folder held in `dossier`.
ResultatEcritureFichier ecrire(const QString& chemin, const QByteArray& octetsDonnes, const EmplacementFichier* attendu,
                               DossierEnregistrement& dossier);

} // namespace

SuiviEcriture setSuiviEcriture(SuiviEcriture s)
{
    return std::exchange(suivi(), std::move(s));
}

DebutAttenteTour setAttenteTour(DebutAttenteTour debut)
{
    return std::exchange(debutAttente(), std::move(debut));
}

int setLimiteAttenteTour(int millisecondes)
{
    return std::exchange(limiteAttente(), millisecondes);
}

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
    const QString dossier = dossierCopiesAvantEnregistrement();
    if (dossier.isEmpty())
        return copies;
    const QByteArray chemin = QFile::encodeName(dossier);
    Descripteur fermeture;
    if (!ouvrirDossierPropre(chemin, false, fermeture).ok())
        return copies;
    const int dfd = fermeture.fd();
    const QByteArray suffixe = QFile::encodeName(kSuffixeNoteCopie);
    QList<QByteArray> notes;
    for (const QByteArray& nom : nomsDuDossier(dfd))
        if (nom.endsWith(suffixe) && nomDeCopie(nom.left(nom.size() - suffixe.size())))
            notes << nom;
    std::sort(notes.begin(), notes.end());
    for (const QByteArray& nom : notes) {
        // Only the user's own notes, never waiting on one (a FIFO of that
        // name stays shut).
        struct stat avant {}, ouvert {}, copie {};
        if (::fstatat(dfd, nom.constData(), &avant, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(avant.st_mode) ||
            avant.st_uid != ::geteuid())
            continue;
        const QByteArray nomCopie = nom.left(nom.size() - suffixe.size());
        if (::fstatat(dfd, nomCopie.constData(), &copie, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(copie.st_mode))
            continue;
        const int fd = ::openat(dfd, nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const Descripteur fermetureNote(fd);
        // A note that a running save holds is no interrupted one.
        if (::fstat(fd, &ouvert) != 0 || !memeFichier(avant, ouvert) || ::flock(fd, LOCK_SH | LOCK_NB) != 0)
            continue;
        QByteArray document;
        lireTout(fd, document);
        CopieInterrompue c;
        c.document = QFile::decodeName(document.left(4096));
        c.copie = QFile::decodeName(chemin + '/' + nomCopie);
        c.note = QFile::decodeName(chemin + '/' + nom);
        copies << c;
    }
    return copies;
}

void copieSignalee(const CopieInterrompue& c)
{
    // The copy stays for the user; the note becomes the mark of its
    // announcement, so that it is told once and goes in due time. Only in
    // the copies folder, reached as its writer reaches it.
    const QString dossier = dossierCopiesAvantEnregistrement();
    if (dossier.isEmpty() || QFileInfo(c.note).absolutePath() != QFileInfo(dossier).absoluteFilePath())
        return;
    Descripteur dfd;
    if (!ouvrirDossierPropre(QFile::encodeName(dossier), false, dfd).ok())
        return;
    CopieAvant::marquerSignalee(dfd.fd(), QFile::encodeName(QFileInfo(c.note).fileName()),
                                QFile::encodeName(QFileInfo(c.copie).fileName() + kSuffixeCopieSignalee));
}

void rangerCopiesAvantEnregistrement()
{
    const QString dossier = dossierCopiesAvantEnregistrement();
    if (dossier.isEmpty())
        return;
    // Never through a link of the folder's name, nor into another folder.
    Descripteur dfd;
    if (ouvrirDossierPropre(QFile::encodeName(dossier), false, dfd).ok())
        ranger(dfd.fd());
}

void ignorerSignalTailleFichier()
{
    struct sigaction ignorer {};
    ignorer.sa_handler = SIG_IGN;
    sigemptyset(&ignorer.sa_mask);
    ::sigaction(SIGXFSZ, &ignorer, nullptr);
}

ResultatEcritureFichier ecrireFichierAtomique(const QString& chemin, const QByteArray& octets)
{
    return ecrireFichierAtomique(chemin, octets, nullptr, nullptr);
}

ResultatEcritureFichier ecrireFichierAtomique(const QString& chemin, const QByteArray& octetsDonnes,
                                              const EmplacementFichier* attendu, EmplacementFichier* ecrit)
{
    if (ecrit)
        *ecrit = EmplacementFichier();
    DossierEnregistrement dossier;
    ResultatEcritureFichier r = ecrire(chemin, octetsDonnes, attendu, dossier);
    if (ecrit && (r.ok() || r.contenuEcrit))
        *ecrit = dossier.emplacementEcrit();
    return r;
}

namespace {
ResultatEcritureFichier ecrire(const QString& chemin, const QByteArray& octetsDonnes, const EmplacementFichier* attendu,
                               DossierEnregistrement& dossier)
{
    // The writer's own reference to the bytes: the caller may change or drop
    // its buffer while the write waits for its turn (the windows live
    // meanwhile). Bytes only lent (QByteArray::fromRawData) are copied.
    QByteArray octets = octetsDonnes;
    if (!octets.data_ptr().isMutable())
        octets.detach();

    // The path is walked once, and its folder held: every later step is
    // relative to it. A symbolic link keeps pointing at the file it names,
    // which is replaced or, where it does not exist yet, made; the link
    // itself never becomes a file. A link that another user may have
    // planted is never followed.
    if (ResultatEcritureFichier r = dossier.ouvrir(chemin, attendu); !r.ok())
        return r;
    if (attendSonTour(dossier))
        return dejaEnAttente();

    // What is there: nothing, a file that may be replaced, or a refusal.
    const bool existe = dossier.existe();
    const struct stat& avant = dossier.etat();
    if (existe) {
        if (!S_ISREG(avant.st_mode))
            return pasUnFichier(avant);
        // The file itself must be writable, although only its folder is
        // changed: a file that its owner locked is never replaced. Why it
        // may not be written is said as it is.
        if (const int code = dossier.accesEcriture())
            return fichierNonModifiable(code, avant, dossier.fd(), dossier.cheminDossier());
    }
    const QString nomCible = QFile::decodeName(dossier.nom());

    ignorerSignalTailleFichier();
    // A folder that keeps every name it was given (append-only) would keep
    // the temporary file too, and refuse its rename: the file is written in
    // place, or made directly under its name.
    if (dossier.enAjoutSeul())
        return existe ? ecrireEnPlace(dossier, octets, EPERM) : ecrireNouveauDirectement(dossier, octets);
    const int dfd = dossier.fd();
    // A folder that refuses new files (someone else's shared folder) may
    // still hold a file that we may write.
    const auto refus = [&](int code) {
        return existe && (code == EACCES || code == EPERM) ? ecrireEnPlace(dossier, octets, code)
                                                            : dossierNonModifiable(code, dossier.cheminDossier());
    };
    // The temporary file is made locked, without a name where the system
    // can, then given its name; elsewhere it is made under its name and
    // locked at once. Until it carries the document's owner, group and
    // mode, it is open to its maker alone (where the document is narrower
    // than that, as narrow as the document).
    const mode_t modePrive = 0600 & (existe ? avant.st_mode : 0600);
    FichierTenu tmp;
    int code = tmp.creerSansNom(dfd, dossier.cheminDossier(), modePrive);
    const bool sansNom = code == 0;
    if (code != 0 && sansNomPossible(code))
        return refus(code);
    // What a save of this file that ended mid-way left behind goes now.
    // Where a new file shows its name before it is locked, one as young as
    // that is spared.
    retirerTemporairesAbandonnes(dfd, nomCible, sansNom ? 0 : kAgeNouveauFichier);
    code = EEXIST;
    for (int essai = 0; essai < 100 && code == EEXIST; ++essai) {
        const QByteArray nom = nomTemporaireAuHasard(nomCible);
        code = sansNom ? tmp.nommer(nom) : tmp.creerSousNom(dfd, dossier.cheminDossier(), nom, modePrive);
    }
    if (code != 0) {
        tmp.abandonner();
        return refus(code);
    }
    // The new file takes the owner, group, access list, user attributes and
    // mode of the one it replaces, while it is still open to its maker alone.
    // Where it cannot (the document is another user's, or of a group that is
    // not ours; the system refuses its list, its attributes or its mode),
    // the document is written in place: a save never gives it away, nor
    // opens it wider. A new document that cannot be made as any other
    // program would make it is not made.
    if (const int refuse = porterIdentite(tmp.fd(), dossier)) {
        tmp.abandonner();
        if (existe)
            return ecrireEnPlace(dossier, octets, EPERM);
        ResultatEcritureFichier r = echecSysteme(refuse);
        r.cause = QStringLiteral("le système a refusé de lui donner ses droits d'accès ; rien n'a été écrit");
        return r;
    }
    if (const int e = ecrireTout(tmp.fd(), octets))
        return echecSysteme(e);
    // Some file systems report a full disk only here.
    if (::fsync(tmp.fd()) != 0 && errno != EINVAL)
        return echecSysteme(errno);
    if (const int e = tmp.fermer())
        return echecSysteme(e);
    // Whatever happened, the file's size tells whether every byte is there.
    struct stat apres {};
    if (const int e = tmp.etat(apres))
        return echecSysteme(e);
    if (apres.st_size != octets.size())
        return echecSysteme(EIO);
    // Another program's in-place write of the file ends before the file is
    // replaced, and none begins until it is: it would write a file that no
    // name leads to any more. Where the file cannot be held that way (a
    // network disk without locks), it is replaced as before.
    Descripteur tenu;
    if (existe) {
        tenu = Descripteur(::openat(dfd, dossier.nom().constData(),
                                    O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        const int tour = tenu.ouvert() ? prendreTour(tenu.fd(), dossier) : 0;
        if (tour == EWOULDBLOCK || tour == ECANCELED)
            return sansTour(tour);
    }
    // The path still leads to this folder, just before the document changes.
    if (ResultatEcritureFichier r = dossier.verifierToujoursLa(true); !r.ok())
        return r;
    if (::renameat(dfd, tmp.nom().constData(), dfd, dossier.nom().constData()) != 0) {
        const int e = errno;
        // A folder that lets us add files but not replace this one (a sticky
        // shared folder, where the file is another user's): the temporary
        // file goes, and the file itself is written, when it may be.
        if (existe && (e == EACCES || e == EPERM)) {
            tmp.abandonner();
            tenu.fermer();
            return ecrireEnPlace(dossier, octets, e);
        }
        return echecSysteme(e);
    }
    // The name now is the target's: nothing to remove any more.
    tmp.lacher();
    dossier.synchroniser();
    // The document is complete in the folder that the walk reached; the user
    // is told where the path no longer leads there.
    return verifierApresEcriture(dossier, apres);
}

} // namespace

} // namespace platform
