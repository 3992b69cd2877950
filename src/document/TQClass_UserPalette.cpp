/*
 * Manages the user's palettes of signs, colours, lines, fonts and symbols, each palette object
 * being one file. At start-up a hook reads the folder and the active name from the user settings
 * and fills a registry, which owns the palettes and points to the active one. Loading a palette
 * also loads the sign and symbol libraries its entries refer to. Lookups by style go through
 * NamedPaletteOf, except for colours, which have their own branch. The Selected functions apply
 * the shared UserPaletteSelection index to their own palette, and SaveChanges writes back to the
 * file name set by the registry.
 */
#include "document/TQClass_UserPalette.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQ_OlderDocumentConverter.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoColors.h"

#include <QPainter>
#include <QRegion>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_UserPalette)

namespace {

const QString RegSubKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString RegSection = QStringLiteral("UserPalOpt");

// Sole owner of the registry; it is null before CreateUserPalettes and after FreeUserPalettes, so
// both accessors can answer null.
std::unique_ptr<TGRF_UserPalettesREG> TheUserPalettes;

// A descriptor the sign and symbol registries may load: a plain file name of at most 8 characters without a dot.
bool IsLoadableLibraryName(const QString& ADescriptor) {
    // A name such as "ABC" passes these first three tests, while "ABC.LIB" fails on its dot and a
    // name of nine characters on its length.
    return !ADescriptor.isEmpty() && ADescriptor.size() <= 8 && !ADescriptor.contains(QLatin1Char('.')) &&
           IsPlainLibraryDescriptor(ADescriptor);
}

} // namespace

// ---- the palette ----

void TQClass_UserPalette::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_GraphicSignPalette::Class(), 2, 1);
    InitQuarvoClass(TQClass_ColorPalette::Class(), 3, 2);
    InitQuarvoClass(TQClass_LinePalette::Class(), 4, 3);
    InitQuarvoClass(TQClass_FontPalette::Class(), 5, 4);
    InitQuarvoClass(TQClass_SymbolPalette::Class(), 6, 5);
    // The three switches start as true where InitProperty reports that a default is needed.
    for (int ident = 7; ident <= 9; ++ident)
        if (InitProperty<TQ_PropertyByte>(ident)) SetPVBoolean(ident, true);
}

void TQClass_UserPalette::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3231);
    // The colour palette is given the same help topic as its owner; the other child palettes are
    // left alone.
    if (TQClass_ColorPalette* colors = ColorPalette()) colors->SetHelpClassID(3231);
}

QString TQClass_UserPalette::GetUserClassName() const {
    return TextOrDefault(PaletteName(), 1042);
}

TSTMIdf TQClass_UserPalette::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_USRPAL, OldStreamClassID);
}

void TQClass_UserPalette::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    // The low byte of the checked version selects the reader: a result of 0x0102 counts as major
    // version 2.
    const quint8 major = quint8(S.CheckStream(GetStmIdf(oldStreamClassID)) & 0xFF);
    if (major <= 1) {
        // Streams up to major version 1 have another layout, so the converter fills this object
        // instead of the inherited reader.
        ConvertOlderDocument(S, *this);
    } else if (major == 2) {
        // String mode 0 is meant for version 2 streams alone, so it is confined to this block; the
        // mode has to be set before the inherited reader starts.
        ScopedValue mode(StreamStringMode, quint8(0));
        inherited::LoadQuarvoClassFromStream(S);
    } else {
        inherited::LoadQuarvoClassFromStream(S);
    }
    // This runs after all three branches, because the library names are known only once the
    // entries have been read.
    CheckLoadSgnSymTabs();
}

TQClass_GraphicSignPalette* TQClass_UserPalette::SignPalette() const {
    return GetObjectAs<TQClass_GraphicSignPalette>(2);
}

TQClass_ColorPalette* TQClass_UserPalette::ColorPalette() const {
    return GetObjectAs<TQClass_ColorPalette>(3);
}

TQClass_LinePalette* TQClass_UserPalette::LinePalette() const {
    return GetObjectAs<TQClass_LinePalette>(4);
}

