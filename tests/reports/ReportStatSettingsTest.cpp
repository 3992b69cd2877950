// The settings of statistics and year-statistics reports: the parameter source of new and older settings, the
// automatic parameters from the graphic element above, the manual parameters over a query statistic, the names the
// query must deliver, the tree of result macros in the current language, a run over a table, and the year
// statistic's month, caption rule, layout defaults and pre-selection.
#include "reports/ReportGridFixture.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_Font.h"
#include "elements/TQClass_ReportDataSource.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo::test {
namespace {

using enum TParameterSourceType;

// A graphic element above the settings: two parameter fields for every data type, a third for the program "P".
class TStatElement : public TQ_Quarvo, public IQuarvoGraphicParamNames {
    QUARVO_CLASS(TStatElement, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        InitQuarvoClass(TQClass_ReportStat::Class(), 1, 0);
    }
    TQClass_ReportStat* Stat() const { return GetObjectAs<TQClass_ReportStat>(1); }
    QString GetUIGraphicParamName(const QString& AParamName) override { return AParamName; }
    void GetDataTypeFieldNames(const QString& ADataType, const QString& AProgram, TStringList& ANames) override {
        for (const char* name : {"PH", "NO3"}) ANames.Add(QLatin1String(name));
        if (AProgram == QLatin1String("P")) ANames.Add(QStringLiteral("CD"));
    }
};
QUARVO_CLASS_IMPL(TStatElement)

QStringList Names(const TQClass_ReportStatParams* AParams) {
    QStringList names;
    for (int i = 0; AParams && i < AParams->Count(); ++i) names << AParams->Param(i)->ParameterName();
    return names;
}

class ReportStatSettingsTest : public ReportGridTest {};

TEST_F(ReportStatSettingsTest, NewSettingsAreAutomaticAndOlderOnesManual) {
    auto stat = CreateRoot<TQClass_ReportStat>();
    EXPECT_EQ(stat->ParameterSourceType(), pms_Auto);
    EXPECT_FALSE(stat->MergeAllMFrameObjects());
    EXPECT_EQ(stat->TimePeriod(), TMESTimePeriod::repStat_none);
    EXPECT_EQ(stat->MergeMethod(), TMESMergeMethod::repStat_NoMerge);
    EXPECT_EQ(stat->GetUserClassName(), GetText(6687));
    EXPECT_EQ(stat->GetImageIndex(), 133);
    EXPECT_EQ(stat->AutoParams()->Params()->SortID, 0);
    EXPECT_EQ(stat->Params(), stat->AutoParams()->Params());
    EXPECT_EQ(Reloaded(*stat)->ParameterSourceType(), pms_Auto) << "a stored automatic setting stays";
    stat->FreeI(stat->At(stat->IndexOfIdent(5)));
    const auto older = Reloaded(*stat);
    EXPECT_EQ(older->ParameterSourceType(), pms_Manuell);
    EXPECT_EQ(older->Params(), older->ManuellParams());
    for (quint16 number : {357, 431, 436, 464}) EXPECT_NE(GetQuarvoClass(number), nullptr) << number;
}

TEST_F(ReportStatSettingsTest, AutomaticParametersComeFromTheElementAbove) {
    auto element = CreateRoot<TStatElement>();
    TQClass_ReportStat& stat = *element->Stat();
    stat.CheckAutoParams();
    EXPECT_TRUE(Names(stat.Params()).isEmpty()) << "no data type";
    stat.SetDatType(QStringLiteral("WAS"));
    stat.CheckAutoParams();
    EXPECT_EQ(Names(stat.Params()), QStringList({"WAS:PH", "WAS:NO3"}));
    stat.SetParameterSource(QStringLiteral("P"));
    stat.CheckAutoParams();
    EXPECT_EQ(Names(stat.Params()), QStringList({"WAS:PH", "WAS:NO3", "WAS:CD"})) << "rebuilt, not appended";
    QString type, program;
    EXPECT_TRUE(stat.GetMesProgram(type, program));
    EXPECT_EQ(type + "/" + program, "WAS/P");

    // without the element the list stays empty; manual parameters leave it alone
    auto loose = CreateRoot<TQClass_ReportStat>();
    loose->SetDatType(QStringLiteral("WAS"));
    loose->CheckAutoParams();
    EXPECT_TRUE(Names(loose->Params()).isEmpty());
    stat.SetParameterSourceType(pms_Manuell);
    stat.CheckAutoParams();
    EXPECT_EQ(stat.AutoParams()->Params()->Count(), 3);
    EXPECT_EQ(stat.Params(), stat.ManuellParams());
    EXPECT_FALSE(stat.GetMesProgram(type, program));
}

TEST_F(ReportStatSettingsTest, AQueryStatisticUsesTheManualParametersAndItsOwnFrame) {
    auto report = CreateRoot<TQClass_Report>();
    report->SetReportType(TGrfReportType::grfrp_calculated);
    report->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    TQClass_ReportStat& stat = *report->GetReportStat();
    report->GetReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
    EXPECT_FALSE(stat.UsesManuellParams());
    EXPECT_EQ(stat.GetFrameClass(nullptr), TQClass_ReportStat::Class());
    report->GetReportDataSource()->SetDataSource(QStringLiteral("-> Wells"));
    EXPECT_TRUE(stat.UsesManuellParams());
    EXPECT_EQ(stat.Params(), stat.ManuellParams());
    EXPECT_EQ(stat.GetFrameClass(nullptr), TQFrame_ReportStatLocData::Class());

    // the tree shows the parameters only while they are chosen by hand
    auto nodes = [&stat] {
        TQuarvoTreeView tree;
        stat.TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
        std::vector<const TObject*> children;
        const TQuarvoTreeNode* node = tree.SearchNodeByData(&stat, false);
        for (int i = 0; node && i < node->Count(); ++i) children.push_back(node->Items(i)->Data());
        stat.TreeViewUI_RemoveClass();
        return children;
    };
    EXPECT_EQ(nodes(), (std::vector<const TObject*>{stat.ManuellParams(), stat.BlankDataOption()}));
    report->GetReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
    EXPECT_EQ(nodes(), (std::vector<const TObject*>{stat.BlankDataOption()}));
}

TEST_F(ReportStatSettingsTest, DataTypesAndQueryFieldsAreListedOnce) {
    auto stat = CreateRoot<TQClass_ReportStat>();
    stat->SetParameterSourceType(pms_Manuell);
    for (const char* name : {"WAS:PH", "WAS:PH", ":EMPTY", "CHM:NO3"})
        stat->ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>()->SetParameterName(QLatin1String(name));
    TStringList types, fields;
    stat->AddUsedDataTypes(types);
    stat->AddQueryFieldNames(fields);
    EXPECT_EQ(types.CommaText(), "WAS,CHM");
    EXPECT_EQ(fields.CommaText(), "WAS.PH,.EMPTY,CHM.NO3");
}

TEST_F(ReportStatSettingsTest, TheResultMacrosAreSortedByTheirCaptionsInTheCurrentLanguage) {
    for (TResourceLanguage language : {TResourceLanguage::gstr_english, TResourceLanguage::gstr_german}) {
        SCOPED_TRACE(int(language));
        CurrentUILanguage = language;
        auto stat = CreateRoot<TQClass_ReportStat>();
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        stat->BuildReportStatParameters(tree.get());
        const TQClass_QuarvoTreeNode* top = tree->RootNode();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->Text(), GetText(3722) + QStringLiteral("   [CALCPARS]"));
        ASSERT_EQ(top->Items()->Count(), 24);
        QStringList captions, macros;
        for (int i = 0; i < 24; ++i) {
            const QString text = top->Items()->Node(i)->Text();
            const qsizetype open = text.lastIndexOf(QStringLiteral("   ["));
            captions << text.left(open);
            macros << text.mid(open + 4, text.size() - open - 5);
        }
        for (int i = 1; i < 24; ++i) EXPECT_LE(AnsiCompareText(captions[i - 1], captions[i]), 0) << i;
        QStringList fixedOrder;
        for (const TReportStatCalcField& field : ReportStatCalcFields()) fixedOrder << field.Name;
        EXPECT_NE(macros, fixedOrder) << "not the order of the fixed table";
        macros.sort();
        fixedOrder.sort();
        EXPECT_EQ(macros, fixedOrder);
    }
}

