// The copy-project and copy-all-projects commands, started from the main window on "Site" (a SQLite file with the
// project "PRJ001" and three boreholes) with a second database "Target" in the tree: a SQLite file, or a database of
// its own on the test server of the parameter.
#include "editors/management/Meth_ProjectAddObjects.h"
#include "editors/management/Meth_ProjectCopy.h"
#include "editors/management/Meth_ProjectCreate.h"
#include "editors/management/ProjectCopyRun.h"
#include "editors/management/TDlgShowCopyDiffs.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/management/ManagementTestSupport.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethods.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ProjectCopyCommandsTest : public ManagementTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The boreholes' general data carry the object GUIDs that the copy keeps or renews.
    void SetUp() override {
        ManagementTest::SetUp();
        for (TQClass_TableStructure* Structure : QuarvoObjectTypeDefinitions->ObjectTypeCoreStructures(BoreholeType, 1))
            DefinitionsBuilder::Field(Structure, QStringLiteral("QUARVOGUID"), "C", 38, 0);
    }
    void TearDown() override {
        ManagementTest::TearDown();
        if (!FTargetDrop.isEmpty()) RunAdminStatements(FTargetConnection, FTargetDrop);
    }
    // The target database on the system ("SQLite" a file beside Site's), with its system tables and, when given,
    // a project of that id; its connection file written for the main window.
    void MakeTarget(const QString& ASystem, const QString& AProjectID = QString()) {
        FTargetConnection = SQLiteConnectionString(Folder.filePath(QStringLiteral("Target.sqlite")));
        if (ASystem == QLatin1String("FB")) {
            FTargetConnection =
                QStringLiteral("DriverID=FB;Database=") + NewFirebirdFile(QStringLiteral("t.fdb")) +
                QStringLiteral(";USER_NAME=SYSDBA");
        } else if (ASystem != QLatin1String("SQLite")) {
            NewServerDatabase(ASystem, QStringLiteral("QCOPY"), FTargetConnection, FTargetSchema, FTargetDrop);
        }
        if (ASystem == QLatin1String("SQLite"))
            QFile(Folder.filePath(QStringLiteral("Target.sqlite"))).open(QIODevice::WriteOnly);
        auto Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Target"));
        Database->Connection().SetShowQDOCursor(false);
        Database->Connection().QDO_Open(FTargetConnection, true);
        if (!FTargetSchema.isEmpty()) Database->Connection().DatabaseSettings().SetSchema(FTargetSchema);
        Database->STRUCTURE_PrepareDatabase();
        if (!AProjectID.isEmpty()) {
            auto Params = CreateRoot<TQClass_ProjectParams>();
            QString Error;
            ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*Params, AProjectID, QStringLiteral("Quay"),
                                                              QStringLiteral("Bea"), {}, {}, {}, {}, {}, {}, {}, {},
                                                              Error));
            Database->PROJECT_Create(*Params);
        }
        Database->Connection().QDO_CloseDataBase();
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, FTargetConnection);
        if (!FTargetSchema.isEmpty()) Settings->SetSchema(FTargetSchema);
        Settings->SaveQuarvoClassToFile(Folder.filePath(QStringLiteral("CONFIG/Target.CON")));
    }
    TQOMDB_Database& TargetNode() const {
        TQOMDB_Database* Found = Root().FindDatabaseByName(QStringLiteral("Target"));
        if (!Found) throw Exception(QStringLiteral("no node Target"));
        return *Found;
    }
    TQClass_Database& Target() const {
        TargetNode().TreeViewUI_ExpandNode(false);
        return *TargetNode().FDatabase;
    }
    int TargetRows(const QString& ATable, const QString& AWhere, const QVariantList& AValues = {}) const {
        return RowsIn(Target(), ATable, AWhere, AValues);
    }
    // The copy of Site's project into the target.
    TProjectCopyRun SiteToTarget() const {
        TProjectCopyRun Run;
        Run.Source = &Database();
        Run.Destination = &Target();
        Run.SourceProjectID = SiteProject;
        Run.ObjectTypes.Add(BoreholeType);
        return Run;
    }
    // The GUIDs of the general-data rows of the project in a database.
    static QStringList ObjectGUIDs(TQClass_Database& ADatabase, const QString& AProjectID) {
        TQDOBASDatabase& Db = ADatabase.Connection();
        const QString Table = Db.QDO_GetSchemaTabName(Db.QDO_GetPrefixTabName(
            QStringLiteral("LOC_") +
            ADatabase.ObjectTypeDefinitions()->FindObjectTypeCoreStructureDescriptor(BoreholeType, 1)));
        QSqlQuery Query(Db.QDO_SqlDatabase());
        if (!Query.prepare(QStringLiteral("SELECT QUARVOGUID FROM ") + Table + QStringLiteral(" WHERE PRJ_ID = ?")))
            throw Exception(Table + QLatin1Char(' ') + Query.lastError().text());
        Query.addBindValue(AProjectID);
        if (!Query.exec()) throw Exception(Query.lastError().text());
        QStringList GUIDs;
        while (Query.next()) GUIDs << Query.value(0).toString().trimmed();
        GUIDs.sort();
        return GUIDs;
    }
    // The ids of the target's projects other than AExcept.
    QStringList TargetProjectIDs(const QString& AExcept = QString()) const {
        QStringList IDs;
        QSqlQuery Query(Target().Connection().QDO_SqlDatabase());
        Query.exec(QStringLiteral("SELECT PRJ_ID FROM ") + Target().Connection().QDO_GetSchemaTabName("LOCPRMGR"));
        while (Query.next())
            if (Query.value(0).toString() != AExcept) IDs << Query.value(0).toString();
        return IDs;
    }
    // Site's database opened on its own (before the window opens it), for what a test adds to it.
    std::unique_ptr<TQClass_Database> OpenSite() const {
        auto Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Site"));
        Database->Connection().SetShowQDOCursor(false);
        Database->Connection().QDO_Open(Connection, true);
        Database->STRUCTURE_PrepareDatabase();
        return Database;
    }
    // Copies PRJ001 through the window into the database of that name; its modal result.
    int CopyInto(const QString& ADatabase, const std::function<void(TMethProjectCopy&)>& ACheck = {}) {
        int Result = -1;
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto& Form = dynamic_cast<TMethProjectCopy&>(AForm);
            Form.InitAfterShow();
            if (ACheck) ACheck(Form);
            Form.DBCBox->setCurrentIndex(Form.DBCBox->findText(ADatabase));
            Form.DBCBoxChange();
            Form.ButtonOK->click();
            Result = Form.result();
            return Result == 0 ? int(mrCancel) : Result;
        };
        StartOn(ProjectNode(Site(), SiteProject), TMethodIdent::CWT_ProjectCopy);
        return Result;
    }

    QString FTargetConnection;
    QString FTargetSchema;
    QStringList FTargetDrop;
};

