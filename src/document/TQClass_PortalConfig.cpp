/*
 * Holds the website and web cache settings of a portal page as numbered properties, nested as
 * portal settings, then website settings, then cache settings. Two plain structures carry part of
 * these values to and from JSON. They are filled from the properties when first requested, and
 * reading JSON into them changes the structure, not the properties. The website structure points
 * to the one owned by the cache settings, so the cache settings must outlive its use.
 */
#include "document/TQClass_PortalConfig.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQ_Property.h"
#include "document/TQClass_Graphic.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_WebCacheConfig)
QUARVO_CLASS_IMPL(TQClass_QLGraphicWebConfig)
QUARVO_CLASS_IMPL(TQClass_QLGraphicPortalConfig)

std::optional<QJsonValue> JSONValueNoCase(const QJsonObject& AObject, const QString& AKey) {
    // When two keys differ only in case, the first one met in the iteration wins.
    for (auto it = AObject.begin(); it != AObject.end(); ++it)
        if (it.key().compare(AKey, Qt::CaseInsensitive) == 0) return it.value();
    return std::nullopt;
}

namespace {

// A present key must hold a number (an integer value) or a Boolean; an absent key leaves the field.
bool ReadJSONInteger(const QJsonObject& AObject, const QString& AKey, qint64& AValue) {
    const std::optional<QJsonValue> value = JSONValueNoCase(AObject, AKey);
    // A JSON null is treated like an absent key: the result is true and AValue stays as it was.
    // Callers therefore load AValue with the current field value before the call.
    if (!value || value->isNull()) return true;
    if (!value->isDouble()) return false;
    const double number = value->toDouble();
    // 2.5 is refused by the first test. The bound is the largest 32-bit unsigned number, so the
    // conversion to qint64 below is exact; callers with a narrower range must check it themselves.
    if (number != std::trunc(number) || std::abs(number) > 4294967295.0) return false;
    AValue = qint64(number);
    return true;
}

bool ReadJSONBoolean(const QJsonObject& AObject, const QString& AKey, bool& AValue) {
    const std::optional<QJsonValue> value = JSONValueNoCase(AObject, AKey);
    if (!value || value->isNull()) return true;
    if (!value->isBool()) return false;
    AValue = value->toBool();
    return true;
}

} // namespace

QJsonObject TJSON_WebCacheConfig::ToJSON() const {
    QJsonObject object;
    // QJsonValue has no constructor for an unsigned 32-bit number, and qint64 holds the whole
    // range of the field.
    object.insert(QStringLiteral("expirationTime"), qint64(FExpirationTime));
    object.insert(QStringLiteral("renewExpirationTime"), FRenewExpirationTime);
    return object;
}

bool TJSON_WebCacheConfig::FromJSON(const QJsonObject& AObject) {
    // The values are read into locals and copied to the fields after the last check, so a wrong
    // second key cannot leave the first one half applied.
    qint64 expiration = FExpirationTime;
    bool renew = FRenewExpirationTime;
    // ReadJSONInteger lets negative numbers through, so they are refused here. With its upper
    // bound of 4294967295 the cast to quint32 then loses nothing.
    if (!ReadJSONInteger(AObject, QStringLiteral("expirationTime"), expiration) || expiration < 0 ||
        !ReadJSONBoolean(AObject, QStringLiteral("renewExpirationTime"), renew))
        return false;
    FExpirationTime = quint32(expiration);
    FRenewExpirationTime = renew;
    return true;
}

QJsonObject TJSON_QLGraphicWebConfig::ToJSON() const {
    QJsonObject object;
    object.insert(QStringLiteral("resolution"), FResolution);
    object.insert(QStringLiteral("refreshIntervall"), FRefreshIntervall);
    object.insert(QStringLiteral("bKColor"), FBKColor);
    object.insert(QStringLiteral("useWebCache"), FUseWebCache);
    // The key is written even without cache settings, with JSON null as its value.
    object.insert(QStringLiteral("jSON_WebCacheConfig"),
                  FJSON_WebCacheConfig ? QJsonValue(FJSON_WebCacheConfig->ToJSON()) : QJsonValue(QJsonValue::Null));
    return object;
}

