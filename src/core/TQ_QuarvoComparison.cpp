// TQ_Quarvo: comparison, search, navigation, validity and sorting. The class is declared in TQ_Quarvo.h; TQ_Quarvo.cpp
// says how its definition is spread over the TQ_Quarvo*.cpp files.
#include "core/TQ_Quarvo.h"

#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_QuarvoDetail.h"
#include "core/TQClass_QuarvoCompareResult.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <algorithm>
#include <vector>

namespace quarvo {

using namespace detail;

// ---------------------------------------------------------------------------------------------------------------
// Comparison, search, navigation and validity

namespace {

using enum TClassCompareState;

// Class numbers of later subsystems that the navigation names.
constexpr quint16 GraphicElementarClassNumber = 110;
constexpr quint16 SectionSceneClassNumber = 221;

// The compare information, created when missing.
TQ_QuarvoCompare& CompareInfo(TQ_Quarvo* Obj) {
    Obj->Compare_QuarvoCompareNeeded();
    return *Obj->Compare_CompareInfo();
}

void SetCompareState(TQ_Quarvo* Obj, TClassCompareState State) {
    CompareInfo(Obj).FCompareState = State;
}

// The compared object behind a result element (its partner on the other side); none without one.
TQ_Quarvo* PartnerOf(const TQ_Quarvo* Obj) {
    const TQ_QuarvoCompare* info = Obj ? Obj->Compare_CompareInfo() : nullptr;
    return info ? info->FCompareClass : nullptr;
}

// Every child object has the state (true without children).
bool AllChildrenInState(const TQ_Quarvo* Obj, TClassCompareState State) {
    for (int i = 0; i < Obj->Count(); ++i)
        if (TQ_Quarvo* child = ChildAt(Obj, i); child && child->Compare_GetCompareState() != State) return false;
    return true;
}

// P gets the state, P and Q name each other as counterparts; then the child objects at the same index, as long as
// both lists have an item there.
void PairResults(TQ_Quarvo* P, TQ_Quarvo* Q, TClassCompareState State) {
    SetCompareState(P, State);
    CompareInfo(P).FCompareResultClass = Q;
    CompareInfo(Q).FCompareResultClass = P;
    const int n = std::min(P->Count(), Q->Count());
    for (int i = 0; i < n; ++i) {
        TQ_Quarvo* p = ChildAt(P, i);
        TQ_Quarvo* q = ChildAt(Q, i);
        if (p && q) PairResults(p, q, State);
    }
}

// Each ancestor that shows ccmpst_SameClassChildsDifferent becomes ccmpst_SameClass once all its children are;
// the walk ends at the first ancestor without that state.
void RepairUpwards(const TQ_Quarvo* Element) {
    for (TQ_Quarvo* p = Element->ParentQuarvo; p && p->Compare_GetCompareState() == ccmpst_SameClassChildsDifferent;
         p = p->ParentQuarvo)
        if (AllChildrenInState(p, ccmpst_SameClass)) SetCompareState(p, ccmpst_SameClass);
}

// The same properties only: each property item of one object has, in the other, a property item with its number
// (the first one), of its class and with an equal value. Child objects are not looked at.
bool PropertiesCovered(const TQ_Quarvo* A, const TQ_Quarvo* B, TStringList* Missing) {
    bool covered = true;
    for (TQ_Object* item : *A) {
        const auto* p = dynamic_cast<const TQ_Property*>(item);
        if (!p) continue;
        const auto* q = B ? dynamic_cast<const TQ_Property*>(B->GetObject(p->Ident())) : nullptr;
        if (q && q->ClassType() == p->ClassType() && PropertyValuesEqual(*p, *q)) continue;
        covered = false;
        if (!Missing) break;
        Missing->Add(IntToStr(p->Ident()));
    }
    return covered;
}

// The element and every result element below it forget their counterpart results (before those are freed).
void ForgetCounterparts(TQ_Quarvo* Element) {
    if (TQ_QuarvoCompare* info = Element->Compare_CompareInfo()) info->FCompareResultClass = nullptr;
    for (int i = 0; i < Element->Count(); ++i)
        if (TQ_Quarvo* child = ChildAt(Element, i)) ForgetCounterparts(child);
}

bool PropertiesOnlyEqual(const TQ_Quarvo* A, const TQ_Quarvo* B) {
    return PropertiesCovered(A, B, nullptr) && PropertiesCovered(B, A, nullptr);
}

// Is of the class registered under the number; nil for an unregistered number.
TQ_QuarvoClass RegisteredClass(quint16 ClassGUID) {
    return QuarvoClassRegistry().GetQuarvoClass(ClassGUID);
}

bool IsOfClass(const TQ_Quarvo* Obj, TQ_QuarvoClass AClass) {
    return AClass && Obj->InheritsFrom(AClass);
}

} // namespace

// -- comparison

bool TQ_Quarvo::Compare_HasCompareClassCompareInfo() const {
    return FQuarvoCompare && FQuarvoCompare->FCompareResultClass &&
           FQuarvoCompare->FCompareResultClass->Compare_HasCompareInfo();
}

bool TQ_Quarvo::Compare_ClassPropertiesDifferent(const TQ_Quarvo* Other, TStringList& AList) const {
    PropertiesCovered(this, Other, &AList);
    if (Other) PropertiesCovered(Other, this, &AList);
    return AList.Count() > 0;
}

TQ_Quarvo* TQ_Quarvo::Compare_NewResultElement(const TQ_Quarvo* Element, TQ_Quarvo* Container) {
    auto created = CreateBare(Element->ClassType(), Container);
    TQ_Quarvo* result = created.get();
    result->FIdent = Element->FIdent;
    Container->AppendItem(std::move(created));
    result->SortID = Element->SortID != 0 ? Container->Count() : 0;
    result->InitRuntime();
    result->AssignRuntime(const_cast<TQ_Quarvo*>(Element));
    return result;
}

void TQ_Quarvo::Compare_Step(TQ_Quarvo* S, TQ_Quarvo* O, TQ_Quarvo* SR, TQ_Quarvo* OR, int Pass) {
    const bool both = S->CollectionClassType() && O->CollectionClassType();
    for (int i = 0; i < S->Count(); ++i) {
        TQ_Object* item = S->FItems[size_t(i)];
        if (auto* p = dynamic_cast<TQ_Property*>(item)) {
            SR->AppendItem(TQ_Property::CreateFrom(p->ClassType(), *p));
            continue;
        }
        auto* X = dynamic_cast<TQ_Quarvo*>(item);
        if (!X) continue;
        if (const TQ_QuarvoCompare* known = X->FQuarvoCompare.get()) {
            if (known->FCompareState != ccmpst_SameClass && known->FCompareClass && known->FMyCompareResultClass &&
                known->FCompareResultClass)
                Compare_Step(X, known->FCompareClass, known->FMyCompareResultClass, known->FCompareResultClass, Pass);
            continue;
        }

        TQ_Quarvo* XR = Compare_NewResultElement(X, SR);
        TQ_Quarvo* Y = nullptr;
        bool equal = false;
        if (both) {
            Y = X->FindCollectionCompareItem(O, equal);
        } else {
            // The item with X's number, when it is of exactly X's class and not paired already (an object with
            // repeated numbers would otherwise pair one item twice).
            auto* candidate = dynamic_cast<TQ_Quarvo*>(O->GetObject(X->FIdent));
            if (candidate && candidate->ClassType() == X->ClassType() && !candidate->FQuarvoCompare) {
                Y = candidate;
                equal = X->Compare_ClassContentEqual(Y);
            }
        }

        if (Y) {
            TQ_Quarvo* YR = Compare_NewResultElement(Y, OR);
            TQ_QuarvoCompare& x = CompareInfo(X);
            x.FCompareClass = Y;
            x.FCompareResultClass = YR;
            x.FMyCompareResultClass = XR;
            TQ_QuarvoCompare& y = CompareInfo(Y);
            y.FCompareClass = X;
            y.FCompareResultClass = XR;
            y.FMyCompareResultClass = YR;
            if (equal) {
                XR->AssignClass(X);
                YR->AssignClass(Y);
                for (TQ_Quarvo* obj : {X, XR, Y, YR}) SetCompareState(obj, ccmpst_SameClass);
                CompareInfo(XR).FCompareClass = Y;
                CompareInfo(YR).FCompareClass = X;
                PairResults(XR, YR, ccmpst_SameClass);
                PairResults(YR, XR, ccmpst_SameClass);
            } else {
                const TClassCompareState state =
                    PropertiesOnlyEqual(X, Y) ? ccmpst_SameClassChildsDifferent : ccmpst_SameClassPropsDifferent;
                for (TQ_Quarvo* obj : {X, XR, Y, YR}) SetCompareState(obj, state);
                TQ_QuarvoCompare& xr = CompareInfo(XR);
                xr.FCompareClass = Y;
                xr.FCompareResultClass = YR;
                TQ_QuarvoCompare& yr = CompareInfo(YR);
                yr.FCompareClass = X;
                yr.FCompareResultClass = XR;
                Compare_Step(X, Y, XR, YR, Pass);
            }
        } else {
            XR->AssignClass(X);
            TQ_Quarvo* YR = Compare_NewResultElement(X, OR);
            YR->AssignClass(X);
            PairResults(XR, YR, ccmpst_NewChildClass);
            SetCompareState(XR, ccmpst_NewClass);
            PairResults(YR, XR, ccmpst_MissingChildClass);
            SetCompareState(YR, ccmpst_MissingClass);
            CompareInfo(YR).FCompareClass = X;
        }
    }

    // A collection whose items all turned out equal differs only in their order. A collection whose own
    // properties differ keeps showing that difference.
    if (Pass == 1 && both && SR->Compare_GetCompareState() == ccmpst_SameClassChildsDifferent &&
        AllChildrenInState(SR, ccmpst_SameClass)) {
        if (S->CollectionOrderImportant()) {
            SetCompareState(SR, ccmpst_DifferentItemsOrder);
            SetCompareState(OR, ccmpst_DifferentItemsOrder);
        } else {
            SetCompareState(SR, ccmpst_SameClass);
            SetCompareState(OR, ccmpst_SameClass);
            RepairUpwards(SR);
            RepairUpwards(OR);
        }
    }
    SR->AfterInitProperties();
    OR->AfterInitProperties();
}

void TQ_Quarvo::Compare_CompareClasses(TQ_Quarvo* RightClass, TQ_Quarvo* LeftResult, TQ_Quarvo* RightResult) {
    if (!LeftResult || !RightResult) return;
    // The holders only list the two objects; they are emptied without freeing before they go.
    auto leftHolder = CreateBare(TQ_Quarvo::Class(), nullptr);
    auto rightHolder = CreateBare(TQ_Quarvo::Class(), nullptr);
    leftHolder->AddToCollector(this);
    rightHolder->AddToCollector(RightClass);
    auto cleanUp = qScopeGuard([&] {
        Compare_QuarvoCompareClear();
        if (RightClass) RightClass->Compare_QuarvoCompareClear();
        leftHolder->DeleteAll();
        rightHolder->DeleteAll();
    });
    Compare_Step(leftHolder.get(), rightHolder.get(), LeftResult, RightResult, 0);
    Compare_Step(rightHolder.get(), leftHolder.get(), RightResult, LeftResult, 1);
    LeftResult->ParentQuarvo = ParentQuarvo;
    RightResult->ParentQuarvo = RightClass ? RightClass->ParentQuarvo : nullptr;
}

void TQ_Quarvo::Compare_QuarvoCompareClear() {
    FQuarvoCompare.reset();
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* child = ChildAt(this, i)) child->Compare_QuarvoCompareClear();
}

