// The symbol element: its class and names, the centred extent, corner dragging about the centre, snapping to the
// centre, the export into its own block, the pixels of a layout of symbols that a save and reload draws again the
// same, and data-sequence symbols in the graphic legend.
#include "elements/SymbolElementLayout.h"
#include "elements/TextLegendLayout.h"

#include "core/TQ_ClassRegistry.h"
#include "primitives/QuarvoGrfExport.h"
#include "runtime/ui/QuarvoColors.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"

#include <QTemporaryDir>

namespace quarvo::test {
namespace {

class DrawSymbolTest : public QuarvoTest {
protected:
    // The registries are created before the layout is built, and TearDown goes in the opposite
    // order, so they exist for the whole life of the symbols. Keep that order when adding members.
    void SetUp() override {
        QuarvoTest::SetUp();
        Registries = std::make_unique<TTestSymbolRegistries>();
        L = BuildSymbolLayout();
    }
    void TearDown() override {
        // Assigning an empty layout lets go of the symbols now; left to the destructor of the
        // fixture, that would happen only after the registries and the base class were torn down.
        L = TSymbolLayout();
        Registries.reset();
        QuarvoTest::TearDown();
    }

    std::unique_ptr<TTestSymbolRegistries> Registries;
    TSymbolLayout L;
};

// The page point (X, Y) of the half-scale picture.
QColor At(const QImage& AImage, int X, int Y) {
    // Whole-number division maps two neighbouring page units to one pixel: 500 and 501 both read
    // column 250. A check that must tell two places apart needs them at least two units apart.
    return AImage.pixelColor(X / 2, Y / 2);
}

TEST_F(DrawSymbolTest, IsClass145OfKind38WithItsNamesAndChildren) {
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(145), TQClass_DrawSymbol::Class());
    auto symbol = CreateRoot<TQClass_DrawSymbol>();
    EXPECT_EQ(symbol->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawSymbol);
    EXPECT_EQ(symbol->GetUserClassName(), QStringLiteral("Symbol"));
    symbol->GetBasic()->SetElementName(QStringLiteral("Well W1"));
    EXPECT_EQ(symbol->GetUserClassName(), QStringLiteral("Well W1"));
    EXPECT_EQ(symbol->GetObjName(), QStringLiteral("Symbol"));
    EXPECT_EQ(symbol->GetImageIndex(), 19);
    ASSERT_NE(symbol->GetSymbol(), nullptr);
    EXPECT_EQ(symbol->TreeViewUI_DefaultClass(), symbol->GetSymbol()->SymbolDefs());
    EXPECT_EQ(symbol->GetSignOutLine(), symbol->GetSymbol()->SignOutLine());
    EXPECT_EQ(symbol->GetOutLine(), symbol->GetSymbol()->SignOutLine()->OutLine());

    // the scene width is 20 whatever the user gave
    int xWide = -1, yBeg = -1, yEnd = -1;
    EXPECT_TRUE(symbol->GetMinElWide(500, xWide, yBeg, yEnd));
    EXPECT_EQ(xWide, 20);
    EXPECT_EQ(yBeg, 0);
    EXPECT_EQ(yEnd, 0);

    for (const TUnresolvedFrameRegistration& missing : UnresolvedPropertyFrameRegistrations())
        for (const QString& name : missing.MissingNames) EXPECT_NE(name, QStringLiteral("TQClass_DrawSymbol"));
}

TEST_F(DrawSymbolTest, AnOddWidthIsCentredAndExportedIntoTheElementsOwnBlock) {
    TQClass_DrawSymbol& bar = *L.Bar;
    bar.SetElementPosition(100, 300, 11, 7);
    // The extent is worked out from the position here. Half the size, rounded down, goes to each
    // side of the centre: 11 / 2 = 5 gives 95 to 105 and 7 / 2 = 3 gives 297 to 303.
    bar.SetExtention();
    EXPECT_EQ(bar.ExtR, (TRect{95, 297, 105, 303}));

    auto model = CreateRoot<TQClass_GrfExpGroup>();
    TWO_System page = TWO_System::CreatePage(1000, 1000);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    bar.DrawToDevice(nullptr, model.get(), &page, options);
    ASSERT_EQ(model->Elements()->Count(), 1);
    auto* block = dynamic_cast<TQClass_GrfExpGroup*>(model->Elements()->At(0));
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->Elements()->Count(), 1);
    // the bar across the middle of the box drawn from 95 with width 11
    auto* line = dynamic_cast<TQClass_GrfExpElement*>(block->Elements()->At(0));
    ASSERT_NE(line, nullptr);
    const TQClass_GrfExpPoints* points = line->GrfExpBaseInfo()->Points();
    ASSERT_EQ(points->Count(), 4);
    // The four entries are single coordinates, with x at 0 and 2. The bar runs from 95 to 95 + 11
    // = 106, one past the right edge of the extent, because it is drawn with the full width and
    // not with the halved one.
    EXPECT_EQ(points->GetPointValue(0), 95);
    EXPECT_EQ(points->GetPointValue(2), 106);
}

