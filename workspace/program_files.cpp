#include "program_files.h"

#include "document_slots.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "platform/AnsiFiles.h"
#include "platform/BusyPointer.h"
#include "platform/FileBytes.h"
#include "platform/FileDialogs.h"
#include "platform/MsgBox.h"
#include "platform/RichTextPane.h"
#include "workspace_state.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace brennvik {

namespace {

// Whether a path names the file the document last read or wrote: the
// same path, or another way to the same file. Save As to any other file
// has asked before replacing it.
bool IsItsOwnFile(frmDocument *document, const QString &file) {
    if (document->IsUntitled()) return false;
    if (file == document->FilePath()) return true;
    const QString canonical = QFileInfo(file).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(document->FilePath()).canonicalFilePath();
}

// Whether the user lets the save write over the document's own file: a
// file another program or document changed since the document read or
// wrote it is asked about, and so is one that cannot be read to compare,
// unless the write is refused anyway (its message then says why). A file
// deleted since is no change.
bool MayWriteOverItsFile(frmDocument *document, const QString &file) {
    if (!IsItsOwnFile(document, file)) return true;
    BusyPointer wait;
    const FileSince since = CheckFileSince(file, document->DiskStamp());
    QString question;
    if (since.state == FileSince::State::Changed)
        question = ChangedOnDiskQuestion(file);
    else if (since.state == FileSince::State::Unknown && CheckFileReplaceable(file).ok)
        question = UnreadableOnDiskQuestion(file, since.problem, since.error);
    wait.Restore();
    return question.isEmpty() || MsgBox(question, vbYesNo | vbExclamation | vbDefaultButton2) == vbYes;
}

bool ADocumentSlotIsFree() {
    for (int n = 1; n <= kDocumentSlots; ++n)
        if (!g_DocumentInUse[n]) return true;
    return false;
}

}  // namespace

void EnableDocumentFileCommands() {
    EnableEntries({"mnuFileSave", "mnuFileSaveAs", "mnuFileClose", "mnuFilePrint", "mnuEditCopy", "mnuEditCut",
                   "mnuEditPaste", "mnuToolsSizeShift", "mnuToolsNumberArrange", "mnuSearchFind",
                   "mnuSearchReplace", "mnuSearchNextFind"});
}

void OpenFileInNewDocument(const QString &path) {
    BusyPointer wait;
    const int16_t previous = g_CurrentDocument;
    // The window shows only once its file is read: one that cannot be read
    // leaves no empty window behind its message.
    const int16_t slot = NewDocumentWindow(DocumentWindowShow::kLater);
    if (slot == 0) return;
    frmDocument *doc = g_Documents[slot];
    // The window keeps the whole path, so a later change of the current folder
    // cannot send a save elsewhere.
    const QString file = path.isEmpty() ? path : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const AnsiFileRead read = ReadAnsiFile(file);
    if (!read.ok) {
        wait.Restore();
        MsgBox(OpenFailureMessage(file, read.problem, read.error), vbOKOnly | vbExclamation);
        doc->Unload();
        g_CurrentDocument = previous;
        return;
    }
    // Shown before the text goes in, as a new window is: a long program is
    // laid out faster in a pane that shows.
    ShowDocumentWindow(slot);
    doc->SetFilePath(file);
    doc->SetDiskStamp(StampOf(read.bytes));
    doc->txtText->LoadText(read.text);
    doc->txtText->SetDataChanged(false);
    RetileDocuments();
    wait.Restore();
    EnableDocumentFileCommands();
    AddRecentFile(file);
    if (read.firstChangedByte >= 0)
        MsgBox(ChangedBytesWarning(file, read.bytes, read.firstChangedByte, read.readable), vbOKOnly | vbExclamation);
}

void OpenFilesInNewDocuments(const QStringList &paths) {
    QStringList leftOut;
    for (const QString &path : paths) {
        if (ADocumentSlotIsFree())
            OpenFileInNewDocument(path);
        else
            leftOut << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    }
    if (!leftOut.isEmpty()) MsgBox(FilesLeftOutMessage(leftOut), vbOKOnly | vbExclamation);
}

QString AskSaveFileName(const QString &proposedName) {
    FileDialogRequest r;
    r.kind = FileDialogRequest::Kind::SaveAs;
    r.fileName = proposedName;
    r.initialFolder = g_SavePathName;
    r.filter = QStringLiteral("Main File (*.min)|*.min|System Sub (*.ssb)|*.ssb|All Files (*.*)|*.*");
    r.filterIndex = 1;
    r.flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist;
    const QString chosen = ShowFileDialog(r);
    g_SavePathName = QDir::toNativeSeparators(QDir::currentPath());
    return chosen;
}

QString ProgramTextToSave(frmDocument *document) {
    const int slot = document->Slot();
    if (slot < 1 || slot > kDocumentSlots || !g_DocumentSplit[slot]) return document->txtText->Text();
    g_DocumentPartA[slot] = WithFinalLineEnd(document->txtText->Text());
    g_DocumentPartB[slot] = WithFinalLineEnd(document->txtTextB->Text());
    return SavedFormOfTurrets(g_DocumentHeader[slot], g_DocumentPartA[slot], g_DocumentPartB[slot],
                              g_DocumentTrailer[slot]);
}

bool SaveDocument(frmDocument *document, const QString &path) {
    if (!document) return false;
    const QString file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (!MayWriteOverItsFile(document, file)) return false;
    BusyPointer wait;
    const QString text = ProgramTextToSave(document);
    const AnsiFileWrite written = WriteAnsiFile(path, text);
    wait.Restore();
    if (written.badChar >= 0) {
        MsgBox(UnsavableCharacterMessage(text, written.badChar), vbOKOnly | vbExclamation);
        return false;
    }
    if (!written.ok) {
        MsgBox(SaveFailureMessage(file, written.problem, written.error), vbOKOnly | vbExclamation);
        return false;
    }
    document->SetFilePath(file);
    document->SetDiskStamp(written.written);
    document->txtText->SetDataChanged(false);
    return true;
}

bool SaveActiveDocument(const QString &path) { return SaveDocument(ActiveDocumentWindow(), path); }

}  // namespace brennvik
