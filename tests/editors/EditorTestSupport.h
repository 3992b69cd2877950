// The fixture of the editor tests: the real main window (shown offscreen, started as at a first start) over one SQLite
// database "Site" with the object types of the default system library installed, and the project "TST001" with three
// boreholes of "QVBORE"
// ("BH 1" to "BH 3", written through the site object). The database tree is expanded down to the borehole query.
#pragma once

#include "config/TQClass_DatabaseSettings.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/MainWindowStart.h"
#include "shell/MethodTestSupport.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "support/SystemLibraryFixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>

#include <functional>
#include <memory>

namespace quarvo::test {

inline const QString EditorProjectID = QStringLiteral("TST001");

// A new object of the type in the project, written through the site object: made, loaded, given its data by ASet,
// saved with the options, and handed to AfterSave (when given). Its object number.
inline int WriteNewObject(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AObjectType,
                          const std::function<void(TQClass_QuarvoObject&)>& ASet, TPJO_SaveLOCOptions AOptions,
                          const std::function<void(TQClass_QuarvoObject&)>& AfterSave = {}) {
    auto Writer = CreateRoot<TQClass_DBData_Object>();
    QString ProjectID = AProjectID;
    const int Number = Writer->OBJECT_New(ADatabase, AObjectType, ProjectID);
    auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    Writer->OBJECT_LoadData(ADatabase, *Object, AProjectID, Number);
    ASet(*Object);
    Writer->OBJECT_SaveData(ADatabase, *Object, AOptions);
    if (AfterSave) AfterSave(*Object);
    return Number;
}

// The node of the project below the database node.
inline TQOMDB_Project& ProjectNode(TQOMDB_Database& ASite, const QString& AProjectID) {
    TQOMDB_Project* Found = ASite.SearchProjektKnoten(AProjectID);
    if (!Found) throw Exception(QStringLiteral("no project node"));
    return *Found;
}
// The objects node of the project node, both expanded.
inline TQOMDB_Objects& ObjectsNode(TQOMDB_Project& AProject) {
    AProject.TreeViewUI_ExpandNode(false);
    auto* Found = dynamic_cast<TQOMDB_Objects*>(AProject.GetLocationsNode());
    if (!Found) throw Exception(QStringLiteral("no objects node"));
    Found->TreeViewUI_ExpandNode(false);
    return *Found;
}
// The query node of the object type below the objects node; the all-objects node for an empty descriptor. Expanded.
inline TQOMDB_ObjectQuery& ObjectQueryNode(TQOMDB_Objects& AObjects, const QString& AObjectType) {
    TQOMDB_ObjectQuery* Found = AObjects.GetDescLocQuery(AObjectType);
    if (!Found) throw Exception(QStringLiteral("no query node ") + AObjectType);
    Found->TreeViewUI_ExpandNode(false);
    return *Found;
}

class EditorTest : public SystemLibraryTest {
protected:
    void SetUp() override {
        SystemLibraryTest::SetUp();
        ExecModalHandler = [this](QDialog& Dialog) {
            Shown << DialogText(Dialog);
            return mrOk;
        };
        const QString Folder = FTempFolder.path();
        const QStringList Arguments = {QStringLiteral("-af") + Folder};
        // A first-start installation around the generated system library, as a new user gets it.
        InstallFirstStart(Arguments, Folder + QLatin1Char('/'), SystemLibrarySources());
        QDir(Folder).mkpath(QStringLiteral("CONFIG"));
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        MakeSiteConnection(*Settings, Folder);
        Settings->SaveQuarvoClassToFile(Folder + QStringLiteral("/CONFIG/Site.CON"));
        Window = std::make_unique<TQuarvoOM>(Arguments);
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
        Root().TreeViewUI_ExpandNode(false);
        Site().TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(Site().DatabaseIsOpen()) << Shown.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(Database().OBJECTTYPE_Register(QStringLiteral("QVBORE"), nullptr, {}));
        QString Error;
        ASSERT_TRUE(Site().CreateProject(EditorProjectID, QStringLiteral("Test site"), QStringLiteral("Ann"), {}, {},
                                         {}, {}, {}, {}, {}, {}, Error))
            << Error.toStdString();
        for (int i = 1; i <= 3; ++i) AddBorehole(QStringLiteral("BH %1").arg(i));
    }
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        SystemLibraryTest::TearDown();
    }

    // The sources of the system library that the first start installs.
    virtual QString SystemLibrarySources() { return SystemLibrarySourceFolder(); }

    // The connection of the database "Site": a new SQLite file in the folder. The server form of the fixture
    // (ServerEditorTestSupport.h) gives a database on a test server instead.
    virtual void MakeSiteConnection(TQClass_DatabaseSettings& ASettings, const QString& AFolder) {
        const QString File = AFolder + QStringLiteral("/Site.db");
        QFile(File).open(QIODevice::WriteOnly);
        ASettings.SetConnectionString(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("DriverID=SQLite;Database=") + File);
    }

    // The answer of the sqlite3 shell on the SQLite database "Site" (output and errors, trimmed): a reader outside
    // the program.
    QString SiteShell(const QString& ASql) const {
        QProcess Process;
        Process.start(QStringLiteral("sqlite3"), {FTempFolder.path() + QStringLiteral("/Site.db"), ASql});
        if (!Process.waitForFinished(10000)) return QStringLiteral("<no answer>");
        return QString::fromUtf8(Process.readAllStandardOutput() + Process.readAllStandardError()).trimmed();
    }

    // A new object of the type in the project, its general data given by field name, saved.
    int AddObject(const QString& AObjectType, const QString& ALongName) {
        return WriteNewObject(Database(), EditorProjectID, AObjectType,
                              [&](TQClass_QuarvoObject& AObject) {
                                  AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), ALongName, true);
                              },
                              {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    }
    int AddBorehole(const QString& ALongName) { return AddObject(QStringLiteral("QVBORE"), ALongName); }

    TQOMDB_Databases& Root() const { return *Window->DatabaseRoot(); }
    TQOMDB_Database& Site() const { return *Root().FindDatabaseByName(QStringLiteral("Site")); }
    TQClass_Database& Database() const { return *Site().GetDatabase(); }
    TQOMDB_Project& Project() const { return ProjectNode(Site(), EditorProjectID); }
    TQOMDB_Objects& Objects() const { return ObjectsNode(Project()); }
    // The query node of the object type; the all-objects node for an empty descriptor. Expanded.
    TQOMDB_ObjectQuery& Query(const QString& AObjectType = QStringLiteral("QVBORE")) const {
        return ObjectQueryNode(Objects(), AObjectType);
    }
    TQOMDB_Object& Borehole(int ANumber) const {
        TQOMDB_Object* Found = Query().GetLocationNode(EditorProjectID, ANumber);
        if (!Found) throw Exception(QStringLiteral("no borehole node %1").arg(ANumber));
        return *Found;
    }

    // Selects the node and starts the command there, as the command list does.
    void StartAt(TQOM_Elementar& ANode, TMethodIdent AMethod) {
        ANode.TreeViewUI_SelectNode();
        Window->QOM_StartMethod(AMethod, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        QCoreApplication::processEvents();
    }
    // Selects the node and opens the graphics window in its editing layout, as the main window's graphics button
    // does (the command list starts it in the quick view).
    void StartGraphicsAt(TQOM_Elementar& ANode) {
        ANode.TreeViewUI_SelectNode();
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
    }
    // The open object data editor; none while it is closed.
    TBAS_EDITOR* Editor() const {
        return qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
    }

    QStringList Shown;
    std::unique_ptr<TQuarvoOM> Window;
};

} // namespace quarvo::test
