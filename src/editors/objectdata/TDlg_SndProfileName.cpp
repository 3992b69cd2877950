// The data-sequence name of TDlg_SndProfileName.h.
#include "editors/objectdata/TDlg_SndProfileName.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/IQuarvoDictionaries.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

// The comparison is case-sensitive and trims nothing, so "Layer" and "layer" count as two names.
// Callers pass a name that is already trimmed, as ButtonOKClick does.
bool CheckNewDataSequenceName(const QString& AName, const TStringList& ACompareNameList) {
    if (AName.isEmpty()) {
        MsgDlg(GetText(1643), GetText(1635), TMsgDlgType::mtWarning);
        return false;
    }
    for (int i = 0; i < ACompareNameList.Count(); ++i)
        if (ACompareNameList.Strings(i) == AName) {
            MsgDlg(GetText(1644), GetText(1635), TMsgDlgType::mtWarning);
            return false;
        }
    return true;
}

TDataSequenceNamePanel::TDataSequenceNamePanel(QWidget* AParent, int AMaxLength)
    : LBParam(new TQuarvoLabel(AParent)), EDF_Names(new TQuarvoCBDropDownList(AParent)),
      LBName(new TQuarvoLabel(AParent)), EDName(new TQuarvoEdit(AParent)) {
    EDF_Names->setObjectName(QStringLiteral("EDF_Names"));
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setMaxLength(AMaxLength);
    LBParam->setText(GetTextColon(3050));
    LBName->setText(GetTextColon(3356));
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // LoadProposals can fill and reset the list without overwriting the name. The lambda keeps the
    // panel's address: the panel must stay where it was built.
    QObject::connect(EDF_Names, &QComboBox::activated, EDName, [this](int AIndex) {
        GuardedCall([&] {
            if (AIndex >= 0) EDName->setText(EDF_Names->itemText(AIndex));
        });
    });
}

QGridLayout* TDataSequenceNamePanel::NewLayout() const {
    auto* grid = new QGridLayout;
    grid->addWidget(LBParam, 0, 0);
    grid->addWidget(EDF_Names, 0, 1);
    grid->addWidget(LBName, 1, 0);
    grid->addWidget(EDName, 1, 1);
    return grid;
}

QHBoxLayout* NewNameDialogButtons(TQuarvoSubForm* ADialog, std::function<void()> AOnOK) {
    auto* ok = new TQuarvoButton(ADialog);
    auto* cancel = new TQuarvoButton(ADialog);
    ok->setText(GetText(1651));
    cancel->setText(GetText(1652));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, ADialog, [OnOK = std::move(AOnOK)] { GuardedCall(OnOK); });
    QObject::connect(cancel, &QPushButton::clicked, ADialog,
                     [ADialog] { GuardedCall([&] { ADialog->done(mrCancel); }); });
    return NewRightAlignedRow({ok, cancel});
}

void TDataSequenceNamePanel::LoadProposals(const QString& ADictionary) {
    // Clearing comes before the early return, so without a dictionary the list ends up empty and
    // does not keep the proposals of an earlier call.
    EDF_Names->clear();
    const IQuarvoDictionaryRegistration* dictionaries = GetQuarvoDictionaryRegistration();
    if (!dictionaries || ADictionary.isEmpty()) return;
    TStringList proposals;
    dictionaries->GetDefaultLongs(ADictionary, proposals, false);
    for (int i = 0; i < proposals.Count(); ++i) EDF_Names->addItem(proposals.Strings(i));
    // Qt selects the first item added to an empty list; taking the selection back shows that no
    // proposal has been chosen yet.
    EDF_Names->setCurrentIndex(-1);
}

TDlg_SndProfileName::TDlg_SndProfileName(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), Names(this, DataSequenceNameLength) {
    setObjectName(QStringLiteral("Dlg_SndProfileName"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Names.NewLayout());
    layout->addStretch();
    layout->addLayout(NewNameDialogButtons(this, [this] { ButtonOKClick(); }));
    resize(380, 130);
}

TDlg_SndProfileName::~TDlg_SndProfileName() = default;

void TDlg_SndProfileName::showEvent(QShowEvent* Event) {
    TQuarvoSubForm::showEvent(Event);
    GuardedCall([&] {
        // Loading waits for the first show because SndNameDict is set after construction. The flag
        // is raised before the load, so a load that throws is not repeated at the next show.
        if (FProposalsLoaded) return;
        FProposalsLoaded = true;
        Names.LoadProposals(SndNameDict);
    });
}

void TDlg_SndProfileName::ButtonOKClick() {
    const QString name = Names.EDName->text().trimmed();
    // Empty is tested before OldName: for a new sequence OldName is empty too, and the dialog
    // would otherwise close as cancelled without the message.
    if (name.isEmpty()) {
        CheckNewDataSequenceName(name, TStringList());
        return;
    }
    // The unchanged name is tested before the list, which may contain it; keeping the name would
    // otherwise be reported as a name in use.
    if (name == OldName) {
        done(mrCancel);
        return;
    }
    if (!CheckNewDataSequenceName(name, CompareNameList ? *CompareNameList : TStringList())) return;
    AName = name;
    done(mrOk);
}

bool ExecuteSndProfileNameDlg(const TStringList& ACompareNameList, int ACaption, const QString& ASndNameDict,
                              QString& AName) {
    TDlg_SndProfileName dialog(nullptr);
    dialog.setWindowTitle(GetText(quint16(ACaption)));
    // The dialog keeps a pointer to the caller's list, which has to exist until ExecModal returns.
    dialog.CompareNameList = &ACompareNameList;
    dialog.SndNameDict = ASndNameDict;
    dialog.OldName = AName;
    dialog.Names.EDName->setText(AName);
    dialog.MoveToParentCenter();
    if (ExecModal(dialog) != mrOk || dialog.AName == AName) return false;
    AName = dialog.AName;
    return true;
}

} // namespace quarvo
