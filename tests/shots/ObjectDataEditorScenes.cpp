// The scenes of the object data editor: the general data of the demo project's first borehole in its input mask,
// the options of its syntax check, its samples and its result tables, and the general-data grid of the demo
// project's boreholes.
#include "ShotScenes.h"

#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>

namespace quarvo::shots {

TQOMDB_Project& DemoProject(TQuarvoOM& Window) {
    TQOMDB_Database* Database = Window.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!Database) throw std::runtime_error("no demo database");
    Database->TreeViewUI_ExpandNode(false);
    TQOMDB_Project* Project = Database->SearchProjektKnoten(QStringLiteral("DEMO01"));
    if (!Project) throw std::runtime_error("no demo project");
    Project->TreeViewUI_ExpandNode(false);
    return *Project;
}

TQOMDB_ObjectQuery& DemoBoreholes(TQuarvoOM& Window) {
    TQOMDB_Project* Project = &DemoProject(Window);
    auto* Objects = dynamic_cast<TQOMDB_Objects*>(Project->GetLocationsNode());
    if (!Objects) throw std::runtime_error("no objects node");
    Objects->TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery* Query = Objects->GetDescLocQuery(QStringLiteral("QVBORE"));
    if (!Query) throw std::runtime_error("no borehole query");
    Query->TreeViewUI_ExpandNode(false);
    return *Query;
}

void PreselectGeneralDataMask(const QString& AObjectType) {
    TStringList Masks;
    QuarvoInputMaskRegistration->GetMaskNames(AObjectType, TQuarvoMaskType::qmaskt_GeneralData, QString(), Masks);
    if (Masks.Count() > 0) {
        const QString Entry = Masks.Strings(0);
        const qsizetype Open = Entry.lastIndexOf(QLatin1Char('['));
        QuarvoInputMaskRegistration->TryLoadQuarvoMask(TQuarvoMaskType::qmaskt_GeneralData,
                                                       Entry.mid(Open + 1, Entry.size() - Open - 2));
    }
}

namespace {

// The command started at the node, the editor switched to the kind, and the main window's picture with the editor
// docked. The nodes are the demo's boreholes; the object data editor finds their mask chosen before, whichever
// scene ran earlier.
QImage EditorPicture(TQuarvoOM& Window, TQOM_Elementar& ANode, TMethodIdent AMethod,
                     TObjectEditorType AKind = TObjectEditorType::NoEditor) {
    if (AMethod == TMethodIdent::CWT_BASEditor) PreselectGeneralDataMask(QStringLiteral("QVBORE"));
    ANode.TreeViewUI_SelectNode();
    Window.QOM_StartMethod(AMethod, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    auto* Editor = qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
    if (!Editor) throw std::runtime_error("the editor did not open");
    if (AKind != TObjectEditorType::NoEditor) {
        Editor->ChangeEditorType(AKind);
        Settle();
        if (Editor->ReadyEditorType() != AKind) throw std::runtime_error("the editor kind shows nothing");
    }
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
    return EditorPicture(Window, *First, TMethodIdent::CWT_BASEditor);
}

QImage EditorSamplesScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Object* First = DemoBoreholes(Window).GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!First) throw std::runtime_error("no first borehole");
    return EditorPicture(Window, *First, TMethodIdent::CWT_BASEditor, TObjectEditorType::Sample_Editor);
}

QImage EditorResultTablesScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_ObjectQuery& Boreholes = DemoBoreholes(Window);
    // The demo boreholes have no result table: the scene gives them one before the borehole is opened.
    TQClass_ObjectTypeDefinitions* Definitions = Boreholes.GetDatabase()->ObjectTypeDefinitions();
    if (!Definitions->FindObjectTypeDataStructure(QStringLiteral("QVBORE"), 37, false, -1))
        Definitions->AddStructure_PrepareForGraphic(QStringLiteral("QVBORE"), QStringLiteral("QVBRESLT"),
                                                    QStringLiteral("Results"), 37, 0, 0);
    TQOMDB_Object* First = Boreholes.GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!First) throw std::runtime_error("no first borehole");
    return EditorPicture(Window, *First, TMethodIdent::CWT_BASEditor, TObjectEditorType::DynMesData_Editor);
}

QImage EditorSyntaxOptionsScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Object* First = DemoBoreholes(Window).GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!First) throw std::runtime_error("no first borehole");
    PreselectGeneralDataMask(QStringLiteral("QVBORE"));
    First->TreeViewUI_SelectNode();
    Window.QOM_StartMethod(TMethodIdent::CWT_BASEditor, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    auto* Editor = qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
    if (!Editor) throw std::runtime_error("the editor did not open");
    // a right mouse button on the syntax check, its options drawn over the window below the button (the menu is a
    // window of its own)
    QWidget* Check = Editor->ToolButton(125);
    QMouseEvent Press(QEvent::MouseButtonPress, QPointF(4, 4), Check->mapToGlobal(QPointF(4, 4)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Check, &Press);
    Settle();
    QMenu* Options = Editor->SyntaxPopup();
    if (!Options->isVisible()) throw std::runtime_error("the options did not open");
    QImage Image = Picture(Window);
    const QImage Menu = Picture(*Options);
    {
        QPainter Painter(&Image);
        // as a screen does, the menu stays inside the window
        const QPoint Below = Check->mapTo(&Window, QPoint(0, Check->height()));
        Painter.drawImage(QPoint(qMin(Below.x(), Image.width() - Menu.width()), Below.y()), Menu);
    }
    Options->close();
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
    Settle();
    return Image;
}

QImage EditorQueryGridScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    return EditorPicture(Window, DemoBoreholes(Window), TMethodIdent::CWT_GeneralDataGrid);
}

} // namespace quarvo::shots
