/*
 * Makes dialogs keep their laid-out size, and lets Return or Enter press a focused push button
 * through one application-wide event filter installed at most once.
 */
#include "DialogWindows.h"

#include "ApplicationFilters.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

namespace brennvik {

namespace {

class ButtonEnterKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Any modifier but the keypad one, such as Shift+Enter, lets the key go on as usual.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled()) return false;
        // Held down, the key presses the button once.
        if (!key->isAutoRepeat()) button->click();
        // The key is consumed even when auto-repeat skipped the click, so no repeat reaches the
        // button or its dialog.
        return true;
    }
};

}  // namespace

void KeepDesignSize(QDialog *dialog) {
    if (QLayout *layout = dialog->layout()) layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    dialog->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
}

void InstallButtonEnterKey() { InstallApplicationFilterOnce<ButtonEnterKey>(); }

}  // namespace brennvik
