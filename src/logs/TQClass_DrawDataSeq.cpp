/*
 * Loads the values of a data-sequence column's series, turns them into drawable pictures and
 * builds the legend from them. CreateElementPictures drives the work: a first pass goes through
 * LoadSerie, LoadObject and LoadParameter to fill value tables per series and object, and a second
 * pass computes the pictures from those tables. Elevation, stacking, value range and legend follow
 * on the finished pictures, in that order. The depth and picture queries read either these results
 * or the tables of the loaded objects. Series number their frame object from 1, while
 * DATA_GetObject counts from 0, so the code subtracts one when it goes from one to the other.
 */
#include "logs/TQClass_DrawDataSeq.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/IQuarvoMesDataLoader.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/QuarvoDepthColumns.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawDataSequence)

namespace {

constexpr quint16 TextDataSequence = 1066;
constexpr quint16 TextObjectProperties = 1098;
constexpr quint16 TextRecalculation = 1494;
// The one problem here without a remedy text; GetProblemInfo reports it with remedy 0.
constexpr quint16 ProblemNoData = 1306;
constexpr quint16 ProblemIntervalTooLarge = 1307;
constexpr quint16 RemedyIntervalTooLarge = 1188;
constexpr quint16 ProblemSingleValue = 1308;
constexpr quint16 RemedySingleValue = 1309;
constexpr quint16 ProblemMainDivisions = 1310;
constexpr quint16 RemedyMainDivisions = 1311;
// Serves both as the table type for depth and field lookups and as the id type given to
// INVID_PrepareINVIDs, unlike the filters, which need two different numbers.
constexpr int SampleTableType = 9;
// Used for table lookups on filters. Ids of filter measurements are requested with
// MesFilterINVIDType, so 14 and 8 are not interchangeable.
constexpr int FilterTableType = 14;
// The id type of the well filters' measurement data.
constexpr int MesFilterINVIDType = 8;

// An object without parameters yields an empty id instead of a null access.
QString ObjectID(const TQClass_QuarvoObject& AObject) {
    return AObject.Params() ? AObject.Params()->INVID() : QString();
}

// Folds two cases into one null result, no entry at all and an entry whose object is not loaded,
// so callers need a single test.
TQClass_QuarvoObject* LoadedObjectOf(TQClass_LoadedQuarvoObject* AEntry) {
    return AEntry ? AEntry->LoadedObject : nullptr;
}

} // namespace

TQClass_DrawDataSequence::~TQClass_DrawDataSequence() = default;

// ---- life cycle and identity ----

void TQClass_DrawDataSequence::InitProperties() {
    inherited::InitProperties();
    // The second argument is the slot under which the child is found again: SOParams reads slot 2
    // as TQClass_DataSeq. Changing a slot here means changing the matching accessor as well.
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_DataSeq::Class(), 2, 3);
}

void TQClass_DrawDataSequence::InitRuntime() {
    inherited::InitRuntime();
    CaptionPlaceHigh = 20;
    // The legend list exists between InitRuntime and DoneRuntime; LEGEND_FinalCalculation tests it
    // and does nothing outside that span.
    FLegendItems = CreateRoot<TQClass_LegendItems>();
    SelectedMFrameObjectID.clear();
}

void TQClass_DrawDataSequence::DoneRuntime() {
    // Released before the inherited shutdown, the reverse of the order in InitRuntime, so the list
    // is gone before the base class takes down its own state.
    FLegendItems.reset();
    inherited::DoneRuntime();
}

void TQClass_DrawDataSequence::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The ident tells other elements what kind of graphic this is; CheckLegendChart relies on the
    // same mark when it accepts a linked element only if its ident is QLOT_DrawQDChart.
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetIdent(TQL_OType::QLOT_DrawDataSequence);
}

void TQClass_DrawDataSequence::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1372);
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetHelpClassID(1374);
}

QString TQClass_DrawDataSequence::GetUserClassName() const {
    return ColumnUserClassName(*this, GetText(TextDataSequence), IsMaster);
}

QString TQClass_DrawDataSequence::GetObjName() const {
    return WithMasterSuffix(GetText(TextDataSequence), IsMaster);
}

// Overwrites whatever the caller passed in with a default-constructed value, whichever class is
// asked for.
void TQClass_DrawDataSequence::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_Quarvo* TQClass_DrawDataSequence::TreeViewUI_DefaultClass() const {
    return FindParentClassChild(TQClass_ScaleParams::Class());
}

TQ_Quarvo* TQClass_DrawDataSequence::GraphicProperties() const {
    return SOParams();
}

TQClass_DataSeq* TQClass_DrawDataSequence::SOParams() const {
    return GetObjectAs<TQClass_DataSeq>(2);
}

TQClass_DataSeqSeries* TQClass_DrawDataSequence::Series() const {
    return SOParams() ? SOParams()->Serien() : nullptr;
}

// The first series that uses a chart legend and has a chart name decides; names in later series
// are not considered. An empty result means that no series is linked to a chart.
QString TQClass_DrawDataSequence::GetLink_LinkToName() const {
    const TQClass_DataSeqSeries* series = Series();
    for (int i = 0; series && i < series->SerieCount(); ++i) {
        const TQClass_DataSeqSerie* serie = series->Serie(i);
        const TQClass_DataSeqCurve* curve = serie && serie->Graphic() ? serie->Graphic()->Curve() : nullptr;
        const TQClass_DataSeqCurveLegend* legend = curve ? curve->CurveLegend() : nullptr;
        if (serie->UseChartLegend() && legend && !legend->ChartName().isEmpty()) return legend->ChartName();
    }
    return QString();
}

