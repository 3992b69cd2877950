/*
 * Tests a sign picker, made of a grid and a name list, and a combo box for colours, fonts and
 * character sets. A fake source supplies the entries and a recording hook stands in for the
 * drawing, so no real library is needed. In the grid an entry sits at column + row x 4, and grid,
 * name list and index must agree after each pick. In the colour combo the free colour takes item 0
 * and shifts the table's entries down by one. Signal counts run on through a test, so a step put
 * in between changes the numbers after it.
 */
#include "ui/controls/SignBox.h"

#include "base/QuarvoTexts.h"
#include "support/ModelTester.h"
#include "support/QuarvoTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace quarvo;

namespace {

// Ten signs "S0" ... "S9" in the library "Signs" and three colours in the table "Colours"; nothing else is loaded.
// The colour dialog answers with Answer (Confirm) and counts its calls.
class TFakeSignSource : public TSignEntrySource {
public:
    // Decides by style and table name together. Styles other than these two, and tables such as
    // "Missing", count as not loaded.
    bool Available(TSignStyle Style, const TSignTables& Tables) const override {
        return (Style == TSignStyle::sbsVector && Tables.SignTab == QStringLiteral("Signs")) ||
               (Style == TSignStyle::sbsColor && Tables.ColrTab == QStringLiteral("Colours"));
    }
    // Does not look at the table: a control that asked for the count without asking Available
    // first would show ten signs for "Missing" and fail the tests.
    int Count(TSignStyle Style, const TSignTables&) const override {
        return Style == TSignStyle::sbsVector ? 10 : 3;
    }
    QString EntryName(TSignStyle, const TSignTables&, int Index) const override {
        return QStringLiteral("S%1").arg(Index);
    }
    int IndexOfName(TSignStyle, const TSignTables&, const QString& Name) const override {
        // Reads the number behind the S, so "S4" gives 4; a name that starts otherwise gives -1.
        return Name.startsWith(QLatin1Char('S')) ? Name.mid(1).toInt() : -1;
    }
    // Index must be from 0 to 2, as the array is read without a range check.
    TColor ColorOfEntry(TSignStyle, const TSignTables&, int Index) const override { return Colours[size_t(Index)]; }
    int IndexOfColor(TSignStyle, const TSignTables&, TColor Color) const override {
        const auto found = std::find(Colours.begin(), Colours.end(), Color);
        return found == Colours.end() ? -1 : int(found - Colours.begin());
    }
    bool ExecuteColorDialog(QWidget*, TColor& Color, const QString& ColorTable) override {
        ++DialogCalls;
        EXPECT_EQ(ColorTable, QStringLiteral("Colours"));
        // On cancel Color is left as it came in, so a caller that ignored the result would still
        // see its old colour.
        if (Confirm) Color = Answer;
        return Confirm;
    }
    // The low byte is red, so these are red, green and blue in that order. The swatch checks below
    // rely on the same byte order.
    std::array<TColor, 3> Colours{0x0000FF, 0x00FF00, 0xFF0000};
    bool Confirm = false;
    TColor Answer = 0x123456;
    int DialogCalls = 0;
};

struct TDrawCall {
    TSignStyle Style;
    int Index;
    bool DefaultColor;
};
// Stands at namespace scope because RecordDraw is a free function and has no fixture to write to.
// SetUp empties it so that no calls carry over from an earlier test.
std::vector<TDrawCall> DrawCalls;

// Paints nothing. Pixels checked in a test therefore come from the control's own drawing.
void RecordDraw(QPainter*, TSignStyle SgnStyle, const TSignTables&, int SgnIdx, bool UseDefaultVectorColor,
                const QRect&) {
    DrawCalls.push_back({SgnStyle, SgnIdx, UseDefaultVectorColor});
}

class SignBoxTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Source and hook are set before a test builds its controls, which take their entries and
        // cell drawing from them.
        SignEntrySource = &Source;
        SignCellDrawHook = &RecordDraw;
        DrawCalls.clear();
    }
    // A shown sign box of 4 columns and 2 visible rows over the ten signs.
    TSignBox* SignBox(QWidget& Form, const QString& Library) {
        auto* box = new TSignBox(&Form);
        // Attached before the size, table and style are set, so the tester is already on the model
        // while these change it.
        quarvo::test::AttachModelTester(box->SgnGrid()->model());
        box->setGeometry(0, 0, 240, 200);
        box->SetColRowCnt(4, 2);
        // The fake offers entries for the table and the style together, so the ten signs need both
        // this call and the next.
        box->SetSignTable(Library);
        box->SetSgnStyle(TSignStyle::sbsVector);
        Form.show();
        return box;
    }
    TFakeSignSource Source;
};

