// The matching of a measurement import without a database: the sorted search index with its binary search, the
// search keys of the import records and which options and data-type options allow a search at all.
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "exchange/import/TQClass_StringSearchIDs.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "platform/DateTime.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Point = QStringLiteral("P000010001BH1000");

TEST(StringSearchIDsTest, TheBinarySearchFindsTheFirstOfEqualStringsAndItsNeighbours) {
    TQClass_StringSearchIDs Index;
    // added out of order: the ids name the strings' places before sorting
    Index.AddStringID(QStringLiteral("c"), 0);
    Index.AddStringID(QStringLiteral("b"), 1);
    Index.AddStringID(QStringLiteral("a"), 2);
    Index.AddStringID(QStringLiteral("b"), 3);
    Index.AddStringID(QStringLiteral("B"), 4);
    Index.SortUp();
    struct Case {
        const char* Search;
        int First;
        int Previous;
        int Next;
    };
    // sorted: B(4) a(2) b(1) b(3) c(0)
    const Case Cases[] = {
        {"a", 2, 4, 1},   // a previous entry exists here: the upper-case B sorts first
        {"b", 1, 2, 3},   // the lower of the two b, its next the second b
        {"c", 0, 3, -1},  // the last entry has no next
        {"B", 4, -1, 2},  // a different key than b; the first entry has no previous
        {"x", -1, -1, -1},
    };
    for (const Case& C : Cases) {
        const QString S = QLatin1String(C.Search);
        EXPECT_EQ(Index.FindStringID(S), C.First) << C.Search;
        EXPECT_EQ(Index.FindPrevID(S), C.Previous) << C.Search;
        EXPECT_EQ(Index.FindNextID(S), C.Next) << C.Search;
    }
    // the first of a run of equal strings, however long
    TQClass_StringSearchIDs Run;
    for (int i = 0; i < 7; ++i) Run.AddStringID(QStringLiteral("k"), i);
    Run.SortUp();
    EXPECT_EQ(Run.FindStringID(QStringLiteral("k")), 0);
    EXPECT_EQ(TQClass_StringSearchIDs().FindStringID(QStringLiteral("k")), -1);
}

class MesImportMatchingTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        if (!QuarvoSystemStructures) CreateSystemStructures();
        Job = CreateRoot<TQClass_QMesImport>();
        Type = CreateRoot<TQClass_MeasurementDataType>();
        Type->SetDescriptor(QStringLiteral("IMP"));
        Import = CreateRoot<TQClass_Table>();
        for (const char* Name : {"WELL", "DATE", "TIME", "NAME", "ID"})
            Import->TableStructure()->GetFieldDefs()->AddField(QLatin1String(Name), QStringLiteral("C"), 40, 0);
        Job->Options()->Records()->SetUpdateRecords(true);
    }
    void Link(const char* AField, const char* AColumn) {
        Job->ParameterLink()->AddLink(QLatin1String(AField), QLatin1String(AColumn), QString());
    }
    TQClass_Record& Row(const QString& ADate, const QString& ATime, const QString& AName, const QString& AId) {
        TQClass_Record& R = *Import->AppendRecord();
        R.SetValue(0, QStringLiteral("Well"));
        R.SetValue(1, ADate);
        R.SetValue(2, ATime);
        R.SetValue(3, AName);
        R.SetValue(4, AId);
        return R;
    }
    QString Key(const TQClass_Record& ARecord, bool AWithTime, bool AWithSearchBy) {
        return Job->BuildSearchKey(*Type, Point, ARecord, AWithTime, AWithSearchBy);
    }

    std::unique_ptr<TQClass_QMesImport> Job;
    std::unique_ptr<TQClass_MeasurementDataType> Type;
    std::unique_ptr<TQClass_Table> Import;
};

TEST_F(MesImportMatchingTest, TheKeysOfTheThreeSearchesWithAndWithoutTheirOrdinal) {
    Link("SMPDATE", "DATE");
    Link("SMPTIME", "TIME");
    Link("SMPNAME", "NAME");
    Link("SMPID", "ID");
    const TQClass_Record& Full = Row(QStringLiteral("01.05.2024"), QStringLiteral("12:30:45"), QStringLiteral("Probe"), QStringLiteral("77"));
    const TQClass_Record& NoTime = Row(QStringLiteral("02.05.2024"), QString(), QString(), QString());
    TQClass_QMesImportOptionsRecords& Records = *Job->Options()->Records();

    ASSERT_TRUE(Job->PrepareSearchFields(*Type, *Import));
    EXPECT_EQ(Key(Full, true, true), QStringLiteral("0 P000010001BH1000 20240501 12:30"));
    EXPECT_EQ(Key(Full, false, true), QStringLiteral("0 P000010001BH1000 01.05.2024"));
    EXPECT_EQ(Key(NoTime, true, false), QStringLiteral("P000010001BH1000 20240502 00:00"));
    // the register select reads the INVID and the value at fixed places of the key with search-by
    const QString WithOrdinal = Key(Full, false, true);
    EXPECT_EQ(WithOrdinal.mid(2, 16), Point);
    EXPECT_EQ(WithOrdinal.mid(19), QStringLiteral("01.05.2024"));

    Records.SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpName);
    ASSERT_TRUE(Job->PrepareSearchFields(*Type, *Import));
    EXPECT_EQ(Key(Full, true, true), QStringLiteral("1 P000010001BH1000 Probe"));
    EXPECT_EQ(Key(NoTime, true, false), QStringLiteral("P000010001BH1000 "));
    Job->Options()->Validation()->SetUseAutoName(true);
    Job->Options()->Validation()->SetAutoName(QStringLiteral("auto"));
    EXPECT_EQ(Key(NoTime, true, false), QStringLiteral("P000010001BH1000 auto"));

    Records.SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpID);
    ASSERT_TRUE(Job->PrepareSearchFields(*Type, *Import));
    EXPECT_EQ(Key(Full, true, true), QStringLiteral("2 P000010001BH1000 77"));
}

