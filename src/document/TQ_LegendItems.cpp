/*
 * Builds the entries of a graphic's legend, merges those that look alike and lays them out in a
 * grid. The Add functions append an entry with its text, its type and a collection of symbols,
 * which may be lines, filled areas or small drawn symbols. Compact changes texts and the number of
 * entries, so it belongs before the texts are measured and CalculatePositions runs. That step
 * reads the measured text sizes from the entries and the spacing from the legend settings, and
 * writes the text and symbol rectangles back into the entries. The settings classes keep numbered
 * properties and child objects, which their InitProperties sets up and their accessors fetch by
 * the same numbers.
 */
#include "document/TQ_LegendItems.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "queries/objectqueries/TQClass_KeptQuarvoNode.h"
#include "runtime/QuarvoLayerSigns.h"
#include "tables/TQClass_Record.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DataSeqSymbol)
QUARVO_CLASS_IMPL(TQClass_SymbolText)
QUARVO_CLASS_IMPL(TQClass_LegendSymbols)
QUARVO_CLASS_IMPL(TQClass_LegendItem)
QUARVO_CLASS_IMPL(TQClass_LegendItems)
QUARVO_CLASS_IMPL(TQClass_LegendItemStructure)
QUARVO_CLASS_IMPL(TQClass_LegendOptions)
QUARVO_CLASS_IMPL(TQClass_GraphicLegend)

namespace {

// Compact both splits and joins entry texts with this separator, so a text broken by a bare line
// feed counts as one line there.
const QString CrLf = QStringLiteral("\r\n");

} // namespace

// ---- data-sequence symbol ----

void TQClass_DataSeqSymbol::InitProperties() {
    // Child 1 is the drawn symbol. Its class is looked up in the registry by id; when none is
    // registered, the child is left to TakeLoadedChild instead, and Symbol() may then answer null.
    inherited::InitProperties();
    if (TQ_QuarvoClass symbol = QuarvoClassRegistry().GetQuarvoClass(TQClass_Line::GraphicSymbolClassID))
        InitQuarvoClass(symbol, 1);
    else
        TQClass_KeptQuarvoNode::TakeLoadedChild(*this, 1);
    // The default size is written only when InitProperty answers true; otherwise the property
    // keeps the value it has. The other InitProperties methods here treat their defaults the same
    // way.
    if (InitProperty<TQ_PropertyInt16>(2)) SetXWide(20);
    if (InitProperty<TQ_PropertyInt16>(3)) SetYWide(20);
}

void TQClass_DataSeqSymbol::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1519);
    // Without a usable symbol only the node's own help id is set, since the two children are
    // reached through it.
    if (auto* symbol = dynamic_cast<TQClass_GraphicSymbol*>(Symbol())) {
        if (TQ_Quarvo* defs = symbol->SymbolDefs()) defs->SetHelpClassID(1523);
        if (TQ_Quarvo* fill = symbol->SignOutLine()) fill->SetHelpClassID(1525);
    }
}

void TQClass_DataSeqSymbol::TreeViewUI_CreateChildNodes() {
    // The symbol itself gets no node: its definition and its filled outline are put directly below
    // this one, so the tree is one level flatter than the object structure.
    auto* symbol = dynamic_cast<TQClass_GraphicSymbol*>(Symbol());
    if (!symbol) return;
    TreeViewUI_AddChildClass(symbol->SymbolDefs());
    TreeViewUI_AddChildClass(symbol->SignOutLine());
}

QString TQClass_DataSeqSymbol::GetUserClassName() const {
    // The same ancestor test chooses the image in GetImageIndex; change both together, or caption
    // and image no longer match.
    return GetText(GetParentClass(ChartCurveResultClassID) ? 1061 : 2557);
}

int TQClass_DataSeqSymbol::GetImageIndex() const {
    return GetParentClass(ChartCurveResultClassID) ? 350 : 314;
}

TQ_Quarvo* TQClass_DataSeqSymbol::Symbol() const {
    // A child of another class counts as no symbol. Callers therefore have to expect null even
    // when child 1 exists.
    TQ_Quarvo* symbol = GetObjectAs<TQ_Quarvo>(1);
    return symbol && symbol->IsClassType(TQClass_Line::GraphicSymbolClassID) ? symbol : nullptr;
}

