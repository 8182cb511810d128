#include "cutting_conditions.h"

#include "machine_settings.h"
#include "platform/AnsiCodec.h"
#include "platform/AnsiFiles.h"
#include "platform/FileBytes.h"
#include "platform/MsgBox.h"
#include "workspace/file_messages.h"
#include "workspace/runtime.h"

#include <QStringDecoder>

#include <functional>

namespace brennvik {

QString g_CuttingConditions[kCuttingConditionRows + 1][kCuttingConditionFields + 1];

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

bool DecodeUtf8(const QByteArray &bytes, QString *text) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    *text = decoder.decode(bytes);
    return !decoder.hasError();
}

// Lines end in CR LF, CR or LF; a final line end closes the last line.
template <typename Text>
QList<Text> SplitLines(const Text &text) {
    QList<Text> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines << text.mid(start, i - start);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

// The program reads only numbers, which are the same bytes in every
// encoding; the free texts (headers, process and tool names) are read as
// the file is written: code page 932, or UTF-8 as a spreadsheet saves it.
// A file of neither is read line by line, and bytes no encoding reads
// become U+FFFD. Commas, quotes and line ends are single bytes that no
// character of either encoding holds, so the fields stay where they were.
QStringList TextLines(const QByteArray &bytes) {
    const DecodeResult whole = AnsiCodec::decode(bytes);
    if (whole.ok) return SplitLines(whole.text);
    QString utf8;
    if (DecodeUtf8(bytes, &utf8)) return SplitLines(utf8);
    QStringList lines;
    for (const QByteArray &line : SplitLines(bytes)) {
        const DecodeResult ansi = AnsiCodec::decode(line);
        lines << (ansi.ok || !DecodeUtf8(line, &utf8) ? ansi.text : utf8);
    }
    return lines;
}

}  // namespace

QStringList SplitConditionLine(const QString &line) {
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype pos = 0;
    while (true) {
        while (pos < n && IsBlank(line[pos])) ++pos;
        QString field;
        if (pos < n && line[pos] == u'"') {
            const qsizetype close = line.indexOf(u'"', pos + 1);
            const qsizetype end = close < 0 ? n : close;
            field = line.mid(pos + 1, end - pos - 1);
            pos = close < 0 ? n : close + 1;
            // Whatever stands between the closing quote and the comma is dropped.
            const qsizetype comma = line.indexOf(u',', pos);
            pos = comma < 0 ? n : comma;
        } else {
            const qsizetype comma = line.indexOf(u',', pos);
            const qsizetype end = comma < 0 ? n : comma;
            field = line.mid(pos, end - pos);
            while (!field.isEmpty() && IsBlank(field.back())) field.chop(1);
            pos = end;
        }
        fields << field;
        if (pos >= n) break;
        ++pos;  // the comma
    }
    return fields;
}

ConditionFileContent ParseCuttingConditions(const QByteArray &bytes) {
    ConditionFileContent content;
    const QStringList lines = TextLines(bytes);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        QStringList fields = SplitConditionLine(lines[i]);
        fields.resize(kCuttingConditionFields);
        // The first two columns are free text that nothing reads.
        bool readable = true;
        for (int c = 2; c < kCuttingConditionFields; ++c)
            readable = readable && !fields[c].contains(QChar::ReplacementCharacter);
        content.records.push_back(fields);
        content.recordLines.push_back(int(i) + 1);
        content.recordReadable.push_back(readable);
        if (int(content.records.size()) == kCuttingConditionRows) break;
    }
    if (content.records.empty()) {
        content.reason = QStringLiteral("加工条件が1行もありません。");
        return content;
    }
    content.ok = true;
    return content;
}

namespace {

// Rows no process asks for.
bool RowIsUsed(int row) { return row != 28 && row != 29 && row != 31 && row != 32; }

// Rows listed by name in a warning; the rest are counted.
constexpr int kRowsNamed = 10;

// The rows a process uses for which `faulty` holds, as "条件 3（5 行目）",
// the first ten named and the rest counted; empty when there are none.
QString FaultyRows(const ConditionFileContent &content, const std::function<bool(size_t)> &faulty) {
    QStringList named;
    int unnamed = 0;
    for (size_t r = 0; r < content.records.size(); ++r) {
        const int row = int(r) + 1;
        if (!RowIsUsed(row) || !faulty(r)) continue;
        if (named.size() < kRowsNamed)
            named << QStringLiteral("条件 %1（%2 行目）").arg(row).arg(content.recordLines[r]);
        else
            ++unnamed;
    }
    QString text = named.join(QStringLiteral("、"));
    if (unnamed > 0) text += QStringLiteral("、ほか %1 件").arg(unnamed);
    return text;
}

}  // namespace

