#pragma once
// Edits recorded one by one and taken back by the pane's Undo.

#include "platform/RichTextPane.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace brennvik {

// What a pane held before each edit, and after the last one.
class HeldTexts {
public:
    explicit HeldTexts(RichTextPane *pane) : m_pane(pane), m_held{pane->Text()} {}

    // Runs one edit and keeps the text it leaves.
    void Edit(const std::function<void()> &edit) {
        edit();
        m_held << m_pane->Text();
    }

    // Each Undo shows the text held before the last edit not yet taken back,
    // down to the first; then nothing is left to undo.
    void ExpectEachUndoShowsTheTextBefore(const std::function<void()> &undo) const {
        ASSERT_EQ(m_pane->Text().toStdString(), m_held.last().toStdString());
        for (qsizetype i = m_held.size() - 2; i >= 0; --i) {
            undo();
            EXPECT_EQ(m_pane->Text().toStdString(), m_held[i].toStdString()) << "Undo " << m_held.size() - 1 - i << " of " << m_held.size() - 1;
        }
        EXPECT_FALSE(m_pane->CanUndo()) << "an Undo beyond the edits";
    }
    void ExpectEachUndoShowsTheTextBefore() const {
        ExpectEachUndoShowsTheTextBefore([this] { m_pane->Undo(); });
    }

    const QStringList &Held() const { return m_held; }

private:
    RichTextPane *m_pane;
    QStringList m_held;
};

}  // namespace brennvik
