/*
 * Keeps the paper projection, display units and view history of a graphic page as numbered
 * properties, and turns page coordinates into status-bar texts from them. InitProperties sets up
 * the numbered slots, and the accessors read the same numbers, so both must change together. For a
 * text, a page value and its world value go through StatusText to GetKoordTxt, which picks the
 * unit by walking a list that must be sorted by falling factor. The view history is a list plus
 * the active index in property 8, and each change to the list has to leave that index on an
 * existing view.
 */
#include "document/TQClass_GraphicPage.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ProjectionParams)
QUARVO_CLASS_IMPL(TQClass_ProjectionUnit)
QUARVO_CLASS_IMPL(TQClass_ProjectionUnits)
QUARVO_CLASS_IMPL(TQClass_PageView)
QUARVO_CLASS_IMPL(TQClass_PageViews)
QUARVO_CLASS_IMPL(TQClass_GraphicPage)

// ---- the projection ----

void TQClass_ProjectionParams::InitProperties() {
    inherited::InitProperties();
    // A default is written only when InitProperty answers true, so a value that is already there
    // is kept.
    if (InitProperty<TQ_PropertyInt32>(1)) SetPaperPosX(0);
    if (InitProperty<TQ_PropertyInt32>(2)) SetPaperPosY(0);
    if (InitProperty<TQ_PropertyReal>(3)) SetWorldPosX(0);
    if (InitProperty<TQ_PropertyReal>(4)) SetWorldPosY(0);
    if (InitProperty<TQ_PropertyReal>(5)) SetScaleX(0.01);
    if (InitProperty<TQ_PropertyReal>(6)) SetScaleY(0.01);
    if (InitProperty<TQ_PropertyByte>(7)) SetXDirectionRight(true);
    if (InitProperty<TQ_PropertyByte>(8)) SetYDirectionDown(true);
    if (InitProperty<TQ_PropertyByte>(9)) SetUseProjection(false);
}

bool TQClass_ProjectionParams::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    // Refuses infinity as well as zero and not-a-number. A negative scale passes, because GetWX
    // and WorldToPage work with either sign.
    const auto usable = [](double AScale) { return std::isfinite(AScale) && AScale != 0; };
    if (usable(ScaleX()) && usable(ScaleY())) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 5109;
    ValidInfo.ErrorMessage = GetText(5109);
    return false;
}

void TQClass_ProjectionUnit::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetPVReal(1, 0);
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
}

// The sort by SortDown goes by this value, so a unit's factor must be set before its list is
// sorted.
QVariant TQClass_ProjectionUnit::GetSortValue() const {
    return ProjectionUnitFactor();
}

void TQClass_ProjectionUnits::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ProjectionUnit::Class());
}

// GetKoordTxt takes the first unit that fits, so units read in another order would give the wrong
// unit without this sort.
void TQClass_ProjectionUnits::AfterInitProperties() {
    inherited::AfterInitProperties();
    SortDown(false);
}

void TQClass_ProjectionUnits::AddUnit(double AFactor, const QString& AName) {
    auto* unit = AddClassToCollection<TQClass_ProjectionUnit>();
    unit->SetPVReal(1, AFactor);
    unit->SetPVString(2, AName);
    SortDown(false);
}

// ---- the views ----

void TQClass_PageView::InitProperties() {
    inherited::InitProperties();
    // No defaults are given here; the code that adds a view fills in all three values, as AddView
    // and the page's InitProperties do.
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyInt32>(2);
    InitProperty<TQ_PropertyReal>(3);
}

void TQClass_PageViews::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_PageView::Class());
}

bool TQClass_PageViews::AddView(qint32 CenterX, qint32 CenterY, double Zoom) {
    if (Count() > 0) {
        const TQClass_PageView* last = ViewAt(Count() - 1);
        // Compares with the newest view only, so a view that occurs further back is added again.
        // The zoom must match exactly.
        if (last && last->CenterX() == CenterX && last->CenterY() == CenterY && last->Zoom() == Zoom) return false;
    }
    // Making room before the append keeps the list at 16: with 16 views the oldest is freed, 15
    // remain and the new one becomes the last. All indexes move down by one, which is why the page
    // sets its active index again afterwards.
    if (Count() > MaxViews - 1) AtFree(0);
    auto* view = AddClassToCollection<TQClass_PageView>();
    view->SetPVInt32(1, CenterX);
    view->SetPVInt32(2, CenterY);
    view->SetPVReal(3, Zoom);
    return true;
}

// ---- the page ----

