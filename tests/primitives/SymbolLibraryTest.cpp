// The symbol libraries with their file and older form, the symbol registry with its built-in libraries, the symbols
// of the elements and their preparation from log pictures, the symbol entries of the sign box and the start-up.
#include "primitives/ui/QuarvoColorDialog.h"
#include "primitives/TSGN_SymReg.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_GraphicSign.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/QuarvoSignLibrarySources.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "support/StreamRoundTrip.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_Record.h"
#include "ui/controls/SignBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Symbols 3 "Cross" (two lines), 3 "Again" and 9 "Dot" (a filled circle).
std::unique_ptr<TQClass_SymbolLib> TestSymbols(const QString& ADescriptor) {
    // The caller chooses the descriptor, so the same three symbols can be stored under different
    // file names.
    auto lib = CreateRoot<TQClass_SymbolLib>();
    lib->SetDescriptor(ADescriptor);
    lib->SetDisplayName(QStringLiteral("Test symbols"));
    TQClass_BasicSymbol* cross = lib->AddSymbol(3, QStringLiteral("Cross"));
    // Each rectangle only carries the two ends of a line: the first gives (0,0) to (100,100), the
    // second (0,100) to (100,0), which together form the cross.
    for (const TRect& r : {TRect{0, 0, 100, 100}, TRect{0, 100, 100, 0}}) {
        TQClass_BasicDrawCommand* line = cross->EmptyDrawCommands()->AddCommand(TSymDrawType::SymLine);
        line->Points()->AddPoint(r.Left, r.Top);
        line->Points()->AddPoint(r.Right, r.Bottom);
    }
    // The second symbol with number 3 takes index 1. It still counts and has a name, but a lookup
    // by number has to stop at "Cross" on index 0.
    lib->AddSymbol(3, QStringLiteral("Again"));
    TQClass_BasicDrawCommand* dot =
        lib->AddSymbol(9, QStringLiteral("Dot"))->FillDrawCommands()->AddCommand(TSymDrawType::SymCircle);
    // Points are read back by position: the second one, (40,0), is what X2 returns as 40 after a
    // reload.
    dot->Points()->AddPoint(50, 50);
    dot->Points()->AddPoint(40, 0);
    // With false the double number 3 is accepted; with true this call would raise and no test
    // could use the library.
    lib->CreateNumberIdxTab(false);
    return lib;
}

// Writes the library through a short-lived registry of its own, so the registry under test has to
// get it from the file. AFolder must end with a slash, because the file name is appended directly.
void StoreSymbols(std::unique_ptr<TQClass_SymbolLib> ALib, const QString& AFolder) {
    TSGN_SymReg registry;
    // The descriptor is copied before the move, since ALib is null once the registry has taken it
    // over.
    const QString descriptor = ALib->Descriptor();
    registry.RefreshSymbolLib(descriptor, std::move(ALib));
    registry.StoreSymbolLib(descriptor, AFolder + descriptor + QStringLiteral(".SYM"));
}

// The function has to return void because ASSERT_TRUE leaves it with a plain return. A failed open
// therefore marks the test as failed but does not stop the caller. The file is flushed and closed
// when the QFile goes out of scope.
void WriteFile(const QString& AFileName, const QByteArray& ABytes) {
    QFile file(AFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
}

// Gives each test a temporary library folder of its own, deleted with the fixture, so files
// written by one test are not seen by another.
class SymbolRegistryTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        // The trailing slash is part of the value, as the tests append bare file names to it.
        Folder = FTemp.path() + QStringLiteral("/SYSLIB/");
        QDir().mkpath(Folder);
        // From here on a descriptor such as GOOD is looked up as GOOD.SYM in this folder.
        UseSystemLibraryFolder(Folder);
    }

    QTemporaryDir FTemp;
    QString Folder;
    // Constructed together with the fixture, before SetUp sets the folder. Its four built-in
    // libraries therefore cannot depend on the files there.
    TSGN_SymReg Registry;
};

} // namespace

