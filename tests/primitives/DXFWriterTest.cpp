// The DXF file of an export model, read back by an independent reader (ezdxf), and the DXF colour table.
#include "primitives/QuarvoDXFWriter.h"

#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "platform/Exceptions.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_ACADColors.h"
#include "primitives/TQClass_Line.h"
#include "support/DXFReader.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The fixture gives a test its own temporary folder, and every write in it goes to the same name,
// so a second WriteAndRead in one test replaces the file of the first.
class DXFWriterTest : public QuarvoTest {
protected:
    // The model written with the settings (page height 2970) and read back.
    QJsonObject WriteAndRead(TQ_Quarvo& AModel, TDXFExportSettings ASettings) {
        // The settings come by value, so setting the page height here leaves the caller's copy
        // alone. Every expected Y in these tests follows from it as 2970 - y: world y 200 reads
        // back as 2770.
        ASettings.PageHeight = 2970;
        const QString path = Dir.filePath(QStringLiteral("model.dxf"));
        WriteDXFFile(AModel, ASettings, path);
        QString error;
        QJsonObject read = ReadDXF(path, error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(read.value(QLatin1String("errors")).toInt(), 0);
        return read;
    }
    // Colours are 0x00BBGGRR, so 0x0000FF is a red pen and not a blue one.
    static std::unique_ptr<TQClass_Line> Pen(TColor AColor) {
        auto line = CreateRoot<TQClass_Line>();
        line->SetColor(AColor);
        return line;
    }

    // The folder and all files in it are removed when the fixture is destroyed at the end of the
    // test.
    QTemporaryDir Dir;
};

// A missing "entities" key gives an empty array rather than an error, so a failed read shows up as
// a wrong list of types.
QJsonArray Entities(const QJsonObject& ARead) {
    return ARead.value(QLatin1String("entities")).toArray();
}

// Built for exact comparison: both the order of the points and each number must agree, so a test
// also fixes the corner at which an outline starts and the way round it runs.
QJsonArray Pts(std::initializer_list<std::pair<double, double>> APoints) {
    QJsonArray points;
    for (const auto& [x, y] : APoints) points.append(QJsonArray{x, y});
    return points;
}

// Each kind of outline becomes its entity, in file order, with Y measured upwards from the page's lower edge.
TEST_F(DXFWriterTest, OutlinesBecomeTheirEntities) {
    if (!EzdxfAvailable()) GTEST_SKIP() << SkipWithoutEzdxf.toStdString();
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    const auto red = Pen(0x0000FF);
    red->GRFIO_AddLine(model.get(), 1, 100, 200, 300, 200);
    red->GRFIO_AddPolyline(model.get(), 1, {{0, 0}, {100, 0}, {100, 100}}, false);
    // Opposite corners (100, 100) and (500, 300), which land at heights 2870 and 2670.
    red->GRFIO_AddRectangle(model.get(), 1, 100, 100, 500, 300);
    red->GRFIO_AddCircle(model.get(), 1, 1000, 1000, 50);
    // Ellipses are given by their bounding box. This one is 200 wide and 100 high: centre (100,
    // 50), half axes 100 and 50.
    red->GRFIO_AddEllipse(model.get(), 1, 0, 0, 200, 100);
    // The same shape standing upright, so that the longer half axis is the vertical one and the
    // writer has to turn the major axis instead of giving a ratio above 1.
    red->GRFIO_AddEllipse(model.get(), 1, 0, 0, 100, 200);
    // a quarter circle from the right to the top, then a quarter ellipse from the top to the left
    red->GRFIO_AddArc(model.get(), 1, 0, 0, 200, 200, 200, 100, 100, 0);
    // The box 100 by 200 has its centre at (50, 100). The arc runs from (50, 0), the top, to (0,
    // 100), the left, which is counterclockwise on the page.
    red->GRFIO_AddArc(model.get(), 1, 0, 0, 100, 200, 50, 0, 0, 100);
    // nothing to draw: one point, radius 0, and a pen of style 0
    red->GRFIO_AddPolyline(model.get(), 1, {{5, 5}}, false);
    // Radius 0 must be dropped before it reaches the file; a CIRCLE entry here would shift the
    // list of types checked below.
    red->GRFIO_AddCircle(model.get(), 1, 10, 10, 0);
    const auto none = Pen(0);
    // Style 0 alone suppresses the line, although its end points are distinct and its colour is
    // valid.
    none->SetStyle(0);
    none->GRFIO_AddLine(model.get(), 1, 0, 0, 10, 10);

    const QJsonArray entities = Entities(WriteAndRead(*model, {}));
    // Eight entities for eleven calls: the last three calls leave nothing behind. This is an
    // ASSERT because the checks below address the entities by index.
    ASSERT_EQ(EntityTypes(entities), QStringList({"LINE", "LWPOLYLINE", "LWPOLYLINE", "CIRCLE", "ELLIPSE", "ELLIPSE",
                                                  "ARC", "ELLIPSE"}));
    const auto get = [&](int AIndex, const char* AKey) { return entities[AIndex].toObject().value(QLatin1String(AKey)); };
    EXPECT_EQ(get(0, "points"), Pts({{100, 2770}, {300, 2770}}));
    // The writer stores a colour index instead of RGB; pure red is index 1.
    EXPECT_EQ(get(0, "color").toInt(), 1);
    EXPECT_EQ(get(1, "points"), Pts({{0, 2970}, {100, 2970}, {100, 2870}}));
    EXPECT_FALSE(get(1, "closed").toBool());
    // The four corners start at the world corner (100, 100) and go right first. The outline is
    // closed by its flag, so the first corner is not repeated as a fifth point.
    EXPECT_EQ(get(2, "points"), Pts({{100, 2870}, {500, 2870}, {500, 2670}, {100, 2670}}));
    EXPECT_TRUE(get(2, "closed").toBool());
    EXPECT_EQ(get(3, "center"), QJsonArray({1000, 1970}));
    EXPECT_EQ(get(3, "radius").toDouble(), 50);
    // The angles are compared exactly, so the expected values are rounded to four decimals like
    // those read back: a full turn is 6.2832 and a quarter 1.5708.
    const double fullTurn = std::round(2 * std::numbers::pi * 10000) / 10000;
    const double quarter = std::round(std::numbers::pi / 2 * 10000) / 10000;
    // Centre of the box: x = (0 + 200) / 2 = 100, y = 2970 - 50 = 2920.
    EXPECT_EQ(get(4, "center"), QJsonArray({100, 2920}));
    EXPECT_EQ(get(4, "major"), QJsonArray({100, 0}));
    EXPECT_EQ(get(4, "ratio").toDouble(), 0.5);
    EXPECT_EQ(get(4, "end").toDouble(), fullTurn);
    // The major axis is a vector from the centre, so the upright ellipse has (0, 100) and keeps
    // the ratio 50 / 100.
    EXPECT_EQ(get(5, "major"), QJsonArray({0, 100}));
    EXPECT_EQ(get(5, "ratio").toDouble(), 0.5);
    EXPECT_EQ(get(6, "center"), QJsonArray({100, 2870}));
    EXPECT_EQ(get(6, "radius").toDouble(), 100);
    // An ARC carries its angles in degrees, while an ELLIPSE carries parameters in radians. The
    // arc starts at the right, 0, and ends at the top, 90.
    EXPECT_EQ(get(6, "start").toDouble(), 0);
    EXPECT_EQ(get(6, "end").toDouble(), 90);
    EXPECT_EQ(get(7, "major"), QJsonArray({0, 100}));
    // Ellipse parameters count from the major axis, not from the X axis. The major axis points up
    // here, so an arc that begins at the top starts at 0 and reaches the left after a quarter
    // turn.
    EXPECT_EQ(get(7, "start").toDouble(), 0);
    EXPECT_EQ(get(7, "end").toDouble(), quarter);
}

// The three settings: groups as blocks or in place, solid fills kept or left out, and the drawing unit.
TEST_F(DXFWriterTest, SettingsChooseBlocksSolidsAndUnits) {
    if (!EzdxfAvailable()) GTEST_SKIP() << SkipWithoutEzdxf.toStdString();
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    const auto red = Pen(0x0000FF);
    auto sign = CreateRoot<TQClass_GraphicSign>();
    // A vector sign with only a background colour becomes a solid hatch, the one element of this
    // model that RemoveSolids can take away.
    sign->SignDefs()->SetSignType(TQLBT_FillType::FTQL_Vector);
    sign->Colors()->SetBackColor(0x00FF00);
    GRFIO_AddRectangleHatch(*sign, model.get(), 2, 100, 100, 500, 300);
    auto font = CreateRoot<TQClass_Font>();
    font->SetFontSize(10);
    font->SetFontAngle(900);
    // 6 centres the text horizontally and 8 puts its bottom on the point; they read back as halign
    // 1 and valign 1.
    font->SetTextAlign(6 | 8);
    // The umlaut lies outside ASCII, so the text only compares equal if writer and reader agree on
    // the encoding.
    GRFIO_AddText(*font, model.get(), 3, 400, 500, QStringLiteral("Schluff, \u00FC"));
    auto* outer = FindGrfExpElements(model.get())->AddClassToCollection<TQClass_GrfExpGroup>();
    // The fifth argument is the layer of the group: 1 here, which is why its INSERT is expected on
    // "Top soil".
    outer->SetBaseInfo(0, 0, 1000, 1000, 1, QStringLiteral("DepthText"));
    red->GRFIO_AddLine(outer, 1, 100, 200, 300, 200);
    auto* inner = outer->Elements()->AddClassToCollection<TQClass_GrfExpGroup>();
    // The inner group repeats the name of the outer one on purpose. Block names must be unique in
    // a DXF file, so the writer has to make "DepthText_1" of it.
    inner->SetBaseInfo(0, 0, 100, 100, 2, QStringLiteral("DepthText"));
    red->GRFIO_AddCircle(inner, 1, 1000, 1000, 50);

    // One run of the writer: three settings, then what the reader must find.
    struct Case {
        bool Blocks;
        bool RemoveSolids;
        int Scale;
        QStringList ModelSpace;
        QStringList BlockNames;
        QStringList Layers;   // sorted, without the reader's own "Defpoints"
        // The DXF unit code: 4 for millimetres, 5 for centimetres, 0 for no unit.
        int Units;
        // Coordinates and text heights are divided by this. World units are tenths of a
        // millimetre, so 10 of them make a millimetre: 2870 becomes 287.
        double Unit;   // world units per drawing unit
    };
    // Scales 10 and 100 choose millimetres and centimetres; 1 and 5 leave the coordinates
    // undivided and without a unit. In the second case layer "2" survives the loss of the hatch
    // because the INSERT of the inner group stands on it.
    const Case cases[] = {
        {true, false, 1, {"HATCH", "TEXT", "INSERT"}, {"DepthText", "DepthText_1"}, {"0", "2", "Fill", "Top soil"}, 0,
         1},
        {true, true, 10, {"TEXT", "INSERT"}, {"DepthText", "DepthText_1"}, {"0", "2", "Fill", "Top soil"}, 4, 10},
        {false, false, 100, {"HATCH", "TEXT", "LINE", "CIRCLE"}, {}, {"0", "2", "Fill", "Top soil"}, 5, 100},
        // without solids and blocks nothing stands on layer 2
        {false, true, 5, {"TEXT", "LINE", "CIRCLE"}, {}, {"0", "Fill", "Top soil"}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Blocks << c.RemoveSolids << c.Scale);
        TDXFExportSettings settings;
        settings.BlockStructure = c.Blocks;
        settings.RemoveSolids = c.RemoveSolids;
        settings.Scale = c.Scale;
        // Layer 3 gets a name with a line break, which must be gone in the file, since DXF is read
        // line by line. An empty name, as for layer 2, falls back to the number of the layer.
        settings.LayerName = [](quint8 ALayer) {
            return ALayer == 1 ? QStringLiteral("Top soil") : ALayer == 3 ? QStringLiteral("Fill\r\n") : QString();
        };
        const QJsonObject read = WriteAndRead(*model, settings);
        const QJsonArray entities = Entities(read);
        EXPECT_EQ(EntityTypes(entities), c.ModelSpace);
        QStringList blocks;
        for (const QJsonValue& name : read.value(QLatin1String("blocks")).toArray()) blocks << name.toString();
        blocks.sort();
        EXPECT_EQ(blocks, c.BlockNames);
        EXPECT_EQ(read.value(QLatin1String("units")).toInt(), c.Units);
        QStringList layers;
        for (const QJsonValue& name : read.value(QLatin1String("layers")).toArray()) layers << name.toString();
        layers.removeAll(QStringLiteral("Defpoints"));
        // Sorted because only the set of layers is checked, not their order in the file.
        layers.sort();
        EXPECT_EQ(layers, c.Layers);
        // Only the model space is walked here; entities inside blocks are checked further down.
        for (const QJsonValue& value : entities) {
            const QJsonObject entity = value.toObject();
            const QString type = entity.value(QLatin1String("type")).toString();
            if (type == u"HATCH") {
                EXPECT_TRUE(entity.value(QLatin1String("solid")).toBool());
                // Index 3 is green, the sign's background 0x00FF00.
                EXPECT_EQ(entity.value(QLatin1String("color")).toInt(), 3);
                EXPECT_EQ(entity.value(QLatin1String("layer")).toString(), QStringLiteral("2"));
                EXPECT_EQ(entity.value(QLatin1String("points")),
                          Pts({{100 / c.Unit, 2870 / c.Unit},
                               {500 / c.Unit, 2870 / c.Unit},
                               {500 / c.Unit, 2670 / c.Unit},
                               {100 / c.Unit, 2670 / c.Unit}}));
            } else if (type == u"TEXT") {
                EXPECT_EQ(entity.value(QLatin1String("text")).toString(), QStringLiteral("Schluff, \u00FC"));
                EXPECT_EQ(entity.value(QLatin1String("layer")).toString(), QStringLiteral("Fill"));
                // 10 points are 10 * 254 / 72 = 35.28 tenths of a millimetre, or 3.528 at scale
                // 10. The quotient has no finite decimal form, hence the tolerance.
                EXPECT_NEAR(entity.value(QLatin1String("height")).toDouble(), 10 * 254.0 / 72 / c.Unit, 1e-5);
                // The font counts tenths of a degree, the file whole degrees: 900 becomes 90.
                EXPECT_EQ(entity.value(QLatin1String("rotation")).toDouble(), 90);
                EXPECT_EQ(entity.value(QLatin1String("halign")).toInt(), 1);
                EXPECT_EQ(entity.value(QLatin1String("valign")).toInt(), 1);
                EXPECT_EQ(entity.value(QLatin1String("points")), Pts({{400 / c.Unit, 2470 / c.Unit}}));
            } else if (type == u"INSERT") {
                // Only the outer group is inserted into the model space; the inner one is inserted
                // by the outer block.
                EXPECT_EQ(entity.value(QLatin1String("name")).toString(), QStringLiteral("DepthText"));
                EXPECT_EQ(entity.value(QLatin1String("layer")).toString(), QStringLiteral("Top soil"));
            } else if (type == u"LINE") {
                EXPECT_EQ(entity.value(QLatin1String("points")),
                          Pts({{100 / c.Unit, 2770 / c.Unit}, {300 / c.Unit, 2770 / c.Unit}}));
            }
        }
        if (!c.Blocks) continue;
        const QJsonObject content = read.value(QLatin1String("block_entities")).toObject();
        const QJsonArray outerContent = content.value(QLatin1String("DepthText")).toArray();
        EXPECT_EQ(EntityTypes(outerContent), QStringList({"LINE", "INSERT"}));
        EXPECT_EQ(outerContent[1].toObject().value(QLatin1String("name")).toString(), QStringLiteral("DepthText_1"));
        EXPECT_EQ(outerContent[1].toObject().value(QLatin1String("layer")).toString(), QStringLiteral("2"));
        const QJsonArray innerContent = content.value(QLatin1String("DepthText_1")).toArray();
        EXPECT_EQ(EntityTypes(innerContent), QStringList({"CIRCLE"}));
        // The nested circle keeps its page coordinates, flipped at the page height and scaled like
        // those outside blocks, and is not made relative to its group.
        EXPECT_EQ(innerContent[0].toObject().value(QLatin1String("center")),
                  QJsonArray({1000 / c.Unit, 1970 / c.Unit}));
    }
}

TEST_F(DXFWriterTest, AFileThatCannotBeCreatedRaisesAndAFailedWriteKeepsTheOldFile) {
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    // The parent folder "missing" does not exist, and the writer does not create it.
    EXPECT_THROW(WriteDXFFile(*model, {}, Dir.filePath(QStringLiteral("missing/model.dxf"))), EFOpenError);
    // a folder in place of the file
    const QString folder = Dir.filePath(QStringLiteral("model.dxf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Any exception will do here: what counts is that the failure is reported and that whatever
    // stood at the path is still there.
    EXPECT_ANY_THROW(WriteDXFFile(*model, {}, folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(DXFWriterTest, TheColourTableFindsTheNearestIndex) {
    struct Case {
        // The colour goes in as 0x00BBGGRR, while the remarks in the table below give (red, green,
        // blue).
        TColor Color;
        quint8 Index;
    };
    // 0x00BBGGRR
    const Case cases[] = {
        {0x0000FF, 1},     // pure red: the first of the equal entries 1 and 10
        {0xFFFFFF, 255},   // white
        {0x000000, 7},     // black
        {5, 5},            // a value equal to one of the first nine indices
        {0x7F7FFF, 11},    // (255, 127, 127)
        {0x003FFF, 20},    // (255, 63, 0)
        {0x7F9FFF, 21},    // (255, 159, 127)
        {0x4C9985, 65},    // (133, 153, 76)
        {0x2F264C, 249},   // (76, 38, 47)
        {0xD6D6D6, 254},   // grey 214
        {0x80000005, 255}, // a system colour: the window background, white
    };
    for (const Case& c : cases) EXPECT_EQ(GetDXFColor(c.Color), c.Index) << std::hex << c.Color;

    // the global table answers once created; an entry added after it with the same colour is never reached
    CreateDefaultACADColors();
    // From here on lookups go through this table, so its entries can be changed to show that they
    // are used.
    ASSERT_NE(ACADColors, nullptr);
    EXPECT_EQ(ACADColors->Count(), 255);
    // The lookup by RGB returns the first entry of that colour, the one with index 1. With 12
    // written into it, GetDXFColor must answer 12, and not the 40 added next.
    ACADColors->FindColorByRGB(255, 0, 0)->SetColorIndex(12);
    ACADColors->AddColor(40, 255, 0, 0);
    EXPECT_EQ(GetDXFColor(0x0000FF), 12);
    // This search wants an exact match and returns null otherwise; only GetDXFColor looks for the
    // nearest colour.
    EXPECT_EQ(ACADColors->FindColorByRGB(1, 2, 3), nullptr);
    auto empty = CreateRoot<TQClass_ACADColors>();
    // With no entries there is no nearest colour, and the answer is 0.
    EXPECT_EQ(empty->GetDXFColor(0x0000FF), 0);
}

} // namespace
