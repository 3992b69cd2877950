// The page of a data-sequence parameter (TQClass_DataSeqParam): which parameter a series draws and where its
// values come from, an optional formula, the depth columns of interval data, the point of an interval at which a
// value is drawn, the sample-type filter and, inside a multi-object frame, the object that supplies the values.
// Every change posts 203. Without an enclosing graphic element the sample-field list stays empty, the object-number
// controls are disabled and the hints empty; a cancelled dialog stores nothing and posts nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqParam;
class TQClass_GraphicElementar;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_DataSeqParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqParam, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqParam(QWidget* AOwner);
    // The common connection, then GraphicElementar: the nearest enclosing graphic element of the object.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DataSeqParam* Param() const;

    // The stored name (or the automatic entry when empty) in EDParam and the source's image in Leg1.
    void SetParamName();
    // Enabling of the interval-point, depth-column and sample groups by the stored source.
    void SetStatus();
    // The sample-table fields of the frame's object MFrameObjIndex - 1; empty without element or object.
    void FillFieldCB();
    // The hints of the object-number edit and its group: the frame's name of object MFrameObjIndex.
    void SetObjektHint();
    // The parameter choice: the macro editor of the query fields when the source is a query, else the parameter
    // dialog; on OK stored and shown.
    void ChooseParam();

    TQClass_GraphicElementar* GraphicElementar = nullptr;
    QString DefPrbSignField;

    TQuarvoGroupBox* GBParam;
    TQuarvoImage* Leg1;
    TQuarvoButtonEdit* EDParam;
    TQuarvoLabel* LBF1;
    TQuarvoLabel* LBF2;
    TQuarvoButtonEdit* EDFormel;
    TQuarvoLabel* LBA;
    TQuarvoButtonEdit* EDQuery;
    TQuarvoLabel* lbl_INVZBEG;
    TQuarvoButtonEdit* tbx_INVZBEG;
    TQuarvoLabel* LBT;
    TQuarvoButtonEdit* EDDepthField;
    TQuarvoGroupBox* grp_Points;
    TQuarvoCBDropDownList* IntvType;
    TQuarvoGroupBox* GBSed;
    TQuarvoLabel* LBArt;
    TQuarvoEdit* EDArten;
    TQuarvoLabel* LBField;
    TQuarvoCBDropDown* CBFields;
    TQuarvoRadioButton* RBInc;
    TQuarvoRadioButton* RBEx;
    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;

private:
    void EDFormelButtonClick();
    void EDQueryButtonClick();
    // The macro editor of mode 6 for a depth-column property; on OK the field shows the result without its tag.
    void DepthFieldButtonClick(TQuarvoButtonEdit* AEdit, int APropID);
};

} // namespace quarvo
