/*
 * Prepares an element's symbol and fill from log pictures of samples, consistencies and
 * groundwater levels, and finds groundwater symbols in a fixed table. Each preparation first
 * writes a pseudo-library descriptor and number into the symbol, then hands the caller's line to
 * the outline, and last adjusts the fill. That descriptor later decides, through the Is... tests,
 * whether the symbol takes an angle and which child nodes the tree shows. Child objects are
 * fetched by number and may be absent; the steps that need them are then left out.
 */
#include "primitives/TQClass_GraphicSymbol.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_GraphicSign.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"
#include "runtime/QuarvoLayerSigns.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SingleSymbol)
QUARVO_CLASS_IMPL(TQClass_GraphicSymbol)

namespace {

constexpr std::array<int, 2> NoPair{-1, -1};

// Row k must hold Symbol k, because GroundwaterSymbolRow indexes the array directly while the pair
// search returns the Symbol field. Used pairs have to stand before NoPair, since the search leaves
// a row at the first negative code.
constexpr std::array<TGroundwaterSymbolRow, GroundwaterSymbolCount> GroundwaterSymbols{{
    {0, 0, 0, {{{0, 0}, NoPair, NoPair}}},
    {1, 0, -10, {{{2, 0}, {2, 1}, NoPair}}},
    {2, 0, 0, {{{0, 1}, {4, 6}, NoPair}}},
    {3, 20, 0, {{{4, 1}, NoPair, NoPair}}},
    {4, 0, 0, {{{0, 2}, {0, 3}, {0, 6}}}},
    {5, 20, 0, {{{4, 2}, {4, 3}, {4, 4}}}},
    {6, 0, -10, {{{2, 2}, NoPair, NoPair}}},
    {7, 0, -10, {{{2, 3}, NoPair, NoPair}}},
    {8, 0, 0, {{{0, 4}, NoPair, NoPair}}},
    {9, 0, -10, {{{2, 4}, NoPair, NoPair}}},
    {10, 0, 0, {{{0, 5}, NoPair, NoPair}}},
    {11, -20, -30, {{{0, 7}, NoPair, NoPair}}},
    {12, 20, 0, {{{4, 7}, NoPair, NoPair}}},
    {13, -20, -15, {{{0, 10}, NoPair, NoPair}}},
    {14, 0, 0, {{{0, 11}, {0, 12}, NoPair}}},
    {15, 20, 0, {{{0, 13}, NoPair, NoPair}}},
    {16, 35, 0, {{{0, 14}, NoPair, NoPair}}},
    {17, 0, -20, {{{0, 15}, NoPair, NoPair}}},
    {18, 0, -20, {{{0, 16}, NoPair, NoPair}}},
    {19, 0, -20, {{{0, 17}, NoPair, NoPair}}},
    {20, 0, -20, {{{0, 18}, NoPair, NoPair}}},
    {21, 0, 0, {{{0, 19}, NoPair, NoPair}}},
}};

// The last row holding the pair; -1 when none does.
int LastRowWithPair(int AStandard, int AKind) {
    int found = -1;
    for (const TGroundwaterSymbolRow& row : GroundwaterSymbols)
        for (const std::array<int, 2>& pair : row.Pairs) {
            // Leaving at the terminator also keeps a search for (-1, -1) from matching the
            // padding.
            if (pair[0] < 0) break;
            if (pair[0] == AStandard && pair[1] == AKind) found = row.Symbol;
        }
    return found;
}

bool IsDescriptor(const QString& ATable, QLatin1String ADescriptor) {
    return ATable.compare(ADescriptor, Qt::CaseInsensitive) == 0;
}

} // namespace

const TGroundwaterSymbolRow* GroundwaterSymbolRow(int ASymbol) {
    return ASymbol >= 0 && ASymbol < GroundwaterSymbolCount ? &GroundwaterSymbols[size_t(ASymbol)] : nullptr;
}

