// The document-wide walks of the graphic document over its element list: the first calculation and the full
// recalculation, the variables of macro texts, legends, map pictures, data links, and the small questions about the
// document and where its file lies.
#include "document/TQClass_Graphic.h"

#include "base/EQuarvoError.h"
#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/IQuarvoReportCalculation.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicEditing.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_ReportTableExport.h"
#include "platform/DateTime.h"
#include "platform/LeastForm.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "primitives/TQ_RenderCanvas.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "shell/TQOM_Elementar.h"

#include <cmath>
#include <functional>

namespace quarvo {

namespace {

using graphic_editing::TopLevel;

// Walks the element list to calculate the document, fill macro variables, pass on map and data
// changes, and answer questions about its contents. The walks differ in reach: some visit only the
// top level, some go one group deep, and AnyElementNested goes to every depth. Questions stop at
// the first hit, while refreshes visit all candidates and report whether one of them reacted.
// Single-frame lookups rest on FirstSingleFrameOf, so a second single frame is not consulted
// there. The first calculation loads the embedded layouts before anything is drawn, so their
// elements take part in it.
constexpr quint16 LayoutListClassNumber = 202;
constexpr quint16 CrossSectionClassNumber = 223;
constexpr quint16 SectionSceneClassNumber = 221;
constexpr quint16 PictureElementClassNumber = 148;
constexpr quint16 VarPictureElementClassNumber = 212;
constexpr quint16 ReportElementClassNumber = 250;
// The character that stands for a backslash of the folder in macro texts.
constexpr QChar FolderDelimiterMark(17);

TQL_OType KindOf(const TQClass_GraphicElementar* AElement) {
    return TQClass_MultiSelectedObjects::KindOf(AElement);
}

// Every element at every depth, depth first in list order, until Do answers true; whether it did.
bool AnyElementNested(TQClass_GraphicObjects* AElements, const std::function<bool(TQClass_GraphicElementar&)>& Do) {
    // The element is tested before its children. For a group G with child a, followed by b, the
    // order is G, a, b. A visitor that has to reach every element must answer false each time, as
    // true ends the walk at all levels.
    for (TQClass_GraphicElementar* element : TopLevel(AElements)) {
        if (Do(*element)) return true;
        if (AnyElementNested(TQClass_GraphicObjects::GroupObjectsOf(element), Do)) return true;
    }
    return false;
}

bool IsObjectFrameKind(TQL_OType AKind) {
    return AKind == TQL_OType::QLOT_SObjectFrame || AKind == TQL_OType::QLOT_MObjectFrame;
}

TQClass_SObjectFrame* FirstSingleFrameOf(const TQClass_Graphic& AGraphic) {
    // Only the top level is searched, and a multi-object frame is passed over. Null means that the
    // document has no single frame there.
    for (TQClass_GraphicElementar* element : TopLevel(AGraphic.GraphicObjects()))
        if (auto* frame = dynamic_cast<TQClass_SObjectFrame*>(element)) return frame;
    return nullptr;
}

// The element is of the class with that number or of a class derived from it.
bool IsOfClass(const TQClass_GraphicElementar* AElement, quint16 AClassNumber) {
    return AElement && AElement->IsClassType(AClassNumber);
}

// The top-level elements and the children of top-level groups (nested groups are not examined).
bool AnyTopOrGroupChild(const TQClass_GraphicObjects* AElements,
                        const std::function<bool(const TQClass_GraphicElementar&)>& Test) {
    for (TQClass_GraphicElementar* element : TopLevel(AElements)) {
        if (Test(*element)) return true;
        // A hit needs the element itself or a direct child. An element inside a group that lies in
        // a top-level group is not seen, so false does not prove that the document has none.
        for (TQClass_GraphicElementar* child : TopLevel(TQClass_GraphicObjects::GroupObjectsOf(element)))
            if (Test(*child)) return true;
    }
    return false;
}

// The variable is added even when the value is empty, so the ID exists in the collection with an
// empty text. The collection takes ownership.
void AddVar(TLTO_CalculatedLocTypeVars& Vars, int AID, const QString& AValue) {
    auto var = std::make_unique<TLTO_CalculatedLocTypeVar>();
    var->ID = AID;
    var->Value = AValue;
    Vars.Add(std::move(var));
}

} // namespace

// ---- first calculation and recalculation ----

void TQClass_Graphic::CALC_Initialization() {
    // The destructor does the closing work, so selection, active layer and database choices are
    // reset on every way out, also when a step below throws.
    struct TCleanUp {
        TQClass_Graphic& Graphic;
        ~TCleanUp() {
            Graphic.Q4_ResetAllSelection();
            Graphic.Q4_ShowActLayer();
            if (QuarvoApplication && QuarvoApplication->Databases())
                QuarvoApplication->Databases()->ResetChooseRenameDatabases();
        }
    } cleanUp{*this};
    // Comes first so that the merged elements are present for the class refresh and the drawing
    // calculation. A temporary embedded document loads its own embedded layouts at this step too.
    EMDLAYOUTS_LoadLayouts();
    QView_RefreshClasses();
    CalcAllDraw(GetRenderCanvas(this), true);
    try {
        LoadUsedSgnTabs(QString());
    } catch (const std::exception&) {
        // a library that cannot be loaded leaves its signs drawn as missing
    }
}

void TQClass_Graphic::FullReCalculation(bool ClearFrameQueryParams) {
    // Only top-level groups hold data to refresh, so other elements are passed over. The pages are
    // set once, after all groups have been refreshed.
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (auto* group = dynamic_cast<TQClass_GraphicGroup*>(element)) group->DATA_Refresh(ClearFrameQueryParams);
    SetGRLPagesC();
}

void TQClass_Graphic::CALC_SelectorContentTextElements() {
    // The visitor answers false throughout, so the walk reaches every variable text at every
    // depth. Only texts flagged with selector content get their pictures calculated again.
    AnyElementNested(GraphicObjects(), [](TQClass_GraphicElementar& AElement) {
        if (KindOf(&AElement) == TQL_OType::QLOT_DrawVarText && AElement.HasSelectorContent)
            AElement.CreateElementPicturesCalcDrawDC();
        return false;
    });
}

QString TQClass_Graphic::GetAreaClassification(TQ_Quarvo* Record) {
    // The text stays empty when there is no single frame or when that frame has no matching chart.
    QString text;
    CALC_AreaClassification(text, Record);
    return text;
}

void TQClass_Graphic::CALC_AreaClassification(QString& Text, TQ_Quarvo* ARecord) {
    // Only the first single frame is asked for the chart. Without one, Text keeps what the caller
    // put into it.
    TQClass_SObjectFrame* frame = FirstSingleFrameOf(*this);
    if (TQClass_GraphicElementar* chart =
            frame ? frame->FIND_ElementByIdent(TQL_OType::QLOT_DrawQDChart, QString()) : nullptr)
        chart->CALC_AreaClassification(Text, ARecord);
}

// ---- variables of macro texts ----

void TQClass_Graphic::FillCalculatedVariables(TLTO_CalculatedLocTypeVars& Vars) {
    const TQClass_GraphicPage* page = GraphicPage();
    // A document without a page falls back to default page information, so the page variables are
    // still added.
    const TPageInformation info = page ? page->PageInformation : TPageInformation();
    // Print preview brings its own page numbers. Otherwise the start within the folder is added:
    // page 2 with a start of 10 gives 12.
    const int current =
        info.FUsePrintPreviewPageCounts ? info.FPrintPreviewCurrentPage : info.CurrentPage + info.FFolderPageStartsAt;
    int maximum = info.FUsePrintPreviewPageCounts ? info.FPrintPreviewPageCount : info.PageCount;
    // Outside the preview a folder total above zero replaces the document's own count. With 5
    // pages and a folder total of 40 the variable says 40; with a folder total of 0 it says 5.
    if (!info.FUsePrintPreviewPageCounts && info.FFolderMaxPage > 0) maximum = info.FFolderMaxPage;
    AddVar(Vars, 7, QString::number(quint32(current)));
    AddVar(Vars, 8, QString::number(quint32(maximum)));
    AddVar(Vars, 33, QString::number(quint32(Q4_ActPrnPage)));
    // The date goes in as a whole day number without a time part, and the time as a separate
    // number, both unformatted.
    AddVar(Vars, 11, QString::number(qint64(std::floor(Date()))));
    AddVar(Vars, 12, FloatToStr(Time()));
    const QString fileName = GetClassFileName();
    AddVar(Vars, 13, ExtractFileName(fileName));
    QString folder = ExtractFilePath(fileName);
    // Only the folder needs the mark, as the file name above comes without its path.
    folder.replace(QLatin1Char('\\'), FolderDelimiterMark);
    AddVar(Vars, 14, folder);
    AddVar(Vars, 39, Description());
    if (const TQClass_GraphicQVConfig* config = QVConfig())
        if (TQClass_GraphicQVClasses* classes = config->GraphicQVClasses()) classes->AddCalculatedLocTypeVars(&Vars);
    // SECTION_GetScales fills both values and reports success. Both variables depend on the same
    // test, so a horizontal scale that is infinite or too large also leaves the vertical one
    // empty.
    double horizontal = 0;
    quint32 vertical = 0;
    IQuarvoSection* section = SECTION_Master();
    // a stored scale beyond whole numbers shows no value
    const bool scales = section && section->SECTION_GetScales(horizontal, vertical) && std::isfinite(horizontal) &&
                        std::fabs(horizontal) < 1e15;
    // The horizontal scale is rounded to a whole number, so 2500.4 shows as 2500. The range test
    // has to come before the rounding, since a huge or infinite value has no whole number to round
    // to.
    AddVar(Vars, 72, scales ? QString::number(DelphiRound(horizontal)) : QString());
    AddVar(Vars, 73, scales ? QString::number(vertical) : QString());
    const auto* plan = dynamic_cast<const IQuarvoSitePlan*>(GetObject(9));
    const double planScale = plan ? plan->SitePlanMapScale() : 0;
    // The same limits as for the section scale apply: a missing plan, a value that is not finite
    // or one from 1e15 upwards leaves the variable empty.
    const bool planScaleShown = plan && std::isfinite(planScale) && std::fabs(planScale) < 1e15;
    AddVar(Vars, 71, planScaleShown ? QString::number(DelphiRound(planScale)) : QString());
    AddVar(Vars, 76, BoreholeVersionName());
    AddVar(Vars, 77, WellVersionName());
}

void TQClass_Graphic::AppendMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) {
    // Callers may pass null, in which case nothing is filled.
    if (CalcVars) FillCalculatedVariables(*CalcVars);
}

