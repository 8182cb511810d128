#pragma once
// A file's extended attributes, its access list (ACL) among them, carried
// over to a new file that takes its place: a replacement without them would
// take away the access the list grants and the marks the user set.

#include <QByteArray>
#include <QtGlobal>

#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/types.h>

namespace brennvik {

struct FileAttributes {
    // False when some could not be read: a replacement would lose them.
    bool complete = true;
    std::vector<std::pair<QByteArray, QByteArray>> values;  // name, value
};

// The attributes of the file a path names (a link's target) that this
// user may read.
FileAttributes ReadFileAttributes(const QByteArray &path);

// Gives an open file, written and owned as the file the attributes came
// from, those attributes and the permissions `mode`. False, with errno set,
// when the file cannot have them all.
bool GiveFileAttributes(int fd, const FileAttributes &attributes, mode_t mode);

}  // namespace brennvik

#endif
