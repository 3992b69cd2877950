/*
 * Sets up the depth axis and the value axis, which share one graphic part: two axis lines, each
 * with a pen, a main tick and a help tick. Tick lengths exist twice, as the stored TickLength
 * given in InitProperties and as the run-time DefaultLength, which both axes set from
 * AfterInitProperties. Two free functions handle a font on the clipboard, one describing the offer
 * and one doing the paste; each returns whether the class was a font, so that a text node can turn
 * to its inherited method otherwise. Which scale nodes the value axis shows depends on the series
 * options as well as on its own flag.
 */
#include "logs/TQClass_ValueAxis.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_Line.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Axis)
QUARVO_CLASS_IMPL(TQClass_AxisGraphic)
QUARVO_CLASS_IMPL(TQClass_DepthAxisParams)
QUARVO_CLASS_IMPL(TQClass_DepthAxisText)
QUARVO_CLASS_IMPL(TQClass_DepthAxis)
QUARVO_CLASS_IMPL(TQClass_ValueAxisText)
QUARVO_CLASS_IMPL(TQClass_ValueAxis)

bool GetFontPasteClipboardInfo(const TQ_Quarvo& ATarget, TQ_QuarvoClass ClipboardClass,
                               TTG_ClipboardInfo& ClipboardInfo) {
    // For another class ClipboardInfo is left untouched, so the caller can pass it on to the
    // inherited method.
    if (ClipboardClass != TQClass_Font::Class()) return false;
    // Starts from an empty record so that nothing the caller left in it survives.
    ClipboardInfo = TTG_ClipboardInfo();
    ClipboardInfo.ClipboardInfo = {TClipInsertOption::tclpo_CopyClass, TClipInsertOption::tclpo_PasteClass};
    // The message is that of the node receiving the font, not of the font itself.
    ClipboardInfo.ClassChangeMsg = ATarget.ClassChangeMsg();
    ClipboardInfo.ItemClassName = GetText(1022);
    return true;
}

bool PasteFontFromClipboard(TQ_Quarvo* ClipClass, int InsertOption, TQClass_Font* AFont, bool AResetSimpleParams) {
    const auto* font = dynamic_cast<const TQClass_Font*>(ClipClass);
    // The cast gives null for a null ClipClass as well as for another class, and both count as not
    // handled.
    if (!font) return false;
    // True means that the clipboard held a font, not that anything was pasted. Another insert
    // option or a missing target font changes nothing, yet keeps the caller from trying the
    // inherited paste.
    if (InsertOption != int(TClipInsertOption::tclpo_PasteClass) || !AFont) return true;
    AFont->AssignClass(font);
    // Has to come after AssignClass so that the reset applies to the font just taken over.
    if (AResetSimpleParams) AFont->ResetSimpleFontParams();
    return true;
}

// ---- one axis line with its ticks ----

void TQClass_Axis::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Line::Class(), 1);
    InitQuarvoClass(TQClass_TickLine::Class(), 2);
    // A tick's own default length is 10, but a help tick starts at 0. The length is written only
    // when InitQuarvoClass returns true, so a length set later is not replaced.
    if (InitQuarvoClass(TQClass_TickLine::Class(), 3))
        if (TQClass_TickLine* tick = HelpTick()) tick->SetTickLength(0);
}

QString TQClass_Axis::GetUserClassName() const {
    return GetText(3058);
}

TQClass_Line* TQClass_Axis::AxisLine() const {
    return GetObjectAs<TQClass_Line>(1);
}

TQClass_TickLine* TQClass_Axis::MainTick() const {
    return GetObjectAs<TQClass_TickLine>(2);
}

TQClass_TickLine* TQClass_Axis::HelpTick() const {
    return GetObjectAs<TQClass_TickLine>(3);
}

// ---- the two axis lines ----

