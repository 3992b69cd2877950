// The SEP1 reader on hand-written files of tests/fixtures/sep/.
//
// IMEXFLTR.SYS holds one filter, for "SEPBORE", in the older-generation stream layout (all numbers little-endian):
//   u16 2006 (the filter list)  u16 15 "Quarvo20-IXFLTS"  u8 0 u8 1 (version)  u32 1 (filters)
//   u16 2005 (a filter)  "SEPBORE" padded with zero bytes to 9  u16 50 (its entry list)  u32 25 (entries)
//   25 times: u16 2004 (an entry) and five bytes line, first column, length, decimals, field position; the entries
//   are SepObjectType::B1Entries().
//
// B1.SEP (LF line ends) is laid out for that filter:
//   line 1      the comment, read whole into KOMMENTAR
//   lines 2-19  the key "3512BR0042" (TK25, ARFACH, ARNUM) in columns 1-10 and the numbers 001-018 in 11-13;
//               line 2: SHORTNAME "B1" in 14-23, "U" in 31, LONGNAME in 32-61; line 3: XCOORD in 14-23, YCOORD in
//               25-34, ZCOORDB in 36-42; line 4: BOHRDAT "12031998" in 14-21;
//               line 14: the borehole diameter "324" in 62-66;
//               line 15: pipe 1 from 12.00 (52-56) to 18.00 (57-61), diameter 125 (62-65), "PVC" (66-79);
//               line 16: pipe 2 from 18.00 (15-19) to 20.00 (21-25), diameter 125 (27-30), "PVC-U" (32-45);
//               line 18: a seal 0.00-8.00 (15-19, 20-24) and a gravel pack 8.00-20.00 (25-29, 30-34)
//   lines 100-102  one layer text over three lines, "$" on the third, with the sample
//                  "20.5-0(K1),Glas(3),P(1:2),UV"; line 103 a layer with the sample 22.0-24.0; line 104 the last
//                  layer, "et" in its sixth part.
// B1-cut.SEP is B1.SEP without the final "$".
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/SepObjectType.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

QString Fixture(const char* AName) {
    return FixturePath(QStringLiteral("sep/") + QLatin1String(AName));
}

class SEPImportTest : public QuarvoTest {
protected:
    SEPImportTest() : Object(Types.NewObject()) {}

    quint8 Import(const char* AFile, const TSVO_SEPFltr& AFilter) {
        return Object->IMPORT_ReadSEP1(SepObjectType::ReadLines(Fixture(AFile)), AFilter);
    }
    const TQClass_Table* Table(const char* ADescriptor) const {
        return Object->TABLES_FindTable(QLatin1String(ADescriptor));
    }
    QString Value(const char* ATable, int ARecord, const char* AField) const {
        const TQClass_Table* table = Table(ATable);
        const TQClass_Record* record = table ? table->GetRecord(ARecord) : nullptr;
        return record ? record->GetValue(QLatin1String(AField)) : QStringLiteral("-");
    }

    SepObjectType Types;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(SEPImportTest, B1FillsGeneralDataLayersSamplesAndTheWell) {
    UseSystemLibraryFolder(FixturePath(QStringLiteral("sep")));
    const std::unique_ptr<TSVO_SEPFltrs> filters = LoadImportExportFilters();
    const TSVO_SEPFltr* filter = filters->GetFltr(QStringLiteral("sepbore"));
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->Entrys->Count(), 25);
    ASSERT_EQ(Import("B1.SEP", *filter), 0);

    const auto general = [&](const char* AField) { return Object->GENDATA_GetFieldContent(QLatin1String(AField)); };
    EXPECT_EQ(general("KOMMENTAR"), QStringLiteral("Bohrung B1 am Nordrand des Testfeldes"));
    EXPECT_EQ(general("TK25") + general("ARFACH") + general("ARNUM"), QStringLiteral("3512BR0042"));
    EXPECT_EQ(general("SHORTNAME"), QStringLiteral("B1"));
    EXPECT_EQ(general("LONGNAME"), QStringLiteral("Bohrung B1 Nord"));
    EXPECT_EQ(general("ZCOORDB").toDouble(), 112.4);
    EXPECT_EQ(general("BOHRDAT"), QStringLiteral("12.03.1998")); // the compact date dotted

