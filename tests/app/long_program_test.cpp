// The commands that write in one undo step, run through their menu entries
// and dialogs on a program of some 2,000 lines, far longer than its window,
// with the caret at the top, in the middle and at the end. The measuring
// commands used to kill the program there: the caret was laid out while the
// step's edit block was still open, before the layout had taken the change
// in. A one-line program never showed it.
#include "support/dialog_helpers.h"
#include "support/fixtures.h"
#include "support/text_lines.h"

#include "calc_corner/frmNeck.h"
#include "editing/turret_view.h"
#include "platform/Clipboard.h"
#include "platform/KeyboardLocks.h"
#include "platform/Modal.h"
#include "platform/RichTextPane.h"
#include "process/frmProcess.h"
#include "process/frmUGC.h"
#include "process/machine_settings.h"
#include "process/process_state.h"
#include "workspace/document_slots.h"
#include "workspace/frmDocument.h"
#include "workspace/frmMain.h"
#include "workspace/program_files.h"
#include "workspace/workspace_state.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace brennvik {
namespace {

// A two-turret program: each turret 1,000 moves, then the end line.
QString LongProgram() {
    QString text = Lines({"O1234", "G50 S1500", "G13"});
    for (const char *turret : {"A", "B"}) {
        for (int i = 1; i <= 1000; ++i)
            text += QStringLiteral("N%1 G01 X%2.5 Z-%3 F0.2 (%4)\r\n").arg(i).arg(20 + i % 50).arg(i % 90).arg(turret);
        if (turret == QStringLiteral("A")) text += Lines({"G14"});
    }
    return text + Lines({"NEND M02", "%"});
}

// The start of line `line` (0-based) of a text.
int LineStart(const QString &text, int line) {
    int at = 0;
    for (int i = 0; i < line; ++i) at = int(text.indexOf(QStringLiteral("\r\n"), at)) + 2;
    return at;
}

// The caret at the top, in the middle and at the end of a text.
std::vector<std::pair<const char *, int>> Carets(const QString &text) {
    const int lines = int(text.count(QStringLiteral("\r\n")));
    return {{"top", LineStart(text, 1)}, {"middle", LineStart(text, lines / 2)}, {"end", int(text.size())}};
}

// The text with `atCaret` put in at the caret and `atEnd` behind it all.
QString Around(const QString &text, int caret, const QString &atCaret, const QString &atEnd = QString()) {
    return text.left(caret) + atCaret + text.mid(caret) + atEnd;
}

// Where two long texts part, with a little of each from there on; empty
// when they are the same. A whole program in a failure says nothing.
std::string Difference(const QString &actual, const QString &expected) {
    if (actual == expected) return {};
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    const auto excerpt = [at](const QString &t) { return t.mid(std::max<qsizetype>(0, at - 20), 60).toStdString(); };
    return "texts part at " + std::to_string(at) + " of " + std::to_string(actual.size()) + " / " +
           std::to_string(expected.size()) + "\n  actual:   \"" + excerpt(actual) + "\"\n  expected: \"" +
           excerpt(expected) + "\"";
}

// The characters' colours as runs: (length, colour).
QList<std::pair<int, QRgb>> ColourRuns(const RichTextPane *pane) {
    QList<std::pair<int, QRgb>> runs;
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QRgb colour = f.charFormat().foreground().color().rgb();
            if (!runs.isEmpty() && runs.last().second == colour) runs.last().first += f.length();
            else runs.append({f.length(), colour});
        }
    }
    return runs;
}

// The 素材形状入力 skeleton's start with the graphic data call, and the
// graphic block behind the program, for a material of OD 60 and length 120.
const QString kSkeletonStart = Lines({"NMAX G50 S2500", "N000 G00 X500 Z500", "N000 CALL OPCHK (PANEL CHECK)",
                                      "N000 CALL OUGC  (GRAPHIC DATA)", ""});
const QString kGraphicBlock =
    Lines({"", "", "", "----------< USER GRAPHIC COMMAND >----------", "OUGC", "NOEX VCHKX=60 VCHKZ=-120",
           "NOEX VCHKD=0 VCHKL=0", "NOEX VWKR=9999", "N000 CLEAR", "N000 DEF WORK", "N000 PS RC,[0,0],[120,60]",
           "N000 END", "N000 DRAW", "NRTS RTS"});

class LongProgramTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        StartMain();
        m_program = LongProgram();
        OpenFileInNewDocument(WriteFile(QStringLiteral("long.min"), m_program.toLatin1()));
        m_doc = g_Documents[g_CurrentDocument];
        ASSERT_NE(m_doc, nullptr);
        ASSERT_GT(m_doc->txtText->document()->blockCount() * m_doc->txtText->fontMetrics().height(),
                  10 * m_doc->txtText->viewport()->height())
            << "the program is to be far longer than its window";
    }
    void TearDown() override {
        SetModalDriver({});
        UseInProcessKeyStates(false, false, false);
        // Documents changed by a test close without saving.
        m_msgBoxAnswer = [](const MsgBoxCall &) { return int(vbNo); };
        ProgramFixture::TearDown();
    }

public:
    frmMain *Main() const { return m_main; }

    // The Edit menu's Undo, with the pane focused as the user leaves it.
    void UndoIn(RichTextPane *pane) {
        m_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));
        pane->setFocus(Qt::MouseFocusReason);  // clicked into
        ASSERT_EQ(QApplication::focusWidget(), pane);
        m_main->mnuEditUndo_Click();
    }

    // Runs a process command from its menu entry, its dialog filled and
    // confirmed.
    void RunProcess(const char *command, const std::vector<std::pair<const char *, const char *>> &boxes) {
        bool shown = false;
        ScriptNextModal([&](QWidget *w) {
            shown = true;
            auto *f = qobject_cast<frmProcess *>(w);
            for (const auto &[box, text] : boxes) SetBoxText(f, box, QString::fromUtf8(text));
            f->Command1->click();
        });
        m_main->Entry(QString::fromLatin1(command))->trigger();
        SetModalDriver({});
        EXPECT_TRUE(shown) << command;
    }

    // Runs 素材形状入力 with the material dialog filled and グラフィック有り.
    void RunSkeletonWithGraphic() {
        ScriptNextModal([](QWidget *w) {
            auto *d = qobject_cast<frmUGC *>(w);
            d->Text5->setText(QStringLiteral("60"));
            d->Text3->setText(QStringLiteral("120"));
            d->Check3->setChecked(true);
            d->Command1->click();
        });
        EXPECT_TRUE(m_main->RunCommand(QStringLiteral("ProcessUGC")));
        SetModalDriver({});
    }

    // ヌスミ形状 filled as a user does: bottom X30, face Z-20, R1, 30
    // degrees, start X40; then 正方向.
    void InsertNeckForward() {
        if (!g_frmNeck) {
            m_main->Entry(QStringLiteral("Neck"))->trigger();
            ASSERT_TRUE(g_frmNeck);
            ASSERT_TRUE(ActivateWindow(g_frmNeck));
            frmNeck *w = g_frmNeck;
            for (const auto &[box, text] :
                 {std::pair{w->Text1, "30"}, {w->Text2, "-20"}, {w->Text3, "1"}, {w->Text4, "30"}, {w->Text5, "40"}})
                TypeAndEnter(box, text);
        }
        g_frmNeck->Command9->click();
    }

protected:
    QString m_program;
    frmDocument *m_doc = nullptr;
};

// What a command leaves: the text and the caret, from the text before and
// the caret it ran at.
using Expected = std::function<std::pair<QString, int>(const QString &before, int caret)>;

struct StepCase {
    const char *name;
    std::function<void(LongProgramTest &)> run;
    Expected expected;
    // Colours are what it changes: they are compared too.
    bool colours = false;
    // Runs before the text and colours to be given back are taken.
    std::function<void(LongProgramTest &)> prepare = {};
};

void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

class LongProgramStepTest : public LongProgramTest, public ::testing::WithParamInterface<StepCase> {};

const std::vector<std::pair<const char *, const char *>> kProbeBoxes = {
    {"ToolNumber", "1"}, {"V", "21"}, {"U", "0.05"}, {"W", "0.1"}, {"EndX", "50"}, {"EndZ", "-20"}};

