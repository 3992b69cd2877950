// The checks of input values, profile inputs and parameter groups, and value sets: preparation, dependencies, the
// kernel runs they count, table fields and records, and formula placeholders.
#include "editors/measurement/OstrelConfigFixture.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/StringList.h"
#include "platform/XmlTree.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TInputPropertyVariationType;
using enum TIpvPrepareOption;
using enum TPropRefSeriesValueCheck;

// Checks input values from their definitions up to the XML element exchanged with the kernel. A
// test first shapes definitions in Params, then Prepare creates and binds the values in Set, and
// only after that can ByMacro find them to receive entries. From there the tests follow
// validation, profile and group tables, the number of kernel runs, dependencies and record fields.
// The last part writes elements to a file, has external parsers read them and loads them back into
// fresh values.
class InputPropertiesValuesTest : public OstrelConfigTest {
protected:
    // A definition of the test's own parameter list: numeric with unit "m" and two decimals unless told otherwise.
    TQClass_InputProperty* Define(const char* AMacro, const char* ADescription,
                                  TInputPropertyType AType = TInputPropertyType::iptp_numeric) const {
        auto* Property = Params->AddClassToCollection<TQClass_InputProperty>();
        Property->SetMacroName(QLatin1String(AMacro));
        Property->SetPVString(3, QLatin1String(ADescription));
        Property->SetPropertyType(AType);
        Property->NumericDefinitions()->SetPVString(1, QStringLiteral("m"));
        Property->NumericDefinitions()->SetPVByte(2, 2);
        // The first definition gets 1, the second 2 and so on. Preparing sorts the values by this
        // number, so they come out in the order of the Define calls until a test changes it.
        Property->SortID = Params->Count();
        return Property;
    }
    // A null reference list means that the whole of Params is taken. The result is the first
    // value, so at least one definition has to exist. The default option frees values whose
    // definition is no longer in the list.
    TQClass_InputPropertyValue* Prepare(TIpvPrepareOptions AOptions = {tipvpo_RemoveNotUsed}) const {
        Set->PrepareFromConfig(Params.get(), nullptr, QString(), AOptions);
        return Set->Value(0);
    }
    // Values without a definition are passed over, because a set may contain them. The macro is
    // compared with its letter case, and the result is null when nothing matches.
    static TQClass_InputPropertyValue* ByMacro(const TQClass_InputPropertiesValues& ASet, const char* AMacro) {
        for (int i = 0; i < ASet.Count(); ++i)
            if (TQClass_InputPropertyValue* Item = ASet.Value(i);
                Item->PropertyDefinitions() && Item->PropertyDefinitions()->MacroName() == QLatin1String(AMacro))
                return Item;
        return nullptr;
    }
    TQClass_InputPropertyValue* ByMacro(const char* AMacro) const { return ByMacro(*Set, AMacro); }
    // Builds the message exactly as validation does, including the CR LF pairs and the empty line
    // after the name. The comparison is literal, so a change of layout fails here.
    static QString Named(const TQClass_InputPropertyValue& AValue, quint16 AText) {
        return AValue.GetDisplayName() + QStringLiteral(":\r\n\r\n") + GetText(AText);
    }
    // An unbound value shows as "?" instead of being left out, so the list is as long as the set.
    static QStringList Macros(const TQClass_InputPropertiesValues& ASet) {
        QStringList Names;
        for (int i = 0; i < ASet.Count(); ++i)
            Names << (ASet.Value(i)->PropertyDefinitions() ? ASet.Value(i)->PropertyDefinitions()->MacroName()
                                                           : QStringLiteral("?"));
        return Names;
    }
    // A table whose field 0 is a text and fields 1 to 3 are numbers.
    static std::unique_ptr<TQClass_Table> InputTable() {
        auto Table = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs* Fields = Table->TableStructure()->GetFieldDefs();
        Fields->AddTextFieldDef(QStringLiteral("ROW"), 20, QStringLiteral("Row"));
        for (const char* Name : {"V1", "V2", "V3"}) Fields->AddDoubleFieldDef(QLatin1String(Name), QLatin1String(Name));
        return Table;
    }
    // Joins the first AFields cells of each record, for example "1|1|5|3" for four fields. A
    // smaller number leaves out columns a test does not care about.
    static QStringList Rows(const TQClass_Table& ATable, int AFields) {
        QStringList Lines;
        for (int r = 0; r < ATable.RecordCount(); ++r) {
            QStringList Cells;
            for (int f = 0; f < AFields; ++f) Cells << ATable.GetRecord(r)->GetValue(f);
            Lines << Cells.join(u'|');
        }
        return Lines;
    }

    std::unique_ptr<TQClass_InputProperties> Params = CreateRoot<TQClass_InputProperties>();
    std::unique_ptr<TQClass_InputPropertiesValues> Set = CreateRoot<TQClass_InputPropertiesValues>();
};

// ---- validation

