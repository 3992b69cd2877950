// The data side of the report table element: the report definition and the objects of the enclosing object frame
// become the element's cell layout. Most report kinds first build a grid (columns of cells) object by object,
// which is then laid out with its footers; year statistics and grain-size reports write the layout directly.
// Nothing here raises for missing data: a missing frame query, measurement description, measurement-data list,
// scale parameters or objects give no grid and no layout, and the element shows its empty state.
#include "reports/TQClass_DrawReport.h"

#include "charts/grain/TQ_GrainMain.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/TQClass_ScaleParams.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportStatParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "tables/TQClass_Selectors.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportFooter.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportStat.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "reports/TQ_MesdataInvidList.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

constexpr quint16 TextRecalculation = 1494;
// Compared without regard to case in TReportBuild. A report with this source uses the object's own
// id as its single id when the id list of the object comes back empty, see CreateFrameReport.
const QLatin1String ObjectReportSource("->INVREP");

using enum TSVO_InterpretationType;

// A progress section that is stopped on every path.
class TProgressSection {
public:
    // With ACaptureMain the section drives the bar and writes the second action line.
    TProgressSection(quint16 ACaption, int AMax, bool ACaptureMain = false)
        : FActive(QAction != nullptr), FCaptureMain(ACaptureMain) {
        // The start call chosen here has to be matched by the stop call of the same kind in the
        // destructor, so both test the same two flags. Without QAction neither call is made.
        if (FActive && FCaptureMain)
            QAction->StartCaptureMain(ACaption, AMax);
        else if (FActive)
            QAction->Start(ACaption, AMax);
    }
    ~TProgressSection() {
        if (FActive && FCaptureMain)
            QAction->StopCaptureMain();
        else if (FActive)
            QAction->Stop();
    }
    // A copy would run the destructor twice and stop a section that was started once.
    TProgressSection(const TProgressSection&) = delete;
    TProgressSection& operator=(const TProgressSection&) = delete;

private:
    // Taken once at construction, so a section that started nothing also stops nothing, even if
    // QAction is set in the meantime.
    bool FActive;
    bool FCaptureMain;
};

// The type arrives as the text of a number. Text that is empty or not numeric converts to 0, and a
// number other than that of tmofot_mespoint selects tmofot_location, so a build without a frame
// object asks for locations.
TQQResultObjectType ResultObjectType(const QString& AObjectType) {
    return AObjectType.toInt() == int(TQQResultObjectType::tmofot_mespoint) ? TQQResultObjectType::tmofot_mespoint
                                                                             : TQQResultObjectType::tmofot_location;
}

} // namespace

// The state of one data building: the frame's current object and what the object loop collected.
struct TQClass_DrawReport::TReportBuild {
    // The element's report with its data source, list, data-source type and frame query.
    TReportBuild(TQClass_DrawReport& AElement, TQClass_Report& AReport)
        : Report(AReport), Source(*AReport.GetReportDataSource()) {
        // The initializer list has already dereferenced GetReportDataSource(), so a report without
        // a data source must be turned away before a build is made; BuildReportLayout does this
        // for the paths that start there.
        MesData = AElement.GetDATA_MesData();
        DataSourceType = AElement.GetDataSourceType();
        SourceText = Source.DataSource();
        ObjectReport = SourceText.compare(ObjectReportSource, Qt::CaseInsensitive) == 0;
        // Needs SourceText, set two lines above. Stays null when the source names no single query,
        // and the query branches then give no grid instead of failing.
        FrameQuery = dynamic_cast<TQClass_QQSingleQuery*>(AElement.DATA_GetSourceQuery(SourceText));
    }
    TQClass_Report& Report;
    TQClass_ReportDataSource& Source;
    TQClass_MesdataInvidList* MesData = nullptr;
    int DataSourceType = 0;
    QString SourceText;
    bool ObjectReport = false;
    TQClass_QQSingleQuery* FrameQuery = nullptr;
    // The ids the next grid is built from. They are refilled for each frame object, emptied for
    // query reports, and replaced group by group when an object-id query supplies them.
    TStringList INVIDs;
    QString ObjectType;
    // Identifies the frame object to the queries. Left empty by CreateFrameQueryReport, which
    // makes the query run for the whole frame.
    QString ObjectID;
    // Not owned. AddIdQueryReports points it at the location of the current id group, so it can
    // differ from the object named by ObjectID.
    TQClass_QuarvoObject* Object = nullptr;
    // The first grid is moved in here and later ones are appended to it, so one grid leaves the
    // object loop however many objects contributed.
    std::unique_ptr<TQClass_QReport> Collected;
};

TSVO_InterpretationTypes TQClass_DrawReport::BasicMeasurementOptions(const TQClass_ReportDataSource& ASource) {
    TSVO_InterpretationTypes options{tsvo_AppendExtMesData, tsvo_MakeLayerSelection, tsvo_TranslateSpecialStyleSheets};
    if (ASource.InterpretSymbolValues()) options.Include(tsvo_DoInterpret);
    // The setting is inverted: the report asks to remove empty lines, the summary table asks to
    // add them. With removal switched off, tsvo_AddEmptyMesDS is included.
    if (!ASource.RemoveEmptyMeasurementLines()) options.Include(tsvo_AddEmptyMesDS);
    if (ASource.SampleGDConnect() == TSampleGDConnect::sgdc_top) options.Include(tsvo_SampleGroundDescriptionAtTop);
    return options;
}

TSVO_InterpretationTypes TQClass_DrawReport::BasicQueryOptions(const TQClass_Report& AReport) {
    const TQClass_ReportDataSource& source = *AReport.GetReportDataSource();
    TSVO_InterpretationTypes options;
    if (source.InterpretSymbolValues()) options.Include(tsvo_DoInterpret);
    if (!source.RemoveEmptyMeasurementLines()) options.Include(tsvo_AddEmptyMesDS);
    // Included just for columns taken from the data source, where the table's own fields become
    // the columns; columns defined by hand do not request it.
    if (AReport.GetReportColsDef()->GetColumDefinitionType() == TReportColumDefinitionType::rcdft_DataSource)
        options.Include(tsvo_BuildSMPDATTIM);
    return options;
}

