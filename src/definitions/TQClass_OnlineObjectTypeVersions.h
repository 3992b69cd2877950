// The version list that the update server publishes: for each object type offered online its current definition
// and the file name of its package. The update check reads it from the first entry of "ObjectTypeVersions.zip".
// The look-ups answer empty or none for an unknown descriptor; none of them raises.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_ObjectType;
class TStringList;

// Class 1396: 1 URLFile (text), 2 ObjectType (child).
class TQClass_OnlineObjectTypeVersion : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OnlineObjectTypeVersion, TQ_Quarvo)
public:
    void InitProperties() override;
    QString URLFile() const { return GetPVString(1); }
    void SetURLFile(const QString& Value) { SetPVString(1, Value); }
    TQClass_ObjectType* ObjectType() const;
};

// Class 1397: the online versions in stored order.
class TQClass_OnlineObjectTypeVersions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OnlineObjectTypeVersions, TQ_Quarvo)
public:
    void InitProperties() override;
    // Frame option 1, item class TQClass_OnlineObjectTypeVersion, hint text 0, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_OnlineObjectTypeVersion* Version(int AIndex) const;
    // The first item whose object type has the descriptor (without regard to case).
    TQClass_OnlineObjectTypeVersion* GetByDescriptor(const QString& ADescriptor) const;
    QString GetURLFile(const QString& ADescriptor) const;
    QString GetVersionStr(const QString& ADescriptor) const;
    // For every item in order its descriptor goes to AList when AList does not hold it yet (by the list's own
    // comparison), else to ADuplicates. Neither list is cleared.
    void GetDescriptors(TStringList& AList, TStringList& ADuplicates) const;
};

// Class 1398: child 1 OnlineObjectTypeVersions. Stream "QUARVO-ONLINEOTVERSIONS" 1.0, old class number 0.
class TQClass_OnlineObjectTypeVersionsHolder : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_OnlineObjectTypeVersionsHolder, TQ_Quarvo)
public:
    void InitProperties() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    TQClass_OnlineObjectTypeVersions* OnlineObjectTypeVersions() const;
};

} // namespace quarvo
