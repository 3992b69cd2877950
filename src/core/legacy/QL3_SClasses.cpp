/*
 * Supplies what the older-generation loaders build on: the table of class numbers, the shared
 * version records, the owning lists and the loading of a root object from a file. Classes are
 * registered under their table number. Lists hold raw pointers but own what they point to: Insert,
 * AtInsert and AtPut take an entry over, the Delete methods hand it back and the Free methods
 * destroy it. Sorted lists find places by binary search and so depend on their entries being in
 * key order. A root's Load calls ReadOlderFileVersion first, and nested objects then ask
 * LoadedMajor and LoadedMinor.
 */
#include "core/legacy/QL3_SClasses.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "platform/Paths.h"
#include "platform/StringList.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TColl)
QUARVO_CLASS_IMPL(TSortedCollBase)
QUARVO_CLASS_IMPL(TSortedColl)
QUARVO_CLASS_IMPL(TSortedByStringColl)
QUARVO_CLASS_IMPL(TInt16Obj)

// ---------------------------------------------------------------------------------------------------------------
// Class numbers

const std::array<TOlderClassNumber, 206> OlderGenerationClassNumbers{{
    {50, "TColl"},
    {71, "TInt16Obj"},
    {1554, "TVAL_PictureValid"},
    {1555, "TVAL_RealValid"},
    {1556, "TVAL_RangeValid"},
    {1557, "TVAL_LookUpValid"},
    {1558, "TVAL_DictValid"},
    {1559, "TSBitmap"},
    {1600, "TSymBase"},
    {1601, "TSymCiRect"},
    {1602, "TSymArc"},
    {1603, "TSymPoly"},
    {1604, "TSymDraw"},
    {1605, "TAllSym"},
    {1606, "TSgnDraw"},
    {1607, "TAllSgn"},
    {1608, "TPALO_UsrFillEntry"},
    {1609, "TPALO_UsrFillPal"},
    {1610, "TPALO_UsrLineEntry"},
    {1611, "TPALO_UsrLinePal"},
    {1612, "TPALO_UsrFontEntry"},
    {1613, "TPALO_UsrFontPal"},
    {1614, "TPALO_UsrSymbEntry"},
    {1615, "TPALO_UsrSymbPal"},
    {1616, "TPALO_UserPals"},
    {2000, "TSVO_LOCOBJ"},
    {2001, "TSVO_ListEntry"},
    {2002, "TSVO_Liste"},
    {2003, "TSVO_ListData"},
    {2004, "TSVO_SEPEntry"},
    {2005, "TSVO_SEPFltr"},
    {2006, "TSVO_SEPFltrs"},
    {2007, "TSVO_SONFltr"},
    {2008, "TSVO_SONFltrs"},
    {2020, "TMEntry"},
    {2021, "TMaske"},
    {2022, "TMasken"},
    {2040, "TWBO_CItem"},
    {2041, "TWBO_LItem"},
    {2042, "TWBO_CodeC"},
    {2043, "TWBO_LongC"},
    {2044, "TWBO_LongIdx"},
    {2045, "TWBO_DicPar"},
    {2046, "TWBO_SignDef"},
    {2047, "TWBO_CodeDIN"},
    {2048, "TWBO_DINTAB"},
    {2049, "TWBO_DIC"},
    {2050, "TWBO_DicType"},
    {2051, "TWBO_DicReg"},
    {2052, "TWBO_DSTransOpt"},
    {2053, "TWBO_TreeClassEntry"},
    {2054, "TWBO_TreeClassEntries"},
    {2055, "TWBO_TreeEntry"},
    {2056, "TWBO_SortedTreeEntries"},
    {2057, "TWBO_TreeEntries"},
    {2070, "TLTO_TblFldEntry"},
    {2071, "TLTO_StrEntrys"},
    {2073, "TLTO_GenericDes"},
    {2076, "TLTO_LocType"},
    {2080, "TLTO_LocStrs"},
    {2081, "TLTO_LTP"},
    {2082, "TLTO_MaskList"},
    {2083, "TLTO_MaskReg"},
    {2084, "TLTO_LocTypeVar"},
    {2085, "TPJO_BasicPrjParam"},
    {2086, "TPJO_PrjID"},
    {2092, "TADCTreeEntry"},
    {2093, "TADCSortedTreeEntries"},
    {2094, "TADCDocumentTree"},
    {2100, "TIVO_GenericDes"},
    {2101, "TIVO_STFGRP"},
    {2102, "TIVO_DATTYP"},
    {2103, "TIVO_INVTYP"},
    {2104, "TIVO_INV"},
    {2105, "TBWO_CompListEntry"},
    {2106, "TBWO_CompList"},
    {2107, "TBWO_CompListGroup"},
    {2108, "TBWO_DatTypListen"},
    {2109, "TBWO_CompListObj"},
    {2118, "TIVO_ExtField"},
    {2120, "TDTO_Filter"},
    {2121, "TDTO_ColorSheme"},
    {2122, "TDTO_CalcFormula"},
    {2123, "TDTO_DatType"},
    {2124, "TDTO_SetOfOptions"},
    {2125, "TDTO_DTOptions"},
    {2126, "TDTO_FieldList"},
    {2127, "TIVO_Methode"},
    {2128, "TIVO_DatTypMethoden"},
    {2129, "TIVO_Methoden"},
    {2130, "TIVO_Selector"},
    {2131, "TIVO_DatSelection"},
    {2132, "TIVO_Selections"},
    {2133, "TSVO_InvID"},
    {2134, "TDTO_Plausibility"},
    {2150, "TBAO_ShortCut"},
    {3000, "TQL_Coll"},
    {3001, "TQLO_Layer"},
    {3002, "TQLO_Layers"},
    {3003, "TQLO_PrjSystem"},
    {3004, "TQLO_Unit"},
    {3005, "TQLO_Units"},
    {3006, "TQL_LayoutList"},
    {3007, "TQL_LayoutGroup"},
    {3008, "TQL_LayoutReport"},
    {3009, "TQL_LayoutImage"},
    {3010, "TQLO_EBasis"},
    {3011, "TQLO_EBaseRectangle"},
    {3012, "TQLO_ERectangle"},
    {3013, "TQLO_EEllipse"},
    {3014, "TQLO_ECircle"},
    {3015, "TQLO_ELine"},
    {3016, "TQLO_EPolyPoint"},
    {3017, "TQLO_EPolyline"},
    {3018, "TQLO_EText"},
    {3019, "TQLO_EPicture"},
    {3020, "TQLO_ESymbol"},
    {3030, "TQLO_GroupElements"},
    {3031, "TQLO_EGroup"},
    {3032, "TQLO_Rectangle"},
    {3033, "TQLO_Ellipse"},
    {3034, "TQLO_Circle"},
    {3035, "TQLO_Line"},
    {3036, "TQLO_PolyLine"},
    {3037, "TQLO_Text"},
    {3038, "TQLO_Picture"},
    {3039, "TQLO_Symbol"},
    {3050, "TQLO_PGElement"},
    {3051, "TQLO_EDinCol"},
    {3052, "TQLO_DinCol"},
    {3053, "TQLO_Profil"},
    {3054, "TQLO_EAusbau"},
    {3055, "TQLO_Ausbau"},
    {3056, "TQLO_EProben"},
    {3057, "TQLO_Proben"},
    {3058, "TQLO_ESCText"},
    {3059, "TQLO_SCText"},
    {3060, "TQLO_EMSkala"},
    {3061, "TQLO_MSkala"},
    {3062, "TQLO_EGrundW"},
    {3063, "TQLO_Grundw"},
    {3064, "TQLO_ESondi"},
    {3065, "TQLO_Sondi"},
    {3066, "TQLO_ESonder"},
    {3067, "TQLO_Sonder"},
    {3068, "TQLO_EVarPict"},
    {3069, "TQLO_VarPict"},
    {3070, "TQLO_EGGL"},
    {3071, "TQLO_GGL"},
    {3072, "TQLPG_LTableCol"},
    {3073, "TQLO_ELTable"},
    {3074, "TQLO_LTable"},
    {3100, "TQLO_SScene"},
    {3101, "TQLO_SScenen"},
    {3102, "TQLO_PSBrg"},
    {3103, "TQLO_SchnittBrg"},
    {3104, "TQLO_SLinePoint"},
    {3105, "TQLO_Schnitt"},
    {3106, "TQLO_LPBrg"},
    {3107, "TQLO_LPBrgL"},
    {3108, "TQLO_PScene"},
    {3109, "TQLO_PScenen"},
    {3110, "TQLO_Plan"},
    {3500, "TCTO_QDChartBrush"},
    {3501, "TCTO_QDChartPen"},
    {3502, "TCTO_QDChartFont"},
    {3503, "TCTO_QDSeriesPointer"},
    {3504, "TCTO_QDChartWall"},
    {3505, "TCTO_QDChartGradient"},
    {3506, "TCTO_QDChartTitle"},
    {3507, "TCTO_QDChartAxisTitle"},
    {3508, "TCTO_QDChartLegend"},
    {3509, "TCTO_QDChartAxis"},
    {3550, "TCTO_QDBaseSeries"},
    {3551, "TCTO_QDPointSeries"},
    {3552, "TCTO_QDLineSeries"},
    {3553, "TCTO_QDBarSeries"},
    {3554, "TCTO_QDAreaSeries"},
    {3555, "TCTO_QDChart"},
    {3556, "TCTO_QDZeitreihe"},
    {3600, "TQQ_Location"},
    {3601, "TQQ_InvID"},
    {3602, "TQQ_AndClausel"},
    {3603, "TQQ_OrClausel"},
    {3604, "TQQ_VisualField"},
    {3605, "TQQ_Abfrage"},
    {3606, "TQQ_ObjQuery"},
    {3607, "TSVQ_SearchDef"},
    {3608, "TSVQ_Clausel"},
    {3609, "TSVQ_Clausels"},
    {3610, "TSVQ_Layer"},
    {3611, "TSVQ_Layers"},
    {3612, "TSVQ_Klass"},
    {3613, "TSVQ_Classification"},
    {3614, "TQQ_Object"},
    {3615, "TSVQ_Paket"},
    {3616, "TSVQ_Pakete"},
    {3617, "TSVQ_General"},
    {3618, "TSVQ_Folge"},
    {3619, "TSVQ_Folgen"},
    {3620, "TSVQ_Klassen"},
    {3621, "TSVQ_Generals"},
    {3622, "TSVQ_Abfolgen"},
    {3623, "TSVQ_Abfolge"},
    {3626, "TSVQ_Calculation"},
    {3627, "TSVQ_Calculations"},
}};

