/*
 * Shows the position, clipping and result type of one statistical text and writes edits of them
 * back to it. SetupEdits copies the text's state into the controls under FInSetup, and the
 * handlers wired in the constructor test that flag, so filling the page stores nothing. Two static
 * tables hold the offered result types; OfferedTextTypes picks one by the text's place in the
 * chart, and the enum value kept as item data carries the choice back.
 */
#include "pages/charts/TQFRM_RegressionTextResult.h"

#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_RegressionTextResult)

namespace {

using enum TRegrResTextType;

// The fit's R² is shown by no list.
constexpr TRegressionTextTypeEntry RegressionTypes[] = {
    {rrtt_RegressionFormula, 8572}, {rrtt_RSquare, 8573},    {rrtt_FValue, 8545},    {rrtt_AdjRSquare, 8578},
    {rrtt_PValue, 3382},            {rrtt_ChiSquare, 8536},  {rrtt_CriticalT, 10015}, {rrtt_CriticalF, 10077},
    {rrtt_TValues, 10081},          {rrtt_ValStatistics, 10165}};
// Text number 8545 also names rrtt_FValue in the table above, so the enum value, not the caption,
// tells the two results apart.
constexpr TRegressionTextTypeEntry CurveFitTypes[] = {
    {rrtt_FitFormula, 6948}, {rrtt_FitCorrCoeff, 8543}, {rrtt_FitQuality, 1230}, {rrtt_FitFValue, 8545}};

} // namespace

// The span points at a table with static storage and stays valid for the whole run.
std::span<const TRegressionTextTypeEntry> RegressionResultTextTypes() {
    return RegressionTypes;
}

std::span<const TRegressionTextTypeEntry> CurveFitResultTextTypes() {
    return CurveFitTypes;
}

TQFRM_RegressionTextResult::TQFRM_RegressionTextResult(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBX1(NamedWidget<TQuarvoLabel>(this, "LBX1")),
      REX(NamedWidget<TQuarvoSpinEdit>(this, "REX")), LBY1(NamedWidget<TQuarvoLabel>(this, "LBY1")),
      REY(NamedWidget<TQuarvoSpinEdit>(this, "REY")), CBClip(NamedWidget<TQuarvoCheckBox>(this, "CBClip")),
      LB_TextType(NamedWidget<TQuarvoLabel>(this, "LB_TextType")),
      CB_TextTypes(NamedWidget<TQuarvoCBDropDownList>(this, "CB_TextTypes")) {
    LBX1->setText(QStringLiteral("X:"));
    LBY1->setText(QStringLiteral("Y:"));
    CBClip->setText(GetText(4642));
    LB_TextType->setText(GetTextColon(3722));
    for (TQuarvoSpinEdit* spin : {REX, REY}) {
        spin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        spin->SetFloatDecimals(4);
        // equal limits: none
        spin->SetMinValue(0);
        // With no limits a text may stand outside the range 0 to 1, as the help sample's Y of 1.1
        // does.
        spin->SetMaxValue(0);
        spin->SetIncrement(0.01);
        spin->setMinimumHeight(spin->GetMinHeight());
    }

    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(LBX1, 0, 0);
    grid->addWidget(REX, 0, 1);
    grid->addWidget(LBY1, 1, 0);
    grid->addWidget(REY, 1, 1);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addWidget(CBClip);
    outer->addWidget(LB_TextType);
    outer->addWidget(CB_TextTypes);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, REX, FInSetup, [this] {
        if (!TextResult()) return;
        TextResult()->SetRxPos(REX->Value());
        PropertyChange(201);
    });
    OnText(this, REY, FInSetup, [this] {
        if (!TextResult()) return;
        TextResult()->SetRyPos(REY->Value());
        PropertyChange(201);
    });
    OnClick(this, CBClip, FInSetup, [this] {
        if (!TextResult()) return;
        TextResult()->SetClipText(CBClip->isChecked());
        PropertyChange(201);
    });
    // currentIndexChanged also fires when code clears, fills or selects in the list, with -1 for
    // no selection; the tests of FInSetup and AItem keep those calls from storing a type.
    connect(CB_TextTypes, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        TQClass_RegressionTextResult* text = TextResult();
        if (FInSetup || !text || AItem < 0) return;
        // The type comes from the item data, so the order of a table can change without altering
        // what is stored. It is written first because the caption and child nodes renewed below
        // depend on it.
        text->SetTextType(static_cast<TRegrResTextType>(CB_TextTypes->itemData(AItem).toInt()));
        // the caption is the result's name, the children are the test settings the result uses
        RefreshClassName();
        text->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(201);
    });
}

TQClass_RegressionTextResult* TQFRM_RegressionTextResult::TextResult() const {
    // Null both without an object and with one of another class, so callers test the result before
    // using it.
    return dynamic_cast<TQClass_RegressionTextResult*>(FPropQuarvo);
}

std::span<const TRegressionTextTypeEntry> TQFRM_RegressionTextResult::OfferedTextTypes() const {
    return chartpages::EnclosingOf<TQClass_QDTimeLineRegression>(TextResult()) ? RegressionResultTextTypes()
                                                                                : CurveFitResultTextTypes();
}

void TQFRM_RegressionTextResult::SetupEdits() {
    const TQClass_RegressionTextResult* text = TextResult();
    if (!text) return;
    InSetup(FInSetup, [&] {
        REX->SetValue(text->RxPos());
        REY->SetValue(text->RyPos());
        CBClip->setChecked(text->ClipText());
        CB_TextTypes->clear();
        int stored = -1;
        for (const TRegressionTextTypeEntry& entry : OfferedTextTypes()) {
            // The count before adding is the index this entry will get: a stored rrtt_FValue under
            // a regression has two entries before it and gives 2. Without a match stored stays -1.
            if (entry.TextType == text->TextType()) stored = CB_TextTypes->count();
            CB_TextTypes->addItem(GetText(entry.Text), int(entry.TextType));
        }
        // the first item added to an empty list is selected: a type the list does not offer selects none
        CB_TextTypes->setCurrentIndex(stored);
    });
}

void TQFRM_RegressionTextResult::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The samples go to the controls alone; FInSetup keeps the handlers from writing them to a
    // text.
    InSetup(FInSetup, [&] {
        REX->SetValue(0.5);
        REY->SetValue(1.1);
        CB_TextTypes->clear();
        CB_TextTypes->addItem(GetText(8572), int(TRegrResTextType::rrtt_RegressionFormula));
        CB_TextTypes->setCurrentIndex(0);
    });
}

} // namespace quarvo
