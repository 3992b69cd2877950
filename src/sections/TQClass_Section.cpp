// The section document: children, start, stop and finish, change notifications, object data and scene bookkeeping.
// The geometry of the line is in TQ_SectionGeometry.cpp.
#include "sections/TQClass_Section.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LegendItems.h"
#include "platform/Exceptions.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQAction.h"
#include "sections/SectionProjectLinks.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionScenes.h"

#include <QCursor>
#include <QGuiApplication>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Section)

namespace {

// IsMasterSection compares the parent's class with this number to tell a section inside a
// collection from the document's own.
constexpr quint16 SectionsClassNumber = 343;
// The option bit of a layer that holds a section object's frame.
constexpr int SectionObjectLayerOption = 3;

// The hourglass and the program-wide progress owner token for the duration of a rebuild; both restored on every
// exit.
class TSectionBusy {
public:
    // An override cursor needs a GUI application, so a run with a plain QCoreApplication skips it.
    // FCursor records whether one was set, because Qt stacks override cursors and each set must be
    // matched by one restore. That also lets busy scopes nest.
    TSectionBusy() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            FCursor = true;
        }
        TQAction::ProgressOwnerLock(true, FToken);
    }
    // Undoes the constructor in reverse order and hands back the same token with which the
    // progress lock was taken.
    ~TSectionBusy() {
        TQAction::ProgressOwnerLock(false, FToken);
        if (FCursor) QGuiApplication::restoreOverrideCursor();
    }
    // A copy would release the token and restore the cursor a second time.
    TSectionBusy(const TSectionBusy&) = delete;
    TSectionBusy& operator=(const TSectionBusy&) = delete;

private:
    QString FToken;
    bool FCursor = false;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Base operations

void TQClass_Section::InitProperties() {
    // The inherited properties come first, then the section's own. The numbers are the slots that
    // the getters below pass to GetObjectAs, and slot 6 is the one SectionName reads, so a number
    // changed here must change there too.
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SectionObjects::Class(), 1);
    InitQuarvoClass(TQClass_ProjectList::Class(), 2);
    InitQuarvoClass(TQClass_SectionParams::Class(), 3);
    InitQuarvoClass(TQClass_SectionPoints::Class(), 4);
    InitQuarvoClass(TQClass_SectionScenes::Class(), 5);
    InitProperty<TQ_PropertyString>(6);
    InitQuarvoClass(TQClass_LegendItems::Class(), 7);
}

// Puts the run-time fields back to their starting values. WorkStarted is false afterwards, so a
// section stays idle until SectionStart runs. The two map scales start at 1 rather than 0, which
// stands for an unzoomed view.
void TQClass_Section::InitRuntime() {
    inherited::InitRuntime();
    FMaxExtend = 0;
    FMinElementX = FMaxElementX = FMinElementY = FMaxElementY = 0;
    FSectionInnerHeight = 0;
    MinSectionXCoord = MaxSectionXCoord = MinSectionYCoord = MaxSectionYCoord = 0;
    MaxElevation = MinElevation = LowElevation = 0;
    SchnittLCMM = SchnittHCMM = 0;
    MapScreenScale = 1.0;
    MapScaleFactor = 1;
    MapScrollX = MapScrollY = 0;
    WorkStarted = false;
    ToolScreenRect = TRect();
    CoordinatesChanged = false;
}

void TQClass_Section::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Must follow the inherited step: the scenes collection in slot 5 has to exist before default
    // scenes can be checked in it.
    CheckDefaultScenes();
}

void TQClass_Section::CheckDefaultScenes() {
    GetSectionScenes()->CheckDefaultScenes();
}

void TQClass_Section::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7393);
}

// CheckSectionLayerName also puts this text in front of the object's name, so a layer shows a new
// section name only after that method has run again.
QString TQClass_Section::GetUserClassName() const {
    return SectionName().isEmpty() ? GetText(2382) : SectionName();
}

void TQClass_Section::TreeViewUI_CreateChildNodes() {
    // SectionStart and SectionStop set WorkStarted before they refresh the tree, so this test
    // makes the nodes appear on start and vanish on stop.
    if (!TreeViewUI_HasConnection() || !WorkStarted) return;
    TreeViewUI_AddChildClass(GetSectionObjects());
    TreeViewUI_AddChildClass(GetSectionPoints());
    TreeViewUI_AddChildClass(GetSectionParams());
    TreeViewUI_AddChildClass(GetSectionScenes());
}

