/*
 * Builds two property pages, fills their controls from the object each page holds, and writes the
 * user's changes back to it. The constructors create and connect the controls, and SetupEdits
 * later copies the object's values into them. Filling runs inside InSetup, and the change handlers
 * are tied to the same FInSetup flag, so that showing a value is not taken for an edit. A handler
 * looks up the page's object at the moment of the change, stores the new value and then posts a
 * change code through PropertyChange.
 */
#include "pages/charts/TQFRM_CurveVisualResult.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_DiagParams.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_CurveVisualResult)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DiagParam)

namespace {

// The band kinds in list order with their texts.
struct TModeText {
    TCalculationMode Mode;
    quint16 Text;
};
// The combo box handler finds the chosen kind by searching this table for the item's text. A kind
// offered by OfferedModes therefore needs an entry here, and the texts must differ by more than
// upper and lower case, since the first match wins.
constexpr TModeText ModeTexts[] = {{TCalculationMode::clm_ConfidenceLindquell, 10074},
                                   {TCalculationMode::clm_ConfidenceBand, 10075},
                                   {TCalculationMode::clm_PredictionBand, 10076},
                                   {TCalculationMode::clm_ToleranceBand, 4954}};

// Gives 0 for a kind without an entry; all kinds that OfferedModes returns have one.
quint16 TextOfMode(TCalculationMode AMode) {
    for (const TModeText& entry : ModeTexts)
        if (entry.Mode == AMode) return entry.Text;
    return 0;
}

} // namespace

// ---- the result curve ----

