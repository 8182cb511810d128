// Keys pressed in a document pane, through the pane's own key handling, in
// every mode a user can switch: inserting or overwriting, the typing aid on
// or off, with and without a selection. The keys carry the texts the X11
// keyboard gives them (Delete "\x7f", Escape "\x1b", Enter "\r").

#include "editing_fixture.h"

#include "platform/Clipboard.h"
#include "platform/KeyboardLocks.h"
#include "workspace/typing_aid.h"
#include "workspace/workspace_state.h"

#include <QScrollBar>
#include <QTest>

namespace brennvik {
namespace {

enum class Does { Type, Enter, Backspace, Delete, Cut, Nothing };

struct Key {
    const char *name;
    Qt::Key key;
    const char *text;
    Qt::KeyboardModifiers modifiers;
    Does does;
    QChar typed;  // what a typing key puts in (Caps Lock is on)
};

const Key kKeys[] = {
    {"a letter", Qt::Key_W, "w", Qt::NoModifier, Does::Type, u'W'},
    {"a digit", Qt::Key_5, "5", Qt::NoModifier, Does::Type, u'5'},
    {"Tab", Qt::Key_Tab, "\t", Qt::NoModifier, Does::Type, u'\t'},
    {"Enter", Qt::Key_Return, "\r", Qt::NoModifier, Does::Enter, {}},
    {"Backspace", Qt::Key_Backspace, "\b", Qt::NoModifier, Does::Backspace, {}},
    {"Delete", Qt::Key_Delete, "\x7f", Qt::NoModifier, Does::Delete, {}},
    {"Shift+Delete", Qt::Key_Delete, "\x7f", Qt::ShiftModifier, Does::Cut, {}},
    {"Escape", Qt::Key_Escape, "\x1b", Qt::NoModifier, Does::Nothing, {}},
};

const QString kProgram = QStringLiteral("G01X21.0Z-1.5F0.2\r\nN0002 G00X100\r\nM30");

const struct Place {
    const char *name;
    int start;
    int length;
} kPlaces[] = {
    {"Z-1.5 selected", 8, 5},
    {"a selection across a line end", 14, 8},  // "0.2\r\nN00"
    {"mid-line, after X21.0", 8, 0},
    {"mid-line, after X21.", 7, 0},  // a letter gets a blank in pane B only
    {"at a line start", 19, 0},
    {"at a line end", 17, 0},
    {"at the end of the text", int(kProgram.size()), 0},
};

// A line end goes as one character.
QString WithoutLastCharacter(const QString &text) { return text.chopped(text.endsWith(QLatin1String("\r\n")) ? 2 : 1); }
QString WithoutFirstCharacter(const QString &text) { return text.mid(text.startsWith(QLatin1String("\r\n")) ? 2 : 1); }

// What the key leaves, from the program's rules: the aid runs on typed
// characters only; a key replaces a selection and nothing beyond it; with
// nothing selected an overwriting character takes the next one, but not a
// line end.
QString Expected(const Key &k, const Place &p, bool overwrite, bool aid, bool paneB) {
    const QString before = kProgram.left(p.start);
    QString after = kProgram.mid(p.start + p.length);
    const bool selected = p.length > 0;
    switch (k.does) {
    case Does::Type: {
        const QString aidText = aid ? TypingAidInsertion(kProgram, p.start, k.typed.unicode(), paneB) : QString();
        if (overwrite && !selected && !after.isEmpty() && !after.startsWith(u'\r')) after = after.mid(1);
        return before + aidText + k.typed + after;
    }
    case Does::Enter: return before + QStringLiteral("\r\n") + after;
    case Does::Backspace: return (selected || before.isEmpty() ? before : WithoutLastCharacter(before)) + after;
    case Does::Delete: return before + (selected || after.isEmpty() ? after : WithoutFirstCharacter(after));
    case Does::Cut: return before + after;
    case Does::Nothing: return kProgram;
    }
    return {};
}

class TypedKeysTest : public EditingFixture {
protected:
    void TearDown() override {
        UseInProcessKeyStates(false, false, false);
        EditingFixture::TearDown();
    }

    // Loads the program into pane A (or B) with a line more and takes that
    // out, so that an Undo beyond the key shows.
    RichTextPane *Program(const QString &text, bool paneB = false) {
        if (!m_document) {
            OpenDocument(QString());
            m_document = g_Documents[g_CurrentDocument];
        }
        RichTextPane *pane = paneB ? m_document->txtTextB : m_document->txtText;
        m_loaded = text + QStringLiteral("\r\n%");
        pane->LoadText(m_loaded);
        pane->Select(int(text.size()), 3);
        pane->SetSelText(QString());
        return pane;
    }

    static void Press(RichTextPane *pane, const Key &k) {
        QTest::sendKeyEvent(QTest::Press, pane, k.key, QString::fromLatin1(k.text), k.modifiers);
        QTest::sendKeyEvent(QTest::Release, pane, k.key, QString::fromLatin1(k.text), k.modifiers);
    }

