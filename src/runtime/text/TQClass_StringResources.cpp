#include "runtime/text/TQClass_StringResources.h"

#include "base/QuarvoRootPath.h"
#include "core/QuarvoRegistry.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"

#include <QFile>
#include <QLocale>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_StringResourceEntry)
QUARVO_CLASS_IMPL(TQClass_StringResources)

namespace {

using enum TResourceLanguage;

struct TLanguageRow {
    int TextProperty;   // 0: the tables hold no text of the language
    int NameText;
    int FlagImage;
};

// By ordinal of TResourceLanguage.
constexpr TLanguageRow LanguageTable[13] = {
    {0, 1038, 369},  {2, 4315, 370},  {3, 4316, 371}, {0, 1702, 473}, {5, 4317, 372},
    {6, 4318, 373},  {7, 4575, 383},  {10, 1703, 475}, {8, 5589, 465}, {9, 5590, 466},
    {0, 1738, 474},  {0, 2497, 501},  {0, 10587, 686},
};

bool InEnumeration(TResourceLanguage Language) {
    return quint8(Language) <= quint8(gstr_lithuanian);
}

// The embedded tables, in loading order.
constexpr const char* ResourceNames[] = {"Q3MSG_SRES", "Q3MSG2_SRES", "Q3MSG3_SRES", "Q3MSG4_SRES", "Q3ORI_SRES"};

// The item numbers of an entry: its text number and the texts of the eight languages.
constexpr int ResourceIDIdent = 1;
constexpr int LastTextIdent = 10;
constexpr quint16 TextIdents =
    (1u << 2) | (1u << 3) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 9) | (1u << 10);
constexpr int EnglishIdent = 3;
constexpr int GermanIdent = 2;

// The slot of each language's text property (items 2, 3, 5-10) in a row's texts; -1 for the other items.
constexpr std::array<int, LastTextIdent + 1> TextSlotOf = {-1, -1, 0, 1, -1, 2, 3, 4, 5, 6, 7};
constexpr int TextSlotCount = 8;

// The texts of a row that were asked for. A slot's text is made once, by the first thread that asks for it, and
// shared by every later look-up; a thread that asks while another one makes it makes its own copy. A text that the
// entry lacks is made as the empty text.
struct TRowTexts {
    static constexpr quint8 Unmade = 0, Making = 1, Made = 2;
    std::array<std::atomic<quint8>, TextSlotCount> State{};
    std::array<QString, TextSlotCount> Text;
};

// The texts of one number. A table read straight from its bytes leaves its texts there: the row points at its
// entry's items (the entry's item count stands in the four bytes before them), and a language's text is made from
// them when it is first asked for. A table read through the persisted classes makes every text at once. Plain
// data, so that the rows of all numbers can be one zeroed block of which only the pages of used numbers are touched;
// Texts is read and set atomically.
struct TTextRow {
    const char* Items;
    TRowTexts* Texts;
};

// The text of a language item from an entry's bytes, which the load checked to be whole and of this form: the
// number (a 32-bit word) and texts (a 32-bit byte count and UTF-16LE), each item at most once.
QString ReadEntryText(const char* AItems, int AIdent) {
    if (!AItems) return QString();
    const qint32 count = qFromLittleEndian<qint32>(AItems - sizeof(qint32));
    const char* pos = AItems;
    for (qint32 k = 0; k < count; ++k) {
        const quint8 code = quint8(pos[0]);
        const int ident = quint8(pos[1]);
        pos += 2;
        if (code != TQ_PropertyString::ItemCode) {
            pos += sizeof(quint32);
            continue;
        }
        const qint32 size = std::max(qFromLittleEndian<qint32>(pos), 0);
        pos += sizeof(qint32);
        if (ident == AIdent) {
            if (size / 2 <= 0) return QString();
            QString text(size / 2, Qt::Uninitialized);
            qFromLittleEndian<char16_t>(pos, text.size(), text.data());
            return text;
        }
        pos += size;
    }
    return QString();
}

