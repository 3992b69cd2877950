// The export model of DXF output: value lists and their shapes, hatched areas of fill signs added to a model, and the
// block reference of a group, read back by an independent DXF reader (ezdxf, tests/scripts/read_dxf.py).
#include "primitives/QuarvoGrfExport.h"

#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The tests build export objects in memory, then read them back as plain values. Shapes and
// hatches are flattened into number lists and compared with worked corners, a whole model goes
// through a store and reload, and a block reference is written as DXF text. That text is checked
// line by line and then, wrapped in a small drawing, by an external Python process. The handle
// passed to the writer is shared state: each written reference takes the current value and moves
// it on by one.
class GrfExportTest : public QuarvoTest {};

// Flattens the list through the same indexed getter the tests check, so a comparison covers
// length, order and values at once. X and Y alternate.
std::vector<qint32> Values(const TQClass_GrfExpPoints& APoints) {
    std::vector<qint32> values;
    for (int i = 0; i < APoints.Count(); ++i) values.push_back(APoints.GetPointValue(i));
    return values;
}

// AHandle is passed on by reference, so the caller sees the number that the next entity would get.
QStringList WrittenLines(const TQClass_GrfExpGroup& AGroup, const QString& ALayer, int& AHandle) {
    QString text;
    QTextStream stream(&text);
    AGroup.DXF_Write(ALayer, stream, AHandle);
    // The stream buffers its output; without the flush the string could still be empty or
    // incomplete here.
    stream.flush();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting text that ends with the separator leaves one empty entry at the end, which is no
    // written line.
    lines.removeLast();
    // A lone CR or LF survives the split at CR LF. It would shift the pairs of group code and
    // value for a reader.
    for (const QString& line : lines) EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')));
    return lines;
}

} // namespace

TEST_F(GrfExportTest, ShapesAppendTheirCornersAndOutsideValuesReadZero) {
    auto points = CreateRoot<TQClass_GrfExpPoints>();
    points->AddRectangle(0, 0, 10, 5);
    // The corners run from the first point along X, then along Y: (0,0), (10,0), (10,5), (0,5).
    // That makes eight values, so index 8 below is the first one outside.
    EXPECT_EQ(Values(*points), (std::vector<qint32>{0, 0, 10, 0, 10, 5, 0, 5}));
    EXPECT_EQ(points->GetPointValue(-1), 0);
    EXPECT_EQ(points->GetPointValue(8), 0);

    // the corners of each orientation as the world system draws it: 1 up, 2 left, 3 down, any other right
    struct Case {
        int orient;
        std::vector<qint32> values;
    };
    // The tip stays at (100,200); 3 is half the base and 5 the height. For orientation 1 the base
    // lies at 200 - 5 = 195, from 100 + 3 to 100 - 3. For 2 and 3 the base moves to X 95 and Y
    // 205.
    const Case triangles[] = {
        {1, {100, 200, 103, 195, 97, 195}},
        {2, {100, 200, 95, 197, 95, 203}},
        {3, {100, 200, 103, 205, 97, 205}},
        {0, {100, 200, 105, 197, 105, 203}},
        {4, {100, 200, 105, 197, 105, 203}},
    };
    for (const Case& c : triangles) {
        SCOPED_TRACE(c.orient);
        auto triangle = CreateRoot<TQClass_GrfExpPoints>();
        triangle->AddDreieck(100, 200, 3, 5, c.orient);
        EXPECT_EQ(Values(*triangle), c.values);
    }
    auto half = CreateRoot<TQClass_GrfExpPoints>();
    half->AddHalfDreieck(100, 200, 3, 5);
    // Half of the orientation 1 triangle: the tip, the base corner at 100 + 3, and the foot of the
    // height at (100,195).
    EXPECT_EQ(Values(*half), (std::vector<qint32>{100, 200, 103, 195, 100, 195}));

    // the middle of two values rounds halves to even
    auto hatch = CreateRoot<TQClass_GrfExpHatch>();
    for (qint32 v : {0, 5, 3, 1, -3, 7}) hatch->GrfExpBaseInfo()->Points()->AddPoint(v);
    EXPECT_EQ(hatch->MiddlePointValue(0, 1), 2);    // 2.5
    EXPECT_EQ(hatch->MiddlePointValue(0, 2), 2);    // 1.5
    EXPECT_EQ(hatch->MiddlePointValue(0, 3), 0);    // 0.5
    EXPECT_EQ(hatch->MiddlePointValue(0, 4), -2);   // -1.5
    EXPECT_EQ(hatch->MiddlePointValue(2, 5), 5);
    // Half the difference is rounded and then added to the first value: 7 + (-4) = 3. Rounding the
    // middle 3.5 itself to even would give 4, so this case tells the two ways apart.
    EXPECT_EQ(hatch->MiddlePointValue(5, 9), 3);    // a value outside reads 0: 7 + Rnd(-3.5)
}

