#include "pages/charts/TQFRM_QDTimeLineYAxis.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/charts/TQFRM_QDChartParameter.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <cmath>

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
    OnText(this, EdTitle, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetTitle(EdTitle->text());
        PropertyChange(202);
    });
}

TQClass_QDTimeLineYAxis* TQFRM_QDTimeLineYAxis::Axis() const {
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
    InSetup(FInSetup, [&] {
        CBDrawAxis->setChecked(true);
        CBDrawTicks->setChecked(true);
    });
}

// ---- the gathering period of histograms and box plots ----

TQFRM_QDTimeRangeAxisSum::TQFRM_QDTimeRangeAxisSum(QWidget* AOwner) : TQFRM_QDTimeAxisRange(AOwner) {}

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
    : TQ3PropertyFrame(AOwner), PNBasic(NamedPanel(this, "PNBasic")),
      Lab_Formula(NamedWidget<TQuarvoLabel>(PNBasic, "Lab_Formula")),
      LBHint(NamedWidget<TQuarvoLabel>(PNBasic, "LBHint")),
      Edt_Formula(NamedWidget<TQuarvoButtonEdit>(PNBasic, "Edt_Formula")),
      Lab_ShowName(NamedWidget<TQuarvoLabel>(PNBasic, "Lab_ShowName")),
      Edt_ShowName(NamedWidget<TQuarvoEdit>(PNBasic, "Edt_ShowName")), PNKat(NamedPanel(this, "PNKat")),
      CBKat(NamedWidget<TQuarvoCheckBox>(PNKat, "CBKat")), LBKatLabel(NamedWidget<TQuarvoLabel>(PNKat, "LBKatLabel")),
      EDKatLabel(NamedWidget<TQuarvoButtonEdit>(PNKat, "EDKatLabel")),
      LBAngle(NamedWidget<TQuarvoLabel>(PNKat, "LBAngle")), EdAngle(NamedWidget<TQuarvoSpinEdit>(PNKat, "EdAngle")),
      LBDistance(NamedWidget<TQuarvoLabel>(PNKat, "LBDistance")),
      EDDistance(NamedWidget<TQuarvoButtonEdit>(PNKat, "EDDistance")), PNDraw(NamedPanel(this, "PNDraw")),
      LBDraw(NamedWidget<TQuarvoLabel>(PNDraw, "LBDraw")), CBLB(NamedWidget<TQuarvoCheckBox>(PNDraw, "CBLB")),
      CBRT(NamedWidget<TQuarvoCheckBox>(PNDraw, "CBRT")) {
    Lab_Formula->setText(GetTextColon(3050));
    LBHint->setText(GetText(3366));
    LBHint->SetWordWrap(true);
    Edt_Formula->setReadOnly(true);
    Lab_ShowName->setText(GetTextColon(6380));
    CBKat->setText(GetText(4665));
    LBKatLabel->setText(GetTextColon(4666));
    LBAngle->setText(GetTextColon(1202));
    chartpages::SetupIntSpin(EdAngle, 0, 359);
    EdAngle->SetIncrement(5);
    EdAngle->setMaxLength(3);
    LBDistance->setText(GetTextColon(4667));
    LBDistance->SetWordWrap(true);
    LBDraw->setText(GetTextColon(1179));
    CBLB->setText(GetText(1017));
    CBRT->setText(GetText(1019));
    for (TQuarvoButtonEdit* edit : {Edt_Formula, EDKatLabel, EDDistance})
        edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);

    auto* basic = new QVBoxLayout(PNBasic);
    basic->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Lab_Formula, LBHint, Edt_Formula, Lab_ShowName, Edt_ShowName})
        basic->addWidget(control);
    auto* kat = new QVBoxLayout(PNKat);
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
    auto* draw = new QHBoxLayout(PNDraw);
    draw->setContentsMargins(0, 0, 0, 0);
    draw->addWidget(LBDraw);
    draw->addWidget(CBLB);
    draw->addWidget(CBRT);
    draw->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PNBasic);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(PNKat);
    outer->addWidget(PNDraw);
    outer->addStretch(1);
    EdAngle->setMinimumHeight(EdAngle->GetMinHeight());
    FitHeight(this);

    OnFocusEnter(this, Edt_Formula, FInSetup, [this] { EditFormula(); });
    connect(Edt_Formula, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditFormula(); });
    });
    OnText(this, Edt_ShowName, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetTitle(Edt_ShowName->text());
        RefreshClassName();
        PropertyChange(202);
    });
    OnClick(this, CBKat, FInSetup, [this] {
        TQClass_QDChartParameter* param = Param();
        if (!param) return;
        param->SetRecordsBuildXCategories(CBKat->isChecked());
        EnableCategories(param->RecordsBuildXCategories());
        // posted first: a page opened on the parameter's own node goes with the axis' rebuilt nodes
        PropertyChange(203);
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
        Param()->SetFontAngle(quint16(EdAngle->CheckedIntValue() * 10));
        PropertyChange(202);
    });
    for (bool distance : {false, true}) {
        TQuarvoButtonEdit* edit = distance ? EDDistance : EDKatLabel;
        OnFocusEnter(this, edit, FInSetup, [this, distance] { EditCategoryMacro(distance); });
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this, [this, distance] {
            if (!FInSetup) GuardedCall([this, distance] { EditCategoryMacro(distance); });
        });
    }
    OnClick(this, CBLB, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetDrawLeftBottom(CBLB->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBRT, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetDrawRightTop(CBRT->isChecked());
        PropertyChange(202);
    });
}

