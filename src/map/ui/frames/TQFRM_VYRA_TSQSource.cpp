/*
 * Lets the user choose the type of a source by its display name. The constructor fills the list
 * once, SetupEdits shows the name of the stored type, and CBx_SourceTypeChange turns the chosen
 * name back into a type. The name is the link in both directions, so the static name functions of
 * the source class have to agree with each other.
 */
#include "map/ui/frames/TQFRM_VYRA_TSQSource.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_TSQSource.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_TSQSource)

TQFRM_VYRA_TSQSource::TQFRM_VYRA_TSQSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      CBx_SourceType(NamedWidget<TQuarvoCBDropDownList>(this, "CBx_SourceType")) {
    LB1->setText(GetTextColon(3141));
    TStringList names;
    TQClass_VYRA_TSQSource::GetSourceTypeNames(names);
    // Filled before the signal is connected below, so the index change caused by the first item
    // reaches no handler.
    for (int i = 0; i < names.Count(); ++i) CBx_SourceType->addItem(names.Strings(i));
    LabelEditGrid(this, {{LB1, CBx_SourceType}});
    FitHeight(this);
    connect(CBx_SourceType, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CBx_SourceTypeChange(); });
    });
}

TQClass_VYRA_TSQSource* TQFRM_VYRA_TSQSource::Source() const {
    return dynamic_cast<TQClass_VYRA_TSQSource*>(FPropQuarvo);
}

void TQFRM_VYRA_TSQSource::SetupEdits() {
    const TQClass_VYRA_TSQSource* source = Source();
    if (!source) return;
    InSetup(FInSetup, [&] {
        CBx_SourceType->SetTextExt(TQClass_VYRA_TSQSource::GetSourceTypeNameByType(source->SourceType()), false);
    });
}

void TQFRM_VYRA_TSQSource::CBx_SourceTypeChange() {
    TQClass_VYRA_TSQSource* source = Source();
    if (FInSetup || !source) return;
    // The type comes from the text and not from the row, so the order of the list carries no
    // meaning.
    source->SetSourceType(TQClass_VYRA_TSQSource::GetSourceTypeByName(CBx_SourceType->currentText()));
    RefreshClassName();
    // Has to follow SetSourceType, because the nodes below the source depend on the type just
    // stored.
    source->TreeViewUI_RefreshChildNodes(false);
}

void TQFRM_VYRA_TSQSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] { CBx_SourceType->SetQuarvoHelpText(GetText(3834)); });
}

} // namespace quarvo
