// The property page of a cross-section's scene list: the generic collection frame over the scenes and the loading
// and saving of scenario files (.qsz, the class file of one scene list). A loaded file replaces the scenes only when
// it holds at least one; every object of the section then shows every scene and code 226 is reported. A file
// without scenes, a cancelled dialog and a page without a section change nothing and report nothing; a file that
// cannot be read raises the class file's error.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_Section;
class TQClass_SectionScenes;
class TQFRM_Collection;
class TQuarvoButton;

class TQFRM_SectionScenes : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SectionScenes, TQ3PropertyFrame)
public:
    static constexpr quint16 ScenesChanged = 225;
    static constexpr quint16 ScenesLoaded = 226;

    explicit TQFRM_SectionScenes(QWidget* AOwner);

    // Passed to the collection frame, which then edits the list with the scene options.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_SectionScenes* Scenes() const;
    void LoadScenario();
    void SaveScenario();
    // The scenes of the file, as LoadScenario takes them; true when the file held any.
    bool LoadScenarioFile(const QString& AFileName);

    TQuarvoButton* BtnLoad = nullptr;
    TQuarvoButton* BtnSave = nullptr;
    TQFRM_Collection* CollectionFrame = nullptr;

private:
    void ApplySceneOptions();
};

} // namespace quarvo
