// The frames of an input mask, of one of its pages and of the position of a mask item.
//
// TQFRM_Mask edits the mask's caption per interface language (in the embedded "SubFrameLoc", which reports its own
// changes), its width and height (each kept within 200 to 4000 whatever is typed) and its input categories (stored
// without leading and trailing blanks). TQFRM_MaskPage edits a page's heading per interface language in its
// "SubFrameLoc" and reports nothing of its own. TQFRM_MaskItem_Position edits left, top, width and height of an
// item: a typed value is stored as typed (rounded; a text that is no number gives the edit's minimum) even outside
// the range of the arrows, but limited to -32768 to 32767, which the stored 16-bit numbers hold.
//
// Every change is written into the object at once and reported with change code 201; nothing happens without an
// object of the frame's class.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_Mask;
class TQClass_MaskItem_Position;
class TQClass_MaskPage;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// The change code of every edit of a mask, its pages and items.
inline constexpr quint16 MaskChangeCode = 201;

class TQFRM_Mask : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Mask, TQ3PropertyFrame)
public:
    // The caption sub-frame on top, the size and category controls 5 pixels below it.
    explicit TQFRM_Mask(QWidget* AOwner);

    // Stores the mask and binds the sub-frame to its caption with the same handler.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQClass_Mask* Mask() const;

    // ---- handlers (nothing during setup)
    void EDWidthChange();
    void EDHeightChange();
    void EDCatChange();

    TQuarvoPanel* FramePanel;
    TQ3PropertyFrame* SubFrameLoc;
    TQuarvoPanel* PNProps;
    TQuarvoLabel* LBB;
    TQuarvoSpinEdit* EDWidth;
    TQuarvoLabel* LBH;
    TQuarvoSpinEdit* EDHeight;
    TQuarvoLabel* LBHint;
    TQuarvoLabel* LBCat;
    TQuarvoEdit* EDCat;
};

class TQFRM_MaskPage : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MaskPage, TQ3PropertyFrame)
public:
    // The heading label, the caption sub-frame 2 pixels below it.
    explicit TQFRM_MaskPage(QWidget* AOwner);

    // Binds the sub-frame to the page's heading with the same handler.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQClass_MaskPage* Page() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBCapt;
    TQ3PropertyFrame* SubFrameLoc;
};

class TQFRM_MaskItem_Position : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_Position, TQ3PropertyFrame)
public:
    explicit TQFRM_MaskItem_Position(QWidget* AOwner);

    void SetupEdits() override;

    TQClass_MaskItem_Position* Position() const;
    // The edit's text as a whole number (its minimum when the text is no number), limited to -32768 to 32767.
    static qint16 StoredValue(const TQuarvoSpinEdit& AEdit);

    // ---- handlers (nothing during setup)
    void EDLeftChange();
    void EDTopChange();
    void EDWidthChange();
    void EDHeightChange();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBLeft;
    TQuarvoSpinEdit* EDLeft;
    TQuarvoLabel* LBTop;
    TQuarvoSpinEdit* EDTop;
    TQuarvoLabel* LBWidth;
    TQuarvoSpinEdit* EDWidth;
    TQuarvoLabel* LBHeight;
    TQuarvoSpinEdit* EDHeight;

private:
    // StoredValue of the edit through the setter, then the change is reported.
    void StoreValue(void (TQClass_MaskItem_Position::*ASetter)(qint16), const TQuarvoSpinEdit& AEdit);
};

} // namespace quarvo
