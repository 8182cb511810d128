#include "FontDialog.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QLocale>

#include <memory>

namespace brennvik {

namespace {
FontDialogResponder &Responder() {
    static FontDialogResponder responder;
    return responder;
}

// The size a size box holds; 0 when it holds none.
double TypedSize(const QString &text) {
    bool ok = false;
    const double size = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && size > 0 ? size : 0;
}

// The toolkit's size box takes whole numbers only: "10.5" typed became
// "105". Here it takes a size with a decimal point, which the sample, and
// so the font chosen, takes as typed.
void TakeDecimalSizes(QFontDialog &dialog) {
    QLineEdit *box = nullptr;
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        if (qobject_cast<const QIntValidator *>(edit->validator())) box = edit;
    auto *sample = dialog.findChild<QLineEdit *>(QStringLiteral("qt_fontDialog_sampleEdit"));
    if (!box || !sample) return;
    auto *validator = new QDoubleValidator(kSmallestFontSize, kLargestFontSize, 2, box);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    box->setValidator(validator);
    // The toolkit reads the box as a whole number and anything else as no
    // size; this runs after it and puts the sample at the size typed.
    QObject::connect(box, &QLineEdit::textChanged, &dialog, [sample](const QString &text) {
        bool whole = false;
        text.toInt(&whole);
        const double size = TypedSize(text);
        if (whole || size <= 0) return;
        QFont font = sample->font();
        font.setPointSizeF(size);
        sample->setFont(font);
    });
    // Another face or style makes the toolkit write its own whole size into
    // the box, unheard: after a decimal size that is 0. The size typed goes
    // back in, as a whole one stays. (The user's edits are told before the
    // toolkit hears of them.)
    auto typed = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textEdited, &dialog, [typed](const QString &text) { *typed = text; });
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, [box, typed] {
        if (box->text() != *typed && TypedSize(box->text()) <= 0 && TypedSize(*typed) > 0) box->setText(*typed);
    });
}

bool RunDialog(FontChoice &answer, const QString &title) {
    QFont preset(answer.name);
    if (answer.size > 0) preset.setPointSizeF(answer.size);
    QFontDialog dialog(preset, QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    TakeDecimalSizes(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont chosen = dialog.selectedFont();
    answer = {chosen.family(), chosen.pointSizeF()};
    return true;
}
}  // namespace

void SetFontDialogResponder(FontDialogResponder responder) { Responder() = std::move(responder); }

bool ShowFontDialog(FontChoice &choice, const QFont &shown, const QString &title) {
    // The face the user sees, not the name asked for.
    const QString shownFace = QFontInfo(shown).family();
    FontChoice answer{shownFace, choice.size};
    const bool ok = Responder() ? Responder()(answer) : RunDialog(answer, title);
    if (!ok) return false;
    if (answer.name == shownFace) answer.name = choice.name;
    choice = answer;
    return true;
}

}  // namespace brennvik
