// TQ_Quarvo: child collections: the items of a collection, adding, moving and removing them. The class is declared in
// TQ_Quarvo.h; TQ_Quarvo.cpp says how its definition is spread over the TQ_Quarvo*.cpp files.
#include "core/TQ_Quarvo.h"

#include "base/QuarvoIdentifiers.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_QuarvoDetail.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"

namespace quarvo {

using namespace detail;

// ---------------------------------------------------------------------------------------------------------------
// Child collections

namespace {

bool NamesMatch(const QString& A, const QString& B, bool IgnoreCase) {
    return IgnoreCase ? SameText(A, B) : A == B;
}

// An empty sorted list that ignores repetitions; without CaseSensitive it compares locale-aware, ignoring case.
void PrepareUniqueList(TStringList& AList, bool CaseSensitive) {
    AList.SetCaseSensitive(CaseSensitive);
    AList.SetDuplicates(TDuplicates::dupIgnore);
    AList.SetSorted(true);
}

// The integer values of property N of the children, repetitions kept.
void CollectIDs(const TQ_Quarvo* Owner, int PropertyIdent, TQuarvoIntegerCollection& IDs) {
    for (int i = 0; i < Owner->Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(Owner, i)) IDs.Add(item->GetPVInt32(PropertyIdent));
}

} // namespace

void TQ_Quarvo::LoadClassCollection(TQ_QuarvoClass ItemClass) {
    if (!FLoadedQuarvo) return;
    const bool anyClass = ItemClass == TQ_Quarvo::Class();
    int taken = 0;
    ReserveItems(Count() + FLoadedQuarvo->Count());
    // the class of the last class number: the items of a collection mostly share one
    quint16 lastClassID = 0;
    TQ_QuarvoClass lastClass = nullptr;
    const std::vector<TQ_Object*>& stored = FLoadedQuarvo->Items();
    std::vector<TQ_Object*> spareList;
    for (int i = 0; i < FLoadedQuarvo->Count(); ++i) {
        // the nodes lie apart in memory, and the declaration reads all of a node: every line of the one after next
        // is fetched ahead
        if (size_t(i) + 2 < stored.size()) {
            const char* ahead = reinterpret_cast<const char*>(stored[size_t(i) + 2]);
            for (size_t offset = 0; offset < sizeof(TQ_QuarvoLoaded); offset += 64) __builtin_prefetch(ahead + offset);
        }
        TQ_Object* storedItem = stored[size_t(i)];
        // the class information answers at the first step: a loaded node is of that class itself
        if (!storedItem || !storedItem->InheritsFrom(TQ_QuarvoLoaded::Class())) continue;
        auto* node = static_cast<TQ_QuarvoLoaded*>(storedItem);
        if (!lastClass || node->LoadedQuarvoClassID != lastClassID) {
            lastClassID = node->LoadedQuarvoClassID;
            lastClass = QuarvoClassRegistry().GetQuarvoClass(lastClassID);
        }
        const TQ_QuarvoClass cls = lastClass;
        if (!cls || (!anyClass && cls != ItemClass)) continue;
        // the node is read by this item's declaration only: it is freed right after it, and the object takes over
        // the memory of its list
        const auto used = FLoadedQuarvo->TakeStoredItem(i, TQ_QuarvoLoaded::Class());
        auto item = CreateLoadedNode(cls, node, this, &spareList);
        TakeBackList(*node, spareList);
        item->FIdent = 0;
        item->SortID = ++taken;
        AppendItem(std::move(item));
    }
}

void TQ_Quarvo::InitPropertyCollection(TQ_PropertyClass PropertyClass) {
    if (!FLoadedQuarvo || !PropertyClass) return;
    ReserveItems(Count() + FLoadedQuarvo->Count());
    // the stored values of the class move over
    for (int i = 0; i < FLoadedQuarvo->Count(); ++i)
        if (auto stored = FLoadedQuarvo->TakeStoredItem(i, PropertyClass)) AppendItem(std::move(stored));
}

TQ_Quarvo* TQ_Quarvo::AddClassToCollection(TQ_QuarvoClass ItemClass) {
    if (!ItemClass) return nullptr;
    InitQuarvoClass(ItemClass, 0, Count() + 1);
    auto* item = static_cast<TQ_Quarvo*>(FItems.back());
    item->AfterAddCollectionItem();
    return item;
}

TQ_Quarvo* TQ_Quarvo::AddClassToCollection(quint16 ClassGUID) {
    return AddClassToCollection(QuarvoClassRegistry().GetQuarvoClass(ClassGUID));
}

TQ_Quarvo* TQ_Quarvo::InsertClassToCollection(int Index, TQ_QuarvoClass ItemClass) {
    TQ_Quarvo* item = AddClassToCollection(ItemClass);
    if (!item) return nullptr;
    if (Index >= 0 && Index < Count()) MoveItem(Count() - 1, Index);
    SetSortIDsByOrder();
    return item;
}

TQ_Quarvo* TQ_Quarvo::AddClassCopyToCollection(const TQ_Quarvo* Source) {
    if (!Source) return nullptr;
    TQ_Quarvo* item = AddClassToCollection(Source->ClassType());
    item->AssignClass(Source);
    return item;
}

TQ_Quarvo* TQ_Quarvo::InsertClassCopyToCollection(int Index, const TQ_Quarvo* Source) {
    if (!Source) return nullptr;
    TQ_Quarvo* item = InsertClassToCollection(Index, Source->ClassType());
    item->AssignClass(Source);
    return item;
}

void TQ_Quarvo::AddCollectionClassItems(const TQ_Quarvo* Source) {
    if (!Source) return;
    // the count of the start: a source that is this collection does not copy its new copies again
    const int n = Source->Count();
    for (int i = 0; i < n; ++i)
        if (TQ_Quarvo* item = ChildAt(Source, i)) AddClassCopyToCollection(item);
}

void TQ_Quarvo::AddCollectionClassItemsNoDuplicateByProperty(const TQ_Quarvo* Source, int PropertyIdent) {
    if (!Source) return;
    const int n = Source->Count();
    for (int i = 0; i < n; ++i) {
        TQ_Quarvo* item = ChildAt(Source, i);
        if (item && !CollectionClassItemByValue(PropertyIdent, item->GetPropertyValueEnum(PropertyIdent)))
            AddClassCopyToCollection(item);
    }
}

void TQ_Quarvo::InsertCollectionClassItems(const TQ_Quarvo* Source) {
    // the same list twice would hold every item twice and free it twice
    if (!Source || Source == this) return;
    for (TQ_Object* item : Source->FItems) AddToCollector(item);
}

void TQ_Quarvo::MoveCollectionClassItems(TQ_Quarvo* Source) {
    if (!Source || Source == this) return;
    DeleteAll();
    InsertCollectionClassItems(Source);
    Source->DeleteAll();
}

void TQ_Quarvo::MoveCollectionItems(TQ_Quarvo* Source) {
    if (!Source || Source == this) return;
    // Source's items are taken before the own items are freed: Source may be one of them.
    std::vector<TQ_Object*> items;
    items.swap(Source->FItems);
    Source->NoteItemsChanged();
    FreeAll();
    for (TQ_Object* item : items) {
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) child->ParentQuarvo = this;
        Insert(std::unique_ptr<TQ_Object>(item));
    }
}

