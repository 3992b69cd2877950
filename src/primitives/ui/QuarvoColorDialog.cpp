/*
 * Answers what the sign boxes ask about their entries (availability, count, names, colours) from
 * the global palettes and the loaded sign and symbol libraries, draws the preview of an entry and
 * runs the colour dialog. RegisterPaletteEntrySource installs one TPaletteEntrySource as
 * SignEntrySource and DrawPaletteCell as SignCellDrawHook. From then on a style with its tables
 * leads through ColorsOf, SignsOf or SymbolsOf to the library or colour palette, while brush and
 * pen styles go straight to their global palettes. DrawPaletteCell draws nothing until a source is
 * installed.
 */
#include "primitives/ui/QuarvoColorDialog.h"

#include "graphics/TQuarvoDC.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SymReg.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "ui/controls/SignBox.h"

#include <QColorDialog>
#include <QPainter>

namespace quarvo {

namespace {

// The palette colours as entries of sbsColor and, as they are all different, of sbsUniqueColor; with a colour
// table named the colour table or the unique colour table of that loaded sign library, none when it is not loaded.
const TQClass_ColorPalette* ColorsOf(TSignStyle Style, const TSignTables& Tables) {
    const bool colorStyle = Style == TSignStyle::sbsColor || Style == TSignStyle::sbsUniqueColor;
    if (!colorStyle) return nullptr;
    // Without a table both colour styles share the global palette; its pointer is returned
    // unchecked, so callers test the result for null.
    if (Tables.ColrTab.isEmpty()) return QuarvoColorPalette;
    const TQClass_SignLib* lib = SignRegistry() ? SignRegistry()->FindSignLibrary(Tables.ColrTab) : nullptr;
    if (!lib) return nullptr;
    return Style == TSignStyle::sbsColor ? lib->Colors() : lib->UniqueColors();
}

// The signs of the loaded sign library of the table as entries of sbsVector; none when it is not loaded.
const TQClass_SignLib* SignsOf(TSignStyle Style, const TSignTables& Tables) {
    if (Style != TSignStyle::sbsVector || !SignRegistry()) return nullptr;
    return SignRegistry()->FindSignLibrary(Tables.SignTab);
}

// The symbols of the loaded symbol library (or pseudo-library) of the table as entries of sbsSymbol; none when it is
// not loaded.
const TQClass_SymbolLib* SymbolsOf(TSignStyle Style, const TSignTables& Tables) {
    if (Style != TSignStyle::sbsSymbol || !SymbolRegistry()) return nullptr;
    return SymbolRegistry()->FindSymbolLib(Tables.SymbTab);
}

// Keeps no state: each call looks the palette or library up again, so loading or unloading a
// library between two calls changes the answers, and an index kept from before may no longer fit.
class TPaletteEntrySource : public TSignEntrySource {
public:
    bool Available(TSignStyle Style, const TSignTables& Tables) const override {
        switch (Style) {
        case TSignStyle::sbsBitMap: return QuarvoBrushStylePalette != nullptr;
        case TSignStyle::sbsLine: return QuarvoPenStylePalette != nullptr;
        case TSignStyle::sbsVector: return SignsOf(Style, Tables) != nullptr;
        case TSignStyle::sbsSymbol: return SymbolsOf(Style, Tables) != nullptr;
        // Styles that are not colours also end here; ColorsOf gives null for them, which makes
        // them unavailable.
        default: return ColorsOf(Style, Tables) != nullptr;
        }
    }

    int Count(TSignStyle Style, const TSignTables& Tables) const override {
        // Available makes the same look-up as the case chosen below, so the pointers dereferenced
        // there are not null. EntryName and IndexOfName rely on the same guard.
        if (!Available(Style, Tables)) return 0;
        switch (Style) {
        case TSignStyle::sbsBitMap: return QuarvoBrushStylePalette->Count();
        case TSignStyle::sbsLine: return QuarvoPenStylePalette->Count();
        case TSignStyle::sbsVector: return SignsOf(Style, Tables)->SignCount();
        case TSignStyle::sbsSymbol: return SymbolsOf(Style, Tables)->SymbolCount();
        default: return ColorsOf(Style, Tables)->Count();
        }
    }

