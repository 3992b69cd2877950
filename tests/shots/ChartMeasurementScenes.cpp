// Diagrams and a log column on a layout page whose single-object frame shows borehole B 7 and draws through the
// frame's real measurement-data list, which holds the borehole's loaded records as a load from the project database
// leaves them: LOC readings and levels on five days of May 2024, WAS water samples with their main ions, and SMP
// readings of the borehole's three samples.
#include "ShotScenes.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/HalfScalePage.h"
#include "graphics/TQuarvoDC.h"
#include "elements/SymbolElementLayout.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "objects/SiteObjectFixture.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/DateTime.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "reports/TQ_MesdataInvidList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QPainter>

#include <optional>

namespace quarvo::shots {

namespace {

// The order of the members matters, since they are destroyed from last to first: the layout goes
// before the object its frame is connected to, and the symbol registries go last. Frame and Chart
// point into the layout and own nothing. Chart stays null on a page built without a diagram.
struct TMeasurementPage {
    std::unique_ptr<test::TTestSymbolRegistries> Symbols = std::make_unique<test::TTestSymbolRegistries>();
    test::SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    std::unique_ptr<TQClass_MeasurementDescription> Description;
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_SObjectFrame* Frame = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
};

// Adds a data type with one parameter group, G1, that holds the given fields. The descriptor,
// which formulas such as $LOC:READING$ begin with, serves as the display name too. The description
// owns the returned type.
TQClass_MeasurementDataType* AddType(TQClass_MeasurementDescription& ADescription, const char* ADescriptor,
                                     const QStringList& AFields) {
    auto* type = ADescription.DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(QLatin1String(ADescriptor));
    type->SetDisplayName(QLatin1String(ADescriptor));
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    // The numbering starts again with each type, so READING has the ID 1 in both LOC and SMP.
    quint32 id = 0;
    for (const QString& name : AFields) {
        TQClass_FieldDef* field = group->ParamDefs()->AddField(name, QStringLiteral("N"), 10, 2);
        field->SetField_Grp(QStringLiteral("G1"));
        // The count is taken after the field was added and so starts at 1. For the ions, CA gets 1
        // and SO4 gets 7, the same as their parameter IDs.
        field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
        field->SetParam_ID(++id);
    }
    return type;
}

// The loaded records of one data type of the borehole: one per row, on consecutive days from 1 May 2024.
void AddLoaded(TQClass_MesdataInvidList& AList, const QString& AInvid, const TQClass_MeasurementDataType& AType,
               const QStringList& AFields, const std::vector<std::vector<const char*>>& ARows) {
    // Looks for an existing entry first, because the borehole's location gets two types: LOC
    // creates the entry and WAS then joins it. Replacing it instead would drop the LOC records.
    TQClass_DBData_Measurements* entry = AList.GetInvidMesdataData(AInvid);
    if (!entry) {
        auto created = CreateRoot<TQClass_DBData_Measurements>();
        created->SetMesdataDataINVID(AInvid);
        // The raw pointer is taken before the move, which leaves created empty; the object itself
        // stays where it is.
        entry = created.get();
        AList.Invids.insert_or_assign(AInvid, std::move(created));
    }
    TQClass_DBData_DataType& loaded = *entry->DBData_DataTypes()->NeedMesdataDataType(AType, true);
    TQClass_Table& records = *loaded.LoadedDataTypeTable();
    // Row r becomes sample S(r + 1) on day r + 1, so the first row is S1 on 1 May. More than 31
    // rows would run past the end of the month.
    for (size_t r = 0; r < ARows.size(); ++r) {
        TQClass_Record& record = *records.AppendRecord();
        // The INVID is written to column 0 by position, the other columns are found by name.
        record.SetValue(0, AInvid);
        record.SetValue(records.FindFieldIndex(QStringLiteral("SMPNAME")), QStringLiteral("S%1").arg(r + 1));
        record.SetValueDate(records.FindFieldIndex(QStringLiteral("SMPDATE")), EncodeDate(2024, 5, quint16(r + 1)));
        // Values and field names are matched by index, so a row may be shorter than AFields but
        // never longer.
        for (size_t f = 0; f < ARows[r].size(); ++f)
            record.SetValue(records.FindFieldIndex(AFields[qsizetype(f)]), QLatin1String(ARows[r][f]));
    }
    // Set after the records are complete, so the type counts as loaded together with its rows.
    loaded.StateLoaded = true;
}

// These lists name the parameters in AddType and the columns in AddLoaded, so both must get the
// same list. Their order is also that of the values in the rows below.
const QStringList LocFields = {"READING", "LEVEL"};
const QStringList SmpFields = {"READING"};
const QStringList Ions = {"CA", "MG", "NA", "K", "HCO3", "CL", "SO4"};

// The page with a diagram of the kind, or none.
TMeasurementPage BuildMeasurementPage(std::optional<TCTO_DiagrammTyp> AKind) {
    // The palettes are global and may exist already, so they are created just when missing.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TMeasurementPage P;
    P.Object = P.Fixture.NewObject();
    P.Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B 7"), true);
    P.Description = CreateRoot<TQClass_MeasurementDescription>();
    TQClass_MeasurementDataType* loc = AddType(*P.Description, "LOC", LocFields);
    TQClass_MeasurementDataType* was = AddType(*P.Description, "WAS", Ions);
    TQClass_MeasurementDataType* smp = AddType(*P.Description, "SMP", SmpFields);
    // three samples from 0 to 4 m
    TQClass_Table* samples = P.Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    // A sample's INVID is the first ten characters of the location's INVID plus PRB001, PRB002 or
    // PRB003. The SMP readings below build it in the same way, and a change in one place alone
    // would part them from their samples.
    const QString location = P.Object->INVID_GetLocationINVID();
    // Each interval begins where the one before ends. The second sample, PRB002, reaches from 1 to
    // 2.5 m.
    const std::pair<const char*, const char*> intervals[] = {{"0", "1"}, {"1", "2.5"}, {"2.5", "4"}};
    for (int i = 0; i < 3; ++i)
        test::SiteObjectFixture::AddRecord(samples, {{"INVID", location.left(10) + QStringLiteral("PRB00%1").arg(i + 1)},
                                                     {"INVZBEG", QLatin1String(intervals[i].first)},
                                                     {"INVZEND", QLatin1String(intervals[i].second)}});

    P.Layout = CreateRoot<TQClass_Graphic>();
    P.Layout->SetIsLayout(true);
    P.Layout->GraphicLayers()->Layers()->CreateVisTab();
    P.Frame = test::AddTestChild<TQClass_SObjectFrame>(P.Layout->GraphicObjects());
    // The frame reaches from 100 to 2000 across and from 100 to 1400 down, so it fits on the 2100
    // by 1485 page that is drawn later.
    P.Frame->SetElementPosition(100, 100, 1900, 1300);
    P.Frame->GetBasic()->SetLayer(1);
    P.Frame->DATA_ConnectDSCalcObject(QStringLiteral("DEMO"), P.Object.get());
    // The list comes from the frame, after the object was connected to it. The cast is not checked
    // at run time and relies on the frame's list being of this class. Without a list the page is
    // still built, but with no loaded records.
    if (auto* list = static_cast<TQClass_MesdataInvidList*>(P.Frame->GetDATA_MesData())) {
        list->InitalizeMeasurementDescription(*P.Description, QString());
        const QString invid = P.Object->INVID_GetLocationINVID();
        // The five rows fall on 1 to 5 May; the first is a reading of 12 with a level of 3.5.
        AddLoaded(*list, invid, *loc, LocFields,
                  {{"12", "3.5"}, {"18", "4.1"}, {"15", "5.2"}, {"27", "6.8"}, {"22", "7.4"}});
        // The columns follow Ions, so the first sample has CA 40, MG 10, NA 20, K 2, HCO3 150, CL
        // 30 and SO4 40.
        AddLoaded(*list, invid, *was, Ions,
                  {{"40", "10", "20", "2", "150", "30", "40"},
                   {"80", "20", "10", "1", "250", "20", "50"},
                   {"20", "5", "90", "4", "120", "110", "30"}});
        // Each sample gets an entry of its own with a single record. As every call passes one row,
        // all three records are named S1 and dated 1 May; the INVID is what tells them apart.
        const char* readings[] = {"12", "30", "18"};
        for (int i = 0; i < 3; ++i)
            AddLoaded(*list, location.left(10) + QStringLiteral("PRB00%1").arg(i + 1), *smp, SmpFields,
                      {{readings[i]}});
    }
    // The page for a log column ends here with Chart still null, so it must not be passed to
    // DrawMeasurementPage.
    if (!AKind) return P;
    P.Chart = test::AddTestChild<TQClass_DrawQDChart>(P.Frame->GroupObjects());
    P.Chart->SetBasicProperties(200, 200, 1400, 1000, 1);
    P.Chart->QDChart()->SetChartType(*AKind);
    return P;
}

// Fixes the axis to run from 0 to ATo instead of following the data, which keeps the picture
// stable. A range to 30 with a step of 5 gives six intervals. Labels have no decimals, which suits
// whole steps such as 5 and 2.
void SetAxis(TQClass_QDChartAxis* AAxis, const QString& AFormula, double ATo, double AStep, const QString& ATitle) {
    AAxis->ChartParameter()->SetFormula(AFormula);
    AAxis->ChartParameter()->SetTitle(ATitle);
    TQClass_ValueAxisParams* params = AAxis->AxisParams();
    params->SetUserRange(true);
    params->SetUserVon(0);
    params->SetUserBis(ATo);
    params->SetUseAnzahlHaupt(false);
    params->SetStep(AStep);
    params->SetAnzahlTeil(1);
    params->SetDecimals(0);
}

// Needs a page with a diagram. The element's pictures are created and calculated before the page
// is drawn, since the drawing shows their result.
QImage DrawMeasurementPage(TMeasurementPage& P) {
    P.Chart->CreateElementPictures();
    P.Chart->CalcDraw();
    return test::DrawHalfScalePage(2100, 1485, {P.Layout->GraphicObjects()});
}

// Adds a series with a visible symbol to the diagram's draw series, which own it. What the series
// shows depends on the diagram type and axes that the caller has set.
TQClass_QDChartSerie* AddLocationSerie(TQClass_DrawQDChart& AChart) {
    auto* serie = AChart.QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    serie->DataSource()->SetDataSourceType(1);
    // red dots
    TQClass_DataSeqSymbol* symbol = serie->Symbol();
    // The cast must succeed, as its result is dereferenced at once: the series symbol has to be a
    // TQClass_GraphicSymbol.
    test::SetTestSymbol(*dynamic_cast<TQClass_GraphicSymbol*>(symbol->Symbol()), test::DotSymbol, test::DotColor);
    symbol->SetXWide(30);
    symbol->SetYWide(30);
    return serie;
}

} // namespace

// The readings against the levels of the five days, read by the XY diagram through the frame's list.
QImage ChartXYMeasurementsScene(TShotSession&) {
    // Each day gives one point, the first at 12 and 3.5. The largest values, 27 and 7.4, lie
    // within the fixed axes up to 30 and 10.
    TMeasurementPage P = BuildMeasurementPage(TCTO_DiagrammTyp::gdtXY);
    TQClass_QDChartXY* xy = P.Chart->QDChart()->XYChart();
    SetAxis(xy->XAxis(), QStringLiteral("$LOC:READING$"), 30, 5, QStringLiteral("Reading"));
    SetAxis(xy->YAxis(), QStringLiteral("$LOC:LEVEL$"), 10, 2, QStringLiteral("Level"));
    AddLocationSerie(*P.Chart);
    return DrawMeasurementPage(P);
}

// The three water samples in the Piper diagram: cation and anion triangles and the diamond.
QImage ChartPiperMeasurementsScene(TShotSession&) {
    // Unlike the XY scene, this one sets no axis and no formula; the diagram type and the loaded
    // WAS records are what it starts from.
    TMeasurementPage P = BuildMeasurementPage(TCTO_DiagrammTyp::gdtPiper);
    AddLocationSerie(*P.Chart);
    return DrawMeasurementPage(P);
}

// The readings of the five days as a time line of the borehole's location data.
QImage ChartTimeLineMeasurementsScene(TShotSession&) {
    TMeasurementPage P = BuildMeasurementPage(TCTO_DiagrammTyp::gdtTimeLine);
    // Fixes just the value axis, from 0 to 30, which holds the readings of 12 to 27.
    TQClass_ValueAxisParams* left = P.Chart->QDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    left->SetUserRange(true);
    left->SetUserVon(0);
    left->SetUserBis(30);
    // A time line has its own collection of series and its own series class, so AddLocationSerie
    // cannot be used here. The formula belongs to the series' data source, not to an axis.
    auto* serie = P.Chart->QDChartParams()->TimeLineDrawSeries()->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    TQClass_QDTimeLineDataSource* source = serie->DataSource();
    source->SetDataSourceType(1);
    source->SetINVObjIndex(1);
    source->SetFormula(QStringLiteral("$LOC:READING$"));
    serie->Graphic()->SetDrawCurve(true);
    return DrawMeasurementPage(P);
}

// The SMP readings of the three samples as bars of a measurement column beside the diagram.
QImage LogMeasurementSoundingScene(TShotSession&) {
    // There is no diagram on this page, so the column is created, calculated and drawn here
    // without DrawMeasurementPage.
    TMeasurementPage P = BuildMeasurementPage(std::nullopt);
    auto created = CreateRuntime<TQClass_DrawDataSequence>(P.Frame->GroupObjects());
    // The pointer is taken before the column is moved into the frame's group, which then owns it.
    TQClass_DrawDataSequence* column = created.get();
    P.Frame->GroupObjects()->Insert(std::move(created));
    column->SetElementPosition(1650, 200, 300, 1000);
    column->GetBasic()->SetLayer(1);
    // No series is added first: the code counts on a new column having one at index 0.
    TQClass_DataSeqSerie& serie = *column->Series()->Serie(0);
    // The name is the samples tag followed by type and field, without the $ signs that the chart
    // formulas have.
    serie.ParamDef()->SetParamName(DataSeqTagMESSamples + QStringLiteral("SMP:READING"));
    serie.Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_bar);
    // the pictures, then the frame's calculation, which gives the column its depth range
    P.Frame->CALC_CreateAllPictures();
    // The small canvas is never shown. It just gives CalcDraw a device context to calculate with;
    // the returned picture is drawn afresh below. Canvas, painter and context are declared in this
    // order so that each is destroyed before the one it uses.
    QImage canvas(8, 8, QImage::Format_RGB32);
    QPainter painter(&canvas);
    TQuarvoDC dc(&painter);
    P.Frame->CalcDraw(&dc);
    return test::DrawHalfScalePage(2100, 1485, {P.Layout->GraphicObjects()});
}

} // namespace quarvo::shots
