#include "FileStamps.h"

#include "FileBytes.h"

#include <QCryptographicHash>

namespace brennvik {

FileStamp StampOf(const QByteArray &bytes) {
    return {true, bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256)};
}

bool FileChangedSince(const QString &path, const FileStamp &stamp) {
    if (!stamp.known) return false;
    // Read no further than the stamped size: a file grown past it has changed.
    const FileBytesRead now = ReadFileBytes(path, stamp.size);
    if (now.problem == FileProblem::TooLarge) return true;
    if (!now.ok) return false;
    return now.bytes.size() != stamp.size || StampOf(now.bytes).digest != stamp.digest;
}

}  // namespace brennvik
