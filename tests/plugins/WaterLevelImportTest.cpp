// The water-level import: the reader of the .dat files on its own, and the window started from the real main window
// on a database with the data type WST and the filter table of two measuring points (101 and 102).
#include "editors/EditorTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/Exceptions.h"
#include "plugins/customer/Meth_KolvenImportWst.h"
#include "plugins/customer/WaterLevelFile.h"
#include "plugins/customer/WaterLevelImport.h"
#include "shell/TDlgShowProtokoll.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A stand-alone table of the ten fields in the loaded layout's order.
std::unique_ptr<TQClass_Table> TenFieldTable() {
    // Only the names of the fields are set, without types or lengths. That is enough to find the
    // positions and to compare the texts that the reader writes. The caller owns the table.
    auto Table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& Defs = *Table->TableStructure()->GetFieldDefs();
    for (const char* Name :
         {"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME", "WASSPROK", "WASSPNHN", "TW", "GEPRUEFT"})
        Defs.AddClassToCollection<TQClass_FieldDef>()->SetField_Name(QLatin1String(Name));
    return Table;
}

// Each record as "SMPNAME|SMPDATE|SMPTIME|WASSPROK|WASSPNHN|TW", in table order.
QStringList ReadLines(const QStringList& ALines) {
    auto Table = TenFieldTable();
    // The positions are looked up once the table has its fields; the reader and the loop below
    // share them.
    const TWaterLevelFields Fields = TWaterLevelFields::Of(*Table);
    const int Count = ReadWaterLevelLines(ALines, *Table, Fields);
    // Checked for each case along with its records: the count that the reader returns is the
    // number of rows it added.
    EXPECT_EQ(Count, Table->RecordCount());
    QStringList Records;
    for (int r = 0; r < Table->RecordCount(); ++r) {
        const TQClass_Record& Record = *Table->GetRecord(r);
        QStringList Values;
        // An empty field leaves nothing between its bars. In "7|01.03.2025|08:00|2.5||" the level
        // above sea level and the temperature are both empty.
        for (int Field : {Fields.FldSMPNAME, Fields.FldSMPDATE, Fields.FldSMPTIME, Fields.FldWASSPROK,
                          Fields.FldWASSPNHN, Fields.FldTW})
            Values << Record.GetValue(Field);
        Records << Values.join(QLatin1Char('|'));
    }
    return Records;
}

struct TReaderCase {
    const char* Name;
    QStringList Lines;
    QStringList Expected;
};

} // namespace

TEST(WaterLevelFile, ReadsBothLayoutsLineByLineInSortedOrder) {
    // Layout A turns -15 into -0.15 and 10015 into 100.15. Layout B makes 01.03.2025 out of
    // 01032025, 08:00 out of 0800 and 12.5 out of the temperature 125. Two blanks read like one,
    // three leave one empty field: the date becomes "..", the time "01:03" comes from 01032025,
    // the level 8 from 0800 and the temperature 25 from 250.
    const TReaderCase Cases[] = {
        {"layout A drops its first line and divides both levels by 100",
         {"YOV 2025", "7 02.03.2025 08:00 260 9740", "7 01.03.2025 07:30 -15 10015"},
         {"7|01.03.2025|07:30|-0.15|100.15|", "7|02.03.2025|08:00|2.6|97.4|"}},
        {"layout A with four fields leaves the level above sea level empty",
         {"YOV", "7 01.03.2025 08:00 250"},
         {"7|01.03.2025|08:00|2.5||"}},
        {"layout B reformats date and time, the temperature in tenths",
         {"7 01032025 0800 250 125"},
         {"7|01.03.2025|08:00|2.5||12.5"}},
        {"layout B leaves a temperature 0 and a level that is no integer empty",
         {"7 01032025 0800 trocken 0", "8 01032025 0800 250 x"},
         {"7|01.03.2025|08:00|||", "8|01.03.2025|08:00|2.5||"}},
        {"a repeated line is read once, a line differing in spacing twice",
         {"7 01032025 0800 250", "7 01032025 0800 250", "7  01032025 0800 250"},
         {"7|01.03.2025|08:00|2.5||", "7|01.03.2025|08:00|2.5||"}},
        {"three blanks leave an empty field that shifts the others", {"7   01032025 0800 250"}, {"7|..|01:03|8||25"}},
        {"empty lines, comments, short lines and lines without a number are passed over",
         {"", "# 7 01032025 0800 250", "7 01032025 0800", "MP7 01032025 0800 250", "8 01032025 0800 100"},
         {"8|01.03.2025|08:00|1||"}},
        {"a first line of layout A in other case is a line of layout B",
         {"yov 01032025 0800 250", "7 01032025 0800 250"},
         {"7|01.03.2025|08:00|2.5||"}},
    };
    // Each case gets a table of its own inside ReadLines, so no rows carry over from one case to
    // the next.
    for (const TReaderCase& Case : Cases) EXPECT_EQ(ReadLines(Case.Lines), Case.Expected) << Case.Name;
}