// ---- symbol text ----

void TQClass_SymbolText::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetUseRTFText(false);
    InitQuarvoClass(TQClass_String::Class(), 2);
}

TQClass_String* TQClass_SymbolText::SymbolString() const {
    return GetObjectAs<TQClass_String>(2);
}

QString TQClass_SymbolText::SymbolTextValue() const {
    const TQClass_String* text = SymbolString();
    return text ? text->StringValue() : QString();
}

void TQClass_SymbolText::SetSymbolTextValue(const QString& Value) {
    // Without the string child the value is dropped silently, and SymbolTextValue keeps answering
    // an empty text.
    if (TQClass_String* text = SymbolString()) text->SetStringValue(Value);
}

// ---- legend symbols ----

void TQClass_LegendSymbols::InitProperties() {
    inherited::InitProperties();
    // The collection is loaded with the base class because one entry may mix lines, filled
    // outlines, data-sequence symbols and symbol texts. Code that reads it has to test the class
    // of each item.
    LoadClassCollection(TQ_Quarvo::Class());
}

bool TQClass_LegendSymbols::HasSymbol(const TQ_Quarvo* SearchSymbol) const {
    // Only a single-symbol definition can be searched for; null or an object of another class
    // gives false.
    const auto* search = dynamic_cast<const TQClass_SingleSymbol*>(SearchSymbol);
    if (!search) return false;
    for (int i = 0; i < Count(); ++i) {
        // Items that are no data-sequence symbol, such as lines and filled outlines, end up with
        // defs null and are passed over.
        const auto* seq = dynamic_cast<const TQClass_DataSeqSymbol*>(CollectionItemClass(i));
        const auto* symbol = seq ? dynamic_cast<const TQClass_GraphicSymbol*>(seq->Symbol()) : nullptr;
        const TQClass_SingleSymbol* defs = symbol ? symbol->SymbolDefs() : nullptr;
        // A symbol is identified by its index and its table together, the table name without
        // regard to case. Size, colour and fill play no part, so index 5 of the same table matches
        // even if it is drawn differently.
        if (defs && defs->Index() == search->Index() && SameText(defs->SymbTab(), search->SymbTab())) return true;
    }
    return false;
}

// ---- legend entry ----

void TQClass_LegendItem::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_LegendSymbols::Class(), 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetItemType(TLegendItemType::legit_NotSpecified);
}

QVariant TQClass_LegendItem::GetSortValue() const {
    // DrawOrder is not among the properties set up in InitProperties, so whoever wants this order
    // has to assign it after the entry is created.
    return DrawOrder;
}

TQClass_LegendSymbols* TQClass_LegendItem::LegendSymbols() const {
    return GetObjectAs<TQClass_LegendSymbols>(2);
}

TQClass_Line* TQClass_LegendItem::AddLineFromSignOutLine(const TQClass_SignOutLine* SignOutLine) {
    return SignOutLine ? AddLineLegendSymbol(SignOutLine->OutLine()) : nullptr;
}

TQClass_SignOutLine* TQClass_LegendItem::AddSignOutLineFromSignOutLine(const TQClass_SignOutLine* SignOutLine) {
    if (!SignOutLine) return nullptr;
    // The cast relies on the copy having the class of its source. The copy goes into this entry's
    // collection, and the caller's object stays untouched.
    return static_cast<TQClass_SignOutLine*>(LegendSymbols()->AddClassCopyToCollection(SignOutLine));
}

TQ_Quarvo* TQClass_LegendItem::AddCurveLegendSymbol(const TQClass_SignOutLine* SignOutLine) {
    if (!SignOutLine) return nullptr;
    // A curve without a fill, or with an empty one, is shown by its line alone; with a real fill
    // the whole outline and its sign are copied.
    const TQClass_GraphicSign* sign = SignOutLine->Sign();
    if (!sign || sign->IsEmptySign()) return AddLineFromSignOutLine(SignOutLine);
    return AddSignOutLineFromSignOutLine(SignOutLine);
}

