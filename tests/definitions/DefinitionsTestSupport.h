// Helpers shared by the tests of the data definitions.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_FieldDef.h"

#include <memory>

namespace quarvo::test {

// The object written to a binary class stream and read back into a new instance.
template <class T> std::unique_ptr<T> Reloaded(T& ASource) {
    TQuarvoStream stream;
    ASource.SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    auto back = CreateRoot<T>();
    back->LoadQuarvoClassFromStream(stream);
    return back;
}

// The field definition at the index of a field-definition list; none outside the list.
inline TQClass_FieldDef* FieldAt(const TQ_Quarvo* AFields, int AIndex) {
    return dynamic_cast<TQClass_FieldDef*>(AFields->CollectionItemClass(AIndex));
}

} // namespace quarvo::test
