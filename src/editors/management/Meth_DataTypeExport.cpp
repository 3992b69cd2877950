/*
 * Packs chosen measurement data types and the files they depend on into a ZIP archive, and merges
 * such an archive back into the system. Both windows share the helpers at the top: a check list
 * whose nodes point at the data types themselves, a reader of the checked descriptors, and the
 * reduction of a description to those descriptors. The export reduces copies of the global
 * description and registration, while the import reduces the description it loaded and then merges
 * that into the global one. Because the nodes hold plain pointers, the import list has to be
 * cleared before its description is reduced or replaced.
 */
#include "editors/management/Meth_DataTypeExport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_UnitSystems.h"
#include "editors/management/ArchiveFileChoice.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/tree/TQOMSY_System.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

// Both numbers are positions in PropertyImages: this one is the icon of the data types in the
// lists, the next one that of the folder button.
constexpr int ImageDataType = 111;
constexpr int ImageChooseFolder = 129;

// A list of data types as root nodes with check marks (state 1 checked, 2 unchecked), each holding its data type.
TQuarvoTreeView* NewDataTypeList(QWidget* AOwner) {
    auto* View = new TQuarvoTreeView(AOwner);
    View->setObjectName(QStringLiteral("TV"));
    View->setHeaderHidden(true);
    View->setRootIsDecorated(false);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Two image lists work side by side: the state index of a node picks its check mark here, its
    // image index picks the icon beside the name.
    View->SetStateImages(CheckStateImages);
    View->SetImages(PropertyImages);
    return View;
}

// The root data types of the description that pass the test, sorted by display name, as the list's nodes.
void FillDataTypeList(TQuarvoTreeView& AView, const TQClass_MeasurementDescription& ADescription,
                      const std::function<bool(const TQClass_MeasurementDataType&)>& AOffered,
                      const std::function<bool(const TQClass_MeasurementDataType&)>& AChecked) {
    // The old nodes go first, so a second call replaces the list instead of extending it.
    AView.Clear();
    std::vector<TQClass_MeasurementDataType*> Types;
    const TQClass_MeasurementDataTypes& Roots = *ADescription.DataTypes();
    for (int i = 0; i < Roots.Count(); ++i)
        if (TQClass_MeasurementDataType* Type = Roots.DataType(i); Type && AOffered(*Type)) Types.push_back(Type);
    // Names are compared without regard to case, and the stable sort leaves types with equal names
    // in the order of the description. The nodes show a different text, the one with the
    // descriptor, so the visible texts need not be in strict order.
    std::stable_sort(Types.begin(), Types.end(), [](const auto* A, const auto* B) {
        return A->DisplayNameCLDefault().compare(B->DisplayNameCLDefault(), Qt::CaseInsensitive) < 0;
    });
    for (TQClass_MeasurementDataType* Type : Types) {
        auto Node = std::make_unique<TQuarvoTreeNode>(Type->DisplayNameUIWithDescriptor());
        // The node gets the bare pointer. The description must therefore outlive the node, or the
        // list be cleared first.
        Node->SetData(Type);
        Node->SetImageIndex(ImageDataType);
        Node->SetStateIndex(AChecked(*Type) ? 1 : 2);
        // Inserting at the present count appends the node, which keeps the sorted order.
        AView.NodeModel()->Insert(nullptr, AView.NodeModel()->Root()->Count(), std::move(Node));
    }
}

// The descriptors of the checked nodes, in list order.
void CheckedDescriptors(const TQuarvoTreeView& AView, TStringList& ADescriptors) {
    for (int i = 0; i < AView.NodeModel()->Root()->Count(); ++i) {
        const TQuarvoTreeNode* Node = AView.TopLevelNode(i);
        // A node whose data is no data type is passed over, as is one in state 2.
        if (auto* Type = dynamic_cast<TQClass_MeasurementDataType*>(Node->Data()); Type && Node->StateIndex() == 1)
            ADescriptors.Add(Type->Descriptor());
    }
}

