/*
 * Builds, measures and describes a report element. CreateElementPictures turns the loaded
 * measurement data into lines and cells held in FGraphicDrawReport; CalcDraw then measures that
 * layout, splits it into the pages of FFlexPages and derives the element's width and alignment
 * offsets. The link map, the text exports and the cell queries read the same layout, so they yield
 * nothing before it is built. The settings come from Report(), which can be null and is checked
 * before use. A property change either rebuilds the layout or refreshes its column defaults and
 * header before the inherited handling runs.
 */
#include "reports/TQClass_DrawReport.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LegendItems.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQ_RenderCanvas.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_QVC_Reports.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportFooter.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQClass_Selectors.h"
#include "core/TQClass_StringList.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawReport)

namespace {

// Accepts null, so InitHelp can pass optional children directly and needs its own check just where
// it goes on to a child's children.
void SetHelp(TQ_Quarvo* AObject, int AHelp) {
    if (AObject) AObject->SetHelpClassID(AHelp);
}

// The help topics of a fill sign and its two children.
void SetSignHelp(TQClass_GraphicSign* ASign, int ASignHelp, int ADefsHelp, int AColorsHelp) {
    if (!ASign) return;
    // A topic of zero or less leaves the sign's own topic as it is, while its two children still
    // get theirs.
    if (ASignHelp > 0) ASign->SetHelpClassID(ASignHelp);
    SetHelp(ASign->SignDefs(), ADefsHelp);
    SetHelp(ASign->Colors(), AColorsHelp);
}

// The trailing blank is part of the prefix. A source "-> A" names the frame query "A", whereas
// "->SMPREP" has no blank and does not match, which keeps the built-in sources apart from queries.
constexpr const char* FrameQueryPrefix = "-> ";

} // namespace

// Defaulted in this file, where the layout class held by the owning pointer is complete and can be
// deleted.
TQClass_DrawReport::~TQClass_DrawReport() = default;

// ---------------------------------------------------------------------------------------------------------------
// Persisted-object operations

void TQClass_DrawReport::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    // ReportParams() fetches its object by the index 2, so the index here and the one there have
    // to change together.
    InitQuarvoClass(TQClass_ReportParams::Class(), 2, 2);
}

void TQClass_DrawReport::InitRuntime() {
    inherited::InitRuntime();
    // CalcDraw and the alignment code use FFlexPages without a null check, so this must have run
    // before a calculation.
    FFlexPages = std::make_unique<TFlexPages>();
    FLegendItems = CreateRuntime<TQClass_LegendItems>(this);
    FGraphicDrawReport.reset();
    HorizontalAlignOffset = 0;
    VerticalAlignOffset = 0;
}

void TQClass_DrawReport::DoneRuntime() {
    // The element's own runtime objects go first and the inherited ones last, the reverse of
    // InitRuntime.
    FGraphicDrawReport.reset();
    FFlexPages.reset();
    FLegendItems.reset();
    inherited::DoneRuntime();
}

void TQClass_DrawReport::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (TQClass_GraphicBasic* basic = GetBasic()) basic->SetIdent(TQL_OType::QLOT_DrawReport);
}

// Walks down the settings tree and gives each part that exists its help topic. Parts that are null
// are skipped, so the method also works for a report whose type lacks some of them.
void TQClass_DrawReport::InitHelp() {
    SetHelpClassID(741);
    SetHelp(GetBasic(), 752);
    SetHelp(ReportParams(), 753);
    TQClass_Report* report = Report();
    // Without a report, just the element, its basic part and its parameters have received topics.
    if (!report) return;
    report->SetHelpClassID(755);
    if (TQClass_ReportDataSource* source = report->GetReportDataSource()) {
        source->SetHelpClassID(758);
        if (TQClass_PreSelection* preSelection = source->PreSelection()) {
            preSelection->SetHelpClassID(912);
            SetHelp(preSelection->Selectors(), 914);
        }
        SetHelp(source->TableSelection(), 918);
    }
    if (TQClass_ListComparison* comparison = report->GetListComparison()) {
        comparison->SetHelpClassID(872);
        SetHelp(comparison->ManualParams(), 901);
        SetHelp(comparison->AutoParams(), 2692);
    }
    if (TQClass_ReportStat* statistic = report->GetReportStat()) {
        statistic->SetHelpClassID(875);
        SetHelp(statistic->ManuellParams(), 893);
    }
    if (TQClass_ReportYearStat* yearStatistic = report->GetReportYearStat()) {
        yearStatistic->SetHelpClassID(3739);
        if (TQClass_ReportYearStatConfig* config = yearStatistic->Config()) {
            config->SetHelpClassID(3742);
            SetHelp(config->Font(), 3743);
        }
    }
    SetHelp(report->GetReportCols(), 761);
    // The bottom and the top footer share the same two topics, so one loop serves both.
    for (TQClass_ReportFooter* footer : {report->GetReportBottomFooter(), report->GetReportTopFooter()}) {
        if (!footer) continue;
        footer->SetHelpClassID(7189);
        SetHelp(footer->GetFooterLines(), 7191);
    }
    if (TQClass_QReportHeader* header = report->GetReportHeader()) {
        header->SetHelpClassID(4010);
        SetHelp(header->Font(), 4011);
        if (TQClass_SignOutLine* design = header->Design()) {
            SetSignHelp(design->Sign(), 4013, 4014, 4016);
            SetHelp(design->OutLine(), 4018);
        }
        SetHelp(header->Lines(), 4020);
    }
    if (TQClass_ReportLayout* layout = report->GetReportLayout()) {
        layout->SetHelpClassID(866);
        SetSignHelp(layout->BackGround(), 4440, 4442, 4444);
        SetHelp(layout->Boundaries(), 863);
        SetHelp(layout->HorLines(), 864);
        SetHelp(layout->VerLines(), 865);
    }
    if (TQClass_ReportLabor* labor = report->GetReportLabor()) {
        labor->SetHelpClassID(5326);
        SetHelp(labor->LaborLines(), 5327);
    }
    SetHelp(report->GetReportGrainConfigMain(), 6300);
    if (TQClass_ReportGrainConfigF* grainF = report->GetReportGrainConfigF()) {
        grainF->SetHelpClassID(6298);
        SetHelp(grainF->GetFont(), 6796);
        SetHelp(grainF->GetBackGround(), 6798);
        SetHelp(grainF->GetFontHeader(), 6797);
    }
    if (TQClass_ReportGrainConfigA* grainA = report->GetReportGrainConfigA()) {
        grainA->SetHelpClassID(6299);
        SetHelp(grainA->GetFont(), 6806);
        SetHelp(grainA->GetBackGround(), 6810);
        SetHelp(grainA->GetFontHeader(), 6808);
    }
}

