// The named pen styles, brush styles and colours that lines, fills, signs and editors offer in their lists. Elements
// store an index into a palette; drawing code asks the palette for the name, the style or a ready brush. Three global
// palettes (one of each class) live while the program runs: the start-up slots create and fill them with the
// built-in entries in the interface language, and they are filled again after every change of that language, with
// the same indexes. A colour palette is also stored in its own right (colour tables of sign libraries, gradients of
// chart definitions).
//
// Look-ups by an index outside a palette give the empty name, colour 0 or a hollow brush; names compare without
// case and an unknown one gives -1. Only AddGradientColors raises (a gradient from a single colour).
//
// Pen and brush styles are stored as Windows GDI numbers: pen styles 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 5 none; brush styles 0 solid, 1 hollow, 2 hatched, 3 pattern; hatch styles 0 horizontal,
// 1 vertical, 2 "\" (upper left to lower right), 3 "/" (lower left to upper right), 4 cross, 5 diagonal cross. A
// pattern is one of the twelve 8 x 8 bitmaps among the program's resources (":/patterns/<name>"); its 0 bits are
// drawn in the sign colour and its 1 bits in the fill colour.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

#include <QBitmap>
#include <QBrush>
#include <QColor>
#include <QPen>
#include <QString>

#include <span>

namespace quarvo {

class TQuarvoDC;

// ---- pen styles ----

// One dash and the gap after it, in tenths of the world unit (class 979): 1 DashLen, 2 SpaceLen.
class TQClass_UserPenStyleItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserPenStyleItem, TQ_Quarvo)
public:
    void InitProperties() override;
    quint32 DashLen() const { return GetPVWord32(1); }
    void SetDashLen(quint32 Value) { SetPVWord32(1, Value); }
    quint32 SpaceLen() const { return GetPVWord32(2); }
    void SetSpaceLen(quint32 Value) { SetPVWord32(2, Value); }
};

// The dash items of a pen style (class 980), no minimum count.
class TQClass_UserPenStyleItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserPenStyleItems, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UserPenStyleItem* AddPenStyleItem(quint32 DashLen, quint32 SpaceLen);
    TQClass_UserPenStyleItem* Item(int Index) const;
};

// A named pen style (class 981): 1 EntryName, 2 WinPenStyle (GDI), 3 UserPenStyleItems. Image 87.
class TQClass_NamedPenStyle : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_NamedPenStyle, TQ_Quarvo)
public:
    void InitProperties() override;
    // EntryName, text 1025 "Line type" when empty.
    QString GetUserClassName() const override;
    // An empty name stores text 1042 "untitled".
    void SetUserClassName(const QString& AName) override;
    int GetImageIndex() const override { return 87; }
    QString EntryName() const { return GetPVString(1); }
    void SetEntryName(const QString& Value) { SetPVString(1, Value); }
    quint32 WinPenStyle() const { return GetPVWord32(2); }
    void SetWinPenStyle(quint32 Value) { SetPVWord32(2, Value); }
    TQClass_UserPenStyleItems* UserPenStyleItems() const { return GetObjectAs<TQClass_UserPenStyleItems>(3); }
};

// The pen styles (class 982), at least one.
class TQClass_PenStylePalette : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PenStylePalette, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_NamedPenStyle* AddPenStyle(const QString& AName, quint32 AWinStyle);
    TQClass_NamedPenStyle* PenStyle(int Index) const;
    QString GetPenStyleName(int Index) const;
    int GetPenStyleIndexByName(const QString& AName) const;
};

// ---- brush styles ----

// A named brush style (class 983): 1 EntryName, 2 WinBrushStyle, 3 WinBrushHatch, 4 HatchResourceName.
class TQClass_NamedBrushStyle : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_NamedBrushStyle, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return EntryName(); }
    QString EntryName() const { return GetPVString(1); }
    void SetEntryName(const QString& Value) { SetPVString(1, Value); }
    quint32 WinBrushStyle() const { return GetPVWord32(2); }
    void SetWinBrushStyle(quint32 Value) { SetPVWord32(2, Value); }
    quint32 WinBrushHatch() const { return GetPVWord32(3); }
    void SetWinBrushHatch(quint32 Value) { SetPVWord32(3, Value); }
    QString HatchResourceName() const { return GetPVString(4); }
    void SetHatchResourceName(const QString& Value) { SetPVString(4, Value); }
};

