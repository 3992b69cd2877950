#include "map/ui/generators/TQFRM_VYRA_Clipping.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/VYRA_GridGenerators.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_Clipping)

TQFRM_VYRA_Clipping::TQFRM_VYRA_Clipping(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_Layer(NamedWidget<TQuarvoLabel>(this, "LB_Layer")),
      CB_LayerNames(NamedWidget<TQuarvoCBDropDown>(this, "CB_LayerNames")) {
    LB_Layer->setText(GetTextColon(10148));
    LabelEditGrid(this, {{LB_Layer, CB_LayerNames}});
    FitHeight(this);
    connect(CB_LayerNames, &QComboBox::currentTextChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CB_LayerNamesChange(); });
    });
}

TQClass_VYRA_Clipping* TQFRM_VYRA_Clipping::Clipping() const {
    return dynamic_cast<TQClass_VYRA_Clipping*>(FPropQuarvo);
}

void TQFRM_VYRA_Clipping::SetupEdits() {
    const TQClass_VYRA_Clipping* clipping = Clipping();
    if (!clipping) return;
    InSetup(FInSetup, [&] {
        const TStringList& names = clipping->PolygonLayerNames();
        CB_LayerNames->clear();
        for (int i = 0; i < names.Count(); ++i) CB_LayerNames->addItem(names.Strings(i));
        CB_LayerNames->setCurrentIndex(names.IndexOf(clipping->PolygonLayerName()));
    });
}

void TQFRM_VYRA_Clipping::CB_LayerNamesChange() {
    TQClass_VYRA_Clipping* clipping = Clipping();
    if (!clipping) return;
    const QString name = CB_LayerNames->currentText();
    if (name.compare(clipping->PolygonLayerName(), Qt::CaseInsensitive) == 0) return;
    clipping->SetPolygonLayerName(name);
    PropertyChange(314);
}

void TQFRM_VYRA_Clipping::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CB_LayerNames->clear();
        CB_LayerNames->SetQuarvoHelpText(QStringLiteral("Area 51"));
    });
}

} // namespace quarvo