TQClass_FontPalette* TQClass_UserPalette::FontPalette() const {
    return GetObjectAs<TQClass_FontPalette>(5);
}

TQClass_SymbolPalette* TQClass_UserPalette::SymbolPalette() const {
    return GetObjectAs<TQClass_SymbolPalette>(6);
}

void TQClass_UserPalette::SaveChanges() {
    // PaletteFileName is filled in by LoadPalettes, not by reading the stream, so a palette
    // created elsewhere needs it set before this call.
    SaveQuarvoClassToFile(PaletteFileName);
}

// Colours answer null here just like an unknown style, so a caller has to deal with sbsUsrColor
// before asking. The result is also null when the child palette itself is absent.
const TQClass_NamedPalette* TQClass_UserPalette::NamedPaletteOf(TSignStyle ASgnStyle) const {
    switch (ASgnStyle) {
    case TSignStyle::sbsUsrFill:
        return SignPalette();
    case TSignStyle::sbsUsrLine:
        return LinePalette();
    case TSignStyle::sbsUsrFont:
        return FontPalette();
    case TSignStyle::sbsUsrSymb:
        return SymbolPalette();
    default:
        return nullptr;
    }
}

int TQClass_UserPalette::PaletteCount(TSignStyle ASgnStyle) const {
    if (ASgnStyle == TSignStyle::sbsUsrColor) return ColorPalette() ? ColorPalette()->Count() : 0;
    const TQClass_NamedPalette* palette = NamedPaletteOf(ASgnStyle);
    return palette ? palette->Count() : 0;
}

// Colour names are appended to List without emptying it first. A style without a palette adds
// nothing.
void TQClass_UserPalette::GetPaletteEntryNames(TSignStyle ASgnStyle, TStringList& List) const {
    if (ASgnStyle == TSignStyle::sbsUsrColor) {
        if (const TQClass_ColorPalette* colors = ColorPalette())
            for (int i = 0; i < colors->Count(); ++i) List.Add(colors->GetColorName(i));
    } else if (const TQClass_NamedPalette* palette = NamedPaletteOf(ASgnStyle)) {
        palette->GetEntryNames(List);
    }
}

QString TQClass_UserPalette::GetEntryNameByIdx(TSignStyle ASgnStyle, int Index) const {
    if (ASgnStyle == TSignStyle::sbsUsrColor) {
        // No range check is made here: Index goes to NamedColor as given, and a null entry yields
        // an empty name.
        const TQClass_NamedColor* color = ColorPalette() ? ColorPalette()->NamedColor(Index) : nullptr;
        return color ? color->GetUserClassName() : QString();
    }
    const TQClass_NamedPalette* palette = NamedPaletteOf(ASgnStyle);
    return palette ? palette->GetEntryName(Index) : QString();
}

// For colours the comparison is exact, including case, and uses the same text that
// GetEntryNameByIdx returns. With duplicate names the first entry wins, so an index does not
// always survive the way to a name and back. The answer is -1 when nothing matches or the palette
// is absent.
int TQClass_UserPalette::GetEntryIndexByName(TSignStyle ASgnStyle, const QString& AName) const {
    if (ASgnStyle == TSignStyle::sbsUsrColor) {
        const TQClass_ColorPalette* colors = ColorPalette();
        for (int i = 0; colors && i < colors->Count(); ++i)
            if (colors->NamedColor(i) && colors->NamedColor(i)->GetUserClassName() == AName) return i;
        return -1;
    }
    const TQClass_NamedPalette* palette = NamedPaletteOf(ASgnStyle);
    return palette ? palette->GetEntryIndexByName(AName) : -1;
}

// The index is applied without looking at the style of the selection, so the caller must pick the
// Selected function that suits it; otherwise the number is read against the wrong palette. The
// object returned still belongs to its palette entry.
TQClass_GraphicSign* TQClass_UserPalette::SelectedGraphicSign() const {
    const TQClass_NamedGraphicSign* entry =
        SignPalette() ? SignPalette()->NamedSign(UserPaletteSelection.Index) : nullptr;
    return entry ? entry->GraphicSign() : nullptr;
}

