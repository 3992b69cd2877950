// The graphic legend element: its class and names, its problems without a source or without entries, the block's
// place inside a wider element, the fixed text width, and the pixels of a layout with an opaque rotated text and a
// legend, which a save and reload draws again the same.
#include "elements/TextLegendLayout.h"

#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawSymbol.h"
#include "runtime/ui/QuarvoColors.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"

#include <QTemporaryDir>
#include <set>

namespace quarvo::test {
namespace {

// Each test gets a freshly built layout with a rotated text and a group. In the group the producer
// of the legend entries comes first and the legend that reads from it second; the tests rely on
// that order.
class DrawGraphicLegendTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        L = BuildTextLegendLayout();
    }

    // Entries on the producer's side, not the legend's runtime copy. Changes made here reach the
    // legend with the next CalcDraw. The first element of the group has to be the producer, as the
    // cast result is dereferenced without a check.
    TQClass_LegendItems& SourceItems() const {
        return *dynamic_cast<TTestLegendProducer*>(L.Group->GetGroupObjects()->ElementAt(0))->LEGEND_GetItems();
    }
    TQClass_LegendOptions& LegendOptions() const { return *L.Legend->GetGraphicLegend()->LegendOptions(); }

    TTextLegendLayout L;
};

TEST_F(DrawGraphicLegendTest, IsClass485OfKind50AtCalculationLevel1) {
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(485), TQClass_DrawGraphicLegend::Class());
    auto legend = CreateRoot<TQClass_DrawGraphicLegend>();
    EXPECT_EQ(legend->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawGraphicLegend);
    EXPECT_EQ(legend->GetCalculationLevel(), 1);
    EXPECT_EQ(legend->GetUserClassName(), QStringLiteral("Legend"));
    EXPECT_EQ(legend->GetImageIndex(), 186);
    EXPECT_EQ(legend->TreeViewUI_DefaultClass(), legend->GetGraphicLegend()->LegendOptions());
    EXPECT_TRUE(legend->DRAW_UseDrawElements());
    // Links are compared without regard to case, and an empty name matches nothing, so an element
    // without a name is never taken for the source.
    legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("Log 1"));
    EXPECT_TRUE(legend->Link_IsLinkedTo(QStringLiteral("LOG 1")));
    EXPECT_FALSE(legend->Link_IsLinkedTo(QString()));

    // Class names that may not turn up among the property frame registrations left without their
    // class.
    const std::set<QString> ours{"TQClass_DrawText", "TQClass_QLTextRenderOptions", "TQClass_DrawGraphicLegend"};
    for (const TUnresolvedFrameRegistration& missing : UnresolvedPropertyFrameRegistrations())
        for (const QString& name : missing.MissingNames) EXPECT_EQ(ours.count(name), 0u) << name.toStdString();
}

TEST_F(DrawGraphicLegendTest, ProblemsNameAMissingSourceAndASourceWithoutEntries) {
    // The layout starts out valid, so the failures below come from the changes made in this test.
    EXPECT_TRUE(L.Legend->CalcOK);
    TQL_ProblemInfo info;
    LegendOptions().SetSourceElementName(QString());
    L.Legend->CalcDraw();
    EXPECT_FALSE(L.Legend->CalcOK);
    L.Legend->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 3868);
    EXPECT_EQ(info.TheLoesung, 3869);

    // Restores the link first; otherwise the missing source would be reported again and the empty
    // list never reached.
    LegendOptions().SetSourceElementName(QStringLiteral("source"));
    SourceItems().FreeAll();
    L.Legend->CalcDraw();
    EXPECT_FALSE(L.Legend->CalcOK);
    L.Legend->GetProblemInfo(info);
    // A source without entries has its own pair of problem and solution texts, different from the
    // pair for a missing source.
    EXPECT_EQ(info.TheProblem, 3870);
    EXPECT_EQ(info.TheLoesung, 3871);
}

TEST_F(DrawGraphicLegendTest, CentredBlockWithAnOddDifferenceGetsTwoAndMinusTwo) {
    while (SourceItems().Count() > 1) SourceItems().AtFree(1);
    // A width of 0 forces the element to grow, which reveals the natural width of the block with
    // its one remaining entry.
    L.Legend->GetBasic()->SetXWide(0);
    L.Legend->CalcDraw();
    const int W = L.Legend->m_Rahmen.Right - L.Legend->m_Rahmen.Left;
    EXPECT_EQ(L.Legend->GetBasic()->XWide(), W);   // grown to the block
    LegendOptions().SetAlign(1);
    // Leaves 5 units to spare. Centred, integer halving gives 5 / 2 = 2 on each side and the odd
    // unit stays inside the block; with alignment 2 the left side takes all 5 and the right side
    // 0.
    L.Legend->GetBasic()->SetXWide(W + 5);
    L.Legend->CalcDraw();
    EXPECT_EQ(L.Legend->GetBasic()->XWide(), W + 5);   // never shrinks
    EXPECT_EQ(L.Legend->m_XDiff1, 2);
    EXPECT_EQ(L.Legend->m_XDiff2, -2);
    LegendOptions().SetAlign(2);
    L.Legend->CalcDraw();
    EXPECT_EQ(L.Legend->m_XDiff1, 5);
    EXPECT_EQ(L.Legend->m_XDiff2, 0);
}

