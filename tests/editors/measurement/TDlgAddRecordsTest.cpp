// The add-records dialog over data type QGW: records from a time-interval file, defaults and remembered settings.
#include "editors/measurement/TDlgAddRecords.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The key and section under which the dialog remembers its settings. The tests write here before
// opening it and read here afterwards.
const QString Key = QStringLiteral("ChildWindows");
const QString Section = QStringLiteral("MesEditAddRecords");

TStringList Lines(std::initializer_list<const char*> AList) {
    TStringList List;
    for (const char* Line : AList) List.Add(QString::fromUtf8(Line));
    return List;
}

// Gives each test an empty table with the fields of data type QGW and an interval file in a
// temporary folder that is removed with the fixture.
class AddRecordsDialogTest : public MeasurementConfigTest {
protected:
    void SetUp() override {
        MeasurementConfigTest::SetUp();
        CreateSystemStructures();
        Type = DataType(QStringLiteral("QGW"));
        ASSERT_NE(Type, nullptr);
        Table = CreateRoot<TQClass_Table>();
        Type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                    *Table->TableStructure()->GetFieldDefs());
        // With a time stamp the date field holds the time as well, otherwise the time has a field
        // of its own. Stamp() makes the same distinction when reading.
        if (Type->INFO_UseTimeStamp()) Table->TableStructure()->GetFieldDefs()->MES_ChangeSMPDateField(true);
        ASSERT_TRUE(Folder.isValid());
        File = Folder.filePath(QStringLiteral("INTERVALS.TXT"));
        QFile Out(File);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        // Five lines, three of them usable: "abc" is no number and "60;" has no name. That leaves
        // the offsets 0, 30 and 90, which the record counts below depend on.
        Out.write("0;start\r\n30;half hour\r\nabc;bad\r\n60;\r\n90;end\r\n");
    }
    void TearDown() override {
        // The table goes before the system structures are freed, the reverse of the order in
        // SetUp.
        Table.reset();
        FreeSystemStructures();
        MeasurementConfigTest::TearDown();
    }
    // The first numeric parameter of the data type.
    const TQClass_FieldDef* NumericParameter() const {
        // This collection ends with the method, so the result is looked up again by name in Type,
        // which outlives the call. A parameter also has to be a field of the table; with none that
        // fits, the result is null.
        auto Fields = CreateRoot<TQClass_FieldDefs>();
        Type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *Fields);
        for (int i = 0; i < Fields->Count(); ++i)
            if (Fields->FieldDef(i)->IsNumeric() && Table->FindFieldIndex(Fields->FieldDef(i)->Field_Name()) >= 0)
                return Type->MESPARAM_DATTYPE_FindFieldDef(Fields->FieldDef(i)->Field_Name());
        return nullptr;
    }
    // Gives the record's time as one text, whether it is stored in one field or in two, so the
    // tests need not know which.
    QString Stamp(int ARecord) const {
        const TQClass_Record* R = Table->TableData()->Record(ARecord);
        const int Date = Table->FindFieldIndex(QStringLiteral("SMPDATE"));
        const TDateTime Value = Type->INFO_UseTimeStamp()
                                    ? R->GetValueTimeStamp(Date)
                                    : R->GetValueTimeStamp(Date, Table->FindFieldIndex(QStringLiteral("SMPTIME")));
        return FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), Value);
    }

    TQClass_MeasurementDataType* Type = nullptr;
    std::unique_ptr<TQClass_Table> Table;
    QTemporaryDir Folder;
    QString File;
};

} // namespace

TEST(IntervalFileTest, LinesWithoutOffsetOrNameAreSkippedAndTheOrderKept) {
    const std::vector<TIntervalEntry> Entries =
        ReadIntervalEntries(Lines({"0;start", "30;half hour", "abc;bad", "60;", "90;end", ";x", "-1;minus", "5;a;b",
                                   "", "20;earlier"}));
    QStringList Got;
    for (const TIntervalEntry& E : Entries) Got << QStringLiteral("%1=%2").arg(E.Offset).arg(E.Name);
    EXPECT_EQ(Got, (QStringList{"0=start", "30=half hour", "90=end", "5=a", "20=earlier"}));
}