// Chooses the path by frame kind first and report kind second. Year statistics and single-object
// grain reports return a finished layout; the other paths produce a grid that goes through
// BuildCellLayout. A null result means there is nothing to lay out, and is not an error.
std::unique_ptr<TQClass_GraphicDrawReport> TQClass_DrawReport::BuildReportLayout() {
    TQClass_Report* report = Report();
    TQClass_ReportDataSource* source = report ? report->GetReportDataSource() : nullptr;
    if (!report || !source) return nullptr;
    // These three calls come before any data is read, because the calculations further down are
    // handed the same comparison, statistic and laboratory objects.
    if (report->IsListComparison()) report->GetListComparison()->CheckAutoParams();
    if (report->IsReportStatistic()) report->GetReportStat()->CheckAutoParams();
    if (report->IsLaborReport()) report->GetReportLabor()->PrepareListCompareReferences(report->GetReportCols());
    const bool multi = INFO_IsPartOfMFrame();
    // A single-object frame counts as one object without asking for the frame's list. The bar gets
    // one step more than there are objects, so 5 objects give a maximum of 6, while a multi-object
    // frame with 0 objects opens no progress section.
    const int objects = multi ? GetDATA_ObjectCount() : 1;
    std::unique_ptr<TProgressSection> progress;
    if (objects > 0) progress = std::make_unique<TProgressSection>(TextRecalculation, objects + 1);

    if (multi) {
        // Leaves before the grid paths, because the year statistic writes its layout directly and
        // gets neither PrepareColWide nor footers.
        if (report->IsReportYearStatistic()) return CreateFrameYearStatistic();
        std::unique_ptr<TQClass_QReport> grid;
        // An overall statistic has priority over the query test. A basic query report then runs
        // its query once for the frame unless there is exactly 1 object or sequence object ids are
        // in use: with 3 objects the query runs once, with 1 object CreateFrameReport runs it
        // restricted to that object's id.
        if (report->IsReportGesamtStatistic())
            grid = source->IsReportBaseAndQueryStatistic() ? CreateQueryStatisticReport()
                                                           : CreateMergedStatisticReport();
        else if (report->IsReportQuery() && GetDATA_ObjectCount() != 1 &&
                 report->GetReportType() == TGrfReportType::grfrp_basic && !source->UseSequenceObjectIDs())
            grid = CreateFrameQueryReport();
        else
            grid = CreateFrameReport();
        // A null grid is passed on deliberately; BuildCellLayout turns it into a null layout.
        return BuildCellLayout(std::move(grid));
    }
    // Single-object frames only, since the multi-object branch above has returned. Both kinds need
    // a loaded object and share the id list fetched below.
    if (report->IsReportYearStatistic() || report->IsReportGrain()) {
        TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
        if (!first || !first->LoadedObject) return nullptr;
        TStringList ids;
        // Index -1 stands for the element's own object here, as in the single-object branch of
        // CreateFrameReport; the multi-object loops pass the frame index instead.
        DATA_GetINVIDList(-1, GetDataSourceType(), ids, source->INVArten(), source->INVArtenField(),
                          source->INVArtenExcl());
        if (report->IsReportYearStatistic()) return CreateObjectYearStatistic(ids);
        // The grain report needs the position of the result field within the complete field list
        // of data type G78. If the description, the type or the field cannot be found, no layout
        // is built.
        TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
        const TQClass_MeasurementDataType* grain =
            description ? description->DATATYPE_ROOT_FindDataType(QStringLiteral("G78")) : nullptr;
        if (!grain) return nullptr;
        auto fields = CreateRoot<TQClass_FieldDefs>();
        // The index is searched in the complete table's field list, and GetGrainMain later
        // receives it as a plain number. Searching another field list type could yield a different
        // position for the same name.
        grain->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *fields);
        const int field = fields->FindFieldIndex(QStringLiteral("GRZRESULT"));
        if (field < 0) return nullptr;
        return CreateGrainReportLayout(ids, report->GetCalcReportType(), field);
    }
    return BuildCellLayout(CreateFrameReport());
}

// Takes ownership of the grid, which is destroyed on return once the layout has been generated
// from it. Both the grid and the report definition are required; without either there is no
// layout.
std::unique_ptr<TQClass_GraphicDrawReport> TQClass_DrawReport::BuildCellLayout(std::unique_ptr<TQClass_QReport> AGrid) {
    TQClass_Report* report = Report();
    if (!AGrid || !report) return nullptr;
    // Must precede GenerateFromQReport, which receives the same columns. While the flag is set,
    // another layout is built with the widths already prepared.
    if (!FColWidePrepared) {
        report->PrepareColWide();
        FColWidePrepared = true;
    }
    auto layout = CreateRoot<TQClass_GraphicDrawReport>();
    // The parent is set before the layout is filled, and the year-statistic and grain builders
    // follow the same order.
    layout->ParentQuarvo = this;
    TQClass_ReportCols& cols = *report->GetReportCols();
    layout->GenerateFromQReport(AGrid.get(), cols, report->GetReportHeader());
    // Footers are added after the grid lines exist. The last argument tells the two apart: false
    // for the top footer, true for the bottom one. Either may be absent.
    if (report->GetReportType() == TGrfReportType::grfrp_basic || report->IsReportStatistic()) {
        if (const TQClass_ReportFooter* top = report->GetReportTopFooter()) layout->AddFooter(*top, cols, false);
        if (const TQClass_ReportFooter* bottom = report->GetReportBottomFooter())
            layout->AddFooter(*bottom, cols, true);
    }
    return layout;
}