// Gives 0 for a name without a row; no row uses 0, so callers can take it as "not found".
quint16 OlderGenerationClassNumber(const QString& AClassName) {
    // The table by name, made at the first look-up: the start registers every class of the table by its name.
    static const QHash<QString, quint16> numbers = [] {
        QHash<QString, quint16> byName;
        byName.reserve(qsizetype(OlderGenerationClassNumbers.size()));
        // the first row of a name counts, as a scan of the table finds it
        for (const TOlderClassNumber& entry : OlderGenerationClassNumbers) {
            const QString name = QLatin1String(entry.ClassName);
            // QHash::insert would replace an earlier value, hence the test before it.
            if (!byName.contains(name)) byName.insert(name, entry.Number);
        }
        return byName;
    }();
    return numbers.value(AClassName, 0);
}

// A nil class skips the look-up and gets number 0, so it ends in the same exception as a class
// without a row, with "nil" in the message.
void RegisterOlderClass(TSObjectClass AClass) {
    const quint16 number = AClass ? OlderGenerationClassNumber(AClass->Name) : 0;
    if (number == 0)
        throw Exception(QStringLiteral("%1 has no older-generation class number")
                            .arg(AClass ? AClass->Name : QStringLiteral("nil")));
    RegisterStreamClass(AClass, number);
}