TEST_F(GrfExportTest, HatchesGoIntoTheModelsElementListOnly) {
    auto sign = CreateRoot<TQClass_GraphicSign>();
    sign->SetVectorSign(QStringLiteral("GEOL"), 7, 0x0000FF, 0x00FFFF, 0);

    // a root without an element list receives nothing
    auto bare = CreateRoot<TQClass_GrfExpHatch>();
    // The count is taken before the call, because the test only needs it to stay unchanged, not to
    // be zero.
    const int bareCount = bare->Count();
    GRFIO_AddRectangleHatch(*sign, bare.get(), 3, 0, 0, 10, 5);
    EXPECT_EQ(bare->Count(), bareCount);
    GRFIO_AddRectangleHatch(*sign, nullptr, 3, 0, 0, 10, 5);

    auto group = CreateRoot<TQClass_GrfExpGroup>();
    GRFIO_AddRectangleHatch(*sign, group.get(), 3, TRect{0, 0, 10, 5});
    GRFIO_AddDreieckHatch(*sign, group.get(), 4, 100, 200, 3, 5, 3);
    GRFIO_AddHalfDreieckHatch(*sign, group.get(), 5, 100, 200, 3, 5);
    GRFIO_AddPolylineHatch(*sign, group.get(), 6, {{1, 2}, {3, 4}});   // fewer than three points
    GRFIO_AddPolylineHatch(*sign, group.get(), 6, {{1, 2}, {3, 4}, {5, 6}});
    TQClass_GrfExpElements* elements = group->Elements();
    // Five calls leave four elements, since the polyline of two points adds none. The loop below
    // indexes the list, so a wrong count has to stop the test here.
    ASSERT_EQ(elements->Count(), 4);
    const std::vector<qint32> outlines[] = {
        {0, 0, 10, 0, 10, 5, 0, 5}, {100, 200, 103, 205, 97, 205}, {100, 200, 103, 195, 100, 195}, {1, 2, 3, 4, 5, 6}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* hatch = dynamic_cast<TQClass_GrfExpHatch*>(elements->At(i));
        ASSERT_NE(hatch, nullptr);
        // The calls used layers 3, 4, 5 and 6 in order, so the layer also proves that the elements
        // keep the order of the calls.
        EXPECT_EQ(hatch->GrfExpBaseInfo()->Layer(), 3 + i);
        EXPECT_EQ(Values(*hatch->GrfExpBaseInfo()->Points()), outlines[i]);
        EXPECT_TRUE(hatch->GraphicSign()->Compare_ClassIdenticalWith(sign.get()));
    }

    // groups nest, and the model is stored with its hatches, texts and groups
    group->SetBaseInfo(0, 0, 100, 50, 2, QStringLiteral("DepthText"));
    auto* inner = elements->AddClassToCollection<TQClass_GrfExpGroup>();
    GRFIO_AddRectangleHatch(*sign, inner, 1, 1, 1, 2, 2);
    EXPECT_EQ(inner->Elements()->Count(), 1);
    auto* text = elements->AddClassToCollection<TQClass_GrfExpText>();
    ASSERT_NE(text->Font(), nullptr);
    text->Font()->SetFontName(QStringLiteral("Liberation Sans"));
    text->SetText(QStringLiteral("12.50 m"));
    // Stores and reads the whole tree, including the nested group and the text with its font, so
    // the comparison covers children as well as the group's own fields.
    const auto reloaded = Reloaded(*group);
    EXPECT_TRUE(reloaded->Compare_ClassIdenticalWith(group.get()));
    // The base info of a group keeps its box as two points, (0,0) and (100,50), unlike the four
    // corners of a rectangle hatch.
    EXPECT_EQ(Values(*reloaded->GrfExpBaseInfo()->Points()), (std::vector<qint32>{0, 0, 100, 50}));
    EXPECT_EQ(reloaded->GrfExpBaseInfo()->Name(), QStringLiteral("DepthText"));
}

