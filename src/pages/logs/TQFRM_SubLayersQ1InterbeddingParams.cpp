/*
 * Two spin edits show and change two limits of one parameter object. SetupEdits carries the stored
 * values into the edits, and the text handlers installed by the constructor carry each edit back,
 * held in range, and post the change. Both directions share FInSetup: it is raised while the edits
 * are filled by code, so that a fill is not taken for user input. The height changes its unit on
 * the way, divided by ten when loaded and multiplied by ten when stored.
 */
#include "pages/logs/TQFRM_SubLayersQ1InterbeddingParams.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_LogLayers.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_SubLayersQ1InterbeddingParams)

namespace {
// The spin setup, the loading and the storing all take these bounds. The length limits set in the
// constructor, two characters for the count and three for the height, just fit 20 and 100, so a
// longer maximum needs a longer limit there too.
constexpr int MinAnzahl = 2, MaxAnzahl = 20;
constexpr int MinHeightMm = 5, MaxHeightMm = 100;

// The edit's value held inside [AMin, AMax] and rounded.
int ClampedRounded(const TQuarvoSpinEdit* AEdit, int AMin, int AMax) {
    // Whole-number bounds mean that rounding after the clamp cannot leave the range: for the
    // height 150 gives 100, 5.5 gives 6 and 4.8 gives 5.
    return int(std::lround(std::clamp(AEdit->Value(), double(AMin), double(AMax))));
}
} // namespace

TQFRM_SubLayersQ1InterbeddingParams::TQFRM_SubLayersQ1InterbeddingParams(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBRestriction(NamedWidget<TQuarvoLabel>(this, "LBRestriction")),
      LBAnzahl(NamedWidget<TQuarvoLabel>(this, "LBAnzahl")), EDAnzahl(NamedWidget<TQuarvoSpinEdit>(this, "EDAnzahl")),
      Bevel1(NamedWidget<TQuarvoBevel>(this, "Bevel1")), LBHeight(NamedWidget<TQuarvoLabel>(this, "LBHeight")),
      EDHeight(NamedWidget<TQuarvoSpinEdit>(this, "EDHeight")), LBmm(NamedWidget<TQuarvoLabel>(this, "LBmm")) {
    LBRestriction->setText(GetText(3215) + QLatin1Char(':'));
    LBRestriction->SetWordWrap(true);
    LBAnzahl->setText(GetText(3212) + QLatin1Char(':'));
    chartpages::SetupIntSpin(EDAnzahl, MinAnzahl, MaxAnzahl);
    EDAnzahl->setMaxLength(2);
    LBHeight->setText(GetText(3214) + QLatin1Char(':'));
    LBHeight->SetWordWrap(true);
    chartpages::SetupIntSpin(EDHeight, MinHeightMm, MaxHeightMm);
    EDHeight->setMaxLength(3);
    LBmm->setText(QStringLiteral("mm"));
    // a row lower than the edits need would leave their spin buttons unplaced
    for (TQuarvoSpinEdit* spin : {EDAnzahl, EDHeight}) spin->setMinimumHeight(spin->GetMinHeight());

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBRestriction);
    auto* count = new QGridLayout;
    count->addWidget(LBAnzahl, 0, 0);
    count->addWidget(EDAnzahl, 0, 1);
    count->setColumnStretch(2, 1);
    outer->addLayout(count);
    outer->addWidget(Bevel1);
    outer->addWidget(LBHeight);
    auto* height = new QGridLayout;
    height->addWidget(EDHeight, 0, 0);
    height->addWidget(LBmm, 0, 1);
    height->setColumnStretch(2, 1);
    outer->addLayout(height);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, EDAnzahl, FInSetup, [this] {
        if (!Params()) return;
        // At most 20 arrives here, so the narrowing to a byte loses nothing.
        Params()->SetPVByte(1, quint8(ClampedRounded(EDAnzahl, MinAnzahl, MaxAnzahl)));
        PropertyChange(203);
    });
    OnText(this, EDHeight, FInSetup, [this] {
        if (!Params()) return;
        // Rounding comes before the factor, so only whole millimetres are stored: 12.4 becomes 12
        // and then 120. The largest result is 1000, well within 16 bits.
        Params()->SetPVWord16(2, quint16(ClampedRounded(EDHeight, MinHeightMm, MaxHeightMm) * 10));
        PropertyChange(203);
    });
}

TQClass_SubLayersQ1InterbeddingParams* TQFRM_SubLayersQ1InterbeddingParams::Params() const {
    // Null without an object and for an object of another class; the callers then neither load nor
    // store.
    return dynamic_cast<TQClass_SubLayersQ1InterbeddingParams*>(FPropQuarvo);
}

void TQFRM_SubLayersQ1InterbeddingParams::SetupEdits() {
    const TQClass_SubLayersQ1InterbeddingParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] {
        EDAnzahl->SetIntValue(std::clamp(int(params->MaxAnzahl()), MinAnzahl, MaxAnzahl));
        // Integer division drops the tenths: a stored 125 shows as 12, and a stored 30 gives 3 and
        // shows as 5. The object keeps its own value until the user edits.
        EDHeight->SetIntValue(std::clamp(params->MinBlockHeight() / 10, MinHeightMm, MaxHeightMm));
    });
}

void TQFRM_SubLayersQ1InterbeddingParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help mode, filled in under FInSetup so that they do not reach a bound
    // object.
    InSetup(FInSetup, [&] {
        EDAnzahl->SetIntValue(3);
        EDHeight->SetIntValue(20);
    });
}

} // namespace quarvo