// Removes every root data type of the description that the list does not hold.
void KeepOnlyDataTypes(TQClass_MeasurementDescription& ADescription, const TStringList& AKeep) {
    // The descriptors are collected first and deleted afterwards, because a deletion inside the
    // index loop would shift the types still to be visited. With roots A, B and C and B to be
    // kept, the loop sees all three and Remove holds A and C. An empty AKeep removes every root
    // type.
    TStringList Remove;
    const TQClass_MeasurementDataTypes& Roots = *ADescription.DataTypes();
    for (int i = 0; i < Roots.Count(); ++i)
        if (AKeep.IndexOf(Roots.DataType(i)->Descriptor()) < 0) Remove.Add(Roots.DataType(i)->Descriptor());
    for (const QString& Descriptor : Remove) ADescription.DATATYPE_COMPLEX_DeleteDataType(Descriptor);
}

// The system node of that class, refreshed without expanding.
void RefreshSystemNode(TQOMSY_System* ASystem, TQ_QuarvoClass ANodeClass) {
    // Without a system tree, or without a node of that class in it, there is nothing to refresh
    // and the call does nothing.
    if (!ASystem) return;
    if (TQOM_Elementar* Node = ASystem->GetSystemClass(ANodeClass)) Node->Refresh(false, true);
}

// QTemporaryDir replaces the six X by characters that make the folder name unique, so windows that
// are open at the same time do not share a folder.
QString WorkFolderTemplate() {
    return QDir::tempPath() + QStringLiteral("/QUADT-XXXXXX");
}

} // namespace

// ---- export

TDTExport::TDTExport(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("DTExport"));
    setWindowTitle(GetText(8330));
    TracingCaption->setText(GetText(8330));
    SetMethodPicture(133);
    // the help text above the archive row asks for the archive too
    lbl_Help = new TClickLabel(this);
    lbl_Help->setObjectName(QStringLiteral("lbl_Help"));
    lbl_Help->setText(GetText(8334));
    lbl_Help->setWordWrap(true);
    Body->addWidget(lbl_Help);
    // The archive row reports back through the callback, so that the Export button follows a
    // change of the archive name.
    FileChoice = std::make_unique<TArchiveFileChoice>(this, Body, QStringLiteral("MeasurementDataTypes"),
                                                      [this] { SetControlStatus(); });
    connect(lbl_Help, &TClickLabel::clicked, this, [this] { GuardedCall([&] { FileChoice->ChooseFile(); }); });
    LBArten = AddLabel(QStringLiteral("LBArten"), GetTextColon(8336));
    TV = NewDataTypeList(this);
    Body->addWidget(TV, 1);
    ButtonOK = AddButton(QStringLiteral("ButtonOK"), 2438);
    ButtonCancel = AddButton(QStringLiteral("ButtonCancel"), 1659);
    ButtonOK->setDefault(true);
    // Stays disabled until SetControlStatus finds a checked data type and an existing target
    // folder.
    ButtonOK->setEnabled(false);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ExportCheckedDataTypes(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // A toggled mark and a plain click both end in SetControlStatus. It counts the marks anew each
    // time, so being called twice for one action changes nothing.
    connect(TV, &TQuarvoTreeView::NodeStateToggled, this, [this] { GuardedCall([&] { SetControlStatus(); }); });
    connect(TV, &TQuarvoTreeView::NodeClicked, this, [this] { GuardedCall([&] { SetControlStatus(); }); });
    resize(440, 480);
}

// Defined here and not in the header, because the unique_ptr needs the complete TArchiveFileChoice
// to delete it and the header only declares that class.
TDTExport::~TDTExport() = default;

bool TDTExport::PrepareNode() {
    if (!QuarvoMeasurementDescription) return false;
    if (auto* Node = dynamic_cast<TQOMSY_DataType*>(QOMClass())) {
        // Kept for InitAfterShow, which checks the type with this descriptor. Started from the
        // data-types node, the window has no start type.
        m_SourceDesc = Node->DataTypeDesc;
        return true;
    }
    return dynamic_cast<TQOMSY_DataTypes*>(QOMClass()) != nullptr;
}

