// The layer query manager on the demo project's objects node with four runs, one of each state; and the windows of
// the system tree's layer queries: a new layer-query file, the folders searched for them, and the deletion of the
// demo's layer query.
#include "ShotScenes.h"

#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "platform/DateTime.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/ui/TMeth_QLQFiles.h"
#include "queries/ui/TMeth_QLQ_Manager.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QDir>
#include <QListWidget>
#include <QTreeWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The system tree's layer queries, expanded.
TQOMSY_LayerQueries& LayerQueriesNode(TQuarvoOM& AWindow) {
    // The first top-level node is opened before the layer-queries node is looked up, and that node
    // is opened in turn before it is returned, so callers get it with both levels expanded.
    AWindow.SystemTree()->TopLevelNode(0)->SetExpanded(true);
    // The pointer cast yields null both when the lookup finds nothing and when it finds a node of
    // another class, so the one check below covers both cases.
    auto* Node = dynamic_cast<TQOMSY_LayerQueries*>(AWindow.SystemRoot()->GetSystemClass(TQOMSY_LayerQueries::Class()));
    if (!Node) throw std::runtime_error("no layer-queries node");
    Node->TreeViewUI_ExpandNode(false);
    return *Node;
}

// ANode is not among the arguments of the start call. Selecting it first is what ties the command
// to the node, so the two calls must keep this order.
void StartAt(TQuarvoOM& AWindow, TQOM_Elementar& ANode, TMethodIdent ACommand) {
    ANode.TreeViewUI_SelectNode();
    AWindow.QOM_StartMethod(ACommand, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
}

} // namespace

// The new layer-query file on the demo's library: the borehole log and the program's sign library chosen.
QImage NewLayerQueryScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMSY_LayerQueries& Node = LayerQueriesNode(Window);
    return PictureOfModal([&] { StartAt(Window, Node, TMethodIdent::CWT_QLQNew); },
                          [](QDialog& ADialog) {
                              // A cast to a reference throws std::bad_cast if the command opens a
                              // dialog of another class, so the scene cannot go on filling in the
                              // wrong form.
                              auto& Form = dynamic_cast<TQLQNewDlg&>(ADialog);
                              Form.ListTypes->SelectItemByCaption(QStringLiteral("Borehole log"));
                              const QList<QListWidgetItem*> Signs =
                                  Form.ListSigns->findItems(QStringLiteral("QUARDEF"), Qt::MatchExactly);
                              // Without an entry of exactly this caption the list keeps the
                              // selection it has, and the picture is still taken.
                              if (!Signs.isEmpty()) Form.ListSigns->setCurrentItem(Signs.front());
                              // Setting the current item in code sends no click signal in Qt, so
                              // the click handler is called by hand; it runs whether or not the
                              // entry was found.
                              Form.ListSignsClick();
                          });
}

// Works like the scene of the new file: the first callback starts the command on the layer-queries
// node, the second prepares the dialog once it is open.
QImage LayerQueryFoldersScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMSY_LayerQueries& Node = LayerQueriesNode(Window);
    return PictureOfModal([&] { StartAt(Window, Node, TMethodIdent::CWT_QLQPath); },
                          [](QDialog& ADialog) {
                              auto& Form = dynamic_cast<TMeth_QLQ_Path&>(ADialog);
                              if (Form.ListFolders->count() > 0) Form.ListFolders->setCurrentRow(0);
                          });
}

// Unlike the other two tree scenes, the command starts on the first query below the layer-queries
// node and not on that node itself. The dialog needs no input, so its callback is empty.
QImage DeleteLayerQueryScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMSY_LayerQueries& Node = LayerQueriesNode(Window);
    // Count() is tested first because front() must not be called on an empty list. An empty node
    // and a first child of another class both end as null and stop the scene below.
    auto* Query = Node.Count() > 0 ? dynamic_cast<TQOM_Elementar*>(Node.Items().front()) : nullptr;
    if (!Query) throw std::runtime_error("the demo has no layer query");
    return PictureOfModal([&] { StartAt(Window, *Query, TMethodIdent::CWT_QLQDelete); }, [](QDialog&) {});
}

