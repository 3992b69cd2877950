// The settings frame of the measurement-data export in the publication window: data type and parameters, output
// format with its target and options, unit system; after a run it reports the number of records written.
//
// The frame fills its controls with FInSetup set and writes each change into the method at once (not while it
// fills). Nothing here raises but the errors of the dialogs it opens.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QPushButton;

namespace quarvo {

class TQClass_PublicationMethodExportMES;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TStringList;

class TQFRM_PublicationMethodExportMES : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationMethodExportMES, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationMethodExportMES(QWidget* AOwner);
    // The node's data types; the selectable unit systems when the global unit system has unit groups, else the
    // format group without the unit-system row.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // The controls from the method; the after-run message bound.
    void SetupEdits() override;
    // The Excel options shown, the two others hidden.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PublicationMethodExportMES* Method() const;

    // The option group of the output format shown, the frame as high as it; change 340.
    void UpdateOptionGroups();
    void AdjustFrameHandlerHeight();
    void cbDataTypesChange();
    void bteOptDestFile_ExcelButtonClick();
    void bteOptDestFile_CSVButtonClick();
    void bteOptDestFile_AccessButtonClick();
    // The parameter dialog for the data type; a cancel restores the previous choice (or all parameters).
    void btn_SelectParametersClick();

    TQuarvoPanel* FramePanel;
    TQuarvoGroupBox* gbDataTypes;
    TQuarvoCBDropDownList* cbDataTypes;
    QPushButton* btn_SelectParameters;
    TQuarvoGroupBox* gbFormat;
    TQuarvoRadioButton* RB_Excel;
    TQuarvoRadioButton* RB_Access;
    TQuarvoRadioButton* RB_CSV;
    TQuarvoImage* ImgExcel;
    TQuarvoImage* ImgAccess;
    TQuarvoImage* ImgCSV;
    TQuarvoLabel* lbl_UnitSystem;
    TQuarvoCBDropDownList* cbUnitSystem;
    TQuarvoGroupBox* gbOptionsExcel;
    TQuarvoLabel* lbOptEDestFile;
    TQuarvoButtonEdit* bteOptDestFile_Excel;
    TQuarvoLabel* lbOpHeader_Excel;
    TQuarvoCBDropDownList* cbExcelHeader;
    TQuarvoCheckBox* cbOpIDFields_Excel;
    TQuarvoCheckBox* cbOpVisName_Excel;
    TQuarvoCheckBox* cbOpObjFields_Excel;
    TQuarvoCheckBox* cbOpExcelSheets;
    TQuarvoCheckBox* cbOpExcelStart;
    TQuarvoGroupBox* gbOptionsAccess;
    TQuarvoLabel* lbOptADestFile;
    TQuarvoButtonEdit* bteOptDestFile_Access;
    TQuarvoLabel* lbOptATable;
    TQuarvoCheckBox* cbOpIDFields_Access;
    TQuarvoCheckBox* cbOpVisName_Access;
    TQuarvoCheckBox* cbOpObjFields_Access;
    TQuarvoGroupBox* gbOptionsCSV;
    TQuarvoLabel* lbOptDestFile_CSV;
    TQuarvoButtonEdit* bteOptDestFile_CSV;
    TQuarvoLabel* lbOpHeader_CSV;
    TQuarvoCBDropDownList* cbCSVHeader;
    TQuarvoCheckBox* cbOpIDFields_CSV;
    TQuarvoCheckBox* cbOpObjFields_CSV;
    TQuarvoCheckBox* cbOpVisName_CSV;

protected:
    // Entering the database box opens its dialog.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // The descriptors of the data-type list, by line.
    QStringList FDataTypeDescriptors;
};

// Registers the frame.
void RegisterPublicationMethodExportMESFrame();

} // namespace quarvo
