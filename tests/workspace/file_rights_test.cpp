// Files as an ordinary user meets them: a read-only file or another user's
// is not replaced, a save keeps what the file grants and carries, a changed
// file that cannot be read is not written over unasked, messages name the
// cause the system gave, and settings that cannot be stored at exit are
// reported.
#include "documents_fixture.h"

#include "support/file_attributes.h"
#include "support/ordinary_user.h"
#include "support/special_files.h"

#include "platform/Printer.h"
#include "platform/RichTextPane.h"
#include "platform/SettingsStore.h"
#include "process/cutting_conditions.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"
#include "workspace/program_files.h"
#include "workspace/recent_files.h"
#include "workspace/workspace_state.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QPrinter>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brennvik {
namespace {

const QString kNotWritable = QStringLiteral("ファイルが読み取り専用か、書き込む権限がありません。");
const QString kNoEntry = QStringLiteral(
    "フォルダに入る権限がありません。ファイルのあるフォルダか、その上のフォルダのどれかに入る権限がありません。");
const QString kNotAFolder = QStringLiteral("パスの途中に、フォルダではないものがあります。");
const QString kReadOnlyFileSystem = QStringLiteral("ファイルシステムが読み取り専用です。書き込めません。");

QString NotSaved(const QString &path, const QString &why) {
    return "ファイルを保存できません。\r\n" + path + "\r\n" + why +
           "\r\n保存していません。文書は開いたままで、変更もそのまま残っています。";
}

QString NotOpened(const QString &path, const QString &why) {
    return "ファイルを開けません。\r\n" + path + "\r\n" + why;
}

void SetMode(const QString &path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// Who a file belongs to and what it allows.
struct Owner {
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0;
    bool operator==(const Owner &o) const { return uid == o.uid && gid == o.gid && mode == o.mode; }
};

Owner OwnerOf(const QString &path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return {info.st_uid, info.st_gid, info.st_mode};
}

class FileRightsTest : public DocumentsFixture {
protected:
    void SetUp() override {
        DocumentsFixture::SetUp();
        if (!CanActAsOrdinaryUser())
            GTEST_SKIP() << "the tests run as root, and root may not take another user's rights here";
        // The test's folder is the user's own.
        GiveToOrdinaryUser(m_dir.path());
    }
    void TearDown() override {
        // Folders closed by a test are opened again, and marks that keep
        // files from change taken off, so that they can go.
        for (const QString &folder : m_closed) ::chmod(QFile::encodeName(folder).constData(), 0755);
        for (const QString &marked : m_marked) SetFileMarks(marked, 0);
        DocumentsFixture::TearDown();
    }
    QString OwnFile(const QString &name, const QByteArray &bytes) {
        const QString path = WriteFile(name, bytes);
        GiveToOrdinaryUser(path);
        return path;
    }
    QString OwnFolder(const QString &name) {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        GiveToOrdinaryUser(path);
        m_closed << path;
        return path;
    }
    // Sets marks on a file or folder (chattr), to be taken off at the end;
    // the system's reason when it will not.
    std::string Mark(const QString &path, int marks) {
        const std::string why = SetFileMarks(path, marks);
        if (why.empty()) m_marked << path;
        return why;
    }
    void ExpectNeverReplaced(const std::function<QString()> &make);

    QStringList m_closed;
    QStringList m_marked;
};

// A save now writes a new file beside the target and puts it in the
// target's place, which needs only the folder's permission: a file made
// read-only, and a colleague's file in the user's folder, were replaced
// without a word, the colleague's then belonging to the user. Each way of
// saving onto the file `make` makes is refused; the file, its owner and the
// document stay as they were.
void FileRightsTest::ExpectNeverReplaced(const std::function<QString()> &make) {
    const QString closeQuestion = QStringLiteral("データが変更されています。保存しますか ?");
    const auto windowQuestion = [](const QString &path) {
        return "[" + path.toUpper() + "]は変更されています。\r\n保存をしますか ?";
    };
    const struct {
        const char *way;
        // Does it to a document of the file, or to an untitled one for
        // Save As; the messages it shows.
        std::function<void(frmDocument *, const QString &)> save;
        std::function<QStringList(const QString &)> prompts;
        bool ofTheFile;
    } ways[] = {
        {"Save", [this](frmDocument *doc, const QString &) { Save(doc); },
         [](const QString &path) { return QStringList({NotSaved(path, kNotWritable)}); }, true},
        {"Save As after the dialog's question",
         [this](frmDocument *, const QString &path) {
             ScriptFileDialogs({path});
             m_main->mnuFileSaveAs_Click();
         },
         [](const QString &path) { return QStringList({NotSaved(path, kNotWritable)}); }, false},
        {"the close question's save",
         [this](frmDocument *, const QString &) {
             Answer({vbYes, vbOK, vbCancel});
             m_main->mnuFileClose_Click();
         },
         [=](const QString &path) {
             return QStringList({closeQuestion, NotSaved(path, kNotWritable), windowQuestion(path)});
         },
         true},
        {"the exit question's save",
         [this](frmDocument *, const QString &) {
             Answer({vbYes, vbOK});
             EXPECT_FALSE(m_main->close());
         },
         [=](const QString &path) { return QStringList({windowQuestion(path), NotSaved(path, kNotWritable)}); },
         true},
    };
    StartMain();
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        const QString path = make();
        const Owner owner = OwnerOf(path);
        const QByteArray bytes = ReadFile(path);
        {
            AsOrdinaryUser user;
            frmDocument *doc = nullptr;
            if (way.ofTheFile) {
                doc = Open(path);
            } else {
                m_main->mnuFileNew_Click();
                doc = ActiveDocumentWindow();
            }
            ASSERT_TRUE(doc);
            doc->txtText->SetText("O1234\r\nZ\r\n");
            m_msgBoxes.clear();
            Answer({});
            way.save(doc, path);
            EXPECT_EQ(Prompts(), way.prompts(path));
            ASSERT_TRUE(OpenDocumentWindows().contains(doc));
            EXPECT_EQ(doc->txtText->Text(), "O1234\r\nZ\r\n");
            EXPECT_TRUE(doc->txtText->DataChanged());
            EXPECT_EQ(doc->IsUntitled(), !way.ofTheFile);
            doc->txtText->SetDataChanged(false);
            doc->Unload();
        }
        EXPECT_EQ(ReadFile(path), bytes);
        EXPECT_TRUE(OwnerOf(path) == owner) << "the file's owner, group or permissions changed";
        QFile::remove(path);
    }
}

TEST_F(FileRightsTest, AReadOnlyFileOfTheUsersOwnIsNotReplaced) {
    ExpectNeverReplaced([this] {
        const QString path = OwnFile("mine.nc", "O1234\r\nG00X0\r\n");
        SetMode(path, 0444);
        return path;
    });
}

TEST_F(FileRightsTest, AColleaguesFileInTheUsersFolderIsNotReplaced) {
    if (!RunningAsRoot()) GTEST_SKIP() << "making another user's file takes root's rights";
    ExpectNeverReplaced([this] {
        const QString path = WriteFile("theirs.nc", "O1234\r\nG00X0\r\n");
        SetMode(path, 0644);
        return path;
    });
}

// The check before a save counted a file it could not read as unchanged:
// another program's text, behind a read permission taken away, was
// written over without a question.
TEST_F(FileRightsTest, AChangedFileThatCannotBeReadIsNotWrittenOverUnasked) {
    const QString path = OwnFile("a.nc", "O1234\r\n");
    StartMain();
    AsOrdinaryUser user;
    frmDocument *doc = Open(path);
    ASSERT_TRUE(doc);
    doc->txtText->SetText("RO1234\r\n");
    Save(doc);
    ASSERT_TRUE(m_msgBoxes.empty()) << Prompts().join("|").toStdString();
    // Another program writes the file and takes its read permission away.
    {
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        other.write("OTHER\r\n");
    }
    const auto fileHolds = [&path](const QByteArray &bytes) {
        SetMode(path, 0600);
        QFile f(path);
        const bool same = f.open(QIODevice::ReadOnly) && f.readAll() == bytes;
        return same;
    };
    doc->txtText->SetText("SRO1234\r\n");

    // Neither read nor write: refused, as any file the user may not write.
    SetMode(path, 0000);
    Save(doc);
    EXPECT_EQ(Prompts(), QStringList({NotSaved(path, kNotWritable)}));
    EXPECT_TRUE(doc->txtText->DataChanged());
    EXPECT_TRUE(fileHolds("OTHER\r\n"));

    // Write but not read: asked, with the reason, いいえ being the default.
    const QString question = "ファイルが変更されていないか確かめられません。\r\n" + path +
                             "\r\nファイルを読む権限がありません。\r\n"
                             "この文書で開いたか保存した後に、ほかのプログラムがこのファイルを変更していても、"
                             "上書きするとその変更は失われます。上書きしますか ?";
    for (const int answer : {int(vbNo), int(vbYes)}) {
        SCOPED_TRACE(answer == vbYes ? "はい" : "いいえ");
        SetMode(path, 0200);
        m_msgBoxes.clear();
        Answer({answer});
        Save(doc);
        ASSERT_EQ(Prompts(), QStringList({question}));
        EXPECT_EQ(m_msgBoxes[0].buttons, vbYesNo | vbExclamation | vbDefaultButton2);
        EXPECT_EQ(doc->txtText->DataChanged(), answer == vbNo);
        EXPECT_TRUE(fileHolds(answer == vbNo ? "OTHER\r\n" : "SRO1234\r\n"));
    }
}

// An access list of the owner, one user, the owning group, the mask and the
// others, with these permissions (4 read, 2 write).
QByteArray AccessListFor(uint16_t owner, uint32_t user, uint16_t group) {
    return AccessList({{kAclOwner, owner, kAclNoId},
                       {kAclUser, 6, user},
                       {kAclOwningGroup, group, kAclNoId},
                       {kAclMask, 6, kAclNoId},
                       {kAclOthers, 4, kAclNoId}});
}

// The size a file may grow to for the whole program while it lives: a
// write beyond it fails, as on a disk that fails in the middle of a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = SIG_DFL;
};

