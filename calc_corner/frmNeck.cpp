/*
 * Builds the neck-shape calculator window: five input boxes, ten result boxes holding points and a
 * centre, a choice of circle position, and buttons that insert single points or the whole profile
 * into the document. The constructor creates every box before laying them out, and only then calls
 * Recalc, so the first computation sees the default position, Option2. Computation goes through
 * Compute to RecalcNeck. The forward and reverse buttons build their lines from ReadForm and
 * insert them through InsertProfile.
 */
#include "frmNeck.h"

#include "neck.h"
#include "platform/ControlNames.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brennvik {

// A QPointer becomes null once the window is destroyed, so Neck_Click can tell whether a window
// still exists.
QPointer<frmNeck> g_frmNeck;

namespace {

// Each entry pairs a label name and caption with the box it labels and a grid row and column. Rows
// 2 to 6 hold the result pairs, and the constructor puts their insert buttons in column 4 of those
// same rows.
const LabelledBox kCells[] = {
    {"Label1", "底径　X", "Text1", 0, 0},   {"Label2", "端面　Z", "Text2", 0, 2},  {"Label3", "R", "Text3", 0, 4},
    {"Label4", "角度　A", "Text4", 1, 0},   {"Label5", "始点　X", "Text5", 1, 2},
    {"Label6", "P 1　  X", "Text6", 2, 0},  {"Label7", "Z", "Text7", 2, 2},
    {"Label8", "P 2　  X", "Text8", 3, 0},  {"Label9", "Z", "Text9", 3, 2},
    {"Label10", "P 3　  X", "Text10", 4, 0}, {"Label11", "Z", "Text11", 4, 2},
    {"Label12", "I", "Text12", 5, 0},       {"Label13", "K", "Text13", 5, 2},
    {"Label14", "P 4　  X", "Text14", 6, 0}, {"Label15", "Z", "Text15", 6, 2},
};

}  // namespace

frmNeck::frmNeck() : DrawingCalculatorWindow("frmNeck", QStringLiteral("ヌスミ形状")) {
    Text1 = InputBox("Text1");
    Text2 = InputBox("Text2");
    Text3 = InputBox("Text3");
    Text4 = InputBox("Text4");
    Text5 = InputBox("Text5");
    using Box = QLineEdit *frmNeck::*;
    // Member pointers let one loop assign each result box together with its object name.
    const std::pair<Box, const char *> results[] = {
        {&frmNeck::Text6, "Text6"},   {&frmNeck::Text7, "Text7"},   {&frmNeck::Text8, "Text8"},
        {&frmNeck::Text9, "Text9"},   {&frmNeck::Text10, "Text10"}, {&frmNeck::Text11, "Text11"},
        {&frmNeck::Text12, "Text12"}, {&frmNeck::Text13, "Text13"}, {&frmNeck::Text14, "Text14"},
        {&frmNeck::Text15, "Text15"},
    };
    for (const auto &[member, name] : results) this->*member = ResultBox(name);

    auto *grid = new QGridLayout;
    PlaceLabelledBoxes(grid, kCells, 80);
    Command8 = PointInsertButton("Command8", Text6, Text7);
    Command1 = PointInsertButton("Command1", Text8, Text9);
    Command3 = PointInsertButton("Command3", Text10, Text11);
    Command6 = CentreInsertButton("Command6", Text12, Text13);
    Command4 = PointInsertButton("Command4", Text14, Text15);
    // Starting at row 2 keeps each button beside its pair: Command8 with Text6/Text7 on row 2, and
    // so on down to Command4 with Text14/Text15 on row 6.
    int row = 2;
    for (QPushButton *insert : {Command8, Command1, Command3, Command6, Command4}) grid->addWidget(insert, row++, 4, 1, 2);

    Frame1 = Named(new QGroupBox(QStringLiteral("円の位置"), this), "Frame1");
    auto *positions = new QGridLayout(Frame1);
    Option1 = RecalcOption(Frame1, "Option1", QStringLiteral("4"));
    Option2 = RecalcOption(Frame1, "Option2", QStringLiteral("3"));
    Option3 = RecalcOption(Frame1, "Option3", QStringLiteral("1"));
    Option4 = RecalcOption(Frame1, "Option4", QStringLiteral("2"));
    positions->addWidget(Option1, 0, 0);
    positions->addWidget(Option2, 0, 1);
    positions->addWidget(Option3, 1, 0);
    positions->addWidget(Option4, 1, 1);
    Option2->setChecked(true);

    Frame2 = Named(new QGroupBox(QStringLiteral("一括挿入"), this), "Frame2");
    Command9 = Button("Command9", QStringLiteral("正方向"), [this] { Command9_Click(); });
    Command5 = Button("Command5", QStringLiteral("逆方向"), [this] { Command5_Click(); });
    auto *batch = new QHBoxLayout(Frame2);
    batch->addWidget(Command9);
    batch->addWidget(Command5);
    Command7 = Button("Command7", QStringLiteral("印　刷"), [this] { PrintWindow(); });
    Command2 = Button("Command2", QStringLiteral("キャンセル"), [this] { Command2_Click(); });

    Label20 = Label("Label20", QStringLiteral("※底径が分からない場合は『２直線に接する円』を使用してください。"));

    auto *side = new QVBoxLayout;
    side->addWidget(Frame1);
    side->addWidget(Frame2);
    side->addStretch();
    side->addWidget(Command7);
    side->addWidget(Command2);
    LayOut(grid, side, {Label20});

    // The list closes on Text1, leading from the last input back to the first.
    SetEnterOrder({Text1, Text2, Text3, Text4, Text5, Text1});
    RecalcWhenPictureFocused();
    Text1->setFocus();
    Recalc();
}

void frmNeck::Command9_Click() { InsertProfile(NeckForwardLines(ReadForm())); }

void frmNeck::Command5_Click() { InsertProfile(NeckReverseLines(ReadForm())); }

void frmNeck::InsertProfile(const QStringList &lines) {
    // The lines go in as one insertion, so that one Undo takes back the
    // whole profile; without a profile the selection stays.
    if (!lines.isEmpty()) Insert(lines.join(QString()));
}

void frmNeck::Command2_Click() { close(); }

// The window's computation hook passes the form and drawing straight to RecalcNeck.
void frmNeck::Compute(CalcForm &form, Drawing &drawing) { RecalcNeck(form, drawing); }

// The window is reached through g_frmNeck, the same pointer that holds the shown window.
void Neck_Click() { ShowCalculator(g_frmNeck); }

}  // namespace brennvik