TEST(WaterLevelFile, DamagedFilesEndTheReadingWithTheirError) {
    auto Table = TenFieldTable();
    const TWaterLevelFields Fields = TWaterLevelFields::Of(*Table);
    EXPECT_THROW(ReadWaterLevelLines({}, *Table, Fields), EListError);
    // A level that is no integer ends the reading in layout A, in either of the two level fields.
    // In layout B the same kind of value leaves its field empty, as the case "trocken" above
    // shows.
    EXPECT_THROW(ReadWaterLevelLines({"YOV", "7 01.03.2025 08:00 2,50 9750"}, *Table, Fields), EConvertError);
    EXPECT_THROW(ReadWaterLevelLines({"YOV", "7 01.03.2025 08:00 250 NN"}, *Table, Fields), EConvertError);

    QTemporaryDir Folder;
    const QString Empty = Folder.filePath(QStringLiteral("EMPTY.DAT"));
    const QString Text = Folder.filePath(QStringLiteral("levels.txt"));
    // Opening for writing creates both files with no content. EMPTY.DAT stays that way, levels.txt
    // gets its line below.
    for (const QString& Name : {Empty, Text}) QFile(Name).open(QIODevice::WriteOnly);
    QFile File(Text);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("7 01032025 0800 250\n");
    // The line has to be on the disk before the reader opens the file by its name.
    File.close();
    // A second table, because the failed readings above went into the first one. The positions in
    // Fields still fit, since both tables have the same ten fields in the same order.
    auto Fresh = TenFieldTable();
    // The upper-case ending counts as a .dat file: the empty file is read and raises. The .txt
    // file holds a line that layout B would accept, yet gives 0 records without an error.
    EXPECT_THROW(ReadWaterLevelFile(Empty, *Fresh, Fields), EListError);
    EXPECT_EQ(ReadWaterLevelFile(Text, *Fresh, Fields), 0);
    EXPECT_EQ(Fresh->RecordCount(), 0);
}

