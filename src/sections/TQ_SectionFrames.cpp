// The object frames of a section: the frame of each object on its layer, its data connection, the scene elements
// it holds, the cut options, the break-off into plain graphics, scene changes that reach every frame, and the
// legend entries of all frames.
#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "elements/TQClass_DrawSymbol.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawWell.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayers.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/TQAction.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/TQ_SectionDrawing.h"

#include <QScopeGuard>

#include <algorithm>
#include <map>
#include <memory>

namespace quarvo {

namespace {

// Given to each new frame and, on every rebuild, to all scene elements that stay in it.
constexpr quint16 SectionStyleFlag = TQClass_GraphicBasic::StyleFixed;

// The kinds that a break-off replaces by the lines, rectangles and texts of their
// DRAW_GetElementList; other kinds that survive it stay in the frame as elements.
bool IsObjectDrawn(TQL_OType AKind) {
    return AKind == TQL_OType::QLOT_DrawSectionObjectInfo || AKind == TQL_OType::QLOT_DrawGraphicLegend ||
           AKind == TQL_OType::QLOT_DrawSectionHorScale || AKind == TQL_OType::QLOT_DrawPolyLine;
}

// The child ident of a chart's design inside the chart parameters.
constexpr quint8 ChartDesignIdent = 5;

// The first child of the element that is of the source's class; none.
TQ_Quarvo* MatchingChild(TQ_Quarvo& AElement, const TQ_Quarvo& ASource) {
    // The class has to be exactly the same; a child of a derived class is passed over. If several
    // fit, the first one is taken.
    for (TQ_Object* item : AElement)
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item); child && child->ClassType() == ASource.ClassType())
            return child;
    return nullptr;
}

// A change of anything but the whole settings (the actions other than 203 and 204).
bool IsPartialChange(int AAction) {
    // AssignSceneParameters has 203 as its default action, so a newly created element takes over
    // the whole settings.
    return AAction != 203 && AAction != 204;
}

// The scene's settings into its element (the whole parameters; the ground level's line and curve; the symbol). For
// a change other than 203 and 204 a chart and a data sequence take only the values of their parameters, so that
// their own series stay; a chart takes its design as a whole as well.
void AssignSceneParameters(TQClass_GraphicElementar& AElement, const TQClass_SectionScene& AScene, int AAction = 203) {
    const TQ_Quarvo* settings = AScene.SceneObject();
    if (!settings) return;
    const TQL_OType kind = AScene.SceneObjectType();
    if ((kind == TQL_OType::QLOT_DrawQDChart || kind == TQL_OType::QLOT_DrawDataSequence) && IsPartialChange(AAction)) {
        // The element's own parameter object stays in place and only receives values; replacing it
        // as a whole would also replace the series it holds.
        TQ_Quarvo* own = MatchingChild(AElement, *settings);
        if (!own) return;
        own->AssignProperties(settings);
        if (kind == TQL_OType::QLOT_DrawQDChart)
            if (auto* design = own->GetObjectAs<TQ_Quarvo>(ChartDesignIdent))
                design->AssignClass(settings->GetObjectAs<TQ_Quarvo>(ChartDesignIdent));
        // Has to follow AssignProperties, so that the sequence reacts to the new axis values and
        // not to the old ones.
        if (auto* sequence = dynamic_cast<TQClass_DrawDataSequence*>(&AElement)) sequence->ParamAxisChange();
        return;
    }
    if (const auto* ground = dynamic_cast<const TQClass_SectionGroundLevel*>(settings)) {
        if (auto* polyline = dynamic_cast<TQClass_DrawPolyLine*>(&AElement)) {
            if (TQClass_Line* outline = polyline->GetOutLine()) outline->AssignClass(ground->LineStyle());
            if (polyline->PolyCurve()) polyline->PolyCurve()->AssignClass(ground->PolyCurve());
        }
        // Ground level settings end here even if the element is no polyline; they are never looked
        // up as a child by the general rule at the end.
        return;
    }
    if (const auto* symbol = dynamic_cast<const TQClass_SectionSymbol*>(settings)) {
        if (auto* drawn = dynamic_cast<TQClass_DrawSymbol*>(&AElement); drawn && drawn->GetSymbol())
            drawn->GetSymbol()->AssignClass(symbol->GraphicSymbol());
        return;
    }
    // The general case: settings and element hold a parameter object of the same class, which is
    // copied as a whole. An element without such a child is left unchanged.
    if (TQ_Quarvo* own = MatchingChild(AElement, *settings)) own->AssignClass(settings);
}

} // namespace

