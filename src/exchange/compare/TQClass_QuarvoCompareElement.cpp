/*
 * Holds the result of a comparison as a tree of elements, each with a destination state, a source
 * state and an action, whose values live in numbered property slots. InitProperties sets up the
 * slots and takes stored child elements over into the container; InitRuntime has to run before the
 * typed child loops can be used. Callers set states and actions, collect the elements that need
 * work through recursive walks, and afterwards prune what has become equal or empty. Pruning also
 * goes through the tree view calls, so the list and the displayed nodes change together. The
 * enumerator at the end lets a range-for run over the direct children of one class.
 */
#include "exchange/compare/TQClass_QuarvoCompareElement.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"

namespace quarvo {

using enum TClassCompareState;

QUARVO_CLASS_IMPL(TQClass_QuarvoCompareElement)
QUARVO_CLASS_IMPL(TQClass_QuarvoCompareElementRecordValue)
QUARVO_CLASS_IMPL(TQClass_QuarvoCompareElementRecord)
QUARVO_CLASS_IMPL(TQClass_QuarvoCompareElementTable)
QUARVO_CLASS_IMPL(TQClass_QuarvoCompareElementClass)
QUARVO_CLASS_IMPL(TQClass_QuarvoCompareObject)
QUARVO_CLASS_IMPL(TQClass_QuarvoCompareObjects)

bool CompareStatesSame(TClassCompareState ADestination, TClassCompareState ASource) {
    // Only these two equal pairs count as the same. Missing on both sides qualifies, but Same
    // against Missing does not, and neither does a pair of ccmpst_Unknown, although its two values
    // are equal.
    return (ADestination == ccmpst_SameClass && ASource == ccmpst_SameClass) ||
           (ADestination == ccmpst_MissingClass && ASource == ccmpst_MissingClass);
}

namespace {

// Null comes back for a null list, an index out of range and an entry that is not a compare
// element. The loops here therefore skip foreign entries instead of failing on them.
TQClass_QuarvoCompareElement* ElementAt(const TQ_Quarvo* AList, int AIndex) {
    if (!AList || AIndex < 0 || AIndex >= AList->Count()) return nullptr;
    return dynamic_cast<TQClass_QuarvoCompareElement*>(AList->At(AIndex));
}

// Depth first, parents before children; stops when AVisit answers true.
template <class F> bool AnyElement(const TQ_Quarvo* AList, const F& AVisit) {
    for (int i = 0; AList && i < AList->Count(); ++i) {
        TQClass_QuarvoCompareElement* element = ElementAt(AList, i);
        if (!element) continue;
        if (AVisit(*element)) return true;
        // The answer has to be handed up at once, otherwise the walk would go on with the siblings
        // after a hit.
        if (AnyElement(element->ChildCompareElements(), AVisit)) return true;
    }
    return false;
}

// Adds to AElements without clearing it, parents ahead of their children. Elements with nothing to
// do are left out, but their children are still searched.
void AppendActionElements(const TQ_Quarvo* AList, TCompareElementList& AElements) {
    for (int i = 0; AList && i < AList->Count(); ++i) {
        TQClass_QuarvoCompareElement* element = ElementAt(AList, i);
        if (!element) continue;
        if (element->ElementAction() != TCompareElementAction::CmpElAction_Nothing) AElements.push_back(element);
        // An element to be deleted in the destination stands for its whole subtree, so nothing
        // below it is listed. For a table marked for deletion with three marked records the list
        // gets one entry, not four.
        if (element->ElementAction() != TCompareElementAction::CmpElAction_DeleteDest)
            AppendActionElements(element->ChildCompareElements(), AElements);
    }
}

// Unlike AppendActionElements this lists only update elements and goes on below a deletion too: a
// table marked for deletion with three marked records gives four entries.
void AppendUpdateElements(const TQ_Quarvo* AList, TCompareElementList& AElements) {
    for (int i = 0; AList && i < AList->Count(); ++i) {
        TQClass_QuarvoCompareElement* element = ElementAt(AList, i);
        if (!element) continue;
        if (element->IsUpdateElement() && element->ElementAction() != TCompareElementAction::CmpElAction_Nothing)
            AElements.push_back(element);
        // The descent does not depend on the test above, because a group that is no update element
        // itself may hold tables, records or classes.
        AppendUpdateElements(element->ChildCompareElements(), AElements);
    }
}

// Counts direct compare elements only; a container that holds nothing but other objects counts as
// 0 and so as empty.
int ChildElementCount(const TQClass_QuarvoCompareElement& AElement) {
    int count = 0;
    if (const TQ_Quarvo* list = AElement.ChildCompareElements())
        for (int i = 0; i < list->Count(); ++i)
            if (ElementAt(list, i)) ++count;
    return count;
}

} // namespace

// Creates the container in slot AIdent of AOwner and fills it from the loaded data if there is
// any. Without a stored container under that ident the new one is returned as it was initialised.
TQ_Quarvo* TQClass_QuarvoCompareElement::InitElementContainer(TQ_Quarvo& AOwner, quint8 AIdent) {
    TQ_QuarvoLoaded* stored =
        AOwner.LoadedQuarvo() ? dynamic_cast<TQ_QuarvoLoaded*>(AOwner.LoadedQuarvo()->GetObject(AIdent)) : nullptr;
    TQ_Quarvo* container = AOwner.InitVariantQuarvoClass(AIdent);
    // a plain container declares no items of its own: its stored elements are taken over here
    if (!stored || container->ClassType() != TQ_Quarvo::Class()) return container;
    for (int i = 0; i < stored->Count(); ++i) {
        auto* node = dynamic_cast<TQ_QuarvoLoaded*>(stored->At(i));
        // The stored class ID decides which element class is created. A node of another kind, an
        // unregistered ID or a class outside the compare elements is skipped, so the container can
        // end up with fewer entries than were stored.
        TQ_QuarvoClass cls = node ? QuarvoClassRegistry().GetQuarvoClass(node->LoadedQuarvoClassID) : nullptr;
        if (cls && cls->InheritsFrom(TQClass_QuarvoCompareElement::Class()))
            container->Insert(CreateLoaded(cls, node, container));
    }
    return container;
}

// ---- TQClass_QuarvoCompareElement

TQClass_QuarvoCompareElement::~TQClass_QuarvoCompareElement() {
    DoneRuntime();
}

// A default is written only if InitProperty answers true for its slot. Slots 1 to 6 belong to the
// base element, and the derived elements start at 11. Those classes reuse the same numbers with
// different types, for example 11 as Int16 in a table and as Int32 in a record, so a slot has a
// meaning only together with its class.
void TQClass_QuarvoCompareElement::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, quint8(TCompareElementType::CmpEl_Undefined));
    if (InitProperty<TQ_PropertyByte>(3)) SetPVByte(3, quint8(ccmpst_Unknown));
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, quint8(ccmpst_Unknown));
    if (InitProperty<TQ_PropertyByte>(5)) SetPVByte(5, quint8(TCompareElementAction::CmpElAction_Nothing));
    InitElementContainer(*this, 6);
}

