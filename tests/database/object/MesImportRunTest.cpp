// The measurement import on each of the four systems: the preview built from an import table made in code (values
// converted, merged with the records already stored, states and counters), the matching against the register
// (one select per distinct key) and the execution with its run protocol, cancelling and invalid values.
#include "MeasurementTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/TQDOLogger.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_QMesImportRecordInfo.h"

#include <QRegularExpression>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Takes an import job from the raw rows to the stored records: SetUp creates the data type IMP, a
// job with its links and an empty import table, and a test adds rows with Row and existing records
// with Stored. Build turns them into the preview, which Value, Info and FieldInfo read by record
// index, in the order the rows were added. Executing the job writes what the preview holds, so
// Build has to come first; Loaded and Protocol then show the outcome. Tests replace Job or Import
// midway to try other options or columns, and the helpers work on whichever is current.
const QString PointA = QStringLiteral("P000010001BH1000");
const QString PointB = QStringLiteral("P000010002BH1000");

class MesImportRunTest : public MeasurementTestBase {
protected:
    void SetUp() override {
        MeasurementTestBase::SetUp();
        // The base may have stopped the setup, and then no data type can be added. TearDown still
        // runs in that case, so it has to cope with members that were not set.
        if (SetUpStopped()) return;
        // The registration is global and created once. Releasing the pointer lets it live on
        // beyond this test.
        if (!QuarvoDictionaryRegistration) QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        // The type comes before the job, because NewJob passes it on to set up the fields of the
        // parameter link.
        Type = &AddDataType("IMP", false);
        Job = NewJob();
        Import = NewImportTable({"WELL", "DATE", "TIME", "READ", "NOTE"});
    }
    void TearDown() override {
        // A failed ASSERT leaves a test at once, possibly with the cancel flag still set; as a
        // global it would cancel the next test too.
        ProgressCancelled = false;
        // The job was given the database in Build, so it goes before the base takes the database
        // down.
        Job.reset();
        // The registration outlives the test, so the points it loaded from this database are
        // dropped here and cannot turn up in the next test.
        if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->UnLoadDictionary(ImportMesPointDictionaryDesc);
        MeasurementTestBase::TearDown();
    }

    // A job for IMP: the wells "Well A" and "Well B" linked to their points, the columns to SMPDATE, SMPTIME,
    // READING and REMARK.
    std::unique_ptr<TQClass_QMesImport> NewJob() {
        auto J = CreateRoot<TQClass_QMesImport>();
        J->SetImportMode(TQMesImportMode::QMesImportMesData_MesData);
        J->MesPointLink()->AddLink(PointA, QStringLiteral("Well A"));
        J->MesPointLink()->AddLink(PointB, QStringLiteral("Well B"));
        // The links are first collected and then bound to the import column that holds the well
        // names.
        J->MesPointLink()->PrepareAddedLinks(QStringLiteral("WELL"));
        TQClass_QMesImportParameterLink& Params = *J->ParameterLink();
        Params.SetDataObjectTypeDesc(QStringLiteral("IMP"));
        Params.SetupDataTypeFields(Type, false);
        // The order matters to the tests: SMPTIME is link 1, and the matching test removes it by
        // that index.
        for (const auto& [Field, Column] : {std::pair{"SMPDATE", "DATE"}, {"SMPTIME", "TIME"}, {"READING", "READ"}, {"REMARK", "NOTE"}})
            Params.AddLink(QLatin1String(Field), QLatin1String(Column), QString());
        return J;
    }
    static std::unique_ptr<TQClass_Table> NewImportTable(std::initializer_list<const char*> AColumns) {
        auto T = CreateRoot<TQClass_Table>();
        // The columns are plain text of 250 characters, as a file would deliver them. Turning them
        // into numbers, dates and times is left to the job.
        for (const char* Name : AColumns) T->TableStructure()->GetFieldDefs()->AddField(QLatin1String(Name), QStringLiteral("C"), 250, 0);
        return T;
    }
    // Fills the first five columns by position, so it fits the table made in SetUp and no other
    // layout.
    void Row(const QString& AWell, const QString& ADate, const QString& ATime, const QString& ARead, const QString& ANote) {
        TQClass_Record& R = *Import->AppendRecord();
        const QString Values[] = {AWell, ADate, ATime, ARead, ANote};
        for (int i = 0; i < 5; ++i) R.SetValue(i, Values[i]);
    }
    // A stored record of the point on that day of May 2024 at 10:00.
    void Stored(const QString& APoint, int ADay, const QString& AReading, const QString& ARemark, const QString& ATime = QStringLiteral("10:00")) {
        auto T = NewTable(*Type);
        // The id 0 and the empty name leave the id to the writer; the date and time set next
        // replace those that AddRecord gave.
        TQClass_Record& R = AddRecord(*T, APoint, 0, QString(), AReading, ARemark);
        R.SetValueDate(4, EncodeDate(2024, 5, ADay));
        R.SetValue(5, ATime);
        Write(*Type, R, TExeCmdAction::tecmd_insert);
    }
    void Build() { Job->BuildDataTypeImportData(Database.get(), Import.get()); }
    TQClass_Table& Preview() { return *Job->ImportData(); }
    QString Value(int ARecord, const char* AField) { return Preview().GetRecord(ARecord)->GetValue(QLatin1String(AField)); }
    // Meant for records of the preview, whose class data is the import info.
    TQClass_QMesImportRecordInfo& Info(int ARecord) {
        return *dynamic_cast<TQClass_QMesImportRecordInfo*>(Preview().GetRecord(ARecord)->RecordClassData());
    }
    // Answers null when there is nothing to report on a value, and tests take that null as the
    // sign of a valid value.
    TQClass_QMesImportRecordValueInfo* FieldInfo(int ARecord, const char* AField) {
        return Info(ARecord).ValueInfos()->FindValueInfo(Preview().FindFieldIndex(QLatin1String(AField)));
    }
    QStringList Protocol() const {
        QStringList Lines;
        for (int i = 0; i < Job->ImportProtocol().Count(); ++i) Lines << Job->ImportProtocol().Strings(i);
        return Lines;
    }

