#include "admin/commands/ConfigEditorFunctions.h"

#include "admin/TFunc_EditSystemConfig.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_UnitSystems.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_SystemPaperSizes.h"
#include "editors/management/TDlgCbxLink.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_TableStructure.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

using enum TPropertyEditOption;

// The download of a missing standard conversion: the archive on the update server, and the help article about the
// manual installation on the program's web address.
const QString Sep3ArchivePath = QStringLiteral("/objecttypes/Convert/ABDBSEP3.ZIP");
const QString Sep3HelpArticlePath = QStringLiteral("/support/conversion-configuration");

const TQClass_QuarvoConfigSystem* ConfigSystem() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
}

// The system configuration whose folders the editors write to; raises 5032 naming the program's INI file without
// one (nothing can be written then).
const TQClass_QuarvoConfigSystem& RequiredConfigSystem() {
    const TQClass_QuarvoConfigSystem* System = ConfigSystem();
    if (!System) throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("QUARVO.INI")});
    return *System;
}

// Another command window than this one is open.
bool OtherMethodFormsOpen() {
    return ScreenMethodForms().size() >= 2;
}

// The local options of a dictionary written to the system library as descriptor + ".dril". A descriptor that is no
// plain file name would leave the folder: it raises 1686 naming it.
void SaveLocalOptions(TQClass_DictionaryRegistrationItemLocal& ALocal, const QString& ADescriptor) {
    if (!IsPlainFileName(ADescriptor)) throw EQuarvoError::CreateResFmt(1686, {ADescriptor});
    const QString Folder = IncludeTrailingPathDelimiter(RequiredConfigSystem().SyslibFolder);
    ALocal.SaveQuarvoClassToFile(ResolveFileCase(Folder + ADescriptor + QStringLiteral(".dril")));
}

bool LocalOptionsDiffer(TQClass_DictionaryRegistrationItemLocal& AEdited,
                        TQClass_DictionaryRegistrationItemLocal& AStored) {
    return !AEdited.Compare_ClassIdenticalWith(&AStored);
}

template <class T> T* NodeAs(const TQuarvoMethodForm& AForm) {
    return dynamic_cast<T*>(AForm.QOMClass());
}

} // namespace

// ---- the shared dialog call

bool TConfigEditorFunction::SystemEditOn() {
    const TQClass_QuarvoConfigSystem* System = ConfigSystem();
    return System && System->SystemEdit;
}

TPropertyEditOptions TConfigEditorFunction::LockDependent(TPropertyEditOptions AOptions) {
    if (!SystemEditOn()) AOptions.Include(tprop_ShowDisabled);
    return AOptions;
}

bool TConfigEditorFunction::EditInDialog(TQ_Quarvo* AObject, const QString& ACaption, bool ACentred,
                                         TPropertyEditOptions AOptions, int AWidth, int AHeight, int APanelWidth) {
    return ExecutePropertiesDialog(AObject, ACaption, nullptr, ACentred ? GetCenterPos() : GetLeftTopPos(),
                                   ACentred ? TEW_PosType::ewpt_Center : TEW_PosType::ewpt_TopLeft, AOptions, AWidth,
                                   AHeight, APanelWidth, nullptr, QEvent::None);
}

// ---- 157 unit systems

bool TFunc_EditUnitSystems::PrepareNode() {
    return NodeAs<TQOMSY_System>(*this) && QuarvoUnitSystemsHolder;
}

void TFunc_EditUnitSystems::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    auto Copy = QuarvoUnitSystemsHolder->CreateCopy<TQClass_UnitSystemsHolder>();
    if (!EditInDialog(Copy->UnitSystems(), GetText(8385), true,
                      LockDependent({trpop_EffectDesign, trpop_ConfirmAbort, trpop_RemoveTopPanel}), 750, 450, 300))
        return;
    if (!SystemEditOn()) return;
    const QString Folder = RequiredConfigSystem().SyslibFolder;
    QuarvoUnitSystemsHolder->AssignClass(Copy.get());
    QuarvoUnitSystemsHolder->SaveStandard(Folder);
}

