/*
 * Builds the texts shown about file problems from a path, a position or a problem code. Each
 * message fills a fixed template, naming the path through QuotedPath and the problem through
 * FileProblemText, which is told whether the file was being read or saved. One line counter serves
 * both decoded text and raw file bytes, so a character position and a byte offset number their
 * lines by the same rule. The quote for an unsavable character cuts a long line around that
 * character and keeps surrogate pairs whole.
 */
#include "file_messages.h"

#include "document_slots.h"
#include "platform/AnsiFiles.h"
#include "platform/MsgBox.h"

#include <algorithm>

namespace brennvik {

namespace {

template <typename Text>
int CountLineNumber(const Text &text, qsizetype position) {
    position = std::min(position, text.size());
    int line = 1;
    for (qsizetype i = 0; i < position; ++i) {
        // A CR that is the last unit of the text counts as a line end.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
    }
    return line;
}

bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// Files named in the message about files left out; the rest are counted.
constexpr qsizetype kFilesNamed = 10;

// Characters quoted on either side of a refused one in a long line.
constexpr qsizetype kQuoteReach = 20;

// The line that holds `position`, without its line end; a long one cut to
// the characters around [position, position + width), with "…" where cut.
QString QuotedLine(const QString &text, qsizetype position, qsizetype width) {
    qsizetype start = position;
    while (start > 0 && !IsLineEnd(text[start - 1])) --start;
    // The end search starts after the quoted character, so the character itself is never taken for
    // a line end; the size check keeps it inside the text.
    qsizetype end = position + width;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    // A window of kQuoteReach units on each side, clipped to the line: for a 100-unit line
    // starting at 0, with position 50 and width 1, from is 30 and to is 71.
    qsizetype from = std::max(start, position - kQuoteReach);
    qsizetype to = std::min(end, position + width + kQuoteReach);
    // Never half a character outside the basic plane.
    if (from > start && text[from].isLowSurrogate()) --from;
    if (to < end && text[to].isLowSurrogate()) ++to;
    QString quote = text.mid(from, to - from);
    if (from > start) quote.prepend(u'…');
    if (to < end) quote.append(u'…');
    return quote;
}

}  // namespace

// The same wording that OpenFailureMessage uses for a file that could not be read.
QString ReadProblemText(FileProblem problem, const QString &platformText) {
    return FileProblemText(problem, FileUse::Read, platformText);
}

int LineNumberAt(const QString &text, qsizetype position) { return CountLineNumber(text, position); }
int LineNumberAt(const QByteArray &bytes, qsizetype position) { return CountLineNumber(bytes, position); }

QString ChangedBytesWarning(const QString &path, const QByteArray &bytes, qsizetype offset, bool readable) {
    // `offset` is a byte offset, so the line is counted in the raw file bytes, before any
    // decoding.
    const QString line = QString::number(LineNumberAt(bytes, offset));
    if (!readable)
        return QStringLiteral("%1 の %2 行目に Shift-JIS として読めないバイトがあります。"
                              "読めないバイトは「\uFFFD」で表示しています。\r\n"
                              "「\uFFFD」をほかの文字に置き換えるまで、このファイルは保存できません。")
            .arg(QuotedPath(path), line);
    return QStringLiteral("%1 の %2 行目に、Shift-JIS では別の符号で書き戻される文字があります。\r\n"
                          "保存するとファイルのバイトが変わります。")
        .arg(QuotedPath(path), line);
}

QString UnsavableCharacterMessage(const QString &text, qsizetype badChar) {
    // A high surrogate with a unit after it is quoted as two units, so the character shows whole.
    const qsizetype width = text[badChar].isHighSurrogate() && badChar + 1 < text.size() ? 2 : 1;
    const QString line = QString::number(LineNumberAt(text, badChar));
    // %1 appears twice: in the sentence and again as the prefix of the quoted line.
    return QStringLiteral("%1 行目の文字「%2」は Shift-JIS で保存できません。\r\n%1: %3\r\n保存していません。")
        .arg(line, text.mid(badChar, width), QuotedLine(text, badChar, width));
}

QString OpenFailureMessage(const QString &path, FileProblem problem, const QString &platformText) {
    return QStringLiteral("ファイルを開けません。\r\n%1\r\n%2")
        .arg(QuotedPath(path), FileProblemText(problem, FileUse::Read, platformText));
}

QString SaveFailureMessage(const QString &path, FileProblem problem, const QString &platformText) {
    return QStringLiteral("ファイルを保存できません。\r\n%1\r\n%2\r\n"
                          "保存していません。文書は開いたままで、変更もそのまま残っています。")
        .arg(QuotedPath(path), FileProblemText(problem, FileUse::Save, platformText));
}

QString ChangedOnDiskQuestion(const QString &path) {
    return QStringLiteral("ファイルが変更されています。\r\n%1\r\n"
                          "この文書で開いたか保存した後に、ほかのプログラムか別の文書がこのファイルを変更しました。\r\n"
                          "上書きすると、その変更は失われます。上書きしますか ?")
        .arg(QuotedPath(path));
}

// The problem is described as a read, because the comparison needs the file on disk to be read.
QString UnreadableOnDiskQuestion(const QString &path, FileProblem problem, const QString &platformText) {
    return QStringLiteral("ファイルが変更されていないか確かめられません。\r\n%1\r\n%2\r\n"
                          "この文書で開いたか保存した後に、ほかのプログラムがこのファイルを変更していても、"
                          "上書きするとその変更は失われます。上書きしますか ?")
        .arg(QuotedPath(path), FileProblemText(problem, FileUse::Read, platformText));
}

QString SettingsNotSavedMessage(const QString &path, FileProblem problem, const QString &platformText) {
    return QStringLiteral("設定を保存できません。\r\n%1\r\n%2\r\n"
                          "フォントや最近使ったファイル、ウィンドウの位置などのこの回の設定は、次の起動には残りません。")
        .arg(QuotedPath(path), FileProblemText(problem, FileUse::Save, platformText));
}

QString FilesLeftOutMessage(const QStringList &paths) {
    QStringList named;
    // At most kFilesNamed paths are named; with 13 paths, 10 are named and one more line counts
    // the other 3.
    for (qsizetype i = 0; i < std::min(paths.size(), kFilesNamed); ++i) named << QuotedPath(paths[i]);
    if (paths.size() > kFilesNamed) named << QStringLiteral("ほか %1 件").arg(paths.size() - kFilesNamed);
    return QStringLiteral("同時に開けるファイルは %1 つまでです。次のファイルは開いていません。\r\n%2")
        .arg(QString::number(kDocumentSlots), named.join(QStringLiteral("\r\n")));
}

}  // namespace brennvik