void TQ_Quarvo::MoveCollectionItemFrom(TQ_Quarvo* Source, TQ_Object* Item) {
    if (!Source || !Item) return;
    const int i = Source->IndexOf(Item);
    if (i < 0) return;
    std::unique_ptr<TQ_Object> taken(Source->AtDelete(i));
    if (auto* child = dynamic_cast<TQ_Quarvo*>(Item)) child->ParentQuarvo = this;
    Insert(std::move(taken));
}

void TQ_Quarvo::MoveCollectionItemFrom(TQ_Quarvo* Source, int Index) {
    if (Source && Index >= 0 && Index < Source->Count()) MoveCollectionItemFrom(Source, Source->FItems[size_t(Index)]);
}

void TQ_Quarvo::AddToCollector(TQ_Object* Item) {
    if (!Item) return;
    FItems.push_back(Item);
    NoteItemsChanged();
}

std::unique_ptr<TQ_Quarvo> TQ_Quarvo::CreateCopy() const {
    auto copy = CreateBare(ClassType(), ParentQuarvo);
    copy->InitRuntime();
    copy->AssignClass(this);
    return copy;
}

TQ_Property* TQ_Quarvo::AddPropertyCollectionItem(TQ_PropertyClass PropertyClass, int Index) {
    if (!PropertyClass) return nullptr;
    auto item = TQ_Property::NewProperty(PropertyClass, 0);
    TQ_Property* raw = item.get();
    if (Index < 0 || Index > Count())
        Insert(std::move(item));
    else
        AtInsert(Index, std::move(item));
    return raw;
}

