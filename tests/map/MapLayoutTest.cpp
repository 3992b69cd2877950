// Map layouts and the map drawn into them: the layout's defaults and stored form, the displayed extent's rounding,
// the user centre of a scale, the scale bar's and the legend's drawing elements, the legend snapshot, and the map
// prepared and drawn for a layout (one render for repeated paints, clip outside, north-arrow turn, print selection,
// failing layers), up to a layout page exported to PDF.
#include "map/MapLayoutSupport.h"
#include "map/MapOverlaySupport.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/object/TADC_VYRAMapInfo.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawPicture.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "elements/TQuarvoPDFDocument.h"
#include "graphics/TQuarvoDC.h"
#include "map/analysis/TQClass_VYRA_OverlayManager.h"
#include "map/analysis/TQuarvoVYRALegend.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// The limits fit the marker colour 0xFFC81428, which is red 200, green 20, blue 40. White fails on
// green (255) and the site area's 0xFF40A040 fails on red (64), so neither background nor area can
// pass for a borehole.
bool IsReddish(QRgb APixel) {
    return qRed(APixel) > 150 && qGreen(APixel) < 90 && qBlue(APixel) < 110;
}

// A reddish pixel within ARadius of the point.
bool RedNear(const QImage& AImage, QPoint APoint, int ARadius = 3) {
    // A radius of 3 searches a square of 7 by 7 pixels, which absorbs rounding of the marker's
    // position. Points outside the image are skipped before pixel() is called, so a search near
    // the border simply sees fewer pixels.
    for (int y = APoint.y() - ARadius; y <= APoint.y() + ARadius; ++y)
        for (int x = APoint.x() - ARadius; x <= APoint.x() + ARadius; ++x)
            if (AImage.rect().contains(x, y) && IsReddish(AImage.pixel(x, y))) return true;
    return false;
}

// Gives each test its own temporary folder with the borehole package and the site areas, from
// which the tests build maps without a page around them. GoogleTest creates a new fixture object
// per test, so nothing written here carries over to the next one.
class MapLayoutTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterTestFileLayer();
        // The later steps build on the earlier ones: both files are written into this folder. A
        // failed ASSERT in SetUp also keeps the test body from running, so the tests can take both
        // paths as not empty.
        ASSERT_TRUE(Folder.isValid());
        QString error;
        Package = WriteBoreholePackage(Folder.path(), error);
        ASSERT_FALSE(Package.isEmpty()) << error;
        Areas = WriteSiteAreas(Folder.path());
        ASSERT_FALSE(Areas.isEmpty());
    }

    // This member hides the free function of the same name, which is why the call below is
    // qualified with test::. Without areas it passes an empty string, and the map then gets the
    // borehole layer alone.
    std::unique_ptr<TQClass_VYRA_Map> BoreholeMap(bool WithAreas = false) const {
        return test::BoreholeMap(Package, WithAreas ? Areas : QString());
    }

    // A document item of a stored map with its map information for the layout.
    static std::unique_ptr<TQClass_DocumentItem> MapDocument(TQClass_VYRA_MapLayout& ALayout) {
        // The information object is connected to the layout by address, so the layout has to
        // outlive its use here. The tests declare the layout before the document and the map, and
        // C++ destroys locals in reverse order, which leaves the layout until last.
        auto document = CreateRoot<TQClass_DocumentItem>();
        document->SetADC_TYPE(QStringLiteral("QGM"));
        document->SetADC_NAME(QStringLiteral("Site map"));
        document->ADC_VYRAMapInfo = std::make_unique<TADC_VYRAMapInfo>();
        document->ADC_VYRAMapInfo->ConnectLayout(&ALayout);
        return document;
    }

    // QTemporaryDir deletes the folder with its contents when the fixture is destroyed. Maps that
    // are locals of a test body are gone by then, so their layers do not outlive the files they
    // were given.
    QTemporaryDir Folder;
    QString Package;
    QString Areas;
};

// ---- the layout's classes ----

TEST_F(MapLayoutTest, ANewLayoutDrawsNoDecorationAndRoundsTheMapsFullExtentToThousands) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    EXPECT_EQ(GetQuarvoClass(884), TQClass_VYRA_MapLayout::Class());
    // This loop checks that some class is registered under each number, not which one; the line
    // above compares the class itself for 884.
    for (quint16 number : {782, 783, 957, 963, 965, 966, 1239, 1247, 1361, 1362})
        EXPECT_NE(GetQuarvoClass(number), nullptr) << number;
    EXPECT_FALSE(layout->SCALEBAR_DrawScaleBar());
    EXPECT_FALSE(layout->LEGEND_DrawLegend());
    EXPECT_FALSE(layout->NORTHARROW_DrawNorthArrow());
    EXPECT_EQ(layout->LEGEND_X1(), -500);
    EXPECT_EQ(layout->LEGEND_XWide(), 490);
    EXPECT_EQ(layout->SCALEBAR_WidthPercent(), 20);
    EXPECT_EQ(layout->GetUserClassName(), GetText(4958));
    EXPECT_EQ(layout->Extent()->XCoordMacro(), QStringLiteral("$XCOORD$"));
    EXPECT_EQ(layout->Extent()->EPSGMacro(), QStringLiteral("$EPSG@C$"));
    ASSERT_NE(layout->MapLayout_OverlayManager(), nullptr);
    EXPECT_EQ(layout->MapLayout_OverlayManager()->GetUserClassName(), GetText(10212));

    // The information object takes extent, units and EPSG code through the IQuarvoVYRAMapPrint
    // interface, so a small local implementation is enough to test the rounding without loading a
    // layer.
    struct TMapPrint : TObject, IQuarvoVYRAMapPrint {
        TGIS_Extent PRINT_MapExtent() override { return {1234.5, 1234.5, 5678.9, 5678.9}; }
        QString PRINT_MapUnits() override { return QStringLiteral("m"); }
        qint32 PRINT_MapEPSG() override { return 25832; }
    } map;
    TADC_VYRAMapInfo info;
    info.ConnectLayout(layout.get());
    info.ConnectMap(&map);
    // The lower limit 1234.5 becomes 1000 and the upper limit 5678.9 becomes 6000, so 5000 map
    // units are shown instead of 4444.4.
    const TGIS_Extent shown = info.DisplayExtent();
    EXPECT_DOUBLE_EQ(shown.XMin, 1000);
    EXPECT_DOUBLE_EQ(shown.XMax, 6000);
    // a user extent without height is ignored
    layout->Extent()->SetUseUserExtent(true);
    // Extents are written as XMin, YMin, XMax, YMax, so here both Y limits are 3000 and the height
    // is zero. Had this extent been taken, XMax would be 4000 instead of the rounded 6000.
    layout->Extent()->SetUserExtent({2000, 3000, 4000, 3000});
    EXPECT_DOUBLE_EQ(info.DisplayExtent().XMax, 6000);
}

