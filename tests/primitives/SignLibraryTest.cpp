// The vector signs (points, draw commands, basic signs), the sign libraries with their file and older form, and the
// sign registry: its lookups with and without a loaded library, the default library and the start-up.
#include "primitives/ui/QuarvoColorDialog.h"
#include "primitives/TSGN_SgnReg.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_GraphicSign.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/QuarvoSignLibrarySources.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"
#include "runtime/QuarvoLayerSignParts.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/SignBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A library of signs given as (number, name, type, back colour).
struct TTestSign {
    // Sixteen bits without a sign, so 40000 fits here although a signed 16-bit lookup cannot name
    // it.
    quint16 Number;
    const char* Name;
    TSgnDrawType Type;
    // The low byte is red, the middle one green and the high one blue, so 0x00FFFF is yellow and
    // 0xFF0000 is blue.
    TColor Back;
};
// Builds the library in memory only. The tables come last because they are made from the signs
// already in the list; a sign added after this call is not covered by them.
std::unique_ptr<TQClass_SignLib> MakeLibrary(const QString& ADescriptor, std::initializer_list<TTestSign> ASigns) {
    auto lib = CreateRoot<TQClass_SignLib>();
    lib->SetDescriptor(ADescriptor);
    lib->SetDisplayName(ADescriptor + QStringLiteral(" signs"));
    for (const TTestSign& s : ASigns) {
        TQClass_BasicSign* sign = lib->Signs()->AddSign();
        sign->SetSignNumber(s.Number);
        sign->SetSignName(QString::fromLatin1(s.Name));
        sign->SetSignType(s.Type);
        sign->SetBKColor(s.Back);
        // One command in the first filled list gives each sign something to draw, so HasCommands
        // holds for it.
        sign->GetCommands(0, true)->AddCommand(TSymDrawType::SymCircle)->Points()->AddPoint(50, 50);
    }
    // With false a repeated number is accepted. ThreeSigns depends on this, as it uses 5 twice;
    // with true the same list raises an error.
    lib->CreateNumberIdxTab(false);
    lib->CreateColorTab();
    lib->CreateUniqueColorTab();
    return lib;
}

// Writes the library as "<descriptor>.SGN" into AFolder with the registry's StoreSignLib.
void StoreLibrary(std::unique_ptr<TQClass_SignLib> ALib, const QString& AFolder) {
    // A registry local to this function, so the library reaches the test's own registry only by
    // way of the file.
    TSGN_SgnReg registry;
    // Taken before the library is moved into the registry, since ALib can no longer be asked
    // afterwards.
    const QString descriptor = ALib->Descriptor();
    registry.RefreshSignLib(descriptor, std::move(ALib));
    // The path is plain concatenation, so AFolder must end with a slash.
    registry.StoreSignLib(descriptor, AFolder + descriptor + QStringLiteral(".SGN"));
}

// Three signs: two numbered 5, two of them on one background colour.
std::unique_ptr<TQClass_SignLib> ThreeSigns(const QString& ADescriptor) {
    // The signs stand at indexes 0, 1 and 2. Looking up number 5 gives "First", and the colours
    // reduce to two, because "Third" shares the colour of "First".
    return MakeLibrary(ADescriptor, {{5, "First", TSgnDrawType::Sgn4, 0x00FFFF},
                                     {5, "Second", TSgnDrawType::Sgn12a, 0x00FF00},
                                     {7, "Third", TSgnDrawType::SgnAddA, 0x00FFFF}});
}

// Adds nothing to the base. The tests that use it work on objects in memory and need neither a
// folder nor a registry.
class VectorSignTest : public QuarvoTest {};

// A system library folder that the configuration names; the global registry is the test's.
class SignRegistryTest : public QuarvoTest {
protected:
    // The folder must exist and be configured before a test stores or loads a library, so all of
    // it happens here and not in the tests.
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        // The trailing slash matters, as the tests append file names directly to this string.
        Folder = FTemp.path() + QStringLiteral("/SYSLIB/");
        QDir().mkpath(Folder);
        UseSystemLibraryFolder(Folder);
    }
    // Some tests hand a registry over to the global pointer with release(), and this call is what
    // frees it. It also runs after tests that installed none.
    void TearDown() override {
        FreeSignRegistry();
        QuarvoTest::TearDown();
    }
    // Created on first use, when the folder is already configured. Tests that install a global
    // registry do not call this and so work with a single registry.
    TSGN_SgnReg& Registry() {
        if (!FRegistry) FRegistry = std::make_unique<TSGN_SgnReg>();
        return *FRegistry;
    }

    // Deletes the folder with its files on destruction. It is declared before FRegistry, so the
    // registry is destroyed first, while the folder still exists.
    QTemporaryDir FTemp;
    QString Folder;
    std::unique_ptr<TSGN_SgnReg> FRegistry;
};

} // namespace

// ---- points, draw commands, signs ----

TEST_F(VectorSignTest, PointListsAnswerZeroAndIgnoreWritesOutsideTheList) {
    // The list holds (1,10), (2,20) and (3,30). Indexes start at 0, so GetY(2) is 30 and index 5
    // lies outside.
    auto points = CreateRoot<TQClass_IntPoints2D>();
    for (int i = 1; i <= 3; ++i) points->AddPoint(i, 10 * i);
    EXPECT_EQ(points->GetX(5), 0);
    EXPECT_EQ(points->GetY(-1), 0);
    // A write outside the list is dropped. It must neither raise an error nor lengthen the list,
    // which is why the count is checked again below.
    points->SetY(5, 7);
    points->SetX(-1, 7);
    EXPECT_EQ(points->Count(), 3);
    EXPECT_EQ(points->GetY(2), 30);
    points->SetX(2, 99);
    EXPECT_EQ(points->GetX(2), 99);
}

