// The analysis execution over a project database on the four database systems: ground models and foundations saved
// as site objects of the project, chosen by the execution, counted and written into the kernel's input file; results
// of an analysis chosen for a post-processing execution through its dialog.
#include "analyses/KernelConfigFixture.h"
#include "analyses/OstrelInputFile.h"
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/ui/TDlgOstrelSelectAnalysisResults.h"
#include "database/QDO_SQLText.h"
#include "editors/ServerEditorTestSupport.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "tables/TQClass_TableData.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The count starts at -1 because the view's own root node is the topmost parent: a top node has
// one ancestor and gets 0. In the dialog below that makes site 0, project 1, generator 2, analysis
// type 3 and result 4.
int Level(const TQuarvoCxTreeListNode* ANode) {
    int Depth = -1;
    for (const TQuarvoCxTreeListNode* N = ANode->Parent(); N; N = N->Parent()) ++Depth;
    return Depth;
}

class KernelServerTest : public ServerEditorTest {
protected:
    void SetUp() override {
        ServerEditorTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves just that function, so it has to be
        // asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // The types have to be known to the database before a test saves an object of one of them.
        for (const char* Type : {"Q1GRGRM", "Q1GRACTN", "Q1GRANLY", "Q1GRPANL"})
            ASSERT_TRUE(Database().OBJECTTYPE_Register(QLatin1String(Type), nullptr, {})) << Type;
        Config = CreateRoot<TQClass_Ostrel_Config>();
        FillKernelConfig(*Config);
        // The global root gets a plain pointer while the fixture keeps ownership, so the
        // configuration has to outlive each use of that root.
        SetOstrelConfigRoot(Config.get());
    }
    void TearDown() override {
        // Cleared before the base tears down and before the member Config is destroyed, so that no
        // later code reaches a configuration that is gone. TearDown also runs after a skipped
        // SetUp.
        SetOstrelConfigRoot(nullptr);
        ServerEditorTest::TearDown();
    }

