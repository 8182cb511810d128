#pragma once
// A file's extended attributes as tests set and read them, without the
// command-line tools: a POSIX access list (ACL) in the system's own form,
// user attributes, and the append-only and immutable marks (chattr +a, +i).

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <linux/fs.h>
#include <map>
#include <string>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace brennvik {

// One entry of an access list: what it is for (kAclUser …), its permissions
// (4 read, 2 write, 1 run) and the user or group it names.
struct AccessEntry {
    uint16_t tag;
    uint16_t permissions;
    uint32_t id;
};
enum : uint16_t {
    kAclOwner = 0x01,
    kAclUser = 0x02,
    kAclOwningGroup = 0x04,
    kAclGroup = 0x08,
    kAclMask = 0x10,
    kAclOthers = 0x20,
};
// The id of the entries that name no one: owner, owning group, mask, others.
constexpr uint32_t kAclNoId = 0xFFFFFFFF;

constexpr const char *kAccessListAttribute = "system.posix_acl_access";

// The value of system.posix_acl_access for these entries, given in the
// system's order (by kind, then id), as the system hands it back.
inline QByteArray AccessList(std::initializer_list<AccessEntry> entries) {
    QByteArray value;
    const auto put = [&value](uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) value += char((number >> (8 * i)) & 0xFF);
    };
    put(2, 4);  // the form's version
    for (const AccessEntry &e : entries) {
        put(e.tag, 2);
        put(e.permissions, 2);
        put(e.id, 4);
    }
    return value;
}

// Sets an extended attribute; the system's reason when it will not.
inline std::string SetAttribute(const QString &path, const char *name, const QByteArray &value) {
    if (::setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0)
        return {};
    return std::strerror(errno);
}

// Every extended attribute of a file that the caller may read: its value in
// hexadecimal by its name.
inline std::map<std::string, std::string> AttributesOf(const QString &path) {
    const QByteArray file = QFile::encodeName(path);
    std::map<std::string, std::string> attributes;
    QByteArray names(1 << 16, '\0');
    const ssize_t length = ::listxattr(file.constData(), names.data(), size_t(names.size()));
    for (ssize_t at = 0; at < length; at += ssize_t(std::strlen(names.constData() + at)) + 1) {
        const char *name = names.constData() + at;
        QByteArray value(1 << 16, '\0');
        const ssize_t size = ::getxattr(file.constData(), name, value.data(), size_t(value.size()));
        value.resize(size < 0 ? 0 : qsizetype(size));
        attributes[name] = value.toHex().toStdString();
    }
    return attributes;
}

// Sets a file's or folder's marks (FS_APPEND_FL, FS_IMMUTABLE_FL, or 0 to
// clear them); the system's reason when it will not.
inline std::string SetFileMarks(const QString &path, int marks) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    int flags = 0;
    std::string error;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        error = std::strerror(errno);
    } else {
        flags = (flags & ~(FS_APPEND_FL | FS_IMMUTABLE_FL)) | marks;
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) error = std::strerror(errno);
    }
    ::close(fd);
    return error;
}

}  // namespace brennvik
