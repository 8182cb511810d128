// One active document. The main window had two ideas of it: the document
// whose title bar is lit (Save, Close and the window list followed it) and
// the one whose pane last had the keyboard (Undo, Paste, F3, AB表示 and the
// insertions followed that). Whenever a document was lit without its pane
// taking the keyboard (Ctrl+Tab or a click onto a minimised one, a close
// handing on to a minimised one), commands changed a document the user had
// not chosen, often one nobody could see. Now every command acts on the lit
// document, in the pane it last had; one that changes its text or moves in
// it first restores it when it is minimised, so nothing changes unseen.
#include "support/keyboard_fixture.h"

#include "editing/insert_texts.h"
#include "editing/search_state.h"
#include "platform/CapsLockLetters.h"
#include "platform/Clipboard.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionComplex>
#include <QTest>
#include <QToolButton>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace brennvik {
namespace {

// Programs told apart by their numbers, each with turret parts and an "X"
// to find in each.
QString Program(int number) {
    return QStringLiteral("O%1\r\nG13\r\nG00X%2\r\nG14\r\nG01X-%2\r\nNEND M02\r\n")
        .arg(number * 1111, 4, 10, QLatin1Char('0'))
        .arg(number);
}

// How the test reaches the state it checks, as a user would: the
// documents a, b, c (and d) opened from files and typed into.
enum class Route {
    kAllMinimisedCtrlTab,        // a, b, c minimised (c, b, a); Ctrl+Tab lights b
    kOthersShownCtrlTab,         // b minimised, c takes the keyboard; Ctrl+Tab lights b
    kOthersShownTitleBarClick,   // the same, b lit by a click on its bar at the bottom
    kClosedDownToMinimised,      // b and c minimised after their last typing; d and a closed
    kMaximisedCtrlTab,           // c maximised and minimised; b maximised; Ctrl+Tab shows c
    kSplitFromWindowList,        // a split, turret B typed into, minimised, chosen from the list
    kSplitRestoreButton,         // ... restored by its restore button
    kSplitDoubleClick,           // ... by a double-click on its bar
    kSplitCtrlTab,               // ... lit by Ctrl+Tab while it stays minimised
    kSplitAfterMinimisingOther,  // a split, turret B used last; the active c minimised hands on
    kSplitAfterClosingOther,     // ... the active c closed hands on
    kSplitMainWindowReentered,   // a split, turret B used; the main window left and entered
};
const char *const kRouteNames[] = {
    "AllMinimisedCtrlTab",      "OthersShownCtrlTab",    "OthersShownTitleBarClick", "ClosedDownToMinimised",
    "MaximisedCtrlTab",         "SplitFromWindowList",   "SplitRestoreButton",       "SplitDoubleClick",
    "SplitCtrlTab",             "SplitAfterMinimisingOther", "SplitAfterClosingOther", "SplitMainWindowReentered",
};

// What the user does next.
enum class Act { kUndo, kPaste, kFindNext, kAbView, kInsertion, kSave, kTypedKey };
const char *const kActNames[] = {"CtrlZ", "EditPaste", "F3", "AbView", "InsertComment", "CtrlS", "TypedKey"};

QByteArray FileContents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Expected {
    frmDocument *doc = nullptr;   // the lit document every command acts on
    RichTextPane *pane = nullptr;  // its pane the commands act on
};

class ActiveDocumentTest : public DocumentKeyboardFixture, public ::testing::WithParamInterface<std::tuple<Route, Act>> {
protected:
    frmDocument *Open(int number) {
        m_openFileAnswer = WriteFile(QStringLiteral("%1.nc").arg(QChar(u'a' + number - 1)),
                                     Program(number).toLatin1());
        m_main->RunCommand(QStringLiteral("mnuFileOpen"));
        frmDocument *doc = ActiveDocumentWindow();
        EXPECT_TRUE(doc && doc->FilePath() == m_openFileAnswer) << "File > 開く opened nothing";
        return doc;
    }
    // Typed into the pane that has the keyboard; Ctrl+Z takes it back whole.
    void Type(const QString &letters) {
        auto *pane = qobject_cast<RichTextPane *>(Keyboard());
        ASSERT_TRUE(pane) << "no pane has the keyboard to type into";
        m_beforeTyping[pane] = pane->Text();
        for (QChar ch : letters) PressKey(Qt::Key(ch.toUpper().unicode()));
    }
    void TypeInto(frmDocument *doc, const QString &letters) {
        ClickInto(doc->ActivePane());
        Type(letters);
    }
    void ClickInto(RichTextPane *pane) {
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QApplication::processEvents();
    }
    // Ctrl+W, and いいえ to the question whether to save. The question's
    // window takes the activation from the main window, which gets it back
    // once the document has closed.
    void CloseByCtrlW(frmDocument *doc) {
        ASSERT_EQ(ActiveDocumentWindow(), doc);
        m_msgBoxAnswer = [](const MsgBoxCall &) {
            QApplication::setActiveWindow(nullptr);
            return vbNo;
        };
        PressKey(Qt::Key_W, Qt::ControlModifier);
        QApplication::processEvents();
        m_msgBoxAnswer = nullptr;
        QApplication::setActiveWindow(m_main);
        QApplication::processEvents();
        ASSERT_FALSE(OpenDocumentWindows().contains(doc)) << "Ctrl+W closed nothing";
    }
    void CtrlTabTo(frmDocument *doc) {
        for (int presses = 0; ActiveDocumentWindow() != doc; ++presses) {
            ASSERT_LT(presses, 6) << "Ctrl+Tab never reaches " << doc->Caption().toStdString();
            PressKey(Qt::Key_Tab, Qt::ControlModifier);
            QApplication::processEvents();
        }
    }
    // The title-bar point of a minimised window clear of its buttons.
    QPoint BarPoint(QMdiSubWindow *sub) { return QPoint(8, sub->height() / 2); }
    // The minimise button of a maximised window's controls in the menu bar.
    void ClickMenuBarMinimiseButton() {
        QWidget *corner = m_main->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_TRUE(corner && corner->isVisible()) << "no window buttons in the menu bar";
        QStyleOptionComplex option;
        option.initFrom(corner);
        option.subControls = QStyle::SC_All;
        const QPoint p =
            corner->style()->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiMinButton, corner).center();
        QTest::mouseMove(corner, p);
        QTest::mouseClick(corner, Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }

    // Goes the route; returns what every command must act on.
    Expected Go(Route route) {
        Expected e;
        // a, b, c (and d) typed into; every document has an undo step.
        const int count = route == Route::kClosedDownToMinimised ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            m_docs.push_back(Open(i + 1));
            Type(QStringLiteral("q"));
        }
        m_main->mnuWindowTileHorizontal->trigger();
        frmDocument *a = m_docs[0], *b = m_docs[1], *c = m_docs[2];
        switch (route) {
        case Route::kAllMinimisedCtrlTab:
            for (frmDocument *doc : {c, b, a}) Minimise(doc);
            CtrlTabTo(b);
            return {b, b->txtText};
        case Route::kOthersShownCtrlTab:
        case Route::kOthersShownTitleBarClick:
            Minimise(b);
            EXPECT_EQ(ActiveDocumentWindow(), c);
            if (route == Route::kOthersShownCtrlTab) {
                CtrlTabTo(b);
            } else {
                QTest::mouseClick(b->SubWindow(), Qt::LeftButton, {}, BarPoint(b->SubWindow()));
                QApplication::processEvents();
            }
            return {b, b->txtText};
        case Route::kClosedDownToMinimised: {
            frmDocument *d = m_docs[3];
            TypeInto(b, QStringLiteral("r"));
            Minimise(b);
            TypeInto(c, QStringLiteral("r"));
            Minimise(c);
            ClickInto(d->txtText);
            CloseByCtrlW(d);
            CloseByCtrlW(a);
            return {c, c->txtText};
        }
        case Route::kMaximisedCtrlTab:
            ClickInto(c->txtText);
            c->SubWindow()->showMaximized();
            QApplication::processEvents();
            ClickMenuBarMinimiseButton();
            EXPECT_TRUE(c->SubWindow()->isMinimized()) << "the menu bar's button left c as it was";
            ClickInto(b->txtText);
            b->SubWindow()->showMaximized();
            QApplication::processEvents();
            CtrlTabTo(c);
            return {c, c->txtText};
        default: break;
        }
        // A split document whose turret B was used last.
        ClickInto(a->txtText);
        m_main->RunCommand(QStringLiteral("mnuAbView"));
        EXPECT_TRUE(g_DocumentSplit[a->Slot()]) << "AB表示 split nothing";
        ClickInto(a->txtTextB);
        Type(QStringLiteral("q"));
        switch (route) {
        case Route::kSplitFromWindowList:
        case Route::kSplitRestoreButton:
        case Route::kSplitDoubleClick:
        case Route::kSplitCtrlTab:
            Minimise(a);
            if (route == Route::kSplitFromWindowList) {
                ChooseFromWindowList(a);
            } else if (route == Route::kSplitRestoreButton) {
                ClickTitleBarButton(a->SubWindow(), QStyle::SC_TitleBarNormalButton);
            } else if (route == Route::kSplitDoubleClick) {
                QTest::mouseDClick(a->SubWindow(), Qt::LeftButton, {}, BarPoint(a->SubWindow()));
            } else {
                CtrlTabTo(a);
            }
            QApplication::processEvents();
            break;
        case Route::kSplitAfterMinimisingOther:
            ClickInto(c->txtText);
            Minimise(c);
            break;
        case Route::kSplitAfterClosingOther:
            ClickInto(c->txtText);
            CloseByCtrlW(c);
            break;
        case Route::kSplitMainWindowReentered:
            LeaveMainWindowAndComeBack(ComeBack::kFromOtherWindow);
            break;
        default: break;
        }
        return {a, a->txtTextB};
    }

