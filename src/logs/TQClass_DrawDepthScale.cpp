/*
 * Draws up the depth scale column's settings and works out which ticks and labels a page shows.
 * The settings form a tree of axis range, label text and view below the element. For each page
 * CalcScalePageRange clips the page's depth range, chooses the step and stores the first and last
 * tick index along with the values that LabelValue, LabelText and LabelDepth read, so it has to
 * run before them. CalcDraw runs the same calculation over the pages of the master element to find
 * the longest label and sizes the column from it.
 */
#include "logs/TQClass_DrawDepthScale.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "graphics/TWO_System.h"
#include "logs/QuarvoDepthColumns.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxis.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_Line.h"
#include "runtime/Q3_TCConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DepthScaleAxis)
QUARVO_CLASS_IMPL(TQClass_DepthScaleText)
QUARVO_CLASS_IMPL(TQClass_DepthScaleGraphic)
QUARVO_CLASS_IMPL(TQClass_DepthScale)
QUARVO_CLASS_IMPL(TQClass_DrawDepthScale)

namespace {

constexpr quint16 TextDepthScale = 1214;
// The elevation that a site object holds when it has none.
constexpr double NoElevation = 9999;

// A tick index from a real: truncated toward zero and held inside the 32-bit range, so that a step far too small
// for the page gives a huge count of ticks (which the page then refuses) instead of an overflow.
qint32 TruncIndex(double AValue) {
    // std::clamp lets a NaN through, and casting it to an integer is undefined, so it is caught
    // first.
    if (std::isnan(AValue)) return 0;
    constexpr double Limit = 1e9;
    return qint32(std::trunc(std::clamp(AValue, -Limit, Limit)));
}

} // namespace

// ---- the axis range ----

void TQClass_DepthScaleAxis::InitProperties() {
    inherited::InitProperties();
    // In all the InitProperties methods here a default is written only when the init call returns
    // true, so other values are left alone.
    if (InitProperty<TQ_PropertyByte>(1)) SetDirection(TDepthScaleDirection::dsc_down);
    if (InitProperty<TQ_PropertyByte>(2)) SetUserRange(false);
    InitProperty<TQ_PropertyReal>(3);
    InitProperty<TQ_PropertyReal>(4);
    if (InitProperty<TQ_PropertyReal>(5)) SetStep(1);
    InitProperty<TQ_PropertyByte>(6);
    if (InitProperty<TQ_PropertyByte>(8)) SetUseAnzahlHaupt(false);
    if (InitProperty<TQ_PropertyByte>(9)) SetAnzahlHaupt(2);
    if (InitProperty<TQ_PropertyByte>(10)) SetUseObjectAngle(false);
    if (InitProperty<TQ_PropertyByte>(11)) SetStartByNull(false);
    if (InitProperty<TQ_PropertyByte>(12)) SetCrossSectionHeight(false);
    if (InitProperty<TQ_PropertyByte>(13)) SetScaleAxisUnit(TScaleUnit::su_m);
}

QString TQClass_DepthScaleAxis::GetUserClassName() const {
    return GetText(1281);
}

// The upper height becomes the start of the range, because an absolute axis turns heights into
// depths by subtracting them from the elevation. With elevation 100, heights 90 and 60 become
// depths 10 and 40, in ascending order as the clipping needs them.
void TQClass_DepthScaleAxis::CheckCrossSectionHeight(double ASectionMinHeight, double ASectionMaxHeight) {
    SetUserRange(true);
    SetRangeFrom(ASectionMaxHeight);
    SetRangeTo(ASectionMinHeight);
}

// ---- the label texts ----

void TQClass_DepthScaleText::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetTickOrientation(TDepthScaleTickOrientation::dsto_right);
    if (InitProperty<TQ_PropertyByte>(2)) SetAnzKomma(1);
    InitQuarvoClass(TQClass_Font::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetStartValueAtTop(false);
}

QString TQClass_DepthScaleText::GetUserClassName() const {
    return GetText(1118);
}

void TQClass_DepthScaleText::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    if (!GetFontPasteClipboardInfo(*this, ClipboardClass, ClipboardInfo))
        inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
}

void TQClass_DepthScaleText::ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) {
    // The font gets the first chance at the pasted object; whatever it does not take goes to the
    // base class.
    if (!PasteFontFromClipboard(ClipClass, InsertOption, Schriftart(), true))
        inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

TQClass_Font* TQClass_DepthScaleText::Schriftart() const {
    return GetObjectAs<TQClass_Font>(3);
}

// ---- the view ----

void TQClass_DepthScaleGraphic::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawType(TDepthScaleDrawType::dsdt_simple);
    if (InitProperty<TQ_PropertyByte>(2)) SetRectangleWidth(10);
    InitQuarvoClass(TQClass_Line::Class(), 3);
    InitQuarvoClass(TQClass_TickLine::Class(), 4, 1);
    if (InitQuarvoClass(TQClass_TickLine::Class(), 5, 2))
        if (TQClass_TickLine* tick = HelpTick()) tick->SetTickLength(15);
}

