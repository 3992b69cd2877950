/*
 * Sets up the stored values of an element's position object and works out how the element follows
 * a change of the page size. Anchors and coordinate origin are stored as plain byte codes; small
 * tables split each into a horizontal and a vertical part, and the rest of the code works on those
 * parts. CalculatePositionWithOrigin joins the two: the anchors choose between moving, stretching
 * and following the origin, and the origin then scales the shift. Codes outside the tables fall
 * back to a neutral result instead of raising.
 */
#include "document/TQ_GraphicBasic.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "document/TQ_Interfaces.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GraphicBasic)
QUARVO_CLASS_IMPL(TQFrame_BasicRectPos)
QUARVO_CLASS_IMPL(TQFrame_SimpeGroupPos)
QUARVO_CLASS_IMPL(TQFrame_ComplexGroupPos)

namespace {

// The two parts of a coordinate origin: horizontal and vertical reference of the element.
enum class TOriginPart : quint8 { Start, Center, End, None };

struct TOriginParts {
    TOriginPart Horizontal;
    TOriginPart Vertical;
};

// Codes 0 to 8 form a grid read row by row, column + 3 * row: 5 is column 2, row 1, so right and
// centre. Codes 9 to 14 fix one direction and leave the other None, which answers false to all
// three questions about that direction.
TOriginParts PartsOfOrigin(quint8 AOrigin) {
    using enum TOriginPart;
    switch (AOrigin) {
    case 0: return {Start, Start};
    case 1: return {Center, Start};
    case 2: return {End, Start};
    case 3: return {Start, Center};
    case 4: return {Center, Center};
    case 5: return {End, Center};
    case 6: return {Start, End};
    case 7: return {Center, End};
    case 8: return {End, End};
    case 9: return {Center, None};
    case 10: return {None, Center};
    case 11: return {Start, None};
    case 12: return {End, None};
    case 13: return {None, Start};
    case 14: return {None, End};
    default: return {None, None};
    }
}

// How one direction follows a change of the page size.
enum class TFollowKind : quint8 { Move, Stretch, Origin };

struct TFollow {
    TFollowKind Horizontal;
    TFollowKind Vertical;
};

// The cases are sums of the anchor bits left 1, top 2, right 4, bottom 8. 7 is left + top + right,
// so the width stretches while the vertical position follows the origin; 6 lacks the left bit, so
// the element moves with the right edge. 3 and every unlisted sum, such as 5, use the default.
TFollow FollowOfAnchors(quint8 AAnchors) {
    using enum TFollowKind;
    switch (AAnchors) {
    case 6: return {Move, Origin};
    case 7: return {Stretch, Origin};
    case 9: return {Origin, Move};
    case 11: return {Origin, Stretch};
    case 12: return {Move, Move};
    case 13: return {Stretch, Move};
    case 14: return {Move, Stretch};
    case 15: return {Stretch, Stretch};
    default: return {Origin, Origin};
    }
}

// The shift of the position for one direction; the stretch is handled by the caller.
int PositionShift(TFollowKind AKind, TOriginPart APart, int ADiff) {
    // A centred origin takes half the change under both kinds, so 100 gives 50 and -5 gives -2.
    // With Origin, an End part takes the full change, while Start and None stay where they are.
    const bool centred = APart == TOriginPart::Center;
    switch (AKind) {
    case TFollowKind::Move: return centred ? ADiff / 2 : ADiff;
    case TFollowKind::Origin: return centred ? ADiff / 2 : APart == TOriginPart::End ? ADiff : 0;
    default: return 0;
    }
}

// Indexed by TGraphicAnchorType, so the order must follow that enum; the assertion below checks
// the number of entries, not their order. Entry 0 (left + top) is also the fallback.
constexpr quint8 AnchorValues[] = {3, 11, 9, 7, 15, 13, 6, 14, 12};
static_assert(std::size(AnchorValues) == size_t(TGraphicAnchorType::at_RightBottom) + 1);

} // namespace

void TQClass_GraphicBasic::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetIdent(TQL_OType::QLOT_GraphicBasic);
    if (InitProperty<TQ_PropertyByte>(2)) SetSelected(false);
    if (InitProperty<TQ_PropertyByte>(3)) SetLayer(0);
    // 31 = 1 + 2 + 4 + 8 + 16: deletable in a group, movable and scalable in both directions,
    // neither fixed nor unselectable.
    if (InitProperty<TQ_PropertyWord16>(4)) SetStyle(31);
    for (int ident = 5; ident <= 8; ++ident)
        if (InitProperty<TQ_PropertyInt32>(ident)) SetPVInt32(ident, 0);
    if (InitProperty<TQ_PropertyInt32>(9)) SetMinXWide(-1);
    if (InitProperty<TQ_PropertyInt32>(10)) SetMinYWide(-1);
    for (int ident = 11; ident <= 14; ++ident)
        if (InitProperty<TQ_PropertyReal>(ident)) SetPVReal(ident, 0);
    if (InitProperty<TQ_PropertyInt32>(15)) SetBasePX(0);
    if (InitProperty<TQ_PropertyInt32>(16)) SetBasePY(0);
    if (InitProperty<TQ_PropertyString>(17)) SetElementName(QString());
    // Left + top, which together with origin 0 leaves a new element in place when the page size
    // changes.
    if (InitProperty<TQ_PropertyByte>(18)) SetAnchors(3);
    if (InitProperty<TQ_PropertyByte>(19)) SetAnchorDynamic(false);
    if (InitProperty<TQ_PropertyByte>(20)) SetCoordinateOrigin(0);
}

