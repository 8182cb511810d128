#include "PrinterDialog.h"

#include "Printer.h"

#include <QApplication>
#include <QChildEvent>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

namespace brennvik {

namespace {
PrinterSetupResponder &Responder() {
    static PrinterSetupResponder responder;
    return responder;
}

// The properties the dialog opens hold, beside the paper and the
// orientation, a tab of the print service's job options (when to print,
// billing, priority, banner pages): no part of setting up the printer, and
// lost on a listing written to a PDF file. The tab is taken out when the
// properties are made ready to show.
class JobOptionsRemover : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::ChildPolished)
            for (QTabWidget *tabs : static_cast<QChildEvent *>(event)->child()->findChildren<QTabWidget *>())
                for (int i = tabs->count() - 1; i >= 0; --i)
                    if (tabs->widget(i)->inherits("QCupsJobWidget")) tabs->removeTab(i);
        return QObject::eventFilter(watched, event);
    }
};

bool RunDialog(QPrinter *printer) {
    QPrintDialog dialog(printer, QApplication::activeWindow());
    JobOptionsRemover remover;
    dialog.installEventFilter(&remover);
    // Only the printer and its properties are set up here. The properties
    // button, where the toolkit keeps the paper and the orientation, shows
    // only with the page size.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setWindowTitle(QStringLiteral("プリンターの設定"));
    for (QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>()) {
        // Choosing prints nothing yet: the button only confirms the choice.
        if (QPushButton *ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
        // The button that opens the toolkit's print options (a page range,
        // copies, collating, reverse order, odd or even pages) goes: File >
        // プリント always prints the whole listing once, in page order.
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::ResetRole) b->hide();
    }
    return dialog.exec() == QDialog::Accepted;
}
}  // namespace

void SetPrinterSetupResponder(PrinterSetupResponder responder) { Responder() = std::move(responder); }

bool ShowPrinterSetupDialog(int *orientation) {
    Printer &printer = Printer::Instance();
    const int before = printer.Orientation();
    printer.SetOrientation(*orientation);
    const bool ok = Responder() ? Responder()(printer.Device()) : RunDialog(printer.Device());
    if (!ok) {
        printer.SetOrientation(before);
        return false;
    }
    *orientation = printer.Orientation();
    return true;
}

}  // namespace brennvik
