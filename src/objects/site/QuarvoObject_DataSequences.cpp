// The DATASEQ_ operations of the site object: data sequences registered, named, found, renamed and deleted, their
// value tables (the temporary tables of the data-sequence category) and their read-only state.
#include "base/EQuarvoError.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/QuarvoDataSequenceFields.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "queries/TQClass_MacroParser.h"
#include "runtime/Q3_TCConstants.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>

namespace quarvo {

namespace {

using namespace dataseq;

// Table option "editing not allowed".
constexpr int ReadOnlyOption = 4;

// Marker inside the PARDESC text: what follows it is the header, and a description beginning with
// it yields no status line.
const QString OstrelDepthName = QStringLiteral("OstrelDepthName:");

// Counterpart of CATTABS_GetTableVersion: DATASEQ_Register stores the number taken from a
// descriptor, and this builds the descriptor again from the stored number.
QString SequenceDescriptor(int ANumber) {
    return TQClass_QuarvoObject::CATTABS_GetTableDescriptor(DataSequences, ANumber);
}

} // namespace

// ---- registration and naming

bool TQClass_QuarvoObject::DATASEQ_IsRegistered(const QString& DSName, QString& SeriesDesc) const {
    // Cleared first, so that a false result never leaves an earlier descriptor with the caller.
    SeriesDesc.clear();
    const TQClass_Table* reg = TABLES_FindTableByType(RegisterType);
    if (DSName.isEmpty() || !reg) return false;
    for (int i = 0; i < reg->RecordCount(); ++i)
        if (const TQClass_Record* record = reg->GetRecord(i); SameText(record->GetValue(FieldSNDNAME), DSName)) {
            // The first matching row wins. The descriptor is not stored in the register but
            // derived from the row's number.
            SeriesDesc = SequenceDescriptor(record->GetValueInt(FieldSNDID));
            return true;
        }
    return false;
}

bool TQClass_QuarvoObject::DATASEQ_IsRegistered(const QString& DSName) const {
    QString descriptor;
    return DATASEQ_IsRegistered(DSName, descriptor);
}

// Adds a register row without looking for an existing one of the same name; DATASEQ_CreateNew and
// DATASEQ_CheckRegister make that test beforehand. Returns false, with nothing added, unless the
// object has both the register and the values structure.
bool TQClass_QuarvoObject::DATASEQ_Register(const QString& ADesc, const QString& AName) {
    if (!TABLES_HasDataStructure(ValuesType) || !TABLES_HasDataStructure(RegisterType)) return false;
    TQClass_Table* reg = TABLES_TableNeeded(RegisterType);
    TQClass_Record* record = reg->AppendObjectRecord();
    // This number is the link between the register row and its value table; the lookup, delete and
    // clean-up methods all go through it.
    record->SetValueInt(FieldSNDID, CATTABS_GetTableVersion(ADesc));
    record->SetValue(FieldSNDNAME, AName);
    DATASEQ_SetPardescTypeGUID(AName, reg->TableStructure(), record);
    return true;
}

bool TQClass_QuarvoObject::DATASEQ_CheckRegister(const QString& ADesc, const QString& AName) {
    // A name already registered keeps its row and number, and ADesc is then ignored.
    return DATASEQ_IsRegistered(AName) || DATASEQ_Register(ADesc, AName);
}

TQClass_DataSequenceTypesHolder* TQClass_QuarvoObject::DATASEQ_TypesHolder() const {
    // the copies of the object type that objects keep get a holder of their own that nothing loads
    if (QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->FindObjectType(ObjectDescriptor(), false))
        return QuarvoObjectTypeDefinitions->GetDataSequenceTypesHolder(ObjectDescriptor());
    // Used when the global definitions are absent or do not know this object type.
    return QuarvoObjectDefinitions()->GetDataSequenceTypesHolder(ObjectDescriptor());
}

// Copies type information found by sequence name into a register record. Without a record, a
// structure, a TYPEGUID field or a holder it does nothing. It must run again when the name
// changes, as DATASEQ_RenameSndTable does.
void TQClass_QuarvoObject::DATASEQ_SetPardescTypeGUID(const QString& ASNDName,
                                                      const TQClass_TableStructure* ATableStructure,
                                                      TQClass_Record* ARecord) const {
    if (!ATableStructure || !ARecord || !ATableStructure->GetFieldDefs()->HasField(QStringLiteral("TYPEGUID"))) return;
    const TQClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    if (!holder) return;
    // For these types both fields are written or neither: if PARDESC is missing, the method leaves
    // before TYPEGUID is set.
    if (holder->IsQ1()) {
        // the first-generation object types keep the parameter description beside the type
        if (!ATableStructure->GetFieldDefs()->HasField(QStringLiteral("PARDESC"))) return;
        ARecord->SetValue(QStringLiteral("PARDESC"), holder->FindParDescBySNDName(ASNDName));
    }
    ARecord->SetValue(QStringLiteral("TYPEGUID"), holder->FindDSTypeGUIDBySNDName(ASNDName));
}

// First in register order, not by alphabet; empty when there is no register or no row.
QString TQClass_QuarvoObject::DATASEQ_GetFirstName() const {
    const TQClass_Table* reg = TABLES_FindTableByType(RegisterType);
    return reg && reg->RecordCount() > 0 ? reg->GetRecord(0)->GetValue(FieldSNDNAME) : QString();
}

QString TQClass_QuarvoObject::DATASEQ_GetTypeGUIDByDesc(const QString& DSDescriptor) const {
    const TQClass_Record* record = DATASEQ_ReturnSndRegRecord(DSDescriptor);
    return record ? record->GetValue(QStringLiteral("TYPEGUID")) : QString();
}

// The prefix is stripped from the registered names only, so the argument must already be in the
// form DATASEQ_MakeSimpleSNDNAME returns. The comparison is exact, including case, and the first
// match is taken.
QString TQClass_QuarvoObject::DATASEQ_GetTypeGUID(const QString& ASimpleSNDNAME) const {
    const TQClass_Table* reg = TABLES_FindTableByType(RegisterType);
    for (int i = 0; reg && i < reg->RecordCount(); ++i)
        if (const TQClass_Record* record = reg->GetRecord(i);
            DATASEQ_MakeSimpleSNDNAME(record->GetValue(FieldSNDNAME)) == ASimpleSNDNAME)
            return record->GetValue(QStringLiteral("TYPEGUID"));
    return {};
}

TQClass_FieldDef* TQClass_QuarvoObject::DATASEQ_FindSystemValueFieldDef(const QString& ATypeGUID) const {
    const TQClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    return holder ? holder->FindDataSequenceTypeFieldDef(ATypeGUID) : nullptr;
}

// Goes from descriptor to type GUID to field definition to unit symbol; if any link is missing the
// result is an empty text.
QString TQClass_QuarvoObject::DATASEQ_GetSystemValueFieldUnit(const QString& ADSDescriptor,
                                                              const QString& AUnitSystem) const {
    const QString guid = DATASEQ_GetTypeGUIDByDesc(ADSDescriptor);
    const TQClass_FieldDef* field = guid.isEmpty() ? nullptr : DATASEQ_FindSystemValueFieldDef(guid);
    return field ? field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem) : QString();
}

