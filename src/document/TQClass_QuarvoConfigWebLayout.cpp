/*
 * Manages one layout of the web configuration: its name, start flag and user restrictions, and the
 * graphic file behind it. LoadLayout reads that file into a working instance and keeps a copy as
 * the last saved state; CheckNeedSave compares the two and writes the file only when they differ.
 * The web settings live inside the working instance, where LayoutWebConfig searches for them, so
 * they can be shown, exported or changed only after a successful load. JSON_QuarvoConfigWebLayout
 * loads the layout itself, whereas AssignPropertiesFromJSON works with what is already loaded.
 */
#include "document/TQClass_QuarvoConfigWebLayout.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQ_Property.h"
#include "document/TQClass_Graphic.h"
#include "platform/StringList.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace quarvo {

QUARVO_CLASS_IMPL_EX(TQClass_QuarvoConfigWebLayout, {},
                     {{"URLName", TTypeKind::tkUString, "string",
                       [](const TObject* o) {
                           return QVariant(static_cast<const TQClass_QuarvoConfigWebLayout*>(o)->URLName());
                       }},
                      {"IsStartLayout", TTypeKind::tkEnumeration, "Boolean", [](const TObject* o) {
                           return QVariant(static_cast<const TQClass_QuarvoConfigWebLayout*>(o)->IsStartLayout());
                       }}})

QJsonObject TJSON_QuarvoConfigWebLayout::ToJSON() const {
    QJsonObject object;
    object.insert(QStringLiteral("gUID"), FGUID);
    object.insert(QStringLiteral("name"), FName);
    object.insert(QStringLiteral("isStartLayout"), FIsStartLayout);
    // The key is written even without web settings, with null as its value, so a reader finds the
    // same four keys in either case.
    object.insert(QStringLiteral("jSON_QLGraphicWebConfig"), FJSON_QLGraphicWebConfig
                                                                 ? QJsonValue(FJSON_QLGraphicWebConfig->ToJSON())
                                                                 : QJsonValue(QJsonValue::Null));
    return object;
}

TQClass_QuarvoConfigWebLayout::~TQClass_QuarvoConfigWebLayout() = default;

void TQClass_QuarvoConfigWebLayout::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    // The boolean is held in a byte property, hence the different types in the two calls.
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    // A new GUID is made only when InitProperty reports true, so an existing one is not replaced
    // here.
    if (InitProperty<TQ_PropertyString>(5)) SetGUID(NewGUIDText());
    InitQuarvoClass(TQClass_UserRestrictions::Class(), 6, 1);
}

QString TQClass_QuarvoConfigWebLayout::GetUserClassName() const {
    return URLName().isEmpty() ? GetText(1042) : URLName();
}

int TQClass_QuarvoConfigWebLayout::GetImageIndex() const {
    return IsStartLayout() ? 464 : 287;
}

void TQClass_QuarvoConfigWebLayout::BeforeConnectFrame() {
    inherited::BeforeConnectFrame();
    LoadLayout();
}

void TQClass_QuarvoConfigWebLayout::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    // The web settings belong to the loaded layout and not to this object. They are shown here as
    // a child node, and the node is missing as long as no layout is loaded.
    if (TQClass_QLGraphicWebConfig* web = LayoutWebConfig()) TreeViewUI_AddChildClass(web);
    if (TQClass_UserRestrictions* restrictions = UserRestrictions()) TreeViewUI_AddChildClass(restrictions);
}

void TQClass_QuarvoConfigWebLayout::GetJSONExportPropertyNames(TStringList& AList) const {
    // These names must stay the same as the published ones in the class declaration at the top.
    AList.Clear();
    AList.Add(QStringLiteral("URLName"));
    AList.Add(QStringLiteral("IsStartLayout"));
}

TQClass_UserRestrictions* TQClass_QuarvoConfigWebLayout::UserRestrictions() const {
    return GetObjectAs<TQClass_UserRestrictions>(6);
}

void TQClass_QuarvoConfigWebLayout::LoadLayout() {
    // A loaded layout is not read again, so unsaved changes in the working instance survive a
    // second call. After a failed load the instance is still empty and the next call tries again.
    if (FLayoutInstance_Work) return;
    const QString fileName = FileName();
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return;
    try {
        std::unique_ptr<TQClass_Graphic> layout = CreateRoot<TQClass_Graphic>();
        layout->LoadQuarvoClassFromFile(fileName, true);
        // The copy must be taken before the move, which leaves the local pointer empty. Until the
        // move the members hold no half-loaded working instance, even if loading throws.
        FLayoutInstance_Save = layout->CreateCopy();
        FLayoutInstance_Work = std::move(layout);
    } catch (const std::exception&) {
        // an unreadable layout is simply not offered for editing
        FLayoutInstance_Work.reset();
        FLayoutInstance_Save.reset();
        return;
    }
    // TreeViewUI_CreateChildNodes could not add the web settings before the load, so the child
    // nodes are built again now.
    if (TreeViewUI_HasConnection()) TreeViewUI_RefreshChildNodes(false);
}

TQClass_Graphic* TQClass_QuarvoConfigWebLayout::LayoutInstance() const {
    // LoadLayout puts a TQClass_Graphic there, so the static cast is enough; before a load the
    // result is null.
    return static_cast<TQClass_Graphic*>(FLayoutInstance_Work.get());
}

