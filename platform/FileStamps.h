#pragma once
// What a document last read from its file or wrote there, so that a save
// can tell whether the file still holds it or another program or document
// has written there since. The bytes' digest is kept, not the time of the
// change: a change within one tick of the file system's clock keeps the time.

#include <QByteArray>
#include <QString>

namespace brennvik {

struct FileStamp {
    bool known = false;
    qint64 size = 0;
    QByteArray digest;
};

FileStamp StampOf(const QByteArray &bytes);

// True when the regular file at `path` holds other bytes than those stamped.
// A missing file, something that is no regular file, a file that cannot be
// read and an unknown stamp tell nothing of the kind: false (a save there
// says what is wrong, if anything is).
bool FileChangedSince(const QString &path, const FileStamp &stamp);

}  // namespace brennvik
