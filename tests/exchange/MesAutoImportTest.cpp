// The automatic measurement import through the real main window (code 45) on the SQLite database "Site" with the
// filter data type GWL installed: the run protocol in a new nested folder, nothing without a report file, the
// parameters read from the text, and no import reported that did not happen.
#include "exchange/import/TFunc_MesAutoImport.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"

#include "editors/EditorTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/DateTime.h"
#include "platform/Messages.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Travels as the WPARAM of MQ3_Message in PostImport. Tests that call RunMesAutoImport or
// InitializeFromParams directly do not pass through this message.
constexpr WPARAM StartMesAutoImport = 45;
// Params writes this into every parameter text. Two tests then search the report's bytes and the
// error lines for it, so it must stay a string that cannot turn up there by chance.
const QString Password = QStringLiteral("Secret-4711");

// Fixture with three depths of entry. PostImport goes through the window's message handling,
// RunMesAutoImport runs the import directly so that its exceptions reach the test, and Initialised
// stops after the parameters have been read, leaving the job open to inspection. The three share
// the text built by Params and the file levels.csv in a temporary folder that is new for each
// test.
class MesAutoImportTest : public EditorTest {
protected:
    // The base class must be set up first, because the database and the window used here come from
    // it. A fatal assertion there returns only from the base method, hence the explicit check
    // before going on.
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        QuarvoMethodHandler->RegisterMethodClasses();
        TStringList InvTypes;
        InvTypes.Add(QStringLiteral("FIL"));
        // The description of the data type is looked up first and then added to the database
        // together with the inventory type FIL. Without this step "GWL" in the parameter text
        // would not name a type of this database, and the tests that expect it to be known would
        // fail.
        const TQClass_MeasurementDataType* System =
            QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
        ASSERT_NE(System, nullptr);
        ASSERT_TRUE(Database().MEASUREMENTS_ROOT_AddDataType(*System, {}, InvTypes, nullptr));
        ASSERT_TRUE(Work.isValid());
        DataFile = Work.filePath(QStringLiteral("levels.csv"));
        QFile File(DataFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // Several tests depend on these bytes: the ";" in the first line is the expected
        // separator, the first line is the header, and the single row belongs to "X", a point that
        // has no link unless a test adds one. File is closed when SetUp returns, so the content is
        // on disk before a test reads it.
        File.write("INVID;SMPDATE;DEPTHW\r\nX;01.02.2024;2.5\r\n");
    }
    // The parameter text: the report file (none for an empty name), the data type and further lines.
    QString Params(const QString& AReport, const QString& ADataType, const QString& AMore = {}) const {
        // The text opens with the section Params and AMore comes last, so AMore can start sections
        // of its own without pulling the keys above into them. Tests edit the result by text
        // replacement: "\nDatType=" and the neighbouring lines ImpType and ImpDatFile serve as
        // anchors, so changing their order or spelling here makes those replacements silently do
        // nothing.
        QString Text = QStringLiteral("[Params]\n");
        if (!AReport.isEmpty()) Text += QStringLiteral("ImpRepFile=") + AReport + QLatin1Char('\n');
        return Text + QStringLiteral("Database=Site\nUsername=ann\nPassword=") + Password +
               QStringLiteral("\nDatType=") + ADataType + QStringLiteral("\nImpType=CSV\nImpDatFile=") + DataFile +
               QLatin1Char('\n') + AMore;
    }
    // The text has to be in the window before the message is handled. PostMessage only queues the
    // message; processEvents lets it be dispatched before the method returns, otherwise the tests
    // would look for a report before the run had begun.
    void PostImport(const QString& AParams) {
        Site().TreeViewUI_SelectNode();
        Window->SetMethodParamsText(AParams);
        PostMessage(Window.get(), MQ3_Message, StartMesAutoImport, 0);
        QCoreApplication::processEvents();
    }
    // Splits a report at CR LF and drops a leading byte order mark, so that the first line can be
    // compared by its beginning. The empty piece after the final line break is removed, but blank
    // lines inside stay: "a", blank, "b" gives three entries. A file that cannot be opened gives
    // the one entry "<no file>", which shows up in failure messages and is distinct from an empty
    // file, which gives an empty list.
    static QStringList Lines(const QString& AFile) {
        QFile File(AFile);
        if (!File.open(QIODevice::ReadOnly)) return {QStringLiteral("<no file>")};
        QString Text = QString::fromUtf8(File.readAll());
        if (Text.startsWith(QChar(0xFEFF))) Text.remove(0, 1);
        QStringList Result = Text.split(QStringLiteral("\r\n"));
        if (!Result.isEmpty() && Result.last().isEmpty()) Result.removeLast();
        return Result;
    }
    // A file of the work folder with these bytes; its path.
    QString Written(const QString& AName, const QByteArray& ABytes) {
        const QString Path = Work.filePath(AName);
        QFile File(Path);
        // WriteOnly truncates, so an existing file of that name is replaced; one test uses this to
        // overwrite levels.csv. A failed write is a non-fatal failure, and the path is returned
        // all the same.
        EXPECT_TRUE(File.open(QIODevice::WriteOnly) && File.write(ABytes) == ABytes.size()) << Path;
        return Path;
    }
    // The key ImpCmdFile in the section Params.
    static void WithCommandFile(QString& AText, const QString& AFile) {
        // Inserted ahead of DatType and not appended, because AMore may have opened further
        // sections: at the end of the text the key would land in the last of them, for example
        // ImportOptions.
        AText.replace(QStringLiteral("\nDatType="), QStringLiteral("\nImpCmdFile=") + AFile + QStringLiteral("\nDatType="));
    }
    // The lines of a successful initialisation: the import itself is what is not there yet.
    TQClass_QMesImport& Initialised(const QString& AParams, TStringList& AErrors) {
        // The fixture owns the job. The next call replaces it and destroys the previous one, so a
        // returned reference is valid only until then. Callers pass an empty AErrors, since they
        // count its lines afterwards; an exception from the initialisation is not caught here.
        Import = CreateRoot<TQClass_QMesImport>();
        TQClass_Database* Db = &Database();
        Import->InitializeFromParams(Db, AParams, AErrors);
        return *Import;
    }


