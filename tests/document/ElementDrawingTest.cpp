// The drawing pass of one element: the draw test, fill and outline by the drawing options, the error frame and the
// sub-element lists of elements that draw a list, the screen buffer of text-like elements, the export blocks, and
// the collection for output lists and the clipboard.
#include "document/DocumentTestClasses.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_DrawSymbol.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TQL_EditorOptions.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {
namespace {

// Counts its drawings instead of drawing.
class TTestCountingElement : public TTestElementKind<TQL_OType::QLOT_DrawRectangle> {
    QUARVO_CLASS(TTestCountingElement, TTestElementKind<TQL_OType::QLOT_DrawRectangle>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test counting"); }
    // The body uses none of its arguments, so the draw test can call CheckDraw with null for the
    // device, the export parent and the world.
    void DrawToDevice(TQuarvoDC*, TQ_Quarvo*, TWO_System*, TQL_DrawOptions) override { ++Draws; }
    int Draws = 0;
};

// Draws through the screen buffer: its content is a green box over the refresh rectangle.
class TTestTextLikeElement : public TTestElementKind<TQL_OType::QLOT_DrawText> {
    QUARVO_CLASS(TTestTextLikeElement, TTestElementKind<TQL_OType::QLOT_DrawText>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test text"); }
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                      TQL_DrawOptions DrawOpt) override {
        EMFDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
    }
    // Adds one entry per rendering, so the length of Destinations tells how often the content was
    // drawn and its values tell for which destination. A replay of the stored buffer does not come
    // here. The destination can differ from the one given to DrawToDevice: a screen pass arrives
    // as QLDT_Printer while the buffer is recorded.
    void IntDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo*, TWO_System* World, TQL_DrawOptions DrawOpt) override {
        Destinations.push_back(DrawOpt.OutDest);
        const QBrush old = DrawDC->SelectBrush(QBrush(Qt::green));
        World->Rectangle(*DrawDC, ScreenRefreshRectangle);
        DrawDC->SelectBrush(old);
    }
    std::vector<TQL_DestType> Destinations;
};

// Draws a list of two filled sub-elements over its own extent, one of them unselected.
class TTestListDrawingElement : public TTestElementKind<TQL_OType::QLOT_DrawGraphicLegend> {
    QUARVO_CLASS(TTestListDrawingElement, TTestElementKind<TQL_OType::QLOT_DrawGraphicLegend>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test legend"); }
    // Switches the base class from the element's own drawing to the list path, where CalcOK
    // decides between the sub-elements and the error frame.
    bool DRAW_UseDrawElements() const override { return true; }
    // Fills the list the caller passes in and notes the layer asked for. An empty Layers therefore
    // proves that the list was not requested, and its length counts the requests.
    void DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System*, quint8 Layer) override {
        Layers.push_back(Layer);
        for (int i = 0; i < 2; ++i) {
            auto* element = AddTestChild<TQClass_DrawRectangle>(ElementList);
            element->SetElementPosition(ExtR.Left + i * 100, ExtR.Top, 50, 50);
            element->GetBasic()->SetLayer(Layer);
            SetFillAndOutline(*element->GetSignOutLine(), 0x00FF00, 0);
        }
    }
    std::vector<quint8> Layers;
};

QUARVO_CLASS_IMPL(TTestCountingElement)
QUARVO_CLASS_IMPL(TTestTextLikeElement)
QUARVO_CLASS_IMPL(TTestListDrawingElement)

// Records the libraries that elements ask the registries for.
class TSignRegistrySpy : public IQuarvoSignRegistry {
public:
    // Holds a reference, so a sign spy and a symbol spy can write into the same list and the order
    // of their calls can be compared. The list has to outlive the use of the spy.
    explicit TSignRegistrySpy(QStringList& ALoads) : Loads(ALoads) {}
    void LoadSignLib(const QString& ASignTable, bool) override { Loads << QStringLiteral("sign ") + ASignTable; }
    QStringList& Loads;
};
class TSymbolRegistrySpy : public IQuarvoSymbolRegistry {
public:
    explicit TSymbolRegistrySpy(QStringList& ALoads) : Loads(ALoads) {}
    void LoadSymbolLib(const QString& ASymbolTable) override { Loads << QStringLiteral("symbol ") + ASymbolTable; }
    QStringList& Loads;
};

// Gives the tests a document with three visible layers, draw options that cover the full page, and
// a recorder whose lines read in page units. Tests copy Options before they change them, so the
// member keeps the values from SetUp.
class ElementDrawingTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Document.VisibleLayers = {1, 2, 3};
        InitDrawOptions(1, Options);
        Options.ClipRect = {0, 0, 2100, 2970};
    }

    template <class T>
    T* Place(int X, int Y, int W, int H, quint8 ALayer = 1) {
        T* element = AddTestChild<T>(&Document);
        element->SetElementPosition(X, Y, W, H);
        element->GetBasic()->SetLayer(ALayer);
        return element;
    }

    // The recorded lines of one pass of the element at a scale of one pixel per page unit.
    template <class Draw>
    QStringList Record(Draw ADraw) {
        // The device has as many pixels as the page has units, so a box at 100,200 of 300 by 400
        // is recorded with just these numbers.
        TRecordingPaintDevice device(2100, 2970);
        QPainter painter(&device);
        TQuarvoDC dc(&painter);
        TWO_System world = TWO_System::CreatePage(2100, 2970);
        ADraw(dc, world);
        painter.end();
        return device.Lines();
    }

    // Owns the document. It has to stay declared before the reference below, because members are
    // initialised in the order of their declaration and the reference is bound to the object it
    // holds.
    std::unique_ptr<TFakeGraphicDocument> DocumentRoot = CreateRoot<TFakeGraphicDocument>();
    TFakeGraphicDocument& Document = *DocumentRoot;
    TQL_DrawOptions Options;
};

