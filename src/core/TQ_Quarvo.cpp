// TQ_Quarvo: construction, the hooks with a body in the base, the declaration of items, the item list and copying. The
// class is declared in TQ_Quarvo.h; its definition is spread by concern over this file, TQ_QuarvoProperties.cpp (typed
// property access), TQ_QuarvoCollections.cpp (child collections), TQ_QuarvoComparison.cpp (comparison, search,
// navigation, validity, sorting), TQ_QuarvoClassStream.cpp (binary class stream and class files), TQ_QuarvoXmlJson.cpp
// (class XML and JSON, registry, clipboard) and TQ_QuarvoViews.cpp (tree and list binding); TQ_QuarvoDetail.h holds the
// helpers they share.
#include "core/TQ_Quarvo.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_QuarvoDetail.h"
#include "core/TQE_CustomViewHandlers.h"

#include <QStringList>
#include <QtGlobal>

namespace quarvo {

using namespace detail;

QUARVO_CLASS_IMPL(TQ_Quarvo)
QUARVO_CLASS_IMPL(TQ_QuarvoLoaded)

// ---------------------------------------------------------------------------------------------------------------
// Enumerator

bool TQ_QuarvoEnumerator::MoveNext() {
    if (FIndex < int(FList.size()) - 1) {
        ++FIndex;
        return true;
    }
    return false;
}

TQ_Object* TQ_QuarvoEnumerator::GetCurrent() const {
    if (FIndex < 0 || FIndex >= int(FList.size())) throw EArgumentOutOfRangeException();
    return FList[size_t(FIndex)];
}

// ---------------------------------------------------------------------------------------------------------------
// Construction

std::unique_ptr<TQ_Quarvo> TQ_Quarvo::NewBareQuarvo(TQ_QuarvoClass cls) {
    if (!cls || !cls->InheritsFrom(TQ_Quarvo::Class()))
        throw Exception(QStringLiteral("%1 is no persisted class").arg(cls ? cls->Name : QStringLiteral("nil")));
    if (!cls->NewBare) throw Exception(QStringLiteral("%1 is an abstract class").arg(cls->Name));
    std::unique_ptr<TQ_Quarvo> obj(static_cast<TQ_Quarvo*>(cls->NewBare()));
    // field set-up: the members start at their initial values; the file name goes through the virtual setter
    obj->SetClassFileName(QString());
    return obj;
}

void TQ_Quarvo::DeclareItems(TQ_Quarvo& AObject, TQ_QuarvoClass cls) {
    const quint32 declared = cls->DeclaredItems.load(std::memory_order_relaxed);
    if (declared > 0) AObject.ReserveItems(int(declared));
    AObject.InitProperties();
    if (const quint32 count = quint32(AObject.Count()); count != declared)
        cls->DeclaredItems.store(count, std::memory_order_relaxed);
}

std::unique_ptr<TQ_Quarvo> Create(TQ_QuarvoClass cls) {
    auto obj = TQ_Quarvo::NewBareQuarvo(cls);
    TQ_Quarvo::DeclareItems(*obj, cls);
    obj->InitRuntime();
    obj->AfterInitProperties();
    return obj;
}

std::unique_ptr<TQ_Quarvo> CreateRoot(TQ_QuarvoClass cls) {
    auto obj = Create(cls);
    obj->InitHelp();
    return obj;
}

std::unique_ptr<TQ_Quarvo> CreateLocal(TQ_QuarvoClass cls) {
    return CreateRoot(cls);
}

std::unique_ptr<TQ_Quarvo> CreateGlobal(TQ_QuarvoClass cls) {
    return CreateRoot(cls);
}

std::unique_ptr<TQ_Quarvo> CreateRuntime(TQ_QuarvoClass cls, TQ_Quarvo* AParent) {
    auto obj = CreateRoot(cls);
    obj->ParentQuarvo = AParent;
    return obj;
}

std::unique_ptr<TQ_Quarvo> TQ_Quarvo::CreateChild(TQ_QuarvoClass cls, TQ_Quarvo* AParent) {
    auto obj = NewBareQuarvo(cls);
    obj->ParentQuarvo = AParent;
    DeclareItems(*obj, cls);
    obj->InitRuntime();
    obj->AfterInitProperties();
    obj->InitHelp();
    return obj;
}

std::unique_ptr<TQ_Quarvo> TQ_Quarvo::CreateLoaded(TQ_QuarvoClass cls, TQ_QuarvoLoaded* ALoaded, TQ_Quarvo* AParent) {
    return CreateLoadedNode(cls, ALoaded, AParent, nullptr);
}

void TQ_Quarvo::TakeBackList(TQ_QuarvoLoaded& ALoaded, std::vector<TQ_Object*>& ASpareList) {
    // the stored items that the declaration did not take
    for (TQ_Object*& rest : ALoaded.FItems) delete std::exchange(rest, nullptr);
    ASpareList.swap(ALoaded.FItems);
    ASpareList.clear();
}

std::unique_ptr<TQ_Quarvo> TQ_Quarvo::CreateLoadedNode(TQ_QuarvoClass cls, TQ_QuarvoLoaded* ALoaded,
                                                       TQ_Quarvo* AParent, std::vector<TQ_Object*>* ASpareList) {
    auto obj = NewBareQuarvo(cls);
    obj->FLoadedQuarvo = ALoaded;
    TQ_Quarvo* raw = obj.get();
    auto reset = qScopeGuard([raw] { raw->FLoadedQuarvo = nullptr; });
    obj->ParentQuarvo = AParent;
    // a node that goes right after: its list's memory holds the object's items, a copy of it the node's
    if (ASpareList && obj->FItems.empty()) {
        ASpareList->assign(ALoaded->FItems.begin(), ALoaded->FItems.end());
        obj->FItems.swap(ALoaded->FItems);
        obj->FItems.clear();
        ALoaded->FItems.swap(*ASpareList);
    }
    obj->ReserveItems(ALoaded->Count());
    // the stored items the declaration looks at are fetched together, not one after the other
    ALoaded->PrefetchStoredItems();
    obj->InitProperties();
    obj->InitRuntime();
    obj->AfterLoad();
    obj->AfterInitProperties();
    obj->InitHelp();
    return obj;
}

std::unique_ptr<TQ_Quarvo> TQ_Quarvo::CreateBare(TQ_QuarvoClass cls, TQ_Quarvo* AParent) {
    auto obj = NewBareQuarvo(cls);
    obj->ParentQuarvo = AParent;
    return obj;
}

TQ_Quarvo::~TQ_Quarvo() {
    FOwningList = nullptr;   // the owner may be on its way out too: tell it nothing
    FMarkedShared = false;   // freeing a shared object is no change of it
    FreeAll();
}

std::unique_ptr<TQ_Quarvo> TQ_Quarvo::CreateRuntimeClass(TQ_QuarvoClass QuarvoClass) {
    return CreateChild(QuarvoClass, this);
}

std::unique_ptr<TQ_Quarvo> TQ_Quarvo::CreateRootClassCopy() const {
    auto copy = CreateBare(ClassType(), nullptr);
    copy->InitRuntime();
    copy->AssignClass(this);
    return copy;
}

// ---------------------------------------------------------------------------------------------------------------
// Hooks with a body in the base

QVariant TQ_Quarvo::GetSortValue() const {
    return QVariant::fromValue(qint32(SortID));
}

void TQ_Quarvo::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    CollectionOptions.CollectionFrameOption = {};
    CollectionOptions.CollectionClass = nullptr;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.MaxItemCount = 0;
}

