#pragma once
// Whole files as bytes. Only a regular file is read, and only up to a
// limit: opening a named pipe waits until another program writes into it,
// and a device or a huge file would take all memory. Writing goes to a new
// file under a short name of its own beside the target, which takes the
// target's place only once all is written: a failure leaves the old file
// whole, and a target name of any length leaves room for the new file's. A
// file that no new one can stand in for is written where it lies
// (FileInPlace.h).

#include "FileProblems.h"

#include <QByteArray>
#include <QString>

namespace brennvik {

struct FileBytesRead {
    bool ok = false;
    FileProblem problem = FileProblem::None;  // why the file was not read
    QString error;     // the system's text, where it told one
    QByteArray bytes;  // the whole file
};

// Reads the file a path names (a link's target), when it is a regular file
// of at most `limit` bytes; anything else is refused before it is opened.
FileBytesRead ReadFileBytes(const QString &path, qint64 limit);

struct FileBytesWrite {
    bool ok = false;
    FileProblem problem = FileProblem::None;  // why the file was not written
    QString error;  // the system's text for the step that failed
};

// Puts exactly these bytes in the file a path names (a link's target). A
// folder, pipe, device or socket of that name is left alone, and so is a
// file the user may not write. The new file takes the old one's owner,
// group, permissions and extended attributes (its access list among them);
// where it cannot, the old file is written where it lies.
FileBytesWrite WriteFileBytes(const QString &path, const QByteArray &bytes);

// Whether WriteFileBytes would be refused before writing anything, and why;
// ok when nothing refuses it so far.
FileBytesWrite CheckFileReplaceable(const QString &path);

// Whether WriteFileBytes could put `bytes` bytes in the file a path names:
// nothing refuses to replace it, and its folder takes a new file of that
// size, which is made and removed again to find out. Why not, when it
// cannot: a read-only file system, a folder that takes no file, a full disk.
// The file itself is left as it is, and a named pipe never holds it up.
FileBytesWrite CheckFileWritable(const QString &path, qint64 bytes = 0);

}  // namespace brennvik