    // Belongs to the description of the database; the job and the import table below are owned by
    // the test.
    TQClass_MeasurementDataType* Type = nullptr;
    std::unique_ptr<TQClass_QMesImport> Job;
    std::unique_ptr<TQClass_Table> Import;
};

TEST_P(MesImportRunTest, ThePreviewConvertsNumbersDatesTimesAndTextsAndShowsRecordsWithoutPoint) {
    const QString LongText(300, QLatin1Char('x'));
    struct Case {
        const char* Read;
        const char* Reading;  // in the preview
    };
    // A leading less-than sign turns the value negative, also when doubled or followed by a blank:
    // <0,05 becomes -0.05. With a blank in front of the sign the text is not recognised and stays.
    // The words n.d. and n.t. become the numbers -99 and -88, and a decimal comma becomes a point.
    const Case Cases[] = {{"<0,05", "-0.05"}, {"<<0,05", "-0.05"}, {"< 0,05", "-0.05"}, {" <0,05", " <0,05"},
                          {"n.d.", "-99"},    {"n.t.", "-88"},     {"2,5", "2.5"}};
    // Each row gets a day of its own, so no two of them share point and date.
    int Day = 1;
    for (const Case& C : Cases)
        Row(QStringLiteral("Well A"), QStringLiteral("%1.05.2024").arg(Day++, 2, 10, QLatin1Char('0')), QStringLiteral("12:30:45"),
            QLatin1String(C.Read), QStringLiteral("ok"));
    // Well C has no link to a point; this row becomes record 7.
    Row(QStringLiteral("Well C"), QStringLiteral("20.05.2024"), QString(), QStringLiteral("<1"), QString());
    // Record 8 carries a remark far longer than the ten characters of its field.
    Row(QStringLiteral("Well A"), QStringLiteral("21.05.2024"), QString(), QStringLiteral("1"), LongText);
    Build();

    ASSERT_EQ(Preview().RecordCount(), 9);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Value(i, "READING"), QLatin1String(Cases[i].Reading)) << Cases[i].Read;
        EXPECT_EQ(Value(i, "INVID"), PointA);
        // The seconds are dropped: 12:30:45 is shown as 12:30.
        EXPECT_EQ(Value(i, "_SMPTIME"), QStringLiteral("12:30"));
        // State 1 marks a record to be written as new. Record 3 has it too, since an invalid value
        // does not keep its record out.
        EXPECT_EQ(Value(i, "MIMPRECWRISTATE"), QStringLiteral("1"));
    }
    // the text that is no number stays and is invalid
    ASSERT_NE(FieldInfo(3, "READING"), nullptr);
    EXPECT_EQ(FieldInfo(3, "READING")->ValidState(), TQMesImportValueValidState::qmivs_IsInValid);
    EXPECT_EQ(Value(3, "MIMPRECVALSTATE"), QStringLiteral("1"));
    // a well without a point: converted, but not imported
    EXPECT_EQ(Value(7, "READING"), QStringLiteral("-1"));
    EXPECT_EQ(Info(7).RecordState(), TQMesImportRecordState::qmirs_WithoutMesPointLink);
    // State 4 marks a record that is not imported, although its <1 was converted like the others.
    EXPECT_EQ(Value(7, "MIMPRECWRISTATE"), QStringLiteral("4"));
    // a text longer than its field, not cut: invalid, naming the field and its length
    EXPECT_EQ(Value(8, "REMARK"), LongText);
    ASSERT_NE(FieldInfo(8, "REMARK"), nullptr);
    EXPECT_EQ(FieldInfo(8, "REMARK")->ValidState(), TQMesImportValueValidState::qmivs_IsInValid);
    EXPECT_TRUE(FieldInfo(8, "REMARK")->ValidMessage().contains(QStringLiteral("10"))) << FieldInfo(8, "REMARK")->ValidMessage();
    // The seven cases and the row with the long text are new; the row of Well C is the one left
    // out.
    EXPECT_EQ(Job->CountNewRecords, 8);
    EXPECT_EQ(Job->CountNoImportRecords, 1);
    // the state fields close the layout
    const int Count = Preview().TableStructure()->GetFieldDefs()->Count();
    EXPECT_EQ(Preview().FindFieldIndex(QStringLiteral("MIMPRECWRISTATE")), Count - 1);
    EXPECT_EQ(Preview().FindFieldIndex(QStringLiteral("MIMPRECVALSTATE")), Count - 3);

    // written: the invalid number and the long text go empty, nothing is refused
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(Import.get()));
    const QStringList Rows = Loaded(*Type);
    ASSERT_EQ(Rows.size(), 8) << Rows.join(QLatin1Char('\n'));
    // An empty reading is loaded as nan. Exactly one is expected, from the record whose text was
    // no number.
    int Empty = 0;
    for (const QString& R : Rows) Empty += R.contains(QStringLiteral("|nan|")) ? 1 : 0;
    EXPECT_EQ(Empty, 1) << Rows.join(QLatin1Char('\n'));
    // The search for a few x also catches a shortened remark, so this shows that the long text was
    // left out and not cut.
    EXPECT_EQ(Rows.filter(QStringLiteral("xxxxx")).size(), 0);

    // with CutText the text is cut to the field and valid
    Job = NewJob();
    Job->Options()->Validation()->SetCutText(true);
    Build();
    EXPECT_EQ(Value(8, "REMARK"), QString(10, QLatin1Char('x')));
    EXPECT_EQ(FieldInfo(8, "REMARK"), nullptr);
}

