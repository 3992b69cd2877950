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

// Reads the texts of the identifier field and of the name field of a table in batches of records, as the records
// hold them (the empty text for none), with the keys of the identifiers. Each text lies behind a chain of pointers
// (the record, its list of entries, the entries, the text's data), and the records of a large table need not lie in
// the cache: each step of the chain is taken for the whole batch before the next, and each step fetches every line
// that the next one reads, so that the fetches of a batch overlap instead of waiting for each other. The name is
// taken in the same walk over the record's values.
class TIdentifierReader {
public:
    static constexpr int Batch = 32;
    // The entries of a record fetched ahead: the identifier and the name are mostly among the first.
    static constexpr int EntriesAhead = 4;
    // The bytes of a list of entries that a reader of its first entries touches.
    static constexpr std::ptrdiff_t ListHead = 48;

    TIdentifierReader(const TQClass_Table& ATable, int AFieldIndex, int ANameIndex)
        : FTable(ATable), FItems(*ATable.TableData()), FFieldIndex(AFieldIndex), FNameIndex(ANameIndex) {
        // Where a record holds its values, from the start of the record: the same for every record.
        if (const TQClass_Record* record = FTable.RecordCount() > 0 ? FTable.GetRecord(0) : nullptr)
            FValuesOffset = reinterpret_cast<const char*>(record->MEMValues()) -
                            reinterpret_cast<const char*>(static_cast<const TQ_Object*>(record));
    }

    // The records from AFirst on, at most Batch of them; their count.
    int Read(int AFirst) {
        static const QString none;
        const int n = std::min(Batch, FTable.RecordCount() - AFirst);
        for (int i = 0; i < n; ++i) {
            const char* record = reinterpret_cast<const char*>(FItems.At(AFirst + i));
            __builtin_prefetch(record);
            // the list's pointer and its first entries, which may begin the next line
            __builtin_prefetch(record + FValuesOffset);
            __builtin_prefetch(record + FValuesOffset + ListHead - 1);
        }
        for (int i = 0; i < n; ++i) {
            const TQClass_Record* record = FTable.GetRecord(AFirst + i);
            const TMEMClass_RecordValues* values = record ? record->MEMValues() : nullptr;
            FValues[size_t(i)] = values;
            if (values && values->Count() > 0) __builtin_prefetch(&*values->begin());
        }
        for (int i = 0; i < n; ++i) {
            const TMEMClass_RecordValues* values = FValues[size_t(i)];
            if (!values) continue;
            const int ahead = std::min(values->Count(), EntriesAhead);
            for (int k = 0; k < ahead; ++k) {
                const TMEMClass_RecordValue* entry = values->At(k);
                __builtin_prefetch(&entry->FieldIndex);
                __builtin_prefetch(reinterpret_cast<const char*>(&entry->Value + 1) - 1);
            }
        }
        for (int i = 0; i < n; ++i) {
            // the first entry of each index, as GetRecordValue finds it
            const QString* text = nullptr;
            const QString* name = nullptr;
            if (FValues[size_t(i)])
                for (const TMEMClass_RecordValue* entry : *FValues[size_t(i)]) {
                    if (!text && entry->FieldIndex == FFieldIndex) text = &entry->Value;
                    if (!name && entry->FieldIndex == FNameIndex) name = &entry->Value;
                    if (text && name) break;
                }
            Texts[size_t(i)] = text ? text : &none;
            Names[size_t(i)] = name ? name : &none;
            const QChar* data = Texts[size_t(i)]->constData();
            __builtin_prefetch(data);
            if (Texts[size_t(i)]->size() > 1) __builtin_prefetch(data + Texts[size_t(i)]->size() - 1);
        }
        for (int i = 0; i < n; ++i) Keys[size_t(i)] = IdentifierKey(*Texts[size_t(i)]);
        return n;
    }

    std::array<const QString*, Batch> Texts{};
    std::array<const QString*, Batch> Names{};
    std::array<TIdentifierKey, Batch> Keys{};

private:
    const TQClass_Table& FTable;
    const TQClass_TableData& FItems;
    const int FFieldIndex;
    const int FNameIndex;
    std::ptrdiff_t FValuesOffset = 0;
    std::array<const TMEMClass_RecordValues*, Batch> FValues{};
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
    TIdentifierCheckArrays(size_t ACapacity, size_t ASourceCount, size_t AMaxMatches) {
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
        const size_t matchesAt = place(AMaxMatches * sizeof(TIdentifierMatch));
        const size_t reportedAt = place(ASourceCount * sizeof(bool));
        FBlock.reset(new std::byte[std::max<size_t>(size, 1)]);
        Slots = reinterpret_cast<TIdentifierSlot*>(FBlock.get() + slotsAt);
        std::uninitialized_fill_n(Slots, ACapacity, TIdentifierSlot{});
        // the keys, texts, names and matches are written before they are read (arrays of implicit-lifetime types)
        SourceKeys = reinterpret_cast<TIdentifierKey*>(FBlock.get() + keysAt);
        SourceTexts = reinterpret_cast<const QString**>(FBlock.get() + textsAt);
        SourceNames = reinterpret_cast<const QString**>(FBlock.get() + namesAt);
        Matches = reinterpret_cast<TIdentifierMatch*>(FBlock.get() + matchesAt);
        Reported = reinterpret_cast<bool*>(FBlock.get() + reportedAt);
        std::uninitialized_fill_n(Reported, ASourceCount, false);
    }

