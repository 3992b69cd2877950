// The scenes of the database tree's windows: a connection's parameters, the target-project dialog and the window
// that adds objects to a database, each with sample contents.
#include "ShotScenes.h"

#include "admin/commands/Dlg_SelectProjectFromDB.h"
#include "admin/commands/Meth_DatabaseAddObjects.h"
#include "admin/commands/Meth_DatabaseConfig.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace quarvo::shots {

// Pictures three windows of the database tree with literal sample contents. Each scene builds its
// window on the stack with the main window as parent, fills its controls directly, and only then
// lets PictureOfModal run it through ExecModal. The contents have to be complete before that call,
// as nothing is passed to the windows while they are open.
QImage DatabaseConfigurationScene(TShotSession& Session) {
    TMethDatabaseConfig Form(&Session.MainWindow());
    Form.MemoParams->setPlainText(QStringLiteral("DriverID=SQLite\nDatabase=/data/Site.sqlite\nDatabaseType=0\n"
                                                 "SystemDataBase=0\nSchema=\nDDL_INTEGER=INTEGER\n"
                                                 "DDL_VARCHAR=VARCHAR(%d)\nHideDBSysQueries=0\n\nDriver=QSQLITE\n"
                                                 "ServerVersion=3.40.1"));
    // Form is captured by reference, so the function must not be called after this scene has
    // returned.
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage SelectProjectDialogScene(TShotSession& Session) {
    TDlgSelectProject Dialog(&Session.MainWindow());
    Dialog.LabText->setText(QStringLiteral("The borehole \"B 7\" is not yet in the database \"Archive\"."));
    Dialog.PrjView->AddDescItem(QStringLiteral("Harbour"), QStringLiteral("PRJ001"), nullptr);
    Dialog.PrjView->AddDescItem(QStringLiteral("Pier"), QStringLiteral("PRJ002"), nullptr);
    Dialog.PrjView->SetCurrentNode(Dialog.PrjView->Item(1));
    return PictureOfModal([&] { ExecModal(Dialog); });
}

QImage DatabaseAddObjectsScene(TShotSession& Session) {
    TMethDatabaseAddObjects Form(&Session.MainWindow());
    TQClass_QuarvoObjectTransfer& Transfer = *Form.FQuarvoObjectTransfer;
    Transfer.ListedObjects().AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B 1"));
    Transfer.ListedObjects().AddLocationObject(QStringLiteral("PRJ001"), 2, QStringLiteral("B 2"));
    // The refresh comes after both objects are listed, because the next step picks a row of the
    // view by its index.
    Form.RefreshState();
    // the second one as the destination already holds it
    Form.LocListView->Root()->Items(1)->SetImageIndex(TransferObjectExistsImage);
    // Appended to the title the form already has, so that text stays in front of the database
    // name.
    Form.setWindowTitle(Form.windowTitle() + QStringLiteral(" : Archive"));
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
