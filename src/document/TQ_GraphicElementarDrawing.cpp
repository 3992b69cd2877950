// The drawing pass of one element: the draw test, the fill and outline on a device or into an export model, the
// error frame, the element lists of elements that draw sub-elements, the screen buffer of text-like elements and
// the collection for output lists and the clipboard.
#include "document/TQ_GraphicElementar.h"

#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoHatchFill.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TQ_RenderCanvas.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <algorithm>

namespace quarvo {

namespace {

constexpr quint32 DottedPenStyle = 2;
// RGB(0, 0, 255).
constexpr TColor ErrorFrameColor = 0xFF0000;
// The reference resolution of recorded element drawings.
constexpr int ReferencePixelsPerInch = 96;
// Page values are tenths of a millimetre, so 254 of them make an inch; a length of 254 on a 96 dpi
// device comes out as 96 pixels.
constexpr int TenthMillimetresPerInch = 254;

bool Holds(TQL_DrawFillOptions AOptions, TQL_DrawFillOption AOption) {
    return AOptions.Contains(AOption);
}

// The rectangle with Left <= Right and Top <= Bottom.
TRect Normalized(const TRect& R) {
    return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
            std::max(R.Top, R.Bottom)};
}

// A non-empty intersection; rectangles that only touch do not meet.
bool RectanglesMeet(const TRect& A, const TRect& B) {
    // The comparison is strict, so right edge 10 against left edge 10 gives 10 < 10 and no
    // meeting. For the same reason a rectangle of zero width or height meets nothing, and a
    // reversed one fails too.
    return std::max(A.Left, B.Left) < std::min(A.Right, B.Right) &&
           std::max(A.Top, B.Top) < std::min(A.Bottom, B.Bottom);
}

// Selects a brush for the lifetime of the object and puts the previous one back.
class TBrushSelection {
public:
    // SelectBrush hands back the brush it replaces, which is kept for the destructor. FDC is held
    // by reference, so the device context has to outlive this object.
    TBrushSelection(TQuarvoDC& ADC, const QBrush& ABrush) : FDC(ADC), FOldBrush(ADC.SelectBrush(ABrush)) {}
    ~TBrushSelection() { FDC.SelectBrush(FOldBrush); }
    TBrushSelection(const TBrushSelection&) = delete;
    TBrushSelection& operator=(const TBrushSelection&) = delete;

private:
    TQuarvoDC& FDC;
    QBrush FOldBrush;
};

// A style brush of the brush-style palette, selected and released to its palette again; hollow without a palette
// or without filling.
class TStyleBrushSelection {
public:
    // The two colour members go to CreateStyleBrush and later, unchanged, to ReleaseStyleBrush, so
    // they must live as long as the brush stays selected. Without filling or without a palette
    // they stay unset and no release is made.
    TStyleBrushSelection(TQuarvoDC& ADC, bool AFill, const TQClass_GraphicSign& ASign) : FDC(ADC) {
        QBrush brush = TQClass_BrushStylePalette::CreateHollowBrush();
        if (AFill && QuarvoBrushStylePalette) {
            const TQClass_SignColors* colors = ASign.Colors();
            brush = QuarvoBrushStylePalette->CreateStyleBrush(FDC, ASign.SignDefs()->MainSign(1)->Index(),
                                                              colors->BackColor(), colors->SignColor(), FOldBkColor,
                                                              FOldTextColor);
            // Marks that a release is owed by the destructor, not that one has taken place.
            FReleased = true;
        }
        FOldBrush = FDC.SelectBrush(brush);
    }
    ~TStyleBrushSelection() {
        // The earlier brush goes back first, so the style brush is no longer selected when it is
        // released.
        FDC.SelectBrush(FOldBrush);
        if (FReleased) TQClass_BrushStylePalette::ReleaseStyleBrush(FDC, FOldBkColor, FOldTextColor);
    }
    TStyleBrushSelection(const TStyleBrushSelection&) = delete;
    TStyleBrushSelection& operator=(const TStyleBrushSelection&) = delete;

private:
    TQuarvoDC& FDC;
    QBrush FOldBrush;
    QColor FOldBkColor;
    QColor FOldTextColor;
    bool FReleased = false;
};

// Transparent background while a transparent sign draws, opaque afterwards.
class TTransparentBackground {
public:
    // The mode found on entry is not remembered: the destructor sets opaque. Code that relies on a
    // transparent background beyond this scope has to set it again.
    TTransparentBackground(TQuarvoDC& ADC, bool ATransparent) : FDC(ADC), FActive(ATransparent) {
        if (FActive) FDC.BkMode = TQuarvoBkMode::bm_Transparent;
    }
    ~TTransparentBackground() {
        if (FActive) FDC.BkMode = TQuarvoBkMode::bm_Opaque;
    }
    TTransparentBackground(const TTransparentBackground&) = delete;
    TTransparentBackground& operator=(const TTransparentBackground&) = delete;

private:
    TQuarvoDC& FDC;
    bool FActive;
};

// A composition mode of the painter for the lifetime of the object; false when the device cannot do it.
class TCompositionSelection {
public:
    // Without a painter or a running paint engine, or when a raster mode is asked of an engine
    // that lacks them, nothing is changed and the object stays inactive. The caller reads Active()
    // to decide whether to draw at all. FOldMode is meaningful only while FActive is set.
    TCompositionSelection(QPainter* APainter, QPainter::CompositionMode AMode) : FPainter(APainter) {
        if (!FPainter || !FPainter->paintEngine()) return;
        // Qt places the raster operations at the end of its enumeration, beginning with this
        // value, so one comparison recognises them all.
        const bool rasterOp = AMode >= QPainter::RasterOp_SourceOrDestination;
        if (rasterOp && !FPainter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) return;
        FOldMode = FPainter->compositionMode();
        FPainter->setCompositionMode(AMode);
        FActive = true;
    }
    ~TCompositionSelection() {
        if (FActive) FPainter->setCompositionMode(FOldMode);
    }
    bool Active() const { return FActive; }
    TCompositionSelection(const TCompositionSelection&) = delete;
    TCompositionSelection& operator=(const TCompositionSelection&) = delete;

private:
    QPainter* FPainter;
    QPainter::CompositionMode FOldMode = QPainter::CompositionMode_SourceOver;
    bool FActive = false;
};

} // namespace

