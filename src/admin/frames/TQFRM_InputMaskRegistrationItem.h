// TQFRM_InputMaskRegistrationItem: the frame of one registered mask (TQClass_InputMaskRegistrationItem): its display
// name (the interface-language entry of its localised names; the tree caption follows), its descriptor (at most 8
// characters), its mask type (the kinds 0 to 10; the search-and-replace kind is not offered) and the flags "primary
// general-data mask" and "mask of the map module". Every change goes into the item at once; the frame never
// validates.
//
// The primary box is enabled exactly while the type is general data and the frame is editable: a mask of another
// type keeps a set flag, shown disabled, and a read-only display disables the box for every type.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_InputMaskRegistrationItem;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_InputMaskRegistrationItem : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InputMaskRegistrationItem, TQ3PropertyFrame)
public:
    explicit TQFRM_InputMaskRegistrationItem(QWidget* AOwner);

    // Stores the item, then fills the type list with the names of the kinds 0 to 10.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // Shows the item, then UpdatePrimaryEnabled.
    void SetupEdits() override;
    // The controls follow the mode; the primary box then keeps to its rule.
    void SetFrameEditMode(bool EditMode) override;

    TQClass_InputMaskRegistrationItem* Item() const;
    void UpdatePrimaryEnabled();

    // ---- handlers (nothing during setup)
    void tbx_DisplayNameChange();
    void tbx_DescChange();
    void ddl_MaskTypeChange();
    void cbx_IsPrimaryClick();
    void cbx_IsMapsModuleMaskClick();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_DisplayName;
    TQuarvoEdit* tbx_DisplayName;
    TQuarvoLabel* lbl_Desc;
    TQuarvoEdit* tbx_Desc;
    TQuarvoLabel* lbl_Opt;
    TQuarvoCBDropDownList* ddl_MaskType;
    TQuarvoCheckBox* cbx_IsPrimary;
    TQuarvoCheckBox* cbx_IsMapsModuleMask;

private:
    bool FEditMode = true;
};

} // namespace quarvo
