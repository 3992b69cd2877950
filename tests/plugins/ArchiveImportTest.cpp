// The archive import of the KQ network through the real main window with NetworkKQ on: the working database "Site"
// (a SQLite file) and the archive "Archive" (a SQLite file; for the main path also a schema on the PostgreSQL test
// server) hold SEP3 boreholes and measuring points of small types (general data with QUARVOGUID, coordinates and a
// name field, version titles, versioned layers, filters), measurement values of the data type LAB and documents in
// folder trees; the command starts on the all-objects query of Site's project.
#include "plugins/customer/Meth_KQ_ImportToArchive.h"

#include "plugins/ArchiveTestSupport.h"
#include "plugins/customer/ArchiveRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"

#include "admin/commands/Dlg_SelectProjectFromDB.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "database/object/MeasurementTestSupport.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "editors/management/ManagementTestSupport.h"
#include "platform/DateTime.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString SepType = QStringLiteral("ABDBSEP3");
// a type that the archive import does not take
const QString OtherType = QStringLiteral("KQPEGEL");
// the measuring points that the archive import takes besides SEP3 boreholes (with the same layer and filter tables)
const QString PointType = QStringLiteral("MPQUARVO");
const QString WellPointType = QStringLiteral("MPGOFWAS");
const QString ArchiveProject = QStringLiteral("ARC001");
const QString NewObjectsProject = QStringLiteral("ARC002");
using Cat = TCategorieTableType;

// A borehole: name, GUID, coordinates, the name field ANAME and the depths of the layers of its one version.
struct TFixtureBore {
    const char* Name;
    const char* GUID;
    double X = 0;
    double Y = 0;
    const char* AName = "";
    std::vector<const char*> Layers = {};
    // the names of its filters, numbered 1, 2, ... in their INVIDs
    std::vector<const char*> Filters = {};
};

// A document of an object: its folder ("" for the root), name, type, content and day in January 2026.
struct TFixtureDocument {
    const char* Folder;
    const char* Name;
    const char* Type;
    const char* Content;
    int Day;
};

