// The text tables of the sign and symbol libraries, their import through the registries, and the clear-text CGM
// files of a symbol library.
#include "base/EQuarvoError.h"
#include "platform/StringList.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Builds sign and symbol libraries from short text tables written into the tests and checks what
// the readers make of them. Table turns the literals into the line list a reader takes; Raised
// catches a reader's error and keeps its number, message and line, which ExpectFaults compares
// with a list of cases. The registry tests import the same kind of table under a library name and
// check that a failed import changes nothing. The CGM tests then turn symbols back into text,
// first in memory and then as files in a temporary folder.
TStringList Table(std::initializer_list<const char*> ALines) {
    TStringList lines;
    for (const char* line : ALines) lines.Add(QString::fromUtf8(line));
    return lines;
}

// Ident stays 0 when no EQuarvoError was thrown. Line holds whatever the reader last wrote to it,
// with or without an error.
struct TRaised {
    quint16 Ident = 0;
    QString Message;
    int Line = 0;
};

// The function writes its line number straight into the result, so the number survives the
// exception. Exceptions of other types are not caught and end the test as failed.
template <class Fn> TRaised Raised(Fn&& AFn) {
    TRaised result;
    try {
        AFn(result.Line);
    } catch (const EQuarvoError& E) {
        result.Ident = E.QDError();
        result.Message = E.Errors().Text().trimmed();
    }
    return result;
}

// Each table is read into a new library, so numbers used in one case cannot collide with those of
// another.
TRaised SignTableFault(const TStringList& ALines) {
    auto lib = CreateRoot<TQClass_SignLib>();
    return Raised([&](int& ALine) { lib->CreateFromASCII(ALines, QString(), 0, ALine); });
}

TRaised SymbolTableFault(const TStringList& ALines) {
    auto lib = CreateRoot<TQClass_SymbolLib>();
    return Raised([&](int& ALine) { lib->CreateFromASCII(ALines, QString(), ALine); });
}

// A table that fails: the text number, the offending line's text and its number, in the message and in ActZeile.
struct TFaultCase {
    // Printed with a failed check to tell which case it was.
    const char* What;
    TStringList Lines;
    quint16 Ident;
    QString Text;
    int Line;
};

// ARead chooses the reader, so sign and symbol cases share these checks; the number of cases comes
// from the array itself.
template <size_t N> void ExpectFaults(const TFaultCase (&ACases)[N], TRaised (*ARead)(const TStringList&)) {
    for (const TFaultCase& c : ACases) {
        const TRaised raised = ARead(c.Lines);
        EXPECT_EQ(raised.Ident, c.Ident) << c.What;
        // Just the end of the message is compared, since the wording in front of the quoted line
        // is not part of a case.
        EXPECT_TRUE(raised.Message.endsWith(QStringLiteral("%1 in line %2").arg(c.Text).arg(c.Line)))
            << c.What << ": " << raised.Message;
        EXPECT_EQ(raised.Line, c.Line) << c.What;
    }
}

// A missing list gives a null command, which callers can assert on before they use it.
TQClass_BasicDrawCommand* Command(TQClass_BasicDrawCommands* AList, int AIndex) {
    return AList ? AList->Command(AIndex) : nullptr;
}

QStringList FileLines(const QString& AFileName) {
    QFile file(AFileName);
    // An unreadable file gives an empty list, so the caller's comparison fails.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Splitting "a\r\nb\r\n" gives a, b and an empty rest, which is removed below. The line end
    // checked above is what makes that last entry empty; without it a real line would be lost.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// The entry with the name must stay at index 1, where CGMFrame fills it in.
const QStringList CGMFrameStart = {QStringLiteral("BEGMF;"), QStringLiteral("BEGPIC \"%1\";"),
                                   QStringLiteral("vdcext -10000 -10000 10000 10000;"), QStringLiteral("BEGPICBODY;"),
                                   QStringLiteral("linewidth 2;")};

// Works on a copy of the shared start lines. The name is inserted as given, so a caller expecting
// doubled quotes has to pass them doubled.
QStringList CGMFrame(const QString& AName, const QStringList& ABody) {
    QStringList lines = CGMFrameStart;
    lines[1] = lines[1].arg(AName);
    lines += ABody;
    lines << QStringLiteral("ENDPIC;") << QStringLiteral("ENDMF;");
    return lines;
}

QStringList CGMOf(const TQClass_BasicSymbol& ASymbol) {
    TStringList lines;
    ASymbol.CreateCGM(lines);
    QStringList result;
    for (int i = 0; i < lines.Count(); ++i) result << lines[i];
    return result;
}

} // namespace

