// The graphic document's outputs: a page range printed into a PDF file (read back by qpdf and rendered by
// pdftoppm), recorded pictures of the page and of the selection, bitmaps in their pixel formats, the copy to the
// clipboard as the class-stream reader reads it, and the layer counts. The element list's pass is bound to a small
// drawing that fills each element's extent, so that the pixels show where the document mapped its pages.
#include "document/DocumentTestClasses.h"
#include "base/EQuarvoError.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQuarvoPrinter.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

class GraphicDrawingTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
        Document->SetIsLayout(true);
        Layers()->CreateVisTab();
        // The hook is global and serves any document that draws, not just the fixture's own; World
        // maps the element extents from page units to the device.
        GraphicElementPasses.DrawAll = [this](TQClass_GraphicObjects& AElements, TQuarvoDC& DC, TWO_System& World,
                                              const TQL_DrawOptions& Options) {
            Seen.push_back(Options);
            DC.SelectPen(Qt::NoPen);
            DC.SelectBrush(QBrush(Qt::red));
            for (int i = 0; i < AElements.Count(); ++i) {
                TQClass_GraphicElementar* element = AElements.ElementAt(i);
                // Selected elements alone are drawn when the options ask for it; otherwise the
                // recorded selection would also show its unselected neighbours.
                if (Options.DrawOnlySelected && !element->GetBasic()->Selected()) continue;
                World.Rectangle(DC, element->ExtR);
            }
        };
    }
    void TearDown() override {
        // The installed lambdas capture this or locals of a test body by reference, so they must
        // be gone before another test can draw.
        GraphicElementPasses = {};
        QuarvoTest::TearDown();
    }

    TQClass_Layers* Layers() const { return Document->GraphicLayers()->Layers(); }
    // Position and size are in page units, tenths of a millimetre, as width and height rather than
    // as a right and bottom edge. The default layer 1 is the visible one; other numbers need a
    // layer added first if the element is to count as visible.
    TTestRectangleElement* Rect(int X, int Y, int W, int H, quint8 ALayer = 1) {
        auto* element = AddTestChild<TTestRectangleElement>(Document->GraphicObjects());
        element->SetElementPosition(X, Y, W, H);
        element->GetBasic()->SetLayer(ALayer);
        return element;
    }
    // Writes the page count straight into the page information, so a test can have several pages
    // without elements that reach that far.
    void SetPages(int ACount) { Document->GraphicPage()->PageInformation.PageCount = ACount; }

    std::unique_ptr<TQClass_Graphic> Document = CreateRoot<TQClass_Graphic>();
    std::vector<TQL_DrawOptions> Seen;
};

// An element that spreads over two pages.
class TTwoPageRectangle : public TTestRectangleElement {
    QUARVO_CLASS(TTwoPageRectangle, TTestRectangleElement)
public:
    // Gives the document a second page by way of an element, where SetPages would set the count
    // directly.
    int CALC_GetPageCount() override { return 2; }
};
QUARVO_CLASS_IMPL(TTwoPageRectangle)

bool IsRed(QRgb APixel) {
    // The margins allow for colour shifts in rendering, but an edge pixel blended half with white,
    // about (255, 128, 128), fails on green and blue. Sample points therefore belong well inside a
    // shape.
    return qRed(APixel) > 200 && qGreen(APixel) < 80 && qBlue(APixel) < 80;
}
bool IsWhite(QRgb APixel) {
    return qRed(APixel) > 240 && qGreen(APixel) < 256 && qGreen(APixel) > 240 && qBlue(APixel) > 240;
}

