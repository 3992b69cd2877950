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
    QObject::connect(EDF_Names, &QComboBox::activated, EDName, [this](int AIndex) {
        GuardedCall([&] {
            if (AIndex >= 0) EDName->setText(EDF_Names->itemText(AIndex));
        });
    });
}

void TDataSequenceNamePanel::LoadProposals(const QString& ADictionary) {
    EDF_Names->clear();
    const IQuarvoDictionaryRegistration* dictionaries = GetQuarvoDictionaryRegistration();
    if (!dictionaries || ADictionary.isEmpty()) return;
    TStringList proposals;
    dictionaries->GetDefaultLongs(ADictionary, proposals, false);
    for (int i = 0; i < proposals.Count(); ++i) EDF_Names->addItem(proposals.Strings(i));
    EDF_Names->setCurrentIndex(-1);
}

TDlg_SndProfileName::TDlg_SndProfileName(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), Names(this, DataSequenceNameLength) {
    setObjectName(QStringLiteral("Dlg_SndProfileName"));
    auto* ok = new TQuarvoButton(this);
    auto* cancel = new TQuarvoButton(this);
    ok->setText(GetText(1651));
    cancel->setText(GetText(1652));
    ok->setDefault(true);
    auto* grid = new QGridLayout;
    grid->addWidget(Names.LBParam, 0, 0);
    grid->addWidget(Names.EDF_Names, 0, 1);
    grid->addWidget(Names.LBName, 1, 0);
    grid->addWidget(Names.EDName, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(380, 130);
    connect(ok, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
}

TDlg_SndProfileName::~TDlg_SndProfileName() = default;

void TDlg_SndProfileName::showEvent(QShowEvent* Event) {
    TQuarvoSubForm::showEvent(Event);
    GuardedCall([&] {
        if (FProposalsLoaded) return;
        FProposalsLoaded = true;
        Names.LoadProposals(SndNameDict);
    });
}

void TDlg_SndProfileName::ButtonOKClick() {
    const QString name = Names.EDName->text().trimmed();
    if (name.isEmpty()) {
        CheckNewDataSequenceName(name, TStringList());
        return;
    }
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