// The sorted list classes have no row in the table, so registering them here would throw.
void RegisterClasses_QL3_SClasses() {
    RegisterOlderClass(TColl::Class());
    RegisterOlderClass(TInt16Obj::Class());
}

// ---------------------------------------------------------------------------------------------------------------
// Reading state and helpers

TCodePageDataTypesScope::TCodePageDataTypesScope() {
    // Scopes do not nest. When this throws, the destructor of the unfinished object does not run,
    // so the list of the scope already open survives.
    if (CodePageDataTypes) throw Exception(QStringLiteral("The code-page data-type list exists already"));
    // Held by a unique_ptr until it is fully set up, so an exception from a setter frees it and
    // leaves the global pointer null.
    auto list = std::make_unique<TStringList>();
    list->SetDuplicates(TDuplicates::dupIgnore);
    list->SetCaseSensitive(true);
    list->SetSorted(true);
    CodePageDataTypes = list.release();
}

TCodePageDataTypesScope::~TCodePageDataTypesScope() {
    // The pointer is reset after the delete because the constructor takes a non-null one as a
    // scope still open.
    delete CodePageDataTypes;
    CodePageDataTypes = nullptr;
}

// The identifier text is read only to get past it. AForm must match the way it was written, or the
// two version bytes are taken from the wrong place.
void ReadOlderFileVersion(TSReader& R, TStreamIdentifier ARow, TOlderIdentifierForm AForm) {
    if (AForm == TOlderIdentifierForm::Ansi)
        R.ReadAnsiString();
    else
        R.ReadString();
    const quint8 major = R.ReadByte();
    const quint8 minor = R.ReadByte();
    // A reference into the shared table, not a copy: bytes 2 and 1 make LoadedMajor give 2 and
    // LoadedMinor 1 for this row, until the next file of the same row is read.
    TSTMIdf& record = StreamIdentifier(ARow).Idf;
    record.STM_LVHi = major;
    record.STM_LVLo = minor;
}

