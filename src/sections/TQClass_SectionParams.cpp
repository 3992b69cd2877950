/*
 * Holds the stored settings of a cross-section and the points of its section line, and turns the
 * settings into a page projection. Stored values live in numbered properties, and InitProperties
 * fills in a default where the stored data had none. AfterInitProperties then gives older sections
 * a coordinate mode that fits their stored meridian. The points form a collection whose items are
 * fetched through a type check, so the loops skip entries that are not section points.
 */
#include "sections/TQClass_SectionParams.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "primitives/TQClass_PolyPoints.h"
#include "sections/TQClass_SectionObject.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SectionParams)
QUARVO_CLASS_IMPL(TQClass_SectionPoint)
QUARVO_CLASS_IMPL(TQClass_SectionPoints)

namespace {

// The central meridian of a meridian mode; 0 for the others.
double MeridianOfMode(TCoordinateHandlingMode AMode) {
    switch (AMode) {
    case TCoordinateHandlingMode::chm_Meridian6:
        return 6;
    case TCoordinateHandlingMode::chm_Meridian9:
        return 9;
    case TCoordinateHandlingMode::chm_Meridian12:
        return 12;
    case TCoordinateHandlingMode::chm_Meridian15:
        return 15;
    // chm_None and chm_UseEPSG end up here, as does a stored byte that matches no enumerator.
    // AfterInitProperties uses this function in reverse, so a new meridian mode needs a case here
    // and an entry in the list there.
    default:
        return 0;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The parameters

TQClass_SectionParams::~TQClass_SectionParams() = default;

void TQClass_SectionParams::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_ScaleParams::Class(), 1);
    // InitProperty returns true when the stored data had no value for that number, so loaded
    // values are never replaced by these defaults. Number and type must agree with the getters,
    // which read the same slot.
    if (InitProperty<TQ_PropertyReal>(2)) SetHorizontalScale(1000);
    // Kept because this result alone tells AfterInitProperties whether Meridian came from stored
    // data or the section is new.
    FWasLoaded = !InitProperty<TQ_PropertyReal>(3);
    if (InitProperty<TQ_PropertyInt32>(4)) SetXPosition(500);
    if (InitProperty<TQ_PropertyInt32>(5)) SetYPosition(500);
    InitProperty<TQ_PropertyByte>(6);
    InitProperty<TQ_PropertyReal>(7);
    InitProperty<TQ_PropertyString>(8);
    InitProperty<TQ_PropertyByte>(9);
    if (InitProperty<TQ_PropertyByte>(10)) SetKonfigurePage(true);
    if (InitProperty<TQ_PropertyByte>(11)) SetKonfigureProjection(true);
    InitProperty<TQ_PropertyByte>(12);
    if (InitProperty<TQ_PropertyReal>(13)) SetCoordFactor(1);
    InitProperty<TQ_PropertyByte>(14);
    InitProperty<TQ_PropertyByte>(15);
    if (InitProperty<TQ_PropertyWord32>(16)) SetGroundLevelScale(100);
    InitProperty<TQ_PropertyByte>(17);
    InitProperty<TQ_PropertyReal>(18);
    // A missing mode is chm_None; its meridian stays until AfterInitProperties has looked at it.
    if (InitProperty<TQ_PropertyByte>(19)) SetPVByte(19, quint8(TCoordinateHandlingMode::chm_None));
    InitProperty<TQ_PropertyInt32>(20);
}

void TQClass_SectionParams::InitRuntime() {
    inherited::InitRuntime();
    FSectionElevationOptions = CreateRuntimeClass<TQClass_SectionElevationOptions>();
}

void TQClass_SectionParams::DoneRuntime() {
    FSectionElevationOptions.reset();
    inherited::DoneRuntime();
}

void TQClass_SectionParams::AfterInitProperties() {
    inherited::AfterInitProperties();
    // New sections, and those with a mode other than chm_None, keep their meridian. For the rest a
    // stored 9 becomes chm_Meridian9, while a stored 7 matches nothing and is reset to 0. Exact
    // comparison works because these whole numbers have exact double values.
    if (!FWasLoaded || CoordinateHandlingMode() != TCoordinateHandlingMode::chm_None) return;
    for (TCoordinateHandlingMode mode :
         {TCoordinateHandlingMode::chm_Meridian6, TCoordinateHandlingMode::chm_Meridian9,
          TCoordinateHandlingMode::chm_Meridian12, TCoordinateHandlingMode::chm_Meridian15})
        if (Meridian() == MeridianOfMode(mode)) {
            SetCoordinateHandlingMode(mode);
            return;
        }
    // an older section without a meridian mode converts nothing
    SetMeridian(0);
}

void TQClass_SectionParams::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7400);
}

QString TQClass_SectionParams::GetUserClassName() const {
    return GetText(3862) + QStringLiteral(" / ") + GetText(1256);
}

void TQClass_SectionParams::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection() || !FSectionElevationOptions) return;
    TreeViewUI_AddChildClass(FSectionElevationOptions.get());
}

