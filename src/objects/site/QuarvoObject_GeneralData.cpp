// The GENDATA_ operations of the site object: general-data fields read and written by name over every general-data
// structure (table type 1), each of which holds one record that is made on first access.
#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace quarvo {

namespace {

// The general-data structures of the object's type, in the order of the definitions.
std::vector<TQClass_TableStructure*> GeneralDataStructures(const TQClass_QuarvoObject& AObject) {
    std::vector<TQClass_TableStructure*> result;
    // The structures are copied into a list of their own, so a caller's loop runs over a fixed
    // sequence even while GENDATA_FindRecord adds tables and records. The structures themselves
    // still belong to the definitions.
    for (TQClass_TableStructure* structure :
         AObject.QuarvoObjectDefinitions()->ObjectTypeDataStructures(AObject.ObjectDescriptor(), 1))
        result.push_back(structure);
    return result;
}

} // namespace

// ---- reading

QString TQClass_QuarvoObject::GENDATA_GetFieldContent(const QString& AFieldName) {
    // The list has one entry per requested name, so the first entry exists even when no structure
    // knows the field; the result is then an empty text.
    return GENDATA_GetFieldContents({AFieldName}).constFirst();
}

// Values come back in the order of the names. For each name the first non-empty value in
// definition order wins: if the first structure holds the field empty and the second holds "B",
// the result is "B". A name without a value anywhere stays an empty text.
QStringList TQClass_QuarvoObject::GENDATA_GetFieldContents(const QStringList& AFieldNames) {
    QStringList values(AFieldNames.size());
    // the names that have no value yet, and whether each is "QUARVOGUID"
    std::vector<qsizetype> open(size_t(AFieldNames.size()));
    // Positions are tracked instead of names, so a name requested twice gets its value in both
    // places of the result.
    std::iota(open.begin(), open.end(), 0);
    std::vector<bool> guid(open.size());
    for (size_t n = 0; n < open.size(); ++n) guid[n] = SameText(AFieldNames[qsizetype(n)], QStringLiteral("QUARVOGUID"));
    std::vector<std::pair<qsizetype, int>> found;   // name, field index in the structure
    for (TQClass_TableStructure* structure : GeneralDataStructures(*this)) {
        // Stopping here also keeps later structures from getting a record that nobody asked for.
        if (open.empty()) break;
        // "QUARVOGUID" is taken from the main general-data table alone; a GUID field in another
        // structure is passed over, even if the main one is empty.
        const bool main = structure->IsMainGeneralDataTable();
        found.clear();
        for (const qsizetype n : open)
            if (!guid[size_t(n)] || main)
                if (const int index = structure->GetFieldDefs()->FindFieldIndex(AFieldNames[n]); index >= 0)
                    found.emplace_back(n, index);
        // the record is made on first access, as for a single name: only for a structure that holds an open name
        if (found.empty()) continue;
        const TQClass_Record* record = GENDATA_FindRecord(structure->GetStructureDescriptor());
        if (!record) continue;
        // The loop runs over the separate list of hits because names are erased from the open ones
        // inside it. An empty value leaves its name open for the next structure.
        for (const auto& [n, index] : found)
            if (QString value = record->GetValue(index); !value.isEmpty()) {
                values[n] = std::move(value);
                std::erase(open, n);
            }
    }
    return values;
}

