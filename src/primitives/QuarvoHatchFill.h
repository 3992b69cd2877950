// The hatch filling of an area with a composite fill sign of a sign library: what is drawn (the tile size, the main
// entries with their placement modes, the help sign and the additional signs), where inside a tile (the position
// tables A to D and the rows of the placement modes 0 to 17), the compression of narrow areas, and the tiling with
// clean cuts at the border of the region. TQClass_SignLib::FillWithHatch runs it; the sign registry's
// FillWithHatch, CreateSignBitmap and DINFillRect are built on it.
//
// Units: the draw commands of a sign are integer sign units; a tile is 100 x 100 sign units unless the governing
// sign of type SgnWA or SgnWB says otherwise. The region is given in region units; one region unit is SHFactor
// sign units. The world system maps sign units onto the device.
//
// Nothing here raises: a sign the library lacks is skipped, and a plan without anything to draw draws nothing.
#pragma once

#include "base/Q3_TC.h"
#include "platform/Types.h"
#include "runtime/QuarvoLayerSigns.h"

#include <array>
#include <vector>

class QImage;
class QRegion;

namespace quarvo {

class TQClass_BasicSign;
class TQClass_SignLib;
class TQuarvoDC;

// Sign types the placement tables treat alike.
bool IsTableSignType(TSgnDrawType AType);       // Sgn12a, Sgn12b, Sgn12c
bool IsFullSizeSignType(TSgnDrawType AType);    // Sgn1A, Sgn1B, SgnWA, SgnWB: placed by size, not at points

// One sign to draw in every tile with its placement mode (0 to 17).
struct THatchEntry {
    const TQClass_BasicSign* Sign = nullptr;
    int Mode = 0;
};

// What one fill draws. The signs belong to the library the plan was made from.
struct THatchPlan {
    int TileWidth = 100;
    int TileHeight = 100;
    // The main signs that are in use after the governing sign reduced them (all found in the library, in order).
    std::vector<const TQClass_BasicSign*> MainSigns;
    std::vector<THatchEntry> MainEntries;
    // The help sign, none when it is not drawn; its mode is 16 or 17.
    THatchEntry Help;
    // The additional signs 1 to AddSignC, none for a number the library lacks.
    std::vector<const TQClass_BasicSign*> AddSigns;
    int AddSignC = 0;

    // No main entry, no help sign and no additional sign.
    bool Empty() const { return MainEntries.empty() && !Help.Sign && AddSignC == 0; }
};

// The tile size, the main entries, the help sign and the additional signs of the composite sign in the library.
THatchPlan PlanHatch(const TQClass_SignLib& ALib, const TDrawSign& ADrawSign);

// The compression factors for a region of AWidth x AHeight sign units (1 unless AutoScaleSign and no main sign of
// the plan is placed by size): with a Sgn4 main sign a side of 10 to 24 gives 3 and 25 to 49 gives 2, otherwise a
// side of 10 to 29 gives 2.
void HatchCompression(const THatchPlan& APlan, bool AutoScaleSign, int AWidth, int AHeight, int& AFactorH,
                      int& AFactorV);

// The position tables of one fill (points in sign units inside a 100 x 100 tile): A fixed, B by AddSignC, C (the help
// sign) shifted left by the smaller of 90 - MaxXWide and 60 when MaxXWide is below 100, D (the additional signs) by
// AddSignC.
struct THatchPointTables {
    std::array<TPoint, 12> A{};
    std::array<TPoint, 12> B{};
    std::array<TPoint, 6> C{};
    std::array<TPoint, 8> D{};
};
THatchPointTables HatchPointTables(int AddSignC, int MaxXWide);

// Where a sign of type AType goes in a tile for the placement mode: the command set (0 to 2) and the position. Signs
// placed by size (IsFullSizeSignType) give the offset of their top-left corner and Half for half size.
struct THatchPlacement {
    int CommandSet = 0;
    TPoint At;
    bool Half = false;
};
std::vector<THatchPlacement> HatchPlacements(TSgnDrawType AType, int AMode, const THatchPointTables& ATables);

// Tiles AImage over the device region, from the top-left corner of its bounding box, on any device (the region is
// the clip, the painter's previous clip is put back). With ATransparent the white pixels of the tile leave the device
// as it was. Nothing for a null image or an empty region.
void TileSignBitmap(TQuarvoDC& ADC, const QRegion& ADeviceRegion, const QImage& AImage, bool ATransparent);

} // namespace quarvo
