// Report elements whose layout was built from data: a basic report over the samples of a borehole, built by the
// element from its frame's object; a list comparison and a statistics report with a mean footer, their columns
// computed over result tables; a year statistic from November; a sieve analysis.
#include "ShotScenes.h"

#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/SiteObjectFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportFooter.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "tables/TQClass_Plausibilities.h"
#include "reports/TQClass_ReportStat.h"
#include "reports/TQ_MesdataInvidList.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QPainter>

namespace quarvo::shots {
namespace {

// A report element standing in a frame whose single object, measurement-data list and scale the scene gives.
class TShotFrameReport : public TQClass_DrawReport {
    QUARVO_CLASS(TShotFrameReport, TQClass_DrawReport)
public:
    TQClass_LoadedQuarvoObject* Object = nullptr;
    TQClass_MesdataInvidList* MesData = nullptr;
    TQClass_ScaleParams* Scale = nullptr;
    TQClass_MesdataInvidList* GetDATA_MesData() override { return MesData; }
    TQClass_ScaleParams* INFO_GetScaleParams() override { return Scale; }
    int GetDATA_ObjectCount() override { return Object ? 1 : 0; }
    TQClass_LoadedQuarvoObject* DATA_GetObject(int AIndex) override { return AIndex <= 0 ? Object : nullptr; }
    TQClass_LoadedQuarvoObject* GetDATA_FirstObject() override { return Object; }
    void DATA_GetObjectINVIDs(int, QString& AType, QString& AID, QString& AMesPoint) override {
        AType = QStringLiteral("0");
        AID = Object && Object->LoadedObject ? Object->LoadedObject->INVID_GetLocationINVID() : QString();
        AMesPoint.clear();
    }
};
QUARVO_CLASS_IMPL(TShotFrameReport)

std::unique_ptr<TQClass_Graphic> NewLayout() {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->GraphicLayers()->Layers()->CreateVisTab();
    return layout;
}

// Columns of these titles, texts and widths.
void SetColumns(TQClass_Report& AReport, const QStringList& ATitles, const QStringList& ATexts,
                std::initializer_list<int> AWidths) {
    TQClass_ReportCols* cols = AReport.GetReportCols();
    cols->FreeAll();
    int i = 0;
    for (int width : AWidths) {
        TQClass_ReportCol* column = cols->AddClassToCollection<TQClass_ReportCol>();
        column->ColParams()->SetColumnWidth(quint16(width));
        column->ColParams()->SetColumnTitle(ATitles.value(i));
        column->TextParams()->SetText(ATexts.value(i));
        ++i;
    }
    AReport.PrepareColWide();
}

QImage DrawA4(TQClass_Graphic& ALayout) {
    QImage measure(10, 10, QImage::Format_RGB32);
    {
        QPainter painter(&measure);
        TQuarvoDC dc(&painter);
        for (int i = 0; i < ALayout.GraphicObjects()->Count(); ++i)
            ALayout.GraphicObjects()->ElementAt(i)->CalcDraw(&dc);
    }
    QImage image(525, 743, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    world.Setup(0, 2970, 2100, 0, 0, 743, 525, 0);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    options.ClipRect = {0, 0, 2100, 2970};
    for (int i = 0; i < ALayout.GraphicObjects()->Count(); ++i)
        ALayout.GraphicObjects()->ElementAt(i)->DrawToDevice(&dc, nullptr, &world, options);
    return image;
}

// A report element whose layout is the grid of its columns over the table, as the element lays out a grid.
TQClass_DrawReport& TableReport(TQClass_Graphic& ALayout, TQClass_Table& ATable, const QStringList& ATitles,
                                const QStringList& ATexts, std::initializer_list<int> AWidths) {
    auto* element = test::AddTestChild<TQClass_DrawReport>(ALayout.GraphicObjects());
    element->SetBasicProperties(200, 300, 0, 2400, 1);
    TQClass_Report& report = *element->Report();
    SetColumns(report, ATitles, ATexts, AWidths);
    test::SiteObjectFixture fixture;
    auto object = fixture.NewObject();
    auto list = CreateRuntime<TQClass_MesdataInvidList>();
    auto grid = CreateRoot<TQClass_QReport>();
    for (int k = 0; k < report.GetReportCols()->Count(); ++k)
        list->CalcQReportColumn(object.get(), &ATable, nullptr, *report.GetReportCols()->Column(k), 0, QString(), 1,
                                *grid->Columns()->AddColumn());
    auto layout = CreateRoot<TQClass_GraphicDrawReport>();
    layout->GenerateFromQReport(grid.get(), *report.GetReportCols(), report.GetReportHeader());
    element->SetGraphicDrawReport(std::move(layout));
    return *element;
}

std::unique_ptr<TQClass_Table> TextTable(const QStringList& AFields, const std::vector<QStringList>& ARows) {
    auto table = CreateRoot<TQClass_Table>();
    for (const QString& field : AFields) table->TableStructure()->FieldDefs()->AddField(field, QStringLiteral("C"), 40, 0);
    for (const QStringList& row : ARows) {
        TQClass_Record* record = table->AppendRecord();
        for (int i = 0; i < row.size(); ++i) record->SetValue(i, row[i]);
    }
    return table;
}

} // namespace

// The element builds the rows from its frame's borehole: one line per sample with its name and depths.
QImage ReportBasicSamplesScene(TShotSession&) {
    auto layout = NewLayout();
    test::SiteObjectFixture fixture;
    auto object = fixture.NewObject(QStringLiteral("P00001"), 7);
    TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    const double tops[] = {0.5, 1.8, 3.2, 4.0};
    for (int i = 0; i < 4; ++i)
        test::SiteObjectFixture::AddRecord(samples, {{"INVID", QStringLiteral("P000010007PRB00%1").arg(i + 1)},
                                                     {"INVNAME", QStringLiteral("S%1").arg(i + 1)},
                                                     {"INVZBEG", QString::number(tops[i], 'f', 2)},
                                                     {"INVZEND", QString::number(tops[i] + 0.3, 'f', 2)}});
    auto loaded = CreateRoot<TQClass_LoadedQuarvoObject>();
    loaded->LoadedObject = object.get();
    loaded->HoldQuarvoObjectInstance = false;
    auto list = CreateRuntime<TQClass_MesdataInvidList>();
    auto scale = CreateRoot<TQClass_ScaleParams>();
    auto* element = test::AddTestChild<TShotFrameReport>(layout->GraphicObjects());
    element->SetBasicProperties(200, 300, 0, 1600, 1);
    element->Object = loaded.get();
    element->MesData = list.get();
    element->Scale = scale.get();
    TQClass_Report& report = *element->Report();
    report.GetReportDataSource()->SetDataSource(QStringLiteral("SAMPLES"));
    SetColumns(report, {"Sample", "Depth [m]"}, {"$INVNAME$", "$INVZBEG$ - $INVZEND$"}, {500, 700});
    element->CreateElementPictures();
    return DrawA4(*layout);
}

QImage ReportListComparisonScene(TShotSession&) {
    auto layout = NewLayout();
    auto table = TextTable({"%MESPARAMLONG", "%MESVALUE", "%LISTVALUE", "%MESPERCENT", "%LISTPARAMUNIT"},
                           {{"Arsenic", "0.0120", "0.0100", "120.00", "mg/l"},
                            {"Lead", "0.0040", "0.0100", "40.00", "mg/l"},
                            {"Nitrate", "0", "50.0000", "", "mg/l"}});
    TableReport(*layout, *table, {"Parameter", "Value", "Limit", "%", "Unit"},
                {"$%MESPARAMLONG$", "$%MESVALUE$", "$%LISTVALUE$", "$%MESPERCENT$", "$%LISTPARAMUNIT$"},
                {450, 300, 300, 250, 250});
    return DrawA4(*layout);
}

QImage ReportStatisticsFooterScene(TShotSession&) {
    auto layout = NewLayout();
    auto table = TextTable({"PARAM", "MEAN", "MIN", "MAX"},
                           {{"pH", "7.1", "6.8", "7.4"}, {"Conductivity", "512", "480", "560"}, {"Temperature", "11.2", "9.8", "12.5"}});
    TQClass_DrawReport& element =
        TableReport(*layout, *table, {"Parameter", "Mean", "Minimum", "Maximum"}, {"$PARAM$", "$MEAN$", "$MIN$", "$MAX$"},
                    {500, 300, 300, 300});
    TQClass_Report& report = *element.Report();
    for (int k = 1; k < 4; ++k) report.GetReportCols()->Column(k)->ColParams()->SetUseInFooter(true);
    auto footer = CreateRoot<TQClass_ReportFooter>();
    auto* line = footer->GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
    line->SetFooterLineType(TRepFooterLineType::trfoolt_mean);
    line->SetFooterLineName(QStringLiteral("Mean"));
    line->SetDecimals(1);
    element.GraphicDrawReport()->AddFooter(*footer, *report.GetReportCols(), true);
    return DrawA4(*layout);
}

QImage ReportYearStatisticsScene(TShotSession&) {
    auto layout = NewLayout();
    auto* element = test::AddTestChild<TQClass_DrawReport>(layout->GraphicObjects());
    element->SetBasicProperties(100, 300, 0, 1600, 1);
    TQClass_ReportYearStat& yearStat = *element->Report()->GetReportYearStat();
    yearStat.SetStartMonth(11);
    yearStat.Config()->SetDecimals(1);
    auto table = CreateRoot<TQClass_Table>();
    const double months[] = {4.2, 4.0, 3.8, 3.5, 3.9, 4.4, 5.1, 5.6, 5.9, 5.7, 5.0, 4.6};
    for (const char* caption : {"2020", "2020 - 2021"}) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QLatin1String(caption));
        for (int m = 0; m < 12; ++m) record->SetValue(m + 1, QString::number(months[m], 'f', 2));
        record->SetValue(13, QStringLiteral("3.97"));
        record->SetValue(14, QStringLiteral("5.48"));
        record->SetValue(15, QStringLiteral("4.73"));
        record->SetValue(16, QStringLiteral("3.5"));
        record->SetValue(17, QString::number(EncodeDate(2021, 2, 10), 'f', 8));
        record->SetValue(18, QStringLiteral("5.9"));
        record->SetValue(19, QStringLiteral("2 x"));
    }
    auto built = CreateRoot<TQClass_GraphicDrawReport>();
    built->GenerateFromReportYearStat(*table, yearStat);
    element->SetGraphicDrawReport(std::move(built));
    return DrawA4(*layout);
}

