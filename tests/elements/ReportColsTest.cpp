// The columns of a report: the column that an empty collection gains, the sums of the widths, the references to
// the lines of other columns with their three refusals, the translated titles and the display names.

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

namespace quarvo::test {
namespace {

class ReportColsTest : public QuarvoTest {
protected:
    // A collection of columns of these widths (the first one is the column an empty collection gains).
    std::unique_ptr<TQClass_ReportCols> Columns(std::initializer_list<int> AWidths) {
        auto columns = CreateRoot<TQClass_ReportCols>();
        while (columns->Count() < int(AWidths.size())) columns->AddClassToCollection<TQClass_ReportCol>();
        int i = 0;
        for (int width : AWidths) columns->Column(i++)->ColParams()->SetColumnWidth(quint16(width));
        return columns;
    }
    static void Refer(TQClass_ReportCol* AColumn, int ATarget) {
        AColumn->ColParams()->SetUseLineFromOtherColumn(true);
        AColumn->ColParams()->SetLineFromOtherColumn(quint16(ATarget));
    }
};

TEST_F(ReportColsTest, AnEmptyCollectionGainsTheDepthColumn) {
    auto columns = CreateRoot<TQClass_ReportCols>();
    ASSERT_EQ(columns->Count(), 1);
    TQClass_ReportCol* column = columns->Column(0);
    EXPECT_EQ(column->CellText(), "$DEPTH$");
    EXPECT_EQ(column->ColParams()->ColumnWidth(), 200);
    EXPECT_EQ(column->ColParams()->ColumnTitle(), GetText(3596) + " 1");
    EXPECT_EQ(column->ColParams()->ColumnTitle(), "Column 1");
    EXPECT_EQ(column->SortID, 1);

    // a stored collection without columns gains it when loaded
    columns->AtFree(0);
    auto back = Reloaded(*columns);
    ASSERT_EQ(back->Count(), 1);
    EXPECT_EQ(back->Column(0)->CellText(), "$DEPTH$");
}

TEST_F(ReportColsTest, SumsOfWidthsSkipEmptyColumns) {
    auto columns = Columns({400, 300, 200});
    columns->Column(1)->ColParams()->IsEmptyColumn = true;
    for (const auto& [count, sum] : {std::pair{0, 600}, std::pair{5, 600}, std::pair{2, 400}, std::pair{3, 600}})
        EXPECT_EQ(columns->GetSumColWidth(count), sum) << count;
    columns->Column(0)->ColParams()->ColumnWidthDynamic = 350;
    columns->Column(2)->ColParams()->ColumnWidthDynamic = 150;
    EXPECT_EQ(columns->GetSumColWidthDynamic(0), 500);
}

TEST_F(ReportColsTest, LineFromOtherColumnRefusesSelfMissingAndCircularReferences) {
    auto columns = Columns({400, 300, 200});
    TQClass_ReportCol* first = columns->Column(0);
    Refer(columns->Column(1), 0);
    Refer(first, 2);
    struct Case {
        int Value;
        bool Allowed;
        int Text;
    };
    for (const Case& c : {Case{0, false, 10488}, Case{3, false, 1339}, Case{-1, false, 1339}, Case{1, false, 10489},
                          Case{2, true, 0}}) {
        int image = 0;
        QString hint = QStringLiteral("old");
        EXPECT_EQ(columns->CanUseLineFromOtherColumn(*first, c.Value, image, hint), c.Allowed) << c.Value;
        EXPECT_EQ(image, c.Allowed ? -1 : 420) << c.Value;
        EXPECT_EQ(hint, c.Allowed ? QString() : GetText(quint16(c.Text))) << c.Value;
        EXPECT_EQ(first->ColParams()->LineFromOtherColumn(), 2) << "the value stays as it was";
        EXPECT_EQ(columns->CanUseLineFromOtherColumn(*first, c.Value), c.Allowed);
    }
    EXPECT_EQ(GetText(10488), "Must not refer to itself.");
    EXPECT_EQ(GetText(10489), "Circular reference");

    EXPECT_TRUE(columns->DoReportLineFromOtherColumn());
    Refer(columns->Column(2), 1);   // 0 -> 2 -> 1 -> 0
    EXPECT_TRUE(columns->HasLineReferenceCycle(0));
    EXPECT_FALSE(columns->DoReportLineFromOtherColumn());
    auto plain = Columns({400, 300});
    EXPECT_FALSE(plain->DoReportLineFromOtherColumn());
}

TEST_F(ReportColsTest, TitlesAreTranslatedWithTheEnglishFallback) {
    auto columns = Columns({400});
    TQClass_ReportColParams* params = columns->Column(0)->ColParams();
    CurrentUILanguage = TResourceLanguage::gstr_english;
    params->SetColumnTitle(QStringLiteral("Depth"));
    CurrentUILanguage = TResourceLanguage::gstr_german;
    EXPECT_EQ(params->ColumnTitle(), "Depth");
    params->SetColumnTitle(QStringLiteral("Tiefe"));
    EXPECT_EQ(params->ColumnTitle(), "Tiefe");
    CurrentUILanguage = TResourceLanguage::gstr_english;
    EXPECT_EQ(params->ColumnTitle(), "Depth");

    // the final title: the translation of the report, else the rich text when chosen, else the title
    params->SetRTFText(QStringLiteral("{\\rtf1 Depth}"));
    EXPECT_EQ(params->GetFinalTitle(), "Depth");
    params->SetUseRTFColumnTitle(true);
    EXPECT_EQ(params->GetFinalTitle(), "{\\rtf1 Depth}");
    params->TitleTranslated = true;
    params->TranslatedTitle = QStringLiteral("Teufe");
    EXPECT_EQ(params->GetFinalTitle(), "Teufe");
    columns->ResetTitleTranslation();
    EXPECT_FALSE(params->TitleTranslated);
    EXPECT_EQ(params->GetFinalTitle(), "{\\rtf1 Depth}");

    // a title stored without translations gains one for the interface language when loaded
    params->ReportColHeaderText()->Title_LocalizeStrings()->Clear();
    params->SetPVString(6, QStringLiteral("Plain"));
    auto back = Reloaded(*columns);
    const TQClass_ReportColParams* loaded = back->Column(0)->ColParams();
    EXPECT_EQ(loaded->ReportColHeaderText()->Title_LocalizeStrings()->GetString(TResourceLanguage::gstr_english),
              "Plain");

    auto legend = CreateRoot<TQClass_ReportColLegendText>();
    legend->SetLegendText(QStringLiteral("Sand"));
    CurrentUILanguage = TResourceLanguage::gstr_dutch;
    EXPECT_EQ(legend->LegendText(), "Sand");
}

TEST_F(ReportColsTest, DisplayNamesAndTextLists) {
    auto columns = Columns({400, 300, 200});
    const QString text = QStringLiteral("$WAS:PH$ $LOC:NAME$ ") + QString(30, QLatin1Char('x'));
    ASSERT_EQ(text.size(), 50);
    columns->Column(2)->SetCellText(text);
    columns->SetSortIDsByOrder();
    EXPECT_EQ(columns->Column(2)->GetUserClassName(), "3: " + text.left(40) + "...");
    columns->Column(1)->SetCellText(QStringLiteral("$NAME$"));
    EXPECT_EQ(columns->Column(1)->GetUserClassName(), "2: $NAME$");
    columns->Column(1)->ColParams()->SetColumnName(QStringLiteral("Name"));
    EXPECT_EQ(columns->Column(1)->GetUserClassName(), "2: Name");
    EXPECT_EQ(columns->Column(1)->GetClipboardName(), GetText(3596));

    TStringList macros;
    columns->GetColTextMacros(macros);
    EXPECT_EQ(macros.Count(), 3);
    EXPECT_EQ(macros.Strings(1), "$NAME$");
    TStringList types;
    columns->GetUsedDatTypes(types);
    EXPECT_EQ(types.CommaText(), "WAS,LOC");
    auto* design = columns->Column(0)->CellDesigns()->AddClassToCollection<TQClass_QReportCellDesign>();
    design->SetCondition(QStringLiteral("$CHM:NA$ > 2"));
    TStringList fields;
    columns->AddQueryFieldNames(fields);
    EXPECT_TRUE(fields.IndexOf(QStringLiteral("CHM.NA")) >= 0) << fields.CommaText();
    EXPECT_TRUE(fields.IndexOf(QStringLiteral("WAS.PH")) >= 0) << fields.CommaText();

    columns->PrepareFootersCalculation();
    ASSERT_NE(columns->Column(0)->FooterResults(), nullptr);
    EXPECT_TRUE(columns->Column(0)->FooterResults()->StatisticOptions.Contains(
        TSummaryStatisticOption::tsumsto_confidence_gost));
    EXPECT_FALSE(columns->Column(0)->FooterResults()->StatisticOptions.Contains(
        TSummaryStatisticOption::tsumsto_WeightedAvarage));
    columns->ReleaseFootersCalculation();
    EXPECT_EQ(columns->Column(0)->FooterValues(), nullptr);
}

TEST_F(ReportColsTest, DefaultsOfParametersAndLayout) {
    auto params = CreateRoot<TQClass_ReportColParams>();
    EXPECT_EQ(params->ColumnWidth(), 400);
    EXPECT_EQ(params->MinRowHeight(), 80);
    EXPECT_TRUE(params->Visible());
    EXPECT_TRUE(params->UseInFooter());
    EXPECT_TRUE(params->AutoRowHeight());
    EXPECT_EQ(params->ReportColumnType(), TReportColumnType::rpcolt_Text);
    EXPECT_EQ(params->PictureType(), TGraphPictureType::gpt_adc);
    ASSERT_NE(params->PictureBarCodeOptions(), nullptr);
    EXPECT_EQ(params->PictureBarCodeOptions()->BarCodeSymbology(), TBarCodeSymbology::CodeEAN13);
    EXPECT_TRUE(params->PictureBarCodeOptions()->ShowText());
    ASSERT_NE(params->ReportColContentOptions(), nullptr);
    EXPECT_EQ(params->ReportColContentOptions()->GetUserClassName(), GetText(1367));

    auto layout = CreateRoot<TQClass_ReportLayout>();
    EXPECT_EQ(layout->CellMarginRect(), (TRect{20, 20, 20, 20}));
    layout->SetMargins(1, 2, 3, 4);
    EXPECT_EQ(layout->CellMarginRect(), (TRect{1, 2, 3, 4}));
    EXPECT_NE(layout->Boundaries(), nullptr);
    EXPECT_NE(layout->BackGround(), nullptr);
    EXPECT_EQ(layout->GetUserClassName(), GetText(3167));
    for (quint16 number : {242, 243, 244, 246, 1154, 1441, 1263})
        EXPECT_NE(GetQuarvoClass(number), nullptr) << number;
}

} // namespace
} // namespace quarvo::test
