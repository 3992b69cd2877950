/*
 * Sets up the stored slots of a geometry and of a tile-layer definition, and composes the default
 * OpenStreetMap layer as text. InitOSMDefaults ties the second part together: it stores name,
 * description and the text from GetTMSConfigString, which in turn asks TMSTileServerAddress for
 * the base address. That address is looked up during the call and becomes part of the stored text,
 * so a later change of the setting does not reach a definition that is already filled.
 */
#include "elements/TQClass_VYRA_Geometry.h"

#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Property.h"
#include "elements/TQClass_WorldPoints3D.h"
#include "platform/StringList.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_Geometry)
QUARVO_CLASS_IMPL(TQClass_VYRA_TMSConfig)

// ---- geometry

void TQClass_VYRA_Geometry::InitProperties() {
    inherited::InitProperties();
    // The slot number must match the one in the accessors. The default is written only when
    // InitProperty returns true.
    if (InitProperty<TQ_PropertyByte>(1)) SetGeometryType(TGeometryBlobType::gbt_polygon);
    InitQuarvoClass(TQClass_WorldPoints3D::Class(), 2);
}

TSTMIdf TQClass_VYRA_Geometry::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_EmbeddedGISGeometry, OldStreamClassID);
}

TQClass_WorldPoints3D* TQClass_VYRA_Geometry::WorldPoints3D() const {
    return GetObjectAs<TQClass_WorldPoints3D>(2);
}

// ---- tile-map-service layer

void TQClass_VYRA_TMSConfig::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
}

QString TQClass_VYRA_TMSConfig::GetTMSConfigString() {
    const QString lines[] = {QStringLiteral("[Map Layer]"),
                             QStringLiteral("Storage=WEBTILES"),
                             QStringLiteral("Type=TMS"),
                             QStringLiteral("Name=OpenStreetMaps Tiles"),
                             QStringLiteral("Caption=OpenStreetMaps Tiles"),
                             QStringLiteral("Url1=") + TMSTileServerAddress(),
                             QStringLiteral("Format=png")};
    // Without a configured address the sixth line is just "Url1=", so the text keeps its seven
    // lines.
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

void TQClass_VYRA_TMSConfig::InitOSMDefaults() {
    SetServiceName(GetText(8570));
    SetServiceDescription(QStringLiteral("OpenStreetMaps Tiles"));
    SetServiceConfigString(GetTMSConfigString());
}

QString TMSTileServerAddress() {
    // A null QuarvoConfig or a missing ini file ends here with an empty address, the same result
    // as a missing key.
    if (!QuarvoConfig || !QFileInfo::exists(QuarvoConfig->QuarvoIniFileName())) return QString();
    const TIniFile ini(QuarvoConfig->QuarvoIniFileName());
    return ini.ReadString(QStringLiteral("MapSettings"), QStringLiteral("TileServerURL"), QString());
}

// ---- run-time information of a map element

TMapRuntimeInformation::TMapRuntimeInformation()
    : FPossiblePortalLinkLayers(std::make_unique<TStringList>()),
      FSimpleLinks(std::make_unique<TQuarvoObjectCollection>()) {}

TMapRuntimeInformation::~TMapRuntimeInformation() = default;

} // namespace quarvo
