#include "runtime/text/QuarvoMacros.h"

#include "support/QuarvoTest.h"

#include "platform/Exceptions.h"
#include "platform/StringList.h"

using namespace quarvo;

namespace {

QString U(const char* Utf8) {
    return QString::fromUtf8(Utf8);
}

QStringList Lines(const TStringList& List) {
    return List.ToQStringList();
}

class QuarvoMacrosTest : public QuarvoTest {};

} // namespace

TEST_F(QuarvoMacrosTest, SplitMacroTakesOffConditionPrefixOptionsFormatAndPercent) {
    const struct {
        const char* macro;
        bool result;
        const char* name;
        const char* prefix;
        const char* options;
        const char* format;
        const char* condition;
        bool percent;
    } cases[] = {
        {"$%COND[#DEPTH#>10]DEPTH @0.2$", true, "DEPTH", "", "", "0.2", "$DEPTH$>10", false},
        {"$%cond[#A#=1 AND #B[2]#>0]X$", true, "X", "", "", "", "$A$=1 AND $B[2]$>0", false}, // nested brackets
        {"$%COND[#A#>1X$", true, "COND[#A#>1X", "", "", "", "", true}, // unbalanced: kept whole, "%" is the flag
        {"$%COND[#A#>1]$", false, "", "", "", "", "$A$>1", false},     // nothing after the condition
        {"$[LOC]SHORTNAME[U]$", true, "SHORTNAME", "LOC", "U", "", "", false},
        {"$[LOC]SHORTNAME$", true, "SHORTNAME", "LOC", "", "", "", false},
        {"$[LOC SHORTNAME$", true, "[LOC SHORTNAME", "", "", "", "", false},
        {"$VALUE>DS:DEPTH[1]$", true, "VALUE>DS:DEPTH[1]", "", "", "", "", false},
        {"$%LOCVAR$", true, "LOCVAR", "", "", "", "", true},
        {"$ % LOCVAR $", true, " LOCVAR", "", "", "", "", true},
        {"$NAME<#0.00>$", true, "NAME", "", "", "<#0.00>", "", false},
        {"$NAME <#0.00$", true, "NAME", "", "", "", "", false}, // "<#" without ">": empty format
        {"$F(~A)$", true, "F(~A)", "", "", "", "", false},
        {"$DEPTH~m$", true, "DEPTH", "", "", "~m", "", false},
        {"$~A$", true, "~A", "", "", "", "", false},              // "~" as first character
        {"$A@x<#y>~z$", true, "A", "", "", "x<#y>~z", "", false}, // "@" wins
        {"$ $", false, "", "", "", "", "", false},
        {"$$", false, "", "", "", "", "", false},
        {"$", false, "", "", "", "", "", false},
    };
    for (const auto& c : cases) {
        QString name = U("old"), prefix = U("old"), options = U("old"), format = U("old"), condition = U("old");
        bool percent = true;
        EXPECT_EQ(SplitMacro(U(c.macro), name, prefix, options, format, condition, percent), c.result) << c.macro;
        EXPECT_EQ(name, U(c.name)) << c.macro;
        EXPECT_EQ(prefix, U(c.prefix)) << c.macro;
        EXPECT_EQ(options, U(c.options)) << c.macro;
        EXPECT_EQ(format, U(c.format)) << c.macro;
        EXPECT_EQ(condition, U(c.condition)) << c.macro;
        EXPECT_EQ(percent, c.percent) << c.macro;
    }
}

TEST_F(QuarvoMacrosTest, SplitMacroFormatLeavesTheNameBeforeTheFormat) {
    QString name = U("DEPTH  <# 0.0 >  rest");
    EXPECT_EQ(SplitMacroFormat(name), U("<# 0.0 >"));
    EXPECT_EQ(name, U("DEPTH"));
    name = U("A ~B~C");
    EXPECT_EQ(SplitMacroFormat(name), U("~C")); // the last "~", the name not trimmed
    EXPECT_EQ(name, U("A ~B"));
    name = U("A (~B");
    EXPECT_EQ(SplitMacroFormat(name), QString());
    EXPECT_EQ(name, U("A (~B"));
}

TEST_F(QuarvoMacrosTest, ExtractMacrosEntries) {
    TStringList list = TStringList::FromQStringList({U("old")});
    TStringList prefixes;
    ExtractMacros(U("a $X$ b $Y.Z$ c $"), list, &prefixes, false, true, false);
    EXPECT_EQ(Lines(list), (QStringList{U("$X$"), U("$Z$")}));
    EXPECT_EQ(Lines(prefixes), QStringList{U("Y")});

    prefixes.Clear();
    ExtractMacros(U("$F(T).V$$%P$$A.B$$$"), list, &prefixes, true, false, false);
    EXPECT_EQ(Lines(list), (QStringList{U("V"), U("%P"), U("B")}));
    EXPECT_EQ(Lines(prefixes), (QStringList{U("F"), U("A")}));
    ExtractMacros(U("$X%LCVALUE.Y$ $%P.Q$"), list, nullptr, false, false, false); // without splitting "%" is no flag
    EXPECT_EQ(Lines(list), (QStringList{U("X%LCVALUE.Y"), U("Q")}));
    ExtractMacros(U("$A.B$ $%P$"), list, nullptr, false, false, true); // whole names, no split: no percent
    EXPECT_EQ(Lines(list), (QStringList{U("A.B"), U("%P")}));
    ExtractMacros(QString(), list);
    EXPECT_EQ(list.Count(), 0);

    // The macro is removed and the search starts again from the front.
    ExtractMacros(U("$A$B$C$"), list);
    EXPECT_EQ(Lines(list), (QStringList{U("A"), U("C")}));
}

