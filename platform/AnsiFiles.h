#pragma once
// Whole text files in code page 932, read and written in one go. Writing goes
// to a temporary file beside the target that replaces it only once all is
// written (or, where none can stand in for it, into the file itself, its old
// bytes put back on a failure), so a failure leaves the old file whole.

#include "AnsiCodec.h"
#include "FileProblems.h"
#include "FileStamps.h"

#include <QString>

namespace brennvik {

struct AnsiFileRead {
    bool ok = false;         // the file could be read
    FileProblem problem = FileProblem::None;  // why it could not
    QString error;           // the platform's text when it could not
    QString text;            // line ends as in the file
    QByteArray bytes;        // the file as it is
    // Offset of the first byte that writing `text` back would not reproduce
    // (a byte that is no code page 932, or a code the code page writes another
    // way); -1 when writing it back gives the same bytes.
    qsizetype firstChangedByte = -1;
    bool readable = true;    // false when a byte is no code page 932 at all
};

// The largest file read: a pane takes about three seconds to open a program
// of this size, and twenty times its size in memory.
constexpr qint64 kLargestFileRead = 20 * 1000 * 1000;

// Reads a regular file of at most `limit` bytes; anything else is refused
// before it is opened (FileBytes.h).
AnsiFileRead ReadAnsiFile(const QString &path, qint64 limit = kLargestFileRead);

struct AnsiFileWrite {
    bool ok = false;
    FileProblem problem = FileProblem::None;  // why the file could not be written
    QString error;            // the platform's text when the file could not be written
    qsizetype badChar = -1;   // index of the first character the code page cannot hold; nothing written
    FileStamp written;        // what the file holds after a write that succeeded
};

// Writes exactly the text's bytes: no byte-order mark, no added line end.
AnsiFileWrite WriteAnsiFile(const QString &path, const QString &text);

}  // namespace brennvik
