/*
 * Sets up, labels and displays the settings tree of a sample column. Each class creates its
 * numbered slots in InitProperties: plain values get their defaults there, and child settings are
 * fetched back by typed getters that use the same number. A slot number is therefore shared by
 * InitProperties, the getters here and the inline accessors in the header, and has to change in
 * all of them together. Where two values depend on each other, AfterInitProperties brings them
 * into line once the slots exist. Two free functions at the end serve the tree from outside it:
 * one finds the enclosing frame's scale, the other loads the drawing libraries.
 */
#include "logs/TQClass_SampleParams.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TSGN_SgnReg.h"
#include "elements/TQClass_ReportDataSource.h"
#include "primitives/TQClass_Line.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <exception>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SampleTextOptions)
QUARVO_CLASS_IMPL(TQClass_SampleTextMacro)
QUARVO_CLASS_IMPL(TQClass_SampleText)
QUARVO_CLASS_IMPL(TQClass_SampleTable)
QUARVO_CLASS_IMPL(TQClass_SampleGraphic)
QUARVO_CLASS_IMPL(TQClass_SampleGraphicOptions)
QUARVO_CLASS_IMPL(TQClass_SampleDrawType)
QUARVO_CLASS_IMPL(TQClass_SampleSourceOptions)
QUARVO_CLASS_IMPL(TQClass_Samples)

namespace {

// Both ids are used by FrameScaleNode: this one must be found among the ancestors before the next
// one is searched for.
constexpr quint16 GraphicDocumentClassID = 135;
constexpr quint16 ScaleParamsClassID = 108;

// Gives a child a help id that depends on its place in the tree. Classes such as TQClass_Line
// serve several roles, so the parent has to choose the id. A null child is skipped, which lets
// InitHelp pass a getter's result straight in.
void SetChildHelp(TQ_Quarvo* AChild, int AHelpID) {
    if (AChild) AChild->SetHelpClassID(AHelpID);
}

} // namespace

// ---- text options ----

void TQClass_SampleTextOptions::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    // The setter runs only when InitProperty returns true. Called unconditionally, it would put
    // the default back over the current value each time InitProperties runs. The other defaults
    // follow the same pattern.
    if (InitProperty<TQ_PropertyByte>(2)) SetDrawData(true);
    if (InitProperty<TQ_PropertyByte>(3)) SetTextAlignTRC(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetAllowOverlapping(false);
}

QString TQClass_SampleTextOptions::GetUserClassName() const {
    return GetText(1118);
}

// ---- text macro ----

void TQClass_SampleTextMacro::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetTextType(TSampleTextMacroType::dstmt_default);
    InitProperty<TQ_PropertyString>(2);
    // The 3 is the slot, the 1 the sort id.
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 3, 1);
}

void TQClass_SampleTextMacro::AfterInitProperties() {
    inherited::AfterInitProperties();
    const QString inForce = TextMacro();
    TQClass_LocalizeStrings* strings = TextMacro_LocalizeStrings();
    // With no localised entries TextMacro() has just returned slot 2, so the text tested and the
    // text copied are the same. Entries that already exist are left alone, and an empty macro adds
    // none.
    if (!inForce.isEmpty() && strings && strings->Count() == 0) strings->SetUIString(GetPVString(2));
}

void TQClass_SampleTextMacro::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1172);
}

QString TQClass_SampleTextMacro::GetUserClassName() const {
    return GetText(1142);
}

TObject* TQClass_SampleTextMacro::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

QString TQClass_SampleTextMacro::TextMacro() const {
    const TQClass_LocalizeStrings* strings = TextMacro_LocalizeStrings();
    // A single entry is enough to take slot 2 out of use: the result is then whatever GetUIString
    // gives for the current language, with no return to the stored macro.
    if (strings && strings->Count() > 0) return strings->GetUIString(CurrentUILanguage);
    return GetPVString(2);
}

void TQClass_SampleTextMacro::SetTextMacro(const QString& Value) {
    // Both places are written because TextMacro() stops reading slot 2 as soon as there are
    // localised entries. Writing slot 2 alone would then leave the old text in force.
    SetPVString(2, Value);
    if (TQClass_LocalizeStrings* strings = TextMacro_LocalizeStrings()) strings->SetUIString(Value);
}

TQClass_LocalizeStrings* TQClass_SampleTextMacro::TextMacro_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(3);
}

// ---- text ----

void TQClass_SampleText::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SampleTextOptions::Class(), 1);
    InitQuarvoClass(TQClass_SampleTextMacro::Class(), 2, 1);
    InitQuarvoClass(TQClass_Font::Class(), 3, 2);
}

void TQClass_SampleText::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The check needs the font and the macro, which are siblings, so it is made in their common
    // parent. The 2 is the macro's text slot.
    if (const TQClass_Font* font = Schriftart()) font->CheckCyrillicProperty(SampleTextMacro(), 2);
}

void TQClass_SampleText::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1163);
    SetChildHelp(Schriftart(), 1154);
}

