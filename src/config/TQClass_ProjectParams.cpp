#include "config/TQClass_ProjectParams.h"

#include "core/TQClass_StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ProjectParams)
QUARVO_CLASS_IMPL(TQClass_ProjectList)
QUARVO_CLASS_IMPL(TQClass_DatabaseProjects)

// ---------------------------------------------------------------------------------------------------------------
// One project

void TQClass_ProjectParams::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyWord32>(4);
    InitProperty<TQ_PropertyString>(5);
    InitProperty<TQ_PropertyDateTime>(6);
    InitProperty<TQ_PropertyString>(7);
    InitQuarvoClass(TQClass_StringList::Class(), 8);
    InitProperty<TQ_PropertyString>(9);
    InitQuarvoClass(TQClass_StringList::Class(), 10);
}

void TQClass_ProjectParams::InitRuntime() {
    inherited::InitRuntime();
    DatabaseNameChanged = false;
}

TQClass_StringList* TQClass_ProjectParams::EnhancedProjectParams() const {
    return GetObjectAs<TQClass_StringList>(8);
}

TQClass_StringList* TQClass_ProjectParams::PrjIDs() const {
    return GetObjectAs<TQClass_StringList>(10);
}

void TQClass_ProjectParams::SetPrjID(const QString& Value) {
    if (!SameText(PrjID(), Value)) {
        PrjIDs()->DeleteString(PrjID(), false);
        PrjIDs()->AddString(Value);
    }
    SetPVString(1, Value);
}

bool TQClass_ProjectParams::HasPrjID(const QString& APrjID) const {
    return SameText(PrjID(), APrjID) || PrjIDs()->HasString(APrjID, true);
}

void TQClass_ProjectParams::ClearProperties() {
    SetPrjID(QString());
    SetPrjName(QString());
    SetPrjAlias(QString());
    SetPrjAuthor(QString());
    SetPrjDatabaseName(QString());
    SetPrjOptions(0);
    SetPrjCreateDate(0);
    EnhancedProjectParams()->SetText(QString());
}

// ---------------------------------------------------------------------------------------------------------------
// The projects of a database

void TQClass_ProjectList::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ProjectParams::Class());
}

void TQClass_ProjectList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_ProjectParams::Class();
}

TQClass_ProjectParams* TQClass_ProjectList::Project(int AIndex) const {
    return dynamic_cast<TQClass_ProjectParams*>(CollectionItemClass(AIndex));
}

TQClass_ProjectParams* TQClass_ProjectList::FindProjectParams(const QString& APrjID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ProjectParams* project = Project(i); project && project->HasPrjID(APrjID)) return project;
    return nullptr;
}

TQClass_ProjectParams* TQClass_ProjectList::FindProjectParamsByGUID(const QString& AProjectGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ProjectParams* project = Project(i); project && project->PrjGUID() == AProjectGUID) return project;
    return nullptr;
}

QString TQClass_ProjectList::FindProjectGUID(const QString& APrjID) const {
    const TQClass_ProjectParams* project = FindProjectParams(APrjID);
    return project ? project->PrjGUID() : QString();
}

void TQClass_ProjectList::CheckAddProjectParams(const TQClass_ProjectParams& AProjectParams) {
    if (!FindProjectParams(AProjectParams.PrjID())) AddClassCopyToCollection(&AProjectParams);
}

void TQClass_ProjectList::RemoveProjectParams(const QString& APrjID) {
    if (TQClass_ProjectParams* project = FindProjectParams(APrjID)) FreeCollectionItem(project);
}

void TQClass_ProjectList::ChangeDatabaseName(const QString& ADatabaseName) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ProjectParams* project = Project(i)) project->SetPrjDatabaseName(ADatabaseName);
}

// ---------------------------------------------------------------------------------------------------------------
// The opened projects

void TQClass_DatabaseProjects::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ProjectParams::Class());
}

TQClass_ProjectParams* TQClass_DatabaseProjects::FindProjectParams(const QString& APrjID) const {
    return dynamic_cast<TQClass_ProjectParams*>(
        CollectionClassItemByStringValue(1, APrjID, TStringSearchType::stst_IgnoreCase));
}

} // namespace quarvo