TQClass_QLGraphicWebConfig* TQClass_QuarvoConfigWebLayout::LayoutWebConfig() const {
    if (!FLayoutInstance_Work) return nullptr;
    // the first one met, an object before its children
    std::function<TQClass_QLGraphicWebConfig*(TQ_Quarvo*)> find =
        [&](TQ_Quarvo* AObject) -> TQClass_QLGraphicWebConfig* {
        if (auto* web = dynamic_cast<TQClass_QLGraphicWebConfig*>(AObject)) return web;
        for (TQ_Object* item : AObject->Items())
            if (auto* child = dynamic_cast<TQ_Quarvo*>(item))
                if (TQClass_QLGraphicWebConfig* web = find(child)) return web;
        return nullptr;
    };
    return find(FLayoutInstance_Work.get());
}

void TQClass_QuarvoConfigWebLayout::CheckNeedSave() {
    if (!FLayoutInstance_Work) return;
    // Without a saved copy there is nothing to compare with, and the file is written.
    if (FLayoutInstance_Save && FLayoutInstance_Work->Compare_ClassIdenticalWith(FLayoutInstance_Save.get())) return;
    FLayoutInstance_Work->SaveQuarvoClassToFile(FileName());
    // The copy is renewed only after the write. If writing throws, the old copy remains and the
    // next call still sees a difference.
    FLayoutInstance_Save = FLayoutInstance_Work->CreateCopy();
}

TJSON_QuarvoConfigWebLayout* TQClass_QuarvoConfigWebLayout::JSON_QuarvoConfigWebLayout() {
    // Built on the first call and kept; the caller gets a pointer to an object that stays owned
    // here. The load has to come first, because LayoutWebConfig finds nothing without it.
    if (!FJSON_QuarvoConfigWebLayout) {
        LoadLayout();
        FJSON_QuarvoConfigWebLayout = std::make_unique<TJSON_QuarvoConfigWebLayout>();
        FJSON_QuarvoConfigWebLayout->FGUID = GUID();
        FJSON_QuarvoConfigWebLayout->FName = URLName();
        FJSON_QuarvoConfigWebLayout->FIsStartLayout = IsStartLayout();
        if (TQClass_QLGraphicWebConfig* web = LayoutWebConfig())
            FJSON_QuarvoConfigWebLayout->FJSON_QLGraphicWebConfig = web->JSON_QLGraphicWebConfig();
    }
    return FJSON_QuarvoConfigWebLayout.get();
}

void TQClass_QuarvoConfigWebLayout::AssignPropertiesFromJSON(const QString& AJSONSource) {
    // read and check everything first: the layout is changed and saved only for a complete, valid text
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(AJSONSource.toUtf8(), &error);
    // Valid JSON that is not an object, such as [1], is turned down as well.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return;
    const QJsonObject object = document.object();

    std::optional<QString> name;
    if (const std::optional<QJsonValue> value = JSONValueNoCase(object, QStringLiteral("name"));
        value && !value->isNull()) {
        // A missing or null name leaves the present one, and so does an empty string. A value of
        // another type, such as 5, rejects the whole text.
        if (!value->isString()) return;
        if (!value->toString().isEmpty()) name = value->toString();
    }
    std::optional<bool> isStart;
    if (const std::optional<QJsonValue> value = JSONValueNoCase(object, QStringLiteral("isStartLayout"));
        value && !value->isNull()) {
        if (!value->isBool()) return;
        isStart = value->toBool();
    }

    TQClass_QLGraphicWebConfig* web = LayoutWebConfig();
    TJSON_QLGraphicWebConfig webValues;
    TJSON_WebCacheConfig cacheValues;
    if (web) {
        // The present values are filled in first, so a field that FromJSON does not touch is later
        // written back unchanged.
        webValues.FResolution = web->Resolution();
        webValues.FRefreshIntervall = web->RefreshIntervall();
        webValues.FBKColor = web->BKColor();
        webValues.FUseWebCache = web->UseWebCache();
        const std::optional<QJsonValue> webValue = JSONValueNoCase(object, QStringLiteral("jSON_QLGraphicWebConfig"));
        // Once web settings are loaded, their object is required. The text {"name":"A"} alone then
        // changes nothing, not even the name, while without loaded web settings it sets the name.
        if (!webValue || !webValue->isObject() || !webValues.FromJSON(webValue->toObject())) return;
        TQClass_WebCacheConfig* cache = web->WebCacheConfig();
        const std::optional<QJsonValue> cacheValue =
            JSONValueNoCase(webValue->toObject(), QStringLiteral("jSON_WebCacheConfig"));
        // This also covers the unchecked WebCacheConfig() calls at the end of the method.
        if (!cache || !cacheValue || !cacheValue->isObject()) return;
        cacheValues.FExpirationTime = cache->ExpirationTime();
        cacheValues.FRenewExpirationTime = cache->RenewExpirationTime();
        if (!cacheValues.FromJSON(cacheValue->toObject())) return;
    }

    // From here on nothing is rejected any more. The name and the start flag belong to this object
    // and not to the layout file, so without web settings there is no file to save.
    if (name) SetURLName(*name);
    if (isStart) SetIsStartLayout(*isStart);
    if (!web) return;
    web->SetResolution(qint16(webValues.FResolution));
    web->SetRefreshIntervall(qint16(webValues.FRefreshIntervall));
    web->SetBKColor(webValues.FBKColor);
    web->SetUseWebCache(webValues.FUseWebCache);
    web->WebCacheConfig()->SetExpirationTime(cacheValues.FExpirationTime);
    web->WebCacheConfig()->SetRenewExpirationTime(cacheValues.FRenewExpirationTime);
    CheckNeedSave();
}

} // namespace quarvo
