// The scenes of the object data editor: the general data of the demo project's first borehole in its input mask,
// and the general-data grid of the demo project's boreholes.
#include "ShotScenes.h"

#include "config/TQClass_ProjectParams.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "platform/StringList.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The borehole query of the demo project, expanded.
TQOMDB_ObjectQuery& DemoBoreholes(TQuarvoOM& Window) {
    TQOMDB_Database* Database = Window.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!Database) throw std::runtime_error("no demo database");
    Database->TreeViewUI_ExpandNode(false);
    TQOMDB_Project* Project = Database->SearchProjektKnoten(QStringLiteral("DEMO01"));
    if (!Project) throw std::runtime_error("no demo project");
    Project->TreeViewUI_ExpandNode(false);
    auto* Objects = dynamic_cast<TQOMDB_Objects*>(Project->GetLocationsNode());
    if (!Objects) throw std::runtime_error("no objects node");
    Objects->TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery* Query = Objects->GetDescLocQuery(QStringLiteral("QVBORE"));
    if (!Query) throw std::runtime_error("no borehole query");
    Query->TreeViewUI_ExpandNode(false);
    return *Query;
}

// The command started at the node, and the main window's picture with the editor docked.
QImage EditorPicture(TQuarvoOM& Window, TQOM_Elementar& ANode, TMethodIdent AMethod) {
    ANode.TreeViewUI_SelectNode();
    Window.QOM_StartMethod(AMethod, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    if (!QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor))
        throw std::runtime_error("the editor did not open");
    const QImage Image = Picture(Window);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
    Settle();
    return Image;
}

} // namespace

QImage EditorGeneralDataScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Object* First = DemoBoreholes(Window).GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!First) throw std::runtime_error("no first borehole");
    // the mask a user chose before, so that the editor does not ask for one
    TStringList Masks;
    QuarvoInputMaskRegistration->GetMaskNames(QStringLiteral("QVBORE"), TQuarvoMaskType::qmaskt_GeneralData, QString(),
                                              Masks);
    if (Masks.Count() > 0) {
        const QString Entry = Masks.Strings(0);
        const qsizetype Open = Entry.lastIndexOf(QLatin1Char('['));
        QuarvoInputMaskRegistration->TryLoadQuarvoMask(TQuarvoMaskType::qmaskt_GeneralData,
                                                       Entry.mid(Open + 1, Entry.size() - Open - 2));
    }
    return EditorPicture(Window, *First, TMethodIdent::CWT_BASEditor);
}

QImage EditorQueryGridScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    return EditorPicture(Window, DemoBoreholes(Window), TMethodIdent::CWT_GeneralDataGrid);
}

} // namespace quarvo::shots
