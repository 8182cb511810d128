#pragma once
// What a document last read from its file or wrote there, so that a save
// can tell whether the file still holds it or another program or document
// has written there since. The bytes' digest is kept, not the time of the
// change: a change within one tick of the file system's clock keeps the time.

#include "FileProblems.h"

#include <QByteArray>
#include <QString>

namespace brennvik {

struct FileStamp {
    bool known = false;
    qint64 size = 0;
    QByteArray digest;
};

FileStamp StampOf(const QByteArray &bytes);

// What a file holds now against what was stamped.
struct FileSince {
    enum class State {
        Same,     // the stamped bytes, or nothing to compare: no stamp, no file, no regular file
        Changed,  // other bytes
        Unknown,  // the file is there but could not be read
    };
    State state = State::Same;
    FileProblem problem = FileProblem::None;  // why it could not be read
    QString error;                            // the system's text for it
};

// A file gone since, or something that is no regular file, is no change to
// ask about: a save there makes a new file, or says what is wrong.
FileSince CheckFileSince(const QString &path, const FileStamp &stamp);

}  // namespace brennvik
