// Helpers of the conversions from the older-generation classes (core/legacy/) into the current definitions.
#pragma once

#include "base/EQuarvoError.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/QL3_SClasses.h"
#include "platform/ScopedValue.h"

#include <memory>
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

// The older root of class T read from the start of the stream (the root reads the stream header again as its
// start), its texts in the older single-byte form; StreamStringMode is restored on every exit. A root that is none or
// of another class raises text 1631.
template <class T>
std::unique_ptr<T> ReadOlderRoot(TQuarvoStream& S) {
    S.SetPosition(0);
    std::unique_ptr<T> legacy;
    {
        ScopedValue mode(StreamStringMode, quint8(0));
        TSReader reader(S);
        legacy = GetAs<T>(reader);
    }
    if (!legacy) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    return legacy;
}

// The field definition takes name, type letter, length, decimals, count, options, long name (the automatic entry),
// dictionary, group, unit, format and default of the older definition; then its format is computed again.
void AssignLegacyFieldDef(TQClass_FieldDef& AField, const TLTO_TblFldEntry& ALegacy);

} // namespace quarvo
