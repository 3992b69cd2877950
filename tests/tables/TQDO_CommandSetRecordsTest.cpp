// Command-set records: value texts of parameter rows, copies of rows and table definitions, the defaults of the
// commands, and the two consistency tests over the tables of a read command set (through the table and record
// interfaces).
#include "tables/TQDO_CommandSetRecords.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "support/QuarvoTest.h"
#include "tables/QuarvoTableInterfaces.h"

#include <cmath>

using namespace quarvo;

namespace {

// A record of the fake table below: value texts by field index.
class FakeRecord final : public IQuarvoRecord {
public:
    QStringList Values;

    void AddRecordValue(int AFieldIndex, const QString& Value) override { SetValue(AFieldIndex, Value); }
    void AddRecordValueInt(int, int) override {}
    void AddRecordValueDateTime(int, TDateTime) override {}
    void AddRecordValueDate(int, TDateTime) override {}
    void AddRecordValueReal(int, double) override {}
    void SetValue(int AFieldIndex, const QString& AValue) override {
        while (Values.size() <= AFieldIndex) Values << QString();
        Values[AFieldIndex] = AValue;
    }
    void SetValueInt(int, int) override {}
    void SetValueReal(int, double, int) override {}
    void SetValueReal(int, double) override {}
    void SetValueTimeStamp(int, TDateTime) override {}
    void SetValueTimeStamp(int, int, TDateTime) override {}
    void SetValueDate(int, TDateTime) override {}
    QString GetValue(int AFieldIndex) const override { return Values.value(AFieldIndex); }
    int GetValueInt(int) const override { return 0; }
    double GetValueReal(int, bool& ValueOK) const override { return ValueOK = false, NAN; }
    double GetValueReal(int) const override { return NAN; }
    double GetValueReal(const QString&) const override { return NAN; }
    TDateTime GetValueTimeStamp(int) const override { return 0; }
    TDateTime GetValueTimeStamp(int, int) const override { return 0; }
    TDateTime GetValueDate(int) const override { return 0; }
    bool GetValueEmpty(int FieldIndex) const override { return GetValue(FieldIndex).isEmpty(); }
    bool GetValueEmpty(const QString&) const override { return true; }
    int GetRecordIndex_Intf() const override { return -1; }
    int FindFieldIndex(const QString&) const override { return -1; }
    bool CompareRecordValues_Intf(const IQuarvoRecord*, int, int) const override { return false; }
};

// An in-memory table reduced to what the consistency tests need.
class FakeTable : public TQ_Quarvo, public IQuarvoTable {
    QUARVO_CLASS(FakeTable, TQ_Quarvo)
public:
    std::vector<std::unique_ptr<FakeRecord>> Records;

    void AddRow(const QStringList& AValues) {
        auto* record = static_cast<FakeRecord*>(AppendRecord_Intf(0));
        record->Values = AValues;
    }
    IQuarvoRecord* AppendRecord_Intf(int) override { return Records.emplace_back(std::make_unique<FakeRecord>()).get(); }
    IQuarvoRecord* GetRecord_Intf(int AIndex) const override { return Records.at(AIndex).get(); }
    int GetRecordCount() const override { return int(Records.size()); }
    void DeleteRecord(int AIndex) override { Records.erase(Records.begin() + AIndex); }
    IQuarvoRecord* FindRecordByFieldValue(int, const QString&) const override { return nullptr; }
    void ClearRecords() override { Records.clear(); }
    IQuarvoFieldDefs* GetFieldDefs_Intf() const override { return nullptr; }
};
QUARVO_CLASS_IMPL(FakeTable)

} // namespace

