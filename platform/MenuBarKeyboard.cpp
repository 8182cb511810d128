#include "MenuBarKeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOption>

namespace brennvik {

namespace {

// The toolkit's style highlights a title only while its menu is open; the
// title the menu bar would open with the keyboard is drawn the same way.
class MenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                QStyleOptionMenuItem shown = *item;
                shown.state |= State_Sunken;
                QProxyStyle::drawControl(element, &shown, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

class MenuBarKeyboard : public QObject {
public:
    MenuBarKeyboard(QMenuBar *bar, std::function<void()> giveKeyboardBack)
        : QObject(bar), m_bar(bar), m_giveKeyboardBack(std::move(giveKeyboardBack)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_bar->window()) {
            // A window activated again gives the keyboard to the widget it
            // had left, as after a dialog: never to the menu bar, which the
            // deactivation left showing nothing.
            if (event->type() == QEvent::WindowActivate && m_bar->window()->focusWidget() == m_bar)
                m_giveKeyboardBack();
            return false;
        }
        if (watched != m_bar || !m_bar->hasFocus() || QApplication::activePopupWidget()) return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The key goes where the keyboard belongs, and is a shortcut or
            // a key of that widget's there, as it would be had the menu bar
            // never held the keyboard.
            if (!IsShortcutKey(*static_cast<QKeyEvent *>(event))) return false;
            return GiveBack(event);
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape) {
                m_giveKeyboardBack();
                return true;
            }
            // A menu bar that shows no title has no keys of its own.
            if (!m_bar->activeAction()) return GiveBack(event);
            return false;
        }
        default:
            return false;
        }
    }

private:
    bool GiveBack(QEvent *event) {
        m_giveKeyboardBack();
        QWidget *keyboard = QApplication::focusWidget();
        if (!keyboard || keyboard == m_bar) return false;
        event->ignore();
        QCoreApplication::sendEvent(keyboard, event);
        return true;
    }

    QMenuBar *m_bar;
    std::function<void()> m_giveKeyboardBack;
};

}  // namespace

bool IsShortcutKey(const QKeyEvent &key) {
    const int k = key.key();
    if (k == Qt::Key_Control || k == Qt::Key_Shift || k == Qt::Key_Alt || k == Qt::Key_Meta ||
        k == Qt::Key_AltGr)
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Access keys, and AltGr where it comes as Ctrl+Alt.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return false;
    if (modifiers & Qt::ControlModifier) return true;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F35) return true;
    return k == Qt::Key_Insert || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Paste);
}

void ShowMenuBarKeyboard(QMenuBar *bar, std::function<void()> giveKeyboardBack) {
    auto *style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    auto *keyboard = new MenuBarKeyboard(bar, std::move(giveKeyboardBack));
    bar->installEventFilter(keyboard);
    bar->window()->installEventFilter(keyboard);
}

}  // namespace brennvik
