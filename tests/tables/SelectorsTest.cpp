/*
 * Checks selectors, which combine a macro, its placeholder and a stored parameter text into a
 * filter expression, and the pre-selection that holds a list of them. Parameters arrive as text,
 * number or date, are kept as one text and reappear in the expression, which is then evaluated
 * against a table record. The pre-selection works across its selectors: it changes the quick ones
 * by name, splits a loop condition into single selections and goes through a stream and back.
 * Selectors are also placed inside different owners, because help and frame information depend on
 * the surroundings.
 */
#include "tables/TQClass_Selectors.h"

#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/RecordTableFixture.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class SelectorsTest : public QuarvoTest {
protected:
    // The selector is created inside the pre-selection's collection, so the returned pointer is
    // for use only while APreSelection lives. Names need not be unique.
    TQClass_Selector* Add(TQClass_PreSelection& APreSelection, const QString& AName, const QString& AMacro,
                          const QString& AParam = {}, bool AQuick = false) {
        auto* selector = APreSelection.Selectors()->AddClassToCollection<TQClass_Selector>();
        selector->SetSelectorName(AName);
        selector->SetExpressionMacro(AMacro);
        selector->SetSelectorDefaultParam(AParam);
        selector->SetAllowQuickConfig(AQuick);
        return selector;
    }
};

// A selector answers for help and for the property page's frame information by the kind it stands in.
TEST_F(SelectorsTest, HelpAndFrameInformationComeFromTheNearestEnclosingKind) {
    // Each pair holds the class number of an owner and the help number that a selector inside it
    // has to answer with.
    const std::pair<quint16, int> Kinds[] = {{314, 654}, {382, 529}, {245, 916}, {126, 4283}};
    for (const auto& [classNumber, help] : Kinds) {
        SCOPED_TRACE(classNumber);
        std::unique_ptr<TQ_Quarvo> owner = CreateQuarvoClassByGUID(classNumber);
        ASSERT_NE(owner, nullptr);
        // The owner is declared before the selector and is therefore destroyed after it, so the
        // selector never outlives its surroundings.
        auto selector = CreateRuntime<TQClass_Selector>(owner.get());
        EXPECT_EQ(selector->GetHelpClassID(nullptr), help);
    }
    auto alone = CreateRoot<TQClass_Selector>();
    // With no owner around it, the selector falls back on its own help number and is its own frame
    // handler.
    EXPECT_EQ(alone->GetHelpClassID(nullptr), alone->HelpClassID());
    EXPECT_EQ(alone->GetFrameInfoHandler(), alone.get());

    std::unique_ptr<TQ_Quarvo> element = CreateQuarvoClassByGUID(166); // a text element
    ASSERT_NE(element, nullptr);
    auto inElement = CreateRuntime<TQClass_Selector>(element.get());
    EXPECT_EQ(inElement->GetFrameInfoHandler(), element.get());
    std::unique_ptr<TQ_Quarvo> node = CreateQuarvoClassByGUID(1168);
    ASSERT_NE(node, nullptr);
    auto inNode = CreateRuntime<TQClass_Selector>(node.get());
    EXPECT_EQ(inNode->GetFrameInfoHandler(), node.get());
}