std::unique_ptr<TQ_Quarvo> TQ_Quarvo::AddImportClassToCollection() {
    return ImportQuarvoClass();
}

void TQ_Quarvo::FreeCollectionItem(TQ_Object* Item) {
    const int i = IndexOf(Item);
    if (i < 0) return;
    AtFree(i);
    SetSortIDsByOrder();
}

void TQ_Quarvo::RemoveFromCollection() {
    if (TQ_Quarvo* parent = ParentQuarvo) parent->FreeCollectionItem(this);
}

void TQ_Quarvo::RemoveCollectionClassItemByValue(int PropertyIdent, const QVariant& Value) {
    for (int i = 0; i < Count();) {
        TQ_Quarvo* item = ChildAt(this, i);
        if (item && VarEquals(item->GetPropertyValueEnum(PropertyIdent), Value))
            AtFree(i);
        else
            ++i;
    }
}

void TQ_Quarvo::RemoveDuplicateCollectionItems() {
    for (int i = 0; i < Count();) {
        TQ_Quarvo* item = ChildAt(this, i);
        if (item && item->IsDuplicateCollectionItem())
            AtFree(i);
        else
            ++i;
    }
}

void TQ_Quarvo::AfterNewUserCollectionItem() {
    AfterUserAddCollectionItem();
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* child = ChildAt(this, i)) child->AfterNewUserCollectionItem();
}

TQ_QuarvoClass TQ_Quarvo::CollectionClassType() const {
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.CollectionClass;
}

TQ_PropertyClass TQ_Quarvo::CollectionPropertyClass() const {
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.PropertyClass;
}

bool TQ_Quarvo::CollectionOrderImportant() const {
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.OrderImportant;
}

QString TQ_Quarvo::CollectionClassUserClassName() const {
    const TQ_QuarvoClass cls = CollectionClassType();
    if (!cls) return QString();
    return CreateRoot(cls)->GetClipboardName();
}

TQ_Quarvo* TQ_Quarvo::CollectionItemClass(int Index) const {
    return Index >= 0 && Index < Count() ? ChildAt(this, Index) : nullptr;
}

TQ_Quarvo* TQ_Quarvo::GetLastCollectionItem() const {
    return CollectionItemClass(Count() - 1);
}

int TQ_Quarvo::CollectionIndex() const {
    return ParentQuarvo ? ParentQuarvo->IndexOf(this) : -1;
}

bool TQ_Quarvo::IsLastCollectionItem() const {
    return ParentQuarvo && !ParentQuarvo->FItems.empty() && ParentQuarvo->FItems.back() == this;
}

TQ_Quarvo* TQ_Quarvo::NextElement() const {
    const int i = CollectionIndex();
    return i >= 0 ? ParentQuarvo->CollectionItemClass(i + 1) : nullptr;
}

QString TQ_Quarvo::CollectionItemName(int Index) const {
    const TQ_Quarvo* item = CollectionItemClass(Index);
    return item ? item->GetUserClassName() : QString();
}

void TQ_Quarvo::GetCollectionItemNames(TStringList& AList) const {
    GetCollectionItemNamesAndObjects(AList, -1, -1, 0);
}

void TQ_Quarvo::GetCollectionItemNamesAndObjects(TStringList& AList, int ADescIdent, int ACheckIdent,
                                                 int ACheckBit) const {
    InListUpdate(AList, [&] {
        AList.Clear();
        for (int i = 0; i < Count(); ++i) {
            TQ_Quarvo* item = ChildAt(this, i);
            if (!item || (ACheckIdent >= 0 && !item->GetItemOption(ACheckIdent, ACheckBit))) continue;
            AList.AddObject(ADescIdent >= 0 ? item->UserClassNameWithDesc(ADescIdent) : item->GetUserClassName(), item);
        }
    });
}