TEST(IntervalFileTest, TheTimeCountsOnlyWithTwoDigitHoursAndMinutes) {
    const TDateTime Day = EncodeDate(2024, 6, 1);
    // The offset is 30 minutes throughout. 08:15 gives 08:45, while "8:15", "25:00" and the empty
    // text count as midnight and give 00:30. 23:45 runs over into the next day at 00:15.
    const std::pair<QString, QString> Cases[] = {{QStringLiteral("08:15"), QStringLiteral("01.06.2024 08:45")},
                                                 {QStringLiteral("8:15"), QStringLiteral("01.06.2024 00:30")},
                                                 {QStringLiteral("25:00"), QStringLiteral("01.06.2024 00:30")},
                                                 {QString(), QStringLiteral("01.06.2024 00:30")},
                                                 {QStringLiteral("23:45"), QStringLiteral("02.06.2024 00:15")}};
    for (const auto& [Time, Expected] : Cases)
        EXPECT_EQ(FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), IntervalTimeStamp(Day, Time, 30)), Expected)
            << Time.toStdString();
}

TEST_F(AddRecordsDialogTest, OKAppendsOneRecordPerEntryUpToTheChosenOneWithTheDefaults) {
    // The settings have to be stored before the dialog opens, as it fills its fields from them.
    UserRegWriteString(Key, Section, QStringLiteral("IntervalFile"), File);
    UserRegWriteString(Key, Section, QStringLiteral("StartDate"), QStringLiteral("01.06.2024"));
    UserRegWriteString(Key, Section, QStringLiteral("StartTime"), QStringLiteral("08:15"));
    const TQClass_FieldDef* Numeric = NumericParameter();
    ASSERT_NE(Numeric, nullptr);
    // Makes "1,5" a valid number for the input, whatever the machine's settings, and puts the old
    // separator back at the end. The record holds "1.5", so the stored form does not depend on it.
    ScopedValue<QChar> Comma(FormatSettings.DecimalSeparator, QLatin1Char(','));

    ExecModalHandler = [&](QDialog& D) {
        auto* Form = qobject_cast<TDlgAddRecords*>(&D);
        // Any other dialog is a message; it is noted, and the check after the call then prints it.
        if (!Form) {
            Messages << MessageRecord(D);
            return 0;
        }
        // The last entry is preselected, and records are made up to the chosen one, so leaving it
        // at "end" takes all three.
        EXPECT_EQ(Form->CmB_IntervalNames->count(), 3);
        EXPECT_EQ(Form->CmB_IntervalNames->currentText(), QStringLiteral("end"));
        EXPECT_TRUE(Form->ButtonOK->isEnabled());
        TQuarvoCxTreeListNode* Row = Form->DefaultRow(Numeric->Field_Name());
        EXPECT_NE(Row, nullptr);
        // ASSERT cannot be used in a lambda that returns a value, so the null row is reported by
        // EXPECT and left here.
        if (!Row) return 0;
        // The row is made current first, because the edit below fills in the default of the
        // current row.
        Form->LVw_Defaults->setCurrentIndex(Form->LVw_Defaults->IndexOfNode(Row));
        Form->Edt_DefValue->setText(QStringLiteral("1,5"));
        // The dialog is not really run here, so the click handler is called directly and its
        // result handed on as the answer.
        Form->ButtonOKClick();
        return Form->result();
    };
    ASSERT_TRUE(ExecuteAddRecordsDlg(*Type, QStringLiteral("ABC1230042GWM000"), *Table, 7769));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Table->TableData()->RecordCount(), 3);
    const QString Names[] = {QStringLiteral("start"), QStringLiteral("half hour"), QStringLiteral("end")};
    // 08:15 plus 0, 30 and 90 minutes. The skipped "60;" leaves no gap and no empty record.
    const QString Stamps[] = {QStringLiteral("01.06.2024 08:15"), QStringLiteral("01.06.2024 08:45"),
                              QStringLiteral("01.06.2024 09:45")};
    for (int i = 0; i < 3; ++i) {
        const TQClass_Record* R = Table->TableData()->Record(i);
        EXPECT_EQ(R->GetValue(Table->FindFieldIndex(QStringLiteral("SMPNAME"))), Names[i]);
        EXPECT_EQ(R->GetValue(Table->FindFieldIndex(QStringLiteral("INVID"))), QStringLiteral("ABC1230042GWM000"));
        EXPECT_EQ(Stamp(i), Stamps[i]);
        EXPECT_EQ(R->GetValue(Table->FindFieldIndex(Numeric->Field_Name())), QStringLiteral("1.5"));
    }
    EXPECT_EQ(UserRegReadString(Key, Section, QStringLiteral("IntervalFile"), QString()), File);
}

