// Letters typed into the boxes of the program's own dialogs and calculators
// follow the CAPS panel and Shift as in the panes; the boxes of the file
// dialogs type what the system gives, its own lock included.
#include "support/dialog_helpers.h"
#include "support/fixtures.h"

#include "calc_corner/RPM.h"
#include "editing/frmFind.h"
#include "editing/frmReplace.h"
#include "editing/frmSizeShift.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/frmMain.h"
#include "workspace/workspace_state.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace brennvik {
namespace {

// One key as the system sends it: the text is what the system's keyboard
// map and lock made of it.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    bool autoRepeat = false;
};

// "g28", Shift+X, G while the system's lock is on, and a held g repeating.
const Stroke kStrokes[] = {
    {Qt::Key_G, Qt::NoModifier, "g"},          {Qt::Key_2, Qt::NoModifier, "2"},
    {Qt::Key_8, Qt::NoModifier, "8"},          {Qt::Key_X, Qt::ShiftModifier, "X"},
    {Qt::Key_G, Qt::NoModifier, "G"},          {Qt::Key_G, Qt::NoModifier, "g", true},
};

void TypeStrokes(QWidget *box) {
    for (const Stroke &s : kStrokes) {
        const QString text = QString::fromLatin1(s.text);
        QKeyEvent press(QEvent::KeyPress, s.key, s.modifiers, text, s.autoRepeat);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, s.key, s.modifiers, text, s.autoRepeat);
        QApplication::sendEvent(box, &release);
    }
}

class TypedLettersTest : public ProgramFixture {
protected:
    bool CapsPanel() const { return m_main->StatusPanel(3)->property("keyOn").toBool(); }
    void SetCapsPanel(bool on) {
        if (CapsPanel() != on) QTest::mouseClick(m_main->StatusPanel(3), Qt::LeftButton);
        ASSERT_EQ(CapsPanel(), on);
    }
};

// "g28" typed into 検索 with the CAPS panel lit stayed "g28" and found
// nothing in a program full of G28; the size shift's "x" found no X.
TEST_F(TypedLettersTest, TheBoxesOfTheProgramsDialogsTypeAsThePanesDo) {
    RichTextPane *pane = StartWithDocument(QString());
    ASSERT_TRUE(m_main->RunCommand(QStringLiteral("mnuSearchFind")));
    ASSERT_TRUE(m_main->RunCommand(QStringLiteral("mnuSearchReplace")));
    ASSERT_TRUE(m_main->RunCommand(QStringLiteral("mnuToolsSizeShift")));
    ASSERT_TRUE(m_main->RunCommand(QStringLiteral("mnuToolsrpm")));
    ASSERT_TRUE(g_frmFind && g_frmReplace && g_frmSizeShift && g_RPM);
    const struct {
        const char *name;
        QWidget *window;
        QLineEdit *box;
    } boxes[] = {
        {"検索", g_frmFind, g_frmFind->txtFind},
        {"置き換え: 検索文字列", g_frmReplace, g_frmReplace->txtFind},
        {"置き換え: 置き換え文字列", g_frmReplace, g_frmReplace->txtReplace},
        {"データの変更: キャラクター", g_frmSizeShift, g_frmSizeShift->txtFind},
        {"データの変更: 計算式", g_frmSizeShift, g_frmSizeShift->txtValue},
        {"回転数の計算", g_RPM, g_RPM->V},
    };
    const struct {
        bool panel;
        const char *typed;
    } cases[] = {{true, "G28xGG"}, {false, "g28Xgg"}};
    for (const auto &c : cases) {
        SetCapsPanel(c.panel);
        // The pane, for comparison.
        ASSERT_TRUE(ActivateWindow(m_main));
        pane->setFocus();
        pane->SetText(QString());
        TypeStrokes(pane);
        EXPECT_EQ(pane->Text(), c.typed) << "pane";
        for (const auto &b : boxes) {
            ASSERT_TRUE(ActivateWindow(b.window)) << b.name;
            b.box->setFocus();
            b.box->clear();
            TypeStrokes(b.box);
            EXPECT_EQ(b.box->text(), c.typed) << b.name << (c.panel ? ", panel on" : ", panel off");
        }
    }

    // What the user meant is found.
    SetCapsPanel(true);
    pane->SetText(QStringLiteral("G00 X10\r\nG28 U0\r\n"));
    g_frmFind->txtFind->clear();
    QTest::keyClicks(g_frmFind->txtFind, QStringLiteral("g28"));
    g_frmFind->NextFind->click();
    EXPECT_EQ(pane->SelText(), "G28");
    EXPECT_TRUE(m_msgBoxes.empty());
    for (QWidget *w : {static_cast<QWidget *>(g_frmFind), static_cast<QWidget *>(g_frmReplace),
                       static_cast<QWidget *>(g_frmSizeShift)})
        w->close();
    pane->SetDataChanged(false);
}

// A process dialog's box, modal, types the same way.
TEST_F(TypedLettersTest, AProcessDialogsBoxFollowsThePanel) {
    StartWithDocument(QString());
    for (const bool panel : {true, false}) {
        SetCapsPanel(panel);
        QString typed;
        ScriptNextModal([&typed](QWidget *w) {
            auto *box = Child<QLineEdit>(w, "ToolNumber");
            ASSERT_TRUE(ActivateWindow(w));
            box->setFocus();
            box->clear();
            TypeStrokes(box);
            typed = box->text();
            ClickControl(w, "Command2");
        });
        ASSERT_TRUE(m_main->RunCommand(QStringLiteral("ProcessRoughOD")));
        EXPECT_EQ(typed, panel ? "G28xGG" : "g28Xgg");
    }
}

// A file name is typed as the system's keyboard gives it, whatever the
// CAPS panel shows (names differ by case on this file system), while 検索's
// box beside it types as the panel says.
TEST_F(TypedLettersTest, TheSaveAsNameBoxTypesAsTheSystemGives) {
    RichTextPane *pane = StartWithDocument(QStringLiteral("G00\r\n"));
    ASSERT_TRUE(m_main->RunCommand(QStringLiteral("mnuSearchFind")));
    ASSERT_TRUE(g_frmFind);
    g_SavePathName = m_dir.path();
    SetFileDialogResponder({});
    for (const bool panel : {true, false}) {
        SCOPED_TRACE(panel ? "panel on" : "panel off");
        SetCapsPanel(panel);
        ASSERT_TRUE(ActivateWindow(g_frmFind));
        g_frmFind->txtFind->setFocus();
        g_frmFind->txtFind->clear();
        TypeStrokes(g_frmFind->txtFind);
        EXPECT_EQ(g_frmFind->txtFind->text(), panel ? "G28xGG" : "g28Xgg");

        ASSERT_TRUE(ActivateWindow(m_main));
        pane->setFocus();
        QString typed;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QFileDialog *dialog = nullptr;
            EXPECT_TRUE(QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); }));
            if (!dialog) return;
            auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            seen = box != nullptr;
            if (box) {
                ActivateWindow(dialog);
                box->setFocus();
                box->clear();
                TypeStrokes(box);
                typed = box->text();
            }
            dialog->reject();
        });
        ASSERT_TRUE(m_main->RunCommand(QStringLiteral("mnuFileSaveAs")));
        EXPECT_TRUE(seen);
        EXPECT_EQ(typed, "g28XGg");
        EXPECT_EQ(m_main->focusWidget(), pane);
    }
    g_frmFind->close();
}

}  // namespace
}  // namespace brennvik
