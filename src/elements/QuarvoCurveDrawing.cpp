/*
 * Turns a table of converted points into filled areas and curves clipped to the value range of a
 * rectangle. Each drawing function copies the table into TSeriesPoint values, walks the points,
 * cuts or clamps them at Left and Right and collects vertices. Mirroring is applied while vertices
 * are collected; the swap of the axes comes last, inside TSeriesOutput, so the clipping code works
 * in value and running coordinates. One polyline element serves a whole call, so its sign, outline
 * and colours have to be set before the drawing they are meant for.
 */
#include "elements/QuarvoCurveDrawing.h"

#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace quarvo {

// B2 and B3 alone give 4 + 8 = 12, which is cdf_CloseToAxis with cdf_Swap. The loop ends at bit 6,
// so cdf_LogScale has to be added to the result by the caller.
quint8 MakeCurveDrawFlags(bool B0, bool B1, bool B2, bool B3, bool B4, bool B5, bool B6) {
    const bool bits[] = {B0, B1, B2, B3, B4, B5, B6};
    quint8 result = 0;
    for (int i = 0; i < 7; ++i)
        if (bits[i]) result |= quint8(1u << i);
    return result;
}

namespace {

int RoundHalfEven(double X) {
    return int(DelphiRound(X));
}

struct TSeriesPoint {
    int A = 0;
    int B = 0;
    int A2 = 0;
    bool Break = false;
    TColor Color = 0;
};

std::vector<TSeriesPoint> ReadPoints(const TQClass_Table& APoints) {
    std::vector<TSeriesPoint> points;
    points.reserve(size_t(APoints.RecordCount()));
    for (int i = 0; i < APoints.RecordCount(); ++i) {
        const TQClass_Record* record = APoints.GetRecord(i);
        const int status = record->GetValueInt(4);
        points.push_back({record->GetValueInt(0), record->GetValueInt(1), record->GetValueInt(2),
                          status == 1 || status == 2, TColor(record->GetValueInt(7))});
    }
    return points;
}

// The y of the straight line through P and C at a = V, within Top..Bottom; none otherwise.
std::optional<int> Intersection(const TSeriesPoint& P, const TSeriesPoint& C, int V, const TRect& R) {
    // The level case comes first, so two identical points still give a y. Otherwise P (0, 100), C
    // (50, 200) and V = 20 give 100 + 20 * 100 / 50 = 140, in doubles so that the product can't
    // overflow an int. V is not checked against the span from P to C; callers ask for an edge
    // between them.
    int y = 0;
    if (P.B == C.B)
        y = C.B;
    else if (P.A == C.A)
        return std::nullopt;
    else
        y = RoundHalfEven(P.B + (double(V) - P.A) * (double(C.B) - P.B) / (double(C.A) - P.A));
    if (y < R.Top || y > R.Bottom) return std::nullopt;
    return y;
}

// The temporary polyline that draws the polygons and polylines of a series.
class TSeriesOutput {
public:
    TSeriesOutput(TWO_System* AWorld, TQuarvoDC* ADrawDC, TQ_Quarvo* AWriter, const TQL_DrawOptions& ADrawOpt,
                  quint8 ALayer, const TRect& ARect, bool ASwap)
        : World(AWorld), DrawDC(ADrawDC), Writer(AWriter), DrawOpt(ADrawOpt), Rect(ARect), Swap(ASwap),
          Poly(CreateRuntime<TQClass_DrawPolyLine>()) {
        Poly->GetBasic()->SetLayer(ALayer);
    }

    TQClass_SignOutLine& Parts() const { return *Poly->GetSignOutLine(); }

