/*
 * Fills a region with a repeating pattern of library signs, onto a device context or into an
 * export model. PlanHatch turns the drawing's sign choice into entries of sign and mode, and
 * HatchPlacements turns a mode into positions within one tile. THatchRun then lays tiles over the
 * region and draws them in two passes, first the empty command sets and then the filled ones.
 * Positions are in sign units, which SHFactor divides down to region units. Tiles on the border of
 * the region test or cut what they draw, while tiles wholly inside draw without tests.
 * TileSignBitmap is separate and repeats a ready image.
 */
#include "primitives/QuarvoHatchFill.h"

#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SignOutLine.h"
#include "definitions/TQClass_GraphicSign.h"
#include "runtime/ui/QuarvoColors.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <algorithm>
#include <cstdlib>

namespace quarvo {

namespace {

// ---- the position tables

constexpr std::array<TPoint, 12> TableA{{{15, 8}, {72, 37}, {13, 75}, {60, 66}, {19, 36}, {64, 15}, {38, 89},
                                         {85, 59}, {40, 22}, {85, 8}, {35, 60}, {80, 85}}};

// Table B by AddSignC: row 0 serves 0 and every value above 4.
constexpr std::array<std::array<TPoint, 12>, 5> TableB{{
    {{{15, 8}, {75, 36}, {22, 83}, {45, 92}, {22, 36}, {50, 15}, {15, 59}, {85, 59}, {48, 43}, {85, 8}, {60, 66},
      {80, 85}}},
    {{{15, 8}, {76, 39}, {18, 86}, {45, 92}, {18, 34}, {40, 15}, {11, 59}, {85, 59}, {48, 42}, {68, 10}, {65, 74},
      {88, 87}}},
    {{{15, 8}, {75, 38}, {18, 86}, {45, 92}, {14, 31}, {57, 30}, {11, 59}, {90, 90}, {37, 40}, {68, 10}, {60, 56},
      {65, 80}}},
    {{{15, 8}, {73, 69}, {14, 83}, {37, 91}, {11, 31}, {59, 28}, {26, 61}, {89, 56}, {32, 37}, {69, 10}, {54, 48},
      {64, 89}}},
    {{{15, 8}, {70, 64}, {11, 85}, {40, 91}, {11, 31}, {90, 71}, {33, 46}, {89, 50}, {31, 27}, {69, 10}, {59, 49},
      {63, 89}}},
}};

// HatchPointTables moves the X values of its copy to the left or right for a small MaxXWide; this
// table itself stays as it is.
constexpr std::array<TPoint, 6> TableC{{{69, 15}, {85, 46}, {69, 92}, {84, 22}, {70, 52}, {85, 72}}};

// Table D by AddSignC 1 to 4 (row 3 also serves 0 and every value above 4); additional sign k uses the points
// 2k - 1 and 2k.
constexpr std::array<std::array<TPoint, 8>, 4> TableD{{
    {{{90, 19}, {37, 66}}},
    {{{90, 19}, {37, 66}, {40, 15}, {85, 59}}},
    {{{90, 19}, {49, 70}, {41, 15}, {89, 89}, {10, 55}, {78, 39}}},
    {{{90, 19}, {49, 70}, {42, 11}, {89, 89}, {10, 55}, {77, 38}, {55, 28}, {27, 69}}},
}};

// ---- the rows: per sign type Sgn12a, Sgn12b, Sgn12c the command set and the point number (from 1) of each of
// the three placements

struct TRowPlace {
    // Index of the command set of the sign, passed on to GetCommands.
    int Set;
    int Point;
};
enum TTable : quint8 { tabA, tabB, tabC };
// The outer index of ByType is the sign type counted from Sgn12a, the inner one the placement.
struct TRow {
    TTable Table;
    std::array<std::array<TRowPlace, 3>, 3> ByType;
};

// Within a row the three types use the same three points and differ in the command sets: Sgn12a
// uses set 0 throughout, Sgn12b mixes 0 and 1, and Sgn12c uses 0, 1 and 2 once each. The rows of
// one table share no point, so signs given different rows never land on the same spot. Keep both
// rules when a row is changed.
constexpr std::array<TRow, 10> Rows{{
    // A 1 to 4
    {tabA, {{{{{0, 1}, {0, 5}, {0, 9}}}, {{{0, 1}, {0, 5}, {1, 9}}}, {{{0, 1}, {1, 5}, {2, 9}}}}}},
    {tabA, {{{{{0, 2}, {0, 6}, {0, 10}}}, {{{0, 6}, {1, 2}, {1, 10}}}, {{{0, 2}, {1, 6}, {2, 10}}}}}},
    {tabA, {{{{{0, 3}, {0, 7}, {0, 11}}}, {{{0, 7}, {1, 3}, {1, 11}}}, {{{0, 3}, {1, 7}, {2, 11}}}}}},
    {tabA, {{{{{0, 4}, {0, 8}, {0, 12}}}, {{{0, 4}, {0, 8}, {1, 12}}}, {{{0, 4}, {1, 8}, {2, 12}}}}}},
    // B 1 to 4
    {tabB, {{{{{0, 1}, {0, 6}, {0, 11}}}, {{{0, 1}, {0, 6}, {1, 11}}}, {{{0, 1}, {1, 11}, {2, 6}}}}}},
    {tabB, {{{{{0, 3}, {0, 8}, {0, 9}}}, {{{0, 8}, {1, 3}, {1, 9}}}, {{{0, 8}, {1, 3}, {2, 9}}}}}},
    {tabB, {{{{{0, 2}, {0, 7}, {0, 12}}}, {{{0, 7}, {1, 2}, {1, 12}}}, {{{0, 7}, {1, 2}, {2, 12}}}}}},
    {tabB, {{{{{0, 4}, {0, 5}, {0, 10}}}, {{{0, 5}, {0, 4}, {1, 10}}}, {{{0, 10}, {1, 5}, {2, 4}}}}}},
    // C 1 and 2
    {tabC, {{{{{0, 1}, {0, 2}, {0, 3}}}, {{{0, 1}, {0, 3}, {1, 2}}}, {{{0, 1}, {1, 2}, {2, 3}}}}}},
    {tabC, {{{{{0, 5}, {0, 6}, {0, 4}}}, {{{0, 5}, {1, 4}, {1, 6}}}, {{{0, 5}, {1, 6}, {2, 4}}}}}},
}};

// The rows of each placement mode for the table types (indexes into Rows: A1-A4 0-3, B1-B4 4-7, C1-C2 8-9).
const std::array<std::vector<int>, 18>& ModeRows() {
    // Modes that are handed out together split the rows of a table without overlap. Modes 1 and 2
    // share out rows 0 to 3, as do 3 and 4; modes 5 and 6, or 7 and 8, do the same for rows 4 to
    // 7. Modes 16 and 17 belong to the help sign.
    static const std::array<std::vector<int>, 18> rows{{{4, 5, 6, 7},
                                                        {0, 1, 2},
                                                        {3},
                                                        {0, 3},
                                                        {1, 2},
                                                        {4, 5, 6},
                                                        {7},
                                                        {4, 6},
                                                        {5, 7},
                                                        {1},
                                                        {2},
                                                        {5},
                                                        {7},
                                                        {0},
                                                        {4},
                                                        {6},
                                                        {8, 9},
                                                        {8}}};
    return rows;
}

// The positions of Sgn4 signs and the half-size offsets of Sgn1A and SgnWA signs by mode (modes 5 to 8, 11, 12 and
// 14 to 17 place nothing; mode 0 of the sized signs is the full size at the origin).
std::vector<TPoint> Sgn4Positions(int AMode) {
    // The modes split up the tile as the table rows do: 3 and 4 are the two diagonals, and 13, 9,
    // 10 and 2 are one quarter each, so four signs fill the tile without meeting.
    switch (AMode) {
    case 0: return {{25, 20}, {25, 70}, {75, 40}, {75, 90}};
    case 1: return {{25, 20}, {25, 70}, {75, 40}};
    case 2: return {{75, 75}};
    case 3: return {{25, 25}, {75, 75}};
    case 4: return {{75, 25}, {25, 75}};
    case 9: return {{75, 25}};
    case 10: return {{25, 75}};
    case 13: return {{25, 25}};
    default: return {};
    }
}

std::vector<TPoint> HalfSizeOffsets(int AMode) {
    // Each offset is the upper left corner of a quarter of a 100 by 100 tile. Mode 1 takes three
    // quarters and mode 2 the one left over.
    switch (AMode) {
    case 1: return {{0, 0}, {50, 0}, {0, 50}};
    case 2: return {{50, 50}};
    case 3: return {{0, 0}, {50, 50}};
    case 4: return {{0, 50}, {50, 0}};
    case 9: return {{50, 0}};
    case 10: return {{0, 50}};
    case 13: return {{0, 0}};
    default: return {};
    }
}

TPoint TablePoint(const THatchPointTables& ATables, TTable ATable, int APoint) {
    // Points count from 1. There is no range check: the point must be 1 to 12 for tables A and B
    // and 1 to 6 for C, which the entries of Rows keep to.
    const int i = APoint - 1;
    switch (ATable) {
    case tabA: return ATables.A[size_t(i)];
    case tabB: return ATables.B[size_t(i)];
    default: return ATables.C[size_t(i)];
    }
}

int Rnd(double V) {
    return int(DelphiRound(V));
}

const TQClass_BasicSign* FindSign(const TQClass_SignLib& ALib, int ANumber) {
    // The range is tested before the narrowing below, as a number such as 65537 would otherwise
    // wrap to 1 and find the wrong sign.
    if (ANumber < 1 || ANumber > 32767) return nullptr;
    return ALib.GetSignByNumber(qint16(ANumber));
}

} // namespace

bool IsTableSignType(TSgnDrawType AType) {
    return AType == TSgnDrawType::Sgn12a || AType == TSgnDrawType::Sgn12b || AType == TSgnDrawType::Sgn12c;
}

// A sign of these types rules out compression in HatchCompression, and in border cells it is
// tested command by command instead of as a whole.
bool IsFullSizeSignType(TSgnDrawType AType) {
    return AType == TSgnDrawType::Sgn1A || AType == TSgnDrawType::Sgn1B || AType == TSgnDrawType::SgnWA ||
           AType == TSgnDrawType::SgnWB;
}

// ---- the plan

namespace {

// The modes of the kept main signs (not of type Sgn1B) by their count; an entry of mode -1 is not drawn.
std::vector<int> KeptModes(const std::vector<int>& AQuantities, bool AFirstList) {
    // The quantities act as codes for a share of the tile. With two signs, 2 stands for three
    // quarters and leaves one quarter to the other: 2 and 4 give modes 1 and 2 from the first
    // list. A 3 on either side gives both signs a half, modes 3 and 4. The second list holds the
    // matching modes of table B, for which Sgn4 and Sgn1A signs have no positions, hence the two
    // lists.
    const auto n = AQuantities.size();
    // Two signs with neither a 2 nor a 3, such as 1 and 4, keep -1 and are not drawn.
    std::vector<int> modes(n, -1);
    if (n == 1) {
        modes[0] = 0;
    } else if (n == 2) {
        const int q1 = AQuantities[0], q2 = AQuantities[1];
        if (q1 == 2 || q2 == 2) {
            modes[0] = q1 == 2 ? (AFirstList ? 1 : 5) : (AFirstList ? 2 : 6);
            modes[1] = q2 == 2 ? (AFirstList ? 1 : 5) : (AFirstList ? 2 : 6);
        } else if (q1 == 3 || q2 == 3) {
            modes[0] = AFirstList ? 3 : 7;
            modes[1] = AFirstList ? 4 : 8;
        }
    } else if (n == 3) {
        // Tells the two quarter signs apart: quantities 3, 4, 4 give modes 3, 9 and 10, which
        // cover rows 0 and 3, then 1, then 2. Without the flag both would take the same quarter.
        bool firstFour = true;
        for (size_t i = 0; i < n; ++i) {
            if (AQuantities[i] == 3) {
                modes[i] = AFirstList ? 3 : 7;
            } else if (AQuantities[i] == 4) {
                modes[i] = firstFour ? (AFirstList ? 9 : 11) : (AFirstList ? 10 : 12);
                firstFour = false;
            } else {
                // no mode of its own: the whole tile
                modes[i] = 0;
            }
        }
    } else if (n == 4) {
        // Four signs get one row each, whatever their quantities say.
        modes = AFirstList ? std::vector<int>{13, 9, 10, 2} : std::vector<int>{14, 11, 15, 12};
    }
    return modes;
}

void ChooseMainEntries(THatchPlan& APlan, const std::vector<int>& AQuantities) {
    const auto& mains = APlan.MainSigns;
    // A single sign takes the whole tile and its quantity does not matter.
    if (mains.size() == 1) {
        APlan.MainEntries.push_back({mains[0], 0});
        return;
    }
    // Sgn1B signs cover the tile on their own and take no share of it, so the others are counted
    // and divided without them.
    std::vector<const TQClass_BasicSign*> kept;
    std::vector<int> quantities;
    for (size_t i = 0; i < mains.size(); ++i)
        if (mains[i]->SignType() != TSgnDrawType::Sgn1B) {
            kept.push_back(mains[i]);
            quantities.push_back(AQuantities[i]);
        }
    // With a sign taken out, the given quantities no longer add up to a full tile, so they are
    // replaced by equal halves, or below by a half and two quarters. For example, Sgn12a, Sgn1B
    // and Sgn12b leave two signs, which get modes 7 and 8.
    if (kept.size() == 2 && mains.size() > 2) quantities = {3, 3};
    if (kept.size() == 3 && mains.size() == 4) quantities = {3, 4, 4};
    // One Sgn1A or Sgn4 sign is enough to put all kept signs on the first list, so that their
    // modes still fit together.
    const bool firstList = std::any_of(kept.begin(), kept.end(), [](const TQClass_BasicSign* s) {
        return s->SignType() == TSgnDrawType::Sgn1A || s->SignType() == TSgnDrawType::Sgn4;
    });
    const std::vector<int> modes = KeptModes(quantities, firstList);
    for (size_t i = 0; i < kept.size(); ++i)
        if (modes[i] >= 0) APlan.MainEntries.push_back({kept[i], modes[i]});
    // Added last, so that within a cell they are drawn after the signs that share the tile.
    for (const TQClass_BasicSign* sign : mains)
        if (sign->SignType() == TSgnDrawType::Sgn1B) APlan.MainEntries.push_back({sign, 0});
}

} // namespace

THatchPlan PlanHatch(const TQClass_SignLib& ALib, const TDrawSign& ADrawSign) {
    THatchPlan plan;
    // Clamped because the count is used to index the sign array.
    const int mainC = std::clamp(int(ADrawSign.MainSignC), 0, 4);
    std::vector<int> quantities;
    bool valid = mainC > 0;
    bool governed = false;
    for (int i = 0; i < mainC; ++i) {
        const TQClass_BasicSign* sign = FindSign(ALib, ADrawSign.MainSign[size_t(i)].Index);
        // One unknown number drops all main signs; the help sign and the additional signs are
        // still planned.
        if (!sign) {
            valid = false;
            break;
        }
        // Such a sign sets the tile size and replaces the main signs gathered so far; the rest are
        // not looked at. With governed set, the quantity check below no longer applies.
        if (sign->SignType() == TSgnDrawType::SgnWA || sign->SignType() == TSgnDrawType::SgnWB) {
            plan.TileWidth = sign->SignHWide();
            plan.TileHeight = sign->SignVWide();
            plan.MainSigns = {sign};
            quantities = {1};
            governed = true;
            break;
        }
        plan.MainSigns.push_back(sign);
        quantities.push_back(ADrawSign.MainSign[size_t(i)].Quantity);
    }
    // A quantity outside 1 to 4 leaves the plan without main entries.
    if (!governed && valid)
        valid = std::all_of(quantities.begin(), quantities.end(), [](int q) { return q >= 1 && q <= 4; });
    if (governed || valid) ChooseMainEntries(plan, quantities);

    // Quantity 1 becomes mode 16, with both rows of table C and six placements; quantity 2 becomes
    // mode 17, with the first row and three.
    if (const TQClass_BasicSign* help = FindSign(ALib, ADrawSign.SubSign.Index);
        help && IsTableSignType(help->SignType()) &&
        (ADrawSign.SubSign.Quantity == 1 || ADrawSign.SubSign.Quantity == 2))
        plan.Help = {help, 15 + ADrawSign.SubSign.Quantity};

    plan.AddSignC = std::clamp(ADrawSign.AddSignC, 0, 4);
    // A sign that is not found stays in the list as null. Its place must be kept, because the
    // index decides which pair of points in table D a sign gets; DrawCell skips the null.
    for (int k = 0; k < plan.AddSignC; ++k) plan.AddSigns.push_back(FindSign(ALib, ADrawSign.AddSign[size_t(k)]));
    return plan;
}

// Squeezes the pattern when the region is smaller than a tile. The sides are in sign units and
// each gets its own factor, so a narrow, tall region is squeezed across only.
void HatchCompression(const THatchPlan& APlan, bool AutoScaleSign, int AWidth, int AHeight, int& AFactorH,
                      int& AFactorV) {
    AFactorH = 1;
    AFactorV = 1;
    if (!AutoScaleSign) return;
    bool sgn4 = false;
    for (const TQClass_BasicSign* sign : APlan.MainSigns) {
        // Leaves both factors at 1.
        if (IsFullSizeSignType(sign->SignType())) return;
        sgn4 = sgn4 || sign->SignType() == TSgnDrawType::Sgn4;
    }
    const auto factor = [sgn4](int ASide) {
        // Sides below 10 are not squeezed at all. A width of 24 with a height of 60 gives factors
        // 3 and 1 when a Sgn4 sign is present, and 2 and 1 without one.
        if (sgn4) return ASide >= 10 && ASide <= 24 ? 3 : ASide >= 25 && ASide <= 49 ? 2 : 1;
        return ASide >= 10 && ASide <= 29 ? 2 : 1;
    };
    AFactorH = factor(AWidth);
    AFactorV = factor(AHeight);
}

// Copies the tables that suit the number of additional signs, so that the main signs leave room
// for them. The count may be out of range here, as it is mapped to a row and not used as an index
// directly.
THatchPointTables HatchPointTables(int AddSignC, int MaxXWide) {
    THatchPointTables tables;
    tables.A = TableA;
    tables.B = TableB[size_t(AddSignC >= 1 && AddSignC <= 4 ? AddSignC : 0)];
    tables.C = TableC;
    if (MaxXWide < 100) {
        // Keeps the rightmost points, at X 85, 5 units left of MaxXWide: for 50 the shift is 40
        // and 85 becomes 45. Between 91 and 99 the shift is negative and moves them right. The cap
        // of 60 keeps the smallest X, 69, at 9 and so inside the tile.
        const int shift = std::min(90 - MaxXWide, 60);
        for (TPoint& p : tables.C) p.X -= shift;
    }
    tables.D = TableD[size_t(AddSignC >= 1 && AddSignC <= 3 ? AddSignC - 1 : 3)];
    return tables;
}

std::vector<THatchPlacement> HatchPlacements(TSgnDrawType AType, int AMode, const THatchPointTables& ATables) {
    std::vector<THatchPlacement> placements;
    // Guards the lookup in ModeRows, which has exactly 18 entries.
    if (AMode < 0 || AMode > 17) return placements;
    if (IsTableSignType(AType)) {
        // Relies on Sgn12a, Sgn12b and Sgn12c having consecutive enum values.
        const size_t type = size_t(int(AType) - int(TSgnDrawType::Sgn12a));
        // Each row adds three placements. Sgn12a in mode 2 uses row 3 only, points 4, 8 and 12 of
        // table A: (60, 66), (85, 59) and (80, 85), all with set 0.
        for (int rowIndex : ModeRows()[size_t(AMode)]) {
            const TRow& row = Rows[size_t(rowIndex)];
            for (const TRowPlace& place : row.ByType[type])
                placements.push_back({place.Set, TablePoint(ATables, row.Table, place.Point), false});
        }
    } else if (AType == TSgnDrawType::Sgn4) {
        for (const TPoint& p : Sgn4Positions(AMode)) placements.push_back({0, p, false});
    } else if (AType == TSgnDrawType::Sgn1A || AType == TSgnDrawType::SgnWA) {
        // Mode 0 is one full-size copy; the other modes put half-size copies into quarters of the
        // tile.
        if (AMode == 0)
            placements.push_back({0, {0, 0}, false});
        else
            for (const TPoint& p : HalfSizeOffsets(AMode)) placements.push_back({0, p, true});
    } else if (AType == TSgnDrawType::Sgn1B || AType == TSgnDrawType::SgnWB) {
        // The mode makes no difference here beyond the range check above.
        placements.push_back({0, {0, 0}, false});
    }
    return placements;
}

// ---- the engine

namespace {

// 4194304 cells; CollectCells refuses a larger grid before it allocates anything.
constexpr qint64 MaxHatchCells = qint64(1) << 22;

// One cell of the tiling: the tile origin in sign units, whether it lies on the border, and the tile's world.
struct THatchCell {
    // Region units times SHFactor, so that positions within the tile can be added to it directly.
    TPoint Origin;
    bool Partial = false;
    // An index and not a pointer, because TileWorlds may move its elements while it grows.
    int WorldIndex = -1;   // -1: the given world
};

// One fill of one region. CollectCells must succeed before Pass is called, and Pass can then run
// repeatedly over the same cells. The run owns only its cell and world lists; the context, world,
// region, plan, tables and shapes are held by reference and must outlive it.
class THatchRun {
public:
    // The outline line of the shapes object is dereferenced here, so the caller must make sure
    // that it exists.
    THatchRun(TQuarvoDC& ADC, const TWO_System& AWorld, const QRegion& ARegion, const THatchPlan& APlan,
              const THatchPointTables& ATables, int ASHFactor, int AFactorH, int AFactorV, TQ_Quarvo* AParentIO,
              quint8 ALayer, TQClass_SignOutLine& AShapes)
        : DC(ADC), World(AWorld), Region(ARegion), Plan(APlan), Tables(ATables), SH(ASHFactor), FH(AFactorH),
          FV(AFactorV), Parent(AParentIO), Layer(ALayer), Shapes(AShapes), Line(*AShapes.OutLine()),
          RegionBox(ARegion.boundingRect()), SingleRect(ARegion.rectCount() == 1) {}

