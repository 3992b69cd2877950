/*
 * Keeps named pen styles, brush styles and colours in three global palettes and turns their
 * entries into Qt pens and brushes. The CreateDefault functions fill a palette from a built-in
 * table, creating it when needed, and the FreeDefault functions delete it and clear the pointer.
 * Entries hold Windows style numbers, which the converters near the end translate to Qt. Lookups
 * go by index or name and answer a miss with null, -1, an empty name or colour 0. Drawing code
 * pairs CreateStyleBrush with ReleaseStyleBrush, because the first changes the colours of the
 * device context and the second puts them back.
 */
#include "primitives/QuarvoPalettes.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "graphics/TQuarvoDC.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoColors.h"

#include <QImage>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_UserPenStyleItem)
QUARVO_CLASS_IMPL(TQClass_UserPenStyleItems)
QUARVO_CLASS_IMPL(TQClass_NamedPenStyle)
QUARVO_CLASS_IMPL(TQClass_PenStylePalette)
QUARVO_CLASS_IMPL(TQClass_NamedBrushStyle)
QUARVO_CLASS_IMPL(TQClass_BrushStylePalette)
QUARVO_CLASS_IMPL(TQClass_NamedColor)
QUARVO_CLASS_IMPL(TQClass_ColorPalette)

namespace {

// These equal the Windows GDI brush style numbers and go into WinBrushStyle unchanged;
// CreateStyleBrush switches on them.
constexpr quint32 GdiBrushSolid = 0;
constexpr quint32 GdiBrushHollow = 1;
constexpr quint32 GdiBrushHatched = 2;
constexpr quint32 GdiBrushPattern = 3;

// Item Index of the collection when it is of class T; none outside the list.
template <class T>
T* ItemAt(const TQ_Quarvo& AList, int Index) {
    // The cast gives null for an item of another class as well, so callers treat that like an
    // index outside the list.
    return Index >= 0 && Index < AList.Count() ? dynamic_cast<T*>(AList.At(Index)) : nullptr;
}

// The first item whose name equals AName without regard to case; -1 when none.
template <class T>
int IndexOfEntryName(const TQ_Quarvo& AList, const QString& AName) {
    // Items that are not of class T are skipped but still count, so the result is a position in
    // the whole list and fits ItemAt. With duplicate names the later ones cannot be reached this
    // way.
    for (int i = 0; i < AList.Count(); ++i)
        if (const T* item = ItemAt<T>(AList, i); item && item->EntryName().compare(AName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The palette collections: all buttons, hint 3256, at least MinCount items.
void PaletteCollectionInfo(TCollectionOptions& CollectionOptions, TQ_QuarvoClass ItemClass, quint16 MinCount) {
    // Has to run after the inherited GetCollectionClassInfo, because it replaces the values set
    // there.
    CollectionOptions.CollectionClass = ItemClass;
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = MinCount;
}

// The global palette, created when there is none, emptied.
template <class T>
T& EmptyGlobal(T*& AGlobal) {
    // An existing palette object is kept and only its items go, so pointers to the palette stay
    // valid over a refill while pointers to its entries do not. Emptying also matters for a new
    // palette: a colour palette may already hold the entry that AfterInitProperties adds.
    if (!AGlobal) AGlobal = CreateRoot<T>().release();
    AGlobal->FreeAll();
    return *AGlobal;
}

// Clearing the pointer lets a later EmptyGlobal create a new palette. Calling this twice does no
// harm, since deleting null does nothing.
template <class T>
void FreeGlobal(T*& AGlobal) {
    delete AGlobal;
    AGlobal = nullptr;
}

// The RGB value of a colour, system colours resolved.
TColor ResolvedColor(TColor AColor) {
    // The top bit marks a system colour, whose low bytes are not colour channels; the round trip
    // through QColor replaces it by the actual RGB value.
    return (AColor & 0x80000000u) ? QColorToTColor(TColorToQColor(AColor)) : AColor;
}

// The colour at X of a gradient whose colours are spread evenly over 0 to 1. Colors must not be
// empty. The n + 1 colours form n segments: k is the segment X falls into and t the position
// inside it, 0 to 1. With three colours and X = 0.75, n is 2, k is 1 and t is (0.75 - 0.5) * 2 =
// 0.5, halfway between the second and the third colour.
TColor GradientColorAt(std::span<const TColor> Colors, double X) {
    const int n = int(Colors.size()) - 1;
    if (X <= 0) return Colors[0];
    if (X >= 1) return Colors[size_t(n)];
    // X is below 1 here, so k is at most n - 1 and Colors[k + 1] exists.
    const int k = int(std::trunc(n * X));
    const double t = (X - double(k) / n) * n;
    const TColor a = ResolvedColor(Colors[size_t(k)]);
    const TColor b = ResolvedColor(Colors[size_t(k + 1)]);
    TColor result = 0;
    // Blends the three colour bytes one by one, since blending the whole number would carry from
    // one channel into the next. In the default rounding mode nearbyint takes ties to the even
    // number, so 127.5 becomes 128.
    for (int shift = 0; shift <= 16; shift += 8) {
        const double from = double((a >> shift) & 0xFF);
        const double to = double((b >> shift) & 0xFF);
        result |= TColor(std::nearbyint(from + (to - from) * t)) << shift;
    }
    return result;
}

} // namespace

// ---- pen styles ----

void TQClass_UserPenStyleItem::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord32>(1)) SetDashLen(0);
    if (InitProperty<TQ_PropertyWord32>(2)) SetSpaceLen(0);
}

void TQClass_UserPenStyleItems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UserPenStyleItem::Class());
}

