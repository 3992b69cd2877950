/*
 * Lets the user check object types in a tree and packs them into an archive. PrepareNode stores
 * the start type, InitAfterShow then builds the tree, and check marks, clicks and changes of the
 * archive choice lead to SetControlStatus, which decides whether Export can be pressed. The view's
 * nodes point to entries owned by m_SourceColl, and CheckedObjectTypes reads the descriptors back
 * through them. ExportCheckedObjectTypes gathers files in a temporary folder before the archive is
 * written.
 */
#include "editors/management/Meth_LoctypeExport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TObjectTypeEntries.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_UnitSystems.h"
#include "editors/management/ArchiveFileChoice.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFiles.h"
#include "base/EQuarvoError.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMSY_System.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Every node of the view below the parent (the whole view without one), depth first.
void ForEachNode(const TQuarvoTreeView& AView, TQuarvoTreeNode* AParent,
                 const std::function<void(TQuarvoTreeNode*)>& AVisit) {
    // A null parent stands for the root, whose children come from TopLevelNode instead of Items.
    // Count is read once, so AVisit must not add or remove nodes.
    const int Count = AParent ? AParent->Count() : AView.NodeModel()->Root()->Count();
    for (int i = 0; i < Count; ++i) {
        TQuarvoTreeNode* Node = AParent ? AParent->Items(i) : AView.TopLevelNode(i);
        AVisit(Node);
        ForEachNode(AView, Node, AVisit);
    }
}

} // namespace

QString ArchiveLayoutFolder(const QString& ALayoutFolder, const QString& AProgramDataFolder) {
    const QString Layouts = IncludeTrailingPathDelimiter(ALayoutFolder);
    const QString Data = IncludeTrailingPathDelimiter(AProgramDataFolder);
    // Both paths end in a delimiter here, so the program-data folder /data takes in /data/Layouts,
    // which gives Layouts/, but not /data2/Layouts, which gives LAYOUTS/. The length must be truly
    // greater: with equal folders mid would return an empty path and the layouts would get no
    // subfolder.
    if (!AProgramDataFolder.isEmpty() && Layouts.size() > Data.size() && Layouts.startsWith(Data, Qt::CaseInsensitive))
        return Layouts.mid(Data.size());
    return QStringLiteral("LAYOUTS/");
}

TLTExport::TLTExport(QWidget* AOwner)
    : TManagementMethodForm(AOwner), m_SourceColl(std::make_unique<TObjectTypeEntries>()),
      QuarvoTree(CreateRoot<TQClass_QuarvoTree>()) {
    setObjectName(QStringLiteral("LTExport"));
    setWindowTitle(GetText(4127));
    TracingCaption->setText(GetText(4127));
    SetMethodPicture(116);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(10453));
    LBArten = AddLabel(QStringLiteral("LBArten"), GetText(2329));
    TV = new TQuarvoTreeView(this);
    TV->setObjectName(QStringLiteral("TV"));
    TV->setHeaderHidden(true);
    TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV->SetStateImages(CheckStateImages);
    TV->SetImages(PropertyImages);
    TV->SetAutoTraverse({});
    Body->addWidget(TV, 1);
    FileChoice = std::make_unique<TArchiveFileChoice>(this, Body, QStringLiteral("ExportObjectTypes"),
                                                      [this] { SetControlStatus(); });
    auto* Step2 = new QHBoxLayout;
    Step2->addWidget(new QLabel(QStringLiteral("2)"), this));
    lbl_Top3 = new QLabel(GetTextColon(2713), this);
    lbl_Top3->setObjectName(QStringLiteral("lbl_Top3"));
    Step2->addWidget(lbl_Top3);
    cbx_LayoutDir = new QCheckBox(this);
    cbx_LayoutDir->setObjectName(QStringLiteral("cbx_LayoutDir"));
    // Without a configuration the window still opens, with an empty folder name in the caption,
    // and the export skips the layouts even when the box is checked.
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    cbx_LayoutDir->setText(GetTextFmt(5473, {System ? System->LayoutFolder() : QString()}));
    Step2->addWidget(cbx_LayoutDir, 1);
    Body->addLayout(Step2);
    ButtonOK = AddButton(QStringLiteral("ButtonOK"), 2438);
    ButtonCancel = AddButton(QStringLiteral("ButtonCancel"), 1659);
    ButtonOK->setEnabled(false);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ExportCheckedObjectTypes(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(TV, &TQuarvoTreeView::NodeStateToggled, this, [this] { GuardedCall([&] { SetControlStatus(); }); });
    connect(TV, &TQuarvoTreeView::NodeClicked, this, [this] { GuardedCall([&] { SetControlStatus(); }); });
    resize(480, 520);
}