QString TQClass_SampleText::GetUserClassName() const {
    return GetText(1118);
}

TQClass_SampleTextOptions* TQClass_SampleText::SampleTextOptions() const {
    return GetObjectAs<TQClass_SampleTextOptions>(1);
}

TQClass_SampleTextMacro* TQClass_SampleText::SampleTextMacro() const {
    return GetObjectAs<TQClass_SampleTextMacro>(2);
}

TQClass_Font* TQClass_SampleText::Schriftart() const {
    return GetObjectAs<TQClass_Font>(3);
}

// ---- table drawing type ----

void TQClass_SampleTable::InitProperties() {
    inherited::InitProperties();
    // The three pens share one class and differ only by slot number. Exchanging two numbers would
    // still compile, but Boundaries(), Sides() and Ticks() would return each other's pens.
    InitQuarvoClass(TQClass_Line::Class(), 1, 1);
    InitQuarvoClass(TQClass_Line::Class(), 2, 2);
    InitQuarvoClass(TQClass_Line::Class(), 3, 3);
}

void TQClass_SampleTable::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1175);
}

QString TQClass_SampleTable::GetUserClassName() const {
    return GetText(3129);
}

TQClass_Line* TQClass_SampleTable::Boundaries() const {
    return GetObjectAs<TQClass_Line>(1);
}

TQClass_Line* TQClass_SampleTable::Sides() const {
    return GetObjectAs<TQClass_Line>(2);
}

TQClass_Line* TQClass_SampleTable::Ticks() const {
    return GetObjectAs<TQClass_Line>(3);
}

// ---- graphic drawing type ----

void TQClass_SampleGraphic::InitProperties() {
    inherited::InitProperties();
    // The standard that LoadSgnSymTabs reads. No setter follows, so a new slot keeps the value
    // InitProperty gives it.
    InitProperty<TQ_PropertyByte>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetDrawColors(true);
    if (InitProperty<TQ_PropertyByte>(3)) SetDrawTicks(true);
    if (InitProperty<TQ_PropertyByte>(4)) SetDrawIntervall(false);
    if (InitProperty<TQ_PropertyWord16>(5)) SetRectangleWidth(20);
    if (InitProperty<TQ_PropertyWord16>(6)) SetRectangleHeight(25);
    if (InitProperty<TQ_PropertyByte>(7)) SetUseIntervallHeight(false);
    InitProperty<TQ_PropertyString>(8);
    // Stored as the enumerator's byte, here 0. Reordering TSampleSymbolPosition would change the
    // meaning of stored values.
    if (InitProperty<TQ_PropertyByte>(9)) SetSymbolPosition(TSampleSymbolPosition::dsmpsp_center);
    if (InitProperty<TQ_PropertyByte>(10)) SetShowInLegend(true);
}

QString TQClass_SampleGraphic::GetUserClassName() const {
    return GetText(3128);
}

void TQClass_SampleGraphicOptions::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SampleGraphic::Class(), 1);
    // From here on the sort id is one less than the slot, because SampleGraphic takes slot 1
    // without a sort id: SymbolLine is slot 2 with sort id 1.
    InitQuarvoClass(TQClass_Line::Class(), 2, 1);
    InitQuarvoClass(TQClass_Line::Class(), 3, 2);
    InitQuarvoClass(TQClass_Line::Class(), 4, 3);
}

void TQClass_SampleGraphicOptions::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1174);
    // The ids do not follow slot order: BottomTick in slot 3 has 1270, DepthTick in slot 4 has
    // 1269.
    SetChildHelp(SymbolLine(), 1268);
    SetChildHelp(BottomTick(), 1270);
    SetChildHelp(DepthTick(), 1269);
}

QString TQClass_SampleGraphicOptions::GetUserClassName() const {
    return GetText(3128);
}

TQClass_SampleGraphic* TQClass_SampleGraphicOptions::SampleGraphic() const {
    return GetObjectAs<TQClass_SampleGraphic>(1);
}

TQClass_Line* TQClass_SampleGraphicOptions::SymbolLine() const {
    return GetObjectAs<TQClass_Line>(2);
}

TQClass_Line* TQClass_SampleGraphicOptions::BottomTick() const {
    return GetObjectAs<TQClass_Line>(3);
}

TQClass_Line* TQClass_SampleGraphicOptions::DepthTick() const {
    return GetObjectAs<TQClass_Line>(4);
}

// ---- drawing type ----

void TQClass_SampleDrawType::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawType(TSampleDrawType::dsmpdt_graphic);
    if (InitProperty<TQ_PropertyByte>(2)) SetAutoXWide(false);
    // Both branches are created whatever DrawType says, so changing the type finds its settings in
    // place. The choice between them is made when the tree nodes are built.
    InitQuarvoClass(TQClass_SampleGraphicOptions::Class(), 3);
    InitQuarvoClass(TQClass_SampleTable::Class(), 4);
}

void TQClass_SampleDrawType::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1162);
}

QString TQClass_SampleDrawType::GetUserClassName() const {
    return GetText(1152);
}