// ---- libraries and the registry ----

TEST_F(SymbolRegistryTest, AStoredLibraryReloadsThroughTheRegistryKeepingTheFirstSymbolOfANumber) {
    StoreSymbols(TestSymbols(QStringLiteral("TSTSYM")), Folder);
    QFile file(Folder + QStringLiteral("TSTSYM.SYM"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Quarvo20-SYMLIB"));
    file.close();

    // The file is named TSTSYM.SYM, so loading by the lower-case name also checks that the file
    // and the loaded library are found whatever the case.
    Registry.LoadSymbolLib(QStringLiteral("tstsym"), false);
    const TQClass_SymbolLib* lib = Registry.FindSymbolLib(QStringLiteral("TSTSYM"));
    ASSERT_NE(lib, nullptr);
    // The loaded library takes the spelling used in the load call, not the upper-case one it was
    // stored with.
    EXPECT_EQ(lib->Descriptor(), QStringLiteral("tstsym"));
    EXPECT_EQ(lib->DisplayName(), QStringLiteral("Test symbols"));
    // Both symbols numbered 3 are counted, although only the first can be reached by its number.
    EXPECT_EQ(Registry.GetSymbolCount(QStringLiteral("TSTSYM")), 3);
    EXPECT_EQ(Registry.GetSymbolByNumber(QStringLiteral("TSTSYM"), 3)->SymbolName(), QStringLiteral("Cross"));
    EXPECT_EQ(Registry.GetSymbolByNumber(QStringLiteral("TSTSYM"), 3)->EmptyDrawCommands()->Count(), 2);
    EXPECT_EQ(Registry.GetSymbolIndexByNumber(QStringLiteral("TSTSYM"), 9), 2);
    // In a loaded library an unknown number gives index 0, the same answer as for the first
    // symbol. Only a library that is not loaded gives -1, so a caller cannot detect a missing
    // number from this index.
    EXPECT_EQ(Registry.GetSymbolIndexByNumber(QStringLiteral("TSTSYM"), 77), 0);
    EXPECT_EQ(Registry.GetSymbolIndexByName(QStringLiteral("TSTSYM"), QStringLiteral("dot")), 2);
    // Three symbols occupy the indexes 0 to 2, so 3 is the first index past the end.
    EXPECT_EQ(Registry.GetSymbolNumberByIndex(QStringLiteral("TSTSYM"), 3), -1);
    EXPECT_EQ(Registry.GetSymbolName(QStringLiteral("TSTSYM"), 1), QStringLiteral("Again"));
    const TQClass_BasicDrawCommand* dot = lib->GetSymbolByNumber(9)->FillDrawCommands()->Command(0);
    EXPECT_EQ(dot->CommandType(), TSymDrawType::SymCircle);
    EXPECT_EQ(dot->X2(), 40);

    // a second load keeps the library loaded once
    Registry.LoadSymbolLib(QStringLiteral("TSTSYM"), false);
    // Four built-in libraries plus TSTSYM make 5. A case-sensitive comparison would have added a
    // second copy beside "tstsym" and given 6.
    EXPECT_EQ(Registry.LoadedSymbolLibCount(), 5);
    Registry.UnLoadSymbolLib(QStringLiteral("TSTSYM"));
    EXPECT_EQ(Registry.FindSymbolLib(QStringLiteral("TSTSYM")), nullptr);
}

// Queries on a library that is not loaded must neither raise nor load it: counts are 0, names
// empty, indexes and numbers -1 and symbols null.
TEST_F(SymbolRegistryTest, AnUnloadedLibraryAnswersTheFixedValues) {
    const QString none = QStringLiteral("NOTHERE");
    EXPECT_EQ(Registry.FindSymbolLib(none), nullptr);
    EXPECT_EQ(Registry.GetSymbolCount(none), 0);
    EXPECT_EQ(Registry.GetSymbolName(none, 0), QString());
    EXPECT_EQ(Registry.GetSymbolIndexByName(none, QStringLiteral("x")), -1);
    EXPECT_EQ(Registry.GetSymbolIndexByNumber(none, 1), -1);
    EXPECT_EQ(Registry.GetSymbolNumberByIndex(none, 0), -1);
    EXPECT_EQ(Registry.GetSymbolByNumber(none, 1), nullptr);
}

TEST_F(SymbolRegistryTest, TheBuiltInLibrariesHoldTheirNumberedSymbols) {
    ASSERT_EQ(Registry.LoadedSymbolLibCount(), 4);
    EXPECT_EQ(Registry.LoadedSymbolLib(0)->Descriptor(), QStringLiteral("$TSISYTB"));
    EXPECT_EQ(Registry.GetSymbolName(QStringLiteral("$TSISYTB"), 0), GetText(1617));
    const QString consistency = QStringLiteral("$consistency");
    EXPECT_EQ(Registry.GetSymbolCount(consistency), 43);
    // The 43 symbols fit the numbers 1 to 44 with 42 left out. Index and number thus differ by one
    // at the start, and a number must not be used as an index.
    EXPECT_EQ(Registry.GetSymbolByNumber(consistency, 42), nullptr);
    EXPECT_EQ(Registry.GetSymbolByNumber(consistency, 44)->SymbolName(), QStringLiteral("44"));
    EXPECT_EQ(Registry.GetSymbolNumberByIndex(consistency, 0), 1);
    for (const char* name : {"$Sampletypes", "$Groundwater"}) {
        const QString table = QString::fromLatin1(name);
        EXPECT_EQ(Registry.GetSymbolCount(table), 22) << name;
        // These tables count from 0, so number 21 sits at index 21 and is the last of 22.
        EXPECT_EQ(Registry.GetSymbolNumberByIndex(table, 21), 21) << name;
    }
    // the pseudo-libraries are not read from files
    Registry.LoadSymbolLib(QStringLiteral("$Groundwater"), false);
    // Loading a built-in name without the quiet flag neither raises nor adds an entry, although
    // the folder holds no such file.
    EXPECT_EQ(Registry.LoadedSymbolLibCount(), 4);
    EXPECT_EQ(Registry.GetSymbolByNumber(QStringLiteral("$Groundwater"), 5)->FillDrawCommands()->Count(), 0);
}

TEST_F(SymbolRegistryTest, TheListHoldsSortedShortNamesThenThePseudoLibraries) {
    // NINELETTR has nine letters and OTHER.SGN another extension, so both must stay out of the
    // list. The content "x" is no library, which shows that listing goes by file names alone.
    for (const char* name : {"B.SYM", "a.SYM", "NINELETTR.SYM", "OTHER.SGN"})
        WriteFile(Folder + QString::fromLatin1(name), "x");
    Registry.ReadSymbList();
    // Sorting ignores case, otherwise B would come before a. The built-in $TSISYTB is loaded but
    // not offered in the list.
    EXPECT_EQ(Registry.SYM_List().CommaText(), QStringLiteral("a,B,$Consistency,$Sampletypes,$Groundwater"));
}

TEST_F(SymbolRegistryTest, LoadFailuresAreReportedWithTheTableAndLeaveNothingLoaded) {
    StoreSymbols(TestSymbols(QStringLiteral("GOOD")), Folder);
    // a sign library under a symbol library's name: another stream identifier
    {
        TSGN_SgnReg signs;
        auto signLib = CreateRoot<TQClass_SignLib>();
        signs.RefreshSignLib(QStringLiteral("OTHER"), std::move(signLib));
        signs.StoreSignLib(QStringLiteral("OTHER"), Folder + QStringLiteral("OTHER.SYM"));
    }
    // The file begins with the right identifier text but is no valid stream, so it gets further
    // than a missing file and fails while being read.
    WriteFile(Folder + QStringLiteral("BROKEN.SYM"), "Quarvo20-SYMLIB garbage");
    struct Case {
        const char* Descriptor;
        int Cause;
    };
    // Names with path parts fail with the same cause as a missing file, so a descriptor cannot
    // lead out of the library folder. Cause 0 means that only the enclosing message 1614 is
    // checked, not the reason behind it.
    const Case cases[] = {{"MISSING", 3692}, {"../GOOD", 3692}, {"SYSLIB\\GOOD", 3692}, {"..", 3692},
                          {"C:GOOD", 3692},  {"OTHER", 1633},   {"BROKEN", 0}};
    for (const Case& c : cases) {
        const QString descriptor = QString::fromLatin1(c.Descriptor);
        // With false the failure is raised; the same load with true further down must stay silent.
        // Neither may leave a partly read library in the registry.
        const QString error = ErrorText([&] { Registry.LoadSymbolLib(descriptor, false); });
        EXPECT_TRUE(error.contains(GetTextFmt(1614, {descriptor}))) << c.Descriptor << ": " << error.toStdString();
        if (c.Cause != 0) {
            // The cause text may hold placeholders that are filled in when it is raised. Cutting
            // it at the first percent sign leaves the fixed beginning, which must appear in the
            // message.
            const QString cause = GetText(quint16(c.Cause)).section(QLatin1Char('%'), 0, 0);
            EXPECT_TRUE(error.contains(cause)) << c.Descriptor << ": " << error.toStdString();
        }
        EXPECT_EQ(Registry.FindSymbolLib(descriptor), nullptr) << c.Descriptor;
        EXPECT_TRUE(ErrorText([&] { Registry.LoadSymbolLib(descriptor, true); }).isEmpty()) << c.Descriptor;
        EXPECT_EQ(Registry.FindSymbolLib(descriptor), nullptr) << c.Descriptor;
    }
    EXPECT_EQ(Registry.LoadedSymbolLibCount(), 4);

    // the program's loading goes through the installed registry, which reports a damaged file too
    QuarvoSymbolRegistry = new TSGN_SymReg;
    EXPECT_TRUE(ErrorText([] {
                    LoadSymbolLib(QStringLiteral("BROKEN"), false);
                }).contains(GetTextFmt(1614, {QStringLiteral("BROKEN")})));
    EXPECT_TRUE(ErrorText([] { LoadSymbolLib(QStringLiteral("BROKEN"), true); }).isEmpty());
    LoadSymbolLib(QStringLiteral("GOOD"), false);
    EXPECT_NE(SymbolRegistry()->FindSymbolLib(QStringLiteral("GOOD")), nullptr);
}

TEST_F(SymbolRegistryTest, ADoubleNumberRaisesOnlyWhenAsked) {
    auto lib = TestSymbols(QStringLiteral("DUP"));
    // The index table can be rebuilt at any time. The strict rebuild names the offending number,
    // here 3.
    EXPECT_EQ(ErrorText([&] { lib->CreateNumberIdxTab(true); }).trimmed(), GetTextFmt(1615, {3}));
    // After the strict attempt has raised, a tolerant rebuild must still give a usable table in
    // which 3 leads to index 0.
    lib->CreateNumberIdxTab(false);
    EXPECT_EQ(lib->GetSymbolIndexByNumber(3), 0);
    // the source of a library holding a number twice is refused
    const QJsonObject source =
        QJsonDocument::fromJson(R"({"descriptor":"D","symbols":[{"number":1},{"number":1}]})").object();
    EXPECT_FALSE(ErrorText([&] { SymbolLibFromSource(source); }).isEmpty());
}

TEST_F(SymbolRegistryTest, AnOlderLibraryConvertsItsTwoCommandLists) {
    OlderBytes line;
    // The older line record is a type byte followed by two points as 16-bit values: (10,20) and
    // (90,80). Y2 is therefore 80 after the conversion.
    line.U8(quint8(TSymDrawType::SymLine)).I16(10).I16(20).I16(90).I16(80);
    OlderBytes poly;
    // A polygon stores its point count before the points: 3, then (0,0), (50,100) and (100,0). X2
    // is the second point's x, which is 50.
    poly.U8(quint8(TSymDrawType::SymPoly)).I16(3).I16(0).I16(0).I16(50).I16(100).I16(100).I16(0);
    OlderBytes symbol;
    // An older symbol holds its number, its name and two command collections. Their order matters:
    // the first becomes the empty commands, the second the fill commands.
    symbol.I16(7)
        .Ansi("Well")
        .Coll({OlderBytes().Obj(1601, line).Bytes()})
        .Coll({OlderBytes().Obj(1603, poly).Bytes()});
    // The bytes are nested from the inside out: commands in the symbol, the symbol in the
    // library's collection, and the library as the outermost object behind its root header.
    const QByteArray bytes = OlderBytes()
                                 .Obj(1605, OlderBytes()
                                                .RootHeader("Quarvo20-SYMLIB", 1, 0)
                                                .Desc9("OLDSYM")
                                                .Ansi("Older symbols")
                                                .I32(0)
                                                .Coll({OlderBytes().Obj(1604, symbol)}))
                                 .Bytes();
    WriteFile(Folder + QStringLiteral("OLDSYM.SYM"), bytes);

    Registry.LoadSymbolLib(QStringLiteral("OLDSYM"), false);
    const TQClass_SymbolLib* lib = Registry.FindSymbolLib(QStringLiteral("OLDSYM"));
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->DisplayName(), QStringLiteral("Older symbols"));
    const TQClass_BasicSymbol* well = lib->GetSymbolByNumber(7);
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->SymbolName(), QStringLiteral("Well"));
    ASSERT_EQ(well->EmptyDrawCommands()->Count(), 1);
    EXPECT_EQ(well->EmptyDrawCommands()->Command(0)->CommandType(), TSymDrawType::SymLine);
    EXPECT_EQ(well->EmptyDrawCommands()->Command(0)->Y2(), 80);
    ASSERT_EQ(well->FillDrawCommands()->Count(), 1);
    EXPECT_EQ(well->FillDrawCommands()->Command(0)->Points()->Count(), 3);
    EXPECT_EQ(well->FillDrawCommands()->Command(0)->X2(), 50);
    // The string mode is global and outlives the load. It has to stand at 3 once the older file
    // has been read, or later streams would be handled in the wrong mode.
    EXPECT_EQ(StreamStringMode, 3);
}

