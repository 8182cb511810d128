// Where the keyboard is after the ways the toolkit moves it: a menu closed
// with Escape or Alt pressed alone (the menu bar then keeps the keyboard),
// the two-turret view switched off from pane B (the pane with the keyboard
// is hidden), and the active document minimised. Each is followed by what a
// user does next, and then a typed key must land in the right pane and the
// toolbar's 元に戻す take it back. The toolbar's 元に戻す did nothing while
// the menu bar held the keyboard, a dialog closing gave the keyboard back to
// the menu bar, Ctrl+Z did nothing there, the menu bar showed nothing of
// holding the keyboard, and once the main window was left and entered again
// it held the keyboard with Escape doing nothing.
#include "support/dialog_helpers.h"
#include "support/keyboard_fixture.h"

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
#include <QImage>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace brennvik {
namespace {

enum class WayIn { kMenuEscapeByClick, kMenuEscapeByAlt, kAltAlone, kViewOffFromPaneB, kMinimised };
enum class Then {
    kToolbarUndo,
    kMenuUndo,
    kCtrlZ,
    kFindNextMessage,
    kShortcutDialog,
    kOtherWindowAndBack,
    kMainMinimisedAndRestored,
    kTypedKey
};
enum class Documents { kOne, kTwoSecondActive, kTurretViewPaneB };

// The cases' names, in the order of the enumerations above.
const char *const kWayInNames[] = {"MenuEscapedAfterClick", "MenuEscapedAfterAlt", "AltAlone",
                                   "ViewOffFromPaneB", "ActiveMinimised"};
const char *const kThenNames[] = {"ToolbarUndo",      "EditMenuUndo",          "CtrlZ",
                                  "F3MessageClosed",  "CtrlFDialogEscaped",    "OtherWindowAndBack",
                                  "MainMinimisedAndRestored", "TypedKey"};
const char *const kDocumentsNames[] = {"OneDocument", "TwoDocuments", "TurretViewPaneB"};

using Case = std::tuple<WayIn, Then, Documents>;

// A two-turret program that the view splits and joins unchanged.
const QString kProgram = QStringLiteral("O0001\r\nG13\r\nG01X1\r\nG14\r\nG01X2\r\nNEND M02\r\n%\r\n");

class KeyboardFixture : public DocumentKeyboardFixture {
protected:
    frmDocument *NewDocument() { return DocumentKeyboardFixture::NewDocument(kProgram); }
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
    void OpenMenuByClick(QMenu *menu) {
        QMenuBar *bar = m_main->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        // The window system's news of the opened menu, while it is open.
        QApplication::processEvents();
    }
    void EscapeOpenMenu() {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup) << "no menu opened";
        QTest::keyClick(popup, Qt::Key_Escape);
    }
    QImage MenuBarImage() const { return m_main->menuBar()->grab().toImage(); }
    std::map<RichTextPane *, QString> m_undoGivesBack;
    QImage m_plainMenuBar;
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
    m_plainMenuBar = MenuBarImage();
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
    case WayIn::kAltAlone:
        PressAltAlone();
        ASSERT_EQ(Keyboard(), m_main->menuBar()) << "the menu bar takes the keyboard, as on the desktop";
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

    if (Keyboard() == m_main->menuBar()) {
        EXPECT_NE(MenuBarImage(), m_plainMenuBar) << "the menu bar holds the keyboard and shows nothing of it";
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
    case Then::kCtrlZ:
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        ExpectOnlyChanged(before, undoes, m_undoGivesBack[undoes], "Ctrl+Z");
        break;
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
    case Then::kOtherWindowAndBack:
    case Then::kMainMinimisedAndRestored:
        LeaveMainWindowAndComeBack(then == Then::kOtherWindowAndBack ? ComeBack::kFromOtherWindow
                                                                     : ComeBack::kFromMinimised);
        // Escape from a pane does nothing, and nothing holds the keyboard
        // that it would give back.
        PressKey(Qt::Key_Escape);
        ExpectOnlyChanged(before, nullptr, QString(), "leaving and entering the main window");
        break;
    case Then::kTypedKey:
        // Where the menu bar holds the keyboard, a second Escape gives it
        // back, as on the desktop.
        if (Keyboard() == m_main->menuBar()) PressKey(Qt::Key_Escape);
        break;
    }
    // An Undo or a search in the only document, minimised, first restores
    // it, so that what it changes is in view; the keyboard is then in its pane.
    if (!expected && then <= Then::kFindNextMessage) {
        EXPECT_FALSE(first->SubWindow()->isMinimized()) << "the command acted on a document nobody sees";
        expected = first->txtText;
    }