    // Polygons with more than 2 points, polylines with more than 1.
    void DrawArea(const std::vector<TPoint>& APoints) { Draw(APoints, 3, true); }
    void DrawCurve(const std::vector<TPoint>& APoints) { Draw(APoints, 2, false); }

private:
    void Draw(const std::vector<TPoint>& APoints, size_t AMinimum, bool AArea) {
        // Too short a list is dropped silently, and Flush and DrawCurveBand rely on it: they hand
        // over empty or single-point lists without a check of their own.
        if (APoints.size() < AMinimum) return;
        // the knots of the last drawing are reused: a long series draws many short parts
        TQClass_PolyPoints* knots = Poly->PolyPoints();
        const int count = int(APoints.size());
        while (knots->Count() > count) knots->FreeI(knots->At(knots->Count() - 1));
        for (int i = 0; i < count; ++i) {
            // The swap is a quarter turn that keeps the base line at Left: with Left = 100 the
            // point (130, 40) becomes (40, 70), so greater values go to smaller y.
            const TPoint p = Swap ? TPoint{APoints[i].Y, 2 * Rect.Left - APoints[i].X} : APoints[i];
            if (TQClass_PolyPoint* knot = knots->PointAt(i)) {
                knot->SetX(p.X);
                knot->SetY(p.Y);
            } else {
                knots->AddSimplePoint(p, false);
            }
        }
        // An area is filled without an outline, so a line appears along its edges only where the
        // separately drawn curve runs.
        const TQL_DrawFillOptions options =
            AArea ? TQL_DrawFillOptions{TQL_DrawFillOption::QLDT_BackFill, TQL_DrawFillOption::QLDT_ForceClosePoly}
                  : TQL_DrawFillOptions{TQL_DrawFillOption::QLDT_OutLine, TQL_DrawFillOption::QLDT_ForceOpenPoly};
        Poly->SimpleSignOutLineOut(DrawDC, Writer, World, DrawOpt, options);
    }

    TWO_System* World;
    TQuarvoDC* DrawDC;
    TQ_Quarvo* Writer;
    const TQL_DrawOptions& DrawOpt;
    TRect Rect;
    bool Swap;
    std::unique_ptr<TQClass_DrawPolyLine> Poly;
};

bool FillSignEmpty(const TQClass_SignOutLine* ASignOutLine) {
    const TQClass_GraphicSign* sign = ASignOutLine ? ASignOutLine->Sign() : nullptr;
    return !sign || sign->IsEmptySign();
}

// ---- curve and area ----

class TCurveAndArea {
public:
    // Run feeds the points to Segment, which adds clipped vertices to Area and Curve; Flush draws
    // and empties both. The lists are separate because an area goes on along the right edge while
    // the curve is interrupted there.
    TCurveAndArea(TSeriesOutput& AOutput, const TRect& ARect, quint8 AOptions, bool AHasArea, bool AHasCurve,
                  double ALogRange)
        : Output(AOutput), R(ARect), Options(AOptions), HasArea(AHasArea), HasCurve(AHasCurve), LogRange(ALogRange) {
        const bool swap = Options & cdf_Swap;
        // The mirror flags name output directions. With cdf_Swap the running coordinate is the
        // horizontal one, so cdf_MirrorH then turns B and cdf_MirrorV turns A.
        MirrorA = swap ? (Options & cdf_MirrorV) : (Options & cdf_MirrorH);
        MirrorB = swap ? (Options & cdf_MirrorH) : (Options & cdf_MirrorV);
        // the logarithmic transform needs a height and a range whose logarithm is not 0
        UseLog = (Options & cdf_LogScale) && R.Bottom != R.Top && L(LogRange) != 0;
    }

