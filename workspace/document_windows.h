#pragma once
// Document windows in their slots: creating one in a free slot, the active
// one, arranging them in the main window, and closing them all.

#include <QList>
#include <QRectF>
#include <QSize>
#include <cstdint>

class QMdiArea;
class QRect;
class QWidget;

namespace brennvik {

class frmDocument;
class RichTextPane;

// Takes the lowest free slot and shows an empty document window in it; it is
// then the current document. Returns the slot, or 0 when all six are taken:
// the refusal is shown and the current document stays as it was. With
// kLater the window stays hidden until ShowDocumentWindow, so that a
// file which cannot be read never shows an empty window.
enum class DocumentWindowShow { kNow, kLater };
int16_t NewDocumentWindow(DocumentWindowShow show = DocumentWindowShow::kNow);
void ShowDocumentWindow(int16_t slot);

// The active document: the one whose title bar is lit, minimised or not,
// which every command acts on. Null when no document is open. The current
// slot follows the document window that becomes active and the pane that
// gets the keyboard: this is the one place that names it.
frmDocument *ActiveDocumentWindow();
// The active document for a command that changes its text or moves in it:
// a minimised one is first restored, as by its restore button, with the
// keyboard in its pane, so that the change is made in view. Save, Close and
// Print act on ActiveDocumentWindow() as it is.
frmDocument *CommandDocument();
// The current slot follows the window the document area activates.
void FollowActiveDocument(QMdiArea *area);
// The open document windows in slot order.
QList<frmDocument *> OpenDocumentWindows();

// How the document windows are arranged.
enum DocumentArrangement : int {
    kArrangeCascade = 0,
    kArrangeTileHorizontal = 1,  // one above the other
    kArrangeTileVertical = 2,    // side by side
};
// Arranges the open windows; each then lays out its panes again.
void ArrangeDocumentWindows(int arrangement);
// Arranges them by the checked tiling entry of the View menu; no entry
// checked leaves them as they are.
void RetileDocuments();

// Frames of `count` tiled windows in an area: a grid of about the square root
// of the count, the last column (row when horizontal) taking the rest.
QList<QRect> TileRects(int count, QSize area, bool horizontal);

// Where a document window's panes and labels stand, in twips, for an inner
// size in twips.
struct DocumentPaneLayout {
    bool split = false;
    QRectF paneA, paneB, label1, label2;
};
DocumentPaneLayout LayoutDocumentPanes(double widthTwips, double heightTwips, bool split);

// Every open pane inserts or overwrites as the Insert key's state says.
void PanesFollowInsertKeyState();

// A document chosen from the window list: restored where it stood when it
// is minimised, and active with the keyboard in the pane it last had.
void ChooseDocumentWindow(frmDocument *doc);

// Called as the active document window closes: once it is gone, the
// document the user used last of those still shown is active, with the
// keyboard in its pane. With only minimised ones left, the one used last of
// them is the active document and its title bar has the keyboard.
void HandOnKeyboardAfterClosing(frmDocument *closing);

// Runs every open document's close check, then closes them all; false, with
// every window left open, when one check was cancelled.
bool CloseAllDocuments();

}  // namespace brennvik
