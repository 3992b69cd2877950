// The property frame of one investigation type of the measurement description: its descriptor (three upper-case
// letters or digits), its name in the interface language with the editor of its translations, its kind (unknown,
// object, filters, samples: stored as the number 0 to 3 in Options) and, for information, the data types possible
// for it and the tables of the object types that use it. Handlers act only after the first SetupEdits and report
// no change to the owner.
//
// The frame is invalid while another investigation type of the same list has the same descriptor (case-sensitive,
// text 5532). A valid frame whose type was renamed since it was bound carries the rename into the table
// structures before it answers, at every validation.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_MeasurementInvType;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoListBox;
class TQuarvoPanel;

class TQFRM_MeasurementInvType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MeasurementInvType, TQ3PropertyFrame)
public:
    explicit TQFRM_MeasurementInvType(QWidget* AOwner);

    // Binds the type, remembers its descriptor and fills the two lists.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;

    TQClass_MeasurementInvType* InvType() const;
    const QString& OldDescriptor() const { return FOldDescriptor; }

    TQuarvoPanel* pan_Top;
    TQuarvoLabel* lbl_Descriptor;
    TQuarvoEdit* tbx_Descriptor;
    TQuarvoLabel* lbl_Name;
    TQuarvoButtonEdit* tbx_Name;
    TQuarvoLabel* lbl_Type;
    TQuarvoCBDropDownList* ddl_Type;
    TQuarvoPanel* pan_Client;
    TQuarvoGroupBox* grp_Used;
    TQuarvoLabel* lbl_UsedDT;
    TQuarvoListBox* LV_UsedDT;
    TQuarvoLabel* lbl_UsedTable;
    TQuarvoListBox* LV_UsedTables;

    void tbx_DescriptorChange();
    void tbx_NameChange();
    void tbx_NameButtonClick();
    void ddl_TypeChange();

private:
    QString FOldDescriptor;
};

} // namespace quarvo
