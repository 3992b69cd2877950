#include "definitions/TQClass_MeasurementDescription.h"

#include "runtime/text/TQClass_LocalizeStrings.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

TEST(InvestigationTypes, FoundWithoutRegardToCaseWithNameAndRegister) {
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    auto* type = description->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    type->SetDescriptor(QStringLiteral("ABC"));
    type->SetLegacyDisplayName(QStringLiteral("Old name"));
    type->SetOptions(2);
    EXPECT_EQ(description->InvTypes()->FindInvType(QStringLiteral("abc")), type);
    EXPECT_EQ(description->InvTypes()->FindInvType(QStringLiteral("ABD")), nullptr);
    EXPECT_EQ(type->DisplayNameCLDefault(), QStringLiteral("Old name"));
    EXPECT_EQ(type->GetRegTyp(), TMesPointRegType::mprt_FilReg);
    type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Filter"));
    EXPECT_EQ(type->DisplayNameCLDefault(), QStringLiteral("Filter"));
    type->SetOptions(7);
    EXPECT_EQ(type->GetRegTyp(), TMesPointRegType::mprt_Unknown);
}

} // namespace
