/*
 * Holds three axis pages: the y axis of a time line, the gathering period, and the x axis of an XY
 * chart with its categories. The first is complete in itself; the other two extend a base page and
 * add only what differs. Controls are filled under FInSetup so that their handlers do not write
 * back, and a user's change is stored in the object before it is posted. The category macros are
 * stored by the text handlers of their edits, also when the text comes from the macro dialog.
 */
#include "pages/charts/TQFRM_QDTimeLineYAxis.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineYAxis)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeRangeAxisSum)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDXYChartXAxisParameter)

// ---- the y axis of a time line ----

TQFRM_QDTimeLineYAxis::TQFRM_QDTimeLineYAxis(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawAxis(NamedWidget<TQuarvoCheckBox>(this, "CBDrawAxis")),
      CBDrawTicks(NamedWidget<TQuarvoCheckBox>(this, "CBDrawTicks")),
      LBTitle(NamedWidget<TQuarvoLabel>(this, "LBTitle")), EdTitle(NamedWidget<TQuarvoEdit>(this, "EdTitle")) {
    CBDrawAxis->setText(GetText(3399));
    CBDrawTicks->setText(GetText(3400));
    LBTitle->setText(GetTextColon(6380));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawAxis);
    outer->addWidget(CBDrawTicks);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(LBTitle);
    outer->addWidget(EdTitle);
    outer->addStretch(1);
    FitHeight(this);

    // The three handlers follow one pattern but do not post the same number: the axis switch posts
    // 201, ticks and title post 202.
    OnClick(this, CBDrawAxis, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetDrawAxis(CBDrawAxis->isChecked());
        PropertyChange(201);
    });
    OnClick(this, CBDrawTicks, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetDrawTicks(CBDrawTicks->isChecked());
        PropertyChange(202);
    });
    // Stored exactly as typed, with trailing blanks, unlike the category texts further down, which
    // are trimmed on the right.
    OnText(this, EdTitle, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetTitle(EdTitle->text());
        PropertyChange(202);
    });
}

TQClass_QDTimeLineYAxis* TQFRM_QDTimeLineYAxis::Axis() const {
    // Null when no object is set or it is of another class, which the handlers and SetupEdits take
    // as nothing to do.
    return dynamic_cast<TQClass_QDTimeLineYAxis*>(FPropQuarvo);
}

void TQFRM_QDTimeLineYAxis::SetupEdits() {
    const TQClass_QDTimeLineYAxis* axis = Axis();
    if (!axis) return;
    InSetup(FInSetup, [&] {
        CBDrawAxis->setChecked(axis->DrawAxis());
        CBDrawTicks->setChecked(axis->DrawTicks());
        EdTitle->setText(axis->Title());
    });
}

void TQFRM_QDTimeLineYAxis::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Shows both switches on for the help mode. As this runs as setup, no axis is changed.
    InSetup(FInSetup, [&] {
        CBDrawAxis->setChecked(true);
        CBDrawTicks->setChecked(true);
    });
}

// ---- the gathering period of histograms and box plots ----

TQFRM_QDTimeRangeAxisSum::TQFRM_QDTimeRangeAxisSum(QWidget* AOwner) : TQFRM_QDTimeAxisRange(AOwner) {}

// The range answers for itself: its own MinRange and MaxRange are the limits, and it is also
// handed back as the computing object. Without a range the result is false and the three arguments
// keep what the caller put in, so they may be read only after true.
bool TQFRM_QDTimeRangeAxisSum::AutoRange(TDateTime& AFirst, TDateTime& ALast,
                                         TQClass_QDTimeAxisRange*& AComputing) const {
    TQClass_QDTimeAxisRange* range = Range();
    if (!range) return false;
    AFirst = range->MinRange;
    ALast = range->MaxRange;
    AComputing = range;
    return true;
}

// ---- the x axis of an XY chart ----