TEST_F(MapLayoutTest, TheStoredLayoutKeepsItsValuesAndLoadedBarsKeepTheirColours) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    TQClass_ScaleBarParams* params = layout->ScaleBar()->ScaleBarParams();
    ASSERT_NE(params, nullptr);
    // The defaults are checked before anything is changed. The second bar starts with colour 0, so
    // the 0x123456 found after loading can only come from the stream and not from a newly created
    // bar.
    EXPECT_EQ(params->FirstBar()->OutLine()->Color(), TColor(0));
    EXPECT_EQ(params->SecondBar()->OutLine()->Color(), TColor(0));
    EXPECT_EQ(layout->Legend()->LayerOptions()->Font()->FontSize(), 10);
    EXPECT_EQ(layout->Legend()->LayerOptions()->Line()->Color(), TColor(0xEE0000));
    EXPECT_EQ(layout->Legend()->ItemOptions()->Font()->FontSize(), 8);
    params->SecondBar()->OutLine()->SetColor(0x123456);
    layout->NorthArrow()->SetAngle(30);
    layout->NorthArrow()->SetRotationType(TRotationPointType::rpt_UserPoint);
    layout->Extent()->SetUserCenterExtent({1, 2, 3, 4});
    layout->Legend()->SetXWide(333);
    params->ScaleBar()->SetDividers(2);
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    layout->SaveQuarvoClassToStream(stream);
    auto loaded = CreateRoot<TQClass_VYRA_MapLayout>();
    // Saving leaves the stream's position behind the last byte written; without going back to the
    // start, loading would find nothing to read.
    stream.seek(0);
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(loaded->ScaleBar()->ScaleBarParams()->SecondBar()->OutLine()->Color(), TColor(0x123456));
    EXPECT_EQ(loaded->NorthArrow()->Angle(), 30);
    EXPECT_EQ(loaded->NorthArrow()->RotationType(), TRotationPointType::rpt_UserPoint);
    EXPECT_DOUBLE_EQ(loaded->Extent()->UserCenterExtent().YMax, 4);
    EXPECT_EQ(loaded->Legend()->XWide(), 333);
    EXPECT_EQ(loaded->ScaleBar()->ScaleBarParams()->ScaleBar()->Dividers(), 2);
    // The checks above pick out single values from different parts of the layout; this one
    // compares the loaded layout with the saved one as a whole.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(layout.get()));
}

TEST_F(MapLayoutTest, TheRotationPointIsTheExtentsCentreOrTheUserPoint) {
    auto arrow = CreateRoot<TQClass_VYRA_MapNorthArrow>();
    // The centre is the mean of the limits: (100 + 300) / 2 = 200 and (200 + 600) / 2 = 400. With
    // a user point the same extent no longer has any influence, as the last check shows.
    EXPECT_EQ(arrow->GetRotationPoint({100, 200, 300, 600}), QPointF(200, 400));
    arrow->SetRotationType(TRotationPointType::rpt_UserPoint);
    arrow->SetUserRotationPointX(7);
    arrow->SetUserRotationPointY(8);
    EXPECT_EQ(arrow->GetRotationPoint({100, 200, 300, 600}), QPointF(7, 8));
}