    void Run(const std::vector<TSeriesPoint>& APoints) {
        const TSeriesPoint& first = APoints.front();
        if (!first.Break) {
            // A first point within the range starts the area on the base line at its own b, one
            // beyond Right starts it with a full edge from Left to Right. One before Left adds
            // nothing, as the area opens when a segment crosses Left.
            if (first.A >= R.Left && first.A <= R.Right) {
                BasePoint(first.B);
                Both(first.A, first.B);
            } else if (first.A > R.Right) {
                AcrossRange(R.Left, R.Right, first.B);
            }
        }
        for (size_t i = 1; i < APoints.size(); ++i) {
            const TSeriesPoint& p = APoints[i - 1];
            const TSeriesPoint& c = APoints[i];
            // After a break the area starts again at the base line. When c is a break as well,
            // this leaves a single point that Flush discards.
            if (p.Break) BasePoint(c.B);
            if (c.Break) {
                if (!p.Break) {
                    if (Options & cdf_BreakAtPoint) {
                        Segment(p, c);
                        BasePoint(c.B);
                    } else {
                        BasePoint(p.B);
                    }
                    PenUp();
                }
                Flush();
            } else {
                Segment(p, c);
            }
        }
        // A last break was closed at the base line in the loop; its value is no value of the series (callers
        // give missing values as breaks), so no outline is run along it.
        const TSeriesPoint& last = APoints.back();
        // The end is the reverse of the start, from Right back to Left. A last point before Left
        // needs nothing, since Segment flushed when the series crossed that edge.
        if (!last.Break) {
            if (last.A > R.Right) {
                AcrossRange(R.Right, R.Left, last.B);
            } else if (last.A >= R.Left) {
                BasePoint(last.B);
                PenUp();
            }
        }
        Flush();
    }

private:
    // An entry with PenUp set is a separator between two lines; its P is a placeholder and is not
    // read.
    struct TCurveEntry {
        TPoint P;
        bool PenUp = false;
    };

    static double L(double X) { return X > 0 ? std::log10(X) : 0; }
    bool CloseToAxis() const { return Options & cdf_CloseToAxis; }

    // Reflects about the middle of the rectangle: with Left = 100 and Right = 300, A = 120 becomes
    // 280. The edges change places, so the base line is then at Right, as Flush expects.
    TPoint Mirror(int A, int B) const {
        return {MirrorA ? R.Left + R.Right - A : A, MirrorB ? R.Top + R.Bottom - B : B};
    }

    void AddArea(int A, int B) {
        if (!HasArea) return;
        const TPoint p = Mirror(A, B);
        if (!Area.empty() && Area.back() == p) return;
        Area.push_back(p);
    }

    void AddCurve(int A, int B) {
        if (!HasCurve) return;
        if (UseLog) {
            // Has to come before the mirror, as the fraction is measured from Top. With Top = 0,
            // Bottom = 1000 and LogRange = 100, B = 100 gives 0.1 * 100 = 10, whose logarithm is 1
            // of 2, so 500; B = 10 gives Top.
            const double h = double(R.Bottom) - R.Top;
            B = RoundHalfEven(R.Top + (L((B - R.Top) / h * LogRange) / L(LogRange)) * h);
        }
        const TPoint p = Mirror(A, B);
        if (!Curve.empty() && !Curve.back().PenUp && Curve.back().P == p) return;
        Curve.push_back({p, false});
    }

    void PenUp() {
        if (HasCurve) Curve.push_back({{}, true});
    }

    void Both(int A, int B) {
        AddArea(A, B);
        AddCurve(A, B);
    }

    // From AFrom to ATo across the range at B; with CloseToAxis the outline runs along and lifts the pen.
    void AcrossRange(int AFrom, int ATo, int B) {
        AddArea(AFrom, B);
        AddArea(ATo, B);
        if (!CloseToAxis()) return;
        AddCurve(AFrom, B);
        AddCurve(ATo, B);
        PenUp();
    }

    // The area always gets the base point; the outline gets it with cdf_CloseToAxis only,
    // otherwise the curve stays open at its ends.
    void BasePoint(int B) {
        AddArea(R.Left, B);
        if (CloseToAxis()) AddCurve(R.Left, B);
    }

    void BothAt(const TSeriesPoint& P, const TSeriesPoint& C, int V) {
        if (const std::optional<int> y = Intersection(P, C, V, R)) Both(V, *y);
    }