TEST_F(VectorSignTest, RotateLineNormalisesTheDirection) {
    struct Case {
        TRect Line, Expected;
    };
    // Only level lines are ordered by X. For a slanting line Y alone decides, so the last case
    // keeps its start at X 8 although its end is at X 2.
    const Case cases[] = {
        {{10, 50, 2, 50}, {2, 50, 10, 50}}, // horizontal: smaller X first
        {{4, 30, 4, 10}, {4, 10, 4, 30}},   // vertical: smaller Y first
        {{8, 40, 2, 10}, {2, 10, 8, 40}},   // first Y greater: swapped
        {{8, 10, 2, 40}, {8, 10, 2, 40}},   // first Y smaller: unchanged
    };
    for (const Case& c : cases) {
        auto command = CreateRoot<TQClass_BasicDrawCommand>();
        command->SetCommandType(TSymDrawType::SymLine);
        command->Points()->AddPoint(c.Line.Left, c.Line.Top);
        command->Points()->AddPoint(c.Line.Right, c.Line.Bottom);
        command->RotateLine();
        // The extra parentheses round the TRect are needed: the macro would otherwise take the
        // commas inside the braces as separators between its arguments.
        EXPECT_EQ((TRect{command->X1(), command->Y1(), command->X2(), command->Y2()}), c.Expected)
            << c.Line.Left << "," << c.Line.Top << " - " << c.Line.Right << "," << c.Line.Bottom;
    }
}

// Keyword numbers start at 1, which leaves 0 free to mean "not a keyword"; an empty text and an
// unknown word both give it.
TEST_F(VectorSignTest, DrawCommandKeywordsAreNumberedWithoutRegardToCase) {
    EXPECT_EQ(DrawCommandKeywordIndex(QStringLiteral("fullpie")), 12);
    EXPECT_EQ(DrawCommandKeywordIndex(QStringLiteral("Ellipse")), 1);
    EXPECT_EQ(DrawCommandKeywordIndex(QStringLiteral("FULLCIRCLE")), 14);
    EXPECT_EQ(DrawCommandKeywordIndex(QString()), 0);
    EXPECT_EQ(DrawCommandKeywordIndex(QStringLiteral("Polygon")), 0);
    EXPECT_EQ(DrawCommandKeywordType(6), TSymDrawType::SymPoly);
    // A number beyond the keywords gives SymNull and no error, so a caller has to test for that
    // value.
    EXPECT_EQ(DrawCommandKeywordType(15), TSymDrawType::SymNull);
    EXPECT_TRUE(DrawCommandKeywordFilled(7));
    EXPECT_FALSE(DrawCommandKeywordFilled(6));
}

// GetCommands takes a list index from 0 to 2 and a flag: true selects the filled set, false the
// empty one. Index 3 answers null, so a result for an unchecked index must be tested before use.
TEST_F(VectorSignTest, ASignHasThreeListsInEachSetAndKeepsThemThroughTheStream) {
    auto sign = CreateRoot<TQClass_BasicSign>();
    EXPECT_EQ(sign->FillDrawCommandsSet()->Count(), 3);
    EXPECT_EQ(sign->EmptyDrawCommandsSet()->Count(), 3);
    EXPECT_EQ(sign->SignHWide(), 100);
    EXPECT_EQ(sign->BKColor(), 0xFFFFFFu);
    EXPECT_EQ(sign->SignType(), TSgnDrawType::SgnInvalid);
    EXPECT_FALSE(sign->HasCommands());
    EXPECT_EQ(sign->GetCommands(3, true), nullptr);
    // An arc with the four points (0,0), (1,-1), (2,-2) and (3,-3). The fourth is read back as X4
    // = 3 and Y4 = -3, which also shows that negative coordinates survive.
    TQClass_BasicDrawCommand* arc = sign->GetCommands(2, false)->AddCommand(TSymDrawType::SymArc);
    for (int i = 0; i < 4; ++i) arc->Points()->AddPoint(i, -i);
    sign->DrawExt()->SetRect(TRect{1, 2, 3, 4});
    EXPECT_TRUE(sign->HasCommands());

    TQuarvoStream stream;
    sign->SaveQuarvoClassToStream(stream);
    // Writing leaves the position at the end of the data, so it is set back before reading.
    stream.SetPosition(0);
    auto again = CreateRoot<TQClass_BasicSign>();
    again->LoadQuarvoClassFromStream(stream);
    // A new sign already owns three lists in each set. A load that appended the stored ones to
    // them would give six here.
    EXPECT_EQ(again->FillDrawCommandsSet()->Count(), 3);
    // The fatal form of the check, because the next line fetches command 0, which exists only if
    // the count is right.
    ASSERT_EQ(again->GetCommands(2, false)->Count(), 1);
    const TQClass_BasicDrawCommand* read = again->GetCommands(2, false)->Command(0);
    EXPECT_EQ(read->CommandType(), TSymDrawType::SymArc);
    EXPECT_EQ(read->X4(), 3);
    EXPECT_EQ(read->Y4(), -3);
    EXPECT_EQ(again->DrawExt()->Rect(), (TRect{1, 2, 3, 4}));
}