// Each object passes through AddObjectReports, which adds to build.Collected. Multi-analysis
// laboratory reports are the exception: the loop gathers their tables in the laboratory report,
// and the grid is created after the last object.
std::unique_ptr<TQClass_QReport> TQClass_DrawReport::CreateFrameReport() {
    TQClass_Report* report = Report();
    TReportBuild build(*this, *report);
    // Fetches the id list and the object's type and id for the same index, so that both describe
    // one object. Callers set build.Object separately before going on.
    auto fillObject = [&](int AIndex) {
        DATA_GetINVIDList(AIndex, build.DataSourceType, build.INVIDs, build.Source.INVArten(),
                          build.Source.INVArtenField(), build.Source.INVArtenExcl());
        DATA_GetObjectINVID(AIndex, build.ObjectType, build.ObjectID);
    };
    if (INFO_IsPartOfMFrame()) {
        TQClass_ReportLabor* labor = report->GetReportLabor();
        // Ends object data held from an earlier run before the loop appends to it; otherwise
        // analyses of two runs would end up in one grid.
        if (labor) labor->DoneObjectData();
        const int count = GetDATA_ObjectCount();
        // Counted from 1, with 0 meaning no restriction. A value of 3 lets the loop below process
        // just i = 2 and skip the rest.
        const int only = build.Source.MFrameObjIndex();
        // the objects' own line: one step with each object's name
        TProgressSection progress(TextRecalculation, count, true);
        for (int i = 0; i < count; ++i) {
            if (only != 0 && only != i + 1) continue;
            TQClass_LoadedQuarvoObject* loaded = DATA_GetObject(i);
            if (!loaded || !loaded->LoadedObject) continue;
            // Cancelling leaves the loop but not the function: the objects handled so far are
            // still finished and returned as a shorter report.
            if (ProgressCancelled) break;
            if (QAction) QAction->SetActionTxtInc(loaded->LoadedObject->GENDATA_GetLongName());
            build.Object = loaded->LoadedObject;
            fillObject(i);
            // An object report has no dependent ids to list in this case, so the object's own id
            // takes their place and the table calculation has one id to work with.
            if (build.ObjectReport && !build.ObjectID.isEmpty() && build.INVIDs.Count() == 0)
                build.INVIDs.Add(build.ObjectID);
            AddObjectReports(build);
        }
        // For this kind CreateMeasurementReport stores each object's table and returns no grid.
        // The combined grid is built here from the stored data, replacing whatever the loop
        // collected.
        if (report->IsLaborReportMultiAnalyses() && labor) {
            TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
            TQClass_MesdataInvidList* mesData = build.MesData;
            build.Collected.reset();
            // The combined grid covers several objects but takes its object and language from the
            // first one. Without a loaded first object or stored data the result stays empty.
            if (first && first->LoadedObject && labor->ObjectData())
                build.Collected = labor->CreateQReportFromData(
                    first->LoadedObject, labor->ObjectData(), quint8(first->LoadedObject->GetLanguageID()),
                    INFO_UnitSystem(), report->GetReportCols(), build.Source.RemoveDuplicateLines(),
                    build.Source.RemoveEmptyMeasurementLines(), build.Source.RemoveEmptyLines(),
                    build.Source.EmptyCheckCol(), mesData ? mesData->MesDescription() : nullptr,
                    build.Source.RemoveLinesDistinct());
            // Releases the stored analyses in each case, also when no grid was made from them.
            labor->DoneObjectData();
        } else if (build.Collected) {
            // Repeats the line check on the joined grid, since lines that are unique within their
            // objects can be equal across them. If objects A and B each deliver the same single
            // line, both grids pass their own check and the duplicate appears only after joining.
            build.Collected->CheckRemoveLines(*report->GetReportCols(), build.Source.RemoveDuplicateLines(),
                                              build.Source.RemoveEmptyLines(), build.Source.EmptyCheckCol(),
                                              build.Source.RemoveLinesDistinct());
        }
    } else if (TQClass_LoadedQuarvoObject* first = GetDATA_FirstObject(); first && first->LoadedObject) {
        build.Object = first->LoadedObject;
        fillObject(-1);
        if (build.ObjectReport && !build.ObjectID.isEmpty() && build.INVIDs.Count() == 0)
            build.INVIDs.Add(build.ObjectID);
        AddObjectReports(build);
    }
    // The explicit move is required because Collected is a member of a local object; returning it
    // by name would try to copy the unique_ptr and not compile.
    return std::move(build.Collected);
}

// ObjectID and ObjectType stay empty in this build, so the query result is requested for
// tmofot_location with an empty id. That also lets CreateMeasurementReport limit the query to the
// report's fields when the columns are defined by hand.
std::unique_ptr<TQClass_QReport> TQClass_DrawReport::CreateFrameQueryReport() {
    TQClass_Report* report = Report();
    TReportBuild build(*this, *report);
    if (!build.FrameQuery) return nullptr;
    // no frame object id: the query runs once, unrestricted to an object
    if (TQClass_LoadedQuarvoObject* object = DATA_GetElementOrDBQuarvoObject()) build.Object = object->LoadedObject;
    return CreateMeasurementReport(build);
}

// Decides where the ids of the current object come from: an object-id query that returns rows
// replaces the object's own list; otherwise the list filled by the caller is used for a single
// grid.
void TQClass_DrawReport::AddObjectReports(TReportBuild& ABuild) {
    // The frame query selects the data of a query report, so the ids found for the object are
    // dropped and the calculations receive an empty list.
    if (ABuild.Report.IsReportQuery() && ABuild.FrameQuery) ABuild.INVIDs.Clear();
    TStringList ids;
    ObjectIDQueryIds(ABuild, ids);
    if (ids.Count() > 0)
        AddIdQueryReports(ABuild, ids);
    else
        AddObjectReport(ABuild);
}

// Leaves AIds empty whenever the query cannot or need not run. The caller reads that as a request
// for the ordinary object grid, so an unusable query never suppresses the object.
void TQClass_DrawReport::ObjectIDQueryIds(TReportBuild& ABuild, TStringList& AIds) {
    AIds.Clear();
    if (ABuild.Report.IsReportQuery() || !ABuild.Source.CanUseObjectIDQuery()) return;
    const QString name = ABuild.Source.ObjectIDQuery();
    if (name.isEmpty()) return;
    auto* query = dynamic_cast<TQClass_QQSingleQuery*>(DATA_GetSourceQuery(name));
    if (!query) return;
    TStringList fields;
    const TQClass_QQTemplateDef* templateDef = query->TemplateDef();
    const TQClass_QQTemplateDestFields* destination = templateDef ? templateDef->TemplateDestFields() : nullptr;
    // When the template names an id field, just that field is requested. The loop at the end reads
    // column 0 of each row, so the id has to be the first field of the result.
    if (destination && !destination->DestINVIDField().isEmpty()) fields.Add(destination->DestINVIDField());
    // The result has to be made available before GetActFrameResult reads it. False ends the method
    // with no ids.
    if (!DATA_FrameQueryResultNeeded(*query, ResultObjectType(ABuild.ObjectType), ABuild.ObjectID, &fields, true))
        return;
    auto result = CreateRoot<TQClass_Table>();
    query->GetActFrameResult(ResultObjectType(ABuild.ObjectType), ABuild.ObjectID, nullptr, QString(), 0, *result);
    for (int r = 0; r < result->RecordCount(); ++r) AIds.Add(result->GetRecord(r)->GetValue(0));
}