// Starts from a plain case that is drawn and then varies kind, layer, selection, clip and options.
// Both the result of CheckDraw and the number of drawings are compared, because either could be
// wrong alone.
TEST_F(ElementDrawingTest, DrawTestDecidesWhetherCheckDrawDraws) {
    struct Case {
        const char* Name;
        TQL_OType Kind;
        quint8 Layer;
        bool Selected;
        TRect Clip;
        void (*Change)(TQL_DrawOptions&);
        bool Drawn;
    };
    const TRect page{0, 0, 2100, 2970};
    const Case cases[] = {
        {"plain", TQL_OType::QLOT_DrawRectangle, 1, false, page, [](TQL_DrawOptions&) {}, true},
        {"only polys, a rectangle", TQL_OType::QLOT_DrawRectangle, 1, false, page,
         [](TQL_DrawOptions& O) { O.OnlyPolys = true; }, false},
        {"only polys, a polyline", TQL_OType::QLOT_DrawPolyLine, 1, false, page,
         [](TQL_DrawOptions& O) { O.OnlyPolys = true; }, true},
        {"hidden layer", TQL_OType::QLOT_DrawRectangle, 4, false, page, [](TQL_DrawOptions&) {}, false},
        {"only layer 2, layer 3", TQL_OType::QLOT_DrawRectangle, 3, false, page,
         [](TQL_DrawOptions& O) { O.OnlyLayer = 2; }, false},
        {"only layer 2, layer 2", TQL_OType::QLOT_DrawRectangle, 2, false, page,
         [](TQL_DrawOptions& O) { O.OnlyLayer = 2; }, true},
        {"only selected, unselected", TQL_OType::QLOT_DrawRectangle, 1, false, page,
         [](TQL_DrawOptions& O) { O.DrawOnlySelected = true; }, false},
        {"only selected, selected", TQL_OType::QLOT_DrawRectangle, 1, true, page,
         [](TQL_DrawOptions& O) { O.DrawOnlySelected = true; }, true},
        // the element spans 100..300: a clip ending at 100 or starting at 300 only touches it
        {"clip touches the left edge", TQL_OType::QLOT_DrawRectangle, 1, false, {0, 0, 100, 2970},
         [](TQL_DrawOptions&) {}, false},
        {"clip touches the right edge", TQL_OType::QLOT_DrawRectangle, 1, false, {300, 0, 400, 2970},
         [](TQL_DrawOptions&) {}, false},
        {"clip overlaps one unit", TQL_OType::QLOT_DrawRectangle, 1, false, {299, 0, 400, 2970},
         [](TQL_DrawOptions&) {}, true},
    };
    for (const Case& c : cases) {
        auto* element = Place<TTestCountingElement>(100, 100, 200, 200, c.Layer);
        // Overrides the kind the class was built with, so one counting class can stand for a
        // rectangle and for a polyline.
        element->GetBasic()->SetIdent(c.Kind);
        element->SetSelectionFlag(c.Selected);
        TQL_DrawOptions options = Options;
        options.ClipRect = c.Clip;
        c.Change(options);
        EXPECT_EQ(element->CheckDraw(nullptr, nullptr, nullptr, options), c.Drawn) << c.Name;
        EXPECT_EQ(element->Draws, c.Drawn ? 1 : 0) << c.Name;
        Document.FreeI(element);
    }
    // outside a document nothing is visible
    auto loose = CreateRoot<TTestCountingElement>();
    EXPECT_FALSE(loose->CheckDraw(nullptr, nullptr, nullptr, Options));
}

