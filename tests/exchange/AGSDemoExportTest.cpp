// The AGS export with the demo's configuration on the demo project of a first start, whose texts were given double
// quotes: the files pass the rules of AGS 4 that a file can be checked by alone (tests/scripts/check_ags.py), every
// quote inside a value doubled, the values written by the layouts as well as the export's own TRAN and DETL, and the
// run ends without a warning.
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "exchange/publications/DemoExchangeFiles.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "logs/DemoFirstStart.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "shell/MethodTestSupport.h"
#include "shell/tree/TQOMDB_Database.h"
#include "support/PdfTools.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"

namespace quarvo::test {
namespace {

class AGSDemoExportTest : public DemoFirstStartTest {
protected:
    // The output of the python3 script of tests/scripts/ with its arguments, its lines.
    static QStringList Python(const char* AScript, const QStringList& AArguments) {
        const TToolRun run =
            RunPdfTool(QStringLiteral("/usr/bin/python3"),
                       QStringList{QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/") + QLatin1String(AScript)} + AArguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
        return run.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The site object of the demo's object number ANumber, changed by AChange and saved.
    static void ChangeObject(TQClass_Database& ADatabase, int ANumber,
                             const std::function<void(TQClass_QuarvoObject&)>& AChange) {
        auto data = CreateRoot<TQClass_DBData_Object>();
        auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        data->OBJECT_LoadData(ADatabase, *object, QStringLiteral("DEMO01"), ANumber);
        AChange(*object);
        data->OBJECT_SaveData(ADatabase, *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
};

TEST_F(AGSDemoExportTest, EveryFilePassesTheRulesWithTheQuotesOfItsValuesDoubled) {
    FirstStart();
    ASSERT_FALSE(HasFatalFailure());
    StartWindow();
    ASSERT_FALSE(HasFatalFailure());
    TQOMDB_Database* demo = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    ASSERT_NE(demo, nullptr);
    demo->TreeViewUI_ExpandNode(false);
    TQOMDB_Objects& objects = ObjectsNode(ProjectNode(*demo, QStringLiteral("DEMO01")));
    TQClass_Database& database = *ObjectQueryNode(objects, QStringLiteral("QVBORE")).GetDatabase();

    // BH 1's contractor and the description of its first layer, and BH 8's first sub-layer
    ChangeObject(database, 1, [](TQClass_QuarvoObject& AObject) {
        AObject.GENDATA_SetFieldContent(QStringLiteral("CONTRACT"), QStringLiteral(R"(Auenbohr "Deep" Drilling)"), true);
        TQClass_Record* layer = AObject.TABLES_FindTable(QStringLiteral("QVBLAYER"))->GetRecord(0);
        layer->SetValue(layer->FindFieldIndex(QStringLiteral("SOILDESC")), QStringLiteral(R"(boulders up to 6" across)"));
        layer->SetRecordState(TRecordState::trst_update);
    });
    ChangeObject(database, 8, [](TQClass_QuarvoObject& AObject) {
        TQClass_Table* table = AObject.TABLES_FindTable(QStringLiteral("QVBLGD"));
        auto* data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
        data->UGL_Boreholes()->Borehole(0)->LayerData()->Layer(0)->UGL_SubLayers()->SubLayer(0)->SetDescription(
            QStringLiteral(R"(brick "fragments")"));
        table->TableData()->WasUpdateC = true;
    });

    QStringList messages;
    ExecModalHandler = [&](QDialog& D) {
        messages << DialogText(D);
        return mrOk;
    };
    const struct {
        const char* ObjectType;
        const char* File;
        QStringList Groups;
        const char* Group;
        const char* Heading;
        const char* Value;   // the first row's value of that heading
    } cases[] = {
        {"QVBORE", "boreholes.ags", {"TRAN", "PROJ", "LOCA", "GEOL", "SAMP", "ABBR", "UNIT", "TYPE"}, "GEOL", "GEOL_DESC",
         R"(topsoil, boulders up to 6" across)"},
        {"QVBORE", "boreholes.ags", {}, "PROJ", "PROJ_CONT", R"(Auenbohr "Deep" Drilling)"},
        {"KA5LOKAT", "logs.ags", {"TRAN", "PROJ", "LOCA", "GEOL", "DETL", "ABBR", "UNIT", "TYPE"}, "DETL", "DETL_DESC",
         R"(brick "fragments")"},
        {"KA5LOKAT", "logs.ags", {}, "TRAN", "TRAN_REM", R"(cores of 4" diameter)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const QString file = DataFolder + QLatin1String(c.File);
        if (!c.Groups.isEmpty()) {
            messages.clear();
            auto method = CreateRoot<TQClass_PublicationMethodExportAGS>();
            TQOMDB_ObjectQuery& query = ObjectQueryNode(objects, QLatin1String(c.ObjectType));
            method->Database = &database;
            method->QOMClass = &query;
            method->InitMethod();
            method->FUsedConfigFile = DemoAGSConfigurationFile();
            method->FDescriptionItemIndex = 0;
            method->FDescriptionTypeDesc = QuarvoObjectTypeDefinitions->GroundDescription_GetObjectStructureDescriptor();
            method->TRANRecord()->SetValue(QStringLiteral("TRAN_REM"), QStringLiteral(R"(cores of 4" diameter)"));
            method->DoExport(file);
            EXPECT_EQ(messages, QStringList{GetText(2410)}) << "no warning";
            const QStringList checked = Python("check_ags.py", {file});
            ASSERT_FALSE(checked.isEmpty());
            EXPECT_EQ(checked.mid(0, checked.size() - 1), QStringList()) << "the rules";
            QStringList groups;
            for (const QString& group : checked.last().mid(7).split(QLatin1Char(','))) groups << group.section(QLatin1Char(':'), 0, 0);
            EXPECT_EQ(groups, c.Groups) << checked.last().toStdString();
        }
        // the first row's value, read by python3's csv
        EXPECT_EQ(Python("ags_rows.py", {file, QLatin1String(c.Group), QLatin1String(c.Heading)}).value(0),
                  QString::fromUtf8(c.Value))
            << c.Heading;
    }
}

} // namespace
} // namespace quarvo::test
