// The site-plan document: its objects and their data, the start, the scenes' layers and the elements made for each
// object, the legend, storing and the quick view. The frame, scale and placement are in
// TQClass_SitePlanCalculation.cpp.
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/SectionProjectLinks.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LegendItems.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawSymbol.h"
#include "elements/TQClass_DrawText.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/LeastForm.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQAction.h"
#include "sections/SectionCoordinateSystems.h"
#include "sections/siteplan/SitePlanSupport.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "tables/TQClass_Table.h"

#include <QScopeGuard>
#include <algorithm>

namespace quarvo {

// Holds the objects of a site plan, loads their data from the project databases and keeps their
// drawing elements in the surrounding graphic document up to date. SitePlanStartStop switches the
// work on, gives the scenes their layers, loads the data and calls CheckSitePlanObjects, which
// fits the frame, builds or removes the elements of the objects and renews the legend. An element
// is recognised again by its scene layer together with the identity of its object, so the layers
// must exist before elements are built. The plan objects also keep plain pointers to their
// elements, which have to be dropped when an element is freed. Without a graphic document the
// drawing steps do nothing.
QUARVO_CLASS_IMPL(TQClass_SitePlanObject)
QUARVO_CLASS_IMPL(TQClass_SitePlanObjects)
QUARVO_CLASS_IMPL(TQClass_SitePlan)

namespace {

constexpr quint16 SiteplansClassNumber = 792;
// The option bit of a site-plan layer.
constexpr int SitePlanLayerOption = 4;
// The style flag of the elements a site plan makes.
constexpr quint16 SitePlanElementStyle = 32;

// These are the scene kinds for which BuildObjectElements makes elements. ClearObjects uses the
// same test to empty just their layers and to leave those of other scenes alone.
bool IsObjectScene(TQL_OType AKind) {
    return AKind == TQL_OType::QLOT_DrawText || AKind == TQL_OType::QLOT_DrawLine ||
           AKind == TQL_OType::QLOT_DrawSymbol;
}

// The site object of the plan object, loaded from the database (general data only).
std::unique_ptr<TQClass_QuarvoObject> LoadSiteObject(TQClass_Database& ADatabase, const QString& AProjectID,
                                                     int ALocationID, const QString& AUnitSystem) {
    auto loader = CreateRoot<TQClass_DBData_Object>();
    // The object is owned here until it is returned, so a load that throws also frees it.
    auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    TLTO_TabSet tables;
    tables.Include(1);
    loader->OBJECT_LoadData(ADatabase, *object, AProjectID, ALocationID, tables, {},
                            {TObjectLoadOption::oblopt_RemoveParameterViews}, AUnitSystem);
    return object;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// One object

void TQuarvoObjectDeleter::operator()(TQClass_QuarvoObject* AObject) const {
    delete AObject;
}

TQClass_SitePlanObject::~TQClass_SitePlanObject() = default;

void TQClass_SitePlanObject::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyInt16>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyString>(4);
    for (quint8 i = 5; i <= 8; ++i) InitProperty<TQ_PropertyReal>(i);
}

QVariant TQClass_SitePlanObject::GetSortValue() const {
    // This is the X as read, not the one converted by TransGauss, so a change of the meridian does
    // not alter the sort value.
    return XCoord();
}

void TQClass_SitePlanObject::SetQuarvoObject(std::unique_ptr<TQClass_QuarvoObject> AObject) {
    FQuarvoObject = std::move(AObject);
}

void TQClass_SitePlanObject::RefreshDataFromLocation(double Meridian, const QString& XFieldName,
                                                     const QString& YFieldName) {
    // Without loaded data the names and coordinates already stored in the plan stay in force.
    if (!FQuarvoObject) return;
    SetShortName(FQuarvoObject->GENDATA_GetShortName());
    SetLongName(FQuarvoObject->GENDATA_GetLongName());
    SetXCoord(FQuarvoObject->GENDATA_GetFieldContentReal(XFieldName));
    SetYCoord(FQuarvoObject->GENDATA_GetFieldContentReal(YFieldName));
    // Has to come last, because it converts the XCoord and YCoord that were set just above.
    TransGauss(Meridian);
}

void TQClass_SitePlanObject::TransGauss(double Meridian) {
    // A meridian of 0 means no conversion: the calculated coordinates are then plain copies, so
    // later steps can read XCalcCoord and YCalcCoord in either case.
    if (Meridian == 0) {
        SetXCalcCoord(XCoord());
        SetYCalcCoord(YCoord());
        return;
    }
    double x = XCoord();
    double y = YCoord();
    ChangeGaussKruegerMeridian(XCoord(), YCoord(), Meridian, x, y);
    SetXCalcCoord(x);
    SetYCalcCoord(y);
}

void TQClass_SitePlanObject::ChangeSitePlanPosition(int DX, int DY) {
    // Shifts the existing elements instead of building them again. GraphicObjects must therefore
    // hold no freed element and none twice, since a double entry would be moved by twice the
    // distance.
    for (TQClass_GraphicElementar* element : GraphicObjects) element->MoveBy(DX, DY);
}

QString TQClass_SitePlanObject::ElementIdentity() const {
    // The identity is written into the element names and is the link from an element back to its
    // object. Without loaded data it is empty, and CheckRemoveSceneGraphicObjects then matches
    // nothing.
    return FQuarvoObject ? QStringLiteral("$") + FQuarvoObject->INVID_GetLocationINVID() : QString();
}

// ---------------------------------------------------------------------------------------------------------------
// The objects

void TQClass_SitePlanObjects::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SitePlanObject::Class());
}

void TQClass_SitePlanObjects::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Sorts and measures at once, so that the extremes hold defined values even while the list is
    // empty.
    HandleObjectsChange();
}

void TQClass_SitePlanObjects::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7434);
}