void TQClass_QuarvoCompareElement::InitRuntime() {
    inherited::InitRuntime();
    // ChildClassElements dereferences this object without a check, so it has to exist before the
    // first typed loop and until DoneRuntime.
    FChildClassElements = std::make_unique<TChildClassElements>(TQClass_QuarvoCompareElement::Class(), nullptr);
}

void TQClass_QuarvoCompareElement::DoneRuntime() {
    FChildClassElements.reset();
}

QString TQClass_QuarvoCompareElement::GetUserClassName() const {
    return ElementName();
}

int TQClass_QuarvoCompareElement::GetImageIndex() const {
    switch (ElementType()) {
    case TCompareElementType::CmpEl_LayerDataGroup:
        return 491;
    case TCompareElementType::CmpEl_LayerVersion:
        return 23;
    default:
        return 1;
    }
}

void TQClass_QuarvoCompareElement::TreeViewUI_CreateChildNodes() {
    TQ_Quarvo* list = ChildCompareElements();
    for (int i = 0; list && i < list->Count(); ++i)
        if (TQClass_QuarvoCompareElement* child = ElementAt(list, i)) TreeViewUI_AddChildClass(child);
}

TQClass_QuarvoCompareElement* TQClass_QuarvoCompareElement::ChildElement(int AIndex) const {
    return ElementAt(ChildCompareElements(), AIndex);
}

void TQClass_QuarvoCompareElement::SetCompareStates(TClassCompareState ADestinationCompareState,
                                                    TClassCompareState ASourceCompareState) {
    SetDestinationCompareState(ADestinationCompareState);
    SetSourceCompareState(ASourceCompareState);
}