namespace {

// The files name a point by its number, 101 or 102, while readings are stored under these IDs. The
// column INVHYAS of the filter table links the two.
inline const QString Filter101 = QStringLiteral("TST0010001FIL001");
inline const QString Filter102 = QStringLiteral("TST0010001FIL002");

// SetUp prepares the database and answers the modal dialogs: the import window runs OnWindow, the
// protocol is copied, the file dialog picks FileChoice, and other dialogs end up in Shown. Tests
// import a file through the window and compare the stored readings and the lines of the protocol.
class WaterLevelImportTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A fatal failure in the base class leaves just that method. Without this line the setup
        // would go on without the database it needs.
        if (HasFatalFailure()) return;
        TQClass_QuarvoConfigSpecialFunctions& Special = *QuarvoConfig->GetConfigSpecialFunctions();
        Special.NetworkKolven = true;
        // The command is offered for databases in this list. With "Production" alone it
        // disappears, as the test of the open dialog checks at its end.
        Special.KolvenImportDatabases = QStringLiteral("Production,Site");
        // WithWst() is virtual and is asked here, not in a constructor, so the override of the
        // derived fixture takes effect.
        if (WithWst()) AddWst();
        Exec(QStringLiteral("CREATE TABLE %1 (INVID VARCHAR(20), INVHYAS VARCHAR(20), INVTOLER DOUBLE PRECISION, "
                            "INVMBEG DOUBLE PRECISION)")
                 .arg(FilterTable()));
        // The last two values are the tolerance per day and the reference height. The height gives
        // the level above sea level where the file has none: 250 in layout B is 2.50, and 100.0 -
        // 2.50 = 97.50 is stored for point 101.
        AddFilter(Filter101, QStringLiteral("101"), 0.10, 100.0);
        AddFilter(Filter102, QStringLiteral("102"), 0.10, 50.0);
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TMeth_KolvenImportWst*>(&Dialog)) {
                Opened = true;
                // The work of the test runs in place of the dialog's event loop. The window counts
                // as cancelled afterwards, whatever was imported while it was open.
                if (OnWindow) OnWindow(*Form);
                return int(mrCancel);
            }
            if (auto* Protocol = dynamic_cast<TDlgShowProtokoll*>(&Dialog)) {
                ProtocolCaption = Protocol->windowTitle();
                ProtocolLines = Protocol->MemoLines->toPlainText().split(QLatin1Char('\n'));
                return int(mrOk);
            }
            if (auto* Files = qobject_cast<QFileDialog*>(&Dialog)) {
                Files->selectFile(FileChoice);
                return int(QDialog::Accepted);
            }
            // Messages and errors shown to the user are kept here and confirmed, so a test can
            // demand an empty list and print the texts when it is not.
            Shown << DialogText(Dialog);
            return int(mrOk);
        };
    }

    virtual bool WithWst() const { return true; }

    // The data type WST of filters with its water-level parameters, added to the database.
    void AddWst() {
        // A description of its own serves as the source; adding the data type to the database is
        // what makes it available there. The type FIL has to exist in it before WST can be entered
        // in that type's list further down.
        auto Source = CreateRoot<TQClass_MeasurementDescription>();
        Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>()->SetDescriptor(QStringLiteral("FIL"));
        auto* Type = Source->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        Type->SetDescriptor(QStringLiteral("WST"));
        Type->SetDisplayName(QStringLiteral("Water levels"));
        auto* Group = Type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        Group->SetDescriptor(QStringLiteral("G1"));
        // Raised before each use, so the parameters get the IDs 1 to 4 in the order of the list.
        quint32 ID = 0;
        for (const auto& [Name, Letter, Length] : {std::tuple{"WASSPROK", "N", 10}, std::tuple{"WASSPNHN", "N", 10},
                                                   std::tuple{"TW", "N", 10}, std::tuple{"GEPRUEFT", "C", 1}}) {
            TQClass_FieldDef* Field =
                Group->ParamDefs()->AddField(QLatin1String(Name), QLatin1String(Letter), Length, 2);
            Field->SetField_Grp(QStringLiteral("G1"));
            Field->SetField_Cnt(quint16(Group->ParamDefs()->Count()));
            Field->SetParam_ID(++ID);
        }
        Source->InvTypes()->FindInvType(QStringLiteral("FIL"))->DataTypes()->AddString(QStringLiteral("WST"));
        TStringList InvTypes;
        InvTypes.Add(QStringLiteral("FIL"));
        ASSERT_TRUE(Database().MEASUREMENTS_ROOT_AddDataType(*Type, {}, InvTypes, nullptr));
        ASSERT_NE(Wst(), nullptr);
    }
    // Gives null when the database lacks the data type, as in the fixture without WST. The methods
    // below that use *Wst() need the type to be there.
    const TQClass_MeasurementDataType* Wst() const {
        return Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("WST"));
    }

    QString FilterTable() const {
        TQDOBASDatabase& Connection = Database().Connection();
        return Connection.QDO_GetSchemaTabName(Connection.QDO_GetPrefixTabName(QStringLiteral("LOC_S3ASBFI")));
    }
    // The values are bound to the question marks in their order. A table name cannot be bound, so
    // the callers put it into the text.
    void Exec(const QString& ASQL, const QVariantList& AValues = {}) {
        QSqlQuery Query(Database().Connection().QDO_SqlDatabase());
        ASSERT_TRUE(Query.prepare(ASQL)) << Query.lastError().text().toStdString();
        for (const QVariant& Value : AValues) Query.addBindValue(Value);
        ASSERT_TRUE(Query.exec()) << Query.lastError().text().toStdString();
    }
    void AddFilter(const QString& AInvID, const QString& ANumber, double ATolerance, double AReference) {
        Exec(
            QStringLiteral("INSERT INTO %1 (INVID, INVHYAS, INVTOLER, INVMBEG) VALUES (?, ?, ?, ?)").arg(FilterTable()),
            {AInvID, ANumber, ATolerance, AReference});
    }
    // Finds the filter by its number in INVHYAS, the value used in the files, not by its ID.
    void SetTolerance(const QString& ANumber, double ATolerance) {
        Exec(QStringLiteral("UPDATE %1 SET INVTOLER = ? WHERE INVHYAS = ?").arg(FilterTable()), {ATolerance, ANumber});
    }

    // A stored reading of the filter.
    void Store(const QString& AInvID, const QString& ADate, const QString& ATime, const QString& ALevel) {
        // The reading is written as a measurement record and not by SQL, so it also gets its row
        // in the register. It carries the level above sea level alone and the name "stored".
        // Imported readings have the number of their point as name, which tells the two apart in
        // the expected lines.
        auto Table = NewWaterLevelTable(*Wst());
        TQClass_Record& Record = *Table->AppendRecord();
        Record.SetValue(QStringLiteral("INVID"), AInvID);
        Record.SetValue(QStringLiteral("INVTYPE"), QStringLiteral("FIL"));
        Record.SetValue(QStringLiteral("SMPNAME"), QStringLiteral("stored"));
        Record.SetValue(QStringLiteral("SMPDATE"), ADate);
        Record.SetValue(QStringLiteral("SMPTIME"), ATime);
        Record.SetValue(QStringLiteral("WASSPNHN"), ALevel);
        Record.SetRecordState(TRecordState::trst_new);
        CreateRoot<TQClass_DBData_Measurements>()->MesRecordAction(Database(), *Wst(), Record,
                                                                   TExeCmdAction::tecmd_insert, {});
    }

    // The stored readings of the filter: "SMPNAME|SMPDATE|SMPTIME|WASSPROK|WASSPNHN|TW|GEPRUEFT", sorted.
    QStringList Stored(const QString& AInvID) {
        // A new collection for each call makes sure that the readings come from the database and
        // not from data loaded earlier in the test.
        auto Entries = CreateRoot<TQClass_DBData_DataTypes>();
        TQClass_DBData_DataType& Entry = *Entries->NeedMesdataDataType(*Wst(), true);
        EXPECT_TRUE(Entry.LoadDataType(Database(), *Wst(), AInvID, {}));
        const TQClass_Table& Table = *Entry.LoadedDataTypeTable();
        QStringList Lines;
        for (int r = 0; r < Table.RecordCount(); ++r) {
            const TQClass_Record& Record = *Table.GetRecord(r);
            QStringList Values = {Record.GetValue(QStringLiteral("SMPNAME")),
                                  Record.GetValue(QStringLiteral("SMPDATE")),
                                  Record.GetValue(QStringLiteral("SMPTIME"))};
            // Numbers are written with two decimals, so 2.5 and 2.50 compare alike. The check for
            // empty comes first, because a missing level has to stay apart from 0.00.
            for (const char* Name : {"WASSPROK", "WASSPNHN", "TW"})
                Values << (Record.GetValueEmpty(QLatin1String(Name))
                               ? QString()
                               : QString::number(Record.GetValueReal(QLatin1String(Name)), 'f', 2));
            Values << Record.GetValue(QStringLiteral("GEPRUEFT"));
            Lines << Values.join(QLatin1Char('|'));
        }
        // The sorting goes by text and the day comes first in a date, so 01.04.2025 stands before
        // 02.03.2025. Expected lists have to follow this order.
        Lines.sort();
        return Lines;
    }

    QString MesTable(const QString& AName) const {
        TQDOBASDatabase& Connection = Database().Connection();
        return Connection.QDO_GetSchemaTabName(Connection.QDO_GetPrefixTabName(QStringLiteral("MES_") + AName));
    }
    // Every stored reading removed.
    void ClearReadings() {
        // The register and the table of values are emptied together. Tests with several cases need
        // this between them, or the next import would find the readings of the last one as
        // existing.
        for (const char* Name : {"MESREG", "WSTTAB01"})
            Exec(QStringLiteral("DELETE FROM ") + MesTable(QLatin1String(Name)));
    }
    int RegisterRows() {
        QSqlQuery Query(Database().Connection().QDO_SqlDatabase());
        // next() has to move to the single row of the count before its value can be read.
        EXPECT_TRUE(Query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + MesTable(QStringLiteral("MESREG"))) &&
                    Query.next());
        return Query.value(0).toInt();
    }

    QString WriteFile(const QString& AName, const QByteArray& AContent) {
        const QString Name = FTempFolder.filePath(AName);
        QFile File(Name);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        // The file is closed when the method returns, so the content is complete by the time a
        // caller uses the name.
        File.write(AContent);
        return Name;
    }

    // Opens the window on the database node through the main window; AWork runs while it is open.
    void OpenWindow(const std::function<void(TMeth_KolvenImportWst&)>& AWork) {
        OnWindow = AWork;
        // Reset for each call, so that a window opened earlier in the same test cannot satisfy the
        // check at the end.
        Opened = false;
        // The list of methods is built anew to take in the current configuration before the
        // command is looked up in it.
        Site().GetMethodList();
        ASSERT_TRUE(Site().MethodList()->HasMethod(TMethodIdent::CWT_KolvenImportWst));
        StartAt(Site(), TMethodIdent::CWT_KolvenImportWst);
        ASSERT_TRUE(Opened) << Shown.join(QLatin1Char('\n')).toStdString();
    }
    // The file read and imported with the option; the protocol's lines.
    void Import(const QString& AFile, bool AReplace = false) {
        // The lambda holds its parameters by reference and stays in OnWindow after this method has
        // returned. That works because OpenWindow puts in new work before it opens the next
        // window.
        OpenWindow([&](TMeth_KolvenImportWst& AForm) {
            AForm.LoadWaterLevelFile(AFile);
            // Loading the file directly goes round the file dialog, which otherwise fills in this
            // text.
            AForm.EdSelectFile->setText(AFile);
            (AReplace ? AForm.RBReplace : AForm.RBIgnore)->setChecked(true);
            ASSERT_TRUE(AForm.BtImport->isEnabled());
            AForm.BtImport->click();
        });
    }
    // The protocol's lines from the first section on.
    QStringList Sections() const { return ProtocolLines.mid(8); }

    std::function<void(TMeth_KolvenImportWst&)> OnWindow;
    bool Opened = false;
    QString FileChoice;
    QString ProtocolCaption;
    // Holds the last protocol shown. When one window imports twice, the lines are those of the
    // second run.
    QStringList ProtocolLines;
};

