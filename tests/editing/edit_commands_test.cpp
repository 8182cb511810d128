/*
 * Exercises the editor's Edit-menu commands on real document panes. It covers automatic sequence
 * numbering while typing, Undo and Redo through the main window's menu, the auto-numbering menu
 * entry and toolbar button as one switch, and bringing the search dialogs to the front. Each test
 * opens its text with the fixture's OpenDocument, which returns pane A, and reaches pane B through
 * g_Documents[g_CurrentDocument]. Tests that go through the menu Undo first make the pane the
 * application's focus widget with FocusPane. The two undo-step tests switch UseInProcessKeyStates
 * on before typing and back to all false as their last step.
 */
#include "editing_fixture.h"
#include "support/undo_steps.h"

#include "editing/editing_commands.h"
#include "editing/document_search.h"
#include "editing/frmFind.h"
#include "platform/Clipboard.h"
#include "platform/KeyboardLocks.h"
#include "workspace/frmMain.h"
#include "workspace/workspace_state.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace brennvik {
namespace {

// Adds to the editing fixture only a helper that gives one pane the real application focus, which
// the menu Undo tests need.
class EditCommandsTest : public EditingFixture {
protected:
    // The main window active with `pane` holding the application's focus.
    void FocusPane(RichTextPane *pane) {
        // Showing and activating the window must come first, because setFocus on a widget of an
        // inactive window does not make it QApplication::focusWidget.
        m_main->show();
        m_main->activateWindow();
        // ASSERT inside this void helper returns only from the helper, so a failure here is
        // reported and the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));
        pane->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), pane);
    }
};

// With numbering on, the typing aid writes "N000 " in front and a blank before each address
// letter. "G00X100" therefore becomes "N000 G00 X100". On the new line, the X of "X1" lands at
// column 9, the same column as the X above it, and "(" gets no blank.
TEST_F(EditCommandsTest, TypingWithAutomaticNumbering) {
    RichTextPane *pane = OpenDocument("");
    // g_AutoSequenceNo starts off in a fresh fixture, as the next test's unnumbered typing shows,
    // so this one click turns numbering on.
    mnuToolsAutoNo_Click();
    ASSERT_TRUE(g_AutoSequenceNo);
    QTest::keyClicks(pane, "G00X100");
    EXPECT_EQ(pane->Text(), "N000 G00 X100");
    QTest::keyClick(pane, Qt::Key_Return);
    QTest::keyClicks(pane, "X1(");
    EXPECT_EQ(pane->Text(), "N000 G00 X100\r\nN000     X1(");
}

TEST_F(EditCommandsTest, TypingWithoutAutomaticNumbering) {
    RichTextPane *pane = OpenDocument("");
    QTest::keyClicks(pane, "G00X100");
    EXPECT_EQ(pane->Text(), "G00X100");
}

// Both panes get the same keys. Only pane B adds a blank after the point, giving "G1. X" where
// pane A writes "G1.X".
TEST_F(EditCommandsTest, PaneBPutsABlankBehindAPoint) {
    RichTextPane *a = OpenDocument("");
    RichTextPane *b = g_Documents[g_CurrentDocument]->txtTextB;
    mnuToolsAutoNo_Click();
    QTest::keyClicks(a, "G1.X");
    QTest::keyClicks(b, "G1.X");
    EXPECT_EQ(a->Text(), "N000 G1.X");
    EXPECT_EQ(b->Text(), "N000 G1. X");
}

// Caret 5 lies right after "G00\r\n", so the insertion goes at the end and one menu Undo must
// remove it whole.
TEST_F(EditCommandsTest, UndoRevertsAnInsertionInTheFocusedPane) {
    RichTextPane *pane = OpenDocument("G00\r\n");
    FocusPane(pane);
    pane->SetSelStart(5);
    pane->SetSelText("N000 G01 X10\r\n");
    m_main->mnuEditUndo_Click();
    EXPECT_EQ(pane->Text(), "G00\r\n");
}

// SetSelText at the opening caret 0 puts "G01 " in front of "G00". With the find box focused, the
// menu Undo leaves that insertion in the pane.
TEST_F(EditCommandsTest, UndoLeavesOtherControlsAlone) {
    RichTextPane *pane = OpenDocument("G00");
    pane->SetSelText("G01 ");
    mnuSearchFind_Click();
    QLineEdit *box = g_frmFind->txtFind;
    g_frmFind->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g_frmFind));
    box->setFocus();
    box->setText("X");
    m_main->mnuEditUndo_Click();
    EXPECT_EQ(pane->Text(), "G01 G00");
}

// Redo is disabled from the start and after an Undo. Calling its handler anyway leaves the text as
// Undo left it.
TEST_F(EditCommandsTest, RedoStaysDisabled) {
    RichTextPane *pane = OpenDocument("G00");
    FocusPane(pane);
    EXPECT_FALSE(m_main->mnuEditRedo->isEnabled());
    pane->SetSelText("X");
    m_main->mnuEditUndo_Click();
    m_main->mnuEditRedo_Click();
    EXPECT_FALSE(m_main->mnuEditRedo->isEnabled());
    EXPECT_EQ(pane->Text(), "G00");
}

