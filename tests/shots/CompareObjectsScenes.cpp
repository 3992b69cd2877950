// The object comparison window at the demo project's borehole query: the loading page with the boreholes as target
// objects, the main compare page after the last borehole was dropped onto the source list and linked by hand with
// the first, and the table page of that pair's first differing table.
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

namespace {

// The last borehole moved over to the source side, linked by hand with the first and compared.
TMethCompareQuarvoObjects& CompareFirstWithLast(TQuarvoOM& AWindow) {
    TMethCompareQuarvoObjects& Form = OpenCompareWindow(AWindow);
    TQuarvoCxTreeList& Targets = *Form.FDestinationObjects;
    if (Targets.Root()->Count() < 2) throw std::runtime_error("too few demo boreholes");
    TQuarvoCxTreeListNode* Last = Targets.Root()->Items(Targets.Root()->Count() - 1);
    Last->SetSelected(true);
    auto* Loaded = dynamic_cast<TQClass_LoadedQuarvoObject*>(Last->Data());
    if (!Loaded || !Loaded->LoadedObject) throw std::runtime_error("no loaded borehole");
    const QString ProjectID = Loaded->LoadedObject->ProjectID();
    const int ObjectID = int(Loaded->LoadedObject->ObjectID());
    Form.BtnDeleteDestination->click();
    TQOMDB_Object* Dropped = DemoBoreholes(AWindow).GetLocationNode(ProjectID, ObjectID);
    if (!Dropped) throw std::runtime_error("no node of the last borehole");
    Dropped->TreeViewUI_SelectNode();
    Settle();
    Form.ObjectListDragDrop(AWindow.DatabaseTree(), TAddObjectsTarget::aot_Source, nullptr);
    Targets.Root()->Items(0)->SetSelected(true);
    Form.ObjectListDragDrop(&Targets, TAddObjectsTarget::aot_Source, Form.FSourceObjects->Root()->Items(0));
    Form.BtnCompare->click();
    Settle();
    return Form;
}

// The first table element below the elements, depth first.
TQClass_QuarvoCompareElementTable* FirstTable(TQ_Quarvo* AElements) {
    for (int i = 0; AElements && i < AElements->Count(); ++i) {
        auto* Element = dynamic_cast<TQClass_QuarvoCompareElement*>(AElements->At(i));
        if (!Element) continue;
        if (auto* Table = dynamic_cast<TQClass_QuarvoCompareElementTable*>(Element)) return Table;
        if (TQClass_QuarvoCompareElementTable* Table = FirstTable(Element->ChildCompareElements())) return Table;
    }
    return nullptr;
}

} // namespace

QImage CompareObjectsResultScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    CompareFirstWithLast(Window);
    return PictureAndClose(Window);
}

// The table page: the differing records of the first table of the compared pair.
QImage CompareObjectsTableDetailsScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TMethCompareQuarvoObjects& Form = CompareFirstWithLast(Window);
    TQClass_QuarvoCompareObjects& Pairs = *Form.FQuarvoCompareProcessing->CompareObjects();
    TQClass_QuarvoCompareElementTable* Table =
        Pairs.Count() > 0 ? FirstTable(Pairs.CompareObject(0)->CompareElements()) : nullptr;
    if (!Table) throw std::runtime_error("the compared boreholes have no differing table");
    Form.ShowElementDetails(Table);
    Settle();
    if (Form.VisiblePage() != Form.PNTableCompareView) throw std::runtime_error("the table page did not open");
    return PictureAndClose(Window);
}

} // namespace quarvo::shots
