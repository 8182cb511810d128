// A save that would write over what another document or program put in the
// file since this document read or wrote it asks first.
#include "documents_fixture.h"

#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"
#include "workspace/program_files.h"

#include <QDateTime>
#include <QFile>
#include <QMdiArea>

#include <functional>

namespace brennvik {
namespace {

class SaveOverChangesTest : public DocumentsFixture {
protected:
    void Append(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(bytes);
    }
    // Starts with a file "N1" open in document 1 holding `ours`, to which
    // another program has since added "THEIRS".
    frmDocument *StartWithAFileChangedByAnother(const QString &path, const QString &ours) {
        WriteFile(QFileInfo(path).fileName(), "N1\r\n");
        StartMain({path});
        Doc(1)->txtText->SetText(ours);
        Append(path, "THEIRS\r\n");
        return Doc(1);
    }
    static QString Question(const QString &path) {
        return "ファイルが変更されています。\r\n" + path +
               "\r\nこの文書で開いたか保存した後に、ほかのプログラムか別の文書がこのファイルを変更しました。\r\n"
               "上書きすると、その変更は失われます。上書きしますか ?";
    }
};

// The case: two documents of one file saved in turn lost the first
// save without a word, and so did a change by another program.
TEST_F(SaveOverChangesTest, ASaveAsksBeforeWritingOverWhatOthersWroteSinceTheDocumentReadOrWroteIt) {
    const struct {
        const char *what;
        std::function<void(const QString &path, frmDocument *doc)> meanwhile;
        bool asks;
    } cases[] = {
        {"nothing happened", [](const QString &, frmDocument *) {}, false},
        {"another document of the file saved it",
         [this](const QString &path, frmDocument *) {
             frmDocument *other = Open(path);
             other->txtText->SetText("N1\r\nAAA\r\n");
             Save(other);
             EXPECT_TRUE(m_msgBoxes.empty());  // that document wrote over nothing new
         },
         true},
        {"another program added a line", [this](const QString &path, frmDocument *) { Append(path, "CCC\r\n"); },
         true},
        // The time of the change stays the same within a tick of the file
        // system's clock; the bytes tell.
        {"another program wrote as many bytes, the time set back",
         [this](const QString &path, frmDocument *) {
             const QDateTime written = QFileInfo(path).lastModified();
             WriteFile("same.min", "N9\r\n");
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(written, QFileDevice::FileModificationTime));
         },
         true},
        {"another program put a new file in its place",
         [this](const QString &path, frmDocument *) {
             const QString fresh = WriteFile("fresh.min", "N7\r\nDDD\r\n");
             QFile::remove(path);
             ASSERT_TRUE(QFile::rename(fresh, path));
         },
         true},
        {"another program deleted it", [](const QString &path, frmDocument *) { QFile::remove(path); }, false},
        // What the two-turret view writes is what the document last wrote.
        {"the document saved itself in the two-turret view",
         [this](const QString &, frmDocument *doc) {
             const int slot = doc->Slot();
             g_DocumentSplit[slot] = true;
             g_DocumentHeader[slot] = "O1\r\n";
             g_DocumentTrailer[slot].clear();
             Save(doc);
             doc->txtText->SetText("N2\r\n");
         },
         false},
    };
    StartMain();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = WriteFile("same.min", "N1\r\n");
        frmDocument *doc = Open(path);
        doc->txtText->SetText("BBB\r\nN1\r\n");
        m_msgBoxes.clear();
        c.meanwhile(path, doc);
        const QByteArray theirs = ReadFile(path);
        const QString ours = doc->txtText->Text();
        Answer({vbNo});
        Save(doc);
        if (c.asks) {
            ASSERT_EQ(Prompts(), QStringList({Question(path)}));
            EXPECT_EQ(m_msgBoxes[0].buttons, vbYesNo | vbExclamation | vbDefaultButton2);
            EXPECT_EQ(m_msgBoxes[0].title, "Brennvik");
            // No: the file stays as the others left it, the document as it was.
            EXPECT_EQ(ReadFile(path), theirs);
            EXPECT_EQ(doc->txtText->Text(), ours);
            EXPECT_TRUE(doc->txtText->DataChanged());
            EXPECT_EQ(doc->FilePath(), path);
            // Yes writes.
            m_msgBoxes.clear();
            Answer({vbYes});
            Save(doc);
            EXPECT_EQ(Prompts(), QStringList({Question(path)}));
        } else {
            EXPECT_TRUE(m_msgBoxes.empty());
        }
        EXPECT_FALSE(doc->txtText->DataChanged());
        const QByteArray written = ReadFile(path);
        EXPECT_TRUE(written.contains(ours.toLatin1()));
        // What it wrote is what the next save compares with.
        m_msgBoxes.clear();
        doc->txtText->SetText("EEE\r\n");
        Save(doc);
        EXPECT_TRUE(m_msgBoxes.empty());
        Answer({vbNo});
        for (frmDocument *open : OpenDocumentWindows()) open->Unload();
    }
}