TQClass_DataSeqSymbol* TQClass_LegendItem::AddSymbolLegendSymbol(const TQClass_DataSeqSymbol* Symbol) {
    if (!Symbol) return nullptr;
    return static_cast<TQClass_DataSeqSymbol*>(LegendSymbols()->AddClassCopyToCollection(Symbol));
}

TQClass_Line* TQClass_LegendItem::AddLineLegendSymbol(const TQClass_Line* Line) {
    if (!Line) return nullptr;
    return static_cast<TQClass_Line*>(LegendSymbols()->AddClassCopyToCollection(Line));
}

TQClass_DataSeqSymbol* TQClass_LegendItem::AddLegendSymbol(const TQ_Quarvo* GraphicSymbol, qint16 Width,
                                                           qint16 Height) {
    auto* symbol = LegendSymbols()->AddClassToCollection<TQClass_DataSeqSymbol>();
    symbol->SetXWide(Width);
    symbol->SetYWide(Height);
    // The new item's own symbol takes over the content of the given one. If either is missing, the
    // item still stays in the entry with the requested size.
    if (TQ_Quarvo* own = symbol->Symbol(); own && GraphicSymbol) own->AssignClass(GraphicSymbol);
    return symbol;
}

bool TQClass_LegendItem::HasTextSymbol() const {
    const TQClass_LegendSymbols* symbols = LegendSymbols();
    // Only the first symbol decides, so a symbol text placed after another symbol does not count.
    return symbols && symbols->Count() > 0 && dynamic_cast<TQClass_SymbolText*>(symbols->CollectionItemClass(0));
}

// ---- legend entries ----

void TQClass_LegendItems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_LegendItem::Class());
}

TQClass_LegendItem* TQClass_LegendItems::Item(int AIndex) const {
    return dynamic_cast<TQClass_LegendItem*>(CollectionItemClass(AIndex));
}

bool TQClass_LegendItems::HasSymbol(const TQ_Quarvo* SearchSymbol) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_LegendItem* item = Item(i); item && item->LegendSymbols()->HasSymbol(SearchSymbol))
            return true;
    return false;
}

bool TQClass_LegendItems::HasTextSymbol() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_LegendItem* item = Item(i); item && item->HasTextSymbol()) return true;
    return false;
}

// Exact duplicates go first, then the entries are sorted, and then each entry absorbs all later
// ones with identical symbols. The sort decides which entry of a group survives and in what order
// the texts are joined.
void TQClass_LegendItems::Compact() {
    RemoveDuplicateCollectionItems();
    SortUpByValue(1, false);
    for (int a = 0; a < Count(); ++a) {
        TQClass_LegendItem* first = Item(a);
        if (!first) continue;
        // The loop has no step of its own: b moves on only when nothing was merged. After a merge
        // the next entry has moved up to b, and stepping on would skip it.
        for (int b = a + 1; b < Count();) {
            TQClass_LegendItem* later = Item(b);
            if (!later || !first->LegendSymbols()->Compare_ClassIdenticalWith(later->LegendSymbols())) {
                ++b;
                continue;
            }
            // Compared with the lines before this merge: a line twice in the later text is appended twice.
            QString text = first->Text();
            const QStringList firstLines = text.split(CrLf);
            for (const QString& line : later->Text().split(CrLf))
                if (!firstLines.contains(line)) text += CrLf + line;
            first->SetText(text);
            FreeCollectionItem(later);
        }
    }
}