// A probe call at the caret, its subprogram at the end, the caret at the call.
StepCase Probe(const char *command, const char *call) {
    return {command, [command](LongProgramTest &t) { t.RunProcess(command, kProbeBoxes); },
            [call](const QString &before, int caret) {
                EXPECT_TRUE(g_OutputBlock.startsWith(QStringLiteral("\t\r\n----------<"))) << call;
                EXPECT_TRUE(g_OutputBlock.endsWith(QStringLiteral("NRTS RTS\r\n"))) << call;
                // A last line the call leaves without its line end is ended first.
                const QString withCall = Around(before, caret, QString::fromLatin1(call));
                const QString lineEnd = withCall.endsWith(QStringLiteral("\r\n")) ? QString() : QStringLiteral("\r\n");
                return std::pair{withCall + lineEnd + g_OutputBlock, caret};
            }};
}

// A zero offset's block at the caret, the caret behind it.
StepCase ZeroOffset(const char *command, const char *header, std::vector<std::pair<const char *, const char *>> boxes) {
    return {command,
            [command, boxes](LongProgramTest &t) { t.RunProcess(command, boxes); },
            [header](const QString &before, int caret) {
                EXPECT_TRUE(g_OutputBlock.startsWith(QString::fromLatin1(header))) << header;
                return std::pair{Around(before, caret, g_OutputBlock), caret + int(g_OutputBlock.size())};
            }};
}

// Lines put in at the caret, the caret behind them.
Expected Inserted(const QString &lines) {
    return [lines](const QString &before, int caret) { return std::pair{Around(before, caret, lines), caret + int(lines.size())}; };
}

const QString kPastedLines = Lines({"N9001 G00 X100 Z5", "N9002 G01 Z-30 F0.15", "N9003 X120"});

const StepCase kStepCases[] = {
    Probe("ProcessMeasuerInD", "N000 CALL OME12 (ID.MEASURE D50)"),
    Probe("ProcessMeasuerInR", "N000 CALL OME11 (ID.MEASURE D50)"),
    Probe("ProcessMeasuerOutD", "N000 CALL OME02 (OD.MEASURE D50)"),
    Probe("ProcessMeasuerOutR", "N000 CALL OME01 (OD.MEASURE D50)"),
    ZeroOffset("ProcessMeasuerZeroCaxis", "(-----< C-AXIS ZERO OFFSET >-----)",
               {{"ToolNumber", "1"}, {"V", "3"}, {"F", "10"}, {"W", "5"}, {"C", "0.5"}, {"StartX", "60"},
                {"StartZ", "5"}, {"EndZ", "-10"}, {"EndC", "90"}}),
    ZeroOffset("ProcessMeasuerZeroZaxis", "(-----< Z-AXIS ZERO OFFSET >-----)",
               {{"ToolNumber", "1"}, {"D", "4"}, {"L", "2"}, {"U", ""}, {"W", ""}, {"C", ""}, {"StartX", "60"},
                {"StartZ", "5"}, {"EndZ", "-10"}}),
    {"ProcessMeasuerOutside",
     [](LongProgramTest &t) { t.Main()->Entry(QStringLiteral("ProcessMeasuerOutside"))->trigger(); },
     Inserted(Lines({"N000 CALL OXMS"}))},
    // The plain view: the skeleton at the caret, the graphic block behind all.
    {"ProcessUGC", [](LongProgramTest &t) { t.RunSkeletonWithGraphic(); },
     [](const QString &before, int caret) {
         return std::pair{Around(before, caret, kSkeletonStart + Lines({"", "NEND M02"}), kGraphicBlock),
                          caret + int(kSkeletonStart.size())};
     }},
    {"mnuColor", [](LongProgramTest &t) { t.Main()->RunCommand(QStringLiteral("mnuColor")); },
     [](const QString &before, int caret) { return std::pair{before, caret}; }, true},
    {"mnuColorBlack",
     [](LongProgramTest &t) { t.Main()->RunCommand(QStringLiteral("mnuColorBlack")); },
     [](const QString &before, int) { return std::pair{before, 0}; }, true,
     [](LongProgramTest &t) { t.Main()->RunCommand(QStringLiteral("mnuColor")); }},
    {"Neck", [](LongProgramTest &t) { t.InsertNeckForward(); },
     Inserted(Lines({"N000 G01 X40 Z-10.072", "N000     X30.267 Z-18.5", "N000 G02 X32 Z-20 L1"}))},
    {"mnuEditPaste",
     [](LongProgramTest &t) {
         ClipboardSetText(kPastedLines);
         t.Main()->mnuEditPaste_Click();
     },
     Inserted(kPastedLines)},
    // A key typed with INS on takes the character out that it stands on.
    {"Overwrite",
     [](LongProgramTest &) {
         UseInProcessKeyStates(false, false, true);
         QTest::keyClick(ActivePaneOfCurrentDocument(), Qt::Key_X);
         UseInProcessKeyStates(false, false, false);
     },
     [](const QString &before, int caret) {
         const bool lineEnd = caret == before.size() || before.mid(caret, 2) == QStringLiteral("\r\n");
         return std::pair{before.left(caret) + u'x' + before.mid(caret + (lineEnd ? 0 : 1)), caret + 1};
     }},
};

