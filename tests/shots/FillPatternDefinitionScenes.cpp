// The fill-pattern definition of a sign drawing in the graphics window, shown in the program's text window.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "support/SignDrawing.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

// Opens the graphics window by its toolbar command, hands it a sign drawing and takes the picture
// of the modal text window. A missing window or a drawing of another kind throws instead of giving
// a wrong picture.
QImage FillPatternDefinitionScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    QTemporaryDir Folder;
    Window.TB_GraphClick();
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    TQGPaintForm* Surface = Graphic->GetActGRFPage()->GRFWin;
    std::unique_ptr<TQClass_Graphic> Drawing = test::SignDrawing();
    Drawing->SetIsLayout(true);
    // The surface takes over the drawing, so Drawing is empty from here on and later steps go
    // through Surface.
    Surface->AssignGraphicInstance(std::move(Drawing), Folder.filePath(QStringLiteral("Cross.QLO")));
    Settle();
    if (!Surface->IsSignGraphic()) throw std::runtime_error("the drawing is no sign drawing");
    QImage Image = PictureOfModal([Surface] { Surface->ShowAsciiSignDef(); });
    // Closed again so that the next scene does not find this drawing in the main window.
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
    Settle();
    return Image;
}

} // namespace quarvo::shots
