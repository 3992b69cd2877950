// The site-plan scene-list page of TQFRM_SiteplanScenes.h.
#include "sections/tools/TQFRM_SiteplanScenes.h"

#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "ui/frames/TQFRM_Collection.h"

namespace quarvo {

// Binds the shared scene-list page to a site plan and replaces its scenes from a file. The base
// class asks for the file name and calls LoadScenarioFile, which reads into a separate list,
// checks it and then exchanges the plan's scenes.
QUARVO_FRAME_CLASS_IMPL(TQFRM_SiteplanScenes)

TQFRM_SiteplanScenes::TQFRM_SiteplanScenes(QWidget* AOwner)
    : TSceneListPage(AOwner, TQClass_SitePlanScene::Class(), ScenesChanged, 1475, QStringLiteral("SiteplanScenes")) {}

TQClass_SitePlanScenes* TQFRM_SiteplanScenes::Scenes() const {
    return dynamic_cast<TQClass_SitePlanScenes*>(GetPropertyClassObject());
}

bool TQFRM_SiteplanScenes::LoadScenarioFile(const QString& AFileName) {
    TQClass_SitePlanScenes* scenes = Scenes();
    TQClass_SitePlan* plan = scenes ? scenes->GetParentClass<TQClass_SitePlan>() : nullptr;
    if (!plan) return false;
    // The file goes into a list of its own first, so a read error or an empty list leaves the
    // document as it was.
    auto loaded = CreateRoot<TQClass_SitePlanScenes>();
    loaded->LoadQuarvoClassFromFile(AFileName, true);
    if (loaded->Count() == 0) return false;
    // the current scenes leave the document with their elements; the loaded ones get layers of their own
    plan->BeforeDelete();
    loaded->ResetLayerIDs();
    scenes->AssignClass(loaded.get());
    scenes->TreeViewUI_RefreshChildNodes(false);
    // The scenes were exchanged without the frame, so its list has to be filled anew.
    CollectionFrame->SetupEdits();
    plan->CheckSitePlanLayers(nullptr);
    PropertyChange(ScenesChanged);
    return true;
}

} // namespace quarvo