TEST_F(MapLayoutTest, TheRoundBarLengthKeepsTheFirstDigitOfEachSegment) {
    // Rounding works on one segment, not on the whole bar, and cuts down instead of rounding to
    // the nearest value. A length of 6172.839 in 5 segments gives 1234.5678 each, cut to 1000, so
    // the bar is 5000 and not 6000; 99 becomes 90, not 100. The zero case has a tolerance of zero
    // and must therefore come out exactly.
    const struct {
        double Length;
        int Segments;
        double Expected;
    } cases[] = {{1234.5678 * 5, 5, 5000}, {0.0234, 1, 0.02}, {99, 1, 90}, {1.2345e-5, 1, 1e-5}, {7, 1, 7}, {0, 5, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(TQClass_VYRA_MapScaleBar::RoundBarLength(c.Length, c.Segments), c.Expected, c.Expected * 1e-12)
            << c.Length;
}

// A layout page holding a variable picture whose map layout the tests set up.
class MapLayoutPageTest : public MapLayoutTest {
protected:
    // The base set-up runs first because the maps need its files. MakeMapLayoutPage returns early
    // without a layout when the picture cannot be created, so the check on Layout covers that
    // failure too. Page and Layout are borrowed pointers to objects that belong to the page held
    // in Shown.
    void SetUp() override {
        MapLayoutTest::SetUp();
        Shown = MakeMapLayoutPage();
        ASSERT_NE(Shown.Layout, nullptr);
        Page = Shown.Page.get();
        Layout = Shown.Layout;
    }

    // Ownership of the map passes to the document item inside the picture. The returned pointer is
    // for looking at the map and must not be deleted or used after that document is gone.
    TQClass_VYRA_Map* ShowMap(std::unique_ptr<TQClass_VYRA_Map> AMap) { return Shown.ShowMap(std::move(AMap)); }
    TADC_VYRAMapInfo* Info() const { return Shown.Info(); }
    QImage Render() const { return Shown.Render(); }

    TMapLayoutPage Shown;
    TQClass_Graphic* Page = nullptr;
    TQClass_VYRA_MapLayout* Layout = nullptr;
};

TEST_F(MapLayoutPageTest, TheCentreExtentOfAScaleFollowsTheMapsRectangle) {
    ShowMap(BoreholeMap());
    TADC_VYRAMapInfo* info = Info();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Layout->Extent()->GetVYRAMapInfo(), info);
    // The rectangle is set by hand because nothing has been drawn in this test yet, and the extent
    // of a scale is worked out from it.
    info->MapLayoutRect = TRect{0, 0, 1000, 800};
    TQClass_VYRA_MapLayoutExtent* extent = Layout->Extent();
    // A scale of 0 gives no extent; the user centre extent stays at its zero limits.
    extent->SetCenterScale(0);
    EXPECT_DOUBLE_EQ(extent->UserCenterExtent().XMax, 0);
    extent->SetCenterScale(25000);
    const TGIS_Extent centre = extent->UserCenterExtent();
    // A page unit is a tenth of a millimetre, so 1000 units are 100 mm and at 1:25,000 cover 2500
    // m; the height of 800 units covers 2000 m.
    EXPECT_DOUBLE_EQ(centre.Width(), 2500);
    EXPECT_DOUBLE_EQ(centre.Height(), 2000);
    // around the centre of the rounded full extent 500000..501000, 5540000..5541000
    EXPECT_DOUBLE_EQ(centre.XMin + centre.Width() / 2, 500500);
    EXPECT_DOUBLE_EQ(centre.YMin + centre.Height() / 2, 5540500);
    // moving the centre moves both limits; the element's 4 : 3 widens the width of a square
    extent->SetUseUserCenter(true);
    // The width of 2500 is kept while the centre moves, so the left limit lies 1250 west of the
    // new centre, at 499350.
    extent->SetCenterX(500600);
    EXPECT_DOUBLE_EQ(extent->UserCenterExtent().XMin, 500600 - 1250);
    // The height of 300 is kept and the width becomes 300 * 1600 / 1200 = 400. The ratio is the
    // element's and not that of the rectangle set above, whose 1000 by 800 would give 375.
    extent->AdjustUserCenter(0, 300, 0, 300);
    EXPECT_DOUBLE_EQ(extent->UserCenterExtent().Width(), 400);
    EXPECT_DOUBLE_EQ(extent->UserCenterExtent().Height(), 300);
}

TEST_F(MapLayoutPageTest, AScaleBarOfFourDividersHasFiveAlternatingSegmentsAndARoundLabel) {
    TQClass_VYRA_MapScaleBar* bar = Layout->ScaleBar();
    bar->SetX1(100);
    bar->SetY1(50);
    const TQClass_ScaleBarParams* params = bar->ScaleBarParams();
    for (TAlignment alignment : {TAlignment::taLeftJustify, TAlignment::taRightJustify}) {
        params->ScaleBar()->SetAlignment(alignment);
        // A new list for each alignment keeps the indexes below starting at the first segment.
        auto list = Page->CreateRuntimeClass<TQClass_GraphicObjects>();
        // 1000 map units on 1000 page units, 200 wanted: 40 a segment
        bar->GetElementList(list.get(), 1, 0, 1000, 1000, 234, QStringLiteral("m"));
        // Four dividers cut the bar into five segments, and the label follows them as the sixth
        // element, at index 5.
        ASSERT_EQ(list->Count(), 6);
        for (int k = 0; k < 5; ++k) {
            const TQClass_GraphicElementar* segment = list->ElementAt(k);
            // Left justified, the segments start at 100, 140, 180, 220 and 260. Right justified,
            // they run away from X1 to the left and start at 60, 20, -20, -60 and -100, so segment
            // 0 is the one touching X1 in both cases.
            const int x = alignment == TAlignment::taLeftJustify ? 100 + k * 40 : 100 - (k + 1) * 40;
            EXPECT_EQ(segment->GetBasic()->XPos(), x) << k;
            EXPECT_EQ(segment->GetBasic()->XWide(), 40);
            EXPECT_EQ(segment->GetBasic()->YWide(), 20);
            TQClass_SignOutLine* fill = segment->GetSignOutLine();
            ASSERT_NE(fill, nullptr);
            // Segments 0, 2 and 4 take the first bar's style, 1 and 3 the second's. The styles are
            // compared by content, not by address.
            TQClass_SignOutLine* expected = k % 2 == 0 ? params->FirstBar() : params->SecondBar();
            EXPECT_TRUE(fill->Compare_ClassIdenticalWith(expected)) << k;
        }
        const auto* label = dynamic_cast<const TQClass_DrawText*>(list->ElementAt(5));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetTextOut()->TextParams()->Text(), QStringLiteral("200 m"));
    }
}