TClassCompareState TQ_Quarvo::Compare_GetCompareState() const {
    return FQuarvoCompare ? FQuarvoCompare->FCompareState : ccmpst_Unknown;
}

TClassCompareState TQ_Quarvo::Compare_GetCompareClassCompareState() const {
    return Compare_HasCompareClassCompareInfo() ? FQuarvoCompare->FCompareResultClass->Compare_GetCompareState()
                                                : ccmpst_Unknown;
}

TQ_Quarvo* TQ_Quarvo::Compare_FindParentClass(TClassCompareState AState) const {
    for (TQ_Quarvo* p = ParentQuarvo; p && p->Compare_HasCompareInfo(); p = p->ParentQuarvo)
        if (p->Compare_GetCompareState() == AState) return p;
    return nullptr;
}

bool TQ_Quarvo::Compare_CanShowDifferenceDetails() const {
    if (GetDisplayCompareFrame()) return true;
    if (CollectionClassType()) return Compare_GetCompareState() == ccmpst_DifferentItemsOrder;
    return Compare_GetCompareState() != ccmpst_SameClassChildsDifferent;
}

void TQ_Quarvo::Compare_CheckItemsOrder(TQ_Quarvo* Element, TQ_Quarvo* Counterpart) {
    auto orderedCollection = [](TQ_Quarvo* Parent) {
        // a collection that shows its own property difference keeps it
        return Parent && Parent->CollectionClassType() &&
               Parent->Compare_GetCompareState() != ccmpst_SameClassPropsDifferent &&
               AllChildrenInState(Parent, ccmpst_SameClass);
    };
    TQ_Quarvo* own = Element->ParentQuarvo;
    TQ_Quarvo* other = Counterpart->ParentQuarvo;
    if (!orderedCollection(own) || !orderedCollection(other)) return;
    TQ_Quarvo* ownCompared = PartnerOf(own);
    TQ_Quarvo* otherCompared = PartnerOf(other);
    if (!ownCompared || !otherCompared || ownCompared->Compare_ClassContentEqual(otherCompared)) return;
    SetCompareState(own, ccmpst_DifferentItemsOrder);
    SetCompareState(other, ccmpst_DifferentItemsOrder);
}

