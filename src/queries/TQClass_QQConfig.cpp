#include "queries/TQClass_QQConfig.h"

#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "base/QuarvoTexts.h"
#include "tables/TQClass_Selectors.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQConfigSysExecute)
QUARVO_CLASS_IMPL(TQClass_QQConfig)

void TQClass_QQConfigSysExecute::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetParentNodeType(TQQ_QueryParentNodeType::qqqn_Database);
    InitQuarvoClass(TQClass_StringList::Class(), 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetOnlyIfResultsExists(false);
    if (InitProperty<TQ_PropertyInt32>(4)) SetOrderID(0);
}

TQClass_StringList* TQClass_QQConfigSysExecute::NodeConditions() const {
    return GetObjectAs<TQClass_StringList>(2);
}

void TQClass_QQConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_StringList::Class(), 1);
    InitQuarvoClass(TQClass_QQConfigSysExecute::Class(), 2);
}

TQClass_StringList* TQClass_QQConfig::QueryConditions() const {
    return GetObjectAs<TQClass_StringList>(1);
}

TQClass_QQConfigSysExecute* TQClass_QQConfig::ConfigSysExecute() const {
    return GetObjectAs<TQClass_QQConfigSysExecute>(2);
}

QUARVO_CLASS_IMPL(TQClass_PreSelections)

void TQClass_PreSelections::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_PreSelection::Class());
}

void TQClass_PreSelections::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_PreSelection::Class();
}

QString TQClass_PreSelections::GetUserClassName() const {
    return GetText(3322);
}

TQClass_PreSelection* TQClass_PreSelections::PreSelection(int AIndex) const {
    return dynamic_cast<TQClass_PreSelection*>(CollectionItemClass(AIndex));
}

} // namespace quarvo
