#include "document/TQClass_NamedPalettes.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "platform/StringList.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_NamedPaletteEntry)
QUARVO_CLASS_IMPL(TQClass_NamedPalette)
QUARVO_CLASS_IMPL(TQClass_NamedGraphicSign)
QUARVO_CLASS_IMPL(TQClass_NamedLine)
QUARVO_CLASS_IMPL(TQClass_NamedFont)
QUARVO_CLASS_IMPL(TQClass_NamedSymbol)
QUARVO_CLASS_IMPL(TQClass_GraphicSignPalette)
QUARVO_CLASS_IMPL(TQClass_LinePalette)
QUARVO_CLASS_IMPL(TQClass_FontPalette)
QUARVO_CLASS_IMPL(TQClass_SymbolPalette)

namespace {

constexpr int PaletteHelpClass = 3231;

void SetHelpOf(TQ_Quarvo* AObject) {
    if (AObject) AObject->SetHelpClassID(PaletteHelpClass);
}

} // namespace

// ---- entries ----

void TQClass_NamedPaletteEntry::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

void TQClass_NamedPaletteEntry::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(PaletteHelpClass);
}

void TQClass_NamedPaletteEntry::SetUserClassName(const QString& AName) {
    SetEntryName(TextOrDefault(AName, 1042));
}

QString TQClass_NamedPaletteEntry::NameOrDefault(quint16 ADefaultText) const {
    return TextOrDefault(EntryName(), ADefaultText);
}

void TQClass_NamedGraphicSign::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicSign::Class(), 2, 0);
}

void TQClass_NamedGraphicSign::InitHelp() {
    inherited::InitHelp();
    if (TQClass_GraphicSign* sign = GraphicSign()) {
        SetHelpOf(sign->SignDefs());
        SetHelpOf(sign->Colors());
    }
}

void TQClass_NamedGraphicSign::TreeViewUI_CreateChildNodes() {
    TQClass_GraphicSign* sign = GraphicSign();
    if (!sign) return;
    if (sign->SignDefs()) TreeViewUI_AddChildClass(sign->SignDefs());
    if (sign->Colors()) TreeViewUI_AddChildClass(sign->Colors());
}

TQClass_GraphicSign* TQClass_NamedGraphicSign::GraphicSign() const {
    return GetObjectAs<TQClass_GraphicSign>(2);
}

void TQClass_NamedLine::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Line::Class(), 2, 0);
}

TQClass_Line* TQClass_NamedLine::Line() const {
    return GetObjectAs<TQClass_Line>(2);
}

void TQClass_NamedFont::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Font::Class(), 2, 0);
}

TQClass_Font* TQClass_NamedFont::Font() const {
    return GetObjectAs<TQClass_Font>(2);
}

void TQClass_NamedSymbol::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicSymbol::Class(), 2, 0);
}

void TQClass_NamedSymbol::InitHelp() {
    inherited::InitHelp();
    if (TQClass_GraphicSymbol* symbol = Symbol()) {
        SetHelpOf(symbol->SymbolDefs());
        SetHelpOf(symbol->SignOutLine());
    }
}

void TQClass_NamedSymbol::TreeViewUI_CreateChildNodes() {
    TQClass_GraphicSymbol* symbol = Symbol();
    if (!symbol) return;
    if (symbol->SymbolDefs()) TreeViewUI_AddChildClass(symbol->SymbolDefs());
    if (symbol->SignOutLine()) TreeViewUI_AddChildClass(symbol->SignOutLine());
}

TQClass_GraphicSymbol* TQClass_NamedSymbol::Symbol() const {
    return GetObjectAs<TQClass_GraphicSymbol>(2);
}

// ---- palettes ----

void TQClass_NamedPalette::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(EntryClass());
}

void TQClass_NamedPalette::AfterInitProperties() {
    inherited::AfterInitProperties();
    CheckMinOneEntry();
    SetSortIDsByOrder();
}

void TQClass_NamedPalette::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(PaletteHelpClass);
}

void TQClass_NamedPalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = EntryClass();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 1;
}

TQClass_NamedPaletteEntry* TQClass_NamedPalette::Entry(int Index) const {
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_NamedPaletteEntry*>(At(Index)) : nullptr;
}

void TQClass_NamedPalette::GetEntryNames(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_NamedPaletteEntry* entry = Entry(i)) AList.Add(entry->GetUserClassName());
}

QString TQClass_NamedPalette::GetEntryName(int Index) const {
    const TQClass_NamedPaletteEntry* entry = Entry(Index);
    return entry ? entry->GetUserClassName() : QString();
}

int TQClass_NamedPalette::GetEntryIndexByName(const QString& AName) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_NamedPaletteEntry* entry = Entry(i); entry && entry->GetUserClassName() == AName) return i;
    return -1;
}

TQClass_NamedPaletteEntry* TQClass_NamedPalette::AddEntry(const QString& AName) {
    auto* entry = dynamic_cast<TQClass_NamedPaletteEntry*>(AddClassToCollection(EntryClass()));
    if (entry) entry->SetEntryName(AName);
    return entry;
}

void TQClass_NamedPalette::CheckMinOneEntry() {
    if (Count() == 0) AddEntry(GetText(1042));
}

QString TQClass_GraphicSignPalette::GetUserClassName() const {
    return GetText(1172);
}

TQClass_NamedGraphicSign* TQClass_GraphicSignPalette::NamedSign(int Index) const {
    return dynamic_cast<TQClass_NamedGraphicSign*>(Entry(Index));
}

QString TQClass_LinePalette::GetUserClassName() const {
    return GetText(1164);
}

TQClass_NamedLine* TQClass_LinePalette::NamedLine(int Index) const {
    return dynamic_cast<TQClass_NamedLine*>(Entry(Index));
}

QString TQClass_FontPalette::GetUserClassName() const {
    return GetText(3261);
}

TQClass_NamedFont* TQClass_FontPalette::NamedFont(int Index) const {
    return dynamic_cast<TQClass_NamedFont*>(Entry(Index));
}

QString TQClass_SymbolPalette::GetUserClassName() const {
    return GetText(2557);
}

TQClass_NamedSymbol* TQClass_SymbolPalette::NamedSymbol(int Index) const {
    return dynamic_cast<TQClass_NamedSymbol*>(Entry(Index));
}

} // namespace quarvo
