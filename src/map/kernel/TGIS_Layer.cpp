/*
 * Keeps a layer's coordinate system: SetEPSG and SetCSFromWKT build a temporary OSR reference and
 * hand it to AssignSpatialReference, which stores its own clone and derives the code, so each
 * caller destroys its temporary itself.
 */
#include "map/kernel/TGIS_Layer.h"

#include "map/kernel/QuarvoGisKernel.h"

#include <ogr_srs_api.h>

namespace quarvo {

TGIS_Layer::TGIS_Layer() = default;

TGIS_Layer::~TGIS_Layer() {
    if (FSpatialReference) OSRDestroySpatialReference(FSpatialReference);
}

void TGIS_Layer::AssignSpatialReference(OGRSpatialReferenceH AReference) {
    // The old handle goes before the new one is cloned, so AReference must not be the layer's own
    // handle.
    if (FSpatialReference) OSRDestroySpatialReference(FSpatialReference);
    FSpatialReference = nullptr;
    FEPSG = 0;
    if (!AReference) return;
    FSpatialReference = OSRClone(AReference);
    OSRSetAxisMappingStrategy(FSpatialReference, OAMS_TRADITIONAL_GIS_ORDER);
    const char* Code = OSRGetAuthorityCode(FSpatialReference, nullptr);
    if (!Code && OSRAutoIdentifyEPSG(FSpatialReference) == OGRERR_NONE)
        Code = OSRGetAuthorityCode(FSpatialReference, nullptr);
    FEPSG = Code ? QByteArray(Code).toInt() : 0;
    // A system that matches no EPSG code is kept with code 0; the messages of the attempt are
    // dropped.
    ClearGisErrors();
}

void TGIS_Layer::SetEPSG(int ACode) {
    if (ACode == FEPSG && (FSpatialReference || ACode == 0)) return;
    if (ACode <= 0) {
        AssignSpatialReference(nullptr);
        return;
    }
    GisKernelStart();
    OGRSpatialReferenceH Reference = OSRNewSpatialReference(nullptr);
    if (OSRImportFromEPSG(Reference, ACode) != OGRERR_NONE) {
        OSRDestroySpatialReference(Reference);
        RaiseGisError(QStringLiteral("EPSG:%1").arg(ACode));
    }
    AssignSpatialReference(Reference);
    OSRDestroySpatialReference(Reference);
    // The requested code stands, whatever the authority lookup made of the reference.
    FEPSG = ACode;
}

void TGIS_Layer::SetCSFromWKT(const QString& AWKT) {
    GisKernelStart();
    OGRSpatialReferenceH Reference = OSRNewSpatialReference(nullptr);
    QByteArray Text = AWKT.toUtf8();
    // OSRImportFromWkt moves the pointer it is given, so it gets Cursor while Text goes on owning
    // the buffer.
    char* Cursor = Text.data();
    if (OSRImportFromWkt(Reference, &Cursor) != OGRERR_NONE) {
        OSRDestroySpatialReference(Reference);
        RaiseGisError(AWKT.left(80));
    }
    AssignSpatialReference(Reference);
    OSRDestroySpatialReference(Reference);
}

} // namespace quarvo