// Surrounding blanks are accepted, but the rest must be a whole number in the int range: " 12 "
// gives 12, while "12.5", an empty field and an overflow give 0. A caller cannot tell a stored 0
// from a missing value.
int TQClass_QuarvoObject::GENDATA_GetFieldContentInteger(const QString& AFieldName) {
    bool ok = false;
    const int value = GENDATA_GetFieldContent(AFieldName).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// A missing field reads as empty text and so gives NaN, not 0; callers must test for it before
// calculating or comparing.
double TQClass_QuarvoObject::GENDATA_GetFieldContentReal(const QString& AFieldName) {
    return TextToFloatOrNaN(GENDATA_GetFieldContent(AFieldName));
}

TDateTime TQClass_QuarvoObject::GENDATA_GetFieldContentDateTime(const QString& AFieldName) {
    return DMYTextToDateOrZero(GENDATA_GetFieldContent(AFieldName));
}

// Case counts here, unlike in GENDATA_HasSameFieldContent. Since a missing field reads as empty,
// both methods return true for it when AContent is empty.
bool TQClass_QuarvoObject::GENDATA_HasFieldContent(const QString& AFieldName, const QString& AContent) {
    return GENDATA_GetFieldContent(AFieldName) == AContent;
}

bool TQClass_QuarvoObject::GENDATA_HasSameFieldContent(const QString& AFieldName, const QString& AContent) {
    return SameText(GENDATA_GetFieldContent(AFieldName), AContent);
}

bool TQClass_QuarvoObject::GENDATA_HasCoordinates() {
    // NaN (an empty coordinate) differs from 0
    return CompareFloatNaN(GENDATA_GetX(), 0, 0) != 0 || CompareFloatNaN(GENDATA_GetY(), 0, 0) != 0;
}

void TQClass_QuarvoObject::GENDATA_BuildTableStructure(TQClass_TableStructure* AStructure) const {
    QuarvoObjectDefinitions()->GeneralDataBuildTableStructure(ObjectDescriptor(), AStructure);
}

// Overwrites the whole record with the merged view of all general-data structures. The record must
// have the fields of ATable in the same order, because values are assigned by index.
void TQClass_QuarvoObject::GENDATA_BuildRecord(const TQClass_Table* ATable, TQClass_Record* ARecord) {
    ARecord->Clear();
    const TQClass_FieldDefs* fields = ATable->TableStructure()->GetFieldDefs();
    QStringList names;
    names.reserve(fields->Count());
    for (int i = 0; i < fields->Count(); ++i) names << fields->FieldDef(i)->Field_Name();
    // One call for all names walks the structures once, instead of once per field; the values keep
    // the index of their field.
    const QStringList values = GENDATA_GetFieldContents(names);
    for (int i = 0; i < fields->Count(); ++i) ARecord->SetValue(i, values[i]);
}

// An object type without a general-data structure puts no restriction on inserting, so the answer
// is then true.
bool TQClass_QuarvoObject::GENDATA_MainTableAllowInsertRecord() const {
    const TQClass_TableStructure* structure = TABLES_FindGenDataStructure();
    return !structure || structure->GetDescription()->AllowInsertRecord();
}

bool TQClass_QuarvoObject::GENDATA_HasUnvisibleTable() const {
    for (const TQClass_TableStructure* structure : GeneralDataStructures(*this))
        if (structure->GetDescription()->UnVisible()) return true;
    return false;
}

// Returns 0 when there is no symbol. A plain field holds the symbol number itself; a dictionary
// field holds a code whose default definition supplies symbol and draw order.
int TQClass_QuarvoObject::GENDATA_GetSitePlanSymbol(const QString& AFieldName, QString& ADescription, int& AOrder) {
    // Both outputs are reset before the first return, so a caller that reuses its variables does
    // not keep values of the previous object.
    ADescription.clear();
    AOrder = 0;
    const TQClass_FieldDef* field = GENDATA_FindField(AFieldName);
    if (!field) return 0;
    const QString value = GENDATA_GetFieldContent(AFieldName);
    if (value.isEmpty()) return 0;
    if (!field->IsDicField()) {
        // The text "17" gives symbol 17, with an empty description and order 0; text that is not a
        // whole number gives 0.
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        return ok ? number : 0;
    }
    // the symbol of the code's default definition; a dictionary that cannot be loaded gives no symbol
    const TQClass_Dictionary* dictionary = nullptr;
    // Just EQuarvoError is turned into "no symbol"; an exception of another type passes on to the
    // caller.
    try {
        if (QuarvoDictionaryRegistration)
            dictionary = QuarvoDictionaryRegistration->LoadStreamDictionary(field->Field_Dic());
    } catch (const EQuarvoError&) {
        return 0;
    }
    const TQClass_DictionaryCode* code = dictionary ? dictionary->SEARCH_SearchCode(value, false) : nullptr;
    if (!code) return 0;
    // The description is set before the definition is looked up, so a code without a default
    // definition returns 0 and order 0 but still delivers its text.
    ADescription = code->DefaultLong();
    const TQClass_DictionaryCodeDef* definition = code->CodeDefs()->DefaultCodeDef();
    if (!definition) return 0;
    AOrder = definition->Graphic()->DrawOrder();
    return definition->Graphic()->SymbolNumber();
}

bool TQClass_QuarvoObject::GENDATA_IsQuarvoClass(QString& ATableDescriptor) const {
    return QuarvoObjectDefinitions()->ObjectType_GeneralDataQuarvoClass(ObjectDescriptor(), ATableDescriptor);
}

bool TQClass_QuarvoObject::GENDATA_IsQuarvoClass() const {
    QString descriptor;
    return GENDATA_IsQuarvoClass(descriptor);
}

// Null when the object type's general data are no class, when the class table is not found, or
// when its class data are empty. A caller that gets a table may therefore use its class data
// directly.
TQClass_Table* TQClass_QuarvoObject::GENDATA_GetQuarvoClassTable() const {
    QString descriptor;
    if (!GENDATA_IsQuarvoClass(descriptor)) return nullptr;
    TQClass_Table* table = TABLES_FindTable(descriptor);
    return table && !table->EmptyTableClassData() ? table : nullptr;
}

void TQClass_QuarvoObject::GENDATA_SetLongName(const QString& AName) {
    GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), AName, true);
    // The name is also kept in the class data, which GENDATA_SetFieldContent does not touch;
    // without this step the two would differ.
    if (const TQClass_Table* table = GENDATA_GetQuarvoClassTable())
        table->TableClassData()->QObjectClassData_SetName(AName);
    if (IsSEP3()) GENDATA_SetFieldContent(QStringLiteral("ANAME"), AName, true);
}