// ---- the draw test and the pass ----

bool TQClass_GraphicElementar::IsDrawnWithOptions(const TQL_DrawOptions& DrawOpt) const {
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!basic) return false;
    // The conditions are pure and all must hold. The refresh rectangle goes first: it is the cheapest, and in a
    // clipped repaint it turns away nearly every element before the layer look-ups run.
    if (!RectanglesMeet(ScreenRefreshRectangle, DrawOpt.ClipRect)) return false;
    // With OnlyPolys set just plain lines and polylines pass.
    if (DrawOpt.OnlyPolys && basic->GetIdent() != TQL_OType::QLOT_DrawLine &&
        basic->GetIdent() != TQL_OType::QLOT_DrawPolyLine)
        return false;
    if (!ElementInVisibleLayer()) return false;
    // An OnlyLayer of -1 stands for no restriction; another value must equal the element's own
    // layer.
    if (DrawOpt.OnlyLayer != -1 && DrawOpt.OnlyLayer != basic->Layer()) return false;
    if (DrawOpt.DrawOnlySelected && !basic->Selected()) return false;
    return ElementInOutputLayer(DrawOpt.OutDest);
}

// The result tells whether the element passed the test, not whether anything became visible.
// DrawToDevice does not test again, so calling it directly bypasses clipping, layers and
// selection.
bool TQClass_GraphicElementar::CheckDraw(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                         TQL_DrawOptions DrawOpt) {
    if (!IsDrawnWithOptions(DrawOpt)) return false;
    DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
    return true;
}