// Sign coordinates grow upwards while image rows grow downwards. The square from (0,0) to (50,50)
// therefore covers the rows 50 to 100 of the image, and the pixel (25,75) lies inside it.
TEST_F(VectorSignTest, ACellIsDrawnInTheSignColourOnTheBackColourWithYUpwards) {
    auto sign = CreateRoot<TQClass_BasicSign>();
    // a filled square in the lower left quarter of the cell
    TQClass_BasicDrawCommand* square = sign->GetCommands(0, true)->AddCommand(TSymDrawType::SymRectangle);
    square->Points()->AddPoint(0, 0);
    square->Points()->AddPoint(50, 50);
    QImage image(100, 100, QImage::Format_RGB32);
    // Black is neither of the two colours passed in, so a pixel the cell leaves unpainted would
    // fail the checks.
    image.fill(Qt::black);
    {
        // The block ends the painter before the pixels are read, so that drawing on the image is
        // finished by then.
        QPainter painter(&image);
        // The back colour comes before the sign colour: 0x00FFFF gives the yellow ground and
        // 0xFF0000 the blue square.
        PaintBasicSignCell(painter, QRectF(0, 0, 100, 100), *sign, 0x00FFFF, 0xFF0000);
    }
    EXPECT_EQ(image.pixelColor(25, 75), QColor(0, 0, 255));   // the sign colour below
    EXPECT_EQ(image.pixelColor(25, 25), QColor(255, 255, 0)); // the back colour above
    EXPECT_EQ(image.pixelColor(75, 75), QColor(255, 255, 0));
}

// ---- the library ----

TEST_F(VectorSignTest, ALibraryKeepsTheFirstSignOfANumberAndBuildsItsColourTables) {
    // The numbers 5, 5 and 7 stand at the indexes 0, 1 and 2, which the lookups below rely on.
    auto lib = ThreeSigns(QStringLiteral("TEST"));
    EXPECT_EQ(lib->GetSignByNumber(5)->SignName(), QStringLiteral("First"));
    EXPECT_EQ(lib->GetSignNameByIndex(1), QStringLiteral("Second"));
    EXPECT_EQ(lib->GetSignIndexByNumber(7), 2);
    // The answer for a missing number is 0, the same as for the first sign, so this result cannot
    // tell the two apart. GetSignByNumber can, since it answers null.
    EXPECT_EQ(lib->GetSignIndexByNumber(99), 0);
    EXPECT_EQ(lib->GetSignByNumber(99), nullptr);
    // Index 3 is the first one past the end. Lookups by index answer -1 or an empty name there and
    // do not raise.
    EXPECT_EQ(lib->GetSignNumberByIndex(3), -1);
    EXPECT_EQ(lib->GetSignNameByIndex(-1), QString());
    // Names are compared without regard to case. An unknown name gives -1, unlike an unknown
    // number, which gives 0.
    EXPECT_EQ(lib->GetSignIndexByName(QStringLiteral("third")), 2);
    EXPECT_EQ(lib->GetSignIndexByName(QStringLiteral("Fourth")), -1);
    // Colors has one entry for each sign, repeats included, under the sign's name.
    ASSERT_EQ(lib->Colors()->Count(), 3);
    EXPECT_EQ(lib->Colors()->GetColorName(1), QStringLiteral("Second"));
    // A colour that occurs again is left out, and the entry keeps the name of its first sign:
    // yellow under "First", green under "Second", and nothing for "Third".
    ASSERT_EQ(lib->UniqueColors()->Count(), 2);
    EXPECT_EQ(lib->UniqueColors()->GetColorName(0), QStringLiteral("First"));
    EXPECT_EQ(lib->UniqueColors()->GetColor(1), 0x00FF00u);
    // the text import asks for unique numbers
    const QString error = ErrorText([&] { lib->CreateNumberIdxTab(true); });
    EXPECT_TRUE(error.contains(GetTextFmt(1616, {5}))) << error.toStdString();
}

// A number is stored without a sign but looked up as a signed 16-bit value, so numbers above 32767
// cannot be reached by number.
TEST_F(VectorSignTest, NumbersAboveTheSigned16BitRangeAreFoundByIndexAndNameOnly) {
    auto lib = MakeLibrary(QStringLiteral("BIG"),
                           {{1, "Small", TSgnDrawType::Sgn4, 0}, {40000, "Large", TSgnDrawType::Sgn4, 0}});
    // The cast turns 40000 into 40000 - 65536 = -25536, which matches no stored number.
    EXPECT_EQ(lib->GetSignByNumber(qint16(quint16(40000))), nullptr);
    EXPECT_EQ(lib->GetSignNumberByIndex(1), 40000);
    EXPECT_EQ(lib->GetSignIndexByName(QStringLiteral("Large")), 1);
}