// A save replaced the file by a new one without its access list (ACL) and
// attributes: the user's own file lost its entry for another user, and its
// group got the list's mask as its permissions; root's file that only its
// list let the user write became the user's own, read-only to the user, so
// the next save was refused. Through 保存 and then the close question's
// save, the next one, each file keeps its owner, group, permissions, list
// and attributes.
TEST_F(FileRightsTest, ASaveKeepsTheFilesOwnerAccessListAndAttributes) {
    const QString probe = OwnFile("probe", "");
    if (const std::string why = SetAttribute(probe, kAccessListAttribute, AccessListFor(6, kOrdinaryUser, 4));
        !why.empty())
        GTEST_SKIP() << "the file system of the temporary folder takes no access lists: " << why;
    constexpr uint32_t kDaemon = 1;
    const struct {
        const char *what;
        bool roots;
        mode_t mode;
        QByteArray accessList;
    } files[] = {
        {"the user's own file that the user daemon may write too", false, 0644, AccessListFor(6, kDaemon, 4)},
        {"root's read-only file that its list lets the user write", true, 0444, AccessListFor(4, kOrdinaryUser, 4)},
    };
    const QString closeQuestion = QStringLiteral("データが変更されています。保存しますか ?");
    const struct {
        const char *way;
        std::function<void(frmDocument *)> save;
        QStringList prompts;
    } ways[] = {
        {"保存", [this](frmDocument *doc) { Save(doc); }, {}},
        {"the close question's save",
         [this](frmDocument *) {
             Answer({vbYes});
             m_main->mnuFileClose_Click();
         },
         {closeQuestion}},
    };
    StartMain();
    for (const auto &file : files) {
        SCOPED_TRACE(file.what);
        if (file.roots && !RunningAsRoot()) {
            std::cout << "[  SKIPPED ROW ] " << file.what << ": making another user's file takes root's rights\n";
            continue;
        }
        const QString path = file.roots ? WriteFile("theirs.nc", "O1\r\n") : OwnFile("mine.nc", "O1\r\n");
        SetMode(path, file.mode);
        ASSERT_EQ(SetAttribute(path, kAccessListAttribute, file.accessList), "");
        ASSERT_EQ(SetAttribute(path, "user.origin", "lathe 3"), "");
        const Owner owner = OwnerOf(path);
        const auto attributes = AttributesOf(path);
        ASSERT_TRUE(attributes.count(kAccessListAttribute) && attributes.count("user.origin"));
        int n = 0;
        for (const auto &way : ways) {
            SCOPED_TRACE(way.way);
            const QString text = QStringLiteral("O1\r\nN%1\r\n").arg(++n);
            {
                AsOrdinaryUser user;
                frmDocument *doc = Open(path);
                ASSERT_TRUE(doc);
                doc->txtText->SetText(text);
                m_msgBoxes.clear();
                Answer({});
                way.save(doc);
                EXPECT_EQ(Prompts(), way.prompts);
                if (OpenDocumentWindows().contains(doc)) {
                    EXPECT_FALSE(doc->txtText->DataChanged());
                    doc->txtText->SetDataChanged(false);
                    doc->Unload();
                }
            }
            EXPECT_EQ(ReadFile(path), text.toLatin1());
            EXPECT_TRUE(OwnerOf(path) == owner) << "the file's owner, group or permissions changed";
            EXPECT_EQ(AttributesOf(path), attributes);
        }
    }
}

