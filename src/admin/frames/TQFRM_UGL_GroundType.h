// The property frame of one ground type of a layer description: the ground type chosen from those the standard
// configures, and below it an input mask, built at run time from the configuration, for the values of the
// properties that ground type links. The mask edits a run-time record; its values go into the ground type's
// properties on every record change, before a ground-type change and when the frame is validated.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_Mask;
class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;
class TQClass_UGL_Borehole;
class TQClass_UGL_Conf_GroundType;
class TQClass_UGL_GroundType;
class TQuarvoCBDropDownList;
class TQuarvoCaptionPanel;
class TQuarvoLabel;
class TQuarvoMaskEditor;
class TQuarvoPanel;
class TQuarvoScrollBox;

class TQFRM_UGL_GroundType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_GroundType, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_GroundType(QWidget* AOwner);
    // The mask editor, the structure, the record and the mask freed in this order.
    ~TQFRM_UGL_GroundType() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    // Invalid while the mask editor holds syntax messages; else the mask's values are posted into the properties.
    bool FrameIsValid(bool ShowErrorMessage) override;

    TQClass_UGL_GroundType* GroundType() const;

    TQClass_UGL_Borehole* ParentBorehole = nullptr;
    std::unique_ptr<TQClass_TableStructure> GroundTypeStructure;
    std::unique_ptr<TQClass_Record> LayerDataRecord;
    std::unique_ptr<TQClass_Mask> UsedMask;
    TQuarvoMaskEditor* EditNote = nullptr;

    TQuarvoCaptionPanel* TopPanel;
    TQuarvoLabel* LB1;
    TQuarvoCBDropDownList* CB1;
    TQuarvoPanel* MaskPanel;
    TQuarvoScrollBox* MaskScrollbox;
    // The label width of the second pass (the widest property label of the first page + 5); 0 before a mask.
    int MaskLabelWidth = 0;

    void CB1Change();
    // The mask editor's layer-preview event.
    void RecordChange(TQClass_Table* ATable, TQClass_Record* ARecord, int AIndex);

private:
    void FreeMask();
    void BuildMask();
    void CopyRecordToProperties();
    // Mask labels of properties whose values differ from the compared ground type's get the font colour 255.
    void MarkCompareDifferences();
    void SelectGroundType(quint16 AGroundTypeID);
    std::vector<TQClass_UGL_Conf_GroundType*> FEntries;
};

} // namespace quarvo
