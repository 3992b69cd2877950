// The property frames of the measurement-import options: TQFRM_QMesImportOptionsrecords edits the record options
// (adding, searching and refreshing existing records, the search key and how a found record changes);
// TQFRM_MesImportParam shows the source field of one parameter link and stores nothing. Handlers act only after the
// first SetupEdits and report no change to the owner.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_MesImportParam;
class TQClass_QMesImportOptionsRecords;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;

class TQFRM_QMesImportOptionsrecords : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QMesImportOptionsrecords, TQ3PropertyFrame)
public:
    explicit TQFRM_QMesImportOptionsrecords(QWidget* AOwner);

    // The update type's button, the two check boxes, the search entry (1 for any key but the sample date, so
    // that a stored sample id shows as "Sample name" and stays stored while the list is not changed), SetState.
    void SetupEdits() override;
    // The search label, list and the three update buttons are enabled exactly when UpdateRecords is set.
    void SetState();
    TQClass_QMesImportOptionsRecords* Options() const;

    TQuarvoCheckBox* CBAddRecords;
    TQuarvoCheckBox* CBUpdateRecords;
    TQuarvoPanel* PNSearchField;
    TQuarvoLabel* LBSearchField;
    TQuarvoCBDropDownList* CBSearchField;
    TQuarvoRadioButton* RBIgnore;
    TQuarvoRadioButton* RBUpdateFull;
    TQuarvoRadioButton* RBUpdatePart;

    void CBAddRecordsClick();
    void CBUpdateRecordsClick();
    // Entry 0 the sample date, any other the sample name.
    void CBSearchFieldChange();
    // Replace, extend or ignore by the checked button.
    void Execute_UpdateTypeClick();
};

class TQFRM_MesImportParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MesImportParam, TQ3PropertyFrame)
public:
    explicit TQFRM_MesImportParam(QWidget* AOwner);

    void SetupEdits() override;
    TQClass_MesImportParam* Param() const;

    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_DisplayName;
    TQuarvoLabel* LB2;
    TQuarvoLabel* LB3;
};

} // namespace quarvo