// An element with sub-elements draws through its list and never reaches its own fill and outline
// here. If its calculation failed, it shows the error frame when the options ask for one,
// otherwise nothing. For other elements a ParentClass decides the target: with one the drawing
// goes into the export model, without one to DrawDC.
void TQClass_GraphicElementar::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                            TQL_DrawOptions DrawOpt) {
    if (DRAW_UseDrawElements()) {
        if (CalcOK)
            DRAW_DrawElementList(DrawDC, ParentClass, World, DrawOpt);
        else if (DrawOptionsNeedErrorFrame(DrawOpt))
            DrawErrorFaks(DrawDC, World, ErrorFrameColor);
        return;
    }
    const TQL_DrawFillOptions both{TQL_DrawFillOption::QLDT_BackFill, TQL_DrawFillOption::QLDT_OutLine};
    if (ParentClass)
        DrawSignOutlineToIO(ParentClass, World, both);
    else
        DrawSignOutlineToDevice(DrawDC, World, DrawOpt.OutDest, both);
}

// Differs from DrawToDevice in two ways: the extent is recalculated first, so changed values show
// at once, and the caller chooses whether fill, outline or both are drawn.
void TQClass_GraphicElementar::SimpleSignOutLineOut(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                                    const TQL_DrawOptions& DrawOpt, TQL_DrawFillOptions Options) {
    SetExtention();
    if (ParentClass)
        DrawSignOutlineToIO(ParentClass, World, Options);
    else
        DrawSignOutlineToDevice(DrawDC, World, DrawOpt.OutDest, Options);
}

// Corner 0 with a zero displacement makes DrawFaks trace the element where it stands. The hollow
// brush keeps what lies inside the frame visible.
void TQClass_GraphicElementar::DrawErrorFaks(TQuarvoDC* DrawDC, TWO_System* World, TColor ErrorCol) {
    if (!DrawDC || !World) return;
    TQPenSelection pen(*DrawDC, CreateSimplePen(DottedPenStyle, 1, ErrorCol));
    TBrushSelection brush(*DrawDC, TQClass_BrushStylePalette::CreateHollowBrush());
    DrawFaks(DrawDC, TQL_FaxMode::fm_draw, World, 0, 0, 0);
}

// ---- element lists ----

void TQClass_GraphicElementar::DRAW_DrawElementList(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                                    const TQL_DrawOptions& DrawOpt) {
    const TQClass_GraphicBasic* basic = GetBasic();
    // the list lies directly under the document, so that its elements answer the layer questions
    IQuarvoGraphic* graphic = nullptr;
    // A graphic that is not a TQ_Quarvo, or no graphic at all, leaves document null, and the list
    // is then created without a parent.
    auto* document = GetGraphicInterface(graphic) ? dynamic_cast<TQ_Quarvo*>(graphic) : nullptr;
    auto list = CreateRuntime<TQClass_GraphicObjects>(document);
    // The list is built anew for each drawing and lives until this method ends, so nothing may
    // keep pointers to its elements afterwards. They get the layer of the owning element, or 0
    // without basic data.
    DRAW_GetElementList(list.get(), World, basic ? basic->Layer() : 0);
    DRAW_RenderElementList(list.get(), DrawDC, ParentClass, World, DrawOpt);
}

void TQClass_GraphicElementar::DRAW_RenderElementList(TQClass_GraphicObjects* ElementList, TQuarvoDC* DrawDC,
                                                      TQ_Quarvo* ParentClass, TWO_System* World,
                                                      const TQL_DrawOptions& DrawOpt) {
    if (!ElementList) return;
    TQL_DrawOptions options = DrawOpt;
    // In an export the sub-elements are gathered in one group named after the class. Without a
    // ParentClass this yields null, and the elements draw on the device.
    TQ_Quarvo* block = CheckExportBlock(ParentClass, QString());
    // Selection was a question for the owning element. The clip rectangle and layer tests still
    // apply to each sub-element separately, because each goes through CheckDraw.
    options.DrawOnlySelected = false;
    for (int i = 0; i < ElementList->Count(); ++i)
        if (TQClass_GraphicElementar* element = ElementList->ElementAt(i))
            element->CheckDraw(DrawDC, block, World, options);
}

