// The colour file of the DXF colour table: its rules change or add entries, everything else is left out.
#include "primitives/TQClass_ACADColors.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class ACADColorFileTest : public QuarvoTest {
protected:
    // The standard palette with the file of that content applied from a folder given without a trailing delimiter.
    std::unique_ptr<TQClass_ACADColors> Apply(const QByteArray& AContent) {
        auto table = CreateRoot<TQClass_ACADColors>();
        table->FillDefaultColors();
        QFile file(Dir.filePath(QStringLiteral("ACAD_COLORS.TXT")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AContent);
        file.close();
        table->LoadColorFile(Dir.path());
        return table;
    }
    QTemporaryDir Dir;
};

TEST_F(ACADColorFileTest, OnlyWellFormedRulesInRangeChangeTheTable) {
    auto table = Apply(";c\n1,2,3\n256,0,0=5\n10,20,30=7\n1,2,3=300\n;255,0,0=3\n");
    ASSERT_EQ(table->Count(), 256) << "one entry added";
    EXPECT_EQ(table->FindColorByRGB(10, 20, 30)->ColorIndex(), 7);
    EXPECT_EQ(table->FindColorByRGB(1, 2, 3), nullptr);
    EXPECT_EQ(table->FindColorByRGB(255, 0, 0)->ColorIndex(), 1);
    EXPECT_EQ(table->GetDXFColor(0x1E140A), 7);   // (10, 20, 30)
    EXPECT_EQ(table->GetDXFColor(0x0000FF), 1);

    // an existing colour takes the index: the first entry with (255, 0, 0) is that of index 1
    table = Apply("\xEF\xBB\xBF" "255,0,0=12\r\n");
    EXPECT_EQ(table->Count(), 255);
    EXPECT_EQ(table->GetDXFColor(0x0000FF), 12);
    EXPECT_EQ(table->FindColorByRGB(255, 0, 0)->ColorIndex(), 12);
}

TEST_F(ACADColorFileTest, AMissingFileKeepsThePalette) {
    auto table = CreateRoot<TQClass_ACADColors>();
    table->FillDefaultColors();
    table->LoadColorFile(Dir.filePath(QStringLiteral("none")));
    EXPECT_EQ(table->Count(), 255);
    EXPECT_EQ(table->GetDXFColor(0x0000FF), 1);
}

} // namespace
