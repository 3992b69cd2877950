// The field names a site object lists for a table type, and the default sign field it answers with them: B1 of the
// log fixture with its general data (type 1), layers (2) and samples (9), and no filters (8, 31).
#include "logs/DrawLogFixture.h"

#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

TEST(INVTabFieldNames, EachTableTypeListsItsFieldsAndTheSamplesAnswerTheirSignField) {
    TB1Fixture fixture;
    std::unique_ptr<TQClass_QuarvoObject> b1 = fixture.NewB1();
    b1->TakeOwnObjectTypeDefinitions();
    TQClass_FieldDefs* samples = b1->TABLES_FindDataStructure(9)->GetFieldDefs();
    const int kind = samples->FindFieldIndex(QStringLiteral("SMPKIND"));
    ASSERT_GE(kind, 0);
    samples->FieldDef(kind)->SetOptionBit(2, true); // the first primary sign field
    samples->FieldDef(kind)->SetField_Long(QStringLiteral("Sample kind"));
    const TLTO_BuildFieldListOptions names{TLTO_BuildFieldListOption::lbtvo_FieldNames};

    struct Case {
        int Type, Start;
        const char* Contains; // a listed name, or none
        int Count;            // -1: not checked
        const char* Answer;
    };
    const Case cases[] = {
        {1, 5, "SHORTNAME", -1, ""}, // the general-data tables whole, whatever the start field
        {9, 0, "SMPKIND", samples->Count(), "Sample kind"},
        {9, samples->Count() - 1, "SMPKIND", 1, "Sample kind"},
        {8, 5, nullptr, 0, ""},  // no filter structure
        {31, 5, nullptr, 0, ""}, // no filter versions
        {2, 0, nullptr, 0, ""},  // layers are not listed here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type * 100 + c.Start);
        TStringList list;
        list.Add(QStringLiteral("kept"));
        EXPECT_EQ(b1->TABLES_GetINVTabFieldNames(c.Type, list, names, c.Start), QLatin1String(c.Answer));
        EXPECT_EQ(list.Strings(0), QStringLiteral("kept"));
        if (c.Count >= 0) {
            EXPECT_EQ(list.Count() - 1, c.Count);
        }
        if (c.Contains) {
            EXPECT_GE(list.IndexOf(QLatin1String(c.Contains)), 1);
        }
    }
}

} // namespace
} // namespace quarvo::test
