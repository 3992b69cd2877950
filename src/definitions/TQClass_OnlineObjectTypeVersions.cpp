/*
 * Finds entries of a stored version list by the descriptor of the object type inside them. The
 * holder is the streamed root and has the list as its child; each entry of the list pairs a file
 * name with an object type definition. GetURLFile and GetVersionStr both go through
 * GetByDescriptor, so they agree on the entry when a descriptor occurs twice, while GetDescriptors
 * reports such repeats.
 */
#include "definitions/TQClass_OnlineObjectTypeVersions.h"

#include "core/TQ_Property.h"
#include "definitions/TQClass_ObjectType.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_OnlineObjectTypeVersion)
QUARVO_CLASS_IMPL(TQClass_OnlineObjectTypeVersions)
QUARVO_CLASS_IMPL(TQClass_OnlineObjectTypeVersionsHolder)

void TQClass_OnlineObjectTypeVersion::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // The number has to stay the one that ObjectType() passes to GetObjectAs.
    InitQuarvoClass(TQClass_ObjectType::Class(), 2);
}

TQClass_ObjectType* TQClass_OnlineObjectTypeVersion::ObjectType() const {
    return GetObjectAs<TQClass_ObjectType>(2);
}

void TQClass_OnlineObjectTypeVersions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_OnlineObjectTypeVersion::Class());
}

void TQClass_OnlineObjectTypeVersions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    // Has to name the same item class as the LoadClassCollection call in InitProperties.
    CollectionOptions.CollectionClass = TQClass_OnlineObjectTypeVersion::Class();
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

TQClass_OnlineObjectTypeVersion* TQClass_OnlineObjectTypeVersions::Version(int AIndex) const {
    return dynamic_cast<TQClass_OnlineObjectTypeVersion*>(CollectionItemClass(AIndex));
}

TQClass_OnlineObjectTypeVersion* TQClass_OnlineObjectTypeVersions::GetByDescriptor(const QString& ADescriptor) const {
    for (int i = 0; i < Count(); ++i) {
        // An item of another class or without an object type is passed over, so a returned entry
        // is sure to have an ObjectType.
        TQClass_OnlineObjectTypeVersion* version = Version(i);
        if (version && version->ObjectType() && SameText(version->ObjectType()->Descriptor(), ADescriptor))
            return version;
    }
    return nullptr;
}

QString TQClass_OnlineObjectTypeVersions::GetURLFile(const QString& ADescriptor) const {
    const TQClass_OnlineObjectTypeVersion* version = GetByDescriptor(ADescriptor);
    return version ? version->URLFile() : QString();
}

QString TQClass_OnlineObjectTypeVersions::GetVersionStr(const QString& ADescriptor) const {
    const TQClass_OnlineObjectTypeVersion* version = GetByDescriptor(ADescriptor);
    // ObjectType() needs no null test here because GetByDescriptor returns only entries that have
    // one.
    return version ? version->ObjectType()->VersionStr() : QString();
}

void TQClass_OnlineObjectTypeVersions::GetDescriptors(TStringList& AList, TStringList& ADuplicates) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_OnlineObjectTypeVersion* version = Version(i);
        if (!version || !version->ObjectType()) continue;
        const QString descriptor = version->ObjectType()->Descriptor();
        // Names that AList held before the call count as well. With an empty AList, three items
        // "A" leave one "A" in AList and two in ADuplicates.
        if (AList.IndexOf(descriptor) < 0)
            AList.Add(descriptor);
        else
            ADuplicates.Add(descriptor);
    }
}

void TQClass_OnlineObjectTypeVersionsHolder::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_OnlineObjectTypeVersions::Class(), 1);
}

TSTMIdf TQClass_OnlineObjectTypeVersionsHolder::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_ONLINEOTVERSIONS, OldStreamClassID);
}

TQClass_OnlineObjectTypeVersions* TQClass_OnlineObjectTypeVersionsHolder::OnlineObjectTypeVersions() const {
    return GetObjectAs<TQClass_OnlineObjectTypeVersions>(1);
}

} // namespace quarvo
