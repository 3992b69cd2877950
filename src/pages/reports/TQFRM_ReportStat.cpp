/*
 * Connects three property pages to the report objects they edit. SetupEdits copies the object's
 * values into the controls while FInSetup is set; afterwards the control handlers fetch the object
 * again, write the new value and call PropertyChange. Where one setting rules others, a Refresh
 * method follows the write and derives enabled states and checks from the radio buttons and stored
 * values. RefreshMerge and RefreshIntervals can change the object themselves, so the handlers call
 * them before their closing PropertyChange. The blank-data page also depends on its report's
 * statistics settings and data source, which it reads but does not edit.
 */
#include "pages/reports/TQFRM_ReportStat.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_ReportDataSource.h"
#include "elements/TQClass_ReportStatParams.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "pages/reports/ReportSettingsPageSupport.h"
#include "platform/ScopedValue.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using namespace reportpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportStat)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportStatParam)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportStatBlankDataOption)

// ---- statistics settings ----

TQFRM_ReportStat::TQFRM_ReportStat(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), AllParamsPlaceHolder(AllParamsPlaceHolderText()),
      Group3(NamedWidget<TQuarvoGroupBox>(this, "Group3")), RB6(NamedWidget<TQuarvoRadioButton>(Group3, "RB6")),
      RB7_Auto(NamedWidget<TQuarvoRadioButton>(Group3, "RB7_Auto")), LB3(NamedWidget<TQuarvoLabel>(Group3, "LB3")),
      Leg1(NamedWidget<TQuarvoImage>(Group3, "Leg1")),
      Edit_DatType(NamedWidget<TQuarvoButtonEdit>(Group3, "Edit_DatType")),
      LB2(NamedWidget<TQuarvoLabel>(Group3, "LB2")),
      Cbx_Messprogramm(NamedWidget<TQuarvoComboBox>(Group3, "Cbx_Messprogramm")),
      Group1(NamedWidget<TQuarvoGroupBox>(this, "Group1")), RB1(NamedWidget<TQuarvoRadioButton>(Group1, "RB1")),
      RB3(NamedWidget<TQuarvoRadioButton>(Group1, "RB3")),
      rbt_MonthYear(NamedWidget<TQuarvoRadioButton>(Group1, "rbt_MonthYear")),
      RB2(NamedWidget<TQuarvoRadioButton>(Group1, "RB2")), Group2(NamedWidget<TQuarvoGroupBox>(this, "Group2")),
      RB4(NamedWidget<TQuarvoRadioButton>(Group2, "RB4")), RB5(NamedWidget<TQuarvoRadioButton>(Group2, "RB5")),
      CB1(NamedWidget<TQuarvoCheckBox>(Group2, "CB1")), LB1(NamedWidget<TQuarvoLabel>(Group2, "LB1")) {
    // C++ initialises members in the order of their declaration, so each group box must stay
    // declared before the controls created inside it: RB6 takes Group3 as its parent and needs it
    // to exist.
    Group3->setTitle(GetText(3858));
    RB6->setText(GetText(7497));
    RB7_Auto->setText(GetTextColon(3857));
    LB3->setText(GetTextColon(6420));
    LB2->setText(GetTextColon(6569));
    SetupDataTypeControls(Edit_DatType, Leg1, Cbx_Messprogramm);
    Group1->setTitle(GetText(3720));
    RB1->setText(GetText(3721));
    RB3->setText(GetText(6330));
    rbt_MonthYear->setText(GetText(8350));
    RB2->setText(GetText(5966));
    Group2->setTitle(GetText(3731));
    RB4->setText(GetText(3732));
    RB5->setText(GetText(3733));
    LB1->setText(GetText(3734));
    LB1->setToolTip(GetText(3723));
    LB1->setWordWrap(true);

    // The two radio buttons span both columns, the type and programme controls sit in column 1
    // only. The 20 pixels of column 0 thus indent them under RB7_Auto, the choice that enables
    // them.
    auto* source = new QGridLayout(Group3);
    auto* table = new QHBoxLayout;
    table->addWidget(Leg1);
    table->addWidget(Edit_DatType, 1);
    source->addWidget(RB6, 0, 0, 1, 2);
    source->addWidget(RB7_Auto, 1, 0, 1, 2);
    source->addWidget(LB3, 2, 1);
    source->addLayout(table, 3, 1);
    source->addWidget(LB2, 4, 1);
    source->addWidget(Cbx_Messprogramm, 5, 1);
    source->setColumnMinimumWidth(0, 20);
    source->setColumnStretch(1, 1);
    // The order on the page differs from the order of the stored values: from top to bottom the
    // buttons store 0, 2, 3 and 1.
    auto* period = new QVBoxLayout(Group1);
    for (TQuarvoRadioButton* button : {RB1, RB3, rbt_MonthYear, RB2}) period->addWidget(button);
    // CB1 has no text of its own; LB1 beside it carries the caption, since a label can wrap and a
    // check box text cannot.
    auto* merge = new QGridLayout(Group2);
    merge->addWidget(RB4, 0, 0, 1, 2);
    merge->addWidget(RB5, 1, 0, 1, 2);
    merge->addWidget(CB1, 2, 0, Qt::AlignTop);
    merge->addWidget(LB1, 2, 1);
    merge->setColumnMinimumWidth(0, 20);
    merge->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Group3);
    outer->addWidget(Group1);
    outer->addWidget(Group2);
    outer->addStretch(1);
    FitHeight(this);

    // Both buttons share one handler, which reads the checks to learn which was chosen.
    for (TQuarvoRadioButton* button : {RB6, RB7_Auto}) OnClick(this, button, FInSetup, [this] { RB6Click(); });
    OnText(this, Edit_DatType, FInSetup, [this] { Edit_DatTypeChange(); });
    connect(Edit_DatType, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([this] { Edit_DatTypeButtonClick(); }); });
    OnListText(this, Cbx_Messprogramm, FInSetup, [this] { Cbx_MessprogrammChange(); });
    // SetTimePeriod casts these numbers to TMESTimePeriod, while SetupEdits goes back from the
    // enum's names to the buttons. Both directions must agree: RB2 stores 1 here and is checked
    // for repStat_monthly there.
    OnClick(this, RB1, FInSetup, [this] { SetTimePeriod(0); });
    OnClick(this, RB2, FInSetup, [this] { SetTimePeriod(1); });
    OnClick(this, RB3, FInSetup, [this] { SetTimePeriod(2); });
    OnClick(this, rbt_MonthYear, FInSetup, [this] { SetTimePeriod(3); });
    OnClick(this, RB4, FInSetup, [this] { SetMergeMethod(0); });
    OnClick(this, RB5, FInSetup, [this] { SetMergeMethod(1); });
    // Needs no refresh of its own, because no other control depends on this box.
    OnClick(this, CB1, FInSetup, [this] {
        if (!Stat()) return;
        Stat()->SetMergeAllMFrameObjects(CB1->isChecked());
        PropertyChange(203);
    });
}

