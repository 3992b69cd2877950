// The layer query of a log: the engine run of each operation kind, the input values that only a geothermal
// operation stores, the path macro of the query file, and the property tree of the query and its operation.
#include "base/QuarvoRootPath.h"
#include "core/QuarvoStreams.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "primitives/TQClass_Line.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

using enum TLayerQueryOperationType;

// Fixture for the query operation tests. Its helpers build operations by writing them to a stream
// and reading them back, so a test starts from what loading yields and not from an object filled
// by hand.
class LogLayerQueryTest : public QuarvoTest {
protected:
    // An operation read back from a stream whose input values hold one value.
    static std::unique_ptr<TQClass_LogLayerQueryOperation> WithStoredParams(TLayerQueryOperationType AType) {
        // The value is entered and written while the type is geothermal, because the other kinds
        // are written with empty parameters. With AType set at the start, a classification would
        // come back without the value.
        auto source = CreateRoot<TQClass_LogLayerQueryOperation>();
        source->SetOperationType(dloglct_geothermic);
        source->OperationParams()->AddClassToCollection<TQClass_InputPropertyValue>()->SetInputValue(
            QStringLiteral("4.5"));
        auto loaded = RoundTrip(*source);
        // The kind changes after loading and leaves the loaded value in place. The result can thus
        // be a classification that still holds "4.5", a state that storing it would not give.
        loaded->SetOperationType(AType);
        return loaded;
    }
    static std::unique_ptr<TQClass_LogLayerQueryOperation> RoundTrip(TQClass_LogLayerQueryOperation& AOperation) {
        TQuarvoStream stream;
        AOperation.SaveQuarvoClassToStream(stream);
        // Writing leaves the stream position behind the last byte; without going back to 0 the
        // load would start at the end of the data.
        stream.SetPosition(0);
        auto loaded = CreateRoot<TQClass_LogLayerQueryOperation>();
        loaded->LoadQuarvoClassFromStream(stream);
        return loaded;
    }
    // A layer-query file whose geothermal evaluation 3 has the input definitions "GRAD" and "DEPTH".
    QString QueryFileWithTwoInputs() {
        // Writes GEO.QLQ into the test's folder and returns its path. The file holds evaluation 3
        // alone, so a test that asks for ID 4 gets an existing file without a matching evaluation.
        auto file = CreateRoot<TQClass_SVQ_LayerQuery>();
        auto* geothermic = file->Execute()->Geothermics()->AddClassToCollection<TQClass_SVQ_Geothermic>();
        geothermic->SetGeothermicID(3);
        auto* inputs = dynamic_cast<TQClass_InputProperties*>(geothermic->InputProperties());
        // EXPECT and not ASSERT, since a googletest ASSERT returns without a value and this method
        // has to return a string.
        EXPECT_NE(inputs, nullptr);
        for (const char* name : {"GRAD", "DEPTH"}) {
            auto* definition = inputs->AddClassToCollection<TQClass_InputProperty>();
            definition->SetMacroName(QLatin1String(name));
            definition->SetPVString(3, QLatin1String(name));
        }
        const QString path = Folder.filePath(QStringLiteral("GEO.QLQ"));
        file->SaveQuarvoClassToFile(path);
        return path;
    }
    void SetUp() override {
        QuarvoTest::SetUp();
        // Done for each test after the base set-up, so nothing that an earlier test left in the
        // previous object is carried over.
        QuarvoLayerQueries = new TSVQ_LayerQueries;
    }
    // googletest creates a new fixture object for each test and QTemporaryDir removes its
    // directory when destroyed, so tests can use the same file names without meeting each other's
    // files.
    QTemporaryDir Folder;
};