// SizeX comes in as the available width and leaves as the width used; SizeY is only written.
// MaxSizeX and MaxSizeY are the largest text sizes. Example with alignment 1, symbol 100 by 50,
// element spaces 50, borders 30 and 20, largest text 200 by 40, width 1000 and five entries: cells
// are 400 wide and 100 high, (1000 - 60 + 50) / 400 gives 2 columns, the width becomes 810, and 3
// rows give a height of 290.
void TQClass_LegendItems::CalculatePositions(const TQClass_GraphicLegend& Legend, int& SizeX, int& SizeY, int MaxSizeX,
                                             int MaxSizeY) {
    const TQClass_LegendItemStructure* structure = Legend.LegendItemStructure();
    const TQClass_LegendOptions* options = Legend.LegendOptions();
    int SW = structure->SymbolWidth();
    int SH = structure->SymbolHeight();
    // A single entry with a text symbol switches the symbol size for the whole legend, because all
    // cells share one size.
    if (HasTextSymbol()) {
        SW = TextSymbolX;
        SH = TextSymbolY;
    }
    const int EX = options->ElementSpaceX();
    const int EY = options->ElementSpaceY();
    const int BX = options->BorderSpaceX();
    const int BY = options->BorderSpaceY();
    const quint8 TA = structure->TextAlign();
    // Alignments 2 and 3 put text and symbol above each other, so the height of a cell holds both
    // plus two spaces; otherwise the width does. One space separates text from symbol, the other
    // separates the cell from its neighbour.
    const bool stacked = TA == 2 || TA == 3;
    const int RH = stacked ? SH + MaxSizeY + 2 * EY : std::max(SH, MaxSizeY) + EY;
    const int CW = stacked ? std::max(SW, MaxSizeX) + EX : SW + MaxSizeX + 2 * EX;
    // A cell without width (stored widths and spaces of 0) still gives one column.
    const int C = CW > 0 ? std::max(1, (SizeX - 2 * BX + EX) / CW) : 1;
    const int N = Count();
    // With fewer entries than columns the width shrinks to the columns really filled. From two
    // columns on, the space after the last one is taken off; a single column keeps it.
    const int n = C < N ? C : N;
    SizeX = n * CW + 2 * BX - (n >= 2 ? EX : 0);
    // The division is rounded up, and an empty legend still gets the height of one row.
    const int R = std::max(1, N / C + (N % C > 0 ? 1 : 0));
    SizeY = R * RH + 2 * BY - EY;
    const int M = std::max(MaxSizeY, SH);
    for (int i = 0; i < N; ++i) {
        TQClass_LegendItem* item = Item(i);
        if (!item) continue;
        // Entries fill the grid row by row. In the example above, entry 3 lies in column 1 of row
        // 1 and starts at X 430, Y 120.
        const int X0 = CW * (i % C) + BX;
        const int Y0 = RH * (i / C) + BY;
        const int TX = item->TextSizeX;
        const int TY = item->TextSizeY;
        TRect& text = item->TextRect;
        TRect& symbol = item->SymbolRect;
        // If the largest text is at least as high as the symbol, the symbol is centred on it:
        // heights 80 and 50 put it 15 below the top of the cell. Otherwise the symbol sets the
        // height and starts at the top.
        const int symbolTop = M == MaxSizeY ? Y0 + M / 2 - SH / 2 : Y0;
        switch (TA) {
        case 0:
            // Text left of the symbol is aligned right, so every text ends at X0 + MaxSizeX and
            // the symbols of a column stand in one line.
            text.Left = X0 + MaxSizeX - TX;
            text.Right = text.Left + TX;
            symbol.Left = text.Right + EX;
            symbol.Right = symbol.Left + SW;
            text.Top = Y0 + M / 2 - TY / 2;
            text.Bottom = text.Top + TY;
            symbol.Top = symbolTop;
            symbol.Bottom = symbol.Top + SH;
            break;
        case 1:
            // Text right of the symbol: all texts of a column start at the same X, and each
            // rectangle gets the common width MaxSizeX, not the entry's own.
            symbol.Left = X0;
            symbol.Right = X0 + SW;
            text.Left = symbol.Right + EX;
            text.Right = text.Left + MaxSizeX;
            text.Top = Y0 + M / 2 - TY / 2;
            text.Bottom = text.Top + MaxSizeY;
            symbol.Top = symbolTop;
            symbol.Bottom = symbol.Top + SH;
            break;
        case 2:
        case 3:
            // The text is centred within the largest text width, and the symbol is then centred on
            // the middle of the text. Alignment 2 puts the text on top, 3 the symbol.
            text.Left = X0 + (MaxSizeX - TX) / 2;
            text.Right = text.Left + TX;
            symbol.Left = text.Left + TX / 2 - SW / 2;
            symbol.Right = symbol.Left + SW;
            if (TA == 2) {
                text.Top = Y0;
                text.Bottom = Y0 + MaxSizeY;
                symbol.Top = Y0 + MaxSizeY + EY;
            } else {
                symbol.Top = Y0;
                text.Top = Y0 + SH + EY;
                text.Bottom = text.Top + MaxSizeY;
            }
            symbol.Bottom = symbol.Top + SH;
            break;
        default:
            // Any other alignment leaves both rectangles as they were, although the legend size
            // has already been set.
            break;
        }
    }
}

