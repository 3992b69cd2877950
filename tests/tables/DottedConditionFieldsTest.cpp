// A record condition over a list whose field names hold a ".": the selection fields of a macro are named after
// their placeholders, "TABLE.FIELD" included, and a condition reads such a field by its whole name.
#include "tables/QuarvoRecordConditions.h"

#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"

using namespace quarvo;
using quarvo::test::MakeTable;

namespace {

class DottedConditionFieldsTest : public QuarvoTest {};

} // namespace

TEST_F(DottedConditionFieldsTest, AFieldOfTheWholeDottedNameIsRead) {
    // XCOORD holds another value: the whole name must win over the name after the table part
    auto table = MakeTable({{"FLD0#LOCREG.XCOORD", "N", 10, 1}, {"XCOORD", "N", 10, 1}, {"FLD1#PH", "N", 10, 2}});
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(0, QStringLiteral("3500.5"));
    record->SetValue(1, QStringLiteral("10"));
    record->SetValue(2, QStringLiteral("7"));
    const TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    const std::pair<const char*, bool> cases[] = {
        {"$FLD0#LOCREG.XCOORD$ > 3000", true},
        {"$FLD0#LOCREG.XCOORD$ < 3000", false},
        {"$fld0#locreg.xcoord$ = 3500.5", true},
        {"$FLD0#LOCREG.XCOORD$ > 3000 AND $FLD1#PH$ < 8", true},
        {"$FLD1#PH$ > 8 OR $FLD0#LOCREG.XCOORD$ < 100", false},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(RecordMatchesCondition(QLatin1String(condition), record, fields), expected) << condition;
    // the prepared form gives the same answer
    TPreparedRecordCondition prepared(fields, QStringLiteral("$FLD0#LOCREG.XCOORD$ > 3000"));
    bool missing = true;
    EXPECT_TRUE(prepared.Evaluate(record, missing, QLatin1Char('%'), QLatin1Char('_')));
    EXPECT_FALSE(missing);
}