TEST_F(GraphicDrawingTest, PagesTwoAndThreeOfFivePrintAtTheirPlaceOnThePaper) {
    // the element moves with the page being printed: 30 mm further right on every page
    GraphicElementPasses.DrawAll = [this](TQClass_GraphicObjects&, TQuarvoDC& DC, TWO_System& World,
                                          const TQL_DrawOptions& Options) {
        Seen.push_back(Options);
        const int page = Document->OutputPageNumber();
        DC.SelectPen(Qt::NoPen);
        DC.SelectBrush(QBrush(Qt::red));
        // The position depends on the page being output: page 2 gets 500 to 700 across and page 3
        // gets 800 to 1000. A page drawn under the wrong number would show its rectangle in the
        // wrong place.
        World.Rectangle(DC, TRect{200 + (page - 1) * 300, 1000, 400 + (page - 1) * 300, 1200});
    };
    SetPages(5);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("pages.pdf"));
    TQuarvoPrinter printer;
    printer.SetOutputFileName(pdf);
    // Answers in place of the print dialog: returning true accepts it, with pages 2 to 3 chosen
    // out of 5.
    PrintDialogHook = [](QPrinter&, TPrintDialogRequest& Request) {
        Request.PageRangeChosen = true;
        Request.FromPage = 2;
        Request.ToPage = 3;
        return true;
    };
    ASSERT_TRUE(printer.GetPrinterDialogParams(5, 5));
    printer.SetPageParams(2100, 2970);
    printer.BeginDoc();
    // The second argument is a running page number. Two pages are printed, so 7 becomes 9;
    // counting all five pages would give 12.
    EXPECT_EQ(Document->PrintLayoutPrintPageNumber(printer, 7), 9);
    // The document has to be ended before the tools below read the PDF, as the file is not
    // complete until then.
    printer.EndDoc();
    // The page counter is back at 1 after a layout print, whereas the preview further down leaves
    // it one past the last page.
    EXPECT_EQ(Document->Q4_ActPrnPage, 1);
    // The pass ran for the two chosen pages and not for the three left out.
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Seen[0].OutDest, TQL_DestType::QLDT_Printer);
    EXPECT_FALSE(Seen[0].DrawGroup);
    EXPECT_TRUE(Seen[0].DrawEmptyFrames);
    EXPECT_EQ(Seen[0].ClipRect, (TRect{0, 0, 2100, 2970}));

    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).ExitCode, 0);
    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), pdf}).Output.trimmed(),
              QStringLiteral("2"));
    // 20 dots per inch: a page unit (a tenth of a millimetre) is 20 / 254 pixels
    const QString stem = folder.filePath(QStringLiteral("page"));
    ASSERT_EQ(RunPdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), pdf, stem}).ExitCode, 0);
    // Integer division truncates: the point (600, 1100) becomes pixel (47, 86).
    const auto pixel = [](const QImage& AImage, int X, int Y) { return AImage.pixel(X * 20 / 254, Y * 20 / 254); };
    for (int page : {2, 3}) {
        // pdftoppm numbers the pages of the PDF, which start at 1, so document page 2 is in the
        // file ending in -1 and page 3 in the one ending in -2.
        const QImage image(stem + QStringLiteral("-%1.ppm").arg(page - 1));
        ASSERT_FALSE(image.isNull()) << page;
        // The centre of the page's rectangle: x is 600 on page 2 and 900 on page 3, and y is
        // halfway between 1000 and 1200.
        EXPECT_TRUE(IsRed(pixel(image, 300 + (page - 1) * 300, 1100))) << page;
        // where page 1 would have put its rectangle, and beyond the rectangle of this page
        EXPECT_TRUE(IsWhite(pixel(image, 300, 1100))) << page;
        EXPECT_TRUE(IsWhite(pixel(image, 300 + (page - 1) * 300, 1400))) << page;
    }
}

