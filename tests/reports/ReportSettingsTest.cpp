// The stored settings of reports: the column definition with its automatic columns derived from a table's fields,
// the defaults of the column headings and of footer lines, and their class streams, which are the same bytes when
// saved twice and read back equal.
#include "reports/ReportGridFixture.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportFooter.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

namespace quarvo::test {
namespace {

class ReportSettingsTest : public ReportGridTest {};

TEST_F(ReportSettingsTest, NewSettingsHaveTheirDefaults) {
    auto definition = CreateRoot<TQClass_ReportColsDef>();
    EXPECT_EQ(definition->GetColumDefinitionType(), TReportColumDefinitionType::rcdft_Manually);
    EXPECT_EQ(definition->GetReportHorizontalAlign(), TReportHorizontalAlign::rha_Left);
    EXPECT_EQ(definition->GetReportVerticalAlign(), TReportVerticalAlign::rva_Top);
    EXPECT_EQ(definition->ReportWidthFixed(), 1000);
    EXPECT_FALSE(definition->UseReportWidthFixed());
    EXPECT_EQ(definition->GetUserClassName(), "Column properties");
    EXPECT_EQ(definition->GetImageIndex(), 71);
    EXPECT_EQ(definition->GetHelpClassID(nullptr), 8885);
    const TQClass_ReportColsAutoDef* options = definition->GetReportColsAutoDef();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetAutoDefHeaderType(), TReportColsAutoDefHeaderType::rpcadh_Short);
    EXPECT_EQ(options->GetUserClassName(), "Options");
    EXPECT_EQ(options->GetImageIndex(), 45);
    EXPECT_EQ(options->GetHelpClassID(nullptr), 10440);

    auto header = CreateRoot<TQClass_QReportHeader>();
    EXPECT_TRUE(header->DrawHeader());
    EXPECT_TRUE(header->RepeatHeader());
    EXPECT_FALSE(header->HeaderWithoutData());
    EXPECT_NE(header->Font(), nullptr);
    EXPECT_NE(header->Design(), nullptr);
    EXPECT_NE(header->Lines(), nullptr);
    EXPECT_EQ(header->GetUserClassName(), "Column headings");
    EXPECT_EQ(header->GetImageIndex(), 188);
    EXPECT_EQ(header->GetClassChangeMsg(), 202);