// ---- fill and outline on a device ----

TQClass_GraphicSign* TQClass_GraphicElementar::GetFillSign() const {
    // The result is null when the element has no sign and outline data, so users of this method
    // check it before reading the sign.
    const TQClass_SignOutLine* signOutLine = GetSignOutLine();
    return signOutLine ? signOutLine->Sign() : nullptr;
}

// The region has two coordinate systems. For printer and HTML it is in page units divided by
// ShadeFactor, and World is not touched, so it may be null. For other targets it is in device
// pixels with ShadeFactor 1, and a missing World gives an empty region.
QRegion TQClass_GraphicElementar::GetObjectContureRegion(TQL_DestType OutDest, TWO_System* World, int& ShadeFactor) {
    ShadeFactor = 1;
    if (OutDest == TQL_DestType::QLDT_Printer || OutDest == TQL_DestType::QLDT_HTML) {
        const TRect r = Normalized(ExtR);
        // The divisor shrinks the rectangle before it becomes a region: with a factor of 4, a left
        // edge of 400 is stored as 100. Whoever uses the region needs the same factor to get back
        // to page size.
        CalcRectRegionDivisor(r, ShadeFactor);
        return QRegion(ToQRect({r.Left / ShadeFactor, r.Top / ShadeFactor, r.Right / ShadeFactor,
                                r.Bottom / ShadeFactor}));
    }
    if (!World) return QRegion();
    const TRect d = Normalized(World->ConWRect(ExtR));
    // The extra one takes in the last pixel column and row: converted corners at 10 and 50 give a
    // region from 10 to 51.
    return QRegion(ToQRect({d.Left, d.Top, d.Right + 1, d.Bottom + 1}));
}

// DXF never scales signs automatically, whatever the option says. DrawObjectVectorFillToIO passes
// the DXF type for just this effect.
bool TQClass_GraphicElementar::CanUseAutoScaleSign(TQL_DestType OutDest) {
    return AutoSignScale && OutDest != TQL_DestType::QLDT_DXF;
}

