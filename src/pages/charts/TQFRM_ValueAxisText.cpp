/*
 * Edits how the labels of a value axis are written and embeds a sub-page for their font. The
 * page's own controls store into the text object and post 202. The sub-page is given the font
 * object in SetPropertyClassObject and is loaded at the end of SetupEdits, so both steps have to
 * be passed on to it whenever the page changes its property.
 */
#include "pages/charts/TQFRM_ValueAxisText.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_ValueAxis.h"
#include "pages/charts/AxisPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ValueAxisText)

TQFRM_ValueAxisText::TQFRM_ValueAxisText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawText(NamedWidget<TQuarvoCheckBox>(this, "CBDrawText")),
      LBKomma(NamedWidget<TQuarvoLabel>(this, "LBKomma")), EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")),
      CBCutDec(NamedWidget<TQuarvoCheckBox>(this, "CBCutDec")), CBExp(NamedWidget<TQuarvoCheckBox>(this, "CBExp")),
      LBFont(NamedWidget<TQuarvoLabel>(this, "LBFont")) {
    CBDrawText->setText(GetText(1276));
    CBCutDec->setText(GetText(1193));
    CBExp->setText(GetText(1790));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawText);
    outer->addLayout(chartpages::DecimalsRow(LBKomma, EdKomma, 10));
    outer->addWidget(CBCutDec);
    outer->addWidget(CBExp);
    // Must come last among the layout calls, since it appends the font part below the other
    // controls.
    SubFrameFont = chartpages::AddFontPart(this, outer, LBFont);

    OnClick(this, CBDrawText, FInSetup, [this] {
        if (!Text()) return;
        Text()->SetDrawText(CBDrawText->isChecked());
        PropertyChange(202);
    });
    OnText(this, EdKomma, FInSetup, [this] {
        if (!Text()) return;
        // Limited to the range of a byte before the cast, as 256 would otherwise wrap to 0.
        Text()->SetAnzKomma(quint8(qBound(0, EdKomma->IntValue(), 255)));
        PropertyChange(202);
    });
    OnClick(this, CBCutDec, FInSetup, [this] {
        if (!Text()) return;
        Text()->SetCutDec(CBCutDec->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBExp, FInSetup, [this] {
        if (!Text()) return;
        Text()->SetUseExponent(CBExp->isChecked());
        PropertyChange(202);
    });
}

// Null for a missing property or one of another type.
TQClass_ValueAxisText* TQFRM_ValueAxisText::Text() const {
    return dynamic_cast<TQClass_ValueAxisText*>(FPropQuarvo);
}

// The inherited call comes first because Text() reads the property it takes over. Without a
// matching text object the sub-page receives null, so that it does not go on editing the font of
// the axis shown before.
void TQFRM_ValueAxisText::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (SubFrameFont)
        SubFrameFont->SetPropertyClassObject(Text() ? Text()->Schriftart() : nullptr, AParentFrameHandler);
}

void TQFRM_ValueAxisText::SetupEdits() {
    const TQClass_ValueAxisText* text = Text();
    if (!text) return;
    InSetup(FInSetup, [&] {
        CBDrawText->setChecked(text->DrawText());
        EdKomma->SetIntValue(text->AnzKomma());
        CBCutDec->setChecked(text->CutDec());
        CBExp->setChecked(text->UseExponent());
        // With separate axes the three edits still show the stored values and are merely disabled.
        const bool common = !text->SeparateAxisOnSeries();
        for (QWidget* control :
             {static_cast<QWidget*>(EdKomma), static_cast<QWidget*>(CBCutDec), static_cast<QWidget*>(CBExp)})
            control->setEnabled(common);
    });
    // Stands outside the InSetup block, as the sub-page loads its own controls. It is not reached
    // without a text object.
    if (SubFrameFont) SubFrameFont->SetupEdits();
}

void TQFRM_ValueAxisText::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help display; nothing is stored.
    InSetup(FInSetup, [&] {
        CBDrawText->setChecked(true);
        EdKomma->SetIntValue(2);
    });
}

} // namespace quarvo
