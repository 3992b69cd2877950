// The TABLES_ operations of the site object: structures and tables by descriptor, table type and text-template
// selector, and the change bookkeeping that the save relies on.
#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TTG_ClassPreviewOptions.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TDictionaryParseHelper.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QScopeGuard>

#include <algorithm>

namespace quarvo {

namespace {

// Resolves the structures and tables of a site object and keeps their change state. A descriptor
// lookup tries the temporary tables first and then requires a structure of the object type before
// it asks the data tables; a type lookup starts from the structure. Creation, record access,
// depths, inventory ids and macro selectors build on these lookups and report a missing table by
// null, 0, -1 or an empty text, depending on the method. The change state lies in the tables and
// in one register flag of the object, which the bookkeeping methods at the end reset or set
// together.
struct TTabToClassMapping {
    const char* Desc;
    quint32 ClassID;
};

// Gives the class number for class-data tables that are no ground descriptions. Several
// descriptors may share a class, as with 811. The number is narrowed to 16 bits on use, so a new
// entry must fit into them.
constexpr TTabToClassMapping TabToClassMappings[] = {
    {"Q1GRGRM", 804}, {"Q1GRACTN", 810}, {"Q1GRANLY", 811}, {"Q1GRPANL", 811}, {"Q1GRDYDA", 897},
};

// The counter at the end of an inventory id has three digits, so this is the last one that fits.
constexpr int HighestInvIDCounter = 999;
// The pipes-and-installations tables and the filter tables that hold their measuring points.
constexpr int TableTypePipes = 6;
// The version types lie 23 above their base types: 6 and 29, 8 and 31. TABLES_FindWellTableByType
// relies on this distance.
constexpr int TableTypePipeVersions = 29;
constexpr int TableTypeFilters = 8;
constexpr int TableTypeFilterVersions = 31;

// Decides in TABLES_GetMaxTableDepth whether the last layer gives the depth or the records are
// searched for the largest value.
bool IsLayerTableType(int ATableType) {
    return ATableType == 2 || ATableType == 19 || ATableType == 40;
}

} // namespace

// ---- structures

TQClass_TableStructure* TQClass_QuarvoObject::TABLES_FindDataStructure(const QString& ADescriptor) const {
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    const QString objectType = ObjectDescriptor();
    // The full descriptor goes first, so one that contains a colon itself is found as it stands.
    if (TQClass_TableStructure* structure = definitions->FindObjectTypeDataStructure(objectType, ADescriptor))
        return structure;
    const int colon = ADescriptor.indexOf(QLatin1Char(':'));
    // Otherwise the part before the first colon counts: ABC:2 falls back to ABC. A colon at the
    // very start or end doesn't qualify, so :2 and ABC: give null.
    if (colon > 0 && colon < ADescriptor.size() - 1)
        return definitions->FindObjectTypeDataStructure(objectType, ADescriptor.left(colon));
    return nullptr;
}

TQClass_TableStructure* TQClass_QuarvoObject::TABLES_FindDataStructure(int ATableType, bool AIgnoreInvisible) const {
    return QuarvoObjectDefinitions()->FindObjectTypeDataStructure(ObjectDescriptor(), ATableType, AIgnoreInvisible, -1);
}

QString TQClass_QuarvoObject::TABLES_FindDataStructureDesc(int ATableType, bool AIgnoreInvisible) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableType, AIgnoreInvisible);
    return structure ? structure->GetStructureDescriptor() : QString();
}

bool TQClass_QuarvoObject::TABLES_HasDataStructure(int ATableType, bool AIgnoreInvisible) const {
    return TABLES_FindDataStructure(ATableType, AIgnoreInvisible) != nullptr;
}

bool TQClass_QuarvoObject::TABLES_HasDataStructure(const QString& ADescriptor) const {
    return TABLES_FindDataStructure(ADescriptor) != nullptr;
}

int TQClass_QuarvoObject::TABLES_FindDataStructureType(const QString& ADescriptor) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ADescriptor);
    // A descriptor unknown to the object type gives type 0.
    return structure ? structure->GetDescription()->Tab_Type() : 0;
}

QString TQClass_QuarvoObject::TABLES_GetINVTabFieldNames(int ATableType, TStringList& AList,
                                                        TLTO_BuildFieldListOptions AOptions, int AStartField) const {
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    if (!definitions) return {};
    AList.BeginUpdate();
    // The guard ends the list update on the several returns below and on an exception; without it
    // a list could stay locked.
    const auto done = qScopeGuard([&AList] { AList.EndUpdate(); });
    if (ATableType == 1) {
        definitions->GetFieldNamesExt(ObjectDescriptor(), TLTO_TabSet{1}, AList, AOptions, -1);
        return {};
    }
    if (ATableType != 8 && ATableType != 9 && ATableType != 31) return {};
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableType);
    if (!structure) return {};
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    // Type 31 starts at field 2 whatever AStartField says; the caller's start counts for types 8
    // and 9.
    fields->GetFieldNamesExt(AList, AOptions, ATableType == 31 ? 2 : AStartField);
    // The names go into the list, while the result is the long name of the first primary sign
    // field, or an empty text if there is none.
    const TQClass_FieldDef* sign = fields->FieldDef(fields->GetFirstPrimarySignField());
    return sign ? sign->Field_Long() : QString();
}

