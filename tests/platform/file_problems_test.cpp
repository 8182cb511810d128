/*
 * Tests how file failures are sorted into FileProblem values. ReadProblem and WriteProblem judge a
 * FileFacts snapshot, FileFactsOf gathers that snapshot from the real file system, and
 * ProblemOfError and LookUpProblem name the cause from a system error number for a path. The first
 * test builds facts by hand. The others build real files, deep folders and a symlink loop in a
 * QTemporaryDir, which is removed when the test ends.
 */
#include "platform/FileProblems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace brennvik {
namespace {

// The platform's text said "Unknown error" for a full disk and nothing of a
// folder that takes no new files; the reason comes from the state after the
// failure.
TEST(FileProblemsTest, AFailureIsJudgedByTheFileAndItsFolder) {
    // Each case below differs from this baseline in one way; its 1000 free bytes are exactly the
    // size later asked of WriteProblem.
    FileFacts file;  // an ordinary file in an ordinary folder, 1000 bytes free
    file.exists = file.readable = file.writable = file.folderExists = file.folderWritable = true;
    file.bytesFree = 1000;
    // The lambda copies the baseline by value and applies one change, so no case can alter
    // another.
    auto with = [file](auto change) {
        FileFacts f = file;
        change(f);
        return f;
    };
    // Each row gives the expected answer for reading and for writing the same facts, since one
    // state can block one and not the other.
    const struct {
        const char *what;
        FileFacts facts;
        FileProblem reading, writing;
    } cases[] = {
        {"missing file", with([](FileFacts &f) { f.exists = f.readable = f.writable = false; }),
         FileProblem::NotFound, FileProblem::Other},
        {"missing folder", with([](FileFacts &f) { f = FileFacts(); }), FileProblem::FolderNotFound,
         FileProblem::FolderNotFound},
        {"a folder", with([](FileFacts &f) { f.isFolder = true; }), FileProblem::IsFolder, FileProblem::IsFolder},
        {"no permission", with([](FileFacts &f) { f.readable = f.writable = false; }), FileProblem::NoPermission,
         FileProblem::NoPermission},
        {"read-only file", with([](FileFacts &f) { f.writable = false; }), FileProblem::Other,
         FileProblem::NoPermission},
        {"writable file, folder not", with([](FileFacts &f) { f.folderWritable = false; }), FileProblem::Other,
         FileProblem::FolderNotWritable},
        {"new file, folder not writable",
         with([](FileFacts &f) { f.exists = f.readable = f.writable = f.folderWritable = false; }),
         FileProblem::NotFound, FileProblem::FolderNotWritable},
        {"disk full", with([](FileFacts &f) { f.bytesFree = 999; }), FileProblem::Other, FileProblem::DiskFull},
        {"free space unknown", with([](FileFacts &f) { f.bytesFree = -1; }), FileProblem::Other,
         FileProblem::Other},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ReadProblem(c.facts), c.reading) << c.what;
        // With 1000 bytes asked, the 999 free bytes of "disk full" are one short and give
        // DiskFull, while -1 means the free space is unknown and gives Other.
        EXPECT_EQ(WriteProblem(c.facts, 1000), c.writing) << c.what;
    }
}

TEST(FileProblemsTest, FactsComeFromTheFileSystem) {
    QTemporaryDir dir;
    // Opening for writing creates an empty file; the temporary QFile closes it at the end of the
    // statement.
    QFile(dir.filePath("a.min")).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir("sub");
    const FileFacts file = FileFactsOf(dir.filePath("a.min"));
    EXPECT_TRUE(file.exists && file.readable && file.writable && file.folderExists && file.folderWritable);
    EXPECT_FALSE(file.isFolder);
    EXPECT_GT(file.bytesFree, 0);
    EXPECT_EQ(ReadProblem(FileFactsOf(dir.filePath("b.min"))), FileProblem::NotFound);
    EXPECT_EQ(ReadProblem(FileFactsOf(dir.filePath("none/b.min"))), FileProblem::FolderNotFound);
    // The folder of b.min would be a.min, a regular file, so a write there reports FolderNotFound.
    EXPECT_EQ(WriteProblem(FileFactsOf(dir.filePath("a.min/b.min")), 1), FileProblem::FolderNotFound);
    EXPECT_EQ(ReadProblem(FileFactsOf(dir.filePath("sub"))), FileProblem::IsFolder);
    // An empty path counts as a missing file, not as a missing folder.
    EXPECT_EQ(ReadProblem(FileFactsOf(QString())), FileProblem::NotFound);
}

