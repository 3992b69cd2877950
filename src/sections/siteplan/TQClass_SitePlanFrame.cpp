/*
 * Holds the settings of the site plan's frame and symbol and draws the frame with its borders,
 * grid lines, edge ticks and coordinate labels. Each settings class creates numbered slots in
 * InitProperties, and the accessors fetch nested objects by the same numbers, so the two must
 * agree. GetElementList combines the settings with the world limits, the scale and the paper
 * position handed to it and adds the resulting lines and texts to one layer. It stores nothing
 * about the drawn elements, so the caller has to clear the layer before drawing again.
 */
#include "sections/siteplan/TQClass_SitePlanFrame.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_Interfaces.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "sections/siteplan/SitePlanSupport.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_SitePlanFrameOffset)
QUARVO_CLASS_IMPL(TQClass_SitePlanBorders)
QUARVO_CLASS_IMPL(TQClass_SitePlanGrid)
QUARVO_CLASS_IMPL(TQClass_SitePlanGridText)
QUARVO_CLASS_IMPL(TQClass_SitePlanFrame)
QUARVO_CLASS_IMPL(TQClass_SitePlanFrames)
QUARVO_CLASS_IMPL(TQClass_SitePlanSymbolType)
QUARVO_CLASS_IMPL(TQClass_SitePlanColorType)
QUARVO_CLASS_IMPL(TQClass_SitePlanSizeType)
QUARVO_CLASS_IMPL(TQClass_SitePlanSymbolParams)
QUARVO_CLASS_IMPL(TQClass_SitePlanSymbol)

namespace {

// Looked for among the parents: a frame inside such an object gets another help number and another
// frame class.
constexpr quint16 MapLayoutClassNumber = 884;

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Borders, grid, grid text

void TQClass_SitePlanBorders::InitProperties() {
    inherited::InitProperties();
    // The default is written just when InitProperty returns true, so a slot for which it returns
    // false keeps its value. The other InitProperties methods follow the same pattern.
    for (int i = 1; i <= 4; ++i)
        if (InitProperty<TQ_PropertyByte>(quint8(i))) SetPVBoolean(i, true);
    InitQuarvoClass(TQClass_Line::Class(), 5);
}

QString TQClass_SitePlanBorders::GetUserClassName() const {
    return GetText(1030);
}

TQClass_Line* TQClass_SitePlanBorders::BorderLine() const {
    return GetObjectAs<TQClass_Line>(5);
}

void TQClass_SitePlanGrid::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, true);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
    if (InitProperty<TQ_PropertyReal>(3)) SetPVReal(3, 1000);
    InitQuarvoClass(TQClass_Line::Class(), 4);
    InitProperty<TQ_PropertyByte>(5);
    if (InitProperty<TQ_PropertyInt16>(6)) SetPVInt16(6, 5);
}

QString TQClass_SitePlanGrid::GetUserClassName() const {
    return GetText(1479);
}

TQClass_Line* TQClass_SitePlanGrid::GridLine() const {
    return GetObjectAs<TQClass_Line>(4);
}

void TQClass_SitePlanGridText::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, true);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
    InitProperty<TQ_PropertyByte>(3);
    InitQuarvoClass(TQClass_Font::Class(), 4);
    InitProperty<TQ_PropertyByte>(5);
    InitProperty<TQ_PropertyByte>(6);
    // a frame stored before the four sides had their own settings keeps its labels
    static constexpr int OlderProperty[] = {2, 6, 2, 6, 1, 5, 1, 5};
    // The new slots 7 to 14 take their start values from the older ones, 7 from slot 2 and 8 from
    // slot 6, for example. Slots 1, 2, 5 and 6 must therefore be set up before this loop.
    for (int i = 0; i < 8; ++i)
        if (InitProperty<TQ_PropertyByte>(quint8(7 + i))) SetPVBoolean(7 + i, GetPVBoolean(OlderProperty[i]));
}

QString TQClass_SitePlanGridText::GetUserClassName() const {
    return GetText(1118);
}

TQClass_Font* TQClass_SitePlanGridText::Font() const {
    return GetObjectAs<TQClass_Font>(4);
}

// ---------------------------------------------------------------------------------------------------------------
// The frame