// The text of a language item of a row (empty where the entry has none).
QString RowText(const TTextRow& ARow, int AIdent) {
    const int slot = AIdent >= 0 && AIdent <= LastTextIdent ? TextSlotOf[size_t(AIdent)] : -1;
    if (slot < 0) return QString();
    // The rows lie in writable memory: a row that a reader is given is still set on its first text.
    std::atomic_ref<TRowTexts*> cell(const_cast<TRowTexts*&>(ARow.Texts));
    TRowTexts* texts = cell.load(std::memory_order_acquire);
    if (!texts) {
        auto made = std::make_unique<TRowTexts>();
        if (cell.compare_exchange_strong(texts, made.get(), std::memory_order_acq_rel)) texts = made.release();
    }
    std::atomic<quint8>& state = texts->State[size_t(slot)];
    quint8 current = state.load(std::memory_order_acquire);
    if (current == TRowTexts::Made) return texts->Text[size_t(slot)];
    if (current == TRowTexts::Unmade &&
        state.compare_exchange_strong(current, TRowTexts::Making, std::memory_order_acquire)) {
        texts->Text[size_t(slot)] = ReadEntryText(ARow.Items, AIdent);
        state.store(TRowTexts::Made, std::memory_order_release);
        return texts->Text[size_t(slot)];
    }
    return ReadEntryText(ARow.Items, AIdent);
}

// The loaded texts: a row for each number up to the highest one, zero where no table holds the number.
struct TLoadedTexts {
    struct TFree {
        void operator()(TTextRow* ARows) const { std::free(ARows); }
    };
    std::unique_ptr<TTextRow, TFree> Rows;
    size_t RowCount = 0;
    std::vector<QByteArray> TableBytes;   // the bytes of the loaded tables, which the rows point into

    TLoadedTexts() = default;
    TLoadedTexts(const TLoadedTexts&) = delete;
    TLoadedTexts& operator=(const TLoadedTexts&) = delete;
    ~TLoadedTexts() {
        for (size_t i = 0; i < RowCount; ++i) delete Rows.get()[i].Texts;
    }

    const TTextRow* Find(quint16 Ident) const {
        if (Ident >= RowCount) return nullptr;
        const TTextRow& row = Rows.get()[Ident];
        return row.Items || row.Texts ? &row : nullptr;
    }
};

std::unique_ptr<TLoadedTexts> LoadedTexts;

// A row of a loaded table before the texts join: its entry's items, or its texts.
struct TTableRow {
    quint32 Number = 0;
    const char* Items = nullptr;
    std::unique_ptr<TRowTexts> Texts;   // every text made already
};

// A loaded table before it joins the texts: its entries in stored order.
using TTableRows = std::vector<TTableRow>;

// The bytes of a table as the class stream stores them (little-endian numbers; texts as a 32-bit byte count and
// UTF-16LE). A read past the end leaves Ok false.
class TTableBytes {
public:
    explicit TTableBytes(const QByteArray& Bytes) : FPos(Bytes.constData()), FEnd(Bytes.constData() + Bytes.size()) {}

    bool Ok() const { return FOk; }

    template <class T> T Read() {
        T value{};
        if (FEnd - FPos < qsizetype(sizeof value)) {
            FOk = false;
            return value;
        }
        std::memcpy(&value, FPos, sizeof value);
        FPos += sizeof value;
        return qFromLittleEndian(value);
    }

    const char* Position() const { return FPos; }

    // Passes over a text (a byte count and its bytes).
    void SkipText() {
        const qint32 size = std::max(Read<qint32>(), 0);
        if (FEnd - FPos < size) {
            FOk = false;
            return;
        }
        FPos += size;
    }

private:
    const char* FPos;
    const char* FEnd;
    bool FOk = true;
};

