#include "cutting_conditions.h"

#include "platform/AnsiCodec.h"
#include "platform/MsgBox.h"
#include "machine_settings.h"
#include "workspace/runtime.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <functional>

namespace brennvik {

QString g_CuttingConditions[kCuttingConditionRows + 1][kCuttingConditionFields + 1];

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// How the texts of a file are read. The program reads only numbers, which
// are the same bytes in every encoding; the free texts (headers, process
// and tool names) are read as the whole file is written: code page 932, or
// UTF-8 as a spreadsheet saves it, or else field by field.
enum class FileText { ShiftJis, Utf8, Mixed };

bool DecodeUtf8(const QByteArray &bytes, QString *text) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    *text = decoder.decode(bytes);
    return !decoder.hasError();
}

FileText FileTextOf(const QByteArray &bytes) {
    if (AnsiCodec::decode(bytes).ok) return FileText::ShiftJis;
    QString text;
    return DecodeUtf8(bytes, &text) ? FileText::Utf8 : FileText::Mixed;
}

struct Field {
    QString text;
    bool readable = true;  // false: bytes of neither encoding, shown as U+FFFD
};

Field DecodeField(const QByteArray &bytes, FileText fileText) {
    Field field;
    if (fileText == FileText::Utf8) {
        DecodeUtf8(bytes, &field.text);
        return field;
    }
    const DecodeResult ansi = AnsiCodec::decode(bytes);
    field.text = ansi.text;
    if (ansi.ok || fileText == FileText::ShiftJis) return field;
    QString utf8;
    if (DecodeUtf8(bytes, &utf8))
        field.text = utf8;
    else
        field.readable = false;
    return field;
}

// Lines end in CR LF, CR or LF; a final line end closes the last line.
QList<QByteArray> SplitLines(const QByteArray &bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines << bytes.mid(start, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines << bytes.mid(start);
    return lines;
}

}  // namespace

// Commas, quotes and blanks are single bytes that no character of code page
// 932 or UTF-8 holds, so a line splits the same before it is read as text.
QList<QByteArray> SplitConditionLine(const QByteArray &line) {
    QList<QByteArray> fields;
    const qsizetype n = line.size();
    qsizetype pos = 0;
    while (true) {
        while (pos < n && IsBlank(line[pos])) ++pos;
        QByteArray field;
        if (pos < n && line[pos] == '"') {
            const qsizetype close = line.indexOf('"', pos + 1);
            const qsizetype end = close < 0 ? n : close;
            field = line.mid(pos + 1, end - pos - 1);
            pos = close < 0 ? n : close + 1;
            // Whatever stands between the closing quote and the comma is dropped.
            const qsizetype comma = line.indexOf(',', pos);
            pos = comma < 0 ? n : comma;
        } else {
            const qsizetype comma = line.indexOf(',', pos);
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
    const FileText fileText = FileTextOf(bytes);
    const QList<QByteArray> lines = SplitLines(bytes);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (DecodeField(lines[i], fileText).text.trimmed().isEmpty()) continue;
        QList<QByteArray> fields = SplitConditionLine(lines[i]);
        fields.resize(kCuttingConditionFields);
        QStringList record;
        bool readable = true;
        for (int c = 0; c < kCuttingConditionFields; ++c) {
            const Field field = DecodeField(fields[c], fileText);
            record << field.text;
            // The first two columns are free text that nothing reads.
            if (c >= 2) readable = readable && field.readable;
        }
        content.records.push_back(record);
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

}  // namespace

namespace {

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
    const QString unreadable =
        FaultyRows(content, [&](size_t r) { return r < content.recordReadable.size() && !content.recordReadable[r]; });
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
    if (!QFileInfo(path).isFile()) {
        ReportUnreadable(path, QStringLiteral("ファイルが見つかりません。"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportUnreadable(path, QStringLiteral("ファイルを開けません。"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        ReportUnreadable(path, QStringLiteral("ファイルを読めません。"));
        return false;
    }
    const ConditionFileContent content = ParseCuttingConditions(bytes);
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
