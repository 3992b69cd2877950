// TQFRM_MergedSign: the page of a composite fill pattern (TQClass_MergedSign). The user picks the kind (one raster
// pattern, or up to four vector main signs of a sign library sharing the area, an extra fill and four overlay
// signs) and the signs in a sign picker; the page keeps the picked signs in two work arrays of nine slots, one per
// kind, derives the stored object from the current kind's array after every change and posts 201.
//
// Slots 1 to 4 are the main positions, 5 the extra fill, 6 to 9 the overlay signs; 0 is an empty slot. Main signs
// are stored packed (the first n main signs hold the n used ones) with shares by their count: 1 sign 100 %, two
// adjacent 50 % each, two apart 75 % and 25 %, three 50 %, 25 %, 25 %, four 25 % each.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <array>

class QButtonGroup;

namespace quarvo {

class TQClass_MergedSign;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TSignBox;

// The nine slots of one kind: index 0 is slot 1.
using TMergedWorkSgn = std::array<int, 9>;

// The intensities (1 "100%" to 5 "0%") of the used main signs in stored order, for the slots (1 to 4) they fill.
QList<quint8> MergedSignShares(const QList<int>& AFilledSlots);

class TQFRM_MergedSign : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MergedSign, TQ3PropertyFrame)
public:
    explicit TQFRM_MergedSign(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_MergedSign* MergedSign() const;

    TQuarvoRadioButton* RBRaster;
    TQuarvoRadioButton* RBVector;
    TQuarvoCBDropDownList* CBSignTabs;
    TSignBox* TheSignBox;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoRadioButton* RB3;
    TQuarvoRadioButton* RB4;
    QWidget* PrevGridMain;
    TQuarvoRadioButton* RBZ;
    QWidget* PrevGridNeben;
    TQuarvoCheckBox* CHZus;
    TQuarvoLabel* LBOv;
    TQuarvoRadioButton* RBO1;
    TQuarvoRadioButton* RBO2;
    TQuarvoRadioButton* RBO3;
    TQuarvoRadioButton* RBO4;
    QWidget* PrevGridOverlay;
    TQuarvoButton* BTReset;

    TMergedWorkSgn WorkSgnR{};
    TMergedWorkSgn WorkSgnV{};

private:
    std::array<TQuarvoRadioButton*, 9> SlotButtons() const { return {RB1, RB2, RB3, RB4, RBZ, RBO1, RBO2, RBO3, RBO4}; }
    bool IsVector() const;
    void SetKindState(bool AVector);
    // The slot (1 to 9) of the first checked slot button; 1 when none is.
    int TargetSlot() const;
    void PickSign();
    void KindClick(bool AVector);
    void SignTabsChange();
    void ResetClick();
    void StoreAndRefresh();
    void StoreMainSigns();
    void StoreColors();
    void RefreshShareCaptions();
    // The library position that a preview cell of the slot (1 to 9) draws; -1 for none.
    int PreviewIndex(int ASlot) const;
    void PaintCells(QPainter& APainter, const QRect& ARect, int AFirstSlot, int ACount) const;
    QButtonGroup* FSlotGroup;
};

} // namespace quarvo