QString TQClass_DepthScaleGraphic::GetUserClassName() const {
    return GetText(1117);
}

TQClass_Line* TQClass_DepthScaleGraphic::AxisLine() const {
    return GetObjectAs<TQClass_Line>(3);
}

TQClass_TickLine* TQClass_DepthScaleGraphic::MainTick() const {
    return GetObjectAs<TQClass_TickLine>(4);
}

TQClass_TickLine* TQClass_DepthScaleGraphic::HelpTick() const {
    return GetObjectAs<TQClass_TickLine>(5);
}

// ---- the settings ----

void TQClass_DepthScale::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DepthScaleAxis::Class(), 1, 1);
    InitQuarvoClass(TQClass_DepthScaleText::Class(), 2, 2);
    InitQuarvoClass(TQClass_DepthScaleGraphic::Class(), 3, 3);
}

QString TQClass_DepthScale::GetUserClassName() const {
    return GetText(2494);
}

TQClass_DepthScaleAxis* TQClass_DepthScale::Axis() const {
    return GetObjectAs<TQClass_DepthScaleAxis>(1);
}

TQClass_DepthScaleText* TQClass_DepthScale::Text() const {
    return GetObjectAs<TQClass_DepthScaleText>(2);
}

TQClass_DepthScaleGraphic* TQClass_DepthScale::Graphic() const {
    return GetObjectAs<TQClass_DepthScaleGraphic>(3);
}

// ---- the element: life cycle and identity ----

void TQClass_DrawDepthScale::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_DepthScale::Class(), 2, 2);
}

void TQClass_DrawDepthScale::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The identity is stored in the basic settings, which exist only after InitProperties has
    // created them.
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawDepthScale);
}

QString TQClass_DrawDepthScale::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetText(TextDepthScale) : name;
}

void TQClass_DrawDepthScale::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_Quarvo* TQClass_DrawDepthScale::TreeViewUI_DefaultClass() const {
    return DrawParam()->Axis();
}

QString TQClass_DrawDepthScale::GetObjName() const {
    return GetText(TextDepthScale);
}

TQ_Quarvo* TQClass_DrawDepthScale::GraphicProperties() const {
    return DrawParam();
}

TQClass_DepthScale* TQClass_DrawDepthScale::DrawParam() const {
    return GetObjectAs<TQClass_DepthScale>(2);
}

// ---- the page range and the labels ----

QString TQClass_DrawDepthScale::AxisUnitSymbol() const {
    const auto& symbols = ScaleUnitNames();
    // A unit beyond the list of names is read as the last name instead of running past the end.
    return symbols[std::min(size_t(DrawParam()->Axis()->ScaleAxisUnit()), symbols.size() - 1)];
}

double TQClass_DrawDepthScale::OutScale() {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    // 0 stands for a missing scale; CalcScalePageRange rejects it along with a NaN.
    return scale ? scale->GetGraphicOutScaleUCS(AxisUnitSymbol()) : 0;
}