// ---- sign tables ----

TEST(SignTables, HeadersGiveNumberNameTypeColoursAndTileAndCommandsGrowTheExtent) {
    auto lib = CreateRoot<TQClass_SignLib>();
    // Set before reading to show that the reader keeps an existing descriptor and does not take
    // the one it is passed.
    lib->SetDescriptor(QStringLiteral("KEEP"));
    int line = 0;
    // The 100 is added to the numbers of signs that draw: Sand becomes 12 + 100 = 112, and A,
    // which has no number and stands second, becomes 2 + 100 = 102. The first header has no name
    // and gets its position, "1".
    lib->CreateFromASCII(Table({"; a comment", "[#5][TYPNULL][$00FFFFFF]", "", "[A][TYP1A]", "Rectangle=-5,-5,5,5",
                                "[Sand#12][TYP1B][$0000FF][120,80][$00FF00]", "Symbol2:", "Line=3,4,-2,-6",
                                "PolyLine=1,1,2,2,9", "FullCircle=0,0,3"}),
                         QStringLiteral("IGNORED"), 100, line);
    // After a successful read the line number is that of the last of the ten lines, blank and
    // comment lines included.
    EXPECT_EQ(line, 10);
    EXPECT_EQ(lib->Descriptor(), QStringLiteral("KEEP"));
    EXPECT_EQ(lib->DisplayName(), QStringLiteral("QUARVO-SGNTAB"));
    ASSERT_EQ(lib->SignCount(), 3);

    const TQClass_BasicSign* null = lib->GetSignByIndex(0);
    EXPECT_EQ(null->SignNumber(), 5); // Off only for signs that draw
    EXPECT_EQ(null->SignName(), QStringLiteral("1"));
    EXPECT_EQ(null->SignType(), TSgnDrawType::SgnNull);
    EXPECT_EQ(null->BKColor(), TColor(0xFFFFFF));
    // The header gives no tile size, and the width is then 100.
    EXPECT_EQ(null->SignHWide(), 100);
    EXPECT_FALSE(null->HasCommands());

    const TQClass_BasicSign* a = lib->GetSignByIndex(1);
    EXPECT_EQ(a->SignNumber(), 102);
    EXPECT_EQ(a->SignName(), QStringLiteral("A"));
    EXPECT_EQ(a->SignType(), TSgnDrawType::Sgn12a);
    EXPECT_EQ(a->DrawExt()->Rect(), (TRect{-5, -5, 5, 5}));
    EXPECT_EQ(Command(a->GetCommands(0, false), 0)->CommandType(), TSymDrawType::SymRectangle);

    const TQClass_BasicSign* sand = lib->GetSignByIndex(2);
    EXPECT_EQ(sand->SignNumber(), 112);
    EXPECT_EQ(sand->SignType(), TSgnDrawType::Sgn12b);
    EXPECT_EQ(sand->BKColor(), TColor(0x0000FF));
    EXPECT_EQ(sand->SYColor(), TColor(0x00FF00));
    EXPECT_EQ(sand->SignHWide(), 120);
    EXPECT_EQ(sand->SignVWide(), 80);
    // set 2 is list 1; the line runs downwards, the odd number of the polyline is dropped
    EXPECT_EQ(sand->GetCommands(0, false)->Count(), 0);
    const TQClass_BasicDrawCommand* down = Command(sand->GetCommands(1, false), 0);
    ASSERT_TRUE(down);
    // The table gives the line from (3, 4) to (-2, -6); its ends are exchanged so that it starts
    // at the smaller y.
    EXPECT_EQ((TRect{down->X1(), down->Y1(), down->X2(), down->Y2()}), (TRect{-2, -6, 3, 4}));
    EXPECT_EQ(Command(sand->GetCommands(1, false), 1)->Points()->Count(), 2);
    // The second argument selects the list: false for outlined figures, true for filled ones.
    // FullCircle is therefore entry 0 of its own list and not entry 2 after the line and polyline.
    const TQClass_BasicDrawCommand* circle = Command(sand->GetCommands(1, true), 0);
    ASSERT_TRUE(circle);
    // The single radius of the table is stored in both coordinates of the second point.
    EXPECT_EQ(circle->X2(), 3);
    EXPECT_EQ(circle->Y2(), 3);
    // The extent joins all commands: the circle of radius 3 gives the left edge -3, the line gives
    // top -6 and bottom 4, and both reach 3 on the right.
    EXPECT_EQ(sand->DrawExt()->Rect(), (TRect{-3, -6, 3, 4}));
    EXPECT_EQ(lib->GetSignIndexByNumber(112), 2);
    EXPECT_EQ(lib->Colors()->Count(), 3);
}