TEST_F(MesImportMatchingTest, OptionsAndDataTypesThatAllowNoSearch) {
    Link("SMPDATE", "DATE");
    Link("SMPNAME", "NAME");
    TQClass_QMesImportOptionsRecords& Records = *Job->Options()->Records();
    EXPECT_TRUE(Job->PrepareSearchFields(*Type, *Import));
    Records.SetUpdateRecords(false);
    EXPECT_FALSE(Job->PrepareSearchFields(*Type, *Import));
    Records.SetUpdateRecords(true);

    struct Case {
        TQMesImportRecordSearchBy SearchBy;
        int Bit;  // a data-type option bit, -1 for none
        bool Searchable;
    };
    const Case Cases[] = {
        {TQMesImportRecordSearchBy::qmirsb_SmpName, -1, true},
        {TQMesImportRecordSearchBy::qmirsb_SmpName, TQClass_MeasurementDataType::obWithoutName, false},
        {TQMesImportRecordSearchBy::qmirsb_SmpDate, TQClass_MeasurementDataType::obWithoutDateTime, false},
        {TQMesImportRecordSearchBy::qmirsb_SmpID, -1, false},  // no column is linked to SMPID
    };
    for (const Case& C : Cases) {
        Type->SetOptions(C.Bit < 0 ? 0 : 1u << C.Bit);
        Records.SetSearchBy(C.SearchBy);
        EXPECT_EQ(Job->PrepareSearchFields(*Type, *Import), C.Searchable) << int(C.SearchBy) << " " << C.Bit;
    }
    // without a linked date the search by date gives up
    Type->SetOptions(0);
    Records.SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpDate);
    Job->ParameterLink()->LinkItems()->ClearRecords();
    EXPECT_FALSE(Job->PrepareSearchFields(*Type, *Import));
}

// The objects to update have the general-data values B1 to B30, B1 twice; the import table's link column WELL.
TEST_F(MesImportMatchingTest, TheLinkPreviewShowsTheObjectsOfTheFirstTwentyRecords) {
    auto Objects = CreateRoot<TQClass_Table>();
    Objects->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
    for (int i = 1; i <= 30; ++i) Objects->AppendRecord()->SetValue(0, QStringLiteral("B%1").arg(i));
    Objects->AppendRecord()->SetValue(0, QStringLiteral("B1"));
    Job->SetQueryContent(std::move(Objects));
    Job->MesPointLink()->SetLinkField(QStringLiteral("WELL"));
    const auto Links = [this] {
        QStringList Result;
        const TQClass_Table& Items = *Job->MesPointLink()->LinkItems();
        for (int i = 0; i < Items.RecordCount(); ++i)
            Result << Items.GetRecord(i)->GetValue(0) + QLatin1Char('=') + Items.GetRecord(i)->GetValue(1);
        return Result;
    };
    for (int i = 1; i <= 25; ++i) Import->AppendRecord()->SetValue(0, QStringLiteral("B%1").arg(i));
    Job->BuildObjectTypeLinkPreview(Import.get());
    EXPECT_EQ(Links().size(), 20);
    EXPECT_EQ(Links().last(), QStringLiteral("B20=B20"));
    EXPECT_FALSE(Job->HasDuplicateObjectTypeLinkItems(Import.get()));

    // a repeated value takes the other object of that value, a third finds none; an empty value gives no link
    Import->ClearRecords();
    for (const char* Value : {"B1", "B1", "B1", "", "b2", "B2"}) Import->AppendRecord()->SetValue(0, QLatin1String(Value));
    Job->BuildObjectTypeLinkPreview(Import.get());
    EXPECT_EQ(Links(), (QStringList{"B1=B1", "B1=B1", "=B1", "=b2", "B2=B2"}));
    EXPECT_TRUE(Job->HasDuplicateObjectTypeLinkItems(Import.get()));
    Import->GetRecord(1)->SetValue(0, QStringLiteral("x"));
    Import->GetRecord(2)->SetValue(0, QStringLiteral("y"));
    EXPECT_FALSE(Job->HasDuplicateObjectTypeLinkItems(Import.get()));
    // without query content the links are only cleared
    Job->SetQueryContent(nullptr);
    Job->BuildObjectTypeLinkPreview(Import.get());
    EXPECT_TRUE(Links().isEmpty());
}

} // namespace