TEST_F(SignRegistryTest, AStoredLibraryLoadsOnceUnderEitherCaseAndDumpsAsAClassFile) {
    // The file is written under the capital spelling, while the first load below asks for it in
    // small letters.
    StoreLibrary(ThreeSigns(QStringLiteral("QUARDEF")), Folder);
    Registry().LoadSignLib(QStringLiteral("quardef"), false);
    Registry().LoadSignLib(QStringLiteral("QUARDEF"), false);
    EXPECT_EQ(Registry().LoadedSignLibCount(), 2); // the built-in library and this one
    // The loaded library carries the spelling of the first request, not the one stored in the
    // file. That it is still "quardef" shows that the second request found it loaded and did not
    // read it again.
    EXPECT_EQ(Registry().FindSignLibrary(QStringLiteral("QUARDEF"))->Descriptor(), QStringLiteral("quardef"));
    EXPECT_EQ(Registry().GetSignByNumber(QStringLiteral("QUARDEF"), 5)->SignName(), QStringLiteral("First"));
    EXPECT_EQ(Registry().GetColorTable(QStringLiteral("Quardef")).Count(), 3);
    EXPECT_EQ(Registry().GetUniqueColorCount(QStringLiteral("QUARDEF")), 2);
    EXPECT_EQ(Registry().GetSignTypeByNumber(QStringLiteral("QUARDEF"), 7), int(TSgnDrawType::SgnAddA));
    // The start values differ from the expected results 0x00FFFF and 0, so both variables must
    // really be written for the checks to pass.
    TColor back = 0, sign = 1;
    EXPECT_TRUE(Registry().GetSignDefaultColors(QStringLiteral("QUARDEF"), 7, back, sign));
    EXPECT_EQ(back, 0x00FFFFu);
    EXPECT_EQ(sign, 0u);

    // The file is read a second time by a script outside the C++ stream classes, so an error made
    // alike in writing and reading would still show up.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"),
                  Folder + QStringLiteral("QUARDEF.SGN")});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("header old-id=1607 id=\"Quarvo20-SGNLIB\" version=2.2"));
    // Gives the index of the first line that starts with the text, leading blanks ignored, or -1
    // if there is none.
    auto lineOf = [&](const QString& AStart) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed().startsWith(AStart)) return i;
        return -1;
    };
    const int lib = lineOf(QStringLiteral("node ident=0 class=976"));
    const int signs = lineOf(QStringLiteral("node ident=3 class=975"));
    const int first = lineOf(QStringLiteral("node ident=0 class=973"));
    EXPECT_GE(lib, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // The chain of strict comparisons also proves that both nodes were found: a missing one is -1
    // and cannot be greater than an index of 0 or more.
    EXPECT_GT(signs, lib);
    EXPECT_GT(first, signs);
}

TEST_F(SignRegistryTest, AnOlderLibraryConvertsWithThreeCommandListsInEachSet) {
    // Writes one draw command in the older form. The leading byte follows from the number of
    // values: 3 for four values, 5 for eight, 4 for any other number. The line below has four
    // values and gets 3, the polygon has five and gets 4.
    const auto shape = [](quint16 Class, std::initializer_list<qint16> Values) {
        OlderBytes body;
        body.U8(quint8(Values.size() == 8 ? 5 : (Values.size() == 4 ? 3 : 4)));
        for (qint16 v : Values) body.I16(v);
        return OlderBytes().Obj(Class, body).Bytes();
    };
    OlderBytes sign;
    sign.I16(12).Ansi("Gravel").U8(quint8(TSgnDrawType::Sgn4)).U32(0x80FFFF);
    // only the first list pair holds commands: a line (ellipse-class shape) and a polygon of two points
    sign.Coll({shape(1601, {10, 50, 2, 50})}).Coll({shape(1603, {2, 0, 0, -5, 7})});
    // The other two pairs are written as absent. After conversion they must still be there as
    // empty lists and not as null.
    for (int n = 1; n < 3; ++n) sign.None().None();
    sign.I16(0).I16(0).I16(100).I16(100);
    const QByteArray bytes = OlderBytes()
                                 .Obj(1607, OlderBytes()
                                                .RootHeader("Quarvo20-SGNLIB", 1, 0)
                                                .Desc9("OLDSGN")
                                                .Ansi("Older signs")
                                                .I32(0)
                                                .Coll({OlderBytes().Obj(1606, sign)}))
                                 .Bytes();
    QFile file(Folder + QStringLiteral("OLDSGN.SGN"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffered bytes, without which the registry could read an incomplete
    // file.
    file.close();

    Registry().LoadSignLib(QStringLiteral("OLDSGN"), false);
    const TQClass_SignLib* lib = Registry().FindSignLibrary(QStringLiteral("OLDSGN"));
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->DisplayName(), QStringLiteral("Older signs"));
    const TQClass_BasicSign* converted = lib->GetSignByNumber(12);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->SignName(), QStringLiteral("Gravel"));
    EXPECT_EQ(converted->BKColor(), 0x80FFFFu);
    EXPECT_EQ(converted->FillDrawCommandsSet()->Count(), 3);
    EXPECT_EQ(converted->EmptyDrawCommandsSet()->Count(), 3);
    ASSERT_EQ(converted->GetCommands(0, false)->Count(), 1);
    const TQClass_BasicDrawCommand* line = converted->GetCommands(0, false)->Command(0);
    EXPECT_EQ(line->CommandType(), TSymDrawType::SymLine);
    // The line still runs from X 10 to X 2: conversion keeps the stored direction and does not
    // apply RotateLine.
    EXPECT_EQ((TRect{line->X1(), line->Y1(), line->X2(), line->Y2()}), (TRect{10, 50, 2, 50}));
    ASSERT_EQ(converted->GetCommands(0, true)->Count(), 1);
    const TQClass_BasicDrawCommand* poly = converted->GetCommands(0, true)->Command(0);
    EXPECT_EQ(poly->CommandType(), TSymDrawType::SymPoly);
    EXPECT_EQ(poly->Points()->Count(), 2);
    EXPECT_EQ(poly->Y2(), 7);
    EXPECT_EQ(converted->GetCommands(1, true)->Count(), 0);
    // The string mode is shared state, so reading an older file must not leave it at another value
    // for the streams that follow.
    EXPECT_EQ(StreamStringMode, 3);
}

