#include "document_windows.h"

#include "document_slots.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "platform/MsgBox.h"
#include "platform/RichTextPane.h"
#include "workspace_state.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>

#include <cmath>
#include <vector>

namespace brennvik {

namespace {
QMdiArea *DocumentArea() { return g_frmMain ? g_frmMain->mdiArea : nullptr; }

// Which document windows a choice takes in.
enum class Windows { kShown, kMinimisedToo };

// The document window the user used last (typed or clicked in, or chose
// from the window list), other than `leaving`; of windows used alike, the
// one activated last. Null when there is none.
QMdiSubWindow *DocumentUsedLast(QMdiSubWindow *leaving, Windows windows) {
    const QList<QMdiSubWindow *> activated = DocumentArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
    const QList<frmDocument *> open = OpenDocumentWindows();
    QMdiSubWindow *last = nullptr;
    quint64 lastUse = 0;
    for (QMdiSubWindow *sub : activated) {
        auto *doc = qobject_cast<frmDocument *>(sub->widget());
        if (sub == leaving || !doc || !open.contains(doc) || sub->isHidden()) continue;
        if (windows == Windows::kShown && sub->isMinimized()) continue;
        if (!last || doc->LastUse() >= lastUse) {
            last = sub;
            lastUse = doc->LastUse();
        }
    }
    return last;
}

void KeepMinimisedInSight() {
    // Their title bars stay at the bottom, to be restored from there.
    for (frmDocument *doc : OpenDocumentWindows())
        if (QMdiSubWindow *frame = doc->SubWindow(); frame && frame->isMinimized()) frame->raise();
}

void GiveKeyboardTo(QMdiSubWindow *sub) {
    DocumentArea()->setActiveSubWindow(sub);
    qobject_cast<frmDocument *>(sub->widget())->ActivePane()->setFocus(Qt::OtherFocusReason);
    KeepMinimisedInSight();
}

// A minimised document's panes are hidden: typed keys would go into a
// program nobody sees. Whatever gives one the keyboard, its title bar takes
// it, as the toolkit's Ctrl+Tab gives it to a minimised window: typed keys
// land nowhere, and Ctrl+Tab still moves on.
void KeepKeyboardOutWhileMinimised(QMdiSubWindow *sub) {
    QWidget *keyboard = QApplication::focusWidget();
    if (keyboard && sub->isMinimized() && sub->widget() && sub->widget()->isAncestorOf(keyboard))
        sub->setFocus(Qt::OtherFocusReason);
}

// A document window on screen that becomes the active one takes the
// keyboard into its pane, unless the user put it somewhere else in it: as
// when Ctrl+Tab shows a minimised document maximised, where its title bar
// had taken the keyboard while it was minimised.
void KeyboardIntoShownDocument(QMdiSubWindow *sub) {
    QMdiArea *area = DocumentArea();
    if (!area || area->currentSubWindow() != sub || sub->isHidden() || sub->isMinimized()) return;
    auto *doc = qobject_cast<frmDocument *>(sub->widget());
    QWidget *keyboard = area->window()->focusWidget();
    if (doc && (!keyboard || keyboard == sub || keyboard == area)) doc->ActivePane()->setFocus(Qt::OtherFocusReason);
}

// The document of a window that becomes the active one is the one every
// command acts on: activated by a click, Ctrl+Tab, the window list, a close
// or minimise handing on, or the program, minimised or not.
void DocumentWindowActivated(QMdiSubWindow *sub) {
    auto *doc = sub ? qobject_cast<frmDocument *>(sub->widget()) : nullptr;
    if (!doc || !OpenDocumentWindows().contains(doc)) return;
    g_CurrentDocument = doc->Slot();
    KeyboardIntoShownDocument(sub);
}

// As in the desktop's window areas, a minimised active document hands the
// keyboard on to the document used last of those still shown; with none
// left, it stays the active one.
void ActivateNextAfterMinimising(QMdiSubWindow *minimised) {
    QMdiArea *area = DocumentArea();
    if (!area || area->currentSubWindow() != minimised) return;
    if (QMdiSubWindow *next = DocumentUsedLast(minimised, Windows::kShown)) GiveKeyboardTo(next);
}
}  // namespace

void FollowActiveDocument(QMdiArea *area) {
    QObject::connect(area, &QMdiArea::subWindowActivated, area, &DocumentWindowActivated);
}

frmDocument *ActiveDocumentWindow() {
    const int n = g_CurrentDocument;
    return n >= 1 && n <= kDocumentSlots && g_DocumentInUse[n] ? g_Documents[n].data() : nullptr;
}

frmDocument *CommandDocument() {
    frmDocument *doc = ActiveDocumentWindow();
    if (doc && doc->SubWindow() && doc->SubWindow()->isMinimized()) ChooseDocumentWindow(doc);
    return doc;
}

void ChooseDocumentWindow(frmDocument *doc) {
    QMdiSubWindow *sub = doc->SubWindow();
    if (!sub) return;
    doc->MarkUsed();
    // As its title bar's restore button does: back where it stood, with no
    // new arrangement of the others.
    if (sub->isMinimized()) sub->showNormal();
    GiveKeyboardTo(sub);
}

void HandOnKeyboardAfterClosing(frmDocument *closing) {
    QMdiArea *area = DocumentArea();
    QMdiSubWindow *sub = closing->SubWindow();
    if (!area || !sub || area->currentSubWindow() != sub) return;
    // Once the window is gone the toolkit activates the next one in opening
    // order, a minimised one too, and moves the keyboard to whatever follows
    // in the focus chain: the choice is made now, while the order of use
    // still holds, and applied after.
    const QPointer<QMdiSubWindow> shown = DocumentUsedLast(sub, Windows::kShown);
    const QPointer<QMdiSubWindow> any = DocumentUsedLast(sub, Windows::kMinimisedToo);
    QMetaObject::invokeMethod(
        area,
        [area, shown, any] {
            if (shown && !shown->isHidden() && !shown->isMinimized()) {
                GiveKeyboardTo(shown);
                return;
            }
            // Only minimised ones are left: the one used last is the active
            // document, as when the only one shown is minimised, and no pane
            // has the keyboard until one is restored. Its title bar keeps the
            // keyboard, so that the main window, activated again after the
            // close question, gives it back there and not to the first
            // window in its focus chain, which would activate that one.
            auto *doc = any ? qobject_cast<frmDocument *>(any->widget()) : nullptr;
            if (!doc || !OpenDocumentWindows().contains(doc)) return;
            area->setActiveSubWindow(any);
            any->setFocus(Qt::OtherFocusReason);
            KeepMinimisedInSight();
        },
        Qt::QueuedConnection);
}

int16_t NewDocumentWindow(DocumentWindowShow show) {
    int n = 1;
    while (n <= kDocumentSlots && g_DocumentInUse[n]) ++n;
    if (n > kDocumentSlots) {
        MsgBox(QStringLiteral("同時にこれ以上ファイルを開けません。"), vbOKOnly | vbExclamation);
        return 0;
    }
    g_DocumentInUse[n] = true;
    g_DocumentSplit[n] = false;
    g_CurrentDocument = int16_t(n);
    auto *doc = new frmDocument;
    g_Documents[n] = doc;
    doc->setWindowTitle(QStringLiteral("無題 ") + QString::number(n));
    QMdiSubWindow *sub = g_frmMain->mdiArea->addSubWindow(doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub,
                     [sub](Qt::WindowStates before, Qt::WindowStates now) {
                         if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
                             ActivateNextAfterMinimising(sub);
                         // Shown again while active, after the toolkit has given it the keyboard.
                         if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
                             QMetaObject::invokeMethod(sub, [sub] { KeyboardIntoShownDocument(sub); },
                                                       Qt::QueuedConnection);
                     });
    sub->installEventFilter(doc);
    QObject::connect(qApp, &QApplication::focusChanged, sub, [sub] { KeepKeyboardOutWhileMinimised(sub); });
    doc->Form_Load();
    if (show == DocumentWindowShow::kNow) ShowDocumentWindow(int16_t(n));
    return int16_t(n);
}

void ShowDocumentWindow(int16_t slot) {
    frmDocument *doc = g_Documents[slot];
    QMdiSubWindow *sub = doc->SubWindow();
    sub->show();
    doc->MarkUsed();
    g_frmMain->mdiArea->setActiveSubWindow(sub);
    doc->txtText->setFocus();
    EnableEntries({"mnuFileSave", "mnuFileSaveAs", "mnuFileClose", "mnuFilePrint", "mnuEditCopy", "mnuEditCut",
                   "mnuEditPaste", "mnuToolsSizeShift"});
}

QList<frmDocument *> OpenDocumentWindows() {
    QList<frmDocument *> out;
    for (int n = 1; n <= kDocumentSlots; ++n)
        if (g_DocumentInUse[n] && g_Documents[n]) out << g_Documents[n].data();
    return out;
}

QList<QRect> TileRects(int count, QSize area, bool horizontal) {
    QList<QRect> rects;
    if (count <= 0) return rects;
    int rows = int(std::sqrt(double(count)));
    int columns = count / rows;
    if (horizontal) std::swap(rows, columns);
    const int w = area.width(), h = area.height();
    int i = 0;
    if (!horizontal) {
        const int xsize = w / columns;
        for (int c = 1, x = 0; c <= columns; ++c, x += xsize) {
            if (c == columns) rows = count - i;
            const int ysize = h / rows;
            for (int r = 0; r < rows; ++r, ++i) rects << QRect(x, r * ysize, xsize, ysize);
        }
    } else {
        // Bands one above the other; the last band takes the windows left.
        const int ysize = h / rows;
        for (int r = 1, y = 0; r <= rows; ++r, y += ysize) {
            if (r == rows) columns = count - i;
            const int xsize = w / columns;
            for (int c = 0; c < columns; ++c, ++i) rects << QRect(c * xsize, y, xsize, ysize);
        }
    }
    return rects;
}

void ArrangeDocumentWindows(int arrangement) {
    if (!g_frmMain) return;
    QList<QMdiSubWindow *> frames;
    for (frmDocument *doc : OpenDocumentWindows()) {
        QMdiSubWindow *sub = doc->SubWindow();
        // Shown to the document area, even while the main window itself is not shown yet.
        if (sub && !sub->isHidden() && !sub->isMinimized()) frames << sub;
    }
    if (arrangement == kArrangeCascade) {
        g_frmMain->mdiArea->cascadeSubWindows();
    } else if (!frames.isEmpty()) {
        const QSize area = g_frmMain->mdiArea->contentsRect().size();
        const QList<QRect> rects = TileRects(int(frames.size()), area, arrangement == kArrangeTileHorizontal);
        for (qsizetype i = 0; i < frames.size(); ++i) {
            if (frames[i]->isMaximized()) frames[i]->showNormal();
            frames[i]->setGeometry(rects[i]);
        }
    }
    for (frmDocument *doc : OpenDocumentWindows()) doc->Form_Resize();
}

void RetileDocuments() {
    if (!g_frmMain) return;
    if (g_frmMain->mnuWindowTileHorizontal->isChecked())
        ArrangeDocumentWindows(kArrangeTileHorizontal);
    else if (g_frmMain->mnuWindowTileVertical->isChecked())
        ArrangeDocumentWindows(kArrangeTileVertical);
}

DocumentPaneLayout LayoutDocumentPanes(double w, double h, bool split) {
    DocumentPaneLayout l;
    l.split = split;
    if (split) {
        const double paneWidth = (w - 50) / 2;
        l.paneA = QRectF(15, 315, paneWidth, h - 330);
        l.paneB = QRectF(w / 2 + 20, 315, paneWidth, h - 330);
        l.label1 = QRectF(15, 0, paneWidth, 300);
        l.label2 = QRectF(w / 2 + 20, 0, paneWidth, 300);
    } else {
        l.paneA = QRectF(15, 15, w - 30, h - 30);
    }
    return l;
}

void PanesFollowInsertKeyState() {
    for (frmDocument *doc : OpenDocumentWindows())
        for (RichTextPane *pane : {doc->txtText, doc->txtTextB}) pane->FollowInsertKeyState();
}

bool CloseAllDocuments() {
    // Ask every changed document first, so that one cancel leaves all open.
    for (frmDocument *doc : OpenDocumentWindows())
        if (!doc->Form_QueryUnload()) return false;
    for (frmDocument *doc : OpenDocumentWindows()) {
        doc->ApproveClose();
        doc->Unload();
    }
    return OpenDocumentWindows().isEmpty();
}


}  // namespace brennvik
