#pragma once
// Drawing only the part of a long line that shows. The toolkit draws a
// laid-out line whole, every glyph of it, however little of it is to be
// painted, and finds where a character stands by adding up the widths of
// all characters before it: a line of megabytes (a program joined without
// line ends) kept a processor core busy with each blink of the caret.

#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

class QPainter;

namespace brennvik {

// Lines longer than this are drawn in part.
constexpr int kLongLineLength = 1000;

// The part of one line that a view shows: its characters laid out on their
// own, placed exactly where the whole line puts them. It is kept for the
// next drawings of the same view of the line.
class LinePart {
public:
    // Draws the line of `block` as its layout's draw(painter, position,
    // selections, clip) does, but only the characters about `view`, which
    // holds `clip`. Returns false, having drawn nothing, for a line it cannot
    // draw so: wrapped into several lines, written right to left, holding
    // an input method's text, or whose part would not stand exactly where
    // the whole line puts it. The whole line's layout is read for positions
    // when the part is laid out: keep it shaped (setCacheEnabled), or each
    // time shapes it anew.
    bool Draw(QPainter &painter, const QTextBlock &block, const QPointF &position,
              const QList<QTextLayout::FormatRange> &selections, const QRectF &clip, const QRectF &view);
    // Draws the caret before character `caret` of the line as the layout's
    // drawCursor does, after Draw drew the line. Nothing for a caret out of
    // the view, which shows none of it.
    void DrawCaret(QPainter &painter, const QPointF &position, int caret, int width) const;
    // The line's characters, their formats or its layout changed.
    void Forget() {
        m_known = false;
        m_layout.reset();
        m_lower.reset();
    }

private:
    // Lays out the part of the view [left, right) of the line, or none.
    void LayOut(const QTextBlock &block, qreal left, qreal right);

    std::unique_ptr<QTextLayout> m_layout;  // the part; none when the line cannot be drawn in part
    QTextBlock m_block;
    QTextLayout *m_whole = nullptr;  // the block's layout the part was taken from
    int m_length = 0;                // the block's length then
    qreal m_width = 0;               // and the width of its line
    QFont m_font;                    // and the document's font
    qreal m_left = 0, m_right = 0;    // the view, in the whole line's coordinates
    int m_from = 0;                  // the part's first character in the line
    // A part lower than the whole line: its backgrounds alone, and how they
    // stretch to the whole line's height.
    std::unique_ptr<QTextLayout> m_lower;
    qreal m_wholeTop = 0, m_partTop = 0, m_heightRatio = 1;
    bool m_known = false;            // m_layout is the part of this view of the line, or none can be
};

}  // namespace brennvik
