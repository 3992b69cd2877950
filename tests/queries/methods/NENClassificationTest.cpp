// The NEN 5104 classification of one layer record: group, main code, soil letters and the coded additions, each
// derived from the record's shares and descriptive fields.
#include "queries/methods/TQClass_QueryMethod_CalcNEN.h"
#include "tables/RecordTableFixture.h"

#include <map>

namespace quarvo::test {
namespace {

const char* const InputFields[] = {"P002",     "P063",   "P2",        "P63",        "P200",      "PERCZAND",
                                   "VVERWERING", "VZK",  "VPZK",      "D50",        "GRADATIE",  "COMPACTHEI",
                                   "VVASTHEID", "PORGSTOF", "VERWGRAAD", "KLEI_LEEML", "PBHSY",   "K_WAARDE",
                                   "LMPK",     "PERCGRIND"};
const char* const OutputFields[] = {"GRSOORT",    "TOEVOEG",    "BIJMENG",    "GROEP",     "KODE",
                                    "TOEVMEDIAA", "TOEVGRADAT", "TOEVCOMPAC", "TOEVHUMUS", "TOEVVERWER",
                                    "TOEVKLEILA", "TOEVVERH",   "TOEVKWAAR",  "TOEVLMPK",  "TOEVGRIND"};

using TValues = std::map<QString, QString>;

// A table of the Dutch layer structure (every field a text) with one record holding the values.
std::unique_ptr<TQClass_Table> LayerTable(const TValues& AValues, const QStringList& AWithout = {}) {
    auto Table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* Defs = Table->TableStructure()->GetFieldDefs();
    for (const char* const* Names : {std::begin(InputFields), std::begin(OutputFields)}) {
        const char* const* End = Names == std::begin(InputFields) ? std::end(InputFields) : std::end(OutputFields);
        for (const char* const* Name = Names; Name != End; ++Name)
            if (!AWithout.contains(QLatin1String(*Name))) Defs->AddField(QLatin1String(*Name), QStringLiteral("C"), 20, 0);
    }
    TQClass_Record* Record = Table->AppendRecord();
    for (const auto& [Field, Value] : AValues) Record->SetValue(Field, Value);
    return Table;
}

struct TNENCase {
    const char* Name;
    TValues Input;
    // the expected values; every output field not named is expected empty
    TValues Expected;
};

class NENClassificationTest : public QuarvoTest, public ::testing::WithParamInterface<TNENCase> {};

TEST_P(NENClassificationTest, RecordGetsItsGroupCodeAndAdditions) {
    const TNENCase& Case = GetParam();
    TValues Input = Case.Input;
    // outputs of an earlier classification must not survive
    Input.emplace(QStringLiteral("GRSOORT"), QStringLiteral("old"));
    Input.emplace(QStringLiteral("TOEVOEG"), QStringLiteral("old"));
    Input.emplace(QStringLiteral("BIJMENG"), QStringLiteral("old"));
    Input.emplace(QStringLiteral("GROEP"), QStringLiteral("99"));
    auto Table = LayerTable(Input);
    TQClass_Record& Record = *Table->GetRecord(0);
    TQClass_QueryMethod_CalcNEN::ClassifyRecord(Record);
    for (const char* Field : OutputFields) {
        const auto Found = Case.Expected.find(QLatin1String(Field));
        const QString Expected = Found == Case.Expected.end() ? QString() : Found->second;
        EXPECT_EQ(Record.GetValue(QLatin1String(Field)), Expected) << Field;
    }
    EXPECT_EQ(Record.RecordState(), TRecordState::trst_update);
}

// The field values of a case, as name-value pairs.
TValues V(std::initializer_list<std::pair<const char*, const char*>> APairs) {
    TValues Values;
    for (const auto& [Name, Value] : APairs) Values[QLatin1String(Name)] = QLatin1String(Value);
    return Values;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NENClassificationTest,
    ::testing::Values(
        // no share and no weathering: no group, and the group of an earlier run is cleared
        TNENCase{"NoGroup", V({{"P002", "0"}}), {}},
        TNENCase{"SandWithoutCode", V({{"P002", "3"}, {"P063", "0"}}), V({{"GRSOORT", "Z"}, {"GROEP", "40"}})},
        TNENCase{"SandMedianJoinsSoilLetters", V({{"P002", "3"}, {"P063", "0"}, {"D50", "180"}}),
                 V({{"GRSOORT", "Zmf"}, {"GROEP", "40"}, {"TOEVMEDIAA", "mf"}})},
        TNENCase{"SandShares", V({{"P002", "4"}, {"P063", "12"}}),
                 V({{"GRSOORT", "Z"}, {"TOEVOEG", "s2"}, {"GROEP", "40"}, {"KODE", "Zs2"}})},
        TNENCase{"SandClayRowAfterTheShareRows", V({{"P002", "7"}, {"P063", "8"}}),
                 V({{"GRSOORT", "Z"}, {"TOEVOEG", "k"}, {"GROEP", "40"}, {"KODE", "Zk"}})},
        TNENCase{"ClayHumusAndGravelCommaSeparated", V({{"P002", "60"}, {"PORGSTOF", "20"}, {"PERCGRIND", "10"}}),
                 V({{"GRSOORT", "K"}, {"TOEVOEG", "s1,h3,g2"}, {"GROEP", "60"}, {"KODE", "Ks1"},
                    {"TOEVHUMUS", "h3"}, {"TOEVGRIND", "g2"}})},
        TNENCase{"SandyClay", V({{"P002", "20"}, {"PERCZAND", "60"}}),
                 V({{"GRSOORT", "K"}, {"TOEVOEG", "z1"}, {"GROEP", "60"}, {"KODE", "Kz1"}})},
        TNENCase{"LoamBecomesGravel", V({{"P002", "0"}, {"P063", "30"}, {"P2", "10"}, {"PERCZAND", "40"}}),
                 V({{"GRSOORT", "G"}, {"TOEVOEG", "s"}, {"GROEP", "30"}, {"KODE", "Gs"}})},
        // no row of group 50 matches: the group stays and its additions still apply
        TNENCase{"LoamWithoutCodeKeepsAdditions",
                 V({{"P002", "0"}, {"P063", "10"}, {"KLEI_LEEML", "2"}, {"VVASTHEID", "msl "}, {"LMPK", "pk"}}),
                 V({{"GROEP", "50"}, {"TOEVKLEILA", "2"}, {"TOEVCOMPAC", "MSL"}, {"TOEVLMPK", "Pk"}})},
        TNENCase{"Loam", V({{"P063", "90"}}), V({{"GRSOORT", "L"}, {"TOEVOEG", "z1"}, {"GROEP", "50"}, {"KODE", "Lz1"}})},
        TNENCase{"GravelMedianAndGradation", V({{"P2", "5"}, {"PERCZAND", "20"}, {"D50", "6000"}, {"GRADATIE", "PU"},
                                                {"COMPACTHEI", "12"}}),
                 V({{"GRSOORT", "Gmg"}, {"TOEVOEG", "z2"}, {"GROEP", "30"}, {"KODE", "Gz2"}, {"TOEVMEDIAA", "mg"},
                    {"TOEVGRADAT", "Pu"}, {"TOEVCOMPAC", "MD"}})},
        TNENCase{"Stones", V({{"P63", "20"}, {"P200", "50"}}), V({{"GRSOORT", "St"}, {"GROEP", "20"}, {"KODE", "C"}})},
        TNENCase{"StonesOutOfRangeHaveNoGroup", V({{"P63", "60"}, {"K_WAARDE", "1"}}), {}},
        TNENCase{"Rock", V({{"P200", "95"}}), V({{"GRSOORT", "R"}, {"GROEP", "80"}, {"KODE", "R"}})},
        TNENCase{"BouldersWithoutCode", V({{"P200", "70"}, {"VERWGRAAD", "3"}}),
                 V({{"GROEP", "10"}, {"TOEVVERWER", "III"}})},
        // the weathering is upper-cased and right-trimmed, the first letter of VZK upper-cased
        TNENCase{"Peat", V({{"VVERWERING", "v4  "}, {"VZK", "kleiig"}, {"VPZK", "1"}}),
                 V({{"GRSOORT", "V"}, {"TOEVOEG", "k1"}, {"GROEP", "70"}, {"KODE", "Vk1"}, {"TOEVVERWER", "IV"}})},
        TNENCase{"PeatOtherwiseMixed", V({{"VVERWERING", "X"}, {"VZK", ""}, {"VPZK", "2"}}),
                 V({{"GRSOORT", "V"}, {"TOEVOEG", "m"}, {"GROEP", "70"}, {"KODE", "Vm"}, {"TOEVVERWER", "I"}})},
        // a share written with decimals reads as 0
        TNENCase{"DecimalShareReadsZero", V({{"P002", "12.5"}, {"P063", "90"}}),
                 V({{"GRSOORT", "L"}, {"TOEVOEG", "z1"}, {"GROEP", "50"}, {"KODE", "Lz1"}})},
        TNENCase{"AdmixtureAndKValue", V({{"P002", "60"}, {"PBHSY", "s"}, {"K_WAARDE", "0.25"}}),
                 V({{"GRSOORT", "K"}, {"TOEVOEG", "s1"}, {"BIJMENG", "sch"}, {"GROEP", "60"}, {"KODE", "Ks1"},
                    {"TOEVVERH", "S"}, {"TOEVKWAAR", "K1"}})},
        // x = 49.5 lies between two classes
        TNENCase{"KValueBetweenClasses", V({{"P002", "60"}, {"K_WAARDE", "0.495"}}),
                 V({{"GRSOORT", "K"}, {"TOEVOEG", "s1"}, {"GROEP", "60"}, {"KODE", "Ks1"}})},
        TNENCase{"KValueEmpty", V({{"P002", "60"}, {"K_WAARDE", ""}}),
                 V({{"GRSOORT", "K"}, {"TOEVOEG", "s1"}, {"GROEP", "60"}, {"KODE", "Ks1"}})}),
    [](const ::testing::TestParamInfo<TNENCase>& AInfo) { return std::string(AInfo.param.Name); });

using NENClassificationFieldsTest = QuarvoTest;

TEST_F(NENClassificationFieldsTest, MissingOutputFieldsAreSkipped) {
    auto Table = LayerTable(V({{"P002", "60"}, {"PORGSTOF", "20"}}), {QStringLiteral("KODE"), QStringLiteral("TOEVOEG")});
    TQClass_Record& Record = *Table->GetRecord(0);
    TQClass_QueryMethod_CalcNEN::ClassifyRecord(Record);
    EXPECT_EQ(Record.GetValue(QStringLiteral("GRSOORT")), QStringLiteral("K"));
    EXPECT_EQ(Record.GetValue(QStringLiteral("TOEVHUMUS")), QStringLiteral("h3"));
    EXPECT_EQ(Record.GetValue(QStringLiteral("GROEP")), QStringLiteral("60"));
    EXPECT_EQ(Record.FindFieldIndex(QStringLiteral("KODE")), -1);
    EXPECT_EQ(Record.FindFieldIndex(QStringLiteral("TOEVOEG")), -1);
}

} // namespace
} // namespace quarvo::test
