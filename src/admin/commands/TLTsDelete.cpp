#include "admin/commands/TLTsDelete.h"

#include "admin/MethodHeading.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TObjectTypeEntries.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// BuildObjectTypesTV: the system library folder's own definitions, every entry checkable.
constexpr int ListInstalledTypes = 4;
constexpr int MethodIconIndex = 40;

TObjectTypeEntry* EntryOf(const TQuarvoCxTreeListNode* ANode) {
    return ANode ? dynamic_cast<TObjectTypeEntry*>(ANode->Data()) : nullptr;
}

} // namespace

TLTsDelete::TLTsDelete(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("LTsDelete"));
    resize(460, 520);
    auto* Main = new QVBoxLayout(this);
    const TMethodHeading Heading = AddMethodHeading(this, Main, MethodIconIndex);
    MethodIcon = Heading.Icon;
    TracingLabel = Heading.Title;
    LBHelp = Heading.Help;
    Heading.Titles->addStretch(1);
    TV = new TQuarvoCxTreeList(this);
    TV->setObjectName(QStringLiteral("TV"));
    TV->SimpleView();
    TV->AddColumn(QString(), 400);
    TV->setHeaderHidden(true);
    Main->addWidget(TV, 1);
    CB1 = new QCheckBox(this);
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setChecked(true);
    Main->addWidget(CB1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setAutoDefault(false);
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    Main->addLayout(Buttons);

    connect(TV, &TQuarvoCxTreeList::NodeCheckChanged, this, [this] { GuardedCall([&] { SetButtonState(); }); });
    connect(TV, &QAbstractItemView::clicked, this, [this] { GuardedCall([&] { SetButtonState(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    InitMethodForm();
    CreateHintsAndTags();
}

TLTsDelete::~TLTsDelete() {
    DoneMethodForm();
}

void TLTsDelete::InitMethodForm() {
    if (!TV) return;
    FSourceColl = std::make_unique<TObjectTypeEntries>();
    QuarvoTree = CreateRoot<TQClass_QuarvoTree>();
    TV->Root()->SetCheckGroup(true);
}

void TLTsDelete::DoneMethodForm() {
    // the nodes point to the entries
    if (TV) TV->Clear();
    FSourceColl.reset();
    QuarvoTree.reset();
}

void TLTsDelete::CreateHintsAndTags() {
    if (!ButtonCancel) return;
    setWindowTitle(GetText(8752));
    TracingLabel->setText(GetText(8752));
    LBHelp->setText(GetText(8753));
    CB1->setText(GetText(2500));
    ButtonOK->setText(GetText(3628));
    ButtonCancel->setText(GetText(1659));
}

bool TLTsDelete::PrepareNode() {
    return dynamic_cast<TQOMSY_ObjectTypes*>(QOMClass()) != nullptr;
}

void TLTsDelete::InitAfterShow() {
    TV->Clear();
    FSourceColl->Clear();
    QuarvoTree = CreateRoot<TQClass_QuarvoTree>();
    auto Lister = CreateRoot<TQClass_ObjectTypeDefinitions>();
    (QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions : Lister.get())
        ->BuildObjectTypesTV(SystemLibraryFolder(), *QuarvoTree, *FSourceColl, QString(), ListInstalledTypes);
    TV->Root()->SetCheckGroup(true);
    TV->BuildFromQuarvoTree(QuarvoTree.get(), {TQuarvoTreeBuildOption::gtbo_CheckGroup});
    for (TQuarvoCxTreeListNode* Node : TV->AllNodes()) Node->SetChecked(false);
    TV->expandAll();
    SetButtonState();
}

void TLTsDelete::SetButtonState() {
    bool AnyChecked = false;
    for (const TQuarvoCxTreeListNode* Node : TV->AllNodes())
        if (Node->Checked()) {
            AnyChecked = true;
            break;
        }
    ButtonOK->setEnabled(AnyChecked);
}

QStringList TLTsDelete::CheckedDescriptors() const {
    QStringList Descriptors;
    for (const TQuarvoCxTreeListNode* Node : TV->AllNodes())
        if (Node->Checked())
            if (const TObjectTypeEntry* Entry = EntryOf(Node)) Descriptors << Entry->LTPDesc;
    return Descriptors;
}

void TLTsDelete::ButtonOKClick() {
    const QStringList Descriptors = CheckedDescriptors();
    if (Descriptors.isEmpty() || !QuarvoObjectTypeDefinitions) return;
    try {
        for (const QString& Descriptor : Descriptors)
            QuarvoObjectTypeDefinitions->DeleteObjectTypeFromConfiguration(Descriptor, CB1->isChecked());
    } catch (...) {
        // the object types removed before the error are gone from the library: the tree shows that
        RefreshNodes();
        throw;
    }
    RefreshNodes();
    MsgDlgRes(8754, 1749, TMsgDlgType::mtInformation);
    done(mrOk);
}

void TLTsDelete::RefreshNodes() {
    if (!QOMSY_System) return;
    if (TQOM_Elementar* Dictionaries = QOMSY_System->GetSystemClass(TQOMSY_Dictionaries::Class()))
        Dictionaries->Refresh(false, false);
    if (TQOM_Elementar* ObjectTypes = QOMSY_System->GetSystemClass(TQOMSY_ObjectTypes::Class()))
        ObjectTypes->Refresh(true, false);
}

void RegisterObjectTypeRemovalClass() {
    RegisterMethodWindowClass(QStringLiteral("TLTsDelete"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TLTsDelete(AOwner); });
}

} // namespace quarvo