class ArchiveImportTest : public ArchiveTest {
protected:
    static void SetUpTestSuite() { MakeOverlayLibrary(QStringLiteral("kqarchive")); }
    void SetUp() override {
        ArchiveTest::SetUp();
        MakeDatabase(0);
        MakeArchive({ArchiveProject, NewObjectsProject}, ArchiveSystem());
        if (SetUpStopped()) return;
        Switches = CreateRoot<TQClass_QuarvoConfigSpecialFunctions>();
        Switches->NetworkKQ = true;
        OpenWindow();
        QuarvoMethodHandler->UnRegisterMethodClasses();
        QuarvoMethodHandler->RegisterMethodClasses(Switches.get());
        Description = CreateRoot<TQClass_MeasurementDescription>();
        Description->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>()->SetDescriptor(
            QStringLiteral("BRG"));
        Lab = NewType(*Description->DataTypes(), "LAB", false);
        for (TQOMDB_Database* Node : {&Site(), &ArchiveNode()}) {
            Node->TreeViewUI_ExpandNode(false);
            TQClass_Database& Db = *Node->FDatabase;
            for (const QString& Type : {SepType, OtherType, PointType, WellPointType}) {
                Db.OBJECTTYPE_Register(Type, nullptr, {});
                Db.OBJECTTYPE_CheckObjectTypeLOCTables(Type);
            }
            for (const char* Table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
                Db.STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(Table),
                                              TDDLAction::tddl_CheckOrCreate, {}, QString());
            Db.STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"),
                                          TDDLAction::tddl_CheckOrCreate, {}, QString());
            TStringList InvTypes;
            InvTypes.Add(QStringLiteral("BRG"));
            ASSERT_TRUE(Db.MEASUREMENTS_ROOT_AddDataType(*Lab, {}, InvTypes, nullptr));
        }
        Description->InvTypes()->FindInvType(QStringLiteral("BRG"))->DataTypes()->AddString(Lab->Descriptor());
        QuarvoUIBridge().UIOnShowProtokoll = [this](const TStringList& ALines, const QString& ACaption,
                                                    const QString& AComment) {
            ++ProtocolsShown;
            Protocol.clear();
            for (int i = 0; i < ALines.Count(); ++i) Protocol << ALines.Strings(i);
            EXPECT_EQ(ACaption, GetText(9114));
            EXPECT_EQ(AComment, GetText(1653));
        };
    }
    void TearDown() override {
        QuarvoUIBridge().UIOnShowProtokoll = nullptr;
        ArchiveTest::TearDown();
    }

    // The borehole written into the project, with one LAB value (AReading) when given; its number.
    int Write(TQClass_Database& ADatabase, const QString& AProject, const TFixtureBore& ABore,
              const char* AReading = nullptr, const QString& AType = SepType) {
        return WriteNewObject(
            ADatabase, AProject, AType,
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(ABore.Name), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("QUARVOGUID"), QLatin1String(ABore.GUID), true);
                AObject.GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), ABore.X, true);
                AObject.GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), ABore.Y, true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("ANAME"), QLatin1String(ABore.AName), true);
                if (AType == OtherType) return;
                if (!ABore.Filters.empty()) AObject.TABLES_CreateSpezialTables(8);
                int Filter = 0;
                for (const char* Name : ABore.Filters) {
                    TQClass_Table* Filters = AObject.TABLES_FindTableByType(8);
                    TQClass_Record* Record = Filters->AppendObjectRecord();
                    Record->SetValue(Filters->FindFieldIndex(QStringLiteral("INVID")),
                                     AObject.INVID_GetLocationINVID().left(10) +
                                         QStringLiteral("FIL%1").arg(++Filter, 3, 10, QLatin1Char('0')));
                    Record->SetValue(Filters->FindFieldIndex(QStringLiteral("INVNAME")), QLatin1String(Name));
                }
                if (ABore.Layers.empty()) return;
                TQClass_Table* Titles = AObject.CATTABS_MasterTableNeeded(Cat::CatT_LayerDescription);
                TQClass_Record* Title = Titles->AppendObjectRecord();
                Title->SetValueInt(Titles->FindFieldIndex(QStringLiteral("INTV")), 1);
                Title->SetValue(Titles->FindFieldIndex(QStringLiteral("INTGRUPPE")), QStringLiteral("ERST"));
                TQClass_Table* Layers = AObject.TTABS_AddTempTable(Cat::CatT_LayerDescription, 1, QString());
                for (const char* Depth : ABore.Layers) {
                    TQClass_Record* Layer = Layers->AppendObjectRecord();
                    Layer->SetValueInt(Layers->FindFieldIndex(QStringLiteral("INTV")), 1);
                    Layer->SetValue(Layers->FindFieldIndex(QStringLiteral("DEPTHTO")), QLatin1String(Depth));
                    Layer->SetValue(Layers->FindFieldIndex(QStringLiteral("INTGRUPPE")), QStringLiteral("ERST"));
                }
                AObject.TTABS_UpdateSummaryTable(Cat::CatT_LayerDescription);
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags},
            [&](TQClass_QuarvoObject& AObject) {
                if (!AReading) return;
                const TQClass_MeasurementDataType& Type =
                    *ADatabase.MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("LAB"));
                auto Table = NewTable(Type);
                TQClass_Record& Record = AddRecord(*Table, AObject.INVID_GetLocationINVID(), 0, QString(),
                                                   QLatin1String(AReading), QStringLiteral("r"), QStringLiteral("BRG"));
                CreateRoot<TQClass_DBData_Measurements>()->MesRecordAction(ADatabase, Type, Record,
                                                                           TExeCmdAction::tecmd_insert, {});
            });
    }
    // "X|Y|ANAME|layer depths" of the stored object.
    static QString Stored(TQClass_Database& ADatabase, const QString& AProject, int AObject) {
        auto Reader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        Reader->OBJECT_LoadData(ADatabase, *Object, AProject, AObject);
        QStringList Depths;
        if (const TQClass_Table* Layers = Object->TTABS_FindTempTable(Cat::CatT_LayerDescription, 1))
            for (int l = 0; l < Layers->RecordCount(); ++l)
                Depths << QString::number(
                    Layers->GetRecord(l)->GetValue(Layers->FindFieldIndex(QStringLiteral("DEPTHTO"))).toDouble());
        return QStringList{QString::number(Object->GENDATA_GetX()), QString::number(Object->GENDATA_GetY()),
                           Object->GENDATA_GetFieldContent(QStringLiteral("ANAME")), Depths.join(QLatin1Char(','))}
            .join(QLatin1Char('|'));
    }
    // The names of the stored object's filters.
    static QStringList Filters(TQClass_Database& ADatabase, const QString& AProject, int AObject) {
        auto Reader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        Reader->OBJECT_LoadData(ADatabase, *Object, AProject, AObject);
        QStringList Names;
        if (const TQClass_Table* Table = Object->TABLES_FindTableByType(8))
            for (int r = 0; r < Table->RecordCount(); ++r)
                Names << Table->GetRecord(r)->GetValue(Table->FindFieldIndex(QStringLiteral("INVNAME"))).trimmed();
        Names.sort();
        return Names;
    }
    // The archive's objects of the GUID as "project/number".
    QStringList ArchiveObjects(const QString& AGUID) const {
        QSqlQuery Query(Archive().Connection().QDO_SqlDatabase());
        Query.prepare(QStringLiteral("SELECT PRJ_ID, LOCID FROM ") + ArchiveTable(QStringLiteral("LOC_S3STAMM")) +
                      QStringLiteral(" WHERE QUARVOGUID = ? ORDER BY LOCID"));
        Query.addBindValue(AGUID);
        EXPECT_TRUE(Query.exec()) << Query.lastError().text().toStdString();
        QStringList Result;
        while (Query.next())
            Result << Query.value(0).toString().trimmed() + QLatin1Char('/') + Query.value(1).toString();
        return Result;
    }
    // The archive's LAB records of the object: "INVID|reading".
    QStringList ArchiveReadings(const QString& AProject, int AObject) const {
        auto Reader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Archive());
        Reader->OBJECT_LoadData(Archive(), *Object, AProject, AObject);
        const QString Invid = Object->INVID_GetLocationINVID();
        QStringList Result;
        for (const QString& Line : Loaded(
                 Archive(), *Archive().MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("LAB"))))
            if (Line.contains(Invid)) Result << Line.section(QLatin1Char('|'), 3, 3);
        return Result;
    }

    // The object's documents stored with their folder tree.
    static void AddDocuments(TQClass_Database& ADatabase, const QString& AProject, int AObject,
                             std::initializer_list<TFixtureDocument> ADocuments) {
        ADatabase.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        const QString Invid = ObjectInvid(ADatabase, AProject, AObject);
        auto Set = CreateRoot<TQClass_DocumentsOfObject>();
        Set->PRJID = AProject;
        Set->INVID = Invid;
        TQClass_DocumentStructure& Tree = *Set->GetDocumentStructure();
        for (const TFixtureDocument& Document : ADocuments) {
            auto Item = CreateRoot<TQClass_DocumentItem>();
            Item->SetADC_NAME(QLatin1String(Document.Name));
            Item->SetADC_TYPE(QLatin1String(Document.Type));
            Item->SetADC_DATETIME(EncodeDate(2026, 1, Document.Day));
            Item->SetADCLink_PRJID(AProject);
            Item->SetADCLink_INVID(Invid);
            const QByteArray Content(Document.Content);
            Item->ADC_DATA = std::make_unique<TQuarvoStream>(Content);
            Item->SetADC_SIZE(int(Content.size()));
            ADatabase.DOCUMENTS_AddDocument(*Item, true);
            TQClass_DocumentStructureNode* Parent = Tree.GetRootNode();
            if (*Document.Folder) {
                Parent = Tree.GetRootNode()->FindChildFolder(QLatin1String(Document.Folder));
                if (!Parent) Parent = Tree.AddFolder(*Tree.GetRootNode(), QLatin1String(Document.Folder));
            }
            Tree.AddDocument(*Parent, Item->ADC_ID());
        }
        ADatabase.DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_insert, *Set);
    }
    static QString ObjectInvid(TQClass_Database& ADatabase, const QString& AProject, int AObject) {
        auto Reader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        Reader->OBJECT_LoadData(ADatabase, *Object, AProject, AObject);
        return Object->INVID_GetLocationINVID();
    }
    // "folder/name=content" of the object's documents, sorted.
    static QStringList Documents(TQClass_Database& ADatabase, const QString& AProject, int AObject) {
        if (!ADatabase.INFO_LocationHasADC(AProject, AObject)) return {};
        auto Set = CreateRoot<TQClass_DocumentsOfObject>();
        Set->PRJID = AProject;
        Set->INVID = ObjectInvid(ADatabase, AProject, AObject);
        ADatabase.DOCUMENTS_ReadDocumentsOfObject(*Set);
        const QString Root = QStringLiteral("\\\\") + GetText(2857) + QLatin1Char('\\');
        QStringList Result;
        for (int i = 0; i < Set->GetDocumentItems()->Count(); ++i) {
            TQClass_DocumentItem& Item = *Set->GetDocumentItems()->Item(i);
            ADatabase.DOCUMENTS_ReadDocumentData(Item, true);
            // the folder path of its node, without the root's
            QString Folder = Set->GetFullDocumentPath(Item.ADC_ID());
            if (Folder.startsWith(Root)) Folder = Folder.mid(Root.size());
            Folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
            Result << Folder + Item.ADC_NAME() + QLatin1Char('=') + QString::fromLatin1(Item.ADC_DATA->Bytes());
        }
        Result.sort();
        return Result;
    }
    // Starts the command on the project's objects; AInWindow sees the open window. Each project dialog gets the
    // next of ProjectChoices (a project id, or empty to cancel it), with the keep box as KeepChoice says.
    void Run(const std::function<void(TMeth_KQ_ImportToArchive&)>& AInWindow) {
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            AInWindow(dynamic_cast<TMeth_KQ_ImportToArchive&>(AForm));
            return int(mrCancel);
        };
        const auto Handler = ExecModalHandler;
        ExecModalHandler = [this, Handler](QDialog& ADialog) -> int {
            auto* Dialog = dynamic_cast<TDlgSelectProject*>(&ADialog);
            if (!Dialog) return Handler(ADialog);
            ProjectTexts << Dialog->LabText->text();
            // the user cancels the progress window while the dialog is open
            if (CancelAtDialog) ProgressCancelled = true;
            const QString Choice = ProjectChoices.isEmpty() ? QString() : ProjectChoices.takeFirst();
            if (Choice.isEmpty()) return int(mrCancel);
            Dialog->PrjView->TrySelectItemByDesc(Choice);
            Dialog->CBx_KeepDestination->setChecked(KeepChoice);
            return int(mrOk);
        };
        StartOn(AllObjects(), TMethodIdent::CWT_KQ_ImportToArchive);
        ExecModalHandler = Handler;
        ASSERT_EQ(WindowsShown, 1);
    }
    static void ChooseArchive(TMeth_KQ_ImportToArchive& AForm) {
        EXPECT_FALSE(AForm.ButtonOK->isEnabled());
        ASSERT_EQ(AForm.DBListView->ItemCount(), 1) << "the working database is not offered";
        TQuarvoTreeNode* Row = AForm.DBListView->FindItemByCaption(QStringLiteral("Archive"), true);
        ASSERT_TRUE(Row);
        AForm.DBListView->SelectItemByCaption(QStringLiteral("Archive"));
        AForm.DBListViewClick();
        ASSERT_TRUE(AForm.ButtonOK->isEnabled());
    }
    // The protocol block of the object's head line: the lines after it up to the next empty line.
    QStringList Block(const QString& AHead) const {
        const qsizetype At = Protocol.indexOf(AHead);
        if (At < 0) return {QStringLiteral("<no block>")};
        QStringList Result;
        for (qsizetype i = At + 1; i < Protocol.size() && !Protocol[i].isEmpty(); ++i)
            if (!Protocol[i].startsWith(QLatin1Char('_'))) Result << Protocol[i];
        return Result;
    }

    // the system of the archive database
    virtual QString ArchiveSystem() const { return QStringLiteral("SQLite"); }

    std::unique_ptr<TQClass_QuarvoConfigSpecialFunctions> Switches;
    std::unique_ptr<TQClass_MeasurementDescription> Description;
    TQClass_MeasurementDataType* Lab = nullptr;
    QStringList Protocol;
    int ProtocolsShown = 0;
    QStringList ProjectChoices;
    bool KeepChoice = false;
    bool CancelAtDialog = false;
    QStringList ProjectTexts;
};

} // namespace