TEST_P(LongProgramStepTest, WritesAtTheCaretAndOneUndoGivesTheProgramBack) {
    const StepCase &c = GetParam();
    RichTextPane *pane = m_doc->txtText;
    for (const auto &[where, caret] : Carets(m_program)) {
        SCOPED_TRACE(where);
        pane->LoadText(m_program);  // as opened: nothing to undo
        if (c.prepare) c.prepare(*this);
        const QString before = pane->Text();
        const auto coloursBefore = ColourRuns(pane);
        pane->SetSelStart(caret);
        pane->SetDataChanged(false);

        c.run(*this);
        const auto [text, caretAfter] = c.expected(before, caret);
        EXPECT_EQ(Difference(pane->Text(), text), "");
        EXPECT_EQ(pane->SelStart(), caretAfter);
        EXPECT_EQ(pane->SelLength(), 0);
        EXPECT_EQ(pane->DataChanged(), !c.colours) << "colours are no change of the program";
        if (c.colours) {
            EXPECT_NE(ColourRuns(pane), coloursBefore);
        }

        UndoIn(pane);
        EXPECT_EQ(Difference(pane->Text(), before), "");
        if (c.colours) {
            EXPECT_EQ(ColourRuns(pane), coloursBefore);
        }
        EXPECT_TRUE(m_msgBoxes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommandOfOneStep, LongProgramStepTest, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

// In the two-turret view the skeleton writes into both panes, each one
// undo step of its own pane, and the graphic block behind "NEND M02".
TEST_F(LongProgramTest, SkeletonInTheTwoTurretView) {
    g_Bturret = true;
    mnuAbView_Click();
    const int slot = m_doc->Slot();
    ASSERT_TRUE(g_DocumentSplit[slot]);
    RichTextPane *paneA = m_doc->txtText;
    RichTextPane *paneB = m_doc->txtTextB;
    const QString beforeA = paneA->Text();
    const QString beforeB = paneB->Text();
    const auto caretsA = Carets(beforeA);
    const auto caretsB = Carets(beforeB);
    for (size_t i = 0; i < caretsA.size(); ++i) {
        SCOPED_TRACE(caretsA[i].first);
        const int caretA = caretsA[i].second;
        const int caretB = caretsB[i].second;
        paneA->LoadText(beforeA);
        paneB->LoadText(beforeB);
        paneA->SetSelStart(caretA);
        paneB->SetSelStart(caretB);
        m_doc->txtText_GotFocus();
        const QString trailer = g_DocumentTrailer[slot];

        RunSkeletonWithGraphic();
        EXPECT_EQ(Difference(paneA->Text(), Around(beforeA, caretA, kSkeletonStart + Lines({"", ""}))), "");
        EXPECT_EQ(Difference(paneB->Text(), Around(beforeB, caretB,
                                                   Lines({"NMAX G50 S2500", "N000 G00 X500 Z500",
                                                          "N000 CALL OPCHK (PANEL CHECK)", "", "", ""}))),
                  "");
        EXPECT_EQ(paneA->SelStart(), caretA + kSkeletonStart.size());
        EXPECT_EQ(g_DocumentTrailer[slot], trailer + kGraphicBlock);

        UndoIn(paneB);
        EXPECT_EQ(Difference(paneB->Text(), beforeB), "");
        EXPECT_NE(paneA->Text(), beforeA) << "each pane's Undo takes back only its own";
        UndoIn(paneA);
        EXPECT_EQ(Difference(paneA->Text(), beforeA), "");
        EXPECT_TRUE(m_msgBoxes.empty());
    }
}

}  // namespace
}  // namespace brennvik