// The fixed width replaces the measured one for short and long texts alike. Entry 4 is the one
// with a text in place of a symbol, so its measured size alone decides the common symbol text size
// of the list.
TEST_F(DrawGraphicLegendTest, AFixedWidthMeasuresEveryTextAsWideAndASymbolTextSizesTheSymbolCells) {
    LegendOptions().SetUseFixedWidth(true);
    LegendOptions().SetFixedWidth(500);
    L.Legend->CalcDraw();
    TQClass_LegendItems& items = *L.Legend->m_RuntimeLegendItems;
    ASSERT_EQ(items.Count(), 5);
    for (int i = 0; i < items.Count(); ++i) EXPECT_EQ(items.Item(i)->TextSizeX, 500);
    const TQClass_LegendItem* marked = items.Item(4);
    EXPECT_GT(marked->SymbolTextSizeX, 0);
    EXPECT_EQ(items.TextSymbolX, marked->SymbolTextSizeX);
    EXPECT_EQ(items.TextSymbolY, marked->SymbolTextSizeY);
}

TEST_F(DrawGraphicLegendTest, TheDrawingListHoldsTheFrameThenEachEntrysTextAndSymbols) {
    LegendOptions().SetUseFixedWidth(true);
    LegendOptions().SetFixedWidth(500);
    // An unusual margin serves as a marker to tell which texts received the legend's frame.
    L.Legend->GetGraphicLegend()->LegendItemStructure()->TextFrame()->SetLeftMargin(7);
    L.Legend->CalcDraw();
    auto list = CreateRuntime<TQClass_GraphicObjects>(L.Layout.get());
    L.Legend->DRAW_GetElementList(list.get(), nullptr, 1);
    QStringList kinds;
    for (int i = 0; i < list->Count(); ++i) {
        // Elements are told apart by casting; whatever is neither text, line nor symbol is noted
        // as a rectangle.
        const TQClass_GraphicElementar* element = list->ElementAt(i);
        if (const auto* text = dynamic_cast<const TQClass_DrawText*>(element)) {
            kinds << QStringLiteral("text ") + text->GetTextParams()->Text();
            EXPECT_TRUE(text->GetTextParams()->WordBreak());
            // the legend's frame goes round the entry texts only, not round a text shown as a symbol
            const bool symbolText = text->GetTextParams()->Text() == QLatin1String("S1");
            EXPECT_EQ(text->GetTextFrame()->LeftMargin(), symbolText ? 0 : 7) << text->GetTextParams()->Text();
        } else if (const auto* line = dynamic_cast<const TQClass_DrawLine*>(element)) {
            kinds << QStringLiteral("line");
            EXPECT_EQ(line->GetOutLine()->Color(), 0xFF0000);
            // No height means a horizontal line.
            EXPECT_EQ(line->GetBasic()->YWide(), 0);
        } else if (dynamic_cast<const TQClass_DrawSymbol*>(element)) {
            kinds << QStringLiteral("symbol");
        } else {
            kinds << QStringLiteral("rectangle");
        }
    }
    // the line entry's line runs through the middle of its cell
    EXPECT_EQ(kinds, (QStringList{"rectangle", "text Sand", "rectangle", "text Gravel", "rectangle",
                                  "text Groundwater level", "line", "text Well filter", "symbol", "text Sample",
                                  "text S1"}));
    // Index 0 is the frame and index 1 the text of the first entry.
    const auto* sand = dynamic_cast<const TQClass_DrawText*>(list->ElementAt(1));
    const TQClass_LegendItem* first = L.Legend->m_RuntimeLegendItems->Item(0);
    EXPECT_EQ(sand->GetBasic()->XWide(), first->TextRect.Right - first->TextRect.Left);
    // Cell rectangles are relative to the block, so the element's position and the left offset
    // have to be added.
    EXPECT_EQ(sand->GetBasic()->XPos(), L.Legend->GetBasic()->XPos() + L.Legend->m_XDiff1 + first->TextRect.Left);
    const auto* frame = list->ElementAt(0);
    // The frame follows the block and not the element: with 5 spare units centred it would be W +
    // 5 - 2 - 2 = W + 1 wide.
    EXPECT_EQ(frame->GetBasic()->XWide(), L.Legend->GetBasic()->XWide() + L.Legend->m_XDiff2 - L.Legend->m_XDiff1);
    EXPECT_EQ(frame->GetBasic()->YWide(), L.Legend->GetBasic()->YWide());
}