int TQ_Quarvo::GetLanguageID() const {
    for (const TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo) {
        const int id = p->GetLanguageID();
        if (id != -1) return id;
    }
    return -1;
}

void TQ_Quarvo::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
}

TQ_Quarvo* TQ_Quarvo::NamedCollectionItems() const {
    return GetObjectAs<TQ_Quarvo>(2);
}

void TQ_Quarvo::ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) {
    for (TQ_Object* item : FItems)
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item); child && child->SortID != 0)
            ListViewClasses->AddToCollector(child);
}

QString TQ_Quarvo::ListViewUI_SelectNewClass(TQ_Quarvo*) {
    return GetText(1084);
}

quint16 TQ_Quarvo::QuarvoClassRegGUID() const {
    return QuarvoClassRegistry().GetQuarvoClassGUID(ClassType());
}

QString TQ_Quarvo::GetXMLClassName() const {
    return XMLClassNameOf(ClassName());
}

QString TQ_Quarvo::TextOrDefault(const QString& Text, quint16 Ident) {
    return Text.isEmpty() ? GetText(Ident) : Text;
}

// ---------------------------------------------------------------------------------------------------------------
// Declaration

bool TQ_Quarvo::InitProperty(TQ_PropertyClass PropertyClass, int PropertyIdent) {
    if (FLoadedQuarvo) {
        // only the very same value class takes the stored value, which moves over; any other kind is dropped
        if (auto next = FLoadedQuarvo->TakeNextStoredProperty(PropertyIdent, PropertyClass)) {
            AppendItem(std::move(next));
            return false;
        }
        if (auto stored =
                FLoadedQuarvo->TakeStoredItem(FLoadedQuarvo->IndexOfStoredIdent(PropertyIdent), PropertyClass)) {
            AppendItem(std::move(stored));
            return false;
        }
    }
    AppendItem(TQ_Property::NewProperty(PropertyClass, quint8(PropertyIdent)));
    return true;
}

