// The measurement data types of the program's own system library, added to a new project database on each system.
#include "DatabaseObjectTestSupport.h"
#include "config/TQClass_DatabaseSettings.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/StringList.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Generates a system library in a temporary folder, loads it as the global measurement description
// and adds each of its root data types to a new database, then compares the two trees before and
// after a reopen. SetUp works in a fixed order: the folder, the generated library, the loaded
// global and last the database. Both trees pass through Groups, which turns them into sorted
// strings, so a lost group or parameter shows as a differing line.
class DefaultLibraryDataTypesTest : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        // A skip or failure in the base SetUp returns only from that function, so it has to be
        // asked for here before going on.
        if (SetUpStopped()) return;
        ASSERT_TRUE(Syslib.isValid());
        GenerateDefaultSystemLibrary(Syslib.path());
        UseSystemLibraryFolder(Syslib.path());
        LoadSystemLibrary(false);
        ASSERT_NE(QuarvoMeasurementDescription, nullptr);
        Database = NewConfiguredDatabase();
    }
    void TearDown() override {
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    // The group descriptors of every data type of the tree, with its parameter names: "GWL/LVL:DEPTHW,LEVELW".
    static QStringList Groups(const TQClass_MeasurementDescription& ADescription) {
        TStringList descriptors;
        ADescription.DATATYPE_COMPLEX_GetList(descriptors);
        QStringList groups;
        for (int d = 0; d < descriptors.Count(); ++d) {
            const QString descriptor = descriptors.Strings(d);
            const TQClass_MeasurementDataType* type = ADescription.DATATYPE_COMPLEX_FindDataType(descriptor);
            for (int g = 0; g < type->MeasurementParameterGroups()->Count(); ++g) {
                const TQClass_MeasurementParameterGroup* group = type->MeasurementParameterGroups()->Group(g);
                QStringList names;
                for (int p = 0; p < group->ParamDefs()->Count(); ++p)
                    names << group->ParamDefs()->FieldDef(p)->Field_Name();
                groups << descriptor + QLatin1Char('/') + group->Descriptor() + QLatin1Char(':') +
                              names.join(QLatin1Char(','));
            }
        }
        // Sorted, the lists compare equal even when the two trees hold the same types in a
        // different order.
        groups.sort();
        return groups;
    }

    QTemporaryDir Syslib;
    std::unique_ptr<TQClass_Database> Database;
};

TEST_P(DefaultLibraryDataTypesTest, EveryDataTypeIsAddedWithItsGroupsAndReadBackAfterAReopen) {
    ASSERT_TRUE(Database->QuarvoOpen(true, QString(), true));
    const TQClass_MeasurementDescription& system = *QuarvoMeasurementDescription;
    const TQClass_MeasurementDataTypes& roots = *system.DataTypes();
    // Without a lower bound an empty library would skip the loop and then compare two empty lists
    // as equal.
    ASSERT_GE(roots.Count(), 5);
    for (int i = 0; i < roots.Count(); ++i) {
        const TQClass_MeasurementDataType& root = *roots.DataType(i);
        SCOPED_TRACE(root.Descriptor().toStdString());
        TStringList invTypes;
        for (int t = 0; t < system.InvTypes()->Count(); ++t) {
            const TQClass_MeasurementInvType* invType = system.InvTypes()->InvType(t);
            // Collects the types that refer to this root, so that AddDataType receives them
            // together with it.
            if (invType->HasDataType(root.Descriptor())) invTypes.Add(invType->Descriptor());
        }
        try {
            EXPECT_TRUE(Database->MEASUREMENTS_ROOT_AddDataType(root, {}, invTypes, nullptr));
        } catch (const EQuarvoError& E) {
            // The error text is recorded for this root and the loop goes on, so one refused type
            // does not hide the others.
            ADD_FAILURE() << E.Errors().Text().toStdString();
        }
    }
    const QStringList expected = Groups(system);
    EXPECT_EQ(Groups(*Database->MeasurementDescription()), expected);

    Database->QuarvoClose();
    ASSERT_TRUE(Database->QuarvoOpen(true, QString(), true));
    // This comparison covers what was stored, while the one before the close could still be met by
    // what the add calls left in memory.
    EXPECT_EQ(Groups(*Database->MeasurementDescription()), expected);
}

QUARVO_INSTANTIATE_DATABASES(DefaultLibraryDataTypesTest);

} // namespace
