/*
 * Shows the configuration's version text in an edit, stores every change the user makes to it at
 * once, and passes a chosen file name on to the configuration for its export. Loading runs inside
 * InSetup, so the text set there is not taken for typing by EDVersionChange.
 */
#include "analyses/ui/TQFRM_Ostrel_Config.h"

#include "analyses/TQClass_Ostrel_Config.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_Config)

TQFRM_Ostrel_Config::TQFRM_Ostrel_Config(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBVersion(NamedWidget<TQuarvoLabel>(this, "LBVersion")),
      EDVersion(NamedWidget<TQuarvoEdit>(this, "EDVersion")), BTXML(NamedWidget<TQuarvoButton>(this, "BTXML")) {
    SetAlignClient(true);
    LBVersion->setText(GetTextColon(2806));
    BTXML->setText(GetText(5703));
    LabelEditGrid(this, {{LBVersion, EDVersion}})->addWidget(BTXML, 1, 1, Qt::AlignLeft);
    FitHeight(this);
    connect(EDVersion, &QLineEdit::textChanged, this, [this] { GuardedCall([this] { EDVersionChange(); }); });
    connect(BTXML, &QPushButton::clicked, this, [this] { GuardedCall([this] { BTXMLClick(); }); });
}

TQClass_Ostrel_Config* TQFRM_Ostrel_Config::Config() const {
    // Null both when the page has no object yet and when the object is of another class, so the
    // callers test the result before using it.
    return dynamic_cast<TQClass_Ostrel_Config*>(FPropQuarvo);
}

void TQFRM_Ostrel_Config::SetupEdits() {
    const TQClass_Ostrel_Config* Configuration = Config();
    if (!Configuration) return;
    InSetup(FInSetup, [&] {
        EDVersion->setText(Configuration->ConfigFileVersion());
        BTXML->setEnabled(true);
    });
}

void TQFRM_Ostrel_Config::EDVersionChange() {
    TQClass_Ostrel_Config* Configuration = Config();
    if (FInSetup || !Configuration) return;
    // Only the stored text is trimmed; the edit keeps what was typed, so a blank in the middle of
    // typing is not taken away under the cursor.
    Configuration->SetConfigFileVersion(Trim(EDVersion->text()));
    PropertyChange(203);
}

void TQFRM_Ostrel_Config::BTXMLClick() {
    TQClass_Ostrel_Config* Configuration = Config();
    if (!Configuration) return;
    QString FileName;
    // A false answer from the dialog ends the export before anything is written.
    if (!ExecuteSaveDialogFilter(GetText(8408), FileName, QString(), false)) return;
    Configuration->SaveToClassXMLFile(FileName);
}

} // namespace quarvo