TEST(SignTables, FaultsNameTheirTextAndLine) {
    const TFaultCase cases[] = {
        {"a parameter outside -11..11", Table({"[A][TYP1A]", "Line=0,0,12,0"}), 1618, "Line=0,0,12,0", 2},
        {"set 3 of a two-set sign", Table({"[A][TYP1B]", "Symbol3:"}), 1619, "Symbol3:", 2},
        {"a command of an empty sign", Table({"[A][TYPNULL]", "Line=0,0,1,1"}), 1619, "Line=0,0,1,1", 2},
        {"a tile width of 5", Table({";", "[A][TYP2][$0][5,100]"}), 1619, "[A][TYP2][$0][5,100]", 2},
        {"no type", Table({"[A]"}), 1619, "[A]", 1},
        {"a number beyond 16 bits", Table({"[A#70000][TYP1A]"}), 1619, "[A#70000][TYP1A]", 1},
        {"a number beyond 32 bits", Table({"[A#99999999999][TYP1A]"}), 1619, "[A#99999999999][TYP1A]", 1},
        {"an unknown keyword", Table({"[A][TYP1A]", "Square=1,1,2,2"}), 1621, "Square=1,1,2,2", 2},
        {"too few parameters", Table({"[A][TYP1A]", "Arc=1,1,2,2,3,3,4"}), 1620, "Arc=1,1,2,2,3,3,4", 2},
        {"a circle leaving a full tile", Table({"[A][TYP3A][$0][100,100]", "FullCircle=90,50,20"}), 1621,
         "FullCircle=90,50,20", 2},
        {"a sign without commands", Table({"[A][TYP1A]", "", "[B][TYP1A]", "Line=0,0,1,1"}), 1618, "[B][TYP1A]", 1},
    };
    ExpectFaults(cases, &SignTableFault);
    // A repeated number is checked apart from the list because its message names the number and
    // has no line at its end.
    const TRaised twice = SignTableFault(Table({"[A#3][TYP1A]", "Line=0,0,1,1", "[B#3][TYP1A]", "Line=0,0,1,1"}));
    EXPECT_EQ(twice.Ident, 1616);
    EXPECT_EQ(twice.Message, QStringLiteral("Double fill number: 3"));
}

// ---- symbol tables ----

TEST(SymbolTables, HeadersAndCommandsMakeSymbolsInTheBoxOf0To100) {
    auto lib = CreateRoot<TQClass_SymbolLib>();
    int line = 0;
    // The second header is empty, so the symbol takes its position 2 as number and as name; it
    // does not count on from the 3 before it.
    lib->CreateFromASCII(
        Table({"[Triangle#3]", "FullPolyLine=0,100,50,0,100,100", "Line=0,10,10,0", "[]", "Circle=50,50,20"}),
        QString(), line);
    EXPECT_EQ(lib->DisplayName(), QStringLiteral("QUARVO-SYMTAB"));
    ASSERT_EQ(lib->SymbolCount(), 2);
    const TQClass_BasicSymbol* triangle = lib->GetSymbolByIndex(0);
    EXPECT_EQ(triangle->SymbolNumber(), 3);
    EXPECT_EQ(triangle->SymbolName(), QStringLiteral("Triangle"));
    // Filled and outlined commands are kept in separate lists, so the polyline and the line are
    // each entry 0.
    EXPECT_EQ(Command(triangle->FillDrawCommands(), 0)->Points()->Count(), 3);
    const TQClass_BasicDrawCommand* turned = Command(triangle->EmptyDrawCommands(), 0);
    // As with signs, the line is turned to start at the smaller y: (0, 10)-(10, 0) becomes (10,
    // 0)-(0, 10).
    EXPECT_EQ((TRect{turned->X1(), turned->Y1(), turned->X2(), turned->Y2()}), (TRect{10, 0, 0, 10}));
    const TQClass_BasicSymbol* second = lib->GetSymbolByIndex(1);
    EXPECT_EQ(second->SymbolNumber(), 2);
    EXPECT_EQ(second->SymbolName(), QStringLiteral("2"));
    EXPECT_EQ(lib->GetSymbolIndexByNumber(2), 1);
}

