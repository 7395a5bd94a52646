#pragma once
// Real write failures for the tests, that stop the super-user too (the tests
// run as root in CI, where file permissions stop nothing):
// - a file-size limit (RLIMIT_FSIZE, SIGXFSZ ignored), so that a write fails
//   half-way with "file too large": in a child process, or in this process
//   around work that writes no other file;
// - a folder mounted read-only, or a full disk (a small tmpfs), in a child
//   process with a mount namespace of its own, where the system allows one;
//   where it does not (a container without namespaces), the child's calls are
//   answered by a seccomp filter as that file system answers them: EROFS on
//   every call that would change a file, ENOSPC on every write to a file;
// - a file locked for real: no write permission for an ordinary user, the
//   immutable attribute (chattr +i) for the super-user.
// The child processes run only the work given to them (a writing routine, or
// a window's save command, which opens no window) and leave with _exit(),
// reporting through a pipe: nothing is shown there, and nothing of the test
// program runs twice.
#include <QDirIterator>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <csignal>
#include <functional>
#include <optional>
#include <ostream>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <vector>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <ctime>
#include <unistd.h>

namespace pannes {

// Every name beneath the folder but those of folders (links and files),
// relative to it, sorted.
inline QStringList fichiersSous(const QString& dossier)
{
    QStringList noms;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink() || !it.fileInfo().isDir())
            noms << QDir(dossier).relativeFilePath(it.filePath());
    }
    noms.sort();
    return noms;
}

// What a child process reported, or why it reported nothing.
struct Rapport {
    bool termine = false;   // the child wrote its report and left normally
    QStringList valeurs;    // what the work returned
    QString probleme;       // why there is no report
};

// The descriptor through which a child process sends its report.
inline constexpr int kDescripteurRapport = 900;

// Runs `preparation` then `travail` in a forked child and returns what
// `travail` returned. When `preparation` returns an error text, the child
// stops there and the report carries it (probleme).
inline Rapport dansUnEnfant(const std::function<QString()>& preparation, const std::function<QStringList()>& travail)
{
    Rapport r;
    int tube[2];
    if (::pipe(tube) != 0) {
        r.probleme = QStringLiteral("pipe");
        return r;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        r.probleme = QStringLiteral("fork");
        return r;
    }
    if (pid == 0) {
        ::close(tube[0]);
        // The report goes out through a descriptor of known number, which
        // the full-disk filter lets through.
        if (::dup2(tube[1], kDescripteurRapport) < 0)
            ::_exit(3);
        ::close(tube[1]);
        tube[1] = kDescripteurRapport;
        const QString erreur = preparation ? preparation() : QString();
        const QByteArray sortie = erreur.isEmpty() ? QByteArray("+") + travail().join(QChar(0x1e)).toUtf8()
                                                   : QByteArray("-") + erreur.toUtf8();
        const char* p = sortie.constData();
        qsizetype reste = sortie.size();
        while (reste > 0) {
            const ssize_t n = ::write(tube[1], p, static_cast<size_t>(reste));
            if (n <= 0)
                ::_exit(3);
            p += n;
            reste -= n;
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    QByteArray lu;
    char tampon[4096];
    for (;;) {
        const ssize_t n = ::read(tube[0], tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lu.append(tampon, n);
    }
    ::close(tube[0]);
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0 || lu.isEmpty()) {
        r.probleme = QStringLiteral("the child process ended abnormally (status %1)").arg(statut);
        return r;
    }
    if (lu.startsWith('-')) {
        r.probleme = QString::fromUtf8(lu.mid(1));
        return r;
    }
    r.termine = true;
    r.valeurs = QString::fromUtf8(lu.mid(1)).split(QChar(0x1e));
    return r;
}

// Preparations of a child process.

// Files of this process may not grow beyond `octets`; a write past it fails
// with EFBIG instead of ending the process.
inline QString limiterTaille(rlim_t octets)
{
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite {};
    if (::getrlimit(RLIMIT_FSIZE, &limite) != 0)
        return QStringLiteral("getrlimit");
    limite.rlim_cur = octets;
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
        return QStringLiteral("setrlimit");
    return QString();
}

// Writes a whole small text into a file of /proc/self.
inline bool ecrireProc(const char* chemin, const QByteArray& texte)
{
    const int fd = ::open(chemin, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, texte.constData(), static_cast<size_t>(texte.size())) == texte.size();
    ::close(fd);
    return ok;
}

// Runs `travail` in this process while its files may not grow beyond
// `octets` (SIGXFSZ ignored), then lifts the limit. For work that writes no
// other file meanwhile (a window's save whose messages are caught in memory).
inline QString sousLimiteTaille(rlim_t octets, const std::function<void()>& travail)
{
    struct rlimit avant {};
    if (::getrlimit(RLIMIT_FSIZE, &avant) != 0)
        return QStringLiteral("getrlimit");
    struct sigaction ignorer {}, signalAvant {};
    ignorer.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignorer, &signalAvant);
    struct rlimit limite = avant;
    limite.rlim_cur = octets;
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
        return QStringLiteral("setrlimit");
    travail();
    ::setrlimit(RLIMIT_FSIZE, &avant);
    ::sigaction(SIGXFSZ, &signalAvant, nullptr);
    return QString();
}

// A mount namespace of the process's own, so that what it mounts is seen by
// no other process: with the right to mount (CAP_SYS_ADMIN), or else inside
// a user namespace of its own, where the system allows one.
inline QString espaceDeMontagePropre()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const int sansDroit = errno;
        const QByteArray uid = QByteArray::number(::geteuid());
        const QByteArray gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace here (unshare: errno %1, then %2)").arg(sansDroit).arg(errno);
        if (!ecrireProc("/proc/self/uid_map", "0 " + uid + " 1") || !ecrireProc("/proc/self/setgroups", "deny") ||
            !ecrireProc("/proc/self/gid_map", "0 " + gid + " 1"))
            return QStringLiteral("user namespace without an identity map");
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("mount --make-rprivate: errno %1").arg(errno);
    return QString();
}

