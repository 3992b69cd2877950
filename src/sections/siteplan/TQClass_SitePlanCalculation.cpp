// The site-plan calculation: the framed extent and the scale, the size and position of the plan on the page, the
// paper position of every object, and the place of every label and tag line.
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawSymbol.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TWO_System.h"
#include "sections/siteplan/SitePlanSupport.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace quarvo {

namespace {

enum class TTickSide : quint8 { UpRight, DownRight, Right, Up, Down, DownLeft, UpLeft, Left };

// One way to hang a label on the outer tick point. L, T, R and B are fractions of the label's
// width and height, measured from that point with Y growing downwards: T = -1 and B = 0 put the
// label above it, L = -0.5 and R = 0.5 centre it.
struct TLabelDirection {
    TTickSide Side;
    double L, T, R, B;
    // Alignment bits that match the fractions: 2 alone goes with a label left of the point, 2 and
    // 4 together with a centred one, and 8 is set just where T is -1.
    quint16 Align;
};

// The 18 label directions in their order.
constexpr TLabelDirection Directions[18] = {
    {TTickSide::UpRight, 0, -1, 1, 0, 8},      {TTickSide::UpRight, -0.5, -1, 0.5, 0, 14},
    {TTickSide::DownRight, 0, 0, 1, 1, 0},     {TTickSide::DownRight, -0.5, 0, 0.5, 1, 6},
    {TTickSide::Right, 0, -1, 1, 0, 8},        {TTickSide::Right, 0, 0, 1, 1, 0},
    {TTickSide::Up, 0, -1, 1, 0, 8},           {TTickSide::Up, -0.5, -1, 0.5, 0, 14},
    {TTickSide::Up, -1, -1, 0, 0, 10},         {TTickSide::Down, 0, 0, 1, 1, 0},
    {TTickSide::Down, -0.5, 0, 0.5, 1, 6},     {TTickSide::Down, -1, 0, 0, 1, 2},
    {TTickSide::DownLeft, -0.5, 0, 0.5, 1, 6}, {TTickSide::DownLeft, -1, 0, 0, 1, 2},
    {TTickSide::UpLeft, -0.5, -1, 0.5, 0, 14}, {TTickSide::UpLeft, -1, -1, 0, 0, 10},
    {TTickSide::Left, -1, 0, 0, 1, 2},         {TTickSide::Left, -1, -1, 0, 0, 10},
};

// In the default rounding mode halves go to the even number, so a size of 5 gives -2 and 2 for the
// factors -0.5 and 0.5.
int RoundFactor(int ASize, double AFactor) {
    return int(std::nearbyint(ASize * AFactor));
}

bool Contains(const TRect& R, const TPoint& P) {
    return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}

// Strict comparisons let rectangles touch: one that ends at 10 and one that starts at 10 do not
// intersect. The IsEmpty tests are needed because a zero-width rectangle inside a larger one would
// pass the four comparisons.
bool Intersects(const TRect& A, const TRect& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom && !A.IsEmpty() && !B.IsEmpty();
}

} // namespace

// ADirection must be 1 to 18, as it indexes Directions after subtracting 1. D moves the point away
// from the symbol: with S = {100, 100, 120, 120} and D = 10, direction 1 gives (130, 90) and
// direction 7 gives (110, 90).
TPoint SitePlanTickPoint(int ADirection, const TRect& S, int D) {
    const int cx = S.Left + (S.Right - S.Left) / 2;
    const int cy = S.Top + (S.Bottom - S.Top) / 2;
    switch (Directions[ADirection - 1].Side) {
    case TTickSide::UpRight:
        return {S.Right + D, S.Top - D};
    case TTickSide::DownRight:
        return {S.Right + D, S.Bottom + D};
    case TTickSide::Right:
        return {S.Right + D, cy};
    case TTickSide::Up:
        return {cx, S.Top - D};
    case TTickSide::Down:
        return {cx, S.Bottom + D};
    case TTickSide::DownLeft:
        return {S.Left - D, S.Bottom + D};
    case TTickSide::UpLeft:
        return {S.Left - D, S.Top - D};
    case TTickSide::Left:
        return {S.Left - D, cy};
    }
    return {};
}

