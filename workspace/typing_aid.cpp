/*
 * Inserts helper text ahead of a typed key: a sequence number at a line start, or a space between
 * a letter key and a low-coded character before it. ApplyTypingAid turns the two characters before
 * the caret into a short string, and TypingAidInsertion judges that string alone.
 */
#include "typing_aid.h"

#include "platform/RichTextPane.h"
#include "runtime.h"
#include "workspace_state.h"

#include <QTextDocument>

namespace brennvik {

namespace {
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kTab = 9;
}  // namespace

QString TypingAidInsertion(const QString &text, int caret, int keyCode, bool paneB) {
    if (keyCode == kEnter || keyCode == kBackspace) return QString();
    // A line start is an empty tail or a tail ending in "\r\n". With caret 1, only text[0] is
    // looked at below.
    const bool lineStart = caret == 0 || (caret > 1 && text[caret - 2] == u'\r');
    if (lineStart) {
        switch (keyCode) {
        case 'P': case 'G': case 'C': case 'M': return QStringLiteral("N000 ");
        case '(': case kTab: case 'N': case 'O': return QString();
        default: return QStringLiteral("N000     ");
        }
    }
    const QChar before = text[caret - 1];
    const int c1 = Asc(before);
    bool excluded = before == u' ' || before == u'=';
    if (!paneB) excluded = excluded || before == u'.' || before == u':';
    // For example, 'X' (88) typed after a character whose Asc is under 65, other than a space or
    // '=', gets a space.
    return keyCode > 64 && c1 < 65 && !excluded ? QStringLiteral(" ") : QString();
}

void ApplyTypingAid(RichTextPane *pane, int keyCode, bool paneB) {
    if (!g_AutoSequenceNo || !pane) return;
    // The two characters before the caret as Text() has them, without
    // copying the whole text on every key.
    const QTextDocument *doc = pane->document();
    QString tail;
    for (int pos = pane->Caret().selectionStart(); tail.size() < 2 && pos > 0;) {
        const QChar c = doc->characterAt(--pos);
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) tail.prepend(QStringLiteral("\r\n"));
        else tail.prepend(c);
    }
    // A separator adds two characters, so three can build up. Keeping the last two leaves caret at
    // 2 and text[0] at '\r'.
    tail = tail.right(2);
    const QString insertion = TypingAidInsertion(tail, int(tail.size()), keyCode, paneB);
    if (!insertion.isEmpty()) pane->SetSelText(insertion);
}

}  // namespace brennvik