bool TQ_Quarvo::InitQuarvoClass(TQ_QuarvoClass QuarvoClass, quint8 ClassIdent, int ASortID) {
    bool created = true;
    TQ_Quarvo* child = nullptr;
    auto* node = FLoadedQuarvo ? dynamic_cast<TQ_QuarvoLoaded*>(FLoadedQuarvo->GetObject(ClassIdent)) : nullptr;
    if (node) {
        // the declared class wins over the class number stored in the node
        auto obj = CreateLoaded(QuarvoClass, node, this);
        obj->FIdent = ClassIdent;
        child = obj.get();
        AppendItem(std::move(obj));
        created = false;
    } else {
        auto obj = CreateChild(QuarvoClass, this);
        obj->FIdent = ClassIdent;
        child = obj.get();
        AppendItem(std::move(obj));
        child->InitHelp();
    }
    if (ASortID != -1) child->SortID = ASortID;
    return created;
}

TQ_Quarvo* TQ_Quarvo::InitVariantQuarvoClass(quint8 ClassIdent) {
    auto* node = FLoadedQuarvo ? dynamic_cast<TQ_QuarvoLoaded*>(FLoadedQuarvo->GetObject(ClassIdent)) : nullptr;
    TQ_QuarvoClass stored = node ? QuarvoClassRegistry().GetQuarvoClass(node->LoadedQuarvoClassID) : nullptr;
    std::unique_ptr<TQ_Quarvo> obj;
    if (stored) {
        obj = CreateLoaded(stored, node, this);
        obj->FIdent = ClassIdent;
    } else {
        obj = CreateChild(TQ_Quarvo::Class(), this);
        obj->FIdent = ClassIdent;
    }
    TQ_Quarvo* child = obj.get();
    AppendItem(std::move(obj));
    if (!stored) child->InitHelp();
    return child;
}

bool TQ_Quarvo::LoaderHasClass(quint8 ClassIdent) const {
    return FLoadedQuarvo && FLoadedQuarvo->GetObject(ClassIdent);
}

void TQ_Quarvo::LoadFromLoadedQuarvo(std::unique_ptr<TQ_QuarvoLoaded> Node) {
    FLoadedQuarvo = Node.get();
    auto reset = qScopeGuard([this] { FLoadedQuarvo = nullptr; });
    // the list's memory stays for the items that come: a large list is not given back and taken again
    FreeItems(true);
    ReserveItems(Node->Count());
    InitProperties();
    AfterLoad();
    AfterInitProperties();
    InitHelp();
}

// ---------------------------------------------------------------------------------------------------------------
// Item list

void TQ_Quarvo::NoteOwner(TQ_Quarvo* AOwner, bool AOwned) {
    if (AOwned) {
        FOwningList = AOwner;
        // what joins an object that tracks changes in depth tracks them too
        if (AOwner->FTracksChangesInDepth && !FTracksChangesInDepth) TrackChangesInDepth();
    } else if (FOwningList == AOwner) {
        FOwningList = nullptr;
    }
}

void TQ_Quarvo::NoteValuesChanged() {
#ifndef NDEBUG
    if (FMarkedShared) ReportChangeOfSharedObject();
#endif
    NoteChangeToOwners();
}

void TQ_Quarvo::NoteChangeInDepth() {
    for (TQ_Quarvo* changed = FOwningList; changed->FTracksChangesInDepth && changed->FOwningList;
         changed = changed->FOwningList)
        ++changed->FOwningList->FChildrenVersion;
}

void TQ_Quarvo::TrackChangesInDepth() {
    FTracksChangesInDepth = true;
    for (TQ_Object* item : FItems)
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) child->TrackChangesInDepth();
}

