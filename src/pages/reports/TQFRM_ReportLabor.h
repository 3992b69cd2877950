// The pages of a laboratory control report's settings: the multi-analysis setting (TQClass_ReportLabor), one line
// definition with its kind (TQClass_ReportLaborLine), the measurement program of a program line
// (TQClass_ReportLaborLineMesProg) and the parameter of a parameter line (TQClass_ReportLaborLineParam). A line's
// name posts 293, every other change 203.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

namespace quarvo {

class TQClass_ReportLabor;
class TQClass_ReportLaborLine;
class TQClass_ReportLaborLineMesProg;
class TQClass_ReportLaborLineParam;
class TQuarvoBevel;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoComboBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// ShowMultiAnalyses and MultiAnalysesCount (1 to 1000); the count stays enabled without the switch.
class TQFRM_ReportLabor : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportLabor, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportLabor(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportLabor* Labor() const;

    TQuarvoCheckBox* CBMulti;
    TQuarvoLabel* LBCount;
    TQuarvoSpinEdit* EDCount;
};

// The line's name and kind. A stored kind outside 0, 1, 3 and 4 shows the page break; choosing a kind rebuilds the
// line's child node at once (none for a page break).
class TQFRM_ReportLaborLine : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportLaborLine, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportLaborLine(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportLaborLine* Line() const;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoGroupBox* GBType;
    TQuarvoRadioButton* RBMesParam;
    TQuarvoRadioButton* RBMesProg;
    TQuarvoBevel* BV1;
    TQuarvoRadioButton* RBText;
    TQuarvoRadioButton* RBDynCaptions;
    TQuarvoCheckBox* CBRDyn;
    TQuarvoRadioButton* RBNewPage;
    TQuarvoCheckBox* CBEmptyHeaders;
    TQuarvoLabel* LBRH;

private:
    void RBTypeClick();
    void RefreshEnabled();
};

// The data type through its table-list entry, its programmes after AllParamsPlaceHolder and the significant
// figures (2 to 100, truncated).
class TQFRM_ReportLaborLineMesProg : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportLaborLineMesProg, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportLaborLineMesProg(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportLaborLineMesProg* MesProg() const;
    // The programmes of DatType (see FillProgrammeList); a data type the description lacks leaves the list.
    void FillProgrammes();

    // Text 6367 in angle brackets.
    QString AllParamsPlaceHolder;

    TQuarvoLabel* LB3;
    TQuarvoImage* Leg1;
    TQuarvoButtonEdit* Edit_DatType;
    TQuarvoLabel* LB2;
    TQuarvoComboBox* Cbx_Messprogramm;
    TQuarvoCheckBox* cbx_UseSignifikant;
    TQuarvoSpinEdit* tbx_SignifikantAnzahl;

private:
    void Edit_DatTypeChange();
    void Edit_DatTypeButtonClick();
    void Cbx_MessprogrammChange();
    void RefreshCaptions();
};

// The parameter of a parameter line, chosen in the bracket macro editor once the report has a data source.
class TQFRM_ReportLaborLineParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportLaborLineParam, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportLaborLineParam(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ReportLaborLineParam* Param() const;

    TQuarvoButtonEdit* EDParam;

private:
    void EDParamChange();
};

} // namespace quarvo