    // Collects the cells that meet the region; false when the tile is smaller than one region unit or the region
    // holds more than MaxHatchCells tiles.
    bool CollectCells();
    // Draws every cell with the fill command sets (AFill) or the empty ones.
    void Pass(bool AFill);

private:
    void DrawCell(const THatchCell& ACell, bool AFill);
    void DrawSignAt(const TQClass_BasicSign& ASign, const THatchPlacement& APlace, bool AFill, bool AWholeTest);
    void DrawCommand(const TQClass_BasicDrawCommand& ACommand, const TPoint& AAt, bool AHalf, bool AFill,
                     bool ATestEach);
    void CutLine(int X1, int Y1, int X2, int Y2);
    void EmitSegment(int X1, int Y1, int X2, int Y2, int DX, int DY);

    // Sign units about the tile origin compressed, then in region units.
    double CompressX(double X) const { return Origin.X + (X - Origin.X) / FH; }
    double CompressY(double Y) const { return Origin.Y + (Y - Origin.Y) / FV; }
    // Takes sign units. With the origin at X 100, FH 2 and SHFactor 5, X 150 is compressed to 125
    // and tested as region X 25.
    bool PointInside(int X, int Y) const {
        return Region.contains(QPoint(Rnd(CompressX(X) / SH), Rnd(CompressY(Y) / SH)));
    }
    bool BoxInside(int X1, int Y1, int X2, int Y2) const;
    bool RectInside(const QRect& R) const;