// ---- legends ----

void TQClass_Graphic::CheckLegendCalcDraw() {
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) element->CheckLegendCalcDraw();
}

bool TQClass_Graphic::INFO_NeedLegendReCalc() {
    // The answer is true as soon as one top-level element needs it; the elements after that one
    // are not asked.
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (element->INFO_NeedLegendReCalc()) return true;
    return false;
}

bool TQClass_Graphic::INFO_NeedPrintReCalc() {
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (element->INFO_NeedPrintReCalc()) return true;
    return false;
}

TQClass_GraphicElementar* TQClass_Graphic::FIND_LegendLinkedTo(const QString& Name) {
    TQClass_GraphicElementar* found = nullptr;
    // The first matching legend in depth-first order wins, and the walk ends there. Legends inside
    // groups are found as well.
    AnyElementNested(GraphicObjects(), [&](TQClass_GraphicElementar& AElement) {
        if (KindOf(&AElement) != TQL_OType::QLOT_DrawGraphicLegend || !AElement.Link_IsLinkedTo(Name)) return false;
        found = &AElement;
        return true;
    });
    return found;
}

TQClass_GraphicElementar* TQClass_Graphic::FindLinkedElement(TQClass_GraphicElementar* Target) {
    const TQClass_GraphicBasic* basic = Target ? Target->GetBasic() : nullptr;
    // The link goes by the element name stored in the target's basic part. A null target or one
    // without that part gives null.
    return basic ? FIND_LegendLinkedTo(basic->ElementName()) : nullptr;
}