void ClickCell(TSgnDrawGrid* Grid, int Col, int Row) {
    // Two rows are visible, so a cell in row 2 may lie outside the viewport and a click at its
    // centre would miss. Note the order too: this helper takes the column first, the model the
    // row.
    Grid->scrollTo(Grid->model()->index(Row, Col));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Grid->visualRect(Grid->model()->index(Row, Col)).center());
}

} // namespace

TEST_F(SignBoxTest, RowsAndIndexFollowTheEntries) {
    QWidget form;
    TSignBox* box = SignBox(form, QStringLiteral("Signs"));
    // Ten entries in 4 columns need 3 rows, and RowCnt + 1 is 3 as well. With RowCnt raised to 3
    // below, the second figure wins and gives 4.
    EXPECT_EQ(box->SgnGrid()->RowCount(), 3);
    EXPECT_EQ(box->SgnCBN()->count(), 10);
    box->SetRowCnt(3);
    box->SetSignTable(QStringLiteral("Signs"));
    EXPECT_EQ(box->SgnGrid()->RowCount(), 4) << "RowCnt + 1 when that is more";

    box->SetSgnIndex(6);
    EXPECT_EQ(box->SgnIndex(), 6);
    // Entry 6 is 2 + 1 x 4, that is column 2, row 1.
    EXPECT_EQ(box->SgnGrid()->Selection(), QPoint(2, 1));
    EXPECT_EQ(box->SgnCBN()->currentText(), QStringLiteral("S6"));
    box->SetSgnIndex(-1);
    EXPECT_EQ(box->SgnIndex(), 0);
    // Goes to the last valid entry first, so the fall back to 0 for the index 10 can be told from
    // a call that was simply ignored.
    box->SetSgnIndex(9);
    box->SetSgnIndex(10);
    EXPECT_EQ(box->SgnIndex(), 0) << "the entry count";
    EXPECT_EQ(box->SgnGrid()->Selection(), QPoint(0, 0));

    // A library that is not loaded: an empty grid of RowCnt + 1 rows.
    box->SetSignTable(QStringLiteral("Missing"));
    EXPECT_EQ(box->SgnGrid()->RowCount(), 4);
    box->SetSgnIndex(5);
    EXPECT_EQ(box->SgnIndex(), 0);
    EXPECT_EQ(box->SgnCBN()->count(), 0);
}

