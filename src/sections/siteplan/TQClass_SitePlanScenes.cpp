/*
 * Keeps the ordered list of drawing steps of a site plan and builds the settings object behind
 * each of them. A scene stores no kind of its own: the class of the object in property 1 decides
 * its kind, its icon, its tree nodes and what may be pasted into it. PrepareScene creates that
 * object for default, added and offered scenes, while a loaded scene brings it along. Layer
 * numbers come from the plan above, which a scene finds by walking up its parents, and deletions
 * are passed up to the plan too. Loading chooses one of three ways to read by the version of the
 * stream.
 */
#include "sections/siteplan/TQClass_SitePlanScenes.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/QL3_SClasses.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_OlderDocumentConverter.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_TextOut.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"

#include <QScopeGuard>
#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SitePlanScene)
QUARVO_CLASS_IMPL(TQClass_SitePlanScenes)

// ---------------------------------------------------------------------------------------------------------------
// One scene

void TQClass_SitePlanScene::InitProperties() {
    inherited::InitProperties();
    // Created only when the loader carries an object. A new scene has none and is of kind
    // QLOT_Null until PrepareScene or SetSceneObject is called.
    if (LoaderHasClass(1)) InitVariantQuarvoClass(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyInt16>(3)) SetPVInt16(3, -1);
    InitProperty<TQ_PropertyInt16>(4);
    InitProperty<TQ_PropertyInt16>(5);
    // The property is a byte, but it is written and read as a boolean here and in Visible().
    if (InitProperty<TQ_PropertyByte>(6)) SetPVBoolean(6, true);
    InitProperty<TQ_PropertyInt16>(7);
}

void TQClass_SitePlanScene::InitRuntime() {
    inherited::InitRuntime();
    // The legend lists are plain members and not properties, so they start empty here instead of
    // being read with the scene.
    SymbolLegendDescriptions.Clear();
    SymbolLegendOrders.Clear();
}

void TQClass_SitePlanScene::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7440);
}

// Derived from the settings object at each call, so replacing the object changes the icon without
// a further step.
int TQClass_SitePlanScene::GetImageIndex() const {
    switch (SceneType()) {
    case TQL_OType::QLOT_DrawRectangle:
        return 94;
    case TQL_OType::QLOT_DrawText:
        return 50;
    case TQL_OType::QLOT_DrawLine:
        return 12;
    case TQL_OType::QLOT_DrawSymbol:
        return 19;
    default:
        return 1;
    }
}

void TQClass_SitePlanScene::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // A number the scene brings along may belong to another scene's layer, so it is dropped before
    // the plan is asked.
    SetGraphicLayerID(0);
    CheckSceneLayer();
}

void TQClass_SitePlanScene::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Cleared first, so that each early return leaves an info that offers no paste. The class has
    // to match exactly; a derived class is refused.
    ClipboardInfo = TTG_ClipboardInfo();
    const TQ_Quarvo* object = GetSceneObject();
    if (!object || !ClipboardClass || ClipboardClass != object->ClassType()) return;
    ClipboardInfo.ClipboardInfo.Include(TClipInsertOption::tclpo_PasteClass);
    ClipboardInfo.ClassChangeMsg = 203;
    ClipboardInfo.ItemClassName = GetText(4496);
}

void TQClass_SitePlanScene::ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) {
    TQ_Quarvo* object = GetSceneObject();
    // The same conditions as in GetClipboardInfo are tested again, so a call with another option
    // or class changes nothing. The settings object is assigned to and not replaced, so pointers
    // to it stay valid.
    if (InsertOption != int(TClipInsertOption::tclpo_PasteClass) || !object || !PasteClass ||
        PasteClass->ClassType() != object->ClassType())
        return;
    object->AssignClass(PasteClass);
}

// Shows the parts of the settings object as nodes, except for a line, which becomes a node itself.
// A scene without settings object gets no child nodes.
void TQClass_SitePlanScene::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    if (auto* frame = dynamic_cast<TQClass_SitePlanFrame*>(GetSceneObject())) {
        for (TQ_Quarvo* child : {static_cast<TQ_Quarvo*>(frame->Borders()), static_cast<TQ_Quarvo*>(frame->Grid()),
                                 static_cast<TQ_Quarvo*>(frame->GridText())}) {
            child->SetHelpClassID(7460);
            TreeViewUI_AddChildClass(child);
        }
    } else if (auto* text = dynamic_cast<TQClass_TextOut*>(GetSceneObject())) {
        for (TQ_Quarvo* child : {static_cast<TQ_Quarvo*>(text->TextParams()), static_cast<TQ_Quarvo*>(text->Font())})
            if (child) {
                child->SetHelpClassID(7458);
                TreeViewUI_AddChildClass(child);
            }
    } else if (auto* line = dynamic_cast<TQClass_Line*>(GetSceneObject())) {
        line->SetHelpClassID(7462);
        TreeViewUI_AddChildClass(line);
    } else if (auto* symbol = dynamic_cast<TQClass_SitePlanSymbol*>(GetSceneObject())) {
        for (TQ_Quarvo* child :
             {static_cast<TQ_Quarvo*>(symbol->SymbolType()), static_cast<TQ_Quarvo*>(symbol->ColorType()),
              static_cast<TQ_Quarvo*>(symbol->SizeType()), static_cast<TQ_Quarvo*>(symbol->SymbolParams())})
            TreeViewUI_AddChildClass(child);
    }
}

