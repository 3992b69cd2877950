// Tables as the exchange form of other structures: a collection of persisted objects into a table and back (the
// configuration frames edit collections in the data grid), and the identifiers of two tables compared before
// objects are copied between databases.
#include "tables/TQClass_Table.h"

#include "core/TQ_Property.h"
#include "platform/Exceptions.h"
#include "tables/TQClass_CopyGUIDsDiffs.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

#include <QHash>
#include <QSet>

#include <unordered_map>

#include <optional>

namespace quarvo {

namespace {

enum class TColumnKind : quint8 { Text, Number, WholeNumber, Integer };

// How an item goes into a column; none for a number the item does not have. A child object or a property of
// another class raises.
std::optional<TColumnKind> ColumnKind(const TQ_Object* AProperty) {
    if (!AProperty) return std::nullopt;
    if (dynamic_cast<const TQ_PropertyString*>(AProperty) || dynamic_cast<const TQ_PropertyMemo*>(AProperty))
        return TColumnKind::Text;
    if (dynamic_cast<const TQ_PropertyDateTime*>(AProperty) || dynamic_cast<const TQ_PropertyReal*>(AProperty))
        return TColumnKind::Number;
    if (dynamic_cast<const TQ_PropertyWord32*>(AProperty)) return TColumnKind::WholeNumber;
    if (dynamic_cast<const TQ_PropertyInt16*>(AProperty) || dynamic_cast<const TQ_PropertyInt32*>(AProperty) ||
        dynamic_cast<const TQ_PropertyByte*>(AProperty) || dynamic_cast<const TQ_PropertyWord16*>(AProperty))
        return TColumnKind::Integer;
    throw Exception(QStringLiteral("TQ_Table: PropertyType undefined"));
}

void PropertyToColumn(const TQ_Quarvo& AItem, int AIdent, TQClass_Record& ARecord, int AColumn) {
    const TQ_Object* property = AItem.GetObject(AIdent);
    const std::optional<TColumnKind> kind = ColumnKind(property);
    if (!kind) return;
    switch (*kind) {
    case TColumnKind::Text:
        ARecord.SetValue(AColumn, AItem.GetPVString(AIdent));
        break;
    case TColumnKind::Number:
        ARecord.SetValueReal(AColumn, dynamic_cast<const TQ_PropertyDateTime*>(property) ? AItem.GetPVTDateTime(AIdent)
                                                                                           : AItem.GetPVReal(AIdent));
        break;
    case TColumnKind::WholeNumber:
        ARecord.SetValueReal(AColumn, double(AItem.GetPVWord32(AIdent)), 0);
        break;
    case TColumnKind::Integer:
        ARecord.SetValueInt(AColumn, AItem.GetPVInt32(AIdent));
        break;
    }
}

void ColumnToProperty(const TQClass_Record& ARecord, int AColumn, TQ_Quarvo& AItem, int AIdent) {
    const TQ_Object* property = AItem.GetObject(AIdent);
    const std::optional<TColumnKind> kind = ColumnKind(property);
    if (!kind) return;
    switch (*kind) {
    case TColumnKind::Text:
        AItem.SetPVString(AIdent, ARecord.GetValue(AColumn));
        break;
    case TColumnKind::Number:
        if (dynamic_cast<const TQ_PropertyDateTime*>(property))
            AItem.SetPVTDateTime(AIdent, ARecord.GetValueReal(AColumn));
        else
            AItem.SetPVReal(AIdent, ARecord.GetValueReal(AColumn));
        break;
    case TColumnKind::WholeNumber:
        AItem.SetPVWord32(AIdent, quint32(ARecord.GetValueReal(AColumn)));
        break;
    case TColumnKind::Integer:
        AItem.SetPVInt32(AIdent, ARecord.GetValueInt(AColumn));
        break;
    }
}

} // namespace

void TQClass_Table::CollectionClassToTable(TQ_Quarvo* AQuarvoCollectionClass, const QList<int>& AProperties) {
    if (!AQuarvoCollectionClass) return;
    for (int i = 0; i < AQuarvoCollectionClass->Count(); ++i) {
        TQ_Quarvo* item = AQuarvoCollectionClass->CollectionItemClass(i);
        if (!item) break;
        TQClass_Record& record = *AppendRecord();
        for (int column = 0; column < AProperties.size(); ++column)
            PropertyToColumn(*item, AProperties[column], record, column);
        item->CollectionItemToRecord(&record);
        record.QuarvoTag = item;
    }
}

void TQClass_Table::CollectionTableToClass(TQ_Quarvo* AQuarvoCollectionClass, const QList<int>& AProperties) {
    if (!AQuarvoCollectionClass) return;
    const TQ_QuarvoClass itemClass = AQuarvoCollectionClass->CollectionClassType();
    if (!itemClass) return;
    // The items are made apart first: the collection changes only when every record was read.
    auto made = CreateRoot<TQ_Quarvo>();
    for (int row = 0; row < RecordCount(); ++row) {
        TQClass_Record& record = *GetRecord(row);
        TQ_Quarvo* item = made->AddClassToCollection(itemClass);
        // Only the items of this collection are taken as tags: a tag of another kind is no persisted object here.
        for (int i = 0; i < AQuarvoCollectionClass->Count(); ++i)
            if (AQuarvoCollectionClass->CollectionItemClass(i) == record.QuarvoTag) {
                item->AssignClass(AQuarvoCollectionClass->CollectionItemClass(i));
                break;
            }
        for (int column = 0; column < AProperties.size(); ++column)
            ColumnToProperty(record, column, *item, AProperties[column]);
        item->CollectionItemFromRecord(&record);
    }
    AQuarvoCollectionClass->FreeAll();
    for (int row = 0; row < made->Count(); ++row)
        GetRecord(row)->QuarvoTag = AQuarvoCollectionClass->AddClassCopyToCollection(made->CollectionItemClass(row));
}

bool TQClass_Table::QuarvoGUIDSOK(const TQClass_Table& ASourceTable, TQClass_CopyGUIDsDiffs& ADiffs) const {
    const auto both = [&](const QString& AField) {
        return FindFieldIndex(AField) >= 0 && ASourceTable.FindFieldIndex(AField) >= 0;
    };
    QString nameField;
    quint8 typeObject = 0;
    if (both(QStringLiteral("LONGNAME"))) {
        nameField = QStringLiteral("LONGNAME");
        typeObject = 1;
    } else if (both(QStringLiteral("PRJ_NAME"))) {
        nameField = QStringLiteral("PRJ_NAME");
    } else {
        return true;
    }
    const int guid = FindFieldIndex(QStringLiteral("QUARVOGUID"));
    const int name = FindFieldIndex(nameField);
    const int sourceGuid = ASourceTable.FindFieldIndex(QStringLiteral("QUARVOGUID"));
    const int sourceName = ASourceTable.FindFieldIndex(nameField);
    if (guid < 0 || sourceGuid < 0) return true;
    // The source's identifiers by the hash of their text (a small key keeps the table compact), each with its
    // last record; equal texts are confirmed on a match.
    std::unordered_multimap<size_t, int> source;
    source.reserve(size_t(ASourceTable.RecordCount()));
    for (int row = 0; row < ASourceTable.RecordCount(); ++row) {
        const QString id = ASourceTable.GetRecord(row)->GetValue(sourceGuid);
        if (!id.isEmpty()) source.emplace(qHash(id), row);
    }
    const auto sourceRecord = [&](const QString& AId) -> const TQClass_Record* {
        int found = -1;
        const auto [first, last] = source.equal_range(qHash(AId));
        for (auto it = first; it != last; ++it)
            if (it->second > found && ASourceTable.GetRecord(it->second)->GetValue(sourceGuid) == AId)
                found = it->second;
        return found < 0 ? nullptr : ASourceTable.GetRecord(found);
    };
    // This table's identifiers in record order, each reported once.
    QSet<QString> reported;
    bool ok = true;
    for (int row = 0; row < RecordCount(); ++row) {
        const TQClass_Record& record = *GetRecord(row);
        const QString id = record.GetValue(guid);
        if (id.isEmpty()) continue;
        const TQClass_Record* match = sourceRecord(id);
        if (!match || reported.contains(id)) continue;
        reported.insert(id);
        auto* diff = ADiffs.AddClassToCollection<TQClass_CopyGUIDsDiff>();
        diff->SetTypeObject(typeObject);
        diff->SetGUID(id);
        diff->SetDestName(record.GetValue(name));
        diff->SetSourceName(match->GetValue(sourceName));
        diff->SetIsEqualGUID(true);
        ok = false;
    }
    return ok;
}

} // namespace quarvo
