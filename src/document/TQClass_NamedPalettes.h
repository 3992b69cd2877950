// The named palettes of fill signs, line types, fonts and symbols that a user palette keeps ready for quick
// assignment. Each entry pairs a name (item 1 EntryName) with one graphic-property child (item 2, created with its
// own defaults); each palette is an owning collection of its entries in the user's order. A palette never holds
// fewer than one entry: after its declaration an empty one gets an entry named text 1042 "untitled", and the
// entries are numbered 1 to n in list order. Help class 3231 throughout.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_GraphicSign;
class TQClass_Line;
class TQClass_Font;
class TQClass_GraphicSymbol;
class TStringList;

// The part every named entry shares: 1 EntryName. Renaming with an empty text stores text 1042 "untitled".
class TQClass_NamedPaletteEntry : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_NamedPaletteEntry, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    void SetUserClassName(const QString& AName) override;
    QString EntryName() const { return GetPVString(1); }
    void SetEntryName(const QString& Value) { SetPVString(1, Value); }

protected:
    // EntryName, or the text ADefaultText when it is empty.
    QString NameOrDefault(quint16 ADefaultText) const;
};

// The part every named palette shares: the entries, at least one, numbered in list order.
class TQClass_NamedPalette : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_NamedPalette, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    // Item class the entry class, at least one item, frame option 1, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The entry class of the palette.
    virtual TQ_QuarvoClass EntryClass() const { return TQClass_NamedPaletteEntry::Class(); }

    TQClass_NamedPaletteEntry* Entry(int Index) const;
    // The user names of the entries, in order, added to AList.
    void GetEntryNames(TStringList& AList) const;
    // The user name of entry Index; empty outside the list.
    QString GetEntryName(int Index) const;
    // The first entry with that user name; -1 for none.
    int GetEntryIndexByName(const QString& AName) const;
    // Appends an entry with that name.
    TQClass_NamedPaletteEntry* AddEntry(const QString& AName);

protected:
    // An empty palette gets one entry named text 1042 "untitled".
    void CheckMinOneEntry();
};

// A named fill sign (class 283): 2 GraphicSign. "Fill" (1561) when unnamed; image 84. Its tree shows the sign's
// definition and colours.
class TQClass_NamedGraphicSign : public TQClass_NamedPaletteEntry {
    QUARVO_CLASS(TQClass_NamedGraphicSign, TQClass_NamedPaletteEntry)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override { return NameOrDefault(1561); }
    int GetImageIndex() const override { return 84; }
    void TreeViewUI_CreateChildNodes() override;
    TQClass_GraphicSign* GraphicSign() const;
};

// A named line type (class 288): 2 Line. "Line type" (1025) when unnamed; image 87.
class TQClass_NamedLine : public TQClass_NamedPaletteEntry {
    QUARVO_CLASS(TQClass_NamedLine, TQClass_NamedPaletteEntry)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return NameOrDefault(1025); }
    int GetImageIndex() const override { return 87; }
    TQClass_Line* Line() const;
};

// A named font (class 290): 2 Font. "Font" (1022) when unnamed; image 26.
class TQClass_NamedFont : public TQClass_NamedPaletteEntry {
    QUARVO_CLASS(TQClass_NamedFont, TQClass_NamedPaletteEntry)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return NameOrDefault(1022); }
    int GetImageIndex() const override { return 26; }
    TQClass_Font* Font() const;
};

// A named symbol (class 292): 2 Symbol. Its user name is EntryName even when empty; image 19. Its tree shows the
// symbol's definition and outline.
class TQClass_NamedSymbol : public TQClass_NamedPaletteEntry {
    QUARVO_CLASS(TQClass_NamedSymbol, TQClass_NamedPaletteEntry)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override { return EntryName(); }
    int GetImageIndex() const override { return 19; }
    void TreeViewUI_CreateChildNodes() override;
    TQClass_GraphicSymbol* Symbol() const;
};

// The fill signs (class 284): "Fill pattern" (1172), image 30.
class TQClass_GraphicSignPalette : public TQClass_NamedPalette {
    QUARVO_CLASS(TQClass_GraphicSignPalette, TQClass_NamedPalette)
public:
    TQ_QuarvoClass EntryClass() const override { return TQClass_NamedGraphicSign::Class(); }
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 30; }
    void CheckMinOneSign() { CheckMinOneEntry(); }
    TQClass_NamedGraphicSign* NamedSign(int Index) const;
};

// The line types (class 289): "Line types" (1164), image 31.
class TQClass_LinePalette : public TQClass_NamedPalette {
    QUARVO_CLASS(TQClass_LinePalette, TQClass_NamedPalette)
public:
    TQ_QuarvoClass EntryClass() const override { return TQClass_NamedLine::Class(); }
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 31; }
    void CheckMinOneLine() { CheckMinOneEntry(); }
    TQClass_NamedLine* NamedLine(int Index) const;
};

// The fonts (class 291): "Fonts" (3261), image 88.
class TQClass_FontPalette : public TQClass_NamedPalette {
    QUARVO_CLASS(TQClass_FontPalette, TQClass_NamedPalette)
public:
    TQ_QuarvoClass EntryClass() const override { return TQClass_NamedFont::Class(); }
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 88; }
    void CheckMinOneFont() { CheckMinOneEntry(); }
    TQClass_NamedFont* NamedFont(int Index) const;
};

// The symbols (class 293): "Symbols" (2557), image 32.
class TQClass_SymbolPalette : public TQClass_NamedPalette {
    QUARVO_CLASS(TQClass_SymbolPalette, TQClass_NamedPalette)
public:
    TQ_QuarvoClass EntryClass() const override { return TQClass_NamedSymbol::Class(); }
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 32; }
    void CheckMinOneSymbol() { CheckMinOneEntry(); }
    TQClass_NamedSymbol* NamedSymbol(int Index) const;
};

} // namespace quarvo