TQFRM_QDXYChartXAxisParameter::TQFRM_QDXYChartXAxisParameter(QWidget* AOwner)
    : TQFRM_QDChartParameter(AOwner), PNKat(NamedPanel(this, "PNKat")),
      CBKat(NamedWidget<TQuarvoCheckBox>(PNKat, "CBKat")), LBKatLabel(NamedWidget<TQuarvoLabel>(PNKat, "LBKatLabel")),
      EDKatLabel(NamedWidget<TQuarvoButtonEdit>(PNKat, "EDKatLabel")),
      LBAngle(NamedWidget<TQuarvoLabel>(PNKat, "LBAngle")), EdAngle(NamedWidget<TQuarvoSpinEdit>(PNKat, "EdAngle")),
      LBDistance(NamedWidget<TQuarvoLabel>(PNKat, "LBDistance")),
      EDDistance(NamedWidget<TQuarvoButtonEdit>(PNKat, "EDDistance")) {
    CBKat->setText(GetText(4665));
    LBKatLabel->setText(GetTextColon(4666));
    LBAngle->setText(GetTextColon(1202));
    // Whole degrees of one turn, 0 to 359. The arrows step by 5, but typing reaches the values
    // between, and three digits are enough for the largest.
    chartpages::SetupIntSpin(EdAngle, 0, 359);
    EdAngle->SetIncrement(5);
    EdAngle->setMaxLength(3);
    LBDistance->setText(GetTextColon(4667));
    LBDistance->SetWordWrap(true);
    for (TQuarvoButtonEdit* edit : {EDKatLabel, EDDistance})
        edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    auto* kat = new QVBoxLayout(PNKat);
    // PNKat is a panel inside the page's own layout. Without margins of its own its controls line
    // up with those around it.
    kat->setContentsMargins(0, 0, 0, 0);
    kat->addWidget(CBKat);
    kat->addWidget(LBKatLabel);
    kat->addWidget(EDKatLabel);
    auto* angle = new QHBoxLayout;
    angle->addWidget(LBAngle);
    angle->addWidget(EdAngle);
    angle->addStretch(1);
    kat->addLayout(angle);
    kat->addWidget(LBDistance);
    kat->addWidget(EDDistance);
    // the categories between the basic panel and the draw sides
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, PNKat);
    EdAngle->setMinimumHeight(EdAngle->GetMinHeight());
    FitHeight(this);

    // The flag is read back after storing, so the enabled state follows what the parameter really
    // holds. The pointer to the parameter is kept in a local because the axis is still looked up
    // from it after the post.
    OnClick(this, CBKat, FInSetup, [this] {
        TQClass_QDChartParameter* param = Param();
        if (!param) return;
        param->SetRecordsBuildXCategories(CBKat->isChecked());
        EnableCategories(param->RecordsBuildXCategories());
        // posted first: a page opened on the parameter's own node goes with the axis' rebuilt nodes
        PropertyChange(203);
        // Must stay the last statement, since the rebuild can take this page with it and no member
        // may be used afterwards. A parameter that is not inside a chart axis has no nodes to
        // rebuild here.
        if (auto* axis = chartpages::EnclosingOf<TQClass_QDChartAxis>(param)) axis->TreeViewUI_RefreshChildNodes(false);
    });
    OnText(this, EDKatLabel, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetCategoriesLabel(TrimRight(EDKatLabel->text()));
        PropertyChange(203);
    });
    OnText(this, EDDistance, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetDistanceFormula(TrimRight(EDDistance->text()));
        PropertyChange(203);
    });
    OnText(this, EdAngle, FInSetup, [this] {
        if (!Param()) return;
        // The angle is kept in tenths of a degree: 45 is stored as 450, and the largest input,
        // 359, as 3590, which fits the 16 bits. SetupEdits divides by 10 again.
        Param()->SetFontAngle(quint16(EdAngle->CheckedIntValue() * 10));
        PropertyChange(202);
    });
    // False stands for the label edit, true for the distance edit, with the same meaning as in
    // EditCategoryMacro. Focus and button both lead to the dialog; the button connection checks
    // FInSetup itself.
    for (bool distance : {false, true}) {
        TQuarvoButtonEdit* edit = distance ? EDDistance : EDKatLabel;
        OnFocusEnter(this, edit, FInSetup, [this, distance] { EditCategoryMacro(distance); });
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this, [this, distance] {
            if (!FInSetup) GuardedCall([this, distance] { EditCategoryMacro(distance); });
        });
    }
}

// The formula and the category settings exclude each other: when the records build the categories,
// the formula is disabled and the three category edits are enabled, otherwise the reverse. Only
// the access changes, the texts stay.
void TQFRM_QDXYChartXAxisParameter::EnableCategories(bool ACategories) {
    Edt_Formula->setEnabled(!ACategories);
    for (QWidget* control : std::initializer_list<QWidget*>{EDKatLabel, EdAngle, EDDistance})
        control->setEnabled(ACategories);
}

void TQFRM_QDXYChartXAxisParameter::EditCategoryMacro(bool ADistance) {
    TQClass_QDChartParameter* param = Param();
    if (!param) return;
    TQuarvoButtonEdit* edit = ADistance ? EDDistance : EDKatLabel;
    // Starts from the text in the edit, not from the parameter. Cancel leaves both as they are.
    QString macro = edit->text();
    if (ExecuteMacroDialog(param, ADistance ? 7 : 6, ADistance ? GetText(6948) : GetText(1941),
                           TEditMacroType::tedmt_formel, macro, GetCenterPos()))
        edit->setText(macro);
}

void TQFRM_QDXYChartXAxisParameter::SetupEdits() {
    // The base page fills its part first. EnableCategories below then has the last word on whether
    // Edt_Formula, a control of the base page, is enabled.
    inherited::SetupEdits();
    const TQClass_QDChartParameter* param = Param();
    if (!param) return;
    InSetup(FInSetup, [&] {
        CBKat->setChecked(param->RecordsBuildXCategories());
        EDKatLabel->setText(param->CategoriesLabel());
        EDDistance->setText(param->DistanceFormula());
        // Whole-number division: a stored 455 shows as 45. Showing it leaves the stored value
        // alone; it is rewritten only when the user changes the angle.
        EdAngle->SetIntValue(param->FontAngle() / 10);
        EnableCategories(param->RecordsBuildXCategories());
    });
    FitHeight(this);
}

} // namespace quarvo
