// The scenes of object creation and well-design takeover: the new-object window in its help-picture form and in
// digitising mode on the first database (the projects to choose from, the given name and coordinates), and the
// takeover dialog over the databases of the main window, its first database and project chosen
// and the project's last object as the edited one.
#include "ShotScenes.h"

#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "editors/management/Meth_LocationCreate.h"
#include "editors/objectdata/TDlgGetAusbau.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo::shots {

QImage CreateObjectScene(TShotSession& Session) {
    TMethLocationCreate Form(&Session.MainWindow());
    Form.SetHelpCtrlClassMode();
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage CreateObjectDigitisingScene(TShotSession& Session) {
    TQOMDB_Databases* Root = Session.MainWindow().DatabaseRoot();
    TQOMDB_Database* Node = nullptr;
    for (int i = 0; Root && !Node && i < Root->Count(); ++i) Node = dynamic_cast<TQOMDB_Database*>(Root->At(i));
    if (!Node) throw Exception(QStringLiteral("no database node"));
    Node->TreeViewUI_ExpandNode(false);
    TMethLocationCreate Form(&Session.MainWindow());
    auto Params = CreateRoot<TQClass_String>();
    Params->SetStringValue(QStringLiteral("[Params]\nApplyFieldValues=1\nXCOORD=3565012.5\nYCOORD=5933320.25\n"
                                          "Name=Well 7\nObjectType=QVBORE\n"));
    Form.AssignStartParams(Params.get());
    Form.TreeViewChange(Node);
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage WellDesignTakeoverScene(TShotSession& Session) {
    Session.MainWindow();
    TDlgGetAusbau Dialog(nullptr);
    Dialog.ListDatabases();
    // The first database and its first project chosen, as a user starts.
    if (Dialog.DBListView->ItemCount() > 0) {
        Dialog.DBListView->SetCurrentNode(Dialog.DBListView->Item(0));
        Dialog.DatabaseClick(Dialog.DBListView->SelectedObjectClass<TQOMDB_Database>());
    }
    if (Dialog.PrjListView->ItemCount() > 0) {
        Dialog.PrjListView->SetCurrentNode(Dialog.PrjListView->Item(0));
        Dialog.ProjectClick();
    }
    // The project's last object as the edited one, so that the others are offered.
    std::unique_ptr<TQClass_QuarvoEditObject> Edited;
    if (Dialog.SourceDatabase && Dialog.SourcePrj) {
        auto Objects = CreateRoot<TQClass_Table>();
        const QString Project = Dialog.SourcePrj->DatabaseProject_ProjectID();
        Dialog.SourceDatabase->PROJECT_GetLocationList(Project, *Objects);
        if (Objects->RecordCount() > 0) {
            Edited = CreateRuntime<TQClass_QuarvoEditObject>(Dialog.SourceDatabase);
            CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(
                *Dialog.SourceDatabase, *Edited, Project,
                Objects->GetRecord(Objects->RecordCount() - 1)->GetValueInt(QStringLiteral("LOCID")));
            Dialog.DestinationObject = Edited.get();
            Dialog.FillObjectList();
        }
    }
    return PictureOfModal([&] { ExecModal(Dialog); });
}

} // namespace quarvo::shots