void TQClass_SitePlanFrame::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SitePlanBorders::Class(), 1);
    InitQuarvoClass(TQClass_SitePlanGrid::Class(), 2);
    InitQuarvoClass(TQClass_SitePlanGridText::Class(), 3);
    InitProperty<TQ_PropertyInt16>(4);
    InitProperty<TQ_PropertyInt16>(5);
}

void TQClass_SitePlanFrame::InitHelp() {
    inherited::InitHelp();
    const int help = HasAsParent(MapLayoutClassNumber) ? 10565 : 7460;
    SetHelpClassID(help);
    // The nested settings get the same help number as the frame, so that both show the same topic.
    for (TQ_Quarvo* child :
         {static_cast<TQ_Quarvo*>(Borders()), static_cast<TQ_Quarvo*>(Grid()), static_cast<TQ_Quarvo*>(GridText())})
        if (child) child->SetHelpClassID(help);
}

QString TQClass_SitePlanFrame::GetUserClassName() const {
    return GetText(1476);
}

TQ_QuarvoClass TQClass_SitePlanFrame::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (HasAsParent(MapLayoutClassNumber)) return TQFrame_SitePlanFrameOffset::Class();
    return inherited::GetFrameClass(ReferenzType);
}

TQClass_SitePlanBorders* TQClass_SitePlanFrame::Borders() const {
    return GetObjectAs<TQClass_SitePlanBorders>(1);
}

TQClass_SitePlanGrid* TQClass_SitePlanFrame::Grid() const {
    return GetObjectAs<TQClass_SitePlanGrid>(2);
}

TQClass_SitePlanGridText* TQClass_SitePlanFrame::GridText() const {
    return GetObjectAs<TQClass_SitePlanGridText>(3);
}

