// The AGS export: its fields, depths and TRAN block, the group list of an export configuration, the DETL rows of a
// ground description, and the files written for the editor fixture's boreholes (one file, one per object, one
// object), read back by Python's csv module.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_ReportTableExport.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "objects/SiteObjectFixture.h"
#include "platform/DateTime.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include "exchange/AGSSiteFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The data sources of the LOCA reports in the order they gave their lines.
QStringList& SeenDataSources() {
    // Made at the first call and kept for the whole process, so entries of earlier tests stay in
    // it; a test that compares the list has to clear it before its export.
    static QStringList Seen;
    return Seen;
}

// A report element whose AGS lines are a LOCA group of one row.
class TTestLocaReport : public TTestElementKind<TQL_OType::QLOT_DrawReport>, public IQuarvoReportTable {
    QUARVO_CLASS(TTestLocaReport, TTestElementKind<TQL_OType::QLOT_DrawReport>)
public:
    QString GetUserClassName() const override { return QStringLiteral("LOCA report"); }
    // The report claims a table but has no columns, lines or cells; what reaches an export comes
    // from ReportAddAGSLines alone.
    bool ReportHasComputedTable() override { return true; }
    int ReportColumnCount() override { return 0; }
    TReportColumnTitleSource ReportColumnTitleSource(int) override { return {}; }
    int ReportLineCount() override { return 0; }
    int ReportCellCount(int) override { return 0; }
    QString ReportCellText(int, int) override { return QString(); }
    bool ReportColumnDefault(int, quint8&, quint8&) override { return false; }
    bool ReportCellDesignTextAlign(int, int, quint16&) override { return false; }
    // Notes the data source as it is at the moment of writing, then adds five finished lines that
    // are already quoted. The row is BH 1 whatever objects are exported, which is why the exports
    // of several boreholes miss the locations BH 2 and BH 3.
    void ReportAddAGSLines(TStringList& ALines, qint32&) override {
        SeenDataSources() << DataSource;
        for (const char* line : {R"("GROUP","LOCA")", R"("HEADING","LOCA_ID")", R"("UNIT","")", R"("TYPE","ID")",
                                 R"("DATA","BH 1")"})
            ALines.Add(QLatin1String(line));
    }
    QString ReportDataSource() override { return DataSource; }
    void SetReportDataSource(const QString& ADataSource) override { DataSource = ADataSource; }
    QString DataSource;
};
QUARVO_CLASS_IMPL(TTestLocaReport)

void RegisterTestClasses() {
    // The initialiser of a static runs once per process, so the calls from each SetUp register the
    // class numbers a single time. The classes must be known before a configuration is used,
    // because its layouts are saved to a file and the export works from that file.
    static const bool registered = [] {
        RegisterDocumentTestClasses();
        RegisterQuarvoClass(TTestListFrameElement::Class(), 60930);
        RegisterQuarvoClass(TTestLocaReport::Class(), 60931);
        return true;
    }();
    (void)registered;
}

// A layout with the quick-view comment lines; with AReport a single-object frame holding the LOCA report.
std::unique_ptr<TQClass_Graphic> AGSLayout(const QString& AName, const QString& AComments, bool AReport) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetDescription(AName);
    // The comment text is what ties a layout to a group: a line such as AGSEXPORT=LOCA names it.
    // The layout's own name shows up only in the progress texts.
    layout->QVConfig()->SetComments(AComments);
    if (AReport) {
        // The report sits inside the frame's group and not directly in the layout, so code that
        // looks for it has to walk nested elements too.
        auto* frame = AddTestChild<TTestListFrameElement>(layout->GraphicObjects());
        AddTestChild<TTestLocaReport>(frame->GetGroupObjects());
    }
    return layout;
}

// An export configuration: the report (AGSExport unless named) of the layouts in the given order.
void SaveConfiguration(const QString& AFileName, std::vector<std::unique_ptr<TQClass_Graphic>> ALayouts,
                       const QString& AReportName = QStringLiteral("AGSExport")) {
    auto list = CreateRoot<TQClass_LayoutList>();
    auto* report = list->Reports()->AddClassToCollection<TQClass_LayoutReport>();
    report->NamedIDs()->SetName(AReportName);
    // AddLayout takes the layout over and returns its ID. The report refers to layouts by these
    // IDs in the order of the vector, and the export follows that order when it writes the groups.
    for (auto& layout : ALayouts) report->LayoutIDs()->AddID(quint32(list->AddLayout(std::move(layout))));
    list->SaveQuarvoClassToFile(AFileName);
}