// Separates the elements that are synchronised themselves from those that only group others. The
// update list and both pruning passes depend on this split, so a new element type has to be placed
// on the right side here.
bool TQClass_QuarvoCompareElement::IsUpdateElement() const {
    switch (ElementType()) {
    case TCompareElementType::CmpEl_DataTable:
    case TCompareElementType::CmpEl_Record:
    case TCompareElementType::CmpEl_Class:
        return true;
    default:
        return false;
    }
}

// Looks at all levels below the element, not just its direct children, and leaves the element's
// own state out.
bool TQClass_QuarvoCompareElement::HasDifferentChildElements() const {
    return AnyElement(ChildCompareElements(),
                      [](const TQClass_QuarvoCompareElement& e) { return !e.SameClassState(); });
}

// Works in one direction only: it can set the element to same, but never marks it as different. An
// element without children has no differing ones and is therefore set to same as well.
void TQClass_QuarvoCompareElement::CheckCompareState() {
    if (!HasDifferentChildElements()) SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
}

// Appends to the caller's list and does not include this element itself.
void TQClass_QuarvoCompareElement::GetChildActionElements(TCompareElementList& UpdateElements) const {
    AppendActionElements(ChildCompareElements(), UpdateElements);
}

void TQClass_QuarvoCompareElement::RemoveDeletedDestChilds() {
    TQ_Quarvo* list = ChildCompareElements();
    for (int i = 0; list && i < list->Count(); ++i) {
        TQClass_QuarvoCompareElement* element = ElementAt(list, i);
        if (!element) continue;
        if (element->ElementAction() == TCompareElementAction::CmpElAction_DeleteDest) {
            list->TreeViewUI_RemoveChildNode(element);
            // The removal moves the next sibling to this index; without the step back that sibling
            // would be passed over.
            --i;
        } else {
            element->RemoveDeletedDestChilds();
        }
    }
}

void TQClass_QuarvoCompareElement::RemoveChildCompareElements(TQ_QuarvoClass AChildClassType) {
    TQ_Quarvo* list = ChildCompareElements();
    // Runs backwards so that a removal does not shift the entries still to be visited. Only direct
    // children are affected, and a null class type removes nothing.
    for (int i = list ? list->Count() - 1 : -1; i >= 0; --i) {
        auto* child = dynamic_cast<TQ_Quarvo*>(list->At(i));
        if (child && AChildClassType && child->InheritsFrom(AChildClassType)) list->AtFree(i);
    }
}

// One range object per element is set anew by every call, so a kept reference changes its target
// with the next call. A running loop is not disturbed, because begin() has already handed the
// class and the list to its own enumerator.
TChildClassElements& TQClass_QuarvoCompareElement::ChildClassElements(TQ_QuarvoClass AChildClassType) const {
    FChildClassElements->FChildClassType = AChildClassType;
    FChildClassElements->FChildCompareElements = ChildCompareElements();
    return *FChildClassElements;
}

void TQClass_QuarvoCompareElement::TreeViewUI_SaveHandler() {
    // There is one saved pair per element: a second save before TreeViewUI_RestoreHandler
    // overwrites the first.
    SaveTreeViewUI_Handler = TreeViewUI_Handler();
    SaveTreeViewUI_TreeNode = TreeViewUI_TreeNode();
}

void TQClass_QuarvoCompareElement::TreeViewUI_RestoreHandler() {
    SetTreeViewUI_Handler(SaveTreeViewUI_Handler);
    SetTreeViewUI_TreeNode(SaveTreeViewUI_TreeNode);
}

// Makes one pass and reports whether anything was removed. An update element in the same state
// goes together with its subtree, whose states are not looked at, so its own state must already
// take its children into account.
bool TQClass_QuarvoCompareElement::RemoveSameUpdateElements(TQ_Quarvo& AList) {
    bool removed = false;
    for (int i = 0; i < AList.Count(); ++i) {
        TQClass_QuarvoCompareElement* element = ElementAt(&AList, i);
        if (!element) continue;
        if (element->IsUpdateElement() && element->SameClassState()) {
            AList.TreeViewUI_RemoveChildNode(element);
            --i;
            removed = true;
        } else if (TQ_Quarvo* children = element->ChildCompareElements()) {
            // The recursive call stands on the left of the || on purpose: the other way round it
            // would be skipped as soon as one element had been removed.
            removed = RemoveSameUpdateElements(*children) || removed;
        }
    }
    return removed;
}

