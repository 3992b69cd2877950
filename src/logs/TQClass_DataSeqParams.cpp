/*
 * Builds and maintains the settings tree of the data-sequence column: the series with their
 * options, the value and depth axes, and the layout with grid, background and heading. Each class
 * creates its parts under fixed ids in InitProperties, and its accessors fetch them by the same
 * ids, answering null for a part that is not there. After loading, the root adjusts the axis fonts
 * and passes a master scale on to the series. It also sets the help topics of its general-purpose
 * parts, fills the tree view, loads the sign and symbol libraries and chooses the settings page.
 */
#include "logs/TQClass_DataSeqParams.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_LegendItems.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DataSeqSeriesOptions)
QUARVO_CLASS_IMPL(TQClass_DataSeqSeriesExtOptions)
QUARVO_CLASS_IMPL(TQClass_DataSeqDrawSeries)
QUARVO_CLASS_IMPL(TQClass_DataSeqGridLines)
QUARVO_CLASS_IMPL(TQClass_DataSeqGrid)
QUARVO_CLASS_IMPL(TQClass_DataSeqCaption)
QUARVO_CLASS_IMPL(TQClass_DataSeqLayout)
QUARVO_CLASS_IMPL(TQClass_DataSeq)

namespace {
// Label fonts of the axes after loading: centred above the point, and right-aligned above the point.
constexpr quint16 ParameterAxisTextAlign = 14;
// Unlike the heading alignment below, which is just the start value of a new font, this one and
// the one above are set again after each load.
constexpr quint16 DepthAxisTextAlign = 10;
constexpr quint16 ClassGraphicDocument = 135;
// A new heading font: centred, its top edge at the point.
constexpr quint16 CaptionTextAlign = 6;
} // namespace

// Lets an object deep in the tree reach the options that apply to all series, by climbing to the
// root and going down again through the series branch. The answer is null for a null object, for
// one outside a data-sequence tree, and when a part on the way is missing, so callers have to test
// it.
const TQClass_DataSeqSeriesOptions* DataSeqSeriesOptionsOf(const TQ_Quarvo* AObject) {
    if (!AObject) return nullptr;
    const auto* root = AObject->GetParentClass<TQClass_DataSeq>();
    const TQClass_DataSeqDrawSeries* series = root ? root->DrawSeries() : nullptr;
    return series ? series->SeriesOptions() : nullptr;
}

// ---- the series options ----

void TQClass_DataSeqSeriesOptions::InitProperties() {
    inherited::InitProperties();
    // InitProperty answers true when the property had to be created. A stored object that lacks,
    // say, property 9 gets its default false, while its stored values 1 to 8 stay as they are.
    if (InitProperty<TQ_PropertyByte>(1)) SetArangeHorizontal(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetDrawEmptySeries(true);
    if (InitProperty<TQ_PropertyByte>(3)) SetDrawStapel(false);
    if (InitProperty<TQ_PropertyByte>(4)) SetStapel100(false);
    if (InitProperty<TQ_PropertyByte>(5)) SetAutoHorizontalWide(true);
    if (InitProperty<TQ_PropertyInt16>(6)) SetUserHorizontalWide(400);
    if (InitProperty<TQ_PropertyByte>(7)) SetAutoHorizontalDistance(true);
    if (InitProperty<TQ_PropertyInt16>(8)) SetUserHorizontalDistance(100);
    if (InitProperty<TQ_PropertyByte>(9)) SetParameterAxisEachSerie(false);
}

void TQClass_DataSeqSeriesExtOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetCutCurve(false);
    if (InitProperty<TQ_PropertyReal>(2)) SetCutCurveDistance(1);
    if (InitProperty<TQ_PropertyByte>(3)) SetOriginalDrawOrder(false);
}

QString TQClass_DataSeqSeriesExtOptions::GetUserClassName() const {
    return GetText(3167);
}

void TQClass_DataSeqDrawSeries::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DataSeqSeries::Class(), 1, 1);
    // The second argument is the id that the accessor reads, the third the sort id. They differ
    // here on purpose of order alone: the options have id 2 but sort id 0, the series id 1 and
    // sort id 1. Changing a sort id leaves the accessors intact, changing an id does not.
    InitQuarvoClass(TQClass_DataSeqSeriesOptions::Class(), 2, 0);
    InitQuarvoClass(TQClass_DataSeqSeriesExtOptions::Class(), 3, 2);
}

