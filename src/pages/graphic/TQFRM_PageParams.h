// The page size of a graphic document: TQFRM_PageParams chooses a paper format (built-in, the user's formats of
// PAPERSIZES.SYS and the graphic's own), the orientation or a custom size edited in the page sizes dialog
// TGRF_PageSizes, saves a custom size as a named user format and offers the graphic's formats as a quick setting;
// TQFRM_PaperSize edits one format of a list: its name, and its width and height shown in centimetres or inches.
//
// Codes: 263 for every change of the page size, 293 for the quick-setting switch, 208 for a format's name. The
// paper size always holds centimetres: a page that shows inches converts only what it shows and what is typed.
// Refusals are message boxes that change nothing; a failed write of PAPERSIZES.SYS passes on its error and leaves
// the file and the program's formats as they were.
#pragma once

#include "shell/QuarvoValueDialogs.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QPoint>

#include <memory>

namespace quarvo {

class TQClass_PageParams;
class TQClass_PaperSize;
class TQClass_PaperSizes;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

class TQFRM_PageParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PageParams, TQ3PropertyFrame)
public:
    explicit TQFRM_PageParams(QWidget* AOwner);
    ~TQFRM_PageParams() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_PageParams* PageParams() const;
    // The system formats with the graphic's formats and its paper (PrepareForQVC), into the drop-down list.
    void BuildPaperSizes();
    // The page size in whole tenths of a millimetre from the paper; the edits show it.
    void ApplyPaperSize();
    // The system configuration forbids changing system formats.
    static bool SystemLocked();

    void PaperSizeChosen(int AIndex);
    void AlignClick(bool ALandscape);
    void UserDefinedClick();
    // Entering a size edit: the page sizes dialog with the focus on width (1) or height (2).
    void SizeEditEntered(int AField);
    void btn_AddToSystemClick();
    void AsQuicksettingClick();

    std::unique_ptr<TQClass_PaperSizes> FPaperSizes;
    bool FIsInitialized = false;

    TQuarvoLabel* lbl_PaperSizes = nullptr;
    TQuarvoCBDropDownList* ddl_PaperSizes = nullptr;
    TQuarvoGroupBox* GBAlign = nullptr;
    TQuarvoRadioButton* rbt_AlignPortrait = nullptr;
    TQuarvoRadioButton* rbt_AlignLandscape = nullptr;
    TQuarvoCheckBox* cbx_UserDefined = nullptr;
    TQuarvoGroupBox* GBUser = nullptr;
    TQuarvoLabel* LBX = nullptr;
    TQuarvoEdit* EDX = nullptr;
    TQuarvoLabel* LBY = nullptr;
    TQuarvoEdit* EDY = nullptr;
    TQuarvoSpeedButton* btn_AddToSystem = nullptr;
    TQuarvoCheckBox* cbx_AsQuicksetting = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool FInSizeDialog = false;
};

class TGRF_PageSizes : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TGRF_PageSizes(QWidget* AOwner = nullptr);

    TQuarvoLabel* LBX;
    TQuarvoSpinEdit* REX;
    TQuarvoLabel* LBY;
    TQuarvoSpinEdit* REY;

    // Tenths of a millimetre, in and out.
    qint32 FX = 0;
    qint32 FY = 0;
    // 1: the width gets the focus; any other value: the height.
    int DefField = 1;

protected:
    void showEvent(QShowEvent* Event) override;
    // Width and height each from 1 to 1000 cm, else warning 1054 under 1635.
    bool CheckOK() override;

private:
    bool FShown = false;
};

// The dialog with its top-left corner at APoint. True only for OK with at least one value changed; AX and AY
// (tenths of a millimetre) then hold the input.
bool ExecutePageSizesDialog(qint32& AX, qint32& AY, int ADefField, const QPoint& APoint);

class TQFRM_PaperSize : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PaperSize, TQ3PropertyFrame)
public:
    explicit TQFRM_PaperSize(QWidget* AOwner);
    void SetupEdits() override;
    // Always true; the paper size holds centimetres whatever the page shows.
    bool FrameIsValid(bool ShowErrorMessage) override;

    TQClass_PaperSize* PaperSize() const;
    // The factor between what the edits show and centimetres.
    double UnitFactor() const { return ShowMetric ? 1.0 : 2.54; }
    void UnitClick(bool AMetric);
    void SizeChanged(TQuarvoSpinEdit* AEdit, int AProperty);

    bool ShowMetric = true;
    TQuarvoLabel* lbl_Name = nullptr;
    TQuarvoEdit* tbx_Name = nullptr;
    TQuarvoLabel* lbl_Unit = nullptr;
    TQuarvoRadioButton* rbt_Metric = nullptr;
    TQuarvoRadioButton* rbt_Us = nullptr;
    TQuarvoLabel* lbl_Height = nullptr;
    TQuarvoSpinEdit* tbx_Height = nullptr;
    TQuarvoLabel* lbl_Width = nullptr;
    TQuarvoSpinEdit* tbx_Width = nullptr;
};

void RegisterPageParamsPages();

} // namespace quarvo