TEST_F(SaveOverChangesTest, TheCloseAndExitQuestionsAskTooAndNoKeepsTheDocument) {
    const QString path = m_dir.filePath("prog.min");
    frmDocument *doc = StartWithAFileChangedByAnother(path, "N1\r\nOURS\r\n");
    frmMain *m = m_main;
    const QString closeQuestion = "[" + path.toUpper() + "]は変更されています。\r\n保存をしますか ?";
    // Exit: save, then no to overwriting: the program stays with the document.
    Answer({vbYes, vbNo});
    EXPECT_FALSE(m->close());
    EXPECT_EQ(Prompts(), QStringList({closeQuestion, Question(path)}));
    EXPECT_EQ(ReadFile(path), QByteArray("N1\r\nTHEIRS\r\n"));
    EXPECT_TRUE(g_DocumentInUse[1]);
    EXPECT_TRUE(doc->txtText->DataChanged());
    // File > 閉じる: yes, no to overwriting, and the window's own question.
    m_msgBoxes.clear();
    Answer({vbYes, vbNo, vbCancel});
    m->mnuFileClose_Click();
    EXPECT_EQ(Prompts(), QStringList({"データが変更されています。保存しますか ?", Question(path), closeQuestion}));
    EXPECT_EQ(ReadFile(path), QByteArray("N1\r\nTHEIRS\r\n"));
    EXPECT_TRUE(g_DocumentInUse[1]);
    // Yes to both writes and lets the program end.
    m_msgBoxes.clear();
    Answer({vbYes, vbYes});
    EXPECT_TRUE(m->close());
    EXPECT_EQ(Prompts(), QStringList({closeQuestion, Question(path)}));
    EXPECT_EQ(ReadFile(path), QByteArray("N1\r\nOURS\r\n"));
    delete m;
    m_main = nullptr;
}

// Save As onto the document's own file compares as Save does; onto a file
// another document holds the dialog has asked, and that document asks at
// its own next save.
TEST_F(SaveOverChangesTest, SaveAsOntoAFileThatChangedAsksOnlyForTheDocumentsOwnFile) {
    const QString path = m_dir.filePath("held.min");
    frmDocument *holder = StartWithAFileChangedByAnother(path, "HOLDER\r\n");
    frmMain *m = m_main;
    Answer({vbNo});
    ScriptFileDialogs({path});
    m->mnuFileSaveAs_Click();
    EXPECT_EQ(Prompts(), QStringList({Question(path)}));
    EXPECT_EQ(ReadFile(path), QByteArray("N1\r\nTHEIRS\r\n"));
    m_msgBoxes.clear();
    m->mnuFileNew_Click();
    Doc(2)->txtText->SetText("NEW\r\n");
    ScriptFileDialogs({path});
    m->mnuFileSaveAs_Click();
    EXPECT_TRUE(m_msgBoxes.empty());
    EXPECT_EQ(ReadFile(path), QByteArray("NEW\r\n"));
    Answer({vbNo});
    Save(holder);
    EXPECT_EQ(Prompts(), QStringList({Question(path)}));
    EXPECT_EQ(ReadFile(path), QByteArray("NEW\r\n"));
}

}  // namespace
}  // namespace brennvik