    // The folder and its content are removed with the fixture. Import is declared later and is
    // therefore destroyed before the folder goes.
    QTemporaryDir Work;
    QString DataFile;
    std::unique_ptr<TQClass_QMesImport> Import;
};

TEST_F(MesAutoImportTest, AnUnknownDataTypeIsProtocolledInANewNestedFolderWithoutThePassword) {
    // None of the folders runs, 2024 and 02 exists yet, so the run has to create the whole chain
    // before it can write the report.
    const QString Report = Work.filePath(QStringLiteral("runs/2024/02/run.txt"));
    PostImport(Params(Report, QStringLiteral("XYZ")));
    // The window must not keep the text after the run, as it contains the password.
    EXPECT_TRUE(Window->MethodParamsText().isEmpty());
    const QStringList Got = Lines(Report);
    // The six lines are the heading, its underline, the error, a blank line, the closing line and
    // its underline.
    ASSERT_EQ(Got.size(), 6) << Got.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Got[0].startsWith(GetText(2367) + QStringLiteral(": "))) << Got[0].toStdString();
    // The underline is as long as the line above it, but at most 50 characters: a heading of 37
    // characters gets 37 "=", one of 72 gets 50.
    EXPECT_EQ(Got[1], QString(std::min<qsizetype>(Got[0].size(), 50), QLatin1Char('=')));
    EXPECT_EQ(Got[2], GetTextFmt(6852, {QStringLiteral("XYZ")}));
    EXPECT_EQ(Got[3], QString());
    EXPECT_TRUE(Got[4].startsWith(GetText(2941) + QStringLiteral(": "))) << Got[4].toStdString();
    EXPECT_EQ(Got[5], QString(std::min<qsizetype>(Got[4].size(), 50), QLatin1Char('=')));
    QFile File(Report);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // Searches the raw bytes, so that nothing Lines strips or splits can hide a match.
    EXPECT_FALSE(File.readAll().contains(Password.toUtf8()));
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(MesAutoImportTest, WithoutReportFileNothingIsWritten) {
    const QDir Before(Work.path());
    // Taken before the run and already containing levels.csv. The data type is unknown here too,
    // so the run has an error to tell but no report file to put it in.
    const QStringList Files = Before.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    PostImport(Params(QString(), QStringLiteral("XYZ")));
    // Lists through a new QDir object, because one that has been used before may answer from its
    // cached listing.
    EXPECT_EQ(QDir(Work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), Files);
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(MesAutoImportTest, ARowOfAnUnlinkedMeasuringPointIsNotWrittenAndTheRunEndsCompleted) {
    const QString Report = Work.filePath(QStringLiteral("run.txt"));
    RunMesAutoImport(Params(Report, QStringLiteral("GWL")));
    const QStringList Got = Lines(Report);
    // the row of "X" has no measuring-point link: nothing is new, and the run still ends as completed
    EXPECT_TRUE(Got.contains(GetText(8926) + QStringLiteral(": 0"))) << Got.join(QLatin1Char('|')).toStdString();
    // Only the beginning of the closing line is compared; what follows the blank after text 8954
    // is left open.
    EXPECT_TRUE(std::any_of(Got.begin(), Got.end(), [](const QString& ALine) {
        return ALine.startsWith(GetText(8954) + QLatin1Char(' '));
    })) << Got.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Got.contains(MeasurementImportNotAvailableText()));
    // Text 8931 is the line for a file without records, which the test with the header-only file
    // expects. Here a row was read and left out, which is a different outcome and must not be
    // reported as an empty file.
    EXPECT_FALSE(Got.contains(GetText(8931)));
}

