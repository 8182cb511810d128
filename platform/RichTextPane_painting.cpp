// Painting a pane that shows a long line. The toolkit draws every line it
// paints whole, and throws a line's shaping away after each drawing: the
// next blink of the caret (which asks where the caret stands) and the next
// drawing shape the line anew. For a line of megabytes each blink cost a
// processor core's work. So the long lines in view, and the caret's line,
// keep their shaping, and of a long line only the part that shows is drawn
// (LinePart.h); the other lines are painted as the toolkit paints them.
#include "RichTextPane.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace brennvik {

namespace {
bool IsLong(const QTextBlock &block) { return block.isValid() && block.length() > kLongLineLength; }

// Throws away a layout's shaping. A layout keeps it after a drawing only
// while its cache is on; a drawing whose clip meets none of its lines draws
// nothing.
void ForgetShaping(QTextLayout *layout) {
    layout->setCacheEnabled(false);
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    layout->draw(&painter, QPointF(0, 1e6), {}, QRectF(0, 0, 1, 1));
}
}  // namespace

bool RichTextPane::KeepLongLinesShaped(const QRect &area) {
    QList<QTextBlock> shaped;
    bool meetsArea = false;
    QPointF offset = contentOffset();
    const int height = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF r = blockBoundingRect(block).translated(offset);
        if (block.isVisible() && IsLong(block)) {
            shaped.append(block);
            meetsArea = meetsArea || (r.bottom() >= area.top() && r.top() <= area.bottom());
        }
        offset.ry() += r.height();
        if (offset.y() > height) break;
    }
    // The caret's blink asks where it stands on its line, also out of view.
    const QTextBlock caretLine = textCursor().block();
    if (IsLong(caretLine) && !shaped.contains(caretLine)) shaped.append(caretLine);
    for (auto it = m_shapedLines.begin(); it != m_shapedLines.end();) {
        const QTextBlock block = it->start.block();
        if (shaped.removeOne(block)) {
            ++it;
            continue;
        }
        ForgetShaping(block.layout());
        it = m_shapedLines.erase(it);
    }
    for (const QTextBlock &block : std::as_const(shaped)) m_shapedLines.push_back({QTextCursor(block), {}});
    for (const ShapedLine &line : m_shapedLines) line.start.block().layout()->setCacheEnabled(true);
    return meetsArea;
}

LinePart *RichTextPane::PartOf(const QTextBlock &block) {
    for (ShapedLine &line : m_shapedLines)
        if (line.start.block() == block) return &line.part;
    return nullptr;
}

void RichTextPane::ForgetLineParts() {
    for (ShapedLine &line : m_shapedLines) line.part.Forget();
}

void RichTextPane::paintEvent(QPaintEvent *event) {
    if (KeepLongLinesShaped(event->rect()) && placeholderText().isEmpty()) PaintLines(event);
    else QPlainTextEdit::paintEvent(event);
}

void RichTextPane::PaintLines(QPaintEvent *event) {
    QPainter painter(viewport());
    QPointF offset = contentOffset();
    QRect area = event->rect();
    const QRect viewportRect = viewport()->rect();
    const qreal maximumWidth = document()->documentLayout()->documentSize().width();
    painter.setBrushOrigin(offset);
    // The right margin is left clean of selections that fill their line.
    const int maxX = int(offset.x() + std::max(qreal(viewportRect.width()), maximumWidth) - document()->documentMargin() +
                         cursorWidth());
    area.setRight(std::min(area.right(), maxX));
    painter.setClipRect(area);
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    painter.setPen(context.palette.text().color());
    const bool caretShows = !isReadOnly() || (textInteractionFlags() & Qt::TextSelectableByKeyboard);

    QTextBlock block = firstVisibleBlock();
    for (; block.isValid(); block = block.next()) {
        const QRectF r = blockBoundingRect(block).translated(offset);
        if (!block.isVisible()) {
            offset.ry() += r.height();
            continue;
        }
        if (r.bottom() >= area.top() && r.top() <= area.bottom()) {
            QTextLayout *layout = block.layout();
            const QBrush background = block.blockFormat().background();
            if (background != Qt::NoBrush) {
                QRectF contents = r;
                contents.setWidth(std::max(r.width(), maximumWidth));
                painter.save();
                const bool gradient = background.style() >= Qt::LinearGradientPattern &&
                                      background.style() <= Qt::ConicalGradientPattern;
                if (!gradient) painter.setBrushOrigin(contents.topLeft());
                painter.fillRect(contents, background);
                painter.restore();
            }
            QList<QTextLayout::FormatRange> selections;
            const int blockStart = block.position();
            const int blockLength = block.length();
            for (const QAbstractTextDocumentLayout::Selection &range : context.selections) {
                const int start = range.cursor.selectionStart() - blockStart;
                const int end = range.cursor.selectionEnd() - blockStart;
                if (start < blockLength && end > 0 && end > start) {
                    selections.append({start, end - start, range.format});
                } else if (!range.cursor.hasSelection() && range.format.hasProperty(QTextFormat::FullWidthSelection) &&
                           block.contains(range.cursor.position())) {
                    // A selection filling its line needs no characters, only the line.
                    const QTextLine l = layout->lineForTextPosition(range.cursor.position() - blockStart);
                    QTextLayout::FormatRange o{l.textStart(), l.textLength(), range.format};
                    if (o.start + o.length == blockLength - 1) ++o.length;  // the line break
                    selections.append(o);
                }
            }
            const int caret = context.cursorPosition;
            const bool drawCaret = caretShows && caret >= blockStart && caret < blockStart + blockLength;
            // Overwriting, the caret is a block over its character.
            const bool caretAsBlock = drawCaret && overwriteMode() && caret != blockStart + blockLength - 1;
            if (caretAsBlock) {
                QTextLayout::FormatRange o{caret - blockStart, 1, {}};
                o.format.setForeground(palette().base());
                o.format.setBackground(palette().text());
                selections.append(o);
            }
            LinePart *part = PartOf(block);
            if (part && !part->Draw(painter, block, offset, selections, area, viewportRect)) part = nullptr;
            if (!part) layout->draw(&painter, offset, selections, area);
            if (drawCaret && !caretAsBlock && part) {
                part->DrawCaret(painter, offset, caret - blockStart, cursorWidth());
            } else if ((drawCaret && !caretAsBlock) ||
                       (!isReadOnly() && caret < -1 && !layout->preeditAreaText().isEmpty())) {
                const int position = caret < -1 ? layout->preeditAreaPosition() - (caret + 2) : caret - blockStart;
                layout->drawCursor(&painter, offset, position, cursorWidth());
            }
        }
        offset.ry() += r.height();
        if (offset.y() > viewportRect.height()) break;
    }
    if (backgroundVisible() && !block.isValid() && offset.y() <= area.bottom() &&
        (centerOnScroll() || verticalScrollBar()->maximum() == verticalScrollBar()->minimum()))
        painter.fillRect(QRect(QPoint(area.left(), int(offset.y())), area.bottomRight()), palette().window());
}

}  // namespace brennvik