QString TQClass_DrawReport::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    // An element without a name of its own, or without its basic part, is shown under the general
    // text that GetObjName also returns.
    return name.isEmpty() ? GetText(3033) : name;
}

QString TQClass_DrawReport::GetObjName() const {
    return GetText(3033);
}

void TQClass_DrawReport::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Resets the caller's structure to its defaults, whatever class is asked for, so no values
    // from an earlier query remain in it.
    ClipboardInfo = TTG_ClipboardInfo();
}

// Picks the settings object that matters for the current kind of report. A basic report leads to
// its columns, a calculated one to the part that belongs to its calculation; null means there is
// no preferred object.
TQ_Quarvo* TQClass_DrawReport::TreeViewUI_DefaultClass() const {
    TQClass_Report* report = Report();
    if (!report) return nullptr;
    using enum TGrfCalcReportType;
    if (report->GetReportType() == TGrfReportType::grfrp_basic) {
        TQClass_ReportColsDef* definition = report->GetReportColsDef();
        // When the columns are not defined manually, the definition that produces them is the
        // object to choose, ahead of the columns themselves.
        if (definition && definition->GetColumDefinitionType() != TReportColumDefinitionType::rcdft_Manually)
            return definition;
        return report->GetReportCols();
    }
    if (report->GetReportType() != TGrfReportType::grfrp_calculated) return nullptr;
    switch (report->GetCalcReportType()) {
    // With no calculation chosen yet, the report itself is returned, since the calculation type is
    // read from it.
    case grfcrp_unknown: return report;
    case grfcrp_ListCompare:
    case grfcrp_Statistic:
    case grfcrp_Labor:
    case grfcrp_Plausi: return report->GetReportCols();
    case grfcrp_YearStatistic: return report->GetReportYearStat();
    case grfcrp_GrainF: return report->GetReportGrainConfigF();
    case grfcrp_GrainA: return report->GetReportGrainConfigA();
    case grfcrp_GrainMain: return report->GetReportGrainConfigMain();
    case grfcrp_GrainFPre: return report->GetReportGrainConfigFPre();
    }
    // Reached for a calculation type that none of the cases names.
    return nullptr;
}

TQClass_ReportParams* TQClass_DrawReport::ReportParams() const {
    return GetObjectAs<TQClass_ReportParams>(2);
}

TQClass_Report* TQClass_DrawReport::Report() const {
    const TQClass_ReportParams* params = ReportParams();
    // Null at either step, parameters or report, comes out as null, so callers need a single
    // check.
    return params ? params->GetReport() : nullptr;
}

// Takes ownership of the layout and replaces the earlier one. Passing null just removes the
// current layout.
void TQClass_DrawReport::SetGraphicDrawReport(std::unique_ptr<TQClass_GraphicDrawReport> ALayout) {
    FGraphicDrawReport = std::move(ALayout);
    // The layout has to know this element as its parent; CreateElementPictures sets the same link
    // for the layouts it builds itself.
    if (FGraphicDrawReport) FGraphicDrawReport->ParentQuarvo = this;
}

// ---------------------------------------------------------------------------------------------------------------
// Calculation

bool TQClass_DrawReport::HasPict() const {
    // A layout that was built but has no lines counts as no picture, so CalcDraw and
    // GetProblemInfo treat it like a missing one.
    return FGraphicDrawReport && FGraphicDrawReport->GetLines()->Count() > 0;
}

