/*
 * Doubles each "&", so "A&B" becomes "A&&B" and shows as typed.
 */
#include "menu_text.h"

namespace brennvik {

QString LiteralMenuText(const QString &text) { return QString(text).replace(u'&', QStringLiteral("&&")); }

}  // namespace brennvik
