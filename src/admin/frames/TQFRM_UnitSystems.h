// The pages of the unit-systems editor: the collection of unit systems with the button that updates the
// unit-conversion definitions from the update server, and one unit system with its name per interface language, its
// creator and a warning for a unit system that nothing maps.
//
// The first three unit systems of the holder are the predefined ones: their page shows no warning and nothing to
// edit. The creator "Quarvo" (any letter case) is reserved for them; the page marks it for a user-defined unit
// system, and the unit system's own validity check refuses an empty creator.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_UnitSystem;
class TQFRM_Collection;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_Unitsystems : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Unitsystems, TQ3PropertyFrame)
public:
    explicit TQFRM_Unitsystems(QWidget* AOwner);
    // The collection, for the collection frame too with the same handler.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_Top;
    TQuarvoButton* Btn_DownloadUnits;
    TQuarvoPanel* pan_Client;
    TQFRM_Collection* CollectionFrame;

    // Fetches the unit-conversion definitions and takes over newer ones (5644), else reports 8781; a failed
    // download raises the download's error and changes nothing.
    void Btn_DownloadUnitsClick();
};

class TQfrm_UnitSystem : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQfrm_UnitSystem, TQ3PropertyFrame)
public:
    explicit TQfrm_UnitSystem(QWidget* AOwner);
    // Read-only name and disabled edits for a predefined unit system; the warning only for a user-defined one that
    // nothing maps.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_UnitSystem* UnitSystem() const;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_Warning;
    TQuarvoImage* img_Warning;
    TQuarvoLabel* lbl_Warning;
    TQuarvoPanel* pan_Edits;
    TQuarvoLabel* lbl_Name;
    TQuarvoButtonEdit* tbx_Name;
    TQuarvoLabel* lbl_CreatedBy;
    TQuarvoEdit* tbx_CreatedBy;

    void tbx_NameChange();
    void tbx_NameButtonClick();
    void tbx_CreatedByChange();
    // The creator's mark: 93 with 7993 when empty, 93 with 8715 for "Quarvo" on a user-defined unit system, else 364.
    void tbx_CreatedByRefreshValidationImage(const QString& AText, int& AImageIndex, QString& AHint) const;
};

} // namespace quarvo