int GroundwaterSymbolOf(int AStandard, int AKind) {
    int symbol = LastRowWithPair(AStandard, AKind);
    // Standard 0 is the fallback: (4, 5) is in no row but (0, 5) is, which gives 10, while (4, 1)
    // is found directly and gives 3. A kind such as 8, held by no row, ends at 0, which is also
    // the regular symbol of (0, 0).
    if (symbol < 0) symbol = LastRowWithPair(0, AKind);
    return symbol < 0 ? 0 : symbol;
}

// ---- TQClass_SingleSymbol ----

void TQClass_SingleSymbol::InitProperties() {
    inherited::InitProperties();
    // A default is written only when InitProperty returns true; writing it unconditionally would
    // reset the property on each further run.
    if (InitProperty<TQ_PropertyWord16>(1)) SetIndex(1);
    if (InitProperty<TQ_PropertyString>(2)) SetSymbTab(QStringLiteral("QUARDEF"));
    if (InitProperty<TQ_PropertyWord16>(3)) SetSymbolAngle(0);
    if (InitProperty<TQ_PropertyByte>(4)) SetScaleRotatedSymbol(true);
}

QString TQClass_SingleSymbol::GetUserClassName() const {
    return GetText(1061);
}

int TQClass_SingleSymbol::GetImageIndex() const {
    return HasAsParent(UserSymbolClassID) ? 173 : 32;
}

bool TQClass_SingleSymbol::IsConsistencySymbol() const {
    return IsDescriptor(SymbTab(), ConsistencySymbolLibDescriptor);
}

bool TQClass_SingleSymbol::IsSampleTypesSymbol() const {
    return IsDescriptor(SymbTab(), SampleTypesSymbolLibDescriptor);
}

bool TQClass_SingleSymbol::IsGroundwaterSymbol() const {
    return IsDescriptor(SymbTab(), GroundwaterSymbolLibDescriptor);
}

bool TQClass_SingleSymbol::UseSymbolAngle() const {
    return !IsConsistencySymbol() && !IsSampleTypesSymbol() && !IsGroundwaterSymbol();
}

quint16 TQClass_SingleSymbol::ConvertAngleToWord(int AAngle) {
    int angle = AAngle;
    // The remainder keeps the sign of the angle, so negative values are corrected after it: -4500
    // becomes -900 and then 2700, while -3600 becomes 0 and needs no addition.
    if (angle >= 3600 || angle <= -3600) angle %= 3600;
    if (angle < 0) angle += 3600;
    return quint16(angle);
}

// ---- TQClass_GraphicSymbol ----

void TQClass_GraphicSymbol::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SingleSymbol::Class(), 1, 1);
    if (InitQuarvoClass(TQClass_SignOutLine::Class(), 2, 2))
        if (TQClass_SignOutLine* signOutLine = SignOutLine()) signOutLine->PrepareSymbolSignOutLine();
}

QString TQClass_GraphicSymbol::GetUserClassName() const {
    return GetText(2494);
}

TQClass_SingleSymbol* TQClass_GraphicSymbol::SymbolDefs() const {
    return GetObjectAs<TQClass_SingleSymbol>(1);
}

TQClass_SignOutLine* TQClass_GraphicSymbol::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(2);
}

void TQClass_GraphicSymbol::TreeViewUI_CreateChildNodes() {
    TQClass_SingleSymbol* symbol = SymbolDefs();
    TQClass_SignOutLine* signOutLine = SignOutLine();
    if (symbol) TreeViewUI_AddChildClass(symbol);
    if (!signOutLine) return;
    // Groundwater symbols do not count as pseudo here and get the whole sign-and-outline node,
    // unlike in UseSymbolAngle, where all three descriptors count.
    const bool pseudo = symbol && (symbol->IsConsistencySymbol() || symbol->IsSampleTypesSymbol());
    if (!pseudo) {
        TreeViewUI_AddChildClass(signOutLine);
        return;
    }
    const bool withFill = (symbol->IsConsistencySymbol() && symbol->Index() == 43) ||
                          (symbol->IsSampleTypesSymbol() && symbol->Index() == 0);
    if (withFill && signOutLine->Sign()) TreeViewUI_AddChildClass(signOutLine->Sign());
    if (signOutLine->OutLine()) TreeViewUI_AddChildClass(signOutLine->OutLine());
}