TEST_F(SignBoxTest, PickingInTheGridAndTheNameList) {
    QWidget form;
    TSignBox* box = SignBox(form, QStringLiteral("Signs"));
    QSignalSpy changes(box, &TSignBox::SgnChange);
    // Column 1, row 2 is entry 1 + 2 x 4 = 9, the last one. Column 3 of the same row would be 11,
    // which has no entry, so the second click must leave index, selection and signal count alone.
    ClickCell(box->SgnGrid(), 1, 2);
    EXPECT_EQ(box->SgnIndex(), 9);
    EXPECT_EQ(box->SgnCBN()->currentText(), QStringLiteral("S9"));
    EXPECT_EQ(changes.count(), 1);
    ClickCell(box->SgnGrid(), 3, 2);
    EXPECT_EQ(box->SgnIndex(), 9) << "a cell beyond the last entry cannot be picked";
    EXPECT_EQ(box->SgnGrid()->Selection(), QPoint(1, 2));
    EXPECT_EQ(changes.count(), 1);

    box->SgnCBN()->setFocus();
    // Choosing in code sends no SgnChange; the one added to the count comes from the Down key that
    // follows.
    box->SgnCBN()->setCurrentIndex(box->SgnCBN()->findText(QStringLiteral("S4")));
    QTest::keyClick(box->SgnCBN(), Qt::Key_Down);
    EXPECT_EQ(box->SgnCBN()->currentText(), QStringLiteral("S5"));
    EXPECT_EQ(box->SgnIndex(), 5);
    EXPECT_EQ(box->SgnGrid()->Selection(), QPoint(1, 1));
    EXPECT_EQ(changes.count(), 2);

    box->SetShowNames(false);
    // Switching the names off removes the combo box and switching them on builds another, so fetch
    // SgnCBN() anew instead of keeping the pointer.
    EXPECT_EQ(box->SgnCBN(), nullptr);
    box->SetShowNames(true);
    EXPECT_EQ(box->SgnCBN()->count(), 10);
    EXPECT_EQ(box->SgnIndex(), 0) << "the rebuilt name list resets the entry";
}