void TQClass_Section::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_Section::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    // The item still exists here, so its scene id can be read and taken out of the objects. Items
    // of other types pass through untouched.
    if (const auto* scene = dynamic_cast<const TQClass_SectionScene*>(Item)) RemoveSceneFromObjects(*scene);
}

// Gives the copy its own place, layers and frames, then starts it. Without a graphic document only
// the start remains.
void TQClass_Section::AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) {
    inherited::AfterUserDuplicateCollectionItem(ASourceClass);
    if (FindGraphic()) {
        TSectionBusy busy;
        TQClass_SectionParams* params = GetSectionParams();
        params->SetXPosition(params->XPosition() + 100);
        params->SetYPosition(params->YPosition() + 100);
        TQClass_SectionObjects* objects = GetSectionObjects();
        // The copied layer ids still name the layers of the source section. They are all cleared
        // before the first frame is built, so that the copy draws on layers of its own and leaves
        // the source's alone.
        for (int i = 0; i < objects->Count(); ++i)
            if (TQClass_SectionObject* object = objects->Object(i)) object->SetGraphicLayerID(0);
        for (int i = 0; i < objects->Count(); ++i) {
            TQClass_SectionObject* object = objects->Object(i);
            if (!object || !object->IsOnLine()) continue;
            // The layer has to be assigned first, because BuildObjectFrame finds or creates the
            // frame on the object's layer.
            CheckSectionLayerName(*object);
            BuildObjectFrame(*object, TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
        }
        // The order numbers are renewed once, after the last new frame is in the document.
        if (IQuarvoGraphic* graphic = FindGraphic()) graphic->SetSortIDsByOrder();
        SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
    }
    SectionStart();
}

// The project entries are changed first; the objects follow only if ChangeLinkedProjects answers
// true, which means that both ids are known. Any other kind of ChangeInfo ends after the inherited
// step.
void TQClass_Section::ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) {
    inherited::ChangeInternalDocumentLinks(ChangeInfo);
    const auto* info = dynamic_cast<const TQClass_DocumentLinksChangeInfo*>(ChangeInfo);
    if (!info) return;
    if (!ChangeLinkedProjects(*GetProjectList(), *info)) return;
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (TQClass_SectionObject* object = objects->Object(i); object && object->ProjectID() == info->SrcProjectID())
            object->SetProjectID(info->DstProjectID());
}

// ---------------------------------------------------------------------------------------------------------------
// Children

TQClass_SectionObjects* TQClass_Section::GetSectionObjects() const {
    return GetObjectAs<TQClass_SectionObjects>(1);
}

TQClass_ProjectList* TQClass_Section::GetProjectList() const {
    return GetObjectAs<TQClass_ProjectList>(2);
}

TQClass_SectionParams* TQClass_Section::GetSectionParams() const {
    return GetObjectAs<TQClass_SectionParams>(3);
}

TQClass_SectionPoints* TQClass_Section::GetSectionPoints() const {
    return GetObjectAs<TQClass_SectionPoints>(4);
}

TQClass_SectionScenes* TQClass_Section::GetSectionScenes() const {
    return GetObjectAs<TQClass_SectionScenes>(5);
}

TQClass_LegendItems* TQClass_Section::GetLegendItems() const {
    return GetObjectAs<TQClass_LegendItems>(7);
}

// ---------------------------------------------------------------------------------------------------------------
// The document

IQuarvoGraphic* TQClass_Section::FindGraphic() const {
    // Asked of the parent chain on each call and not kept, so callers must test for null each
    // time.
    IQuarvoGraphic* graphic = nullptr;
    return ParentSupports(graphic) ? graphic : nullptr;
}

TQClass_GraphicObjects* TQClass_Section::FindGraphicObjects() const {
    IQuarvoGraphic* graphic = FindGraphic();
    return graphic ? graphic->GetGraphicObjects() : nullptr;
}

TQClass_GraphicPage* TQClass_Section::FindGraphicPage() const {
    IQuarvoGraphic* graphic = FindGraphic();
    return graphic ? graphic->GetGraphicPage() : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// IQuarvoSection

int TQClass_Section::SchnittBrgC() {
    return GetSectionObjects()->SchnittBrgC();
}

void TQClass_Section::BeforeDelete() {
    // The line is cleared before the notification, so the rebuild already works on a section
    // without it.
    ClearSchnittLine();
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
}

bool TQClass_Section::HasSectionPoints() {
    return GetSectionPoints()->Count() > 0;
}

bool TQClass_Section::FinishSection(const TSectionFinishDialog& ASectionFinishDialog) {
    return FinishSection(false, ASectionFinishDialog);
}

// ---------------------------------------------------------------------------------------------------------------
// Lifecycle

void TQClass_Section::SectionStart() {
    // A second call does nothing, so callers need not check whether the section is running.
    if (WorkStarted) return;
    WorkStarted = true;
    TreeViewUI_RefreshChildNodes(false);
    // Scene ids without a scene are dropped before the frames are built, so no frame is asked to
    // show a scene that no longer exists.
    CheckObjectSceneIDs();
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_SectionStart);
}