void TQ_Quarvo::MarkShared() {
    FMarkedShared = true;
    for (TQ_Object* item : FItems)
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) child->MarkShared();
}

void TQ_Quarvo::UnmarkShared() {
    FMarkedShared = false;
    for (TQ_Object* item : FItems)
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) child->UnmarkShared();
}

void TQ_Quarvo::ReportChangeOfSharedObject() const {
    if (!SharedObjectChangeHandler) return;
    QStringList owners;
    for (const TQ_Quarvo* owner = this; owner; owner = owner->FOwningList ? owner->FOwningList : owner->ParentQuarvo)
        owners << owner->ClassName();
    const QString what = QStringLiteral("a shared object changed: ") + owners.join(QStringLiteral(" in "));
    SharedObjectChangeHandler(what);
}

void TQ_Quarvo::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) throw EArgumentOutOfRangeException();
}

TQ_Object* TQ_Quarvo::At(int Index) const {
    CheckIndex(Index);
    return FItems[size_t(Index)];
}

void TQ_Quarvo::Insert(std::unique_ptr<TQ_Object> Item) {
    AppendItem(std::move(Item));
}

void TQ_Quarvo::AtInsert(int Index, std::unique_ptr<TQ_Object> Item) {
    if (Index < 0 || Index > Count()) throw EArgumentOutOfRangeException();
    FItems.insert(FItems.begin() + Index, Item.get());
    Item.release()->NoteOwner(this, true);
    NoteItemsChanged();
}

int TQ_Quarvo::IndexOf(const TQ_Object* Item) const {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

void TQ_Quarvo::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
    NoteItemsChanged();
}

void TQ_Quarvo::MoveItem(int CurIndex, int NewIndex) {
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    TQ_Object* item = FItems[size_t(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, item);
    NoteItemsChanged();
}

bool TQ_Quarvo::ExchangeList(int DestIndex, const TIntegerList& MoveList, int& MovedIdx) {
    if (MoveList.Count() == 0 || FItems.empty() || DestIndex < 0) return false;
    const bool append = DestIndex > Count() - 1;
    if (append) DestIndex = Count() - 1;
    if (MoveList.HasID(DestIndex)) return false;
    for (int i : MoveList) CheckIndex(i);

    // The new order as a list of old indexes. A repeated MoveList entry counts once: taking an item twice would
    // put one object into the list twice.
    std::vector<bool> taken(FItems.size(), false);
    std::vector<int> order;
    order.reserve(FItems.size());
    for (int i = 0; i < DestIndex; ++i)
        if (!MoveList.HasID(i)) {
            order.push_back(i);
            taken[size_t(i)] = true;
        }
    if (append) {
        order.push_back(DestIndex);
        taken[size_t(DestIndex)] = true;
    }
    MovedIdx = int(order.size());
    for (int i : MoveList)
        if (!taken[size_t(i)]) {
            order.push_back(i);
            taken[size_t(i)] = true;
        }
    for (int i = 0; i < Count(); ++i)
        if (!taken[size_t(i)]) order.push_back(i);

    std::vector<TQ_Object*> items;
    items.reserve(FItems.size());
    for (int i : order) items.push_back(FItems[size_t(i)]);
    FItems.swap(items);
    NoteItemsChanged();
    return true;
}

void TQ_Quarvo::AtFree(int Index) {
    CheckIndex(Index);
    TQ_Object* item = FItems[size_t(Index)];
    FItems.erase(FItems.begin() + Index);
    NoteItemsChanged();
    delete item;
}

void TQ_Quarvo::FreeI(TQ_Object* Item) {
    const int i = IndexOf(Item);
    if (i >= 0) AtFree(i);
}

void TQ_Quarvo::FreeAll() {
    FreeItems(false);
}

void TQ_Quarvo::FreeItems(bool KeepListMemory) {
    std::vector<TQ_Object*> items;
    items.swap(FItems);
    if (!items.empty()) NoteItemsChanged();
    // the items of a large tree lie apart in memory: each is fetched a few deletes before its turn
    constexpr size_t ahead = 8;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + ahead < items.size()) __builtin_prefetch(items[i + ahead]);
        delete items[i];
    }
    // unless a destructor above added items again
    if (KeepListMemory && FItems.empty()) {
        items.clear();
        FItems.swap(items);
    }
}

void TQ_Quarvo::DeleteAll() {
    std::vector<TQ_Object*> items;
    items.swap(FItems);
    if (items.empty()) return;
    for (TQ_Object* item : items)
        if (item) item->NoteOwner(this, false);
    NoteItemsChanged();
}