// A dynamic_cast of a null pointer gives null, so a missing object falls through to QLOT_Null just
// like an object of a foreign class. Derived classes count as their base.
TQL_OType TQClass_SitePlanScene::SceneType() const {
    const TQ_Quarvo* object = GetSceneObject();
    if (dynamic_cast<const TQClass_SitePlanFrame*>(object)) return TQL_OType::QLOT_DrawRectangle;
    if (dynamic_cast<const TQClass_TextOut*>(object)) return TQL_OType::QLOT_DrawText;
    if (dynamic_cast<const TQClass_Line*>(object)) return TQL_OType::QLOT_DrawLine;
    if (dynamic_cast<const TQClass_SitePlanSymbol*>(object)) return TQL_OType::QLOT_DrawSymbol;
    return TQL_OType::QLOT_Null;
}

// Replaces the present settings object, so settings made before are lost. A new kind needs a case
// here and a matching test in SceneType, otherwise it is reported as QLOT_Null.
void TQClass_SitePlanScene::PrepareScene(TQL_OType AKind) {
    switch (AKind) {
    case TQL_OType::QLOT_DrawRectangle:
        SetSceneObject(CreateRuntimeClass<TQClass_SitePlanFrame>());
        break;
    case TQL_OType::QLOT_DrawText: {
        auto text = CreateRuntimeClass<TQClass_TextOut>();
        text->TextParams()->SetText(QStringLiteral("$LONGNAME$"));
        SetSceneObject(std::move(text));
        break;
    }
    case TQL_OType::QLOT_DrawLine:
        SetSceneObject(CreateRuntimeClass<TQClass_Line>());
        break;
    case TQL_OType::QLOT_DrawSymbol:
        SetSceneObject(CreateRuntimeClass<TQClass_SitePlanSymbol>());
        break;
    default:
        break;
    }
}

TQ_Quarvo* TQClass_SitePlanScene::GetSceneObject() const {
    return GetObjectAs<TQ_Quarvo>(1);
}

void TQClass_SitePlanScene::SetSceneObject(std::unique_ptr<TQ_Quarvo> AObject) {
    // Taken before the move, which empties AObject. The pointer then serves to find the object
    // among the items: at index 2 it is moved to 0, at index 0 it stays. A null argument moves
    // nothing.
    TQ_Quarvo* object = AObject.get();
    SetObject(1, std::move(AObject));
    // the settings stand first, where a loaded scene has them, so that a stored scene reads back unchanged
    if (const int at = object ? IndexOf(object) : -1; at > 0) MoveItem(at, 0);
}

// The walk ends at the first plan it meets. Without a plan above, the scene keeps the number it
// has.
void TQClass_SitePlanScene::CheckSceneLayer() {
    for (TQ_Quarvo* parent = ParentQuarvo; parent; parent = parent->ParentQuarvo)
        if (auto* plan = dynamic_cast<TQClass_SitePlan*>(parent)) {
            plan->CheckSitePlanLayers(this);
            return;
        }
}

// ---------------------------------------------------------------------------------------------------------------
// The list

void TQClass_SitePlanScenes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SitePlanScene::Class());
}

void TQClass_SitePlanScenes::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Only the count is tested, so it makes no difference to this test whether the list is new or
    // was stored empty.
    if (Count() == 0) AddDefaultScenes();
}

// The order of the calls is the order of the list and thus of drawing: the frame comes first, the
// name last.
void TQClass_SitePlanScenes::AddDefaultScenes() {
    AddScene(GetText(1476), TQL_OType::QLOT_DrawRectangle);
    AddScene(GetText(1455), TQL_OType::QLOT_DrawSymbol);
    AddScene(GetText(1468), TQL_OType::QLOT_DrawLine);
    AddScene(GetText(1360), TQL_OType::QLOT_DrawText);
}

void TQClass_SitePlanScenes::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7438);
}

QString TQClass_SitePlanScenes::GetUserClassName() const {
    return GetText(3654);
}

void TQClass_SitePlanScenes::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_SitePlanScenes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(96);
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(61);
    CollectionOptions.CollectionClass = TQClass_SitePlanScene::Class();
    CollectionOptions.PropsMsg = 238;
    CollectionOptions.HintRes = 3256;
    // The last scene may be removed too, so code that reads the list has to cope with no entries.
    // MinGridStepCount then gives 0 and GetLayersIDs an empty text.
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_SitePlanScenes::ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) {
    if (NewClasses) {
        // Fills the list of choices passed in, not this list. Each choice is a complete scene with
        // name and settings object.
        const auto offer = [NewClasses](quint16 AName, TQL_OType AKind) {
            auto* scene = NewClasses->AddClassToCollection<TQClass_SitePlanScene>();
            scene->SetSceneName(GetText(AName));
            scene->PrepareScene(AKind);
            scene->SortID = 1;
        };
        offer(1476, TQL_OType::QLOT_DrawRectangle);
        offer(1455, TQL_OType::QLOT_DrawSymbol);
        offer(1360, TQL_OType::QLOT_DrawText);
        // Looks at this list and not at the choices. The limit of one tag line holds only for this
        // offer; AddScene does not test it.
        if (!HasAnstrichScene()) offer(1468, TQL_OType::QLOT_DrawLine);
    }
    return GetText(1084);
}