bool TQClass_Graphic::LEGEND_BreakOff(TQ_Quarvo* Legend) {
    if (!Legend) return false;
    // A legend within a cross section belongs to a scene of that section, which does the breaking
    // off itself. The result is false on this path, since this document stores no step and frees
    // no legend.
    if (TQ_Quarvo* sectionClass = Legend->GetParentClass(CrossSectionClassNumber)) {
        auto* section = dynamic_cast<IQuarvoSection*>(sectionClass);
        if (TQ_Quarvo* scene = Legend->GetParentClass(SectionSceneClassNumber); scene && section)
            section->SECTION_BreakOffLegendScene(*scene);
        return false;
    }
    auto* legend = dynamic_cast<TQClass_GraphicElementar*>(Legend);
    if (!legend) return false;
    auto* holder = legend->GetParentClass<TQClass_GraphicObjects>();
    if (!holder) return false;
    // The screen rectangle is taken while the legend is still whole; after it is freed there is
    // nothing left to measure.
    Q4_UpdRectNew = legend->UnionScreenRefreshRectanglePropertyChange();
    const TQClass_GraphicBasic* basic = legend->GetBasic();
    // The drawn parts go into the list that holds the legend, on the legend's own layer, or on
    // layer 0 when it has no basic part. This must come before the legend is freed, because the
    // parts are made from it.
    legend->DRAW_GetElementList(holder, nullptr, basic ? basic->Layer() : 0);
    // The selection is dropped first so that it cannot keep pointing to the legend freed next.
    // After a result of true the caller's Legend pointer is no longer valid.
    UI_UnselectAll();
    holder->FreeElement(legend);
    IsBadGraph = true;
    // The step is stored last, so that it holds the document with the parts in place of the
    // legend.
    StoreToBackStream(QString(), 2693, false);
    return true;
}

