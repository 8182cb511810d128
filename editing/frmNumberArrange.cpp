/*
 * A modeless renumber dialog. It reads the digit count, start number, step and switches, renumbers
 * the pane's text from the caret or from the top, and writes the result back in one write.
 * ReadOptions checks the boxes first. The digit, skip and space choices are stored with
 * SaveRenumberSettings only after RenumberText reports that every number fits. Form_Load reads the
 * stored choices back, so the dialog reopens with them. MCheck looks for an end code in the shared
 * subject between g_CaretPos and g_LineEndPos.
 */
#include "frmNumberArrange.h"

#include "dialog_boxes.h"
#include "document_search.h"
#include "renumber.h"
#include "renumber_settings.h"
#include "search_state.h"
#include "platform/BusyPointer.h"
#include "platform/DialogWindows.h"
#include "platform/MsgBox.h"
#include "platform/RichTextPane.h"
#include "workspace/document_slots.h"
#include "workspace/frmMain.h"
#include "workspace/runtime.h"
#include "workspace/workspace_state.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace brennvik {

// Becomes null once the dialog deletes itself on close.
QPointer<frmNumberArrange> g_frmNumberArrange;

namespace {

const QString kTitle = QStringLiteral("シーケンスナンバーアレンジ");
// Built from kLargestSequenceNumber, so the limit named in the message follows the constant.
const QString kStartOrStepMessage = QStringLiteral("開始番号と番号の加算量は、番号が ") +
                                    QString::number(kLargestSequenceNumber) +
                                    QStringLiteral(" を超えない 0 以上の整数を入力してください。");

// A whole number of 0 or more written in the box, else false. Digits are
// read exactly up to the largest sequence number; another numeric form
// ("1e3", "10.0") only as far as a double holds every whole number.
bool ReadWholeNumber(const QLineEdit *box, qint64 *value) {
    const QString text = box->text().trimmed();
    bool digits = false;
    // Plain digits with an optional sign: "12" is read exactly and "-3" is refused below. "1e3",
    // "10.0" and values too large for qint64 fail here and go to the double path.
    const qint64 exact = text.toLongLong(&digits);
    if (digits) {
        if (exact < 0) return false;
        *value = exact;
        return true;
    }
    double v = 0;
    // 9007199254740992 is 2^53. Above it a double skips whole numbers, so larger values are
    // refused. "10.5" fails the floor test, and NaN fails it too because NaN never equals itself.
    if (!TryParseNumber(text, &v) || v != std::floor(v) || v < 0 || v > 9007199254740992.0) return false;
    *value = qint64(v);
    return true;
}

}  // namespace