TEST_F(SelectorsTest, TheParameterIsPutInByItsType) {
    auto preSelection = CreateRoot<TQClass_PreSelection>();
    // The placeholder decides the type, and its capitals do not matter. In the second row the
    // numeric one wins and is the only one replaced, so %STRINGPARAM stays in the text. Strings
    // and dates are put in quotes, with inner quotes doubled; numbers are not. Without a
    // placeholder the parameter 'x' has no effect.
    const struct {
        const char* Macro;
        const char* Param;
        TSelectorParamType Type;
        const char* Expression;
    } cases[] = {
        {"$NAME$ = %stringparam", "O'Neil", TSelectorParamType::tspt_string, "$NAME$ = 'O''Neil'"},
        {"$DEPTH$ > %NUMERICPARAM and $NAME$ = %STRINGPARAM", "2.5", TSelectorParamType::tspt_numeric,
         "$DEPTH$ > 2.5 and $NAME$ = %STRINGPARAM"},
        {"$SMPDATE$ >= %DATEPARAM", "20240131", TSelectorParamType::tspt_date, "$SMPDATE$ >= '20240131'"},
        {"$NAME$ = 'B1'", "x", TSelectorParamType::tspt_without, "$NAME$ = 'B1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro);
        TQClass_Selector* selector = Add(*preSelection, QStringLiteral("S"), QString::fromUtf8(c.Macro),
                                         QString::fromUtf8(c.Param));
        EXPECT_EQ(selector->ParamType(), c.Type);
        EXPECT_EQ(selector->Expression(), QString::fromUtf8(c.Expression));
    }

    // The expression of a quote in the parameter is the record condition that finds exactly that name.
    auto table = MakeTable({{"NAME", "C", 20, 0}});
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(0, QStringLiteral("O'Neil"));
    // Index 0 is the selector of the first row above, so that row has to stay first in the table.
    const QString expression = preSelection->Selectors()->Selector(0)->Expression();
    EXPECT_TRUE(RecordMatchesCondition(expression, record, table->TableStructure()->GetFieldDefs()));
    // Without the quote the name must no longer match, which shows that the doubled quote is read
    // as one real character.
    record->SetValue(0, QStringLiteral("ONeil"));
    EXPECT_FALSE(RecordMatchesCondition(expression, record, table->TableStructure()->GetFieldDefs()));
}

TEST_F(SelectorsTest, NumbersAndDatesKeepTheirStoredForms) {
    auto selector = CreateRoot<TQClass_Selector>();
    selector->SetExpressionMacro(QStringLiteral("$DEPTH$ > %NUMERICPARAM"));
    // FormatSettings is shared by the whole program, so the separator is saved here and restored
    // below; later tests would otherwise run with the comma.
    const QChar separator = FormatSettings.DecimalSeparator;
    FormatSettings.DecimalSeparator = u',';
    selector->SetParamAsNumber(2.5);
    // The stored text uses a point whatever the separator is; only the frame text follows the
    // current setting and shows '2,5'.
    EXPECT_EQ(selector->SelectorDefaultParam(), QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(selector->ParamAsNumber(), 2.5);
    EXPECT_EQ(selector->GetParamFrameText(), QStringLiteral("2,5"));
    // A stored text with a comma is understood as well: '3,75' reads as 3.75.
    selector->SetSelectorDefaultParam(QStringLiteral("3,75"));
    EXPECT_DOUBLE_EQ(selector->ParamAsNumber(), 3.75);
    FormatSettings.DecimalSeparator = separator;

    selector->SetExpressionMacro(QStringLiteral("$SMPDATE$ >= %DATEPARAM"));
    selector->SetParamAsDate(EncodeDate(2024, 1, 31));
    // Dates are stored as year, month and day without separators, so 31 January 2024 becomes
    // '20240131'.
    EXPECT_EQ(selector->SelectorDefaultParam(), QStringLiteral("20240131"));
    EXPECT_DOUBLE_EQ(selector->ParamAsDate(), EncodeDate(2024, 1, 31));

    // An empty object is undefined and still counts as a data type selection. Blanks around a name
    // do not keep it from being recognised.
    const struct {
        const char* Object;
        bool Undefined;
        bool DataType;
    } objects[] = {{"", true, true}, {" GWD ", false, true}, {"LOCAT", false, false}};
    for (const auto& o : objects) {
        selector->SetSelectionObject(QString::fromLatin1(o.Object));
        EXPECT_EQ(selector->UndefinedObject(), o.Undefined) << o.Object;
        EXPECT_EQ(selector->IsDataTypeSelection(), o.DataType) << o.Object;
    }
}

TEST_F(SelectorsTest, QuickConfigurationAndLoopSelections) {
    auto preSelection = CreateRoot<TQClass_PreSelection>();
    Add(*preSelection, QStringLiteral("Code"), QStringLiteral("$CODE$ HASLOOP ('A','B')"));
    Add(*preSelection, QStringLiteral("Depth"), QStringLiteral("$DEPTH$ > %NUMERICPARAM"), QStringLiteral("1"), true);
    // This name differs from the one before only in capitals, so a change for 'DEPTH' reaches
    // both.
    Add(*preSelection, QStringLiteral("depth"), QStringLiteral("$DEPTH$ > 0"), {}, true);

    TStringList quick;
    EXPECT_TRUE(preSelection->HasQVSelectors(&quick));
    EXPECT_EQ(quick.Count(), 2);
    // One call changes both selectors in different ways: the one with a placeholder takes 7 as its
    // parameter, while the one without has its whole macro replaced by 7.
    EXPECT_TRUE(preSelection->HasChangedQVSelectors(QStringLiteral("DEPTH"), QStringLiteral("7")));
    EXPECT_EQ(preSelection->Selectors()->Selector(1)->Expression(), QStringLiteral("$DEPTH$ > 7"));
    EXPECT_EQ(preSelection->Selectors()->Selector(2)->ExpressionMacro(), QStringLiteral("7"));
    // The name exists, but this selector was added without quick configuration, so nothing is
    // changed.
    EXPECT_FALSE(preSelection->HasChangedQVSelectors(QStringLiteral("Code"), QStringLiteral("x")));

    auto loop = CreateRoot<TQClass_StringList>();
    // The result is the selector with the loop, and the list receives one entry per value. Each
    // entry holds a macro with HAS in place of HASLOOP, a tab, and the value.
    EXPECT_EQ(preSelection->GetLOOPSelection(*loop), preSelection->Selectors()->Selector(0));
    ASSERT_EQ(loop->Count(), 2);
    EXPECT_EQ(loop->GetString(0), QStringLiteral("$CODE$ HAS %STRINGPARAM\tA"));
    EXPECT_EQ(loop->GetString(1), QStringLiteral("$CODE$ HAS %STRINGPARAM\tB"));
    // The entry is taken apart at the tab: the left part becomes the macro and 'A' its parameter,
    // so the loop selector now stands for a single value.
    preSelection->SetLOOPSelection(loop->GetString(0));
    EXPECT_EQ(preSelection->Selectors()->Selector(0)->Expression(), QStringLiteral("$CODE$ HAS 'A'"));
    EXPECT_TRUE(preSelection->HasRelatedSelection(QStringLiteral("anything")));

    // Stored and read back whole.
    TQuarvoStream stream;
    preSelection->SaveQuarvoClassToStream(stream);
    // Saving leaves the position behind the written data, so loading has to start again from 0.
    stream.SetPosition(0);
    auto loaded = CreateRoot<TQClass_PreSelection>();
    loaded->LoadQuarvoClassFromStream(stream);
    // The comparison takes place after the quick and loop changes, so the changed state is what
    // has to survive the round trip.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(preSelection.get()));
}

} // namespace