// An empty name is rejected first, so an element without a link name cannot match series whose own
// chart name is empty too.
bool TQClass_DrawDataSequence::Link_IsLinkedTo(const QString& ALinkToName) const {
    return !ALinkToName.isEmpty() && Series() && Series()->IsLinkedTo(ALinkToName);
}

void TQClass_DrawDataSequence::LoadSgnSymTabs(const QString& ChangeQUARDEF) {
    if (TQClass_DataSeq* params = SOParams()) params->LoadSgnSymTabs(ChangeQUARDEF);
}

// The frame's own check runs first and its result stands unless one of the cases below overwrites
// it. Without a first object, or after a successful calculation, nothing is added. An error code
// that matches no branch also leaves the frame's result in place.
void TQClass_DrawDataSequence::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    GetProblemInfoFrameObjects(ProblemInfo);
    if (!DATA_GetObject(0) || CalcOK) return;
    // Missing pictures are tested before the other error codes, so an element without any picture
    // reports missing data even if CalcError holds another value.
    if (!HasPict() || CalcError == CalcErrorNoSeries) {
        ProblemInfo.TheProblem = ProblemNoData;
        ProblemInfo.TheLoesung = 0;
    } else if (CalcError == 2) {
        ProblemInfo.TheProblem = ProblemIntervalTooLarge;
        ProblemInfo.TheLoesung = RemedyIntervalTooLarge;
    } else if (CalcError == 8) {
        ProblemInfo.TheProblem = ProblemSingleValue;
        ProblemInfo.TheLoesung = RemedySingleValue;
    } else if (CalcError == CalcErrorWidth) {
        ProblemInfo.TheProblem = ProblemMainDivisions;
        ProblemInfo.TheLoesung = RemedyMainDivisions;
    }
}

// ---- the series' axes ----

void TQClass_DrawDataSequence::ParamAxisChange() {
    TQClass_DataSeq* params = SOParams();
    TQClass_ValueAxis* axis = params ? params->ParameterAchse() : nullptr;
    // The shared scale is handed to the series only if the axis is set to use it; otherwise the
    // series keep the scales they have.
    if (axis && axis->UseMasterSkala() && Series()) Series()->ParamAxisChange(axis->Skala());
}

// Mirrors ParamAxisChange: with a shared scale, or without any series, the element's own axis
// counts, otherwise that of the first series. SOParams must exist, as it is used without a test.
TQClass_ValueAxisParams* TQClass_DrawDataSequence::GetMainValueAxisParams() const {
    TQClass_ValueAxis* axis = SOParams()->ParameterAchse();
    const TQClass_DataSeqSeries* series = Series();
    if (axis->UseMasterSkala() || !series || series->SerieCount() == 0) return axis->Skala();
    return series->Serie(0)->ParamAxisSerie();
}

// Both ends are set to 0 before the picture test, so a caller gets the range 0 to 0 and not
// uninitialised values when nothing was drawn.
void TQClass_DrawDataSequence::GetDataSeqValueRange(double& Von, double& Bis) const {
    Von = 0;
    Bis = 0;
    if (!HasPict()) return;
    Von = Series()->MinSonValue;
    Bis = Series()->MaxSonValue;
}

// True only for an element that has an object but no pictures, whose grid option asks for drawing
// anyway. A master element is excluded because IsMaster must be false.
bool TQClass_DrawDataSequence::CheckDrawWithOutData() {
    const TQClass_DataSeqGrid* grid = SOParams()->Layout()->Gitter();
    return grid && grid->DrawWithOutData() && DATA_GetObject(0) && !HasPict() && !IsMaster;
}

// Asks about all series of the element, not just the one being loaded, so one registered name is
// enough to send every LoadParameter call for this object through the adapter. The second
// parameter counts only if the series has a full link. The cast is needed because the name
// functions take a non-const object pointer; the object itself is passed in as const.
bool TQClass_DrawDataSequence::UseLocSondData(const TQClass_QuarvoObject& AObject) const {
    const TQClass_DataSeqSeries* series = Series();
    for (int i = 0; series && i < series->SerieCount(); ++i) {
        const TQClass_DataSeqSerie* serie = series->Serie(i);
        auto* object = const_cast<TQClass_QuarvoObject*>(&AObject);
        if (AObject.DATASEQ_IsRegistered(serie->GetFinalFirstParamName(object))) return true;
        const TQClass_DataSeqLink* link = serie->Graphic() ? serie->Graphic()->Link() : nullptr;
        if (link && link->HasUseFullLink() && AObject.DATASEQ_IsRegistered(serie->GetFinalSecondParamName(object)))
            return true;
    }
    return false;
}

// ---- loading ----

void TQClass_DrawDataSequence::ClearElementPictures() {
    if (Series()) Series()->ClearSeriesPictures();
}