// Works through the list in its given order and empties it. Ids such as ABCDEF0001x, ABCDEF0001y,
// ABCDEF0002x give two grids, the first from two ids. Nothing is sorted, so a location that
// returns after another one starts a further grid.
void TQClass_DrawReport::AddIdQueryReports(TReportBuild& ABuild, TStringList& AIds) {
    ABuild.INVIDs.Clear();
    // Turns the gathered ids into one grid and empties the list on each path. If the location
    // cannot be loaded its ids are dropped and do not slip into the next group.
    auto finishGroup = [&] {
        if (ABuild.INVIDs.Count() > 0) {
            const QString first = ABuild.INVIDs.Strings(0);
            // The id starts with 6 characters of project and 4 of object number: ABCDEF0012x loads
            // project ABCDEF, object 0012. The length check in the loop guarantees that both parts
            // are there.
            TQClass_LoadedQuarvoObject* location = DATA_TryLoadLocation(first.left(6), first.mid(6, 4));
            if (location && location->LoadedObject) {
                ABuild.Object = location->LoadedObject;
                AddObjectReport(ABuild);
            }
        }
        ABuild.INVIDs.Clear();
    };
    QString previous;
    while (AIds.Count() > 0) {
        const QString id = AIds.Strings(0);
        AIds.Delete(0);
        bool number = false;
        id.mid(6, 4).toInt(&number);
        // An id shorter than 10 characters, or whose characters 7 to 10 are no number, is passed
        // over. It does not update previous, so it does not split the run around it either: 0012
        // is accepted, 00A2 is skipped.
        if (id.size() < 10 || !number) continue;
        // The group is finished before the new id is added, otherwise the first id of the next
        // location would be counted with the previous one.
        if (!previous.isEmpty() && previous.left(10) != id.left(10)) finishGroup();
        previous = id;
        ABuild.INVIDs.Add(id);
    }
    // The last run has no following id to close it. With no usable id at all this call does
    // nothing.
    finishGroup();
}

// Builds the current object's grid and joins it to the collected one. The object, its ids and its
// identification must already be set in ABuild.
void TQClass_DrawReport::AddObjectReport(TReportBuild& ABuild) {
    // Data sequences are loaded before the grid is built, because CreateObjectTableReport and
    // StatisticDataTable look their tables up in the object and would not find them there yet.
    if (ABuild.Report.HandleDataSequences() && ABuild.Object)
        if (TQClass_Database* database = GetDATA_Database())
            if (TQClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics())
                graphics->DATASEQ_CheckLoadData(*ABuild.Object, *database, INFO_IsPartOfSFrame(), INFO_UnitSystem(),
                                                ABuild.Report.GetReportDataSourceSequenceName());
    std::unique_ptr<TQClass_QReport> grid = CreateObjectReport(ABuild);
    // The first grid is taken as it is, even with no lines, so that its columns can receive later
    // objects. A null grid leaves the place open for the next object.
    if (!ABuild.Collected) {
        ABuild.Collected = std::move(grid);
        return;
    }
    // Tested before the page break is added, so an object without lines does not leave a break of
    // its own behind.
    if (!grid || grid->LineCount() == 0) return;
    if (ABuild.Source.PageBreakOnNewObject()) ABuild.Collected->AddNewPage();
    ABuild.Collected->AddReport(grid.get());
}

std::unique_ptr<TQClass_QReport> TQClass_DrawReport::CreateObjectReport(TReportBuild& ABuild) {
    if (ABuild.Report.IsSVDataReport()) return CreateObjectTableReport(ABuild);
    return CreateMeasurementReport(ABuild);
}

// Finds the table by report kind, reduces a working copy by the data source's selectors and builds
// the grid from the copy. The selection therefore runs into a separate table and not into the one
// found in the object.
std::unique_ptr<TQClass_QReport> TQClass_DrawReport::CreateObjectTableReport(TReportBuild& ABuild) {
    TQClass_QuarvoObject* object = ABuild.Object;
    if (!object) return nullptr;
    TQClass_Report& report = ABuild.Report;
    TQClass_Table* table = nullptr;
    std::unique_ptr<TQClass_Table> summary;
    // The object's language is the default. The last branch below replaces it with the value
    // TRC_GetDrvNumb returns for the chosen descriptor.
    int translation = object->GetLanguageID();
    const TStringList* list = nullptr;
    if (report.IsDataSequenceReport()) {
        table = object->TABLES_FindTable(report.GetDataSequenceName(object));
    } else if (report.IsDataSequenceSummaryReport()) {
        // This table is created for the call and is owned by summary, while the other branches
        // point to tables kept by the object. It has to live until the working copy has been made.
        summary = object->DATASEQ_CreateSummaryTable(true, INFO_UnitSystem());
        table = summary.get();
    } else if (report.IsDynamicMeasurementReport()) {
        table = object->DYNMESDATA_FindTable(ABuild.SourceText);
    } else {
        const QString description = GetFinalLogDataSourceDesc(ABuild.SourceText);
        QString descriptor = description;
        const QString tableDescription = GetFinalLogDataTableDesc(ABuild.SourceText);
        // The table description takes over as descriptor only if it is present and the object
        // knows the data source as a layer data class. The same descriptor then selects both the
        // table and the translation.
        if (!tableDescription.isEmpty() && object->TABLES_FindLayerDataClass(description))
            descriptor = tableDescription;
        table = object->TABLES_FindTable(descriptor);
        translation = object->TRC_GetDrvNumb(descriptor);
        // Runs on the object's table before it is copied, so that the working copy includes its
        // effect.
        if (table)
            if (TQClass_Database* database = GetDATA_Database())
                database->TABLES_QLQLayers(table, QString::number(object->ObjectID()), object->ProjectID());
        // Only tables found by descriptor are limited by the id list; sequence, summary and
        // dynamic measurement tables are passed on with a null list.
        list = &ABuild.INVIDs;
    }
    if (!table) return nullptr;
    auto working = CreateRoot<TQClass_Table>();
    TStringList selectors;
    ABuild.Source.GetSummarySelectorList(selectors);
    const TQClass_TableDescription* description = table->TableStructure()->Description();
    // A ground description is not copied from the table found above. That table only reveals the
    // kind, and the object prepares the contents anew from the data source text.
    if (description && description->IsObjectGroundDescription()) {
        auto prepared = CreateRoot<TQClass_Table>();
        object->SVQ_GroundDescriptionPrepareTable(ABuild.SourceText, *prepared);
        // The new table is labelled with the source text before it is copied into the working
        // table, so the copy is made from a table that already has its description set.
        if (TQClass_TableDescription* own = prepared->TableStructure()->Description())
            own->SetTab_Desc(ABuild.SourceText);
        working->PrepareDataForCalulation(prepared.get(), selectors);
    } else {
        // a copy under the table's parent, reduced by the data source's selectors
        working->PrepareDataForCalulation(table, selectors);
    }
    return CreateQReportFromTable(object, working.get(), translation, list);
}