    auto footer = CreateRoot<TQClass_ReportFooter>();
    EXPECT_FALSE(footer->GroupRecords());
    EXPECT_EQ(footer->GroupColumn(), 0);
    EXPECT_EQ(footer->GetUserClassName(), "Headers");
    EXPECT_EQ(footer->GetFooterLines()->GetUserClassName(), "Row definition");
    TCollectionOptions collection;
    footer->GetFooterLines()->GetCollectionClassInfo(collection);
    EXPECT_EQ(collection.CollectionClass, TQClass_ReportFooterLine::Class());
    EXPECT_EQ(collection.HintRes, 3256);
    EXPECT_EQ(GetText(3256), "Double-click on an entry to edit properties");
    auto* line = footer->GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
    EXPECT_EQ(line->GetFooterLineType(), TRepFooterLineType::trfoolt_count);
    EXPECT_EQ(line->Decimals(), 2);
    EXPECT_EQ(line->CellJoin(), 1);
    EXPECT_DOUBLE_EQ(line->Probability_Alpha(), 0.95);
    EXPECT_FALSE(line->UseConfidenceInterval());
    EXPECT_EQ(line->GetHelpClassID(nullptr), 7193);
    EXPECT_EQ(line->GetFont()->GetHelpClassID(nullptr), 7195);
    EXPECT_EQ(line->GetImageIndex(), 46);
    EXPECT_EQ(line->GetUserClassName(), "1: ");
    line->SetFooterLineName(QStringLiteral("Mean"));
    line->SetFooterLineType(TRepFooterLineType::trfoolt_text);
    EXPECT_EQ(line->GetUserClassName(), "1: Mean");
    EXPECT_EQ(line->GetImageIndex(), 21);
    EXPECT_FALSE(footer->GetFooterLines()->HasStatisticLines());
}

TEST_F(ReportSettingsTest, ClassStreamsAreStableAndReadBackEqual) {
    auto header = CreateRoot<TQClass_QReportHeader>();
    header->SetRepeatHeader(false);
    header->SetHeaderWithoutData(true);
    header->Font()->SetFontBold(true);
    auto footer = CreateRoot<TQClass_ReportFooter>();
    footer->SetGroupRecords(true);
    footer->SetGroupColumn(-3);
    auto* line = footer->GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
    line->SetFooterLineName(QStringLiteral("Standard deviation"));
    line->SetFooterLineType(TRepFooterLineType::trfoolt_stddev);
    line->SetProbability_Alpha(0.975);
    line->SetCellJoin(3);
    footer->GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
    auto definition = CreateRoot<TQClass_ReportColsDef>();
    definition->SetColumDefinitionType(TReportColumDefinitionType::rcdft_DataSource);
    definition->SetReportVerticalAlign(TReportVerticalAlign::rva_Bottom);
    definition->SetReportWidthFixed(-12);
    definition->GetReportColsAutoDef()->SetPVString(4, QStringLiteral("@dd.mm.yyyy"));

    ExpectStableStream(*header);
    ExpectStableStream(*footer);
    ExpectStableStream(*definition);
    auto back = Reloaded(*footer);
    ASSERT_EQ(back->GetFooterLines()->Count(), 2);
    EXPECT_EQ(back->GroupColumn(), -3);
    const TQClass_ReportFooterLine* loaded = back->GetFooterLines()->Line(0);
    EXPECT_EQ(loaded->GetFooterLineName(), "Standard deviation");
    EXPECT_EQ(loaded->GetFooterLineType(), TRepFooterLineType::trfoolt_stddev);
    EXPECT_DOUBLE_EQ(loaded->Probability_Alpha(), 0.975);
    EXPECT_EQ(loaded->CellJoin(), 3);
    EXPECT_EQ(Reloaded(*definition)->GetReportVerticalAlign(), TReportVerticalAlign::rva_Bottom);
    EXPECT_FALSE(Reloaded(*header)->RepeatHeader());
}

TEST_F(ReportSettingsTest, AutomaticColumnsFollowTheFieldsOfTheTable) {
    auto fields = CreateRoot<TQClass_FieldDefs>();
    fields->AddTextFieldDef(QStringLiteral("LOC:NAME"), 40, QStringLiteral("Name of the location"));
    fields->AddTypedFieldDef(QStringLiteral("PICTURE"), QStringLiteral("Picture"), TQuarvoFieldType::quarft_Blob, 0);
    fields->AddDateFieldDef(QStringLiteral("SMPDATE"), QStringLiteral("Date"));
    fields->AddTimeStampFieldDef(QStringLiteral("WAS.SMPTIME"), QStringLiteral("Time"));
    fields->AddTypedFieldDef(QStringLiteral("PH"), QStringLiteral("pH value"), TQuarvoFieldType::quarft_Double, 2);
    fields->AddMemoFieldDef(QStringLiteral("NOTE"), QStringLiteral("Note"));
    auto columns = Columns({200});

    struct Case {
        const char* Name;
        bool RemoveTableNames;
        TReportColsAutoDefHeaderType HeaderType;
        QStringList Titles;
    };
    const Case cases[] = {
        {"short titles", false, TReportColsAutoDefHeaderType::rpcadh_Short,
         {"LOC.NAME", "SMPDATE", "WAS.SMPTIME", "PH", "NOTE"}},
        {"without table names", true, TReportColsAutoDefHeaderType::rpcadh_Short,
         {"NAME", "SMPDATE", "SMPTIME", "PH", "NOTE"}},
        {"long titles", true, TReportColsAutoDefHeaderType::rpcadh_Long,
         {"Name of the location", "Date", "Time", "pH value", "Note"}},
    };
    auto definition = CreateRoot<TQClass_ReportColsDef>();
    TQClass_ReportColsAutoDef* options = definition->GetReportColsAutoDef();
    options->SetPVString(2, QStringLiteral("@s"));
    options->SetPVString(3, QStringLiteral("@0.2"));
    options->SetPVString(4, QStringLiteral("@dd.mm.yyyy"));
    options->SetPVString(6, QStringLiteral("@dd.mm.yyyy hh:nn"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        options->SetPVBoolean(5, c.RemoveTableNames);
        options->SetAutoDefHeaderType(c.HeaderType);
        options->DefineColumns(*columns, *fields);
        ASSERT_EQ(columns->ColumnCount(), 5) << "no column for the blob field";
        QStringList titles;
        for (int i = 0; i < columns->ColumnCount(); ++i) titles << columns->Column(i)->ColParams()->ColumnTitle();
        EXPECT_EQ(titles, c.Titles);
        EXPECT_EQ(columns->Column(0)->AutoColField()->Field_Name(), c.RemoveTableNames ? "NAME" : "LOC.NAME");
    }
    // the content macro keeps the field name as delivered, with the format of the field's type
    struct Column {
        QString Text;
        quint8 Format;
    };
    const Column expected[] = {{"$LOC:NAME@s$", 0}, {"$SMPDATE@dd.mm.yyyy$", 4}, {"$WAS.SMPTIME@dd.mm.yyyy hh:nn$", 8},
                               {"$PH@0.2$", 2}, {"$NOTE$", 0}};
    for (int i = 0; i < 5; ++i) {
        const TQClass_ReportCol* column = columns->Column(i);
        EXPECT_EQ(column->CellText(), expected[i].Text) << i;
        EXPECT_EQ(column->ColParams()->CellTextFormat(), expected[i].Format) << i;
        EXPECT_EQ(column->ColParams()->ColumnWidth(), 100) << i;
        EXPECT_TRUE(column->TextParams()->IgnoreDBBackSlash()) << i;
    }
    EXPECT_EQ(fields->FieldDef(0)->Field_Name(), "LOC:NAME") << "the table's field stays as it is";

    // switching back to manual definition starts from the automatic columns
    definition->SetColumDefinitionType(TReportColumDefinitionType::rcdft_Manually);
    EXPECT_EQ(columns->ColumnCount(), 5);
    EXPECT_EQ(columns->Column(1)->CellText(), "$SMPDATE@dd.mm.yyyy$");
}

} // namespace
} // namespace quarvo::test