// The folder becomes read-only for this process (its files stay in place).
inline QString monterEnLectureSeule(const QString& dossier)
{
    if (QString e = espaceDeMontagePropre(); !e.isEmpty())
        return e;
    const QByteArray d = QFile::encodeName(dossier);
    if (::mount(d.constData(), d.constData(), nullptr, MS_BIND, nullptr) != 0)
        return QStringLiteral("bind mount: errno %1").arg(errno);
    // The flags of the mount stay (a user namespace may not clear them).
    struct statvfs etat {};
    unsigned long drapeaux = MS_BIND | MS_REMOUNT | MS_RDONLY;
    if (::statvfs(d.constData(), &etat) == 0) {
        const std::pair<unsigned long, unsigned long> correspondances[] = {
            {ST_NOSUID, MS_NOSUID},   {ST_NODEV, MS_NODEV},         {ST_NOEXEC, MS_NOEXEC},
            {ST_NOATIME, MS_NOATIME}, {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME}};
        for (const auto& [st, ms] : correspondances)
            if (etat.f_flag & st)
                drapeaux |= ms;
    }
    if (::mount(nullptr, d.constData(), nullptr, drapeaux, nullptr) != 0)
        return QStringLiteral("read-only remount: errno %1").arg(errno);
    return QString();
}

// A small empty disk (tmpfs) over the folder, for this process only.
inline QString monterPetitDisque(const QString& dossier, int kio)
{
    if (QString e = espaceDeMontagePropre(); !e.isEmpty())
        return e;
    const QByteArray d = QFile::encodeName(dossier);
    const QByteArray options = "size=" + QByteArray::number(kio) + "k";
    if (::mount("tmpfs", d.constData(), "tmpfs", 0, options.constData()) != 0)
        return QStringLiteral("tmpfs: errno %1").arg(errno);
    return QString();
}

