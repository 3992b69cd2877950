// The document archive of a database: the tables ADC_ADCDATA, ADC_ADCLINK, ADC_ADCSTRUC and ADC_ADCALIAS, the
// description rows of document-description object types, and adding, storing, replacing, moving and deleting
// documents. Every value reaches SQL bound.
#include "database/object/TQClass_Database.h"
#include "database/object/DocumentWriteUnit.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"


#include <array>
#include <vector>

namespace quarvo {

namespace {

// The names carry no prefix here. Each use goes through QDO_GetPrefixTabName or
// QDO_GetSchemaPrefixTabName, so a name taken straight from this constant must not be put into
// SQL.
const QString DataTable = QStringLiteral("ADC_ADCDATA");
const QString LinkTable = QStringLiteral("ADC_ADCLINK");
const QString StructureTable = QStringLiteral("ADC_ADCSTRUC");
// Descriptors are the keys under which the registered structures are looked up. They must match
// the structure names listed in DOCUMENTS_CheckOrCreateDatabaseTables, or the row methods find no
// structure and return without writing.
const QString DataDescriptor = QStringLiteral("ADCDATA");
const QString LinkDescriptor = QStringLiteral("ADCLINK");
const QString StructureDescriptor = QStringLiteral("ADCSTRUC");
const QString IdField = QStringLiteral("ADC_ID");
const QString DataField = QStringLiteral("ADC_DATA");
// This column is optional in the data table: both users of the name look for the field first and
// leave GUIDs alone where it is missing.
const QString GUIDField = QStringLiteral("QUARVOGUID");
const QString TreeField = QStringLiteral("STRUCDEF");

// The document-description table kind.
constexpr int DescriptionTableType = 33;

// (ADC_ID = id), the id bound.
TQDO_SQLClause DocumentCondition(int AID) {
    return QDO_ClauseWithValue({}, QStringLiteral("(ADC_ID = %1)"), AID);
}

// (PRJ_ID = p) AND (INVID = i), both bound.
TQDO_SQLClause DocumentSetCondition(const QString& APrjID, const QString& AINVID) {
    // The second clause is built on the text and the values of the first, so the bound values stay
    // in the order of their placeholders: project first, then INVID.
    const TQDO_SQLClause project = QDO_ClauseWithValue({}, QStringLiteral("(PRJ_ID = %1)"), APrjID);
    return QDO_ClauseWithValue(QDO_SQLText(project.Text() + QStringLiteral(" AND "), project.Values()),
                               QStringLiteral("(") + QStringLiteral("INVID") + QStringLiteral(" = %1)"), AINVID);
}

// The tree as it is stored: without the folders that the default tree links to physical folders (they are made
// anew on every reading; the tree's own store hooks leave them out); a user folder that is also linked stays as a
// plain folder.
void SaveStoredDocumentTree(const TQClass_DocumentStructure& ATree, TQuarvoStream& AStream) {
    // Saving works on a copy, so the tree in use keeps its linked folders while the stored form
    // loses them.
    auto stored = CreateRoot<TQClass_DocumentStructure>();
    stored->AssignClass(&ATree);
    stored->SaveQuarvoClassToStream(AStream);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Tables

void TQClass_Database::DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction AAction) {
    // Once the flag is set, the action no longer matters: a tddl_CheckOrCreate after a successful
    // tddl_Check returns here at once.
    if (FHasDocumentTables) return;
    if (AAction == TDDLAction::tddl_CheckOrCreate) STRUCTURE_PrepareDatabase();
    TQDOBASDatabase& connection = Connection();
    struct TDocumentTable {
        const char* Table;
        const char* Structure;
        // Set for the data table alone: it asks for the extended fields to be appended, taken from
        // the structure named ADCDATASYSEXTSTR.
        bool Extended;
    };
    static constexpr std::array<TDocumentTable, 4> Tables{{{"ADC_ADCDATA", "ADCDATA", true},
                                                           {"ADC_ADCLINK", "ADCLINK", false},
                                                           {"ADC_ADCSTRUC", "ADCSTRUC", false},
                                                           {"ADC_ADCALIAS", "ADCALIAS", false}}};
    // The commands of all four tables are gathered first and run as one set. The pairs remember
    // which command belongs to which structure, because the TabDef of the command is needed after
    // the set has run; the set must therefore live until the last loop is done.
    TQDO_DF_DDLCommandSet set;
    std::vector<std::pair<const TQClass_TableStructure*, TQDO_DF_DDLCommand*>> commands;
    for (const TDocumentTable& table : Tables) {
        const TQClass_TableStructure* structure = GetSystemStructure(QString::fromLatin1(table.Structure));
        // A missing system structure stops the method before the command set is executed, so none
        // of the four tables is registered.
        if (!structure) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBSYSTEMSTRUCTURE ") + table.Structure);
        TCheckTableOptions options{TCheckTableOption::ctopt_RaiseException};
        const TQClass_TableStructure* extension = nullptr;
        if (table.Extended) {
            options.Include(TCheckTableOption::ctopt_AppendExtendedFields);
            extension = GetSystemStructure(QString::fromLatin1(table.Structure) + QStringLiteral("SYSEXTSTR"));
        }
        commands.emplace_back(structure, connection.AddDDLCommand(set, AAction, QString::fromLatin1(table.Table),
                                                                  *structure, options, extension, QString()));
    }
    connection.QDO_DDLCommandSet(set);
    // Registration follows the DDL: if the set raises, no structure is registered, the flag stays
    // false and a later call tries again.
    for (const auto& [structure, command] : commands)
        FDatabaseStructures->AddDatabaseStructure(structure, command->TabDef, false);
    FHasDocumentTables = true;
    // Stored paths resolve, and new ones take their alias, from the moment the archive is there.
    DOCUMENTS_GetAliasNames();
}

// Opening only checks the tables and never asks for their creation; an empty database is left
// without an archive at this point. A failure does not stop the opening. The flag has to be reset
// in the handler because the check sets it before it loads the alias names, so an exception from
// that last step would otherwise leave it true.
void TQClass_Database::DOCUMENTS_CheckTablesOnOpen(bool AIsEmptyDatabase) {
    if (AIsEmptyDatabase) return;
    try {
        DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_Check);
    } catch (const std::exception&) {
        // The archive stays unavailable until the database is opened again.
        FHasDocumentTables = false;
    }
}

// Needs the registered data structure, so it has an effect only after the table check has
// succeeded. Without the structure or the GUID column it returns silently.
void TQClass_Database::DOCUMENTS_FillMissingGUIDs() {
    const TQClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(DataDescriptor);
    if (!structure || !structure->GetFieldDefs()->FindFieldDef(GUIDField)) return;
    STRUCTURE_FillMissingGUIDs(Connection().QDO_GetPrefixTabName(DataTable), DataDescriptor, IdField);
}

// ---------------------------------------------------------------------------------------------------------------
// Rows

void TQClass_Database::DOCUMENTS_HandleDocumentData(TExeCmdAction AAction, TQClass_DocumentItem& AItem,
                                                    bool AStoreDataInDB) {
    // The table in memory serves only to give one record the right columns. If the data structure
    // is not registered, nothing is written and no error is raised.
    auto table = CreateRoot<TQClass_Table>();
    if (!TABLE_SetStructureFromDatabaseStructure(DataDescriptor, *table)) return;
    const TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
    TQClass_Record& record = *table->AppendRecord();
    // The id is the key of the statement and is all that a delete needs; the other columns are
    // filled for insert and update only.
    record.SetValueInt(IdField, AItem.ADC_ID());
    if (AAction != TExeCmdAction::tecmd_delete) {
        record.SetValue(QStringLiteral("ADC_TYPE"), AItem.ADC_TYPE());
        record.SetValue(QStringLiteral("ADC_DESC"), AItem.ADC_DESC());
        record.SetValueInt(QStringLiteral("ADC_OPT"), AItem.ADC_OPT());
        record.SetValue(QStringLiteral("ADC_NAME"), AItem.ADC_NAME());
        // A date of 0 means that the document has none, and both columns stay unset. Otherwise the
        // moment is split over two columns, with the time as text in hours and minutes: 14:05:37
        // is stored as 14:05.
        if (AItem.ADC_DATETIME() != 0) {
            record.SetValueDate(QStringLiteral("ADC_DATE"), AItem.ADC_DATETIME());
            record.SetValue(QStringLiteral("ADC_TIME"), FormatDateTime(QStringLiteral("hh:nn"), AItem.ADC_DATETIME()));
        }
        // The two ways of storing show in the row: a document kept in the database has its size
        // and no path, a linked one has size 0 and its path in ADC_FILE. The item in memory keeps
        // its own size in both cases.
        if (AStoreDataInDB) {
            record.SetValueInt(QStringLiteral("ADC_SIZE"), AItem.ADC_SIZE());
        } else {
            record.SetValueInt(QStringLiteral("ADC_SIZE"), 0);
            record.SetValue(QStringLiteral("ADC_FILE"), AItem.ADC_FILE());
        }
        // A GUID is made only when the item has none, and it is put back into the item. If the
        // surrounding unit runs again, or the document is updated later, the same GUID is written
        // again.
        if (fields.FindFieldDef(GUIDField)) {
            if (AItem.ADC_GUID().isEmpty()) AItem.SetADC_GUID(NewGUIDText());
            record.SetValue(GUIDField, AItem.ADC_GUID());
        }
    }
    TQDOBASDatabase& connection = Connection();
    // The blob ADC_DATA is never part of the record's statement.
    connection.IDCMD_RecordActionExecute(AAction, record, connection.QDO_GetPrefixTabName(DataTable), IdField, fields,
                                         -1, false);
}

// Fills the blob of a row that must already exist, which is why DOCUMENTS_AddDocument inserts the
// row first. ADC_SIZE must already hold the number of bytes as stored, packed or not, because the
// check after writing compares against it.
void TQClass_Database::DOCUMENTS_WriteDocumentData(TQClass_DocumentItem& AItem) {
    const TQClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(DataDescriptor);
    const TQClass_FieldDef* blobField = structure ? structure->GetFieldDefs()->FindFieldDef(DataField) : nullptr;
    if (!blobField) return;
    TQDOBASDatabase& connection = Connection();
    try {
        // An item without data gets an empty stream, but the reading back treats size 0 as a
        // failure. Empty content therefore ends in an exception and not in a stored empty
        // document.
        if (!AItem.ADC_DATA) AItem.ADC_DATA = std::make_unique<TQuarvoStream>();
        AItem.ADC_DATA->seek(0);
        connection.QDO_PutBlobData(connection.QDO_GetSchemaPrefixTabName(DataTable), DataField,
                                   DocumentCondition(AItem.ADC_ID()), blobField->PhysicalDataType(), *AItem.ADC_DATA);
        // The content is read back as stored: a server that cuts binary data must not go unnoticed.
        std::unique_ptr<TQuarvoStream> kept = std::move(AItem.ADC_DATA);
        // The check reads through the item itself, and DOCUMENTS_ReadDocumentData begins by
        // dropping the item's data. The caller's stream is parked in kept for that time and put
        // back on success and on failure alike.
        try {
            // Read without unzipping, so that stored bytes are compared with stored bytes. With an
            // ADC_SIZE of 5000, reading 5000 bytes passes, while 4096 raises 2872.
            DOCUMENTS_ReadDocumentData(AItem, false);
            if (AItem.ADC_DATA->Size() != AItem.ADC_SIZE()) throw EQuarvoError::CreateRes(2872);
        } catch (...) {
            AItem.ADC_DATA = std::move(kept);
            throw;
        }
        AItem.ADC_DATA = std::move(kept);
        AItem.ADC_DATA->seek(0);
    } catch (const std::exception& e) {
        ReRaiseWithMessageRes(e, 2, 2873, {AItem.ADC_NAME(), AItem.ADC_ID()}, TQuarvoErrorCategorie::EC_QDO_Error,
                              -1);
    }
}

// Replaces the data of the item with the stored content. The old data goes first and a failure
// unloads again, so after an exception the item holds no data at all. A missing blob and an empty
// one are both errors. With AUnzip false the caller gets the bytes exactly as stored.
void TQClass_Database::DOCUMENTS_ReadDocumentData(TQClass_DocumentItem& AItem, bool AUnzip) {
    AItem.UnLoadData();
    try {
        TQDOBASDatabase& connection = Connection();
        auto stream = std::make_unique<TQuarvoStream>();
        if (!connection.QDO_GetBlobData(connection.QDO_GetSchemaPrefixTabName(DataTable), DataField,
                                        DocumentCondition(AItem.ADC_ID()), *stream) ||
            stream->Size() == 0)
            throw EQuarvoError::CreateRes(2886);
        stream->seek(0);
        // The item must own the stream before UnZip is called, since that works on the item's own
        // data.
        AItem.ADC_DATA = std::move(stream);
        if (AUnzip && AItem.DataCompressed()) AItem.UnZip(false);
    } catch (const std::exception& e) {
        AItem.UnLoadData();
        ReRaiseWithMessageRes(e, 2, 2859, {AItem.ADC_NAME(), AItem.ADC_ID()}, TQuarvoErrorCategorie::EC_QDO_Error,
                              -1);
    }
}

// The link row is addressed by the document id alone. An update can thus overwrite project and
// INVID without knowing the former pair, and a delete needs nothing but the id.
void TQClass_Database::DOCUMENTS_HandleLink(TExeCmdAction AAction, TQClass_DocumentItem& AItem) {
    auto table = CreateRoot<TQClass_Table>();
    if (!TABLE_SetStructureFromDatabaseStructure(LinkDescriptor, *table)) return;
    TQClass_Record& record = *table->AppendRecord();
    record.SetValueInt(IdField, AItem.ADC_ID());
    if (AAction != TExeCmdAction::tecmd_delete) {
        record.SetValue(QStringLiteral("PRJ_ID"), AItem.ADCLink_PRJID());
        record.SetValue(QStringLiteral("INVID"), AItem.ADCLink_INVID());
    }
    TQDOBASDatabase& connection = Connection();
    connection.IDCMD_RecordActionExecute(AAction, record, connection.QDO_GetPrefixTabName(LinkTable), IdField,
                                         *table->TableStructure()->GetFieldDefs(), -1, false);
    // FObjectDetailsDocuments learns at once that this INVID has documents. A deleted link does
    // not tell whether the object has others left, so entries are removed where whole sets are
    // handled: in DOCUMENTS_DeleteDocumentsOfObject and DOCUMENTS_ChangeDocumentsLinks.
    if (AAction == TExeCmdAction::tecmd_insert || AAction == TExeCmdAction::tecmd_update)
        FObjectDetailsDocuments->CheckAddINVID(AItem.ADCLink_INVID());
}

namespace {

// The core structure of the description object type's kind-33 table in the definitions; none without one.
TQClass_TableStructure* DescriptionStructure(const TQClass_ObjectTypeDefinitions& ADefinitions,
                                             const QString& ADescriptionType) {
    // Two lookups, from the type to its descriptor and from there to the structure. Null is an
    // ordinary result, for an empty type as well as for a type without such a table, so callers
    // have to test for it.
    if (ADescriptionType.isEmpty()) return nullptr;
    const QString descriptor = ADefinitions.FindObjectTypeCoreStructureDescriptor(ADescriptionType,
                                                                                   DescriptionTableType);
    return descriptor.isEmpty() ? nullptr : ADefinitions.FindDefinitionsCoreStructure(descriptor);
}

} // namespace

// Writes or deletes the row that describes one document, in the table named ADC_ plus the
// structure's descriptor. The type in ADC_DESC selects the table, so the item must carry it for a
// delete too. Columns are addressed by position: 0 is the document id, 2 and 3 are the depths.
void TQClass_Database::DOCUMENTS_HandleDescription(TExeCmdAction AAction, TQClass_DocumentItem& AItem) {
    // The ADC_ tables are checked only for a type with a description table: those of a type without one are never
    // read or written, and making them here would put DDL into the write unit of a delete or an update (MySQL
    // ends the unit's transaction on DDL).
    const TQClass_TableStructure* structure = DescriptionStructure(*FObjectTypeDefinitions, AItem.ADC_DESC());
    if (!structure) return;
    OBJECTTYPE_CheckObjectTypeADCTables(AItem.ADC_DESC());
    const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
    if (fields.Count() == 0) return;
    // A description that was never filled in still gets a row. The new record stays with the item
    // and holds at first only what is set below.
    if (!AItem.ADC_DESCRecord) AItem.ADC_DESCRecord = CreateRoot<TQClass_Record>();
    TQClass_Record& record = *AItem.ADC_DESCRecord;
    // Set on every call, because while adding, the id is known only inside the unit and changes
    // when the unit runs again.
    record.SetValueInt(0, AItem.ADC_ID());
    // The count guards the access to position 3. A depth without a value clears its column, so an
    // older one does not survive: with a top of 1.5 and no bottom, column 2 becomes 1.5 and column
    // 3 is emptied. Without ADC_DepthInfo both columns keep what the record holds.
    if (AItem.ADC_DepthInfo && fields.Count() > 3) {
        const auto Depth = [&record](int AField, const std::optional<double>& AValue) {
            if (AValue)
                record.SetValueReal(AField, *AValue);
            else
                record.ClearColumn(AField);
        };
        Depth(2, AItem.ADC_DepthInfo->DepthTop);
        Depth(3, AItem.ADC_DepthInfo->DepthBottom);
    }
    TQDOBASDatabase& connection = Connection();
    // The key is the structure's first field, the same column that received the id at position 0.
    connection.IDCMD_RecordActionExecute(AAction, record,
                                         connection.QDO_GetPrefixTabName(QStringLiteral("ADC_") +
                                                                         structure->GetStructureDescriptor()),
                                         fields.GetFieldName(0), fields, -1, false);
}

// Reads the description row into the item. When the type has a description table, the item ends up
// with a fresh record, even if no row is stored: that record then holds just the id. For a type
// without such a table, the item's present record is left as it is.
void TQClass_Database::DOCUMENTS_LoadDocumentDescription(TQClass_DocumentItem& AItem) {
    const TQClass_TableStructure* structure = DescriptionStructure(*FObjectTypeDefinitions, AItem.ADC_DESC());
    if (!structure || structure->GetFieldDefs()->Count() == 0) return;
    OBJECTTYPE_CheckObjectTypeADCTables(AItem.ADC_DESC());
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->AssignClass(structure);
    TQDOBASDatabase& connection = Connection();
    connection.ReadFullTableContent(
        connection.QDO_GetPrefixTabName(QStringLiteral("ADC_") + structure->GetStructureDescriptor()), *table, {},
        QDO_ClauseWithValue({}, IdField + QStringLiteral(" = %1"), AItem.ADC_ID()));
    AItem.ADC_DESCRecord = CreateRoot<TQClass_Record>();
    if (table->RecordCount() > 0) {
        // The row belongs to the local table and ends with it, so its values are copied one by one
        // into the item's own record.
        const TQClass_Record& row = *table->GetRecord(0);
        for (int i = 0; i < table->TableStructure()->GetFieldDefs()->Count(); ++i)
            AItem.ADC_DESCRecord->SetValue(i, row.GetValue(i));
    } else {
        AItem.ADC_DESCRecord->SetValueInt(0, AItem.ADC_ID());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Adding, replacing and deleting

void TQClass_Database::DOCUMENTS_PrepareAdd(const QString& ADescriptionType) {
    // DDL commits on its own on MySQL, and a table made inside a transaction is not seen by it on Firebird: the
    // description table and the system information that keeps the highest id given are made before the unit.
    if (DescriptionStructure(*FObjectTypeDefinitions, ADescriptionType))
        OBJECTTYPE_CheckObjectTypeADCTables(ADescriptionType);
    // Done whatever the description type is, because DOCUMENTS_AddDocument takes each id through
    // SYSINFO_TakeDocumentID.
    SYSINFO_InitializeOutsideTransaction();
}

// Stores a new document as data row, content, link row and description row. The caller fills the
// item beforehand, including type, link and, for content kept in the database, data and matching
// size. Any id already in the item is replaced.
void TQClass_Database::DOCUMENTS_AddDocument(TQClass_DocumentItem& AItem, bool AStoreDataInDB) {
    DOCUMENTS_PrepareAdd(AItem.ADC_DESC());
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(DataTable);
    // The free id is read and written inside one unit, so two users never take the same id; a unique violation
    // runs the unit again with a new id, and any other failure leaves none of the four rows. An id once given is
    // never given again, also after its document was deleted.
    connection.QDO_FreeIDWrite(table, [&] {
        // The table alone cannot tell that a deleted document once had an id. The free id found
        // there is therefore only handed in, and the one that SYSINFO_TakeDocumentID returns is
        // used.
        AItem.SetADC_ID(SYSINFO_TakeDocumentID(connection.GetFreeID(table, IdField)));
        // The data row comes first: the blob is written into that row, found by its id.
        DOCUMENTS_HandleDocumentData(TExeCmdAction::tecmd_insert, AItem, AStoreDataInDB);
        if (AStoreDataInDB) DOCUMENTS_WriteDocumentData(AItem);
        DOCUMENTS_HandleLink(TExeCmdAction::tecmd_insert, AItem);
        DOCUMENTS_HandleDescription(TExeCmdAction::tecmd_insert, AItem);
    });
}

void TQClass_Database::DOCUMENTS_AddDocumentToFolder(TQClass_DocumentItem& AItem,
                                                     TQClass_DocumentsOfObject& ADocumentsOfObject,
                                                     const QString& AFolderName) {
    // DOCUMENTS_AddDocument prepares as well, but that call already runs inside the transaction.
    // Doing it here first keeps the table creation out of it.
    DOCUMENTS_PrepareAdd(AItem.ADC_DESC());
    // a transaction that begins again reads the object's documents again, without the add that went back
    Connection().QDO_FreeIDTransaction([&] {
        DOCUMENTS_ReadDocumentsOfObject(ADocumentsOfObject);
        DOCUMENTS_AddDocument(AItem, true);
        TQClass_DocumentStructure& tree = *ADocumentsOfObject.GetDocumentStructure();
        // The folder is looked up, then made as a user folder, and if that yields nothing the root
        // takes the document, so it always gets a place in the tree.
        TQClass_DocumentStructureNode* folder = tree.FindFolder(AFolderName);
        if (!folder)
            folder = tree.AddPath(AFolderName, TADC_TreeEntryType::AdcTet_Unknown, nullptr,
                                  TADC_StructureNodeSourceType::AdcNode_User);
        if (!folder) folder = tree.GetRootNode();
        // The tree refers to documents by id, which exists only once DOCUMENTS_AddDocument has
        // run.
        tree.AddDocument(*folder, AItem.ADC_ID());
        // An update also serves an object without a stored tree: while NewDocTree is set,
        // DOCUMENTS_HandleStructure inserts the row before it writes the tree.
        DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, ADocumentsOfObject);
    });
}

// Adds a JPG photo as a document kept in the database and places it in the given folder. The item
// is created inside the object's item list, so the returned pointer belongs to that list and must
// not be freed by the caller.
TQClass_DocumentItem* TQClass_Database::DOCUMENTS_AddPhoto(TQClass_DocumentsOfObject& ADocumentsOfObject,
                                                           TQClass_DocumentStructureNode& AParentFolder,
                                                           const QString& APhotoName, const QByteArray& APhotoData) {
    TQClass_DocumentItems& items = *ADocumentsOfObject.GetDocumentItems();
    TQClass_DocumentItem* item = items.AddItem();
    item->SetADC_TYPE(QStringLiteral("JPG"));
    item->SetADC_FILE(QString());
    item->SetADC_NAME(APhotoName);
    item->SetADC_DATETIME(Now());
    item->SetADCLink_DatabaseName(DatabaseName());
    item->SetADCLink_PRJID(ADocumentsOfObject.PRJID);
    item->SetADCLink_INVID(ADocumentsOfObject.INVID);
    item->SetADC_DESC(QStringLiteral("AD_FOTO"));
    item->ADC_DATA = std::make_unique<TQuarvoStream>(APhotoData);
    // Must equal the number of bytes in ADC_DATA, or the check after writing the content rejects
    // the photo.
    item->SetADC_SIZE(int(APhotoData.size()));
    try {
        DOCUMENTS_AddDocument(*item, true);
    } catch (...) {
        // The item joined the list before it was stored; without this the list would show a photo
        // that the database does not have. The exception still reaches the caller.
        items.FreeObject(item);
        throw;
    }
    // Follows the add because the item gets its id there.
    ADocumentsOfObject.GetDocumentStructure()->AddDocument(AParentFolder, item->ADC_ID());
    DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, ADocumentsOfObject);
    return item;
}

namespace {

// Asks whether to save the data as a file instead (AFirstText, then 2888): true after saving or after No, false
// after Cancel or a cancelled file dialog. A file that cannot be written raises.
bool OfferSaveAsFile(quint16 AFirstText, const TQClass_DocumentItem& AItem, const QByteArray& AData) {
    const quint16 answer = MsgDlgButtons(GetText(AFirstText) + QLatin1Char(' ') + GetText(2888), GetText(1732),
                                         {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, TMsgDlgBtn::mbYes,
                                         TMsgDlgType::mtConfirmation);
    // 7 stands for No and 6 for Yes. No counts as settled, whereas any other answer counts as
    // cancelled.
    if (answer == 7) return true;
    if (answer != 6) return false;
    const auto& ask = QuarvoUIBridge().UIOnGetSaveFileName;
    const QString type = AItem.ADC_TYPE();
    // For the type PDF with the type name Document this gives: Document (*.PDF)|*.PDF
    const QString filter = AItem.GetDocumentTypeName() + QStringLiteral(" (*.") + type + QStringLiteral(")|*.") + type;
    QString fileName = AItem.GetZipName();
    // Without a connected file dialog the result is the same as after a cancelled one.
    if (!ask || !ask(filter, fileName, QString(), false)) return false;
    try {
        SaveFileReplacing(fileName, AData);
    } catch (const Exception& E) {
        throw EQuarvoError::CreateStr(E.Message, TQuarvoErrorCategorie::EC_IOError);
    }
    return true;
}

} // namespace

// Replaces the content and date of a document kept in the database. Content over the limit, or a
// failed write, leads to the question whether to save it as a file. The result is true after a
// successful write, but also after saving to a file or after No; only a cancel gives false. True
// alone therefore does not prove that the database holds the new content.
bool TQClass_Database::DOCUMENTS_UpdateDocumentData(TQClass_DocumentItem& AItem, const QByteArray& ANewData,
                                                    TDateTime ANewDate) {
    QByteArray stored = ANewData;
    // Packing comes first because the size limit and ADC_SIZE both refer to the bytes as stored,
    // not to the content the user sees.
    if (AItem.DataCompressed()) {
        TQuarvoStream packed(ANewData);
        ZipStreamInPlace(packed, AItem.GetZipName());
        stored = packed.Bytes();
    }
    // The limit is kept in units of 1024 bytes: 4096 allows 4194304 bytes, and content of exactly
    // that size still passes. The widening to 64 bits happens before the multiplication, so large
    // limits do not overflow an int. A limit of 0 or less means none. The item is still unchanged
    // here, so returning needs no repair.
    const qint64 limit = qint64(DOCUMENTS_MaxDocumentSize(AItem.ADC_TYPE())) * 1024;
    // The file receives the unpacked content, although the packed size decided.
    if (limit > 0 && limit < stored.size()) return OfferSaveAsFile(2887, AItem, ANewData);

    const TDateTime oldDate = AItem.ADC_DATETIME();
    const int oldSize = AItem.ADC_SIZE();
    // The old state is set aside before the item is changed, since the write methods take their
    // values from the item itself.
    std::unique_ptr<TQuarvoStream> oldData = std::move(AItem.ADC_DATA);
    TQDOBASDatabase& connection = Connection();
    try {
        AItem.ADC_DATA = std::make_unique<TQuarvoStream>(stored);
        AItem.SetADC_SIZE(int(stored.size()));
        AItem.SetADC_DATETIME(ANewDate);
        // Content and row as one unit: a failure rolls both back, so the stored document stays as it was.
        connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(DataTable), [&] {
            // The content can go before the row here, unlike in DOCUMENTS_AddDocument, because the
            // row already exists.
            DOCUMENTS_WriteDocumentData(AItem);
            DOCUMENTS_HandleDocumentData(TExeCmdAction::tecmd_update, AItem, true);
        });
    } catch (const std::exception&) {
        // The item is put back to match the database row, which was rolled back as well, before
        // the user is asked.
        AItem.ADC_DATA = std::move(oldData);
        AItem.SetADC_SIZE(oldSize);
        AItem.SetADC_DATETIME(oldDate);
        return OfferSaveAsFile(2889, AItem, ANewData);
    }
    // The writing needed the stored form; afterwards the item gets the unpacked content again.
    // ADC_SIZE keeps the stored size, so for a compressed document it can differ from the size of
    // ADC_DATA.
    if (AItem.DataCompressed()) AItem.ADC_DATA = std::make_unique<TQuarvoStream>(ANewData);
    return true;
}

// Removes description, link and data row as one unit. The description table is checked before the
// unit begins, so that the check inside DOCUMENTS_HandleDescription has no table left to make
// there.
void TQClass_Database::DOCUMENTS_DeleteDocument(TQClass_DocumentItem& AItem) {
    if (DescriptionStructure(*FObjectTypeDefinitions, AItem.ADC_DESC()))
        OBJECTTYPE_CheckObjectTypeADCTables(AItem.ADC_DESC());
    TQDOBASDatabase& connection = Connection();
    connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(DataTable), [&] {
        DOCUMENTS_HandleDescription(TExeCmdAction::tecmd_delete, AItem);
        DOCUMENTS_HandleLink(TExeCmdAction::tecmd_delete, AItem);
        DOCUMENTS_HandleDocumentData(TExeCmdAction::tecmd_delete, AItem, true);
    });
}