TEST_P(MesImportRunTest, FoundRecordsAreMergedByTheUpdateType) {
    Stored(PointA, 1, QStringLiteral("2.5"), QStringLiteral("old"));
    Stored(PointA, 2, QStringLiteral("3"), QString());
    Stored(PointA, 3, QStringLiteral("4"), QStringLiteral("same"));
    // Four rows for four cases: both values differ from the stored ones, a stored gap is filled,
    // everything is equal, and no record exists for the day.
    Row(QStringLiteral("Well A"), QStringLiteral("01.05.2024"), QStringLiteral("10:00"), QStringLiteral("7"), QStringLiteral("new"));
    Row(QStringLiteral("Well A"), QStringLiteral("02.05.2024"), QStringLiteral("10:00"), QStringLiteral("3"), QStringLiteral("filled"));
    // The well is written in lower case with a trailing blank and still finds its point, and 4,0
    // counts as equal to the stored 4.
    Row(QStringLiteral("well a "), QStringLiteral("03.05.2024"), QStringLiteral("10:00"), QStringLiteral("4,0"), QStringLiteral("same"));
    Row(QStringLiteral("Well A"), QStringLiteral("04.05.2024"), QStringLiteral("10:00"), QStringLiteral("5"), QString());

    struct Case {
        TQMesImportRecordUpdateType UpdateType;
        const char* Reading;                  // of the first record
        TQMesImportValueUpdateState Update;  // of its READING
        const char* Other;                   // the other value of READING
        const char* WriteState;              // of the first record
    };
    // Replace takes the 7 of the import and remembers 2.5, so the record is written with state 2.
    // Extend keeps the stored 2.5 and remembers the 7; nothing is left to change, hence state 3.
    const Case Cases[] = {
        {TQMesImportRecordUpdateType::qmirup_Replace, "7", TQMesImportValueUpdateState::qmius_Update, "2.5", "2"},
        {TQMesImportRecordUpdateType::qmirup_Extend, "2.5", TQMesImportValueUpdateState::qmius_NoUpdate, "7", "3"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(int(C.UpdateType));
        // Nothing is executed inside the loop, so each pass meets the same stored records with a
        // fresh job.
        Job = NewJob();
        Job->Options()->Records()->SetUpdateRecords(true);
        Job->Options()->Records()->SetUpdateType(C.UpdateType);
        Build();
        ASSERT_EQ(Preview().RecordCount(), 4);
        EXPECT_EQ(Info(0).RecordState(), TQMesImportRecordState::qmirs_UpdateImport);
        EXPECT_EQ(Preview().GetRecord(0)->GetValueReal(Preview().FindFieldIndex(QStringLiteral("READING"))),
                  QString::fromLatin1(C.Reading).toDouble());
        ASSERT_NE(FieldInfo(0, "READING"), nullptr);
        EXPECT_EQ(FieldInfo(0, "READING")->UpdateState(), C.Update);
        // The value remembered is whichever did not win, so under Extend it comes from the import
        // and not from the database.
        EXPECT_EQ(FieldInfo(0, "READING")->OldValue().toDouble(), QString::fromLatin1(C.Other).toDouble());
        EXPECT_EQ(Value(0, "MIMPRECWRISTATE"), QLatin1String(C.WriteState));
        // an empty stored value is filled under both
        EXPECT_EQ(Value(1, "REMARK"), QStringLiteral("filled"));
        // Filling a gap counts as a new value and not as a change, and Extend allows it as well.
        EXPECT_EQ(FieldInfo(1, "REMARK")->UpdateState(), TQMesImportValueUpdateState::qmius_New);
        EXPECT_EQ(Value(1, "MIMPRECWRISTATE"), QStringLiteral("2"));
        // equal in every linked value: nothing changes
        EXPECT_EQ(Info(2).RecordState(), TQMesImportRecordState::qmirs_UpdateImport);
        // The record was found for an update but keeps the state read, so there is nothing to
        // write for it.
        EXPECT_EQ(Preview().GetRecord(2)->RecordState(), TRecordState::trst_read);
        EXPECT_EQ(Value(2, "MIMPRECWRISTATE"), QStringLiteral("3"));
        EXPECT_EQ(Value(3, "MIMPRECWRISTATE"), QStringLiteral("1"));
    }
    // the last build (Extend): 1 new, 1 updated, 2 unchanged; written, the stored value stays
    EXPECT_EQ(Job->CountNewRecords, 1);
    EXPECT_EQ(Job->CountUpdateRecords, 1);
    // Under Extend the first record joins the equal one among the unchanged, because its differing
    // values were not taken.
    EXPECT_EQ(Job->CountKeepRecords, 2);
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(Import.get()));
    const QStringList Rows = Loaded(*Type);
    ASSERT_EQ(Rows.size(), 4) << Rows.join(QLatin1Char('\n'));
    // The 7 and the new remark of the import did not get through, while the gap in the next record
    // was filled.
    EXPECT_EQ(Rows.filter(QStringLiteral("|2.50|old|")).size(), 1) << Rows.join(QLatin1Char('\n'));
    EXPECT_EQ(Rows.filter(QStringLiteral("|3.00|filled|")).size(), 1) << Rows.join(QLatin1Char('\n'));
}