void TQClass_GraphicPage::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_PageParams::Class(), 1);
    InitQuarvoClass(TQClass_ProjectionParams::Class(), 2);
    if (InitQuarvoClass(TQClass_ProjectionUnits::Class(), 3)) PositionUnits()->AddUnit(100, QString());
    if (InitQuarvoClass(TQClass_ProjectionUnits::Class(), 4)) {
        TQClass_ProjectionUnits* units = SizeUnits();
        units->AddUnit(100000, QStringLiteral("km"));
        units->AddUnit(100, QStringLiteral("m"));
        units->AddUnit(1, QStringLiteral("cm"));
    }
    if (InitProperty<TQ_PropertyReal>(5)) SetPVReal(5, 100);
    if (InitProperty<TQ_PropertyString>(6)) SetPVString(6, QStringLiteral("cm"));
    const bool newViews = InitQuarvoClass(TQClass_PageViews::Class(), 7);
    if (newViews) {
        auto* view = PageViews()->AddClassToCollection<TQClass_PageView>();
        // The page parameters in slot 1 must be set up before this point, because the first view
        // is centred on half their page size.
        const TQClass_PageParams* params = PageParams();
        view->SetPVInt32(1, params->PageSizeX() / 2);
        view->SetPVInt32(2, params->PageSizeY() / 2);
        view->SetPVReal(3, 1);
    }
    // A new history also resets an index that was already stored, since that index belonged to
    // another list.
    if (InitProperty<TQ_PropertyByte>(8) || newViews) SetPVByte(8, 0);
    const int viewCount = PageViews()->Count();
    // Lowers an index beyond the end to the last view: 5 with 3 views becomes 2. The cast cannot
    // lose anything, because this branch needs a count no larger than the stored byte.
    if (GetPVByte(8) > 0 && GetPVByte(8) >= viewCount) SetPVByte(8, quint8(std::max(viewCount - 1, 0)));
}

void TQClass_GraphicPage::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

double TQClass_GraphicPage::GetWX(qint32 PX) const {
    const TQClass_ProjectionParams* p = ProjectionParams();
    // Subtracts in 64 bits, as two 32-bit positions far apart can differ by more than 32 bits
    // hold. With reference 100, scale 0.01 and world position 0, PX 350 gives 2.5 to the right and
    // -2.5 when the direction is reversed.
    const qint64 difference = p->XDirectionRight() ? qint64(PX) - p->PaperPosX() : qint64(p->PaperPosX()) - PX;
    return double(difference) * p->ScaleX() + p->WorldPosX();
}

double TQClass_GraphicPage::GetWY(qint32 PY) const {
    const TQClass_ProjectionParams* p = ProjectionParams();
    const qint64 difference = p->YDirectionDown() ? qint64(PY) - p->PaperPosY() : qint64(p->PaperPosY()) - PY;
    return double(difference) * p->ScaleY() + p->WorldPosY();
}

namespace {

// PaperPos ± (World − WorldPos) / Scale to the nearest integer (halves to even), saturated; a scale of 0 gives the
// reference point.
qint32 WorldToPage(qint32 APaperPos, double AWorld, double AWorldPos, double AScale, bool AForward) {
    if (AScale == 0) return APaperPos;
    // The step count is rounded before the reference is added, so a half goes the same way
    // whatever the reference is. World 1.25 at scale 0.5 is 2.5 steps, rounded to 2; from
    // reference 1 that gives 3, where rounding the sum 3.5 would give 4.
    const double steps = std::nearbyint((AWorld - AWorldPos) / AScale);
    return RoundToInt32(AForward ? APaperPos + steps : APaperPos - steps);
}

} // namespace

qint32 TQClass_GraphicPage::GetPX(double WX) const {
    const TQClass_ProjectionParams* p = ProjectionParams();
    return WorldToPage(p->PaperPosX(), WX, p->WorldPosX(), p->ScaleX(), p->XDirectionRight());
}

qint32 TQClass_GraphicPage::GetPY(double WY) const {
    const TQClass_ProjectionParams* p = ProjectionParams();
    return WorldToPage(p->PaperPosY(), WY, p->WorldPosY(), p->ScaleY(), p->YDirectionDown());
}

QString TQClass_GraphicPage::GetKoordTxt(qint32 APCoord, double AWCoord, const TQClass_ProjectionUnits* UnitDefs) const {
    QString unitName = DefaultUnitName();
    double value = 0;
    if (ProjectionParams()->UseProjection()) {
        value = AWCoord;
        const int count = UnitDefs ? UnitDefs->Count() : 0;
        const TQClass_ProjectionUnit* chosen = nullptr;
        // The comparison is strict and uses the absolute value, so negative coordinates choose the
        // same unit. With the default size units 250000 becomes 2.5 km, while exactly 100 is not
        // above the factor of "m" and stays 100 cm.
        for (int i = 0; i < count && !chosen; ++i)
            if (const TQClass_ProjectionUnit* unit = UnitDefs->UnitAt(i); unit && unit->ProjectionUnitFactor() < std::abs(AWCoord))
                chosen = unit;
        // Values no larger than the smallest factor, zero included, end up here. With a null or
        // empty unit list the world value is shown unscaled with the default unit name.
        if (!chosen && count > 0) chosen = UnitDefs->UnitAt(count - 1);
        if (chosen) {
            value = AWCoord / chosen->ProjectionUnitFactor();
            unitName = chosen->ProjectionUnitName();
        }
    } else {
        // Page values are tenths of a millimetre, so the default factor of 100 turns 1234 into
        // 12.34 cm.
        value = APCoord / DefaultUnitFactor();
    }
    return Format(QStringLiteral(": %0.2f %s"), {value, unitName});
}