TEST(SymbolTables, FaultsNameTheirTextAndLine) {
    const TFaultCase cases[] = {
        {"a circle leaving the box", Table({"[A]", "Circle=10,10,20"}), 1618, "Circle=10,10,20", 2},
        {"a point beyond 100", Table({"[A]", "PolyLine=0,0,50,101"}), 1618, "PolyLine=0,0,50,101", 2},
        {"a header after a header", Table({";", "[A]", "[B]", "Line=0,0,1,1"}), 1618, "[B]", 3},
        {"an empty last symbol", Table({"[A]"}), 1618, "[A]", 2},
        {"an unknown keyword", Table({"[A]", "Dot=1,1"}), 1621, "Dot=1,1", 2},
        {"too few parameters", Table({"[A]", "Circle=1,1"}), 1620, "Circle=1,1", 2},
        {"a number beyond 16 bits", Table({"[A#65536]", "Line=0,0,1,1"}), 1621, "[A#65536]", 1},
    };
    ExpectFaults(cases, &SymbolTableFault);
    EXPECT_EQ(SymbolTableFault(Table({"[A#4]", "Line=0,0,1,1", "[B#4]", "Line=0,0,1,1"})).Ident, 1615);
}

// ---- the registries ----

using TableRegistryTest = EmptyDictionaryLibraryTest;

TEST_F(TableRegistryTest, AnImportReplacesAndStoresTheLibraryAndAFailedOneLeavesTheOldOne) {
    TSGN_SgnReg signs;
    // Starts at a value that is no line number, so the 2 expected later must come from the failed
    // import.
    int errorLine = -1;
    const QString file = Folder + QStringLiteral("TAB.SGN");
    EXPECT_EQ(
        signs.CreateSignLibFromSource(Table({"[A#7][TYP1A]", "Line=0,0,1,1"}), QStringLiteral("TAB"), file, errorLine),
        1);
    ASSERT_TRUE(signs.FindSignLibrary(QStringLiteral("TAB")));
    EXPECT_EQ(signs.GetSignIndexByNumber(QStringLiteral("TAB"), 7), 0);
    EXPECT_TRUE(QFile::exists(file));
    // The table fails on the 99 in its second line. Number 7 and name A must still be there
    // afterwards, so the new library may replace the old one only once it has been read
    // completely.
    EXPECT_THROW(signs.CreateSignLibFromSource(Table({"[B#8][TYP1A]", "Line=0,0,99,1"}), QStringLiteral("TAB"),
                                               QString(), errorLine),
                 EQuarvoError);
    EXPECT_EQ(errorLine, 2);
    EXPECT_EQ(signs.GetSignName(QStringLiteral("TAB"), 0), QStringLiteral("A"));

    TSGN_SymReg symbols;
    EXPECT_EQ(symbols.CreateSymbolLibFromSource(Table({"[Dot#9]", "FullCircle=50,50,10"}), QStringLiteral("TAB"),
                                                QString(), errorLine),
              1);
    // A header without commands is enough to make the symbol import fail, again at the line after
    // the end.
    EXPECT_THROW(symbols.CreateSymbolLibFromSource(Table({"[X]"}), QStringLiteral("TAB"), QString(), errorLine),
                 EQuarvoError);
    EXPECT_EQ(errorLine, 2);
    EXPECT_EQ(symbols.GetSymbolName(QStringLiteral("TAB"), 0), QStringLiteral("Dot"));

    // a library that cannot be stored (its file name is a folder) does not replace the loaded one either: what is
    // drawn stays what is on disk
    const QString folderName = Folder + QStringLiteral("NOFILE");
    // A folder standing at the file's path makes writing fail while the table itself is valid, so
    // the exception comes from storing and not from reading.
    ASSERT_TRUE(QDir().mkpath(folderName));
    EXPECT_ANY_THROW(signs.CreateSignLibFromSource(Table({"[C#9][TYP1A]", "Line=0,0,1,1"}), QStringLiteral("TAB"),
                                                   folderName, errorLine));
    EXPECT_EQ(signs.GetSignName(QStringLiteral("TAB"), 0), QStringLiteral("A"));
    // With a name not used before there is no older library to fall back on, and the name must
    // stay unknown.
    EXPECT_ANY_THROW(signs.CreateSignLibFromSource(Table({"[C#9][TYP1A]", "Line=0,0,1,1"}), QStringLiteral("NEW"),
                                                   folderName, errorLine));
    EXPECT_FALSE(signs.FindSignLibrary(QStringLiteral("NEW")));
    EXPECT_ANY_THROW(symbols.CreateSymbolLibFromSource(Table({"[Ring#3]", "FullCircle=50,50,20"}),
                                                       QStringLiteral("TAB"), folderName, errorLine));
    EXPECT_EQ(symbols.GetSymbolName(QStringLiteral("TAB"), 0), QStringLiteral("Dot"));
}