// The created element must carry AKind as its ident, because FindSceneElement looks for exactly
// that. If the two differed, each rebuild would miss the existing element, create another and
// remove the first.
quint16 SceneElementClassNumber(TQL_OType AKind) {
    switch (AKind) {
    case TQL_OType::QLOT_DrawLog:
        return 178;
    case TQL_OType::QLOT_DrawWell:
        return 264;
    case TQL_OType::QLOT_DrawDepthScale:
        return 228;
    case TQL_OType::QLOT_DrawGWater:
        return 279;
    case TQL_OType::QLOT_DrawSamples:
        return 262;
    case TQL_OType::QLOT_DrawVarText:
        return 209;
    case TQL_OType::QLOT_DrawPolyLine:
        return 115;
    case TQL_OType::QLOT_DrawDataSequence:
        return 138;
    case TQL_OType::QLOT_DrawSymbol:
        return 145;
    case TQL_OType::QLOT_DrawSymbolLog:
        return 199;
    case TQL_OType::QLOT_DrawQDChart:
        return 241;
    case TQL_OType::QLOT_DrawReport:
        return 250;
    case TQL_OType::QLOT_DrawSectionHorScale:
        return 1321;
    case TQL_OType::QLOT_DrawGraphicLegend:
        return 485;
    case TQL_OType::QLOT_DrawSectionObjectInfo:
        return 850;
    default:
        return 0;
    }
}

TQClass_GraphicElementar* FindSceneElement(const TQClass_SObjectFrame& AFrame, const TQClass_SectionScene& AScene) {
    const TQClass_GraphicObjects* elements = AFrame.GroupObjects();
    // A frame without a group holds no scene element; the callers treat this like an element that
    // was not found.
    if (!elements) return nullptr;
    const TQL_OType kind = AScene.SceneObjectType();
    const QString name = AScene.SceneElementNameIdent();
    // Kind and name must both match, since a frame can hold several elements of one kind from
    // different scenes, for example two logs.
    for (TQ_Object* item : *elements)
        if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(item);
            element && element->GetBasic()->GetIdent() == kind && element->GetBasic()->ElementName() == name)
            return element;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// The frame of an object

struct TQClass_Section::TFrameObjects {
    // by the section object's project id and number, loaded without the graphic's preparation of their structures
    std::map<std::pair<QString, int>, std::unique_ptr<TQClass_QuarvoObject>> Objects;
    // the definitions that the objects took in the graphic's store, so that each object type is prepared once
    TGraphicObjectsRun Run;
};

// Works in two stages: the objects that the frames are going to need are loaded together, then
// each object on the line gets its frame. ConnectFrameData picks the loaded objects up through
// FFrameObjects.
void TQClass_Section::BuildObjectFrames(TSectionObjectsChangeFlag ChangeFlag) {
    TFrameObjects loaded;
    PreloadFrameObjects(ChangeFlag, loaded);
    FFrameObjects = &loaded;
    // The pointer refers to a local, so it must be reset on every way out, also when
    // ConnectFrameData throws. The guard is declared after the local and therefore runs before it
    // is destroyed.
    const auto done = qScopeGuard([this] { FFrameObjects = nullptr; });
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object) continue;
        if (object->IsOnLine()) {
            // After scenes have been loaded, an object on the line first gets the same removal
            // call as one off the line, and its frame is then built again.
            if (ChangeFlag == TSectionObjectsChangeFlag::socfl_ScenesLoaded) CheckRemoveGraphicObjects(*object);
            // Comes before the frame is built, because a break-off takes the frame's element name
            // from the layer name.
            CheckSectionLayerName(*object);
            BuildObjectFrame(*object, ChangeFlag);
        } else {
            CheckRemoveGraphicObjects(*object);
        }
    }
}

// Foretells, without changing anything, whether ConnectFrameData will load the object, so its
// tests have to follow that method and BuildObjectFrame. A wrong answer costs only time: a
// needless load, or a load by the frame itself.
bool TQClass_Section::FrameNeedsObject(const TQClass_SectionObject& AObject, TSectionObjectsChangeFlag ChangeFlag) const {
    if (ChangeFlag == TSectionObjectsChangeFlag::socfl_BreakOff) return false;
    IQuarvoGraphic* graphic = FindGraphic();
    const TQClass_GraphicObjects* elements = graphic ? graphic->GetGraphicObjects() : nullptr;
    if (!elements || !graphic->GetGraphicPage()) return false;
    const TQClass_SObjectFrame* frame = nullptr;
    int frames = 0;
    for (TQ_Object* item : *elements)
        if (auto* found = dynamic_cast<const TQClass_SObjectFrame*>(item);
            found && found->GetBasic()->Layer() == AObject.GraphicLayerID()) {
            frame = found;
            ++frames;
        }
    // a new frame holds nothing; a frame of data is emptied for a linked section and for fresh data
    if (frames != 1) return true;
    // ConnectFrameData clears the cache in exactly this case, so an object that is still there
    // does not count.
    if (frame->FrameParams()->ConnectionType() == TQL_SFrameConType::QLSCon_Data && GetSectionParams()->LinkToObjects())
        return true;
    if (ChangeFlag == TSectionObjectsChangeFlag::socfl_RefreshObjectData) return true;
    // Exactly one cached object is what ConnectFrameData accepts as already connected.
    return frame->QuarvoObjectsCache()->QuarvoObjects()->Count() != 1;
}