// Has to run after PrepareNode, since the initial check marks depend on m_SourceDesc.
void TDTExport::InitAfterShow() {
    if (QuarvoMeasurementDescription)
        FillDataTypeList(
            *TV, *QuarvoMeasurementDescription,
            [](const TQClass_MeasurementDataType& AType) { return !AType.Option_System() || AType.CanChangeSystemDT(); },
            [this](const TQClass_MeasurementDataType& AType) { return AType.Descriptor() == m_SourceDesc; });
    SetControlStatus();
}

void TDTExport::CheckedDataTypes(TStringList& ADescriptors) const {
    CheckedDescriptors(*TV, ADescriptors);
}

void TDTExport::SetControlStatus() {
    // The callback given to the archive row leads here too. While that object is still being
    // constructed the pointer is null and the buttons do not exist yet, so the call must end here.
    if (!FileChoice) return;
    FileChoice->RefreshState();
    TStringList Checked;
    CheckedDataTypes(Checked);
    ButtonOK->setEnabled(Checked.Count() > 0 && FileChoice->FolderExists());
}

void TDTExport::ExportCheckedDataTypes() {
    if (!QuarvoMeasurementDescription || !QuarvoDictionaryRegistration) return;
    TStringList Chosen;
    CheckedDataTypes(Chosen);
    // Work is a local object: its destructor removes the folder with all copied files when the
    // method returns early, throws or ends normally.
    QTemporaryDir Work(WorkFolderTemplate());
    if (!Work.isValid()) throw EQuarvoError::CreateResFmt(1709, {Work.path()}, TQuarvoErrorCategorie::EC_IOError);
    const QString Folder = IncludeTrailingPathDelimiter(Work.path());
    const QString Syslib = SystemLibraryFolder();
    TStringList Files;

    // 1. The description reduced to the chosen data types, without the built-in one.
    std::unique_ptr<TQ_Quarvo> Copy = QuarvoMeasurementDescription->CreateCopy();
    // Copy keeps the ownership, and Description is a typed view of the same object that must not
    // be deleted separately.
    auto* Description = dynamic_cast<TQClass_MeasurementDescription*>(Copy.get());
    if (!Description) return;
    Description->DESCRIPTION_DeleteSystemDataTypes();
    KeepOnlyDataTypes(*Description, Chosen);

    // 2. to 4. The dictionaries they use: the registration reduced to them, their files copied.
    TStringList Dictionaries;
    // Asked after the reduction, so that dictionaries used just by data types that were not chosen
    // stay out of the archive.
    Description->DICT_COMPLEX_GetList(Dictionaries);
    std::unique_ptr<TQ_Quarvo> RegistrationCopy = QuarvoDictionaryRegistration->CreateCopy();
    auto* Registration = dynamic_cast<TQClass_DictionaryRegistration*>(RegistrationCopy.get());
    if (!Registration) return;
    // Collected first and removed afterwards, for the same reason as in KeepOnlyDataTypes:
    // removing inside the loop would shift the items not yet looked at.
    TStringList Unused;
    for (int i = 0; i < Registration->RegistrationItems()->Count(); ++i) {
        const QString Descriptor = Registration->RegistrationItems()->Item(i)->Descriptor();
        if (Dictionaries.IndexOf(Descriptor) < 0) Unused.Add(Descriptor);
    }
    for (const QString& Descriptor : Unused) Registration->RemoveRegistrationItemByDescriptor(Descriptor);
    const auto CopyIntoWork = [&](const QString& AName) {
        // The source is looked up regardless of the case its name has on disk, while the copy gets
        // exactly the name asked for. A file that does not exist is left out without a message.
        const QString Source = ResolveFileCase(Syslib + AName);
        if (!QFileInfo(Source).isFile()) return;
        CopyFileNormal(Source, Folder + AName);
        Files.Add(Folder + AName);
    };
    // A dictionary for which DictionaryFileName gives no name has no file to copy.
    for (const QString& Descriptor : Dictionaries)
        if (!TQClass_DictionaryRegistration::DictionaryFileName(QString(), Descriptor).isEmpty())
            CopyIntoWork(Descriptor + QStringLiteral(".QSD"));

    // 5. The sign and symbol tables of their layer-description standards.
    TStringList Standards;
    // Several dictionaries can share a standard. Sorting and ignoring duplicates leaves one entry
    // for each, so 3, 7, 3 becomes 3, 7 and the tables of standard 3 are copied and listed once.
    Standards.SetSorted(true);
    Standards.SetDuplicates(TDuplicates::dupIgnore);
    for (const QString& Descriptor : Dictionaries) {
        // Looked up in the global registration, not in the reduced copy. A used dictionary that is
        // not registered ends the export with an exception before any archive is written.
        const TQClass_DictionaryRegistrationItem* Item =
            QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(Descriptor);
        if (!Item) throw Exception(QStringLiteral("Internal Error: 5A58/030222 [") + Descriptor + QLatin1Char(']'));
        Standards.Add(QString::number(Item->DefaultStandard()));
    }
    for (const QString& Standard : Standards) {
        if (!GlobalTranslationTypes) break;
        // The standard was stored as text for the list and is turned back into its number here.
        const quint16 Id = quint16(Standard.toUInt());
        const QString Sign = GlobalTranslationTypes->GetSignTable(Id);
        // The table name becomes part of a source and a target path, so a name that is more than a
        // plain file name is not copied.
        if (!Sign.isEmpty() && IsPlainFileName(Sign)) CopyIntoWork(Sign + QStringLiteral(".SGN"));
        const QString Symb = GlobalTranslationTypes->GetSymbTable(Id);
        if (!Symb.isEmpty() && IsPlainFileName(Symb)) CopyIntoWork(Symb + QStringLiteral(".SYM"));
    }

    // 6. The description, the registration and the unit systems.
    Description->DESCRIPTION_SaveToFolder(Folder);
    Files.Add(Folder + QStringLiteral("INVDEF.SYS"));
    Registration->SaveDictionaryRegistration(Folder);
    Files.Add(Folder + QStringLiteral("DICREG.SYS"));
    // The unit systems enter the list just when ExportUsedUnitSystems reports success, so an
    // archive can come without this file.
    if (QuarvoUnitSystemsHolder &&
        QuarvoUnitSystemsHolder->ExportUsedUnitSystems(*Description, Folder + QStringLiteral("QUARVOUNITSSYSTEMS.SYS")))
        Files.Add(Folder + QStringLiteral("QUARVOUNITSSYSTEMS.SYS"));

    // 7. The archive; the work folder goes with Work.
    ZipFileList(Files, Folder, FileChoice->FileName(), ZipOptProgress, m_ZipPassword);
    MsgDlgRes(10426, 5855, TMsgDlgType::mtInformation);
}

