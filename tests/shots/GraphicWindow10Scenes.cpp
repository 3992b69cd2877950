// The test window of the drawing primitives started at the demo project, a rectangle and a circle drawn in its area.
#include "ShotScenes.h"

#include "config/TQClass_ProjectParams.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Project.h"
#include "window/TMethGraphicWindow10.h"

namespace quarvo::shots {

QImage GraphicWindow10Scene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Project& Project = DemoProject(Window);
    return PictureOfModal(
        [&] {
            Project.TreeViewUI_SelectNode();
            Window.QOM_StartMethod(TMethodIdent::CWT_GraphicWindow10, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft,
                                   {}, nullptr);
        },
        [](QDialog& ADialog) {
            auto& Form = dynamic_cast<TMethGraphicWindow10&>(ADialog);
            Settle();
            Form.DrawRectangle();
            Form.DrawCircle();
        });
}

} // namespace quarvo::shots