    ASSERT_EQ(Table("SEPLAY")->RecordCount(), 3);
    // the three lines of the first text joined as they stand
    EXPECT_EQ(Value("SEPLAY", 0, "DEPTH"), QStringLiteral("21.00"));
    EXPECT_EQ(Value("SEPLAY", 0, "L4"),
              QStringLiteral("s,u,h,wurzelhaltig,schwach kiesig,stark humos,mit Ziegelresten"));
    EXPECT_EQ(Value("SEPLAY", 0, "L5"), QStringLiteral("dbn"));
    EXPECT_EQ(Value("SEPLAY", 0, "L7"), QStringLiteral("Auffuellung"));
    EXPECT_EQ(Value("SEPLAY", 0, "L13"), QStringLiteral("alter Weg")); // the quoted part moved out
    EXPECT_EQ(Value("SEPLAY", 2, "L7"), QStringLiteral("et"));

    ASSERT_EQ(Table("SEPSAMP")->RecordCount(), 2);
    EXPECT_EQ(Value("SEPSAMP", 0, "INVID"), QStringLiteral("P000010007PRB001"));
    EXPECT_EQ(Value("SEPSAMP", 0, "INVZBEG"), QStringLiteral("20.50"));
    EXPECT_EQ(Value("SEPSAMP", 0, "INVZEND"), QStringLiteral("20.50")); // a to of 0 takes the from
    const TQClass_Record* sample = Table("SEPSAMP")->GetRecord(0);
    QStringList details;
    for (int field = 5; field <= 11; ++field) details << sample->GetValue(field);
    EXPECT_EQ(details, (QStringList{"K1", "3", "Glas", "P", "1", "2", "UV"}));
    EXPECT_EQ(Value("SEPSAMP", 1, "INVZBEG") + "-" + Value("SEPSAMP", 1, "INVZEND"), QStringLiteral("22.00-24.00"));

    ASSERT_EQ(Table("SEPDIAM")->RecordCount(), 1);
    EXPECT_EQ(Value("SEPDIAM", 0, "BLWIDE"), QStringLiteral("324"));
    EXPECT_EQ(Value("SEPDIAM", 0, "BLEND"), QStringLiteral("112.40"));

    ASSERT_EQ(Table("SEPPIPE")->RecordCount(), 2);
    ASSERT_EQ(Table("SEPINV")->RecordCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Value("SEPPIPE", i, "TOURID"), QString::number(i + 1));
        EXPECT_EQ(Value("SEPPIPE", i, "ELCODE"), QStringLiteral("fir"));
        EXPECT_EQ(Value("SEPPIPE", i, "ELTYP"), QStringLiteral("Filterrohr"));
        EXPECT_EQ(Value("SEPPIPE", i, "ELWIDE"), QStringLiteral("125"));
        EXPECT_EQ(Value("SEPPIPE", i, "INVID"), Value("SEPINV", i, "INVID"));
        EXPECT_EQ(Value("SEPPIPE", i, "ELBEG"), Value("SEPINV", i, "INVZBEG"));
    }
    EXPECT_NE(Value("SEPPIPE", 0, "INVID"), Value("SEPPIPE", 1, "INVID"));
    EXPECT_EQ(Value("SEPPIPE", 1, "ELMAT"), QStringLiteral("PVC-U"));
    EXPECT_EQ(Value("SEPPIPE", 1, "ELEND"), QStringLiteral("20.00"));

    ASSERT_EQ(Table("SEPFILL")->RecordCount(), 2);
    EXPECT_EQ(Value("SEPFILL", 0, "VFCODE") + Value("SEPFILL", 0, "VFTYP"), QStringLiteral("tsWassersperre"));
    EXPECT_EQ(Value("SEPFILL", 1, "VFCODE") + Value("SEPFILL", 1, "VFTYP"), QString::fromUtf8("fikKiesschüttung"));
    EXPECT_EQ(Value("SEPFILL", 1, "VFBEG") + "-" + Value("SEPFILL", 1, "VFEND"), QStringLiteral("8.00-20.00"));
}

