#include "runtime/text/TQClass_StringResources.h"

#include "base/QuarvoRootPath.h"
#include "core/QuarvoRegistry.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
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

// The texts of one number, by the item number of each language's text property (empty where the entry has none).
// A table read straight from its bytes leaves its texts there, as positions and byte counts, and a text is made
// only when it is asked for; a table read through the persisted classes gives the texts themselves.
struct TTextRow {
    const char* Bytes = nullptr;
    std::array<qint32, LastTextIdent + 1> Position{};
    std::array<qint32, LastTextIdent + 1> Size{};
    std::shared_ptr<const std::array<QString, LastTextIdent + 1>> Texts;

    bool HasText(int AIdent) const {
        return Texts ? !(*Texts)[size_t(AIdent)].isEmpty() : Size[size_t(AIdent)] / 2 > 0;
    }
    QString Text(int AIdent) const {
        if (Texts) return (*Texts)[size_t(AIdent)];
        const qint32 size = Size[size_t(AIdent)];
        if (size <= 0) return QString();
        QString text(size / 2, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(Bytes + Position[size_t(AIdent)], text.size(), text.data());
        return text;
    }
};

// The loaded texts by number; null while no tables are loaded.
std::unique_ptr<QHash<quint16, TTextRow>> LoadedTexts;
// The bytes of the loaded tables, which the rows of LoadedTexts point into.
std::vector<QByteArray> LoadedTableBytes;

// A loaded table before it joins the texts: its entries' numbers and texts in stored order.
using TTableRows = std::vector<std::pair<quint32, TTextRow>>;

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

    // Passes over a text; its position and byte count (0 for an empty one).
    void SkipText(const char*& APosition, qint32& ASize) {
        ASize = std::max(Read<qint32>(), 0);
        APosition = FPos;
        if (FEnd - FPos < ASize) {
            FOk = false;
            ASize = 0;
            return;
        }
        FPos += ASize;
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
        quint32 id = 0;
        TTextRow row;
        row.Bytes = Bytes.constData();
        quint16 seen = 0;
        for (qint32 k = 0; k < items; ++k) {
            const quint8 code = bytes.Read<quint8>();
            const quint8 ident = bytes.Read<quint8>();
            if (ident > LastTextIdent || (seen & (1u << ident))) return false;
            seen |= quint16(1u << ident);
            if (code == TQ_PropertyWord32::ItemCode && ident == ResourceIDIdent)
                id = bytes.Read<quint32>();
            else if (code == TQ_PropertyString::ItemCode && (TextIdents & (1u << ident)))
            {
                const char* position = nullptr;
                bytes.SkipText(position, row.Size[ident]);
                row.Position[ident] = qint32(position - Bytes.constData());
            }
            else
                return false;
        }
        if (!bytes.Ok()) return false;
        Rows.emplace_back(id, std::move(row));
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
        auto texts = std::make_shared<std::array<QString, LastTextIdent + 1>>();
        for (int ident = 0; ident <= LastTextIdent; ++ident)
            if (TextIdents & (1u << ident)) (*texts)[size_t(ident)] = entry->GetPVString(ident);
        TTextRow row;
        row.Texts = std::move(texts);
        Rows.emplace_back(entry->ResourceID(), std::move(row));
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
    if (!LoadedTexts) return QString();
    const auto found = LoadedTexts->constFind(Ident);
    if (found == LoadedTexts->cend()) return QString();
    const TTextRow& row = *found;
    if (const int ident = TQClass_StringResourceEntry::LanguagePropertyIdent(CurrentUILanguage);
        ident && row.HasText(ident))
        return row.Text(ident);
    return row.HasText(EnglishIdent) ? row.Text(EnglishIdent) : row.Text(GermanIdent);
}

QString LoadedTextOfLanguage(quint16 Ident, TResourceLanguage Language) {
    if (!LoadedTexts) return QString();
    const auto found = LoadedTexts->constFind(Ident);
    if (found == LoadedTexts->cend()) return QString();
    const int ident = TQClass_StringResourceEntry::LanguagePropertyIdent(Language);
    return ident ? found->Text(ident) : QString();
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
    auto texts = std::make_unique<QHash<quint16, TTextRow>>();
    size_t count = 0;
    for (const TTableRows& rows : tables) count += rows.size();
    texts->reserve(qsizetype(count));
    for (TTableRows& rows : tables)
        for (auto& [id, row] : rows)
            if (id <= 0xFFFF && !texts->contains(quint16(id))) texts->emplace(quint16(id), std::move(row));
    LoadedTexts = std::move(texts);
    LoadedTableBytes = std::move(tableBytes);
    SetTextSource({&LoadedText, &LoadedTextOfLanguage});
    SetUILanguageFromWindowsLanguage(ProcessWindowsLanguageNumber());
}

void FreeStringResources() {
    SetTextSource({});
    LoadedTexts.reset();
    LoadedTableBytes.clear();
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