// Builds the data for the manager in the demo database and then opens it. Item 1 has a file
// stamped before its run, item 2 a file stamped after it, item 3 names a file that does not exist,
// and item 4 has no run row at all.
QImage LayerQueryManagerScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Project& Project = DemoProject(Window);
    Project.TreeViewUI_ExpandNode(false);
    auto& Objects = dynamic_cast<TQOMDB_Objects&>(*Project.GetLocationsNode());
    TQClass_Database& Db = *Objects.GetDatabase();
    // The run rows are inserted further down, so the layer query tables have to be there first.
    Db.LAYERQUERIES_PrepareTables(TDDLAction::tddl_CheckOrCreate);
    QString Pool;
    TQClass_PrjDefItems& Items = *Objects.GetObjectPrjDefs(Pool);
    const QString Folder = QDir::tempPath() + QStringLiteral("/");
    const QString Files[] = {Folder + QStringLiteral("Sands.QLQ"), Folder + QStringLiteral("Clays.QLQ"),
                             Folder + QStringLiteral("Removed.QLQ")};
    // Just the first two files are written; the third name is used in a run row without a file
    // behind it.
    for (int i = 0; i < 2; ++i) {
        auto Query = CreateRoot<TQClass_SVQ_LayerQuery>();
        // The runs are dated June 2025, so the years 2020 and 2090 put one file clearly before its
        // run and the other clearly after it.
        Query->SetModifyTimeStamp(EncodeDate(i == 0 ? 2020 : 2090, 1, 1));
        Query->SaveQuarvoClassToFile(Files[i]);
    }
    // A file of this name left in the temporary folder would spoil the third case. If there is
    // none, remove() just returns false, which does no harm here.
    QFile::remove(Files[2]);
    const char* Comments[] = {"Sand layers", "Clay layers", "Old run"};
    for (int i = 0; i < 4; ++i) {
        // The fourth pass skips the run row but still adds its project item. The test also keeps
        // the index inside Files and Comments, which have three entries each.
        if (i < 3) {
            // A new table in each pass holds a single row, so the insert below does not send the
            // rows of earlier passes again.
            auto Run = CreateRoot<TQClass_Table>();
            Db.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("QLQEXEC"), *Run);
            TQClass_Record& Row = *Run->AppendRecord();
            // The run's number is also the name of the project item added below: for i = 1 both
            // are "2". Change them together, or item and run no longer match.
            Row.SetValue(QStringLiteral("QLQ_ID"), QString::number(i + 1));
            Row.SetValue(QStringLiteral("QLQ_NAME"), Files[i]);
            Row.SetValue(QStringLiteral("OP_NAME"), QStringLiteral("Classification %1").arg(i + 1));
            Row.SetValue(QStringLiteral("OP_COMMENT"), QLatin1String(Comments[i]));
            // Date and hour move on with the pass: i = 0 gives 1 June 2025 at 9:15, i = 2 gives 3
            // June at 11:15.
            Row.SetValueDate(Row.FindFieldIndex(QStringLiteral("OP_DATE")), EncodeDate(2025, 6, 1 + i));
            Row.SetValueTime(Row.FindFieldIndex(QStringLiteral("OP_TIME")), EncodeTime(9 + i, 15, 0, 0));
            Db.Connection().InsertTableData(Db.Connection().QDO_GetPrefixTabName(QStringLiteral("QLQ_EXECUTE")), *Run,
                                            true);
        }
        TQClass_PrjDefItem* Item = Items.AddItem();
        // The free id is asked for once per pass, after the item of the previous pass has been
        // inserted, and not for all four items ahead.
        Item->SetObj_Ident(Db.QUERY_GetFirstFreeID());
        Item->SetObj_Desc(QStringLiteral("QLQEXEC"));
        Item->SetObj_Name(QString::number(i + 1));
        Db.QUERY_HandleData(TExeCmdAction::tecmd_insert, Pool, Item, &Items);
    }
    return PictureOfModal(
        [&] {
            Objects.TreeViewUI_SelectNode();
            Window.QOM_StartMethod(TMethodIdent::CWT_QLQManager, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                   nullptr);
        },
        [](QDialog& ADialog) {
            auto& Form = dynamic_cast<TMeth_QLQ_Manager&>(ADialog);
            // The initialisation runs before the first entry is picked. On an empty tree
            // topLevelItem(0) is null, and no entry would become current.
            Form.InitAfterShow();
            Form.ListQueries->setCurrentItem(Form.ListQueries->topLevelItem(0));
        });
}

} // namespace quarvo::shots