void TQClass_SampleDrawType::TreeViewUI_CreateChildNodes() {
    // IsTable() compares with the byte 1, so a stored 0, and equally a value outside the enum,
    // leads to the graphic options.
    if (IsTable())
        TreeViewUI_AddChildClass(SampleTable());
    else
        TreeViewUI_AddChildClass(SampleGraphicOptions());
}

TQClass_SampleGraphicOptions* TQClass_SampleDrawType::SampleGraphicOptions() const {
    return GetObjectAs<TQClass_SampleGraphicOptions>(3);
}

TQClass_SampleTable* TQClass_SampleDrawType::SampleTable() const {
    return GetObjectAs<TQClass_SampleTable>(4);
}

// ---- data source ----

void TQClass_SampleSourceOptions::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetProbenartenExl(false);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_TableSelection::Class(), 4, 1);
    if (InitProperty<TQ_PropertyWord16>(5)) SetMFrameObjIndex(1);
    // The two field names are plain text; nothing here compares them with the fields of the
    // selected table.
    if (InitProperty<TQ_PropertyString>(6)) SetSampleBeginField(QStringLiteral("INVZBEG"));
    if (InitProperty<TQ_PropertyString>(7)) SetSampleEndField(QStringLiteral("INVZEND"));
}

void TQClass_SampleSourceOptions::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1152);
}

QString TQClass_SampleSourceOptions::GetUserClassName() const {
    return GetText(3141);
}

TQClass_TableSelection* TQClass_SampleSourceOptions::Selection() const {
    return GetObjectAs<TQClass_TableSelection>(4);
}

// ---- the root ----

void TQClass_Samples::InitProperties() {
    inherited::InitProperties();
    // The slots begin at 2, and the getters below rely on it.
    InitQuarvoClass(TQClass_SampleSourceOptions::Class(), 2);
    InitQuarvoClass(TQClass_SampleDrawType::Class(), 3);
    InitQuarvoClass(TQClass_SampleText::Class(), 4);
}

void TQClass_Samples::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1158);
}

QString TQClass_Samples::GetUserClassName() const {
    return GetText(2494);
}

void TQClass_Samples::TreeViewUI_CreateChildNodes() {
    // The scale belongs to an ancestor and is only shown under this node. The call also changes
    // it: its help id becomes 1160 until another caller sets a different one.
    if (TQ_Quarvo* scale = FrameScaleNode(*this, 1160)) TreeViewUI_AddChildClass(scale);
    TreeViewUI_AddChildClass(SampleSourceOptions());
    TreeViewUI_AddChildClass(SampleDrawType());
    TreeViewUI_AddChildClass(SampleText());
}

TQClass_SampleSourceOptions* TQClass_Samples::SampleSourceOptions() const {
    return GetObjectAs<TQClass_SampleSourceOptions>(2);
}

TQClass_SampleDrawType* TQClass_Samples::SampleDrawType() const {
    return GetObjectAs<TQClass_SampleDrawType>(3);
}

TQClass_SampleText* TQClass_Samples::SampleText() const {
    return GetObjectAs<TQClass_SampleText>(4);
}

void TQClass_Samples::LoadSgnSymTabs() {
    // Needs the tree to be set up: the path runs through slot 3 here, slot 3 of the drawing type
    // and slot 1 of the graphic options. It does not depend on DrawType, so a table column loads
    // its libraries by the same standard.
    LoadStandardSignAndSymbolLibs(SampleDrawType()->SampleGraphicOptions()->SampleGraphic()->SampleTRC());
}

TQ_Quarvo* FrameScaleNode(const TQ_Quarvo& ASettings, int AHelpID) {
    // Outside a graphic document the result is null even if some ancestor has a scale child, so
    // callers must be ready for null.
    if (!ASettings.HasAsParent(GraphicDocumentClassID)) return nullptr;
    TQ_Quarvo* scale = ASettings.FindParentClassChild(ScaleParamsClassID);
    // ASettings is const, but the scale found through it is not, and it is altered here.
    if (scale) scale->SetHelpClassID(AHelpID);
    return scale;
}

void LoadStandardSignAndSymbolLibs(quint16 AStandard) {
    // Without the translation table the sign name stays empty and the symbol name becomes QUARDEF,
    // whatever AStandard is. In that case the sign step below is skipped and only the symbol
    // library is loaded.
    const QString signTable = GlobalTranslationTypes ? GlobalTranslationTypes->GetSignTable(AStandard) : QString();
    const QString symbolTable =
        GlobalTranslationTypes ? GlobalTranslationTypes->GetSymbTable(AStandard) : QStringLiteral("QUARDEF");
    // One try block covers both loads, so an exception from the sign library skips the symbol
    // library as well. Exceptions not derived from std::exception still reach the caller.
    try {
        if (!signTable.isEmpty()) LoadSignLib(signTable, false);
        if (!symbolTable.isEmpty()) LoadSymbolLib(symbolTable, true);
    } catch (const std::exception&) {
        // the column draws with the libraries that are loaded
    }
}

} // namespace quarvo
