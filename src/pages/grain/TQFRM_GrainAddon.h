// The page of the supplementary values of a grain-size analysis (TQClass_GrainAddon): the authoritative grain size
// Dg, the filter factor Fg, their product Ds and the grain group after DIN 4924, and the soil group after DIN 18196
// with the liquid and plastic limits it needs. Dg, Fg and the soil group can be typed or calculated from the
// analysis. The page posts no change codes.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GrainAddon;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

class TQFRM_GrainAddon : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainAddon, TQ3PropertyFrame)
public:
    explicit TQFRM_GrainAddon(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_GrainAddon* Addon() const;

    // the texts of the grain groups, from the finest up
    static QStringList GrainGroups();
    void tbx_DgChange();
    void tbx_FgChange();
    void DgButtonClick();
    void FgButtonClick();
    void DIN18196ButtonClick();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_W113;
    TQuarvoButtonEdit* tbx_Dg;
    TQuarvoButtonEdit* tbx_Fg;
    TQuarvoEdit* tbx_Ds;
    TQuarvoCBDropDown* ddl_Korngrp;
    TQuarvoLabel* lbl_DIN18196Head;
    TQuarvoLabel* lbl_DIN18196;
    TQuarvoSpinEdit* tbx_Flow;
    TQuarvoSpinEdit* tbx_Roll;
    TQuarvoButtonEdit* tbx_DIN18196;

private:
    // Ds from Dg and Fg, the grain group from Ds, then the page filled again.
    void DsChanged();
    // Whether a field showing a value may be calculated over: it is empty or shows AEmpty, or the user agrees.
    static bool MayOverwrite(const QString& AShown, const QString& AEmpty, quint16 ACaption);
};

} // namespace quarvo
