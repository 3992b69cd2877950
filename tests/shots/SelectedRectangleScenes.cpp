// The scenes of editing in the graphics window: a layout with a filled rectangle selected by a click with the
// pointer tool, so that its corner marks show; the attribute-structure dialog.
#include "ShotScenes.h"

#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "window/DLG_GRF_GISAttributDef.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

// Both scenes need the started main window and return a picture. The first builds a layout in
// memory, saves it to a temporary file, loads that file into the graphics window and selects the
// rectangle by mouse events sent to the drawing surface; Settle runs between the steps because
// each relies on the window state the one before it leaves. The second lets PictureOfModal run the
// dialog.
QImage SelectedRectangleScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    QTemporaryDir Folder;
    auto Layout = CreateRoot<TQClass_Graphic>();
    Layout->SetIsLayout(true);
    Layout->SetDescription(QStringLiteral("Editing"));
    auto* Rectangle = Layout->GraphicObjects()->AddClassToCollection<TQClass_DrawRectangle>();
    Rectangle->SetElementPosition(400, 500, 1200, 800);
    Rectangle->GetBasic()->SetLayer(1);
    TQClass_SignOutLine* Parts = Rectangle->GetSignOutLine();
    Parts->Sign()->SignDefs()->MainSign(1)->SetIndex(1);
    Parts->Sign()->Colors()->SetSignColor(0x00C08040);
    Parts->OutLine()->SetColor(0x00603010);
    const QString File = Folder.path() + QStringLiteral("/Editing.QLO");
    Layout->SaveToFile(File);
    Window.TB_GraphClick();
    Settle();
    // The cast gives null for a form of another class as well as for no form, so both cases end in
    // the exception below.
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    Graphic->LoadFile(File, false, true, true);
    Settle();
    TQGPaintForm* Surface = Graphic->GetActGRFPage()->GRFWin;
    const auto World = Surface->CreateScreenWorld();
    // The rectangle starts at 400, 500 and is 1200 by 800, so its middle is 400 + 600 = 1000 and
    // 500 + 400 = 900; World converts that point to viewport pixels for the current view.
    const QPoint Centre(World->ConWX(1000), World->ConWY(900));
    QWidget* Port = Surface->viewport();
    for (const QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt's buttons state leaves out the button just released, hence NoButton for the release.
        QMouseEvent Click(Type, QPointF(Centre), Port->mapToGlobal(QPointF(Centre)), Qt::LeftButton,
                          Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Port, &Click);
    }
    Settle();
    QImage Image = Picture(Window);
    // Closed only after the picture is taken, and before Folder deletes the layout file on return.
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
    Settle();
    return Image;
}

// The attribute-structure dialog over the demo project's object types, no structure chosen yet.
QImage AttributeStructureDialogScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([] {
        QString Descriptor;
        ExecuteAttrStrDlg(Descriptor);
    });
}

} // namespace quarvo::shots