TEST_F(LogLayerQueryTest, EachOperationKindStartsItsRun) {
    // The run numbers are not consecutive: 3 belongs to none of these four kinds, so a run cannot
    // be derived by counting the kinds.
    const std::pair<TLayerQueryOperationType, int> runs[] = {
        {dloglct_classification, 0}, {dloglct_generalisation, 1}, {dloglct_profiletype, 2}, {dloglct_geothermic, 4}};
    for (const auto& [type, run] : runs)
        EXPECT_EQ(int(TQClass_LogLayerQueryOperation::RunKind(type)), run) << int(type);
    // Ties the plain 4 of the table to the engine's enumerator; if the enumerator were renumbered,
    // this line and the table could not both hold.
    EXPECT_EQ(TQClass_LogLayerQueryOperation::RunKind(dloglct_geothermic), TSVQ_Operation::qlqo_geothermic);
}

TEST_F(LogLayerQueryTest, OnlyAGeothermalOperationStoresItsInputValues) {
    auto geothermal = WithStoredParams(dloglct_geothermic);
    ASSERT_EQ(geothermal->OperationParams()->Count(), 1);
    // The first object was itself loaded, so this second trip shows that a value which came from a
    // stream is written again and not just one entered by hand.
    auto again = RoundTrip(*geothermal);
    ASSERT_EQ(again->OperationParams()->Count(), 1);
    EXPECT_EQ(again->OperationParams()->Value(0)->InputValue(), QStringLiteral("4.5"));
    // a classification (or any other kind) is written with empty parameters, though they were filled before
    for (TLayerQueryOperationType type : {dloglct_classification, dloglct_generalisation, dloglct_profiletype}) {
        auto operation = WithStoredParams(type);
        // Shows that the value is still there before the operation is written. The 0 after the
        // trip therefore comes from storing and not from the change of kind.
        ASSERT_EQ(operation->OperationParams()->Count(), 1);
        auto stored = RoundTrip(*operation);
        EXPECT_EQ(stored->OperationParams()->Count(), 0) << int(type);
        EXPECT_EQ(stored->OperationType(), type);
        // The options object exists for the other kinds too, so code may reach it without asking
        // for the kind first.
        EXPECT_NE(stored->GeothermicOptions(), nullptr);
    }
}

TEST_F(LogLayerQueryTest, AMissingQueryFileOrEvaluationKeepsTheEnteredValues) {
    const QString file = QueryFileWithTwoInputs();
    const struct {
        QString File;
        // The two cases fail at different steps: the first names a file that does not exist,
        // though ID 3 would be right; the second opens a real file that has evaluation 3 but not
        // 4.
        qint16 ID;
    } cases[] = {{QStringLiteral("/nonexistent/none.QLQ"), 3}, {file, 4}};
    for (const auto& c : cases) {
        auto operation = WithStoredParams(dloglct_geothermic);
        operation->SetOperationFile(c.File);
        operation->SetOperationID(c.ID);
        EXPECT_NO_THROW(operation->PrepareOperationParams());
        // nothing to rebuild from: what the user entered stays
        ASSERT_EQ(operation->OperationParams()->Count(), 1) << c.ID;
        EXPECT_EQ(operation->OperationParams()->Value(0)->InputValue(), QStringLiteral("4.5")) << c.ID;
    }
    // other kinds are not touched at all
    auto classification = WithStoredParams(dloglct_classification);
    // No file or ID is set here. Preparing a classification leaves its one value alone, although
    // that value would not be stored.
    classification->PrepareOperationParams();
    EXPECT_EQ(classification->OperationParams()->Count(), 1);
}

