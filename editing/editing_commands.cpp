/*
 * Wires the Edit, Tools, View, Insert and Help menu entries to their handlers. It also opens the
 * modeless find, replace, renumber and size-shift dialogs on a snapshot of the pane that commands
 * act on. Each opener takes the snapshot before it loads the dialog, so the dialog's handlers
 * start from that pane's text and caret. F3 repeats the last find with no dialog. Installing also
 * hooks pane focus, so open search dialogs come back to the front.
 */
#include "editing_commands.h"

#include "character_colours.h"
#include "code_menus.h"
#include "document_compare.h"
#include "document_search.h"
#include "frmFind.h"
#include "frmNumberArrange.h"
#include "frmReplace.h"
#include "frmSizeShift.h"
#include "insert_commands.h"
#include "search_state.h"
#include "turret_view.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/external_tools.h"
#include "workspace/frmMain.h"
#include "workspace/workspace_state.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>

namespace brennvik {

namespace {

// Opens a dialog on a fresh snapshot of the focused pane; its find box (when
// it has one) takes the pane's selection.
template <class Dialog>
void OpenOnFocusedPane(Dialog *(*load)(), QLineEdit *Dialog::*findBox) {
    RichTextPane *pane = CommandPane();
    // With no document open, no dialog is loaded or shown.
    if (!pane) return;
    TakeSearchSnapshot(pane);
    Dialog *dialog = load();
    // When the text differs, the box's textChanged fires. In the find and replace dialogs this
    // copies the text into g_FindWhat and enables their buttons.
    if (findBox) (dialog->*findBox)->setText(pane->SelText());
    ShowModeless(dialog);
}

}  // namespace

// The member pointer picks the box that takes the pane's selection.
void mnuSearchFind_Click() { OpenOnFocusedPane(&LoadFindDialog, &frmFind::txtFind); }

void mnuSearchReplace_Click() { OpenOnFocusedPane(&LoadReplaceDialog, &frmReplace::txtFind); }

void mnuSearchNextFind_Click() {
    RichTextPane *pane = CommandPane();
    if (!pane) return;
    TakeSearchSnapshot(pane);
    // One character on from the selection's start: the current match is passed.
    g_CaretPos = pane->SelStart() + 1;
    // Searches the fresh snapshot for the last g_FindWhat: with a match selected at 10 the search
    // starts at 11, so the next match is found. Hits add to the count kept since the last failure.
    if (FindNextInDocument()) {
        CountHits();
        return;
    }
    // Nothing further: shows the count so far, or the not-found text when the count is 0.
    ShowRunEndMessage(QStringLiteral("回 見つかりました。"), QStringLiteral("は見つかりませんでした。"),
                      QStringLiteral("検索"));
    // Loads the find dialog, creating it unshown if it is closed, and ticks its start-from-top
    // box, so the next press in it begins at the top.
    LoadFindDialog()->Check1->setChecked(true);
    // The count restarts for the next run.
    g_HitCount = 0;
}

void mnuToolsAutoNo_Click() {
    g_AutoSequenceNo = !g_AutoSequenceNo;
    // The menu entry and toolbar button 14 are one switch.
    g_frmMain->Entry(QStringLiteral("mnuToolsAutoNo"))->setChecked(g_AutoSequenceNo);
    g_frmMain->ToolButton(14)->setChecked(g_AutoSequenceNo);
}

void mnuToolsNumberArrange_Click() {
    // The renumber dialog has no find box. The template argument must be given because a null
    // constant cannot deduce the member pointer's class.
    OpenOnFocusedPane<frmNumberArrange>(&LoadNumberArrangeDialog, nullptr);
}

void mnuToolsSizeShift_Click() { OpenOnFocusedPane(&LoadSizeShiftDialog, &frmSizeShift::txtFind); }

void GcodeHelp_Click() { OpenHelpFile(QStringLiteral("G-code.hlp")); }
void McodeHelp_Click() { OpenHelpFile(QStringLiteral("M-code.hlp")); }
void MnemonicHelp_Click() { OpenHelpFile(QStringLiteral("Mnemonic.hlp")); }

void InstallEditingCommands(frmMain &main) {
    QMenu *edit = main.mnuEdit;
    main.AddEntry(edit, "mnuSearchFind", "検索(&F)", mnuSearchFind_Click);
    // F3 starts disabled.
    main.AddEntry(edit, "mnuSearchNextFind", "次の検索(&N)", mnuSearchNextFind_Click, QKeySequence(Qt::Key_F3))
        ->setEnabled(false);
    main.AddEntry(edit, "mnuSearchReplace", "置き換え(&R)", mnuSearchReplace_Click);
    main.AddSeparator(edit, QStringLiteral("mnuEditBar3"));
    main.AddEntry(edit, "mnuColor", "文字の識別", mnuColor_Click);
    main.AddEntry(edit, "mnuColorBlack", "文字の色を黒に戻す", mnuColorBlack_Click);

    QMenu *tools = main.mnuTools;
    QAction *bar1 = main.Entry(QStringLiteral("mnuToolsBar1"));
    main.AddEntry(tools, "mnuToolsAutoNo", "自動シーケンス番号挿入", mnuToolsAutoNo_Click, QKeySequence(Qt::Key_F1), bar1)
        ->setCheckable(true);
    main.AddEntry(tools, "mnuToolsNumberArrange", "シーケンス番号アレンジ(&A)", mnuToolsNumberArrange_Click,
                  QKeySequence(Qt::Key_F2), bar1)
        ->setEnabled(false);
    main.AddEntry(tools, "mnuToolsSizeShift", "計算によるデータの変更(&S)", mnuToolsSizeShift_Click, QKeySequence(), bar1)
        ->setEnabled(false);
    main.AddEntry(tools, "mnuToolCompe", "ファイルの比較", mnuToolCompe_Click);

    main.AddEntry(main.mnuView, "mnuAbView", "AB表示", mnuAbView_Click, QKeySequence(),
                  main.Entry(QStringLiteral("mnuViewBar2")));

    InstallInsertCommands(main);
    InstallCodeMenus(main);

    QAction *variableHelp = main.VariableHelp;
    main.AddEntry(main.mnuHelp, "GcodeHelp", "G コード", GcodeHelp_Click, QKeySequence(), variableHelp);
    main.AddEntry(main.mnuHelp, "McodeHelp", "M コード", McodeHelp_Click, QKeySequence(), variableHelp);
    main.AddEntry(main.mnuHelp, "MnemonicHelp", "ニーモニック", MnemonicHelp_Click, QKeySequence(),
                  main.Entry(QStringLiteral("mnuHelpBar1")));

    // Each time a pane takes the focus, the visible search dialogs are raised above it.
    g_MainWindowHooks.paneFocused = BringSearchDialogsToFront;
}

}  // namespace brennvik