// Fills one result table according to report kind and turns it into a grid. Query reports return
// within the first large branch; what follows it works on measurement data loaded for the ids. The
// measurement-data list and its description are required by both.
std::unique_ptr<TQClass_QReport> TQClass_DrawReport::CreateMeasurementReport(TReportBuild& ABuild) {
    if (!ABuild.MesData || !ABuild.MesData->MesDescription()) return nullptr;
    TQClass_Report& report = ABuild.Report;
    TQClass_ReportDataSource& source = ABuild.Source;
    TQClass_MesdataInvidList& mesData = *ABuild.MesData;
    const QString selection = source.TableSelection() ? source.TableSelection()->Expression() : QString();
    auto result = CreateRoot<TQClass_Table>();
    const int language = ABuild.Object ? ABuild.Object->GetLanguageID() : 0;
    const TQQResultObjectType kind = ResultObjectType(ABuild.ObjectType);
    const bool calculated = report.GetReportType() == TGrfReportType::grfrp_calculated;
    const TGrfCalcReportType calcKind = report.GetCalcReportType();
    TStringList types;
    // In a multi-object frame with multi-analyses the table is stored for later and no grid is
    // returned; CreateFrameReport builds one grid from the stored tables after the loop. Otherwise
    // the grid is created at once from this table.
    auto labor = [&](TQClass_Table& ATable) -> std::unique_ptr<TQClass_QReport> {
        TQClass_ReportLabor* laborReport = report.GetReportLabor();
        if (!laborReport) return nullptr;
        if (INFO_IsPartOfMFrame() && laborReport->UseMultiAnalyses()) {
            laborReport->AppendToObjectData(ATable, ABuild.Object);
            return nullptr;
        }
        return laborReport->CreateQReportFromData(ABuild.Object, &ATable, quint8(language), INFO_UnitSystem(),
                                                  report.GetReportCols(), source.RemoveDuplicateLines(),
                                                  source.RemoveEmptyMeasurementLines(), source.RemoveEmptyLines(),
                                                  source.EmptyCheckCol(), mesData.MesDescription(),
                                                  source.RemoveLinesDistinct());
    };
    // Contains no tsvo_DoInterpret, so the plausibility calculation gets values without that
    // interpretation. The laboratory case further down copies this set and adds the option.
    const TSVO_InterpretationTypes plausiOptions{tsvo_ReplaceDecimalDelimiter, tsvo_ReformatDecimals,
                                                 tsvo_AppendExtMesData, tsvo_MakeLayerSelection};
    // The summary table must be filled before the calculator works on it in place. Without a
    // calculator the plain table is shown.
    auto plausi = [&]() -> std::unique_ptr<TQClass_QReport> {
        mesData.MakeSummaryTable(ABuild.Object, quint8(ABuild.DataSourceType), ABuild.INVIDs, types,
                                 source.PreSelection(), selection, plausiOptions, *result);
        if (TQClass_PlausiCalculator* calculator = report.GetPlausiCalculator())
            calculator->CalculatePlausis(ABuild.Object, *result);
        return CreateQReportFromTable(ABuild.Object, result.get(), language, nullptr);
    };

    if (report.IsReportQuery()) {
        if (!ABuild.FrameQuery) return nullptr;
        TQClass_QQSingleQuery& query = *ABuild.FrameQuery;
        if (calculated) {
            // Calculated kinds request the result with no field list and no distinct rows, since
            // they may need fields that are not report columns, and merged equal rows could change
            // a statistic.
            if (!DATA_FrameQueryResultNeeded(query, kind, ABuild.ObjectID, nullptr, false)) return nullptr;
            switch (calcKind) {
            case TGrfCalcReportType::grfcrp_ListCompare:
                mesData.CalcLV(ABuild.Object, &query, kind, ABuild.ObjectID, quint8(ABuild.DataSourceType),
                               ABuild.INVIDs, types, source.PreSelection(), selection, *report.GetListComparison(),
                               *result);
                return CreateQReportFromTable(ABuild.Object, result.get(), language, nullptr);
            case TGrfCalcReportType::grfcrp_Statistic:
                // With a measurement report description the statistic runs over the measurement
                // data; otherwise it runs over the rows of the query, which is why the query is
                // passed in place of a table.
                if (source.HasMessReportDesc())
                    mesData.CalcStatistic(ABuild.Object, quint8(ABuild.DataSourceType), ABuild.INVIDs, types,
                                          source.PreSelection(), selection, *report.GetReportStat(), *result);
                else
                    mesData.CalcStammdatenStatistic(ABuild.Object, nullptr, &query, kind, ABuild.ObjectID,
                                                    ABuild.INVIDs, source.PreSelection(), selection,
                                                    *report.GetReportStat(), *result);
                return CreateQReportFromTable(ABuild.Object, result.get(), language, nullptr);
            case TGrfCalcReportType::grfcrp_Labor:
                query.GetActFrameResult(kind, ABuild.ObjectID, source.PreSelection(), selection,
                                        InterpretationOptionBits({tsvo_DoInterpret, tsvo_ReplaceDecimalDelimiter,
                                                    tsvo_ReformatDecimals}),
                                        *result);
                return labor(*result);
            case TGrfCalcReportType::grfcrp_Plausi: return plausi();
            default: return nullptr;
            }
        }
        TStringList fields;
        // Fields are restricted only when the query runs without an object id and the columns are
        // defined by hand. Columns derived from the data source need the full result to know its
        // fields, so no list is given for them.
        const bool optional =
            ABuild.ObjectID.isEmpty() &&
            report.GetReportColsDef()->GetColumDefinitionType() == TReportColumDefinitionType::rcdft_Manually;
        if (optional) report.AddQueryFieldNames(fields);
        // Distinct rows depend on the restriction as well: when optional is false,
        // UseDistinctInQuery has no effect here.
        if (!DATA_FrameQueryResultNeeded(query, kind, ABuild.ObjectID, optional ? &fields : nullptr,
                                         optional && source.UseDistinctInQuery()))
            return nullptr;
        query.GetActFrameResult(kind, ABuild.ObjectID, source.PreSelection(), selection,
                                InterpretationOptionBits(BasicQueryOptions(report)), *result);
        return CreateQReportFromTable(ABuild.Object, result.get(), language, nullptr);
    }

    report.GetUsedDatTypes(types);
    // The data of the used types is loaded for the ids before any of the calculations below reads
    // it from the list. GetUsedDatTypes has to come first, because it supplies the types to load.
    DATA_LoadMessData(ABuild.INVIDs, types);
    if (TQClass_TableDescription* description = result->TableStructure()->Description())
        description->SetTab_Type(quint16(ABuild.DataSourceType));
    if (calculated) {
        switch (calcKind) {
        case TGrfCalcReportType::grfcrp_ListCompare:
            // The same calculation as in the query branch, but with a null query and an empty
            // object id, so the data comes from the ids and types just loaded.
            mesData.CalcLV(ABuild.Object, nullptr, TQQResultObjectType::tmofot_location, QString(),
                           quint8(ABuild.DataSourceType), ABuild.INVIDs, types, source.PreSelection(), selection,
                           *report.GetListComparison(), *result);
            return CreateQReportFromTable(ABuild.Object, result.get(), language, nullptr);
        case TGrfCalcReportType::grfcrp_Statistic: {
            if (source.HasMessReportDesc()) {
                mesData.CalcStatistic(ABuild.Object, quint8(ABuild.DataSourceType), ABuild.INVIDs, types,
                                      source.PreSelection(), selection, *report.GetReportStat(), *result);
            } else {
                // Declared in this scope because table may point into it; it has to outlive the
                // statistic call.
                std::unique_ptr<TQClass_Table> empty;
                TQClass_Table* table = StatisticDataTable(report, ABuild.Object, empty);
                mesData.CalcStammdatenStatistic(ABuild.Object, table, nullptr, TQQResultObjectType::tmofot_location,
                                                QString(), ABuild.INVIDs, source.PreSelection(), selection,
                                                *report.GetReportStat(), *result);
            }
            return CreateQReportFromTable(ABuild.Object, result.get(), language, nullptr);
        }
        case TGrfCalcReportType::grfcrp_Labor: {
            TSVO_InterpretationTypes options = plausiOptions;
            // Laboratory values are interpreted in addition to the decimal handling they share
            // with the plausibility calculation.
            options.Include(tsvo_DoInterpret);
            mesData.MakeSummaryTable(ABuild.Object, quint8(ABuild.DataSourceType), ABuild.INVIDs, types,
                                     source.PreSelection(), selection, options, *result);
            return labor(*result);
        }
        case TGrfCalcReportType::grfcrp_Plausi: return plausi();
        default: return nullptr;
        }
    }
    mesData.MakeSummaryTable(ABuild.Object, quint8(ABuild.DataSourceType), ABuild.INVIDs, types,
                             source.PreSelection(), selection, BasicMeasurementOptions(source), *result,
                             source.FullDataSource(), source.AdditionalSortField(),
                             source.AdditionalSortFieldSortUp());
    return CreateQReportFromTable(ABuild.Object, result.get(), language, nullptr);
}