// ---- CGM ----

TEST(SymbolCGM, CommandsBecomeElementLinesInDeviceCoordinates) {
    auto lib = CreateRoot<TQClass_SymbolLib>();
    int line = 0;
    // Symbol units of 0 to 100 with y downwards become -10000 to 10000 with y upwards: x' = (x -
    // 50) * 200 and y' = (50 - y) * 200. So (0, 0) becomes (-10000, 10000), and a radius of 10
    // becomes 2000.
    lib->CreateFromASCII(
        Table({"[Mixed]", "Line=50,50,0,0", "Circle=50,50,10", "PolyLine=0,0,50,50,100,100", "Ellipse=0,0,100,50",
               "Rectangle=0,0,100,100", "Chord=0,0,100,100,100,50,0,50", "Pie=0,0,100,100,100,50,0,50",
               "FullPolyLine=0,0,50,50,100,100", "FullPolyLine=0,0,10,10", "[Empty]", "Line=0,0,0,0"}),
        QString(), line);
    // One command can give several lines. The polyline of three points becomes two LINE elements,
    // the chord an arc and its closing line, the pie an arc and two lines to the centre. The
    // filled commands follow the outlined ones after a single INTSTYLE line, and a filled polyline
    // of just two points comes out as a LINE.
    EXPECT_EQ(CGMOf(*lib->GetSymbolByIndex(0)),
              CGMFrame(QStringLiteral("Mixed"),
                       {QStringLiteral("LINE -10000 10000 0 0;"), QStringLiteral("CIRCLE 0 0 2000;"),
                        QStringLiteral("LINE -10000 10000 0 0;"), QStringLiteral("LINE 0 0 10000 -10000;"),
                        QStringLiteral("ELLIPSE 0 5000 -10000 5000 0 10000;"),
                        QStringLiteral("RECT -10000 10000 10000 -10000;"),
                        QStringLiteral("ARCCTR 0 0 10000 0 -10000 0 10000;"), QStringLiteral("LINE 10000 0 -10000 0;"),
                        QStringLiteral("ARCCTR 0 0 10000 0 -10000 0 10000;"), QStringLiteral("LINE 10000 0 0 0;"),
                        QStringLiteral("LINE -10000 0 0 0;"), QStringLiteral("INTSTYLE SOLID;"),
                        QStringLiteral("POLYGON -10000 10000 0 0 10000 -10000;"),
                        QStringLiteral("LINE -10000 10000 -8000 8000;")}));

    auto bare = CreateRoot<TQClass_SymbolLib>();
    // Added directly, without a table, so the symbol has no commands. A quote inside the name must
    // be doubled, because quotes also delimit the name in the BEGPIC line.
    TQClass_BasicSymbol* quoted = bare->AddSymbol(1, QStringLiteral("Say \"hi\""));
    EXPECT_EQ(CGMOf(*quoted), CGMFrame(QStringLiteral("Say \"\"hi\"\""), {}));
    // Five start lines and two end lines: without filled commands no INTSTYLE line is written.
    EXPECT_EQ(CGMOf(*quoted).size(), 7);
}

