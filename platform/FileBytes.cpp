#include "FileBytes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include "FileAttributes.h"
#include "FileInPlace.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#include <QTemporaryFile>
#endif

namespace brennvik {

namespace {

// The file a path names: a link's target, followed as far as it goes, so
// that a save replaces the target and the link stays.
QString LinkTarget(const QString &path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

}  // namespace

#ifdef Q_OS_UNIX

namespace {

// Bytes asked for at a time: a file that grows while it is read stops
// being read at the limit.
constexpr qsizetype kReadChunk = 1 << 16;

// Tries at a name of our own before giving up: another file may hold one.
constexpr int kNameTries = 16;

// What a file that is not regular is; None for a regular file.
FileProblem KindProblem(mode_t mode) {
    if (S_ISREG(mode)) return FileProblem::None;
    if (S_ISDIR(mode)) return FileProblem::IsFolder;
    if (S_ISFIFO(mode)) return FileProblem::IsPipe;
    if (S_ISSOCK(mode)) return FileProblem::IsSocket;
    return FileProblem::IsDevice;
}

// The text the system gives for a kind of file it does not read or write.
QString KindError(FileProblem problem) {
    return problem == FileProblem::IsFolder ? qt_error_string(EISDIR) : QString();
}

// A refused access means `denied`: looking a path up is refused by a folder
// on the way, opening a file by the file's own permissions.
FileBytesRead ReadFailed(const QString &path, int error, FileProblem denied) {
    FileBytesRead r;
    r.problem = ProblemOfError(error, path, denied);
    r.error = qt_error_string(error);
    return r;
}

FileBytesWrite WriteFailed(const QString &path, int error, FileProblem denied) {
    FileBytesWrite w;
    w.problem = ProblemOfError(error, path, denied);
    w.error = qt_error_string(error);
    return w;
}

// Reads an open regular file to its end, or to one byte past the limit.
bool ReadToEnd(int fd, qint64 limit, QByteArray *bytes) {
    for (;;) {
        const qsizetype at = bytes->size();
        bytes->resize(at + kReadChunk);
        const ssize_t n = ::read(fd, bytes->data() + at, size_t(kReadChunk));
        bytes->resize(at + std::max<qsizetype>(n, 0));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0;
        if (bytes->size() > limit) return true;
    }
}

// A name of its own beside the target, short whatever the target's.
QByteArray ShortName(const QByteArray &folder) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = folder + "/.brennvik-";
    for (int i = 0; i < 6; ++i) name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
}

// The file a new one replaces: what it is, and its extended attributes.
struct Original {
    const struct stat *info;
    const FileAttributes *attributes;
};

// The new file, written whole and on the disk under `name` beside the
// target. Where the system allows it the file has no name while it is
// written, so a program ended during the write leaves nothing behind.
struct Staged {
    int error = 0;             // errno of the step that failed
    bool writeFailed = false;  // the writing itself failed: another way would fail the same
    // The new file could not be the original's like: its owner or group,
    // or an attribute, would be another's. Nothing is left of it.
    bool unlike = false;
    QByteArray name;
};

// A file written only to learn whether the folder and its disk take it is
// never given a name where it can do without: a folder that lets nothing be
// removed (append-only) would keep it.
enum class StagedFor { kReplacing, kTrial };

Staged Stage(const QByteArray &folder, const QByteArray &bytes, const Original *original, bool unnamed,
             StagedFor purpose = StagedFor::kReplacing) {
    Staged s;
    int fd = -1;
#ifdef O_TMPFILE
    if (unnamed) fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    if (unnamed) errno = EOPNOTSUPP;
#endif
    for (int i = 0; !unnamed && fd < 0 && i < kNameTries; ++i) {
        s.name = ShortName(folder);
        fd = ::open(s.name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        s.error = errno;
        s.name.clear();
        return s;
    }
    // The target's owner and group stay, or the new file does not take its
    // place: a user may give a file only to themselves and to their groups,
    // and the owner's rights come from the permissions alone.
    if (original) {
        const struct stat &was = *original->info;
        if (::fchown(fd, was.st_uid, was.st_gid) != 0) (void)!::fchown(fd, uid_t(-1), was.st_gid);
        struct stat made;
        s.unlike = ::fstat(fd, &made) != 0 || made.st_uid != was.st_uid || made.st_gid != was.st_gid;
    }
    // Its attributes and permissions are set after, as a change of owner
    // clears some. A new file gets the usual ones.
    bool written = !s.unlike && WriteAllAt(fd, bytes.constData(), bytes.size(), 0);
    if (written && original)
        s.unlike = !GiveFileAttributes(fd, *original->attributes, original->info->st_mode & 07777);
    written = written && !s.unlike && ::fsync(fd) == 0;
    if (!written && !s.unlike) {
        s.error = errno;
        s.writeFailed = true;
    }
    if (written && unnamed && purpose == StagedFor::kReplacing) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int i = 0; i < kNameTries; ++i) {
            s.name = ShortName(folder);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, s.name.constData(), AT_SYMLINK_FOLLOW) == 0) break;
            s.name.clear();
            if (errno != EEXIST) break;
        }
        if (s.name.isEmpty()) s.error = errno;
    }
    if (::close(fd) != 0 && !s.error) s.error = errno;
    if ((s.error || s.unlike) && !s.name.isEmpty()) {
        ::unlink(s.name.constData());
        s.name.clear();
    }
    return s;
}

}  // namespace

