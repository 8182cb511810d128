// Whenever no document is open the main window is as at a start without
// files: only ファイル, 表示 and ヘルプ, the buttons 新規 and 開く, and the
// hidden menus' shortcuts doing nothing. Opening a document shows the rest.
#include "menu_tree.h"
#include "support/dialog_helpers.h"
#include "support/fixtures.h"

#include "calc_corner/RPM.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace brennvik {
namespace {

// The recent-file entries change with every file opened; the rest of the
// window must not.
QStringList WithoutRecentFiles(QStringList tree) {
    tree.removeIf([](const QString &line) { return line.contains(QLatin1String("mnuFileRecentFile")); });
    return tree;
}

// With a document open, 元に戻す follows its edits as well.
QStringList WithoutRecentFilesAndUndo(QStringList tree) {
    tree.removeIf([](const QString &line) {
        return line.contains(QLatin1String("mnuFileRecentFile")) || line.contains(QStringLiteral("元に戻す"));
    });
    return tree;
}

class NoDocumentTest : public ProgramFixture {
protected:
    // Presses every shortcut of the document menus (F1, F2, F3, Ctrl+N) and
    // of 保存 and プリント in the main window; the number of entries they ran.
    int ShortcutsThatRan() {
        int ran = 0;
        std::vector<QMetaObject::Connection> watching;
        std::vector<QKeyCombination> keys;
        const std::function<void(QMenu *)> watch = [&](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->menu()) watch(a->menu());
                if (a->shortcut().isEmpty()) continue;
                keys.push_back(a->shortcut()[0]);
                watching.push_back(QObject::connect(a, &QAction::triggered, [&ran] { ++ran; }));
            }
        };
        for (QMenu *menu : {m_main->mnuEdit, m_main->mnuInsert, m_main->Gcode, m_main->Mcode, m_main->Process,
                            m_main->mnuTools, m_main->ClosPoint})
            watch(menu);
        for (QAction *a : {m_main->mnuFileSave, m_main->mnuFilePrint}) {
            keys.push_back(a->shortcut()[0]);
            watching.push_back(QObject::connect(a, &QAction::triggered, [&ran] { ++ran; }));
        }
        EXPECT_EQ(keys.size(), 6u);
        EXPECT_TRUE(ActivateWindow(m_main));
        for (const QKeyCombination key : keys) {
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : m_main;
            QTest::keyClick(to, key.key(), key.keyboardModifiers());
        }
        for (const auto &c : watching) QObject::disconnect(c);
        return ran;
    }

    void ExpectAsAtAStartWithoutFiles() {
        ExpectTree(WithoutRecentFiles(DumpWindow(m_main)),
                   WithoutRecentFiles(Golden(QStringLiteral("menu_tree_start.txt"))));
        EXPECT_EQ(ShortcutsThatRan(), 0);
        EXPECT_FALSE(g_RPM) << "Ctrl+N opened 回転数の計算";
    }

    // A file opened through File > 開く brings every command back, and Ctrl+N works again.
    void ExpectEverythingAfterOpeningAFile() {
        m_openFileAnswer = WriteFile(QStringLiteral("O1000.MIN"), "G00 X10\r\n");
        ASSERT_TRUE(m_main->RunCommand(QStringLiteral("mnuFileOpen")));
        ASSERT_EQ(OpenDocumentWindows().size(), 1);
        ExpectTree(WithoutRecentFilesAndUndo(DumpWindow(m_main)),
                   WithoutRecentFilesAndUndo(Golden(QStringLiteral("menu_tree_document.txt"))));
        ASSERT_TRUE(ActivateWindow(m_main));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(g_RPM);
        if (g_RPM) g_RPM->close();
    }
};

// After the last document closed, every menu and button stayed: 保存 and
// 検索 did nothing, an insertion answered error 91 and Ctrl+N opened the
// speed calculator. Ctrl+W is the document window's own close key.
TEST_F(NoDocumentTest, AfterTheLastDocumentClosesTheWindowIsAsAtAStartWithoutFiles) {
    const struct {
        const char *way;
        std::function<void(frmDocument *)> close;
    } ways[] = {
        {"File > 閉じる", [this](frmDocument *) { m_main->mnuFileClose->trigger(); }},
        {"its close box", [](frmDocument *doc) { doc->SubWindow()->close(); }},
        {"Ctrl+W", [](frmDocument *doc) {
             ASSERT_TRUE(ActivateWindow(doc->window()));
             doc->ActivePane()->setFocus();
             QTest::keyClick(doc->ActivePane(), Qt::Key_W, Qt::ControlModifier);
         }},
    };
    for (const auto &w : ways) {
        SCOPED_TRACE(w.way);
        StartMain();
        m_main->mnuFileNew->trigger();
        m_main->mnuFileNew->trigger();
        ASSERT_EQ(OpenDocumentWindows().size(), 2);
        // One of two closed: the other still has every command.
        w.close(ActiveDocumentWindow());
        ASSERT_EQ(OpenDocumentWindows().size(), 1);
        ExpectTree(WithoutRecentFilesAndUndo(DumpWindow(m_main)),
                   WithoutRecentFilesAndUndo(Golden(QStringLiteral("menu_tree_document.txt"))));
        m_main->mdiArea->setActiveSubWindow(OpenDocumentWindows().first()->SubWindow());
        w.close(ActiveDocumentWindow());
        ASSERT_TRUE(OpenDocumentWindows().isEmpty());
        ExpectAsAtAStartWithoutFiles();
        ExpectEverythingAfterOpeningAFile();
        CloseMain();
    }
}

// A start with only a missing file or a folder named showed the message, then
// the whole window as if a document were open.
TEST_F(NoDocumentTest, AStartWhoseFilesAllFailedIsAStartWithoutFiles) {
    const QString missing = m_dir.filePath(QStringLiteral("O9999.MIN"));
    const QString folder = m_dir.path();
    const struct {
        const char *named;
        QStringList files;
    } starts[] = {
        {"a missing file", {missing}},
        {"a folder", {folder}},
        {"both", {missing, folder}},
    };
    for (const auto &s : starts) {
        SCOPED_TRACE(s.named);
        m_msgBoxes.clear();
        StartMain(s.files);
        EXPECT_EQ(m_msgBoxes.size(), size_t(s.files.size())) << "each failure is told";
        ASSERT_TRUE(OpenDocumentWindows().isEmpty());
        ExpectAsAtAStartWithoutFiles();
        ExpectEverythingAfterOpeningAFile();
        CloseMain();
    }
}

// A recent file that is gone, opened with no document open, leaves the window as it was.
TEST_F(NoDocumentTest, AFailedOpeningWithNoDocumentChangesNothing) {
    StartMain();
    m_openFileAnswer = m_dir.filePath(QStringLiteral("gone.min"));
    ASSERT_TRUE(m_main->RunCommand(QStringLiteral("mnuFileOpen")));
    EXPECT_EQ(m_msgBoxes.size(), 1u);
    ExpectAsAtAStartWithoutFiles();
}

}  // namespace
}  // namespace brennvik
