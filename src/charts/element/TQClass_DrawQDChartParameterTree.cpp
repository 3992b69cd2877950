// What the property pages ask the diagram element while one of its parts is edited: the parameters and macros
// of the frame's object that may be typed into the edited field, the entries of selection lists, the part to
// select first, the context-help ids of the parts, and the renaming of frame queries.
#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/QDChartClassNumbers.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/QuarvoRuntimeCalculatedParams.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TSGN_SgnReg.h"
#include "document/TQClass_QLLink.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DiagParams.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "tables/TQClass_Selectors.h"

namespace quarvo {

using enum TCTO_DiagrammTyp;

namespace {

// Class numbers of the edited objects the parameter tree knows.
namespace edited {
// These numbers are compared with QuarvoClassRegGUID() of the edited object, in
// TabList_AddListItems and BuildParameterTree. Each has to equal the number its class is
// registered with. A wrong one still compiles: the object then falls into the default branch and
// gets no entries.
inline constexpr quint16 TableSelection = 338;
inline constexpr quint16 Selector = 339;
inline constexpr quint16 DiagParam = 360;
inline constexpr quint16 TimeLineDataSource = 380;
inline constexpr quint16 TimeLineSpecial = 392;
inline constexpr quint16 QVC_XAxisParam = 479;
inline constexpr quint16 QVC_YAxisParam = 480;
inline constexpr quint16 QVC_TimeLineLeftAxisParam = 482;
inline constexpr quint16 LegendMacro = 487;
inline constexpr quint16 QVC_TimeLineRightAxisParam = 489;
inline constexpr quint16 QLQueryParam = 494;
inline constexpr quint16 QLQuery = 496;
inline constexpr quint16 QLGetPortalPage = 497;
inline constexpr quint16 QLLink = 498;
inline constexpr quint16 QLGetPortalReport = 521;
inline constexpr quint16 QLQLSettingParam = 522;
inline constexpr quint16 QLQLSetting = 524;
inline constexpr quint16 QLGoToURL = 584;
inline constexpr quint16 LineConnection = 585;
inline constexpr quint16 PointLabel = 337;
inline constexpr quint16 SingleChartParam = 667;
inline constexpr quint16 ExtValueAxisRange = 740;
inline constexpr quint16 QLShowDocument = 862;
inline constexpr quint16 SchoellerChartParam = 899;
inline constexpr quint16 XYSeriesParameters = 910;
inline constexpr quint16 QLGetPortalData = 998;
inline constexpr quint16 AngleParam = 1018;
inline constexpr quint16 ValueParam = 1021;
inline constexpr quint16 TimeLineRegression = 1127;
inline constexpr quint16 ChartAxisCircle = 1151;
inline constexpr quint16 TimeLineGenerator = 1357;
inline constexpr quint16 TimeLineCheckedFixedLine = 1359;
inline constexpr quint16 ChartDataSource = 315;
} // namespace edited

// Turns a plain bit mask into the options type that the description and object calls take.
// AddQueryTemplateStructures and BuildInvTypeParameters are given the bare number instead, so
// their masks do not pass through here.
TLTO_BuildFieldListOptions Options(quint32 ABits) {
    return TLTO_BuildFieldListOptions::FromUInt64(ABits);
}

// The null test sits here so that InitHelp can hand over the result of a getter directly. It
// covers only the part itself: whoever asks that part for its own sub-parts still has to check it
// first.
void SetHelp(TQ_Quarvo* APart, int AID) {
    if (APart) APart->SetHelpClassID(AID);
}

// The edited object may be a time-line serie or something nested inside one. The object itself is
// tried first, then its parent of that type is looked up. Callers have to cope with null, as
// DataSerieParameters and the legend case do.
const TQClass_QDTimeLineSerie* OwningTimeLineSerie(const TQ_Quarvo* AEdited) {
    if (!AEdited) return nullptr;
    if (const auto* Serie = dynamic_cast<const TQClass_QDTimeLineSerie*>(AEdited)) return Serie;
    return AEdited->GetParentClass<TQClass_QDTimeLineSerie>();
}

// A group of macros under a new "Series parameter" node.
struct TMacroEntry {
    // Number of the text that starts the caption, or forms all of it when Second is 0.
    quint16 First;
    quint16 Second; // 0: a caption of one text
    // Handed to the node unchanged as its name, whereas the caption is looked up through GetText.
    const char* Macro;
};

// The entry {1279, 3712, "%XAXISPARAMLONG"} becomes a node captioned with text 1279, a space and
// text 3712. The entry {3426, 0, "%FIXEDLINEVALUE"} is captioned with text 3426 alone. Each call
// creates a group node of its own, so macros meant to stand together belong in one call.
void AddMacroGroup(TQClass_QuarvoTree* ATree, std::initializer_list<TMacroEntry> AEntries) {
    TQClass_QuarvoTreeNode* Node =
        ATree->AddNameDescriptorNode(nullptr, quint16(3598), QStringLiteral("CALCPARS"), 125, nullptr);
    for (const TMacroEntry& E : AEntries) {
        const QString Caption = E.Second ? GetText(E.First) + u' ' + GetText(E.Second) : GetText(E.First);
        ATree->AddNameDescriptorNode(Node, Caption, QString::fromUtf8(E.Macro), 110, nullptr);
    }
}

// The data-source type of the series a regression writes to: that of its master source; -1 without one.
int RegressionDestDataSourceType(const TQClass_QDTimeLineRegression& ARegression) {
    // Follows the chain from master link to serie to data source, and stops at the first link that
    // is absent.
    const TQClass_TimeLineSourceLink* Master = ARegression.RegressionMasterSource();
    const TQClass_QDTimeLineSerie* Serie = Master ? Master->SourceSerie() : nullptr;
    const TQClass_QDTimeLineDataSource* Source = Serie ? Serie->DataSource() : nullptr;
    // The fallback is -1 and not 0, because 0 is a real type here: DataSourceTable and
    // DataSerieParameters take it to mean that the data comes from a query.
    return Source ? Source->DataSourceType() : -1;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Help and the part to select first

void TQClass_DrawQDChart::InitHelp() {
    // The base class goes first so that the ids given below are the ones that remain on parts both
    // of them touch.
    inherited::InitHelp();
    SetHelpClassID(618);
    SetHelp(GetBasic(), 619);
    TQClass_QDChartParams* Params = QDChartParams();
    SetHelp(Params, 621);
    TQClass_QDChart* Chart = QDChart();
    SetHelp(Chart, 622);
    // The element, its basic part and whichever of the two objects exists have their ids by now.
    // The blocks below dereference both, so an incomplete element stops here.
    if (!Params || !Chart) return;
    // The id goes to the list of series inside the draw object. The draw object itself is not
    // given one here.
    if (TQClass_QDChartDrawSeries* Draw = Params->DrawSeries()) SetHelp(Draw->Series(), 633);
    if (TQClass_QDTimeLineDrawSeries* Draw = Params->TimeLineDrawSeries()) SetHelp(Draw->Series(), 484);
    if (TQClass_QDChartTemplate* Template = Params->ChartTemplate()) {
        SetHelp(Template, 630);
        SetHelp(Template->Labels(), 669);
        SetHelp(Template->Parameters(), 670);
        SetHelp(Template->Contour(), 673);
        SetHelp(Template->MainDivisions(), 674);
        SetHelp(Template->HelpDivisions(), 675);
    }
    // This block and those below ask whether the sub-object exists, not which chart type is set. A
    // part therefore has its help id before the user switches to its chart type, as long as it
    // exists when this method runs.
    if (TQClass_QDChartXY* XY = Chart->XYChart()) {
        SetHelp(XY, 682);
        if (TQClass_QDChartAxis* X = XY->XAxis()) {
            SetHelp(X, 685);
            SetHelp(X->AxisParams(), 687);
        }
        if (TQClass_QDChartAxis* Y = XY->YAxis()) {
            SetHelp(Y, 686);
            SetHelp(Y->AxisParams(), 688);
        }
    }
    if (TQClass_QDChartTriangle* Triangle = Chart->Triangle()) {
        SetHelp(Triangle, 643);
        SetHelp(Triangle->LeftEdge(), 676);
        SetHelp(Triangle->UpperEdge(), 677);
        SetHelp(Triangle->RightEdge(), 678);
    }
    if (TQClass_QDChartPiper* Piper = Chart->PiperChart()) {
        SetHelp(Piper, 638);
        SetHelp(Piper->Params(), 639);
    }
    if (TQClass_QDChartDurov* Durov = Chart->DurovChart()) {
        SetHelp(Durov, 623);
        SetHelp(Durov->Params(), 631);
    }
    if (TQClass_QDChartGenese* Genese = Chart->GeneseChart()) {
        SetHelp(Genese, 626);
        SetHelp(Genese->Params(), 617);
    }
    if (TQClass_QDChartCircle* Circle = Chart->CircleChart()) {
        SetHelp(Circle, 8637);
        SetHelp(Circle->QDChartAxisCircle(), 8703);
        SetHelp(Circle->AngleParam(), 8702);
    }
    // Shared by the histogram, the boxplot and the single charts, which each own a data source
    // with a preselection and a table selection. For the histogram the source gets 11170, its
    // preselection 11172 and its table selection 11174. Only the source is checked, since it is
    // the one dereferenced; SetHelp skips a missing selection.
    auto SetSourceHelp = [](TQClass_QDChartDataSource* ASource, int ASourceID, int APreSelectionID,
                            int ATableSelectionID) {
        if (!ASource) return;
        SetHelp(ASource, ASourceID);
        SetHelp(ASource->PreSelection(), APreSelectionID);
        SetHelp(ASource->TableSelection(), ATableSelectionID);
    };
    if (TQClass_QDChartHistogram* Histogram = Chart->Histogram()) {
        SetHelp(Histogram, 11163);
        SetSourceHelp(Histogram->QDChartDataSource(), 11170, 11172, 11174);
        SetHelp(Histogram->XAxisHistogram(), 11176);
        SetHelp(Histogram->YAxisHistogram(), 11183);
        SetHelp(Histogram->QDTimeAxisRange(), 11182);
        SetHelp(Histogram->SignOutLine(), 11168);
    }
    if (TQClass_QDChartBoxplot* Boxplot = Chart->Boxplot()) {
        SetHelp(Boxplot, 11185);
        SetSourceHelp(Boxplot->QDChartDataSource(), 11190, 11192, 11194);
        SetHelp(Boxplot->XAXisBoxplot(), 11196);
        SetHelp(Boxplot->YAXisBoxplot(), 11202);
        SetHelp(Boxplot->QDTimeAxisRange(), 11204);
    }
    if (TQClass_QDTimeLineChart* TimeLine = Chart->TimeLineChart()) {
        SetHelp(TimeLine, 683);
        if (TQClass_QDTimeLineAxis* Axis = TimeLine->TimeAxis()) {
            SetHelp(Axis, 702);
            SetHelp(Axis->AxisScale(), 706);
            SetHelp(Axis->AxisRange(), 704);
            // The text part is checked before its font is fetched, while scale and range need no
            // check because nothing is read from them.
            if (TQClass_QDTimeAxisText* Text = Axis->AxisText()) {
                SetHelp(Text, 1669);
                SetHelp(Text->Font(), 1671);
            }
        }
        if (TQClass_QDTimeLineYAxis* Left = TimeLine->LeftYAxis()) {
            SetHelp(Left, 694);
            SetHelp(Left->AxisParams(), 700);
        }
        if (TQClass_QDTimeLineYAxis* Right = TimeLine->RightYAxis()) {
            SetHelp(Right, 695);
            SetHelp(Right->AxisParams(), 698);
        }
    }
    if (TQClass_QDChartStiff* Stiff = Chart->StiffChart()) {
        SetHelp(Stiff, 10784);
        SetHelp(Stiff->QDChartAxisX(), 10790);
        SetHelp(Stiff->QDTimeAxisRange(), 10794);
        SetHelp(Stiff->ChartParamsLists(), 10801);
        SetHelp(Stiff->SignOutLine(), 10807);
    }
    if (TQClass_QDSingleCharts* Singles = Chart->SingleCharts()) {
        SetHelp(Singles, 5465);
        SetHelp(Singles->SingleChartParams(), 5484);
        SetSourceHelp(Singles->QDChartDataSource(), 5466, 5472, 5473);
        if (TQClass_QDChartTemplateSingleCharts* Template = Singles->ChartTemplateSingleCharts()) {
            SetHelp(Template, 5506);
            SetHelp(Template->Contour(), 5508);
        }
    }
    // No block is needed for this one: none of its own parts gets an id, and SetHelp ignores a
    // null chart.
    SetHelp(Chart->GrainChart(), 6297);
    // the rose gets none
}

// Picks the part by chart type and returns null when the parameters, the chart or that part is
// missing, so the caller needs a fallback for null. The pointer refers to a part of this element,
// and nothing is created here.
TQ_Quarvo* TQClass_DrawQDChart::TreeViewUI_DefaultClass() const {
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChart* Chart = QDChart();
    if (!Params || !Chart) return nullptr;
    switch (Chart->GetChartType()) {
    case gdtTimeLine:
        return Params->TimeLineDrawSeries() ? Params->TimeLineDrawSeries()->Series() : nullptr;
    case gdtBoxplot:
        return Chart->Boxplot();
    case gdtHistogram:
        return Chart->Histogram();
    case gdtDurovN:
        return Chart->DurovN();
    case gdtSingleCharts:
        return Chart->SingleCharts();
    case gdtStiff:
        return Chart->StiffChart();
    // Kinds without a case of their own, such as XY, circle or rose, start at the list of series.
    // A new kind that keeps its data elsewhere needs its own case, or the page opens on a list
    // that does not describe it.
    default:
        return Params->DrawSeries() ? Params->DrawSeries()->Series() : nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Selection lists

QString TQClass_DrawQDChart::TabList_GetInfoHint(int) const {
    // The index is ignored, so each list shows the same hint. It is the text that
    // BuildParameterTree puts into InfoHint.
    return GetText(2715);
}

// Chooses the entries by the class number of the edited object alone; the second argument is not
// used. Entries are appended and the list is not cleared here. For other classes it stays as it
// came.
void TQClass_DrawQDChart::TabList_AddListItems(TQ_Quarvo* PropQuarvo, int, TStringList& List) {
    if (!PropQuarvo) return;
    switch (PropQuarvo->QuarvoClassRegGUID()) {
    case edited::Selector: {
        // This bracketed entry is added first and unconditionally, so the list has at least one
        // entry even without a measurement description or a loaded object.
        TabList_AddListItem(List, u'(' + GetText(3325) + u')', quint16(CPR_PropertiesImages::PR_DatTypes));
        // Data types come from the measurement description and table names from the loaded object.
        // The two are checked separately, so one missing source does not suppress the other.
        if (const TQClass_MeasurementDescription* Description = DATA_GetMeasurementDescription())
            Description->GUI_BuildDataTypesList(QString(), List, TDataTypeListOptions::FromUInt64(3));
        if (const TQClass_LoadedQuarvoObject* Object = DATA_GetObject(); Object && Object->LoadedObject)
            Object->LoadedObject->LAYERS_AddTableNamesLV(List, false);
        break;
    }
    case edited::TimeLineDataSource:
    case edited::ChartDataSource:
        // Time-line series and the other charts share one list: the fixed query entry first, then
        // the query sources of the frame. The bracketed marker is a literal part of the entry and
        // is not translated with the text before it.
        TabList_AddListItem(List, GetText(5884) + QStringLiteral(" [->UTQREP]"),
                            quint16(CPR_PropertiesImages::PR_Query));
        DATA_AddQueryDataSources(List);
        break;
    case edited::QLQLSetting:
        PORTAL_AddLayoutQVCNames(nullptr, List);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The parameter tree

bool TQClass_DrawQDChart::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                             QString& InfoHint) {
    // Set before the first exit, so the caller has a hint even when the tree stays empty.
    InfoHint = GetText(2715);
    TQClass_LoadedQuarvoObject* Loaded = DATA_GetObject();
    TQClass_QuarvoObject* Object = Loaded ? Loaded->LoadedObject : nullptr;
    // Leaving with true is the same answer as at the end of the method, so the result does not
    // tell whether the tree received any nodes. Past this line Object, PropQuarvo and Tree are
    // used without further checks. Description, Definitions, Params and Chart may still be null
    // and are tested where they are used.
    if (!Object || !PropQuarvo || !Tree) return true;
    const QString Descriptor = Object->ObjectDescriptor();
    const TQClass_MeasurementDescription* Description = DATA_GetMeasurementDescription();
    const TQClass_ObjectTypeDefinitions* Definitions = DATA_GetObjectTypeDefinitions();
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChart* Chart = QDChart();
    const TCTO_DiagrammTyp Kind = ChartType();
    // These two flags single out XY charts fed by data sequences or dynamic measurement data. The
    // label and legend cases test them before the chart kind, because such charts take their
    // parameters from the object and not from the source of a serie.
    const bool DataSeqXY = Chart && Chart->IsDataSeqXYChart();
    const bool DynMesXY = Chart && Chart->IsDynamicMeasurementDataXYChart();
    const QString FrameQuery = Params ? Params->GetFrameQueryName() : QString();
    const int SerieDataSourceType = Params ? Params->GetSerieDataSourceType(PropQuarvo) : 0;

    // Does nothing without a measurement description, which spares most cases their own check.
    // Left out, AInvType is passed on as an empty string.
    auto Complex = [&](quint32 AOptions, const QString& AInvType = QString()) {
        if (Description)
            Description->GUI_COMPLEX_BuildParameters(Tree, nullptr, AInvType, QString(), Options(AOptions));
    };
    // Works like Complex but asks the object type definitions, with the descriptor of the loaded
    // object. It too does nothing when the definitions are missing.
    auto ObjectType = [&](int AVar1, int AVar2, quint32 AOptions, const QString& ATable = QString()) {
        if (Definitions)
            Definitions->BuildObjectTypeParameters(Tree, nullptr, Descriptor, ATable, AVar1, AVar2, Options(AOptions),
                                                   QString());
    };
    // Table type 0 means that the source is a query, so its structures are looked up by name. Any
    // other type is translated by the object into an InvType for the description, and the source
    // name plays no part. Type 0 with the name Q1, for example, lists the structures of Q1.
    auto DataSourceTable = [&](int ATableType, const QString& ASourceName) {
        if (ATableType == 0)
            AddQueryTemplateStructures(ASourceName, Tree, 1067008);
        else if (Description)
            Complex(1064960, Object->INVID_GetTableInvType(ATableType));
    };
    // Finds the query through the serie that encloses the edited object, so nothing is added for
    // an object outside a serie or for a serie without a query name. Time-line series have another
    // class and go through DataSerieParameters.
    auto SerieQuery = [&] {
        const TQClass_QDChartSerie* Serie = PropQuarvo->GetParentClass<TQClass_QDChartSerie>();
        const TQClass_QDChartDataSource* Source = Serie ? Serie->DataSource() : nullptr;
        if (Source && !Source->QueryName().isEmpty()) AddQueryTemplateStructures(Source->QueryName(), Tree, 18432);
    };
    // AOptions counts only for a source with a table type: point labels pass 480, legends and
    // value ranges 96. A query source, type 0, is listed with the fixed mask 18432 whatever the
    // caller passes.
    auto DataSerieParameters = [&](const TQClass_QDTimeLineSerie* ASerie, int AOptions) {
        const TQClass_QDTimeLineDataSource* Source = ASerie ? ASerie->DataSource() : nullptr;
        if (!Source) return;
        if (Source->DataSourceType() != 0)
            BuildInvTypeParameters(Tree, Source->DataSourceType(), AOptions);
        else
            AddQueryTemplateStructures(Source->QueryName(), Tree, 18432);
    };

    // Each case appends to the same tree, so the order of the calls inside a case is the order in
    // which its groups are added. An unknown class leaves the tree empty, which is not treated as
    // a failure.
    switch (PropQuarvo->QuarvoClassRegGUID()) {
    case edited::Selector: {
        const auto* Selector = dynamic_cast<const TQClass_Selector*>(PropQuarvo);
        // The class number alone does not prove the C++ type, so a failed cast ends the case with
        // an empty tree.
        if (!Selector) break;
        if (Description) Description->GUI_BuildSelectorParameters(Tree, nullptr, Selector->SelectionObject());
        // A selector on a data type is served by the description alone. One on a table also gets
        // the fields of that table. Definitions is tested here although ObjectType tests it too,
        // because it is already dereferenced to work out the table argument.
        if (!Selector->IsDataTypeSelection() && Definitions)
            ObjectType(-1, -1, 1, Definitions->GroundDescription_GetSelection(Selector->SelectionObject()));
        break;
    }
    case chartclass::ChartParameter:
    case edited::SingleChartParam:
    case edited::SchoellerChartParam:
    case edited::QVC_XAxisParam:
    case edited::QVC_YAxisParam:
    case edited::ChartAxisCircle:
    case edited::AngleParam:
    case edited::ValueParam:
    case edited::XYSeriesParameters: {
        // Property 6 of a chart parameter is offered with its own masks. The class number is part
        // of the test so that property 6 of the other classes sharing this case keeps the general
        // masks.
        if (PropQuarvo->QuarvoClassRegGUID() == chartclass::ChartParameter && PropID == 6) {
            Complex(16640);
            AddQueryTemplateStructures(FrameQuery, Tree, 18432);
        } else {
            Complex(16384);
            AddQueryTemplateStructures(FrameQuery, Tree, 1067008);
        }
        // Any XY chart gets both groups here, whichever of the two flags above is set. The point
        // label and legend cases are narrower and offer only what fits the current source.
        if (Kind == gdtXY) {
            Object->DATASEQ_BuildParameters(Tree, nullptr, Options(528384), INFO_UnitSystem());
            Object->DYNMESDATA_BuildParameters(Tree, nullptr, Options(1056768), QString());
        }
        break;
    }
    case edited::TimeLineSpecial:
        ObjectType(-1, -1, 2);
        break;
    case edited::DiagParam:
        Complex(16384);
        AddQueryTemplateStructures(FrameQuery, Tree, 1067008);
        break;
    case edited::TimeLineDataSource:
        if (const auto* Source = dynamic_cast<const TQClass_QDTimeLineDataSource*>(PropQuarvo))
            DataSourceTable(Source->DataSourceType(), Source->QueryName());
        break;
    case edited::TimeLineRegression:
    case edited::TimeLineGenerator:
    case edited::TimeLineCheckedFixedLine: {
        // The result would go to Complex alone, which does nothing without a description, so the
        // lookup of the type is skipped as well.
        if (!Description) break;
        // Stays -1 unless one of the casts fits. A regression asks its master source through the
        // helper, which may answer -1 again, while the generator and the checked line know their
        // destination type themselves. The value goes on to INVID_GetTableInvType without a
        // further test.
        int DestType = -1;
        if (const auto* R = dynamic_cast<const TQClass_QDTimeLineRegression*>(PropQuarvo))
            DestType = RegressionDestDataSourceType(*R);
        if (const auto* G = dynamic_cast<const TQClass_QDTimeLineGenerator*>(PropQuarvo))
            DestType = G->DestDataSourceType();
        if (const auto* C = dynamic_cast<const TQClass_QDTimeLineCheckedFixedLine*>(PropQuarvo))
            DestType = C->DestDataSourceType();
        Complex(16384, Object->INVID_GetTableInvType(DestType));
        break;
    }
    case edited::QVC_TimeLineLeftAxisParam:
    case edited::QVC_TimeLineRightAxisParam: {
        const TQClass_QDTimeLineDrawSeries* Draw = Params ? Params->TimeLineDrawSeries() : nullptr;
        if (!Draw) break;
        const Ttlca_axis Axis = PropQuarvo->QuarvoClassRegGUID() == edited::QVC_TimeLineLeftAxisParam
                                    ? Ttlca_axis::tlca_aLeft
                                    : Ttlca_axis::tlca_aRight;
        // The type is looked up for the axis being edited, so the left and right axis can offer
        // different parameters. If it is 0, the structures are those of the frame query, not of a
        // query named in a single serie.
        DataSourceTable(Draw->FindDataSourceType(Axis), Draw->GetFrameQueryName());
        break;
    }
    case edited::PointLabel:
        // The first matching test wins. An ordinary XY chart, for which neither flag is set, ends
        // up in the last branch together with the remaining kinds.
        if (DataSeqXY) {
            Object->DATASEQ_BuildParameters(Tree, nullptr, Options(528384), INFO_UnitSystem());
            ObjectType(-1, -1, 2054);
        } else if (DynMesXY) {
            Object->DYNMESDATA_BuildParameters(Tree, nullptr, Options(8192), QString());
            ObjectType(-1, -1, 2054);
        } else if (Kind == gdtTimeLine) {
            // Each time-line serie has its own data source, so the label has to find its serie
            // first. The other kinds use the type worked out once at the top.
            DataSerieParameters(OwningTimeLineSerie(PropQuarvo), 480);
        } else {
            BuildInvTypeParameters(Tree, SerieDataSourceType, 480);
            SerieQuery();
        }
        break;
    case edited::LegendMacro:
        if (DataSeqXY) {
            ObjectType(-1, -1, 2054);
            // Charts on data sequences are offered the long axis names only; short names and units
            // are added for dynamic measurement data and for ordinary XY charts.
            AddMacroGroup(Tree, {{1279, 3712, "%XAXISPARAMLONG"}, {1275, 3712, "%YAXISPARAMLONG"}});
        } else if (DynMesXY) {
            ObjectType(-1, -1, 2054);
            Object->DYNMESDATA_BuildParameters(Tree, nullptr, Options(8192), QString());
            AddMacroGroup(Tree, {{1279, 3712, "%XAXISPARAMLONG"},
                                 {1279, 3713, "%XAXISPARAMSHORT"},
                                 {1279, 7090, "%XAXISPARAMUNIT"},
                                 {1275, 3712, "%YAXISPARAMLONG"},
                                 {1275, 3713, "%YAXISPARAMSHORT"},
                                 {1275, 7090, "%YAXISPARAMUNIT"}});
        } else if (Kind == gdtTimeLine) {
            const TQClass_QDTimeLineSerie* Serie = OwningTimeLineSerie(PropQuarvo);
            // A missing serie is treated as an aggregation. That type has no case here, so both
            // end in the default branch and add nothing.
            switch (Serie ? Serie->SerieType() : TQDTimeLineSerieType::gdtlsAggregation) {
            case TQDTimeLineSerieType::gdtlsData:
                DataSerieParameters(Serie, 96);
                AddMesParam(Tree);
                break;
            case TQDTimeLineSerieType::gdtlsFixedLine:
            case TQDTimeLineSerieType::gdtlsCheckedFixedLine:
                // A fixed line has no measured data to describe, so its value is the one macro
                // offered, and no source parameters are listed.
                AddMacroGroup(Tree, {{3426, 0, "%FIXEDLINEVALUE"}});
                break;
            default:
                break;
            }
        } else {
            BuildInvTypeParameters(Tree, SerieDataSourceType, 480);
            SerieQuery();
            if (Kind == gdtXY)
                AddMacroGroup(Tree, {{1279, 3712, "%XAXISPARAMLONG"},
                                     {1279, 3713, "%XAXISPARAMSHORT"},
                                     {1279, 7090, "%XAXISPARAMUNIT"},
                                     {1275, 3712, "%YAXISPARAMLONG"},
                                     {1275, 3713, "%YAXISPARAMSHORT"},
                                     {1275, 7090, "%YAXISPARAMUNIT"}});
            else if (Kind == gdtGrain) {
                // AddMacroGroup takes fixed text numbers and literals, while captions and macro
                // names come from runtime tables here. The group node is therefore built by hand
                // with the same arguments, and results and filters are both placed under it.
                TQClass_QuarvoTreeNode* Node =
                    Tree->AddNameDescriptorNode(nullptr, quint16(3598), QStringLiteral("CALCPARS"), 125, nullptr);
                for (const auto& Params : {GrainResultRuntimeCalculatedParams(), GrainFilterRuntimeCalculatedParams()})
                    for (const TLTO_RuntimeCalculatedParam& P : Params)
                        Tree->AddNameDescriptorNode(Node, P.LongnameRes, P.MacroVarName, 110, nullptr);
            } else if (Kind == gdtCircle)
                AddMesParam(Tree);
        }
        break;
    case edited::ExtValueAxisRange: {
        const TQClass_QDTimeLineDrawSeries* Draw = Params ? Params->TimeLineDrawSeries() : nullptr;
        const TQClass_QDTimeLineSeries* Series = Draw ? Draw->Series() : nullptr;
        const auto* Range = dynamic_cast<const TQClass_ExtValueAxisRange*>(PropQuarvo);
        const int Number = Range ? Range->RangeDataSerie() : 0;
        // The range stores the number of its serie counted from 1, while Serie() counts from 0:
        // number 3 reads Serie(2). A number of 0 or below, or an object that is not a range,
        // selects no serie.
        const TQClass_QDTimeLineSerie* Serie = Series && Number >= 1 ? Series->Serie(Number - 1) : nullptr;
        // Only a serie of measured data has a source worth listing. It gets the same mask, 96, as
        // its legend.
        if (Serie && Serie->SerieType() == TQDTimeLineSerieType::gdtlsData) DataSerieParameters(Serie, 96);
        break;
    }
    case edited::TableSelection:
        // The table selection of a serie sees the parameters of its source type, then the
        // structures of its query. For XY charts the dynamic measurement parameters follow, as
        // they do for the line connection below.
        BuildInvTypeParameters(Tree, SerieDataSourceType, 384);
        SerieQuery();
        if (Kind == gdtXY) Object->DYNMESDATA_BuildParameters(Tree, nullptr, Options(8192), QString());
        break;
    case edited::LineConnection:
        Complex(16640);
        SerieQuery();
        if (Kind == gdtXY) Object->DYNMESDATA_BuildParameters(Tree, nullptr, Options(8192), QString());
        break;
    case edited::QLGetPortalPage:
    case edited::QLGetPortalData:
        PORTAL_AddPortalInformation(Tree, 1);
        break;
    case edited::QLGetPortalReport:
        // Property 1 chooses from the portal information; the other properties choose a report,
        // whose names the edited object supplies itself.
        if (PropID == 1)
            PORTAL_AddPortalInformation(Tree, 2);
        else if (const auto* Report = dynamic_cast<const TQClass_QLGetPortalReport*>(PropQuarvo))
            Report->AddReportNames(Tree);
        break;
    case edited::QLQuery:
        PORTAL_AddLayoutQueryNames(nullptr, Tree);
        break;
    case edited::QLQueryParam:
    case edited::QLQLSettingParam:
    case edited::QLGoToURL:
    case edited::QLLink:
    case edited::QLShowDocument:
        // The five link classes share one set of object parameters; neither query structures nor
        // macros are offered to them.
        ObjectType(3, 26, 8);
        break;
    default:
        break;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Sign tables

void TQClass_DrawQDChart::LoadSgnSymTabs(const QString& ChangeQUARDEF) {
    // The chart parameters are not reached by the base class call visible here, so the same string
    // is passed on to them explicitly, after the element has been handled.
    inherited::LoadSgnSymTabs(ChangeQUARDEF);
    if (TQClass_QDChartParams* Params = QDChartParams()) Params->LoadSgnSymTabs(ChangeQUARDEF);
}

// ---------------------------------------------------------------------------------------------------------------
// Renamed frame queries

void TQClass_DrawQDChart::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                     TStringList& List) {
    // Both lists of series are renamed whatever chart type is set. If only the visible one were
    // handled, the other would keep the old query name and refer to it again once the user
    // switches the type. Both receive the same List.
    const TQClass_QDChartParams* Params = QDChartParams();
    if (!Params) return;
    if (TQClass_QDTimeLineDrawSeries* Draw = Params->TimeLineDrawSeries(); Draw && Draw->Series())
        Draw->Series()->DATA_HandleFrameQueryNames(OldName, NewName, &List);
    if (TQClass_QDChartDrawSeries* Draw = Params->DrawSeries(); Draw && Draw->Series())
        Draw->Series()->DATA_HandleFrameQueryNames(OldName, NewName, &List);
}

} // namespace quarvo