TEST_F(InputPropertiesValuesTest, EachValueKindReportsTheFirstFailingTestWithTheProgramsMessage) {
    TQClass_InputProperty* Depth = Define("D", "Depth");
    TQClass_InputPropertyNumeric* Numeric = Depth->NumericDefinitions();
    // Depth may run from 0, itself excluded, to 10. The definitions are completed before Prepare,
    // which binds the values to them.
    Numeric->SetPVReal(3, 0);
    Numeric->SetPVReal(4, 10);
    Numeric->SetPVBoolean(25, true); // lower bound exclusive
    Numeric->SetPVReal(7, 5);
    TQClass_InputProperty* Soil = Define("S", "Soil", TInputPropertyType::iptp_text);
    Soil->StringDefinitions()->SetPVString(5, QStringLiteral("sand"));
    TQClass_InputProperty* File = Define("F", "File", TInputPropertyType::iptp_filename);
    Prepare();
    TQClass_InputPropertyValue* D = ByMacro("D");
    TQClass_InputPropertyValue* S = ByMacro("S");
    TQClass_InputPropertyValue* F = ByMacro("F");
    // The ">" marks the lower bound as excluded, and the two decimals come from the definition
    // made by Define. The blanks around the numbers are part of the message.
    const QString OutOfRange =
        GetTextFmt(4227, {D->GetDisplayName(), QStringLiteral(" >0.00 "), QStringLiteral(" 10.00")});

    // The cases share three values and run in this order. The loop resets kind, editability and
    // visibility but no entries, so a case has to set the entry it depends on.
    const struct {
        const char* Name;
        TQClass_InputPropertyValue* Value;
        std::function<void(TQClass_InputPropertyValue&)> Set;
        QString Message; // empty: valid
    } Cases[] = {
        {"inside", D, [](auto& V) { V.SetInputValue(QStringLiteral("5")); }, {}},
        {"0 against the exclusive bound", D, [](auto& V) { V.SetInputValue(QStringLiteral("0")); }, OutOfRange},
        {"not editable",
         D,
         [](auto& V) {
             // The previous case rejects the same 0. A valid result here can therefore only come
             // from the flag set next, and the following cases use the 0 in the same way.
             V.SetInputValue(QStringLiteral("0"));
             V.AllowEdit = false;
         },
         {}},
        {"hidden by a dependency",
         D,
         [](auto& V) {
             V.SetInputValue(QStringLiteral("0"));
             V.DependenceUnvisible = true;
         },
         {}},
        {"left to the kernel",
         D,
         [](auto& V) {
             V.SetInputValue(QStringLiteral("0"));
             V.SetVariationType(ipnt_auto);
         },
         {}},
        {"no value",
         D,
         [](auto& V) {
             V.SetInputValue(QStringLiteral("0"));
             V.SetVariationType(ipnt_novalue);
         },
         {}},
        {"list with a word", D,
         [](auto& V) {
             // One word that is not a number makes the whole list invalid, although the 1 before
             // it would pass.
             V.SetVariationType(ipnt_list);
             V.SetInputValueList(QStringLiteral("1,x"));
         },
         Named(*D, 4226)},
        {"list outside", D,
         [](auto& V) {
             // The list is well formed, but 11 lies above the upper bound of 10. The message is
             // the one a single value would give.
             V.SetVariationType(ipnt_list);
             V.SetInputValueList(QStringLiteral("1,11"));
         },
         OutOfRange},
        {"range 1 to 1", D,
         [](auto& V) {
             // Start and end are equal, which has a message of its own, separate from that for an
             // unsuitable step.
             V.SetVariationType(ipnt_increment);
             V.SetIncrementStart(1), V.SetIncrementEnd(1), V.SetIncrement(0.5);
         },
         Named(*D, 7326)},
        {"range 1 to 2 by 1.5", D,
         [](auto& V) {
             // The step of 1.5 is larger than the distance of 1 between start and end, so the
             // range would never reach a second value. A step of 0 gets the same message.
             V.SetVariationType(ipnt_increment);
             V.SetIncrementStart(1), V.SetIncrementEnd(2), V.SetIncrement(1.5);
         },
         Named(*D, 4225)},
        {"range by 0", D,
         [](auto& V) {
             V.SetVariationType(ipnt_increment);
             V.SetIncrementStart(1), V.SetIncrementEnd(2), V.SetIncrement(0);
         },
         Named(*D, 4225)},
        {"range starting on the exclusive bound", D,
         [](auto& V) {
             // Start is checked against the bounds like a single entry: 0 is the excluded lower
             // bound, so the range is refused although its step is fine.
             V.SetVariationType(ipnt_increment);
             V.SetIncrementStart(0), V.SetIncrementEnd(2), V.SetIncrement(1);
         },
         OutOfRange},
        // the default "sand" was not copied into the entry: the entry itself is empty
        {"empty text", S, [](auto& V) { V.SetInputValue(QString()); }, Named(*S, 5908)},
        {"empty file name", F, [](auto& V) { V.SetInputValue(QString()); }, Named(*F, 5908)},
        {"empty file name that may stay empty",
         F,
         [File](auto& V) {
             // This changes the shared definition for good, so the case must stay behind "empty
             // file name", which expects an error for the same entry. Binding the value again
             // brings the new flag to it.
             File->FileNameDefinitions()->SetPVBoolean(3, true);
             V.AssignInputPropertyDefinitions(File, QString());
             V.SetInputValue(QString());
         },
         {}},
    };
    for (const auto& Case : Cases) {
        // Undoes what earlier cases left behind. Without it D would stay locked after "not
        // editable", and later errors would no longer be found.
        Case.Value->SetVariationType(ipnt_constant);
        Case.Value->AllowEdit = true;
        Case.Value->DependenceUnvisible = false;
        Case.Set(*Case.Value);
        TTQ_ValidInfo Info;
        // A valid value must leave an older message as it is. Callers therefore have to go by the
        // returned result and not by whether the text is empty.
        Info.ErrorMessage = QStringLiteral("an older message");
        EXPECT_EQ(Case.Value->ClassIsValid(Case.Value, Info), Case.Message.isEmpty()) << Case.Name;
        EXPECT_EQ(Info.ErrorMessage, Case.Message.isEmpty() ? QStringLiteral("an older message") : Case.Message)
            << Case.Name;
        EXPECT_FALSE(Info.IsWarning) << Case.Name;
    }
    // the value keeps what the user entered
    EXPECT_EQ(D->IncrementStart(), 0);
}

