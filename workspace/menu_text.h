#pragma once
// Texts that menu entries show as they are.

#include <QString>

namespace brennvik {

// `text` as a menu entry's text that shows it unchanged: an "&" in it (a
// path may hold one) marks no access key.
QString LiteralMenuText(const QString &text);

}  // namespace brennvik
