// "Add several data sets" of the measurement editor opened from the real main window: the records of a time-interval
// file are written to the project database and shown in the grid; Cancel writes nothing.
#include "editors/measurement/MesEditorFixture.h"

#include "editors/measurement/TDlgAddRecords.h"
#include "platform/Format.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QMetaObject>
#include <QProcess>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

constexpr int AddSeveralRecordsTag = 147;
const QString RegistryKey = QStringLiteral("ChildWindows");
const QString RegistrySection = QStringLiteral("MesEditAddRecords");

class MesEditorAddRecordsTest : public MesEditorFixture {
protected:
    void SetUp() override {
        MesEditorFixture::SetUp();
        ASSERT_TRUE(Intervals.isValid());
        IntervalFile = Intervals.filePath(QStringLiteral("INTERVALS.TXT"));
        QFile Out(IntervalFile);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write("0;start\r\n30;half hour\r\nabc;bad\r\n60;\r\n90;end\r\n");
        Out.close();
        UserRegWriteString(RegistryKey, RegistrySection, QStringLiteral("IntervalFile"), IntervalFile);
        UserRegWriteString(RegistryKey, RegistrySection, QStringLiteral("StartDate"), QStringLiteral("01.06.2024"));
        UserRegWriteString(RegistryKey, RegistrySection, QStringLiteral("StartTime"), QStringLiteral("08:15"));
        AddFilterWell();
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        MesEditorFixture::TearDown();
    }
    // The answer of the sqlite3 shell to the query, one line per row; outside the program.
    QStringList Shell(const QString& ASelect) const {
        QProcess Process;
        Process.start(QStringLiteral("sqlite3"), {FTempFolder.path() + QStringLiteral("/Site.db"), ASelect});
        if (!Process.waitForFinished(10000)) return {QStringLiteral("<no answer>")};
        return QString::fromUtf8(Process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The names of the filter's samples in the sample register, in the order of their sample ids.
    QStringList RegisterNames(const QString& AInvID) const {
        return Shell(QStringLiteral("SELECT SMPNAME FROM QUARVO_MES_MESREG WHERE INVID = '%1' ORDER BY SMPID")
                         .arg(AInvID));
    }

    QTemporaryDir Intervals;
    QString IntervalFile;
    QStringList Messages;
};

} // namespace

TEST_F(MesEditorAddRecordsTest, TheIntervalsUpToTheChosenOneAreWrittenAndShown) {
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Table& Loaded = *Editor.ActiveDBDataType()->LoadedDataTypeTable();
    const int Before = Loaded.RecordCount();
    const QStringList NamesBefore = RegisterNames(Filters[0]);
    ASSERT_TRUE(Editor.ToolButton(AddSeveralRecordsTag)->isVisible());

    int Dialogs = 0;
    ExecModalHandler = [&](QDialog& D) {
        auto* Form = qobject_cast<TDlgAddRecords*>(&D);
        if (!Form) {
            Messages << MessageRecord(D);
            return int(mrOk);
        }
        ++Dialogs;
        EXPECT_EQ(Form->CmB_IntervalNames->count(), 3);
        EXPECT_EQ(Form->CmB_IntervalNames->currentText(), QStringLiteral("end"));
        Form->ButtonOKClick();
        return Form->result();
    };
    Editor.ToolButton(AddSeveralRecordsTag)->click();
    QCoreApplication::processEvents();

    EXPECT_EQ(Dialogs, 1);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(Format(GetText(8818), {3}).simplified())) << Messages[0].toStdString();
    // the grid shows the new records of the filter, named and timed by the file
    ASSERT_EQ(Loaded.RecordCount(), Before + 3);
    const int Date = Loaded.FindFieldIndex(QStringLiteral("SMPDATE"));
    const int Time = Loaded.FindFieldIndex(QStringLiteral("SMPTIME"));
    const bool Stamped = Loaded.TableStructure()->GetFieldDefs()->FieldDef(Date)->IsTimeStampField();
    QStringList Added;
    for (int r = Before; r < Loaded.RecordCount(); ++r) {
        const TQClass_Record& Record = *Loaded.GetRecord(r);
        EXPECT_EQ(Record.GetValue(0), Filters[0]);
        EXPECT_FALSE(Record.GetValue(2).isEmpty()) << "a new sample id";
        const TDateTime Stamp = Stamped ? Record.GetValueTimeStamp(Date) : Record.GetValueTimeStamp(Date, Time);
        Added << Record.GetValue(3) + QLatin1Char('@') + FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), Stamp);
    }
    EXPECT_EQ(Added, QStringList({"start@01.06.2024 08:15", "half hour@01.06.2024 08:45", "end@01.06.2024 09:45"}));
    // and the register of the project database holds them after the older ones
    EXPECT_EQ(RegisterNames(Filters[0]), NamesBefore + QStringList({"start", "half hour", "end"}));
    EXPECT_EQ(RegisterNames(Filters[1]), QStringList({"Reading 3"})) << "the other filter keeps its record";
    Editor.ToolButton(102)->click();
}

