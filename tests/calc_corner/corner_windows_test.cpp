// The chamfer and relief-groove windows as the user meets them: opened from
// the menu and the toolbar, filled along their Enter order, and inserting
// into a document.
#include "calc_corner/frmChamfer.h"
#include "calc_corner/frmNeck.h"
#include "calc_tangent/CalcPicture.h"
#include "calc_tangent/qt_printing.h"
#include "calc_tangent/calculator_window_fixture.h"
#include "support/undo_steps.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace brennvik {
namespace {

// Each test starts from the fixture's document "AAA\r\nBBB\r\n" with "BBB" selected, so inserted
// lines replace that line.
class CornerWindowsTest : public CalculatorWindowFixture {
protected:
    // Gathers the boxes' texts in the given order, so one comparison checks several result boxes
    // and a failure shows all of them together.
    static QStringList Texts(std::initializer_list<QLineEdit *> boxes) {
        QStringList texts;
        for (QLineEdit *box : boxes) texts << box->text();
        return texts;
    }
};

TEST_F(CornerWindowsTest, ChamferOpensFromTheLastEntryAndTheToolbarAsOneInstance) {
    // OpenFromEntry returns null when the entry opened no window, so the ASSERT stops the test
    // before any dereference.
    frmChamfer *w = OpenFromEntry("Chamfer", g_frmChamfer);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "面取り");
    EXPECT_EQ(w->Text4->text(), "45");
    // The object name in the failure message tells which of the three options was not checked.
    for (QRadioButton *on : {w->OD, w->Option1, w->Option3}) EXPECT_TRUE(on->isChecked()) << on->objectName().toStdString();
    // Computed on opening: the bare corner.
    EXPECT_EQ(w->Picture1->Primitives().size(), 4u);
    // The first "面取り" of the menu is another calculator's.
    EXPECT_NE(m_main->ClosPoint->actions().first(), m_main->Entry(QStringLiteral("Chamfer")));

    // Text1 is changed before the toolbar click: a fresh window would bring a new global pointer
    // and the default text, so the same pointer and a kept "50" show the open window was reused.
    w->Text1->setText(QStringLiteral("50"));
    m_main->tbToolBar_ButtonClick(m_main->ToolButtonByKey(QStringLiteral("面取り")));
    EXPECT_EQ(g_frmChamfer, w);
    EXPECT_EQ(w->Text1->text(), "50");

    w->Command3->click();
    // The closed window is deleted only once its deferred-delete event is processed, so the events
    // are flushed before the QPointer is checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(g_frmChamfer);
}

TEST_F(CornerWindowsTest, ChamferRecomputesAsTheChamferIsTypedAndInsertsItsTwoLines) {
    frmChamfer *w = OpenFromEntry("Chamfer", g_frmChamfer);
    ASSERT_TRUE(w);
    // Each pair is a box and the box that Enter must move focus to; Enter in Text6 ends at Text7.
    const std::pair<QLineEdit *, QLineEdit *> order[] = {{w->Text1, w->Text2}, {w->Text2, w->Text3},
                                                         {w->Text3, w->Text4}, {w->Text4, w->Text5},
                                                         {w->Text5, w->Text6}, {w->Text6, w->Text7}};
    for (const auto &[box, next] : order) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(next->hasFocus()) << box->objectName().toStdString();
    }
    // The nose radius is no tab stop.
    EXPECT_FALSE(w->Text7->focusPolicy() & Qt::TabFocus);

    // With only X 50 and Z 0 filled in, the four results stay empty until C is typed.
    TypeAndEnter(w->Text1, "50");
    TypeAndEnter(w->Text2, "0");
    EXPECT_EQ(Texts({w->Text8, w->Text9, w->Text10, w->Text11}), QStringList({"", "", "", ""}));
    // No Enter, no leaving the box: every change of C recomputes.
    w->Text3->setFocus();
    QTest::keyClicks(w->Text3, QStringLiteral("1"));
    EXPECT_EQ(Texts({w->Text8, w->Text9, w->Text10, w->Text11}), QStringList({"47.999", "0", "50", "-1"}));
    w->Text7->setFocus();
    QTest::keyClicks(w->Text7, QStringLiteral("0.4"));
    EXPECT_EQ(Texts({w->Text8, w->Text9, w->Text10, w->Text11}), QStringList({"47.531", "0", "50", "-1.235"}));
    // The option moves both Z results by 0.8 (0 to 0.8, -1.235 to -0.435), while both X results
    // stay the same.
    w->Option4->click();
    EXPECT_EQ(Texts({w->Text8, w->Text9, w->Text10, w->Text11}), QStringList({"47.531", "0.8", "50", "-0.435"}));

    w->Command1->click();
    w->Command2->click();
    // The two inserted lines take the place of "BBB", and the line end that followed it gives the
    // final empty line.
    EXPECT_EQ(m_pane->Text(), "AAA\r\nN000 G01 X47.531 Z0.8\r\nN000     X50 Z-0.435\r\n\r\n");

    // 90 degrees, pasted over 45: the red failure text, the boxes as they were.
    w->Text4->setFocus();
    // Selecting all and inserting replaces "45" with "90" as a paste would; the result boxes keep
    // the values from the last successful computation.
    w->Text4->selectAll();
    w->Text4->insert(QStringLiteral("90"));
    EXPECT_EQ(w->Picture1->property("printedTexts").toStringList().last(), "交点が求まりません!!");
    EXPECT_EQ(Texts({w->Text8, w->Text9, w->Text10, w->Text11}), QStringList({"47.531", "0.8", "50", "-0.435"}));
}

