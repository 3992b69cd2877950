/*
 * Holds portal link settings as property trees: object ids, queries with their parameters, and
 * layout settings that name a class by number. A setting owns a parameter list, and a list creates
 * its items through the Add methods, which store the given value in the new item and hand it back.
 * Display names come from the text table or from stored values. A layout setting and its
 * parameters look theirs up in the class registry on each call, so they follow the stored class
 * number without keeping a copy of the name.
 */
#include "document/TQClass_QLQuerySettings.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "document/TQClass_QVC_Elementar.h"
#include "platform/Format.h"
#include "platform/StringList.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QLSettingsItem)
QUARVO_CLASS_IMPL(TQClass_QLSettingsList)
QUARVO_CLASS_IMPL(TQClass_QLObjectID)
QUARVO_CLASS_IMPL(TQClass_QLObjectIDs)
QUARVO_CLASS_IMPL(TQClass_QLQueryParam)
QUARVO_CLASS_IMPL(TQClass_QLQueryParams)
QUARVO_CLASS_IMPL(TQClass_QLQuery)
QUARVO_CLASS_IMPL(TQClass_QLQueries)
QUARVO_CLASS_IMPL(TQClass_QLQLSettingParam)
QUARVO_CLASS_IMPL(TQClass_QLQLSettingParams)
QUARVO_CLASS_IMPL(TQClass_QLQLSetting)
QUARVO_CLASS_IMPL(TQClass_QLQLSettings)

TObject* TQClass_QLSettingsItem::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

void TQClass_QLSettingsList::InitProperties() {
    inherited::InitProperties();
    // The base list has a null item class and so registers no collection; a derived list gets its
    // collection merely by overriding ItemClass.
    if (const TQ_QuarvoClass item = ItemClass()) LoadClassCollection(item);
}

void TQClass_QLSettingsList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = ItemClass();
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

// ---- object identifiers

void TQClass_QLObjectID::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_QLObjectID::GetUserClassName() const {
    return GetText(5899);
}

QString TQClass_QLObjectIDs::GetUserClassName() const {
    return GetText(5886);
}

TQClass_QLObjectID* TQClass_QLObjectIDs::ObjectIDAt(int Index) const {
    // The cast yields null for an item of another class, so callers test the result.
    return dynamic_cast<TQClass_QLObjectID*>(CollectionItemClass(Index));
}

TQClass_QLObjectID* TQClass_QLObjectIDs::AddObjectID(const QString& AObjectID) {
    auto* item = AddClassToCollection<TQClass_QLObjectID>();
    // The item already belongs to the list when its value is set; the returned pointer is for
    // further changes, not for deleting.
    item->SetObjectID(AObjectID);
    return item;
}

// ---- queries

void TQClass_QLQueryParam::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_QLQueryParam::GetUserClassName() const {
    return IsDefined() ? Param() : GetText(3469);
}

QString TQClass_QLQueryParams::GetUserClassName() const {
    return GetText(5911);
}

TQClass_QLQueryParam* TQClass_QLQueryParams::ParamAt(int Index) const {
    return dynamic_cast<TQClass_QLQueryParam*>(CollectionItemClass(Index));
}

TQClass_QLQueryParam* TQClass_QLQueryParams::AddParam(const QString& AParam) {
    auto* item = AddClassToCollection<TQClass_QLQueryParam>();
    item->SetParam(AParam);
    return item;
}

void TQClass_QLQuery::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // Property 2 is an object that exists with the query, so QueryParams() can be filled without
    // creating the list first.
    InitQuarvoClass(TQClass_QLQueryParams::Class(), 2, 1);
    InitProperty<TQ_PropertyString>(3);
}

QString TQClass_QLQuery::GetUserClassName() const {
    return QueryName().isEmpty() ? GetText(2384) : QueryName();
}

QString TQClass_QLQueries::GetUserClassName() const {
    return GetText(2991);
}

TQClass_QLQuery* TQClass_QLQueries::QueryAt(int Index) const {
    return dynamic_cast<TQClass_QLQuery*>(CollectionItemClass(Index));
}