void TQClass_AxisGraphic::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Axis::Class(), 1, 1);
    // Both ticks of the second line start at 0 as well. Of the four ticks in a new graphic only
    // the main tick of TopLeft() keeps the length 10.
    if (InitQuarvoClass(TQClass_Axis::Class(), 2, 2))
        if (TQClass_Axis* axis = BottomRight())
            for (TQClass_TickLine* tick : {axis->MainTick(), axis->HelpTick()})
                if (tick) tick->SetTickLength(0);
}

TQClass_Axis* TQClass_AxisGraphic::TopLeft() const {
    return GetObjectAs<TQClass_Axis>(1);
}

TQClass_Axis* TQClass_AxisGraphic::BottomRight() const {
    return GetObjectAs<TQClass_Axis>(2);
}

// Applies the same pattern to the run-time lengths: 10 for the main tick of the first line, 0 for
// the other three. The stored TickLength values are not touched, and missing parts are skipped. A
// change to the defaults in InitProperties usually belongs here too.
void TQClass_AxisGraphic::SetDefaultTickLengths() {
    if (TQClass_Axis* axis = TopLeft()) {
        if (TQClass_TickLine* tick = axis->MainTick()) tick->DefaultLength = 10;
        if (TQClass_TickLine* tick = axis->HelpTick()) tick->DefaultLength = 0;
    }
    if (TQClass_Axis* axis = BottomRight())
        for (TQClass_TickLine* tick : {axis->MainTick(), axis->HelpTick()})
            if (tick) tick->DefaultLength = 0;
}

// ---- the depth axis ----

void TQClass_DepthAxisParams::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetStep(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetAnzahlTeil(1);
    // The flag starts off while the count in slot 4 already holds 2, so a value is present when
    // the flag is turned on.
    if (InitProperty<TQ_PropertyByte>(3)) SetUseAnzahlHaupt(false);
    if (InitProperty<TQ_PropertyByte>(4)) SetAnzahlHaupt(2);
}

QString TQClass_DepthAxisParams::GetUserClassName() const {
    return GetText(1281);
}

void TQClass_DepthAxisText::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawText(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetAbsTiefe(false);
    if (InitProperty<TQ_PropertyByte>(3)) SetAnzKomma(1);
    InitQuarvoClass(TQClass_Font::Class(), 4);
    if (InitProperty<TQ_PropertyByte>(5)) SetUseObjectAngle(false);
}

QString TQClass_DepthAxisText::GetUserClassName() const {
    return GetText(1118);
}

void TQClass_DepthAxisText::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    if (!GetFontPasteClipboardInfo(*this, ClipboardClass, ClipboardInfo))
        inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
}

void TQClass_DepthAxisText::ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) {
    // The final true asks for the simple font parameters to be reset after the copy. The inherited
    // paste runs only if the clipboard class is not a font.
    if (!PasteFontFromClipboard(ClipClass, InsertOption, Schriftart(), true))
        inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

TQClass_Font* TQClass_DepthAxisText::Schriftart() const {
    return GetObjectAs<TQClass_Font>(4);
}

void TQClass_DepthAxis::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DepthAxisParams::Class(), 1);
    InitQuarvoClass(TQClass_DepthAxisText::Class(), 2);
    InitQuarvoClass(TQClass_AxisGraphic::Class(), 3);
}

void TQClass_DepthAxis::AfterInitProperties() {
    inherited::AfterInitProperties();
    // DefaultLength is not kept in a slot, so it has to be set again on each initialisation, once
    // the ticks exist.
    if (TQClass_AxisGraphic* graphic = Darstellung()) graphic->SetDefaultTickLengths();
}

QString TQClass_DepthAxis::GetUserClassName() const {
    return GetText(3043);
}

void TQClass_DepthAxis::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(Skala());
    TreeViewUI_AddChildClass(Beschriftung());
    // The graphic part gets no node of its own; its two lines appear directly under the axis.
    if (TQClass_AxisGraphic* graphic = Darstellung()) {
        TreeViewUI_AddChildClass(graphic->TopLeft());
        TreeViewUI_AddChildClass(graphic->BottomRight());
    }
}

TQClass_DepthAxisParams* TQClass_DepthAxis::Skala() const {
    return GetObjectAs<TQClass_DepthAxisParams>(1);
}

