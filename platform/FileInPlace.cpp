#include "FileInPlace.h"

#ifdef Q_OS_UNIX

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace brennvik {

namespace {

bool ReadAllAt(int fd, char *at, qint64 size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, at, size_t(std::min<qint64>(size, 1 << 30)), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;  // shorter than it said: another writer
            return false;
        }
        at += n;
        size -= n;
        offset += n;
    }
    return true;
}

// Room for `size` bytes from the start, taken before anything is written.
// Where the file system cannot reserve it, its free room must hold what the
// file grows by.
int ReserveRoom(int fd, qint64 size, qint64 oldSize) {
#ifdef FALLOC_FL_KEEP_SIZE
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size)) == 0) return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
#endif
    // A file system that tells no size (a memory one) has no room to count.
    struct statvfs disk;
    if (size <= oldSize || ::fstatvfs(fd, &disk) != 0 || disk.f_blocks == 0) return 0;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize) < size - oldSize ? ENOSPC : 0;
}

// Gives back room reserved past the old end that a failed write leaves unused.
void ReleaseRoom(int fd, qint64 size, qint64 oldSize) {
#ifdef FALLOC_FL_PUNCH_HOLE
    if (size > oldSize)
        (void)!::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, off_t(oldSize), off_t(size - oldSize));
#else
    Q_UNUSED(fd);
    Q_UNUSED(size);
    Q_UNUSED(oldSize);
#endif
}

}  // namespace

bool WriteAllAt(int fd, const char *at, qint64 size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, at, size_t(std::min<qint64>(size, 1 << 30)), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        at += n;
        size -= n;
        offset += n;
    }
    return true;
}

int WriteFileInPlace(const QByteArray &name, const QByteArray &bytes) {
    // A file the user may write but not read is written without its old
    // bytes to put back; the room reserved keeps a full disk from cutting it.
    bool readable = true;
    int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        readable = false;
        fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0) return errno;
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
    const qint64 oldSize = info.st_size;
    const qint64 size = bytes.size();
    // What the new bytes cover of the old ones; past them the file stays as
    // it is until it is cut to its new length, last.
    QByteArray old;
    if (!error && readable) {
        old.resize(qsizetype(std::min(oldSize, size)));
        if (!ReadAllAt(fd, old.data(), old.size(), 0)) error = errno;
    }
    if (!error && size > 0 && (error = ReserveRoom(fd, size, oldSize)) != 0) ReleaseRoom(fd, size, oldSize);
    if (error) {
        ::close(fd);
        return error;
    }
    if (!WriteAllAt(fd, bytes.constData(), size, 0) || ::fdatasync(fd) != 0 ||
        (size < oldSize && ::ftruncate(fd, off_t(size)) != 0)) {
        error = errno;
        if (readable) (void)!WriteAllAt(fd, old.constData(), old.size(), 0);
        (void)!::ftruncate(fd, off_t(oldSize));
        ReleaseRoom(fd, size, oldSize);
        ::fsync(fd);
        ::close(fd);
        return error;
    }
    error = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

}  // namespace brennvik

#endif