TEST_F(MesEditorAddRecordsTest, CancelWritesNothing) {
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Table& Loaded = *Editor.ActiveDBDataType()->LoadedDataTypeTable();
    const int Before = Loaded.RecordCount();
    const QStringList NamesBefore = RegisterNames(Filters[0]);
    int Dialogs = 0;
    ExecModalHandler = [&](QDialog& D) {
        if (!qobject_cast<TDlgAddRecords*>(&D)) {
            Messages << MessageRecord(D);
            return int(mrOk);
        }
        ++Dialogs;
        return int(mrCancel);
    };
    Editor.ToolButton(AddSeveralRecordsTag)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Dialogs, 1);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Loaded.RecordCount(), Before);
    EXPECT_EQ(RegisterNames(Filters[0]), NamesBefore);
    Editor.ToolButton(102)->click();
}

// A write cancelled in the progress window is rolled back: the grid shows none of its records and no count of added
// records is reported. The cancel is looked at after each batch of records (at most 500) written.
TEST_F(MesEditorAddRecordsTest, ACancelledWriteShowsAndReportsNothing) {
    QFile Out(IntervalFile);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i < 510; ++i) Out.write(QStringLiteral("%1;step %2\r\n").arg(i * 10).arg(i).toUtf8());
    Out.close();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Table& Loaded = *Editor.ActiveDBDataType()->LoadedDataTypeTable();
    const int Before = Loaded.RecordCount();
    const QStringList NamesBefore = RegisterNames(Filters[0]);
    // the progress window's cancel button, pressed while the records are written
    bool Pressing = false;
    std::function<void()> Press = [&] {
        if (!Pressing) return;
        ProgressCancelled = true;
        QMetaObject::invokeMethod(qApp, Press, Qt::QueuedConnection);
    };
    ExecModalHandler = [&](QDialog& D) {
        auto* Form = qobject_cast<TDlgAddRecords*>(&D);
        if (!Form) {
            Messages << MessageRecord(D);
            return int(mrOk);
        }
        EXPECT_EQ(Form->CmB_IntervalNames->count(), 510);
        Form->CmB_IntervalNames->setCurrentIndex(Form->CmB_IntervalNames->count() - 1);
        Form->ButtonOKClick();
        Pressing = true;
        QMetaObject::invokeMethod(qApp, Press, Qt::QueuedConnection);
        return Form->result();
    };
    Editor.ToolButton(AddSeveralRecordsTag)->click();
    Pressing = false;
    QCoreApplication::processEvents();
    ProgressCancelled = false;

    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Loaded.RecordCount(), Before);
    EXPECT_EQ(RegisterNames(Filters[0]), NamesBefore);
    Editor.ToolButton(102)->click();
}

} // namespace quarvo::test