    TQuarvoDC& DC;
    const TWO_System& World;
    const QRegion& Region;
    const THatchPlan& Plan;
    const THatchPointTables& Tables;
    const int SH;
    const int FH;
    const int FV;
    TQ_Quarvo* Parent;
    const quint8 Layer;
    TQClass_SignOutLine& Shapes;
    const TQClass_Line& Line;
    const QRect RegionBox;
    const bool SingleRect;

    std::vector<THatchCell> Cells;
    // CellWorld points into this list during a pass, so it must not grow after CollectCells.
    std::vector<TWO_System> TileWorlds;
    // the cell being drawn
    TPoint Origin;
    bool Partial = false;
    // This and the two members above are set by DrawCell and read by the methods it calls; they
    // mean nothing between cells.
    const TWO_System* CellWorld = nullptr;
};

bool THatchRun::RectInside(const QRect& R) const {
    // The cheap test comes first. For a region of one rectangle the bounding box is the region
    // itself, so the costly subtraction is left to compound regions.
    if (!RegionBox.contains(R)) return false;
    if (SingleRect) return true;
    return QRegion(R).subtracted(Region).isEmpty();
}

bool THatchRun::BoxInside(int X1, int Y1, int X2, int Y2) const {
    double l = CompressX(std::min(X1, X2)), r = CompressX(std::max(X1, X2));
    double t = CompressY(std::min(Y1, Y2)), b = CompressY(std::max(Y1, Y2));
    // Compression brings fractions, so the box is widened by one sign unit on each side to keep
    // the test on the strict side.
    if (FH > 1 || FV > 1) {
        l -= 1;
        t -= 1;
        r += 1;
        b += 1;
    }
    const int rl = Rnd(l / SH), rr = Rnd(r / SH), rt = Rnd(t / SH), rb = Rnd(b / SH);
    // A QRect made from two points includes both, so a box with no extent still covers one unit.
    return RectInside(QRect(QPoint(std::min(rl, rr), std::min(rt, rb)), QPoint(std::max(rl, rr), std::max(rt, rb))));
}

bool THatchRun::CollectCells() {
    // The division drops the remainder: a tile of 100 at SHFactor 3 is stepped by 33 region units.
    const int cw = Plan.TileWidth / SH;
    const int ch = Plan.TileHeight / SH;
    if (cw <= 0 || ch <= 0 || RegionBox.isEmpty()) return false;
    // Counts the columns after the first. Width 99 with cells of 33 gives 98 / 33 = 2, so three
    // columns; width 100 gives 3, so four.
    const int columns = std::abs(RegionBox.width() - 1) / cw;
    const int rows = std::abs(RegionBox.height() - 1) / ch;
    // a tile of a few units over a region of map size would never end
    if (qint64(columns + 1) * qint64(rows + 1) > MaxHatchCells) return false;
    // The given world serves uncompressed 100 by 100 tiles as it is; other tiles need one each.
    const bool ownWorld = FH > 1 || FV > 1 || Plan.TileWidth != 100 || Plan.TileHeight != 100;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            const QRect cell(RegionBox.left() + c * cw, RegionBox.top() + r * ch, cw, ch);
            // Leaves out cells in gaps or outside an irregular edge.
            if (!Region.intersects(cell)) continue;
            THatchCell entry;
            entry.Origin = {SH * cell.left(), SH * cell.top()};
            // Only cells marked here pay for the inside tests when they are drawn.
            entry.Partial = !RectInside(cell);
            if (ownWorld) {
                // Maps the full tile onto 1 / FH by 1 / FV of its place in the given world. With
                // origin 0, width 100 and FH 2, sign X 100 falls where the given world puts 50,
                // which matches CompressX and CompressY in the inside tests.
                const double ox = entry.Origin.X, oy = entry.Origin.Y;
                const double tw = Plan.TileWidth, th = Plan.TileHeight;
                TileWorlds.emplace_back(ox, oy, ox + tw, oy + th, World.ConWX(ox), World.ConWY(oy),
                                        World.ConWX(ox + tw / FH), World.ConWY(oy + th / FV), false, FitType::UnFit);
                entry.WorldIndex = int(TileWorlds.size()) - 1;
            }
            Cells.push_back(entry);
        }
    return true;
}

// Goes over all cells for one kind of command set, so the filled parts come after the empty parts
// of neighbouring cells as well.
void THatchRun::Pass(bool AFill) {
    for (const THatchCell& cell : Cells) DrawCell(cell, AFill);
}

void THatchRun::DrawCell(const THatchCell& ACell, bool AFill) {
    // The cell state must be set before the first DrawSignAt.
    Origin = ACell.Origin;
    Partial = ACell.Partial;
    CellWorld = ACell.WorldIndex >= 0 ? &TileWorlds[size_t(ACell.WorldIndex)] : &World;
    for (const THatchEntry& entry : Plan.MainEntries) {
        // Small signs are drawn in a border cell only when they fit entirely. A sign as large as
        // the tile would mostly fail that test and vanish along the border, so its commands are
        // judged one by one.
        const bool whole = !IsFullSizeSignType(entry.Sign->SignType());
        for (const THatchPlacement& place : HatchPlacements(entry.Sign->SignType(), entry.Mode, Tables))
            DrawSignAt(*entry.Sign, place, AFill, whole);
    }
    if (Plan.Help.Sign)
        for (const THatchPlacement& place : HatchPlacements(Plan.Help.Sign->SignType(), Plan.Help.Mode, Tables))
            DrawSignAt(*Plan.Help.Sign, place, AFill, true);
    for (int k = 0; k < Plan.AddSignC; ++k) {
        const TQClass_BasicSign* sign = Plan.AddSigns[size_t(k)];
        if (!sign) continue;
        // The two copies of an additional sign use the same command set for SgnAddA; for other
        // types the second copy uses set 1.
        const int second = sign->SignType() == TSgnDrawType::SgnAddA ? 0 : 1;
        // Sign k takes points 2k and 2k + 1 counted from 0, so the second sign (k = 1) uses
        // indexes 2 and 3.
        DrawSignAt(*sign, {0, Tables.D[size_t(2 * k)], false}, AFill, true);
        DrawSignAt(*sign, {second, Tables.D[size_t(2 * k + 1)], false}, AFill, true);
    }
}

void THatchRun::DrawSignAt(const TQClass_BasicSign& ASign, const THatchPlacement& APlace, bool AFill,
                           bool AWholeTest) {
    // A sign need not have commands for both passes; a missing or empty set draws nothing.
    const TQClass_BasicDrawCommands* commands = ASign.GetCommands(APlace.CommandSet, AFill);
    if (!commands || commands->Count() == 0) return;
    if (Partial && AWholeTest) {
        const TQClass_IntRectangle* ext = ASign.DrawExt();
        // The extent is relative to the position of the sign. Without one, only the position
        // itself is tested. Half size plays no part here, as half-size signs are not tested as a
        // whole.
        const TRect e = ext ? ext->Rect() : TRect{};
        const int x = Origin.X + APlace.At.X, y = Origin.Y + APlace.At.Y;
        if (!BoxInside(x + e.Left, y + e.Top, x + e.Right, y + e.Bottom)) return;
    }
    const bool testEach = Partial && !AWholeTest;
    for (int i = 0; i < commands->Count(); ++i)
        if (const TQClass_BasicDrawCommand* command = commands->Command(i))
            DrawCommand(*command, APlace.At, APlace.Half, AFill, testEach);
}

// Moves the points of one command into the drawing and hands them to the primitive for its type. A
// command with fewer points than its type needs is skipped. When each command is tested, shapes
// are drawn whole or not at all, and only straight lines are cut.
void THatchRun::DrawCommand(const TQClass_BasicDrawCommand& ACommand, const TPoint& AAt, bool AHalf, bool AFill,
                            bool ATestEach) {
    const TQClass_IntPoints2D* source = ACommand.Points();
    const int count = source ? source->Count() : 0;
    // Scales the offset within the sign, before tile origin and position are added: value 40 at
    // half size, position 50 and origin 200 give 270.
    const auto scaled = [AHalf](qint32 V) { return AHalf ? Rnd(V * 0.5) : int(V); };
    std::vector<TPoint> p;
    p.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        p.push_back({Origin.X + AAt.X + scaled(source->GetX(i)), Origin.Y + AAt.Y + scaled(source->GetY(i))});
    const TWO_System& world = *CellWorld;
    const TSymDrawType type = ACommand.CommandType();
    const auto boxOfPoints = [&](size_t AFrom, size_t ATo) {
        int l = p[AFrom].X, r = l, t = p[AFrom].Y, b = t;
        for (size_t i = AFrom + 1; i < ATo; ++i) {
            l = std::min(l, p[i].X);
            r = std::max(r, p[i].X);
            t = std::min(t, p[i].Y);
            b = std::max(b, p[i].Y);
        }
        // The margin of 2 sign units keeps shapes that lie right at the edge from passing the
        // test.
        return BoxInside(l - 2, t - 2, r + 2, b + 2);
    };
    switch (type) {
    case TSymDrawType::SymEllipse:
    case TSymDrawType::SymRectangle:
        if (count < 2 || (ATestEach && !boxOfPoints(0, 2))) return;
        if (type == TSymDrawType::SymEllipse)
            Shapes.MakeEllipse(DC, Parent, world, Layer, p[0].X, p[0].Y, p[1].X, p[1].Y);
        else
            Shapes.MakeRectangle(DC, Parent, world, Layer, p[0].X, p[0].Y, p[1].X, p[1].Y, AFill);
        return;
    case TSymDrawType::SymLine:
        if (count < 2) return;
        if (ATestEach)
            CutLine(p[0].X, p[0].Y, p[1].X, p[1].Y);
        else
            Line.MakeLine(DC, Parent, world, Layer, p[0].X, p[0].Y, p[1].X, p[1].Y);
        return;
    case TSymDrawType::SymPoly: {
        if (count < 2 || (ATestEach && !boxOfPoints(0, p.size()))) return;
        // Only the fill pass closes a polygon; two points stay an open line even there.
        const bool closed = AFill && count >= 3;
        if (Parent) {
            // The filled area goes into the model before its outline.
            if (closed && Shapes.Sign()) GRFIO_AddPolylineHatch(*Shapes.Sign(), Parent, Layer, p);
            Line.GRFIO_AddPolyline(Parent, Layer, p, closed);
            return;
        }
        // Converted here because the points go to the context directly, while the other primitives
        // receive the world and the sign units.
        std::vector<TPoint> device;
        device.reserve(p.size());
        for (const TPoint& q : p) device.push_back({world.ConWX(q.X), world.ConWY(q.Y)});
        if (closed)
            DC.Polygon(device);
        else
            DC.Polyline(device);
        return;
    }
    case TSymDrawType::SymArc:
    case TSymDrawType::SymChord:
    case TSymDrawType::SymPie:
        // Needs four points, but the border test looks only at the box of the first two.
        if (count < 4 || (ATestEach && !boxOfPoints(0, 2))) return;
        Line.MakeArcChordPie(DC, Parent, world, Layer, type, p[0], p[1], p[2], p[3]);
        return;
    case TSymDrawType::SymCircle: {
        if (count < 2) return;
        // The radius is the X of the second point as stored, scaled but not moved; its Y is not
        // used. A stored X of 10 gives 5 at half size.
        const int radius = scaled(source->GetX(1));
        const TPoint c = p[0];
        if (ATestEach && !BoxInside(c.X - radius - 2, c.Y - radius - 2, c.X + radius + 2, c.Y + radius + 2)) return;
        Line.MakeCircle(DC, Parent, world, Layer, c.X, c.Y, radius, AFill);
        return;
    }
    default:
        return;
    }
}

void THatchRun::EmitSegment(int X1, int Y1, int X2, int Y2, int DX, int DY) {
    // The model gets the end points as they are; the shifts apply to the device only.
    if (Parent) {
        Line.GRFIO_AddLine(Parent, Layer, X1, Y1, X2, Y2);
        return;
    }
    const TWO_System& world = *CellWorld;
    // The shifts are in device units. A horizontal or vertical line has DY 0, so both of its ends
    // move by DX; a slanted one keeps its start and is lengthened at the end by DX and DY.
    const int startShift = DY == 0 ? DX : 0;
    DC.MoveTo(world.ConWX(X1) + startShift, world.ConWY(Y1));
    DC.LineTo(world.ConWX(X2) + DX, world.ConWY(Y2) + DY);
}

void THatchRun::CutLine(int X1, int Y1, int X2, int Y2) {
    // Orders the ends downwards, or from left to right when level. The loops below count upwards
    // and rely on it, as does h being positive for a slanted line.
    if (Y1 > Y2 || (Y1 == Y2 && X1 > X2)) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    // the walk: every point of the line in sign units, from the first end point
    std::vector<TPoint> walk;
    int dx = 1, dy = 0;
    if (Y1 == Y2) {
        for (int x = X1; x <= X2; ++x) walk.push_back({x, Y1});
    } else if (X1 == X2) {
        dx = 1;
        for (int y = Y1; y <= Y2; ++y) walk.push_back({X1, y});
    } else {
        // the pixels of the line on a bitmap of (|dx| + 1) x (|dy| + 1), then followed: the horizontal neighbour
        // when it is set, else the one below, else the diagonal one
        const int w = std::abs(X2 - X1), h = Y2 - Y1;
        // The bitmap is always built towards the right; a line that falls to the left is mirrored
        // when its points are added to the walk.
        const int sx = X2 > X1 ? 1 : -1;
        std::vector<bool> pixels(size_t((w + 1) * (h + 1)), false);
        const auto at = [&](int i, int j) { return pixels[size_t(j * (w + 1) + i)]; };
        {
            // Bresenham's line with one error term for both axes. From (0, 0) to (3, 1) it sets
            // (0, 0), (1, 0), (2, 1) and (3, 1), and the walk below visits them in that order,
            // with one diagonal step.
            int i = 0, j = 0, err = w - h;
            for (;;) {
                pixels[size_t(j * (w + 1) + i)] = true;
                if (i == w && j == h) break;
                const int e2 = 2 * err;
                if (e2 > -h) {
                    err -= h;
                    ++i;
                }
                if (e2 < w) {
                    err += w;
                    ++j;
                }
            }
        }
        int i = 0, j = 0;
        walk.push_back({X1, Y1});
        // to both ends: a walk that stopped on reaching the last column would leave the lower part of a steep
        // line out, in cut cells only, so that the lines of border cells ended short of those of whole cells
        while (i < w || j < h) {
            if (i < w && at(i + 1, j))
                ++i;
            else if (j < h && at(i, j + 1))
                ++j;
            else {
                // The limits keep the walk inside the bitmap when one axis has already reached its
                // end.
                i = std::min(i + 1, w);
                j = std::min(j + 1, h);
            }
            walk.push_back({X1 + sx * i, Y1 + j});
        }
        dx = sx;
        dy = 1;
    }
    // Splits the walk into runs of inside points, so a line that leaves the region and enters it
    // again gives several segments.
    bool open = false;
    TPoint start;
    for (const TPoint& q : walk) {
        const bool inside = PointInside(q.X, q.Y);
        if (inside && !open) {
            start = q;
            open = true;
        } else if (!inside && open) {
            // The segment runs to the first point outside, not the last one inside: with points 3
            // to 6 inside, it goes from 3 to 7.
            EmitSegment(start.X, start.Y, q.X, q.Y, dx, dy);
            open = false;
        }
    }
    // A run still open at the end of the line stops at the last point of the walk.
    if (open) EmitSegment(start.X, start.Y, walk.back().X, walk.back().Y, dx, dy);
}

// Puts the context's pen and brush back on every way out.
class TDCStateGuard {
public:
    // Copies the pen and brush, so it must be created before either is changed; the context must
    // outlive it.
    explicit TDCStateGuard(TQuarvoDC& ADC) : DC(ADC), Pen(ADC.Pen()), Brush(ADC.Brush()) {}
    ~TDCStateGuard() {
        DC.SelectBrush(Brush);
        DC.SelectPen(Pen);
    }
    // A copy would restore the old state a second time, at a moment of its own.
    TDCStateGuard(const TDCStateGuard&) = delete;
    TDCStateGuard& operator=(const TDCStateGuard&) = delete;

private:
    TQuarvoDC& DC;
    QPen Pen;
    QBrush Brush;
};

} // namespace

