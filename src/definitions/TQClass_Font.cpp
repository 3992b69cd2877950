/*
 * Fills a font with default values, lets the objects that enclose it decide its display name and
 * frame, and converts its stored values into a style set, HTML tags, a QFont and a rotated text
 * box. The name and the frame share one test for rich text, so they agree inside a text output.
 * What these methods read and write lies in properties 1 to 12, reached by number, so a number
 * must keep its meaning across defaults, accessors and conversions. AfterInitProperties has the
 * last word on the character set, over the default written by InitProperties.
 */
#include "definitions/TQClass_Font.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_Property.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Font)
QUARVO_CLASS_IMPL(TQFrame_Font)
QUARVO_CLASS_IMPL(TQFrame_FontBasicOpaque)
QUARVO_CLASS_IMPL(TQFrame_FontBasicAngleHorAlign)
QUARVO_CLASS_IMPL(TQFrame_FontBasicSpecialAlign)
QUARVO_CLASS_IMPL(TQFrame_FontRTFOptions)

namespace {

// The owners, by class number, that choose a font's frame.
constexpr quint16 ChartPointLabelClassID = 337;
constexpr quint16 SitePlanSceneClassID = 296;
constexpr quint16 TimeAxisTextClassID = 388;
constexpr quint16 ReportCellDesignClassID = 371;
constexpr quint16 ReportFooterLineClassID = 912;
constexpr quint16 ReportLaborLineTextClassID = 506;
constexpr quint16 ReportHeaderClassID = 486;
constexpr quint16 LogTextClassID = 180;
constexpr quint16 UserTextClassID = 407;
constexpr quint16 ReportGrainConfigAClassID = 716;
constexpr quint16 ReportGrainConfigFClassID = 725;
// Property 8 (AsRTF) of the text parameters, item 1 of a text output.
constexpr int TextOutParamsIdent = 1;
constexpr int TextParamsAsRTFIdent = 8;

bool UnderAny(const TQ_Quarvo& AObject, std::initializer_list<quint16> AClassIDs) {
    return std::any_of(AClassIDs.begin(), AClassIDs.end(), [&](quint16 id) { return AObject.HasAsParent(id); });
}

// The enclosing text output whose text is rich text.
bool InRichTextOutput(const TQ_Quarvo& AObject) {
    // Each step may yield null. Without an enclosing text output, or without its item 1, the
    // answer is false.
    const TQ_Quarvo* textOut = AObject.GetParentClass(TQClass_Font::TextOutClassID);
    const TQ_Quarvo* params = textOut ? textOut->GetObjectAs<TQ_Quarvo>(TextOutParamsIdent) : nullptr;
    return params && params->GetPVBoolean(TextParamsAsRTFIdent);
}

} // namespace

void TQClass_Font::InitProperties() {
    inherited::InitProperties();
    // Each default is written only when InitProperty answers true for that number, so the call has
    // to stand before its setter.
    if (InitProperty<TQ_PropertyString>(1)) SetFontName(QStringLiteral("Arial"));
    if (InitProperty<TQ_PropertyWord16>(2)) SetFontSize(8);
    for (int ident = 3; ident <= 6; ++ident)
        if (InitProperty<TQ_PropertyByte>(ident)) SetPVBoolean(ident, false);
    if (InitProperty<TQ_PropertyInt32>(7)) SetFontColor(0);
    if (InitProperty<TQ_PropertyWord16>(8)) SetFontAngle(0);
    if (InitProperty<TQ_PropertyWord16>(9)) SetTextAlign(0);
    if (InitProperty<TQ_PropertyByte>(10)) SetTransparent(true);
    if (InitProperty<TQ_PropertyInt32>(11)) SetBackColor(0xFFFFFF);
    if (InitProperty<TQ_PropertyByte>(12)) SetFontCharSet(1);
}

void TQClass_Font::AfterInitProperties() {
    inherited::AfterInitProperties();
    CheckFontCharSet();
}

QString TQClass_Font::GetUserClassName() const {
    // Asked first, so the rich-text name wins over the item numbers tested next.
    if (InRichTextOutput(*this)) return GetText(1367);
    // The item number counts only together with the class of the direct parent: item 14 under 716
    // is a column heading, item 14 under 725 is not. The parent is tested first because it may be
    // null.
    if (ParentQuarvo && ((Ident() == 14 && ParentQuarvo->IsClassType(ReportGrainConfigAClassID)) ||
                         (Ident() == 9 && ParentQuarvo->IsClassType(ReportGrainConfigFClassID))))
        return GetText(3593);
    return GetText(1022);
}

TQ_QuarvoClass TQClass_Font::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // The first match wins, so the order matters when several of these owners enclose the font.
    // Under both 337 and 191 it gets the opaque frame, because the text output is asked last.
    if (UnderAny(*this, {ChartPointLabelClassID, SitePlanSceneClassID})) return TQFrame_FontBasicOpaque::Class();
    if (HasAsParent(TimeAxisTextClassID)) return TQFrame_FontBasicAngleHorAlign::Class();
    if (UnderAny(*this, {ReportCellDesignClassID, ReportFooterLineClassID, ReportLaborLineTextClassID}))
        return TQFrame_FontBasicSpecialAlign::Class();
    if (UnderAny(*this, {ReportHeaderClassID, LogTextClassID, UserTextClassID})) return TQFrame_Font::Class();
    if (HasAsParent(TextOutClassID))
        return InRichTextOutput(*this) ? TQFrame_FontRTFOptions::Class() : TQFrame_Font::Class();
    return inherited::GetFrameClass(ReferenzType);
}