// ---- 82 data-sequence types

bool TFunc_EditDataSequenceTypes::PrepareNode() {
    const auto* Node = NodeAs<TQOMSY_ObjectType>(*this);
    if (!Node || Node->ObjectTypeDesc.isEmpty() || !QuarvoObjectTypeDefinitions) return false;
    if (!QuarvoObjectTypeDefinitions->GetDataSequenceTypesHolder(Node->ObjectTypeDesc)) return false;
    FObjectTypeDesc = Node->ObjectTypeDesc;
    return true;
}

void TFunc_EditDataSequenceTypes::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    TQClass_DataSequenceTypesHolder* Holder = QuarvoObjectTypeDefinitions->GetDataSequenceTypesHolder(FObjectTypeDesc);
    if (!Holder) return;
    auto Copy = Holder->CreateCopy<TQClass_DataSequenceTypesHolder>();
    if (!EditInDialog(Copy.get(), GetText(8696), false, {trpop_EffectDesign, trpop_ConfirmAbort, trpop_RemoveTopPanel},
                      950, 620, 300))
        return;
    Holder->AssignClass(Copy.get());
    Holder->SaveByObjecttypeDesc(FObjectTypeDesc);
    QuarvoObjectTypeDefinitions->LoadDataSequenceTypes();
}

// ---- 136 users and groups

bool TFunc_EditQuarvoUsersConfiguration::PrepareNode() {
    if (!QuarvoUsersAndGroups) return false;
    if (OtherMethodFormsOpen()) {
        MsgDlgRes(2570, 4207, TMsgDlgType::mtInformation);
        return false;
    }
    return true;
}

void TFunc_EditQuarvoUsersConfiguration::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!EditInDialog(QuarvoUsersAndGroups, GetText(4207), true, LockDependent({trpop_EffectDesign}), 800, 500, 300))
        return;
    if (!SystemEditOn()) return;
    ForceFileFolder(RequiredConfigSystem().UsersAndGroupsConfFile());
    TQClass_UsersAndGroups::SaveConfigFile();
}

// ---- 140 SEP3 conversion

bool TFunc_EditSep3ConvertConfig::PrepareNode() {
    return NodeAs<TQOMSY_ObjectTypes>(*this) != nullptr;
}

void TFunc_EditSep3ConvertConfig::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    const TQClass_QuarvoConfigSystem& System = RequiredConfigSystem();
    const QString Standard = ResolveFileCase(System.SEP3ConvConf());
    if (!QFileInfo(Standard).isFile()) {
        if (!ExecuteCheckBoxLinkDialog(GetText(6077), GetText(5500), GetTextFmt(5498, {Standard}), GetText(5499),
                                       System.WebAddress + Sep3HelpArticlePath, false))
            return;
        // only an https address of the update server is asked
        const QString Server = TQClass_QuarvoConfigSystem::CheckedUpdateServer(System.UpdateServer);
        if (Server.isEmpty()) return;
        TQuarvoHTTP HTTP;
        if (!HTTP.DownloadAndUnzip(6090, Server + Sep3ArchivePath, System.ConfigFolder(), false)) return;
    }
    auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
    try {
        Config->LoadStandard();
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 1, 6100, {}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
    Config->SetConversionType(TObjConvType::cotSep3);
    if (!EditInDialog(Config.get(), GetText(6077), false, {trpop_EffectDesign}, 800, 600, 400)) return;
    Config->SaveStandard();
}

// ---- 127 XML templates

bool TFunc_EditXMLConfiguration::PrepareNode() {
    return NodeAs<TQOMSY_XMLConfiguration>(*this) != nullptr;
}

