#include "platform/StringList.h"

#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"

#include <QCollator>
#include <QFile>
#include <QIODevice>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <numeric>
#include <utility>

namespace quarvo {

namespace {

EListError SortedListError() {
    return EListError(QStringLiteral("Operation not allowed on sorted list"));
}

QCollator MakeCollator(Qt::CaseSensitivity Sensitivity) {
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Sensitivity);
    return collator;
}

// The locale-aware comparison of the system locale (AnsiCompareStr / AnsiCompareText). One collator per thread:
// building one is costly, and a collator is not safe to share between threads.
int LocaleCompare(const QString& S1, const QString& S2, bool CaseSensitive) {
    thread_local const QCollator sensitive = MakeCollator(Qt::CaseSensitive);
    thread_local const QCollator insensitive = MakeCollator(Qt::CaseInsensitive);
    return (CaseSensitive ? sensitive : insensitive).compare(S1, S2);
}

// Characters that separate delimited items unless the delimiter is strict: blanks and control characters.
bool IsBlank(QChar C) {
    return C.unicode() <= ' ';
}

QString QuotedStr(const QString& S, QChar Quote) {
    QString result;
    result.reserve(S.size() + 2);
    result += Quote;
    for (QChar c : S) {
        result += c;
        if (c == Quote) result += Quote;
    }
    result += Quote;
    return result;
}

// Reads a quoted item starting at the opening quote: doubled quotes stand for one, the item ends after the closing
// quote, or at the end of the text when the quote is never closed.
QString ExtractQuotedStr(const QChar*& P, const QChar* End, QChar Quote) {
    QString result;
    ++P;
    while (P < End) {
        if (*P == Quote) {
            if (P + 1 < End && P[1] == Quote) {
                result += Quote;
                P += 2;
                continue;
            }
            ++P;
            break;
        }
        result += *P++;
    }
    return result;
}

QString JoinDelimited(const TStringList& List, QChar Delimiter, QChar Quote, bool Strict) {
    const bool quoting = !Quote.isNull();
    if (List.Count() == 1 && List[0].isEmpty()) return quoting ? QString(2, Quote) : QString();
    const auto needsQuotes = [&](const QString& S) {
        return std::any_of(S.cbegin(), S.cend(),
                           [&](QChar c) { return c == Quote || c == Delimiter || (!Strict && IsBlank(c)); });
    };
    QString result;
    for (int i = 0; i < List.Count(); ++i) {
        if (i > 0) result += Delimiter;
        const QString& s = List[i];
        result += quoting && needsQuotes(s) ? QuotedStr(s, Quote) : s;
    }
    return result;
}

QString DecodeText(const QByteArray& Bytes) {
    const QByteArrayView view(Bytes);
    if (view.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(view.sliced(3));
    if (view.startsWith("\xFF\xFE")) return QStringDecoder(QStringConverter::Utf16LE).decode(view.sliced(2));
    if (view.startsWith("\xFE\xFF")) return QStringDecoder(QStringConverter::Utf16BE).decode(view.sliced(2));
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError()) return text;
    return DecodeAnsi(Bytes, SystemAnsiCodePage());
}

} // namespace

// ---- construction, copies ---------------------------------------------------------------------------------------

TStringList::TStringList() = default;

TStringList::TStringList(bool OwnsObjects) : FOwnsObjects(OwnsObjects) {}

TStringList::TStringList(const TStringList& Other) : TObject(), FList(Other.FList) {
    CopySettings(Other);
}

TStringList::TStringList(TStringList&& Other) noexcept
    : TObject(), OnChange(std::move(Other.OnChange)), OnChanging(std::move(Other.OnChanging)),
      FList(std::exchange(Other.FList, {})), FOwnsObjects(std::exchange(Other.FOwnsObjects, false)),
      FUpdateCount(std::exchange(Other.FUpdateCount, 0)) {
    CopySettings(Other);
}

TStringList& TStringList::operator=(const TStringList& Other) {
    Assign(Other);
    return *this;
}

TStringList& TStringList::operator=(TStringList&& Other) {
    if (&Other == this) return *this;
    Update([&] {
        std::vector<TStringItem> old = std::exchange(FList, std::exchange(Other.FList, {}));
        FreeObjects(old);
        FOwnsObjects = std::exchange(Other.FOwnsObjects, false);
        CopySettings(Other);
    });
    return *this;
}

TStringList::~TStringList() {
    FreeObjects(FList);
}

