// The property frames of the code transformers: a table transformer (shown in the transformer frame below a
// collection of transformers), its field dictionaries and code pairs, and the dictionaries and rules of the
// layer-description transformer. Texts are stored as typed. The two dictionary frames export their items into a
// CSV file and replace them from one (after confirmation 9298); a file that cannot be read or written raises the
// file error, and the items are replaced only after the file was read.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DictCodeTransformDictionary;
class TQClass_DictCodeTransformItem;
class TQClass_DictCodeTransformer;
class TQClass_SvzCodeTransformDictionary;
class TQClass_SvzCodeTransformItem;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;

class TQFRM_DictCodeTransformer : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DictCodeTransformer, TQ3PropertyFrame)
public:
    explicit TQFRM_DictCodeTransformer(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_DictCodeTransformer* Transformer() const;

    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_Name;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edit_DstTabName;
    TQuarvoLabel* LB3;
    TQuarvoEdit* Edit_SrcTabName;
};

class TQFRM_DictCodeTransformDictionary : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DictCodeTransformDictionary, TQ3PropertyFrame)
public:
    explicit TQFRM_DictCodeTransformDictionary(QWidget* AOwner);
    // Below a collection of transformers the input table and both check boxes are hidden.
    void SetupEdits() override;
    TQClass_DictCodeTransformDictionary* Dictionary() const;
    // The items as CSV lines into a chosen file.
    void Btn_ExportClick();
    // After Yes to 9298: the items replaced by the lines of a chosen file, in file order.
    void Btn_ImportClick();

    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_FieldNameInput;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edit_FieldNameOutput;
    TQuarvoLabel* LB3;
    TQuarvoEdit* Edit_TableNameInput;
    TQuarvoCheckBox* CB1;
    TQuarvoCheckBox* CB2;
    TQuarvoLabel* LB4;
    TQuarvoEdit* Edit_DefaultValue;
    TQuarvoLabel* LB5;
    TQuarvoEdit* Edit_LinkedAction;
    TQuarvoLabel* LB6;
    TQuarvoMemo* Mem_Bemerkung;
    TQuarvoButton* Btn_Export;
    TQuarvoButton* Btn_Import;
};

class TQFRM_DictCodeTransformItem : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DictCodeTransformItem, TQ3PropertyFrame)
public:
    explicit TQFRM_DictCodeTransformItem(QWidget* AOwner);
    // CB1 is enabled exactly while the alternative field is not empty.
    void SetupEdits() override;
    TQClass_DictCodeTransformItem* Item() const;

    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_InputCode;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edit_OutputCode;
    TQuarvoLabel* LB3;
    TQuarvoEdit* Edit_Alternativ;
    TQuarvoCheckBox* CB1;
};

class TQFRM_SvzCodeTransformDictionary : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SvzCodeTransformDictionary, TQ3PropertyFrame)
public:
    explicit TQFRM_SvzCodeTransformDictionary(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_SvzCodeTransformDictionary* Dictionary() const;
    void Btn_ExportClick();
    // After Yes to 9298: the distinct lines of a chosen file, sorted, added from the last to the first, the input
    // codes quoted when InputFieldName is "KLAR".
    void Btn_ImportClick();

    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_FieldNameInput;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edit_FieldNameOutput;
    TQuarvoLabel* LB3;
    TQuarvoEdit* Edit_DictionaryName;
    TQuarvoLabel* LB5;
    TQuarvoMemo* Mem_Bemerkung;
    TQuarvoButton* Btn_Export;
    TQuarvoButton* Btn_Import;
};

class TQFRM_SvzCodeTransformItem : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SvzCodeTransformItem, TQ3PropertyFrame)
public:
    explicit TQFRM_SvzCodeTransformItem(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_SvzCodeTransformItem* Item() const;

    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_InputCode;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edit_OutputCode;
    TQuarvoLabel* LB5;
    TQuarvoMemo* Mem_Bemerkung;
};

} // namespace quarvo