// ---- reports by call ----

namespace {

// Steps 1 to 4 of a report by call; none when the program has no report element.
TQClass_GraphicElementar* PrepareReportByCall(TQClass_Graphic& AGraphic, TQ_Quarvo* QOMClass,
                                              const QString& ADataSourceDesc, const TStringList& AMacroCollection,
                                              IQuarvoReportCalculation*& ACalculation) {
    ACalculation = nullptr;
    TQClass_GraphicObjects* elements = AGraphic.GraphicObjects();
    // Checked before anything is added, so a program without the report class leaves the document
    // as it was.
    if (!elements || !GetQuarvoClass(ReportElementClassNumber)) return nullptr;
    // The frame and the report inside it are added to the document and stay there. The pointer
    // handed back to the caller is owned by that collection and must not be freed.
    auto* frame =
        dynamic_cast<TQClass_GraphicElementar*>(elements->AddClassToCollection(TQClass_MObjectFrame::Class()));
    TQClass_GraphicObjects* children = frame ? TQClass_GraphicObjects::GroupObjectsOf(frame) : nullptr;
    auto* report =
        children ? dynamic_cast<TQClass_GraphicElementar*>(children->AddClassToCollection(ReportElementClassNumber))
                 : nullptr;
    auto* table = dynamic_cast<IQuarvoReportTable*>(report);
    ACalculation = dynamic_cast<IQuarvoReportCalculation*>(report);
    if (!table || !ACalculation) return report;
    // The data source and the columns are defined before the object is set, so that they are in
    // place when the data arrives.
    table->SetReportDataSource(ADataSourceDesc);
    ACalculation->DATA_DefineCols(AMacroCollection);
    AGraphic.SetObjectToFirstFrame(QOMClass);
    return report;
}

} // namespace

