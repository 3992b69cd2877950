// The system password window started at the root of the main window's system tree, the windows that create and
// import the connections of system databases, started at the "System databases" node, and the DDL page of a
// connection.
#include "ShotScenes.h"

#include "admin/commands/Meth_SystemDatabaseConfigs.h"
#include "admin/commands/TSysPass.h"
#include "config/TQClass_DatabaseSettings.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The command started at the node of the system tree, the tree's root expanded first.
void StartAt(TQuarvoOM& AWindow, TQOM_Elementar& ANode, TMethodIdent ACommand) {
    // The node is not among the arguments of the start call below, so ANode counts only through
    // this selection, which has to come first.
    ANode.TreeViewUI_SelectNode();
    AWindow.QOM_StartMethod(ACommand, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
}

// Throws instead of returning null, so callers can bind the result to a reference and go on
// without a check of their own.
TQOMSY_DatabaseConfigs& DatabaseConfigsNode(TQuarvoOM& AWindow) {
    AWindow.SystemTree()->TopLevelNode(0)->SetExpanded(true);
    // A null result and a node of another class both come out of the cast as null and end in the
    // same exception.
    auto* Node =
        dynamic_cast<TQOMSY_DatabaseConfigs*>(AWindow.SystemRoot()->GetSystemClass(TQOMSY_DatabaseConfigs::Class()));
    if (!Node) throw std::runtime_error("no system-databases node");
    return *Node;
}

} // namespace

// The first callable starts the command that opens the window, the second gets the opened dialog
// and fills it before the picture is taken. The command starts at the root itself, so no node has
// to be looked up.
QImage SystemPasswordScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    return PictureOfModal([&] { StartAt(Window, *Window.SystemRoot(), TMethodIdent::CWT_SysPass); },
                          [](QDialog& ADialog) {
                              // A cast to a reference throws std::bad_cast when another dialog has
                              // opened, so a wrong window cannot end up as this scene's picture.
                              auto& Form = dynamic_cast<TSysPass&>(ADialog);
                              // The two entries differ on purpose of the scene, SITE7 against
                              // SITE, so the window is shown with a confirmation that does not
                              // match the password.
                              Form.EDPass->setText(QStringLiteral("SITE7"));
                              Form.EDConf->setText(QStringLiteral("SITE"));
                          });
}

QImage AddSystemDatabaseScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    // Looked up before the modal part begins, so a missing node ends the scene before a dialog is
    // open.
    TQOMSY_DatabaseConfigs& Node = DatabaseConfigsNode(Window);
    return PictureOfModal([&] { StartAt(Window, Node, TMethodIdent::CWT_AddSystemDatabaseConfig); },
                          [](QDialog& ADialog) {
                              // The name is only typed; nothing in this callable confirms the
                              // dialog.
                              dynamic_cast<TMeth_AddSystemDatabaseConfig&>(ADialog).EDName->setText(
                                  QStringLiteral("Archive"));
                          });
}

QImage ImportSystemDatabasesScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMSY_DatabaseConfigs& Node = DatabaseConfigsNode(Window);
    // The temporary folder is deleted with its content when this variable goes out of scope. It is
    // a local of the scene, so the INI file exists as long as the dialog is open.
    QTemporaryDir Folder;
    const QString IniFile = Folder.filePath(QStringLiteral("QUARVO.INI"));
    QFile Ini(IniFile);
    if (!Ini.open(QIODevice::WriteOnly)) throw std::runtime_error("the sample INI file cannot be written");
    // Three databases are listed, but only DB2, Borehole archive, has a section with a connection;
    // DB1 and DB3 are bare names. The file is opened without the text flag, so the line ends are
    // written exactly as they stand here.
    Ini.write("[SystemDataBases]\r\nDB1=Demo\r\nDB2=Borehole archive\r\nDB3=Monitoring wells\r\n"
              "[Borehole archive]\r\nFireDACConnection=DriverID=SQLite;Database=/data/archive.sqlite\r\n");
    // Closing writes out what QFile still buffers, so the window reads the complete file.
    Ini.close();
    return PictureOfModal([&] { StartAt(Window, Node, TMethodIdent::CWT_ImortSystemDatabaseConfigs); },
                          [&](QDialog& ADialog) {
                              auto& Form = dynamic_cast<TMeth_ImportSystemDatabaseConfigs&>(ADialog);
                              // The path goes in before the list is walked, because the entry
                              // searched for below is a name from this file.
                              Form.BtnEdit_QuarvoINI->setText(IniFile);
                              QListWidget* List = Form.Listbox_Connections;
                              // The entry is found by its caption, so its place in the list does
                              // not matter. Without a match nothing is checked and the picture is
                              // taken all the same.
                              for (int i = 0; i < List->count(); ++i)
                                  if (List->item(i)->text() == QLatin1String("Borehole archive"))
                                      List->item(i)->setCheckState(Qt::Checked);
                              // the status bar says why the first one cannot be chosen
                              if (List->count() > 0) Form.ItemClicked(List->item(0));
                          });
}

QImage DatabaseSettingsDDLScene(TShotSession& Session) {
    Session.MainWindow();
    // a copy of the demo connection's settings, which knows its database system
    const TQClass_Database* Demo =
        QuarvoApplication ? QuarvoApplication->Databases()->FindDataBase(QStringLiteral("Demo")) : nullptr;
    // Null stands for two cases here: no application object, or no database named Demo.
    if (!Demo) throw std::runtime_error("no demo database");
    auto Settings = CreateRoot<TQClass_DatabaseSettings>();
    Settings->AssignClass(&Demo->Connection().DatabaseSettings());
    // Set separately after the assignment, so the copy refers to the same database object as the
    // demo connection, whatever AssignClass carries over.
    Settings->QDODatabasePointer = Demo->Connection().DatabaseSettings().QDODatabasePointer;
    TQClass_DatabaseSettingsDDL* DDL = Settings->DDL();
    // These changes go to the DDL part of the copy, not to that of the demo connection. The %d in
    // the VARCHAR text is stored as it stands; nothing is formatted here.
    DDL->SetUserDefined(true);
    DDL->SetUserDDLVARCHAR(QStringLiteral("VARCHAR(%d)"));
    DDL->SetUserDDLMEMO(QStringLiteral("TEXT"));
    return FrameDialogPicture(DDL);
}

} // namespace quarvo::shots