void TQClass_QuarvoObject::GENDATA_UpdateRecord(const TQClass_Table* ATable, const TQClass_Record* ARecord,
                                                bool AOverride) {
    // Empty values are skipped, so this overload fills or replaces fields but cannot clear one.
    // The overload with a field list does write empty values.
    const TQClass_FieldDefs* fields = ATable->TableStructure()->GetFieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        if (const QString value = ARecord->GetValue(i); !value.isEmpty())
            GENDATA_SetFieldContent(fields->FieldDef(i)->Field_Name(), value, AOverride, false);
}

void TQClass_QuarvoObject::GENDATA_UpdateRecord(const TQClass_Table* ATable, const TQClass_IDList* AFields) {
    // General data have one record per table, so the first is taken; a table without records
    // changes nothing.
    if (ATable->RecordCount() > 0) GENDATA_UpdateRecord(ATable->GetRecord(0), ATable, AFields);
}

void TQClass_QuarvoObject::GENDATA_SetQuarvoClassTableUpdated() {
    TQClass_Table* table = GENDATA_GetQuarvoClassTable();
    if (!table) return;
    table->TableData()->WasUpdateC = true;
    table->TableClassData()->QObjectClassData_SetVersion();
}

void TQClass_QuarvoObject::GENDATA_SetDefaults(const TQClass_ObjectTypeDefinitions* ASource) {
    // Works through the core structures and, given a source, copies its default values into each
    // matching table before applying them to the record.
    for (TQClass_TableStructure* structure :
         QuarvoObjectDefinitions()->ObjectTypeCoreStructures(ObjectDescriptor(), 1)) {
        const QString descriptor = structure->GetStructureDescriptor();
        // This test comes first because GENDATA_FindRecord would create a missing table; defaults
        // are meant here for tables the object already has.
        if (!TABLES_FindTable(descriptor)) continue;
        TQClass_Table* table = nullptr;
        TQClass_Record* record = GENDATA_FindRecord(descriptor, table);
        if (!record) continue;
        if (const TQClass_TableStructure* source =
                ASource ? ASource->FindDefinitionsCoreStructure(descriptor) : nullptr) {
            // into the table's own structure: the defaults of the source's project are this object's alone
            table->OwnTableStructure()->GetFieldDefs()->AssignDefaultValues(*source->GetFieldDefs());
            if (table->SetDefaultValues(record)) LocRegUpdate = true;
        }
        // The record is marked updated even without a source structure or when no default changed
        // a value; LocRegUpdate is set just when SetDefaultValues reports a change.
        record->SetRecordState(TRecordState::trst_update);
    }
}

TQClass_FieldDef* TQClass_QuarvoObject::GENDATA_FindField(const QString& AFieldName,
                                                          TQClass_TableStructure*& AStructure) const {
    // The first structure in definition order that has the field wins, while
    // GENDATA_SetFieldContent writes to each structure that has it. Without a match both the
    // result and AStructure are null.
    for (TQClass_TableStructure* structure : GeneralDataStructures(*this))
        if (TQClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(AFieldName)) {
            AStructure = structure;
            return field;
        }
    AStructure = nullptr;
    return nullptr;
}

