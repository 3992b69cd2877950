// The scenes of layout-list pages: the graphics window with a small layout list opened after the empty first page,
// its sheet's first object frame showing the demo project's first borehole, and the configuration dialog of that
// list.
#include "ShotScenes.h"

#include "core/TQ_Quarvo.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// A list of a borehole sheet (a title, an object frame and a legend box) and an empty overview, saved in the folder.
QString WriteSheetList(const QTemporaryDir& AFolder) {
    auto List = CreateRoot<TQClass_LayoutList>();
    auto Sheet = CreateRoot<TQClass_Graphic>();
    Sheet->SetIsLayout(true);
    Sheet->SetDescription(QStringLiteral("Borehole sheet"));
    Sheet->OBJECTS_AddText(Sheet->GraphicObjects(), 200, 150, 1, QStringLiteral("Borehole sheet"), 0, nullptr);
    Sheet->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>()->SetElementPosition(200, 300, 1000, 2200);
    Sheet->OBJECTS_AddRectangle(Sheet->GraphicObjects(), 1300, 300, 600, 800, 1, nullptr);
    List->AddLayout(std::move(Sheet));
    auto Overview = CreateRoot<TQClass_Graphic>();
    Overview->SetIsLayout(true);
    Overview->SetDescription(QStringLiteral("Overview"));
    List->AddLayout(std::move(Overview));
    const QString File = AFolder.path() + QStringLiteral("/Site sheets.QLL");
    List->SaveQuarvoClassToFile(File);
    return File;
}

TGRF_MAIN& OpenListOnFirstDemoBorehole(TQuarvoOM& AWindow, const QString& AFile) {
    TQOMDB_Object* First = DemoBoreholes(AWindow).GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!First) throw std::runtime_error("no first borehole");
    First->TreeViewUI_SelectNode();
    AWindow.TB_GraphClick();
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    Graphic->LoadFile(AFile, false, true, true);
    Settle();
    if (!Graphic->GetActGRFPage() || !Graphic->GetActGRFPage()->GRFWin->IsLayoutListPage())
        throw std::runtime_error("the layout list did not open into a page");
    return *Graphic;
}

void CloseGraphicsWindow() {
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
    Settle();
}

} // namespace

QImage LayoutListPageScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    QTemporaryDir Folder;
    OpenListOnFirstDemoBorehole(Window, WriteSheetList(Folder));
    const QImage Image = Picture(Window);
    CloseGraphicsWindow();
    return Image;
}

QImage LayoutListConfigurationScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    RegisterProgramPropertyFrames();
    QTemporaryDir Folder;
    TGRF_MAIN& Graphic = OpenListOnFirstDemoBorehole(Window, WriteSheetList(Folder));
    TQGPaintForm* Surface = Graphic.GetActGRFPage()->GRFWin;
    const QImage Image = PictureOfModal([&] { Surface->ConfigureLayoutList(); });
    CloseGraphicsWindow();
    return Image;
}

} // namespace quarvo::shots