// Takes the page's depth range and vertical offset and narrows them in place. True means that the
// page lies outside the user range. False is also returned when there is no usable scale, in which
// case FPageReady is not set, so callers clear it beforehand and test PageTicksUsable as well.
bool TQClass_DrawDepthScale::CalcScalePageRange(double& APageStart, double& APageEnd, int& APageOffset) {
    TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return false;
    const double s = OutScale();
    if (!(s > 0)) return false;
    const TQClass_DepthScaleAxis* axis = DrawParam()->Axis();
    FElevation = DATA_GetOverAllElevation();
    const double e = FElevation;

    if (scale->UseAngleInGraphic())
        UsedFactor = 1;
    else if (axis->UseObjectAngle())
        UsedFactor = scale->AngleFactor;
    // The factor scales the tick indices below, so zero, negative and NaN values fall back to 1.
    if (!(UsedFactor > 0)) UsedFactor = 1;

    UsedStep = 1;
    TQClass_GraphicElementar* master = CALC_GetMaster();
    const double pageLength = master ? master->GetPageMeter() : GetBasic()->YWide() * s;
    if (axis->UseAnzahlHaupt()) {
        // a stored count of 0 divides by zero inside the interval: it counts as one division
        const int count = std::max(1, int(axis->AnzahlHaupt()));
        // The step comes from dividing the page length into the wanted number of parts. If that
        // fails, the step is 1 and the labels are rounded to whole numbers.
        try {
            CalcAxisInterval(0, pageLength * UsedFactor, count, UsedStep, RoundToRange);
        } catch (const std::exception&) {
            UsedStep = 1;
            RoundToRange = 0;
        }
    } else {
        UsedStep = axis->Step();
    }
    // The step is a divisor from here on, so a zero, negative or infinite one is replaced by 1.
    if (!(UsedStep > 0) || !std::isfinite(UsedStep)) UsedStep = 1;

    const TDepthScaleDirection direction = axis->Direction();
    // Absolute labels count down from the multiple of the step next to the elevation on the side
    // of zero. Elevation 123.4 with step 5 gives trunc(24.68) * 5 = 120.
    StartNN = direction == TDepthScaleDirection::dsc_absolute ? std::trunc(e / UsedStep) * UsedStep : 0;

    bool outside = false;
    if (axis->UserRange()) {
        // The free space above and below the page's range is converted into depth, because a user
        // range may extend the scale into it. An offset of 50 units at 0.1 per unit allows 5 more
        // above.
        const double above = APageOffset * s;
        const double below = (GetBasic()->YWide() - DelphiRound((APageEnd - APageStart) / s) - APageOffset) * s;
        double a = axis->RangeFrom();
        double b = axis->RangeTo();
        // The user's bounds are turned into depths before they are compared with the page: an
        // upward axis flips the sign, an absolute one measures from the elevation.
        if (direction == TDepthScaleDirection::dsc_up) {
            a = -a;
            b = -b;
        } else if (direction == TDepthScaleDirection::dsc_absolute) {
            a = e - a;
            b = e - b;
        }
        // A range that merely touches the page's end counts as outside, since it would have no
        // length.
        outside = b <= APageStart - above || a >= APageEnd + below;
        if (!outside) {
            const double start = std::max(a, APageStart - above);
            APageEnd = std::min(b, APageEnd + below);
            // The offset follows the moved start and must be computed while APageStart still holds
            // the old value. A start moved 2 deeper at 0.1 per unit shifts the offset by 20.
            APageOffset += int(DelphiRound((start - APageStart) / s));
            APageStart = start;
        }
    } else if (APageStart < 0 && axis->StartByNull()) {
        // The part above zero is cut off and the offset moves down by its height: a start of -3 at
        // 0.1 per unit adds 30.
        APageOffset += int(DelphiRound(std::fabs(APageStart) / s));
        APageStart = 0;
    }
    // Two extra ticks on either side make up for truncation toward zero and for absolute labels
    // that do not begin at depth 0. A range from 10 to 50 with step 5 gives indices 0 to 12, so
    // some ticks can lie outside the range.
    BegM = TruncIndex(APageStart * UsedFactor / UsedStep) - 2;
    EndM = TruncIndex(APageEnd * UsedFactor / UsedStep) + 2;
    FPageReady = true;
    return outside;
}

double TQClass_DrawDepthScale::LabelValue(qint32 AIndex) const {
    double multiple = double(AIndex) * UsedStep;
    if (DrawParam()->Axis()->UseAnzahlHaupt()) {
        try {
            // Multiplying by the step leaves binary residue, as in 3 * 0.1. RoundToRange belongs
            // to the calculated interval, so a step entered by the user is not rounded.
            multiple = RoundTo(multiple, RoundToRange);
        } catch (const std::exception&) {
            // a rounding position out of range leaves the multiple as it is
        }
    }
    return DrawParam()->Axis()->Direction() == TDepthScaleDirection::dsc_absolute ? StartNN - multiple : multiple;
}

QString TQClass_DrawDepthScale::LabelText(qint32 AIndex) const {
    const QString text = FloatToStrFixedLocal(LabelValue(AIndex), DrawParam()->Text()->AnzKomma());
    // An upward axis differs only in the text; LabelDepth still returns the positive depth of the
    // tick.
    return DrawParam()->Axis()->Direction() == TDepthScaleDirection::dsc_up ? QStringLiteral("-") + text : text;
}

// Turns the label back into a depth. With elevation 123.4 and StartNN 120, index 2 at step 5 is
// labelled 110 and lies at depth 13.4.
double TQClass_DrawDepthScale::LabelDepth(qint32 AIndex) const {
    const double value = LabelValue(AIndex);
    return DrawParam()->Axis()->Direction() == TDepthScaleDirection::dsc_absolute ? FElevation - value : value;
}