TQClass_Line* TQClass_UserPalette::SelectedLine() const {
    const TQClass_NamedLine* entry = LinePalette() ? LinePalette()->NamedLine(UserPaletteSelection.Index) : nullptr;
    return entry ? entry->Line() : nullptr;
}

TQClass_Font* TQClass_UserPalette::SelectedFont() const {
    const TQClass_NamedFont* entry = FontPalette() ? FontPalette()->NamedFont(UserPaletteSelection.Index) : nullptr;
    return entry ? entry->Font() : nullptr;
}

TQClass_GraphicSymbol* TQClass_UserPalette::SelectedSymbol() const {
    const TQClass_NamedSymbol* entry =
        SymbolPalette() ? SymbolPalette()->NamedSymbol(UserPaletteSelection.Index) : nullptr;
    return entry ? entry->Symbol() : nullptr;
}

TColor TQClass_UserPalette::SelectedColor() const {
    const TQClass_NamedColor* color = ColorPalette() ? ColorPalette()->NamedColor(UserPaletteSelection.Index) : nullptr;
    // White stands in for a missing entry, so a caller cannot tell it from an entry that is really
    // white.
    return color ? color->Color() : TColor(0xFFFFFF);
}

// Copies in two independent steps, first the pattern with its pen width, then the colours that are
// switched on. The result says whether a step applied. For QLOT_DrawSymbol with a sign that is not
// a brush and both colour switches off, nothing is copied and the answer is false.
bool TQClass_UserPalette::SelectedGraphicSignToSign(TQClass_GraphicSign* DestSign, TQL_OType ObjType) const {
    const TQClass_GraphicSign* source = SelectedGraphicSign();
    if (!source || !DestSign) return false;
    bool result = false;
    const TQClass_MergedSign* defs = source->SignDefs();
    // A draw symbol accepts the pattern of a brush sign only; other object types take any sign.
    if (ObjType != TQL_OType::QLOT_DrawSymbol || (defs && defs->SignType() == TQLBT_FillType::FTQL_Brush)) {
        if (defs && DestSign->SignDefs()) DestSign->SignDefs()->AssignClass(defs);
        if (source->Colors() && DestSign->Colors()) DestSign->Colors()->SetPenWidth(source->Colors()->PenWidth());
        result = true;
    }
    // From here on, result carries the outcome of the pattern step, so missing colours do not turn
    // an earlier success into false.
    if (!AssignBackColor() && !AssignSignColor()) return result;
    TQClass_SignColors* colors = DestSign->Colors();
    const TQClass_SignColors* from = source->Colors();
    if (!colors || !from) return result;
    // The target is marked as having its own colours before they are written, whichever of the two
    // switches is on.
    colors->SetUserDefined(true);
    if (AssignBackColor()) {
        colors->SetBackColor(from->BackColor());
        // Transparency travels with the background colour and stays untouched when only the sign
        // colour is assigned.
        colors->SetTransparent(from->Transparent());
    }
    if (AssignSignColor()) colors->SetSignColor(from->SignColor());
    return true;
}

// Walks every sign and symbol entry and asks the matching registry for the library it names. A
// missing registry, entry or definition is skipped, the last by way of an empty name, which
// IsLoadableLibraryName rejects. Entries that share a library ask for it once each.
void TQClass_UserPalette::CheckLoadSgnSymTabs() const {
    if (const TQClass_GraphicSignPalette* signs = SignPalette(); signs && QuarvoSignRegistry)
        for (int i = 0; i < signs->Count(); ++i) {
            const TQClass_NamedGraphicSign* entry = signs->NamedSign(i);
            const TQClass_GraphicSign* sign = entry ? entry->GraphicSign() : nullptr;
            const QString table = sign && sign->SignDefs() ? sign->SignDefs()->SignTab() : QString();
            if (IsLoadableLibraryName(table)) QuarvoSignRegistry->LoadSignLib(table, true);
        }
    if (const TQClass_SymbolPalette* symbols = SymbolPalette(); symbols && QuarvoSymbolRegistry)
        for (int i = 0; i < symbols->Count(); ++i) {
            const TQClass_NamedSymbol* entry = symbols->NamedSymbol(i);
            const TQClass_GraphicSymbol* symbol = entry ? entry->Symbol() : nullptr;
            const QString table = symbol && symbol->SymbolDefs() ? symbol->SymbolDefs()->SymbTab() : QString();
            if (IsLoadableLibraryName(table)) QuarvoSymbolRegistry->LoadSymbolLib(table, true);
        }
}

