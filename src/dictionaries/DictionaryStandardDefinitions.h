// The per-standard definitions of a code (TQClass_DictionaryCodeDefs) and of a parameter
// (TQClass_DictionaryParamDefs) share their operations: Defs is the collection, Def its item class, and the two member
// pointers read and write the item's standard number.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

template <class Def, quint16 (Def::*Standard)() const, void (Def::*SetStandard)(quint16)>
struct TStandardDefinitions {
    // The first definition of the standard; none when there is none.
    static Def* Find(const TQ_Quarvo& ADefs, quint16 AStandard) {
        for (int i = 0; i < ADefs.Count(); ++i)
            if (auto* def = dynamic_cast<Def*>(ADefs.CollectionItemClass(i)); def && (def->*Standard)() == AStandard)
                return def;
        return nullptr;
    }
    // Find, else a new definition of that standard appended.
    static Def* Needed(TQ_Quarvo& ADefs, quint16 AStandard) {
        if (Def* def = Find(ADefs, AStandard)) return def;
        auto* def = ADefs.AddClassToCollection<Def>();
        (def->*SetStandard)(AStandard);
        return def;
    }
    // The definition of the default standard (GetLanguageID) when there is none.
    static void CheckDefault(TQ_Quarvo& ADefs) {
        const int language = ADefs.GetLanguageID();
        if (language >= 0) Needed(ADefs, quint16(language));
    }
    static void Remove(TQ_Quarvo& ADefs, quint16 AStandard) {
        if (Def* def = Find(ADefs, AStandard)) ADefs.FreeI(def);
    }
    // A copy of the definition of AFrom (with its children) appended for ATo; what ATo has stays.
    static void Copy(TQ_Quarvo& ADefs, quint16 AFrom, quint16 ATo) {
        const Def* source = Find(ADefs, AFrom);
        if (!source) return;
        (static_cast<Def*>(ADefs.AddClassCopyToCollection(source))->*SetStandard)(ATo);
    }
};

} // namespace quarvo
