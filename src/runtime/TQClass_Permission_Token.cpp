#include "runtime/TQClass_Permission_Token.h"

#include "core/TQClass_StringList.h"
#include "runtime/PlainCollectionOptions.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Permission_Datapool)
QUARVO_CLASS_IMPL(TQClass_Permission_Datapools)
QUARVO_CLASS_IMPL(TQClass_Permission_WebApp)
QUARVO_CLASS_IMPL(TQClass_Permission_WebApps)
QUARVO_CLASS_IMPL(TQClass_Permission_Token)

void TQClass_Permission_Datapool::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    InitQuarvoClass(TQClass_StringList::Class(), 2);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 3);
}

TQClass_StringList* TQClass_Permission_Datapool::GetLayouts() const {
    return GetObjectAs<TQClass_StringList>(2);
}

TQClass_LocalizeStrings* TQClass_Permission_Datapool::GetDescriptionLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(3);
}

void TQClass_Permission_Datapools::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Permission_Datapool::Class());
}

void TQClass_Permission_Datapools::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetPlainCollectionOptions(CollectionOptions, TQClass_Permission_Datapool::Class());
}

TQClass_Permission_Datapool* TQClass_Permission_Datapools::Datapool(int Index) const {
    return dynamic_cast<TQClass_Permission_Datapool*>(CollectionItemClass(Index));
}

TQClass_Permission_Datapool* TQClass_Permission_Datapools::FindDatapool(const QString& AName) const {
    for (TQ_Object* item : *this)
        if (auto* pool = dynamic_cast<TQClass_Permission_Datapool*>(item); pool && pool->GetUserClassName() == AName)
            return pool;
    return nullptr;
}

void TQClass_Permission_WebApp::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 2);
}

TQClass_LocalizeStrings* TQClass_Permission_WebApp::GetDescriptionLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(2);
}

void TQClass_Permission_WebApps::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Permission_WebApp::Class());
}

void TQClass_Permission_WebApps::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetPlainCollectionOptions(CollectionOptions, TQClass_Permission_WebApp::Class());
}

TQClass_Permission_WebApp* TQClass_Permission_WebApps::WebApp(int Index) const {
    return dynamic_cast<TQClass_Permission_WebApp*>(CollectionItemClass(Index));
}

void TQClass_Permission_Token::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Permission_Datapools::Class(), 1);
    InitQuarvoClass(TQClass_Permission_WebApps::Class(), 2);
    InitQuarvoClass(TQClass_StringList::Class(), 3);
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, QString());
    if (InitProperty<TQ_PropertyString>(5)) SetPVString(5, QString());
    InitQuarvoClass(TQClass_StringList::Class(), 6);
}

TQClass_Permission_Datapools* TQClass_Permission_Token::GetPermission_Datapools() const {
    return GetObjectAs<TQClass_Permission_Datapools>(1);
}

TQClass_Permission_WebApps* TQClass_Permission_Token::GetPermission_WebApps() const {
    return GetObjectAs<TQClass_Permission_WebApps>(2);
}

TQClass_StringList* TQClass_Permission_Token::GetPermission_RawDataSets() const {
    return GetObjectAs<TQClass_StringList>(3);
}

TQClass_StringList* TQClass_Permission_Token::GetPermission_Endpoints() const {
    return GetObjectAs<TQClass_StringList>(6);
}

bool TQClass_Permission_Token::WebSiteAvailable(const QString& ASiteName) const {
    const TQClass_Permission_Datapools* pools = GetPermission_Datapools();
    return pools && pools->FindDatapool(ASiteName);
}

bool TQClass_Permission_Token::WebAppAvailable(const QString& AURLPathInfo) const {
    if (const TQClass_Permission_WebApps* apps = GetPermission_WebApps())
        for (TQ_Object* item : *apps)
            if (auto* app = dynamic_cast<TQClass_Permission_WebApp*>(item); app && app->GetUserClassName() == AURLPathInfo)
                return true;
    return false;
}

bool TQClass_Permission_Token::LayoutAvailable(const QString& ASiteName, const QString& ALayoutName) const {
    const TQClass_Permission_Datapools* pools = GetPermission_Datapools();
    const TQClass_Permission_Datapool* pool = pools ? pools->FindDatapool(ASiteName) : nullptr;
    return pool && pool->GetLayouts()->HasString(ALayoutName, false);
}

} // namespace quarvo
