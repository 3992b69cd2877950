/*
 * Edits the label settings of a depth scale and passes its font on to a sub-page. Binding must
 * come before SetupEdits, since both the filling code and the handlers reach the settings through
 * Text(), which casts the bound object and gives null for another class. Each handler stores its
 * value first and posts the change code afterwards, so whoever reacts to the code finds the new
 * value.
 */
#include "pages/charts/TQFRM_DepthScaleText.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "pages/charts/AxisPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DepthScaleText)

TQFRM_DepthScaleText::TQFRM_DepthScaleText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBRight(NamedWidget<TQuarvoRadioButton>(this, "RBRight")),
      RBLeft(NamedWidget<TQuarvoRadioButton>(this, "RBLeft")), LBKomma(NamedWidget<TQuarvoLabel>(this, "LBKomma")),
      EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")),
      CBStartValue(NamedWidget<TQuarvoCheckBox>(this, "CBStartValue")),
      LBFont(NamedWidget<TQuarvoLabel>(this, "LBFont")) {
    RBRight->setText(GetText(1224));
    RBLeft->setText(GetText(1225));
    auto* sides = new QButtonGroup(this);
    sides->addButton(RBRight);
    sides->addButton(RBLeft);
    CBStartValue->setText(GetText(3465));
    auto* side = new QHBoxLayout;
    side->addWidget(RBRight);
    side->addWidget(RBLeft);
    side->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(side);
    outer->addLayout(chartpages::DecimalsRow(LBKomma, EdKomma, 5));
    outer->addWidget(CBStartValue);
    SubFrameFont = chartpages::AddFontPart(this, outer, LBFont);

    for (TQuarvoRadioButton* button : {RBRight, RBLeft})
        OnClick(this, button, FInSetup, [this] {
            // Without a bound text object a click changes only the buttons and posts nothing.
            if (!Text()) return;
            Text()->SetTickOrientation(RBRight->isChecked() ? TDepthScaleTickOrientation::dsto_right
                                                            : TDepthScaleTickOrientation::dsto_left);
            PropertyChange(201);
        });
    OnText(this, EdKomma, FInSetup, [this] {
        if (!Text()) return;
        // The bound keeps the cast to quint8 from wrapping: 300 is stored as 255 rather than 44,
        // and -1 as 0 rather than 255.
        Text()->SetAnzKomma(quint8(qBound(0, EdKomma->IntValue(), 255)));
        PropertyChange(202);
    });
    OnClick(this, CBStartValue, FInSetup, [this] {
        if (!Text()) return;
        Text()->SetStartValueAtTop(CBStartValue->isChecked());
        PropertyChange(201);
    });
}

TQClass_DepthScaleText* TQFRM_DepthScaleText::Text() const {
    return dynamic_cast<TQClass_DepthScaleText*>(FPropQuarvo);
}

void TQFRM_DepthScaleText::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // Text() depends on FPropQuarvo, so the base call has to run before the font is looked up. If
    // the object is not a depth scale text, the font page is bound to null.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (SubFrameFont)
        SubFrameFont->SetPropertyClassObject(Text() ? Text()->Schriftart() : nullptr, AParentFrameHandler);
}

void TQFRM_DepthScaleText::SetupEdits() {
    const TQClass_DepthScaleText* text = Text();
    if (!text) return;
    // An orientation other than dsto_right selects RBLeft, so one of the two buttons ends up
    // checked.
    InSetup(FInSetup, [&] {
        (text->TickOrientation() != TDepthScaleTickOrientation::dsto_right ? RBLeft : RBRight)->setChecked(true);
        EdKomma->SetIntValue(text->AnzKomma());
        CBStartValue->setChecked(text->StartValueAtTop());
    });
    // The font page fills its own edits, and only after the early return above: with no text
    // object bound it is left as it was.
    if (SubFrameFont) SubFrameFont->SetupEdits();
}

void TQFRM_DepthScaleText::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Leaving the help mode changes no control here; SetupEdits is what brings the stored side
    // back.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBRight->setChecked(true); });
}

} // namespace quarvo