    // One Undo gives back `before`; a key that changed nothing left no step.
    void ExpectOneUndoGivesBack(RichTextPane *pane, const QString &before) {
        const bool changed = pane->Text() != before;
        pane->Undo();
        EXPECT_EQ(pane->Text().toStdString(), (changed ? before : m_loaded).toStdString()) << "after one Undo";
    }

    frmDocument *m_document = nullptr;
    QString m_loaded;
};

TEST_F(TypedKeysTest, EveryKeyInEveryModeChangesWhatItShouldAndUndoesWhole) {
    for (const bool paneB : {false, true}) {
        for (const bool overwrite : {false, true}) {
            for (const bool aid : {false, true}) {
                UseInProcessKeyStates(true, false, overwrite);
                g_AutoSequenceNo = aid;
                for (const Key &k : kKeys) {
                    for (const Place &p : kPlaces) {
                        SCOPED_TRACE(std::string(k.name) + ", " + p.name + (overwrite ? ", overwriting" : ", inserting") +
                                     (aid ? ", aid on" : ", aid off") + (paneB ? ", pane B" : ", pane A"));
                        RichTextPane *pane = Program(kProgram, paneB);
                        pane->Select(p.start, p.length);
                        ClipboardSetText(QStringLiteral("held"));
                        Press(pane, k);
                        EXPECT_EQ(pane->Text().toStdString(), Expected(k, p, overwrite, aid, paneB).toStdString());
                        const QString clip = k.does == Does::Cut && p.length > 0 ? kProgram.mid(p.start, p.length) : "held";
                        EXPECT_EQ(RichTextPane::ToEditorText(ClipboardGetText()).toStdString(),
                                  RichTextPane::ToEditorText(clip).toStdString());
                        ExpectOneUndoGivesBack(pane, kProgram);
                    }
                }
            }
        }
    }
}

// The faults as a user met them, written out.
TEST_F(TypedKeysTest, WithTheAidOnDeleteAndOverwritingKeysTouchNothingBeyondTheirPlace) {
    UseInProcessKeyStates(true, false, false);
    g_AutoSequenceNo = true;
    const QString line = QStringLiteral("G01X21.0Z-1.5F0.2");
    const Key &del = kKeys[5], &cut = kKeys[6], &w = kKeys[0];
    const struct {
        const char *what;
        bool overwrite;
        int start, length;
        const Key &key;
        const char *result;
    } cases[] = {
        {"Delete after X21.0", false, 8, 0, del, "G01X21.0-1.5F0.2"},
        {"Delete at the line start", false, 0, 0, del, "01X21.0Z-1.5F0.2"},
        {"Delete of a selection, overwriting", true, 8, 5, del, "G01X21.0F0.2"},
        {"Shift+Delete of a selection", false, 8, 5, cut, "G01X21.0F0.2"},
        {"W over a selection, overwriting", true, 8, 5, w, "G01X21.0 WF0.2"},
        {"W over a selection, inserting", false, 8, 5, w, "G01X21.0 WF0.2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        UseInProcessKeyStates(true, false, c.overwrite);
        RichTextPane *pane = Program(line);
        pane->Select(c.start, c.length);
        Press(pane, c.key);
        EXPECT_EQ(pane->Text().toStdString(), c.result);
        ExpectOneUndoGivesBack(pane, line);
    }
    // With everything selected Delete empties the pane.
    RichTextPane *pane = Program(line);
    pane->Select(0, int(line.size()));
    Press(pane, del);
    EXPECT_EQ(pane->Text(), QString());
}

TEST_F(TypedKeysTest, OverwritingOverASelectionInALongProgramKeepsTheRest) {
    UseInProcessKeyStates(true, false, true);
    g_AutoSequenceNo = true;
    QString program;
    for (int i = 1; i <= 1000; ++i) program += QStringLiteral("N%1 G01 X21.0 Z-1.5 F0.2\r\n").arg(i, 4, 10, QLatin1Char('0'));
    RichTextPane *pane = Program(program);
    // The document window is shown, and the program is many windows long.
    ASSERT_TRUE(pane->isVisible());
    ASSERT_GT(pane->verticalScrollBar()->maximum(), 10 * pane->verticalScrollBar()->pageStep());
    for (const int line : {1, 500, 1000}) {
        SCOPED_TRACE(line);
        const QString block = QStringLiteral("N%1 G01 X21.0 Z-1.5 F0.2").arg(line, 4, 10, QLatin1Char('0'));
        const int at = int(program.indexOf(block)) + 9;  // " X2" right after "G01"
        pane->Select(at, 3);
        Press(pane, kKeys[0]);
        QString expected = program;
        expected.replace(at, 3, QStringLiteral(" W"));
        EXPECT_EQ(pane->Text().mid(at - 9, 30).toStdString(), expected.mid(at - 9, 30).toStdString());
        EXPECT_EQ(pane->Text(), expected);
        pane->Undo();
        EXPECT_EQ(pane->Text(), program);
    }
}

}  // namespace
}  // namespace brennvik
