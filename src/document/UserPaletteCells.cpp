// The preview cells of the style pickers, drawn by the user-palette registry for every style.
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_UserPalette.h"

#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"
#include "runtime/ui/QuarvoColors.h"

#include <QPainter>
#include <QRegion>
#include <QScopeGuard>

namespace quarvo {

namespace {

// A world of AWidth x AHeight units, y upwards, over the device rectangle; with AFit kept in proportion and centred.
TWO_System WorldOver(const QRect& ACell, double AWidth, double AHeight, bool AFit) {
    // The world origin is paired with the bottom left of the cell and (AWidth, AHeight) with its
    // top right, which turns y upwards. The edges are built from left + width because
    // QRect::right() lies one pixel short of that. Without AFit both axes scale independently and
    // the cell is filled.
    return TWO_System(0, 0, AWidth, AHeight, ACell.left(), ACell.top() + ACell.height(), ACell.left() + ACell.width(),
                      ACell.top(), AFit, AFit ? FitType::Center : FitType::UnFit);
}

// The cell filled with the colour inside a one-pixel black border.
void ColorCell(TQuarvoDC& DC, const QRect& ACell, TColor AColor) {
    DC.SelectPen(QPen(Qt::black));
    DC.SelectBrush(QBrush(TColorToQColor(AColor)));
    DC.Rectangle(ACell.left(), ACell.top(), ACell.left() + ACell.width(), ACell.top() + ACell.height());
}

// The device rectangle of the world rectangle (X1, Y1)-(X2, Y2), right and bottom exclusive.
TRect DeviceRect(const TWO_System& World, double X1, double Y1, double X2, double Y2) {
    // World y runs up and device y down, so the larger Y2 supplies the top and Y1 the bottom.
    return TRect{World.ConWX(X1), World.ConWY(Y2), World.ConWX(X2), World.ConWY(Y1)};
}

// The rectangle (0, 0)-(100, 100) of the world in the brush sign AIndex and the colours, without outline.
void BrushRect(TQuarvoDC& DC, const TWO_System& World, int AIndex, TColor ABack, TColor ASign) {
    if (!QuarvoBrushStylePalette) return;
    QColor oldBk, oldText;
    DC.SelectPen(QPen(Qt::NoPen));
    // The two old colours received here are handed to ReleaseStyleBrush below, so the rectangle
    // must be drawn between the two calls.
    DC.SelectBrush(QuarvoBrushStylePalette->CreateStyleBrush(DC, AIndex, ABack, ASign, oldBk, oldText));
    const TRect r = DeviceRect(World, 0, 0, 100, 100);
    DC.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    TQClass_BrushStylePalette::ReleaseStyleBrush(DC, oldBk, oldText);
}

// The world size of a vector sign's preview by its draw type; false for a sign without one.
bool VectorWorldSize(const TQClass_BasicSign& ASign, double& AWidth, double& AHeight) {
    switch (ASign.SignType()) {
    case TSgnDrawType::SgnNull:
    case TSgnDrawType::Sgn12a:
    case TSgnDrawType::Sgn12b:
    case TSgnDrawType::Sgn12c:
        AWidth = 92, AHeight = 52;
        return true;
    case TSgnDrawType::Sgn4:
    case TSgnDrawType::Sgn1A:
    case TSgnDrawType::Sgn1B:
    case TSgnDrawType::SgnAddA:
    case TSgnDrawType::SgnAddB:
        AWidth = 200, AHeight = 100;
        return true;
    case TSgnDrawType::SgnWA:
    case TSgnDrawType::SgnWB:
        AWidth = ASign.SignHWide(), AHeight = ASign.SignVWide();
        // These signs bring their own size; a zero or negative side would give a world without
        // extent, so the sign gets no preview.
        return AWidth > 0 && AHeight > 0;
    default:
        return false; // SgnInvalid: the white cell only
    }
}

void VectorCell(TQuarvoDC& DC, const QRect& ACell, const QString& ATable, int AIndex, bool ADefaultColors) {
    const TSGN_SgnReg* registry = SignRegistry();
    const TQClass_SignLib* lib = registry ? registry->FindSignLibrary(ATable) : nullptr;
    const TQClass_BasicSign* sign = lib ? lib->GetSignByIndex(AIndex) : nullptr;
    double width = 0, height = 0;
    // A missing registry, library or sign, or a sign without a preview size, ends here and leaves
    // the cell white.
    if (!sign || !VectorWorldSize(*sign, width, height)) return;
    const TColor back = ADefaultColors ? sign->BKColor() : TColor(0xFFFFFF);
    const TColor fore = ADefaultColors ? sign->SYColor() : TColor(0);
    // The whole cell is filled, not just the world: the proportional fit leaves strips beside the
    // sign that would otherwise stay white. Without default colours the background is white
    // already.
    if (ADefaultColors) DC.Painter()->fillRect(ACell, TColorToQColor(back));
    // An example of the fit: a 40 x 20 cell shrinks to 36 x 16, and a 92 x 52 world then takes
    // about 28 x 16 pixels in its middle.
    const TWO_System world = WorldOver(ACell.adjusted(2, 2, -2, -2), width, height, true);
    TDrawSign draw;
    draw.Reset();
    draw.BackColor = back;
    draw.SignColor = fore;
    // Additional signs have a list and a counter of their own in TDrawSign. Exactly one of the two
    // lists gets an entry, so the preview shows this sign alone.
    const bool additional = sign->SignType() == TSgnDrawType::SgnAddA || sign->SignType() == TSgnDrawType::SgnAddB;
    if (additional) {
        draw.AddSign[0] = sign->SignNumber();
        draw.AddSignC = 1;
    } else {
        draw.MainSign[0] = {sign->SignNumber(), 1};
        draw.MainSignC = 1;
    }
    // The region is laid out in world units, such as 92 x 52, and not in the pixels of the cell;
    // fractions of a sign's own size are cut off.
    const QRegion region(QRect(0, 0, int(width), int(height)));
    registry->FillWithHatch(&DC, world, region, ATable, draw, false, false, 1, 1, 100, nullptr);
}

// A symbol box: the square of the world 100 x 100 centred in the cell shrunk by three more pixels.
TRect SymbolBox(const QRect& ACell) {
    // A 30 x 20 cell leaves 24 x 14 after shrinking, so the box becomes a centred square of 14
    // pixels.
    const TWO_System world = WorldOver(ACell.adjusted(3, 3, -3, -3), 100, 100, true);
    return DeviceRect(world, 0, 0, 100, 100);
}

void UserFillCell(TQuarvoDC& DC, const QRect& ACell, const TQClass_GraphicSign& ASign) {
    const TQClass_MergedSign* defs = ASign.SignDefs();
    const TQClass_SignColors* colors = ASign.Colors();
    if (!defs || !colors) return;
    // The world is one unit larger than the 100 x 100 that gets filled, which leaves about a
    // hundredth of the cell free at the right and at the top.
    const TWO_System world = WorldOver(ACell, 101, 101, false);
    // The brush route ends here because BrushRect takes the background and the sign colour
    // together; only vector signs need the separate background below.
    if (defs->SignType() == TQLBT_FillType::FTQL_Brush) {
        BrushRect(DC, world, ASign.MainSignIndex(), colors->BackColor(), colors->SignColor());
        return;
    }
    // a vector fill: the background, then the hatch of its signs
    if (!colors->Transparent()) {
        DC.SelectPen(QPen(Qt::NoPen));
        DC.SelectBrush(QBrush(TColorToQColor(colors->BackColor())));
        const TRect r = DeviceRect(world, 0, 0, 100, 100);
        DC.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
    // The hatch is drawn over the background, so this order must stay. Without a registry the cell
    // shows the background alone.
    if (const TSGN_SgnReg* registry = SignRegistry())
        registry->FillWithHatch(&DC, world, QRegion(QRect(0, 0, 100, 100)), defs->SignTab(), ASign.DrawSign(), false,
                                false, 1, 1, 100, nullptr);
}

void UserFontCell(QPainter& APainter, const QRect& ACell, const TQClass_NamedFont& AEntry) {
    const TQClass_Font* font = AEntry.Font();
    if (!font) return;
    QFont qfont;
    font->GetFontParams(qfont);
    // Clip, font and pen are set on the caller's painter, so they are saved and restored here;
    // otherwise they would carry over into later drawing. The clip cuts names that are wider than
    // the cell.
    APainter.save();
    APainter.setClipRect(ACell);
    APainter.setFont(qfont);
    APainter.setPen(TColorToQColor(font->FontColor()));
    const QFontMetrics metrics(qfont);
    // Centres the line of text; drawText expects the baseline, hence the ascent added below. With
    // cell top 1, height 20, line height 14 and ascent 11, top is 4 and the baseline 15. For a
    // font taller than the cell the offset turns negative, and the clip cuts it above and below.
    const int top = ACell.top() + (ACell.height() - metrics.height()) / 2;
    APainter.drawText(ACell.left() + 3, top + metrics.ascent(), AEntry.GetUserClassName());
    APainter.restore();
}

void UserPaletteCell(QPainter& APainter, TQuarvoDC& DC, TSignStyle SgnStyle, const TQClass_UserPalette& APalette,
                     int SgnIdx, const QRect& ACell) {
    switch (SgnStyle) {
    case TSignStyle::sbsUsrFill:
        // The index has already been checked against the palette's count by DrawCell. An entry can
        // still lack its content, and then the cell stays white, as in the line and symbol cases.
        if (const TQClass_NamedGraphicSign* entry = APalette.SignPalette()->NamedSign(SgnIdx);
            entry && entry->GraphicSign())
            UserFillCell(DC, ACell, *entry->GraphicSign());
        break;
    case TSignStyle::sbsUsrLine:
        // The line runs at half the height of a 100 x 50 world from 10 to 90, leaving a tenth of
        // the width free at each end.
        if (const TQClass_NamedLine* entry = APalette.LinePalette()->NamedLine(SgnIdx); entry && entry->Line())
            entry->Line()->DrawDCWorld(DC, WorldOver(ACell, 100, 50, false), 10, 25, 90, 25);
        break;
    case TSignStyle::sbsUsrFont:
        if (const TQClass_NamedFont* entry = APalette.FontPalette()->NamedFont(SgnIdx))
            UserFontCell(APainter, ACell, *entry);
        break;
    case TSignStyle::sbsUsrSymb:
        if (const TQClass_NamedSymbol* entry = APalette.SymbolPalette()->NamedSymbol(SgnIdx); entry && entry->Symbol())
            if (const TSGN_SgnReg* registry = SignRegistry()) {
                const TWO_System world = WorldOver(ACell.adjusted(3, 3, -3, -3), 100, 100, true);
                registry->DrawSymbolToWorld(DC, nullptr, *entry->Symbol(), world, 0, 0, 0, 100, 100);
            }
        break;
    case TSignStyle::sbsUsrColor:
        ColorCell(DC, ACell, APalette.ColorPalette()->GetColor(SgnIdx));
        break;
    default:
        break;
    }
}

// The number of entries of the style's source.
int SourceCount(TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable, const QString& TheColTable,
                const TQClass_UserPalette* APalette) {
    // A missing registry, library or palette counts as 0 entries. DrawCell then rejects every
    // index, and this is why it may use the registries and style palettes afterwards without
    // testing them again. An unknown style also gives 0.
    const TSGN_SgnReg* signs = SignRegistry();
    switch (SgnStyle) {
    case TSignStyle::sbsBitMap:
        return QuarvoBrushStylePalette ? QuarvoBrushStylePalette->Count() : 0;
    case TSignStyle::sbsLine:
        return QuarvoPenStylePalette ? QuarvoPenStylePalette->Count() : 0;
    case TSignStyle::sbsVector:
        return signs ? signs->GetSignCount(TheSgnTable) : 0;
    case TSignStyle::sbsSymbol: {
        const TSGN_SymReg* symbols = SymbolRegistry();
        const TQClass_SymbolLib* lib = symbols ? symbols->FindSymbolLib(TheSymTable) : nullptr;
        return lib ? lib->SymbolCount() : 0;
    }
    case TSignStyle::sbsColor:
        return signs ? signs->GetColorCount(TheColTable) : 0;
    case TSignStyle::sbsUniqueColor:
        return signs ? signs->GetUniqueColorCount(TheColTable) : 0;
    case TSignStyle::sbsUsrFill:
    case TSignStyle::sbsUsrLine:
    case TSignStyle::sbsUsrFont:
    case TSignStyle::sbsUsrSymb:
    case TSignStyle::sbsUsrColor:
        return APalette ? APalette->PaletteCount(SgnStyle) : 0;
    default:
        return 0;
    }
}

} // namespace

// Clears the cell, checks the index against the source of the style, then passes the drawing to
// the helper for that style. The user styles go through the default branch and read the active
// palette.
void TGRF_UserPalettesREG::DrawCell(QPainter* Cnvs, TSignStyle SgnStyle, const QString& TheSgnTable,
                                    const QString& TheSymTable, const QString& TheColTable, int SgnIdx,
                                    bool UseDefaultVectorColor, const QRect& ARect) const {
    if (!Cnvs) return;
    // An exception ends this one cell only: it is swallowed below, after the painter has been
    // restored, so the caller can go on with the next cell.
    try {
        Cnvs->save();
        // Set up directly after the save, so the early return and an exception restore the painter
        // as well.
        const auto restore = qScopeGuard([Cnvs] { Cnvs->restore(); });
        // White is painted before the index check, so an index out of range still clears what the
        // cell showed earlier.
        Cnvs->fillRect(ARect, Qt::white);
        const QRect cell = ARect.adjusted(1, 1, -1, -1);
        if (SgnIdx < 0 || SgnIdx >= SourceCount(SgnStyle, TheSgnTable, TheSymTable, TheColTable, FActive)) return;
        // Created after the guard and so destroyed before it runs: the DC is gone by the time the
        // painter gets its old state back.
        TQuarvoDC dc(Cnvs);
        switch (SgnStyle) {
        case TSignStyle::sbsBitMap:
            BrushRect(dc, WorldOver(cell, 100, 100, false), SgnIdx, 0xFFFFFF, 0);
            break;
        case TSignStyle::sbsVector:
            VectorCell(dc, cell, TheSgnTable, SgnIdx, UseDefaultVectorColor);
            break;
        case TSignStyle::sbsSymbol: {
            const TQClass_SymbolLib* lib = SymbolRegistry()->FindSymbolLib(TheSymTable);
            // The picker counts positions while the drawing wants the symbol's number, so the
            // index is translated through the library first.
            if (lib) DrawSymbolCell(dc, SymbolBox(cell), lib->Descriptor(), lib->GetSymbolNumberByIndex(SgnIdx));
            break;
        }
        case TSignStyle::sbsColor:
            ColorCell(dc, cell, SignRegistry()->GetColorByIndex(TheColTable, SgnIdx));
            break;
        case TSignStyle::sbsUniqueColor:
            ColorCell(dc, cell, SignRegistry()->GetUniqueColorByIndex(TheColTable, SgnIdx));
            break;
        case TSignStyle::sbsLine: {
            const TQClass_NamedPenStyle* style = QuarvoPenStylePalette->PenStyle(SgnIdx);
            const TWO_System world = WorldOver(cell, 100, 50, false);
            // An index without a style object falls back to pen style 5; the pen is always black
            // and one wide, so only the dash pattern differs between cells.
            dc.SelectPen(QPen(Qt::black, 1, WinPenStyleToQt(style ? style->WinPenStyle() : 5)));
            dc.MoveTo(world.ConWX(10), world.ConWY(25));
            dc.LineTo(world.ConWX(90), world.ConWY(25));
            break;
        }
        default:
            if (FActive) UserPaletteCell(*Cnvs, dc, SgnStyle, *FActive, SgnIdx, cell);
            break;
        }
    } catch (...) {
        // a cell that cannot be drawn stays white or partly drawn
    }
}

} // namespace quarvo