TEST_F(InputPropertiesValuesTest, AWarningIsGivenOncePerEditWhenItsMessageIsShown) {
    TQClass_InputPropertyNumeric* Numeric = Define("D", "Depth")->NumericDefinitions();
    // Two ranges apply: 0 to 10 is the hard limit, and 1 to 9 is the one that merely warns. The
    // 9.5 entered below lies between the two upper bounds.
    Numeric->SetPVReal(3, 0);
    Numeric->SetPVReal(4, 10);
    Numeric->SetPVReal(5, 1);
    Numeric->SetPVReal(6, 9);
    TQClass_InputPropertyValue* D = Prepare();
    D->SetInputValue(QStringLiteral("9.5"));
    // Arms the warning, as an edit does. Validation disarms it again once the message has been
    // shown.
    D->CheckWarning = true;
    TTQ_ValidInfo Silent;
    Silent.WithShowMessage = false;
    // A warning also returns false; IsWarning is what tells it from an error. With messages
    // switched off the flag stays armed, so the user still gets to see the warning later.
    EXPECT_FALSE(D->ClassIsValid(D, Silent));
    EXPECT_TRUE(Silent.IsWarning);
    EXPECT_EQ(Silent.ErrorMessage,
              GetTextFmt(4221, {D->GetDisplayName(), QStringLiteral(" 1.00 "), QStringLiteral(" 9.00")}));
    EXPECT_TRUE(D->CheckWarning) << "nobody saw it";
    TTQ_ValidInfo Shown;
    Shown.WithShowMessage = true;
    // This call shows the message and so uses up the warning. The next one accepts the unchanged
    // 9.5.
    EXPECT_FALSE(D->ClassIsValid(D, Shown));
    TTQ_ValidInfo Again;
    Again.WithShowMessage = true;
    EXPECT_TRUE(D->ClassIsValid(D, Again));
    EXPECT_FALSE(Again.IsWarning);
}

TEST_F(InputPropertiesValuesTest, ASectionValueIsComparedWithTheSameParameterOfThePreviousSection) {
    Define("D", "Depth");
    auto Sections = CreateRoot<TQClass_InputPropertiesValuesCollection>();
    auto* First = Sections->AddClassToCollection<TQClass_InputPropertiesValues>();
    auto* Second = Sections->AddClassToCollection<TQClass_InputPropertiesValues>();
    // Both sections are prepared from the same definitions, which is how a value finds its
    // counterpart in the section before.
    for (auto* Section : {First, Second}) Section->PrepareFromConfig(Params.get(), nullptr, QString(), {});
    TQClass_InputPropertyValue* Previous = First->Value(0);
    TQClass_InputPropertyValue* Current = Second->Value(0);
    Previous->SetInputValue(QStringLiteral("4"));
    // The previous section holds 4. A strict check refuses an equal 4, while the "equal" variants
    // accept it: 4.5 breaks decrease_equal and 3 breaks increase_equal. With prrsvch_none the 9 is
    // not compared at all.
    const struct {
        TPropRefSeriesValueCheck Check;
        const char* Entry;
        quint16 Text; // 0: valid
    } Cases[] = {{prrsvch_decrease_equal, "4", 0}, {prrsvch_decrease_equal, "4.5", 4329},
                 {prrsvch_decrease, "4", 4325},    {prrsvch_decrease, "3", 0},
                 {prrsvch_increase, "4", 4324},    {prrsvch_increase_equal, "3", 4328},
                 {prrsvch_increase_equal, "4", 0}, {prrsvch_none, "9", 0}};
    for (const auto& Case : Cases) {
        Current->SeriesValueCheck = Case.Check;
        Current->SetInputValue(QLatin1String(Case.Entry));
        TTQ_ValidInfo Info;
        EXPECT_EQ(Current->ClassIsValid(Current, Info), Case.Text == 0) << Case.Entry << " " << int(Case.Check);
        if (Case.Text) {
            EXPECT_EQ(Info.ErrorMessage, Named(*Current, Case.Text)) << Case.Entry;
        }
    }
    // the first section has nothing before it
    Previous->SeriesValueCheck = prrsvch_increase;
    Previous->SetInputValue(QStringLiteral("-100"));
    TTQ_ValidInfo Info;
    // Under a strict increase -100 would fail against any larger predecessor. It passes because
    // there is no earlier section to compare with.
    EXPECT_TRUE(Previous->ClassIsValid(Previous, Info));
}

// ---- profiles and groups

TEST_F(InputPropertiesValuesTest, AProfileGivesItsDepthsAndATwoColumnTable) {
    TQClass_InputProperty* Input = Define("P", "Profile depth");
    TQClass_InputProperty* Profile = Define("Q", "Profile value");
    // The link is made in one direction: the depth's definition names the profile's by its GUID.
    // Both sides can be asked afterwards, P for its partner and Q for whether it is one.
    Input->NumericDefinitions()->SetPVBoolean(16, true);
    Input->NumericDefinitions()->SetPVString(17, Profile->PropertyGUID());
    Prepare();
    TQClass_InputPropertyValue* P = ByMacro("P");
    TQClass_InputPropertyValue* Q = ByMacro("Q");
    EXPECT_EQ(P->GetProfileValue(), Q);
    EXPECT_TRUE(Q->IsProfileValue());
    EXPECT_FALSE(P->IsProfileValue());

    P->SetVariationType(ipnt_increment);
    // From 0 to 10 by 0.1 there would be 101 depths, but the list ends after 52, the last being 51
    // times 0.1, or 5.1. A range that runs backwards or has a step of 0 gives none. From 0 to 1 by
    // 0.25 gives 0, 0.25, 0.5, 0.75 and 1, so the end is included.
    const struct {
        double Start, End, Step;
        int Count;
        const char* Last;
    } Ranges[] = {{0, 10, 0.1, 52, "5.1"}, {10, 0, 0.1, 0, ""}, {0, 10, 0, 0, ""}, {0, 1, 0.25, 5, "1"}};
    auto Table = InputTable();
    for (const auto& Range : Ranges) {
        P->SetIncrementStart(Range.Start), P->SetIncrementEnd(Range.End), P->SetIncrement(Range.Step);
        TStringList Depths;
        P->GetProfileDepthValues(Depths);
        ASSERT_EQ(Depths.Count(), Range.Count) << Range.Start << " " << Range.End << " " << Range.Step;
        // Without this check an empty list would be read at index -1.
        if (Range.Count) {
            EXPECT_EQ(Depths[Range.Count - 1], QLatin1String(Range.Last));
        }
        // The same table serves all ranges, and its rows are replaced on each call: after 52
        // records the reversed range leaves 0.
        P->BuildProfileInputTable(Table.get());
        EXPECT_EQ(Table->RecordCount(), Range.Count);
    }
    // a word among the depths makes no row but uses its place in the profile values; a short list leaves 0
    P->SetVariationType(ipnt_list);
    P->SetInputValueList(QStringLiteral("1, 2,x,4,5"));
    Q->SetInputValueList(QStringLiteral("7,8,9,y"));
    auto Numbers = CreateRoot<TQClass_Table>();
    // Depth goes into field 0 and the profile value into field 1, so the order of these two names
    // matters.
    for (const char* Name : {"DEPTH", "VALUE"})
        Numbers->TableStructure()->GetFieldDefs()->AddDoubleFieldDef(QLatin1String(Name), QLatin1String(Name));
    P->BuildProfileInputTable(Numbers.get());
    // Depths and values are paired by position. The x drops out together with the 9 beside it, the
    // 4 meets y, which is no number and becomes 0, and the 5 has no partner left and gets 0 as
    // well.
    EXPECT_EQ(Rows(*Numbers, 2), (QStringList{"1|7", "2|8", "4|0", "5|0"}));
    // neither multiplies the kernel runs
    Q->SetVariationType(ipnt_list);
    // P and Q are lists with several entries and would multiply the runs if they were counted like
    // ordinary parameters. A profile goes into one run as a whole.
    EXPECT_EQ(Set->VariationCount(), 1);
}

