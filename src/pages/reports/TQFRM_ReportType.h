// The pages of a report definition's kind (TQClass_Report: an original-data report or one of the calculated kinds)
// and of its data source (TQClass_ReportDataSource: the table, report token or query, the measurement-point
// selection, the query options, the additional sort field, the object of a multi-object frame and symbol values).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

#include <functional>

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_Report;
class TQClass_ReportDataSource;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// Edits ReportType (1) and CalcReportType (5); each change rebuilds the report's child nodes and posts 203. Inside
// a multi-object frame the list offers the kinds up to the plausibility report only; a stored kind the list does
// not offer selects no entry and stays stored until the user chooses one.
class TQFRM_ReportType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportType, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportType(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_Report* Report() const;

    // The report's element belongs to a multi-object frame (set on loading).
    bool InMFrame = false;

    TQuarvoGroupBox* GBType;
    TQuarvoRadioButton* RBDBLocation;
    TQuarvoLabel* LB1;
    TQuarvoRadioButton* RBDBMesswerte;
    TQuarvoLabel* LB2;
    TQuarvoCBDropDownList* CBCalcReport;

private:
    void FillCalcReportList();
    void RBDBLocationClick();
    void CBCalcReportChange();
};

// Edits the data source's properties 1 to 4, 9, 12 to 14 and 16 to 19; every change posts 203. A text typed into
// the table field without "]" stores an empty data source. The measurement-point selection is enabled only while
// no frame query is set and the table type is 1, 8, 9 or 31; a query data source shows the query options in its
// place.
class TQFRM_ReportDataSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportDataSource, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportDataSource(QWidget* AOwner);
    // The common connection, then GraphicElementar: the nearest graphic element above the object.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportDataSource* DataSource() const;

    // The field list from the element's first object's table of the data source's type; ActTabType and
    // DefSignField follow. Without element or object the list stays empty and ActTabType keeps its value.
    void FillFieldCB();
    // The enabled and visible states.
    void SetStatus();

    TQClass_GraphicElementar* GraphicElementar = nullptr;
    int ActTabType = 0;
    QString DefSignField;

    TQuarvoImage* Leg1;
    TQuarvoButtonEdit* EDTable;
    TQuarvoPanel* PNInvSel;
    TQuarvoLabel* LBOp;
    TQuarvoButtonEdit* EDIdQuery;
    TQuarvoLabel* LBSed;
    TQuarvoLabel* LBField;
    TQuarvoCBDropDown* CBFields;
    TQuarvoLabel* LBArt;
    TQuarvoEdit* EDArten;
    TQuarvoRadioButton* RBInc;
    TQuarvoRadioButton* RBEx;
    TQuarvoPanel* PNQueryOptions;
    TQuarvoGroupBox* GBQueryOptions;
    TQuarvoCheckBox* CBDistinct;
    TQuarvoLabel* LBDistinct;
    TQuarvoCheckBox* CBSequence;
    TQuarvoLabel* LBSequence;
    TQuarvoGroupBox* grp_AdditionalSortField;
    TQuarvoEdit* tbx_AdditionalSortField;
    TQuarvoRadioButton* rbt_Ascending;
    TQuarvoRadioButton* rbt_Descending;
    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;
    TQuarvoCheckBox* CBPageNewObject;
    TQuarvoGroupBox* GBSymbol;
    TQuarvoCheckBox* CBSymbols;

private:
    void EDTableChange();
    void EDTableButtonClick();
    void EDIdQueryButtonClick();
    void EDIdQueryChange();
    void CBFieldsChange();
    // Writes one property through AWrite and posts 203.
    void Store(const std::function<void(TQClass_ReportDataSource&)>& AWrite);
};

} // namespace quarvo
