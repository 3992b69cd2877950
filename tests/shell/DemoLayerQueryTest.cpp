// The layer-query placeholder of the macro language ($%QLQ=NAME$) on a layer of the demo project's borehole BH 1:
// the configuration parameters of the demo database name a layer-query file with a geothermal evaluation, and a
// record formula takes the engine's value for the layer.
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/layerqueries/LayerQueryTestData.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/macros/TQClass_MacroParser.h"
#include "shell/QuarvoInstallation.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Fixture for one fresh demo installation per test. An ASSERT that fails in SetUp ends SetUp at
// that point, and GoogleTest then skips the test body but still runs TearDown, which therefore has
// to cope with members that are still empty.
class DemoLayerQueryTest : public QuarvoTest {
protected:
    // The order matters: the configuration is pointed at the temporary folder first, then the
    // installation is written there, the system library is loaded from it, and last the database
    // is opened and the borehole read.
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        const QString DataFolder = Folder.path() + QLatin1Char('/');
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        CreateFirstStartInstallation(DataFolder, QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib"),
                                     QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json"));
        UseSystemLibraryFolder(DataFolder + QStringLiteral("SYSLIB"));
        CreateGlobalRoots();
        LoadSystemLibrary(false);
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Demo"));
        ASSERT_TRUE(Database->INIT_OpenPhysicalLink(QString(), QString(), true));
        Borehole = TQClass_QuarvoObject::Database_Create(Database.get());
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(*Database, *Borehole, QStringLiteral("DEMO01"), 1);
        Layers = Borehole->TABLES_FindTable(QStringLiteral("QVBLAYER"));
        ASSERT_NE(Layers, nullptr);
        // The test addresses the sand layer by record number 2; this line stops the run early if
        // the demo data no longer has it there.
        ASSERT_EQ(Layers->GetRecord(2)->GetValue(QStringLiteral("SOILNAME")), QStringLiteral("SA"));
    }
    // Undoes SetUp from the inside out: the borehole was created for the database, so it goes
    // first, and the library and global roots follow once neither object is left.
    void TearDown() override {
        Borehole.reset();
        Database.reset();
        FreeSystemLibrary();
        FreeGlobalRoots();
        QuarvoTest::TearDown();
    }

    // A layer query of the borehole type whose layer classification 1 takes every layer, with a geothermal
    // evaluation of 3 above and below the groundwater and where its level is unknown; its evaluation id.
    int WriteLayerQuery(const QString& AFile) {
        auto Query = CreateRoot<TQClass_SVQ_LayerQuery>();
        Query->SetObjectTypeDesc(QStringLiteral("QVBORE"));
        AddLayer(*Query, QStringLiteral("Any"), QStringLiteral("$0:"));
        AddOperation(Query->Execute()->Classifications(), QStringLiteral("Any"), QStringLiteral("1"));
        auto* Geothermic = Query->Execute()->Geothermics()->AddClassToCollection<TQClass_SVQ_Geothermic>();
        Geothermic->SetBasisID(1);
        Geothermic->SetExpressionWithoutWater(QStringLiteral("3"));
        Geothermic->SetExpressionWithWater(QStringLiteral("3"));
        Geothermic->SetExpressionUnknownWater(QStringLiteral("3"));
        Query->SaveQuarvoClassToFile(AFile);
        // The id is read while the query still exists. Callers need it because the configuration
        // names the evaluation by id, not by position.
        return Geothermic->GeothermicID();
    }
    void Configure(const QString& AParams) {
        Database->Connection().DatabaseSettings().SetCompatibilityString(AParams);
    }
    // The formula "$%QLQ=<name>$" into the layer's remarks; the remarks afterwards.
    QString Evaluate(const QString& AName, int ALayer) {
        TQClass_Record* Record = Layers->GetRecord(ALayer);
        // The marker text gives the remarks a known content, so a formula that wrote nothing can
        // be told from one that wrote the value.
        Record->SetValue(QStringLiteral("LAYERREM"), QStringLiteral("before"));
        auto Formulas = CreateRoot<TQClass_CalcFormulas>();
        auto* Formula = Formulas->AddClassToCollection<TQClass_CalcFormula>();
        Formula->SetDestination(QStringLiteral("LAYERREM"));
        // For the name GEO this builds $%QLQ=GEO$; an empty name builds $%QLQ=$, which one of the
        // failing cases relies on.
        Formula->SetFormula(QStringLiteral("$%QLQ=") + AName + QLatin1Char('$'));
        Formula->SetProvideText(true);
        Formula->SetActive(true);
        Formula->SetOverwrite(true);
        auto Parser = CreateRoot<TQClass_MacroParser>();
        Parser->ObjectTypeDefinitions = Borehole->QuarvoObjectDefinitions();
        Parser->OnGetQuarvoObject = [this](TObject*, const QString&) -> TQ_Quarvo* { return Borehole.get(); };
        Parser->OnGetQuarvoObjectDescriptor = [this](TObject*, const QString&) { return Borehole->ObjectDescriptor(); };
        Parser->CalculateRecordFormulas(Formulas.get(), Record, -1);
        return Record->GetValue(QStringLiteral("LAYERREM"));
    }