namespace {

// The archive on each database system (skipped where its server is not given); the working database is a SQLite file.
class ArchiveImportSystemsTest : public ArchiveImportTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString ArchiveSystem() const override { return QLatin1String(GetParam()); }
};

} // namespace

// The main path: the one twin is updated (without its coordinates, the coordinates box being off), the GUID found
// twice leaves both twins, and the missing object goes with its value into the project chosen for it.
TEST_P(ArchiveImportSystemsTest, UpdatesTheOneTwinReportsTheDoubleAndAddsTheMissingObject) {
    // the archive is on the server of the parameter, in its own schema
    if (ArchiveSystem() == QLatin1String("PG")) {
        ASSERT_EQ(Archive().Connection().QDO_SqlDatabase().driverName(), QStringLiteral("QPSQL"));
        ASSERT_TRUE(ArchiveTable(QStringLiteral("LOC_S3STAMM")).startsWith(ArchiveSchema + QLatin1Char('.')))
            << ArchiveTable(QStringLiteral("LOC_S3STAMM")).toStdString();
    }
    Write(Database(), SiteProject, {"W1", "{G1}", 1, 2, "new name", {"1.5", "4"}}, "7");
    Write(Database(), SiteProject, {"W2", "{G2}", 3, 4, "second"});
    Write(Database(), SiteProject, {"W3", "{G3}", 5, 6, "third", {"2"}}, "9");
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "{G1}", 10, 20, "old name", {"8"}});
    const int A2 = Write(Archive(), ArchiveProject, {"A2", "{G2}", 30, 40, "twin a"});
    const int A2b = Write(Archive(), ArchiveProject, {"A2b", "{G2}", 31, 41, "twin b"});
    ProjectChoices = {NewObjectsProject};

    Run([&](TMeth_KQ_ImportToArchive& AForm) {
        EXPECT_EQ(AForm.windowTitle(), GetText(9114));
        for (QCheckBox* Box : {AForm.CBx_Coordinates, AForm.CBx_GenData, AForm.CBx_Layers, AForm.CBx_Casing,
                               AForm.CBx_MESImport, AForm.CBADC_SYN, AForm.CBADC_COP})
            EXPECT_TRUE(Box->isChecked()) << Box->objectName().toStdString();
        EXPECT_TRUE(AForm.RBMes_Extend->isChecked());
        AForm.CBx_MESImport->setChecked(false);
        EXPECT_FALSE(AForm.RBMes_Replace->isEnabled());
        AForm.CBx_MESImport->setChecked(true);
        EXPECT_TRUE(AForm.RBMes_Replace->isEnabled());
        AForm.ButtonOK->click();
        EXPECT_EQ(ProtocolsShown, 0) << "no run without a target";
        ChooseArchive(AForm);
        AForm.CBx_Coordinates->setChecked(false);
        AForm.ButtonOK->click();
        EXPECT_EQ(AForm.result(), 0) << "the window stays open";
    });

    ASSERT_EQ(ProtocolsShown, 1);
    EXPECT_TRUE(Protocol.value(0).startsWith(QStringLiteral("Aktualisierung von Stamm- und Schichtdaten am ")));
    EXPECT_EQ(Protocol.value(1), QStringLiteral("Ausgewählte Datenbank: Archive"));
    EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G1}  (W1)")), QStringList({GetText(9222)}));
    EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G2}  (W2)")),
              QStringList({"Es wurden 2 Objekte mit der angegebenen ID {G2} gefunden!", GetText(9228)}));
    EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G3}  (W3)")),
              QStringList({"Das Objekt mit der ID {G3} wurde erfolgreich importiert"}));

    // general data and layers without the coordinates; the value joins the twin
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A1), QStringLiteral("10|20|new name|1.5,4"));
    EXPECT_EQ(ArchiveReadings(ArchiveProject, A1), QStringList({"7.00"}));
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A2), QStringLiteral("30|40|twin a|"));
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A2b), QStringLiteral("31|41|twin b|"));
    ASSERT_EQ(ProjectTexts.size(), 1);
    EXPECT_EQ(ProjectTexts[0], Format(GetText(9241), {QStringLiteral("W3"), QStringLiteral("{G3}")}));
    const QStringList Added = ArchiveObjects(QStringLiteral("{G3}"));
    ASSERT_EQ(Added.size(), 1);
    const int AddedNumber = Added[0].section(QLatin1Char('/'), 1).toInt();
    EXPECT_EQ(Added[0].section(QLatin1Char('/'), 0, 0), NewObjectsProject);
    EXPECT_EQ(Stored(Archive(), NewObjectsProject, AddedNumber), QStringLiteral("5|6|third|2"));
    EXPECT_EQ(ArchiveReadings(NewObjectsProject, AddedNumber), QStringList({"9.00"}));
}

