// The TABLES_ operations that copy data into a site object from another one, whose object type may differ (fields
// are matched by name), and the sample record of every table for previews. Copied records are marked
// trst_update and their tables WasUpdateC, so the next save writes them. Nothing raises for a missing table,
// structure or field: that part is passed over.
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <array>
#include <vector>

namespace quarvo {

namespace {

const QString GUIDField = QStringLiteral("QUARVOGUID");

// The field numbers a field map covers: 0 and 1 are the object's key fields.
constexpr int FirstMappedField = 2;
constexpr int LastMappedField = 1024;

// The data structures of the object type with the table type (-1: all), collected first: the definitions' view is
// shared and must not be walked twice at once.
std::vector<TQClass_TableStructure*> StructuresOfType(const TQClass_QuarvoObject& AObject, int ATableType) {
    std::vector<TQClass_TableStructure*> structures;
    for (TQClass_TableStructure* structure :
         AObject.QuarvoObjectDefinitions()->ObjectTypeDataStructures(AObject.ObjectDescriptor(), ATableType))
        structures.push_back(structure);
    return structures;
}

// The destination name of a source field: the part after "|" of the first line whose part before it is the name
// exactly; the name itself without such a line.
QString RenamedField(const QString& ASourceName, const TStringList* ARenaming) {
    if (!ARenaming) return ASourceName;
    for (int i = 0; i < ARenaming->Count(); ++i) {
        const QString line = ARenaming->Strings(i);
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        if (bar >= 0 && line.left(bar) == ASourceName) return line.mid(bar + 1);
    }
    return ASourceName;
}

// The tables of the object in list order, collected first: copying adds tables to the destination's list.
std::vector<TQClass_Table*> TablesOf(const TQClass_QuarvoObject& AObject) {
    std::vector<TQClass_Table*> tables;
    for (TQClass_Table* table : AObject.ObjectDataTables())
        if (table) tables.push_back(table);
    return tables;
}

} // namespace

void TQClass_QuarvoObject::TABLES_AssignGENDATA(TQClass_QuarvoObject& ASource) {
    for (const TQClass_TableStructure* structure : StructuresOfType(ASource, 1)) {
        const TQClass_FieldDefs* fields = structure->GetFieldDefs();
        for (int f = 0; f < fields->Count(); ++f) {
            const QString name = fields->FieldDef(f)->Field_Name();
            GENDATA_SetFieldContent(name, ASource.GENDATA_GetFieldContent(name), true, false);
        }
    }
    // the object GUID goes with the data
    for (const TQClass_Table* source : TablesOf(ASource)) {
        if (source->TableStructure()->GetDescription()->Tab_Type() != 1 || source->RecordCount() == 0) continue;
        const int sourceField = source->FindFieldIndex(GUIDField);
        if (sourceField < 0) continue;
        TQClass_Table* destination = TABLES_FindTable(source->TableDescriptor());
        if (!destination || destination->RecordCount() == 0) continue;
        const int destinationField = destination->FindFieldIndex(GUIDField);
        if (destinationField < 0) continue;
        TQClass_Record* record = destination->GetRecord(0);
        record->SetValue(destinationField, source->GetRecord(0)->GetValue(sourceField));
        record->SetRecordState(TRecordState::trst_update);
        destination->TableData()->WasUpdateC = true;
    }
}

void TQClass_QuarvoObject::TABLES_AssignDataByFieldName(const TQClass_QuarvoObject& ASource,
                                                       const QString& ASourceDescriptor,
                                                       const QString& ADestinationDescriptor,
                                                       const TStringList* ARenaming) {
    const TQClass_Table* source = ASource.TABLES_FindTable(ASourceDescriptor);
    if (!source || source->RecordCount() == 0) return;
    TQClass_Table* destination = TABLES_TableNeeded(ADestinationDescriptor);
    if (!destination) return;
    destination->ClearRecords();

    // map[source field - 2]: the destination field, 0 for none
    std::array<int, LastMappedField - FirstMappedField + 1> map{};
    const TQClass_FieldDefs* sourceFields = source->TableStructure()->GetFieldDefs();
    const TQClass_FieldDefs* destinationFields = destination->TableStructure()->GetFieldDefs();
    const int lastField = std::min(sourceFields->Count() - 1, LastMappedField);
    for (int f = FirstMappedField; f <= lastField; ++f) {
        const TQClass_FieldDef* sourceField = sourceFields->FieldDef(f);
        const int target = destinationFields->FindFieldIndex(RenamedField(sourceField->Field_Name(), ARenaming));
        if (target >= 0 && destinationFields->FieldDef(target)->CanAssignData(*sourceField))
            map[size_t(f - FirstMappedField)] = target;
    }

    for (int i = 0; i < source->RecordCount(); ++i) {
        const TQClass_Record* record = source->GetRecord(i);
        if (record->IsEmpty()) continue;
        TQClass_Record* copy = destination->TableData()->AppendRecord(record->RecordID, true);
        TRecordValueEnumerator values(record);
        while (values.MoveNext()) {
            const TRecordValueItem value = values.Current();
            if (value.FieldIndex < FirstMappedField || value.FieldIndex > LastMappedField) continue;
            if (const int target = map[size_t(value.FieldIndex - FirstMappedField)]; target != 0)
                copy->AddValue(target, value.Value, value.ValueExt);
        }
    }
    destination->TableData()->WasUpdateC = true;
}

void TQClass_QuarvoObject::TABLES_AssignClassData(const TQClass_QuarvoObject& ASource) {
    for (const TQClass_Table* source : TablesOf(ASource)) {
        const QString descriptor = source->TableDescriptor();
        const TQClass_TableStructure* sourceStructure = ASource.TABLES_FindDataStructure(descriptor);
        if (!sourceStructure || !sourceStructure->GetDescription()->IsClassData()) continue;
        TQClass_Table* destination = TABLES_TableNeeded(descriptor);
        // a type without this table ends the copy here
        if (!destination) return;
        if (!TABLES_FindDataStructure(descriptor)->GetDescription()->IsClassData()) continue;
        destination->TableData()->WasUpdateC = true;
        const TQ_Quarvo* classData = source->TableClassData();
        destination->SetTableClassData(classData ? classData->CreateRootClassCopy() : CreateRoot<TQ_Quarvo>());
    }
}

void TQClass_QuarvoObject::TABLES_AssignMapObjectType(TQClass_QuarvoObject& ASource, bool AClearSourceData) {
    TABLES_AssignGENDATA(ASource);
    TABLES_AssignClassData(ASource);
    for (TQClass_Table* source : TablesOf(ASource)) {
        if (source->TableStructure()->GetDescription()->Tab_Type() == 1) continue;
        const QString descriptor = source->TableDescriptor();
        TABLES_AssignDataByFieldName(ASource, descriptor, descriptor, nullptr);
        if (AClearSourceData) source->ClearRecords();
    }
}

void TQClass_QuarvoObject::TABLES_CreateDummyRecordWithData() {
    DataTables()->FreeAll();
    for (const TQClass_TableStructure* structure : StructuresOfType(*this, -1)) {
        TQClass_Table* table = TABLES_CreateObjectTable(structure->GetStructureDescriptor());
        if (!table) continue;
        TQClass_Record* record = table->AppendObjectRecord();
        const TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
        for (int f = 0; f < fields->Count(); ++f) {
            const QString type = fields->FieldDef(f)->Field_Type();
            if (type == QLatin1String("C"))
                record->SetValue(f, QStringLiteral("A"));
            else if (type == QLatin1String("D"))
                record->SetValue(f, QStringLiteral("03.01.1964"));
            else if (type == QLatin1String("M"))
                record->SetValue(f, QStringLiteral("B"));
            else if (type == QLatin1String("N"))
                record->SetValue(f, QStringLiteral("1"));
        }
    }
}

} // namespace quarvo