TEST_F(TableRegistryTest, TheExportWritesOneFilePerSymbolAndFailsOnAFolderItCannotMake) {
    TSGN_SymReg symbols;
    int line = 0;
    symbols.CreateSymbolLibFromSource(Table({"[Seven#7]", "FullCircle=50,50,10", "[Big#123]", "Line=0,0,100,100"}),
                                      QStringLiteral("ABC"), QString(), line);
    // Neither level of this path is created by the test, so the export has to make both.
    const QString target = FTemp.path() + QStringLiteral("/cgm/out");
    symbols.ExportSymbolsToCGM(QStringLiteral("ABC"), target);
    // The file name joins the library name and the number padded to five digits, 7 giving 00007.
    EXPECT_EQ(
        FileLines(target + QStringLiteral("/ABC_00007.cgm")),
        CGMFrame(QStringLiteral("Seven"), {QStringLiteral("INTSTYLE SOLID;"), QStringLiteral("CIRCLE 0 0 2000;")}));
    EXPECT_EQ(FileLines(target + QStringLiteral("/ABC_00123.cgm")),
              CGMFrame(QStringLiteral("Big"), {QStringLiteral("LINE -10000 10000 10000 -10000;")}));

    // the names are written in the system's ANSI code page
    const QByteArray codePage = qgetenv("QUARVO_ANSI_CODEPAGE");
    // A failed ASSERT leaves the test at once, so the code page is put back by a guard; a
    // statement at the end could be skipped and later tests would run with the changed setting.
    const auto restore = qScopeGuard([&] { qputenv("QUARVO_ANSI_CODEPAGE", codePage); });
    struct TCase {
        const char* CodePage;
        const char* Name;
        QByteArray Bytes;
    };
    // Both names tell the code page from UTF-8: the four Cyrillic letters take one byte each
    // instead of two, and the euro sign is the single byte 80 in 1252 but three bytes in UTF-8.
    for (const TCase& c : {TCase{"1251", "Круг", QByteArray("\xCA\xF0\xF3\xE3")},
                           TCase{"1252", "5 €", QByteArray("5 \x80")}}) {
        SCOPED_TRACE(c.CodePage);
        qputenv("QUARVO_ANSI_CODEPAGE", c.CodePage);
        TSGN_SymReg named;
        const QString source = QStringLiteral("[%1#9]").arg(QString::fromUtf8(c.Name));
        // The temporary UTF-8 bytes live until the end of this statement, and Table has copied
        // them into its list by then.
        named.CreateSymbolLibFromSource(Table({source.toUtf8().constData(), "Line=0,0,100,100"}),
                                        QStringLiteral("NAM"), QString(), line);
        named.ExportSymbolsToCGM(QStringLiteral("NAM"), target);
        // Both code pages write the same file name, so the file has to be read before the next
        // round replaces it.
        QFile file(target + QStringLiteral("/NAM_00009.cgm"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared as raw bytes, since decoding the file first would hide which encoding was
        // written.
        EXPECT_TRUE(file.readAll().contains("BEGPIC \"" + c.Bytes + "\";\r\n"));
    }

    // a file where the folder should be
    QFile blocker(FTemp.path() + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // Closing leaves an empty file named "blocked", which keeps the path below it from being
    // created as a folder.
    blocker.close();
    try {
        symbols.ExportSymbolsToCGM(QStringLiteral("ABC"), FTemp.path() + QStringLiteral("/blocked/sub"));
        // Reached only when the export returns without an error. The try block is used because the
        // error number is checked as well as the type.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2759);
    }
    // The folder exists by now, so this error comes from the unknown library name.
    EXPECT_THROW(symbols.ExportSymbolsToCGM(QStringLiteral("NONE"), target), EQuarvoError);
}