// Stopping can be refused: when the finish dialog is needed and is cancelled, the section stays
// started and nothing changes. MustShowFinishSectionDialog itself tests WorkStarted, so it has to
// be asked before the flag is cleared.
void TQClass_Section::SectionStop(const TSectionFinishDialog& ASectionFinishDialog) {
    if (!WorkStarted) return;
    if (MustShowFinishSectionDialog() && !FinishSection(false, ASectionFinishDialog)) return;
    WorkStarted = false;
    TreeViewUI_RefreshChildNodes(false);
}

// The question arises only if data would otherwise be embedded although a scene or an object's
// table data needs the database link. A section that is already linked or has a SchnittBrgC of 0
// stops without it.
bool TQClass_Section::MustShowFinishSectionDialog() {
    return WorkStarted && SchnittBrgC() > 0 && !GetSectionParams()->LinkToObjects() && ObjectLinkRequired();
}

// Settles whether the objects stay linked to the database or are embedded. The preset is linked if
// it was so before or if a link is required; the dialog may change it. With wasLinked false and
// linkRequired true, the dialog opens with link true and AllowEmbedd false. Without a dialog the
// preset is taken, so a linked section stays linked. False means cancelled, with nothing written.
bool TQClass_Section::FinishSection(bool UserCallOptions, const TSectionFinishDialog& ASectionFinishDialog) {
    TQClass_SectionParams* params = GetSectionParams();
    const bool wasLinked = params->LinkToObjects();
    const bool linkRequired = ObjectLinkRequired();
    bool link = wasLinked || linkRequired;
    if (ASectionFinishDialog && !ASectionFinishDialog(this, !linkRequired, link)) return false;
    GetSectionObjects()->LoadedUsedObjectCount = SchnittBrgC();
    params->SetLinkToObjects(link);
    // An unchanged choice leaves the frames alone; only the object count above has been brought up
    // to date.
    if (link == wasLinked) return true;
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (TQClass_SectionObject* object = objects->Object(i); object && object->IsOnLine())
            ReconnectObjectFrame(*object);
    if (IQuarvoGraphic* graphic = FindGraphic()) graphic->SetGraphBad();
    // The object data are refreshed only when the user switched the link on through the options.
    // The IQuarvoSection overload passes false, so closing a document does not start this rebuild.
    if (UserCallOptions && link) SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
    return true;
}

bool TQClass_Section::CanBreakoff() const {
    // The section must be stopped first, and there must be something on it to break off.
    return !WorkStarted && GetSectionObjects()->SchnittBrgC() > 0;
}

bool TQClass_Section::IsMasterSection() const {
    // A section without a parent counts as a master too.
    return !ParentQuarvo || !ParentQuarvo->IsClassType(SectionsClassNumber);
}

bool TQClass_Section::AllowPreparePage() {
    if (!IsMasterSection()) return false;
    IQuarvoGraphic* graphic = FindGraphic();
    // Only a document known to hold section objects forbids it; a master section without a graphic
    // is allowed.
    return !graphic || !graphic->SECTION_HasObjects();
}

bool TQClass_Section::ObjectLinkRequired() const {
    return GetSectionScenes()->RequiresObjectLink() || GetSectionObjects()->HasObjectsWithTableClassData();
}

// ---------------------------------------------------------------------------------------------------------------
// Change notifications

void TQClass_Section::SectionObjectsChanged(TSectionObjectsChangeFlag ChangeFlag) {
    CheckSectionObjects(ChangeFlag);
    SectionDimensionChanged(ChangeFlag);
}

// Rebuilds the graphics in a fixed order: objects sorted along the line, frames built, order
// numbers renewed, legend items collected from the finished result. Without a graphic not even the
// sorting is done.
void TQClass_Section::CheckSectionObjects(TSectionObjectsChangeFlag ChangeFlag) {
    IQuarvoGraphic* graphic = FindGraphic();
    if (!graphic) return;
    TSectionBusy busy;
    GetSectionScenes()->ResetFrameInfoHandler();
    SortSectionObjects();
    BuildObjectFrames(ChangeFlag);
    graphic->SetSortIDsByOrder();
    CollectLegendItems();
}