TQClass_QDChartParameter* TQFRM_QDXYChartXAxisParameter::Param() const {
    return ChartParameterOf(FPropQuarvo);
}

void TQFRM_QDXYChartXAxisParameter::EnableCategories(bool ACategories) {
    Edt_Formula->setEnabled(!ACategories);
    for (QWidget* control : std::initializer_list<QWidget*>{EDKatLabel, EdAngle, EDDistance})
        control->setEnabled(ACategories);
}

void TQFRM_QDXYChartXAxisParameter::EditFormula() {
    TQClass_QDChartParameter* param = Param();
    if (!param) return;
    const auto focusBack = qScopeGuard([this] { SetFocusToTreeView(); });
    QString formula = param->Formula();
    if (!ExecuteMacroDialog(param, 1, GetTextColonSpace(3050) + param->GetUserClassName(), TEditMacroType::tedmt_formel,
                            formula, GetCenterPos()))
        return;
    InSetup(FInSetup, [&] { Edt_Formula->setText(formula); });
    param->SetFormula(Edt_Formula->text());
    PropertyChange(203);
}

void TQFRM_QDXYChartXAxisParameter::EditCategoryMacro(bool ADistance) {
    TQClass_QDChartParameter* param = Param();
    if (!param) return;
    TQuarvoButtonEdit* edit = ADistance ? EDDistance : EDKatLabel;
    QString macro = edit->text();
    if (ExecuteMacroDialog(param, ADistance ? 7 : 6, ADistance ? GetText(6948) : GetText(1941),
                           TEditMacroType::tedmt_formel, macro, GetCenterPos()))
        edit->setText(macro);
}

void TQFRM_QDXYChartXAxisParameter::SetupEdits() {
    const TQClass_QDChartParameter* param = Param();
    if (!param) return;
    InSetup(FInSetup, [&] {
        Edt_ShowName->setText(param->Title());
        Edt_Formula->setText(param->Formula());
        PNDraw->setVisible(param->HasAxisDrawOption());
        CBLB->setChecked(param->DrawLeftBottom());
        CBRT->setChecked(param->DrawRightTop());
        const bool x = param->IsXAxis();
        CBLB->setText(GetText(x ? 1021 : 1017));
        CBRT->setText(GetText(x ? 1020 : 1019));
        CBKat->setChecked(param->RecordsBuildXCategories());
        EDKatLabel->setText(param->CategoriesLabel());
        EDDistance->setText(param->DistanceFormula());
        EdAngle->SetIntValue(param->FontAngle() / 10);
        EnableCategories(param->RecordsBuildXCategories());
    });
    FitHeight(this);
}

void TQFRM_QDXYChartXAxisParameter::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        Edt_Formula->setText(QStringLiteral("$WAS:NO3$"));
        Edt_ShowName->setText(QStringLiteral("Nitrat"));
    });
}

} // namespace quarvo
