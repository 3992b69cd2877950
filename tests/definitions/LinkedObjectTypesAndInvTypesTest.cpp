// Linked object types followed through the definitions, and investigation types taken up from the system's.
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

using LinkedObjectTypesAndInvTypesTest = QuarvoTest;

// The links form the cycle A, B, A and a second one between B and C, so the walk ends only because
// a type already in the list is not entered again.
TEST_F(LinkedObjectTypesAndInvTypesTest, LinksAreFollowedDepthFirstThroughCyclesAndPastMissingTypes) {
    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    // Links are stored as descriptors, not as pointers, so a type may name one that is added later
    // or never.
    const auto addType = [&](const char* ADescriptor, std::initializer_list<const char*> ALinks) {
        auto* type = definitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        type->SetDescriptor(QLatin1String(ADescriptor));
        for (const char* link : ALinks) type->LinkedObjectTypes()->AddString(QLatin1String(link));
    };
    addType("A", {"B", "D"});
    addType("B", {"MISSING", "C", "A"});
    addType("C", {"B"});
    addType("D", {});
    TStringList list;
    definitions->GetLinkedObjectTypes(QStringLiteral("A"), list);
    // B comes first, then its links: MISSING is left out, C is added and its link back to B is
    // passed over. A is listed too because B links to it; the starting type is not treated as
    // visited. D comes last.
    EXPECT_EQ(list.Text(), QStringLiteral("B\r\nC\r\nA\r\nD\r\n"));
    list.Clear();
    // An unknown starting type gives an empty list.
    definitions->GetLinkedObjectTypes(QStringLiteral("NONE"), list);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(LinkedObjectTypesAndInvTypesTest, InvestigationTypesAreTakenUpWithTheDataTypesTheDescriptionHas) {
    // The data types of an investigation type are plain descriptors; nothing here requires a
    // matching data type in the description.
    const auto addInvType = [](TQClass_MeasurementDescription& ADescription, const char* ADescriptor,
                               std::initializer_list<const char*> ADataTypes) {
        auto* invType = ADescription.InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(QLatin1String(ADescriptor));
        for (const char* dataType : ADataTypes) invType->DataTypes()->AddString(QLatin1String(dataType));
    };
    // The release hands the object to the global pointer; otherwise the temporary unique_ptr would
    // destroy it at the end of this statement.
    QuarvoMeasurementDescription = CreateRoot<TQClass_MeasurementDescription>().release();
    addInvType(*QuarvoMeasurementDescription, "PEG", {"DT9", "DT1"});
    addInvType(*QuarvoMeasurementDescription, "WEL", {"DT9"});
    auto database = CreateRoot<TQClass_MeasurementDescription>();
    // DT1 is the only data type the database has, so DT9 is dropped from whatever is taken up.
    database->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>()->SetDescriptor(QStringLiteral("DT1"));

    TStringList wanted;
    wanted.SetCommaText(QStringLiteral("WEL,NONE"));
    // WEL is taken up but keeps no data type.
    EXPECT_FALSE(database->InvTypes()->AddPossibleInvTypes(wanted));
    ASSERT_NE(database->InvTypes()->FindInvType(QStringLiteral("WEL")), nullptr);
    EXPECT_EQ(database->InvTypes()->FindInvType(QStringLiteral("NONE")), nullptr);
    wanted.SetCommaText(QStringLiteral("peg,WEL"));
    EXPECT_TRUE(database->InvTypes()->AddPossibleInvTypes(wanted));
    EXPECT_EQ(database->InvTypes()->Count(), 2);
    // PEG is found although the list says peg. It had DT9 and DT1 in the system and keeps DT1. WEL
    // was already there and isn't added twice, hence the count of 2.
    EXPECT_EQ(database->InvTypes()->FindInvType(QStringLiteral("PEG"))->DataTypes()->Text(), QStringLiteral("DT1\r\n"));
    // Nothing new the second time.
    EXPECT_FALSE(database->InvTypes()->AddPossibleInvTypes(wanted));
}

} // namespace
