// The automatic measurement import through the real main window (code 45) on the SQLite database "Site" with the
// filter data type GWL installed: the run protocol in a new nested folder, nothing without a report file, the
// parameters read from the text, and no import reported that did not happen.
#include "exchange/import/TFunc_MesAutoImport.h"
#include "exchange/import/TQClass_QMesImport.h"

#include "editors/EditorTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/Messages.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

constexpr WPARAM StartMesAutoImport = 45;
const QString Password = QStringLiteral("Secret-4711");

class MesAutoImportTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        QuarvoMethodHandler->RegisterMethodClasses();
        TStringList InvTypes;
        InvTypes.Add(QStringLiteral("FIL"));
        const TQClass_MeasurementDataType* System =
            QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
        ASSERT_NE(System, nullptr);
        ASSERT_TRUE(Database().MEASUREMENTS_ROOT_AddDataType(*System, {}, InvTypes, nullptr));
        ASSERT_TRUE(Work.isValid());
        DataFile = Work.filePath(QStringLiteral("levels.csv"));
        QFile File(DataFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("INVID;SMPDATE;DEPTHW\r\nX;01.02.2024;2.5\r\n");
    }
    // The parameter text: the report file (none for an empty name), the data type and further lines.
    QString Params(const QString& AReport, const QString& ADataType, const QString& AMore = {}) const {
        QString Text = QStringLiteral("[Params]\n");
        if (!AReport.isEmpty()) Text += QStringLiteral("ImpRepFile=") + AReport + QLatin1Char('\n');
        return Text + QStringLiteral("Database=Site\nUsername=ann\nPassword=") + Password +
               QStringLiteral("\nDatType=") + ADataType + QStringLiteral("\nImpType=CSV\nImpDatFile=") + DataFile +
               QLatin1Char('\n') + AMore;
    }
    void PostImport(const QString& AParams) {
        Site().TreeViewUI_SelectNode();
        Window->SetMethodParamsText(AParams);
        PostMessage(Window.get(), MQ3_Message, StartMesAutoImport, 0);
        QCoreApplication::processEvents();
    }
    static QStringList Lines(const QString& AFile) {
        QFile File(AFile);
        if (!File.open(QIODevice::ReadOnly)) return {QStringLiteral("<no file>")};
        QString Text = QString::fromUtf8(File.readAll());
        if (Text.startsWith(QChar(0xFEFF))) Text.remove(0, 1);
        QStringList Result = Text.split(QStringLiteral("\r\n"));
        if (!Result.isEmpty() && Result.last().isEmpty()) Result.removeLast();
        return Result;
    }
    // The lines of a successful initialisation: the import itself is what is not there yet.
    TQClass_QMesImport& Initialised(const QString& AParams, TStringList& AErrors) {
        Import = std::make_unique<TQClass_QMesImport>();
        TQClass_Database* Db = &Database();
        Import->InitializeFromParams(Db, AParams, AErrors);
        return *Import;
    }

    QTemporaryDir Work;
    QString DataFile;
    std::unique_ptr<TQClass_QMesImport> Import;
};

TEST_F(MesAutoImportTest, AnUnknownDataTypeIsProtocolledInANewNestedFolderWithoutThePassword) {
    const QString Report = Work.filePath(QStringLiteral("runs/2024/02/run.txt"));
    PostImport(Params(Report, QStringLiteral("XYZ")));
    EXPECT_TRUE(Window->MethodParamsText().isEmpty());
    const QStringList Got = Lines(Report);
    ASSERT_EQ(Got.size(), 6) << Got.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Got[0].startsWith(GetText(2367) + QStringLiteral(": "))) << Got[0].toStdString();
    EXPECT_EQ(Got[1], QString(std::min<qsizetype>(Got[0].size(), 50), QLatin1Char('=')));
    EXPECT_EQ(Got[2], GetTextFmt(6852, {QStringLiteral("XYZ")}));
    EXPECT_EQ(Got[3], QString());
    EXPECT_TRUE(Got[4].startsWith(GetText(2941) + QStringLiteral(": "))) << Got[4].toStdString();
    EXPECT_EQ(Got[5], QString(std::min<qsizetype>(Got[4].size(), 50), QLatin1Char('=')));
    QFile File(Report);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_FALSE(File.readAll().contains(Password.toUtf8()));
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(MesAutoImportTest, WithoutReportFileNothingIsWritten) {
    const QDir Before(Work.path());
    const QStringList Files = Before.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    PostImport(Params(QString(), QStringLiteral("XYZ")));
    EXPECT_EQ(QDir(Work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), Files);
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(MesAutoImportTest, AnImportThatCannotRunYetSaysSoAndReportsNoRecords) {
    const QString Report = Work.filePath(QStringLiteral("run.txt"));
    RunMesAutoImport(Params(Report, QStringLiteral("GWL")));
    const QStringList Got = Lines(Report);
    EXPECT_TRUE(Got.contains(MeasurementImportNotAvailableText())) << Got.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Got.contains(GetText(8931)));
}

