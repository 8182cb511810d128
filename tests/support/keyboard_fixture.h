#pragma once
// The main window shown and active, with documents opened by the user's
// command, and keys and clicks sent as a user sends them: for tests of where
// the keyboard is after what the user does.

#include "fixtures.h"

#include <QStyle>
#include <Qt>

#include <map>

class QMdiSubWindow;
class QWindow;

namespace brennvik {

class frmDocument;
class RichTextPane;

class DocumentKeyboardFixture : public ProgramFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new document (File > 新規) holding `program`; it is then the active one.
    frmDocument *NewDocument(const QString &program);

    QWidget *Keyboard() const;
    // The window that has the keyboard: a key goes to its shortcuts first,
    // then to the widget that has the keyboard.
    QWindow *KeyboardWindow() const;
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Alt pressed and let go with no other key.
    void PressAltAlone();
    // A button of a document window's title bar (minimise, restore, close),
    // clicked with the mouse.
    void ClickTitleBarButton(QMdiSubWindow *sub, QStyle::SubControl button);

    // A document minimised by its title bar's button.
    void Minimise(frmDocument *doc);
    // A document chosen from the window list at the end of the 表示 menu:
    // Alt+V and the entry's number, or a click on the entry.
    void ChooseFromWindowList(frmDocument *doc, bool byClick = false);

    // What a modal window showed: its class and, for a message, its text.
    struct Shown {
        QString kind;
        QString text;
    };
    // Presses a key that opens a modal window, and closes the window with
    // Escape once it shows. The window manager then gives the main window
    // the activation back, as it does on a desktop.
    Shown PressClosingModalWithEscape(Qt::Key key, Qt::KeyboardModifiers modifiers);

    // The window manager takes the activation from the main window and gives
    // it back: another window clicked and the main window's title bar, or the
    // main window minimised and restored.
    enum class ComeBack { kFromOtherWindow, kFromMinimised };
    void LeaveMainWindowAndComeBack(ComeBack how);

    // Every pane's text, to see that a key or an Undo changed only one.
    std::map<RichTextPane *, QString> Texts() const;
    // Every pane as in `before`, but `pane`, which holds `text`.
    void ExpectOnlyChanged(const std::map<RichTextPane *, QString> &before, RichTextPane *pane, const QString &text,
                           const char *what);
};

}  // namespace brennvik
