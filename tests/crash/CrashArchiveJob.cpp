// The move into the archive of the TARV network killed while it runs, as its command window runs it on the object
// query of a project: the borehole B7 (type ABDBTARV of the fixture library "tarvarchive": DVIDNR 7, archive number
// 7, a position on the sheet 5418) lies in the sheet project TK5418 of "Site" (a SQLite file) or of "Archive" (a
// schema on the PostgreSQL server, or a second SQLite file); both databases have that project, so each save moves it
// to the other side: content 0 is B7 in Site, content 1 B7 in Archive. After a kill, and after what the next move
// settles first, B7 is in exactly one of them with its general data, and neither holds a register row of an object
// it lacks.
#include "CrashJobFixture.h"

#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "editors/EditorTestSupport.h"
#include "editors/SystemLibraryOverlay.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "plugins/customer/Meth_TARV_MoveToArchive.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

namespace quarvo::crash {

namespace {

const QString TarvType = QStringLiteral("ABDBTARV");
const QString SheetProject = QStringLiteral("TK5418");

// "DVIDNR/ARNUM/LONGNAME" of every borehole of the database.
QStringList StoredBoreholes(TQClass_Database& ADatabase) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    QSqlQuery query(connection.QDO_SqlDatabase());
    if (!query.exec(QStringLiteral("SELECT PRJ_ID, DVIDNR, ARNUM, LONGNAME FROM ") +
                    connection.QDO_GetSchemaTabName(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_TARVSTM")))))
        throw TJobCheckFailure(query.lastError().text().toStdString());
    QStringList rows;
    while (query.next())
        rows << QStringList{query.value(0).toString().trimmed(), query.value(1).toString().trimmed(),
                            QString::number(query.value(2).toDouble()), query.value(3).toString().trimmed()}
                    .join(QLatin1Char('/'));
    return rows;
}

class TArchiveJob final : public TDatabaseJob {
public:
    TArchiveJob(const QString& AKind, const QString& AFolder, const QString& AServer)
        : FSite(JobDatabase(AKind, AFolder, QString(), QStringLiteral("Site"))),
          FArchive(JobDatabase(AKind, AFolder, AServer, QStringLiteral("Archive"))), FInstallation(AFolder) {}

    void Prepare() override {
        FInstallation.Make({FSite, FArchive}, {test::SystemLibraryOverlayFolder(QStringLiteral("tarvarchive"))});
        MakeEmptyDatabase(FSite);
        MakeEmptyDatabase(FArchive);
        FInstallation.LoadLibrary();
        for (const TJobDatabase* database : {&FSite, &FArchive}) {
            auto opened = OpenJobDatabase(*database);
            AddJobProject(*opened, SheetProject);
            opened->OBJECTTYPE_Register(TarvType, nullptr, {});
            opened->OBJECTTYPE_CheckObjectTypeLOCTables(TarvType);
            if (database != &FSite) continue;
            double x = 0, y = 0;
            GaussKruegerFromGeographic(50 + 35.5 / 60.0, 8 + 41.5 / 60.0, GaussKruegerOwnZone, x, y);
            AddJobObject(*opened, SheetProject, TarvType, [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B7"), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("DVIDNR"), QStringLiteral("7"), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("7"), true);
                AObject.GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), x, true);
                AObject.GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), y, true);
            });
        }
        if (Check() != 0) throw TJobCheckFailure("the fixture is not content 0");
    }
    void BeforeMeasure(int AFirst) override {
        if (Check() == AFirst) Save(1 - AFirst);
    }
    void BeforeSaves() override {
        FInstallation.Window();
        // the command is offered only in the network's installations
        QuarvoConfig->GetConfigSpecialFunctions()->NetworkTARV = true;
        QuarvoMethodHandler->UnRegisterMethodClasses();
        QuarvoMethodHandler->RegisterMethodClasses(QuarvoConfig->GetConfigSpecialFunctions());
        for (const TJobDatabase* database : {&FSite, &FArchive})
            FInstallation.DatabaseNode(database->Name).GetDatabase()->OBJECTTYPE_CheckObjectTypeLOCTables(TarvType);
    }
    void Save(int AContent) override {
        const TJobDatabase& from = AContent == 1 ? FSite : FArchive;
        const TJobDatabase& to = AContent == 1 ? FArchive : FSite;
        TQOMDB_Database& source = FInstallation.DatabaseNode(from.Name);
        TQOMDB_Project& project = test::ProjectNode(source, SheetProject);
        project.RefreshOpenQuerys();
        TQOMDB_ObjectQuery& query = test::ObjectQueryNode(test::ObjectsNode(project), QString());
        QStringList protocol;
        QuarvoUIBridge().UIOnShowProtokoll = [&](const TStringList& ALines, const QString&, const QString&) {
            for (int i = 0; i < ALines.Count(); ++i) protocol << ALines.Strings(i);
        };
        FInstallation.OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* form = dynamic_cast<TMeth_TARV_MoveToArchive*>(&AForm);
            if (!form) return int(mrCancel);
            form->DBListView->SelectItemByCaption(to.Name);
            form->DBListViewClick();
            form->ButtonOK->click();
            return form->result();
        };
        query.TreeViewUI_SelectNode();
        FInstallation.Window().QOM_StartMethod(TMethodIdent::CWT_TARV_MoveToArchiv, -1, QPoint(-1, -1),
                                               TEW_PosType::ewpt_Ignore, {}, nullptr);
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        test::FreeReleasedForms();
        FInstallation.OnWindow = nullptr;
        QuarvoUIBridge().UIOnShowProtokoll = nullptr;
        if (!protocol.contains(QStringLiteral("Übertragung erfolgreich.")))
            throw TJobCheckFailure("the move did not run: " + protocol.join(QStringLiteral("; ")).toStdString());
    }
    int Check() override {
        FInstallation.LoadLibrary();
        auto site = OpenJobDatabase(FSite);
        auto archive = OpenJobDatabase(FArchive);
        // what the next move between the two settles before it begins
        auto objects = CreateRoot<TQClass_DBData_Object>();
        objects->OBJECT_FinishMoves(*site, *archive);
        objects->OBJECT_FinishMoves(*archive, *site);
        const QString expected = QStringLiteral("TK5418/7/7/B7");
        const QStringList inSite = StoredBoreholes(*site);
        const QStringList inArchive = StoredBoreholes(*archive);
        for (const auto& [database, rows] : {std::pair{site.get(), &inSite}, std::pair{archive.get(), &inArchive}})
            if (CountRows(*database, QStringLiteral("LOC_LOCREG")) != rows->size())
                throw TJobCheckFailure(database->DatabaseName().toStdString() +
                                       " holds register rows of no borehole");
        if (inSite.isEmpty() == inArchive.isEmpty())
            throw TJobCheckFailure(inSite.isEmpty() ? "the borehole is lost" : "the borehole is in both databases");
        const QStringList& found = inSite.isEmpty() ? inArchive : inSite;
        if (found != QStringList{expected})
            throw TJobCheckFailure("the borehole is not whole: " + found.join(QStringLiteral("; ")).toStdString());
        return inSite.isEmpty() ? 1 : 0;
    }

private:
    TJobDatabase FSite;
    TJobDatabase FArchive;
    TJobInstallation FInstallation;
};

} // namespace

std::unique_ptr<TDatabaseJob> NewArchiveMoveJob(const QString& AKind, const QString& AFolder, const QString& AServer) {
    return std::make_unique<TArchiveJob>(AKind, AFolder, AServer);
}

} // namespace quarvo::crash
