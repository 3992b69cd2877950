// The GUID conflicts of a copy between databases. Before objects or projects are copied, the GUIDs (QUARVOGUID) of
// the target's rows are compared with those of the source: each target GUID gives one entry, and an entry whose GUID
// the source also holds is marked (IsEqualGUID). The marked entries are shown to the user and the copy is refused.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// One GUID of the target (class 1394): 1 TypeObject (1 an object, 0 a project), 2 GUID, 3 SourceName (the source
// row with this GUID), 4 DestName (the target row). IsEqualGUID is not stored: false for a new entry, set when the
// source has a row with the same GUID.
class TQClass_CopyGUIDsDiff : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CopyGUIDsDiff, TQ_Quarvo)
public:
    void InitProperties() override;
    // The GUID: the entry's name in look-ups.
    QString GetUserClassName() const override { return GUID(); }
    // 97 for an object, 99 for a project.
    int GetImageIndex() const override { return TypeObject() == 1 ? 97 : 99; }

    quint8 TypeObject() const { return GetPVByte(1); }
    void SetTypeObject(quint8 Value) { SetPVByte(1, Value); }
    QString GUID() const { return GetPVString(2); }
    void SetGUID(const QString& Value) { SetPVString(2, Value); }
    QString SourceName() const { return GetPVString(3); }
    void SetSourceName(const QString& Value) { SetPVString(3, Value); }
    QString DestName() const { return GetPVString(4); }
    void SetDestName(const QString& Value) { SetPVString(4, Value); }
    bool IsEqualGUID() const { return FIsEqualGUID; }
    void SetIsEqualGUID(bool Value) { FIsEqualGUID = Value; }

private:
    bool FIsEqualGUID = false;
};

// The entries (class 1395).
class TQClass_CopyGUIDsDiffs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CopyGUIDsDiffs, TQ_Quarvo)
public:
    void InitProperties() override;
    // Item class TQClass_CopyGUIDsDiff, frame option 1, no minimum count.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_CopyGUIDsDiff* Diff(int Index) const;
    // Room for ACount more entries, before they are added.
    void ReserveDiffs(int ACount) { ReserveItems(Count() + ACount); }
};

} // namespace quarvo