void TQClass_Font::CheckCyrillicProperty(TQ_Quarvo* CheckClass, int PropertyIdent) const {
    // StreamStringMode is shared state read at the moment of the call, so a call made after the
    // mode has changed decides by the new mode.
    if (CheckClass && StreamStringMode != 3 && FontCharSet() == 204) CheckClass->PropertyValue2Cyrillic(PropertyIdent);
}

TFontStyles TQClass_Font::FontStyle() const {
    TFontStyles styles;
    if (FontBold()) styles.Include(TFontStyle::fsBold);
    if (FontItalic()) styles.Include(TFontStyle::fsItalic);
    if (FontUnderline()) styles.Include(TFontStyle::fsUnderline);
    if (FontStrikeOut()) styles.Include(TFontStyle::fsStrikeOut);
    return styles;
}

void TQClass_Font::SetFontStyle(TFontStyles Value) {
    // All four flags are written, those absent from Value as false, so the set replaces the old
    // style and does not add to it.
    SetFontBold(Value.Contains(TFontStyle::fsBold));
    SetFontItalic(Value.Contains(TFontStyle::fsItalic));
    SetFontUnderline(Value.Contains(TFontStyle::fsUnderline));
    SetFontStrikeOut(Value.Contains(TFontStyle::fsStrikeOut));
}

void TQClass_Font::GetHTMLFontStyle(QString& StartTag, QString& EndTag) const {
    // The tags are appended below, so old contents of the caller's strings would otherwise stay in
    // front.
    StartTag.clear();
    EndTag.clear();
    // The two arrays run in parallel: a flag and its tag must share a position. The tag texts lack
    // their opening sign, so one entry serves both the start tag and the end tag.
    const bool on[] = {FontBold(), FontItalic(), FontUnderline(), FontStrikeOut()};
    const QLatin1String tags[] = {QLatin1String("b>"), QLatin1String("i>"), QLatin1String("u>"), QLatin1String("s>")};
    for (int i = 0; i < 4; ++i) {
        if (!on[i]) continue;
        StartTag += QLatin1Char('<') + tags[i];
        EndTag += QLatin1String("</") + tags[i];
    }
}

void TQClass_Font::GetFontParams(QFont& AFont) const {
    AFont.setFamily(FontName());
    // Qt expects a point size above 0, so FontSize must not be 0 here. Colour, angle, alignment
    // and character set do not reach AFont; a caller that needs them applies them itself.
    AFont.setPointSize(FontSize());
    AFont.setBold(FontBold());
    AFont.setItalic(FontItalic());
    AFont.setUnderline(FontUnderline());
    AFont.setStrikeOut(FontStrikeOut());
}

bool TQClass_Font::IstSchraeg() const {
    const quint16 angle = FontAngle();
    // The angle is compared as stored, without taking off full turns: 450 is oblique, 900 is not,
    // and 3600 is listed in its own right.
    return angle != 0 && angle != 900 && angle != 1800 && angle != 2700 && angle != 3600;
}

void TQClass_Font::ResetSimpleFontParams() {
    // Face, size, style, text colour and character set stay as they are.
    SetFontAngle(0);
    SetTextAlign(0);
    SetTransparent(true);
    SetBackColor(0xFFFFFF);
}

void TQClass_Font::CalcAnglePoly(int CalcRWideX, int CalcRWideY, int MidX, int MidY, TQLBT_TextPol& AnglePoly,
                                 TRect& NewExtR) const {
    // Tenths of a degree to radians: 900 becomes 90 degrees, then half of pi.
    const double theta = FontAngle() / 10.0 * M_PI / 180.0;
    // Half sides after the growth by 3: a box of 97 by 17 gives a = 50 and b = 10.
    const double a = (CalcRWideX + 3) / 2.0;
    const double b = (CalcRWideY + 3) / 2.0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const auto T = [](double v) { return int(std::trunc(v)); };
    // The four products are truncated once and shared by all corners, so opposite corners stay
    // exact mirror images about the centre.
    const int ac = T(a * c), as = T(a * s), bc = T(b * c), bs = T(b * s);
    // With a = 50, b = 10 and the centre (100, 100), angle 0 gives (50, 90), (150, 90), (150,
    // 110), (50, 110). Angle 900 gives (90, 150), (90, 50), (110, 50), (110, 150): the corners
    // turn counter-clockwise while Y grows downwards.
    AnglePoly[0] = {MidX - ac - bs, MidY + as - bc};
    AnglePoly[1] = {MidX + ac - bs, MidY - as - bc};
    AnglePoly[2] = {MidX + ac + bs, MidY + bc - as};
    AnglePoly[3] = {MidX + bs - ac, MidY + as + bc};
    // Starts at a corner and not at zero, else a box away from the origin would stretch to it. For
    // the 900 example the result is 90 to 110 across and 50 to 150 down.
    NewExtR = {AnglePoly[0].X, AnglePoly[0].Y, AnglePoly[0].X, AnglePoly[0].Y};
    for (const TPoint& p : AnglePoly) {
        NewExtR.Left = std::min(NewExtR.Left, p.X);
        NewExtR.Right = std::max(NewExtR.Right, p.X);
        NewExtR.Top = std::min(NewExtR.Top, p.Y);
        NewExtR.Bottom = std::max(NewExtR.Bottom, p.Y);
    }
}

} // namespace quarvo