// The laboratory lines of nitrate: three analyses of a sample side by side.
QImage ReportLaboratoryScene(TShotSession&) {
    auto layout = NewLayout();
    auto* element = test::AddTestChild<TQClass_DrawReport>(layout->GraphicObjects());
    element->SetBasicProperties(200, 300, 0, 1600, 1);
    TQClass_Report& report = *element->Report();
    SetColumns(report, {"1st", "2nd", "3rd", "Parameter"},
               {"$%MESPARAMVALUE$", "$%MESPARAMVALUE2$", "$%MESPARAMVALUE3$", "$%MESPARAMLONG$ [$%MESPARAMUNIT$]"},
               {250, 250, 250, 600});
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
    fields.AddTextFieldDef(QStringLiteral("SMPNAME"), 20, QStringLiteral("Sample"));
    fields.AddField(QStringLiteral("CHM:NO3"), QStringLiteral("N"), 10, 2, QStringLiteral("Nitrate"))
        ->SetField_Unit(QStringLiteral("mg/l"));
    for (const char* value : {"12.5", "13.1", "12.8", "40.2", "39.7"}) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QStringLiteral("S1"));
        record->SetValue(1, QLatin1String(value));
    }
    TQClass_ReportLabor& labor = *report.GetReportLabor();
    auto* line = labor.LaborLines()->AddClassToCollection<TQClass_ReportLaborLine>();
    line->SetLineType(TQReportLaborLine::rplb_MesParam);
    line->LineParam()->SetParameterName(QStringLiteral("CHM:NO3"));
    labor.SetShowMultiAnalyses(true);
    labor.SetMultiAnalysesCount(3);
    test::SiteObjectFixture fixture;
    auto object = fixture.NewObject();
    std::unique_ptr<TQClass_QReport> grid = labor.CreateQReportFromData(
        object.get(), table.get(), 0, QString(), report.GetReportCols(), false, false, false, 0, nullptr, false);
    auto built = CreateRoot<TQClass_GraphicDrawReport>();
    built->GenerateFromQReport(grid.get(), *report.GetReportCols(), report.GetReportHeader());
    element->SetGraphicDrawReport(std::move(built));
    return DrawA4(*layout);
}

