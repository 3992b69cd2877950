// The demo project of a new installation, made from resources/demo/demo.json: by the first-start installation in
// a new Demo.sqlite, and by the same creation code on the PostgreSQL server of ./dev test.
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "exchange/publications/DemoExchangeFiles.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoDemoProject.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/QuarvoInstallation.h"
#include "database/DatabaseTestSupport.h"
#include "shell/MainWindowStart.h"
#include "support/FreedHeap.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMap>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

const QString DemoSource = QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json");
const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");

QByteArray Hash(const QString& AFile) {
    QFile File(AFile);
    return File.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(File.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// The objects of the project as "name (type)", in object-number order.
QStringList ObjectNames(TQClass_Database& ADatabase, const QString& AProjectID) {
    auto List = CreateRoot<TQClass_Table>();
    ADatabase.PROJECT_GetLocationList(AProjectID, *List);
    QStringList Names;
    for (int i = 0; i < List->RecordCount(); ++i)
        Names << List->GetRecord(i)->GetValue(QStringLiteral("LONGNAME")) + QStringLiteral(" (") +
                     List->GetRecord(i)->GetValue(QStringLiteral("LOCTYPE")) + QLatin1Char(')');
    return Names;
}

// The values of a field in every record of the object's table.
QStringList Column(const TQClass_QuarvoObject& AObject, const char* ATable, const char* AField) {
    QStringList Values;
    const TQClass_Table* Table = AObject.TABLES_FindTable(QLatin1String(ATable));
    for (int i = 0; Table && i < Table->RecordCount(); ++i) Values << Table->GetRecord(i)->GetValue(QLatin1String(AField));
    return Values;
}

// The demo project as the source gives it, read back from the open database.
void ExpectDemoProject(TQClass_Database& ADatabase) {
    const TQClass_ProjectParams* Project = ADatabase.ProjectList()->FindProjectParams(QStringLiteral("DEMO01"));
    ASSERT_NE(Project, nullptr);
    EXPECT_EQ(Project->PrjName(), QStringLiteral("Demo"));
    EXPECT_EQ(ObjectNames(ADatabase, QStringLiteral("DEMO01")),
              QStringList({"BH 1 (QVBORE)", "BH 2 (QVBORE)", "BH 3 (QVBORE)", "BH 4 (QVBORE)", "BH 5 (QVBORE)",
                           "GWM 1 (QVBORE)", "BH 6 (QVSEP)", "BH 8 (KA5LOKAT)"}));

    auto Loader = CreateRoot<TQClass_DBData_Object>();
    auto Borehole = TQClass_QuarvoObject::Database_Create(&ADatabase);
    Loader->OBJECT_LoadData(ADatabase, *Borehole, QStringLiteral("DEMO01"), 1);
    EXPECT_EQ(Borehole->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("BH 1"));
    EXPECT_DOUBLE_EQ(Borehole->GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")), 533412.6);
    EXPECT_DOUBLE_EQ(Borehole->GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDB")), 164.82);
    EXPECT_DOUBLE_EQ(Borehole->GENDATA_GetFieldContentReal(QStringLiteral("GWSTRIKE")), 3.9);
    EXPECT_DOUBLE_EQ(Borehole->GENDATA_GetFieldContentReal(QStringLiteral("GWREST")), 3.4);
    EXPECT_EQ(Borehole->GENDATA_GetFieldContent(QStringLiteral("EPSG")), QStringLiteral("25832"));
    EXPECT_EQ(Borehole->GENDATA_GetFieldContent(QStringLiteral("DRILLBEG")), QStringLiteral("10.03.2025"));
    EXPECT_EQ(Column(*Borehole, "QVBLAYER", "SOILNAME"), QStringList({"TOP", "SI", "SA", "GR", "CL", "SST"}));
    EXPECT_EQ(Column(*Borehole, "QVBSMPL", "INVNAME"), QStringList({"BH1/1", "BH1/2", "BH1/3"}));
    // each sample is a measuring point of the borehole with an inventory id of its own
    const QStringList Samples = Column(*Borehole, "QVBSMPL", "INVID");
    EXPECT_EQ(Samples.size(), 3);
    EXPECT_EQ(QSet<QString>(Samples.begin(), Samples.end()).size(), 3);
    for (const QString& InvID : Samples) EXPECT_EQ(InvID.size(), 16) << InvID.toStdString();

    auto Well = TQClass_QuarvoObject::Database_Create(&ADatabase);
    Loader->OBJECT_LoadData(ADatabase, *Well, QStringLiteral("DEMO01"), 6);
    EXPECT_EQ(Column(*Well, "QVBSCRN", "INVNAME"), QStringList({"GWM 1 F1"}));
    EXPECT_EQ(Column(*Well, "QVBCASE", "ELCODE"), QStringList({"RISER", "SCREEN", "SUMP"}));
    // the borehole described after SEP 1, with its layers
    auto SEPBorehole = TQClass_QuarvoObject::Database_Create(&ADatabase);
    Loader->OBJECT_LoadData(ADatabase, *SEPBorehole, QStringLiteral("DEMO01"), 7);
    EXPECT_EQ(SEPBorehole->ObjectDescriptor(), QStringLiteral("QVSEP"));
    EXPECT_EQ(Column(*SEPBorehole, "QVSEPLY", "PETRO"), QStringList({"Mu", "U", "G", "T"}));
    // the borehole log, whose ground description holds its layers with their ground types and sub-layers
    auto Log = TQClass_QuarvoObject::Database_Create(&ADatabase);
    Loader->OBJECT_LoadData(ADatabase, *Log, QStringLiteral("DEMO01"), 8);
    EXPECT_EQ(Log->ObjectDescriptor(), QStringLiteral("KA5LOKAT"));
    const TQClass_Table* GroundTable = Log->TABLES_FindTable(QStringLiteral("QVBLGD"));
    const auto* Ground =
        dynamic_cast<const TQClass_UGL_ObjectGroundDescription*>(GroundTable ? GroundTable->TableClassData() : nullptr);
    ASSERT_NE(Ground, nullptr);
    ASSERT_EQ(Ground->UGL_Boreholes()->Count(), 1);
    const TQClass_UGL_Borehole* Field = Ground->UGL_Boreholes()->Borehole(0);
    EXPECT_EQ(Field->DescriptionTypeMacro(), QStringLiteral("$FIELDDESC$"));
    QStringList Layers;
    for (int i = 0; i < Field->LayerData()->LayerCount(); ++i) {
        const TQClass_UGL_Layer* Layer = Field->LayerData()->Layer(i);
        const TQClass_UGL_GroundType* Type = Layer->UGL_Description()->MainGroundType();
        Layers << QStringLiteral("%1|%2|%3|%4")
                      .arg(Layer->Bottom())
                      .arg(Type ? Type->GroundTypeID() : 0)
                      .arg(Type && Type->UGL_Properties()->Count() > 0 ? Type->UGL_Properties()->Property(0)->PropValue()
                                                                       : QString())
                      .arg(Layer->UGL_SubLayers()->Count());
    }
    EXPECT_EQ(Layers, QStringList({"0.6|2|G|1", "2.8|1|U|2", "6.5|1|G|1", "8|1|T|1"}));
    // the project's defaults of each object type hold the demo's coordinate system
    for (const char* Type : {"QVBORE", "QVSEP", "KA5LOKAT"}) {
        auto Defaults = TQClass_QuarvoObject::Database_Create(&ADatabase);
        EXPECT_TRUE(Loader->LOCDEF_LoadDefaults(ADatabase, QStringLiteral("DEMO01"), QLatin1String(Type), *Defaults))
            << Type;
        EXPECT_EQ(Defaults->GENDATA_GetFieldContent(QStringLiteral("EPSG")), QStringLiteral("25832")) << Type;
    }
    const TQClass_MeasurementDataType* Levels =
        ADatabase.MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    ASSERT_NE(Levels, nullptr);
    EXPECT_EQ(ADatabase.MEASUREMENTS_CountRecords(*Levels), 56);
    EXPECT_EQ(ADatabase.MEASUREMENTS_CountFieldValues(*Levels, QStringLiteral("DEPTHW")), 56);
}

class DemoProjectTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisteredHooks = DemoProjectHooks().size();
        ASSERT_TRUE(Folder.isValid());
        DataFolder = Folder.path() + QLatin1Char('/');
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) {
            const auto* Error = dynamic_cast<const EQuarvoError*>(&E);
            Shown << (Error ? Error->Errors().Text() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override {
        DemoProjectHooks().resize(RegisteredHooks);
        FreeSystemLibrary();
        FreeGlobalRoots();
        QuarvoTest::TearDown();
    }
    // The global roots and the system library of the installation, as the main window makes them.
    void LoadLibrary() {
        test::UseSystemLibraryFolder(DataFolder + QStringLiteral("SYSLIB"));
        CreateGlobalRoots();
        LoadSystemLibrary(false);
    }
    // The database "Demo" of the installation, opened.
    std::unique_ptr<TQClass_Database> OpenDemo() {
        auto Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Demo"));
        EXPECT_TRUE(Database->INIT_OpenPhysicalLink(QString(), QString(), true));
        return Database;
    }

    QTemporaryDir Folder;
    QString DataFolder;
    QStringList Shown;
    size_t RegisteredHooks = 0;
};

TEST_F(DemoProjectTest, TheFirstStartMakesTheDemoProjectRunsTheHooksAndALaterStartChangesNothing) {
    QStringList Hooked;
    DemoProjectHooks().push_back([&](TQClass_Database& ADatabase, const QString& AProjectID) {
        Hooked << AProjectID + QLatin1Char(' ') + ADatabase.DatabaseName();
    });
    CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
    EXPECT_EQ(Shown, QStringList());
    EXPECT_EQ(Hooked, QStringList({"DEMO01 Demo"}));
    // the system library was loaded for the demo only
    EXPECT_FALSE(SystemLibraryLoaded);
    {
        LoadLibrary();
        auto Database = OpenDemo();
        ExpectDemoProject(*Database);
    }
    const QByteArray Before = Hash(DataFolder + QStringLiteral("Demo.sqlite"));
    CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
    EXPECT_EQ(Hash(DataFolder + QStringLiteral("Demo.sqlite")), Before);
    EXPECT_EQ(Hooked.size(), 1);
}

// A new object of each of the demo's object types, made in the demo project as "New object" makes it, takes the
// demo's coordinate system from the project's defaults, and its register row holds it.
TEST_F(DemoProjectTest, ANewObjectOfTheDemoTakesTheDemosCoordinateSystem) {
    CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
    ASSERT_EQ(Shown, QStringList());
    LoadLibrary();
    auto Database = OpenDemo();
    auto Objects = CreateRoot<TQClass_DBData_Object>();
    for (const char* Type : {"QVBORE", "QVSEP", "KA5LOKAT"}) {
        QString ProjectID = QStringLiteral("DEMO01");
        const int Number = Objects->OBJECT_New(*Database, QLatin1String(Type), ProjectID);
        TObjectLOCRegistry Row;
        Database->OBJECT_ReadLOCREG(ProjectID, Number, Row, QString());
        EXPECT_EQ(Row.EPSG, 25832) << Type;
        auto Object = TQClass_QuarvoObject::Database_Create(Database.get());
        Objects->OBJECT_LoadData(*Database, *Object, ProjectID, Number);
        EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("EPSG")), QStringLiteral("25832")) << Type;
    }
}

// An installation that an earlier program made, whose system library and demo lack the SEP 1 borehole type and the
// borehole-log type, stays byte for byte as it is at a first start of this program: the types are in a file of the
// library that the installation has already (LTPDEF.SYS, and the import filter in IMEXFLTR.SYS), so nothing is
// copied, not even the configuration of the borehole log's ground-description table (QVBLGD.UGL), which describes a
// table the installation's definitions lack, nor the dictionary of its main soils (QGDSOIL.QSD), which the
// installation's dictionary registration does not list; and its demo database exists. Only a new installation gets the types
// and their demo boreholes.
TEST_F(DemoProjectTest, AnInstallationWithoutTheSEPBoreholeTypeStaysUnchangedAtAFirstStart) {
    QTemporaryDir Earlier;
    ASSERT_TRUE(Earlier.isValid());
    const QString OldSyslib = Earlier.path() + QStringLiteral("/syslib");
    QDirIterator It(SyslibSources, QDir::Files, QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QString Path = It.next();
        const QString Relative = QDir(SyslibSources).relativeFilePath(Path);
        if (Relative == QLatin1String("objecttypes/QVSEP.json") || Relative == QLatin1String("objecttypes/KA5LOKAT.json") ||
            Relative == QLatin1String("grounddescription/QVBLGD.json") ||
            Relative == QLatin1String("dictionaries/QGDSOIL.json"))
            continue;
        QDir().mkpath(QFileInfo(OldSyslib + QLatin1Char('/') + Relative).path());
        ASSERT_TRUE(QFile::copy(Path, OldSyslib + QLatin1Char('/') + Relative));
    }
    const auto WithoutSEP = [](const QString& AFile, const char* AList, const char* AKey) {
        QFile File(AFile);
        ASSERT_TRUE(File.open(QIODevice::ReadWrite));
        QJsonObject Root = QJsonDocument::fromJson(File.readAll()).object();
        QJsonArray Kept;
        for (const QJsonValue Entry : Root.value(QLatin1String(AList)).toArray())
            if (!QStringList{"QVSEP", "KA5LOKAT"}.contains(Entry.toObject().value(QLatin1String(AKey)).toString()))
                Kept.append(Entry);
        Root.insert(QLatin1String(AList), Kept);
        File.resize(0);
        File.write(QJsonDocument(Root).toJson());
    };
    WithoutSEP(OldSyslib + QStringLiteral("/importfilters.json"), "filters", "header");
    const QString OldDemo = Earlier.path() + QStringLiteral("/demo.json");
    ASSERT_TRUE(QFile::copy(DemoSource, OldDemo));
    QFile::setPermissions(OldDemo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    WithoutSEP(OldDemo, "objects", "objectType");
    WithoutSEP(OldDemo, "defaults", "objectType");
    CreateFirstStartInstallation(DataFolder, OldSyslib, OldDemo);
    ASSERT_EQ(Shown, QStringList());
    // the demo's layer query is one of the borehole log, a type this library lacks
    EXPECT_FALSE(QFileInfo::exists(DataFolder + QStringLiteral("QUERYDEF/Main soils.QLQ")));

    const auto Digests = [this] {
        QMap<QString, QByteArray> Files;
        QDirIterator It(DataFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (It.hasNext()) {
            const QString Path = It.next();
            Files[Path] = Hash(Path);
        }
        return Files;
    };
    const QMap<QString, QByteArray> Before = Digests();
    CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
    EXPECT_EQ(Shown, QStringList());
    const QMap<QString, QByteArray> After = Digests();
    EXPECT_EQ(After.keys(), Before.keys());
    EXPECT_EQ(After, Before);
}

// The demo's XML template, publication, AGS export configuration and layer query are written with the demo project,
// the AGS legend query with the system library; files of those names that exist before the first start are kept as
// they are.
TEST_F(DemoProjectTest, TheFirstStartWritesTheXMLTemplateAndThePublicationAndKeepsOnesThatExist) {
    for (const bool Existing : {false, true}) {
        SCOPED_TRACE(Existing);
        QTemporaryDir Other;
        ASSERT_TRUE(Other.isValid());
        DataFolder = Other.path() + QLatin1Char('/');
        InitQuarvoConfig({QStringLiteral("-af") + Other.path()});
        const QString Template = QuarvoConfig->GetConfigSystem()->XMLTemplateFile();
        const QString Publication = DemoPublicationFile();
        const QString AGSConfiguration = DemoAGSConfigurationFile();
        const QString LayerQuery = DataFolder + QStringLiteral("QUERYDEF/Main soils.QLQ");
        const QString Legend = DataFolder + QStringLiteral("SYSLIB/AGSLEGEND.QLQ");
        if (Existing) {
            for (const QString& File : {Template, Publication, AGSConfiguration, LayerQuery, Legend})
                QDir().mkpath(QFileInfo(File).absolutePath());
            for (const QString& File : {Template, Publication, AGSConfiguration, LayerQuery, Legend}) {
                QFile Own(File);
                ASSERT_TRUE(Own.open(QIODevice::WriteOnly));
                Own.write("the user's own");
            }
        }
        CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
        EXPECT_EQ(Shown, QStringList());
        if (Existing) {
            EXPECT_EQ(Hash(Template), QCryptographicHash::hash("the user's own", QCryptographicHash::Sha256));
            EXPECT_EQ(Hash(Publication), QCryptographicHash::hash("the user's own", QCryptographicHash::Sha256));
            EXPECT_EQ(Hash(AGSConfiguration), QCryptographicHash::hash("the user's own", QCryptographicHash::Sha256));
            EXPECT_EQ(Hash(LayerQuery), QCryptographicHash::hash("the user's own", QCryptographicHash::Sha256));
            EXPECT_EQ(Hash(Legend), QCryptographicHash::hash("the user's own", QCryptographicHash::Sha256));
            continue;
        }
        auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
        Config->LoadQuarvoClassFromFile(Template, true);
        const TQClass_XML_Document* Document = Config->XML_Documents()->FindDocument(DemoXMLTemplateName());
        ASSERT_NE(Document, nullptr);
        EXPECT_EQ(Document->OTDescriptor(), QStringLiteral("QVBORE"));

        auto Publications = CreateRoot<TQClass_Publications>();
        Publications->ReadFromConfig();
        ASSERT_EQ(Publications->Count(), 1);
        const TQClass_Publication& Loaded = *Publications->Publication(0);
        EXPECT_EQ(Loaded.LoadException, QString());
        EXPECT_EQ(Loaded.GetUserClassName(), DemoPublicationName());
        // one element of each kind, in the order of a run; the last three inactive
        QStringList Kinds;
        for (int i = 0; i < Loaded.Elements()->Count(); ++i) {
            const TQClass_PublicationElement* Element = Loaded.Elements()->Element(i);
            Kinds << QString::number(Element->QuarvoClassRegGUID()) + (Element->Active() ? QString() : QStringLiteral(" off"));
        }
        EXPECT_EQ(Kinds, QStringList({"1193", "1442", "1310 off", "1311 off", "1315 off"}));

        // the AGS export's configuration: a layout for each group beside TRAN; and the legend query it asks for
        auto AGS = CreateRoot<TQClass_PublicationMethodExportAGS>();
        AGS->FUsedConfigFile = AGSConfiguration;
        AGS->PrepareBlockList();
        EXPECT_EQ(AGS->BlockList()->ToQStringList(),
                  QStringList({"ABBR", "DETL", "GEOL", "LOCA", "PROJ", "SAMP", "TRAN", "TYPE", "UNIT"}));
        auto LegendQuery = CreateRoot<TQClass_SVQ_LayerQuery>();
        LegendQuery->LoadQuarvoClassFromFile(Legend, true);
        EXPECT_EQ(LegendQuery->ObjectTypeDesc(), QStringLiteral("KA5LOKAT"));

        // the layer query of the borehole log: one condition on the main soil and one layer per code, all in the
        // classification
        auto Query = CreateRoot<TQClass_SVQ_LayerQuery>();
        Query->LoadQuarvoClassFromFile(LayerQuery, true);
        EXPECT_EQ(Query->ObjectTypeDesc(), QStringLiteral("KA5LOKAT"));
        QStringList Conditions;
        for (int i = 0; i < Query->Definitions()->Clausels()->Count(); ++i) {
            const auto* Clause = dynamic_cast<const TQClass_SVQ_Clausel*>(Query->Definitions()->Clausels()->Items()[size_t(i)]);
            ASSERT_NE(Clause, nullptr);
            Conditions << Clause->ClauselField() + QLatin1Char('=') + Clause->ClauselDef()->SingleDef();
        }
        EXPECT_EQ(Conditions, QStringList({"UGL_0002_0001=G", "UGL_0002_0001=U", "UGL_0002_0001=T"}));
        EXPECT_EQ(Query->Definitions()->Layers()->Count(), 3);
        const TQClass_SVQ_Operation* Classification = Query->FindClassification(1);
        ASSERT_NE(Classification, nullptr);
        EXPECT_EQ(Classification->IDs()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1,2,3"));
    }
}

// The texts of the item's children, the item expanded first.
QStringList ChildTexts(TQuarvoTreeNode* AItem) {
    QStringList Texts;
    if (!AItem) return Texts;
    AItem->SetExpanded(true);
    QCoreApplication::processEvents();
    for (int i = 0; i < AItem->Count(); ++i) Texts << AItem->Items(i)->Texts(0);
    return Texts;
}

// The item at the path of texts below AItem, each level expanded; none when a level lacks the text.
TQuarvoTreeNode* ItemAt(TQuarvoTreeNode* AItem, const QStringList& APath) {
    for (const QString& Text : APath) {
        const qsizetype At = ChildTexts(AItem).indexOf(Text);
        if (At < 0) return nullptr;
        AItem = AItem->Items(int(At));
    }
    return AItem;
}

// The main window started on the first-start installation made from a demo source.
class DemoTreeTest : public DemoProjectTest {
protected:
    void TearDown() override {
        Window.reset();
        DemoProjectTest::TearDown();
    }
    // The installation made from ASource, the main window started on it; the node of its project "Demo", or none.
    TQuarvoTreeNode* StartOn(const QString& ASource) {
        CreateFirstStartInstallation(DataFolder, SyslibSources, ASource);
        EXPECT_EQ(Shown, QStringList());
        DoneQuarvoConfig();
        ExecModalHandler = [](QDialog&) { return mrOk; };
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
        Window->show();
        QElapsedTimer Timer;
        Timer.start();
        while (!Window->FinalInitDone() && Window->LastStartError().isEmpty() && Timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
        return ItemAt(Window->DatabaseTree()->TopLevelNode(0), {"Demo", "Demo"});
    }

    std::unique_ptr<TQuarvoOM> Window;
};

TEST_F(DemoTreeTest, TheDatabaseTreeListsTheDemoProjectWithItsBoreholes) {
    TQuarvoTreeNode* Project = StartOn(DemoSource);
    ASSERT_NE(Project, nullptr);
    EXPECT_EQ(ChildTexts(ItemAt(Project, {"Objects", "Borehole"})),
              QStringList({"BH 1", "BH 2", "BH 3", "BH 4", "BH 5", "GWM 1"}));
    // the samples and the well screen as measuring points, each named by its object as the object's node is
    const QStringList Samples = ChildTexts(ItemAt(Project, {"Measurement points", "Sample"}));
    ASSERT_EQ(Samples.size(), 15) << Samples.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(Samples[0], QStringLiteral("BH 1 : BH1/1 (1.00 - 1.30m)"));
    const QStringList Screens = ChildTexts(ItemAt(Project, {"Measurement points", "Well screen"}));
    ASSERT_EQ(Screens.size(), 1);
    EXPECT_EQ(Screens[0], QStringLiteral("GWM 1 : GWM 1 F1 (4.00 - 8.00m)"));
}

// A measuring point is named by its object's short name, which the borehole's general data hold beside its name.
TEST_F(DemoTreeTest, AMeasuringPointIsNamedByTheShortNameOfItsObject) {
    // the demo with a short name of its first borehole other than its name
    QFile Original(DemoSource);
    ASSERT_TRUE(Original.open(QIODevice::ReadOnly));
    QJsonObject Source = QJsonDocument::fromJson(Original.readAll()).object();
    QJsonArray Objects = Source.value(QLatin1String("objects")).toArray();
    QJsonObject First = Objects.at(0).toObject();
    QJsonObject Tables = First.value(QLatin1String("tables")).toObject();
    QJsonArray General = Tables.value(QLatin1String("QVBHEAD")).toArray();
    QJsonObject Row = General.at(0).toObject();
    ASSERT_EQ(Row.value(QLatin1String("LONGNAME")).toString(), QStringLiteral("BH 1"));
    Row.insert(QLatin1String("SHORTNAME"), QStringLiteral("B-1"));
    General.replace(0, Row);
    Tables.insert(QLatin1String("QVBHEAD"), General);
    First.insert(QLatin1String("tables"), Tables);
    Objects.replace(0, First);
    Source.insert(QLatin1String("objects"), Objects);
    const QString SourceFile = DataFolder + QStringLiteral("named.json");
    QFile Written(SourceFile);
    ASSERT_TRUE(Written.open(QIODevice::WriteOnly));
    Written.write(QJsonDocument(Source).toJson());
    Written.close();

    TQuarvoTreeNode* Project = StartOn(SourceFile);
    ASSERT_NE(Project, nullptr);
    EXPECT_EQ(ChildTexts(ItemAt(Project, {"Objects", "Borehole"})).value(0), QStringLiteral("BH 1"));
    const QStringList Samples = ChildTexts(ItemAt(Project, {"Measurement points", "Sample"}));
    ASSERT_EQ(Samples.size(), 15);
    EXPECT_EQ(Samples.filter(QStringLiteral("B-1 : ")),
              QStringList({"B-1 : BH1/1 (1.00 - 1.30m)", "B-1 : BH1/2 (3.00 - 3.40m)", "B-1 : BH1/3 (8.20 - 8.60m)"}));
    EXPECT_TRUE(Samples.contains(QStringLiteral("BH 2 : BH2/1 (1.00 - 1.40m)"))) << Samples.join(QLatin1Char(',')).toStdString();
}

// The main window started on the demo installation, its start ended.
class DemoWindowTest : public DemoProjectTest {
protected:
    void SetUp() override {
        DemoProjectTest::SetUp();
        CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
        ASSERT_EQ(Shown, QStringList());
        DoneQuarvoConfig();
        ExecModalHandler = [](QDialog&) { return mrOk; };
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
        Window->resize(1000, 700);
        Window->show();
        test::WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
    }
    void TearDown() override {
        Window.reset();
        DemoProjectTest::TearDown();
    }
    // The command list's entries, each checked to be an entry of the node's own list of commands.
    QStringList Commands(const TQuarvoTreeNode* AItem) const {
        const auto* Node = dynamic_cast<const TQOM_Elementar*>(ItemData(AItem));
        QStringList Names;
        if (!Node) return Names;
        const TQuarvoObjectCollection& Own = Node->MethodList()->Methods;
        const QListWidget& List = *Window->MethodList();
        for (int i = 0; i < List.count(); ++i) {
            const auto* Entry = static_cast<const TQ3_Method*>(List.item(i)->data(Qt::UserRole).value<void*>());
            bool Found = false;
            for (int k = 0; k < Own.Count(); ++k) Found = Found || Own.At(k) == Entry;
            Names << (Found ? List.item(i)->text() : QStringLiteral("(not the node's) ") + List.item(i)->text());
        }
        return Names;
    }
    void Click(TQuarvoTreeNode* AItem) {
        TQuarvoTreeView& Tree = *Window->DatabaseTree();
        Tree.ScrollToNode(AItem);
        QCoreApplication::processEvents();
        QTest::mouseClick(Tree.viewport(), Qt::LeftButton, {}, Tree.NodeRect(AItem).center());
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TQuarvoOM> Window;
};

TEST_F(DemoWindowTest, TheCommandListFollowsTheCurrentNodeByMouseKeyAndProgram) {
    TQuarvoTreeView& Tree = *Window->DatabaseTree();
    TQuarvoTreeNode* Project = ItemAt(Tree.TopLevelNode(0), {"Demo", "Demo"});
    ASSERT_NE(Project, nullptr);
    TQuarvoTreeNode* Borehole = ItemAt(Project, {"Objects", "Borehole", "BH 1"});
    TQuarvoTreeNode* Screens = ItemAt(Project, {"Measurement points", "Well screen"});
    TQuarvoTreeNode* Samples = ItemAt(Project, {"Measurement points", "Sample"});
    ASSERT_TRUE(Borehole && Screens && Samples);
    ChildTexts(Screens);
    ASSERT_EQ(Screens->Count(), 1);
    TQuarvoTreeNode* Screen = Screens->Items(0);
    ASSERT_TRUE(Screen->Texts(0).endsWith(QStringLiteral("GWM 1 F1 (4.00 - 8.00m)")));

    // Each node's list as a change of the current node by program shows it.
    const std::vector<TQuarvoTreeNode*> Nodes{Borehole, Screen, Samples};
    std::vector<QStringList> Lists;
    for (TQuarvoTreeNode* Item : Nodes) {
        Tree.SetCurrentNode(Item);
        QCoreApplication::processEvents();
        ASSERT_EQ(Tree.CurrentNode(), Item);
        Lists.push_back(Commands(Item));
        EXPECT_FALSE(Lists.back().isEmpty()) << Item->Texts(0).toStdString();
    }
    ASSERT_NE(Lists[0], Lists[1]);
    ASSERT_NE(Lists[1], Lists[2]);
    ASSERT_NE(Lists[0], Lists[2]);

    // A mouse click, from each node to the next.
    for (size_t i : {0u, 1u, 2u, 0u}) {
        Click(Nodes[i]);
        ASSERT_EQ(Tree.CurrentNode(), Nodes[i]);
        EXPECT_TRUE(Nodes[i]->Selected());
        EXPECT_EQ(Commands(Nodes[i]), Lists[i]) << "clicked " << Nodes[i]->Texts(0).toStdString();
        EXPECT_EQ(Window->QOM_GetSelectedNode(), ItemData(Nodes[i]));
    }

    // The keyboard: the node above the borehole, and back down to it.
    Tree.setFocus();
    QTest::keyClick(&Tree, Qt::Key_Up);
    QCoreApplication::processEvents();
    TQuarvoTreeNode* Above = Tree.CurrentNode();
    ASSERT_NE(Above, Borehole);
    const QStringList AboveList = Commands(Above);
    EXPECT_FALSE(AboveList.join(QString()).contains(QStringLiteral("(not the node's)")));
    QTest::keyClick(&Tree, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_EQ(Tree.CurrentNode(), Borehole);
    EXPECT_EQ(Commands(Borehole), Lists[0]);
}

// A source that fails at its last object: the error is shown, and the database keeps its system tables and no
// row of the project, which a later creation can then make whole.
TEST_F(DemoProjectTest, AFailureIsShownAndLeavesTheNewDatabaseEmptyAndUsable) {
    QFile Good(DemoSource);
    ASSERT_TRUE(Good.open(QIODevice::ReadOnly));
    QByteArray Broken = Good.readAll();
    Broken.replace("\"QVBSCRN\": [", "\"NOTABLE\": [");
    const QString BrokenSource = Folder.filePath(QStringLiteral("broken.json"));
    QFile BrokenFile(BrokenSource);
    ASSERT_TRUE(BrokenFile.open(QIODevice::WriteOnly));
    BrokenFile.write(Broken);
    BrokenFile.close();
    bool Hooked = false;
    DemoProjectHooks().push_back([&](TQClass_Database&, const QString&) { Hooked = true; });

    CreateFirstStartInstallation(DataFolder, SyslibSources, BrokenSource);
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(QStringLiteral("NOTABLE"))) << Shown[0].toStdString();
    EXPECT_TRUE(Shown[0].contains(GetTextFmt(1990, {QStringLiteral("DEMO01"), QStringLiteral("Demo")})))
        << Shown[0].toStdString();
    EXPECT_FALSE(Hooked);

    LoadLibrary();
    auto Database = OpenDemo();
    EXPECT_EQ(Database->ProjectList()->FindProjectParams(QStringLiteral("DEMO01")), nullptr);
    EXPECT_EQ(ObjectNames(*Database, QStringLiteral("DEMO01")), QStringList());
    CreateDemoProject(*Database, DemoSource);
    Database->QuarvoClose();
    ASSERT_TRUE(Database->INIT_OpenPhysicalLink(QString(), QString(), true));
    ExpectDemoProject(*Database);
}

#if !defined(__SANITIZE_ADDRESS__)
// The parsed source of an import is freed at its end, below what the import keeps (the project, the object types made
// known to the database): the creation gives that memory back, else it stayed resident for the rest of the program.
TEST_F(DemoProjectTest, TheCreationGivesTheMemoryOfItsParsedSourceBack) {
    constexpr std::int64_t MB = 1 << 20;
    QFile Demo(DemoSource);
    ASSERT_TRUE(Demo.open(QIODevice::ReadOnly));
    QJsonObject Source = QJsonDocument::fromJson(Demo.readAll()).object();
    // a large part of the source that the creation does not read, parsed all the same: many small objects, as the
    // objects and rows of a real site are
    QJsonArray Notes;
    for (int i = 0; i < 200000; ++i)
        Notes.append(QJsonObject{{QStringLiteral("number"), i},
                                 {QStringLiteral("text"), QStringLiteral("note %1 of the site survey").arg(i)}});
    Source.insert(QStringLiteral("notes"), Notes);
    Notes = QJsonArray();
    const QString LargeSource = Folder.filePath(QStringLiteral("large.json"));
    QFile LargeFile(LargeSource);
    ASSERT_TRUE(LargeFile.open(QIODevice::WriteOnly));
    LargeFile.write(QJsonDocument(Source).toJson(QJsonDocument::Compact));
    LargeFile.close();
    Source = QJsonObject();
    CreateFirstStartInstallation(DataFolder, SyslibSources, QString());
    LoadLibrary();
    auto Database = OpenDemo();

    ReleaseFreedMemory();
    const std::int64_t Before = test::ResidentBytes();
    CreateDemoProject(*Database, LargeSource);
    // what the creation keeps (the database's caches, its definitions) is about 16 MB; the parsed source left some 100 MB
    EXPECT_LT(test::ResidentBytes() - Before, 40 * MB);
    ExpectDemoProject(*Database);
}
#endif

// The creation code on a PostgreSQL database of its own schema.
TEST_F(DemoProjectTest, TheSameCreationMakesTheDemoProjectOnPostgreSQL) {
    QUARVO_REQUIRE_POSTGRES();
    QString User;
    const QString Server = test::PostgresConnectionString(&User) + QStringLiteral(";USER_NAME=") + User;
    // A schema of this test process: other test processes use the same server at the same time.
    const QString Schema = test::ProcessServerName(QStringLiteral("DEMOTEST"));
    TQDODatabase Admin(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("DemoAdmin"));
    Admin.QDO_Open(Server, true);
    Admin.QDO_ExecDirect(QStringLiteral("SET client_min_messages = warning"));
    Admin.QDO_ExecDirect(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(Schema));
    Admin.QDO_ExecDirect(QStringLiteral("CREATE SCHEMA %1").arg(Schema));
    test::GenerateDefaultSystemLibrary(DataFolder + QStringLiteral("SYSLIB"));
    LoadLibrary();
    {
        auto Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("DemoPG"));
        TQDOBASDatabase& Connection = Database->Connection();
        Connection.SetShowQDOCursor(false);
        Connection.DatabaseSettings().SetConnectionString(TQDO_DataBaseType::FDC_DataBase, Server);
        Connection.DatabaseSettings().SetSchema(Schema);
        ASSERT_TRUE(Database->INIT_OpenPhysicalLink(QString(), QString(), true));
        EXPECT_EQ(CreateDemoProject(*Database, DemoSource), QStringLiteral("DEMO01"));
        Database->QuarvoClose();
        ASSERT_TRUE(Database->INIT_OpenPhysicalLink(QString(), QString(), true));
        ExpectDemoProject(*Database);
        Database->QuarvoClose();
    }
    Admin.QDO_ExecDirect(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(Schema));
}

} // namespace