// Builds one section: a blank line, the point, a blank line, the messages, three counts, a blank
// line and 80 dashes, eight lines without messages. A message needs its own blank line after it,
// which the caller passes as an empty entry.
QStringList Section(const QString& ANumber, int ANew, int ANotImported, int AUpdated,
                    const QStringList& AMessages = {}) {
    QStringList Lines = {QString(), QStringLiteral("Measurement point: ") + ANumber, QString()};
    Lines << AMessages;
    Lines << QStringLiteral("New data records: %1").arg(ANew)
          << QStringLiteral("Data records not imported: %1").arg(ANotImported)
          << QStringLiteral("Data records updated: %1").arg(AUpdated) << QString() << QString(80, QLatin1Char('-'));
    return Lines;
}

} // namespace

TEST_F(WaterLevelImportTest, EachLayoutGivesItsRecordsAndTheProtocol) {
    struct TCase {
        const char* File;
        QStringList Filter101;
        QStringList Filter102;
    };
    // Layout B gives the same levels above sea level without having them in the file, as 100.0 -
    // 2.60 = 97.40. The readings of point 101 pass the check: 0.10 in one day, then 0.40 in ten
    // days against an allowed 1.00. The reading of point 102 has no neighbour and is marked "G"
    // even where both levels are empty.
    const TCase Cases[] = {
        {"layout-a.dat",
         {"101|01.03.2025|08:00|2.50|97.50||G", "101|02.03.2025|08:00|2.60|97.40||G",
          "101|12.03.2025|08:00|3.00|97.00||G"},
         {"102|05.03.2025|12:30|1.20|48.80||G"}},
        {"layout-b.dat",
         {"101|01.03.2025|08:00|2.50|97.50|12.50|G", "101|02.03.2025|08:00|2.60|97.40||G",
          "101|12.03.2025|08:00|3.00|97.00||G"},
         {"102|05.03.2025|12:30|||9.80|G"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.File);
        const QString File = FixturePath(QStringLiteral("waterlevels/") + QLatin1String(Case.File));
        QString Count;
        OpenWindow([&](TMeth_KolvenImportWst& AForm) {
            AForm.LoadWaterLevelFile(File);
            // Read while the window is open, as the label belongs to it. The text is checked after
            // the window has closed.
            Count = AForm.LBRecCount->text();
            AForm.EdSelectFile->setText(File);
            AForm.BtImport->click();
            // The window stays open with the file loaded: a second run finds every reading stored.
            AForm.BtImport->click();
        });
        EXPECT_EQ(Count, QStringLiteral("4 data records were loaded"));
        EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Stored(Filter101), Case.Filter101);
        EXPECT_EQ(Stored(Filter102), Case.Filter102);
        EXPECT_EQ(ProtocolCaption, GetText(7342));
        ASSERT_GE(ProtocolLines.size(), 8);
        EXPECT_EQ(ProtocolLines[0], QStringLiteral("Import protocol from ") + DateToStr(Date()));
        EXPECT_EQ(ProtocolLines[1], QStringLiteral("Import file:") + File);
        // No option was chosen in this test, so the line shows the preset of the window: an
        // existing record is kept.
        EXPECT_EQ(ProtocolLines[2], QStringLiteral("Options: Vorhandener Datensatz wird beibehalten"));
        EXPECT_TRUE(ProtocolLines[3].startsWith(QStringLiteral("Formel zur Plausibilitätsprüfung: Die Differenz")));
        EXPECT_TRUE(ProtocolLines[4].startsWith(QStringLiteral("started:")));
        EXPECT_TRUE(ProtocolLines[5].startsWith(QStringLiteral("finished:")));
        EXPECT_EQ(ProtocolLines.mid(6, 2), (QStringList{QString(), QString(80, QLatin1Char('-'))}));
        // This is the protocol of the second click, so the three readings of point 101 and the one
        // of point 102 count as not imported and none as new.
        EXPECT_EQ(Sections(), Section("101", 0, 3, 0) + Section("102", 0, 1, 0));
        ClearReadings();
    }
}

