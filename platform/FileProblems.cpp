/*
 * Turns a failure into a FileProblem, and a FileProblem into the sentence a user reads. Where the
 * system gave an error number, ProblemOfError maps it, and a missing name is told apart by whether
 * its name is unnamable and whether its folder is there. LookUpProblem runs that look-up itself
 * and passes FolderNoAccess as the meaning of a refusal. Where no number exists, FileFactsOf
 * gathers the facts once, and ReadProblem or WriteProblem takes the first cause that fits, in a
 * fixed order. Anything unexplained ends as Other, for which FileProblemText adds the system's own
 * words.
 */
#include "FileProblems.h"

#include "AnsiFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace brennvik {

namespace {

// The error of looking a path up; 0 when it names something.
int LookUpError(const QString &path) {
    // An empty path counts as naming nothing.
    if (path.isEmpty()) return ENOENT;
#ifdef Q_OS_UNIX
    struct stat info;
    // stat follows links, so a link whose target is gone answers ENOENT; encodeName gives the
    // bytes the system names files by.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? 0 : errno;
#else
    // Here only existence can be asked, so every failure reads as ENOENT.
    return QFileInfo::exists(path) ? 0 : ENOENT;
#endif
}

// Such a name fails every look-up, so the file and its folder would both
// seem to be missing.
bool IsNameTooLong(const QString &path) { return LookUpError(path) == ENAMETOOLONG; }

// A name the system holds in bytes that are no UTF-8 reaches the program
// with replacement marks in their place, and no file has that name.
bool HoldsUnnamableBytes(const QString &path) { return path.contains(QChar::ReplacementCharacter); }

}  // namespace

FileProblem ProblemOfError(int error, const QString &path, FileProblem denied) {
    switch (error) {
    case 0: return FileProblem::None;
    case ENOENT: {
        // Checked first: a name holding replacement marks is missing whatever its folder holds.
        if (HoldsUnnamableBytes(path)) return FileProblem::NameNotUtf8;
        if (path.isEmpty()) return FileProblem::NotFound;
        // Example: "/a/b/c.txt" missing while "/a/b" is a folder gives NotFound; with "/a/b"
        // missing or a file, it gives FolderNotFound.
        const QString folder = QFileInfo(path).absolutePath();
        return LookUpError(folder) == 0 && QFileInfo(folder).isDir() ? FileProblem::NotFound
                                                                     : FileProblem::FolderNotFound;
    }
    // The caller says what a refusal means: a look-up passes FolderNoAccess, and a call on the
    // file itself may pass NoPermission.
    case EACCES: return denied;
    case ENOTDIR: return FileProblem::NotAFolderOnPath;
    case ENAMETOOLONG: return FileProblem::NameTooLong;
    case EISDIR: return FileProblem::IsFolder;
    case EROFS: return FileProblem::ReadOnlyFileSystem;
    case ENOSPC:
#ifdef EDQUOT
    // A full quota gets the full disk's sentence; not every system defines EDQUOT.
    case EDQUOT:
#endif
        return FileProblem::DiskFull;
    default: return FileProblem::Other;
    }
}

FileProblem LookUpProblem(const QString &path, QString *systemText) {
    const int error = LookUpError(path);
    // Left empty when the look-up succeeded.
    if (systemText) *systemText = error ? qt_error_string(error) : QString();
    // Looking up is refused only by a folder on the way that may not be entered.
    return ProblemOfError(error, path, FileProblem::FolderNoAccess);
}

QString NameTooLongText() {
    return QStringLiteral("名前が長すぎます。パス全体か、その中のファイル名かフォルダ名が、システムの扱える長さを超えています。");
}

QString NameNotUtf8Text() {
    return QStringLiteral("ファイル名かフォルダ名に UTF-8 ではないバイトがあります（「\uFFFD」のところ）。"
                          "このシステムの名前は UTF-8 なので、この名前ではファイルを開けません。"
                          "convmv などで名前を UTF-8 に変えてください（例: convmv -f cp932 -t utf8 --notest 名前）。");
}

