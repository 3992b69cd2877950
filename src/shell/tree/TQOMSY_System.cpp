/*
 * Builds the system branch of the tree and the menus of its nodes. An expansion reads a shared
 * registry, the configuration or a source folder and adds one child per entry; the child keeps a
 * descriptor, file name or pointer from which its caption is later worked out. The children's data
 * is set before their tree nodes are made, since the captions depend on it. GetMethodList() starts
 * with the base's commands and then mostly follows SystemEditing(), which decides between editing
 * and viewing. The global registries may be null, and the nodes then show fewer children, plainer
 * captions or fewer commands.
 */
#include "shell/tree/TQOMSY_System.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "runtime/io/QuarvoFiles.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMSY_System)
QUARVO_CLASS_IMPL(TQOMSY_DatabaseConfigs)
QUARVO_CLASS_IMPL(TQOMSY_DatabaseConfig)
QUARVO_CLASS_IMPL(TQOMSY_ObjectTypes)
QUARVO_CLASS_IMPL(TQOMSY_ObjectType)
QUARVO_CLASS_IMPL(TQOMSY_DataTypes)
QUARVO_CLASS_IMPL(TQOMSY_DataType)
QUARVO_CLASS_IMPL(TQOMSY_Dictionaries)
QUARVO_CLASS_IMPL(TQOMSY_Dictionary)
QUARVO_CLASS_IMPL(TQOMSY_Signs)
QUARVO_CLASS_IMPL(TQOMSY_Sign)
QUARVO_CLASS_IMPL(TQOMSY_Symbols)
QUARVO_CLASS_IMPL(TQOMSY_Symbol)
QUARVO_CLASS_IMPL(TQOMSY_SystemQueries)
QUARVO_CLASS_IMPL(TQOMSY_Folder)
QUARVO_CLASS_IMPL(TQOMSY_SystemQuery)
QUARVO_CLASS_IMPL(TQOMSY_LayerQueries)
QUARVO_CLASS_IMPL(TQOMSY_LayerQuery)
QUARVO_CLASS_IMPL(TQOMSY_Publications)
QUARVO_CLASS_IMPL(TQOMSY_Publication)
QUARVO_CLASS_IMPL(TQOMSY_XMLConfiguration)
QUARVO_CLASS_IMPL(TQOMSY_GrainConfiguration)
QUARVO_CLASS_IMPL(TQOMSY_PaperSizes)
QUARVO_CLASS_IMPL(TQOMSY_PluginConfig)
QUARVO_CLASS_IMPL(TQOM_Quarvo)

namespace {

TQClass_QuarvoConfigSystem* ConfigSystem() {
    // Callers must expect null, since there may be no configuration yet.
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
}

// The one switch behind most editing commands below. A missing configuration counts as not
// editing, so the menus then fall back to viewing.
bool SystemEditing() {
    const TQClass_QuarvoConfigSystem* System = ConfigSystem();
    return System && System->SystemEdit;
}

// Text 2427 "Edit" or 2430 "View".
int EditOrView(bool AEdit) {
    return AEdit ? 2427 : 2430;
}

// The file name without folder and extension.
QString BareFileName(const QString& AFileName) {
    return ChangeFileExt(ExtractFileName(AFileName), QString());
}

// The descriptor of a names-list line: the text inside its last pair of square brackets.
QString LineDescriptor(const QString& ALine) {
    return LastBracketContent(ALine, QLatin1Char('['), QLatin1Char(']'));
}

// The files of the source folder that match the mask, sorted, without sub-folders; none without a configuration.
TStringList SourceLibraryFiles(const QString& AMask) {
    TStringList Files;
    if (const TQClass_QuarvoConfigSystem* System = ConfigSystem())
        FindFilesByMasks(System->SourceFolder(), AMask, Files, false);
    return Files;
}

// Adds a child of the class for every line of the names list, sorted by line, with the line's descriptor handed
// to the set-up; then the children's tree nodes together.
template <class TNode, class TSetup>
void AddSortedNamesChildren(TQOM_Elementar& AParent, TStringList& ANames, bool AKeepDuplicates, TSetup ASetup) {
    // The source list stays unchanged; sorting happens in this copy. The lines "B [2]" and "A [1]"
    // give two nodes in the order A, B, whose set-ups receive the descriptors 1 and 2. The sort
    // key is the whole line, so nodes with equal names are ordered by their descriptors.
    TStringList Sorted;
    // Set before the first line is added, so that equal lines are each kept and each get a node.
    if (AKeepDuplicates) Sorted.SetDuplicates(TDuplicates::dupAccept);
    Sorted.SetSorted(true);
    for (int i = 0; i < ANames.Count(); ++i) Sorted.Add(ANames.Strings(i));
    for (int i = 0; i < Sorted.Count(); ++i) ASetup(*AParent.AddClassToCollection<TNode>(), LineDescriptor(Sorted.Strings(i)));
    // Made in one go after the loop, when each child already has the descriptor that its caption
    // is looked up by.
    AParent.TreeViewUI_AddChildNodes(nullptr);
}

// Whether the system's measurement description uses the dictionary, by the registration's usage question. While
// nobody answers that question the dictionary counts as used, so that nothing offers to delete it.
bool DictionaryInUse(const TQClass_DictionaryRegistrationItem& AItem) {
    const TQClass_DictionaryRegistration* Registration = QuarvoDictionaryRegistration;
    if (!Registration || !Registration->OnGLOBAL_MeasurementDescription_DictionaryUsed) return true;
    return Registration->OnGLOBAL_MeasurementDescription_DictionaryUsed(AItem);
}

} // namespace