void TQ_Quarvo::GetCollectionPropertyNames(int PropertyIdent, TStringList& AList, bool WithObjects) const {
    InListUpdate(AList, [&] {
        AList.Clear();
        for (int i = 0; i < Count(); ++i)
            if (TQ_Quarvo* item = ChildAt(this, i)) {
                if (WithObjects)
                    AList.AddObject(item->GetPVString(PropertyIdent), item);
                else
                    AList.Add(item->GetPVString(PropertyIdent));
            }
    });
}

int TQ_Quarvo::CountChildClasses(TQ_QuarvoClass AClass) const {
    int n = 0;
    if (AClass)
        for (int i = 0; i < Count(); ++i)
            if (TQ_Quarvo* item = ChildAt(this, i); item && item->InheritsFrom(AClass)) ++n;
    return n;
}

int TQ_Quarvo::CollectionItemCountByName(const QString& AName, bool IgnoreCase) const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(this, i); item && NamesMatch(item->GetUserClassName(), AName, IgnoreCase)) ++n;
    return n;
}

int TQ_Quarvo::CollectionItemIndexByName(const QString& AName, bool IgnoreCase) const {
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(this, i); item && NamesMatch(item->GetUserClassName(), AName, IgnoreCase))
            return i;
    return -1;
}

TQ_Quarvo* TQ_Quarvo::CollectionClassItemByName(const QString& AName, bool IgnoreCase) const {
    return CollectionItemClass(CollectionItemIndexByName(AName, IgnoreCase));
}

int TQ_Quarvo::CollectionClassItemIndexByValue(int PropertyIdent, const QVariant& Value) const {
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(this, i); item && VarEquals(item->GetPropertyValueEnum(PropertyIdent), Value))
            return i;
    return -1;
}

TQ_Quarvo* TQ_Quarvo::CollectionClassItemByValue(int PropertyIdent, const QVariant& Value) const {
    return CollectionItemClass(CollectionClassItemIndexByValue(PropertyIdent, Value));
}

QString TQ_Quarvo::CollectionClassItemUserClassnameByValue(int PropertyIdent, const QVariant& Value) const {
    const TQ_Quarvo* item = CollectionClassItemByValue(PropertyIdent, Value);
    return item ? item->GetUserClassName() : QString();
}

void TQ_Quarvo::CollectionGetCollectionByValue(int PropertyIdent, const QVariant& Value,
                                               TQuarvoObjectCollection* Target) const {
    if (!Target) return;
    Target->DeleteAll();
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(this, i); item && VarEquals(item->GetPropertyValueEnum(PropertyIdent), Value))
            Target->AddToCollector(item);
}

void TQ_Quarvo::CollectionGetCollectionByValue(int PropertyIdent, const QVariant& Value, TQ_Quarvo* Target) const {
    if (!Target) return;
    std::vector<const TQ_Quarvo*> matches;
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(this, i); item && VarEquals(item->GetPropertyValueEnum(PropertyIdent), Value))
            matches.push_back(item);
    // A target that is this collection or one of its ancestors frees the matches with its items: copy from
    // snapshots taken before.
    std::vector<std::unique_ptr<TQ_Quarvo>> snapshots;
    if (IsSameOrAncestor(Target, this))
        for (const TQ_Quarvo*& item : matches) {
            snapshots.push_back(item->CreateRootClassCopy());
            item = snapshots.back().get();
        }
    Target->FreeAll();
    for (const TQ_Quarvo* item : matches) Target->AddClassCopyToCollection(item);
}

int TQ_Quarvo::CollectionClassItemIndexByStringValue(int PropertyIdent, const QString& AValue,
                                                     TStringSearchType StringSearchType) const {
    const bool ignoreCase = StringSearchType == TStringSearchType::stst_IgnoreCase;
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(this, i);
            item && NamesMatch(item->GetPVString(PropertyIdent), AValue, ignoreCase))
            return i;
    return -1;
}

