// The data source of a report and the table selection: the data tokens, the parameter types and the expression
// with its parameter (a quote in the parameter stays inside the text), the quick-view selectors, and the migration
// of reports stored before duplicate lines were a setting of the data source.
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "reports/TQClass_Report.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo::test {
namespace {

class ReportDataSourceTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_TableSelection> Selection = CreateRoot<TQClass_TableSelection>();

    QString ExpressionOf(const QString& AMacro, const QString& AParam) {
        Selection->SetExpressionMacro(AMacro);
        Selection->SetSelectorDefaultParam(AParam);
        return Selection->Expression();
    }
};

TEST_F(ReportDataSourceTest, DataTokensAreComparedWithCase) {
    struct Case {
        QString Text;
        QString DataSource;
        bool Mess;
        bool Query;
    };
    const Case cases[] = {
        {"->SMPREP:X", "->SMPREP", true, false}, {"->SMPREP", "->SMPREP", true, false},
        {"->FILREP", "->FILREP", true, false},   {"->LOCREP", "->LOCREP", true, false},
        {"->INVREP", "->INVREP", true, false},   {"->smprep", "->smprep", false, false},
        {"->UTQREP", "->UTQREP", false, true},   {"-> Wells", "-> Wells", false, true},
        {"->Wells", "->Wells", false, false},    {"WAS", "WAS", false, false},
    };
    auto source = CreateRoot<TQClass_ReportDataSource>();
    for (const Case& c : cases) {
        source->SetDataSource(c.Text);
        EXPECT_EQ(source->DataSource(), c.DataSource) << c.Text;
        EXPECT_EQ(source->FullDataSource(), c.Text);
        EXPECT_EQ(source->HasMessReportDesc(), c.Mess) << c.Text;
        EXPECT_EQ(source->HasQueryReportDesc(), c.Query) << c.Text;
    }
}