// The remembered start date is stored as "dd.mm.yyyy" whatever the user's date format, and read back as that date.
TEST_F(AddRecordsDialogTest, TheRememberedStartDateIsReadInAnyDateFormat) {
    UserRegWriteString(Key, Section, QStringLiteral("IntervalFile"), File);
    UserRegWriteString(Key, Section, QStringLiteral("StartDate"), QStringLiteral("01.06.2024"));
    // A format with another order and another separator than the stored text, so reading
    // "01.06.2024" by the user's settings could not give 1 June.
    ScopedValue<QString> Format(FormatSettings.ShortDateFormat, QStringLiteral("m/d/yyyy"));
    ScopedValue<QChar> Separator(FormatSettings.DateSeparator, QLatin1Char('/'));
    ExecModalHandler = [&](QDialog& D) {
        auto* Form = qobject_cast<TDlgAddRecords*>(&D);
        if (!Form) return 0;
        EXPECT_EQ(Form->MEdDatum->QuarvoDate(), EncodeDate(2024, 6, 1)) << Form->MEdDatum->text().toStdString();
        // A real mouse click, so the button has to be enabled and connected for the records to
        // appear.
        QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
        return Form->result();
    };
    ASSERT_TRUE(ExecuteAddRecordsDlg(*Type, QStringLiteral("ABC1230042GWM000"), *Table, 7769));
    EXPECT_EQ(Table->TableData()->RecordCount(), 3);
    // Written back in the fixed form although the dialog showed the date in the user's format.
    EXPECT_EQ(UserRegReadString(Key, Section, QStringLiteral("StartDate"), QString()), QStringLiteral("01.06.2024"));
}

TEST_F(AddRecordsDialogTest, CancelWritesNothingAndAVanishedFileIsForgotten) {
    // This path is never created, so the remembered file is missing when the dialog opens.
    UserRegWriteString(Key, Section, QStringLiteral("IntervalFile"), Folder.filePath(QStringLiteral("GONE.TXT")));
    ExecModalHandler = [&](QDialog& D) {
        auto* Form = qobject_cast<TDlgAddRecords*>(&D);
        if (!Form) return 0;
        // A missing file is treated as none chosen: no path, OK disabled, and the label shows text
        // 7768 in angle brackets. No message is expected for it here.
        EXPECT_TRUE(Form->FSelectedFile.isEmpty());
        EXPECT_FALSE(Form->ButtonOK->isEnabled());
        EXPECT_EQ(Form->Lab_Intervals->text(), QLatin1Char('<') + GetText(7768) + QLatin1Char('>'));
        // A new file chosen, then Cancel.
        Form->FSelectedFile = File;
        Form->LoadIntervalFile(File);
        Form->SetButtonState();
        EXPECT_TRUE(Form->ButtonOK->isEnabled());
        return int(mrCancel);
    };
    EXPECT_FALSE(ExecuteAddRecordsDlg(*Type, QStringLiteral("ABC1230042GWM000"), *Table, 7769));
    // The loaded entries were only held by the dialog. Cancel adds no record and also leaves the
    // old path remembered instead of the new one.
    EXPECT_EQ(Table->TableData()->RecordCount(), 0);
    EXPECT_EQ(UserRegReadString(Key, Section, QStringLiteral("IntervalFile"), QString()),
              Folder.filePath(QStringLiteral("GONE.TXT")));
}