TQ_Quarvo* TQ_Quarvo::CollectionClassItemByStringValue(int PropertyIdent, const QString& AValue,
                                                       TStringSearchType StringSearchType) const {
    return CollectionItemClass(CollectionClassItemIndexByStringValue(PropertyIdent, AValue, StringSearchType));
}

TQ_Quarvo* TQ_Quarvo::CollectionClassItemByClassType(TQ_QuarvoClass AClass) const {
    if (!AClass) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(this, i); item && item->InheritsFrom(AClass)) return item;
    return nullptr;
}

TQ_Quarvo* TQ_Quarvo::CollectionClassItemByClassGUID(quint16 ClassGUID) const {
    return CollectionClassItemByClassType(QuarvoClassRegistry().GetQuarvoClass(ClassGUID));
}

TQ_Quarvo* TQ_Quarvo::CollectionClassItemBestMatch(const QString& ASearchString, bool IgnoreCase) const {
    const QString search = IgnoreCase ? AnsiUpperCase(ASearchString) : ASearchString;
    double bestScore = 2147483647.0;
    TQ_Quarvo* candidate = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TQ_Quarvo* item = ChildAt(this, i);
        if (!item) continue;
        const QString name = IgnoreCase ? AnsiUpperCase(item->GetUserClassName()) : item->GetUserClassName();
        // an empty search text is contained nowhere (as Pos finds no empty text)
        if (!search.isEmpty() && name.contains(search)) return item;
        if (name.isEmpty()) continue;
        const double score = double(LevenshteinDistance(search, name)) / double(name.size());
        if (score < bestScore) {
            bestScore = score;
            candidate = item;
        }
    }
    return candidate;
}

bool TQ_Quarvo::CollectionItemNameDuplicate(int PropertyIdent, bool IgnoreCase) const {
    QString duplicateName;
    return CollectionItemNameDuplicate(PropertyIdent, IgnoreCase, duplicateName);
}

bool TQ_Quarvo::CollectionItemNameDuplicate(int PropertyIdent, bool IgnoreCase, QString& DuplicateName) const {
    DuplicateName.clear();
    if (!ParentQuarvo) return false;
    const QString own = GetPVString(PropertyIdent);
    for (int i = 0; i < ParentQuarvo->Count(); ++i) {
        TQ_Quarvo* sibling = ChildAt(ParentQuarvo, i);
        if (!sibling || sibling == this) continue;
        const QString text = sibling->GetPVString(PropertyIdent);
        if (NamesMatch(text, own, IgnoreCase)) {
            DuplicateName = text;
            return true;
        }
    }
    return false;
}

bool TQ_Quarvo::CollectionItemsHasDuplicateName(int PropertyIdent, QString& DuplicateName, bool IgnoreCase) const {
    DuplicateName.clear();
    TStringList seen;
    PrepareUniqueList(seen, !IgnoreCase);
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(this, i)) {
            const QString text = item->GetPVString(PropertyIdent);
            const int before = seen.Count();
            seen.Add(text);
            if (seen.Count() == before) {
                DuplicateName = text;
                return true;
            }
        }
    return false;
}

void TQ_Quarvo::NeedUniqueCollectionItemNames() {
    TStringList names;
    PrepareUniqueList(names, false);
    for (int i = 0; i < Count(); ++i) {
        TQ_Quarvo* item = ChildAt(this, i);
        if (!item) continue;
        const int before = names.Count();
        const QString name = item->GetUniqueCollectionItemName();
        names.Add(name);
        // A repetition tries " (1)", " (2)", ... on the name as read. Of before + 1 candidates at most before can
        // collide with the earlier names, so a class that takes the name as given always gets one; for a class that
        // alters or ignores it the trials end there instead of running for ever.
        for (int k = 1; names.Count() == before && k <= before + 1; ++k) {
            item->SetUniqueCollectionItemName(name + QStringLiteral(" (") + QString::number(k) + QLatin1Char(')'));
            names.Add(item->GetUniqueCollectionItemName());
        }
    }
}

int TQ_Quarvo::NeedUniqueCollectionItemID(int PropertyIdent) const {
    TQuarvoIntegerCollection ids;
    CollectIDs(this, PropertyIdent, ids);
    return ids.GetFirstFreeValue();
}

