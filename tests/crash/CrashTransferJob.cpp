// The object transfer between two databases killed while it runs, as the window that adds objects to a project runs
// it: the borehole B1 (layers, samples, readings, a document) of the project P00001 of "Site" (a SQLite file) goes
// into the project P00002 of "Target" (a schema on the PostgreSQL server, or a second SQLite file).
//   move: content 0 is B1 in Site, content 1 B1 in Target; a save moves it to the other side. After a kill, and
//         after what the next transfer settles first, B1 is in exactly one of them, whole, and neither holds rows of
//         an object it does not have.
//   copy: content 0 is Target without B1, content 1 Target with a copy of it; a save copies it (B1 of Site stays
//         as it is) or deletes the copy again, as the object manager deletes an object.
//   project move: both projects are in "Site" (a SQLite file, or a schema on the server); content 0 is B1 in
//         P00001, content 1 B1 in P00002. After a kill B1 is in exactly one of the projects, whole.
#include "CrashJobFixture.h"
#include "CrashSiteObject.h"

#include "database/object/TQClass_Database.h"
#include "editors/EditorTestSupport.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "ui/controls/QuarvoCxTreeList.h"

namespace quarvo::crash {

namespace {

const QString SiteProject = QStringLiteral("P00001");
const QString TargetProject = QStringLiteral("P00002");

// The node of the object of that name in the project's all-objects query, the queries run anew; none when the
// project has no such object.
TQOMDB_Object* ObjectNodeOf(TQOMDB_Database& ADatabase, const QString& AProjectID, const QString& AName) {
    TQOMDB_Project& project = test::ProjectNode(ADatabase, AProjectID);
    project.RefreshOpenQuerys();
    TQOMDB_ObjectQuery& query = test::ObjectQueryNode(test::ObjectsNode(project), QString());
    TQClass_QQQuery* executed = query.ExecutedObjectQueryNeeded();
    for (int i = 0; executed && executed->QueryResult() && i < executed->QueryResult()->Objects()->Count(); ++i) {
        const TQClass_QQResultObject* object = executed->QueryResult()->Objects()->ResultObject(i);
        if (object->VisName() == AName) return query.GetLocationNode(object->PRJID(), object->LocationID());
    }
    return nullptr;
}

class TTransferJob final : public TDatabaseJob {
public:
    TTransferJob(const QString& AKind, const QString& AFolder, const QString& AServer, TTransferKind ATransfer)
        : FMove(ATransfer != TTransferKind::Copy), FOneDatabase(ATransfer == TTransferKind::ProjectMove),
          FSite(JobDatabase(AKind, AFolder, FOneDatabase ? AServer : QString(), QStringLiteral("Site"))),
          FTarget(FOneDatabase ? FSite : JobDatabase(AKind, AFolder, AServer, QStringLiteral("Target"))),
          FInstallation(AFolder) {}

