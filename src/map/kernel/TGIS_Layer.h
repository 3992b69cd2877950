// The base of the GIS kernel's layers: name (the layer's identity in a viewer), caption, active flag, parameter
// list, transparency and coordinate system (an EPSG code, through OSR with the traditional GIS axis order: X is the
// easting or longitude for every system).
#pragma once

#include "map/kernel/TGIS_Extent.h"
#include "map/kernel/TGIS_ParamsList.h"

#include <QString>

typedef void* OGRSpatialReferenceH;

namespace quarvo {

class TGIS_Layer {
public:
    TGIS_Layer();
    virtual ~TGIS_Layer();
    TGIS_Layer(const TGIS_Layer&) = delete;
    TGIS_Layer& operator=(const TGIS_Layer&) = delete;

    QString Name() const { return FName; }
    void SetName(const QString& AValue) { FName = AValue; }
    // The name when no caption is set.
    QString Caption() const { return FCaption.isEmpty() ? FName : FCaption; }
    void SetCaption(const QString& AValue) { FCaption = AValue; }
    bool Active() const { return FActive; }
    void SetActive(bool AValue) { FActive = AValue; }
    // 0 (transparent) to 100 (opaque).
    int Transparency() const { return FTransparency; }
    void SetTransparency(int AValue) { FTransparency = qBound(0, AValue, 100); }
    // The legend shows the layer's entry folded.
    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool AValue) { FCollapsed = AValue; }
    // The code page of the layer's texts (0: the layer's own).
    quint32 CodePage() const { return FCodePage; }
    void SetCodePage(quint32 AValue) { FCodePage = AValue; }
    TGIS_ParamsList& Params() { return FParams; }
    const TGIS_ParamsList& Params() const { return FParams; }

    // The EPSG code of the layer's system; 0 for none.
    int EPSG() const { return FEPSG; }
    // Sets the system of that code; 0 leaves none. A code OSR does not know raises the program's error.
    void SetEPSG(int ACode);
    // Sets the system of a WKT text (a projection file's content); the code is its authority code, 0 without one.
    // A text OSR cannot read raises the program's error.
    void SetCSFromWKT(const QString& AWKT);
    // The system, owned by the layer; none without one.
    OGRSpatialReferenceH SpatialReference() const { return FSpatialReference; }

    // The extent of the layer's content; all zero when empty.
    virtual TGIS_Extent Extent() const = 0;

protected:
    // Takes a copy of the system (none clears it).
    void AssignSpatialReference(OGRSpatialReferenceH AReference);

private:
    QString FName;
    QString FCaption;
    bool FActive = true;
    int FTransparency = 100;
    bool FCollapsed = false;
    quint32 FCodePage = 0;
    TGIS_ParamsList FParams;
    int FEPSG = 0;
    OGRSpatialReferenceH FSpatialReference = nullptr;
};

} // namespace quarvo