// The rows of the file as Python's csv module reads them (windows-1252).
std::vector<QStringList> ReadCSV(const QString& AFileName) {
    // The script prints each row as one JSON array on one line, so the output can be split at line
    // feeds even if a cell held one. An empty line of the file comes back as a row without cells
    // and still counts, so the row numbers in the tests include the separators between groups.
    const TToolRun run = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/read_csv.py"), AFileName,
                                     QStringLiteral(","), QStringLiteral("windows-1252")});
    // Does not end the test, so a failed script may leave few or no rows; callers assert the size
    // before they index.
    EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    std::vector<QStringList> rows;
    for (const QString& line : run.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList cells;
        for (const QJsonValue& cell : QJsonDocument::fromJson(line.toUtf8()).array()) cells << cell.toString();
        rows.push_back(cells);
    }
    return rows;
}

class AGSExportTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterTestClasses();
    }
    QTemporaryDir Folder;
};

TEST_F(AGSExportTest, FieldsAreQuotedWithDoubledQuotesAndDepthsRoundedHalfAwayFromZero) {
    // 2.005 is stored as a double slightly below that value, so plain two-digit formatting would
    // give 2.00, yet 2.01 is expected. -0.125 is exact and a true half, which shows the rounding
    // away from zero, and a value that is no number becomes the text NAN.
    const std::pair<double, const char*> depths[] = {
        {2.005, "2.01"}, {2, "2.00"}, {-0.125, "-0.13"}, {0.0, "0.00"}, {std::nan(""), "NAN"}};
    for (const auto& [value, text] : depths) EXPECT_EQ(AGSDepth(value), QLatin1String(text)) << text;
    EXPECT_EQ(AGSLine({QStringLiteral("DATA"), QString(), QStringLiteral(R"(Sand, "fine")")}),
              QStringLiteral(R"("DATA","","Sand, ""fine""")"));
}

// A group of a file: its name and headings ("GEOL|LOCA_ID,GEOL_TOP") and its DATA rows.
using TAGSGroup = std::pair<QString, std::vector<QStringList>>;

// The lines of a file of these groups, with units and types left empty.
TStringList AGSFile(const std::vector<TAGSGroup>& AGroups) {
    TStringList lines;
    for (const auto& [group, rows] : AGroups) {
        // Everything after the bar is the heading list: "GEOL|LOCA_ID,GEOL_TOP" gives the group
        // GEOL with two headings.
        const QStringList names = group.section(QLatin1Char('|'), 1).split(QLatin1Char(','));
        // The empty line goes between groups, not before the first one.
        if (lines.Count() > 0) lines.Add(QString());
        lines.Add(AGSLine({QStringLiteral("GROUP"), group.section(QLatin1Char('|'), 0, 0)}));
        for (const char* kind : {"HEADING", "UNIT", "TYPE"}) {
            QStringList fields{QLatin1String(kind)};
            // Only the HEADING line carries the names; UNIT and TYPE get as many empty fields, so
            // all lines of a group have the same number of columns.
            for (const QString& name : names) fields << (kind[0] == 'H' ? name : QString());
            lines.Add(AGSLine(fields));
        }
        for (const QStringList& row : rows) lines.Add(AGSLine(QStringList{QStringLiteral("DATA")} + row));
    }
    return lines;
}

TEST_F(AGSExportTest, AFileWithoutARequiredGroupOrTheLocationOfAChildRowIsNamedWithWhatItLacks) {
    const TAGSGroup project{QStringLiteral("PROJ|PROJ_ID"), {{"P1"}}};
    const TAGSGroup transfer{QStringLiteral("TRAN|TRAN_ISNO"), {{"1"}}};
    const TAGSGroup units{QStringLiteral("UNIT|UNIT_UNIT"), {{"m"}}};
    const TAGSGroup types{QStringLiteral("TYPE|TYPE_TYPE"), {{"X"}}};
    // The quotes in the first key are doubled when the line is written and have to be undone
    // before keys are compared; otherwise the DETL row of the complete case would not find its
    // location.
    const TAGSGroup locations{QStringLiteral("LOCA|LOCA_ID,LOCA_NATE"), {{"BH \"1\"", "1.00"}, {"BH 2", "2.00"}}};
    const auto lacks = [](const char* AGroups) {
        return QStringLiteral("The file lacks the group(s) %1, which every AGS 4 file holds.").arg(QLatin1String(AGroups));
    };
    const auto noLocation = [](const char* ALocation, const char* AGroup) {
        return QStringLiteral("The group LOCA has no row of LOCA_ID \"%1\", which rows of the group %2 name.")
            .arg(QLatin1String(ALocation), QLatin1String(AGroup));
    };
    // In the first case LOCA_ID is the second column of DETL, so the column must be found by its
    // heading. BH 3 is named twice in GEOL but reported once, and once more for SAMP, since a
    // problem is kept per location and group. A missing LOCA group is not listed among the lacking
    // groups in the last case; it shows through the child row that finds no location.
    const struct {
        const char* Name;
        TStringList Lines;
        QStringList Problems;
    } cases[] = {
        {"complete, a quote in a key doubled in both groups",
         AGSFile({project, transfer, locations, {QStringLiteral("DETL|DETL_TOP,LOCA_ID"), {{"1.00", "BH \"1\""}}}, units,
                  types}),
         {}},
        {"without PROJ and TYPE", AGSFile({transfer, locations, units}), {lacks("PROJ, TYPE")}},
        {"rows of two groups name a location LOCA lacks, one of them twice",
         AGSFile({project, transfer, locations,
                  {QStringLiteral("GEOL|LOCA_ID,GEOL_TOP"), {{"BH 3", "0.00"}, {"BH 3", "1.00"}, {"BH 2", "0.00"}}},
                  {QStringLiteral("SAMP|LOCA_ID,SAMP_TOP"), {{"BH 3", "0.50"}}}, units, types}),
         {noLocation("BH 3", "GEOL"), noLocation("BH 3", "SAMP")}},
        {"no LOCA group, TRAN disabled",
         AGSFile({project, {QStringLiteral("DETL|LOCA_ID,DETL_TOP"), {{"BH 1", "1.00"}}}, units, types}),
         {lacks("TRAN"), noLocation("BH 1", "DETL")}},
    };
    for (const auto& c : cases) EXPECT_EQ(AGSFileProblems(c.Lines), c.Problems) << c.Name;
    // The reverse of AGSLine: a comma inside quotes does not split, a doubled quote becomes one,
    // and both a bare gap between commas and a quoted empty field give an empty string, four
    // fields in all.
    EXPECT_EQ(AGSFields(QStringLiteral(R"("DATA","a ""b"", c",,"")")),
              (QStringList{"DATA", "a \"b\", c", "", ""}));
}

TEST_F(AGSExportTest, TheTRANBlockHasItsFiveLinesAndTheEditionFollowsTheConfigurationName) {
    // The DATA line below contains the current day, so the clock is fixed before the method is
    // created.
    UseFixedClock();
    auto method = CreateRoot<TQClass_PublicationMethodExportAGS>();
    TQClass_Record& tran = *method->TRANRecord();
    // The check of the name guards the bare index 5, which the edition cases below use to read the
    // value.
    const TQClass_FieldDef& edition = *method->TRANTable()->TableStructure()->GetFieldDefs()->FieldDef(5);
    EXPECT_EQ(edition.Field_Name(), QStringLiteral("TRAN_AGS"));
    EXPECT_EQ(edition.Field_Opt(), (1u << 5) | (1u << 6) | (1u << 17));
    EXPECT_EQ(edition.Field_Dic(), QStringLiteral("%IMDAEV"));

    // The text AGSExport_4-1 may stand anywhere in the name, but its case matters: the lower-case
    // form falls back to 4.0. The last case must yield 4.1, because the record keeps it for the
    // TRAN block compared below.
    const std::pair<const char*, const char*> editions[] = {
        {"/x/AGSExport_4-1.AED", "4.1"}, {"/x/agsexport_4-1.AED", "4.0"}, {"/x/AGSExport.AED", "4.0"},
        {"/x/Site AGSExport_4-1 copy.AED", "4.1"}};
    for (const auto& [name, expected] : editions) {
        method->SetAGSVersion(QLatin1String(name));
        EXPECT_EQ(tran.GetValue(5), QLatin1String(expected)) << name;
    }
    // Indexes count the headings from 0, so 2 is TRAN_PROD, 3 TRAN_STAT, 6 TRAN_RECV and 9
    // TRAN_REM. Field 4 is left unset and comes out as an empty quoted field, while the 0, the bar
    // and the plus sign are there without being set here.
    tran.SetValue(2, QStringLiteral("Ann"));
    tran.SetValue(3, QStringLiteral("Draft"));
    tran.SetValue(6, QStringLiteral("Client"));
    tran.SetValue(9, QStringLiteral(R"(boulders up to 6" across)"));
    TStringList lines;
    method->AddGroupTRAN(lines);
    EXPECT_EQ(lines.ToQStringList(),
              (QStringList{
                  R"("GROUP","TRAN")",
                  R"("HEADING","TRAN_ISNO","TRAN_DATE","TRAN_PROD","TRAN_STAT","TRAN_DESC","TRAN_AGS","TRAN_RECV","TRAN_DLIM","TRAN_RCON","TRAN_REM")",
                  R"("UNIT","","yyyy-mm-dd","","","","","","","","")",
                  R"("TYPE","X","DT","X","X","X","X","X","X","X","X")",
                  R"("DATA","0","2026-03-14","Ann","Draft","","4.1","Client","|","+","boulders up to 6"" across")"}));
}

TEST_F(AGSExportTest, TheGroupListHoldsTheConfigurationsGroupsAndTheBlockListEnablesOnlyThose) {
    RegisterTestClasses();
    const QString file = Folder.filePath(QStringLiteral("AGSExport.AED"));
    std::vector<std::unique_ptr<TQClass_Graphic>> layouts;
    // The group name is found despite the blanks and the asterisks around it, and the second
    // comment line does not disturb it. The lower-case detl of the third layout ends up as DETL.
    layouts.push_back(AGSLayout(QStringLiteral("Locations"), QStringLiteral("AGSEXPORT= **LOCA \r\nLOCATIONS=1"), false));
    layouts.push_back(AGSLayout(QStringLiteral("Projects"), QStringLiteral("AGSEXPORT=PROJ"), false));
    layouts.push_back(AGSLayout(QStringLiteral("Layers"), QStringLiteral("AGSEXPORT=detl"), false));
    SaveConfiguration(file, std::move(layouts));
    auto method = CreateRoot<TQClass_PublicationMethodExportAGS>();
    method->FUsedConfigFile = file;
    method->PrepareBlockList();
    // The list is sorted, and GEOL and TRAN are in it although no layout names them.
    EXPECT_EQ(method->BlockList()->ToQStringList(),
              (QStringList{"DETL", "GEOL", "LOCA", "PROJ", "TRAN"}));

    EXPECT_TRUE(method->IsGroupEnabled(QStringLiteral("WHATEVER"))) << "without the block list every group is written";
    method->FUseBlockList = true;
    // Takes out one group as a user would; from here on a group is enabled only if the list still
    // holds it.
    method->BlockList()->Delete(method->BlockList()->IndexOf(QStringLiteral("GEOL")));
    // Names are compared without regard to case, leading blanks or asterisks, so " **LOCA" is
    // found as LOCA. HOLE was never listed and is therefore disabled.
    const std::pair<const char*, bool> cases[] = {{"GEOL", false}, {"geol", false}, {"detl", true}, {"LOCA", true},
                                                  {"**LOCA", true}, {" **LOCA", true}, {"**GEOL", false},
                                                  {"HOLE", false}};
    for (const auto& [name, enabled] : cases) EXPECT_EQ(method->IsGroupEnabled(QLatin1String(name)), enabled) << name;
}

// A site object of the fixture type whose ground-description table "GDTAB" has the standard 2 "DIN" with the
// description type $FIELD$.
class AGSDetailRowsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The structures are global and may exist from an earlier test, so they are created only
        // when absent. The fields of LOCDEPTH are copied from them further down.
        if (!QuarvoSystemStructures) CreateSystemStructures();
        TQClass_TableStructure* gd = Fixture.Definitions().AddCoreTableStructure(QStringLiteral("GDTAB"));
        gd->GetDescription()->SetTab_Type(2);
        gd->GetDescription()->SetTab_Opt(1u << 10);
        gd->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCDEPTH"))->GetFieldDefs());
        DefinitionsBuilder::Field(gd, QStringLiteral("DEPTHTO"), "N", 20, 2)->SetField_Unit(QStringLiteral("m"));
        // The descriptor ties the new table to the object type. It is added before NewObject, so
        // the object is made from the finished definition.
        Fixture.Definitions()
            .FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false)
            ->AddCoreTableDescriptor(QStringLiteral("GDTAB"));
        auto conf = CreateRoot<TQClass_UGL_Conf>();
        AddDescriptionType(*AddStandard(*conf, 2, "DIN", 1), "Field", "$FIELD$");
        // The file is named after the table because CheckLoadUGL is given only the folder and the
        // table name.
        QFile file(Folder.filePath(QStringLiteral("GDTAB.UGL")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(StoredBytes(*conf));
        file.close();
        // The hook has to run first: the next line already uses the global QuarvoUGLConfigs.
        SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
        QuarvoUGLConfigs->CheckLoadUGL(Folder.path() + QLatin1Char('/'), QStringLiteral("GDTAB"));
        Object = Fixture.NewObject();
        Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("BH 1"), true);
    }
    // The table is requested here and not in SetUp, so a test can first export an object without a
    // ground description. The standard 2 and the macro $FIELD$ repeat the entries of the stored
    // configuration, so the borehole refers to a description type that exists.
    TQClass_UGL_Borehole* AddBorehole() {
        auto* data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(
            Object->TABLES_TableNeeded(QStringLiteral("GDTAB"))->TableClassData());
        EXPECT_NE(data, nullptr);
        auto* borehole = data->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        borehole->SetDescriptionTypeMacro(QStringLiteral("$FIELD$"));
        borehole->SetStandardID(2);
        return borehole;
    }
    // With AAt the sub-layer lies at one depth: its bottom is still stored but marked as not
    // defined, so the export must not use it.
    static TQClass_UGL_SubLayer* AddSubLayer(TQClass_UGL_Layer& ALayer, double ATop, double ABottom, bool AAt,
                                             const QString& AText) {
        auto* sub = ALayer.UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
        sub->SetTop(ATop);
        sub->SetTopDefined(true);
        sub->SetBottom(ABottom);
        sub->SetBottomDefined(!AAt);
        sub->SetAtDefined(AAt);
        sub->SetDescription(AText);
        return sub;
    }

    SiteObjectFixture Fixture;
    QTemporaryDir Folder;
    // Declared after Fixture and therefore destroyed before it, so the object goes while the
    // definitions it was made from still exist.
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

TEST_F(AGSDetailRowsTest, EverySubLayerIsOneRowAndAMissingLegendQueryIsOnlyAWarning) {
    auto method = CreateRoot<TQClass_PublicationMethodExportAGS>();
    TStringList lines;
    // Nothing has asked for the table yet, so the result is neither a row nor a warning.
    EXPECT_TRUE(method->AddDETLRows(lines, *Object, QStringLiteral("GDTAB")).isEmpty());
    EXPECT_EQ(lines.Count(), 0) << "no rows without a ground description";

    TQClass_UGL_Borehole* borehole = AddBorehole();
    auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
    layer->SetBottom(5.0);
    // The 4.0 must not appear: an 'at' depth repeats its top, and 2.005 rounds to 2.01 in both
    // columns. The line feed in the text turns into a blank.
    AddSubLayer(*layer, 2.005, 4.0, true, QStringLiteral("Sand, \"fine\"\nwet"));
    // The bottom above the top is deliberate: the depths are written as they are, without sorting
    // or checking, and -0.125 shows the rounding of a negative value.
    AddSubLayer(*layer, 2.0, -0.125, false, QStringLiteral("Clay"));
    const QString warning = method->AddDETLRows(lines, *Object, QStringLiteral("GDTAB"));
    // The warning names the legend query file that was not found in the system library; both rows
    // are written all the same.
    EXPECT_EQ(warning, GetTextFmt(3692, {SystemLibraryFolder() + QStringLiteral("AGSLEGEND.QLQ")}));
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Strings(0), QStringLiteral(R"("DATA","BH 1","2.01","2.01","Sand, ""fine"" wet")"))
        << "an 'at' depth has equal top and base; a line feed would break the line";
    EXPECT_EQ(lines.Strings(1), QStringLiteral(R"("DATA","BH 1","2.00","-0.13","Clay")"));

    const QString file = Folder.filePath(QStringLiteral("rows.ags"));
    SaveLinesAnsi(lines, file);
    // Reading the rows back with another program's parser shows that quotes and commas survive,
    // not merely that the text looks as expected.
    const std::vector<QStringList> rows = ReadCSV(file);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"DATA", "BH 1", "2.01", "2.01", "Sand, \"fine\" wet"}));
    EXPECT_TRUE(FileBytes(file).endsWith("\"Clay\"\r\n"));
}

// The editor fixture's three boreholes (BH 1 to BH 3) with ground descriptions and an export configuration with a
// DETL, a GEOL (without report) and a LOCA layout.
class AGSExportFilesTest : public AGSSiteTest {
protected:
    void SetUp() override {
        AGSSiteTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so it has to be asked for
        // here before its results are used.
        if (HasFatalFailure()) return;
        RegisterTestClasses();
        // The name matters: the _4-1 in it makes the TRAN block state edition 4.1, which is
        // checked in the written file.
        ConfigFile = Out.filePath(QStringLiteral("AGSExport_4-1.AED"));
        std::vector<std::unique_ptr<TQClass_Graphic>> layouts;
        layouts.push_back(AGSLayout(QStringLiteral("Layers"), QStringLiteral("AGSEXPORT=DETL"), false));
        layouts.push_back(AGSLayout(QStringLiteral("Geology"), QStringLiteral("AGSEXPORT=GEOL"), false));
        layouts.push_back(AGSLayout(QStringLiteral("Locations"), QStringLiteral("AGSEXPORT=LOCA"), true));
        SaveConfiguration(ConfigFile, std::move(layouts));
    }
    // Database and node are set before InitMethod, because the kind of node decides the export
    // mode, which the tests read straight after this call. The method only points to both; they
    // belong to the fixture and must outlive it.
    std::unique_ptr<TQClass_PublicationMethodExportAGS> Method(TQOM_Elementar& ANode) {
        auto method = CreateRoot<TQClass_PublicationMethodExportAGS>();
        method->Database = &Database();
        method->QOMClass = &ANode;
        method->InitMethod();
        method->FUsedConfigFile = ConfigFile;
        method->SetAGSVersion(ConfigFile);
        method->FDescriptionItemIndex = 0;
        method->FDescriptionTypeDesc = AGSGroundTable;
        return method;
    }
    QTemporaryDir Out;
    QString ConfigFile;
};

TEST_F(AGSExportFilesTest, OneFileHoldsEachGroupOnceAndParsesLineByLine) {
    auto method = Method(Query());
    EXPECT_EQ(method->FExportMode, TExportMode::em_Query);
    EXPECT_TRUE(method->GetExecuteEnabled());
    QStringList progress;
    method->FExportProgressEvent = [&](int, int, const QString& AText) { progress << AText; };
    const QString file = Out.filePath(QStringLiteral("site.ags"));
    method->DoExport(file);
    // the default library's legend query classifies borehole logs, not this type: a warning after the run, the rows
    // written all the same; and the file lacks the groups that the configuration has no layouts for, and the LOCA
    // rows of BH 2 and BH 3
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].startsWith(GetText(1792).simplified())) << Shown[0].toStdString();
    EXPECT_TRUE(Shown[0].contains(GetText(4450).simplified())) << Shown[0].toStdString();
    for (const QString& problem :
         {QStringLiteral("site.ags:"), QStringLiteral("The file lacks the group(s) PROJ, UNIT, TYPE"),
          QStringLiteral("LOCA_ID \"BH 2\", which rows of the group DETL"),
          QStringLiteral("LOCA_ID \"BH 3\", which rows of the group DETL")})
        EXPECT_TRUE(Shown[0].contains(problem)) << problem.toStdString() << " in " << Shown[0].toStdString();
    // The LOCA report always writes BH 1, so that location is not missing.
    EXPECT_FALSE(Shown[0].contains(QStringLiteral("\"BH 1\""))) << Shown[0].toStdString();
    // One common file is one pass: the first object's name appears once, then each layout in
    // configuration order, including Geology, which writes nothing.
    EXPECT_EQ(progress, (QStringList{QStringLiteral("BH 1"), GetTextColon(5417) + QStringLiteral(" Layers"),
                                     GetTextColon(5417) + QStringLiteral(" Geology"),
                                     GetTextColon(5417) + QStringLiteral(" Locations")}));
    const QByteArray bytes = FileBytes(file);
    ASSERT_TRUE(bytes.startsWith("\"GROUP\",\"TRAN\"\r\n")) << bytes.left(80).toStdString();
    EXPECT_TRUE(bytes.endsWith("\"DATA\",\"BH 1\"\r\n"));
    // Equal counts mean that no line ends in a bare line feed.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count("\"GROUP\""), 3) << "TRAN, DETL and LOCA once each; GEOL gave no lines";
    const std::vector<QStringList> rows = ReadCSV(file);
    // TRAN has 5 lines, DETL 4 heading lines and 6 rows, LOCA 5 lines, and two empty lines
    // separate them: 5 + 1 + 10 + 1 + 5 = 22.
    ASSERT_EQ(rows.size(), 22u) << bytes.toStdString();
    // Row 4 is the DATA line of TRAN. Its cell 0 is the word DATA, so field 5, the edition, is
    // cell 6.
    EXPECT_EQ(rows[4][6], QStringLiteral("4.1"));
    EXPECT_TRUE(rows[5].isEmpty());
    EXPECT_EQ(rows[6], (QStringList{"GROUP", "DETL"}));
    // Two sub-layers for each of the three boreholes follow the four heading lines of DETL, which
    // start at row 6.
    const std::vector<QStringList> detail(rows.begin() + 10, rows.begin() + 16);
    EXPECT_EQ(detail, (std::vector<QStringList>{{"DATA", "BH 1", "1.00", "1.00", "BH 1, \"dense\" sand"},
                                                {"DATA", "BH 1", "1.50", "2.50", "BH 1, clay"},
                                                {"DATA", "BH 2", "1.00", "1.00", "BH 2, sand"},
                                                {"DATA", "BH 2", "1.50", "2.50", "BH 2, clay"},
                                                {"DATA", "BH 3", "1.00", "1.00", "BH 3, sand"},
                                                {"DATA", "BH 3", "1.50", "2.50", "BH 3, clay"}}));
    EXPECT_TRUE(rows[16].isEmpty());
    EXPECT_EQ(rows[17], (QStringList{"GROUP", "LOCA"}));
}

TEST_F(AGSExportFilesTest, SingleFilesAreNamedAfterTheObjectsAndARepeatedNameGetsItsPosition) {
    AddBorehole(QStringLiteral("BH 1")); // the result lists it second, after the first "BH 1"
    AddBorehole(QStringLiteral("BH/4"));
    // The query is run again so that its result includes the two new boreholes before the method
    // is built on it.
    Query().ExecutedObjectQuery(*Query().ObjectQueryNeeded());
    auto method = Method(Query());
    method->FUseSingleFiles = true;
    // With single files the argument is a folder, ending in a slash, and not a file name.
    method->DoExport(Out.path() + QLatin1Char('/'));
    QStringList files = QDir(Out.path()).entryList({QStringLiteral("*.AGS")}, QDir::Files, QDir::Name);
    // The second BH 1 gets its position 2 in brackets, and the slash of BH/4, which no file name
    // can hold, becomes an underscore. The configuration lies in the same folder, but its
    // extension keeps it out of the filter.
    EXPECT_EQ(files, (QStringList{"BH 1 (2).AGS", "BH 1.AGS", "BH 2.AGS", "BH 3.AGS", "BH_4.AGS"}));
    for (const QString& name : files)
        EXPECT_TRUE(FileBytes(Out.filePath(name)).startsWith("\"GROUP\",\"TRAN\"\r\n")) << name.toStdString();
}

TEST_F(AGSExportFilesTest, EverySingleFileGetsTheDescriptionTypeOnceInTheDataSourceOfItsReports) {
    // the LOCA report takes the description type: every file's report reads the same data source
    std::vector<std::unique_ptr<TQClass_Graphic>> layouts;
    layouts.push_back(AGSLayout(QStringLiteral("Locations"), QStringLiteral("AGSEXPORT=LOCA"), true));
    // Walks nested elements as well, which is needed because the report is inside a frame.
    TAllElementsEnumerator all(layouts.back()->GraphicObjects());
    while (all.MoveNext())
        if (auto* report = dynamic_cast<TTestLocaReport*>(all.GetCurrent()))
            report->GetBasic()->SetElementName(QStringLiteral("Locations AGSExportChangeDatasource"));
    // Saved after the renaming, since the export takes its layouts from the file and not from
    // these objects.
    SaveConfiguration(ConfigFile, std::move(layouts));
    auto method = Method(Query());
    // The part after the table name is what reaches the report: its data source is empty at first
    // and becomes ":Field".
    method->FDescriptionTypeDesc = AGSGroundTable + QStringLiteral(":Field");
    method->FUseSingleFiles = true;
    // The list is shared by the whole process and other exports have filled it.
    SeenDataSources().clear();
    method->DoExport(Out.path() + QLatin1Char('/'));
    // One entry for each of the three files. If the second file worked on the already changed
    // layout, it would read ":Field:Field".
    EXPECT_EQ(SeenDataSources(), (QStringList{":Field", ":Field", ":Field"}));
}

TEST_F(AGSExportFilesTest, AnObjectNodeExportsOnlyItsObjectAndAMissingReportRaises3304) {
    auto method = Method(Borehole(2));
    EXPECT_EQ(method->FExportMode, TExportMode::em_singleObject);
    QStringList progress;
    method->FExportProgressEvent = [&](int, int, const QString& AText) { progress << AText; };
    const QString file = Out.filePath(QStringLiteral("one.ags"));
    method->DoExport(file);
    // The filter drops the layout texts, so only the object names are left to compare.
    EXPECT_EQ(progress.filter(QStringLiteral("BH ")), (QStringList{QStringLiteral("BH 2")}));
    std::vector<QStringList> rows = ReadCSV(file);
    // As in the file of all objects, but with two DETL rows instead of six: 22 - 4 = 18.
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[10][1], QStringLiteral("BH 2"));
    EXPECT_EQ(rows[11][1], QStringLiteral("BH 2"));

    // with the block list and without LOCA the file ends with the DETL rows, no empty line after them
    method->FUseBlockList = true;
    // Fills the list anew from the configuration, so it has to come before LOCA is taken out.
    method->PrepareBlockList();
    method->BlockList()->Delete(method->BlockList()->IndexOf(QStringLiteral("LOCA")));
    method->DoExport(file);
    EXPECT_TRUE(FileBytes(file).endsWith("\"BH 2, clay\"\r\n"));
    rows = ReadCSV(file);
    // TRAN with 5 lines, one empty line, then DETL with 4 heading lines and 2 rows.
    EXPECT_EQ(rows.size(), 12u);
    // with neither TRAN the file begins with an empty line before its DETL block
    method->BlockList()->Delete(method->BlockList()->IndexOf(QStringLiteral("TRAN")));
    method->DoExport(file);
    EXPECT_TRUE(FileBytes(file).startsWith("\r\n\"GROUP\",\"DETL\"\r\n"));
    method->FUseBlockList = false;

    std::vector<std::unique_ptr<TQClass_Graphic>> layouts;
    layouts.push_back(AGSLayout(QStringLiteral("Layers"), QStringLiteral("AGSEXPORT=DETL"), false));
    // Written over the file that the method already points to. The next DoExport reads it again
    // and finds only a report called Print.
    SaveConfiguration(ConfigFile, std::move(layouts), QStringLiteral("Print"));
    bool ended = false;
    // The end event must come even if the export raises; otherwise a progress display would stay
    // open.
    method->FExportProgressEnd = [&](TObject*) { ended = true; };
    try {
        method->DoExport(Out.filePath(QStringLiteral("two.ags")));
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(3304, {QStringLiteral("AGSExport")}));
    }
    EXPECT_TRUE(ended);
    // The error comes before anything is left on disk, so no empty or partial file may remain.
    EXPECT_FALSE(QFile::exists(Out.filePath(QStringLiteral("two.ags"))));
    // This global holds the description type only during a run and has to be empty again after an
    // exception too, or it would carry over into the next export.
    EXPECT_TRUE(UGL_AGSExportDescriptionType.isEmpty());
}

} // namespace
} // namespace quarvo::test