// ---- the root

QString TQOMSY_System::GetUserClassName() const {
    return GetText(2425);
}

// The order of these calls is the order of the children in the tree. The nodes are only created
// here; each fills itself when it is expanded in turn.
void TQOMSY_System::TreeViewUI_AddChildsOnExpand() {
    AddClassToCollection<TQOMSY_DatabaseConfigs>();
    AddClassToCollection<TQOMSY_ObjectTypes>();
    AddClassToCollection<TQOMSY_DataTypes>();
    AddClassToCollection<TQOMSY_Dictionaries>();
    AddClassToCollection<TQOMSY_Signs>();
    AddClassToCollection<TQOMSY_Symbols>();
    AddClassToCollection<TQOMSY_SystemQueries>();
    // The layer queries appear only when the definitions hold object types for them, so
    // GetSystemClass() can return null for that node even after the expansion.
    if (QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->HasLayerQueryObjectTypes())
        AddClassToCollection<TQOMSY_LayerQueries>();
    AddClassToCollection<TQOMSY_Publications>();
    AddClassToCollection<TQOMSY_XMLConfiguration>();
    AddClassToCollection<TQOMSY_GrainConfiguration>();
    AddClassToCollection<TQOMSY_PluginConfig>();
    AddClassToCollection<TQOMSY_PaperSizes>();
    TreeViewUI_AddChildNodes(nullptr);
}

void TQOMSY_System::GetMethodList() {
    inherited::GetMethodList();
    const TQClass_QuarvoConfigSystem* System = ConfigSystem();
    if (System && System->SystemPasswordOK) AddIconMethod(TMethodIdent::CWT_SysPass, 41, 2507, -1, -1);
    AddIconMethod(TMethodIdent::CWT_SystemConfig, 117, 1545, -1, -1);
    // Remembers that the Ostrel command is already in the list, so that the check at the end does
    // not add it a second time.
    bool OstrelOffered = false;
    if (!SystemEditing()) {
        AddIconMethod(TMethodIdent::CWT_SysPass, 41, 2501, -1, -1);
    } else {
        AddIconMethod(TMethodIdent::CWT_OnlineUpdate, 126, 5643, -1, -1);
        if (QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->GroundDescription_HasObjectStructure())
            AddIconMethod(TMethodIdent::CWT_EditUGLConfig, 113, 5853, -1, -1);
        // System needs no null test here: SystemEditing() returned true, which it does only when
        // there is a system configuration.
        if (System->EditOstrelConfig) {
            AddIconMethod(TMethodIdent::CWT_OstrelConfig, 122, 4972, -1, -1);
            OstrelOffered = true;
        }
        AddIconMethod(TMethodIdent::CWT_QuarvoUsersConfig, 89, 4207, -1, -1);
        AddIconMethod(TMethodIdent::CWT_MethodRestrictionConfig, 169, 11080, -1, -1);
        AddIconMethod(TMethodIdent::CWT_SendSysData, 163, 10427, -1, -1);
        AddIconMethod(TMethodIdent::CWT_UnitSystemsConfig, 155, 8385, -1, -1);
    }
    // The second way to the same command, under another text. With system editing and
    // EditOstrelConfig on, the entry with text 4972 is present and this one is skipped; with
    // editing off, an existing configuration file is enough to offer it with text 4981.
    if (!OstrelOffered && System && QFileInfo::exists(System->OstrelConfFile()))
        AddIconMethod(TMethodIdent::CWT_OstrelConfig, 122, 4981, -1, -1);
}

