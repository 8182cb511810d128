#pragma once
// The text pane of a document window. It shows the program as a plain text
// editor does, but its interface speaks in the terms the program's commands
// use: the text with CR LF line ends, and selection positions that count a
// CR LF as two characters.

#include "AnsiFiles.h"
#include "ChangedLines.h"
#include "LinePart.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>
#include <list>
#include <utility>

namespace brennvik {

class RichTextPane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RichTextPane(QWidget *parent = nullptr);

    // The whole text, lines separated by CR LF.
    QString Text() const;
    // Replaces the whole text as one undoable edit. Only the lines that
    // differ are rewritten, but the result is that of rewriting all: every
    // character takes the format of the last one, and the caret stands at
    // the end.
    void SetText(const QString &text);
    // Replaces the whole text as a freshly loaded one: no undo step and an
    // empty undo history, every character in the format at the caret, the
    // caret at the top.
    void LoadText(const QString &text);
    // Reads a code page 932 file into the pane; on failure the pane is left
    // as it was. The result tells what was read.
    AnsiFileRead LoadFile(const QString &path);

    int SelStart() const;
    void SetSelStart(int position);  // also collapses the selection
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    // Replaces the selection (or inserts at the caret); the caret ends behind
    // it. An undo step of its own, except for what the typing aid puts in
    // while a key is typed: that stays with the key.
    void SetSelText(const QString &text);
    // Replaces the selection by the clipboard's plain text; with no text on
    // the clipboard nothing happens. The paste keys and dropped text take
    // this way too.
    void Paste();
    // Selects `length` characters from `start`, positions as Text() counts them.
    void Select(int start, int length);

    // Colour as a 24-bit value with red in the low byte. Reading gives the
    // colour of the selected characters, -1 when they differ; with nothing
    // selected, the colour typing would use.
    int SelColor() const;
    void SetSelColor(int bgr);
    bool SelBold() const;
    void SetSelBold(bool bold);

    // The change flag: set by every change of the text, cleared by its owner.
    bool DataChanged() const { return m_dataChanged; }
    void SetDataChanged(bool changed) { m_dataChanged = changed; }

    // The selection is a band behind characters that keep their own colours.
    // While set, the selection is not shown when the pane has no focus.
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool hide);

    // Runs `edit` (selections, colours, text changes through this pane) as
    // one step of the pane's own undo, which neither the edit before it nor
    // the typing after it joins. The caret and selection `edit` sets are
    // placed once the step has ended.
    void AsOneEdit(const std::function<void()> &edit);

    // The caret and selection as the pane's interface reads and sets them:
    // inside an undo step, where the step is to place the editor's caret.
    QTextCursor Caret() const { return m_heldCaret.isNull() ? textCursor() : m_heldCaret; }

    // Typing overwrites while the Insert key's state is on; the Insert key
    // toggles that state, and a pane takes it over when it gets the focus.
    void FollowInsertKeyState();

    // The pane's own undo of its last edit.
    void Undo() { undo(); }
    bool CanUndo() const;

    // Position conversions between Text() positions and the editor's own.
    int ToDocumentPosition(int textPosition) const;
    int ToTextPosition(int documentPosition) const;

    // Line breaks of any kind as the editor holds them.
    static QString ToEditorText(const QString &text);

signals:
    // A character typed by the user (a printable one, Tab, Enter or
    // Backspace; Delete and Escape type none), before the pane inserts it:
    // its code in the ANSI code page. While the program's Caps Lock is on,
    // a letter is typed as a capital (small with Shift).
    void KeyPress(int keyCode);
    // The text changed (a change of colour or weight alone is none).
    void Change();
    // The keyboard came to the pane, for this reason.
    void GotFocus(Qt::FocusReason reason);
    void MouseDown(Qt::MouseButton button, QPoint globalPosition);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    // Draws of a long line only what shows (RichTextPane_painting.cpp).
    void paintEvent(QPaintEvent *event) override;