TQClass_QLQuery* TQClass_QLQueries::AddQuery(const QString& AQueryName) {
    auto* item = AddClassToCollection<TQClass_QLQuery>();
    item->SetQueryName(AQueryName);
    return item;
}

// ---- layout quick settings

void TQClass_QLQLSettingParam::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_QLQLSettingParam::GetUserClassName() const {
    const auto* params = dynamic_cast<const TQClass_QLQLSettingParams*>(ParentQuarvo);
    // Two steps up the tree are needed: the direct parent is the parameter list, and the setting
    // with the class number owns that list.
    const auto* setting = params ? dynamic_cast<const TQClass_QLQLSetting*>(params->ParentQuarvo) : nullptr;
    if (!setting) return GetText(5942);
    // The position is not stored in the parameter but found by comparing pointers, so it stays
    // right when items are moved or removed. The third parameter of a list matches at i = 2 and
    // takes description 2 of the class.
    for (int i = 0; i < params->Count(); ++i)
        if (params->ParamAt(i) == this) return setting->QVParamDescription(i);
    return GetText(5942);
}

QString TQClass_QLQLSettingParams::GetUserClassName() const {
    return GetText(5924);
}

TQClass_QLQLSettingParam* TQClass_QLQLSettingParams::ParamAt(int Index) const {
    return dynamic_cast<TQClass_QLQLSettingParam*>(CollectionItemClass(Index));
}

TQClass_QLQLSettingParam* TQClass_QLQLSettingParams::AddParam(const QString& AParam) {
    auto* item = AddClassToCollection<TQClass_QLQLSettingParam>();
    item->SetParam(AParam);
    return item;
}

void TQClass_QLQLSetting::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitQuarvoClass(TQClass_QLQLSettingParams::Class(), 2, 1);
}

QString TQClass_QLQLSetting::GetUserClassName() const {
    const TQ_QuarvoClass cls = QuarvoClassRegistry().GetQuarvoClass(QVClassID());
    if (!cls) return GetText(3469);
    // The user name comes from a virtual method, so an object of the class is needed to ask it. It
    // lives until this method returns.
    const std::unique_ptr<TQ_Quarvo> instance = CreateRoot(cls);
    auto* config = dynamic_cast<TQClass_QVC_Elementar*>(instance.get());
    if (!config) return instance->GetUserClassName();
    return config->GetUserClassName() + QStringLiteral(" (") +
           Format(GetText(5941), {config->GetPortalParameterInfo(nullptr)}) + QStringLiteral(")");
}

int TQClass_QLQLSetting::GetImageIndex() const {
    const TQ_QuarvoClass cls = QuarvoClassRegistry().GetQuarvoClass(QVClassID());
    if (!cls) return -1;
    // The temporary object is destroyed at the end of the statement, after the image number has
    // been read from it.
    return CreateRoot(cls)->GetImageIndex();
}

QString TQClass_QLQLSetting::QVParamDescription(int Index) const {
    TStringList descriptions;
    QString name;
    int image = -1;
    // The call also delivers name and image, which are not used here. With two descriptions, Index
    // 1 gives the second, while 2 and -1 give text 5942.
    QVC_GetClassPortalInfo(QVClassID(), name, image, &descriptions);
    return Index >= 0 && Index < descriptions.Count() ? descriptions.Strings(Index) : GetText(5942);
}

QString TQClass_QLQLSettings::GetUserClassName() const {
    return GetText(3512);
}

TQClass_QLQLSetting* TQClass_QLQLSettings::SettingAt(int Index) const {
    return dynamic_cast<TQClass_QLQLSetting*>(CollectionItemClass(Index));
}

TQClass_QLQLSetting* TQClass_QLQLSettings::AddSetting(quint16 AQVClassID) {
    auto* item = AddClassToCollection<TQClass_QLQLSetting>();
    // The number is stored without a registry check; an unknown one shows up later as text 3469
    // and image -1.
    item->SetQVClassID(AQVClassID);
    return item;
}

} // namespace quarvo