void TQClass_SignLib::FillWithHatch(TQuarvoDC* DrawDC, const TWO_System& World, const QRegion& FiRgn,
                                    const TDrawSign& TheDrawSign, bool WhiteToHollow, bool AutoScaleSign,
                                    int PenWidth, int SHFactor, int MaxXWide, TQ_Quarvo* ParentIO) const {
    try {
        // A factor of 0 would later be a divisor.
        if (SHFactor < 1 || FiRgn.isEmpty()) return;
        const THatchPlan plan = PlanHatch(*this, TheDrawSign);
        if (plan.Empty()) return;
        const QRect box = FiRgn.boundingRect();
        int factorH = 1, factorV = 1;
        // The box is given in sign units, the measure that the size limits use.
        HatchCompression(plan, AutoScaleSign, box.width() * SHFactor, box.height() * SHFactor, factorH, factorV);
        const THatchPointTables tables = HatchPointTables(TheDrawSign.AddSignC, MaxXWide);

        // Stands in when only a model is written, so that the run can always hold a reference.
        TQuarvoDC noDevice(nullptr);
        TQuarvoDC& dc = DrawDC ? *DrawDC : noDevice;
        // Only a group with base information passes its layer on; for any other parent it stays 0.
        quint8 layer = 0;
        if (const auto* group = dynamic_cast<const TQClass_GrfExpGroup*>(ParentIO); group && group->GrfExpBaseInfo())
            layer = group->GrfExpBaseInfo()->Layer();
        // the fill-and-outline object of the primitives: a brush sign and an outline pen in the sign colour
        auto shapes = CreateRuntime<TQClass_SignOutLine>();
        shapes->SetBrushSign(1, TheDrawSign.SignColor);
        if (TQClass_Line* line = shapes->OutLine()) {
            line->SetColor(TheDrawSign.SignColor);
            // Clamped before the cast, as 256 would otherwise wrap to 0.
            line->SetWidth(quint8(std::clamp(PenWidth, 0, 255)));
        } else {
            // Without an outline line THatchRun could not be constructed.
            return;
        }

        THatchRun run(dc, World, FiRgn, plan, tables, SHFactor, factorH, factorV, ParentIO, layer, *shapes);
        // Comes before the context is touched, so a refused tiling leaves pen and brush alone.
        if (!run.CollectCells()) return;

        const TDCStateGuard guard(dc);
        QPen pen(TColorToQColor(TheDrawSign.SignColor));
        pen.setStyle(Qt::SolidLine);
        pen.setWidth(std::max(PenWidth, 0));
        dc.SelectPen(pen);
        // The empty command sets are filled with the background, or not at all when the sign is
        // transparent.
        dc.SelectBrush(TheDrawSign.Transparent
                           ? TQClass_BrushStylePalette::CreateHollowBrush()
                           : TQClass_BrushStylePalette::CreateColorBrush(TheDrawSign.BackColor, WhiteToHollow));
        run.Pass(false);
        // Only the brush changes between the passes; the pen stays in the sign colour.
        dc.SelectBrush(TQClass_BrushStylePalette::CreateSolidBrush(TheDrawSign.SignColor));
        run.Pass(true);
    } catch (...) {
        // a failing fill ends without a message
    }
}