// The page point (X, Y) of the half-scale picture.
QColor At(const QImage& AImage, int X, int Y) {
    // The picture has one pixel for two page units in each direction, so neighbouring page points
    // can fall on the same pixel.
    return AImage.pixelColor(X / 2, Y / 2);
}

// Checks the drawing by its colours first, then stores the graphic objects, loads them into a new
// layout and expects the identical picture.
TEST_F(DrawGraphicLegendTest, TheOpaqueRotatedTextAndTheLegendSignsDrawAndDrawAgainAfterAReload) {
    const QImage image = DrawTextLegendLayout(L);

    // the background inside the rotated box, near its top edge away from the glyphs, and the paper outside it
    const TQLBT_TextPol& poly = L.Text->AnglePoly;
    // Corners 0 and 2 are opposite, so their mean is the centre of the rotated box; the mean of
    // corners 0 and 1 is the middle of its top edge. The probe lies 80 % of the way from centre to
    // edge.
    const double cx = (poly[0].X + poly[2].X) / 2.0;
    const double cy = (poly[0].Y + poly[2].Y) / 2.0;
    const double tx = (poly[0].X + poly[1].X) / 2.0;
    const double ty = (poly[0].Y + poly[1].Y) / 2.0;
    EXPECT_EQ(At(image, int(cx + 0.8 * (tx - cx)), int(cy + 0.8 * (ty - cy))), QColor(Qt::yellow));
    // ExtR is the upright rectangle around the rotated box. Its corners lie outside the box, so an
    // opaque background that ignored the rotation would colour them.
    EXPECT_EQ(At(image, L.Text->ExtR.Left + 4, L.Text->ExtR.Top + 4), QColor(Qt::white));
    EXPECT_EQ(At(image, L.Text->ExtR.Right - 4, L.Text->ExtR.Bottom - 4), QColor(Qt::white));

    // each sign entry's colour in the middle of its cell
    const TQClass_LegendItems& items = *L.Legend->m_RuntimeLegendItems;
    // Origin of the legend block on the page, to which the cell rectangles are added.
    const int X = L.Legend->GetBasic()->XPos() + L.Legend->m_XDiff1;
    const int Y = L.Legend->GetBasic()->YPos();
    const std::pair<int, TColor> signs[] = {{0, SandColor}, {1, GravelColor}};
    for (const auto& [index, colour] : signs) {
        // the entries are laid out in the order of the list (no compaction here)
        const TRect& cell = items.Item(index)->SymbolRect;
        EXPECT_EQ(At(image, X + (cell.Left + cell.Right) / 2, Y + (cell.Top + cell.Bottom) / 2),
                  TColorToQColor(colour));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.qcl"));
    L.Layout->GraphicObjects()->SaveQuarvoClassToFile(path);
    QString error;
    // Looks into the stored stream itself, so a class missing from the file is noticed before
    // loading.
    const QStringList lines = ClassStreamDump(path, error, QStringLiteral("--no-header"));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString dump = lines.join(QLatin1Char('\n'));
    for (const char* cls : {"class=166", "class=887", "class=191", "class=485", "class=472", "class=475"})
        EXPECT_TRUE(dump.contains(QLatin1String(cls))) << cls;

    TTextLegendLayout reloaded;
    reloaded.Layout = CreateRoot<TQClass_Graphic>();
    // The file holds the graphic objects alone. The layout flag and the layer visibility table
    // belong to the new layout and have to be set up here, as they are not in the file.
    reloaded.Layout->SetIsLayout(true);
    reloaded.Layout->GraphicLayers()->Layers()->CreateVisTab();
    reloaded.Layout->GraphicObjects()->LoadQuarvoClassFromFile(path, false);
    ASSERT_EQ(reloaded.Layout->GraphicObjects()->Count(), 2);
    reloaded.Text = dynamic_cast<TQClass_DrawText*>(reloaded.Layout->GraphicObjects()->ElementAt(0));
    // Position 1 is the group, and the legend is again second inside it, as in the built layout.
    reloaded.Group = dynamic_cast<TTestListGroupElement*>(reloaded.Layout->GraphicObjects()->ElementAt(1));
    ASSERT_NE(reloaded.Text, nullptr);
    ASSERT_NE(reloaded.Group, nullptr);
    reloaded.Legend = dynamic_cast<TQClass_DrawGraphicLegend*>(reloaded.Group->GetGroupObjects()->ElementAt(1));
    ASSERT_NE(reloaded.Legend, nullptr);
    // Positions, runtime entries and the rotated outline are calculated again before drawing.
    CalculateTextLegendLayout(reloaded);
    EXPECT_TRUE(reloaded.Legend->CalcOK);
    EXPECT_EQ(DrawTextLegendLayout(reloaded), image);
}

} // namespace
} // namespace quarvo::test
