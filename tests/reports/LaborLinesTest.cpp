// The stored settings of laboratory and grain-size reports: the display names and tree children of the laboratory
// line definitions, the defaults of the grain-size settings, and their class streams, which are the same bytes when
// saved twice and read back equal.
#include "reports/ReportGridFixture.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"

namespace quarvo::test {
namespace {

// Checks the settings objects behind laboratory and grain-size reports without drawing a report.
// Most tests build lines with AddLine below the shared Labor root, set values through the child
// that belongs to the line's kind, and read back names, defaults, tree nodes or data types. The
// grain-size settings are separate roots created inside the tests that need them. The last two
// tests also send objects through their class stream and compare what comes back. Lines stay in
// Labor in the order they were added, so the indexes used in a test depend on the calls before
// them.
class LaborLinesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Labor = CreateRoot<TQClass_ReportLabor>();
    }
    // Appends a line and sets its kind. The collection under Labor keeps the line, so the
    // reference must not be used once Labor is gone.
    TQClass_ReportLaborLine& AddLine(TQReportLaborLine AType) {
        auto* line = Labor->LaborLines()->AddClassToCollection<TQClass_ReportLaborLine>();
        line->SetLineType(AType);
        return *line;
    }
    std::unique_ptr<TQClass_ReportLabor> Labor;
};

// A display name is the line's position counted from 1, a colon with a blank, and a text that
// depends on the kind. A name given to the line itself replaces that text, as the "Break" case
// shows for a page break.
TEST_F(LaborLinesTest, DisplayNamesFollowTheKindOfTheLine) {
    // Expected starts at the colon; the loop puts the position in front, so cases can be moved or
    // inserted without renumbering.
    struct Case {
        const char* Name;
        TQReportLaborLine Type;
        // A plain function pointer: the lambdas in the table convert to it as long as they capture
        // nothing.
        void (*Set)(TQClass_ReportLaborLine&);
        const char* Expected;
    };
    // Texts are cut after 30 characters: 30 times "a" stays whole, while 31 times "b" becomes 30
    // times "b" and "...". A program line goes through three stages: without a data type it shows
    // its general name, with a type but no program "All parameters", and with both "CHM:Ions".
    const Case cases[] = {
        {"new parameter line", TQReportLaborLine::rplb_MesParam, [](TQClass_ReportLaborLine&) {}, ": "},
        {"parameter as stored", TQReportLaborLine::rplb_MesParam,
         [](TQClass_ReportLaborLine& l) { l.LineParam()->SetParameterName(QStringLiteral("CHM:NO3")); }, ": CHM:NO3"},
        {"line name wins", TQReportLaborLine::rplb_NewPage,
         [](TQClass_ReportLaborLine& l) { l.SetLineName(QStringLiteral("Break")); }, ": Break"},
        {"page break", TQReportLaborLine::rplb_NewPage, [](TQClass_ReportLaborLine&) {}, ": Page break"},
        {"captions", TQReportLaborLine::rplb_DynamicCaptions, [](TQClass_ReportLaborLine&) {}, ": Dynamic captions"},
        {"text of 30 characters", TQReportLaborLine::rplb_Text,
         [](TQClass_ReportLaborLine& l) { l.LineText()->TextParams()->SetText(QString(30, QLatin1Char('a'))); },
         ": aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {"text of 31 characters", TQReportLaborLine::rplb_Text,
         [](TQClass_ReportLaborLine& l) { l.LineText()->TextParams()->SetText(QString(31, QLatin1Char('b'))); },
         ": bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..."},
        {"blanks for backslash, return, tab", TQReportLaborLine::rplb_Text,
         [](TQClass_ReportLaborLine& l) { l.LineText()->TextParams()->SetText(QStringLiteral("a\\b\rc\td")); },
         ": a b c d"},
        {"program without data type", TQReportLaborLine::rplb_MesProg, [](TQClass_ReportLaborLine&) {},
         ": Measurement program"},
        {"all parameters", TQReportLaborLine::rplb_MesProg,
         [](TQClass_ReportLaborLine& l) { l.LineMesProg()->SetDatType(QStringLiteral("CHM")); },
         ": CHM:All parameters"},
        {"named program", TQReportLaborLine::rplb_MesProg,
         [](TQClass_ReportLaborLine& l) {
             // Type and program name are both needed here; the type alone would give the "All
             // parameters" text of the case before.
             l.LineMesProg()->SetDatType(QStringLiteral("CHM"));
             l.LineMesProg()->SetMesProgName(QStringLiteral("Ions"));
         },
         ": CHM:Ions"},
    };
    // Counts along with the collection. Lines of earlier cases are not removed, so the third case
    // must read "3: Break".
    int position = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TQClass_ReportLaborLine& line = AddLine(c.Type);
        c.Set(line);
        EXPECT_EQ(line.GetUserClassName(), QString::number(++position) + QLatin1String(c.Expected));
    }
}

