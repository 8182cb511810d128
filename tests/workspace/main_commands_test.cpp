// The main window's own commands: status-bar panels and the Insert key, the
// screen font, the window list, the external calculator, help files and the
// about box.
#include "documents_fixture.h"
#include "real_font_dialog.h"

#include "platform/FontDialog.h"
#include "platform/KeyboardLocks.h"
#include "platform/RichTextPane.h"
#include "support/dialog_helpers.h"
#include "workspace/document_slots.h"
#include "workspace/document_windows.h"
#include "workspace/external_tools.h"
#include "workspace/frmAbout.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"
#include "workspace/workspace_state.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace brennvik {
namespace {

// MainCommandsTest adds helpers for external programs. Script writes a shell script that a program
// setting can point at, and Store writes a settings file before StartMain reads it. The Wait
// helpers poll for up to five seconds, 20 ms apart.
class MainCommandsTest : public DocumentsFixture {
protected:
    // An executable shell script in the temporary folder.
    QString Script(const QString &name, const QByteArray &body) {
        const QString path = WriteFile(name, "#!/bin/sh\n" + body);
        // The owner's execute bit is added to the permissions the file already has; without it the
        // script could not be started as a program.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }
    void Store(const QString &key, const QString &value) {
        // Builds a one-section file with the key and value as raw UTF-8, e.g. Store("HelpViewer",
        // "/x/v") writes "[Settings]\nHelpViewer=/x/v\n".
        WriteSettingsFile("[Settings]\n" + key.toUtf8() + "=" + value.toUtf8() + "\n");
    }
    // Waits until `path` holds text, as a started program writes it.
    static QString WaitForFile(const QString &path) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = f.readAll();
                // Only text ending in "end\n" is returned, so a file read while the program is
                // still writing it is read again later rather than taken half done.
                if (bytes.endsWith("end\n")) return QString::fromUtf8(bytes);
            }
            // qWait runs the event loop while it waits, so the program under test keeps handling
            // its events between reads.
            QTest::qWait(20);
        }
        // After five seconds an empty string comes back, so the comparing EXPECT fails instead of
        // the test hanging.
        return QString();
    }
    // A process that is gone or only waits to be reaped.
    static bool ProcessEnded(qint64 pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process with no /proc entry counts as ended.
        if (!stat.open(QIODevice::ReadOnly)) return true;
        const QByteArray s = stat.readAll();
        // The state letter sits two characters after the last ')', because the command name in
        // parentheses may itself hold one; e.g. "123 (sleep) Z ..." yields "Z", a process that has
        // exited but is not yet reaped.
        return s.mid(s.lastIndexOf(')') + 2, 1) == "Z";
    }
    static bool WaitUntilEnded(qint64 pid) {
        QElapsedTimer t;
        t.start();
        while (!ProcessEnded(pid) && t.elapsed() < 5000) QTest::qWait(20);
        // The state is checked once more after the loop, so a timeout gives false.
        return ProcessEnded(pid);
    }
};

// Panels 2, 3 and 4 toggle Insert, Caps Lock and Num Lock in that order, while panels 1, 5 and 6
// change no key.
TEST_F(MainCommandsTest, PanelClicksToggleTheirKeyStatesAndOtherPanelsDoNothing) {
    frmMain *m = StartMain();
    const struct {
        int panel;
        bool insert, caps, num;
    } rows[] = {{1, false, false, false}, {2, true, false, false}, {3, false, true, false},
                {4, false, false, true},  {5, false, false, false}, {6, false, false, false}};
    for (const auto &r : rows) {
        // Each row starts with all three keys off, so every click is judged on its own.
        UseInProcessKeyStates(false, false, false);
        // Refreshing first makes every panel show off before the click, so a keyOn of true can
        // only come from the click.
        m->UpdateStatusPanels();
        QTest::mouseClick(m->StatusPanel(r.panel), Qt::LeftButton);
        EXPECT_EQ(KeyLockState(VK_INSERT), r.insert) << "panel " << r.panel;
        EXPECT_EQ(KeyLockState(VK_CAPITAL), r.caps) << "panel " << r.panel;
        EXPECT_EQ(KeyLockState(VK_NUMLOCK), r.num) << "panel " << r.panel;
        // A panel shows its key's new state at once.
        for (int p = 2; p <= 4; ++p)
            EXPECT_EQ(m->StatusPanel(p)->property("keyOn").toBool(), p == r.panel) << "panel " << p;
    }
}

