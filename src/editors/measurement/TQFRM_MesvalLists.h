// The frames of the catalogue entries that a measured value's additional information refers to: a laboratory and
// a matrix (name and remark) and a method (name, number, DIN, European and ISO norms, remark). Each edit writes
// straight into its object; a changed name refreshes the caption in the tree.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_MesValueLaboratory;
class TQClass_MesValueMatrix;
class TQClass_MesValueMethod;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;

// The text of a method number as a decimal integer: an optional sign and digits only, within 32 bits.
bool ReadMethodNumber(const QString& AText, qint32& ANumber);

class TQFRM_MesvalLabor : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MesvalLabor, TQ3PropertyFrame)
public:
    explicit TQFRM_MesvalLabor(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void Edt_NameChange();
    void Mem_CommentChange();

    TQuarvoLabel* LB1;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edt_Name;
    TQuarvoMemo* Mem_Comment;

private:
    TQClass_MesValueLaboratory* Laboratory() const;
};

class TQFRM_MesvalMatrix : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MesvalMatrix, TQ3PropertyFrame)
public:
    explicit TQFRM_MesvalMatrix(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void Edit_FieldNameInputChange();
    void Mem_CommentChange();

    TQuarvoLabel* LB1;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edit_FieldNameInput;
    TQuarvoMemo* Mem_Comment;

private:
    TQClass_MesValueMatrix* Matrix() const;
};

// The method number keeps its value while its text is no decimal integer; the frame is invalid then and its check
// names the field, so that the handler does not accept it.
class TQFRM_MesvalMethod : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MesvalMethod, TQ3PropertyFrame)
public:
    explicit TQFRM_MesvalMethod(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void Edt_MethodNameChange();
    void Edt_MethodNumberChange();
    void Edt_MethodDINChange();
    void Edt_MethodEUChange();
    void Edt_MethodISOChange();
    void Mem_CommentChange();
    // The number edit holds a decimal integer.
    bool NumberValid() const { return FNumberValid; }

    TQuarvoLabel *LB1, *LB2, *LB3, *LB4, *LB5, *LB6;
    TQuarvoEdit *Edt_MethodName, *Edt_MethodNumber, *Edt_MethodDIN, *Edt_MethodEU, *Edt_MethodISO;
    TQuarvoMemo* Mem_Comment;

private:
    TQClass_MesValueMethod* Method() const;
    bool FNumberValid = true;
};

} // namespace quarvo