int TQClass_DrawReport::CALC_GetPageCount() {
    // Before InitRuntime and after DoneRuntime there is no page table, and the element then counts
    // as one page.
    return FFlexPages ? FFlexPages->PageCount : 1;
}

bool TQClass_DrawReport::DrawHeadersWithoutData() const {
    const TQClass_Report* report = Report();
    const TQClass_QReportHeader* header = report ? report->GetReportHeader() : nullptr;
    return header && header->HeaderWithoutData();
}

bool TQClass_DrawReport::IsMergeAllMFrameObjectsStatistic() const {
    const TQClass_Report* report = Report();
    // The null check on the report stands before the call on it, and evaluation stops at the first
    // false condition.
    return INFO_IsPartOfMFrame() && report && report->UseMergedMFrameStatistic();
}

bool TQClass_DrawReport::DisableMFrameObjektListWork() const {
    const TQClass_Report* report = Report();
    // Three conditions must hold together: the element is part of an M frame, the report is an
    // object query, and it is a basic report.
    return INFO_IsPartOfMFrame() && report && report->IsReportQOMQuery() &&
           report->GetReportType() == TGrfReportType::grfrp_basic;
}

void TQClass_DrawReport::CreateElementPictures() {
    // The old layout goes first, so each early return below leaves the element without lines
    // instead of with outdated ones.
    FGraphicDrawReport.reset();
    TQClass_Report* report = Report();
    if (!report) return;
    // Done before the data check, so the title translation is reset even when there is no data to
    // build from.
    if (TQClass_ReportCols* cols = report->GetReportCols()) cols->ResetTitleTranslation();
    if (!GetDATA_MesData()) return;
    // Clears the mark before the build, so column widths prepared for the previous layout are not
    // taken as still valid.
    FColWidePrepared = false;
    TQClass_PreSelection* preSelection = report->GetReportDataSource()->PreSelection();
    auto loops = CreateRoot<TQClass_StringList>();
    // A selector comes back when the pre-selection is to be run once per value; the values are
    // then in loops. Null means one ordinary build.
    const TQClass_Selector* loopSelector = preSelection ? preSelection->GetLOOPSelection(*loops) : nullptr;
    std::unique_ptr<TQClass_GraphicDrawReport> layout;
    if (!loopSelector) {
        layout = BuildReportLayout();
    } else {
        TQ_Quarvo* instance = QView_FindSelectorInstance(loopSelector->SelectorName());
        // String property 5 of the instance is overwritten in each pass below, so its present
        // value is kept here for the restore.
        const QString instanceDefault = instance ? instance->GetPVString(5) : QString();
        // Declared before the restore object on purpose: locals are destroyed in reverse order, so
        // this copy still exists when the destructor assigns it back.
        const std::unique_ptr<TQ_Quarvo> savedSelection = preSelection->CreateRootClassCopy();
        // the selector instance and the pre-selection are restored also when a build raises
        struct TRestore {
            TQ_Quarvo* Instance;
            QString Default;
            TQClass_PreSelection* Selection;
            const TQ_Quarvo* Saved;
            ~TRestore() {
                // The instance is optional, the pre-selection is not: a loop selector can come
                // just from an existing pre-selection, so the next line needs no check.
                if (Instance) Instance->SetPVString(5, Default);
                Selection->AssignClass(Saved);
            }
        } restore{instance, instanceDefault, preSelection, savedSelection.get()};
        for (int i = 0; i < loops->Count(); ++i) {
            const QString entry = loops->GetString(i);
            // The value must be in place before BuildReportLayout runs, as each pass builds the
            // report for that one value.
            preSelection->SetLOOPSelection(entry);
            if (instance) {
                const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
                // The part after the first tab goes to the instance: "A", tab, "B" gives "B". An
                // entry without a tab gives an empty string.
                instance->SetPVString(5, tab < 0 ? QString() : entry.mid(tab + 1));
            }
            std::unique_ptr<TQClass_GraphicDrawReport> built = BuildReportLayout();
            // A value that yields no layout adds nothing, and the loop goes on with the next one.
            if (!built) continue;
            // The first layout built becomes the result and keeps its own columns and header;
            // later passes contribute their lines to it. If no pass succeeds, the result stays
            // null.
            if (!layout)
                layout = std::move(built);
            else
                layout->AddLines(*built->GetLines());
        }
    }
    FGraphicDrawReport = std::move(layout);
    if (FGraphicDrawReport) {
        FGraphicDrawReport->ParentQuarvo = this;
        // Run on the merged layout, after the loop, so the row-count macro is handled with the
        // lines of all passes present.
        FGraphicDrawReport->ParseRowCountMacro();
        CheckPictureDocuments();
    }
    // Outside the check on purpose: the legend is derived from the column settings, not from the
    // layout, and is rebuilt even if no layout resulted.
    LEGEND_FinalCalculation();
}

