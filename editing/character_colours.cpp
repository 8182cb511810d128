/*
 * Colours the command pane's text in one of two ways, each wrapped in the pane's single undoable
 * edit. One way colours every run of non-digit characters with kBlue. The other colours the whole
 * text with kBlack. Both show a busy pointer while they run.
 */
#include "character_colours.h"

#include "document_search.h"
#include "search_state.h"
#include "platform/BusyPointer.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"

namespace brennvik {

namespace {
constexpr int kBlue = 0xFF0000;
constexpr int kBlack = 0;
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

// Splits the text into maximal runs of non-digits, skipping digits one at a time. For "G01X10"
// this gives {0,1} for "G" and {3,1} for "X". Empty text gives no runs.
QList<CharacterRun> NonDigitRuns(const QString &text) {
    QList<CharacterRun> runs;
    for (int i = 0; i < text.size();) {
        if (IsDigit(text[i])) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < text.size() && !IsDigit(text[i])) ++i;
        runs << CharacterRun{start, i - start};
    }
    return runs;
}

void mnuColor_Click() {
    RichTextPane *pane = CommandPane();
    if (!pane) return;
    BusyPointer busy;
    // The caret is saved before the runs are selected one by one, so it can be put back
    // afterwards.
    g_CaretPos = pane->SelStart();
    const QList<CharacterRun> runs = NonDigitRuns(pane->Text());
    // One step of the pane's undo takes the whole colouring back.
    pane->AsOneEdit([&] {
        for (const CharacterRun &run : runs) {
            pane->Select(run.start, run.length);
            pane->SetSelColor(kBlue);
        }
    });
    // Selecting each run moved the caret; this returns it to where it was.
    pane->SetSelStart(g_CaretPos);
}

void mnuColorBlack_Click() {
    RichTextPane *pane = CommandPane();
    if (!pane) return;
    BusyPointer busy;
    pane->AsOneEdit([&] {
        pane->Select(0, int(pane->Text().size()));
        pane->SetSelColor(kBlack);
    });
    // Collapses the whole-text selection to the start of the text.
    pane->Select(0, 0);
}

}  // namespace brennvik
