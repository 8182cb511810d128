// A pane holding a line of 5 MB (a program joined without line ends), shown
// with the focus and its caret blinking: the processor time the whole
// process uses while the user does nothing, as "cpu_ms_per_s" (milliseconds
// of processor time per second of waiting, all threads), beside how often
// the pane painted meanwhile; and one key typed into such a line, its
// repaint included. The pane has the program's font, in which a line of
// 5 MB is wider than the toolkit can measure or scroll along: a caret far
// into it stands out of view, and its blinks paint nothing. Run by hand,
// e.g. `build/benchmarks/long_line_benchmark`; the figures need a platform
// that paints (the default offscreen one does).
#include "platform/FontFallback.h"
#include "platform/RichTextPane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>

namespace brennvik {
namespace {

constexpr qsizetype kLongLine = 5 * 1000 * 1000;
// A line the toolkit can still scroll along in the program's font.
constexpr qsizetype kScrollableLine = 2 * 1000 * 1000;
constexpr int kShortLines = 5000;
constexpr int kSettleMs = 1500;
constexpr int kWaitMs = 4000;

QString LongLine(qsizetype length) {
    const QString words = QStringLiteral("N0010 G01 X12.345 Z-6.789 F0.2 ");
    QString t;
    t.reserve(length + words.size());
    while (t.size() < length) t += words;
    t.truncate(length);
    return t;
}

// Where the long line stands and where the caret is.
enum Case {
    kAlone,                  // the 5 MB line alone, the caret at its start
    kAloneCaretAtEnd,        // at its end
    kAmongLinesCaretAtTop,   // the 5 MB line amid 5000 short lines, the caret at the top
    kAmongLinesCaretOnIt,    // in the long line's middle
    kAmongLinesCaretAtEnd,   // at the program's end
    kScrolledToItsMiddle,    // a 2 MB line alone, the caret and the view in its middle
};

QString Program(Case c) {
    if (c == kScrolledToItsMiddle) return LongLine(kScrollableLine);
    if (c == kAlone || c == kAloneCaretAtEnd) return LongLine(kLongLine);
    QStringList lines;
    for (int i = 0; i < kShortLines; ++i) lines << QStringLiteral("N%1 G01 X12.345 Z-6.789 F0.2").arg(i * 10);
    lines.insert(kShortLines / 2, LongLine(kLongLine));
    return lines.join(QStringLiteral("\r\n"));
}

void PlaceCaret(RichTextPane &pane, Case c) {
    QTextCursor caret(pane.document());
    switch (c) {
    case kAlone:
    case kAmongLinesCaretAtTop: break;
    case kAloneCaretAtEnd:
    case kAmongLinesCaretAtEnd: caret.movePosition(QTextCursor::End); break;
    case kAmongLinesCaretOnIt:
        caret.setPosition(pane.document()->findBlockByNumber(kShortLines / 2).position() + int(kLongLine / 2));
        break;
    case kScrolledToItsMiddle: caret.setPosition(int(kScrollableLine / 2)); break;
    }
    pane.setTextCursor(caret);
    pane.ensureCursorVisible();
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void RunEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paints of the pane's viewport.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The pane shown and focused, as the user left it.
struct ShownPane {
    RichTextPane pane;
    explicit ShownPane(const QString &text) {
        pane.resize(900, 600);
        // The program's pane font, at its size.
        pane.setFont(PaneFont(QStringLiteral("ＭＳ ゴシック"), 12));
        pane.LoadText(text);
        pane.show();
        pane.activateWindow();
        pane.setFocus();
    }
};

void IdleWithLongLine(benchmark::State &state) {
    const Case c = Case(state.range(0));
    ShownPane shown(Program(c));
    RichTextPane &pane = shown.pane;
    PlaceCaret(pane, c);
    RunEventLoop(kSettleMs);
    if (!pane.hasFocus()) state.SkipWithError("the pane has no focus: its caret does not blink");
    PaintCounter counter;
    pane.viewport()->installEventFilter(&counter);
    double cpuMs = 0, waitedMs = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double before = ProcessCpuMs();
        RunEventLoop(kWaitMs);
        cpuMs += ProcessCpuMs() - before;
        waitedMs += wall.nsecsElapsed() / 1e6;
    }
    state.counters["cpu_ms_per_s"] = cpuMs / (waitedMs / 1e3);
    state.counters["paints_per_s"] = counter.paints / (waitedMs / 1e3);
}

// One character typed into a long line, until it shows: near the start of
// the 5 MB line (0), and in the middle of the 2 MB one (1).
void TypeInLongLine(benchmark::State &state) {
    const qsizetype length = state.range(0) == 0 ? kLongLine : kScrollableLine;
    ShownPane shown(LongLine(length));
    RichTextPane &pane = shown.pane;
    QTextCursor caret = pane.textCursor();
    caret.setPosition(state.range(0) == 0 ? 100 : int(length / 2));
    pane.setTextCursor(caret);
    pane.ensureCursorVisible();
    RunEventLoop(kSettleMs);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("X"));
        QCoreApplication::sendEvent(&pane, &press);
        // The repaint the key asked for.
        QCoreApplication::processEvents();
    }
    if (pane.document()->characterCount() != length + 1 + int(state.iterations()))
        state.SkipWithError("a typed key was not put in");
}

BENCHMARK(IdleWithLongLine)
    ->ArgName("case")
    ->DenseRange(kAlone, kScrolledToItsMiddle)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(TypeInLongLine)->ArgName("line")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brennvik