TEST_F(LaborLinesTest, NewLinesCarryEveryChildAndTheirDefaults) {
    TQClass_ReportLaborLine& line = AddLine(TQReportLaborLine::rplb_MesParam);
    // Access by index starts at 0, while the display name of the same line starts at 1.
    EXPECT_EQ(Labor->LaborLines()->Line(0)->LineType(), TQReportLaborLine::rplb_MesParam);
    // A line has all four children whatever its kind, so changing the kind later needs no new
    // child. These are assertions because the checks below dereference the pointers.
    ASSERT_NE(line.LineParam(), nullptr);
    ASSERT_NE(line.LineText(), nullptr);
    ASSERT_NE(line.LineMesProg(), nullptr);
    ASSERT_NE(line.DynamicCaptions(), nullptr);
    EXPECT_FALSE(line.RemoveHeaders());
    EXPECT_FALSE(line.RepeatDynamicCaptions());
    EXPECT_FALSE(line.LineMesProg()->UseSignifikant());
    EXPECT_EQ(line.LineMesProg()->SignifikantAnzahl(), 2);
    EXPECT_EQ(line.LineText()->BackGround()->OutLine()->Style(), 0) << "a new background has no outline";
    EXPECT_EQ(Labor->MultiAnalysesCount(), 1);
    EXPECT_FALSE(Labor->ShowMultiAnalyses());
    EXPECT_FALSE(Labor->UseMultiAnalyses());
    EXPECT_EQ(Labor->GetUserClassName(), "Laboratory control report");
    EXPECT_EQ(Labor->LaborLines()->GetUserClassName(), "Row definition");
    EXPECT_EQ(line.DynamicCaptions()->GetUserClassName(), "Dynamic captions");
    EXPECT_EQ(line.LineParam()->GetUserClassName(), "Parameter");
    EXPECT_EQ(line.GetImageIndex(), 206);
    EXPECT_EQ(line.GetHelpClassID(nullptr), 5328);
    EXPECT_EQ(line.LineParam()->GetHelpClassID(nullptr), 5332);
    EXPECT_EQ(line.LineMesProg()->GetHelpClassID(nullptr), 7085);
    EXPECT_EQ(line.DynamicCaptions()->GetHelpClassID(nullptr), 7111);
    EXPECT_EQ(line.LineText()->Font()->GetHelpClassID(nullptr), 5336);
    // GetCollectionClassInfo fills the options passed in. They name the class for new captions and
    // a minimum count of 0.
    TCollectionOptions options;
    line.DynamicCaptions()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TQClass_ReportLaborLineText::Class());
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.MinItemCount, 0);
    // Multi analyses need the switch and a count above one: switched on with the default count of
    // 1 the answer is still false, and with 2 it turns true.
    Labor->SetShowMultiAnalyses(true);
    EXPECT_FALSE(Labor->UseMultiAnalyses()) << "one analysis is no multi analysis";
    Labor->SetMultiAnalysesCount(2);
    EXPECT_TRUE(Labor->UseMultiAnalyses());
}

// Although every line carries all four children, its tree node shows at most one. A page break has
// nothing to edit below it and shows none.
TEST_F(LaborLinesTest, TheTreeShowsOnlyTheChildOfTheKind) {
    const std::pair<TQReportLaborLine, int> cases[] = {{TQReportLaborLine::rplb_MesParam, 1},
                                                       {TQReportLaborLine::rplb_Text, 1},
                                                       {TQReportLaborLine::rplb_NewPage, 0},
                                                       {TQReportLaborLine::rplb_MesProg, 1},
                                                       {TQReportLaborLine::rplb_DynamicCaptions, 1}};
    TQuarvoTreeView tree;
    for (const auto& [type, expected] : cases) {
        SCOPED_TRACE(int(type));
        TQClass_ReportLaborLine& line = AddLine(type);
        line.TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
        // Looks the node up by the line's address, as the one tree serves all passes of the loop.
        const TQuarvoTreeNode* node = tree.SearchNodeByData(&line, false);
        ASSERT_NE(node, nullptr);
        // Must stop the test on a wrong count, because Items(0) is read next.
        ASSERT_EQ(node->Count(), expected);
        if (expected) {
            EXPECT_NE(node->Items(0)->Data(), nullptr);
        }
        // Pairs with the add above, while both the line and the tree still exist.
        line.TreeViewUI_RemoveClass();
    }
}