void TStringList::CopySettings(const TStringList& Source) {
    FSorted = Source.FSorted;
    FDuplicates = Source.FDuplicates;
    FCaseSensitive = Source.FCaseSensitive;
    FStrictDelimiter = Source.FStrictDelimiter;
    FDelimiter = Source.FDelimiter;
    FQuoteChar = Source.FQuoteChar;
    FNameValueSeparator = Source.FNameValueSeparator;
    FLineBreak = Source.FLineBreak;
}

void TStringList::FreeObjects(std::vector<TStringItem>& Items) const {
    if (!FOwnsObjects) return;
    for (TStringItem& item : Items) delete std::exchange(item.FObject, nullptr);
}

void TStringList::Assign(const TStringList& Source) {
    if (&Source == this) return;
    Update([&] {
        std::vector<TStringItem> old = std::exchange(FList, Source.FList);
        FreeObjects(old);
        CopySettings(Source);
    });
}

void TStringList::AddStrings(const TStringList& Strings) {
    // A copy, so that adding a list to itself (sorted, even) reads the lines as they were.
    const std::vector<TStringItem> items = Strings.FList;
    Update([&] {
        for (const TStringItem& item : items) AddItem(item);
    });
}

// ---- change notification ----------------------------------------------------------------------------------------

void TStringList::Changing() {
    if (FUpdateCount == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
    if (FUpdateCount == 0 && OnChange) OnChange(this);
}

void TStringList::BeginUpdate() {
    if (FUpdateCount == 0) Changing();
    ++FUpdateCount;
}

void TStringList::EndUpdate() {
    if (FUpdateCount == 0) return;   // unmatched: would otherwise silence every later notification
    --FUpdateCount;
    if (FUpdateCount == 0) Changed();
}

// BeginUpdate, body, EndUpdate also when the body raises.
template <class Body>
void TStringList::Update(Body&& body) {
    BeginUpdate();
    try {
        body();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// ---- lines and object slots -------------------------------------------------------------------------------------

void TStringList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) throw ListIndexError(Index);
}

const QString& TStringList::Strings(int Index) const {
    CheckIndex(Index);
    return FList[Index].FString;
}

void TStringList::SetStrings(int Index, const QString& S) {
    if (FSorted) throw SortedListError();
    CheckIndex(Index);
    Changing();
    FList[Index].FString = S;
    Changed();
}

TObject* TStringList::Objects(int Index) const {
    CheckIndex(Index);
    return FList[Index].FObject;
}

void TStringList::SetObjects(int Index, TObject* AObject) {
    CheckIndex(Index);
    Changing();
    FList[Index].FObject = AObject;
    FList[Index].FInt = 0;
    Changed();
}

int TStringList::ObjectInt(int Index) const {
    CheckIndex(Index);
    return FList[Index].FInt;
}

int TStringList::AddItem(TStringItem Item) {
    int index = Count();
    if (FSorted && Find(Item.FString, index)) {
        switch (FDuplicates) {
        case TDuplicates::dupIgnore:
            return index;
        case TDuplicates::dupError:
            throw DuplicatesNotAllowedError();
        default:
            break;
        }
    }
    InsertItem(index, std::move(Item));
    return index;
}

void TStringList::InsertItem(int Index, TStringItem Item) {
    Changing();
    FList.insert(FList.begin() + Index, std::move(Item));
    Changed();
}

int TStringList::Add(const QString& S) {
    return AddItem({S});
}

int TStringList::AddObject(const QString& S, TObject* AObject) {
    return AddItem({S, AObject});
}

int TStringList::AddObjectInt(const QString& S, int Value) {
    return AddItem({S, nullptr, Value});
}

void TStringList::Insert(int Index, const QString& S) {
    InsertObject(Index, S, nullptr);
}

void TStringList::InsertObject(int Index, const QString& S, TObject* AObject) {
    if (FSorted) throw SortedListError();
    if (Index < 0 || Index > Count()) throw ListIndexError(Index);
    InsertItem(Index, {S, AObject});
}

void TStringList::Delete(int Index) {
    CheckIndex(Index);
    Changing();
    TObject* object = FList[Index].FObject;
    FList.erase(FList.begin() + Index);
    if (FOwnsObjects) delete object;   // after the removal, as the list no longer shows it
    Changed();
}

void TStringList::Clear() {
    if (FList.empty()) return;
    Changing();
    std::vector<TStringItem> old = std::exchange(FList, {});
    FreeObjects(old);
    Changed();
}

void TStringList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    std::swap(FList[Index1], FList[Index2]);
    Changed();
}