void TQClass_DrawDataSequence::CreateElementPictures() {
    TQClass_DataSeqSeries* series = Series();
    if (!series) return;
    // Old pictures go before the first early return below, so an element that loses its scale or
    // its objects does not keep showing earlier results.
    series->ClearSeriesPictures();
    TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return;
    // Comes before the object test, so the series receive the shared scale even if there is
    // nothing to load.
    ParamAxisChange();
    // Stops only if both tests fail: an object at position 0 or a positive object count is enough
    // to go on.
    if (!DATA_GetObject(0) && GetDATA_ObjectCount() <= 0) return;

    // Remembered once, so that Stop further down is called exactly if Start was called here.
    const bool busy = QAction != nullptr;
    if (busy) {
        QAction->Start(TextObjectProperties, 2);
        QAction->SetActionRes(TextRecalculation);
    }
    try {
        for (int i = 0; i < series->SerieCount(); ++i) {
            TQClass_DataSeqSerie* serie = series->Serie(i);
            serie->ClearPictures();
            // Statistic series are cleared like the others but have no source to read, so
            // LoadSerie is skipped for them.
            if (serie->SerieType() == TDataSeqSerieType::dsst_statistic) continue;
            LoadSerie(*serie);
        }
    } catch (const std::exception&) {
        // a source that cannot be read leaves its series without values
    }
    // Stands after the catch block, so the progress display is also ended when loading was broken
    // off by an exception. The steps below then work with what was loaded up to that point.
    if (busy) QAction->Stop();

    double minDepth = 0;
    double maxDepth = 0;
    // Needs the loaded tables of all series, so it cannot move into the loading loop. The result
    // feeds both the scale range and the depth of general data below.
    series->CalculateMinMaxDepth(minDepth, maxDepth);
    // without any value the depths are undefined (the smallest above the largest)
    const bool haveDepths = minDepth <= maxDepth;
    // Fits the scale to the data: with values from 2 to 14 the range becomes 2 to 14 and automatic
    // ranging is switched off. This has to happen before the picture loop, which reads the final
    // range and AutoRange from the same scale. Negative or undefined depths leave the scale as it
    // is.
    if (scale->StartOnDataSequence() && haveDepths && minDepth >= 0) {
        scale->SetRangeFrom(minDepth);
        scale->SetRangeTo(maxDepth);
        scale->SetAutoRange(false);
    }
    const TQClass_DataSeqSeriesExtOptions* ext = SOParams()->DrawSeries()->SeriesExtOptions();
    for (int i = 0; i < series->SerieCount(); ++i) {
        TQClass_DataSeqSerie* serie = series->Serie(i);
        TDataSequenceSeriesData* data = serie->SeriesData();
        if (!data) continue;
        const bool automatic = scale->UserBreak() || scale->AutoRange();
        for (std::size_t k = 0; k < data->ObjectData.size(); ++k) {
            TDataSequenceObjectData& record = *data->ObjectData[k];
            // The largest depth over all series is given to general data as its lower end. It must
            // be set before CalcSONPic turns the record into pictures.
            if (serie->IsBasedOnGeneralData() && haveDepths) record.SetGeneralDataMaxDepth(maxDepth);
            // A false result skips the whole block, so gap cutting, legend and factors are applied
            // only to records for which pictures were computed.
            if (serie->CalcSONPic(record, scale->RangeFinalFrom(), scale->RangeFinalTo(), automatic)) {
                serie->SchneideLeerStellen(record.SONPics, ext->CutCurve(), ext->CutCurveDistance());
                // Only the first record feeds the legend, since CheckLegendChart works on the
                // master pictures. It runs before the angle and depth factors are applied, so the
                // legend sees the pictures without them.
                if (k == 0) CheckLegendChart(*serie);
                if (UseAngleInGraphic()) record.SONPics.RecalcBoreholeAngle(GetAngleFactorFromFrame());
                if (UseDepthFactorInGraphic()) record.SONPics.RecalcBoreholeAngle(GetDepthFactorFromFrame());
            }
            // A series bound to one frame object is finished after its first record; only a series
            // showing all frame objects goes through the rest.
            if (!serie->ShowAllMFrameObjects()) break;
        }
    }
    double frameElevation = 0;
    // The order from here on matters: elevations and stacking work on the computed pictures, the
    // value range is taken after both, and the legend comes last because it skips series without
    // master pictures.
    if (DATA_MFrameUseElevation(frameElevation)) series->CalcElevations(frameElevation);
    const TQClass_DataSeqSeriesOptions* options = SOParams()->DrawSeries()->SeriesOptions();
    if (options->DrawStapel()) series->CalcStapel(options->Stapel100());
    series->CalcMinMaxValues();
    LEGEND_FinalCalculation();
}

// Serves two independent legends. The chart legend goes to the linked element, provided it really
// is a QD chart, and the series legend is computed on the series itself. Without master pictures
// neither is touched.
void TQClass_DrawDataSequence::CheckLegendChart(TQClass_DataSeqSerie& ASerie) {
    TDataSequenceSeriesData* data = ASerie.SeriesData();
    TSVO_DataSeqPics* pictures = data ? data->GetMasterSONPics() : nullptr;
    if (!pictures || pictures->Count() == 0) return;
    const TQClass_DataSeqCurve* curve = ASerie.Graphic() ? ASerie.Graphic()->Curve() : nullptr;
    const TQClass_DataSeqCurveLegend* legend = curve ? curve->CurveLegend() : nullptr;
    if (legend && ASerie.UseChartLegend()) {
        TQClass_GraphicElementar* chart = Link_GetLinkToElementar();
        const TQClass_GraphicBasic* basic = chart ? chart->GetBasic() : nullptr;
        // ChartSerie counts from 1 and CalculateLegend receives it reduced by one, so chart series
        // 3 is passed as 2.
        if (basic && basic->GetIdent() == TQL_OType::QLOT_DrawQDChart)
            chart->CalculateLegend(int(legend->ChartSerie()) - 1, pictures);
    }
    // The frame index is reduced by one but kept at 0 or above: index 3 gives object 2, while
    // index 1 and index 0 both give object 0.
    if (ASerie.UseSeriesLegend())
        if (TQClass_QuarvoObject* object =
                LoadedObjectOf(DATA_GetObject(std::max(int(ASerie.MFrameObjIndex()) - 1, 0))))
            ASerie.CalculateSeriesLegend(object);
}

