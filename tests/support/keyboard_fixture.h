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

    // Every pane's text, to see that a key or an Undo changed only one.
    std::map<RichTextPane *, QString> Texts() const;
    // Every pane as in `before`, but `pane`, which holds `text`.
    void ExpectOnlyChanged(const std::map<RichTextPane *, QString> &before, RichTextPane *pane, const QString &text,
                           const char *what);
};

}  // namespace brennvik
