// The settings of a map (class 778, the map's child 2): coordinate system, layer groups, coordinate decimals, the
// portal and cache switches, and below them the start view (1365), the web-map settings (1350), the stored preview
// picture (1526) and the users allowed on the web. The archive layers' parameter text (1126) stands here too.
//
// A damaged or non-PNG preview picture never raises: the stock icon 55 is shown instead.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QImage>

namespace quarvo {

class TQClass_WebCacheConfig;
class TQClass_UserRestrictions;

enum class TBaseMapType : quint8 { bmt_Street, bmt_Sat };

// 1 BaseMapType (bmt_Street), 2 UseWebCache (false), 3 WebCacheConfig.
class TQClass_VYRA_WebMapSettings : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_WebMapSettings, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1350;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 297; }
    bool TreeViewUI_CanAddChildClass(TQ_Quarvo* ChildClass) const override;
    // The cache settings, while the cache is used.
    void TreeViewUI_CreateChildNodes() override;

    TBaseMapType BaseMapType() const { return TBaseMapType(GetPVByte(1)); }
    void SetBaseMapType(TBaseMapType AValue) { SetPVByte(1, quint8(AValue)); }
    bool UseWebCache() const { return GetPVBoolean(2); }
    void SetUseWebCache(bool AValue) { SetPVBoolean(2, AValue); }
    TQClass_WebCacheConfig* WebCacheConfig() const;
};

// 1 StartViewType (svt_FullExtent), 2 CenterX (0), 3 CenterY (0), 4 ScaleValue (25000).
class TQClass_VYRA_MapStartView : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapStartView, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1365;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 522; }
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    TStartViewType StartViewType() const { return TStartViewType(GetPVByte(1)); }
    void SetStartViewType(TStartViewType AValue) { SetPVByte(1, quint8(AValue)); }
    double CenterX() const { return GetPVReal(2); }
    void SetCenterX(double AValue) { SetPVReal(2, AValue); }
    double CenterY() const { return GetPVReal(3); }
    void SetCenterY(double AValue) { SetPVReal(3, AValue); }
    qint32 ScaleValue() const { return GetPVInt32(4); }
    void SetScaleValue(qint32 AValue) { SetPVInt32(4, AValue); }
};

// 1 ThumbImage: the preview picture as PNG bytes, absent at first. Modified is true from a new snapshot until the
// map is saved.
class TQClass_VYRA_MapThumb : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapThumb, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1526;
    void InitProperties() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 47; }

    // The stream exists afterwards, at position 0.
    void PreviewImageNeeded();
    // The stored picture into AImage, true; icon 55 for no bytes or bytes that are no PNG picture, false. Modified
    // becomes false.
    bool GetPreviewImage(QImage& AImage);
    void PreviewImageClear();
    // Draws the map's viewer (its visible extent, keeping its aspect ratio) into ABitmap at the bitmap's size and
    // stores it as PNG; false, nothing stored, when there is no map among the parents or its viewer is empty.
    bool GetCurrentMapSnapshot(QImage& ABitmap);
    bool Modified() const { return FModified; }
    void ResetModified() { FModified = false; }
    TQuarvoStream* ThumbImage() const { return GetStreamProperty(1); }
    void SetThumbImage(std::unique_ptr<TQuarvoStream> AValue) { SetStreamProperty(1, std::move(AValue)); }

private:
    bool FModified = false;
};

// Icon 55 of the program's image list at 16 pixels; an empty picture when the list is not loaded.
QImage MapThumbPlaceholderImage();

// 1 ParamString: lines of a key, "=" and the value.
class TQClass_VYRA_SpecialParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_SpecialParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1126;
    void InitProperties() override;
    QString ParamString() const { return GetPVString(1); }
    void SetParamString(const QString& AValue) { SetPVString(1, AValue); }
};

// 1 HideQOMOnMapLoad (false), 2 AutoShowPortalDisplay (true), 4 CoordDisplayDecimals (8), 5 EPSGCode (0),
// 6 Hierarchy (empty), 8 UseMapInPortalServer (false), 9 WebMapSettings, 10 MapStartView, 11 UseLayerCache (false),
// 12 MapThumb, 13 UserRestrictions.
class TQClass_VYRA_MapSettings : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapSettings, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 778;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    bool TreeViewUI_CanAddChildClass(TQ_Quarvo* ChildClass) const override;
    // The start view and the thumbnail; with the portal on also the web-map settings and the user restrictions
    // (the children have sort id 0, which the tree's default passes over).
    void TreeViewUI_CreateChildNodes() override;
    // With the portal on, the code must be 3785 or 3857 (10147).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    bool HideQOMOnMapLoad() const { return GetPVBoolean(1); }
    void SetHideQOMOnMapLoad(bool AValue) { SetPVBoolean(1, AValue); }
    bool AutoShowPortalDisplay() const { return GetPVBoolean(2); }
    void SetAutoShowPortalDisplay(bool AValue) { SetPVBoolean(2, AValue); }
    quint8 CoordDisplayDecimals() const { return GetPVByte(4); }
    void SetCoordDisplayDecimals(quint8 AValue) { SetPVByte(4, AValue); }
    quint32 EPSGCode() const { return GetPVWord32(5); }
    void SetEPSGCode(quint32 AValue) { SetPVWord32(5, AValue); }
    QString Hierarchy() const { return GetPVString(6); }
    void SetHierarchy(const QString& AValue) { SetPVString(6, AValue); }
    bool UseMapInPortalServer() const { return GetPVBoolean(8); }
    void SetUseMapInPortalServer(bool AValue) { SetPVBoolean(8, AValue); }
    bool UseLayerCache() const { return GetPVBoolean(11); }
    void SetUseLayerCache(bool AValue) { SetPVBoolean(11, AValue); }

    TQClass_VYRA_WebMapSettings* WebMapSettings() const;
    TQClass_VYRA_MapStartView* MapStartView() const;
    TQClass_VYRA_MapThumb* MapThumb() const;
    TQClass_UserRestrictions* UserRestrictions() const;
};

} // namespace quarvo
