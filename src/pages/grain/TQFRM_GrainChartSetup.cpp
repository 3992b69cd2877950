/*
 * Builds a one-column page over a TQClass_GrainChartSetup and writes a choice into it as soon as
 * it is made. SetupEdits carries the stored values into the controls and the change handlers carry
 * entries back; FInSetup separates the two directions, so the connected handlers stay silent while
 * the page itself moves a control. The rule and area-curve lists are filled from
 * QuarvoGrainConfiguration, and the curve type is left to a sub-page that is handed its own
 * object. SetPropertyClassObject has to come before SetupEdits, which does nothing without a setup
 * object.
 */
#include "pages/grain/TQFRM_GrainChartSetup.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/grain/TQFRM_PolyCurve.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainChartSetup)

TQFRM_GrainChartSetup::TQFRM_GrainChartSetup(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      lbl_Regulation(NamedWidget<TQuarvoLabel>(FramePanel, "lbl_Regulation")),
      ddl_Regulation(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "ddl_Regulation")),
      cbx_ShowCurveAreas(NamedWidget<TQuarvoCheckBox>(FramePanel, "cbx_ShowCurveAreas")),
      ddl_CurveAreas(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "ddl_CurveAreas")),
      lbl_StorageTypeBeyer(NamedWidget<TQuarvoLabel>(FramePanel, "lbl_StorageTypeBeyer")),
      ddl_StorageTypeBeyer(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "ddl_StorageTypeBeyer")),
      lbl_Quality(NamedWidget<TQuarvoLabel>(FramePanel, "lbl_Quality")),
      tbx_Quality(NamedWidget<TQuarvoSpinEdit>(FramePanel, "tbx_Quality")),
      lbl_PolyCurve(NamedWidget<TQuarvoLabel>(FramePanel, "lbl_PolyCurve")) {
    SetAutoClassValid(true);
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(FramePanel);
    lbl_Regulation->setText(GetText(5335));
    cbx_ShowCurveAreas->setText(GetText(5363));
    lbl_StorageTypeBeyer->setText(GetText(8366));
    // The position in this list is the stored value: StorageTypeBeyerChange saves the index and
    // SetupEdits selects by it, so reordering the texts would change the meaning of stored setups.
    ddl_StorageTypeBeyer->addItems({GetText(8363), GetText(8364), GetText(8365)});
    lbl_Quality->setText(GetText(5388));
    tbx_Quality->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    tbx_Quality->SetMinValue(1);
    tbx_Quality->SetMaxValue(10);
    // the calculations' accuracy is not offered on this page
    lbl_Quality->hide();
    tbx_Quality->hide();
    lbl_PolyCurve->setText(GetText(1205));

    auto* Grid = new QGridLayout(FramePanel);
    Grid->setColumnStretch(0, 1);
    // Eight controls take rows 0 to 7, which leaves Row at 8 for the curve-type block. The two
    // hidden quality controls keep their rows but take no height.
    int Row = 0;
    for (QWidget* W : {static_cast<QWidget*>(lbl_Regulation), static_cast<QWidget*>(ddl_Regulation),
                       static_cast<QWidget*>(cbx_ShowCurveAreas), static_cast<QWidget*>(ddl_CurveAreas),
                       static_cast<QWidget*>(lbl_StorageTypeBeyer), static_cast<QWidget*>(ddl_StorageTypeBeyer),
                       static_cast<QWidget*>(lbl_Quality), static_cast<QWidget*>(tbx_Quality)})
        Grid->addWidget(W, Row++, 0);
    // the curve-type page 8 pixels below its caption; the frame panel ends at its bottom
    PolyCurve = static_cast<TQFRM_PolyCurve*>(
        CreateSubFrame(TQFRM_PolyCurve::Class(), FramePanel, QStringLiteral("PolyCurve"), 0, 0));
    auto* Curve = new QVBoxLayout;
    Curve->setSpacing(8);
    Curve->addWidget(lbl_PolyCurve);
    Curve->addWidget(PolyCurve);
    Grid->addLayout(Curve, Row, 0);

    // The configuration is looked up inside the function, so a missing one yields a null
    // collection instead of a null pointer being dereferenced.
    FRegulations = std::make_unique<grainpages::TGrainChoiceList>(ddl_Regulation, []() -> TQ_Quarvo* {
        return QuarvoGrainConfiguration ? QuarvoGrainConfiguration->GetIdents() : nullptr;
    });
    FCurveAreas = std::make_unique<grainpages::TGrainChoiceList>(ddl_CurveAreas, []() -> TQ_Quarvo* {
        return QuarvoGrainConfiguration ? QuarvoGrainConfiguration->GetCurvesAreas() : nullptr;
    });
    // filled lists with nothing chosen: an analysis without a rule or area curves shows none
    for (grainpages::TGrainChoiceList* List : {FRegulations.get(), FCurveAreas.get()}) {
        // Filling and clearing come before the signals are connected, so neither step can reach a
        // change handler.
        List->Fill();
        List->List()->setCurrentIndex(-1);
    }
    connect(ddl_Regulation, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (!FInSetup) GuardedCall([&] { RegulationChange(AIndex); });
    });
    connect(ddl_CurveAreas, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (!FInSetup) GuardedCall([&] { CurveAreasChange(AIndex); });
    });
    connect(ddl_StorageTypeBeyer, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (!FInSetup) GuardedCall([&] { StorageTypeBeyerChange(AIndex); });
    });
    OnClick(this, cbx_ShowCurveAreas, FInSetup, [this] { ShowCurveAreasClick(); });
    grainpages::FitPage(this, FramePanel);
}