void TStringList::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    // All checks come first: a failure half-way would lose the line.
    if (FSorted) throw SortedListError();
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    Changing();
    const auto first = FList.begin();
    if (CurIndex < NewIndex)
        std::rotate(first + CurIndex, first + CurIndex + 1, first + NewIndex + 1);
    else
        std::rotate(first + NewIndex, first + CurIndex, first + CurIndex + 1);
    Changed();
}

// ---- searching --------------------------------------------------------------------------------------------------

int TStringList::CompareStrings(const QString& S1, const QString& S2) const {
    return LocaleCompare(S1, S2, FCaseSensitive);
}

bool TStringList::Find(const QString& S, int& Index) const {
    bool found = false;
    int low = 0;
    int high = Count() - 1;
    while (low <= high) {
        const int i = (low + high) / 2;
        const int c = CompareStrings(FList[i].FString, S);
        if (c < 0) {
            low = i + 1;
        } else {
            high = i - 1;
            if (c == 0) {
                found = true;
                if (FDuplicates != TDuplicates::dupAccept) low = i;
            }
        }
    }
    Index = low;
    return found;
}

int TStringList::IndexOf(const QString& S) const {
    if (FSorted) {
        int index = -1;
        return Find(S, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FList[i].FString, S) == 0) return i;
    return -1;
}

int TStringList::IndexOfName(const QString& Name) const {
    for (int i = 0; i < Count(); ++i) {
        const QString& s = FList[i].FString;
        const qsizetype p = s.indexOf(FNameValueSeparator);
        if (p >= 0 && CompareStrings(s.left(p), Name) == 0) return i;
    }
    return -1;
}

int TStringList::IndexOfObject(const TObject* AObject) const {
    for (int i = 0; i < Count(); ++i)
        if (FList[i].FObject == AObject) return i;
    return -1;
}

// ---- name=value lines -------------------------------------------------------------------------------------------

QString TStringList::Names(int Index) const {
    const QString& s = Strings(Index);
    const qsizetype p = s.indexOf(FNameValueSeparator);
    return p >= 0 ? s.left(p) : QString();
}

QString TStringList::ValueFromIndex(int Index) const {
    if (Index < 0) return {};
    const QString& s = Strings(Index);
    const qsizetype p = s.indexOf(FNameValueSeparator);
    return p >= 0 ? s.mid(p + 1) : QString();
}

void TStringList::SetValueFromIndex(int Index, const QString& Value) {
    if (Value.isEmpty()) {
        if (Index >= 0) Delete(Index);
        return;
    }
    if (FSorted) throw SortedListError();
    if (Index < 0)
        Add(FNameValueSeparator + Value);
    else
        SetStrings(Index, Names(Index) + FNameValueSeparator + Value);
}

QString TStringList::Values(const QString& Name) const {
    const int i = IndexOfName(Name);
    return i >= 0 ? ValueFromIndex(i) : QString();
}

void TStringList::SetValues(const QString& Name, const QString& Value) {
    const int i = IndexOfName(Name);
    if (Value.isEmpty()) {
        if (i >= 0) Delete(i);
        return;
    }
    if (FSorted) throw SortedListError();
    const QString line = Name + FNameValueSeparator + Value;
    if (i < 0)
        Add(line);
    else
        SetStrings(i, line);
}

// ---- line and delimited texts -----------------------------------------------------------------------------------

QString TStringList::Text() const {
    qsizetype size = 0;
    for (const TStringItem& item : FList) size += item.FString.size() + FLineBreak.size();
    QString result;
    result.reserve(size);
    for (const TStringItem& item : FList) {
        result += item.FString;
        result += FLineBreak;
    }
    return result;
}

void TStringList::SetText(const QString& Value) {
    Update([&] {
        Clear();
        if (FLineBreak == QLatin1String("\r\n")) {
            const QChar* p = Value.constData();
            const QChar* const end = p + Value.size();
            while (p < end) {
                const QChar* start = p;
                while (p < end && *p != QLatin1Char('\r') && *p != QLatin1Char('\n')) ++p;
                Add(QString(start, p - start));
                if (p < end && *p == QLatin1Char('\r')) ++p;
                if (p < end && *p == QLatin1Char('\n')) ++p;
            }
        } else if (FLineBreak.isEmpty()) {
            if (!Value.isEmpty()) Add(Value);
        } else {
            qsizetype pos = 0;
            while (pos < Value.size()) {
                const qsizetype lb = Value.indexOf(FLineBreak, pos);
                if (lb < 0) {
                    Add(Value.mid(pos));
                    break;
                }
                Add(Value.mid(pos, lb - pos));
                pos = lb + FLineBreak.size();
            }
        }
    });
}

