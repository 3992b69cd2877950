// Helpers shared by the TQ_Quarvo*.cpp files, over which the definition of the persisted base is spread. Not for use
// outside them.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"

#include <memory>

namespace quarvo {

class TSReader;

namespace detail {

// The item as a property item / as a child object; none for an item of the other kind or none. The class
// information answers this with a short walk up the parent classes, where a dynamic_cast would search the C++ class
// tree and compare type names.
inline TQ_Property* AsProperty(TQ_Object* Item) {
    return Item && Item->InheritsFrom(TQ_Property::Class()) ? static_cast<TQ_Property*>(Item) : nullptr;
}
inline TQ_Quarvo* AsChild(TQ_Object* Item) {
    return Item && Item->InheritsFrom(TQ_Quarvo::Class()) ? static_cast<TQ_Quarvo*>(Item) : nullptr;
}

// The child object at the index; none for a property item.
inline TQ_Quarvo* ChildAt(const TQ_Quarvo* Owner, int Index) {
    return AsChild(Owner->Items()[size_t(Index)]);
}

// Obj is Of or one of its ancestors.
inline bool IsSameOrAncestor(const TQ_Quarvo* Obj, const TQ_Quarvo* Of) {
    for (const TQ_Quarvo* p = Of; p; p = p->ParentQuarvo)
        if (p == Obj) return true;
    return false;
}

// Runs Body between BeginUpdate and EndUpdate of the list; EndUpdate also runs when Body raises.
template <class F>
void InListUpdate(TStringList& AList, F Body) {
    AList.BeginUpdate();
    try {
        Body();
    } catch (...) {
        AList.EndUpdate();
        throw;
    }
    AList.EndUpdate();
}

// The values of two property items are equal: two missing (NaN) values are, and a stream compares its bytes (its
// variant value is always 0).
bool PropertyValuesEqual(const TQ_Property& A, const TQ_Property& B);

// The node marker and the node's tree.
std::unique_ptr<TQ_QuarvoLoaded> ReadLoadedNode(TSReader& R);

} // namespace detail
} // namespace quarvo