// An optional step that saves time: whatever it leaves out, for lack of a document, database,
// project or because of an error, is loaded later by ConnectFrameData.
void TQClass_Section::PreloadFrameObjects(TSectionObjectsChangeFlag ChangeFlag, TFrameObjects& AObjects) {
    IQuarvoGraphic* graphic = FindGraphic();
    TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
    if (!graphic || !databases) return;
    // the objects whose frames will load them, by project
    std::map<QString, std::vector<const TQClass_SectionObject*>> needed;
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i)
        if (const TQClass_SectionObject* object = objects->Object(i);
            object && object->IsOnLine() && FrameNeedsObject(*object, ChangeFlag))
            needed[object->ProjectID()].push_back(object);
    const QString unitSystem = graphic->GetUnitSystemName();
    auto loader = CreateRoot<TQClass_DBData_Object>();
    for (const auto& [projectID, members] : needed) {
        // one object alone is loaded by its frame
        TQClass_ProjectParams* project = GetProjectList()->FindProjectParams(projectID);
        // An unknown project is skipped here as well; ConnectFrameData returns without loading for
        // it.
        if (!project || members.size() < 2) continue;
        // The try stands inside the loop, so that a project that cannot be loaded does not keep
        // the others from being loaded together.
        try {
            const QString databaseName = project->PrjDatabaseName();
            TQClass_Database* database = databases->DatabaseNeeded(*project, {});
            if (!database) continue;
            // DatabaseNeeded can change the database name stored in the project parameters; the
            // name is compared before and after, and the document is told when it differs.
            if (project->PrjDatabaseName() != databaseName) graphic->SetGraphBad();
            // Keyed by location, so a location that occurs twice in the section is loaded once.
            // The first frame takes that object and the second loads its own.
            std::map<int, std::unique_ptr<TQClass_QuarvoObject>> fresh;
            for (const TQClass_SectionObject* object : members)
                fresh.emplace(object->LocationID(),
                              TQClass_QuarvoObject::Graphic_Create(dynamic_cast<TQ_Quarvo*>(graphic)));
            // the frames prepare the structures for the graphic once for all objects of a type
            for (auto& [objectID, object] : loader->OBJECT_LoadDataOfObjects(*database, project->PrjID(),
                                                                             std::move(fresh), {}, {}, {}, unitSystem))
                AObjects.Objects[{projectID, objectID}] = std::move(object);
        } catch (const std::exception&) {
            // the frames load their objects themselves and tell what fails
        }
    }
}

// Finds or creates the frame, connects its data, then rebuilds its scene elements, in this order,
// as each step works on the result of the one before. The flag changed gathers whether something
// is new, and decides at the end whether the group parameters are set again.
void TQClass_Section::BuildObjectFrame(TQClass_SectionObject& AObject, TSectionObjectsChangeFlag ChangeFlag) {
    IQuarvoGraphic* graphic = FindGraphic();
    TQClass_GraphicObjects* elements = graphic ? graphic->GetGraphicObjects() : nullptr;
    // Without a page there is no size to give a new frame, so the object is left without any
    // change.
    if (!elements || !graphic->GetGraphicPage()) return;
    bool changed = false;

    // the frame: the only one on the object's layer, or a new one on a layer cleared of everything else
    std::vector<TQClass_SObjectFrame*> frames;
    // The frames are only collected here and nothing is deleted yet, because a deletion would
    // change the collection while it is being walked through.
    for (TQ_Object* item : *elements)
        if (auto* frame = dynamic_cast<TQClass_SObjectFrame*>(item);
            frame && frame->GetBasic()->Layer() == AObject.GraphicLayerID())
            frames.push_back(frame);
    // None and several are handled alike: with two frames on the layer neither is preferred, the
    // layer is cleared and one new frame takes their place.
    if (frames.size() == 1) {
        AObject.ObjectFrame = frames.front();
    } else {
        // Reset before the layer is cleared, so that the object does not keep a pointer to a frame
        // that is being deleted.
        AObject.ObjectFrame = nullptr;
        graphic->OBJECTS_DeleteByLayer(AObject.GraphicLayerID());
        auto* frame = elements->AddClassToCollection<TQClass_SObjectFrame>();
        // The layer is stored in 8 bits while the search above compares the full number, so the
        // object's layer id has to lie within 0 to 255 for its frame to be found again.
        frame->GetBasic()->SetLayer(quint8(AObject.GraphicLayerID()));
        frame->AddStyle(SectionStyleFlag);
        // Starts with the full page width and twice the page height.
        frame->SetElementPosition(0, 0, graphic->GetPageSizeX(), 2 * graphic->GetPageSizeY());
        AObject.ObjectFrame = frame;
        changed = true;
    }

    // A break-off works with what the frames already hold and does not touch the database.
    if (ChangeFlag != TSectionObjectsChangeFlag::socfl_BreakOff) ConnectFrameData(AObject, ChangeFlag, changed);
    // For these three causes the group parameters are set again even if no element and no object
    // is new.
    if (ChangeFlag == TSectionObjectsChangeFlag::socfl_RecalcAllObjects ||
        ChangeFlag == TSectionObjectsChangeFlag::socfl_ScenesChanged ||
        ChangeFlag == TSectionObjectsChangeFlag::socfl_ScenesLoaded)
        changed = true;
    RebuildSceneElements(AObject, ChangeFlag, changed);
}

