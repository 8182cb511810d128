// The part is a layout of its own over the characters about the view, with
// their formats, placed so that its first shown character stands exactly
// where the whole line puts it; it is drawn only when its last shown
// character stands exactly there too. A part as high as the whole line is
// drawn as the whole line draws; one lower (a taller fallback font stands
// elsewhere in the line) has its backgrounds stretched to the whole line's
// height, drawn with no pen, and its glyphs drawn over them.
//
// Nothing here asks the whole line where a character stands but to lay the
// part out, nor moves a text cursor (placing one asks): the line answers by
// adding up the widths of the characters before it.
#include "LinePart.h"

#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace brennvik {

namespace {
// Characters laid out beyond each side of the view, so that glyphs reaching
// over their neighbours and the shaping about the view's edges show as in
// the whole line.
constexpr int kMargin = 16;
// How far before the view a tab is looked for to start the part at.
constexpr int kTabReach = 4096;

bool IsRightToLeftOrEmbedding(QChar c) {
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI: return true;
    default: return false;
    }
}

// The text of the block's characters [from, to).
QString TextOf(const QTextBlock &block, int from, int to) {
    const QTextDocument *d = block.document();
    QString text(to - from, Qt::Uninitialized);
    for (int i = from; i < to; ++i) text[i - from] = d->characterAt(block.position() + i);
    return text;
}

// The formats of the block's characters [from, to), counted from `from`.
QList<QTextLayout::FormatRange> FormatsOf(const QTextBlock &block, int from, int to) {
    QList<QTextLayout::FormatRange> ranges;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const int start = std::max(f.position() - block.position(), from);
        const int end = std::min(f.position() - block.position() + f.length(), to);
        if (start >= to) break;
        if (start < end) ranges.append({start - from, end - start, f.charFormat()});
    }
    return ranges;
}

// Where a line's glyphs stand on it.
qreal Baseline(const QTextLine &line) {
    return line.y() + line.ascent() + (line.leadingIncluded() ? std::max(qreal(0), line.leading()) : qreal(0));
}

bool SameX(qreal a, qreal b) { return std::abs(a - b) < 1.0 / 128; }

// `text` laid out on one line as `like` is laid out, kept shaped.
std::unique_ptr<QTextLayout> LayOutLike(const QTextLine &like, const QString &text, const QFont &font,
                                        const QTextOption &option, const QList<QTextLayout::FormatRange> &formats) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLeadingIncluded(like.leadingIncluded());
    line.setLineWidth(like.width());
    layout->endLayout();
    return layout;
}

// The toolkit keeps a line's positions in fixed point of this range: a
// wider line (some 4 million characters) wraps around, and its width with it.
constexpr qreal kWidestLine = 33554431;

// The cursor position nearest before `x` on `line` of `length` characters.
// Where the line is wider than the toolkit can measure, it has lost its
// width, and finding a position by it gives the line's end: then
// the positions are read one by one, from the line's start, as far as they
// grow.
int CursorBefore(const QTextLine &line, int length, qreal x) {
    const qreal width = line.naturalTextWidth();
    if (width >= 0 && width < kWidestLine) return line.xToCursor(x);
    int below = 0;
    int above = length;
    qreal last = line.cursorToX(0);
    for (int step = 256; below < length; step *= 2) {
        const int next = std::min(length, below + step);
        const qreal at = line.cursorToX(next);
        if (at < last || at > x) {
            above = next;
            break;
        }
        below = next;
        last = at;
    }
    while (above - below > 1) {
        const int middle = below + (above - below) / 2;
        const qreal at = line.cursorToX(middle);
        if (at < last || at > x) {
            above = middle;
        } else {
            below = middle;
            last = at;
        }
    }
    return below;
}
}  // namespace