// A name longer than the system takes was reported as a missing file, and a
// long path through existing folders as a missing folder.
TEST(FileProblemsTest, ANameTooLongForTheSystemIsToldApart) {
    QTemporaryDir dir;
    QString folder = dir.path();
    // Folders of 200 characters are nested until the path reaches 3900 characters. Each mkdir must
    // succeed, so every folder on the path exists and a later failure comes from length alone.
    while (folder.size() < 3900) {
        folder += "/" + QString(200, u'd');
        ASSERT_TRUE(QDir().mkdir(folder));
    }
    // The first path has one name of 300 characters; the second adds a folder of 250 characters
    // that does not exist, taking the path past 4096 characters.
    const struct {
        const char *what;
        QString path;
    } cases[] = {
        {"a name of 300 characters", dir.filePath(QString(300, u'n') + ".min")},
        {"a path of over 4096 characters", folder + "/" + QString(250, u'p') + "/" + QString(100, u'f')},
    };
    for (const auto &c : cases) {
        const FileFacts facts = FileFactsOf(c.path);
        EXPECT_TRUE(facts.nameTooLong) << c.what;
        EXPECT_EQ(ReadProblem(facts), FileProblem::NameTooLong) << c.what;
        EXPECT_EQ(WriteProblem(facts, 1), FileProblem::NameTooLong) << c.what;
    }
    // A short name at the end of the same deep path stays under the limit, so the deep folders
    // alone do not set the flag.
    EXPECT_FALSE(FileFactsOf(folder + "/short.min").nameTooLong);
}

// The cause is what the system answered the call that failed; a refused
// access means what it means for that call, and an operation not permitted
// (a mark such as append-only, no permission) is told in the system's words.
TEST(FileProblemsTest, TheSystemsAnswerNamesTheCause) {
    QTemporaryDir dir;
    const QString inFolder = dir.filePath("a.min");
    const struct {
        int error;
        QString path;
        FileProblem problem;
    } cases[] = {
        {0, inFolder, FileProblem::None},
        {ENOENT, inFolder, FileProblem::NotFound},
        {ENOENT, dir.filePath("none/a.min"), FileProblem::FolderNotFound},
        {ENOENT, dir.filePath("\uFFFD\uFFFD.min"), FileProblem::NameNotUtf8},
        {EACCES, inFolder, FileProblem::FolderNotWritable},
        {EPERM, inFolder, FileProblem::Other},
        {ENOTDIR, inFolder, FileProblem::NotAFolderOnPath},
        {ENAMETOOLONG, inFolder, FileProblem::NameTooLong},
        {EISDIR, inFolder, FileProblem::IsFolder},
        {EROFS, inFolder, FileProblem::ReadOnlyFileSystem},
        {ENOSPC, inFolder, FileProblem::DiskFull},
        {EDQUOT, inFolder, FileProblem::DiskFull},
        {ELOOP, inFolder, FileProblem::Other},
        {EIO, inFolder, FileProblem::Other},
    };
    // The third argument is what EACCES means for this call, so EACCES returns it while EPERM
    // gives Other. For ENOENT the path decides: a missing folder gives FolderNotFound, and
    // replacement characters in the name give NameNotUtf8.
    for (const auto &c : cases)
        EXPECT_EQ(ProblemOfError(c.error, c.path, FileProblem::FolderNotWritable), c.problem)
            << std::strerror(c.error) << " " << c.path.toStdString();

    // The real a.min makes the path a.min/b.min run through a file. The two symlinks point at each
    // other, so resolving either fails with ELOOP.
    QFile(inFolder).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(dir.filePath("loop-b"), dir.filePath("loop-a")));
    ASSERT_TRUE(QFile::link(dir.filePath("loop-a"), dir.filePath("loop-b")));
    QString systemText;
    // The text stays empty when there is no problem.
    EXPECT_EQ(LookUpProblem(inFolder, &systemText), FileProblem::None);
    EXPECT_TRUE(systemText.isEmpty());
    EXPECT_EQ(LookUpProblem(dir.filePath("b.min")), FileProblem::NotFound);
    EXPECT_EQ(LookUpProblem(dir.filePath("a.min/b.min")), FileProblem::NotAFolderOnPath);
    EXPECT_EQ(LookUpProblem(dir.filePath("loop-a"), &systemText), FileProblem::Other);
    // A cause with no FileProblem of its own is returned as Other, together with the system's own
    // text for the error.
    EXPECT_EQ(systemText, qt_error_string(ELOOP));
}

}  // namespace
}  // namespace brennvik