TEST_F(MapLayoutPageTest, TheLegendListsTheLastLayerFirstAndClosesItsBoxAroundTheEntries) {
    auto viewer = std::make_shared<IGIS_Viewer>();
    viewer->SetSize(QSize(400, 400));
    auto map = BoreholeMap(true);
    // The layers have to be loaded into the viewer before the legend is rebuilt, because the
    // snapshot takes its entries from the viewer and not from the map object.
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    viewer->SetVisibleExtent({500000, 5540000, 501000, 5541000});
    TQuarvoVYRALegend snapshot;
    snapshot.SetOptions(TLegendOptions::FromUInt64(15));
    TQClass_VYRA_MapLegend* legend = Layout->Legend();
    // Connecting hands the legend its snapshot and its rectangle, whose top of 300 is the base of
    // the positions checked below. It also sets the picture size: 70 page units are 7 mm, or 26.46
    // pixels at 96 dots per inch.
    legend->ConnectCurrentLegend(&snapshot, TRect{1000, 300, 1490, 1100});
    EXPECT_EQ(snapshot.ImageWidth(), 26) << "Round(96 / 2.54 * 70 / 100)";
    snapshot.RebuildLegend(viewer.get());
    ASSERT_EQ(snapshot.Layers().size(), 2u);
    // The snapshot keeps the order in which the layers were added, so the areas come first. The
    // reversal that puts the boreholes on top happens in GetElementList, as the texts below show.
    EXPECT_EQ(snapshot.Layers()[0].DisplayName, QStringLiteral("Site areas"));

    auto list = Page->CreateRuntimeClass<TQClass_GraphicObjects>();
    legend->GetElementList(list.get(), 1);
    QStringList texts;
    int pictures = 0;
    for (int i = 0; i < list->Count(); ++i) {
        // Each layer name turns up twice in the texts, once as the layer's headline and once
        // beside the symbol of its single entry.
        if (const auto* text = dynamic_cast<const TQClass_DrawText*>(list->ElementAt(i)))
            texts << text->GetTextOut()->TextParams()->Text();
        if (list->ElementAt(i)->GetBasic()->GetIdent() == TQL_OType::QLOT_DrawPicture) ++pictures;
    }
    EXPECT_EQ(texts, QStringList({QStringLiteral("Boreholes"), QStringLiteral("Boreholes"),
                                  QStringLiteral("Site areas"), QStringLiteral("Site areas")}));
    EXPECT_EQ(pictures, 2);
    // top + 10, + 20 headline, its height + 10, separator + 10, item 70 + 10, twice, + 20
    const TQClass_GraphicBasic* box = list->ElementAt(0)->GetBasic();
    const TQClass_GraphicBasic* headline = list->ElementAt(1)->GetBasic();
    EXPECT_EQ(headline->YPos(), 300 + 30);
    // The headline's height is read from the element, so the sum holds whatever height it gets.
    // With 40, for example, a layer takes 20 + 40 + 10 + 10 + 80 = 160 and the box 10 + 2 * 160 +
    // 20 = 350.
    const int perLayer = 20 + headline->YWide() + 10 + 10 + 80;
    EXPECT_EQ(box->YWide(), 10 + 2 * perLayer + 20);

    // without headlines and separators the first picture stands 10 below the top
    legend->LayerOptions()->SetShowLayerNames(false);
    legend->LayerOptions()->SetDrawSeparatorLine(false);
    auto bare = Page->CreateRuntimeClass<TQClass_GraphicObjects>();
    legend->GetElementList(bare.get(), 1);
    ASSERT_GE(bare->Count(), 2);
    // The box is still element 0, and with no headline in between the first picture moves up to
    // index 1, at 300 + 10.
    EXPECT_EQ(bare->ElementAt(1)->GetBasic()->YPos(), 310);
}

TEST_F(MapLayoutTest, TheLegendSnapshotDrawsEachSymbolAndStaysEmptyForADrawingViewer) {
    auto viewer = std::make_shared<IGIS_Viewer>();
    viewer->SetSize(QSize(400, 400));
    auto map = BoreholeMap();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    TQuarvoVYRALegend snapshot;
    snapshot.SetOptions(TLegendOptions::FromUInt64(15));
    snapshot.SetImageSize(40, 40);
    // While the viewer is locked, a rebuild leaves the snapshot empty instead of failing. The same
    // call fills it after Unlock, so a caller that meets a busy viewer has to rebuild again later.
    viewer->Lock();
    snapshot.RebuildLegend(viewer.get());
    EXPECT_TRUE(snapshot.Layers().empty());
    viewer->Unlock();
    snapshot.RebuildLegend(viewer.get());
    ASSERT_EQ(snapshot.Layers().size(), 1u);
    ASSERT_EQ(snapshot.Layers()[0].LegendItems.size(), 1u) << "points only";
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    snapshot.GetLegendPicture(0, 0, stream);
    // GetLegendPicture leaves the stream at its start, ready for reading. The picture is a BMP of
    // the size set above, with the marker in the middle and the corner left free of it.
    EXPECT_EQ(stream.pos(), 0);
    const QImage picture = QImage::fromData(stream.data(), "BMP");
    ASSERT_EQ(picture.size(), QSize(40, 40));
    EXPECT_TRUE(RedNear(picture, QPoint(20, 20), 1));
    EXPECT_FALSE(IsReddish(picture.pixel(1, 1)));
    // The first index selects the layer and the second its entry. There is one of each, so 1 is
    // the first invalid value for both.
    EXPECT_THROW(snapshot.GetLegendPicture(1, 0, stream), EArgumentOutOfRangeException);
    EXPECT_THROW(snapshot.GetLegendPicture(0, 1, stream), EArgumentOutOfRangeException);
}

// ---- the map in a layout ----