// Gives the depth field the system units of the object type and, if the sequence type is known,
// turns the value fields into numbers with that type's units. It changes the structure of ATable
// directly.
void TQClass_QuarvoObject::DATASEQ_PrepareUnitSystemStructure(TQClass_Table& ATable, const QString& ATypeGUID) const {
    TQClass_FieldDefs* fields = ATable.TableStructure()->GetFieldDefs();
    // The same choice as in DATASEQ_TypesHolder, so that depth and value units come from the same
    // set of definitions.
    const TQClass_ObjectTypeDefinitions* system =
        QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->FindObjectType(ObjectDescriptor(), false)
            ? QuarvoObjectTypeDefinitions
            : QuarvoObjectDefinitions();
    for (const TQClass_TableStructure* values : system->ObjectTypeDataStructures(ObjectDescriptor(), ValuesType)) {
        // Both structures must reach as far as the depth field before it is accessed by index;
        // otherwise the depth units stay as they are.
        if (fields->Count() > FieldDEPTH && values->GetFieldDefs()->Count() > FieldDEPTH)
            fields->FieldDef(FieldDEPTH)->AssignSystemUnitDefs(*values->GetFieldDefs()->FieldDef(FieldDEPTH));
        // Only the first values structure of the object type is used.
        break;
    }
    // With an empty or unknown type the value fields remain untouched, although the depth field
    // may already have been adapted. DATASEQ_PrepareEditStructure relies on this to keep its text
    // fields.
    const TQClass_FieldDef* value = ATypeGUID.isEmpty() ? nullptr : DATASEQ_FindSystemValueFieldDef(ATypeGUID);
    if (!value) return;
    for (int f = FieldSNDVALUE; f < fields->Count(); ++f) {
        fields->FieldDef(f)->SetFieldTypeType(TQuarvoFieldType::quarft_Double);
        fields->FieldDef(f)->AssignSystemUnitDefs(*value);
    }
}