TQClass_DepthAxisText* TQClass_DepthAxis::Beschriftung() const {
    return GetObjectAs<TQClass_DepthAxisText>(2);
}

TQClass_AxisGraphic* TQClass_DepthAxis::Darstellung() const {
    return GetObjectAs<TQClass_AxisGraphic>(3);
}

// ---- the parameter axis ----

void TQClass_ValueAxisText::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawText(true);
    // The numbering differs from TQClass_DepthAxisText: AnzKomma and the font are slots 2 and 3
    // here, 3 and 4 there.
    if (InitProperty<TQ_PropertyByte>(2)) SetAnzKomma(1);
    InitQuarvoClass(TQClass_Font::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetCutDec(false);
    if (InitProperty<TQ_PropertyByte>(5)) SetUseExponent(false);
}

QString TQClass_ValueAxisText::GetUserClassName() const {
    return GetText(1118);
}

TQClass_Font* TQClass_ValueAxisText::Schriftart() const {
    return GetObjectAs<TQClass_Font>(3);
}

// Tells whether the series have axes of their own. In a horizontal arrangement the parent axis
// decides through UseMasterSkala, otherwise the series option ParameterAxisEachSerie does. With
// UseMasterSkala false, for example, the answer is true when horizontal, while in the other
// arrangement that flag is not read.
bool TQClass_ValueAxisText::SeparateAxisOnSeries() const {
    const TQClass_DataSeqSeriesOptions* options = DataSeqSeriesOptionsOf(this);
    if (!options) return false;
    if (options->ArangeHorizontal()) {
        const auto* axis = dynamic_cast<const TQClass_ValueAxis*>(ParentQuarvo);
        // A parent that is missing or not a TQClass_ValueAxis gives false.
        return axis && !axis->UseMasterSkala();
    }
    return options->ParameterAxisEachSerie();
}

void TQClass_ValueAxis::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetUseMasterSkala(true);
    InitQuarvoClass(TQClass_ValueAxisParams::Class(), 2);
    InitQuarvoClass(TQClass_ValueAxisText::Class(), 3);
    InitQuarvoClass(TQClass_AxisGraphic::Class(), 4);
    if (InitProperty<TQ_PropertyByte>(5)) SetAllowQuickConfig(true);
}

void TQClass_ValueAxis::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (TQClass_AxisGraphic* graphic = Darstellung()) graphic->SetDefaultTickLengths();
}

QString TQClass_ValueAxis::GetUserClassName() const {
    return GetText(3063);
}

void TQClass_ValueAxis::TreeViewUI_CreateChildNodes() {
    const TQClass_DataSeqSeriesOptions* options = DataSeqSeriesOptionsOf(this);
    // Without series options no child nodes are added at all, not even the text and the axis
    // lines.
    if (!options) return;
    // The exact opposite of SeparateAxisOnSeries() on this axis's text node, worked out from the
    // same two flags; the two conditions have to change together. Horizontal with UseMasterSkala
    // true shows the common scale, and otherwise it appears only while ParameterAxisEachSerie is
    // false.
    const bool showsMaster = options->ArangeHorizontal() ? UseMasterSkala() : !options->ParameterAxisEachSerie();
    if (showsMaster) TreeViewUI_AddChildClass(Skala());
    TreeViewUI_AddChildClass(Beschriftung());
    if (TQClass_AxisGraphic* graphic = Darstellung()) {
        TreeViewUI_AddChildClass(graphic->TopLeft());
        TreeViewUI_AddChildClass(graphic->BottomRight());
    }
}

TQClass_ValueAxisParams* TQClass_ValueAxis::Skala() const {
    return GetObjectAs<TQClass_ValueAxisParams>(2);
}

TQClass_ValueAxisText* TQClass_ValueAxis::Beschriftung() const {
    return GetObjectAs<TQClass_ValueAxisText>(3);
}

TQClass_AxisGraphic* TQClass_ValueAxis::Darstellung() const {
    return GetObjectAs<TQClass_AxisGraphic>(4);
}

} // namespace quarvo
