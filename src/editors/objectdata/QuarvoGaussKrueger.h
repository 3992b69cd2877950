// Gauss-Krueger coordinates of the Krassowsky-based systems converted to the Bessel-based ones and back, by the
// program's own arithmetic (footpoint latitude, ellipsoid change referred to the Potsdam fundamental point, three
// further rotation parameters, then the forward series on the target ellipsoid). No coordinate library is asked.
#pragma once

namespace quarvo {

// Converts a point (easting with the zone number in its millions, northing; metres) from the source ellipsoid to the
// target ellipsoid: Krassowsky to Bessel, or Bessel to Krassowsky when AReverse is set. A zone width of 3 means
// 3-degree zones, any other value 6-degree zones; the target zone follows from the converted longitude. The input is
// not checked: a point far outside the zones gives a meaningless result.
void TransformKrassowskyBessel(bool AReverse, int ASourceZoneWidth, int ATargetZoneWidth, double AEasting,
                               double ANorthing, double& AEasting2, double& ANorthing2);

// The name the input masks know the conversion by.
inline void ConvertGaussKruegerDatum(bool AReverse, int ASourceZoneWidth, int ATargetZoneWidth, double AX, double AY,
                                     double& AOutX, double& AOutY) {
    TransformKrassowskyBessel(AReverse, ASourceZoneWidth, ATargetZoneWidth, AX, AY, AOutX, AOutY);
}

} // namespace quarvo
