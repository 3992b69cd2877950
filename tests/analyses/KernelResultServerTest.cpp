// The kernel's result files read into result objects of a project database on the four database systems: the
// analysis, ground-model and foundation results with their links, values, norms, kernel data, coordinates, data
// sequences and X-Y tables; a file without analysis type leaves nothing of itself behind.
#include "analyses/KernelConfigFixture.h"
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "base/EQuarvoError.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/ServerEditorTestSupport.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "platform/DateTime.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Runs the kernel's result reader against a real project database and checks what can be loaded
// back from it. A test writes a generator object, loads it again, puts the fixture files into a
// temporary folder and calls ReadExecuteResults on the generator's class data; the result objects
// are then read by type with option 2, while generators are read with option 1. The configuration
// is shared through SetOstrelConfigRoot, so it has to be filled before any object is written and
// must stay alive until TearDown clears the root. Objects that were read are owned by the fixture,
// and the tests hold plain pointers to them.
class KernelResultServerTest : public ServerEditorTest {
protected:
    void SetUp() override {
        ServerEditorTest::SetUp();
        // Returning from the base SetUp does not end this one. After a skip or a fatal failure
        // there may be no database to register types in, so nothing more is done.
        if (IsSkipped() || HasFatalFailure()) return;
        // These are the object types the tests write or read back: ground models, foundations,
        // analyses and post-processing analyses.
        for (const char* Type : {"Q1GRGRM", "Q1GRACTN", "Q1GRANLY", "Q1GRPANL"})
            ASSERT_TRUE(Database().OBJECTTYPE_Register(QLatin1String(Type), nullptr, {})) << Type;
        Config = CreateRoot<TQClass_Ostrel_Config>();
        FillKernelConfig(*Config);
        // the bottom of a ground unit, which every new unit needs
        auto* Bottom = Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
        Bottom->SetPVString(1, OstrelBottomDepthGUID);
        Bottom->SetMacroName(QStringLiteral("GMM_ZBOT"));
        Bottom->SetPropertyType(TInputPropertyType::iptp_numeric);
        Bottom->NumericDefinitions()->SetPVString(1, QStringLiteral("m"));
        Bottom->NumericDefinitions()->SetPVByte(2, 2);
        Bottom->NumericDefinitions()->SetPVReal(4, 1000);
        auto* Unit = Config->Ostrel_UnitConfig()->OstrelUnits()->AddClassToCollection<TQClass_Ostrel_Unit>();
        // The load read from the first result file is expected to carry this GUID along with its
        // value 250.5.
        Unit->SetPVString(1, QStringLiteral("{KN}"));
        Unit->SetPVString(3, QStringLiteral("kN"));
        auto* Translation = Config->Ostrel_Analyses()
                                ->FindAnalysis(QStringLiteral("{B}"))
                                ->GetParameterTranslations()
                                ->AddClassToCollection<TQClass_Ostrel_ParameterTranslation>();
        Translation->SetXMLName(QStringLiteral("depth1"));
        Translation->SetDisplayName(QStringLiteral("Depth below pile"));
        // a second norm of B's model, not a default one
        auto* Strict = Config->Ostrel_Analyses()
                           ->FindAnalysis(QStringLiteral("{B}"))
                           ->GetModels()
                           ->FindModel(QStringLiteral("{MB}"))
                           ->Ostrel_Norms()
                           ->AddClassToCollection<TQClass_Ostrel_Analyse_Norm>();
        // Because this norm is not a default, finding {NS} in the result proves that the file's
        // choice was applied and not the model's preset.
        Strict->SetGUID(QStringLiteral("{NS}"));
        Strict->SetName(QStringLiteral("Strict"));
        Strict->SetXMLName(QStringLiteral("nstrict"));
        Strict->Foundations()->AddClassToCollection<TQClass_Ostrel_Analyse_FD_Type>()->SetFoundationTypeGUID(
            QStringLiteral("{T}"));
        // The root is a plain pointer to the fixture's configuration, which keeps the ownership.
        SetOstrelConfigRoot(Config.get());
        ASSERT_TRUE(Files.isValid());
    }
    void TearDown() override {
        // The root is cleared while Config still exists, since the fixture's members are destroyed
        // after TearDown. TearDown also runs after a skipped SetUp, where clearing does no harm.
        SetOstrelConfigRoot(nullptr);
        ServerEditorTest::TearDown();
    }