// ---- the registry ----

TEST_F(SignRegistryTest, AnUnloadedLibraryAnswersTheFixedValues) {
    // Needed for the colour checks, since the colour tables of an unloaded library are those of
    // the global palette.
    CreateDefaultColorPalette();
    const QString none = QStringLiteral("NOTHERE");
    TSGN_SgnReg& reg = Registry();
    EXPECT_FALSE(reg.FindSignLib(none));
    EXPECT_EQ(reg.GetSignCount(none), 0);
    EXPECT_EQ(reg.GetSignName(none, 0), QString());
    EXPECT_EQ(reg.GetSignIndexByName(none, QStringLiteral("x")), -1);
    // As in the library itself, an unknown number gives index 0 while an unknown name gives -1.
    EXPECT_EQ(reg.GetSignIndexByNumber(none, 1), 0);
    EXPECT_EQ(reg.GetSignByNumber(none, 1), nullptr);
    EXPECT_EQ(reg.GetSignNumberByIndex(none, 0), -1);
    EXPECT_EQ(reg.GetSignType(none, 0), TSgnDrawType::SgnNull);
    EXPECT_EQ(reg.GetSignTypeByNumber(none, 0), int(TSgnDrawType::SgnNull));
    // Compares addresses: the registry hands out the global palette itself and not a copy of equal
    // content.
    EXPECT_EQ(&reg.GetColorTable(none), QuarvoColorPalette);
    EXPECT_EQ(&reg.GetUniqueColorTable(none), QuarvoColorPalette);
    EXPECT_EQ(reg.GetColorCount(none), QuarvoColorPalette->Count());
    TColor back = 0, sign = 0;
    EXPECT_FALSE(reg.GetSignDefaultColors(none, 1, back, sign));
    FreeDefaultColorPalette();
    // without a global palette the tables are still there, empty
    EXPECT_EQ(reg.GetColorCount(none), 0);

    // the built-in library
    const QString builtIn = BuiltInSignLibDescriptor;
    // Present without any load call, as the registry brings this library along. The count is fatal
    // because the lines below read entry 0.
    ASSERT_EQ(reg.GetSignCount(builtIn), 1);
    EXPECT_EQ(reg.GetSignName(builtIn, 0), GetText(1617));
    EXPECT_EQ(reg.GetSignType(builtIn, 0), TSgnDrawType::SgnNull);
    EXPECT_EQ(reg.GetColorByIndex(builtIn, 0), 0xFFFFFFu);
    // an index outside a loaded library
    EXPECT_EQ(reg.GetSignType(builtIn, 4), TSgnDrawType::SgnNull);
}