TEST_F(GraphicDrawingTest, ALayerExceptFirstAndLastPageIsOutOnlyOnTheMiddlePages) {
    // LayerAt counts from 0 while LAYER_IsOutput takes the layer number, so index 0 here is layer
    // 1 below.
    Layers()->LayerAt(0)->SetPageVisibility(TLayerPageVisibility::gglpvi_ExceptFirstLastPage);
    std::vector<bool> printed;
    GraphicElementPasses.DrawAll = [&](TQClass_GraphicObjects&, TQuarvoDC&, TWO_System&, const TQL_DrawOptions&) {
        // The question is put from inside the pass because the answer depends on the page being
        // output at that moment.
        printed.push_back(Document->LAYER_IsOutput(1, TQL_DestType::QLDT_Printer));
    };
    QTemporaryDir folder;
    TQuarvoPrinter printer;
    printer.SetOutputFileName(folder.filePath(QStringLiteral("layers.pdf")));
    ASSERT_TRUE(printer.GetPrinterDialogParams(3, 3));
    printer.BeginDoc();
    SetPages(3);
    Document->PrintGraph(printer);
    EXPECT_EQ(printed, (std::vector<bool>{false, true, false}));
    // Emptied so that the second run is judged by itself; both runs go into the same open print
    // document.
    printed.clear();
    // A single page is the first and the last at once, so the layer stays out altogether.
    SetPages(1);
    Document->PrintGraph(printer);
    printer.EndDoc();
    EXPECT_EQ(printed, (std::vector<bool>{false}));
    // The page rule does not hold a layer back on the screen, where the same layer remains
    // visible.
    EXPECT_TRUE(Document->LAYER_IsOutput(1, TQL_DestType::QLDT_Screen));
}

TEST_F(GraphicDrawingTest, RecordedPicturesHoldThePageOrTheSelection) {
    Rect(100, 100, 200, 200)->GetBasic()->SetSelected(true);
    Rect(500, 400, 100, 300)->GetBasic()->SetSelected(true);
    Rect(1000, 1000, 50, 50);
    // nothing selected: an empty picture
    auto nothing = CreateRoot<TQClass_Graphic>();
    // The result is a picture object without data, not a null pointer, so the caller can ask for
    // its size.
    EXPECT_EQ(nothing->GetMetaFile({})->size(), 0u);

    const std::unique_ptr<QPicture> selection = Document->GetMetaFile({});
    // The extent joins the two selected rectangles: right is 500 + 100 and bottom 400 + 300. The
    // third one at 1000 stays out of it. The picture is moved to the origin, which leaves 600 -
    // 100 by 700 - 100.
    EXPECT_EQ(Document->INFO_GetExtent(), (TRect{100, 100, 600, 700}));
    EXPECT_EQ(selection->boundingRect(), QRect(0, 0, 500, 600));
    // One entry also shows that the empty document never reached the pass, since the hook would
    // have recorded its options as well.
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_TRUE(Seen[0].DrawOnlySelected);
    EXPECT_EQ(Seen[0].OutDest, TQL_DestType::QLDT_Printer);

    // a page beyond 32000 units is recorded at a third: 70000 / 3 units at 96 dots per inch
    AddTestChild<TTwoPageRectangle>(Document->GraphicObjects());
    // Comes after the two-page element is added, so that its pages can be taken into account
    // before page 2 is asked for.
    Document->SetGRLPagesC();
    Document->GraphicPage()->PageParams()->SetPageSize(70000, 50000);
    const std::unique_ptr<QPicture> page = Document->RebuildMetaFile(2);
    // A third of 70000 is 23333 and of 50000 is 16667, rounded before the conversion to pixels,
    // which gives about 8819 by 6299. Rounding once at the end could differ by a pixel.
    EXPECT_EQ(page->boundingRect(), QRect(0, 0, MulDiv(23333, 96, 254), MulDiv(16667, 96, 254)));
    // A rebuilt page shows all its elements, unlike the selection picture above.
    EXPECT_FALSE(Seen.back().DrawOnlySelected);
    EXPECT_EQ(Document->OutputPageNumber(), 2);
}

