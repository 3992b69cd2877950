// The position pages of graphic elements. TQFRM_BasicRectPos shows where an element lies (in centimetres, the stored
// page units / 100), whether it is fixed, its anchors and its coordinate origin, and for XY diagrams and time lines
// the lengths of its axes. Coordinates are never typed into the page: entering one of the four fields opens the
// coordinate dialog TGRF_BasicRectPos over the page, which previews the new place as a dotted outline drawn by the
// window (code 255) and moves the element on OK (code 250). TQFRM_ComplexGroupPos joins a position part without axes
// and the lock buttons of an object frame.
//
// Codes: 250 move and resize to the page's position record, 251/252 fix/unfix, 253 other fix changes, 254 anchors,
// 255 preview outline, 264/265 lock/unlock the frame's elements.
#pragma once

#include "shell/Q3BForm.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <array>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quarvo {

class TQClass_Graphic;
class TQClass_GraphicBasic;
class TQClass_GraphicElementar;
class TQClass_GraphicPage;
class TQuarvoLabel;
class TQuarvoNumericEdit;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

class TQFRM_BasicRectPos : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_BasicRectPos, TQ3PropertyFrame)
public:
    explicit TQFRM_BasicRectPos(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void RemovePNAxis();
    void SetStatus();

    // Field 1 X1, 2 Y1, 3 X2, 4 Y2: runs the coordinate dialog and on a change moves the element (code 250).
    void CoordinateEnter(int AField);
    void AxisEnter(TQuarvoSpinEdit* AField, TQuarvoLabel* ALabel);
    void REAxisChange();
    void RBFixChange();
    void AnchorClick(int AType);
    void cbx_dynamicClick();
    void AlignMouseDown(QAbstractButton* AButton);
    void AlignClick(int AButton);
    void SetAlignButtons();
    void ShowOrigin();

    TQClass_GraphicBasic* Basic() const;
    // The labels of the coordinate fields by the element's class, on the page or in the dialog.
    static void SetCoordinateLabels(TQClass_GraphicElementar* AElement, TQuarvoLabel* X1, TQuarvoLabel* Y1,
                                    TQuarvoLabel* X2, TQuarvoLabel* Y2, QWidget* AY2Field);

    TQClass_GraphicElementar* Elementar = nullptr;
    TQClass_GraphicPage* PrjSys = nullptr;
    bool FAlignButtonIsDown = false;

    TQuarvoPanel* PNPos = nullptr;
    TQuarvoLabel* LBX1 = nullptr;
    TQuarvoLabel* LBY1 = nullptr;
    TQuarvoLabel* LBX2 = nullptr;
    TQuarvoLabel* LBY2 = nullptr;
    TQuarvoNumericEdit* REX1 = nullptr;
    TQuarvoNumericEdit* REY1 = nullptr;
    TQuarvoNumericEdit* REX2 = nullptr;
    TQuarvoNumericEdit* REY2 = nullptr;
    TQuarvoPanel* PNAxis = nullptr;
    TQuarvoLabel* LBXAxis = nullptr;
    TQuarvoLabel* LBYAxis = nullptr;
    TQuarvoSpinEdit* REXAxis = nullptr;
    TQuarvoSpinEdit* REYAxis = nullptr;
    QGroupBox* GBFix = nullptr;
    QRadioButton* RBNo = nullptr;
    QRadioButton* RBAll = nullptr;
    QRadioButton* RBVert = nullptr;
    QRadioButton* RBHorz = nullptr;
    QGroupBox* GBAnchors = nullptr;
    // In the order of TGraphicAnchorType.
    std::array<TQuarvoSpeedButton*, 9> AnchorButtons{};
    // Top, vertical centre, bottom, left, horizontal centre, right.
    std::array<TQuarvoSpeedButton*, 6> AlignButtons{};
    TQuarvoSpeedButton* btn_VerticalDummy = nullptr;
    TQuarvoSpeedButton* btn_HorizontalDummy = nullptr;
    QCheckBox* cbx_dynamic = nullptr;

};

// The coordinate dialog: four fields in centimetres within ±1.5 page sizes (sizes from 0.01 cm, a line's second
// point signed); every typed change previews the outline, OK with all four fields filled stores the held values.
class TGRF_BasicRectPos : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TGRF_BasicRectPos(QWidget* AOwner);

    void FormActivate();
    void REChange(TQuarvoSpinEdit* AField);
    void BtOKClick();
    void BtCancelClick();
    void ResetPreview();

    TQClass_Graphic* TheGraphic = nullptr;
    TQClass_GraphicElementar* Elementar = nullptr;
    TQFRM_BasicRectPos* ParentFrame = nullptr;
    TQClass_GraphicPage* ThePrjSys = nullptr;
    int DefField = 1;
    qint32 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    TQuarvoLabel* LBX1 = nullptr;
    TQuarvoLabel* LBY1 = nullptr;
    TQuarvoLabel* LBX2 = nullptr;
    TQuarvoLabel* LBY2 = nullptr;
    TQuarvoSpinEdit* REX1 = nullptr;
    TQuarvoSpinEdit* REY1 = nullptr;
    TQuarvoSpinEdit* REX2 = nullptr;
    TQuarvoSpinEdit* REY2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    bool FSetup = true;
};

// True only on OK with a value that differs from those passed in; the values are written back on every OK.
bool ExecuteBasicRectPosDialog(TQFRM_BasicRectPos* AFrame, TQClass_Graphic* AGraphic,
                               TQClass_GraphicElementar* AElement, qint32& X1, qint32& Y1, qint32& X2, qint32& Y2,
                               int AField, const QPoint& APoint);

class TQFRM_ComplexGroupOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ComplexGroupOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_ComplexGroupOptions(QWidget* AOwner);

    TQuarvoSpeedButton* Btn_Lock = nullptr;
    TQuarvoSpeedButton* Btn_UnLock = nullptr;
    TQuarvoLabel* LB3 = nullptr;
    TQuarvoLabel* LB4 = nullptr;
};

class TQFRM_ComplexGroupPos : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ComplexGroupPos, TQ3PropertyFrame)
public:
    explicit TQFRM_ComplexGroupPos(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQFRM_BasicRectPos* PosFrame = nullptr;
    TQFRM_ComplexGroupOptions* GrpFrame = nullptr;
};

} // namespace quarvo