INSTANTIATE_TEST_SUITE_P(Databases, ArchiveImportSystemsTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

namespace {

// The parts boxes of a run and what the twin holds afterwards ("X|Y|ANAME|layer depths"; the twin starts as
// "10|20|old name|8", the working copy is "1|2|new name|" plus its layers).
struct TPartsCase {
    const char* Name;
    bool Coordinates, GenData, Layers;
    std::vector<const char*> SourceLayers;
    const char* Expected;
};

class ArchiveImportPartsTest : public ArchiveImportTest, public ::testing::WithParamInterface<TPartsCase> {};

} // namespace

TEST_P(ArchiveImportPartsTest, TheTickedPartsAloneReachTheTwin) {
    const TPartsCase& Case = GetParam();
    Write(Database(), SiteProject, {"W1", "{G1}", 1, 2, "new name", Case.SourceLayers});
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "{G1}", 10, 20, "old name", {"8"}});
    Run([&](TMeth_KQ_ImportToArchive& AForm) {
        ChooseArchive(AForm);
        AForm.CBx_Coordinates->setChecked(Case.Coordinates);
        AForm.CBx_GenData->setChecked(Case.GenData);
        AForm.CBx_Layers->setChecked(Case.Layers);
        AForm.ButtonOK->click();
    });
    // the twin is saved and reported even when nothing of it was ticked
    EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G1}  (W1)")), QStringList({GetText(9222)}));
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A1), QLatin1String(Case.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ArchiveImportPartsTest,
    ::testing::Values(TPartsCase{"CoordinatesAlone", true, false, false, {"3"}, "1|2|old name|8"},
                      TPartsCase{"GeneralDataKeepsCoordinates", false, true, false, {"3"}, "10|20|new name|8"},
                      TPartsCase{"LayersAlone", false, false, true, {"3", "5"}, "10|20|old name|3,5"},
                      TPartsCase{"NothingTicked", false, false, false, {"3"}, "10|20|old name|8"},
                      TPartsCase{"NoSourceLayersKeepTheArchivedOnes", true, true, true, {}, "1|2|new name|8"}),
    [](const ::testing::TestParamInfo<TPartsCase>& AInfo) { return std::string(AInfo.param.Name); });