TEST_F(MesAutoImportTest, AReportFolderThatCannotBeCreatedRaises2759) {
    // "plain" is an ordinary file, so no folder "plain/sub" can be made beneath it. The unknown
    // data type alone would be a report line; with no place for the report, the run has to raise
    // instead.
    QFile Blocker(Work.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    try {
        RunMesAutoImport(Params(Work.filePath(QStringLiteral("plain/sub/run.txt")), QStringLiteral("XYZ")));
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2759);
        // the folder that could not be made, not the report file
        EXPECT_TRUE(E.Message.contains(Work.filePath(QStringLiteral("plain/sub")))) << E.Message.toStdString();
        EXPECT_FALSE(E.Message.contains(QStringLiteral("run.txt"))) << E.Message.toStdString();
    }
}

// An error that is not the program's own (here the platform's, of a command file that is no class XML) is no
// protocol line: it passes on to the caller's error dialog, and no report is written.
TEST_F(MesAutoImportTest, AnErrorThatIsNotTheProgramsPassesOnWithoutReport) {
    const QString Broken = Written(QStringLiteral("broken.xml"), "<QuarvoClass><nothing");
    const QString Report = Work.filePath(QStringLiteral("broken.txt"));
    // The data type is a known one, so the run does not end with an error line before it reaches
    // the command file.
    QString Text = Params(Report, QStringLiteral("GWL"));
    WithCommandFile(Text, Broken);
    try {
        RunMesAutoImport(Text);
        FAIL() << "no error; the report holds " << Lines(Report).join(QLatin1Char('|')).toStdString();
    } catch (const EQuarvoError& E) {
        // This handler stands before the general one because handlers are tried in order: a
        // program error has to fail the test and must not pass as the expected exception.
        FAIL() << "a program error: " << E.Message.toStdString();
    } catch (const Exception&) {
    }
    EXPECT_FALSE(QFileInfo::exists(Report));
}

