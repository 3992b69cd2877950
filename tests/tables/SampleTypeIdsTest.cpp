// The test ids of new samples over a sample dictionary read from its .QSD file: the code types of the dictionary
// give each test type its sample-type number and whether its samples take sub-numbers.
#include "RecordTableFixture.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "support/DictionaryFiles.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

class SampleTypeIdsTest : public EmptyDictionaryLibraryTest {
protected:
    // "SMPTYPE" in the library folder: "KB" and "KG" core samples (type 3, whose types hold 99: sub-numbers), "GP" a
    // grab sample (type 1), "XX" of no sample type; read back through the registration.
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        auto dictionary = NewDictionary(QStringLiteral("SMPTYPE"), QStringLiteral("Sample types"));
        for (const auto& [code, type] : {std::pair{"KB", 3}, std::pair{"KG", 3}, std::pair{"GP", 1}, std::pair{"XX", 40}})
            dictionary->Codes()
                ->CODE_Add(QLatin1String(code), QLatin1String(code), QLatin1String(code))
                ->CodeTypes()->Types()->AddID(quint32(type));
        auto* core = dictionary->TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
        core->SetTypeID(3);
        core->SetTypeName(QStringLiteral("Core sample"));
        core->TypeTypes()->Types()->AddID(99);
        ASSERT_NE(InstallDictionaryFile(Folder, *dictionary), nullptr);

        Samples = MakeTable({{"PRJ_ID", "N", 10, 0}, {"TESTTYPE", "C", 10, 0}, {"INVNAME", "C", 10, 0},
                             {"INVZBEG", "N", 10, 2}},
                            9);
        Samples->TableStructure()->FieldDefs()->FieldDef(1)->SetField_Dic(QStringLiteral("SMPTYPE"));
    }
    TQClass_Record* Add(const char* AType, const char* AName, const char* ADepth) {
        TQClass_Record* record = Samples->AppendRecord();
        record->SetValue(1, QLatin1String(AType));
        record->SetValue(2, QLatin1String(AName));
        record->SetValue(3, QLatin1String(ADepth));
        return record;
    }

    std::unique_ptr<TQClass_Table> Samples;
};

} // namespace

TEST_F(SampleTypeIdsTest, NewIdsCountWithinTheSampleTypeOfTheDictionary) {
    Add("GP", "1", "1");
    Add("GP", "2", "2");
    Add("KB", "3", "3");   // another sample type does not take the number
    Add("KG", "4A", "4");
    struct TCase {
        const char* Type;
        const char* Depth;
        const char* Id;
    };
    for (const TCase& c : {TCase{"GP", "5", "3"},     // the first free number of type 1
                           TCase{"KB", "5", "1"},     // type 3: 3 and 4 are taken
                           TCase{"KB", "4", "4B"},    // a core sample at a depth that has one: the next letter
                           TCase{"KG", "3.00", "3A"}, // the same depth written otherwise; the first letter
                           TCase{"XX", "1", ""},      // no sample type
                           TCase{"ZZ", "1", ""}}) {   // no code of the dictionary
        TQClass_Record* fresh = Add(c.Type, "", c.Depth);
        EXPECT_EQ(Samples->Edit_GetNewQ1TestID(fresh), QLatin1String(c.Id)) << c.Type << " at " << c.Depth;
        Samples->DeleteRecord(fresh->RecordIndex());
    }
}