    std::vector<frmDocument *> m_docs;
    std::map<RichTextPane *, QString> m_beforeTyping;
};

TEST_P(ActiveDocumentTest, EveryCommandActsOnTheLitDocumentAndNothingChangesUnseen) {
    const auto [route, act] = GetParam();
    const Expected e = Go(route);
    if (HasFailure()) return;
    ASSERT_EQ(ActiveDocumentWindow(), e.doc) << "another document is lit";
    const bool wasMinimised = e.doc->SubWindow()->isMinimized();
    const auto texts = Texts();
    std::map<frmDocument *, bool> split, changed;
    std::map<frmDocument *, QByteArray> files;
    for (frmDocument *doc : OpenDocumentWindows()) {
        split[doc] = g_DocumentSplit[doc->Slot()];
        changed[doc] = doc->txtText->DataChanged();
        files[doc] = FileContents(doc->FilePath());
    }
    std::map<RichTextPane *, int> carets;
    for (const auto &[pane, text] : texts) carets[pane] = pane->SelStart();

    // What the command changes in the expected pane.
    QString expectedText = e.pane->Text();
    switch (act) {
    case Act::kUndo:
        // The pane's last typing is taken back.
        ASSERT_TRUE(m_beforeTyping.count(e.pane)) << "the lit pane was never typed into";
        expectedText = m_beforeTyping[e.pane];
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        break;
    case Act::kPaste:
        ClipboardClear();
        ClipboardSetText(QStringLiteral("M08"));
        expectedText.insert(e.pane->SelStart(), QStringLiteral("M08"));
        PressKey(Qt::Key_E, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), m_main->mnuEdit) << "Alt+E opened no 編集 menu";
        QTest::keyClick(m_main->mnuEdit, Qt::Key_P);
        break;
    case Act::kFindNext:
        g_FindWhat = QStringLiteral("X");
        PressKey(Qt::Key_F3);
        break;
    case Act::kAbView:
        m_main->ToolButtonByKey(QStringLiteral("AB表示"))->trigger();
        break;
    case Act::kInsertion:
        expectedText.insert(e.pane->SelStart(), TitleCommentLine(1));
        m_main->Entry(QStringLiteral("mnuInsertComment2_1"))->trigger();
        break;
    case Act::kSave: PressKey(Qt::Key_S, Qt::ControlModifier); break;
    case Act::kTypedKey:
        if (!wasMinimised) expectedText.insert(e.pane->SelStart(), WithCapsLock(u'j', false));
        PressKey(Qt::Key_J);
        break;
    }
    QApplication::processEvents();

    // Nothing changed in a document that stays minimised, and nothing in
    // any other document.
    for (frmDocument *doc : OpenDocumentWindows()) {
        const bool minimised = doc->SubWindow()->isMinimized();
        for (RichTextPane *pane : {doc->txtText, doc->txtTextB}) {
            if (doc == e.doc && !minimised) continue;
            EXPECT_EQ(pane->Text().toStdString(), texts.at(pane).toStdString())
                << pane->objectName().toStdString() << " of " << doc->Caption().toStdString() << " changed"
                << (minimised ? " while minimised" : "");
            EXPECT_EQ(pane->SelStart(), carets.at(pane))
                << "the caret moved in " << pane->objectName().toStdString() << " of "
                << doc->Caption().toStdString() << (minimised ? " while minimised" : "");
        }
        if (doc != e.doc) {
            EXPECT_EQ(g_DocumentSplit[doc->Slot()], split[doc]) << doc->Caption().toStdString() << " was split";
            EXPECT_EQ(FileContents(doc->FilePath()), files[doc]) << doc->Caption().toStdString() << " was saved";
            EXPECT_EQ(doc->txtText->DataChanged(), changed[doc]);
        }
    }

    // The lit document took the command, in its pane.
    const bool changesOrMoves = act == Act::kUndo || act == Act::kPaste || act == Act::kFindNext ||
                                act == Act::kAbView || act == Act::kInsertion;
    if (changesOrMoves) {
        EXPECT_FALSE(e.doc->SubWindow()->isMinimized()) << "the change was made out of sight";
    } else {
        EXPECT_EQ(e.doc->SubWindow()->isMinimized(), wasMinimised);
    }
    switch (act) {
    case Act::kUndo:
    case Act::kPaste:
    case Act::kInsertion:
    case Act::kTypedKey: EXPECT_EQ(e.pane->Text().toStdString(), expectedText.toStdString()); break;
    case Act::kFindNext:
        EXPECT_EQ(e.pane->SelText(), QStringLiteral("X")) << "F3 found nothing in the lit pane";
        break;
    case Act::kAbView:
        EXPECT_NE(g_DocumentSplit[e.doc->Slot()], split[e.doc]) << "AB表示 left the lit document as it was";
        break;
    case Act::kSave:
        EXPECT_FALSE(e.doc->txtText->DataChanged()) << "Ctrl+S did not save the lit document";
        EXPECT_NE(FileContents(e.doc->FilePath()), files[e.doc]);
        break;
    }
    if (!e.doc->SubWindow()->isMinimized() && act != Act::kAbView) {
        EXPECT_EQ(Keyboard(), e.pane) << "the keyboard is not in the lit document's pane";
        EXPECT_EQ(m_main->mdiArea->activeSubWindow(), e.doc->SubWindow()) << "the lit document's title bar is not lit";
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Route, Act>> &info) {
    const auto [route, act] = info.param;
    return std::string(kRouteNames[int(route)]) + "_" + kActNames[int(act)];
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoute, ActiveDocumentTest,
    ::testing::Combine(::testing::Values(Route::kAllMinimisedCtrlTab, Route::kOthersShownCtrlTab,
                                         Route::kOthersShownTitleBarClick, Route::kClosedDownToMinimised,
                                         Route::kMaximisedCtrlTab, Route::kSplitFromWindowList,
                                         Route::kSplitRestoreButton, Route::kSplitDoubleClick, Route::kSplitCtrlTab,
                                         Route::kSplitAfterMinimisingOther, Route::kSplitAfterClosingOther,
                                         Route::kSplitMainWindowReentered),
                       ::testing::Values(Act::kUndo, Act::kPaste, Act::kFindNext, Act::kAbView, Act::kInsertion,
                                         Act::kSave, Act::kTypedKey)),
    CaseName);

}  // namespace
}  // namespace brennvik