TEST_P(MesImportRunTest, MatchingSelectsOncePerKeyAndFindsRecordsByDateNameOrNothing) {
    Stored(PointA, 1, QStringLiteral("1"), QString(), QString());
    // three rows of one key, one of another; no time column linked: the key's 00:00 meets the empty stored time
    Job->ParameterLink()->LinkItems()->DeleteRecord(1);
    for (int i = 0; i < 3; ++i) Row(QStringLiteral("Well A"), QStringLiteral("01.05.2024"), QString(), QStringLiteral("9"), QString());
    Row(QStringLiteral("Well B"), QStringLiteral("01.05.2024"), QString(), QStringLiteral("9"), QString());
    Job->Options()->Records()->SetUpdateRecords(true);
    // Logging starts after the stored record is written, so the log holds just the statements of
    // the build.
    QDO_StartLog();
    Build();
    // The lines are copied while the logger is still running, and the checks below work on the
    // copy.
    const QStringList Log = [] {
        QStringList L;
        for (int i = 0; i < QDOLogger->LogFile().Count(); ++i) L << QDOLogger->LogFile().Strings(i);
        return L;
    }();
    QDO_StopLog(QString());
    // the register select of the keys, once per distinct key
    const QStringList Selects = Log.filter(QRegularExpression(QStringLiteral("^SELECT SMPID FROM \\S*MES_MESREG ")));
    // Four rows but two distinct keys, Well A and Well B on the same day, so two selects are
    // enough.
    EXPECT_EQ(Selects.size(), 2) << Log.join(QLatin1Char('\n')).toStdString();
    // the data type's descriptor is bound as a value, never pasted into the statement
    EXPECT_FALSE(Log.filter(QStringLiteral("(DAT_TYPE = :W")).isEmpty());
    EXPECT_TRUE(Log.filter(QRegularExpression(QStringLiteral("DAT_TYPE *= *'IMP'"))).isEmpty());
    // The three equal rows share one select, and each of them is matched with the same stored
    // record.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Info(i).RecordState(), TQMesImportRecordState::qmirs_UpdateImport) << i;
    EXPECT_EQ(Info(3).RecordState(), TQMesImportRecordState::qmirs_NewImport);

    // without UpdateRecords nothing is loaded, and AddRecords off keeps the new ones out
    Job = NewJob();
    Job->Options()->Records()->SetAddRecords(false);
    Build();
    EXPECT_EQ(Job->DBData_Measurements()->DBData_DataTypes()->FindLoadedMesdataDataType(QStringLiteral("IMP")), nullptr);
    // Even the rows whose record exists are treated as new here, because without UpdateRecords no
    // stored record is looked up.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Info(i).RecordState(), TQMesImportRecordState::qmirs_NewIgnore) << i;

    // by name: an empty name matches the record named as AutoName
    auto Named = NewTable(*Type);
    TQClass_Record& R = AddRecord(*Named, PointB, 0, QStringLiteral("auto"), QStringLiteral("1"), QString());
    Write(*Type, R, TExeCmdAction::tecmd_insert);
    Job = NewJob();
    // The rows have an empty note, so linking the name to it gives empty names, for which AutoName
    // steps in.
    Job->ParameterLink()->AddLink(QStringLiteral("SMPNAME"), QStringLiteral("NOTE"), QString());
    Job->Options()->Records()->SetUpdateRecords(true);
    Job->Options()->Records()->SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpName);
    Job->Options()->Validation()->SetUseAutoName(true);
    Job->Options()->Validation()->SetAutoName(QStringLiteral("auto"));
    Build();
    // The name alone is not enough, the point must fit too: the record named auto belongs to Well
    // B, so row 3 finds it and row 0 of Well A does not.
    EXPECT_EQ(Info(3).RecordState(), TQMesImportRecordState::qmirs_UpdateImport);
    EXPECT_EQ(Info(0).RecordState(), TQMesImportRecordState::qmirs_NewImport);
}

