#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class DatabaseMeasurementDataTypeTest : public QuarvoTest {};

TEST_F(DatabaseMeasurementDataTypeTest, ADataTypeOfADatabaseKnowsItsPlace) {
    auto database = CreateRoot<TQClass_Database>();
    TQClass_MeasurementDescription& description = *database->MeasurementDescription();
    EXPECT_EQ(description.DescriptionType(), TMESDescriptionType::mesdest_Database);
    auto* type = description.DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    EXPECT_TRUE(type->INFO_HasParentDatabase());
    EXPECT_EQ(type->DescriptionType(), TMESDescriptionType::mesdest_Database);
    EXPECT_EQ(type->GetFrameClass(nullptr), TQFrame_MeasurementDataTypeDB::Class());
    EXPECT_EQ(type->GetHelpClassID(nullptr), 8627);

    auto system = CreateRoot<TQClass_MeasurementDescription>();
    auto* systemType = system->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    EXPECT_FALSE(systemType->INFO_HasParentDatabase());
    EXPECT_EQ(systemType->DescriptionType(), TMESDescriptionType::mesdest_System);
    EXPECT_EQ(systemType->GetFrameClass(nullptr), TQClass_MeasurementDataType::Class());
    EXPECT_EQ(systemType->GetHelpClassID(nullptr), 8083);
}

} // namespace