// The returned pointer is not owned by the caller. It refers either to the object's table or to
// the one held in AEmpty, so AEmpty must be kept for as long as the result is used.
TQClass_Table* TQClass_DrawReport::StatisticDataTable(const TQClass_Report& AReport, TQClass_QuarvoObject* AObject,
                                                      std::unique_ptr<TQClass_Table>& AEmpty) {
    if (!AObject) return nullptr;
    const QString source = AReport.GetReportDataSource()->DataSource();
    TQClass_Table* table = nullptr;
    QString descriptor;
    if (AReport.IsDataSequenceReport()) {
        descriptor = AReport.GetDataSequenceName(AObject);
        table = AObject->TABLES_FindTable(descriptor);
    } else {
        descriptor = GetFinalLogDataTableDesc(source);
        table = AObject->TABLES_FindTable(descriptor);
    }
    // A table that exists is returned even without records; the empty substitute is for objects
    // that have the structure but no table.
    if (table) return table;
    // A data sequence looks its structure up by the number 11, the other sources by the descriptor
    // used for the table.
    TQClass_TableStructure* structure = AReport.IsDataSequenceReport() ? AObject->TABLES_FindDataStructure(11)
                                                                       : AObject->TABLES_FindDataStructure(descriptor);
    if (!structure) return nullptr;
    AEmpty = CreateRoot<TQClass_Table>();
    // Only the structure is assigned, so the statistic finds its fields and runs over no records.
    AEmpty->TableStructure()->AssignClass(structure);
    return AEmpty.get();
}

// Gathers the values of one object after another in the statistic parameters and writes the
// results once at the end. The figures are therefore calculated over the merged values and not
// from per-object results.
std::unique_ptr<TQClass_QReport> TQClass_DrawReport::CreateMergedStatisticReport() {
    TQClass_Report* report = Report();
    TQClass_MesdataInvidList* mesData = GetDATA_MesData();
    if (!report || !mesData) return nullptr;
    TQClass_ReportDataSource& source = *report->GetReportDataSource();
    TQClass_ReportStat& stat = *report->GetReportStat();
    const QString selection = source.TableSelection() ? source.TableSelection()->Expression() : QString();
    TStringList types;
    report->GetUsedDatTypes(types);
    // The parameters keep their values between calls, so without this reset a recalculation would
    // count the earlier run's values again.
    stat.ClearParameterRunTimeValues();
    // Negative means not yet known. The first loaded object sets the language for the whole
    // statistic, and later objects do not change it.
    int language = -1;
    const int dataSourceType = GetDataSourceType();
    // Declared outside the loop because WriteResults is given the table after the last object.
    auto work = CreateRoot<TQClass_Table>();
    TStringList ids;
    for (int i = 0; i < GetDATA_ObjectCount(); ++i) {
        if (ProgressCancelled) break;
        TQClass_LoadedQuarvoObject* loaded = DATA_GetObject(i);
        if (!loaded || !loaded->LoadedObject) continue;
        DATA_GetINVIDList(i, dataSourceType, ids, source.INVArten(), source.INVArtenField(), source.INVArtenExcl());
        if (language < 0) language = loaded->LoadedObject->GetLanguageID();
        DATA_LoadMessData(ids, types);
        mesData->MakeSummaryTable(loaded->LoadedObject, quint8(dataSourceType), ids, types, source.PreSelection(),
                                  selection, {tsvo_MakeLayerSelection}, *work, QString(), source.AdditionalSortField(),
                                  source.AdditionalSortFieldSortUp());
        if (work->RecordCount() > 0) {
            // The parameters are matched to the fields of this object's table before its values
            // are appended, and this is repeated for each table with records because the field
            // list is taken from the table at hand.
            stat.PrepareStatParams(*work->TableStructure()->FieldDefs());
            stat.AppendValuesFromTable(*work);
        }
    }
    auto result = CreateRoot<TQClass_Table>();
    if (TQClass_TableDescription* description = result->TableStructure()->Description())
        description->SetTab_Type(quint16(dataSourceType));
    // The returned position is handed to WriteResults, so the fields have to be prepared before
    // anything is written.
    const int first = stat.PrepareStatisticFields(*result);
    stat.WriteResults(*result, work.get(), nullptr, first);
    // The merged result belongs to no single object, but the column calculation takes an object,
    // so an empty one stands in.
    auto empty = CreateRoot<TQClass_QuarvoObject>();
    return CreateQReportFromTable(empty.get(), result.get(), language, nullptr);
}