TEST_F(LaborLinesTest, DataTypesAndTheProgramComeFromTheLines) {
    // The part before the colon is the data type. "NOTYPE" has no colon, so its type is empty and
    // it adds nothing to the list of used types below.
    AddLine(TQReportLaborLine::rplb_MesParam).LineParam()->SetParameterName(QStringLiteral("NOTYPE"));
    EXPECT_EQ(Labor->LaborLines()->Line(0)->LineParam()->GetDatType(), "") << "no data type without a colon";
    EXPECT_EQ(Labor->LaborLines()->Line(0)->LineParam()->GetUIMesParamName(), "NOTYPE") << "no graphic element above";
    AddLine(TQReportLaborLine::rplb_MesParam).LineParam()->SetParameterName(QStringLiteral("CHM:NO3"));
    // Types are also collected from the $TYPE:NAME$ macros inside a text, here GAS and CHM.
    AddLine(TQReportLaborLine::rplb_Text).LineText()->TextParams()->SetText(QStringLiteral("$GAS:CO2$ and $CHM:PH$"));
    AddLine(TQReportLaborLine::rplb_NewPage);
    QString type, program;
    // No program line exists yet, so reading and writing the program both report false.
    EXPECT_FALSE(Labor->GetMesProgram(type, program));
    EXPECT_FALSE(Labor->SetMesProgram(QStringLiteral("X"), QStringLiteral("Y")));
    // The two program lines get indexes 4 and 5, after two parameter lines, a text and a page
    // break.
    AddLine(TQReportLaborLine::rplb_MesProg).LineMesProg()->SetDatType(QStringLiteral("SMP"));
    AddLine(TQReportLaborLine::rplb_MesProg).LineMesProg()->SetDatType(QStringLiteral("WAT"));
    TStringList types;
    Labor->GetUsedDatTypes(types);
    QStringList names;
    for (int i = 0; i < types.Count(); ++i) names << types[i];
    // CHM occurs in a parameter line and in the text but is listed once.
    EXPECT_EQ(names, QStringList({"CHM", "GAS", "SMP", "WAT"}));
    // Writes type and program into the first program line, index 4, replacing SMP. Index 5 keeps
    // WAT, as the last check shows.
    ASSERT_TRUE(Labor->SetMesProgram(QStringLiteral("LOC"), QStringLiteral("Main")));
    ASSERT_TRUE(Labor->GetMesProgram(type, program));
    EXPECT_EQ(type, "LOC");
    EXPECT_EQ(program, "Main");
    EXPECT_EQ(Labor->LaborLines()->Line(5)->LineMesProg()->DatType(), "WAT") << "only the first program line";
}

// The captions are filled in when the settings are created, in the language of that moment, and
// are plain stored texts from then on.
TEST_F(LaborLinesTest, GrainSettingsTakeTheirDefaultsAndKeepTheirCaptions) {
    // Must come before the three objects are created, since their default captions are expected in
    // English.
    CurrentUILanguage = TResourceLanguage::gstr_english;
    auto sieve = CreateRoot<TQClass_ReportGrainConfigF>();
    auto hydrometer = CreateRoot<TQClass_ReportGrainConfigA>();
    auto parameters = CreateRoot<TQClass_ReportGrainConfigMain>();
    // Switches the language before anything is read. Captions that were looked up on each call
    // would now come out in German and fail the comparisons.
    CurrentUILanguage = TResourceLanguage::gstr_german;
    EXPECT_EQ(sieve->BasicCellWide(), 190);
    EXPECT_EQ(sieve->DrawHeader(), 1);
    EXPECT_EQ(
        QStringList({sieve->Row(1), sieve->Row(2), sieve->Row(3), sieve->Row(4), sieve->Row(5)}),
        QStringList({"Particle sizes (mm)", "Residue (g)", "Residue (%)", "Passing (%)", "Share of total sample"}));
    // Compared with GetText and not with a fixed English text, because the class name is read
    // under the German setting.
    EXPECT_EQ(sieve->GetUserClassName(), GetText(5695)) << "not child 14 of a report";
    EXPECT_EQ(hydrometer->BasicCellWide(), 193);
    EXPECT_EQ(hydrometer->Decimals(), 2);
    QStringList captions;
    // Rows count from 1, here up to 8.
    for (int k = 1; k <= 8; ++k) captions << hydrometer->Row(k);
    EXPECT_EQ(captions, QStringList({"Elapsed time", "Help term (g)", "Optimized help term (g)", "Particle sizes (mm)",
                                     "Temperature", "Correction term (g)", "Corrected metering (g)", "Passing (%)"}));
    EXPECT_EQ(parameters->Wide(), 350u);
    EXPECT_EQ(parameters->Params(), "");
    // the captions are stored: a reloaded object keeps them whatever the language is now
    auto back = Reloaded(*hydrometer);
    EXPECT_EQ(back->Row(2), "Help term (g)");
    // The reload runs under German as well, so an English caption must have come from the stream
    // and not from new defaults.
    EXPECT_EQ(Reloaded(*sieve)->Row(1), "Particle sizes (mm)");
}

