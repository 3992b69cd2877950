// The legend snapshot of a pixel layer's zones, and the legend that follows its viewer's updates.
#include "support/QuarvoTest.h"

#include "map/analysis/TQuarvoVYRALegend.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerPixel.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MapLegendTest : public QuarvoTest {
protected:
    // A viewer over a small grid whose parameters hold the zones as numbered from 1.
    static std::shared_ptr<IGIS_Viewer> GridViewer(const QStringList& AZones) {
        auto viewer = std::make_shared<IGIS_Viewer>();
        viewer->SetSize(QSize(200, 200));
        auto grid = TGIS_LayerPixel::CreateGrid({0, 0, 100, 100}, 10, 10, 0);
        grid->SetCaption(QStringLiteral("Heights"));
        for (int i = 0; i < AZones.size(); ++i)
            grid->Params().SetValue(QLatin1String(TQuarvoVYRALegend::AltitudeMapZoneKey) + QString::number(i + 1),
                                    AZones[i]);
        viewer->Add(std::move(grid));
        viewer->SetVisibleExtent({0, 0, 100, 100});
        return viewer;
    }
    static QStringList Captions(const TLegendLayer& ALayer) {
        QStringList captions;
        for (const TLegendItem& item : ALayer.LegendItems) captions << item.Caption;
        return captions;
    }
};

TEST_F(MapLegendTest, APixelLayerGivesAFilledPictureForEachZoneOfThreeCommasAndAValidColour) {
    const auto viewer = GridViewer({
        QStringLiteral("0,10,255:0:0,Low"),
        QStringLiteral("10,20,0:0:255:128,Half"),
        QStringLiteral("20,30,Red,Wrong case"), // no colour
        QStringLiteral("30,40,High"),           // two commas
        QStringLiteral("40,50,RED,Top,more"),   // four commas
        QStringLiteral("50,60,RED,Top"),
    });
    // a zone after a gap in the numbers is not read
    viewer->Item(0)->Params().SetValue(QLatin1String(TQuarvoVYRALegend::AltitudeMapZoneKey) + QStringLiteral("8"),
                                       QStringLiteral("0,1,255,Beyond"));
    TQuarvoVYRALegend legend;
    legend.SetOptions(TLegendOptions::FromUInt64(15));
    legend.SetImageSize(20, 10);
    legend.RebuildLegend(viewer.get());
    ASSERT_EQ(legend.Layers().size(), 1u);
    const TLegendLayer& layer = legend.Layers()[0];
    EXPECT_EQ(layer.DisplayName, QStringLiteral("Heights"));
    EXPECT_EQ(Captions(layer), (QStringList{QStringLiteral("Low"), QStringLiteral("Half"), QStringLiteral("Top")}));
    ASSERT_EQ(legend.ImageList().size(), 3);
    const QColor expected[] = {QColor(255, 0, 0), QColor(0, 0, 255, 128), QColor(255, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        const QImage& picture = legend.ImageList()[layer.LegendItems[size_t(i)].ImageIndex];
        ASSERT_EQ(picture.size(), QSize(20, 10));
        for (const QPoint& at : {QPoint(0, 0), QPoint(19, 9), QPoint(10, 5)}) {
            const QColor color = picture.pixelColor(at);
            EXPECT_EQ(color.alpha(), expected[i].alpha()) << i;
            EXPECT_NEAR(color.red(), expected[i].red(), 1) << i;
            EXPECT_NEAR(color.blue(), expected[i].blue(), 1) << i;
        }
    }
    // the bitmap of the first item
    QBuffer stream;
    legend.GetLegendPicture(0, 0, stream);
    const QImage written = QImage::fromData(stream.data(), "BMP");
    ASSERT_EQ(written.size(), QSize(20, 10));
    EXPECT_EQ(written.pixelColor(5, 5), QColor(255, 0, 0));

    // without pixel layers in the options the layer has no items and is left out
    legend.SetOptions({TLegendOption::lo_VectorLayers, TLegendOption::lo_IgnoreLayerWithoutItems});
    legend.RebuildLegend(viewer.get());
    EXPECT_TRUE(legend.Layers().empty());
    EXPECT_TRUE(legend.ImageList().isEmpty());
}

TEST_F(MapLegendTest, ASubscribedLegendRebuildsAfterEachUpdateBesideTheViewersOwnCallback) {
    auto viewer = std::make_shared<IGIS_Viewer>();
    int ownCalls = 0;
    viewer->OnUpdateEnded = [&ownCalls](IGIS_Viewer&) { ++ownCalls; };
    int updates = 0;
    {
        TQuarvoVYRALegend legend;
        legend.SetOptions(TLegendOptions::FromUInt64(15));
        legend.OnUpdate = [&updates] { ++updates; };
        legend.Subscribe(viewer);
        // changes under the lock end in one update
        viewer->Lock();
        auto grid = TGIS_LayerPixel::CreateGrid({0, 0, 100, 100}, 10, 10, 0);
        grid->Params().SetValue(QLatin1String(TQuarvoVYRALegend::AltitudeMapZoneKey) + QStringLiteral("1"),
                                QStringLiteral("0,1,RED,Low"));
        viewer->Add(std::move(grid));
        viewer->SetVisibleExtent({0, 0, 100, 100});
        EXPECT_EQ(updates, 0);
        viewer->Unlock();
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(ownCalls, 1);
        ASSERT_EQ(legend.Layers().size(), 1u);
        EXPECT_EQ(Captions(legend.Layers()[0]), QStringList{QStringLiteral("Low")});
        // a second viewer takes the subscription over
        auto other = std::make_shared<IGIS_Viewer>();
        legend.Subscribe(other);
        viewer->SetZoom(2);
        EXPECT_EQ(updates, 1);
        other->SetZoom(2);
        EXPECT_EQ(updates, 2);
        EXPECT_TRUE(legend.Layers().empty()) << "built for the empty viewer";
        legend.Subscribe(viewer);
    }
    // the legend is gone: the viewer reports to its own callback alone
    viewer->SetZoom(3);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(ownCalls, 3);

    // a viewer freed before its legend leaves nothing to unsubscribe from
    TQuarvoVYRALegend legend;
    auto shortLived = std::make_shared<IGIS_Viewer>();
    legend.Subscribe(shortLived);
    shortLived.reset();
    legend.Unsubscribe();
}

} // namespace
