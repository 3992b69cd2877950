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

#include "reports/DemoReportKinds.h"
#include "document/TQClass_SObjectFrame.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QPainter>
#include <QWidget>

#include <functional>
#include <stdexcept>

namespace quarvo::shots {
namespace {

// A report element standing in a frame whose single object, measurement-data list and scale the scene gives.
class TShotFrameReport : public TQClass_DrawReport {
    QUARVO_CLASS(TShotFrameReport, TQClass_DrawReport)
public:
    // The three pointers are not owned. A scene sets them before the element builds its pictures
    // and keeps the objects alive until the page is drawn; left null, they mean no object, no list
    // and no scale.
    TQClass_LoadedQuarvoObject* Object = nullptr;
    TQClass_MesdataInvidList* MesData = nullptr;
    TQClass_ScaleParams* Scale = nullptr;
    TQClass_MesdataInvidList* GetDATA_MesData() override { return MesData; }
    TQClass_ScaleParams* INFO_GetScaleParams() override { return Scale; }
    int GetDATA_ObjectCount() override { return Object ? 1 : 0; }
    // Index 0 and negative indices give the single object, higher ones null, which agrees with the
    // count of 0 or 1 above.
    TQClass_LoadedQuarvoObject* DATA_GetObject(int AIndex) override { return AIndex <= 0 ? Object : nullptr; }
    TQClass_LoadedQuarvoObject* GetDATA_FirstObject() override { return Object; }
    // The index is ignored because there is only one object. Without a loaded object the ID is an
    // empty string, and the measuring point is cleared so that no value of the caller's remains.
    void DATA_GetObjectINVIDs(int, QString& AType, QString& AID, QString& AMesPoint) override {
        AType = QStringLiteral("0");
        AID = Object && Object->LoadedObject ? Object->LoadedObject->INVID_GetLocationINVID() : QString();
        AMesPoint.clear();
    }
};
QUARVO_CLASS_IMPL(TShotFrameReport)

std::unique_ptr<TQClass_Graphic> NewLayout() {
    // The palettes are global and outlive a scene, so they are created only if none exist yet; a
    // second call reuses them.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    // DrawA4 does not build the layers' visibility table, so it is done here for every layout of
    // this kind.
    layout->GraphicLayers()->Layers()->CreateVisTab();
    return layout;
}

// Columns of these titles, texts and widths.
void SetColumns(TQClass_Report& AReport, const QStringList& ATitles, const QStringList& ATexts,
                std::initializer_list<int> AWidths) {
    TQClass_ReportCols* cols = AReport.GetReportCols();
    // Columns already in the report are dropped, so that the index i below matches the position of
    // the new ones.
    cols->FreeAll();
    int i = 0;
    // The widths decide how many columns there are. QStringList::value returns an empty string
    // past the end, so a list that is too short gives blank titles or texts, and surplus entries
    // are ignored.
    for (int width : AWidths) {
        TQClass_ReportCol* column = cols->AddClassToCollection<TQClass_ReportCol>();
        column->ColParams()->SetColumnWidth(quint16(width));
        column->ColParams()->SetColumnTitle(ATitles.value(i));
        column->TextParams()->SetText(ATexts.value(i));
        ++i;
    }
    // This comes after the loop because it needs the widths of all the columns.
    AReport.PrepareColWide();
}

QImage DrawA4(TQClass_Graphic& ALayout) {
    // The first pass only calculates the elements, on a throwaway image that gives them a device
    // to measure with. The inner block ends its painter before the real picture is begun.
    QImage measure(10, 10, QImage::Format_RGB32);
    {
        QPainter painter(&measure);
        TQuarvoDC dc(&painter);
        for (int i = 0; i < ALayout.GraphicObjects()->Count(); ++i)
            ALayout.GraphicObjects()->ElementAt(i)->CalcDraw(&dc);
    }
    // The page of 2100 by 2970 units is drawn at four units a pixel: 2100 / 4 = 525, and 2970 / 4
    // = 742.5 is rounded up to 743.
    QImage image(525, 743, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    // The page corner (0, 2970) goes to pixel (0, 743) and (2100, 0) to (525, 0), so y grows
    // downwards in both systems. An element at x 200, y 300 starts near pixel (50, 75).
    world.Setup(0, 2970, 2100, 0, 0, 743, 525, 0);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    // The clip rectangle is in page units, not pixels, and covers the whole page.
    options.ClipRect = {0, 0, 2100, 2970};
    for (int i = 0; i < ALayout.GraphicObjects()->Count(); ++i)
        ALayout.GraphicObjects()->ElementAt(i)->DrawToDevice(&dc, nullptr, &world, options);
    return image;
}

// The graphics window on the demo object ALocation with its layout ALayout, whose single-object frame holds only the
// report AAdd places in it, calculated from the demo's data; the window closes without saving the layout.
QImage DemoFrameReport(TShotSession& Session, int ALocation, int ALayout,
                       const std::function<TQClass_DrawReport&(TQClass_SObjectFrame&, int)>& AAdd) {
    TGRF_MAIN& graphic = OpenDemoLog(Session, ALocation, ALayout);
    TQClass_Graphic* document = graphic.GetActGRFPage()->Graphic();
    TQClass_SObjectFrame* frame = nullptr;
    // The loop stops at the first single-object frame, and frame stays null if the layout has
    // none.
    for (int i = 0; i < document->GraphicObjects()->Count() && !frame; ++i)
        frame = dynamic_cast<TQClass_SObjectFrame*>(document->GraphicObjects()->ElementAt(i));
    if (!frame) throw std::runtime_error("the demo layout has no single-object frame");
    frame->GetGroupObjects()->FreeAll();
    // The report is placed 50 units below the frame's upper edge. AAdd must return the element
    // that stands in the frame, since that one is calculated and checked next.
    TQClass_DrawReport& element = AAdd(*frame, frame->GetBasic()->YPos() + 50);
    test::CalculateDemoReport(element);
    // A report without data would still give a picture, only an empty one, so the scene fails here
    // instead.
    if (!element.CalcOK) throw std::runtime_error("the report has no data");
    TQGPaintForm* surface = graphic.GetActGRFPage()->GRFWin;
    surface->ZoomToPage();
    // repaint() draws at once, so the window already holds the calculated report when the picture
    // is taken.
    surface->viewport()->repaint();
    Settle();
    const QImage image = Picture(Session.MainWindow());
    // The picture is taken by now. The mark of a change is cleared before the layout is switched
    // below, because the frame's content was replaced in the open document.
    document->IsChangedGraph = false;
    // the layout list remembers the chosen layout: the next scene finds the first one again
    if (ALayout != 1) graphic.SetNewLayoutListLayout(*graphic.GetActGRFPage(), 1, true);
    Settle();
    // The document is fetched from the page again: after the switch the page may hold another one,
    // so the pointer from the beginning is not used any more.
    graphic.GetActGRFPage()->Graphic()->IsChangedGraph = false;
    {
        // While the window closes, any dialog run through this handler is answered with No, so
        // nothing is saved and nothing waits for input. The previous handler is back at the end of
        // the block.
        const ScopedValue<TExecModalHandler> keep(ExecModalHandler, [](QDialog&) { return int(mrNo); });
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
        Settle();
    }
    return image;
}

} // namespace

// The element builds the rows from its frame's borehole: one line per sample with its name and depths.
QImage ReportBasicSamplesScene(TShotSession&) {
    auto layout = NewLayout();
    test::SiteObjectFixture fixture;
    auto object = fixture.NewObject(QStringLiteral("P00001"), 7);
    TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    const double tops[] = {0.5, 1.8, 3.2, 4.0};
    // Each sample is 0.3 long, and the depths are stored as text with two decimals. The first
    // record is S1 from "0.50" to "0.80", which the second column's text turns into "0.50 - 0.80".
    for (int i = 0; i < 4; ++i)
        test::SiteObjectFixture::AddRecord(samples, {{"INVID", QStringLiteral("P000010007PRB00%1").arg(i + 1)},
                                                     {"INVNAME", QStringLiteral("S%1").arg(i + 1)},
                                                     {"INVZBEG", QString::number(tops[i], 'f', 2)},
                                                     {"INVZEND", QString::number(tops[i] + 0.3, 'f', 2)}});
    auto loaded = CreateRoot<TQClass_LoadedQuarvoObject>();
    loaded->LoadedObject = object.get();
    // The fixture's object stays owned by the local unique_ptr; the wrapper only refers to it and
    // must not release it.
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
    // The rows are built in this call, so the object, the data source and the columns have to be
    // set before it. DrawA4 only calculates and draws what is there.
    element->CreateElementPictures();
    return DrawA4(*layout);
}

// The water levels of the demo well deeper than the comparison limit of 3.40 m, with their percentage of it.
QImage ReportListComparisonScene(TShotSession& Session) {
    // Layout 2 is chosen here, so DemoFrameReport switches the window back to layout 1 before
    // closing it.
    return DemoFrameReport(Session, 6, 2, [](TQClass_SObjectFrame& AFrame, int AY) -> TQClass_DrawReport& {
        TQClass_Database* database = AFrame.GetDATA_Database();
        if (!database) throw std::runtime_error("the demo well's frame has no database");
        return test::AddWaterLevelListComparison(AFrame, AY, *database);
    });
}

// The number and the deepest of the demo borehole's sample tops, with the mean footer.
QImage ReportStatisticsFooterScene(TShotSession& Session) {
    // The explicit reference as return type matters in these lambdas: without it the return type
    // would be deduced as a value and not as the element standing in the frame.
    return DemoFrameReport(Session, 1, 1, [](TQClass_SObjectFrame& AFrame, int AY) -> TQClass_DrawReport& {
        return test::AddSampleTopStatistic(AFrame, AY);
    });
}

QImage ReportYearStatisticsScene(TShotSession&) {
    auto layout = NewLayout();
    auto* element = test::AddTestChild<TQClass_DrawReport>(layout->GraphicObjects());
    element->SetBasicProperties(100, 300, 0, 1600, 1);
    TQClass_ReportYearStat& yearStat = *element->Report()->GetReportYearStat();
    // The months in the table start with November too: the lowest value, 3.5, is the fourth, which
    // is February and fits the date 10 February 2021 in column 18.
    yearStat.SetStartMonth(11);
    yearStat.Config()->SetDecimals(1);
    auto table = CreateRoot<TQClass_Table>();
    const double months[] = {4.2, 4.0, 3.8, 3.5, 3.9, 4.4, 5.1, 5.6, 5.9, 5.7, 5.0, 4.6};
    // Both records hold the same figures and differ only in the caption, one a single year and one
    // a span of two.
    for (const char* caption : {"2020", "2020 - 2021"}) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QLatin1String(caption));
        for (int m = 0; m < 12; ++m) record->SetValue(m + 1, QString::number(months[m], 'f', 2));
        // Columns 13 to 19 are fixed texts that nothing here derives from the months, so a change
        // to the months has to be carried over by hand. The 3.97 is the mean of the first six:
        // 23.8 / 6.
        record->SetValue(13, QStringLiteral("3.97"));
        record->SetValue(14, QStringLiteral("5.48"));
        record->SetValue(15, QStringLiteral("4.73"));
        record->SetValue(16, QStringLiteral("3.5"));
        // The date is stored as its day number in text form, like the other values of the record.
        record->SetValue(17, QString::number(EncodeDate(2021, 2, 10), 'f', 8));
        record->SetValue(18, QStringLiteral("5.9"));
        record->SetValue(19, QStringLiteral("2 x"));
    }
    auto built = CreateRoot<TQClass_GraphicDrawReport>();
    built->GenerateFromReportYearStat(*table, yearStat);
    // The element takes over the finished report, and built is empty afterwards. Everything that
    // fills it must therefore happen before this line.
    element->SetGraphicDrawReport(std::move(built));
    return DrawA4(*layout);
}