// Checks a group before its children, so a group that loses its last child in this pass stays
// until the next one. The caller has to repeat the pass until it returns false.
bool TQClass_QuarvoCompareElement::RemoveEmptyGroupElements(TQ_Quarvo& AList) {
    bool removed = false;
    for (int i = 0; i < AList.Count(); ++i) {
        TQClass_QuarvoCompareElement* element = ElementAt(&AList, i);
        if (!element) continue;
        if (!element->IsUpdateElement() && ChildElementCount(*element) == 0) {
            AList.TreeViewUI_RemoveChildNode(element);
            --i;
            removed = true;
        } else if (TQ_Quarvo* children = element->ChildCompareElements()) {
            removed = RemoveEmptyGroupElements(*children) || removed;
        }
    }
    return removed;
}

// ---- TQClass_QuarvoCompareElementRecordValue

void TQClass_QuarvoCompareElementRecordValue::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt16>(11)) SetPVInt16(11, 0);
    if (InitProperty<TQ_PropertyString>(12)) SetPVString(12, QString());
    if (InitProperty<TQ_PropertyString>(13)) SetPVString(13, QString());
    if (InitProperty<TQ_PropertyString>(14)) SetPVString(14, QString());
    if (InitProperty<TQ_PropertyString>(15)) SetPVString(15, QString());
}

int TQClass_QuarvoCompareElementRecordValue::GetImageIndex() const {
    // The picture follows the destination state alone; ccmpst_Unknown falls to the default.
    switch (DestinationCompareState()) {
    case ccmpst_SameClass:
        return 423;
    case ccmpst_SameClassPropsDifferent:
        return 452;
    case ccmpst_NewClass:
        return 256;
    case ccmpst_MissingClass:
        return 453;
    default:
        return 265;
    }
}

// ---- TQClass_QuarvoCompareElementRecord

void TQClass_QuarvoCompareElementRecord::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(11)) SetPVInt32(11, 0);
    if (InitProperty<TQ_PropertyInt32>(12)) SetPVInt32(12, 0);
    if (InitProperty<TQ_PropertyByte>(13)) SetPVByte(13, quint8(TCompareElementRecordType::CmpRecType_Simple));
}

int TQClass_QuarvoCompareElementRecord::GetImageIndex() const {
    switch (RecordType()) {
    case TCompareElementRecordType::CmpRecType_GeneralData:
    case TCompareElementRecordType::CmpRecType_Master:
        return 107;
    default:
        return 506;
    }
}

// Considers only the record's own values; differences in tables or other elements below the record
// do not count here.
bool TQClass_QuarvoCompareElementRecord::HasDifferentRecordValues() const {
    for (TQ_Quarvo* child : ChildClassElements<TQClass_QuarvoCompareElementRecordValue>())
        if (!static_cast<TQClass_QuarvoCompareElement*>(child)->SameClassState()) return true;
    return false;
}

// A value with ccmpst_NewClass on the destination side is the deletion case, the same test that
// HasDeleteDestElements makes for a list of elements.
bool TQClass_QuarvoCompareElementRecord::HasDeleteDestinationRecordValues() const {
    for (TQ_Quarvo* child : ChildClassElements<TQClass_QuarvoCompareElementRecordValue>())
        if (static_cast<TQClass_QuarvoCompareElement*>(child)->DestinationCompareState() == ccmpst_NewClass)
            return true;
    return false;
}

void TQClass_QuarvoCompareElementRecord::CheckRecordSameClassState() {
    // Like CheckCompareState this can only set same, but it judges by the direct record values. A
    // record with equal values and a differing element of another class below it becomes same
    // here, while CheckCompareState would leave it alone.
    if (!HasDifferentRecordValues()) SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
}

// Every direct value becomes same whatever it was before, and the record takes the given state on
// both sides. With ccmpst_MissingClass the record gets the pair Missing and Missing, which
// CompareStatesSame also accepts as the same.
void TQClass_QuarvoCompareElementRecord::AfterFullUpdateRecord(TClassCompareState ANewRecordCompareState) {
    for (TQ_Quarvo* child : ChildClassElements<TQClass_QuarvoCompareElementRecordValue>())
        static_cast<TQClass_QuarvoCompareElement*>(child)->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
    SetCompareStates(ANewRecordCompareState, ANewRecordCompareState);
}

// ---- TQClass_QuarvoCompareElementTable