// The minimum is 0 because a pen style may have no dash items, as the built-in ones without a dash
// pattern do.
void TQClass_UserPenStyleItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    PaletteCollectionInfo(CollectionOptions, TQClass_UserPenStyleItem::Class(), 0);
}

TQClass_UserPenStyleItem* TQClass_UserPenStyleItems::AddPenStyleItem(quint32 DashLen, quint32 SpaceLen) {
    auto* item = AddClassToCollection<TQClass_UserPenStyleItem>();
    if (!item) return nullptr;
    item->SetDashLen(DashLen);
    item->SetSpaceLen(SpaceLen);
    return item;
}

TQClass_UserPenStyleItem* TQClass_UserPenStyleItems::Item(int Index) const {
    return ItemAt<TQClass_UserPenStyleItem>(*this, Index);
}

void TQClass_NamedPenStyle::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyWord32>(2)) SetWinPenStyle(0);
    // Slot 3 takes the nested collection of dash and space lengths, not a plain value.
    InitQuarvoClass(TQClass_UserPenStyleItems::Class(), 3);
}

// Only the returned text falls back to 1025; the entry name stays as it is. The setter, in
// contrast, stores its fallback text 1042 as the name.
QString TQClass_NamedPenStyle::GetUserClassName() const {
    return TextOrDefault(EntryName(), 1025);
}

void TQClass_NamedPenStyle::SetUserClassName(const QString& AName) {
    SetEntryName(TextOrDefault(AName, 1042));
}

void TQClass_PenStylePalette::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_NamedPenStyle::Class());
}

void TQClass_PenStylePalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    PaletteCollectionInfo(CollectionOptions, TQClass_NamedPenStyle::Class(), 1);
}

// Adds the style without dash items; the caller appends them through UserPenStyleItems. Null when
// no item could be added.
TQClass_NamedPenStyle* TQClass_PenStylePalette::AddPenStyle(const QString& AName, quint32 AWinStyle) {
    auto* style = AddClassToCollection<TQClass_NamedPenStyle>();
    if (!style) return nullptr;
    style->SetEntryName(AName);
    style->SetWinPenStyle(AWinStyle);
    return style;
}

TQClass_NamedPenStyle* TQClass_PenStylePalette::PenStyle(int Index) const {
    return ItemAt<TQClass_NamedPenStyle>(*this, Index);
}

QString TQClass_PenStylePalette::GetPenStyleName(int Index) const {
    const TQClass_NamedPenStyle* style = PenStyle(Index);
    return style ? style->EntryName() : QString();
}

int TQClass_PenStylePalette::GetPenStyleIndexByName(const QString& AName) const {
    return IndexOfEntryName<TQClass_NamedPenStyle>(*this, AName);
}

// ---- brush styles ----

void TQClass_NamedBrushStyle::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyWord32>(2)) SetWinBrushStyle(GdiBrushSolid);
    if (InitProperty<TQ_PropertyWord32>(3)) SetWinBrushHatch(0);
    InitProperty<TQ_PropertyString>(4);
}

void TQClass_BrushStylePalette::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_NamedBrushStyle::Class());
}