void LinePart::LayOut(const QTextBlock &block, qreal left, qreal right) {
    m_layout.reset();
    m_lower.reset();
    QTextLayout *whole = block.layout();
    if (!whole || whole->lineCount() != 1 || !whole->preeditAreaText().isEmpty() || !whole->formats().isEmpty())
        return;
    const QTextOption option = whole->textOption();
    if (block.textDirection() != Qt::LeftToRight ||
        (option.flags() & QTextOption::ShowLineAndParagraphSeparators) || !option.tabs().isEmpty())
        return;
    const QTextLine line = whole->lineAt(0);
    const int length = block.length() - 1;
    // The characters the view shows, with the one on each edge.
    const int first = std::max(0, CursorBefore(line, length, left) - 1);
    const int end = std::min(length, CursorBefore(line, length, right) + 1);
    if (first >= end) return;
    int from = std::max(0, first - kMargin);
    int to = std::min(length, end + kMargin);
    if (from == 0 && to == length) return;
    // Tabs stop on a grid counted from the start of their line: a part that
    // starts at a tab puts the tabs after it on the whole line's grid.
    if (TextOf(block, from, to).contains(u'\t')) {
        const int reach = std::max(0, from - kTabReach);
        const qsizetype tab = TextOf(block, reach, first + 1).lastIndexOf(u'\t');
        if (tab >= 0) from = reach + int(tab);
    } else {
        // Not within a character of two code units, nor between one and its marks.
        const QTextDocument *d = block.document();
        for (int back = 0; from > 0 && back < kMargin; ++back, --from) {
            const QChar c = d->characterAt(block.position() + from);
            if (!c.isLowSurrogate() && !c.isMark()) break;
        }
    }
    if (to < length && block.document()->characterAt(block.position() + to).isLowSurrogate()) ++to;
    const QString text = TextOf(block, from, to);
    if (std::any_of(text.begin(), text.end(), IsRightToLeftOrEmbedding)) return;

    const QList<QTextLayout::FormatRange> formats = FormatsOf(block, from, to);
    auto layout = LayOutLike(line, text, block.document()->defaultFont(), option, formats);
    if (layout->lineCount() != 1) return;
    QTextLine partLine = layout->lineAt(0);
    // A tab the part starts at ends on the grid, where it need not begin.
    const int anchor = first == from && text.startsWith(u'\t') ? first + 1 : first;
    const qreal shift = line.cursorToX(anchor) - partLine.cursorToX(anchor - from);
    if (!SameX(partLine.cursorToX(end - from) + shift, line.cursorToX(end))) return;
    partLine.setPosition(QPointF(shift, Baseline(line) - Baseline(partLine) + partLine.y()));
    layout->setPosition(whole->position());
    m_layout = std::move(layout);
    m_from = from;
    if (partLine.height() != line.height() || partLine.ascent() != line.ascent() || partLine.leading() != line.leading()) {
        // The part's backgrounds alone, stretched to the whole line's height.
        QList<QTextLayout::FormatRange> backgrounds = formats;
        for (QTextLayout::FormatRange &r : backgrounds) r.format.clearForeground();
        m_lower = LayOutLike(line, text, block.document()->defaultFont(), option, backgrounds);
        m_lower->lineAt(0).setPosition(partLine.position());
        m_lower->setPosition(whole->position());
        m_wholeTop = line.y();
        m_partTop = partLine.y();
        m_heightRatio = line.height() / partLine.height();
    }
}

bool LinePart::Draw(QPainter &painter, const QTextBlock &block, const QPointF &position,
                    const QList<QTextLayout::FormatRange> &selections, const QRectF &clip, const QRectF &view) {
    QTextLayout *whole = block.layout();
    // An input method's text shows in the line without being part of its text.
    if (!whole || !whole->preeditAreaText().isEmpty()) return false;
    // The view in the whole line's coordinates.
    const QPointF origin = position + whole->position();
    const qreal left = view.left() - origin.x();
    const qreal right = view.right() + 1 - origin.x();
    const qreal width = whole->lineCount() == 1 ? whole->lineAt(0).naturalTextWidth() : -1;
    const QFont font = block.document()->defaultFont();
    if (!m_known || block != m_block || whole != m_whole || block.length() != m_length || width != m_width ||
        font != m_font || left != m_left || right != m_right) {
        m_block = block;
        m_whole = whole;
        m_length = block.length();
        m_width = width;
        m_font = font;
        m_left = left;
        m_right = right;
        m_known = true;
        LayOut(block, left, right);
    }
    if (!m_layout) return false;

    const int length = block.length() - 1;
    const int to = m_from + int(m_layout->text().size());
    QList<QTextLayout::FormatRange> onPart;
    for (QTextLayout::FormatRange r : selections) {
        const int start = std::max(r.start, m_from);
        // A selection past the line's end marks the line break, where the
        // part ends with the line.
        const int stop = to == length ? r.start + r.length : std::min(r.start + r.length, to);
        if (stop <= start) continue;
        r.start = start - m_from;
        r.length = stop - start;
        onPart.append(r);
    }
    if (m_lower) {
        QList<QTextLayout::FormatRange> bands = onPart;
        for (QTextLayout::FormatRange &r : bands) r.format.clearForeground();
        for (QTextLayout::FormatRange &r : onPart) r.format.clearBackground();
        const qreal top = position.y() + whole->position().y();
        QTransform stretch;
        stretch.translate(0, top + m_wholeTop);
        stretch.scale(1, m_heightRatio);
        stretch.translate(0, -(top + m_partTop));
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setTransform(stretch, true);
        m_lower->draw(&painter, position, bands, stretch.inverted().mapRect(clip));
        painter.restore();
    }
    m_layout->draw(&painter, position, onPart, clip);
    return true;
}

void LinePart::DrawCaret(QPainter &painter, const QPointF &position, int caret, int width) const {
    if (!m_layout) return;
    const int at = caret - m_from;
    if (at < 0 || at > m_layout->text().size()) return;
    m_layout->drawCursor(&painter, position, at, width);
}

}  // namespace brennvik