void TQClass_SitePlanScenes::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    // Only a plan that is the direct parent is told, unlike in CheckSceneLayer, which searches all
    // levels. The plan gets the same ItemRemoved variable, with whatever the inherited call has
    // left in it.
    if (ParentQuarvo && ParentQuarvo->IsClassType(TQClass_SitePlan::ClassNumber))
        ParentQuarvo->BeforeDeleteCollectionItem(Item, ItemRemoved);
}

TSTMIdf TQClass_SitePlanScenes::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_PSCENE, OldStreamClassID);
}

void TQClass_SitePlanScenes::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(StreamIdentifierRecord(TStreamIdentifier::stmid_PSCENE, oldStreamClassID));
    // The main number is in the low byte and the sub number in the high byte: 0x1200 gives 0 and
    // 18, version 0.18.
    const quint8 versionHi = quint8(version & 0xFF);
    const quint8 versionLo = quint8(version >> 8);
    // A reference to the shared identifier record, so code that looks there during the read finds
    // the version of this file. The guard below puts the saving version back on every way out,
    // also when a reader throws.
    TSTMIdf& idf = StreamIdentifier(TStreamIdentifier::stmid_PSCENE).Idf;
    idf.STM_LVHi = versionHi;
    idf.STM_LVLo = versionLo;
    const auto resetVersion = qScopeGuard([&idf] {
        idf.STM_LVHi = idf.STM_SVHi;
        idf.STM_LVLo = idf.STM_SVLo;
    });
    // The check has already read from the stream; the chosen reader starts again at the beginning,
    // identifier included.
    S.SetPosition(0);
    // 0x0F00 is 0.15 and goes to the converter, 0x1000 is 0.16 and reads with the other string
    // mode, and 0x1100 (0.17) or any version with a main number above 0 takes the plain way.
    if (versionHi == 0 && versionLo <= 15) {
        // an older object stream: its column records read at the scene file's version
        ScopedValue sceneVersions(SceneVersionSwitch, true);
        ConvertOlderDocument(S, *this);
    } else if (versionHi == 0 && versionLo == 16) {
        // The guard needs its name: an unnamed temporary would end before the read and take the
        // mode back with it.
        ScopedValue mode(StreamStringMode, quint8(0));
        inherited::LoadQuarvoClassFromStream(S);
    } else {
        inherited::LoadQuarvoClassFromStream(S);
    }
}

// Gives null for an item of another class, so the loops below test each result before using it.
TQClass_SitePlanScene* TQClass_SitePlanScenes::Scene(int Index) const {
    return dynamic_cast<TQClass_SitePlanScene*>(CollectionItemClass(Index));
}

TQClass_SitePlanScene* TQClass_SitePlanScenes::AddScene(const QString& AName, TQL_OType AKind) {
    // The scene joins the list before it has a name or settings object, so whatever reacts to the
    // adding sees kind QLOT_Null. The list owns the scene; the returned pointer is only for
    // further settings.
    auto* scene = AddClassToCollection<TQClass_SitePlanScene>();
    scene->SetSceneName(AName);
    scene->PrepareScene(AKind);
    return scene;
}

bool TQClass_SitePlanScenes::HasAnstrichScene() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SitePlanScene* scene = Scene(i); scene && scene->SceneType() == TQL_OType::QLOT_DrawLine)
            return true;
    return false;
}

int TQClass_SitePlanScenes::MinGridStepCount() const {
    int result = 0;
    // Tells "no frame yet" from a real count. Starting the minimum at 0 without it would always
    // give 0. Frames with 8 and 5 steps and one without step count give 5; hidden scenes count as
    // well.
    bool found = false;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_SitePlanScene* scene = Scene(i);
        const auto* frame = scene ? dynamic_cast<const TQClass_SitePlanFrame*>(scene->GetSceneObject()) : nullptr;
        if (!frame || !frame->Grid()->UseStepCount()) continue;
        const int steps = frame->Grid()->StepCount();
        result = found ? std::min(result, steps) : steps;
        found = true;
    }
    return result;
}

QString TQClass_SitePlanScenes::GetLayersIDs() const {
    QStringList ids;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SitePlanScene* scene = Scene(i)) ids << QString::number(scene->GraphicLayerID());
    return ids.join(QLatin1Char(','));
}

// Clears the numbers only. It asks the plan for no new layers, as AfterAddCollectionItem does
// through CheckSceneLayer.
void TQClass_SitePlanScenes::ResetLayerIDs() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SitePlanScene* scene = Scene(i)) scene->SetGraphicLayerID(0);
}

} // namespace quarvo