TEST_F(MapLayoutTest, RepeatedPaintsOfAnUnchangedLayoutRenderOnce) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    auto document = MapDocument(*layout);
    auto map = BoreholeMap();
    // Preparing with a document item switches the map to layout mode and connects it to the
    // document's map information, from which the drawing below takes the extent.
    map->PrepareDrawQuarvoClass(document.get());
    EXPECT_EQ(map->MapMode, TVYRAMapMode::vmm_Layout);
    EXPECT_EQ(map->CurrentMapADC, document.get());
    TADC_VYRAMapInfo& info = *document->ADC_VYRAMapInfo;
    ASSERT_EQ(info.Map(), map.get());
    EXPECT_EQ(info.PRINT_MapEPSG(), 25832);
    EXPECT_EQ(info.PRINT_MapUnits(), QStringLiteral("m"));
    const TRect page{0, 0, 400, 400};
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    EXPECT_TRUE(map->DrawQuarvoClass(&painter, 96, page, page, &info));
    EXPECT_TRUE(map->DrawQuarvoClass(&painter, 96, page, page, &info));
    // The second paint reuses the picture of the first, as neither the extent nor the page
    // rectangle has changed.
    EXPECT_EQ(map->LayoutRenderCount(), 1);
    // B1 at (500250, 5540750) and B2 at (500750, 5540250) of the extent 500000..501000 on 400 pixels
    EXPECT_TRUE(RedNear(image, QPoint(100, 100)));
    // Northings grow upwards and pixel rows downwards: B2 at 5540250 lies 750 below the top limit
    // 5541000, which is row 750 * 400 / 1000 = 300.
    EXPECT_TRUE(RedNear(image, QPoint(300, 300)));
    EXPECT_FALSE(RedNear(image, QPoint(200, 200)));
    // a clip outside draws nothing
    QImage untouched(400, 400, QImage::Format_RGB32);
    untouched.fill(Qt::white);
    QPainter other(&untouched);
    EXPECT_TRUE(map->DrawQuarvoClass(&other, 96, page, TRect{500, 500, 600, 600}, &info));
    // The call still reports success, so true does not mean that anything was painted.
    EXPECT_EQ(map->LayoutRenderCount(), 1);
    EXPECT_FALSE(RedNear(untouched, QPoint(100, 100)));
    // a changed extent renders again; other options draw nothing
    layout->Extent()->SetUseUserExtent(true);
    layout->Extent()->SetUserExtent({500000, 5540000, 502000, 5542000});
    EXPECT_TRUE(map->DrawQuarvoClass(&painter, 96, page, page, &info));
    EXPECT_EQ(map->LayoutRenderCount(), 2);
    // The map draws for its map information; the layout passed directly is refused. The count of 3
    // after the next paint shows that this call rendered nothing.
    EXPECT_FALSE(map->DrawQuarvoClass(&painter, 96, page, page, layout.get()));
    // without the screen buffer every paint renders
    info.UseScreenBuffer = false;
    EXPECT_TRUE(map->DrawQuarvoClass(&painter, 96, page, page, &info));
    EXPECT_EQ(map->LayoutRenderCount(), 3);
}

TEST_F(MapLayoutTest, TheDestinationIsFittedToTheExtentOnlyWithTheProgramsFittingSetting) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    auto document = MapDocument(*layout);
    auto map = BoreholeMap();
    map->PrepareDrawQuarvoClass(document.get());
    TADC_VYRAMapInfo& info = *document->ADC_VYRAMapInfo;
    // an extent twice as wide as high on a square page: fitted, its picture leaves the top quarter out
    layout->Extent()->SetUseUserExtent(true);
    layout->Extent()->SetUserExtent({500000, 5540000, 502000, 5541000});
    // Without the buffer, a paint that reaches the map raises the count by one, so the count tells
    // whether the clip touched the picture.
    info.UseScreenBuffer = false;
    const TRect page{0, 0, 400, 400};
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    for (const bool fitting : {false, true}) {
        // The program-wide setting is put back when the loop body ends, so neither the next pass
        // nor a later test inherits it.
        const ScopedValue setting(WorldSystemFitting, fitting);
        const int before = map->LayoutRenderCount();
        // The extent of 2000 by 1000 fitted into 400 by 400 pixels fills rows 100 to 300. The clip
        // ends at row 50 and misses it, so nothing is rendered; unfitted, the picture covers the
        // whole page and the clip hits it.
        map->DrawQuarvoClass(&painter, 96, page, TRect{0, 0, 400, 50}, &info);
        EXPECT_EQ(map->LayoutRenderCount(), before + (fitting ? 0 : 1)) << fitting;
    }
}

TEST_F(MapLayoutTest, TheLayoutsOverlaysAreBuiltForTheExtentShownWhenItIsDrawn) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    ASSERT_NE(layout->MapLayout_OverlayManager(), nullptr);
    auto document = MapDocument(*layout);
    auto map = BoreholeMap();
    map->PrepareDrawQuarvoClass(document.get());
    TADC_VYRAMapInfo& info = *document->ADC_VYRAMapInfo;
    // the element moves the extent after the preparation, as its user centre does
    layout->Extent()->SetUseUserExtent(true);
    // The preparation ran with the map's full extent, whose XMax is 501000. If the overlays kept
    // that extent, the comparison with the 502000 shown now would fail.
    layout->Extent()->SetUserExtent({500000, 5540000, 502000, 5542000});
    const TRect page{0, 0, 400, 400};
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    map->DrawQuarvoClass(&painter, 96, page, page, &info);
    ASSERT_NE(map->OverlayHelper(), nullptr);
    const TGIS_Extent shown = info.DisplayExtent();
    const TGIS_Extent built = map->OverlayHelper()->DisplayExtent;
    EXPECT_EQ(map->OverlayHelper()->MapMode, TVYRAMapMode::vmm_Layout);
    EXPECT_EQ(built.XMin, shown.XMin);
    EXPECT_EQ(built.YMin, shown.YMin);
    EXPECT_EQ(built.XMax, shown.XMax);
    EXPECT_EQ(built.YMax, shown.YMax);
}