// ---- import

TDTImport::TDTImport(QWidget* AOwner)
    : TManagementMethodForm(AOwner), m_MDesc(CreateRoot<TQClass_MeasurementDescription>()) {
    // m_MDesc starts as a new description and is replaced only by another one, so FillList can
    // dereference it without a test.
    setObjectName(QStringLiteral("DTImport"));
    setWindowTitle(GetText(8332));
    TracingCaption->setText(GetText(8332));
    SetMethodPicture(134);
    lbl_Help = AddLabel(QStringLiteral("lbl_Help"), GetText(8335));
    lbl_Top1 = AddLabel(QStringLiteral("lbl_Top1"), GetTextColon(8344));
    auto* Row = new QHBoxLayout;
    Btn_SelectDir = new QPushButton(this);
    Btn_SelectDir->setObjectName(QStringLiteral("Btn_SelectDir"));
    Btn_SelectDir->setAutoDefault(false);
    // The icon needs an image list with at least 130 entries, since index 129 has to exist. With
    // fewer, or without the list, the button stays without an icon.
    if (PropertyImages && ImageChooseFolder < PropertyImages->size())
        Btn_SelectDir->setIcon(PropertyImages->at(ImageChooseFolder));
    lbl_FileOpen = new TClickLabel(this);
    lbl_FileOpen->setObjectName(QStringLiteral("lbl_FileOpen"));
    lbl_FileOpen->setText(GetText(5438));
    lbl_FileOpen->setWordWrap(true);
    Row->addWidget(Btn_SelectDir);
    Row->addWidget(lbl_FileOpen, 1);
    Body->addLayout(Row);
    LBArten = AddLabel(QStringLiteral("LBArten"), GetTextColon(8336));
    TV = NewDataTypeList(this);
    Body->addWidget(TV, 1);
    ButtonOK = AddButton(QStringLiteral("ButtonOK"), 7560);
    ButtonCancel = AddButton(QStringLiteral("ButtonCancel"), 1659);
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);
    connect(Btn_SelectDir, &QPushButton::clicked, this, [this] { GuardedCall([&] { ChooseArchive(); }); });
    connect(lbl_FileOpen, &TClickLabel::clicked, this, [this] { GuardedCall([&] { ChooseArchive(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ImportCheckedDataTypes(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(TV, &TQuarvoTreeView::NodeStateToggled, this, [this] { GuardedCall([&] { SetControlStatus(); }); });
    connect(TV, &TQuarvoTreeView::NodeClicked, this, [this] { GuardedCall([&] { SetControlStatus(); }); });
    resize(440, 480);
}

// TV is a child widget and is deleted by the QWidget base class, after the members are gone.
// Without the Clear its nodes would point into a destroyed m_MDesc for a while.
TDTImport::~TDTImport() {
    // the list's nodes point into the loaded description
    TV->Clear();
}

bool TDTImport::PrepareNode() {
    if (!QuarvoObjectTypeDefinitions || !QuarvoObjectTypeDefinitions->HasObjectTypes()) {
        MsgDlgRes(8342, 2787, TMsgDlgType::mtError);
        return false;
    }
    return dynamic_cast<TQOMSY_DataTypes*>(QOMClass()) != nullptr;
}

void TDTImport::SetControlStatus() {
    TStringList Checked;
    CheckedDescriptors(*TV, Checked);
    ButtonOK->setEnabled(!m_FileName.isEmpty() && Checked.Count() > 0);
}

void TDTImport::ChooseArchive() {
    // The dialog works on a local copy of the name. m_FileName is set in OpenArchive alone, so
    // cancelling keeps the present archive.
    QString Name = m_FileName;
    if (ExecuteOpenDialog(GetText(2756), Name, QStringLiteral("MeasurementDataTypes"))) OpenArchive(Name);
    SetControlStatus();
}

void TDTImport::OpenArchive(const QString& AFileName) {
    // everything is made anew beside what the window holds, and taken over only when it all worked
    try {
        auto Folder = std::make_unique<QTemporaryDir>(WorkFolderTemplate());
        if (!Folder->isValid())
            throw EQuarvoError::CreateResFmt(1709, {Folder->path()}, TQuarvoErrorCategorie::EC_IOError);
        const QString Path = IncludeTrailingPathDelimiter(Folder->path());
        UnzipFileToFolder(AFileName, Path, 0);
        auto Description = CreateRoot<TQClass_MeasurementDescription>();
        // A description named DTs.sys is preferred when the archive has one. TDTExport writes
        // INVDEF.SYS, so its own archives take the second branch.
        if (QFileInfo(ResolveFileCase(Path + QStringLiteral("DTs.sys"))).isFile())
            Description->DESCRIPTION_LoadFromFolder(Path, QStringLiteral("DTs.sys"));
        else
            Description->DESCRIPTION_LoadFromFolder(Path);
        Description->DESCRIPTION_DeleteSystemDataTypes();
        // Here the takeover begins. The list goes first, because assigning m_MDesc destroys the
        // old description its nodes point to; assigning m_TempDir removes the old work folder.
        TV->Clear();
        m_TempDir = std::move(Folder);
        m_MDesc = std::move(Description);
        m_FileName = AFileName;
    } catch (const std::exception& E) {
        // When unpacking or loading failed, the new folder and description were already destroyed
        // on leaving the try block, and the members were not touched. The return keeps FillList
        // from rebuilding a list that is still valid.
        ShowApplicationException(E);
        return;
    }
    FillList();
    lbl_FileOpen->setText(m_FileName);
}

void TDTImport::FillList() {
    FillDataTypeList(
        *TV, *m_MDesc, [](const TQClass_MeasurementDataType&) { return true; },
        [](const TQClass_MeasurementDataType&) { return true; });
    SetControlStatus();
}

void TDTImport::ImportCheckedDataTypes() {
    if (m_FileName.isEmpty() || !m_TempDir || !QuarvoMeasurementDescription || !QuarvoDictionaryRegistration) return;
    TStringList Chosen;
    CheckedDescriptors(*TV, Chosen);
    // The order matters: the descriptors are read from the nodes, then the nodes go, then the
    // types they pointed to are deleted. With A, B and C listed and B checked, Chosen holds B and
    // the next call deletes A and C.
    TV->Clear();
    KeepOnlyDataTypes(*m_MDesc, Chosen);
    const QString Folder = IncludeTrailingPathDelimiter(m_TempDir->path());
    // An archive without DICREG.SYS is merged with this new, unfilled registration.
    auto Registration = CreateRoot<TQClass_DictionaryRegistration>();
    if (const QString File = ResolveFileCase(Folder + QStringLiteral("DICREG.SYS")); QFileInfo(File).isFile())
        Registration->LoadQuarvoClassFromFile(File, true);
    const QString Syslib = SystemLibraryFolder();
    {
        TQClass_MeasurementDescription& System = *QuarvoMeasurementDescription;
        System.OnDTImportMessage = [](TQClass_MeasurementDataType* ADataType) {
            return MsgDlgButtonsResFmt(10484, {ADataType->DisplayNameUIWithDescriptor()}, 8332,
                                       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                                       TMsgDlgType::mtConfirmation) == mrYes;
        };
        // The question handler is set on the global description, so the guard takes it off again
        // both after the merge and when the merge throws.
        const auto Remove = qScopeGuard([&System] { System.OnDTImportMessage = nullptr; });
        try {
            System.DESCRIPTION_SYSTEM_Update(*m_MDesc, *Registration, *QuarvoDictionaryRegistration, Folder, Syslib,
                                             true);
        } catch (...) {
            // The list was cleared before the merge. It is filled again from what m_MDesc still
            // holds, so the window can be used after the error.
            FillList();
            throw;
        }
    }
    if (QuarvoUnitSystemsHolder)
        QuarvoUnitSystemsHolder->ImportUnitSystems(Folder + QStringLiteral("QUARVOUNITSSYSTEMS.SYS"),
                                                   Syslib + QStringLiteral("QUARVOUNITSSYSTEMS.SYS"));
    // Reached only when the merge did not throw, so a failed merge is not saved here.
    QuarvoMeasurementDescription->DESCRIPTION_SaveToFolder(Syslib);
    // With no data type in the imported description the tree has nothing new to show.
    if (m_MDesc->DataTypes()->Count() > 0) {
        RefreshSystemNode(QOMSY_System, TQOMSY_Dictionaries::Class());
        RefreshSystemNode(QOMSY_System, TQOMSY_DataTypes::Class());
    }
    done(mrOk);
}

} // namespace quarvo