// Adds one record per loaded object if the series shows all frame objects, otherwise at most one
// record for the object it names. The last argument of LoadObject tells the two cases apart and
// decides how the parameter name is resolved.
void TQClass_DrawDataSequence::LoadSerie(TQClass_DataSeqSerie& ASerie) {
    if (ASerie.ShowAllMFrameObjects()) {
        const int count = GetDATA_ObjectCount();
        if (QAction) QAction->StartCaptureMain(TextRecalculation, count);
        for (int i = 0; i < count; ++i) {
            // Cancelling leaves the loop but not the method, so StopCaptureMain still runs and the
            // objects loaded so far stay in the series.
            if (ProgressCancelled) break;
            TQClass_QuarvoObject* object = LoadedObjectOf(DATA_GetObject(i));
            if (!object) continue;
            if (QAction) QAction->SetActionTxtInc(object->GENDATA_GetLongName());
            LoadObject(ASerie, *object, false);
        }
        if (QAction) QAction->StopCaptureMain();
        return;
    }
    // Index 1 is the object at position 0. If that object is not loaded, the series gets no record
    // at all.
    TQClass_QuarvoObject* object = LoadedObjectOf(DATA_GetObject(int(ASerie.MFrameObjIndex()) - 1));
    if (object) LoadObject(ASerie, *object, true);
}

// Creates the record for one object and fills its tables: LoadedData from the series' own
// parameter and, with a full link, LinkedData from the second one. Parameter names are resolved
// per object, so the same series may read differently named data from two objects.
void TQClass_DrawDataSequence::LoadObject(TQClass_DataSeqSerie& ASerie, TQClass_QuarvoObject& AObject, bool ASingle) {
    const QString name = ASingle ? ASerie.GetFinalFirstParamName(&AObject)
                                 : ASerie.GetFinalParamName(ASerie.ParamDef()->ParamName(), &AObject);
    const TQClass_DataSeqGraphic* graphic = ASerie.Graphic();
    const TQClass_AngleParam* angle = graphic ? graphic->AngleParam() : nullptr;
    const QString angleName = angle ? ASerie.GetFinalParamName(angle->Title(), &AObject) : QString();
    // The record is created before anything is read, so an object without values still has an
    // entry. Its id is cut to 16 characters; code that compares ids with it must do the same for
    // longer ones.
    TDataSequenceObjectData* data =
        ASerie.SeriesData()->AddObjectData(ObjectID(AObject).left(16), AObject.GENDATA_GetElevation());
    const QString macro = graphic && graphic->Tabelle() ? graphic->Tabelle()->OptionalMacro() : QString();
    if (ASerie.ParamDef())
        LoadParameter(ASerie, *ASerie.ParamDef(), AObject, name, macro, angleName, true, *data->LoadedData);
    const TQClass_DataSeqLink* link = graphic ? graphic->Link() : nullptr;
    // The linked parameter is loaded without table macro and angle name, and the false flag keeps
    // the angle formula away from its table.
    if (link && link->HasUseFullLink())
        LoadParameter(ASerie, *link->ParamDef(), AObject, ASerie.GetFinalSecondParamName(&AObject), QString(),
                      QString(), false, *data->LinkedData);
}