TEST_F(MapLayoutTest, AMapFreedBeforeItsDocumentLeavesTheDocumentsMapInformation) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    auto document = MapDocument(*layout);
    document->ADC_PRDATA = BoreholeMap();
    auto* map = dynamic_cast<TQClass_VYRA_Map*>(document->ADC_PRDATA.get());
    map->PrepareDrawQuarvoClass(document.get());
    ASSERT_EQ(document->ADC_VYRAMapInfo->Map(), map);
    // as the graphics window drops a prepared document
    document->ADC_PRDATA.reset();
    // The freed map has to sign off from the information object, which would otherwise keep a
    // pointer to freed memory. Without a map the EPSG code reads 0.
    EXPECT_EQ(document->ADC_VYRAMapInfo->Map(), nullptr);
    EXPECT_EQ(document->ADC_VYRAMapInfo->PRINT_MapEPSG(), 0);
    // and a map freed after its document's map information touches nothing of it
    auto later = BoreholeMap();
    // This map is connected to the same information object but belongs to the test, so the
    // document can be freed first. The map's destructor must then no longer reach for the
    // information object.
    later->PrepareDrawQuarvoClass(document.get());
    document.reset();
    later.reset();
}

TEST_F(MapLayoutTest, ANorthArrowOfThirtyTurnsTheViewAboutTheRotationPointOnce) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    layout->NorthArrow()->SetAngle(30);
    auto document = MapDocument(*layout);
    auto map = BoreholeMap();
    map->PrepareDrawQuarvoClass(document.get());
    IGIS_Viewer* viewer = map->GISView();
    ASSERT_NE(viewer, nullptr);
    // The viewer takes the arrow's angle with the opposite sign, and turns about the centre of the
    // rounded full extent.
    EXPECT_NEAR(viewer->Rotation(), -30, 1e-9);
    EXPECT_EQ(viewer->RotationPoint(), QPointF(500500, 5540500));
    int changes = 0;
    // The handler counts finished viewer updates, so a second preparation that set the same
    // rotation again would be noticed.
    viewer->OnUpdateEnded = [&changes](IGIS_Viewer&) { ++changes; };
    map->PrepareDrawQuarvoClass(document.get());
    EXPECT_EQ(changes, 0) << "an unchanged angle and point leave the viewer alone";
    // B1 lies 250 left of and 250 above the centre: turned by -30 degrees about it
    const TRect page{0, 0, 400, 400};
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    map->DrawQuarvoClass(&painter, 96, page, page, document->ADC_VYRAMapInfo.get());
    // B1 is 100 pixels left of and above the centre (200, 200). Turned clockwise by 30 degrees,
    // its offset becomes -86.6 + 50 = -36.6 across and -86.6 - 50 = -136.6 down, which is about
    // (163, 63). A rotation applied twice would put it near (237, 63).
    EXPECT_TRUE(RedNear(image, QPoint(163, 63)));
    EXPECT_FALSE(RedNear(image, QPoint(100, 100)));
    // The handler refers to the local counter, which is destroyed before the map and its viewer,
    // so it is removed while the counter still exists.
    viewer->OnUpdateEnded = nullptr;
}

TEST_F(MapLayoutTest, APrintSelectionHidesTheShapesThatWereNotSelected) {
    auto viewer = std::make_shared<IGIS_Viewer>();
    viewer->SetSize(QSize(400, 400));
    auto map = BoreholeMap();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    auto* layer = dynamic_cast<TGIS_LayerVector*>(map->GetLayer(0)->TatukLayer());
    ASSERT_NE(layer, nullptr);
    // nothing selected: no print selection
    map->PRINT_AssignMapSelection(viewer.get());
    EXPECT_TRUE(map->PrintMapSelection().empty());
    // The selection is made on the layer, but the map takes it over only when
    // PRINT_AssignMapSelection is called; hence the second call.
    layer->GetShape(1)->SetIsSelected(true);
    map->PRINT_AssignMapSelection(viewer.get());
    ASSERT_EQ(map->PrintMapSelection().size(), 1u);
    EXPECT_EQ(map->PrintMapSelection()[0]->UIDList, QList<qint32>({1}));

    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    auto document = MapDocument(*layout);
    map->PrepareDrawQuarvoClass(document.get());
    // The preparation applies the print selection by hiding the shapes that are not in it. The
    // selected B1 stays visible and is drawn at (100, 100), while B2 is left out.
    EXPECT_FALSE(layer->GetShape(1)->IsHidden());
    EXPECT_TRUE(layer->GetShape(2)->IsHidden());
    const TRect page{0, 0, 400, 400};
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    map->DrawQuarvoClass(&painter, 96, page, page, document->ADC_VYRAMapInfo.get());
    EXPECT_TRUE(RedNear(image, QPoint(100, 100)));
    EXPECT_FALSE(RedNear(image, QPoint(300, 300)));
}

TEST_F(MapLayoutTest, ALayerThatFailsStopsThePreparationAndTheDrawingSaysSo) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    auto document = MapDocument(*layout);
    auto map = BoreholeMap();
    auto* missing = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
    missing->SetFileName(Package + QStringLiteral(".missing"));
    missing->LayerBasic()->SetDisplayName(QStringLiteral("Missing"));
    // The exception is caught by hand so that its error number can be checked as well as its type.
    try {
        map->PrepareDrawQuarvoClass(document.get());
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 4957);
    }
    // The preparation broke off with the exception, so the test itself makes sure that the map is
    // connected before it draws.
    document->ADC_VYRAMapInfo->ConnectMap(map.get());
    const TRect page{0, 0, 400, 400};
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // False reports the failing layer, not an empty picture: the render count shows that the map
    // was still drawn.
    EXPECT_FALSE(map->DrawQuarvoClass(&painter, 96, page, page, document->ADC_VYRAMapInfo.get()));
    EXPECT_EQ(map->LayoutRenderCount(), 1) << "it draws all the same";
    // other options than a document item leave the map as it is
    auto other = BoreholeMap();
    // A layout is not a document item, so the call returns without an error; the map stays
    // interactive and gets no viewer.
    other->PrepareDrawQuarvoClass(layout.get());
    EXPECT_EQ(other->MapMode, TVYRAMapMode::vmm_Interactive);
    EXPECT_EQ(other->GISView(), nullptr);
}