// ---- tables

TQClass_Table* TQClass_QuarvoObject::TABLES_FindTable(const QString& ADescriptor) const {
    // A display data source is first reduced to the descriptor of its table. Temporary tables are
    // asked before the structure test, so they need no structure in the object type.
    const QString descriptor = TABLES_GetDataTableDescriptorFromDisplayDataSource(ADescriptor);
    if (TQClass_Table* table = FindTempTableAnyCategory(descriptor)) return table;
    // A data table whose descriptor has no structure in the object type isn't reported, even if
    // the collection holds it. The search that follows uses the full descriptor, though the
    // structure may have been found by the part before a colon.
    if (!TABLES_FindDataStructure(descriptor)) return nullptr;
    return DataTables()->FindTableByDescriptor(descriptor);
}

TQClass_Table* TQClass_QuarvoObject::TABLES_FindTableByType(int ATableType) const {
    // the structure is the type's own: its descriptor names no temporary table, so the data tables answer directly
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableType);
    return structure ? DataTables()->FindTableByDescriptor(structure->GetStructureDescriptor()) : nullptr;
}

TQClass_Table* TQClass_QuarvoObject::TABLES_TableNeeded(const QString& ADescriptor) {
    // A missing table is created and stays in the object, so TABLES_FindTable is the one to use
    // for a mere look. Null comes back if the object type has no structure for the descriptor.
    if (TQClass_Table* table = TABLES_FindTable(ADescriptor)) return table;
    return TABLES_CreateObjectTable(ADescriptor);
}

TQClass_Table* TQClass_QuarvoObject::TABLES_TableNeeded(int ATableType) {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableType);
    return structure ? TABLES_TableNeeded(structure->GetStructureDescriptor()) : nullptr;
}

TQClass_Table* TQClass_QuarvoObject::TABLES_CreateObjectTable(const QString& ADescriptor) {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ADescriptor);
    return structure ? TABLES_CreateObjectTable(structure) : nullptr;
}

TQClass_Table* TQClass_QuarvoObject::TABLES_CreateObjectTable(const TQClass_TableStructure* AStructure) {
    const QString descriptor = AStructure->GetStructureDescriptor();
    // the class data is made first: an unregistered class number raises before the object has a half-made table
    std::unique_ptr<TQ_Quarvo> classData;
    if (const TQClass_TableDescription* description = AStructure->GetDescription(); description->IsClassData()) {
        quint16 classID = 0;
        if (description->IsObjectGroundDescription()) {
            classID = 1270;
        } else {
            if (descriptor.startsWith(QLatin1String("%Q1SMPGD"))) classID = 539;
            // The exact descriptors are compared after the prefix test, so a match here would
            // replace the number set by the prefix.
            for (const TTabToClassMapping& mapping : TabToClassMappings)
                if (SameText(descriptor, QLatin1String(mapping.Desc))) {
                    classID = quint16(mapping.ClassID);
                    break;
                }
        }
        // A class-data descriptor without a mapping keeps 0, and its table is made without a class
        // data object.
        if (classID != 0) classData = CreateQuarvoClassByGUID(classID);
    }
    // The collection owns the new table. Nothing here looks for an existing table with this
    // descriptor; TABLES_TableNeeded does that before it calls.
    auto* table = DataTables()->AddClassToCollection<TQClass_Table>();
    // If the object has a shared structure for the descriptor, the table keeps the descriptor and
    // drops its own structure instance. Otherwise it is given a structure based on AStructure.
    if (FindSharedTableStructure(descriptor)) {
        table->SetDataDescriptor(descriptor);
        table->ClearTableStructureInstance();
    } else {
        SetNewTableStructure(*table, AStructure);
    }
    if (classData) table->SetTableClassData(std::move(classData));
    return table;
}

TQClass_TableStructure* TQClass_QuarvoObject::OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(
    const QString& ATableDesc, const QString& ADisplayName, quint16 ATableType, quint16 ATableLanguage,
    quint32 ATableOptions) {
    // This must precede the request for the definitions, so that the new structure is added to the
    // object's own set and not to one it may share.
    TakeOwnObjectTypeDefinitions();
    TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    return definitions ? definitions->AddStructure_PrepareForGraphic(ObjectDescriptor(), ATableDesc, ADisplayName,
                                                                     ATableType, ATableLanguage, ATableOptions)
                       : nullptr;
}

void TQClass_QuarvoObject::TABLES_DeleteTable(const QString& ADescriptor) {
    // The descriptor is taken as it is, without the display-source conversion and the temporary
    // tables of TABLES_FindTable.
    DataTables()->DeleteTableByDescriptor(ADescriptor);
}