void TQClass_DrawDataSequence::LoadParameter(TQClass_DataSeqSerie& ASerie, const TQClass_DataSeqParam& AParam,
                                             TQClass_QuarvoObject& AObject, const QString& AFinalName,
                                             const QString& AMacro, const QString& AAngleName, bool AWithAngle,
                                             TQClass_Table& ADest) {
    const TQClass_DataSeqParam* param = &AParam;
    // Comes before the table lookup below, which can find only what the object already holds.
    // Without an adapter or a database the step is skipped and the lookup works with the tables
    // present.
    if (UseLocSondData(AObject)) {
        TQClass_QuarvoObjectGraphics* adapter = CALC_GetQuarvoObjectGraphics();
        TQClass_Database* database = GetDATA_Database();
        if (adapter && database) {
            const TQClass_DataSeqCurve* curve = ASerie.Graphic() ? ASerie.Graphic()->Curve() : nullptr;
            const bool all = curve && curve->CurveLegend() && !curve->CurveLegend()->DataSequenceParam().isEmpty();
            adapter->DATASEQ_CheckLoadData(AObject, *database, !INFO_IsPartOfMFrame(), INFO_UnitSystem(),
                                           all ? QString() : AFinalName);
        }
    }
    // A table the object holds under this name has priority; the source derived from the name is
    // used only if there is none. Samples, layers and general data are read from the object
    // directly, measurement data and queries take the way through LoadMeasurementParameter.
    if (const TQClass_Table* source = AObject.DATASEQ_FindTableByName(AFinalName)) {
        ASerie.AddValuesFromSndTable(&ADest, &AObject, source, param->PreSelection());
    } else {
        switch (param->DataSequenceSource(AFinalName)) {
        case TSV_DataSequenceSource::dsqsource_Samples: {
            // The parameter's sample kinds narrow the ids first, so DATASEQ_CreateFromSamples is
            // given the selected samples and not simply the whole object.
            TStringList ids;
            AObject.INVID_PrepareINVIDs(SampleTableType, ObjectID(AObject), param->Probenarten(),
                                        param->ProbenartenField(), param->ProbenartenExl(), QString(), ids);
            TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromSamples(AObject, AFinalName, ids, param->PunktDarstellung(),
                                                                    ADest);
            break;
        }
        case TSV_DataSequenceSource::dsqsource_Layers:
            TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromLayers(AObject, AFinalName, ADest);
            break;
        case TSV_DataSequenceSource::dsqsource_GeneralData:
            TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromGenData(AObject, AFinalName, ADest);
            break;
        case TSV_DataSequenceSource::dsqsource_MESSamples:
        case TSV_DataSequenceSource::dsqsource_MESFilters:
        case TSV_DataSequenceSource::dsqsource_MESObject:
        case TSV_DataSequenceSource::dsqsource_Query:
            LoadMeasurementParameter(ASerie, AParam, AObject, AFinalName, AMacro, AAngleName, ADest);
            break;
        default:
            // a data sequence the object does not hold loads nothing
            break;
        }
    }
    // Applied after either way of loading, so a formula acts on stored tables and freshly built
    // ones alike. The angle formula follows separately and only for the series' own parameter.
    if (!param->Formel().isEmpty()) ADest.CalculateSimpleParamFormel(param->Formel(), 1);
    const TQClass_AngleParam* angle = ASerie.Graphic() ? ASerie.Graphic()->AngleParam() : nullptr;
    if (AWithAngle && angle && !angle->Formula().isEmpty()) ADest.CalculateSimpleParamFormel(angle->Formula(), 3);
}

void TQClass_DrawDataSequence::LoadMeasurementParameter(TQClass_DataSeqSerie& ASerie,
                                                        const TQClass_DataSeqParam& AParam,
                                                        TQClass_QuarvoObject& AObject, const QString& AFinalName,
                                                        const QString& AMacro, const QString& AAngleName,
                                                        TQClass_Table& ADest) {
    // measurement data and query results come through the frame's measurement loader; nothing without it
    TQClass_MesdataInvidList* mesData = MesDataLoaderOf ? GetDATA_MesData() : nullptr;
    // MesDataLoaderOf can be called here without a test of its own, because mesData is null
    // whenever that function is not set.
    IQuarvoMesDataLoader* loader = mesData ? MesDataLoaderOf(mesData) : nullptr;
    const TQClass_DataSeqParam* param = &AParam;
    if (!loader) return;
    const TSV_DataSequenceSource source = param->DataSequenceSource(AFinalName);
    // the frame object the series shows
    int index = 0;
    while (index < GetDATA_ObjectCount() && LoadedObjectOf(DATA_GetObject(index)) != &AObject) ++index;
    if (index >= GetDATA_ObjectCount()) return;
    if (source == TSV_DataSequenceSource::dsqsource_Query) {
        auto* query = dynamic_cast<TQClass_QQSingleQuery*>(DATA_GetSourceQuery(param->QueryName()));
        if (!query) return;
        QString objectType, objectID;
        DATA_GetObjectINVID(index, objectType, objectID);
        // The result is requested for this frame position before the loader reads from the query;
        // the two calls must stay in this order.
        DATA_SourceQueryResultNeeded(param->QueryName(), index);
        // Only the measuring-point type is told apart; every other object type is handled as a
        // location.
        const TQQResultObjectType kind = objectType.toInt() == int(TQQResultObjectType::tmofot_mespoint)
                                             ? TQQResultObjectType::tmofot_mespoint
                                             : TQQResultObjectType::tmofot_location;
        // the stored name: a macro name is resolved by the loader against the query result
        loader->MakeQuerySondi(&AObject, query, kind, objectID, param->ParamName(), param->DepthFieldName(),
                               param->INVZBEGFieldName(), AMacro, param->PreSelection(),
                               param == ASerie.ParamDef() ? ASerie.LegendMacros() : nullptr, ADest);
        return;
    }
    // the data type and field the name denotes in the frame's description; nothing for a name it does not know
    const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    // Filled by the lookup that follows: the call returns the data type and writes the field name
    // here, and both are needed further down.
    QString field;
    const TQClass_MeasurementDataType* dataType =
        description ? description->COMPLEX_HasSndMesParam(AFinalName, field) : nullptr;
    if (!dataType) return;
    QString angleField;
    // The return value is not tested, so an angle name that the description does not know does not
    // stop the values themselves from being loaded.
    if (!AAngleName.isEmpty()) description->COMPLEX_HasSndMesParam(AAngleName, angleField);
    // the object's own id, or those of its samples or filters: all of them, or the one measuring point the frame
    // shows
    TStringList ids;
    if (source == TSV_DataSequenceSource::dsqsource_MESObject)
        ids.Add(AObject.INVID_GetLocationINVID());
    else
        AObject.INVID_PrepareINVIDs(source == TSV_DataSequenceSource::dsqsource_MESSamples ? SampleTableType
                                                                                           : MesFilterINVIDType,
                                    DATA_GetMesPointINVID(index), param->Probenarten(), param->ProbenartenField(),
                                    param->ProbenartenExl(), QString(), ids);
    // the parameter's data type, then those the table macro's measurement macros name
    TStringList types;
    types.Add(dataType->Descriptor());
    ExtractMacroPrefixes(AMacro, types);
    // With no samples or filters selected the method ends before any measurement data is
    // requested.
    if (ids.Count() == 0) return;
    // Loads the data for these ids and types first; MakeMesSondi then gets the same two lists, so
    // a type missing from the list is missing in both steps.
    DATA_LoadMessData(ids, types);
    const TQClass_DataSeqGraphic* graphic = ASerie.Graphic();
    // A series without graphic settings is built as a bar series.
    loader->MakeMesSondi(&AObject, field, param->DepthFieldName(), param->INVZBEGFieldName(), angleField, AMacro,
                         source, ids, types, param->PreSelection(), param->PunktDarstellung(), ADest,
                         graphic ? graphic->DrawType() : TDataSeqDrawType::dsqdt_bar);
}