// Replaces a missing list, or an object that is no TColl, by a new empty one, so that callers need
// no null test.
std::unique_ptr<TColl> GetListOrEmpty(TSReader& R) {
    std::unique_ptr<TColl> list = GetAs<TColl>(R);
    return list ? std::move(list) : NewOlderObject<TColl>();
}

// Answers from the shared record, so the value belongs to the file of this row whose version was
// read last.
quint8 LoadedMajor(TStreamIdentifier ARow) {
    return StreamIdentifier(ARow).Idf.STM_LVHi;
}

quint8 LoadedMinor(TStreamIdentifier ARow) {
    return StreamIdentifier(ARow).Idf.STM_LVLo;
}

// ---------------------------------------------------------------------------------------------------------------
// TColl

TColl::~TColl() {
    // Frees the entries still in the list. A list that only borrows them must empty FItems in its
    // own destructor, which runs before this one, as TLegacyBorrowingSortedColl does.
    FreeAll();
}

quint32 TColl::ReadCount(TSReader& R, qint64 ATrailingBytes) {
    // The count is checked against the bytes left before callers reserve memory for it. With a
    // count of 3 and 1 trailing byte at least 7 bytes must remain. The sum is done in 64 bits
    // because twice a large 32-bit count would not fit in 32.
    const quint32 count = R.ReadUInt32();
    // every entry takes at least its class number
    R.CheckBytesLeft(qint64(count) * 2 + ATrailingBytes);
    return count;
}

void TColl::Load(TSReader& R) {
    // Loading replaces the content; entries from before are destroyed, not kept in front of the
    // new ones.
    FreeAll();
    const quint32 count = ReadCount(R, 0);
    FItems.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        // The unique_ptr owns the entry until Insert takes it, so an entry that is refused is
        // freed at the end of the round.
        std::unique_ptr<TSObject> item = GetItem(R);
        Insert(item);
    }
}

// The limit is passed in because inserting may also go one past the end: with 3 entries At accepts
// 0 to 2, AtInsert 0 to 3.
void TColl::CheckIndex(int Index, int ACount) const {
    if (Index < 0 || Index >= ACount) throw ListIndexError(Index);
}

TSObject* TColl::At(int Index) const {
    CheckIndex(Index, Count());
    return FItems[size_t(Index)];
}

void TColl::AtInsert(int Index, std::unique_ptr<TSObject> Item) {
    CheckIndex(Index, Count() + 1);
    // The pointer goes in before Item lets go of it; if the vector cannot grow, Item still owns
    // the entry and frees it.
    FItems.insert(FItems.begin() + Index, Item.get());
    Item.release();
}

