// The scene-list page of TQFRM_SectionScenes.h.
#include "sections/tools/TQFRM_SectionScenes.h"

#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionScenes.h"
#include "ui/frames/TQFRM_Collection.h"

namespace quarvo {

// Reads a scenario file into a scene list of its own and copies that over the page's list only
// when it holds a scene. The tree, the collection frame and the section's objects are then brought
// into line before the change is reported.
QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionScenes)

TQFRM_SectionScenes::TQFRM_SectionScenes(QWidget* AOwner)
    : TSceneListPage(AOwner, TQClass_SectionScene::Class(), ScenesChanged, 1359, QStringLiteral("SectionScenes")) {}

TQClass_SectionScenes* TQFRM_SectionScenes::Scenes() const {
    return dynamic_cast<TQClass_SectionScenes*>(GetPropertyClassObject());
}

bool TQFRM_SectionScenes::LoadScenarioFile(const QString& AFileName) {
    TQClass_SectionScenes* scenes = Scenes();
    TQClass_Section* section = scenes ? scenes->GetParentClass<TQClass_Section>() : nullptr;
    if (!section) return false;
    auto loaded = CreateRoot<TQClass_SectionScenes>();
    // The page's own list is still untouched here, so leaving on an empty file needs no undo.
    loaded->LoadQuarvoClassFromFile(AFileName, true);
    if (loaded->Count() == 0) return false;
    scenes->AssignClass(loaded.get());
    scenes->TreeViewUI_RefreshChildNodes(false);
    CollectionFrame->SetupEdits();
    section->SetFullSceneUsing();
    PropertyChange(ScenesLoaded);
    return true;
}

} // namespace quarvo