// Refusals are protocol lines and the run goes on: a type the archive import does not take, an empty GUID, a GUID
// that would end a pasted SQL text (found nothing, so its object is offered for adding), a cancelled project dialog
// (the object skipped silently; the next object asks again), then the keep box: the last object goes to the same
// project without asking. A second run asks again.
TEST_F(ArchiveImportTest, RefusalsAreReportedAndTheProjectChoiceIsKeptOnlyWithinARun) {
    Write(Database(), SiteProject, {"B1", "{B1}"}, nullptr, OtherType);
    Write(Database(), SiteProject, {"W2", ""});
    Write(Database(), SiteProject, {"W3", "x' OR '1'='1"});
    Write(Database(), SiteProject, {"W4", "{G4}"});
    Write(Database(), SiteProject, {"W5", "{G5}"});
    Write(Archive(), ArchiveProject, {"A9", "{G9}"});
    ProjectChoices = {QString(), NewObjectsProject};
    KeepChoice = true;
    Run([&](TMeth_KQ_ImportToArchive& AForm) {
        ChooseArchive(AForm);
        AForm.ButtonOK->click();
        EXPECT_EQ(ProjectTexts.size(), 2) << ProjectTexts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {B1}  (B1)")),
                  QStringList({"Das Objekt vom Typ 'Gauge' wird nicht in das Archiv übernommen."}));
        EXPECT_EQ(Block(QStringLiteral("QUARVOGUID:   (W2)")), QStringList({"Das Feld QUARVOGUID ist leer!"}));
        // the skipped object has its head line only
        EXPECT_EQ(Protocol.value(Protocol.indexOf(QStringLiteral("QUARVOGUID: x' OR '1'='1  (W3)")) + 1),
                  QStringLiteral("QUARVOGUID: {G4}  (W4)"));
        EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G4}  (W4)")),
                  QStringList({"Das Objekt mit der ID {G4} wurde erfolgreich importiert"}));
        EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G5}  (W5)")),
                  QStringList({"Das Objekt mit der ID {G5} wurde erfolgreich importiert"}));
        // the next run starts without a kept project
        ProjectChoices = {QString(), QString(), QString()};
        AForm.ButtonOK->click();
        EXPECT_EQ(ProjectTexts.size(), 2 + 1 + 0) << "W3 asks again; W4 and W5 are twins now";
    });
    EXPECT_EQ(ArchiveObjects(QStringLiteral("x' OR '1'='1")), QStringList());
    EXPECT_EQ(ArchiveObjects(QStringLiteral("{G4}")).value(0).section(QLatin1Char('/'), 0, 0), NewObjectsProject);
    EXPECT_EQ(ArchiveObjects(QStringLiteral("{G5}")).value(0).section(QLatin1Char('/'), 0, 0), NewObjectsProject);
    EXPECT_EQ(ArchiveObjects(QStringLiteral("{G9}")).size(), 1);
    EXPECT_EQ(ArchiveObjects(QStringLiteral("{B1}")), QStringList());
}

// A failing add ends the run: the object is rolled back and reported with 2013 and its name, the twin updated
// before it stays saved, and the objects after it are not reached.
TEST_F(ArchiveImportTest, AFailingAddIsRolledBackAndEndsTheRunAfterTheSavedTwin) {
    Write(Database(), SiteProject, {"W1", "{G1}", 1, 2, "new name"});
    Write(Database(), SiteProject, {"W2", "{G2}", 3, 4, "refused"});
    Write(Database(), SiteProject, {"W3", "{G3}", 5, 6, "later"});
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "{G1}", 10, 20, "old name"});
    QSqlQuery Query(Archive().Connection().QDO_SqlDatabase());
    ASSERT_TRUE(Query.exec(QStringLiteral("CREATE TRIGGER REFUSE AFTER INSERT ON ") +
                           ArchiveTable(QStringLiteral("LOC_S3STAMM")) +
                           QStringLiteral(" WHEN NEW.QUARVOGUID = '{G2}' BEGIN SELECT RAISE(ABORT, 'archive refuses'); "
                                          "END")))
        << Query.lastError().text().toStdString();
    ProjectChoices = {NewObjectsProject, NewObjectsProject};
    Run([&](TMeth_KQ_ImportToArchive& AForm) {
        ChooseArchive(AForm);
        AForm.ButtonOK->click();
    });
    ASSERT_EQ(ProtocolsShown, 1);
    const QString Text = Protocol.join(QLatin1Char('\n'));
    EXPECT_TRUE(Text.contains(QStringLiteral("archive refuses"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(GetText(2013) + QStringLiteral(" (W2)"))) << Text.toStdString();
    EXPECT_LT(Text.indexOf(GetText(2013)), Text.indexOf(QStringLiteral("archive refuses"))) << "newest line first";
    EXPECT_FALSE(Text.contains(QStringLiteral("{G3}"))) << "the run ends at the error";
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A1), QStringLiteral("1|2|new name|"));
    EXPECT_EQ(ArchiveObjects(QStringLiteral("{G2}")), QStringList());
    EXPECT_EQ(RowsIn(Archive(), QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {NewObjectsProject}), 0);
}