TQClass_GraphicElementar* TQClass_Graphic::REPORT_CalculateResults(TQ_Quarvo* QOMClass, const QString& ADataSourceDesc,
                                                                   const TStringList& AMacroCollection,
                                                                   TStringList& AResultList) {
    IQuarvoReportCalculation* calculation = nullptr;
    TQClass_GraphicElementar* report =
        PrepareReportByCall(*this, QOMClass, ADataSourceDesc, AMacroCollection, calculation);
    // Without a calculation the result list is left alone, and the report, if there is one, is
    // still returned.
    if (!calculation) return report;
    TStringList lines;
    calculation->GetContentSeparated(lines, QLatin1Char(';'), false);
    // the values become "," separated with "." as the decimal mark
    QString text = lines.Text();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    TStringList converted;
    converted.SetText(text);
    // The lines are appended, so what the caller already has in the list is kept.
    AResultList.AddStrings(converted);
    return report;
}

TQClass_GraphicElementar* TQClass_Graphic::REPORT_CalculateResults(TQ_Quarvo* QOMClass, const QString& ADataSourceDesc,
                                                                   const TStringList& AMacroCollection,
                                                                   TQClass_Table& AResultTable) {
    IQuarvoReportCalculation* calculation = nullptr;
    TQClass_GraphicElementar* report =
        PrepareReportByCall(*this, QOMClass, ADataSourceDesc, AMacroCollection, calculation);
    // The table takes the values directly from the calculation, without the change of separators
    // that the text form needs.
    if (calculation) calculation->GetContentTable(AResultTable);
    return report;
}

// ---- map layouts and map pictures ----

void TQClass_Graphic::VYRA_PrepareFormatLayout(int Width, int Height, bool, const QString& AName,
                                               bool UseCurrentMapView) {
    // the picture's map layout lies in the map folder, above this one
    if (!VYRA_PrepareFormatMapLayoutHook || !GetQuarvoClass(VarPictureElementClassNumber))
        throw EQuarvoError::CreateResFmt(3208, {QString::number(VarPictureElementClassNumber)});
    // The test above throws before anything is changed. From here on a missing list, frame or
    // picture ends the method quietly, and what was set up to that point remains.
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements) return;
    // the format is given with the orientation already in width and height
    SetNewPage(Width, Height);
    SetDescription(AName);
    const quint8 layer = LAYER_ActLayer();
    auto* frame =
        dynamic_cast<TQClass_GraphicElementar*>(elements->AddClassToCollection(TQClass_SObjectFrame::Class()));
    TQClass_GraphicObjects* children = frame ? TQClass_GraphicObjects::GroupObjectsOf(frame) : nullptr;
    if (!children) return;
    // The frame takes the full page size, and the picture inside it is inset by the margin.
    frame->AfterInsert(Width, Height, 0, layer);
    auto* picture =
        dynamic_cast<TQClass_GraphicElementar*>(children->AddClassToCollection(VarPictureElementClassNumber));
    if (!picture) return;
    // a margin of 20 mm on every side
    picture->AfterInsert(Width - 400, Height - 400, 0, layer);
    // The position and the reduced size belong together: a width of 2970 gives a picture of 2570
    // that starts at 200 and ends at 2770, which leaves 200 on the right. A change of the margin
    // has to touch the size and both positions.
    picture->GetBasic()->SetXPos(200);
    picture->GetBasic()->SetYPos(200);
    const auto* content = picture->GetObjectAs<TQClass_Picture>(2);
    // The picture is made to take its source from a macro instead of a fixed file. This is set
    // before the map layout is asked for below.
    if (TQClass_PictureDataSource* source = content ? content->PictureDataSource() : nullptr) {
        source->SetPictureType(TGraphPictureType::gpt_adc);
        source->SetVarPictureSource(TGraphVarPictureSource::gvps_adc);
        source->SetPictureSourceMacro(QStringLiteral("Map"));
    }
    if (TQ_Quarvo* mapLayout = picture->GetVYRAMapLayout())
        VYRA_PrepareFormatMapLayoutHook(*mapLayout, UseCurrentMapView);
    // Calculated once at the end, when frame, picture and map layout are in place.
    CalcAllDraw();
}

