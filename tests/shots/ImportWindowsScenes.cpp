// The import windows started from the demo project's tree, and the protocol window with the lines of a link check.
#include "ShotScenes.h"

#include "config/TQClass_ProjectParams.h"
#include "exchange/import/QuarvoImportFilePreview.h"
#include "exchange/import/TMethCheckImportValues.h"
#include "exchange/import/TMethImportDocuments.h"
#include "exchange/import/TMethImportSon2Loc.h"
#include "exchange/import/TMethImport_SEP1.h"
#include "exchange/import/TMeth_ImportObjectGroup.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TDlgShowProtokoll.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace quarvo::shots {

namespace {

// Starts the import windows from nodes of the demo project's tree and pictures them filled. A
// scene fetches its node, StartAt selects it and starts the method by its ident, and
// PictureOfModal hands the opened dialog to a callback that sets its contents. The callbacks cast
// the dialog to the form they expect and leave any other dialog untouched. The protocol window
// needs no node and is called directly.
TQOMDB_Objects& DemoObjects(TQuarvoOM& AWindow) {
    TQOMDB_Project& Project = DemoProject(AWindow);
    // The project is expanded before its objects node is asked for, and that node before it is
    // returned, so callers find both levels open.
    Project.TreeViewUI_ExpandNode(false);
    auto* Objects = dynamic_cast<TQOMDB_Objects*>(Project.GetLocationsNode());
    if (!Objects) throw Exception(QStringLiteral("the demo project has no objects node"));
    Objects->TreeViewUI_ExpandNode(false);
    return *Objects;
}

// The start call is given no node, so the selection made just before it is what ties the method to
// ANode. Swapping the two lines would start the method at whatever was selected earlier.
void StartAt(TQuarvoOM& AWindow, TQOM_Elementar& ANode, TMethodIdent AMethod) {
    ANode.TreeViewUI_SelectNode();
    AWindow.QOM_StartMethod(AMethod, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
}

} // namespace

QImage Sep1ImportScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Objects& Node = DemoObjects(Window);
    return PictureOfModal([&] { StartAt(Window, Node, TMethodIdent::CWT_ImportSEP); },
                          [](QDialog& ADialog) {
                              auto* Form = dynamic_cast<TMethImport_SEP1*>(&ADialog);
                              if (!Form) return;
                              // The two paths are only list entries; the scene creates no such
                              // files.
                              Form->FList.Add(QStringLiteral("/data/sep/B1.bv"));
                              Form->FList.Add(QStringLiteral("/data/sep/B2.hy"));
                              Form->Choose = TMethImport_SEP1::ChooseFiles;
                              // The list and the choice were set directly on the form and not
                              // through its controls, so the controls are brought in line
                              // afterwards.
                              Form->SetControlStatus();
                          });
}

// At the demo borehole query: the Documents page with the folder path and the first description chosen.
QImage DocumentImportScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_ObjectQuery& Node = DemoBoreholes(Window);
    return PictureOfModal([&] { StartAt(Window, Node, TMethodIdent::CWT_DocumentImport); },
                          [](QDialog& ADialog) {
                              auto* Form = dynamic_cast<TMethImportDocuments*>(&ADialog);
                              if (!Form) return;
                              Form->SetFileType(QStringLiteral("jpg"));
                              // The descriptions come from the demo data and may be none; the
                              // first one is chosen only if it exists.
                              if (Form->DescView->ItemCount() > 0)
                                  Form->DescView->SetCurrentNode(Form->DescView->Item(0));
                              Form->tbx_Path->setText(QStringLiteral("Photos\\Cores"));
                              // The number is the button's id in the group, not a position on the
                              // window. Clicking it changes the page as a user would, and it comes
                              // last so that the page appears with the values set above.
                              Form->PageButtons->button(2)->click();
                          });
}

// At the demo borehole query: the update mode with its link fields, the first filter chosen.
QImage SoundingImportWindowScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_ObjectQuery& Node = DemoBoreholes(Window);
    return PictureOfModal([&] { StartAt(Window, Node, TMethodIdent::CWT_ImportSondis); },
                          [](QDialog& ADialog) {
                              auto* Form = dynamic_cast<TMethImportSon2Loc*>(&ADialog);
                              if (!Form) return;
                              // Both lists are checked separately, so an empty one loses only its
                              // own selection and the window is still pictured.
                              if (Form->FilterView->ItemCount() > 0)
                                  Form->FilterView->SetCurrentNode(Form->FilterView->Item(0));
                              if (Form->ObjectLinkVarList->ItemCount() > 0)
                                  Form->ObjectLinkVarList->SetCurrentNode(Form->ObjectLinkVarList->Item(0));
                              Form->FList.Add(QStringLiteral("/data/cpt/BH 1.txt"));
                              Form->Choose = TMethImportSon2Loc::ChooseFiles;
                              // Has to follow the changes to the list and the choice, as it
                              // updates the controls from them.
                              Form->SetControlStatus();
                          });
}