TEST_F(MesAutoImportTest, TheParametersAreCheckedInTheirOrder) {
    // An empty Error means that the initialisation must leave the list empty; otherwise exactly
    // one line with this text is expected, as checking ends at the first error.
    struct Case {
        const char* Name;
        QString Text;
        QString Error;
    };
    // Only the path is formed; the file is never created.
    const QString Missing = Work.filePath(QStringLiteral("missing.csv"));
    // QString::replace is case-sensitive by default, so replacing "CSV" changes the value of
    // ImpType and leaves the name levels.csv alone. The last case asks for ACCESS with a plain
    // path that has no "|table" part, and the message then carries an empty name.
    const std::vector<Case> Cases = {
        {"known data type", Params({}, QStringLiteral("GWL")), QString()},
        {"unknown data type", Params({}, QStringLiteral("NOPE")), GetTextFmt(6852, {QStringLiteral("NOPE")})},
        {"import type in lower case", QString(Params({}, QStringLiteral("GWL"))).replace(QStringLiteral("CSV"), QStringLiteral("csv")),
         GetTextFmt(7882, {QStringLiteral("csv")})},
        {"missing file", QString(Params({}, QStringLiteral("GWL"))).replace(DataFile, Missing),
         GetTextFmt(3692, {Missing})},
        {"access without table", QString(Params({}, QStringLiteral("GWL"))).replace(QStringLiteral("CSV"), QStringLiteral("ACCESS")),
         GetTextFmt(3692, {QString()})},
    };
    for (const Case& Each : Cases) {
        TStringList Errors;
        Initialised(Each.Text, Errors);
        EXPECT_EQ(Errors.Count(), Each.Error.isEmpty() ? 0 : 1) << Each.Name;
        // EXPECT_EQ does not stop the test, so the first line is read only if there is one.
        if (Errors.Count() > 0) {
            EXPECT_EQ(Errors.Strings(0), Each.Error) << Each.Name;
        }
    }
}

TEST_F(MesAutoImportTest, TheTextSetsTheFileTheSeparatorAndTheOptions) {
    TStringList Errors;
    // The text mixes spellings on purpose: "col" selects the format qmipfo_ldm, "smpid" is
    // accepted in lower case, and switches are given as "1" and "no". GroupField1 is left out
    // between 0 and 2.
    TQClass_QMesImport& I = Initialised(
        Params({}, QStringLiteral("GWL"),
               QStringLiteral("[DataSource]\nImportFormat=col\nGroupField0=INVID\nGroupField2=SMPDATE\n"
                              "ParameterField=PAR\nValueField=VAL\n[ImportOptions]\nUpdateRecords=1\n"
                              "SearchRecords=smpid\nUpdateType=extend\nDetailProtocol=no\nMissingSmpDate=31.02.2020\n")),
        Errors);
    // 31.02.2020 is no calendar date, yet it adds no error line.
    ASSERT_EQ(Errors.Count(), 0) << Errors.Text().toStdString();
    EXPECT_EQ(I.ParamsImportFile(), DataFile);
    EXPECT_EQ(I.ParamsImportTable(), QStringLiteral(";"));
    EXPECT_TRUE(I.ParamsFirstLineHeader());
    EXPECT_EQ(I.DataSource()->ImportFormat(), TQMesImportFormat::qmipfo_ldm);
    // The gap in the numbering neither ends the list nor leaves an empty entry: GroupField0 and
    // GroupField2 become two consecutive lines.
    EXPECT_EQ(I.DataSource()->OptionsLDM()->GroupFields()->Text(), QStringLiteral("INVID\r\nSMPDATE\r\n"));
    EXPECT_EQ(I.DataSource()->OptionsLDM()->ValueField(), QStringLiteral("VAL"));
    EXPECT_EQ(I.ParameterLink()->DataObjectTypeDesc(), QStringLiteral("GWL"));
    const TQClass_QMesImportOptionsRecords& Records = *I.Options()->Records();
    // AddRecords is not in the text, so this is its default, while UpdateRecords below was
    // switched on by "1".
    EXPECT_TRUE(Records.AddRecords());
    EXPECT_TRUE(Records.UpdateRecords());
    EXPECT_EQ(Records.SearchBy(), TQMesImportRecordSearchBy::qmirsb_SmpID);
    EXPECT_FALSE(I.Options()->Validation()->DetailProtocol());
}