// ---- the symbols of the elements ----

TEST_F(SymbolRegistryTest, TheSymbolClassesKeepTheirDefaultsNamesAndStream) {
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_SingleSymbol")), 143);
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_GraphicSymbol")), 144);
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_SymbolLib")), 971);
    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    const TQClass_SingleSymbol* defs = symbol->SymbolDefs();
    ASSERT_NE(defs, nullptr);
    // A new symbol points to number 1 of QUARDEF, the library that the start-up loads, so it
    // refers to a real library without further settings.
    EXPECT_EQ(defs->Index(), 1);
    EXPECT_EQ(defs->SymbTab(), QStringLiteral("QUARDEF"));
    EXPECT_EQ(defs->SymbolAngle(), 0);
    EXPECT_TRUE(defs->ScaleRotatedSymbol());
    EXPECT_EQ(defs->UserClassName(), GetText(1061));
    EXPECT_EQ(defs->GetImageIndex(), 32);
    EXPECT_EQ(defs->GetClassChangeMsg(), 209);
    EXPECT_EQ(symbol->UserClassName(), GetText(2494));
    EXPECT_EQ(symbol->GetImageIndex(), 33);
    EXPECT_EQ(symbol->GetClassChangeMsg(), 202);
    // a new symbol's fill is a transparent symbol fill
    EXPECT_EQ(symbol->SignOutLine()->Sign()->MainSignIndex(), 1);
    EXPECT_TRUE(symbol->SignOutLine()->Sign()->Colors()->Transparent());

    symbol->SymbolDefs()->SetSymbTab(QStringLiteral("OWN"));
    // Angles wrap at 3600, so 450 is an eighth of a turn.
    symbol->SymbolDefs()->SetSymbolAngle(450);
    // The value is set against the default of a new symbol. If loading applied that default again,
    // the check after the reload would see true.
    symbol->SignOutLine()->Sign()->Colors()->SetTransparent(false);
    auto back = Reloaded(*symbol);
    EXPECT_EQ(back->SymbolDefs()->SymbTab(), QStringLiteral("OWN"));
    EXPECT_EQ(back->SymbolDefs()->SymbolAngle(), 450);
    // a loaded symbol keeps its stored fill
    EXPECT_FALSE(back->SignOutLine()->Sign()->Colors()->Transparent());
}

