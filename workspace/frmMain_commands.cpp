// Printing, screen font, window list, calculator and help commands of the
// main window.
#include "frmMain.h"

#include "document_windows.h"
#include "external_tools.h"
#include "frmDocument.h"
#include "menu_text.h"
#include "platform/FontDialog.h"
#include "platform/FontFallback.h"
#include "platform/RichTextPane.h"
#include "printing.h"
#include "runtime.h"
#include "workspace_state.h"

#include <QMenu>

namespace brennvik {

void frmMain::mnuFilePrint_Click() { PrintActiveDocument(); }

// The dialog starts from the current screen font. Cancelling returns before either global changes;
// the size is stored as a whole number through CLng.
void frmMain::mnuFileFont_Click() {
    FontChoice font{g_ScreenFontName, double(g_ScreenFontSize)};
    if (!ShowFontDialog(font, PaneFont(g_ScreenFontName, int(g_ScreenFontSize)), QStringLiteral("画面表示のフォント")))
        return;
    g_ScreenFontName = font.name;
    g_ScreenFontSize = CLng(font.size);
    // Only the active window changes now; others keep theirs until reopened.
    frmDocument *doc = ActiveDocumentWindow();
    // With no document open, only the stored font changes.
    if (!doc) return;
    const QFont paneFont = PaneFont(g_ScreenFontName, int(g_ScreenFontSize));
    // Both panes get the font, so the second turret pane matches the first.
    for (RichTextPane *pane : {doc->txtText, doc->txtTextB}) pane->setFont(paneFont);
}

// Each menu opening first removes and deletes the previous list, its separator included, so
// entries never pile up. With no document open, the list and separator stay absent.
void frmMain::UpdateWindowList() {
    for (QAction *a : m_windowList) {
        mnuView->removeAction(a);
        delete a;
    }
    m_windowList.clear();
    const QList<frmDocument *> docs = OpenDocumentWindows();
    if (docs.isEmpty()) return;
    m_windowList << AddSeparator(mnuView, QStringLiteral("mnuWindowListBar"));
    const frmDocument *active = ActiveDocumentWindow();
    // Numbering starts at 1: the third window gets "&3 caption", access key 3 and object name
    // mnuWindowList_3.
    int n = 0;
    for (frmDocument *doc : docs) {
        ++n;
        // The number is the entry's access key; the caption shows as it is.
        auto *entry = new QAction(QStringLiteral("&%1 %2").arg(n).arg(LiteralMenuText(doc->Caption())), mnuView);
        entry->setObjectName(QStringLiteral("mnuWindowList_%1").arg(n));
        entry->setCheckable(true);
        entry->setChecked(doc == active);
        // A window closed after the menu was built leaves this pointer null, so its entry then
        // does nothing.
        QPointer<frmDocument> target(doc);
        connect(entry, &QAction::triggered, this, [target] {
            if (target) ChooseDocumentWindow(target);
        });
        mnuView->addAction(entry);
        m_windowList << entry;
    }
}

void frmMain::mnuToolsCalculator_Click() { StartCalculator(); }

void frmMain::VariableHelp_Click() { OpenHelpFile(QStringLiteral("Variable.hlp")); }

}  // namespace brennvik
