// A box plot's layout page exported as a DXF file with the editor's DXF settings, read back by an independent
// reader (ezdxf).
#include "ChartStatisticsLayout.h"

#include "document/QuarvoGraphicDXFExport.h"
#include "primitives/TQClass_ACADColors.h"
#include "primitives/TQL_EditorOptions.h"
#include "support/DXFReader.h"
#include "support/QuarvoTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class ChartDXFTest : public QuarvoTest {};

TEST_F(ChartDXFTest, TheBoxPlotKeepsItsBlocksAndItsFilledBox) {
    if (!EzdxfAvailable()) GTEST_SKIP() << SkipWithoutEzdxf.toStdString();
    TChartStatisticsLayout box = BuildChartStatisticsLayout(TCTO_DiagrammTyp::gdtBoxplot);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("boxplot.dxf"));
    for (const bool removeSolids : {false, true}) {
        SCOPED_TRACE(removeSolids);
        DXFExportBlockStructure = true;
        DXFRemoveSolids = removeSolids;
        ExportGraphicToDXF(*box.Layout, 1, path);
        QString error;
        const QJsonObject read = ReadDXF(path, error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(read.value(QLatin1String("errors")).toInt(), 0);
        const QJsonObject blocks = read.value(QLatin1String("block_entities")).toObject();
        ASSERT_TRUE(blocks.contains(QLatin1String("ChartTemplate")));
        ASSERT_TRUE(blocks.contains(QLatin1String("ChartBoxplot")));
        // the box: its fill in the box colour, unless solids are left out, under an outline of the same corners
        QJsonArray fill;
        QList<QJsonArray> outlines;
        for (const QJsonValue& value : blocks.value(QLatin1String("ChartBoxplot")).toArray()) {
            const QJsonObject entity = value.toObject();
            const QString type = entity.value(QLatin1String("type")).toString();
            if (type == u"HATCH" && entity.value(QLatin1String("color")).toInt() == GetDXFColor(ChartBoxColor))
                fill = entity.value(QLatin1String("points")).toArray();
            if (type == u"LWPOLYLINE" && entity.value(QLatin1String("closed")).toBool())
                outlines << entity.value(QLatin1String("points")).toArray();
        }
        if (removeSolids) {
            EXPECT_TRUE(fill.isEmpty());
            EXPECT_FALSE(outlines.isEmpty());
        } else {
            ASSERT_EQ(fill.size(), 4);
            EXPECT_TRUE(outlines.contains(fill));
        }
    }
}

} // namespace
} // namespace quarvo::test
