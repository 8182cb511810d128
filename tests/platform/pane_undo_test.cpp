#include "platform/Clipboard.h"
#include "platform/KeyboardLocks.h"
#include "platform/RichTextPane.h"
#include "support/undo_steps.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace brennvik {
namespace {

using Edit = std::function<void(RichTextPane &)>;

Edit Type(const char *keys) {
    return [keys](RichTextPane &p) { QTest::keyClicks(&p, keys); };
}

Edit Paste(const char *text) {
    return [text](RichTextPane &p) {
        ClipboardSetText(QString::fromUtf8(text));
        p.Paste();
    };
}

Edit Insert(const char *text) {
    return [text](RichTextPane &p) { p.SetSelText(QString::fromUtf8(text)); };
}

// `edit` on the characters [start, start + length).
Edit OnSelection(int start, int length, const Edit &edit) {
    return [=](RichTextPane &p) {
        p.Select(start, length);
        edit(p);
    };
}

Edit Press(Qt::Key key) {
    return [key](RichTextPane &p) { QTest::keyClick(&p, key); };
}

// The toolkit joined an insertion to the one it touched, so one Undo took
// back a paste with the typing before it, or two insertions side by side,
// and with no Redo the typing was lost. Every edit is now a step of its
// own; a run of typed keys stays one step.
TEST(PaneUndoTest, EachUndoShowsTheTextHeldBeforeItsEdit) {
    const struct {
        const char *what;
        const char *loaded;
        std::vector<Edit> edits;
    } cases[] = {
        {"typing, then a paste", "", {Type("abc"), Paste("XY")}},
        {"a paste, then typing", "", {Paste("XY"), Type("abc")}},
        {"two pastes side by side", "N1 ", {Paste("G04"), Paste(" F1.")}},
        {"typing, a paste of lines, typing", "", {Type("g00"), Paste("X1\r\nZ2"), Type("w")}},
        {"two insertions side by side", "", {Insert("G04 F"), Insert("G04 F")}},
        {"typing, a block, typing", "N1\r\n", {Type("x1"), Insert("G00 X0\r\nM01\r\n"), Type("z")}},
        {"typing, a whole-text write, typing",
         "N1 X1\r\n",
         {Type("0"), [](RichTextPane &p) { p.SetText(p.Text() + QStringLiteral("N2 X2")); }, Type("3")}},
        {"a paste over a selection, then typing", "N1 X100 Z5", {OnSelection(3, 4, Paste("U")), Type("9")}},
        {"typing, a cut, typing", "N1 X100 Z5", {Type("y"), OnSelection(4, 4, Insert("")), Type("q")}},
        {"typing, a selection deleted by its key, typing",
         "N1 X1",
         {Type("ab"), OnSelection(0, 3, Press(Qt::Key_Delete)), Type("c")}},
        {"typing, then Backspace", "N1", {Type("ab"), Press(Qt::Key_Backspace), Paste("Q")}},
    };
    UseInProcessKeyStates(false, false, false);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RichTextPane pane;
        pane.LoadText(QString::fromUtf8(c.loaded));
        pane.SetSelStart(int(pane.Text().size()));
        HeldTexts held(&pane);
        for (const Edit &edit : c.edits) held.Edit([&] { edit(pane); });
        held.ExpectEachUndoShowsTheTextBefore();
    }
}

// Overwriting took a character out and put the typed one in as two undo
// steps, and typing went on in the second: Undo showed "A234" and "1234",
// texts the pane never held.
TEST(PaneUndoTest, OverwritingKeysAreUndoneWhole) {
    UseInProcessKeyStates(false, false, false);
    RichTextPane pane;
    pane.LoadText(QStringLiteral("O1234"));
    HeldTexts held(&pane);
    QTest::keyClick(&pane, Qt::Key_Insert);
    ASSERT_TRUE(pane.overwriteMode());
    held.Edit([&] { QTest::keyClick(&pane, Qt::Key_A); });
    held.Edit([&] { QTest::keyClick(&pane, Qt::Key_B); });
    QTest::keyClick(&pane, Qt::Key_Insert);
    held.Edit([&] { QTest::keyClicks(&pane, "cd"); });
    held.Edit([&] { pane.SetSelText(QStringLiteral("X")); });
    EXPECT_EQ(held.Held(), QStringList({"O1234", "a1234", "ab234", "abcd234", "abcdX234"}));
    held.ExpectEachUndoShowsTheTextBefore();
    UseInProcessKeyStates(false, false, false);
}

// A caret set inside a step used to be laid out at once, while the step's
// changes were not yet laid out: on a line the step had lengthened, in a
// shown pane longer than its window, that killed the program. The step's
// reads see the caret it set; the editor gets it when the step ends.
TEST(PaneUndoTest, ACaretSetInsideAStepIsPlacedWhenItEnds) {
    RichTextPane pane;
    pane.resize(400, 300);
    pane.show();
    QString program;
    for (int i = 0; i < 300; ++i) program += QStringLiteral("G01 X%1 Z-%1 F0.2\r\n").arg(i);
    pane.LoadText(program);
    const int start = int(program.indexOf(QStringLiteral("G01 X5 ")));
    pane.SetSelStart(start);
    const QString call = QStringLiteral("N000 CALL OME11 (ID.MEASURE D50)");
    pane.AsOneEdit([&] {
        pane.SetSelText(call);
        const int caret = pane.SelStart();
        EXPECT_EQ(caret, start + call.size());
        pane.SetText(pane.Text() + QStringLiteral("NRTS RTS\r\n"));
        EXPECT_EQ(pane.SelStart(), pane.Text().size());
        pane.SetSelStart(caret);
        EXPECT_EQ(pane.SelStart(), caret);
    });
    EXPECT_EQ(pane.Text(), program.left(start) + call + program.mid(start) + QStringLiteral("NRTS RTS\r\n"));
    EXPECT_EQ(pane.textCursor().position(), pane.ToDocumentPosition(start + call.size()));
    EXPECT_TRUE(pane.DataChanged());
    // The step kept what its lines hold: marking them red, as the comparison
    // does, is no change of the text.
    pane.SetDataChanged(false);
    for (const int at : {start, int(pane.Text().size()) - 10}) {
        pane.Select(at, 8);
        pane.SetSelColor(0x0000FF);
    }
    EXPECT_FALSE(pane.DataChanged());
    pane.Undo();
    pane.Undo();
    pane.Undo();
    EXPECT_EQ(pane.Text(), program);
    EXPECT_FALSE(pane.CanUndo());
}

TEST(PaneUndoTest, AnEditThatChangesNothingLeavesNoUndo) {
    RichTextPane pane;
    pane.LoadText(QStringLiteral("N1"));
    pane.SetSelText(QString());
    pane.AsOneEdit([] {});
    EXPECT_FALSE(pane.CanUndo());
}

}  // namespace
}  // namespace brennvik
