// Fill signs drawn as graphic documents: the sign and its text form from the cell, the strokes and the symbols, the
// session library with the preview fill, and the pattern import's reader of sign drawings.
#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_GraphicSign.h"
#include "dictionaries/ui/TImportPatterns.h"
#include "document/DocumentTestClasses.h"
#include "document/LayoutPagePainting.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_DrawPicture.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/StringList.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"
#include "support/SignDrawing.h"
#include "support/SystemLibraryFixture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Copies the entries in order into a Qt list, so a test can compare a whole sign text in one
// expectation.
QStringList Lines(const TStringList& AList) {
    QStringList lines;
    for (int i = 0; i < AList.Count(); ++i) lines << AList[i];
    return lines;
}

class SignsFromGraphicsTest : public SystemLibraryTest {
protected:
    void SetUp() override {
        SystemLibraryTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check the
        // registries and the graphic would be built on a library setup that did not succeed.
        if (HasFatalFailure()) return;
        CreateSignRegistry();
        CreateSymbolRegistry();
        Graphic = CreateRoot<TQClass_Graphic>();
        Graphic->SetDescription(QStringLiteral("Gravel"));
        TQClass_Layers* layers = Graphic->GraphicLayers()->Layers();
        // The sign is taken from layers recognised by their names, while elements refer to a layer
        // by number. The numbers are therefore kept for the tests that add elements.
        CellLayer = layers->AddNewLayer(SignCellLayerName)->Number();
        StrokeLayer = layers->AddNewLayer(SignStrokeLayerName)->Number();
        // the cell: 150 x 100 sign units at (100, 200)
        Graphic->OBJECTS_AddRectangle(List(), 100, 200, 1500, 1000, CellLayer, nullptr);
    }
    void TearDown() override {
        // The graphic goes first, while the registries its elements draw signs and symbols from
        // still exist; the registries follow in the reverse order of their creation.
        Graphic.reset();
        FreeSymbolRegistry();
        FreeSignRegistry();
        SystemLibraryTest::TearDown();
    }

    TQClass_GraphicObjects* List() const { return Graphic->GraphicObjects(); }
    void AddLine(int X, int Y, int W, int H) {
        // W and H are extents from the start point and may be negative, so a line from (200, 300)
        // with 500 and -50 ends at (700, 250).
        TQClass_GraphicElementar* line = Graphic->OBJECTS_AddLine(List(), X, Y, W, H, StrokeLayer, nullptr);
        ASSERT_TRUE(line);
        line->SetElementPosition(X, Y, W, H);
    }
    // Returns the text and, on request, hands the sign to the caller. The expectation inside does
    // not stop the test, so a caller that uses the sign must assert that it is set.
    QStringList SignText(std::unique_ptr<TQClass_BasicSign>* ASign = nullptr) const {
        TStringList lines;
        std::unique_ptr<TQClass_BasicSign> sign = Graphic->CreateSignFromGraphic(lines);
        EXPECT_TRUE(sign);
        if (ASign) *ASign = std::move(sign);
        return Lines(lines);
    }

    std::unique_ptr<TQClass_Graphic> Graphic;
    int CellLayer = 0;
    int StrokeLayer = 0;
};

} // namespace

