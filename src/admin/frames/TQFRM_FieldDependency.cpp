/*
 * Shows property 1 of the page's object in a single edit and stores each change as it is typed.
 * SetupEdits loads the text and EDNameChange writes it back; FInSetup separates the two, so that
 * loading does not count as typing. The two derived pages differ only in the label text they pass
 * on.
 */
#include "admin/frames/TQFRM_FieldDependency.h"

#include "base/QuarvoTexts.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/FrameSetupScope.h"

#include <QVBoxLayout>

namespace quarvo {

::quarvo::TQ3PropertyFrameClass TQFRM_FieldDependencyName::Class() {
    // an abstract base: made only through its two descendants
    static const ::quarvo::TQ3PropertyFrameClassInfo Info{QStringLiteral("TQFRM_FieldDependencyName"),
                                                          TQ3PropertyFrame::Class(), nullptr};
    return &Info;
}
QUARVO_FRAME_CLASS_IMPL(TQFRM_FieldDependencyDef)
QUARVO_FRAME_CLASS_IMPL(TQFRM_FieldDependency)

TQFRM_FieldDependencyName::TQFRM_FieldDependencyName(QWidget* AOwner, quint16 ALabel)
    : TQ3PropertyFrame(AOwner), LBName(new TQuarvoLabel(this)), EDName(new TQuarvoEdit(this)) {
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->SetCaption(GetTextColon(ALabel));
    EDName->setObjectName(QStringLiteral("EDName"));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(LBName);
    Layout->addWidget(EDName);
    // The signal textChanged is also raised by setText, hence the test of FInSetup.
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { EDNameChange(); });
    });
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

void TQFRM_FieldDependencyName::SetupEdits() {
    TQ_Quarvo* Object = GetPropertyClassObject();
    if (!Object) return;
    // Must be active before setText, or loading would store the text again, trimmed.
    const TFrameSetupScope Setup(FInSetup);
    EDName->setText(Object->GetPVString(1));
}

void TQFRM_FieldDependencyName::EDNameChange() {
    TQ_Quarvo* Object = GetPropertyClassObject();
    if (!Object) return;
    // Only trailing blanks are removed: " AB " is stored as " AB", while the edit keeps what was
    // typed.
    Object->SetPVString(1, TrimRight(EDName->text()));
    RefreshClassName();
}

TQFRM_FieldDependencyDef::TQFRM_FieldDependencyDef(QWidget* AOwner) : TQFRM_FieldDependencyName(AOwner, 2051) {}

TQFRM_FieldDependency::TQFRM_FieldDependency(QWidget* AOwner) : TQFRM_FieldDependencyName(AOwner, 3470) {}

} // namespace quarvo