// The brush styles (class 984), at least one.
class TQClass_BrushStylePalette : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_BrushStylePalette, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_NamedBrushStyle* AddBrushStyle(const QString& AName, quint32 AWinBrushStyle, quint32 AWinBrushHatch,
                                           const QString& AHatchResourceName);
    TQClass_NamedBrushStyle* BrushStyle(int Index) const;
    QString GetBrushStyleName(int Index) const;
    int GetBrushStyleIndexByName(const QString& AName) const;

    // The brush of entry BrushStyle in SignColor: hatched, solid, hollow or the pattern bitmap (hollow for an index
    // outside the palette). For every entry but 0 and 1 the background colour of DC becomes FullColor; the text
    // colour always becomes SignColor. OldBKC and OldTextC receive the colours they replaced, for
    // ReleaseStyleBrush. The DC fills a hatch or pattern over its background colour while its background mode is
    // opaque, and leaves the gaps alone while it is transparent.
    QBrush CreateStyleBrush(TQuarvoDC& DC, int BrushStyle, TColor FullColor, TColor SignColor, QColor& OldBKC,
                            QColor& OldTextC) const;
    static void ReleaseStyleBrush(TQuarvoDC& DC, const QColor& OldBKC, const QColor& OldTextC);
    static QBrush CreateHollowBrush();
    static QBrush CreateSolidBrush(TColor Color);
    // Hollow for white (FFFFFF) when WhiteToHollow, else solid.
    static QBrush CreateColorBrush(TColor Color, bool WhiteToHollow);
};

// ---- colours ----

// A named colour (class 286): 1 EntryName, 2 Color. Image 86, help 3231.
class TQClass_NamedColor : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_NamedColor, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // EntryName, text 1031 "Color" when empty.
    QString GetUserClassName() const override;
    // An empty name stores text 1042 "untitled".
    void SetUserClassName(const QString& AName) override;
    int GetImageIndex() const override { return 86; }
    QString EntryName() const { return GetPVString(1); }
    void SetEntryName(const QString& Value) { SetPVString(1, Value); }
    TColor Color() const { return TColor(GetPVInt32(2)); }
    void SetColor(TColor Value) { SetPVInt32(2, qint32(Value)); }
};

// The colours (class 287): at least two inside a coloured-segment definition (1022), else one. Text 1233, image 68.
// Once created or loaded, an empty palette gets one colour 0 named "untitled" (1042), and the items are numbered
// in list order.
class TQClass_ColorPalette : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ColorPalette, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 68; }

    TQClass_NamedColor* AddColor(const QString& AName, TColor AColor);
    TQClass_NamedColor* NamedColor(int Index) const;
    TColor GetColor(int Index) const;
    QString GetColorName(int Index) const;
    int GetColorIndexByName(const QString& AName) const;
    int GetColorIndexByColor(TColor AColor) const;
    // ACount colours of the gradient through Colors, named "0x" + BBGGRR in upper-case hex + "h". Fewer than two
    // colours raise "internal Error: 575A/310510" with the palette unchanged.
    void AddGradientColors(std::span<const TColor> Colors, int ACount);
};

// ---- the global palettes (none until their start-up slot has run) ----
inline TQClass_PenStylePalette* QuarvoPenStylePalette = nullptr;
inline TQClass_BrushStylePalette* QuarvoBrushStylePalette = nullptr;
inline TQClass_ColorPalette* QuarvoColorPalette = nullptr;

// Create the global palette when there is none, empty it and fill it with the built-in entries in the interface
// language.
void CreateDefaultPenStyles();
void CreateDefaultBrushStyles();
void CreateDefaultColorPalette();
void FreeDefaultPenStyles();
void FreeDefaultBrushStyles();
void FreeDefaultColorPalette();

// ---- drawing styles ----

// The Qt pen style of a GDI pen style (an unknown one is solid).
Qt::PenStyle WinPenStyleToQt(quint32 AWinPenStyle);
// The Qt brush pattern of a GDI hatch style (an unknown one is horizontal).
Qt::BrushStyle WinHatchToQt(quint32 AWinHatch);
// The pattern resource as a bitmap whose set pixels are the pattern's 0 bits (drawn in the brush colour); an empty
// bitmap for a name that is not among the resources.
QBitmap LoadPatternBitmap(const QString& AName);

} // namespace quarvo