TEST_F(MapLayoutPageTest, TheFeaturesAreTheTurnedNorthArrowAndTheScaleBarBesideTheMap) {
    ShowAllDecorations(*Layout);
    Layout->Legend()->SetDrawLegend(false);
    Layout->NorthArrow()->SetAngle(30);
    ShowMap(BoreholeMap());
    TADC_VYRAMapInfo* info = Info();
    ASSERT_NE(info, nullptr);
    // No page is drawn in this test, so the map's rectangle is worked out here; the features are
    // placed by it.
    info->RecalcMapLayoutRect(Shown.Picture->ExtR);
    auto list = Page->CreateRuntimeClass<TQClass_GraphicObjects>();
    VYRA_AddMapLayoutFeatures(*Layout, *list, 1, *info, Shown.Picture->ExtR);
    // the arrow, five segments and the label
    ASSERT_EQ(list->Count(), 7);
    const TQClass_GraphicElementar* arrow = list->ElementAt(0);
    EXPECT_EQ(arrow->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawSymbol);
    EXPECT_EQ(arrow->GetBasic()->XPos(), 200 + 50);
    EXPECT_EQ(arrow->GetBasic()->YPos(), 200 + 50);
    const TQClass_SingleSymbol* symbol = arrow->GetSymbol()->SymbolDefs();
    EXPECT_EQ(symbol->Index(), 129);
    // The symbol's angle is in tenths of a degree and has the opposite sense: 360 - 30 = 330
    // degrees, stored as 3300.
    EXPECT_EQ(symbol->SymbolAngle(), 3300);
    // the bar starts at the map's left edge plus X1 and lies Y1 below its top
    EXPECT_EQ(list->ElementAt(1)->GetBasic()->XPos(), info->MapLayoutRect.Left);
    EXPECT_EQ(list->ElementAt(1)->GetBasic()->YPos(), info->MapLayoutRect.Top + 1290);
}

TEST_F(MapLayoutPageTest, TheLayoutPageShowsMapScaleBarLegendAndNorthArrowAndExportsToPdf) {
    ShowAllDecorations(*Layout);
    TQClass_VYRA_Map* map = ShowMap(BoreholeMap(true));
    // The map's rectangle is worked out during the drawing, which is why the page is rendered
    // before the information object is examined.
    const QImage page = Render();
    TADC_VYRAMapInfo* info = Info();
    ASSERT_NE(info, nullptr);
    // the square extent 500000..501000 centred in the element of 1600 by 1200 at (200, 200)
    EXPECT_EQ(info->MapLayoutRect, (TRect{400, 200, 1600, 1400}));
    // The map's 1000 m fill 1200 pixels here. B1 lies 250 m from the left and top edges, which is
    // 300 pixels; B2 lies 750 m from them, which is 900.
    EXPECT_TRUE(RedNear(page, QPoint(400 + 300, 200 + 300)));
    EXPECT_TRUE(RedNear(page, QPoint(400 + 900, 200 + 900)));
    // the site area (500100..500400, 5540100..5540400) in green
    const QRgb area = page.pixel(400 + 300, 200 + 1000);
    // The pixel stands for about (500250, 5540167), inside the area. Comparing green with red by a
    // margin leaves room for a blended fill colour.
    EXPECT_TRUE(qGreen(area) > qRed(area) + 40) << std::hex << area;
    EXPECT_EQ(map->LayoutRenderCount(), 1);
    Render();
    EXPECT_EQ(map->LayoutRenderCount(), 1) << "the second paint takes the picture";
    ASSERT_NE(map->LegendHelper(), nullptr);
    EXPECT_EQ(map->LegendHelper()->Layers().size(), 2u);

    QPicture picture;
    {
        // The inner block ends the painter, and with it the recording, before the picture is
        // handed to the PDF document.
        QPainter painter(&picture);
        TQuarvoDC dc(&painter);
        Page->StretchDraw(dc, TQL_DrawOptions{}, TRect{0, 0, 2100, 2970}, false);
    }
    const QString file = Folder.filePath(QStringLiteral("layout.pdf"));
    TQuarvoPDFDocument pdf;
    pdf.SetupPage(210, 297);
    pdf.BeginDoc();
    pdf.OutputMeta(QSize(210, 297), picture, true);
    pdf.EndDoc();
    pdf.ExportPDF(file);
    // qpdf returns a code other than 0 for warnings as well as for errors, so the file has to pass
    // without either.
    const TToolRun check = RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    EXPECT_EQ(check.ExitCode, 0) << check.Output.toStdString();
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Boreholes"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Site areas"))) << text.toStdString();
    // Finding the words shows that they reach the PDF as text and not as pixels. The bar's label
    // is 20 percent of the map's 1000 m.
    EXPECT_TRUE(text.contains(QStringLiteral("200 m"))) << text.toStdString();
}