// First makes all value fields text with the units of the object's own values structure, then lets
// a known sequence type override that with numeric fields. The order matters: reversed, the text
// type would replace the numeric one.
void TQClass_QuarvoObject::DATASEQ_PrepareEditStructure(TQClass_Table& ATable, const QString& DSDescriptor) const {
    const TQClass_TableStructure* values = TABLES_FindDataStructure(ValuesType);
    if (!values) return;
    const TQClass_FieldDef* value = values->GetFieldDefs()->FieldDef(FieldSNDVALUE);
    TQClass_FieldDefs* fields = ATable.TableStructure()->GetFieldDefs();
    // Runs to the last field, so tables with several value columns get the same treatment in each.
    for (int f = FieldSNDVALUE; f < fields->Count(); ++f) {
        fields->FieldDef(f)->SetFieldTypeType(TQuarvoFieldType::quarft_Text);
        if (value) fields->FieldDef(f)->AssignSystemUnitDefs(*value);
    }
    if (const QString guid = DATASEQ_GetTypeGUIDByDesc(DSDescriptor); !guid.isEmpty())
        DATASEQ_PrepareUnitSystemStructure(ATable, guid);
}

QString TQClass_QuarvoObject::DATASEQ_MakeSimpleSNDNAME(const QString& ASNDNAME) {
    QString name = ASNDNAME;
    // Removes the marker plus three more characters: "_DP001Abc" becomes "Abc".
    if (name.startsWith(QLatin1String("_DP"))) name.remove(0, 6);
    // Here the marker plus one character goes: "_GDS1Abc" becomes "Abc". Since it tests what the
    // step above left, "_DP001_GDS1Abc" also ends as "Abc".
    if (name.startsWith(QLatin1String("_GDS"))) name.remove(0, 5);
    return name;
}

// The length comes from the structure, so no register table needs to exist; -1 means that the
// structure or the field is missing.
int TQClass_QuarvoObject::DATASEQ_GetStrucSNDNAMELength() const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(RegisterType);
    const TQClass_FieldDef* field =
        structure ? structure->GetFieldDefs()->FindFieldDef(QStringLiteral("SNDNAME")) : nullptr;
    return field ? field->Field_Len() : -1;
}

QString TQClass_QuarvoObject::DATASEQ_GetNamesDictionary() const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(RegisterType);
    const TQClass_FieldDef* field =
        structure ? structure->GetFieldDefs()->FindFieldDef(QStringLiteral("SNDNAME")) : nullptr;
    return field ? field->Field_Dic() : QString();
}

