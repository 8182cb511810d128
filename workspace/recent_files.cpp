/*
 * Each entry keeps its full path in its data and shows it with LiteralMenuText. AddRecentFile
 * reads entries 1 to 5, shifts them through PushRecentFile and writes them back, hiding
 * placeholders.
 */
#include "recent_files.h"

#include "frmMain.h"
#include "menu_text.h"
#include "workspace_state.h"

#include <QAction>

namespace brennvik {

// The caption comes from data, not text, because the text has each "&" doubled.
QString RecentFileCaption(const QAction *entry) { return entry->data().toString(); }

void SetRecentFileCaption(QAction *entry, const QString &caption) {
    entry->setData(caption);
    entry->setText(LiteralMenuText(caption));
}

// `captions` needs at least five items. [a,b,c,d,e] with p gives [p,a,b,c,d]. A path already
// listed is not moved, so it can appear twice.
QStringList PushRecentFile(const QStringList &captions, const QString &path) {
    QStringList out = captions;
    for (int i = 4; i >= 1; --i) out[i] = captions[i - 1];
    out[0] = path;
    return out;
}

void AddRecentFile(const QString &path) {
    // Without a main window, nothing is recorded.
    if (!g_frmMain) return;
    QStringList captions;
    for (int n = 1; n <= 5; ++n) captions << RecentFileCaption(g_frmMain->mnuFileRecentFile[size_t(n)]);
    captions = PushRecentFile(captions, path);
    for (int n = 1; n <= 5; ++n) {
        QAction *entry = g_frmMain->mnuFileRecentFile[size_t(n)];
        SetRecentFileCaption(entry, captions[n - 1]);
        // An entry shows only while it holds a path.
        entry->setVisible(!captions[n - 1].startsWith(RecentFilePlaceholder()));
    }
}

}  // namespace brennvik