TEST_F(MainCommandsTest, InsertKeyAndItsPanelSwitchTheFocusedPaneBetweenInsertingAndOverwriting) {
    frmMain *m = StartMain();
    m->mnuFileNew_Click();
    RichTextPane *pane = g_Documents[1]->txtText;
    pane->SetText(QStringLiteral("ABCD"));
    pane->SetSelStart(0);
    // Insert flips the stored key state and puts the pane into overwrite mode, so X replaces A
    // rather than going in before it.
    QTest::keyClick(pane, Qt::Key_Insert);
    EXPECT_TRUE(KeyLockState(VK_INSERT));
    QTest::keyClicks(pane, "X");
    EXPECT_EQ(pane->Text(), "XBCD");
    // A second press switches back to inserting, and Y goes in before B.
    QTest::keyClick(pane, Qt::Key_Insert);
    QTest::keyClicks(pane, "Y");
    EXPECT_EQ(pane->Text(), "XYBCD");
    // The panel switches the pane as the key does.
    QTest::mouseClick(m->StatusPanel(2), Qt::LeftButton);
    // The key is off after the second press; the panel click turns it on and the pane overwrites
    // again, so Z replaces B.
    EXPECT_TRUE(pane->overwriteMode());
    QTest::keyClicks(pane, "Z");
    EXPECT_EQ(pane->Text(), "XYZCD");
    QTest::mouseClick(m->StatusPanel(2), Qt::LeftButton);
    EXPECT_FALSE(pane->overwriteMode());
    // Shift+Insert still pastes rather than switching.
    QTest::keyClick(pane, Qt::Key_Insert, Qt::ShiftModifier);
    // The key stays off, as the second panel click left it.
    EXPECT_FALSE(KeyLockState(VK_INSERT));
    // The keypad's Ins (0 with Num Lock off) is the Insert key too.
    QTest::keyClick(pane, Qt::Key_Insert, Qt::KeypadModifier);
    EXPECT_TRUE(KeyLockState(VK_INSERT));
    EXPECT_TRUE(pane->overwriteMode());
    // The panel is refreshed before its keyOn property is read.
    m->UpdateStatusPanels();
    EXPECT_TRUE(m->StatusPanel(2)->property("keyOn").toBool());
    QTest::keyClicks(pane, "W");
    EXPECT_EQ(pane->Text(), "XYZWD");
    QTest::keyClick(pane, Qt::Key_Insert, Qt::KeypadModifier);
    EXPECT_FALSE(KeyLockState(VK_INSERT));
}

// Halves go to the even whole number: 10.5 becomes 10 here, and 11.5 becomes 12 in the next test.
TEST_F(MainCommandsTest, ScreenFontOfTenAndAHalfStoresTenAndChangesTheActiveWindowOnly) {
    frmMain *m = StartMain();
    m->mnuFileNew_Click();
    m->mnuFileNew_Click();
    // The second new document is active, so only its two panes should take the new font.
    ASSERT_EQ(ActiveDocumentWindow(), g_Documents[2]);
    SetFontDialogResponder([](FontChoice &c) {
        c = {QStringLiteral("Noto Sans CJK JP"), 10.5};
        return true;
    });
    m->RunCommand(QStringLiteral("mnuFileFont"));
    EXPECT_EQ(g_ScreenFontName, "Noto Sans CJK JP");
    EXPECT_EQ(g_ScreenFontSize, 10);
    for (RichTextPane *p : {g_Documents[2]->txtText, g_Documents[2]->txtTextB}) {
        EXPECT_EQ(p->font().family(), "Noto Sans CJK JP");
        EXPECT_EQ(p->font().pointSize(), 10);
    }
    // The first document's panes keep 12 points, the size they had before the command.
    for (RichTextPane *p : {g_Documents[1]->txtText, g_Documents[1]->txtTextB}) EXPECT_EQ(p->font().pointSize(), 12);
    // A cancel changes nothing.
    SetFontDialogResponder([](FontChoice &c) {
        c = {QStringLiteral("Other"), 30};
        return false;
    });
    m->RunCommand(QStringLiteral("mnuFileFont"));
    // A responder that returns false is a cancel, so the name and size it wrote are dropped.
    EXPECT_EQ(g_ScreenFontSize, 10);
    EXPECT_EQ(g_Documents[2]->txtText->font().pointSize(), 10);
    CloseMain();
    // The size is read back from the settings after the main window has closed.
    EXPECT_EQ(StoredSetting("Settings", "ScreenFontSize"), "10");
}

