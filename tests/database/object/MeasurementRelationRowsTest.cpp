// The relation rows of a complex data type written into SYS_DATRELAT through an insert command and read back.
#include "DatabaseObjectTestSupport.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MeasurementRelationRowsTest : public DatabaseObjectTestBase {
protected:
    // The new group stays in the parent's collection and the pointer is for further building. A
    // parent may be the root or a member of another group, which is how deeper levels arise.
    static TQClass_MeasurementDataTypeGroup* TypeGroup(TQClass_MeasurementDataType& AParent, const QString& AName) {
        auto* group = AParent.MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->SetName(AName);
        return group;
    }
    static TQClass_MeasurementDataType* Member(TQClass_MeasurementDataTypeGroup& AGroup, const QString& ADescriptor) {
        auto* type = AGroup.MeasurementDataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADescriptor);
        return type;
    }
};

TEST_P(MeasurementRelationRowsTest, TheComplexGoesInAndComesBackDepthFirst) {
    // a root with groups A (X, Y) and B (Z, which holds group C with W)
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    auto& root = *description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    root.SetDescriptor(QStringLiteral("RT1"));
    TQClass_MeasurementDataTypeGroup& a = *TypeGroup(root, QStringLiteral("Group A"));
    TQClass_MeasurementDataType& x = *Member(a, QStringLiteral("X01"));
    TQClass_MeasurementDataType& y = *Member(a, QStringLiteral("Y01"));
    TQClass_MeasurementDataTypeGroup& b = *TypeGroup(root, QStringLiteral("Group B"));
    TQClass_MeasurementDataType& z = *Member(b, QStringLiteral("Z01"));
    TQClass_MeasurementDataTypeGroup& c = *TypeGroup(z, QStringLiteral("Group C"));
    TQClass_MeasurementDataType& w = *Member(c, QStringLiteral("W01"));

    // The table has to exist before its structure is looked up, since the insert command is built
    // from the structure's field definitions.
    Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("DATRELAT"),
                                         TDDLAction::tddl_CheckOrCreate, {}, QString());
    const TQClass_TableStructure* structure =
        Database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("DATRELAT"));
    ASSERT_NE(structure, nullptr);
    TQDO_DF_ExecuteCommandSet set;
    // The command is prepared once and placed in the set. COMPLEX_BuildRelations then fills it
    // with the rows, starting at ID 100, and nothing reaches the table until the set is executed.
    TQDO_DF_ExecuteCommand* command = Database->Connection().IDCMD_RecordActionCommand(
        TExeCmdAction::tecmd_insert, nullptr, set, Database->Connection().QDO_GetPrefixTabName(QStringLiteral("SYS_DATRELAT")),
        QStringLiteral("RELATIONID"), *structure->GetFieldDefs(), -1, false);
    root.COMPLEX_BuildRelations(*command, 100);
    Database->Connection().QDO_ExecuteCommandSet(set);

    // Sorting by RELATIONID brings the rows back in the order their IDs were given, so the lists
    // below can be read column by column.
    const auto column = [&](const char* AField) {
        return Column(QStringLiteral("SELECT %1 FROM %2 ORDER BY RELATIONID")
                          .arg(QLatin1String(AField), Table(QStringLiteral("QUARVO_SYS_DATRELAT"))));
    };
    EXPECT_EQ(column("RELATIONID"), QStringList({"100", "101", "102", "103", "104", "105", "106", "107"}));
    // The root has parent 0. X01 and Y01 point to Group A (101), Group B points back to the root
    // (100), and W01 (107) points to Group C (106).
    EXPECT_EQ(column("PARENTID"), QStringList({"0", "100", "101", "101", "100", "104", "105", "106"}));
    // The position counts among siblings and starts again at 1 under each parent: Y01 and Group B
    // are both second, and Z01 begins anew.
    EXPECT_EQ(column("SORTID"), QStringList({"1", "1", "1", "2", "2", "1", "1", "1"}));
    // 1 is the root, 2 a group and 3 a data type inside a group, at whatever depth.
    EXPECT_EQ(column("RELAT_TYP"), QStringList({"1", "2", "3", "3", "2", "3", "2", "3"}));
    EXPECT_EQ(column("RELAT_NAME"),
              QStringList({"RT1", "Group A", "X01", "Y01", "Group B", "Z01", "Group C", "W01"}));
    // Even W01, three groups' worth of nesting below other types, carries the root's descriptor,
    // so one value selects the whole complex.
    EXPECT_EQ(column("DAT_TYPE"), QStringList(8, QStringLiteral("RT1")));
    EXPECT_EQ(column("QUARVOGUID"), QStringList({root.GUID(), a.GUID(), x.GUID(), y.GUID(), b.GUID(), z.GUID(),
                                                 c.GUID(), w.GUID()}));
}

} // namespace

QUARVO_INSTANTIATE_DATABASES(MeasurementRelationRowsTest);