TEST_F(WaterLevelImportTest, EachReadingMayDifferFromItsNeighbourByTheToleranceTimesTheDays) {
    // One point per case, each with a stored reading on 1 March at 08:00 (97.50 unless the case says otherwise) and
    // the tolerance 0.10.
    struct TCase {
        const char* Number;
        const char* Line;
        const char* Level;
        bool Passes;
        // Used by the rows that give no fifth value.
        const char* Stored = "97.50";
    };
    // After one day 0.10 is allowed: 97.50 - 97.40 passes, 97.50 - 97.39 = 0.11 does not. After
    // ten days it is 1.00, so 96.50 passes and 96.49 fails. After three days it is 0.30, so 90.01
    // - 89.71 passes and 90.01 - 89.70 = 0.31 fails. Nearly equal values must not be decided by
    // the binary rounding of the difference.
    const TCase Cases[] = {
        {"201", "201 02.03.2025 08:00 250 9740", "97.40", true},
        {"202", "202 02.03.2025 08:00 250 9739", "97.39", false},
        {"203", "203 11.03.2025 08:00 250 9650", "96.50", true},
        {"204", "204 11.03.2025 08:00 250 9649", "96.49", false},
        // Half a day rounds to none: one tolerance, as for one day.
        {"205", "205 01.03.2025 20:00 250 9740", "97.40", true},
        // Differences on the bound, whose binary values lie a little above it, and their neighbours in hundredths:
        // one day, then three.
        {"206", "206 02.03.2025 08:00 250 8991", "89.91", true, "90.01"},
        {"207", "207 02.03.2025 08:00 250 8992", "89.92", true, "90.01"},
        {"208", "208 02.03.2025 08:00 250 8990", "89.90", false, "90.01"},
        {"209", "209 04.03.2025 08:00 250 8971", "89.71", true, "90.01"},
        {"210", "210 04.03.2025 08:00 250 8972", "89.72", true, "90.01"},
        {"211", "211 04.03.2025 08:00 250 8970", "89.70", false, "90.01"},
    };
    QByteArray File = "YOV\n";
    for (const TCase& Case : Cases) {
        const QString InvID = QStringLiteral("TST0010001FIL") + QLatin1String(Case.Number);
        // The reference 100.0 does not matter for these lines: 100.0 - 2.50 would be 97.50, yet
        // the level given in the file is stored as it stands, such as 89.91.
        AddFilter(InvID, QLatin1String(Case.Number), 0.10, 100.0);
        Store(InvID, QStringLiteral("01.03.2025"), QStringLiteral("08:00"), QLatin1String(Case.Stored));
        File += QByteArray(Case.Line) + '\n';
    }
    // The points are imported together in one file, so the protocol has one section for each, in
    // the order of their numbers.
    Import(WriteFile(QStringLiteral("checks.dat"), File));
    QStringList Expected;
    for (const TCase& Case : Cases) {
        const QString InvID = QStringLiteral("TST0010001FIL") + QLatin1String(Case.Number);
        const QString Date = QString::fromLatin1(Case.Line).section(QLatin1Char(' '), 1, 1);
        const QString Time = QString::fromLatin1(Case.Line).section(QLatin1Char(' '), 2, 2);
        // A reading that fails the check is stored all the same, with GEPRUEFT left empty. The
        // imported line comes first because digits sort before the letters of "stored".
        EXPECT_EQ(Stored(InvID), (QStringList{QStringLiteral("%1|%2|%3|2.50|%4||%5")
                                                  .arg(QLatin1String(Case.Number), Date, Time,
                                                       QLatin1String(Case.Level), Case.Passes ? "G" : ""),
                                              QStringLiteral("stored|01.03.2025|08:00||%1||")
                                                  .arg(QLatin1String(Case.Stored))}))
            << Case.Number;
        QStringList Messages;
        if (!Case.Passes) {
            // Stored minus imported, positive in the failing rows, as in 97.50 - 97.39 = 0.11. The
            // message always shows two decimals here, while the imported level loses its trailing
            // zero: 89.70 appears as 89.7.
            const double Difference =
                QString::fromLatin1(Case.Stored).toDouble() - QString::fromLatin1(Case.Level).toDouble();
            // the imported level as read, without trailing zeros
            Messages << Date + QLatin1Char(' ') + Time + QStringLiteral("    Importwert: ") +
                            QString::number(QString::fromLatin1(Case.Level).toDouble()) +
                            QStringLiteral(" / Differenz: ") + QString::number(Difference, 'f', 2) +
                            QStringLiteral(" / zum 01.03.2025")
                     << QString();
        }
        // A failed check does not change the counts: the reading is still one new record.
        Expected << Section(QLatin1String(Case.Number), 1, 0, 0, Messages);
    }
    EXPECT_EQ(Sections(), Expected);
}

