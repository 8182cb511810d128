#include "FileStamps.h"

#include "FileBytes.h"

#include <QCryptographicHash>

namespace brennvik {

FileStamp StampOf(const QByteArray &bytes) {
    return {true, bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256)};
}

FileSince CheckFileSince(const QString &path, const FileStamp &stamp) {
    FileSince since;
    if (!stamp.known) return since;
    // Read no further than the stamped size: a file grown past it has changed.
    const FileBytesRead now = ReadFileBytes(path, stamp.size);
    switch (now.problem) {
    case FileProblem::None:
        if (now.bytes.size() != stamp.size || StampOf(now.bytes).digest != stamp.digest)
            since.state = FileSince::State::Changed;
        return since;
    case FileProblem::TooLarge: since.state = FileSince::State::Changed; return since;
    case FileProblem::NotFound:
    case FileProblem::FolderNotFound:
    case FileProblem::IsFolder:
    case FileProblem::IsPipe:
    case FileProblem::IsDevice:
    case FileProblem::IsSocket: return since;
    default:
        // A file that cannot be read may hold anything: never taken as unchanged.
        since.state = FileSince::State::Unknown;
        since.problem = now.problem;
        since.error = now.error;
        return since;
    }
}

}  // namespace brennvik