// Entry 14 of the toolbar and the menu entry mirror g_AutoSequenceNo. The flag goes on through the
// handler, off through the button, on through the menu and off through the menu again, and both
// check marks follow each time.
TEST_F(EditCommandsTest, AutoNumberingMenuAndToolbarButtonAreOneSwitch) {
    OpenDocument("");
    QAction *menu = m_main->Entry("mnuToolsAutoNo");
    QAction *button = m_main->ToolButton(14);
    EXPECT_EQ(menu->text(), "自動シーケンス番号挿入");
    EXPECT_EQ(menu->shortcut(), QKeySequence(Qt::Key_F1));
    mnuToolsAutoNo_Click();
    EXPECT_TRUE(g_AutoSequenceNo);
    EXPECT_TRUE(menu->isChecked());
    EXPECT_TRUE(button->isChecked());
    button->trigger();
    EXPECT_FALSE(g_AutoSequenceNo);
    EXPECT_FALSE(menu->isChecked());
    EXPECT_FALSE(button->isChecked());
    menu->trigger();
    EXPECT_TRUE(g_AutoSequenceNo);
    EXPECT_TRUE(button->isChecked());
    menu->trigger();
    EXPECT_FALSE(g_AutoSequenceNo);
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(menu->isChecked());
}

// One Undo of the Edit menu took back a paste with the typing before it,
// or two insertions of a menu side by side.
TEST_F(EditCommandsTest, EachUndoOfTheEditMenuTakesBackOneEdit) {
    RichTextPane *pane = OpenDocument(QStringLiteral("N1\r\n"));
    FocusPane(pane);
    UseInProcessKeyStates(true, false, false);
    pane->SetSelStart(4);
    // HeldTexts keeps the pane's text from when it is built and adds one entry per Edit call, as
    // the four entries for three edits in the next test show.
    HeldTexts held(pane);
    const auto paste = [&](const char *text) {
        ClipboardSetText(QString::fromUtf8(text));
        m_main->mnuEditPaste_Click();
    };
    held.Edit([&] { QTest::keyClicks(pane, "abc"); });
    held.Edit([&] { paste("XY"); });
    held.Edit([&] { paste("Z1"); });
    // Each trigger of the GcodeG04 entry inserts "G04 F" with nothing between, so two insertions
    // side by side must still be two separate undo steps.
    held.Edit([&] { m_main->Entry(QStringLiteral("GcodeG04"))->trigger(); });
    held.Edit([&] { m_main->Entry(QStringLiteral("GcodeG04"))->trigger(); });
    held.Edit([&] {
        // After "abc", the two pastes and the two G04 entries, the text is "N1\r\nabcXYZ1G04 FG04
        // F". Select(4, 3) covers exactly "abc", and the cut leaves "N1\r\nXYZ1G04 FG04 F".
        pane->Select(4, 3);
        m_main->mnuEditCut_Click();
    });
    // The typed "w" lands at caret 4 and shows as "W" in the expected text, although numbering is
    // off in this test.
    held.Edit([&] { QTest::keyClicks(pane, "w"); });
    EXPECT_EQ(held.Held().last().toStdString(), "N1\r\nWXYZ1G04 FG04 F");
    held.ExpectEachUndoShowsTheTextBefore([&] { m_main->mnuEditUndo_Click(); });
    UseInProcessKeyStates(false, false, false);
}

// The number or blank the typing aid puts in goes with the key typed, not
// with the paste before it.
TEST_F(EditCommandsTest, WhatTheTypingAidPutsInIsUndoneWithItsKey) {
    RichTextPane *pane = OpenDocument(QString());
    FocusPane(pane);
    UseInProcessKeyStates(true, false, false);
    mnuToolsAutoNo_Click();
    HeldTexts held(pane);
    held.Edit([&] { QTest::keyClicks(pane, "g00"); });
    held.Edit([&] {
        ClipboardSetText(QStringLiteral("X1"));
        m_main->mnuEditPaste_Click();
    });
    held.Edit([&] { QTest::keyClicks(pane, "z"); });
    // The "N000 " prefix and the blank before Z are in the same entry as the key that caused them.
    // The paste adds "X1" with no blank and no number of its own.
    EXPECT_EQ(held.Held(), QStringList({"", "N000 G00", "N000 G00X1", "N000 G00X1 Z"}));
    held.ExpectEachUndoShowsTheTextBefore([&] { m_main->mnuEditUndo_Click(); });
    UseInProcessKeyStates(false, false, false);
}

// With no find dialog loaded, bringing the dialogs forward leaves g_frmFind null. With a hidden
// one, it leaves it hidden.
TEST_F(EditCommandsTest, BringingDialogsToTheFrontCreatesNone) {
    OpenDocument("");
    BringSearchDialogsToFront();
    EXPECT_FALSE(g_frmFind);
    mnuSearchFind_Click();
    g_frmFind->hide();
    BringSearchDialogsToFront();
    EXPECT_FALSE(g_frmFind->isVisible());
}

}  // namespace
}  // namespace brennvik
