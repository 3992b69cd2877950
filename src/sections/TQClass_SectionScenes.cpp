#include "sections/TQClass_SectionScenes.h"

#include "base/QuarvoTexts.h"
#include "document/TQ_Interfaces.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SectionScene)
QUARVO_CLASS_IMPL(TQClass_SectionScenes)

void TQClass_SectionScene::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    // the settings object is stored with its own class; a scene without one stores none
    if (LoaderHasClass(2)) InitVariantQuarvoClass(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyInt16>(4)) SetPVInt16(4, -1);
    InitProperty<TQ_PropertyInt16>(5);
    InitProperty<TQ_PropertyInt16>(6);
    if (InitProperty<TQ_PropertyByte>(7)) SetPVBoolean(7, true);
    InitProperty<TQ_PropertyByte>(8);
    if (InitProperty<TQ_PropertyInt16>(9)) SetPVInt16(9, 400);
    if (InitProperty<TQ_PropertyByte>(10)) SetPVByte(10, quint8(TSectionSceneYPosition::ssyp_bottom));
}

void TQClass_SectionScene::InitRuntime() {
    inherited::InitRuntime();
    FrameInfoHandler = nullptr;
    DefaultUserWide = 400;
}

void TQClass_SectionScene::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7406);
}

void TQClass_SectionScene::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    if (IQuarvoSceneProducer* producer = nullptr; ParentSupports(producer)) producer->SceneAdded(this);
}

TQ_Quarvo* TQClass_SectionScene::SceneObject() const {
    return GetObjectAs<TQ_Quarvo>(2);
}

void TQClass_SectionScenes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SectionScene::Class());
}

void TQClass_SectionScenes::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7404);
}

QString TQClass_SectionScenes::GetUserClassName() const {
    return GetText(3652);
}

void TQClass_SectionScenes::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_SectionScenes::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    if (ParentQuarvo) ParentQuarvo->BeforeDeleteCollectionItem(Item, ItemRemoved);
}

TQClass_SectionScene* TQClass_SectionScenes::Scene(int Index) const {
    return dynamic_cast<TQClass_SectionScene*>(CollectionItemClass(Index));
}

TQClass_SectionScene* TQClass_SectionScenes::FindSceneByID(int AID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SectionScene* scene = Scene(i); scene && scene->ID() == AID) return scene;
    return nullptr;
}

int TQClass_SectionScenes::GetFreeSceneID() const {
    for (int id = 1; id <= MaxSceneID; ++id)
        if (!FindSceneByID(id)) return id;
    return -1;
}

bool TQClass_SectionScenes::RequiresObjectLink() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SectionScene* scene = Scene(i); scene && scene->RequiresObjectLink()) return true;
    return false;
}

void TQClass_SectionScenes::ResetFrameInfoHandler() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SectionScene* scene = Scene(i)) scene->FrameInfoHandler = nullptr;
}

} // namespace quarvo