// Measures the layout made by CreateElementPictures, without building one. A null CalcDC is
// allowed, and a context is then made here.
void TQClass_DrawReport::CalcDraw(TQuarvoDC* CalcDC) {
    TFrameScope frameScope(*this);
    // Starts as failed; success is set further down, and solely after a layout with lines was
    // paginated without an error.
    CalcOK = false;
    CalcError = 0;
    FFlexPages->Clear();
    TQClass_Report* report = Report();
    TQClass_GraphicBasic* basic = GetBasic();
    if (report && basic) {
        report->PrepareColWide();
        // Follows PrepareColWide so that the layout's column defaults are refreshed from columns
        // whose widths have been prepared.
        if (FGraphicDrawReport) FGraphicDrawReport->RefreshColumnDefaults(*report->GetReportCols());
        if (HasPict()) {
            TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
            auto measuring = CreateRuntime<TQClass_DrawText>(this);
            measuring->PrepareSimpleText(this, basic->Layer(), nullptr);
            // The render canvas is looked up just when the caller gave no context. If there is
            // none either, the reference canvas serves for measuring.
            QPainter* canvas = CalcDC ? nullptr : GetRenderCanvas(this);
            TQuarvoDC ownContext(canvas ? canvas : GetReferenceCanvas());
            TQuarvoDC* context = CalcDC ? CalcDC : &ownContext;
            const TRect margin = report->GetReportLayout()->CellMarginRect();
            // Comes before Paginate, which gets the same measuring text, coordinates, context and
            // margins and has to leave room for the header on a page.
            FGraphicDrawReport->CalculateHeaderHeight(*measuring, &world, context, margin);
            const int maxWidth = Paginate(*measuring, &world, context, margin);
            CalcOK = CalcError == 0;
            // A width below 1 is replaced by 50 so the element keeps a usable extent: 0 becomes
            // 50, while 1 stays 1.
            basic->SetXWide(maxWidth < 1 ? 50 : maxWidth);
            // Needs the finished layout and page count, so it has to follow Paginate.
            CalculateAlignOffsets();
        } else if (DrawHeadersWithoutData()) {
            // With no lines to measure, the width comes from the sum of the column widths. CalcOK
            // stays false on this path.
            const int width = report->GetReportCols()->GetSumColWidthDynamic(0);
            basic->SetXWide(width < 1 ? 50 : width);
        }
    }
    // Runs on every path, with or without a picture, after the width has been set that the world
    // coordinates depend on.
    CalcWorldCoord();
    inherited::CalcDraw();
    FrameCALC_ChildUpdated(TQL_PUType::QLPU_NoMaster);
}

// Precondition: the layout exists, as it is dereferenced below without a check. CalcDraw calls
// this just inside its HasPict() branch.
void TQClass_DrawReport::CalculateAlignOffsets() {
    HorizontalAlignOffset = 0;
    const TQClass_Report* report = Report();
    const bool basic = report && report->GetReportType() == TGrfReportType::grfrp_basic;
    const TQClass_ReportColsDef* definition = report ? report->GetReportColsDef() : nullptr;
    // A horizontal shift applies to a basic report whose width is not fixed and whose alignment is
    // not left; otherwise the offset stays at zero.
    if (basic && definition && !definition->UseReportWidthFixed() &&
        definition->GetReportHorizontalAlign() != TReportHorizontalAlign::rha_Left) {
        int removed = 0;
        const TQClass_QReportColumnDefaults* defaults = FGraphicDrawReport->GetColumnDefaults();
        for (int i = 0; i < defaults->Count(); ++i) {
            const TQClass_ReportColParams* params = defaults->Default(i)->ColParams();
            // The width of columns without content is what the report can be shifted by. Empty
            // columns of 30 and 20 give 50: a centred report moves by 25, a right-aligned one by
            // 50.
            if (params->IsEmptyColumn) removed += params->ColumnWidthDynamic;
        }
        HorizontalAlignOffset =
            definition->GetReportHorizontalAlign() == TReportHorizontalAlign::rha_Center ? removed / 2 : removed;
    }
    // A report without a column definition is treated as aligned to the top.
    const TReportVerticalAlign vertical =
        definition ? definition->GetReportVerticalAlign() : TReportVerticalAlign::rva_Top;
    // The vertical offset already holds a distance when this point is reached, and the alignment
    // decides how much is kept. For 80 that is 0 at the top or with several pages, 40 when
    // centred, and the full 80 otherwise.
    if (!basic || FFlexPages->PageCount > 1 || vertical == TReportVerticalAlign::rva_Top)
        VerticalAlignOffset = 0;
    else if (vertical == TReportVerticalAlign::rva_Center)
        VerticalAlignOffset /= 2;
}