TEST_P(MesImportRunTest, TheProtocolCountsTheRecordsAndShowsTheirSourceValues) {
    // 3 new, 2 updated, 4 kept and 1 not imported
    for (int Day = 1; Day <= 6; ++Day) Stored(PointA, Day, QStringLiteral("1"), QString());
    for (int Day = 1; Day <= 6; ++Day)
        Row(QStringLiteral("Well A"), QStringLiteral("%1.05.2024").arg(Day, 2, 10, QLatin1Char('0')), QStringLiteral("10:00"),
            Day <= 2 ? QStringLiteral("2") : QStringLiteral("1"), QString());
    for (int Day = 10; Day <= 12; ++Day)
        Row(QStringLiteral("Well A"), QStringLiteral("%1.05.2024").arg(Day), QStringLiteral("10:00"), QStringLiteral("1"), QString());
    Row(QStringLiteral("Nowhere"), QStringLiteral("13.05.2024"), QString(), QStringLiteral("1"), QString());
    Job->Options()->Records()->SetUpdateRecords(true);
    // Adds the single records to the protocol; the lines checked from index 11 on depend on it.
    Job->Options()->Validation()->SetDetailProtocol(true);
    Build();
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(Import.get()));
    const QStringList Lines = Protocol();
    ASSERT_GT(Lines.size(), 12);
    // The expected lines are built from the text catalogue, so the test does not depend on a
    // language.
    EXPECT_TRUE(Lines[0].startsWith(GetText(7125) + QStringLiteral(": "))) << Lines[0].toStdString();
    // The four counters follow each other in the order new, updated, kept and not imported.
    EXPECT_EQ(Lines.mid(4, 4), (QStringList{GetText(8926) + QStringLiteral(": 3"), GetText(8927) + QStringLiteral(": 2"),
                                            GetText(8928) + QStringLiteral(": 4"), GetText(8925) + QStringLiteral(": 1")}));
    EXPECT_EQ(Lines[9], GetText(5210) + QLatin1Char(':'));
    // the first record: updated, one new value... in the counts of its parameters
    EXPECT_EQ(Lines[11], QStringLiteral("000001: Well A; 01.05.2024; 10:00; 2; "));
    EXPECT_EQ(Lines[12], GetText(8947) + QStringLiteral(" (") + GetText(8950) + QLatin1Char(')'));
    EXPECT_TRUE(Lines[13].startsWith(GetText(5209) + QStringLiteral(": "))) << Lines[13].toStdString();
    EXPECT_EQ(Lines[14], QString(100, QLatin1Char('-')));
    EXPECT_TRUE(Lines.contains(GetText(8948)));
    EXPECT_TRUE(Lines.last().startsWith(GetText(8954) + QLatin1Char(' ')));
    const QStringList Rows = Loaded(*Type);
    // The six stored records and the three new ones; the row without a point added none.
    EXPECT_EQ(Rows.size(), 9);
    // The two updates arrived in the database, the other seven readings are still 1.
    EXPECT_EQ(Rows.filter(QStringLiteral("|2.00|")).size(), 2);

    // 20 columns show 11 values, 3 columns 3; the 12th record's line
    for (const int Columns : {20, 3}) {
        SCOPED_TRACE(Columns);
        // Needs its own table, because Row and the import table of the fixture are fixed to five
        // columns.
        auto Wide = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs& Fields = *Wide->TableStructure()->GetFieldDefs();
        Fields.AddField(QStringLiteral("WELL"), QStringLiteral("C"), 20, 0);
        Fields.AddField(QStringLiteral("DATE"), QStringLiteral("C"), 20, 0);
        for (int c = 2; c < Columns; ++c) Fields.AddField(QStringLiteral("C%1").arg(c), QStringLiteral("C"), 5, 0);
        for (int r = 0; r < 12; ++r) {
            TQClass_Record& W = *Wide->AppendRecord();
            W.SetValue(0, QStringLiteral("Well B"));
            W.SetValue(1, QStringLiteral("%1.06.2024").arg(r + 1, 2, 10, QLatin1Char('0')));
            for (int c = 2; c < Columns; ++c) W.SetValue(c, QStringLiteral("x"));
        }
        Job = NewJob();
        Job->ParameterLink()->AddLink(QStringLiteral("READING"), QStringLiteral("C2"), QString());
        Job->BuildDataTypeImportData(Database.get(), Wide.get());
        Job->ProtocolPreview(Wide.get());
        const QStringList Preview = Protocol().filter(QStringLiteral("000012: "));
        ASSERT_EQ(Preview.size(), 1);
        EXPECT_TRUE(Preview[0].startsWith(QStringLiteral("000012: Well B; 12.06.2024")));
        // Values are joined by a semicolon and a blank, so the number of separators plus one is
        // the number of values. Of 20 columns 11 are shown, while 3 columns are shown in full.
        EXPECT_EQ(Preview[0].count(QStringLiteral("; ")) + 1, Columns == 20 ? 11 : 3) << Preview[0].toStdString();
    }
}

