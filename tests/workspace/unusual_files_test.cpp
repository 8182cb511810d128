// Files as the world makes them: a named pipe, a device, a file larger than
// the program opens, names of up to 255 bytes.
#include "documents_fixture.h"

#include "support/special_files.h"

#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"
#include "workspace/program_files.h"
#include "workspace/recent_files.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSet>
#include <QUrl>

#include <functional>

namespace brennvik {
namespace {

class UnusualFilesTest : public DocumentsFixture {};

const QString kPipe = QStringLiteral("通常のファイルではなく、名前付きパイプです。");
const QString kDevice = QStringLiteral("通常のファイルではなく、デバイスです。");
const QString kTooLarge = QStringLiteral("ファイルが大きすぎます。開けるのは 20,000,000 バイト（20 MB）までです。");

QString NotOpened(const QString &path, const QString &why) {
    return "ファイルを開けません。\r\n" + path + "\r\n" + why;
}

// A named pipe froze the program in its open until some program wrote into
// it; /dev/zero and a 1.5 GB file took memory until the program ended.
TEST_F(UnusualFilesTest, OnlyARegularFileUpToTheLimitOpensWhicheverWayItComes) {
    const QString pipe = MakePipe(m_dir.filePath("fifo.nc"));
    const QString link = m_dir.filePath("link.nc");
    ASSERT_TRUE(QFile::link(pipe, link));
    const QString big = MakeSparseFile(m_dir.filePath("big.nc"), 1500LL * 1000 * 1000);
    const QString justOver = MakeSparseFile(m_dir.filePath("over.nc"), 20 * 1000 * 1000 + 1);
    const struct {
        QString path;
        QString why;
    } files[] = {
        {pipe, kPipe}, {link, kPipe}, {"/dev/zero", kDevice}, {"/dev/null", kDevice},
        {big, kTooLarge}, {justOver, kTooLarge},
    };
    const struct {
        const char *way;
        std::function<void(const QString &)> open;
    } ways[] = {
        {"File > 開く", [this](const QString &path) {
             ScriptFileDialogs({path});
             m_main->mnuFileOpen_Click();
         }},
        {"a recent file", [this](const QString &path) {
             AddRecentFile(path);
             m_main->mnuFileRecentFile_Click(1);
         }},
        {"a drop", [this](const QString &path) {
             QMimeData dropped;
             dropped.setUrls({QUrl::fromLocalFile(path)});
             m_main->MDIForm_OLEDragDrop(&dropped);
         }},
    };
    // The pipe's other end writes a program: without the refusal it opens.
    PipeWriter writer(pipe, "N1\r\n");
    const QString kept = WriteFile("kept.nc", "N1\r\n");
    StartMain({kept, pipe, "/dev/zero", big});
    EXPECT_EQ(Prompts(), QStringList({NotOpened(pipe, kPipe), NotOpened("/dev/zero", kDevice),
                                      NotOpened(big, kTooLarge)}));
    ASSERT_EQ(OpenDocumentWindows().size(), 1);
    frmDocument *other = Doc(1);
    other->txtText->SetText("N1\r\nUNSAVED\r\n");
    for (const auto &way : ways) {
        for (const auto &file : files) {
            SCOPED_TRACE(std::string(way.way) + ": " + file.path.toStdString());
            m_msgBoxes.clear();
            way.open(file.path);
            EXPECT_EQ(Prompts(), QStringList({NotOpened(file.path, file.why)}));
            EXPECT_EQ(m_msgBoxes.front().buttons, vbOKOnly | vbExclamation);
            EXPECT_EQ(OpenDocumentWindows(), QList<frmDocument *>({other}));
            EXPECT_EQ(other->txtText->Text(), "N1\r\nUNSAVED\r\n");
            EXPECT_TRUE(other->txtText->DataChanged());
        }
    }
    EXPECT_TRUE(QFileInfo(pipe).exists());
}

// The temporary file beside the target was named after it with seven more
// characters, too long beside a name of 249 bytes or more: such a file
// opened but never saved ("（未知のエラー）").
TEST_F(UnusualFilesTest, ANameOfUpTo255BytesSaves) {
    const QString names[] = {
        QString(246, u'a') + ".min",   // 250 bytes
        QString(251, u'b') + ".min",   // 255 bytes
        QString(84, u'あ') + ".nc",    // 255 bytes in UTF-8
    };
    StartMain();
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_LE(QFile::encodeName(name).size(), 255);
        const QString path = WriteFile(name, "OLD\r\n");
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // Saved through a link as well: the link stays and its target changes.
        const QString link = m_dir.filePath("link.min");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(path, link));
        for (const QString &saved : {path, link}) {
            m_msgBoxes.clear();
            OpenFileInNewDocument(saved);
            frmDocument *doc = ActiveDocumentWindow();
            const QString text = saved == path ? "NEW 1\r\n" : "NEW 2\r\n";
            doc->txtText->SetText(text);
            m_main->mnuFileSave_Click();
            EXPECT_TRUE(m_msgBoxes.empty()) << Prompts().join("|").toStdString();
            EXPECT_FALSE(doc->txtText->DataChanged());
            EXPECT_EQ(ReadFile(path), text.toLatin1());
            doc->Unload();
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        const QFile::Permissions ownerGroupOther(0x7077);
        EXPECT_EQ(QFile::permissions(path) & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // Nothing is left beside it, hidden files included.
        QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        left.removeAll("Brennvik.ini");
        EXPECT_EQ(QSet<QString>(left.begin(), left.end()), QSet<QString>({name, "link.min"}));
        QFile::remove(path);
    }
}

// A save replaced a named pipe in the file's place with a plain file.
TEST_F(UnusualFilesTest, SaveAsOntoANamedPipeIsRefusedAndThePipeStays) {
    const QString pipe = MakePipe(m_dir.filePath("fifo.nc"));
    frmMain *m = StartMain();
    m->mnuFileNew_Click();
    Doc(1)->txtText->SetText("N1\r\n");
    ScriptFileDialogs({pipe});
    m->mnuFileSaveAs_Click();
    EXPECT_EQ(Prompts(), QStringList({"ファイルを保存できません。\r\n" + pipe + "\r\n" + kPipe +
                                      "\r\n保存していません。文書は開いたままで、変更もそのまま残っています。"}));
    EXPECT_TRUE(Doc(1)->IsUntitled());
    EXPECT_TRUE(Doc(1)->txtText->DataChanged());
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_TRUE(QFileInfo(pipe).exists());
}

}  // namespace
}  // namespace brennvik