TEST_F(ReportDataSourceTest, ParameterTypeAndExpression) {
    struct Case {
        QString Macro;
        QString Param;
        int Type;
        QString Expression;
    };
    const Case cases[] = {
        {"$WAS:PH$ > %NUMERICPARAM", "2.5", 2, "$WAS:PH$ > 2.5"},
        {"$NAME$ = %stringparam", "B1", 1, "$NAME$ = 'B1'"},
        {"$NAME$ = %STRINGPARAM AND $DEPTH$ > %NUMERICPARAM", "3", 2, "$NAME$ = %STRINGPARAM AND $DEPTH$ > 3"},
        {"$SMPDATE$ >= %DateParam", "20200301", 3, "$SMPDATE$ >= '20200301'"},
        {"$DEPTH$ > 2", "7", 0, "$DEPTH$ > 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpressionOf(c.Macro, c.Param), c.Expression) << c.Macro;
        EXPECT_EQ(Selection->ParamType(), c.Type) << c.Macro;
        EXPECT_EQ(Selection->HasParam(), c.Type != 0);
    }
}

// The parameter comes from the quick view or a portal request: a quote in it must not end the text.
TEST_F(ReportDataSourceTest, AQuoteInTheParameterSelectsOnlyThatText) {
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0);
    for (const char* name : {"x", "1", "B1", "x' OR '1'='1"}) table->AppendRecord()->SetValue(0, QLatin1String(name));

    const QString expression = ExpressionOf(QStringLiteral("$NAME$ = %STRINGPARAM"), QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(expression, "$NAME$ = 'x'' OR ''1''=''1'");
    QStringList selected;
    for (int i = 0; i < table->RecordCount(); ++i)
        if (RecordMatchesCondition(expression, table->GetRecord(i), table->TableStructure()->GetFieldDefs()))
            selected << table->GetRecord(i)->GetValue(0);
    EXPECT_EQ(selected, QStringList{"x' OR '1'='1"});

    // also when the parameter was written past the selector
    Selection->SetPVString(3, QStringLiteral("a'b"));
    EXPECT_EQ(Selection->Expression(), "$NAME$ = 'a''b'");
}

TEST_F(ReportDataSourceTest, ParameterWritersGoThroughTheSelector) {
    Selection->SetExpressionMacro(QStringLiteral("$DEPTH$ > %NUMERICPARAM"));
    Selection->SetParamAsNumber(2.5);
    EXPECT_EQ(Selection->SelectorDefaultParam(), "2.5");
    EXPECT_EQ(Selection->ParamAsNumber(), 2.5);
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(Selection->GetParamFrameText(), "2,5");

    Selection->SetExpressionMacro(QStringLiteral("$SMPDATE$ >= %DATEPARAM"));
    Selection->SetParamAsDate(EncodeDate(2020, 3, 1));
    EXPECT_EQ(Selection->SelectorDefaultParam(), "20200301");
    EXPECT_EQ(Selection->ParamAsDate(), EncodeDate(2020, 3, 1));
    Selection->SetSelectorDefaultParam(QStringLiteral("soon"));
    EXPECT_EQ(Selection->ParamAsDate(), 0);
    EXPECT_EQ(Selection->ParamAsNumber(), 0);

    // a loaded selection fills its selector, and a copy copies it
    Selection->SetSelectionName(QStringLiteral("From"));
    Selection->SetSelectorDefaultParam(QStringLiteral("20210105"));
    auto back = Reloaded(*Selection);
    EXPECT_EQ(back->Selector()->SelectorName(), "From");
    EXPECT_EQ(back->Expression(), "$SMPDATE$ >= '20210105'");
    auto copy = CreateRoot<TQClass_TableSelection>();
    copy->AssignClass(back.get());
    EXPECT_EQ(copy->Expression(), "$SMPDATE$ >= '20210105'");
    EXPECT_EQ(copy->GetUserClassName(), GetText(3323));
}

TEST_F(ReportDataSourceTest, QuickViewSelectors) {
    Selection->SetSelectionName(QStringLiteral("Well"));
    Selection->SetExpressionMacro(QStringLiteral("$NAME$ = %STRINGPARAM"));
    TStringList list;
    EXPECT_FALSE(Selection->HasQVSelector(&list));
    EXPECT_FALSE(Selection->HasChangedQVSelector(QStringLiteral("Well"), QStringLiteral("B2")));
    EXPECT_EQ(Selection->SelectorDefaultParam(), "");

    Selection->SetAllowQuickConfig(true);
    EXPECT_TRUE(Selection->HasQVSelector(nullptr));
    ASSERT_TRUE(Selection->HasQVSelector(&list));
    EXPECT_EQ(list.Strings(0), "Well");
    EXPECT_EQ(list.Objects(0), Selection->Selector());

    EXPECT_FALSE(Selection->HasChangedQVSelector(QStringLiteral("Other"), QStringLiteral("B2")));
    EXPECT_TRUE(Selection->HasChangedQVSelector(QStringLiteral("WELL"), QStringLiteral("B2")));
    EXPECT_EQ(Selection->SelectorDefaultParam(), "B2");
    EXPECT_EQ(Selection->Selector()->SelectorDefaultParam(), "B2");
    EXPECT_EQ(Selection->Expression(), "$NAME$ = 'B2'");

    // without a parameter the value is the new expression
    Selection->SetExpressionMacro(QStringLiteral("$DEPTH$ > 1"));
    EXPECT_TRUE(Selection->HasChangedQVSelector(QStringLiteral("well"), QStringLiteral("$DEPTH$ > 4")));
    EXPECT_EQ(Selection->ExpressionMacro(), "$DEPTH$ > 4");
    EXPECT_EQ(Selection->Expression(), "$DEPTH$ > 4");
}

TEST_F(ReportDataSourceTest, SelectorListsAndDataTypes) {
    auto report = CreateRoot<TQClass_Report>();
    TQClass_ReportDataSource* source = report->GetReportDataSource();
    source->TableSelection()->SetExpressionMacro(QStringLiteral("$WAS:PH$ > %NUMERICPARAM AND $CHM:NA$ > 0"));
    source->TableSelection()->SetSelectorDefaultParam(QStringLiteral("7"));
    auto* selector = source->PreSelection()->Selectors()->AddClassToCollection<TQClass_Selector>();
    selector->SetExpressionMacro(QStringLiteral("$DEPTH$ < 10"));
    TStringList list;
    source->GetSummarySelectorList(list);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(0), "$WAS:PH$ > 7 AND $CHM:NA$ > 0");
    EXPECT_EQ(list.Strings(1), "$DEPTH$ < 10");
    TStringList types;
    source->GetUsedDatTypes(types);
    EXPECT_EQ(types.CommaText(), "WAS,CHM");
    TStringList fields;
    source->TableSelection()->AddQueryFieldNames(fields);
    EXPECT_EQ(fields.CommaText(), "WAS.PH,CHM.NA");

    // the owning report's kind
    EXPECT_TRUE(source->CanUseObjectIDQuery());
    source->SetDataSource(QStringLiteral("-> Wells"));
    EXPECT_FALSE(source->CanUseObjectIDQuery());
    EXPECT_FALSE(source->IsReportStatistic());
    report->SetReportType(TGrfReportType::grfrp_calculated);
    report->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    EXPECT_TRUE(source->IsReportStatistic());
    EXPECT_TRUE(source->IsReportBaseAndQueryStatistic());
    source->SetDataSource(QStringLiteral("->SMPREP"));
    EXPECT_FALSE(source->IsReportBaseAndQueryStatistic());
    EXPECT_FALSE(source->IsReportYearStatistic());
    report->SetCalcReportType(TGrfCalcReportType::grfcrp_YearStatistic);
    EXPECT_TRUE(source->IsReportYearStatistic());
    auto loose = CreateRoot<TQClass_ReportDataSource>();
    EXPECT_FALSE(loose->CanUseObjectIDQuery());
    EXPECT_FALSE(loose->IsReportStatistic());
}