TQFRM_GrainChartSetup::~TQFRM_GrainChartSetup() = default;

// Null when no object is set or when it is of another type; the methods below test for that before
// they touch the data.
TQClass_GrainChartSetup* TQFRM_GrainChartSetup::Setup() const {
    return dynamic_cast<TQClass_GrainChartSetup*>(FPropQuarvo);
}

void TQFRM_GrainChartSetup::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_GrainChartSetup* S = Setup();
    PolyCurve->SetPropertyClassObject(S ? S->GetPolyCurve() : nullptr, AParentFrameHandler);
}

void TQFRM_GrainChartSetup::SetupEdits() {
    TQClass_GrainChartSetup* S = Setup();
    if (!S) return;
    InSetup(FInSetup, [&] {
        // Only the value 1 counts as shown. Another value, say 2, unticks the box, disables the
        // list and is stored back as 0, so displaying a setup can change it.
        if (S->ShowCurveAreas() == 1) {
            cbx_ShowCurveAreas->setChecked(true);
            ddl_CurveAreas->setEnabled(true);
            if (!S->GetCurveAreas()->Name().isEmpty()) FCurveAreas->Select(S->GetCurveAreas()->Name());
        } else {
            ddl_CurveAreas->setEnabled(false);
            cbx_ShowCurveAreas->setChecked(false);
            S->SetShowCurveAreas(0);
        }
        if (!S->GetIdent()->Name().isEmpty()) FRegulations->Select(S->GetIdent()->Name());
        ddl_StorageTypeBeyer->setCurrentIndex(S->StorageTypeBeyer());
        PolyCurve->SetupEdits();
    });
}

void TQFRM_GrainChartSetup::SetFrameEditMode(bool EditMode) {
    // The base call has to run first: with ShowCurveAreas at 0 it enables the list, and the lines
    // after it switch the list off again.
    inherited::SetFrameEditMode(EditMode);
    // the edit mode enables every control: the area curves stay off while they are not shown
    if (EditMode)
        if (const TQClass_GrainChartSetup* S = Setup()) ddl_CurveAreas->setEnabled(S->ShowCurveAreas() == 1);
}

void TQFRM_GrainChartSetup::RegulationChange(int AIndex) {
    TQClass_GrainChartSetup* S = Setup();
    // a rule the configuration lacks stays in the list after a configured one is chosen
    if (TQ_Quarvo* Rule = FRegulations->Item(AIndex); S && Rule) S->GetIdent()->AssignClass(Rule);
}

void TQFRM_GrainChartSetup::CurveAreasChange(int AIndex) {
    TQClass_GrainChartSetup* S = Setup();
    if (TQ_Quarvo* Areas = FCurveAreas->Pick(AIndex); S && Areas) S->GetCurveAreas()->AssignClass(Areas);
}

void TQFRM_GrainChartSetup::StorageTypeBeyerChange(int AIndex) {
    // A cleared list signals index -1, which the cast to quint8 would turn into 255; hence the
    // test for a negative index.
    if (TQClass_GrainChartSetup* S = Setup(); S && AIndex >= 0) S->SetStorageTypeBeyer(quint8(AIndex));
}

// Unticking also empties the stored area curves, so ticking the box again starts without a chosen
// set. The closing SetupEdits brings the list's enabled state into line with the new flag.
void TQFRM_GrainChartSetup::ShowCurveAreasClick() {
    TQClass_GrainChartSetup* S = Setup();
    if (!S) return;
    if (cbx_ShowCurveAreas->isChecked()) {
        S->SetShowCurveAreas(1);
    } else {
        S->SetShowCurveAreas(0);
        S->GetCurveAreas()->ResetProperties();
        // the reset set is no configured one: the list shows none, so that choosing a set again takes it
        InSetup(FInSetup, [&] {
            // SetupEdits leaves the selection alone while the flag is 0, so it is cleared here.
            // The combo box signals only a changed index: without the -1, choosing the previous
            // entry again would go unnoticed.
            FCurveAreas->RemoveExtra();
            ddl_CurveAreas->setCurrentIndex(-1);
        });
    }
    SetupEdits();
}

void TQFRM_GrainChartSetup::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    // the base walk reaches the curve-type page inside the frame panel
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Help mode shows the last rule as a sample: with four entries that is index 3, and an empty
    // list is left alone. Under FInSetup the selection does not reach RegulationChange, so the
    // setup keeps its own rule.
    if (HelpCtrlClassMode && ddl_Regulation->count() > 0)
        InSetup(FInSetup, [&] { ddl_Regulation->setCurrentIndex(ddl_Regulation->count() - 1); });
}

} // namespace quarvo