    TIdentifierSlot* Slots = nullptr;
    TIdentifierKey* SourceKeys = nullptr;
    const QString** SourceTexts = nullptr;
    const QString** SourceNames = nullptr;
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
    // are read once, in batches: each batch fetches its slots first, and the scan of this table also the keys that
    // they point to, before it compares any key. Only keys of texts that are no GUID of the usual form need their
    // texts.
    const size_t sourceCount = size_t(ASourceTable.RecordCount());
    const size_t ownCount = size_t(RecordCount());
    size_t capacity = 16;
    while (capacity < 2 * sourceCount) capacity *= 2;
    const size_t mask = capacity - 1;
    // each source record is reported once at most
    TIdentifierCheckArrays arrays(capacity, sourceCount, std::min(sourceCount, ownCount));
    TIdentifierSlot* const hashTable = arrays.Slots;
    const TIdentifierKey* const sourceKeys = arrays.SourceKeys;
    const QString* const* const sourceTexts = arrays.SourceTexts;
    const QString* const* const sourceNames = arrays.SourceNames;
    const auto tagOf = [](size_t AHash) { return quint32(quint64(AHash) >> 32); };
    // The slot of the identifier, or the empty slot where it belongs.
    const auto slotOf = [&](const QString& AId, const TIdentifierKey& AKey, size_t AHash) -> TIdentifierSlot& {
        const quint32 tag = tagOf(AHash);
        for (size_t i = AHash & mask;; i = (i + 1) & mask) {
            TIdentifierSlot& slot = hashTable[i];
            if (slot.Row < 0) return slot;
            if (slot.Tag != tag) continue;
            const size_t row = size_t(slot.Row);
            if (sourceKeys[row].SameKey(AKey) && (AKey.Form != 0 || *sourceTexts[row] == AId)) return slot;
        }
    };
    std::array<size_t, TIdentifierReader::Batch> hashes{};
    TIdentifierReader source(ASourceTable, sourceGuid, sourceName);
    for (int first = 0; first < int(sourceCount); first += TIdentifierReader::Batch) {
        const int n = source.Read(first);
        for (int i = 0; i < n; ++i) {
            arrays.SourceKeys[size_t(first + i)] = source.Keys[size_t(i)];
            arrays.SourceTexts[size_t(first + i)] = source.Texts[size_t(i)];
            arrays.SourceNames[size_t(first + i)] = source.Names[size_t(i)];
            hashes[size_t(i)] = source.Keys[size_t(i)].Hash();
            __builtin_prefetch(&hashTable[hashes[size_t(i)] & mask]);
        }
        for (int i = 0; i < n; ++i) {
            const QString& id = *source.Texts[size_t(i)];
            if (id.isEmpty()) continue;
            TIdentifierSlot& slot = slotOf(id, source.Keys[size_t(i)], hashes[size_t(i)]);
            slot.Tag = tagOf(hashes[size_t(i)]);
            slot.Row = qint32(first + i);
        }
    }
    // This table's identifiers in record order, each reported once: the matches first, so that the entries are made
    // in a list of their final size.
    size_t matchCount = 0;
    TIdentifierReader own(*this, guid, name);
    for (int first = 0; first < int(ownCount); first += TIdentifierReader::Batch) {
        const int n = own.Read(first);
        for (int i = 0; i < n; ++i) {
            hashes[size_t(i)] = own.Keys[size_t(i)].Hash();
            __builtin_prefetch(&hashTable[hashes[size_t(i)] & mask]);
        }
        for (int i = 0; i < n; ++i) {
            const TIdentifierSlot& slot = hashTable[hashes[size_t(i)] & mask];
            if (slot.Row < 0 || slot.Tag != tagOf(hashes[size_t(i)])) continue;
            __builtin_prefetch(&sourceKeys[size_t(slot.Row)]);
            if (own.Keys[size_t(i)].Form == 0) PrefetchText(sourceTexts[size_t(slot.Row)]);
        }
        for (int i = 0; i < n; ++i) {
            const QString& id = *own.Texts[size_t(i)];
            if (id.isEmpty()) continue;
            const TIdentifierSlot& slot = slotOf(id, own.Keys[size_t(i)], hashes[size_t(i)]);
            if (slot.Row < 0 || arrays.Reported[size_t(slot.Row)]) continue;
            arrays.Reported[size_t(slot.Row)] = true;
            arrays.Matches[matchCount++] = {own.Texts[size_t(i)], own.Names[size_t(i)], slot.Row};
        }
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