TQClass_SignOutLine* TQClass_LegendItems::AddSignOutLineItem(const QString& AText, TLegendItemType AItemType,
                                                             const QString& SignTab, const TLegendSign& LegendSign) {
    auto* item = AddClassToCollection<TQClass_LegendItem>();
    item->SetText(AText);
    item->SetItemType(AItemType);
    auto* signOutLine = item->LegendSymbols()->AddClassToCollection<TQClass_SignOutLine>();
    // The filled outline is returned rather than the entry, so the caller can go on to set up its
    // border line.
    if (TQClass_GraphicSign* sign = signOutLine->Sign()) sign->BuildFromLegendSign(SignTab, LegendSign);
    return signOutLine;
}

QString TQClass_LegendItems::GroundwaterLegendText(quint8 GWType) {
    // Several types share one text, and an unknown type gives an empty one. GetText follows the
    // current interface language, which AddGroundwaterLegendSymbol switches before it calls this.
    switch (GWType) {
    case 0:
    case 1:
    case 16:
        return GetText(1812);
    case 2:
    case 18:
        return GetText(2701);
    case 3:
    case 17:
        return GetText(2702);
    case 4:
    case 15:
        return GetText(2703);
    case 5:
        return QStringLiteral("-");
    case 6:
        return GetText(2704);
    case 7:
        return GetText(2705);
    case 10:
        return GetText(2707);
    case 11:
        return GetText(2716);
    case 12:
        return GetText(2711);
    case 13:
        return GetText(2717);
    case 14:
        return GetText(2734);
    case 19:
        return GetText(6134);
    default:
        return QString();
    }
}

TQClass_GraphicSymbol* TQClass_LegendItems::AddDataSeqSymbolItem(const QString& AText, TLegendItemType AItemType,
                                                                 qint16 XWide, qint16 YWide,
                                                                 TQClass_LegendItem** AItem) {
    // The entry is added before it is known whether its symbol can be had. On a null result the
    // entry with its text therefore remains, and AItem points to it all the same.
    auto* item = AddClassToCollection<TQClass_LegendItem>();
    item->SetText(AText);
    item->SetItemType(AItemType);
    auto* symbol = item->LegendSymbols()->AddClassToCollection<TQClass_DataSeqSymbol>();
    symbol->SetXWide(XWide);
    symbol->SetYWide(YWide);
    if (AItem) *AItem = item;
    return dynamic_cast<TQClass_GraphicSymbol*>(symbol->Symbol());
}

TQClass_LegendItem* TQClass_LegendItems::AddComponentLegendSymbol(const QString& SymbTab, const QString& AText,
                                                                  int SymbolIndex, qint16 Width, qint16 Height,
                                                                  const TQClass_SignOutLine* SignOutLine) {
    TQClass_LegendItem* item = nullptr;
    if (TQClass_GraphicSymbol* symbol =
            AddDataSeqSymbolItem(AText, TLegendItemType::legit_LayerComponent, Width, Height, &item)) {
        symbol->SymbolDefs()->SetSymbTab(SymbTab);
        // The index is kept in 16 bits, so SymbolIndex has to lie between 0 and 65535.
        symbol->SymbolDefs()->SetIndex(quint16(SymbolIndex));
        if (SignOutLine) symbol->SignOutLine()->AssignClass(SignOutLine);
    }
    return item;
}

