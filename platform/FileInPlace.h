#pragma once
// Writing a file where it lies, for a file that a new file of the user's
// cannot replace without changing who may do what with it (another owner's
// file the user may write). Owner, group, permissions, access list,
// attributes and every other name of the file stay as they are. The room is
// reserved before a byte is written and the old bytes go back should the
// writing fail, so neither a full disk nor a failed write leaves it cut.

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/types.h>

namespace brennvik {

// Writes all of `size` bytes at an offset of an open file: false, with errno
// set, when the system took fewer (a full disk that takes none says ENOSPC).
bool WriteAllAt(int fd, const char *at, qint64 size, off_t offset);

// Puts exactly these bytes in the regular file `name`: 0, or the error
// number of the step that failed, the file then holding what it held.
int WriteFileInPlace(const QByteArray &name, const QByteArray &bytes);

}  // namespace brennvik

#endif