    // A new kernel object of the type whose class data the setter fills; the GUID of its class data.
    template <class T>
    QString AddKernelObject(const char* AType, const QString& AName, const std::function<void(T&)>& ASet,
                            const std::function<void(TQClass_QuarvoObject&)>& AGeneral = {}) {
        // Filled from inside the callback. If the class data has another type, the ASSERT there
        // leaves just the lambda, and the caller gets an empty GUID along with the recorded
        // failure.
        QString GUID;
        WriteNewObject(
            Database(), EditorProjectID, QLatin1String(AType),
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), AName, true);
                TQClass_Table* ClassTable = AObject.GENDATA_GetQuarvoClassTable();
                auto* Data = dynamic_cast<T*>(ClassTable->TableClassData());
                ASSERT_NE(Data, nullptr);
                ASet(*Data);
                // as the editor marks a changed class data
                ClassTable->TableData()->WasUpdateC = true;
                GUID = Data->GUID();
                // The general fields come last, after the class data is set and marked. An empty
                // function, the default, is passed over.
                if (AGeneral) AGeneral(AObject);
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        return GUID;
    }
    // The name goes into the object's LONGNAME and into the class data. The returned GUID is that
    // of the class data, which is what an execution lists in its ground mass GUIDs.
    QString AddGroundMass(const QString& AName) {
        return AddKernelObject<TQClass_OstrelO_GroundMass>("Q1GRGRM", AName, [&](TQClass_OstrelO_GroundMass& AMass) {
            AMass.SetName(AName);
            ChooseAnalyses(AMass.OstrelO_Analyses());
        });
    }
    QString AddFoundation(const QString& AName, int ASections, bool AUsable) {
        return AddKernelObject<TQClass_OstrelO_Foundation>(
            "Q1GRACTN", AName, [&](TQClass_OstrelO_Foundation& AFoundation) {
                AFoundation.SetName(AName);
                AFoundation.SetFoundationTypeGUID(QStringLiteral("{T}"));
                // Each entry added here becomes one SectionGenerator element in the input file, so
                // ASections 2 gives two of them and 0 gives none.
                for (int i = 0; i < ASections; ++i)
                    AFoundation.SubInputPropertyValues()->AddClassToCollection<TQClass_InputPropertiesValues>();
                // A foundation without chosen analyses cannot be used by an execution:
                // PrepareInputAction takes its GUID out of the list.
                if (AUsable) ChooseAnalyses(AFoundation.OstrelO_Analyses());
                AFoundation.PrepareProperties();
            });
    }
    static void ChooseAnalyses(TQClass_OstrelO_Analyses* AList) {
        auto* Added = AList->AddClassToCollection<TQClass_OstrelO_Analyse>();
        // The GUID has to be set before the next call, which treats the entry as one the user has
        // just added and needs to know which analysis it is.
        Added->SetGUID(QStringLiteral("{B}"));
        Added->AfterNewUserCollectionItem();
    }
    // The saved object of the type with the class data's GUID, loaded whole.
    std::unique_ptr<TQClass_QuarvoObject> Loaded(const char* AType, const QString& AGUID) {
        std::vector<std::unique_ptr<TQ_Quarvo>> Objects;
        // The reader is a temporary that ends with this statement; the loaded objects live on in
        // the vector.
        CreateRoot<TQClass_DBData_Object>()->OSTREL_ReadObjects(Database(), QString(), QLatin1String(AType), Objects,
                                                                0, AGUID, true);
        // The type is tested before ownership is moved, so an object of another type is still
        // destroyed by the vector and the caller gets null. After this test the static_cast below
        // is valid.
        if (Objects.empty() || !dynamic_cast<TQClass_QuarvoObject*>(Objects.front().get())) return nullptr;
        return std::unique_ptr<TQClass_QuarvoObject>(static_cast<TQClass_QuarvoObject*>(Objects.front().release()));
    }
    // The pointer leads into the class table of AObject, so callers keep the object alive while
    // they use the execution. It is null when the class data has another type.
    static TQClass_OstrelO_AnalyseExecute* ExecutionOf(TQClass_QuarvoObject& AObject) {
        return dynamic_cast<TQClass_OstrelO_AnalyseExecute*>(AObject.GENDATA_GetQuarvoClassTable()->TableClassData());
    }

    std::unique_ptr<TQClass_Ostrel_Config> Config;
    // Holds the written input files and is removed together with the fixture, so each test starts
    // with an empty folder.
    QTemporaryDir Files;
};

