// The object comparison window at the demo project's borehole query: the loading page with the boreholes as target
// objects, and the main compare page after the last borehole was dropped onto the source list and linked by hand
// with the first.
#include "ShotScenes.h"

#include "exchange/compare/TQuarvoCompareViews.h"
#include "exchange/publications/TMethCompareQuarvoObjects.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <stdexcept>

namespace quarvo::shots {

namespace {

TMethCompareQuarvoObjects& OpenCompareWindow(TQuarvoOM& AWindow) {
    TQOMDB_ObjectQuery& Node = DemoBoreholes(AWindow);
    Node.TreeViewUI_SelectNode();
    AWindow.QOM_StartMethod(TMethodIdent::CWT_CompareQuarvoObjects, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                            nullptr);
    Settle();
    auto* Form = dynamic_cast<TMethCompareQuarvoObjects*>(
        QuarvoMethods->FindMethodForm(TMethodIdent::CWT_CompareQuarvoObjects));
    if (!Form) throw std::runtime_error("the comparison window did not open");
    return *Form;
}

QImage PictureAndClose(TQuarvoOM& AWindow) {
    const QImage Image = Picture(AWindow);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_CompareQuarvoObjects);
    Settle();
    return Image;
}

} // namespace

QImage CompareObjectsScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    OpenCompareWindow(Window);
    return PictureAndClose(Window);
}

QImage CompareObjectsResultScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TMethCompareQuarvoObjects& Form = OpenCompareWindow(Window);
    TQuarvoCxTreeList& Targets = *Form.FDestinationObjects;
    if (Targets.Root()->Count() < 2) throw std::runtime_error("too few demo boreholes");
    // the last borehole moves over to the source side
    TQuarvoCxTreeListNode* Last = Targets.Root()->Items(Targets.Root()->Count() - 1);
    Last->SetSelected(true);
    auto* Loaded = dynamic_cast<TQClass_LoadedQuarvoObject*>(Last->Data());
    if (!Loaded || !Loaded->LoadedObject) throw std::runtime_error("no loaded borehole");
    const QString ProjectID = Loaded->LoadedObject->ProjectID();
    const int ObjectID = int(Loaded->LoadedObject->ObjectID());
    Form.BtnDeleteDestination->click();
    TQOMDB_Object* Dropped = DemoBoreholes(Window).GetLocationNode(ProjectID, ObjectID);
    if (!Dropped) throw std::runtime_error("no node of the last borehole");
    Dropped->TreeViewUI_SelectNode();
    Settle();
    Form.ObjectListDragDrop(Window.DatabaseTree(), TAddObjectsTarget::aot_Source, nullptr);
    Targets.Root()->Items(0)->SetSelected(true);
    Form.ObjectListDragDrop(&Targets, TAddObjectsTarget::aot_Source, Form.FSourceObjects->Root()->Items(0));
    Form.BtnCompare->click();
    Settle();
    return PictureAndClose(Window);
}

} // namespace quarvo::shots
