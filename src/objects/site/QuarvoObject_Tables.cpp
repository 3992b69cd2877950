// The TABLES_ operations of the site object: structures and tables by descriptor, table type and text-template
// selector, and the change bookkeeping that the save relies on.
#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

struct TTabToClassMapping {
    const char* Desc;
    quint32 ClassID;
};

constexpr TTabToClassMapping TabToClassMappings[] = {
    {"Q1GRGRM", 804}, {"Q1GRACTN", 810}, {"Q1GRANLY", 811}, {"Q1GRPANL", 811}, {"Q1GRDYDA", 897},
};

constexpr int HighestInvIDCounter = 999;

bool IsLayerTableType(int ATableType) {
    return ATableType == 2 || ATableType == 19 || ATableType == 40;
}

} // namespace

// ---- structures

TQClass_TableStructure* TQClass_QuarvoObject::TABLES_FindDataStructure(const QString& ADescriptor) const {
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    const QString objectType = ObjectDescriptor();
    if (TQClass_TableStructure* structure = definitions->FindObjectTypeDataStructure(objectType, ADescriptor))
        return structure;
    const int colon = ADescriptor.indexOf(QLatin1Char(':'));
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
    return structure ? structure->GetDescription()->Tab_Type() : 0;
}

// ---- tables

TQClass_Table* TQClass_QuarvoObject::TABLES_FindTable(const QString& ADescriptor) const {
    // the temporary tables of the categories ("SOND0003" ...) come with the category tables: none exist yet
    if (!TABLES_FindDataStructure(ADescriptor)) return nullptr;
    return DataTables()->FindTableByDescriptor(ADescriptor);
}

TQClass_Table* TQClass_QuarvoObject::TABLES_FindTableByType(int ATableType) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableType);
    return structure ? TABLES_FindTable(structure->GetStructureDescriptor()) : nullptr;
}

TQClass_Table* TQClass_QuarvoObject::TABLES_TableNeeded(const QString& ADescriptor) {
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
    auto* table = DataTables()->AddClassToCollection<TQClass_Table>();
    const QString descriptor = AStructure->GetStructureDescriptor();
    if (FindSharedTableStructure(descriptor)) {
        table->SetDataDescriptor(descriptor);
        table->ClearTableStructureInstance();
    } else {
        table->TableStructure()->AssignClass(AStructure);
    }
    const TQClass_TableDescription* description = AStructure->GetDescription();
    if (!description->IsClassData()) return table;
    if (description->IsObjectGroundDescription()) {
        table->SetTableClassData(CreateQuarvoClassByGUID(1270));
        return table;
    }
    if (descriptor.startsWith(QLatin1String("%Q1SMPGD"))) table->SetTableClassData(CreateQuarvoClassByGUID(539));
    for (const TTabToClassMapping& mapping : TabToClassMappings)
        if (SameText(descriptor, QLatin1String(mapping.Desc))) {
            table->SetTableClassData(CreateQuarvoClassByGUID(quint16(mapping.ClassID)));
            break;
        }
    return table;
}

void TQClass_QuarvoObject::TABLES_DeleteTable(const QString& ADescriptor) {
    DataTables()->DeleteTableByDescriptor(ADescriptor);
}

void TQClass_QuarvoObject::TABLES_RemoveEmptyTables() {
    TQClass_Tables* tables = DataTables();
    for (int i = tables->Count() - 1; i >= 0; --i)
        if (TQClass_Table* table = tables->Table(i); table && table->RecordCount() == 0 && table->EmptyTableClassData())
            tables->AtFree(i);
}

int TQClass_QuarvoObject::TABLES_GetRecordCount(const QString& ADescriptor) const {
    const TQClass_Table* table = TABLES_FindTable(ADescriptor);
    return table ? table->RecordCount() : -1;
}

double TQClass_QuarvoObject::TABLES_GetMaxTableDepth(const TQClass_Table* ATable) const {
    if (!ATable || ATable->RecordCount() == 0) return 0;
    const TQClass_TableStructure* structure = ATable->TableStructure();
    const int depthTo = structure->GetDepthToFldNr();
    if (depthTo < 0) return 0;
    if (IsLayerTableType(structure->GetDescription()->Tab_Type())) {
        const int count = ATable->GetTypeDependedRecordCount(-1);
        const TQClass_Record* last = count > 0 ? ATable->FindTypeDependedRecord(count - 1) : nullptr;
        if (!last) return 0;
        const double value = TextToFloatOrNaN(last->GetValue(depthTo));
        return std::isnan(value) ? 0 : value;
    }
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
    int highest = 0;
    for (int i = 0; i < ATable->RecordCount(); ++i) {
        bool ok = false;
        const int counter = ATable->GetRecord(i)->GetValue(AFieldIndex).mid(13, 3).toInt(&ok);
        if (ok && counter > highest) highest = counter;
    }
    if (highest >= HighestInvIDCounter) throw EQuarvoError::CreateResFmt(4244, {HighestInvIDCounter});
    QString invType = ATable->TableStructure()->GetDescription()->Tab_InvestigationType();
    invType = invType.size() < 3 ? QStringLiteral("???") : invType.left(3);
    return ProjectID() + IntToStrZeroPad(int(ObjectID()), 4) + invType + IntToStrZeroPad(highest + 1, 3);
}