QString TQClass_SitePlanObjects::GetUserClassName() const {
    return GetText(1408);
}

void TQClass_SitePlanObjects::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQClass_SitePlanObject* TQClass_SitePlanObjects::Object(int Index) const {
    // An item of another class gives null, which is why the loops over the objects test the
    // result.
    return dynamic_cast<TQClass_SitePlanObject*>(CollectionItemClass(Index));
}

TQClass_SitePlanObject* TQClass_SitePlanObjects::ReturnBrg(const QString& AProjectID, int ALocationID) const {
    // Project and location must both match, so the same location number in two projects counts as
    // two objects.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SitePlanObject* object = Object(i);
            object && object->ProjectID() == AProjectID && object->LocationID() == ALocationID)
            return object;
    return nullptr;
}

TQClass_SitePlanObject* TQClass_SitePlanObjects::FirstInRect(const TPoint& APoint, int AHalfWidth, int& AIndex) const {
    // The hit area is a square with its edges included: a half width of 3 around 100 accepts 97 to
    // 103. Where objects overlap, the first in list order wins; without a hit AIndex becomes -1.
    for (int i = 0; i < Count(); ++i) {
        TQClass_SitePlanObject* object = Object(i);
        if (object && std::abs(object->MapPapX - APoint.X) <= AHalfWidth &&
            std::abs(object->MapPapY - APoint.Y) <= AHalfWidth) {
            AIndex = i;
            return object;
        }
    }
    AIndex = -1;
    return nullptr;
}

// To be called after objects were added or removed, as the methods that fill the plan do once at
// their end. Until then the order and the extremes describe the former list.
void TQClass_SitePlanObjects::HandleObjectsChange() {
    SortDownByValue(5, false);
    CalcObjectsMinMax();
}

bool TQClass_SitePlanObjects::CalcObjectsMinMax() {
    // The range starts inverted so that the first object replaces both ends. An empty list keeps
    // these inverted values and answers false, so the extremes are of use only after a true.
    ObjectsMinR = ObjectsMinH = 1e27;
    ObjectsMaxR = ObjectsMaxH = -1e27;
    if (Count() == 0) return false;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_SitePlanObject* object = Object(i);
        if (!object) continue;
        ObjectsMinR = std::min(ObjectsMinR, object->XCalcCoord());
        ObjectsMaxR = std::max(ObjectsMaxR, object->XCalcCoord());
        ObjectsMinH = std::min(ObjectsMinH, object->YCalcCoord());
        ObjectsMaxH = std::max(ObjectsMaxH, object->YCalcCoord());
    }
    constexpr double Widening = 50;
    // Objects sharing one coordinate would give a range of width 0. A single object at X 1000
    // therefore gets the range 950 to 1050, and Y is treated in the same way on its own.
    if (ObjectsMinR == ObjectsMaxR) {
        ObjectsMinR -= Widening;
        ObjectsMaxR += Widening;
    }
    if (ObjectsMinH == ObjectsMaxH) {
        ObjectsMinH -= Widening;
        ObjectsMaxH += Widening;
    }
    return true;
}

void TQClass_SitePlanObjects::ChangeSitePlanPosition(int DX, int DY) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SitePlanObject* object = Object(i)) object->ChangeSitePlanPosition(DX, DY);
}

// ---------------------------------------------------------------------------------------------------------------
// The plan: base operations

void TQClass_SitePlan::InitProperties() {
    inherited::InitProperties();
    // The numbers are the slots by which the getters and BeforeTQStore reach these children, so a
    // changed number has to be changed there too.
    InitQuarvoClass(TQClass_SitePlanObjects::Class(), 1);
    InitQuarvoClass(TQClass_ProjectList::Class(), 2);
    InitQuarvoClass(TQClass_SitePlanParams::Class(), 3);
    InitQuarvoClass(TQClass_SitePlanScenes::Class(), 4);
    InitProperty<TQ_PropertyString>(5);
    InitProperty<TQ_PropertyByte>(6);
    InitQuarvoClass(TQClass_LegendItems::Class(), 7);
}

void TQClass_SitePlan::InitRuntime() {
    inherited::InitRuntime();
    PrevShowGitt = false;
    PrevShowNames = true;
    PlanLR = PlanHR = 0;
    PlanLCMM = PlanHCMM = 0;
    MaxScOffX = MaxScOffY = 0;
    MapScreenScale = 1.0;
    MapScaleFactor = 1;
    MapScrollX = MapScrollY = 0;
    ToolScreenRect = TRect();
    // A plan begins in the stopped state, so the first SitePlanStartStop starts it.
    WorkStarted = false;
}

void TQClass_SitePlan::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7432);
}

QString TQClass_SitePlan::GetUserClassName() const {
    // CheckSitePlanLayers also puts this text in front of the layer names, so an unnamed plan gets
    // layers with the general name.
    return SitePlanName().isEmpty() ? GetText(2397) : SitePlanName();
}

void TQClass_SitePlan::TreeViewUI_CreateChildNodes() {
    // The child nodes exist only while the work is started; SitePlanStartStop refreshes them after
    // it has switched the flag.
    if (!TreeViewUI_HasConnection() || !WorkStarted) return;
    TreeViewUI_AddChildClass(GetSitePlanObjects());
    TreeViewUI_AddChildClass(GetSitePlanParams());
    TreeViewUI_AddChildClass(GetSitePlanScenes());
}

void TQClass_SitePlan::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_SitePlan::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    // The scene still exists here with its layer number, which RemoveScene needs to delete the
    // layer and what lies on it.
    if (auto* scene = dynamic_cast<TQClass_SitePlanScene*>(Item)) RemoveScene(*scene);
}