TEST_F(ElementDrawingTest, FillOptionsChooseFillAndOutline) {
    auto* element = Place<TQClass_DrawRectangle>(100, 200, 300, 400);
    // The first colour is the fill, the second the outline. Both keep red in the lowest byte:
    // 0x0000FF is recorded as #ff0000 for the brush and 0xFF0000 as #0000ff for the pen.
    SetFillAndOutline(*element->GetSignOutLine(), 0x0000FF, 0xFF0000);
    const auto lines = [&](TQL_DrawFillOptions AOptions) {
        return Record([&](TQuarvoDC& DC, TWO_System& World) {
            element->SimpleSignOutLineOut(&DC, nullptr, &World, Options, AOptions);
        });
    };
    using enum TQL_DrawFillOption;
    const QStringList outline = lines({QLDT_OutLine});
    ASSERT_EQ(outline.size(), 1);
    EXPECT_TRUE(outline[0].startsWith("rect 100,200 300x400 pen=1:")) << outline[0].toStdString();
    EXPECT_TRUE(outline[0].contains(":#0000ff")) << outline[0].toStdString();
    EXPECT_TRUE(outline[0].endsWith("brush=none")) << outline[0].toStdString();

    const QStringList fill = lines({QLDT_BackFill});
    ASSERT_EQ(fill.size(), 1);
    EXPECT_EQ(fill[0], "rect 100,200 300x400 pen=none brush=1:#ff0000");

    // Both options still give one rectangle, painted with pen and brush together, not a fill
    // followed by a second outline.
    const QStringList both = lines({QLDT_BackFill, QLDT_OutLine});
    ASSERT_EQ(both.size(), 1);
    EXPECT_TRUE(both[0].contains(":#0000ff") && both[0].endsWith("brush=1:#ff0000")) << both[0].toStdString();

    // the context's pen and brush are put back, and a transparent sign leaves the background mode opaque
    element->GetSignOutLine()->Sign()->Colors()->SetTransparent(true);
    // The checks sit inside the callback because the context is local to Record. Pen, brush and
    // background mode start with values that differ from what the element uses or leaves, so the
    // checks can tell a restored value from a leftover one.
    Record([&](TQuarvoDC& DC, TWO_System& World) {
        DC.SelectPen(QPen(Qt::yellow));
        DC.SelectBrush(QBrush(Qt::cyan));
        DC.BkMode = TQuarvoBkMode::bm_Transparent;
        element->DrawToDevice(&DC, nullptr, &World, Options);
        EXPECT_EQ(DC.Pen().color(), QColor(Qt::yellow));
        EXPECT_EQ(DC.Brush().color(), QColor(Qt::cyan));
        EXPECT_EQ(DC.BkMode, TQuarvoBkMode::bm_Opaque);
    });
}