int TQClass_DrawReport::GetDataSourceType() const {
    // The lookups used here are not const members, though this method is; the cast lets a const
    // query call them.
    auto* self = const_cast<TQClass_DrawReport*>(this);
    TQClass_LoadedQuarvoObject* loaded = self->GetDATA_FirstObject();
    const TQClass_QuarvoObject* object = loaded ? loaded->LoadedObject : nullptr;
    const TQClass_Report* report = Report();
    // Zero stands for no known type, here because no object is loaded or there is no report.
    if (!object || !report) return 0;
    if (report->IsReportGrain()) return 9;
    // The comparisons below work on this resolved description, not on the text as entered. The
    // built-in names are tested first, ahead of the search for a table of the same name.
    const QString desc = self->GetFinalLogDataSourceDesc(report->GetReportDataSource()->DataSource());
    if (SameText(desc, QStringLiteral("->SMPREP"))) return 9;
    if (SameText(desc, QStringLiteral("->FILREP"))) return object->WELL_GetFILTabType();
    if (SameText(desc, QStringLiteral("->LOCREP")) || SameText(desc, QStringLiteral("->INVREP"))) return 1;
    // A frame query is recognised by its prefix alone, whatever name follows, and has no table
    // type.
    if (SameText(desc, QStringLiteral("->UTQREP")) || desc.startsWith(QLatin1String(FrameQueryPrefix))) return 0;
    const int type = object->TABLES_FindDataStructureType(desc);
    if (type != 0) return type;
    // Without a table of that name in the object the core structure of that name decides.
    const TQClass_ObjectTypeDefinitions* definitions = self->DATA_GetObjectTypeDefinitions();
    // Both the definitions and the structure may be missing; either case ends in zero.
    const TQClass_TableStructure* core = definitions ? definitions->FindDefinitionsCoreStructure(desc) : nullptr;
    return core ? core->GetDescription()->Tab_Type() : 0;
}

// Answers 1 for whatever is not one of the two named sources, including an element without a
// report.
quint32 TQClass_DrawReport::GetDataSourceInvType() {
    const TQClass_Report* report = Report();
    if (!report) return 1;
    const QString desc = GetFinalLogDataSourceDesc(report->GetReportDataSource()->DataSource());
    if (SameText(desc, QStringLiteral("->SMPREP"))) return 9;
    if (SameText(desc, QStringLiteral("->FILREP"))) return 8;
    return 1;
}

// ---------------------------------------------------------------------------------------------------------------
// Services

void TQClass_DrawReport::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    GetProblemInfoFrameObjects(ProblemInfo);
    // Nothing is reported without a database, where a report cannot be expected to have data, nor
    // after a successful calculation.
    if (!GetDATA_Database() || CalcOK) return;
    // With lines present, the calculation itself failed, and just the page limit has a message
    // here. Without lines, the missing content is the problem.
    if (HasPict()) {
        if (CalcError == CalcErrorTooManyPages) {
            ProblemInfo.TheProblem = 1191;
            ProblemInfo.TheLoesung = 1576;
        }
    } else {
        ProblemInfo.TheProblem = 2719;
    }
}

// Tells whether a changed setting alters the lines themselves, so that a new layout is needed. A
// null sender gives false.
bool TQClass_DrawReport::ChangeRebuildsPictures(const TQ_Quarvo* Sender) {
    // The walk begins at the sender's parent and goes up to the root. A font inside a grain
    // configuration is found through that configuration.
    for (const TQ_Quarvo* owner = Sender ? Sender->ParentQuarvo : nullptr; owner; owner = owner->ParentQuarvo) {
        const ClassInfo* type = owner->ClassType();
        for (const ClassInfo* rebuilding :
             {TQClass_QReportCellDesign::Class(), TQClass_ReportYearStat::Class(), TQClass_ReportGrainConfigA::Class(),
              TQClass_ReportGrainConfigF::Class(), TQClass_ReportGrainConfigMain::Class(),
              TQClass_ReportLaborLineText::Class(), TQClass_ReportFooterLine::Class()})
            if (type->InheritsFrom(rebuilding)) return true;
    }
    return false;
}

// Returns true when the rebuild has already recalculated and redrawn, which tells both callers to
// leave out the inherited handling.
bool TQClass_DrawReport::RebuildOrRefreshAfterChange(const TQ_Quarvo* Sender) {
    if (ChangeRebuildsPictures(Sender)) {
        PropertyChangeCalcDrawPictDC();
        return true;
    }
    const TQClass_Report* report = Report();
    if (FGraphicDrawReport && report) {
        // The lines stay valid here, but the layout holds column and header settings of its own,
        // which must be brought up to date before the inherited redraw uses them.
        FGraphicDrawReport->RefreshColumnDefaults(*report->GetReportCols());
        FGraphicDrawReport->RefreshHeader(report->GetReportHeader());
    }
    return false;
}

void TQClass_DrawReport::PropertyChangeRedraw(TQ_Quarvo* Sender) {
    if (!RebuildOrRefreshAfterChange(Sender)) inherited::PropertyChangeRedraw(Sender);
}

void TQClass_DrawReport::PropertyChangeCalcDraw(TQuarvoDC* CalcDC, TQ_Quarvo* Sender) {
    if (!RebuildOrRefreshAfterChange(Sender)) inherited::PropertyChangeCalcDraw(CalcDC, Sender);
}

void TQClass_DrawReport::LoadSgnSymTabs(const QString& ChangeQUARDEF) {
    if (TQClass_ReportParams* params = ReportParams()) params->LoadSgnSymTabs(ChangeQUARDEF);
}

