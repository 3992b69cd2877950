// The property frame of a map's sensitive sub-maps (class 1024): the folder of the object maps, the shape file that
// maps areas to them and its mapping field, chosen from the file's attribute fields. A file that does not exist or
// cannot be read leaves the field list empty and disabled and keeps the stored field. No change code.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_BehaviorSenSubMap;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoLabel;

class TQFRM_VYRA_BehaviorSenSubMap : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_BehaviorSenSubMap, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_BehaviorSenSubMap(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_BehaviorSenSubMap* SenSubMap() const;

    // The attribute fields of the file named in the file edit, in field order; false (the list empty) when the file
    // does not exist or cannot be read as a shape layer.
    bool ReloadFieldList();
    void BtnEdit_SourceFolderButtonClick();
    void BtnEdit_MappingFileButtonClick();

    TQuarvoLabel* LB_SourceFolder;
    TQuarvoButtonEdit* BtnEdit_SourceFolder;
    TQuarvoLabel* LB_FileName;
    TQuarvoButtonEdit* BtnEdit_MappingFile;
    TQuarvoLabel* LB_MappingField;
    TQuarvoCBDropDownList* CB_MappingField;
};

} // namespace quarvo