QString TQClass_QuarvoObject::DATASEQ_FindDataSequenceTypeDisplayName(TSVO_SndListType SndListType,
                                                                      const QString& DSName) const {
    const TQClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    const QString name = holder ? holder->FindDisplayName(DSName, int(SndListType)) : QString();
    // A name without a display name in the holder is shown as it is, so the result is empty only
    // for an empty DSName.
    return name.isEmpty() ? DSName : name;
}

bool TQClass_QuarvoObject::DATASEQ_HasDataSequenceType(TSVO_SndListType SndListType, const QString& DSName) const {
    const TQClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    return holder && holder->HasSNDName(DSName, int(SndListType));
}

// ---- tables

TQClass_Table* TQClass_QuarvoObject::DATASEQ_FindTableByName(const QString& ASondiName) const {
    // Blank names are turned away before the register is searched. Null can also mean that the
    // name is registered but its temporary table was not found.
    QString descriptor;
    if (ASondiName.trimmed().isEmpty() || !DATASEQ_IsRegistered(ASondiName, descriptor)) return nullptr;
    return DATASEQ_GetTable(descriptor);
}

TQClass_Table* TQClass_QuarvoObject::DATASEQ_GetTable(const QString& TabDesc) const {
    return TTABS_FindTempTable(DataSequences, TabDesc);
}

TQClass_Table* TQClass_QuarvoObject::DATASEQ_GetTable(int ID) const {
    return TTABS_FindTempTable(DataSequences, ID);
}

// Only the number within the descriptor is used to find the register row. Callers must expect
// null.
TQClass_Record* TQClass_QuarvoObject::DATASEQ_ReturnSndRegRecord(const QString& TabDesc) const {
    return CATTABS_GetMasterRecordByVersion(DataSequences, CATTABS_GetTableVersion(TabDesc));
}

// Registers the sequence first, then provides an empty table under the number in ADesc. Null means
// that the structures are missing.
TQClass_Table* TQClass_QuarvoObject::DATASEQ_CreateDataTable(const QString& ADesc, const QString& AName) {
    if (!TABLES_HasDataStructure(ValuesType) || !DATASEQ_Register(ADesc, AName)) return nullptr;
    // A table may already exist under this number, as DATASEQ_DeleteSndTable empties tables but
    // does not remove them. It is cleared and used again.
    if (TQClass_Table* table = TTABS_FindTempTable(DataSequences, ADesc)) {
        table->ClearRecords();
        return table;
    }
    return TTABS_AddTempTable(DataSequences, CATTABS_GetTableVersion(ADesc), AName);
}

// Throws for a name already in use but returns null when the object has no structures for
// sequences, so callers have to deal with both.
TQClass_Table* TQClass_QuarvoObject::DATASEQ_CreateNew(const QString& AName) {
    if (DATASEQ_IsRegistered(AName)) throw EQuarvoError::CreateResFmt(2081, {AName});
    return DATASEQ_CreateDataTable(CATTABS_GetNewVersionDescriptor(DataSequences), AName);
}

TQClass_Table* TQClass_QuarvoObject::DATASEQ_TableNeeded(const QString& SndName) {
    // The search has to come first, because DATASEQ_CreateNew throws for a registered name.
    if (TQClass_Table* table = DATASEQ_FindTableByName(SndName)) return table;
    return DATASEQ_CreateNew(SndName);
}

// Only the register row changes. The number stays, so the value table remains attached, while the
// type fields are looked up again for the new name.
void TQClass_QuarvoObject::DATASEQ_RenameSndTable(const QString& ALTDesc, const QString& ALTName) {
    TQClass_Record* record = DATASEQ_ReturnSndRegRecord(ALTDesc);
    if (!record) return;
    record->SetValue(FieldSNDNAME, ALTName);
    if (const TQClass_Table* reg = TABLES_FindTableByType(RegisterType))
        DATASEQ_SetPardescTypeGUID(ALTName, reg->TableStructure(), record);
    record->SetRecordState(TRecordState::trst_update);
}