TEST_F(SignRegistryTest, LoadFailuresAreReportedWithTheTableAndLeaveNothingLoaded) {
    StoreLibrary(ThreeSigns(QStringLiteral("QUARDEF")), Folder);
    QFile broken(Folder + QStringLiteral("BROKEN.SGN"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The length is passed because the data contains zero bytes, at which a plain C string would
    // end. The file for OTHER is one byte longer and carries another identifier.
    broken.write(QByteArray("\x47\x06\x0f\x00Quarvo20-SGNLIB\x02\x02\x01", 22));
    broken.close();
    QFile other(Folder + QStringLiteral("OTHER.SGN"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray("\x47\x06\x0f\x00Quarvo20-SYMLIB\x02\x02\x01\x00", 23));
    other.close();
    struct Case {
        const char* Descriptor;
        int Cause;
    };
    // Cause is the text number expected inside the message. Descriptors with path parts, a drive
    // prefix or only dots are reported like a missing file. For BROKEN the 0 means that just the
    // common message 1614 is checked.
    const Case cases[] = {{"MISSING", 3692}, {"../QUARDEF", 3692}, {"SYSLIB\\QUARDEF", 3692},
                          {"..", 3692},      {"C:QUARDEF", 3692},  {"OTHER", 1633},
                          {"BROKEN", 0}};
    for (const Case& c : cases) {
        const QString descriptor = QString::fromLatin1(c.Descriptor);
        const QString error = ErrorText([&] { Registry().LoadSignLib(descriptor, false); });
        EXPECT_TRUE(error.contains(GetTextFmt(1614, {descriptor}))) << c.Descriptor << ": " << error.toStdString();
        if (c.Cause == 3692) {
            EXPECT_TRUE(error.contains(QStringLiteral("does not exist"))) << error.toStdString();
        }
        if (c.Cause == 1633) {
            EXPECT_TRUE(error.contains(GetTextFmt(1633, {QStringLiteral("Quarvo20-SGNLIB")})));
        }
        EXPECT_FALSE(Registry().FindSignLib(descriptor)) << c.Descriptor;
        // With true the same failure gives no error, so the caller learns of it only by asking
        // FindSignLib afterwards.
        EXPECT_EQ(ErrorText([&] { Registry().LoadSignLib(descriptor, true); }), QString());
        EXPECT_FALSE(Registry().FindSignLib(descriptor)) << c.Descriptor;
    }
    // Fourteen failed attempts, two for each of the seven cases, leave just the built-in library.
    EXPECT_EQ(Registry().LoadedSignLibCount(), 1);
}

TEST_F(SignRegistryTest, TheListHoldsShortNamesAndTheDefaultFallsBackToQuardef) {
    StoreLibrary(ThreeSigns(QStringLiteral("QUARDEF")), Folder);
    StoreLibrary(ThreeSigns(QStringLiteral("OWN")), Folder);
    StoreLibrary(ThreeSigns(QStringLiteral("NINECHARS")), Folder);
    Registry().ReadSignList();
    // The list is in alphabetical order, not in the order of storing, and leaves out the name of
    // nine characters.
    EXPECT_EQ(Registry().SignLibList().CommaText(), QStringLiteral("OWN,QUARDEF"));
    // a longer name still loads when asked for
    Registry().LoadSignLib(QStringLiteral("NINECHARS"), false);
    EXPECT_TRUE(Registry().FindSignLib(QStringLiteral("ninechars")));

    const QString key = QStringLiteral("ChildWindows\\GRFMAIN");
    struct Case {
        const char* Value;
        const char* Expected;
    };
    // NINECHARS falls back although it is already loaded, so what counts is the list and not the
    // loaded libraries. "own" matches OWN and keeps its spelling. It comes last because the checks
    // after the loop expect it as the default.
    for (const Case& c : {Case{"NOPE", "QUARDEF"}, Case{"NINECHARS", "QUARDEF"}, Case{"own", "own"}}) {
        UserRegWriteString(key, QStringLiteral("UserPalOpt"), QStringLiteral("DefaultSignLIB"),
                           QString::fromLatin1(c.Value));
        Registry().InitializeDefaultSignTable();
        EXPECT_EQ(DefaultSignTable, QString::fromLatin1(c.Expected)) << c.Value;
        // The fallback is also written back to the user's settings: after "NOPE" the stored value
        // reads QUARDEF.
        EXPECT_EQ(UserRegReadString(key, QStringLiteral("UserPalOpt"), QStringLiteral("DefaultSignLIB"), QString()),
                  QString::fromLatin1(c.Expected));
    }
    // No line of this test loads OWN, so InitializeDefaultSignTable must have loaded the table it
    // chose.
    EXPECT_TRUE(Registry().FindSignLib(QStringLiteral("OWN")));
    // a new fill takes the default table
    auto fill = CreateRoot<TQClass_MergedSign>();
    EXPECT_EQ(fill->SignTab(), QStringLiteral("own"));
}

TEST_F(SignRegistryTest, RefreshAndUnloadReplaceTheLibrary) {
    StoreLibrary(ThreeSigns(QStringLiteral("QUARDEF")), Folder);
    Registry().LoadSignLib(QStringLiteral("QUARDEF"), false);
    // The library is filed under the name given here and not under its own descriptor "X". It
    // replaces the former one completely: one sign instead of three.
    Registry().RefreshSignLib(QStringLiteral("QUARDEF"),
                              MakeLibrary(QStringLiteral("X"), {{9, "Nine", TSgnDrawType::SgnAddB, 0}}));
    EXPECT_EQ(Registry().GetSignCount(QStringLiteral("QUARDEF")), 1);
    EXPECT_EQ(Registry().GetSignTypeByNumber(QStringLiteral("QUARDEF"), 9), int(TSgnDrawType::SgnAddB));
    EXPECT_FALSE(Registry().FindSignLib(QStringLiteral("X")));
    // Unloading ignores case and drops the library from memory only; its file stays on disk.
    Registry().UnLoadSignLib(QStringLiteral("quardef"));
    EXPECT_FALSE(Registry().FindSignLib(QStringLiteral("QUARDEF")));
    EXPECT_TRUE(QFile::exists(Folder + QStringLiteral("QUARDEF.SGN")));
    // storing an unloaded library writes nothing
    Registry().StoreSignLib(QStringLiteral("QUARDEF"), Folder + QStringLiteral("COPY.SGN"));
    EXPECT_FALSE(QFile::exists(Folder + QStringLiteral("COPY.SGN")));
}

TEST_F(SignRegistryTest, TheDefaultColoursOfAGraphicSignComeFromTheColourTableOfItsMainSign) {
    // Must exist before the cases are built, because the one with an unloaded table reads its
    // expected colour from this palette.
    CreateDefaultColorPalette();
    Registry().RefreshSignLib(QStringLiteral("TEST"), MakeLibrary(QStringLiteral("TEST"),
                                                                  {{5, "First", TSgnDrawType::Sgn4, 0x0000FF},
                                                                   {7, "Second", TSgnDrawType::Sgn4, 0x00FF00}}));
    struct TCase {
        const char* Name;
        const char* Table;
        quint16 MainSign;
        TQLBT_FillType Type;
        TColor Back;
    };
    // a number the table lacks stands at index 0, as does every number of a table that is not loaded
    for (const TCase& c : {TCase{"its own sign", "TEST", 7, TQLBT_FillType::FTQL_Vector, 0x00FF00},
                           TCase{"a missing number", "TEST", 99, TQLBT_FillType::FTQL_Vector, 0x0000FF},
                           TCase{"a table not loaded", "NOTHERE", 7, TQLBT_FillType::FTQL_Vector,
                                 QuarvoColorPalette->GetColor(0)},
                           TCase{"a brush", "TEST", 7, TQLBT_FillType::FTQL_Brush, 0xFFFFFF}}) {
        // Adds the name of the case to the message of a failing check, which in a loop would
        // otherwise not show which case it was.
        SCOPED_TRACE(c.Name);
        auto sign = CreateRoot<TQClass_GraphicSign>();
        sign->SignDefs()->SetSignTab(QString::fromLatin1(c.Table));
        sign->SignDefs()->SetSignType(c.Type);
        // Despite its name SetIndex receives the sign number here: 7 leads to the second sign, at
        // index 1, and so to 0x00FF00.
        sign->SignDefs()->MainSign(1)->SetIndex(c.MainSign);
        // The expected sign colour is 0 in all cases, so starting at 1 shows that it is set even
        // for a brush or an unloaded table.
        TColor back = 1, signColor = 1;
        Registry().GetDefaultSignColors(*sign, back, signColor);
        EXPECT_EQ(back, c.Back);
        EXPECT_EQ(signColor, 0u);
    }
    FreeDefaultColorPalette();
}

TEST_F(SignRegistryTest, TheFreeFunctionsGoThroughTheInstalledRegistry) {
    StoreLibrary(ThreeSigns(QStringLiteral("QUARDEF")), Folder);
    // No load call follows, yet QUARDEF is found below, so creating the registry loads the default
    // library. Its file therefore has to be stored first.
    CreateSignRegistry();
    ASSERT_NE(SignRegistry(), nullptr);
    EXPECT_TRUE(FindSignLib(QStringLiteral("QUARDEF")));
    EXPECT_EQ(SignTypeByNumber(QStringLiteral("QUARDEF"), 7), int(TSgnDrawType::SgnAddA));
    EXPECT_EQ(GetSignIndexByNumber(QStringLiteral("QUARDEF"), 99), 0);
    EXPECT_EQ(GetSignNumberByIndex(QStringLiteral("QUARDEF"), 9), -1);
    const QString error = ErrorText([] { LoadSignLib(QStringLiteral("MISSING"), false); });
    EXPECT_TRUE(error.contains(GetTextFmt(1614, {QStringLiteral("MISSING")}))) << error.toStdString();
    // Frees the registry and also clears the global pointer, so that the second call in TearDown
    // finds nothing left to free.
    FreeSignRegistry();
    EXPECT_EQ(QuarvoSignRegistry, nullptr);
}

TEST_F(SignRegistryTest, TheSourcesOfTheDefaultLibraryReadAndRejectBadCommands) {
    auto lib = SignLibFromSource(QJsonDocument::fromJson(R"({"descriptor": "SRC", "signs": [
        {"number": 3, "name": "Gravel", "type": "Sgn4", "back": "#FF8000",
         "commands": ["Circle 25 25 12", "FullCircle 75 70 4", "Line 10 50 2 50"]}]})")
                                     .object());
    const TQClass_BasicSign* sign = lib->GetSignByNumber(3);
    ASSERT_NE(sign, nullptr);
    // The source writes red first, as in "#FF8000", while TColor holds red in the low byte, hence
    // 0x0080FF.
    EXPECT_EQ(sign->BKColor(), 0x0080FFu);
    // The keyword decides the set: Circle and Line go to the empty one, FullCircle to the filled
    // one. The line is thus command 1 here although it is third in the source.
    ASSERT_EQ(sign->GetCommands(0, false)->Count(), 2);
    EXPECT_EQ(sign->GetCommands(0, false)->Command(0)->X2(), 12); // the radius
    EXPECT_EQ(sign->GetCommands(0, false)->Command(1)->X1(), 2);  // the line normalised
    EXPECT_EQ(sign->GetCommands(0, true)->Count(), 1);
    // In turn: a circle without a radius, an unknown keyword, an unknown sign type, a number used
    // twice, and a descriptor of eleven characters given without signs.
    for (const char* bad :
         {R"({"descriptor": "SRC", "signs": [{"number": 1, "type": "Sgn4", "commands": ["Circle 1 2"]}]})",
          R"({"descriptor": "SRC", "signs": [{"number": 1, "type": "Sgn4", "commands": ["Blob 1 2"]}]})",
          R"({"descriptor": "SRC", "signs": [{"number": 1, "type": "Sgn9"}]})",
          R"({"descriptor": "SRC", "signs": [{"number": 1, "type": "Sgn4"}, {"number": 1, "type": "Sgn4"}]})",
          R"({"descriptor": "TOOLONGNAME"})"})
        EXPECT_ANY_THROW(SignLibFromSource(QJsonDocument::fromJson(bad).object())) << bad;
}

TEST_F(SignRegistryTest, AdditionalSignsOfTheLibraryOverlayTheLayerSign) {
    auto registry = std::make_unique<TSGN_SgnReg>();
    registry->RefreshSignLib(QStringLiteral("TSTLIB"),
                             MakeLibrary(QStringLiteral("TSTLIB"), {{1, "Main", TSgnDrawType::Sgn4, 0},
                                                                    {3, "Add A", TSgnDrawType::SgnAddA, 0},
                                                                    {4, "Add B", TSgnDrawType::SgnAddB, 0}}));
    // The layer code takes no registry argument, so it is installed globally. After release() the
    // global pointer owns it, and TearDown frees it.
    QuarvoSignRegistry = registry.release();
    // All parts get the same intensity and share, so only the type of the sign can decide between
    // main and additional.
    const auto part = [](int ASign) {
        auto p = std::make_unique<TWBO_GA>();
        p->SignNo1 = ASign;
        p->Intensity = 10;
        p->OriZahl = 10;
        return p;
    };
    TWBO_GAnteile parts;
    // The main sign stands between the two additional ones, so the split cannot depend on
    // position. The additional signs keep their order, 3 before 4.
    for (int sign : {3, 1, 4}) parts.AddAnteil(part(sign));
    TLayerSign sign;
    TQClass_QuarvoObjectGraphics::LAYERS_LayerSignFromParts(parts, QStringLiteral("tstlib"),
                                                            TLayerSignType::dlogst_auto, sign);
    // Fatal, as are the other count checks like it, because the entries read next are filled only
    // up to this count.
    ASSERT_EQ(sign.MainSignsC, 1);
    EXPECT_EQ(sign.MainSigns[0].Index, 1);
    ASSERT_EQ(sign.AddSignsC, 2);
    EXPECT_EQ(sign.AddSigns[0], 3);
    EXPECT_EQ(sign.AddSigns[1], 4);
    // the same parts under a library that is not loaded: every sign is a main sign
    TLayerSign plain;
    TQClass_QuarvoObjectGraphics::LAYERS_LayerSignFromParts(parts, QStringLiteral("NONE"), TLayerSignType::dlogst_auto,
                                                            plain);
    EXPECT_EQ(plain.AddSignsC, 0);
    EXPECT_EQ(plain.MainSignsC, 3);
}

TEST_F(SignRegistryTest, TheSignBoxListsAndDrawsTheSignsAndColoursOfALoadedLibrary) {
    auto registry = std::make_unique<TSGN_SgnReg>();
    auto lib = ThreeSigns(QStringLiteral("TSTLIB"));
    // sign 7 fills its cell with a rectangle in red
    TQClass_BasicSign* third = lib->GetSignByNumber(7);
    third->SetSYColor(0x0000FF);
    TQClass_BasicDrawCommand* square = third->GetCommands(0, true)->AddCommand(TSymDrawType::SymRectangle);
    // The two corners span the whole sign area of 100 by 100, so the centre of the drawn cell must
    // show the sign colour.
    square->Points()->AddPoint(0, 0);
    square->Points()->AddPoint(100, 100);
    registry->RefreshSignLib(QStringLiteral("TSTLIB"), std::move(lib));
    QuarvoSignRegistry = registry.release();

    const TSignTables tables{QStringLiteral("tstlib"), QString(), QStringLiteral("TSTLIB")};
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsVector, tables), 3);
    EXPECT_EQ(SignEntrySource->EntryName(TSignStyle::sbsVector, tables, 1), QStringLiteral("Second"));
    EXPECT_EQ(SignEntrySource->IndexOfName(TSignStyle::sbsVector, tables, QStringLiteral("third")), 2);
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsColor, tables), 3);
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsUniqueColor, tables), 2);
    EXPECT_EQ(SignEntrySource->ColorOfEntry(TSignStyle::sbsUniqueColor, tables, 1), 0x00FF00u);
    // A table that is not loaded counts as empty, so a box on it lists nothing and raises no
    // error.
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsVector, {QStringLiteral("NONE"), QString(), QString()}), 0);

    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        // Entry 2 is sign number 7, the one given the red rectangle above. Its centre in a cell of
        // 40 by 20 is the pixel (20,10).
        DrawPaletteCell(&painter, TSignStyle::sbsVector, tables, 2, true, QRect(0, 0, 40, 20));
    }
    EXPECT_EQ(image.pixelColor(20, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0)); // the swatch stays inside the cell
}

