// An archived graphic document and a stored map, prepared as their document's display object, drawn by the document
// onto a paint device: the pixels show where each put its content.
#include "document/DocumentTestClasses.h"
#include "map/MapLayoutSupport.h"
#include "support/QuarvoTest.h"

#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "primitives/QuarvoPalettes.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

bool IsRed(QRgb APixel) {
    return qRed(APixel) > 150 && qGreen(APixel) < 90 && qBlue(APixel) < 110;
}

// A red marker pixel within three pixels of the point.
bool RedAround(const QImage& AImage, QPoint APoint) {
    for (int y = APoint.y() - 3; y <= APoint.y() + 3; ++y)
        for (int x = APoint.x() - 3; x <= APoint.x() + 3; ++x)
            if (AImage.rect().contains(x, y) && IsRed(AImage.pixel(x, y))) return true;
    return false;
}

QImage White(int AWidth, int AHeight) {
    QImage image(AWidth, AHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

using DocumentDrawingTest = QuarvoTest;

TEST_F(DocumentDrawingTest, APreparedGraphicFillsTheRectangleOrKeepsItsPageInProportion) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->GraphicLayers()->Layers()->CreateVisTab();
    // a red rectangle from (1000, 1000) to (1600, 1400) on the A4 page of 2100 by 2970 units
    auto* rectangle = AddTestChild<TQClass_DrawRectangle>(graphic->GraphicObjects());
    rectangle->SetElementPosition(TRect{1000, 1000, 1600, 1400});
    rectangle->GetBasic()->SetLayer(1);
    SetFillAndOutline(*rectangle->GetSignOutLine(), 0x0000FF, 0x0000FF);
    graphic->CalcAllDraw();
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_TYPE(QStringLiteral("QGF"));
    item->ADC_PRDATA = std::move(graphic);
    ASSERT_TRUE(item->IsPreparedQuarvoGraphic());

    struct Case {
        bool Fit;
        QPoint Inside;  // the rectangle's centre (1300, 1200)
        QPoint Outside; // beside the rectangle
    };
    // into x 100 to 400 of 300 pixels: stretched, 300 / 2100 across and 300 / 2970 down, the rectangle from x 243 to
    // 328; kept in proportion, the page is 212 pixels wide from x 144 and the rectangle ends at x 305
    for (const Case& c : {Case{false, {100 + 1300 * 300 / 2100, 1200 * 300 / 2970}, {100 + 600 * 300 / 2100, 60}},
                          Case{true, {144 + 1300 * 212 / 2100, 1200 * 300 / 2970}, {315, 1200 * 300 / 2970}}}) {
        QImage canvas = White(400, 300);
        {
            QPainter painter(&canvas);
            EXPECT_TRUE(item->StrBlt(&painter, TRect{100, 0, 400, 300}, TRect{}, c.Fit, true, 96));
        }
        EXPECT_TRUE(IsRed(canvas.pixel(c.Inside))) << "fit " << c.Fit;
        EXPECT_FALSE(IsRed(canvas.pixel(c.Outside))) << "fit " << c.Fit;
        EXPECT_FALSE(IsRed(canvas.pixel(50, c.Inside.y()))) << "left of the rectangle given";
    }
}

TEST_F(DocumentDrawingTest, APreparedMapDrawsItsBoreholesWhereTheLayoutPutsThem) {
    RegisterTestFileLayer();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString error;
    const QString package = WriteBoreholePackage(folder.path(), error);
    ASSERT_FALSE(package.isEmpty()) << error.toStdString();
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_TYPE(QStringLiteral("QGM"));
    item->VYRA_CreateMapInfo(layout.get());
    auto map = BoreholeMap(package);
    map->PrepareDrawQuarvoClass(item.get());
    item->ADC_PRDATA = std::move(map);
    ASSERT_TRUE(item->IsPreparedVYRAMap());

    // B1 at (500250, 5540750) and B2 at (500750, 5540250) of the shown extent 500000..501000 on 400 pixels
    QImage canvas = White(400, 400);
    {
        QPainter painter(&canvas);
        EXPECT_TRUE(item->StrBlt(&painter, TRect{0, 0, 400, 400}, TRect{0, 0, 400, 400}, true, true, 96));
    }
    EXPECT_TRUE(RedAround(canvas, QPoint(100, 100)));
    EXPECT_TRUE(RedAround(canvas, QPoint(300, 300)));
    EXPECT_FALSE(RedAround(canvas, QPoint(200, 200)));
}

TEST_F(DocumentDrawingTest, AMapShownWithoutOwningItOutlivesTheDocumentAndLeavesItWhenFreed) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->MapSettings()->SetEPSGCode(25832);
    {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_TYPE(QStringLiteral("QGM"));
        ASSERT_TRUE(item->ShowSharedPreparedData(map.get()));
        EXPECT_TRUE(item->IsPreparedVYRAMap());
        item->UnPrepareData();
        EXPECT_EQ(item->PreparedData(), nullptr);
        ASSERT_TRUE(item->ShowSharedPreparedData(map.get()));
        item->ClearData();
        ASSERT_TRUE(item->ShowSharedPreparedData(map.get()));
        item->ResetDocumentItem();
        ASSERT_TRUE(item->ShowSharedPreparedData(map.get()));
    } // the item goes with the map shown
    EXPECT_EQ(map->MapSettings()->EPSGCode(), 25832);

    auto item = CreateRoot<TQClass_DocumentItem>();
    ASSERT_TRUE(item->ShowSharedPreparedData(map.get()));
    map.reset();
    EXPECT_EQ(item->PreparedData(), nullptr);
    QImage canvas = White(10, 10);
    QPainter painter(&canvas);
    EXPECT_FALSE(item->StrBlt(&painter, TRect{0, 0, 10, 10}, TRect{0, 0, 10, 10}, true, false, 96));
}

} // namespace
} // namespace quarvo::test