// There are three routes: brush signs draw fill and outline in one go, printer and HTML use a
// colour fill plus vector hatch, and other targets tile a bitmap. Without a sign nothing is drawn,
// not even the outline.
void TQClass_GraphicElementar::DrawSignOutlineToDevice(TQuarvoDC* DrawDC, TWO_System* World, TQL_DestType OutDest,
                                                       TQL_DrawFillOptions Options) {
    const TQClass_GraphicSign* sign = GetFillSign();
    if (!DrawDC || !World || !sign) return;
    const TQClass_Line* line = GetOutLine();
    const TQClass_SignColors* colors = sign->Colors();
    const bool fill = Holds(Options, TQL_DrawFillOption::QLDT_BackFill);
    const bool outline = Holds(Options, TQL_DrawFillOption::QLDT_OutLine);
    // An element without a line gets a null pen, so the outline passes below still run but leave
    // no stroke.
    const QPen outlinePen = line ? line->CreatePen(*World) : CreateNullPen();

    // One contour call does both parts here: a part that was not asked for is neutralised by a
    // null pen or a hollow brush. The three selections are undone in reverse order at the end of
    // the block.
    if (sign->SignDefs()->SignType() == TQLBT_FillType::FTQL_Brush) {
        TQPenSelection pen(*DrawDC, outline ? outlinePen : CreateNullPen());
        TStyleBrushSelection brush(*DrawDC, fill, *sign);
        TTransparentBackground background(*DrawDC, colors->Transparent());
        DrawObjectContureToDevice(DrawDC, World, Options);
        return;
    }

    if (OutDest == TQL_DestType::QLDT_Printer || OutDest == TQL_DestType::QLDT_HTML) {
        // Fill and outline need separate passes here, because the raster operation may apply only
        // to the fill. In a single pass it would also mix the outline with the ground.
        if (colors->Transparent()) {
            if (fill) {
                TQPenSelection pen(*DrawDC, CreateNullPen());
                TBrushSelection brush(*DrawDC, TQClass_BrushStylePalette::CreateSolidBrush(colors->BackColor()));
                // A device without raster operations keeps what lies below, as the transparent fill means.
                TCompositionSelection mode(DrawDC->Painter(), QPainter::RasterOp_NotSourceXorDestination);
                // The mode inverts the source and combines it with the ground by exclusive or. A
                // ground byte of 0x40 stays 0x40 under white, as the inverse of 0xFF is 0, and
                // becomes 0xBF under black.
                if (mode.Active()) DrawObjectContureToDevice(DrawDC, World, Options);
            }
            if (outline) {
                TQPenSelection pen(*DrawDC, outlinePen);
                TBrushSelection brush(*DrawDC, TQClass_BrushStylePalette::CreateHollowBrush());
                DrawObjectContureToDevice(DrawDC, World, Options);
            }
        } else {
            // An opaque fill covers the ground, so one contour call can do the fill and the
            // outline together.
            TQPenSelection pen(*DrawDC, outline ? outlinePen : CreateNullPen());
            TBrushSelection brush(*DrawDC, fill ? TQClass_BrushStylePalette::CreateColorBrush(colors->BackColor(),
                                                                                             WhiteToHollow)
                                                : TQClass_BrushStylePalette::CreateHollowBrush());
            DrawObjectContureToDevice(DrawDC, World, Options);
        }
        // the vector hatch of the contour region
        if (fill)
            if (const TSGN_SgnReg* registry = SignRegistry()) {
                int shade = 1;
                const QRegion region = GetObjectContureRegion(OutDest, World, shade);
                // The reduced region and its factor travel together; passing one without the other
                // would put the hatch at the wrong size. The null at the end means there is no
                // export block, so the hatch goes to DrawDC. On this route the hatch comes after
                // the outline.
                registry->FillWithHatch(DrawDC, *World, region, sign->SignDefs()->SignTab(), sign->DrawSign(),
                                        WhiteToHollow, CanUseAutoScaleSign(OutDest), colors->PenWidth(), shade, 100,
                                        nullptr);
            }
        return;
    }

    // On the screen the fill is a tiling of sign bitmaps over the contour region; the outline follows.
    if (fill)
        if (const TSGN_SgnReg* registry = SignRegistry()) {
            int shade = 1;
            const QRegion region = GetObjectContureRegion(OutDest, World, shade);
            int tileWidth = 0, tileHeight = 0;
            const QImage tile =
                registry->CreateSignBitmap(DrawDC, *World, sign->SignDefs()->SignTab(), sign->DrawSign(), WhiteToHollow,
                                           CanUseAutoScaleSign(OutDest), 100, tileWidth, tileHeight);
            TileSignBitmap(*DrawDC, region, tile, colors->Transparent());
        }
    // The outline is drawn after the tiles so that they cannot cover it, and with a hollow brush
    // so that it does not cover them.
    if (outline) {
        TQPenSelection pen(*DrawDC, outlinePen);
        TBrushSelection brush(*DrawDC, TQClass_BrushStylePalette::CreateHollowBrush());
        DrawObjectContureToDevice(DrawDC, World, Options);
    }
}

// ---- fill and outline into an export model ----

