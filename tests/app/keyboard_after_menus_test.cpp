// Where the keyboard is after the ways the toolkit moves it: a menu closed
// with Escape (the menu bar then keeps the keyboard), the two-turret view
// switched off from pane B (the pane with the keyboard is hidden), and the
// active document minimised. Each is followed by what a user does next, and
// then a typed key must land in the right pane and the toolbar's 元に戻す
// take it back. The toolbar's 元に戻す did nothing while the menu bar held
// the keyboard, and a dialog closing gave the keyboard back to the menu bar.
#include "support/dialog_helpers.h"
#include "support/fixtures.h"

#include "editing/frmFind.h"
#include "platform/FontDialog.h"
#include "platform/MsgBox.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"

#include <QApplication>
#include <QFontDialog>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <map>
#include <ostream>
#include <string>
#include <tuple>

namespace brennvik {
namespace {

enum class WayIn { kMenuEscapeByClick, kMenuEscapeByAlt, kViewOffFromPaneB, kMinimised };
enum class Then { kToolbarUndo, kMenuUndo, kFindNextMessage, kShortcutDialog, kTypedKey };
enum class Documents { kOne, kTwoSecondActive, kTurretViewPaneB };

// The cases' names, in the order of the enumerations above.
const char *const kWayInNames[] = {"MenuEscapedAfterClick", "MenuEscapedAfterAlt", "ViewOffFromPaneB",
                                   "ActiveMinimised"};
const char *const kThenNames[] = {"ToolbarUndo", "EditMenuUndo", "F3MessageClosed", "CtrlFDialogEscaped",
                                  "TypedKey"};
const char *const kDocumentsNames[] = {"OneDocument", "TwoDocuments", "TurretViewPaneB"};

using Case = std::tuple<WayIn, Then, Documents>;

// A two-turret program that the view splits and joins unchanged.
const QString kProgram = QStringLiteral("O0001\r\nG13\r\nG01X1\r\nG14\r\nG01X2\r\nNEND M02\r\n%\r\n");

class KeyboardFixture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        StartMain();
        ASSERT_TRUE(ActivateWindow(m_main));
    }
    void TearDown() override {
        for (frmDocument *doc : OpenDocumentWindows()) doc->txtText->SetDataChanged(false);
        ProgramFixture::TearDown();
    }

    frmDocument *NewDocument() {
        m_main->RunCommand(QStringLiteral("mnuFileNew"));
        frmDocument *doc = g_Documents[g_CurrentDocument];
        doc->txtText->LoadText(kProgram);
        return doc;
    }
    // Puts the caret behind `after` and types `keys` there, as the user would.
    void TypeBehind(RichTextPane *pane, const char *after, const char *keys) {
        pane->setFocus(Qt::MouseFocusReason);
        pane->SetSelStart(int(pane->Text().indexOf(QString::fromLatin1(after))) + int(qstrlen(after)));
        const QString before = pane->Text();
        QTest::keyClicks(pane, QString::fromLatin1(keys));
        m_undoGivesBack[pane] = before;
    }
    void ClickToolButton(const char *key) {
        QTest::mouseClick(m_main->tbToolBar->widgetForAction(m_main->ToolButtonByKey(QString::fromUtf8(key))),
                          Qt::LeftButton);
    }
    QWidget *Keyboard() const { return QApplication::focusWidget(); }
    // A key as the keyboard sends it: to the widget that has it.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Keyboard() ? Keyboard() : m_main, key, modifiers);
    }
    void OpenMenuByClick(QMenu *menu) {
        QMenuBar *bar = m_main->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    }
    void EscapeOpenMenu() {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup) << "no menu opened";
        QTest::keyClick(popup, Qt::Key_Escape);
    }
    // What a modal window showed: its class and, for a message, its text.
    struct Shown {
        QString kind;
        QString text;
    };
    // Presses a key that opens a modal window, and closes the window with
    // Escape once it shows. The window manager then gives the main window
    // the activation back, as it does on a desktop.
    Shown PressClosingModalWithEscape(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        Shown shown;
        QTimer::singleShot(0, [&shown] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal) return;
            shown.kind = QString::fromLatin1(modal->metaObject()->className());
            if (auto *box = qobject_cast<QMessageBox *>(modal)) shown.text = box->text();
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
        });
        PressKey(key, modifiers);
        QApplication::processEvents();
        EXPECT_TRUE(ActivateWindow(m_main));
        return shown;
    }

    // Every pane's text, to see that a key or an Undo changed only one.
    std::map<RichTextPane *, QString> Texts() const {
        std::map<RichTextPane *, QString> texts;
        for (frmDocument *doc : OpenDocumentWindows())
            for (RichTextPane *pane : {doc->txtText, doc->txtTextB}) texts[pane] = pane->Text();
        return texts;
    }
    void ExpectOnlyChanged(const std::map<RichTextPane *, QString> &before, RichTextPane *pane, const QString &text,
                           const char *what) {
        for (const auto &[p, old] : before) {
            const QString expected = p == pane ? text : old;
            EXPECT_EQ(p->Text().toStdString(), expected.toStdString())
                << what << ": " << p->objectName().toStdString() << " of "
                << p->parentWidget()->windowTitle().toStdString();
        }
    }

    std::map<RichTextPane *, QString> m_undoGivesBack;
};