// One table serves as source of the fields and as target of the results. Both branches append
// values to the statistic and leave the table with fields but no data rows; the common end adds
// the calculated fields and writes the result lines.
std::unique_ptr<TQClass_QReport> TQClass_DrawReport::CreateQueryStatisticReport() {
    TQClass_Report* report = Report();
    TQClass_MesdataInvidList* mesData = GetDATA_MesData();
    TQClass_ReportStat* stat = report ? report->GetReportStat() : nullptr;
    if (!report || !mesData || !stat || GetDATA_ObjectCount() == 0) return nullptr;
    if (!stat->Params() || stat->Params()->Count() == 0) return nullptr;
    TQClass_ReportDataSource& source = *report->GetReportDataSource();
    const QString selection = source.TableSelection() ? source.TableSelection()->Expression() : QString();
    stat->ClearParameterRunTimeValues();
    int language = -1;
    auto result = CreateRoot<TQClass_Table>();
    TStringList ids;
    if (report->IsReportQuery()) {
        auto* query = dynamic_cast<TQClass_QQSingleQuery*>(DATA_GetSourceQuery(source.DataSource()));
        TQClass_LoadedQuarvoObject* object = DATA_GetElementOrDBQuarvoObject();
        if (!query || !object || !object->LoadedObject) return nullptr;
        language = object->LoadedObject->GetLanguageID();
        // the result of the whole query is read anew
        if (query->LoadedResults) query->LoadedResults->ClearEmptyINVIDResults();
        TStringList fields;
        // Limits the query to the fields the report names, since the other fields would not be
        // used by the statistic.
        report->AddQueryFieldNames(fields);
        if (!DATA_FrameQueryResultNeeded(*query, TQQResultObjectType::tmofot_location, QString(), &fields,
                                         source.UseDistinctInQuery()))
            return nullptr;
        query->GetActFrameResult(TQQResultObjectType::tmofot_location, QString(), source.PreSelection(), selection,
                                 InterpretationOptionBits({tsvo_DoInterpret}), *result);
        stat->PrepareStatParams(*result->TableStructure()->FieldDefs());
        stat->AppendValuesFromTable(*result);
        // The values are already held by the statistic, so the rows are removed and the table will
        // contain nothing but result lines. Its fields stay.
        result->ClearRecords();
    } else {
        TStringList selectors;
        source.GetSummarySelectorList(selectors);
        // Only the first object that has a table supplies the fields. Appending them for each
        // object would repeat the columns: 3 objects with 6 fields would give 18.
        bool fieldsTaken = false;
        for (int i = 0; i < GetDATA_ObjectCount(); ++i) {
            if (ProgressCancelled) break;
            TQClass_LoadedQuarvoObject* loaded = DATA_GetObject(i);
            if (!loaded || !loaded->LoadedObject) continue;
            TQClass_QuarvoObject* object = loaded->LoadedObject;
            DATA_GetINVIDList(i, GetDataSourceType(), ids, source.INVArten(), source.INVArtenField(),
                              source.INVArtenExcl());
            if (language < 0) language = object->GetLanguageID();
            std::unique_ptr<TQClass_Table> empty;
            TQClass_Table* table = StatisticDataTable(*report, object, empty);
            if (!table) continue;
            if (!fieldsTaken) {
                result->TableStructure()->FieldDefs()->AppendFields(*table->TableStructure()->FieldDefs());
                fieldsTaken = true;
            }
            auto work = CreateRoot<TQClass_Table>();
            // The copy is limited by the object's ids, its location id and the selectors. The ids
            // come from the same index as the object, so both belong together.
            work->PrepareDataForCalulation(table, &ids, object->INVID_GetLocationINVID(), selectors);
            stat->PrepareStatParams(*work->TableStructure()->FieldDefs());
            stat->AppendValuesFromTable(*work);
        }
    }
    TQClass_FieldDefs& fields = *result->TableStructure()->FieldDefs();
    // Has to be read before the calculated fields are appended, as it marks where they begin. With
    // 6 data fields the first calculated field has index 6.
    const int first = fields.Count();
    stat->AppendCalculatedFields(fields);
    // The matching is repeated because the field list has just grown; the earlier calls saw only
    // the data fields.
    stat->PrepareStatParams(fields);
    stat->WriteResults(*result, nullptr, nullptr, first);
    auto empty = CreateRoot<TQClass_QuarvoObject>();
    return CreateQReportFromTable(empty.get(), result.get(), language, nullptr);
}

// Works on the layout held by the element, so it has an effect only after that layout has been
// stored. Without layout, database or document cache the names remain as they are.
void TQClass_DrawReport::CheckPictureDocuments() {
    TQClass_Report* report = Report();
    TQClass_Database* database = GetDATA_Database();
    TQClass_DocumentsOfObjects* cache = DOCUMENTS_GetADCObjectsCache();
    if (!report || !FGraphicDrawReport || !database || !cache) return;
    const TQClass_ReportCols& cols = *report->GetReportCols();
    for (int c = 0; c < cols.Count(); ++c) {
        const TQClass_ReportColParams* params = cols.Column(c)->ColParams();
        // Only picture columns of type gpt_adc refer to archived documents, so names in other
        // columns are left alone.
        if (params->ReportColumnType() != TReportColumnType::rpcolt_Picture ||
            params->PictureType() != TGraphPictureType::gpt_adc)
            continue;
        for (int l = 0; l < FGraphicDrawReport->GetLines()->Count(); ++l) {
            // A line need not have a cell in each column, so the pair of column and line can come
            // back empty.
            TQClass_QReportCell* cell = FGraphicDrawReport->GetCell(c, l);
            if (!cell) continue;
            QString projectID;
            QString objectID;
            cell->GetDocumentLink(projectID, objectID);
            TQClass_DocumentsOfObject* documents = cache->FindADCObjects(projectID, objectID);
            // The set is added to the cache before it is read and remains there even if it turns
            // out empty, so further cells of the same object cause no second read.
            if (!documents) {
                documents = cache->AddDocumentsOfObject(projectID, objectID);
                database->DOCUMENTS_ReadDocumentsOfObject(*documents);
            }
            if (!documents->FindFirstDokumentByName(cell->CellDocumentName())) cell->SetCellDocumentName(QString());
        }
    }
}