// The measuring-point check of the well design: an archived well with a filter that the working copy lacks is not
// saved at all while the well-design box is ticked (nothing of the twin changes), and is updated when it is not.
TEST_F(ArchiveImportTest, AnArchivedWellWithMoreFiltersIsUpdatedOnlyWithoutTheWellDesign) {
    Write(Database(), SiteProject, {"W1", "{G1}", 1, 2, "new name", {"3"}, {"F1"}});
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "{G1}", 10, 20, "old name", {"8"}, {"F1", "F2"}});
    Run([&](TMeth_KQ_ImportToArchive& AForm) {
        ChooseArchive(AForm);
        AForm.ButtonOK->click();
        EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G1}  (W1)")),
                  QStringList({GetText(9312) + QLatin1Char(' ') + GetText(9313)}));
        EXPECT_EQ(Stored(Archive(), ArchiveProject, A1), QStringLiteral("10|20|old name|8"));
        AForm.CBx_Casing->setChecked(false);
        AForm.ButtonOK->click();
        EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G1}  (W1)")), QStringList({GetText(9222)}));
        EXPECT_EQ(Stored(Archive(), ArchiveProject, A1), QStringLiteral("1|2|new name|3"));
    });
}

// Cancelling the progress window stops the run before the next object: the object being handled is finished and
// reported, the later ones are not reached, and the protocol is shown.
TEST_F(ArchiveImportTest, CancellingStopsBeforeTheNextObject) {
    for (const TFixtureBore& Bore :
         {TFixtureBore{"W1", "{G1}"}, TFixtureBore{"W2", "{G2}"}, TFixtureBore{"W3", "{G3}"}})
        Write(Database(), SiteProject, Bore);
    ProjectChoices = {NewObjectsProject, NewObjectsProject, NewObjectsProject};
    CancelAtDialog = true;
    Run([&](TMeth_KQ_ImportToArchive& AForm) {
        ChooseArchive(AForm);
        AForm.ButtonOK->click();
    });
    ASSERT_EQ(ProtocolsShown, 1);
    EXPECT_EQ(ProjectTexts.size(), 1);
    EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G1}  (W1)")),
              QStringList({"Das Objekt mit der ID {G1} wurde erfolgreich importiert"}));
    EXPECT_TRUE(Protocol.filter(QStringLiteral("{G2}")).isEmpty()) << Protocol.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ArchiveObjects(QStringLiteral("{G1}")).size(), 1);
    EXPECT_EQ(ArchiveObjects(QStringLiteral("{G2}")), QStringList());
    ProgressCancelled = false;
}

// The key lookup that the archive commands share, over all projects of the archive: a text key bound as text (a
// quote in it is a character like any other), a numeric key bound as a number, and a numeric key that is no number
// finds nothing.
TEST_F(ArchiveImportTest, TheKeyLookupBindsTextAndNumbersOverAllProjects) {
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "{G1}"});
    Write(Archive(), NewObjectsProject, {"B1", "{G1}"});
    Write(Archive(), ArchiveProject, {"A2", "it's"});
    auto Query = CreateRoot<TQClass_QQQuery>();
    const QString Table = QStringLiteral("LOC_S3STAMM");
    const struct {
        const char* Field;
        QVariant Value;
        int Matches;
    } Cases[] = {
        {"QUARVOGUID", QStringLiteral("{G1}"), 2},
        {"QUARVOGUID", QStringLiteral("it's"), 1},
        {"QUARVOGUID", QStringLiteral("x' OR '1'='1"), 0},
        // the first object of each project
        {"LOCID", QVariant(A1), 2},
        {"LOCID", QVariant(A1 + 1), 1},
        {"LOCID", QVariant(), 0},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(ArchiveLookup(*Query, Archive(), Table, QLatin1String(Case.Field), Case.Value), Case.Matches)
            << Case.Field << " " << Case.Value.toString().toStdString();
    }
    ASSERT_EQ(ArchiveLookup(*Query, Archive(), Table, QStringLiteral("QUARVOGUID"), QStringLiteral("it's")), 1);
    EXPECT_EQ(Query->QueryResult()->Objects()->ResultObject(0)->PRJID().trimmed(), ArchiveProject);
}

namespace {

// The two document boxes of a run and the documents ("folder/name=content", sorted) of the twins and of the added
// object afterwards. The working copy W1 holds a later "Reports/Report", an earlier "Photo" and "Reports/Missing";
// its twin A1 an earlier "Reports/Report" and a later "Photo"; W2, which the archive lacks, holds "Plan"; W3 holds
// "Log", its twin A3 no documents.
struct TDocumentsCase {
    const char* Name;
    bool Update, Copy;
    QStringList Twin, Bare, Added;
};

class ArchiveImportDocumentsTest : public ArchiveImportTest, public ::testing::WithParamInterface<TDocumentsCase> {};

} // namespace