void TQClass_SitePlan::AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) {
    inherited::AfterUserDuplicateCollectionItem(ASourceClass);
    TQClass_SitePlanParams* params = GetSitePlanParams();
    // The shift by 100 in both directions keeps a duplicate from lying exactly over its source.
    params->SetXPosition(params->XPosition() + 100);
    params->SetYPosition(params->YPosition() + 100);
    SitePlanStartStop();
}

void TQClass_SitePlan::ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) {
    inherited::ChangeInternalDocumentLinks(ChangeInfo);
    const auto* info = dynamic_cast<const TQClass_DocumentLinksChangeInfo*>(ChangeInfo);
    if (!info) return;
    // The project list is changed first, and the objects follow only if that call answers true.
    // They must carry the new ID because LoadObjectsData looks up their project in this list.
    if (!ChangeLinkedProjects(*GetProjectList(), *info)) return;
    TQClass_SitePlanObjects* objects = GetSitePlanObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (TQClass_SitePlanObject* object = objects->Object(i); object && object->ProjectID() == info->SrcProjectID())
            object->SetProjectID(info->DstProjectID());
}

void TQClass_SitePlan::BeforeTQStore() {
    inherited::BeforeTQStore();
    IQuarvoGraphic* graphic = FindGraphic();
    if (!graphic || !graphic->GetIsLayout() || !UseInLayoutOverview()) return;
    // the layout carries no objects: the overview fills the plan again
    if (TQ_Object* objects = DeleteChildObject(1)) FSaveSitePlanObjects.reset(dynamic_cast<TQ_Quarvo*>(objects));
    // Both children wait in members while the layout is stored. AfterTQStore has to follow, since
    // it puts them back into the plan.
    if (TQ_Object* projects = DeleteChildObject(2)) FSaveProjectList.reset(dynamic_cast<TQ_Quarvo*>(projects));
}

void TQClass_SitePlan::AfterTQStore() {
    // The members are filled only if BeforeTQStore took something out, so in other documents
    // nothing is inserted here.
    if (FSaveSitePlanObjects) ReInsertObject(std::move(FSaveSitePlanObjects));
    if (FSaveProjectList) ReInsertObject(std::move(FSaveProjectList));
    inherited::AfterTQStore();
}

// ---------------------------------------------------------------------------------------------------------------
// Children and the document

TQClass_SitePlanObjects* TQClass_SitePlan::GetSitePlanObjects() const {
    return GetObjectAs<TQClass_SitePlanObjects>(1);
}

TQClass_ProjectList* TQClass_SitePlan::GetProjectList() const {
    return GetObjectAs<TQClass_ProjectList>(2);
}

TQClass_SitePlanParams* TQClass_SitePlan::GetSitePlanParams() const {
    return GetObjectAs<TQClass_SitePlanParams>(3);
}

TQClass_SitePlanScenes* TQClass_SitePlan::GetSitePlanScenes() const {
    return GetObjectAs<TQClass_SitePlanScenes>(4);
}

TQClass_LegendItems* TQClass_SitePlan::GetLegendItems() const {
    return GetObjectAs<TQClass_LegendItems>(7);
}

IQuarvoGraphic* TQClass_SitePlan::FindGraphic() const {
    IQuarvoGraphic* graphic = nullptr;
    // Null means that the plan stands outside a graphic document; the callers then leave out the
    // drawing work.
    return ParentSupports(graphic) ? graphic : nullptr;
}

TQClass_GraphicObjects* TQClass_SitePlan::FindGraphicObjects() const {
    IQuarvoGraphic* graphic = FindGraphic();
    return graphic ? graphic->GetGraphicObjects() : nullptr;
}

int TQClass_SitePlan::SitePlanObjectCount() {
    const TQClass_SitePlanObjects* objects = GetSitePlanObjects();
    return objects ? objects->Count() : 0;
}

void TQClass_SitePlan::BeforeDelete() {
    TQClass_SitePlanScenes* scenes = GetSitePlanScenes();
    // RemoveScene takes away the layer but leaves the scene in the list, so counting upwards skips
    // none.
    for (int i = 0; i < scenes->Count(); ++i)
        if (TQClass_SitePlanScene* scene = scenes->Scene(i)) RemoveScene(*scene);
}

bool TQClass_SitePlan::IsSubSitePlan() const {
    // A plan whose parent has this class number is one part of a collection of plans. Such plans
    // stay out of the quick view and do not allow a page to be prepared.
    return ParentQuarvo && ParentQuarvo->IsClassType(SiteplansClassNumber);
}

bool TQClass_SitePlan::CanBreakoff() const {
    return !WorkStarted && GetSitePlanObjects()->Count() > 0;
}

bool TQClass_SitePlan::AllowPreparePage() {
    if (IsSubSitePlan()) return false;
    IQuarvoGraphic* graphic = FindGraphic();
    return !graphic || !graphic->SITEPLAN_HasObjects();
}

bool TQClass_SitePlan::AllowRoundCorners() const {
    const TQClass_SitePlanParams* params = GetSitePlanParams();
    // Rounded corners are refused only if these conditions hold together: automatic frame, a
    // defined map size above 0 in both directions and a grid step count above 0. If MapSizeY is 0,
    // for instance, they are allowed.
    return !(params->AutoFrame() && params->DefineMapSize() && params->MapSizeX() > 0 && params->MapSizeY() > 0 &&
             GetSitePlanScenes()->MinGridStepCount() > 0);
}

void TQClass_SitePlan::GetLayerNumbers(TQClass_IDList& ALayerNumbers) const {
    const TQClass_SitePlanScenes* scenes = GetSitePlanScenes();
    for (int i = 0; i < scenes->Count(); ++i)
        if (const TQClass_SitePlanScene* scene = scenes->Scene(i); scene && scene->GraphicLayerID() != 0)
            ALayerNumbers.AddID(quint32(scene->GraphicLayerID()));
}

