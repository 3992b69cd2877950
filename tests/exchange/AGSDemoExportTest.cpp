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
    // The first start and its main window; the objects node of the demo project, none after a failure.
    TQOMDB_Objects* StartDemo() {
        FirstStart();
        if (HasFatalFailure()) return nullptr;
        StartWindow();
        if (HasFatalFailure()) return nullptr;
        TQOMDB_Database* demo = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
        if (!demo) return nullptr;
        demo->TreeViewUI_ExpandNode(false);
        return &ObjectsNode(ProjectNode(*demo, QStringLiteral("DEMO01")));
    }
    // The query exported into AFile with the demo's configuration and the ground description, the TRAN remark
    // ARemark; the file passes the rules and the run ends without a warning. The file's groups in file order.
    QStringList Export(TQOMDB_ObjectQuery& AQuery, const QString& AFile, const QString& ARemark) {
        QStringList messages;
        ExecModalHandler = [&](QDialog& D) {
            messages << DialogText(D);
            return mrOk;
        };
        auto method = CreateRoot<TQClass_PublicationMethodExportAGS>();
        method->Database = AQuery.GetDatabase();
        method->QOMClass = &AQuery;
        method->InitMethod();
        method->FUsedConfigFile = DemoAGSConfigurationFile();
        method->FDescriptionItemIndex = 0;
        method->FDescriptionTypeDesc = QuarvoObjectTypeDefinitions->GroundDescription_GetObjectStructureDescriptor();
        method->TRANRecord()->SetValue(QStringLiteral("TRAN_REM"), ARemark);
        method->DoExport(AFile);
        EXPECT_EQ(messages, QStringList{GetText(2410)}) << "no warning";
        const QStringList checked = Python("check_ags.py", {AFile});
        if (checked.isEmpty()) return {};
        EXPECT_EQ(checked.mid(0, checked.size() - 1), QStringList()) << "the rules";
        QStringList groups;
        for (const QString& group : checked.last().mid(7).split(QLatin1Char(',')))
            groups << group.section(QLatin1Char(':'), 0, 0);
        return groups;
    }
};

TEST_F(AGSDemoExportTest, EveryFilePassesTheRulesWithTheQuotesOfItsValuesDoubled) {
    TQOMDB_Objects* found = StartDemo();
    ASSERT_NE(found, nullptr);
    TQOMDB_Objects& objects = *found;
    TQClass_Database& database = *ObjectQueryNode(objects, QStringLiteral("QVBORE")).GetDatabase();

    // BH 1's contractor and the description of its first layer, and BH 8's first layer and its first sub-layer
    ChangeObject(database, 1, [](TQClass_QuarvoObject& AObject) {
        AObject.GENDATA_SetFieldContent(QStringLiteral("CONTRACT"), QStringLiteral(R"(Auenbohr "Deep" Drilling)"), true);
        TQClass_Record* layer = AObject.TABLES_FindTable(QStringLiteral("QVBLAYER"))->GetRecord(0);
        layer->SetValue(layer->FindFieldIndex(QStringLiteral("SOILDESC")), QStringLiteral(R"(boulders up to 6" across)"));
        layer->SetRecordState(TRecordState::trst_update);
    });
    ChangeObject(database, 8, [](TQClass_QuarvoObject& AObject) {
        TQClass_Table* table = AObject.TABLES_FindTable(QStringLiteral("QVBLGD"));
        auto* data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
        TQClass_UGL_Layer& layer = *data->UGL_Boreholes()->Borehole(0)->LayerData()->Layer(0);
        layer.UGL_SubLayers()->SubLayer(0)->SetDescription(QStringLiteral(R"(brick "fragments")"));
        layer.SetDescription(QStringLiteral(R"(Made ground: sandy "gravel", grey)"));
        table->TableData()->WasUpdateC = true;
    });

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
        {"KA5LOKAT", "logs.ags", {}, "GEOL", "GEOL_DESC", R"(Made ground: sandy "gravel", grey)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const QString file = DataFolder + QLatin1String(c.File);
        if (!c.Groups.isEmpty()) {
            EXPECT_EQ(Export(ObjectQueryNode(objects, QLatin1String(c.ObjectType)), file,
                             QStringLiteral(R"(cores of 4" diameter)")),
                      c.Groups);
        }
        // the first row's value, read by python3's csv
        EXPECT_EQ(Python("ags_rows.py", {file, QLatin1String(c.Group), QLatin1String(c.Heading)}).value(0),
                  QString::fromUtf8(c.Value))
            << c.Heading;
    }
}

// The borehole log's GEOL rows are its ground description: per main layer its depths, its whole description as the
// user wrote it, and its ground unit, which the ABBR group lists; the file still passes the rules.
TEST_F(AGSDemoExportTest, EveryGEOLRowOfTheBoreholeLogIsALayerOfItsGroundDescription) {
    TQOMDB_Objects* objects = StartDemo();
    ASSERT_NE(objects, nullptr);
    TQOMDB_ObjectQuery& logs = ObjectQueryNode(*objects, QStringLiteral("KA5LOKAT"));
    TQClass_Database& database = *logs.GetDatabase();
    const QString file = DataFolder + QStringLiteral("logs.ags");
    EXPECT_FALSE(Export(logs, file, QString()).isEmpty());

    // BH 8 as the database holds it
    auto data = CreateRoot<TQClass_DBData_Object>();
    auto object = TQClass_QuarvoObject::Database_Create(&database);
    data->OBJECT_LoadData(database, *object, QStringLiteral("DEMO01"), 8);
    ASSERT_EQ(object->GENDATA_GetLongName(), QStringLiteral("BH 8"));
    const auto* description = dynamic_cast<const TQClass_UGL_ObjectGroundDescription*>(
        object->TABLES_FindTable(QStringLiteral("QVBLGD"))->TableClassData());
    ASSERT_NE(description, nullptr);
    const TQClass_UGL_LayerData& layers = *description->UGL_Boreholes()->Borehole(0)->LayerData();
    ASSERT_EQ(layers.LayerCount(), 4);
    QStringList expected;
    for (int i = 0; i < layers.LayerCount(); ++i) {
        const TQClass_UGL_Layer& layer = *layers.Layer(i);
        expected << QStringList{QStringLiteral("BH 8"), QString::number(layer.Top(), 'f', 2),
                                QString::number(layer.Bottom(), 'f', 2), layer.DescriptionWithoutLF(),
                                layer.GroundUnit()}
                        .join(QLatin1Char('|'));
    }
    EXPECT_EQ(expected.value(0), QStringLiteral("BH 8|0.00|0.60|Made ground: sandy gravel, grey|Made ground"));
    EXPECT_EQ(Python("ags_rows.py", {file, QStringLiteral("GEOL"),
                                     QStringLiteral("LOCA_ID,GEOL_TOP,GEOL_BASE,GEOL_DESC,GEOL_GEOL")}),
              expected);
    QStringList units;
    for (const QString& row : Python("ags_rows.py", {file, QStringLiteral("ABBR"), QStringLiteral("ABBR_HDNG,ABBR_CODE")}))
        if (row.startsWith(QStringLiteral("GEOL_GEOL|"))) units << row.mid(10);
    units.sort();
    EXPECT_EQ(units, (QStringList{"Loess loam", "Made ground", "Terrace gravels", "Tertiary"}));
}

} // namespace
} // namespace quarvo::test