QString TQClass_GraphicBasic::GetUserClassName() const {
    return GetText(1256);
}

void TQClass_GraphicBasic::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8971);
}

void TQClass_GraphicBasic::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

TQ_QuarvoClass TQClass_GraphicBasic::GetFrameClass(TQ_Quarvo*) const {
    IQuarvoGraphicElementar* element = nullptr;
    if (ParentSupports(element)) return element->GetPositionFrameClass();
    return TQFrame_BasicRectPos::Class();
}

// Right and Bottom are taken as sizes: {10, 20, 100, 50} puts the right edge at 110, so a
// rectangle of edges must be converted first.
void TQClass_GraphicBasic::SetElementRectangle(const TRect& Value) {
    SetXPos(Value.Left);
    SetYPos(Value.Top);
    SetXWide(Value.Right);
    SetYWide(Value.Bottom);
}

void TQClass_GraphicBasic::SetAnchorBit(quint8 ABit, bool Value) {
    // The complement is computed as int, hence the cast back to a byte: clearing 4 in 7 leaves 3.
    SetAnchors(Value ? quint8(Anchors() | ABit) : quint8(Anchors() & ~ABit));
}

TGraphicAnchorType TQClass_GraphicBasic::AnchorType() const {
    const quint8 anchors = Anchors();
    for (size_t i = 0; i < std::size(AnchorValues); ++i)
        if (AnchorValues[i] == anchors) return static_cast<TGraphicAnchorType>(i);
    return TGraphicAnchorType::at_LeftTop;
}

quint8 TQClass_GraphicBasic::AnchorsOfType(TGraphicAnchorType Value) {
    const auto index = size_t(Value);
    return index < std::size(AnchorValues) ? AnchorValues[index] : AnchorValues[0];
}

void TQClass_GraphicBasic::SetAnchorType(TGraphicAnchorType Value) {
    SetAnchors(AnchorsOfType(Value));
}

bool TQClass_GraphicBasic::OriginIsLeft(quint8 AOrigin) {
    return PartsOfOrigin(AOrigin).Horizontal == TOriginPart::Start;
}

bool TQClass_GraphicBasic::OriginIsCenterX(quint8 AOrigin) {
    return PartsOfOrigin(AOrigin).Horizontal == TOriginPart::Center;
}

bool TQClass_GraphicBasic::OriginIsRight(quint8 AOrigin) {
    return PartsOfOrigin(AOrigin).Horizontal == TOriginPart::End;
}

bool TQClass_GraphicBasic::OriginIsTop(quint8 AOrigin) {
    return PartsOfOrigin(AOrigin).Vertical == TOriginPart::Start;
}

bool TQClass_GraphicBasic::OriginIsCenterY(quint8 AOrigin) {
    return PartsOfOrigin(AOrigin).Vertical == TOriginPart::Center;
}

bool TQClass_GraphicBasic::OriginIsBottom(quint8 AOrigin) {
    return PartsOfOrigin(AOrigin).Vertical == TOriginPart::End;
}

// Code 5 (right, centre) becomes 12, and 13, which has no horizontal part, becomes OriginNone.
// Applying it again changes nothing, since 9, 11 and 12 map to themselves.
quint8 TQClass_GraphicBasic::RemoveOriginY(quint8 AOrigin) {
    switch (PartsOfOrigin(AOrigin).Horizontal) {
    case TOriginPart::Start: return 11;
    case TOriginPart::End: return 12;
    case TOriginPart::Center: return 9;
    default: return OriginNone;
    }
}

quint8 TQClass_GraphicBasic::RemoveOriginX(quint8 AOrigin) {
    switch (PartsOfOrigin(AOrigin).Vertical) {
    case TOriginPart::Start: return 13;
    case TOriginPart::End: return 14;
    case TOriginPart::Center: return 10;
    default: return OriginNone;
    }
}

void TQClass_GraphicBasic::CalculatePositionWithOrigin(int XDiff, int YDiff) {
    const TFollow follow = FollowOfAnchors(Anchors());
    const TOriginParts origin = PartsOfOrigin(CoordinateOrigin());
    // A stretch changes the size alone and ignores the origin. With anchors 7, origin 4 and a
    // growth of 100 by 50, XWide gains 100, XPos stays, and YPos gains 25.
    if (follow.Horizontal == TFollowKind::Stretch)
        SetXWide(XWide() + XDiff);
    else
        SetXPos(XPos() + PositionShift(follow.Horizontal, origin.Horizontal, XDiff));
    if (follow.Vertical == TFollowKind::Stretch)
        SetYWide(YWide() + YDiff);
    else
        SetYPos(YPos() + PositionShift(follow.Vertical, origin.Vertical, YDiff));
}

} // namespace quarvo
