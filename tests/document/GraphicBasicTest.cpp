// The position object: defaults, anchors, coordinate origins, following a page-size change, and its stored form as
// the class-stream reader (tests/scripts/classstream_dump.py) reads it.
#include "document/DocumentTestClasses.h"
#include "core/QuarvoClassFiles.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQuarvoStream.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "tables/TQClass_CalcFormulas.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Builds position objects in memory to check their arithmetic, and saves them through their
// elements to check the stored form. Stored files are read back in two ways: as text lines from
// the stream reader, compared with expected lines, and as raw bytes, compared whole after a
// reload. SetUp registers the test element classes before a test creates or loads one.
class GraphicBasicTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
    }

    // A file that cannot be opened gives an empty array, the same result as an empty file.
    static QByteArray FileBytes(const QString& APath) {
        QFile file(APath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A failure comes back as text in AError, so callers check that before they trust the lines.
    // The header option is passed for an element whose stream begins directly with its root node,
    // and left out where a header comes first.
    static QStringList DumpedLines(const QString& APath, QString& AError, const QString& AHeaderOption = QString()) {
        return ClassStreamDump(APath, AError, AHeaderOption);
    }
};

TEST_F(GraphicBasicTest, AFreshPositionObjectHasItsDefaults) {
    auto basic = CreateRoot<TQClass_GraphicBasic>();
    EXPECT_EQ(basic->GetIdent(), TQL_OType::QLOT_GraphicBasic);
    EXPECT_FALSE(basic->Selected());
    EXPECT_EQ(basic->Style(), 31);
    EXPECT_EQ(basic->MinXWide(), -1);
    EXPECT_EQ(basic->MinYWide(), -1);
    EXPECT_EQ(basic->Anchors(), 3);
    EXPECT_EQ(basic->AnchorType(), TGraphicAnchorType::at_LeftTop);
    EXPECT_EQ(basic->CoordinateOrigin(), 0);
    EXPECT_EQ(basic->GetUserClassName(), QLatin1String("Position"));
    EXPECT_EQ(basic->GetImageIndex(), 24);
    EXPECT_EQ(basic->GetHelpClassID(nullptr), 8971);
    // the kind keeps its low 8 bits
    basic->SetIdentValue(0x1234);
    EXPECT_EQ(basic->GetPVWord16(1), 0x34);
    // a right edge left of the position makes the width negative
    basic->SetXPos(500);
    // The order matters: the width is reckoned from the position already set, 380 - 500 = -120,
    // and position plus width gives the right edge 380 again.
    basic->SetXRight(380);
    EXPECT_EQ(basic->XWide(), -120);
    EXPECT_EQ(basic->XRight(), 380);
}

// One row of input and expected outcome. The D fields are changes to the starting rectangle, not
// final coordinates.
struct TFollowCase {
    quint8 Anchors;
    quint8 Origin;
    int XDiff, YDiff;
    int DX, DY, DXWide, DYWide;
};

TEST_F(GraphicBasicTest, FollowsAPageSizeChangeByAnchorsAndOrigin) {
    // Anchors are bits: 1 left, 2 top, 4 right, 8 bottom. Origins 0 to 8 count row by row through
    // left, centre, right and top, centre, bottom, so 7 is centred horizontally at the bottom. An
    // axis with both of its anchors set changes its size instead of its position.
    const TFollowCase cases[] = {
        {3, 0, 100, 100, 0, 0, 0, 0},          // left top, origin left top: stays
        {3, 8, 100, 100, 100, 100, 0, 0},      // origin right bottom: moves by the change
        {3, 4, 100, 100, 50, 50, 0, 0},        // centred: by half
        {15, 0, -51, -51, 0, 0, -51, -51},     // all anchors: both sizes follow
        {6, 1, 51, 0, 25, 0, 0, 0},            // top right, centred horizontally: half, truncated
        {12, 4, -51, -51, -25, -25, 0, 0},     // right bottom, centred: half toward zero
        {12, 0, 40, 30, 40, 30, 0, 0},         // right bottom: moves
        {7, 7, 20, 20, 0, 20, 20, 0},          // left top right: stretches, origin at the bottom moves
        {11, 2, 20, 20, 20, 0, 0, 20},         // left top bottom: origin at the right moves, height follows
        {5, 5, 30, 30, 30, 15, 0, 0},          // no row of the table: by the origin alone
        {9, 255, 10, 10, 0, 10, 0, 0},         // left bottom without origin: only the vertical move
    };
    for (const TFollowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchors " << int(c.Anchors) << " origin " << int(c.Origin));
        // A new object for each row keeps the moves of one case from adding up in the next.
        auto basic = CreateRoot<TQClass_GraphicBasic>();
        basic->SetElementRectangle({1000, 2000, 300, 400});
        basic->SetAnchors(c.Anchors);
        basic->SetCoordinateOrigin(c.Origin);
        basic->CalculatePositionWithOrigin(c.XDiff, c.YDiff);
        // For anchors 15 and a change of -51 the expected rectangle is 1000, 2000, 249, 349.
        // Halves are truncated toward zero, so -51 gives -25, where a rounding down would give
        // -26.
        EXPECT_EQ(basic->ElementRectangle(), (TRect{1000 + c.DX, 2000 + c.DY, 300 + c.DXWide, 400 + c.DYWide}));
    }
}

TEST_F(GraphicBasicTest, AnchorTypesWriteTheirBitsAndOtherBitsReadAsLeftTop) {
    // Indexed by the enum's value, so the order of this array must follow the order of
    // TGraphicAnchorType, and the loop below relies on at_RightBottom being its last value.
    const quint8 written[] = {3, 11, 9, 7, 15, 13, 6, 14, 12};
    auto basic = CreateRoot<TQClass_GraphicBasic>();
    for (int i = 0; i <= int(TGraphicAnchorType::at_RightBottom); ++i) {
        const auto type = static_cast<TGraphicAnchorType>(i);
        basic->SetAnchorType(type);
        EXPECT_EQ(basic->Anchors(), written[i]) << i;
        EXPECT_EQ(basic->AnchorType(), type) << i;
    }
    basic->SetAnchorType(TGraphicAnchorType::at_Right);
    EXPECT_EQ(basic->Anchors(), 14);
    EXPECT_FALSE(basic->AnchorLeft());
    EXPECT_TRUE(basic->AnchorTop() && basic->AnchorRight() && basic->AnchorBottom());

    // Left plus right without top or bottom matches none of the nine types. The type then reads as
    // left top, but the bits themselves stay 5 and are not normalised.
    basic->SetAnchors(5);
    EXPECT_EQ(basic->AnchorType(), TGraphicAnchorType::at_LeftTop);
    EXPECT_TRUE(basic->AnchorLeft());
    EXPECT_TRUE(basic->AnchorRight());
    EXPECT_EQ(basic->Anchors(), 5);
    // Setting one side leaves the other bits alone: 5 without 4 is 1, and with 8 it becomes 9.
    basic->SetAnchorRight(false);
    basic->SetAnchorBottom(true);
    EXPECT_EQ(basic->Anchors(), 9);
}

TEST_F(GraphicBasicTest, OriginsSplitIntoTheirHorizontalAndVerticalParts) {
    // origin → RemoveOriginY (horizontal part kept), RemoveOriginX (vertical part kept)
    const quint8 table[][3] = {{0, 11, 13}, {1, 9, 13},  {2, 12, 13},  {3, 11, 10},   {4, 9, 10},    {5, 12, 10},
                               {6, 11, 14}, {7, 9, 14},  {8, 12, 14},  {9, 9, 255},   {10, 255, 10}, {11, 11, 255},
                               {12, 12, 255}, {13, 255, 13}, {14, 255, 14}, {255, 255, 255}, {77, 255, 255}};
    // For origins 0 to 8 the remainder by 3 gives the horizontal part (11 left, 9 centre, 12
    // right) and the quotient gives the vertical part (13 top, 10 centre, 14 bottom). Origin 5 has
    // remainder 2 and quotient 1, hence 12 and 10. Values 9 to 14 hold one axis; removing that
    // axis leaves 255, as does an unknown value such as 77.
    for (const auto& row : table) {
        EXPECT_EQ(TQClass_GraphicBasic::RemoveOriginY(row[0]), row[1]) << int(row[0]);
        EXPECT_EQ(TQClass_GraphicBasic::RemoveOriginX(row[0]), row[2]) << int(row[0]);
    }
    EXPECT_TRUE(TQClass_GraphicBasic::OriginIsRight(5) && TQClass_GraphicBasic::OriginIsCenterY(5));
    // An origin with one axis answers no for the other axis; it does not fall back to top or left.
    EXPECT_TRUE(TQClass_GraphicBasic::OriginIsCenterX(9) && !TQClass_GraphicBasic::OriginIsTop(9));
    EXPECT_TRUE(TQClass_GraphicBasic::OriginIsBottom(14) && !TQClass_GraphicBasic::OriginIsLeft(14));
}

TEST_F(GraphicBasicTest, TheReaderFindsTheElementWithItsPositionObjectAndReloadingKeepsTheBytes) {
    auto element = CreateRoot<TTestRectangleElement>();
    TQClass_GraphicBasic* basic = element->GetBasic();
    // The values set here differ from one another, so two fields stored under each other's number
    // would show in the dump.
    basic->SetLayer(7);
    basic->SetElementRectangle({100, 200, 300, 400});
    basic->SetRXPos(1.5);
    basic->SetRYWide(-0.25);
    basic->SetBasePY(12);
    // A letter outside ASCII checks the text encoding; the reader prints it as an escape, which is
    // why the expected line holds a doubled backslash.
    basic->SetElementName(QStringLiteral("Pile \u00c4"));
    // Stored as its bits, left, top and bottom: 1 + 2 + 8 = 13, the value of ident 18 below.
    basic->SetAnchorType(TGraphicAnchorType::at_Bottom);
    basic->SetAnchorDynamic(true);
    basic->SetCoordinateOrigin(255);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("element.qcl"));
    element->SaveQuarvoClassToFile(path);

    QString error;
    const QStringList lines = DumpedLines(path, error, QStringLiteral("--no-header"));
    ASSERT_TRUE(error.isEmpty()) << error;
    const QStringList expected{
        QStringLiteral("node ident=0 class=60801 items=2"),
        QStringLiteral("  node ident=1 class=109 items=20"),
        QStringLiteral("    prop ident=1 code=6 value=21"),
        QStringLiteral("    prop ident=2 code=3 value=0"),
        QStringLiteral("    prop ident=3 code=3 value=7"),
        QStringLiteral("    prop ident=4 code=6 value=31"),
        QStringLiteral("    prop ident=5 code=5 value=100"),
        QStringLiteral("    prop ident=6 code=5 value=200"),
        QStringLiteral("    prop ident=7 code=5 value=300"),
        QStringLiteral("    prop ident=8 code=5 value=400"),
        QStringLiteral("    prop ident=9 code=5 value=-1"),
        QStringLiteral("    prop ident=10 code=5 value=-1"),
        QStringLiteral("    prop ident=11 code=8 value=1.5"),
        QStringLiteral("    prop ident=12 code=8 value=0.0"),
        QStringLiteral("    prop ident=13 code=8 value=0.0"),
        QStringLiteral("    prop ident=14 code=8 value=-0.25"),
        QStringLiteral("    prop ident=15 code=5 value=0"),
        QStringLiteral("    prop ident=16 code=5 value=12"),
        QStringLiteral("    prop ident=17 code=2 value=\"Pile \\u00c4\""),
        QStringLiteral("    prop ident=18 code=3 value=13"),
        QStringLiteral("    prop ident=19 code=3 value=1"),
        QStringLiteral("    prop ident=20 code=3 value=255"),
        QStringLiteral("  node ident=2 class=107 items=12"),
    };
    // The comparison stops at the head line of child 2, whose own items are not pinned here.
    // Without this check a short dump would be cut by mid and fail less clearly.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(lines.mid(0, expected.size()), expected);

    // loading the file and saving it again gives the same bytes
    auto loaded = CreateRoot<TTestRectangleElement>();
    loaded->LoadQuarvoClassFromFile(path, false);
    EXPECT_EQ(loaded->GetBasic()->ElementName(), QStringLiteral("Pile \u00c4"));
    const QString again = dir.filePath(QStringLiteral("again.qcl"));
    loaded->SaveQuarvoClassToFile(again);
    // Equal bytes show that loading kept each stored value, including those the dump comparison
    // does not reach.
    EXPECT_EQ(FileBytes(again), FileBytes(path));
}