    // A new kernel object of the type whose class data the setter fills; the GUID of its class data.
    template <class T>
    QString AddKernelObject(const char* AType, const std::function<void(T&)>& ASet,
                            const std::function<void(TQClass_QuarvoObject&)>& AGeneral = {}) {
        QString GUID;
        WriteNewObject(Database(), EditorProjectID, QLatin1String(AType),
                       [&](TQClass_QuarvoObject& AObject) {
                           TQClass_Table* ClassTable = AObject.GENDATA_GetQuarvoClassTable();
                           auto* Data = dynamic_cast<T*>(ClassTable->TableClassData());
                           // ASSERT leaves just this lambda, not AddKernelObject. The test is
                           // marked as failed, but the function still goes on and returns a GUID
                           // that was never filled.
                           ASSERT_NE(Data, nullptr);
                           ASet(*Data);
                           // ASet writes into the class data directly, so the table's data is
                           // marked as updated by hand before the object is stored.
                           ClassTable->TableData()->WasUpdateC = true;
                           // The GUID is taken after ASet has run, so it is the one the object is
                           // stored with even if the setter changes it.
                           GUID = Data->GUID();
                           // The default is an empty std::function, and calling that would throw.
                           if (AGeneral) AGeneral(AObject);
                       },
                       {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        return GUID;
    }
    // The generator "Run" with analysis B, loaded whole.
    TQClass_QuarvoObject* Generator() {
        // The object is written first and then read back, so the tests run the reader on an object
        // as the database returns it, not on the one built in memory.
        AddKernelObject<TQClass_OstrelO_AnalyseExecute>("Q1GRANLY", [](TQClass_OstrelO_AnalyseExecute& AExecution) {
            AExecution.SetName(QStringLiteral("Run"));
            ChooseB(AExecution);
        });
        const std::vector<TQClass_QuarvoObject*> Found = Objects("Q1GRANLY", 1);
        // Null tells the caller that nothing could be read back; the tests assert on it before
        // they use the object.
        return Found.empty() ? nullptr : Found.front();
    }
    // The kernel objects of the type and option in the project, loaded whole, ordered by long name; the test keeps
    // them.
    std::vector<TQClass_QuarvoObject*> Objects(const char* AType, int AOption) {
        std::vector<std::unique_ptr<TQ_Quarvo>> Read;
        // AOption separates the two roles that share an object type: 1 gives the generators, 2 the
        // results stored by a run.
        CreateRoot<TQClass_DBData_Object>()->OSTREL_ReadObjects(Database(), EditorProjectID, QLatin1String(AType), Read,
                                                                AOption, QString(), true);
        std::vector<TQClass_QuarvoObject*> Result;
        for (auto& Object : Read) {
            if (auto* Site = dynamic_cast<TQClass_QuarvoObject*>(Object.get())) Result.push_back(Site);
            // Moving the unique_ptr does not move the object, so the pointers in Result stay valid
            // while Kept grows with later calls. An object of another class is kept as well but
            // not returned.
            Kept.push_back(std::move(Object));
        }
        return Result;
    }
    template <class T> static T* ClassData(const TQClass_QuarvoObject& AObject) {
        // The cast gives null when the object's class data is of another type, so a wrong object
        // type shows up as a null pointer.
        return dynamic_cast<T*>(AObject.GENDATA_GetQuarvoClassTable()->TableClassData());
    }
    static QString Field(TQClass_QuarvoObject& AObject, const char* AName) {
        return AObject.GENDATA_GetFieldContent(QLatin1String(AName));
    }
    // The fixture folder's files copied into the test's folder, "{SOURCE-GM}" replaced by the GUID.
    QString CopyFixtures(const char* AFolder, const QStringList& ANames, const QString& ASource = QString()) {
        for (const QString& Name : ANames) {
            QFile In(FixturePath(QStringLiteral("analyses/") + QLatin1String(AFolder) + u'/' + Name));
            EXPECT_TRUE(In.open(QIODevice::ReadOnly));
            QByteArray Bytes = In.readAll();
            // The GUID of the source ground model is created anew in each run, so the fixture
            // holds a placeholder that is filled in here. Files without the placeholder are copied
            // unchanged.
            Bytes.replace("{SOURCE-GM}", ASource.toUtf8());
            // Opening for writing truncates an existing file, and Out is closed at the end of each
            // pass, so the bytes are on disk before the reader opens the file.
            QFile Out(Files.filePath(Name));
            EXPECT_TRUE(Out.open(QIODevice::WriteOnly));
            Out.write(Bytes);
        }
        return Files.filePath(QStringLiteral("run.xml"));
    }

    std::unique_ptr<TQClass_Ostrel_Config> Config;
    QTemporaryDir Files;
    // Declared last and therefore destroyed first, so the loaded objects go before the
    // configuration they were read with.
    std::vector<std::unique_ptr<TQ_Quarvo>> Kept;
};

// Three numbered files are read in one run. The first two become objects and the third raises an
// error, so the test checks both that earlier results survive the exception and that the failing
// file adds no object.
TEST_P(KernelResultServerTest, ResultsBecomeLinkedObjectsAndAFileWithoutAnalysisTypeLeavesNothing) {
    // This ground model exists before the run. The result files refer to it by GUID, and its
    // coordinates are expected on the results further down.
    const QString Source = AddKernelObject<TQClass_OstrelO_GroundMass>(
        "Q1GRGRM", [](TQClass_OstrelO_GroundMass& AMass) { AMass.SetName(QStringLiteral("Clay site")); },
        [](TQClass_QuarvoObject& AObject) {
            AObject.GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("3500123.25"), true);
            AObject.GENDATA_SetFieldContent(QStringLiteral("LATITUDE"), QStringLiteral("53.54321"), true);
        });
    TQClass_QuarvoObject* Object = Generator();
    ASSERT_NE(Object, nullptr);
    TQClass_OstrelO_AnalyseExecute* Run = ClassData<TQClass_OstrelO_AnalyseExecute>(*Object);
    ASSERT_NE(Run, nullptr);
    // With moving switched on, a file's place shows how far it got: in the temporary folder when
    // it was finished, still beside the summary when it failed.
    Run->CopyEngineResultFiles = true;
    Run->CurrentMaxResults = 3;
    const QString Summary = CopyFixtures("results", {"run.xml", "run_1.xml", "run_2.xml", "run_3.xml"}, Source);
    try {
        Run->ReadExecuteResults(Summary, false);
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        // The message has to name the file that failed, not the summary that was passed in.
        EXPECT_EQ(E.Message, QStringLiteral("The result file '%1' does not contain the information (GUID) of the "
                                            "analysis type.")
                                 .arg(Files.filePath(QStringLiteral("run_3.xml"))));
    }
    // The counts equal those of the summary read alone in the test without a database, so they
    // survive the exception and the result files add nothing to them.
    EXPECT_EQ(Run->FCurrentErrors, 2);
    EXPECT_EQ(Run->FCurrentWarnings, 3);
    // the first two files went into the temporary folder, the failing one stays
    for (const char* Moved : {"run_1.xml", "run_2.xml"}) {
        EXPECT_TRUE(QFile::exists(QDir::tempPath() + u'/' + QLatin1String(Moved))) << Moved;
        // The temporary folder is shared with other tests that expect these names to be absent, so
        // the moved files are removed at once.
        QFile::remove(QDir::tempPath() + u'/' + QLatin1String(Moved));
    }
    EXPECT_TRUE(QFile::exists(Files.filePath(QStringLiteral("run_3.xml"))));

    // the results of files 1 and 2; none of file 3
    const std::vector<TQClass_QuarvoObject*> Analyses = Objects("Q1GRANLY", 2);
    const std::vector<TQClass_QuarvoObject*> GroundModels = Objects("Q1GRGRM", 2);
    const std::vector<TQClass_QuarvoObject*> Foundations = Objects("Q1GRACTN", 2);
    // The sizes are asserted first, as the lines below index into these vectors.
    ASSERT_EQ(Analyses.size(), 2u);
    ASSERT_EQ(GroundModels.size(), 2u);
    ASSERT_EQ(Foundations.size(), 1u);

    // ordered by long name: "Bearing - Pile 1" (file 1), "Bearing 2" (file 2, named by its name)
    TQClass_QuarvoObject& First = *Analyses[0];
    EXPECT_EQ(Field(First, "LONGNAME"), QStringLiteral("Bearing - Pile 1"));
    EXPECT_EQ(Field(*Analyses[1], "LONGNAME"), QStringLiteral("Bearing 2"));
    EXPECT_EQ(Field(*Analyses[1], "RESOBJNAME"), QStringLiteral("Bearing 2"));
    EXPECT_EQ(Field(First, "RESOBJNAME"), QStringLiteral("Bearing - Pile 1"));
    // The result points to its generator through the parent GUID, just as the ground-model and
    // foundation results point to this analysis result below.
    EXPECT_EQ(Field(First, "PARENTGUID"), Run->GUID());
    EXPECT_EQ(Field(First, "ANTYPEGUID"), QStringLiteral("{B}"));
    auto* X = ClassData<TQClass_OstrelO_AnalyseExecute>(First);
    ASSERT_NE(X, nullptr);
    // Generator and result share one class, and this tells them apart.
    EXPECT_FALSE(X->IsGenerator());
    // The run's own name "Bearing 1" is distinct from the object's long name "Bearing - Pile 1",
    // and both have to arrive.
    EXPECT_EQ(X->Name(), QStringLiteral("Bearing 1"));
    EXPECT_EQ(X->VariationName(), QStringLiteral("1"));
    EXPECT_EQ(X->FullName(), QStringLiteral("Bearing, pile 1, clay"));
    EXPECT_EQ(X->KernelName(), QStringLiteral("Fixture kernel"));
    EXPECT_EQ(X->KernelVersion(), QStringLiteral("1.4"));
    // Date and time are kept in one number, so the two encoded parts are added.
    EXPECT_DOUBLE_EQ(X->KernelRun(), EncodeDate(2026, 12, 31) + EncodeTime(23, 15, 7, 0));
    EXPECT_EQ(X->ExecuteMessage(), QStringLiteral("Variation 1 done"));
    const TQClass_InputPropertyValue* Load = X->InputPropertiesValues()->GetPropertyValueByGUID(QStringLiteral("{P1}"));
    ASSERT_NE(Load, nullptr);
    EXPECT_EQ(Load->InputValue(), QStringLiteral("250.5"));
    EXPECT_EQ(Load->OstrelUnitGUID(), QStringLiteral("{KN}"));
    EXPECT_EQ(X->InputPropertiesValues()->Count(), 1) << "an unknown input property is passed over";
    // the generator's analyses A and B; the model of B chose its norm by a value in other letter case
    ASSERT_EQ(X->OstrelO_Analyses()->Count(), 2);
    const TQClass_OstrelO_Analyse* B = X->OstrelO_Analyses()->FindAnalyse(QStringLiteral("{B}"));
    ASSERT_NE(B, nullptr);
    ASSERT_EQ(B->ModelNorms()->Count(), 1);
    EXPECT_EQ(B->ModelNorms()->ModelNorm(0)->ModelGUID(), QStringLiteral("{MB}"));
    // The whole text is compared, so the chosen norm has to stand alone, without a default norm
    // beside it.
    EXPECT_EQ(B->ModelNorms()->ModelNorm(0)->NormGUIDs(), QStringLiteral("{NS}"));

    // the ground-model and foundation results of file 1, linked both ways
    TQClass_QuarvoObject* Model = nullptr;
    for (TQClass_QuarvoObject* GM : GroundModels)
        if (Field(*GM, "RESOBJNAME") == QLatin1String("Clay 2")) Model = GM;
    ASSERT_NE(Model, nullptr);
    auto* M = ClassData<TQClass_OstrelO_GroundMass>(*Model);
    auto* F = ClassData<TQClass_OstrelO_Foundation>(*Foundations[0]);
    ASSERT_TRUE(M && F);
    // GroundMassGUIDs and ActionGUIDs are compared as whole strings: the analysis links exactly
    // one ground model and one foundation, and neither the source model nor the result of file 2
    // is in the list.
    EXPECT_EQ(X->GroundMassGUIDs(), M->GUID());
    EXPECT_EQ(X->ActionGUIDs(), F->GUID());
    EXPECT_EQ(Field(*Model, "PARENTGUID"), X->GUID());
    EXPECT_EQ(Field(*Foundations[0], "PARENTGUID"), X->GUID());
    // This is the same option value that Objects was asked for, read here from the stored field.
    EXPECT_EQ(Field(*Model, "OBJECTOPT"), QStringLiteral("2"));
    EXPECT_EQ(M->Name(), QStringLiteral("Clay"));
    EXPECT_EQ(M->FullName(), QStringLiteral("Clay over sand"));
    ASSERT_EQ(M->OstrelO_GroundUnits()->Count(), 2);
    const TQClass_OstrelO_GroundUnit* Top = M->OstrelO_GroundUnits()->Unit(0);
    EXPECT_DOUBLE_EQ(Top->Bottom(), 3.5);
    EXPECT_EQ(Top->GroundType(), QStringLiteral("Clay"));
    EXPECT_EQ(M->OstrelO_GroundUnits()->Unit(1)->GroundType(), QStringLiteral("Sand"))
        << "a bottom that is no number leaves the unit as far as it got";
    EXPECT_EQ(F->Name(), QStringLiteral("Pile 1"));
    EXPECT_EQ(F->FoundationTypeGUID(), QStringLiteral("{T}"));
    ASSERT_EQ(F->SubInputPropertyValues()->Count(), 1);
    // the source ground model's coordinates on all three objects of file 1
    for (TQClass_QuarvoObject* Result : {&First, Model, Foundations[0]})
        EXPECT_EQ(Field(*Result, "XCOORD").toDouble(), 3500123.25) << Field(*Result, "LONGNAME");

    // the data sequence of file 1 with its depth caption; the X-Y table
    CreateRoot<TQClass_DBData_Object>()->OBJECT_CheckLoadDataSeqData(Database(), First);
    const TQClass_Table* Qc = First.DATASEQ_FindTableByName(QStringLiteral("qc [MPa]"));
    ASSERT_NE(Qc, nullptr);
    ASSERT_EQ(Qc->RecordCount(), 2);
    // Field 3 is the depth and field 4 the value. The depth is compared as a number, so a form
    // such as "1.250" passes too.
    EXPECT_DOUBLE_EQ(Qc->GetRecord(1)->GetValue(3).toDouble(), 1.25);
    EXPECT_EQ(Qc->GetRecord(1)->GetValue(4), QStringLiteral("2.5"));
    QString Descriptor;
    // The depth caption comes from the translation registered in SetUp and has to survive storing
    // and loading.
    ASSERT_TRUE(First.DATASEQ_IsRegistered(QStringLiteral("qc [MPa]"), Descriptor));
    EXPECT_EQ(First.DATASEQ_GetUniplotParamDescription(Descriptor),
              QStringLiteral("OstrelDepthName:Depth below pile [m]"));
    auto* XY =
        dynamic_cast<TQClass_DynamicMeasurementData*>(First.TABLES_FindTableClassData(QStringLiteral("Q1GRDYDA"), 897));
    ASSERT_NE(XY, nullptr);
    const TQClass_Table* Curve = XY->FindTable(QStringLiteral("CURVE"));
    ASSERT_NE(Curve, nullptr);
    EXPECT_EQ(Curve->RecordCount(), 2);
    // Field 1 is the label column, following the settlement in field 0.
    EXPECT_EQ(Curve->GetRecord(0)->GetValue(1), QStringLiteral("first"));
}

// The plain files carry neither ground model nor foundation. The analysis results are stored all
// the same, and their link lists stay empty.
TEST_P(KernelResultServerTest, OnlyFollowingFilesAreReadAndAResultWithoutModelsHasNoLinks) {
    TQClass_QuarvoObject* Object = Generator();
    ASSERT_NE(Object, nullptr);
    TQClass_OstrelO_AnalyseExecute* Run = ClassData<TQClass_OstrelO_AnalyseExecute>(*Object);
    const QString Summary = CopyFixtures("plain", {"run.xml", "run_1.xml", "run_2.xml", "run_4.xml"});
    Run->ReadExecuteResults(Summary, false);
    // run_3.xml is missing, so reading ends after the second file and run_4.xml is left untouched.
    EXPECT_EQ(QDir(Files.path()).entryList(QDir::Files), QStringList({"run.xml", "run_4.xml"}));
    const std::vector<TQClass_QuarvoObject*> Analyses = Objects("Q1GRANLY", 2);
    ASSERT_EQ(Analyses.size(), 2u);
    EXPECT_TRUE(Objects("Q1GRGRM", 2).empty());
    EXPECT_TRUE(Objects("Q1GRACTN", 2).empty());
    for (TQClass_QuarvoObject* Result : Analyses) {
        const auto* X = ClassData<TQClass_OstrelO_AnalyseExecute>(*Result);
        ASSERT_NE(X, nullptr);
        EXPECT_TRUE(X->GroundMassGUIDs().isEmpty());
        EXPECT_TRUE(X->ActionGUIDs().isEmpty());
        // The type comes from the result file: a generator made in the same way gave results of
        // type {B} in the test above.
        EXPECT_EQ(Field(*Result, "ANTYPEGUID"), QStringLiteral("{A}"));
    }
    EXPECT_EQ(Field(*Analyses[0], "LONGNAME"), QStringLiteral("Settlement 1"));
}

TEST_P(KernelResultServerTest, APostProcessingRunReadsItsOwnAnalysisElementAndType) {
    AddKernelObject<TQClass_OstrelO_AnalyseExecute>(
        "Q1GRPANL", [](TQClass_OstrelO_AnalyseExecute& AExecution) { AExecution.SetName(QStringLiteral("Sums")); });
    // Generator() is of no use here, since it is bound to the other object type and chooses
    // analysis B.
    const std::vector<TQClass_QuarvoObject*> Generators = Objects("Q1GRPANL", 1);
    ASSERT_EQ(Generators.size(), 1u);
    TQClass_OstrelO_AnalyseExecute* Run = ClassData<TQClass_OstrelO_AnalyseExecute>(*Generators[0]);
    // Nothing in the set-up sets the process type, so it has to follow from the object type. It is
    // asserted first because the reading below depends on it.
    ASSERT_EQ(Run->AnalysisProcessType(), oanltp_postprocessing);
    Run->ReadExecuteResults(CopyFixtures("post", {"run.xml", "run_1.xml"}), false);
    const std::vector<TQClass_QuarvoObject*> Results = Objects("Q1GRPANL", 2);
    ASSERT_EQ(Results.size(), 1u);
    // The result is stored under the post-processing type of its generator, and none may turn up
    // among the ordinary analyses.
    EXPECT_TRUE(Objects("Q1GRANLY", 2).empty());
    EXPECT_EQ(Field(*Results[0], "ANTYPEGUID"), QStringLiteral("{PP}"));
    EXPECT_EQ(Field(*Results[0], "LONGNAME"), QStringLiteral("Sum of bearings"));
    EXPECT_EQ(ClassData<TQClass_OstrelO_AnalyseExecute>(*Results[0])->Name(), QStringLiteral("Sum 1"));
}

// The parameter is also used as the test name's suffix, so a failure shows its database system.
// These names have to be unique and free of characters that are not allowed in test names.
INSTANTIATE_TEST_SUITE_P(Databases, KernelResultServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

} // namespace
} // namespace quarvo::test