TQOM_Elementar* TQOMSY_System::GetSystemClass(TQ_QuarvoClass ANodeClass) {
    // Compares the exact class, so a node of a derived class does not match. Only this node and
    // its direct children are searched, which means that a class is not found before the root has
    // been expanded.
    if (ClassType() == ANodeClass) return this;
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOM_Elementar*>(Item); Node && Node->ClassType() == ANodeClass) return Node;
    return nullptr;
}

// ---- system databases

QString TQOMSY_DatabaseConfigs::GetUserClassName() const {
    return GetText(11034);
}

void TQOMSY_DatabaseConfigs::TreeViewUI_AddChildsOnExpand() {
    if (!QuarvoConfig || !QuarvoApplication) return;
    const TQClass_Databases* Databases = QuarvoApplication->GetDatabases();
    if (!Databases) return;
    const TStringList& Names = QuarvoConfig->SystemDataBases();
    // Configured names for which the application has no database are passed over without a
    // message, so the node can have fewer children than the list has names.
    for (int i = 0; i < Names.Count(); ++i)
        if (TQClass_Database* Database = Databases->FindDataBase(Names.Strings(i)))
            AddClassToCollection<TQOMSY_DatabaseConfig>()->FDatabaseRef = Database;
    TreeViewUI_AddChildNodes(nullptr);
}

void TQOMSY_DatabaseConfigs::GetMethodList() {
    inherited::GetMethodList();
    AddIconMethod(TMethodIdent::CWT_AddSystemDatabaseConfig, 166, 7672, -1, -1);
    AddIconMethod(TMethodIdent::CWT_ImortSystemDatabaseConfigs, 165, 2303, -1, -1);
}

void TQOMSY_DatabaseConfig::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_SystemDatabaseConfig;
    // Null until the parent's expansion sets it right after creating the node; the caption is
    // empty in between.
    FDatabaseRef = nullptr;
}

QString TQOMSY_DatabaseConfig::GetUserClassName() const {
    return FDatabaseRef ? FDatabaseRef->DatabaseName() : QString();
}

void TQOMSY_DatabaseConfig::GetMethodList() {
    inherited::GetMethodList();
    AddIconMethod(TMethodIdent::CWT_SystemDatabaseConfig, 167, 7679, -1, -1);
    AddIconMethod(TMethodIdent::CWT_DeleteConfigFile, 168, 7677, -1, -1);
}

// ---- object types

QString TQOMSY_ObjectTypes::GetUserClassName() const {
    return GetText(1982);
}

void TQOMSY_ObjectTypes::TreeViewUI_AddChildsOnExpand() {
    TStringList Names;
    // Without definitions the list stays empty and the node simply gets no children.
    if (QuarvoObjectTypeDefinitions) QuarvoObjectTypeDefinitions->GetObjectTypeNames(Names, -1, -1, true, QString());
    // The node stores just the descriptor, not a pointer to the object type, and looks the type up
    // again when it needs it.
    AddSortedNamesChildren<TQOMSY_ObjectType>(*this, Names, false, [](TQOMSY_ObjectType& ANode, const QString& ADesc) {
        ANode.ObjectTypeDesc = ADesc;
    });
}

void TQOMSY_ObjectType::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_LTProp;
    ObjectTypeDesc.clear();
}

QString TQOMSY_ObjectType::GetUserClassName() const {
    const TQClass_ObjectType* ObjectType =
        QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindObjectType(ObjectTypeDesc, false) : nullptr;
    // A descriptor that no longer leads to an object type still gives a readable caption: the
    // descriptor itself.
    return ObjectType ? ObjectType->DisplayNameCLDefault() : ObjectTypeDesc;
}

void TQOMSY_ObjectType::GetMethodList() {
    inherited::GetMethodList();
    const TQClass_ObjectTypeDefinitions* Definitions = QuarvoObjectTypeDefinitions;
    if (SystemEditing()) {
        AddIconMethod(TMethodIdent::CWT_ManagLT, 38, 2492, -1, -1);
        // Both unit commands below need unit definitions in the unit system as well as a matching
        // object type, so this part is worked out once.
        const bool HasUnits = QuarvoUnitSystem && QuarvoUnitSystem->HasUnitDefinitions();
        if (HasUnits && Definitions && Definitions->ObjectTypeHasFieldsConvertUnits(ObjectTypeDesc))
            AddIconMethod(TMethodIdent::CWT_ObjectTypeUnits, 154, 4583, -1, -1);
        if (HasUnits && Definitions && Definitions->FindObjectTypeDataStructure(ObjectTypeDesc, 10, true, -1))
            AddIconMethod(TMethodIdent::CWT_DataSequenceTypes, 155, 8696, -1, -1);
    }
    // Document descriptions and graphic attributes leave here, before the properties command is
    // added. The editing commands above are offered for them all the same.
    if (Definitions && Definitions->ObjectTypeIsDocumentDescription(ObjectTypeDesc)) return;
    if (Definitions && Definitions->ObjectTypeIsGraphicAttribute(ObjectTypeDesc)) return;
    AddIconMethod(TMethodIdent::CWT_LTProp, 39, 2494, -1, -1);
}

