// The pages of a log's layer query: whether the layers come from an operation of a layer-query file or from a
// single condition on one layer data field (TQClass_LogLayerQuery), the condition (TQClass_LogLayerSingleQuery), the
// file operation (TQClass_LogLayerQueryOperation) and the display of a geothermal evaluation
// (TQClass_LogLayerQueryGeothermic). Every change posts 203.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_Dictionary;
class TQClass_LogLayerQuery;
class TQClass_LogLayerQueryGeothermic;
class TQClass_LogLayerQueryOperation;
class TQClass_LogLayerSingleQuery;
class TQClass_QuarvoObject;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// LayerQueryType (1); a choice rebuilds the nodes below.
class TQFRM_LogLayerQuery : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogLayerQuery, TQ3PropertyFrame)
public:
    explicit TQFRM_LogLayerQuery(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogLayerQuery* Query() const;

    TQuarvoRadioButton* RBFile;
    TQuarvoLabel* LBFile;
    TQuarvoRadioButton* RBQuery;
    TQuarvoLabel* LBQuery;
};

// QueryField (1), the key of a layer data field of the shown object's type, and QueryDefinition (2), the code search
// text; the dictionary buttons work on the field's dictionary and do nothing without one.
class TQFRM_LogLayerSingleQuery : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogLayerSingleQuery, TQ3PropertyFrame)
public:
    explicit TQFRM_LogLayerSingleQuery(QWidget* AOwner);
    // The common connection, then CurrentObject: the first object of the enclosing object frame.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_LogLayerSingleQuery* Query() const;
    // The dictionary of the chosen field in the shown object's layer table; none without object, table or dictionary.
    TQClass_Dictionary* FieldDictionary() const;

    TQClass_QuarvoObject* CurrentObject = nullptr;

    TQuarvoLabel* LBFields;
    TQuarvoCBDropDown* CBFields;
    TQuarvoLabel* LBCodes;
    TQuarvoButtonEdit* EDCodes;
    TQuarvoButton* Bt_DictWild;
    TQuarvoLabel* LBSign;
};

// OperationType (1), OperationFile (2, the program-data folder written as "$%QUARVOROOT$") and OperationID (3).
// Another file or kind resets the operation to 0.
class TQFRM_LogLayerQueryOperation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogLayerQueryOperation, TQ3PropertyFrame)
public:
    explicit TQFRM_LogLayerQueryOperation(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogLayerQueryOperation* Operation() const;

    // The known layer-query files, the stored one selected (its full path first when it is not known).
    void FillFiles();
    // The operations of the chosen file of the stored kind (empty for an unknown file).
    void FillOperations();
    // OperationID 0, the operations listed anew, 203.
    void ResetOperation();
    // The file path as stored: every occurrence of the program-data folder replaced by "$%QUARVOROOT$".
    static QString StoredFileName(const QString& AFileName);

    TQuarvoLabel* LBFiles;
    TQuarvoCBDropDown* CBFiles;
    TQuarvoLabel* LBChoose;
    TQuarvoRadioButton* RBClass;
    TQuarvoRadioButton* RBGen;
    TQuarvoRadioButton* RBProf;
    TQuarvoRadioButton* RBGeothermic;
    TQuarvoCBDropDown* CBOps;

private:
    void CBFilesChange();
    void RBClick();
    void CBOpsChange();
};

// GeothermicDisplay (1), Intervalls (2), EndDepth (3) and GeothermicText (4).
class TQFRM_LogLayerQueryGeothermic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogLayerQueryGeothermic, TQ3PropertyFrame)
public:
    explicit TQFRM_LogLayerQueryGeothermic(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogLayerQueryGeothermic* Geothermic() const;
    // The interval edit only for combined intervals, the end depth only for the whole profile.
    void SetStatus();

    TQuarvoRadioButton* RB_Layers;
    TQuarvoRadioButton* RB_Intervalls;
    TQuarvoLabel* LBI;
    TQuarvoButtonEdit* EDI;
    TQuarvoRadioButton* RB_Single;
    TQuarvoLabel* LBT;
    TQuarvoSpinEdit* EDMaxDepth;
    TQuarvoLabel* LBB;
    TQuarvoRadioButton* RBSpec;
    TQuarvoRadioButton* RBSum;

private:
    void DisplayClick();
    void EDIEnter();
};

} // namespace quarvo