TEST_F(DrawSymbolTest, ACornerDragKeepsTheCentreAndShiftMakesTheAxesEqual) {
    TQClass_DrawSymbol& dot = *L.Dot;   // centred at (500, 500), 400 x 400
    for (const bool shift : {false, true}) {
        // The first drag leaves the symbol larger, so each pass puts back the same start size. The
        // offsets are declared inside the loop for the same reason, as CheckByXByY may adjust them
        // for the Shift key.
        dot.SetElementPosition(500, 500, 400, 400);
        int byX = 100;
        int byY = 30;
        dot.CheckByXByY(4, true, shift, 1, byX, byY);
        dot.CornerMove(nullptr, 4, false, byX, byY, 1);
        EXPECT_EQ(dot.GetBasic()->XPos(), 500);
        EXPECT_EQ(dot.GetBasic()->YPos(), 500);
        if (shift) {
            EXPECT_EQ(dot.GetBasic()->XWide(), dot.GetBasic()->YWide());
        } else {
            // the dragged corner moves by (100, 30), the opposite one by (-100, -30)
            EXPECT_EQ(dot.GetBasic()->XWide(), 600);
            EXPECT_EQ(dot.GetBasic()->YWide(), 460);
        }
        // Opposite edges add up to twice the centre, 2 * 500, as long as the extent was updated by
        // the drag and stays symmetric.
        EXPECT_EQ(dot.ExtR.Left + dot.ExtR.Right, 1000) << shift;
        EXPECT_EQ(dot.ExtR.Top + dot.ExtR.Bottom, 1000) << shift;
    }
}

TEST_F(DrawSymbolTest, SnapsToTheCentreWithinTheSnapDistance) {
    // The odd width checks that rounding does not shift the snap point: 401 / 2 = 200 gives an
    // extent of 300 to 700, whose middle is still 500.
    L.Dot->SetElementPosition(500, 500, 401, 400);
    L.Dot->SetExtention();
    struct Case {
        TPoint Mouse;
        bool Snaps;
    };
    // The distance is measured on each axis by itself and 20 still counts. (520, 480) snaps
    // although it is about 28 away in a straight line, while 21 on one axis is enough to fail.
    // (300, 300) is a corner of the extent and does not attract the mouse.
    const Case cases[] = {{{500, 500}, true}, {{520, 480}, true}, {{521, 500}, false},
                          {{500, 479}, false}, {{300, 300}, false}};
    for (const Case& c : cases) {
        TPoint snapped{-1, -1};
        EXPECT_EQ(L.Dot->SnapPoint(nullptr, c.Mouse, snapped), c.Snaps) << c.Mouse.X << "," << c.Mouse.Y;
        if (c.Snaps) {
            EXPECT_EQ(snapped, (TPoint{500, 500}));
        }
    }
}

TEST_F(DrawSymbolTest, TheSymbolsDrawAtTheirPlacesAndDrawAgainAfterAReload) {
    const QImage image = DrawSymbolLayout(L);
    EXPECT_EQ(At(image, 500, 500), TColorToQColor(DotColor));      // inside the dot
    // A point 190 from the centre on both axes lies about 269 away, outside a radius of 200 but
    // still inside the box, so it tells a dot from a filled square.
    EXPECT_EQ(At(image, 500 - 190, 500 - 190), QColor(Qt::white)); // the box corner outside the dot
    EXPECT_EQ(At(image, 1400, 500), QColor(Qt::white));            // inside the open ring
    EXPECT_EQ(At(image, 1000, 1200), QColor(Qt::black));           // on the bar
    EXPECT_EQ(At(image, 1000, 1150), QColor(Qt::white));
    EXPECT_EQ(At(image, 1000 - 650, 1200), QColor(Qt::white));     // left of the bar
    // the ring's outline at its left end
    bool ring = false;
    // A step of 2 page units is one pixel of the half-scale picture, so this looks at five pixels
    // around x = 1100. One that is not white is enough, which leaves room for the exact place and
    // shade of the line.
    for (int x = 1100 - 4; x <= 1100 + 4; x += 2) ring = ring || At(image, x, 500) != QColor(Qt::white);
    EXPECT_TRUE(ring);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbols.qcl"));
    L.Layout->GraphicObjects()->SaveQuarvoClassToFile(path);
    QString error;
    const QStringList lines = ClassStreamDump(path, error, QStringLiteral("--no-header"));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString dump = lines.join(QLatin1Char('\n'));
    for (const char* cls : {"class=145", "class=144", "class=143"})
        EXPECT_TRUE(dump.contains(QLatin1String(cls))) << cls;

    TSymbolLayout reloaded;
    // Only the objects are saved, so the graphic around them, with its layout flag and layer
    // table, is made by hand before the load.
    reloaded.Layout = CreateRoot<TQClass_Graphic>();
    reloaded.Layout->SetIsLayout(true);
    reloaded.Layout->GraphicLayers()->Layers()->CreateVisTab();
    reloaded.Layout->GraphicObjects()->LoadQuarvoClassFromFile(path, false);
    ASSERT_EQ(reloaded.Layout->GraphicObjects()->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* symbol = dynamic_cast<TQClass_DrawSymbol*>(reloaded.Layout->GraphicObjects()->ElementAt(i));
        ASSERT_NE(symbol, nullptr);
        // Each loaded symbol is calculated again before the picture is drawn.
        symbol->CalcDraw();
    }
    // QImage compares the whole picture, so a difference in a place not sampled above also fails
    // the test.
    EXPECT_EQ(DrawSymbolLayout(reloaded), image);
}