// The implausible rows of a pH series with the rule's message.
QImage ReportPlausibilityScene(TShotSession&) {
    auto layout = NewLayout();
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->FieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
    table->TableStructure()->FieldDefs()->AddField(QStringLiteral("PH"), QStringLiteral("N"), 20, 0);
    const int values[] = {5, 7, 8, 10, 6};
    for (int i = 0; i < 5; ++i) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QStringLiteral("B%1").arg(i + 1));
        record->SetValue(1, QString::number(values[i]));
    }
    auto calculator = CreateRoot<TQClass_PlausiCalculator>();
    calculator->SetPlausiPresentation(TPlausiPresentation::pp_ShowAll);
    auto* rule = calculator->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
    rule->SetName(QStringLiteral("range"));
    rule->SetFormula(QStringLiteral("$PH$ >= 6 AND $PH$ <= 9"));
    rule->SetMessageMacro(QStringLiteral("pH out of range at $NAME$"));
    rule->SetPlausiMode(TPlausiMode::pm_Plausible);
    test::SiteObjectFixture fixture;
    auto object = fixture.NewObject();
    calculator->CalculatePlausis(object.get(), *table);
    const QString result = table->TableStructure()->FieldDefs()->FieldDef(2)->Field_Name();
    TableReport(*layout, *table, {"Sample", "pH", "Check"},
                {"$NAME$", "$PH$", QLatin1Char('$') + result + QLatin1Char('$')}, {300, 250, 900});
    return DrawA4(*layout);
}