// The cases of the parameter text after the database and the data type: the import file by import type, the
// separator of a CSV file, the options and an older definition as command file.
TEST_F(MesAutoImportTest, TheImportFileTheSeparatorAndTheOptionsByCase) {
    // The second line contains a ";" so that the expected "," can only come from looking at the
    // first line alone.
    const QString Commas = Written(QStringLiteral("commas.csv"), "A,B\r\nX;Y\r\n");
    const QString Empty = Written(QStringLiteral("empty.csv"), "");
    // older definition: one parameter, one measuring point, updating and not adding (the options of the text
    // follow it, with their defaults)
    const QString Definition = Work.filePath(QStringLiteral("old.xml"));
    {
        auto Old = CreateRoot<TQClass_MesImport>();
        // These two settings must not show in the result: the case "older definition" expects
        // adding on and updating off, the defaults for a text that names neither, and takes its
        // update type Ignore from the text's own UpdateType.
        Old->MesImportOptions()->SetDoUpdate(true);
        Old->MesImportOptions()->SetRecordHandlingIgnore(true);
        auto* Param = Old->MesImportParams()->AddClassToCollection<TQClass_MesImportParam>();
        Param->SetSourceField(QStringLiteral("Level"));
        Param->SetDestField(QStringLiteral("DEPTHW"));
        Param->SetFactor(0.001);
        Old->MesImportInvids()->SetSourceField(QStringLiteral("INVID"));
        auto* Point = Old->MesImportInvids()->MesImportInvidList()->AddClassToCollection<TQClass_MesImportInvid>();
        Point->SetInvId(QStringLiteral("P000010007FIL001"));
        Point->SetValue(QStringLiteral("X"));
        Old->SaveToClassXMLFile(Definition);
    }
    // MesPointLink in DataSource names the link column, while the section of that name lists the
    // links. 'B7' loses its quotes, and "0,5*Level" is split into the factor 0,5 and the column
    // Level.
    const QString WithLinks = QStringLiteral("[DataSource]\nMesPointLink=INVID\n[MesPointLink]\nP000010007BRG000='B7'\n"
                                             "[ParameterLink]\nDEPTHW=0,5*Level\n");
    struct Case {
        const char* Name;
        QString Type;
        QString File;
        QString More;
        // The meaning of ImportTable depends on the import type: the part after "|" for ACCESS,
        // the file name for DBF and the separator for CSV.
        QString ImportFile, ImportTable;
        bool Header;
        // the links: measuring point|value and destination|column|factor; the options
        QString PointLink, ParameterLink;
        bool Add, Update;
        TQMesImportRecordUpdateType UpdateType;
        bool UseAutoDate;
        TDateTime AutoDate;   // 0: the time of creation kept
        QString LinkField;
        QString CommandFile;
    };
    // An empty file is enough for the ACCESS and DBF cases, as they end with the initialisation
    // and expect no error from it.
    const QString Mdb = Written(QStringLiteral("data.mdb"), "");
    using enum TQMesImportRecordUpdateType;
    // Some values are chosen to separate defaults from settings. "Overwrite" gives the same
    // qmirup_Replace as no entry at all. 31.02.2020 leaves the date alone while AddMissingSmpDate
    // still switches UseAutoDate on; 1.2.2020 is read day first as 1 February and does not switch
    // it on. In the last case the text also brings WithLinks, but the first link of both tables is
    // expected from the command file.
    const std::vector<Case> Cases = {
        {"access file and table", QStringLiteral("ACCESS"), Mdb + QStringLiteral("|Levels"), {}, Mdb,
         QStringLiteral("Levels"), false, {}, {}, true, false, qmirup_Replace, false, 0, {}, {}},
        {"dbase", QStringLiteral("DBF"), Mdb, {}, Mdb, QStringLiteral("data.mdb"), false, {}, {}, true, false,
         qmirup_Replace, false, 0, {}, {}},
        {"semicolons", QStringLiteral("CSV"), DataFile, WithLinks + QStringLiteral("[ImportOptions]\nUpdateType=extend\n"),
         DataFile, QStringLiteral(";"), true, QStringLiteral("P000010007BRG000|B7"), QStringLiteral("DEPTHW|Level|0,5"),
         true, false, qmirup_Extend, false, 0, QStringLiteral("INVID"), {}},
        {"commas", QStringLiteral("CSV"), Commas, QStringLiteral("[ImportOptions]\nUpdateType=Overwrite\nAddRecords=no\n"),
         Commas, QStringLiteral(","), true, {}, {}, false, false, qmirup_Replace, false, 0, {}, {}},
        {"empty file", QStringLiteral("CSV"), Empty, {}, Empty, QStringLiteral(","), true, {}, {}, true, false,
         qmirup_Replace, false, 0, {}, {}},
        {"no valid date", QStringLiteral("CSV"), DataFile,
         QStringLiteral("[ImportOptions]\nAddMissingSmpDate=TRUE\nMissingSmpDate=31.02.2020\n"), DataFile,
         QStringLiteral(";"), true, {}, {}, true, false, qmirup_Replace, true, 0, {}, {}},
        {"valid date", QStringLiteral("CSV"), DataFile, QStringLiteral("[ImportOptions]\nMissingSmpDate=1.2.2020\n"),
         DataFile, QStringLiteral(";"), true, {}, {}, true, false, qmirup_Replace, false, EncodeDate(2020, 2, 1), {}, {}},
        {"older definition", QStringLiteral("CSV"), DataFile,
         WithLinks + QStringLiteral("[ImportOptions]\nUpdateType=Ignore\n"), DataFile, QStringLiteral(";"), true,
         QStringLiteral("P000010007FIL001|X"), QStringLiteral("DEPTHW|Level|0.001"), true, false, qmirup_Ignore, false, 0,
         QStringLiteral("INVID"), Definition},
    };
    for (const Case& Each : Cases) {
        QString Text = Params({}, QStringLiteral("GWL"), Each.More);
        // Type and file are exchanged in one step, anchored on both lines, so that nothing else in
        // the text is touched. If Params no longer wrote these lines next to each other, nothing
        // would be replaced and the case would run with CSV and levels.csv.
        Text.replace(QStringLiteral("ImpType=CSV\nImpDatFile=") + DataFile,
                     QStringLiteral("ImpType=") + Each.Type + QStringLiteral("\nImpDatFile=") + Each.File);
        if (!Each.CommandFile.isEmpty()) WithCommandFile(Text, Each.CommandFile);
        TStringList Errors;
        TQClass_QMesImport& I = Initialised(Text, Errors);
        // Fatal, so the first case with an error line ends the whole loop; the name in the message
        // tells which one it was.
        ASSERT_EQ(Errors.Count(), 0) << Each.Name << ": " << Errors.Text();
        EXPECT_EQ(I.ParamsImportFile(), Each.ImportFile) << Each.Name;
        EXPECT_EQ(I.ParamsImportTable(), Each.ImportTable) << Each.Name;
        EXPECT_EQ(I.ParamsFirstLineHeader(), Each.Header) << Each.Name;
        // Only the first link is compared, as column 0, the measuring point, and column 1, the
        // value in the file. An empty table gives an empty string, which the cases without links
        // expect.
        const TQClass_Table& Points = *I.MesPointLink()->LinkItems();
        EXPECT_EQ(Points.RecordCount() > 0 ? Points.GetRecord(0)->GetValue(0) + QLatin1Char('|') + Points.GetRecord(0)->GetValue(1)
                                           : QString(),
                  Each.PointLink)
            << Each.Name;
        EXPECT_EQ(I.MesPointLink()->LinkField(), Each.LinkField) << Each.Name;
        // Destination, source column and factor are in columns 1, 2 and 4. The factor is compared
        // as text: "0,5" keeps the comma of the parameter text, while the definition's 0.001
        // appears with a point.
        const TQClass_Table& Links = *I.ParameterLink()->LinkItems();
        EXPECT_EQ(Links.RecordCount() > 0 ? Links.GetRecord(0)->GetValue(1) + QLatin1Char('|') + Links.GetRecord(0)->GetValue(2) +
                                                QLatin1Char('|') + Links.GetRecord(0)->GetValue(4)
                                          : QString(),
                  Each.ParameterLink)
            << Each.Name;
        // the data type's fields are there for the links
        EXPECT_NE(I.ParameterLink()->DataObjectTypeFields()->FindFieldDef(QStringLiteral("DEPTHW")), nullptr) << Each.Name;
        const TQClass_QMesImportOptionsRecords& Records = *I.Options()->Records();
        EXPECT_EQ(Records.AddRecords(), Each.Add) << Each.Name;
        EXPECT_EQ(Records.UpdateRecords(), Each.Update) << Each.Name;
        EXPECT_EQ(Records.UpdateType(), Each.UpdateType) << Each.Name;
        const TQClass_QMesImportOptionsValidation& Validation = *I.Options()->Validation();
        EXPECT_EQ(Validation.UseAutoDate(), Each.UseAutoDate) << Each.Name;
        // The time of creation cannot be known exactly, so for 0 the test only makes sure that the
        // date of the "valid date" case did not get in.
        if (Each.AutoDate != 0) EXPECT_EQ(Validation.AutoDate(), Each.AutoDate) << Each.Name;
        else EXPECT_NE(Validation.AutoDate(), EncodeDate(2020, 2, 1)) << Each.Name;
        // No case sets DetailProtocol, so its default must be on.
        EXPECT_TRUE(Validation.DetailProtocol()) << Each.Name;
    }
}