// ---- data types

QString TQOMSY_DataTypes::GetUserClassName() const {
    return GetText(7065);
}

void TQOMSY_DataTypes::TreeViewUI_AddChildsOnExpand() {
    TStringList Names;
    if (QuarvoMeasurementDescription) QuarvoMeasurementDescription->DataTypes()->ROOT_GetDataTypeNames(Names);
    AddSortedNamesChildren<TQOMSY_DataType>(*this, Names, false, [](TQOMSY_DataType& ANode, const QString& ADesc) {
        ANode.DataTypeDesc = ADesc;
    });
}

void TQOMSY_DataTypes::GetMethodList() {
    inherited::GetMethodList();
    // Everything this node adds to the base's commands is reserved for system editing.
    if (!SystemEditing()) return;
    AddIconMethod(TMethodIdent::CWT_MesvalExtension, 78, 7887, -1, -1);
    AddIconMethod(TMethodIdent::CWT_ImportDT, 134, 8332, -1, -1);
    AddIconMethod(TMethodIdent::CWT_ExportDT, 133, 8330, -1, -1);
    AddIconMethod(TMethodIdent::CWT_DeleteDTs, 111, 8755, -1, -1);
}

void TQOMSY_DataType::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_MeasurementDataType;
    DataTypeDesc.clear();
}

QString TQOMSY_DataType::GetUserClassName() const {
    // Looked up by descriptor on each call, so the node keeps no pointer into the measurement
    // description. When nothing is found, the descriptor serves as the caption.
    const TQClass_MeasurementDataType* DataType =
        QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(DataTypeDesc) : nullptr;
    return DataType ? DataType->DisplayNameCLDefault() : DataTypeDesc;
}

void TQOMSY_DataType::GetMethodList() {
    inherited::GetMethodList();
    AddIconMethod(TMethodIdent::CWT_MeasurementDataType, 35, 6438, -1, -1);
    AddIconMethod(TMethodIdent::CWT_ExportDT, 133, 8330, -1, -1);
}

// ---- dictionaries

QString TQOMSY_Dictionaries::GetUserClassName() const {
    return GetText(2426);
}

void TQOMSY_Dictionaries::TreeViewUI_AddChildsOnExpand() {
    const TQClass_DictionaryRegistration* Registration = QuarvoDictionaryRegistration;
    if (!Registration) return;
    TStringList Names;
    Registration->GetDictionaryNameDescList(Names);
    // Every name must have its item before any node is made: a filling stopped half-way would leave children
    // without tree nodes, and the node could not be filled again.
    for (int i = 0; i < Names.Count(); ++i)
        if (!Registration->GetRegistrationItemByDescriptor(LineDescriptor(Names.Strings(i))))
            throw EQuarvoError::CreateStr(QStringLiteral("Internal Error: 515A/091109"));
    // Duplicates are kept here, unlike for object types and data types, so equal lines in the
    // registration's list each get their own node.
    AddSortedNamesChildren<TQOMSY_Dictionary>(*this, Names, true, [&](TQOMSY_Dictionary& ANode, const QString& ADesc) {
        // Not null at this point, because the loop above has already found an item for each
        // descriptor and would have thrown otherwise.
        const TQClass_DictionaryRegistrationItem* Item = Registration->GetRegistrationItemByDescriptor(ADesc);
        // The node's own copy of the item, standing apart from the registration that may be reloaded meanwhile.
        ANode.RegistrationItem = CreateRoot<TQClass_DictionaryRegistrationItem>();
        ANode.RegistrationItem->AssignClass(Item);
    });
}