// A text file of the demo boreholes' names and one unknown name, linked by the register's long name: the execute
// page with its coloured preview.
QImage ObjectGroupImportPreviewScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_ObjectQuery& Boreholes = DemoBoreholes(Window);
    QByteArray Text = "LONGNAME;REMARK\r\n";
    // At most four names are taken, and none if there is no query. With two boreholes in the
    // result the file has the header, two listed rows and the unknown one; without a query only
    // the header and the unknown row.
    if (TQClass_QQQuery* Query = Boreholes.ExecutedObjectQueryNeeded())
        for (int i = 0; i < Query->QueryResult()->Objects()->Count() && i < 4; ++i)
            Text += Query->QueryResult()->Objects()->ResultObject(i)->VisName().toUtf8() + ";listed\r\n";
    // A name meant to match no borehole, so that the preview also has a row without a link.
    Text += "BH 99;unknown\r\n";
    // Lives until the scene returns, so the file is still there while the modal window reads it.
    QTemporaryDir Folder;
    const QString File = QDir(Folder.path()).filePath(QStringLiteral("group.txt"));
    QFile Out(File);
    // The write is tried only if the file opened, and a negative result counts as failure just
    // like a failed opening.
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Text) < 0) throw Exception(QStringLiteral("no group file"));
    Out.close();
    // The names come from the borehole query, but the window is started at the objects node, which
    // StartAt selects in its place.
    TQOMDB_Objects& Node = DemoObjects(Window);
    return PictureOfModal([&] { StartAt(Window, Node, TMethodIdent::CWT_ImportObjectGroup); },
                          [&](QDialog& ADialog) {
                              auto* Form = dynamic_cast<TMeth_ImportObjectGroup*>(&ADialog);
                              if (!Form) return;
                              // The steps follow the order of the window: file, separator, link
                              // page, automatic link, execute page. The link needs the columns
                              // that the separator yields, and the execute page shows the outcome
                              // of the link, so none of them can move up.
                              Form->ImportFilePreview()->SetImportFile(File);
                              Form->ImportFilePreview()->SetImportTable(QStringLiteral(";"));
                              Form->Btn_ObjectLink->click();
                              Form->BTObjectLinkAuto->click();
                              Form->Btn_Execute->click();
                          });
}

// The main window is requested only so that it exists before the dialog opens; its reference is
// not needed. The lines are passed by reference and outlive the modal call.
QImage ProtocolWindowScene(TShotSession& Session) {
    Session.MainWindow();
    TStringList Lines;
    for (const char* Line : {"An import file was found for the following objects:", "", "BH 1; LONGNAME: BH 1", "",
                             "____________________________________________________________", "",
                             "The following import files could not be linked to any object:", "", "CPT 7.txt"})
        Lines.Add(QString::fromUtf8(Line));
    return PictureOfModal([&] { ShowProtokoll(Lines, QStringLiteral("Protocol"), QStringLiteral("Protocol:")); });
}

// At the first demo borehole: the event step of the check of imported measurements with the sample events of its
// help picture (five acceptable values and two alarms).
QImage CheckMeasurementsEventsScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_ObjectQuery& Boreholes = DemoBoreholes(Window);
    // The query node is expanded before its first child is taken, so that the borehole nodes are
    // there to be found.
    Boreholes.TreeViewUI_ExpandNode(false);
    auto* Node = dynamic_cast<TQOM_Elementar*>(Boreholes.CollectionItemClass(0));
    // A missing child and one of another class both give null here, and the scene stops before
    // StartAt would dereference it.
    if (!Node) throw Exception(QStringLiteral("the demo project has no borehole node"));
    return PictureOfModal([&] { StartAt(Window, *Node, TMethodIdent::CWT_CheckImportValues); },
                          [](QDialog& ADialog) {
                              // The form supplies the sample events itself, so the scene prepares
                              // no measurements for the borehole.
                              if (auto* Form = dynamic_cast<TMethCheckImportValues*>(&ADialog))
                                  Form->SetHelpCtrlClassMode();
                          });
}

} // namespace quarvo::shots