TQFRM_CurveVisualResult::TQFRM_CurveVisualResult(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_DisplayName(NamedWidget<TQuarvoLabel>(this, "LB_DisplayName")),
      Edit_DisplayName(NamedWidget<TQuarvoEdit>(this, "Edit_DisplayName")),
      LB_ResultType(NamedWidget<TQuarvoLabel>(this, "LB_ResultType")),
      Cbx_ResultType(NamedWidget<TQuarvoCBDropDownList>(this, "Cbx_ResultType")),
      LB_AdditionalParam(NamedWidget<TQuarvoLabel>(this, "LB_AdditionalParam")),
      Spin_Confidence(NamedWidget<TQuarvoSpinEdit>(this, "Spin_Confidence")),
      Spin_Tolerance(NamedWidget<TQuarvoSpinEdit>(this, "Spin_Tolerance")),
      RB_HighBand(NamedWidget<TQuarvoRadioButton>(this, "RB_HighBand")),
      RB_LowBand(NamedWidget<TQuarvoRadioButton>(this, "RB_LowBand")),
      RB_BothBand(NamedWidget<TQuarvoRadioButton>(this, "RB_BothBand")),
      CB_ShowCurve(NamedWidget<TQuarvoCheckBox>(this, "CB_ShowCurve")),
      CB_ShowSymbol(NamedWidget<TQuarvoCheckBox>(this, "CB_ShowSymbol")),
      CB_ShowInLegend(NamedWidget<TQuarvoCheckBox>(this, "CB_ShowInLegend")) {
    LB_DisplayName->setText(GetTextColon(2051));
    LB_ResultType->setText(GetTextColon(1071));
    LB_AdditionalParam->setText(GetTextColon(8579));
    for (TQuarvoSpinEdit* spin : {Spin_Confidence, Spin_Tolerance}) {
        spin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        spin->SetFloatDecimals(2);
    }
    // The level is a fraction, not a percentage: 95 % is entered as 0.95.
    Spin_Confidence->SetMinValue(0.05);
    Spin_Confidence->SetMaxValue(0.995);
    Spin_Confidence->SetIncrement(0.05);
    Spin_Tolerance->SetIncrement(1.0);
    // Only one of the two level edits is visible at a time; SetupEdits chooses it by the curve's
    // owner.
    Spin_Tolerance->hide();
    RB_HighBand->setText(GetText(8562));
    RB_LowBand->setText(GetText(8561));
    RB_BothBand->setText(GetText(8580));
    CB_ShowCurve->setText(GetText(8565));
    CB_ShowSymbol->setText(GetText(3199));
    CB_ShowInLegend->setText(GetText(1811));
    // The group makes the three limits exclude one another; as a child of the page it is deleted
    // with it.
    auto* group = new QButtonGroup(this);
    for (TQuarvoRadioButton* button : {RB_HighBand, RB_LowBand, RB_BothBand}) group->addButton(button);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LB_DisplayName);
    outer->addWidget(Edit_DisplayName);
    outer->addWidget(LB_ResultType);
    outer->addWidget(Cbx_ResultType);
    outer->addWidget(LB_AdditionalParam);
    // the two level edits take the same place
    auto* level = new QHBoxLayout;
    level->addWidget(Spin_Confidence);
    level->addWidget(Spin_Tolerance);
    level->addStretch(1);
    outer->addLayout(level);
    for (QWidget* control : std::initializer_list<QWidget*>{RB_HighBand, RB_LowBand, RB_BothBand})
        outer->addWidget(control);
    outer->addWidget(new TQuarvoBevel(this));
    for (QWidget* control : std::initializer_list<QWidget*>{CB_ShowCurve, CB_ShowSymbol, CB_ShowInLegend})
        outer->addWidget(control);
    outer->addStretch(1);
    for (TQuarvoSpinEdit* spin : {Spin_Confidence, Spin_Tolerance}) spin->setMinimumHeight(spin->GetMinHeight());
    FitHeight(this);

    OnText(this, Edit_DisplayName, FInSetup, [this] {
        if (!Curve()) return;
        Curve()->SetDisplayName(Edit_DisplayName->text());
        PropertyChange(202);
        RefreshClassName();
    });
    // The index also changes while the list is cleared and refilled, to -1 for an empty list and
    // to 0 with its first item, so changes during setup and negative indexes are dropped.
    connect(Cbx_ResultType, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        TQClass_CurveVisualResult* curve = Curve();
        if (FInSetup || !curve || AItem < 0) return;
        // The position in the list does not identify the kind, because the offered kinds depend on
        // the owner: item 0 is clm_ConfidenceLindquell for a regression, clm_ToleranceBand for a
        // generator and clm_ConfidenceBand otherwise. The text does identify it.
        const QString chosen = Cbx_ResultType->itemText(AItem);
        for (const TModeText& entry : ModeTexts)
            if (QString::compare(GetText(entry.Text), chosen, Qt::CaseInsensitive) == 0) {
                if (entry.Mode == curve->CalculationMode()) return;
                curve->SetCalculationMode(entry.Mode);
                PropertyChange(203);
                return;
            }
    });
    OnText(this, Spin_Confidence, FInSetup, [this] { StoreLevel(Spin_Confidence); });
    OnText(this, Spin_Tolerance, FInSetup, [this] { StoreLevel(Spin_Tolerance); });
    // The three buttons share one handler, which reads the state of the group instead of the
    // button clicked; when neither the high nor the low button is checked, both limits are stored.
    for (TQuarvoRadioButton* button : {RB_HighBand, RB_LowBand, RB_BothBand})
        OnClick(this, button, FInSetup, [this] {
            if (!Curve()) return;
            Curve()->SetLevelType(RB_HighBand->isChecked()  ? TLevelType::tlt_HighBand
                                  : RB_LowBand->isChecked() ? TLevelType::tlt_LowBand
                                                            : TLevelType::tlt_BothBand);
            PropertyChange(203);
        });
    // Connects one check box to one Boolean setter of the curve. The inner handler captures the
    // box, the setter and the code by value, because it outlives this call and its parameters.
    const auto drawSwitch = [this](TQuarvoCheckBox* ABox, void (TQClass_CurveVisualResult::*ASetter)(bool),
                                   quint16 ACode) {
        OnClick(this, ABox, FInSetup, [this, ABox, ASetter, ACode] {
            TQClass_CurveVisualResult* curve = Curve();
            if (!curve) return;
            (curve->*ASetter)(ABox->isChecked());
            PropertyChange(ACode);
            curve->TreeViewUI_RefreshChildNodes(true);
        });
    };
    drawSwitch(CB_ShowCurve, &TQClass_CurveVisualResult::SetShowLine, 203);
    drawSwitch(CB_ShowSymbol, &TQClass_CurveVisualResult::SetShowSymbol, 203);
    drawSwitch(CB_ShowInLegend, &TQClass_CurveVisualResult::SetShowInLegend, 202);
}

// Null when the page has no object or one of another class, so callers test the result before
// using it.
TQClass_CurveVisualResult* TQFRM_CurveVisualResult::Curve() const {
    return dynamic_cast<TQClass_CurveVisualResult*>(FPropQuarvo);
}

// The regression is tested before the generator, so a curve enclosed by both gets the regression's
// kinds. SetupEdits decides between the level edits with the same precedence; the two must be
// changed together.
std::vector<TCalculationMode> TQFRM_CurveVisualResult::OfferedModes() const {
    const TQClass_CurveVisualResult* curve = Curve();
    if (chartpages::EnclosingOf<TQClass_QDTimeLineRegression>(curve))
        return {TCalculationMode::clm_ConfidenceLindquell, TCalculationMode::clm_ConfidenceBand,
                TCalculationMode::clm_PredictionBand};
    if (chartpages::EnclosingOf<TQClass_QDTimeLineGenerator>(curve)) return {TCalculationMode::clm_ToleranceBand};
    return {TCalculationMode::clm_ConfidenceBand, TCalculationMode::clm_PredictionBand};
}

// Serves both level edits, since the curve keeps a single level value: a tolerance under a
// generator, a confidence level under other owners.
void TQFRM_CurveVisualResult::StoreLevel(const TQuarvoSpinEdit* ASpin) {
    TQClass_CurveVisualResult* curve = Curve();
    // a level or tolerance of 0 means nothing and keeps the stored one
    if (!curve || ASpin->Value() == 0) return;
    curve->SetLevelValue(ASpin->CheckedValue());
    PropertyChange(203);
}

