// The portal settings of a layout: the website properties of the rendered portal page (image size along the longer
// page side, refresh interval, background colour, HTML template, image format and alignment) and the web cache.
// The website and cache settings keep a JSON form for the exchange with the web application; a JSON key is the
// field name without its leading "F" and with its first letter in lower case, and reading matches keys without
// regard to case.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QJsonObject>
#include <QJsonValue>

#include <memory>
#include <optional>

namespace quarvo {

// A key of a JSON object matched without regard to case; none when the object lacks it.
std::optional<QJsonValue> JSONValueNoCase(const QJsonObject& AObject, const QString& AKey);

// The JSON form of the cache settings.
struct TJSON_WebCacheConfig {
    quint32 FExpirationTime = 60;
    bool FRenewExpirationTime = false;
    QJsonObject ToJSON() const;
    // Reads the fields from the object; false (and nothing changed) when a present key has a value of the wrong kind.
    bool FromJSON(const QJsonObject& AObject);
};

// The JSON form of the website properties; the cache's JSON form is owned by the cache settings and only referenced.
struct TJSON_QLGraphicWebConfig {
    int FResolution = 800;
    int FRefreshIntervall = 0;
    qint32 FBKColor = 0xFFFFFF;
    bool FUseWebCache = false;
    TJSON_WebCacheConfig* FJSON_WebCacheConfig = nullptr;
    QJsonObject ToJSON() const;
    // Reads the own fields (not the nested cache object); false and nothing changed on a wrong value kind.
    bool FromJSON(const QJsonObject& AObject);
};

enum class TQuarvoPortalImageType : quint8 { qpimt_png, qpimt_jpg };

// Class 1360: 1 ExpirationTime (minutes, 60), 2 RenewExpirationTime (false). Text 10180 "Cache settings", image 512.
class TQClass_WebCacheConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WebCacheConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1360;
    ~TQClass_WebCacheConfig() override;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 512; }
    quint32 ExpirationTime() const { return GetPVWord32(1); }
    void SetExpirationTime(quint32 Value) { SetPVWord32(1, Value); }
    bool RenewExpirationTime() const { return GetPVBoolean(2); }
    void SetRenewExpirationTime(bool Value) { SetPVBoolean(2, Value); }
    // Built from the settings on the first request and kept; later changes do not update it.
    TJSON_WebCacheConfig* JSON_WebCacheConfig();

private:
    std::unique_ptr<TJSON_WebCacheConfig> FJSON_WebCacheConfig;
};

// Class 508: the website properties. Text 5915 "Website properties", image 190, change message 293.
class TQClass_QLGraphicWebConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QLGraphicWebConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 508;
    ~TQClass_QLGraphicWebConfig() override;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 190; }
    quint16 GetClassChangeMsg() const override { return 293; }
    // The cache settings are shown only while the web cache is used.
    void TreeViewUI_CreateChildNodes() override;
    // The HTML, ASP and PHP files of the folder of the enclosing graphic document's file, under "Available files".
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;

    qint16 Resolution() const { return GetPVInt16(1); }
    void SetResolution(qint16 Value) { SetPVInt16(1, Value); }
    qint16 RefreshIntervall() const { return GetPVInt16(2); }
    void SetRefreshIntervall(qint16 Value) { SetPVInt16(2, Value); }
    qint32 BKColor() const { return GetPVInt32(3); }
    void SetBKColor(qint32 Value) { SetPVInt32(3, Value); }
    QString HTMLTemplateFile() const { return GetPVString(4); }
    void SetHTMLTemplateFile(const QString& Value) { SetPVString(4, Value); }
    TQuarvoPortalImageType PortalImageType() const { return static_cast<TQuarvoPortalImageType>(GetPVByte(5)); }
    void SetPortalImageType(TQuarvoPortalImageType Value) { SetPVByte(5, quint8(Value)); }
    quint8 ImageAlign() const { return GetPVByte(6); }
    void SetImageAlign(quint8 Value) { SetPVByte(6, Value); }
    bool UseWebCache() const { return GetPVBoolean(7); }
    void SetUseWebCache(bool Value) { SetPVBoolean(7, Value); }
    TQClass_WebCacheConfig* WebCacheConfig() const;

    // The page size of the document changed: the resolution follows the longer page side. Nothing when any size
    // is 0.
    void PageSizeChanged(int OldPageX, int OldPageY, int NewPageX, int NewPageY);
    // Built from the settings on the first request and kept; later changes do not update it.
    TJSON_QLGraphicWebConfig* JSON_QLGraphicWebConfig();

private:
    std::unique_ptr<TJSON_QLGraphicWebConfig> FJSON_QLGraphicWebConfig;
};

// Class 518: 1 WebConfig. Text 5913 "Portal properties", image 269, change message 293.
class TQClass_QLGraphicPortalConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QLGraphicPortalConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 518;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 269; }
    quint16 GetClassChangeMsg() const override { return 293; }
    TQClass_QLGraphicWebConfig* WebConfig() const;
};

} // namespace quarvo