QString TQClass_DataSeqDrawSeries::GetUserClassName() const {
    return GetText(3051);
}

TQClass_DataSeqSeries* TQClass_DataSeqDrawSeries::Series() const {
    return GetObjectAs<TQClass_DataSeqSeries>(1);
}

TQClass_DataSeqSeriesOptions* TQClass_DataSeqDrawSeries::SeriesOptions() const {
    return GetObjectAs<TQClass_DataSeqSeriesOptions>(2);
}

TQClass_DataSeqSeriesExtOptions* TQClass_DataSeqDrawSeries::SeriesExtOptions() const {
    return GetObjectAs<TQClass_DataSeqSeriesExtOptions>(3);
}

// ---- grid, heading and layout ----

void TQClass_DataSeqGridLines::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Line::Class(), 1);
    InitQuarvoClass(TQClass_Line::Class(), 2);
}

QString TQClass_DataSeqGridLines::GetUserClassName() const {
    // One class serves both directions and tells them apart by the id it was created under.
    // TQClass_DataSeqGrid::InitProperties gives 3 to the horizontal lines and 4 to the vertical
    // ones, so these ids and this test have to change together.
    return GetText(Ident() == 3 ? 3097 : 3098);
}

TQClass_Line* TQClass_DataSeqGridLines::MainLine() const {
    return GetObjectAs<TQClass_Line>(1);
}

TQClass_Line* TQClass_DataSeqGridLines::HelpLine() const {
    return GetObjectAs<TQClass_Line>(2);
}

void TQClass_DataSeqGrid::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetBisEndtiefe(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetVordergrund(false);
    InitQuarvoClass(TQClass_DataSeqGridLines::Class(), 3, 1);
    InitQuarvoClass(TQClass_DataSeqGridLines::Class(), 4, 2);
    InitQuarvoClass(TQClass_Line::Class(), 5, 3);
    if (InitProperty<TQ_PropertyByte>(6)) SetDrawWithOutData(false);
}

QString TQClass_DataSeqGrid::GetUserClassName() const {
    return GetText(1274);
}

TQClass_DataSeqGridLines* TQClass_DataSeqGrid::GridHor() const {
    return GetObjectAs<TQClass_DataSeqGridLines>(3);
}

TQClass_DataSeqGridLines* TQClass_DataSeqGrid::GridVer() const {
    return GetObjectAs<TQClass_DataSeqGridLines>(4);
}

TQClass_Line* TQClass_DataSeqGrid::Begrenzungslinie() const {
    return GetObjectAs<TQClass_Line>(5);
}

void TQClass_DataSeqCaption::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawCaption(true);
    // The alignment is set just when the font is created, so an alignment the user has chosen for
    // the heading is kept on the next load.
    if (InitQuarvoClass(TQClass_Font::Class(), 2))
        if (TQClass_Font* font = Schriftart()) font->SetTextAlign(CaptionTextAlign);
    if (InitProperty<TQ_PropertyInt16>(3)) SetXOffset(0);
    if (InitProperty<TQ_PropertyInt16>(4)) SetYOffset(0);
}

QString TQClass_DataSeqCaption::GetUserClassName() const {
    return GetText(3171);
}

void TQClass_DataSeqCaption::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // The shared font helper is asked first, and the base class answers for what it does not
    // handle. ExecutePasteFromClipboard follows the same order, so that what is offered here as a
    // font paste is also carried out as one.
    if (!GetFontPasteClipboardInfo(*this, ClipboardClass, ClipboardInfo))
        inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
}

void TQClass_DataSeqCaption::ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) {
    if (!PasteFontFromClipboard(ClipClass, InsertOption, Schriftart(), false))
        inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

TQClass_Font* TQClass_DataSeqCaption::Schriftart() const {
    return GetObjectAs<TQClass_Font>(2);
}

void TQClass_DataSeqLayout::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DataSeqGrid::Class(), 1, 1);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 2, 2);
    InitQuarvoClass(TQClass_DataSeqCaption::Class(), 3, 3);
}

QString TQClass_DataSeqLayout::GetUserClassName() const {
    return GetText(3167);
}

TQClass_DataSeqGrid* TQClass_DataSeqLayout::Gitter() const {
    return GetObjectAs<TQClass_DataSeqGrid>(1);
}

