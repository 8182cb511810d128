// Return and the keypad's Enter in 検索's box press 次を検索, as in the
// replace and size-shift dialogs.
#include "support/dialog_helpers.h"
#include "support/fixtures.h"

#include "editing/frmFind.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

namespace brennvik {
namespace {

class FindReturnTest : public ProgramFixture {
protected:
    // 検索 opened from the menu on the pane, its box holding `what` typed.
    QLineEdit *OpenFindAndType(const char *what) {
        EXPECT_TRUE(m_main->RunCommand(QStringLiteral("mnuSearchFind")));
        EXPECT_TRUE(g_frmFind);
        if (!g_frmFind) return nullptr;
        EXPECT_TRUE(ActivateWindow(g_frmFind));
        QLineEdit *box = g_frmFind->txtFind;
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(what));
        return box;
    }
};

// "G71" and Return did nothing: 先頭から検索 stayed ticked, the view stayed.
TEST_F(FindReturnTest, ReturnAndEnterFindTheNextMatch) {
    RichTextPane *pane = StartWithDocument(QStringLiteral("G00 X10\r\nG71 U1\r\nG00 Z5\r\nG71 U2\r\n"));
    QLineEdit *box = OpenFindAndType("G71");
    ASSERT_TRUE(box);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(pane->SelStart(), 9);
    EXPECT_EQ(pane->SelText(), "G71");
    EXPECT_FALSE(g_frmFind->Check1->isChecked());
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pane->SelStart(), 25);
    EXPECT_TRUE(m_msgBoxes.empty());
    // The run ends as 次を検索 ends it.
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(m_msgBoxes.size(), 1u);
    EXPECT_EQ(m_msgBoxes[0].prompt, "2 回 見つかりました。");
    EXPECT_TRUE(g_frmFind->Check1->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keyboard stays in the box for the next Return";

    // An empty box has nothing to find: Return moves on, as before.
    m_msgBoxes.clear();
    box->clear();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), box);
    EXPECT_TRUE(m_msgBoxes.empty());

    // The main window keeps the pane as the place of its keyboard.
    g_frmFind->Cancel->click();
    EXPECT_EQ(m_main->focusWidget(), pane);
}

// In a program far longer than its window, Return finds the next match after
// the caret and brings it into view, at the top, in the middle and at the end.
TEST_F(FindReturnTest, ReturnFindsFromTheCaretInALongProgram) {
    QString program;
    for (int i = 1; i <= 4000; ++i)
        program += (i % 1000 == 0 ? QStringLiteral("N%1 G28 U0\r\n") : QStringLiteral("N%1 G01 X%1\r\n")).arg(i);
    RichTextPane *pane = StartWithDocument(program);
    const QString mark = QStringLiteral("G28");
    const int first = int(program.indexOf(mark));
    const int middle = int(program.indexOf(QStringLiteral("N2001 ")));
    const int afterMiddle = int(program.indexOf(mark, middle));
    const struct {
        const char *where;
        int caret;
        int found;  // -1: none after the caret
    } cases[] = {{"top", 0, first}, {"middle", middle, afterMiddle}, {"end", int(program.size()), -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        m_msgBoxes.clear();
        ASSERT_TRUE(ActivateWindow(m_main));
        pane->setFocus();
        pane->Select(c.caret, 0);
        QLineEdit *box = OpenFindAndType("G28");
        ASSERT_TRUE(box);
        g_frmFind->Check1->setChecked(false);
        QTest::keyClick(box, Qt::Key_Return);
        if (c.found < 0) {
            ASSERT_EQ(m_msgBoxes.size(), 1u);
            EXPECT_EQ(m_msgBoxes[0].prompt, "\"G28\" は見つかりませんでした。");
        } else {
            EXPECT_TRUE(m_msgBoxes.empty());
            EXPECT_EQ(pane->SelStart(), c.found);
            EXPECT_EQ(pane->SelText(), mark);
            EXPECT_TRUE(pane->viewport()->rect().contains(pane->cursorRect().center()));
        }
        g_frmFind->Cancel->click();
    }
    EXPECT_EQ(pane->Text(), program);
}

}  // namespace
}  // namespace brennvik