QString TStringList::DelimitedText() const {
    return JoinDelimited(*this, FDelimiter, FQuoteChar, FStrictDelimiter);
}

QString TStringList::CommaText() const {
    return JoinDelimited(*this, QLatin1Char(','), QLatin1Char('"'), FStrictDelimiter);
}

void TStringList::SetDelimitedText(const QString& Value) {
    SplitDelimited(Value, FDelimiter, FQuoteChar);
}

void TStringList::SetCommaText(const QString& Value) {
    SplitDelimited(Value, QLatin1Char(','), QLatin1Char('"'));
}

void TStringList::SplitDelimited(const QString& Value, QChar Delimiter, QChar Quote) {
    const bool strict = FStrictDelimiter;
    Update([&] {
        Clear();
        const QChar* p = Value.constData();
        const QChar* const end = p + Value.size();
        const auto skipBlanks = [&] {
            if (!strict)
                while (p < end && IsBlank(*p)) ++p;
        };
        skipBlanks();
        while (p < end) {
            if (!Quote.isNull() && *p == Quote) {
                Add(ExtractQuotedStr(p, end, Quote));
            } else {
                const QChar* start = p;
                while (p < end && (strict || !IsBlank(*p)) && *p != Delimiter) ++p;
                Add(QString(start, p - start));
            }
            skipBlanks();
            if (p < end && *p == Delimiter) {
                if (p + 1 == end) Add(QString());   // a final delimiter ends in an empty item
                ++p;
                skipBlanks();
            }
        }
    });
}

// ---- sorting ----------------------------------------------------------------------------------------------------

void TStringList::SetSorted(bool Value) {
    if (FSorted == Value) return;
    if (Value) Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    if (FCaseSensitive == Value) return;
    FCaseSensitive = Value;
    if (FSorted) {
        FSorted = false;
        SetSorted(true);
    }
}

void TStringList::Sort() {
    CustomSort([](TStringList& List, int Index1, int Index2) {
        return List.CompareStrings(List.FList[Index1].FString, List.FList[Index2].FString);
    });
}

void TStringList::CustomSort(const TStringListSortCompare& Compare) {
    if (FSorted || Count() <= 1) return;
    Changing();
    // A list already in order stays as it is (a stable sort would not move it): one pass finds that out.
    bool ordered = true;
    for (int i = 1; i < Count() && ordered; ++i) ordered = Compare(*this, i - 1, i) <= 0;
    if (ordered) {
        Changed();
        return;
    }
    // The comparison sees the list unchanged while the order is worked out on indexes.
    std::vector<int> order(FList.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Compare(*this, a, b) < 0; });
    std::vector<TStringItem> sorted;
    sorted.reserve(FList.size());
    for (int i : order) sorted.push_back(std::move(FList[i]));
    FList = std::move(sorted);
    Changed();
}

// ---- files and streams ------------------------------------------------------------------------------------------

void TStringList::LoadFromStream(QIODevice& Stream) {
    SetText(DecodeText(Stream.readAll()));
}

void TStringList::SaveToStream(QIODevice& Stream) const {
    const QByteArray bytes = Text().toUtf8();
    if (Stream.write(bytes) != bytes.size()) throw EWriteError();
}

void TStringList::LoadFromFile(const QString& FileName) {
    QFile file(ResolveFileCase(FileName));
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()));
    LoadFromStream(file);
}

void TStringList::SaveToFile(const QString& FileName) const {
    SaveFileReplacing(FileName, [this](QIODevice& File) { SaveToStream(File); });
}

// ---- Qt boundaries ----------------------------------------------------------------------------------------------

QStringList TStringList::ToQStringList() const {
    QStringList result;
    result.reserve(Count());
    for (const TStringItem& item : FList) result.append(item.FString);
    return result;
}

TStringList TStringList::FromQStringList(const QStringList& List) {
    TStringList result;
    result.FList.reserve(List.size());
    for (const QString& s : List) result.FList.push_back({s});
    return result;
}

} // namespace quarvo