void TQClass_SectionParams::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQClass_ScaleParams* TQClass_SectionParams::GetScaleParams() const {
    return GetObjectAs<TQClass_ScaleParams>(1);
}

// Overwrites the meridian as well, so a meridian set by hand must come after this call. The EPSG
// property is left as it is.
void TQClass_SectionParams::SetCoordinateHandlingMode(TCoordinateHandlingMode Value) {
    SetPVByte(19, quint8(Value));
    SetMeridian(MeridianOfMode(Value));
}

double TQClass_SectionParams::ElevationScale() const {
    if (UseGroundLevelScale()) return GroundLevelScale();
    const TQClass_ScaleParams* scale = GetScaleParams();
    return scale ? scale->Scale() : 0;
}

// The paper position is paired with the world point at X 0 and the highest elevation, so the
// section extends downwards from there. With HorizontalScale 1000, GroundLevelScale 100 in use and
// AMaxElevation 250, ScaleX is 10, ScaleY is 1 and WorldPosY is 25000.
void TQClass_SectionParams::PrepareProjectionParams(TQClass_ProjectionParams& AProjectionParams,
                                                    double AMaxElevation) const {
    AProjectionParams.SetPaperPosX(XPosition());
    AProjectionParams.SetPaperPosY(YPosition());
    AProjectionParams.SetWorldPosX(0);
    AProjectionParams.SetWorldPosY(AMaxElevation * 100);
    AProjectionParams.SetScaleX(HorizontalScale() / 100);
    AProjectionParams.SetScaleY(ElevationScale() / 100);
    AProjectionParams.SetXDirectionRight(true);
    AProjectionParams.SetYDirectionDown(false);
    AProjectionParams.SetUseProjection(true);
}

// ---------------------------------------------------------------------------------------------------------------
// The points

void TQClass_SectionPoint::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyReal>(1);
    InitProperty<TQ_PropertyReal>(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyInt16>(4)) SetLocationID(-1);
}

void TQClass_SectionPoint::InitRuntime() {
    inherited::InitRuntime();
    PapX = 0;
    PapY = 0;
    StartDistance = 0;
}

void TQClass_SectionPoints::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SectionPoint::Class());
}

void TQClass_SectionPoints::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7398);
}

QString TQClass_SectionPoints::GetUserClassName() const {
    return GetText(2776);
}

void TQClass_SectionPoints::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQClass_SectionPoint* TQClass_SectionPoints::Point(int Index) const {
    return dynamic_cast<TQClass_SectionPoint*>(CollectionItemClass(Index));
}

TQClass_SectionPoint* TQClass_SectionPoints::AddPoint(double X, double Y, int APapX, int APapY,
                                                      const QString& AProjectID, int ALocationID) {
    auto* point = AddClassToCollection<TQClass_SectionPoint>();
    point->SetXCoord(X);
    point->SetYCoord(Y);
    point->SetProjectID(AProjectID);
    // Narrowed to 16 bits, so ALocationID has to lie between -32768 and 32767; -1 makes a free
    // point.
    point->SetLocationID(qint16(ALocationID));
    point->PapX = APapX;
    point->PapY = APapY;
    return point;
}

void TQClass_SectionPoints::GetMaxLineKoord(double& MinR, double& MinH, double& MaxR, double& MaxH) const {
    // The limits start reversed so that the first point replaces all four. The points (0, 5) and
    // (10, 2) give MinR 0, MinH 2, MaxR 10 and MaxH 5. A result with MinR above MaxR means that no
    // point was counted.
    MinR = MinH = 1e27;
    MaxR = MaxH = -1e27;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_SectionPoint* point = Point(i);
        if (!point) continue;
        MinR = std::min(MinR, point->XCoord());
        MaxR = std::max(MaxR, point->XCoord());
        MinH = std::min(MinH, point->YCoord());
        MaxH = std::max(MaxH, point->YCoord());
    }
}

TQClass_SectionPoint* TQClass_SectionPoints::FindSectionPoint(double X, double Y) const {
    for (int i = 0; i < Count(); ++i) {
        TQClass_SectionPoint* point = Point(i);
        // Stored order decides between duplicates: on a line that returns to its starting spot,
        // the first point is found and not the last.
        if (point && CompareFloatNaN(point->XCoord(), X, 0) == 0 && CompareFloatNaN(point->YCoord(), Y, 0) == 0)
            return point;
    }
    return nullptr;
}

void TQClass_SectionPoints::SaveAsUngenerateLin(const QString& FileName) const {
    // A temporary poly line carries the coordinates to the file writer; pixel positions, project
    // IDs and location IDs are not passed on.
    auto line = CreateRoot<TQClass_PolyPoints>();
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SectionPoint* point = Point(i)) line->AddPoint(0, 0, point->XCoord(), point->YCoord(), false);
    line->SaveToUngenerate(FileName, true, false);
}

} // namespace quarvo
