// The SEP writer, and the round trip through the reader.
//
// tests/fixtures/sep/B1-export.SEP is what B1.SEP (see SEPImportTest.cpp) gives once imported and written: the
// comment as line 1; lines 2 to 4 with the general data at the filter's columns (the same bytes as in B1.SEP, "U"
// in column 31 of line 2); lines 5 to 19 as empty templates (key, number 004 to 018 and 67 blanks: the well data
// has no place in the filter); then the three layers from line 100, each the SEP full text of its record (depths
// with the field's four display decimals) with its samples behind six "/", cut into pieces of 63 characters.
#include "base/EQuarvoError.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/SepObjectType.h"
#include "platform/ScopedValue.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"

#include <cmath>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Values equal, numbers compared as numbers.
bool SameRecords(const TQClass_Table* A, const TQClass_Table* B) {
    if (!A || !B || A->RecordCount() != B->RecordCount()) return false;
    const int fields = A->TableStructure()->GetFieldDefs()->Count();
    for (int i = 0; i < A->RecordCount(); ++i)
        for (int f = 2; f < fields; ++f) {
            const QString a = A->GetRecord(i)->GetValue(f);
            const QString b = B->GetRecord(i)->GetValue(f);
            bool aOK = false;
            bool bOK = false;
            const double x = a.toDouble(&aOK);
            const double y = b.toDouble(&bOK);
            if (aOK && bOK ? x != y : a != b) {
                ADD_FAILURE() << "record " << i << " field " << f << ": " << a.toStdString() << " / "
                              << b.toStdString();
                return false;
            }
        }
    return true;
}

class SEPExportTest : public QuarvoTest {
protected:
    SEPExportTest() : Object(Types.NewObject()) {}
    void SetUp() override {
        QuarvoTest::SetUp();
        UseFilter(SepObjectType::B1Entries());
    }
    ~SEPExportTest() override {
        delete QuarvoImportExportFilters;
        QuarvoImportExportFilters = nullptr;
    }

    void UseFilter(const std::vector<std::array<quint8, 5>>& AEntries) {
        delete QuarvoImportExportFilters;
        QuarvoImportExportFilters = NewOlderObject<TSVO_SEPFltrs>().release();
        QuarvoImportExportFilters->AtInsert(0, SepObjectType::Filter(AEntries));
    }
    void Set(const char* AField, const QString& AValue) {
        Object->GENDATA_SetFieldContent(QLatin1String(AField), AValue, true);
    }
    QStringList Export(TQClass_QuarvoObject& AObject, quint8 AExpected = 0) {
        TStringList lines;
        EXPECT_EQ(AObject.EXPORT_WriteSEPToStrings(lines), AExpected);
        return SepObjectType::Lines(lines);
    }

    SepObjectType Types;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(SEPExportTest, B1RoundTrip) {
    ASSERT_EQ(Object->IMPORT_ReadSEP1(SepObjectType::ReadLines(FixturePath(QStringLiteral("sep/B1.SEP"))),
                                      *SepObjectType::Filter(SepObjectType::B1Entries())),
              0);
    TStringList lines;
    ASSERT_EQ(Object->EXPORT_WriteSEPToStrings(lines), 0);
    EXPECT_EQ(SepObjectType::Lines(lines),
              SepObjectType::Lines(SepObjectType::ReadLines(FixturePath(QStringLiteral("sep/B1-export.SEP")))));
    // read back, the lines give the same layers and samples
    auto again = Types.NewObject();
    ASSERT_EQ(again->IMPORT_ReadSEP1(lines, *SepObjectType::Filter(SepObjectType::B1Entries())), 0);
    for (const char* table : {"SEPLAY", "SEPSAMP"})
        EXPECT_TRUE(
            SameRecords(Object->TABLES_FindTable(QLatin1String(table)), again->TABLES_FindTable(QLatin1String(table))))
            << table;
}

TEST_F(SEPExportTest, KeyHeaderColumnsAndLayerPieces) {
    Set("ARNUM", QStringLiteral("7"));
    Set("ARFACH", QStringLiteral("X"));
    Set("TK25", QStringLiteral("35120"));
    Set("XCOORD", QStringLiteral("12.345"));
    Set("BOHRDAT", QStringLiteral("01.02.2003"));
    SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(QStringLiteral("SEPLAY")),
                                 {{"DEPTH", "1"}, {"L3", QString(116, QLatin1Char('a'))}, {"L7", "et"}});
    const QStringList lines = Export(*Object);
    ASSERT_EQ(lines.size(), 19 + 3);
    EXPECT_EQ(lines[1].left(13), QStringLiteral("0000HY0007001"));
    EXPECT_EQ(lines[1].mid(30, 1), QStringLiteral("U"));
    EXPECT_EQ(lines[2].mid(13, 10), QStringLiteral("     12.35")); // two decimals, right-aligned
    EXPECT_EQ(lines[2].size(), 80);
    EXPECT_EQ(lines[3].mid(13, 8), QStringLiteral("01022003"));
    // 130 characters in pieces of 63 (the last layer has its "et" already)
    const QString text = QStringLiteral("1.0000/") + QString(116, QLatin1Char('a')) + QStringLiteral("////et$");
    ASSERT_EQ(text.size(), 130);
    EXPECT_EQ(lines.mid(19), (QStringList{"0000HY0007100" + text.mid(0, 63), "0000HY0007101" + text.mid(63, 63),
                                          "0000HY0007102" + text.mid(126)}));
}

TEST_F(SEPExportTest, DateWidthsAndColumn31) {
    // a filter whose entries end on line 2 leaves column 31 as it is; a date six wide is DDMMYY
    UseFilter({{1, 1, 0, 0, 12}, {2, 1, 4, 0, 8}, {2, 5, 2, 0, 9}, {2, 7, 4, 0, 10}, {2, 26, 6, 0, 11}});
    Set("BOHRDAT", QStringLiteral("01.02.2003"));
    const QStringList lines = Export(*Object);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1].mid(25, 6), QStringLiteral("010203"));
    EXPECT_EQ(lines[1].mid(30, 1), QStringLiteral("3"));
}

TEST_F(SEPExportTest, ResultsAndTheLineLimit) {
    UseFilter({}); // a filter of no entries still writes the comment line
    EXPECT_EQ(Export(*Object), QStringList{QString()});
    delete QuarvoImportExportFilters;
    QuarvoImportExportFilters = nullptr;
    EXPECT_EQ(Export(*Object, 2), QStringList());

    // 901 layer lines would pass the number 999: nothing of the layers is written
    UseFilter(SepObjectType::B1Entries());
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("SEPLAY"));
    for (int i = 0; i < 901; ++i) SiteObjectFixture::AddRecord(layers, {{"DEPTH", QString::number(i + 1)}});
    TStringList lines;
    try {
        Object->EXPORT_WriteSEPToStrings(lines);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message,
                  QStringLiteral("No additional elements can be added. The maximum number of 900 is reached."));
    }
    EXPECT_EQ(lines.Count(), 19);
    layers->DeleteRecord(900);
    lines.Clear();
    EXPECT_EQ(Object->EXPORT_WriteSEPToStrings(lines), 0);
    EXPECT_EQ(lines.Strings(lines.Count() - 1).mid(10, 3), QStringLiteral("999"));
}
