/*
 * Edits a legend's item options in two layers: this frame handles the two millimetre fields itself
 * and leaves the font to a sub-frame. SetPropertyClassObject must run before SetupEdits, because
 * it gives the sub-frame the font that SetupEdits then has it show. Edits of the two fields go
 * through the setters wired in the constructor, with FInSetup marking the times when the frame
 * fills them itself.
 */
#include "map/ui/frames/TQFRM_VYRA_MapLegend_ItemOptions.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapLegend_ItemOptions)

TQFRM_VYRA_MapLegend_ItemOptions::TQFRM_VYRA_MapLegend_ItemOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_XShift(NamedWidget<TQuarvoLabel>(this, "LB_XShift")),
      ED_XShift(NamedWidget<TQuarvoSpinEdit>(this, "ED_XShift")),
      LB_XShiftUnit(NamedWidget<TQuarvoLabel>(this, "LB_XShiftUnit")),
      LB_ItemImageSize(NamedWidget<TQuarvoLabel>(this, "LB_ItemImageSize")),
      ED_ItemImageSize(NamedWidget<TQuarvoSpinEdit>(this, "ED_ItemImageSize")),
      LB_ItemImageSizeUnit(NamedWidget<TQuarvoLabel>(this, "LB_ItemImageSizeUnit")),
      LBFont(NamedWidget<TQuarvoLabel>(this, "LBFont")) {
    LB_XShift->setText(GetTextColon(10187));
    LB_ItemImageSize->setText(GetTextColon(1461));
    LBFont->setText(GetTextColon(1022));
    for (TQuarvoLabel* unit : {LB_XShiftUnit, LB_ItemImageSizeUnit}) unit->setText(QStringLiteral("mm"));
    SetupMillimetreSpin(ED_XShift, -1000000, 1000000);
    SetupMillimetreSpin(ED_ItemImageSize, 5, 100);

    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(LB_XShift, 0, 0);
    grid->addWidget(ED_XShift, 0, 1);
    grid->addWidget(LB_XShiftUnit, 0, 2);
    grid->addWidget(LB_ItemImageSize, 1, 0);
    grid->addWidget(ED_ItemImageSize, 1, 1);
    grid->addWidget(LB_ItemImageSizeUnit, 1, 2);
    // Spare width goes to the column of the fields, so the unit labels stay narrow beside them.
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    // Appended between the grid and the stretch, which places the font below the two fields. The
    // result may be null, hence the tests of FFontFrame further down.
    FFontFrame =
        AddLabelledSubFrame(this, outer, LBFont, QStringLiteral("TQFRM_FontBasic"), QStringLiteral("SubFrameFont"));
    outer->addStretch(1);
    FitHeight(this);

    OnTenthsChange(this, ED_XShift, FInSetup, &TQClass_VYRA_MapLegend_ItemOptions::SetXShift, 201);
    OnTenthsChange(this, ED_ItemImageSize, FInSetup, &TQClass_VYRA_MapLegend_ItemOptions::SetImageSize, 201);
}

TQClass_VYRA_MapLegend_ItemOptions* TQFRM_VYRA_MapLegend_ItemOptions::Options() const {
    return dynamic_cast<TQClass_VYRA_MapLegend_ItemOptions*>(FPropQuarvo);
}

void TQFRM_VYRA_MapLegend_ItemOptions::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base call comes first because Options() reads FPropQuarvo; asked earlier, it could still
    // give the previous object.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_VYRA_MapLegend_ItemOptions* options = Options();
    // Without options the sub-frame gets null instead of keeping the font of the object shown
    // before.
    if (FFontFrame) FFontFrame->SetPropertyClassObject(options ? options->Font() : nullptr, AParentFrameHandler);
}

void TQFRM_VYRA_MapLegend_ItemOptions::SetupEdits() {
    const TQClass_VYRA_MapLegend_ItemOptions* options = Options();
    // Without options nothing is refreshed, the font sub-frame included; the fields keep what they
    // showed.
    if (!options) return;
    InSetup(FInSetup, [&] {
        ShowTenths(ED_XShift, options->XShift());
        ShowTenths(ED_ItemImageSize, options->ImageSize());
    });
    // Outside the block above, since the sub-frame fills its own controls.
    if (FFontFrame) FFontFrame->SetupEdits();
}

void TQFRM_VYRA_MapLegend_ItemOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        ED_XShift->SetValue(5);
        ED_ItemImageSize->SetValue(7);
    });
}

} // namespace quarvo