QImage ReportGrainSieveScene(TShotSession&) {
    auto layout = NewLayout();
    auto* element = test::AddTestChild<TQClass_DrawReport>(layout->GraphicObjects());
    element->SetBasicProperties(200, 300, 0, 1600, 1);
    auto grain = CreateRoot<TQClass_GrainMain>();
    grain->SetAnalysisType(TTrialType::an_Filter);
    TQClass_GrainFilterAnalysis* sieve = grain->GetFilterAnalysis();
    const double diameters[] = {16, 8, 4, 2, 1, 0.5, 0.25, 0.063, 0};
    const double remainders[] = {2, 6, 11, 14, 18, 20, 15, 9, 5};
    for (int i = 0; i < 9; ++i) {
        auto* filter = sieve->Filters()->AddClassToCollection<TQClass_GrainFilter>();
        filter->SetDiameter(diameters[i]);
        filter->SetRemainder(remainders[i]);
    }
    sieve->SetProbeWeight(100);
    sieve->SetNetWeight(100);
    sieve->RecalcFilterData();
    auto config = CreateRoot<TQClass_ReportGrainConfigF>();
    auto built = CreateRoot<TQClass_GraphicDrawReport>();
    built->AddToGrainFReport(*grain, *config);
    element->SetGraphicDrawReport(std::move(built));
    return DrawA4(*layout);
}

} // namespace quarvo::shots