QString FileProblemText(FileProblem problem, FileUse use, const QString &systemText) {
    // Save and Print both count as writing in the sentences below.
    const bool writing = use != FileUse::Read;
    switch (problem) {
    case FileProblem::NameTooLong: return NameTooLongText();
    case FileProblem::NameNotUtf8: return NameNotUtf8Text();
    case FileProblem::NotFound: return QStringLiteral("ファイルが見つかりません。");
    case FileProblem::FolderNotFound:
        return writing ? QStringLiteral("保存先のフォルダが見つかりません。") : QStringLiteral("フォルダが見つかりません。");
    case FileProblem::NotAFolderOnPath: return QStringLiteral("パスの途中に、フォルダではないものがあります。");
    case FileProblem::FolderNoAccess:
        return QStringLiteral("フォルダに入る権限がありません。ファイルのあるフォルダか、その上のフォルダのどれかに"
                              "入る権限がありません。");
    case FileProblem::IsFolder:
        return writing ? QStringLiteral("同じ名前のフォルダがあります。") : QStringLiteral("ファイルではなくフォルダです。");
    case FileProblem::NoPermission:
        return writing ? QStringLiteral("ファイルが読み取り専用か、書き込む権限がありません。")
                       : QStringLiteral("ファイルを読む権限がありません。");
    case FileProblem::FolderNotWritable:
        // Printing makes no temporary file, so its sentence leaves out the save's reason.
        if (use == FileUse::Print) return QStringLiteral("フォルダに書き込む権限がありません。");
        return QStringLiteral("フォルダに書き込む権限がありません。保存は同じフォルダに一時ファイルを作ってから"
                              "置き換えるので、ファイルに書き込めてもフォルダへの書き込み権限が必要です。");
    case FileProblem::ReadOnlyFileSystem:
        return QStringLiteral("ファイルシステムが読み取り専用です。書き込めません。");
    case FileProblem::DiskFull: return QStringLiteral("ディスクの空き容量が足りません。");
    case FileProblem::IsPipe: return QStringLiteral("通常のファイルではなく、名前付きパイプです。");
    case FileProblem::IsDevice: return QStringLiteral("通常のファイルではなく、デバイスです。");
    case FileProblem::IsSocket: return QStringLiteral("通常のファイルではなく、ソケットです。");
    case FileProblem::TooLarge:
        // The byte count is grouped the Japanese way, and the MB figure is a whole division by a
        // million, rounded down: 1,500,000 would read 1 MB.
        return QStringLiteral("ファイルが大きすぎます。開けるのは %1 バイト（%2 MB）までです。")
            .arg(QLocale(QLocale::Japanese, QLocale::Japan).toString(kLargestFileRead))
            .arg(kLargestFileRead / 1000000);
    // Both fall through to the general sentence after the switch.
    case FileProblem::None:
    case FileProblem::Other: break;
    }
    const QString what = writing ? QStringLiteral("書き込みに失敗しました。") : QStringLiteral("読み込みに失敗しました。");
    // The system's text is added in full-width brackets only when there is some.
    return systemText.isEmpty() ? what : what + QStringLiteral("（") + systemText + QStringLiteral("）");
}

FileFacts FileFactsOf(const QString &path) {
    FileFacts f;
    if (path.isEmpty()) {
        // With its folder counted as there, ReadProblem calls an empty name NotFound, not
        // FolderNotFound.
        f.folderExists = true;  // no name: no such file
        return f;
    }
    // Asked apart, since QFileInfo tells of such a name only that it does not exist.
    f.nameTooLong = IsNameTooLong(path);
    const QFileInfo file(path);
    f.exists = file.exists();
    f.isFolder = file.isDir();
    f.readable = file.isReadable();
    f.writable = file.isWritable();
    const QFileInfo folder(file.absolutePath());
    f.folderExists = folder.isDir();
    f.folderWritable = folder.isWritable();
    if (f.folderExists) {
        // bytesFree stays -1 when the folder is missing or the disk cannot be asked, and
        // WriteProblem then skips the disk check.
        const QStorageInfo disk(folder.absoluteFilePath());
        if (disk.isValid()) f.bytesFree = disk.bytesAvailable();
    }
    return f;
}

FileProblem ReadProblem(const FileFacts &f) {
    // The first fact that explains the failure wins; a readable file that still failed gives
    // Other.
    if (f.nameTooLong) return FileProblem::NameTooLong;
    if (!f.exists) return f.folderExists ? FileProblem::NotFound : FileProblem::FolderNotFound;
    if (f.isFolder) return FileProblem::IsFolder;
    if (!f.readable) return FileProblem::NoPermission;
    return FileProblem::Other;
}

FileProblem WriteProblem(const FileFacts &f, qint64 bytesToWrite) {
    if (f.nameTooLong) return FileProblem::NameTooLong;
    if (!f.folderExists) return FileProblem::FolderNotFound;
    if (f.isFolder) return FileProblem::IsFolder;
    // A file yet to be made needs no permission of its own, only its folder's.
    if (f.exists && !f.writable) return FileProblem::NoPermission;
    if (!f.folderWritable) return FileProblem::FolderNotWritable;
    // A full disk may cut the write short without any error of its own.
    if (f.bytesFree >= 0 && f.bytesFree < bytesToWrite) return FileProblem::DiskFull;
    return FileProblem::Other;
}

}  // namespace brennvik