TQ_Object* TQ_Quarvo::AtDelete(int Index) {
    CheckIndex(Index);
    TQ_Object* item = FItems[size_t(Index)];
    FItems.erase(FItems.begin() + Index);
    if (item) item->NoteOwner(this, false);  // an empty slot of a loaded node hands back nothing
    NoteItemsChanged();
    return item;
}

TQ_Object* TQ_Quarvo::Delete(TQ_Object* Item) {
    const int i = IndexOf(Item);
    return i >= 0 ? AtDelete(i) : nullptr;
}

void TQ_Quarvo::FreeMySelf() {
    if (ParentQuarvo) ParentQuarvo->FreeI(this);
}

// ---------------------------------------------------------------------------------------------------------------
// Items by number

const TQ_Quarvo::TNumberIndex& TQ_Quarvo::NumberIndex() const {
    if (FNumberIndex && FNumberIndex->ItemsVersion == FItemsVersion) return *FNumberIndex;
    if (!FNumberIndex) FNumberIndex = std::make_unique<TNumberIndex>();
    TNumberIndex& index = *FNumberIndex;
    // the first of each number wins: the list is walked from its end
    const auto fill = [this](auto& AFirst, auto ANone) {
        AFirst.fill(ANone);
        for (int i = Count() - 1; i >= 0; --i)
            if (const TQ_Object* item = FItems[size_t(i)]) AFirst[item->Ident()] = decltype(ANone)(i);
    };
    if (Count() < TNumberIndex::NarrowLimit) {
        index.Wide.reset();
        fill(index.Narrow, quint8(TNumberIndex::NarrowLimit));
    } else {
        if (!index.Wide) index.Wide = std::make_unique<std::array<int, 256>>();
        fill(*index.Wide, -1);
    }
    index.ItemsVersion = FItemsVersion;
    return index;
}

// Only a loaded node has empty slots (items its declaration took over): they are passed over.
int TQ_Quarvo::IndexOfIdent(int ObjectIdent) const {
    if (ObjectIdent < 0 || ObjectIdent > 255) return -1;
    if (FItems.size() > NumberIndexMinCount) {
        // Item numbers are given before an item joins the list (SetIdent on a listed item is not counted): a hit
        // that does not carry the number any more sends the look-up back to the list itself.
        const int position = NumberIndex().First(ObjectIdent);
        if (position < 0) return -1;
        if (size_t(position) < FItems.size() && FItems[size_t(position)] &&
            FItems[size_t(position)]->Ident() == ObjectIdent)
            return position;
    }
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i] && FItems[i]->Ident() == ObjectIdent) return int(i);
    return -1;
}

TQ_Object* TQ_Quarvo::GetObject(int ObjectIdent) const {
    const int i = IndexOfIdent(ObjectIdent);
    return i < 0 ? nullptr : FItems[size_t(i)];
}

void TQ_Quarvo::FreeObject(int ObjectIdent) {
    if (TQ_Object* item = GetObject(ObjectIdent)) FreeI(item);
}

TQ_Object* TQ_Quarvo::DeleteChildObject(int ObjectIdent) {
    TQ_Object* item = GetObject(ObjectIdent);
    return item ? Delete(item) : nullptr;
}

void TQ_Quarvo::SetObject(int ObjectIdent, std::unique_ptr<TQ_Quarvo> NewObject) {
    TQ_Quarvo* added = NewObject.get();
    TQ_Object* old = GetObject(ObjectIdent);
    if (old && old != added) FreeI(old);
    if (!added) return;
    if (old == added) (void)Delete(added);   // taken out here, appended again below: one owner throughout
    added->ParentQuarvo = this;
    added->FIdent = quint8(ObjectIdent);
    AppendItem(std::move(NewObject));
    added->InitHelp();
}

void TQ_Quarvo::ResetQuarvoClass(TQ_QuarvoClass QuarvoClass, int ObjectIdent) {
    SetObject(ObjectIdent, Create(QuarvoClass));
}

void TQ_Quarvo::ResetProperties() {
    FreeAll();
    InitProperties();
    AfterInitProperties();
    InitHelp();
}

// ---------------------------------------------------------------------------------------------------------------
// Copying

