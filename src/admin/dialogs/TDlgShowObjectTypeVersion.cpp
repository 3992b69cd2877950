#include "admin/dialogs/TDlgShowObjectTypeVersion.h"

#include "admin/commands/AdminFormParts.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TDlgShowObjectTypeVersion::TDlgShowObjectTypeVersion(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("DlgShowObjectTypeVersion"));
    setWindowTitle(GetText(8766));
    auto* Main = new QVBoxLayout(this);
    lbl_Hint = new QLabel(GetText(8765), this);
    lbl_Hint->setObjectName(QStringLiteral("lbl_Hint"));
    lbl_Hint->setWordWrap(true);
    Main->addWidget(lbl_Hint);
    OTList = ListInPanel(this, pan_OT, QStringLiteral("OTList"), 0);
    OTList->setRootIsDecorated(false);
    OTList->setWordWrap(true);
    OTList->setUniformRowHeights(false);
    OTList->AddColumn(quint16(2516), 80);
    OTList->AddColumn(quint16(8764), 40);
    OTList->AddColumn(quint16(8768), 70);
    OTList->AddColumn(quint16(8769), 60);
    OTList->AddColumn(quint16(5293), 200);
    Main->addWidget(pan_OT, 1);
    auto* Buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(GetText(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOK);
    Main->addLayout(Buttons);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    resize(620, 320);
}

void TDlgShowObjectTypeVersion::Fill(const TQClass_ObjectTypeVersionOptionSets& ASets) {
    ObjectTypeVersionOptionSets = &ASets;
    OTList->Clear();
    for (int i = 0; i < ASets.Count(); ++i) {
        const TQClass_ObjectTypeVersionOptionSet* Set = ASets.VersionSet(i);
        if (!Set) continue;
        TQuarvoCxTreeListNode* Row = OTList->AddItem();
        const bool Warning = Set->ErrorType() == TErrorType::et_Warning;
        Row->SetTexts(0, Set->OTLongName());
        Row->SetImageIndex(Warning ? 420 : 93);
        Row->SetTexts(1, GetText(Warning ? 6291 : 2787));
        Row->SetTexts(2, Set->DBVersionStr());
        Row->SetTexts(3, Set->SysVersionStr());
        Row->SetTexts(4, Set->ValidVersionMessage() ? Set->ValidVersionMessage()->GetUIString(CurrentUILanguage)
                                                    : QString());
    }
}

void ShowObjectTypeVersionDialog(TQ_Quarvo* AObjectTypeVersionOptionSets) {
    const auto* Sets = dynamic_cast<const TQClass_ObjectTypeVersionOptionSets*>(AObjectTypeVersionOptionSets);
    if (!Sets) return;
    TDlgShowObjectTypeVersion Dialog(nullptr);
    Dialog.Fill(*Sets);
    ExecModal(Dialog);
}

} // namespace quarvo