// The toolkit's size box dropped a decimal point: "10.5" typed became 105
// points for the panes.
TEST_F(MainCommandsTest, ASizeTypedWithADecimalPointGoesToTheNearestWholePoint) {
    frmMain *m = StartMain();
    m->mnuFileNew_Click();
    // An empty responder lets the real dialog run, answered by AnswerNextFontDialog; shown
    // receives the size box's text at OK.
    SetFontDialogResponder({});
    const struct {
        FontDialogAnswer answer;
        const char *shown;  // in the size box at OK
        int32_t stored;
    } cases[] = {
        {{"10.5"}, "10.5", 10},
        {{"11.5"}, "11.5", 12},
        {{"9.25"}, "9.25", 9},
        {{"10."}, "10.", 10},
        {{"13"}, "13", 13},
        // Another face chosen afterwards keeps the size typed.
        {{"10.5", nullptr, true}, "10.5", 10},
        {{"11.5", nullptr, true}, "11.5", 12},
        {{nullptr, "16"}, "16", 16},
    };
    for (const auto &c : cases) {
        QString shown;
        AnswerNextFontDialog(c.answer, &shown);
        m->RunCommand(QStringLiteral("mnuFileFont"));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(g_ScreenFontSize, c.stored) << c.shown;
        // The panes take the stored size, e.g. 9.25 gives 9 both in the setting and in the pane.
        EXPECT_EQ(g_Documents[1]->txtText->font().pointSize(), c.stored) << c.shown;
    }
}

// The dialog used to open on the toolkit's default face, as the stored one is
// not installed, and OK alone stored that proportional face for the panes.
TEST_F(MainCommandsTest, ScreenFontDialogOpensOnTheFaceThePanesShowAndOkAloneKeepsIt) {
    frmMain *m = StartMain();
    m->mnuFileNew_Click();
    RichTextPane *pane = g_Documents[1]->txtText;
    // QFontInfo gives the family actually rendered, which differs from the requested name when
    // that name is not installed.
    const QString shownFace = QFontInfo(pane->font()).family();
    ASSERT_NE(shownFace, "ＭＳ ゴシック") << "the stored default is not installed here";
    const struct {
        double size;  // what the user sets; the face stays as shown
        int32_t stored;
    } cases[] = {{12, 12}, {14, 14}};
    for (const auto &c : cases) {
        FontChoice preset;
        SetFontDialogResponder([&](FontChoice &f) {
            // The preset is copied before the size is changed, so it shows the face the dialog
            // opened on.
            preset = f;
            f.size = c.size;
            return true;
        });
        m->RunCommand(QStringLiteral("mnuFileFont"));
        EXPECT_EQ(preset.name, shownFace);
        // The stored name stays the requested one even though the panes render another family.
        EXPECT_EQ(g_ScreenFontName, "ＭＳ ゴシック");
        EXPECT_EQ(g_ScreenFontSize, c.stored);
        EXPECT_EQ(QFontInfo(pane->font()).family(), shownFace);
        EXPECT_EQ(pane->font().pointSize(), c.stored);
    }
    CloseMain();
    EXPECT_EQ(StoredSetting("Settings", "ScreenFontName"), "ＭＳ ゴシック");
}