    void Prepare() override {
        if (FOneDatabase) {
            FInstallation.Make({FSite});
            MakeEmptyDatabase(FSite);
            FInstallation.LoadLibrary();
            auto opened = OpenJobDatabase(FSite);
            AddJobProject(*opened, SiteProject);
            AddJobProject(*opened, TargetProject);
            PrepareSiteObjectTypes(*opened);
            AddSiteObject(*opened, SiteProject, SiteObjectName, 0);
        } else {
            FInstallation.Make({FSite, FTarget});
            MakeEmptyDatabase(FSite);
            MakeEmptyDatabase(FTarget);
            FInstallation.LoadLibrary();
            for (const auto& [database, project] :
                 {std::pair{&FSite, SiteProject}, std::pair{&FTarget, TargetProject}}) {
                auto opened = OpenJobDatabase(*database);
                AddJobProject(*opened, project);
                PrepareSiteObjectTypes(*opened);
                if (database == &FSite) AddSiteObject(*opened, project, SiteObjectName, 0);
            }
        }
        if (Check() != 0) throw TJobCheckFailure("the fixture is not content 0");
    }
    void BeforeMeasure(int AFirst) override {
        if (Check() == AFirst) Save(1 - AFirst);
    }
    void BeforeSaves() override { FInstallation.Window(); }
    void Save(int AContent) override {
        TQOMDB_Database& site = FInstallation.DatabaseNode(FSite.Name);
        TQOMDB_Database& target = FInstallation.DatabaseNode(FTarget.Name);
        if (FMove) {
            if (AContent == 1)
                Transfer(site, SiteProject, target, TargetProject);
            else
                Transfer(target, TargetProject, site, SiteProject);
            return;
        }
        if (AContent == 1) {
            Transfer(site, SiteProject, target, TargetProject);
            return;
        }
        TQOMDB_Object* copy = ObjectNodeOf(target, TargetProject, SiteObjectName);
        if (!copy) throw TJobCheckFailure("the target has no copy to delete");
        CreateRoot<TQClass_DBData_Object>()->OBJECT_Delete(*target.GetDatabase(), copy->PRJ_ID(), copy->LOC_ID(),
                                                           {TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups});
    }
    int Check() override {
        FInstallation.LoadLibrary();
        if (FOneDatabase) return CheckOneDatabase();
        auto site = OpenJobDatabase(FSite);
        auto target = OpenJobDatabase(FTarget);
        // what the next transfer between the two settles before it begins
        auto objects = CreateRoot<TQClass_DBData_Object>();
        objects->OBJECT_FinishMoves(*site, *target);
        objects->OBJECT_FinishMoves(*target, *site);
        for (TQClass_Database* database : {site.get(), target.get()})
            if (const QStringList orphans = OrphanRows(*database); !orphans.isEmpty())
                throw TJobCheckFailure(database->DatabaseName().toStdString() + " holds rows of no object: " +
                                       orphans.join(QStringLiteral(", ")).toStdString());
        const QStringList expected = ExpectedSiteObjectLines(SiteObjectName, 0);
        const QStringList inSite = SiteObjectLines(*site, SiteObjectName);
        const QStringList inTarget = SiteObjectLines(*target, SiteObjectName);
        const auto Whole = [&](const QStringList& ALines, const char* AWhere) {
            if (ALines != expected)
                throw TJobCheckFailure(std::string("the object in ") + AWhere + " is not whole: " +
                                       ALines.join(QStringLiteral("; ")).toStdString());
        };
        if (FMove) {
            if (inSite.isEmpty() == inTarget.isEmpty())
                throw TJobCheckFailure(inSite.isEmpty() ? "the object is lost" : "the object is in both databases");
            Whole(inSite.isEmpty() ? inTarget : inSite, inSite.isEmpty() ? "Target" : "Site");
            return inSite.isEmpty() ? 1 : 0;
        }
        Whole(inSite, "Site");
        if (inTarget.isEmpty()) return 0;
        Whole(inTarget, "Target");
        return 1;
    }

private:
    // The project move: B1 in exactly one project of the database, whole, and no rows of an object it lacks.
    int CheckOneDatabase() {
        auto site = OpenJobDatabase(FSite);
        if (const QStringList orphans = OrphanRows(*site); !orphans.isEmpty())
            throw TJobCheckFailure("the database holds rows of no object: " +
                                   orphans.join(QStringLiteral(", ")).toStdString());
        QString project;
        // more than one object of the name raises
        const QStringList lines = SiteObjectLines(*site, SiteObjectName, &project);
        if (lines.isEmpty()) throw TJobCheckFailure("the object is lost");
        if (lines != ExpectedSiteObjectLines(SiteObjectName, 0))
            throw TJobCheckFailure("the object is not whole: " + lines.join(QStringLiteral("; ")).toStdString());
        if (project == SiteProject) return 0;
        if (project == TargetProject) return 1;
        throw TJobCheckFailure("the object is in the project " + project.toStdString());
    }

    // The window's run: the object node dropped on the list, copy or move, prepared and run.
    void Transfer(TQOMDB_Database& AFrom, const QString& AFromProject, TQOMDB_Database& ATo, const QString& AToProject) {
        TQOMDB_Object* node = ObjectNodeOf(AFrom, AFromProject, SiteObjectName);
        if (!node) throw TJobCheckFailure("no object to transfer");
        TQuarvoCxTreeList tree;
        auto transfer = CreateRoot<TQClass_QuarvoObjectTransfer>();
        transfer->SetSettingConversionType(TConversionType::tcvSep1_Sep3);
        transfer->BuildOptionsTree(tree, 1);
        transfer->DestinationProjectNode = &test::ProjectNode(ATo, AToProject);
        transfer->DestinationDatabase = ATo.GetDatabase();
        transfer->SetGUIDList();
        if (!transfer->AddQOMClass(node)) throw TJobCheckFailure("the object was not listed");
        transfer->SetOptionsState();
        if (FMove) {
            transfer->FOptionNodeMove->SetChecked(true);
            transfer->OptionsTreeCheckChanged(transfer->FOptionNodeMove);
        }
        if (!transfer->PrepareTransfer()) throw TJobCheckFailure("the transfer was not prepared");
        transfer->TransferObjects();
        if (transfer->Protocol().GetCount() > 0)
            throw TJobCheckFailure("the transfer protocolled " + transfer->Protocol().Lines().Text().toStdString());
    }

    const bool FMove;
    const bool FOneDatabase;
    TJobDatabase FSite;
    TJobDatabase FTarget;
    TJobInstallation FInstallation;
};

} // namespace

std::unique_ptr<TDatabaseJob> NewTransferJob(const QString& AKind, const QString& AFolder, const QString& AServer,
                                             TTransferKind ATransfer) {
    return std::make_unique<TTransferJob>(AKind, AFolder, AServer, ATransfer);
}

} // namespace quarvo::crash