private:
    void PasteText(const QString &text);
    // Moves the caret; inside an undo step it is held until the step ends.
    // The document tells its layout of the step's changes only then, and
    // laying out the caret's line before that reads lines that are gone.
    void PlaceCaret(const QTextCursor &caret);
    bool InsideEdit() const { return m_editDepth > 0; }
    // Merges a character format into the selection, or with nothing
    // selected into the format typing takes.
    void MergeSelFormat(const QTextCharFormat &format);
    // Puts in the typed character `ch` of `event`.
    void TypeKey(QKeyEvent *event, QChar ch);
    // Inside an edit block: mark where the changes of an undo step begin and
    // end. The outermost end closes the step, so that the toolkit, which
    // joins an insertion to the one it touches, joins nothing to it.
    void BeginUndoStep();
    void EndUndoStep();
    QTextCursor CursorFor(int start, int length) const;
    void OnContentsChange(int position, int removed, int added);
    // One edit (a load, a paste, a whole-text write) is one change.
    void TellChange();
    // An edit took `removed` characters out at `position` and put `added`
    // in: hashes the lines they stand on, and marks a change of the text.
    void TellLinesWritten(int position, int removed, int added);
    // Hashes the text of the lines that hold [position, position + length]
    // into their blocks' state; true when one of them differs from before.
    bool RehashLines(int position, int length);
    // Whole-text writes (RichTextPane_writing.cpp). SetText and LoadText:
    // `fresh` for LoadText.
    void WriteText(const QString &text, bool fresh);
    // The format a rewrite of all gives every character.
    QTextCharFormat RewriteFormat(bool fresh, const QTextCursor &end) const;
    // What WriteText rewrites of `old` to make it `text`.
    QList<ChangedRun> RunsToWrite(const QString &old, const QString &text, bool fresh) const;
    // Takes the editor's caret away while the text changes.
    void LeaveCaretAside(bool fresh);
    // Writes the runs' new text; true when it holds only CR LF line ends.
    bool WriteRuns(QTextCursor &c, const QString &text, const QList<ChangedRun> &runs, const QTextCharFormat &format);
    // Lays out the lines the last page of the pane shows.
    void LayOutLastPage();
    // Inside an edit: the layout is to lay out [from, to] afresh.
    void TellLayout(QTextCursor &c, int from, int to);
    // The first and the end of the characters in [from, to) whose format is
    // not `format`; {-1, -1} when there are none.
    std::pair<int, int> OtherFormats(const QTextCharFormat &format, int from, int to) const;
    // Painting (RichTextPane_painting.cpp). Keeps the long lines in view
    // and the caret's line shaped, and lets go of the others; true when one
    // of the long lines in view meets `area`.
    bool KeepLongLinesShaped(const QRect &area);
    // The toolkit's painting of the lines, but for the long ones.
    void PaintLines(QPaintEvent *event);
    // The part shown of a long line, laid out for the next paints; null when
    // `block` is not one of the long lines kept shaped.
    LinePart *PartOf(const QTextBlock &block);
    // The text, its formats or its layout changed: the parts are laid out anew.
    void ForgetLineParts();
    struct ShapedLine {
        QTextCursor start;  // follows its line through edits, where a block handle may outlive its line
        LinePart part;
    };
    std::list<ShapedLine> m_shapedLines;
    mutable QString m_text;              // Text() while m_textKnown
    mutable bool m_textKnown = false;
    mutable bool m_linesAreBlocks = true;  // every CR LF of Text() is a line break of the editor
    // Every character has m_uniformFormat, as after a whole-text write.
    bool m_formatsUniform = false;
    QTextCharFormat m_uniformFormat;
    bool m_writing = false;
    bool m_dataChanged = false;
    bool m_hideSelection = true;
    bool m_textChangePending = false;
    bool m_typing = false;         // a typed key is being put in
    int m_undoStepDepth = 0;
    int m_editDepth = 0;           // nesting of AsOneEdit
    QTextCursor m_heldCaret;       // the caret an undo step is to place; null when none
    int m_undoItemsBefore = 0;     // undo history length when the step began
};

}  // namespace brennvik