TEST_P(KernelServerTest, TheGeneratorCombinesTheProjectsGroundModelsAndFoundations) {
    const QString GM1 = AddGroundMass(QStringLiteral("Clay"));
    const QString GM2 = AddGroundMass(QStringLiteral("Sand"));
    const QString F1 = AddFoundation(QStringLiteral("Pile 1"), 0, true);
    const QString F2 = AddFoundation(QStringLiteral("Pile 2"), 2, true);
    const QString F3 = AddFoundation(QStringLiteral("Pile 3"), 0, false);
    const QString Generator = AddKernelObject<TQClass_OstrelO_AnalyseExecute>(
        "Q1GRANLY", QStringLiteral("Run"), [&](TQClass_OstrelO_AnalyseExecute& AExecution) {
            AExecution.SetName(QStringLiteral("Run"));
            ChooseB(AExecution);
            // Both lists differ from the order of creation, so the checks below can tell the order
            // of the list from that of the database: Sand has to come before Clay.
            AExecution.SetGroundMassGUIDs(GM2 + u',' + GM1);
            AExecution.SetActionGUIDs(F3 + u',' + F1 + u',' + F2);
        });
    // Read back from the database, so everything below works on what was really saved and not on
    // the object that was filled above.
    std::unique_ptr<TQClass_QuarvoObject> Object = Loaded("Q1GRANLY", Generator);
    ASSERT_NE(Object, nullptr);
    TQClass_OstrelO_AnalyseExecute* Execution = ExecutionOf(*Object);
    ASSERT_NE(Execution, nullptr);
    EXPECT_TRUE(Execution->IsGenerator());
    EXPECT_EQ(Execution->ParentProjectID(), EditorProjectID);

    // the foundation the analyses cannot use leaves the choice; the others keep their order
    Execution->PrepareInputAction();
    EXPECT_EQ(Execution->ActionGUIDs(), F1 + u',' + F2);
    EXPECT_EQ(Execution->InputActionGUIDS()->InputValue(), QStringLiteral("Pile 1,Pile 2"));
    EXPECT_EQ(Execution->InputActionGUIDS()->VariationType(), TInputPropertyVariationType::ipnt_list);
    Execution->PrepareInputGroundMass();
    EXPECT_EQ(Execution->InputGroundMassGUIDS()->InputValue(), QStringLiteral("Sand,Clay"));

    // each analysis: 1 value × 1 norm × (1 + 1) ground models × (1 + 1) foundations
    EXPECT_EQ(Execution->VariationCountRefreshed(), QStringLiteral("4 + 4 = 8"));
    TQClass_OstrelO_Analyse* B = Execution->OstrelO_Analyses()->FindAnalyse(QStringLiteral("{B}"));
    // The series of B also runs A, on which B depends, so it counts both summands: 4 for B and 4
    // for A.
    EXPECT_EQ(Execution->GetAnalysisSerieVariationCount(B), 8);

    const QString File = Files.filePath(QStringLiteral("B.xml"));
    WriteInputFile(*Execution, &Database(), B, File, Files.filePath(QStringLiteral("B_OstrelOut.xml")));
    const QStringList Lines = KernelFileElements(File);
    ASSERT_FALSE(Lines.isEmpty());
    EXPECT_EQ(Lines.first(), QStringLiteral("AnalysisInputData|version=3.0|output-filename=") +
                                 Files.filePath(QStringLiteral("B_OstrelOut.xml")));
    // The analysis the file is written for comes first, followed by the one it depends on.
    EXPECT_EQ(Under(Lines, QStringLiteral("AnalysisInputData/AnalysisGenerator/parameter|name=analysisType")),
              QStringList({"AnalysisInputData/AnalysisGenerator/parameter|name=analysisType|type=enum|"
                           "variation=values|values=Bearing,settlement|valuesGUID={B},{A}"}));
    // The prefix matches the model parameters {MB} and {MA}, one for each analysis type of the
    // series.
    EXPECT_EQ(Under(Lines, QStringLiteral("AnalysisInputData/AnalysisGenerator/parameter|guid={M")).size(), 2);
    EXPECT_EQ(Under(Lines, QStringLiteral("AnalysisInputData/GroundmassModelGenerators/GroundmassModelGenerator|")),
              QStringList({"AnalysisInputData/GroundmassModelGenerators/GroundmassModelGenerator|use-in-object-ids=yes|"
                           "name=Sand|guid=" + GM2,
                           "AnalysisInputData/GroundmassModelGenerators/GroundmassModelGenerator|use-in-object-ids=yes|"
                           "name=Clay|guid=" + GM1}));
    // The closing bar ends the element name at its first attribute. Without it the nested
    // SectionGenerator lines, whose paths go on with a slash, would be found as well.
    EXPECT_EQ(Under(Lines, QStringLiteral("AnalysisInputData/ActionGenerators/ActionGenerator|")),
              QStringList({"AnalysisInputData/ActionGenerators/ActionGenerator|use-in-object-ids=yes|name=Pile 1|guid=" +
                               F1,
                           "AnalysisInputData/ActionGenerators/ActionGenerator|use-in-object-ids=yes|name=Pile 2|guid=" +
                               F2}));
    // Both belong to Pile 2, which was saved with two sections; Pile 1 has none.
    EXPECT_EQ(Under(Lines, QStringLiteral("AnalysisInputData/ActionGenerators/ActionGenerator/SectionGenerator")),
              QStringList({"AnalysisInputData/ActionGenerators/ActionGenerator/SectionGenerator",
                           "AnalysisInputData/ActionGenerators/ActionGenerator/SectionGenerator"}));

    // without ground models nothing runs, and the ground models' list is written empty
    Execution->SetGroundMassGUIDs(QString());
    // The factor for the ground models becomes 0, so each analysis counts 1 × 1 × 0 × 2 = 0
    // although two foundations are still chosen.
    EXPECT_EQ(Execution->VariationCountRefreshed(), QStringLiteral("0 + 0 = 0"));
    WriteInputFile(*Execution, &Database(), B, File, QString());
    const QStringList Without = KernelFileElements(File);
    // The path has no closing bar, so a generator below the list would be found too; a single line
    // proves the list is empty.
    EXPECT_EQ(Under(Without, QStringLiteral("AnalysisInputData/GroundmassModelGenerators")),
              QStringList({"AnalysisInputData/GroundmassModelGenerators"}));
}

