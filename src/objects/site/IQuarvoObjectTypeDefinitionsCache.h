// The store through which site objects loaded for graphics share one copy of identical object-type definitions.
// A site object finds it on the parent chain of its cache holder; the holder owns the store, never the object.
#pragma once

#include "base/Q3_TC.h"
#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

class TQClass_ObjectTypeDefinitions;
class TQClass_ObjectTypeDefinitionsCache;

class IQuarvoObjectTypeDefinitionsCache {
public:
    QUARVO_INTERFACE(IQuarvoObjectTypeDefinitionsCache, "{C095E1F8-BE03-48AA-9F33-697EBBC309C4}")
    // Frees the stored definitions that no object uses any more.
    virtual void RemoveUselessObjectTypeDefinitions() = 0;
    // Stores a copy of the definitions unless identical ones are stored already: the stored definitions, and in
    // AResultGUID the key under which they are found. None (no key) when the owner has no store.
    virtual TQClass_ObjectTypeDefinitions* AddDifferentObjectTypeDefinitions(
        const TQClass_ObjectTypeDefinitions* ASourceDefinition, TObjectTypeDefinitionsCacheOptions ACacheOptions,
        QString& AResultGUID) = 0;
    // The definitions stored under the key; none when the key is unknown. The store keeps them.
    virtual TQClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString& AGUID) const = 0;
    // The store that keeps the definitions prepared for graphics after their last object went (its PreparedRun),
    // so that the next object of the same type, project and unit system takes them at once; none when the owner
    // keeps none.
    virtual TQClass_ObjectTypeDefinitionsCache* PreparedDefinitionsStore() { return nullptr; }

protected:
    ~IQuarvoObjectTypeDefinitionsCache() = default;
};

} // namespace quarvo
