// The property page of a cross-section's scene list: the generic collection frame over the scenes and the loading
// and saving of scenario files (.qsz, the class file of one scene list). A loaded file replaces the scenes only when
// it holds at least one; every object of the section then shows every scene and code 226 is reported. A file
// without scenes, a cancelled dialog and a page without a section change nothing and report nothing; a file that
// cannot be read raises the class file's error.
#pragma once

#include "sections/tools/TSceneListPage.h"

namespace quarvo {

class TQClass_SectionScenes;

class TQFRM_SectionScenes : public TSceneListPage {
    QUARVO_FRAME_CLASS(TQFRM_SectionScenes, TQ3PropertyFrame)
public:
    static constexpr quint16 ScenesChanged = 225;
    static constexpr quint16 ScenesLoaded = 226;

    explicit TQFRM_SectionScenes(QWidget* AOwner);

    TQClass_SectionScenes* Scenes() const;
    // The scenes of the file, as LoadScenario takes them; true when the file held any.
    bool LoadScenarioFile(const QString& AFileName) override;
};

} // namespace quarvo