int TQ_Quarvo::NeedNextFreeCollectionItemID(int PropertyIdent) const {
    TQuarvoIntegerCollection ids;
    CollectIDs(this, PropertyIdent, ids);
    return ids.GetNextFreeValue();
}

bool TQ_Quarvo::IsUniqueCollectionItemID(int PropertyIdent, int ID) const {
    const QVariant id = QVariant::fromValue(qint32(ID));
    int holders = 0;
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(this, i); item && VarEquals(item->GetPropertyValueEnum(PropertyIdent), id))
            ++holders;
    return holders <= 1;
}

bool TQ_Quarvo::CheckCollectionItemIDs(int PropertyIdent, const QString& IDs) const {
    for (const QString& entry : IDs.split(QLatin1Char(','))) {
        const QString part = Trim(entry);
        if (part.isEmpty()) continue;
        const int id = StrToIntDef(part, -1);
        if (!CollectionClassItemByValue(PropertyIdent, QVariant::fromValue(qint32(id)))) return false;
    }
    return true;
}

void TQ_Quarvo::GetCollectionItemIDList(int PropertyIdent, TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* item = ChildAt(this, i))
            AList.Add(item->GetUserClassName() + QStringLiteral(" [") + IntToStr(item->GetPVInt32(PropertyIdent)) +
                      QLatin1Char(']'));
}

QString TQ_Quarvo::CheckUniqueStringProperty(int PropertyIdent) const {
    QString report;
    TStringList seen;
    PrepareUniqueList(seen, false);
    for (int i = 0; i < Count(); ++i) {
        TQ_Quarvo* item = ChildAt(this, i);
        if (!item) continue;
        const QString text = item->GetPVString(PropertyIdent);
        if (seen.IndexOf(text) < 0) {
            seen.Add(text);
            continue;
        }
        report += item->GetUserClassName() + QStringLiteral(": ") + text + QStringLiteral("\r\n");
        if (const TQ_Quarvo* first = CollectionClassItemByValue(PropertyIdent, QVariant::fromValue(text))) {
            const QString line = first->GetUserClassName() + QStringLiteral(": ") + text;
            if (!report.contains(line)) report += line + QStringLiteral("\r\n");
        }
    }
    return report;
}

bool TQ_Quarvo::CheckUniqueClassStringProperty(int PropertyIdent, const QString& ACheckString) const {
    TStringList values;
    BuildClassStringPropertyList(PropertyIdent, values);
    int occurrences = 0;
    for (const QString& value : values)
        if (AnsiSameText(value, ACheckString)) ++occurrences;
    return occurrences < 2;
}

TQ_Quarvo* TQ_Quarvo::FindCollectionCompareItem(TQ_Quarvo* OtherCollection, bool& ItemsEqual) {
    ItemsEqual = false;
    if (!OtherCollection) return nullptr;
    QString ownID;
    const bool byID = CollectionCompareItemID(ownID);
    for (int i = 0; i < OtherCollection->Count(); ++i) {
        TQ_Quarvo* item = ChildAt(OtherCollection, i);
        if (!item || item->Compare_HasCompareInfo()) continue;
        if (byID) {
            QString id;
            if (item->CollectionCompareItemID(id) && id == ownID) {
                ItemsEqual = Compare_ClassContentEqual(item);
                return item;
            }
        } else if (Compare_ClassContentEqual(item)) {
            ItemsEqual = true;
            return item;
        }
    }
    return nullptr;
}

bool TQ_Quarvo::IsDuplicateCollectionItem() {
    if (!ParentQuarvo) return false;
    for (int i = 0; i < ParentQuarvo->Count(); ++i)
        if (TQ_Quarvo* sibling = ChildAt(ParentQuarvo, i);
            sibling && sibling != this && Compare_ClassIdenticalWith(sibling))
            return true;
    return false;
}

bool TQ_Quarvo::IsDuplicateCollectionItemByProperty(int PropertyIdent) const {
    if (!ParentQuarvo || PropertyIdent >= Count()) return false;
    const auto* own = dynamic_cast<const TQ_Property*>(GetObject(PropertyIdent));
    if (!own) return false;
    for (int i = 0; i < ParentQuarvo->Count(); ++i) {
        TQ_Quarvo* sibling = ChildAt(ParentQuarvo, i);
        if (!sibling || sibling == this) continue;
        const auto* other = dynamic_cast<const TQ_Property*>(sibling->GetObject(PropertyIdent));
        if (!other || other->ClassType() != own->ClassType()) return false;
        if (VarEquals(other->GetVariantValue(), own->GetVariantValue())) return true;
    }
    return false;
}