bool TQClass_Graphic::VYRA_AssignMap(TQ_Quarvo* MapOwner, TQ_Quarvo* MapADC, quint8 MapLinkType) {
    bool result = false;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) {
        if (!IsObjectFrameKind(KindOf(element))) continue;
        // Only direct children of the frame are offered the map. All of them are asked, even after
        // one has accepted.
        for (TQClass_GraphicElementar* child : TopLevel(TQClass_GraphicObjects::GroupObjectsOf(element)))
            if (KindOf(child) == TQL_OType::QLOT_DrawVarPicture && child->VYRA_AssignMap(MapADC, MapLinkType))
                result = true;
        if (!result) continue;
        // this frame, and every frame after one whose picture accepted, shows the map's owner
        if (auto* frame = dynamic_cast<TQClass_GraphicGroup*>(element)) {
            // All link types are allowed before the owner is connected, so that the connection is
            // not held back by the frame's link settings.
            frame->DATA_AllowAllLinkTypes();
            frame->DATA_ConnectDataClassCalc(MapOwner, nullptr, 0);
        }
    }
    return result;
}

bool TQClass_Graphic::VYRA_RefreshMap(TQ_Quarvo* Map, int MapADCID, bool UseMapInstance) {
    bool result = false;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) {
        if (!IsObjectFrameKind(KindOf(element))) continue;
        // No early return here: every variable picture in every frame gets the refresh, and the
        // result says whether at least one reacted. Unlike VYRA_AssignMap, the frames keep their
        // connected object.
        for (TQClass_GraphicElementar* child : TopLevel(TQClass_GraphicObjects::GroupObjectsOf(element)))
            if (KindOf(child) == TQL_OType::QLOT_DrawVarPicture &&
                child->VYRA_RefreshMap(Map, MapADCID, UseMapInstance))
                result = true;
    }
    return result;
}

// ---- data links ----

void TQClass_Graphic::ADCDataChanged(TQClass_Database* DataBase) {
    bool changed = false;
    // Each group is told about the change even after one has reacted, because the call itself lets
    // the group update. The drawing and the refresh then run once for all, or not at all when no
    // group was affected.
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (auto* group = dynamic_cast<TQClass_GraphicGroup*>(element); group && group->ADCDataChanged(DataBase))
            changed = true;
    if (!changed) return;
    CalcAllDraw();
    PostGraphicRefresh();
}

bool TQClass_Graphic::HasJoinedLoc(const QString& APrjID, qint16 ALocID) {
    // Project and location must both match, and only single frames at the top level are asked.
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (auto* frame = dynamic_cast<TQClass_SObjectFrame*>(element);
            frame && frame->DATA_HasConnectedObject(APrjID, ALocID))
            return true;
    return false;
}

void TQClass_Graphic::UpdateJoinedObjectFromQOM(TQ_Quarvo* QOMObject) {
    // Objects that are not nodes of this kind are ignored without a message.
    auto* node = dynamic_cast<TQOM_Elementar*>(QOMObject);
    if (!node) return;
    const QString prjID = node->PRJ_ID();
    const int locID = node->LOC_ID();
    // the frames take the node's object as the query result the node gives, as the window hands nodes to them
    std::unique_ptr<TQClass_QQResult> objects;
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (auto* frame = dynamic_cast<TQClass_SObjectFrame*>(element);
            frame && frame->DATA_HasConnectedObject(prjID, locID)) {
            // The query result is built when the first matching frame turns up and is then shared
            // by the others, so a document without a match costs no query.
            if (!objects) {
                objects = CreateRoot<TQClass_QQResult>();
                node->AddObjectsToQueryResult(*objects, false);
            }
            // A node that yields no objects leaves the frame with its present one instead of
            // connecting it to an empty result.
            if (objects->Objects() && objects->Objects()->Count() > 0)
                frame->DATA_ConnectDataClassCalc(objects.get(), nullptr, 0);
        }
}

