// The page of the new-object wizard's last step (class 1552): the general data of the new object in the object
// type's input mask for the maps module. Set-up raises text 10389 when the type has no such mask. When the wizard
// finishes, the step has the page post the mask's data into the object (with option 5 of its register options set)
// before the object is stored with its geometry; a page gone by then posts nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QList>
#include <QPair>
#include <QString>

namespace quarvo {

class TQClass_VYRA_AssistentStep_MainDataMask;
class TQuarvoMaskEditor;
class TQuarvoPanel;

class TQFRM_VYRA_AssistentStep_MainDataMask : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_AssistentStep_MainDataMask, TQ3PropertyFrame)
public:
    // The bit of the site object's register options that marks an object created on a map.
    static constexpr int CreatedOnMapOption = 5;

    explicit TQFRM_VYRA_AssistentStep_MainDataMask(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_AssistentStep_MainDataMask* Step() const;
    // Option 5 of the new object's register options (its registry row marked for the save), then the mask's data
    // into its record.
    void FinalGetMaskData();
    // The fields the mask edits with their values in the record shown (identifier fields left out), in mask order;
    // none without an editor or record.
    QList<QPair<QString, QString>> MaskFieldValues() const;
    // Those values into the record shown, as if typed; fields the record lacks are passed over.
    void SetMaskFieldValues(const QList<QPair<QString, QString>>& AValues);

    TQuarvoPanel* FramePanel;
    TQuarvoMaskEditor* FEditNote = nullptr;
};

} // namespace quarvo