TEST_F(GraphicDrawingTest, ThePreviewGetsAPictureAndACopyOfEveryPage) {
    SetPages(3);
    Document->SetDescription(QStringLiteral("Sheet"));
    std::vector<int> pages;
    // The callback receives the picture and the copy as its own and frees both on return. Its
    // checks count for nothing if it is never called, which is why the page numbers are collected
    // and compared afterwards.
    Document->FInternalPrintEvent_OnPageRendered = [&](std::unique_ptr<QPicture> MetaFile, std::unique_ptr<TQ_Quarvo> Copy,
                                                       int Width, int Height, const QString& Description, int Page,
                                                       int PageCount, const QString& ObjectName, int ObjectIndex) {
        // This page is below the size at which recording is scaled down, so its units are
        // converted directly, to roughly 794 by 1123 pixels. Width and Height still arrive in page
        // units.
        EXPECT_EQ(MetaFile->boundingRect(), QRect(0, 0, MulDiv(2100, 96, 254), MulDiv(2970, 96, 254)));
        EXPECT_NE(dynamic_cast<TQClass_Graphic*>(Copy.get()), nullptr);
        EXPECT_EQ(QSize(Width, Height), QSize(2100, 2970));
        EXPECT_EQ(Description, QStringLiteral("Sheet"));
        EXPECT_EQ(PageCount, 3);
        EXPECT_EQ(ObjectName, QStringLiteral("BH 1"));
        EXPECT_EQ(ObjectIndex, 4);
        pages.push_back(Page);
    };
    TQuarvoPrinter printer;
    Document->PrintPreviewGraph(printer, QStringLiteral("BH 1"), 4);
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
    // The counter has moved one past the last of the three pages.
    EXPECT_EQ(Document->Q4_ActPrnPage, 4);
}

TEST_F(GraphicDrawingTest, BitmapsShowThePageInTheirPixelFormat) {
    Rect(1000, 1000, 600, 400);
    // The argument is the height in pixels; the width follows from the page, 1000 * 2100 / 2970 =
    // 707.
    const QImage bitmap = Document->CreateBitmap(1000);
    ASSERT_EQ(bitmap.size(), QSize(707, 1000));
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB888);
    // the rectangle's centre (1300, 1200) at 1000 / 2970 pixels per unit
    EXPECT_TRUE(IsRed(bitmap.pixel(1300 * 1000 / 2970, 1200 * 1000 / 2970)));
    EXPECT_TRUE(IsWhite(bitmap.pixel(100, 100)));
    struct Case {
        int PixFormat;
        QImage::Format Format;
    };
    // The target of 70 by 99 pixels is the page divided by 30 both ways, so nothing is distorted.
    // Numbers 1 and 2 share an 8-bit indexed image, and the size of the colour table is checked
    // separately for number 1.
    for (const Case& c : {Case{0, QImage::Format_Mono}, Case{1, QImage::Format_Indexed8},
                          Case{2, QImage::Format_Indexed8}, Case{3, QImage::Format_RGB16},
                          Case{5, QImage::Format_ARGB32}}) {
        const QImage image =
            Document->CreateBitmap(TRect{0, 0, 2100, 2970}, 70, 99, c.PixFormat, 1, false, TQL_DestType::QLDT_Printer);
        EXPECT_EQ(image.format(), c.Format) << c.PixFormat;
        EXPECT_EQ(image.size(), QSize(70, 99)) << c.PixFormat;
    }
    EXPECT_EQ(Document->CreateBitmap(TRect{0, 0, 2100, 2970}, 70, 99, 1, 1, false, TQL_DestType::QLDT_Printer)
                  .colorCount(),
              16);
    // A width of zero is refused with an exception instead of yielding an empty image.
    EXPECT_THROW(Document->CreateBitmap(TRect{0, 0, 2100, 2970}, 0, 99, 4, 1, false, TQL_DestType::QLDT_Printer),
                 Exception);
}