void TFunc_EditXMLConfiguration::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    const QString File = RequiredConfigSystem().XMLTemplateFile();
    auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
    if (QFileInfo(ResolveFileCase(File)).isFile()) Config->LoadQuarvoClassFromFile(ResolveFileCase(File), true);
    const QString Caption = SystemEditOn() ? GetText(4883) : GetTextColon(4884);
    if (!EditInDialog(Config.get(), Caption, false, {trpop_EffectDesign, trpop_ConfirmAbort}, 800, 700, 400)) return;
    ForceFileFolder(File);
    Config->SaveQuarvoClassToFile(ResolveFileCase(File));
}

// ---- 143 conversion of one object type

bool TFunc_EditObjConvertConfig::PrepareNode() {
    const auto* Node = NodeAs<TQOMSY_ObjectType>(*this);
    if (!Node || !IsPlainFileName(Node->ObjectTypeDesc)) return false;
    FObjectTypeDesc = Node->ObjectTypeDesc;
    return true;
}

void TFunc_EditObjConvertConfig::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    const QString File = ResolveFileCase(IncludeTrailingPathDelimiter(RequiredConfigSystem().ConfigFolder()) +
                                         FObjectTypeDesc + QStringLiteral(".CNV"));
    auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
    if (QFileInfo(File).isFile()) {
        try {
            Config->LoadFromFile(File);
        } catch (const std::exception& E) {
            ReRaiseWithMessageRes(E, 1, 6100, {}, TQuarvoErrorCategorie::EC_Unknown, -1);
        }
    }
    Config->SetConversionType(TObjConvType::cotOther);
    if (!EditInDialog(Config.get(), GetText(6110), false, {trpop_EffectDesign}, 800, 600, 400)) return;
    ForceFileFolder(File);
    Config->SaveQuarvoClassToFile(File);
}

// ---- 151 paper sizes

bool TFunc_EditPaperSizes::PrepareNode() {
    return NodeAs<TQOMSY_PaperSizes>(*this) && QuarvoSystemPaperSizes;
}

void TFunc_EditPaperSizes::ExecuteModalOK(bool& TreeFocus) {
    Q_UNUSED(TreeFocus);
    auto Copy = QuarvoSystemPaperSizes->CreateCopy<TQClass_SystemPaperSizes>();
    if (!EditInDialog(Copy->PaperSizes(), GetText(8673), false,
                      LockDependent({trpop_EffectDesign, trpop_ConfirmAbort, trpop_RemoveTopPanel}), 450, 400, 200))
        return;
    if (!SystemEditOn()) return;
    const QString File = SystemPaperSizesFileName();
    if (File.isEmpty()) throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("QUARVO.INI")});
    // written first: a failed write keeps the sizes the program has
    Copy->SaveQuarvoClassToFile(File);
    QuarvoSystemPaperSizes->AssignClass(Copy.get());
}

// ---- 75 local options of every dictionary

bool TFunc_DRIL_Edit::PrepareNode() {
    return NodeAs<TQOMSY_Dictionaries>(*this) && QuarvoDictionaryRegistration;
}

void TFunc_DRIL_Edit::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    auto Locals = CreateRoot<TQClass_DictionaryRegistrationItemLocals>();
    Locals->SetFromGlobalDicReg();
    if (!EditInDialog(Locals.get(), GetText(10547), false, {trpop_EffectDesign, trpop_RemoveTopPanel}, 800, 600, 300))
        return;
    const TQClass_DictionaryRegistrationItems* Items = QuarvoDictionaryRegistration->RegistrationItems();
    for (int i = 0; Items && i < Items->Count() && i < Locals->Count(); ++i) {
        TQClass_DictionaryRegistrationItem* Item = Items->Item(i);
        TQClass_DictionaryRegistrationItemLocal* Stored = Item ? Item->DictionaryRegistrationItemLocal() : nullptr;
        TQClass_DictionaryRegistrationItemLocal* Edited = Locals->Entry(i);
        if (!Stored || !Edited || !LocalOptionsDiffer(*Edited, *Stored)) continue;
        SaveLocalOptions(*Edited, Item->Descriptor());
        Stored->AssignClass(Edited);
    }
}