TEST_P(MesImportRunTest, CancellingAfterTheFirstWrittenRecordKeepsExactlyThatRecord) {
    for (int Day = 1; Day <= 4; ++Day)
        Row(QStringLiteral("Well A"), QStringLiteral("0%1.05.2024").arg(Day), QStringLiteral("10:00"), QStringLiteral("1"), QString());
    Build();
    ASSERT_EQ(Job->CountNewRecords, 4);
    // The hook runs while the first record is being written, as soon as its id is read. The cancel
    // thus falls into the middle of a record: that one is finished, and the run stops before the
    // second.
    Job->DBData_Measurements()->OnFreeIDRead = [] { ProgressCancelled = true; };
    EXPECT_FALSE(Job->ExecuteDataTypeImportData(Import.get()));
    ProgressCancelled = false;
    EXPECT_EQ(Loaded(*Type).size(), 1);
    // A cancelled run closes its protocol with another text than a completed one.
    EXPECT_TRUE(Protocol().last().startsWith(GetText(8955) + QLatin1Char(' '))) << Protocol().last().toStdString();
}

// The run writes its records in one transaction; a record that fails is taken back alone, and the records before
// it stay written, as they did with a commit per record.
TEST_P(MesImportRunTest, AFailingRecordEndsTheRunAndTheRecordsBeforeItStayWritten) {
    for (int Day = 1; Day <= 3; ++Day)
        Row(QStringLiteral("Well A"), QStringLiteral("0%1.05.2024").arg(Day), QStringLiteral("10:00"), QStringLiteral("1"), QString());
    Build();
    ASSERT_EQ(Job->CountNewRecords, 3);
    int Reads = 0;
    Job->DBData_Measurements()->OnFreeIDRead = [&Reads] {
        // The first record passes, the second fails on reading its id, and the third is not
        // reached.
        if (++Reads == 2) throw EQuarvoError::CreateStr(QStringLiteral("forced failure"));
    };
    EXPECT_THROW(Job->ExecuteDataTypeImportData(Import.get()), EQuarvoError);
    // The exception reaches the caller, but the transaction of the run must already be closed; an
    // open one would swallow whatever is written next.
    EXPECT_FALSE(Database->Connection().QDO_InTransaction());
    const QStringList Rows = Loaded(*Type);
    EXPECT_EQ(Rows.size(), 1) << Rows.join(QLatin1Char('\n'));
    // The register agrees with the values: the failed record left no row without values behind.
    EXPECT_EQ(RegisterIDs().size(), 1);
}