// The outer unit spans the whole list, so the documents are removed together. Null entries are
// skipped, and an empty list opens no unit.
void TQClass_Database::DOCUMENTS_DeleteDocuments(const QList<TQClass_DocumentItem*>& AItems) {
    if (AItems.isEmpty()) return;
    TQDOBASDatabase& connection = Connection();
    connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(DataTable), [&] {
        for (TQClass_DocumentItem* item : AItems)
            if (item) DOCUMENTS_DeleteDocument(*item);
    });
}

// Gives code outside the class the same frame as the methods above: the description table is
// checked first, then the writes run in one unit. AWrites can be called more than once, because a
// unique violation runs the unit again, so it must bear repetition. Without object type
// definitions the table check is left out.
void DOCUMENTS_WriteAsOneUnit(TQClass_Database& ADatabase, const QString& ADescriptionType,
                              const std::function<void()>& AWrites) {
    if (ADatabase.ObjectTypeDefinitions() && DescriptionStructure(*ADatabase.ObjectTypeDefinitions(), ADescriptionType))
        ADatabase.OBJECTTYPE_CheckObjectTypeADCTables(ADescriptionType);
    TQDOBASDatabase& connection = ADatabase.Connection();
    connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(DataTable), AWrites);
}

// Deletes all documents with their folder trees, for one object or, when AObjectID is -1, for the
// whole project. Ids and description types are collected first, then everything goes in one unit.
void TQClass_Database::DOCUMENTS_DeleteDocumentsOfObject(const QString& AProjectID, int AObjectID) {
    if (!FHasDocumentTables) return;
    TQDOBASDatabase& connection = Connection();
    const TQDO_SQLClause condition = AObjectID == -1 ? TQDOBASDatabase::SQL_GetProjectIDCondition(AProjectID)
                                                     : connection.SQL_GetINVIDJoker(AProjectID, AObjectID);
    TStringList ids;
    // The ids come from the link rows, which disappear during the deletion, so the list must be
    // complete before it starts.
    connection.ReadFieldValues(connection.QDO_GetPrefixTabName(LinkTable), IdField, condition, ids);
    std::vector<std::unique_ptr<TQClass_DocumentItem>> items;
    for (const QString& id : ids) {
        // These items hold just the id and the description type, which is all that
        // DOCUMENTS_DeleteDocument needs to find the rows.
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_ID(StrToIntDef(Trim(id), 0));
        QString description;
        // Read ahead of the unit so that the table check below also takes place outside it. If no
        // type is found, the text stays empty and no description table is touched.
        connection.GetFieldValue(connection.QDO_GetPrefixTabName(DataTable), QStringLiteral("ADC_DESC"),
                                 DocumentCondition(item->ADC_ID()), description);
        item->SetADC_DESC(Trim(description));
        if (DescriptionStructure(*FObjectTypeDefinitions, item->ADC_DESC()))
            OBJECTTYPE_CheckObjectTypeADCTables(item->ADC_DESC());
        items.push_back(std::move(item));
    }
    connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(DataTable), [&] {
        for (const auto& item : items) DOCUMENTS_DeleteDocument(*item);
        // The trees are stored per object, not per document, so they go by the same condition as
        // the links and not by id.
        if (FDatabaseStructures->HasTable(StructureDescriptor))
            connection.DeleteTableData(connection.QDO_GetPrefixTabName(StructureTable), condition);
    });
    // Reached only when the unit has succeeded; after an exception the overview of objects with
    // documents stays as it was.
    if (AObjectID == -1)
        FObjectDetailsDocuments->DeleteProject(GetProjectGUID(AProjectID));
    else
        FObjectDetailsDocuments->DeleteObject(AProjectID, AObjectID);
}

