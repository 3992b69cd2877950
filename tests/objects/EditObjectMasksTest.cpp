// The input masks of the site object under edit: the general-data mask an object-type variable selects, and
// whether the data-sequence register has a mask.
#include "definitions/InputMaskRegistrationTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "support/GlobalDefinitions.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Prepares the registered masks and an object type with variables that choose among them. The
// tests then reach both through the global registration and the global definitions.
class EditObjectMasksTest : public InputMaskRegistrationTest {
protected:
    void SetUp() override {
        // The base class must run first; the steps below work on the Registration it provides.
        InputMaskRegistrationTest::SetUp();
        WriteMasks();
        AddItem(QStringLiteral("MASKSND"), QStringLiteral("Register"), TQuarvoMaskType::qmaskt_GridData, false);
        Registration->AddToMaskLists(QStringLiteral("MASKED"), QStringLiteral("GEN1"));
        // Registration is null from here on, so items and mask lists have to be added above this
        // line.
        QuarvoInputMaskRegistration = Registration.release(); // freed with the global state

        TQClass_ObjectType* type = Types.Type(QStringLiteral("MASKED"));
        Types.GeneralData(type, QStringLiteral("MASKGEN"), {"KIND"});
        Types.Table(type, QStringLiteral("MASKSND"), 10, "SNDREG", OptMain, {});
        // The descriptor of a variable names the mask, its value the content of KIND that selects
        // it. GEN9 stands for a mask that cannot be loaded.
        for (const auto& [value, mask] : {std::pair{"office", "GEN2"}, std::pair{"missing", "GEN9"}}) {
            auto* var = type->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
            var->SetDescriptor(QLatin1String(mask));
            var->SetVarType(17);
            var->SetObjectTypeVarValue(QLatin1String(value));
            var->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("KIND"));
        }
        // a variable whose display name names no general-data field never matches, not even an empty value
        auto* noField = type->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
        noField->SetDescriptor(QStringLiteral("GEN2"));
        noField->SetVarType(17);
        noField->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("NOFIELD"));
        // Comes last, when type, tables and variables are complete.
        SetGlobalObjectTypeDefinitions(Types.Definitions());
    }

    SmallObjectTypes Types;
};

} // namespace

TEST_F(EditObjectMasksTest, AnObjectTypeVariableSelectsTheGeneralDataMask) {
    auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("MASKED"));
    // A reference to the entry, not a copy, so each later comparison sees the mask set by the call
    // before it.
    const QString& lastGeneral =
        QuarvoInputMaskRegistration->LastUsedMasks[size_t(TQuarvoMaskType::qmaskt_GeneralData)];
    // KIND is still empty. The variable for NOFIELD also has an empty value, but must not match,
    // so no mask is set.
    EXPECT_FALSE(object->GENDATA_SetMaskFromLocVars());
    EXPECT_EQ(lastGeneral, QString());

    // The variable holds "office", so this also shows that the comparison ignores case.
    object->GENDATA_SetFieldContent(QStringLiteral("KIND"), QStringLiteral("Office"), true);
    EXPECT_TRUE(object->GENDATA_SetMaskFromLocVars());
    EXPECT_EQ(lastGeneral, QStringLiteral("GEN2"));
    EXPECT_NE(QuarvoInputMaskRegistration->FindLoadQuarvoMask(QStringLiteral("GEN2")), nullptr);

    // a mask that cannot be loaded: the primary general-data mask of the object type instead
    object->GENDATA_SetFieldContent(QStringLiteral("KIND"), QStringLiteral("missing"), true);
    // The result is still true, because a mask was set, though not the one the variable names.
    // GEN1 is the mask entered for this object type in SetUp.
    EXPECT_TRUE(object->GENDATA_SetMaskFromLocVars());
    EXPECT_EQ(lastGeneral, QStringLiteral("GEN1"));

    TQClass_TableStructure* registerStructure = nullptr;
    EXPECT_TRUE(object->Edit_CanEditDataSequenceRegisterRecord(registerStructure));
    ASSERT_NE(registerStructure, nullptr);
    EXPECT_EQ(registerStructure->GetStructureDescriptor(), QStringLiteral("MASKSND"));
    // This changes the global registration, so checks that need the register's mask belong above
    // it. The table itself stays defined; the missing mask alone turns the answer to false.
    QuarvoInputMaskRegistration->RemoveRegistrationItemByDescriptor(QStringLiteral("MASKSND"));
    EXPECT_FALSE(object->Edit_CanEditDataSequenceRegisterRecord());
}
