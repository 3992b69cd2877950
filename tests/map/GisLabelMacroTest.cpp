// Labels of a kernel layer given as a text with field names in braces: each "{NAME}" becomes the shape's value, a
// name the layer lacks becomes nothing, and a plain field name still labels as before.
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerVector.h"

#include "support/QuarvoTest.h"

#include <QPainter>

namespace quarvo::test {
namespace {

class GisLabelMacroTest : public QuarvoTest {
protected:
    // One point in the middle of a 200 x 100 view, its field NAME "BH 7", drawn with the label text.
    static QImage Drawn(const QString& ALabel) {
        IGIS_Viewer viewer;
        viewer.SetSize(QSize(200, 100));
        auto layer = std::make_unique<TGIS_LayerVector>();
        layer->AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 20);
        layer->AddShapeFilled(GisPointGeometry(0, 0),
                              [](TGIS_Shape& AShape) { AShape.SetField(QStringLiteral("NAME"), QStringLiteral("BH 7")); });
        layer->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), ALabel);
        viewer.Add(std::move(layer));
        viewer.SetVisibleExtent({-100, -50, 100, 50});
        QImage image(viewer.Size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        viewer.Draw(painter);
        return image;
    }
    // The non-white pixels right of the marker, where the label stands.
    static int LabelPixels(const QImage& AImage) {
        int count = 0;
        for (int x = 110; x < AImage.width(); ++x)
            for (int y = 0; y < AImage.height(); ++y) count += AImage.pixelColor(x, y) != Qt::white;
        return count;
    }
};

TEST_F(GisLabelMacroTest, BracedNamesBecomeTheShapesValues) {
    EXPECT_EQ(LabelPixels(Drawn(QString())), 0);
    const QImage plain = Drawn(QStringLiteral("NAME"));
    EXPECT_GT(LabelPixels(plain), 0);
    EXPECT_EQ(Drawn(QStringLiteral("{NAME}")), plain);
    EXPECT_EQ(Drawn(QStringLiteral("{name}")), plain);
    // a suffix is written after the value; a missing field gives nothing
    EXPECT_GT(LabelPixels(Drawn(QStringLiteral("{NAME} m"))), LabelPixels(plain));
    EXPECT_EQ(LabelPixels(Drawn(QStringLiteral("{DEPTH}"))), 0);
}

} // namespace
} // namespace quarvo::test
