#include "core/TQ_Quarvo.h"

#include "config/QuarvoRegistry.h"
#include "config/QuarvoRootPath.h"
#include "core/QuarvoCollections.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_QuarvoCompare.h"
#include "core/TQuarvoStream.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "runtime/EQuarvoError.h"
#include "runtime/NumericHelpers.h"
#include "runtime/Q3_TC.h"
#include "runtime/text/TQClass_StringResources.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <algorithm>

namespace quarvo {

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

std::unique_ptr<TQ_Quarvo> Create(TQ_QuarvoClass cls) {
    auto obj = TQ_Quarvo::NewBareQuarvo(cls);
    obj->InitProperties();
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
    obj->InitProperties();
    obj->InitRuntime();
    obj->AfterInitProperties();
    obj->InitHelp();
    return obj;
}

std::unique_ptr<TQ_Quarvo> TQ_Quarvo::CreateLoaded(TQ_QuarvoClass cls, TQ_QuarvoLoaded* ALoaded, TQ_Quarvo* AParent) {
    auto obj = NewBareQuarvo(cls);
    obj->FLoadedQuarvo = ALoaded;
    TQ_Quarvo* raw = obj.get();
    auto reset = qScopeGuard([raw] { raw->FLoadedQuarvo = nullptr; });
    obj->ParentQuarvo = AParent;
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

void TQ_Quarvo::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) {
    CollectionOptions.CollectionFrameOption = {};
    CollectionOptions.CollectionClass = nullptr;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.MaxItemCount = 0;
}

quint16 TQ_Quarvo::QuarvoClassRegGUID() const {
    return GetQuarvoClassGUID(ClassName());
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
        TQ_Object* stored = FLoadedQuarvo->GetObject(PropertyIdent);
        // only the very same value class takes the stored value; any other kind is dropped
        if (stored && stored->ClassType() == PropertyClass) {
            AppendItem(TQ_Property::CreateFrom(PropertyClass, *static_cast<TQ_Property*>(stored)));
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
    FreeAll();
    InitProperties();
    AfterLoad();
    AfterInitProperties();
    InitHelp();
}

// ---------------------------------------------------------------------------------------------------------------
// Item list

void TQ_Quarvo::AppendItem(std::unique_ptr<TQ_Object> Item) {
    FItems.push_back(Item.get());
    Item.release();
}

void TQ_Quarvo::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) throw EArgumentOutOfRangeException();
}

TQ_Object* TQ_Quarvo::At(int Index) const {
    CheckIndex(Index);
    return FItems[size_t(Index)];
}

void TQ_Quarvo::Insert(TQ_Object* Item) {
    FItems.push_back(Item);
}

void TQ_Quarvo::AtInsert(int Index, TQ_Object* Item) {
    if (Index < 0 || Index > Count()) throw EArgumentOutOfRangeException();
    FItems.insert(FItems.begin() + Index, Item);
}

int TQ_Quarvo::IndexOf(const TQ_Object* Item) const {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

void TQ_Quarvo::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
}