// Reads a table straight from its bytes when it has the form the tables are written in: a node whose items are
// entries of class 440, each holding its number (item 1, a 32-bit word) and texts (items 2, 3, 5-10), every item at
// most once. False for any other form, which the persisted classes then read.
bool ReadPlainTable(const QByteArray& Bytes, TTableRows& Rows) {
    if (StreamStringMode != 3) return false;
    TTableBytes bytes(Bytes);
    if (bytes.Read<quint8>() != ItemCodeChildObject) return false;
    bytes.Read<quint8>();
    bytes.Read<quint16>();
    const qint32 count = bytes.Read<qint32>();
    if (!bytes.Ok() || count < 0 || qint64(count) * 8 > Bytes.size()) return false;
    Rows.reserve(size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        if (bytes.Read<quint8>() != ItemCodeChildObject) return false;
        bytes.Read<quint8>();
        if (bytes.Read<quint16>() != 440) return false;
        const qint32 items = bytes.Read<qint32>();
        if (!bytes.Ok() || items < 0 || items > LastTextIdent) return false;
        TTableRow row;
        row.Items = bytes.Position();
        quint16 seen = 0;
        for (qint32 k = 0; k < items; ++k) {
            const quint8 code = bytes.Read<quint8>();
            const quint8 ident = bytes.Read<quint8>();
            if (ident > LastTextIdent || (seen & (1u << ident))) return false;
            seen |= quint16(1u << ident);
            if (code == TQ_PropertyWord32::ItemCode && ident == ResourceIDIdent)
                row.Number = bytes.Read<quint32>();
            else if (code == TQ_PropertyString::ItemCode && (TextIdents & (1u << ident)))
                bytes.SkipText();
            else
                return false;
        }
        if (!bytes.Ok()) return false;
        Rows.push_back(std::move(row));
    }
    return true;
}

// Reads a table of any other form as its persisted class does.
void ReadTableObject(const QByteArray& Bytes, TTableRows& Rows) {
    TQuarvoStream stream(Bytes);
    stream.SetPosition(0);
    auto table = CreateRoot<TQClass_StringResources>();
    table->LoadQuarvoClassFromStream(stream);
    for (TQ_Object* item : *table) {
        const auto* entry = dynamic_cast<const TQClass_StringResourceEntry*>(item);
        if (!entry) continue;
        TTableRow row;
        row.Number = entry->ResourceID();
        row.Texts = std::make_unique<TRowTexts>();
        for (int ident = 0; ident <= LastTextIdent; ++ident)
            if (const int slot = TextSlotOf[size_t(ident)]; slot >= 0) {
                row.Texts->Text[size_t(slot)] = entry->GetPVString(ident);
                row.Texts->State[size_t(slot)].store(TRowTexts::Made, std::memory_order_relaxed);
            }
        Rows.push_back(std::move(row));
    }
}

// The rows of the table; its bytes are kept in ABytes (the embedded ones themselves when they are stored
// uncompressed), which the rows point into.
TTableRows ReadStringResourceTable(const char* Name, QByteArray& ABytes) {
    const QResource resource(QStringLiteral(":/rcdata/") + QLatin1String(Name));
    if (!resource.isValid())
        throw EResNotFound(QStringLiteral("Resource %1 not found").arg(QLatin1String(Name)));
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        ABytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    else
        ABytes = resource.uncompressedData();
    const QByteArray& bytes = ABytes;
    TTableRows rows;
    if (!ReadPlainTable(bytes, rows)) {
        rows.clear();
        ReadTableObject(bytes, rows);
    }
    return rows;
}

// The text source of the lookups of base/QuarvoTexts.h while the tables are loaded: the text of CurrentUILanguage,
// else English, else German.
QString LoadedText(quint16 Ident) {
    const TTextRow* row = LoadedTexts ? LoadedTexts->Find(Ident) : nullptr;
    if (!row) return QString();
    if (const int ident = TQClass_StringResourceEntry::LanguagePropertyIdent(CurrentUILanguage))
        if (QString text = RowText(*row, ident); !text.isEmpty()) return text;
    QString english = RowText(*row, EnglishIdent);
    return english.isEmpty() ? RowText(*row, GermanIdent) : english;
}