TEST_F(InputPropertiesValuesTest, AGroupSharesItsLeadersKindAndKeepsItsCountsInStep) {
    TQClass_InputProperty* Leader = Define("L", "Leader");
    TQClass_InputProperty* M = Define("M", "First member");
    TQClass_InputProperty* N = Define("N", "Second member");
    Leader->SetPVBoolean(10, true);
    // The leader names its members in one text, separated by commas. The GUID in the middle
    // belongs to no definition and is skipped without an error, and the members keep the order of
    // the text.
    Leader->SetPVString(11, M->PropertyGUID() + QStringLiteral(",{NO-VALUE},") + N->PropertyGUID());
    Prepare();
    TQClass_InputPropertyValue* L = ByMacro("L");
    TQClass_InputPropertyValue* Mv = ByMacro("M");
    TQClass_InputPropertyValue* Nv = ByMacro("N");
    std::vector<TQClass_InputPropertyValue*> Members;
    L->GetParameterGroupValues(Members);
    EXPECT_EQ(Members, (std::vector{Mv, Nv}));
    EXPECT_TRUE(Mv->IsParameterGroupValue());
    EXPECT_FALSE(L->IsParameterGroupValue());

    L->SetInputValueList(QStringLiteral("1,2"));
    Mv->SetInputValueList(QStringLiteral("5,6,7,8,9"));
    Nv->SetInputValueList(QString());
    // Brings leader and members to four entries. Short lists are filled with 0, long ones lose
    // their tail and an empty one becomes four zeros. A count of 0, as used further down, empties
    // the lists.
    L->AdjustParameterGroupValueCount(4);
    EXPECT_EQ(L->InputValueList(), QStringLiteral("1,2,0,0"));
    EXPECT_EQ(Mv->InputValueList(), QStringLiteral("5,6,7,8"));
    EXPECT_EQ(Nv->InputValueList(), QStringLiteral("0,0,0,0"));
    L->AdjustParameterGroupValueCount(0);
    EXPECT_EQ(Mv->InputValueList(), QString());

    auto Table = InputTable();
    L->SetVariationType(ipnt_list);
    L->SetInputValueList(QStringLiteral("1,2"));
    Mv->SetInputValueList(QStringLiteral("5,x"));
    Nv->SetInputValueList(QStringLiteral("3"));
    L->BuildParameterGroupInputTable(Table.get());
    // Field 0 is the row number, followed by the leader and its members. In the second row x is
    // not a number and the last member has no second entry, so both become 0.
    EXPECT_EQ(Rows(*Table, 4), (QStringList{"1|1|5|3", "2|2|0|0"}));

    L->SetVariationType(ipnt_increment);
    L->SetIncrementStart(0), L->SetIncrementEnd(4), L->SetIncrement(2);
    // The second member gets no range of its own, which is why the comparison below stops after
    // three fields.
    Mv->SetIncrementStart(1), Mv->SetIncrementEnd(3), Mv->SetIncrement(1);
    L->BuildParameterGroupInputTable(Table.get());
    // Nobody set the kind of the members: building the table passes the leader's kind on to them.
    EXPECT_EQ(Mv->VariationType(), ipnt_increment);
    EXPECT_EQ(Nv->VariationType(), ipnt_increment);
    // A range fills three labelled rows, for start, end and step, instead of one row per value.
    EXPECT_EQ(Rows(*Table, 3), (QStringList{"Min|0|1", "Max|4|3", "Inc|2|1"}));
    // Five values mean four steps between start and end. The leader's step becomes 4 / 4 = 1, the
    // first member's (3 - 1) / 4 = 0.5.
    L->AdjustParameterGroupIncrement(5);
    EXPECT_EQ(L->Increment(), 1);
    EXPECT_EQ(Mv->Increment(), 0.5);
    // the members count once; the leader's range counts its steps
    EXPECT_EQ(Set->VariationCount(), 5);

    // a leader of another kind makes no rows, yet its members take its kind all the same
    L->SetVariationType(ipnt_novalue);
    // Set to a different kind first, so that the change to the leader's kind can be seen.
    Mv->SetVariationType(ipnt_constant);
    L->BuildParameterGroupInputTable(Table.get());
    EXPECT_EQ(Table->RecordCount(), 0);
    EXPECT_EQ(Mv->VariationType(), ipnt_novalue);
    EXPECT_EQ(Nv->VariationType(), ipnt_novalue);
}

// ---- value sets