TEST_F(ElementDrawingTest, VectorFillOnThePrinterFillsWithTheBackColourAndOutlinesOnTheScreen) {
    auto* element = Place<TQClass_DrawRectangle>(100, 200, 300, 400);
    TQClass_GraphicSign* sign = element->GetSignOutLine()->Sign();
    sign->SignDefs()->SetSignType(TQLBT_FillType::FTQL_Vector);
    sign->Colors()->SetBackColor(0x00FFFF);
    element->GetOutLine()->SetColor(0xFF0000);
    const auto pass = [&](TQL_DestType ADest) {
        TQL_DrawOptions options = Options;
        options.OutDest = ADest;
        return Record([&](TQuarvoDC& DC, TWO_System& World) { element->DrawToDevice(&DC, nullptr, &World, options); });
    };
    const QStringList printer = pass(TQL_DestType::QLDT_Printer);
    ASSERT_EQ(printer.size(), 1);
    EXPECT_TRUE(printer[0].contains(":#0000ff") && printer[0].endsWith("brush=1:#ffff00")) << printer[0].toStdString();
    // the screen tiles sign bitmaps (with the hatch filling); the outline is drawn with a hollow brush
    const QStringList screen = pass(TQL_DestType::QLDT_Screen);
    // No sign library is set up here, so no tile pictures are recorded and the outline is the
    // single line. With a library the screen pass adds pixmap lines, as the hatching test shows.
    ASSERT_EQ(screen.size(), 1);
    EXPECT_TRUE(screen[0].endsWith("brush=none")) << screen[0].toStdString();
}

TEST_F(ElementDrawingTest, ListDrawingElementDrawsItsListOrItsErrorFrame) {
    auto* legend = Place<TTestListDrawingElement>(100, 100, 400, 200, 2);
    legend->SetSelectionFlag(true);
    // The legend is selected but its sub-elements are not; with this option they show whether the
    // selection filter is applied again inside the list.
    TQL_DrawOptions onlySelected = Options;
    onlySelected.DrawOnlySelected = true;

    // not calculated: the dotted blue frame where the pass asks for error frames, nothing elsewhere
    const QStringList frame = Record([&](TQuarvoDC& DC, TWO_System& World) {
        // The result is true although only the frame is drawn: the element passed the draw test,
        // and the missing calculation changes what is drawn.
        EXPECT_TRUE(legend->CheckDraw(&DC, nullptr, &World, onlySelected));
    });
    ASSERT_EQ(frame.size(), 1);
    EXPECT_TRUE(frame[0].startsWith("rect 100,100 400x200 pen=" + QString::number(int(Qt::DotLine)) + ":"))
        << frame[0].toStdString();
    EXPECT_TRUE(frame[0].contains("#0000ff") && frame[0].endsWith("brush=none")) << frame[0].toStdString();
    TQL_DrawOptions printer = Options;
    printer.OutDest = TQL_DestType::QLDT_Printer;
    EXPECT_TRUE(Record([&](TQuarvoDC& DC, TWO_System& World) {
                    legend->CheckDraw(&DC, nullptr, &World, printer);
                }).isEmpty());
    EXPECT_TRUE(legend->Layers.empty());

    // calculated: both sub-elements, although they are not selected, on the legend's layer
    legend->CalcOK = true;
    // Setting CalcOK by hand takes the place of a calculation. The options are those of the frame
    // pass, so the flag alone changes the outcome.
    const QStringList list = Record([&](TQuarvoDC& DC, TWO_System& World) {
        legend->CheckDraw(&DC, nullptr, &World, onlySelected);
    });
    ASSERT_EQ(list.size(), 2);
    EXPECT_TRUE(list[0].startsWith("rect 100,100 50x50")) << list[0].toStdString();
    EXPECT_TRUE(list[1].startsWith("rect 200,100 50x50")) << list[1].toStdString();
    EXPECT_EQ(legend->Layers, std::vector<quint8>{2});
}

