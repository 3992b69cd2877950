/*
 * Binds one drop-down list to the link name stored in the edited source. SetupEdits refills the
 * list from the source and selects the stored name; a choice by the user runs the other way
 * through Cbx_LinkSourceChange, which stores the text and refreshes the class name. FInSetup is
 * the gate between the two directions: while it is set, changes to the list are not written back.
 */
#include "map/ui/frames/TQFRM_VYRA_TSQLinkSource.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_TSQSource.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_TSQLinkSource)

TQFRM_VYRA_TSQLinkSource::TQFRM_VYRA_TSQLinkSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedWidget<TQuarvoPanel>(this, "FramePanel")),
      LB_LinkSource(NamedWidget<TQuarvoLabel>(FramePanel, "LB_LinkSource")),
      Cbx_LinkSource(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "Cbx_LinkSource")) {
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    LB_LinkSource->setText(GetTextColon(8261));
    auto* inner = new QVBoxLayout(FramePanel);
    inner->addWidget(LB_LinkSource);
    inner->addWidget(Cbx_LinkSource);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(FramePanel);
    outer->addStretch(1);
    FitHeight(this);
    // Clearing the list and adding its first item also move the current index, so this signal
    // fires during setup as well; the flag keeps those moves out of the source.
    connect(Cbx_LinkSource, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { Cbx_LinkSourceChange(); });
    });
}

// Null when the frame holds no object or one of another class, so callers test the result before
// use.
TQClass_VYRA_TSQLinkSource* TQFRM_VYRA_TSQLinkSource::LinkSource() const {
    return dynamic_cast<TQClass_VYRA_TSQLinkSource*>(FPropQuarvo);
}

void TQFRM_VYRA_TSQLinkSource::SetupEdits() {
    const TQClass_VYRA_TSQLinkSource* source = LinkSource();
    if (!source) return;
    InSetup(FInSetup, [&] {
        TStringList names;
        source->GetPossibleLinkSources(names);
        // Without the clearing, a second setup would append the names again.
        Cbx_LinkSource->clear();
        for (int i = 0; i < names.Count(); ++i) Cbx_LinkSource->addItem(names.Strings(i));
        // exactly the stored name, else nothing
        Cbx_LinkSource->setCurrentIndex(Cbx_LinkSource->findText(source->LinkName(), Qt::MatchExactly));
    });
}

void TQFRM_VYRA_TSQLinkSource::Cbx_LinkSourceChange() {
    TQClass_VYRA_TSQLinkSource* source = LinkSource();
    if (FInSetup || !source) return;
    source->SetLinkName(Cbx_LinkSource->currentText());
    RefreshClassName();
}

void TQFRM_VYRA_TSQLinkSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] { Cbx_LinkSource->SetQuarvoHelpText(GetText(8203)); });
}

} // namespace quarvo