    QString EntryName(TSignStyle Style, const TSignTables& Tables, int Index) const override {
        if (!Available(Style, Tables)) return QString();
        switch (Style) {
        case TSignStyle::sbsBitMap: return QuarvoBrushStylePalette->GetBrushStyleName(Index);
        case TSignStyle::sbsLine: return QuarvoPenStylePalette->GetPenStyleName(Index);
        case TSignStyle::sbsVector: return SignsOf(Style, Tables)->GetSignNameByIndex(Index);
        case TSignStyle::sbsSymbol: return SymbolsOf(Style, Tables)->GetSymbolNameByIndex(Index);
        default: return ColorsOf(Style, Tables)->GetColorName(Index);
        }
    }

    int IndexOfName(TSignStyle Style, const TSignTables& Tables, const QString& Name) const override {
        // -1 means here that there is nothing to search; otherwise the answer of the palette or
        // library is passed on unchanged.
        if (!Available(Style, Tables)) return -1;
        switch (Style) {
        case TSignStyle::sbsBitMap: return QuarvoBrushStylePalette->GetBrushStyleIndexByName(Name);
        case TSignStyle::sbsLine: return QuarvoPenStylePalette->GetPenStyleIndexByName(Name);
        case TSignStyle::sbsVector: return SignsOf(Style, Tables)->GetSignIndexByName(Name);
        case TSignStyle::sbsSymbol: return SymbolsOf(Style, Tables)->GetSymbolIndexByName(Name);
        default: return ColorsOf(Style, Tables)->GetColorIndexByName(Name);
        }
    }

    TColor ColorOfEntry(TSignStyle Style, const TSignTables& Tables, int Index) const override {
        // Asks ColorsOf directly instead of Available, since a brush, pen, sign or symbol style
        // can be available and still has no colours; those give 0 here and -1 in IndexOfColor.
        const TQClass_ColorPalette* colors = ColorsOf(Style, Tables);
        return colors ? colors->GetColor(Index) : 0;
    }

    int IndexOfColor(TSignStyle Style, const TSignTables& Tables, TColor Color) const override {
        const TQClass_ColorPalette* colors = ColorsOf(Style, Tables);
        return colors ? colors->GetColorIndexByColor(Color) : -1;
    }

