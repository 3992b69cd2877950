/*
 * Controls the labels along a depth axis: whether they are drawn, what they refer to, their angle,
 * decimals and font. SetPropertyClassObject finds the enclosing graphic element and keeps it in
 * ParentElementar, so it has to run before SetupEdits, which needs that element to show the angle
 * box. The handlers store a change in the text object and post a code. UpdateEnabling then works
 * from the stored state and not from the boxes.
 */
#include "pages/charts/TQFRM_DepthAxisText.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_ValueAxis.h"
#include "pages/charts/AxisPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DepthAxisText)

TQFRM_DepthAxisText::TQFRM_DepthAxisText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawText(NamedWidget<TQuarvoCheckBox>(this, "CBDrawText")),
      CBAbsTiefe(NamedWidget<TQuarvoCheckBox>(this, "CBAbsTiefe")),
      CBAngle(NamedWidget<TQuarvoCheckBox>(this, "CBAngle")), LBKomma(NamedWidget<TQuarvoLabel>(this, "LBKomma")),
      EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")), LBFont(NamedWidget<TQuarvoLabel>(this, "LBFont")) {
    CBDrawText->setText(GetText(1276));
    CBAbsTiefe->setText(GetText(1131));
    CBAngle->setText(GetText(5819));
    auto* grid = new QGridLayout;
    grid->addWidget(CBDrawText, 0, 0, 1, 2);
    grid->addWidget(CBAbsTiefe, 0, 2);
    grid->addWidget(CBAngle, 1, 1, 1, 2);
    // The empty first column of the second row indents CBAngle by at least 16 pixels below
    // CBDrawText, on which it depends.
    grid->setColumnMinimumWidth(0, 16);
    grid->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(chartpages::DecimalsRow(LBKomma, EdKomma, 5));
    SubFrameFont = chartpages::AddFontPart(this, outer, LBFont);

    OnClick(this, CBDrawText, FInSetup, [this] {
        if (!Text()) return;
        // Has to be stored before UpdateEnabling runs, since that method reads DrawText from the
        // object.
        Text()->SetDrawText(CBDrawText->isChecked());
        UpdateEnabling();
        PropertyChange(202);
    });
    OnClick(this, CBAbsTiefe, FInSetup, [this] {
        if (!Text()) return;
        Text()->SetAbsTiefe(CBAbsTiefe->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBAngle, FInSetup, [this] {
        if (!Text()) return;
        Text()->SetUseObjectAngle(CBAngle->isChecked());
        PropertyChange(201);
    });
    OnText(this, EdKomma, FInSetup, [this] {
        if (!Text()) return;
        // The bounds are applied before the narrowing cast. An entry of 300 becomes 255, where the
        // cast alone would give 44, and -1 becomes 0 instead of 255.
        Text()->SetAnzKomma(quint8(qBound(0, EdKomma->IntValue(), 255)));
        PropertyChange(202);
    });
}

TQClass_DepthAxisText* TQFRM_DepthAxisText::Text() const {
    return dynamic_cast<TQClass_DepthAxisText*>(FPropQuarvo);
}

void TQFRM_DepthAxisText::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Kept for as long as this object is connected and renewed with each new one. It is found from
    // Text(), so the inherited call has to come first.
    ParentElementar = chartpages::EnclosingOf<TQClass_GraphicElementar>(Text());
    if (SubFrameFont)
        SubFrameFont->SetPropertyClassObject(Text() ? Text()->Schriftart() : nullptr, AParentFrameHandler);
}

bool TQFRM_DepthAxisText::ElementUsesAngle() const {
    // Without an enclosing element the answer is false, and the label's own flag decides.
    return ParentElementar && ParentElementar->UseAngleInGraphic();
}

void TQFRM_DepthAxisText::UpdateEnabling() {
    const TQClass_DepthAxisText* text = Text();
    if (!text) return;
    CBAbsTiefe->setEnabled(text->DrawText());
    // With labels drawn inside an element that uses the angle, this gives true && !true, so the
    // box is disabled although CBAbsTiefe is enabled.
    CBAngle->setEnabled(text->DrawText() && !ElementUsesAngle());
}

void TQFRM_DepthAxisText::SetupEdits() {
    const TQClass_DepthAxisText* text = Text();
    if (!text) return;
    InSetup(FInSetup, [&] {
        CBDrawText->setChecked(text->DrawText());
        CBAbsTiefe->setChecked(text->AbsTiefe());
        // The element's setting is mixed in for display only. A stored false with an angled
        // element shows a checked box, and the false remains, because SetUseObjectAngle is called
        // only from the click handler.
        CBAngle->setChecked(text->UseObjectAngle() || ElementUsesAngle());
        EdKomma->SetIntValue(text->AnzKomma());
        UpdateEnabling();
    });
    if (SubFrameFont) SubFrameFont->SetupEdits();
}

} // namespace quarvo
