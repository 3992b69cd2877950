// The pages of a well-construction column's drawing: the data source (which well-design version and which object of
// a multi-object frame), the drawing options with the standard of the signs, the lines of borehole, casings and
// centre line with the width-only line sub-page, and the horizontal scale.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_Line;
class TQClass_QuarvoObject;
class TQClass_WellGraphicLines;
class TQClass_WellGraphicOptions;
class TQClass_WellHorScale;
class TQClass_WellSourceOptions;
class TQFRM_BasicLineHorz;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

namespace wellpages {

// The automatic entry, then every standard as "name [number]", sorted.
void FillStandards(TQuarvoCBDropDownList* AList);
// The line whose bracketed number is AStandard; the first line for 0 or a number no line carries.
void SelectStandard(TQuarvoCBDropDownList* AList, int AStandard);
// The bracketed number of the selected line; 0 for the automatic line.
int SelectedStandard(const TQuarvoCBDropDownList* AList);
// "current:  line" of the object's standard while AStored is 0 and an object is known; else empty.
QString CurrentStandardText(const TQuarvoCBDropDownList* AList, int AStored, const TQClass_QuarvoObject* AObject);
// The sign and then the symbol library of the standard (nothing for 0). When one cannot be loaded, the list goes back
// to its first line without its handler and the error is raised on: the caller stores nothing.
void LoadStandardLibraries(int AStandard, TQuarvoCBDropDownList* AList, bool& AInSetup);
// The object that the element owning AObject has loaded; none without either.
TQClass_QuarvoObject* LoadedObject(const TQ_Quarvo* AObject);

} // namespace wellpages

// WellSource_VersionName and WellSource_Intv (1, 3) from the version list, MFrameObjIndex (2); each posts 203.
class TQFRM_WellDataSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_WellDataSource, TQ3PropertyFrame)
public:
    explicit TQFRM_WellDataSource(QWidget* AOwner);
    // The common connection, then the graphic element owning the settings.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_WellSourceOptions* Source() const;
    // The hints of the object number and its group: the frame object of the stored index.
    void SetHints();

    TQClass_GraphicElementar* GraphicElementar = nullptr;

    TQuarvoLabel* LBSources;
    TQuarvoCBDropDown* CBSources;
    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;

private:
    void SourceChange();
};

// The standard of the signs (1, 203 after its libraries loaded), what is drawn, the fill-pattern line width (3, 293)
// and the wall thickness.
class TQFRM_WellGraphic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_WellGraphic, TQ3PropertyFrame)
public:
    explicit TQFRM_WellGraphic(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_WellGraphicOptions* Options() const;
    void SetCurrentLabel();

    TQClass_QuarvoObject* CurrentObject = nullptr;

    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoLabel* LBSelNorm;
    TQuarvoCheckBox* CBDrawColors;
    TQuarvoCheckBox* cbx_DrawCasing;
    TQuarvoCheckBox* CBDrawSpecialCasing;
    TQuarvoCheckBox* CBDrawBorehole;
    TQuarvoCheckBox* cbx_UseBLCODE;
    TQuarvoCheckBox* cbx_DrawBackfill;
    TQuarvoLabel* WithLabel;
    TQuarvoSpinEdit* EdWidth;
    TQuarvoLabel* LBDruck;
    TQuarvoCheckBox* CBDrawCasingWall;

private:
    void StandardChange();
};

// Only the width of a line: in millimetres (WidthHMM, hundredths) or in pixels (Width, pixels less one); 201.
class TQFRM_BasicLineWide : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_BasicLineWide, TQ3PropertyFrame)
public:
    explicit TQFRM_BasicLineWide(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_Line* Line() const;
    void EnableWidths(bool AMillimetres);

    TQuarvoRadioButton* RBMM;
    TQuarvoSpinEdit* EdWidthHMM;
    TQuarvoRadioButton* RBPixel;
    TQuarvoSpinEdit* EdWidthPixel;
};

// The line of the borehole ("SubFrameBLine"), the width of the casings ("SubFrameRLine") and the centre line
// ("SubFrameCenterLine") with its switch (4, 201).
class TQFRM_WellGraphicLines : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_WellGraphicLines, TQ3PropertyFrame)
public:
    explicit TQFRM_WellGraphicLines(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_WellGraphicLines* Lines() const;

    TQuarvoLabel* LBBoreholeLine;
    TQFRM_BasicLineHorz* SubFrameBLine;
    TQuarvoLabel* LBCasingLine;
    TQFRM_BasicLineWide* SubFrameRLine;
    TQuarvoLabel* LBCenterLine;
    TQuarvoCheckBox* cbx_DrawCenterLine;
    TQFRM_BasicLineHorz* SubFrameCenterLine;
};

// Scale (1), UseConstantWide (2), ConstantWide (3, whole millimetres in tenths), BoreHolePercent (4), each 212;
// UseCenterAxis (6, 293). Every load records the shown values as the previous ones (SaveParams).
class TQFRM_WellHorScale : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_WellHorScale, TQ3PropertyFrame)
public:
    explicit TQFRM_WellHorScale(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_WellHorScale* Scale() const;
    // The number dialog on the scale: on OK the rounded value stored, the page loaded again, 212.
    void REScaleEnter();

    TQuarvoLabel* LBScale;
    TQuarvoLabel* LBScalePrefix;
    TQuarvoSpinEdit* REScale;
    TQuarvoCheckBox* CBConst;
    TQuarvoSpinEdit* REConstWide;
    TQuarvoLabel* LBConstMM;
    TQuarvoCheckBox* CBCenter;
    TQuarvoLabel* LBPer;
    TQuarvoSpinEdit* EdPerc;
    TQuarvoLabel* LBPercent;
};

} // namespace quarvo