// ---- the registry ----

void TGRF_UserPalettesREG::LoadPalettes(const QString& SearchPath, const QString& ActivePal) {
    // Clearing destroys the palettes of an earlier load, so pointers to them become invalid;
    // FActive is reset along with them.
    FPalettes.clear();
    FActive = nullptr;
    int active = 0;
    if (!SearchPath.isEmpty()) {
        try {
            TStringList files;
            FindFilesByMasks(SearchPath, QStringLiteral("*.PAL"), files, false);
            for (int i = 0; i < files.Count(); ++i) {
                auto palette = CreateRoot<TQClass_UserPalette>();
                try {
                    palette->LoadQuarvoClassFromFile(files.Strings(i), true);
                } catch (const std::exception&) {
                    // Skipping here destroys the half-read palette and leaves the list without a
                    // gap: if the second of three files fails, the third gets index 1.
                    continue; // an unreadable palette is left out without a message
                }
                palette->PaletteFileName = files.Strings(i);
                // Count is taken before the palette is appended and is therefore its future index.
                // Case is ignored, the last of several matches wins, and without a match index 0
                // stays active.
                if (palette->PaletteName().compare(ActivePal, Qt::CaseInsensitive) == 0) active = Count();
                FPalettes.push_back(std::move(palette));
            }
        } catch (const std::exception&) {
            // a listing that fails ends the search with what was read
        }
    }
    // The list must not stay empty, since a palette has to be active. The substitute exists in
    // memory alone until SaveChanges writes it. SearchPath is joined without a separator and has
    // to bring its own.
    if (FPalettes.empty()) {
        auto palette = CreateRoot<TQClass_UserPalette>();
        palette->PaletteFileName = SearchPath + QStringLiteral("USER.PAL");
        FPalettes.push_back(std::move(palette));
        active = 0;
    }
    FActive = Palette(active);
}

void TGRF_UserPalettesREG::SetActivePalette(int Index) {
    // An index out of range leaves the current choice in place, because Palette answers null for
    // it.
    if (TQClass_UserPalette* Chosen = Palette(Index)) FActive = Chosen;
}

TQClass_UserPalette* TGRF_UserPalettesREG::Palette(int Index) const {
    return Index >= 0 && Index < Count() ? FPalettes[size_t(Index)].get() : nullptr;
}

TGRF_UserPalettesREG* UserPalettesREG() {
    return TheUserPalettes.get();
}

TQClass_UserPalette* ActiveUserPalette() {
    return TheUserPalettes ? TheUserPalettes->ActivePalette() : nullptr;
}

void CreateUserPalettes() {
    const QString folder = UserRegReadString(RegSubKey, RegSection, QStringLiteral("Directory"), QString());
    const QString active = UserRegReadString(RegSubKey, RegSection, QStringLiteral("Active"), QString());
    // The new registry is filled completely before it replaces the old one. Until then the
    // accessors still answer the previous palettes, and an exception that escapes the load leaves
    // them in force.
    auto palettes = std::make_unique<TGRF_UserPalettesREG>();
    palettes->LoadPalettes(folder, active);
    TheUserPalettes = std::move(palettes);
}

void FreeUserPalettes() {
    TheUserPalettes.reset();
}

// Binding only stores the two functions; no palette is read until the start slot is called.
void BindSystemLibraryHooks_UserPalettes() {
    using enum TSystemLibraryHook;
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    hooks[slh_StartUserPalettes] = [] { CreateUserPalettes(); };
    hooks[slh_FreeUserPalettes] = [] { FreeUserPalettes(); };
}

} // namespace quarvo
