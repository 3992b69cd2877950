// The geothermal portal evaluation of the graphics adapter: the boreholes around a point, ranked by distance, their
// layers shifted to the point's elevation and summed into thermal conductivities per depth interval.
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"

#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_ReadOnlyRead.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/graphics/QuarvoGeothermicLookups.h"
#include "objects/graphics/TQClass_WESKGeothermic.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// The descriptors of the two tables the evaluation creates in the point object, and of the layer
// table it reads from each borehole.
const QString SearchResultDesc = QStringLiteral("%SEARCHRESULT");
const QString GeothermicLogDesc = QStringLiteral("%GEOTHERMICLOG");
const QString LayerTableDesc = QStringLiteral("SV_V0001");

// The fields of %SEARCHRESULT after the ones read.
enum TSearchResultField { srf_Distance = 9, srf_RangeFrom, srf_RangeTo, srf_Used };

// The bounding box of the search as a condition with its four bounds bound, then the extra condition.
TQDO_SQLClause SearchCondition(const TQClass_WESKGeothermic& ASettings, const QString& AXField, const QString& AYField,
                               double ARadius) {
    // The box is a coarse filter the database can apply: with SearchX 1000 and a radius of 200 it
    // admits x from 800 to 1200. The exact circle is tested later on the records read. Field names
    // are put into the text, the bounds are bound as values.
    TQDO_SQLClause clause;
    clause = QDO_ClauseWithValue(clause, QStringLiteral("(") + AXField + QStringLiteral(" >= %1) AND "),
                                 ASettings.SearchX() - ARadius);
    clause = QDO_ClauseWithValue(clause, QStringLiteral("(") + AXField + QStringLiteral(" <= %1) AND "),
                                 ASettings.SearchX() + ARadius);
    clause = QDO_ClauseWithValue(clause, QStringLiteral("(") + AYField + QStringLiteral(" >= %1) AND "),
                                 ASettings.SearchY() - ARadius);
    clause = QDO_ClauseWithValue(clause, QStringLiteral("(") + AYField + QStringLiteral(" <= %1)"),
                                 ASettings.SearchY() + ARadius);
    // The test looks at the plain characters, so a semicolon or comment sign within a quoted text
    // is refused as well. The parentheses keep an OR in the condition from loosening the box: box
    // AND (a OR b).
    const QString extra = ASettings.SearchCondition();
    if (!extra.isEmpty()) {
        // the condition is SQL by its nature: one expression, no further statement and no comment
        if (extra.contains(QLatin1Char(';')) || extra.contains(QLatin1String("--")) ||
            extra.contains(QLatin1String("/*")))
            throw Exception(QStringLiteral("'%1' is not a valid search condition").arg(extra));
        clause = QDO_ClauseAnd(clause, QDO_ClauseInParentheses(TQDO_SQLClause::UserSQL(extra)));
    }
    return clause;
}

// A structure of the point object's type for a table of the evaluation, with no fields; made when missing.
TQClass_TableStructure* EvaluationStructure(TQClass_QuarvoObject& AObject, const QString& ADescriptor,
                                            const QString& ADisplayName, quint16 ATableType) {
    // Comes before the look-up because the structure found is emptied and given new fields, and
    // these changes are meant for the object's own definitions.
    AObject.TakeOwnObjectTypeDefinitions();
    TQClass_TableStructure* structure = AObject.TABLES_FindDataStructure(ADescriptor);
    if (!structure)
        structure = AObject.QuarvoObjectDefinitions()->AddStructure_PrepareForGraphic(
            AObject.ObjectDescriptor(), ADescriptor, ADisplayName, ATableType, quint16(TResourceLanguage::gstr_german),
            0);
    // Fields and table of an earlier evaluation are removed, so a second run starts empty. The
    // caller must add the new fields first and then request the table with TABLES_TableNeeded.
    structure->GetFieldDefs()->FreeAll();
    AObject.TABLES_DeleteTable(ADescriptor);
    return structure;
}

