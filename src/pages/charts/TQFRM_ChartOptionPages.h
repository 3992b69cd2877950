// The small option pages of chart settings objects:
// - one check box each: the fixed grid of an XY chart (202), the extended Durov chart (203, its side diagrams'
//   nodes rebuilt at once), the ion balance of a Piper chart (203) and the reversed scale of a Durov triangle (203);
// - the axis title of a histogram's y axis and of a box plot's two axes (201), read and written through the axis's
//   chart parameter, so that a translated title changes only in the current language;
// - the value legend of a chart (201 for each change; lengths in whole millimetres, stored in tenths);
// - the coloured segments with their preview (203) above the collection page of their source colours;
// - the angle parameter of a segment chart: labelling (202) and the formula from the macro editor (203 on OK).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <functional>

class QImage;

namespace quarvo {

class TQClass_Chart_ValueLegend;
class TQClass_ColoredSegmentDef;
class TQClass_QDChartAxis;
class TQClass_ValueParam;
class TQFRM_Collection;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// The common form of the one-check-box pages: the box bound to one Boolean property of the page's object.
class TQFRM_ChartOptionCheck : public TQ3PropertyFrame {
public:
    TQFRM_ChartOptionCheck(QWidget* AOwner, const char* ABoxName, quint16 ACaption);
    void SetupEdits() override;

    TQuarvoCheckBox* CheckBox;

protected:
    // The stored value; false without an object of the page's class.
    virtual bool Stored() const = 0;
    // Writes the value and posts the page's code; nothing without an object.
    virtual void Store(bool AValue) = 0;
};

class TQFRM_QDChartXY : public TQFRM_ChartOptionCheck {
    QUARVO_FRAME_CLASS(TQFRM_QDChartXY, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartXY(QWidget* AOwner);
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

protected:
    bool Stored() const override;
    void Store(bool AValue) override;
};

class TQfrm_QDChartDurovExt : public TQFRM_ChartOptionCheck {
    QUARVO_FRAME_CLASS(TQfrm_QDChartDurovExt, TQ3PropertyFrame)
public:
    explicit TQfrm_QDChartDurovExt(QWidget* AOwner);

protected:
    bool Stored() const override;
    void Store(bool AValue) override;
};

class TQFRM_QDChartPiper : public TQFRM_ChartOptionCheck {
    QUARVO_FRAME_CLASS(TQFRM_QDChartPiper, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartPiper(QWidget* AOwner);

protected:
    bool Stored() const override;
    void Store(bool AValue) override;
};

class TQfrm_QDChartTriangleDurov : public TQFRM_ChartOptionCheck {
    QUARVO_FRAME_CLASS(TQfrm_QDChartTriangleDurov, TQ3PropertyFrame)
public:
    explicit TQfrm_QDChartTriangleDurov(QWidget* AOwner);

    TQuarvoImage* img_RevertAxis;

protected:
    bool Stored() const override;
    void Store(bool AValue) override;
};

// The common form of the axis-title pages.
class TQfrm_ChartAxisTitle : public TQ3PropertyFrame {
public:
    explicit TQfrm_ChartAxisTitle(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* lbl_Label;
    TQuarvoEdit* tbx_Label;

protected:
    // The chart axis of the page's object; none without one.
    virtual TQClass_QDChartAxis* ChartAxis() const = 0;
};

class TQfrm_YAxisHistogram : public TQfrm_ChartAxisTitle {
    QUARVO_FRAME_CLASS(TQfrm_YAxisHistogram, TQ3PropertyFrame)
public:
    using TQfrm_ChartAxisTitle::TQfrm_ChartAxisTitle;

protected:
    TQClass_QDChartAxis* ChartAxis() const override;
};

class TQfrm_XAxisBoxplot : public TQfrm_ChartAxisTitle {
    QUARVO_FRAME_CLASS(TQfrm_XAxisBoxplot, TQ3PropertyFrame)
public:
    using TQfrm_ChartAxisTitle::TQfrm_ChartAxisTitle;

protected:
    TQClass_QDChartAxis* ChartAxis() const override;
};

class TQfrm_YAxisBoxplot : public TQfrm_ChartAxisTitle {
    QUARVO_FRAME_CLASS(TQfrm_YAxisBoxplot, TQ3PropertyFrame)
public:
    using TQfrm_ChartAxisTitle::TQfrm_ChartAxisTitle;

protected:
    TQClass_QDChartAxis* ChartAxis() const override;
};

// The position fields stop at the range of the 16-bit tenths they are stored in (-3276.8 to 3276.7 mm), so that
// nothing is stored wrapped; the width stores 1 to 1000 mm. Filling shows whole millimetres (tenths / 10, the
// remainder dropped). A stored alignment other than 0 (left) and 2 (right) checks neither button.
class TQFRM_Chart_ValueLegend : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Chart_ValueLegend, TQ3PropertyFrame)
public:
    explicit TQFRM_Chart_ValueLegend(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_Chart_ValueLegend* Legend() const;

    TQuarvoCheckBox* CBDrawLegend;
    TQuarvoLabel* LBS;
    TQuarvoLabel* LBX;
    TQuarvoSpinEdit* ED_X;
    TQuarvoLabel* LBY;
    TQuarvoSpinEdit* ED_Y;
    TQuarvoLabel* LB_Width;
    TQuarvoSpinEdit* ED_Width;
    TQuarvoLabel* LB_Height;
    TQuarvoSpinEdit* ED_Height;
    TQuarvoLabel* LB_Decimals;
    TQuarvoSpinEdit* ED_Decimals;
    TQuarvoLabel* LB_Align;
    TQuarvoRadioButton* RBtn_Left;
    TQuarvoRadioButton* RBtn_Right;
};

// The preview shows SegmentCount rectangles of width (preview width / count, rounded) from the left, each in its
// colour of the gradient; the rest of the picture is left as it was. Fewer than two source colours leave the
// preview unchanged (the gradient cannot be formed).
class TQFRM_ColoredSegmentDef : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ColoredSegmentDef, TQ3PropertyFrame)
public:
    explicit TQFRM_ColoredSegmentDef(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ColoredSegmentDef* Segments() const;
    // Paints the segments into the preview's picture.
    void DrawPreview();
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    TQuarvoPanel* pan_Top;
    TQuarvoImage* Image_Preview;
    TQuarvoLabel* LB_DividerCount;
    TQuarvoSpinEdit* ED_DividerCount;
    TQFRM_Collection* CollectionFrame;
};

// Paints ACount rectangles of width (picture width / ACount, rounded) from the left edge into APicture, rectangle i
// in AColour(i), without scaling; nothing for a count below 1.
void PaintColoredSegments(QImage& APicture, int ACount, const std::function<QColor(int)>& AColour);

class TQFRM_ValueParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ValueParam, TQ3PropertyFrame)
public:
    explicit TQFRM_ValueParam(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_ValueParam* Param() const;
    // The macro editor for the formula; the focus goes back to the property tree in every case.
    void EditFormula();

    TQuarvoLabel* LBHint;
    TQuarvoLabel* Lab_ShowName;
    TQuarvoEdit* Edt_ShowName;
    TQuarvoLabel* Lab_Formula;
    TQuarvoButtonEdit* Edt_Formula;
};

} // namespace quarvo