// Into another database: the copy keeps the project's and the objects' GUIDs under a new id; a second copy finds
// the four GUIDs (one project, three objects) in the target, shows them and writes nothing.
TEST_P(ProjectCopyCommandsTest, ACopyIntoAnotherDatabaseKeepsItsGUIDsAndASecondCopyIsRefused) {
    const QString System = QLatin1String(GetParam());
    if (System == QLatin1String("PG")) QUARVO_REQUIRE_POSTGRES();
    if (System == QLatin1String("MySQL")) QUARVO_REQUIRE_MYSQL();
    if (System == QLatin1String("FB")) QUARVO_REQUIRE_FIREBIRD();
    MakeDatabase(3);
    MakeTarget(System);
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    const QStringList SourceGUIDs = ObjectGUIDs(Database(), SiteProject);
    ASSERT_EQ(SourceGUIDs.size(), 3);

    const int Result = CopyInto(QStringLiteral("Target"), [](TMethProjectCopy& AForm) {
        EXPECT_EQ(AForm.EPrjName->text(), GetText(2362) + QStringLiteral(" Harbour"));
        EXPECT_EQ(AForm.EPrjAutor->text(), QStringLiteral("Ann"));
        EXPECT_EQ(AForm.DBCBox->currentText(), QStringLiteral("Site")) << "the source's database first";
        EXPECT_GE(AForm.DBCBox->findText(QStringLiteral("Target")), 0);
        EXPECT_FALSE(AForm.FOptionNodeADC->Enabled()) << "a project without documents";
        EXPECT_FALSE(AForm.FOptionNodeADC->Checked());
        EXPECT_EQ(AForm.FOptionNodeADC->Texts(0), GetText(2857) + QStringLiteral(" (") + GetText(2969) + ")");
        EXPECT_FALSE(AForm.FOptionNodeVersions->Visible()) << "no layer-description objects";
        using enum CPR_PropertiesImages;
        const std::pair<TQuarvoCxTreeListNode*, CPR_PropertiesImages> Pictures[] = {
            {AForm.FOptionNodeData, I_LocHasINVADC},
            {AForm.FOptionNodeMES, PR_DatTypes},
            {AForm.FOptionNodeADC, PR_DocManager},
            {AForm.FOptionNodeVersions, PR_Boreholes}};
        for (const auto& [Node, Picture] : Pictures) EXPECT_EQ(Node->ImageIndex(), int(Picture)) << int(Picture);
    });
    ASSERT_EQ(Result, int(mrOk)) << Messages.join(QLatin1Char('\n')).toStdString();
    const QStringList IDs = TargetProjectIDs();
    ASSERT_EQ(IDs.size(), 1);
    EXPECT_NE(IDs.first(), SiteProject);
    EXPECT_EQ(ObjectGUIDs(Target(), IDs.first()), SourceGUIDs);
    EXPECT_EQ(TargetRows(QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID = ? AND QUARVOGUID = ?"),
                         {IDs.first(), ProjectNode(Site(), SiteProject).ProjectGUID()}),
              1);
    EXPECT_NE(TargetNode().SearchProjektKnoten(IDs.first()), nullptr);
    EXPECT_EQ(ObjectGUIDs(Database(), SiteProject), SourceGUIDs) << "the source stays";

    // The second copy: the differences dialog lists 1 project and 3 objects; nothing is written.
    int Differences = -1;
    int Projects = 0;
    const auto Previous = ExecModalHandler;
    ExecModalHandler = [&](QDialog& ADialog) -> int {
        if (auto* Dialog = dynamic_cast<TDlgShowCopyDiffs*>(&ADialog)) {
            Differences = Dialog->OTList->Root()->Count();
            for (int i = 0; i < Differences; ++i) Projects += Dialog->OTList->Root()->Items(i)->ImageIndex() == 99;
            EXPECT_EQ(Dialog->windowTitle(), GetText(8771));
            return int(mrOk);
        }
        return Previous(ADialog);
    };
    EXPECT_EQ(CopyInto(QStringLiteral("Target")), 0) << "the window stays open";
    EXPECT_EQ(Differences, 4);
    EXPECT_EQ(Projects, 1);
    EXPECT_EQ(TargetProjectIDs().size(), 1);
}