TQClass_FieldDef* TQClass_QuarvoObject::GENDATA_FindField(const QString& AFieldName) const {
    TQClass_TableStructure* structure = nullptr;
    return GENDATA_FindField(AFieldName, structure);
}

TQClass_Record* TQClass_QuarvoObject::GENDATA_FindRecord(const QString& ADescriptor, TQClass_Table*& ATable) {
    // Gets or creates: the table is requested first, then its first record is returned, or a new
    // one is appended. Null means that no table could be had. The record stays in the table's
    // data, so callers must not delete it.
    ATable = TABLES_TableNeeded(ADescriptor);
    if (!ATable) return nullptr;
    if (ATable->RecordCount() > 0) return ATable->GetRecord(0);
    TQClass_Record* record = ATable->TableData()->AppendRecord();
    // Defaults go into a newly appended record alone; values in an existing record are not
    // touched.
    ATable->SetDefaultValues(record);
    return record;
}

TQClass_Record* TQClass_QuarvoObject::GENDATA_FindRecord(const QString& ADescriptor) {
    TQClass_Table* table = nullptr;
    return GENDATA_FindRecord(ADescriptor, table);
}

bool TQClass_QuarvoObject::GENDATA_WasChanged() {
    // The loop does not stop at the first changed record, so GENDATA_FindRecord is called for each
    // structure and a missing record is created whatever the answer. A mere query can thus add
    // records.
    bool changed = false;
    for (TQClass_TableStructure* structure : GeneralDataStructures(*this))
        if (const TQClass_Record* record = GENDATA_FindRecord(structure->GetStructureDescriptor());
            record && record->RecordState() == TRecordState::trst_update)
            changed = true;
    return changed;
}

// ---- writing

void TQClass_QuarvoObject::GENDATA_SetFieldContent(const QString& AFieldName, const QString& ANewContent,
                                                   bool AOverride, bool AOnlyInChangedRecords) {
    // The value goes into each structure that has the field, so that copies of a field in several
    // tables stay equal where the conditions below allow the write.
    bool changed = false;
    for (TQClass_TableStructure* structure : GeneralDataStructures(*this)) {
        const int index = structure->GetFieldDefs()->FindFieldIndex(AFieldName);
        if (index < 0) continue;
        TQClass_Table* table = nullptr;
        TQClass_Record* record = GENDATA_FindRecord(structure->GetStructureDescriptor(), table);
        if (!record) continue;
        if (AOnlyInChangedRecords && record->RecordState() != TRecordState::trst_update) continue;
        const QString current = record->GetValue(index);
        // An equal value leaves the record unmarked, so nothing counts as changed needlessly.
        // Without AOverride just empty fields are filled: with "A" stored, a new "B" is dropped;
        // with nothing stored, "B" is written.
        if (current == ANewContent || (!AOverride && !current.isEmpty())) continue;
        record->SetValue(index, ANewContent);
        record->SetRecordState(TRecordState::trst_update);
        // The record state and the table's flag are set together, because GENDATA_WasChanged looks
        // at the record while the table data carry their own mark.
        table->TableData()->WasUpdateC = true;
        changed = true;
    }
    // Called once per field after the loop, however many structures took the value, and not at all
    // when none did.
    if (changed) TABLES_CheckSetLocRegUpdate(AFieldName);
}

void TQClass_QuarvoObject::GENDATA_SetFieldContentReal(const QString& AFieldName, double AValue, bool AOverride) {
    GENDATA_SetFieldContent(AFieldName, FloatToStrGeneralPoint(AValue), AOverride, false);
}

void TQClass_QuarvoObject::GENDATA_SetFieldContentInteger(const QString& AFieldName, int AValue, bool AOverride) {
    GENDATA_SetFieldContent(AFieldName, QString::number(AValue), AOverride, false);
}