// Seccomp filters: from their installation on, this process's system calls
// get the answers of a read-only or a full file system, on every file alike
// (the child that installs one works on a single folder).
namespace filtre {

#if defined(__x86_64__)
inline constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#elif defined(__i386__)
inline constexpr std::uint32_t kArchitecture = AUDIT_ARCH_I386;
#else
#error "seccomp architecture of this processor unknown to the tests"
#endif

inline sock_filter instruction(std::uint16_t code, std::uint32_t k)
{
    return BPF_STMT(code, k);
}
inline sock_filter saut(std::uint16_t code, std::uint32_t k, std::uint8_t siVrai, std::uint8_t siFaux)
{
    return BPF_JUMP(code, k, siVrai, siFaux);
}
inline std::uint32_t argument(int i)
{
    // The low 32 bits of the argument (little-endian processors).
    return static_cast<std::uint32_t>(offsetof(seccomp_data, args) + sizeof(std::uint64_t) * i);
}

// A program under construction: after its start, the number of the call is
// in the accumulator at the start of each rule.
class Programme {
public:
    Programme()
    {
        p_.push_back(instruction(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
        p_.push_back(saut(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0));
        p_.push_back(instruction(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        p_.push_back(instruction(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    }
    // The call always fails with `erreur`.
    void refuser(long appel, int erreur)
    {
        p_.push_back(saut(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(appel), 0, 1));
        p_.push_back(refus(erreur));
    }
    // The call fails with `erreur` when one of the bits of `masque` is set in
    // its argument of that index.
    void refuserSiDrapeaux(long appel, int indice, std::uint32_t masque, int erreur)
    {
        p_.push_back(saut(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(appel), 0, 4));
        p_.push_back(instruction(BPF_LD | BPF_W | BPF_ABS, argument(indice)));
        p_.push_back(saut(BPF_JMP | BPF_JSET | BPF_K, masque, 0, 1));
        p_.push_back(refus(erreur));
        p_.push_back(instruction(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    // Opening a file fails with `erreur` when one of the bits of `drapeaux`
    // is set in its flags (openat, and open where the processor has it).
    void refuserOuvertures(std::uint32_t drapeaux, int erreur)
    {
        refuserSiDrapeaux(SYS_openat, 2, drapeaux, erreur);
#ifdef SYS_open
        refuserSiDrapeaux(SYS_open, 1, drapeaux, erreur);
#endif
    }
    // The call fails with `erreur` unless its first argument (a descriptor)
    // is one of the standard streams or the report's.
    void refuserSaufFluxStandards(long appel, int erreur)
    {
        p_.push_back(saut(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(appel), 0, 5));
        p_.push_back(instruction(BPF_LD | BPF_W | BPF_ABS, argument(0)));
        p_.push_back(saut(BPF_JMP | BPF_JGT | BPF_K, 2, 0, 2));
        p_.push_back(saut(BPF_JMP | BPF_JEQ | BPF_K, kDescripteurRapport, 1, 0));
        p_.push_back(refus(erreur));
        p_.push_back(instruction(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    // The same for a call whose argument 2 is a byte count, except that a
    // write of exactly `sonde` bytes goes through. The undefined-behaviour
    // sanitizer finds out whether a class's type information can be read by
    // writing those 16 bytes to a pipe of its own, and stops the program when
    // that write fails with anything but EFAULT; the program never writes a
    // file in a piece of exactly that size.
    void refuserSaufFluxStandardsEtSonde(long appel, int erreur, std::uint32_t sonde)
    {
        p_.push_back(saut(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(appel), 0, 7));
        p_.push_back(instruction(BPF_LD | BPF_W | BPF_ABS, argument(2)));
        p_.push_back(saut(BPF_JMP | BPF_JEQ | BPF_K, sonde, 4, 0));
        p_.push_back(instruction(BPF_LD | BPF_W | BPF_ABS, argument(0)));
        p_.push_back(saut(BPF_JMP | BPF_JGT | BPF_K, 2, 0, 2));
        p_.push_back(saut(BPF_JMP | BPF_JEQ | BPF_K, kDescripteurRapport, 1, 0));
        p_.push_back(refus(erreur));
        p_.push_back(instruction(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    // Installs the program in this process; an error text where the system
    // refuses it.
    QString installer()
    {
        p_.push_back(instruction(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        sock_fprog programme{static_cast<unsigned short>(p_.size()), p_.data()};
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
            return QStringLiteral("no_new_privs: errno %1").arg(errno);
        if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programme) != 0)
            return QStringLiteral("seccomp: errno %1").arg(errno);
        return QString();
    }

private:
    static sock_filter refus(int erreur)
    {
        return instruction(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(erreur) & SECCOMP_RET_DATA));
    }
    std::vector<sock_filter> p_;
};

// The calls that make, rename or remove a name in a folder (the older ones
// where the processor has them).
inline std::vector<long> appelsSurLesNoms()
{
    return {
#ifdef SYS_creat
        SYS_creat, SYS_rename, SYS_unlink, SYS_rmdir, SYS_mkdir, SYS_link, SYS_symlink, SYS_mknod,
#endif
        SYS_openat2, SYS_renameat, SYS_renameat2, SYS_unlinkat, SYS_mkdirat, SYS_linkat, SYS_symlinkat, SYS_mknodat,
    };
}

} // namespace filtre

// Every call that would make, change or remove a file fails with EROFS, as
// on a file system mounted read-only.
inline QString refuserCommeLectureSeule()
{
    filtre::Programme p;
    p.refuserOuvertures(O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND, EROFS);
    for (const long appel : filtre::appelsSurLesNoms())
        p.refuser(appel, EROFS);
    // Nor may a file's mode, owner, size or times change.
    for (const long appel : {
#ifdef SYS_chmod
             static_cast<long>(SYS_chmod), static_cast<long>(SYS_chown),
#endif
             static_cast<long>(SYS_fchmodat), static_cast<long>(SYS_fchownat), static_cast<long>(SYS_truncate),
             static_cast<long>(SYS_utimensat)})
        p.refuser(appel, EROFS);
    return p.installer();
}

// Every write to a file fails with ENOSPC, as on a full disk (files can
// still be made, opened and removed, as on a full disk).
inline QString refuserCommeDisquePlein()
{
    filtre::Programme p;
    for (const long appel : {static_cast<long>(SYS_write), static_cast<long>(SYS_pwrite64)})
        p.refuserSaufFluxStandardsEtSonde(appel, ENOSPC, 16);
    for (const long appel : {static_cast<long>(SYS_writev), static_cast<long>(SYS_pwritev),
                             static_cast<long>(SYS_pwritev2), static_cast<long>(SYS_fallocate),
                             static_cast<long>(SYS_ftruncate), static_cast<long>(SYS_sendfile)})
        p.refuserSaufFluxStandards(appel, ENOSPC);
    return p.installer();
}

// The folders refuse every new file (EACCES), as a folder of another user
// does, while the files already there may still be opened and written:
// making, renaming or removing a file fails.
inline QString refuserNouveauxFichiers()
{
    filtre::Programme p;
    p.refuserOuvertures(O_CREAT, EACCES);
    for (const long appel : filtre::appelsSurLesNoms())
        p.refuser(appel, EACCES);
    return p.installer();
}

// Files can no longer be made without a name (O_TMPFILE fails with
// EOPNOTSUPP), as on a file system that cannot: the writer then makes each
// file under its name and locks it at once.
inline QString sansFichiersSansNom()
{
    filtre::Programme p;
    // The flag's own bit (O_TMPFILE also holds O_DIRECTORY).
    p.refuserOuvertures(O_TMPFILE & ~O_DIRECTORY, EOPNOTSUPP);
    return p.installer();
}

// The file's times go back that many seconds, as if it had been left there
// that long ago (a link is not followed).
inline bool vieillir(const QString& chemin, qint64 secondes)
{
    struct timespec temps[2];
    ::clock_gettime(CLOCK_REALTIME, &temps[0]);
    temps[0].tv_sec -= static_cast<time_t>(secondes);
    temps[1] = temps[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(chemin).constData(), temps, AT_SYMLINK_NOFOLLOW) == 0;
}

// A shared class folder for real: a folder that an ordinary user may not
// write to, holding files that anybody may write (mode 0666). As the
// super-user, the folder is his own with mode 0755 and the child process
// that writes becomes an ordinary user (devenirUtilisateurOrdinaire); as an
// ordinary user, the folder loses its write permission (0555). The folder's
// mode (0700) comes back on destruction, so that it can be removed.
class DossierPartage {
public:
    explicit DossierPartage(const QString& dossier) : dossier_(QFile::encodeName(dossier))
    {
        for (const QString& nom : QDir(dossier).entryList(QDir::Files | QDir::Hidden))
            ::chmod(QFile::encodeName(QDir(dossier).filePath(nom)).constData(), 0666);
        actif_ = ::chmod(dossier_.constData(), ::geteuid() == 0 ? 0755 : 0555) == 0;
    }
    ~DossierPartage() { ::chmod(dossier_.constData(), 0700); }
    DossierPartage(const DossierPartage&) = delete;
    DossierPartage& operator=(const DossierPartage&) = delete;
    bool actif() const { return actif_; }

private:
    QByteArray dossier_;
    bool actif_ = false;
};

// The home folder that an ordinary user gets in the tests (devenirUtilisateurOrdinaire).
inline QString maisonUtilisateurOrdinaire()
{
    return ::geteuid() == 0 ? QDir::homePath() + QStringLiteral("/utilisateur-ordinaire") : QDir::homePath();
}

// In a child process: the super-user becomes an ordinary user (nobody,
// 65534), without groups, with a home folder of his own inside the tests'
// one (maisonUtilisateurOrdinaire), where his own files go; an ordinary user
// stays who he is.
inline QString devenirUtilisateurOrdinaire()
{
    if (::geteuid() != 0)
        return QString();
    const uid_t aucun = 65534;
    const QByteArray maison = QFile::encodeName(maisonUtilisateurOrdinaire());
    // He may pass through the tests' home folder to reach his own.
    ::chmod(QFile::encodeName(QDir::homePath()).constData(), 0711);
    if ((::mkdir(maison.constData(), 0700) != 0 && errno != EEXIST) || ::chown(maison.constData(), aucun, aucun) != 0)
        return QStringLiteral("home of the ordinary user: errno %1").arg(errno);
    if (::setgroups(0, nullptr) != 0 || ::setgid(aucun) != 0 || ::setuid(aucun) != 0)
        return QStringLiteral("setuid: errno %1").arg(errno);
    ::setenv("HOME", maison.constData(), 1);
    return QString();
}

// In a child process: the super-user becomes the user `uid` (primary group
// `gid`, member of `groupes` too), whose home folder is `maison`, as a
// colleague of a school shares folders with the others of her group.
inline QString devenirMembre(uid_t uid, gid_t gid, const std::vector<gid_t>& groupes, const QString& maison)
{
    if (::setgroups(groupes.size(), groupes.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
        return QStringLiteral("setuid %1: errno %2").arg(uid).arg(errno);
    ::setenv("HOME", QFile::encodeName(maison).constData(), 1);
    return QString();
}

// In a child process: no new file, folder or name may be made, nor any name
// removed, anywhere but beneath `permis` (the user's home, where the program
// keeps its own files), while existing files may still be written: the
// system's Landlock, which any user may apply to his own process. An error
// text where the system has no Landlock.
inline QString refuserNouveauxFichiersHors(const QString& permis)
{
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1)
        return QStringLiteral("no Landlock on this system (errno %1)").arg(errno);
    landlock_ruleset_attr regles{};
    regles.handled_access_fs = LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_DIR |
                               LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                               LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_BLOCK |
                               LANDLOCK_ACCESS_FS_MAKE_SYM | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                               LANDLOCK_ACCESS_FS_REMOVE_DIR;
    if (abi >= 2)
        regles.handled_access_fs |= LANDLOCK_ACCESS_FS_REFER;
    const int ensemble = static_cast<int>(::syscall(SYS_landlock_create_ruleset, &regles, sizeof regles, 0));
    if (ensemble < 0)
        return QStringLiteral("landlock_create_ruleset: errno %1").arg(errno);
    landlock_path_beneath_attr dessous{};
    dessous.allowed_access = regles.handled_access_fs;
    dessous.parent_fd = ::open(QFile::encodeName(permis).constData(), O_PATH | O_CLOEXEC);
    if (dessous.parent_fd < 0 || ::syscall(SYS_landlock_add_rule, ensemble, LANDLOCK_RULE_PATH_BENEATH, &dessous, 0) != 0)
        return QStringLiteral("landlock_add_rule: errno %1").arg(errno);
    ::close(dessous.parent_fd);
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::syscall(SYS_landlock_restrict_self, ensemble, 0) != 0)
        return QStringLiteral("landlock_restrict_self: errno %1").arg(errno);
    ::close(ensemble);
    return QString();
}

// In a child process: the process ends (SIGALRM) after that many seconds,
// so that work that hangs fails the test instead of stopping the run.
inline QString surveiller(unsigned secondes = 120)
{
    ::alarm(secondes);
    return QString();
}

// What a child process traced by strace did.
struct RapportTrace {
    bool suivi = false;   // strace was attached before the work began
    int statut = 0;       // the child's status (waitpid)
    QStringList valeurs;  // what the work returned, when it returned
    QString sortie;       // strace's output, for a failure's message
    bool tue(int signal) const { return WIFSIGNALED(statut) && WTERMSIG(statut) == signal; }
    bool termine() const { return WIFEXITED(statut) && WEXITSTATUS(statut) == 0; }
};

// Runs `preparation` then, once strace follows it with these options (such
// as {"-e", "inject=pwrite64:signal=KILL:when=2"}), `travail` in a forked
// child. The child is watched (surveiller): work that hangs ends it.
inline RapportTrace dansUnEnfantTrace(const QStringList& optionsStrace, const std::function<QString()>& preparation,
                                      const std::function<QStringList()>& travail)
{
    RapportTrace r;
    int depart[2], rapport[2];
    if (::pipe(depart) != 0 || ::pipe(rapport) != 0)
        return r;
    const pid_t pid = ::fork();
    if (pid < 0)
        return r;
    if (pid == 0) {
        ::close(depart[1]);
        ::close(rapport[0]);
        surveiller();
        // strace may follow it, also where only ancestors may trace (Yama).
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        const QString erreur = preparation ? preparation() : QString();
        char c = 0;
        if (::read(depart[0], &c, 1) != 1)
            ::_exit(3);
        const QByteArray sortie = erreur.isEmpty() ? QByteArray("+") + travail().join(QChar(0x1e)).toUtf8()
                                                   : QByteArray("-") + erreur.toUtf8();
        if (::write(rapport[1], sortie.constData(), static_cast<size_t>(sortie.size())) != sortie.size())
            ::_exit(3);
        ::_exit(0);
    }
    ::close(depart[0]);
    ::close(rapport[1]);
    QProcess strace;
    strace.setProcessChannelMode(QProcess::MergedChannels);
    strace.start(QStringLiteral("strace"),
                 QStringList{QStringLiteral("-p"), QString::number(pid), QStringLiteral("-o"), QStringLiteral("/dev/null")} +
                     optionsStrace);
    QByteArray sortie;
    while (!sortie.contains("attached") && strace.waitForReadyRead(30000))
        sortie += strace.readAll();
    r.suivi = sortie.contains("attached");
    ::write(depart[1], "x", 1);
    ::close(depart[1]);
    QByteArray lu;
    char tampon[4096];
    for (;;) {
        const ssize_t n = ::read(rapport[0], tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lu.append(tampon, n);
    }
    ::close(rapport[0]);
    while (::waitpid(pid, &r.statut, 0) < 0 && errno == EINTR) {
    }
    strace.waitForFinished(30000);
    r.sortie = QString::fromLocal8Bit(sortie + strace.readAll());
    if (lu.startsWith('+'))
        r.valeurs = QString::fromUtf8(lu.mid(1)).split(QChar(0x1e));
    else if (lu.startsWith('-'))
        r.sortie = QString::fromUtf8(lu.mid(1)) + QLatin1Char('\n') + r.sortie;
    return r;
}

// The folder becomes read-only for this process: mounted read-only where the
// system lets a process have mounts of its own, otherwise through the filter
// that answers as a read-only file system does.
inline QString rendreLectureSeule(const QString& dossier)
{
    const QString montage = monterEnLectureSeule(dossier);
    if (montage.isEmpty())
        return montage;
    const QString filtre = refuserCommeLectureSeule();
    return filtre.isEmpty() ? filtre : montage + QStringLiteral("; ") + filtre;
}

// Fills the disk of the folder with a file of that name until no byte more fits.
inline bool remplirDisque(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bloc(4096, 'r');
    while (f.write(bloc) == bloc.size()) {
    }
    // The last partial block.
    while (f.write("r", 1) == 1) {
    }
    return true;
}

// Locks a file for real for the rest of its life: without write permission for
// an ordinary user, immutable for the super-user, who passes over permissions.
// Undone on destruction, so that the test's folder can be removed.
class Verrou {
public:
    explicit Verrou(const QString& chemin) : chemin_(chemin)
    {
        if (::geteuid() != 0) {
            permissions_ = QFile::permissions(chemin);
            actif_ = QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ReadUser);
            moyen_ = QStringLiteral("read-only permissions");
            return;
        }
        const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        int attributs = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0) {
            attributs |= FS_IMMUTABLE_FL;
            actif_ = ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
        }
        ::close(fd);
        immuable_ = actif_;
        moyen_ = QStringLiteral("immutable attribute");
    }
    ~Verrou()
    {
        if (!actif_)
            return;
        if (!immuable_) {
            QFile::setPermissions(chemin_, permissions_);
            return;
        }
        const int fd = ::open(QFile::encodeName(chemin_).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        int attributs = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0) {
            attributs &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &attributs);
        }
        ::close(fd);
    }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

    bool actif() const { return actif_; }
    QString moyen() const { return moyen_; }

private:
    QString chemin_;
    QFileDevice::Permissions permissions_;
    bool actif_ = false;
    bool immuable_ = false;
    QString moyen_;
};

// A folder of a file system that the system mounted read-only (/sys or /proc
// in most containers), when there is one.
inline std::optional<QString> dossierEnLectureSeule()
{
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& ligne : f.readAll().split('\n')) {
        const QList<QByteArray> champs = ligne.split(' ');
        if (champs.size() < 6)
            continue;
        const QString point = QString::fromUtf8(champs[4]);
        const QList<QByteArray> options = champs[5].split(',');
        if (!options.contains("ro"))
            continue;
        if (point == QLatin1String("/sys") || point.startsWith(QLatin1String("/sys/")) ||
            point.startsWith(QLatin1String("/proc/")))
            if (QFileInfo(point).isDir())
                return point;
    }
    return std::nullopt;
}

// How sousVerrou kept the file from being changed.
enum class ModeVerrou {
    Verrouille,          // the file is locked (Verrou)
    LectureSeule,        // its folder is mounted read-only (in a child process)
    AutreLectureSeule,   // the writing went to a folder that the system mounted read-only
};
struct EssaiSousVerrou {
    Rapport rapport;
    ModeVerrou mode = ModeVerrou::Verrouille;
};

// Runs `travail`, which writes over the file of that name in the folder it
// is given, while that file may not be changed, by the first real way this
// system offers: the file locked (Verrou); its folder mounted read-only in a
// child process; or, with `autreDossier`, the write aimed at a folder that
// the system itself mounted read-only (no earlier file there).
inline EssaiSousVerrou sousVerrou(const QString& chemin, const std::function<QStringList(const QString& dossier)>& travail,
                                  bool autreDossier = true)
{
    EssaiSousVerrou essai;
    const QString dossier = QFileInfo(chemin).absolutePath();
    {
        Verrou verrou(chemin);
        if (verrou.actif()) {
            essai.rapport.termine = true;
            essai.rapport.valeurs = travail(dossier);
            return essai;
        }
    }
    essai.mode = ModeVerrou::LectureSeule;
    essai.rapport = dansUnEnfant([&] { return rendreLectureSeule(dossier); }, [&] { return travail(dossier); });
    if (essai.rapport.termine)
        return essai;
    const std::optional<QString> lectureSeule = dossierEnLectureSeule();
    if (autreDossier && lectureSeule) {
        essai.mode = ModeVerrou::AutreLectureSeule;
        essai.rapport = Rapport{true, travail(*lectureSeule), QString()};
        return essai;
    }
    essai.rapport.probleme = QStringLiteral("no real way to lock a file here: ") + essai.rapport.probleme;
    return essai;
}

// Every name in the folder, hidden ones included, sorted.
inline QStringList contenuDossier(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

inline bool ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// Text meant for the user holds none of the system's English error texts.
inline bool sansTexteAnglais(const QString& message)
{
    for (const char* anglais : {"Permission denied", "Unknown error", "No space", "Read-only", "No such file",
                                "too large", "Is a directory", "Not a directory", "error"})
        if (message.contains(QLatin1String(anglais), Qt::CaseInsensitive))
            return false;
    return true;
}

} // namespace pannes

// Failures show texts as they read.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}