TQClass_SignOutLine* TQClass_DataSeqLayout::BackFill() const {
    return GetObjectAs<TQClass_SignOutLine>(2);
}

TQClass_DataSeqCaption* TQClass_DataSeqLayout::SeqCaption() const {
    return GetObjectAs<TQClass_DataSeqCaption>(3);
}

// ---- the root ----

void TQClass_DataSeq::InitProperties() {
    inherited::InitProperties();
    // The accessors DrawSeries, ParameterAchse, TiefenAchse and Layout read exactly these ids, 2
    // to 5.
    InitQuarvoClass(TQClass_DataSeqDrawSeries::Class(), 2);
    InitQuarvoClass(TQClass_ValueAxis::Class(), 3);
    InitQuarvoClass(TQClass_DepthAxis::Class(), 4);
    InitQuarvoClass(TQClass_DataSeqLayout::Class(), 5);
}

void TQClass_DataSeq::AfterInitProperties() {
    // The base class goes first, and the steps below need the parts that InitProperties has
    // created. The two alignments replace whatever the fonts were stored with, so a different
    // alignment of an axis font does not outlast a reload.
    inherited::AfterInitProperties();
    if (const TQClass_ValueAxis* axis = ParameterAchse())
        if (const TQClass_ValueAxisText* text = axis->Beschriftung())
            if (TQClass_Font* font = text->Schriftart()) font->SetTextAlign(ParameterAxisTextAlign);
    if (const TQClass_DepthAxis* axis = TiefenAchse())
        if (const TQClass_DepthAxisText* text = axis->Beschriftung())
            if (TQClass_Font* font = text->Schriftart()) font->SetTextAlign(DepthAxisTextAlign);
    // With a master scale the series have to follow the scale of the value axis, and they are told
    // of it here because no change of the axis takes place during loading. Without a master scale,
    // or without series, nothing is passed on.
    if (const TQClass_ValueAxis* axis = ParameterAchse(); axis && axis->UseMasterSkala())
        if (TQClass_DataSeqSeries* series = Serien()) series->ParamAxisChange(axis->Skala());
}

void TQClass_DataSeq::InitHelp() {
    inherited::InitHelp();
    // The topics are set from the root because the parts are general classes used in several
    // places: the same grid-line class needs 1632 for the horizontal lines and 1633 for the
    // vertical ones, and a plain line needs 1634 as border but 1624 as outline. Each part is
    // tested on its own, so a missing one costs just its own topics.
    TQClass_DataSeqLayout* layout = Layout();
    if (!layout) return;
    layout->SetHelpClassID(1609);
    if (TQClass_DataSeqGrid* grid = layout->Gitter()) {
        grid->SetHelpClassID(1630);
        if (TQClass_DataSeqGridLines* lines = grid->GridHor()) lines->SetHelpClassID(1632);
        if (TQClass_DataSeqGridLines* lines = grid->GridVer()) lines->SetHelpClassID(1633);
        if (TQClass_Line* line = grid->Begrenzungslinie()) line->SetHelpClassID(1634);
    }
    if (TQClass_SignOutLine* back = layout->BackFill()) {
        back->SetHelpClassID(1626);
        if (TQClass_GraphicSign* sign = back->Sign()) {
            sign->SetHelpClassID(1618);
            if (TQ_Quarvo* defs = sign->SignDefs()) defs->SetHelpClassID(1620);
            if (TQ_Quarvo* colors = sign->Colors()) colors->SetHelpClassID(1622);
        }
        if (TQClass_Line* outline = back->OutLine()) outline->SetHelpClassID(1624);
    }
    if (TQClass_DataSeqCaption* caption = layout->SeqCaption()) caption->SetHelpClassID(1628);
}

void TQClass_DataSeq::TreeViewUI_CreateChildNodes() {
    // The scale node is added just when a graphic document is among the parents. The scale belongs
    // to a parent and not to this tree, so it is looked up there, and it comes first because the
    // nodes are added in the order of these calls.
    if (HasAsParent(ClassGraphicDocument))
        if (TQ_Quarvo* scale = FindParentClassChild(TQClass_ScaleParams::Class())) TreeViewUI_AddChildClass(scale);
    TreeViewUI_AddChildClass(DrawSeries());
    TreeViewUI_AddChildClass(ParameterAchse());
    TreeViewUI_AddChildClass(TiefenAchse());
    TreeViewUI_AddChildClass(Layout());
}