TEST_F(SymbolRegistryTest, AnglesReduceToWordsAndPseudoSymbolsAreNotRotated) {
    // Whole turns of 3600 are added or removed until the angle lies in 0 to 3599: -450 + 3600 =
    // 3150 and 7250 - 2 * 3600 = 50. Negative angles need the extra turn because the C++ remainder
    // keeps their sign.
    const std::pair<int, int> angles[] = {{-450, 3150}, {7250, 50}, {3600, 0}, {3599, 3599}, {-3600, 0}, {0, 0}};
    for (const auto& [angle, word] : angles) EXPECT_EQ(TQClass_SingleSymbol::ConvertAngleToWord(angle), word) << angle;
    auto symbol = CreateRoot<TQClass_SingleSymbol>();
    EXPECT_TRUE(symbol->UseSymbolAngle());
    // The mixed spellings check that the pseudo-library names are compared without regard to case.
    for (const char* table : {"$Groundwater", "$consistency", "$SAMPLETYPES"}) {
        symbol->SetSymbTab(QString::fromLatin1(table));
        EXPECT_FALSE(symbol->UseSymbolAngle()) << table;
    }
    // This relies on the loop having left the last table, $SAMPLETYPES, set on the symbol.
    EXPECT_TRUE(symbol->IsSampleTypesSymbol());
}

