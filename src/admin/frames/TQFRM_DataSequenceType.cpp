/*
 * Edits the name and the GUID of one data-sequence type, storing each typed change at once in the
 * object that DataSequenceType() finds. SetupEdits fills the edits with FInSetup set, so that
 * showing a type does not write to it. The generate button has no store of its own: it changes the
 * GUID edit and relies on that edit's handler.
 */
#include "admin/frames/TQFRM_DataSequenceType.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/frames/FrameSetupScope.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSequenceType)

TQFRM_DataSequenceType::TQFRM_DataSequenceType(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    setObjectName(QStringLiteral("TQFRM_DataSequenceType"));
    auto* Main = new QVBoxLayout(this);
    auto* Form = new QFormLayout;
    tbx_Name = new QLineEdit(this);
    tbx_Name->setObjectName(QStringLiteral("tbx_Name"));
    tbx_GUID = new QLineEdit(this);
    tbx_GUID->setObjectName(QStringLiteral("tbx_GUID"));
    Btn_GenerateGUID = new QToolButton(this);
    Btn_GenerateGUID->setObjectName(QStringLiteral("Btn_GenerateGUID"));
    Btn_GenerateGUID->setToolTip(GetText(8435));
    // Image 70 needs a list of at least 71 entries; with a shorter list or none the button works
    // without an icon.
    if (PropertyImages && PropertyImages->size() > 70) Btn_GenerateGUID->setIcon(PropertyImages->at(70));
    auto* GuidRow = new QHBoxLayout;
    GuidRow->addWidget(tbx_GUID, 1);
    GuidRow->addWidget(Btn_GenerateGUID);
    Form->addRow(GetTextColon(1087), tbx_Name);
    Form->addRow(GetTextColon(9320), GuidRow);
    Main->addLayout(Form);
    Main->addStretch(1);
    connect(tbx_Name, &QLineEdit::textChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            if (TQClass_DataSequenceType* Type = DataSequenceType()) {
                Type->SetName(tbx_Name->text().trimmed());
                // Comes after SetName, so that the refresh meets the new name.
                RefreshClassName();
            }
        });
    });
    connect(tbx_GUID, &QLineEdit::textChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            if (TQClass_DataSequenceType* Type = DataSequenceType()) Type->SetDSTypeGUID(tbx_GUID->text().trimmed());
        });
    });
    // The new text fires textChanged, and the handler above stores it just like a typed GUID.
    connect(Btn_GenerateGUID, &QToolButton::clicked, this, [this] { tbx_GUID->setText(NewGUIDText()); });
}

TQClass_DataSequenceType* TQFRM_DataSequenceType::DataSequenceType() const {
    return dynamic_cast<TQClass_DataSequenceType*>(GetPropertyClassObject());
}

void TQFRM_DataSequenceType::SetupEdits() {
    // Set before the texts; otherwise each setText would run its change handler and store the
    // value again.
    TFrameSetupScope Setup(FInSetup);
    const TQClass_DataSequenceType* Type = DataSequenceType();
    // With no type bound, both edits are emptied instead of keeping the previous type's values.
    tbx_Name->setText(Type ? Type->Name() : QString());
    tbx_GUID->setText(Type ? Type->DSTypeGUID() : QString());
}

} // namespace quarvo
