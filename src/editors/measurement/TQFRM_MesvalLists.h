// The frames of the catalogue entries that a measured value's additional information refers to: a laboratory and
// a matrix (name and remark) and a method (name, number, DIN, European and ISO norms, remark). Each edit writes
// straight into its object; a changed name refreshes the caption in the tree.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_MesValueMethod;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;

// The text of a method number as a decimal integer: an optional sign and digits only, within 32 bits.
bool ReadMethodNumber(const QString& AText, qint32& ANumber);

// What the laboratory and the matrix frame share: the name (property 1) and the remark (property 2) of the entry.
// A changed name refreshes the tree caption; both report 202.
class TQFRM_MesvalNameComment : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MesvalNameComment, TQ3PropertyFrame)
public:
    // The name edit takes the given name and at most 100 characters; AHelpName is the text of the example name.
    TQFRM_MesvalNameComment(QWidget* AOwner, const char* AFrameName, const char* ANameEdit, quint16 AHelpName);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void NameChange();
    void Mem_CommentChange();

    TQuarvoLabel* LB1;
    TQuarvoLabel* LB2;
    TQuarvoMemo* Mem_Comment;

protected:
    TQuarvoEdit* FNameEdit;

private:
    quint16 FHelpName;
};

class TQFRM_MesvalLabor : public TQFRM_MesvalNameComment {
    QUARVO_FRAME_CLASS(TQFRM_MesvalLabor, TQFRM_MesvalNameComment)
public:
    explicit TQFRM_MesvalLabor(QWidget* AOwner);
    void Edt_NameChange() { NameChange(); }

    TQuarvoEdit* Edt_Name;
};

class TQFRM_MesvalMatrix : public TQFRM_MesvalNameComment {
    QUARVO_FRAME_CLASS(TQFRM_MesvalMatrix, TQFRM_MesvalNameComment)
public:
    explicit TQFRM_MesvalMatrix(QWidget* AOwner);
    void Edit_FieldNameInputChange() { NameChange(); }

    TQuarvoEdit* Edit_FieldNameInput;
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