TEST_F(LogLayerQueryTest, AGeothermalOperationTakesTheInputsOfItsEvaluationAndStoresThemUnchanged) {
    auto operation = CreateRoot<TQClass_LogLayerQueryOperation>();
    operation->SetOperationType(dloglct_geothermic);
    operation->SetOperationFile(QueryFileWithTwoInputs());
    operation->SetOperationID(3);
    operation->PrepareOperationParams();
    TQClass_InputPropertiesValues* params = operation->OperationParams();
    // The operation started without values, so both come from the file's definitions: one for
    // "GRAD" and one for "DEPTH".
    ASSERT_EQ(params->Count(), 2);
    params->Value(0)->SetInputValue(QStringLiteral("3"));
    // an entered value survives the next preparation
    operation->PrepareOperationParams();
    // The collection is fetched again from the operation, so the check does not rely on the
    // earlier pointer. Two values, not four, show that a repeated preparation matches the existing
    // ones instead of appending.
    ASSERT_EQ(operation->OperationParams()->Count(), 2);
    EXPECT_EQ(operation->OperationParams()->Value(0)->InputValue(), QStringLiteral("3"));

    const QString first = Folder.filePath(QStringLiteral("first.qcl"));
    const QString second = Folder.filePath(QStringLiteral("second.qcl"));
    operation->SaveQuarvoClassToFile(first);
    auto loaded = CreateRoot<TQClass_LogLayerQueryOperation>();
    loaded->LoadQuarvoClassFromFile(first, false);
    // The second file is written from the loaded object. Equal bytes mean that loading neither
    // dropped nor added anything that is stored.
    loaded->SaveQuarvoClassToFile(second);
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // read by the independent class-stream reader: 867 below the operation with its two 866
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), QStringLiteral("--no-header"),
                  second});
    // A script that does not start, takes longer than 30 seconds or exits with an error stops the
    // test here, with the script's error output as the message.
    ASSERT_TRUE(python.waitForFinished(30000) && python.exitCode() == 0) << python.readAllStandardError().toStdString();
    QStringList nodes;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("class=867")) || line.contains(QStringLiteral("class=866")))
            nodes << line.section(QStringLiteral(" items="), 0, 0);
    // The indentation carries the nesting: two spaces for the 867 node, four for the two 866 nodes
    // below it.
    EXPECT_EQ(nodes,
              (QStringList{QStringLiteral("  node ident=4 class=867"), QStringLiteral("    node ident=0 class=866"),
                           QStringLiteral("    node ident=0 class=866")}));
}

