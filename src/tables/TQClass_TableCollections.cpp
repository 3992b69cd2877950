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

// Reads the texts of the identifier field and of the name field of a table in batches of records, as the records
// hold them (the empty text for none), with the hashes of the identifiers. Each text lies behind a chain of pointers
// (record, its values, their list, the value, the text's data), and the records of a large table lie all over the
// heap: each step of the chain is taken for the whole batch before the next, so that the fetches of the batch
// overlap instead of waiting for each other. The name is taken in the same walk over the record's values.
class TIdentifierReader {
public:
    static constexpr int Batch = 32;

    TIdentifierReader(const TQClass_Table& ATable, int AFieldIndex, int ANameIndex)
        : FTable(ATable), FFieldIndex(AFieldIndex), FNameIndex(ANameIndex) {}

    // The records from AFirst on, at most Batch of them; their count.
    int Read(int AFirst) {
        static const QString none;
        const int n = std::min(Batch, FTable.RecordCount() - AFirst);
        for (int i = 0; i < n; ++i) __builtin_prefetch(FTable.TableData()->At(AFirst + i));
        for (int i = 0; i < n; ++i) {
            FValues[size_t(i)] = FTable.GetRecord(AFirst + i)->MEMValues();
            __builtin_prefetch(FValues[size_t(i)]);
        }
        for (int i = 0; i < n; ++i)
            if (FValues[size_t(i)]->Count() > 0) __builtin_prefetch(FValues[size_t(i)]->At(0));
        for (int i = 0; i < n; ++i) {
            // the first entry of each index, as GetRecordValue finds it
            const QString* text = nullptr;
            const QString* name = nullptr;
            for (const TMEMClass_RecordValue* entry : *FValues[size_t(i)]) {
                if (!text && entry->FieldIndex == FFieldIndex) text = &entry->Value;
                if (!name && entry->FieldIndex == FNameIndex) name = &entry->Value;
                if (text && name) break;
            }
            Texts[size_t(i)] = text ? text : &none;
            Names[size_t(i)] = name ? name : &none;
            __builtin_prefetch(Texts[size_t(i)]->constData());
        }
        for (int i = 0; i < n; ++i) Hashes[size_t(i)] = qHash(*Texts[size_t(i)]);
        return n;
    }

    std::array<const QString*, Batch> Texts{};
    std::array<const QString*, Batch> Names{};
    std::array<size_t, Batch> Hashes{};

private:
    const TQClass_Table& FTable;
    const int FFieldIndex;
    const int FNameIndex;
    std::array<const TMEMClass_RecordValues*, Batch> FValues{};
};

// A text's data and the header before it, which a shared copy counts up.
void PrefetchText(const QString* AText) {
    __builtin_prefetch(AText->constData());
    __builtin_prefetch(reinterpret_cast<const void*>(quintptr(AText->constData()) - 16));
}

// How many entries ahead the identifier check fetches the texts of an entry.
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
    // flat array of small slots. Both tables are read once, in batches: each batch fetches its slots first, and the
    // scan of this table also the source texts that the slots point to, before it compares any text.
    struct TSlot {
        quint32 Tag = 0;   // the upper half of the hash
        qint32 Row = -1;   // -1 for an empty slot
    };
    const size_t sourceCount = size_t(ASourceTable.RecordCount());
    size_t capacity = 16;
    while (capacity < 2 * sourceCount) capacity *= 2;
    std::vector<TSlot> hashTable(capacity);
    const size_t mask = capacity - 1;
    const auto tagOf = [](size_t AHash) { return quint32(quint64(AHash) >> 32); };
    std::vector<const QString*> sourceTexts(sourceCount);
    std::vector<const QString*> sourceNames(sourceCount);
    // The slot of the identifier, or the empty slot where it belongs.
    const auto slotOf = [&](const QString& AId, size_t AHash) -> TSlot& {
        const quint32 tag = tagOf(AHash);
        for (size_t i = AHash & mask;; i = (i + 1) & mask) {
            TSlot& slot = hashTable[i];
            if (slot.Row < 0 || (slot.Tag == tag && *sourceTexts[size_t(slot.Row)] == AId)) return slot;
        }
    };
    TIdentifierReader source(ASourceTable, sourceGuid, sourceName);
    for (int first = 0; first < int(sourceCount); first += TIdentifierReader::Batch) {
        const int n = source.Read(first);
        for (int i = 0; i < n; ++i) {
            sourceTexts[size_t(first + i)] = source.Texts[size_t(i)];
            sourceNames[size_t(first + i)] = source.Names[size_t(i)];
            __builtin_prefetch(&hashTable[source.Hashes[size_t(i)] & mask]);
        }
        for (int i = 0; i < n; ++i) {
            const QString& id = *source.Texts[size_t(i)];
            if (id.isEmpty()) continue;
            TSlot& slot = slotOf(id, source.Hashes[size_t(i)]);
            slot.Tag = tagOf(source.Hashes[size_t(i)]);
            slot.Row = qint32(first + i);
        }
    }
    // This table's identifiers in record order, each reported once: the matches first, so that the entries are made
    // in a list of their final size.
    struct TMatch {
        const QString* Text;
        const QString* Name;
        int SourceRow;
    };
    std::vector<bool> reported(sourceCount);
    std::vector<TMatch> matches;
    TIdentifierReader own(*this, guid, name);
    for (int first = 0; first < RecordCount(); first += TIdentifierReader::Batch) {
        const int n = own.Read(first);
        for (int i = 0; i < n; ++i) __builtin_prefetch(&hashTable[own.Hashes[size_t(i)] & mask]);
        for (int i = 0; i < n; ++i) {
            const TSlot& slot = hashTable[own.Hashes[size_t(i)] & mask];
            if (slot.Row >= 0 && slot.Tag == tagOf(own.Hashes[size_t(i)])) PrefetchText(sourceTexts[size_t(slot.Row)]);
        }
        for (int i = 0; i < n; ++i) {
            const QString& id = *own.Texts[size_t(i)];
            if (id.isEmpty()) continue;
            const TSlot& slot = slotOf(id, own.Hashes[size_t(i)]);
            if (slot.Row < 0 || reported[size_t(slot.Row)]) continue;
            reported[size_t(slot.Row)] = true;
            matches.push_back({own.Texts[size_t(i)], own.Names[size_t(i)], slot.Row});
        }
    }
    // The entries share the texts of the records: the texts of a match a few entries ahead are fetched while the
    // current entry is made.
    ADiffs.ReserveDiffs(int(matches.size()));
    for (size_t k = 0; k < matches.size(); ++k) {
        if (k + PrefetchDistance < matches.size()) {
            const TMatch& ahead = matches[k + PrefetchDistance];
            PrefetchText(ahead.Text);
            PrefetchText(ahead.Name);
            PrefetchText(sourceNames[size_t(ahead.SourceRow)]);
        }
        const TMatch& match = matches[k];
        auto* diff = ADiffs.AddClassToCollection<TQClass_CopyGUIDsDiff>();
        diff->SetTypeObject(typeObject);
        diff->SetGUID(*match.Text);
        diff->SetDestName(*match.Name);
        diff->SetSourceName(*sourceNames[size_t(match.SourceRow)]);
        diff->SetIsEqualGUID(true);
    }
    const bool ok = matches.empty();
    return ok;
}

} // namespace quarvo