TEST_F(SymbolRegistryTest, GroundwaterPicturesPickTheLastRowOfTheirStandardThenOfStandardZero) {
    auto line = CreateRoot<TQClass_Line>();
    line->SetColor(0x00FF00);
    struct Case {
        int Language;
        quint8 Kind;
        int Symbol;
    };
    // Kind 6 gives symbol 2 under standard 4 but symbol 4 under standard 3, so the kind alone does
    // not decide the picture.
    for (const Case& c : {Case{4, 6, 2}, Case{3, 6, 4}, Case{9, 8, 0}, Case{2, 1, 1}, Case{0, 19, 21}}) {
        TSVO_GWaterPic picture;
        picture.GWType = c.Kind;
        auto symbol = CreateRoot<TQClass_GraphicSymbol>();
        symbol->PrepareFromGroundwater(picture, c.Language, *line, false);
        EXPECT_EQ(symbol->SymbolDefs()->SymbTab(), QStringLiteral("$Groundwater"));
        EXPECT_EQ(symbol->SymbolDefs()->Index(), c.Symbol) << c.Language << "/" << int(c.Kind);
    }
    EXPECT_EQ(GroundwaterSymbolRow(11)->OffsetY, -30);
    // The groundwater symbols are numbered 0 to 21, so 22 is the first number without a row.
    // Callers have to expect null there.
    EXPECT_EQ(GroundwaterSymbolRow(22), nullptr);

    // the dictionary's colour fills and outlines the symbol; without it the line colour fills it
    TSVO_GWaterPic coloured;
    coloured.GWColor = 0x0000FF;
    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    // The last argument decides whether the picture's own colour is used.
    symbol->PrepareFromGroundwater(coloured, 0, *line, true);
    EXPECT_EQ(symbol->SignOutLine()->Sign()->Colors()->SignColor(), 0x0000FFu);
    EXPECT_EQ(symbol->SignOutLine()->OutLine()->Color(), 0x0000FFu);
    // The same symbol is prepared again on purpose: both the fill and the outline left red-valued
    // 0x0000FF by the first call must be overwritten.
    symbol->PrepareFromGroundwater(coloured, 0, *line, false);
    EXPECT_EQ(symbol->SignOutLine()->Sign()->Colors()->SignColor(), 0x00FF00u);
    EXPECT_EQ(symbol->SignOutLine()->OutLine()->Color(), 0x00FF00u);
}