void TQFRM_CurveVisualResult::SetupEdits() {
    const TQClass_CurveVisualResult* curve = Curve();
    if (!curve) return;
    InSetup(FInSetup, [&] {
        Edit_DisplayName->setText(curve->DisplayName());
        // In an exclusive group, unchecking the checked button has no effect; it is the call with
        // true that moves the mark and clears the other buttons.
        RB_HighBand->setChecked(curve->LevelType() == TLevelType::tlt_HighBand);
        RB_LowBand->setChecked(curve->LevelType() == TLevelType::tlt_LowBand);
        RB_BothBand->setChecked(curve->LevelType() == TLevelType::tlt_BothBand);
        CB_ShowCurve->setChecked(curve->ShowLine());
        CB_ShowSymbol->setChecked(curve->ShowSymbol());
        CB_ShowInLegend->setChecked(curve->ShowInLegend());
        Cbx_ResultType->clear();
        int stored = -1;
        for (TCalculationMode mode : OfferedModes()) {
            // The count before adding is the index the new item will get: for a regression with
            // clm_PredictionBand stored, two items are already in the list, so the index is 2.
            if (mode == curve->CalculationMode()) stored = Cbx_ResultType->count();
            Cbx_ResultType->addItem(GetText(TextOfMode(mode)));
        }
        // the first item added to an empty list is selected: a kind the owner does not offer selects none
        Cbx_ResultType->setCurrentIndex(stored);
        const bool generator = chartpages::EnclosingOf<TQClass_QDTimeLineGenerator>(curve) != nullptr &&
                               !chartpages::EnclosingOf<TQClass_QDTimeLineRegression>(curve);
        // Only the edit being shown receives the value; the hidden one keeps its old number, which
        // does not matter because an edit is stored only when it changes itself.
        Spin_Tolerance->setVisible(generator);
        Spin_Confidence->setVisible(!generator);
        (generator ? Spin_Tolerance : Spin_Confidence)->SetValue(curve->LevelValue());
        LB_AdditionalParam->setText(GetTextColon(generator ? 4955 : 8579));
    });
}

// Fills the page with sample values for the help display, with the confidence edit in place of the
// tolerance. InSetup keeps the samples from being written to a curve the page may hold. Switching
// the mode off restores nothing here.
void TQFRM_CurveVisualResult::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        Edit_DisplayName->setText(GetText(8579) + QStringLiteral(" 95"));
        LB_AdditionalParam->setText(GetTextColon(8579));
        Spin_Tolerance->hide();
        Spin_Confidence->show();
        Spin_Confidence->SetValue(0.95);
        RB_BothBand->setChecked(true);
        CB_ShowCurve->setChecked(true);
        CB_ShowInLegend->setChecked(true);
    });
}

// ---- the diagram parameter ----

TQFRM_DiagParam::TQFRM_DiagParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBParam(NamedWidget<TQuarvoLabel>(this, "LBParam")),
      EDParam(NamedWidget<TQuarvoButtonEdit>(this, "EDParam")) {
    LBParam->setText(GetTextColon(3735));
    EDParam->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBParam);
    outer->addWidget(EDParam);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, EDParam, FInSetup, [this] {
        if (!Param()) return;
        // The name is trimmed after the brackets are removed, so "[ Ca ]" stores "Ca", while "Ca"
        // typed without brackets stores an empty name. The field itself keeps the text as typed.
        Param()->SetParameterName(Trim(LastBracketContent(EDParam->text(), QLatin1Char('['), QLatin1Char(']'))));
        RefreshClassName();
        PropertyChange(203);
    });
    connect(EDParam, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditParameter(); });
    });
}

TQClass_DiagParam* TQFRM_DiagParam::Param() const {
    return dynamic_cast<TQClass_DiagParam*>(FPropQuarvo);
}

// The dialog works on a local copy of the field's text, so nothing changes unless it reports
// success. The final setText must stay outside InSetup, because the field's change handler is what
// stores the name.
void TQFRM_DiagParam::EditParameter() {
    TQClass_DiagParam* param = Param();
    if (!param) return;
    QString text = EDParam->text();
    if (ExecuteMacroDialog(param, 2, GetText(3050), TEditMacroType::tedmt_paramdesc, text, GetCenterPos()))
        EDParam->setText(text);
}

void TQFRM_DiagParam::SetupEdits() {
    const TQClass_DiagParam* param = Param();
    if (!param) return;
    // The brackets are added because the change handler reads the name from inside them: "Ca" is
    // shown as "[Ca]" and read back as "Ca". An empty name appears as "[]".
    InSetup(FInSetup, [&] { EDParam->setText(QLatin1Char('[') + param->ParameterName() + QLatin1Char(']')); });
}

} // namespace quarvo
