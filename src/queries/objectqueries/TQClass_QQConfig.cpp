#include "queries/objectqueries/TQClass_QQConfig.h"

#include "core/TQClass_StringList.h"
#include "core/TQ_QuarvoCompare.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "core/TQ_Property.h"
#include "base/QuarvoTexts.h"
#include "tables/TQClass_Selectors.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQConfigSysExecute)
QUARVO_CLASS_IMPL(TQClass_QQConfigQOM)
QUARVO_CLASS_IMPL(TQClass_QQConfig)

void TQClass_QQConfigSysExecute::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetParentNodeType(TQQ_QueryParentNodeType::qqqn_Database);
    InitQuarvoClass(TQClass_StringList::Class(), 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetOnlyIfResultsExists(false);
    if (InitProperty<TQ_PropertyInt32>(4)) SetOrderID(0);
}

QString TQClass_QQConfigSysExecute::GetUserClassName() const {
    return GetText(3488);
}

QString TQClass_QQConfigSysExecute::PlacementKey(int AOrderID, const QString& AQueryName) {
    return QStringLiteral("%1").arg(AOrderID, 10, 10, QLatin1Char('0')) + AQueryName;
}

TQClass_StringList* TQClass_QQConfigSysExecute::NodeConditions() const {
    return GetObjectAs<TQClass_StringList>(2);
}

void TQClass_QQConfigQOM::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetAllowOpenChildNodes(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetDetailsForChildsNodes(true);
    InitQuarvoClass(TQClass_IDList::Class(), 3);
    InitQuarvoClass(TQClass_IDList::Class(), 4);
}

QString TQClass_QQConfigQOM::GetUserClassName() const {
    return GetText(5814);
}

TQClass_IDList* TQClass_QQConfigQOM::MethodListQuery() const {
    return GetObjectAs<TQClass_IDList>(3);
}

TQClass_IDList* TQClass_QQConfigQOM::MethodListResultObjects() const {
    return GetObjectAs<TQClass_IDList>(4);
}

namespace {

bool HiddenByList(const TQClass_IDList* AAllowed, quint32 AMethodVUID) {
    return AAllowed && AAllowed->Count() > 0 && !AAllowed->HasID(AMethodVUID);
}

} // namespace

bool TQClass_QQConfigQOM::IsHiddenQueryMethod(quint32 AMethodVUID) const {
    return HiddenByList(MethodListQuery(), AMethodVUID);
}

bool TQClass_QQConfigQOM::IsHiddenResultObjectsMethod(quint32 AMethodVUID) const {
    return HiddenByList(MethodListResultObjects(), AMethodVUID);
}

void TQClass_QQConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_StringList::Class(), 1);
    InitQuarvoClass(TQClass_QQConfigSysExecute::Class(), 2);
    InitQuarvoClass(TQClass_QQConfigQOM::Class(), 3);
}

QString TQClass_QQConfig::GetUserClassName() const {
    return GetText(3477);
}

const ClassInfo* TQClass_QQConfig::GetDisplayCompareFrame() const {
    const TQClass_StringList* conditions = QueryConditions();
    if (conditions && conditions->Compare_HasCompareInfo() &&
        conditions->Compare_GetCompareState() == TClassCompareState::ccmpst_SameClassPropsDifferent)
        return ClassType();
    return nullptr;
}

void TQClass_QQConfig::TreeViewUI_CreateChildNodes() {
    const auto* query = dynamic_cast<const TQClass_QQQuery*>(ParentQuarvo);
    if (!query) {
        inherited::TreeViewUI_CreateChildNodes();
        return;
    }
    if (query->QueryType() == TQQ_QueryType::qqqqt_SysExecute)
        if (TQClass_QQConfigSysExecute* part = ConfigSysExecute()) TreeViewUI_AddChildClass(part);
    if (TQClass_QQConfigQOM* part = ConfigQOM()) TreeViewUI_AddChildClass(part);
}

TQClass_StringList* TQClass_QQConfig::QueryConditions() const {
    return GetObjectAs<TQClass_StringList>(1);
}

TQClass_QQConfigSysExecute* TQClass_QQConfig::ConfigSysExecute() const {
    return GetObjectAs<TQClass_QQConfigSysExecute>(2);
}

TQClass_QQConfigQOM* TQClass_QQConfig::ConfigQOM() const {
    return GetObjectAs<TQClass_QQConfigQOM>(3);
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