void TQ_Quarvo::MoveItem(int CurIndex, int NewIndex) {
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    TQ_Object* item = FItems[size_t(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, item);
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
    return true;
}

void TQ_Quarvo::AtFree(int Index) {
    CheckIndex(Index);
    TQ_Object* item = FItems[size_t(Index)];
    FItems.erase(FItems.begin() + Index);
    delete item;
}

void TQ_Quarvo::FreeI(TQ_Object* Item) {
    const int i = IndexOf(Item);
    if (i >= 0) AtFree(i);
}

void TQ_Quarvo::FreeAll() {
    std::vector<TQ_Object*> items;
    items.swap(FItems);
    for (TQ_Object* item : items) delete item;
}

TQ_Object* TQ_Quarvo::AtDelete(int Index) {
    CheckIndex(Index);
    TQ_Object* item = FItems[size_t(Index)];
    FItems.erase(FItems.begin() + Index);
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

TQ_Object* TQ_Quarvo::GetObject(int ObjectIdent) const {
    if (ObjectIdent < 0 || ObjectIdent > 255) return nullptr;
    for (TQ_Object* item : FItems)
        if (item->Ident() == ObjectIdent) return item;
    return nullptr;
}

void TQ_Quarvo::FreeObject(int ObjectIdent) {
    if (TQ_Object* item = GetObject(ObjectIdent)) FreeI(item);
}

TQ_Object* TQ_Quarvo::DeleteChildObject(int ObjectIdent) {
    TQ_Object* item = GetObject(ObjectIdent);
    return item ? Delete(item) : nullptr;
}

void TQ_Quarvo::SetObject(int ObjectIdent, TQ_Quarvo* NewObject) {
    std::unique_ptr<TQ_Quarvo> owned(NewObject);
    TQ_Object* old = GetObject(ObjectIdent);
    if (old && old != NewObject) FreeI(old);
    if (!NewObject) return;
    if (old == NewObject) Delete(NewObject);
    NewObject->ParentQuarvo = this;
    NewObject->FIdent = quint8(ObjectIdent);
    AppendItem(std::move(owned));
    NewObject->InitHelp();
}

void TQ_Quarvo::ResetQuarvoClass(TQ_QuarvoClass QuarvoClass, int ObjectIdent) {
    SetObject(ObjectIdent, Create(QuarvoClass).release());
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
    for (TQ_Object* item : S->FItems) {
        if (auto* p = dynamic_cast<TQ_Property*>(item)) {
            D->AppendItem(TQ_Property::CreateFrom(p->ClassType(), *p));
        } else if (auto* c = dynamic_cast<TQ_Quarvo*>(item)) {
            auto copy = CreateBare(c->ClassType(), D);
            TQ_Quarvo* child = copy.get();
            D->AppendItem(std::move(copy));
            child->InitRuntime();
            child->FIdent = c->FIdent;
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

void TQ_Quarvo::SetSortIDsByOrder() {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (auto* c = dynamic_cast<TQ_Quarvo*>(FItems[i])) c->SortID = int(i) + 1;
}

// ---------------------------------------------------------------------------------------------------------------
// Typed property access

TQ_Property* TQ_Quarvo::PropertyItem(int PropertyIdent) const {
    return dynamic_cast<TQ_Property*>(GetObject(PropertyIdent));
}

QVariant TQ_Quarvo::ValueOrZero(int PropertyIdent) const {
    if (TQ_Property* p = PropertyItem(PropertyIdent)) return p->GetVariantValue();
    return QVariant::fromValue(quint8(0));
}

QVariant TQ_Quarvo::GetPropertyValueVariant(int PropertyIdent) const {
    if (TQ_Property* p = PropertyItem(PropertyIdent)) return p->GetVariantValue();
    return VarNull();
}

QVariant TQ_Quarvo::GetPropertyValueEnum(int PropertyIdent) const {
    return ValueOrZero(PropertyIdent);
}

QString TQ_Quarvo::GetPVString(int PropertyIdent) const {
    return VarAsString(ValueOrZero(PropertyIdent));
}

QString TQ_Quarvo::GetPVPathString(int PropertyIdent) const {
    return ExpandQuarvoRootPath(GetPVString(PropertyIdent));
}

quint8 TQ_Quarvo::GetPVByte(int PropertyIdent) const {
    return quint8(VarAsInt32(ValueOrZero(PropertyIdent)));
}

bool TQ_Quarvo::GetPVBoolean(int PropertyIdent) const {
    return VarAsBoolean(ValueOrZero(PropertyIdent));
}

quint16 TQ_Quarvo::GetPVWord16(int PropertyIdent) const {
    return quint16(VarAsInt32(ValueOrZero(PropertyIdent)));
}

quint32 TQ_Quarvo::GetPVWord32(int PropertyIdent) const {
    return quint32(VarAsInt64(ValueOrZero(PropertyIdent)));
}

quint64 TQ_Quarvo::GetPVUInt64(int PropertyIdent) const {
    return VarAsUInt64(ValueOrZero(PropertyIdent));
}

qint16 TQ_Quarvo::GetPVInt16(int PropertyIdent) const {
    return qint16(VarAsInt32(ValueOrZero(PropertyIdent)));
}

qint32 TQ_Quarvo::GetPVInt32(int PropertyIdent) const {
    return VarAsInt32(ValueOrZero(PropertyIdent));
}

qint64 TQ_Quarvo::GetPVInt64(int PropertyIdent) const {
    return VarAsInt64(ValueOrZero(PropertyIdent));
}

double TQ_Quarvo::GetPVReal(int PropertyIdent) const {
    return VarAsDouble(ValueOrZero(PropertyIdent));
}

double TQ_Quarvo::GetPVTDateTime(int PropertyIdent) const {
    return VarAsDouble(ValueOrZero(PropertyIdent));
}

double TQ_Quarvo::GetPVTTime(int PropertyIdent) const {
    return VarAsDouble(ValueOrZero(PropertyIdent));
}

TQuarvoStream* TQ_Quarvo::GetStreamProperty(int PropertyIdent) const {
    auto* p = dynamic_cast<TQ_PropertyStream*>(GetObject(PropertyIdent));
    return p ? p->Data() : nullptr;
}

void TQ_Quarvo::SetPropertyValue(int PropertyIdent, const QVariant& Value) {
    TQ_Property* p = PropertyItem(PropertyIdent);
    if (!p) return;
    if (VarType(Value) == varBoolean)
        p->SetVariantValue(QVariant::fromValue(quint8(VarAsBoolean(Value) ? 1 : 0)));
    else
        p->SetVariantValue(Value);
}

void TQ_Quarvo::SetPVString(int PropertyIdent, const QString& Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVPathString(int PropertyIdent, const QString& Value) {
    SetPVString(PropertyIdent, InsertQuarvoRootPath(Value));
}

void TQ_Quarvo::SetPVByte(int PropertyIdent, quint8 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVBoolean(int PropertyIdent, bool Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVWord16(int PropertyIdent, quint16 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVWord32(int PropertyIdent, quint32 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVUInt64(int PropertyIdent, quint64 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVInt16(int PropertyIdent, qint16 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVInt32(int PropertyIdent, qint32 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVInt64(int PropertyIdent, qint64 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVReal(int PropertyIdent, double Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVTDateTime(int PropertyIdent, double Value) {
    SetPropertyValue(PropertyIdent, VarFromDate(Value));
}

void TQ_Quarvo::SetPVTTime(int PropertyIdent, double Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVBoolean_ExclusiveInCollection(int PropertyIdent, bool AValue) {
    if (!ParentQuarvo) return;
    if (AValue) {
        for (TQ_Object* item : ParentQuarvo->FItems)
            if (auto* sibling = dynamic_cast<TQ_Quarvo*>(item)) {
                sibling->SetPVBoolean(PropertyIdent, sibling == this);
                sibling->TreeViewUI_RefreshImage();
            }
    } else {
        SetPVBoolean(PropertyIdent, false);
        TreeViewUI_RefreshImage();
    }
}

void TQ_Quarvo::PrepareStreamProperty(int PropertyIdent) {
    auto* p = dynamic_cast<TQ_PropertyStream*>(GetObject(PropertyIdent));
    if (!p) return;
    if (p->FData)
        p->FData->Clear();
    else
        p->FData = std::make_unique<TQuarvoStream>();
}

void TQ_Quarvo::SetStreamProperty(int PropertyIdent, TQuarvoStream* Value) {
    auto* p = dynamic_cast<TQ_PropertyStream*>(GetObject(PropertyIdent));
    if (!p) {
        delete Value;
        return;
    }
    p->TakeData(Value);
}

void TQ_Quarvo::PropertyValue2Cyrillic(int PropertyIdent) {
    if (auto* p = dynamic_cast<TQ_PropertyString*>(GetObject(PropertyIdent)))
        p->FValue = DecodeAnsi(p->FAnsiValue, 1251);
}

// ---------------------------------------------------------------------------------------------------------------
// Sorting and searching

int CompareSortValues(const QVariant& A, const QVariant& B, bool IgnoreCase) {
    switch (VarType(A)) {
    case varInteger:
    case varDouble:
    case varByte:
    case varWord:
    case varLongWord:
        return CompareFloatNaN(VarAsDouble(A), VarAsDouble(B), 0);
    case varString:
    case varUString: {
        const QString a = VarAsString(A), b = VarAsString(B);
        const int c = IgnoreCase ? AnsiCompareText(a, b) : a.compare(b, Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    default:
        throw Exception(QStringLiteral("TQ_OBJ: Variant Sort VarType undefined"));
    }
}

int TQ_ObjectFIdentComparer::operator()(const TQ_Object* Left, const TQ_Object* Right) const {
    return int(Left->Ident()) - int(Right->Ident());
}

int TQ_QuarvoSortIDComparer::operator()(const TQ_Quarvo* Left, const TQ_Quarvo* Right) const {
    return Left->SortID < Right->SortID ? -1 : (Left->SortID > Right->SortID ? 1 : 0);
}

namespace {

// The sort buffers: they hold the items while they are sorted and never free them.
class TQ_QuarvoSort : public TQuarvoObjectCollectionBase<TQ_Quarvo> {
public:
    explicit TQ_QuarvoSort(bool AIgnoreCase)
        : TQuarvoObjectCollectionBase<TQ_Quarvo>([this](TQ_Quarvo* L, TQ_Quarvo* R) { return CompareItems(L, R); }),
          IgnoreCase(AIgnoreCase) {}
    ~TQ_QuarvoSort() override { DeleteAll(); }
    bool IgnoreCase;

protected:
    virtual QVariant SortValue(const TQ_Quarvo* Item) const { return Item->GetSortValue(); }

private:
    int CompareItems(TQ_Quarvo* L, TQ_Quarvo* R) const {
        const int c = CompareSortValues(SortValue(L), SortValue(R), IgnoreCase);
        return c != 0 ? c : TQ_QuarvoSortIDComparer()(L, R);
    }
};

class TQ_QuarvoSortByValue : public TQ_QuarvoSort {
public:
    TQ_QuarvoSortByValue(bool AIgnoreCase, quint8 APropertyID) : TQ_QuarvoSort(AIgnoreCase), PropertyID(APropertyID) {}
    quint8 PropertyID;

protected:
    QVariant SortValue(const TQ_Quarvo* Item) const override { return Item->GetPropertyValueEnum(PropertyID); }
};

} // namespace

void TQ_Quarvo::SortItems(bool Descending, bool IgnoreCase, int PropertyID) {
    if (FItems.empty()) return;
    std::unique_ptr<TQ_QuarvoSort> sorter;
    if (PropertyID < 0)
        sorter = std::make_unique<TQ_QuarvoSort>(IgnoreCase);
    else
        sorter = std::make_unique<TQ_QuarvoSortByValue>(IgnoreCase, quint8(PropertyID));
    for (TQ_Object* item : FItems) {
        auto* q = dynamic_cast<TQ_Quarvo*>(item);
        // a property value has no sort value
        if (!q) throw Exception(QStringLiteral("TQ_OBJ: Variant Sort VarType undefined"));
        sorter->Add(q);
    }
    sorter->Sort();     // raises before the item list is touched
    FItems.clear();
    const int n = sorter->Count();
    for (int i = 0; i < n; ++i) {
        const int k = Descending ? n - 1 - i : i;
        TQ_Quarvo* item = sorter->At(k);
        FItems.push_back(item);
        item->SortID = k + 1;
    }
}

void TQ_Quarvo::SortUp(bool IgnoreCase) {
    SortItems(false, IgnoreCase, -1);
}

void TQ_Quarvo::SortDown(bool IgnoreCase) {
    SortItems(true, IgnoreCase, -1);
}

void TQ_Quarvo::SortUpByValue(quint8 PropertyID, bool IgnoreCase) {
    SortItems(false, IgnoreCase, PropertyID);
}

void TQ_Quarvo::SortDownByValue(quint8 PropertyID, bool IgnoreCase) {
    SortItems(true, IgnoreCase, PropertyID);
}

bool TQ_Quarvo::Search(const QVariant& Key, int& Index, bool IgnoreCase) const {
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        auto* item = dynamic_cast<TQ_Quarvo*>(FItems[size_t(mid)]);
        if (!item) throw Exception(QStringLiteral("TQ_OBJ: Variant Sort VarType undefined"));
        const int c = CompareSortValues(item->GetSortValue(), Key, IgnoreCase);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                lo = mid;
            }
        }
    }
    Index = lo;
    return found;
}

// ---------------------------------------------------------------------------------------------------------------
// Binary class stream and class files

namespace {

// Loaded nodes nest at most this deep: a damaged stream must not exhaust the call stack.
constexpr int MaxLoadedNodeDepth = 1000;

// True when the object's stream carries a header: it implements IQuarvoStream with a non-empty identifier.
bool StreamHeaderOf(TQ_Quarvo& Q, TSTMIdf& Idf, quint16& OldStreamClassID) {
    auto* stream = dynamic_cast<IQuarvoStream*>(&Q);
    if (!stream) return false;
    OldStreamClassID = 0;
    Idf = stream->GetStmIdf(OldStreamClassID);
    return !Idf.STM_ID.isEmpty();
}

void SkipStreamHeader(TSReader& R) {
    R.Skip(2);
    R.Skip(R.ReadWord());
    R.Skip(2);
}

// The node marker and the node's tree.
std::unique_ptr<TQ_QuarvoLoaded> ReadLoadedNode(TSReader& R) {
    if (R.ReadByte() != ItemCodeChildObject) throw EQuarvoError::CreateRes(1631);
    auto node = Create<TQ_QuarvoLoaded>();
    node->TQLoad(R);
    return node;
}

// The whole file in memory; a missing file raises 3692 with the name.
std::unique_ptr<TQuarvoStream> ReadClassFile(const QString& FileName) {
    const QString path = ResolveFileCase(FileName);
    if (!QFileInfo(path).isFile()) throw EQuarvoError::CreateResFmt(3692, {FileName});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    auto stream = std::make_unique<TQuarvoStream>();
    stream->CopyFrom(file, 0);
    stream->SetPosition(0);
    return stream;
}

// A failed read of a node gets the line 1631, unless the cause is a newer version or another kind of file.
[[noreturn]] void RaiseBadBlock(const std::exception& E) {
    if (auto* q = dynamic_cast<const EQuarvoError*>(&E); q && (q->QDError() == 1627 || q->QDError() == 1633)) throw;
    ReRaiseWithMessageRes(E, 1, 1631, {}, TQuarvoErrorCategorie::EC_IOError, -1);
}

[[noreturn]] void RaiseFileNotOpened(const std::exception& E, const QString& FileName) {
    ReRaiseWithMessageRes(E, 2, 1686, {FileName}, TQuarvoErrorCategorie::EC_IOError, -1);
}

} // namespace

void TQ_Quarvo::TQStore(TSWriter& W) {
    BeforeTQStore();
    if (auto* tracker = dynamic_cast<IQuarvoChangeTracker*>(this); tracker && tracker->Modified()) tracker->DoCommit();
    try {
        W.WriteByte(ItemCodeChildObject);
        W.WriteByte(FIdent);
        W.WriteWord(QuarvoClassRegGUID());
        W.WriteInt32(Count());
        for (TQ_Object* item : FItems) item->TQStore(W);
    } catch (...) {
        AfterTQStore();
        throw;
    }
    AfterTQStore();
}

// Only loaded nodes read themselves.
void TQ_Quarvo::TQLoad(TSReader&) {}

void TQ_QuarvoLoaded::TQLoad(TSReader& R) {
    static int depth = 0;
    if (depth >= MaxLoadedNodeDepth) throw EQuarvoError::CreateRes(1631);
    ++depth;
    auto leave = qScopeGuard([] { --depth; });

    FIdent = R.ReadByte();
    LoadedQuarvoClassID = R.ReadWord();
    const qint32 count = R.ReadInt32();
    // every item takes at least its code and number: a count beyond the stream is damage, not a reason to loop
    if (const qint64 left = R.BytesLeft(); left >= 0 && qint64(count) * 2 > left) throw EQuarvoError::CreateRes(1631);
    for (qint32 i = 0; i < count; ++i) {
        const quint8 code = R.ReadByte();
        std::unique_ptr<TQ_Object> item;
        if (code == ItemCodeChildObject)
            item = Create<TQ_QuarvoLoaded>();
        else if (TQ_PropertyClass cls = PropertyClassByItemCode(code))
            item = TQ_Property::NewProperty(cls, 0);
        else
            throw EQuarvoError::CreateRes(1631);
        item->TQLoad(R);
        AppendItem(std::move(item));
    }
}

TSTMIdf TQ_Quarvo::GetStmIdf(quint16& OldStreamClassID) {
    OldStreamClassID = 0;
    return TSTMIdf();
}

void TQ_Quarvo::SaveQuarvoClassToStream(QIODevice& S) {
    TSWriter writer(S);
    TSTMIdf idf;
    quint16 oldStreamClassID = 0;
    if (StreamHeaderOf(*this, idf, oldStreamClassID)) {
        writer.WriteWord(oldStreamClassID);
        writer.WriteSTM_ID(idf.STM_ID);
        writer.WriteByte(idf.STM_SVHi);
        writer.WriteByte(idf.STM_SVLo);
    }
    TQStore(writer);
}

void TQ_Quarvo::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    TSReader reader(S);
    TSTMIdf idf;
    quint16 oldStreamClassID = 0;
    if (StreamHeaderOf(*this, idf, oldStreamClassID)) SkipStreamHeader(reader);
    // the object changes only once the whole node is read
    LoadFromLoadedQuarvo(ReadLoadedNode(reader));
}

void TQ_Quarvo::LoadQuarvoClassFromFile(const QString& AFileName, bool CheckHeader) {
    SetClassFileName(AFileName);
    try {
        const auto stream = ReadClassFile(AFileName);
        TSTMIdf idf;
        quint16 oldStreamClassID = 0;
        if (CheckHeader && StreamHeaderOf(*this, idf, oldStreamClassID)) {
            try {
                stream->CheckStream(idf);
            } catch (const std::exception& E) {
                ReRaiseWithMessageRes(E, 2, 1629, {AFileName}, TQuarvoErrorCategorie::EC_IOError, -1);
            }
        }
        try {
            LoadQuarvoClassFromStream(*stream);
        } catch (const std::exception& E) {
            RaiseBadBlock(E);
        }
    } catch (const std::exception& E) {
        RaiseFileNotOpened(E, AFileName);
    }
}

void TQ_Quarvo::SaveQuarvoClassToFile(const QString& AFileName) {
    // written beside the target and renamed over it at the end: a failed save leaves the old file as it was
    QSaveFile file(ResolveFileCase(AFileName));
    auto createError = [&] {
        return EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(file.fileName(), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly)) throw createError();
    SaveQuarvoClassToStream(file);
    if (!file.commit()) throw createError();
}

void TQ_Quarvo::LoadAbstractQuarvoClassFromStream(TQuarvoStream& S, int StreamClassID, int MinVHi, int MinVLo) {
    TSReader reader(S);
    if (StreamClassID != 0) {
        if (reader.ReadWord() != StreamClassID) throw EQuarvoError::CreateRes(1631);
        reader.Skip(reader.ReadWord());
        const int hi = reader.ReadByte();
        const int lo = reader.ReadByte();
        // one version: 3.0 satisfies a minimum of 2.2
        if (hi < MinVHi || (hi == MinVHi && lo < MinVLo)) throw EQuarvoError::CreateRes(1631);
    }
    const auto node = ReadLoadedNode(reader);
    AssignClass(node.get());
}

void TQ_Quarvo::LoadAbstractQuarvoClassFromFile(const QString& FileName, int StreamClassID, int MinVHi,
                                                int MinVLo) {
    SetClassFileName(FileName);
    try {
        const auto stream = ReadClassFile(FileName);
        try {
            LoadAbstractQuarvoClassFromStream(*stream, StreamClassID, MinVHi, MinVLo);
        } catch (const std::exception& E) {
            RaiseBadBlock(E);
        }
    } catch (const std::exception& E) {
        RaiseFileNotOpened(E, FileName);
    }
}

void TQ_Quarvo::SaveQuarvoClassToStreamRegistry(const QString& Path, const QString& Section, const QString& Ident) {
    TQuarvoStream stream;
    SaveQuarvoClassToStream(stream);
    UserRegWriteBinaryStream(Path, Section, Ident, stream);
}

bool TQ_Quarvo::LoadQuarvoClassFromStreamRegistry(const QString& Path, const QString& Section,
                                                  const QString& Ident) {
    TQuarvoStream stream;
    if (UserRegReadBinaryStream(Path, Section, Ident, stream) < 1) return false;
    stream.SetPosition(0);
    LoadQuarvoClassFromStream(stream);
    return true;
}

bool TQ_Quarvo::LoadQuarvoClassFromString(const QString& AString) {
    if (AString.isEmpty()) return false;
    TQuarvoStream stream(EncodeAnsi(AString, SystemAnsiCodePage()));
    LoadQuarvoClassFromStream(stream);
    return true;
}

} // namespace quarvo