TQ_Quarvo* TQClass_SitePlan::SitePlanTreeNode(int ANode) {
    if (ANode == 1) return GetSitePlanParams();
    if (ANode == 2) return GetSitePlanScenes();
    return nullptr;
}

void TQClass_SitePlan::BreakOffSitePlan(TQClass_IDList& ALayerNumbers) {
    // The numbers must be collected before the loop sets them to 0, because GetLayerNumbers passes
    // over scenes without a layer and would then return nothing.
    GetLayerNumbers(ALayerNumbers);
    // the layers now belong to the document: a later start makes new ones instead of clearing these
    TQClass_SitePlanScenes* scenes = GetSitePlanScenes();
    for (int i = 0; i < scenes->Count(); ++i)
        if (TQClass_SitePlanScene* scene = scenes->Scene(i)) scene->SetGraphicLayerID(0);
    GetSitePlanObjects()->FreeAll();
    GetProjectList()->FreeAll();
    WorkStarted = false;
}

void TQClass_SitePlan::GetGenDataFieldNames(TStringList& AList) const {
    GetProjectsGenDataFieldNames(*GetProjectList(), AList);
}

bool TQClass_SitePlan::BuildParameterTree(TQ_Quarvo*, int, TQClass_QuarvoTree* Tree, QString& InfoHint) {
    InfoHint.clear();
    // Only the definitions of the first project are offered; without a tree or a project with
    // definitions the answer is false.
    const TQClass_ObjectTypeDefinitions* definitions = FirstProjectDefinitions(*GetProjectList());
    if (!Tree || !definitions) return false;
    definitions->BuildObjectTypeParameters(Tree, nullptr, QString(), QString(), -1, -1,
                                           {TLTO_BuildFieldListOption::lbtvo_addsummaryheadtable}, QString());
    return true;
}

void TQClass_SitePlan::TransGauss() {
    const double meridian = GetSitePlanParams()->Meridian();
    TQClass_SitePlanObjects* objects = GetSitePlanObjects();
    // This changes the calculated coordinates but not the extremes of the list, which
    // HandleObjectsChange measures.
    for (int i = 0; i < objects->Count(); ++i)
        if (TQClass_SitePlanObject* object = objects->Object(i)) object->TransGauss(meridian);
}

QString TQClass_SitePlan::UntransformedSystemsWarning() const {
    // With a meridian set the coordinates are converted, so a warning about mixed systems is
    // prepared only for plans that use them as read. Objects without loaded data enter the list
    // with EPSG 0.
    if (GetSitePlanParams()->Meridian() != 0) return {};
    QList<TObjectCoordinateSystem> systems;
    const TQClass_SitePlanObjects* objects = GetSitePlanObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (const TQClass_SitePlanObject* object = objects->Object(i))
            systems.append({object->LongName(),
                            object->GetQuarvoObject() ? object->GetQuarvoObject()->GENDATA_GetEPSG() : 0});
    return MixedCoordinateSystemsWarning(systems);
}

// ---------------------------------------------------------------------------------------------------------------
// Start and the objects' data

void TQClass_SitePlan::SitePlanStartStop() {
    WorkStarted = !WorkStarted;
    // The flag has to be switched before this, as the creation of the child nodes reads it.
    TreeViewUI_RefreshChildNodes(false);
    if (!WorkStarted) return;
    // Needs WorkStarted, otherwise it returns at once. It also has to precede the building of
    // elements, because scenes with layer number 0 are passed over there.
    CheckSitePlanLayers(nullptr);
    // the plan is built with the objects that loaded, also when some did not; then their failures are reported
    try {
        LoadObjectsData();
    } catch (const std::exception&) {
        CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SitePlanStart);
        throw;
    }
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SitePlanStart);
}

void TQClass_SitePlan::LoadObjectsData() {
    IQuarvoGraphic* graphic = FindGraphic();
    if (!graphic) return;
    TStringList errors;
    TQClass_SitePlanObjects* objects = GetSitePlanObjects();
    TQClass_SitePlanParams* params = GetSitePlanParams();
    const bool busy = QAction != nullptr;
    if (busy) QAction->Start(2110, objects->Count() + 1, {TQDActionOption::qdaOpt_AllowCancel});
    // The guard ends the progress display on every way out, including the exception at the end.
    // QAction is tested again because it is a shared pointer variable that may have changed in the
    // meantime.
    const auto stop = qScopeGuard([busy] {
        if (busy && QAction) QAction->Stop();
    });
    // A cancel leaves the remaining objects in the plan without data; BuildObjectElements makes
    // nothing for them.
    for (int i = 0; i < objects->Count() && !ProgressCancelled; ++i) {
        TQClass_SitePlanObject* object = objects->Object(i);
        if (!object) continue;
        if (busy) QAction->SetActionTxtInc(object->LongName());
        // Data that is already there is kept, so a second start loads just the objects still
        // lacking it.
        if (object->GetQuarvoObject()) continue;
        TQClass_ProjectParams* project = GetProjectList()->FindProjectParams(object->ProjectID());
        // An object whose project is not in the list is passed over without an entry among the
        // errors.
        if (!project) continue;
        try {
            TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
            TQClass_Database* database = databases ? databases->DatabaseNeeded(*project, {}) : nullptr;
            // Thrown inside the try, so a missing database is noted like a failed load and the
            // loop goes on with the next object.
            if (!database) throw EQuarvoError::CreateStr(project->PrjDatabaseName());
            if (project->DatabaseNameChanged) graphic->SetGraphBad();
            object->SetQuarvoObject(
                LoadSiteObject(*database, object->ProjectID(), object->LocationID(), graphic->GetUnitSystemName()));
            object->RefreshDataFromLocation(params->Meridian(), params->XCoordFieldName(), params->YCoordFieldName());
        } catch (const std::exception& E) {
            // The data may already be set when reading the fields fails. Dropping it leaves the
            // object clearly unloaded, so a later start tries it again.
            object->SetQuarvoObject(nullptr);
            ErrorLinesToStrings(E, errors);
        }
    }
    // The failures are reported together after the loop: if two of ten objects fail, eight are
    // loaded and one exception carries the messages of both.
    if (errors.Count() > 0) throw EQuarvoError::CreateList(errors);
}

