// Helpers of the conversions from the older-generation classes (core/legacy/) into the current definitions.
#pragma once

#include "core/legacy/QL3_SClasses.h"

#include <vector>

namespace quarvo {

class TQClass_FieldDef;
class TLTO_TblFldEntry;

// The items of an older list that are of class T, in order; empty for a missing list.
template <class T>
std::vector<const T*> LegacyItemsOf(const TColl* AList) {
    std::vector<const T*> items;
    if (AList)
        for (TSObject* item : AList->Items())
            if (const auto* typed = dynamic_cast<const T*>(item)) items.push_back(typed);
    return items;
}

// The field definition takes name, type letter, length, decimals, count, options, long name (the automatic entry),
// dictionary, group, unit, format and default of the older definition; then its format is computed again.
void AssignLegacyFieldDef(TQClass_FieldDef& AField, const TLTO_TblFldEntry& ALegacy);

} // namespace quarvo