    // Leaving over Left ends the area, since the base line is there; leaving over Right only lifts
    // the pen and lets the area follow the edge. With Left = 0 and Right = 100, the step from (50,
    // 10) to (150, 30) adds (100, 20) to both lists and then a PenUp.
    void Segment(const TSeriesPoint& P, const TSeriesPoint& C) {
        if (C.A >= R.Left && C.A <= R.Right) {
            if (!P.Break && P.A < R.Left) BothAt(P, C, R.Left);
            if (P.A > R.Right) BothAt(P, C, R.Right);
            Both(C.A, C.B);
        } else if (C.A < R.Left) {
            if (P.A < R.Left) return;
            if (P.A > R.Right) BothAt(P, C, R.Right);
            if (const std::optional<int> y = Intersection(P, C, R.Left, R)) {
                Both(R.Left, *y);
                PenUp();
            }
            Flush();
        } else {
            if (P.A > R.Right) {
                AddArea(R.Right, C.B);
                return;
            }
            if (P.A < R.Left) BothAt(P, C, R.Left);
            if (const std::optional<int> y = Intersection(P, C, R.Right, R)) {
                Both(R.Right, *y);
                PenUp();
            }
        }
    }

    void Flush() {
        if (Area.size() >= 3) {
            const int base = MirrorA ? R.Right : R.Left;
            std::vector<TPoint> polygon;
            for (size_t i = 0; i < Area.size(); ++i) {
                // Two base points in a row separate two areas. With the base at 0, the X values 0,
                // 50, 0, 0, 40, 0 split after the third into two triangles; single points left by
                // a run along the base are dropped by DrawArea.
                if (i > 0 && Area[i].X == base && Area[i - 1].X == base) {
                    Output.DrawArea(polygon);
                    polygon.clear();
                }
                polygon.push_back(Area[i]);
            }
            Output.DrawArea(polygon);
        }
        Area.clear();
        if (Curve.size() >= 2) {
            std::vector<TPoint> line;
            for (const TCurveEntry& entry : Curve) {
                if (!entry.PenUp) {
                    line.push_back(entry.P);
                    continue;
                }
                Output.DrawCurve(line);
                line.clear();
            }
            Output.DrawCurve(line);
        }
        Curve.clear();
    }

    TSeriesOutput& Output;
    TRect R;
    quint8 Options;
    bool HasArea;
    bool HasCurve;
    double LogRange;
    bool MirrorA = false;
    bool MirrorB = false;
    bool UseLog = false;
    std::vector<TPoint> Area;
    std::vector<TCurveEntry> Curve;
};

} // namespace

void DrawCurveAndArea(TWO_System* World, TQuarvoDC* DrawDC, TQ_Quarvo* Writer, const TQL_DrawOptions& DrawOpt,
                      quint8 Layer, const TRect& Rect, TQClass_Table* Points, const TQClass_SignOutLine* SignOutLine,
                      quint8 Options) {
    if (!Points || Points->RecordCount() < 2) return;
    double logRange = 0;
    if (Options & cdf_LogScale) {
        // The range record must go before ReadPoints runs, or it would be drawn as a point. The
        // caller's table is changed, so a second call needs the record appended again.
        logRange = Points->GetRecord(Points->RecordCount() - 1)->GetValueReal(1);
        Points->DeleteRecord(Points->RecordCount() - 1);
        if (Points->RecordCount() < 2) return;
    }
    const bool hasArea = !(Options & (cdf_NoAreaLegend | cdf_NoAreaBand)) && !FillSignEmpty(SignOutLine);
    const TQClass_Line* pen = SignOutLine ? SignOutLine->OutLine() : nullptr;
    const bool hasCurve = pen && pen->Style() != 0;
    if (!hasArea && !hasCurve) return;
    TSeriesOutput output(World, DrawDC, Writer, DrawOpt, Layer, Rect, Options & cdf_Swap);
    output.Parts().AssignClass(SignOutLine);
    TCurveAndArea(output, Rect, Options, hasArea, hasCurve, logRange).Run(ReadPoints(*Points));
}