void TQ_Quarvo::Compare_SynchronizeRightClass(TQ_Quarvo* CompareRightClass) {
    TQ_Quarvo* C = CompareRightClass;
    if (!C) return;
    switch (Compare_GetCompareState()) {
    case ccmpst_NewClass: {
        // only on this side: the compared object goes, and so does the missing copy on the other side
        TQ_Quarvo* T = PartnerOf(C);
        if (!T || !T->ParentQuarvo) return;
        T->ParentQuarvo->FreeI(T);
        CompareInfo(C).FCompareClass = nullptr;
        SetCompareState(this, ccmpst_SameClass);
        SetCompareState(C, ccmpst_SameClass);
        Compare_CheckItemsOrder(this, C);
        RepairUpwards(this);
        RepairUpwards(C);
        if (C->ParentQuarvo) {
            // the elements below this one were paired with those below C
            ForgetCounterparts(this);
            C->ParentQuarvo->FreeI(C);
        }
        return;
    }
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_SameClassPropsDifferent:
    case ccmpst_MissingClass:
    case ccmpst_DifferentItemsOrder: {
        TQ_Quarvo* O = PartnerOf(this);
        if (!O) return;
        if (Compare_GetCompareState() == ccmpst_MissingClass && !PartnerOf(C)) {
            // the object exists only on the other side: copy it into the compared parent on this side
            TQ_Quarvo* P = C->ParentQuarvo ? PartnerOf(C->ParentQuarvo) : nullptr;
            if (!P) return;
            TQ_Quarvo* copy = P->AddClassCopyToCollection(O);
            copy->FIdent = O->FIdent; // a declared child keeps its place
            P->NoteItemsChanged();
            CompareInfo(C).FCompareClass = copy;
        }
        Compare_AssignCompareRightClass(C);
        return;
    }
    default:
        return;
    }
}

