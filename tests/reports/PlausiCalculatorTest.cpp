// The plausibility calculator over a small table of four records: which records each presentation keeps with
// which messages, the neighbour fields of previous and last records, a neighbour reference that two rules share,
// the names of the result fields, the check of one record and the macros of the report's columns.
#include "reports/ReportGridFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQClass_QuarvoTree.h"
#include "objects/SiteObjectFixture.h"
#include "platform/StringList.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo::test {
namespace {

using enum TPlausiPresentation;
using enum TPlausiMode;

// Hands small rule sets to the calculator and compares the table it leaves behind with the
// expected rows. NewCalculator turns each TRule into a rule of the calculator, NewTable supplies
// the records, and Rows reads the outcome back as text. CalculatePlausis works on the table it is
// given, dropping records the presentation does not keep and appending fields behind NAME and PH,
// so every run needs a fresh table.
struct TRule {
    const char* Name;
    const char* Formula;
    const char* Message;
    // With pm_Plausible the formula describes good records and the message appears where it is
    // false; with pm_UnPlausible it describes bad ones and the message appears where it is true.
    TPlausiMode Mode;
};

class PlausiCalculatorTest : public ReportGridTest {
protected:
    void SetUp() override {
        ReportGridTest::SetUp();
        Object = Fixture.NewObject();
    }
    // NAME B1 to B4 with PH 5, 7, 8 and 10.
    std::unique_ptr<TQClass_Table> NewTable() {
        auto table = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
        fields.AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
        fields.AddField(QStringLiteral("PH"), QStringLiteral("N"), 20, 0);
        // For the range 6 to 9 used below, 5 lies under it, 7 and 8 inside and 10 above, so B1 and
        // B4 fail and B2 and B3 pass.
        for (int i = 0; i < 4; ++i) {
            TQClass_Record* record = table->AppendRecord();
            record->SetValue(0, QStringLiteral("B") + QString::number(i + 1));
            record->SetValue(1, QString::number(QList<int>{5, 7, 8, 10}[i]));
        }
        return table;
    }
    // The order of ARules matters: a rule's position in the collection becomes the number in the
    // name of its result field, as in %P0_first.
    std::unique_ptr<TQClass_PlausiCalculator> NewCalculator(const std::vector<TRule>& ARules,
                                                            TPlausiPresentation APresentation) {
        auto calculator = CreateRoot<TQClass_PlausiCalculator>();
        calculator->SetPlausiPresentation(APresentation);
        for (const TRule& rule : ARules) {
            auto* r = calculator->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
            r->SetName(QLatin1String(rule.Name));
            r->SetFormula(QLatin1String(rule.Formula));
            r->SetMessageMacro(QLatin1String(rule.Message));
            r->SetPlausiMode(rule.Mode);
        }
        return calculator;
    }
    // Each record as its name and the texts of the fields from AFrom on, joined by "|".
    static QStringList Rows(const TQClass_Table& ATable, int AFrom) {
        QStringList rows;
        const int count = ATable.TableStructure()->FieldDefs()->Count();
        for (int r = 0; r < ATable.RecordCount(); ++r) {
            QStringList texts{ATable.GetRecord(r)->GetValue(0)};
            // From 2 on, the texts include the neighbour fields as well as the messages; with one
            // shared neighbour field, 3 leaves only the messages.
            for (int k = AFrom; k < count; ++k) texts << ATable.GetRecord(r)->GetValue(k);
            rows << texts.join(QLatin1Char('|'));
        }
        return rows;
    }