TEST_F(MainCommandsTest, ViewMenuListsTheOpenWindowsWithTheActiveOneChecked) {
    frmMain *m = StartMain();
    m->mnuFileNew_Click();
    m->mnuFileNew_Click();
    m->UpdateWindowList();
    QAction *first = m->Entry("mnuWindowList_1");
    QAction *second = m->Entry("mnuWindowList_2");
    ASSERT_TRUE(first && second);
    // Entries are numbered from 1 with an accelerator before the window's title.
    EXPECT_EQ(first->text(), "&1 無題 1");
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    // The window entries come at the end of the View menu.
    EXPECT_EQ(m->mnuView->actions().last(), second);
    first->trigger();
    EXPECT_EQ(ActiveDocumentWindow(), g_Documents[1]);
    // Made afresh: a closed window leaves the list.
    g_Documents[2]->Unload();
    m->UpdateWindowList();
    EXPECT_NE(m->Entry("mnuWindowList_1"), nullptr);
    EXPECT_EQ(m->Entry("mnuWindowList_2"), nullptr);
}

TEST_F(MainCommandsTest, AMissingCalculatorIsReportedAndTheProgramGoesOn) {
    Store("CalculatorProgram", m_dir.filePath("no-calculator"));
    frmMain *m = StartMain();
    m->RunCommand(QStringLiteral("mnuToolsCalculator"));
    // Prompts holds the texts of the message boxes shown; exactly one reports the missing program.
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_TRUE(Prompts()[0].startsWith(m_dir.filePath("no-calculator") + QStringLiteral(": ファイルが見つかりません。")))
        << Prompts()[0].toStdString();
    // The message names the setting, so the user knows which key to change.
    EXPECT_TRUE(Prompts()[0].contains(QStringLiteral("CalculatorProgram")));
    EXPECT_EQ(m_msgBoxes[0].buttons, vbOKOnly);
    EXPECT_EQ(m_msgBoxes[0].title, "Brennvik");
    // A failed start leaves the task id at 0.
    EXPECT_EQ(g_CalculatorTask, 0);
    EXPECT_TRUE(m->isVisible());
}

TEST_F(MainCommandsTest, CalculatorsThisProgramStartedAreClosedAtExitAndNoOthers) {
    // exec lets sleep take the shell's place, so the recorded pid is the process that must end.
    Store("CalculatorProgram", Script("calculator", "exec sleep 30\n"));
    frmMain *m = StartMain();
    m->RunCommand(QStringLiteral("mnuToolsCalculator"));
    const qint64 first = g_CalculatorTask;
    m->RunCommand(QStringLiteral("mnuToolsCalculator"));
    // Each command starts another calculator and g_CalculatorTask takes the newer pid, yet both
    // must end at exit.
    const qint64 second = g_CalculatorTask;
    ASSERT_NE(first, 0);
    ASSERT_NE(second, first);
    EXPECT_TRUE(m_msgBoxes.empty());
    // A sleep started outside the program must outlive CloseMain, showing that only the program's
    // own calculators are closed.
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    EXPECT_FALSE(ProcessEnded(first));
    CloseMain();
    // Each wait allows up to five seconds, because a process ends some time after the close.
    EXPECT_TRUE(WaitUntilEnded(first));
    EXPECT_TRUE(WaitUntilEnded(second));
    EXPECT_EQ(other.state(), QProcess::Running);
    other.kill();
    other.waitForFinished();
}

// The calculator's process object was never freed: the program's end came
// before the calculator's, and the leak checker found the object at exit.
TEST_F(MainCommandsTest, TheCalculatorsProcessIsOwnedAndFreedAtExit) {
    Store("CalculatorProgram", Script("calculator", "exec sleep 30\n"));
    frmMain *m = StartMain();
    m->RunCommand(QStringLiteral("mnuToolsCalculator"));
    // The process object has the application as its parent, so findChildren finds it; one command
    // gives exactly one.
    const QList<QProcess *> owned = QCoreApplication::instance()->findChildren<QProcess *>();
    ASSERT_EQ(owned.size(), 1) << "owned by the application while it runs";
    // QPointer becomes null once the object is deleted, which shows it was freed at close.
    const QPointer<QProcess> process = owned[0];
    CloseMain();
    EXPECT_TRUE(process.isNull()) << "freed when the calculator is closed at exit";
    EXPECT_TRUE(ProcessEnded(g_CalculatorTask));
}

