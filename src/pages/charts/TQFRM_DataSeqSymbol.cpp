/*
 * Offers two number fields for the width and height of a symbol. SetupEdits shows the stored sizes
 * inside InSetup, and each field's text handler writes its own value back and posts the change.
 * Both directions go through Symbol(), and without a symbol nothing is shown or stored.
 */
#include "pages/charts/TQFRM_DataSeqSymbol.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_LegendItems.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqSymbol)

TQFRM_DataSeqSymbol::TQFRM_DataSeqSymbol(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBS(NamedWidget<TQuarvoLabel>(this, "LBS")),
      LBWidth(NamedWidget<TQuarvoLabel>(this, "LBWidth")), EDX(NamedWidget<TQuarvoSpinEdit>(this, "EDX")),
      LBHeight(NamedWidget<TQuarvoLabel>(this, "LBHeight")), EDY(NamedWidget<TQuarvoSpinEdit>(this, "EDY")) {
    LBS->setText(GetText(2599) + QStringLiteral(" (mm):"));
    LBWidth->setText(GetText(1050) + QLatin1Char(':'));
    LBHeight->setText(GetText(1051) + QLatin1Char(':'));
    // Zero is a permitted size for either direction, and the two limits are set together so that
    // they stay alike.
    for (TQuarvoSpinEdit* edit : {EDX, EDY}) chartpages::SetupTenthsSpin(edit, 0.0, 50.0);
    auto* grid = new QGridLayout;
    grid->addWidget(LBS, 0, 0, 1, 2);
    grid->addWidget(LBWidth, 1, 0);
    grid->addWidget(EDX, 1, 1);
    grid->addWidget(LBHeight, 2, 0);
    grid->addWidget(EDY, 2, 1);
    // Column 2 holds no widget and takes up the spare width, which keeps the labels and fields
    // together on the left.
    grid->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, EDX, FInSetup, [this] {
        // Symbol() is asked at each change and not captured, because the page can be connected to
        // another object after construction.
        if (!Symbol()) return;
        Symbol()->SetXWide(chartpages::StoredTenths(EDX));
        PropertyChange(201);
    });
    OnText(this, EDY, FInSetup, [this] {
        if (!Symbol()) return;
        Symbol()->SetYWide(chartpages::StoredTenths(EDY));
        PropertyChange(201);
    });
}

// Null for an object of another class as well as for none.
TQClass_DataSeqSymbol* TQFRM_DataSeqSymbol::Symbol() const {
    return dynamic_cast<TQClass_DataSeqSymbol*>(FPropQuarvo);
}

void TQFRM_DataSeqSymbol::SetupEdits() {
    const TQClass_DataSeqSymbol* symbol = Symbol();
    if (!symbol) return;
    InSetup(FInSetup, [&] {
        chartpages::ShowTenths(EDX, symbol->XWide());
        chartpages::ShowTenths(EDY, symbol->YWide());
    });
}

void TQFRM_DataSeqSymbol::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The help display shows a sample symbol of 2 by 2. The values are set under the flag, so they
    // are not taken for input and stored in a symbol.
    InSetup(FInSetup, [&] {
        EDX->SetValue(2);
        EDY->SetValue(2);
    });
}

} // namespace quarvo