void TQClass_BrushStylePalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    PaletteCollectionInfo(CollectionOptions, TQClass_NamedBrushStyle::Class(), 1);
}

TQClass_NamedBrushStyle* TQClass_BrushStylePalette::AddBrushStyle(const QString& AName, quint32 AWinBrushStyle,
                                                                  quint32 AWinBrushHatch,
                                                                  const QString& AHatchResourceName) {
    auto* style = AddClassToCollection<TQClass_NamedBrushStyle>();
    if (!style) return nullptr;
    style->SetEntryName(AName);
    style->SetWinBrushStyle(AWinBrushStyle);
    style->SetWinBrushHatch(AWinBrushHatch);
    style->SetHatchResourceName(AHatchResourceName);
    return style;
}

TQClass_NamedBrushStyle* TQClass_BrushStylePalette::BrushStyle(int Index) const {
    return ItemAt<TQClass_NamedBrushStyle>(*this, Index);
}

QString TQClass_BrushStylePalette::GetBrushStyleName(int Index) const {
    const TQClass_NamedBrushStyle* style = BrushStyle(Index);
    return style ? style->EntryName() : QString();
}

int TQClass_BrushStylePalette::GetBrushStyleIndexByName(const QString& AName) const {
    return IndexOfEntryName<TQClass_NamedBrushStyle>(*this, AName);
}

// The index picks the entry. The brush itself carries only the sign colour; the full colour goes
// into the background colour of the device context. Both old colours are handed back and must be
// passed to ReleaseStyleBrush after drawing.
QBrush TQClass_BrushStylePalette::CreateStyleBrush(TQuarvoDC& DC, int BrushStyle, TColor FullColor, TColor SignColor,
                                                   QColor& OldBKC, QColor& OldTextC) const {
    const QColor sign = TColorToQColor(SignColor);
    // Starting hollow covers every case that sets no brush: an index outside the list, a hollow or
    // unknown style, and a pattern that cannot be loaded.
    QBrush brush = CreateHollowBrush();
    // The parameter BrushStyle hides the method of the same name, hence this->.
    if (const TQClass_NamedBrushStyle* style = this->BrushStyle(BrushStyle)) {
        switch (style->WinBrushStyle()) {
        case GdiBrushSolid: brush = QBrush(sign); break;
        case GdiBrushHatched: brush = QBrush(sign, WinHatchToQt(style->WinBrushHatch())); break;
        case GdiBrushPattern:
            if (const QBitmap pattern = LoadPatternBitmap(style->HatchResourceName()); !pattern.isNull())
                brush = QBrush(sign, pattern);
            break;
        default: break;   // hollow
        }
    }
    OldBKC = DC.BkColor;
    // Tests the index, not the style of the entry: in the built-in palette 0 is the hollow and 1
    // the solid brush, which have no gaps to show a background. OldBKC is filled in either case,
    // so the release needs no such test.
    if (BrushStyle != 0 && BrushStyle != 1) DC.BkColor = TColorToQColor(FullColor);
    OldTextC = DC.TextColor;
    DC.TextColor = sign;
    return brush;
}

// The QBrush is a value and frees itself, so only the two colours are left to restore.
void TQClass_BrushStylePalette::ReleaseStyleBrush(TQuarvoDC& DC, const QColor& OldBKC, const QColor& OldTextC) {
    DC.BkColor = OldBKC;
    DC.TextColor = OldTextC;
}

QBrush TQClass_BrushStylePalette::CreateHollowBrush() {
    return QBrush(Qt::NoBrush);
}

QBrush TQClass_BrushStylePalette::CreateSolidBrush(TColor Color) {
    return QBrush(TColorToQColor(Color));
}

// Only the exact value 0xFFFFFF counts as white; a system colour that happens to be white still
// gives a solid brush.
QBrush TQClass_BrushStylePalette::CreateColorBrush(TColor Color, bool WhiteToHollow) {
    return WhiteToHollow && Color == 0xFFFFFF ? CreateHollowBrush() : CreateSolidBrush(Color);
}

// ---- colours ----

void TQClass_NamedColor::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyInt32>(2)) SetColor(0);
}

void TQClass_NamedColor::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3231);
}

QString TQClass_NamedColor::GetUserClassName() const {
    return TextOrDefault(EntryName(), 1031);
}

