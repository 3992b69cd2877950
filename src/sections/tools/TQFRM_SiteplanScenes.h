// The property page of a site plan's scene list: the generic collection frame over the scenes and the loading and
// saving of plan scenario files (.qpz, the class file of one scene list). A loaded file replaces the scenes only when
// it holds at least one: the plan's current scenes leave the document, the loaded ones take new layers and code 238
// is reported. A cancelled dialog and a page without a site plan change nothing and report nothing; a file that
// cannot be read raises the class file's error. (A scene list read from a file without scenes holds the default
// scenes, as every new scene list does.)
#pragma once

#include "sections/tools/TSceneListPage.h"

namespace quarvo {

class TQClass_SitePlanScenes;

class TQFRM_SiteplanScenes : public TSceneListPage {
    QUARVO_FRAME_CLASS(TQFRM_SiteplanScenes, TQ3PropertyFrame)
public:
    static constexpr quint16 ScenesChanged = 238;

    explicit TQFRM_SiteplanScenes(QWidget* AOwner);

    TQClass_SitePlanScenes* Scenes() const;
    // The scenes of the file, as LoadScenario takes them; true when the file held any.
    bool LoadScenarioFile(const QString& AFileName) override;
};

} // namespace quarvo
