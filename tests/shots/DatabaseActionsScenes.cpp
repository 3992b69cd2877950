// The window of the database actions at the demo database, with a stored query for one group and a stored group of
// the demo project, the permissions action selected.
#include "ShotScenes.h"
#include "admin/commands/TMethDatabaseActions.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QScopeGuard>

#include <stdexcept>

namespace quarvo::shots {

// Pictures the database actions window over a demo database that is given two temporary
// definitions and, if the global users and groups exist, a temporary user group. The definitions
// go in through the database and are also gathered in a local collection, the query is restricted
// to the group, and the window is then started by its method identifier from the selected database
// node. A scope guard takes the definitions and the group away again, also when a later step
// throws.
QImage DatabaseActionsScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    RegisterProgramPropertyFrames();
    const QString Project = DemoProject(Window).PRJ_ID();
    TQOMDB_Database* Node = Window.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!Node || !Node->GetDatabase()) throw std::runtime_error("no demo database");
    TQClass_Database& Database = *Node->GetDatabase();

    TQClass_UserGroup* Group = nullptr;
    // Without the global users and groups, Group stays null: the query then gets no restriction
    // and the guard has no group to free.
    if (QuarvoUsersAndGroups) {
        Group = QuarvoUsersAndGroups->UserGroups()->AddClassToCollection<TQClass_UserGroup>();
        Group->SetGroupName(QStringLiteral("Surveyors"));
    }
    // Declared before the guard, so it is destroyed after it and the guard still finds the
    // entries.
    auto Items = CreateRoot<TQClass_PrjDefItems>();
    // the later scenes see the demo database without these definitions
    const auto Release = qScopeGuard([&] {
        // The loop ends only when the collection is empty, so each round has to take entry 0 out
        // of it. An exception from the delete is caught here because one that left the guard's
        // destructor would end the program; the entry is then dropped locally.
        while (Items->Count() > 0) {
            auto* Item = static_cast<TQClass_PrjDefItem*>(Items->At(0));
            try {
                Database.QUERY_HandleData(TExeCmdAction::tecmd_delete, Project, Item, Items.get());
            } catch (const std::exception&) {
                Items->AtFree(0);
            }
        }
        // The group goes last, since the query's restriction refers to it by GUID.
        if (Group) Group->FreeMySelf();
    });
    TQClass_PrjDefItem* Query =
        Database.QUERY_AddQuery(TQQ_QueryExecuteType::qqqet_sqlselect, TQQ_QueryResultType::qqqrt_loc,
                                QStringLiteral("Deep boreholes"), Project, *Items);
    if (Group && Query && Query->Query()) {
        // The query was added before it had a restriction, so the change is passed to the database
        // by a separate update.
        Query->Query()->UserRestrictions()->SetRestrictionsEnabled(true);
        Query->Query()->UserRestrictions()->UserGroupRefs()->AddString(Group->GUID());
        Database.QUERY_HandleData(TExeCmdAction::tecmd_update, Project, Query, nullptr);
    }
    Database.QUERY_AddQuery(TQQ_QueryExecuteType::qqqet_group, TQQ_QueryResultType::qqqrt_loc,
                            QStringLiteral("Harbour wells"), Project, *Items);

    return PictureOfModal(
        [&] {
            Node->TreeViewUI_SelectNode();
            Window.QOM_StartMethod(TMethodIdent::CWT_DatabaseActions, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {},
                                   nullptr);
        },
        [](QDialog& ADialog) {
            auto* Form = dynamic_cast<TMethDatabaseActions*>(&ADialog);
            // Any other dialog throws here, so a wrong window cannot pass as this scene's picture.
            if (!Form) throw std::runtime_error("not the window of the database actions");
            Form->resize(860, 460);
            Form->ActionListView->SelectItemByCaption(GetText(11074));
        });
}

} // namespace quarvo::shots
