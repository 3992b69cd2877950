// The property panel and the palette tool of the graphics window, started from the main window: the demo layout
// list of the first demo borehole with its log selected and the log's settings in the panel beside the page; and a
// small layout with the palette tool floating over the window, showing the fill signs of an example palette.
#include "ShotScenes.h"

#include "config/TQClass_QuarvoConfig.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_UserPalette.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "logs/LogDemoLayouts.h"
#include "logs/TQClass_DrawLog.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/DLG_GRF_RU_Palette.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeView>

#include <stdexcept>

namespace quarvo::shots {

namespace {

TGRF_MAIN* OpenGraphicsWindow(TQuarvoOM& AWindow) {
    AWindow.TB_GraphClick();
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    return Graphic;
}

void CloseGraphicsWindow() {
    QuarvoMethods->TryCloseQuarvoMethod(TMethodIdent::CWT_GrfMain, true);
    Settle();
}

} // namespace

QImage PropertyPanelLogScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Object* First = DemoBoreholes(Window).GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!First) throw std::runtime_error("no first borehole");
    First->TreeViewUI_SelectNode();
    TGRF_MAIN* Graphic = OpenGraphicsWindow(Window);
    int Entry = 0;
    for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count() && Entry == 0; ++i)
        if (QFileInfo(QuarvoConfig->GraphicHistoryList[i]).fileName() == QLatin1String(DemoLayoutListFileName))
            Entry = i + 1;
    if (Entry == 0) throw std::runtime_error("the demo layout list is not in the graphic history");
    Graphic->LoadFileFromHistory(Entry);
    Settle();
    TGRF_Page* Page = Graphic->GetActGRFPage();
    TQClass_Graphic* Doc = Page ? Page->Graphic() : nullptr;
    if (!Doc) throw std::runtime_error("the demo layout list did not open into a page");
    TQClass_GraphicElementar* Log = nullptr;
    for (auto Elements = Doc->GraphicObjects()->AllElements().GetEnumerator(); !Log && Elements->MoveNext();)
        if (dynamic_cast<TQClass_DrawLog*>(Elements->GetCurrent())) Log = Elements->GetCurrent();
    if (!Log) throw std::runtime_error("the demo layout shows no log");
    Graphic->ExecuteCommand(115);
    Page->GRFWin->SetSelectionToThisElement(Log);
    Settle();
    if (Graphic->GraphicFrameHandler()->PropertyObject() != Log)
        throw std::runtime_error("the panel does not show the log");
    // the log's settings opened out, as the expanded view shows them
    if (auto* Tree = Graphic->findChild<QTreeView*>(QStringLiteral("PropsTV"))) Tree->expandAll();
    Page->GRFWin->ZoomToPage();
    Settle();
    const QImage Image = Picture(Window);
    Graphic->Props_Close();
    CloseGraphicsWindow();
    return Image;
}

QImage PaletteToolScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TGRF_MAIN* Graphic = OpenGraphicsWindow(Window);
    QTemporaryDir Folder;
    auto Layout = CreateRoot<TQClass_Graphic>();
    Layout->SetIsLayout(true);
    Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 500, 500, 1000, 700, 1, nullptr);
    Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 700, 1500, 800, 600, 1, nullptr);
    const QString File = Folder.path() + QStringLiteral("/Palette.QLO");
    Layout->SaveToFile(File);
    Graphic->LoadFile(File, true, false, false);
    Settle();
    TQClass_UserPalette* Palette = ActiveUserPalette();
    if (!Palette) throw std::runtime_error("no user palette");
    FillExamplePalette(*Palette);
    // a long name shows cut to its first 15 characters
    if (Palette->PaletteName().isEmpty()) Palette->SetPaletteName(QStringLiteral("Site investigation"));
    Graphic->ExecuteCommand(230);
    TTool_Palette* Tool = Graphic->ToolPalette();
    if (!Tool) throw std::runtime_error("the palette tool did not open");
    Tool->SelectCategory(0);
    Tool->SignBox->SetSgnIndex(1);
    Tool->move(Window.mapToGlobal(QPoint(Window.width() - Tool->width() - 40, 140)));
    Settle();
    // the tool is a window of its own: its picture is drawn into the main window's at its place
    QImage Image = Picture(Window);
    {
        QPainter Canvas(&Image);
        const QPoint At = Window.mapFromGlobal(Tool->pos());
        Canvas.fillRect(QRect(At, Tool->size()).adjusted(-1, -1, 1, 1), Qt::darkGray);
        Canvas.drawPixmap(At, Tool->grab());
    }
    Graphic->ClosePalette();
    CloseGraphicsWindow();
    return Image;
}

} // namespace quarvo::shots