void TQ_Quarvo::Compare_AssignCompareRightClass(TQ_Quarvo* CompareRightClass) {
    TQ_Quarvo* C = CompareRightClass;
    TQ_Quarvo* O = PartnerOf(this);
    TQ_Quarvo* T = PartnerOf(C);
    if (!O || !T) return;
    T->AssignClass(O);
    auto leftResult = CreateRoot<TQClass_QuarvoCompareResult>();
    auto rightResult = CreateRoot<TQClass_QuarvoCompareResult>();
    O->Compare_CompareClasses(T, leftResult.get(), rightResult.get());
    auto takeOver = [](TQ_Quarvo* Element, TQ_Quarvo* ResultRoot) {
        TQ_Quarvo* first = ResultRoot->CollectionItemClass(0);
        if (!first) return;
        Element->MoveCollectionItems(first);
        if (first->FQuarvoCompare) CompareInfo(Element).Assign(*first->FQuarvoCompare);
    };
    takeOver(this, leftResult.get());
    takeOver(C, rightResult.get());
    CompareInfo(this).FCompareResultClass = C;
    CompareInfo(C).FCompareResultClass = this;
    Compare_CheckItemsOrder(this, C);
    RepairUpwards(this);
    RepairUpwards(C);
}

// -- searching downwards

