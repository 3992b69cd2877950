// An analysis run end to end on the database systems, with the fixture kernel as the configured program: the
// result objects of a run, the summary's answer, the debug run, a missing program, failing and hanging kernels, and
// deleting the results again.
#include "analyses/KernelConfigFixture.h"
#include "analyses/KernelObjectsFixture.h"
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "editors/ServerEditorTestSupport.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <csignal>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Stores a generator with its ground models and foundations in a project, loads it back, runs it
// through ExecuteAnalyse and compares what is then in the database, the temporary folder and the
// recorded dialogs. SetUp builds the configuration and the source objects, Generator adds and
// reloads the execution, and the kernel program, whose path the build passes in as a macro,
// computes in a process of its own. Tests steer that process through environment variables and the
// dialogs through Answers. The modal handler, the configuration root and the environment are
// global to the process, so TearDown takes them back.
const QString KernelProgram = QStringLiteral(QUARVO_FIXTURE_KERNEL_PROGRAM);

// A message dialog as the handler sees it: caption, "|", the text as the dialog wraps it.
QString Dialog(const char* ACaption, const QString& AText) {
    // The handler in SetUp replaces CRLF in the label text the same way, so expected and shown
    // text compare with plain line feeds.
    return QLatin1String(ACaption) + u'|' + WrapTextLines(AText, 60).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Analysis B depends on A, while E depends on nothing: a generator with B makes one kernel run for
// two types, and adding E makes a second run. With two ground models and two foundations, B's
// series has 2 × 2 × 2 = 8 results and E has 1 × 2 × 2 = 4.
class AnalysisRunServerTest : public ServerEditorTest {
protected:
    void SetUp() override {
        ServerEditorTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns to this method without ending it, so
        // it has to be asked for before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* Type : {"Q1GRGRM", "Q1GRACTN", "Q1GRANLY", "Q1GRPANL"})
            ASSERT_TRUE(Database().OBJECTTYPE_Register(QLatin1String(Type), nullptr, {})) << Type;
        Config = CreateRoot<TQClass_Ostrel_Config>();
        FillKernelConfig(*Config);
        AddBottomDepthProperty(*Config);
        // an analysis of its own, which no other one needs
        auto* Extra = Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
        Extra->SetGUID(QStringLiteral("{E}"));
        Extra->SetName(QStringLiteral("Extra"));
        // The three analyses share one program; a test that needs another one changes it in Config
        // afterwards.
        for (const char* GUID : {"{A}", "{B}", "{E}"})
            Config->Ostrel_Analyses()->FindAnalysis(QLatin1String(GUID))->SetExecuteApplication(KernelProgram);
        // The root is handed over as a raw pointer and Config stays the owner, so it must be reset
        // before Config is destroyed.
        SetOstrelConfigRoot(Config.get());
        ASSERT_TRUE(Files.isValid());
        // The baseline is taken before a kernel runs, so matching entries that were already in the
        // temporary folder do not count as left by the test.
        TempBefore = TempEntries();
        for (const char* Name : {"Clay", "Sand"}) GroundModels << AddGroundMass(QLatin1String(Name));
        // One foundation has no sections and the other has two, so a run covers generators with
        // and without child elements.
        Foundations << AddFoundation(QStringLiteral("Pile 1"), 0) << AddFoundation(QStringLiteral("Pile 2"), 2);
        QAction = new TQAction;
        // No dialog opens: the handler records caption and text and returns the next queued
        // answer, or mrOk when Answers is empty. A dialog without a label named "Message" is
        // recorded with empty text.
        ExecModalHandler = [this](QDialog& ADialog) {
            const QLabel* Text = ADialog.findChild<QLabel*>(QStringLiteral("Message"));
            Shown << ADialog.windowTitle() + u'|' + (Text ? Text->text() : QString()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            return Answers.isEmpty() ? int(mrOk) : Answers.takeFirst();
        };
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        // The kernel inherits this environment, so a mode left set would make the kernels of the
        // following tests crash or hang too.
        qunsetenv("QUARVO_FIXTURE_KERNEL");
        qunsetenv("QUARVO_FIXTURE_KERNEL_PID");
        SetOstrelConfigRoot(nullptr);
        // The objects read from the database go before the base class tears down. Pointers from
        // Generator and Objects are invalid from here on.
        Kept.clear();
        ServerEditorTest::TearDown();
    }

    template <class T>
    QString AddKernelObject(const char* AType, const QString& AName, const std::function<void(T&)>& ASet) {
        // The qualifier is needed: inside the class the plain name finds this member template,
        // which hides the namespace function.
        return test::AddKernelObject<T>(Database(), EditorProjectID, AType, AName, ASet);
    }
    QString AddGroundMass(const QString& AName) {
        return AddKernelObject<TQClass_OstrelO_GroundMass>("Q1GRGRM", AName, [&](TQClass_OstrelO_GroundMass& AMass) {
            AMass.SetName(AName);
            auto* Unit = AMass.OstrelO_GroundUnits()->AddClassToCollection<TQClass_OstrelO_GroundUnit>();
            Unit->SetGroundType(AName);
            AMass.PrepareProperties();
        });
    }
    QString AddFoundation(const QString& AName, int ASections) {
        return AddKernelObject<TQClass_OstrelO_Foundation>(
            "Q1GRACTN", AName, [&](TQClass_OstrelO_Foundation& AFoundation) {
                AFoundation.SetName(AName);
                AFoundation.SetFoundationTypeGUID(QStringLiteral("{T}"));
                for (int i = 0; i < ASections; ++i)
                    AFoundation.SubInputPropertyValues()->AddClassToCollection<TQClass_InputPropertiesValues>();
                AFoundation.PrepareProperties();
            });
    }
    // The generator "Run" with analysis B (and A in front of it), every ground model and foundation chosen, and
    // with AExtra the independent analysis E after them; loaded whole.
    TQClass_OstrelO_AnalyseExecute* Generator(bool AExtra = false) {
        // The execution is stored first and then read back, so the tests run on the object as the
        // database returns it and not on the one filled here.
        const QString GUID =
            AddKernelObject<TQClass_OstrelO_AnalyseExecute>(
                "Q1GRANLY", QStringLiteral("Run"), [&](TQClass_OstrelO_AnalyseExecute& AExecution) {
                AExecution.SetName(QStringLiteral("Run"));
                ChooseB(AExecution);
                if (AExtra)
                    AExecution.OstrelO_Analyses()->AddClassToCollection<TQClass_OstrelO_Analyse>()->SetGUID(
                        QStringLiteral("{E}"));
                AExecution.SetGroundMassGUIDs(GroundModels.join(u','));
                AExecution.SetActionGUIDs(Foundations.join(u','));
            });
        // The type can hold several objects, so the new one is picked by its GUID. GeneratorObject
        // is set together with the returned execution, and both point into the same loaded object;
        // nullptr means that it was not found.
        for (TQClass_QuarvoObject* Object : Objects("Q1GRANLY", 1))
            if (auto* Execution = ExecutionOf(*Object); Execution && Execution->GUID() == GUID) {
                GeneratorObject = Object;
                return Execution;
            }
        return nullptr;
    }
    std::vector<TQClass_QuarvoObject*> Objects(const char* AType, int AOption) {
        // Kept owns what is read. Tests go on using the generator after further calls, so earlier
        // entries have to stay in Kept until TearDown.
        return ReadKernelObjects(Database(), EditorProjectID, AType, AOption, Kept);
    }
    int ResultCount() {
        // Option 2 selects results, where option 1 selects the sources. All three types are
        // counted, so 0 also rules out ground model or foundation results that lost their
        // analysis.
        return int(Objects("Q1GRANLY", 2).size() + Objects("Q1GRGRM", 2).size() + Objects("Q1GRACTN", 2).size());
    }
    static QString Field(TQClass_QuarvoObject& AObject, const char* AName) {
        return AObject.GENDATA_GetFieldContent(QLatin1String(AName));
    }
    // What the run left in the temporary folder since the test began.
    QStringList TempEntries() const {
        // Files and folders are both listed, so a leftover run folder shows up as well as a moved
        // result file.
        return QDir(QDir::tempPath()).entryList({QStringLiteral("QUA*")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QStringList NewTempEntries() const {
        QStringList New;
        for (const QString& Entry : TempEntries())
            if (!TempBefore.contains(Entry)) New << Entry;
        return New;
    }

    std::unique_ptr<TQClass_Ostrel_Config> Config;
    QTemporaryDir Files;
    QStringList TempBefore, GroundModels, Foundations, Shown;
    QList<int> Answers;
    // Not owned here: it points to an object held by Kept and is null until Generator has found
    // its object.
    TQClass_QuarvoObject* GeneratorObject = nullptr;
    std::vector<std::unique_ptr<TQ_Quarvo>> Kept;
};

TEST_P(AnalysisRunServerTest, ARunMakesOneResultPerVariationAndDeletingTakesThemAll) {
    TQClass_OstrelO_AnalyseExecute* Run = Generator();
    ASSERT_NE(Run, nullptr);
    ASSERT_TRUE(Run->CanExecute());
    EXPECT_FALSE(Run->HasAnalysisResults());
    TQClass_OstrelO_Analyse* B = Run->OstrelO_Analyses()->FindAnalyse(QStringLiteral("{B}"));
    // The count for B includes the type A that it needs, hence 8 and not 4.
    const int Expected = Run->GetAnalysisSerieVariationCount(B);
    ASSERT_EQ(Expected, 8) << "two types, two ground models, two foundations";
    // Asks the run to keep the kernel's files; the check of the temporary folder further down
    // relies on it.
    Run->CopyEngineResultFiles = true;
    Answers << mrNo;
    // The return value counts analyses, not results: B with A inside its series is one, although
    // eight results are stored.
    EXPECT_EQ(Run->ExecuteAnalyse(QString(), QPoint(-1, -1)), 1);
    EXPECT_EQ(Shown, QStringList({Dialog("Analysis", QStringLiteral("The analysis returned the following messages:\n\n"
                                                                    "Warnings:  8\n\nDo you want to view the messages?"))}));
    EXPECT_TRUE(Run->KernelCommandLine.startsWith(KernelProgram + QStringLiteral(" \"")));
    EXPECT_TRUE(Run->KernelCommandLine.endsWith(QStringLiteral(".xml\"")));

    // A, on which B depends, ran only inside B's series: one kernel run made results of both types
    const std::vector<TQClass_QuarvoObject*> Results = Objects("Q1GRANLY", 2);
    ASSERT_EQ(int(Results.size()), Expected);
    QStringList Types;
    std::vector<TQClass_QuarvoObject*> GroundModelResults = Objects("Q1GRGRM", 2);
    std::vector<TQClass_QuarvoObject*> FoundationResults = Objects("Q1GRACTN", 2);
    EXPECT_EQ(int(GroundModelResults.size()), Expected);
    EXPECT_EQ(int(FoundationResults.size()), Expected);
    for (TQClass_QuarvoObject* Result : Results) {
        Types << Field(*Result, "ANTYPEGUID");
        EXPECT_EQ(Field(*Result, "PARENTGUID"), Run->GUID());
        const TQClass_OstrelO_AnalyseExecute* X = ExecutionOf(*Result);
        ASSERT_NE(X, nullptr);
        EXPECT_EQ(X->KernelName(), QStringLiteral("Fixture kernel"));
        // Each analysis result must own exactly one ground model result and one foundation result.
        // A child counts when its PARENTGUID is the result's GUID and its OBJECTGUID is the source
        // that the result names, so children hung under the wrong variation leave Linked below 2.
        int Linked = 0;
        for (auto* List : {&GroundModelResults, &FoundationResults})
            for (TQClass_QuarvoObject* Child : *List)
                if (Field(*Child, "PARENTGUID") == X->GUID() &&
                    (Field(*Child, "OBJECTGUID") == X->GroundMassGUIDs() || Field(*Child, "OBJECTGUID") == X->ActionGUIDs()))
                    ++Linked;
        EXPECT_EQ(Linked, 2) << Field(*Result, "LONGNAME").toStdString();
    }
    Types.sort();
    EXPECT_EQ(Types, QStringList({"{A}", "{A}", "{A}", "{A}", "{B}", "{B}", "{B}", "{B}"}));

    // the generator keeps its messages; the kernel's files were moved into the temporary folder, its run folder
    // is gone
    EXPECT_EQ(Run->ExecuteMessage(), QStringLiteral("Fixture run"));
    // The messages are looked up in the loaded generator object, the one whose execution ran.
    const TQClass_Table* Messages = GeneratorObject->DataTables()->FindTableByDescriptor(QStringLiteral("Q1GRWAER"));
    ASSERT_NE(Messages, nullptr);
    // Eight warnings, one per result, and the single message "Fixture run" make 9 records.
    EXPECT_EQ(Messages->RecordCount(), Expected + 1);
    QStringList Left = NewTempEntries();
    // Eight per-result files and the output file make 9 entries.
    ASSERT_EQ(Left.size(), Expected + 1) << Left.join(u' ').toStdString();
    // Sorting puts the output file first, because "." comes before "_": for example "QUA1.xml"
    // sorts ahead of "QUA1_1.xml". The check below depends on this order.
    Left.sort();
    const QString Output = Left.first();
    EXPECT_TRUE(Output.endsWith(QStringLiteral(".xml"))) << Output.toStdString();
    for (const QString& Entry : Left) {
        // chopped(4) cuts ".xml", so a per-result file must carry the output file's name followed
        // by "_".
        EXPECT_TRUE(Entry == Output || Entry.startsWith(Output.chopped(4) + u'_')) << Entry.toStdString();
        QFile::remove(QDir::tempPath() + u'/' + Entry);
    }

    EXPECT_TRUE(Run->HasAnalysisResults());
    Run->DeleteAnalysisResults();
    EXPECT_FALSE(Run->HasAnalysisResults());
    EXPECT_EQ(ResultCount(), 0);
    EXPECT_EQ(Objects("Q1GRGRM", 1).size(), 2u) << "the sources stay";
}

TEST_P(AnalysisRunServerTest, ADebugRunWritesItsFilesAndAMissingProgramStopsTheRun) {
    TQClass_OstrelO_AnalyseExecute* Run = Generator();
    ASSERT_NE(Run, nullptr);
    // Only B gets the missing path while A keeps a valid program. The run still stops, since A is
    // computed inside B's series with B's program.
    const QString Missing = Files.filePath(QStringLiteral("no-kernel"));
    Config->Ostrel_Analyses()->FindAnalysis(QStringLiteral("{B}"))->SetExecuteApplication(Missing);

    // With a file name the call is a debug run: it writes the kernel input and an empty output
    // file, each with the analysis name added to "N", and starts no process. The missing program
    // therefore goes unnoticed here.
    EXPECT_EQ(Run->ExecuteAnalyse(Files.filePath(QStringLiteral("N.xml")), QPoint()), 0);
    EXPECT_EQ(QDir(Files.path()).entryList(QDir::Files), QStringList({"N_Bearing.xml", "N_Bearing_OstrelOut.xml"}));
    EXPECT_EQ(QFileInfo(Files.filePath(QStringLiteral("N_Bearing_OstrelOut.xml"))).size(), 0);
    const QStringList Lines = KernelFileElements(Files.filePath(QStringLiteral("N_Bearing.xml")));
    // Names and GUIDs are parallel lists in the same order, Bearing with {B} and settlement with
    // {A}; the kernel pairs them by position.
    EXPECT_EQ(Under(Lines, QStringLiteral("AnalysisInputData/AnalysisGenerator/parameter|name=analysisType")),
              QStringList({"AnalysisInputData/AnalysisGenerator/parameter|name=analysisType|type=enum|"
                           "variation=values|values=Bearing,settlement|valuesGUID={B},{A}"}));
    EXPECT_TRUE(Run->KernelCommandLine.isEmpty()) << "nothing started";
    EXPECT_TRUE(Shown.isEmpty());

    // Without a file name the run is a real one, and now the program is looked for; the dialog
    // comes before anything is started or stored.
    EXPECT_EQ(Run->ExecuteAnalyse(QString(), QPoint()), 0);
    EXPECT_EQ(Shown, QStringList({Dialog("Execute", "The file " + Missing + " does not exist.")}));
    EXPECT_TRUE(Run->KernelCommandLine.isEmpty());
    EXPECT_EQ(ResultCount(), 0);
    EXPECT_TRUE(NewTempEntries().isEmpty()) << NewTempEntries().join(u' ').toStdString();
}

TEST_P(AnalysisRunServerTest, AKernelThatFailsLeavesNoResultAndNoRunFolder) {
    TQClass_OstrelO_AnalyseExecute* Run = Generator();
    ASSERT_NE(Run, nullptr);
    // "partial" writes its first result file and stops before the summary
    for (const char* Mode : {"crash", "partial"}) {
        SCOPED_TRACE(Mode);
        // Set before the start, because the kernel takes its mode from the environment it
        // inherits.
        qputenv("QUARVO_FIXTURE_KERNEL", Mode);
        try {
            // Neither mode writes the output file, so reading it throws. The same execution is
            // used for both modes, which also shows that a failed run does not block the next one.
            Run->ExecuteAnalyse(QString(), QPoint());
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& E) {
            EXPECT_TRUE(E.Message.contains(QStringLiteral("Unable to open file"))) << E.Message.toStdString();
        }
        EXPECT_EQ(ResultCount(), 0);
        EXPECT_FALSE(Run->HasAnalysisResults());
        // In the "partial" mode the first per-result file already exists when the kernel stops, so
        // it has to be removed as well.
        EXPECT_TRUE(NewTempEntries().isEmpty()) << NewTempEntries().join(u' ').toStdString();
        EXPECT_EQ(QAction->UsageCnt(), 0) << "every progress level closed";
    }
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_P(AnalysisRunServerTest, ACancelEndsTheKernelAndTheNextAnalysisRuns) {
    TQClass_OstrelO_AnalyseExecute* Run = Generator(true);
    ASSERT_NE(Run, nullptr);
    const QString PidFile = Files.filePath(QStringLiteral("kernel.pid"));
    qputenv("QUARVO_FIXTURE_KERNEL", "hang");
    qputenv("QUARVO_FIXTURE_KERNEL_PID", PidFile.toUtf8());
    // A missing or unreadable pid file, or a pid of 0, gives false, so a kernel that never started
    // is not taken for one that ended.
    auto KernelGone = [&PidFile] {
        QFile File(PidFile);
        if (!File.open(QIODevice::ReadOnly)) return false;
        const int Pid = File.readAll().toInt();
        // Signal 0 sends nothing and just tests whether the process exists; ESRCH means there is
        // none. Any other error, such as a lack of permission, does not count as gone.
        return Pid > 0 && ::kill(Pid, 0) != 0 && errno == ESRCH;
    };

    // the wait ends soon after the cancel, and the kernel with it
    QElapsedTimer Clock;
    // The timer fires while ExecuteKernel waits, so that wait has to process events.
    QTimer::singleShot(300, [] { ProgressCancelled = true; });
    Clock.start();
    // The file "in.xml" is never created: in the "hang" mode the kernel loops before it looks at
    // its argument.
    Run->ExecuteKernel(KernelProgram, Files.filePath(QStringLiteral("in.xml")), 1);
    // The cancel comes after 300 ms, which leaves one second to end the process.
    EXPECT_LT(Clock.elapsed(), 1300);
    EXPECT_TRUE(KernelGone());
    EXPECT_EQ(Run->KernelCommandLine, KernelProgram + QStringLiteral(" \"") + Files.filePath(QStringLiteral("in.xml")) +
                                          u'"');
    ProgressCancelled = false;

    // in a run, B's kernel hangs and is cancelled; the next analysis E starts a new outermost progress level, which
    // clears the cancel flag, and reads its 4 results (2 ground models × 2 foundations)
    ProgressWindowEnabled = true;
    // Cancel and mode change belong together: B's kernel copied the environment at its start and
    // keeps hanging until it is ended, while E's kernel, started later, inherits no mode and
    // computes normally.
    QTimer::singleShot(500, [] {
        ProgressCancelled = true;
        qunsetenv("QUARVO_FIXTURE_KERNEL");
    });
    Answers << mrYes;
    // The cancelled B still counts as an analysis, so the result is 2 although only E stores
    // results.
    EXPECT_EQ(Run->ExecuteAnalyse(QString(), QPoint()), 2);
    const std::vector<TQClass_QuarvoObject*> Results = Objects("Q1GRANLY", 2);
    ASSERT_EQ(Results.size(), 4u);
    for (TQClass_QuarvoObject* Result : Results) EXPECT_EQ(Field(*Result, "ANTYPEGUID"), QStringLiteral("{E}"));
    EXPECT_EQ(Shown, QStringList({Dialog("Analysis", QStringLiteral("The analysis returned the following messages:\n\n"
                                                                    "Warnings:  4\n\nDo you want to view the messages?"))}));
    EXPECT_TRUE(NewTempEntries().isEmpty()) << NewTempEntries().join(u' ').toStdString();

    // deleting the generator deletes its results
    CreateRoot<TQClass_DBData_Object>()->OBJECT_Delete(Database(), EditorProjectID, GeneratorObject->ObjectID(), {});
    EXPECT_EQ(ResultCount(), 0);
}

// Each test runs once per database, and the parameter itself becomes the last part of the test
// name, for example ".../SQLite".
INSTANTIATE_TEST_SUITE_P(Databases, AnalysisRunServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

} // namespace
} // namespace quarvo::test