// The whole number of a look-up value; -1 when it is none.
int WholeNumberOrFailure(const QVariant& AValue) {
    // A text that is no number becomes NaN and fails the finite test, which also keeps NaN and
    // infinity out of the conversion to int. "12.3" gives 12.
    const double value = TextToFloatOrNaN(VarAsString(AValue));
    return std::isfinite(value) ? int(DelphiRound(value)) : -1;
}

// The geological position of the point: 0 without shape file or field, -1 when the look-up fails (a file that is
// missing or cannot be read included: the look-up raises for those).
int GeologicalPosition(const TQClass_WESKGeothermic& ASettings) {
    // The two special results act differently on the candidates: 0 switches the comparison with
    // GEOLPOS off, while -1 leaves it on, so that after a failed look-up just records with a
    // GEOLPOS of -1 remain.
    if (ASettings.GeolPosShape().isEmpty() || ASettings.GeolPosField().isEmpty()) return 0;
    QVariant value;
    const TGISFieldValueAtPoint& GISFieldValueAtPoint = QuarvoQueryHooks().GISFieldValueAtPoint;
    try {
        // The hook may be unset and is tested before it is called. An EQuarvoError counts as a
        // failed look-up, while exceptions of other types go on to the caller.
        if (!GISFieldValueAtPoint ||
            !GISFieldValueAtPoint(ASettings.SearchX(), ASettings.SearchY(),
                                  ExpandQuarvoRootPath(ASettings.GeolPosShape()), ASettings.GeolPosField(), 0, value))
            return -1;
    } catch (const EQuarvoError&) {
        return -1;
    }
    return WholeNumberOrFailure(value);
}

// The terrain elevation at the point as a whole number; -1 without terrain model or when the look-up fails.
double TerrainElevation(const TQClass_WESKGeothermic& ASettings) {
    // The caller reads -1 as "no elevation" and then takes the elevation of the nearest borehole,
    // so this value must stay the same in both places.
    if (ASettings.DGMFile().isEmpty()) return -1;
    const QString file = ResolveFileCase(ExpandQuarvoRootPath(ASettings.DGMFile()));
    double elevation = 0;
    try {
        // The order matters: the file must exist and the function be set before the call, and the
        // elevation is examined after the call has filled it.
        if (!QFileInfo::exists(file) || !TerrainElevationAtPoint ||
            !TerrainElevationAtPoint(ASettings.SearchX(), ASettings.SearchY(), file, elevation) ||
            !std::isfinite(elevation))
            return -1;
    } catch (const EQuarvoError&) { // a file that is no grid
        return -1;
    }
    return double(DelphiRound(elevation));
}

// The general-data field GEOTHCALC, added to the structure (and to the table's own copy of it) when missing.
void NeedGeothermicCalculationField(TQClass_QuarvoObject& AObject) {
    // Has to run before GEOTHCALC is written. When the field is there already, neither the
    // definitions nor the table are touched.
    if (AObject.GENDATA_HasField(QStringLiteral("GEOTHCALC"))) return;
    AObject.TakeOwnObjectTypeDefinitions();
    TQClass_TableStructure* general = AObject.TABLES_FindGenDataStructure();
    if (!general) return;
    TQClass_FieldDefs* fields = general->GetFieldDefs();
    // The position Count() + 1 puts the field behind the existing ones, so their indexes do not
    // shift.
    fields->AddField(QStringLiteral("GEOTHCALC"), QStringLiteral("N"), 10, 0, fields->Count() + 1, 0,
                     QStringLiteral("GEOTHCALC"));
    if (TQClass_Table* table = AObject.TABLES_FindTable(general->GetStructureDescriptor());
        table && table->GetObjectAs<TQClass_TableStructure>(1))
        table->TableStructure()->AssignClass(general);
}