TEST_F(SignsFromGraphicsTest, LinesInsideTheCellBecomeTheSignAndItsText) {
    EXPECT_TRUE(Graphic->IsSignGraphic());
    // Ten drawing units make one sign unit, counted from the cell's corner (100, 200). The start
    // (200, 300) becomes (10, 10) and the end (700, 250) becomes (60, 5), which gives the text
    // Line=60,5,10,10.
    AddLine(200, 300, 500, -50); // inside
    // The right edge lies at 100 + 1500 = 1600 and this line ends at 2000. It is left out whole
    // instead of being cut at the edge.
    AddLine(1500, 300, 500, 0);  // crosses the right edge
    std::unique_ptr<TQClass_BasicSign> sign;
    EXPECT_EQ(SignText(&sign), QStringList({QStringLiteral("Gravel[150,100]"), QStringLiteral("Symbol1:"),
                                            QStringLiteral("Line=60,5,10,10")}));
    ASSERT_TRUE(sign);
    // Number and name of the sign are fixed. The graphic's description "Gravel" shows up only in
    // the head line of the text, together with the cell size.
    EXPECT_EQ(sign->SignNumber(), 1);
    EXPECT_EQ(sign->SignName(), QStringLiteral("Signatur"));
    EXPECT_EQ(sign->SignType(), TSgnDrawType::SgnWA);
    EXPECT_EQ(sign->SignHWide(), 150);
    EXPECT_EQ(sign->SignVWide(), 100);
    ASSERT_EQ(sign->GetCommands(0, false)->Count(), 1);

    // the right and bottom edges belong to the cell, one unit further does not
    List()->FreeAll();
    // Emptying the object list also removed the cell rectangle, and no sign can be made without
    // it.
    Graphic->OBJECTS_AddRectangle(List(), 100, 200, 1500, 1000, CellLayer, nullptr);
    // 1000 + 600 = 1600 lies exactly on the right edge and counts as inside; 601 in the next line
    // is one too far. The vertical pair does the same at the bottom edge 200 + 1000 = 1200, with
    // 700 + 500 kept and 700 + 501 dropped.
    AddLine(1000, 500, 600, 0);
    AddLine(1000, 600, 601, 0);
    AddLine(300, 700, 0, 500);
    AddLine(400, 700, 0, 501);
    // The first two lines are the head and "Symbol1:", so the comparison starts with the drawing
    // commands.
    EXPECT_EQ(SignText().mid(2),
              QStringList({QStringLiteral("Line=90,30,150,30"), QStringLiteral("Line=20,50,20,100")}));
}