void TQClass_QuarvoObject::TABLES_RemoveEmptyTables() {
    TQClass_Tables* tables = DataTables();
    // The loop runs backwards because AtFree takes the entry out and the later ones move down; a
    // forward loop would skip the table after a removed one. A table without records stays if it
    // still has class data.
    for (int i = tables->Count() - 1; i >= 0; --i)
        if (TQClass_Table* table = tables->Table(i); table && table->RecordCount() == 0 && table->EmptyTableClassData())
            tables->AtFree(i);
}

TQClass_Table* TQClass_QuarvoObject::TABLES_FindWellTableByType(int ATableType) const {
    if (TQClass_Table* table = TABLES_FindTableByType(ATableType)) return table;
    // Without a table of the version type the base type 23 lower is tried: 31 falls back to 8, 29
    // to 6 and 27 to 4. Types outside 27 to 31 have no fallback.
    return ATableType >= 27 && ATableType <= 31 ? TABLES_FindTableByType(ATableType - 23) : nullptr;
}

std::unique_ptr<TQClass_Table> TQClass_QuarvoObject::TABLES_CreateEmptyObjectTable(const QString& ADescriptor) {
    // The table is created inside the collection so that it gets its structure and class data like
    // the others, and is then taken out again. Delete has to hand it back alive, since the
    // unique_ptr takes over ownership.
    TQClass_Table* table = TABLES_CreateObjectTable(ADescriptor);
    if (!table) return nullptr;
    return std::unique_ptr<TQClass_Table>(static_cast<TQClass_Table*>(DataTables()->Delete(table)));
}

void TQClass_QuarvoObject::TABLES_CreateSpezialTables(int ATableType) {
    // The structures are collected before the first table is made, so creating tables can't
    // disturb the walk through the definitions. Tables of this type that already exist aren't
    // looked for.
    std::vector<TQClass_TableStructure*> structures;
    for (TQClass_TableStructure* structure :
         QuarvoObjectDefinitions()->ObjectTypeDataStructures(ObjectDescriptor(), ATableType))
        structures.push_back(structure);
    for (const TQClass_TableStructure* structure : structures) TABLES_CreateObjectTable(structure);
}

void TQClass_QuarvoObject::TABLES_DeleteSpezialTabs(int ATableType) {
    TQClass_Tables* tables = DataTables();
    // Tables of the type go together with their records. The walk is backwards because freeing an
    // entry shifts those behind it.
    for (int i = tables->Count() - 1; i >= 0; --i)
        if (const TQClass_Table* table = tables->Table(i);
            table && table->TableStructure()->GetDescription()->Tab_Type() == ATableType)
            tables->AtFree(i);
}

void TQClass_QuarvoObject::TABLES_ClearData() {
    // Pointers to data tables or their records taken before this call are invalid afterwards. The
    // temporary tables are prepared anew for the emptied object.
    DataTables()->FreeAll();
    RUNTIME_PrepareTempTables();
}

void TQClass_QuarvoObject::TABLES_BeforeDuplicateObject() {
    for (TQClass_Table* table : ObjectDataTables())
        if (table) table->BeforeDuplicateObject();
}

int TQClass_QuarvoObject::TABLES_GetRecordCount(int ATableType) const {
    const TQClass_Table* table = TABLES_FindTableByType(ATableType);
    // -1 means no table and 0 an empty one; TABLES_HasDataInSepzTable treats both as no data.
    return table ? table->RecordCount() : -1;
}

bool TQClass_QuarvoObject::TABLES_HasDataInSepzTable(quint8 ATableType) const {
    return TABLES_GetRecordCount(int(ATableType)) > 0;
}

TQClass_Record* TQClass_QuarvoObject::TABLES_GetRecord(const QString& ADescriptor, int ARecordNumber,
                                                       int ALayerID) const {
    const TQClass_Table* table = TABLES_FindTable(ADescriptor);
    if (!table) return nullptr;
    const TQClass_TableStructure* structure = table->TableStructure();
    // In a layer table with components the record number counts within the layer ALayerID. In
    // other tables it is the plain record index and ALayerID has no effect.
    if (!structure->GetDescription()->IsLayerDataTableWithComponents()) return table->FindRecord(ARecordNumber);
    return table->FindRecord(ARecordNumber, ALayerID, structure->GetDepthLayerIDFld(),
                             structure->GetDepthLayerCntFld());
}

int TQClass_QuarvoObject::TABLES_GetTypeDependedRecordCount(const QString& ADescriptor, int ALayerID) const {
    const TQClass_Table* table = TABLES_FindTable(ADescriptor);
    // A missing table counts as 0 here, unlike in TABLES_GetRecordCount, which gives -1.
    return table ? table->GetTypeDependedRecordCount(ALayerID) : 0;
}

