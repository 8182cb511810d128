/*
 * A document window with two RichTextPanes: pane A is always shown, while pane B and its two
 * coloured labels show only when the window's slot is split. The window remembers which pane last
 * had the user's keyboard and a use number taken from a counter shared by all windows. Key and
 * mouse presses on its panes, viewports and frame raise that number, and DocumentUsedLast compares
 * it. Form_Load must run after g_CurrentDocument names the new slot, because it takes that value
 * as its own slot. Closing runs closeEvent, which asks about unsaved changes, frees the slot once,
 * then hands the keyboard on and retiles the remaining windows.
 */
#include "frmDocument.h"


#include "document_slots.h"
#include "document_windows.h"
#include "frmMain.h"
#include "platform/Colors.h"
#include "platform/FontFallback.h"
#include "platform/MsgBox.h"
#include "platform/RichTextPane.h"
#include "program_files.h"
#include "typing_aid.h"
#include "workspace_state.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace brennvik {

namespace {
// Colour values in the order ColorFromBgr expects; the label of the pane holding the keyboard
// takes kDarkBlue and the other label takes kLightBlue.
constexpr int kDarkBlue = 0xFF0000;
constexpr int kLightBlue = 0xFFC0C0;

// Each label is created hidden; Form_Resize shows it only for a split slot.
QLabel *PaneLabel(const QString &caption, const QString &name, int bgr, QWidget *parent) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, ColorFromBgr(bgr));
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    label->hide();
    return label;
}

void SetBackColor(QLabel *label, int bgr) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, ColorFromBgr(bgr));
    label->setPalette(p);
}

// Uses of document windows so far, to tell which was used last.
quint64 g_documentUses = 0;

// Moves a control to a frame given in twips; a negative size keeps the old one.
void PlaceInTwips(QWidget *w, const QRectF &r) {
    // TwipsToPixels converts each coordinate, but a negative width or height keeps the control's
    // current pixel size.
    const int width = r.width() < 0 ? w->width() : TwipsToPixels(r.width());
    const int height = r.height() < 0 ? w->height() : TwipsToPixels(r.height());
    w->setGeometry(TwipsToPixels(r.left()), TwipsToPixels(r.top()), width, height);
}
}  // namespace