TEST_P(KernelServerTest, APostProcessingExecutionChoosesResultsInTheDialog) {
    const QString Generator = AddKernelObject<TQClass_OstrelO_AnalyseExecute>(
        "Q1GRANLY", QStringLiteral("Run"), [&](TQClass_OstrelO_AnalyseExecute& AExecution) {
            AExecution.SetName(QStringLiteral("Run"));
            ChooseB(AExecution);
        });
    // three results of B and one of a type the configuration does not know
    QStringList Results;
    for (const char* Name : {"Bearing 1", "Bearing 2", "Bearing 3", "Other"}) {
        // The type is given by the field ANTYPEGUID. All four results choose B in their class
        // data, yet the last one has to be treated as {Z}.
        const QString Type = QLatin1String(Name) == QLatin1String("Other") ? QStringLiteral("{Z}") : QStringLiteral("{B}");
        Results << AddKernelObject<TQClass_OstrelO_AnalyseExecute>(
            "Q1GRANLY", QLatin1String(Name),
            [&](TQClass_OstrelO_AnalyseExecute& AResult) {
                AResult.SetTreeName(QLatin1String(Name));
                ChooseB(AResult);
            },
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 2, true);
                // Ties the result to the generator saved above; the dialog groups by it and shows
                // the generator's name Run over the types.
                AObject.GENDATA_SetFieldContent(QStringLiteral("PARENTGUID"), Generator, true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("ANTYPEGUID"), Type, true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), QLatin1String(Name), true);
            });
    }
    const QString Post = AddKernelObject<TQClass_OstrelO_AnalyseExecute>(
        "Q1GRPANL", QStringLiteral("Sum"), [&](TQClass_OstrelO_AnalyseExecute& AExecution) {
            AExecution.SetName(QStringLiteral("Sum"));
            auto* Added = AExecution.OstrelO_Analyses()->AddClassToCollection<TQClass_OstrelO_Analyse>();
            Added->SetGUID(QStringLiteral("{PP}"));
            // Indexes follow the order of creation: 0, 1 and 2 are Bearing 1 to 3, and 3 is Other.
            // Bearing 1 and Bearing 3 are chosen before saving, so the dialog has to open with
            // these two ticked.
            AExecution.PostProcExeResults()->AddResult(Results[0], QStringLiteral("{B}"), QStringLiteral("Bearing 1"));
            AExecution.PostProcExeResults()->AddResult(Results[2], QStringLiteral("{B}"), QStringLiteral("Bearing 3"));
        });
    std::unique_ptr<TQClass_QuarvoObject> Object = Loaded("Q1GRPANL", Post);
    ASSERT_NE(Object, nullptr);
    TQClass_OstrelO_AnalyseExecute* Execution = ExecutionOf(*Object);
    ASSERT_NE(Execution, nullptr);
    EXPECT_EQ(Execution->OstrelO_Analyses()->GetUserClassName(), QStringLiteral("Post processing analysis types"));

    // the results of B, grouped by project, generator and type; the two chosen ones ticked
    QStringList Seen;
    // Stands in for the user while the dialog would run modally. It holds Seen by reference, so it
    // is reset as soon as the call is over.
    ExecModalHandler = [&Seen](QDialog& ADialog) {
        auto* Dialog = dynamic_cast<TDlgOstrelSelectAnalysisResults*>(&ADialog);
        // Another dialog, such as a message box, is cancelled; Seen then stays empty and the
        // comparison below fails instead of the test hanging.
        if (!Dialog) return int(mrCancel);
        Dialog->show();
        // OK is enabled at the start because two ticked results lie within the 1 to 2 that {PP}
        // asks for.
        Seen << Dialog->windowTitle() << QString::number(Dialog->ButtonOK->isEnabled());
        // the results of one type come in the database's order
        std::map<QString, TQuarvoCxTreeListNode*> Leaves;
        // Hides the outer Results: this one holds display lines, the outer one GUIDs.
        QStringList Results;
        for (TQuarvoCxTreeListNode* Node : Dialog->AnalysisResultsView->AllNodes()) {
            const QString Line = QString(u' ').repeated(Level(Node)) + Node->Texts(0);
            // Nodes without a check box are the groups. They go straight into Seen in tree order,
            // while the results are collected and sorted first.
            if (!Node->HasCheckBox()) {
                Seen << Line;
                continue;
            }
            Results << Line + (Node->Checked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
            Leaves[Node->Texts(0)] = Node;
        }
        Results.sort();
        Seen << Results;
        // untick both: OK goes off; tick the first and the second
        auto Tick = [Dialog](TQuarvoCxTreeListNode* ANode, bool AChecked) {
            // The state is set before the signal goes out, so a slot that counts the ticked nodes
            // already sees the new one.
            ANode->SetChecked(AChecked);
            emit Dialog->AnalysisResultsView->NodeCheckChanged(ANode);
        };
        Tick(Leaves[QStringLiteral("Bearing 1")], false);
        Tick(Leaves[QStringLiteral("Bearing 3")], false);
        // Nothing is ticked now, which is below the minimum of 1, so OK is off and "0" is noted.
        // The two ticks that follow bring it back to "1".
        Seen << QString::number(Dialog->ButtonOK->isEnabled());
        Tick(Leaves[QStringLiteral("Bearing 2")], true);
        Tick(Leaves[QStringLiteral("Bearing 1")], true);
        Seen << QString::number(Dialog->ButtonOK->isEnabled());
        Dialog->ButtonOK->click();
        return Dialog->result();
    };
    EXPECT_TRUE(Execution->PostProcExeResults()->DoUserDlgNewCollectionItems(QPoint()));
    ExecModalHandler = nullptr;
    // Other is missing from the tree because {PP} takes results of type {B} and this one is of
    // type {Z}.
    EXPECT_EQ(Seen, QStringList({"Analysis results", "1", "Site", " Test site", "  Run", "   Bearing",
                                 "    Bearing 1 [x]", "    Bearing 2 [ ]", "    Bearing 3 [x]", "0", "1"}));
    // The new choice replaces the old one: Bearing 1 and 3 became Bearing 1 and 2, not three
    // results. The loop below relies on the count, hence ASSERT.
    ASSERT_EQ(Execution->PostProcExeResults()->Count(), 2);
    QStringList Chosen;
    for (int i = 0; i < 2; ++i) Chosen << Execution->PostProcExeResults()->Result(i)->ResultAnalysisGUID();
    // The object keeps the chosen results a second time as records of this table. The pointer is
    // used again after the deletion below to see that both shrink together.
    const TQClass_Table* Mirror = Object->DataTables()->FindTableByDescriptor(QStringLiteral("Q1PCAREL"));
    ASSERT_NE(Mirror, nullptr);
    ASSERT_EQ(Mirror->RecordCount(), 2);
    QStringList Mirrored;
    for (int i = 0; i < 2; ++i) Mirrored << Mirror->GetRecordFieldData(i, Mirror->FindFieldIndex(QStringLiteral("CONSANGUID")));
    // Compared before sorting, since the records have to follow the order of the choice itself.
    EXPECT_EQ(Mirrored, Chosen) << "one record per chosen result, in order";
    // The dialog offers the results of one type in the database's order, which can differ between
    // systems, so the set of GUIDs is compared and not its order.
    Chosen.sort();
    QStringList Expected = {Results[0], Results[1]};
    Expected.sort();
    EXPECT_EQ(Chosen, Expected);

    // the chosen results go into the input file with their own descriptions
    const QString File = Files.filePath(QStringLiteral("Sum.xml"));
    // The post-processing execution has a single analysis, {PP}, at index 0. It decides that the
    // root becomes PostProcessingInputData.
    WriteInputFile(*Execution, &Database(), Execution->OstrelO_Analyses()->Analyse(0), File, QStringLiteral("o.xml"));
    const QStringList Lines = KernelFileElements(File);
    EXPECT_EQ(Under(Lines, QStringLiteral("PostProcessingInputData/AnalysisResults/AnalysisResult/AnalysisInputData/"
                                          "Analysis|"))
                  .size(),
              2);
    EXPECT_EQ(Under(Lines, QStringLiteral("PostProcessingInputData/AnalysisResults/AnalysisResult/DataSet")).size(),
              2);

    // a result deleted since is dropped from the choice and from the mirror
    Database().Connection().QDO_ExecuteBound(
        QDO_SQLText(QStringLiteral("DELETE FROM ") +
                        Database().Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_Q1GROOPT")) +
                        QStringLiteral(" WHERE OBJECTGUID = :W0"),
                    {Results[1]}));
    // The statement above removes the row of Bearing 2 from this one table, which is enough for
    // the check to take the result as gone. The choice goes from two results to one.
    Execution->CheckExistingPostProcExeResults();
    ASSERT_EQ(Execution->PostProcExeResults()->Count(), 1);
    EXPECT_EQ(Execution->PostProcExeResults()->Result(0)->ResultAnalysisGUID(), Results[0]);
    EXPECT_EQ(Mirror->RecordCount(), 1);

    // an execution whose analyses name no result types offers every result, an unknown type by its GUID
    Seen.clear();
    ExecModalHandler = [&Seen](QDialog& ADialog) {
        auto* Dialog = dynamic_cast<TDlgOstrelSelectAnalysisResults*>(&ADialog);
        if (!Dialog) return int(mrCancel);
        Dialog->show();
        // Level 3 holds the analysis types, below site, project and generator.
        for (TQuarvoCxTreeListNode* Node : Dialog->AnalysisResultsView->AllNodes())
            if (Level(Node) == 3) Seen << Node->Texts(0);
        return int(mrCancel);
    };
    std::unique_ptr<TQClass_QuarvoObject> Basic = Loaded("Q1GRANLY", Generator);
    // The generator's own analyses are A and B, and neither has needed result types, so nothing is
    // filtered out. The handler cancels, hence false.
    EXPECT_FALSE(SelectAnalysisResultsDialog(&Database(), EditorProjectID, ExecutionOf(*Basic)));
    ExecModalHandler = nullptr;
    EXPECT_EQ(Seen, QStringList({"Bearing", "{Z}"}));
}

// Every test of the suite runs once per system, and the parameter itself becomes the suffix of the
// test name. Such names may hold letters and digits, so a new entry has to keep to that.
INSTANTIATE_TEST_SUITE_P(Databases, KernelServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
} // namespace quarvo::test