TEST_F(WaterLevelImportTest, AStoredReadingIsKeptUncheckedOrReplaced) {
    struct TCase {
        bool Replace;
        QStringList Records;
        QStringList Section;
    };
    // The stored 90.00 differs from the imported 97.50 by 7.50 at the same date and time. When it
    // is replaced, the new reading is still marked "G": the record that it replaces is no
    // neighbour to check against. The name changes to the number of the point as well.
    const TCase Cases[] = {
        {false, {"stored|01.03.2025|08:00||90.00||"}, Section("101", 0, 1, 0)},
        {true, {"101|01.03.2025|08:00|2.50|97.50||G"}, Section("101", 0, 0, 1)},
    };
    const QString File = WriteFile(QStringLiteral("one.dat"), "YOV\n101 01.03.2025 08:00 250 9750\n");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Replace ? "replace" : "keep");
        // Stored again for each case, since the readings are cleared at the end of the loop.
        Store(Filter101, QStringLiteral("01.03.2025"), QStringLiteral("08:00"), QStringLiteral("90.00"));
        Import(File, Case.Replace);
        EXPECT_EQ(Stored(Filter101), Case.Records);
        EXPECT_EQ(ProtocolLines[2], QStringLiteral("Options: ") + GetText(Case.Replace ? 8992 : 8991));
        EXPECT_EQ(Sections(), Case.Section);
        ClearReadings();
    }
}