int TQClass_LegendItems::AddConsistencyLegendSymbol(const TConsistencyRefs& ConsistencyRefs, const QString& SignTab,
                                                    const TQClass_Line* Line) {
    int added = 0;
    for (const TConsistencyRef& ref : ConsistencyRefs) {
        // Draw types 0 and 42 get no entry and are not counted.
        if (ref.DrawType == 0 || ref.DrawType == 42) continue;
        TQClass_GraphicSymbol* symbol =
            AddDataSeqSymbolItem(ref.LegendText, TLegendItemType::legit_Consistency, -1, -1, nullptr);
        if (symbol && Line) symbol->PrepareFromConsistency(ref, SignTab, *Line);
        // Counts entries, not prepared symbols: an entry whose symbol is missing, or for which no
        // line was given, is counted too.
        ++added;
    }
    return added;
}

TQClass_LegendItem* TQClass_LegendItems::AddFilterLegendSymbol(const TSVO_WellPic& WellPic, const QString& SignTab) {
    TQClass_LegendItem* item = nullptr;
    if (TQClass_GraphicSymbol* symbol =
            AddDataSeqSymbolItem(WellPic.LegendText, TLegendItemType::legit_MeasurementPoint, 35, -1, &item)) {
        symbol->SymbolDefs()->SetSymbTab(SampleTypesSymbolLibDescriptor);
        symbol->SymbolDefs()->SetIndex(0);
        // The sign table is set before the sign is built, so that BuildFromDrawSign already finds
        // it in place.
        if (TQClass_GraphicSign* sign = symbol->SignOutLine()->Sign()) {
            sign->SignDefs()->SetSignTab(SignTab);
            sign->BuildFromDrawSign(WellPic.FillSign);
        }
    }
    return item;
}

TQClass_LegendItem* TQClass_LegendItems::AddSampleLegendSymbol(const TSVO_SamplePic& SamplePic, const QString& SignTab,
                                                               const QString& SymbTab, const TQClass_Line* Line) {
    TQClass_LegendItem* item = nullptr;
    TQClass_GraphicSymbol* symbol =
        AddDataSeqSymbolItem(SamplePic.LegendText, TLegendItemType::legit_Samples, 30, -1, &item);
    // Without a line the entry is still added and returned, but its symbol stays as it was
    // created.
    if (symbol && Line) symbol->PrepareFromSample(SamplePic, SignTab, SymbTab, *Line);
    return item;
}

TQClass_LegendItem* TQClass_LegendItems::AddGroundwaterLegendSymbol(const TSVO_GWaterPic& GWaterPic,
                                                                    quint16 DescriptionStandard,
                                                                    const TQClass_Line* Line,
                                                                    bool ColorFromDictionary) {
    // Types 8 and 9 get no entry at all, and null tells the caller so. Other types without a text
    // of their own still get an entry, with an empty text.
    if (GWaterPic.GWType == 8 || GWaterPic.GWType == 9) return nullptr;
    QString text;
    {
        // The text in the standard's language; the interface language comes back also when the lookup raises.
        ScopedValue language(CurrentUILanguage, DictionaryStandardLanguage(DescriptionStandard));
        text = GroundwaterLegendText(GWaterPic.GWType);
    }
    TQClass_LegendItem* item = nullptr;
    TQClass_GraphicSymbol* symbol = AddDataSeqSymbolItem(text, TLegendItemType::legit_Groundwater, -1, -1, &item);
    if (symbol && Line) symbol->PrepareFromGroundwater(GWaterPic, DescriptionStandard, *Line, ColorFromDictionary);
    return item;
}

// ---- item structure, options, legend settings ----

void TQClass_LegendItemStructure::InitProperties() {
    inherited::InitProperties();
    // Alignment 1 places the text to the right of the symbol, see CalculatePositions.
    if (InitProperty<TQ_PropertyByte>(1)) SetTextAlign(1);
    if (InitProperty<TQ_PropertyInt32>(2)) SetSymbolWidth(100);
    if (InitProperty<TQ_PropertyInt32>(3)) SetSymbolHeight(50);
    InitQuarvoClass(TQClass_Font::Class(), 4);
    InitQuarvoClass(TQClass_TextFrame::Class(), 5);
}

QString TQClass_LegendItemStructure::GetUserClassName() const {
    return GetText(3866);
}