// Into its own database after the question 2553: new GUIDs and a new id; "No" copies nothing. A blank author is
// refused with 2008 and the window stays open.
TEST_F(ProjectCopyCommandsTest, ACopyIntoItsOwnDatabaseAsksFirstAndTakesNewGUIDs) {
    MakeDatabase(3);
    MakeTarget(QStringLiteral("SQLite"));
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    const QStringList SourceGUIDs = ObjectGUIDs(Database(), SiteProject);
    const auto ProjectIDs = [this] {
        QStringList IDs;
        QSqlQuery Query(Database().Connection().QDO_SqlDatabase());
        Query.exec(QStringLiteral("SELECT PRJ_ID FROM LOCPRMGR"));
        while (Query.next()) IDs << Query.value(0).toString();
        return IDs;
    };
    Answers = {mrNo};
    EXPECT_EQ(CopyInto(QStringLiteral("Site")), 0);
    EXPECT_EQ(Messages, QStringList({GetText(2553)}));
    EXPECT_EQ(ProjectIDs(), QStringList({SiteProject}));

    Messages.clear();
    EXPECT_EQ(CopyInto(QStringLiteral("Site"), [](TMethProjectCopy& AForm) { AForm.EPrjAutor->clear(); }), 0);
    EXPECT_EQ(Messages.last(), GetText(2008));
    EXPECT_EQ(ProjectIDs(), QStringList({SiteProject}));

    Messages.clear();
    ASSERT_EQ(CopyInto(QStringLiteral("Site")), int(mrOk)) << Messages.join(QLatin1Char('\n')).toStdString();
    QStringList IDs = ProjectIDs();
    IDs.removeAll(SiteProject);
    ASSERT_EQ(IDs.size(), 1);
    const QStringList CopyGUIDs = ObjectGUIDs(Database(), IDs.first());
    ASSERT_EQ(CopyGUIDs.size(), 3);
    for (const QString& GUID : CopyGUIDs) EXPECT_FALSE(SourceGUIDs.contains(GUID)) << GUID.toStdString();
}

