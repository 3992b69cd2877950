// Tables as the exchange form of other structures: a collection of persisted objects into a table and back (the
// configuration frames edit collections in the data grid), and the identifiers of two tables compared before
// objects are copied between databases.
#include "tables/TQClass_Table.h"

#include "core/TQ_Property.h"
#include "platform/Exceptions.h"
#include "tables/TQClass_CopyGUIDsDiffs.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace quarvo {

namespace {

// The texts of one field of a table in record order, as the records hold them (the empty text for none), with their
// hashes. Each text lies behind a chain of pointers (record, its values, their list, the value, the text's data),
// and the records of a large table lie all over the heap: the column is read in batches of records, each step of the
// chain taken for the whole batch before the next, so that the fetches of the batch overlap instead of waiting for
// each other.
struct TIdentifierColumn {
    std::vector<const QString*> Texts;
    std::vector<size_t> Hashes;

    TIdentifierColumn(const TQClass_Table& ATable, int AFieldIndex) {
        static const QString none;
        const int count = ATable.RecordCount();
        Texts.resize(size_t(count), &none);
        Hashes.resize(size_t(count));
        constexpr int Batch = 32;
        std::array<const TMEMClass_RecordValues*, Batch> values{};
        for (int first = 0; first < count; first += Batch) {
            const int n = std::min(Batch, count - first);
            for (int i = 0; i < n; ++i) __builtin_prefetch(ATable.TableData()->At(first + i));
            for (int i = 0; i < n; ++i) {
                values[size_t(i)] = ATable.GetRecord(first + i)->MEMValues();
                __builtin_prefetch(values[size_t(i)]);
            }
            for (int i = 0; i < n; ++i)
                if (values[size_t(i)]->Count() > 0) __builtin_prefetch(values[size_t(i)]->At(0));
            for (int i = 0; i < n; ++i)
                if (const TMEMClass_RecordValue* entry = values[size_t(i)]->GetRecordValue(AFieldIndex)) {
                    Texts[size_t(first + i)] = &entry->Value;
                    __builtin_prefetch(entry->Value.constData());
                }
            for (int i = first; i < first + n; ++i) Hashes[size_t(i)] = qHash(*Texts[size_t(i)]);
        }
    }
};

// How many records ahead a scan of the identifier check fetches a hash-table slot.
constexpr size_t PrefetchDistance = 8;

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
    // An open-addressing table of the source's identifiers, each slot with the last record of its identifier: a
    // flat array of small slots. The slots of large tables lie outside the cache, so each scan fetches the slot of
    // the identifier a few records ahead while it handles the current one.
    const TIdentifierColumn sourceIds(ASourceTable, sourceGuid);
    const TIdentifierColumn ownIds(*this, guid);
    struct TSlot {
        quint32 Tag = 0;   // the upper half of the hash
        qint32 Row = -1;   // -1 for an empty slot
    };
    size_t capacity = 16;
    while (capacity < 2 * sourceIds.Texts.size()) capacity *= 2;
    std::vector<TSlot> hashTable(capacity);
    const size_t mask = capacity - 1;
    const auto prefetch = [&](const TIdentifierColumn& AColumn, size_t ARow) {
        if (ARow + PrefetchDistance < AColumn.Hashes.size())
            __builtin_prefetch(&hashTable[AColumn.Hashes[ARow + PrefetchDistance] & mask]);
    };
    // The slot of the identifier, or the empty slot where it belongs.
    const auto slotOf = [&](const QString& AId, size_t AHash) -> TSlot& {
        const auto tag = quint32(quint64(AHash) >> 32);
        for (size_t i = AHash & mask;; i = (i + 1) & mask) {
            TSlot& slot = hashTable[i];
            if (slot.Row < 0 || (slot.Tag == tag && *sourceIds.Texts[size_t(slot.Row)] == AId)) return slot;
        }
    };
    for (size_t row = 0; row < sourceIds.Texts.size(); ++row) {
        prefetch(sourceIds, row);
        const QString& id = *sourceIds.Texts[row];
        if (id.isEmpty()) continue;
        TSlot& slot = slotOf(id, sourceIds.Hashes[row]);
        slot.Tag = quint32(quint64(sourceIds.Hashes[row]) >> 32);
        slot.Row = qint32(row);
    }
    // This table's identifiers in record order, each reported once: the pairs of records first, so that the
    // entries are made in a list of their final size.
    std::vector<bool> reported(sourceIds.Texts.size());
    std::vector<std::pair<int, int>> matches;
    for (size_t row = 0; row < ownIds.Texts.size(); ++row) {
        prefetch(ownIds, row);
        const QString& id = *ownIds.Texts[row];
        if (id.isEmpty()) continue;
        const TSlot& slot = slotOf(id, ownIds.Hashes[row]);
        if (slot.Row < 0 || reported[size_t(slot.Row)]) continue;
        reported[size_t(slot.Row)] = true;
        matches.emplace_back(int(row), slot.Row);
    }
    ADiffs.ReserveDiffs(int(matches.size()));
    for (const auto& [row, sourceRow] : matches) {
        const TQClass_Record& record = *GetRecord(row);
        auto* diff = ADiffs.AddClassToCollection<TQClass_CopyGUIDsDiff>();
        diff->SetTypeObject(typeObject);
        diff->SetGUID(*ownIds.Texts[size_t(row)]);
        diff->SetDestName(record.GetValue(name));
        diff->SetSourceName(ASourceTable.GetRecord(sourceRow)->GetValue(sourceName));
        diff->SetIsEqualGUID(true);
    }
    const bool ok = matches.empty();
    return ok;
}

} // namespace quarvo