bool TQ_Quarvo::IsClassType(quint16 ClassGUID) const {
    return IsOfClass(this, RegisteredClass(ClassGUID));
}

TQ_Quarvo* TQ_Quarvo::FindClass(TQ_QuarvoClass AClass) {
    if (!AClass) return nullptr;
    if (InheritsFrom(AClass)) return this;
    TQ_Quarvo* found = nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* child = ChildAt(this, i))
            if (TQ_Quarvo* hit = child->FindClass(AClass)) found = hit;
    return found;
}

TQ_Quarvo* TQ_Quarvo::FindClass(quint16 ClassGUID) {
    return FindClass(RegisteredClass(ClassGUID));
}

TQ_Quarvo* TQ_Quarvo::FindChildClass(TQ_QuarvoClass AClass) const {
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* child = ChildAt(this, i); child && IsOfClass(child, AClass)) return child;
    return nullptr;
}

TQ_Quarvo* TQ_Quarvo::FindChildClass(quint16 ClassGUID) const {
    return FindChildClass(RegisteredClass(ClassGUID));
}

TQ_Quarvo* TQ_Quarvo::FindChildClassByStringMatch(TQ_QuarvoClass AClass, const QString& AMatch,
                                                  TMatchTrigger AMatchTrigger, bool Recurse) const {
    TQ_Quarvo* found = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TQ_Quarvo* child = ChildAt(this, i);
        if (!child) continue;
        if (IsOfClass(child, AClass)) {
            const QString text =
                AMatchTrigger == TMatchTrigger::match_byGUID ? child->GetGUID() : child->GetUserClassName();
            if (SameText(text, AMatch)) return child;
        }
        if (Recurse)
            if (TQ_Quarvo* below = child->FindChildClassByStringMatch(AClass, AMatch, AMatchTrigger, Recurse))
                found = below;
    }
    return found;
}

TQ_Quarvo* TQ_Quarvo::FindChildClassByUserClassName(TQ_QuarvoClass AClass, const QString& AName, bool Recurse) const {
    return FindChildClassByStringMatch(AClass, AName, TMatchTrigger::match_byName, Recurse);
}

TQ_Quarvo* TQ_Quarvo::FindChildClassByGUIDProperty(TQ_QuarvoClass AClass, const QString& AGUID, bool Recurse) const {
    return FindChildClassByStringMatch(AClass, AGUID, TMatchTrigger::match_byGUID, Recurse);
}

void TQ_Quarvo::ProcessClass(TQ_QuarvoClass AClass, const TQ_QuarvoClassProc& AProc) {
    if (IsOfClass(this, AClass)) AProc(this);
    for (int i = 0; i < Count(); ++i)
        if (TQ_Quarvo* child = ChildAt(this, i)) child->ProcessClass(AClass, AProc);
}

void TQ_Quarvo::RaiseNotSupported(QLatin1String IID) {
    throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + IID);
}

// -- navigation upwards