// -- comparison

bool detail::PropertyValuesEqual(const TQ_Property& A, const TQ_Property& B) {
    auto missing = [](const TQ_Property& P) {
        switch (P.GetItemCode()) {
        case TQ_PropertyReal::ItemCode:
            return std::isnan(static_cast<const TQ_PropertyReal&>(P).FValue);
        case TQ_PropertyDateTime::ItemCode:
            return std::isnan(static_cast<const TQ_PropertyDateTime&>(P).FValue);
        case TQ_PropertyTime::ItemCode:
            return std::isnan(static_cast<const TQ_PropertyTime&>(P).FValue);
        default:
            return false;
        }
    };
    if (missing(A) && missing(B)) return true;
    if (A.GetItemCode() == TQ_PropertyStream::ItemCode && B.GetItemCode() == TQ_PropertyStream::ItemCode) {
        const TQuarvoStream* a = static_cast<const TQ_PropertyStream&>(A).Data();
        const TQuarvoStream* b = static_cast<const TQ_PropertyStream&>(B).Data();
        return (a ? a->Bytes() : QByteArray()) == (b ? b->Bytes() : QByteArray());
    }
    return VarEquals(A.GetVariantValue(), B.GetVariantValue());
}

bool TQ_Quarvo::Compare_ClassContentEqual(TQ_Quarvo* Other) {
    if (!Other) return false;
    auto itemsEqual = [&] {
        if (Count() != Other->Count()) return false;
        for (size_t i = 0; i < FItems.size(); ++i) {
            TQ_Object* own = FItems[i];
            TQ_Object* other = Other->FItems[i];
            if (auto* p = dynamic_cast<TQ_Property*>(own)) {
                auto* q = dynamic_cast<TQ_Property*>(other);
                if (!q || !PropertyValuesEqual(*p, *q)) return false;
            } else if (auto* c = dynamic_cast<TQ_Quarvo*>(own)) {
                auto* d = dynamic_cast<TQ_Quarvo*>(other);
                if (!d || d->ClassType() != c->ClassType() || !c->Compare_ClassContentEqual(d)) return false;
            }
        }
        return true;
    };
    BeforeCompare();
    Other->BeforeCompare();
    bool equal = false;
    try {
        equal = itemsEqual();
    } catch (...) {
        AfterCompare();
        Other->AfterCompare();
        throw;
    }
    AfterCompare();
    Other->AfterCompare();
    return equal;
}

bool TQ_Quarvo::Compare_ClassIdenticalWith(TQ_Quarvo* Other) {
    return Other && Compare_ClassContentEqual(Other) && Other->Compare_ClassContentEqual(this);
}

void TQ_Quarvo::Compare_QuarvoCompareNeeded() {
    if (!FQuarvoCompare) FQuarvoCompare = std::make_unique<TQ_QuarvoCompare>();
}

// -- option bits and descriptions

bool TQ_Quarvo::GetItemOption(int PropertyIdent, int ABit) const {
    if (ABit < 0 || ABit > 31) return false;
    return ((quint32(GetPVInt32(PropertyIdent)) >> ABit) & 1u) != 0;
}

void TQ_Quarvo::SetItemOption(int PropertyIdent, int ABit, bool Value) {
    if (ABit < 0 || ABit > 31) return;
    const quint32 mask = 1u << ABit;
    const quint32 bits = quint32(GetPVInt32(PropertyIdent));
    SetPVInt32(PropertyIdent, qint32(Value ? bits | mask : bits & ~mask));
}

QString TQ_Quarvo::UserClassNameWithDesc(int PropertyIdent) const {
    const QVariant value = GetPropertyValueEnum(PropertyIdent);
    const QString desc = VarIsStr(value) ? VarAsString(value) : IntToStr(VarAsInt64(value));
    return GetUserClassName() + QStringLiteral(" [") + desc + QLatin1Char(']');
}

} // namespace quarvo
