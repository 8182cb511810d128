// A minimised document reached from the main window. Chosen from the 表示
// menu's window list it lit its title bar at the bottom but stayed
// minimised, with the keyboard in its hidden pane: typed keys went into a
// program nobody could see, and Ctrl+Tab away and back onto it put them
// there again. Chosen from the list it is now restored as its title bar's
// restore button restores it; reached any other way it may stay the active
// document, but typed keys never go into its hidden panes.
#include "support/keyboard_fixture.h"

#include "platform/CapsLockLetters.h"
#include "platform/FontDialog.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace brennvik {
namespace {

// Programs told apart by their numbers.
QString Program(int number) { return QStringLiteral("O%1\r\nG00X0\r\n").arg(number * 1111, 4, 10, QLatin1Char('0')); }

// Documents a, b and c tiled by the 表示 menu, the test's one being b.
class MinimisedDocumentFixture : public DocumentKeyboardFixture {
protected:
    void SetUp() override {
        DocumentKeyboardFixture::SetUp();
        for (int i = 0; i < 3; ++i) m_docs[size_t(i)] = NewDocument(Program(i + 1));
        m_main->mnuWindowTileHorizontal->trigger();
        ASSERT_EQ(ActiveDocumentWindow(), c());
    }

    frmDocument *a() const { return m_docs[0]; }
    frmDocument *b() const { return m_docs[1]; }
    frmDocument *c() const { return m_docs[2]; }

    // A key typed now goes into `pane` and changes nothing else; no pane of
    // a minimised document has the keyboard.
    void ExpectTypedKeyOnlyIn(RichTextPane *pane, const char *what) {
        for (frmDocument *doc : OpenDocumentWindows()) {
            EXPECT_FALSE(doc->SubWindow()->isMinimized() && doc->isAncestorOf(Keyboard()))
                << what << ": the keyboard is in a hidden pane of " << doc->Caption().toStdString();
        }
        EXPECT_EQ(qobject_cast<RichTextPane *>(Keyboard()), pane)
            << what << ": the keyboard is in " << (Keyboard() ? Keyboard()->metaObject()->className() : "nothing");
        const auto before = Texts();
        const QChar letter = WithCapsLock(u'j', false);
        const QString typed = pane ? QString(pane->Text()).insert(pane->SelStart(), letter) : QString();
        PressKey(Qt::Key_J);
        ExpectOnlyChanged(before, pane, typed, what);
    }

    // Ctrl+Tab (or Ctrl+Shift+Tab) until b is the active document, away
    // from it, and back onto it; every window on the way is checked.
    void SwitchAwayAndBack(Qt::KeyboardModifiers modifiers) {
        for (bool onB : {true, false, true}) {
            for (int presses = 0; (ActiveDocumentWindow() == b()) != onB; ++presses) {
                ASSERT_LT(presses, 6) << "Ctrl+Tab never reaches " << (onB ? "b" : "another document");
                PressKey(Qt::Key_Tab, modifiers);
                QApplication::processEvents();
                for (frmDocument *doc : OpenDocumentWindows()) {
                    ASSERT_FALSE(doc->SubWindow()->isMinimized() && doc->isAncestorOf(Keyboard()))
                        << "Ctrl+Tab put the keyboard in a hidden pane of " << doc->Caption().toStdString();
                }
            }
        }
    }

    std::array<frmDocument *, 3> m_docs{};
};

// The window list restores a minimised document as its restore button
// does: where it stood before, the others left as they are, active with
// the keyboard in the pane it last had.
enum class Restore { kWindowListKeys, kWindowListClick, kRestoreButton };
const char *const kRestoreNames[] = {"WindowListAltV2", "WindowListClicked", "RestoreButton"};

struct MinimisedCase {
    const char *name;
    std::vector<int> minimised;  // in this order; b among them
};
const MinimisedCase kMinimisedCases[] = {
    {"OthersShown", {1}},
    {"AllMinimisedBLast", {0, 2, 1}},
    {"AllMinimisedBFirst", {1, 0, 2}},
};

using RestoreCase = std::tuple<Restore, int>;

class RestoreMinimisedTest : public MinimisedDocumentFixture, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreMinimisedTest, ShownWhereItWasAndTakesTheNextKey) {
    const auto [restore, caseIndex] = GetParam();
    const MinimisedCase &minimisedCase = kMinimisedCases[caseIndex];
    RichTextPane *expected = b()->ActivePane();
    std::vector<QRect> frames;
    for (frmDocument *doc : m_docs) frames.push_back(doc->SubWindow()->geometry());
    for (int i : minimisedCase.minimised) Minimise(m_docs[size_t(i)]);