// ---- depths and master pictures ----

TSVO_DataSeqPics* TQClass_DrawDataSequence::MasterPics() const {
    TSVO_DataSeqPics* pictures = nullptr;
    // Null stands for both no series and no master series. The picture functions below turn it
    // into 0, so callers can ask without testing first.
    if (!Series() || !Series()->GetMasterSerie(pictures)) return nullptr;
    return pictures;
}

int TQClass_DrawDataSequence::PictCount() const {
    const TSVO_DataSeqPics* pictures = MasterPics();
    return pictures ? pictures->Count() : 0;
}

// An index outside 0 to PictCount() - 1 gives 0, which cannot be told from a real value of 0; use
// PictCount to check the range.
double TQClass_DrawDataSequence::PictLG(int Nr) const {
    const TSVO_DataSeqPics* pictures = MasterPics();
    return pictures && Nr >= 0 && Nr < pictures->Count() ? pictures->At(Nr)->LG : 0;
}

double TQClass_DrawDataSequence::PictHG(int Nr) const {
    const TSVO_DataSeqPics* pictures = MasterPics();
    return pictures && Nr >= 0 && Nr < pictures->Count() ? pictures->At(Nr)->HG : 0;
}

// Reads the last picture and does not search for the largest value, so it depends on the pictures
// being in depth order.
double TQClass_DrawDataSequence::GetMaxTiefe() const {
    const TSVO_DataSeqPics* pictures = MasterPics();
    return pictures && pictures->Count() > 0 ? pictures->Last()->LG : 0;
}

// Adds up the thicknesses and keeps the largest. With a start of 0, a first picture with LG 2 and
// a second with HG 2 and LG 5, the thicknesses are 2 and 3, so SumM is 5 and Maecht is 3. Without
// scale or pictures both stay 0.
void TQClass_DrawDataSequence::GetSumAndMae(double& SumM, double& Maecht) const {
    SumM = 0;
    Maecht = 0;
    auto* self = const_cast<TQClass_DrawDataSequence*>(this);
    const TQClass_ScaleParams* scale = self->INFO_GetScaleParams();
    const TSVO_DataSeqPics* pictures = MasterPics();
    if (!scale || !pictures) return;
    const double start = scale->StartOnDataSequence() ? scale->RangeFinalFrom() : self->GetPageBeg(1);
    for (int i = 0; i < pictures->Count(); ++i) {
        const TSVO_DataSeqPic* pic = pictures->At(i);
        // The first picture is measured from the start of the range or page and not from its own
        // HG, so a gap above it counts as part of it. Gaps between later pictures are not counted.
        const double thickness = i == 0 ? pic->LG - start : pic->LG - pic->HG;
        SumM += thickness;
        Maecht = std::max(Maecht, thickness);
    }
}

// Takes the depths from the objects' tables instead of the pictures, so it gives an answer before
// CreateElementPictures has run. The largest depth over the series wins. Sources without a case
// here, such as general data and queries, contribute 0, as does a missing table; a series without
// a loaded object is passed over.
double TQClass_DrawDataSequence::GetMaxTiefeParams() const {
    auto* self = const_cast<TQClass_DrawDataSequence*>(this);
    const TQClass_DataSeqSeries* series = Series();
    double result = 0;
    for (int i = 0; series && i < series->SerieCount(); ++i) {
        const TQClass_DataSeqSerie* serie = series->Serie(i);
        TQClass_QuarvoObject* object = LoadedObjectOf(self->DATA_GetObject(int(serie->MFrameObjIndex()) - 1));
        if (!object) continue;
        const QString name = serie->GetFinalFirstParamName(object);
        double depth = 0;
        switch (serie->ParamDef()->DataSequenceSource(name)) {
        case TSV_DataSequenceSource::dsqsource_DataSequence:
            if (const TQClass_Table* table = object->DATASEQ_FindTableByName(name))
                depth = object->TABLES_GetMaxTableDepth(table);
            break;
        case TSV_DataSequenceSource::dsqsource_Samples:
        case TSV_DataSequenceSource::dsqsource_MESSamples:
            depth = object->TABLES_GetMaxTableDepth(SampleTableType);
            break;
        case TSV_DataSequenceSource::dsqsource_Layers:
            depth = object->TABLES_GetMaxTableDepth(TQClass_DataSeqSerie::GetLayerTabName(name));
            break;
        case TSV_DataSequenceSource::dsqsource_MESFilters:
            depth = object->TABLES_GetMaxTableDepth(FilterTableType);
            break;
        default:
            break;
        }
        result = std::max(result, depth);
    }
    return result;
}

