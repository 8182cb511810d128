/*
 * Keeps one shared search state (the subject text, a caret position, the pane it came from, the
 * find and replace texts, a hit counter and a first-press flag) and moves matches and replacements
 * between that state and a pane. A press first refreshes or snapshots the state, then finds from
 * g_CaretPos, selects the match and moves g_CaretPos past it. A replace rewrites g_SearchSubject
 * and writes it back to the pane. Hits add up over presses until EndRun shows the message and
 * resets the counter.
 */
#include "document_search.h"

#include "frmFind.h"
#include "frmReplace.h"
#include "frmSizeShift.h"
#include "search.h"
#include "search_state.h"
#include "platform/BusyPointer.h"
#include "platform/MsgBox.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/runtime.h"

#include <QCheckBox>

#include <algorithm>
#include <limits>

namespace brennvik {

void TakeSearchSnapshot(RichTextPane *pane) {
    g_SearchSubject = pane->Text();
    g_CaretPos = pane->SelStart();
    g_SearchPane = pane;
}

RichTextPane *RefreshSearchState() {
    RichTextPane *pane = CommandPane();
    if (!pane) return nullptr;
    g_SearchSubject = pane->Text();
    if (pane != g_SearchPane) {
        g_SearchPane = pane;
        g_CaretPos = pane->SelStart();
    }
    // The pane may have shrunk since the caret was remembered: a caret of 50 in text now 20 long
    // becomes 20, so a search never starts past the end.
    g_CaretPos = std::clamp(g_CaretPos, 0, int32_t(g_SearchSubject.size()));
    return pane;
}

bool SelectionIsSearchText(RichTextPane *pane) {
    // An empty search text never counts as selected, so an empty selection is never taken for a
    // match.
    return !g_FindWhat.isEmpty() && pane->SelText() == g_FindWhat;
}

bool FindNextInDocument() {
    RichTextPane *pane = g_SearchPane;
    if (!pane) return false;
    // Searches the copy in g_SearchSubject, not the pane, so RefreshSearchState or
    // TakeSearchSnapshot must have run first.
    const int p = FindFrom(g_SearchSubject, g_FindWhat, g_CaretPos);
    if (p < 0) return false;
    pane->SetHideSelection(false);
    pane->Select(p, int(g_FindWhat.size()));
    pane->ensureCursorVisible();
    // The next search starts behind the match: a three-character match at 10 leaves the caret at
    // 13, so matches never overlap.
    g_CaretPos = p + int(g_FindWhat.size());
    return true;
}

void ReplaceNextInDocument() {
    RichTextPane *pane = g_SearchPane;
    // Only the selection a find left is replaced; once the user moves the selection, a press
    // replaces nothing.
    if (!pane || !SelectionIsSearchText(pane)) return;
    BusyPointer busy;
    const int s = pane->SelStart();
    g_SearchSubject = ReplaceAt(g_SearchSubject, s, int(g_FindWhat.size()), g_ReplaceWith);
    // The caret goes behind the inserted text, so the next find cannot match inside the
    // replacement.
    g_CaretPos = s + int(g_ReplaceWith.size());
    WriteSearchSubject(pane, g_CaretPos);
    CountHits();
}

void WriteSearchSubject(RichTextPane *pane, int caret) {
    if (pane->Text() != g_SearchSubject) pane->SetText(g_SearchSubject);
    pane->SetSelStart(caret);
}

void CountHits(int hits) {
    // room is the distance to the largest int32_t, and adding min(hits, room) stops there: a count
    // two below the largest plus 5 becomes the largest.
    const int32_t room = std::numeric_limits<int32_t>::max() - g_HitCount;
    g_HitCount += std::min(hits, room);
}

void ShowRunEndMessage(const QString &counted, const QString &notFound, const QString &title) {
    // With no hits, the message quotes the search text instead of a count.
    const QString prompt = g_HitCount != 0 ? NumberText(int(g_HitCount)) + counted
                                           : u'"' + QuotedText(g_FindWhat) + u'"' + notFound;
    MsgBox(prompt, vbOKOnly, title);
}

void ApplyStartFromTop(QCheckBox *fromTop, bool untick) {
    if (!fromTop->isChecked()) return;
    g_CaretPos = 0;
    // Unticking makes later presses go on from the last match rather than restart at the top.
    if (untick) fromTop->setChecked(false);
}

int SweepStart(RichTextPane *pane, const QCheckBox *fromTop) {
    if (fromTop->isChecked()) return 0;
    // g_CaretPos lies behind a selected match, so starting at the selection's start brings that
    // match into the sweep.
    if (SelectionIsSearchText(pane)) return pane->SelStart();
    return g_CaretPos;
}

void TakeSweepResult(RichTextPane *pane, const QString &text, int caret, int changes) {
    g_SearchSubject = text;
    g_CaretPos = caret;
    // With no change the pane is not written, though the state still takes the sweep's text and
    // caret.
    if (changes > 0) WriteSearchSubject(pane, caret);
    CountHits(changes);
}

void EndRun(const QString &counted, const QString &notFound, const QString &title, QCheckBox *fromTop) {
    ShowRunEndMessage(counted, notFound, title);
    // -1 makes the next press the first of a new run.
    g_FirstPress = -1;
    g_HitCount = 0;
    if (fromTop) fromTop->setChecked(true);
}

void ShowModeless(QWidget *dialog) {
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void BringSearchDialogsToFront() {
    // A QPointer holds null once its dialog is deleted, and each dialog deletes itself on close,
    // so closed dialogs are skipped.
    QWidget *dialogs[] = {g_frmFind.data(), g_frmReplace.data(), g_frmSizeShift.data()};
    for (QWidget *d : dialogs)
        if (d && d->isVisible()) d->raise();
}

}  // namespace brennvik
