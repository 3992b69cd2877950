/*
 * Binds an editable combo box to the connection layer of the edited link. SetupEdits refills the
 * box from the model with FInSetup raised, and the text handler set in the constructor writes the
 * other way, doing nothing while that flag is up. Both go through ObjectLink, which yields null
 * when the edited object is of another class, and both then leave everything as it is.
 */
#include "map/ui/frames/TQFRM_VYRA_MapObjectLink.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapObjectLink)

TQFRM_VYRA_MapObjectLink::TQFRM_VYRA_MapObjectLink(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      CBx_Layers(NamedWidget<TQuarvoComboBox>(this, "CBx_Layers")) {
    SetAlignClient(true);
    LB1->setText(GetTextColon(3834));
    CBx_Layers->setEditable(true);
    // Typed text that matches no layer stays in the edit line and is not appended to the list.
    CBx_Layers->setInsertPolicy(QComboBox::NoInsert);
    LabelEditGrid(this, {{LB1, CBx_Layers}});
    FitHeight(this);

    connect(CBx_Layers, &QComboBox::currentTextChanged, this, [this] {
        if (FInSetup || !ObjectLink()) return;
        GuardedCall([&] {
            ObjectLink()->SetConnectionLayer(CBx_Layers->currentText());
            PropertyChange(201);
        });
    });
}

TQClass_VYRA_MapObjectLink* TQFRM_VYRA_MapObjectLink::ObjectLink() const {
    return dynamic_cast<TQClass_VYRA_MapObjectLink*>(FPropQuarvo);
}

void TQFRM_VYRA_MapObjectLink::SetupEdits() {
    const TQClass_VYRA_MapObjectLink* link = ObjectLink();
    if (!link) return;
    InSetup(FInSetup, [&] {
        TStringList names;
        link->GetMapLayerNames(names);
        CBx_Layers->clear();
        for (int i = 0; i < names.Count(); ++i) CBx_Layers->addItem(names.Strings(i));
        const QString stored = link->ConnectionLayer();
        if (stored.isEmpty()) {
            CBx_Layers->setCurrentIndex(-1);
            return;
        }
        // The two flags together ask for a whole-string comparison that respects case, so a stored
        // "roads" does not select a layer "Roads".
        int row = CBx_Layers->findText(stored, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (row < 0) {
            // With layers A and B and a stored C the list becomes A, B, an empty entry, C; the
            // count is 4 and row is 3.
            CBx_Layers->addItem(QString());
            CBx_Layers->addItem(stored);
            row = CBx_Layers->count() - 1;
        }
        CBx_Layers->setCurrentIndex(row);
    });
}

void TQFRM_VYRA_MapObjectLink::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { CBx_Layers->SetQuarvoHelpText(GetText(3834)); });
}

} // namespace quarvo