TEST_F(QuarvoMacrosTest, ExtractMacrosEndsTheUpdateAlsoOnError) {
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(TDuplicates::dupError);
    EXPECT_THROW(ExtractMacros(U("$A$ $A$"), list), EListError);
    int changes = 0;
    list.OnChange = [&changes](TStringList*) { ++changes; };
    list.Add(U("B"));
    EXPECT_EQ(changes, 1); // the list is out of its update bracket again
}

TEST_F(QuarvoMacrosTest, MacroNameListsAppendToTheGivenList) {
    TStringList list = TStringList::FromQStringList({U("old")});
    AddMacroNames(U("$%A$ $B.C$"), list, true);
    EXPECT_EQ(Lines(list), (QStringList{U("old"), U("%A"), U("C")}));

    list = TStringList::FromQStringList({U("LOC.NAME")});
    ExtractMacroNamesUpper(U("$loc:name$ $inv:depth@0.1$ $Inv:Depth$"), list);
    EXPECT_EQ(Lines(list), (QStringList{U("LOC.NAME"), U("INV.DEPTH")}));

    list = TStringList::FromQStringList({U("INV")});
    ExtractMacroPrefixes(U("$LOC:NAME$ $INV:DEPTH$ $LOC:X$ $AB:C$ $ABCD:E$"), list);
    EXPECT_EQ(Lines(list), (QStringList{U("INV"), U("LOC")}));
    list.Clear();
    ExtractMacroPrefixes(U("$LOC:NAME$ $INV:DEPTH$ $LOC:X$"), list);
    EXPECT_EQ(Lines(list), (QStringList{U("LOC"), U("INV")}));
}

TEST_F(QuarvoMacrosTest, ReplaceMacrosByValues) {
    const TStringList values = TStringList::FromQStringList({U("DEPTH=12.5"), U("%VAR=v"), U("EMPTY="), U("T.F=x")});
    EXPECT_EQ(ReplaceMacrosByValues(U("d=$depth$ $Depth$\r\n$%VAR$ $EMPTY$ $MISSING$ $T.F$"), values),
              U("d=12.5 12.5\rv $EMPTY$ $MISSING$ $T.F$"));
    // The entry is the split name's macro as written, format included; a "." anywhere makes it a dotted macro.
    EXPECT_EQ(ReplaceMacrosByValues(U("$DEPTH@F2$ m\n$DEPTH@0.0$"), values), U("12.5 m$DEPTH@0.0$"));
    // A value that holds its own macro (or another one) is put in once and not expanded again.
    const TStringList looping = TStringList::FromQStringList({U("A=<$a$>"), U("B=$A$")});
    EXPECT_EQ(ReplaceMacrosByValues(U("$A$ $B$"), looping), U("<$a$> $A$"));
}

TEST_F(QuarvoMacrosTest, ConditionTexts) {
    EXPECT_EQ(ParSmpIdCondition(42), U("($PARSMPID$=42)"));
    EXPECT_EQ(CoordinateWindowCondition(U("RW"), U("HW"), 100, 200, 5),
              U("(RW>=95) AND (RW<=105) AND (HW>=195) AND (HW<=205)"));
    EXPECT_EQ(CoordinateWindowCondition(U("X_1"), U("Y_1"), 0.1, -0.2, 0.05),
              U("(X_1>=0.05) AND (X_1<=0.15) AND (Y_1>=-0.25) AND (Y_1<=-0.15)"));
    for (const char* field : {"RW; DELETE FROM LOC", "RW ", "T.RW", "", "R\"W"}) {
        EXPECT_THROW(CoordinateWindowCondition(U(field), U("HW"), 1, 1, 1), Exception) << field;
        EXPECT_THROW(CoordinateWindowCondition(U("RW"), U(field), 1, 1, 1), Exception) << field;
    }
    try {
        CoordinateWindowCondition(U("RW) OR (1=1"), U("HW"), 1, 1, 1);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_TRUE(E.Message.contains(U("RW) OR (1=1"))) << E.Message;
    }
}

TEST_F(QuarvoMacrosTest, SplitStatisticFunction) {
    const struct {
        const char* text;
        bool result;
        const char* name;
        const char* parameter;
    } cases[] = {
        {"percentil(90)", true, "PERCENTIL", "90"},
        {"SUM (x)", false, "SUM ", "X"},
        {"Mean", true, "MEAN", ""},
        {"MAX( 2 )", true, "MAX", "2"},
        {"count(3", true, "COUNT", ""},
        {"VARIANCECOEFF", true, "VARIANCECOEFF", ""},
        {"MEDIAN", false, "MEDIAN", ""},
    };
    for (const auto& c : cases) {
        QString name, parameter = U("old");
        EXPECT_EQ(SplitStatisticFunction(U(c.text), name, parameter), c.result) << c.text;
        EXPECT_EQ(name, U(c.name)) << c.text;
        EXPECT_EQ(parameter, U(c.parameter)) << c.text;
    }
    QString name = U("n"), parameter = U("p");
    EXPECT_FALSE(SplitStatisticFunction(QString(), name, parameter));
    EXPECT_EQ(name + parameter, U("np"));
    EXPECT_EQ(StatisticFunctionNames().front(), U("LASTDATE"));
    EXPECT_EQ(StatisticFunctionNames()[11], U("PERCENTIL"));
}