TEST_F(SignBoxTest, TheArrowKeysPickInTheGridOnlyWithinTheEntries) {
    QWidget form;
    TSignBox* box = SignBox(form, QStringLiteral("Signs"));
    // Keyboard focus needs an active window, which a test run does not give by itself.
    QApplication::setActiveWindow(&form);
    QSignalSpy changes(box, &TSignBox::SgnChange);
    box->SgnGrid()->setFocus();
    ASSERT_EQ(box->SgnGrid()->Selection(), QPoint(0, 0));
    QTest::keyClick(box->SgnGrid(), Qt::Key_Right);
    EXPECT_EQ(box->SgnIndex(), 1);
    EXPECT_EQ(box->SgnCBN()->currentText(), QStringLiteral("S1"));
    EXPECT_EQ(changes.count(), 1);
    // Each Down adds the 4 columns: from 1 to 5 and then to 9.
    QTest::keyClick(box->SgnGrid(), Qt::Key_Down);
    QTest::keyClick(box->SgnGrid(), Qt::Key_Down);
    EXPECT_EQ(box->SgnIndex(), 9);
    EXPECT_EQ(changes.count(), 3);
    // Entry 9 is the last one: the cells right of it hold none.
    QTest::keyClick(box->SgnGrid(), Qt::Key_Right);
    // End aims for the last column, cell 11, which is as empty as cell 10 to the right. Neither
    // key may move the selection or send a signal.
    QTest::keyClick(box->SgnGrid(), Qt::Key_End);
    EXPECT_EQ(box->SgnIndex(), 9);
    EXPECT_EQ(box->SgnGrid()->Selection(), QPoint(1, 2));
    EXPECT_EQ(changes.count(), 3);
    QTest::keyClick(box->SgnGrid(), Qt::Key_Up);
    EXPECT_EQ(box->SgnIndex(), 5);
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(SignBoxTest, CellsAreDrawnByTheHook) {
    QWidget form;
    TSignBox* box = SignBox(form, QStringLiteral("Signs"));
    box->SetSgnColor(true);
    // grab() paints the grid at once, so the calls are recorded without waiting for a paint event.
    box->SgnGrid()->grab();
    ASSERT_FALSE(DrawCalls.empty());
    bool sawFive = false;
    for (const TDrawCall& call : DrawCalls) {
        EXPECT_EQ(call.Style, TSignStyle::sbsVector);
        EXPECT_TRUE(call.DefaultColor);
        sawFive = sawFive || call.Index == 5;
    }
    EXPECT_TRUE(sawFive) << "cell (1, 1) shows entry 1 + 1 x 4";

    SignCellDrawHook = nullptr;
    // With no hook set the grid must still paint; getting through this call is the whole check.
    box->SgnGrid()->grab();
}

TEST_F(SignBoxTest, ColourComboWithAFreeColour) {
    QWidget form;
    auto* combo = new TQuarvoGDIComboBox(&form);
    combo->SetGDIStyle(TSignStyle::sbsColor);
    combo->SetColTab(QStringLiteral("Colours"));
    form.show();
    EXPECT_EQ(combo->count(), 4);
    combo->SetGDIColor(0x00FF00);
    // Green is entry 1 of the table and so item 2 of the list, behind the free colour. A colour
    // outside the table selects item 0, gives the index -1 and is kept as it is.
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(combo->GDIIndex(), 1);
    combo->SetGDIColor(0x0A0B0C);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->GDIIndex(), -1);
    EXPECT_EQ(combo->GDIColor(), 0x0A0B0CU);
    // The two kinds of index outside the table differ: 7 falls back to entry 0, while -1 means the
    // free colour.
    combo->SetGDIIndex(7);
    EXPECT_EQ(combo->GDIIndex(), 0) << "out of range";
    combo->SetGDIIndex(-1);
    EXPECT_EQ(combo->currentIndex(), 0);

    // An arrow key on the closed box moves onto the free colour as onto any entry: no dialog, one change.
    QSignalSpy changes(combo, &TQuarvoGDIComboBox::Change);
    QApplication::setActiveWindow(&form);
    combo->setFocus();
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(Source.DialogCalls, 0);
    EXPECT_EQ(changes.count(), 1);
    // Chosen from the list, the free colour goes through the dialog: a cancelled dialog changes nothing and
    // reports nothing.
    const auto chooseFromList = [&](int AItem) {
        combo->showPopup();
        // A failed ASSERT leaves just this lambda, and the test body goes on after the call.
        ASSERT_TRUE(combo->view()->isVisible());
        combo->view()->setCurrentIndex(combo->model()->index(AItem, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        // Lets work queued by the choice finish before the caller reads the counts.
        QCoreApplication::processEvents();
    };
    combo->setCurrentIndex(1);
    chooseFromList(0);
    EXPECT_EQ(Source.DialogCalls, 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(combo->CustomColor(), 0x0A0B0CU);
    Source.Confirm = true;
    // Moves off the free colour again so that it is chosen anew. Being done in code, this adds no
    // change.
    combo->setCurrentIndex(1);
    chooseFromList(0);
    EXPECT_EQ(Source.DialogCalls, 2);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(combo->GDIColor(), 0x123456U);
    // Another entry from the list opens no dialog; nor does a key after the list was closed.
    chooseFromList(2);
    EXPECT_EQ(Source.DialogCalls, 2);
    EXPECT_EQ(changes.count(), 3);
    // From item 2 the two Up keys pass item 1 and reach item 0, one change for each step: 3
    // becomes 5.
    QTest::keyClick(combo, Qt::Key_Up);
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(Source.DialogCalls, 2);
    EXPECT_EQ(changes.count(), 5);
    // Enter on the free colour opens the dialog and reports no change.
    Source.Answer = 0x654321;
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(Source.DialogCalls, 3);
    EXPECT_EQ(combo->CustomColor(), 0x654321U);
    EXPECT_EQ(changes.count(), 5);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(changes.count(), 6);

    // The items are drawn: the free colour with its caption, the others by the hook.
    DrawCalls.clear();
    QImage image(200, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Item 2 reaches the hook as entry 1. Item 0 is drawn by the combo itself, so a single call is
    // recorded, and being drawn second its swatch lies on top in the shared rectangle.
    combo->DrawItem(&painter, 2, QRect(0, 0, 200, 20));
    combo->DrawItem(&painter, 0, QRect(0, 0, 200, 20));
    painter.end();
    ASSERT_EQ(DrawCalls.size(), 1u);
    EXPECT_EQ(DrawCalls[0].Index, 1);
    // 0x654321 has its red in the low byte, which gives red 0x21, green 0x43 and blue 0x65.
    EXPECT_EQ(image.pixel(30, 10), QColor(0x21, 0x43, 0x65).rgb()) << "the swatch in the free colour";

    // The closed box shows its entry as the list does, through the hook, and never its number as a text.
    combo->SetGDIIndex(1);
    DrawCalls.clear();
    combo->grab();
    ASSERT_EQ(DrawCalls.size(), 1u);
    EXPECT_EQ(DrawCalls[0].Index, 1);
    combo->SetGDIIndex(-1);
    const QImage closed = combo->grab().toImage();
    bool swatch = false;
    // Searches the middle line, since the swatch's place in the closed box depends on the frame
    // around it.
    for (int x = 0; x < closed.width() && !swatch; ++x)
        swatch = closed.pixel(x, closed.height() / 2) == QColor(0x21, 0x43, 0x65).rgb();
    EXPECT_TRUE(swatch) << "the free colour's swatch in the closed box";

    // Without the free colour the shift by one goes too: 3 items remain, and blue is entry 2.
    combo->SetCustomColorStyle(false);
    EXPECT_EQ(combo->count(), 3);
    combo->SetGDIColor(0xFF0000);
    EXPECT_EQ(combo->GDIIndex(), 2);
}

TEST_F(SignBoxTest, StylesWithoutEntriesAndCharacterSets) {
    TQuarvoGDIComboBox combo;
    combo.SetGDIStyle(TSignStyle::sbsLine);
    // The fake would count 3 entries for this style but reports it as not available, and the combo
    // must go by that.
    EXPECT_EQ(combo.count(), 0) << "no pen style palette yet";
    combo.SetGDIIndex(3);
    EXPECT_EQ(combo.GDIIndex(), -1);
    EXPECT_EQ(combo.GDIColor(), 0U);

    combo.SetGDIStyle(TSignStyle::sbsCharSet);
    combo.SetCharSetFontName(QString());
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.CharSet(), 1) << "nothing selected";
    EXPECT_EQ(CharSetOfWritingSystem(QFontDatabase::Latin), 0);
    EXPECT_EQ(CharSetOfWritingSystem(QFontDatabase::Cyrillic), 204);
    EXPECT_EQ(CharSetOfWritingSystem(QFontDatabase::Runic), -1);

    const QStringList families = QFontDatabase::families();
    combo.SetGDIStyle(TSignStyle::sbsFont);
    EXPECT_EQ(combo.count(), families.size());
    if (!families.isEmpty()) {
        // The name is given in capitals and read back as the system writes it, so the search
        // ignores case.
        combo.SetGDIFontName(families.last().toUpper());
        EXPECT_EQ(combo.GDIFontName(), families.last());
        combo.SetGDIStyle(TSignStyle::sbsCharSet);
        // The sets found depend on the machine's fonts, so the checks below fix no names or
        // counts: neighbours must be in order, and equal ones may stand side by side.
        combo.SetCharSetFontName(families.first());
        for (int i = 1; i < combo.count(); ++i)
            EXPECT_LE(QString::compare(combo.itemText(i - 1), combo.itemText(i), Qt::CaseInsensitive), 0);
        if (combo.count() > 0) {
            // The set's number is stored one role above UserRole. Taking the last item makes sure
            // that the selection really moves when the list holds more than one.
            const quint8 charSet = quint8(combo.itemData(combo.count() - 1, Qt::UserRole + 1).toInt());
            combo.SetCharSet(charSet);
            EXPECT_EQ(combo.CharSet(), charSet);
        }
    }
}
