#include "keyboard_fixture.h"

#include "dialog_helpers.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWindow>

namespace brennvik {

void DocumentKeyboardFixture::SetUp() {
    ProgramFixture::SetUp();
    StartMain();
    ASSERT_TRUE(ActivateWindow(m_main));
}

void DocumentKeyboardFixture::TearDown() {
    for (frmDocument *doc : OpenDocumentWindows()) doc->txtText->SetDataChanged(false);
    ProgramFixture::TearDown();
}

frmDocument *DocumentKeyboardFixture::NewDocument(const QString &program) {
    m_main->RunCommand(QStringLiteral("mnuFileNew"));
    frmDocument *doc = g_Documents[g_CurrentDocument];
    doc->txtText->LoadText(program);
    return doc;
}

QWidget *DocumentKeyboardFixture::Keyboard() const { return QApplication::focusWidget(); }

QWindow *DocumentKeyboardFixture::KeyboardWindow() const {
    QWidget *active = QApplication::activeWindow();
    return (active ? active : m_main)->windowHandle();
}

void DocumentKeyboardFixture::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(KeyboardWindow(), key, modifiers);
}

void DocumentKeyboardFixture::PressAltAlone() {
    QTest::keyPress(KeyboardWindow(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(KeyboardWindow(), Qt::Key_Alt, Qt::NoModifier);
}

void DocumentKeyboardFixture::ClickTitleBarButton(QMdiSubWindow *sub, QStyle::SubControl button) {
    QStyleOptionTitleBar option;
    option.initFrom(sub);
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

std::map<RichTextPane *, QString> DocumentKeyboardFixture::Texts() const {
    std::map<RichTextPane *, QString> texts;
    for (frmDocument *doc : OpenDocumentWindows())
        for (RichTextPane *pane : {doc->txtText, doc->txtTextB}) texts[pane] = pane->Text();
    return texts;
}

void DocumentKeyboardFixture::ExpectOnlyChanged(const std::map<RichTextPane *, QString> &before, RichTextPane *pane,
                                                const QString &text, const char *what) {
    for (const auto &[p, old] : before) {
        const QString expected = p == pane ? text : old;
        EXPECT_EQ(p->Text().toStdString(), expected.toStdString())
            << what << ": " << p->objectName().toStdString() << " of "
            << p->parentWidget()->windowTitle().toStdString();
    }
}

}  // namespace brennvik
