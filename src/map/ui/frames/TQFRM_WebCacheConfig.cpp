#include "map/ui/frames/TQFRM_WebCacheConfig.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_PortalConfig.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_WebCacheConfig)

namespace {

constexpr quint16 WebCacheChange = 299;

} // namespace

TQFRM_WebCacheConfig::TQFRM_WebCacheConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_ExpirationTime(NamedWidget<TQuarvoLabel>(this, "LB_ExpirationTime")),
      Edit_ExpirationTime(NamedWidget<TQuarvoSpinEdit>(this, "Edit_ExpirationTime")),
      Check_RenewExpiration(NamedWidget<TQuarvoCheckBox>(this, "Check_RenewExpiration")),
      LB_RefreshExpiration(NamedWidget<TQuarvoLabel>(this, "LB_RefreshExpiration")) {
    LB_ExpirationTime->setText(GetTextColon(10182));
    Edit_ExpirationTime->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    Edit_ExpirationTime->SetMinValue(0);
    Edit_ExpirationTime->SetMaxValue(double(std::numeric_limits<quint32>::max()));
    // the edit places its spin button only when it is at least that high
    Edit_ExpirationTime->setMinimumHeight(Edit_ExpirationTime->GetMinHeight());
    LB_RefreshExpiration->setWordWrap(true);
    auto* grid = new QGridLayout;
    grid->addWidget(LB_ExpirationTime, 0, 0);
    grid->addWidget(Edit_ExpirationTime, 0, 1);
    grid->addWidget(Check_RenewExpiration, 1, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(LB_RefreshExpiration, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);

    // the hint follows the typing also during set-up; the value is written only outside it
    connect(Edit_ExpirationTime, &QLineEdit::textChanged, this, [this] { RefreshHint(); });
    OnText(this, Edit_ExpirationTime, FInSetup, [this] {
        if (!Config()) return;
        const double minutes = std::round(Edit_ExpirationTime->CheckedValue());
        Config()->SetExpirationTime(quint32(std::max(0.0, minutes)));
        PropertyChange(WebCacheChange);
    });
    OnClick(this, Check_RenewExpiration, FInSetup, [this] {
        if (!Config()) return;
        Config()->SetRenewExpirationTime(Check_RenewExpiration->isChecked());
        PropertyChange(WebCacheChange);
    });
}

TQClass_WebCacheConfig* TQFRM_WebCacheConfig::Config() const {
    return dynamic_cast<TQClass_WebCacheConfig*>(FPropQuarvo);
}

void TQFRM_WebCacheConfig::SetupEdits() {
    const TQClass_WebCacheConfig* config = Config();
    if (!config) return;
    InSetup(FInSetup, [&] {
        Check_RenewExpiration->setChecked(config->RenewExpirationTime());
        Edit_ExpirationTime->SetValue(config->ExpirationTime());
        RefreshHint();
    });
}

void TQFRM_WebCacheConfig::RefreshHint() {
    LB_RefreshExpiration->setText(GetTextFmt(10183, {Edit_ExpirationTime->text()}));
}

} // namespace quarvo
