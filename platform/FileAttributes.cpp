#include "FileAttributes.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace brennvik {

#ifdef Q_OS_LINUX

namespace {

// The access list is a value like the others, but it sets the group's
// permissions (its mask) as it is set.
const char kAccessList[] = "system.posix_acl_access";

// A list or value read whole: asked for its size, then read, again when it
// grew in between. -1 with errno on failure.
template <typename Read>
ssize_t ReadWhole(QByteArray *into, Read read) {
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size <= 0) {
            into->clear();
            return size;
        }
        into->resize(qsizetype(size));
        const ssize_t got = read(into->data(), size_t(size));
        if (got >= 0) {
            into->resize(qsizetype(got));
            return got;
        }
        if (errno != ERANGE) return -1;
    }
}

// Whether an open file has an attribute with this value already (a label
// the system gives every new file of the folder), which then needs no right
// to set.
bool HasAttribute(int fd, const QByteArray &name, const QByteArray &value) {
    QByteArray has;
    return ReadWhole(&has, [&](char *to, size_t size) { return ::fgetxattr(fd, name.constData(), to, size); }) >= 0 &&
           has == value;
}

}  // namespace

FileAttributes ReadFileAttributes(const QByteArray &path) {
    FileAttributes attributes;
    QByteArray names;
    if (ReadWhole(&names, [&](char *to, size_t size) { return ::listxattr(path.constData(), to, size); }) < 0) {
        // A file system without them holds none.
        attributes.complete = errno == ENOTSUP;
        return attributes;
    }
    for (qsizetype at = 0; at < names.size(); at += qsizetype(std::strlen(names.constData() + at)) + 1) {
        const QByteArray name(names.constData() + at);
        QByteArray value;
        const auto read = [&](char *to, size_t size) { return ::getxattr(path.constData(), name.constData(), to, size); };
        if (ReadWhole(&value, read) < 0) {
            // One removed meanwhile is gone from the file too.
            if (errno != ENODATA) attributes.complete = false;
            continue;
        }
        attributes.values.emplace_back(name, value);
    }
    return attributes;
}

bool GiveFileAttributes(int fd, const FileAttributes &attributes, mode_t mode) {
    // The others first, while the file may still be written (a user
    // attribute needs that); then the permissions, then the access list, so
    // that its mask, not the permissions, sets what the group may.
    const QByteArray *accessList = nullptr;
    for (const auto &[name, value] : attributes.values) {
        if (name == kAccessList) {
            accessList = &value;
            continue;
        }
        if (!HasAttribute(fd, name, value) &&
            ::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return false;
    }
    if (::fchmod(fd, mode) != 0) return false;
    if (accessList) return ::fsetxattr(fd, kAccessList, accessList->constData(), size_t(accessList->size()), 0) == 0;
    // A list the new file took from its folder's default one goes: the file
    // it replaces had none.
    return ::fremovexattr(fd, kAccessList) == 0 || errno == ENODATA || errno == ENOTSUP;
}

#elif defined(Q_OS_UNIX)  // no extended attributes carried over

FileAttributes ReadFileAttributes(const QByteArray &) { return {}; }

bool GiveFileAttributes(int fd, const FileAttributes &, mode_t mode) { return ::fchmod(fd, mode) == 0; }

#endif

}  // namespace brennvik