void TQClass_GraphicSymbol::CopyOutLine(const TQClass_Line& LineType) {
    // A missing sign-and-outline object or line makes this a no-op, so the preparations call it
    // without testing first.
    if (TQClass_Line* line = SignOutLine() ? SignOutLine()->OutLine() : nullptr) line->AssignClass(&LineType);
}

void TQClass_GraphicSymbol::PrepareFromSample(const TSVO_SamplePic& SamplePic, const QString& SgnTabDesc,
                                              const QString& SymTabDesc, const TQClass_Line& LineType) {
    TQClass_SingleSymbol* symbol = SymbolDefs();
    if (!symbol) return;
    symbol->SetSymbTab(SampleTypesSymbolLibDescriptor);
    symbol->SetIndex(SamplePic.DrawType);
    CopyOutLine(LineType);
    TQClass_GraphicSign* sign = SignOutLine() ? SignOutLine()->Sign() : nullptr;
    if (!sign || !sign->SignDefs() || !sign->Colors()) return;
    // Only the kinds 0 and 8 touch the fill; every other kind ends with the symbol and the outline
    // set.
    if (SamplePic.DrawType == 0) {
        sign->SignDefs()->SetSignTab(SgnTabDesc);
        sign->BuildFromDrawSign(SamplePic.FillSign);
        TQClass_SignColors* colors = sign->Colors();
        // With a main sign the line colour goes into the sign itself. Without one, the back colour
        // takes it only while the colours are still 0 on 0xFFFFFF; a picture with back colour
        // 0x00FF00 keeps both of its colours.
        if (sign->MainSignIndex() != 0)
            colors->SetSignColor(quint32(LineType.Color()));
        else if (colors->SignColor() == 0 && colors->BackColor() == 0xFFFFFF)
            colors->SetBackColor(quint32(LineType.Color()));
    } else if (SamplePic.DrawType == 8) {
        sign->SignDefs()->SetSignTab(SymTabDesc);
        if (TQClass_SingleSign* main = sign->SignDefs()->MainSign(1)) main->SetIndex(quint16(SamplePic.SymbolNr));
    }
}

void TQClass_GraphicSymbol::PrepareFromConsistency(const TConsistencyRef& ConsistencyRef, const QString& SgnTabDesc,
                                                   const TQClass_Line& LineType) {
    TQClass_SingleSymbol* symbol = SymbolDefs();
    if (!symbol) return;
    symbol->SetSymbTab(ConsistencySymbolLibDescriptor);
    symbol->SetIndex(quint16(ConsistencyRef.DrawType));
    CopyOutLine(LineType);
    TQClass_GraphicSign* sign = SignOutLine() ? SignOutLine()->Sign() : nullptr;
    if (ConsistencyRef.DrawType != 43 || !sign || !sign->SignDefs()) return;
    sign->BuildFromDrawSign(ConsistencyRef.FillSign);
    sign->SignDefs()->SetSignTab(SgnTabDesc);
}

void TQClass_GraphicSymbol::PrepareFromGroundwater(const TSVO_GWaterPic& GWaterPic, int Language,
                                                   const TQClass_Line& LineType, bool SymbolColorFromDictionary) {
    TQClass_SingleSymbol* symbol = SymbolDefs();
    if (!symbol) return;
    symbol->SetSymbTab(GroundwaterSymbolLibDescriptor);
    symbol->SetIndex(quint16(GroundwaterSymbolOf(Language, GWaterPic.GWType)));
    CopyOutLine(LineType);
    TQClass_SignOutLine* signOutLine = SignOutLine();
    if (!signOutLine) return;
    // This has to follow CopyOutLine: the solid colour also reaches the outline, and assigning the
    // line afterwards would put the line's own colour back. Only -1 counts as no colour, so 0,
    // which is black, is a usable picture colour.
    if (SymbolColorFromDictionary && GWaterPic.GWColor != -1)
        signOutLine->SetSolidSingleColor(TColor(GWaterPic.GWColor));
    else
        signOutLine->SetSolidSingleColor(LineType.Color());
}

} // namespace quarvo