    // Declared first and so destroyed last: the database file lies in this folder.
    QTemporaryDir Folder;
    std::unique_ptr<TQClass_Database> Database = CreateRoot<TQClass_Database>();
    std::unique_ptr<TQClass_QuarvoObject> Borehole;
    // Not owned. The table is found through Borehole, so the pointer is of no use once TearDown
    // has released the borehole.
    TQClass_Table* Layers = nullptr;
};

TEST_F(DemoLayerQueryTest, TheLayerQueryPlaceholderTakesTheEnginesValueOfADemoLayer) {
    const QString File = Folder.filePath(QStringLiteral("GEO.QLQ"));
    const int Evaluation = WriteLayerQuery(File);
    // The id is written with a blank on both sides on purpose; the lookup below must still find
    // the evaluation.
    Configure(QStringLiteral("GEO=%1\r\nGEOOPERATION=5\r\nGEOOPERATIONID= %2 \r\n").arg(File).arg(Evaluation));

    // the sand layer from 1.8 to 4.6 m: the engine's value
    ASSERT_NE(QuarvoLayerQueries, nullptr);
    TQClass_Record& Sand = *Layers->GetRecord(2);
    // The engine is asked directly with the same file, operation and id that the configuration
    // names, so the placeholder is compared with the engine and not just with a fixed text.
    const QString Engine = QuarvoLayerQueries->SVQMain_LOCVAR_Macro(
        File, 5, Evaluation, Borehole->SVQ_GetLayerQueryInfo(QStringLiteral("QVBLAYER")), *Layers, Sand);
    EXPECT_EQ(Engine, QStringLiteral("3"));
    EXPECT_EQ(Evaluate(QStringLiteral("GEO"), 2), Engine);

    // Every other outcome leaves the placeholder missing: the text formula gets no value.
    const struct {
        const char* Params;
        const char* Name;
    } missing[] = {
        {"GEO=%1\r\nGEOOPERATION=5\r\nGEOOPERATIONID=%2\r\n", "OTHER"},
        {"GEO=%1\r\nGEOOPERATION=5\r\nGEOOPERATIONID=%2\r\n", ""},
        {"GEO=%1\r\nGEOOPERATION=5\r\nGEOOP=%2\r\n", "GEO"},
        {"GEO=%1\r\nGEOOPERATION=five\r\nGEOOPERATIONID=%2\r\n", "GEO"},
        {"GEO=%1.none\r\nGEOOPERATION=5\r\nGEOOPERATIONID=%2\r\n", "GEO"}, // the engine raises for a missing file
    };
    // The rows differ from the working configuration in one point each: an unknown name, an empty
    // name, a misspelled id key, an operation that is no number, and a file that does not exist.
    for (const auto& c : missing) {
        SCOPED_TRACE(c.Params);
        Configure(QString::fromLatin1(c.Params).arg(File).arg(Evaluation));
        const QString Remarks = Evaluate(QLatin1String(c.Name), 2);
        // Both an emptied field and the untouched marker count as no value.
        EXPECT_TRUE(Remarks.isEmpty() || Remarks == QLatin1String("before")) << c.Name << " " << Remarks.toStdString();
    }
}

} // namespace