// Null when the page has no object or one of another class. The writing handlers test for that
// before they store or post.
TQClass_ReportStat* TQFRM_ReportStat::Stat() const {
    return dynamic_cast<TQClass_ReportStat*>(FPropQuarvo);
}

// Order matters: RefreshParameterSource reads RB7_Auto and RefreshMerge reads RB5, so the radio
// buttons are set before the refresh that evaluates them.
void TQFRM_ReportStat::SetupEdits() {
    const TQClass_ReportStat* stat = Stat();
    if (!stat) return;
    InSetup(FInSetup, [&] {
        // Must run with FInSetup set: as a user's change, a new text in Edit_DatType would empty
        // the programme list and post a change.
        SetupTableListEntry(stat->DatType(), ReportImage, Edit_DatType, Leg1, 7, {});
        (stat->ParameterSourceType() == TParameterSourceType::pms_Manuell ? RB6 : RB7_Auto)->setChecked(true);
        RefreshParameterSource();
        // A value outside these four checks no button, so the selection the page had before stays
        // visible.
        switch (stat->TimePeriod()) {
        case TMESTimePeriod::repStat_none:
            RB1->setChecked(true);
            break;
        case TMESTimePeriod::repStat_monthly:
            RB2->setChecked(true);
            break;
        case TMESTimePeriod::repStat_annually:
            RB3->setChecked(true);
            break;
        case TMESTimePeriod::repStat_MonthYear:
            rbt_MonthYear->setChecked(true);
            break;
        default:
            break;
        }
        if (stat->MergeMethod() == TMESMergeMethod::repStat_NoMerge) RB4->setChecked(true);
        else if (stat->MergeMethod() == TMESMergeMethod::repStat_MergeINVsOfLocation) RB5->setChecked(true);
        // The stored check is shown first; RefreshMerge may then take it away again.
        CB1->setChecked(stat->MergeAllMFrameObjects());
        RefreshMerge();
    });
}

