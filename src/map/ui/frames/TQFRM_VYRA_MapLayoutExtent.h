// The property frame of the extent of a map shown in a layout picture (class 782): the scale (entered in the
// real-number dialog when the scale field is entered, refused with message 4083 when the drawing would exceed 10 m),
// keeping the scale, the automatic, user-defined or user-centred extent, the rounding of the corner values (twin
// controls on the automatic and the user-defined panel), the centre and the macros that give the centre per object.
//
// Without a picture above the extent, or without its map information, the scale field does nothing on entry, the
// print-extent labels stay empty and "Set to maximum" only reports its change. Fields that open a modal dialog when
// they get the focus open it after the focus event (a queued call), then hand the focus to the property tree.
//
// Change codes: 202 for the extent, 291 for a new scale, 293 for keeping the scale.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

namespace quarvo {

class TADC_VYRAMapInfo;
class TQClass_DrawVarPicture;
class TQClass_VYRA_MapLayoutExtent;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

inline constexpr quint16 VYRA_ExtentChange = 202;
inline constexpr quint16 VYRA_ScaleChange = 291;
inline constexpr quint16 VYRA_KeepScaleChange = 293;
// The largest drawing of a map, in tenths of a millimetre (10 m).
inline constexpr int VYRA_MaxDrawingSize = 100000;

// The spin step of coordinates at the map scale for the factor: 0.1 below 1 (scale / 100 × factor), 1 up to two
// integer digits, else the value rounded to a multiple of the power of ten of its leading digit (ties to even).
double CalcSpinStep(double AMapScale, int AFactor);

class TQFRM_VYRA_MapLayoutExtent : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapLayoutExtent, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapLayoutExtent(QWidget* AOwner);
    ~TQFRM_VYRA_MapLayoutExtent() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // 1: the picture moved or was resized; the centre and macro fields keep what they show.
    void RefreshPropertyFrameData(int Param) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void SetStatus();

    TQClass_VYRA_MapLayoutExtent* Extent() const;
    TQClass_DrawVarPicture* ParentPic() const { return FParentPic; }
    // The picture's map information while it lives; none without.
    TADC_VYRAMapInfo* VYRAMapInfo() const;
    double CalcSpinStep(int AFactor) const;

    // The scale dialog (see the header); then the focus to the property tree.
    void REScaleEnter();
    // The macro dialog for property 14, 15 or 16 and its edit; then the focus to the property tree.
    void MacroEnter(int APropID);
    void BTSetMaxClick();

    TQuarvoPanel* PNScale;
    TQuarvoLabel* LBScale;
    TQuarvoLabel* LBScalePrefix;
    TQuarvoSpinEdit* REScale;
    TQuarvoCheckBox* CBKeep;
    TQuarvoPanel* PNChoose;
    TQuarvoLabel* LBFrame;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoRadioButton* RB3;
    TQuarvoPanel* PNAutoExtend;
    TQuarvoLabel* LBVXMin;
    TQuarvoLabel* LBVYMin;
    TQuarvoLabel* LBVXMax;
    TQuarvoLabel* LBVYMax;
    TQuarvoCheckBox* CBR1;
    TQuarvoSpinEdit* EDR1;
    TQuarvoPanel* PNUserExtend;
    TQuarvoLabel* LBX1;
    TQuarvoLabel* LBY1;
    TQuarvoLabel* LBX2;
    TQuarvoLabel* LBY2;
    TQuarvoSpinEdit* REX1;
    TQuarvoSpinEdit* REY1;
    TQuarvoSpinEdit* REX2;
    TQuarvoSpinEdit* REY2;
    TQuarvoButton* BTSetMax;
    TQuarvoCheckBox* CBR;
    TQuarvoSpinEdit* EDR;
    TQuarvoPanel* PNUserCenter;
    TQuarvoLabel* LBCenter;
    TQuarvoSpinEdit* REXC;
    TQuarvoSpinEdit* REYC;
    TQuarvoLabel* LBRead;
    TQuarvoButtonEdit* EDXMacro;
    TQuarvoButtonEdit* EDYMacro;
    TQuarvoButtonEdit* EDEPSGMacro;

    bool RefreshPosEvent = false;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void OnChooseClick();
    void UserExtentChanged();
    void RoundClick(TQuarvoCheckBox* ABox, TQuarvoCheckBox* ATwin);
    void RoundStepChange(TQuarvoSpinEdit* AEdit, TQuarvoSpinEdit* ATwin);
    void RescaleIfKept();
    void ShowCenter();

    TQClass_DrawVarPicture* FParentPic = nullptr;
    TADC_VYRAMapInfo* FMapInfo = nullptr;
    std::weak_ptr<const bool> FMapInfoAlive;
};

} // namespace quarvo