// With the geotechnical project manager the lists take the dictionaries of the project manager's columns: they show
// the source's client and contractor, the copy keeps the client and takes the contractor chosen in the window.
TEST_F(ProjectCopyCommandsTest, TheGeotechnicalListsOfTheCopyTakeTheProjectManagersDictionaries) {
    QuarvoConfig->GetConfigDatabase()->GeotechnicalProjectDialog = true;
    QStringList Statements;
    for (const char* Column : {"PRJ_GEOPOS", "PRJ_KXCLNT", "PRJ_KXCONT"}) {
        const QString Descriptor = TMethProjectCreate::ColumnDictionary(QLatin1String(Column));
        ASSERT_FALSE(Descriptor.isEmpty()) << Column;
        TQClass_DictionaryRegistrationItem* Item =
            QuarvoDictionaryRegistration->AddRegistrationItem(Descriptor, Descriptor, QString(), 0, 1, QString());
        Item->SetIsDatabaseDictionary(true);
        const QString Table = QStringLiteral("T") + QLatin1String(Column);
        Item->SetDatabaseSource(Table);
        Item->SetDatabaseFieldCode(QStringLiteral("CODE"));
        Item->SetDatabaseFieldLong(QStringLiteral("LONGTXT"));
        Statements << QStringLiteral("CREATE TABLE %1 (CODE VARCHAR(10), LONGTXT VARCHAR(40))").arg(Table);
        for (const char* Code : {"Builder", "Digger"})
            Statements << QStringLiteral("INSERT INTO %1 VALUES ('%2', '%2 long')").arg(Table, QLatin1String(Code));
    }
    MakeDatabase(1);
    RunAdminStatements(Connection, Statements);
    OpenWindow();
    QuarvoConfig->GetConfigDatabase()->GeotechnicalProjectDialog = true;
    Site().TreeViewUI_ExpandNode(false);
    // the project manager's columns are there once the window opened the database
    QSqlQuery Update(Database().Connection().QDO_SqlDatabase());
    ASSERT_TRUE(Update.exec(QStringLiteral("UPDATE LOCPRMGR SET PRJ_KXCONT = 'Builder', PRJ_KXCLNT = 'Digger'")))
        << Update.lastError().text().toStdString();
    Site().Close();
    Site().TreeViewUI_ExpandNode(false);
    const auto CopyColumn = [this](const char* AColumn) {
        QSqlQuery Query(Database().Connection().QDO_SqlDatabase());
        Query.exec(QStringLiteral("SELECT %1 FROM LOCPRMGR WHERE PRJ_ID <> 'PRJ001'").arg(QLatin1String(AColumn)));
        QStringList Values;
        while (Query.next()) Values << Query.value(0).toString();
        return Values;
    };

    Answers = {mrYes, mrNo};
    const int Result = CopyInto(QStringLiteral("Site"), [&](TMethProjectCopy& AForm) {
        EXPECT_TRUE(AForm.GBKovra->isVisibleTo(&AForm));
        EXPECT_TRUE(AForm.EDF_BB_Contr->isEnabled());
        EXPECT_EQ(AForm.EDF_BB_Contr->currentText(), QStringLiteral("Builder long"));
        EXPECT_EQ(AForm.EDF_BB_Client->currentText(), QStringLiteral("Digger long"));
        const int Line = AForm.EDF_BB_Contr->findText(QStringLiteral("Digger long"));
        AForm.EDF_BB_Contr->setCurrentIndex(Line);
        emit AForm.EDF_BB_Contr->activated(Line);
    });
    ASSERT_EQ(Result, int(mrOk)) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(CopyColumn("PRJ_KXCONT"), QStringList{QStringLiteral("Digger")});
    EXPECT_EQ(CopyColumn("PRJ_KXCLNT"), QStringList{QStringLiteral("Digger")}) << "the source's client kept";
}