// Makes sure that the frame's cache holds exactly one object, connected as the section demands: as
// a link or as data of its own. Changed is set only after a real load; the early returns leave the
// caller's value alone.
void TQClass_Section::ConnectFrameData(TQClass_SectionObject& AObject, TSectionObjectsChangeFlag ChangeFlag,
                                       bool& Changed) {
    QString token;
    TQAction::ProgressOwnerLock(true, token);
    // Releases the lock with the same token on each way out, including the early returns and the
    // errors thrown below.
    const auto release = qScopeGuard([&token] { TQAction::ProgressOwnerLock(false, token); });

    TQClass_SObjectFrame* frame = AObject.ObjectFrame;
    TQClass_SObjectFrameParams* params = frame->FrameParams();
    TQClass_QuarvoObjectsCache* cache = frame->QuarvoObjectsCache();
    // Going from data to link empties the cache and forces a load, and the link type is set after
    // that load. Going from link to data only changes the type; the object already in the cache
    // stays and becomes the frame's data.
    const bool linked = GetSectionParams()->LinkToObjects();
    if (params->ConnectionType() == TQL_SFrameConType::QLSCon_Data && linked)
        cache->ClearCache();
    else if (params->ConnectionType() != TQL_SFrameConType::QLSCon_Data && !linked)
        params->SetConnectionType(TQL_SFrameConType::QLSCon_Data);

    TQClass_ProjectParams* project = GetProjectList()->FindProjectParams(AObject.ProjectID());
    if (!project) return;
    // Emptying the cache makes the count test below fail, which is what leads to a fresh load.
    if (ChangeFlag == TSectionObjectsChangeFlag::socfl_RefreshObjectData) cache->ClearCache();
    TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;

    if (cache->QuarvoObjects()->Count() == 1) {
        // the object is there: the database is only made ready for the elements
        try {
            // An error is ignored on purpose: the object is in the cache, so the frame can be
            // drawn without its database.
            if (databases) databases->DatabaseNeeded(*project, {});
        } catch (const std::exception&) {
        }
        return;
    }

    IQuarvoGraphic* graphic = FindGraphic();
    // the object the frames' load gave, else a load of its own
    std::unique_ptr<TQClass_QuarvoObject> object;
    if (FFrameObjects)
        if (const auto loaded = FFrameObjects->Objects.find({AObject.ProjectID(), AObject.LocationID()});
            loaded != FFrameObjects->Objects.end()) {
            // The frame takes over ownership and the entry goes at once; otherwise a second object
            // at the same location would find an empty pointer.
            object = std::move(loaded->second);
            FFrameObjects->Objects.erase(loaded);
        }
    // Noted now because the object is moved into the cache later, and two decisions below depend
    // on where it came from.
    const bool preloaded = object != nullptr;
    if (!object) object = TQClass_QuarvoObject::Graphic_Create(dynamic_cast<TQ_Quarvo*>(graphic));
    try {
        // Thrown inside the try on purpose: the handler lets errors with number 4300 through
        // unchanged and raises others again together with message 4300.
        if (!databases) throw EQuarvoError::CreateRes(4300);
        const QString databaseName = project->PrjDatabaseName();
        TQClass_Database* database = databases->DatabaseNeeded(*project, {});
        if (!database) throw EQuarvoError::CreateRes(4300);
        if (project->PrjDatabaseName() != databaseName && graphic) graphic->SetGraphBad();
        const QString unitSystem = graphic ? graphic->GetUnitSystemName() : QString();
        if (!preloaded) {
            auto loader = CreateRoot<TQClass_DBData_Object>();
            loader->OBJECT_LoadData(*database, *object, project->PrjID(), AObject.LocationID(), {}, {},
                                    {TObjectLoadOption::oblopt_RemoveParameterViews}, unitSystem);
        }
        // Cleared directly before the object is added, so that the cache ends up with exactly one.
        // Project and location are written only here, after the load has succeeded.
        cache->ClearCache();
        params->SetConnectionType(linked ? TQL_SFrameConType::QLSCon_Link : TQL_SFrameConType::QLSCon_Data);
        params->ProjectParams()->AssignProperties(project);
        params->SetLocationID(AObject.LocationID());
        // A preloaded object goes through the shared run, so that the definitions of its type are
        // prepared once for all frames; an object loaded alone has no run to share.
        TQClass_LoadedQuarvoObject* entry =
            preloaded
                ? cache->AddLoadedGraphicQuarvoObjectOfRun(*database, std::move(object), unitSystem, FFrameObjects->Run)
                : cache->AddLoadedGraphicQuarvoObject(*database, std::move(object), unitSystem);
        frame->DATA_PrepareMesData();
        // Only a refresh carries coordinates from the database into the section; an ordinary load
        // leaves the positions in the section as they are.
        if (ChangeFlag == TSectionObjectsChangeFlag::socfl_RefreshObjectData && entry && entry->LoadedObject)
            UpdateObjectLocationFromData(AObject, *entry->LoadedObject);
    } catch (const std::exception& E) {
        if (const auto* own = dynamic_cast<const EQuarvoError*>(&E); own && own->QDError() == 4300) throw;
        ReRaiseWithMessageRes(E, 1, 4300, {}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
    Changed = true;
}

void TQClass_Section::UpdateObjectLocationFromData(TQClass_SectionObject& AObject, TQClass_QuarvoObject& ALoaded) {
    // Looked up first, while the object still has its old coordinates; after SetObjectLocation the
    // point at the old place could no longer be found through them.
    TQClass_SectionPoint* point = GetSectionPoints()->FindSectionPoint(AObject.XCalcCoord(), AObject.YCalcCoord());
    const bool moved = SetObjectLocation(AObject, ALoaded.GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")),
                                         ALoaded.GENDATA_GetFieldContentReal(QStringLiteral("YCOORD")),
                                         quint32(ALoaded.GENDATA_GetFieldContentInteger(QStringLiteral("EPSG"))),
                                         ALoaded.GENDATA_GetElevation(),
                                         ALoaded.GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDE")));
    if (!moved) return;
    CoordinatesChanged = true;
    // Only a directly positioned object takes its section point along, and only if there was a
    // point at its old place.
    if (point && AObject.PositionType() == TSectionPositionType::spt_direct) MovePointToObject(*point, AObject);
}

// A scene chosen by the user applies to the objects that list its id; the left and right scenes
// follow the object's horizontal position. An invisible scene applies to none, so its elements
// disappear at the next rebuild.
bool TQClass_Section::SceneTakesPart(const TQClass_SectionScene& AScene, const TQClass_SectionObject& AObject) const {
    if (!AScene.SceneVisible()) return false;
    switch (AScene.SceneObjectsType()) {
    case TSectionSceneObjectsType::ssot_user:
        return AObject.GetSceneIDs()->IndexOfID(AScene.ID()) >= 0;
    case TSectionSceneObjectsType::ssot_left:
        return AObject.ObjectHorPosition == TSectionObjectHorPosition::sohp_left;
    case TSectionSceneObjectsType::ssot_right:
        // With a SchnittBrgC of 1 or less, an object marked as left also takes the right-hand
        // scenes, so these are not lost when no object is marked as right.
        return AObject.ObjectHorPosition == TSectionObjectHorPosition::sohp_right ||
               GetSectionObjects()->SchnittBrgC() <= 1;
    }
    return false;
}

// Brings the frame's elements in line with the scenes: existing ones are reused, missing ones
// created, others removed, and the rest sorted. A break-off creates nothing and instead dissolves
// what it finds. The depth range for the cut options is set last.
void TQClass_Section::RebuildSceneElements(TQClass_SectionObject& AObject, TSectionObjectsChangeFlag ChangeFlag,
                                           bool Changed) {
    TQClass_SObjectFrame* frame = AObject.ObjectFrame;
    IQuarvoGraphic* graphic = FindGraphic();
    TQClass_GraphicObjects* elements = frame->GroupObjects();
    const bool breakOff = ChangeFlag == TSectionObjectsChangeFlag::socfl_BreakOff;
    TQClass_ScaleParams* scale = frame->INFO_GetScaleParams();
    // Copied on each rebuild, so that all frames share the section's scale; automatic scaling
    // would let each frame choose its own.
    scale->AssignClass(GetSectionParams()->GetScaleParams());
    scale->SetAutoScale(false);

    // the elements of the scenes that take part, in scene order
    std::vector<std::pair<TQClass_GraphicElementar*, const TQClass_SectionScene*>> kept;
    const TQClass_SectionScenes* scenes = GetSectionScenes();
    for (int i = 0; i < scenes->Count(); ++i) {
        TQClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || !SceneTakesPart(*scene, AObject)) continue;
        TQClass_GraphicElementar* element = FindSceneElement(*frame, *scene);
        if (element) {
            // The scene's own name replaces the identifying one, so from here on FindSceneElement
            // normally no longer recognises the element as part of the scene.
            if (breakOff) element->GetBasic()->SetElementName(scene->SceneName());
        } else {
            const quint16 number = SceneElementClassNumber(scene->SceneObjectType());
            // A kind without an element class is skipped, and a break-off only handles elements
            // that exist.
            if (breakOff || number == 0) continue;
            element = dynamic_cast<TQClass_GraphicElementar*>(elements->AddClassToCollection(number));
            if (!element) continue;
            Changed = true;
            AssignSceneParameters(*element, *scene);
            if (auto* log = dynamic_cast<TQClass_DrawLog*>(element)) {
                // A new log gets a layer width of 100 and a base position of 50 in table form, or
                // half of TRCBSWide in the other forms. Later rebuilds leave these values alone.
                TQClass_LogGraphic* logGraphic = log->LogParams()->LogGraphic();
                logGraphic->LogBorhole()->LogLayers()->SetLogWidth(100);
                log->GetBasic()->SetBasePX(logGraphic->DrawType() == TLogDrawType::dlogdt_table ? 50
                                                                                                : log->TRCBSWide / 2);
            }
            // This name is what FindSceneElement compares; without it the next rebuild would
            // create the element a second time.
            element->GetBasic()->SetElementName(scene->SceneElementNameIdent());
            element->SetElementPosition(0, 0, 100, 100);
        }
        // The first object that holds an element for the scene provides it; the frames that follow
        // do not replace it.
        if (!scene->FrameInfoHandler) scene->FrameInfoHandler = element;
        kept.emplace_back(element, scene);
    }
    // elements of scenes that no longer take part disappear
    for (int i = elements->Count() - 1; i >= 0; --i) {
        auto* element = dynamic_cast<TQClass_GraphicElementar*>(elements->At(i));
        if (std::none_of(kept.begin(), kept.end(), [element](const auto& k) { return k.first == element; })) {
            if (element)
                elements->FreeElement(element);
            else
                elements->AtFree(i);
        }
    }
    // back in scene order, on the object's layer
    for (size_t i = 0; i < kept.size(); ++i) {
        TQClass_GraphicElementar* element = kept[i].first;
        // Only kept elements are left, so i is a valid place, and going upward leaves the places
        // before it untouched. With A, B, C in the frame and C, A, B wanted, moving C to 0 already
        // gives the order.
        elements->MoveItem(elements->IndexOf(element), int(i));
        element->GetBasic()->SetLayer(quint8(AObject.GraphicLayerID()));
        element->AddStyle(SectionStyleFlag);
    }
    // Each element has one of three fates: dropped, replaced by plain graphics, or kept as an
    // element of the frame. Some pointers in the kept list are freed here, so the list must not be
    // used after this loop.
    if (breakOff) {
        for (auto& [element, scene] : kept) {
            const TQL_OType kind = scene->SceneObjectType();
            if (!element->KeepInSectionBreakOff()) {
                elements->FreeElement(element);
            } else if (IsObjectDrawn(kind)) {
                // The graphics go to the active layer and not to the object's layer. There is no
                // coordinate system, so elements rely on what their last drawing measured.
                if (graphic)
                    element->DRAW_GetElementList(graphic->GetGraphicObjects(), nullptr, graphic->LAYER_ActLayer());
                elements->FreeElement(element);
            } else if (auto* scaleElement = dynamic_cast<TQClass_DrawDepthScale*>(element)) {
                scaleElement->DrawParam()->Axis()->SetCrossSectionHeight(false);
            }
        }
    }
    // Follows the sorting and all removals, so that the ids match the final order.
    elements->SetSortIDsByOrder();

    // cut options
    TQClass_SectionParams* params = GetSectionParams();
    // A cut below ground level with a value of 0 or less counts as switched off.
    const bool cutGOK = params->CutGOK() && params->CutGOKValue() > 0;
    TQClass_LoadedQuarvoObject* loaded = frame->GetDATA_FirstObject();
    if ((params->CutAbsolute() || cutGOK) && loaded && loaded->LoadedObject) {
        // The end of the range is a depth below ground, where 0 stands for no limit from the
        // ground level cut yet.
        double rangeTo = cutGOK ? params->CutGOKValue() : 0;
        if (params->CutAbsolute()) {
            // Turns the absolute height into a depth for this object: an elevation of 120 and a
            // cut at 100 give 20. With a ground level cut of 15 as well, the smaller value 15
            // applies; with one of 30 it is 20.
            const double d = GetObjectElevation(*loaded->LoadedObject) - params->CutAbsoluteValue();
            if (rangeTo == 0 || rangeTo > d) rangeTo = d;
        }
        // Keeps the range from being empty or reversed. An object at 95 with a cut at 100 gives
        // -5; with a range from 0 it ends at 0.01, so almost nothing of it is drawn.
        if (rangeTo <= scale->RangeFrom()) rangeTo = scale->RangeFrom() + 0.01;
        scale->SetRangeTo(rangeTo);
        scale->SetAutoRange(false);
    } else if (!params->CutAbsolute() && !cutGOK) {
        // Without any cut the range is automatic again. If a cut is set but the object is not
        // loaded, neither branch applies and the range copied from the section stays.
        scale->SetRangeTo(0);
        scale->SetAutoRange(true);
    }
    // Has to follow the changes to the range, as it checks the values set above.
    frame->CALC_CheckScaleField();
    if (Changed) frame->SetGroupElementParams();
    if (breakOff && graphic) frame->GetBasic()->SetElementName(graphic->LAYER_GetName(AObject.GraphicLayerID()));
}

// ---------------------------------------------------------------------------------------------------------------
// Scene changes

void TQClass_Section::SectionPropChange(TQ_Quarvo* Sender, int TheAction) {
    // Any other action number is ignored, so a new kind of scene change has to be added here
    // before it can reach the frames.
    const bool listed = (TheAction >= 201 && TheAction <= 204) || (TheAction >= 209 && TheAction <= 213) ||
                        TheAction == 233 || TheAction == 234;
    if (!listed) return;
    // The sender is either the scene itself or an object somewhere inside it, such as its line or
    // font settings; in the second case the enclosing scene is looked up.
    TQClass_SectionScene* scene = dynamic_cast<TQClass_SectionScene*>(Sender);
    if (!scene && Sender)
        scene = dynamic_cast<TQClass_SectionScene*>(Sender->GetParentClass(TQClass_SectionScene::Class()));
    if (!scene) return;
    ApplySceneChange(*scene, Sender, TheAction);
}

// Carries one changed scene into the frames of all usable objects. The action number decides how
// much is copied and recalculated, so that a small change does not set everything up again.
void TQClass_Section::ApplySceneChange(TQClass_SectionScene& AScene, TQ_Quarvo*, int TheAction) {
    const TQL_OType kind = AScene.SceneObjectType();
    TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object || !object->CanUsedForConstruction()) continue;
        TQClass_GraphicElementar* element = FindSceneElement(*object->ObjectFrame, AScene);
        if (!element) continue;
        AssignSceneParameters(*element, AScene, TheAction);
        // Ruler, scale bar and legend have update methods of their own. They return at the first
        // element found, so the recalculation, placing and legend collection below are not reached
        // for them.
        switch (kind) {
        case TQL_OType::QLOT_DrawSectionObjectInfo:
            UpdateObjectInfoElements();
            return;
        case TQL_OType::QLOT_DrawSectionHorScale:
            UpdateHorScaleElements();
            return;
        case TQL_OType::QLOT_DrawGraphicLegend:
            UpdateLegendElements();
            return;
        default:
            break;
        }
        if (auto* log = dynamic_cast<TQClass_DrawLog*>(element)) {
            // These steps need the new settings, so they come after AssignSceneParameters and
            // before the recalculation.
            if (TheAction == 210) log->SetNewBSWide();
            if (TheAction == 211) log->SwitchDrawType();
        }
        if (auto* well = dynamic_cast<TQClass_DrawWell*>(element); well && TheAction == 212) well->SetNewHorScale();
        if (TheAction == 203 || TheAction == 204 || TheAction == 212) element->SetParams();
        // Actions 201 and 209 skip the recalculation but the object is still placed. Action 212 on
        // a well runs through all steps: new horizontal scale, parameters, recalculation, placing.
        if (TheAction != 201 && TheAction != 209) element->CalcDrawCanvas();
        // Comes last, because the recalculation can change the size of the element.
        PlaceSectionObject(*object);
    }
    // These are the kinds that appear in the passes of CollectLegendItems; a kind added there is
    // needed here too, or the legend would keep old entries after a change.
    if (kind == TQL_OType::QLOT_DrawLog || kind == TQL_OType::QLOT_DrawGWater || kind == TQL_OType::QLOT_DrawSamples ||
        kind == TQL_OType::QLOT_DrawSymbolLog) {
        CollectLegendItems();
        UpdateLegendElements();
    }
}