namespace {

// The sign library of a fill: renamed when a name is given, then loaded.
void LoadFillSignLib(TQClass_SignOutLine* AFill, const QString& AName) {
    // A name given by the caller is written into the fill and so replaces its stored library name.
    // An empty one keeps the stored name. If the name is still empty after that, nothing is
    // loaded.
    TQClass_MergedSign* defs = AFill && AFill->Sign() ? AFill->Sign()->SignDefs() : nullptr;
    if (!defs) return;
    if (!AName.isEmpty()) defs->SetSignTab(AName);
    if (!defs->SignTab().isEmpty()) LoadSignLib(defs->SignTab(), true);
}

} // namespace

void TQClass_DataSeq::LoadSgnSymTabs(const QString& AName) {
    // The try block spans the whole walk, so the first exception ends it: series after the failing
    // one and the background fill are not reached in that call. The caller sees no error.
    try {
        if (const TQClass_DataSeqSeries* series = Serien())
            for (int i = 0; i < series->SerieCount(); ++i) {
                const TQClass_DataSeqGraphic* graphic = series->Serie(i) ? series->Serie(i)->Graphic() : nullptr;
                if (!graphic) continue;
                // AName applies to the sign library of the curve fills and of the background, not
                // to symbols. A symbol below loads the library named in its own settings.
                if (const TQClass_DataSeqCurve* curve = graphic->Curve()) LoadFillSignLib(curve->SignOutLine(), AName);
                // The symbol is held as a more general type, so the cast picks out the kind that
                // has symbol definitions. Another kind, or no symbol at all, gives null and is
                // passed over.
                const auto* symbol = graphic->Symbol()
                                         ? dynamic_cast<const TQClass_GraphicSymbol*>(graphic->Symbol()->Symbol())
                                         : nullptr;
                if (symbol && symbol->SymbolDefs() && !symbol->SymbolDefs()->SymbTab().isEmpty())
                    LoadSymbolLib(symbol->SymbolDefs()->SymbTab(), true);
            }
        if (const TQClass_DataSeqLayout* layout = Layout()) LoadFillSignLib(layout->BackFill(), AName);
    } catch (const std::exception&) {
        // the column draws with the libraries that are loaded
    }
}

QString TQClass_DataSeq::GetUserClassName() const {
    return GetText(2494);
}

TQClass_DataSeqDrawSeries* TQClass_DataSeq::DrawSeries() const {
    return GetObjectAs<TQClass_DataSeqDrawSeries>(2);
}

// A column with at least one statistic series gets the page registered under the key name looked
// up here. The lookup goes by name at run time: if no such key is registered, the loop goes on and
// the page of the base class is used in the end, as for a column without statistics.
TQ_QuarvoClass TQClass_DataSeq::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    const TQClass_DataSeqSeries* series = Serien();
    for (int i = 0; series && i < series->Count(); ++i)
        if (const TQClass_DataSeqSerie* serie = series->Serie(i);
            serie && serie->SerieType() == TDataSeqSerieType::dsst_statistic)
            if (TQ_QuarvoClass key = FindFrameKeyClass(QStringLiteral("TQHint_Protokoll"))) return key;
    return inherited::GetFrameClass(ReferenzType);
}

// The series lie one level below the root, inside the DrawSeries part, so this takes two steps and
// answers null when either part is missing. AfterInitProperties, LoadSgnSymTabs and GetFrameClass
// rely on that and test the result.
TQClass_DataSeqSeries* TQClass_DataSeq::Serien() const {
    const TQClass_DataSeqDrawSeries* series = DrawSeries();
    return series ? series->Series() : nullptr;
}

TQClass_ValueAxis* TQClass_DataSeq::ParameterAchse() const {
    return GetObjectAs<TQClass_ValueAxis>(3);
}

TQClass_DepthAxis* TQClass_DataSeq::TiefenAchse() const {
    return GetObjectAs<TQClass_DepthAxis>(4);
}

TQClass_DataSeqLayout* TQClass_DataSeq::Layout() const {
    return GetObjectAs<TQClass_DataSeqLayout>(5);
}

} // namespace quarvo
