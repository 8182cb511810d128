#pragma once
// Why a file could not be read or written, in terms a user can act on. The
// cause comes from the system's answer to the call that failed: what a path
// looks like afterwards tells too little (a folder that may not be entered
// makes a file that is there look missing).

#include <QString>
#include <QtGlobal>

namespace brennvik {

enum class FileProblem {
    None,
    NameTooLong,         // the path, or a name in it, is longer than the system takes
    NameNotUtf8,         // the system's name holds bytes that are no UTF-8: the program cannot name it
    NotFound,            // no file of that name
    FolderNotFound,      // the folder it should be in does not exist
    NotAFolderOnPath,    // something on the way to it is no folder
    FolderNoAccess,      // a folder on the way to it may not be entered
    IsFolder,            // the name is a folder's
    IsPipe,              // a named pipe: opening it waits for a writer
    IsDevice,            // a device: it may never end
    IsSocket,            // a socket: no file to open
    TooLarge,            // larger than the program reads
    NoPermission,        // the file exists but may not be read, or written
    FolderNotWritable,   // nothing may be created in its folder (a save needs a temporary file there)
    ReadOnlyFileSystem,  // the file system is mounted read-only
    DiskFull,            // the disk, or the user's quota, took no more bytes
    Other,               // something else: the system's text says what
};

// What an error number the system gave for a call on `path` means. A refused
// access (EACCES) means `denied`: what that depends on the call. An
// operation not permitted (EPERM) is no permission of the file's or the
// folder's, but a mark such as append-only or immutable, or a rule of the
// system: the system's words say it.
FileProblem ProblemOfError(int error, const QString &path, FileProblem denied);

// Why a path names nothing that can be reached: None when it names
// something; `systemText` takes the system's words for the failure.
FileProblem LookUpProblem(const QString &path, QString *systemText = nullptr);

// What a file is used for when it fails, as its message says it.
enum class FileUse { Read, Save, Print };

// The sentence a message gives for a problem. `systemText` is told only
// where the problem has no words of its own.
QString FileProblemText(FileProblem problem, FileUse use, const QString &systemText);
// What a user is told of a name the system refuses for its length.
QString NameTooLongText();
// What a user is told of a name whose bytes are no UTF-8.
QString NameNotUtf8Text();

// Where the system gives no error number: a failure judged by the state of
// the file and its folder afterwards.
struct FileFacts {
    bool nameTooLong = false;
    bool exists = false;
    bool isFolder = false;
    bool readable = false;
    bool writable = false;
    bool folderExists = false;
    bool folderWritable = false;
    qint64 bytesFree = -1;  // on the folder's disk; -1 when unknown
};

FileFacts FileFactsOf(const QString &path);
FileProblem ReadProblem(const FileFacts &facts);
FileProblem WriteProblem(const FileFacts &facts, qint64 bytesToWrite);

}  // namespace brennvik