QString LoadedTextOfLanguage(quint16 Ident, TResourceLanguage Language) {
    const TTextRow* row = LoadedTexts ? LoadedTexts->Find(Ident) : nullptr;
    if (!row) return QString();
    const int ident = TQClass_StringResourceEntry::LanguagePropertyIdent(Language);
    return ident ? RowText(*row, ident) : QString();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Entries and tables

void TQClass_StringResourceEntry::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord32>(1)) SetPVWord32(1, 0);
    for (int ident : {2, 3, 5, 6, 7, 8, 9, 10})
        if (InitProperty<TQ_PropertyString>(ident)) SetPVString(ident, QString());
}

QVariant TQClass_StringResourceEntry::GetSortValue() const {
    return QVariant::fromValue(qint32(ResourceID()));
}

int TQClass_StringResourceEntry::LanguagePropertyIdent(TResourceLanguage Language) {
    return InEnumeration(Language) ? LanguageTable[int(Language)].TextProperty : 0;
}

QString TQClass_StringResourceEntry::GetResourceString(TResourceLanguage Language) const {
    const int ident = LanguagePropertyIdent(Language);
    return ident ? GetPVString(ident) : QString();
}

QString TQClass_StringResourceEntry::GetResourceString() const {
    QString s = GetResourceString(CurrentUILanguage);
    if (s.isEmpty()) s = GetPVString(3);
    if (s.isEmpty()) s = GetPVString(2);
    return s;
}

void TQClass_StringResourceEntry::SetResourceString(TResourceLanguage Language, const QString& Value) {
    if (const int ident = LanguagePropertyIdent(Language)) SetPVString(ident, Value);
}

void TQClass_StringResources::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_StringResourceEntry::Class());
    SortUp(false);
}

TQClass_StringResourceEntry* TQClass_StringResources::FindResourceEntry(quint32 ResourceID) const {
    int index = 0;
    if (!Search(QVariant::fromValue(qint32(ResourceID)), index, false)) return nullptr;
    return dynamic_cast<TQClass_StringResourceEntry*>(At(index));
}

QString TQClass_StringResources::GetResource(quint32 ResourceID) const {
    const TQClass_StringResourceEntry* entry = FindResourceEntry(ResourceID);
    return entry ? entry->GetResourceString() : QString();
}

int TQClass_StringResources::GetLanguageNameResourceID(TResourceLanguage UILanguage) {
    return InEnumeration(UILanguage) ? LanguageTable[int(UILanguage)].NameText : 0;
}

int TQClass_StringResources::GetLanguageImageIndex(TResourceLanguage UILanguage) {
    return InEnumeration(UILanguage) ? LanguageTable[int(UILanguage)].FlagImage : 369;
}

TResourceLanguage TQClass_StringResources::GetQuarvoResourceLanguage(int AWinLanguageID) {
    switch (AWinLanguageID) {
    case 7: return gstr_german;
    case 9: return gstr_english;
    case 10: return gstr_spanish;
    case 12: return gstr_france;
    case 16: return gstr_italian;
    case 19: return gstr_dutch;
    case 21: return gstr_polish;
    case 22: return gstr_portugese;
    case 25: return gstr_russian;
    case 29: return gstr_swedish;
    case 31: return gstr_turkish;
    default: return gstr_automatic;
    }
}

void TQClass_StringResources::SetUserLanguageFromRegistry() {
    const QString section = QStringLiteral("System");
    SetUILanguageFromWindowsLanguage(
        UserRegReadInteger(QString(), section, QStringLiteral("UserLId"), ProcessWindowsLanguageNumber()));
    const int input = UserRegReadInteger(QString(), section, QStringLiteral("UserDataInputLId"), 0);
    DataInputLanguage = input < 0 || input > 12 ? gstr_automatic : static_cast<TResourceLanguage>(input);
    DataPreviewTranslationType = UserRegReadInteger(QString(), section, QStringLiteral("UserDataPreviewLId"), 0);
}

// ---------------------------------------------------------------------------------------------------------------
// Loading and the language