// Contains treats Right and Bottom as outside, hence the added 1. Direction 2 with P = (100, 100),
// W = 40 and H = 10 gives {80, 90, 121, 101}; a label of size 0 still gets a rectangle one unit
// wide and high.
TRect SitePlanLabelRect(int ADirection, const TPoint& P, int W, int H) {
    const TLabelDirection& d = Directions[ADirection - 1];
    return {P.X + RoundFactor(W, d.L), P.Y + RoundFactor(H, d.T), P.X + RoundFactor(W, d.R) + 1,
            P.Y + RoundFactor(H, d.B) + 1};
}

quint16 SitePlanLabelAlign(int ADirection) {
    return Directions[ADirection - 1].Align;
}

// ---------------------------------------------------------------------------------------------------------------
// The grid over the symbol and label rectangles of the objects inside the frame: each rectangle is listed in every
// cell it touches, so that a search looks only at the objects near its candidate.

class TSitePlanPlaceIndex {
public:
    static constexpr int CellSize = 64;

    // An object is entered for its symbol and again for its placed label, so a cell may list it
    // twice; Collect removes the repeats.
    void Add(int AIndex, const TRect& ARect) {
        if (ARect.IsEmpty()) return;
        ForCells(ARect, [&](qint64 key) { FCells[key].push_back(AIndex); });
    }
    // The objects listed in the cells of the rectangle, each once.
    void Collect(const TRect& ARect, std::vector<int>& AResult) {
        ForCells(ARect, [&](qint64 key) {
            if (auto it = FCells.find(key); it != FCells.end())
                for (int index : it->second) AResult.push_back(index);
        });
        // Sorting also hands the objects over in list order, as the full scan in CalcPlace does.
        // The first hit there ends the test and may rule out a direction for good, so another
        // order could lead to another place.
        std::sort(AResult.begin(), AResult.end());
        AResult.erase(std::unique(AResult.begin(), AResult.end()), AResult.end());
    }

private:
    template <class F> static void ForCells(const TRect& R, F AVisit) {
        // Rounds down for negative values too: -1 and -64 give cell -1, -65 gives -2. Plain
        // division would put -1 and 1 into the same cell.
        const auto cell = [](int v) { return v >= 0 ? v / CellSize : (v - CellSize + 1) / CellSize; };
        // The cells of Right and Bottom are visited although those edges lie outside, which at
        // most adds candidates. cx takes the upper 32 bits of the key; the cast to quint32 keeps a
        // negative cy from changing them.
        for (int cx = cell(R.Left); cx <= cell(R.Right); ++cx)
            for (int cy = cell(R.Top); cy <= cell(R.Bottom); ++cy) AVisit((qint64(cx) << 32) ^ qint64(quint32(cy)));
    }
    std::unordered_map<qint64, std::vector<int>> FCells;
};

void TSitePlanPlaceIndexDeleter::operator()(TSitePlanPlaceIndex* AIndex) const {
    delete AIndex;
}

TQClass_SitePlanObjects::~TQClass_SitePlanObjects() = default;

// ---------------------------------------------------------------------------------------------------------------
// Objects

bool TQClass_SitePlanObject::CheckObjectInFinalPlan(double MinR, double MaxR, double MinH, double MaxH,
                                                    double ScaleFactor, double CoordFactor, int XPosition,
                                                    int YPosition, bool SouthernHemisphere) {
    const double x = XCalcCoord();
    const double y = YCalcCoord();
    // The limits are inclusive, so an object exactly on the edge belongs to the plan. A coordinate
    // that is not a number fails the comparisons and is left out.
    IsInFinalPlan = MinR <= x && x <= MaxR && MinH <= y && y <= MaxH;
    if (!IsInFinalPlan) return false;
    int px = 0;
    int py = 0;
    // Paper Y grows downwards, so the distance normally counts from the upper limit MaxH. For the
    // southern hemisphere Y grows down the page as well and counts from MinH.
    const double dy = SouthernHemisphere ? y - MinH : MaxH - y;
    // A distance of 5 with CoordFactor 1 and ScaleFactor 0.1 (map scale 1000) gives 50 paper
    // units. The position is added as a double, so the sum cannot overflow an int on its way into
    // PageRound. If a step fails, the object leaves the plan and FinalPapX and FinalPapY stay
    // unchanged.
    if (!PageRound((x - MinR) * CoordFactor / ScaleFactor, px) || !PageRound(dy * CoordFactor / ScaleFactor, py) ||
        !PageRound(double(XPosition) + px, px) || !PageRound(double(YPosition) + py, py)) {
        IsInFinalPlan = false;
        return false;
    }
    FinalPapX = px;
    FinalPapY = py;
    return true;
}

