/*
 * Resolves the two filter fields once, when the enumerator is made, and then steps an index
 * through the table, skipping records whose values differ from the wanted ones. A field index of
 * -1 switches its filter off.
 */
#include "tables/TTable_Records.h"

#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

void GetVersionDetailFieldIndexes(const TQClass_Table* ATable, int& AVersionIDFieldIndex, int& ADetailsIDFieldIndex) {
    AVersionIDFieldIndex = -1;
    ADetailsIDFieldIndex = -1;
    if (!ATable) return;
    // Needs a table with a structure and a description, as neither is checked; only a null table
    // is answered with -1 for both.
    const int type = ATable->TableStructure()->GetDescription()->Tab_Type();
    if (type == 27 || type == 28 || type == 29 || type == 30)
        AVersionIDFieldIndex = ATable->FindFieldIndex(QStringLiteral("INTV"));
    if (type == 6 || type == 29) ADetailsIDFieldIndex = ATable->FindFieldIndex(QStringLiteral("TOURID"));
}

TTable_RecordEnumerator::TTable_RecordEnumerator(const TQClass_Table* ATable, int AVersionID, int ADetailsID)
    : FTable(ATable), FVersionID(AVersionID), FDetailsID(ADetailsID) {
    GetVersionDetailFieldIndexes(ATable, FVersionIDFieldIndex, FDetailsIDFieldIndex);
}

bool TTable_RecordEnumerator::Qualifies(const TQClass_Record* ARecord) const {
    if (FVersionIDFieldIndex >= 0) {
        if (ARecord->GetValueInt(FVersionIDFieldIndex) != FVersionID) return false;
        return FDetailsIDFieldIndex < 0 || ARecord->GetValueInt(FDetailsIDFieldIndex) == FDetailsID;
    }
    if (FDetailsIDFieldIndex >= 0) return ARecord->GetValueInt(FDetailsIDFieldIndex) == FDetailsID;
    return true;
}

bool TTable_RecordEnumerator::MoveNext() {
    if (!FTable) return false;
    const int count = FTable->RecordCount();
    // The index stops at the count, so further calls return false while the table is unchanged.
    // With three records of which only the second qualifies, it goes from -1 to 1, then to 3.
    if (FRecordIndex < count) ++FRecordIndex;
    while (FRecordIndex < count && !Qualifies(FTable->GetRecord(FRecordIndex))) ++FRecordIndex;
    return FRecordIndex < count;
}

TQClass_Record* TTable_RecordEnumerator::GetCurrent() const {
    return FTable ? FTable->FindRecord(FRecordIndex) : nullptr;
}

} // namespace quarvo