    switch (restore) {
    case Restore::kWindowListKeys: ChooseFromWindowList(b(), false); break;
    case Restore::kWindowListClick: ChooseFromWindowList(b(), true); break;
    case Restore::kRestoreButton:
        ClickTitleBarButton(b()->SubWindow(), QStyle::SC_TitleBarNormalButton);
        QApplication::processEvents();
        break;
    }

    EXPECT_FALSE(b()->SubWindow()->isMinimized()) << "b stays minimised";
    EXPECT_TRUE(expected->isVisible());
    EXPECT_EQ(b()->SubWindow()->geometry(), frames[1]) << "b is not where it stood before it was minimised";
    for (size_t i : {0u, 2u}) {
        const bool wasMinimised = std::find(minimisedCase.minimised.begin(), minimisedCase.minimised.end(),
                                            int(i)) != minimisedCase.minimised.end();
        EXPECT_EQ(m_docs[i]->SubWindow()->isMinimized(), wasMinimised) << m_docs[i]->Caption().toStdString();
        if (!wasMinimised) {
            EXPECT_EQ(m_docs[i]->SubWindow()->geometry(), frames[i]) << "another window moved";
        }
    }
    EXPECT_EQ(ActiveDocumentWindow(), b());
    EXPECT_EQ(CommandPane(), expected) << "commands act on another pane";
    ExpectTypedKeyOnlyIn(expected, "the key typed into the restored document");
}

std::string RestoreCaseName(const ::testing::TestParamInfo<RestoreCase> &info) {
    const auto [restore, caseIndex] = info.param;
    return std::string(kRestoreNames[int(restore)]) + "_" + kMinimisedCases[caseIndex].name;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, RestoreMinimisedTest,
                         ::testing::Combine(::testing::Values(Restore::kWindowListKeys, Restore::kWindowListClick,
                                                              Restore::kRestoreButton),
                                            ::testing::Range(0, int(std::size(kMinimisedCases)))),
                         RestoreCaseName);

// Reached while it stays minimised, b may be the active document, but a
// typed key never goes into its hidden panes: with nothing after, it goes
// nowhere; after a way back from the menu bar, a dialog or another program
// the toolkit may hand the keyboard to a pane shown, and the key goes there
// and nowhere else. b was either only minimised, or chosen from the window
// list, typed into and minimised again, after which the toolkit gave its
// pane the keyboard back whenever b was active again.
enum class Before { kMinimisedOnly, kChosenFromListAndMinimisedAgain };
const char *const kBeforeNames[] = {"MinimisedOnly", "ChosenFromListAndMinimisedAgain"};
enum class Reach { kCtrlTab, kCtrlShiftTab, kShownOnesClosed };
const char *const kReachNames[] = {"CtrlTab", "CtrlShiftTab", "ShownOnesClosed"};
enum class Then { kNothing, kMainWindowLeftAndEntered, kAltAloneAndEscape, kDialogEscaped };
const char *const kThenNames[] = {"TypedKey", "MainWindowLeftAndEntered", "AltAloneAndEscape", "DialogEscaped"};

using ReachCase = std::tuple<Before, Reach, Then>;