TEST_F(InputPropertiesValuesTest, PreparingFollowsTheListAndKeepsOrFreesTheValuesOfVanishedDefinitions) {
    TQClass_InputProperty* A = Define("A", "A");
    TQClass_InputProperty* B = Define("B", "B");
    Define("C", "C");
    Prepare();
    EXPECT_EQ(Macros(*Set), (QStringList{"A", "B", "C"}));
    ByMacro("A")->SetVariationType(ipnt_list);
    // Three entries would mean three runs. They show later that a hidden value no longer takes
    // part in the count.
    ByMacro("A")->SetInputValueList(QStringLiteral("1,2,3"));
    // A leaves the list, B moves to the end
    Params->FreeCollectionItem(A);
    // C keeps its number 3, so B with 10 now sorts behind it.
    B->SortID = 10;
    // With this option a value that has lost its definition is hidden and kept, not freed. Its
    // sort number 9999 puts it behind those still defined.
    Prepare({tipvpo_UnvisibleNotUsed});
    EXPECT_EQ(Macros(*Set), (QStringList{"C", "B", "A"}));
    TQClass_InputPropertyValue* Vanished = ByMacro("A");
    EXPECT_FALSE(Vanished->Visible);
    EXPECT_EQ(Vanished->InputPropertySortID, 9999);
    EXPECT_EQ(Set->VariationCount(), 1) << "a vanished value is not counted";
    auto Table = CreateRoot<TQClass_Table>();
    // Field names are made of "%", the prefix and the macro. The hidden value must not add one to
    // the table.
    Set->AddToStructure(Table->TableStructure(), QString(), QString());
    EXPECT_FALSE(Table->TableStructure()->GetFieldDefs()->HasField(QStringLiteral("%A")));
    // stored as it was
    EXPECT_EQ(Reloaded(*Set)->Count(), 3);

    // an empty list removes every value, without sorting or checking
    Set->PrepareFromConfig(nullptr, nullptr, QString(), {tipvpo_UnvisibleNotUsed});
    // With no list and this option the three values stay where they are, and C, the first, is
    // hidden.
    EXPECT_EQ(Macros(*Set), (QStringList{"C", "B", "A"}));
    EXPECT_FALSE(Set->Value(0)->Visible);
    Set->PrepareFromConfig(Params.get(), nullptr, QString(), {tipvpo_RemoveNotUsed});
    // The other option frees the value of A, which has no definition any more, while C and B are
    // found in the list again.
    EXPECT_EQ(Macros(*Set), (QStringList{"C", "B"}));
    auto Empty = CreateRoot<TQClass_InputProperties>();
    Set->PrepareFromConfig(Empty.get(), nullptr, QString(), {tipvpo_RemoveNotUsed});
    EXPECT_EQ(Set->Count(), 0);
    // The count is a product, so a set without values gives 1, meaning a single run, and not 0.
    EXPECT_EQ(Set->VariationCount(), 1);
}

TEST_F(InputPropertiesValuesTest, AReferenceListBindsEachDefinitionOnceAndGivesItsChecks) {
    TQClass_InputProperty* A = Define("A", "A");
    Define("B", "B");
    auto Refs = CreateRoot<TQClass_InputPropertyRefs>();
    // Two references to the same definition must lead to one value, which takes its check from the
    // later one.
    for (auto Check : {prrsvch_increase, prrsvch_decrease}) {
        auto* Ref = Refs->AddClassToCollection<TQClass_InputPropertyRef>();
        Ref->SetGUID(A->PropertyGUID());
        Ref->SetSeriesValueCheck(Check);
    }
    // A reference whose GUID is not defined creates no value. B is defined but not referenced, so
    // it gets none either.
    Refs->AddClassToCollection<TQClass_InputPropertyRef>()->SetGUID(QStringLiteral("{NOT-DEFINED}"));
    Set->PrepareFromConfig(Params.get(), Refs.get(), QString(), {tipvpo_RemoveNotUsed});
    EXPECT_EQ(Macros(*Set), QStringList{"A"});
    EXPECT_EQ(Set->Value(0)->SeriesValueCheck, prrsvch_decrease) << "the last reference binds last";
    EXPECT_EQ(Set->GetPropertyValueByGUID(A->PropertyGUID()), Set->Value(0));
    // GUIDs are compared with their letter case, so the lower-case spelling is not found.
    EXPECT_EQ(Set->GetPropertyValueByGUID(A->PropertyGUID().toLower()), nullptr);
}

TEST_F(InputPropertiesValuesTest, ListsAndRangesMultiplyTheKernelRunsOfASetAndOfItsSections) {
    Define("A", "A");
    Define("B", "B");
    auto Sections = CreateRoot<TQClass_InputPropertiesValuesCollection>();
    EXPECT_EQ(Sections->VariationCount(), 1);
    for (int s = 0; s < 2; ++s) {
        auto* Section = Sections->AddClassToCollection<TQClass_InputPropertiesValues>();
        Section->PrepareFromConfig(Params.get(), nullptr, QString(), {tipvpo_RemoveNotUsed});
        ByMacro(*Section, "A")->SetVariationType(ipnt_list);
        ByMacro(*Section, "A")->SetInputValueList(QStringLiteral("1,2,3"));
        TQClass_InputPropertyValue* B = ByMacro(*Section, "B");
        B->SetVariationType(ipnt_increment);
        B->SetIncrementStart(0), B->SetIncrementEnd(3), B->SetIncrement(1);
        // hidden by a dependency, a value still counts
        B->DependenceUnvisible = true;
        // Three list entries times the four values 0, 1, 2 and 3 make 12 runs.
        EXPECT_EQ(Section->VariationCount(), 12);
    }
    // Sections multiply too: 12 times 12. The total grows quickly with every section that varies
    // something.
    EXPECT_EQ(Sections->VariationCount(), 144);
    // one record per section
    auto Table = CreateRoot<TQClass_Table>();
    // The structure is made once, from the first section. It fits the second because both were
    // prepared from the same definitions; the prefix must be the same in both calls, or the record
    // fields are not found.
    Sections->Values(0)->AddToStructure(Table->TableStructure(), QStringLiteral("S_"), QString());
    ByMacro(*Sections->Values(1), "A")->SetInputValue(QStringLiteral("second"));
    Sections->AddToTable(Table.get(), QStringLiteral("S_"));
    ASSERT_EQ(Table->RecordCount(), 2);
    EXPECT_EQ(Table->GetRecord(1)->GetValue(QStringLiteral("%S_A")), QStringLiteral("second"));
    // The short description names the kind of a varied parameter, "values" for a list and "range"
    // for an increment, and not its entries.
    EXPECT_EQ(Sections->Values(0)->GetUserClassName(), QStringLiteral("A = values, B = range"));
    EXPECT_EQ(CreateRoot<TQClass_InputPropertiesValues>()->VariationCount(), 1);
}