void TQ_Quarvo::CopyItems(TQ_Quarvo* D, const TQ_Quarvo* S) {
    D->FreeAll();
    D->ReserveItems(S->Count());
    for (TQ_Object* item : S->FItems) {
        if (auto* p = AsProperty(item)) {
            D->AppendItem(TQ_Property::CreateFrom(p->ClassType(), *p));
        } else if (auto* c = AsChild(item)) {
            auto copy = CreateBare(c->ClassType(), D);
            TQ_Quarvo* child = copy.get();
            child->FIdent = c->FIdent;   // numbered before it joins the list, which counts the change
            D->AppendItem(std::move(copy));
            child->InitRuntime();
            child->SortID = c->SortID;
            child->SetClassFileName(c->GetClassFileName());
            CopyItems(child, c);
        }
    }
    D->AssignRuntime(const_cast<TQ_Quarvo*>(S));
    D->AfterInitProperties();
    D->InitHelp();
}

void TQ_Quarvo::AssignClass(const TQ_Quarvo* Source) {
    if (!Source || Source == this) return;
    // When one of the two lies inside the other's tree, the copy would free or extend what it is reading: copy
    // from a snapshot of the source instead.
    auto below = [](const TQ_Quarvo* Node, const TQ_Quarvo* Ancestor) {
        for (const TQ_Quarvo* p = Node->ParentQuarvo; p; p = p->ParentQuarvo)
            if (p == Ancestor) return true;
        return false;
    };
    if (below(Source, this) || below(this, Source)) {
        auto snapshot = Source->CreateRootClassCopy();
        AssignClass(snapshot.get());
        return;
    }
    CopyItems(this, Source);
    SetClassFileName(Source->GetClassFileName());
}

void TQ_Quarvo::AssignProperties(const TQ_Quarvo* Source) {
    if (!Source) return;
    const int n = std::min(Source->Count(), Count());
    for (int i = 0; i < n; ++i) {
        TQ_Object* s = Source->FItems[size_t(i)];
        TQ_Object* d = FItems[size_t(i)];
        if (auto* sp = dynamic_cast<TQ_Property*>(s)) {
            if (auto* dp = dynamic_cast<TQ_Property*>(d)) dp->Assign(*sp);
        } else if (auto* sc = dynamic_cast<TQ_Quarvo*>(s)) {
            if (auto* dc = dynamic_cast<TQ_Quarvo*>(d)) dc->AssignProperties(sc);
        }
    }
    NoteValuesChanged();
}

void TQ_Quarvo::CheckAssignRuntimeQuarvo(const TQ_Quarvo* SourceClass,
                                         std::unique_ptr<TQ_Quarvo>& DestinationClass) {
    if (!SourceClass) {
        DestinationClass.reset();
    } else if (DestinationClass) {
        DestinationClass->AssignClass(SourceClass);
    } else {
        DestinationClass = SourceClass->CreateRootClassCopy();
        DestinationClass->ParentQuarvo = this;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Loaded node

std::unique_ptr<TQ_Object> TQ_QuarvoLoaded::TakeStoredItem(int Index, TQ_QuarvoClass ItemClass) {
    if (Index < 0 || Index >= Count()) return nullptr;
    TQ_Object*& slot = ItemSlot(Index);
    if (!slot || slot->ClassType() != ItemClass) return nullptr;
    // The slot stays in the list, empty, so that the positions (and the number index over them) stay as they are;
    // the node is read only by the declaration and freed after it.
    std::unique_ptr<TQ_Object> item(std::exchange(slot, nullptr));
    if (FHeldItemsVersion == ItemsVersion() && Index == FFirstHeld)
        while (FFirstHeld < Count() && !ItemSlot(FFirstHeld)) ++FFirstHeld;
    return item;
}

int TQ_QuarvoLoaded::IndexOfStoredIdent(int ObjectIdent) {
    if (FHeldItemsVersion != ItemsVersion()) {
        FFirstHeld = 0;
        FHeldItemsVersion = ItemsVersion();
    }
    if (Count() > int(NumberIndexMinCount) || ObjectIdent < 0 || ObjectIdent > 255) return IndexOfIdent(ObjectIdent);
    for (int i = FFirstHeld; i < Count(); ++i)
        if (const TQ_Object* item = Items()[size_t(i)]; item && item->Ident() == ObjectIdent) return i;
    return -1;
}

void TQ_Quarvo::SetSortIDsByOrder() {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (auto* c = dynamic_cast<TQ_Quarvo*>(FItems[i])) c->SortID = int(i) + 1;
}

} // namespace quarvo
