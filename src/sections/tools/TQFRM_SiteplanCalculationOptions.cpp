// The labelling-options page of TQFRM_SiteplanCalculationOptions.h.
#include "sections/tools/TQFRM_SiteplanCalculationOptions.h"

#include "base/QuarvoTexts.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

// Shows five labelling settings of a site plan and writes them back when a control changes. Values
// come in through SetupEdits and go out through OptionsChange, both using the object that Params
// finds above the bound node at the moment of the call. FInSetup keeps the two directions apart:
// while it is true, signals raised by filling the controls are dropped instead of being written
// back.
QUARVO_FRAME_CLASS_IMPL(TQFRM_SiteplanCalculationOptions)

TQFRM_SiteplanCalculationOptions::TQFRM_SiteplanCalculationOptions(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(360, 220);
    auto* page = new QVBoxLayout(this);
    // The box is appended to the page at once, so the order of these calls is the order on the
    // page.
    const auto box = [this, page](quint16 AText) {
        auto* check = new TQuarvoCheckBox(this);
        check->setText(GetText(AText));
        page->addWidget(check);
        return check;
    };
    CBIgnoreLimits = box(1470);
    CBIgnoreOverlapping = box(1471);
    LBA = new TQuarvoLabel(this);
    LBA->SetCaption(GetTextColon(1472));
    page->addWidget(LBA);
    CBTickToSymbolCenter = box(1474);
    CBTextAlignToTick = box(3290);
    auto* length = new QGridLayout;
    LBML = new TQuarvoLabel(this);
    LBML->SetCaption(GetTextColon(1473));
    EDML = SectionPageSpin(this, 0, 1, 50, 1);
    auto* unit = new TQuarvoLabel(this);
    unit->SetCaption(QStringLiteral("mm"));
    length->addWidget(LBML, 0, 0);
    length->addWidget(EDML, 0, 1);
    length->addWidget(unit, 0, 2);
    page->addLayout(length);
    page->addStretch(1);

    // One handler serves the four boxes. toggled also fires when code calls setChecked, which is
    // why FInSetup is tested.
    for (TQuarvoCheckBox* check : {CBIgnoreLimits, CBIgnoreOverlapping, CBTickToSymbolCenter, CBTextAlignToTick})
        connect(check, &QCheckBox::toggled, this, [this] {
            if (!FInSetup) GuardedCall([&] { OptionsChange(); });
        });
    // textChanged comes with every keystroke: typing 25 calls OptionsChange after the 2 and again
    // after the 5.
    connect(EDML, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { OptionsChange(); });
    });
}

TQClass_SitePlanParams* TQFRM_SiteplanCalculationOptions::Params() const {
    TQ_Quarvo* options = GetPropertyClassObject();
    return options ? options->GetParentClass<TQClass_SitePlanParams>() : nullptr;
}

void TQFRM_SiteplanCalculationOptions::SetupEdits() {
    const TQClass_SitePlanParams* params = Params();
    if (params) {
        // Without the flag the first setChecked that changes a box would run OptionsChange, and
        // the controls not yet filled would overwrite the stored values.
        const ScopedValue<bool> setup(FInSetup, true);
        CBIgnoreLimits->setChecked(params->CTPIgnoreLimits());
        CBIgnoreOverlapping->setChecked(params->CTPIgnoreOverlapping());
        CBTickToSymbolCenter->setChecked(params->CTPTickToSymbolCenter());
        CBTextAlignToTick->setChecked(params->CTPTextAlignToTick());
        EDML->SetValue(params->CTPMaxTickLen());
    }
    FInSetup = false;
}

void TQFRM_SiteplanCalculationOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample values are for display. With the flag up they are neither written to parameters
    // nor reported.
    const ScopedValue<bool> setup(FInSetup, true);
    EDML->SetValue(15);
    CBTickToSymbolCenter->setChecked(true);
    CBTextAlignToTick->setChecked(true);
}

// Writes all five values whichever control changed, so the page must be completely filled before
// this may run.
void TQFRM_SiteplanCalculationOptions::OptionsChange() {
    if (TQClass_SitePlanParams* params = Params()) {
        params->SetCTPIgnoreLimits(CBIgnoreLimits->isChecked());
        params->SetCTPIgnoreOverlapping(CBIgnoreOverlapping->isChecked());
        params->SetCTPTickToSymbolCenter(CBTickToSymbolCenter->isChecked());
        params->SetCTPTextAlignToTick(CBTextAlignToTick->isChecked());
        params->SetCTPMaxTickLen(quint16(EDML->CheckedIntValue()));
    }
    PropertyChange(243);
}

} // namespace quarvo
