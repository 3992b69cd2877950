// Adding one object type with its core structures from other definitions.
#include "core/TQClass_StringList.h"
#include "definitions/DefinitionsTestSupport.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_Plausibilities.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Copies an object type from one set of definitions into another and builds plain structures for
// the version tables of a well. The constructor fills Source with BORE, whose HEAD table has one
// field, one formula and one rule and whose NOTES table has one field, while Target starts without
// object types. The copying tests call AddObjectType on the receiving definitions with the update
// flag and then the flag that removes system data, and look up the result there by descriptor. The
// well test uses builders of its own, and Source stays unchanged by the copies, so one test can
// copy from it repeatedly.
class ObjectTypeAddTest : public QuarvoTest {
protected:
    ObjectTypeAddTest() {
        TQClass_ObjectType* bore = Source.ObjectType(QStringLiteral("BORE"));
        TQClass_TableStructure* head = Source.Table(bore, QStringLiteral("HEAD"), 16);
        DefinitionsBuilder::Field(head, QStringLiteral("NAME"), "C", 20, 0);
        head->GetCalcFormulas()->AddClassToCollection<TQClass_CalcFormula>();
        head->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        DefinitionsBuilder::Field(Source.Table(bore, QStringLiteral("NOTES"), 16), QStringLiteral("TEXT"), "C", 80, 0);
    }
    DefinitionsBuilder Source;
    DefinitionsBuilder Target;
};

} // namespace

TEST_F(ObjectTypeAddTest, CopiesTheTypeAndItsStructuresWithoutSystemData) {
    // The type is asked for as "bore" and found as "BORE", so the lookup ignores case. The last
    // argument is what empties the formulas and rules of the copied HEAD; its field stays.
    Target.Definitions->AddObjectType(*Source.Definitions, QStringLiteral("bore"), false, true);
    ASSERT_NE(Target.Definitions->FindObjectType(QStringLiteral("BORE"), false), nullptr);
    const TQClass_TableStructure* head = Target.Definitions->FindDefinitionsCoreStructure(QStringLiteral("HEAD"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetFieldDefs()->Count(), 1);
    EXPECT_EQ(head->GetDescription()->Tab_Type(), 16);
    EXPECT_EQ(head->GetCalcFormulas()->Count(), 0);
    EXPECT_EQ(head->GetPlausibilities()->Count(), 0);
    // the source keeps its rules; without the removal flag the copy has them too
    EXPECT_EQ(Source.Definitions->FindDefinitionsCoreStructure(QStringLiteral("HEAD"))->GetCalcFormulas()->Count(), 1);
    DefinitionsBuilder kept;
    kept.Definitions->AddObjectType(*Source.Definitions, QStringLiteral("BORE"), false, false);
    EXPECT_EQ(kept.Definitions->FindDefinitionsCoreStructure(QStringLiteral("HEAD"))->GetPlausibilities()->Count(), 1);
    // a type that is there already, or that the source lacks, changes nothing
    Target.Definitions->AddObjectType(*Source.Definitions, QStringLiteral("BORE"), true, true);
    // Both calls pass true for updating, so even the replacing mode must leave the one type and
    // its two structures, HEAD and NOTES, as they are.
    Target.Definitions->AddObjectType(*Source.Definitions, QStringLiteral("WELL"), true, true);
    EXPECT_EQ(Target.Definitions->ObjectTypes()->Count(), 1);
    EXPECT_EQ(Target.Definitions->JSONExportCoreStructures()->Count(), 2);
}

TEST_F(ObjectTypeAddTest, ExistingStructuresAreReplacedOnlyWhenUpdating) {
    for (const bool update : {false, true}) {
        DefinitionsBuilder target;
        // With nullptr as the object type, HEAD exists in the target without a type that names it.
        // BORE is therefore still new there, and just its structure collides.
        DefinitionsBuilder::Field(target.Table(nullptr, QStringLiteral("HEAD"), 16), QStringLiteral("OLD"), "C", 5, 0);
        target.Definitions->AddObjectType(*Source.Definitions, QStringLiteral("BORE"), update, true);
        const TQClass_TableStructure* head = target.Definitions->FindDefinitionsCoreStructure(QStringLiteral("HEAD"));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->GetFieldDefs()->FieldDef(0)->Field_Name(),
                  update ? QStringLiteral("NAME") : QStringLiteral("OLD"));
        // HEAD and NOTES make two in both passes. Three would mean that the copied HEAD was put
        // beside the old one and did not replace it or give way to it.
        EXPECT_EQ(target.Definitions->JSONExportCoreStructures()->Count(), 2);
    }
}

TEST_F(ObjectTypeAddTest, WellVersionsGetPlainStructures) {
    for (const bool derivative : {false, true}) {
        DefinitionsBuilder builder;
        TQClass_ObjectType* well = builder.ObjectType(QStringLiteral("WELL"));
        DefinitionsBuilder::Field(builder.Table(well, QStringLiteral("VTITLE"), 26), QStringLiteral("INTV"), "N", 4, 0);
        // This version table has a plain counterpart, PIPES of type 6, so no structure is
        // generated for it. VTITLE has none and yields "$%ABST" of type 3 with the same field
        // INTV.
        builder.Table(well, QStringLiteral("VPIPES"), 29);
        builder.Table(well, QStringLiteral("PIPES"), 6);
        builder.Definitions->Well_PrepareVersions(QStringLiteral("well"), derivative);

        const TQClass_TableStructure* title =
            builder.Definitions->FindObjectTypeDataStructure(QStringLiteral("WELL"), QStringLiteral("$%ABST"));
        ASSERT_NE(title, nullptr) << derivative;
        EXPECT_EQ(title->GetDescription()->Tab_Type(), 3);
        EXPECT_EQ(title->GetFieldDefs()->FieldDef(0)->Field_Name(), QStringLiteral("INTV"));
        // the plain pipes exist: no "$%ABRT"; no version type 27: no "$%ABBL"
        EXPECT_EQ(builder.Definitions->FindObjectTypeDataStructure(QStringLiteral("WELL"), 6, false, -1)
                      ->GetStructureDescriptor(),
                  QStringLiteral("PIPES"));
        EXPECT_EQ(builder.Definitions->FindObjectTypeDataStructure(QStringLiteral("WELL"), QStringLiteral("$%ABBL")),
                  nullptr);
        // A derivative structure is found through the object type but stays out of the core
        // structures and out of the type's table names, leaving 3. Otherwise it becomes a core
        // structure and its name joins the list: 3 + 1 = 4.
        EXPECT_EQ(builder.Definitions->HasDefinitionsCoreStructure(QStringLiteral("$%ABST")), !derivative);
        EXPECT_EQ(well->CoreTableNames()->Count(), derivative ? 3 : 4);
    }
}