TEST_F(ElementDrawingTest, ScreenBufferIsRecordedOnceAtPrinterQualityAndNeverForOtherDestinations) {
    auto* text = Place<TTestTextLikeElement>(100, 100, 100, 50);
    TQL_DrawOptions printer = Options;
    printer.OutDest = TQL_DestType::QLDT_Printer;

    // One pixel stands for ten page units, so the element at 100,100 of 100 by 50 covers the
    // pixels from 10 to 20 across and from 10 to 15 down.
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    // The vertical values run downwards on the page side, 2970 to 0, and on the pixel side, 297 to
    // 0. Nothing is mirrored, and page coordinate 100 falls on pixel row 10.
    TWO_SystemEx world(0, 2970, 2100, 0, 0, 297, 210, 0);

    text->DrawToDevice(&dc, nullptr, &world, printer);
    EXPECT_EQ(text->ScreenBuffer(), nullptr);
    ASSERT_EQ(text->Destinations.size(), 1u);

    // The first of these two passes records the content into the buffer and the second replays it,
    // so together they add one entry.
    text->DrawToDevice(&dc, nullptr, &world, Options);
    text->DrawToDevice(&dc, nullptr, &world, Options);
    ASSERT_NE(text->ScreenBuffer(), nullptr);
    EXPECT_EQ(text->Destinations,
              (std::vector<TQL_DestType>{TQL_DestType::QLDT_Printer, TQL_DestType::QLDT_Printer}));
    // 100 page units at 96 dpi are 38 pixels; the recording covers ten times that
    EXPECT_EQ(text->ScreenBuffer()->boundingRect(), QRect(0, 0, 380, 190));

    // Without the buffer the next screen pass has to record again, which brings the count from 2
    // to 3.
    text->ClearScreenBuffer();
    text->DrawToDevice(&dc, nullptr, &world, Options);
    EXPECT_EQ(text->Destinations.size(), 3u);
    painter.end();

    // the replay fills the element's device rectangle and nothing beside it
    EXPECT_EQ(image.pixelColor(15, 12), QColor(Qt::green));
    // Just inside the top left corner at 10,10. Column 8 lies two pixels left of the box and row
    // 17 lies below its lower edge at 15, so both stay white.
    EXPECT_EQ(image.pixelColor(11, 11), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(8, 12), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(15, 17), QColor(Qt::white));
}

TEST_F(ElementDrawingTest, ExportWritesFillsAndOutlineIntoOneBlockOnlyWhenTwoApply) {
    struct Case {
        const char* Name;
        TQLBT_FillType Type;
        bool Transparent;
        quint8 OutlineStyle;
        QStringList Parent;   // the classes appended to the parent, a block's content in brackets
    };
    // A single output goes straight into the parent; two are wrapped in a block named Rectangle.
    // Transparent drops the solid hatch and outline style 0 drops the outline, so the opaque brush
    // fill with style 1 has two outputs and the transparent one has the outline left. A vector
    // fill is a block of its own, QUARVOSIGN, and has nothing inside here.
    const Case cases[] = {
        {"vector alone", TQLBT_FillType::FTQL_Vector, true, 0, {"TQClass_GrfExpGroup:QUARVOSIGN[]"}},
        {"vector and outline", TQLBT_FillType::FTQL_Vector, true, 1,
         {"TQClass_GrfExpGroup:Rectangle[TQClass_GrfExpGroup:QUARVOSIGN[],TQClass_GrfExpOutLine]"}},
        {"solid hatch alone", TQLBT_FillType::FTQL_Brush, false, 0, {"TQClass_GrfExpHatch"}},
        {"solid hatch and outline", TQLBT_FillType::FTQL_Brush, false, 1,
         {"TQClass_GrfExpGroup:Rectangle[TQClass_GrfExpHatch,TQClass_GrfExpOutLine]"}},
        {"outline alone", TQLBT_FillType::FTQL_Brush, true, 1, {"TQClass_GrfExpOutLine"}},
    };
    // Writes the element tree as one text that can be compared with a literal. It is a
    // std::function because the body calls itself by name for nested groups.
    const std::function<QStringList(const TQClass_GrfExpElements&)> describe = [&](const TQClass_GrfExpElements& E) {
        QStringList items;
        for (TQ_Object* item : E) {
            auto* quarvo = dynamic_cast<TQ_Quarvo*>(item);
            QString text = quarvo->ClassType()->Name;
            if (auto* group = dynamic_cast<TQClass_GrfExpGroup*>(item))
                text += ":" + group->GrfExpBaseInfo()->Name() + "[" + describe(*group->Elements()).join(",") + "]";
            items << text;
        }
        return items;
    };
    for (const Case& c : cases) {
        auto* element = Place<TQClass_DrawRectangle>(100, 200, 300, 400, 2);
        TQClass_GraphicSign* sign = element->GetSignOutLine()->Sign();
        sign->SignDefs()->SetSignType(c.Type);
        sign->SignDefs()->MainSign(1)->SetIndex(1);
        sign->Colors()->SetTransparent(c.Transparent);
        element->GetOutLine()->SetStyle(c.OutlineStyle);
        auto model = CreateRoot<TQClass_GrfExpGroup>();
        TWO_System world = TWO_System::CreatePage(2100, 2970);
        // With no device and an export parent the same method writes export records instead of
        // drawing.
        element->DrawToDevice(nullptr, model.get(), &world, Options);
        EXPECT_EQ(describe(*model->Elements()), c.Parent) << c.Name;
        if (const auto* block = dynamic_cast<TQClass_GrfExpGroup*>(model->Elements()->At(0))) {
            const TQClass_GrfExpBaseInfo& info = *block->GrfExpBaseInfo();
            EXPECT_EQ(info.Layer(), 2) << c.Name;
            // Values 2 and 3 are the right and lower edges of the block: 100 + 300 = 400 and 200 +
            // 400 = 600.
            EXPECT_EQ(info.Points()->GetPointValue(2), 400) << c.Name;
            EXPECT_EQ(info.Points()->GetPointValue(3), 600) << c.Name;
        }
        Document.FreeI(element);
    }
}