bool TQClass_Graphic::DisableMFrameObjektListWork() {
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (element->DisableMFrameObjektListWork()) return true;
    return false;
}

void TQClass_Graphic::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList& List) {
    // Every top-level element gets the same list, so the entries of all of them come together in
    // it.
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        element->DATA_HandleFrameQueryNames(OldName, NewName, List);
}

void TQClass_Graphic::ATTRIBUTES_ChangeLTPDescriptor(const QString& NewDescriptor) {
    // The elements drop their attributes before the document changes to the new descriptor.
    // Marking the graph as bad comes last and happens even when the document has no attributes
    // object.
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects())) element->ATTRIBUTES_Clear();
    if (TQClass_GraphicAttributes* attributes = GetGraphicAttributes()) attributes->SetNewLTPDescriptor(NewDescriptor);
    IsBadGraph = true;
}

// ---- questions about the document ----

bool TQClass_Graphic::INFO_HasPictureElement() const {
    // Both picture classes count, and so do classes derived from them, since the test goes by
    // class type and not by the exact class.
    return AnyTopOrGroupChild(GraphicObjects(), [](const TQClass_GraphicElementar& AElement) {
        return IsOfClass(&AElement, PictureElementClassNumber) || IsOfClass(&AElement, VarPictureElementClassNumber);
    });
}

bool TQClass_Graphic::INFO_HasReportElement() const {
    return AnyTopOrGroupChild(GraphicObjects(), [](const TQClass_GraphicElementar& AElement) {
        return IsOfClass(&AElement, ReportElementClassNumber);
    });
}

TQClass_GraphicElementar* TQClass_Graphic::FIND_SFrameElementByIdent(TQL_OType AIdent, const QString& LayerName) {
    // If the first single frame has no such element the result is null, even when a later frame
    // has one.
    TQClass_SObjectFrame* frame = FirstSingleFrameOf(*this);
    return frame ? frame->FIND_ElementByIdent(AIdent, LayerName) : nullptr;
}

QString TQClass_Graphic::BoreholeVersionName() {
    // An empty name means that the first single frame has no such column or that the column itself
    // gives none. The macro variables 76 and 77 are filled from this method and the next one.
    TQClass_GraphicElementar* column = FIND_SFrameElementByIdent(TQL_OType::QLOT_DrawLog, QString());
    return column ? column->INFO_BoreholeVersionName() : QString();
}

QString TQClass_Graphic::WellVersionName() {
    TQClass_GraphicElementar* column = FIND_SFrameElementByIdent(TQL_OType::QLOT_DrawWell, QString());
    return column ? column->INFO_WellVersionName() : QString();
}

TQ_Quarvo* TQClass_Graphic::EnclosingLayoutList() const {
    // A list set directly takes precedence over one found among the parents. Null means that the
    // layout stands on its own.
    if (QVLayoutList) return QVLayoutList;
    return GetParentClass(LayoutListClassNumber);
}

QString TQClass_Graphic::GetGraphSourceFileName() const {
    // A layout within a list has its source in the list's file, so that name is given; only a
    // layout on its own answers with its own file name. GetGraphSourceFolder builds on this and
    // follows the same choice.
    if (const TQ_Quarvo* list = EnclosingLayoutList()) return list->GetClassFileName();
    return GetClassFileName();
}

QString TQClass_Graphic::GetGraphSourceFolder() const {
    return ExtractFilePath(GetGraphSourceFileName());
}

bool TQClass_Graphic::HasLayoutInLayoutList(const QString& AName) const {
    // An empty name is refused at once, so a layout without a name cannot match. A layout outside
    // a list answers false too.
    if (AName.isEmpty()) return false;
    const auto* list = dynamic_cast<const TQClass_LayoutList*>(EnclosingLayoutList());
    const TQClass_LayoutCollection* layouts = list ? list->Layouts() : nullptr;
    return layouts && layouts->CollectionClassItemByValue(3, AName) != nullptr;
}

} // namespace quarvo
