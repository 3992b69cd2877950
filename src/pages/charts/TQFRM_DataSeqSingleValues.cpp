/*
 * Edits how single values are written beside their symbols, with a TQClass_DataSeqTable as the
 * data. SetPropertyClassObject connects the table and passes its font on to the sub-page, and
 * SetupEdits then fills the controls from it. Changes go back in the handlers, which store first
 * and post the change code afterwards. The macro is the exception, as its field is read-only and
 * gets its text from the table or from the macro dialog. FInSetup marks the times when the page
 * itself writes to its controls.
 */
#include "pages/charts/TQFRM_DataSeqSingleValues.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqSingleValues)

TQFRM_DataSeqSingleValues::TQFRM_DataSeqSingleValues(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawValues(NamedWidget<TQuarvoCheckBox>(this, "CBDrawValues")),
      LBO(NamedWidget<TQuarvoLabel>(this, "LBO")), LBX(NamedWidget<TQuarvoLabel>(this, "LBX")),
      EDX(NamedWidget<TQuarvoSpinEdit>(this, "EDX")), LBY(NamedWidget<TQuarvoLabel>(this, "LBY")),
      EDY(NamedWidget<TQuarvoSpinEdit>(this, "EDY")),
      CBUseDecimals(NamedWidget<TQuarvoCheckBox>(this, "CBUseDecimals")),
      EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")), LBOptM(NamedWidget<TQuarvoLabel>(this, "LBOptM")),
      EDOptM(NamedWidget<TQuarvoButtonEdit>(this, "EDOptM")), Bevel1(NamedWidget<TQuarvoBevel>(this, "Bevel1")),
      LBFont(NamedWidget<TQuarvoLabel>(this, "LBFont")) {
    CBDrawValues->setText(GetText(1295));
    LBO->setText(GetTextColon(3364));
    LBX->setText(QStringLiteral("X:"));
    LBY->setText(QStringLiteral("Y:"));
    // Both offsets may be negative, so the text can be moved to either side of its normal place by
    // up to 50.0.
    for (TQuarvoSpinEdit* edit : {EDX, EDY}) chartpages::SetupTenthsSpin(edit, -50.0, 50.0);
    LBOptM->setText(GetTextColon(4625));
    // Typing is shut out because EDOptMEnter is the one place on this page that stores a macro.
    EDOptM->setReadOnly(true);
    LBFont->setText(GetTextColon(1022));

    auto* offset = new QGridLayout;
    offset->addWidget(LBO, 0, 0, 1, 4);
    offset->addWidget(LBX, 1, 0);
    offset->addWidget(EDX, 1, 1);
    offset->addWidget(LBY, 1, 2);
    offset->addWidget(EDY, 1, 3);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawValues);
    outer->addLayout(offset);
    outer->addLayout(chartpages::AddTableDecimals(this, CBUseDecimals, EdKomma, FInSetup));
    outer->addWidget(LBOptM);
    outer->addWidget(EDOptM);
    outer->addWidget(Bevel1);
    // The result may be null, so the later uses of SubFrameFont test it first.
    SubFrameFont = AddLabelledSubFrame(this, outer, LBFont, QStringLiteral("TQFRM_FontBasicOpaque"),
                                       QStringLiteral("SubFrameFont"));
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CBDrawValues, FInSetup, [this] {
        if (!Table()) return;
        Table()->SetDrawValues(CBDrawValues->isChecked());
        PropertyChange(202);
    });
    OnText(this, EDX, FInSetup, [this] {
        if (!Table()) return;
        // StoredTenths turns the field's content into the stored form, and ShowTenths in
        // SetupEdits is its counterpart. The two have to be used as a pair, here and for EDY.
        Table()->SetTextOffsetX(chartpages::StoredTenths(EDX));
        PropertyChange(201);
    });
    OnText(this, EDY, FInSetup, [this] {
        if (!Table()) return;
        Table()->SetTextOffsetY(chartpages::StoredTenths(EDY));
        PropertyChange(201);
    });
    OnFocusEnter(this, EDOptM, FInSetup, [this] { EDOptMEnter(); });
    // A click on the button does the same as entering the field. This is a plain Qt connection,
    // unlike the helper calls above, so it has to test FInSetup and add GuardedCall itself.
    connect(EDOptM, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDOptMEnter(); });
    });
}

TQClass_DataSeqTable* TQFRM_DataSeqSingleValues::Table() const {
    return dynamic_cast<TQClass_DataSeqTable*>(FPropQuarvo);
}

void TQFRM_DataSeqSingleValues::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Runs after the inherited call because Table() reads FPropQuarvo. When the object is not a
    // table the sub-page gets null, so it does not go on editing the font of the table shown
    // before.
    if (SubFrameFont)
        SubFrameFont->SetPropertyClassObject(Table() ? Table()->Schriftart() : nullptr, AParentFrameHandler);
}

void TQFRM_DataSeqSingleValues::SetupEdits() {
    const TQClass_DataSeqTable* table = Table();
    if (!table) return;
    InSetup(FInSetup, [&] {
        CBDrawValues->setChecked(table->DrawValues());
        chartpages::ShowTenths(EDX, table->TextOffsetX());
        chartpages::ShowTenths(EDY, table->TextOffsetY());
        chartpages::ShowTableDecimals(*table, CBUseDecimals, EdKomma);
        EDOptM->setText(table->OptionalMacro());
        // A macro that is not allowed is still shown; only its field and label are greyed out.
        const bool macro = table->OptionalMacroAllowed();
        EDOptM->setEnabled(macro);
        LBOptM->setEnabled(macro);
    });
    // Reached only with a table, since the early return above skips the sub-page as well.
    if (SubFrameFont) SubFrameFont->SetupEdits();
}

void TQFRM_DataSeqSingleValues::EDOptMEnter() {
    TQClass_DataSeqTable* table = Table();
    if (!table) return;
    // The dialog works on this copy, so leaving it without OK returns before the table or the
    // field has changed.
    QString macro = table->OptionalMacro();
    if (!ExecuteMacroDialog(table, 11, GetText(1941), TEditMacroType::tedmt_formel, macro, GetCenterPos())) return;
    {
        // The inner block limits the guard to the text update. The flag is back at its earlier
        // value before the macro is stored and the change is posted.
        const ScopedValue<bool> guard(FInSetup, true);
        EDOptM->setText(macro);
    }
    // Stored before the post, so that whoever reacts to 203 already finds the new macro in the
    // table.
    table->SetOptionalMacro(macro);
    PropertyChange(203);
}

} // namespace quarvo
