// A log page exported as a DXF file through the layout's DXF export with the editor's DXF settings, read back by
// an independent reader (ezdxf).
#include "document/QuarvoGraphicDXFExport.h"

#include "logs/DrawLogFixture.h"
#include "primitives/TQL_EditorOptions.h"
#include "support/DXFReader.h"
#include "support/QuarvoTest.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class DrawLogDXFTest : public QuarvoTest {
protected:
    QJsonObject Export(TQClass_Graphic& ALayout, bool ABlocks, bool ARemoveSolids, int AScale) {
        DXFExportBlockStructure = ABlocks;
        DXFRemoveSolids = ARemoveSolids;
        DXFExportScale = AScale;
        const QString path = Dir.filePath(QStringLiteral("log.dxf"));
        ExportGraphicToDXF(ALayout, 1, path);
        QString error;
        QJsonObject read = ReadDXF(path, error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(read.value(QLatin1String("errors")).toInt(), 0);
        return read;
    }

    TB1Fixture Fixture;
    QTemporaryDir Dir;
};

// The entity types of the model space and of every block, INSERTs left out: what a reader draws in all.
QStringList DrawnTypes(const QJsonObject& ARead) {
    QStringList types = EntityTypes(ARead.value(QLatin1String("entities")).toArray());
    const QJsonObject blocks = ARead.value(QLatin1String("block_entities")).toObject();
    for (const QString& name : blocks.keys()) types += EntityTypes(blocks.value(name).toArray());
    types.removeAll(QStringLiteral("INSERT"));
    types.sort();
    return types;
}

// The extent of the points of the drawn entities but the fills.
QRectF Extent(const QJsonObject& ARead) {
    double left = 1e300, bottom = 1e300, right = -1e300, top = -1e300;
    const auto add = [&](const QJsonArray& AEntities) {
        for (const QJsonValue& entity : AEntities) {
            if (entity.toObject().value(QLatin1String("type")).toString() == u"HATCH") continue;
            for (const QJsonValue& point : entity.toObject().value(QLatin1String("points")).toArray()) {
                const double x = point.toArray()[0].toDouble();
                const double y = point.toArray()[1].toDouble();
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
        }
    };
    add(ARead.value(QLatin1String("entities")).toArray());
    const QJsonObject blocks = ARead.value(QLatin1String("block_entities")).toObject();
    for (const QString& name : blocks.keys()) add(blocks.value(name).toArray());
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

TEST_F(DrawLogDXFTest, ALogPageKeepsItsBlocksLayersAndFillsInTheFile) {
    if (!EzdxfAvailable()) GTEST_SKIP() << SkipWithoutEzdxf.toStdString();
    TB1Layout<TFixedPictureLog> layout(Fixture);
    layout.Log->LogParams()->LogGraphic()->LogSpecialElements()->LogFilters()->SetDrawFilters(true);
    layout.Calculate();
    ASSERT_TRUE(layout.Log->CalcOK);

    const QJsonObject blocks = Export(*layout.Layout, true, false, 1);
    // the frame is the one block of the page, on the layout's layer; the log's blocks stand inside it
    const QJsonArray inserts = blocks.value(QLatin1String("inserts")).toArray();
    ASSERT_EQ(inserts.size(), 1);
    EXPECT_EQ(inserts[0].toObject().value(QLatin1String("name")).toString(), QStringLiteral("Object_frame"));
    EXPECT_EQ(inserts[0].toObject().value(QLatin1String("layer")).toString(), QStringLiteral("Layer_1"));
    EXPECT_TRUE(blocks.value(QLatin1String("layers")).toArray().contains(QStringLiteral("Layer_1")));
    QStringList names;
    for (const QJsonValue& name : blocks.value(QLatin1String("blocks")).toArray()) names << name.toString();
    for (const char* wanted : {"BoreholeLog", "MAINLAYER1", "MAINLAYER4", "FILTER1", "DepthText"})
        EXPECT_TRUE(names.contains(QLatin1String(wanted))) << wanted << " in " << names.join(u' ').toStdString();
    // every block is referenced once, by the frame or inside another block
    QStringList referenced{QStringLiteral("Object_frame")};
    const QJsonObject content = blocks.value(QLatin1String("block_entities")).toObject();
    for (const QString& block : content.keys())
        for (const QJsonValue& entity : content.value(block).toArray())
            if (entity.toObject().value(QLatin1String("type")).toString() == u"INSERT")
                referenced << entity.toObject().value(QLatin1String("name")).toString();
    referenced.sort();
    names.sort();
    EXPECT_EQ(referenced, names);
    const QStringList drawn = DrawnTypes(blocks);
    EXPECT_TRUE(drawn.contains(QStringLiteral("HATCH")));
    EXPECT_TRUE(drawn.contains(QStringLiteral("TEXT")));
    // the log lies on the page
    const QRectF extent = Extent(blocks);
    EXPECT_TRUE(QRectF(0, 0, 2100, 2970).contains(extent)) << extent.x() << " " << extent.y() << " "
                                                           << extent.width() << " " << extent.height();

    // the linear structure without solids draws the same entities but the fills, with no block at all
    const QJsonObject linear = Export(*layout.Layout, false, true, 10);
    EXPECT_TRUE(linear.value(QLatin1String("inserts")).toArray().isEmpty());
    EXPECT_TRUE(linear.value(QLatin1String("blocks")).toArray().isEmpty());
    QStringList withoutFills = drawn;
    withoutFills.removeAll(QStringLiteral("HATCH"));
    EXPECT_EQ(DrawnTypes(linear), withoutFills);
    // in millimetres
    EXPECT_EQ(linear.value(QLatin1String("units")).toInt(), 4);
    const QRectF millimetres = Extent(linear);
    EXPECT_NEAR(millimetres.left(), extent.left() / 10, 1e-6);
    EXPECT_NEAR(millimetres.right(), extent.right() / 10, 1e-6);
    EXPECT_NEAR(millimetres.top(), extent.top() / 10, 1e-6);
    EXPECT_NEAR(millimetres.bottom(), extent.bottom() / 10, 1e-6);
}

} // namespace