void TQClass_SitePlanFrame::GetElementList(TQClass_GraphicObjects* AList, int ALayer, double MinRE, double MaxRE,
                                           double MinHE, double MaxHE, double MapScale, double CoordFactor,
                                           bool SouthernHemisphere, int MapXPos, int MapYPos, int MapWidth,
                                           int MapHeight, int FrameOffsetX, int FrameOffsetY) {
    IQuarvoGraphic* graphic = nullptr;
    if (!AList || MapScale == 0 || !std::isfinite(MapScale) || !ParentSupports(graphic)) return;
    const TQClass_SitePlanBorders* borders = Borders();
    const TQClass_SitePlanGrid* grid = Grid();
    TQClass_SitePlanGridText* text = GridText();
    TQClass_Font* font = text->Font();

    // 1. the grid step
    double b = grid->GridStep();
    // With a step count the step is the smaller of the two whole-number results: 5 steps over 1000
    // by 730 give 200 and 146, so b is 146. It stays 0, and no grid is drawn, if the count is not
    // positive or a result does not fit.
    if (grid->UseStepCount()) {
        b = 0;
        if (grid->StepCount() > 0) {
            int bx = 0;
            int by = 0;
            if (PageRound((MaxRE - MinRE) / grid->StepCount(), bx) &&
                PageRound((MaxHE - MinHE) / grid->StepCount(), by))
                b = std::min(bx, by);
        }
    }
    // 2. the frame edges on paper
    const int left = MapXPos - FrameOffsetX;
    const int right = MapXPos + MapWidth + FrameOffsetX;
    const int top = MapYPos - FrameOffsetY;
    const int bottom = MapYPos + MapHeight + FrameOffsetY;
    // 3. the borders
    const TQClass_Line* borderLine = borders->BorderLine();
    if (borders->DrawTopBorder()) graphic->OBJECTS_AddLine(AList, left, top, right - left, 0, ALayer, borderLine);
    if (borders->DrawBottomBorder()) graphic->OBJECTS_AddLine(AList, left, bottom, right - left, 0, ALayer, borderLine);
    if (borders->DrawLeftBorder()) graphic->OBJECTS_AddLine(AList, left, top, 0, bottom - top, ALayer, borderLine);
    if (borders->DrawRightBorder()) graphic->OBJECTS_AddLine(AList, right, top, 0, bottom - top, ALayer, borderLine);
    // 4. the grid
    if (!(b > 0) || !std::isfinite(b)) return;
    const double f = MapScale / 10000;
    const TQClass_Line* gridLine = grid->GridLine();
    const auto label = [&](double AValue) {
        return FloatToStrF(AValue, TFloatFormat::ffFixed, 18, text->TextDecimals());
    };
    const auto addText = [&](int AX, int AY, const QString& AText, bool ARotate, quint16 ARotated, quint16 AAlign) {
        // All labels share one font object, so the angle has to be set before each text.
        font->SetFontAngle(ARotate ? 900 : 0);
        graphic->OBJECTS_AddText(AList, AX, AY, ALayer, AText, ARotate ? ARotated : AAlign, font);
    };
    // the number of steps of a direction, or -1 when there are too many (or it cannot be computed)
    const auto steps = [b](double AMin, double AMax, double& AStart) {
        // Starts at a multiple of the step, so lines fall on round values. From 1234 to 1650 with
        // step 100 the start is 1200 and the result 4, giving 1200 to 1600; the callers drop 1200
        // as outside. For -1 their loops do not run.
        AStart = std::trunc(AMin / b) * b;
        const double r = std::trunc((AMax - AStart) / b);
        if (!std::isfinite(r) || r >= MaxGridSteps || r < 0) return -1;
        return int(r);
    };
    // 5. lines of constant northing
    double start = 0;
    if (grid->DrawHorizontalGrid() || text->LeftGridText() || text->RightGridText()) {
        const int r = steps(MinHE, MaxHE, start);
        for (int i = 0; i <= r; ++i) {
            const double c = start + i * b - MinHE;
            int offset = 0;
            if (!PageRound(c * CoordFactor / f, offset)) continue;
            // Paper Y grows downwards, so the offset is taken from the lower edge of the map.
            const int y = MapYPos + MapHeight - offset;
            // Grid lines on the edge itself are left out, while ticks and labels there are kept.
            // Comparing sums instead of c with 0 treats a remainder too small to change MinHE as
            // lying on the edge.
            if (grid->DrawHorizontalGrid() && MinHE < MinHE + c && MinHE + c < MaxHE)
                graphic->OBJECTS_AddLine(AList, MapXPos, y, MapWidth, 0, ALayer, gridLine);
            if (!(MinHE <= MinHE + c && MinHE + c <= MaxHE)) continue;
            // For the southern hemisphere the values grow down the page, as in
            // CheckObjectInFinalPlan: with limits 1000 and 1500, the line at c = 100 is labelled
            // 1400 instead of 1100.
            const QString value = label(SouthernHemisphere ? MaxHE - c : MinHE + c);
            if (text->LeftGridText()) {
                graphic->OBJECTS_AddLine(AList, left - TickLength, y, TickLength, 0, ALayer, gridLine);
                // The text starts at the outer end of the tick. Row 0 passes the range check for a
                // positive minimum only when it lies on the lower edge; its label then gets bit 8,
                // which goes with a place above the point.
                addText(left - TickLength, y, value, text->LeftGridTextRotate(), 14, i == 0 ? 10 : 2);
            }
            if (text->RightGridText()) {
                graphic->OBJECTS_AddLine(AList, right, y, TickLength, 0, ALayer, gridLine);
                addText(right + TickLength, y, value, text->RightGridTextRotate(), 6, i == 0 ? 8 : 0);
            }
        }
    }
    // 6. lines of constant easting
    if (grid->DrawVerticalGrid() || text->TopGridText() || text->BottomGridText()) {
        // start is set anew here from the easting limits, before the loop uses it.
        const int r = steps(MinRE, MaxRE, start);
        for (int i = 0; i <= r; ++i) {
            const double c = start + i * b - MinRE;
            int offset = 0;
            if (!PageRound(c * CoordFactor / f, offset)) continue;
            const int x = MapXPos + offset;
            if (grid->DrawVerticalGrid() && MinRE < MinRE + c && MinRE + c < MaxRE)
                graphic->OBJECTS_AddLine(AList, x, MapYPos, 0, MapHeight, ALayer, gridLine);
            if (!(MinRE <= MinRE + c && MinRE + c <= MaxRE)) continue;
            const QString value = label(MinRE + c);
            if (text->TopGridText()) {
                graphic->OBJECTS_AddLine(AList, x, top - TickLength, 0, TickLength, ALayer, gridLine);
                addText(x, top - TickLength, value, text->TopGridTextRotate(), 8, 14);
            }
            if (text->BottomGridText()) {
                graphic->OBJECTS_AddLine(AList, x, bottom, 0, TickLength, ALayer, gridLine);
                addText(x, bottom + TickLength, value, text->BottomGridTextRotate(), 10, 6);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The frame list of a map layout

void TQClass_SitePlanFrames::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SitePlanFrame::Class());
}

QString TQClass_SitePlanFrames::GetUserClassName() const {
    return GetText(1476);
}

void TQClass_SitePlanFrames::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_SitePlanFrame::Class();
    CollectionOptions.PropsMsg = 201;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

// The result is null when the item is not a frame.
TQClass_SitePlanFrame* TQClass_SitePlanFrames::Frame(int Index) const {
    return dynamic_cast<TQClass_SitePlanFrame*>(CollectionItemClass(Index));
}

// ---------------------------------------------------------------------------------------------------------------
// The symbol

void TQClass_SitePlanSymbolType::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QStringLiteral("QUARDEF"));
    if (InitProperty<TQ_PropertyWord16>(2)) SetPVWord16(2, 17);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyString>(4);
    InitProperty<TQ_PropertyWord16>(5);
}