frmDocument::frmDocument(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDocument"));
    txtText = new RichTextPane(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtTextB = new RichTextPane(this);
    txtTextB->setObjectName(QStringLiteral("txtTextB"));
    txtTextB->hide();
    Label1 = PaneLabel(QStringLiteral("A刃物台"), QStringLiteral("Label1"), kDarkBlue, this);
    Label2 = PaneLabel(QStringLiteral("B刃物台"), QStringLiteral("Label2"), kLightBlue, this);
    m_activePane = txtText;
    connect(txtText, &RichTextPane::GotFocus, this, &frmDocument::txtText_GotFocus);
    connect(txtTextB, &RichTextPane::GotFocus, this, &frmDocument::txtTextB_GotFocus);
    connect(txtText, &RichTextPane::Change, this, &frmDocument::txtText_Change);
    connect(txtTextB, &RichTextPane::Change, this, &frmDocument::txtTextB_Change);
    connect(txtText, &RichTextPane::MouseDown, this, &frmDocument::txtText_MouseDown);
    connect(txtTextB, &RichTextPane::MouseDown, this, &frmDocument::txtTextB_MouseDown);
    // Typed keys go through ApplyTypingAid together with their pane; the last argument is true
    // only for pane B.
    connect(txtText, &RichTextPane::KeyPress, this, [this](int k) { ApplyTypingAid(txtText, k, false); });
    connect(txtTextB, &RichTextPane::KeyPress, this, [this](int k) { ApplyTypingAid(txtTextB, k, true); });
    // Filters on both the pane and its viewport, so that key and mouse presses on either one mark
    // the window as used.
    for (RichTextPane *pane : {txtText, txtTextB}) {
        pane->installEventFilter(this);
        pane->viewport()->installEventFilter(this);
    }
}

// Before freeing the slot it checks that the slot still holds this window, so a slot already
// reused by another window is left alone.
frmDocument::~frmDocument() {
    // A window deleted without being closed still gives its slot back.
    if (m_slot >= 1 && m_slot <= kDocumentSlots && g_Documents[m_slot] == this) g_DocumentInUse[m_slot] = false;
}

RichTextPane *frmDocument::ActivePane() const { return m_activePane; }

// Each call takes the next number of the shared counter: marking A, then B, then A gives 1, 2 and
// 3, so A counts as used last.
void frmDocument::MarkUsed() { m_lastUse = ++g_documentUses; }

// Returns the base result, so the counted events still reach the panes.
bool frmDocument::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: MarkUsed(); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDocument::SetFilePath(const QString &path) {
    m_filePath = path;
    setWindowTitle(path.toUpper());
}

QMdiSubWindow *frmDocument::SubWindow() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

// Closing the frame, which NewDocumentWindow gave WA_DeleteOnClose, also deletes it. The result is
// false when the close was refused.
bool frmDocument::Unload() {
    if (QMdiSubWindow *sub = SubWindow()) return sub->close();
    return close();
}

// NewDocumentWindow sets g_CurrentDocument to the new slot before calling this; the slot must be
// set before Form_Resize reads the split table.
void frmDocument::Form_Load() {
    m_slot = g_CurrentDocument;
    Form_Resize();
    const QFont font = PaneFont(g_ScreenFontName, int(g_ScreenFontSize));
    txtText->setFont(font);
    txtTextB->setFont(font);
}

// The layout works in twips: the pixel size is converted up here, and PlaceInTwips converts back
// down.
void frmDocument::Form_Resize() {
    const bool split = m_slot >= 1 && m_slot <= kDocumentSlots && g_DocumentSplit[m_slot];
    const DocumentPaneLayout l =
        LayoutDocumentPanes(double(width()) * kTwipsPerPixel, double(height()) * kTwipsPerPixel, split);
    // A hidden pane B takes no more insertions nor keys: they go to pane A.
    if (!split && m_activePane == txtTextB) {
        m_activePane = txtText;
        if (window()->focusWidget() == txtTextB) txtText->setFocus(Qt::OtherFocusReason);
    }
    // When the slot is not split, the hidden controls are not placed and keep their old frames.
    txtTextB->setVisible(split);
    Label1->setVisible(split);
    Label2->setVisible(split);
    PlaceInTwips(txtText, l.paneA);
    if (split) {
        PlaceInTwips(Label1, l.label1);
        PlaceInTwips(Label2, l.label2);
        PlaceInTwips(txtTextB, l.paneB);
    }
}

void frmDocument::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmDocument::PaneGotFocus(RichTextPane *pane, Qt::FocusReason reason, int label1Color, int label2Color) {
    // Activating or restoring a window, the toolkit hands the keyboard to
    // its first pane; the user's pane is the one clicked into last, and the
    // keyboard goes back there (once it shows again).
    if (pane != m_activePane && reason != Qt::MouseFocusReason) {
        // The keyboard returns to the remembered pane only while that pane is visible; otherwise
        // the focus stays where the toolkit put it.
        if (m_activePane->isVisible()) m_activePane->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_activePane = pane;
    SetBackColor(Label1, label1Color);
    SetBackColor(Label2, label2Color);
    // The current document follows the pane that gets the keyboard, and so does the choice of
    // which label is dark.
    g_CurrentDocument = m_slot;
    // Form_Unload sets this flag, and the retile then happens at the next pane focus and runs only
    // once.
    if (g_RetilePending) {
        RetileDocuments();
        g_RetilePending = false;
    }
    // Modeless search dialogs stay above the document the user clicked.
    if (g_MainWindowHooks.paneFocused) g_MainWindowHooks.paneFocused();
}

void frmDocument::txtText_GotFocus(Qt::FocusReason reason) { PaneGotFocus(txtText, reason, kDarkBlue, kLightBlue); }
void frmDocument::txtTextB_GotFocus(Qt::FocusReason reason) {
    PaneGotFocus(txtTextB, reason, kLightBlue, kDarkBlue);
}

// Enables Undo in the menu and on the toolbar. The changed flag lives on pane A alone, which
// Form_QueryUnload reads.
void frmDocument::PaneChanged() {
    if (g_frmMain) {
        g_frmMain->mnuEditUndo->setEnabled(true);
        if (QAction *undo = g_frmMain->ToolButtonByKey(QStringLiteral("元に戻す"))) undo->setEnabled(true);
    }
    // Either pane marks the whole document changed.
    txtText->SetDataChanged(true);
}

void frmDocument::txtText_Change() { PaneChanged(); }
void frmDocument::txtTextB_Change() { PaneChanged(); }

void frmDocument::PaneMouseDown(Qt::MouseButton button, QPoint globalPosition) {
    if (button == Qt::RightButton && g_frmMain) g_frmMain->mnuEdit->popup(globalPosition);
}

void frmDocument::txtText_MouseDown(Qt::MouseButton button, QPoint p) { PaneMouseDown(button, p); }
void frmDocument::txtTextB_MouseDown(Qt::MouseButton button, QPoint p) { PaneMouseDown(button, p); }

bool frmDocument::Form_QueryUnload() {
    // Activates this window first, so that the question is asked about the window the user can
    // see.
    if (QMdiSubWindow *sub = SubWindow(); sub && g_frmMain) g_frmMain->mdiArea->setActiveSubWindow(sub);
    if (!txtText->DataChanged()) return true;
    const QString title = g_frmMain ? g_frmMain->windowTitle() : frmMain::Caption();
    const int answer = MsgBox(QStringLiteral("[") + Caption() + QStringLiteral("]は変更されています。\r\n保存をしますか ?"),
                              vbYesNoCancel | vbExclamation, title);
    // No closes without saving, Yes saves, and Cancel or any other answer keeps the window open.
    // An untitled document first asks for a name.
    if (answer == vbNo) return true;
    if (answer != vbYes) return false;
    g_SaveFileName = IsUntitled() ? AskSaveFileName(QString()) : FilePath();
    // No name chosen, or the save failed: the work is not on disk, so the window stays.
    if (g_SaveFileName.isEmpty()) return false;
    return SaveDocument(this, g_SaveFileName);
}

void frmDocument::Form_Unload() {
    // Runs only once per window; it frees the slot and, when no document is left open, disables
    // the document commands.
    if (m_unloaded) return;
    m_unloaded = true;
    g_RetilePending = true;
    if (m_slot >= 1 && m_slot <= kDocumentSlots) g_DocumentInUse[m_slot] = false;
    // The last document gone, no command is offered that has none to work on.
    if (OpenDocumentWindows().isEmpty()) DisableDocumentCommands();
}

void frmDocument::closeEvent(QCloseEvent *event) {
    // A close already approved, as by CloseAllDocuments after it has asked every window, skips the
    // question.
    if (!m_closeApproved && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    // Form_Unload runs first, so the slot is already freed: OpenDocumentWindows no longer lists
    // this window when the keyboard is handed on or the windows are retiled.
    Form_Unload();
    event->accept();
    HandOnKeyboardAfterClosing(this);
    RetileDocuments();
}

}  // namespace brennvik