// ---- tiling a bitmap over a region

void TileSignBitmap(TQuarvoDC& ADC, const QRegion& ADeviceRegion, const QImage& AImage, bool ATransparent) {
    QPainter* painter = ADC.Painter();
    if (!painter || AImage.isNull() || ADeviceRegion.isEmpty()) return;
    QPixmap tile = QPixmap::fromImage(AImage);
    // Masks out the opaque white pixels, so that what lies beneath shows through.
    if (ATransparent) tile.setMask(QBitmap::fromImage(AImage.createMaskFromColor(0xFFFFFFFF, Qt::MaskOutColor)));
    // Read before the clip is changed, to tell later whether to restore a region or switch
    // clipping off.
    const bool hadClip = painter->hasClipping();
    const QRegion oldClip = painter->clipRegion();
    // An existing clip is narrowed, so the tiles cannot spill past it.
    painter->setClipRegion(ADeviceRegion, hadClip ? Qt::IntersectClip : Qt::ReplaceClip);
    // The pattern starts at the upper left of the bounding box, so it moves along with the region.
    painter->drawTiledPixmap(ADeviceRegion.boundingRect(), tile);
    if (hadClip)
        painter->setClipRegion(oldClip);
    else
        painter->setClipping(false);
}

} // namespace quarvo