QString TQClass_SitePlanSymbolType::GetUserClassName() const {
    return GetText(1375);
}

void TQClass_SitePlanColorType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyByte>(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, true);
}

QString TQClass_SitePlanColorType::GetUserClassName() const {
    return GetText(1460);
}

void TQClass_SitePlanSizeType::InitProperties() {
    inherited::InitProperties();
    // The same size that SizeFromData falls back to.
    if (InitProperty<TQ_PropertyWord16>(1)) SetPVWord16(1, 20);
    if (InitProperty<TQ_PropertyWord16>(2)) SetPVWord16(2, 20);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyString>(4);
}

QString TQClass_SitePlanSizeType::GetUserClassName() const {
    return GetText(1461);
}

// Reads millimetres and returns tenths: "3" gives 30. Text that is no number, a value too large
// for the page range or a result below 2 gives 20, so 0.1 mm does not become a size of 1.
int TQClass_SitePlanSizeType::SizeFromData(const QString& AText) {
    constexpr int DefaultSize = 20;
    double millimetres = 0;
    int size = 0;
    if (!TryStrToFloat(AText.trimmed(), millimetres) || !PageRound(millimetres * 10, size) || size < 2)
        return DefaultSize;
    return size;
}

void TQClass_SitePlanSymbolParams::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Line::Class(), 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
}

QString TQClass_SitePlanSymbolParams::GetUserClassName() const {
    return GetText(1462);
}

TQClass_Line* TQClass_SitePlanSymbolParams::Line() const {
    return GetObjectAs<TQClass_Line>(1);
}

void TQClass_SitePlanSymbol::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SitePlanSymbolType::Class(), 1);
    InitQuarvoClass(TQClass_SitePlanColorType::Class(), 2);
    InitQuarvoClass(TQClass_SitePlanSizeType::Class(), 3);
    InitQuarvoClass(TQClass_SitePlanSymbolParams::Class(), 4);
}

void TQClass_SitePlanSymbol::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7456);
    for (TQ_Quarvo* child : {static_cast<TQ_Quarvo*>(SymbolType()), static_cast<TQ_Quarvo*>(ColorType()),
                             static_cast<TQ_Quarvo*>(SizeType()), static_cast<TQ_Quarvo*>(SymbolParams())})
        if (child) child->SetHelpClassID(7456);
    // The line is nested one level deeper than the children in the loop and needs its own call.
    if (SymbolParams() && SymbolParams()->Line()) SymbolParams()->Line()->SetHelpClassID(7456);
}

QString TQClass_SitePlanSymbol::GetUserClassName() const {
    return GetText(1061);
}

// The slot numbers of these four accessors must match those in InitProperties.
TQClass_SitePlanSymbolType* TQClass_SitePlanSymbol::SymbolType() const {
    return GetObjectAs<TQClass_SitePlanSymbolType>(1);
}

TQClass_SitePlanColorType* TQClass_SitePlanSymbol::ColorType() const {
    return GetObjectAs<TQClass_SitePlanColorType>(2);
}

TQClass_SitePlanSizeType* TQClass_SitePlanSymbol::SizeType() const {
    return GetObjectAs<TQClass_SitePlanSizeType>(3);
}

TQClass_SitePlanSymbolParams* TQClass_SitePlanSymbol::SymbolParams() const {
    return GetObjectAs<TQClass_SitePlanSymbolParams>(4);
}

} // namespace quarvo