TEST_F(ElementDrawingTest, OutputListAndClipboardTakeTheElementsThatQualify) {
    // The two elements differ in opposite ways: this one is on a visible layer but unselected, the
    // next one is selected but on a hidden layer.
    auto* shown = Place<TQClass_DrawRectangle>(100, 100, 100, 100, 1);
    auto* hidden = Place<TQClass_DrawRectangle>(100, 100, 100, 100, 4);
    hidden->SetSelectionFlag(true);
    auto output = CreateRoot<TQ_Quarvo>();
    shown->CreateOutPutCollection(Options, output.get());
    hidden->CreateOutPutCollection(Options, output.get());
    ASSERT_EQ(output->Count(), 1);
    EXPECT_EQ(output->At(0), shown);
    // Takes the entry out without freeing the element, which is used again below.
    output->DeleteAll();

    auto clipboard = CreateRoot<TQ_Quarvo>();
    // Both elements are offered with both values of the flag. Of its two calls each element gets
    // in through one: the result holds one copy from layer 1, followed by one from layer 4.
    shown->DoCopyToClipBoard(true, clipboard.get());
    hidden->DoCopyToClipBoard(true, clipboard.get());
    shown->DoCopyToClipBoard(false, clipboard.get());
    hidden->DoCopyToClipBoard(false, clipboard.get());
    ASSERT_EQ(clipboard->Count(), 2);
    // Unlike the output list, the clipboard gets copies, so the address differs while the layer is
    // carried over.
    EXPECT_NE(clipboard->At(0), shown);
    EXPECT_EQ(dynamic_cast<TQClass_DrawRectangle*>(clipboard->At(0))->GetBasic()->Layer(), 1);
    EXPECT_EQ(dynamic_cast<TQClass_DrawRectangle*>(clipboard->At(1))->GetBasic()->Layer(), 4);
}

