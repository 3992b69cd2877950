// The user palettes: named collections of ready-made fill signs, colours, line types, fonts and symbols that a user
// assigns to selected elements with one click. Each palette is one class file "*.PAL" ("Quarvo-USRPAL" 3.0, old
// stream class number 1616) in the user's palette folder; all of them are loaded at start into one registry, of
// which one palette is the active one. The registry also draws the preview cells of every style picker.
//
// Reading accepts major version 2 (8-bit texts; the string mode is restored on every exit) and 3 (Unicode texts);
// older files need the converter of older stored objects and are refused, as the header check refuses newer ones.
// The registry skips every file it cannot read without a message; with none readable it holds one default palette
// "USER.PAL" in the palette folder, written only by SaveChanges. The selection accessors never raise, and DrawCell
// swallows every failure, leaving the cell white or partly drawn.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

#include <QRect>

#include <memory>
#include <vector>

class QPainter;

namespace quarvo {

class TQClass_ColorPalette;
class TQClass_Font;
class TQClass_FontPalette;
class TQClass_GraphicSign;
class TQClass_GraphicSignPalette;
class TQClass_GraphicSymbol;
class TQClass_Line;
class TQClass_LinePalette;
class TQClass_NamedPalette;
class TQClass_SymbolPalette;
class TStringList;

// The entry the palette tool window last picked: a user-palette style and an index into that palette.
struct TUserPaletteSelection {
    TSignStyle Style = TSignStyle::sbsNone;
    int Index = -1;
};
inline TUserPaletteSelection UserPaletteSelection;

// Class 285: 1 PaletteName, 2 SignPalette, 3 ColorPalette, 4 LinePalette, 5 FontPalette, 6 SymbolPalette (children
// with sort ids 1 to 5), 7 AssignBackColor, 8 AssignSignColor, 9 AssignSymbolOutLine (all true). Image 85, help 3231.
class TQClass_UserPalette : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_UserPalette, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // PaletteName, or text 1042 "untitled" when empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 85; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    QString GetClassFileName() const override { return PaletteFileName; }
    void SetClassFileName(const QString& Value) override { PaletteFileName = Value; }
    // Reads version 2 with 8-bit texts and version 3 as it is; then loads the sign and symbol libraries it names.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    QString PaletteName() const { return GetPVString(1); }
    void SetPaletteName(const QString& Value) { SetPVString(1, Value); }
    TQClass_GraphicSignPalette* SignPalette() const;
    TQClass_ColorPalette* ColorPalette() const;
    TQClass_LinePalette* LinePalette() const;
    TQClass_FontPalette* FontPalette() const;
    TQClass_SymbolPalette* SymbolPalette() const;
    bool AssignBackColor() const { return GetPVBoolean(7); }
    void SetAssignBackColor(bool Value) { SetPVBoolean(7, Value); }
    bool AssignSignColor() const { return GetPVBoolean(8); }
    void SetAssignSignColor(bool Value) { SetPVBoolean(8, Value); }
    bool AssignSymbolOutLine() const { return GetPVBoolean(9); }
    void SetAssignSymbolOutLine(bool Value) { SetPVBoolean(9, Value); }

    // Writes the palette to PaletteFileName; the file is replaced only by a complete one.
    void SaveChanges();

    // sbsUsrFill, sbsUsrLine, sbsUsrFont, sbsUsrSymb and sbsUsrColor select a child; for any other style the
    // count is 0, the list stays unchanged, the name is empty and the index -1.
    int PaletteCount(TSignStyle ASgnStyle) const;
    void GetPaletteEntryNames(TSignStyle ASgnStyle, TStringList& List) const;
    // Empty for an index out of range.
    QString GetEntryNameByIdx(TSignStyle ASgnStyle, int Index) const;
    // The first entry with that user name; -1 for none.
    int GetEntryIndexByName(TSignStyle ASgnStyle, const QString& AName) const;

    // The entry at the index of UserPaletteSelection; none outside the palette, white for the colour.
    TQClass_GraphicSign* SelectedGraphicSign() const;
    TQClass_Line* SelectedLine() const;
    TQClass_Font* SelectedFont() const;
    TQClass_GraphicSymbol* SelectedSymbol() const;
    TColor SelectedColor() const;
    // Assigns the selected fill sign to DestSign: a symbol element (QLOT_DrawSymbol) takes the definition and pen
    // width of brush fills only; then the background colour and transparency (AssignBackColor) and the sign colour
    // (AssignSignColor) as user-defined colours. False without a selected sign, or when nothing was assigned.
    bool SelectedGraphicSignToSign(TQClass_GraphicSign* DestSign, TQL_OType ObjType) const;
    // Loads the sign libraries of the fill signs and the symbol libraries of the symbols. Only plain descriptors
    // (at most 8 characters, no path separator, no ".") go to the registries; other names load nothing.
    void CheckLoadSgnSymTabs() const;

    // Run-time: the file the palette was read from and is written to.
    QString PaletteFileName;

private:
    const TQClass_NamedPalette* NamedPaletteOf(TSignStyle ASgnStyle) const;
};

// The program's user palettes, in the order their files were listed.
class TGRF_UserPalettesREG {
public:
    TGRF_UserPalettesREG() = default;
    TGRF_UserPalettesREG(const TGRF_UserPalettesREG&) = delete;
    TGRF_UserPalettesREG& operator=(const TGRF_UserPalettesREG&) = delete;

    // Replaces the palettes by the "*.PAL" files of SearchPath (folders separated by ";", names matched without
    // regard to case, sorted); unreadable files are skipped. The active palette is the last whose PaletteName
    // equals ActivePal without regard to case, else the first. Without any: one default palette whose file is
    // SearchPath followed by "USER.PAL".
    void LoadPalettes(const QString& SearchPath, const QString& ActivePal);
    int Count() const { return int(FPalettes.size()); }
    TQClass_UserPalette* Palette(int Index) const;
    TQClass_UserPalette* ActivePalette() const { return FActive; }
    // Makes palette Index the active one; an index outside the list changes nothing.
    void SetActivePalette(int Index);

    // Draws the preview of entry SgnIdx of the style into ARect: a white cell shrunk by one pixel, then the entry
    // when SgnIdx lies in its source (the brush and pen styles, the sign and symbol libraries, the colour tables,
    // the active user palette's children). Never raises.
    void DrawCell(QPainter* Cnvs, TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                  const QString& TheColTable, int SgnIdx, bool UseDefaultVectorColor, const QRect& ARect) const;

private:
    std::vector<std::unique_ptr<TQClass_UserPalette>> FPalettes;
    TQClass_UserPalette* FActive = nullptr;
};

// The program's registry; none before the system library is loaded and after it is freed.
TGRF_UserPalettesREG* UserPalettesREG();
// The active palette of the registry; none without one.
TQClass_UserPalette* ActiveUserPalette();
// Reads "Directory" and "Active" of "UserPalOpt" (below "ChildWindows\GRFMAIN"), creates the registry and loads it.
void CreateUserPalettes();
void FreeUserPalettes();
// Binds the start-up slots slh_StartUserPalettes and slh_FreeUserPalettes.
void BindSystemLibraryHooks_UserPalettes();

} // namespace quarvo
