/*
 * Prints the focused pane of the active document as a listing, page by page. SetUpPrinter applies
 * the print settings to the shared printer, measures it and copies the job values into globals.
 * PrintActiveDocument checks that layout, starts the printer document and draws each page
 * ListingPages hands out through PrintPage, reporting progress after each page. The two message
 * builders word what StartDoc and EndDoc report.
 */
#include "printing.h"

#include "PrintProgress.h"
#include "document_slots.h"
#include "document_windows.h"
#include "frmMain.h"
#include "frmDocument.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/RichTextPane.h"
#include "workspace_state.h"

namespace brennvik {

namespace {

const QString kTitle = QStringLiteral("プリント");
constexpr int kHeaderRuleDots = 3;
constexpr int kBlack = 0;

// Print writes at CurrentX/CurrentY, so both are set first and each text lands at its own
// position.
void PrintAt(Printer &printer, const PrintedText &t) {
    printer.CurrentX = t.x;
    printer.CurrentY = t.y;
    printer.Print(t.text);
}

// The page number goes to g_PageNo before anything is drawn. DrawWidth is set before Line, so the
// header rule gets the 3-dot pen. The order is header texts, then the rule, then the body.
void PrintPage(Printer &printer, const ListingPage &page) {
    g_PageNo = int16_t(page.number);
    printer.DrawWidth = kHeaderRuleDots;
    for (const PrintedText &t : page.header) PrintAt(printer, t);
    printer.Line(page.rule.x1(), page.rule.y1(), page.rule.x2(), page.rule.y2(), kBlack);
    for (const PrintedText &t : page.body) PrintAt(printer, t);
}

}  // namespace

// A file problem replaces the advice to choose a printer or PDF file, because choosing again would
// not help when the chosen file cannot be written.
QString PrinterRefusalMessage(const Printer::Refusal &refusal) {
    const QString start = QStringLiteral("プリンターを開始できません。\r\n") + refusal.device + QStringLiteral("\r\n");
    // A PDF file chosen but not writable: its cause, not a call to choose again.
    if (refusal.problem != FileProblem::None)
        return start + FileProblemText(refusal.problem, FileUse::Print, refusal.systemText);
    return start + QStringLiteral("[プリンターの設定] でプリンターか PDF ファイルを選んでください。");
}

QString PrintNotFinishedMessage(const Printer::Refusal &failure) {
    const QString text = QStringLiteral("プリントを終えられませんでした。\r\n") + failure.device;
    // A PDF file that could not be written whole: why.
    if (failure.problem == FileProblem::None) return text;
    return text + QStringLiteral("\r\n") + FileProblemText(failure.problem, FileUse::Print, failure.systemText);
}

// Orientation and font are set before any measuring, because TextHeight and the scale sizes depend
// on both. The height of "A" stands for one text line.
ListingSetup SetUpPrinter() {
    Printer &printer = Printer::Instance();
    printer.SetOrientation(g_PrinterOrientation);
    printer.SetFont(g_PrintFontName, int(g_PrintFontSize));
    ListingSetup s;
    s.job = ComputePrintJob(printer.TextHeight(QStringLiteral("A")), printer.ScaleWidth(), printer.ScaleHeight(),
                            g_RightMerge);
    g_PrintLineHeight = s.job.lineHeight;
    g_PrintLinesPerPage = s.job.linesPerPage;
    g_PrintRightEdge = s.job.rightEdge;
    s.printableWidth = printer.ScaleWidth();
    s.textLineHeight = printer.TextHeight(QStringLiteral("A"));
    s.leftMargin = g_LeftMerge;
    s.columns = g_PrintLineNo;
    return s;
}

void PrintActiveDocument() {
    // The active document as it is, minimised too: printing changes nothing.
    frmDocument *doc = ActiveDocumentWindow();
    if (!doc) return;
    const ListingSetup setup = SetUpPrinter();
    // A layout the settings cannot make is reported before the printer document starts, so nothing
    // reaches the printer.
    if (const QString refusal = ListingRefusal(setup); !refusal.isEmpty()) {
        MsgBox(refusal, vbOKOnly | vbExclamation, kTitle);
        return;
    }
    Printer &printer = Printer::Instance();
    // In the two-turret view the turret part whose pane has the focus.
    RichTextPane *pane = g_DocumentSplit[doc->Slot()] ? doc->ActivePane() : doc->txtText;
    const QString text = pane->Text();
    // Widths are measured with the printer's own font, so the listing wraps as it will print.
    ListingPages pages(text, doc->Caption(), QDate::currentDate(), setup,
                       [&printer](const QString &t) { return printer.TextWidth(t); });
    Printer::Refusal refusal;
    if (!printer.StartDoc(&refusal)) {
        MsgBox(PrinterRefusalMessage(refusal), vbOKOnly | vbExclamation, kTitle);
        return;
    }
    PrintProgress progress(text.size(), g_frmMain);
    // The loop runs at least once, so an empty pane still prints one page. Only pages after the
    // first call NewPage, since StartDoc already began page 1.
    do {
        const ListingPage page = pages.Next();
        if (page.number > 1) printer.NewPage();
        PrintPage(printer, page);
        // A false return from Printed aborts the printer document and returns without calling
        // EndDoc.
        if (!progress.Printed(page.number, pages.Done())) {
            printer.AbortDoc();
            return;
        }
    } while (!pages.AtEnd());
    progress.close();
    Printer::Refusal failure;
    // EndDoc's failure is shown only after the progress window has closed.
    if (!printer.EndDoc(&failure)) MsgBox(PrintNotFinishedMessage(failure), vbOKOnly | vbExclamation, kTitle);
}

}  // namespace brennvik