void TQClass_QuarvoObject::TABLES_DeleteLastEmptyRecord(const QString& ADescriptor, int ALayerID) {
    TQClass_Table* table = TABLES_FindTable(ADescriptor);
    if (!table) return;
    if (table->TableStructure()->GetDescription()->IsLayerDataTableWithComponents()) {
        // The last record of this layer is meant, not that of the table: a layer with 3 components
        // is checked at number 2. One call removes at most one record.
        TQClass_Record* last = TABLES_GetRecord(ADescriptor, table->GetTypeDependedRecordCount(ALayerID) - 1, ALayerID);
        if (last && table->RecordEmpty(last)) table->DeleteObjectRecord(last);
        return;
    }
    const int last = table->RecordCount() - 1;
    // A table without records gives index -1 and is left alone.
    if (last >= 0 && table->RecordEmpty(last)) table->DeleteRecord(last);
}

bool TQClass_QuarvoObject::TABLES_RecordWasInserted(const QString& ADescriptor, int ARecordIndex) const {
    const TQClass_Table* table = TABLES_FindTable(ADescriptor);
    const TQClass_Record* record = table ? table->FindRecord(ARecordIndex) : nullptr;
    return record && table->TableData()->RecordIDs_RecordWasInserted(record);
}

double TQClass_QuarvoObject::TABLES_GetMaxTableDepth(int ATableType) const {
    return TABLES_GetMaxTableDepth(TABLES_FindTableByType(ATableType));
}

bool TQClass_QuarvoObject::TABLES_GetInvIdByRecId(int ATableType, int ARecordID, QString& AINVID) const {
    // Cleared first, so that a failed search doesn't leave the caller with an earlier id.
    AINVID.clear();
    // For type 1 the id is formed from the object itself, and ARecordID plays no part.
    if (ATableType == 1) {
        AINVID = INVID_GetLocationINVID();
        return true;
    }
    const TQClass_Table* table = TABLES_FindTableByType(ATableType);
    const TQClass_Record* record = table ? table->FindRecordByRecordID(ARecordID) : nullptr;
    if (!record) return false;
    AINVID = record->GetValue(QStringLiteral("INVID"));
    // A complete id has 16 characters, the last three being the counter. A text of another length
    // is still handed out in AINVID, but with false, so the result has to be checked.
    return AINVID.size() == 16;
}

void TQClass_QuarvoObject::TABLES_SetGridFldIndexes(const TQClass_TableStructure* AStructure,
                                                    TQClass_IDList* AFields) const {
    AFields->FreeAll();
    // This descriptor takes its columns from the design profile being edited. They start at index
    // 3 and need more than 4 fields: 5 fields give 3 and 4, while 4 fields give none.
    if (SameText(AStructure->GetStructureDescriptor(), QStringLiteral("$DPSTRUC"))) {
        const TQClass_Table* profile = EditDesignProfileTable();
        const int count = profile ? profile->TableStructure()->GetFieldDefs()->Count() : 0;
        if (count > 4)
            for (int i = 3; i < count; ++i) AFields->AddID(quint32(i));
        return;
    }
    QList<int> indexes;
    QuarvoObjectDefinitions()->PrepareGridFldIndexes(ObjectDescriptor(), AStructure, indexes);
    for (const int index : indexes) AFields->AddID(quint32(index));
}

void TQClass_QuarvoObject::TABLES_SetGridFldIndexes(const QString& ADescriptor, TQClass_IDList* AFields) const {
    // Emptied here as well, because an unknown descriptor doesn't reach the other overload and the
    // old indexes would remain.
    AFields->FreeAll();
    if (const TQClass_TableStructure* structure = TABLES_FindDataStructure(ADescriptor))
        TABLES_SetGridFldIndexes(structure, AFields);
}

TQ_Quarvo* TQClass_QuarvoObject::TABLES_FindTableClassData(const QString& ADescriptor, quint16 AClassID) const {
    const TQClass_Table* table = TABLES_FindTable(ADescriptor);
    TQ_Quarvo* data = table && !table->EmptyTableClassData() ? table->TableClassData() : nullptr;
    // Data of another class counts as not found, so callers may rely on the class they asked for.
    return data && data->IsClassType(AClassID) ? data : nullptr;
}

TQ_Quarvo* TQClass_QuarvoObject::TABLES_FindTableClassData(quint16 AClassID, QString& ADescriptor) const {
    // The first table with class data of this class wins. On failure the descriptor is empty, not
    // left over from an earlier call.
    for (const TQClass_Table* table : ObjectDataTables())
        if (table && !table->EmptyTableClassData() && table->TableClassData()->IsClassType(AClassID)) {
            ADescriptor = table->TableDescriptor();
            return table->TableClassData();
        }
    ADescriptor.clear();
    return nullptr;
}

TQ_Quarvo* TQClass_QuarvoObject::TABLES_FindTableClassData(quint16 AClassID) const {
    QString descriptor;
    return TABLES_FindTableClassData(AClassID, descriptor);
}

TQ_Quarvo* TQClass_QuarvoObject::TABLES_FindTableClassData(int ATableType, quint16 AClassID,
                                                          QString& ADescriptor) const {
    const TQClass_Table* table = TABLES_FindTableByType(ATableType);
    TQ_Quarvo* data = table && !table->EmptyTableClassData() ? table->TableClassData() : nullptr;
    if (!data || !data->IsClassType(AClassID)) {
        ADescriptor.clear();
        return nullptr;
    }
    // The structure descriptor is reported here, whereas the search through the object's tables
    // reports the table descriptor.
    ADescriptor = table->StructureDescriptor();
    return data;
}