// Nearly all values set here differ from the defaults, for example 3 analyses instead of 1, 4
// decimals instead of 2 and a width of 420 instead of 350. A field missing from the stream would
// come back as its default and show up in the checks on the reloaded objects.
TEST_F(LaborLinesTest, ClassStreamsAreStableAndReadBackEqual) {
    Labor->SetShowMultiAnalyses(true);
    Labor->SetMultiAnalysesCount(3);
    TQClass_ReportLaborLine& param = AddLine(TQReportLaborLine::rplb_MesParam);
    param.LineParam()->SetParameterName(QStringLiteral("CHM:NO3"));
    TQClass_ReportLaborLine& text = AddLine(TQReportLaborLine::rplb_Text);
    text.SetRemoveHeaders(true);
    text.LineText()->TextParams()->SetText(QStringLiteral("Sample $SMPNAME$"));
    TQClass_ReportLaborLine& captions = AddLine(TQReportLaborLine::rplb_DynamicCaptions);
    captions.SetRepeatDynamicCaptions(true);
    // Adds one entry to the nested captions collection, so that the stream has to carry a
    // collection inside a line of a collection.
    captions.DynamicCaptions()->AddClassToCollection<TQClass_ReportLaborLineText>()->TextParams()->SetText(
        QStringLiteral("First"));
    TQClass_ReportLaborLine& program = AddLine(TQReportLaborLine::rplb_MesProg);
    program.LineMesProg()->SetDatType(QStringLiteral("SMP"));
    program.LineMesProg()->SetUseSignifikant(true);
    program.LineMesProg()->SetSignifikantAnzahl(3);
    auto sieve = CreateRoot<TQClass_ReportGrainConfigF>();
    sieve->SetDrawHeader(2);
    // Changes one caption and leaves the other four at their defaults.
    sieve->SetRow(5, QStringLiteral("Share"));
    auto hydrometer = CreateRoot<TQClass_ReportGrainConfigA>();
    hydrometer->SetDecimals(4);
    auto parameters = CreateRoot<TQClass_ReportGrainConfigMain>();
    parameters->SetParams(QStringLiteral("$U$ / $D60$"));
    parameters->SetWide(420);

    // Runs after all values are set, so the streams compared contain the changed fields and all
    // four lines.
    ExpectStableStream(*Labor);
    ExpectStableStream(*sieve);
    ExpectStableStream(*hydrometer);
    ExpectStableStream(*parameters);
    auto back = Reloaded(*Labor);
    EXPECT_EQ(back->MultiAnalysesCount(), 3);
    ASSERT_EQ(back->LaborLines()->Count(), 4);
    EXPECT_EQ(back->LaborLines()->Line(0)->LineParam()->ParameterName(), "CHM:NO3");
    EXPECT_TRUE(back->LaborLines()->Line(1)->RemoveHeaders());
    EXPECT_EQ(back->LaborLines()->Line(2)->DynamicCaptions()->Caption(0)->TextParams()->Text(), "First");
    EXPECT_EQ(back->LaborLines()->Line(3)->LineMesProg()->SignifikantAnzahl(), 3);
    EXPECT_EQ(Reloaded(*sieve)->Row(5), "Share");
    EXPECT_EQ(Reloaded(*parameters)->Wide(), 420u);
}

} // namespace
} // namespace quarvo::test
