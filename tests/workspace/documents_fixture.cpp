/*
 * Sets up document tests: scripted answers for file dialogs and message boxes, a record of each
 * dialog shown, and small helpers that reach documents by slot or act through the main window's
 * commands.
 */
#include "documents_fixture.h"

#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"
#include "workspace/program_files.h"

#include <QFile>
#include <QMdiArea>

namespace brennvik {

void DocumentsFixture::SetUp() {
    ProgramFixture::SetUp();
    m_dialogAnswers.clear();
    m_dialogs.clear();
    // Each request is recorded, then answered by the next scripted path in order; an unscripted
    // dialog fails the test and gets an empty path.
    SetFileDialogResponder([this](const FileDialogRequest &r) {
        m_dialogs.push_back(r);
        if (m_dialogAnswers.isEmpty()) {
            ADD_FAILURE() << "a file dialog was shown that the test did not script";
            return QString();
        }
        return m_dialogAnswers.takeFirst();
    });
}

void DocumentsFixture::TearDown() {
    // Changed documents close without a question at the end of a test.
    m_msgBoxAnswer = [](const MsgBoxCall &) { return int(vbNo); };
    ProgramFixture::TearDown();
    // Reset only after the base teardown, so a dialog shown while it runs is still recorded.
    SetFileDialogResponder({});
}

QByteArray DocumentsFixture::ReadFile(const QString &path) const {
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList DocumentsFixture::Prompts() const {
    QStringList out;
    for (const MsgBoxCall &c : m_msgBoxes) out << c.prompt;
    return out;
}

frmDocument *DocumentsFixture::Doc(int slot) const {
    EXPECT_TRUE(g_DocumentInUse[slot]) << "slot " << slot;
    return g_Documents[slot];
}

void DocumentsFixture::Answer(QList<int> answers) {
    // Answers go out in order; once used up, each further box gets vbOK.
    m_msgBoxAnswer = [answers](const MsgBoxCall &) mutable { return answers.isEmpty() ? int(vbOK) : answers.takeFirst(); };
}

frmDocument *DocumentsFixture::Open(const QString &path) {
    OpenFileInNewDocument(path);
    return ActiveDocumentWindow();
}

void DocumentsFixture::Save(frmDocument *doc) {
    // The Save command takes no document, so the window is made active first.
    m_main->mdiArea->setActiveSubWindow(doc->SubWindow());
    m_main->mnuFileSave_Click();
}

QString DocumentsFixture::LinkLoop(const QString &first, const QString &second) {
    const QString path = m_dir.filePath(first);
    // Each name links to the other, so resolving either never ends.
    EXPECT_TRUE(QFile::link(m_dir.filePath(second), path));
    EXPECT_TRUE(QFile::link(path, m_dir.filePath(second)));
    return path;
}

}  // namespace brennvik