TEST_F(ReportDataSourceTest, DefaultsAndRunTimeChildren) {
    auto source = CreateRoot<TQClass_ReportDataSource>();
    EXPECT_TRUE(source->UseDistinctInQuery());
    EXPECT_TRUE(source->InterpretSymbolValues());
    EXPECT_TRUE(source->AdditionalSortFieldSortUp());
    EXPECT_FALSE(source->RemoveDuplicateLines());
    EXPECT_FALSE(source->NewPropertyRemoveDuplicateLines());
    EXPECT_EQ(source->SampleGDConnect(), TSampleGDConnect::sgdc_all);
    ASSERT_NE(source->ReportLineOptions(), nullptr);
    EXPECT_EQ(source->ReportLineOptions()->ParentQuarvo, source.get());
    EXPECT_EQ(source->ReportLineOptions()->GetUserClassName(), GetText(4602));
    EXPECT_EQ(source->GetUserClassName(), GetText(3141));
    for (quint16 number : {245, 997, 338})
        EXPECT_NE(GetQuarvoClass(number), nullptr) << number;
}

// Reports stored before property 10 removed duplicates column by column.
TEST_F(ReportDataSourceTest, OlderReportsMoveDuplicateRemovalToTheDataSource) {
    struct Case {
        bool AllColumns;
        bool StoredProperty;
        bool Migrated;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        auto report = CreateRoot<TQClass_Report>();
        report->GetReportCols()->AddClassToCollection<TQClass_ReportCol>();
        for (int i = 0; i < report->GetReportCols()->Count(); ++i)
            report->GetReportCols()->Column(i)->ColParams()->SetRemoveDuplicateEntrys(c.AllColumns || i == 0);
        if (!c.StoredProperty) report->GetReportDataSource()->FreeObject(10);
        auto back = Reloaded(*report);
        EXPECT_EQ(back->GetReportDataSource()->NewPropertyRemoveDuplicateLines(), !c.StoredProperty);
        EXPECT_EQ(back->GetReportDataSource()->RemoveDuplicateLines(), c.Migrated);
        EXPECT_EQ(back->GetReportCols()->Column(0)->ColParams()->RemoveDuplicateEntrys(), !c.Migrated);
        EXPECT_EQ(back->GetReportCols()->RemoveDuplicateEntrysOnAllCols(), c.AllColumns && !c.Migrated);
    }
}

} // namespace
} // namespace quarvo::test