// ---- bands ----

namespace {

// One side of a band: the points of value V (previous U) in the order they follow the running direction.
std::vector<TPoint> BandSide(const TSeriesPoint& P, const TSeriesPoint& C, int U, int V, const TRect& R) {
    // Putting the side's value into A lets Intersection serve a and a2 alike.
    const TSeriesPoint p{U, P.B};
    const TSeriesPoint c{V, C.B};
    std::vector<TPoint> side;
    const auto at = [&](int X) {
        if (const std::optional<int> y = Intersection(p, c, X, R)) side.push_back({X, *y});
    };
    if (V >= R.Left && V <= R.Right) {
        if (!P.Break && U < R.Left) at(R.Left);
        if (U > R.Right) at(R.Right);
        side.push_back({V, C.B});
    } else if (V < R.Left) {
        if (U > R.Right) {
            at(R.Right);
            at(R.Left);
        } else if (U >= R.Left) {
            at(R.Left);
        }
        side.push_back({R.Left, C.B});
    } else {
        if (U < R.Left) {
            at(R.Left);
            at(R.Right);
        } else if (U <= R.Right) {
            at(R.Right);
        }
        // The band is not ended outside the range, as Segment ends an area at Left, but goes on
        // along the edge at C.B. With Left = 0, Right = 100, U = -20, V = 120 and b from 0 to 140,
        // the side is (0, 20), (100, 120), (100, 140).
        side.push_back({R.Right, C.B});
    }
    return side;
}

} // namespace

void DrawCurveBand(TWO_System* World, TQuarvoDC* DrawDC, TQ_Quarvo* Writer, const TQL_DrawOptions& DrawOpt,
                   bool Mirror, bool Swap, bool ColorLegend, quint8 Layer, const TRect& Rect, TQClass_Table* Points,
                   const TQClass_SignOutLine* SignOutLine) {
    if (!Points || Points->RecordCount() < 2 || ColorLegend || FillSignEmpty(SignOutLine)) return;
    TSeriesOutput output(World, DrawDC, Writer, DrawOpt, Layer, Rect, Swap);
    output.Parts().AssignClass(SignOutLine);
    const auto place = [&](int A, int B) {
        // The inner max keeps the bounds in the order std::clamp requires when Right is less than
        // Left.
        const int a = std::clamp(A, Rect.Left, std::max(Rect.Left, Rect.Right));
        return TPoint{Mirror ? Rect.Left + Rect.Right - a : a, B};
    };
    // The a side is pushed to the front and the a2 side to the back, so the finished polygon runs
    // backwards along a and then forwards along a2 without any sorting.
    std::deque<TPoint> band;
    const auto front = [&](const TPoint& P) {
        if (band.empty() || band.front() != P) band.push_front(P);
    };
    const auto back = [&](const TPoint& P) {
        if (band.empty() || band.back() != P) band.push_back(P);
    };
    const auto draw = [&] {
        output.DrawArea(std::vector<TPoint>(band.begin(), band.end()));
        band.clear();
    };
    const std::vector<TSeriesPoint> points = ReadPoints(*Points);
    if (!points.front().Break) {
        back(place(points.front().A, points.front().B));
        back(place(points.front().A2, points.front().B));
    }
    for (size_t i = 1; i < points.size(); ++i) {
        const TSeriesPoint& p = points[i - 1];
        const TSeriesPoint& c = points[i];
        if (p.Break) {
            back(place(c.A, c.B));
            back(place(c.A2, c.B));
        }
        // Two breaks in a row leave at most two points, which DrawArea discards and draw still
        // clears.
        if (c.Break) {
            draw();
            continue;
        }
        for (const TPoint& q : BandSide(p, c, p.A, c.A, Rect)) front(place(q.X, q.Y));
        for (const TPoint& q : BandSide(p, c, p.A2, c.A2, Rect)) back(place(q.X, q.Y));
    }
    draw();
}