void TQClass_QuarvoCompareElementTable::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt16>(11)) SetPVInt16(11, 0);
    if (InitProperty<TQ_PropertyString>(12)) SetPVString(12, QString());
    if (InitProperty<TQ_PropertyString>(13)) SetPVString(13, QString());
    if (InitProperty<TQ_PropertyInt16>(14)) SetPVInt16(14, 0);
    if (InitProperty<TQ_PropertyInt16>(15)) SetPVInt16(15, 0);
    if (InitProperty<TQ_PropertyString>(16)) SetPVString(16, QString());
    if (InitProperty<TQ_PropertyString>(17)) SetPVString(17, QString());
}

int TQClass_QuarvoCompareElementTable::GetImageIndex() const {
    const qint16 type = TableType();
    return type == 2 || type == 18 || type == 19 ? 28 : 106;
}

// Maps every destination descriptor that starts with SV_V to one common name, so SV_V0007 and
// SV_V0123 both give SV_V0001. The comparison is case-sensitive, and other descriptors are
// returned unchanged.
QString TQClass_QuarvoCompareElementTable::StructureDescriptor() const {
    const QString descriptor = DestinationDescriptor();
    return descriptor.startsWith(QLatin1String("SV_V")) ? QStringLiteral("SV_V0001") : descriptor;
}

// Returns the first master record among the direct children, or null if there is none, so callers
// have to check the result.
TQClass_QuarvoCompareElementRecord* TQClass_QuarvoCompareElementTable::GetLayerVersionMasterRecord() const {
    for (TQ_Quarvo* child : ChildClassElements<TQClass_QuarvoCompareElementRecord>()) {
        auto* record = static_cast<TQClass_QuarvoCompareElementRecord*>(child);
        if (record->RecordType() == TCompareElementRecordType::CmpRecType_Master) return record;
    }
    return nullptr;
}

// Searches the direct child tables only and takes the first one of type 19; null if none has that
// type.
TQClass_QuarvoCompareElementTable* TQClass_QuarvoCompareElementTable::GetLayerVersionTable() const {
    for (TQ_Quarvo* child : ChildClassElements<TQClass_QuarvoCompareElementTable>()) {
        auto* table = static_cast<TQClass_QuarvoCompareElementTable*>(child);
        if (table->TableType() == 19) return table;
    }
    return nullptr;
}

// ---- TQClass_QuarvoCompareElementClass

void TQClass_QuarvoCompareElementClass::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt16>(11)) SetPVInt16(11, 0);
    if (InitProperty<TQ_PropertyString>(12)) SetPVString(12, QString());
    if (InitProperty<TQ_PropertyInt16>(13)) SetPVInt16(13, 0);
    if (InitProperty<TQ_PropertyString>(14)) SetPVString(14, QString());
}

// ---- TQClass_QuarvoCompareObject

void TQClass_QuarvoCompareObject::InitProperties() {
    // The compare object numbers its slots on its own: 1 to 6 are plain values and 7 is the
    // element container, whereas an element keeps its children in slot 6.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, QString());
    if (InitProperty<TQ_PropertyInt32>(5)) SetPVInt32(5, 0);
    if (InitProperty<TQ_PropertyInt32>(6)) SetPVInt32(6, 0);
    TQClass_QuarvoCompareElement::InitElementContainer(*this, 7);
}

void TQClass_QuarvoCompareObject::TreeViewUI_CreateChildNodes() {
    TQ_Quarvo* list = CompareElements();
    for (int i = 0; list && i < list->Count(); ++i)
        if (TQClass_QuarvoCompareElement* element = ElementAt(list, i)) TreeViewUI_AddChildClass(element);
}

TQClass_QuarvoCompareElement* TQClass_QuarvoCompareObject::Element(int AIndex) const {
    return ElementAt(CompareElements(), AIndex);
}

// Appends to the list without clearing it, so a list that is used again has to be emptied by the
// caller.
void TQClass_QuarvoCompareObject::GetUpdateElements(TCompareElementList& AUpdateElements) const {
    AppendUpdateElements(CompareElements(), AUpdateElements);
}

// Judges just the elements handed in and does not look at their children; null entries are skipped
// and an empty list gives false.
bool TQClass_QuarvoCompareObject::HasDeleteDestElements(const TCompareElementList& AUpdateElements) {
    for (const TQClass_QuarvoCompareElement* element : AUpdateElements)
        if (element && element->DestinationCompareState() == ccmpst_NewClass) return true;
    return false;
}

