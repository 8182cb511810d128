/*
 * A modeless replace dialog that replaces step by step or in one sweep over the shared search
 * state. Change_Click alternates: the first press of a run only finds, and each later press
 * replaces the selected match and then finds the next. g_FirstPress marks that first press.
 * NextFind_Click only finds, and AllChange_Click replaces every match from SweepStart in one
 * sweep. A run ends when nothing more is found, and EndRun then shows the count and resets the
 * counter and the first-press flag.
 */
#include "frmReplace.h"

#include "dialog_boxes.h"
#include "document_search.h"
#include "search.h"
#include "search_state.h"
#include "platform/BusyPointer.h"
#include "platform/DialogWindows.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"
#include "workspace/runtime.h"
#include "workspace/workspace_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace brennvik {

// Becomes null once the dialog deletes itself on close.
QPointer<frmReplace> g_frmReplace;

namespace {
const QString kTitle = QStringLiteral("置き換え");
const QString kNotFound = QStringLiteral(" 見つかりませんでした。");
}  // namespace

frmReplace::frmReplace(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmReplace"));
    setWindowTitle(QStringLiteral("文字列の置き換え"));
    setAttribute(Qt::WA_DeleteOnClose);
    Label1 = Named(new QLabel(QStringLiteral("検索文字列"), this), "Label1");
    txtFind = Named(new QLineEdit(this), "txtFind");
    Label2 = Named(new QLabel(QStringLiteral("置き換え文字列"), this), "Label2");
    txtReplace = Named(new QLineEdit(this), "txtReplace");
    const ChangeControls c = MakeChangeControls(this);
    Check1 = c.Check1;
    Change = c.Change;
    NextFind = c.NextFind;
    AllChange = c.AllChange;
    Cancel = c.Cancel;
    LayOutChangeDialog(this, Label1, txtFind, Label2, txtReplace, c);

    connect(txtFind, &QLineEdit::textChanged, this, &frmReplace::txtFind_Change);
    connect(txtReplace, &QLineEdit::textChanged, this, &frmReplace::txtReplace_Change);
    connect(Change, &QPushButton::clicked, this, &frmReplace::Change_Click);
    connect(NextFind, &QPushButton::clicked, this, &frmReplace::NextFind_Click);
    connect(AllChange, &QPushButton::clicked, this, &frmReplace::AllChange_Click);
    connect(Cancel, &QPushButton::clicked, this, &frmReplace::Cancel_Click);
    // Enter presses 変　更 while it is the default button, else moves on.
    for (QLineEdit *box : {txtFind, txtReplace}) {
        SetBoxBehaviour(box, [this] {
            // Change is the default only while the find box holds text, so Enter replaces only
            // then.
            if (Change->isDefault() && Change->isEnabled()) Change->click();
            else focusNextChild();
        });
    }
    Form_Load();
    KeepDesignSize(this);
}

void frmReplace::Form_Load() {
    Check1->setChecked(true);
    // -1 makes the first press of a run only find.
    g_FirstPress = -1;
    for (QPushButton *b : {NextFind, Change, AllChange}) b->setEnabled(false);
    Change->setDefault(false);
}

void frmReplace::txtFind_Change() {
    const bool any = !txtFind->text().isEmpty();
    for (QPushButton *b : {NextFind, Change, AllChange}) b->setEnabled(any);
    // The default follows the find box, so with an empty box Enter moves the focus on.
    Change->setDefault(any);
    TakeBoxTexts();
    // Changed texts start a new count.
    g_HitCount = 0;
}

void frmReplace::txtReplace_Change() {
    TakeBoxTexts();
    g_HitCount = 0;
}

void frmReplace::TakeBoxTexts() {
    g_FindWhat = txtFind->text();
    g_ReplaceWith = txtReplace->text();
}

void frmReplace::Change_Click() {
    if (!RefreshSearchState()) return;
    TakeBoxTexts();
    ApplyStartFromTop(Check1, true);
    // The first press only marks the run as started, so the user sees a match before anything
    // changes. For "A" in "AAB", press one selects position 0, and press two replaces it and
    // selects the next "A".
    if (g_FirstPress == -1)
        g_FirstPress = 0;
    else
        ReplaceNextInDocument();
    if (FindNextInDocument()) return;
    // Nothing left: EndRun ticks Check1, so the next run starts at the top.
    EndRun(QStringLiteral(" 回　変更しました。"), kNotFound, kTitle, Check1);
}

void frmReplace::NextFind_Click() {
    if (!RefreshSearchState()) return;
    TakeBoxTexts();
    ApplyStartFromTop(Check1, true);
    if (FindNextInDocument()) return;
    // Finding alone leaves Check1 as it is, but still resets the count and the first-press flag.
    EndRun(QStringLiteral(" 回 変更しました。"), kNotFound, kTitle, nullptr);
}

void frmReplace::AllChange_Click() {
    RichTextPane *pane = RefreshSearchState();
    if (!pane) return;
    TakeBoxTexts();
    {
        BusyPointer busy;
        // The sweep starts from the freshly refreshed state and works on the copy, which is
        // written to the pane once.
        const ReplaceAllResult r = ReplaceAllFrom(g_SearchSubject, g_FindWhat, g_ReplaceWith, SweepStart(pane, Check1));
        TakeSweepResult(pane, r.text, r.caret, r.count);
    }
    EndRun(QStringLiteral(" 回 変更しました。"), kNotFound, kTitle, Check1);
}

void frmReplace::Cancel_Click() {
    // The last match loses any highlight colouring: frame colour, not bold.
    if (frmDocument *doc = ActiveDocumentWindow()) {
        RichTextPane *pane = doc->txtText;
        if (pane->SelLength() > 0) {
            const QColor frame = QApplication::palette().color(QPalette::WindowText);
            // Packs the colour with red in the low byte, then green, then blue: pure red (255, 0,
            // 0) gives 255.
            pane->SetSelColor(frame.red() | (frame.green() << 8) | (frame.blue() << 16));
            pane->SetSelBold(false);
        }
    }
    close();
}

frmReplace *LoadReplaceDialog() {
    if (!g_frmReplace) g_frmReplace = new frmReplace(g_frmMain);
    return g_frmReplace;
}

}  // namespace brennvik