TEST_F(SignsFromGraphicsTest, SymbolsInsideTheCellAddTheirCommandsAndMissingPartsGiveNothing) {
    int line = 0;
    TStringList source;
    // The symbol is defined on a 100 by 100 field and shrunk to 20 by 20 sign units around (50,
    // 50). So 0 becomes 40, 100 becomes 60 and the radius 10 becomes 2. The "-0" is read as 0,
    // which gives Line=40,40,60,40.
    for (const char* text : {"[Cross#1]", "Line=0,0,100,100", "FullCircle=50,50,10", "Line=0,0,100,-0"})
        source.Add(QString::fromLatin1(text));
    SymbolRegistry()->CreateSymbolLibFromSource(source, QStringLiteral("TST"), QString(), line);
    auto graphicSymbol = CreateRoot<TQClass_GraphicSymbol>();
    graphicSymbol->SymbolDefs()->SetSymbTab(QStringLiteral("TST"));
    graphicSymbol->SymbolDefs()->SetIndex(1);
    TQClass_GraphicElementar* symbol =
        Graphic->OBJECTS_AddSymbol(List(), 600, 700, 200, 200, StrokeLayer, graphicSymbol.get());
    ASSERT_TRUE(symbol);
    symbol->SetElementPosition(600, 700, 200, 200);
    // a symbol of a library that is not loaded is left out
    graphicSymbol->SymbolDefs()->SetSymbTab(QStringLiteral("NONE"));
    // The same settings object is reused with another library name. The element added before is
    // not affected, since its commands are still expected in the sign.
    Graphic->OBJECTS_AddSymbol(List(), 600, 700, 200, 200, StrokeLayer, graphicSymbol.get());
    std::unique_ptr<TQClass_BasicSign> sign;
    EXPECT_EQ(SignText(&sign).mid(2),
              QStringList({QStringLiteral("Line=40,40,60,60"), QStringLiteral("Line=40,40,60,40"),
                           QStringLiteral("FullCircle=50,50,2")}));
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->GetCommands(0, true)->Count(), 1);

    // without the cell rectangle or a layer there is no sign
    List()->FreeAll();
    // Passed to both failing calls, so the final count of 0 shows that neither left a partial text
    // behind.
    TStringList none;
    EXPECT_FALSE(Graphic->CreateSignFromGraphic(none));
    // A new graphic lacks the named layers altogether, whereas the one above still has them and
    // lacks only the cell rectangle.
    auto plain = CreateRoot<TQClass_Graphic>();
    EXPECT_FALSE(plain->IsSignGraphic());
    EXPECT_FALSE(plain->CreateSignFromGraphic(none));
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(SignsFromGraphicsTest, TheSessionSignFillsThePreviewShapes) {
    // The session number is padded to five digits, here 123 to 00123. The name depends on the
    // graphic's SessionID, so graphics with different session numbers use different libraries.
    EXPECT_EQ(SessionSignLibName(123), QStringLiteral("$MS00123"));
    AddLine(200, 300, 500, 0);
    const int preview = Graphic->GraphicLayers()->Layers()->AddNewLayer(SignPreviewLayerName)->Number();
    // The two rectangles differ in their layer, and only the one on the preview layer may get the
    // session sign as its fill.
    TQClass_GraphicElementar* box = Graphic->OBJECTS_AddRectangle(List(), 2000, 2000, 3000, 2000, preview, nullptr);
    TQClass_GraphicElementar* outside = Graphic->OBJECTS_AddRectangle(List(), 2000, 2000, 300, 200, 1, nullptr);
    ASSERT_TRUE(box && outside && box->GetFillSign());
    const QString name = SessionSignLibName(Graphic->SessionID);

    // One call makes the sign from the strokes, puts it into the session library and switches the
    // preview fills to it.
    Graphic->SIG_Change();
    const TQClass_SignLib* lib = SignRegistry()->FindSignLibrary(name);
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->DisplayName(), name);
    ASSERT_EQ(lib->SignCount(), 1);
    EXPECT_EQ(lib->GetSignIndexByNumber(1), 0);
    const TQClass_MergedSign* defs = box->GetFillSign()->SignDefs();
    EXPECT_EQ(defs->SignTab(), name);
    EXPECT_EQ(defs->SignType(), TQLBT_FillType::FTQL_Vector);
    EXPECT_EQ(defs->MainSign(1)->Index(), 1);
    EXPECT_NE(outside->GetFillSign()->SignDefs()->SignTab(), name);

    // an inserted graphic on the preview layer has its own shapes of any layer filled as well
    auto inner = CreateRoot<TQClass_Graphic>();
    TQClass_GraphicElementar* innerBox =
        inner->OBJECTS_AddRectangle(inner->GraphicObjects(), 0, 0, 500, 500, 1, nullptr);
    ASSERT_TRUE(innerBox && innerBox->GetFillSign());
    auto* picture = AddTestChild<TQClass_DrawPicture>(List());
    picture->GetBasic()->SetLayer(quint8(preview));
    // The inner graphic changes its owner here but stays the same object, so innerBox remains
    // valid for the check after the next SIG_Change.
    picture->GetPicture()->PictureDataSource()->CurrentPRDATA = std::move(inner);
    // so are the shapes of an object frame on the preview layer: a frame is a group
    auto* frame = List()->AddClassToCollection<TQClass_SObjectFrame>();
    frame->SetElementPosition(5000, 2000, 1000, 1000);
    frame->GetBasic()->SetLayer(quint8(preview));
    // The shape itself is on layer 1. It is the frame around it that lies on the preview layer,
    // and that is what decides about its fill.
    TQClass_GraphicElementar* framed =
        Graphic->OBJECTS_AddRectangle(frame->GroupObjects(), 5100, 2100, 500, 500, 1, nullptr);
    ASSERT_TRUE(framed && framed->GetFillSign());
    // The picture and the frame were added after the first call, so their shapes get the fill only
    // when the signs are processed again.
    Graphic->SIG_Change();
    EXPECT_EQ(innerBox->GetFillSign()->SignDefs()->SignTab(), name);
    EXPECT_EQ(framed->GetFillSign()->SignDefs()->SignTab(), name);
}

TEST_F(SignsFromGraphicsTest, ThePatternImportReadsASignDrawingFile) {
    // The hook is a function pointer that is called further down, so the test stops here if none
    // is installed.
    ASSERT_TRUE(GraphicSignDefinitionHook);
    AddLine(200, 300, 500, 0);
    const QString file = FTempFolder.path() + QStringLiteral("/Gravel.QGF");
    // The import gets only a path, so the drawing has to be on disk first. The text read back must
    // be the one that the graphic in memory would give.
    Graphic->SaveToFile(file);
    TStringList lines;
    EXPECT_TRUE(GraphicSignDefinitionHook(file, lines));
    EXPECT_EQ(Lines(lines), QStringList({QStringLiteral("Gravel[150,100]"), QStringLiteral("Symbol1:"),
                                         QStringLiteral("Line=10,10,60,10")}));
}