// Equal elements have to go first, since their removal is what leaves groups empty. Each loop ends
// with a pass that removes nothing. If group A holds only the empty group B, the first pass of the
// second loop removes B, the next one A, and the third ends it.
void TQClass_QuarvoCompareObject::RemoveSameElements() {
    TQ_Quarvo* list = CompareElements();
    if (!list) return;
    while (TQClass_QuarvoCompareElement::RemoveSameUpdateElements(*list)) {
    }
    while (TQClass_QuarvoCompareElement::RemoveEmptyGroupElements(*list)) {
    }
}

// Removes the object only if it has no elements left and has a parent; a missing container counts
// as empty. After true the caller must not use its pointer to the object any more.
bool TQClass_QuarvoCompareObject::CheckRemoveMySelf() {
    const TQ_Quarvo* list = CompareElements();
    if ((list && list->Count() > 0) || !ParentQuarvo) return false;
    // The view has to let go of the object while it still exists, so this comes before FreeMySelf.
    TreeViewUI_RemoveClass();
    FreeMySelf();
    return true;
}

// ---- TQClass_QuarvoCompareObjects

void TQClass_QuarvoCompareObjects::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QuarvoCompareObject::Class());
}

void TQClass_QuarvoCompareObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QuarvoCompareObject::Class();
}

QString TQClass_QuarvoCompareObjects::GetUserClassName() const {
    return GetText(1408);
}

TQClass_QuarvoCompareObject* TQClass_QuarvoCompareObjects::CompareObject(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return dynamic_cast<TQClass_QuarvoCompareObject*>(At(AIndex));
}

// ---- TChildClassElements

std::unique_ptr<TChildClassElementEnumerator> TChildClassElements::GetEnumerator() const {
    return std::make_unique<TChildClassElementEnumerator>(FChildClassType, FChildCompareElements);
}

// Moves to the first match at once, so a new iterator can be read straight away. A null enumerator
// means the end position, and the || keeps MoveNext from being called on it. FAtEnd reads
// FEnumerator, which therefore has to be declared first in the class.
TChildClassElements::Iterator::Iterator(std::shared_ptr<TChildClassElementEnumerator> AEnumerator)
    : FEnumerator(std::move(AEnumerator)), FAtEnd(!FEnumerator || !FEnumerator->MoveNext()) {}

TQ_Quarvo* TChildClassElements::Iterator::operator*() const {
    return FEnumerator->Current();
}

// Not allowed on the end iterator, which has no enumerator. Copies of an iterator share one
// enumerator, so advancing one of them moves the position of the others too.
TChildClassElements::Iterator& TChildClassElements::Iterator::operator++() {
    FAtEnd = !FEnumerator->MoveNext();
    return *this;
}

// Compares only whether both are at the end. Two iterators at different children count as equal,
// so this is good for the test against end() and nothing else.
bool TChildClassElements::Iterator::operator!=(const Iterator& AOther) const {
    return FAtEnd != AOther.FAtEnd;
}

TChildClassElements::Iterator TChildClassElements::begin() const {
    return Iterator(std::shared_ptr<TChildClassElementEnumerator>(GetEnumerator()));
}

TChildClassElements::Iterator TChildClassElements::end() const {
    return Iterator(nullptr);
}

// Goes on to the next child of the wanted class; a null list or class type gives no match. With
// three children and matches at 0 and 2, a call from index 0 skips 1 and stops at 2, and the next
// call returns false. Removing the current child during a loop would make the one after it be
// skipped.
bool TChildClassElementEnumerator::MoveNext() {
    const int count = FChildCompareElements ? FChildCompareElements->Count() : 0;
    while (++FChildIndex < count) {
        auto* child = dynamic_cast<TQ_Quarvo*>(FChildCompareElements->At(FChildIndex));
        if (child && FChildClassType && child->InheritsFrom(FChildClassType)) return true;
    }
    // Parks the index just behind the list, so Current returns null and a further call returns
    // false again.
    FChildIndex = count;
    return false;
}

TQ_Quarvo* TChildClassElementEnumerator::Current() const {
    // Covers the positions before the first MoveNext and after the last, and also a list that has
    // become shorter in the meantime.
    if (!FChildCompareElements || FChildIndex < 0 || FChildIndex >= FChildCompareElements->Count()) return nullptr;
    return dynamic_cast<TQ_Quarvo*>(FChildCompareElements->At(FChildIndex));
}

} // namespace quarvo