TEST_F(ReportStatSettingsTest, ARunBindsTheParametersAndEachTableStartsANewRange) {
    auto stat = CreateRoot<TQClass_ReportStat>();
    stat->SetParameterSourceType(pms_Manuell);
    for (const char* name : {"WAS:PH", "WAS:MISSING"})
        stat->ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>()->SetParameterName(QLatin1String(name));

    auto result = CreateRoot<TQClass_Table>();
    result->TableStructure()->FieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 20, 0);
    const int start = stat->PrepareStatisticFields(*result);
    const TQClass_FieldDefs& fields = *result->TableStructure()->FieldDefs();
    EXPECT_EQ(start, 3);
    ASSERT_EQ(fields.Count(), 27);
    EXPECT_EQ(fields.FieldDef(1)->Field_Name() + " " + fields.FieldDef(1)->Field_Type(), "WAS:SMPDATE D");
    EXPECT_EQ(fields.FieldDef(1)->Field_Len(), 10);
    EXPECT_EQ(fields.FieldDef(2)->Field_Name() + " " + fields.FieldDef(2)->Field_Type(), "WAS:SMPTIME C");
    EXPECT_EQ(fields.FieldDef(2)->Field_Len(), 5);
    EXPECT_EQ(fields.FieldDef(3)->Field_Name(), "%MESPARAMLONG");
    EXPECT_EQ(fields.FieldDef(26)->Field_Name(), "%MESPARAMWEIGHTEDAVERAGE");
    EXPECT_EQ(fields.FieldDef(26)->Field_Type() + QString::number(fields.FieldDef(26)->Field_Len()) +
                  QString::number(fields.FieldDef(26)->Field_Dec()),
              "N204");

    auto source = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& defs = *source->TableStructure()->FieldDefs();
    defs.AddField(QStringLiteral("WAS:SMPDATE"), QStringLiteral("D"), 10, 0);
    defs.AddField(QStringLiteral("WAS:PH"), QStringLiteral("N"), 20, 2)->SetField_Unit(QStringLiteral("-"));
    stat->PrepareStatParams(defs);
    const TQClass_ReportStatParam* ph = stat->Params()->Param(0);
    EXPECT_EQ(ph->FldNrInSummTab, 1);
    EXPECT_EQ(ph->FldNrDate, 0);
    EXPECT_EQ(ph->FldNrTime, -1);
    EXPECT_EQ(ph->FldName, "PH");
    EXPECT_EQ(ph->FldUnit, "-");
    EXPECT_EQ(stat->Params()->Param(1)->FldNrInSummTab, -1) << "a field the table lacks";

    auto run = [&](std::initializer_list<TDateTime> ADates) {
        while (source->RecordCount() > 0) source->DeleteRecord(0);
        for (TDateTime date : ADates) {
            TQClass_Record* record = source->AppendRecord();
            record->SetValueDate(0, date);
            record->SetValue(1, QStringLiteral("7"));
        }
        stat->AppendValuesFromTable(*source);
    };
    run({EncodeDate(2020, 5, 1), EncodeDate(2019, 3, 1), EncodeDate(2021, 1, 1)});
    EXPECT_EQ(stat->FMinDateTime, EncodeDate(2019, 3, 1));
    EXPECT_EQ(stat->FMaxDateTime, EncodeDate(2021, 1, 1));
    run({EncodeDate(2022, 6, 1), EncodeDate(2022, 7, 1)});
    EXPECT_EQ(stat->FMinDateTime, EncodeDate(2022, 6, 1)) << "the range of the last table only";
    EXPECT_EQ(stat->FMaxDateTime, EncodeDate(2022, 7, 1));
    EXPECT_EQ(ph->Values().Count(), 5) << "the values gather until they are cleared";
    stat->ClearParameterRunTimeValues();
    EXPECT_EQ(ph->Values().Count(), 0);
    EXPECT_EQ(ph->FldNrInSummTab, -1);
}