// ---- 76 local options of one dictionary

bool TFunc_DRIL_EditSingle::PrepareNode() {
    auto* Node = NodeAs<TQOMSY_Dictionary>(*this);
    if (!Node || !Node->RegistrationItem || !Node->RegistrationItem->DictionaryRegistrationItemLocal()) return false;
    FItem = Node->RegistrationItem.get();
    return true;
}

void TFunc_DRIL_EditSingle::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    TQClass_DictionaryRegistrationItemLocal* Edited = FItem->DictionaryRegistrationItemLocal();
    if (!EditInDialog(Edited, GetText(10547), false, {trpop_EffectDesign, trpop_RemoveTopPanel}, 800, 600, 300)) return;
    TQClass_DictionaryRegistrationItem* Global =
        QuarvoDictionaryRegistration
            ? QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(FItem->Descriptor())
            : nullptr;
    TQClass_DictionaryRegistrationItemLocal* Stored = Global ? Global->DictionaryRegistrationItemLocal() : nullptr;
    if (!Stored || !LocalOptionsDiffer(*Edited, *Stored)) return;
    Stored->AssignClass(Edited);
    SaveLocalOptions(*Stored, Global->Descriptor());
}

// ---- 78 object-type properties

bool TFunc_ObjectTypeSystem::PrepareNode() {
    const auto* Node = NodeAs<TQOMSY_ObjectType>(*this);
    if (!Node || !QuarvoObjectTypeDefinitions) return false;
    FObjectType = QuarvoObjectTypeDefinitions->FindObjectType(Node->ObjectTypeDesc, false);
    return FObjectType != nullptr;
}

void TFunc_ObjectTypeSystem::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    auto Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    auto* Copy = Definitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Copy->AssignClass(FObjectType);
    if (!EditInDialog(Copy, GetText(2494), false,
                      {trpop_EffectDesign, trpop_RemoveTopPanel, tprop_ShowDisabled, trpop_QuickSettings}, 900, 535,
                      300))
        return;
    if (!SystemEditOn()) return;
    if (Copy->CanCreate() == FObjectType->CanCreate() &&
        Copy->CanCreateMesProgramms() == FObjectType->CanCreateMesProgramms())
        return;
    FObjectType->SetCanCreate(Copy->CanCreate());
    FObjectType->SetCanCreateMesProgramms(Copy->CanCreateMesProgramms());
    QuarvoObjectTypeDefinitions->SaveUpdates(IncludeTrailingPathDelimiter(RequiredConfigSystem().SyslibFolder));
}

// ---- 81 measurement units of an object type

bool TFunc_EditObjectTypeUnits::PrepareNode() {
    const auto* Node = NodeAs<TQOMSY_ObjectType>(*this);
    if (!Node || !QuarvoObjectTypeDefinitions) return false;
    if (!QuarvoObjectTypeDefinitions->FindObjectType(Node->ObjectTypeDesc, false) ||
        !QuarvoObjectTypeDefinitions->CanHaveUnits(Node->ObjectTypeDesc))
        return false;
    if (QOMDB_Databases && QOMDB_Databases->HasOpenDatabase()) {
        MsgDlgRes(8783, 4583, TMsgDlgType::mtInformation);
        return false;
    }
    FObjectTypeDesc = Node->ObjectTypeDesc;
    return true;
}

void TFunc_EditObjectTypeUnits::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    auto Structures = CreateRoot<TQClass_TableStructures>();
    QuarvoObjectTypeDefinitions->AddTableStructuresForUnits(FObjectTypeDesc, Structures.get());
    Structures->SortUp(true);
    if (!EditInDialog(Structures.get(), GetText(4583), false,
                      {trpop_EffectDesign, trpop_ConfirmAbort, trpop_RemoveTopPanel}, 1000, 500, 300))
        return;
    QuarvoObjectTypeDefinitions->InsertStructures(*Structures);
    QuarvoObjectTypeDefinitions->SaveUpdates(IncludeTrailingPathDelimiter(RequiredConfigSystem().SyslibFolder));
}