// ---- start-up ----

class SignLibraryStartTest : public SystemLibraryTest {};

TEST_F(SignLibraryStartTest, TheSystemLibraryStartsTheRegistryWithItsDefaultLibrary) {
    LoadSystemLibrary(false);
    TSGN_SgnReg* registry = SignRegistry();
    ASSERT_NE(registry, nullptr);
    // IndexOf gives a negative value for a missing name, so 0 or more means that the library is
    // listed.
    EXPECT_GE(registry->SignLibList().IndexOf(QStringLiteral("QUARDEF")), 0);
    EXPECT_TRUE(registry->FindSignLib(QStringLiteral("QUARDEF")));
    EXPECT_GT(registry->GetSignCount(QStringLiteral("QUARDEF")), 8);
    EXPECT_EQ(DefaultSignTable, QStringLiteral("QUARDEF"));
    const int gravel = registry->GetSignIndexByName(QStringLiteral("QUARDEF"), QStringLiteral("Gravel"));
    // Fatal because the index is used in the next line, where the sign found is dereferenced.
    ASSERT_GE(gravel, 0);
    EXPECT_TRUE(registry->FindSignLibrary(QStringLiteral("QUARDEF"))->GetSignByIndex(gravel)->HasCommands());
    // Frees the sign registry together with the system library, so no separate FreeSignRegistry
    // call is needed.
    FreeSystemLibrary();
    EXPECT_EQ(QuarvoSignRegistry, nullptr);
}

TEST_F(SignLibraryStartTest, WithoutTheDefaultLibraryTheStartFails) {
    // Removing fails if the file is absent, so this also proves that the library was there and
    // that its loss alone causes the error below.
    ASSERT_TRUE(QFile::remove(SyslibFolder + QStringLiteral("QUARDEF.SGN")));
    const QString error = ErrorText([] { LoadSystemLibrary(false); });
    // The message must carry both parts: the cause, that the file does not exist, and the name of
    // the table that could not be loaded.
    EXPECT_TRUE(error.contains(QStringLiteral("does not exist"))) << error.toStdString();
    EXPECT_TRUE(error.contains(GetTextFmt(1614, {QStringLiteral("QUARDEF")}))) << error.toStdString();
    // A failed start must not leave a registry behind that lacks its default library.
    EXPECT_EQ(QuarvoSignRegistry, nullptr);
    // Still called after the failed start, to release whatever was set up before the error.
    FreeSystemLibrary();
}