// Objects outside the frame keep the rectangles and flags of an earlier run, so code that reads
// these must check IsInFinalPlan first, as CalcPlace does.
void TQClass_SitePlanObjects::CalcFinalPosition(double MinR, double MaxR, double MinH, double MaxH, double ScaleFactor,
                                                double CoordFactor, int XPosition, int YPosition,
                                                bool SouthernHemisphere) {
    for (int i = 0; i < Count(); ++i) {
        TQClass_SitePlanObject* object = Object(i);
        if (!object || !object->CheckObjectInFinalPlan(MinR, MaxR, MinH, MaxH, ScaleFactor, CoordFactor, XPosition,
                                                       YPosition, SouthernHemisphere))
            continue;
        const TRect& d = object->SymbolDimension;
        object->SymbolRect = {d.Left + object->FinalPapX, d.Top + object->FinalPapY, d.Right + object->FinalPapX,
                              d.Bottom + object->FinalPapY};
        object->TextRect = TRect();
        // Labels are placed one after another; a flag left from the last run would let an outdated
        // label block its neighbours.
        object->TextPosCalculated = false;
        object->HasRemovedGraphicElements = false;
    }
}

// Stores list positions and works from SymbolRect, so it must follow CalcFinalPosition, and the
// list must not change until DropPlaceIndex. With UsePlaceIndex off the pointer stays null and
// CalcPlace scans the whole list, with the same result.
void TQClass_SitePlanObjects::BuildPlaceIndex() {
    FPlaceIndex.reset(UsePlaceIndex ? new TSitePlanPlaceIndex : nullptr);
    if (!FPlaceIndex) return;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SitePlanObject* object = Object(i); object && object->IsInFinalPlan)
            FPlaceIndex->Add(i, object->SymbolRect);
}

void TQClass_SitePlanObjects::DropPlaceIndex() {
    FPlaceIndex.reset();
}

// Must follow the setting of TextRect. Without this entry an index search would miss a label that
// reaches into cells its symbol does not touch.
void TQClass_SitePlanObjects::NoteTextPlaced(const TQClass_SitePlanObject& AObject) {
    if (FPlaceIndex) FPlaceIndex->Add(IndexOf(&AObject), AObject.TextRect);
}