TQClass_SitePlanObject* TQClass_SitePlan::AddSitePlanObject(const TQClass_ProjectParams& AProjectParams,
                                                            int ALocationID) {
    // a plan outside a document takes nothing, and asks for no database either
    if (!FindGraphic()) return nullptr;
    TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
    TQClass_Database* database = databases ? databases->DataBaseNeed(AProjectParams.PrjDatabaseName()) : nullptr;
    return database ? AddSitePlanObject(*database, AProjectParams, ALocationID) : nullptr;
}

TQClass_SitePlanObject* TQClass_SitePlan::AddSitePlanObject(TQClass_Database& ADatabase,
                                                            const TQClass_ProjectParams& AProjectParams,
                                                            int ALocationID) {
    IQuarvoGraphic* graphic = FindGraphic();
    if (!graphic) return nullptr;
    TObjectLOCRegistry row;
    ADatabase.OBJECT_ReadLOCREG(AProjectParams.PrjID(), ALocationID, row, QString());
    // objects without register coordinates never enter a site plan
    if (row.XCOORD == 0 && row.YCOORD == 0) return nullptr;
    // The project must be in the list because LoadObjectsData finds the database of an object
    // through it on a later start. The entry stays even if the load below fails.
    GetProjectList()->CheckAddProjectParams(AProjectParams);
    auto* object = GetSitePlanObjects()->AddClassToCollection<TQClass_SitePlanObject>();
    object->SetProjectID(AProjectParams.PrjID());
    object->SetLocationID(qint16(ALocationID));
    try {
        const TQClass_SitePlanParams* params = GetSitePlanParams();
        object->SetQuarvoObject(
            LoadSiteObject(ADatabase, AProjectParams.PrjID(), ALocationID, graphic->GetUnitSystemName()));
        object->RefreshDataFromLocation(params->Meridian(), params->XCoordFieldName(), params->YCoordFieldName());
    } catch (...) {
        // A failed load takes the new entry out again before the exception goes on, so the caller
        // finds no half-made object in the list.
        GetSitePlanObjects()->FreeI(object);
        throw;
    }
    // The list is neither sorted nor measured here, so that adding many objects costs this once;
    // the caller does it through HandleObjectsChange.
    return object;
}

void TQClass_SitePlan::ClearObjects() {
    // Clears whole layers instead of searching for the elements of single objects; the layers
    // themselves and their numbers remain. Until FreeAll below, the plan objects may still point
    // to deleted elements, so nothing may use GraphicObjects in between.
    if (IQuarvoGraphic* graphic = FindGraphic()) {
        const TQClass_SitePlanScenes* scenes = GetSitePlanScenes();
        for (int i = 0; i < scenes->Count(); ++i)
            if (const TQClass_SitePlanScene* scene = scenes->Scene(i);
                scene && IsObjectScene(scene->SceneType()) && scene->GraphicLayerID() != 0)
                graphic->OBJECTS_DeleteByLayer(scene->GraphicLayerID());
    }
    GetSitePlanObjects()->FreeAll();
    GetProjectList()->FreeAll();
}

double TQClass_SitePlan::SitePlanMapScale() const {
    const TQClass_SitePlanParams* params = GetSitePlanParams();
    return params ? params->MapScale() : 0;
}

void TQClass_SitePlan::ObjectsFromLayoutOverview(TQClass_QQResult* AResult) {
    TQClass_SitePlanParams* params = GetSitePlanParams();
    // Both settings are dropped before the test below, so this also happens to plans that take no
    // part in the overview.
    params->QVScaleSetting = false;
    params->QVStartSetting = false;
    if (!UseInLayoutOverview()) return;
    // The plan is emptied even if no result was passed; it is then rebuilt without objects.
    ClearObjects();
    if (AResult) {
        const bool busy = QAction != nullptr;
        if (busy) QAction->Start(2110, AResult->Objects()->Count() + 1, {TQDActionOption::qdaOpt_AllowCancel});
        const auto stop = qScopeGuard([busy] {
            if (busy && QAction) QAction->Stop();
        });
        for (int i = 0; i < AResult->Objects()->Count() && !ProgressCancelled; ++i) {
            const TQClass_QQResultObject* found = AResult->Objects()->ResultObject(i);
            if (!found) continue;
            if (busy) QAction->SetActionTxtInc(found->VisName());
            // An object that occurs twice in the result enters the plan once.
            if (GetSitePlanObjects()->ReturnBrg(found->PRJID(), found->LocationID())) continue;
            if (const TQClass_ProjectParams* project = AResult->Projects()->FindProjectParams(found->PRJID()))
                AddSitePlanObject(*project, found->LocationID());
        }
    }
    // The order matters: the extremes are measured first, the frame is set afterwards, and the
    // elements come last because their objects are tested against the final frame.
    GetSitePlanObjects()->HandleObjectsChange();
    SetFrameToObjectMax();
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_AddObjects);
}

