// The symbol log beside the log of B1: its classes and settings, the pictures and the standard in force, the
// placing of its two entries, the page of a point symbol, its errors, problem text, error frames and legend.
#include "core/TQClass_TranslationTypes.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQ_LegendItems.h"
#include "logs/SymbolLogFixture.h"
#include "primitives/TQClass_Line.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

constexpr TColor SymbolColor = TSymbolLogLayout::SymbolColor;
constexpr int ColumnX = TSymbolLogLayout::ColumnX;

// Clips the box to the image first, so a box may reach over the edge. One that lies wholly outside
// finds nothing and returns false, which a check for a missing colour would accept. The masks drop
// the alpha byte from both sides.
bool HasColor(const QImage& AImage, const QRect& ABox, TColor AColor) {
    const QRgb wanted = qRgb(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
    const QRect box = ABox.intersected(AImage.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((AImage.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) return true;
    return false;
}

// Holds only the borehole data. Each test builds its own layout from it, because the column width
// and the presence of an object differ between tests.
class SymbolLogTest : public QuarvoTest {
protected:
    TB1Fixture Fixture;
};

TEST_F(SymbolLogTest, ClassesNamesAndSettings) {
    EXPECT_EQ(GetQuarvoClass(198), TQClass_SymbolLog::Class());
    EXPECT_EQ(GetQuarvoClass(199), TQClass_DrawSymbolLog::Class());
    EXPECT_EQ(GetQuarvoClass(200), TQClass_SymbolLogDataSource::Class());
    auto column = CreateRoot<TQClass_DrawSymbolLog>();
    EXPECT_EQ(column->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawSymbolLog);
    // Pins the number itself, so that inserting or reordering values of the enumeration is
    // noticed.
    EXPECT_EQ(int(TQL_OType::QLOT_DrawSymbolLog), 39);
    EXPECT_EQ(column->GetUserClassName(), QStringLiteral("Special symbol"));
    column->GetBasic()->SetElementName(QStringLiteral("Symbols 1"));
    // A given element name replaces the class name here, while GetObjName keeps returning the
    // class name.
    EXPECT_EQ(column->GetUserClassName(), QStringLiteral("Symbols 1"));
    EXPECT_EQ(column->GetObjName(), QStringLiteral("Special symbol"));
    const TQClass_SymbolLog& params = *column->SymbolLogParams();
    EXPECT_EQ(params.GetUserClassName(), QStringLiteral("Properties"));
    EXPECT_EQ(params.SymbolLogDataSource()->GetUserClassName(), QStringLiteral("Data source"));
    EXPECT_EQ(params.SymbolLogDataSource()->GetClassChangeMsg(), 203);
    EXPECT_EQ(column->TreeViewUI_DefaultClass(), params.SymbolLogDataSource());
    const TQClass_SymbolLogDataSource& source = *params.SymbolLogDataSource();
    EXPECT_EQ(source.GroupCode(), 16);
    EXPECT_EQ(source.MFrameObjIndex(), 1);
    EXPECT_FALSE(source.UseComponentData());
    EXPECT_TRUE(source.ShowInLegend());
    EXPECT_EQ(source.SymbolLogTRC(), 0);
    // The width is the given one but at least 20: -1 and 5 give 20, 41 stays. The method fills it
    // in even though it returns false for this column, which stands in no layout.
    for (const auto& [user, wide] : {std::pair{-1, 20}, {5, 20}, {41, 41}}) {
        int x = 0;
        // Starting from 1 shows that the method really writes the zeros.
        int top = 1;
        int bottom = 1;
        EXPECT_FALSE(column->GetMinElWide(user, x, top, bottom));
        EXPECT_EQ(x, wide) << user;
        EXPECT_EQ(top, 0);
        EXPECT_EQ(bottom, 0);
    }
    column->AddStyle(4 | 16 | 1);
    column->CheckStyle();
    EXPECT_EQ(column->GetBasic()->Style() & (4 | 16 | 1), 1);
    TTG_ClipboardInfo info;
    // Filled beforehand, so the empty name afterwards proves that the call cleared it for a line
    // class.
    info.ItemClassName = QStringLiteral("x");
    column->GetClipboardInfo(TQClass_Line::Class(), info);
    EXPECT_TRUE(info.ItemClassName.isEmpty());
}

TEST_F(SymbolLogTest, StandardFromTheSettingOrTheLayerTable) {
    // The table of standards is a global that the lookup below needs. It is created only if
    // absent, and release() gives it up to the global pointer, so it outlives this test.
    if (!GlobalTranslationTypes) GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
    TSymbolLogLayout layout(Fixture);
    layout.Column->Pictures = {{1.20, 3.50, 23}};
    TQClass_SymbolLogDataSource& source = *layout.Column->SymbolLogParams()->SymbolLogDataSource();
    // A setting other than 0 takes precedence over the standard of the layer table.
    source.SetSymbolLogTRC(12);
    layout.Base.Calculate();
    ASSERT_TRUE(layout.Column->HasPict());
    EXPECT_EQ(layout.Column->FLanguageID, 12);
    QString sign;
    QString symbol;
    layout.Column->SignSymbolTables(sign, symbol);
    QString sign12;
    QString symbol12;
    GlobalTranslationTypes->GetSignSymbTables(12, sign12, symbol12);
    EXPECT_EQ(sign, sign12);
    EXPECT_EQ(symbol, symbol12);
    // 0: the standard of the layer table's description
    source.SetSymbolLogTRC(0);
    // Creating the pictures is enough to determine the standard again; the log does not have to be
    // recalculated.
    layout.Column->CreateElementPictures();
    const TQClass_QuarvoObject* object = layout.Column->DATA_GetObject(0)->LoadedObject;
    // The expected value is read from the loaded LAYERS table, so the test does not depend on
    // which standard the fixture uses.
    EXPECT_EQ(layout.Column->FLanguageID,
              int(object->TABLES_FindDataStructure(QStringLiteral("LAYERS"))->GetDescription()->Tab_Language()));
    int x = 0;
    int top = 0;
    int bottom = 0;
    // With an object loaded and pictures present the method returns true, unlike for the bare
    // column in the test above.
    EXPECT_TRUE(layout.Column->GetMinElWide(-1, x, top, bottom));
}

TEST_F(SymbolLogTest, TwoEntriesSideBySideHalfTheWidthWide) {
    // XWide 41: x = XPos + 20 - 10, both entries 20 wide, the second one spacing (20) to the right
    TSymbolLogLayout layout(Fixture, 41);
    EXPECT_EQ(TQClass_DrawSymbolLog::EntryX(ColumnX, 41), ColumnX + 10);
    // Half the width in whole numbers: 41 / 2 = 20.
    EXPECT_EQ(TQClass_DrawSymbolLog::EntryWidth(41), 20);
    // layer 2 (1.20-3.50) with a line kind in the first entry only, layer 4 (3.73-5.00) in both
    layout.Column->Pictures = {{1.20, 3.50, 1}, {3.73, 6.00, 1, 1}};
    layout.Base.Calculate();
    ASSERT_TRUE(layout.Column->CalcOK);
    const QImage page = layout.Draw(1);
    const int x = ColumnX + 10;
    // Depths well inside the layers, 2.0 m at about 800 units and 4.5 m at about 1800, so the 40
    // rows searched below stay within one picture.
    const int y2 = TB1Fixture::LogYPos + int((2.0) / 0.0025);
    const int y4 = TB1Fixture::LogYPos + int((4.5) / 0.0025);
    // a line kind is drawn along the middle of its entry: the first at x, the second one spacing to the right
    const auto band = [&](int AX, int AY) { return HasColor(page, QRect(AX - 6, AY, 13, 40), SymbolColor); };
    EXPECT_TRUE(band(x, y2));
    EXPECT_FALSE(band(x + 20, y2)) << "the second entry of layer 2 is empty";
    EXPECT_TRUE(band(x, y4));
    EXPECT_TRUE(band(x + 20, y4));
    EXPECT_FALSE(HasColor(page, QRect(x - 30, y2, 18, 40), SymbolColor)) << "nothing left of the first entry";
    EXPECT_FALSE(HasColor(page, QRect(x + 32, y4, 18, 40), SymbolColor)) << "nothing right of the second entry";
    // nothing above the first picture
    EXPECT_FALSE(HasColor(page, QRect(ColumnX, TB1Fixture::LogYPos, 41, int(1.1 / 0.0025)), SymbolColor));
}

TEST_F(SymbolLogTest, APointSymbolIsDrawnOnThePageWhereItEnds) {
    TSymbolLogLayout layout(Fixture);
    // One picture is enough for the calculation; the cases below hand their own depths to
    // PictureOnPage.
    layout.Column->Pictures = {{4.00, 5.00, 42}};
    layout.Base.Calculate();
    TQClass_DrawSymbolLog& column = *layout.Column;
    struct Case {
        double Top;
        double Bottom;
        int DrawType;
        bool Page1;
        bool Page2;
    };
    const Case cases[] = {
        {4.00, 5.00, 42, true, false}, // ends exactly on the page end
        {4.00, 6.00, 42, false, true}, // reaches over the break: the page of its bottom
        {4.00, 6.00, 23, true, true},  // a bar is drawn on both pages
        {5.00, 5.50, 42, false, true},
    };
    for (const Case& c : cases) {
        int top = 0;
        int bottom = 0;
        // The selected page and the depth range passed in have to match: 0 to 5 m on page 1, 5 to
        // 10 m on page 2. A point symbol ending at exactly 5.00 belongs to page 1 and must not
        // appear again on page 2.
        layout.Base.SetPage(1);
        EXPECT_EQ(column.PictureOnPage(0, 5, 0.0025, c.Top, c.Bottom, c.DrawType, top, bottom), c.Page1) << c.Bottom;
        layout.Base.SetPage(2);
        EXPECT_EQ(column.PictureOnPage(5, 10, 0.0025, c.Top, c.Bottom, c.DrawType, top, bottom), c.Page2) << c.Bottom;
    }
}

TEST_F(SymbolLogTest, ErrorsProblemErrorFramesAndLegend) {
    struct Case {
        bool Object;
        bool Pictures;
        bool LogLayers;
        quint8 CalcError;
        quint16 Problem;
        TColor Frame;
    };
    const Case cases[] = {
        {false, false, true, 0, 0, 0xFF0000},   // no object: blue
        {true, false, true, 0, 1508, 0xFF00FF}, // an object without symbols: magenta
        {true, true, false, 10, 0, 0x0000FF},   // symbols but no master: red
    };
    for (const Case& c : cases) {
        // A new layout for each case keeps the error of one from reaching the next. The width of
        // 200 leaves room to probe the middle of the top edge.
        TSymbolLogLayout layout(Fixture, 200, c.Object);
        if (c.Pictures) layout.Column->Pictures = {{1.20, 3.50, 23}};
        // Without this function the log gets no layers, and the column reports error 10.
        if (!c.LogLayers) layout.Base.Log->MakeLayers = nullptr;
        layout.Base.Calculate();
        TQClass_DrawSymbolLog& column = *layout.Column;
        EXPECT_FALSE(column.CalcOK) << c.Frame;
        EXPECT_EQ(column.CalcError, c.CalcError) << c.Frame;
        TQL_ProblemInfo info;
        column.GetProblemInfo(info);
        // A 0 in the table means that the problem number is not checked, not that none is
        // expected.
        if (c.Problem != 0) {
            EXPECT_EQ(info.TheProblem, c.Problem);
        }
        // Searches the whole page, as the frame must be missing everywhere unless error frames are
        // switched on. The pen's 0xC00000 differs from the frame's 0xFF0000, so a drawn symbol is
        // not taken for the blue frame.
        EXPECT_FALSE(HasColor(layout.Draw(1, false), QRect(0, 0, 2100, 2970), c.Frame)) << c.Frame;
        EXPECT_TRUE(HasColor(layout.Draw(1, true), QRect(ColumnX + 90, column.GetBasic()->YPos() - 1, 20, 3), c.Frame))
            << c.Frame;
    }
    // a master that is not calculated
    TSymbolLogLayout layout(Fixture);
    layout.Column->Pictures = {{1.20, 3.50, 23, 1}, {3.73, 6.00, 42}};
    layout.Base.Calculate();
    ASSERT_TRUE(layout.Column->CalcOK);
    // the legend: consistency entries of the drawn kinds (not of a point symbol), for bit 3 only
    auto legend = CreateRoot<TQClass_LegendItems>();
    layout.Column->LEGEND_AddItems(1 << 5, legend.get());
    EXPECT_EQ(legend->Count(), 0);
    layout.Column->LEGEND_AddItems(TQClass_DrawSymbolLog::LegendConsistencyBit, legend.get());
    // The first picture has the kinds 23 and 1, which give the two entries; 42 in the second is a
    // point symbol and adds none.
    EXPECT_EQ(legend->Count(), 2);
    // A separate list, since the first one already holds two entries.
    auto hidden = CreateRoot<TQClass_LegendItems>();
    layout.Column->SymbolLogParams()->SymbolLogDataSource()->SetShowInLegend(false);
    layout.Column->LEGEND_AddItems(TQClass_DrawSymbolLog::LegendConsistencyBit, hidden.get());
    EXPECT_EQ(hidden->Count(), 0);
    layout.Base.Log->CalcOK = false;
    // Calculates the column alone, so the log keeps the flag just cleared. The resulting error is
    // 1, distinct from the 10 of a log without layers.
    layout.Column->CalcDraw(nullptr);
    EXPECT_FALSE(layout.Column->CalcOK);
    EXPECT_EQ(layout.Column->CalcError, 1);
}

} // namespace
} // namespace quarvo::test