TQClass_GrfExpGroup* TQClass_GraphicElementar::CheckExportBlock(TQ_Quarvo* ParentClass, const QString& AName) const {
    // Each call that finds an element collection appends a new group to it, so call it once per
    // block wanted. The group records the element's extent and layer, and its class name when
    // AName is empty. The result is null without a ParentClass or a collection.
    TQClass_GrfExpElements* elements = ParentClass ? FindGrfExpElements(ParentClass) : nullptr;
    if (!elements) return nullptr;
    auto* block = elements->AddClassToCollection<TQClass_GrfExpGroup>();
    const TQClass_GraphicBasic* basic = GetBasic();
    block->SetBaseInfo(ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom, basic ? basic->Layer() : 0,
                       AName.isEmpty() ? GetUserClassName() : AName);
    return block;
}

void TQClass_GraphicElementar::DrawSignOutlineToIO(TQ_Quarvo* ParentClass, TWO_System* World,
                                                   TQL_DrawFillOptions Options) {
    const TQClass_GraphicSign* sign = GetFillSign();
    const TQClass_Line* line = GetOutLine();
    const bool fill = Holds(Options, TQL_DrawFillOption::QLDT_BackFill);
    // A line of style 0 counts as no outline, so it neither produces output nor helps to justify a
    // group.
    const bool outline = Holds(Options, TQL_DrawFillOption::QLDT_OutLine) && line && line->Style() != 0;
    const bool solidHatch = fill && sign && sign->HasSolidHatch();
    const bool vector = fill && sign && sign->HasVectorSign();
    TQ_Quarvo* target = ParentClass;
    // Two or more parts are kept together in a group. A solid hatch with an outline counts 1 + 0 +
    // 1 = 2 and gets one, while an outline alone counts 1 and goes straight into ParentClass.
    if (int(outline) + int(solidHatch) + int(vector) >= 2) target = CheckExportBlock(ParentClass, QString());
    // The order is the stacking order: hatch, then vector fill, then the outline on top.
    if (solidHatch) DrawObjectHatchToIO(target);
    if (vector) DrawObjectVectorFillToIO(target, World);
    if (outline) DrawObjectContureToIO(target, Options);
}

void TQClass_GraphicElementar::DrawObjectVectorFillToIO(TQ_Quarvo* ParentClass, TWO_System* World) {
    // The block receives the vector hatch of the contour region, on the printer's terms and without automatic
    // scaling (as for DXF output).
    TQClass_GrfExpGroup* block = CheckExportBlock(ParentClass, QStringLiteral("QUARVOSIGN"));
    const TQClass_GraphicSign* sign = GetFillSign();
    const TSGN_SgnReg* registry = SignRegistry();
    if (!block || !sign || !registry) return;
    int shade = 1;
    const QRegion region = GetObjectContureRegion(TQL_DestType::QLDT_Printer, World, shade);
    // FillWithHatch takes a World by reference, so a minimal page steps in when the caller has
    // none. The region does not suffer, since on printer terms it is computed without World.
    const TWO_System page = TWO_System::CreatePage(1, 1);
    registry->FillWithHatch(nullptr, World ? *World : page, region, sign->SignDefs()->SignTab(), sign->DrawSign(),
                            WhiteToHollow, CanUseAutoScaleSign(TQL_DestType::QLDT_DXF),
                            sign->Colors() ? sign->Colors()->PenWidth() : 0, shade, 100, block);
}

// ---- the screen buffer ----