// Deletes the register row and empties the value table, which itself stays in the temporary set.
// An unknown descriptor leaves the register unchanged.
void TQClass_QuarvoObject::DATASEQ_DeleteSndTable(const QString& ALTDesc) {
    const int number = CATTABS_GetTableVersion(ALTDesc);
    int index = -1;
    if (CATTABS_GetMasterRecordByVersion(DataSequences, number, index))
        TABLES_FindTableByType(RegisterType)->DeleteRecord(index);
    if (TQClass_Table* table = TTABS_FindTempTable(DataSequences, number)) table->ClearRecords();
}

void TQClass_QuarvoObject::DATASEQ_DeleteEmptySndTables() {
    const TQClass_Table* reg = TABLES_FindTableByType(RegisterType);
    if (!reg) return;
    int i = 0;
    while (i < reg->RecordCount()) {
        const int number = reg->GetRecord(i)->GetValueInt(FieldSNDID);
        const TQClass_Table* table = TTABS_FindTempTable(DataSequences, number);
        // A table that is not found does not count as empty, so its register row is kept. A single
        // record with neither depth nor value does count as empty.
        const bool empty = table && (table->RecordCount() == 0 ||
                                     (table->RecordCount() == 1 && table->GetRecord(0)->GetValueEmpty(FieldDEPTH) &&
                                      table->GetRecord(0)->GetValueEmpty(FieldSNDVALUE)));
        // After a deletion the next row moves to index i, so i advances only when a row is kept.
        // With rows A, B, C and B empty, C stands at index 1 after the deletion and is tested
        // there next.
        if (empty)
            DATASEQ_DeleteSndTable(SequenceDescriptor(number));
        else
            ++i;
    }
}

// Clears the register as well as the values, unlike DATASEQ_UnloadData, which keeps the names.
void TQClass_QuarvoObject::DATASEQ_RemoveAll() {
    if (TQClass_Table* reg = TABLES_FindTableByType(RegisterType)) reg->ClearRecords();
    if (TQClass_Table* values = TABLES_FindTableByType(ValuesType)) values->ClearRecords();
    TTABS_CreateTempTableSet(DataSequences);
}

void TQClass_QuarvoObject::DATASEQ_UnloadData() {
    if (TQClass_Table* values = TABLES_FindTableByType(ValuesType)) values->ClearRecords();
    TTABS_CreateTempTableSet(DataSequences);
    // Marks the values as not loaded, while the register still lists the sequences.
    DataSeqDataLoaded = false;
}

bool TQClass_QuarvoObject::DATASEQ_HasBlobs() const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(RegisterType);
    return structure && structure->GetDescription()->IsMainTab();
}

// Writes depth, tab, value and CR LF for each record with a depth. A record without a value is
// kept, for example as "1.5", a tab and the line end; a null table gives an empty text.
QString TQClass_QuarvoObject::DATASEQ_CreateSndBlobString(const TQClass_Table* ATable) {
    QString text;
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
        if (const TQClass_Record* record = ATable->GetRecord(i); !record->GetValueEmpty(FieldDEPTH))
            text += record->GetValue(FieldDEPTH) + QLatin1Char('\t') + record->GetValue(FieldSNDVALUE) +
                    QStringLiteral("\r\n");
    return text;
}

TQClass_Record* TQClass_QuarvoObject::DATASEQ_GetRecordByLG(const TQClass_Table* Table, double LG) {
    TQClass_Record* last = nullptr;
    for (int i = 0; Table && i < Table->RecordCount(); ++i) {
        TQClass_Record* record = Table->GetRecord(i);
        // The depths are compared exactly, without tolerance, so LG should come from the same
        // stored values and not from a calculation.
        if (record->GetValueReal(FieldDEPTH) != LG) continue;
        // With several records at one depth, the first that has a value wins. If all of them are
        // empty, the last is returned; null means that the depth does not occur.
        if (!record->GetValueEmpty(FieldSNDVALUE)) return record;
        last = record;
    }
    return last;
}