TEST_F(ReportStatSettingsTest, TheYearStatisticsMonthCaptionLayoutAndPreSelection) {
    UseFixedClock();
    auto year = CreateRoot<TQClass_ReportYearStat>();
    EXPECT_EQ(year->StartMonth(), 1);
    EXPECT_EQ(year->UserRangeStart(), EncodeDate(2026, 1, 1));
    EXPECT_EQ(year->UserRangeEnd(), EncodeDate(2027, 1, 1));
    EXPECT_EQ(year->GetUserClassName(), GetText(3495));
    EXPECT_EQ(year->Config()->SortID, 1);
    const TQClass_ReportYearStatConfig& config = *year->Config();
    EXPECT_EQ(QStringList({config.MinCaption(), config.MaxCaption(), config.Half1Caption(), config.Half2Caption()}),
              QStringList({"Min", "Max", "1. " + GetText(3498), "2. " + GetText(3498)}));
    EXPECT_EQ(config.BasicCellWide(), 130);
    EXPECT_EQ(config.Decimals(), 2);
    EXPECT_EQ(config.GetUserClassName(), GetText(3500));
    EXPECT_EQ(config.Font()->SortID, 1);

    for (const auto& [stored, read] : {std::pair{0, 1}, std::pair{13, 1}, std::pair{12, 12}}) {
        year->SetStartMonth(quint8(stored));
        EXPECT_EQ(Reloaded(*year)->StartMonth(), read) << stored;
    }
    year->SetYearCaptionJan(true);
    year->SetStartMonth(1);
    EXPECT_FALSE(year->CheckYearCaptionJan());
    year->SetStartMonth(10);
    EXPECT_TRUE(year->CheckYearCaptionJan());

    year->SetFormula(QStringLiteral("($WAS:PH$ + $CHM:NO3$) / $WAS:NA$"));
    TStringList types;
    year->GetUsedDatTypes(types);
    EXPECT_EQ(types.CommaText(), "WAS,CHM");

    EXPECT_EQ(year->CreatePreSelection()->Selectors()->Count(), 0) << "no range";
    year->SetUserRange(true);
    year->SetUserRangeStart(EncodeDate(2020, 3, 5));
    year->SetUserRangeEnd(EncodeDate(2021, 11, 30));
    const auto selection = year->CreatePreSelection();
    ASSERT_EQ(selection->Selectors()->Count(), 1);
    EXPECT_EQ(selection->Selectors()->Selector(0)->ExpressionMacro(),
              "($SMPDATE$>='20200305') AND ($SMPDATE$<='20211130')");
}

} // namespace
} // namespace quarvo::test