TEST_F(GraphicDrawingTest, RealElementsDrawOnTheDeviceOfEveryOutput) {
    // the element list's own pass: the document is no export target, so a rectangle element fills its place
    GraphicElementPasses = {};
    // The palettes are global and may exist already, so they are created just when absent.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto* element = AddTestChild<TQClass_DrawRectangle>(Document->GraphicObjects());
    element->SetElementPosition(TRect{1000, 1000, 1600, 1400});
    element->GetBasic()->SetLayer(1);
    // The fill comes first, then the outline. Red sits in the low byte of the colour, so 0x0000FF
    // is red and not blue.
    SetFillAndOutline(*element->GetSignOutLine(), 0x0000FF, 0x000000);
    Document->CalcAllDraw();
    const QImage bitmap = Document->CreateBitmap(1000);
    EXPECT_TRUE(IsRed(bitmap.pixel(1300 * 1000 / 2970, 1200 * 1000 / 2970)));
    EXPECT_TRUE(IsWhite(bitmap.pixel(100, 100)));
    QImage canvas(210, 297, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the canvas before the
        // pixels are read; the device context is declared after it and therefore goes first.
        QPainter painter(&canvas);
        TQuarvoDC dc(&painter);
        Document->StretchDraw(dc, TQL_DrawOptions{}, TRect{0, 0, 210, 297}, false);
    }
    // Ten page units fall on one pixel, so the rectangle covers 100 to 160 by 100 to 140 and this
    // is its centre.
    EXPECT_TRUE(IsRed(canvas.pixel(130, 120)));
}

TEST_F(GraphicDrawingTest, DrawnAsAPictureThePageFillsTheRectangleOnlyWithExtendedOptions) {
    // a rectangle over the upper left quarter of the page
    Rect(0, 0, 1050, 1485);
    QImage canvas(400, 300, QImage::Format_RGB32);
    // The canvas is wiped on each call, so no pixel survives from an earlier draw. The target
    // starts at x = 100, and the sample points below are canvas coordinates that include this
    // offset.
    auto draw = [&](TObject* AOptions) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        return Document->DrawQuarvoClass(&painter, 96, TRect{100, 0, 400, 300}, TRect{0, 0, 400, 300}, AOptions);
    };
    TQL_ExtendedDrawOptions options;
    options.DrawOptions.ClipRect = TRect{0, 0, 1, 1};   // replaced by the whole page
    // stretched: the page's 2100 by 2970 units over the whole 300 by 300 pixels, the rectangle 150 by 150
    ASSERT_TRUE(draw(&options));
    EXPECT_TRUE(IsRed(canvas.pixel(105, 10)));
    EXPECT_TRUE(IsRed(canvas.pixel(245, 140)));
    EXPECT_TRUE(IsWhite(canvas.pixel(255, 10)));
    EXPECT_TRUE(IsWhite(canvas.pixel(105, 160)));
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen.back().ClipRect, (TRect{0, 0, 2100, 2970}));
    // kept in proportion: 212 by 300 pixels centred, so the page starts at 144 and the rectangle still ends at 250
    options.KeepAspect = true;
    ASSERT_TRUE(draw(&options));
    // The width is 300 * 2100 / 2970 = 212, and the 88 pixels left over are split into 44 on
    // either side, giving 100 + 44 = 144. This point was red when stretched and now lies in the
    // left margin.
    EXPECT_TRUE(IsWhite(canvas.pixel(105, 10)));
    EXPECT_TRUE(IsRed(canvas.pixel(148, 10)));
    EXPECT_TRUE(IsRed(canvas.pixel(245, 140)));
    EXPECT_TRUE(IsWhite(canvas.pixel(255, 10)));
    // any other options draw nothing
    Seen.clear();
    // Both a missing object and one of another class are refused with false, before the drawing
    // pass is reached.
    EXPECT_FALSE(draw(nullptr));
    TObject other;
    EXPECT_FALSE(draw(&other));
    EXPECT_TRUE(Seen.empty());
    // This pixel was red after the last successful draw, so white shows that the refused call left
    // the wiped canvas alone.
    EXPECT_TRUE(IsWhite(canvas.pixel(148, 10)));
}