frmNumberArrange::frmNumberArrange(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNumberArrange"));
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    // Makes a named box with its initial text and a tooltip of examples.
    auto box = [&](const char *name, const char *text, const char *tip) {
        QLineEdit *b = Named(new QLineEdit(QString::fromUtf8(text), this), name);
        b->setToolTip(QString::fromUtf8(tip));
        return b;
    };
    Label1 = Named(new QLabel(QStringLiteral("番号の桁数"), this), "Label1");
    DigitNo = box("DigitNo", "3", "3=N000 , 4=N0000...");
    Label3 = Named(new QLabel(QStringLiteral("開始番号"), this), "Label3");
    StartNo = box("StartNo", "1", "100=N100, N101...");
    Label2 = Named(new QLabel(QStringLiteral("番号の加算量"), this), "Label2");
    AddNo = box("AddNo", "1", "1=N001, N002...");
    Frame1 = Named(new QGroupBox(QStringLiteral("ｽﾍﾟｰｽ"), this), "Frame1");
    WithoutSpace = Named(new QRadioButton(QStringLiteral("無し"), Frame1), "WithoutSpace");
    WithoutSpace->setToolTip(QStringLiteral("N000X100..."));
    With1Space = Named(new QRadioButton(QStringLiteral("１個"), Frame1), "With1Space");
    With1Space->setToolTip(QStringLiteral("N000 X100..."));
    With5Space = Named(new QRadioButton(QStringLiteral("５個"), Frame1), "With5Space");
    With5Space->setToolTip(QStringLiteral("N000     X100..."));
    // Five spaces is the choice unless the stored setting picks another.
    With5Space->setChecked(true);
    auto *spaces = new QHBoxLayout(Frame1);
    for (QRadioButton *o : {WithoutSpace, With1Space, With5Space}) spaces->addWidget(o);
    FromTop = Named(new QCheckBox(QStringLiteral("先頭から開始"), this), "FromTop");
    StopM02 = Named(new QCheckBox(QStringLiteral("M02及びRTSで停止"), this), "StopM02");
    Continue = Named(new QCheckBox(QStringLiteral("連続番号"), this), "Continue");
    NoDelete = Named(new QCheckBox(QStringLiteral("番号の削除"), this), "NoDelete");
    BSkip = Named(new QCheckBox(QStringLiteral("N000/ → /N000"), this), "BSkip");
    Command1 = Named(new QPushButton(QStringLiteral("実行"), this), "Command1");
    Cancel = Named(new QPushButton(QStringLiteral("キャンセル"), this), "Cancel");
    for (QPushButton *b : {Command1, Cancel}) b->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(DigitNo, 0, 1);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(StartNo, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(AddNo, 2, 1);
    grid->addWidget(Frame1, 3, 0, 1, 2);
    int row = 0;
    // The five switches stack in column 2, rows 0 to 4.
    for (QCheckBox *c : {FromTop, StopM02, Continue, NoDelete, BSkip}) grid->addWidget(c, row++, 2);
    grid->addWidget(Command1, 0, 3);
    grid->addWidget(Cancel, 1, 3);

    connect(Command1, &QPushButton::clicked, this, &frmNumberArrange::Command1_Click);
    connect(Cancel, &QPushButton::clicked, this, &frmNumberArrange::Cancel_Click);
    connect(NoDelete, &QCheckBox::toggled, this, &frmNumberArrange::NoDelete_Click);
    connect(StopM02, &QCheckBox::toggled, this, &frmNumberArrange::StopM02_Click);
    // Enter walks from digit count to start number to step to the run button.
    SetBoxBehaviour(DigitNo, [this] { StartNo->setFocus(); });
    SetBoxBehaviour(StartNo, [this] { AddNo->setFocus(); });
    SetBoxBehaviour(AddNo, [this] { Command1->setFocus(); });
    Form_Load();
    KeepDesignSize(this);
}

void frmNumberArrange::Form_Load() {
    LoadRenumberSettings();
    // Ticked only when the stored value is exactly 1.
    BSkip->setChecked(g_BDEL == 1);
    // A stored value other than 0, 1 or 5 leaves five spaces chosen.
    if (g_SpaceN == 0) WithoutSpace->setChecked(true);
    if (g_SpaceN == 1) With1Space->setChecked(true);
    if (g_SpaceN == 5) With5Space->setChecked(true);
    // Only the digit count is restored; start and step keep their initial 1.
    DigitNo->setText(NumberText(g_DigitN));
}

void frmNumberArrange::NoDelete_Click() {
    // Deleting numbers needs none of the three boxes, so they are disabled.
    for (QLineEdit *b : {DigitNo, StartNo, AddNo}) b->setEnabled(!NoDelete->isChecked());
}

// Stopping at the end code and continuous numbering exclude each other in the dialog.
void frmNumberArrange::StopM02_Click() { Continue->setEnabled(!StopM02->isChecked()); }

void frmNumberArrange::Cancel_Click() { close(); }

bool frmNumberArrange::MCheck(const QString &code) const {
    // Reads g_CaretPos and g_LineEndPos as they stand; the region ends one before g_LineEndPos.
    return EndCodeInRegion(g_SearchSubject, g_CaretPos, g_LineEndPos - 1, code);
}

bool frmNumberArrange::ReadOptions(RenumberOptions *o) {
    o->deleteNumbers = NoDelete->isChecked();
    // Deleting writes no numbers: the three boxes are disabled and not read.
    if (!o->deleteNumbers) {
        // The digit count is checked first, so a bad digit count is reported before bad start or
        // step values.
        if (!DigitCountFromText(DigitNo->text(), &o->digits)) {
            MsgBox(QStringLiteral("番号の桁数は 1 から 9 までの整数を入力してください。"), vbOKOnly | vbExclamation,
                   kTitle);
            return false;
        }
        if (!ReadWholeNumber(StartNo, &o->start) || !ReadWholeNumber(AddNo, &o->step)) {
            MsgBox(kStartOrStepMessage, vbOKOnly | vbExclamation, kTitle);
            return false;
        }
    } else if (!DigitCountFromText(DigitNo->text(), &o->digits)) {
        // When deleting, unreadable digit text falls back to the stored g_DigitN, so the stored
        // setting stays valid.
        o->digits = g_DigitN;
    }
    o->stopAtEnd = StopM02->isChecked();
    o->continuous = Continue->isChecked();
    o->bdel = BSkip->isChecked() ? 1 : 0;
    // One space gives 1, five give 5, none gives 0: the three values Form_Load understands.
    o->spaceN = With1Space->isChecked() ? 1 : With5Space->isChecked() ? 5 : 0;
    return true;
}

void frmNumberArrange::Command1_Click() {
    RichTextPane *pane = CommandPane();
    if (!pane) return;
    RenumberOptions options;
    // Options are checked before the snapshot, so a refused box leaves the search state as it was.
    if (!ReadOptions(&options)) return;
    // The pane as it is now, and its own caret.
    TakeSearchSnapshot(pane);
    // Otherwise renumbering starts at the pane's own caret from the snapshot.
    if (FromTop->isChecked()) g_CaretPos = 0;
    // The hourglass over every window, the pane's too, while the run lasts.
    BusyPointer busy;
    // A number beyond the largest is refused before anything changes.
    bool numbersFit = true;
    const QString renumbered = RenumberText(g_SearchSubject, g_CaretPos, options, &numbersFit);
    if (!numbersFit) {
        // The normal pointer comes back before the message, while the busy object is still in
        // scope.
        busy.Restore();
        MsgBox(kStartOrStepMessage, vbOKOnly | vbExclamation, kTitle);
        return;
    }
    // Settings are stored only after a run that succeeds.
    g_DigitN = int16_t(options.digits);
    g_BDEL = int16_t(options.bdel);
    g_SpaceN = int16_t(options.spaceN);
    SaveRenumberSettings();
    close();
    g_SearchSubject = renumbered;
    // The caret ends at the end of the renumbered text.
    WriteSearchSubject(pane, int(g_SearchSubject.size()));
}

frmNumberArrange *LoadNumberArrangeDialog() {
    if (!g_frmNumberArrange) g_frmNumberArrange = new frmNumberArrange(g_frmMain);
    return g_frmNumberArrange;
}

}  // namespace brennvik