FileBytesRead ReadFileBytes(const QString &path, qint64 limit) {
    if (path.isEmpty()) return ReadFailed(path, ENOENT, FileProblem::NotFound);
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // The file itself, not a link to it, is judged, before it is opened.
    if (::stat(name.constData(), &info) != 0) return ReadFailed(path, errno, FileProblem::FolderNoAccess);
    FileBytesRead r;
    r.problem = KindProblem(info.st_mode);
    if (r.problem == FileProblem::None && info.st_size > limit) r.problem = FileProblem::TooLarge;
    if (r.problem != FileProblem::None) {
        r.error = KindError(r.problem);
        return r;
    }
    // Not waiting in the open should a pipe have taken the file's place.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ReadFailed(path, errno, FileProblem::NoPermission);
    if (::fstat(fd, &info) == 0) r.problem = KindProblem(info.st_mode);
    if (r.problem == FileProblem::None) {
        r.bytes.reserve(qsizetype(std::min<qint64>(info.st_size, limit)) + 1);
        if (!ReadToEnd(fd, limit, &r.bytes)) {
            const int error = errno;
            ::close(fd);
            return ReadFailed(path, error, FileProblem::NoPermission);
        }
        if (r.bytes.size() > limit) r.problem = FileProblem::TooLarge;
    }
    ::close(fd);
    if (r.problem != FileProblem::None) {
        r.bytes.clear();
        r.error = KindError(r.problem);
        return r;
    }
    r.ok = true;
    return r;
}

namespace {

// What refuses to replace the file a link or path leads to, before anything
// is written: something of another kind in its place, or a file the user
// may not write. `info` takes what the file is, when there is one.
FileBytesWrite CheckTarget(const QString &target, struct stat *info, bool *exists) {
    *exists = false;
    FileBytesWrite w;
    const QByteArray name = QFile::encodeName(target);
    if (target.isEmpty() || ::stat(name.constData(), info) != 0) {
        // No file of that name yet: the save makes one.
        if (target.isEmpty() || errno == ENOENT) {
            w.ok = true;
            return w;
        }
        return WriteFailed(target, errno, FileProblem::FolderNoAccess);
    }
    *exists = true;
    if (!S_ISREG(info->st_mode)) {
        w.problem = KindProblem(info->st_mode);
        w.error = KindError(w.problem);
        return w;
    }
    // A read-only mark, or another's file, is how a file is kept from
    // change: the new file beside it would take its place unasked.
    if (::access(name.constData(), W_OK) != 0) return WriteFailed(target, errno, FileProblem::NoPermission);
    w.ok = true;
    return w;
}

}  // namespace

FileBytesWrite CheckFileReplaceable(const QString &path) {
    struct stat info;
    bool exists = false;
    return CheckTarget(LinkTarget(path), &info, &exists);
}

FileBytesWrite CheckFileWritable(const QString &path, qint64 bytes) {
    FileBytesWrite check = CheckFileReplaceable(path);
    if (!check.ok) return check;
    const QString target = LinkTarget(path);
    // A mark on the file (append-only, immutable) refuses its replacing as
    // it refuses an open for writing, which changes nothing of it.
    const QByteArray name = QFile::encodeName(target);
    if (const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); fd >= 0)
        ::close(fd);
    else if (errno != ENOENT)
        return WriteFailed(target, errno, FileProblem::NoPermission);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const QByteArray trial(qsizetype(bytes), '\0');
    Staged staged = Stage(folder, trial, nullptr, true, StagedFor::kTrial);
    if (staged.error && !staged.writeFailed) staged = Stage(folder, trial, nullptr, false, StagedFor::kTrial);
    // The file there is writable by now: what refuses is the folder or its disk.
    if (staged.error) return WriteFailed(target, staged.error, FileProblem::FolderNotWritable);
    if (!staged.name.isEmpty()) ::unlink(staged.name.constData());
    return check;
}

