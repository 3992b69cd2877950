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
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace quarvo {

namespace {

// The look-up key of an identifier text. A text in the form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" with hex digits
// in one letter case is held as its 128 bits and that case: two such keys are equal exactly when the texts are, and
// they compare without going back to the texts. Any other text keeps only its hash, and equal keys of that form
// still need the texts to be compared.
struct TIdentifierKey {
    quint64 High = 0;
    quint64 Low = 0;
    // 0: any other text (High holds its hash); 1: digits and small letters; 2: digits and capitals.
    quint8 Form = 0;

    size_t Hash() const {
        quint64 h = High ^ (Low * 0x9E3779B97F4A7C15ull) ^ Form;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return size_t(h);
    }
    bool SameKey(const TIdentifierKey& AOther) const {
        return Form == AOther.Form && High == AOther.High && Low == AOther.Low;
    }
};

// The positions of the 32 hex digits in "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
constexpr std::array<quint8, 32> GUIDDigitPositions = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 15, 16, 17, 18,
                                                       20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};

TIdentifierKey IdentifierKey(const QString& AText) {
    constexpr qsizetype GUIDLength = 38;
    // The value of a hex digit, with 16 added for a small letter and 32 for a capital; 64 for any other character.
    static constexpr std::array<quint8, 128> Digits = [] {
        std::array<quint8, 128> digits{};
        for (quint8& d : digits) d = 64;
        for (int c = 0; c < 10; ++c) digits[size_t('0' + c)] = quint8(c);
        for (int c = 0; c < 6; ++c) {
            digits[size_t('a' + c)] = quint8(16 + 10 + c);
            digits[size_t('A' + c)] = quint8(32 + 10 + c);
        }
        return digits;
    }();
    TIdentifierKey key;
    const char16_t* text = reinterpret_cast<const char16_t*>(AText.constData());
    if (AText.size() == GUIDLength && text[0] == u'{' && text[37] == u'}' && text[9] == u'-' && text[14] == u'-' &&
        text[19] == u'-' && text[24] == u'-') {
        const auto digit = [&](size_t AIndex) -> quint8 {
            const char16_t c = text[GUIDDigitPositions[AIndex]];
            return c < 128 ? Digits[c] : 64;
        };
        quint8 seen = 0;
        quint64 high = 0;
        quint64 low = 0;
        for (size_t i = 0; i < 16; ++i) {
            const quint8 h = digit(i);
            const quint8 l = digit(16 + i);
            seen |= h | l;
            high = (high << 4) | (h & 15);
            low = (low << 4) | (l & 15);
        }
        // no other character, and not both letter cases
        if (!(seen & 64) && (seen & 48) != 48) {
            key.High = high;
            key.Low = low;
            key.Form = (seen & 32) ? 2 : 1;
            return key;
        }
    }
    key.High = qHash(AText);
    return key;
}

// Reads the texts of the identifier field and of the name field of a table, record after record from the first, in
// batches, as the records hold them (the empty text for none), with the keys of the identifiers. Each text lies
// behind a chain of pointers (the item, its list of entries, the entries, the text's data), and the records of a large
// table need not lie in the cache: each step of the chain is taken some records ahead of the next one (the item and
// its list 3 * Distance records ahead, the entries 2 * Distance, the texts Distance), so that the fetches of many
// records overlap instead of waiting for each other. The name is taken in the same walk over the record's values.
class TIdentifierReader {
public:
    static constexpr int Batch = 32;
    // The entries of a record fetched ahead: the identifier and the name are mostly among the first.
    static constexpr int EntriesAhead = 4;
    // The bytes of a list of entries that a reader of its first entries touches.
    static constexpr std::ptrdiff_t ListHead = 48;
    static constexpr int Distance = 8;

    TIdentifierReader(const TQClass_Table& ATable, int AFieldIndex, int ANameIndex)
        : FItems(ATable.TableData()->Items()), FFieldIndex(AFieldIndex), FNameIndex(ANameIndex),
          FCount(ATable.RecordCount()) {
        // Where a record holds its values, from the start of the record: the same for every record.
        if (const TQClass_Record* record = FCount > 0 ? ATable.GetRecord(0) : nullptr)
            FValuesOffset = reinterpret_cast<const char*>(record->MEMValues()) -
                            reinterpret_cast<const char*>(static_cast<const TQ_Object*>(record));
        for (int r = 0; r < 3 * Distance; ++r) FetchItem(r);
        for (int r = 0; r < 2 * Distance; ++r) FetchEntries(r);
        for (int r = 0; r < Distance; ++r) FindTexts(r);
    }

    // The next records from AFirst on, at most Batch of them; their count. AFirst is 0 at first and then the record
    // after the last batch.
    int Read(int AFirst) {
        const int n = std::min(Batch, FCount - AFirst);
        for (int i = 0; i < n; ++i) {
            const int r = AFirst + i;
            FetchItem(r + 3 * Distance);
            FetchEntries(r + 2 * Distance);
            FindTexts(r + Distance);
            Texts[size_t(i)] = FRingTexts[size_t(r % Ring)];
            Names[size_t(i)] = FRingNames[size_t(r % Ring)];
            Keys[size_t(i)] = IdentifierKey(*Texts[size_t(i)]);
        }
        return n;
    }

    std::array<const QString*, Batch> Texts{};
    std::array<const QString*, Batch> Names{};
    std::array<TIdentifierKey, Batch> Keys{};

private:
    static constexpr int Ring = 2 * Distance;

    // The item's first line (its class) and its list of entries, if it is a record.
    void FetchItem(int ARow) const {
        if (ARow >= FCount) return;
        const char* item = reinterpret_cast<const char*>(FItems[size_t(ARow)]);
        if (!item) return;
        __builtin_prefetch(item);
        __builtin_prefetch(item + FValuesOffset);
        __builtin_prefetch(item + FValuesOffset + ListHead - 1);
    }
    // The list of the record at the row and its first entries; none for an item that is no record.
    void FetchEntries(int ARow) {
        if (ARow >= FCount) return;
        const TQ_Object* item = FItems[size_t(ARow)];
        const TQClass_Record* record = item && item->ClassType() == FRecordClass
                                           ? static_cast<const TQClass_Record*>(item)
                                           : dynamic_cast<const TQClass_Record*>(item);
        const TMEMClass_RecordValues* values = record ? record->MEMValues() : nullptr;
        FRingValues[size_t(ARow % Ring)] = values;
        if (!values) return;
        const int ahead = std::min(values->Count(), EntriesAhead);
        for (int k = 0; k < ahead; ++k) {
            const TMEMClass_RecordValue* entry = values->begin()[k];
            __builtin_prefetch(&entry->FieldIndex);
            __builtin_prefetch(reinterpret_cast<const char*>(&entry->Value + 1) - 1);
        }
    }
    void FindTexts(int ARow) {
        if (ARow >= FCount) return;
        const QString*& text = FRingTexts[size_t(ARow % Ring)];
        Find(FRingValues[size_t(ARow % Ring)], text, FRingNames[size_t(ARow % Ring)]);
        const QChar* data = text->constData();
        __builtin_prefetch(data);
        if (text->size() > 1) __builtin_prefetch(data + text->size() - 1);
    }
    // The first entry of each index, as GetRecordValue finds it.
    void Find(const TMEMClass_RecordValues* AValues, const QString*& AText, const QString*& AName) const {
        static const QString none;
        AText = nullptr;
        AName = nullptr;
        if (AValues)
            for (const TMEMClass_RecordValue* entry : *AValues) {
                if (!AText && entry->FieldIndex == FFieldIndex) AText = &entry->Value;
                if (!AName && entry->FieldIndex == FNameIndex) AName = &entry->Value;
                if (AText && AName) break;
            }
        if (!AText) AText = &none;
        if (!AName) AName = &none;
    }

    const std::vector<TQ_Object*>& FItems;
    const int FFieldIndex;
    const int FNameIndex;
    const int FCount;
    const TQ_QuarvoClass FRecordClass = TQClass_Record::Class();
    std::ptrdiff_t FValuesOffset = 0;
    std::array<const TMEMClass_RecordValues*, Ring> FRingValues{};
    std::array<const QString*, Ring> FRingTexts{};
    std::array<const QString*, Ring> FRingNames{};
};

// A text's data and the header before it, which a shared copy counts up.
void PrefetchText(const QString* AText) {
    __builtin_prefetch(AText->constData());
    __builtin_prefetch(reinterpret_cast<const void*>(quintptr(AText->constData()) - 16));
}

// How many entries ahead the identifier check fetches the texts of an entry.
constexpr size_t PrefetchDistance = 8;

// A slot of the identifier check's hash table: the upper half of the hash of a source identifier's key and the last
// source record with that identifier.
struct TIdentifierSlot {
    quint32 Tag = 0;
    qint32 Row = -1; // -1 for an empty slot
};

// An identifier of this table that the source holds too.
struct TIdentifierMatch {
    const QString* Text;
    const QString* Name;
    int SourceRow;
};

// The working arrays of one identifier check, in one block: a check of large tables needs some megabytes for a
// moment, and the general heap gives the pages of separate large blocks back when they are freed, so that each check
// would fault them in and clear them again.
class TIdentifierCheckArrays {
public:
    TIdentifierCheckArrays(size_t ACapacity, size_t ASourceCount, size_t AOwnCount, size_t AMaxMatches) {
        size_t size = 0;
        const auto place = [&](size_t ABytes) {
            const size_t at = size;
            size += (ABytes + 15) & ~size_t(15);
            return at;
        };
        const size_t slotsAt = place(ACapacity * sizeof(TIdentifierSlot));
        const size_t keysAt = place(ASourceCount * sizeof(TIdentifierKey));
        const size_t textsAt = place(ASourceCount * sizeof(const QString*));
        const size_t namesAt = place(ASourceCount * sizeof(const QString*));
        const size_t ownKeysAt = place(AOwnCount * sizeof(TIdentifierKey));
        const size_t ownTextsAt = place(AOwnCount * sizeof(const QString*));
        const size_t ownNamesAt = place(AOwnCount * sizeof(const QString*));
        const size_t matchesAt = place(AMaxMatches * sizeof(TIdentifierMatch));
        const size_t reportedAt = place(ASourceCount * sizeof(bool));
        FBlock.reset(new std::byte[std::max<size_t>(size, 1)]);
        Slots = reinterpret_cast<TIdentifierSlot*>(FBlock.get() + slotsAt);
        std::uninitialized_fill_n(Slots, ACapacity, TIdentifierSlot{});
        // the keys, texts, names and matches are written before they are read (arrays of implicit-lifetime types)
        SourceKeys = reinterpret_cast<TIdentifierKey*>(FBlock.get() + keysAt);
        SourceTexts = reinterpret_cast<const QString**>(FBlock.get() + textsAt);
        SourceNames = reinterpret_cast<const QString**>(FBlock.get() + namesAt);
        OwnKeys = reinterpret_cast<TIdentifierKey*>(FBlock.get() + ownKeysAt);
        OwnTexts = reinterpret_cast<const QString**>(FBlock.get() + ownTextsAt);
        OwnNames = reinterpret_cast<const QString**>(FBlock.get() + ownNamesAt);
        Matches = reinterpret_cast<TIdentifierMatch*>(FBlock.get() + matchesAt);
        Reported = reinterpret_cast<bool*>(FBlock.get() + reportedAt);
        std::uninitialized_fill_n(Reported, ASourceCount, false);
    }

    TIdentifierSlot* Slots = nullptr;
    TIdentifierKey* SourceKeys = nullptr;
    const QString** SourceTexts = nullptr;
    const QString** SourceNames = nullptr;
    TIdentifierKey* OwnKeys = nullptr;
    const QString** OwnTexts = nullptr;
    const QString** OwnNames = nullptr;
    TIdentifierMatch* Matches = nullptr; // room for AMaxMatches, none made
    bool* Reported = nullptr;

private:
    std::unique_ptr<std::byte[]> FBlock;
};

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
    // An open-addressing table of the source's identifiers, each slot with the upper half of the hash of its key and
    // the last record of its identifier: a flat array of small slots, with the keys by record beside it. Both tables
    // are read once, in batches, into arrays of their keys and texts; then the slots are filled and probed in record
    // order, each step some records ahead of the next (the slot fetched, then the source key its tag points to, then
    // the keys compared), so that the fetches from the table, which no longer fits in the cache when the tables are
    // large, overlap. Only keys of texts that are no GUID of the usual form need their texts.
    const size_t sourceCount = size_t(ASourceTable.RecordCount());
    const size_t ownCount = size_t(RecordCount());
    size_t capacity = 16;
    while (capacity < 2 * sourceCount) capacity *= 2;
    const size_t mask = capacity - 1;
    // each source record is reported once at most
    TIdentifierCheckArrays arrays(capacity, sourceCount, ownCount, std::min(sourceCount, ownCount));
    TIdentifierSlot* const hashTable = arrays.Slots;
    const TIdentifierKey* const sourceKeys = arrays.SourceKeys;
    const QString* const* const sourceTexts = arrays.SourceTexts;
    const QString* const* const sourceNames = arrays.SourceNames;
    const auto tagOf = [](size_t AHash) { return quint32(quint64(AHash) >> 32); };
    // The slot of the identifier, or the empty slot where it belongs.
    const auto slotOf = [&](const QString* AId, const TIdentifierKey& AKey, size_t AHash) -> TIdentifierSlot& {
        const quint32 tag = tagOf(AHash);
        for (size_t i = AHash & mask;; i = (i + 1) & mask) {
            TIdentifierSlot& slot = hashTable[i];
            if (slot.Row < 0) return slot;
            if (slot.Tag != tag) continue;
            const size_t row = size_t(slot.Row);
            if (sourceKeys[row].SameKey(AKey) && (AKey.Form != 0 || *sourceTexts[row] == *AId)) return slot;
        }
    };
    const auto readAll = [](const TQClass_Table& ATable, int AField, int AName, size_t ACount, TIdentifierKey* AKeys,
                            const QString** ATexts, const QString** ANames) {
        TIdentifierReader reader(ATable, AField, AName);
        for (int first = 0; first < int(ACount); first += TIdentifierReader::Batch) {
            const int n = reader.Read(first);
            std::copy_n(reader.Keys.begin(), n, AKeys + first);
            // none for an empty identifier, so that the probes need not look at the text again
            for (int i = 0; i < n; ++i)
                ATexts[first + i] = reader.Texts[size_t(i)]->isEmpty() ? nullptr : reader.Texts[size_t(i)];
            std::copy_n(reader.Names.begin(), n, ANames + first);
        }
    };
    constexpr size_t Ahead = 48;
    readAll(ASourceTable, sourceGuid, sourceName, sourceCount, arrays.SourceKeys, arrays.SourceTexts,
            arrays.SourceNames);
    for (size_t row = 0; row < sourceCount; ++row) {
        if (row + Ahead < sourceCount) __builtin_prefetch(&hashTable[sourceKeys[row + Ahead].Hash() & mask], 1);
        if (!sourceTexts[row]) continue;
        const size_t hash = sourceKeys[row].Hash();
        TIdentifierSlot& slot = slotOf(sourceTexts[row], sourceKeys[row], hash);
        slot.Tag = tagOf(hash);
        slot.Row = qint32(row);
    }
    // This table's identifiers in record order, each reported once: the matches first, so that the entries are made
    // in a list of their final size.
    const TIdentifierKey* const ownKeys = arrays.OwnKeys;
    const QString* const* const ownTexts = arrays.OwnTexts;
    readAll(*this, guid, name, ownCount, arrays.OwnKeys, arrays.OwnTexts, arrays.OwnNames);
    size_t matchCount = 0;
    for (size_t step = 0; step < ownCount + 2 * Ahead; ++step) {
        if (step < ownCount) __builtin_prefetch(&hashTable[ownKeys[step].Hash() & mask]);
        if (step >= Ahead && step - Ahead < ownCount) {
            const size_t row = step - Ahead;
            const size_t hash = ownKeys[row].Hash();
            const TIdentifierSlot& slot = hashTable[hash & mask];
            if (slot.Row >= 0 && slot.Tag == tagOf(hash)) {
                __builtin_prefetch(&sourceKeys[size_t(slot.Row)]);
                if (ownKeys[row].Form == 0) PrefetchText(sourceTexts[size_t(slot.Row)]);
            }
        }
        if (step < 2 * Ahead) continue;
        const size_t row = step - 2 * Ahead;
        if (!ownTexts[row]) continue;
        const TIdentifierSlot& slot = slotOf(ownTexts[row], ownKeys[row], ownKeys[row].Hash());
        if (slot.Row < 0 || arrays.Reported[size_t(slot.Row)]) continue;
        arrays.Reported[size_t(slot.Row)] = true;
        arrays.Matches[matchCount++] = {ownTexts[row], arrays.OwnNames[row], slot.Row};
    }
    // The entries share the texts of the records: the texts of a match a few entries ahead are fetched while the
    // current entry is made.
    const TIdentifierMatch* const matches = arrays.Matches;
    ADiffs.ReserveDiffs(int(matchCount));
    for (size_t k = 0; k < matchCount; ++k) {
        if (k + PrefetchDistance < matchCount) {
            const TIdentifierMatch& ahead = matches[k + PrefetchDistance];
            PrefetchText(ahead.Text);
            PrefetchText(ahead.Name);
            PrefetchText(sourceNames[size_t(ahead.SourceRow)]);
        }
        const TIdentifierMatch& match = matches[k];
        auto* diff = ADiffs.AddClassToCollection<TQClass_CopyGUIDsDiff>();
        diff->SetTypeObject(typeObject);
        diff->SetGUID(*match.Text);
        diff->SetDestName(*match.Name);
        diff->SetSourceName(*sourceNames[size_t(match.SourceRow)]);
        diff->SetIsEqualGUID(true);
    }
    return matchCount == 0;
}

} // namespace quarvo