TQClass_Font* TQClass_LegendItemStructure::Font() const {
    return GetObjectAs<TQClass_Font>(4);
}

TQClass_TextFrame* TQClass_LegendItemStructure::TextFrame() const {
    return GetObjectAs<TQClass_TextFrame>(5);
}

void TQClass_LegendOptions::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyInt32>(2)) SetElementSpaceX(50);
    if (InitProperty<TQ_PropertyInt32>(3)) SetElementSpaceY(50);
    if (InitProperty<TQ_PropertyByte>(4)) SetAlign(1);
    if (InitProperty<TQ_PropertyInt32>(5)) SetBorderSpaceX(30);
    if (InitProperty<TQ_PropertyInt32>(6)) SetBorderSpaceY(20);
    // The fixed width of 500 is only a prepared value, as its use is switched off by default.
    if (InitProperty<TQ_PropertyByte>(7)) SetUseFixedWidth(false);
    if (InitProperty<TQ_PropertyWord16>(8)) SetFixedWidth(500);
}

QString TQClass_LegendOptions::GetUserClassName() const {
    return GetText(2253);
}

QString TQClass_LegendOptions::DisplaySourceElementName() const {
    // The object frame is stored under a fixed name and shown under a translated one, so a stored
    // legend does not depend on the interface language. Other names pass unchanged.
    const QString name = SourceElementName();
    return name.compare(ObjectFrameLegendName, Qt::CaseInsensitive) == 0 ? GetText(1032) : name;
}

void TQClass_LegendOptions::SetDisplaySourceElementName(const QString& Value) {
    // The reverse of DisplaySourceElementName: the translated name turns back into the fixed one.
    // Both have to use the same text number, or the shown name would be stored as if it were an
    // element's own.
    SetSourceElementName(Value.compare(GetText(1032), Qt::CaseInsensitive) == 0 ? ObjectFrameLegendName : Value);
}

void TQClass_GraphicLegend::InitProperties() {
    inherited::InitProperties();
    // each setting is a node of the property tree, the options first (the legend element's default node)
    InitQuarvoClass(TQClass_LegendOptions::Class(), 1, 1);
    // The numbers 1 to 3 are those the accessors at the end fetch by, so a change here has to be
    // made there as well.
    InitQuarvoClass(TQClass_LegendItemStructure::Class(), 2, 2);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 3, 3);
    if (InitProperty<TQ_PropertyInt16>(4)) SetPVInt16(4, -200);
    if (InitProperty<TQ_PropertyInt16>(5)) SetPVInt16(5, 200);
}

void TQClass_GraphicLegend::InitHelp() {
    // The options, the item structure and the outline are used without a null test, so
    // InitProperties has to have created them before. The font, sign and line below them are
    // tested.
    inherited::InitHelp();
    SetHelpClassID(2701);
    LegendOptions()->SetHelpClassID(2696);
    LegendItemStructure()->SetHelpClassID(2703);
    if (TQClass_Font* font = LegendItemStructure()->Font()) font->SetHelpClassID(2734);
    TQClass_SignOutLine* outline = SignOutline();
    outline->SetHelpClassID(2716);
    if (TQClass_GraphicSign* sign = outline->Sign()) {
        sign->SetHelpClassID(2718);
        if (sign->SignDefs()) sign->SignDefs()->SetHelpClassID(2720);
        if (sign->Colors()) sign->Colors()->SetHelpClassID(2722);
    }
    if (TQClass_Line* line = outline->OutLine()) line->SetHelpClassID(2724);
}

QString TQClass_GraphicLegend::GetUserClassName() const {
    return GetText(2494);
}

TQClass_LegendOptions* TQClass_GraphicLegend::LegendOptions() const {
    return GetObjectAs<TQClass_LegendOptions>(1);
}

TQClass_LegendItemStructure* TQClass_GraphicLegend::LegendItemStructure() const {
    return GetObjectAs<TQClass_LegendItemStructure>(2);
}

TQClass_SignOutLine* TQClass_GraphicLegend::SignOutline() const {
    return GetObjectAs<TQClass_SignOutLine>(3);
}

} // namespace quarvo