TEST_F(GraphicDrawingTest, CopyAllPutsTheElementsOfVisibleLayersOnTheClipboard) {
    // Called for single elements to decide whether a copy joins the list: by layer visibility when
    // all are copied, by selection otherwise.
    GraphicElementPasses.DoCopyToClipBoard = [this](TQClass_GraphicElementar& Element, bool CopyAll,
                                                    TQClass_GraphicObjects& Copies) {
        if (CopyAll ? Document->LAYER_IsVisible(Element.GetBasic()->Layer()) : Element.GetBasic()->Selected())
            Copies.Insert(Element.CreateCopy());
    };
    Rect(0, 0, 10, 10);
    Rect(20, 0, 10, 10);
    Rect(40, 0, 10, 10)->GetBasic()->SetSelected(true);
    Rect(60, 0, 10, 10, 7);   // no layer 7: not visible
    Document->IntCopyToClipboard(true, false, true);
    // The bytes are kept in a local array because the second copy below replaces the clipboard's
    // content.
    const QByteArray bytes =
        QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("application/x-quarvo-cfquarvograph"));
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("clip.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out buffered data, which the script needs to find in the file.
    file.close();
    const TToolRun dump = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"),
                                      QStringLiteral("--no-header"), file.fileName()});
    ASSERT_EQ(dump.ExitCode, 0) << dump.Output.toStdString();
    // Three items are the elements on layer 1, selected or not; the one on layer 7 is missing.
    EXPECT_TRUE(dump.Output.startsWith(QStringLiteral("node ident=0 class=116 items=3"))) << dump.Output.toStdString();

    // only the selected one
    Document->IntCopyToClipboard(true, false, false);
    const QByteArray selected =
        QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("application/x-quarvo-cfquarvograph"));
    // One element is copied here against three before, so the stream must be shorter.
    EXPECT_LT(selected.size(), bytes.size());
}

TEST_F(GraphicDrawingTest, AFailedCopyAndACopyOfNoElementsLeaveTheClipboardEmpty) {
    // an earlier content must not be pasted as if it were the copy
    GraphicElementPasses.DoCopyToClipBoard = [](TQClass_GraphicElementar&, bool, TQClass_GraphicObjects&) {
        // The error is not expected to reach the caller: if it left IntCopyToClipboard, the test
        // would fail.
        throw EQuarvoError::CreateStr(QStringLiteral("cannot copy"));
    };
    Rect(0, 0, 10, 10);
    for (const bool quarvoObj : {true, false}) {
        SCOPED_TRACE(quarvoObj);
        // Set again in each round, since the first round has already emptied the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        Document->IntCopyToClipboard(quarvoObj, false, true);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // An empty clipboard may have no data object at all, hence the null check before the
        // format is asked for.
        EXPECT_FALSE(data && data->hasFormat(QStringLiteral("application/x-quarvo-cfquarvograph")));
    }
}

TEST_F(GraphicDrawingTest, LayerCountsAreTakenPerLayerNumber) {
    Layers()->AddNewLayer(QStringLiteral("Layer 2"));
    // A stale count that must be replaced: the result is 1, where adding to it would give 10.
    Layers()->ByNumber(1)->ObjCount = 9;
    Rect(0, 0, 10, 10);
    // Layer 2 is the one added above; its two elements share a place with the first, and the count
    // goes by layer number alone.
    Rect(0, 0, 10, 10, 2);
    Rect(0, 0, 10, 10, 2);
    Document->CountLayerElements();
    EXPECT_EQ(Layers()->ByNumber(1)->ObjCount, 1);
    EXPECT_EQ(Layers()->ByNumber(2)->ObjCount, 2);
}

} // namespace
} // namespace quarvo::test
