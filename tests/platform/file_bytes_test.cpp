// Reading only regular files, and writing beside a target of any name.
#include "platform/AnsiFiles.h"
#include "support/special_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace brennvik {
namespace {

// Opening a named pipe waited for a writer; a device was read without end.
TEST(FileBytesTest, OnlyARegularFileIsReadWhatEverThePathNames) {
    QTemporaryDir dir;
    const QString pipe = MakePipe(dir.filePath("fifo.nc"));
    PipeWriter writer(pipe, "N1\r\n");
    const QString link = dir.filePath("link.nc");
    ASSERT_TRUE(QFile::link(pipe, link));
    const SocketFile socket(dir.filePath("socket.nc"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.nc"));
    const struct {
        const char *what;
        QString path;
        FileProblem problem;
    } cases[] = {
        {"a named pipe", pipe, FileProblem::IsPipe},
        {"a link to a named pipe", link, FileProblem::IsPipe},
        {"a character device", "/dev/zero", FileProblem::IsDevice},
        {"an empty device", "/dev/null", FileProblem::IsDevice},
        {"a socket", dir.filePath("socket.nc"), FileProblem::IsSocket},
        {"a folder", dir.filePath("folder.nc"), FileProblem::IsFolder},
        {"a file past the limit", MakeSparseFile(dir.filePath("big.nc"), kLargestFileRead + 1), FileProblem::TooLarge},
    };
    for (const auto &c : cases) {
        const AnsiFileRead r = ReadAnsiFile(c.path);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.problem, c.problem) << c.what;
        EXPECT_TRUE(r.bytes.isEmpty()) << c.what;
    }
    // A limit of its own, as the file insertion has.
    const QString ten = MakeSparseFile(dir.filePath("ten.nc"), 10);
    EXPECT_TRUE(ReadAnsiFile(ten, 10).ok);
    EXPECT_EQ(ReadAnsiFile(ten, 9).problem, FileProblem::TooLarge);
}

// A save replaced a pipe in the target's place with a plain file, and a
// name of 249 bytes or more never saved: the temporary file was named after
// it with seven characters more.
TEST(FileBytesTest, WritingGoesBesideATargetOfAnyName) {
    QTemporaryDir dir;
    const QString pipe = MakePipe(dir.filePath("fifo.nc"));
    const AnsiFileWrite toPipe = WriteAnsiFile(pipe, "N1\r\n");
    EXPECT_FALSE(toPipe.ok);
    EXPECT_EQ(toPipe.problem, FileProblem::IsPipe);
    EXPECT_FALSE(QFileInfo(pipe).isFile());

    // A new file takes its name at once; one replaced needs the other name.
    const QString longest = dir.filePath(QString(251, u'n') + ".min");
    ASSERT_TRUE(WriteAnsiFile(longest, "N0\r\n").ok);
    const AnsiFileWrite written = WriteAnsiFile(longest, "N1\r\n");
    EXPECT_TRUE(written.ok) << written.error.toStdString();
    QFile file(longest);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("N1\r\n"));

    // Nothing is left beside them, hidden files included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"fifo.nc", QFileInfo(longest).fileName()}));
}

}  // namespace
}  // namespace brennvik