void TQOMSY_Dictionaries::GetMethodList() {
    inherited::GetMethodList();
    const bool Edit = SystemEditing();
    const TQClass_QuarvoConfigSpecialFunctions* Special = QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    AddIconMethod(TMethodIdent::CWT_ExportAllDictionaries, 30, 1883, -1, -1);
    if (Edit) AddIconMethod(TMethodIdent::CWT_DRIL_Edit, 28, 10547, -1, -1);
    // The commands from here on depend on the special functions of the configuration; without them
    // the list ends with export and, when editing, the dictionary list command.
    if (!Special) return;
    // Either of the two network options is enough for this command, but it also needs system
    // editing. The two commands that follow need NetworkTARV alone and are offered without editing
    // too.
    if (Edit && (Special->NetworkTARV || Special->NetworkWEKRLP)) AddIconMethod(TMethodIdent::CWT_TARVDict, 71, 2627, -1, -1);
    if (Special->NetworkTARV) {
        AddIconMethod(TMethodIdent::CWT_TARVMitarb, 89, 7577, -1, -1);
        AddIconMethod(TMethodIdent::CWT_TARVAdressen, 90, 7576, -1, -1);
    }
    if (Special->NetworkHOX && Edit) AddIconMethod(TMethodIdent::CWT_SEP3Dict, 71, 7727, -1, -1);
}

TQOMSY_Dictionary::~TQOMSY_Dictionary() = default;

void TQOMSY_Dictionary::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_EditDic;
    // A freshly initialised node has no item. The caption is then empty and the menu treats it as
    // an ordinary dictionary, not as a database dictionary.
    RegistrationItem.reset();
}

QString TQOMSY_Dictionary::GetUserClassName() const {
    return RegistrationItem ? RegistrationItem->DisplayNameCLDefault() : QString();
}

void TQOMSY_Dictionary::GetMethodList() {
    inherited::GetMethodList();
    const QString Desc = RegistrationItem ? RegistrationItem->Descriptor() : QString();
    const bool DatabaseDictionary = RegistrationItem && RegistrationItem->IsDatabaseDictionary();
    // The right to edit comes from the configuration for this one dictionary. It is separate from
    // SystemEditing(), which governs the single-edit and delete commands below.
    const bool CanEdit = QuarvoConfig && QuarvoConfig->CanEditDictionary(Desc);
    // The value from InitRuntime() is only a starting point, as the kind of dictionary is known
    // once the item has been set. Adding the same method to the menu keeps the default action and
    // the menu entry in step. A database dictionary that may not be edited, for example, gets
    // CWT_ExtDicProp with image 29 and text 2430.
    DefaultMethod = DatabaseDictionary ? TMethodIdent::CWT_ExtDicProp : TMethodIdent::CWT_EditDic;
    AddIconMethod(DefaultMethod, CanEdit ? 27 : 29, EditOrView(CanEdit), -1, -1);
    const bool Edit = SystemEditing();
    if (Edit) AddIconMethod(TMethodIdent::CWT_DRIL_EditSingle, 28, 10547, -1, -1);
    if (!DatabaseDictionary) AddIconMethod(TMethodIdent::CWT_ExportDic, 30, 2438, -1, -1);
    // Deleting is offered only when the dictionary is certain to be unused: the item must exist
    // and the usage question must have been answered with no.
    if (Edit && RegistrationItem && !DictionaryInUse(*RegistrationItem))
        AddIconMethod(TMethodIdent::CWT_DeleteDictionary, 124, 4175, -1, -1);
}

// ---- sign and symbol libraries

QString TQOMSY_Signs::GetUserClassName() const {
    return GetText(2556);
}

void TQOMSY_Signs::TreeViewUI_AddChildsOnExpand() {
    const TStringList Files = SourceLibraryFiles(QStringLiteral("*.SGA"));
    for (int i = 0; i < Files.Count(); ++i) {
        const QString Name = BareFileName(Files.Strings(i));
        // Names longer than 8 characters are not taken as signs: ABCDEFGH.SGA gets a node,
        // ABCDEFGHI.SGA does not. Symbols have no such limit.
        if (Name.isEmpty() || Name.length() > 8) continue;
        auto* Node = AddClassToCollection<TQOMSY_Sign>();
        Node->SgnDesc = Name;
        // The file name is kept as it was found, since the short name has lost its folder and
        // extension.
        Node->PhysFileName = Files.Strings(i);
    }
    TreeViewUI_AddChildNodes(nullptr);
}

void TQOMSY_Signs::GetMethodList() {
    inherited::GetMethodList();
    AddPopupMethod(TMethodIdent::CWT_Refresh, 2378);
}

void TQOMSY_Sign::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_EditSgn;
    SgnDesc.clear();
    PhysFileName.clear();
}

void TQOMSY_Sign::GetMethodList() {
    inherited::GetMethodList();
    const bool Edit = SystemEditing();
    AddIconMethod(TMethodIdent::CWT_EditSgn, 58, EditOrView(Edit), -1, -1);
    // Import is withheld while the sign editor is active.
    if (Edit && !MethodIsActive(TMethodIdent::CWT_EditSgn)) AddIconMethod(TMethodIdent::CWT_ImportSig, 87, 2303, -1, -1);
}

