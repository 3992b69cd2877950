/*
 * Edits which texts a groundwater element draws and hosts a font page for them.
 * SetPropertyClassObject comes first: it finds the graphic element above the options and hands
 * their font to the sub-page. SetupEdits then loads the stored values, and SetStatus enables the
 * boxes that depend on the depth text. Clicks and typed decimals go straight into the options
 * object and are followed by PropertyChange, except while FInSetup is raised.
 */
#include "pages/groundwater/TQFRM_GWaterText.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawGWater.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "pages/logs/LogPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GWaterText)

TQFRM_GWaterText::TQFRM_GWaterText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBLeftText(NamedWidget<TQuarvoLabel>(this, "LBLeftText")),
      CBDepth(NamedWidget<TQuarvoCheckBox>(this, "CBDepth")),
      CBDepthAbs(NamedWidget<TQuarvoCheckBox>(this, "CBDepthAbs")),
      cbx_DepthAndAbsolute(NamedWidget<TQuarvoCheckBox>(this, "cbx_DepthAndAbsolute")),
      CBAngle(NamedWidget<TQuarvoCheckBox>(this, "CBAngle")), LBKomma(NamedWidget<TQuarvoLabel>(this, "LBKomma")),
      EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")), CBData(NamedWidget<TQuarvoCheckBox>(this, "CBData")),
      CBDataExt(NamedWidget<TQuarvoCheckBox>(this, "CBDataExt")), BV1(NamedWidget<TQuarvoBevel>(this, "BV1")),
      LBFont(NamedWidget<TQuarvoLabel>(this, "LBFont")),
      SubFrameFont(CreateSubFrame(TQFRM_FontBasicOpaque::Class(), this, QStringLiteral("SubFrameFont"), 0, 0)) {
    LBLeftText->setText(GetTextColon(1129));
    CBDepth->setText(GetText(10585));
    CBDepthAbs->setText(GetText(1131));
    cbx_DepthAndAbsolute->setText(GetText(10584));
    CBAngle->setText(GetText(5819));
    LBKomma->setText(GetTextColon(1226));
    // The limits 0 to 5 are single digits, which is why one character of input is enough; a limit
    // of 10 or more would need a longer maximum length too.
    chartpages::SetupIntSpin(EdKomma, 0, 5);
    EdKomma->setMaxLength(1);
    CBData->setText(GetText(1232) + QStringLiteral(" 1"));
    CBDataExt->setText(GetText(1232) + QStringLiteral(" 2"));
    LBFont->setText(GetTextColon(1022));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBLeftText);
    auto* texts = new QGridLayout;
    texts->setContentsMargins(16, 0, 0, 0);
    // The four boxes take rows 0 to 3 across two columns. The decimals label does not advance the
    // row, so label and spin edit share row 4, and the two data boxes follow in rows 5 and 6. The
    // stretch on the empty column 2 takes the spare width and keeps the spin edit next to its
    // label.
    int row = 0;
    for (QWidget* box : std::initializer_list<QWidget*>{CBDepth, CBDepthAbs, cbx_DepthAndAbsolute, CBAngle})
        texts->addWidget(box, row++, 0, 1, 2);
    texts->addWidget(LBKomma, row, 0);
    texts->addWidget(EdKomma, row++, 1);
    texts->addWidget(CBData, row++, 0, 1, 2);
    texts->addWidget(CBDataExt, row++, 0, 1, 2);
    texts->setColumnStretch(2, 1);
    outer->addLayout(texts);
    outer->addWidget(BV1);
    auto* font = new QVBoxLayout;
    font->setSpacing(0);
    font->addWidget(LBFont);
    font->addWidget(SubFrameFont);
    outer->addLayout(font);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    // AStatus is set for the depth box alone, since the other boxes' enabled state hangs on it.
    // SetStatus reads the options object and not the box, so it must follow the setter; called
    // earlier it would still see the old value.
    const auto store = [this](TQuarvoCheckBox* ABox, quint16 ACode, void (TQClass_GWaterTextOptions::*ASet)(bool),
                              bool AStatus) {
        OnClick(this, ABox, FInSetup, [this, ABox, ACode, ASet, AStatus] {
            if (!Options()) return;
            (Options()->*ASet)(ABox->isChecked());
            if (AStatus) SetStatus();
            PropertyChange(ACode);
        });
    };
    store(CBDepth, 202, &TQClass_GWaterTextOptions::SetDrawDepth, true);
    store(CBDepthAbs, 202, &TQClass_GWaterTextOptions::SetAbsoluteDepth, false);
    store(cbx_DepthAndAbsolute, 202, &TQClass_GWaterTextOptions::SetDepthAndAbsolute, false);
    store(CBAngle, 201, &TQClass_GWaterTextOptions::SetUseObjectAngle, false);
    store(CBData, 202, &TQClass_GWaterTextOptions::SetDrawData, false);
    store(CBDataExt, 202, &TQClass_GWaterTextOptions::SetDrawDataExt, false);
    OnText(this, EdKomma, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetDecimals(quint8(EdKomma->CheckedIntValue()));
        PropertyChange(202);
    });
}

TQClass_GWaterTextOptions* TQFRM_GWaterText::Options() const {
    return dynamic_cast<TQClass_GWaterTextOptions*>(FPropQuarvo);
}

// Options() reads FPropQuarvo of the base class, so the inherited call has to come first. A null
// or foreign property passes null on to the font page, so that it does not go on editing the font
// of the previous object.
void TQFRM_GWaterText::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    GraphicElementar =
        AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
    const TQClass_GWaterTextOptions* options = Options();
    SubFrameFont->SetPropertyClassObject(options ? options->Schriftart() : nullptr, AParentFrameHandler);
}

bool TQFRM_GWaterText::ElementUsesAngle() const {
    return GraphicElementar && GraphicElementar->UseAngleInGraphic();
}

void TQFRM_GWaterText::SetupEdits() {
    const TQClass_GWaterTextOptions* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        CBDepth->setChecked(options->DrawDepth());
        CBDepthAbs->setChecked(options->AbsoluteDepth());
        cbx_DepthAndAbsolute->setChecked(options->DepthAndAbsolute());
        // With UseObjectAngle false and an element that draws the angle itself, the box is ticked
        // although false is stored. The raised flag is what keeps that tick from being written
        // back.
        CBAngle->setChecked(options->UseObjectAngle() || ElementUsesAngle());
        EdKomma->SetIntValue(options->Decimals());
        CBData->setChecked(options->DrawData());
        CBDataExt->setChecked(options->DrawDataExt());
    });
    // The font page is a frame with its own set-up, so it is loaded outside this page's block, and
    // only if it was given a font.
    if (SubFrameFont->GetPropertyClassObject()) SubFrameFont->SetupEdits();
    SetStatus();
}

// Works from the stored value, so it is right after a click as well as after loading. The decimals
// and the two data boxes are left alone, as they do not depend on the depth text. With depth on,
// CBAngle is enabled only if the element does not use the angle itself; with depth off all three
// boxes are disabled.
void TQFRM_GWaterText::SetStatus() {
    const TQClass_GWaterTextOptions* options = Options();
    const bool depth = options && options->DrawDepth();
    CBDepthAbs->setEnabled(depth);
    cbx_DepthAndAbsolute->setEnabled(depth);
    CBAngle->setEnabled(depth && !ElementUsesAngle());
}

// Sample values for help mode, shown under the raised flag so that neither the ticks nor the 2
// decimals reach the options object.
void TQFRM_GWaterText::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CBDepth->setChecked(true);
        CBData->setChecked(true);
        EdKomma->SetIntValue(2);
    });
}

} // namespace quarvo