void TQClass_GraphicElementar::EMFDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                               TQL_DrawOptions DrawOpt) {
    // Targets other than the screen are drawn directly. For the screen the element is recorded
    // once and the recording is replayed at each later call. Only the presence of FScreenBuffer is
    // tested, so a changed element keeps its old picture until the buffer is dropped.
    if (DrawOpt.OutDest != TQL_DestType::QLDT_Screen) {
        IntDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
        return;
    }
    if (!FScreenBuffer) {
        QPaintDevice* context = GetRenderContext(this);
        if (!context) context = GetReferenceCanvas()->device();
        const TRect r = Normalized(ScreenRefreshRectangle);
        // pixels per tenth of a millimetre: the resolution over ten times the size in millimetres
        int width = MulDiv(r.Width(), context->physicalDpiX(), TenthMillimetresPerInch);
        // A height of 508 tenths of a millimetre at 96 dpi gives 508 * 96 / 254 = 192 pixels.
        int height = MulDiv(r.Height(), context->physicalDpiY(), TenthMillimetresPerInch);
        // A finer recording resolution enlarges the picture only on an axis where the device
        // reports the reference value. With 192 against 96, a size of 192 pixels becomes 384.
        if (MetafilePixelsPerInch > ReferencePixelsPerInch) {
            if (context->logicalDpiX() == ReferencePixelsPerInch)
                width = MulDiv(width, MetafilePixelsPerInch, ReferencePixelsPerInch);
            if (context->logicalDpiY() == ReferencePixelsPerInch)
                height = MulDiv(height, MetafilePixelsPerInch, ReferencePixelsPerInch);
        }
        // A flat element would otherwise give a frame of size 0, and the replay below divides by
        // the frame's width and height.
        width = std::max(width, 1);
        height = std::max(height, 1);

        auto buffer = std::make_unique<QPicture>();
        {
            // The inner block ends the painter before the picture is used; a QPicture is complete
            // only after its painter has finished.
            QPainter painter(buffer.get());
            TQuarvoDC canvas(&painter);
            // The recording area is ten times the pixel size, so whole-number coordinates still
            // resolve a tenth of a pixel. Bottom is paired with 10 * height and Top with 0, which
            // puts the top of the element at the top of the picture.
            TWO_System world(r.Left, r.Bottom, r.Right, r.Top, 0, 10 * height, 10 * width, 0, MetafileWorldFitting,
                             FitType::UnFit);
            TQL_DrawOptions options = DrawOpt;
            // Recording on printer terms makes the fill a vector hatch instead of a screen bitmap,
            // so the picture can be scaled. The null ParentClass in the call keeps the output on
            // the canvas.
            options.OutDest = TQL_DestType::QLDT_Printer;
            IntDrawToDevice(&canvas, nullptr, &world, options);
        }
        // The frame is set to the full element area. Otherwise it would follow what was actually
        // painted, and the scale factors at replay would be wrong.
        buffer->setBoundingRect(QRect(0, 0, 10 * width, 10 * height));
        FScreenBuffer = std::move(buffer);
    }
    // The check comes after the recording, so a call without a device still fills the buffer,
    // which OutBufferBMPToDevice can use later.
    if (!DrawDC || !DrawDC->Painter() || !World) return;
    const QRect target = ToQRect(Normalized(World->ConWRect(ScreenRefreshRectangle)));
    const QRect frame = FScreenBuffer->boundingRect();
    QPainter& painter = *DrawDC->Painter();
    painter.save();
    painter.translate(target.left(), target.top());
    // The picture is stretched from its frame to the element's place on the device: a frame 1920
    // wide shown on 96 pixels is scaled by 0.05.
    painter.scale(double(target.width()) / frame.width(), double(target.height()) / frame.height());
    painter.drawPicture(0, 0, *FScreenBuffer);
    painter.restore();
}

// The offsets are in page units and are added before the conversion, so they follow the zoom. Both
// results are normalised, and they are empty without a World.
void TQClass_GraphicElementar::GetElementOutRect(TWO_System* World, int OffsetX, int OffsetY, TRect& ElementRect,
                                                 TRect& OutRect) const {
    ElementRect = TRect();
    OutRect = TRect();
    if (!World) return;
    const TRect& r = ScreenRefreshRectangle;
    ElementRect = Normalized(World->ConWRect(r));
    OutRect = Normalized(World->ConWRect({r.Left + OffsetX, r.Top + OffsetY, r.Right + OffsetX, r.Bottom + OffsetY}));
}