QString ConditionFileWarning(const QString &path, const ConditionFileContent &content) {
    const QString unreadable = FaultyRows(content, [&](size_t r) { return !content.recordReadable[r]; });
    const QString notNumbers = FaultyRows(content, [&](size_t r) {
        double value = 0;
        return !TryParseNumber(content.records[r][3], &value) || !TryParseNumber(content.records[r][4], &value);
    });
    const int rowsRead = int(content.records.size());
    if (unreadable.isEmpty() && notNumbers.isEmpty() && rowsRead >= kCuttingConditionRows) return QString();
    QString text = QStringLiteral("加工条件ファイルの一部が使えません。\n") + QuotedPath(path) + u'\n';
    if (!unreadable.isEmpty())
        text += QStringLiteral("工具番号から C までの欄に読めないバイトがあり、工程の初期値に「\uFFFD」と入ります: ") +
                unreadable + u'\n';
    if (!notNumbers.isEmpty())
        text += QStringLiteral("主軸または切削水の欄が数値ではありません: ") + notNumbers + u'\n';
    if (rowsRead < kCuttingConditionRows)
        text += QStringLiteral("ファイルが条件 %1 で終わっています。条件 %2～%3 がありません。\n")
                    .arg(rowsRead)
                    .arg(rowsRead + 1)
                    .arg(kCuttingConditionRows);
    if (notNumbers.isEmpty() && rowsRead >= kCuttingConditionRows) return text.chopped(1);
    return text + QStringLiteral("これらの条件を使う工程はエラーになります。");
}

namespace {

bool TableIsEmpty() {
    for (const auto &row : g_CuttingConditions)
        for (const QString &field : row)
            if (!field.isEmpty()) return false;
    return true;
}

void ReportUnreadable(const QString &path, const QString &reason) {
    // At start-up there is no table to fall back on: say so, and where
    // another file is chosen.
    const QString outcome =
        TableIsEmpty() ? QStringLiteral("加工条件は読み込まれていません。工程作成の工程は加工条件を使うので、"
                                        "このままではエラーになります。\n加工条件ファイルは 素材定義"
                                        "（工程作成 > 素材形状入力）の「加工条件選択」で選べます。")
                       : QStringLiteral("加工条件は前のままです。");
    MsgBox(QStringLiteral("加工条件ファイルを読み込めません。\n%1\n%2\n").arg(QuotedPath(path), reason) + outcome,
           vbOKOnly | vbExclamation, QStringLiteral("加工条件"));
}

}  // namespace

bool LoadCuttingConditionsFrom(const QString &path) {
    // A folder, pipe or device is named for what it is, not as missing.
    const FileBytesRead read = ReadFileBytes(path, kLargestFileRead);
    if (!read.ok) {
        const bool missing = read.problem == FileProblem::NotFound || read.problem == FileProblem::FolderNotFound;
        ReportUnreadable(path, missing ? QStringLiteral("ファイルが見つかりません。")
                                       : ReadProblemText(read.problem, read.error));
        return false;
    }
    const ConditionFileContent content = ParseCuttingConditions(read.bytes);
    if (!content.ok) {
        ReportUnreadable(path, content.reason);
        return false;
    }
    ResetCuttingConditions();
    for (size_t r = 0; r < content.records.size(); ++r)
        for (int c = 1; c <= kCuttingConditionFields; ++c)
            g_CuttingConditions[r + 1][c] = content.records[r][c - 1];
    const QString warning = ConditionFileWarning(path, content);
    if (!warning.isEmpty()) MsgBox(warning, vbOKOnly | vbExclamation, QStringLiteral("加工条件"));
    return true;
}

void LoadCuttingConditions() { LoadCuttingConditionsFrom(g_CsvFileName); }

void ResetCuttingConditions() {
    for (auto &row : g_CuttingConditions)
        for (QString &field : row) field.clear();
}

}  // namespace brennvik