// Moves the listed documents from one object to another. The link rows are changed first and the
// item lists follow only after that succeeded, so a failed statement leaves both objects in memory
// as they were. Folder trees are not changed here.
void TQClass_Database::DOCUMENTS_ChangeDocumentsLinks(const QList<int>& AIDs, TQClass_DocumentsOfObject& ASource,
                                                      TQClass_DocumentsOfObject& ADestination) {
    const TQClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(LinkDescriptor);
    if (!structure) return;
    TQDOBASDatabase& connection = Connection();
    TQDO_DF_ExecuteCommandSet set;
    auto owned = std::make_unique<TQDO_DF_ExecuteCommand>();
    // The reference is taken before the ownership passes to the set. The command itself does not
    // move in memory, so it can still be filled afterwards.
    TQDO_DF_ExecuteCommand& command = *owned;
    set.CommandSet.Add(std::move(owned));
    // The number of a parameter is its position in the row, not its place in the text: P0 is the
    // id in the WHERE part, P1 the project and P2 the INVID.
    command.SQLCmd = QStringLiteral("UPDATE ") + QDO_SQLTableName(connection.QDO_GetSchemaPrefixTabName(LinkTable)) +
                     QStringLiteral(" SET ") + QStringLiteral("PRJ_ID") + QStringLiteral(" = ") +
                     QStringLiteral(":P1, ") + QStringLiteral("INVID") + QStringLiteral(" = ") +
                     QStringLiteral(":P2 ") + QStringLiteral(" WHERE ") + IdField + QStringLiteral(" = ") +
                     QStringLiteral(":P0");
    const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
    TQDO_DF_TabDef definition;
    fields.AssignToDFTabDef(definition);
    // This order fixes the positions 0, 1 and 2 that the rows below fill. The entries are copied
    // because the definition they come from is local.
    for (const char* name : {"ADC_ID", "PRJ_ID", "INVID"}) {
        const TQDO_DF_FldEntry* entry = definition.FindField(QString::fromLatin1(name));
        if (!entry) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBADCLINK ") + name);
        command.TabDef.Add(std::make_unique<TQDO_DF_FldEntry>(*entry));
    }
    std::vector<TQClass_DocumentItem*> moved;
    for (const int id : AIDs) {
        // An id that the source does not hold is skipped, so neither its link row nor any item is
        // changed.
        TQClass_DocumentItem* item = ASource.FindADCObjectByID(id);
        if (!item) continue;
        TQDO_DF_DataRecord& row = *command.AppendRecord();
        row.SetIntValue(0, id);
        row.SetStringValue(1, ADestination.PRJID);
        row.SetStringValue(2, ADestination.INVID);
        moved.push_back(item);
    }
    if (moved.empty()) return;
    connection.QDO_ExecuteCommandSet(set);
    // The item leaves the source list without being destroyed, and its ownership passes through
    // the unique_ptr to the destination list.
    for (TQClass_DocumentItem* item : moved) {
        item->SetADCLink_PRJID(ADestination.PRJID);
        item->SetADCLink_INVID(ADestination.INVID);
        ADestination.GetDocumentItems()->ReInsertObject(
            std::unique_ptr<TQ_Object>(ASource.GetDocumentItems()->DeleteChildObject(item)));
    }
    // The source is dropped from FObjectDetailsDocuments only when its last item has gone, judged
    // by the list in memory.
    if (ASource.GetDocumentItems()->Count() == 0)
        FObjectDetailsDocuments->DeleteINVID(ASource.INVID);
    FObjectDetailsDocuments->CheckAddINVID(ADestination.INVID);
}

