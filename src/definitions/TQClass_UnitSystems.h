// The unit systems into which values can be shown and converted: one global holder (QuarvoUnitSystemsHolder),
// made at start-up. It holds no unit system until the predefined ones and the user's file are read in, so every
// look-up finds none.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_LocalizeStrings;

// Class 1265: 1 GUID (text; a new GUID when not loaded), 2 Name (localised texts), 3 CreatedBy.
class TQClass_UnitSystem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UnitSystem, TQ_Quarvo)
public:
    void InitProperties() override;

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    TQClass_LocalizeStrings* Name() const;
    QString CreatedBy() const { return GetPVString(3); }
    void SetCreatedBy(const QString& Value) { SetPVString(3, Value); }
};

// Class 1278: the unit systems in the user's order.
class TQClass_UnitSystems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UnitSystems, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    // The first item whose GUID equals the text exactly; none when there is none.
    TQClass_UnitSystem* FindUnitSystem(const QString& AGUID) const;
};

// Class 1279: child 1 UnitSystems.
class TQClass_UnitSystemsHolder : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UnitSystemsHolder, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_UnitSystems* UnitSystems() const;
};

// The program's holder; none until start-up makes it.
inline TQClass_UnitSystemsHolder* QuarvoUnitSystemsHolder = nullptr;

} // namespace quarvo
