/*
 * Insert menu commands that put text at the selection of the pane that commands act on: a comment
 * header filled from a template beside the application, the date, one of kTitleCommentCount title
 * comment lines, or the contents of a chosen file. Each command inserts through SetSelText. With
 * no document open, each does nothing except the header, which reports it as an error. File
 * contents come through ReadAnsiFile, and its result flags decide between inserting and showing a
 * message.
 */
#include "insert_commands.h"

#include "insert_texts.h"
#include "platform/AnsiFiles.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/MsgBox.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/file_messages.h"
#include "workspace/frmMain.h"
#include "workspace/nc_text.h"
#include "workspace/runtime.h"
#include "workspace/workspace_state.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace brennvik {

QString CommentTemplatePath() { return JoinPath(ApplicationFolder(), QStringLiteral("Comment.txt")); }

void InsertCommentHeader(const QString &templatePath) {
    // Each check raises a RuntimeError caught below, so every failure ends in one message and
    // inserts nothing.
    try {
        RichTextPane *pane = CommandPane();
        if (!pane) RaiseError(kErrObjectNotSet);
        // A missing template is reported as path-not-found before any read is tried.
        if (!QFileInfo::exists(templatePath)) RaiseError(kErrPathNotFound);
        const AnsiFileRead read = ReadAnsiFile(templatePath);
        // A failed read and undecodable bytes are both reported as a file access error.
        if (!read.ok || !read.readable) RaiseError(kErrFileAccess);
        pane->SetSelText(CommentHeaderText(read.text, CurrentDateTime().date()));
    } catch (const RuntimeError &error) {
        ShowErrorMessage(error.number());
    }
}

void mnuInsertComment_Click(int index) {
    // Index 2 is the title-comment submenu, so only 1 and 3 act here.
    if (index == 1) {
        InsertCommentHeader(CommentTemplatePath());
    } else if (index == 3) {
        if (RichTextPane *pane = CommandPane()) pane->SetSelText(NcDateText(CurrentDateTime().date()));
    }
}

void mnuInsertComment2_Click(int k) {
    RichTextPane *pane = CommandPane();
    // A k outside 1 to kTitleCommentCount inserts nothing.
    if (!pane || k < 1 || k > kTitleCommentCount) return;
    // Taken before inserting, so TitleCommentCaret places the caret relative to where the line
    // went in.
    const int start = pane->SelStart();
    pane->SetSelText(TitleCommentLine(k));
    pane->SetSelStart(TitleCommentCaret(k, start));
}

void mnuInsertFile_Click() {
    RichTextPane *pane = CommandPane();
    if (!pane) return;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.initialFolder = g_InsertPathName;
    request.filter = QStringLiteral("All Files (*.*)|*.*|LIB File (*.lib)|*.lib|System Sub (*.ssb)|*.ssb");
    const QString chosen = ShowFileDialog(request);
    // Cancelling is no failure: nothing is said and the folder stays.
    if (chosen.isEmpty()) return;
    // Stores the process's current directory after the dialog, not the chosen file's own folder.
    g_InsertPathName = QDir::toNativeSeparators(QDir::currentPath());
    // Read no further than the limit; a pipe or device is refused unopened.
    const AnsiFileRead read = ReadAnsiFile(chosen, kInsertFileSizeLimit);
    if (read.problem == FileProblem::TooLarge) {
        MsgBox(QStringLiteral("このファイルはサイズが大きすぎるため開くことが出来ません。"));
        return;
    }
    if (!read.ok) {
        MsgBox(QStringLiteral("%1 を挿入できませんでした。\r\n%2")
                   .arg(QuotedPath(chosen), ReadProblemText(read.problem, read.error)),
               vbOKOnly | vbExclamation);
        return;
    }
    // Unreadable bytes would stay in the document as characters it cannot save.
    if (!read.readable) {
        const QString line = QString::number(read.bytes.left(read.firstChangedByte).count('\n') + 1);
        MsgBox(QStringLiteral("%1 の %2 行目に Shift-JIS として読めないバイトがあります。挿入しませんでした。")
                   .arg(QuotedPath(chosen), line),
               vbOKOnly | vbExclamation);
        return;
    }
    pane->SetSelText(read.text);
}

void InstallInsertCommands(frmMain &main) {
    QMenu *insert = main.mnuInsert;
    main.AddEntry(insert, "mnuInsertComment_1", "定型フォーム", [] { mnuInsertComment_Click(1); });
    QMenu *titles = main.AddSubmenu(insert, "mnuInsertComment_2", "(---< ｺﾒﾝﾄ >---)");
    // Entries are numbered from 1, and each lambda captures its own k.
    for (int k = 1; k <= kTitleCommentCount; ++k)
        main.AddEntry(titles, QStringLiteral("mnuInsertComment2_%1").arg(k), TitleCommentCaption(k),
                      [k] { mnuInsertComment2_Click(k); });
    main.AddEntry(insert, "mnuInsertComment_3", "日付", [] { mnuInsertComment_Click(3); });
    main.AddSeparator(insert, QStringLiteral("mnuInsertBar1"));
    main.AddEntry(insert, "mnuInsertFile", "ファイル挿入", mnuInsertFile_Click);
}

}  // namespace brennvik