// Root's file that only its access list, or its permissions for others,
// let the user write cannot be replaced by one of the user's without taking
// the owner's rights away: it is written where it lies. A full disk, and a
// write that fails half-way where the file system reserves no room, leave
// it holding the text before, whole.
TEST_F(FileRightsTest, AFileWrittenWhereItLiesIsNeverLeftCut) {
    if (!RunningAsRoot()) GTEST_SKIP() << "making another user's file takes root's rights";
    const QString first = QStringLiteral("O1\r\nN1\r\n");
    QString longer = QStringLiteral("O1\r\n");
    while (longer.size() < 12000) longer += QStringLiteral("N%1 G01 X100. Z-20. F0.2\r\n").arg(longer.size());
    const struct {
        const char *what;
        const char *type, *options;  // of its file system
        mode_t mode;
        bool byItsList;  // only its access list lets the user write it
        QString why;
        std::function<void(const QString &, const std::function<void()> &)> meanwhile;  // around the save
    } cases[] = {
        {"a full disk", "tmpfs", "size=64k", 0444, true, QStringLiteral("ディスクの空き容量が足りません。"),
         [](const QString &folder, const std::function<void()> &save) {
             {
                 QFile fill(folder + "/filler");
                 ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                 while (fill.write(QByteArray(4096, 'x')) == 4096) {}
             }
             save();
             QFile::remove(folder + "/filler");
         }},
        {"a write that fails half-way", "ramfs", "", 0646, false,
         "書き込みに失敗しました。（" + qt_error_string(EFBIG) + "）",
         [](const QString &, const std::function<void()> &save) {
             FileSizeLimit limit(2000);
             save();
         }},
    };
    StartMain();
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SmallFileSystem disk(m_dir.filePath(QStringLiteral("disk-%1").arg(++n)), c.type, c.options);
        if (!disk.ok()) GTEST_SKIP() << "the system lets the tests mount no file system: " << disk.error();
        GiveToOrdinaryUser(disk.path());
        const QString path = disk.path() + "/theirs.nc";
        ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
        SetMode(path, c.mode);
        if (c.byItsList) {
            if (const std::string why = SetAttribute(path, kAccessListAttribute, AccessListFor(4, kOrdinaryUser, 4));
                !why.empty()) {
                std::cout << "[  SKIPPED ROW ] " << c.what << ": a small file system here takes no access lists: "
                          << why << "\n";
                continue;
            }
        }
        const Owner owner = OwnerOf(path);
        const auto attributes = AttributesOf(path);
        AsOrdinaryUser user;
        frmDocument *doc = Open(path);
        ASSERT_TRUE(doc);
        doc->txtText->SetText(first);
        m_msgBoxes.clear();
        Save(doc);
        ASSERT_TRUE(m_msgBoxes.empty()) << Prompts().join("|").toStdString();
        ASSERT_TRUE(OwnerOf(path) == owner) << "the file's owner, group or permissions changed";

        doc->txtText->SetText(longer);
        c.meanwhile(disk.path(), [&] { Save(doc); });
        EXPECT_EQ(Prompts(), QStringList({NotSaved(path, c.why)}));
        EXPECT_TRUE(doc->txtText->DataChanged());
        EXPECT_EQ(ReadFile(path), first.toLatin1());

        m_msgBoxes.clear();
        Save(doc);
        EXPECT_TRUE(m_msgBoxes.empty()) << Prompts().join("|").toStdString();
        EXPECT_EQ(ReadFile(path), longer.toLatin1());
        EXPECT_TRUE(OwnerOf(path) == owner) << "the file's owner, group or permissions changed";
        EXPECT_EQ(AttributesOf(path), attributes);
        doc->Unload();
    }
}

