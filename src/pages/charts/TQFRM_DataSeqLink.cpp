/*
 * Edits a link object through a main switch, a switch for the values and a number of decimals. The
 * handlers store the control's state first, then refresh what depends on it, and post the change
 * last. SetupEdits fills the controls and chooses between two looks by AsBand, which asks the
 * drawing around the link. The check state of CBLink decides whether the other controls are
 * enabled.
 */
#include "pages/charts/TQFRM_DataSeqLink.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqLink)

TQFRM_DataSeqLink::TQFRM_DataSeqLink(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBLink(NamedWidget<TQuarvoCheckBox>(this, "CBLink")),
      CBValues(NamedWidget<TQuarvoCheckBox>(this, "CBValues")), LBKomma(NamedWidget<TQuarvoLabel>(this, "LBKomma")),
      EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")) {
    CBLink->setText(GetText(2357));
    CBValues->setText(GetText(3172));
    LBKomma->setText(GetTextColon(1226));
    // The range 0 to 5 needs a single digit, hence the length limit of 1, and it fits the quint8
    // cast in the handler of EdKomma.
    chartpages::SetupIntSpin(EdKomma, 0, 5);
    EdKomma->setMaxLength(1);
    auto* decimals = new QHBoxLayout;
    decimals->addWidget(LBKomma);
    decimals->addWidget(EdKomma);
    decimals->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBLink);
    outer->addWidget(CBValues);
    outer->addLayout(decimals);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CBLink, FInSetup, [this] {
        if (!Link()) return;
        Link()->SetUseLink(CBLink->isChecked());
        Link()->TreeViewUI_RefreshChildNodes(true);
        // The other controls follow the click at once, without a new SetupEdits.
        UpdateEnabling();
        PropertyChange(203);
    });
    OnClick(this, CBValues, FInSetup, [this] {
        if (!Link()) return;
        Link()->SetDrawValues(CBValues->isChecked());
        Link()->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(201);
    });
    OnText(this, EdKomma, FInSetup, [this] {
        if (!Link()) return;
        Link()->SetAnzahlKomma(quint8(EdKomma->CheckedIntValue()));
        PropertyChange(201);
    });
}

TQClass_DataSeqLink* TQFRM_DataSeqLink::Link() const {
    return dynamic_cast<TQClass_DataSeqLink*>(FPropQuarvo);
}

// False also when no enclosing drawing is found; the page then keeps the plain form.
bool TQFRM_DataSeqLink::AsBand() const {
    const auto* graphic = chartpages::EnclosingOf<TQClass_DataSeqGraphic>(Link());
    return graphic && graphic->LinkAsBand();
}

void TQFRM_DataSeqLink::SetupEdits() {
    const TQClass_DataSeqLink* link = Link();
    if (!link) return;
    InSetup(FInSetup, [&] {
        CBLink->setChecked(link->UseLink());
        CBValues->setChecked(link->DrawValues());
        EdKomma->SetIntValue(link->AnzahlKomma());
        // Must follow the filling of CBLink, since UpdateEnabling reads the box and not the link.
        UpdateEnabling();
        // the band form: the switch and, in the place of the difference labels, the note on the boundary
        const bool band = AsBand();
        CBValues->setVisible(!band);
        EdKomma->setVisible(!band);
        // Both captions are set in either form, because the page may have shown the other one
        // before. LBKomma stays visible in the band form, where it carries the note.
        CBLink->setText(GetText(band ? 4576 : 2357));
        LBKomma->setText(band ? QLatin1Char('(') + GetText(4577) + QLatin1Char(')') : GetTextColon(1226));
    });
}

void TQFRM_DataSeqLink::UpdateEnabling() {
    const bool on = CBLink->isChecked();
    CBValues->setEnabled(on);
    LBKomma->setEnabled(on);
    EdKomma->setEnabled(on);
}

void TQFRM_DataSeqLink::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The ticks are for display: they are set under InSetup and no setter of the link is called.
    InSetup(FInSetup, [&] {
        CBLink->setChecked(true);
        CBValues->setChecked(true);
    });
}

} // namespace quarvo