TEST_F(MesAutoImportTest, TheSeparatorIsTakenFromTheFirstLineAloneWithinItsLimit) {
    // a first line longer than the limit, whose only ";" lies beyond it
    const QString Long = Written(QStringLiteral("long.csv"), QByteArray(64 * 1024, 'A') + ";B\r\n");
    TStringList Errors;
    TQClass_QMesImport& I = Initialised(QString(Params({}, QStringLiteral("GWL"))).replace(DataFile, Long), Errors);
    ASSERT_EQ(Errors.Count(), 0) << Errors.Text();
    EXPECT_EQ(I.ParamsImportTable(), QStringLiteral(","));
}

TEST_F(MesAutoImportTest, AnOlderDefinitionThatIsNoClassXMLRaisesAndLeavesTheLinks) {
    const QString Broken = Written(QStringLiteral("broken.xml"), "<QuarvoClass><nothing");
    auto Job = CreateRoot<TQClass_QMesImport>();
    // The job is built here and not by Initialised, because a link has to exist before the
    // initialisation starts. The count of 1 afterwards shows that the failed load neither removed
    // it nor added to it.
    Job->MesPointLink()->AddLink(QStringLiteral("P000010007BRG000"), QStringLiteral("B7"));
    TQClass_Database* Db = &Database();
    TStringList Errors;
    QString Text = Params({}, QStringLiteral("GWL"));
    WithCommandFile(Text, Broken);
    EXPECT_THROW(Job->InitializeFromParams(Db, Text, Errors), Exception);
    EXPECT_EQ(Job->MesPointLink()->LinkItems()->RecordCount(), 1);
    EXPECT_EQ(Job->ParameterLink()->LinkItems()->RecordCount(), 0);
}

