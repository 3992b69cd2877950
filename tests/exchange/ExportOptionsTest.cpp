// The option objects of the table exports by their class numbers, with their defaults, and the list of real numbers.
#include "exchange/publications/TQClass_ExportOptions.h"

#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using ExportOptionsTest = QuarvoTest;

// Creates the option classes and the list of real numbers by class number through GetQuarvoClass,
// so a number tied to another class is noticed. Each result is cast to the expected type, and a
// null from the cast ends the test before it is used. The options are then read untouched to check
// their defaults, while the list is filled both by its own method and by the generic collection
// call.
TEST_F(ExportOptionsTest, TheClassNumbersGiveTheOptionsWithTheirDefaults) {
    auto excel = CreateRoot(GetQuarvoClass(1250));
    const auto* excelOptions = dynamic_cast<TQClass_ExportOptions_Excel*>(excel.get());
    ASSERT_NE(excelOptions, nullptr);
    EXPECT_EQ(excelOptions->OutFileName(), QString());
    EXPECT_EQ(excelOptions->GetHeaderType(), TExportHeaderType::meh_Shortname);
    EXPECT_FALSE(excelOptions->MesPointWorkSheets());
    EXPECT_TRUE(excelOptions->StartExcel());
    auto access = CreateRoot(GetQuarvoClass(1341));
    ASSERT_NE(dynamic_cast<TQClass_ExportOptions_Access*>(access.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TQClass_ExportOptions_Access*>(access.get())->Tablename(), QString());
    auto csv = CreateRoot(GetQuarvoClass(1344));
    ASSERT_NE(dynamic_cast<TQClass_ExportOptions_CSV*>(csv.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TQClass_ExportOptions_CSV*>(csv.get())->GetHeaderType(), TExportHeaderType::meh_Shortname);
}

TEST_F(ExportOptionsTest, TheFloatListHoldsRealItemsAlsoAddedGenerically) {
    auto list = CreateRoot(GetQuarvoClass(1358));
    auto* floats = dynamic_cast<TQClass_FloatList*>(list.get());
    ASSERT_NE(floats, nullptr);
    floats->AddFloatValue(2.5);
    // the generic collection operation adds an item of the list's property class
    TCollectionOptions options;
    // The list itself names the class of its items, and the generic call below adds one of that
    // class, as code that knows only the collection would.
    floats->GetCollectionClassInfo(options);
    floats->AddPropertyCollectionItem(options.PropertyClass, -1);
    // The item added generically is the second one, so it has index 1 and can be set like the
    // first.
    floats->SetFloatValue(1, -0.125);
    EXPECT_EQ(floats->Count(), 2);
    EXPECT_NE(dynamic_cast<const TQ_PropertyReal*>(floats->At(1)), nullptr);
    // Both numbers are exact in binary, so a plain comparison without a tolerance is enough.
    EXPECT_EQ(floats->GetFloatValue(0), 2.5);
    EXPECT_EQ(floats->GetFloatValue(1), -0.125);
    // Index 2 is one past the end; reading there gives 0 instead of failing.
    EXPECT_EQ(floats->GetFloatValue(2), 0);
    floats->SetFloatValue(-1, 9);   // nothing outside the list
    EXPECT_EQ(floats->Count(), 2);
}

} // namespace