void TQClass_NamedColor::SetUserClassName(const QString& AName) {
    SetEntryName(TextOrDefault(AName, 1042));
}

void TQClass_ColorPalette::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_NamedColor::Class());
}

// An empty palette gets one black entry. The sort IDs are set afterwards so that they cover this
// entry too.
void TQClass_ColorPalette::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (Count() == 0) AddColor(GetText(1042), 0);
    SetSortIDsByOrder();
}

void TQClass_ColorPalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The minimum rises to 2 when HasAsParent(1022) holds.
    PaletteCollectionInfo(CollectionOptions, TQClass_NamedColor::Class(), HasAsParent(quint16(1022)) ? 2 : 1);
}

QString TQClass_ColorPalette::GetUserClassName() const {
    return GetText(1233);
}

TQClass_NamedColor* TQClass_ColorPalette::AddColor(const QString& AName, TColor AColor) {
    auto* color = AddClassToCollection<TQClass_NamedColor>();
    if (!color) return nullptr;
    color->SetEntryName(AName);
    color->SetColor(AColor);
    return color;
}

TQClass_NamedColor* TQClass_ColorPalette::NamedColor(int Index) const {
    return ItemAt<TQClass_NamedColor>(*this, Index);
}

// An index outside the list gives 0, which is also black; use NamedColor where the two must be
// told apart.
TColor TQClass_ColorPalette::GetColor(int Index) const {
    const TQClass_NamedColor* color = NamedColor(Index);
    return color ? color->Color() : 0;
}

QString TQClass_ColorPalette::GetColorName(int Index) const {
    const TQClass_NamedColor* color = NamedColor(Index);
    return color ? color->EntryName() : QString();
}

int TQClass_ColorPalette::GetColorIndexByName(const QString& AName) const {
    return IndexOfEntryName<TQClass_NamedColor>(*this, AName);
}

// Compares the stored values unresolved, so a system colour is not found by its RGB value. The
// first of equal colours wins.
int TQClass_ColorPalette::GetColorIndexByColor(TColor AColor) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_NamedColor* color = NamedColor(i); color && color->Color() == AColor) return i;
    return -1;
}

// Replaces all colours by ACount steps of the gradient, each named after its hex value. An ACount
// of 0 or less just empties the palette.
void TQClass_ColorPalette::AddGradientColors(std::span<const TColor> Colors, int ACount) {
    // checked before the palette is emptied, so that a failing gradient leaves the colours as they were; a
    // gradient of no colours needs none
    if (Colors.size() < 2 && ACount > 0) throw Exception(QStringLiteral("internal Error: 575A/310510"));
    FreeAll();
    for (int i = 0; i < ACount; ++i) {
        // Dividing by ACount means X starts at 0 and stays below 1, so the last colour is
        // approached but not added. Black to white in 4 steps gives X = 0, 0.25, 0.5 and 0.75,
        // thus 000000, 404040, 808080 and BFBFBF, the second one named "0x404040h".
        const TColor c = GradientColorAt(Colors, double(i) / ACount);
        AddColor(QStringLiteral("0x") + QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0')).toUpper() +
                     QStringLiteral("h"),
                 c);
    }
}

// ---- the global palettes ----

void CreateDefaultPenStyles() {
    TQClass_PenStylePalette& palette = EmptyGlobal(QuarvoPenStylePalette);
    struct TDash {
        quint32 Dash, Space;
    };
    // DashCount says how many of the Dashes are used and must not exceed the array size of 3.
    // WinStyle is a number that WinPenStyleToQt understands.
    struct TBuiltIn {
        quint16 Text;
        quint32 WinStyle;
        int DashCount;
        TDash Dashes[3];
    };
    static const TBuiltIn builtIn[] = {
        {4262, 5, 0, {}},
        {4263, 0, 0, {}},
        {4264, 1, 1, {{600, 200}}},
        {4265, 2, 1, {{100, 100}}},
        {4266, 3, 2, {{300, 200}, {100, 200}}},
        {4267, 4, 3, {{300, 100}, {100, 100}, {100, 100}}},
    };
    for (const TBuiltIn& entry : builtIn) {
        TQClass_NamedPenStyle* style = palette.AddPenStyle(GetText(entry.Text), entry.WinStyle);
        // Without a nested collection the style keeps its name and Windows style and just gets no
        // dash lengths.
        if (!style || !style->UserPenStyleItems()) continue;
        for (int i = 0; i < entry.DashCount; ++i)
            style->UserPenStyleItems()->AddPenStyleItem(entry.Dashes[i].Dash, entry.Dashes[i].Space);
    }
}