void TQClass_Section::SectionDimensionChanged(TSectionObjectsChangeFlag ChangeFlag) {
    // The arrangement runs even without a graphic; only the refresh needs one.
    ArrangeSection(ChangeFlag);
    IQuarvoGraphic* graphic = FindGraphic();
    if (!graphic) return;
    // Starting a section is not a change by the user, so it leaves the graphic's state alone and
    // only asks for a redraw.
    if (ChangeFlag != TSectionObjectsChangeFlag::socfl_SectionStart) graphic->SetGraphBad();
    graphic->PostGraphicRefresh();
}

// Reads locations again, rebuilds with fresh object data and, if coordinates moved, checks the
// projected objects against the line.
void TQClass_Section::RefreshSectionObjects() {
    TQClass_SectionObjects* objects = GetSectionObjects();
    TQClass_ProjectList* projects = GetProjectList();
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        // Objects on the line are left to the rebuild with socfl_RefreshObjectData below; the ones
        // off it have no frame to load them, so their location row is read here.
        if (!object || object->IsOnLine()) continue;
        TQClass_ProjectParams* project = projects->FindProjectParams(object->ProjectID());
        if (!project || !QuarvoApplication || !QuarvoApplication->GetDatabases()) continue;
        // The try block sits inside the loop so that one failing object does not keep the others
        // from being refreshed.
        try {
            TQClass_Database* database = QuarvoApplication->GetDatabases()->DatabaseNeeded(*project, {});
            if (!database) continue;
            TObjectLOCRegistry row;
            database->OBJECT_ReadLOCREG(object->ProjectID(), object->LocationID(), row, QString());
            SetObjectLocation(*object, row.XCOORD, row.YCOORD, quint32(row.EPSG), row.ZCOORDB, row.ZCOORDE);
        } catch (const Exception&) {
            // a missing database or object leaves the object as it was
        }
    }
    // Cleared right before the rebuild, so that the test after it reacts only to coordinates
    // changed during this rebuild and not to an earlier change.
    CoordinatesChanged = false;
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
    if (CoordinatesChanged && objects->HasProjectedObjects()) {
        // A true answer calls for rebuilding the frames as after a deletion. The arrangement below
        // runs in either case, since the moved coordinates alone can shift projected objects.
        if (CheckProjectedObjects()) SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_DeleteObject);
        SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Objects and scenes

void TQClass_Section::SceneAdded(TQClass_SectionScene* AScene) {
    if (!AScene) return;
    const int id = GetSectionScenes()->GetFreeSceneID();
    // A negative id means that none is free; the scene then keeps the id it has and no object is
    // told to show it.
    if (id < 0) return;
    // Ids are stored in eight bits, so GetFreeSceneID must stay within 0 to 255.
    AScene->SetID(quint8(id));
    GetSectionObjects()->AddSceneID(quint32(id));
}

void TQClass_Section::SetFullSceneUsing() {
    TQClass_SectionObjects* objects = GetSectionObjects();
    // Starting from empty lists also removes ids of scenes that are gone, so each object ends up
    // with exactly the present scenes.
    objects->ResetSceneIDs();
    const TQClass_SectionScenes* scenes = GetSectionScenes();
    for (int i = 0; i < scenes->Count(); ++i)
        if (const TQClass_SectionScene* scene = scenes->Scene(i)) objects->AddSceneID(scene->ID());
}

void TQClass_Section::CheckObjectSceneIDs() {
    const TQClass_SectionScenes* scenes = GetSectionScenes();
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object) continue;
        TQClass_IDList* ids = object->GetSceneIDs();
        // Counting down keeps the open indices valid while entries are removed. With ids 1, 5, 7
        // and no scene 5, 7 is kept, 5 is freed at index 1, and 1 is still at index 0.
        for (int k = ids->Count() - 1; k >= 0; --k) {
            const quint32 id = ids->GetID(k);
            if (scenes->FindSceneByID(int(id))) continue;
            ids->AtFree(k);
            // The stored position goes with the id, so a later scene that gets the same number
            // does not inherit it. The id was copied before AtFree for this call.
            object->GetScenePositions()->DeletePosition(id);
        }
    }
}

void TQClass_Section::RemoveSceneFromObjects(const TQClass_SectionScene& AScene) {
    GetSectionObjects()->DeleteSceneID(AScene.ID());
}

