#include "platform/FontFallback.h"
#include "platform/LinePart.h"
#include "platform/RichTextPane.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace brennvik {
namespace {

constexpr int kLength = 20000;
const QRect kView(0, 0, 500, 40);

// NC words, with a full-width comment every so often.
QString Words(int length, const QString &words = QStringLiteral("N0010 G01 X12.345 Z-6.789 F0.2 (荒加工ｱﾗ) ")) {
    QString t;
    while (t.size() < length) t += words;
    t.truncate(length);
    return t;
}

QTextCharFormat Band(const QBrush &text) {
    QTextCharFormat f;
    f.setBackground(QColor(200, 220, 255));
    f.setForeground(text);
    return f;
}

// The overwriting caret, a block over its character.
QTextCharFormat CaretBlock() {
    QTextCharFormat f;
    f.setForeground(Qt::white);
    f.setBackground(Qt::black);
    return f;
}

struct Case {
    const char *what;
    QString text;
    int shown;  // the character drawn at the view's left edge
    std::function<void(RichTextPane &)> format = nullptr;
    QList<QTextLayout::FormatRange> selections = {};
    int caret = -1;  // a line caret drawn before this character
    QRect clip = kView;
    QString family = {};
};

// The view of the line as the whole line draws it, and as its part does.
std::pair<QImage, QImage> Draw(const Case &c) {
    RichTextPane pane;
    if (!c.family.isEmpty()) pane.setFont(PaneFont(c.family, 10));
    pane.LoadText(c.text);
    if (c.format) c.format(pane);
    const QTextBlock block = pane.document()->firstBlock();
    pane.document()->documentLayout()->blockBoundingRect(block);  // lays it out
    QTextLayout *layout = block.layout();
    layout->setCacheEnabled(true);
    const QPointF position(20 - layout->lineAt(0).cursorToX(c.shown), 3);
    std::pair<QImage, QImage> images;
    LinePart part;
    for (QImage *image : {&images.first, &images.second}) {
        *image = QImage(kView.size(), QImage::Format_RGB32);
        image->fill(Qt::white);
        QPainter painter(image);
        painter.setClipRect(c.clip);
        painter.setPen(Qt::black);
        if (image == &images.first) {
            layout->draw(&painter, position, c.selections, c.clip);
            if (c.caret >= 0) layout->drawCursor(&painter, position, c.caret, 1);
        } else {
            EXPECT_TRUE(part.Draw(painter, block, position, c.selections, c.clip, kView)) << c.what;
            if (c.caret >= 0) part.DrawCaret(painter, position, c.caret, 1);
        }
    }
    return images;
}

TEST(LinePartTest, APartShowsAsTheWholeLine) {
    const QString tabs = Words(kLength, QStringLiteral("N10\tG01 X1.5\tZ-2.\t(ﾀﾌﾞ)\t"));
    const auto colours = [](RichTextPane &p) {
        p.Select(9990, 20), p.SetSelColor(0x0000FF);
        p.Select(10020, 15), p.SetSelBold(true);
        p.Select(10040, kLength), p.SetSelColor(0xFF0000);
    };
    // A font without Japanese: the full-width characters far before the
    // view make the whole line higher than its part.
    QString lower = Words(kLength, QStringLiteral("N0010 G01 X12.345 Z-6.789 F0.2 "));
    lower.replace(100, 4, QStringLiteral("荒加工ｱ"));
    const Case cases[] = {
        {"the line's start", Words(kLength), 0},
        {"its middle", Words(kLength), 10000},
        {"its end", Words(kLength), kLength - 30},
        {"colours and bold over the view's edges", Words(kLength), 10000, colours},
        {"a caret", Words(kLength), 10000, colours, {}, 10013},
        {"a selection within the view", Words(kLength), 10000, colours, {{10005, 40, Band(Qt::NoBrush)}}},
        {"a selection over the view, its text white", Words(kLength), 10000, colours, {{50, 15000, Band(Qt::white)}}},
        {"a selection over the line's end", Words(kLength), kLength - 30, {}, {{kLength - 20, 21, Band(Qt::NoBrush)}}},
        {"the overwriting caret", Words(kLength), 10000, colours, {{10010, 1, CaretBlock()}}},
        {"only the caret's blink", Words(kLength), 10000, colours, {}, 10013, QRect(60, 0, 30, 40)},
        {"tabs", tabs, 10000, {}, {{10003, 30, Band(Qt::NoBrush)}}, 10020},
        {"a line higher than its part", lower, 10000, {}, {{10005, 40, Band(Qt::NoBrush)}, {10060, 1, CaretBlock()}},
         10030, kView, QStringLiteral("DejaVu Sans Mono")},
    };
    for (const Case &c : cases) {
        const auto [whole, part] = Draw(c);
        EXPECT_TRUE(whole == part) << c.what;
        if (!(whole == part)) {
            whole.save(QStringLiteral("/tmp/line_part_whole_%1.png").arg(&c - cases));
            part.save(QStringLiteral("/tmp/line_part_part_%1.png").arg(&c - cases));
        }
    }
}

// A paint device that keeps the texts drawn on it, with their colours.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QString Text() const { return m_engine.texts.join(QString()); }
    qsizetype Characters() const { return Text().size(); }
    // The colour of the first text drawn that holds `text`.
    QColor ColourOf(const QString &text) const {
        for (qsizetype i = 0; i < m_engine.texts.size(); ++i)
            if (m_engine.texts[i].contains(text)) return m_engine.colours[i];
        return {};
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    struct Engine : QPaintEngine {
        QStringList texts;
        QList<QColor> colours;
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override {
            texts << item.text();
            colours << state->pen().color();
        }
        Type type() const override { return User; }
    };
    QSize m_size;
    mutable Engine m_engine;
};

void PlaceCaret(RichTextPane &pane, int position) {
    QTextCursor caret(pane.document());
    caret.setPosition(position);
    pane.setTextCursor(caret);
}

// A line of 1 MB, of a program joined without line ends, among thousands
// of lines: each paint of the pane drew all of it, however little showed,
// and each blink of the caret on it.
TEST(PaneLongLineTest, APaintDrawsOnlyWhatShows) {
    const int lines = 3000;
    const int length = 1000 * 1000;
    QStringList text(lines, QStringLiteral("N0010 G01 X12.345 Z-6.789 F0.2"));
    text[lines / 2] = Words(length);
    RichTextPane pane;
    pane.resize(600, 300);
    pane.LoadText(text.join(QStringLiteral("\r\n")));
    pane.show();
    pane.activateWindow();
    pane.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    const int start = pane.document()->findBlockByNumber(lines / 2).position();
    const auto selectLine = [&](RichTextPane &p) {
        QTextCursor c(p.document());
        c.setPosition(start - 1);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        p.setTextCursor(c);
    };
    const struct {
        const char *what;
        std::function<void(RichTextPane &)> step;
        QString shown;  // drawn in the pane after the step
        QColor colour = {};
    } steps[] = {
        {"the caret at the top", [](RichTextPane &p) { PlaceCaret(p, 0); }, QStringLiteral("N0010 G01")},
        {"at the long line's start", [&](RichTextPane &p) { PlaceCaret(p, start); }, Words(40)},
        {"in its middle", [&](RichTextPane &p) { PlaceCaret(p, start + length / 2); }, Words(length).mid(length / 2 - 5, 10)},
        {"a word typed there", [](RichTextPane &p) { p.SetSelText(QStringLiteral("QQQ")); }, QStringLiteral("QQQ")},
        {"coloured", [](RichTextPane &p) { p.SetSelStart(p.SelStart() - 3), p.SetSelLength(3), p.SetSelColor(0x0000FF); },
         QStringLiteral("QQQ"), Qt::red},
        {"the long line taken out", [&](RichTextPane &p) { selectLine(p), p.SetSelText(QString()); }, QStringLiteral("N0010 G01")},
        {"and put back", [](RichTextPane &p) { p.Undo(); }, Words(40)},
        {"the caret at its end", [&](RichTextPane &p) { PlaceCaret(p, start + length + 3); }, Words(length + 3).right(10)},
        {"at the program's end", [](RichTextPane &p) { PlaceCaret(p, p.document()->characterCount() - 1); },
         QStringLiteral("Z-6.789 F0.2")},
    };
    for (const auto &s : steps) {
        s.step(pane);
        pane.ensureCursorVisible();
        QCoreApplication::processEvents();
        // The whole pane, and the blink of the caret.
        for (const QRect &area : {pane.viewport()->rect(), pane.cursorRect().adjusted(-4, 0, 4, 0)}) {
            TextRecorder recorder(pane.viewport()->size());
            pane.viewport()->render(&recorder, QPoint(), area);
            // A page of short lines, or a few widths of the pane of the long line.
            EXPECT_LT(recorder.Characters(), 3000) << s.what;
            if (area.width() < 100) continue;
            EXPECT_TRUE(recorder.Text().contains(s.shown)) << s.what;
            if (s.colour.isValid()) {
                EXPECT_EQ(recorder.ColourOf(s.shown).name(), s.colour.name()) << s.what;
            }
        }
    }
}

// The toolkit loses the width of a line wider than some 33 million pixels
// (4 million characters in the program's font): it cannot be told where a
// position of the line stands, and draws it whole.
TEST(PaneLongLineTest, ALineTooWideToMeasureIsDrawnInPartToo) {
    RichTextPane pane;
    QFont font = pane.font();
    font.setPixelSize(60);
    pane.setFont(font);
    pane.resize(600, 300);
    const QString line = Words(1200 * 1000);
    pane.LoadText(line);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    const QTextLine laidOut = pane.document()->firstBlock().layout()->lineAt(0);
    ASSERT_LT(laidOut.naturalTextWidth(), 0) << "the line's width is still measured: make it longer";
    TextRecorder recorder(pane.viewport()->size());
    pane.viewport()->render(&recorder);
    EXPECT_LT(recorder.Characters(), 3000);
    EXPECT_TRUE(recorder.Text().contains(line.left(20)));
}

}  // namespace
}  // namespace brennvik