TEST_F(SEPImportTest, HooksRunOnlyForLinesTheHeaderPassLeaves) {
    std::vector<std::array<quint8, 5>> entries = SepObjectType::B1Entries();
    entries.resize(10 + 10); // the last entry on line 14
    ASSERT_EQ(Import("B1.SEP", *SepObjectType::Filter(entries)), 0);
    EXPECT_EQ(Table("SEPDIAM"), nullptr);
    EXPECT_EQ(Table("SEPPIPE"), nullptr);
    // the layer pass reads on from line 15: header lines are numbered below 100
    EXPECT_EQ(Table("SEPLAY")->RecordCount(), 3);
}

TEST_F(SEPImportTest, DamagedFilesAnswerTheirResult) {
    const auto filter = SepObjectType::Filter(SepObjectType::B1Entries());
    // the last layer text lacks its "$": the file was cut off
    EXPECT_EQ(Import("B1-cut.SEP", *filter), 2);
    // a file that ends before a line the filter needs
    TStringList short_;
    short_.Add(QStringLiteral("comment"));
    EXPECT_EQ(Types.NewObject()->IMPORT_ReadSEP1(short_, *filter), 2);
}

TEST_F(SEPImportTest, LineNumbersAndDefaultsOfTheHeader) {
    // line 2 shorter than the columns of position 6: its default "0" counts; letters in columns 11 to 13 make a
    // layer line; a sample depth without a number stays empty
    const auto filter = SepObjectType::Filter({{1, 1, 0, 0, 12}, {2, 40, 10, 0, 6}});
    TStringList lines;
    lines.Add(QStringLiteral("comment"));
    lines.Add(QStringLiteral("3512BR0042001 short"));
    lines.Add(QStringLiteral("3512BR0042ABC1.00/S/////x-$"));
    lines.Add(QStringLiteral("3512BR0042099header line below 100$"));
    ASSERT_EQ(Object->IMPORT_ReadSEP1(lines, *filter), 0);
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("YCOORD")), QStringLiteral("0"));
    ASSERT_EQ(Table("SEPLAY")->RecordCount(), 1);
    EXPECT_EQ(Value("SEPLAY", 0, "DEPTH"), QStringLiteral("1.00"));
    ASSERT_EQ(Table("SEPSAMP")->RecordCount(), 1);
    EXPECT_EQ(Value("SEPSAMP", 0, "INVZBEG"), QString());
    EXPECT_EQ(Value("SEPSAMP", 0, "INVZEND"), QString());
}

TEST_F(SEPImportTest, AFieldWhoseDictionaryIsNotLoadedKeepsItsText) {
    Object->TakeOwnObjectTypeDefinitions();
    TQClass_TableStructure* layers = Object->TABLES_FindDataStructure(QStringLiteral("SEPLAY"));
    layers->GetFieldDefs()
        ->FieldDef(layers->GetFieldDefs()->FindFieldIndex(QStringLiteral("L4")))
        ->SetField_Dic(QStringLiteral("NOTLOADD"));
    ASSERT_EQ(Import("B1.SEP", *SepObjectType::Filter(SepObjectType::B1Entries())), 0);
    EXPECT_EQ(Value("SEPLAY", 1, "L4"), QStringLiteral("g,ms"));
    EXPECT_EQ(Value("SEPLAY", 1, "L6"), QStringLiteral("gr,bn"));
}