TEST_P(ArchiveImportDocumentsTest, TheDocumentBoxesDecideWhatIsReplacedAndWhatIsCopied) {
    const TDocumentsCase& Case = GetParam();
    const int W1 = Write(Database(), SiteProject, {"W1", "{G1}"});
    const int W2 = Write(Database(), SiteProject, {"W2", "{G2}"});
    const int W3 = Write(Database(), SiteProject, {"W3", "{G3}"});
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "{G1}"});
    const int A3 = Write(Archive(), ArchiveProject, {"A3", "{G3}"});
    AddDocuments(Database(), SiteProject, W3, {{"", "Log", "PDF", "log", 5}});
    AddDocuments(Database(), SiteProject, W1,
                 {{"Reports", "Report", "PDF", "new report", 20},
                  {"", "Photo", "JPG", "old photo", 2},
                  {"Reports", "Missing", "PDF", "missing", 3}});
    AddDocuments(Database(), SiteProject, W2, {{"", "Plan", "PDF", "plan", 4}});
    AddDocuments(Archive(), ArchiveProject, A1,
                 {{"Reports", "Report", "PDF", "old report", 10}, {"", "Photo", "JPG", "new photo", 12}});
    ProjectChoices = {NewObjectsProject};
    Run([&](TMeth_KQ_ImportToArchive& AForm) {
        ChooseArchive(AForm);
        AForm.CBADC_SYN->setChecked(Case.Update);
        AForm.CBADC_COP->setChecked(Case.Copy);
        EXPECT_EQ(AForm.GetDocumentCopyOptions(), 8 + (Case.Update ? 16 : 0) + (Case.Copy ? 32 : 0));
        AForm.ButtonOK->click();
    });
    EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G1}  (W1)")), QStringList({GetText(9222)}));
    EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G2}  (W2)")),
              QStringList({"Das Objekt mit der ID {G2} wurde erfolgreich importiert"}));
    EXPECT_EQ(Documents(Archive(), ArchiveProject, A1), Case.Twin);
    EXPECT_EQ(Documents(Archive(), ArchiveProject, A3), Case.Bare);
    const QStringList Added = ArchiveObjects(QStringLiteral("{G2}"));
    ASSERT_EQ(Added.size(), 1);
    EXPECT_EQ(Documents(Archive(), NewObjectsProject, Added[0].section(QLatin1Char('/'), 1).toInt()), Case.Added);
    // the working copies keep theirs
    EXPECT_EQ(Documents(Database(), SiteProject, W1).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ArchiveImportDocumentsTest,
    ::testing::Values(
        // present documents replaced when the working copy's is later; nothing new, so the added object gets none
        TDocumentsCase{"UpdateOnly", true, false, {"Photo=new photo", "Reports/Report=new report"}, {}, {}},
        TDocumentsCase{"UpdateAndCopy",
                       true,
                       true,
                       {"Photo=new photo", "Reports/Missing=missing", "Reports/Report=new report"},
                       {"Log=log"},
                       {"Plan=plan"}},
        // new documents come, present ones stay
        TDocumentsCase{"CopyOnly",
                       false,
                       true,
                       {"Photo=new photo", "Reports/Missing=missing", "Reports/Report=old report"},
                       {"Log=log"},
                       {"Plan=plan"}},
        TDocumentsCase{"Neither", false, false, {"Photo=new photo", "Reports/Report=old report"}, {}, {}}),
    [](const ::testing::TestParamInfo<TDocumentsCase>& AInfo) { return std::string(AInfo.param.Name); });

namespace {

// An object type taken by the archive import, and whether a run with every box ticked leaves its twin unsaved: the
// working copy W1 has the coordinates 1, 2, the name "new name", a layer at 3 m, the filter F1, a LAB value 7 and a
// document; its twin the coordinates 10, 20, "old name", a layer at 8 m and the filters F1 and F2.
struct TTypeCase {
    const char* Type;
    bool Refused;
};

class ArchiveImportTypesTest : public ArchiveImportTest, public ::testing::WithParamInterface<TTypeCase> {};

} // namespace

// A measuring point's twin takes the coordinates, general data, values and documents, but neither the layers nor the
// well design (no measuring-point check, the archived filters stay); a SEP3 borehole's twin fails that check.
TEST_P(ArchiveImportTypesTest, MeasuringPointsGiveNoLayersAndNoWellDesign) {
    const TTypeCase& Case = GetParam();
    const QString Type = QLatin1String(Case.Type);
    const int W1 = Write(Database(), SiteProject, {"W1", "{G1}", 1, 2, "new name", {"3"}, {"F1"}}, "7", Type);
    const int A1 =
        Write(Archive(), ArchiveProject, {"A1", "{G1}", 10, 20, "old name", {"8"}, {"F1", "F2"}}, nullptr, Type);
    AddDocuments(Database(), SiteProject, W1, {{"", "Report", "PDF", "report", 2}});
    Run([&](TMeth_KQ_ImportToArchive& AForm) {
        ChooseArchive(AForm);
        AForm.ButtonOK->click();
    });
    EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G1}  (W1)")),
              QStringList({Case.Refused ? GetText(9312) + QLatin1Char(' ') + GetText(9313) : GetText(9222)}));
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A1),
              Case.Refused ? QStringLiteral("10|20|old name|8") : QStringLiteral("1|2|new name|8"));
    EXPECT_EQ(Filters(Archive(), ArchiveProject, A1), QStringList({"F1", "F2"}));
    EXPECT_EQ(ArchiveReadings(ArchiveProject, A1), Case.Refused ? QStringList() : QStringList({"7.00"}));
    EXPECT_EQ(Documents(Archive(), ArchiveProject, A1), Case.Refused ? QStringList() : QStringList({"Report=report"}));
}

INSTANTIATE_TEST_SUITE_P(Types, ArchiveImportTypesTest,
                         ::testing::Values(TTypeCase{"MPQUARVO", false}, TTypeCase{"MPGOFWAS", false},
                                           TTypeCase{"ABDBSEP3", true}),
                         [](const ::testing::TestParamInfo<TTypeCase>& AInfo) {
                             return std::string(AInfo.param.Type);
                         });