void TQClass_Section::DeleteScene(TQClass_SectionScene* AScene) {
    TQClass_SectionScenes* scenes = GetSectionScenes();
    // A scene of another section is refused, so its id cannot remove a scene of the same number
    // here.
    if (!AScene || scenes->IndexOf(AScene) < 0) return;
    // The selection leaves the scene's node before the scene is destroyed.
    TreeViewUI_SelectNode();
    // Needs the scene's id, so it must come before FreeI; AScene must not be used after that call.
    RemoveSceneFromObjects(*AScene);
    scenes->FreeI(AScene);
    // The frames are rebuilt once neither the objects nor the collection know the scene, so its
    // elements are not made again.
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesChanged);
    scenes->TreeViewUI_RefreshChildNodes(false);
    scenes->TreeViewUI_SelectNode();
}

// Scene ids are unique only within one section, so the layer is tested first to make sure that the
// element belongs to this one. SceneName is empty whenever the answer is false.
bool TQClass_Section::FindSectionSceneName(int ElementLayer, int SectionSceneID, QString& SceneName) const {
    SceneName.clear();
    if (!GetSectionObjects()->IsLayerOfSection(ElementLayer)) return false;
    const TQClass_SectionScene* scene = GetSectionScenes()->FindSceneByID(SectionSceneID);
    if (!scene) return false;
    SceneName = scene->SceneName();
    return true;
}

// Adds to the list without clearing it, so a caller can gather several sections in one list. Layer
// 0 means that the object has no layer yet.
void TQClass_Section::GetLayerNumbers(TQClass_IDList& ALayerNumbers) const {
    const TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (const TQClass_SectionObject* object = objects->Object(i);
            object && object->IsOnLine() && object->GraphicLayerID() != 0)
            ALayerNumbers.AddID(quint32(object->GraphicLayerID()));
}

// These node numbers follow the order of the tree and are not the property slots: node 2 gives the
// points, which live in slot 4, and node 4 the scenes from slot 5. An unknown number gives null.
TQ_Quarvo* TQClass_Section::SectionTreeNode(int ANode) {
    switch (ANode) {
    case 1:
        return GetSectionObjects();
    case 2:
        return GetSectionPoints();
    case 3:
        return GetSectionParams();
    case 4:
        return GetSectionScenes();
    default:
        return nullptr;
    }
}

void TQClass_Section::BreakOffSection(TQClass_IDList& ALayerNumbers) {
    // the frames learn that they are broken off while the objects still name them; then nothing of the section
    // refers to them any more
    CheckSectionObjects(TSectionObjectsChangeFlag::socfl_BreakOff);
    // Must come before the loop, which sets the layer ids to 0; GetLayerNumbers would then skip
    // the objects and the caller would get no layers.
    GetLayerNumbers(ALayerNumbers);
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (TQClass_SectionObject* object = objects->Object(i)) {
            // Only the references are dropped. The frames and their layers stay in the document as
            // ordinary graphics, and freeing the objects afterwards cannot reach them. The
            // parameters and scenes of the section are kept.
            object->ObjectFrame = nullptr;
            object->SetGraphicLayerID(0);
        }
    objects->FreeAll();
    GetProjectList()->FreeAll();
    GetSectionPoints()->FreeAll();
    WorkStarted = false;
}

void TQClass_Section::CheckSectionLayerName(TQClass_SectionObject& AObject) {
    IQuarvoGraphic* graphic = FindGraphic();
    if (!graphic) return;
    // For an unnamed section and an object with the long name B1 the layer is called
    // "Cross-section: B1". The number that comes back is stored, because it can differ from the
    // one passed in, as when the object had no layer and passed 0.
    const int layer =
        graphic->LAYER_SetName(AObject.GraphicLayerID(), GetUserClassName() + QStringLiteral(": ") + AObject.LongName(),
                               SectionObjectLayerOption);
    AObject.SetGraphicLayerID(qint16(layer));
}

void TQClass_Section::CheckSectionLayerNames() {
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (TQClass_SectionObject* object = objects->Object(i); object && object->IsOnLine())
            CheckSectionLayerName(*object);
}

// Removes the elements while their layer still exists, then the layer. The id and the frame
// pointer are reset even without a graphic, since the pointer would otherwise refer to a deleted
// element.
void TQClass_Section::CheckRemoveGraphicObjects(TQClass_SectionObject& AObject) {
    if (AObject.GraphicLayerID() != 0)
        if (IQuarvoGraphic* graphic = FindGraphic()) {
            graphic->OBJECTS_DeleteByLayer(AObject.GraphicLayerID());
            graphic->LAYER_Delete(AObject.GraphicLayerID());
        }
    AObject.SetGraphicLayerID(0);
    AObject.ObjectFrame = nullptr;
}