void TQClass_QuarvoObject::GENDATA_UpdateRecord(const TQClass_Record* ARecord, const TQClass_Table* ATable,
                                                const TQClass_IDList* AFields) {
    const TQClass_FieldDefs* fields = ATable->TableStructure()->GetFieldDefs();
    const auto update = [&](int AIndex) {
        // Indexes outside the structure are ignored. An ID of 0xFFFFFFFF, for instance, becomes -1
        // as an int and is dropped.
        if (AIndex < 0 || AIndex >= fields->Count()) return;
        GENDATA_SetFieldContent(fields->FieldDef(AIndex)->Field_Name(), ARecord->GetValue(AIndex), true, false);
    };
    // No list means all fields, whereas an empty list means none. Stored contents are overwritten
    // in both forms, also by empty values.
    if (!AFields) {
        for (int i = 0; i < fields->Count(); ++i) update(i);
        return;
    }
    for (int i = 0; i < AFields->Count(); ++i) update(int(AFields->GetID(i)));
}

void TQClass_QuarvoObject::GENDATA_UpdateRecordFromGrid(TObject* ARecord, TObject* ATable, TObject* AFieldList) {
    // The casts give null for a null pointer as well as for an object of another class, so a
    // missing field list is an error here and never reaches GENDATA_UpdateRecord as "all fields".
    // The check precedes the first write.
    const auto* record = dynamic_cast<const TQClass_Record*>(ARecord);
    const auto* table = dynamic_cast<const TQClass_Table*>(ATable);
    const auto* fields = dynamic_cast<const TQClass_IDList*>(AFieldList);
    if (!record || !table || !fields) throw Exception(QStringLiteral("IERR:ZV20200430"));
    GENDATA_UpdateRecord(record, table, fields);
}

// ---- read-only state

bool TQClass_QuarvoObject::GENDATA_ObjectReadOnly() const {
    if (ObjectReadOnly()) return true;
    // An object without a parent database has no project to ask, so its own state alone decides.
    const TQClass_Database* database = ParentDatabase();
    return database && database->PROJECT_IsReadOnly(ProjectID());
}

bool TQClass_QuarvoObject::GENDATA_ReadOnly() const {
    if (GENDATA_ObjectReadOnly()) return true;
    // an object type without general data has nothing to edit
    const TQClass_TableStructure* structure = TABLES_FindGenDataStructure();
    return !structure || !structure->GetDescription()->AllowEdit();
}

// ---- checks of one customer edition

int TQClass_QuarvoObject::GENDATA_CHECK_GETTK25PRJID(const QString& AProjectID) {
    // Tries the four characters from positions 0, 1 and 2 and returns the first number other than
    // 0. "AB1234" fails with "AB12" and "B123" and gives 1234; "ABC1234" gives 0, because position
    // 3 is not tried.
    for (int start = 0; start < 3; ++start) {
        bool ok = false;
        const int number = AProjectID.mid(start, 4).toInt(&ok);
        if (ok && number != 0) return number;
    }
    return 0;
}

bool TQClass_QuarvoObject::GENDATA_CHECK_TK25PRJID(const QString& AProjectID) {
    const int number = GENDATA_CHECK_GETTK25PRJID(AProjectID);
    // A project ID without a number passes the check. The comparison uses the number without
    // leading zeros: "0934" in the ID matches "934" in the field.
    return number == 0 || QString::number(number) == GENDATA_GetFieldContent(QStringLiteral("TK25"));
}

bool TQClass_QuarvoObject::GENDATA_CHECK_TARVARNUM(const QString& ATableName, bool AExcludeOwnObject) {
    TQClass_Database* database = ParentDatabase();
    const QString archiveNumber = GENDATA_GetFieldContent(QStringLiteral("ARNUM"));
    // Without a database or an archive number there is nothing to compare, and the number counts
    // as unique.
    if (!database || !database->QDODatabase() || archiveNumber.isEmpty()) return true;
    TQDO_SQLClause condition = TQDOBASDatabase::SQL_GetProjectIDCondition(ProjectID());
    condition = QDO_ClauseAnd(condition, QDO_ClauseWithValue({}, QStringLiteral("(ARNUM = %1)"), archiveNumber));
    // An object already stored would otherwise find its own row and report its own number as
    // taken.
    if (AExcludeOwnObject)
        condition = QDO_ClauseAnd(condition, QDO_ClauseWithValue({}, QStringLiteral("(LOCID <> %1)"), int(ObjectID())));
    // True means that no row of the project's "LOC_" table with this number is left after the
    // exclusion.
    return database->QDODatabase()->GetRecordCountPrefix(QStringLiteral("LOC_") + ATableName, QStringLiteral("ARNUM"),
                                                         condition) == 0;
}

} // namespace quarvo