// The first series that can be judged decides, and the loop goes on only if a data-sequence table
// is missing. A missing object ends the search at once. Whenever no symbol is found, the result is
// "m".
QString TQClass_DrawDataSequence::INFO_GetDepthUnitSymbol() const {
    auto* self = const_cast<TQClass_DrawDataSequence*>(this);
    const TQClass_DataSeqSeries* series = Series();
    QString symbol;
    for (int i = 0; series && i < series->SerieCount(); ++i) {
        const TQClass_DataSeqSerie* serie = series->Serie(i);
        TQClass_QuarvoObject* object = LoadedObjectOf(self->DATA_GetObject(int(serie->MFrameObjIndex()) - 1));
        if (!object) break;
        const TQClass_DataSeqParam* param = serie->ParamDef();
        const TQClass_TableStructure* structure = nullptr;
        // A depth field set by name has priority over the source. If it is not found, the search
        // ends with an empty symbol and so with "m", without trying the next series.
        if (!param->DepthFieldName().isEmpty()) {
            // the depth field is looked up among the fields of the loaded sample table only
            const TQClass_TableStructure* samples = object->TABLES_FindDataStructure(SampleTableType);
            const TQClass_FieldDef* field = samples && samples->GetFieldDefs()
                                                ? samples->GetFieldDefs()->FindFieldDef(param->DepthFieldName())
                                                : nullptr;
            symbol = field ? field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, INFO_UnitSystem()) : QString();
            break;
        }
        const QString name = serie->GetFinalFirstParamName(object);
        switch (param->DataSequenceSource(name)) {
        case TSV_DataSequenceSource::dsqsource_DataSequence: {
            const TQClass_Table* table = object->DATASEQ_FindTableByName(name);
            if (!table) continue;
            structure = table->TableStructure();
            break;
        }
        case TSV_DataSequenceSource::dsqsource_Layers:
            structure = object->TABLES_FindDataStructure(TQClass_DataSeqSerie::GetLayerTabName(name));
            break;
        case TSV_DataSequenceSource::dsqsource_MESFilters:
            structure = object->TABLES_FindDataStructure(FilterTableType);
            break;
        case TSV_DataSequenceSource::dsqsource_Samples:
        case TSV_DataSequenceSource::dsqsource_MESSamples:
        case TSV_DataSequenceSource::dsqsource_MESObject:
            structure = object->TABLES_FindDataStructure(SampleTableType);
            break;
        default:
            break;
        }
        // Sources that set no structure, such as general data or a query, arrive here with null
        // and end in the default unit.
        const TQClass_FieldDef* depthTo = structure ? structure->GetDepthToFld() : nullptr;
        symbol = depthTo ? depthTo->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, INFO_UnitSystem()) : QString();
        break;
    }
    return symbol.isEmpty() ? QStringLiteral("m") : symbol;
}

bool TQClass_DrawDataSequence::INFO_ElementDrawAllMFrameSeries() const {
    return Series() && Series()->HasAllMFrameSeries();
}

// Collects the frame positions as text, counted from 1 and without duplicates; "0" stands for all
// objects. Series at 2, 2 and 3 give "2" and "3". If the third one shows all objects instead, the
// list ends as "2" and "0", and the remaining series are not looked at, since they could add
// nothing.
void TQClass_DrawDataSequence::MFrameGetUsedObjects(TStringList& IDList) {
    if (!INFO_IsPartOfMFrame() || !Series()) return;
    for (int i = 0; i < Series()->SerieCount(); ++i) {
        const TQClass_DataSeqSerie* serie = Series()->Serie(i);
        if (serie->ShowAllMFrameObjects()) {
            if (IDList.IndexOf(QStringLiteral("0")) < 0) IDList.Add(QStringLiteral("0"));
            return;
        }
        const QString index = QString::number(serie->MFrameObjIndex());
        if (IDList.IndexOf(index) < 0) IDList.Add(index);
    }
}

// ---- legend ----