TEST_F(ElementDrawingTest, VectorFillHatchesWithTheLibraryOfItsSignTable) {
    auto* registry = new TSGN_SgnReg;
    QuarvoSignRegistry = registry;
    auto lib = CreateRoot<TQClass_SignLib>();
    TQClass_BasicSign* dots = lib->Signs()->AddSign();
    dots->SetSignNumber(1);
    dots->SetSignType(TSgnDrawType::Sgn4);
    // The two points are the centre and a point on the rim, which makes a radius of 3. The export
    // writes such a dot as three circles, of radius 3, 2 and 1, so 48 dots give 144 records.
    TQClass_IntPoints2D* circle = dots->GetCommands(0, true)->AddCommand(TSymDrawType::SymCircle)->Points();
    circle->AddPoint(0, 0);
    circle->AddPoint(3, 0);
    lib->CreateNumberIdxTab(false);
    // The registry takes over the library, and lib is empty afterwards. The name has to equal the
    // one given to SetSignTab, or the fill would not find these signs.
    registry->RefreshSignLib(QStringLiteral("HATCHT"), std::move(lib));

    auto* element = Place<TQClass_DrawRectangle>(100, 200, 300, 400, 2);
    TQClass_GraphicSign* sign = element->GetSignOutLine()->Sign();
    sign->SignDefs()->SetSignType(TQLBT_FillType::FTQL_Vector);
    sign->SignDefs()->SetSignTab(QStringLiteral("HATCHT"));
    sign->SignDefs()->MainSign(1)->SetIndex(1);
    sign->SignDefs()->MainSign(1)->SetIntensity(1);
    element->GetOutLine()->SetStyle(0);
    const auto pass = [&](TQL_DestType ADest) {
        TQL_DrawOptions options = Options;
        options.OutDest = ADest;
        return Record([&](TQuarvoDC& DC, TWO_System& World) { element->DrawToDevice(&DC, nullptr, &World, options); });
    };
    // the printer: the back colour, then the dots of 3 x 4 tiles, four a tile
    const QStringList printer = pass(TQL_DestType::QLDT_Printer);
    // The 300 by 400 rectangle holds 3 x 4 tiles of 100 units with four dots in a tile, 48
    // ellipses. The filter leaves out the line of the back colour.
    EXPECT_EQ(printer.filter(QStringLiteral("ellipse")).size(), 3 * 4 * 4);
    // the screen: one tile picture repeated over the contour's device rectangle (one pixel larger: 4 x 5 tiles)
    const QStringList screen = pass(TQL_DestType::QLDT_Screen);
    // One more pixel makes 301 by 401, which starts a fourth column and a fifth row, so 20
    // pictures are placed.
    EXPECT_EQ(screen.filter(QStringLiteral("pixmap")).size(), 4 * 5);
    // the export: the solid hatch and the block "QUARVOSIGN" with the dots as circle records
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    element->DrawToDevice(nullptr, model.get(), &world, Options);
    auto* block = dynamic_cast<TQClass_GrfExpGroup*>(model->Elements()->At(0));
    ASSERT_NE(block, nullptr);
    // The fill is not transparent, so a solid hatch and the vector block both apply and are
    // wrapped in an outer block. The hatch comes first and the signs follow at index 1.
    ASSERT_EQ(block->Elements()->Count(), 2);
    auto* hatch = dynamic_cast<TQClass_GrfExpGroup*>(block->Elements()->At(1));
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->GrfExpBaseInfo()->Name(), QStringLiteral("QUARVOSIGN"));
    // each filled dot: its circle record and the rings of radius 2 and 1 that keep it filled
    EXPECT_EQ(hatch->Elements()->Count(), 3 * 4 * 4 * 3);
}

TEST_F(ElementDrawingTest, SignAndSymbolLibrariesOfTheElementAreLoaded) {
    QStringList loads;
    QuarvoSignRegistry = new TSignRegistrySpy(loads);
    QuarvoSymbolRegistry = new TSymbolRegistrySpy(loads);
    // a fill without symbol: the new sign table is written and loaded
    auto* rectangle = Place<TQClass_DrawRectangle>(0, 0, 100, 100);
    rectangle->LoadSgnSymTabs(QStringLiteral("GEOSIGNS"));
    EXPECT_EQ(rectangle->GetSignOutLine()->Sign()->SignDefs()->SignTab(), QStringLiteral("GEOSIGNS"));
    EXPECT_EQ(loads, QStringList{QStringLiteral("sign GEOSIGNS")});
    // a symbol: its fill's sign table, then the symbol table of its definition
    loads.clear();
    auto* symbol = Place<TQClass_DrawSymbol>(200, 200, 100, 100);
    symbol->GetSymbol()->SymbolDefs()->SetSymbTab(QStringLiteral("WELLSYMB"));
    symbol->GetSignOutLine()->Sign()->SignDefs()->SetSignTab(QStringLiteral("QUARDEF"));
    symbol->LoadSgnSymTabs(QString());
    EXPECT_EQ(loads, QStringList({QStringLiteral("sign QUARDEF"), QStringLiteral("symbol WELLSYMB")}));
}

} // namespace
} // namespace quarvo::test