TQ_Quarvo* TQClass_QuarvoObject::TABLES_FindTableClassData(int ATableType, quint16 AClassID) const {
    QString descriptor;
    return TABLES_FindTableClassData(ATableType, AClassID, descriptor);
}

void TQClass_QuarvoObject::TABLES_AddQuarvoDrawClasses(TStringList& AList) const {
    for (const TQClass_Table* table : ObjectDataTables()) {
        if (!table || table->EmptyTableClassData()) continue;
        TQ_Quarvo* data = table->TableClassData();
        if (!data->HasClassEditPreview()) continue;
        const TQClass_TableStructure* structure = TABLES_FindDataStructure(table->TableDescriptor());
        const TQClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
        // A table whose structure isn't found still gets its entry, with nothing before the
        // bracketed descriptor.
        const QString name = description ? description->DisplayNameCLDefault() : QString();
        TabList_AddListItem(AList, name + QStringLiteral(" [") + table->TableDescriptor() + QLatin1Char(']'),
                            quint16(data->GetImageIndex()));
    }
}

bool TQClass_QuarvoObject::TABLES_DrawQuarvoClass(const QString& ADescriptor, QPainter* ADC, const TRect& ARect) const {
    const TQClass_Table* table = TABLES_FindTable(ADescriptor);
    // False means that nothing was drawn, be it for lack of a painter, a table, class data or a
    // preview.
    if (!ADC || !table || table->EmptyTableClassData()) return false;
    TQ_Quarvo* data = table->TableClassData();
    if (!data->HasClassEditPreview()) return false;
    data->DrawClassEditPreview(ADC, ARect, TTG_ClassPreviewOptions{TTG_ClassPreviewOption::tgcpro_Graphic});
    return true;
}

bool TQClass_QuarvoObject::TABLES_HasStructuresWithTableClassData() const {
    // The question goes to the definitions of the object type, so true doesn't mean that the
    // object already holds such a table.
    for (const TQClass_TableStructure* structure :
         QuarvoObjectDefinitions()->ObjectTypeCoreStructures(ObjectDescriptor(), -1))
        if (structure->GetDescription()->IsClassData()) return true;
    return false;
}

bool TQClass_QuarvoObject::TABLES_TableIsClassData(const QString& ADescriptor) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ADescriptor);
    return structure && structure->GetDescription()->IsClassData();
}

QString TQClass_QuarvoObject::TABLES_GetLongTabNameIPLocalized(const QString& ADescriptor) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ADescriptor);
    return structure ? structure->GetDescription()->DisplayNameIPLocalized() : QString();
}

QString TQClass_QuarvoObject::TABLES_GetFieldDictDesc(const QString& ADescriptor, int AFieldIndex) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ADescriptor);
    const TQClass_FieldDef* field = structure ? structure->GetFieldDefs()->FieldDef(AFieldIndex) : nullptr;
    return field ? field->Field_Dic() : QString();
}

bool TQClass_QuarvoObject::TABLES_ReplaceCodes(const TQClass_TableStructure* AStructure, int AFieldIndex,
                                               const QString& AOldContent, const QString& ASearch,
                                               const QString& AReplace, QString& ANewContent) const {
    // Cleared before the first return: an empty old content or search text gives false and an
    // empty result, so the return value has to be checked before ANewContent is used.
    ANewContent.clear();
    if (AOldContent.isEmpty() || ASearch.isEmpty()) return false;
    const TQClass_FieldDef* field = AStructure ? AStructure->GetFieldDefs()->FieldDef(AFieldIndex) : nullptr;
    // The cut into parts needs a dictionary field and a registered dictionary. If one is missing,
    // the content is treated as plain text further down.
    const bool dictionary = field && field->IsDicField() && QuarvoDictionaryRegistration &&
                            QuarvoDictionaryRegistration->GetDictionaryByDescriptor(field->Field_Dic());
    if (dictionary) {
        // the content cut into its parts; a part equal to the search text gives way to the replacement, an empty
        // replacement removes the part with its separator
        const bool searchQuoted = ASearch.startsWith(QLatin1Char('\''));
        // The parser reports a null character where no separator follows. It becomes an empty
        // text, as appending it would put a null character into the content.
        const auto separator = [](QChar AChar) { return AChar.isNull() ? QString() : QString(AChar); };
        bool replaced = false;
        TDictionaryParseHelper parser(*QuarvoDictionaryRegistration, AOldContent, field->Field_Dic(),
                                      AStructure->IsSEPCompatible(AFieldIndex), AStructure->GetSEPDefWB(AFieldIndex));
        for (;;) {
            parser.NextCut();
            if (parser.CutCode == 0) break;
            // Cut code 1 gets its opening quote back and ends the loop, with the remaining text
            // taken over unreplaced. Cut code 2 gets both quotes back and takes part in the
            // comparison.
            if (parser.CutCode == 1) {
                ANewContent += QLatin1Char('\'') + parser.CutTeil;
                break;
            }
            QString part;
            bool matches = false;
            if (parser.CutCode == 2) {
                part = QLatin1Char('\'') + parser.CutTeil + QLatin1Char('\'');
                // A quoted part matches a quoted search text alone, and a code an unquoted one, so
                // replacing the code S leaves the free text 'S' as it is.
                matches = searchQuoted && part == ASearch;
            } else if (parser.CutCode != 13) {
                // The code is put together again from prefix, text, a number above 0 and a sign
                // other than blank, and the search text must have this same form. Without a
                // prefix, text S with number 2 and sign * compares as S2*. Cut code 13 bypasses
                // this branch and passes on its separator alone.
                part = parser.SatzCodePrefix() + parser.CutTeil;
                if (parser.Zahl > 0) part += QString::number(parser.Zahl);
                if (parser.FZ != QLatin1Char(' ')) part += parser.FZ;
                matches = !searchQuoted && part == ASearch;
            }
            if (matches) {
                replaced = true;
                // If a,b,c is cut at the commas, replacing b by x gives a,x,c, and an empty
                // replacement gives a,c. The separator is added inside the test so that it goes
                // together with the part.
                if (!AReplace.isEmpty()) ANewContent += AReplace + separator(parser.CutChar);
            } else {
                ANewContent += part + separator(parser.CutChar);
            }
        }
        return replaced;
    }
    // no dictionary: the first occurrence, letter case significant
    const int position = AOldContent.indexOf(ASearch);
    // Assigned before the test, so a miss returns false with the content unchanged. A hit replaces
    // one occurrence: a by o turns banana into bonana.
    ANewContent = AOldContent;
    if (position < 0) return false;
    ANewContent.replace(position, ASearch.size(), AReplace);
    return true;
}