int TQClass_DrawDepthScale::BandWidth() const {
    const TQClass_DepthScaleGraphic* graphic = DrawParam()->Graphic();
    return graphic->DrawType() == TDepthScaleDrawType::dsdt_rectangles ? int(graphic->RectangleWidth()) : 0;
}

// Goes through all pages so that the column has the same width on each of them. FPageReady is
// cleared before each page and at the end, because the range left over belongs to a measured page
// and not to the one being drawn.
int TQClass_DrawDepthScale::LongestLabelChars(TQClass_GraphicElementar& AMaster) {
    int longest = 0;
    const int pages = AMaster.CALC_GetPageCount();
    for (int page = 1; page <= pages; ++page) {
        double start = CALC_GetMasterDepthValue(AxisUnitSymbol(), AMaster.GetPageBeg(page));
        double end = CALC_GetMasterDepthValue(AxisUnitSymbol(), AMaster.GetPageEnd(page));
        int offset = AMaster.GetBasic()->YPos();
        FPageReady = false;
        if (CalcScalePageRange(start, end, offset) || !PageTicksUsable()) continue;
        // The loop stops as soon as the limit is reached, since longer labels would not change the
        // result.
        for (qint32 i = BegM; i <= EndM && longest < MaxLabelChars; ++i)
            longest = std::max(longest, int(LabelText(i).size()));
    }
    FPageReady = false;
    if (longest == 0) longest = MinLabelChars;
    return std::min(longest, MaxLabelChars);
}

// ---- calculation ----

void TQClass_DrawDepthScale::CalcDraw(TQuarvoDC*) {
    // The old screen area is registered before position and width change below.
    AddRectToUpdNew(ScreenRefreshRectangle);
    CalcOK = false;
    const int w0 = BandWidth();
    TQClass_GraphicBasic* basic = GetBasic();
    TQClass_GraphicElementar* master = CALC_GetMaster();
    const bool absolute = DrawParam()->Axis()->Direction() == TDepthScaleDirection::dsc_absolute;
    // The tests build on each other: the master must exist before its state is read, and it must
    // be calculated before its elevation counts.
    if (!master) {
        CalcError = CalcErrorNoFrameMaster;
    } else if (!master->CalcOK) {
        CalcError = CalcErrorMasterNotCalculated;
    } else if (absolute && master->DATA_GetElevation() == NoElevation) {
        CalcError = CalcErrorNoElevation;
    } else {
        CalcError = 0;
        if (INFO_GetScaleParams()) {
            const int chars = LongestLabelChars(*master);
            int w = 0;
            int h = 0;
            if (TQClass_Font* font = DrawParam()->Text()->Schriftart()) {
                const TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
                // The width is measured on a row of eights as long as the longest label, so the
                // column does not depend on the digits shown.
                GetTextExtend(*font, &world, QString(chars, QLatin1Char('8')), w, h);
            }
            ATextHigh = h;
            const int width = w0 + w + 20;
            // With the ticks on the left the right edge stays in place: position 100 and width 80
            // with a new width of 60 give position 120. This must happen before SetXWide, because
            // it needs the old width.
            if (DrawParam()->Text()->TickOrientation() == TDepthScaleTickOrientation::dsto_left)
                basic->SetXPos(basic->XPos() + basic->XWide() - width);
            basic->SetXWide(width);
        }
        CalcOK = true;
    }
    CalcWorldCoord();
    TQClass_DepthScaleGraphic* graphic = DrawParam()->Graphic();
    if (TQClass_TickLine* tick = graphic->MainTick()) {
        tick->DefaultLength = quint8(basic->XWide() - w0);
        // An automatic tick takes the default length, while a fixed one that is too long widens
        // the column. This comes after the text width is set, which would otherwise overwrite the
        // widening.
        if (tick->AutoLength())
            tick->SetTickLength(tick->DefaultLength);
        else if (basic->XWide() < w0 + tick->TickLength())
            basic->SetXWide(w0 + tick->TickLength());
    }
    if (TQClass_TickLine* tick = graphic->HelpTick()) {
        tick->DefaultLength = 15;
        if (tick->AutoLength())
            tick->SetTickLength(tick->DefaultLength);
        else if (basic->XWide() < w0 + tick->TickLength())
            basic->SetXWide(w0 + tick->TickLength());
    }
    // The base class runs last, when the column has its final width.
    inherited::CalcDraw();
}

void TQClass_DrawDepthScale::CheckStyle() {
    RemoveVerticalStyles(*this);
}

bool TQClass_DrawDepthScale::GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    DepthColumnMinWidth(AUserWide, ObjXWide, ObjYBeg, ObjYEnd);
    return true;
}

} // namespace quarvo