void LoadStringResources() {
    FreeStringResources();
    std::vector<TTableRows> tables;
    std::vector<QByteArray> tableBytes(std::size(ResourceNames));
    for (size_t i = 0; i < std::size(ResourceNames); ++i)
        tables.push_back(ReadStringResourceTable(ResourceNames[i], tableBytes[i]));
    auto texts = std::make_unique<TLoadedTexts>();
    quint32 highest = 0;
    for (const TTableRows& rows : tables)
        for (const TTableRow& row : rows)
            if (row.Number <= 0xFFFF) highest = std::max(highest, row.Number);
    texts->RowCount = size_t(highest) + 1;
    // Zeroed by the system: the pages of numbers that no table holds are never written.
    texts->Rows.reset(static_cast<TTextRow*>(std::calloc(texts->RowCount, sizeof(TTextRow))));
    if (!texts->Rows) throw std::bad_alloc();
    // The first table that holds a number gives its texts.
    for (TTableRows& rows : tables)
        for (TTableRow& row : rows) {
            if (row.Number > 0xFFFF) continue;
            TTextRow& target = texts->Rows.get()[row.Number];
            if (target.Items || target.Texts) continue;
            target.Items = row.Items;
            target.Texts = row.Texts.release();
        }
    texts->TableBytes = std::move(tableBytes);
    LoadedTexts = std::move(texts);
    SetTextSource({&LoadedText, &LoadedTextOfLanguage});
    SetUILanguageFromWindowsLanguage(ProcessWindowsLanguageNumber());
}

void FreeStringResources() {
    SetTextSource({});
    LoadedTexts.reset();
}

int ProcessWindowsLanguageNumber() {
    switch (QLocale::system().language()) {
    case QLocale::German: return 7;
    case QLocale::English: return 9;
    case QLocale::Spanish: return 10;
    case QLocale::French: return 12;
    case QLocale::Italian: return 16;
    case QLocale::Dutch: return 19;
    case QLocale::Polish: return 21;
    case QLocale::Portuguese: return 22;
    case QLocale::Russian: return 25;
    case QLocale::Swedish: return 29;
    case QLocale::Turkish: return 31;
    case QLocale::Lithuanian: return 39;
    default: return 0;
    }
}

void SetUILanguageFromWindowsLanguage(int AWinLanguageID) {
    CurrentUILanguage = TQClass_StringResources::GetQuarvoResourceLanguage(AWinLanguageID);
    if (int(CurrentUILanguage) > 15 || !AvailableUILanguages.Contains(CurrentUILanguage)) CurrentUILanguage = gstr_english;
    LocalizeFormatSettings();
}

bool HasUILanguageTexts(TResourceLanguage Language) {
    const int ident = TQClass_StringResourceEntry::LanguagePropertyIdent(Language);
    if (!LoadedTexts || !ident) return false;
    size_t english = 0;
    size_t own = 0;
    for (size_t i = 0; i < LoadedTexts->RowCount; ++i) {
        const TTextRow& row = LoadedTexts->Rows.get()[i];
        if (!row.Items && !row.Texts) continue;
        if (!RowText(row, EnglishIdent).isEmpty()) ++english;
        if (!RowText(row, ident).isEmpty()) ++own;
    }
    return own > 0 && own * 2 >= english;
}

void LocalizeFormatSettings() {
    static constexpr quint16 longMonths[12] = {6338, 6335, 6341, 6331, 6342, 6340, 6339, 6332, 6348, 6346, 6345, 6334};
    static constexpr quint16 longDays[7] = {1603, 1517, 1551, 1593, 1594, 1596, 1598};
    static constexpr quint16 shortDays[7] = {10543, 10537, 10538, 10539, 10540, 10541, 10542};
    for (int i = 0; i < 12; ++i) {
        FormatSettings.LongMonthNames[size_t(i)] = GetText(longMonths[i]);
        FormatSettings.ShortMonthNames[size_t(i)] = GetText(quint16(10525 + i));
    }
    for (int i = 0; i < 7; ++i) {
        FormatSettings.LongDayNames[size_t(i)] = GetText(longDays[i]);
        FormatSettings.ShortDayNames[size_t(i)] = GetText(shortDays[i]);
    }
}

} // namespace quarvo
