/*
 * Ties check boxes to the boolean switches of the edited object, FPropQuarvo, in both directions.
 * SetupEdits copies the stored state into the boxes inside InSetup, and a click writes one switch
 * back and then posts the change. The object is cast to its class at each access, so a page can be
 * given another object without connecting its handlers again. The two template pages share one
 * constructor and one SetupEdits and differ in the virtual Opaque and SetOpaque.
 */
#include "pages/charts/TQFRM_QDChartDesign.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartDesign)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartTemplate)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartTemplateSingleCharts)

TQFRM_QDChartDesign::TQFRM_QDChartDesign(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawPolys(NamedWidget<TQuarvoCheckBox>(this, "CBDrawPolys")),
      CBDrawText(NamedWidget<TQuarvoCheckBox>(this, "CBDrawText")),
      CBDrawSymbols(NamedWidget<TQuarvoCheckBox>(this, "CBDrawSymbols")) {
    CBDrawPolys->setText(GetText(3201));
    CBDrawText->setText(GetText(3464));
    CBDrawSymbols->setText(GetText(3199));
    auto* outer = new QVBoxLayout(this);
    // The boxes get their checked start state before bind connects them, so it is not taken for a
    // user's change. It stands until SetupEdits shows an object.
    for (TQuarvoCheckBox* box : {CBDrawPolys, CBDrawText, CBDrawSymbols}) {
        box->setChecked(true);
        outer->addWidget(box);
    }
    outer->addStretch(1);
    FitHeight(this);
    // The click handler outlives this call of bind, so it holds the box and the setter pointer by
    // value; references to the parameters would dangle.
    const auto bind = [this](TQuarvoCheckBox* ABox, void (TQClass_QDChartDesign::*ASet)(bool)) {
        OnClick(this, ABox, FInSetup, [this, ABox, ASet] {
            if (!Design()) return;
            (Design()->*ASet)(ABox->isChecked());
            PropertyChange(201);
        });
    };
    bind(CBDrawPolys, &TQClass_QDChartDesign::SetDrawPolys);
    bind(CBDrawText, &TQClass_QDChartDesign::SetDrawTexts);
    bind(CBDrawSymbols, &TQClass_QDChartDesign::SetDrawSymbols);
}

TQClass_QDChartDesign* TQFRM_QDChartDesign::Design() const {
    return dynamic_cast<TQClass_QDChartDesign*>(FPropQuarvo);
}

void TQFRM_QDChartDesign::SetupEdits() {
    const TQClass_QDChartDesign* design = Design();
    if (!design) return;
    InSetup(FInSetup, [&] {
        CBDrawPolys->setChecked(design->DrawPolys());
        CBDrawText->setChecked(design->DrawTexts());
        CBDrawSymbols->setChecked(design->DrawSymbols());
    });
}

TQFRM_QDChartTemplate::TQFRM_QDChartTemplate(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBOpaque(NamedWidget<TQuarvoCheckBox>(this, "CBOpaque")) {
    CBOpaque->setText(GetText(3434));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBOpaque);
    outer->addStretch(1);
    FitHeight(this);
    // SetOpaque is virtual and runs at click time, when the whole object is built, so the pie page
    // reaches its own override although it inherits this constructor.
    OnClick(this, CBOpaque, FInSetup, [this] {
        if (!FPropQuarvo) return;
        SetOpaque(CBOpaque->isChecked());
        PropertyChange(201);
    });
}

void TQFRM_QDChartTemplate::SetupEdits() {
    if (!FPropQuarvo) return;
    InSetup(FInSetup, [&] { CBOpaque->setChecked(Opaque()); });
}

// With no object, or one of another class, this is false and the box shows unchecked.
bool TQFRM_QDChartTemplate::Opaque() const {
    const auto* chartTemplate = dynamic_cast<const TQClass_QDChartTemplate*>(FPropQuarvo);
    return chartTemplate && chartTemplate->BackGroundOpaque();
}

void TQFRM_QDChartTemplate::SetOpaque(bool AValue) {
    if (auto* chartTemplate = dynamic_cast<TQClass_QDChartTemplate*>(FPropQuarvo))
        chartTemplate->SetBackGroundOpaque(AValue);
}

// Opaque and SetOpaque must be overridden as a pair with the same cast, so that the box shows the
// switch that a click changes.
bool TQFRM_QDChartTemplateSingleCharts::Opaque() const {
    const auto* pieTemplate = dynamic_cast<const TQClass_QDChartTemplateSingleCharts*>(FPropQuarvo);
    return pieTemplate && pieTemplate->BackGroundOpaque();
}

void TQFRM_QDChartTemplateSingleCharts::SetOpaque(bool AValue) {
    if (auto* pieTemplate = dynamic_cast<TQClass_QDChartTemplateSingleCharts*>(FPropQuarvo))
        pieTemplate->SetBackGroundOpaque(AValue);
}

} // namespace quarvo
