// The data-source page of a chart series or a statistical chart (TQClass_QDChartDataSource): the kind of records
// (Object 1, Filters 8, Samples 9, Query 0; any other stored value shows "Samples"), the query, the object of a
// multi-object frame (0: all objects) and the selection of measurement points by a field and its contents. Every
// change posts 203. The field list holds the fields of the current object's tables of the chosen kind from field 5
// on; a field equal to the object's default field in any letter case is stored empty.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_QDChartDataSource;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_QDChartDataSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartDataSource, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartDataSource(QWidget* AOwner);
    // Keeps the nearest graphic element, whose current object fills the field list.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDChartDataSource* Source() const;

    // The stored DataSourceType of each kind button, and the button a stored value shows.
    static quint8 StoredType(int AButton);
    static int ButtonOfType(quint8 AType);

    TQuarvoGroupBox* GBx_MstArt;
    TQuarvoRadioButton* RdB_Location;
    TQuarvoRadioButton* RdB_Filters;
    TQuarvoRadioButton* RdB_Samples;
    TQuarvoRadioButton* RdB_Query;
    TQuarvoImage* Leg1;
    TQuarvoImage* Leg2;
    TQuarvoImage* Leg3;
    TQuarvoImage* Leg4;
    TQuarvoButtonEdit* EDQuery;
    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;
    TQuarvoLabel* LBSed;
    TQuarvoLabel* LBField;
    TQuarvoCBDropDown* CBFields;
    TQuarvoLabel* LBArt;
    TQuarvoEdit* EDArten;
    TQuarvoRadioButton* RBInc;
    TQuarvoRadioButton* RBEx;

    TQClass_GraphicElementar* GraphicElementar = nullptr;
    QString DefaultField;

private:
    TQuarvoRadioButton* KindButton(int AButton) const;
    void FillFieldList();
    void EnableControls();
    void SetHints();
    void ChooseQuery();
};

} // namespace quarvo