QString TQClass_GraphicPage::StatusText(quint16 ALabel, qint32 APCoord, double AWCoord,
                                        const TQClass_ProjectionUnits* UnitDefs) const {
    return QLatin1Char(' ') + GetText(ALabel) + GetKoordTxt(APCoord, AWCoord, UnitDefs);
}

QString TQClass_GraphicPage::GetPosXTxt() const {
    const quint16 label = ObjPosPoint.ObjPointType == TQL_ObjPType::PPT_Curs ? 1247 : 1249;
    return StatusText(label, ObjPosPoint.ObjPointX1, ObjPosPoint.ObjPointWX1, PositionUnits());
}

QString TQClass_GraphicPage::GetPosYTxt() const {
    const quint16 label = ObjPosPoint.ObjPointType == TQL_ObjPType::PPT_Curs ? 1248 : 1250;
    return StatusText(label, ObjPosPoint.ObjPointY1, ObjPosPoint.ObjPointWY1, PositionUnits());
}

QString TQClass_GraphicPage::GetWideXTxt() const {
    quint16 label = 1242;
    switch (ObjPosPoint.ObjPointType) {
    // A cursor position has no extent, so the text stays empty. A circle has one extent, shown
    // here, and GetWideYTxt leaves its text empty.
    case TQL_ObjPType::PPT_Curs: return QString();
    case TQL_ObjPType::PPT_Line: label = 1244; break;
    case TQL_ObjPType::PPT_Circ: label = 1246; break;
    case TQL_ObjPType::PPT_Rect: break;
    }
    return StatusText(label, ObjPosPoint.ObjPointX2, ObjPosPoint.ObjPointWX2, SizeUnits());
}

QString TQClass_GraphicPage::GetWideYTxt() const {
    quint16 label = 1243;
    switch (ObjPosPoint.ObjPointType) {
    case TQL_ObjPType::PPT_Curs:
    case TQL_ObjPType::PPT_Circ: return QString();
    case TQL_ObjPType::PPT_Line: label = 1245; break;
    case TQL_ObjPType::PPT_Rect: break;
    }
    return StatusText(label, ObjPosPoint.ObjPointY2, ObjPosPoint.ObjPointWY2, SizeUnits());
}

QString TQClass_GraphicPage::GetPagePosXTxt(qint32 PosX) const {
    return StatusText(1249, PosX, GetWX(PosX), PositionUnits());
}

QString TQClass_GraphicPage::GetPagePosYTxt(qint32 PosY) const {
    return StatusText(1250, PosY, GetWY(PosY), PositionUnits());
}

QString TQClass_GraphicPage::GetPageSizeXTxt(qint32 SizeX) const {
    return StatusText(1242, SizeX, GetWX(SizeX), PositionUnits());
}

QString TQClass_GraphicPage::GetPageSizeYTxt(qint32 SizeY) const {
    return StatusText(1243, SizeY, GetWY(SizeY), PositionUnits());
}

// The cut comes first, so the list's duplicate check compares with the active view. With 5 views
// and index 2 active, views 3 and 4 go and the new one becomes index 3. If the view is refused as
// a duplicate, index 2 stays active.
void TQClass_GraphicPage::AddView(qint32 CenterX, qint32 CenterY, double Zoom) {
    TQClass_PageViews* views = PageViews();
    while (views->Count() > 0 && ActivePageView() < views->Count() - 1) views->AtFree(views->Count() - 1);
    views->AddView(CenterX, CenterY, Zoom);
    SetPVByte(8, quint8(std::max(views->Count() - 1, 0)));
}

bool TQClass_GraphicPage::DeliverView(int Index, qint32& CenterX, qint32& CenterY, double& Zoom) {
    const TQClass_PageView* view = PageViews()->ViewAt(Index);
    // Leaves the active index and the output values untouched when there is no view.
    if (!view) return false;
    SetPVByte(8, quint8(Index));
    CenterX = view->CenterX();
    CenterY = view->CenterY();
    Zoom = view->Zoom();
    return true;
}

bool TQClass_GraphicPage::GetViewPrev(qint32& CenterX, qint32& CenterY, double& Zoom) {
    if (ActivePageView() == 0) return false;
    return DeliverView(ActivePageView() - 1, CenterX, CenterY, Zoom);
}

bool TQClass_GraphicPage::GetViewNext(qint32& CenterX, qint32& CenterY, double& Zoom) {
    // An empty history is covered too: the count less one is -1, so index 0 already counts as the
    // end.
    if (ActivePageView() >= PageViews()->Count() - 1) return false;
    return DeliverView(ActivePageView() + 1, CenterX, CenterY, Zoom);
}

qint32 PixelsToPage(qint32 Dpi, qint32 Pixels) {
    // An inch is 254 tenths of a millimetre. Rounding makes the way there and back inexact: at 96
    // dpi 100 tenths become 38 pixels, and 38 pixels become 101 tenths.
    return MulDiv(Pixels, 254, Dpi);
}

qint32 PageToPixels(qint32 Dpi, qint32 Tenths) {
    return MulDiv(Tenths, Dpi, 254);
}

} // namespace quarvo