TEST_F(WaterLevelImportTest, TheReadingsOfOneImportAreNeighboursInDateOrder) {
    // The lines sort by day first: 1 April comes before 2 March, yet 2 March is checked between 1 March and 1 April.
    Import(WriteFile(
        QStringLiteral("order.dat"),
        "YOV\n101 01.03.2025 08:00 250 9750\n101 02.03.2025 08:00 255 9745\n101 01.04.2025 08:00 1000 9000\n"));
    // 1 April is compared with 1 March: 7.50 over 31 days, where 3.10 is allowed. 2 March is only
    // 0.05 away from 1 March, but 97.45 - 90.00 = 7.45 from 1 April, where 30 days allow 3.00.
    // Failing against one of two neighbours is enough to lose the mark, and a reading that failed
    // itself still serves as neighbour.
    EXPECT_EQ(Stored(Filter101),
              (QStringList{"101|01.03.2025|08:00|2.50|97.50||G", "101|01.04.2025|08:00|10.00|90.00||",
                           "101|02.03.2025|08:00|2.55|97.45||"}));
    // The difference is given without a sign: the first reading lies below its neighbour, the
    // second above, and both show a positive number. The date at the end names the neighbour that
    // the check failed against.
    EXPECT_EQ(Sections(), Section("101", 3, 0, 0,
                                  {"01.04.2025 08:00    Importwert: 90 / Differenz: 7.50 / zum 01.03.2025", "",
                                   "02.03.2025 08:00    Importwert: 97.45 / Differenz: 7.45 / zum 01.04.2025", ""}));
}

TEST_F(WaterLevelImportTest, AReadingRepeatedInOneFileIsKeptOnceOrReplacesTheFirst) {
    // The line with two blanks sorts first and is read as its own reading of the same date and time.
    const QString File =
        WriteFile(QStringLiteral("twice.dat"), "YOV\n101 02.03.2025 08:00 260 9740\n101  02.03.2025 08:00 270 9730\n");
    struct TCase {
        bool Replace;
        QStringList Records;
        QStringList Section;
    };
    // The reading 97.30 comes first and is new in both cases. The second, 97.40, is then either
    // dropped and counted as not imported, or put in its place and counted as updated.
    const TCase Cases[] = {
        {false, {"101|02.03.2025|08:00|2.70|97.30||G"}, Section("101", 1, 1, 0)},
        {true, {"101|02.03.2025|08:00|2.60|97.40||G"}, Section("101", 1, 0, 1)},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Replace ? "replace" : "keep");
        Import(File, Case.Replace);
        EXPECT_EQ(Stored(Filter101), Case.Records);
        EXPECT_EQ(Sections(), Case.Section);
        ClearReadings();
    }
}

TEST_F(WaterLevelImportTest, ToleranceZeroWritesUncheckedAndAnUnknownPointWritesNothing) {
    // A tolerance of 0 turns the check off. The imported 48.80 is 38.80 away from the stored
    // 10.00, yet there is no message, and GEPRUEFT stays empty because nothing was checked.
    SetTolerance(QStringLiteral("102"), 0);
    Store(Filter102, QStringLiteral("01.03.2025"), QStringLiteral("08:00"), QStringLiteral("10.00"));
    Import(WriteFile(QStringLiteral("mixed.dat"), "YOV\n102 02.03.2025 08:00 120 4880\n999 02.03.2025 08:00 1 2\n"));
    EXPECT_EQ(Stored(Filter102),
              (QStringList{"102|02.03.2025|08:00|1.20|48.80||", "stored|01.03.2025|08:00||10.00||"}));
    // Written out here because the section of an unknown point has no counts, so Section() does
    // not fit.
    const QStringList Unknown = {QString(), "Measurement point: 999",
                                 QString(), "The measurement point '999' could not be found!: ",
                                 QString(), QString(80, QLatin1Char('-'))};
    EXPECT_EQ(Sections(), Section("102", 1, 0, 0) + Unknown);
    // One row for the stored reading and one for the reading of point 102. Point 999 has left none
    // in the register.
    EXPECT_EQ(RegisterRows(), 2);
}

