#include "map/ui/frames/TQFRM_VYRA_WebServerSettings.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_WebServerConfig.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_WebServerSettings)

TQFRM_VYRA_WebServerSettings::TQFRM_VYRA_WebServerSettings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")),
      Btn_SaveAsDefaults(NamedWidget<QPushButton>(this, "Btn_SaveAsDefaults")) {
    LBHint->setText(GetText(3044));
    LBHint->setWordWrap(true);
    Btn_SaveAsDefaults->setText(QStringLiteral("Save as default settings"));
    Btn_SaveAsDefaults->setVisible(false);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBHint);
    outer->addWidget(Btn_SaveAsDefaults, 0, Qt::AlignLeft);
    outer->addStretch(1);
    FitHeight(this);
    OnClick(this, Btn_SaveAsDefaults, FInSetup, [this] { Btn_SaveAsDefaultsClick(); });
}

void TQFRM_VYRA_WebServerSettings::SetupEdits() {
    // nothing to show: the configurations are the child nodes
    InSetup(FInSetup, [] {});
}

TQClass_VYRA_WebServerSettings* TQFRM_VYRA_WebServerSettings::Settings() const {
    return dynamic_cast<TQClass_VYRA_WebServerSettings*>(FPropQuarvo);
}

void TQFRM_VYRA_WebServerSettings::Btn_SaveAsDefaultsClick() {
    TQClass_VYRA_WebServerSettings* settings = Settings();
    if (!settings) return;
    QString fileName;
    if (!ExecuteSaveDialogFilter(QStringLiteral("WMS-List (*.lst)|*.lst"), fileName, QStringLiteral("ExportMES"),
                                 false))
        return;
    settings->SaveQuarvoClassToFile(fileName);
}

} // namespace quarvo