int TQClass_QuarvoObject::TABLES_GetRecordCount(const QString& ADescriptor) const {
    const TQClass_Table* table = TABLES_FindTable(ADescriptor);
    return table ? table->RecordCount() : -1;
}

double TQClass_QuarvoObject::TABLES_GetMaxTableDepth(const TQClass_Table* ATable) const {
    // 0 stands for no table, no records and no end-depth field as well as for a real depth of 0.
    if (!ATable || ATable->RecordCount() == 0) return 0;
    const TQClass_TableStructure* structure = ATable->TableStructure();
    const int depthTo = structure->GetDepthToFldNr();
    if (depthTo < 0) return 0;
    if (IsLayerTableType(structure->GetDescription()->Tab_Type())) {
        // For layer tables the end depth of the last layer is the answer, which relies on the
        // layers being stored from top to bottom. If that value can't be read the result is 0;
        // earlier layers aren't tried.
        const int count = ATable->GetTypeDependedRecordCount(-1);
        const TQClass_Record* last = count > 0 ? ATable->FindTypeDependedRecord(count - 1) : nullptr;
        if (!last) return 0;
        const double value = TextToFloatOrNaN(last->GetValue(depthTo));
        return std::isnan(value) ? 0 : value;
    }
    // Other tables may hold their records in any order, so the largest value is searched: 2.5, an
    // empty text and 4 give 4. Starting at 0 means that negative values don't count.
    double result = 0;
    for (int i = 0; i < ATable->RecordCount(); ++i) {
        const double value = TextToFloatOrNaN(ATable->GetRecord(i)->GetValue(depthTo));
        if (!std::isnan(value) && value > result) result = value;
    }
    return result;
}

double TQClass_QuarvoObject::TABLES_GetMaxTableDepth(const QString& ADescriptor) const {
    return TABLES_GetMaxTableDepth(TABLES_FindTable(ADescriptor));
}