// New data is needed when a text that goes into the cells or titles exists in more than one
// language.
bool TQClass_DrawReport::LanguageChangedNeedsDATARefresh() const {
    const TQClass_Report* report = Report();
    const TQClass_ReportCols* cols = report ? report->GetReportCols() : nullptr;
    const auto several = [](const TQClass_LocalizeStrings* AStrings) {
        // A single entry reads the same in each language, so the test starts at two.
        return AStrings && AStrings->Count() > 1;
    };
    // Testing cols in the loop condition makes a missing report or column list end in false
    // without a separate check.
    for (int i = 0; cols && i < cols->ColumnCount(); ++i) {
        const TQClass_ReportCol* column = cols->Column(i);
        if (several(column->TextParams()->Text_LocalizeStrings())) return true;
        const TQClass_ReportColParams* params = column->ColParams();
        // The localized title strings matter just for columns with an RTF title; the others are
        // done after the check of their text.
        if (!params->UseRTFColumnTitle()) continue;
        const TQClass_ReportColHeaderText* header = params->ReportColHeaderText();
        if (header && (several(header->TitleRTF_LocalizeStrings()) || several(header->Title_LocalizeStrings())))
            return true;
    }
    return false;
}

void TQClass_DrawReport::INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) {
    const TQClass_Report* report = Report();
    // GetListComparison() is dereferenced in the next line, which relies on the IsListComparison()
    // test made here.
    if (!CalcVars || !report || !report->IsListComparison()) return;
    const TQClass_ListComparisonBase* base = report->GetListComparison()->GetBase();
    if (!base) return;
    const auto add = [CalcVars](int AID, const QString& AValue) {
        // An ID that is already present keeps its value, so a variable set by an earlier caller
        // wins and calling this twice adds no duplicates.
        for (int i = 0; i < CalcVars->Count(); ++i)
            if (CalcVars->At(i)->ID == AID) return;
        auto variable = std::make_unique<TLTO_CalculatedLocTypeVar>();
        variable->ID = AID;
        variable->Value = AValue;
        CalcVars->Add(std::move(variable));
    };
    add(40, base->ListGroup());
    add(41, base->Listname());
}

TQClass_GraphicElementar* TQClass_DrawReport::QView_IAmQVClassHandler(TQ_Quarvo* Config) {
    const TQClass_Report* report = Report();
    if (!Config || !report) return nullptr;
    // The report's own quick-view settings are tried first. A selector element is accepted
    // afterwards, if the data source has at least one quick-view selector.
    if (ReportHandlesQVConfig(*report, *Config)) return this;
    if (dynamic_cast<TQClass_QVC_SelectionSelElement*>(Config)) {
        TStringList selectors;
        if (QView_HasQVSelectors(selectors)) return this;
    }
    return nullptr;
}

bool TQClass_DrawReport::QView_PrepareConfigClass(TQ_Quarvo* Config) {
    const TQClass_Report* report = Report();
    return Config && report && FillReportQVConfig(*report, *Config);
}

void TQClass_DrawReport::QView_DoPropChange(TQ_Quarvo* Config, int) {
    TQClass_Report* report = Report();
    // The costly rebuild takes place just when the configuration was applied to the report;
    // otherwise the element stays as it is.
    if (Config && report && ApplyReportQVConfig(*report, *Config)) CreateElementPicturesCalcDrawDC();
}

bool TQClass_DrawReport::QView_HasQVSelectors(TStringList& List) {
    const TQClass_Report* report = Report();
    if (!report) return false;
    const TQClass_ReportDataSource* source = report->GetReportDataSource();
    // Both results are stored before they are combined. With the calls written inside the ||, a
    // hit in the pre-selection would skip the table selection, and its selectors would be missing
    // from List.
    const bool preSelection = source->PreSelection()->HasQVSelectors(&List);
    const bool tableSelection = source->TableSelection()->HasQVSelector(&List);
    return preSelection || tableSelection;
}

bool TQClass_DrawReport::QView_SelectorParamChange(const QString& SelectorName, const QString& SelectorParam) {
    TQClass_Report* report = Report();
    if (!report) return false;
    TQClass_ReportDataSource* source = report->GetReportDataSource();
    // Kept in separate variables for the same reason: both selections must be told the new
    // parameter, even if the first already reports a change.
    const bool preSelection = source->PreSelection()->HasChangedQVSelectors(SelectorName, SelectorParam);
    const bool tableSelection = source->TableSelection()->HasChangedQVSelector(SelectorName, SelectorParam);
    return preSelection || tableSelection;
}