// Quiet on its own account, since it also runs from handlers outside loading, where refilling the
// programme list would otherwise count as a choice and overwrite the stored programme.
void TQFRM_ReportStat::RefreshParameterSource() {
    const ScopedValue<bool> quiet(FInSetup, true);
    const bool automatic = RB7_Auto->isChecked();
    Cbx_Messprogramm->setEnabled(automatic);
    Edit_DatType->setEnabled(automatic);
    const TQClass_ReportStat* stat = Stat();
    // The help mode calls this without relying on an object, hence the test. With manual
    // parameters the list is neither refilled nor emptied, just disabled.
    if (stat && automatic)
        FillProgrammeList(Cbx_Messprogramm, stat->DatType(), stat->ParameterSource(), AllParamsPlaceHolder);
}

// Decides by the check of RB5, not by the stored merge method, so the radio buttons must be up to
// date. It posts nothing itself: SetMergeMethod posts once for both values, and a load clears the
// stored flag without a post.
void TQFRM_ReportStat::RefreshMerge() {
    TQClass_ReportStat* stat = Stat();
    const auto* element = chartpages::EnclosingOf<TQClass_GraphicElementar>(stat);
    const bool enabled = RB5->isChecked() && element && element->INFO_IsPartOfMFrame();
    CB1->setEnabled(enabled);
    if (enabled) return;
    // Keeps the unchecking from running the click handler, which would post a separate change. The
    // object is therefore written directly below.
    const ScopedValue<bool> quiet(FInSetup, true);
    CB1->setChecked(false);
    if (stat) stat->SetMergeAllMFrameObjects(false);
}

// The type is stored before the refresh calls, so that both work on the new choice. If neither
// button is checked, the stored type stays.
void TQFRM_ReportStat::RB6Click() {
    TQClass_ReportStat* stat = Stat();
    if (!stat) return;
    if (RB6->isChecked()) stat->SetParameterSourceType(TParameterSourceType::pms_Manuell);
    else if (RB7_Auto->isChecked()) stat->SetParameterSourceType(TParameterSourceType::pms_Auto);
    RefreshParameterSource();
    stat->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(203);
}

// The stored programme is not touched here; RefreshParameterSource hands it to FillProgrammeList
// together with the new data type.
void TQFRM_ReportStat::Edit_DatTypeChange() {
    TQClass_ReportStat* stat = Stat();
    if (!stat) return;
    stat->SetDatType(BracketParameter(Edit_DatType->text()));
    // Emptied quietly: a loud clear would reach Cbx_MessprogrammChange and replace the stored
    // programme by whatever the empty text yields. Clearing here also removes the old type's
    // programmes when manual parameters keep the list from being refilled.
    InSetup(FInSetup, [&] { Cbx_Messprogramm->clear(); });
    RefreshParameterSource();
    stat->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(203);
}

// Has no store or post of its own; a new text in Edit_DatType is handled by Edit_DatTypeChange.
// The 7 must match the one SetupEdits passes for the same edit.
void TQFRM_ReportStat::Edit_DatTypeButtonClick() {
    ChooseDataType(this, Stat(), 7, Edit_DatType, Leg1);
}

void TQFRM_ReportStat::Cbx_MessprogrammChange() {
    TQClass_ReportStat* stat = Stat();
    if (!stat) return;
    const QString text = Cbx_Messprogramm->currentText();
    // The placeholder must be the same string that FillProgrammeList received, or its entry would
    // not be recognised as such.
    stat->SetParameterSource(ProgrammeOfEntry(text, AllParamsPlaceHolder));
    PropertyChange(203);
}

// AValue is cast without a range check; the callers pass 0 to 3.
void TQFRM_ReportStat::SetTimePeriod(quint8 AValue) {
    if (!Stat()) return;
    Stat()->SetTimePeriod(TMESTimePeriod(AValue));
    PropertyChange(203);
}

// RefreshMerge comes before the post because it may also clear MergeAllMFrameObjects. Choosing RB4
// with CB1 checked stores method 0, clears the flag and posts a single 203 for both.
void TQFRM_ReportStat::SetMergeMethod(quint8 AValue) {
    if (!Stat()) return;
    Stat()->SetMergeMethod(TMESMergeMethod(AValue));
    RefreshMerge();
    PropertyChange(203);
}