    EXPECT_EQ(qobject_cast<RichTextPane *>(Keyboard()), expected)
        << "the keyboard is in " << (Keyboard() ? Keyboard()->metaObject()->className() : "nothing");
    EXPECT_EQ(MenuBarImage(), m_plainMenuBar) << "the menu bar shows a title it no longer opens";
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

// Closing the active document hands the keyboard on as minimising it does:
// to the document used last of those still shown. The toolkit activated the
// next one in opening order, a minimised one too, and left the keyboard in
// no pane.
enum class CloseWay { kCloseBox, kCtrlW, kFileClose };
const char *const kCloseWayNames[] = {"CloseBox", "CtrlW", "FileClose"};

struct CloseOrder {
    const char *name;
    int documents;
    std::vector<int> clicked;    // in the order of use
    std::vector<int> minimised;  // then minimised, in this order
    int closed;                  // the active one
    int takesOver;               // when minimised, no pane has the keyboard
};
const CloseOrder kCloseOrders[] = {
    {"UsedABC_AMinimised_CClosed", 3, {0, 1, 2}, {0}, 2, 1},
    {"UsedCAB_BClosed", 3, {2, 0, 1}, {}, 1, 0},
    {"UsedBCA_AMinimised_CClosed", 3, {1, 2, 0}, {0}, 2, 1},
    {"UsedACB_BMinimised_CClosed", 3, {0, 2, 1}, {1}, 2, 0},
    {"UsedAB_AMinimised_BClosed", 2, {0, 1}, {0}, 1, 0},
    {"UsedCBA_AMinimised_BMinimised_CClosed", 3, {2, 1, 0}, {0, 1}, 2, 1},
};

using CloseCase = std::tuple<CloseWay, int>;

class CloseActiveDocumentTest : public KeyboardFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseActiveDocumentTest, TheDocumentUsedLastOfThoseShownTakesTheKeyboard) {
    const auto [way, orderIndex] = GetParam();
    const CloseOrder &order = kCloseOrders[orderIndex];
    std::vector<frmDocument *> docs;
    for (int i = 0; i < order.documents; ++i) docs.push_back(NewDocument());
    for (int i : order.clicked) {
        QTest::mouseClick(docs[size_t(i)]->txtText->viewport(), Qt::LeftButton);
        ASSERT_EQ(ActiveDocumentWindow(), docs[size_t(i)]);
    }
    for (int i : order.minimised) {
        ClickTitleBarButton(docs[size_t(i)]->SubWindow(), QStyle::SC_TitleBarMinButton);
        QApplication::processEvents();
        ASSERT_TRUE(docs[size_t(i)]->SubWindow()->isMinimized()) << "the minimise button did nothing";
    }
    frmDocument *closed = docs[size_t(order.closed)];
    ASSERT_EQ(ActiveDocumentWindow(), closed);
    closed->txtText->SetDataChanged(false);
    ASSERT_EQ(Keyboard(), closed->txtText);

    switch (way) {
    case CloseWay::kCloseBox: ClickTitleBarButton(closed->SubWindow(), QStyle::SC_TitleBarCloseButton); break;
    case CloseWay::kCtrlW: PressKey(Qt::Key_W, Qt::ControlModifier); break;
    case CloseWay::kFileClose: m_main->mnuFileClose->trigger(); break;
    }
    QApplication::processEvents();
    ASSERT_FALSE(OpenDocumentWindows().contains(closed)) << "the document did not close";

    frmDocument *takesOver = docs[size_t(order.takesOver)];
    EXPECT_EQ(ActiveDocumentWindow(), takesOver);
    EXPECT_EQ(g_CurrentDocument, takesOver->Slot()) << "commands act on another document";
    // A minimised one keeps the keyboard on its title bar, where typed keys land nowhere.
    RichTextPane *pane = takesOver->SubWindow()->isMinimized() ? nullptr : takesOver->txtText;
    QWidget *keyboard = pane ? static_cast<QWidget *>(pane) : takesOver->SubWindow();
    EXPECT_EQ(Keyboard(), keyboard) << "the keyboard is in "
                                    << (Keyboard() ? Keyboard()->metaObject()->className() : "nothing");
    for (int i : order.minimised) EXPECT_TRUE(docs[size_t(i)]->SubWindow()->isMinimized());
    PressKey(Qt::Key_Home);
    const auto before = Texts();
    const QString typed = pane ? QString(pane->Text()).insert(pane->SelStart(), u'8') : QString();
    PressKey(Qt::Key_8);
    ExpectOnlyChanged(before, pane, typed, "the typed key");
}

std::string CloseCaseName(const ::testing::TestParamInfo<CloseCase> &info) {
    const auto [way, order] = info.param;
    return std::string(kCloseWayNames[int(way)]) + "_" + kCloseOrders[order].name;
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, CloseActiveDocumentTest,
                         ::testing::Combine(::testing::Values(CloseWay::kCloseBox, CloseWay::kCtrlW,
                                                              CloseWay::kFileClose),
                                            ::testing::Range(0, int(std::size(kCloseOrders)))),
                         CloseCaseName);

std::string CaseName(const ::testing::TestParamInfo<Case> &info) {
    const auto [wayIn, then, documents] = info.param;
    return std::string(kWayInNames[int(wayIn)]) + "_" + kThenNames[int(then)] + "_" +
           kDocumentsNames[int(documents)];
}

INSTANTIATE_TEST_SUITE_P(EveryWayIn, KeyboardAfterMenusTest,
                         ::testing::Combine(::testing::Values(WayIn::kMenuEscapeByClick, WayIn::kMenuEscapeByAlt,
                                                              WayIn::kAltAlone, WayIn::kViewOffFromPaneB,
                                                              WayIn::kMinimised),
                                            ::testing::Values(Then::kToolbarUndo, Then::kMenuUndo, Then::kCtrlZ,
                                                              Then::kFindNextMessage, Then::kShortcutDialog,
                                                              Then::kOtherWindowAndBack,
                                                              Then::kMainMinimisedAndRestored, Then::kTypedKey),
                                            ::testing::Values(Documents::kOne, Documents::kTwoSecondActive,
                                                              Documents::kTurretViewPaneB)),
                         CaseName);

}  // namespace
}  // namespace brennvik