// The file as the program stores it: a definition's own dictionary takes the definition's caption when it is read,
// so the file written after a first reading is the stored form.
TEST_F(LogLayerQueryTest, AnEvaluationsStoredInputDefinitionsLoadAndSaveUnchanged) {
    // Loads AFrom, checks that evaluation 3 still has its two inputs with "DEPTH" second, writes
    // the object as ATo and returns the bytes of that new file.
    auto readAndWrite = [this](const QString& AFrom, const char* ATo) {
        auto loaded = CreateRoot<TQClass_SVQ_LayerQuery>();
        loaded->LoadQuarvoClassFromFile(AFrom, false);
        const TQClass_SVQ_Geothermic* geothermic = loaded->FindGeothermic(3);
        EXPECT_NE(geothermic, nullptr);
        // A failed EXPECT does not leave the lambda, so a missing evaluation has to be caught here
        // before its inputs are read.
        const auto* inputs =
            geothermic ? dynamic_cast<const TQClass_InputProperties*>(geothermic->InputProperties()) : nullptr;
        EXPECT_TRUE(inputs && inputs->Count() == 2 && inputs->Property(1)->MacroName() == QStringLiteral("DEPTH"));
        const QString path = Folder.filePath(QLatin1String(ATo));
        loaded->SaveQuarvoClassToFile(path);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // This call has to come first, because it creates the STORED.QLQ that the second call reads.
    const QByteArray stored = readAndWrite(QueryFileWithTwoInputs(), "STORED.QLQ");
    // A file that cannot be opened gives an empty array; without this check two failed reads would
    // compare as equal.
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(readAndWrite(Folder.filePath(QStringLiteral("STORED.QLQ")), "AGAIN.QLQ"), stored);
}

TEST_F(LogLayerQueryTest, AResultFormulaTakesTheOperationsInputValues) {
    auto inputs = CreateRoot<TQClass_InputProperties>();
    inputs->AddClassToCollection<TQClass_InputProperty>()->SetMacroName(QStringLiteral("GRAD"));
    auto values = CreateRoot<TQClass_InputPropertiesValues>();
    // Creates the value that belongs to the "GRAD" definition; Value(0) below exists because of
    // this call.
    values->PrepareFromConfig(inputs.get(), nullptr, QString(), {TIpvPrepareOption::tipvpo_RemoveNotUsed});
    values->Value(0)->SetInputValue(QStringLiteral("3"));
    auto layer = CreateRoot<TQClass_SVQ_Layer>();
    // Starts as true, so the check below proves that the calculation cleared it.
    bool error = true;
    // The formula writes the macro in lower case while the definition is named "GRAD", so the name
    // is matched without regard to case. The text "3" is taken as a number: 3 * 2 = 6.
    EXPECT_EQ(layer->CalculateFormel(QStringLiteral("$grad$ * 2"), values.get(), error), 6);
    EXPECT_FALSE(error);
}

TEST_F(LogLayerQueryTest, ThePathMacroResolvesBelowTheProgramDataFolder) {
    // The folder ends in a slash and the macro is followed by one; the resolved path has a single
    // slash at the joint. A path without the macro is returned as entered.
    CurrentProgramDataFolder = QStringLiteral("/srv/quarvo/");
    auto operation = CreateRoot<TQClass_LogLayerQueryOperation>();
    operation->SetOperationFile(QStringLiteral("$%QUARVOROOT$/queries/geo.QLQ"));
    EXPECT_EQ(operation->OperationFileName(), QStringLiteral("/srv/quarvo/queries/geo.QLQ"));
    operation->SetOperationFile(QStringLiteral("/elsewhere/geo.QLQ"));
    EXPECT_EQ(operation->OperationFileName(), QStringLiteral("/elsewhere/geo.QLQ"));
}

class LogLayerQueryTreeTest : public LogLayerQueryTest {
protected:
    void SetUp() override {
        LogLayerQueryTest::SetUp();
        GLOBAL_Images = new TGLOBAL_Images;
    }
    // Rebuilds the whole tree of ARoot, so the captions reflect its present settings, then finds
    // ANode by its data pointer. The list is empty both for a node without children and for one
    // that is not in the tree.
    QStringList Children(TQ_Quarvo& ARoot, TQ_Quarvo* ANode) {
        ARoot.TreeViewUI_RemoveClass();
        ARoot.TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
        QStringList captions;
        const TQuarvoTreeNode* node = Tree.SearchNodeByData(ANode, false);
        for (int i = 0; node && i < node->Count(); ++i) captions << node->Items(i)->Texts(0);
        return captions;
    }
    TQuarvoTreeView Tree;
};

TEST_F(LogLayerQueryTreeTest, TheTreeShowsWhatTheQueryTypeAndKindUse) {
    auto query = CreateRoot<TQClass_LogLayerQuery>();
    TQClass_LogLayerQueryOperation* operation = query->LayerQueryOperation();
    // A new query starts with the file as its source, so neither the condition nor the operation
    // appears below it.
    EXPECT_EQ(Children(*query, query.get()), QStringList{"Layer query file"});
    EXPECT_TRUE(Children(*query, operation).isEmpty());
    query->SetLayerQueryType(TLayerQueryType::dloglqt_singlequery);
    EXPECT_EQ(Children(*query, query.get()), QStringList{"Single condition"});
    EXPECT_EQ(Children(*query, query->LayerSingleQuery()).size(), 1) << "the sign below the condition";
    // switching back keeps both children stored
    query->LayerSingleQuery()->SetQueryField(QStringLiteral("LAYERS.PETRO"));
    // Set while the single condition is the active type: the operation keeps its ID although the
    // tree does not show it at that time.
    operation->SetOperationID(7);
    query->SetLayerQueryType(TLayerQueryType::dloglqt_operation);
    EXPECT_EQ(query->LayerSingleQuery()->QueryField(), QStringLiteral("LAYERS.PETRO"));
    EXPECT_EQ(operation->OperationID(), 7);
    // a geothermal operation whose file is missing shows its options without an error
    operation->SetOperationType(dloglct_geothermic);
    operation->SetOperationFile(QStringLiteral("/nonexistent/none.QLQ"));
    // The expected captions come from the objects themselves, so the test fixes which children
    // appear and in what order, parameters before options, but not their wording.
    EXPECT_EQ(Children(*query, operation), (QStringList{operation->OperationParams()->GetUserClassName(),
                                                        operation->GeothermicOptions()->GetUserClassName()}));
}

} // namespace
} // namespace quarvo::test