void TQClass_SitePlan::ObjectsFromTable(TQClass_Database& ADatabase, TQClass_Table& ATable) {
    ClearObjects();
    const int projectField = ATable.FindFieldIndex(QStringLiteral("PRJ_ID"));
    const int objectField = ATable.FindFieldIndex(QStringLiteral("LOCID"));
    // If either column is missing, the plan stays empty after the clearing above.
    if (projectField >= 0 && objectField >= 0)
        for (int i = 0; i < ATable.RecordCount(); ++i) {
            const QString projectID = ATable.GetRecordFieldData(i, projectField);
            bool ok = false;
            // Blanks around the number are accepted: \" 12 \" gives 12. A text such as \"12a\" is
            // not a number, and its record is passed over.
            const int objectID = ATable.GetRecordFieldData(i, objectField).trimmed().toInt(&ok);
            if (!ok || GetSitePlanObjects()->ReturnBrg(projectID, objectID)) continue;
            auto project = CreateRoot<TQClass_ProjectParams>();
            project->SetPrjID(projectID);
            project->SetPrjDatabaseName(ADatabase.DatabaseName());
            AddSitePlanObject(*project, objectID);
        }
    GetSitePlanObjects()->HandleObjectsChange();
}

void TQClass_SitePlan::SitePlanFromTable(TQClass_Database& ADatabase, TQClass_Table& ATable, const QString& AXField,
                                         const QString& AYField, double AMinR, double AMaxR, double AMinH,
                                         double AMaxH) {
    TQClass_SitePlanParams* params = GetSitePlanParams();
    // The field names must be set before the objects are loaded, because AddSitePlanObject reads
    // the coordinates from these fields.
    params->SetXCoordFieldName(AXField);
    params->SetYCoordFieldName(AYField);
    ObjectsFromTable(ADatabase, ATable);
    // The frame comes from the caller's range and not from the extremes of the objects.
    // FrameChanged follows after all four limits are set, so it never works with a mix of old and
    // new ones.
    params->SetMinRP(AMinR);
    params->SetMaxRP(AMaxR);
    params->SetMinHP(AMinH);
    params->SetMaxHP(AMaxH);
    FrameChanged();
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_AddObjects);
}

// ---------------------------------------------------------------------------------------------------------------
// Rebuild

void TQClass_SitePlan::CheckSitePlanObjects(TSitePlanChangeFlag ChangeFlag) {
    IQuarvoGraphic* graphic = FindGraphic();
    if (!graphic) return;
    // The final limits must be ready before the loop, which compares the objects with them.
    FitFinalFrame();
    {
        // The block ends the hourglass before positions and legend are dealt with.
        TSitePlanHourglass hourglass;
        const TQClass_SitePlanParams* params = GetSitePlanParams();
        TQClass_SitePlanObjects* objects = GetSitePlanObjects();
        for (int i = 0; i < objects->Count(); ++i) {
            TQClass_SitePlanObject* object = objects->Object(i);
            if (!object) continue;
            // For these two flags the frame is not tested again: objects keep their place inside
            // or outside, and only those that lost elements are rebuilt.
            if (ChangeFlag == TSitePlanChangeFlag::sitecfl_ScaleChanged ||
                ChangeFlag == TSitePlanChangeFlag::sitecfl_DeleteObjects) {
                if (object->IsInFinalPlan && object->HasRemovedGraphicElements) BuildObjectElements(*object);
            } else if (object->CheckObjectInFinalPlan(params->FinalMinR, params->FinalMaxR, params->FinalMinH,
                                                      params->FinalMaxH, params->MapScale() / 10000,
                                                      params->CoordFactor(), params->XPosition(), params->YPosition(),
                                                      params->SouthernHemisphere())) {
                BuildObjectElements(*object);
            } else {
                // An object outside the final plan loses its elements but stays in the list, so a
                // wider frame can bring it back.
                CheckRemoveSceneGraphicObjects(*object);
            }
        }
        // The numbering follows once the loop has finished adding and freeing elements.
        graphic->SetSortIDsByOrder();
    }
    CheckSitePlanPositions(ChangeFlag);
    // Comes last because the legend is collected from the symbols now present in the document.
    BuildLegend();
}

// For changes that leave the frame alone: IsInFinalPlan is taken over from the last
// CheckSitePlanObjects and not decided again.
void TQClass_SitePlan::CheckSitePlanObjectsProperties() {
    IQuarvoGraphic* graphic = FindGraphic();
    if (!graphic) return;
    {
        TSitePlanHourglass hourglass;
        BuildFrameScenes();
        TQClass_SitePlanObjects* objects = GetSitePlanObjects();
        for (int i = 0; i < objects->Count(); ++i)
            if (TQClass_SitePlanObject* object = objects->Object(i); object && object->IsInFinalPlan)
                BuildObjectElements(*object);
    }
    BuildLegend();
    graphic->SetGraphBad();
    graphic->PostGraphicRefresh();
}