TEST_F(WaterLevelImportTest, TheFileIsChosenInTheOpenDialogAndOnlyADatFileGivesRecords) {
    FileChoice = FixturePath(QStringLiteral("waterlevels/layout-b.dat"));
    const QString Text = WriteFile(QStringLiteral("levels.txt"), "101 01032025 0800 250\n");
    OpenWindow([&](TMeth_KolvenImportWst& AForm) {
        EXPECT_FALSE(AForm.BtImport->isEnabled());
        EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Import von Wasserständen"));
        // The click opens the file dialog, which the handler of the fixture answers with
        // FileChoice. The path, the count and the button then follow from that choice.
        AForm.EdSelectFile->Button()->click();
        EXPECT_EQ(AForm.EdSelectFile->text(), FileChoice);
        EXPECT_EQ(AForm.LBRecCount->text(), QStringLiteral("4 data records were loaded"));
        EXPECT_TRUE(AForm.BtImport->isEnabled());
        // The second file replaces the four records loaded before. With 0 records the button has
        // to go back to disabled, though the first file had enabled it.
        AForm.LoadWaterLevelFile(Text);
        EXPECT_EQ(AForm.LBRecCount->text(), QStringLiteral("0 data records were loaded"));
        EXPECT_FALSE(AForm.BtImport->isEnabled());
        // A damaged file frees the table: Import stays disabled.
        const QString Damaged = WriteFile(QStringLiteral("damaged.dat"), "YOV\n101 01.03.2025 08:00 2,5 9750\n");
        EXPECT_THROW(AForm.LoadWaterLevelFile(Damaged), EConvertError);
        EXPECT_EQ(AForm.ImportTable, nullptr);
        EXPECT_FALSE(AForm.BtImport->isEnabled());
    });
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    // Import was never clicked, so loading files alone must not have written anything.
    EXPECT_TRUE(Stored(Filter101).isEmpty());
    // Only the databases that the installation names offer the command.
    QuarvoConfig->GetConfigSpecialFunctions()->KolvenImportDatabases = QStringLiteral("Production");
    // The list has to be built again, or it would still hold the command from before the change of
    // the configuration.
    Site().GetMethodList();
    EXPECT_FALSE(Site().MethodList()->HasMethod(TMethodIdent::CWT_KolvenImportWst));
}

TEST_F(WaterLevelImportTest, ACancelKeepsThePointsImportedBeforeIt) {
    const QString File = WriteFile(QStringLiteral("cancel.dat"),
                                   "101 01032025 0800 250\n102 01032025 0800 120\n102 02032025 0800 125\n");
    auto Table = NewWaterLevelTable(*Wst());
    // Fills the table without a window. Three records are the precondition for the position used
    // below.
    ASSERT_EQ(ReadWaterLevelFile(File, *Table, TWaterLevelFields::Of(*Table)), 3);
    TKolvenWaterLevelImport Import(Database(), *Wst(), false);
    // Cancelled while the progress shows the last record: point 101 was imported when 102 began.
    Import.OnRecordProgress = [](int APosition) {
        if (APosition == 2) ProgressCancelled = true;
    };
    EXPECT_FALSE(Import.ImportRecords(*Table));
    // The flag is shared with the code outside this test, so it is cleared before anything else
    // runs.
    ProgressCancelled = false;
    EXPECT_EQ(Stored(Filter101), QStringList{"101|01.03.2025|08:00|2.50|97.50||G"});
    // The first record of point 102 had been passed before the cancel and still is not stored. A
    // point is written as a whole, so a cancel loses the readings of the point at hand and leaves
    // no section for it in the protocol.
    EXPECT_TRUE(Stored(Filter102).isEmpty());
    EXPECT_EQ(Import.Protocol.ToQStringList(), Section("101", 1, 0, 0));
}

namespace {

// The same setup with the filter table and both points but without the data type WST. The command
// is still offered, so the window opens.
class WaterLevelImportWithoutWstTest : public WaterLevelImportTest {
protected:
    bool WithWst() const override { return false; }
};

} // namespace

TEST_F(WaterLevelImportWithoutWstTest, ChoosingAFileShowsTheMissingDataTypeAndReadsNothing) {
    FileChoice = FixturePath(QStringLiteral("waterlevels/layout-a.dat"));
    // Starts as true, so the test also fails if the work in the window never ran.
    bool Enabled = true;
    OpenWindow([&](TMeth_KolvenImportWst& AForm) {
        // The file is tried in two ways, through the dialog and by a direct call. Each has to show
        // the message once, which gives the two entries in Shown.
        AForm.EdSelectFile->Button()->click();
        AForm.LoadWaterLevelFile(FileChoice);
        // One trace of a loaded file is enough to set this: an enabled button, a table or a file
        // name in the edit.
        Enabled = AForm.BtImport->isEnabled() || AForm.ImportTable != nullptr || !AForm.EdSelectFile->text().isEmpty();
    });
    EXPECT_FALSE(Enabled);
    ASSERT_EQ(Shown.size(), 2);
    for (const QString& Message : Shown) EXPECT_TRUE(Message.contains(GetText(5171))) << Message.toStdString();
    // The attempts must not have created the missing data type in the database.
    EXPECT_EQ(Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("WST")), nullptr);
}