// Tries the 18 directions in order at growing distances and takes the first one that passes, so
// the result depends on the labels placed before. Returns 2 for a free place and 0 for none;
// TextRect and APlace are filled in both cases.
int TQClass_SitePlanObjects::CalcPlace(TQClass_SitePlanObject& AObject, int H, int W, const TRect& AMap,
                                       const TSitePlanPlaceSettings& S, TSitePlanPlace& APlace) {
    bool allowed[18];
    std::fill(std::begin(allowed), std::end(allowed), true);
    const TRect& symbol = AObject.SymbolRect;
    int found = 0;
    int distance = S.BegDiff;
    std::vector<int> near;
    const auto fails = [&](int ADirection, const TPoint& AOuter, const TPoint& ATo, const TRect& ALabel) {
        if (!S.IgnoreLimit) {
            const TLabelDirection& d = Directions[ADirection - 1];
            if (AOuter.X + RoundFactor(W, d.L) < AMap.Left || AOuter.X + RoundFactor(W, d.R) > AMap.Right ||
                AOuter.Y + RoundFactor(H, d.T) < AMap.Top || AOuter.Y + RoundFactor(H, d.B) > AMap.Bottom)
                return true;
        }
        const auto test = [&](const TQClass_SitePlanObject& other) {
            // A tick end inside another symbol rules the direction out for the rest of the search:
            // the inner end does not move with the distance, and a longer tick would run through
            // the symbol its outer end has hit. The other failures count for this distance only.
            if (Contains(other.SymbolRect, AOuter) || Contains(other.SymbolRect, ATo)) {
                allowed[ADirection - 1] = false;
                return true;
            }
            if (Intersects(ALabel, other.SymbolRect)) return true;
            return other.TextPosCalculated && (Intersects(ALabel, other.TextRect) || Contains(other.TextRect, AOuter) ||
                                               Contains(other.TextRect, ATo));
        };
        if (FPlaceIndex) {
            near.clear();
            // The area spans the label and both tick ends, so whatever the test could hit is
            // listed in its cells. The added 1 gives each point a width in a rectangle whose right
            // and bottom edges lie outside.
            TRect area{std::min({ALabel.Left, AOuter.X, ATo.X}), std::min({ALabel.Top, AOuter.Y, ATo.Y}),
                       std::max({ALabel.Right, AOuter.X + 1, ATo.X + 1}),
                       std::max({ALabel.Bottom, AOuter.Y + 1, ATo.Y + 1})};
            FPlaceIndex->Collect(area, near);
            for (int index : near) {
                const TQClass_SitePlanObject* other = Object(index);
                if (other && other != &AObject && other->IsInFinalPlan && test(*other)) return true;
            }
            return false;
        }
        for (int i = 0; i < Count(); ++i) {
            const TQClass_SitePlanObject* other = Object(i);
            if (other && other != &AObject && other->IsInFinalPlan && test(*other)) return true;
        }
        return false;
    };
    // Without a label there is nothing to test: direction 1 at the first distance counts as a free
    // place.
    if (H == 0 && W == 0) {
        found = 1;
    } else {
        // the first distance is always examined, so that a maximum at or below it still gives the label a place
        bool first = true;
        // With BegDiff 10, SFactor 5 and MaxDiff 20 the distances 10 and 15 are examined, but not
        // 20. The search also ends once every direction is ruled out.
        while (found == 0 && (first || distance < S.MaxDiff) &&
               std::any_of(std::begin(allowed), std::end(allowed), [](bool b) { return b; })) {
            first = false;
            for (int direction = 1; direction <= 18; ++direction) {
                if (!allowed[direction - 1]) continue;
                const TPoint outer = SitePlanTickPoint(direction, symbol, distance + S.LBDiff);
                const TPoint to = SitePlanTickPoint(direction, symbol, S.ToFactor);
                const TRect label = SitePlanLabelRect(direction, outer, W, H);
                // the remaining directions are still examined (they may be disallowed) but cannot win
                if (!fails(direction, outer, to, label) && found == 0) found = direction;
            }
            if (found == 0) distance += S.SFactor;
        }
    }
    const int result = found != 0 ? 2 : 0;
    // Falls back to direction 1 at the first distance. PlaceSitePlanObject uses this place when
    // overlapping is to be ignored, although the result is 0.
    if (found == 0) {
        found = 1;
        distance = S.BegDiff;
    }
    const TPoint outer = SitePlanTickPoint(found, symbol, distance + S.LBDiff);
    AObject.TextRect = SitePlanLabelRect(found, outer, W, H);
    // G is the point the label hangs on. D, the outer end of the tick line, lies LBDiff closer to
    // the symbol and so leaves a gap; DTo is the end at the symbol.
    APlace.G = outer;
    APlace.D = SitePlanTickPoint(found, symbol, distance);
    APlace.DTo = SitePlanTickPoint(found, symbol, S.ToFactor);
    APlace.Direction = found;
    return result;
}

// ---------------------------------------------------------------------------------------------------------------
// The frame and the scale

void TQClass_SitePlan::SetFrameToObjectMax() {
    TQClass_SitePlanParams* params = GetSitePlanParams();
    const TQClass_SitePlanObjects* objects = GetSitePlanObjects();
    // With no objects there are no limits to take over, so a square of 0 to 1000 gives the scale
    // an extent to work with.
    if (objects->Count() == 0) {
        params->SetMinRP(0);
        params->SetMinHP(0);
        params->SetMaxRP(1000);
        params->SetMaxHP(1000);
    } else {
        params->SetMinRP(objects->ObjectsMinR);
        params->SetMinHP(objects->ObjectsMinH);
        params->SetMaxRP(objects->ObjectsMaxR);
        params->SetMaxHP(objects->ObjectsMaxH);
    }
    FrameChanged();
}

// Moves the frame onto multiples of the grid step and returns whether it still covers the set
// limits. PaperStep 200 at map scale 1000 gives a Step of 20; a FinalMinR of 1234 becomes 1220,
// and with NX = 10 FinalMaxR becomes 1420. The scale is computed first because the step depends on
// it.
bool TQClass_SitePlan::FitFrameToGrid(double PaperStep, int NX, int NY, double& Step) {
    TQClass_SitePlanParams* p = GetSitePlanParams();
    if (!p->QVScaleSetting)
        p->SetMapScale(p->CalculateMinScale(p->FinalMinR, p->FinalMaxR, p->FinalMinH, p->FinalMaxH));
    Step = PaperStep * p->MapScale() / 10000;
    p->FinalMinR = std::trunc(p->FinalMinR / Step) * Step;
    p->FinalMaxR = p->FinalMinR + NX * Step;
    p->FinalMinH = std::trunc(p->FinalMinH / Step) * Step;
    p->FinalMaxH = p->FinalMinH + NY * Step;
    return p->FinalMinR <= p->MinRP() && p->FinalMaxR >= p->MaxRP() && p->FinalMinH <= p->MinHP() &&
           p->FinalMaxH >= p->MaxHP();
}