void TQClass_SitePlan::BuildObjectElements(TQClass_SitePlanObject& AObject) {
    TQClass_GraphicObjects* elements = FindGraphicObjects();
    // An object without loaded data has no identity to search by, so its elements are neither
    // built nor removed here.
    if (!elements || !AObject.GetQuarvoObject()) return;
    const QString name = AObject.ElementIdentity();
    AObject.SymbolDimension = TRect();
    AObject.CurrentTextW = 0;
    AObject.CurrentTextH = 0;
    TQClass_SitePlanScenes* scenes = GetSitePlanScenes();
    // the elements the object has now, by name on the scene layers
    std::vector<TQClass_GraphicElementar*> left;
    // The scene layers arrive as one text with commas, for example \"3,5,8\", and are turned into
    // numbers for the comparison below. Elements on other layers are left alone even if they bear
    // the same name.
    const QString layers = scenes->GetLayersIDs();
    QList<int> layerNumbers;
    for (const QString& part : layers.split(QLatin1Char(','), Qt::SkipEmptyParts)) layerNumbers << part.toInt();
    for (int i = 0; i < elements->Count(); ++i) {
        TQClass_GraphicElementar* element = elements->ElementAt(i);
        const TQClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
        if (basic && basic->Layer() != 0 && layerNumbers.contains(basic->Layer()) &&
            QString::compare(basic->ElementName(), name, Qt::CaseInsensitive) == 0)
            left.push_back(element);
    }
    // Hands out the first element of the wanted type on the layer and strikes it from the
    // leftovers, so it is reused instead of made anew. If an object has a text on layer 3 and a
    // symbol on layer 5 whose scene is now hidden, the text is taken and the symbol stays behind
    // to be freed below.
    const auto take = [&left]<class T>(int ALayer) -> T* {
        for (auto it = left.begin(); it != left.end(); ++it)
            if (auto* element = dynamic_cast<T*>(*it); element && element->GetBasic()->Layer() == ALayer) {
                left.erase(it);
                return element;
            }
        return nullptr;
    };
    // the elements measure on the document's render canvas
    TQuarvoDC* calcDC = nullptr;
    bool hasLine = false;
    for (int i = 0; i < scenes->Count(); ++i) {
        TQClass_SitePlanScene* scene = scenes->Scene(i);
        // A hidden scene asks for no element, which is what leaves its old ones among the
        // leftovers.
        if (!scene || !scene->Visible() || scene->GraphicLayerID() == 0) continue;
        const int layer = scene->GraphicLayerID();
        TQClass_GraphicElementar* made = nullptr;
        switch (scene->SceneType()) {
        case TQL_OType::QLOT_DrawText: {
            auto* text = take.operator()<TQClass_DrawText>(layer);
            if (!text) text = elements->AddClassToCollection<TQClass_DrawText>();
            AObject.CheckTextScene(*text, *scene, calcDC);
            made = text;
            break;
        }
        case TQL_OType::QLOT_DrawLine: {
            // An object gets one line, from the first visible line scene. The continue also skips
            // the steps after the switch, and lines of further line scenes stay among the
            // leftovers.
            if (hasLine) continue;
            auto* line = take.operator()<TQClass_DrawLine>(layer);
            if (!line) line = elements->AddClassToCollection<TQClass_DrawLine>();
            AObject.CheckLineScene(*line, *scene);
            hasLine = true;
            made = line;
            break;
        }
        case TQL_OType::QLOT_DrawSymbol: {
            auto* symbol = take.operator()<TQClass_DrawSymbol>(layer);
            if (!symbol) symbol = elements->AddClassToCollection<TQClass_DrawSymbol>();
            AObject.CheckSymbolScene(*symbol, *scene, calcDC);
            made = symbol;
            break;
        }
        default:
            // Other scene kinds must not reach the code after the switch, where made has to point
            // to an element.
            continue;
        }
        // Name and layer are what the next build searches for; a new element without them would
        // not be found again and would be made a second time.
        made->GetBasic()->SetElementName(name);
        made->GetBasic()->SetLayer(quint8(layer));
        made->AddStyle(SitePlanElementStyle);
        // A reused element is usually listed already, and a second entry would make
        // ChangeSitePlanPosition move it twice.
        if (std::find(AObject.GraphicObjects.begin(), AObject.GraphicObjects.end(), made) ==
            AObject.GraphicObjects.end())
            AObject.GraphicObjects.push_back(made);
    }
    // elements of scenes that are now invisible, deleted or surplus
    for (TQClass_GraphicElementar* element : left) {
        // The pointer is dropped before the element is freed, so that GraphicObjects does not keep
        // an address that is no longer valid.
        std::erase(AObject.GraphicObjects, element);
        elements->FreeElement(element);
    }
}

void TQClass_SitePlan::CheckRemoveSceneGraphicObjects(TQClass_SitePlanObject& AObject) {
    TQClass_GraphicObjects* elements = FindGraphicObjects();
    if (!elements) return;
    const QString name = AObject.ElementIdentity();
    QList<int> layerNumbers;
    for (const QString& part : GetSitePlanScenes()->GetLayersIDs().split(QLatin1Char(','), Qt::SkipEmptyParts))
        layerNumbers << part.toInt();
    // Runs backwards because freeing an element shortens the list; counting upwards would skip the
    // one that moves into its place.
    for (int i = elements->Count() - 1; i >= 0; --i) {
        TQClass_GraphicElementar* element = elements->ElementAt(i);
        const TQClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
        // An empty name is excluded here, otherwise an object without data would take the unnamed
        // elements of the scene layers with it.
        if (!basic || basic->Layer() == 0 || !layerNumbers.contains(basic->Layer()) || name.isEmpty() ||
            QString::compare(basic->ElementName(), name, Qt::CaseInsensitive) != 0)
            continue;
        std::erase(AObject.GraphicObjects, element);
        elements->FreeElement(element);
    }
    AObject.GraphicObjects.clear();
}

void TQClass_SitePlan::CheckSitePlanLayers(TQClass_SitePlanScene* AScene) {
    IQuarvoGraphic* graphic = FindGraphic();
    // A stopped plan makes no layers, so its scenes keep the numbers they have.
    if (!WorkStarted || !graphic) return;
    TQClass_SitePlanScenes* scenes = GetSitePlanScenes();
    for (int i = 0; i < scenes->Count(); ++i) {
        TQClass_SitePlanScene* scene = scenes->Scene(i);
        // A null AScene stands for all scenes; otherwise only the given one is handled.
        if (!scene || (AScene && scene != AScene)) continue;
        const int layer =
            graphic->LAYER_SetName(scene->GraphicLayerID(),
                                   GetUserClassName() + QStringLiteral(": ") + scene->SceneName(), SitePlanLayerOption);
        scene->SetGraphicLayerID(qint16(layer));
    }
}