// A layer value of a counted record as a number; the error of a defective record otherwise.
double LayerNumber(TQClass_QuarvoObject& ABorehole, const TQClass_Record& ARecord, int AField, int ARecordIndex) {
    // Empty text is not treated as zero here; callers that allow it test for it first. The message
    // counts records from one, so index 0 is reported as record 1. The exception ends the whole
    // evaluation, not just this borehole.
    const double value = TextToFloatOrNaN(ARecord.GetValue(AField));
    if (!std::isfinite(value))
        throw EQuarvoError::CreateStr(QStringLiteral("Das Objekt: %1 enthält im %2. Datensatz defekte Dateninhalte.")
                                          .arg(ABorehole.GENDATA_GetShortName())
                                          .arg(ARecordIndex + 1));
    return value;
}

// Adds the layers of the borehole's layer table, shifted by AShift, to the parts of the intervals that are still
// open. Whether it added to an interval, for each interval.
std::vector<bool> AddBoreholeLayers(TQClass_QuarvoObject& ABorehole, TQClass_LogLayerQueryGeothermic& AQuery,
                                    const QString& ADepthField, double AShift) {
    // Each interval runs from HG down to LG and keeps the part covered so far as MinDepth to
    // MaxDepth. A borehole can add above and below that part but not within it, so boreholes
    // handled earlier take precedence. The intervals are changed in place, in the list owned by
    // the query.
    auto& intervals = AQuery.CalcIntervalls();
    std::vector<bool> added(intervals.size(), false);
    const TQClass_Table* layers = ABorehole.TABLES_FindTable(LayerTableDesc);
    if (!layers) return added;
    // The layer counter is optional: without that field no record is skipped on its account.
    // Without depth or conductivity the borehole adds nothing.
    const int depthField = layers->FindFieldIndex(ADepthField);
    const int conductivityField = layers->FindFieldIndex(QStringLiteral("QLQWLF"));
    const int counterField = layers->FindFieldIndex(QStringLiteral("LAYERCNTR"));
    if (depthField < 0 || conductivityField < 0) return added;
    for (size_t k = 0; k < intervals.size(); ++k) {
        TGeothermicIntervall& interval = *intervals[k];
        if (interval.Complete()) continue;
        // Moves on just with a counted layer, so the span of a skipped record falls to the next
        // counted one. With depths 2 (counted), 5 (skipped) and 8 (counted), the last layer runs
        // from 2 to 8.
        double previous = 0;
        for (int i = 0; i < layers->RecordCount(); ++i) {
            const TQClass_Record& record = *layers->GetRecord(i);
            // An empty counter counts as 0 and keeps the record; any other number than 0 skips it.
            if (counterField >= 0 && !record.GetValue(counterField).isEmpty() &&
                LayerNumber(ABorehole, record, counterField, i) != 0)
                continue;
            const double conductivity =
                record.GetValue(conductivityField).isEmpty() ? 0 : LayerNumber(ABorehole, record, conductivityField, i);
            // Decided before the depth is read, so a defective depth in a record without
            // conductivity raises no error.
            if (!(conductivity > 0)) continue;
            const double depth = LayerNumber(ABorehole, record, depthField, i);
            const double top = previous + AShift;
            const double bottom = depth + AShift;
            // The layers are taken to be stored from top to bottom: once one begins below the
            // interval, the following ones do too and the loop can end.
            if (CompareFloatNaN(top, interval.LG, 0) > 0) break;
            // Adds the overlap of the layer with one open part, weighted by its thickness, and
            // widens the covered part accordingly. Without an overlap nothing changes, and the
            // interval is not marked as added to.
            auto add = [&](double AOpenTop, double AOpenBottom) {
                double low = 0;
                double high = 0;
                if (!TQClass_QuarvoObjectGraphics::LayerRangeOverlap(top, bottom, AOpenTop, AOpenBottom, low, high))
                    return;
                const double thickness = high - low;
                interval.SummeEntzug += conductivity * thickness;
                interval.SummeMaecht += thickness;
                interval.MinDepth = std::min(interval.MinDepth, low);
                interval.MaxDepth = std::max(interval.MaxDepth, high);
                added[k] = true;
            };
            // First the open part above, then the one below. For an interval from 0 to 10 covered
            // from 2 to 6, a layer from 1 to 8 with conductivity 2 adds 1 to 2 and 6 to 8:
            // SummeEntzug grows by 2 + 4, SummeMaecht by 1 + 2, and the covered part becomes 1 to
            // 8.
            add(interval.HG, interval.MinDepth);
            add(interval.MaxDepth, interval.LG);
            previous = depth;
        }
    }
    return added;
}

