// The program's own Gauss-Krueger arithmetic, which needs no coordinate library:
// - geographic coordinates to Gauss-Krueger coordinates of 3-degree zones on the Bessel ellipsoid and back, and the
//   re-projection of Gauss-Krueger coordinates onto another central meridian;
// - the sheet number of the topographic map 1:25 000 that holds a point;
// - Gauss-Krueger coordinates of the Krassowsky-based systems converted to the Bessel-based ones and back (footpoint
//   latitude, ellipsoid change referred to the Potsdam fundamental point, three further rotation parameters, then
//   the forward series on the target ellipsoid).
// Eastings carry the zone number in their millions; all values are metres or decimal degrees. The input is not
// checked: a point far outside the zones gives a meaningless result, and NaN or infinite input gives NaN.
#pragma once

#include <QString>

namespace quarvo {

// The Bessel ellipsoid of the plain conversions.
constexpr double BesselSemiMajorAxis = 6377397.155;
constexpr double BesselFlattening = 0.0033427731810573924;
// The meridian that means "the 3-degree zone of the longitude".
constexpr double GaussKruegerOwnZone = 1000;

// Geographic (degrees) to Gauss-Krueger coordinates with Meridian as central meridian, or the zone of the longitude
// (zone = round(longitude / 3), ties to even) for GaussKruegerOwnZone.
void GaussKruegerFromGeographic(double Lat, double Lon, double Meridian, double& Easting, double& Northing);
// Gauss-Krueger coordinates to geographic ones (degrees); the zone comes from the easting.
void GeographicFromGaussKrueger(double Easting, double Northing, double& Lat, double& Lon);
// The coordinates re-projected onto Meridian; unchanged when Meridian is the central meridian of their own zone.
void ChangeGaussKruegerMeridian(double Easting, double Northing, double Meridian, double& Easting2, double& Northing2);
// The number of the sheet (6 minutes of latitude by 10 minutes of longitude) that holds the point; 0 for a point
// whose geographic coordinates are not finite.
int TopographicSheetNumber(double Easting, double Northing);
// The sheet number with four digits, zero-padded.
QString TopographicSheetNumberText(double Easting, double Northing);

// Converts a point (easting with the zone number in its millions, northing; metres) from the source ellipsoid to the
// target ellipsoid: Krassowsky to Bessel, or Bessel to Krassowsky when AReverse is set. A zone width of 3 means
// 3-degree zones, any other value 6-degree zones; the target zone follows from the converted longitude. The input is
// not checked: a point far outside the zones gives a meaningless result. When the footpoint latitude does not
// settle within 100 steps (NaN or infinite input) both results are NaN.
void TransformKrassowskyBessel(bool AReverse, int ASourceZoneWidth, int ATargetZoneWidth, double AEasting,
                               double ANorthing, double& AEasting2, double& ANorthing2);

// The name the input masks know the conversion by.
inline void ConvertGaussKruegerDatum(bool AReverse, int ASourceZoneWidth, int ATargetZoneWidth, double AX, double AY,
                                     double& AOutX, double& AOutY) {
    TransformKrassowskyBessel(AReverse, ASourceZoneWidth, ATargetZoneWidth, AX, AY, AOutX, AOutY);
}

} // namespace quarvo
