/*
 * Shows one data-sequence name in four edits and writes each change of text straight into the
 * bound object, so there is no separate apply step. SetPropertyClassObject binds the object and
 * picks the visible rows, SetupEdits copies its values into the edits, and FrameIsValid judges
 * what the object holds, not what the edits show. NameObj() looks the object up anew at each use,
 * so a rebound page works on the new object. FInSetup separates the two directions: while it is
 * set, a changed text is not written back.
 */
#include "admin/frames/TQFRM_DataSequenceNameObj.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/frames/FrameSetupScope.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSequenceNameObj)

TQFRM_DataSequenceNameObj::TQFRM_DataSequenceNameObj(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    setObjectName(QStringLiteral("TQFRM_DataSequenceNameObj"));
    auto* Main = new QVBoxLayout(this);
    auto* Grid = new QGridLayout;
    const auto Edit = [this](const QString& AName) {
        auto* E = new QLineEdit(this);
        E->setObjectName(AName);
        return E;
    };
    tbx_SNDName = Edit(QStringLiteral("tbx_SNDName"));
    tbx_DisplayName = Edit(QStringLiteral("tbx_DisplayName"));
    tbx_ParDesc = Edit(QStringLiteral("tbx_ParDesc"));
    tbx_FDBB_ID = Edit(QStringLiteral("tbx_FDBB_ID"));
    lbl_ParDesc = new QLabel(GetTextColon(9322), this);
    lbl_FDBB_ID = new QLabel(QStringLiteral("FDBB-ID:"), this);
    Grid->addWidget(new QLabel(GetTextColon(8119), this), 0, 0);
    Grid->addWidget(tbx_SNDName, 0, 1);
    Grid->addWidget(new QLabel(GetTextColon(5519), this), 1, 0);
    Grid->addWidget(tbx_DisplayName, 1, 1);
    Grid->addWidget(lbl_ParDesc, 2, 0);
    Grid->addWidget(tbx_ParDesc, 2, 1);
    Grid->addWidget(lbl_FDBB_ID, 3, 0);
    Grid->addWidget(tbx_FDBB_ID, 3, 1);
    Main->addLayout(Grid);
    Main->addStretch(1);
    // Without a global configuration the edits stay enabled; with one, SystemEdit decides. The
    // right is read once, while the page is built.
    const bool MayChange = !QuarvoConfig || QuarvoConfig->GetConfigSystem()->SystemEdit;
    for (QLineEdit* E : {tbx_SNDName, tbx_DisplayName, tbx_ParDesc, tbx_FDBB_ID}) E->setEnabled(MayChange);
    // Connects one edit to one setter. The setter travels as a member pointer, captured by value
    // because the connection outlives the constructor.
    const auto Store = [this](QLineEdit* AEdit, void (TQClass_DataSequenceNameObj::*ASetter)(const QString&),
                              bool ARefreshCaption) {
        connect(AEdit, &QLineEdit::textChanged, this, [this, AEdit, ASetter, ARefreshCaption] {
            if (FInSetup) return;
            GuardedCall([&] {
                // Looked up when the text changes, not when connecting: the constructor runs
                // before any object is bound.
                TQClass_DataSequenceNameObj* Name = NameObj();
                if (!Name) return;
                (Name->*ASetter)(AEdit->text().trimmed());
                if (ARefreshCaption) RefreshClassName();
            });
        });
    };
    // Only this edit refreshes the class name.
    Store(tbx_SNDName, &TQClass_DataSequenceNameObj::SetSNDName, true);
    Store(tbx_DisplayName, &TQClass_DataSequenceNameObj::SetDisplayName, false);
    Store(tbx_ParDesc, &TQClass_DataSequenceNameObj::SetParDesc, false);
    Store(tbx_FDBB_ID, &TQClass_DataSequenceNameObj::SetFDBB_ID, false);
}

TQClass_DataSequenceNameObj* TQFRM_DataSequenceNameObj::NameObj() const {
    return dynamic_cast<TQClass_DataSequenceNameObj*>(GetPropertyClassObject());
}

void TQFRM_DataSequenceNameObj::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_DataSequenceNameObj* Name = NameObj();
    const auto* Holder = Name ? Name->GetParentClass<TQClass_DataSequenceTypesHolder>() : nullptr;
    // Without a bound name, or without a holder above it, this is false and both optional rows are
    // hidden.
    const bool Q1 = Holder && Holder->IsQ1();
    for (QWidget* W : std::initializer_list<QWidget*>{lbl_ParDesc, tbx_ParDesc, lbl_FDBB_ID, tbx_FDBB_ID})
        W->setVisible(Q1);
}

void TQFRM_DataSequenceNameObj::SetupEdits() {
    // Must come before the first setText, whose textChanged would otherwise write the trimmed text
    // back into the object being shown.
    TFrameSetupScope Setup(FInSetup);
    const TQClass_DataSequenceNameObj* Name = NameObj();
    tbx_SNDName->setText(Name ? Name->SNDName() : QString());
    tbx_DisplayName->setText(Name ? Name->DisplayName() : QString());
    tbx_ParDesc->setText(Name ? Name->ParDesc() : QString());
    tbx_FDBB_ID->setText(Name ? Name->FDBB_ID() : QString());
}

bool TQFRM_DataSequenceNameObj::FrameIsValid(bool ShowErrorMessage) {
    const TQClass_DataSequenceNameObj* Name = NameObj();
    const auto* Group = Name ? Name->GetParentClass<TQClass_DataSequenceTypes>() : nullptr;
    // A name without a group cannot be compared, so the page is invalid here, without a message.
    if (!Group) return false;
    // Reports the clash only on request but returns false either way, so a silent check gives the
    // same verdict.
    const auto Duplicate = [&](const QString& AWhat, const QString& AValue) {
        if (ShowErrorMessage) MsgDlg(GetTextFmt(8700, {AWhat, AValue}), GetText(1635), TMsgDlgType::mtError);
        return false;
    };
    if (!Group->CheckUniqueSNDName(Name->SNDName())) return Duplicate(GetText(2174), Name->SNDName());
    // An empty ID is skipped, so two names without one do not clash. The test does not depend on
    // whether the ID row is visible.
    if (!Name->FDBB_ID().isEmpty() && !Group->CheckUniqueFDBB_ID(Name->FDBB_ID()))
        return Duplicate(QStringLiteral("FDBB_ID"), Name->FDBB_ID());
    return true;
}

} // namespace quarvo