// A laboratory report line per water level of the demo well.
QImage ReportLaboratoryScene(TShotSession& Session) {
    // The demo well and its layout 2 are used as in the list comparison, but the added report
    // replaces the whole content of the frame, so the scenes do not mix.
    return DemoFrameReport(Session, 6, 2, [](TQClass_SObjectFrame& AFrame, int AY) -> TQClass_DrawReport& {
        return test::AddWaterLevelLaboratory(AFrame, AY);
    });
}

// The water levels of the demo well that break the rule "at most 3.4 m", with the rule's message.
QImage ReportPlausibilityScene(TShotSession& Session) {
    return DemoFrameReport(Session, 6, 2, [](TQClass_SObjectFrame& AFrame, int AY) -> TQClass_DrawReport& {
        return test::AddWaterLevelPlausibility(AFrame, AY);
    });
}

QImage ReportGrainSieveScene(TShotSession&) {
    auto layout = NewLayout();
    auto* element = test::AddTestChild<TQClass_DrawReport>(layout->GraphicObjects());
    element->SetBasicProperties(200, 300, 0, 1600, 1);
    auto grain = CreateRoot<TQClass_GrainMain>();
    grain->SetAnalysisType(TTrialType::an_Filter);
    TQClass_GrainFilterAnalysis* sieve = grain->GetFilterAnalysis();
    const double diameters[] = {16, 8, 4, 2, 1, 0.5, 0.25, 0.063, 0};
    // Each remainder belongs to the diameter at the same index, and the last one, at diameter 0,
    // is what passed all the sieves. They add up to 100, the weight set below, so each is also a
    // percentage: 2 stay on the 16 sieve and 98 pass it.
    const double remainders[] = {2, 6, 11, 14, 18, 20, 15, 9, 5};
    for (int i = 0; i < 9; ++i) {
        auto* filter = sieve->Filters()->AddClassToCollection<TQClass_GrainFilter>();
        filter->SetDiameter(diameters[i]);
        filter->SetRemainder(remainders[i]);
    }
    sieve->SetProbeWeight(100);
    sieve->SetNetWeight(100);
    // The recalculation follows the filters and both weights because it works from them; values
    // changed later would need another call.
    sieve->RecalcFilterData();
    auto config = CreateRoot<TQClass_ReportGrainConfigF>();
    auto built = CreateRoot<TQClass_GraphicDrawReport>();
    built->AddToGrainFReport(*grain, *config);
    element->SetGraphicDrawReport(std::move(built));
    return DrawA4(*layout);
}

} // namespace quarvo::shots