TLTExport::~TLTExport() {
    // the tree's nodes leave the view before the entries their view nodes point to
    QuarvoTree.reset();
    // TV is a child widget, which the base class destroys only after the members of this class,
    // m_SourceColl among them, are gone. Cleared here, it holds no nodes with pointers to freed
    // entries.
    TV->Clear();
}

bool TLTExport::PrepareNode() {
    if (auto* Node = dynamic_cast<TQOMSY_ObjectType*>(QOMClass())) {
        m_SourceDesc = Node->ObjectTypeDesc;
        return true;
    }
    return dynamic_cast<TQOMSY_ObjectTypes*>(QOMClass()) != nullptr;
}

// Must follow PrepareNode, whose m_SourceDesc goes to the tree builder. Without loaded definitions
// the view stays empty and Export stays disabled.
void TLTExport::InitAfterShow() {
    TV->Clear();
    if (QuarvoObjectTypeDefinitions) {
        QuarvoObjectTypeDefinitions->BuildObjectTypesTV(SystemLibraryFolder(), *QuarvoTree, *m_SourceColl, m_SourceDesc,
                                                        5);
        QuarvoTree->ItemsToTreeView(TV->TreeViewHandler(), false);
    }
    if (TQuarvoTreeNode* First = TV->TopLevelNode(0)) {
        First->SetExpanded(true);
        TV->expandRecursively(TV->IndexOfNode(First));
    }
    SetControlStatus();
}

void TLTExport::CheckedObjectTypes(TStringList& ADescriptors) const {
    ForEachNode(*TV, nullptr, [&](TQuarvoTreeNode* Node) {
        // State 1 is the check mark. A checked node whose Data is no TObjectTypeEntry adds no
        // descriptor.
        if (Node->StateIndex() != 1) return;
        if (auto* Entry = dynamic_cast<TObjectTypeEntry*>(Node->Data())) ADescriptors.Add(Entry->LTPDesc);
    });
}

void TLTExport::SetControlStatus() {
    // FileChoice is still null while its own constructor runs. A callback from there ends here,
    // before ButtonOK, which is created later, is used.
    if (!FileChoice) return;
    FileChoice->RefreshState();
    TStringList Checked;
    CheckedObjectTypes(Checked);
    ButtonOK->setEnabled(Checked.Count() > 0 && FileChoice->FolderExists());
}

void TLTExport::ExportCheckedObjectTypes() {
    TStringList ObjectTypes;
    CheckedObjectTypes(ObjectTypes);
    if (ObjectTypes.Count() == 0) return;
    QTemporaryDir Work(QDir::tempPath() + QStringLiteral("/OTEXPORT-XXXXXX"));
    if (!Work.isValid()) throw EQuarvoError::CreateResFmt(1709, {Work.path()}, TQuarvoErrorCategorie::EC_IOError);
    const QString Folder = IncludeTrailingPathDelimiter(Work.path());
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    if (cbx_LayoutDir->isChecked() && System) {
        // The layouts keep their path relative to the program-data folder, so the target can be
        // several levels deep and has to exist before files are copied into it.
        const QString Target = Folder + ArchiveLayoutFolder(System->LayoutFolder(), System->ProgramDataFolder());
        QDir().mkpath(Target);
        CopyFolderFiles(System->LayoutFolder(), Target, QStringLiteral("*.QLO"), false, 2, false, false);
    }
    if (QuarvoUnitSystemsHolder && QuarvoObjectTypeDefinitions)
        QuarvoUnitSystemsHolder->ExportUsedUnitSystems(*QuarvoObjectTypeDefinitions, ObjectTypes,
                                                       Folder + QStringLiteral("QUARVOUNITSSYSTEMS.SYS"));
    // Comes last, because the work folder must hold the layouts and unit systems by the time it is
    // packed. An exception here skips the message and passes to the GuardedCall of the click
    // handler.
    ExportObjectTypes(ObjectTypes, Folder, FileChoice->FileName(), QString());
    MsgDlgRes(10426, 5855, TMsgDlgType::mtInformation);
}

} // namespace quarvo