TQ_Quarvo* TQ_Quarvo::GetParentClass(TQ_QuarvoClass AClass) const {
    if (!AClass) return nullptr;
    for (TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (p->InheritsFrom(AClass)) return p;
    return nullptr;
}

TQ_Quarvo* TQ_Quarvo::GetParentClass(quint16 ClassGUID) const {
    return GetParentClass(RegisteredClass(ClassGUID));
}

bool TQ_Quarvo::GetParentClass(quint16 ClassGUID, TQ_Quarvo*& AParentClass) const {
    AParentClass = GetParentClass(ClassGUID);
    return AParentClass != nullptr;
}

TQ_Quarvo* TQ_Quarvo::GetParentClassSelf(TQ_QuarvoClass AClass) {
    return IsOfClass(this, AClass) ? this : GetParentClass(AClass);
}

bool TQ_Quarvo::HasAsParent(TQ_QuarvoClass AClass) const {
    return GetParentClass(AClass) != nullptr;
}

bool TQ_Quarvo::HasAsParent(quint16 ClassGUID) const {
    return GetParentClass(ClassGUID) != nullptr;
}

bool TQ_Quarvo::HasAsDirectParent(quint16 ClassGUID) const {
    return ParentQuarvo && IsOfClass(ParentQuarvo, RegisteredClass(ClassGUID));
}

bool TQ_Quarvo::HasClassAsParent(const TQ_Quarvo* AClass) const {
    return AClass && AClass != this && IsSameOrAncestor(AClass, this);
}

TQ_Quarvo* TQ_Quarvo::FindParentClassChild(TQ_QuarvoClass AClass) const {
    if (!AClass) return nullptr;
    for (TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (TQ_Quarvo* found = p->FindClass(AClass)) return found;
    return nullptr;
}

TQ_Quarvo* TQ_Quarvo::FindParentClassChild(quint16 ClassGUID) const {
    return FindParentClassChild(RegisteredClass(ClassGUID));
}

TObject* TQ_Quarvo::GetParentGraphicElementar() const {
    if (TQ_Quarvo* element = GetParentClass(GraphicElementarClassNumber)) return element;
    if (TQ_Quarvo* scene = GetParentClass(SectionSceneClassNumber)) return scene->GetFrameInfoHandler();
    return nullptr;
}

void TQ_Quarvo::MoveStructureTo(TQ_Quarvo* Destination) {
    // into itself or below itself the items would end up owning their own owner
    if (!Destination || IsSameOrAncestor(this, Destination)) return;
    std::vector<TQ_Object*> items;
    items.swap(FItems);
    NoteItemsChanged();
    for (TQ_Object* item : items) {
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) child->ParentQuarvo = Destination;
        Destination->Insert(std::unique_ptr<TQ_Object>(item));
    }
}

// -- class information, validity, language, tab lists

TQ_QuarvoClass TQ_Quarvo::GetQuarvoClassInfoByGUID(quint16 ClassGUID, QString& AName, int& AImageIndex) {
    const TQ_QuarvoClass cls = RegisteredClass(ClassGUID);
    if (!cls) {
        AName = GetText(2893);
        AImageIndex = -1;
        return nullptr;
    }
    const auto instance = CreateRoot(cls);
    AName = instance->GetUserClassName();
    AImageIndex = instance->GetImageIndex();
    return cls;
}

namespace {

// InvalidClass names each object before its check; the first failure ends the walk.
bool CheckValidBelow(TQ_Quarvo* Obj, TTQ_ValidInfo& ValidInfo, bool Recursive) {
    ValidInfo.InvalidClass = Obj;
    if (!Obj->ClassIsValid(Obj, ValidInfo)) return false;
    if (!Recursive) return true;
    for (int i = 0; i < Obj->Count(); ++i)
        if (TQ_Quarvo* child = ChildAt(Obj, i); child && !CheckValidBelow(child, ValidInfo, true)) return false;
    return true;
}

} // namespace

bool TQ_Quarvo::CheckClassValid(TTQ_ValidInfo& ValidInfo, bool Recursive) {
    ValidInfo.Clear();
    return CheckValidBelow(this, ValidInfo, Recursive);
}

TResourceLanguage TQ_Quarvo::GetResourceLanguage() const {
    if (!GlobalTranslationTypes) return TResourceLanguage::gstr_german;
    // -1 (no language) has no row and gives German as well
    return GlobalTranslationTypes->GetTranslationTypeResourceLanguage(quint16(GetLanguageID()));
}

void TQ_Quarvo::TabList_AddListItem(TStringList& AList, const QString& ACaption, quint16 AImageIndex) {
    AList.Add(UIntToStr(AImageIndex) + QLatin1Char('\t') + ACaption);
}

int TQ_Quarvo::TabList_BuildList(TQ_Quarvo* PropQuarvo, int PropID, quint16 DefaultImageIndex,
                                 TSelectTableOptions Options, TStringList* AList, const QString& DataSource,
                                 QString& FullName) {
    FullName.clear();
    std::unique_ptr<TStringList> temporary;
    if (!AList) {
        temporary = std::make_unique<TStringList>();
        AList = temporary.get();
    }
    TStringList& list = *AList;
    InListUpdate(list, [&] { TabList_AddListItems(PropQuarvo, PropID, list); });

    int index = 0;
    if (!DataSource.isEmpty()) {
        if (Options.Contains(TSelectTableOption::tselt_ByName)) {
            index = -1;
            for (int i = 0; i < list.Count() && index < 0; ++i)
                if (CopyAfterChar(list.Strings(i), QLatin1Char('\t'), true) == DataSource) index = i;
        } else {
            index = IndexOfBracketKey(list, DataSource);
            if (index < 0) {
                TabList_AddListItem(list, QLatin1Char('[') + DataSource + QLatin1Char(']'), DefaultImageIndex);
                index = list.Count() - 1;
            }
        }
    }
    if (index >= 0 && index < list.Count()) FullName = list.Strings(index);
    return index;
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

// The kinds of sort value that CompareSortValues compares.
bool IsSortableKind(const QVariant& AValue) {
    switch (VarType(AValue)) {
    case varInteger:
    case varDouble:
    case varByte:
    case varWord:
    case varLongWord:
    case varString:
    case varUString: return true;
    default: return false;
    }
}

bool IsTextKind(const QVariant& AValue) {
    const int type = VarType(AValue);
    return type == varString || type == varUString;
}

} // namespace

void TQ_Quarvo::SortItems(bool Descending, bool IgnoreCase, int PropertyID) {
    if (FItems.empty()) return;
    // Each item's sort value is asked for once, not at every comparison: the items of a large list lie all over the
    // heap, and a sort value is a look-up in the item's own list.
    struct TSortEntry {
        QVariant Value;
        QString Text;   // the value as text, when every value is a text
        TQ_Quarvo* Item;
    };
    std::vector<TSortEntry> entries;
    entries.reserve(FItems.size());
    bool allText = true;
    for (TQ_Object* object : FItems) {
        auto* item = dynamic_cast<TQ_Quarvo*>(object);
        // a property value has no sort value
        if (!item) throw Exception(QStringLiteral("TQ_OBJ: Variant Sort VarType undefined"));
        QVariant value = PropertyID < 0 ? item->GetSortValue() : item->GetPropertyValueEnum(quint8(PropertyID));
        allText = allText && IsTextKind(value);
        entries.push_back({std::move(value), QString(), item});
    }
    // raises before the item list is touched
    if (entries.size() > 1)
        for (const TSortEntry& entry : entries)
            if (!IsSortableKind(entry.Value)) throw Exception(QStringLiteral("TQ_OBJ: Variant Sort VarType undefined"));
    if (allText)
        for (TSortEntry& entry : entries) entry.Text = VarAsString(entry.Value);
    const auto less = [&](const TSortEntry& L, const TSortEntry& R) {
        int c = 0;
        if (allText)
            c = IgnoreCase ? AnsiCompareText(L.Text, R.Text) : L.Text.compare(R.Text, Qt::CaseSensitive);
        else
            c = CompareSortValues(L.Value, R.Value, IgnoreCase);
        if (c != 0) return c < 0;
        return TQ_QuarvoSortIDComparer()(L.Item, R.Item) < 0;
    };
    // A list already in order keeps it (a stable sort would not move it): one pass finds that out.
    if (!std::is_sorted(entries.begin(), entries.end(), less)) std::stable_sort(entries.begin(), entries.end(), less);
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t k = Descending ? n - 1 - i : i;
        TQ_Quarvo* item = entries[k].Item;
        FItems[i] = item;
        item->SortID = int(k) + 1;
    }
    NoteItemsChanged();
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

} // namespace quarvo