// A long-data-model source: the reader folds the rows of one sample together and keeps the further columns as
// lines of each value's comment; the columns linked to facts of the extension fill those facts by their kind.
TEST_P(MesImportRunTest, FurtherColumnsOfALongSourceFillTheValuesExtensionByKind) {
    auto Long = NewImportTable({"WELL", "DATE", "PARAM", "VALUE", "LAB", "CONF", "LABDATE", "OTHER"});
    // The first row has facts that fit their kinds. In the second the laboratory is empty, high is
    // no number and soon is no date, so no fact can be set.
    const char* Rows[][8] = {{"Well A", "01.05.2024", "READING", "2,5", "Lab 1", "0,5", "02.05.2024", "x"},
                             {"Well A", "02.05.2024", "READING", "3", "", "high", "soon", "y"}};
    for (const auto& Values : Rows) {
        TQClass_Record& R = *Long->AppendRecord();
        for (int f = 0; f < 8; ++f) R.SetValue(f, QLatin1String(Values[f]));
    }
    auto Options = CreateRuntime<TQClass_QMesImportDataSourceLDM>();
    // Well and date together identify a sample; rows that agree in both are folded into one
    // record.
    Options->GroupFields()->AddString(QStringLiteral("WELL"));
    Options->GroupFields()->AddString(QStringLiteral("DATE"));
    Options->SetParameterField(QStringLiteral("PARAM"));
    Options->SetValueField(QStringLiteral("VALUE"));
    // The target starts with an unrelated column; the transformation gives it the layout the job
    // reads afterwards.
    Import = NewImportTable({"OLD"});
    ASSERT_TRUE(Import->TransformLDMTable(Long.get(), Options.get()));

    // the folded table's parameter column carries the parameter's name
    const auto LongJob = [this] {
        auto J = NewJob();
        // NewJob links READING to the column READ, which the folded table does not have, so the
        // link to the column of the parameter is added.
        J->ParameterLink()->AddLink(QStringLiteral("READING"), QStringLiteral("READING"), QString());
        J->DataSource()->SetDateFormat(QStringLiteral("DD.MM.YYYY"));
        return J;
    };
    Job = LongJob();
    // One field name is in lower case on purpose of the check: the fact must be found all the
    // same.
    for (const auto& [Field, Column] : {std::pair{"MESLABORAT", "LAB"}, {"MESCONFIDE", "CONF"}, {"meslabdate", "LABDATE"}})
        Job->ParameterLink()->AddLink(QLatin1String(Field), QLatin1String(Column), QString());
    Build();
    ASSERT_EQ(Preview().RecordCount(), 2);
    const int Reading = Preview().FindFieldIndex(QStringLiteral("READING"));
    EXPECT_EQ(Value(0, "READING"), QStringLiteral("2.5"));
    const TMEMClass_MesValueExtension* First = Preview().GetRecord(0)->GetValueExtRead(Reading);
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->GetExtensionValue(8), QStringLiteral("Lab 1"));
    // A number among the facts is converted like a reading, from 0,5 to 0.5.
    EXPECT_EQ(First->GetExtensionValue(11), QStringLiteral("0.5"));
    EXPECT_EQ(First->GetExtensionValue(14), QStringLiteral("02.05.2024"));
    // the comment lines themselves are not taken over
    EXPECT_EQ(First->GetMesComment(), QString());
    // no text, no number, no date: nothing is set, and the empty extension is gone
    EXPECT_EQ(Preview().GetRecord(1)->GetValueExtRead(Reading), nullptr);

    // without linked further columns the comment goes over as a whole
    Job = LongJob();
    Build();
    ASSERT_EQ(Preview().RecordCount(), 2);
    const TMEMClass_MesValueExtension* Whole = Preview().GetRecord(0)->GetValueExtRead(Reading);
    ASSERT_NE(Whole, nullptr);
    // The comment begins with the column name, a colon and the value. Here this text is kept, and
    // the fact of the laboratory stays empty, because no column is linked to it.
    EXPECT_TRUE(Whole->GetMesComment().startsWith(QStringLiteral("LAB:Lab 1"))) << Whole->GetMesComment().toStdString();
    EXPECT_EQ(Whole->GetExtensionValue(8), QString());
}

