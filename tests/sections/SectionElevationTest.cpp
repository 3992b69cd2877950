// The elevation a section draws an object at: the object's own elevation, corrected by the content of a general-data
// field that the section names.
#include "support/QuarvoTest.h"

#include "dictionaries/TQClass_DictionaryCode.h"
#include "document/TQClass_Graphic.h"
#include "objects/SiteObjectFixture.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"
#include "support/DictionaryFiles.h"
#include "tables/TQClass_FieldDef.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class SectionElevationTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Library.isValid());
        // a dictionary whose codes carry their correction as standard text
        auto dictionary = NewDictionary(QStringLiteral("DRILLCOR"), QStringLiteral("Corrections"));
        dictionary->Codes()->CODE_Add(QStringLiteral("UP"), QStringLiteral("raised"), QStringLiteral("0.75"));
        dictionary->Codes()->CODE_Add(QStringLiteral("TXT"), QStringLiteral("no number"), QStringLiteral("n/a"));
        ASSERT_NE(InstallDictionaryFile(Library.path() + QLatin1Char('/'), *dictionary), nullptr);

        Document = CreateRoot<TQClass_Graphic>();
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        ASSERT_NE(Section, nullptr);
        Object = Fixture.NewObject();
        Object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDB"), QStringLiteral("100"), true);
    }

    QTemporaryDir Library;
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_Section* Section = nullptr;
};

TEST_F(SectionElevationTest, TheCorrectionFieldAddsItsNumberOrItsCodesStandardText) {
    Object->TakeOwnObjectTypeDefinitions();
    TQClass_FieldDef* driller = Object->GENDATA_FindField(QStringLiteral("DRILLER"));
    ASSERT_NE(driller, nullptr);
    struct Case {
        const char* Field;
        const char* Content;
        bool Dictionary;
        double Expected;
    };
    for (const Case& c : {
             Case{"", "", false, 100},            // no correction field
             Case{"REMARK", "1.5", false, 101.5}, // a text field holding a number
             Case{"ZCOORDE", "-2", false, 98},    // a number field
             Case{"REMARK", "high", false, 100},  // a text that is no number adds nothing
             Case{"REMARK", "", false, 100},      // nor does an empty one
             Case{"NOFIELD", "", false, 100},     // a field the object does not have
             Case{"DRILLER", "UP", true, 100.75}, // a code: its standard text
             Case{"DRILLER", "up", true, 100.75}, // found without regard to case
             Case{"DRILLER", "0.5", true, 100},   // a number that is no code adds nothing
             Case{"DRILLER", "TXT", true, 100},   // a code whose standard text is no number
         }) {
        SCOPED_TRACE(std::string(c.Field) + " = " + c.Content);
        driller->SetField_Dic(c.Dictionary ? QStringLiteral("DRILLCOR") : QString());
        Section->GetSectionParams()->SetCalculateAbsoluteVar(QLatin1String(c.Field));
        if (*c.Field && QLatin1String(c.Field) != QLatin1String("NOFIELD"))
            Object->GENDATA_SetFieldContent(QLatin1String(c.Field), QLatin1String(c.Content), true);
        EXPECT_DOUBLE_EQ(Section->GetObjectElevation(*Object), c.Expected);
    }

    // a date field adds nothing, whatever it holds
    driller->SetField_Type(QStringLiteral("D"));
    driller->SetField_Dic(QString());
    Section->GetSectionParams()->SetCalculateAbsoluteVar(QStringLiteral("DRILLER"));
    Object->GENDATA_SetFieldContent(QStringLiteral("DRILLER"), QStringLiteral("3"), true);
    EXPECT_DOUBLE_EQ(Section->GetObjectElevation(*Object), 100);
}

} // namespace
} // namespace quarvo::test