TEST_F(MesAutoImportTest, AnUnknownDatabaseNameIsALineAndSetsTheAutomationErrorCode) {
    TStringList Errors;
    auto Other = CreateRoot<TQClass_QMesImport>();
    // Starts as null, unlike in Initialised, so that the check below shows that no other database
    // is put in place of the unknown name.
    TQClass_Database* Db = nullptr;
    Other->InitializeFromParams(Db, QString(Params({}, QStringLiteral("GWL"))).replace(QStringLiteral("Database=Site"), QStringLiteral("Database=Elsewhere")), Errors);
    EXPECT_EQ(Db, nullptr);
    ASSERT_EQ(Errors.Count(), 1);
    EXPECT_EQ(Errors.Strings(0), GetTextFmt(2465, {QStringLiteral("Elsewhere")}));
    EXPECT_EQ(AutomationErrorCode, 6);
    EXPECT_FALSE(Errors.Text().contains(Password));
}

TEST_F(MesAutoImportTest, TheImportFileIsReadAndAFileWithoutRecordsSaysSo) {
    // Replaces the file from SetUp under the same path, so Params needs no change; only the header
    // line is left.
    Written(QStringLiteral("levels.csv"), "INVID;SMPDATE;DEPTHW\r\n");
    const QString Report = Work.filePath(QStringLiteral("empty.txt"));
    RunMesAutoImport(Params(Report, QStringLiteral("GWL")));
    const QStringList Got = Lines(Report);
    EXPECT_TRUE(Got.contains(GetText(8931))) << Got.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Got.contains(MeasurementImportNotAvailableText()));
}