TEST_F(MainCommandsTest, HelpFileGoesToTheViewerAsOneArgumentEvenWithABlankInItsFolder) {
    const QString out = m_dir.filePath("arguments.txt");
    // The script writes its argument count, each argument on its own line, then end into out; the
    // quoted "$@" keeps each argument whole.
    Store("HelpViewer", Script("viewer", "{ echo $#; for a in \"$@\"; do echo \"$a\"; done; echo end; } > '" +
                                             out.toUtf8() + "'\n"));
    StartMain();
    // A folder name with a blank would give two arguments if the path were split on spaces.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("help files"));
    const QString help = WriteFile("help files/G-code.hlp", "help");
    ShowHelpFile(help);
    EXPECT_TRUE(m_msgBoxes.empty());
    // One argument, the whole help path, then the end marker, e.g. "1\n<path>\nend\n".
    EXPECT_EQ(WaitForFile(out), "1\n" + help + "\nend\n");
}

TEST_F(MainCommandsTest, AMissingHelpFileOrViewerIsReported) {
    Store("HelpViewer", m_dir.filePath("no-viewer"));
    frmMain *m = StartMain();
    // The variable help is looked for under help in the application folder; the test expects it
    // reported missing, as the first prompt.
    m->RunCommand(QStringLiteral("VariableHelp"));
    const QString variableHelp = JoinPath(ApplicationFolder(), "help/Variable.hlp");
    // This help file exists, so the second prompt reports the missing viewer instead.
    ShowHelpFile(WriteFile("G-code.hlp", "help"));
    ASSERT_EQ(Prompts().size(), 2u);
    // The path and the message are joined by CRLF.
    EXPECT_EQ(Prompts()[0], variableHelp + QStringLiteral("\r\nヘルプファイルが見つかりません。"));
    EXPECT_TRUE(Prompts()[1].startsWith(m_dir.filePath("no-viewer") + QStringLiteral(": ファイルが見つかりません。")));
    EXPECT_TRUE(Prompts()[1].contains(QStringLiteral("HelpViewer")));
    for (const MsgBoxCall &c : m_msgBoxes) {
        EXPECT_EQ(c.buttons, vbOKOnly);
        EXPECT_EQ(c.title, "Brennvik");
    }
}

TEST_F(MainCommandsTest, AboutBoxShowsTitleAndVersionAndBlocksUntilOk) {
    frmMain *m = StartMain();
    bool returned = false;
    bool shown = false;
    // ScriptNextModal runs the callback while the about box is shown modally, so returned still
    // being false proves RunCommand has not come back yet.
    ScriptNextModal([&](QWidget *w) {
        shown = true;
        auto *about = qobject_cast<frmAbout *>(w);
        ASSERT_NE(about, nullptr);
        EXPECT_FALSE(returned);
        EXPECT_EQ(about->windowTitle(), "ﾊﾞｰｼﾞｮﾝ情報 Brennvik");
        EXPECT_EQ(about->lblTitle->text(), "Brennvik");
        // Three dot-separated numbers, each without leading zeros unless it is a lone 0.
        EXPECT_TRUE(QRegularExpression("^Version (0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$")
                        .match(about->lblVersion->text())
                        .hasMatch())
            << about->lblVersion->text().toStdString();
        EXPECT_FALSE(about->lblDescription->text().isEmpty());
        EXPECT_FALSE(about->lblDisclaimer->text().isEmpty());
        EXPECT_EQ(about->parentWidget(), m);
        // The system-information operation has no button of its own.
        EXPECT_EQ(about->findChild<QPushButton *>(QStringLiteral("cmdSysInfo")), nullptr);
        // Clicking OK closes the modal box and lets RunCommand return.
        ClickControl(about, "cmdOK");
    });
    m->RunCommand(QStringLiteral("mnuHelpAbout"));
    returned = true;
    EXPECT_TRUE(shown);
    // Pending deferred deletions are delivered, so the about box can be destroyed before
    // g_frmAbout is checked to be empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(g_frmAbout);
    // VersionText joins the three numbers with dots and no padding, e.g. 3, 4, 10 gives "Version
    // 3.4.10".
    EXPECT_EQ(VersionText(3, 4, 10), "Version 3.4.10");
}

}  // namespace
}  // namespace brennvik
