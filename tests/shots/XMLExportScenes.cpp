// The scenes of the XML export: its frame with the settings at the demo boreholes, the process view after an export
// with one faulty row selected, and the configuration tester with the preview of the first borehole.
#include "ShotScenes.h"

#include "exchange/XMLTemplateBuild.h"
#include "exchange/publications/TDlg_XML_ConfigTester.h"
#include "exchange/publications/TQClass_PublicationMethodExportXML.h"
#include "exchange/publications/TQFRM_PublicationMethodExportXML.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDir>

namespace quarvo::shots {

namespace {

using enum TTransformItemType;
using test::AddNode;

// Two templates: "Boreholes" (the name, the coordinates and one element per layer) and "Wells".
std::unique_ptr<TQClass_XML_TemplateConfig> SceneTemplates() {
    auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
    // Both templates get the same description and node tree and differ in the display name alone,
    // so the name is what tells them apart when one is chosen.
    for (const char* Name : {"Boreholes", "Wells"}) {
        auto* Template = Config->XML_Documents()->AddClassToCollection<TQClass_XML_Document>();
        Template->SetDisplayName(QLatin1String(Name));
        Template->SetDescription(QStringLiteral("One file per borehole with its layers."));
        TQClass_XML_Node& Root = *Template->RootNode();
        Root.SetTagName(QStringLiteral("borehole"));
        AddNode(Root, "name", Transform_Macro, "$LONGNAME$");
        AddNode(Root, "x", Transform_Macro, "$XCOORD$");
        AddNode(Root, "y", Transform_Macro, "$YCOORD$");
        TQClass_XML_Node* Layer = Root.XML_Nodes()->AddNode(QStringLiteral("layer"));
        Layer->XML_TransformItem()->SetTransformType(Transform_Table);
        Layer->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("QVBLAYER"));
        Layer->XML_TransformItem()->XML_TransformItem_Table()->SetGeneratorType(TGeneratorType::gt_multiplyMyself);
        Layer->AfterInitProperties();
        // The two macro nodes hang below the layer node and not below the root, so they belong to
        // the element that is tied to the table QVBLAYER.
        AddNode(*Layer, "depth", Transform_Macro, "$DEPTH$");
        AddNode(*Layer, "soil", Transform_Macro, "$SOILNAME$");
    }
    return Config;
}

// The method owns the templates it is given, but it keeps only the addresses of the borehole node
// and its database. Both come from the session's main window, so the method must not be used after
// that window is gone.
std::unique_ptr<TQClass_PublicationMethodExportXML> SceneMethod(TShotSession& Session) {
    TQOMDB_ObjectQuery& Boreholes = DemoBoreholes(Session.MainWindow());
    auto Method = CreateRoot<TQClass_PublicationMethodExportXML>();
    Method->SetTemplateColl(SceneTemplates());
    Method->QOMClass = &Boreholes;
    Method->Database = Boreholes.GetDatabase();
    Method->InitMethod();
    // The name has to match the display name of one of the scene templates; the tester scene later
    // dereferences the current template without a check.
    Method->ExportOptions()->SetTemplateName(QStringLiteral("Boreholes"));
    // main() points TMPDIR at a folder with a random name, so this path differs from run to run. A
    // picture that shows it would differ too, which is why the frame scene puts a fixed text in
    // the edit.
    Method->ExportOptions()->SetExportFolder(QDir::tempPath());
    return Method;
}

} // namespace

// The method is declared before the frame, so the frame, which holds a plain pointer to it, is
// destroyed first.
QImage PublicationXMLExportScene(TShotSession& Session) {
    auto Method = SceneMethod(Session);
    TQFRM_PublicationMethodExportXML Frame(nullptr);
    Frame.resize(460, 420);
    Frame.SetPropertyClassObject(Method.get(), nullptr);
    Frame.SetupEdits();
    // the options of the scene, not the ones of an earlier export
    Frame.Edit_Destpath->setText(QStringLiteral("/data/export"));
    Frame.CB_Docs->setCurrentIndex(0);
    return Picture(Frame);
}

// No export runs here: the scene calls the frame's progress methods itself, in the order of a run,
// so the outcome is the same each time.
QImage PublicationXMLExportRunScene(TShotSession& Session) {
    auto Method = SceneMethod(Session);
    TQFRM_PublicationMethodExportXML Frame(nullptr);
    Frame.resize(460, 420);
    Frame.SetPropertyClassObject(Method.get(), nullptr);
    Frame.SetupEdits();
    // the frame's course of an export of four objects, the second faulty and the fourth not writable
    bool Allow = false;
    Frame.BeforeExecute(Allow);
    Frame.ExportProgressBegin(4);
    const char* Names[] = {"BH 1", "BH 2", "BH 3"};
    // The loop covers indexes 0 to 2 of the announced 4; the fourth object comes in only through
    // CanNotWriteFile below.
    for (int i = 0; i < 3; ++i) {
        Frame.ExportProgress(i, 4, QLatin1String(Names[i]));
        Frame.SingleItemStart(QLatin1String(Names[i]));
        // Each started item is closed by exactly one call: index 1, "BH 2", by the error report,
        // which passes to the frame, and the other two by the finish call.
        if (i == 1) {
            auto Report = std::make_unique<TStringList>();
            for (const char* Line : {"PRJ_ID=DEMO01", "LOCID=2", "The data for node rock could not be loaded.",
                                     "  Wrong layer description: S,Q", "  Error at code Q"})
                Report->Add(QLatin1String(Line));
            Frame.ProgressEventErrorDoc(i, std::move(Report));
        } else {
            Frame.SingleItemFinish(i, 3, 364);
        }
    }
    Frame.CanNotWriteFile(QStringLiteral("GWM 1"));
    Frame.ExportProgressEnd();
    Frame.AfterExecute();
    // Model rows count from 0, so row 1 is the second one.
    Frame.ResultList->setCurrentIndex(Frame.ResultList->model()->index(1, 0));
    Frame.ResultRowSelected();
    return Picture(Frame);
}

QImage XMLConfigTesterScene(TShotSession& Session) {
    auto Method = SceneMethod(Session);
    TQClass_QQQuery* Query = DemoBoreholes(Session.MainWindow()).ExecutedObjectQueryNeeded();
    // Without a query there is nothing to preview, and the reference passed below would be
    // invalid. main() catches the exception, counts the scene as failed and goes on with the next.
    if (!Query) throw std::runtime_error("no borehole query");
    TDlg_XML_ConfigTester Tester(nullptr);
    Tester.resize(900, 560);
    Tester.SetupEdits(*Method->CurrentTemplate(), *Query, Method->Database);
    Tester.show();
    return Picture(Tester);
}

} // namespace quarvo::shots