void TQClass_DrawReport::PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) {
    int page = 1;
    const TQClass_GraphicBasic* basic = GetBasic();
    // CheckDrawReport comes last, after the tests for the arguments and the basic part. Past this
    // line the layout is used without a further check.
    if (!World || !LinkMapItems || !basic || !CanDrawReport() || !CheckDrawReport(page)) return;
    const TQClass_QReportLines* lines = FGraphicDrawReport->GetLines();
    // x and y follow the drawn table, from the top of the page's first line and the element's left
    // edge. They must advance as the drawing does, or the links lie beside their cells.
    int y = PageLinesTop(page);
    for (int i = FFlexPages->BeginPic(page); i <= FFlexPages->EndPic(page); ++i) {
        const TQClass_QReportLine* line = lines->Line(i);
        if (!line) break;
        int x = basic->XPos();
        const TQClass_QReportCells* cells = line->Cells();
        for (int c = 0; c < cells->Count(); ++c) {
            const TQClass_QReportCell* cell = cells->Cell(c);
            // The width is asked for with the cell's index and the cell itself, so it need not
            // equal the width of a single column.
            const int width = FGraphicDrawReport->GetCellWide(c, cell);
            const auto* link = dynamic_cast<const TQClass_QLLinkParams*>(cell->QLLinkParams());
            // A cell gets a link area when it has link parameters and these contain a URL part;
            // other cells merely move x along.
            if (link && !link->URLParams().isEmpty()) {
                auto* item = LinkMapItems->AddClassToCollection<TQClass_LinkMapItem>();
                // The rectangle is built in world units and converted as a whole. x 100, y 200,
                // width 40 and line height 10 give 100, 200, 140, 210 before the conversion.
                const TRect device = World->ConWRect(TRect{x, y, x + width, y + line->GraphicLineHeight});
                item->SetRectangle(device.Left, device.Top, device.Right, device.Bottom);
                item->SetQuarvoServiceAction(link->QuarvoServiceAction());
                item->SetURLParams(link->URLParams());
                item->SetHREFMacro(link->HREFMacro());
                item->SetHintText(cell->CellText());
                item->SetClientJumpPageNumber(quint16(link->ClientJumpPageNumber));
            }
            // Advanced for cells without a link as well, so the following cells keep their
            // position.
            x += width;
        }
        y += line->GraphicLineHeight;
    }
}

void TQClass_DrawReport::LEGEND_FinalCalculation() {
    // Emptied before the checks, so a report that is no longer a basic one does not keep old
    // entries.
    FLegendItems->FreeAll();
    const TQClass_Report* report = Report();
    if (!report || report->GetReportType() != TGrfReportType::grfrp_basic) return;
    const TQClass_ReportCols* cols = report->GetReportCols();
    for (int i = 0; i < cols->ColumnCount(); ++i) {
        const TQClass_ReportCol* column = cols->Column(i);
        const TQClass_ReportColParams* params = column->ColParams();
        const TQClass_ReportColLegendText* legend = column->ReportColLegendText();
        // A column without content gets no entry, unless its legend settings ask for one in any
        // case.
        if (params->IsEmptyColumn && !(legend && legend->ShowAlways())) continue;
        // The symbol below is set as plain text, so an RTF title has to lose its formatting codes
        // first.
        const QString title = params->UseRTFColumnTitle() ? RTFToPlainText(params->ColumnTitleRTF(), true)
                                                          : params->ColumnTitle();
        if (title.isEmpty()) continue;
        auto* item = FLegendItems->AddClassToCollection<TQClass_LegendItem>();
        // The column title becomes the symbol and the legend text its explanation. Without legend
        // settings the explanation is empty, but the entry is still made.
        item->SetText(legend ? legend->LegendText() : QString());
        auto* symbol = item->LegendSymbols()->AddClassToCollection<TQClass_SymbolText>();
        symbol->SetUseRTFText(false);
        symbol->SetSymbolTextValue(title);
    }
}

void TQClass_DrawReport::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList& List) {
    TQClass_Report* report = Report();
    if (!report) return;
    TQClass_ReportDataSource* source = report->GetReportDataSource();
    const QString text = source->FullDataSource();
    if (!text.startsWith(QLatin1String(FrameQueryPrefix))) return;
    // The match is exact, including case. With the old name "A" and the new name "B", "-> A"
    // becomes "-> B", while "-> AB" stays. An empty old name renames nothing and just collects.
    if (!OldName.isEmpty() && text == QLatin1String(FrameQueryPrefix) + OldName)
        source->SetDataSource(QLatin1String(FrameQueryPrefix) + NewName);
    // Read again after the renaming, so the list receives the name now in force.
    List.Add(source->FullDataSource());
}

// ---------------------------------------------------------------------------------------------------------------
// The calculation by call and the exports

void TQClass_DrawReport::DATA_DefineCols(const TStringList& AMacroCollection) {
    TQClass_Report* report = Report();
    if (!report) return;
    TQClass_ReportCols* cols = report->GetReportCols();
    // Replaces the columns instead of adding to them: one column per macro, in list order. An
    // empty collection leaves the report without columns.
    cols->FreeAll();
    for (int i = 0; i < AMacroCollection.Count(); ++i)
        cols->AddClassToCollection<TQClass_ReportCol>()->TextParams()->SetText(AMacroCollection.Strings(i));
}

void TQClass_DrawReport::GetContentSeparated(TStringList& AList, QChar ADelimiter, bool ARemoveLineFeeds) {
    // Without a layout the caller's list stays untouched; it is not cleared.
    if (FGraphicDrawReport) FGraphicDrawReport->GetContentSeparated(AList, ADelimiter, ARemoveLineFeeds);
}

void TQClass_DrawReport::GetContentTable(TQClass_Table& ATable) {
    if (FGraphicDrawReport) FGraphicDrawReport->GetContentTable(ATable);
}

int TQClass_DrawReport::ReportColumnCount() {
    const TQClass_Report* report = Report();
    return report ? report->GetReportCols()->ColumnCount() : 0;
}

