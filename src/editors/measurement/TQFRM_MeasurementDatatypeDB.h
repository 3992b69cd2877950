// TQFRM_MeasurementDatatypeDB: the frame of one measurement data type installed in a project database. It shows the
// data type's name, short name and data model, converts the data model, sets the record options "without sample
// name", "without date" and "without time", and assigns the data type to measuring-point types (also renaming a
// measuring-point type). Every change is written to the database at once; when a write fails, the options, the
// data-type lists of the measuring-point types and the names are put back before the error is passed on.
// Removing an assignment that records use is refused with 5231 and the mark stays.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_Database;
class TQClass_MeasurementDataType;
class TQClass_MeasurementDescription;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;

class TQFRM_MeasurementDatatypeDB : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MeasurementDatatypeDB, TQ3PropertyFrame)
public:
    explicit TQFRM_MeasurementDatatypeDB(QWidget* AOwner);
    ~TQFRM_MeasurementDatatypeDB() override;

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoPanel* PNDataTypeTop;
    TQuarvoLabel* LBName;
    TQuarvoLabel* LBDesc;
    TQuarvoLabel* LBModell;
    TQuarvoLabel* LBDName;
    TQuarvoLabel* LBDDesc;
    TQuarvoLabel* LBDModell;
    TQuarvoButton* BTModell;
    TQuarvoPanel* PNDataTypeProps;
    TQuarvoLabel* LBProps;
    TQuarvoCheckBox* CBName;
    TQuarvoCheckBox* CBDate;
    TQuarvoCheckBox* CBTime;
    TQuarvoCheckBox* CBTimeStamp;
    TQuarvoCheckBox* CBReadOnly;
    TQuarvoPanel* PNInvTypes;
    TQuarvoLabel* LBInvTypes;
    TQuarvoSpeedButton* SB_EditName;
    TQuarvoCxTreeList* InvTypesList;

    TQClass_MeasurementDescription* MeasurementDescription = nullptr;
    TQClass_Database* Database = nullptr;

    TQClass_MeasurementDataType* DataType() const;
    void FillInvTypeList();
    void ShowDataModel();
    void UpdateTimeBoxes();

    void BTModellClick();
    void OnPropsClick();
    void OnNodeCheckChanged(TQuarvoCxTreeListNode* ANode);
    void OnSelectionChanged();
    void OnNodeDblClick();
    void SB_EditNameClick();
};

} // namespace quarvo
