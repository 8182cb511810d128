#pragma once
// The menu bar's hold on the keyboard, as on the desktop. The toolkit's menu
// bar takes the keyboard when Alt is pressed alone or a menu is closed with
// Escape, and its style shows nothing of it. With this, while the menu bar
// holds the keyboard the title it would open shows highlighted, Escape gives
// the keyboard back, and a shortcut acts as it does wherever the keyboard is.
// The menu bar never keeps the keyboard unseen: when it shows no title, or
// when its window is activated again, the keyboard goes back.

#include <functional>

class QKeyEvent;
class QMenuBar;

namespace brennvik {

// `giveKeyboardBack` moves the keyboard from the menu bar to where it
// belongs in the menu bar's window.
void ShowMenuBarKeyboard(QMenuBar *bar, std::function<void()> giveKeyboardBack);

// A key that never serves the menu bar: a chord with Ctrl, a function key,
// the Insert key, and Shift+Insert or Shift+Delete.
bool IsShortcutKey(const QKeyEvent &key);

}  // namespace brennvik