// Copy all: a failure while the second project is written leaves the first complete, nothing of the second, the
// second named in the protocol, and the window open. Without the failure the ids and GUIDs are kept.
TEST_F(ProjectCopyCommandsTest, CopyAllRollsBackTheProjectThatFailsAndKeepsTheOnesBefore) {
    MakeDatabase(2);
    {
        // a second project with one object
        const std::unique_ptr<TQClass_Database> Database = OpenSite();
        auto Params = CreateRoot<TQClass_ProjectParams>();
        QString Error;
        ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*Params, QStringLiteral("PRJ002"), QStringLiteral("Pier"),
                                                          QStringLiteral("Cy"), {}, {}, {}, {}, {}, {}, {}, {}, Error));
        Database->PROJECT_Create(*Params);
        WriteNewObject(*Database, QStringLiteral("PRJ002"), BoreholeType,
                       [](TQClass_QuarvoObject& AObject) { AObject.GENDATA_SetLongName(QStringLiteral("P1")); },
                       {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        Database->Connection().QDO_CloseDataBase();
    }
    MakeTarget(QStringLiteral("SQLite"));
    // the injected failure: the target refuses the objects of the second project
    RunAdminStatements(FTargetConnection,
                       {QStringLiteral("CREATE TRIGGER RefusePier BEFORE INSERT ON QUARVO_LOC_LOCREG "
                                       "WHEN NEW.PRJ_ID = 'PRJ002' BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    OpenWindow();
    int Result = -1;
    int Copied = -1;
    QStringList Protocol;
    OnWindow = [&](TQuarvoMethodForm& AForm) -> int {
        auto& Form = dynamic_cast<TMethProjectCopyAll&>(AForm);
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        EXPECT_EQ(Form.DBListView->Root()->Count(), 1) << "every database but the source";
        if (Form.DBListView->Root()->Count() != 1) return int(mrCancel);
        EXPECT_EQ(Form.DBListView->Root()->Items(0)->Texts(0), QStringLiteral("Target"));
        // the target clicked in the list that has the keyboard focus (its only row current, not selected)
        Form.show();
        QApplication::setActiveWindow(&Form);
        Form.DBListView->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QModelIndex Row = Form.DBListView->IndexOfNode(Form.DBListView->Root()->Items(0));
        QTest::mouseClick(Form.DBListView->viewport(), Qt::LeftButton, {}, Form.DBListView->visualRect(Row).center());
        EXPECT_TRUE(Form.ButtonOK->isEnabled());
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
        Result = Form.result();
        Copied = Form.CopiedCount;
        for (int i = 0; i < Form.FProtocol->GetCount(); ++i) Protocol << Form.FProtocol->Lines().Strings(i);
        return Result == 0 ? int(mrCancel) : Result;
    };
    Site().TreeViewUI_ExpandNode(false);
    const QStringList FirstGUIDs = ObjectGUIDs(Database(), SiteProject);
    StartOn(Site(), TMethodIdent::CWT_ProjectCopyAll);
    EXPECT_EQ(Result, 0) << "not OK after an error";
    EXPECT_EQ(Copied, 1);
    ASSERT_EQ(Protocol.size(), 1);
    EXPECT_TRUE(Protocol.first().contains(QStringLiteral("PRJ002"))) << Protocol.first().toStdString();
    EXPECT_EQ(Messages.last(), GetTextFmt(2565, {1}));
    EXPECT_EQ(TargetProjectIDs(), QStringList({SiteProject}));
    EXPECT_EQ(ObjectGUIDs(Target(), SiteProject), FirstGUIDs);
    for (const QString& Table : {QStringLiteral("LOCPRMGR"), QStringLiteral("LOC_LOCREG"), QStringLiteral("SYS_PRJDEFS")})
        EXPECT_EQ(TargetRows(Table, QStringLiteral("PRJ_ID = ?"), {QStringLiteral("PRJ002")}), 0) << Table.toStdString();
    EXPECT_EQ(Target().ProjectList()->FindProjectParams(QStringLiteral("PRJ002")), nullptr);
}

// Copy all: an error after the projects (the database's query definitions refused by the target) closes both
// databases and the window with OK, and goes on to the error dialog.
TEST_F(ProjectCopyCommandsTest, CopyAllEndsWithOKWhenTheDatabaseQueriesCannotBeCopied) {
    MakeDatabase(1);
    {
        const std::unique_ptr<TQClass_Database> Database = OpenSite();
        ASSERT_NE(Database->QUERY_AddDatabaseQuery(TQQ_QueryExecuteType::qqqet_group, TQQ_QueryResultType::qqqrt_loc,
                                                   QStringLiteral("Gate")),
                  nullptr);
        Database->Connection().QDO_CloseDataBase();
    }
    MakeTarget(QStringLiteral("SQLite"));
    RunAdminStatements(FTargetConnection,
                       {QStringLiteral("CREATE TRIGGER RefuseDatabaseQueries BEFORE INSERT ON QUARVO_SYS_PRJDEFS "
                                       "WHEN NEW.PRJ_ID = 'DBDEF' BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    OpenWindow();
    QStringList Errors;
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    int Result = -1;
    OnWindow = [&](TQuarvoMethodForm& AForm) -> int {
        auto& Form = dynamic_cast<TMethProjectCopyAll&>(AForm);
        if (Form.DBListView->Root()->Count() != 1) return int(mrCancel);
        Form.DBListView->Root()->Items(0)->SetSelected(true);
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
        Result = Form.result();
        return Result == 0 ? int(mrCancel) : Result;
    };
    StartOn(Site(), TMethodIdent::CWT_ProjectCopyAll);
    EXPECT_EQ(Result, int(mrOk));
    ASSERT_EQ(Errors.size(), 1) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Errors.first().contains(QStringLiteral("refused"))) << Errors.first().toStdString();
    EXPECT_FALSE(TargetNode().DatabaseIsOpen());
    EXPECT_FALSE(Site().DatabaseIsOpen());
}

// A copy under an id that the target holds already fails with 1986 and leaves the target's project listed and
// stored as it was.
TEST_F(ProjectCopyCommandsTest, ACopyUnderATakenIdLeavesTheTargetsProject) {
    MakeDatabase(1);
    MakeTarget(QStringLiteral("SQLite"), SiteProject);
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    TProjectCopyRun Run = SiteToTarget();
    try {
        CopyProjectInOneTransaction(Run, *ProjectNode(Site(), SiteProject).ProjectParams());
        ADD_FAILURE() << "the copy went through";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(GetTextFmt(1986, {SiteProject}))) << E.Message.toStdString();
    }
    const TQClass_ProjectParams* Kept = Target().ProjectList()->FindProjectParams(SiteProject);
    ASSERT_NE(Kept, nullptr);
    EXPECT_EQ(Kept->PrjName(), QStringLiteral("Quay"));
    EXPECT_EQ(TargetRows(QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID = ? AND PRJ_NAME = ?"),
                         {SiteProject, QStringLiteral("Quay")}),
              1);
    EXPECT_TRUE(ObjectGUIDs(Target(), SiteProject).isEmpty());
}

// A copy cancelled after its objects were written leaves nothing of the project in the target.
TEST_F(ProjectCopyCommandsTest, ACancelledCopyLeavesNothingInTheTarget) {
    MakeDatabase(2);
    MakeTarget(QStringLiteral("SQLite"));
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    TProjectCopyRun Run = SiteToTarget();
    int Written = -1;
    Run.AfterCopy = [&](TQClass_DatabaseProject&) {
        Written = ObjectGUIDs(Target(), SiteProject).size();
        ProgressCancelled = true;
    };
    EXPECT_FALSE(CopyProjectInOneTransaction(Run, *ProjectNode(Site(), SiteProject).ProjectParams()));
    EXPECT_EQ(Written, 2) << "the objects were written before the cancel";
    EXPECT_TRUE(TargetProjectIDs().isEmpty());
    EXPECT_TRUE(ObjectGUIDs(Target(), SiteProject).isEmpty());
    EXPECT_EQ(TargetRows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {SiteProject}), 0);
    EXPECT_EQ(Target().ProjectList()->FindProjectParams(SiteProject), nullptr);
}

// Adding objects takes one source database at a time: an object of a second one is refused with 5161 while the
// list holds objects, and taken once the list is empty; it is then copied into the project with its GUID.
TEST_F(ProjectCopyCommandsTest, AddObjectsTakesOneSourceDatabaseAtATime) {
    MakeDatabase(1);
    MakeTarget(QStringLiteral("SQLite"), QStringLiteral("QUAY01"));
    OpenWindow();
    const int Quay = WriteNewObject(Target(), QStringLiteral("QUAY01"), BoreholeType,
                                    [](TQClass_QuarvoObject& AObject) { AObject.GENDATA_SetLongName(QStringLiteral("Q1")); },
                                    {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    const QStringList QuayGUIDs = ObjectGUIDs(Target(), QStringLiteral("QUAY01"));
    TQOMDB_Object* QuayNode = ObjectQueryNode(ObjectsNode(ProjectNode(TargetNode(), QStringLiteral("QUAY01"))), QString())
                                  .GetLocationNode(QStringLiteral("QUAY01"), Quay);
    ASSERT_NE(QuayNode, nullptr);
    const QString PierID = NewProject(QStringLiteral("Pier"), QStringLiteral("Cy"));
    TQOMDB_Project* Pier = &ProjectNode(Site(), PierID);

    StartOn(*Pier, TMethodIdent::CWT_ProjectAddObj);
    auto* Form = dynamic_cast<TMethProjectAddObjects*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ProjectAddObj));
    ASSERT_NE(Form, nullptr);
    ASSERT_TRUE(Form->AddNode(&ObjectNode(1)));
    EXPECT_FALSE(Form->AddNode(QuayNode));
    EXPECT_EQ(Messages, QStringList({GetText(5161)}));
    Form->LocListView->Root()->Items(0)->SetSelected(true);
    Form->Btn_Delete->click();
    ASSERT_TRUE(Form->AddNode(QuayNode));
    Form->BtnOK->click();
    EXPECT_EQ(ObjectGUIDs(Database(), PierID), QuayGUIDs);
    EXPECT_EQ(ObjectGUIDs(Target(), QStringLiteral("QUAY01")), QuayGUIDs) << "the source stays";
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_ProjectAddObj);
}

INSTANTIATE_TEST_SUITE_P(Databases, ProjectCopyCommandsTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
