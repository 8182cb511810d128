/*
 * Turns the main window's menu bar and toolbar into text lines and compares them with golden
 * files. DumpWindow writes one line per top-level menu, and DumpMenu recurses into each submenu.
 * EntryFlags adds each entry's state. Golden reads the expected lines from the test data folder,
 * and ExpectTree compares the two lists.
 */
#pragma once
// The main window's menus and toolbar as lines of text: every entry by
// object name, caption, shortcut and state, in order, and the golden files
// that hold the agreed shapes.

#include "workspace/frmMain.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QToolBar>
#include <gtest/gtest.h>

namespace brennvik {

// The three letters are visible, enabled, then X if checked, c if checkable but unchecked, or - if
// not checkable. A shown, enabled, unchecked toggle gives "vec".
inline QString EntryFlags(const QAction *a) {
    QString f;
    f += a->isVisible() ? u'v' : u'-';
    f += a->isEnabled() ? u'e' : u'-';
    f += a->isCheckable() ? (a->isChecked() ? u'X' : u'c') : u'-';
    return f;
}

// Each level adds two spaces, so depth 2 indents four. A separator prints ---- and adds " hidden"
// when invisible.
inline void DumpMenu(const QMenu *menu, int depth, QStringList &out) {
    const QString indent(depth * 2, u' ');
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator()) {
            out << indent + QStringLiteral("----") + (a->isVisible() ? QString() : QStringLiteral(" hidden"));
            continue;
        }
        out << QStringLiteral("%1%2 | %3 | %4 | %5")
                   .arg(indent, a->objectName(), a->text(), a->shortcut().toString(), EntryFlags(a));
        if (a->menu()) DumpMenu(a->menu(), depth + 1, out);
    }
}

inline QStringList DumpWindow(frmMain *m) {
    QStringList out;
    for (const QAction *top : m->menuBar()->actions()) {
        // top->menu() is used unchecked, so every top-level action must carry a menu.
        out << QStringLiteral("%1 | %2 | %3").arg(top->menu()->objectName(), top->text(), EntryFlags(top));
        DumpMenu(top->menu(), 1, out);
    }
    out << QStringLiteral("toolbar");
    // Separators print ---- where other buttons print their data.
    for (int i = 1; i <= 33; ++i) {
        const QAction *a = m->ToolButton(i);
        out << QStringLiteral("  %1 | %2 | %3 | %4")
                   .arg(a->objectName(), a->isSeparator() ? QStringLiteral("----") : a->data().toString(),
                        a->toolTip(), EntryFlags(a));
    }
    return out;
}

inline QStringList Golden(const QString &name) {
    QFile f(QStringLiteral(BRENNVIK_TEST_DATA "/") + name);
    // A missing golden yields one line naming it, so the comparison fails instead of passing on an
    // empty list.
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("missing golden ") + name};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // A file ending in a newline would otherwise give a trailing empty line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Compared line by line so that a failure names the entry that moved.
inline void ExpectTree(const QStringList &actual, const QStringList &golden) {
    // BRENNVIK_UPDATE_GOLDEN=folder writes what the window shows there, for review.
    if (const QByteArray dir = qgetenv("BRENNVIK_UPDATE_GOLDEN"); !dir.isEmpty()) {
        QFile f(QString::fromLocal8Bit(dir) + u'/' +
                QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                QStringLiteral(".txt"));
        if (f.open(QIODevice::WriteOnly)) f.write((actual.join(u'\n') + u'\n').toUtf8());
    }
    // Running to the longer list, with empty strings past either end, makes added or dropped
    // entries fail too.
    const qsizetype n = std::max(actual.size(), golden.size());
    for (qsizetype i = 0; i < n; ++i)
        EXPECT_EQ((i < actual.size() ? actual[i] : QString()).toStdString(),
                  (i < golden.size() ? golden[i] : QString()).toStdString())
            << "line " << i + 1;
}

}  // namespace brennvik
