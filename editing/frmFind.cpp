/*
 * A modeless find dialog: its box feeds g_FindWhat and its button searches the pane that commands
 * act on, starting at the shared caret. Only one instance lives in g_frmFind at a time; it deletes
 * itself on close and LoadFindDialog makes a new one when needed. Hits add up over presses. A
 * failed press shows the count or the not-found message and sets the dialog to start from the top
 * again.
 */
#include "frmFind.h"

#include "dialog_boxes.h"
#include "document_search.h"
#include "search_state.h"
#include "platform/DialogWindows.h"
#include "workspace/frmMain.h"
#include "workspace/workspace_state.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brennvik {

// Becomes null once the dialog deletes itself on close.
QPointer<frmFind> g_frmFind;

frmFind::frmFind(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("検索"));
    setAttribute(Qt::WA_DeleteOnClose);
    Label1 = Named(new QLabel(QStringLiteral("検索文字列        :"), this), "Label1");
    txtFind = Named(new QLineEdit(this), "txtFind");
    Check1 = Named(new QCheckBox(QStringLiteral("先頭から検索"), this), "Check1");
    NextFind = Named(new QPushButton(QStringLiteral("次を検索"), this), "NextFind");
    Cancel = Named(new QPushButton(QStringLiteral("キャンセル"), this), "Cancel");
    // With no auto-default button, Enter in the box is handled by SetBoxBehaviour alone.
    for (QPushButton *b : {NextFind, Cancel}) b->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtFind, 0, 1);
    grid->addWidget(NextFind, 0, 2);
    grid->addWidget(Check1, 1, 1);
    grid->addWidget(Cancel, 1, 2);

    connect(txtFind, &QLineEdit::textChanged, this, &frmFind::txtFind_Change);
    connect(NextFind, &QPushButton::clicked, this, &frmFind::NextFind_Click);
    connect(Cancel, &QPushButton::clicked, this, &frmFind::Cancel_Click);
    // Enter presses 次を検索 while there is something to find, else moves on.
    SetBoxBehaviour(txtFind, [this] {
        if (NextFind->isEnabled()) NextFind->click();
        else focusNextChild();
    });
    Form_Load();
    KeepDesignSize(this);
}

void frmFind::Form_Load() {
    // Ticked on load, so the first press searches from position 0.
    Check1->setChecked(true);
    g_FirstPress = -1;
    // Stays disabled until the box holds text.
    NextFind->setEnabled(false);
}

void frmFind::txtFind_Change() {
    NextFind->setEnabled(!txtFind->text().isEmpty());
    g_FindWhat = txtFind->text();
    // The finds of another text are no finds of this one.
    g_HitCount = 0;
}

void frmFind::NextFind_Click() {
    if (!RefreshSearchState()) return;
    // Read again at the press, so the box's current text is what gets searched.
    g_FindWhat = txtFind->text();
    // The first press unticks the box, so later presses go on from the last match.
    ApplyStartFromTop(Check1, true);
    if (FindNextInDocument()) {
        CountHits();
        return;
    }
    ShowRunEndMessage(QStringLiteral(" 回 見つかりました。"), QStringLiteral(" は見つかりませんでした。"),
                      QStringLiteral("検索"));
    // Ticked again after a failure, so the next press starts over from the top.
    Check1->setChecked(true);
    g_HitCount = 0;
}

void frmFind::Cancel_Click() { close(); }

frmFind *LoadFindDialog() {
    // Parented to the main window, so the dialog stays above it.
    if (!g_frmFind) g_frmFind = new frmFind(g_frmMain);
    return g_frmFind;
}

}  // namespace brennvik