QString TQClass_QuarvoObject::TABLES_GetNewInvID(const TQClass_Table* ATable, int AFieldIndex) const {
    // Reads the three characters from position 13 of the stored ids. Texts without a number there
    // are passed over, and a field index below 0 gives 0. The highest counter matters, not the
    // number of records: after 001 and 004 the next is 005, so the gap isn't filled.
    const auto highestCounter = [](const TQClass_Table& ACounted, int AField) {
        int highest = 0;
        for (int i = 0; AField >= 0 && i < ACounted.RecordCount(); ++i) {
            bool ok = false;
            const int counter = ACounted.GetRecord(i)->GetValue(AField).mid(13, 3).toInt(&ok);
            if (ok && counter > highest) highest = counter;
        }
        return highest;
    };
    int highest = highestCounter(*ATable, AFieldIndex);
    QString invType = ATable->TableStructure()->GetDescription()->Tab_InvestigationType();
    // The measuring points of a pipes-and-installations table are items of its filter table: without a type of
    // its own (fewer than three characters, or the "?" that the structure check pads it with) the pipe table takes
    // the filter table's, and the filters' ids count as well, so that a filter kept for its measurements after its
    // installation went is never given to a new one.
    const auto incomplete = [](const QString& AType) { return AType.size() < 3 || AType.left(3).contains(u'?'); };
    const int tableType = ATable->TableStructure()->GetDescription()->Tab_Type();
    if (tableType == TableTypePipes || tableType == TableTypePipeVersions) {
        const int filterType = tableType == TableTypePipes ? TableTypeFilters : TableTypeFilterVersions;
        // A complete type of the pipe table stays, and an incomplete filter type isn't taken over
        // either.
        if (const QString filterInvType = INVID_GetTableInvType(filterType);
            incomplete(invType) && !incomplete(filterInvType))
            invType = filterInvType;
        // Both tables count: with 003 as the highest pipe id and 007 as the highest filter id the
        // new one ends in 008.
        if (const TQClass_Table* filters = TABLES_FindTableByType(filterType))
            highest = std::max(highest, highestCounter(*filters, filters->FindFieldIndex(QStringLiteral("INVID"))));
    }
    // The next counter would need four digits and break the fixed length of the id, so the call
    // raises instead of handing one out.
    if (highest >= HighestInvIDCounter) throw EQuarvoError::CreateResFmt(4244, {HighestInvIDCounter});
    invType = invType.size() < 3 ? QStringLiteral("???") : invType.left(3);
    // With project id P00001, object 42, type ABC and highest counter 7 the id is
    // P000010042ABC008. The parts before the counter must add up to 13 characters, since that is
    // where highestCounter reads it.
    return ProjectID() + IntToStrZeroPad(int(ObjectID()), 4) + invType + IntToStrZeroPad(highest + 1, 3);
}

QString TQClass_QuarvoObject::TABLES_GetNewInvID(const TQClass_Table* ATable) const {
    // For a table without an INVID field the index is -1, and its own records then add nothing to
    // the counter.
    return TABLES_GetNewInvID(ATable, ATable->FindFieldIndex(QStringLiteral("INVID")));
}

TQClass_TableStructure* TQClass_QuarvoObject::TABLES_FindMacroTable(const QString& AMacro,
                                                                    const QString& APredefinedINVID,
                                                                    QString& ATableName, int& ARecordNumber,
                                                                    QString& AListDelimiter) const {
    const QString lineBreak = QStringLiteral("\r\n");
    // -2 means that no record was chosen, and it stays if there is no selector or a search has no
    // hit. -3 asks for a list of records, and values from 0 are record indexes.
    ARecordNumber = -2;
    AListDelimiter = lineBreak;
    QString selector;
    // The name ends at the first opening bracket: NAME(3) gives the table NAME and the selector 3.
    const int open = AMacro.indexOf(QLatin1Char('('));
    if (open >= 0) {
        ATableName = AMacro.left(open);
        // the last bracket pair: its closing bracket is the last one, its opening bracket the matching one
        const int close = AMacro.lastIndexOf(QLatin1Char(')'));
        // A bracket that isn't closed leaves the selector empty, as if no record had been named.
        if (close > open) {
            // Counting backwards keeps brackets inside the selector together:
            // NAME(1)(%Find:F=a(b)) gives %Find:F=a(b). If the brackets don't balance, start stays
            // at the first opening one.
            int depth = 0;
            int start = open;
            for (int i = close; i >= open; --i) {
                if (AMacro[i] == QLatin1Char(')'))
                    ++depth;
                else if (AMacro[i] == QLatin1Char('(') && --depth == 0) {
                    start = i;
                    break;
                }
            }
            selector = AMacro.mid(start + 1, close - start - 1);
        }
    } else {
        ATableName = AMacro;
    }
    // PRBREG and FILREG stand for the object type's own sample and filter tables, the latter of
    // type 31 with well versions and 8 without. If the type has no such structure the name stays
    // as it is.
    if (SameText(ATableName, QStringLiteral("PRBREG"))) {
        if (const TQClass_TableStructure* samples = TABLES_FindDataStructure(9))
            ATableName = samples->GetStructureDescriptor();
    } else if (SameText(ATableName, QStringLiteral("FILREG"))) {
        if (const TQClass_TableStructure* filters = TABLES_FindDataStructure(WELL_HasVersions() ? 31 : 8))
            ATableName = filters->GetStructureDescriptor();
    }
    TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableName);
    // The structure can exist while the table doesn't. The searching selectors then leave -2, and
    // the structure is still returned.
    const TQClass_Table* table = TABLES_FindTable(ATableName);
    if (selector == QLatin1String("~")) {
        // The selector ~ takes the last record: a count of 5 gives index 4, a count of 0 gives -1.
        if (table) ARecordNumber = table->GetTypeDependedRecordCount(-1) - 1;
    } else if (SameText(selector, QStringLiteral("%INVID"))) {
        if (!APredefinedINVID.isEmpty() && table) table->FindRecordByINVID(APredefinedINVID, ARecordNumber);
    } else if (selector.left(6).compare(QLatin1String("%Find:"), Qt::CaseInsensitive) == 0) {
        if (structure && table) {
            const QString condition = selector.mid(6);
            // The cut is at the first equals sign, so the value may contain further ones. Without
            // an equals sign the search is for a record where the field is empty.
            const int equals = condition.indexOf(QLatin1Char('='));
            const QString field = equals >= 0 ? condition.left(equals) : condition;
            const QString value = equals >= 0 ? condition.mid(equals + 1) : QString();
            const int fieldIndex = structure->GetFieldDefs()->FindFieldIndex(field);
            if (fieldIndex >= 0)
                for (int i = 0; i < table->RecordCount(); ++i)
                    if (table->GetRecord(i)->GetValue(fieldIndex) == value) {
                        ARecordNumber = i;
                        break;
                    }
        }
    } else if (selector.startsWith(QLatin1Char('*'))) {
        // The text after the asterisk parts the list entries: *, gives a comma, and a bare * goes
        // back to the line break.
        ARecordNumber = -3;
        AListDelimiter = selector.mid(1);
        if (AListDelimiter.isEmpty()) AListDelimiter = lineBreak;
    } else if (!selector.isEmpty()) {
        bool ok = false;
        const int number = selector.toInt(&ok);
        // Macros count records from 1, indexes from 0, so 3 gives 2. A text that is no number is
        // read as 0 and gives -1.
        ARecordNumber = (ok ? number : 0) - 1;
    }
    return structure;
}

