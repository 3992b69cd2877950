// The footer and header lines of the cell layout: text lines, groups of data lines, the statistics of the footer
// columns with their number formats and alpha values, joined caption cells and the confidence designs of values
// that the confidence test left out.
#include "reports/ReportGridFixture.h"

#include "definitions/TQClass_Font.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_ReportFooter.h"
#include "runtime/QuarvoStatistics.h"
#include "base/QuarvoNumberTexts.h"

#include <algorithm>

namespace quarvo::test {
namespace {

using enum TRepFooterLineType;
using enum TQReportCellType;

// Each test fills Layout with data lines, describes the footer in Footer, calls AddFooter with a
// set of columns and compares the result through Lines() or single cells. GoogleTest builds a new
// fixture object for every test, so nothing carries over between tests, but within one test both
// objects keep their content until it is freed or replaced.
class ReportFooterTest : public ReportGridTest {
protected:
    std::unique_ptr<TQClass_GraphicDrawReport> Layout = CreateRoot<TQClass_GraphicDrawReport>();
    std::unique_ptr<TQClass_ReportFooter> Footer = CreateRoot<TQClass_ReportFooter>();

    // The line is returned so that a test can go on to set decimals, joins or probability on it.
    // Left at its defaults, a statistic line puts its name under the first column and the values
    // after it, as "*Sum|7" shows.
    TQClass_ReportFooterLine* AddLine(TRepFooterLineType AType, const QString& AName) {
        auto* line = Footer->GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
        line->SetFooterLineType(AType);
        line->SetFooterLineName(AName);
        return line;
    }
    // Appends to the lines already in Layout and does not replace them. Loops below rely on this
    // by calling it once per value, and a test that wants new data has to call FreeAll first.
    void SetLines(const std::vector<QStringList>& ALines) {
        for (const QStringList& texts : ALines) {
            TQClass_QReportCells* cells = Layout->GetLines()->AddLine()->Cells();
            for (const QString& text : texts) cells->AddCell()->SetCellText(text);
        }
    }
    // Each line as its cell texts joined by "|", footer lines marked with a leading "*".
    QStringList Lines() const {
        QStringList result;
        const TQClass_QReportLines* lines = Layout->GetLines();
        for (int i = 0; i < lines->Count(); ++i) {
            QStringList texts;
            // GetCellText takes the column first and the line second. A joined caption counts as
            // one cell, so a footer line may give fewer texts than there are columns.
            for (int j = 0; j < lines->Line(i)->Cells()->Count(); ++j) texts << Layout->GetCellText(j, i);
            // The marker comes from the line's own flag, not from its text, so test data should
            // not start with "*" or contain "|", or the expected lists become ambiguous.
            result << (lines->Line(i)->IsFooterLine ? QStringLiteral("*") : QString()) + texts.join(u'|');
        }
        return result;
    }
};

TEST_F(ReportFooterTest, TextLinesFollowTheDataWithoutStatistics) {
    auto columns = Columns({300, 200});
    SetLines({{"a", "1"}, {"b", "2"}});
    // The cell starts as rpct_Line so that the change to rpct_SimpleBottom, checked after
    // AddFooter, can be seen.
    Layout->GetLines()->Line(1)->Cells()->Cell(0)->SetCellType(rpct_Line);
    AddLine(trfoolt_text, QStringLiteral("End"));
    AddLine(trfoolt_text, QStringLiteral("Signed"));
    ASSERT_FALSE(Footer->GetFooterLines()->HasStatisticLines());
    Footer->GetFooterLines()->Line(0)->GetFont()->SetFontBold(true);
    Layout->AddFooter(*Footer, *columns, true);
    EXPECT_EQ(Lines(), QStringList({"a|1", "b|2", "*End", "*Signed"}));
    // the last data line closes with a bottom border, the text cell spans the columns in the line's font
    EXPECT_EQ(Layout->GetCell(0, 1)->CellType(), rpct_SimpleBottom);
    EXPECT_EQ(Layout->GetCell(0, 2)->CellDesign()->CellWide(), 500);
    EXPECT_TRUE(Layout->GetCell(0, 2)->CellDesign()->Font()->FontBold());
    EXPECT_EQ(columns->Column(0)->FooterResults(), nullptr) << "released";

    // an empty layout gets them too, from its first line on
    auto empty = CreateRoot<TQClass_GraphicDrawReport>();
    // Footer and columns are used a second time here, so AddFooter must leave both in a state that
    // allows another call.
    empty->AddFooter(*Footer, *columns, true);
    EXPECT_EQ(empty->GetLines()->Count(), 2);
    EXPECT_EQ(empty->GetCellText(0, 0), "End");
}

TEST_F(ReportFooterTest, GroupsGetHeaderLinesBeforeAndFooterLinesAfterThem) {
    auto columns = Columns({300, 200});
    columns->Column(1)->ColParams()->SetUseInFooter(true);
    // With grouping by column 0 this gives A with 1 + 2 + 4 = 7 from three numbers, and B with 8
    // from one number, because "x" is neither summed nor counted.
    SetLines({{"A", "1"}, {"A", "2"}, {"", "4"}, {"B", "x"}, {"B", "8"}});
    Footer->SetGroupRecords(true);
    Footer->SetGroupColumn(0);
    AddLine(trfoolt_sum, QStringLiteral("Sum"))->SetDecimals(0);
    AddLine(trfoolt_count, QStringLiteral("n"));
    auto header = CreateRoot<TQClass_ReportFooter>();
    // The copy is taken after the grouping and both lines are set, so the header inherits them.
    // Changing its first line afterwards leaves the "Sum" line of Footer as it was, while the
    // copied count line still shows the group's count above the data.
    header->AssignClass(Footer.get());
    header->GetFooterLines()->Line(0)->SetFooterLineName(QStringLiteral("Head"));
    header->GetFooterLines()->Line(0)->SetFooterLineType(trfoolt_text);

    // The last argument chooses the place: false puts the lines before the data of each group,
    // true behind it. The header goes in first, so the footer call meets lines that are already
    // marked as footer lines and has to pass over them.
    Layout->AddFooter(*header, *columns, false);
    Layout->AddFooter(*Footer, *columns, true);
    // the empty cell continues the group of A; the text that is no number stays out of the statistics, and the
    // header lines inserted before are no data of the footers
    EXPECT_EQ(Lines(), QStringList({"*Head", "*n|3", "A|1", "A|2", "|4", "*Sum|7", "*n|3", "*Head", "*n|1", "B|x",
                                    "B|8", "*Sum|8", "*n|1"}));

    // a group column outside the columns switches grouping off
    for (qint16 column : {qint16(-1), qint16(2)}) {
        // SetGroupRecords stays true here, so the column index alone decides. With two columns, -1
        // and 2 are the nearest indexes outside the range, and the differing texts A and B would
        // give two footers if grouping were still on.
        Layout->GetLines()->FreeAll();
        SetLines({{"A", "1"}, {"B", "2"}});
        Footer->SetGroupColumn(column);
        Layout->AddFooter(*Footer, *columns, true);
        EXPECT_EQ(Lines(), QStringList({"A|1", "B|2", "*Sum|3", "*n|2"})) << column;
    }

    // a page break ends a group also where the group text goes on behind it (the next object of a frame); the
    // layout is not measured yet, as when the element adds its footers
    Layout->GetLines()->FreeAll();
    SetLines({{"A", "1"}, {"A", "2"}, {""}, {"A", "4"}});
    Layout->GetLines()->Line(2)->Cells()->Cell(0)->SetCellType(rpct_NewPage);
    // The loop above left the group column at 2, so it has to be set back before grouping works
    // again.
    Footer->SetGroupColumn(0);
    Layout->AddFooter(*Footer, *columns, true);
    // Without the break the three A lines would form one group with sum 7 and count 3, since an
    // empty cell does not end a group. The break splits them into 1 + 2 = 3 and 4, and its own
    // line stays behind the first footer.
    EXPECT_EQ(Lines(), QStringList({"A|1", "A|2", "*Sum|3", "*n|2", "", "A|4", "*Sum|4", "*n|1"}));

    // without groups the footer covers every line, but the header lines inserted before are no data of it
    Layout->GetLines()->FreeAll();
    SetLines({{"A", "1"}, {"B", "2"}});
    // The header has its own grouping flag since the copy, so it must be switched off in both
    // objects.
    header->SetGroupRecords(false);
    Footer->SetGroupRecords(false);
    Layout->AddFooter(*header, *columns, false);
    Layout->AddFooter(*Footer, *columns, true);
    EXPECT_EQ(Lines(), QStringList({"*Head", "*n|2", "A|1", "B|2", "*Sum|3", "*n|2"}));
}

TEST_F(ReportFooterTest, StatisticValuesFollowDecimalsAndProbability) {
    const TQD_ValueArray values{1, 2, 4, 7};
    TSummaryStatisticResults expected;
    expected.StatisticOptions = {TSummaryStatisticOption::tsumsto_alphastatistic,
                                 TSummaryStatisticOption::tsumsto_confidence_gost};
    CalcSummaryStatistics(values, expected);
    ASSERT_FALSE(expected.HasException);
    // A probability without an entry gives 0, so an expected alpha of 0 would make the 0.95 case
    // pass even if no entry were found.
    ASSERT_NE(expected.Res_PAlpha[2], 0);

    struct Case {
        const char* Name;
        TRepFooterLineType Type;
        int Decimals;
        double Probability;
        QString Expected;
    };
    // Must stand before the table, because the expected texts built there with
    // FloatToStrFixedLocal need the same separator as the footer cells.
    const ScopedValue comma(FormatSettings.DecimalSeparator, QChar(u','));
    // The mean is 14 / 4 = 3.5 and the median (2 + 4) / 2 = 3. The other values come from
    // CalcSummaryStatistics, so those rows check which entry a probability picks (index 2 for
    // 0.95, 3 for 0.975, 5 for 0.99) and how it is written, not the statistics themselves.
    const Case cases[] = {
        {"mean, 0 decimals", trfoolt_mean, 0, 0.95, "3,5"},
        {"mean, 2 decimals", trfoolt_mean, 2, 0.95, "3,50"},
        {"count", trfoolt_count, 2, 0.95, "4"},
        {"minimum", trfoolt_min, 1, 0.95, "1,0"},
        {"maximum", trfoolt_max, 0, 0.95, "7"},
        {"median", trfoolt_median, 2, 0.95, "3,00"},
        {"alpha at 0.95", trfoolt_PAlpha, 3, 0.95, FloatToStrFixedLocal(expected.Res_PAlpha[2], 3)},
        {"gamma at 0.975", trfoolt_CoefficientYg, 3, 0.975, FloatToStrFixedLocal(expected.Res_Yg[3], 3)},
        {"characteristic value at 0.99", trfoolt_NumberX, 3, 0.99, FloatToStrFixedLocal(expected.Res_GroundX[5], 3)},
        {"alpha at 0.93 is 0", trfoolt_PAlpha, 2, 0.93, "0,00"},
        {"characteristic value at 0.93 is 0", trfoolt_NumberX, 0, 0.93, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto columns = Columns({300});
        columns->Column(0)->ColParams()->SetUseInFooter(true);
        Layout->GetLines()->FreeAll();
        Footer->GetFooterLines()->FreeAll();
        for (double value : values) SetLines({{FloatToStrLocal(value)}});
        TQClass_ReportFooterLine* line = AddLine(c.Type, QStringLiteral("x"));
        line->SetCellJoin(0);
        line->SetDecimals(quint8(c.Decimals));
        line->SetProbability_Alpha(c.Probability);
        Layout->AddFooter(*Footer, *columns, true);
        EXPECT_EQ(Layout->GetCellText(0, 4), c.Expected);
    }
    // the values of "1.5" with 0 decimals and 1.50 with 2, for the mean of 1 and 2
    auto columns = Columns({300});
    columns->Column(0)->ColParams()->SetUseInFooter(true);
    // 0 decimals does not round to a whole number but writes the digits the value needs, while 2
    // pads with zeros.
    for (const auto& [decimals, text] : {std::pair{0, "1,5"}, std::pair{2, "1,50"}}) {
        Layout->GetLines()->FreeAll();
        Footer->GetFooterLines()->FreeAll();
        SetLines({{"1"}, {"2"}});
        TQClass_ReportFooterLine* line = AddLine(trfoolt_mean, QString());
        line->SetCellJoin(0);
        line->SetDecimals(quint8(decimals));
        Layout->AddFooter(*Footer, *columns, true);
        EXPECT_EQ(Layout->GetCellText(0, 2), text);
    }
}

TEST_F(ReportFooterTest, CaptionJoinsTheFirstColumnsAndValuesStandUnderTheirColumns) {
    auto columns = Columns({300, 200, 100, 50});
    columns->Column(0)->ColParams()->IsEmptyColumn = true;
    for (int k = 0; k < 3; ++k) columns->Column(k)->ColParams()->SetUseInFooter(false);
    SetLines({{"", "a", "b", "5"}});
    // The caption joins columns 0 and 1, but the empty column 0 adds no width. That leaves three
    // cells: the caption, column 2 without a value and column 3 with the maximum.
    AddLine(trfoolt_max, QStringLiteral("Maximum"))->SetCellJoin(2);
    Layout->AddFooter(*Footer, *columns, true);
    const TQClass_QReportCells* cells = Layout->GetLines()->Line(1)->Cells();
    ASSERT_EQ(cells->Count(), 3);
    EXPECT_EQ(cells->Cell(0)->CellText(), "Maximum");
    EXPECT_EQ(cells->Cell(0)->CellDesign()->CellWide(), 200) << "the second column alone";
    EXPECT_EQ(cells->Cell(1)->CellDesign()->CellWide(), 100);
    EXPECT_EQ(cells->Cell(1)->CellText(), "") << "no footer column";
    EXPECT_EQ(cells->Cell(2)->CellText(), "5.00");

    // without a caption the values start under the first non-empty column
    Footer->GetFooterLines()->Line(0)->SetCellJoin(0);
    Layout->GetLines()->FreeAll();
    SetLines({{"", "a", "b", "5"}});
    Layout->AddFooter(*Footer, *columns, true);
    // Columns 1 and 2 give the two blank cells before the value; the empty column 0 has no cell of
    // its own.
    EXPECT_EQ(Lines().last(), "*||5.00");
}

TEST_F(ReportFooterTest, ValuesLeftOutByTheConfidenceTestGetTheConfidenceDesign) {
    const TQD_ValueArray values{10, 10.5, 9.5, 10, 10.2, 9.8, 10.1, 9.9, 10, 60};
    TSummaryStatisticResults expected;
    expected.StatisticOptions = {TSummaryStatisticOption::tsumsto_alphastatistic,
                                 TSummaryStatisticOption::tsumsto_confidence_gost};
    CalcSummaryStatistics(values, expected);
    ASSERT_FALSE(expected.RemovedConfidenceValues.empty());

    auto columns = Columns({300});
    columns->Column(0)->ColParams()->SetUseInFooter(true);
    auto* design = columns->Column(0)->CellDesigns()->AddClassToCollection<TQClass_QReportCellDesign>();
    // The design belongs to the column and applies under the confidence condition. Italic serves
    // as the visible mark that it reached a cell.
    design->SetCellConditionType(Tcdtype::tcd_ConfidenceCondition);
    design->Font()->SetFontItalic(true);
    for (double value : values) SetLines({{FloatToStrPoint(value)}});
    TQClass_ReportFooterLine* line = AddLine(trfoolt_count, QStringLiteral("n"));
    line->SetCellJoin(0);
    line->SetUseConfidenceInterval(true);
    Layout->AddFooter(*Footer, *columns, true);
    // The footer line follows the data, so its index equals the number of values. Its count is the
    // one left after the test has removed values.
    EXPECT_EQ(Layout->GetCellText(0, int(values.size())), QString::number(expected.ResConf_Count));
    for (int i = 0; i < int(values.size()); ++i) {
        // RemovedConfidenceValues holds positions, not values. They match the line indexes because
        // no header lines stand before the data. Kept values are checked too and must not be
        // italic.
        const bool removed = std::find(expected.RemovedConfidenceValues.begin(),
                                       expected.RemovedConfidenceValues.end(), i) != expected.RemovedConfidenceValues.end();
        const TQClass_GraphicCellDesign* cellDesign = Layout->GetCell(0, i)->CellDesign();
        EXPECT_EQ(cellDesign != nullptr && cellDesign->Font()->FontItalic(), removed) << i;
    }
}

// Only a statistic line with the confidence test gives the design, and only to the columns it fills.
TEST_F(ReportFooterTest, TheConfidenceDesignStaysOffJoinedAndEmptyColumnsAndTextLines) {
    const TQD_ValueArray values{10, 10.5, 9.5, 10, 10.2, 9.8, 10.1, 9.9, 10, 60};
    const int outlier = int(values.size()) - 1;
    TSummaryStatisticResults expected;
    expected.StatisticOptions = {TSummaryStatisticOption::tsumsto_alphastatistic,
                                 TSummaryStatisticOption::tsumsto_confidence_gost};
    CalcSummaryStatistics(values, expected);
    ASSERT_NE(std::find(expected.RemovedConfidenceValues.begin(), expected.RemovedConfidenceValues.end(), outlier),
              expected.RemovedConfidenceValues.end());
    // Each further row changes one setting of the first, so a missing design can be traced to that
    // setting.
    const struct {
        const char* Case;
        int CellJoin;
        bool EmptyColumn, TextLineWithTest, Designed;
    } Cases[] = {
        {"a filled column", 0, false, false, true},
        {"a column below the joined caption", 1, false, false, false},
        {"a column marked empty", 0, true, false, false},
        {"the test set on a text line only", 0, false, true, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // Layout, footer and columns are made anew for each case, so no design or line of an
        // earlier case can affect the next.
        Layout = CreateRoot<TQClass_GraphicDrawReport>();
        Footer = CreateRoot<TQClass_ReportFooter>();
        auto columns = Columns({300, 200});
        columns->Column(0)->ColParams()->SetUseInFooter(true);
        columns->Column(0)->ColParams()->IsEmptyColumn = C.EmptyColumn;
        auto* design = columns->Column(0)->CellDesigns()->AddClassToCollection<TQClass_QReportCellDesign>();
        design->SetCellConditionType(Tcdtype::tcd_ConfidenceCondition);
        design->Font()->SetFontItalic(true);
        for (double value : values) SetLines({{FloatToStrPoint(value), QStringLiteral("x")}});
        TQClass_ReportFooterLine* count = AddLine(trfoolt_count, QStringLiteral("n"));
        count->SetCellJoin(quint8(C.CellJoin));
        // Exactly one of the two lines carries the confidence test: the count line, or in the last
        // case the text line.
        count->SetUseConfidenceInterval(!C.TextLineWithTest);
        AddLine(trfoolt_text, QStringLiteral("End"))->SetUseConfidenceInterval(C.TextLineWithTest);
        Layout->AddFooter(*Footer, *columns, true);
        const TQClass_GraphicCellDesign* cellDesign = Layout->GetCell(0, outlier)->CellDesign();
        EXPECT_EQ(cellDesign != nullptr && cellDesign->Font()->FontItalic(), C.Designed);
    }
}

} // namespace
} // namespace quarvo::test
