#include "CapsLockLetters.h"

#include "ApplicationFilters.h"
#include "KeyboardLocks.h"

#include <QAbstractPrintDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QPageSetupDialog>
#include <QWidget>

namespace brennvik {

namespace {

bool IsToolkitNameDialog(const QWidget *w) {
    return qobject_cast<const QFileDialog *>(w) || qobject_cast<const QAbstractPrintDialog *>(w) ||
           qobject_cast<const QPageSetupDialog *>(w) || qobject_cast<const QFontDialog *>(w);
}

// The key's text is changed where it stands, so that the key reaches the box
// once, with its shortcuts already passed and its propagation intact.
struct TypedText : QKeyEvent {
    static void Set(QKeyEvent *key, const QString &text) { key->*(&TypedText::m_text) = text; }
};

// Sees every key before the widget it goes to. Ctrl, Alt and Meta chords are
// commands and access keys, never letters, and what an input method
// composes comes as its own event: both pass as they are.
class ProgramCapsLockFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const auto *widget = static_cast<const QWidget *>(watched);
        if (!widget->testAttribute(Qt::WA_InputMethodEnabled) || FollowsSystemCapsLock(widget)) return false;
        QString text = key->text();
        const bool shift = key->modifiers() & Qt::ShiftModifier;
        for (QChar &c : text) c = WithCapsLock(c, shift);
        if (text != key->text()) TypedText::Set(key, text);
        return false;
    }
};

}  // namespace

QChar WithCapsLock(QChar typed, bool shift) {
    const char16_t c = typed.unicode();
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    if (!letter) return typed;
    return KeyLockState(VK_CAPITAL) != shift ? typed.toUpper() : typed.toLower();
}

bool FollowsSystemCapsLock(const QWidget *widget) {
    for (const QWidget *w = widget; w;) {
        if (IsToolkitNameDialog(w)) return true;
        // A completer's list is a window of its own that types for its box.
        const QWidget *box = w->focusProxy();
        if (w->windowType() == Qt::Popup && box && box != w && !w->isAncestorOf(box)) {
            w = box;
            continue;
        }
        w = w->parentWidget();
    }
    return false;
}

void TypeLettersByProgramCapsLock() { InstallApplicationFilterOnce<ProgramCapsLockFilter>(); }

}  // namespace brennvik