FileBytesWrite WriteFileBytes(const QString &path, const QByteArray &bytes) {
    const QString target = LinkTarget(path);
    struct stat info;
    bool exists = false;
    if (FileBytesWrite refused = CheckTarget(target, &info, &exists); !refused.ok) return refused;
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const FileAttributes attributes = exists ? ReadFileAttributes(targetName) : FileAttributes();
    const Original original{&info, &attributes};
    const Original *existing = exists ? &original : nullptr;
    Staged staged;
    staged.unlike = !attributes.complete;
    if (!staged.unlike) staged = Stage(folder, bytes, existing, true);
    if (staged.error && !staged.writeFailed) staged = Stage(folder, bytes, existing, false);
    // A file no new one can stand in for is written where it lies; the
    // checks above have let the user write it.
    if (staged.unlike) {
        const int error = WriteFileInPlace(targetName, bytes);
        if (error) return WriteFailed(target, error, FileProblem::NoPermission);
        FileBytesWrite w;
        w.ok = true;
        return w;
    }
    // Nothing may be made in a folder the user may not write.
    if (staged.error) return WriteFailed(target, staged.error, FileProblem::FolderNotWritable);
    if (::rename(staged.name.constData(), targetName.constData()) != 0) {
        const int error = errno;
        // A folder that lets nothing in it be removed (append-only) keeps
        // the new file under its hidden name.
        ::unlink(staged.name.constData());
        return WriteFailed(target, error, FileProblem::FolderNotWritable);
    }
    FileBytesWrite w;
    w.ok = true;
    return w;
}

#else  // not Unix: the toolkit's checks and its save file

FileBytesRead ReadFileBytes(const QString &path, qint64 limit) {
    FileBytesRead r;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) r.problem = info.isDir() ? FileProblem::IsFolder : FileProblem::IsDevice;
    else if (info.size() > limit) r.problem = FileProblem::TooLarge;
    if (r.problem != FileProblem::None) return r;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) r.bytes = file.read(limit + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        r.bytes.clear();
        r.error = file.errorString();
        r.problem = ReadProblem(FileFactsOf(path));
        return r;
    }
    if (r.bytes.size() > limit) {
        r.bytes.clear();
        r.problem = FileProblem::TooLarge;
        return r;
    }
    r.ok = true;
    return r;
}

FileBytesWrite CheckFileReplaceable(const QString &path) {
    FileBytesWrite w;
    const QFileInfo info(LinkTarget(path));
    if (info.exists() && !info.isFile()) w.problem = info.isDir() ? FileProblem::IsFolder : FileProblem::IsDevice;
    else if (info.exists() && !info.isWritable()) w.problem = FileProblem::NoPermission;
    w.ok = w.problem == FileProblem::None;
    return w;
}

FileBytesWrite CheckFileWritable(const QString &path, qint64 bytes) {
    FileBytesWrite check = CheckFileReplaceable(path);
    QTemporaryFile file(QFileInfo(LinkTarget(path)).absolutePath() + QStringLiteral("/.brennvik-XXXXXX"));
    if (check.ok && !(file.open() && file.write(QByteArray(qsizetype(bytes), '\0')) == bytes && file.flush())) {
        check.ok = false;
        check.error = file.errorString();
        check.problem = WriteProblem(FileFactsOf(path), bytes);
    }
    return check;
}

FileBytesWrite WriteFileBytes(const QString &path, const QByteArray &bytes) {
    FileBytesWrite w;
    const QFileInfo info(LinkTarget(path));
    if (info.exists() && !info.isFile()) {
        w.problem = info.isDir() ? FileProblem::IsFolder : FileProblem::IsDevice;
        return w;
    }
    QSaveFile file(path);
    // Unbuffered, so that a write the disk cuts short fails here.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (!written) {
        w.error = file.errorString();
        file.cancelWriting();
        w.problem = WriteProblem(FileFactsOf(path), bytes.size());
        return w;
    }
    w.ok = true;
    return w;
}

#endif

}  // namespace brennvik