TReportColumnTitleSource TQClass_DrawReport::ReportColumnTitleSource(int AColumn) {
    const TQClass_Report* report = Report();
    const TQClass_ReportCol* column = report ? report->GetReportCols()->Column(AColumn) : nullptr;
    // An unknown column or a missing report gives a source with default values, not an error.
    if (!column) return {};
    const TQClass_ReportColParams* params = column->ColParams();
    return {params->ColumnName(), params->GetFinalTitle(), params->UseRTFColumnTitle(), column->TextParams()->Text()};
}

int TQClass_DrawReport::ReportLineCount() {
    return FGraphicDrawReport ? FGraphicDrawReport->GetLines()->Count() : 0;
}

int TQClass_DrawReport::ReportCellCount(int ALine) {
    const TQClass_QReportLine* line = FGraphicDrawReport ? FGraphicDrawReport->GetLines()->Line(ALine) : nullptr;
    return line ? line->Cells()->Count() : 0;
}

QString TQClass_DrawReport::ReportCellText(int ALine, int ACell) {
    return FGraphicDrawReport ? FGraphicDrawReport->GetCellText(ACell, ALine) : QString();
}

bool TQClass_DrawReport::ReportColumnDefault(int AColumn, quint8& ACellTextFormat, quint8& AHorAlign) {
    const TQClass_QReportColumnDefault* column =
        FGraphicDrawReport ? FGraphicDrawReport->GetColumnDefault(AColumn) : nullptr;
    // On false both output parameters keep the caller's values, so the result must be checked
    // before they are read.
    if (!column) return false;
    ACellTextFormat = column->ColParams()->CellTextFormat();
    AHorAlign = column->ColParams()->HorAlign();
    return true;
}

bool TQClass_DrawReport::ReportCellDesignTextAlign(int ALine, int ACell, quint16& ATextAlign) {
    // The layout takes the cell index first and the line index second, the reverse of this
    // method's own parameters.
    const TQClass_QReportCell* cell = FGraphicDrawReport ? FGraphicDrawReport->GetCell(ACell, ALine) : nullptr;
    const TQClass_GraphicCellDesign* design = cell ? cell->CellDesign() : nullptr;
    // A cell without a design of its own gives false and leaves ATextAlign unchanged.
    if (!design) return false;
    ATextAlign = design->Font()->TextAlign();
    return true;
}

namespace {

// The parts of AText between the delimiters, each trimmed of blanks and control characters; empty parts dropped.
QStringList SplitTrimmed(const QString& AText, QChar ADelimiter) {
    QStringList parts;
    for (const QString& part : AText.split(ADelimiter)) {
        const QString trimmed = Trim(part);
        if (!trimmed.isEmpty()) parts << trimmed;
    }
    return parts;
}

} // namespace

void TQClass_DrawReport::IntExportToAGS(TStringList& List, qint32& ColumnCount) {
    if (!FGraphicDrawReport) return;
    const TQClass_Report* report = Report();
    const TQClass_ReportCol* first = report ? report->GetReportCols()->Column(0) : nullptr;
    // The title rows are written while the column count is still 0. A caller that passes the count
    // on from report to report thus gets the header once, followed by the data lines of each.
    if (ColumnCount == 0 && first) {
        const QStringList header = SplitTrimmed(first->ColParams()->GetFinalTitle(), QChar(13));
        for (const QString& row : header) List.Add(row);
        // The second title row lists the fields, so its parts give the count. A title of "G",
        // character 13, "A, B, C" adds two rows and sets ColumnCount to 3. With fewer than two
        // rows it stays 0.
        if (header.size() >= 2) ColumnCount = qint32(SplitTrimmed(header[1], QLatin1Char(',')).size());
    }
    // The comma is fixed here, independent of the list separator in the format settings that
    // PORTAL_RenderText uses.
    FGraphicDrawReport->GetContentSeparated(List, QLatin1Char(','), false);
}

QString TQClass_DrawReport::PORTAL_RenderText() {
    if (!FGraphicDrawReport) return QString();
    TStringList lines;
    FGraphicDrawReport->GetContentSeparated(lines, FormatSettings.ListSeparator, false);
    // Lines are joined with CR LF between them, so the text does not end with a line break.
    return lines.ToQStringList().join(QLatin1String("\r\n"));
}

void TQClass_DrawReport::ReportAddAGSLines(TStringList& ALines, qint32& AColumnCount) {
    IntExportToAGS(ALines, AColumnCount);
}

QString TQClass_DrawReport::ReportDataSource() {
    const TQClass_Report* report = Report();
    // Returns the source as FullDataSource() gives it, without the resolving step that
    // GetDataSourceType applies.
    return report ? report->GetReportDataSource()->FullDataSource() : QString();
}

void TQClass_DrawReport::SetReportDataSource(const QString& ADataSource) {
    // Changes the setting alone; an existing layout stays until CreateElementPictures runs again.
    if (TQClass_Report* report = Report()) report->GetReportDataSource()->SetDataSource(ADataSource);
}

} // namespace quarvo