    bool ExecuteColorDialog(QWidget* Window, TColor& Color, const QString& ColorTable) override {
        (void)ColorTable;
        // The namespace qualifier is needed: inside the class the plain name finds this
        // three-argument member, which hides the free function.
        return quarvo::ExecuteColorDialog(Window, Color);
    }
};

// The swatch box of a cell, two pixels inside it on every side (right and bottom exclusive).
TRect SwatchBox(const QRect& ARect) {
    // Uses left plus width because QRect::right() is the last pixel inside, one less than the
    // exclusive edge. A cell at 10, 20 of 40 by 16 gives 12, 22, 48, 34, a box of 36 by 12. A cell
    // under 4 pixels wide or high gives a box with crossed edges.
    return TRect{ARect.left() + 2, ARect.top() + 2, ARect.left() + ARect.width() - 2, ARect.top() + ARect.height() - 2};
}

} // namespace

bool ExecuteColorDialog(QWidget* Owner, TColor& Color) {
    QColorDialog dialog(TColorToQColor(Color), Owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Qt keeps the custom colours statically for all its colour dialogs, so they are overwritten
    // from the remembered ones before each run; edits left there by a cancelled dialog are thus
    // dropped the next time.
    for (int i = 0; i < int(ColorDialogColors.size()); ++i)
        QColorDialog::setCustomColor(i, TColorToQColor(ColorDialogColors[size_t(i)]));
    if (ExecModal(dialog) != mrOk) return false;
    Color = QColorToTColor(dialog.currentColor());
    for (int i = 0; i < int(ColorDialogColors.size()); ++i)
        ColorDialogColors[size_t(i)] = QColorToTColor(QColorDialog::customColor(i));
    return true;
}

void DrawPaletteCell(QPainter* Cnvs, TSignStyle SgnStyle, const TSignTables& Tables, int SgnIdx,
                     bool UseDefaultVectorColor, const QRect& ARect) {
    (void)UseDefaultVectorColor;
    // The only range check of SgnIdx; the cases below use it as it is.
    if (!Cnvs || !SignEntrySource || SgnIdx < 0 || SgnIdx >= SignStyleCount(SgnStyle, Tables)) return;
    TQuarvoDC dc(Cnvs);
    const TRect box = SwatchBox(ARect);
    switch (SgnStyle) {
    case TSignStyle::sbsBitMap: {
        // Checked again because SignEntrySource is a replaceable pointer: another source may
        // report entries while this palette does not exist.
        if (!QuarvoBrushStylePalette) return;
        QColor oldBk, oldText;
        dc.SelectPen(QPen(Qt::black));
        // The two colours received here go back to ReleaseStyleBrush, which therefore has to
        // follow the rectangle painted with the brush.
        dc.SelectBrush(QuarvoBrushStylePalette->CreateStyleBrush(dc, SgnIdx, clWhite, clBlack, oldBk, oldText));
        dc.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
        TQClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBk, oldText);
        break;
    }
    case TSignStyle::sbsLine: {
        if (!QuarvoPenStylePalette) return;
        const TQClass_NamedPenStyle* style = QuarvoPenStylePalette->PenStyle(SgnIdx);
        dc.SelectPen(QPen(Qt::black, 1, WinPenStyleToQt(style ? style->WinPenStyle() : 5)));
        // A box from 22 to 34 puts the line at 28.
        const int y = (box.Top + box.Bottom) / 2;
        dc.MoveTo(box.Left, y);
        dc.LineTo(box.Right, y);
        break;
    }
    case TSignStyle::sbsVector: {
        // the sign in its default colours, one cell of its pattern filling the swatch
        const TQClass_SignLib* lib = SignsOf(SgnStyle, Tables);
        // A library that is not loaded and an index without a sign both end as a null sign, and
        // the cell stays empty.
        if (const TQClass_BasicSign* sign = lib ? lib->GetSignByIndex(SgnIdx) : nullptr)
            PaintBasicSignCell(*Cnvs, QRectF(box.Left, box.Top, box.Width(), box.Height()), *sign, sign->BKColor(),
                               sign->SYColor());
        break;
    }
    case TSignStyle::sbsSymbol: {
        const TQClass_SymbolLib* lib = SymbolsOf(SgnStyle, Tables);
        // The list position is first turned into the symbol's number, because DrawSymbolCell takes
        // the number together with the library's descriptor.
        if (lib) DrawSymbolCell(dc, box, lib->Descriptor(), lib->GetSymbolNumberByIndex(SgnIdx));
        break;
    }
    case TSignStyle::sbsColor:
    case TSignStyle::sbsUniqueColor:
        dc.SelectPen(QPen(Qt::black));
        // The colour comes from the installed source, not from ColorsOf, so a replaced source also
        // determines the swatch.
        dc.SelectBrush(QBrush(TColorToQColor(SignEntrySource->ColorOfEntry(SgnStyle, Tables, SgnIdx))));
        dc.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
        break;
    default: break;
    }
}

void RegisterPaletteEntrySource() {
    // A function static lives until the program ends, so the raw pointer stays valid; calling this
    // again installs the same object.
    static TPaletteEntrySource source;
    SignEntrySource = &source;
    SignCellDrawHook = &DrawPaletteCell;
}

} // namespace quarvo