// 1 + the number of leading search distances smaller than the distance.
int DistanceClass(const TQClass_IDList& ADistances, double ADistance) {
    // The distances have to be in ascending order, as counting stops at the first one that is not
    // smaller. With 100, 200 and 500, a distance of 100 gives class 1, 150 gives class 2 and 900
    // gives class 4.
    int k = 1;
    for (int i = 0; i < ADistances.Count() && double(ADistances.GetID(i)) < ADistance; ++i) ++k;
    return k;
}

} // namespace

// Leaves its results in the point object: the general data, the table of contributing boreholes
// and the table of intervals. The steps build on each other, since the distance order fixes the
// nearest borehole, which can supply the elevation, and also which borehole fills an interval
// first. An exception on the way leaves the object partly filled.
void TQClass_QuarvoObjectGraphics::WESK_CalculateGeothermic_PrepareForGraphic(
    TQClass_QuarvoObject& AQuarvoObject, TQClass_Database& ADatabase, const TQClass_WESKGeothermic& WESKGeothermic) {
    const QString xField = WESKGeothermic.SearchXField();
    const QString yField = WESKGeothermic.SearchYField();
    // 1. the point
    AQuarvoObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("WESK Geothermieportal"), true);
    AQuarvoObject.GENDATA_SetFieldContentReal(xField, WESKGeothermic.SearchX(), true);
    AQuarvoObject.GENDATA_SetFieldContentReal(yField, WESKGeothermic.SearchY(), true);
    // 2. the two range legends become the in-memory dictionaries of the legend fields; a missing file or
    // operation leaves that legend absent
    const TQClass_SVQ_Geothermic* conductivityLegend = nullptr;
    const TQClass_SVQ_Geothermic* distanceLegend = nullptr;
    // Without the layer queries both legends stay null, and the evaluation goes on with empty
    // legend classes.
    if (QuarvoLayerQueries) {
        const QString legendFile = ResolveFileCase(ExpandQuarvoRootPath(WESKGeothermic.LegendFile()));
        conductivityLegend = QuarvoLayerQueries->GeothermicLegendToDictionary(legendFile, QStringLiteral("%IMDBWLF"),
                                                                              WESKGeothermic.WLFLegendID());
        distanceLegend = QuarvoLayerQueries->GeothermicLegendToDictionary(legendFile, QStringLiteral("%IMDBDIS"),
                                                                          WESKGeothermic.DISLegendID());
    }
    // the sort id of the legend's range that holds the value; empty without legend or range
    auto legendClass = [](const TQClass_SVQ_Geothermic* ALegend, double AValue) {
        // Each of the three look-ups may come up empty, and each passes null on to the next, so
        // the chain ends in an empty text instead of a failure.
        const TQClass_RangeLegendItems* items = ALegend ? ALegend->Legend() : nullptr;
        const TQClass_RangeLegendItem* item = items ? items->FindLegendItem(AValue) : nullptr;
        return item ? QString::number(item->SortID) : QString();
    };
    // 3. and 4.
    const int position = GeologicalPosition(WESKGeothermic);
    // Serves twice: as half the side of the search box in the SQL condition and as the radius of
    // the exact test on the records read.
    const double radius = WESKGeothermic.GetMaxDistance();

    // 5. the candidates: the names supplied by the layout must be a structure of the definitions and its fields
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions();
    // These names become part of the SQL text, where they cannot be bound like values. They are
    // therefore compared with the definitions before the condition is built.
    const TQClass_TableStructure* searched =
        definitions ? definitions->FindDefinitionsDataStructure(WESKGeothermic.SearchTable()) : nullptr;
    if (!searched) RaiseInvalidSQLName(WESKGeothermic.SearchTable());
    for (const QString& field : {xField, yField})
        if (searched->GetFieldDefs()->FindFieldIndex(field) < 0) RaiseInvalidSQLName(field);
    const TQDO_SQLClause condition = SearchCondition(WESKGeothermic, xField, yField, radius);
    TQDOBASDatabase& connection = ADatabase.Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + searched->GetStructureDescriptor());
    // The order fixes the indexes used below: 0 and 1 identify the borehole, 2 and 3 are its
    // coordinates, 4 ZCOORDB, 5 LONGNAME, 6 S1MAXDEPTH and 8 GEOLPOS. The added result fields
    // begin at 9, so a change here also means changing TSearchResultField.
    const QString fields = QStringLiteral("PRJ_ID,LOCID,") + xField + QLatin1Char(',') + yField +
                           QStringLiteral(",ZCOORDB,LONGNAME,S1MAXDEPTH,GISGW,GEOLPOS");
    auto candidates = CreateRoot<TQClass_Table>();
    auto read = [&] {
        connection.ReadUnstructuredTableData(table, fields, condition, QString(), false, *candidates,
                                             {TReadTableContentOption::rtcoo_ExpandStructure});
    };
    // A condition from the settings is free SQL, so the same read then goes through
    // QDO_ReadOnlyRead. Without one the statement consists of the checked names and bound values,
    // and the read runs directly.
    if (WESKGeothermic.SearchCondition().isEmpty())
        read();
    else
        QDO_ReadOnlyRead(connection, read);

    // 6. the search result, in distance order
    TQClass_TableStructure* resultStructure =
        EvaluationStructure(AQuarvoObject, SearchResultDesc, QStringLiteral("Suchergebnisse"), 16);
    TQClass_FieldDefs* resultFields = resultStructure->GetFieldDefs();
    const TQClass_FieldDefs* readFields = candidates->TableStructure()->GetFieldDefs();
    // The fields read come first, so a value has the same index in the candidates and in the
    // result. AddField counts positions from one, hence the + 1 on the enumeration values.
    resultFields->AddCollectionClassItems(readFields);
    resultFields->AddField(QStringLiteral("Abstand"), QStringLiteral("N"), 20, 4, srf_Distance + 1, 0,
                           QStringLiteral("Abstand"));
    resultFields->AddField(QStringLiteral("Bereich von"), QStringLiteral("N"), 20, 4, srf_RangeFrom + 1, 0,
                           QStringLiteral("Bereich von"));
    resultFields->AddField(QStringLiteral("Bereich bis"), QStringLiteral("N"), 20, 4, srf_RangeTo + 1, 0,
                           QStringLiteral("Bereich bis"));
    resultFields->AddField(QStringLiteral("Verwendet"), QStringLiteral("N"), 10, 0, srf_Used + 1, 0,
                           QStringLiteral("Verwendet"));
    struct TCandidate {
        const TQClass_Record* Record;
        double Distance;
    };
    // Holds pointers to records of the candidates table, which therefore has to live until the
    // values have been copied into the result table.
    std::vector<TCandidate> found;
    const int readCount = readFields->Count();
    for (int i = 0; i < candidates->RecordCount(); ++i) {
        const TQClass_Record* record = candidates->GetRecord(i);
        const double distance = std::hypot(TextToFloatOrNaN(record->GetValue(2)) - WESKGeothermic.SearchX(),
                                           TextToFloatOrNaN(record->GetValue(3)) - WESKGeothermic.SearchY());
        // Cuts the corners off the box: with a radius of 100, a borehole 80 away in both x and y
        // lies inside the box, but its distance is about 113.1 and it is dropped.
        if (!(CompareFloatNaN(distance, radius, 0) <= 0)) continue;
        // A GEOLPOS that is no number becomes NaN, which is unequal to any position, so such a
        // borehole is dropped while the filter is on.
        if (position != 0 && TextToFloatOrNaN(record->GetValue(8)) != double(position)) continue;
        found.push_back({record, distance});
    }
    // Boreholes at the same distance keep the order in which they were read.
    std::stable_sort(found.begin(), found.end(),
                     [](const TCandidate& A, const TCandidate& B) { return A.Distance < B.Distance; });
    // Requested after all fields have been added, so that the table is made with the complete
    // structure.
    TQClass_Table* results = AQuarvoObject.TABLES_TableNeeded(SearchResultDesc);
    for (const TCandidate& candidate : found) {
        TQClass_Record* record = results->TableData()->AppendRecord();
        for (int f = 0; f < readCount; ++f) record->SetValue(f, candidate.Record->GetValue(f).trimmed());
        record->SetValue(srf_Distance, FloatToStrGeneralPoint(candidate.Distance));
    }
    // Released here because nothing below uses the candidates or the pointers to their records any
    // more.
    candidates.reset();

    // 7. the elevation of the point
    double elevation = TerrainElevation(WESKGeothermic);
    // Record 0 is the nearest borehole thanks to the sorting. Without terrain model and without
    // boreholes the elevation stays -1 and is stored like that.
    if (elevation == -1 && results->RecordCount() > 0) elevation = TextToFloatOrNaN(results->GetRecord(0)->GetValue(4));
    AQuarvoObject.GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), elevation, true);
    NeedGeothermicCalculationField(AQuarvoObject);
    // Says whether boreholes were found within the search, not whether they contributed: it is set
    // before the layers are read and is not changed by the deletion in step 10.
    AQuarvoObject.GENDATA_SetFieldContentInteger(QStringLiteral("GEOTHCALC"), results->RecordCount() > 0 ? 1 : 0, true);

    // 8. the intervals
    auto query = CreateRoot<TQClass_LogLayerQueryGeothermic>();
    // Display and depth intervals must be set before PrepareIntervalls. The reference taken
    // afterwards is the same list that AddBoreholeLayers changes through the query, so the totals
    // can be read from it at the end.
    query->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    query->SetIntervalls(WESKGeothermic.DepthIntervals());
    query->PrepareIntervalls();
    auto& intervals = query->CalcIntervalls();

    // 9. the boreholes, nearest first
    const TQClass_IDList* distances = WESKGeothermic.GetCalculationDistances();
    TLTO_TabSet loadTypes;
    for (const quint8 type : {1, 2, 18, 19}) loadTypes.Include(type);
    auto loader = CreateRoot<TQClass_DBData_Object>();
    // The progress display is optional; without it the evaluation runs the same way.
    const bool progress = QAction != nullptr;
    if (progress) QAction->Start(1494, results->RecordCount());
    auto walk = [&] {
        for (int i = 0; i < results->RecordCount(); ++i) {
            TQClass_Record& result = *results->GetRecord(i);
            if (progress) QAction->SetActionTxtInc(result.GetValue(5));
            // Cancelling raises no error: the loop ends, and what the boreholes handled so far
            // have added is still evaluated and written.
            if (ProgressCancelled) break;
            QString token;
            TQAction::ProgressOwnerLock(true, token);
            // Gives the lock back at the end of each pass, also when the borehole is skipped or an
            // exception leaves the loop.
            const auto release = qScopeGuard([&token] { TQAction::ProgressOwnerLock(false, token); });
            const double boreholeElevation = TextToFloatOrNaN(result.GetValue(4));
            // Turns depths below the borehole into depths below the point. With the point at 250,
            // the borehole at 240 and a depth of 50, the difference is 10 and the range 10 to 60.
            // With the point at 230 the difference is -10, and the range is cut off at the
            // surface: 0 to 40.
            const double difference = elevation - boreholeElevation;
            const double from = std::max(0.0, difference);
            const double to = TextToFloatOrNaN(result.GetValue(6)) + difference;
            result.SetValue(srf_RangeFrom, FloatToStrGeneralPoint(from));
            result.SetValue(srf_RangeTo, FloatToStrGeneralPoint(to));
            // Decided from the range alone, before the costly loading of the borehole. A skipped
            // borehole keeps its range in the result until step 10 removes it.
            if (!query->IsHelpFullObject(from, to)) continue;
            auto borehole = TQClass_QuarvoObject::Database_Create(&ADatabase);
            loader->OBJECT_LoadData(ADatabase, *borehole, result.GetValue(0), int(TextToFloatOrNaN(result.GetValue(1))),
                                    loadTypes, {});
            // The shift uses the elevation of the loaded borehole, whereas the range above was
            // worked out with the ZCOORDB value of the search.
            const std::vector<bool> added = AddBoreholeLayers(*borehole, *query, WESKGeothermic.DepthField(),
                                                              elevation - borehole->GENDATA_GetElevation());
            const int distanceClass = DistanceClass(*distances, TextToFloatOrNaN(result.GetValue(srf_Distance)));
            for (size_t k = 0; k < added.size(); ++k) {
                // A borehole counts once per interval, however many of its layers went into it.
                // The interval keeps the highest distance class among its contributors, and a
                // single interval is enough to mark the borehole as used.
                if (!added[k]) continue;
                ++intervals[k]->ObjectCount;
                intervals[k]->MaxDistance = std::max(intervals[k]->MaxDistance, distanceClass);
                result.SetValue(srf_Used, QStringLiteral("1"));
            }
        }
    };
    try {
        walk();
    } catch (...) {
        // The progress display has to be ended on the failure path too; the exception then goes on
        // to the caller unchanged.
        if (progress) QAction->Stop();
        throw;
    }
    if (progress) QAction->Stop();

    // 10. only the boreholes that contributed stay
    for (int i = results->RecordCount() - 1; i >= 0; --i)
        if (results->GetRecord(i)->GetValue(srf_Used) != QLatin1String("1")) results->DeleteRecord(i);

    // 11. the thermal conductivity per interval
    TQClass_TableStructure* logStructure = EvaluationStructure(
        AQuarvoObject, GeothermicLogDesc, GetTextOfLanguage(4714, TResourceLanguage::gstr_german), 2);
    // Supplies the fields that are filled by name below. Without this system structure the log has
    // no fields, and set leaves the values out.
    if (const TQClass_TableStructure* system = GetSystemStructure(QStringLiteral("WESKGT")))
        logStructure->GetFieldDefs()->AddCollectionClassItems(system->GetFieldDefs());
    TQClass_Table* log = AQuarvoObject.TABLES_TableNeeded(GeothermicLogDesc);
    // If no borehole contributed, the log table stays in place without records.
    if (!log || results->RecordCount() == 0) return;
    for (const auto& interval : intervals) {
        // Intervals no layer reached get no record. The test also guards the division by
        // SummeMaecht below.
        if (!(interval->SummeMaecht > 0)) continue;
        TQClass_Record* record = log->TableData()->AppendRecord();
        // Fields are looked up by name, and a name the structure does not have is passed over
        // without an error.
        auto set = [&](const char* AName, const QString& AValue) {
            if (const int index = log->FindFieldIndex(QLatin1String(AName)); index >= 0)
                record->SetValue(index, AValue);
        };
        set("DEPTH", FloatToStrGeneralPoint(interval->MaxDepth));
        // The mean weighted by thickness: 3 units of thickness at 2.0 and 1 unit at 3.0 give (6 +
        // 3) / 4 = 2.25. The distance legend, by contrast, is looked up with the distance class,
        // not with a length.
        const double conductivity = interval->SummeEntzug / interval->SummeMaecht;
        set("WLF", FloatToStrGeneralPoint(conductivity));
        set("WLFLEGEND", legendClass(conductivityLegend, conductivity));
        set("DISTLEGEND", legendClass(distanceLegend, interval->MaxDistance));
        set("OBJCOUNT", QString::number(interval->ObjectCount));
        set("MINDEPTH", FloatToStrGeneralPoint(interval->MinDepth));
        set("MAXDEPTH", FloatToStrGeneralPoint(interval->MaxDepth));
        set("DISTANCE", QString::number(interval->MaxDistance));
    }
}

} // namespace quarvo