// Lets callers that know only the base class start the break-off; an object that is no scene is
// ignored.
void TQClass_Section::SECTION_BreakOffLegendScene(TQ_Quarvo& AScene) {
    if (auto* scene = dynamic_cast<TQClass_SectionScene*>(&AScene)) BreakOffLegendScene(*scene);
}

bool TQClass_Section::IsLayerOfSection(int ALayer) const {
    const TQClass_SectionObjects* objects = GetSectionObjects();
    return objects && objects->IsLayerOfSection(ALayer);
}

void TQClass_Section::BreakOffLegendScene(TQClass_SectionScene& Scene) {
    // Only a legend scene that belongs to this section is accepted, since it is deleted at the
    // end.
    if (Scene.SceneObjectType() != TQL_OType::QLOT_DrawGraphicLegend || GetSectionScenes()->IndexOf(&Scene) < 0) return;
    // without the document, or while no frame draws the legend, there is nothing to turn into plain graphics: the
    // scene stays
    IQuarvoGraphic* graphic = FindGraphic();
    if (!graphic) return;
    TQClass_SectionObjects* objects = GetSectionObjects();
    // Collected completely before anything is drawn or freed, so that the decision to leave the
    // scene alone is made while nothing has changed.
    std::vector<std::pair<TQClass_SObjectFrame*, TQClass_GraphicElementar*>> legends;
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object || !object->ObjectFrame) continue;
        if (TQClass_GraphicElementar* element = FindSceneElement(*object->ObjectFrame, Scene))
            legends.emplace_back(object->ObjectFrame, element);
    }
    if (legends.empty()) return;
    for (const auto& [frame, element] : legends) {
        // The graphics are produced from the element, so it can be freed only afterwards. They go
        // to the active layer.
        element->DRAW_GetElementList(graphic->GetGraphicObjects(), nullptr, graphic->LAYER_ActLayer());
        frame->GroupObjects()->FreeElement(element);
    }
    // Cleared before the scene is deleted, because it may refer to one of the elements just freed.
    if (Scene.FrameInfoHandler) Scene.FrameInfoHandler = nullptr;
    DeleteScene(&Scene);
}