class KeyboardAfterMenusTest : public KeyboardFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(KeyboardAfterMenusTest, TheKeyboardIsInThePaneAndUndoTakesBackItsEdit) {
    const auto [wayIn, then, documents] = GetParam();

    // The documents, each with an edit of its own.
    frmDocument *first = NewDocument();
    TypeBehind(first->txtText, "G01X1", "5");
    frmDocument *active = first;
    if (documents != Documents::kOne) {
        active = NewDocument();
        TypeBehind(active->txtText, "G01X1", "6");
    }
    if (documents == Documents::kTurretViewPaneB || wayIn == WayIn::kViewOffFromPaneB) {
        if (!g_DocumentSplit[active->Slot()]) m_main->RunCommand(QStringLiteral("mnuAbView"));
        ASSERT_TRUE(g_DocumentSplit[active->Slot()]);
        TypeBehind(active->txtTextB, "G01X2", "7");
    }
    ASSERT_EQ(Keyboard(), active->ActivePane());
    ASSERT_TRUE(m_msgBoxes.empty());

    // Where the keyboard should be afterwards, and whose edit Undo takes back.
    RichTextPane *expected = active->ActivePane();
    RichTextPane *undoes = expected;
    switch (wayIn) {
    case WayIn::kMenuEscapeByClick:
        OpenMenuByClick(m_main->mnuEdit);
        EscapeOpenMenu();
        ASSERT_EQ(Keyboard(), m_main->menuBar()) << "the menu bar keeps the keyboard, as on the desktop";
        break;
    case WayIn::kMenuEscapeByAlt:
        PressKey(Qt::Key_F, Qt::AltModifier);
        EscapeOpenMenu();
        ASSERT_EQ(Keyboard(), m_main->menuBar()) << "the menu bar keeps the keyboard, as on the desktop";
        break;
    case WayIn::kViewOffFromPaneB:
        ClickToolButton("AB表示");
        ASSERT_FALSE(g_DocumentSplit[active->Slot()]);
        expected = undoes = active->txtText;
        // The joined text is written afresh: nothing before it to take back.
        m_undoGivesBack[expected] = expected->Text();
        break;
    case WayIn::kMinimised:
        active->SubWindow()->showMinimized();
        QApplication::processEvents();
        // The document used before it takes over; with none left, no pane
        // has the keyboard, and the minimised one stays the one commands act on.
        expected = documents == Documents::kOne ? nullptr : first->txtText;
        undoes = documents == Documents::kOne ? first->txtText : expected;
        break;
    }