QString TQClass_QuarvoObject::TABLES_GetNewInvID(const TQClass_Table* ATable) const {
    return TABLES_GetNewInvID(ATable, ATable->FindFieldIndex(QStringLiteral("INVID")));
}

TQClass_TableStructure* TQClass_QuarvoObject::TABLES_FindMacroTable(const QString& AMacro,
                                                                    const QString& APredefinedINVID,
                                                                    QString& ATableName, int& ARecordNumber,
                                                                    QString& AListDelimiter) const {
    const QString lineBreak = QStringLiteral("\r\n");
    ARecordNumber = -2;
    AListDelimiter = lineBreak;
    QString selector;
    const int open = AMacro.indexOf(QLatin1Char('('));
    if (open >= 0) {
        ATableName = AMacro.left(open);
        // the last bracket pair: its closing bracket is the last one, its opening bracket the matching one
        const int close = AMacro.lastIndexOf(QLatin1Char(')'));
        if (close > open) {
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
    if (SameText(ATableName, QStringLiteral("PRBREG"))) {
        if (const TQClass_TableStructure* samples = TABLES_FindDataStructure(9))
            ATableName = samples->GetStructureDescriptor();
    } else if (SameText(ATableName, QStringLiteral("FILREG"))) {
        if (const TQClass_TableStructure* filters = TABLES_FindDataStructure(WELL_HasVersions() ? 31 : 8))
            ATableName = filters->GetStructureDescriptor();
    }
    TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableName);
    const TQClass_Table* table = TABLES_FindTable(ATableName);
    if (selector == QLatin1String("~")) {
        if (table) ARecordNumber = table->GetTypeDependedRecordCount(-1) - 1;
    } else if (SameText(selector, QStringLiteral("%INVID"))) {
        if (!APredefinedINVID.isEmpty() && table) table->FindRecordByINVID(APredefinedINVID, ARecordNumber);
    } else if (selector.left(6).compare(QLatin1String("%Find:"), Qt::CaseInsensitive) == 0) {
        if (structure && table) {
            const QString condition = selector.mid(6);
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
        ARecordNumber = -3;
        AListDelimiter = selector.mid(1);
        if (AListDelimiter.isEmpty()) AListDelimiter = lineBreak;
    } else if (!selector.isEmpty()) {
        bool ok = false;
        const int number = selector.toInt(&ok);
        ARecordNumber = (ok ? number : 0) - 1;
    }
    return structure;
}

// ---- change bookkeeping

bool TQClass_QuarvoObject::WELL_HasVersions() const {
    return QuarvoObjectDefinitions()->Well_HasVersions(ObjectDescriptor());
}

bool TQClass_QuarvoObject::DATASEQ_HasBlobs() const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(11);
    return structure && structure->GetFieldDefs()->HasField(QStringLiteral("SNDDATA"));
}

QString TQClass_QuarvoObject::INVID_GetLocationINVID() const {
    const TQClass_TableStructure* structure = TABLES_FindGenDataStructure();
    QString invType = structure ? structure->GetDescription()->Tab_InvestigationType() : QString();
    invType = invType.size() < 3 ? QStringLiteral("???") : invType.left(3);
    return ProjectID() + IntToStrZeroPad(int(ObjectID()), 4) + invType + QStringLiteral("000");
}

void TQClass_QuarvoObject::TABLES_ResetUpdateFlags() {
    LocRegUpdate = false;
    const bool versions = WELL_HasVersions();
    const bool blobs = DATASEQ_HasBlobs();
    for (TQClass_Table* table : ObjectDataTables())
        if (table) table->STATE_ResetUpdateFlags(versions, blobs);
}

void TQClass_QuarvoObject::TABLES_SetAllUpdStatus() {
    LocRegUpdate = true;
    for (TQClass_Table* table : ObjectDataTables())
        if (table) table->STATE_SetFullUpdateFlags();
}

void TQClass_QuarvoObject::TABLES_CheckSetLocRegUpdate(const QString& AFieldName) {
    const TQClass_Database* database = ParentDatabase();
    if (!database || !database->DatabaseStructures()) return;
    const TQClass_TableStructure* registry =
        database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("LOCREG"));
    if (registry && registry->GetFieldDefs()->HasField(AFieldName)) LocRegUpdate = true;
}

bool TQClass_QuarvoObject::TABLES_CalculateUpdated() {
    bool result = false;
    for (TQClass_Table* table : ObjectDataTables()) {
        if (!table) continue;
        TQClass_TableData* data = table->TableData();
        const int tableType = table->TableStructure()->GetDescription()->Tab_Type();
        bool updated = false;
        if (tableType == 34) {
            updated = data->WasUpdateC;
        } else if (table->EmptyTableClassData()) {
            if (tableType >= 26 && tableType <= 32)
                updated = data->WasUpdateC;
            else
                updated = table->STATE_CalculateUpdated();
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

} // namespace quarvo
