// The demo borehole log: the graphics window opened on the first borehole of the demo project with the first entry
// of its graphic history, the demo's layout list: the filled log of "BH 1" at 1:50 with its depth scale on the left,
// its samples and its groundwater level at rest on the right; the well log of the demo well; and the demo's
// cross-section, site plan and the time line of its well screen.
#include "ShotScenes.h"

#include "charts/ChartDemoLayouts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "logs/LogDemoLayouts.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawWell.h"
#include "map/MapDemoLayouts.h"
#include "sections/SectionDemoDocument.h"
#include "sections/TQClass_Section.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "window/QV_ThumbView.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QFileInfo>

#include <stdexcept>

namespace quarvo::shots {

// The graphics window on the demo borehole ALocation with the demo layout list AFileName (the borehole logs when
// none is named) from the graphic history, its layout ALayout chosen, zoomed to the page.
TGRF_MAIN& OpenDemoLog(TShotSession& Session, int ALocation, int ALayout, const char* AFileName) {
    if (!AFileName) AFileName = DemoLayoutListFileName;
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Object* Borehole = DemoBoreholes(Window).GetLocationNode(QStringLiteral("DEMO01"), ALocation);
    if (!Borehole) throw std::runtime_error("no such demo borehole");
    Borehole->TreeViewUI_SelectNode();
    Window.TB_GraphClick();
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    // the first start put the demo list at the top of the history; scenes made before may have put theirs above it
    int Entry = 0;
    for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count() && Entry == 0; ++i)
        if (QFileInfo(QuarvoConfig->GraphicHistoryList[i]).fileName() == QLatin1String(AFileName)) Entry = i + 1;
    if (Entry == 0) throw std::runtime_error("the demo layout list is not in the graphic history");
    Graphic->LoadFileFromHistory(Entry);
    Settle();
    if (!Graphic->GetActGRFPage() || !Graphic->GetActGRFPage()->GRFWin->IsLayoutListPage())
        throw std::runtime_error("the demo layout list did not open into a page");
    if (ALayout != 1) {
        Graphic->SetNewLayoutListLayout(*Graphic->GetActGRFPage(), ALayout, true);
        Settle();
        if (Graphic->GetActGRFPage()->GRFWin->ActLayoutNumbofLayoutList() != ALayout)
            throw std::runtime_error("the demo layout was not chosen");
    }
    Graphic->GetActGRFPage()->GRFWin->ZoomToPage();
    return *Graphic;
}

namespace {

QImage PictureAndClose(TShotSession& Session) {
    const QImage Image = Picture(Session.MainWindow());
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
    Settle();
    return Image;
}

} // namespace

QImage DemoBoreholeLogScene(TShotSession& Session) {
    OpenDemoLog(Session, 1);
    return PictureAndClose(Session);
}

// The well log of the demo, chosen in the graphics window on the demo well "GWM 1": the borehole of 324 mm with its
// backfill, the casing string from 0.75 m above ground with its riser, screen and sump walls, the depth labels left
// of it and the data texts right of it, beside the filled log.
QImage DemoWellLogScene(TShotSession& Session) {
    TGRF_MAIN& Graphic = OpenDemoLog(Session, 6, 2);
    TQClass_DrawWell* Well = nullptr;
    TAllElementsEnumerator All(Graphic.GetActGRFPage()->Graphic()->GraphicObjects());
    while (All.MoveNext())
        if (auto* well = dynamic_cast<TQClass_DrawWell*>(All.GetCurrent())) Well = well;
    if (!Well || !Well->CalcOK) throw std::runtime_error("the well column of GWM 1 is not calculated");
    return PictureAndClose(Session);
}

// The demo map in the site-map layout of the demo's map list, opened on "BH 1": the six objects with their names on
// the 50 m grid, the scale bar below.
QImage DemoMapScene(TShotSession& Session) {
    TGRF_MAIN& Graphic = OpenDemoLog(Session, 1, 1, DemoMapListFileName);
    Graphic.GetActGRFPage()->GRFWin->viewport()->repaint();
    Settle();
    return PictureAndClose(Session);
}

namespace {

// The graphics window with the demo document AFileName from the graphic history, started by the window's section
// or site-plan command.
QImage DemoDocumentPicture(TShotSession& Session, const char* AFileName, bool ASitePlan) {
    Session.MainWindow().TB_GraphClick();
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    int Entry = 0;
    for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count() && Entry == 0; ++i)
        if (QFileInfo(QuarvoConfig->GraphicHistoryList[i]).fileName() == QLatin1String(AFileName)) Entry = i + 1;
    if (Entry == 0) throw std::runtime_error("the demo document is not in the graphic history");
    Graphic->LoadFileFromHistory(Entry);
    Settle();
    if (ASitePlan)
        Graphic->DoLageplan(false);
    else
        Graphic->DoGeoProfil(false);
    Settle();
    TGRF_Page* Page = Graphic->GetActGRFPage();
    if (!Page) throw std::runtime_error("the demo document has no page");
    const bool Started =
        ASitePlan ? Page->Graphic()->GetObjectAs<TQClass_SitePlan>(9) &&
                        Page->Graphic()->GetObjectAs<TQClass_SitePlan>(9)->WorkStarted
                  : dynamic_cast<TQClass_Section*>(Page->Graphic()->SECTION_Master()) &&
                        dynamic_cast<TQClass_Section*>(Page->Graphic()->SECTION_Master())->WorkStarted;
    if (!Started) throw std::runtime_error("the demo document did not start");
    Page->GRFWin->ZoomToPage();
    Page->GRFWin->viewport()->repaint();
    Settle();
    return PictureAndClose(Session);
}

} // namespace