    const auto before = Texts();
    switch (then) {
    case Then::kToolbarUndo:
        ClickToolButton("元に戻す");
        ExpectOnlyChanged(before, undoes, m_undoGivesBack[undoes], "the toolbar's 元に戻す");
        break;
    case Then::kMenuUndo: {
        OpenMenuByClick(m_main->mnuEdit);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_EQ(popup, m_main->mnuEdit);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(m_main->mnuEditUndo).center());
        ExpectOnlyChanged(before, undoes, m_undoGivesBack[undoes], "Edit > 元に戻す");
        break;
    }
    case Then::kFindNextMessage: {
        SetMsgBoxResponder({});
        const Shown shown = PressClosingModalWithEscape(Qt::Key_F3, Qt::NoModifier);
        EXPECT_EQ(shown.kind, "QMessageBox") << "F3 showed no message";
        EXPECT_TRUE(shown.text.contains(QStringLiteral("は見つかりませんでした。"))) << shown.text.toStdString();
        ExpectOnlyChanged(before, nullptr, QString(), "F3");
        break;
    }
    case Then::kShortcutDialog: {
        SetFontDialogResponder({});
        const Shown shown = PressClosingModalWithEscape(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(shown.kind, "QFontDialog") << "Ctrl+F showed no font dialog";
        ExpectOnlyChanged(before, nullptr, QString(), "the font dialog");
        break;
    }
    case Then::kTypedKey:
        // Where the menu bar holds the keyboard, a second Escape gives it
        // back, as on the desktop.
        if (Keyboard() == m_main->menuBar()) PressKey(Qt::Key_Escape);
        break;
    }

    EXPECT_EQ(qobject_cast<RichTextPane *>(Keyboard()), expected)
        << "the keyboard is in " << (Keyboard() ? Keyboard()->metaObject()->className() : "nothing");
    // At the start of the line, so that the key is an edit of its own, not
    // one with the typing before.
    PressKey(Qt::Key_Home);
    const auto beforeKey = Texts();
    const QString typed = expected ? QString(expected->Text()).insert(expected->SelStart(), u'8') : QString();
    PressKey(Qt::Key_8);
    ExpectOnlyChanged(beforeKey, expected, typed, "the typed key");
    if (!expected) return;
    ClickToolButton("元に戻す");
    ExpectOnlyChanged(beforeKey, expected, beforeKey.at(expected), "元に戻す after the typed key");
}

// A box of a dialog keeps its own undo: the Edit menu's 元に戻す, run while
// the box has the keyboard, leaves both the box and the pane alone.
TEST_F(KeyboardFixture, UndoLeavesThePaneAloneWhileADialogsBoxHasTheKeyboard) {
    frmDocument *doc = NewDocument();
    TypeBehind(doc->txtText, "G01X1", "5");
    m_main->RunCommand(QStringLiteral("mnuSearchFind"));
    frmFind *find = g_frmFind;
    ASSERT_TRUE(find);
    find->txtFind->setFocus();
    // A dialog shares the main window's activation until it takes its own.
    find->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([find] { return QApplication::activeWindow() == find; }));
    QTest::keyClicks(Keyboard(), QStringLiteral("X1"));
    ASSERT_EQ(Keyboard(), find->txtFind);
    const auto before = Texts();
    m_main->RunCommand(QStringLiteral("mnuEditUndo"));
    ExpectOnlyChanged(before, nullptr, QString(), "Edit > 元に戻す");
    EXPECT_EQ(find->txtFind->text(), "X1");
    find->close();
}

std::string CaseName(const ::testing::TestParamInfo<Case> &info) {
    const auto [wayIn, then, documents] = info.param;
    return std::string(kWayInNames[int(wayIn)]) + "_" + kThenNames[int(then)] + "_" +
           kDocumentsNames[int(documents)];
}

INSTANTIATE_TEST_SUITE_P(EveryWayIn, KeyboardAfterMenusTest,
                         ::testing::Combine(::testing::Values(WayIn::kMenuEscapeByClick, WayIn::kMenuEscapeByAlt,
                                                              WayIn::kViewOffFromPaneB, WayIn::kMinimised),
                                            ::testing::Values(Then::kToolbarUndo, Then::kMenuUndo,
                                                              Then::kFindNextMessage, Then::kShortcutDialog,
                                                              Then::kTypedKey),
                                            ::testing::Values(Documents::kOne, Documents::kTwoSecondActive,
                                                              Documents::kTurretViewPaneB)),
                         CaseName);

}  // namespace
}  // namespace brennvik