TEST_F(InputPropertiesValuesTest, DependenciesSeeTheValuesAsTheyWereBeforeTheCheck) {
    TQClass_InputProperty* X = Define("X", "X");
    TQClass_InputProperty* Y = Define("Y", "Y");
    TQClass_InputProperty* Z = Define("Z", "Z");
    // Adds a condition that hides the value when it is true. It has to be in place before Prepare
    // binds the definitions.
    auto Depend = [](TQClass_InputProperty* ADefinition, const char* AExpression) {
        ADefinition->Dependencies()->AddClassToCollection<TQClass_InputPropertyDependence>()->SetExpression(
            QLatin1String(AExpression));
    };
    Depend(X, "$%Y$ = 2");     // hides X
    Depend(Y, "$%X$ = 1");     // X is hidden by this check, but its entry still counts
    Depend(Z, "$%X$ = = = 1"); // cannot be evaluated: not satisfied
    Prepare();
    ByMacro("X")->SetInputValue(QStringLiteral("1"));
    ByMacro("Y")->SetInputValue(QStringLiteral("2"));
    ByMacro("Z")->SetInputValue(QStringLiteral("3"));
    // The conditions of X and Y refer to each other. Y is 2 and hides X; X is 1 and hides Y,
    // although X has just been hidden itself. The result therefore does not depend on the order of
    // the values. Z stays visible because its broken expression counts as false.
    Set->CheckDependencies();
    EXPECT_TRUE(ByMacro("X")->DependenceUnvisible);
    EXPECT_TRUE(ByMacro("Y")->DependenceUnvisible);
    EXPECT_FALSE(ByMacro("Z")->DependenceUnvisible);
    // The condition of X no longer holds, while Y still depends on the 1 in X.
    ByMacro("Y")->SetInputValue(QStringLiteral("5"));
    Set->CheckDependencies();
    EXPECT_FALSE(ByMacro("X")->DependenceUnvisible) << "the check starts by showing every value";
    EXPECT_TRUE(ByMacro("Y")->DependenceUnvisible);
}

TEST_F(InputPropertiesValuesTest, ValuesBecomeTableFieldsAndRecordFields) {
    TQClass_InputProperty* Load = Define("LOAD", "Load");
    // The linked unit takes the place of the "m" from Define and leads to a second field that
    // stores the unit with each record.
    Load->NumericDefinitions()->SetPVString(19, U1->GUID());
    Define("LIST", "List");
    Define("NAME", "Name", TInputPropertyType::iptp_text);
    Define("DAY", "Day", TInputPropertyType::iptp_date);
    Prepare();
    ByMacro("LOAD")->SetInputValue(QStringLiteral("12.5"));
    ByMacro("LIST")->SetVariationType(ipnt_list);
    ByMacro("LIST")->SetInputValueList(QStringLiteral("1,2"));
    ByMacro("NAME")->SetInputValue(QStringLiteral("clay"));
    auto Table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* Fields = Table->TableStructure()->GetFieldDefs();
    // A field of this name exists already. It has to keep its length and text, and no second one
    // may be added.
    Fields->AddTextFieldDef(QStringLiteral("%G_LIST"), 10, QStringLiteral("present before"));
    Set->AddToStructure(Table->TableStructure(), QStringLiteral("G_"), QStringLiteral("Ground: "));
    QStringList Made;
    for (int i = 0; i < Fields->Count(); ++i) {
        const TQClass_FieldDef* Field = Fields->FieldDef(i);
        Made << Field->Field_Name() + u' ' + Field->Field_Type() + u' ' + QString::number(Field->Field_Len()) + u' ' +
                    Field->Field_Long() + u' ' + Field->Field_Unit();
    }
    // Each entry reads name, type, length, long name and unit. A number becomes N 20, its unit C
    // 60 and a text C 254. DAY does not appear, so a date makes no field.
    EXPECT_EQ(Made,
              (QStringList{"%G_LIST C 10 present before ", "%G_LOAD N 20 Ground: Load kN",
                           "%G_LOAD_UNIT C 60 Ground: Load " + GetText(6317) + u' ', "%G_NAME C 254 Ground: Name "}));
    // The prefix must match that of AddToStructure, since the values look up their fields by the
    // combined name.
    Set->AddToRecord(Table->AppendRecord(), Table->TableStructure(), QStringLiteral("G_"));
    ASSERT_EQ(Table->RecordCount(), 1);
    const TQClass_Record* Record = Table->GetRecord(0);
    EXPECT_EQ(Record->GetValue(QStringLiteral("%G_LOAD")), QStringLiteral("12.5"));
    EXPECT_EQ(Record->GetValue(QStringLiteral("%G_LOAD_UNIT")), QStringLiteral("kN"));
    EXPECT_EQ(Record->GetValue(QStringLiteral("%G_NAME")), QStringLiteral("clay"));
}

TEST_F(InputPropertiesValuesTest, FormulaPlaceholdersTakeTheValuesWhateverTheirLetterCase) {
    Define("T", "Temperature");
    Prepare();
    ByMacro("T")->SetInputValue(QStringLiteral("12"));
    // A value without a definition has no macro to replace. It must be passed over, and its 99
    // must not turn up in the formula.
    Set->AddClassToCollection<TQClass_InputPropertyValue>()->SetInputValue(QStringLiteral("99")); // unbound
    // A placeholder that belongs to no value stays in the text as it was written.
    EXPECT_EQ(Set->ReplaceFormelParams(QStringLiteral("$t$ + $T$ * $unknown$")), QStringLiteral("12 + 12 * $unknown$"));
}

// ---- the kernel's "parameter" element

