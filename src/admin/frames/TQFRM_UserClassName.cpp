#include "admin/frames/TQFRM_UserClassName.h"

#include "admin/AdminPageKit.h"
#include "base/QuarvoTexts.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_UserClassName)

using namespace adminpages;

TQFRM_UserClassName::TQFRM_UserClassName(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(Named(new TQuarvoLabel(this), "LBName")),
      EDName(Named(new TQuarvoEdit(this), "EDName")) {
    setObjectName(QStringLiteral("TQFRM_UserClassName"));
    LBName->SetCaption(GetText(2051) + QLatin1Char(':'));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LBName);
    Layout->addWidget(EDName);
    Layout->addStretch(1);
    connect(EDName, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDNameChange(); }));
    resize(QSize(400, sizeHint().height()));
}

void TQFRM_UserClassName::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
    const TQ_Quarvo* Object = GetPropertyClassObject();
    EDName->setText(Object ? Object->GetUserClassName() : QString());
}

void TQFRM_UserClassName::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // the picture of the help shows a sample and changes no object
    TFrameSetupScope Setup(FInSetup);
    EDName->setText(HelpCtrlClassMode ? QStringLiteral("S3SCHDAT") : QString());
}

void TQFRM_UserClassName::EDNameChange() {
    TQ_Quarvo* Object = GetPropertyClassObject();
    if (!Object) return;
    Object->SetUserClassName(TrimRight(EDName->text()));
    RefreshClassName();
    PropertyChange(208);
}

} // namespace quarvo