class ReachMinimisedTest : public MinimisedDocumentFixture, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachMinimisedTest, TypedKeysNeverGoIntoItsHiddenPanes) {
    const auto [before, reach, then] = GetParam();
    Minimise(b());
    if (before == Before::kChosenFromListAndMinimisedAgain) {
        ChooseFromWindowList(b(), false);
        PressKey(Qt::Key_J);
        // Where the list left b minimised, the rest still runs on it.
        EXPECT_FALSE(b()->SubWindow()->isMinimized()) << "the window list left b minimised";
        if (!b()->SubWindow()->isMinimized()) {
            Minimise(b());
            EXPECT_EQ(ActiveDocumentWindow(), c()) << "minimising b handed the keyboard on to no other";
        }
    }

    switch (reach) {
    case Reach::kCtrlTab: SwitchAwayAndBack(Qt::ControlModifier); break;
    case Reach::kCtrlShiftTab: SwitchAwayAndBack(Qt::ControlModifier | Qt::ShiftModifier); break;
    case Reach::kShownOnesClosed:
        // Each close hands the keyboard on; the last leaves b alone.
        for (frmDocument *closed : {c(), a()}) {
            ASSERT_EQ(ActiveDocumentWindow(), closed);
            closed->txtText->SetDataChanged(false);
            PressKey(Qt::Key_W, Qt::ControlModifier);
            QApplication::processEvents();
            ASSERT_FALSE(OpenDocumentWindows().contains(closed)) << "Ctrl+W closed nothing";
        }
        break;
    }
    ASSERT_EQ(ActiveDocumentWindow(), b());
    ASSERT_TRUE(b()->SubWindow()->isMinimized());

    switch (then) {
    case Then::kNothing: break;
    case Then::kMainWindowLeftAndEntered: LeaveMainWindowAndComeBack(ComeBack::kFromOtherWindow); break;
    case Then::kAltAloneAndEscape:
        PressAltAlone();
        PressKey(Qt::Key_Escape);
        break;
    case Then::kDialogEscaped:
        SetFontDialogResponder({});
        EXPECT_EQ(PressClosingModalWithEscape(Qt::Key_F, Qt::ControlModifier).kind, "QFontDialog");
        break;
    }
    auto *shownPane = qobject_cast<RichTextPane *>(Keyboard());
    if (then == Then::kNothing || (shownPane && !shownPane->isVisible())) shownPane = nullptr;
    ExpectTypedKeyOnlyIn(shownPane, "the key typed after b was reached");
    EXPECT_TRUE(b()->SubWindow()->isMinimized());
}

std::string ReachCaseName(const ::testing::TestParamInfo<ReachCase> &info) {
    const auto [before, reach, then] = info.param;
    return std::string(kBeforeNames[int(before)]) + "_" + kReachNames[int(reach)] + "_" + kThenNames[int(then)];
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ReachMinimisedTest,
                         ::testing::Combine(::testing::Values(Before::kMinimisedOnly,
                                                              Before::kChosenFromListAndMinimisedAgain),
                                            ::testing::Values(Reach::kCtrlTab, Reach::kCtrlShiftTab,
                                                              Reach::kShownOnesClosed),
                                            ::testing::Values(Then::kNothing, Then::kMainWindowLeftAndEntered,
                                                              Then::kAltAloneAndEscape, Then::kDialogEscaped)),
                         ReachCaseName);

// Whatever gives a pane of a minimised document the keyboard, as the window
// list did, the document's title bar takes it at once: typed keys land
// nowhere, Ctrl+Tab still moves on from there, and the toolkit gives the
// pane no keyboard back when the document is active again.
TEST_F(MinimisedDocumentFixture, APaneOfAMinimisedDocumentLetsTheKeyboardGo) {
    Minimise(b());
    m_main->mdiArea->setActiveSubWindow(b()->SubWindow());
    b()->ActivePane()->setFocus();
    ASSERT_EQ(ActiveDocumentWindow(), b());
    ExpectTypedKeyOnlyIn(nullptr, "the key typed after b's pane was given the keyboard");
    SwitchAwayAndBack(Qt::ControlModifier);
    ExpectTypedKeyOnlyIn(nullptr, "the key typed after Ctrl+Tab away and back");
}

}  // namespace
}  // namespace brennvik
