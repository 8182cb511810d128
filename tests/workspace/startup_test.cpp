/*
 * Tests how the program starts and exits against its settings store. Each test writes a settings
 * file or pipe, runs StartMain, and often runs CloseMain, which writes the settings back. It then
 * checks the globals the start filled in, the widgets, the stored keys and their write order, and
 * the message boxes collected in m_msgBoxes. The cases cover defaults, unreadable or out-of-range
 * values, fonts, menus, machine types, Caps Lock and command-line paths.
 */
#include "support/fixtures.h"
#include "support/special_files.h"

#include "platform/KeyboardLocks.h"
#include "platform/SettingsStore.h"
#include "process/frmProcessSetup.h"
#include "process/machine_settings.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"
#include "workspace/recent_files.h"
#include "workspace/workspace_state.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

namespace brennvik {
namespace {

class StartupTest : public ProgramFixture {};

// An empty store gives each global its built-in value. No recent file is stored, so all five
// recent-file entries stay hidden.
TEST_F(StartupTest, EmptyStoreGivesEveryDefault) {
    frmMain *m = StartMain();
    EXPECT_EQ(m->windowTitle(), "Brennvik Ver.3.14");
    EXPECT_EQ(m->pos(), QPoint(67, 67));  // 1000 twips
    EXPECT_EQ(m->size(), QSize(1000, 800));
    EXPECT_EQ(g_OpenPathName, RootFolder());
    EXPECT_EQ(g_SavePathName, RootFolder());
    EXPECT_EQ(g_InsertPathName, JoinPath(ApplicationFolder(), "Program"));
    EXPECT_EQ(g_ScreenFontName, "ＭＳ ゴシック");
    EXPECT_EQ(g_ScreenFontSize, 12);
    EXPECT_EQ(g_PrintFontName, "ＭＳ 明朝");
    EXPECT_EQ(g_PrintFontSize, 11);
    EXPECT_EQ(g_PrinterOrientation, 1);
    EXPECT_EQ(g_LeftMerge, 10);
    EXPECT_EQ(g_RightMerge, 0);
    EXPECT_EQ(g_PrintLineNo, 1);
    EXPECT_FALSE(g_CapsLockKeep);
    EXPECT_FALSE(m->mnuFileCapsLock->isChecked());
    EXPECT_DOUBLE_EQ(g_Pi, 3.14159265398);
    EXPECT_EQ(g_MaxS, 2500.0f);
    EXPECT_EQ(g_CsvFileName, JoinPath(ApplicationFolder(), "加工条件/S45C.CSV"));
    EXPECT_EQ(g_M867Word, "");
    EXPECT_EQ(g_M866Line, "");
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(m->mnuFileRecentFile[size_t(n)]->isVisible());
}

// A desktop font without Japanese drew kanji and kana of one caption in two
// different fallback faces.
TEST_F(StartupTest, EveryCaptionIsInOneJapaneseFace) {
    // The runner's font is swapped only for the start and then restored, so other tests keep their
    // font. The font the program chose is read between the two calls.
    const QFont runnerFont = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    frmMain *m = StartMain();
    const QFont app = QApplication::font();
    QApplication::setFont(runnerFont);

    // QFontInfo reports the face that was actually resolved, not the one requested, so this check
    // catches a silent fallback.
    const QString family = QFontInfo(app).family();
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) << family.toStdString();
    EXPECT_EQ(app.pointSizeF(), 9.0);  // the desktop's size
    QMessageBox box;
    const std::pair<const char *, QFont> kinds[] = {
        {"menu", m->findChild<QMenu *>(QStringLiteral("Gcode"))->font()},
        {"status bar", m->statusBar()->font()},
        {"message box", box.font()},
        {"tool tip", QApplication::font("QTipLabel")},
    };
    // The menu, the status bar, a message box and the tool tip, found through the QTipLabel class
    // name, must all resolve to the same face as the application font.
    for (const auto &[kind, font] : kinds) EXPECT_EQ(QFontInfo(font).family(), family) << kind;
}

// With no document open, only three menus and tool buttons 1, 2 and 4 are visible. Undo, Redo and
// button 12 stay disabled.
TEST_F(StartupTest, OnlyFileViewHelpAndNewOpenShowWithoutDocuments) {
    frmMain *m = StartMain();
    QStringList visibleMenus;
    for (QAction *a : m->menuBar()->actions())
        if (a->isVisible()) visibleMenus << a->text();
    EXPECT_EQ(visibleMenus, QStringList({"ファイル(&F)", "表示(&V)", "ヘルプ(&H)"}));
    QList<int> visibleButtons;
    // Tool buttons are reached by their numbers 1 to 33 through ToolButton.
    for (int i = 1; i <= 33; ++i)
        if (m->ToolButton(i)->isVisible()) visibleButtons << i;
    EXPECT_EQ(visibleButtons, QList<int>({1, 2, 4}));
    EXPECT_FALSE(m->mnuEditUndo->isEnabled());
    EXPECT_FALSE(m->mnuEditRedo->isEnabled());
    EXPECT_FALSE(m->ToolButton(12)->isEnabled());
    EXPECT_EQ(m->ToolButton(14)->toolTip(), "自動N000 挿入");
    EXPECT_EQ(m->ToolButton(31)->toolTip(), "2直線と2円の接点");
}

TEST_F(StartupTest, StoredValuesThatDoNotReadGiveTheirDefault) {
    // Each key falls back on its own, and readable keys in the same file still apply. MainLeft
    // "abc" gives the default 67 pixels, while MainTop 2000 gives 133. PrintLineNo 99999 reads as
    // 1, TurretType "x" reads as 2, and MacTurn and AppX are taken as written.
    WriteSettingsFile("[Settings]\nMainLeft=abc\nMainTop=2000\nScreenFontSize=twelve\nCapsLockKeep=maybe\n"
                      "PrintLineNo=99999\n[Parameter]\nMaxS=fast\nTurretType=x\nMacTurn=True\nAppX=12.5\n");
    frmMain *m = StartMain();
    EXPECT_EQ(m->pos(), QPoint(67, 133));
    EXPECT_EQ(g_ScreenFontSize, 12);
    EXPECT_FALSE(g_CapsLockKeep);
    EXPECT_EQ(g_PrintLineNo, 1);
    EXPECT_EQ(g_MaxS, 2500.0f);
    EXPECT_EQ(g_TurretType, 2);
    EXPECT_TRUE(g_MacTurn);
    EXPECT_EQ(g_AppX, 12.5);
}

// A stored font size that the font dialog would not take was used as it
// was and written back: at 100000 the panes showed empty boxes.
TEST_F(StartupTest, AFontSizeTheFontDialogWouldNotTakeReadsAsTheDefault) {
    // The expected values show the accepted range is 1 to 512. A size of 0, -5, 513 or 100000
    // gives the defaults 12 for the screen and 11 for print. A size of "10.5" gives 10.
    const struct {
        const char *stored;
        int screen, print;
    } cases[] = {
        {"0", 12, 11}, {"-5", 12, 11}, {"100000", 12, 11}, {"513", 12, 11},
        {"1", 1, 1},   {"512", 512, 512}, {"10.5", 10, 10},
    };
    for (const auto &c : cases) {
        WriteSettingsFile(QByteArray("[Settings]\nScreenFontSize=") + c.stored + "\nPrintFontSize=" + c.stored + "\n");
        frmMain *m = StartMain();
        EXPECT_EQ(g_ScreenFontSize, c.screen) << c.stored;
        EXPECT_EQ(g_PrintFontSize, c.print) << c.stored;
        // A new document's pane must use the screen size in effect, not the size that was stored.
        m->mnuFileNew_Click();
        EXPECT_EQ(g_Documents[1]->txtText->font().pointSize(), c.screen) << c.stored;
        CloseMain();
        // CloseMain writes the settings, so the store ends up holding the corrected size rather
        // than the bad one.
        EXPECT_EQ(StoredSetting("Settings", "ScreenFontSize"), QString::number(c.screen)) << c.stored;
        EXPECT_EQ(StoredSetting("Settings", "PrintFontSize"), QString::number(c.print)) << c.stored;
    }
}

// A named pipe in the settings file's place kept the program from starting
// until another program wrote into it.
TEST_F(StartupTest, ASettingsFileThatIsNoRegularFileIsLeftAloneAndGivesTheDefaults) {
    // PipeWriter stands ready to feed the pipe. Start and exit still finish, the size stays at the
    // default 12, and the pipe remains a pipe rather than becoming a regular file.
    const QString pipe = MakePipe(m_dir.filePath("pipe.ini"));
    SetSettingsFilePath(pipe);
    PipeWriter writer(pipe, "[Settings]\nScreenFontSize=7\n");
    StartMain();
    EXPECT_EQ(g_ScreenFontSize, 12);
    CloseMain();
    EXPECT_TRUE(QFileInfo(pipe).exists());
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

// A settings file edited by hand during the run into one the toolkit cannot
// parse took every value at exit, yet was said not to be saved: the
// toolkit's status told of its read, not of a failed write.
TEST_F(StartupTest, ASettingsFileThatCannotBeParsedIsWrittenAtExitWithoutAMessage) {
    // There are two malformed variants: a section header without its closing bracket, and a line
    // without a key.
    for (const QByteArray &edited : {QByteArray("[Settings\nScreenFontSize=20\n"),
                                     QByteArray("a line without a key\n[Settings]\nScreenFontSize=20\n")}) {
        SCOPED_TRACE(edited.toStdString());
        WriteSettingsFile("[Settings]\nScreenFontSize=20\n");
        StartMain();
        g_ScreenFontSize = 16;
        // The file is overwritten on disk while the program runs, after a setting has changed in
        // memory. Exit must then write over the malformed file.
        WriteSettingsFile(edited);
        m_msgBoxes.clear();
        CloseMain();
        EXPECT_TRUE(m_msgBoxes.empty()) << m_msgBoxes.front().prompt.toStdString();
        EXPECT_EQ(StoredSetting("Settings", "ScreenFontSize"), "16");
        // CapsLockKeep was in neither file, so finding it stored shows that the whole set was
        // written.
        EXPECT_EQ(StoredSetting("Settings", "CapsLockKeep"), "False");
    }
}

// Settings not stored for a full disk were told without a cause.
TEST_F(StartupTest, SettingsThatAFullDiskDoesNotTakeAreToldWithTheCause) {
    SmallFileSystem disk(m_dir.filePath("full"));
    // Needs a small mounted file system. The test is skipped where the system does not allow
    // mounting one.
    if (!disk.ok()) GTEST_SKIP() << "the system lets the tests mount no file system: " << disk.error();
    SetSettingsFilePath(disk.path() + "/Brennvik.ini");
    const QByteArray stored = "[Settings]\nScreenFontSize=20\n";
    WriteSettingsFile(stored);
    // The file is written before the disk is filled. The failed write at exit must then leave it
    // byte for byte as it was.
    disk.FillUp();
    StartMain();
    g_ScreenFontSize = 16;
    CloseMain();
    // Exactly one message is expected. It names the settings file and the cause, a lack of free
    // disk space, and says this run's settings will not reach the next start.
    ASSERT_EQ(m_msgBoxes.size(), 1u);
    EXPECT_EQ(m_msgBoxes[0].prompt.toStdString(),
              ("設定を保存できません。\r\n" + SettingsFilePath() +
               "\r\nディスクの空き容量が足りません。\r\nフォントや最近使ったファイル、"
               "ウィンドウの位置などのこの回の設定は、次の起動には残りません。")
                  .toStdString());
    EXPECT_EQ(ReadSettingsFile(), stored);
}

TEST_F(StartupTest, MachineTypeShapesSetupFieldsAndProcessEntries) {
    // MacTurn or MULTUS set to True shows the six process entries and changes LabelAppX to the
    // given caption. With both False, the entries are hidden, the caption is "X", and txtHomeX and
    // LabelAppZ are shown.
    const struct {
        const char *ini;
        bool entriesVisible;
        const char *labelAppX;
    } cases[] = {
        {"[Parameter]\nMacTurn=True\n", true, "G21 HP=4"},
        {"[Parameter]\nMULTUS=True\n", true, "G20 HP=4"},
        {"[Parameter]\nMacTurn=False\nMULTUS=False\n", false, "X"},
    };
    for (const auto &c : cases) {
        WriteSettingsFile(c.ini);
        // Resets the machine flags so that one case's values do not carry into the next start.
        ResetMachineSettings();
        frmMain *m = StartMain();
        for (QAction *a : {m->Entry("ProcessMT"), m->Entry("ProcessMDrillSlant"), m->Entry("ProcessMKeySlant"), m->Entry("ProcessMTapSlant"),
                           m->Entry("ProcessMCircle"), m->Entry("ProcessMPlanetTap")})
            EXPECT_EQ(a->isVisible(), c.entriesVisible) << c.ini << a->objectName().toStdString();
        ASSERT_TRUE(g_frmProcessSetup);
        EXPECT_EQ(g_frmProcessSetup->LabelAppX->text(), QString::fromUtf8(c.labelAppX));
        EXPECT_EQ(g_frmProcessSetup->txtHomeX->isVisibleTo(g_frmProcessSetup), !c.entriesVisible);
        EXPECT_EQ(g_frmProcessSetup->LabelAppZ->isVisibleTo(g_frmProcessSetup), !c.entriesVisible);
        CloseMain();
        // The setup form survives CloseMain. Each case deletes it and clears the pointer so the
        // next start builds it afresh.
        delete g_frmProcessSetup;
        g_frmProcessSetup = nullptr;
    }
}

TEST_F(StartupTest, NormalExitWritesEveryKeyInOrder) {
    WriteSettingsFile("[Settings]\nRecentFile1=/tmp/a.min\nRecentFile2=/tmp/b.min\nCapsLockKeep=True\n");
    StartMain();
    ClearSettingsWriteLog();
    CloseMain();
    // RecentFile1 and RecentFile2 end the list only because those two were stored. Unused recent
    // entries are not written.
    const QStringList expected = {
        "Settings/MainLeft",        "Settings/MainTop",       "Settings/MainWidth",
        "Settings/MainHeight",      "Settings/OpenPathName",  "Settings/InsertPathName",
        "Settings/SavePathName",    "Settings/ScreenFontName", "Settings/ScreenFontSize",
        "Settings/PrintFontName",   "Settings/PrintFontSize", "Settings/PrinterOrientation",
        "Settings/LeftMerge",       "Settings/RightMerge",    "Settings/PrintLineNo",
        "Parameter/CsvPathName",    "Parameter/CsvFileName",  "Settings/CapsLockKeep",
        "Settings/RecentFile1",     "Settings/RecentFile2",
    };
    EXPECT_EQ(SettingsWriteLog(), expected);
    // For the default 67-pixel left edge and 1000-pixel width, the stored values are 1000 and
    // 15000, not pixel counts.
    EXPECT_EQ(StoredSetting("Settings", "MainLeft"), "1000");
    EXPECT_EQ(StoredSetting("Settings", "MainWidth"), "15000");
    EXPECT_EQ(StoredSetting("Settings", "CapsLockKeep"), "True");
    EXPECT_EQ(StoredSetting("Settings", "RecentFile1"), "/tmp/a.min");
    EXPECT_TRUE(ReadSettingsFile().contains("CapsLockKeep=True"));
}

TEST_F(StartupTest, MinimisedExitWritesOnlyTheRecentFiles) {
    WriteSettingsFile("[Settings]\nRecentFile1=/tmp/a.min\nMainLeft=3000\n");
    frmMain *m = StartMain();
    m->showMinimized();
    ClearSettingsWriteLog();
    CloseMain();
    // A minimised window writes no position, size or other setting. Its stored MainLeft of 3000 is
    // left untouched.
    EXPECT_EQ(SettingsWriteLog(), QStringList({"Settings/RecentFile1"}));
    EXPECT_EQ(StoredSetting("Settings", "MainLeft"), "3000");
}

TEST_F(StartupTest, UnusedRecentEntryKeepsItsStoredValue) {
    WriteSettingsFile("[Settings]\nRecentFile3=/kept.min\n");
    frmMain *m = StartMain();
    // Entry 3 shows the stored path; entry 4 still has its placeholder caption.
    EXPECT_EQ(RecentFileCaption(m->mnuFileRecentFile[3]), "/kept.min");
    EXPECT_EQ(RecentFileCaption(m->mnuFileRecentFile[4]), "RecentFile4");
    ClearSettingsWriteLog();
    CloseMain();
    // Recent entries keep their slot numbers. The path stored as entry 3 is written back as
    // RecentFile3 rather than moving up to 1, and the empty entries 1 and 4 are not written.
    const QStringList log = SettingsWriteLog();
    EXPECT_TRUE(log.contains("Settings/RecentFile3"));
    EXPECT_FALSE(log.contains("Settings/RecentFile4"));
    EXPECT_FALSE(log.contains("Settings/RecentFile1"));
    EXPECT_EQ(StoredSetting("Settings", "RecentFile3"), "/kept.min");
}

TEST_F(StartupTest, BooleansAreStoredAsTrueAndFalse) {
    StartMain();
    CloseMain();
    // Booleans are written as the words True and False.
    EXPECT_TRUE(ReadSettingsFile().contains("CapsLockKeep=False"));
}

TEST_F(StartupTest, CapsLockIsSwitchedOnAtStartAndBackOffAtExit) {
    const struct {
        bool keep;
        bool before;
        bool afterStart;
        bool afterExit;
    } cases[] = {
        {false, false, true, false},
        {false, true, true, false},
        {true, false, true, true},
        {true, true, true, true},
    };
    for (const auto &c : cases) {
        WriteSettingsFile(c.keep ? "[Settings]\nCapsLockKeep=True\n" : "[Settings]\nCapsLockKeep=False\n");
        UseInProcessKeyStates(c.before, false, false);
        StartMain();
        EXPECT_EQ(KeyLockState(VK_CAPITAL), c.afterStart);
        CloseMain();
        EXPECT_EQ(KeyLockState(VK_CAPITAL), c.afterExit) << c.keep << c.before;
    }
}

TEST_F(StartupTest, CommandLineArgumentsAreEachOnePath) {
    const QString a = WriteFile("a.min", "N000 G00\r\n");
    const QString b = WriteFile("b c.min", "N000 G01\r\n");
    // Each argument is one path, so "b c.min" with its space opens as one file. The empty argument
    // opens nothing, so two documents fill slots 1 and 2 and slot 3 stays free.
    StartMain({a, QString(), b});
    EXPECT_TRUE(g_DocumentInUse[1]);
    EXPECT_TRUE(g_DocumentInUse[2]);
    EXPECT_FALSE(g_DocumentInUse[3]);
    // The Edit menu shows once a document is open.
    EXPECT_TRUE(m_main->mnuEdit->menuAction()->isVisible());
}

TEST_F(StartupTest, ExitWithNoCalculatorRunningIsNoError) {
    StartMain();
    // Exit with no calculator running must neither throw nor show a message.
    EXPECT_NO_THROW(CloseMain());
    EXPECT_TRUE(m_msgBoxes.empty());
}

}  // namespace
}  // namespace brennvik