void TQClass_GraphicElementar::OutBufferBMPToDevice(TQuarvoDC* DrawDC, TWO_System* World, int OffsetX, int OffsetY,
                                                    QPainter::CompositionMode Rop) {
    // Nothing is drawn until EMFDrawToDevice has filled the buffer; this method does not record by
    // itself.
    if (!FScreenBuffer || !DrawDC || !DrawDC->Painter() || !World) return;
    TRect elementRect;
    TRect outRect;
    GetElementOutRect(World, OffsetX, OffsetY, elementRect, outRect);
    // An image without width or height could not be painted on.
    if (elementRect.Width() <= 0 || elementRect.Height() <= 0) return;
    QImage bitmap(elementRect.Width(), elementRect.Height(), QImage::Format_ARGB32_Premultiplied);
    // The picture has no background of its own, so white gives the raster operation a defined
    // value where the element leaves gaps.
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        const QRect frame = FScreenBuffer->boundingRect();
        painter.scale(double(bitmap.width()) / frame.width(), double(bitmap.height()) / frame.height());
        painter.drawPicture(0, 0, *FScreenBuffer);
    }
    TCompositionSelection mode(DrawDC->Painter(), Rop);
    // The image is fitted to outRect, which evens out a pixel of difference from rounding at the
    // shifted place. If the device lacks the requested raster mode, the painter's current mode is
    // used.
    DrawDC->Painter()->drawImage(ToQRect(outRect), bitmap);
}

// ---- sign libraries, output lists and the clipboard ----

void TQClass_GraphicElementar::LoadSgnSymTabs(const QString& ChangeQUARDEF) {
    if (TQClass_GraphicSign* sign = GetFillSign()) {
        // The new table name is set before the library is loaded, so the load below already uses
        // it. An empty name keeps the present table and just loads it.
        if (!ChangeQUARDEF.isEmpty()) sign->SignDefs()->SetSignTab(ChangeQUARDEF);
        LoadSignLib(sign->SignDefs()->SignTab(), false);
    }
    if (const TQClass_GraphicSymbol* symbol = GetSymbol())
        if (const QString table = symbol->SymbolDefs()->SymbTab(); !table.isEmpty()) LoadSymbolLib(table, true);
}

// Uses the same test as CheckDraw, so the collection receives the elements that a drawing pass
// with these options would draw.
void TQClass_GraphicElementar::CreateOutPutCollection(const TQL_DrawOptions& DrawOpt, TQ_Quarvo* OutPutCollection) {
    if (OutPutCollection && IsDrawnWithOptions(DrawOpt)) OutPutCollection->AddToCollector(this);
}

bool TQClass_GraphicElementar::CheckCopyToClipBoard(bool CopyAll) const {
    // Copying all ignores the selection but leaves out elements in hidden layers. Copying the
    // selection looks only at the flag, not at the layer.
    if (CopyAll) return ElementInVisibleLayer();
    const TQClass_GraphicBasic* basic = GetBasic();
    return basic && basic->Selected();
}

void TQClass_GraphicElementar::DoCopyToClipBoard(bool CopyAll, TQ_Quarvo* GObjects) {
    if (GObjects && CheckCopyToClipBoard(CopyAll)) GObjects->AddClassCopyToCollection(this);
}

bool TQClass_GraphicElementar::ElementHasVisibleChilds() const {
    // The cast removes const only because the group interface is queried on a non-const object;
    // nothing is changed below. Elements that are not groups have no children and give false.
    auto* group = dynamic_cast<IQuarvoGraphicGroup*>(const_cast<TQClass_GraphicElementar*>(this));
    const TQClass_GraphicObjects* children = group ? group->GetGroupObjects() : nullptr;
    if (!children) return false;
    // One direct child in a visible layer is enough. Children of nested groups are not searched.
    for (int i = 0; i < children->Count(); ++i)
        if (const TQClass_GraphicElementar* child = children->ElementAt(i); child && child->ElementInVisibleLayer())
            return true;
    return false;
}

} // namespace quarvo