// ---------------------------------------------------------------------------------------------------------------
// Folder trees

void TQClass_Database::DOCUMENTS_HandleStructure(TExeCmdAction AAction, TQClass_DocumentsOfObject& ADocumentsOfObject) {
    // Stores, deletes or reads the folder tree of one object. Each object has its tree as a blob
    // in a row found by project and INVID; NewDocTree records that no such row is known yet and
    // decides whether an update must insert one. Without the registered structure nothing happens.
    const TQClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(StructureDescriptor);
    if (!structure) return;
    TQDOBASDatabase& connection = Connection();
    TQClass_DocumentStructure& tree = *ADocumentsOfObject.GetDocumentStructure();
    const TQDO_SQLClause condition = DocumentSetCondition(ADocumentsOfObject.PRJID, ADocumentsOfObject.INVID);
    const QString table = connection.QDO_GetPrefixTabName(StructureTable);
    // Writes only the blob, into the row that the condition finds, so that row must be there
    // first. The stream is rewound after saving because the write would otherwise start at its
    // end.
    const auto writeTree = [&] {
        const TQClass_FieldDef* blobField = structure->GetFieldDefs()->FindFieldDef(TreeField);
        if (!blobField) return;
        TQuarvoStream stream;
        stream.open(QIODevice::ReadWrite);
        SaveStoredDocumentTree(tree, stream);
        stream.seek(0);
        connection.QDO_PutBlobData(connection.QDO_GetSchemaPrefixTabName(StructureTable), TreeField, condition,
                                   blobField->PhysicalDataType(), stream);
    };
    using enum TExeCmdAction;
    switch (AAction) {
    case tecmd_insert:
    case tecmd_update:
        if (AAction == tecmd_insert || tree.NewDocTree) {
            auto rowTable = CreateRoot<TQClass_Table>();
            rowTable->TableStructure()->AssignClass(structure);
            TQClass_Record& record = *rowTable->AppendRecord();
            record.SetValue(QStringLiteral("PRJ_ID"), ADocumentsOfObject.PRJID);
            record.SetValue(QStringLiteral("INVID"), ADocumentsOfObject.INVID);
            // Row and tree as one unit: a failed tree write leaves no row behind.
            connection.QDO_FreeIDWrite(table, [&] {
                connection.IDCMD_RecordActionExecute(tecmd_insert, record, table, QStringLiteral("PRJ_ID"),
                                                     *rowTable->TableStructure()->GetFieldDefs(), -1, false);
                writeTree();
            });
            // Cleared only after the unit has succeeded, so after a failure the next update tries
            // the insert again.
            tree.NewDocTree = false;
        } else {
            writeTree();
        }
        break;
    case tecmd_delete:
        connection.DeleteTableData(table, condition);
        break;
    case tecmd_select:
        // Reading starts from an empty tree that counts as new, and this state remains when no
        // stored tree is found.
        tree.ResetStructure();
        tree.NewDocTree = true;
        try {
            TQuarvoStream stream;
            stream.open(QIODevice::ReadWrite);
            if (connection.QDO_GetBlobData(connection.QDO_GetSchemaPrefixTabName(StructureTable), TreeField,
                                           condition, stream) &&
                stream.Size() > 0) {
                // Cleared before the tree is parsed: the row exists even if its content cannot be
                // loaded, and the next update must then overwrite the blob, not insert a second
                // row.
                tree.NewDocTree = false;
                stream.seek(0);
                try {
                    tree.LoadQuarvoClassFromStream(stream);
                } catch (const std::exception&) {
                    // Loading may have stopped halfway, so the part already read is thrown away.
                    tree.ResetStructure();
                }
            }
        } catch (const std::exception&) {
            // A tree that cannot be read leaves the set with its empty tree.
        }
        break;
    default:
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBADCSTRUCACTION"));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Settings

TQClass_DatabaseSettingsDocuments* TQClass_Database::DOCUMENTS_GetObjectTypeDefs() const {
    // Null without a database connection; the methods below test for it before they use the
    // settings.
    return FQDODatabase ? FQDODatabase->DatabaseSettings().DocumentSettings() : nullptr;
}

// Tells how documents of a type may be added. Without enabled settings CanAdd is false and the
// remaining fields keep what the caller had in them. A type known to the settings follows these,
// and any other type gets the defaults at the end.
void TQClass_Database::DOCUMENTS_GetTypeInfo(const QString& AType, TADCAddObjectInfo& AInfo) const {
    AInfo.CanAdd = false;
    AInfo.FavouredLink = false;
    const TQClass_DatabaseSettingsDocuments* settings = DOCUMENTS_GetObjectTypeDefs();
    if (!settings || !settings->Enabled()) return;
    // An unknown type fails the cast as null and falls through to the defaults.
    if (const auto* type = dynamic_cast<const TQClass_DatabaseSettingsDocType*>(settings->GetDocTypeIntf(AType))) {
        AInfo.CanStoreInDB = type->AllowStoreDB();
        AInfo.CanStoreLink = type->AllowStoreLink();
        AInfo.MaxDBSize = int(type->MaxDBSize());
        AInfo.CanAdd = AInfo.CanStoreInDB || AInfo.CanStoreLink;
        // A configured type that may be neither stored nor linked cannot be added, and its zip,
        // descriptor and edit fields are then left unfilled.
        if (AInfo.CanAdd) {
            AInfo.ZipOption = type->GetZipType();
            AInfo.Descriptors = type->PossibleDescriptors();
            AInfo.EditDocument = type->GetAllowEdit();
        }
        return;
    }
    AInfo.CanAdd = true;
    // SHP is the one type that by default can only be linked.
    AInfo.CanStoreInDB = !SameText(AType, QStringLiteral("SHP"));
    AInfo.CanStoreLink = true;
    AInfo.EditDocument = true;
    AInfo.ZipOption = TADCZipOption::zo_Userdefined;
    AInfo.Descriptors.clear();
    // In units of 1024 bytes, as DOCUMENTS_UpdateDocumentData multiplies it: 4096 means 4 MB.
    AInfo.MaxDBSize = 4096;
    AInfo.FavouredLink = IsOneOfText(AType, {"ECW", "IMG", "DNG", "CSV"});
}

// If the settings are missing or disabled, the result is the initial value of MaxDBSize in a fresh
// TADCAddObjectInfo.
int TQClass_Database::DOCUMENTS_MaxDocumentSize(const QString& AType) const {
    TADCAddObjectInfo info;
    DOCUMENTS_GetTypeInfo(AType, info);
    return info.MaxDBSize;
}

bool TQClass_Database::DOCUMENTS_CanUse() const {
    const TQClass_DatabaseSettingsDocuments* settings = DOCUMENTS_GetObjectTypeDefs();
    return settings && settings->Enabled();
}

namespace {

// One description type is enough, so the search ends at the first hit.
bool HasDocumentDescriptionTypes(const TQClass_ObjectTypeDefinitions& ADefinitions) {
    const TQClass_ObjectTypes& types = *ADefinitions.ObjectTypes();
    for (int i = 0; i < types.Count(); ++i)
        if (types.ObjectType(i)->IsDocumentDescription()) return true;
    return false;
}

} // namespace

// The order of the tests matters: the settings are used only when present, and only node values
// from 0 to 7 reach the set. Without any document-description type in the definitions no node
// allows documents.
bool TQClass_Database::DOCUMENTS_AllowOnNode(TADCObjectNode ANode) const {
    const TQClass_DatabaseSettingsDocuments* settings = DOCUMENTS_GetObjectTypeDefs();
    return settings && settings->Enabled() && quint8(ANode) < 8 && settings->ObjectNodes().Contains(ANode) &&
           HasDocumentDescriptionTypes(*FObjectTypeDefinitions);
}

bool TQClass_Database::DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode ANode) const {
    return DOCUMENTS_AllowOnNode(ANode) && INFO_DetailsInObjectManager();
}

// The same conditions as DOCUMENTS_ShowDocumentsOnNode, but without looking at a particular node.
bool TQClass_Database::DOCUMENTS_CheckDocumentRefresh() const {
    return DOCUMENTS_CanUse() && HasDocumentDescriptionTypes(*FObjectTypeDefinitions) &&
           INFO_DetailsInObjectManager();
}

// Callers must expect null, which is returned when there are no settings.
const TStringList* TQClass_Database::DOCUMENTS_GetDefaultTree(TADC_TreeEntryType ALevel) const {
    const TQClass_DatabaseSettingsDocuments* settings = DOCUMENTS_GetObjectTypeDefs();
    return settings ? settings->GetDefTree(ALevel) : nullptr;
}

} // namespace quarvo