QString TQOMSY_Symbols::GetUserClassName() const {
    return GetText(2557);
}

void TQOMSY_Symbols::TreeViewUI_AddChildsOnExpand() {
    const TStringList Files = SourceLibraryFiles(QStringLiteral("*.SYA"));
    for (int i = 0; i < Files.Count(); ++i) {
        const QString Name = BareFileName(Files.Strings(i));
        // Only an empty name is refused here; the length does not matter.
        if (Name.isEmpty()) continue;
        auto* Node = AddClassToCollection<TQOMSY_Symbol>();
        Node->SymDesc = Name;
        Node->PhysFileName = Files.Strings(i);
    }
    TreeViewUI_AddChildNodes(nullptr);
}

void TQOMSY_Symbols::GetMethodList() {
    inherited::GetMethodList();
    AddPopupMethod(TMethodIdent::CWT_Refresh, 2378);
}

void TQOMSY_Symbol::InitRuntime() {
    inherited::InitRuntime();
    // Signs and symbols share this method ident, so the ident alone does not tell which kind of
    // node it was called for.
    DefaultMethod = TMethodIdent::CWT_EditSgn;
    SymDesc.clear();
    PhysFileName.clear();
}

void TQOMSY_Symbol::GetMethodList() {
    inherited::GetMethodList();
    const bool Edit = SystemEditing();
    AddIconMethod(TMethodIdent::CWT_EditSgn, 58, EditOrView(Edit), -1, -1);
    if (Edit) AddIconMethod(TMethodIdent::CWT_ExportCGMSymbols, 125, 4182, -1, -1);
}

// ---- system queries

QString TQOMSY_SystemQueries::GetUserClassName() const {
    return GetText(4601);
}

QString TQOMSY_SystemQueries::GetFolderName() const {
    const TQClass_QuarvoConfigSystem* System = ConfigSystem();
    // The closing delimiter puts the folder in the form that ExtractFilePath() returns, which
    // keeps its delimiter too.
    return System ? IncludeTrailingPathDelimiter(System->QueryDefFolder()) : QString();
}

void TQOMSY_SystemQueries::TreeViewUI_AddChildsOnExpand() {
    // An empty folder name means that there is no system configuration, and so nowhere to look for
    // queries.
    if (GetFolderName().isEmpty()) return;
    // The folder nodes must exist before the queries are handed out, because each query is
    // attached to the node that FindFolder() gives for its path.
    AddFolders();
    if (!QuarvoSystemQueries) return;
    QuarvoSystemQueries->LoadSysQueries(QString());
    for (int i = 0; i < QuarvoSystemQueries->Count(); ++i) {
        const TQClass_QQSystemQuery* SystemQuery = QuarvoSystemQueries->SystemQuery(i);
        const TQClass_QQQuery* Query = SystemQuery ? SystemQuery->GetQQQuery() : nullptr;
        // Entries without a query, and below those of a type other than SysExecute or SysTemplate,
        // get no node.
        if (!Query) continue;
        if (Query->QueryType() != TQQ_QueryType::qqqqt_SysExecute &&
            Query->QueryType() != TQQ_QueryType::qqqqt_SysTemplate)
            continue;
        TQOM_Elementar* Folder = FindFolder(ExtractFilePath(SystemQuery->FileName));
        // A query whose folder has no node is left out rather than attached somewhere else.
        if (!Folder) continue;
        auto* Node = Folder->AddClassToCollection<TQOMSY_SystemQuery>();
        Node->FileName = SystemQuery->FileName;
        // Added one by one, as the queries have different parents; a single call on this node
        // would not reach those put below a folder.
        Folder->TreeViewUI_AddChildNode(Node, nullptr);
    }
}

void TQOMSY_SystemQueries::GetMethodList() {
    inherited::GetMethodList();
    AddPopupMethod(TMethodIdent::CWT_Refresh, 2378);
    if (!SystemEditing()) return;
    AddIconMethod(TMethodIdent::CWT_NewSystemQuery, 12, 2341, -1, -1);
    AddIconMethod(TMethodIdent::CWT_CompareSystemQueries, 144, 5512, -1, -1);
}

TQOM_Elementar* TQOMSY_SystemQueries::FindQueryByFileName(const QString& AFileName) const {
    // Searches the direct children of this node only and ignores case, so it does not descend into
    // folder nodes.
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMSY_SystemQuery*>(Item); Node && SameText(Node->FileName, AFileName))
            return Node;
    return nullptr;
}