// The old entry is destroyed, so pointers to it held elsewhere end here. Use AtDelete to keep an
// entry alive.
void TColl::AtPut(int Index, std::unique_ptr<TSObject> Item) {
    CheckIndex(Index, Count());
    delete FItems[size_t(Index)];
    FItems[size_t(Index)] = Item.release();
}

// Takes the entry out without freeing it; from here on the caller owns it. A bad index throws in
// At before anything changes.
TSObject* TColl::AtDelete(int Index) {
    TSObject* item = At(Index);
    FItems.erase(FItems.begin() + Index);
    return item;
}

void TColl::AtFree(int Index) {
    delete AtDelete(Index);
}

// Looks for the address, not for an equal key, and takes out the first match, which the caller
// then owns. nullptr means not found, but is also the result when Item is nullptr and a none entry
// was removed.
TSObject* TColl::Delete(const TSObject* Item) {
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end()) return nullptr;
    TSObject* item = *it;
    FItems.erase(it);
    return item;
}

// Leaves the list empty and passes ownership of all entries to the caller; nothing is freed.
std::vector<TSObject*> TColl::DeleteAll() {
    std::vector<TSObject*> items;
    items.swap(FItems);
    return items;
}

// Does nothing when the entry is not in the list. The search is linear and by address, so it does
// not depend on key order.
void TColl::FreeI(const TSObject* Item) {
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it != FItems.end()) AtFree(int(it - FItems.begin()));
}

// The list is emptied before the first delete, so an entry's destructor that looks at it finds no
// half-freed content. None entries are harmless, as deleting a null pointer does nothing.
void TColl::FreeAll() {
    std::vector<TSObject*> items = DeleteAll();
    for (TSObject* item : items) delete item;
}

int TColl::IndexOf(const TSObject* Item) const {
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

// Appends and always takes the entry, a none entry included. The result matters for sorted lists,
// where false means that Item was refused and still belongs to the caller.
bool TColl::Insert(std::unique_ptr<TSObject>& Item) {
    FItems.push_back(Item.get());
    Item.release();
    return true;
}

void TColl::Exchange(int Index1, int Index2) {
    // Both indexes are checked before the swap, so a bad one leaves the list as it was.
    CheckIndex(Index1, Count());
    CheckIndex(Index2, Count());
    std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
}

// Frees from the end: with 5 entries and ACount 3, index 4 goes first, then 3. A negative count
// empties the list, and one above the present size changes nothing.
void TColl::Truncate(int ACount) {
    while (Count() > std::max(ACount, 0)) AtFree(Count() - 1);
}

void TColl::AssignColl(TColl& Source) {
    // Without this test FreeAll would destroy the very entries that are to be moved.
    if (&Source == this) return;
    FreeAll();
    // The entries are moved, not copied: Source is empty from here on.
    for (TSObject* item : Source.DeleteAll()) {
        std::unique_ptr<TSObject> owned(item);
        // a sorted target may refuse an entry; the refused entry is then freed here
        Insert(owned);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Sorted lists

namespace {

// Typed as an object pointer so that a TSortKey made from it holds that alternative, the one
// IsNoneKey looks for.
const TSObject* const NoneKey = nullptr;

// Number and text keys are not none keys, whatever their value: get_if gives null for them, so 0
// or an empty text still goes through Compare.
bool IsNoneKey(const TSortKey& Key) {
    const auto* object = std::get_if<const TSObject*>(&Key);
    return object && *object == nullptr;
}

} // namespace

// Keeps the entries in the order of the file and does not sort them, so Search relies on the file
// having been written in key order. ReadCount is told of 1 trailing byte, the duplicates flag
// behind the entries.
void TSortedCollBase::Load(TSReader& R) {
    FreeAll();
    const quint32 count = ReadCount(R, 1);
    FItems.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        std::unique_ptr<TSObject> item = GetItem(R);
        // Appended directly and not through Insert: FDuplicates is read only after the loop, so
        // Insert would judge equal keys by the old setting. The reserve above has made the room,
        // so push_back does not have to allocate after the release.
        FItems.push_back(item.release());
    }
    FDuplicates = R.ReadBoolean();
}

// Binary search that sets Index in either case: to the match, or to the place where the key would
// have to be inserted. With keys 10, 20, 20, 30 and duplicates allowed, key 20 gives true and
// Index 1, the first of the equals; key 25 gives false and Index 3.
bool TSortedCollBase::Search(const TSortKey& Key, int& Index) const {
    // a none entry (kept from a file) sorts before every key, and equals only the none key
    const bool noneKey = IsNoneKey(Key);
    int lo = 0;
    int hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const TSObject* entry = FItems[size_t(mid)];
        // Negative when the entry sorts before the key. KeyOf and Compare are called only when
        // both sides are real, so they never get a none entry or the none key from here.
        int c;
        if (!entry)
            c = noneKey ? 0 : -1;
        else if (noneKey)
            c = 1;
        else
            c = Compare(KeyOf(entry), Key);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // hi is already mid - 1, so this ends the loop with Index at the match. With
                // duplicates the search goes on to the left for the first equal entry.
                if (!FDuplicates) lo = mid;
            }
        }
    }
    Index = lo;
    return found;
}