// ---- read-only state and parameter descriptions

bool TQClass_QuarvoObject::DATASEQ_IsReadOnly(const QString& ADescriptor) const {
    // The option on either structure locks every sequence of the object, so it is tested before
    // the single register record.
    for (int type : {RegisterType, ValuesType})
        if (const TQClass_TableStructure* structure = TABLES_FindDataStructure(type);
            structure && structure->HasTableOption(ReadOnlyOption))
            return true;
    // A descriptor without a register record is reported as not read-only.
    TQClass_Record* record = DATASEQ_ReturnSndRegRecord(ADescriptor);
    return record &&
           RECORD_CalculateReadOnlyCondition(record) == TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue;
}

// Works out the state once and keeps it in the record; later calls return the kept value until the
// field is set back to rroyt_NotCalculated. ARecord must not be null.
TRecordReadOnlyType TQClass_QuarvoObject::RECORD_CalculateReadOnlyCondition(TQClass_Record* ARecord) const {
    if (ARecord->RecordReadOnlyType != TRecordReadOnlyType::rroyt_NotCalculated) return ARecord->RecordReadOnlyType;
    // Stored before the rules are evaluated, so each early exit below leaves a settled "false",
    // and a further call for this record during the evaluation returns at once.
    ARecord->RecordReadOnlyType = TRecordReadOnlyType::rroyt_ReadOnlyConditionFalse;
    const TQClass_Table* table = ARecord->ParentTable();
    if (!table) return ARecord->RecordReadOnlyType;
    auto rules = CreateRoot<TQClass_Plausibilities>();
    if (!QuarvoObjectTypeDefinitions ||
        !QuarvoObjectTypeDefinitions->GetObjectPlausibilities(table->StructureDescriptor(), rules.get()))
        return ARecord->RecordReadOnlyType;
    auto parser = CreateRoot<TQClass_MacroParser>();
    // Only the read-only rules are loaded into the parser; other kinds of plausibility rules have
    // no influence on the result.
    parser->InitializePlausibilities(rules.get(), {TPlausiType::pt_RecordReadOnly});
    parser->CalculateRecordPlausibilities(ARecord, {});
    if (parser->HasPlausibleReadOnlyCondition())
        ARecord->RecordReadOnlyType = TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue;
    return ARecord->RecordReadOnlyType;
}

QString TQClass_QuarvoObject::DATASEQ_GetUniplotParamDescription(const QString& SndDesc) const {
    const TQClass_Record* record = DATASEQ_ReturnSndRegRecord(SndDesc);
    return record ? record->GetValue(QStringLiteral("PARDESC")) : QString();
}

// The returned text is empty in every case and does not tell whether a record was found; an
// unknown descriptor changes nothing.
QString TQClass_QuarvoObject::DATASEQ_SetUniplotParamDescription(const QString& SndDesc,
                                                                 const QString& Description) {
    if (TQClass_Record* record = DATASEQ_ReturnSndRegRecord(SndDesc))
        record->SetValue(QStringLiteral("PARDESC"), Description);
    return {};
}

// The marker may stand anywhere: "abc OstrelDepthName: Depth 1" gives "Depth 1". Without the
// marker the result is empty.
QString TQClass_QuarvoObject::DATASEQ_GetUniplotParamDescriptionHeader(const QString& SndDesc) const {
    const QString description = DATASEQ_GetUniplotParamDescription(SndDesc);
    const int position = description.indexOf(OstrelDepthName);
    return position < 0 ? QString() : description.mid(position + OstrelDepthName.size()).trimmed();
}

QString TQClass_QuarvoObject::DATASEQ_GetUniplotParamDescriptionStatusLine(const QString& SndDesc) const {
    const QString description = DATASEQ_GetUniplotParamDescription(SndDesc);
    // Only a marker at the very start suppresses the status line. If it stands further back, the
    // whole description is returned, marker included.
    return description.startsWith(OstrelDepthName) ? QString() : description;
}

} // namespace quarvo
