#pragma once
// Tests of what an ordinary user may read and write. Root may read and
// write any file, so where the tests run as root the calling thread takes
// the rights of the user "nobody" for a while: only this thread, whose file
// calls are the program's, and the saved user stays root, so that it can
// take root's rights back after.

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace brennvik {

constexpr uid_t kOrdinaryUser = 65534;  // nobody
constexpr gid_t kOrdinaryGroup = 65534;

// Whether the tests can make files of another user (root's) for the ordinary
// user to meet.
inline bool RunningAsRoot() { return ::geteuid() == 0; }

// Whether the tests can act as an ordinary user: as root, only where the
// system lets root take another user's rights (a container may not).
inline bool CanActAsOrdinaryUser() {
    if (!RunningAsRoot()) return true;
    const pid_t child = ::fork();
    if (child == 0) _exit(::syscall(SYS_setresuid, kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) == 0 ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Gives a file or folder to the user the tests act as, so that the user
// owns it as a user owns the files of their own folders.
inline void GiveToOrdinaryUser(const QString &path) {
    if (RunningAsRoot()) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOrdinaryUser, kOrdinaryGroup), 0)
            << path.toStdString();
    }
}

// While it lives, the thread acts with an ordinary user's rights. As any
// other user the tests act as that user already.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : m_dropped(RunningAsRoot()) {
        if (!m_dropped) return;
        m_groups.resize(size_t(::getgroups(0, nullptr)));
        ::getgroups(int(m_groups.size()), m_groups.data());
        // The raw calls: the library's own would change every thread.
        EXPECT_EQ(::syscall(SYS_setgroups, 0, nullptr), 0);
        EXPECT_EQ(::syscall(SYS_setresgid, kOrdinaryGroup, kOrdinaryGroup, 0), 0);
        EXPECT_EQ(::syscall(SYS_setresuid, kOrdinaryUser, kOrdinaryUser, 0), 0);
        EXPECT_EQ(::getuid(), kOrdinaryUser);
    }
    ~AsOrdinaryUser() {
        if (!m_dropped) return;
        EXPECT_EQ(::syscall(SYS_setresuid, 0, 0, 0), 0);
        EXPECT_EQ(::syscall(SYS_setresgid, 0, 0, 0), 0);
        EXPECT_EQ(::syscall(SYS_setgroups, m_groups.size(), m_groups.data()), 0);
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    bool m_dropped;
    std::vector<gid_t> m_groups;
};

}  // namespace brennvik