TEST_F(SymbolRegistryTest, SamplesAndConsistenciesBecomePseudoSymbols) {
    auto line = CreateRoot<TQClass_Line>();
    line->SetColor(0x123456);
    line->SetWidth(3);

    // kind 0 without a main sign and with the default colours: the back colour takes the line colour
    TSVO_SamplePic sample;
    sample.FillSign.Reset();
    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    symbol->PrepareFromSample(sample, QStringLiteral("SGNS"), QStringLiteral("SYMS"), *line);
    EXPECT_EQ(symbol->SymbolDefs()->SymbTab(), QStringLiteral("$Sampletypes"));
    EXPECT_EQ(symbol->SymbolDefs()->Index(), 0);
    EXPECT_EQ(symbol->SignOutLine()->OutLine()->Width(), 3);
    // This pointer is used after each later preparation, so the Prepare calls must refill the
    // existing sign object. Replacing it would leave the pointer dangling.
    const TQClass_GraphicSign* sign = symbol->SignOutLine()->Sign();
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("SGNS"));
    EXPECT_EQ(sign->Colors()->BackColor(), 0x123456u);
    EXPECT_EQ(sign->Colors()->SignColor(), 0u);

    // with a main sign its sign colour does
    sample.FillSign.MainSignC = 1;
    // The entry counts only because MainSignC was set to 1; its first value, 4, becomes the main
    // sign index.
    sample.FillSign.MainSign[0] = {4, 1};
    symbol->PrepareFromSample(sample, QStringLiteral("SGNS"), QStringLiteral("SYMS"), *line);
    EXPECT_EQ(sign->MainSignIndex(), 4);
    EXPECT_EQ(sign->Colors()->SignColor(), 0x123456u);
    // The previous call put the line colour here. Returning to white shows that a preparation
    // starts from fresh colours and does not build on the last one.
    EXPECT_EQ(sign->Colors()->BackColor(), 0xFFFFFFu);

    // kind 8 shows the library symbol
    sample.DrawType = 8;
    // Main sign 4 is still set in FillSign, yet for kind 8 the number 12 must win, and the table
    // changes from SGNS to SYMS with it.
    sample.SymbolNr = 12;
    symbol->PrepareFromSample(sample, QStringLiteral("SGNS"), QStringLiteral("SYMS"), *line);
    EXPECT_EQ(symbol->SymbolDefs()->Index(), 8);
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("SYMS"));
    EXPECT_EQ(sign->MainSignIndex(), 12);

    TConsistencyRef consistency;
    consistency.DrawType = 43;
    consistency.FillSign.Reset();
    consistency.FillSign.MainSignC = 1;
    consistency.FillSign.MainSign[0] = {7, 1};
    // The symbol still carries the sample's table, index and sign, all of which must be replaced.
    // The draw type 43 becomes the index unchanged.
    symbol->PrepareFromConsistency(consistency, QStringLiteral("KONS"), *line);
    EXPECT_EQ(symbol->SymbolDefs()->SymbTab(), QStringLiteral("$Consistency"));
    EXPECT_EQ(symbol->SymbolDefs()->Index(), 43);
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("KONS"));
    EXPECT_EQ(sign->MainSignIndex(), 7);
}