// Shows sample choices, one in each group box, without storing them. Leaving the mode restores
// nothing here.
void TQFRM_ReportStat::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        RB3->setChecked(true);
        RB4->setChecked(true);
        RB6->setChecked(true);
    });
    // With RB6 checked this disables the type and programme controls, so the sample page looks
    // consistent.
    RefreshParameterSource();
}

// ---- hand-listed parameter ----

TQFRM_ReportStatParam::TQFRM_ReportStatParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), EDParam(NamedWidget<TQuarvoButtonEdit>(this, "EDParam")),
      Check_UseDetectionLimitFactor(NamedWidget<TQuarvoCheckBox>(this, "Check_UseDetectionLimitFactor")),
      LB_Factor(NamedWidget<TQuarvoLabel>(this, "LB_Factor")),
      Edit_DetectionLimitFactor(NamedWidget<TQuarvoSpinEdit>(this, "Edit_DetectionLimitFactor")) {
    EDParam->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Check_UseDetectionLimitFactor->setText(GetText(3948));
    LB_Factor->setText(GetTextColon(3702));
    // Steps of 0.5 with two decimals: one step up from 0.50 shows 1.00, while a value such as 0.75
    // can still be typed.
    Edit_DetectionLimitFactor->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    Edit_DetectionLimitFactor->SetFloatDecimals(2);
    Edit_DetectionLimitFactor->SetIncrement(0.5);
    auto* grid = new QGridLayout;
    grid->addWidget(EDParam, 0, 0, 1, 2);
    grid->addWidget(Check_UseDetectionLimitFactor, 1, 0, 1, 2);
    grid->addWidget(LB_Factor, 2, 0);
    grid->addWidget(Edit_DetectionLimitFactor, 2, 1);
    grid->setColumnStretch(1, 1);
    PlaceOnPage(this, grid);

    // The shown text is not stored as it stands: BracketParameter reduces it first, and loading
    // shows it again through GetUIMesParamName.
    OnText(this, EDParam, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetParameterName(BracketParameter(EDParam->text()));
        RefreshClassName();
        PropertyChange(203);
    });
    // Takes a function instead of a pointer, so the parameter is looked up when needed and not
    // fixed at construction, when the page has no object yet.
    OnParameterButton(this, EDParam, FInSetup, [this] { return Param(); });
    OnClick(this, Check_UseDetectionLimitFactor, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetUseDetectionLimitFactor(Check_UseDetectionLimitFactor->isChecked());
        PropertyChange(203);
    });
    // The factor is stored whether or not the check box is set; the two values do not influence
    // each other here.
    OnText(this, Edit_DetectionLimitFactor, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetDetectionLimitFactor(Edit_DetectionLimitFactor->Value());
        PropertyChange(203);
    });
}

TQClass_ReportStatParam* TQFRM_ReportStatParam::Param() const {
    return dynamic_cast<TQClass_ReportStatParam*>(FPropQuarvo);
}

void TQFRM_ReportStatParam::SetupEdits() {
    const TQClass_ReportStatParam* param = Param();
    if (!param) return;
    InSetup(FInSetup, [&] {
        EDParam->setText(param->GetUIMesParamName());
        Check_UseDetectionLimitFactor->setChecked(param->UseDetectionLimitFactor());
        Edit_DetectionLimitFactor->SetValue(param->DetectionLimitFactor());
        // Disabled controls still show the stored values, and nothing is cleared in the object.
        // This is the one place on the page that sets their state, so it is evaluated on loading.
        for (QWidget* control : std::initializer_list<QWidget*>{Check_UseDetectionLimitFactor, LB_Factor,
                                                                Edit_DetectionLimitFactor})
            control->setEnabled(!param->FldAllowNegative);
    });
}

void TQFRM_ReportStatParam::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Set quietly, so that the sample text does not become the parameter name of a loaded object.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { EDParam->setText(QStringLiteral("Arsen   [WAS:ARS]")); });
}

// ---- missing values ----