TEST(CommandSetRecordsTest, EnumerationsAndDefaults) {
    EXPECT_EQ(TCheckTableOptions{TCheckTableOption::ctopt_RaiseException}.ToUInt64(), 0x10u);

    const TQDO_DF_DDLCommand ddl;
    EXPECT_EQ(ddl.DDLAction, TDDLAction::tddl_unknown);
    EXPECT_TRUE(ddl.CommandOptions == TCheckTableOptions{TCheckTableOption::ctopt_RaiseException});
    EXPECT_FALSE(ddl.TabExists || ddl.StrCheckOK);
    EXPECT_EQ(ddl.CombinationIndexDefs.Count(), 0);

    const TQDO_DF_ReadCommand2 read;
    EXPECT_EQ(read.RecIDField, 0);
    EXPECT_EQ(read.ReadColumns, 0);
    EXPECT_EQ(read.FTable, nullptr);
    EXPECT_TRUE(read.CommandOptions.IsEmpty());

    TQDO_DF_ExecuteCommand exec;
    exec.DataRecords.Add(std::make_unique<TQDO_DF_DataRecord>(7));
    TQDO_DF_DataRecord* appended = exec.AppendRecord();
    EXPECT_EQ(appended->RecID, 0);
    EXPECT_EQ(exec.DataRecords.Last(), appended);
    EXPECT_EQ(exec.DataRecords.Count(), 2);

    using enum TQuarvoFieldType;
    EXPECT_TRUE(TQDO_DF_FldEntry(QStringLiteral("M"), quarft_Memo, 0, 0, TQDO_FieldDataType::qdoft_Memo, 0).IsFullMemo());
    EXPECT_FALSE(TQDO_DF_FldEntry(QStringLiteral("M"), quarft_Memo, 80, 0, TQDO_FieldDataType::qdoft_Memo, 0).IsFullMemo());
    EXPECT_FALSE(TQDO_DF_FldEntry(QStringLiteral("T"), quarft_Text, 0, 0, TQDO_FieldDataType::qdoft_Text, 0).IsFullMemo());
}

// The time-stamp text is written directly; it must stay the text of the general date format with the invariant
// settings for every value a read can give: before 1899-12-30, at the turn of a day, with milliseconds that round
// into the next second, and in the first and last years.
TEST(CommandSetRecordsTest, TimeStampTextIsTheInvariantDateFormatsText) {
    const TFormatSettings invariant = InvariantFormatSettings();
    std::vector<TDateTime> values{EncodeDate(2024, 5, 31) + EncodeTime(14, 5, 0, 0),
                                  EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 59, 999),
                                  EncodeDate(2000, 2, 29) + EncodeTime(0, 0, 0, 1),
                                  EncodeDate(1, 1, 1),
                                  EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 0),
                                  0.5,
                                  -0.25,
                                  -1.75,
                                  -700000.5,
                                  1.0 - 1e-12,
                                  45000.999999999};
    for (int i = 0; i < 2000; ++i) values.push_back(-40000.0 + i * 71.123456789);
    for (const TDateTime value : values)
        EXPECT_EQ(QDO_TimeStampText(value), FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), value, invariant))
            << value;
    EXPECT_EQ(QDO_TimeStampText(EncodeDate(2024, 5, 31) + EncodeTime(14, 5, 7, 0)), QStringLiteral("31.05.2024 14:05:07"));
    EXPECT_EQ(QDO_TimeStampText(0), QString());
    EXPECT_EQ(QDO_TimeStampText(NAN), QString());
}

TEST(CommandSetRecordsTest, DataRecordValueTexts) {
    TQDO_DF_DataRecord r(5);
    r.SetStringValue(0, QStringLiteral("abc"));
    r.SetIntValue(1, -42);
    r.ColEntries.insert(2, QStringLiteral(" 1.5 "));
    r.SetDateValue(3, EncodeDate(2024, 5, 31));
    r.SetTimeStamp(4, EncodeDate(2024, 5, 31) + EncodeTime(14, 5, 0, 0));
    EXPECT_EQ(r.ColEntries.value(1), QStringLiteral("-42"));
    EXPECT_EQ(r.GetIntValue(1), -42);
    EXPECT_EQ(r.GetIntValue(0), 0); // no integer
    EXPECT_DOUBLE_EQ(r.GetRealValue(2), 1.5);
    EXPECT_DOUBLE_EQ(r.GetRealValue(9), 0); // missing: 0
    EXPECT_THROW(r.GetRealValue(0), EConvertError);
    EXPECT_EQ(r.GetStringValue(3), QStringLiteral("31.05.2024"));
    EXPECT_EQ(r.GetDateValue(3), EncodeDate(2024, 5, 31));
    EXPECT_EQ(r.GetStringValue(4), QStringLiteral("31.05.2024 14:05:00"));
    EXPECT_DOUBLE_EQ(r.GetTimeStamp(4), EncodeDate(2024, 5, 31) + EncodeTime(14, 5, 0, 0));
    EXPECT_EQ(r.GetTimeStamp(9), 0);
    // The time stamp 0 is a value, unlike the empty date.
    r.SetTimeStamp(5, 0);
    EXPECT_EQ(r.GetStringValue(5), QStringLiteral("30.12.1899 00:00:00"));
    EXPECT_EQ(r.GetTimeStamp(5), 0);

    // Empty values are no entries (NULL).
    r.SetStringValue(0, QString());
    r.SetDateValue(3, 0);
    r.SetTimeStamp(4, NAN);
    r.SetTimeStamp(5, NAN);
    EXPECT_FALSE(r.ColEntries.contains(0) || r.ColEntries.contains(3) || r.ColEntries.contains(4) ||
                 r.ColEntries.contains(5));
    EXPECT_EQ(r.GetStringValue(0), QString());

    TQDO_DF_DataRecords rows;
    rows.Add(std::make_unique<TQDO_DF_DataRecord>(99));
    TQDO_DF_DataRecords source;
    source.Add(std::make_unique<TQDO_DF_DataRecord>());
    source.First()->Assign(r);
    rows.Assign(source);
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_NE(rows.First(), source.First());
    EXPECT_EQ(rows.First()->RecID, 5);
    EXPECT_EQ(rows.First()->ColEntries, r.ColEntries);
}