TEST_F(DrawSymbolTest, TheLegendDrawsADataSequenceSymbolInItsCell) {
    TTextLegendLayout legend = BuildTextLegendLayout();
    auto* source = dynamic_cast<TTestLegendProducer*>(legend.Group->GetGroupObjects()->ElementAt(0));
    ASSERT_NE(source, nullptr);
    TQClass_LegendItems& items = *source->LEGEND_GetItems();
    auto* seq = dynamic_cast<TQClass_DataSeqSymbol*>(items.Item(3)->LegendSymbols()->CollectionItemClass(0));
    ASSERT_NE(seq, nullptr);
    auto* graphicSymbol = dynamic_cast<TQClass_GraphicSymbol*>(seq->Symbol());
    ASSERT_NE(graphicSymbol, nullptr);
    // The source symbol becomes a dot before the legend is calculated, since the legend is later
    // expected to show this index and colour.
    SetTestSymbol(*graphicSymbol, DotSymbol, DotColor);

    // the source's symbol is found by table (without regard to case) and number
    auto search = CreateRoot<TQClass_SingleSymbol>();
    search->SetSymbTab(QStringLiteral("tstsym"));
    search->SetIndex(DotSymbol);
    EXPECT_TRUE(items.HasSymbol(search.get()));
    // One property is wrong at a time: first the number with the right table, then the table with
    // the right number. A match on either alone would be caught.
    search->SetIndex(RingSymbol);
    EXPECT_FALSE(items.HasSymbol(search.get()));
    search->SetIndex(DotSymbol);
    search->SetSymbTab(QStringLiteral("QUARDEF"));
    EXPECT_FALSE(items.HasSymbol(search.get()));

    // The calculation comes first because the checks below read its results, the runtime items
    // with their cell rectangles and the horizontal offset.
    legend.Legend->CalcDraw();
    ASSERT_TRUE(legend.Legend->CalcOK);
    auto list = CreateRuntime<TQClass_GraphicObjects>(legend.Layout.get());
    legend.Legend->DRAW_GetElementList(list.get(), nullptr, 1);
    TQClass_DrawSymbol* drawn = nullptr;
    // The last symbol in the list wins, so this relies on the legend giving out a single one.
    for (int i = 0; i < list->Count(); ++i)
        if (auto* symbol = dynamic_cast<TQClass_DrawSymbol*>(list->ElementAt(i))) drawn = symbol;
    ASSERT_NE(drawn, nullptr);
    const TQClass_LegendItem* entry = legend.Legend->m_RuntimeLegendItems->Item(3);
    const TRect& cell = entry->SymbolRect;
    const TQClass_LegendItemStructure* structure = legend.Legend->GetGraphicLegend()->LegendItemStructure();
    // Cell rectangles are relative to the legend, so its position is added to reach page
    // coordinates. Only x takes the extra offset m_XDiff1.
    const int X = legend.Legend->GetBasic()->XPos() + legend.Legend->m_XDiff1;
    const int Y = legend.Legend->GetBasic()->YPos();
    // 35 wide and, for -1, as high as the cell; placed half the structure's symbol size into the cell
    EXPECT_EQ(drawn->GetBasic()->XWide(), 35);
    EXPECT_EQ(drawn->GetBasic()->YWide(), cell.Bottom - cell.Top);
    EXPECT_EQ(drawn->GetBasic()->XPos(), X + cell.Left + structure->SymbolWidth() / 2);
    EXPECT_EQ(drawn->GetBasic()->YPos(), Y + cell.Top + structure->SymbolHeight() / 2);
    EXPECT_EQ(drawn->GetBasic()->Layer(), 1);
    // The drawn symbol differs from its source in this flag, so the legend must change a symbol of
    // its own and leave the source as it was.
    EXPECT_FALSE(drawn->GetSymbol()->SymbolDefs()->ScaleRotatedSymbol());
    EXPECT_TRUE(graphicSymbol->SymbolDefs()->ScaleRotatedSymbol());   // the source keeps its own
    EXPECT_EQ(drawn->GetSymbol()->SymbolDefs()->Index(), DotSymbol);

    const QImage image = DrawTextLegendLayout(legend);
    // The position of a symbol is its centre, so this reads the middle of the dot whatever size
    // the cell gave it.
    EXPECT_EQ(At(image, drawn->GetBasic()->XPos(), drawn->GetBasic()->YPos()), TColorToQColor(DotColor));
}

} // namespace
} // namespace quarvo::test