bool TSortedCollBase::Insert(std::unique_ptr<TSObject>& Item) {
    int index = 0;
    // A none item gets the none key and therefore lands at the front of the list.
    const TSortKey key = Item ? KeyOf(Item.get()) : TSortKey(NoneKey);
    // Search must run first because it sets index. On refusal Item is left untouched and still
    // owns the entry. An allowed duplicate goes in before the entries with an equal key.
    if (Search(key, index) && !FDuplicates) return false;
    FItems.insert(FItems.begin() + index, Item.release());
    return true;
}

// Without duplicates the key alone decides: the result is the index of the entry with an equal
// key, even if that is another object. With duplicates the scan starts at the first equal entry
// and compares addresses.
int TSortedCollBase::IndexOf(const TSObject* Item) const {
    int index = 0;
    const TSortKey key = Item ? KeyOf(Item) : TSortKey(NoneKey);
    if (!Search(key, index)) return -1;
    if (FDuplicates)
        while (index < Count() && FItems[size_t(index)] != Item) ++index;
    // The scan stops at Count() when the object itself is not in the list, which becomes -1.
    return index < Count() ? index : -1;
}

// The flag is set while the list is still empty, so it governs every Insert; a later Load replaces
// it with the stored one.
std::unique_ptr<TSortedColl> TSortedColl::Create(bool AllowDuplicates) {
    auto list = NewOlderObject<TSortedColl>();
    list->FDuplicates = AllowDuplicates;
    return list;
}

std::unique_ptr<TSortedByStringColl> TSortedByStringColl::Create(bool AllowDuplicates) {
    auto list = NewOlderObject<TSortedByStringColl>();
    list->FDuplicates = AllowDuplicates;
    return list;
}

// ---------------------------------------------------------------------------------------------------------------
// Files

std::unique_ptr<TSObject> LoadStreamObjectFromFile(const TSTMIdf& AIdf, const QString& AFileName,
                                                   quint16 AReadErrorText) {
    // The outer handler also catches what the inner ones raise again, so a failed header check or
    // read first gets its own text and then text 1686 with the file name.
    try {
        // The file is opened under the resolved path, while the messages name it as the caller
        // gave it.
        const QString path = ResolveFileCase(AFileName);
        if (!QFileInfo(path).isFile()) throw EQuarvoError::CreateRes(1626);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateRes(1626);
        TQuarvoStream stream;
        // The stream works on its own copy of the content, so the file is closed before anything
        // in it is checked or parsed.
        stream.CopyFrom(file, 0);
        file.close();
        try {
            // Checked against AIdf before any object is built, so a file of another kind fails
            // here with the file name in the message.
            stream.CheckStream(AIdf);
        } catch (const std::exception& E) {
            ReRaiseWithMessageRes(E, 2, 1629, {AFileName}, TQuarvoErrorCategorie::EC_IOError, -1);
        }
        try {
            // the header's first word is the root's class number: the root reads the header again as its start
            stream.SetPosition(0);
            // The caller owns the root and has to test its class, since the result is a plain
            // TSObject.
            return stream.Get();
        } catch (const std::exception& E) {
            ReRaiseWithMessageRes(E, 1, AReadErrorText, {}, TQuarvoErrorCategorie::EC_IOError, -1);
        }
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1686, {AFileName}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
}

} // namespace quarvo
