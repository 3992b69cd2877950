// Plane geometry without state: distances and proximity of screen points, bounding rectangles, intersections of
// lines and segments, the foot of a perpendicular, rotation, two-dimensional vectors as complex numbers and the
// fixed conversion between the Gauss-Krueger zone 3 and the UTM zone 32 grids.
//
// Floating-point coordinates are compared by CompareFloatNaN with the default tolerance where a comment says
// "tolerant", and exactly where it says "exact"; the two give different results at the edges. Divisions raise as
// FDiv does.
#pragma once

#include "platform/Types.h"

namespace quarvo {

// A point of a line; only X and Y take part in LineIntersection.
struct TLinePoint {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

struct TComplex {
    double re = 0;
    double im = 0;
};

// sqrt(dx^2 + dy^2) of the integer differences.
double PointDistance(const TPoint& p, const TPoint& q);
// |p.x - q.x| <= d and |p.y - q.y| <= d.
bool PointNearPoint(const TPoint& p, const TPoint& q, int d);
// Whether a lies wholly inside b: the intersection of a and b equals a. An empty intersection counts as (0, 0, 0, 0),
// so (0, 0, 0, 0) lies inside every rectangle and any other rectangle without width or height inside none.
bool RectInRect(const TRect& a, const TRect& b);
// R grows to take in the points, the rectangle, or the square of half-width r around (x, y).
void ExtendRectByPoints(int x1, int y1, int x2, int y2, TRect& R);
void ExtendRectByRect(int left, int top, int right, int bottom, TRect& R);
void ExtendRectBySquare(int x, int y, int r, TRect& R);

// The foot (fx, fy) of the perpendicular from (px, py) onto the line of the segment, and whether it lies within
// the segment (tolerant). A horizontal segment (also one of zero length) or a vertical one writes the foot only when
// the result is true; a sloped one always writes it.
bool PerpendicularFootOnSegment(double x1, double y1, double x2, double y2, double px, double py, double& fx,
                                double& fy);
// The ordinate y of the line at the abscissa x and whether it lies between r1 and r2 (tolerant). A horizontal line
// gives y1 whatever x (y untouched when y1 is out of range); a vertical line gives false.
bool LineYInRange(double x1, double y1, double x2, double y2, double x, double r1, double r2, double& y);
// The intersection of the infinite lines P1-P2 and Q1-Q2 (exact); Result receives X and Y only. Parallel or both
// vertical lines raise EQuarvoError 6082 "There is no intersection point!" and leave Result untouched.
void LineIntersection(TLinePoint& Result, const TLinePoint& P1, const TLinePoint& P2, const TLinePoint& Q1,
                      const TLinePoint& Q2);
// The common point (x, y) of the two segments' lines (exact) and whether it lies within the bounding boxes of both
// segments. Parallel lines give false with x and y untouched; a point outside a box is written and gives false.
bool SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double& x, double& y);

// The complex operations return the result's imaginary part.
void MakeComplex(double re, double im, TComplex& c);
double ComplexMul(const TComplex& a, const TComplex& b, TComplex& c);
double ComplexAdd(const TComplex& a, const TComplex& b, TComplex& c);
// ComplexMul(a, s + 0i).
double ComplexScale(const TComplex& a, double s, TComplex& c);

// Rotation counter-clockwise about the origin by Angle degrees, then the shift (dx, dy); an angle within 1e-12 of 0
// only shifts.
void RotateAndShift(double x, double y, double dx, double dy, double Angle, double& xr, double& yr);

// Gauss-Krueger zone 3 (EPSG 31467) to UTM zone 32 north (EPSG 25832) by a fixed affine formula, to millimetres;
// an easting above 3 000 000 loses its zone prefix first.
void GKZone3ToUTM32(double Easting, double Northing, double& UTMEasting, double& UTMNorthing);
// UTM zone 32 north to Gauss-Krueger zone 3, to centimetres.
void UTM32ToGKZone3(double Easting, double Northing, double& GKEasting, double& GKNorthing);

} // namespace quarvo