// The mark that ties a run's protocol to its records cannot be written (here the database refuses it): the run's
// records go back and its report says why, so that no records stay without their protocol and no protocol waits
// for records that a later run would find gone.
TEST_F(MesAutoImportTest, ARunWhoseProtocolMarkIsRefusedWritesNothingAndItsReportSaysWhy) {
    // The trigger aborts only inserts with INFO_TYPE 100, so other entries in this table still go
    // through. SiteShell returns an empty string when the statement succeeds.
    ASSERT_EQ(SiteShell(QStringLiteral("CREATE TRIGGER REFUSEMARK BEFORE INSERT ON QUARVO_SYS_SYSINFO WHEN "
                                       "NEW.INFO_TYPE = 100 BEGIN SELECT RAISE(ABORT, 'mark refused'); END;")),
              QString());
    const QString Before = SiteShell(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG"));
    const QString Report = Work.filePath(QStringLiteral("refused.txt"));
    RunMesAutoImport(Params(Report, QStringLiteral("GWL")));
    // No file with the ending .pending may be left beside the report, neither after the refused
    // run nor after the successful one below.
    EXPECT_FALSE(QFileInfo::exists(Report + QStringLiteral(".pending")));
    const QStringList Got = Lines(Report);
    ASSERT_FALSE(Got.isEmpty());
    EXPECT_TRUE(Got[0].startsWith(GetText(2367) + QStringLiteral(": "))) << Got.join(QLatin1Char('|')).toStdString();
    // The database's own message has to reach the report, so the trigger's text is looked for
    // anywhere within a line.
    EXPECT_TRUE(std::any_of(Got.begin(), Got.end(),
                            [](const QString& ALine) { return ALine.contains(QStringLiteral("mark refused")); }))
        << Got.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(SiteShell(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG")), Before);
    // once the mark can be written, the next run commits with its protocol
    ASSERT_EQ(SiteShell(QStringLiteral("DROP TRIGGER REFUSEMARK;")), QString());
    // Uses the same report path again: the old reason must be gone afterwards, which shows that
    // the new report replaces the earlier one and is not appended to it.
    RunMesAutoImport(Params(Report, QStringLiteral("GWL")));
    EXPECT_FALSE(QFileInfo::exists(Report + QStringLiteral(".pending")));
    const QStringList Next = Lines(Report);
    EXPECT_TRUE(Next.contains(GetText(8926) + QStringLiteral(": 0"))) << Next.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Next.join(QLatin1Char('|')).contains(QStringLiteral("mark refused")));
}

} // namespace