QString TQOMSY_Folder::GetUserClassName() const {
    // The closing delimiter has to go first: for "Q/Geo/" the file name part would be empty, while
    // "Q/Geo" gives the caption "Geo".
    return ExtractFileName(ExcludeTrailingPathDelimiter(FolderName));
}

void TQOMSY_SystemQuery::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_EditSystemQuery;
    FileName.clear();
}

QString TQOMSY_SystemQuery::GetUserClassName() const {
    return BareFileName(FileName);
}

void TQOMSY_SystemQuery::GetMethodList() {
    inherited::GetMethodList();
    AddIconMethod(TMethodIdent::CWT_EditSystemQuery, 8, SystemEditing() ? 2317 : 1788, -1, -1);
}

// ---- layer queries

QString TQOMSY_LayerQueries::GetUserClassName() const {
    return GetText(4084);
}

void TQOMSY_LayerQueries::TreeViewUI_AddChildsOnExpand() {
    if (!QuarvoLayerQueries) return;
    const TStringList& Files = QuarvoLayerQueries->GetFileNames();
    // PhysFileName is the key of the node: the caption, the right to edit and
    // GetSVQueryByFileName() are all derived from it.
    for (int i = 0; i < Files.Count(); ++i) AddClassToCollection<TQOMSY_LayerQuery>()->PhysFileName = Files.Strings(i);
    TreeViewUI_AddChildNodes(nullptr);
}

void TQOMSY_LayerQueries::BeforeRefresh() {
    inherited::BeforeRefresh();
    // The flag is set on the shared list that the expansion takes its file names from, so it has
    // to be raised before the children are built again.
    if (QuarvoLayerQueries) QuarvoLayerQueries->DoNewSearch = true;
}

void TQOMSY_LayerQueries::GetMethodList() {
    inherited::GetMethodList();
    AddPopupMethod(TMethodIdent::CWT_Refresh, 2378);
    AddIconMethod(TMethodIdent::CWT_QLQPath, 84, 2494, -1, -1);
    AddIconMethod(TMethodIdent::CWT_QLQNew, 85, 4423, -1, -1);
}

TQOM_Elementar* TQOMSY_LayerQueries::GetSVQueryByFileName(const QString& AFileName) const {
    // Finds only queries that already have a node, so the result is null while this node has not
    // been expanded. Case is ignored.
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMSY_LayerQuery*>(Item); Node && SameText(Node->PhysFileName, AFileName))
            return Node;
    return nullptr;
}

void TQOMSY_LayerQuery::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_QLQEdit;
    PhysFileName.clear();
}

QString TQOMSY_LayerQuery::GetUserClassName() const {
    return BareFileName(PhysFileName);
}

bool TQOMSY_LayerQuery::AllowEdit() const {
    if (SystemEditing()) return true;
    const TQClass_QuarvoConfigSystem* System = ConfigSystem();
    const QString SystemFolder = System ? IncludeTrailingPathDelimiter(System->QueryDefFolder()) : QString();
    // Outside system editing, only queries lying directly in the system's query folder are locked.
    // With the folder "Q/Sys", the file "Q/Sys/a" can only be viewed, while "Q/User/a" and
    // "Q/Sys/Sub/a" can be edited. Both sides end with a delimiter, without which they would never
    // be equal.
    return !SameText(ExtractFilePath(PhysFileName), SystemFolder);
}

void TQOMSY_LayerQuery::GetMethodList() {
    inherited::GetMethodList();
    const bool Edit = AllowEdit();
    AddIconMethod(TMethodIdent::CWT_QLQEdit, 84, EditOrView(Edit), -1, -1);
    // A query that is open in the editor cannot be deleted from the menu, so the editor does not
    // lose its file.
    if (Edit && !MethodIsActive(TMethodIdent::CWT_QLQEdit)) AddIconMethod(TMethodIdent::CWT_QLQDelete, 86, 4426, -1, -1);
}

// ---- publications

QString TQOMSY_Publications::GetUserClassName() const {
    return GetText(2135);
}

void TQOMSY_Publications::TreeViewUI_AddChildsOnExpand() {
    if (!QuarvoSystemPublications) return;
    // Null entries are skipped. The child merely refers to the publication, which belongs to the
    // shared list, and so the pointer is valid only until that list is read again.
    for (int i = 0; i < QuarvoSystemPublications->Count(); ++i)
        if (TQ_Quarvo* Publication = QuarvoSystemPublications->Publication(i))
            AddClassToCollection<TQOMSY_Publication>()->PPublication = Publication;
    TreeViewUI_AddChildNodes(nullptr);
}