void TQClass_SitePlan::CalculateFinalFrame() {
    TQClass_SitePlanParams* p = GetSitePlanParams();
    if (p->AutoFrame() && p->DefineMapSize() && p->MapSizeX() > 0 && p->MapSizeY() > 0) {
        if (p->QVStartSetting) return;
        const int n = GetSitePlanScenes()->MinGridStepCount();
        // The shorter side gets n steps, the longer one as many of the same length as fit best:
        // 2000 by 3000 with n = 4 gives a paper step of 500, nx = 4 and ny = 6.
        const double paperStep = n > 0 ? double(std::min(p->MapSizeX(), p->MapSizeY())) / n : 0;
        if (n > 0 && paperStep > 0) {
            int nx = n;
            int ny = n;
            if (p->MapSizeX() < p->MapSizeY())
                ny = int(std::nearbyint(double(n) * p->MapSizeY() / p->MapSizeX()));
            else if (p->MapSizeY() < p->MapSizeX())
                nx = int(std::nearbyint(double(n) * p->MapSizeX() / p->MapSizeY()));
            double step = 0;
            // With a given scale the frame is fitted once, from the final limits already set, and
            // is not widened.
            if (p->QVScaleSetting) {
                FitFrameToGrid(paperStep, nx, ny, step);
                return;
            }
            p->FinalMinR = p->MinRP();
            p->FinalMaxR = p->MaxRP();
            p->FinalMinH = p->MinHP();
            p->FinalMaxH = p->MaxHP();
            // Widening in average grid steps per side. For a range of 1000 and nx = 10 the first
            // pass adds 110 on either side, the second 120; each starts from the set limits, so
            // the amounts do not add up.
            double g = 1.1;
            // a damaged stored frame (limits that are no numbers) or a scale that stops growing would never cover
            // the objects: the widening ends after a fixed number of passes with the last frame
            for (int pass = 0; !FitFrameToGrid(paperStep, nx, ny, step) && pass < MaxFramePasses; ++pass) {
                p->FinalMinR = p->MinRP() - g * (p->MaxRP() - p->MinRP()) / nx;
                p->FinalMaxR = p->MaxRP() + g * (p->MaxRP() - p->MinRP()) / nx;
                p->FinalMinH = p->MinHP() - g * (p->MaxHP() - p->MinHP()) / ny;
                p->FinalMaxH = p->MaxHP() + g * (p->MaxHP() - p->MinHP()) / ny;
                g += 0.1;
            }
            if (GetSitePlanObjects()->Count() > 0 && step > 0 && std::isfinite(step)) {
                // Snapping the minimum leaves the spare room at the maximum, so half of the whole
                // free steps is moved to the other side. With step 20, a frame of 1220 to 1420 and
                // objects up to 1350, k is 3 and the frame shifts by one step to 1200 to 1400.
                // Whole steps keep it on the grid.
                const auto centre = [step](double& AMin, double& AMax, double AObjectsMax) {
                    int k = 0;
                    while (k < MaxFramePasses && AMax - (k + 1) * step > AObjectsMax) ++k;
                    if (k / 2 > 0) {
                        AMin -= (k / 2) * step;
                        AMax -= (k / 2) * step;
                    }
                };
                centre(p->FinalMinH, p->FinalMaxH, p->MaxHP());
                centre(p->FinalMinR, p->FinalMaxR, p->MaxRP());
            }
            p->FitFinalMinR = p->FinalMinR;
            p->FitFinalMaxR = p->FinalMaxR;
            p->FitFinalMinH = p->FinalMinH;
            p->FitFinalMaxH = p->FinalMaxH;
            p->FitStepWide = step;
            p->FinalValuesFited = true;
            QView_ParametersChanged();
            return;
        }
    }
    // Reached when the grid fit does not apply, also when the scenes give no step count.
    p->FinalValuesFited = false;
    const double s = p->RoundStep();
    if (p->RoundMapLimits() && s > 0) {
        p->FinalMinR = std::trunc(p->MinRP() / s) * s;
        // the next step at or above the maximum: a maximum between two steps (5000.5) must not fall outside
        p->FinalMaxR = std::ceil(p->MaxRP() / s) * s;
        p->FinalMinH = std::trunc(p->MinHP() / s) * s;
        p->FinalMaxH = std::ceil(p->MaxHP() / s) * s;
    } else {
        p->FinalMinR = p->MinRP();
        p->FinalMaxR = p->MaxRP();
        p->FinalMinH = p->MinHP();
        p->FinalMaxH = p->MaxHP();
    }
}