// Finds an object's frame again by its layer, the stored link between the two. The first frame on
// that layer is taken; if there is none, ObjectFrame stays null, so callers must test it.
void TQClass_Section::ReconnectObjectFrame(TQClass_SectionObject& AObject) {
    AObject.ObjectFrame = nullptr;
    TQClass_GraphicObjects* elements = FindGraphicObjects();
    if (!elements || AObject.GraphicLayerID() == 0) return;
    for (int i = 0; i < elements->Count(); ++i) {
        auto* frame = dynamic_cast<TQClass_SObjectFrame*>(elements->At(i));
        if (!frame || frame->GetBasic()->Layer() != AObject.GraphicLayerID()) continue;
        AObject.ObjectFrame = frame;
        // The frame learns whether it works by link or by its own data, which keeps it in step
        // with the section's parameters.
        if (TQClass_SObjectFrameParams* params = frame->FrameParams())
            params->SetConnectionType(GetSectionParams()->LinkToObjects() ? TQL_SFrameConType::QLSCon_Link
                                                                          : TQL_SFrameConType::QLSCon_Data);
        return;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Adding objects

TQClass_SectionObject* TQClass_Section::AddQueryResult(TQClass_QQQuery& AnQuery, const TQClass_QQResultObject& AnLoc) {
    const QString projectID = AnLoc.PRJID();
    const int locationID = AnLoc.LocationID();
    // Tested before any database is opened; project id and location id together identify an
    // object, so the same location number in two projects is no duplicate.
    if (GetSectionObjects()->ReturnBrg(projectID, locationID)) return nullptr;
    TQClass_QQResult* result = AnQuery.QueryResult();
    TQClass_ProjectParams* project = result ? result->Projects()->FindProjectParams(projectID) : nullptr;
    if (!project || !QuarvoApplication || !QuarvoApplication->GetDatabases()) return nullptr;
    TQClass_Database* database = QuarvoApplication->GetDatabases()->DatabaseNeeded(*project, {});
    if (!database) return nullptr;
    TObjectLOCRegistry row;
    // An exception raised here leaves the section unchanged, because the project and the object
    // are added only in AddSectionObject.
    database->OBJECT_ReadLOCREG(projectID, locationID, row, QString());
    return AddSectionObject(*project, locationID, row, AnLoc.VisName());
}

// Only stores data: no frame is built and no notification sent, so a caller can add many objects
// and then call SectionObjectsChanged once.
TQClass_SectionObject* TQClass_Section::AddSectionObject(const TQClass_ProjectParams& AProjectParams, int ALocationID,
                                                         const TObjectLOCRegistry& ALocation,
                                                         const QString& ALongName) {
    // Refused before the lists are touched, so no project entry is left behind for an object that
    // was never added.
    if (!ALocation.HasCoordinates()) return nullptr;
    // The project must be listed, since RefreshSectionObjects looks it up by the object's project
    // id and skips the object without it.
    GetProjectList()->CheckAddProjectParams(AProjectParams);
    TQClass_SectionObject* object = GetSectionObjects()->AddObject();
    object->SetProjectID(AProjectParams.PrjID());
    object->SetLocationID(qint16(ALocationID));
    SetObjectLocation(*object, ALocation.XCOORD, ALocation.YCOORD, quint32(ALocation.EPSG), ALocation.ZCOORDB,
                      ALocation.ZCOORDE);
    object->SetShortName(ALocation.SHORTNAME);
    // The name shown in the query result wins; the registry's long name serves only when that is
    // empty.
    object->SetLongName(ALongName.isEmpty() ? ALocation.LONGNAME : ALongName);
    const TQClass_SectionScenes* scenes = GetSectionScenes();
    // A new object takes part in each scene that exists now; scenes added later reach it through
    // SceneAdded.
    for (int i = 0; i < scenes->Count(); ++i)
        if (const TQClass_SectionScene* scene = scenes->Scene(i)) object->GetSceneIDs()->AddNotExistingID(scene->ID());
    return object;
}

void TQClass_Section::GetGenDataFieldNames(TStringList& AList) const {
    GetProjectsGenDataFieldNames(*GetProjectList(), AList);
}

} // namespace quarvo