// The common last step of the table-based reports. A table without records still gives a grid when
// it carries class data; the caller keeps ownership of the object, table and id list.
std::unique_ptr<TQClass_QReport> TQClass_DrawReport::CreateQReportFromTable(TQClass_QuarvoObject* AObject,
                                                                           TQClass_Table* ATable, int ATranslation,
                                                                           const TStringList* AList) {
    TQClass_Report* report = Report();
    TQClass_MesdataInvidList* mesData = GetDATA_MesData();
    TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!report || !ATable || !mesData || !scale) return nullptr;
    if (ATable->RecordCount() == 0 && ATable->EmptyTableClassData()) return nullptr;
    auto grid = CreateRoot<TQClass_QReport>();
    TQClass_ReportCols& cols = *report->GetReportCols();
    const TQClass_ReportDataSource& source = *report->GetReportDataSource();
    TQClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    const QString unitSystem = INFO_UnitSystem();
    // Each call adds one grid column, so calling it in the order of the report columns keeps grid
    // column i matched to cols.Column(i). The removal checks below are given both and depend on
    // that match.
    auto fill = [&](TQClass_ReportCol& AColumn) {
        mesData->CalcQReportColumn(AObject, ATable, AList, AColumn, quint8(ATranslation), unitSystem,
                                   scale->AngleFactor, *grid->Columns()->AddColumn(), graphics);
    };
    const TQClass_ReportColsDef* definition = report->GetReportColsDef();
    // The report's columns are first redefined from the fields of this table, so their count may
    // be read only afterwards. This path returns before the line and column checks.
    if (definition->GetColumDefinitionType() == TReportColumDefinitionType::rcdft_DataSource) {
        definition->GetReportColsAutoDef()->DefineColumns(cols, *ATable->TableStructure()->FieldDefs());
        for (int i = 0; i < cols.Count(); ++i) fill(*cols.Column(i));
        return grid;
    }
    for (int i = 0; i < cols.Count(); ++i) fill(*cols.Column(i));
    // Lines are checked before columns, so the column check sees the grid as it remains after
    // lines have been dropped.
    grid->CheckRemoveLines(cols, source.RemoveDuplicateLines(), source.RemoveEmptyLines(), source.EmptyCheckCol(),
                           source.RemoveLinesDistinct());
    grid->CheckRemoveColumns(cols);
    return grid;
}

// Loads the data of the used types first, because the statistic reads it from the measurement-data
// list.
std::unique_ptr<TQClass_GraphicDrawReport> TQClass_DrawReport::CreateObjectYearStatistic(const TStringList& AIds) {
    TQClass_Report* report = Report();
    TQClass_MesdataInvidList* mesData = GetDATA_MesData();
    if (!report || !mesData) return nullptr;
    TStringList types;
    report->GetUsedDatTypes(types);
    DATA_LoadMessData(AIds, types);
    return YearStatisticLayout(AIds, types);
}

// Loads the data object by object but calculates once over the joined ids. After a cancel the
// statistic covers the objects reached so far.
std::unique_ptr<TQClass_GraphicDrawReport> TQClass_DrawReport::CreateFrameYearStatistic() {
    TQClass_Report* report = Report();
    if (!report || !GetDATA_MesData()) return nullptr;
    const TQClass_ReportDataSource& source = *report->GetReportDataSource();
    TStringList types;
    report->GetUsedDatTypes(types);
    TStringList all;
    TStringList ids;
    for (int i = 0; i < GetDATA_ObjectCount(); ++i) {
        if (ProgressCancelled) break;
        DATA_GetINVIDList(i, GetDataSourceType(), ids, source.INVArten(), source.INVArtenField(),
                          source.INVArtenExcl());
        DATA_LoadMessData(ids, types);
        all.AddStrings(ids);
    }
    return YearStatisticLayout(all, types);
}

// Uses Report() without a test, so a caller must have checked it, as both callers here do. The
// data for the ids must be loaded beforehand too.
std::unique_ptr<TQClass_GraphicDrawReport> TQClass_DrawReport::YearStatisticLayout(const TStringList& AIds,
                                                                                  const TStringList& ATypes) {
    TQClass_Report* report = Report();
    TQClass_ReportYearStat* yearStat = report->GetReportYearStat();
    TQClass_MesdataInvidList* mesData = GetDATA_MesData();
    if (!yearStat || !mesData) return nullptr;
    // Held in a local variable because the calculation receives a bare pointer to it.
    std::unique_ptr<TQClass_PreSelection> preSelection = yearStat->CreatePreSelection();
    auto result = CreateRoot<TQClass_Table>();
    mesData->CalcYearStatistic(quint8(GetDataSourceType()), AIds, ATypes, preSelection.get(), *yearStat, *result);
    auto layout = CreateRoot<TQClass_GraphicDrawReport>();
    layout->ParentQuarvo = this;
    layout->GenerateFromReportYearStat(*result, *yearStat);
    return layout;
}

// Appends the analyses to one layout in the order of the ids. AResultField is the index found in
// the field list of G78 and must not be negative; BuildReportLayout ensures this.
std::unique_ptr<TQClass_GraphicDrawReport> TQClass_DrawReport::CreateGrainReportLayout(const TStringList& AIds,
                                                                                      TGrfCalcReportType AKind,
                                                                                      int AResultField) {
    TQClass_Report* report = Report();
    TQClass_MesdataInvidList* mesData = GetDATA_MesData();
    if (!report || !mesData) return nullptr;
    auto layout = CreateRoot<TQClass_GraphicDrawReport>();
    layout->ParentQuarvo = this;
    TStringList types;
    types.Add(QStringLiteral("G78"));
    DATA_LoadMessData(AIds, types);
    // Created on first use and shared by the remaining ids, as only the grfcrp_GrainMain kind
    // needs an object.
    std::unique_ptr<TQClass_QuarvoObject> empty;
    for (int i = 0; i < AIds.Count(); ++i) {
        std::unique_ptr<TQClass_GrainMain> grain = mesData->GetGrainMain(AIds.Strings(i), AResultField);
        // An id without an analysis adds nothing and does not end the loop.
        if (!grain) continue;
        switch (AKind) {
        case TGrfCalcReportType::grfcrp_GrainF:
            layout->AddToGrainFReport(*grain, *report->GetReportGrainConfigF());
            break;
        case TGrfCalcReportType::grfcrp_GrainA:
            layout->AddToGrainAReport(*grain, *report->GetReportGrainConfigA());
            break;
        case TGrfCalcReportType::grfcrp_GrainMain:
            if (!empty) empty = CreateRoot<TQClass_QuarvoObject>();
            layout->AddToGrainMainReport(*grain, *report->GetReportGrainConfigMain(), *empty);
            break;
        case TGrfCalcReportType::grfcrp_GrainFPre:
            layout->AddToGrainFPreReport(*grain, *report->GetReportGrainConfigFPre());
            break;
        // A kind that is no grain report adds no lines, and the layout is returned empty rather
        // than null.
        default: break;
        }
    }
    return layout;
}

} // namespace quarvo