TEST(CommandSetRecordsTest, TableDefinitionCopiesAndSearch) {
    using enum TQuarvoFieldType;
    TQDO_DF_TabDef def;
    def.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("PRJ_ID"), quarft_Text, 6, 1,
                                               TQDO_FieldDataType::qdoft_Text, 0));
    def.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("LOCID"), quarft_Int, 10, 0,
                                               TQDO_FieldDataType::qdoft_Integer, 1));
    EXPECT_EQ(def.FindField(QStringLiteral("locid")), def.At(1));
    EXPECT_EQ(def.FindField(QStringLiteral("NOPE")), nullptr);

    def.AppendFields(def); // a copy of itself
    ASSERT_EQ(def.Count(), 4);
    EXPECT_NE(def.At(2), def.At(0));
    EXPECT_EQ(def.At(3)->FldName, QStringLiteral("LOCID"));
    EXPECT_EQ(def.FindField(QStringLiteral("LOCID")), def.At(1)); // the first match

    TQDO_DF_TabDef copy;
    copy.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("OLD"), quarft_Date, 10, 0,
                                                TQDO_FieldDataType::qdoft_Date, 0));
    copy.Assign(def);
    ASSERT_EQ(copy.Count(), 4);
    EXPECT_EQ(copy.At(0)->FldLen, 6);
    EXPECT_EQ(copy.At(1)->FldBDETyp, TQDO_FieldDataType::qdoft_Integer);
    EXPECT_EQ(copy.At(1)->PhysIndex, 1);
}

class ReadCommandSetTest : public QuarvoTest {
protected:
    // Two read commands over two tables with one column each.
    void Fill(const QStringList& First, const QStringList& Second) {
        for (const auto& [table, values] : {std::pair{T1.get(), First}, std::pair{T2.get(), Second}}) {
            for (const QString& v : values) table->AddRow({v});
            auto command = std::make_unique<TQDO_DF_ReadCommand2>();
            command->FTable = table;
            Set.CommandSet.Add(std::move(command));
        }
    }
    std::unique_ptr<FakeTable> T1 = CreateRoot<FakeTable>();
    std::unique_ptr<FakeTable> T2 = CreateRoot<FakeTable>();
    TQDO_DF_ReadCommandSet2 Set;
};

TEST_F(ReadCommandSetTest, CheckUniqueEntriesComparesWithCase) {
    Fill({QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b")}, {QStringLiteral("x"), QStringLiteral("x")});
    EXPECT_NO_THROW(Set.CheckUniqueEntries(0, 0, QStringLiteral("T1"), QStringLiteral("F1")));
    try {
        Set.CheckUniqueEntries(1, 0, QStringLiteral("T2"), QStringLiteral("F2"));
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 1904);
        EXPECT_EQ(E.Message, GetTextFmt(1904, {QStringLiteral("T2"), QStringLiteral("F2")}));
    }
    EXPECT_THROW(Set.CheckUniqueEntries(2, 0, QString(), QString()), EArgumentOutOfRangeException);
}

TEST_F(ReadCommandSetTest, TestRelationReportsTheFirstColumnFirst) {
    Fill({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}, {QStringLiteral("c"), QStringLiteral("d"),
                                                                         QStringLiteral("b")});
    QString entry = QStringLiteral("old");
    EXPECT_EQ(Set.TestRelation(0, 0, 1, 0, entry), 1);
    EXPECT_EQ(entry, QStringLiteral("a"));
    EXPECT_EQ(Set.TestRelation(1, 0, 0, 0, entry), 1);
    EXPECT_EQ(entry, QStringLiteral("d"));

    T1->AddRow({QStringLiteral("d")});
    EXPECT_EQ(Set.TestRelation(1, 0, 0, 0, entry), 2);
    EXPECT_EQ(entry, QStringLiteral("a"));
    T2->AddRow({QStringLiteral("a")});
    EXPECT_EQ(Set.TestRelation(0, 0, 1, 0, entry), 0);
    EXPECT_EQ(entry, QString());
}