// The picture of the scene "sign-from-graphic": the preview rectangle shows the strokes of the pattern.
TEST_F(SignsFromGraphicsTest, ThePreviewAreaIsHatchedWithTheStrokesOfThePattern) {
    // The palettes are global and may already exist from an earlier test, so they are created only
    // when missing.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    std::unique_ptr<TQClass_Graphic> drawing = SignDrawing();
    // Maps 2100 by 2970 drawing units onto 420 by 594 pixels, 0.2 pixels per unit on both axes,
    // with a margin of 10 pixels in the 440 by 614 image.
    const TWO_SystemEx world(0, 2970, 2100, 0, 10, 604, 430, 10);
    const auto darkInPreview = [&] {
        QImage image(440, 614, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before any pixel is read, so that all drawing has
            // reached the image.
            QPainter painter(&image);
            TQuarvoDC dc(&painter);
            PaintLayoutPage(dc, world, {drawing->GraphicObjects()});
        }
        // inside the preview rectangle, away from its frame
        const TRect& p = SignDrawingPreview;
        // The converted corners may come in either order. normalized() makes width and height
        // positive, and only then does the inset of 4 pixels move each side inwards, clear of the
        // frame line.
        const QRect inner =
            QRect(QPoint(world.ConWX(p.Left), world.ConWY(p.Bottom)), QPoint(world.ConWX(p.Right), world.ConWY(p.Top)))
                .normalized()
                .adjusted(4, 4, -4, -4);
        int dark = 0;
        // QRect's bottom() and right() are the last rows and columns inside the rectangle, so the
        // loops include them and visit width times height pixels.
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        return std::pair{dark, inner.width() * inner.height()};
    };
    // The empty rectangle is the reference: no dark pixel may be there before the sign is made,
    // otherwise the later count would prove nothing.
    const auto [before, area] = darkInPreview();
    EXPECT_EQ(before, 0);
    drawing->SIG_Change();
    // More than a twentieth of the area must now be dark, for example over 500 of 10000 pixels. A
    // single copy of the strokes is not meant to be enough.
    const auto [after, unused] = darkInPreview();
    (void)unused;
    // the tiles repeat the three strokes over the whole rectangle
    EXPECT_GT(after, area / 20);
}

TEST_F(SignsFromGraphicsTest, TheChangedDefaultTableSwitchesTheFillsAndThePageWorldIsMirrored) {
    TQClass_GraphicElementar* box = Graphic->OBJECTS_AddRectangle(List(), 2000, 2000, 300, 200, 1, nullptr);
    ASSERT_TRUE(box && box->GetFillSign());
    const QString before = box->GetFillSign()->SignDefs()->SignTab();
    // No other table has been chosen yet, so the call must leave the fill as it is.
    Graphic->ChangeQUARDEFSign();
    EXPECT_EQ(box->GetFillSign()->SignDefs()->SignTab(), before);

    int line = 0;
    TStringList source;
    source.Add(QStringLiteral("[A#1][TYP1A]"));
    source.Add(QStringLiteral("Line=0,0,1,1"));
    SignRegistry()->CreateSignLibFromSource(source, QStringLiteral("OTHER"), SyslibFolder + QStringLiteral("OTHER.SGN"),
                                            line);
    // Names the new default table in the user settings. The library OTHER is registered
    // beforehand, and the next ChangeQUARDEFSign picks the name up from here.
    UserRegWriteString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                       QStringLiteral("ChangeQUARDEF"), QStringLiteral("OTHER"));
    Graphic->ChangeQUARDEFSign();
    EXPECT_EQ(box->GetFillSign()->SignDefs()->SignTab(), QStringLiteral("OTHER"));
    // The switch also marks the graphic as changed, besides giving the shape its new table.
    EXPECT_TRUE(Graphic->IsBadGraph);

    const std::unique_ptr<TWO_System> world = Graphic->CreateVertMirrorOriginalWorld();
    const int height = Graphic->GetPageSizeY();
    // The page maps onto itself at scale 1: the full width stays the full width, and vertically 0
    // stays 0 and the height stays the height.
    EXPECT_EQ(world->ConWX(Graphic->GetPageSizeX()), Graphic->GetPageSizeX());
    EXPECT_EQ(world->ConWY(0), 0);
    EXPECT_EQ(world->ConWY(height), height);
}

} // namespace quarvo::test
