#pragma once
// Files that are not plain files, as tests make them: a named pipe with a
// program writing into it, a sparse file of any size, a socket; and small
// file systems of their own, full or read-only.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QString>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace brennvik {

inline QString MakePipe(const QString &path) {
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
    return path;
}

// A file of `size` bytes that takes no room on the disk.
inline QString MakeSparseFile(const QString &path, qint64 size) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size)) << path.toStdString();
    return path;
}

// A socket's name in the file system; the socket stays bound while the
// object lives.
class SocketFile {
public:
    explicit SocketFile(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        EXPECT_LT(size_t(name.size()), sizeof address.sun_path);
        std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    }
    ~SocketFile() { ::close(m_fd); }
    SocketFile(const SocketFile &) = delete;
    SocketFile &operator=(const SocketFile &) = delete;

private:
    int m_fd;
};

// Another program at the other end of a named pipe: while it lives, it
// writes `bytes` to whoever opens the pipe for reading. A program that opens
// the pipe then reads those bytes instead of waiting for ever, so a test of
// it fails instead of hanging.
class PipeWriter {
public:
    PipeWriter(const QString &path, const QByteArray &bytes)
        : m_thread([this, name = QFile::encodeName(path), bytes] {
              while (!m_stop) {
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  struct stat info;
                  if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode))
                      (void)!::write(fd, bytes.constData(), size_t(bytes.size()));
                  if (fd >= 0) ::close(fd);
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          }) {}
    ~PipeWriter() {
        m_stop = true;
        m_thread.join();
    }
    PipeWriter(const PipeWriter &) = delete;
    PipeWriter &operator=(const PipeWriter &) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// A small file system of its own at a folder while the object lives: tmpfs
// of a size, or another kind with mount's options, holding empty files of
// the names given, and mounted read-only when asked. The calling thread
// alone sees it: it takes a mount namespace of its own, so nothing is left
// mounted for the rest of the machine should the test end early. Mounting
// needs root's rights to administer the system; without them ok() is false.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString &path, const char *type = "tmpfs", const char *options = "size=1m",
                             const QStringList &files = {}, bool readOnly = false)
        : m_path(path) {
        Mount(type, options, files, readOnly);
    }
    ~SmallFileSystem() {
        if (m_mounted) ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool ok() const { return m_error.isEmpty(); }
    std::string error() const { return m_error.toStdString(); }
    const QString &path() const { return m_path; }

    // Takes every byte left with a file of that name: the next write that
    // needs room fails for a full disk.
    void FillUp(const QString &name = QStringLiteral(".filler")) {
        const int fd = ::open(QFile::encodeName(m_path + "/" + name).constData(), O_CREAT | O_WRONLY | O_APPEND, 0600);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const QByteArray block(4096, 'x');
        ssize_t n = 0;
        for (qsizetype size = block.size(); size > 0; size /= 2)
            while ((n = ::write(fd, block.constData(), size_t(size))) > 0) {}
        const int error = errno;
        ::close(fd);
        ASSERT_EQ(n, -1);
        ASSERT_EQ(error, ENOSPC) << std::strerror(error);
    }

private:
    void Mount(const char *type, const char *options, const QStringList &files, bool readOnly) {
        const QByteArray name = QFile::encodeName(m_path);
        const QByteArray all = QByteArray(options) + (*options ? "," : "") + "mode=0777";
        if (!QDir().mkpath(m_path)) return Fail("mkdir");
        if (::unshare(CLONE_NEWNS) != 0) return Fail("unshare");
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Fail("private mounts");
        if (::mount(type, name.constData(), type, 0, all.constData()) != 0) return Fail("mount");
        m_mounted = true;
        for (const QString &file : files) {
            const int fd = ::open(QFile::encodeName(m_path + "/" + file).constData(), O_CREAT | O_WRONLY, 0666);
            if (fd < 0) return Fail("create");
            ::close(fd);
        }
        if (readOnly && ::mount("none", name.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return Fail("remount");
    }
    void Fail(const char *step) { m_error = QString::fromLatin1(step) + ": " + QString::fromLocal8Bit(std::strerror(errno)); }

    QString m_path;
    QString m_error;
    bool m_mounted = false;
};

// A folder on a small file system mounted read-only, holding empty files of
// the names given, while the object lives.
class ReadOnlyMount : public SmallFileSystem {
public:
    ReadOnlyMount(const QString &path, const QStringList &files)
        : SmallFileSystem(path, "tmpfs", "size=1m", files, true) {}
};

}  // namespace brennvik
