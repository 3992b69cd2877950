// The structure of a field-definition table, made as a global root at start-up.
#include "definitions/QuarvoSystemLibrary.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_StructureDefinition.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

class StructureDefinitionTest : public QuarvoTest {};

TEST_F(StructureDefinitionTest, TheGlobalDefinitionListsTheThirteenFieldsWithTheDescriptorAsKey) {
    // The hook is what fills the global pointer, so it has to run before the first read; the
    // ASSERT after it ends the test before a null pointer could be followed.
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateStructureDefinition);
    ASSERT_NE(QuarvoStructureDefinition, nullptr);
    const TQClass_FieldDefs* fields = QuarvoStructureDefinition->GetFieldDefs();
    struct Field {
        const char* Name;
        char Type;
        int Len;
        const char* Long;
    };
    // The rows stand in the order of the fields, because the loop compares by index: row 3, for
    // example, must be FIELD_LEN with type N and length 4.
    const Field expected[] = {
        {"TAB_DESC", 'C', 8, "Descriptor"},        {"FIELD_NAME", 'C', 10, "Database field name"},
        {"FIELD_TYPE", 'C', 1, "Field format"},    {"FIELD_LEN", 'N', 4, "Field length"},
        {"FIELD_DEC", 'N', 1, "Decimal places"},   {"FIELD_CNT", 'N', 4, "Counter"},
        {"FIELD_OPT", 'N', 10, "Field options"},   {"FIELD_LONG", 'C', 140, "Name"},
        {"FIELD_DIC", 'C', 8, "Dictionary"},       {"FIELD_GRP", 'C', 3, "Group"},
        {"FIELD_UNIT", 'C', 40, "Measurement unit"}, {"FIELD_FMT", 'C', 40, "Output format"},
        {"FIELD_DEF", 'C', 120, "Default value"},
    };
    // An ASSERT rather than an EXPECT, since the loop runs to fields->Count() and would read past
    // the 13 rows of expected if the definition held more fields.
    ASSERT_EQ(fields->Count(), int(std::size(expected)));
    for (int i = 0; i < fields->Count(); ++i) {
        const TQClass_FieldDef* f = fields->FieldDef(i);
        const Field& e = expected[i];
        EXPECT_EQ(f->Field_Name(), QLatin1String(e.Name));
        EXPECT_EQ(f->Field_TypeC(), QLatin1Char(e.Type)) << e.Name;
        EXPECT_EQ(f->Field_Len(), e.Len) << e.Name;
        EXPECT_EQ(f->Field_Dec(), 0) << e.Name;
        EXPECT_EQ(f->Field_Cnt(), 0) << e.Name;
        // TAB_DESC at index 0 is the key: option value 1 together with an index. The other twelve
        // fields have 0 and no index.
        EXPECT_EQ(f->Field_Opt(), i == 0 ? 1u : 0u) << e.Name;
        EXPECT_EQ(f->HasIndex(), i == 0) << e.Name;
        EXPECT_EQ(f->Field_Long(), QLatin1String(e.Long)) << e.Name;
    }
    // a second start-up replaces the instance; the end frees it
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateStructureDefinition);
    // A run that added its fields to the old definition would give 26 here.
    EXPECT_EQ(QuarvoStructureDefinition->GetFieldDefs()->Count(), 13);
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_FreeStructureDefinition);
    EXPECT_EQ(QuarvoStructureDefinition, nullptr);
}
