/*
 * Builds the grid of edits for the derived frames and writes one of them back. A derived
 * constructor calls AddEdit for each edit, then SetStoredEdit once; from then on a text change in
 * any edit reaches EditChange. FInSetup separates filling by code from input by the user.
 */
#include "map/ui/interpolation/TQFRM_InterpolSrfEdits.h"

#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InterpolSrfEdits)

TQFRM_InterpolSrfEdits::TQFRM_InterpolSrfEdits(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedWidget<TQuarvoPanel>(this, "FramePanel")) {
    SetAlignClient(true);
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    FGrid = new QGridLayout(FramePanel);
    FGrid->setColumnStretch(0, 1);
    FGrid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(FramePanel);
    outer->addStretch(1);
}

// FRow starts at -1, so the first edit lands in row 0 and spans both columns. With ABeside the row
// stays the same and the previous edit shrinks to column 0, so that one must have had the row to
// itself.
TQuarvoEdit* TQFRM_InterpolSrfEdits::AddEdit(const char* AName, bool ABeside) {
    auto* edit = NamedWidget<TQuarvoEdit>(FramePanel, AName);
    if (ABeside && FLastEdit) {
        // the previous edit gives up the second column
        FGrid->removeWidget(FLastEdit);
        FGrid->addWidget(FLastEdit, FRow, 0);
        FGrid->addWidget(edit, FRow, 1);
    } else {
        FGrid->addWidget(edit, ++FRow, 0, 1, 2);
    }
    FLastEdit = edit;
    // textChanged also fires for setText and clear, hence the FInSetup test in EditChange.
    connect(edit, &QLineEdit::textChanged, this, [this] { GuardedCall([this] { EditChange(); }); });
    return edit;
}

void TQFRM_InterpolSrfEdits::SetStoredEdit(TQuarvoEdit* AEdit, int AStoredIdent) {
    FStoredEdit = AEdit;
    FStoredIdent = AStoredIdent;
    // still in set-up: the handler ignores it
    FStoredEdit->clear();
    // the frame handler stacks frames by their height
    dictionaryframes::FitHeight(this);
}

void TQFRM_InterpolSrfEdits::EditChange() {
    if (FInSetup || !FPropQuarvo || !FStoredEdit) return;
    FPropQuarvo->SetPVString(FStoredIdent, FStoredEdit->text());
    // Refreshed after the store, since the caption may be derived from the property just written.
    RefreshClassName();
    PropertyChange(201);
}

void TQFRM_InterpolSrfEdits::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode || !FStoredEdit) return;
    // The old flag is put back rather than set to false, so a set-up already running stays in
    // force.
    const bool wasInSetup = FInSetup;
    FInSetup = true;
    FStoredEdit->clear();
    FInSetup = wasInSetup;
}

} // namespace quarvo