TEST_F(MapLayoutPageTest, DrawingTheMapPlacesItsOverlayPicturesOnThePage) {
    TQClass_VYRA_Map* map = ShowMap(BoreholeMap());
    TADC_VYRAMapInfo* info = Info();
    ASSERT_NE(info, nullptr);
    TQClass_VYRA_OverlayManager* manager = Layout->MapLayout_OverlayManager();
    ASSERT_NE(manager, nullptr);
    // one object in the middle of the displayed extent, with a red picture of 100 by 50 centred on it
    TGIS_LayerVector layer;
    layer.AddField(QStringLiteral("INVID"), TGIS_FieldType::String, 20);
    const TGIS_Extent extent = info->DisplayExtent();
    AddOverlayPoint(layer, QStringLiteral("B1"), (extent.XMin + extent.XMax) / 2, (extent.YMin + extent.YMax) / 2);
    auto mini = CreateRoot<TTestMiniLayout>();
    mini->SetFileName(QStringLiteral("/layouts/Labels.qgl"));
    mini->SetPlacementCorner(TPlacementCorner::pc_CenterCenter);
    mini->SetSize(100, 50);
    TTestOverlayHelper helper(map, &layer, mini.get());
    helper.MapMode = TVYRAMapMode::vmm_Layout;
    helper.DisplayExtent = extent;
    // The manager is connected before the rebuild so that the pictures made by it can find their
    // way to the page.
    manager->ConnectCurrentOverlayManager(&helper);
    helper.RebuildOverlays();
    // The page's objects are read anew at each call, so the result is current after every drawing
    // pass. The map's own picture is excluded, and the name prefix comes from the mini layout's
    // file name, Labels.qgl.
    const auto pictures = [&] {
        std::vector<TQClass_DrawPicture*> found;
        for (TQ_Object* item : Page->GraphicObjects()->Items())
            if (auto* picture = dynamic_cast<TQClass_DrawPicture*>(item);
                picture && picture != Shown.Picture &&
                picture->GetBasic()->ElementName().startsWith(QLatin1String("Labels")))
                found.push_back(picture);
        return found;
    };
    ASSERT_TRUE(pictures().empty()) << "the pictures wait for the page's drawing";

    // the page's drawing pass: the map's element (200, 200, 1600 by 1200) centres the extent at (1000, 800)
    const QImage page = Render();
    ASSERT_EQ(pictures().size(), 1u);
    TQClass_DrawPicture* b1 = pictures().front();
    EXPECT_EQ(b1->GetBasic()->ElementName(), QStringLiteral("Labels: B1"));
    // In this rectangle the last two numbers are width and height, unlike the map's rectangle,
    // which holds right and bottom. The centre is 950 + 50 = 1000 and 775 + 25 = 800.
    EXPECT_EQ(b1->ElementRectangle(), (TRect{950, 775, 100, 50}));
    EXPECT_EQ(page.pixelColor(1000, 800), QColor(Qt::red)) << "drawn in the pass that made it";
    // The picture ends at 775 + 50 = 825, so a point at 830 has to be white again.
    EXPECT_EQ(page.pixelColor(1000, 830), QColor(Qt::white));
    Render();
    EXPECT_EQ(pictures().size(), 1u) << "a second pass adds nothing";

    // the mini layout lets its pictures go: the next pass removes the element while the page is drawn
    mini->ClearOverlayCache();
    EXPECT_NO_THROW(Render());
    EXPECT_TRUE(pictures().empty());
    // The helper is a local of this test while the manager belongs to the fixture's layout and
    // lives longer, so the connection is cut before the helper is destroyed.
    manager->ConnectCurrentOverlayManager(nullptr);
}

TEST_F(MapLayoutPageTest, ScalingTheMapGivesItsPictureTheExtentsSizeAtThatScale) {
    TQClass_GraphicBasic* basic = Shown.Picture->GetBasic();
    // With no map there is nothing to scale: the result is 1.0 and the element keeps its size.
    EXPECT_DOUBLE_EQ(Shown.Picture->VYRA_ScaleMap(5000), 1.0) << "no map shown";
    EXPECT_EQ(basic->XWide(), 1600);
    EXPECT_EQ(basic->YWide(), 1200);

    ShowMap(BoreholeMap());
    TADC_VYRAMapInfo* info = Info();
    ASSERT_NE(info, nullptr);
    const TGIS_Extent extent = info->DisplayExtent();
    // at 1:5,000 a metre takes two tenths of a millimetre
    EXPECT_DOUBLE_EQ(Shown.Picture->VYRA_ScaleMap(5000), 5000);
    // The extent of 1000 m is 200 mm at 1:5,000, or 2000 page units, hence the factor 2. The
    // extent was read before the scaling, so the check does not depend on what the call changes.
    EXPECT_EQ(basic->XWide(), qRound((extent.XMax - extent.XMin) * 2));
    EXPECT_EQ(basic->YWide(), qRound((extent.YMax - extent.YMin) * 2));
    EXPECT_EQ(basic->XPos(), 200) << "the element keeps its corner";
    EXPECT_EQ(info->MapLayoutRect.Width(), basic->XWide()) << "the map fills the element";
}

// A picture inside a group that grows with the scale makes the group fit around it with a margin of 300 page units.
TEST_F(MapLayoutPageTest, AScaledMapPictureWidensItsGroupWithTheMargin) {
    // The group is just 100 units wider and higher than the picture, less than the margin of 300.
    auto* group = Page->GraphicObjects()->AddClassToCollection<TQClass_GraphicGroup>();
    group->SetElementPosition(200, 200, 1700, 1300);
    // Replacing Shown.Picture makes ShowMap and Info work on the picture inside the group. Layout
    // still points to the layout of the first picture and is not used here.
    Shown.Picture = dynamic_cast<TQClass_DrawVarPicture*>(
        group->GroupObjects()->AddClassToCollection(TQClass_DrawVarPicture::ClassNumber));
    ASSERT_NE(Shown.Picture, nullptr);
    Shown.Picture->SetElementPosition(200, 200, 1600, 1200);
    ShowMap(BoreholeMap());
    ASSERT_NE(Info(), nullptr);
    // at 1:2,000 the extent needs more room than the group has
    Shown.Picture->VYRA_ScaleMap(2000);
    const TRect& picture = Shown.Picture->ExtR;
    const TQClass_GraphicBasic* frame = group->GetBasic();
    // This makes sure that the group really had to grow. At 1:2,000 the 1000 m take 5000 page
    // units, so a picture starting at 200 ends at 5200 and the group's frame at 5500.
    ASSERT_GT(picture.Right, 200 + 1700);
    EXPECT_EQ(frame->XPos() + frame->XWide(), picture.Right + 300);
    EXPECT_EQ(frame->YPos() + frame->YWide(), picture.Bottom + 300);
}

} // namespace
} // namespace quarvo::test
