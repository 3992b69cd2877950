/*
 * Checks that measurement data types and their parameter groups answer according to where they
 * stand: below a database or in a system description. The same classes are created in both places,
 * and their frame, help topic, buttons and clipboard support are compared. The objects are built
 * in memory and no connection is opened. The parameter groups also depend on the global
 * configuration, which has to exist before they are asked.
 */
#include "database/object/TQClass_Database.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class DatabaseMeasurementDataTypeTest : public QuarvoTest {};

// Nothing tells the data type where it belongs; it finds out from its parents. It must therefore
// be added to its collection before it is asked.
TEST_F(DatabaseMeasurementDataTypeTest, ADataTypeOfADatabaseKnowsItsPlace) {
    auto database = CreateRoot<TQClass_Database>();
    TQClass_MeasurementDescription& description = *database->MeasurementDescription();
    EXPECT_EQ(description.DescriptionType(), TMESDescriptionType::mesdest_Database);
    auto* type = description.DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    EXPECT_TRUE(type->INFO_HasParentDatabase());
    EXPECT_EQ(type->DescriptionType(), TMESDescriptionType::mesdest_Database);
    EXPECT_EQ(type->GetFrameClass(nullptr), TQFrame_MeasurementDataTypeDB::Class());
    EXPECT_EQ(type->GetHelpClassID(nullptr), 8627);

    // A description created as a root has no database above it, so the same class must give the
    // system answers.
    auto system = CreateRoot<TQClass_MeasurementDescription>();
    auto* systemType = system->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    EXPECT_FALSE(systemType->INFO_HasParentDatabase());
    EXPECT_EQ(systemType->DescriptionType(), TMESDescriptionType::mesdest_System);
    EXPECT_EQ(systemType->GetFrameClass(nullptr), TQClass_MeasurementDataType::Class());
    EXPECT_EQ(systemType->GetHelpClassID(nullptr), 8083);
}

TEST_F(DatabaseMeasurementDataTypeTest, ParameterGroupsOfADatabaseGetTheDatabaseFrameAndNoClipboard) {
    auto database = CreateRoot<TQClass_Database>();
    auto* type = database->MeasurementDescription()->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    auto system = CreateRoot<TQClass_MeasurementDataType>();
    // The global pointer takes over the configuration; the loop below switches its SystemEdit
    // flag.
    QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    // Below a database the frame option and buttons stay 64 and 48 whatever SystemEdit says. In a
    // system data type they change with it, from 64 and 57 to 4 and 0.
    const struct {
        TQClass_MeasurementParameterGroups* Groups;
        bool SystemEdit;
        bool InDatabase;
        quint64 FrameOption, Buttons;
        int Help;
    } cases[] = {
        {type->MeasurementParameterGroups(), false, true, 64, 48, 8630},
        {type->MeasurementParameterGroups(), true, true, 64, 48, 8630},
        {system->MeasurementParameterGroups(), true, false, 64, 57, 8505},
        {system->MeasurementParameterGroups(), false, false, 4, 0, 8505},
    };
    for (const auto& c : cases) {
        // The flag is set before the questions, as the answers are worked out when asked.
        QuarvoConfig->GetConfigSystem()->SystemEdit = c.SystemEdit;
        EXPECT_EQ(c.Groups->IsInDataBase(), c.InDatabase);
        EXPECT_EQ(c.Groups->GetUserClassName(), GetText(3050));
        EXPECT_EQ(c.Groups->GetHelpClassID(nullptr), c.Help);
        EXPECT_EQ(c.Groups->GetFrameClass(nullptr), c.InDatabase ? TQFrame_MeasurementParameterGroupsDB::Class()
                                                                  : TQClass_MeasurementParameterGroups::Class());
        TCollectionOptions options;
        c.Groups->GetCollectionClassInfo(options);
        EXPECT_EQ(options.CollectionFrameOption.ToUInt64(), c.FrameOption) << c.InDatabase << c.SystemEdit;
        EXPECT_EQ(options.CollectionFrameButton.ToUInt64(), c.Buttons) << c.InDatabase << c.SystemEdit;
        EXPECT_EQ(options.CollectionClass, TQClass_MeasurementParameterGroup::Class());
        EXPECT_FALSE(options.OrderImportant);
        TTG_ClipboardInfo clipboard;
        c.Groups->GetClipboardInfo(TQClass_MeasurementParameterGroup::Class(), clipboard);
        // Groups of a database offer no clipboard format, while those of a system data type do,
        // even when they cannot be edited.
        EXPECT_EQ(clipboard.ClipboardInfo.IsEmpty(), c.InDatabase);
        // a system data type that databases may not change is editable under system editing
        EXPECT_EQ(c.Groups->FRAME_CanEdit(), c.SystemEdit);
    }
}

} // namespace