TEST_F(CornerWindowsTest, ChamferKeepsTheReadoutShownOverItsBackground) {
    frmChamfer *w = OpenFromEntry("Chamfer", g_frmChamfer);
    ASSERT_TRUE(w);
    // The readout must stay visible both over the drawing and near the window's lower right
    // corner.
    QTest::mouseMove(w->Picture1, QPoint(10, 10));
    EXPECT_TRUE(w->Picture3->isVisible());
    QTest::mouseMove(w, QPoint(w->width() - 5, w->height() - 5));
    EXPECT_TRUE(w->Picture3->isVisible());
}

TEST_F(CornerWindowsTest, NeckOpensFromItsEntryAndTheToolbarAndInsertsTheProfile) {
    frmNeck *w = OpenFromEntry("Neck", g_frmNeck);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "ヌスミ形状");
    EXPECT_TRUE(w->Option2->isChecked());
    m_main->tbToolBar_ButtonClick(m_main->ToolButtonByKey(QStringLiteral("ヌスミ形状")));
    EXPECT_EQ(g_frmNeck, w);

    // Enter goes round the five inputs.
    const std::pair<QLineEdit *, QLineEdit *> order[] = {
        {w->Text1, w->Text2}, {w->Text2, w->Text3}, {w->Text3, w->Text4}, {w->Text4, w->Text5}, {w->Text5, w->Text1}};
    // Unlike the chamfer window, Enter in the last box, Text5, goes back to Text1.
    for (const auto &[box, next] : order) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(next->hasFocus()) << box->objectName().toStdString();
    }

    // The option is set before the inputs are filled, so the last Enter computes with it.
    w->Option1->click();
    for (const auto &[box, text] :
         {std::pair{w->Text1, "20"}, {w->Text2, "0"}, {w->Text3, "0.4"}, {w->Text4, "30"}, {w->Text5, "30"}})
        TypeAndEnter(box, text);
    EXPECT_EQ(Texts({w->Text6, w->Text7, w->Text8, w->Text9, w->Text10, w->Text11, w->Text12, w->Text13, w->Text14,
                     w->Text15}),
              QStringList({"20.8", "0", "20", "-0.4", "20.107", "-0.601", "0.346", "0.2", "30", "-9.168"}));
    // Only the first of the four point labels starts with a space.
    EXPECT_EQ(w->Picture1->property("printedTexts").toStringList(), QStringList({" 1", "2", "3", "4"}));

    w->Command9->click();
    w->Command6->click();
    w->Command5->click();
    // The three clicks replace the selected "BBB", so the expected text starts with "AAA" and ends
    // with the empty line left after the selection.
    EXPECT_EQ(m_pane->Text(),
              "AAA\r\n"
              "N000 G01 X30 Z-9.168\r\n"
              "N000     X20.107 Z-0.601\r\n"
              "N000 G03 X20.8 Z0 L0.4\r\n"
              " I0.346 K0.2\r\n"
              "N000 G01 X20.8 Z0\r\n"
              "N000 G02 X20.107 Z-0.601 L0.4\r\n"
              "N000 G01 X30 Z-9.168\r\n"
              "\r\n");
}

// Each line of a batch insert was an undo step of its own: one Undo took
// back only the last of the three lines.
TEST_F(CornerWindowsTest, EachBatchInsertOfTheNeckIsOneUndo) {
    frmNeck *w = OpenFromEntry("Neck", g_frmNeck);
    ASSERT_TRUE(w);
    for (const auto &[box, text] :
         {std::pair{w->Text1, "30"}, {w->Text2, "-20"}, {w->Text3, "1"}, {w->Text4, "30"}, {w->Text5, "40"}})
        TypeAndEnter(box, text);
    m_pane->LoadText(m_pane->Text());  // as opened: nothing to undo yet
    // Offset 5 is just after "AAA\r\n", the start of the second line.
    m_pane->SetSelStart(5);
    HeldTexts held(m_pane);
    // Typed letters appear in upper case: "(a)" is expected as "(A)", and the later "b" as the
    // first "B" of "BBBB".
    held.Edit([&] { QTest::keyClicks(m_pane, "(a)"); });
    // One click of this button inserts three lines within a single Edit.
    held.Edit([&] { w->Command9->click(); });
    held.Edit([&] { w->Command5->click(); });
    // This typing comes after both inserts and lands just in front of the old "BBB".
    held.Edit([&] { QTest::keyClicks(m_pane, "b"); });
    EXPECT_EQ(held.Held().last().toStdString(),
              "AAA\r\n"
              "(A)N000 G01 X40 Z-10.072\r\n"
              "N000     X30.267 Z-18.5\r\n"
              "N000 G02 X32 Z-20 L1\r\n"
              "N000 G01 X32 Z-20\r\n"
              "N000 G03 X30.267 Z-18.5 L1\r\n"
              "N000 G01 X40 Z-10.072\r\n"
              "BBBB\r\n");
    held.ExpectEachUndoShowsTheTextBefore();
}

}  // namespace
}  // namespace brennvik