// The demo's cross-section BH 1 - BH 3, opened from the graphic history and started by the section command: the
// filled logs of the three boreholes with their names, depth scales, ground-level line, distances and scale bar.
QImage DemoSectionScene(TShotSession& Session) {
    return DemoDocumentPicture(Session, DemoSectionFileName, false);
}

// The demo's site plan of the six objects with their symbols and names on the 50 m grid, started likewise.
QImage DemoSitePlanScene(TShotSession& Session) {
    return DemoDocumentPicture(Session, DemoSitePlanFileName, true);
}

// The demo's grain-size curves of the samples BH1/2, BH2/2 and BH3/2 from their sieve analyses, opened from the
// graphic history: a gravelly sand, a gap-graded gravel and a uniform sand on the logarithmic grain axis.
QImage DemoGrainSizeScene(TShotSession& Session) {
    Session.MainWindow().TB_GraphClick();
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    int Entry = 0;
    for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count() && Entry == 0; ++i)
        if (QFileInfo(QuarvoConfig->GraphicHistoryList[i]).fileName() == QLatin1String(DemoGrainSizeFileName))
            Entry = i + 1;
    if (Entry == 0) throw std::runtime_error("the demo grain-size document is not in the graphic history");
    Graphic->LoadFileFromHistory(Entry);
    Settle();
    if (!Graphic->GetActGRFPage()) throw std::runtime_error("the demo grain-size document did not open");
    Graphic->GetActGRFPage()->GRFWin->ZoomToPage();
    Graphic->GetActGRFPage()->GRFWin->viewport()->repaint();
    Settle();
    return PictureAndClose(Session);
}

// The demo's chart list on the well screen of GWM 1, selected among the measuring points of the tree: the time line
// of its 56 weekly depths to water with the linear trend through them.
namespace {

// The demo's chart list on the well screen of GWM 1 with its layout ALayout.
QImage DemoChartPicture(TShotSession& Session, int ALayout) {
    TQuarvoTreeView& Tree = *Session.MainWindow().DatabaseTree();
    TQuarvoTreeNode* Node = Tree.TopLevelNode(0);
    for (const char* Text : {"Demo", "Demo", "Measurement points", "Well screen"}) {
        Node->SetExpanded(true);
        Settle();
        TQuarvoTreeNode* Next = nullptr;
        for (int i = 0; i < Node->Count() && !Next; ++i)
            if (Node->Items(i)->Texts(0) == QLatin1String(Text)) Next = Node->Items(i);
        if (!Next) throw std::runtime_error("no well screen in the database tree");
        Node = Next;
    }
    Node->SetExpanded(true);
    Settle();
    if (Node->Count() == 0) throw std::runtime_error("no well screen in the database tree");
    Tree.SetCurrentNode(Node->Items(0));
    Settle();
    Session.MainWindow().TB_GraphClick();
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    int Entry = 0;
    for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count() && Entry == 0; ++i)
        if (QFileInfo(QuarvoConfig->GraphicHistoryList[i]).fileName() == QLatin1String(DemoChartListFileName))
            Entry = i + 1;
    if (Entry == 0) throw std::runtime_error("the demo chart list is not in the graphic history");
    Graphic->LoadFileFromHistory(Entry);
    Settle();
    if (!Graphic->GetActGRFPage()) throw std::runtime_error("the demo chart list did not open");
    if (ALayout != 1) {
        Graphic->SetNewLayoutListLayout(*Graphic->GetActGRFPage(), ALayout, true);
        Settle();
        if (Graphic->GetActGRFPage()->GRFWin->ActLayoutNumbofLayoutList() != ALayout)
            throw std::runtime_error("the demo chart layout was not chosen");
    }
    Graphic->GetActGRFPage()->GRFWin->ZoomToPage();
    Graphic->GetActGRFPage()->GRFWin->viewport()->repaint();
    Settle();
    return PictureAndClose(Session);
}

} // namespace

QImage DemoWaterLevelScene(TShotSession& Session) {
    return DemoChartPicture(Session, 1);
}

// The second layout of the demo's chart list: the three water analyses of the well screen of GWM 1 in the Piper
// diagram, a calcium-bicarbonate water.
QImage DemoPiperScene(TShotSession& Session) {
    return DemoChartPicture(Session, 2);
}

// The graphics command on "BH 1" as the command list starts it: the quick view with the tree of the available
// layouts, the demo's list and layout folder, and the demo layout reached by double clicks through the thumbnails,
// drawn with BH 1's log.
QImage GraphicsWindowFromObjectScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Object* First = DemoBoreholes(Window).GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!First) throw std::runtime_error("no first borehole");
    First->TreeViewUI_SelectNode();
    // the tree is built afresh from the installation, as at the first graphics command of a program run
    ReplaceGlobalQVLayouts(nullptr);
    Window.QOM_StartMethod(TMethodIdent::CWT_GrfMain, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic || !Graphic->QuickView_Visible()) throw std::runtime_error("the quick view did not open");
    for (int Depth = 0; Depth < 3 && !Graphic->CurrentQVLayout(); ++Depth) {
        TQV_ThumbView& Thumbs = *Graphic->ThumbView();
        if (Thumbs.EntryCount() == 0) throw std::runtime_error("the available layouts offer nothing");
        // the first layout, else the first folder or list
        int Pick = 0;
        for (int i = Thumbs.EntryCount() - 1; i >= 0; --i)
            if (dynamic_cast<TQClass_QVLayout*>(Thumbs.Entry(i))) Pick = i;
        Graphic->QuickView_ThumbsDblClick(Pick);
        Settle();
    }
    if (!Graphic->CurrentQVLayout()) throw std::runtime_error("no layout was reached");
    return PictureAndClose(Session);
}

} // namespace quarvo::shots