TQFRM_ReportStatBlankDataOption::TQFRM_ReportStatBlankDataOption(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Group1(NamedWidget<TQuarvoGroupBox>(this, "Group1")),
      RB1(NamedWidget<TQuarvoRadioButton>(Group1, "RB1")), RB2(NamedWidget<TQuarvoRadioButton>(Group1, "RB2")),
      RB3(NamedWidget<TQuarvoRadioButton>(Group1, "RB3")), CB1(NamedWidget<TQuarvoCheckBox>(Group1, "CB1")) {
    Group1->setTitle(GetText(3967));
    RB1->setText(GetText(3968));
    RB2->setText(GetText(3969));
    RB3->setText(GetText(3971));
    CB1->setText(GetText(3972));
    auto* group = new QVBoxLayout(Group1);
    // The list type is spelled out because the pointers have different classes, from which a plain
    // braced list could not deduce one.
    for (QWidget* control : std::initializer_list<QWidget*>{RB1, RB2, RB3, CB1}) group->addWidget(control);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Group1);
    outer->addStretch(1);
    FitHeight(this);

    // RB3 is the fallback: if neither RB1 nor RB2 is checked, repStat_DontShow is stored.
    for (TQuarvoRadioButton* button : {RB1, RB2, RB3})
        OnClick(this, button, FInSetup, [this] {
            TQClass_ReportStatBlankDataOption* option = Option();
            if (!option) return;
            option->SetShowZeroCounter(RB1->isChecked()   ? TNoDataDisplayType::repStat_ShowZero
                                       : RB2->isChecked() ? TNoDataDisplayType::repStat_ShowEmpty
                                                          : TNoDataDisplayType::repStat_DontShow);
            // May store and post through CB1Click before the post below. Choosing RB3 with CB1
            // checked unchecks the box, stores repStat_NoBlankData and posts 203 twice in all.
            // Going back to RB1 enables the box but leaves it unchecked, as the stored value is
            // now repStat_NoBlankData.
            RefreshIntervals();
            PropertyChange(203);
        });
    OnClick(this, CB1, FInSetup, [this] { CB1Click(); });
}

TQClass_ReportStatBlankDataOption* TQFRM_ReportStatBlankDataOption::Option() const {
    return dynamic_cast<TQClass_ReportStatBlankDataOption*>(FPropQuarvo);
}

void TQFRM_ReportStatBlankDataOption::SetupEdits() {
    const TQClass_ReportStatBlankDataOption* option = Option();
    if (!option) return;
    InSetup(FInSetup, [&] {
        switch (option->ShowZeroCounter()) {
        case TNoDataDisplayType::repStat_ShowZero:
            RB1->setChecked(true);
            break;
        case TNoDataDisplayType::repStat_ShowEmpty:
            RB2->setChecked(true);
            break;
        case TNoDataDisplayType::repStat_DontShow:
            RB3->setChecked(true);
            break;
        default:
            break;
        }
        // Shows the stored value first; RefreshIntervals then unchecks the box where the rule
        // forbids it, leaving the object as it is during loading.
        CB1->setChecked(option->BlankStatistikData() == TBlankDataType::repStat_InsertBlankData);
        RefreshIntervals();
    });
}

// Without an option or an owning report the box keeps its state. The time period and data source
// are read from the report's other objects at each call, so nothing about them is cached here.
void TQFRM_ReportStatBlankDataOption::RefreshIntervals() {
    const TQClass_ReportStatBlankDataOption* option = Option();
    const TQClass_Report* report = OwningReport(option);
    if (!option || !report) return;
    const TQClass_ReportStat* stat = report->GetReportStat();
    const TQClass_ReportDataSource* source = report->GetReportDataSource();
    const bool timed = stat && stat->TimePeriod() != TMESTimePeriod::repStat_none && source &&
                       source->HasMessReportDesc();
    CB1->setEnabled(timed && !RB3->isChecked());
    // Derived from the stored value, not from the box. If repStat_DontShow was loaded together
    // with repStat_InsertBlankData, the box starts unchecked; choosing RB1 in a timed report then
    // checks it again.
    const bool checked =
        timed && !RB3->isChecked() && option->BlankStatistikData() == TBlankDataType::repStat_InsertBlankData;
    // Stops here when nothing changes, which spares a needless store and post.
    if (CB1->isChecked() == checked) return;
    CB1->setChecked(checked);
    if (!FInSetup) CB1Click();
}

// Also called by RefreshIntervals, which must set the check first, because the value stored is
// read from the box.
void TQFRM_ReportStatBlankDataOption::CB1Click() {
    TQClass_ReportStatBlankDataOption* option = Option();
    if (!option) return;
    option->SetBlankStatistikData(CB1->isChecked() ? TBlankDataType::repStat_InsertBlankData
                                                   : TBlankDataType::repStat_NoBlankData);
    PropertyChange(203);
}

void TQFRM_ReportStatBlankDataOption::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RB2->setChecked(true); });
}

} // namespace quarvo