void TQClass_DrawDataSequence::ExpandLegendMacros(TQClass_DataSeqSerie& ASerie) {
    TQClass_LegendMacros* macros = ASerie.LegendMacros();
    TQClass_DataSeqParam* param = ASerie.ParamDef();
    // Query parameters are left out because the loader receives their macros together with the
    // query result.
    if (!macros || !param || param->ParamFromQuery()) return;
    TQClass_QuarvoObject* object = LoadedObjectOf(DATA_GetObject(int(ASerie.MFrameObjIndex()) - 1));
    QString longName;
    QString shortName;
    QString unit;
    if (object) {
        // Must come before the display name and unit are read, because it prepares the parameter's
        // unit for this object and unit system. These values are the fallback and are replaced
        // below if a field definition is found.
        ASerie.PrepareParamDefUnit(INFO_UnitSystem(), object);
        shortName = param->ParamNameDisplayName();
        unit = param->ParamUnit();
        const QString name = ASerie.GetFinalFirstParamName(object);
        const TQClass_FieldDef* field = nullptr;
        // Same priority as in LoadParameter: a table the object holds comes before the source. Its
        // name becomes the long name, while short name and unit stay those of the parameter.
        if (object->DATASEQ_FindTableByName(name)) {
            longName = name;
        } else {
            switch (param->DataSequenceSource(name)) {
            case TSV_DataSequenceSource::dsqsource_Samples: {
                const TQClass_TableStructure* samples = object->TABLES_FindDataStructure(SampleTableType);
                if (samples && samples->GetFieldDefs())
                    field = samples->GetFieldDefs()->FindFieldDef(TQClass_DataSeqParam::RemoveKennung(name));
                break;
            }
            case TSV_DataSequenceSource::dsqsource_Layers: {
                const TQClass_TableStructure* layers =
                    object->TABLES_FindDataStructure(TQClass_DataSeqSerie::GetLayerTabName(name));
                // The field name is what follows the first colon, without surrounding blanks:
                // "Layer: COLOR" looks up COLOR.
                if (layers && layers->GetFieldDefs())
                    field = layers->GetFieldDefs()->FindFieldDef(name.section(QLatin1Char(':'), 1).trimmed());
                break;
            }
            case TSV_DataSequenceSource::dsqsource_MESSamples:
            case TSV_DataSequenceSource::dsqsource_MESFilters:
            case TSV_DataSequenceSource::dsqsource_MESObject:
                // the parameter of the measurement data type in the frame's description
                if (const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription()) {
                    QString fieldName;
                    if (description->COMPLEX_HasSndMesParam(name, fieldName))
                        field = description->COMPLEX_FindGraphicParam(fieldName);
                }
                break;
            default:
                break;
            }
        }
        if (field) {
            longName = field->Field_Long();
            shortName = field->Field_Name();
            unit = field->Field_Unit();
        }
    }
    for (int m = 0; m < macros->Count(); ++m) {
        TQClass_LegendMacro* macro = macros->LegendMacro(m);
        if (!macro) continue;
        QString text = macro->Macro();
        // The three placeholders are filled in before the translation call, which therefore gets
        // text that already contains names and unit. Upper and lower case make no difference.
        // Without an object the macro text is stored as it stands.
        if (object) {
            text.replace(QStringLiteral("$%MESPARAMLONG$"), longName, Qt::CaseInsensitive);
            text.replace(QStringLiteral("$%MESPARAMSHORT$"), shortName, Qt::CaseInsensitive);
            text.replace(QStringLiteral("$%MESPARAMUNIT$"), unit, Qt::CaseInsensitive);
            // without a translation of its own the macro reads in the translation type of the interface language,
            // not in the object's
            const int language = macro->Translation() != 0 ? int(macro->Translation()) : InterfaceTranslationType();
            text = object->TRANSLATE_GeneralData(text, language, INFO_UnitSystem(), {});
        }
        // LEGEND_FinalCalculation reads the legend text right after this method, so the result has
        // to be stored in the macro itself.
        macro->LegendText = text;
    }
}

void TQClass_DrawDataSequence::LEGEND_FinalCalculation() {
    if (!FLegendItems) return;
    // Cleared on each run, so a recalculation does not add the same entries twice. This also
    // empties the legend if there are no series any more.
    FLegendItems->Clear();
    TQClass_DataSeqSeries* series = Series();
    for (int i = 0; series && i < series->SerieCount(); ++i) {
        TQClass_DataSeqSerie* serie = series->Serie(i);
        // Only normal series with master pictures get an entry, so a series that found no data
        // does not appear in the legend.
        if (serie->SerieType() != TDataSeqSerieType::dsst_normal || !serie->SeriesData() ||
            !serie->SeriesData()->GetMasterSONPics())
            continue;
        // Must run before SetText, which takes the text that the expansion stored in the macros.
        ExpandLegendMacros(*serie);
        const TQClass_DataSeqGraphic* graphic = serie->Graphic();
        auto* item = FLegendItems->AddClassToCollection<TQClass_LegendItem>();
        if (!item || !graphic) continue;
        item->SetText(serie->LegendMacros() ? serie->LegendMacros()->GetMasterLegendText() : QString());
        const TQClass_SignOutLine* curve = graphic->Curve() ? graphic->Curve()->SignOutLine() : nullptr;
        switch (graphic->DrawType()) {
        case TDataSeqDrawType::dsqdt_Curve:
            item->AddCurveLegendSymbol(curve);
            break;
        case TDataSeqDrawType::dsqdt_bar:
            item->AddSignOutLineFromSignOutLine(curve);
            break;
        case TDataSeqDrawType::dsqdt_table:
            if (graphic->Tabelle()) item->AddLineLegendSymbol(graphic->Tabelle()->Zwischenlinie());
            break;
        case TDataSeqDrawType::dsqdt_symbols:
            item->AddSymbolLegendSymbol(graphic->Symbol());
            break;
        // This type gets two symbols in one entry, the line first and the point symbol after it.
        case TDataSeqDrawType::dsqdt_CurveSymbols:
            item->AddCurveLegendSymbol(curve);
            item->AddSymbolLegendSymbol(graphic->Symbol());
            break;
        }
    }
}

} // namespace quarvo