namespace kernel_element {

// One round trip: the entry, the attributes expected in the file and the result of reading them.
// The result may differ from the entry, as a list with one entry is written as a plain value and
// comes back as a constant.
struct TElementCase {
    const char* Name;
    TInputPropertyType Type;
    TInpPropTp TextKind;
    TInputPropertyVariationType Variation;
    std::function<void(TQClass_InputPropertyValue&)> Enter;
    const char* Attributes; // as written, "name=value" joined by "|", without guid and name
    TInputPropertyVariationType ReadKind;
    const char* ReadEntry; // InputValue, or InputValueList for a list, or "start end step" for a range
};

} // namespace kernel_element

TEST_F(InputPropertiesValuesTest, EachValueWritesItsKernelElementAndReadsItBack) {
    using kernel_element::TElementCase;
    using enum TInpPropTp;
    using enum TInputPropertyType;
    // The helpers return closures that hold just the pointer to the text. That works because they
    // are called with string literals, which live as long as the program.
    auto Value = [](const char* AEntry) {
        return [AEntry](TQClass_InputPropertyValue& V) { V.SetInputValue(QLatin1String(AEntry)); };
    };
    auto List = [](const char* AEntry) {
        return [AEntry](TQClass_InputPropertyValue& V) { V.SetInputValueList(QLatin1String(AEntry)); };
    };
    // "kept" is the entry each reading value starts with, so it marks elements that leave the
    // entry alone; an empty result means it was overwritten. The statistic kind writes neither
    // variation nor value and so returns as an empty constant. Dictionary texts are written as
    // codes: Gravel becomes G and is turned back into Gravel, whereas a list stays in codes, G,S.
    // Peat has no code and is lost as an empty value.
    const TElementCase Cases[] = {
        {"number", iptp_numeric, tipt_Simple, ipnt_constant, Value("2.5"), "auto=false|value=2.5|type=float|unit=m",
         ipnt_constant, "2.5"},
        {"one-entry list", iptp_numeric, tipt_Simple, ipnt_list, List("7"), "auto=false|value=7|type=float|unit=m",
         ipnt_constant, "7"},
        {"list named in the ids", iptp_numeric, tipt_Simple, ipnt_list,
         [](auto& V) {
             // The blank after the comma is deliberate: the list is written and read back as
             // typed, without being tidied.
             V.SetInputValueList(QStringLiteral("1, 2,3"));
             V.SetPVBoolean(8, true);
         },
         "use-in-object-ids=yes|auto=false|variation=values|values=1, 2,3|type=float|unit=m", ipnt_list, "1, 2,3"},
        {"range", iptp_numeric, tipt_Simple, ipnt_increment,
         [](auto& V) { V.SetIncrementStart(0), V.SetIncrementEnd(1), V.SetIncrement(0.25); },
         "auto=false|variation=range|min-value=0.00|max-value=1.00|inc-value=0.25|type=float|unit=m", ipnt_increment,
         "0 1 0.25"},
        {"no value", iptp_numeric, tipt_Simple, ipnt_novalue, [](auto& V) { V.SetAutomaticValue(true); },
         "auto=true|variation=noValue|type=float|unit=m", ipnt_novalue, "kept"},
        {"left to the kernel", iptp_numeric, tipt_Simple, ipnt_auto, Value("1"),
         "auto=false|variation=auto|type=float|unit=m", ipnt_auto, "kept"},
        {"statistic", iptp_numeric, tipt_Simple, ipnt_statistic, Value("1"), "auto=false|type=float|unit=m",
         ipnt_constant, ""},
        {"text", iptp_text, tipt_Simple, ipnt_constant, Value("clay"), "auto=false|type=string|value=clay",
         ipnt_constant, "clay"},
        {"text list", iptp_text, tipt_Enum, ipnt_list, List("a,b"), "auto=false|type=enum|variation=values|values=a,b",
         ipnt_list, "a,b"},
        {"text no value", iptp_text, tipt_Simple, ipnt_novalue, Value("x"), "auto=false|type=string|variation=noValue",
         ipnt_novalue, "kept"},
        {"dictionary text", iptp_text, tipt_Dict, ipnt_constant, Value("Gravel"), "auto=false|type=enum|value=G",
         ipnt_constant, "Gravel"},
        {"dictionary list", iptp_text, tipt_Dict, ipnt_list, List("Gravel,sand"),
         "auto=false|type=enum|variation=values|values=G,S", ipnt_list, "G,S"},
        {"text without a code", iptp_text, tipt_Dict, ipnt_constant, Value("Peat"),
         "auto=false|type=enum|value=", ipnt_constant, ""},
        {"file name", iptp_filename, tipt_Simple, ipnt_constant, Value("in.txt"), "auto=false|type=string|value=in.txt",
         ipnt_constant, "in.txt"},
        {"empty file name", iptp_filename, tipt_Simple, ipnt_constant, Value(""), "auto=false|variation=noValue",
         ipnt_novalue, "kept"},
        {"date", iptp_date, tipt_Simple, ipnt_list, List("1,2"), "auto=false", ipnt_constant, ""},
    };
    TXmlDocument Document;
    TXmlNode* Root = Document.DocumentNode().AddChild(QStringLiteral("input"));
    std::vector<TQClass_InputProperty*> Definitions;
    for (const TElementCase& Case : Cases) {
        TQClass_InputProperty* Definition = Define("P", Case.Name, Case.Type);
        // GUID and name carry the index of the case, {0} with k0, {1} with k1, so a line of the
        // output can be matched to its case.
        Definition->SetPVString(1, QStringLiteral("{%1}").arg(Definitions.size()));
        Definition->SetPVString(7, QStringLiteral("k%1").arg(Definitions.size()));
        TQClass_InputPropertyString* Text = Definition->StringDefinitions();
        Text->SetPropertyType(Case.TextKind);
        // The dictionary is filled before the value is bound and written, since writing has to
        // translate the texts into codes.
        if (Case.TextKind == tipt_Dict) {
            TQClass_DictionaryCodes* Codes = Text->Dictionary()->Codes();
            Codes->CODE_Add(QStringLiteral("G"), QStringLiteral("Gravel"), QString());
            Codes->CODE_Add(QStringLiteral("S"), QStringLiteral("Sand"), QString());
            Codes->PrepareRuntimes();
        }
        Definitions.push_back(Definition);
        auto Written = CreateRoot<TQClass_InputPropertyValue>();
        // The value stands alone, outside any set, so it is bound by hand. The definition comes
        // first, then the kind, then the entry.
        Written->AssignInputPropertyDefinitions(Definition, QString());
        Written->SetVariationType(Case.Variation);
        Case.Enter(*Written);
        // Appends one element to the root. The elements keep the order of the cases, and both the
        // text comparison and the reading loop rely on that.
        Written->OstrelXML(Root);
    }
    // written by hand: the kind in capitals, a one-entry "values", and an element without attributes
    TXmlNode* Capitals = Root->AddChild(QStringLiteral("parameter"));
    Capitals->SetAttribute(QStringLiteral("variation"), QStringLiteral("NOVALUE"));
    TXmlNode* OneEntry = Root->AddChild(QStringLiteral("parameter"));
    OneEntry->SetAttribute(QStringLiteral("variation"), QStringLiteral("Values"));
    OneEntry->SetAttribute(QStringLiteral("values"), QStringLiteral("5"));
    Root->AddChild(QStringLiteral("parameter"));
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("input.xml"));
    {
        // The inner block closes the file, so its content is completely on disk before the
        // external programs open it.
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        Document.SaveToDevice(File);
    }

    QProcess Lint;
    Lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), Path});
    // Also fails when xmllint cannot be started, so the program has to be installed where the
    // tests run.
    ASSERT_TRUE(Lint.waitForFinished(30000));
    EXPECT_EQ(Lint.exitCode(), 0) << Lint.readAllStandardError().toStdString();
    QProcess Python;
    // A second, independent parser prints one line per element with the attributes in document
    // order. This checks the order of writing too, which a comparison by attribute name would
    // miss.
    Python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, xml.etree.ElementTree as E\n"
                                 "for p in E.parse(sys.argv[1]).getroot():\n"
                                 "    print(p.tag + ' ' + '|'.join(k + '=' + v for k, v in p.attrib.items()))\n"),
                  Path});
    ASSERT_TRUE(Python.waitForFinished(30000) && Python.exitCode() == 0) << Python.readAllStandardError().toStdString();
    const QStringList Lines = QString::fromUtf8(Python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The 3 stands for the elements added by hand after the cases.
    ASSERT_EQ(Lines.size(), int(std::size(Cases)) + 3);
    for (int i = 0; i < int(std::size(Cases)); ++i)
        EXPECT_EQ(Lines[i], QStringLiteral("parameter guid={%1}|name=k%1|").arg(i) + QLatin1String(Cases[i].Attributes))
            << Cases[i].Name;

    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    Tree->LoadXMLFile(Path);
    // The nodes are walked in step with the cases. After the loop Node stands on the first element
    // written by hand, where the checks below continue.
    TQClass_QuarvoTreeNode* Node = Tree->RootNode()->GetFirstChild();
    for (int i = 0; i < int(std::size(Cases)); ++i, Node = Node->GetNextSibling()) {
        ASSERT_NE(Node, nullptr);
        const TElementCase& Case = Cases[i];
        auto Read = CreateRoot<TQClass_InputPropertyValue>();
        Read->AssignInputPropertyDefinitions(Definitions[size_t(i)], QString());
        // Gives the value a known entry, so that an element which does not touch it can be told
        // from one that clears it.
        Read->SetInputValue(QStringLiteral("kept"));
        Read->ContentFromXMLValue(Node);
        EXPECT_EQ(Read->VariationType(), Case.ReadKind) << Case.Name;
        QString Entry = Read->InputValue();
        // The entry sits in a different property for each kind: a list has its own text, and a
        // range is put together from its three numbers.
        if (Case.ReadKind == ipnt_list) Entry = Read->InputValueList();
        if (Case.ReadKind == ipnt_increment)
            Entry =
                QStringLiteral("%1 %2 %3").arg(Read->IncrementStart()).arg(Read->IncrementEnd()).arg(Read->Increment());
        EXPECT_EQ(Entry, QLatin1String(Case.ReadEntry)) << Case.Name;
    }
    // This value has no definition, so the kind has to be recognised from the attribute alone, and
    // in capitals.
    auto Read = CreateRoot<TQClass_InputPropertyValue>();
    Read->SetInputValue(QStringLiteral("kept"));
    Read->ContentFromXMLValue(Node);
    EXPECT_EQ(Read->VariationType(), ipnt_novalue);
    EXPECT_EQ(Read->InputValue(), QStringLiteral("kept"));
    Node = Node->GetNextSibling();
    // The same value is read into again: it goes from "no value" to a constant, because a list
    // with a single entry counts as one value.
    Read->ContentFromXMLValue(Node);
    EXPECT_EQ(Read->VariationType(), ipnt_constant);
    EXPECT_EQ(Read->InputValue(), QStringLiteral("5"));
    // Starts from a kind other than the constant, so that a silent reset would be noticed.
    Read->SetVariationType(ipnt_auto);
    Read->ContentFromXMLValue(Node->GetNextSibling());
    EXPECT_EQ(Read->VariationType(), ipnt_auto) << "an element without attributes changes nothing";
}

TEST_F(InputPropertiesValuesTest, ASetWritesOnlyItsVisibleValuesThatNoDependencyHides) {
    // Sets the text that is written as the name attribute, by which the remaining element is
    // identified below.
    for (const char* Macro : {"A", "B", "C"}) Define(Macro, Macro)->SetPVString(7, QLatin1String(Macro));
    Prepare();
    // B and C are left out for different reasons, one hidden by a dependency and the other not
    // visible at all. Either flag alone is enough.
    ByMacro("B")->DependenceUnvisible = true;
    ByMacro("C")->Visible = false;
    TXmlNode Root(QStringLiteral("input"));
    Set->OstrelXML(&Root);
    ASSERT_EQ(Root.ChildCount(), 1);
    EXPECT_EQ(Root.Child(0)->Attribute(QStringLiteral("name")), QStringLiteral("A"));
}

} // namespace