// ---- change bookkeeping

bool TQClass_QuarvoObject::WELL_HasVersions() const {
    return QuarvoObjectDefinitions()->Well_HasVersions(ObjectDescriptor());
}

QString TQClass_QuarvoObject::INVID_GetLocationINVID() const {
    const TQClass_TableStructure* structure = TABLES_FindGenDataStructure();
    const QString invType = structure ? structure->GetDescription()->Tab_InvestigationType() : QStringLiteral("???");
    // The layout is that of TABLES_GetNewInvID with the fixed counter 000. New ids there start at
    // 001, so they don't meet the id of the location.
    return ProjectID() + IntToStrZeroPad(int(ObjectID()), 4) + invType + QStringLiteral("000");
}

void TQClass_QuarvoObject::TABLES_ResetUpdateFlags() {
    // The register flag is separate from the flags of the tables and has to be reset along with
    // them, or the object would still count its register entry as changed.
    LocRegUpdate = false;
    const bool versions = WELL_HasVersions();
    const bool blobs = DATASEQ_HasBlobs();
    for (TQClass_Table* table : ObjectDataTables())
        if (table) table->STATE_ResetUpdateFlags(versions, blobs);
}

void TQClass_QuarvoObject::TABLES_SetAllUpdStatus() {
    // The counterpart of TABLES_ResetUpdateFlags: the register entry and the tables are marked as
    // changed whether or not a value differs.
    LocRegUpdate = true;
    for (TQClass_Table* table : ObjectDataTables())
        if (table) table->STATE_SetFullUpdateFlags();
}

void TQClass_QuarvoObject::TABLES_CheckSetLocRegUpdate(const QString& AFieldName) {
    const TQClass_Database* database = ParentDatabase();
    if (!database || !database->DatabaseStructures()) return;
    const TQClass_TableStructure* registry =
        database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("LOCREG"));
    // Fields that the register also has need the register flag in addition to the flags of their
    // table. The flag is only set here; TABLES_ResetUpdateFlags clears it.
    if (registry && registry->GetFieldDefs()->HasField(AFieldName)) LocRegUpdate = true;
}

bool TQClass_QuarvoObject::TABLES_CalculateUpdated() {
    // The loop goes on after the first hit because it also writes WasUpdateC into tables; an early
    // return would leave later ones unmarked. LocRegUpdate isn't part of the result and has to be
    // asked separately.
    bool result = false;
    for (TQClass_Table* table : ObjectDataTables()) {
        if (!table) continue;
        TQClass_TableData* data = table->TableData();
        const int tableType = table->TableStructure()->GetDescription()->Tab_Type();
        bool updated = false;
        // For type 34, for types 26 to 32 and for tables with class data the stored flag decides.
        // The remaining tables are evaluated by STATE_CalculateUpdated.
        if (tableType == 34) {
            updated = data->WasUpdateC;
        } else if (table->EmptyTableClassData()) {
            if (tableType >= 26 && tableType <= 32)
                updated = data->WasUpdateC;
            else
                updated = table->STATE_CalculateUpdated();
            // Loaded duplicate record ids force an update even if the table itself reports none.
            // The flag is stored as well, so that later readers such as TABLES_RecodeInputCodes
            // see the same state.
            if (data->DuplRecIDsLoaded) {
                data->WasUpdateC = true;
                updated = true;
            }
        } else {
            updated = data->WasUpdateC;
        }
        result = result || updated;
    }
    return result;
}

void TQClass_QuarvoObject::TABLES_RecodeInputCodes() {
    // Tables whose flag isn't set are left out, so the marks that TABLES_CalculateUpdated adds
    // take effect here only if it ran before.
    for (TQClass_Table* table : ObjectDataTables())
        if (table && table->TableData()->WasUpdateC) table->RecodeInputCodes();
}

} // namespace quarvo
