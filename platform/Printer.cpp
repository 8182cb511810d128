#include "Printer.h"

#include "FontFallback.h"

#include "Colors.h"
#include "FileBytes.h"
#include "MsgBox.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>

namespace brennvik {

namespace {
std::unique_ptr<Printer> &Slot() {
    static std::unique_ptr<Printer> printer;
    return printer;
}
constexpr double kMillimetresPerInch = 25.4;
}  // namespace

Printer &Printer::Instance() {
    if (!Slot()) Slot().reset(new Printer);
    return *Slot();
}

void Printer::Reset() { Slot().reset(); }

Printer::Printer() : m_device(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

Printer::~Printer() {
    if (m_painter && m_painter->isActive()) m_painter->end();
}

int Printer::Orientation() const {
    return m_device->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void Printer::SetOrientation(int orientation) {
    m_device->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void Printer::SetFont(const QString &name, int pointSize) {
    // A family that is not installed prints in a Japanese serif font.
    m_font = PrintFont(name, pointSize > 0 ? pointSize : 1);
    m_metrics.reset();
    if (m_painter && m_painter->isActive()) m_painter->setFont(m_font);
}

const QFontMetricsF &Printer::Metrics() const {
    // Another printer may measure at another resolution.
    if (!m_metrics || m_metricsResolution != m_device->resolution()) {
        m_metrics.emplace(m_font, m_device.get());
        m_metricsResolution = m_device->resolution();
    }
    return *m_metrics;
}

double Printer::DotsPerMillimetre() const { return m_device->resolution() / kMillimetresPerInch; }

double Printer::ScaleWidth() const { return m_device->pageLayout().paintRect(QPageLayout::Millimeter).width(); }

double Printer::ScaleHeight() const { return m_device->pageLayout().paintRect(QPageLayout::Millimeter).height(); }

double Printer::TextWidth(const QString &text) const { return Metrics().horizontalAdvance(text) / DotsPerMillimetre(); }

double Printer::TextHeight(const QString &) const { return Metrics().height() / DotsPerMillimetre(); }

bool Printer::CanStart(Refusal *refusal) const {
    if (m_device->outputFormat() != QPrinter::PdfFormat) return true;
    // A PDF device (the only kind when no printer is installed) needs a file
    // it can write: a file the user may write, or a new one in a folder that
    // takes it. Not waiting in the open should a pipe be in its place.
    const QString file = m_device->outputFileName();
    if (file.isEmpty()) return false;
    const FileBytesWrite check = CheckFileWritable(file);
    refusal->problem = check.problem;
    refusal->systemText = check.error;
    return check.ok;
}

QString Printer::DeviceName() const {
    if (!m_device->outputFileName().isEmpty()) return QuotedPath(m_device->outputFileName());
    return m_device->printerName().isEmpty() ? QStringLiteral("プリンターがありません。") : m_device->printerName();
}

QPagedPaintDevice *Printer::NewTarget() {
    if (m_device->outputFormat() != QPrinter::PdfFormat) return m_device.get();
    // The printer's own PDF writer wrote into the file as it went, so a
    // failed print left a PDF cut short, and its write that had failed once
    // wrote nothing more for the rest of the run. A writer of this document
    // alone, made like the printer's, writes the same bytes into memory.
    m_pdfBytes = std::make_unique<QBuffer>();
    m_pdfBytes->open(QIODevice::WriteOnly);
    m_pdf = std::make_unique<QPdfWriter>(m_pdfBytes.get());
    m_pdf->setPageLayout(m_device->pageLayout());
    m_pdf->setResolution(m_device->resolution());
    m_pdf->setPdfVersion(m_device->pdfVersion());
    m_pdf->setTitle(m_device->docName());
    m_pdf->setCreator(m_device->creator());
    return m_pdf.get();
}

bool Printer::StartDoc(Refusal *refusal) {
    if (m_painter && m_painter->isActive()) return true;
    Refusal why;
    // A device that cannot start is never painted on.
    m_painter = std::make_unique<QPainter>();
    if (!CanStart(&why) || !m_painter->begin(m_target = NewTarget())) {
        m_painter.reset();
        m_pdf.reset();
        m_pdfBytes.reset();
        why.device = DeviceName();
        if (refusal) *refusal = why;
        return false;
    }
    m_painter->setFont(m_font);
    CurrentX = 0;
    CurrentY = 0;
    return true;
}

void Printer::Print(const QString &text) {
    if (!m_painter) return;
    const double k = DotsPerMillimetre();
    m_painter->setPen(Qt::black);
    m_painter->drawText(QPointF(CurrentX * k, CurrentY * k + Metrics().ascent()), text);
    CurrentX = 0;
    CurrentY += TextHeight(text);
}

void Printer::Line(double x1, double y1, double x2, double y2, int bgr) {
    if (!m_painter) return;
    const double k = DotsPerMillimetre();
    m_painter->setPen(QPen(ColorFromBgr(bgr), DrawWidth));
    m_painter->drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::NewPage() {
    if (!m_painter) return;
    m_target->newPage();
    CurrentX = 0;
    CurrentY = 0;
}

bool Printer::EndDoc(Refusal *failure) {
    if (!m_painter) return true;
    const bool ended = m_painter->end();
    m_painter.reset();
    FileBytesWrite written;
    written.ok = true;
    if (m_pdf) {
        m_pdf.reset();
        // Beside the file under a name of its own first: the file of that
        // name is replaced only by the whole document.
        if (ended) written = WriteFileBytes(m_device->outputFileName(), m_pdfBytes->data());
        m_pdfBytes.reset();
    }
    if ((!ended || !written.ok) && failure) {
        failure->device = DeviceName();
        failure->problem = written.problem;
        failure->systemText = written.error;
    }
    return ended && written.ok;
}

void Printer::AbortDoc() {
    if (!m_painter) return;
    // A PDF document was not written anywhere yet: it is dropped.
    if (!m_pdf) m_device->abort();
    if (m_painter->isActive()) m_painter->end();
    m_painter.reset();
    m_pdf.reset();
    m_pdfBytes.reset();
}

}  // namespace brennvik