// ---- the sign box ----

TEST_F(SymbolRegistryTest, TheSignBoxListsAndDrawsTheSymbolsOfALoadedLibrary) {
    CreateDefaultPenStyles();
    CreateDefaultBrushStyles();
    auto symbols = std::make_unique<TSGN_SymReg>();
    symbols->RefreshSymbolLib(QStringLiteral("TSTSYM"), TestSymbols(QStringLiteral("TSTSYM")));
    // The sign box functions receive only table names and find the libraries through the global
    // registries, so these must be installed before the first query. The release hands the
    // registry over to the raw global pointer.
    QuarvoSymbolRegistry = symbols.release();
    QuarvoSignRegistry = new TSGN_SgnReg;

    // The second name is the one used for the symbol style. It is in lower case to check that this
    // lookup ignores case too.
    const TSignTables tables{QString(), QStringLiteral("tstsym"), QString()};
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsSymbol, tables), 3);
    // Entries are addressed by position, so "Dot" is entry 2 although its symbol number is 9.
    EXPECT_EQ(SignEntrySource->EntryName(TSignStyle::sbsSymbol, tables, 2), QStringLiteral("Dot"));
    EXPECT_EQ(SignEntrySource->IndexOfName(TSignStyle::sbsSymbol, tables, QStringLiteral("cross")), 0);
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsSymbol, {QString(), QStringLiteral("$Consistency"), QString()}), 43);
    // A library that is not loaded gives an empty list and no error.
    EXPECT_EQ(SignStyleCount(TSignStyle::sbsSymbol, {QString(), QStringLiteral("NONE"), QString()}), 0);

    // the dot fills the middle of its cell in black, its corners stay white
    QImage image(44, 44, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white corner could not be checked without this
    // fill.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        DrawPaletteCell(&painter, TSignStyle::sbsSymbol, tables, 2, true, QRect(0, 0, 44, 44));
    }
    EXPECT_EQ(image.pixelColor(22, 22), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(4, 4), QColor(255, 255, 255));
}

