/*
 * Drives documents in a shown, active main window through real key and mouse events, as a user
 * would. SetUp starts the main window and activates it, because keys reach only the active window.
 * Keys go to the active top-level window's QWindow, so menus, shortcuts and modal dialogs handle
 * them as they handle input from the system. The helpers minimise a document by its title-bar
 * button, pick a document from the window list in the 表示 menu, close whatever modal a key opens,
 * and compare the text of every document pane before and after a step.
 */
#include "keyboard_fixture.h"

#include "dialog_helpers.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace brennvik {

void DocumentKeyboardFixture::SetUp() {
    ProgramFixture::SetUp();
    StartMain();
    ASSERT_TRUE(ActivateWindow(m_main));
}

void DocumentKeyboardFixture::TearDown() {
    // Marks every pane unchanged, so that closing the main window in ProgramFixture::TearDown
    // finds no edited documents.
    for (frmDocument *doc : OpenDocumentWindows()) doc->txtText->SetDataChanged(false);
    ProgramFixture::TearDown();
}

frmDocument *DocumentKeyboardFixture::NewDocument(const QString &program) {
    m_main->RunCommand(QStringLiteral("mnuFileNew"));
    frmDocument *doc = g_Documents[g_CurrentDocument];
    // LoadText fills the new document's first pane with the program.
    doc->txtText->LoadText(program);
    return doc;
}

QWidget *DocumentKeyboardFixture::Keyboard() const { return QApplication::focusWidget(); }

QWindow *DocumentKeyboardFixture::KeyboardWindow() const {
    QWidget *active = QApplication::activeWindow();
    // Keys go to the active top-level window, a modal dialog or an open menu included; with none
    // active they go to the main window.
    return (active ? active : m_main)->windowHandle();
}

void DocumentKeyboardFixture::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(KeyboardWindow(), key, modifiers);
}

void DocumentKeyboardFixture::PressAltAlone() {
    // The press carries the Alt modifier and the release carries none, as the system reports a
    // lone Alt key.
    QTest::keyPress(KeyboardWindow(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(KeyboardWindow(), Qt::Key_Alt, Qt::NoModifier);
}

void DocumentKeyboardFixture::ClickTitleBarButton(QMdiSubWindow *sub, QStyle::SubControl button) {
    QStyleOptionTitleBar option;
    option.initFrom(sub);
    // The option describes this subwindow's own title bar, so the style returns the button's
    // rectangle where the frame itself draws it.
    option.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
    option.titleBarFlags = sub->windowFlags();
    option.titleBarState = int(sub->windowState());
    option.subControls = QStyle::SC_All;
    const QRect box = sub->style()->subControlRect(QStyle::CC_TitleBar, &option, button, sub);
    // The frame finds the button under the pointer as it moves there.
    QTest::mouseMove(sub, sub->rect().center());
    QTest::mouseMove(sub, box.center());
    QTest::mouseClick(sub, Qt::LeftButton, {}, box.center());
}

void DocumentKeyboardFixture::Minimise(frmDocument *doc) {
    ClickTitleBarButton(doc->SubWindow(), QStyle::SC_TitleBarMinButton);
    QApplication::processEvents();
    // Events are handled first, so the minimise has taken effect before it is checked.
    ASSERT_TRUE(doc->SubWindow()->isMinimized()) << "the minimise button did nothing";
}

void DocumentKeyboardFixture::ChooseFromWindowList(frmDocument *doc, bool byClick) {
    // The window list numbers documents from 1 in the order of OpenDocumentWindows; e.g. the third
    // open document is entry mnuWindowList_3, chosen by Key_3 or a click on its entry.
    const int number = int(OpenDocumentWindows().indexOf(doc)) + 1;
    PressKey(Qt::Key_V, Qt::AltModifier);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_EQ(popup, m_main->mnuView) << "Alt+V opened no 表示 menu";
    auto *entry = popup->findChild<QAction *>(QStringLiteral("mnuWindowList_%1").arg(number));
    ASSERT_TRUE(entry) << "no entry " << number << " in the window list";
    ASSERT_TRUE(entry->text().contains(doc->Caption()));
    if (byClick)
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(entry).center());
    else
        QTest::keyClick(popup, Qt::Key(Qt::Key_0 + number));
    QApplication::processEvents();
    // Choosing an entry must close the menu; a menu still open would take the keys meant for the
    // document.
    ASSERT_FALSE(QApplication::activePopupWidget()) << "the menu stayed open";
}

DocumentKeyboardFixture::Shown DocumentKeyboardFixture::PressClosingModalWithEscape(Qt::Key key,
                                                                                   Qt::KeyboardModifiers modifiers) {
    Shown shown;
    // The modifier keys go first, and events are handled between keys:
    // the window is closed once it shows.
    QTimer closer;
    closer.callOnTimeout([&shown, &closer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) return;
        closer.stop();
        shown.kind = QString::fromLatin1(modal->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(modal)) shown.text = box->text();
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
    });
    closer.start(0);
    PressKey(key, modifiers);
    // If no modal appeared, the timer is stopped here so it cannot fire in a later step.
    closer.stop();
    QApplication::processEvents();
    // Closing the modal may leave the main window inactive; later keys need it active again.
    EXPECT_TRUE(ActivateWindow(m_main));
    return shown;
}

void DocumentKeyboardFixture::LeaveMainWindowAndComeBack(ComeBack how) {
    if (how == ComeBack::kFromOtherWindow) {
        QWidget other;
        other.resize(200, 100);
        other.show();
        ASSERT_TRUE(ActivateWindow(&other));
        ASSERT_FALSE(m_main->isActiveWindow());
        other.close();
        ASSERT_TRUE(ActivateWindow(m_main));
    } else {
        // Offscreen, the window manager's part is played here: a minimised
        // window has lost the activation, and a restored one gets it back.
        m_main->showMinimized();
        // Offscreen no window manager takes the activation away, so it is cleared here by hand.
        QApplication::setActiveWindow(nullptr);
        ASSERT_FALSE(m_main->isActiveWindow());
        m_main->showNormal();
        QApplication::setActiveWindow(m_main);
        ASSERT_TRUE(m_main->isActiveWindow());
    }
}

std::map<RichTextPane *, QString> DocumentKeyboardFixture::Texts() const {
    // Both panes of each open document are kept, keyed by pane, so ExpectOnlyChanged can check
    // every pane including the second turret pane.
    std::map<RichTextPane *, QString> texts;
    for (frmDocument *doc : OpenDocumentWindows())
        for (RichTextPane *pane : {doc->txtText, doc->txtTextB}) texts[pane] = pane->Text();
    return texts;
}

void DocumentKeyboardFixture::ExpectOnlyChanged(const std::map<RichTextPane *, QString> &before, RichTextPane *pane,
                                                const QString &text, const char *what) {
    for (const auto &[p, old] : before) {
        // Only `pane` may hold the new text; every other pane must still hold its text from
        // before, and a mismatch names the pane and its document's title.
        const QString expected = p == pane ? text : old;
        EXPECT_EQ(p->Text().toStdString(), expected.toStdString())
            << what << ": " << p->objectName().toStdString() << " of "
            << p->parentWidget()->windowTitle().toStdString();
    }
}

}  // namespace brennvik
