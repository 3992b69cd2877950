/*
 * Builds the page for one TQClass_DataSeqCaption and writes each edit straight into that object.
 * The constructor creates and lays out the controls and connects their handlers.
 * SetPropertyClassObject then attaches the object, and SetupEdits copies its values into the
 * controls. Handlers look the object up again through Caption() on each call, and FInSetup keeps
 * filling the page from counting as user input.
 */
#include "pages/charts/TQFRM_DataSeqCaption.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqParams.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqCaption)

TQFRM_DataSeqCaption::TQFRM_DataSeqCaption(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawCaption(NamedWidget<TQuarvoCheckBox>(this, "CBDrawCaption")),
      LBPosition(NamedWidget<TQuarvoLabel>(this, "LBPosition")), LBX(NamedWidget<TQuarvoLabel>(this, "LBX")),
      EDX(NamedWidget<TQuarvoSpinEdit>(this, "EDX")), LBY(NamedWidget<TQuarvoLabel>(this, "LBY")),
      EDY(NamedWidget<TQuarvoSpinEdit>(this, "EDY")), Bevel1(NamedWidget<TQuarvoBevel>(this, "Bevel1")),
      LBFont(NamedWidget<TQuarvoLabel>(this, "LBFont")) {
    CBDrawCaption->setText(GetText(1304));
    LBPosition->setText(GetTextColon(2471));
    LBX->setText(QStringLiteral("X:"));
    LBY->setText(QStringLiteral("Y:"));
    // Both offsets share the range -500.0 to 500.0, so a caption can be moved either way along
    // each axis.
    for (TQuarvoSpinEdit* edit : {EDX, EDY}) chartpages::SetupTenthsSpin(edit, -500.0, 500.0);
    LBFont->setText(GetTextColon(1022));
    auto* unit = new TQuarvoLabel(this);
    unit->setText(QStringLiteral("mm"));
    auto* position = new QGridLayout;
    position->addWidget(LBPosition, 0, 0, 1, 5);
    position->addWidget(LBX, 1, 0);
    position->addWidget(EDX, 1, 1);
    position->addWidget(LBY, 1, 2);
    position->addWidget(EDY, 1, 3);
    position->addWidget(unit, 1, 4);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawCaption);
    outer->addLayout(position);
    outer->addWidget(Bevel1);
    // The result may be null, so later uses of SubFrameFont test it first.
    SubFrameFont =
        AddLabelledSubFrame(this, outer, LBFont, QStringLiteral("TQFRM_Font"), QStringLiteral("SubFrameFont"));
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CBDrawCaption, FInSetup, [this] {
        if (!Caption()) return;
        Caption()->SetDrawCaption(CBDrawCaption->isChecked());
        PropertyChange(202);
    });
    OnText(this, EDX, FInSetup, [this] {
        if (!Caption()) return;
        Caption()->SetXOffset(chartpages::StoredTenths(EDX));
        PropertyChange(201);
    });
    OnText(this, EDY, FInSetup, [this] {
        if (!Caption()) return;
        Caption()->SetYOffset(chartpages::StoredTenths(EDY));
        PropertyChange(201);
    });
}

// Gives null when no object is attached or when it has another type; the handlers and SetupEdits
// then do nothing.
TQClass_DataSeqCaption* TQFRM_DataSeqCaption::Caption() const {
    return dynamic_cast<TQClass_DataSeqCaption*>(FPropQuarvo);
}

void TQFRM_DataSeqCaption::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The inherited call must come first, because Caption() below reads FPropQuarvo and has to
    // find the new object there. Without a caption the font page is given null, so it does not
    // keep the font of the previous object.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (SubFrameFont)
        SubFrameFont->SetPropertyClassObject(Caption() ? Caption()->Schriftart() : nullptr, AParentFrameHandler);
}

void TQFRM_DataSeqCaption::SetupEdits() {
    const TQClass_DataSeqCaption* caption = Caption();
    if (!caption) return;
    InSetup(FInSetup, [&] {
        CBDrawCaption->setChecked(caption->DrawCaption());
        chartpages::ShowTenths(EDX, caption->XOffset());
        chartpages::ShowTenths(EDY, caption->YOffset());
    });
    // The font page is filled by its own SetupEdits, outside the InSetup block that covers this
    // page's three controls.
    if (SubFrameFont) SubFrameFont->SetupEdits();
}

void TQFRM_DataSeqCaption::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Help mode only ticks the box on screen; under FInSetup the click handler does not store that
    // tick in a caption.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { CBDrawCaption->setChecked(true); });
}

} // namespace quarvo