    SiteObjectFixture Fixture;
    // Declared after Fixture, which creates it, so it is destroyed first.
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

TEST_F(PlausiCalculatorTest, EachPresentationKeepsItsRecordsWithTheMessages) {
    const TRule range{"range", "$PH$ >= 6 AND $PH$ <= 9", "out of range at $NAME$", pm_Plausible};
    // B1 and B4 break this formula as well, but without a message text they do not count as
    // implausible.
    const TRule silent{"silent", "$PH$ >= 6 AND $PH$ <= 9", "", pm_Plausible};
    // An empty formula counts as not met. In plausible mode every record therefore fails and
    // showing the plausible ones leaves none; in the other mode every record passes.
    const TRule emptyPlausible{"e", "", "always", pm_Plausible};
    const TRule emptyImplausible{"e", "", "never", pm_UnPlausible};
    // B3 gets the message because the record before it is B2. B1 has no previous record, so its
    // neighbour field stays empty and the rule passes.
    const TRule previous{"prev", "$NAME(-1)$ = 'B2'", "after $NAME$", pm_UnPlausible};
    // The last record is B4 for every row, including B4 itself.
    const TRule last{"last", "$NAME(~)$ = 'B4'", "last is B4", pm_UnPlausible};
    // A formula that cannot be evaluated lets the record pass, unlike an empty formula in the same
    // mode.
    const TRule unknownField{"unknown", "$NOFIELD$ > 1", "x", pm_Plausible};
    struct Case {
        const char* Name;
        std::vector<TRule> Rules;
        TPlausiPresentation Presentation;
        QStringList Rows; // name, then the added fields
    };
    const Case cases[] = {
        {"no rules, all", {}, pp_ShowAll, {"B1", "B2", "B3", "B4"}},
        {"no rules, implausible", {}, pp_ShowImplausible, {}},
        {"no rules, plausible", {}, pp_ShowPlausible, {"B1", "B2", "B3", "B4"}},
        {"range, implausible", {range}, pp_ShowImplausible, {"B1|out of range at B1", "B4|out of range at B4"}},
        {"range, plausible", {range}, pp_ShowPlausible, {"B2|", "B3|"}},
        {"range, all", {range}, pp_ShowAll, {"B1|out of range at B1", "B2|", "B3|", "B4|out of range at B4"}},
        {"an empty message passes", {silent}, pp_ShowImplausible, {}},
        {"empty formula, plausible mode", {emptyPlausible}, pp_ShowPlausible, {}},
        {"empty formula, implausible mode", {emptyImplausible}, pp_ShowImplausible, {}},
        {"an evaluation error passes", {unknownField}, pp_ShowImplausible, {}},
        {"previous record", {previous}, pp_ShowAll, {"B1||", "B2|B1|", "B3|B2|after B3", "B4|B3|"}},
        {"last record",
         {last},
         pp_ShowImplausible,
         {"B1|B4|last is B4", "B2|B4|last is B4", "B3|B4|last is B4", "B4|B4|last is B4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto table = NewTable();
        auto calculator = NewCalculator(c.Rules, c.Presentation);
        calculator->CalculatePlausis(Object.get(), *table);
        EXPECT_EQ(Rows(*table, 2), c.Rows);
    }
}

TEST_F(PlausiCalculatorTest, SharedReferencesResultNamesAndOneRecord) {
    auto table = NewTable();
    auto calculator = NewCalculator(
        {{"first", "$NAME(-1)$ = 'B1'", "one", pm_UnPlausible}, {"second", "$NAME(-1)$ = 'B3'", "two", pm_UnPlausible}},
        pp_ShowAll);
    calculator->CalculatePlausis(Object.get(), *table);
    const TQClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    QStringList names;
    for (int k = 2; k < fields.Count(); ++k) names << fields.FieldDef(k)->Field_Name();
    // The neighbour field comes ahead of the result fields, and each of those is named by %P, the
    // rule's position from 0, an underscore and the rule's name.
    EXPECT_EQ(names, QStringList({"NAME(-1)", "%P0_first", "%P1_second"})) << "the shared reference once";
    // Field 3 is the first message field, behind NAME, PH and NAME(-1).
    EXPECT_EQ(fields.FieldDef(3)->Field_Len(), 254);
    EXPECT_EQ(calculator->AllMacroVariables().CommaText(), "NAME(-1)");
    EXPECT_EQ(Rows(*table, 3), QStringList({"B1||", "B2|one|", "B3||", "B4||two"}));

    // one record of a fresh table: the messages of the rules it fails, with the rules
    auto single = NewTable();
    TStringList messages;
    messages.Add(QStringLiteral("left over"));
    // Record 3 is B4, whose neighbour B3 is looked up in the table passed along. Only the second
    // rule reports, and the entry left in the list beforehand has to be gone.
    calculator->CalculatePlausisOnSingleDS(Object.get(), *single, *single->GetRecord(3), messages);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages[0], "two");
    // The object beside a message is the rule that raised it, so a caller can get from the text to
    // the rule.
    EXPECT_EQ(messages.Objects(0), calculator->GetPlausibilities()->Plausibility(1));
    // The rules keep the outcome of the record checked last, here B4, so this has to be read
    // before another calculation.
    EXPECT_TRUE(calculator->GetPlausibilities()->Plausibility(0)->IsPlausible());
    EXPECT_FALSE(calculator->GetPlausibilities()->Plausibility(1)->IsPlausible());

    // the macros of the report's columns
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    calculator->BuildPlausiCalculatorParameters(tree.get());
    const TQClass_QuarvoTreeNode* top = tree->RootNode();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Text(), GetText(5766) + QStringLiteral("   [CALCPARS]"));
    // One node per rule; the shared neighbour field gets none.
    ASSERT_EQ(top->Items()->Count(), 2);
    EXPECT_EQ(top->Items()->Node(1)->Text(), "second   [%P1_second]");
    EXPECT_EQ(calculator->GetUserClassName(), GetText(5767));
    EXPECT_EQ(GetQuarvoClass(664), TQClass_PlausiCalculator::Class());
    EXPECT_EQ(CreateRoot<TQClass_PlausiCalculator>()->GetPlausiPresentation(), pp_ShowImplausible);
}

} // namespace
} // namespace quarvo::test