// ---- start-up ----

class SymbolLibraryStartTest : public SystemLibraryTest {};

TEST_F(SymbolLibraryStartTest, TheSystemLibraryStartsTheRegistryWithTheGeneratedDefaultLibrary) {
    LoadSystemLibrary(false);
    TSGN_SymReg* registry = SymbolRegistry();
    ASSERT_NE(registry, nullptr);
    EXPECT_GE(registry->SYM_List().IndexOf(QStringLiteral("QUARDEF")), 0);
    const TQClass_SymbolLib* lib = registry->FindSymbolLib(QStringLiteral("QUARDEF"));
    ASSERT_NE(lib, nullptr);
    const int well = lib->GetSymbolIndexByName(QStringLiteral("Well"));
    // Stops the test here if the name is missing, since the index is used for access on the next
    // line.
    ASSERT_GE(well, 0);
    EXPECT_GT(lib->GetSymbolByIndex(well)->EmptyDrawCommands()->Count(), 0);
    for (const char* name : {"Borehole", "Dynamic probing", "Measuring point", "Disturbed sample"})
        EXPECT_GE(lib->GetSymbolIndexByName(QString::fromLatin1(name)), 0) << name;
    // Freed explicitly so that the test can check that the global pointer is cleared and not left
    // pointing to a deleted registry.
    FreeSystemLibrary();
    EXPECT_EQ(QuarvoSymbolRegistry, nullptr);
}

TEST_F(SymbolLibraryStartTest, WithoutTheDefaultLibraryTheStartFails) {
    // The removal succeeds only if the fixture has already put the file in place, so the failure
    // that follows comes from the missing library.
    ASSERT_TRUE(QFile::remove(SyslibFolder + QStringLiteral("QUARDEF.SYM")));
    const QString error = ErrorText([] { LoadSystemLibrary(false); });
    EXPECT_TRUE(error.contains(GetTextFmt(1614, {QStringLiteral("QUARDEF")}))) << error.toStdString();
    // A failed start must not leave a registry installed that lacks its default library.
    EXPECT_EQ(QuarvoSymbolRegistry, nullptr);
    // Freeing has to cope with a start that was broken off, where the registry is already gone.
    FreeSystemLibrary();
}