void CreateDefaultBrushStyles() {
    TQClass_BrushStylePalette& palette = EmptyGlobal(QuarvoBrushStylePalette);
    struct TBuiltIn {
        quint16 Text;
        quint32 Style;
        quint32 Hatch;
        const char* Resource;
    };
    // The order matters: CreateStyleBrush expects the hollow brush at index 0 and the solid one at
    // 1. Hatch counts only for hatched entries and is a number for WinHatchToQt; Resource counts
    // only for pattern entries and is a name for LoadPatternBitmap.
    static const TBuiltIn builtIn[] = {
        {4268, GdiBrushHollow, 0, ""},        {4269, GdiBrushSolid, 0, ""},
        {4270, GdiBrushHatched, 3, ""},       {4271, GdiBrushHatched, 4, ""},
        {4272, GdiBrushHatched, 5, ""},       {4273, GdiBrushHatched, 2, ""},
        {4274, GdiBrushHatched, 0, ""},       {4275, GdiBrushHatched, 1, ""},
        {4276, GdiBrushPattern, 0, "Left2"},  {4277, GdiBrushPattern, 0, "Right2"},
        {4278, GdiBrushPattern, 0, "Down2"},  {4279, GdiBrushPattern, 0, "Up2"},
        {4280, GdiBrushPattern, 0, "Dot1"},   {4281, GdiBrushPattern, 0, "Dot2"},
        {4282, GdiBrushPattern, 0, "Dot3"},   {4283, GdiBrushPattern, 0, "Dot4"},
        {4284, GdiBrushPattern, 0, "Dot5"},   {4285, GdiBrushPattern, 0, "Dot6"},
        {4286, GdiBrushPattern, 0, "Block"},  {4287, GdiBrushPattern, 0, "Wand"},
    };
    for (const TBuiltIn& entry : builtIn)
        palette.AddBrushStyle(GetText(entry.Text), entry.Style, entry.Hatch, QString::fromLatin1(entry.Resource));
}

void CreateDefaultColorPalette() {
    TQClass_ColorPalette& palette = EmptyGlobal(QuarvoColorPalette);
    static const TColor builtIn[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                     0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                     0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // The names are consecutive texts, so the order of the colours must match them: black takes
    // 4246 and white, at i = 15, takes 4261. A further colour would take 4262, which already names
    // the first pen style.
    for (int i = 0; i < int(std::size(builtIn)); ++i) palette.AddColor(GetText(quint16(4246 + i)), builtIn[i]);
}

void FreeDefaultPenStyles() {
    FreeGlobal(QuarvoPenStylePalette);
}

void FreeDefaultBrushStyles() {
    FreeGlobal(QuarvoBrushStylePalette);
}

void FreeDefaultColorPalette() {
    FreeGlobal(QuarvoColorPalette);
}

// ---- drawing styles ----

Qt::PenStyle WinPenStyleToQt(quint32 AWinPenStyle) {
    // Style 0 and unknown numbers both end in the default and give a solid line.
    switch (AWinPenStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// The Windows numbers do not follow the order of the Qt enumeration, so a cast would not do. Hatch
// 0 and unknown numbers give horizontal lines.
Qt::BrushStyle WinHatchToQt(quint32 AWinHatch) {
    switch (AWinHatch) {
    case 1: return Qt::VerPattern;
    case 2: return Qt::FDiagPattern;   // "\"
    case 3: return Qt::BDiagPattern;   // "/"
    case 4: return Qt::CrossPattern;
    case 5: return Qt::DiagCrossPattern;
    default: return Qt::HorPattern;
    }
}

// Gives a null bitmap for an empty name or an image that cannot be loaded, which CreateStyleBrush
// checks. The result is a QBitmap because Qt applies the colour of a textured brush only to
// one-bit patterns; a colour pixmap would ignore the sign colour.
QBitmap LoadPatternBitmap(const QString& AName) {
    if (AName.isEmpty()) return QBitmap();
    const QImage image(QStringLiteral(":/patterns/") + AName);
    return image.isNull() ? QBitmap() : QBitmap::fromImage(image.convertToFormat(QImage::Format_Mono));
}

} // namespace quarvo