TEST_F(GrfExportTest, ABlockReferenceIsOneInsertEntity) {
    auto group = CreateRoot<TQClass_GrfExpGroup>();
    group->DXFBlockName = QStringLiteral("DepthText");
    int handle = 255;
    const QStringList lines = WrittenLines(*group, QStringLiteral("Log"), handle);
    // Nine pairs of group code and value make 18 lines. The handle is written in upper case
    // hexadecimal, 255 as FF, and counted on to 256 afterwards.
    EXPECT_EQ(lines, QStringList({"0", "INSERT", "5", "FF", "100", "AcDbEntity", "8", "Log", "100",
                                  "AcDbBlockReference", "2", "DepthText", "10", "0", "20", "0", "30", "0"}));
    EXPECT_EQ(handle, 256);
    handle = 10;
    EXPECT_EQ(WrittenLines(*group, QStringLiteral("Log"), handle)[3], QStringLiteral("A"));
    EXPECT_EQ(handle, 11);

    // a line break in a name would end the value early: control characters are dropped
    group->DXFBlockName = QStringLiteral("Depth\tText\n");
    const QStringList broken = WrittenLines(*group, QStringLiteral("A\r\nB"), handle);
    // Unfiltered line breaks would add lines. The exact size also makes the indexes 7 (layer) and
    // 11 (block name) valid.
    ASSERT_EQ(broken.size(), 18);
    EXPECT_EQ(broken[7], QStringLiteral("AB"));
    EXPECT_EQ(broken[11], QStringLiteral("DepthText"));
}

// The written reference inside a minimal DXF file of the test's own, read by ezdxf.
TEST_F(GrfExportTest, AnIndependentReaderFindsTheBlockReference) {
    auto group = CreateRoot<TQClass_GrfExpGroup>();
    group->DXFBlockName = QStringLiteral("DepthText");
    QString entities;
    QTextStream stream(&entities);
    // The handle must be unique in the file: the block parts in the head use 20, 21 and 22 in
    // hexadecimal, and the seed FFFF lies above all of them.
    int handle = 0x30;
    group->DXF_Write(QStringLiteral("Layer\r\n1"), stream, handle);
    stream.flush();
    // An INSERT refers to a block by name, so the head has to define DepthText before the entities
    // section holds the reference.
    const QString head = QStringLiteral(
        "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1015\r\n9\r\n$HANDSEED\r\n5\r\nFFFF\r\n0\r\nENDSEC\r\n"
        "0\r\nSECTION\r\n2\r\nBLOCKS\r\n"
        "0\r\nBLOCK\r\n5\r\n20\r\n100\r\nAcDbEntity\r\n8\r\n0\r\n100\r\nAcDbBlockBegin\r\n2\r\nDepthText\r\n70\r\n0\r\n"
        "10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n3\r\nDepthText\r\n1\r\n\r\n"
        "0\r\nLINE\r\n5\r\n21\r\n100\r\nAcDbEntity\r\n8\r\n0\r\n100\r\nAcDbLine\r\n10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n"
        "11\r\n10\r\n21\r\n5\r\n31\r\n0\r\n"
        "0\r\nENDBLK\r\n5\r\n22\r\n100\r\nAcDbEntity\r\n8\r\n0\r\n100\r\nAcDbBlockEnd\r\n0\r\nENDSEC\r\n"
        "0\r\nSECTION\r\n2\r\nENTITIES\r\n");
    const QString tail = QStringLiteral("0\r\nENDSEC\r\n0\r\nEOF\r\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("block.dxf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((head + entities + tail).toUtf8());
    // Closing writes out the buffered bytes before the other process opens the file.
    file.close();

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/read_dxf.py"), path});
    ASSERT_TRUE(python.waitForFinished(120000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Output that is no JSON object gives an empty object here, and the size check on the inserts
    // then fails.
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    const QJsonArray inserts = read.value(QLatin1String("inserts")).toArray();
    ASSERT_EQ(inserts.size(), 1);
    const QJsonObject insert = inserts[0].toObject();
    EXPECT_EQ(insert.value(QLatin1String("name")).toString(), QStringLiteral("DepthText"));
    EXPECT_EQ(insert.value(QLatin1String("layer")).toString(), QStringLiteral("Layer1"));
    EXPECT_EQ(insert.value(QLatin1String("handle")).toString(), QStringLiteral("30"));
    EXPECT_EQ(insert.value(QLatin1String("insert")).toArray(), QJsonArray({0.0, 0.0, 0.0}));
    EXPECT_EQ(read.value(QLatin1String("errors")).toInt(), 0);
}