// ---- colour bands ----

namespace {

// Where the segment crosses Right (one point on either side), else the midpoint.
TPoint SplitPoint(const TSeriesPoint& P1, const TSeriesPoint& P2, const TRect& R) {
    // The strict comparisons keep the divisor from being 0. From (50, 0) to (250, 200) with Right
    // = 100 the split is (100, 50); the midpoint (150, 100) would be clamped to (100, 100) and cut
    // off the corner.
    if ((P1.A < R.Right && P2.A > R.Right) || (P1.A > R.Right && P2.A < R.Right))
        return {R.Right, RoundHalfEven(P1.B + (double(R.Right) - P1.A) * (double(P2.B) - P1.B) / (double(P2.A) - P1.A))};
    // Integer division truncates towards P1, so the order of the arguments matters: both
    // neighbours pass the earlier point first and meet in the same point without a gap.
    return {P1.A + (P2.A - P1.A) / 2, P1.B + (P2.B - P1.B) / 2};
}

} // namespace

void DrawColorBands(TWO_System* World, TQuarvoDC* DrawDC, TQ_Quarvo* Writer, const TQL_DrawOptions& DrawOpt,
                    bool Mirror, bool Swap, bool Bars, quint8 Layer, const TRect& Rect, TQClass_Table* Points) {
    if (!Points || Points->RecordCount() < 2) return;
    TSeriesOutput output(World, DrawDC, Writer, DrawOpt, Layer, Rect, Swap);
    TQClass_SignOutLine& parts = output.Parts();
    parts.Sign()->SignDefs()->MainSign(1)->SetIndex(1);
    std::vector<TPoint> band;
    const auto add = [&](int A, int B) {
        const int a = std::clamp(A, Rect.Left, std::max(Rect.Left, Rect.Right));
        const TPoint p{Mirror ? Rect.Left + Rect.Right - a : a, B};
        if (band.empty() || band.back() != p) band.push_back(p);
    };
    const auto draw = [&](TColor AColor) {
        parts.Sign()->Colors()->SetSignColor(AColor);
        parts.Sign()->Colors()->SetBackColor(AColor);
        output.DrawArea(band);
        band.clear();
    };
    const std::vector<TSeriesPoint> points = ReadPoints(*Points);
    const size_t count = points.size();
    if (Bars) {
        // Record 0 is not drawn and an unpaired last record is left out: with 6 records the bars
        // are (1, 2) and (3, 4), each in the colour of its first record.
        for (size_t i = 1; i + 1 < count; i += 2) {
            const TSeriesPoint& a = points[i];
            const TSeriesPoint& b = points[i + 1];
            add(Rect.Left, a.B);
            add(a.A, a.B);
            add(b.A, b.B);
            add(Rect.Left, b.B);
            draw(a.Color);
        }
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        const TSeriesPoint& c = points[i];
        if (c.Break) continue;
        if (i == 0 || points[i - 1].Break) {
            add(Rect.Left, c.B);
        } else {
            const TPoint s = SplitPoint(points[i - 1], c, Rect);
            add(Rect.Left, s.Y);
            add(s.X, s.Y);
        }
        add(c.A, c.B);
        // Tested first, as points[i + 1] doesn't exist for the last point.
        if (i + 1 == count) {
            add(Rect.Left, c.B);
        } else if (points[i + 1].Break) {
            add(c.A, c.B);
            add(Rect.Left, c.B);
        } else {
            const TPoint t = SplitPoint(c, points[i + 1], Rect);
            add(t.X, t.Y);
            add(Rect.Left, t.Y);
        }
        draw(c.Color);
    }
}

} // namespace quarvo