TEST_F(MesAutoImportTest, AReportFolderThatCannotBeCreatedRaises2759) {
    QFile Blocker(Work.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    try {
        RunMesAutoImport(Params(Work.filePath(QStringLiteral("plain/sub/run.txt")), QStringLiteral("XYZ")));
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2759);
    }
}

TEST_F(MesAutoImportTest, TheParametersAreCheckedInTheirOrder) {
    struct Case {
        const char* Name;
        QString Text;
        QString Error;
    };
    const QString Missing = Work.filePath(QStringLiteral("missing.csv"));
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
        if (Errors.Count() > 0) {
            EXPECT_EQ(Errors.Strings(0), Each.Error) << Each.Name;
        }
    }
}

TEST_F(MesAutoImportTest, TheTextSetsTheFileTheSeparatorAndTheOptions) {
    TStringList Errors;
    TQClass_QMesImport& I = Initialised(
        Params({}, QStringLiteral("GWL"),
               QStringLiteral("[DataSource]\nImportFormat=col\nGroupField0=INVID\nGroupField2=SMPDATE\n"
                              "ParameterField=PAR\nValueField=VAL\n[ImportOptions]\nUpdateRecords=1\n"
                              "SearchRecords=smpid\nUpdateType=extend\nDetailProtocol=no\nMissingSmpDate=31.02.2020\n")),
        Errors);
    ASSERT_EQ(Errors.Count(), 0) << Errors.Text().toStdString();
    EXPECT_EQ(I.ParamsImportFile(), DataFile);
    EXPECT_EQ(I.ParamsImportTable(), QStringLiteral(";"));
    EXPECT_TRUE(I.ParamsFirstLineHeader());
    EXPECT_EQ(I.DataSource().ImportFormat, TQMesImportFormat::qmipfo_ldm);
    EXPECT_EQ(I.DataSource().OptionsLDM.GroupFields.Count(), 2);
    EXPECT_EQ(I.DataSource().OptionsLDM.ValueField, QStringLiteral("VAL"));
    EXPECT_TRUE(I.RecordOptions()->AddRecords());
    EXPECT_TRUE(I.RecordOptions()->UpdateRecords());
    EXPECT_EQ(I.RecordOptions()->SearchBy(), TQMesImportRecordSearchBy::qmirsb_SmpID);
    EXPECT_EQ(I.RecordOptions()->UpdateType(), TQMesImportRecordUpdateType::qmirup_Extend);
    EXPECT_FALSE(I.ValidationOptions().DetailProtocol);
    EXPECT_FALSE(I.ValidationOptions().UseAutoDate);

    TStringList Again;
    TQClass_QMesImport& J = Initialised(Params({}, QStringLiteral("GWL"), QStringLiteral("[ImportOptions]\nUpdateType=Overwrite\n")), Again);
    EXPECT_EQ(J.RecordOptions()->UpdateType(), TQMesImportRecordUpdateType::qmirup_Replace);
    EXPECT_TRUE(J.ValidationOptions().DetailProtocol);
}

TEST_F(MesAutoImportTest, AnUnknownDatabaseNameIsALineAndSetsTheAutomationErrorCode) {
    TStringList Errors;
    TQClass_QMesImport Other;
    TQClass_Database* Db = nullptr;
    Other.InitializeFromParams(Db, QString(Params({}, QStringLiteral("GWL"))).replace(QStringLiteral("Database=Site"), QStringLiteral("Database=Elsewhere")), Errors);
    EXPECT_EQ(Db, nullptr);
    ASSERT_EQ(Errors.Count(), 1);
    EXPECT_EQ(Errors.Strings(0), GetTextFmt(2465, {QStringLiteral("Elsewhere")}));
    EXPECT_EQ(AutomationErrorCode, 6);
    EXPECT_FALSE(Errors.Text().contains(Password));
}

} // namespace
