// The scene of the graphics window: command 44 started from the main window, with a small layout (two rectangles
// and a text) opened on a page after the empty first one, its menu bar, tool bars and the File menu dropped down.
#include "ShotScenes.h"

#include "core/TQ_Quarvo.h"
#include "document/TQClass_Graphic.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "window/TGRF_MAIN.h"

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

QImage GraphicsWindowScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    QTemporaryDir Folder;
    auto Layout = CreateRoot<TQClass_Graphic>();
    Layout->SetIsLayout(true);
    Layout->SetDescription(QStringLiteral("Borehole sheet"));
    Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 500, 500, 1000, 1000, 1, nullptr);
    Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 200, 1800, 1700, 600, 1, nullptr);
    Layout->OBJECTS_AddText(Layout->GraphicObjects(), 500, 300, 1, QStringLiteral("Borehole B1"), 0, nullptr);
    const QString File = Folder.path() + QStringLiteral("/Sheet.QLO");
    Layout->SaveToFile(File);
    Window.TB_GraphClick();
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    Graphic->LoadFile(File, false, true, true);
    Settle();
    // The menu is a window of its own: its picture is drawn into the main window's at the place it dropped to.
    QToolButton* FileButton = Graphic->MenuBarButtons().at(0);
    QMenu* FileMenu = Graphic->Menus().at(0);
    FileButton->click();
    Settle();
    QImage Image = Picture(Window);
    {
        QPainter Canvas(&Image);
        Canvas.drawPixmap(Window.mapFromGlobal(FileMenu->pos()), FileMenu->grab());
    }
    FileMenu->hide();
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
    Settle();
    return Image;
}

} // namespace quarvo::shots