void TQClass_SitePlan::FitFinalFrame() {
    CalculateFinalFrame();
    TQClass_SitePlanParams* p = GetSitePlanParams();
    if (!p->DefineMapSize()) return;
    double minR = 0, maxR = 0, minH = 0, maxH = 0;
    FitWorldRectToAspect(p->FinalMinR, p->FinalMaxR, p->FinalMinH, p->FinalMaxH, p->MapSizeX(), p->MapSizeY(), minR,
                         maxR, minH, maxH);
    p->FinalMinR = minR;
    p->FinalMaxR = maxR;
    p->FinalMinH = minH;
    p->FinalMaxH = maxH;
}

void TQClass_SitePlan::CalculateAutoScale() {
    CalculateFinalFrame();
    TQClass_SitePlanParams* p = GetSitePlanParams();
    if (p->DefineMapSize())
        p->SetMapScale(p->CalculateMinScale(p->FinalMinR, p->FinalMaxR, p->FinalMinH, p->FinalMaxH));
}

// The order matters: CalculateAutoScale recalculates the final frame from the set limits and would
// discard the proportions that FitFinalFrame gives it for the map size.
void TQClass_SitePlan::FrameChanged() {
    CalculateAutoScale();
    FitFinalFrame();
}

// Converts the frame to paper units: 200 wide with CoordFactor 1 and map scale 1000 gives 2000.
// PlanLCMM and PlanHCMM are set together or both stay 0, which SITEPLAN_GetPageSizeNeeded takes as
// nothing to fit.
void TQClass_SitePlan::CalculatePlanSize() {
    const TQClass_SitePlanParams* p = GetSitePlanParams();
    PlanLR = PlanHR = 0;
    PlanLCMM = PlanHCMM = 0;
    if (p->MapScale() == 0) return;
    PlanLR = (p->FinalMaxR - p->FinalMinR) * p->CoordFactor();
    PlanHR = (p->FinalMaxH - p->FinalMinH) * p->CoordFactor();
    int w = 0;
    int h = 0;
    if (PageRound(PlanLR / (p->MapScale() / 10000), w) && PageRound(PlanHR / (p->MapScale() / 10000), h)) {
        PlanLCMM = w;
        PlanHCMM = h;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Placement

void TQClass_SitePlan::PreparePage() {
    IQuarvoGraphic* graphic = FindGraphic();
    if (graphic && AllowPreparePage()) graphic->SITEPLAN_FitPageSize();
}

bool TQClass_SitePlan::SITEPLAN_GetPageSizeNeeded(int& AWidth, int& AHeight) {
    const TQClass_SitePlanParams* p = GetSitePlanParams();
    // nothing computed: nothing to fit
    if (!p || !p->KonfigurePage() || PlanLCMM <= 0 || PlanHCMM <= 0) return false;
    AWidth = p->XPosition() + PlanLCMM;
    AHeight = p->YPosition() + PlanHCMM;
    return true;
}

void TQClass_SitePlan::SITEPLAN_PreparePageProjection(TQ_Quarvo& AProjectionParams) {
    const TQClass_SitePlanParams* p = GetSitePlanParams();
    auto* projection = dynamic_cast<TQClass_ProjectionParams*>(&AProjectionParams);
    if (!p || !projection || !p->KonfigureProjection()) return;
    projection->SetPaperPosX(p->XPosition());
    projection->SetPaperPosY(p->YPosition());
    // The paper position is tied to the upper left corner of the frame, hence FinalMaxH and not
    // FinalMinH. The factor 100 is the one PlaceSitePlanObject applies to the object coordinates.
    projection->SetWorldPosX(p->FinalMinR * 100);
    projection->SetWorldPosY(p->FinalMaxH * 100);
    projection->SetScaleX(p->MapScale() / 100);
    projection->SetScaleY(projection->ScaleX());
    projection->SetXDirectionRight(true);
    projection->SetYDirectionDown(false);
    projection->SetUseProjection(true);
}

void TQClass_SitePlan::BuildFrameScenes() {
    IQuarvoGraphic* graphic = FindGraphic();
    TQClass_GraphicObjects* elements = FindGraphicObjects();
    if (!graphic || !elements) return;
    const TQClass_SitePlanParams* p = GetSitePlanParams();
    TQClass_SitePlanScenes* scenes = GetSitePlanScenes();
    for (int i = 0; i < scenes->Count(); ++i) {
        TQClass_SitePlanScene* scene = scenes->Scene(i);
        if (!scene || scene->SceneType() != TQL_OType::QLOT_DrawRectangle) continue;
        // Deleting comes before the visibility check, so that a scene switched off also loses its
        // old elements. Layer 0 counts as no layer and is left alone.
        if (scene->GraphicLayerID() != 0) graphic->OBJECTS_DeleteByLayer(scene->GraphicLayerID());
        if (!scene->Visible() || scene->GraphicLayerID() == 0) continue;
        if (auto* frame = dynamic_cast<TQClass_SitePlanFrame*>(scene->GetSceneObject()))
            frame->GetElementList(elements, scene->GraphicLayerID(), p->FinalMinR, p->FinalMaxR, p->FinalMinH,
                                  p->FinalMaxH, p->MapScale(), p->CoordFactor(), p->SouthernHemisphere(),
                                  p->XPosition(), p->YPosition(), PlanLCMM, PlanHCMM, scene->OffsetX(),
                                  scene->OffsetY());
    }
    // The frames have just been added anew, so the layers with texts, lines and symbols are moved
    // forward again, in scene order.
    for (int i = 0; i < scenes->Count(); ++i)
        if (const TQClass_SitePlanScene* scene = scenes->Scene(i);
            scene && scene->Visible() && scene->GraphicLayerID() != 0 &&
            (scene->SceneType() == TQL_OType::QLOT_DrawText || scene->SceneType() == TQL_OType::QLOT_DrawLine ||
             scene->SceneType() == TQL_OType::QLOT_DrawSymbol))
            graphic->OBJECTS_ArangeElementsForward(scene->GraphicLayerID());
}

// CalculatePlanSize must come first, since the page size, the frame and the label limits use its
// result. A changed frame offset leaves the objects where they are, so for that flag just the
// frame is rebuilt.
void TQClass_SitePlan::CheckSitePlanPositions(TSitePlanChangeFlag ChangeFlag) {
    TSitePlanHourglass hourglass;
    CalculatePlanSize();
    PreparePage();
    BuildFrameScenes();
    const TQClass_SitePlanParams* p = GetSitePlanParams();
    TQClass_SitePlanObjects* objects = GetSitePlanObjects();
    if (ChangeFlag != TSitePlanChangeFlag::sitecfl_OffsetFrame) {
        objects->CalcFinalPosition(p->FinalMinR, p->FinalMaxR, p->FinalMinH, p->FinalMaxH, p->MapScale() / 10000,
                                   p->CoordFactor(), p->XPosition(), p->YPosition(), p->SouthernHemisphere());
        objects->BuildPlaceIndex();
        // Objects earlier in the list choose first; later ones must avoid the labels already
        // placed.
        for (int i = 0; i < objects->Count(); ++i)
            if (TQClass_SitePlanObject* object = objects->Object(i); object && object->IsInFinalPlan)
                PlaceSitePlanObject(*object);
        objects->DropPlaceIndex();
    }
    if (IQuarvoGraphic* graphic = FindGraphic()) {
        if (ChangeFlag != TSitePlanChangeFlag::sitecfl_SitePlanStart) graphic->SetGraphBad();
        graphic->PostGraphicRefresh();
    }
}

void TQClass_SitePlan::PlaceSitePlanObject(TQClass_SitePlanObject& AObject) {
    TQClass_GraphicObjects* elements = FindGraphicObjects();
    if (!elements) return;
    // only elements that are still in the document
    std::erase_if(AObject.GraphicObjects, [elements](TQClass_GraphicElementar* e) { return elements->IndexOf(e) < 0; });
    const TQClass_SitePlanParams* p = GetSitePlanParams();
    for (TQClass_GraphicElementar* element : AObject.GraphicObjects)
        if (auto* symbol = dynamic_cast<TQClass_DrawSymbol*>(element)) {
            symbol->GetBasic()->SetXPos(AObject.FinalPapX + symbol->SitePlanSceneOffsetX);
            symbol->GetBasic()->SetYPos(AObject.FinalPapY + symbol->SitePlanSceneOffsetY);
            symbol->SetExtention();
            symbol->CalcWorldCoord();
            // Set after CalcWorldCoord, so that the object's own coordinates remain and not values
            // worked out from the rounded paper position.
            symbol->GetBasic()->SetRXPos(AObject.XCalcCoord() * 100);
            symbol->GetBasic()->SetRYPos(AObject.YCalcCoord() * 100);
        }
    TSitePlanPlaceSettings settings;
    settings.IgnoreLimit = p->CTPIgnoreLimits();
    settings.MaxDiff = int(std::nearbyint(p->CTPMaxTickLen() * 10.0));
    const TRect map{p->XPosition(), p->YPosition(), p->XPosition() + PlanLCMM, p->YPosition() + PlanHCMM};
    TSitePlanPlace place;
    TQClass_SitePlanObjects* objects = GetSitePlanObjects();
    const int result = objects->CalcPlace(AObject, AObject.CurrentTextH, AObject.CurrentTextW, map, settings, place);
    if (result == 2 || p->CTPIgnoreOverlapping()) {
        // Needed together with NoteTextPlaced: the index finds the label, but CalcPlace tests it
        // only if this flag is set.
        AObject.TextPosCalculated = true;
        objects->NoteTextPlaced(AObject);
        const int w = AObject.TextRect.Width();
        const quint16 align = SitePlanLabelAlign(place.Direction);
        for (TQClass_GraphicElementar* element : AObject.GraphicObjects) {
            if (auto* text = dynamic_cast<TQClass_DrawText*>(element)) {
                int x = AObject.TextRect.Left + text->SitePlanSceneOffsetX;
                if (p->CTPTextAlignToTick()) {
                    // Both bits must be tested before bit 2 alone, which a centred label has as
                    // well. With w = 101 and a text 41 wide, centring adds 30 and right alignment
                    // 60.
                    if ((align & 6) == 6)
                        x += (w - text->GetBasic()->XWide()) / 2;
                    else if ((align & 2) != 0)
                        x += w - text->GetBasic()->XWide();
                }
                text->GetBasic()->SetXPos(x);
                text->GetBasic()->SetYPos(AObject.TextRect.Top + text->SitePlanSceneOffsetY);
                text->SetExtention();
                text->CalcWorldCoord();
                if (p->CTPTextAlignToTick() && text->GetFont()) text->GetFont()->SetTextAlign(align);
            } else if (auto* line = dynamic_cast<TQClass_DrawLine*>(element)) {
                const TPoint to = p->CTPTickToSymbolCenter() ? TPoint{AObject.FinalPapX, AObject.FinalPapY} : place.DTo;
                line->SetElementPosition(place.D.X, place.D.Y, to.X - place.D.X, to.Y - place.D.Y);
            }
        }
        return;
    }
    // No free place: texts and tick lines are freed and dropped from the object's list, while
    // symbols stay. TextPosCalculated remains false, so the rejected rectangle does not block
    // later labels.
    AObject.HasRemovedGraphicElements = true;
    for (auto it = AObject.GraphicObjects.begin(); it != AObject.GraphicObjects.end();) {
        if (dynamic_cast<TQClass_DrawText*>(*it) || dynamic_cast<TQClass_DrawLine*>(*it)) {
            elements->FreeElement(*it);
            it = AObject.GraphicObjects.erase(it);
        } else {
            ++it;
        }
    }
}

void TQClass_SitePlan::SetSitePlanPosition(int NewX, int NewY) {
    TQClass_SitePlanParams* p = GetSitePlanParams();
    // The shift must be taken before the new position is stored. Moving the whole plan changes no
    // distances between objects, so they are shifted and no label place is searched again.
    const int dx = NewX - p->XPosition();
    const int dy = NewY - p->YPosition();
    p->SetXPosition(NewX);
    p->SetYPosition(NewY);
    PreparePage();
    BuildFrameScenes();
    GetSitePlanObjects()->ChangeSitePlanPosition(dx, dy);
    if (IQuarvoGraphic* graphic = FindGraphic()) {
        graphic->SetGraphBad();
        graphic->PostGraphicRefresh();
    }
}

} // namespace quarvo