void TQClass_SitePlan::RemoveScene(TQClass_SitePlanScene& AScene) {
    // Hiding the scene first makes the rebuild treat its elements as leftovers. The layer number
    // must still be set at that time, since the search for these elements depends on it.
    AScene.SetVisible(false);
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SceneAddDelete);
    if (AScene.GraphicLayerID() != 0)
        if (IQuarvoGraphic* graphic = FindGraphic()) {
            // Removes what the rebuild did not reach, such as elements of objects without loaded
            // data, before the layer itself goes.
            graphic->OBJECTS_DeleteByLayer(AScene.GraphicLayerID());
            graphic->LAYER_Delete(AScene.GraphicLayerID());
        }
    // With 0 a second call deletes no layer, and a later start asks for a new one.
    AScene.SetGraphicLayerID(0);
}

void TQClass_SitePlan::BuildLegend() {
    TQClass_LegendItems* items = GetLegendItems();
    // Emptied before the tests below, so a plan without a linked legend ends up with no entries
    // rather than old ones.
    items->FreeAll();
    IQuarvoGraphic* graphic = FindGraphic();
    TQClass_GraphicObjects* elements = FindGraphicObjects();
    if (!graphic || !elements) return;
    // The legend is found through the name of the plan, so both have to carry the same text.
    TQClass_GraphicElementar* legend = graphic->FIND_LegendLinkedTo(SitePlanName());
    if (!legend) return;
    const TQClass_SitePlanScenes* scenes = GetSitePlanScenes();
    for (int i = 0; i < scenes->Count(); ++i) {
        const TQClass_SitePlanScene* scene = scenes->Scene(i);
        if (!scene || !scene->Visible() || scene->SceneType() != TQL_OType::QLOT_DrawSymbol) continue;
        const auto* symbolScene = dynamic_cast<const TQClass_SitePlanSymbol*>(scene->GetSceneObject());
        for (int k = 0; k < elements->Count(); ++k) {
            auto* symbol = dynamic_cast<TQClass_DrawSymbol*>(elements->ElementAt(k));
            if (!symbol || symbol->GetBasic()->Layer() != scene->GraphicLayerID()) continue;
            // A symbol definition is entered once, however many objects show it.
            if (items->HasSymbol(symbol->GetSymbol()->SymbolDefs())) continue;
            auto* item = items->AddClassToCollection<TQClass_LegendItem>();
            item->AddLegendSymbol(symbol->GetSymbol(), qint16(symbolScene->SizeType()->SizeX()),
                                  qint16(symbolScene->SizeType()->SizeY()));
            // The index of the definition, as text, is the key to both the description and the
            // order stored with the scene.
            const QString number = QString::number(symbol->GetSymbol()->SymbolDefs()->Index());
            item->SetText(scene->SymbolLegendDescriptions.Values(number));
            bool ok = false;
            const int order = scene->SymbolLegendOrders.Values(number).toInt(&ok);
            // Without a whole number in the scene's list the entry keeps the order it was created
            // with.
            if (ok) item->DrawOrder = order;
        }
        // Only the first visible symbol scene fills the legend.
        break;
    }
    std::vector<std::pair<int, TQ_Object*>> order;
    for (int i = 0; i < items->Count(); ++i) order.emplace_back(items->Item(i)->DrawOrder, items->At(i));
    // The stable sort leaves entries of equal order in the sequence in which their symbols were
    // found.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The position is looked up anew for every move, as earlier moves shift the rest. With A, B, C
    // of order 2, 0, 1, moving B to 0 gives B, A, C, and moving C to 1 gives B, C, A.
    for (int i = 0; i < int(order.size()); ++i) items->MoveItem(items->IndexOf(order[size_t(i)].second), i);
    legend->CalcDrawCanvas();
}

// ---------------------------------------------------------------------------------------------------------------
// Quick view

TQ_Quarvo* TQClass_SitePlan::QView_IAmQVClassHandler(TQ_Quarvo* Config) {
    // The plan answers only for a scale configuration, only if it is used in the layout overview
    // and only if it is not part of a collection of plans.
    return dynamic_cast<TQClass_QVC_SiteplanScale*>(Config) && UseInLayoutOverview() && !IsSubSitePlan() ? this
                                                                                                         : nullptr;
}

bool TQClass_SitePlan::QView_PrepareConfigClass(TQ_Quarvo* Config) {
    auto* scale = dynamic_cast<TQClass_QVC_SiteplanScale*>(Config);
    if (!scale) return false;
    const TQClass_SitePlanParams* params = GetSitePlanParams();
    scale->SetParams(params->MapScale(), params->FinalMinR, params->FinalMinH, params->FitStepWide);
    return true;
}

void TQClass_SitePlan::QView_DoPropChange(TQ_Quarvo* Config, int TheAction) {
    auto* scale = dynamic_cast<TQClass_QVC_SiteplanScale*>(Config);
    if (!scale) return;
    TQClass_SitePlanParams* params = GetSitePlanParams();
    // Action 245 drops the scale and start set in the quick view and derives the frame again, 246
    // sets the start from the configuration, and any other action sets the scale.
    if (TheAction == 245) {
        params->QVScaleSetting = false;
        params->QVStartSetting = false;
        FrameChanged();
    } else if (TheAction == 246) {
        params->SetQVCMapStart(scale->MinX(), scale->MinY());
    } else {
        // If the scale is not taken over, the method ends without a rebuild.
        if (!params->SetQVCMapScale(scale->MapScale())) return;
        QView_ParametersChanged();
    }
    // The first pass tests the objects against the new frame and builds or removes their elements.
    // The second leaves that decision alone and rebuilds only objects in the plan that are marked
    // as having lost elements, so the order cannot be swapped.
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_ScaleChanged);
}

void TQClass_SitePlan::QView_ParametersChanged() {
    // Plans outside the overview and parts of a collection do not report a changed scale to the
    // document.
    if (!UseInLayoutOverview() || IsSubSitePlan()) return;
    if (IQuarvoGraphic* graphic = FindGraphic()) graphic->SITEPLAN_ScaleChanged(this);
}

} // namespace quarvo