bool TJSON_QLGraphicWebConfig::FromJSON(const QJsonObject& AObject) {
    // Locals again protect the fields: a failure in any key, or in the range test below, returns
    // before the first assignment.
    qint64 resolution = FResolution;
    qint64 refresh = FRefreshIntervall;
    qint64 color = FBKColor;
    bool useCache = FUseWebCache;
    if (!ReadJSONInteger(AObject, QStringLiteral("resolution"), resolution) ||
        !ReadJSONInteger(AObject, QStringLiteral("refreshIntervall"), refresh) ||
        !ReadJSONInteger(AObject, QStringLiteral("bKColor"), color) ||
        !ReadJSONBoolean(AObject, QStringLiteral("useWebCache"), useCache))
        return false;
    // The fields are int, but the properties they are filled from are 16 bits wide, so the same
    // range is kept here: 32767 passes, 32768 is refused.
    if (resolution < -32768 || resolution > 32767 || refresh < -32768 || refresh > 32767) return false;
    FResolution = int(resolution);
    FRefreshIntervall = int(refresh);
    FBKColor = qint32(color);
    FUseWebCache = useCache;
    return true;
}

// ---- cache settings

TQClass_WebCacheConfig::~TQClass_WebCacheConfig() = default;

void TQClass_WebCacheConfig::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord32>(1)) SetExpirationTime(60);
    if (InitProperty<TQ_PropertyByte>(2)) SetRenewExpirationTime(false);
}

QString TQClass_WebCacheConfig::GetUserClassName() const {
    return GetText(10180);
}

TJSON_WebCacheConfig* TQClass_WebCacheConfig::JSON_WebCacheConfig() {
    if (!FJSON_WebCacheConfig) {
        FJSON_WebCacheConfig = std::make_unique<TJSON_WebCacheConfig>();
        FJSON_WebCacheConfig->FExpirationTime = ExpirationTime();
        FJSON_WebCacheConfig->FRenewExpirationTime = RenewExpirationTime();
    }
    // The structure stays owned by this object; the caller gets a plain pointer that must not be
    // deleted or kept beyond the object's life.
    return FJSON_WebCacheConfig.get();
}

// ---- website properties

TQClass_QLGraphicWebConfig::~TQClass_QLGraphicWebConfig() = default;

void TQClass_QLGraphicWebConfig::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt16>(1)) SetResolution(800);
    if (InitProperty<TQ_PropertyInt16>(2)) SetRefreshIntervall(0);
    if (InitProperty<TQ_PropertyInt32>(3)) SetBKColor(0xFFFFFF);
    // The template file gets no default value, so the result of the call is not needed.
    InitProperty<TQ_PropertyString>(4);
    if (InitProperty<TQ_PropertyByte>(5)) SetPortalImageType(TQuarvoPortalImageType::qpimt_png);
    if (InitProperty<TQ_PropertyByte>(6)) SetImageAlign(2);
    if (InitProperty<TQ_PropertyByte>(7)) SetUseWebCache(false);
    // The cache settings are set up in slot 8 whether or not the cache is in use; WebCacheConfig
    // reads the same slot.
    InitQuarvoClass(TQClass_WebCacheConfig::Class(), 8);
}

QString TQClass_QLGraphicWebConfig::GetUserClassName() const {
    return GetText(5915);
}

TQClass_WebCacheConfig* TQClass_QLGraphicWebConfig::WebCacheConfig() const {
    return GetObjectAs<TQClass_WebCacheConfig>(8);
}