// ---------------------------------------------------------------------------------------------------------------
// Legend entries

void TQClass_Section::CollectLegendItems() {
    TQClass_LegendItems* items = GetLegendItems();
    // The list is built from nothing each time, so entries of removed objects or hidden scenes do
    // not remain.
    items->FreeAll();
    struct TPass {
        std::vector<TQL_OType> Kinds;
        TLegendItemType Type;
    };
    // The order of the passes is the order of the groups in the legend. One kind can serve several
    // passes: a log is asked five times, each time for another type of entry.
    static const std::vector<TPass> passes{
        {{TQL_OType::QLOT_DrawLog}, TLegendItemType::legit_LayerMainSign},
        {{TQL_OType::QLOT_DrawLog}, TLegendItemType::legit_LayerSubSign},
        {{TQL_OType::QLOT_DrawLog}, TLegendItemType::legit_LayerComponent},
        {{TQL_OType::QLOT_DrawLog, TQL_OType::QLOT_DrawSymbolLog}, TLegendItemType::legit_Consistency},
        {{TQL_OType::QLOT_DrawLog}, TLegendItemType::legit_MeasurementPoint},
        {{TQL_OType::QLOT_DrawSamples}, TLegendItemType::legit_Samples},
        {{TQL_OType::QLOT_DrawGWater}, TLegendItemType::legit_Groundwater}};
    const TQClass_SectionScenes* scenes = GetSectionScenes();
    const TQClass_SectionObjects* objects = GetSectionObjects();
    for (const TPass& pass : passes) {
        // Each pass has a list of its own, so that Compact works on the entries of one type from
        // all scenes and objects together and cannot mix them with those of earlier passes.
        auto working = CreateRoot<TQClass_LegendItems>();
        // Scenes outside and objects inside: entries arrive scene by scene, and within a scene in
        // the order of the objects.
        for (int s = 0; s < scenes->Count(); ++s) {
            const TQClass_SectionScene* scene = scenes->Scene(s);
            if (!scene || !scene->SceneVisible() ||
                std::find(pass.Kinds.begin(), pass.Kinds.end(), scene->SceneObjectType()) == pass.Kinds.end())
                continue;
            for (int i = 0; i < objects->Count(); ++i) {
                const TQClass_SectionObject* object = objects->Object(i);
                // Tested before the frame is used, because the next line reads ObjectFrame without
                // a check of its own.
                if (!object || !object->CanUsedForConstruction()) continue;
                if (TQClass_GraphicElementar* element = FindSceneElement(*object->ObjectFrame, *scene))
                    element->LEGEND_CollectItems(TLegendItemTypes{pass.Type}, working.get());
            }
        }
        // Has to come before the entries are appended, as the legend's own list is not compacted
        // afterwards.
        working->Compact();
        items->AddCollectionClassItems(working.get());
    }
}

} // namespace quarvo