TEST_P(MesImportRunTest, ADateThatDoesNotReadStaysAsTextAndIsInvalid) {
    // The form is right but the day does not exist. The text is kept in the preview, so the user
    // can see what was in the source.
    Row(QStringLiteral("Well A"), QStringLiteral("31.02.2024"), QString(), QStringLiteral("1"), QString());
    Row(QStringLiteral("Well A"), QStringLiteral("1.5.2024"), QString(), QStringLiteral("1"), QString());
    Build();
    ASSERT_EQ(Preview().RecordCount(), 2);
    EXPECT_EQ(Value(0, "SMPDATE"), QStringLiteral("31.02.2024"));
    ASSERT_NE(FieldInfo(0, "SMPDATE"), nullptr);
    EXPECT_EQ(FieldInfo(0, "SMPDATE")->ValidState(), TQMesImportValueValidState::qmivs_IsInValid);
    // A day and month of one digit are accepted and shown with two, and no info is left on the
    // value.
    EXPECT_EQ(Value(1, "SMPDATE"), QStringLiteral("01.05.2024"));
    EXPECT_EQ(FieldInfo(1, "SMPDATE"), nullptr);
}

TEST_P(MesImportRunTest, WithoutDataTypeLinkColumnOrImportTableThePreviewIsEmpty) {
    Row(QStringLiteral("Well A"), QStringLiteral("01.05.2024"), QString(), QStringLiteral("1"), QString());
    // A missing import table is allowed and gives an empty preview instead of an exception.
    Job->BuildDataTypeImportData(Database.get(), nullptr);
    EXPECT_EQ(Job->ImportData()->RecordCount(), 0);
    // The wells are now looked for in a column the table lacks, so no row can be given a point.
    Job->MesPointLink()->SetLinkField(QStringLiteral("NOSUCH"));
    Build();
    EXPECT_EQ(Job->ImportData()->RecordCount(), 0);
    // A new job brings back the right link column, so that the unknown data type is the one thing
    // wrong in this case.
    Job = NewJob();
    Job->ParameterLink()->SetDataObjectTypeDesc(QStringLiteral("NOSUCH"));
    Build();
    EXPECT_EQ(Job->ImportData()->RecordCount(), 0);
    // the execution then writes only the header
    EXPECT_TRUE(Job->ExecuteDataTypeImportData(Import.get()));
    // Eleven lines, index 0 to 10, are the header; this agrees with the test above, where the
    // first record stands at index 11.
    EXPECT_EQ(Protocol().size(), 11);
}

QUARVO_INSTANTIATE_DATABASES(MesImportRunTest);

} // namespace