void TQClass_QLGraphicWebConfig::TreeViewUI_CreateChildNodes() {
    // Without a connection no child node is added. Switching the cache off hides the node but
    // leaves the cache settings and their values in place.
    if (!TreeViewUI_HasConnection()) return;
    if (UseWebCache())
        if (TQClass_WebCacheConfig* cache = WebCacheConfig()) TreeViewUI_AddChildClass(cache);
}

bool TQClass_QLGraphicWebConfig::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                                    QString& InfoHint) {
    InfoHint.clear();
    const auto* document = GetParentClass<TQClass_Graphic>();
    // With no tree, no enclosing graphic document or a document without a file name there is no
    // folder to list. The hint has already been cleared and the result is still true, as in the
    // normal case.
    if (!Tree || !document || document->GetClassFileName().isEmpty()) return true;
    const QString folder = ExtractFilePath(document->GetClassFileName());
    TStringList files;
    FindFilesByMasks(folder, QStringLiteral("*.HTM;*.HTML;*.ASP;*.ASPX;*.PHP;*.CSHTML;*.VBHTML"), files, false);
    // The root node carries the folder, so the nodes below it need just the bare file names.
    TQClass_QuarvoTreeNode* root = Tree->AddNameDescriptorNode(nullptr, 3538, folder, 129, nullptr);
    for (int i = 0; i < files.Count(); ++i) Tree->AddNameNode(root, ExtractFileName(files.Strings(i)), 263, nullptr);
    return true;
}

void TQClass_QLGraphicWebConfig::PageSizeChanged(int OldPageX, int OldPageY, int NewPageX, int NewPageY) {
    // An old size of 0 could lead to a division by zero, and a new one has no usable proportion,
    // so the resolution is kept in either case.
    if (OldPageX == 0 || OldPageY == 0 || NewPageX == 0 || NewPageY == 0) return;
    // The factor is pixels per unit of the longer old side. With resolution 800 and a page going
    // from 1000 x 2000 to 3000 x 1500, it is 800 / 2000 = 0.4 and the new resolution is 0.4 * 3000
    // = 1200. Without the conversion to double, the integer division would give 0.
    const double factor = double(Resolution()) / (OldPageX < OldPageY ? OldPageY : OldPageX);
    SetResolution(qint16(DelphiRound(factor * (NewPageX < NewPageY ? NewPageY : NewPageX))));
}

TJSON_QLGraphicWebConfig* TQClass_QLGraphicWebConfig::JSON_QLGraphicWebConfig() {
    if (!FJSON_QLGraphicWebConfig) {
        FJSON_QLGraphicWebConfig = std::make_unique<TJSON_QLGraphicWebConfig>();
        FJSON_QLGraphicWebConfig->FResolution = Resolution();
        FJSON_QLGraphicWebConfig->FRefreshIntervall = RefreshIntervall();
        FJSON_QLGraphicWebConfig->FBKColor = BKColor();
        FJSON_QLGraphicWebConfig->FUseWebCache = UseWebCache();
        // This call also builds the cache structure if it does not exist yet. The pointer is
        // borrowed from the cache settings; if there are none it stays null and ToJSON writes
        // null.
        if (TQClass_WebCacheConfig* cache = WebCacheConfig())
            FJSON_QLGraphicWebConfig->FJSON_WebCacheConfig = cache->JSON_WebCacheConfig();
    }
    return FJSON_QLGraphicWebConfig.get();
}

// ---- portal properties

void TQClass_QLGraphicPortalConfig::InitProperties() {
    inherited::InitProperties();
    // The website settings live in slot 1, the slot that WebConfig reads.
    InitQuarvoClass(TQClass_QLGraphicWebConfig::Class(), 1, 1);
}

QString TQClass_QLGraphicPortalConfig::GetUserClassName() const {
    return GetText(5913);
}

TQClass_QLGraphicWebConfig* TQClass_QLGraphicPortalConfig::WebConfig() const {
    return GetObjectAs<TQClass_QLGraphicWebConfig>(1);
}

} // namespace quarvo