// ---- 65 ground-description configurations

TMethSystemEditUGLConfig::TMethSystemEditUGLConfig(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethSystemEditUGLConfig"));
    setWindowTitle(GetText(5853));
    auto* Layout = new QVBoxLayout(this);
    UGLList = new TQuarvoListBox(this);
    UGLList->setObjectName(QStringLiteral("UGLList"));
    Layout->addWidget(UGLList, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    ButtonOK = new QPushButton(GetText(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(GetText(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setAutoDefault(false);
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    Layout->addLayout(Buttons);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(UGLList, &QListWidget::itemDoubleClicked, this, [this] {
        if (ButtonOK->isEnabled()) done(mrOk);
    });
    resize(320, 300);
}

bool TMethSystemEditUGLConfig::PrepareNode() {
    FEditSingleConfig = false;
    if (OtherMethodFormsOpen()) {
        MsgDlgRes(2570, 5853, TMsgDlgType::mtInformation);
        return false;
    }
    UGLList->clear();
    for (int i = 0; QuarvoUGLConfigs && i < QuarvoUGLConfigs->Count(); ++i)
        if (const TUGLFile* Entry = QuarvoUGLConfigs->Entry(i)) UGLList->addItem(Entry->UGL_Descriptor);
    ButtonOK->setEnabled(UGLList->count() > 0);
    if (UGLList->count() > 0) UGLList->setCurrentRow(0);
    FEditSingleConfig = UGLList->count() == 1;
    return true;
}

void TMethSystemEditUGLConfig::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    const QListWidgetItem* Chosen = UGLList->currentItem();
    const TQClass_UGL_Conf* Conf = Chosen && QuarvoUGLConfigs ? QuarvoUGLConfigs->FindUGL(Chosen->text()) : nullptr;
    if (!Conf) return;
    // The viewer keeps nothing, so it shows a copy read-only: an edit that could be made would be lost unseen.
    auto Copy = Conf->CreateCopy<TQClass_UGL_Conf>();
    ExecutePropertiesDialog(Copy.get(), GetTextColon(2612) + QLatin1Char(' ') + Chosen->text(), nullptr,
                            GetLeftTopPos(), TEW_PosType::ewpt_TopLeft, {tprop_ShowDisabled}, 900, 700, 350, nullptr,
                            QEvent::None);
}

// ---- registration

void RegisterConfigEditorFunctions() {
    const auto Register = [](const char* AName, TQ3MethodClass AFactory) {
        RegisterMethodWindowClass(QLatin1String(AName), std::move(AFactory));
    };
    Register("TFunc_EditUnitSystems",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditUnitSystems(AOwner); });
    Register("TFunc_EditDataSequenceTypes",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditDataSequenceTypes(AOwner); });
    Register("TFunc_EditQuarvoUsersConfiguration",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditQuarvoUsersConfiguration(AOwner); });
    Register("TFunc_EditSep3ConvertConfig",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditSep3ConvertConfig(AOwner); });
    Register("TFunc_EditXMLConfiguration",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditXMLConfiguration(AOwner); });
    Register("TFunc_EditObjConvertConfig",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditObjConvertConfig(AOwner); });
    Register("TFunc_EditPaperSizes",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditPaperSizes(AOwner); });
    Register("TFunc_DRIL_Edit", [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_DRIL_Edit(AOwner); });
    Register("TFunc_DRIL_EditSingle",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_DRIL_EditSingle(AOwner); });
    Register("TFunc_ObjectTypeSystem",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_ObjectTypeSystem(AOwner); });
    Register("TFunc_EditObjectTypeUnits",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditObjectTypeUnits(AOwner); });
    Register("TMethSystemEditUGLConfig",
             [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethSystemEditUGLConfig(AOwner); });
}

} // namespace quarvo