// The system answers "operation not permitted" where no permission refuses:
// a folder that lets nothing in it be replaced or removed (append-only), a
// file that may not change at all (immutable), a PDF file that may only
// grow. Saves and prints said the file was read-only or the folder not the
// user's to write, and a calculator that may not be run was not found.
TEST_F(FileRightsTest, WhatNoPermissionRefusesIsToldInTheSystemsWords) {
    // Started first: the system's words are then in the program's language.
    StartMain();
    const QString notPermitted = "書き込みに失敗しました。（" + qt_error_string(EPERM) + "）";
    const auto save = [this](const QString &path) {
        frmDocument *doc = Open(path);
        ASSERT_TRUE(doc);
        doc->txtText->SetText("O1\r\nN2\r\n");
        Save(doc);
        EXPECT_TRUE(doc->txtText->DataChanged());
        doc->txtText->SetDataChanged(false);
        doc->Unload();
    };
    const auto print = [this](const QString &path) {
        m_main->mnuFileNew_Click();
        ActiveDocumentWindow()->txtText->SetText("O1\r\n");
        Printer::Instance().Device()->setOutputFileName(path);
        m_main->mnuFilePrint_Click();
        ActiveDocumentWindow()->txtText->SetDataChanged(false);
        ActiveDocumentWindow()->Unload();
    };
    const auto calculate = [this](const QString &path) {
        WriteSettingsFile("[Settings]\nCalculatorProgram=" + QFile::encodeName(path) + "\n");
        m_main->RunCommand(QStringLiteral("mnuToolsCalculator"));
    };
    const QString folder = OwnFolder("kept");
    const QString calculator = OwnFile("calculator", "#!/bin/sh\n");
    SetMode(calculator, 0644);
    const struct {
        const char *what;
        QString path;
        QString marked;  // what takes `marks`: the file or its folder
        int marks;
        std::function<void(const QString &)> act;
        QString begins, holds;  // what the one message begins with and holds
    } rows[] = {
        {"a save in an append-only folder", OwnFile("kept/a.nc", "O1\r\n"), folder, FS_APPEND_FL, save,
         NotSaved(m_dir.filePath("kept/a.nc"), notPermitted), QString()},
        {"a save over an immutable file", OwnFile("fixed.nc", "O1\r\n"), m_dir.filePath("fixed.nc"), FS_IMMUTABLE_FL,
         save, NotSaved(m_dir.filePath("fixed.nc"), notPermitted), QString()},
        {"a print to an append-only PDF file", OwnFile("listing.pdf", "%PDF-1.4\n"), m_dir.filePath("listing.pdf"),
         FS_APPEND_FL, print,
         "プリンターを開始できません。\r\n" + m_dir.filePath("listing.pdf") + "\r\n" + notPermitted, QString()},
        {"a calculator that may not be run", calculator, QString(), 0, calculate,
         calculator + ": プログラムを起動できません。", qt_error_string(EACCES)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        if (!row.marked.isEmpty()) {
            GiveToOrdinaryUser(row.marked);
            if (const std::string why = Mark(row.marked, row.marks); !why.empty()) {
                std::cout << "[  SKIPPED ROW ] " << row.what << ": the file system takes no such mark here: " << why
                          << "\n";
                continue;
            }
        }
        const QByteArray before = ReadFile(row.path);
        m_msgBoxes.clear();
        {
            AsOrdinaryUser user;
            row.act(row.path);
        }
        ASSERT_EQ(m_msgBoxes.size(), 1u) << Prompts().join("|").toStdString();
        EXPECT_TRUE(m_msgBoxes[0].prompt.startsWith(row.begins)) << m_msgBoxes[0].prompt.toStdString();
        EXPECT_TRUE(m_msgBoxes[0].prompt.contains(row.holds)) << m_msgBoxes[0].prompt.toStdString();
        EXPECT_EQ(ReadFile(row.path), before);
    }
}

// Causes were guessed from what the path looked like after the failure: a
// file in a folder that may not be entered, a loop of links, a path through
// a pipe and a name in Shift-JIS bytes were all "not found".
TEST_F(FileRightsTest, AFileThatCannotBeReadIsReportedWithTheSystemsCause) {
    const QString closed = OwnFolder("closed");
    const QString inClosed = OwnFile("closed/a.nc", "O1\r\n");
    SetMode(closed, 0600);
    const QString loop = LinkLoop("loop-a.nc", "loop-b.nc");
    const QString throughPipe = MakePipe(m_dir.filePath("加工条件")) + "/S45C.CSV";
    // 荒加工.nc as an archive from another system names it.
    const QByteArray shiftJisName = QFile::encodeName(m_dir.path()) + "/\x8D\x72\x89\xC1\x8D\x48.nc";
    const int fd = ::open(shiftJisName.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // The temporary folder cannot name it to remove it either.
    const std::unique_ptr<const char, int (*)(const char *)> removed(shiftJisName.constData(), ::unlink);
    const QString unnamable = QFile::decodeName(shiftJisName);
    ASSERT_TRUE(unnamable.contains(QChar::ReplacementCharacter));
    const struct {
        const char *what;
        QString path;
        QString why;
    } files[] = {
        {"a file in a folder that may not be entered", inClosed, kNoEntry},
        {"a loop of links", loop, "読み込みに失敗しました。（" + qt_error_string(ELOOP) + "）"},
        {"a path through a named pipe", throughPipe, kNotAFolder},
        {"a name in Shift-JIS bytes", unnamable,
         QStringLiteral("ファイル名かフォルダ名に UTF-8 ではないバイトがあります（「\uFFFD」のところ）。"
                        "このシステムの名前は UTF-8 なので、この名前ではファイルを開けません。"
                        "convmv などで名前を UTF-8 に変えてください（例: convmv -f cp932 -t utf8 --notest 名前）。")},
        {"a missing file", m_dir.filePath("missing.nc"), QStringLiteral("ファイルが見つかりません。")},
    };
    const struct {
        const char *way;
        std::function<void(const QString &)> read;
        std::function<QString(const QString &, const QString &)> message;
    } ways[] = {
        {"File > 開く",
         [this](const QString &path) {
             ScriptFileDialogs({path});
             m_main->mnuFileOpen_Click();
         },
         NotOpened},
        {"a recent file",
         [this](const QString &path) {
             AddRecentFile(path);
             m_main->mnuFileRecentFile_Click(1);
         },
         NotOpened},
        {"a drop",
         [this](const QString &path) {
             QMimeData dropped;
             dropped.setUrls({QUrl::fromLocalFile(path)});
             m_main->MDIForm_OLEDragDrop(&dropped);
         },
         NotOpened},
        {"ファイル挿入",
         [this](const QString &path) {
             ScriptFileDialogs({path});
             m_main->RunCommand(QStringLiteral("mnuInsertFile"));
         },
         [](const QString &path, const QString &why) { return path + " を挿入できませんでした。\r\n" + why; }},
        {"the cutting-condition file", [](const QString &path) { LoadCuttingConditionsFrom(path); },
         [](const QString &path, const QString &why) {
             return "加工条件ファイルを読み込めません。\n" + path + "\n" + why + "\n";
         }},
    };
    AsOrdinaryUser user;
    const QString kept = OwnFile("kept.nc", "N1\r\n");
    QStringList commandLine({kept}), expected;
    for (const auto &file : files) {
        commandLine << file.path;
        expected << NotOpened(file.path, file.why);
    }
    StartMain(commandLine);
    EXPECT_EQ(Prompts(), expected) << "the command line";
    ASSERT_EQ(OpenDocumentWindows().size(), 1);
    for (const auto &way : ways) {
        for (const auto &file : files) {
            SCOPED_TRACE(std::string(way.way) + ": " + file.what);
            m_msgBoxes.clear();
            way.read(file.path);
            ASSERT_EQ(m_msgBoxes.size(), 1u);
            EXPECT_TRUE(m_msgBoxes[0].prompt.startsWith(way.message(file.path, file.why)))
                << m_msgBoxes[0].prompt.toStdString();
            EXPECT_EQ(OpenDocumentWindows().size(), 1);
            EXPECT_EQ(Doc(1)->txtText->Text(), "N1\r\n");
        }
    }
}

// Saving and printing into a folder that takes no file, or onto a file the
// user may not write: the cause, not a folder's permission where the file
// system is read-only, nor a call to choose a printer already chosen.
TEST_F(FileRightsTest, AFileThatCannotBeWrittenIsReportedWithTheSystemsCause) {
    const QString shut = OwnFolder("shut");
    const QString closed = OwnFolder("closed");
    const QString readOnlyPdf = OwnFile("listing.pdf", "%PDF-1.4\n");
    SetMode(readOnlyPdf, 0444);
    const QString loop = LinkLoop("loop-a.nc", "loop-b.nc");
    SetMode(shut, 0555);
    SetMode(closed, 0600);
    const struct {
        const char *what;
        QString path;
        QString whySaving, whyPrinting;
    } files[] = {
        {"a new file in a folder that takes none", shut + "/new.nc",
         QStringLiteral("フォルダに書き込む権限がありません。保存は同じフォルダに一時ファイルを作ってから"
                        "置き換えるので、ファイルに書き込めてもフォルダへの書き込み権限が必要です。"),
         QStringLiteral("フォルダに書き込む権限がありません。")},
        {"a file the user may not write", readOnlyPdf, kNotWritable, kNotWritable},
        {"a file in a folder that may not be entered", closed + "/new.nc", kNoEntry, kNoEntry},
        {"a loop of links", loop, "書き込みに失敗しました。（" + qt_error_string(ELOOP) + "）",
         "書き込みに失敗しました。（" + qt_error_string(ELOOP) + "）"},
    };
    StartMain();
    m_main->mnuFileNew_Click();
    frmDocument *doc = ActiveDocumentWindow();
    doc->txtText->SetText("N1\r\n");
    AsOrdinaryUser user;
    for (const auto &file : files) {
        SCOPED_TRACE(file.what);
        const QByteArray before = ReadFile(file.path);
        m_msgBoxes.clear();
        ScriptFileDialogs({file.path});
        m_main->mnuFileSaveAs_Click();
        EXPECT_EQ(Prompts(), QStringList({NotSaved(file.path, file.whySaving)}));
        EXPECT_TRUE(doc->IsUntitled());
        m_msgBoxes.clear();
        Printer::Instance().Device()->setOutputFileName(file.path);
        m_main->mnuFilePrint_Click();
        EXPECT_EQ(Prompts(), QStringList({"プリンターを開始できません。\r\n" + file.path + "\r\n" + file.whyPrinting}));
        EXPECT_EQ(ReadFile(file.path), before);
    }
    doc->txtText->SetDataChanged(false);
}

// A folder on a file system mounted read-only was said to be one the user
// may not write, though it was the user's own.
TEST_F(FileRightsTest, AReadOnlyFileSystemIsNamed) {
    ReadOnlyMount mount(m_dir.filePath("cdrom"), {"old.nc"});
    if (!mount.ok()) GTEST_SKIP() << "the system lets the tests mount no file system: " << mount.error();
    StartMain();
    m_main->mnuFileNew_Click();
    ActiveDocumentWindow()->txtText->SetText("N1\r\n");
    AsOrdinaryUser user;
    for (const QString &name : {QStringLiteral("new.nc"), QStringLiteral("old.nc")}) {
        const QString path = mount.path() + "/" + name;
        m_msgBoxes.clear();
        ScriptFileDialogs({path});
        m_main->mnuFileSaveAs_Click();
        EXPECT_EQ(Prompts(), QStringList({NotSaved(path, kReadOnlyFileSystem)})) << name.toStdString();
        m_msgBoxes.clear();
        Printer::Instance().Device()->setOutputFileName(path);
        m_main->mnuFilePrint_Click();
        EXPECT_EQ(Prompts(), QStringList({"プリンターを開始できません。\r\n" + path + "\r\n" + kReadOnlyFileSystem}))
            << name.toStdString();
    }
    ActiveDocumentWindow()->txtText->SetDataChanged(false);
}

// The settings store's write was never checked: a font, the recent files and
// the window's place were lost at every exit without a word.
TEST_F(FileRightsTest, SettingsThatCannotBeStoredAtExitAreReportedOnce) {
    const QString stored = QStringLiteral("[Settings]\nScreenFontSize=20\n");
    const struct {
        const char *what;
        mode_t folderMode, fileMode;
        QString why;  // empty: stored without a word
    } cases[] = {
        {"a settings folder that takes no file", 0555, 0644,
         QStringLiteral("フォルダに書き込む権限がありません。保存は同じフォルダに一時ファイルを作ってから"
                        "置き換えるので、ファイルに書き込めてもフォルダへの書き込み権限が必要です。")},
        {"a read-only settings file", 0755, 0444, kNotWritable},
        {"both writable", 0755, 0644, QString()},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = OwnFolder(QStringLiteral("config-%1").arg(++n));
        const QString file = folder + "/Brennvik.ini";
        SetSettingsFilePath(file);
        WriteSettingsFile(stored.toLatin1());
        GiveToOrdinaryUser(file);
        SetMode(file, c.fileMode);
        SetMode(folder, c.folderMode);
        {
            AsOrdinaryUser user;
            StartMain();
            EXPECT_EQ(g_ScreenFontSize, 20);
            g_ScreenFontSize = 16;
            m_msgBoxes.clear();
            CloseMain();
        }
        if (c.why.isEmpty()) {
            EXPECT_TRUE(m_msgBoxes.empty()) << Prompts().join("|").toStdString();
            EXPECT_EQ(StoredSetting("Settings", "ScreenFontSize"), "16");
            continue;
        }
        ASSERT_EQ(Prompts(), QStringList({"設定を保存できません。\r\n" + file + "\r\n" + c.why +
                                          "\r\nフォントや最近使ったファイル、ウィンドウの位置などのこの回の設定は、"
                                          "次の起動には残りません。"}));
        EXPECT_EQ(m_msgBoxes[0].buttons, vbOKOnly | vbExclamation);
        EXPECT_EQ(ReadFile(file), stored.toLatin1());
    }
}

}  // namespace
}  // namespace brennvik
