#include "tables/TQClass_Table.h"

#include "platform/Exceptions.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Table)

void TQClass_Table::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TableStructure::Class(), 1);
    InitQuarvoClass(TQClass_TableData::Class(), 2);
    InitVariantQuarvoClass(3);
    InitProperty<TQ_PropertyString>(4);
}

TQClass_TableStructure* TQClass_Table::TableStructure() const {
    if (auto* own = GetObjectAs<TQClass_TableStructure>(1)) return own;
    // Without an own structure the table descriptor is the data descriptor: asking the structure for it would ask
    // this very question again.
    IQuarvoObject* object = nullptr;
    if (ParentSupports(object))
        if (TQClass_TableStructure* shared = object->FindSharedTableStructure(DataDescriptor())) return shared;
    throw Exception(QStringLiteral("IERR:QZ20170731"));
}

void TQClass_Table::ClearTableStructureInstance() {
    FreeObject(1);
}

TQClass_TableData* TQClass_Table::TableData() const {
    return GetObjectAs<TQClass_TableData>(2);
}

TQ_Quarvo* TQClass_Table::TableClassData() const {
    return GetObjectAs<TQ_Quarvo>(3);
}

void TQClass_Table::SetTableClassData(TQ_Quarvo* Value) {
    SetObject(3, Value);
}

QString TQClass_Table::TableDescriptor() const {
    const QString descriptor = DataDescriptor();
    return descriptor.isEmpty() ? StructureDescriptor() : descriptor;
}

QString TQClass_Table::StructureDescriptor() const {
    return TableStructure()->GetStructureDescriptor();
}

int TQClass_Table::RecordCount() const {
    return TableData()->Count();
}

int TQClass_Table::FindFieldIndex(const QString& FieldName) const {
    const TQClass_FieldDefs* fields = TableStructure()->GetFieldDefs();
    return fields ? fields->FindFieldIndex(FieldName) : -1;
}

TQClass_Record* TQClass_Table::GetRecord(int AIndex) const {
    return dynamic_cast<TQClass_Record*>(TableData()->At(AIndex));
}

TQClass_Record* TQClass_Table::FindRecord(int AIndex) const {
    return TableData()->Record(AIndex);
}

TQClass_Record* TQClass_Table::AppendRecord() {
    return TableData()->AppendRecord();
}

void TQClass_Table::DeleteRecord(int AIndex) {
    TableData()->DeleteRecord(AIndex);
}

void TQClass_Table::ClearRecords() {
    TableData()->ClearRecords();
}

TQClass_Record* TQClass_Table::FindMainRecord(TQClass_Record* AGRecord, int& AMainIndex) const {
    AMainIndex = AGRecord ? AGRecord->RecordIndex() : -1;
    return AGRecord;
}

} // namespace quarvo
