// A filled polyline element exported and written as a DXF file, read back by an independent reader (ezdxf).
#include "ElementFixture.h"

#include "definitions/TQClass_GraphicSign.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "primitives/QuarvoDXFWriter.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "support/DXFReader.h"

#include <QTemporaryDir>

namespace quarvo::test {
namespace {

class PolyLineDXFTest : public ElementTest {};

TEST_F(PolyLineDXFTest, AFilledPolylineIsItsFillAndItsClosedOutline) {
    // The reader is an external Python package; without it the test is skipped instead of failing.
    if (!EzdxfAvailable()) GTEST_SKIP() << SkipWithoutEzdxf.toStdString();
    auto* poly = Add<TQClass_DrawPolyLine>();
    for (const TPoint& p : {TPoint{100, 100}, TPoint{400, 100}, TPoint{250, 300}})
        poly->PolyPoints()->AddSimplePoint(p, false);
    // The extent is set once, after the last knot, so that it covers the whole triangle.
    poly->SetExtention();
    // The number matters below: the layer name function gives a name to layer 2 only.
    poly->GetBasic()->SetLayer(2);
    TQClass_SignOutLine& parts = *poly->GetSignOutLine();
    // The sign number gives the polyline a fill, and with three knots a filled polyline is closed.
    // Without it there would be neither a hatch nor a closed outline.
    parts.Sign()->SignDefs()->MainSign(1)->SetIndex(1);
    // The lowest byte of a colour is red: 0x00FF00 is green and 0x0000FF red. In the file they are
    // expected as the DXF colour numbers 3 for the fill and 1 for the outline.
    parts.Sign()->Colors()->SetSignColor(0x00FF00);
    parts.OutLine()->SetColor(0x0000FF);
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    // With no device and an export group the element only adds its parts to the model. The model
    // is built once and then written four times with different settings.
    poly->DrawToDevice(nullptr, model.get(), &World, Options);

    // DXF runs its Y axis upwards, so y becomes the page height less y: 1000 - 100 = 900 and 1000
    // - 300 = 700. The x values stay.
    const QJsonArray corners{QJsonArray{100, 900}, QJsonArray{400, 900}, QJsonArray{250, 700}};
    struct Case {
        bool Blocks;
        bool RemoveSolids;
        QStringList ModelSpace;
        QStringList Block;   // the content of the element's block
    };
    // Blocks decides where the parts go: a single INSERT in the model space with the parts in a
    // block, or the parts directly. RemoveSolids drops the hatch in both layouts and keeps the
    // outline.
    const Case cases[] = {
        {true, false, {"INSERT"}, {"HATCH", "LWPOLYLINE"}},
        {true, true, {"INSERT"}, {"LWPOLYLINE"}},
        {false, false, {"HATCH", "LWPOLYLINE"}, {}},
        {false, true, {"LWPOLYLINE"}, {}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("polyline.dxf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Blocks << c.RemoveSolids);
        TDXFExportSettings settings;
        settings.BlockStructure = c.Blocks;
        settings.RemoveSolids = c.RemoveSolids;
        settings.PageHeight = 1000;
        settings.LayerName = [](quint8 ALayer) { return ALayer == 2 ? QStringLiteral("Fill_layer") : QString(); };
        WriteDXFFile(*model, settings, path);
        QString error;
        const QJsonObject read = ReadDXF(path, error);
        // Stops here when the file could not be read, as the checks below would only report the
        // same failure again.
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(read.value(QLatin1String("errors")).toInt(), 0);
        const QJsonArray entities = read.value(QLatin1String("entities")).toArray();
        EXPECT_EQ(EntityTypes(entities), c.ModelSpace);
        const QJsonObject blocks = read.value(QLatin1String("block_entities")).toObject();
        // The block bears the name of the element, "Polygon". From here on the same checks serve
        // both layouts.
        const QJsonArray drawn = c.Blocks ? blocks.value(QStringLiteral("Polygon")).toArray() : entities;
        if (c.Blocks) {
            EXPECT_EQ(entities[0].toObject().value(QLatin1String("name")).toString(), QStringLiteral("Polygon"));
            EXPECT_EQ(EntityTypes(drawn), c.Block);
        }
        for (const QJsonValue& value : drawn) {
            const QJsonObject entity = value.toObject();
            EXPECT_EQ(entity.value(QLatin1String("layer")).toString(), QStringLiteral("Fill_layer"));
            EXPECT_EQ(entity.value(QLatin1String("points")), corners);
            if (entity.value(QLatin1String("type")).toString() == u"HATCH") {
                EXPECT_EQ(entity.value(QLatin1String("color")).toInt(), 3);
            } else {
                EXPECT_EQ(entity.value(QLatin1String("color")).toInt(), 1);
                // The outline has three corners and a closed flag; the first corner is not
                // repeated at the end.
                EXPECT_TRUE(entity.value(QLatin1String("closed")).toBool());
            }
        }
    }
}

} // namespace
} // namespace quarvo::test
