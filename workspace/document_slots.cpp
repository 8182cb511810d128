/*
 * Holds the state of each document slot in parallel global arrays indexed by slot number, and
 * clears them all at once. It also builds the saved text of a split two-turret document, and finds
 * the document window and pane that commands act on.
 */
#include "document_slots.h"

#include "document_windows.h"
#include "frmDocument.h"
#include "runtime.h"

namespace brennvik {

// Sized kDocumentSlots + 1 so that slot numbers up to kDocumentSlots index directly.
QPointer<frmDocument> g_Documents[kDocumentSlots + 1];
bool g_DocumentInUse[kDocumentSlots + 1] = {};
int16_t g_CurrentDocument = 0;
bool g_RetilePending = false;

// The split-view parts of each slot, joined by SavedFormOfTurrets.
bool g_DocumentSplit[kDocumentSlots + 1] = {};
QString g_DocumentHeader[kDocumentSlots + 1];
QString g_DocumentPartA[kDocumentSlots + 1];
QString g_DocumentPartB[kDocumentSlots + 1];
QString g_DocumentTrailer[kDocumentSlots + 1];
bool g_DocumentHadEndLine[kDocumentSlots + 1] = {};

// Clears every index from 0 to kDocumentSlots, then the current slot and the retile flag.
void ResetDocumentSlots() {
    for (int n = 0; n <= kDocumentSlots; ++n) {
        g_Documents[n] = nullptr;
        g_DocumentInUse[n] = false;
        g_DocumentSplit[n] = false;
        g_DocumentHeader[n].clear();
        g_DocumentPartA[n].clear();
        g_DocumentPartB[n].clear();
        g_DocumentTrailer[n].clear();
        g_DocumentHadEndLine[n] = false;
    }
    g_CurrentDocument = 0;
    g_RetilePending = false;
}

QString WithFinalLineEnd(const QString &text) {
    // Adds a line end only when one is missing: "N1" becomes "N1\r\n", and "N1\r\n" stays as it
    // is.
    return text.endsWith(QLatin1String("\r\n")) ? text : text + QStringLiteral("\r\n");
}

QString SavedFormOfTurrets(const QString &header, const QString &partA, const QString &partB,
                           const QString &trailer) {
    // With header "O1\r\n", part A "N1", part B "N2\r\n" and an empty trailer, this gives
    // "O1\r\nG13\r\nN1\r\nG14\r\nN2\r\nNEND M02\r\n". The trailer gets no added line end.
    return header + QStringLiteral("G13\r\n") + WithFinalLineEnd(partA) + QStringLiteral("G14\r\n") +
           WithFinalLineEnd(partB) + QStringLiteral("NEND M02\r\n") + trailer;
}

frmDocument *CurrentDocumentWindow() {
    frmDocument *doc = CommandDocument();
    // Raises kErrObjectNotSet when no document is current. CommandPane below returns null instead.
    if (!doc) RaiseError(kErrObjectNotSet);
    return doc;
}

RichTextPane *ActivePaneOfCurrentDocument() { return CurrentDocumentWindow()->ActivePane(); }

RichTextPane *CommandPane() {
    frmDocument *doc = CommandDocument();
    return doc ? doc->ActivePane() : nullptr;
}

}  // namespace brennvik