TEST_F(GraphicBasicTest, TheReaderPrintsAStreamHeaderAndRefusesACutStream) {
    // a class whose stream starts with its identifier
    auto formulas = CreateRoot<TQClass_CalcFormulas>();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("formulas.qcl"));
    formulas->SaveQuarvoClassToFile(path);
    quint16 oldStreamClassID = 0;
    // The call also fills oldStreamClassID, which the expected header line needs, so it must run
    // before that line is built.
    const TSTMIdf idf = formulas->GetStmIdf(oldStreamClassID);
    ASSERT_FALSE(idf.STM_ID.isEmpty());

    QString error;
    const QStringList lines = DumpedLines(path, error);
    ASSERT_TRUE(error.isEmpty()) << error;
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("header old-id=%1 id=\"%2\" version=%3.%4")
                            .arg(int(oldStreamClassID))
                            .arg(idf.STM_ID)
                            .arg(int(idf.STM_SVHi))
                            .arg(int(idf.STM_SVLo)));
    EXPECT_EQ(lines[1], QStringLiteral("node ident=0 class=%1 items=%2")
                            .arg(int(GetQuarvoClassGUID(QStringLiteral("TQClass_CalcFormulas"))))
                            .arg(formulas->Count()));

    QByteArray bytes = FileBytes(path);
    // One byte less is the smallest possible cut: the reader has to notice it at the very last
    // value, after everything before it has read well.
    bytes.chop(1);
    const QString cut = dir.filePath(QStringLiteral("cut.qcl"));
    QFile file(cut);
    // A short write would also make a cut stream, so the number of bytes written is checked. The
    // file is closed before the reader opens it, so that nothing stays in the buffer.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    DumpedLines(cut, error);
    EXPECT_TRUE(error.contains(QLatin1String("stream ends"))) << error;
}

