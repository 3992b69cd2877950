// The new design profile of TDlg_DesignProfile.h.
#include "editors/objectdata/TDlg_DesignProfile.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

// Asks for the name and depth boundaries of a new design profile. The constructor loads the name
// proposals, ButtonOKClick accepts a trimmed name only after it passes the check against
// CompareNameList, and DepthKind reads the choice from the radio buttons. ExecuteDesignProfileDlg
// ties these together and copies the results out after OK.
TDlg_DesignProfile::TDlg_DesignProfile(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), Names(this, DataSequenceNameLength), GBDepthB(new TQuarvoGroupBox(this)),
      RBSingleLayer(new TQuarvoRadioButton(GBDepthB)), RBDoubleLayer(new TQuarvoRadioButton(GBDepthB)),
      RBUser(new TQuarvoRadioButton(GBDepthB)) {
    setObjectName(QStringLiteral("Dlg_DesignProfile"));
    setWindowTitle(GetText(3355));
    GBDepthB->setTitle(GetText(3357));
    RBSingleLayer->setText(GetText(3358));
    RBDoubleLayer->setText(GetText(3360));
    RBUser->setText(GetText(1280));
    RBUser->setChecked(true);
    auto* depth = new QVBoxLayout(GBDepthB);
    for (TQuarvoRadioButton* button : {RBSingleLayer, RBDoubleLayer, RBUser}) depth->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Names.NewLayout());
    layout->addWidget(GBDepthB);
    layout->addLayout(NewNameDialogButtons(this, [this] { ButtonOKClick(); }));
    resize(380, 240);
    Names.LoadProposals(QStringLiteral("Q1SNDNAM"));
}

TDlg_DesignProfile::~TDlg_DesignProfile() = default;

int TDlg_DesignProfile::DepthKind() const {
    // With RBDoubleLayer checked, the first test fails and the second gives 2; RBUser is never
    // asked and falls through to 0.
    return RBSingleLayer->isChecked() ? 1 : RBDoubleLayer->isChecked() ? 2 : 0;
}

void TDlg_DesignProfile::ButtonOKClick() {
    const QString name = Names.EDName->text().trimmed();
    // A rejected name keeps the dialog open and AName unchanged.
    if (!CheckNewDataSequenceName(name, CompareNameList ? *CompareNameList : TStringList())) return;
    AName = name;
    done(mrOk);
}

bool ExecuteDesignProfileDlg(const TStringList& ACompareNameList, bool ADisableDepth, QString& AName, int& ADepthKind) {
    TDlg_DesignProfile dialog(nullptr);
    dialog.CompareNameList = &ACompareNameList;
    // The constructor checks RBUser, so with the group disabled the user cannot change it and
    // DepthKind yields 0.
    dialog.GBDepthB->setEnabled(!ADisableDepth);
    dialog.MoveToParentCenter();
    // Cancelling leaves AName and ADepthKind as the caller passed them.
    if (ExecModal(dialog) != mrOk) return false;
    AName = dialog.AName;
    ADepthKind = dialog.DepthKind();
    return true;
}

} // namespace quarvo
