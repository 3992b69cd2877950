// Small classes of the map module: a persisted geometry (a polygon or a line of 3-D world points, also stored as a
// class file of its own), the definition of a tile-map-service layer with the OpenStreetMap default that new maps
// use as background, and the run-time information that a map layout element owns.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <memory>

namespace quarvo {

class TStringList;
class TQClass_WorldPoints3D;
class TQuarvoObjectCollection;

enum class TGeometryBlobType : quint8 { gbt_polygon, gbt_line };

// Class 1011: 1 GeometryType (gbt_polygon), 2 WorldPoints3D (empty). Image 150. Its class file starts with
// "Quarvo-QuarvoEmbeddedGISGeometry" 2.2.
class TQClass_VYRA_Geometry : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_VYRA_Geometry, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1011;
    void InitProperties() override;
    int GetImageIndex() const override { return 150; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    TGeometryBlobType GeometryType() const { return static_cast<TGeometryBlobType>(GetPVByte(1)); }
    void SetGeometryType(TGeometryBlobType Value) { SetPVByte(1, quint8(Value)); }
    TQClass_WorldPoints3D* WorldPoints3D() const;
};

// Class 1140: 1 ServiceName, 2 ServiceDescription, 3 ServiceConfigString (the layer definition that the map kit
// opens as a web-tiles layer). Shown by its ServiceName.
class TQClass_VYRA_TMSConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_TMSConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1140;
    void InitProperties() override;
    QString GetUserClassName() const override { return ServiceName(); }
    QString ServiceName() const { return GetPVString(1); }
    void SetServiceName(const QString& Value) { SetPVString(1, Value); }
    QString ServiceDescription() const { return GetPVString(2); }
    void SetServiceDescription(const QString& Value) { SetPVString(2, Value); }
    QString ServiceConfigString() const { return GetPVString(3); }
    void SetServiceConfigString(const QString& Value) { SetPVString(3, Value); }
    // The seven lines (CR LF each) of the OpenStreetMap tile layer; its base address is TMSTileServerAddress.
    static QString GetTMSConfigString();
    // Name, description and definition of the OpenStreetMap default.
    void InitOSMDefaults();
};

// The base address of the default tile server: the installation setting "TileServerURL" of section "MapSettings"
// in QUARVO.INI; empty when the installation names none.
QString TMSTileServerAddress();

// The run-time information of a map layout element: the names of the map layers that may carry portal links, and
// simple links (owned).
class TMapRuntimeInformation {
public:
    TMapRuntimeInformation();
    ~TMapRuntimeInformation();
    TMapRuntimeInformation(const TMapRuntimeInformation&) = delete;
    TMapRuntimeInformation& operator=(const TMapRuntimeInformation&) = delete;
    TStringList* PossiblePortalLinkLayers() const { return FPossiblePortalLinkLayers.get(); }
    TQuarvoObjectCollection* SimpleLinks() const { return FSimpleLinks.get(); }

private:
    std::unique_ptr<TStringList> FPossiblePortalLinkLayers;
    std::unique_ptr<TQuarvoObjectCollection> FSimpleLinks;
};

} // namespace quarvo