TEST_F(GraphicBasicTest, StoredValuesTheProgramDoesNotUseSurviveLoadingAndStoring) {
    auto element = CreateRoot<TTestLogElement>();
    TQClass_GraphicBasic* basic = element->GetBasic();
    basic->SetStyle(0xFF80);
    // 0xC5 is 5, left plus right, with two bits above the four anchors. The extra bits must come
    // back unchanged, and since 5 is none of the nine types, the anchor type reads as left top.
    basic->SetAnchors(0xC5);
    basic->SetCoordinateOrigin(77);
    basic->SetPVWord16(1, 0x1FF);   // a kind past the byte, as an older writer may have left it
    TQuarvoStream first;
    element->SaveQuarvoClassToStream(first);

    auto loaded = CreateRoot<TTestLogElement>();
    // Saving leaves the stream at its end; loading has to start from the beginning.
    first.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(first);
    TQClass_GraphicBasic* again = loaded->GetBasic();
    EXPECT_EQ(again->Style(), 0xFF80);
    EXPECT_EQ(again->Anchors(), 0xC5);
    EXPECT_EQ(again->AnchorType(), TGraphicAnchorType::at_LeftTop);
    EXPECT_EQ(again->CoordinateOrigin(), 77);
    // the kind is the element's own after loading
    EXPECT_EQ(again->GetIdent(), TQL_OType::QLOT_DrawLog);
    // The source still holds the kind 0x1FF while the loaded object has its element's own kind.
    // Bringing the source into line first lets the byte comparison cover all the other values.
    basic->SetIdent(TQL_OType::QLOT_DrawLog);
    TQuarvoStream expected, second;
    element->SaveQuarvoClassToStream(expected);
    loaded->SaveQuarvoClassToStream(second);
    EXPECT_EQ(second.Bytes(), expected.Bytes());
}

TEST_F(GraphicBasicTest, ThePositionPageKeysAreRegistered) {
    for (const char* name : {"TQFrame_BasicRectPos", "TQFrame_SimpeGroupPos", "TQFrame_ComplexGroupPos"}) {
        const TQ_QuarvoClass key = FindFrameKeyClass(QLatin1String(name));
        // Stops the test here on a null key, because the next line calls through it.
        ASSERT_NE(key, nullptr) << name;
        EXPECT_TRUE(key->InheritsFrom(TQClass_GraphicBasic::Class())) << name;
        // A key that is found must not also stand among the names a page registration is still
        // waiting for.
        for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
    }
}

} // namespace
} // namespace quarvo::test
