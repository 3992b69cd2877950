/*
 * Shows the basic settings of a map layer and stores its two switches as they are clicked. Basic()
 * hides whether a whole layer or just its basics is bound, and both SetupEdits and the handlers go
 * through it. The layer type decides which boxes are enabled. The parameter text travels one way,
 * from the basics into the memo; a later replacement of it is reported but not stored from here.
 */
#include "map/ui/frames/TQFRM_VYRA_LayerBasic.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/layers/TQClass_VYRA_LayerBasic.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_LayerBasic)

bool IsSelectableLayerType(TVYRALayerType AType) {
    switch (AType) {
    case TVYRALayerType::lt_SHP:
    case TVYRALayerType::lt_DXF:
    case TVYRALayerType::lt_QuarvoQuery:
    case TVYRALayerType::lt_QuarvoQGF:
    case TVYRALayerType::lt_CSV:
    case TVYRALayerType::lt_MDB:
    case TVYRALayerType::lt_GML:
    case TVYRALayerType::lt_GEOJSON:
    case TVYRALayerType::lt_QuarvoDatapool:
        return true;
    // A layer type that is not listed counts as not selectable, so a new kind has to be added
    // above before its box becomes usable.
    default:
        return false;
    }
}

TQFRM_VYRA_LayerBasic::TQFRM_VYRA_LayerBasic(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Panel_Top(NamedPanel(this, "Panel_Top")),
      CB_Selectable(NamedWidget<TQuarvoCheckBox>(Panel_Top, "CB_Selectable")),
      CB_UseForMiniMap(NamedWidget<TQuarvoCheckBox>(Panel_Top, "CB_UseForMiniMap")),
      Memo_ConfigString(NamedWidget<TQuarvoMemo>(this, "Memo_ConfigString")) {
    SetAlignClient(true);
    CB_Selectable->setText(GetText(4932));
    CB_UseForMiniMap->setText(GetText(5081));
    Memo_ConfigString->setReadOnly(true);
    Memo_ConfigString->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_ConfigString->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_ConfigString->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* top = new QVBoxLayout(Panel_Top);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(CB_Selectable);
    top->addWidget(CB_UseForMiniMap);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Panel_Top);
    outer->addWidget(Memo_ConfigString, 1);

    OnClick(this, CB_Selectable, FInSetup, [this] {
        if (TQClass_VYRA_LayerBasic* basic = Basic()) basic->SetObjectsSelectable(CB_Selectable->isChecked());
    });
    OnClick(this, CB_UseForMiniMap, FInSetup, [this] {
        TQClass_VYRA_LayerBasic* basic = Basic();
        if (!basic) return;
        // The value is stored before the change is reported, so whoever reacts to the report finds
        // the new state in the basics.
        basic->SetUseForMiniMap(CB_UseForMiniMap->isChecked());
        PropertyChange(VYRA_MiniMapChange);
    });
    // The memo is read-only for the user, so this signal comes from program code that sets the
    // text. The handler reports the change without writing to the basics.
    connect(Memo_ConfigString, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup && Basic()) GuardedCall([&] { PropertyChange(VYRA_LayerConfigChange); });
    });
}

TQClass_VYRA_LayerBasic* TQFRM_VYRA_LayerBasic::Basic() const {
    // The layer is tried first because its basics are a separate object inside it; the second cast
    // covers basics that are bound directly.
    if (auto* layer = dynamic_cast<TQClass_VYRA_LayerElementar*>(FPropQuarvo)) return layer->LayerBasic();
    return dynamic_cast<TQClass_VYRA_LayerBasic*>(FPropQuarvo);
}

void TQFRM_VYRA_LayerBasic::SetupEdits() {
    const TQClass_VYRA_LayerBasic* basic = Basic();
    if (!basic) return;
    InSetup(FInSetup, [&] {
        const bool selectable = IsSelectableLayerType(basic->LayerType());
        CB_Selectable->setEnabled(selectable);
        // a pixel layer's switch is neither shown nor changed
        if (selectable) CB_Selectable->setChecked(basic->ObjectsSelectable());
        // Enabled by a narrower test than the box above: a lt_DXF layer can have its objects made
        // selectable, yet its overview box is disabled and merely shows the stored value.
        CB_UseForMiniMap->setEnabled(basic->LayerType() == TVYRALayerType::lt_SHP);
        CB_UseForMiniMap->setChecked(basic->UseForMiniMap());
        Memo_ConfigString->setPlainText(basic->LayerConfigString());
    });
}

void TQFRM_VYRA_LayerBasic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Done as a set-up, so the check mark is for display and is not stored in a bound layer.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { CB_Selectable->setChecked(true); });
}

} // namespace quarvo