namespace {

// One update choice and the LAB records of the twin afterwards ("time|reading|remark|measured", sorted). The twin
// holds a record of 1 May 2024 10:00 with the reading 5, no remark and the measuring day 30 April; the working copy
// one of the same time with the reading 7, the remark "r" and no measuring day, and a new one of 11:00.
struct TRecordCase {
    const char* Name;
    QRadioButton* TMeth_KQ_ImportToArchive::*Choice;
    const char* Twin;
};

class ArchiveImportRecordsTest : public ArchiveImportTest, public ::testing::WithParamInterface<TRecordCase> {
protected:
    // A LAB record of the object sampled on 1 May 2024 at the time; the measuring day (day of April 2024) when given.
    void AddReading(TQClass_Database& ADatabase, const QString& AProject, int AObject, const char* ATime,
                    const char* AReading, const char* ARemark, int AMeasured) {
        const TQClass_MeasurementDataType& Type =
            *ADatabase.MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("LAB"));
        auto Table = NewTable(Type);
        TQClass_Record& Record = AddRecord(*Table, ObjectInvid(ADatabase, AProject, AObject), 0, QString(),
                                           QLatin1String(AReading), QLatin1String(ARemark), QStringLiteral("BRG"));
        Record.SetValue(5, QLatin1String(ATime));
        const int Measured = Table->FindFieldIndex(QStringLiteral("MEASURED"));
        if (AMeasured)
            Record.SetValueDate(Measured, EncodeDate(2024, 4, AMeasured));
        else
            Record.ClearColumn(Measured);
        CreateRoot<TQClass_DBData_Measurements>()->MesRecordAction(ADatabase, Type, Record, TExeCmdAction::tecmd_insert,
                                                                   {});
    }
    // "time|reading|remark|measured" of the object's LAB records, sorted.
    static QStringList Records(TQClass_Database& ADatabase, const QString& AProject, int AObject) {
        const TQClass_MeasurementDataType& Type =
            *ADatabase.MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("LAB"));
        auto Entries = CreateRoot<TQClass_DBData_DataTypes>();
        TQClass_DBData_DataType& Entry = *Entries->NeedMesdataDataType(Type, true);
        EXPECT_TRUE(Entry.LoadDataType(ADatabase, Type, ADatabase.Connection().QDO_SingleJoker(16), {}));
        const TQClass_Table& Table = *Entry.LoadedDataTypeTable();
        const QString Invid = ObjectInvid(ADatabase, AProject, AObject);
        QStringList Lines;
        for (int r = 0; r < Table.RecordCount(); ++r) {
            const TQClass_Record& Record = *Table.GetRecord(r);
            if (Record.GetValue(0).trimmed() != Invid) continue;
            const QString Reading = Record.GetValue(Table.FindFieldIndex(QStringLiteral("READING")));
            Lines << QStringList{Record.GetValue(5).left(5),
                                 Reading.isEmpty() ? QString() : QString::number(Reading.toDouble()),
                                 Record.GetValue(Table.FindFieldIndex(QStringLiteral("REMARK"))).trimmed(),
                                 Record.GetValue(Table.FindFieldIndex(QStringLiteral("MEASURED"))).left(10)}
                         .join(QLatin1Char('|'));
        }
        Lines.sort();
        return Lines;
    }
};

} // namespace

// Records are found by sampling date and time: extend fills only the fields the archive leaves empty, replace
// overwrites with the imported values but keeps an archived value whose imported one is empty, ignore leaves the
// record; the record of a new time is added with each choice.
TEST_P(ArchiveImportRecordsTest, TheUpdateChoiceDecidesWhatAnArchivedRecordOfTheSameTimeTakes) {
    const TRecordCase& Case = GetParam();
    const int W1 = Write(Database(), SiteProject, {"W1", "{G1}"});
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "{G1}"});
    AddReading(Archive(), ArchiveProject, A1, "10:00", "5", "", 30);
    AddReading(Database(), SiteProject, W1, "10:00", "7", "r", 0);
    AddReading(Database(), SiteProject, W1, "11:00", "9", "n", 29);
    const QString Measured = Records(Archive(), ArchiveProject, A1).value(0).section(QLatin1Char('|'), 3);
    ASSERT_FALSE(Measured.isEmpty());
    // the imported record of the same time has no measuring day
    ASSERT_EQ(Records(Database(), SiteProject, W1).value(0), QStringLiteral("10:00|7|r|"));
    Run([&](TMeth_KQ_ImportToArchive& AForm) {
        ChooseArchive(AForm);
        (AForm.*Case.Choice)->setChecked(true);
        AForm.ButtonOK->click();
    });
    EXPECT_EQ(Block(QStringLiteral("QUARVOGUID: {G1}  (W1)")), QStringList({GetText(9222)}));
    const QStringList Stored = Records(Archive(), ArchiveProject, A1);
    ASSERT_EQ(Stored.size(), 2) << Stored.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Stored[0], QLatin1String(Case.Twin) + Measured);
    EXPECT_EQ(Stored[1].section(QLatin1Char('|'), 0, 2), QStringLiteral("11:00|9|n"));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ArchiveImportRecordsTest,
    ::testing::Values(TRecordCase{"Extend", &TMeth_KQ_ImportToArchive::RBMes_Extend, "10:00|5|r|"},
                      TRecordCase{"Replace", &TMeth_KQ_ImportToArchive::RBMes_Replace, "10:00|7|r|"},
                      TRecordCase{"Ignore", &TMeth_KQ_ImportToArchive::RBMes_Ignore, "10:00|5||"}),
    [](const ::testing::TestParamInfo<TRecordCase>& AInfo) { return std::string(AInfo.param.Name); });