void TQOMSY_Publications::BeforeRefresh() {
    inherited::BeforeRefresh();
    if (!QuarvoSystemPublications) return;
    // Reading the list again frees the publications that the children still name until the refresh removes them.
    for (int i = 0; i < Count(); ++i)
        if (auto* Child = dynamic_cast<TQOMSY_Publication*>(CollectionItemClass(i))) Child->PPublication = nullptr;
    // Has to stay behind the loop: once the list has been read, the old pointers in the children
    // would refer to freed objects, and a caption asked for in between would use them.
    QuarvoSystemPublications->ReadFromConfig();
}

void TQOMSY_Publications::GetMethodList() {
    inherited::GetMethodList();
    AddPopupMethod(TMethodIdent::CWT_Refresh, 2378);
    if (SystemEditing()) AddIconMethod(TMethodIdent::CWT_NewPublication, 147, 2148, -1, -1);
}

TQOM_Elementar* TQOMSY_Publications::AddPublication(TQ_Quarvo* APublication) {
    auto* Node = AddClassToCollection<TQOMSY_Publication>();
    // Set before the tree node is made, because the caption is worked out from the publication.
    // This adds a single node without a refresh, so the siblings keep their pointers.
    Node->PPublication = APublication;
    TreeViewUI_AddChildNode(Node, nullptr);
    return Node;
}

void TQOMSY_Publication::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_EditPublication;
    PPublication = nullptr;
}

QString TQOMSY_Publication::GetUserClassName() const {
    // The pointer is null between BeforeRefresh() and the removal of the old children, and the
    // tree may still ask for a caption then; the answer is an empty text.
    if (!PPublication || !QuarvoSystemPublications) return QString();
    return BareFileName(QuarvoSystemPublications->PublicationFileName(*PPublication));
}

void TQOMSY_Publication::GetMethodList() {
    inherited::GetMethodList();
    const bool Edit = SystemEditing();
    AddIconMethod(TMethodIdent::CWT_EditPublication, 148, Edit ? 2160 : 2191, -1, -1);
    // Deleting needs system editing and is held back while the publication editor is active.
    if (Edit && !MethodIsActive(TMethodIdent::CWT_EditPublication))
        AddIconMethod(TMethodIdent::CWT_DeletePublication, 149, 2213, -1, -1);
}

// ---- configuration nodes

void TQOMSY_XMLConfiguration::InitRuntime() {
    inherited::InitRuntime();
    // Assigned after the base has run, so that the base's set-up cannot replace it. The other
    // nodes with a default method follow the same order.
    DefaultMethod = TMethodIdent::CWT_XMLConfig;
}

QString TQOMSY_XMLConfiguration::GetUserClassName() const {
    return GetText(3981);
}

void TQOMSY_XMLConfiguration::GetMethodList() {
    inherited::GetMethodList();
    AddIconMethod(TMethodIdent::CWT_XMLConfig, 82, 3981, -1, -1);
}

void TQOMSY_GrainConfiguration::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_GrainConfiguration;
}

QString TQOMSY_GrainConfiguration::GetUserClassName() const {
    return GetText(5775);
}

void TQOMSY_GrainConfiguration::GetMethodList() {
    inherited::GetMethodList();
    AddIconMethod(TMethodIdent::CWT_GrainConfiguration, 47, 5775, -1, -1);
    // Opening the configuration is offered to everyone, importing one only while the system is
    // being edited.
    if (SystemEditing()) AddIconMethod(TMethodIdent::CWT_GrainConfigurationImport, 115, 2303, -1, -1);
}

void TQOMSY_PaperSizes::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_PaperSizes;
}

QString TQOMSY_PaperSizes::GetUserClassName() const {
    return GetText(8674);
}

void TQOMSY_PaperSizes::GetMethodList() {
    inherited::GetMethodList();
    AddIconMethod(TMethodIdent::CWT_PaperSizes, 141, 2427, -1, -1);
}

void TQOMSY_PluginConfig::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_PluginConfig;
}

QString TQOMSY_PluginConfig::GetUserClassName() const {
    return GetText(5859);
}

void TQOMSY_PluginConfig::GetMethodList() {
    inherited::GetMethodList();
    AddIconMethod(TMethodIdent::CWT_PluginConfig, 75, 5859, -1, -1);
}

// ---- the combined root

void TQOM_Quarvo::TreeViewUI_AddChildsOnExpand() {
    // The databases branch appears only once the system library is loaded. The system branch is
    // added in either case, so that the configuration can still be reached without the library.
    if (SystemLibraryLoaded) AddClassToCollection<TQOMDB_Databases>();
    AddClassToCollection<TQOMSY_System>();
    TreeViewUI_AddChildNodes(nullptr);
}

} // namespace quarvo
