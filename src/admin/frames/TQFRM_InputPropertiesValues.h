// TQFRM_InputPropertiesValues: the page of one value set (TQClass_InputPropertiesValues). It edits no value itself:
// it stacks one sub-frame per editable value from the top (named "SubFrame" + the value's index in the set, so
// names can have gaps), keeps the stack in step with the set's dependence conditions after every change, validates
// the visible values in set order and hands every change on to the owner's FValueChangeNotify.
//
// Values that are invisible, that are another value's profile value or parameter-group member (edited in that
// value's grid), or whose class has no registered frame get no sub-frame. A set without any shows only the hint
// 2251. Binding again needs Clear first: the old sub-frames would keep pointing at the old set's values.
#pragma once

#include "admin/frames/TQFRM_InputPropertyValue.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

namespace quarvo {

class TQClass_InputPropertiesValues;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_InputPropertiesValues : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InputPropertiesValues, TQ3PropertyFrame)
public:
    explicit TQFRM_InputPropertiesValues(QWidget* AOwner);
    ~TQFRM_InputPropertiesValues() override;

    // Builds the sub-frames (appended to those present), aligns them when the set lies in rows, checks the
    // dependencies and stacks the visible sub-frames.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // The visible sub-frames in order; the first invalid one ends the check.
    bool FrameIsValid(bool ShowErrorMessage) override;
    // Every sub-frame on label width MaxLength, the visible ones stacked; the page's width.
    int HorAlignInputPropertyValue(int MaxLength) override;
    // Frees every sub-frame.
    void Clear();

    TQClass_InputPropertiesValues* InputPropertiesValues() const;
    const std::vector<TQ3PropertyFrame*>& SubFrames() const { return FSubFrames; }
    // Hides the sub-frames of values hidden by a dependence, stacks the others from 10 and sizes the page.
    void RelayoutSubFrames();
    // The change hook of every input-value sub-frame: the owner's hook, the dependency check, the new stack.
    void SubFrameValueChange(TQ3PropertyFrame* Sender);

    TInputValueChangeNotify FValueChangeNotify;

    TQuarvoPanel* FramePanel = nullptr;
    TQuarvoLabel* LBParHint = nullptr;

protected:
    // Outside the row layout the sub-frames take the page's width.
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The page and FramePanel take that height.
    void SetPageHeight(int AHeight);
    static const TQClass_InputPropertyValue* ValueOf(const TQ3PropertyFrame* AFrame);

    std::vector<TQ3PropertyFrame*> FSubFrames;
};

} // namespace quarvo
