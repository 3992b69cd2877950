// The scenes of the drawing surface's context menu and of the section tool: a right click on a single-object frame
// of a graphic, the menu drawn over the window at the place it opened (the menu is a window of its own); the
// join-layers dialog.
#include "ShotScenes.h"

#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "window/DLG_GRF_SectionTool.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

QImage ContextMenuOnObjectFrameScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    QTemporaryDir Folder;
    auto Doc = CreateRoot<TQClass_Graphic>();
    Doc->SetDescription(QStringLiteral("Context menu"));
    auto* Frame = Doc->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    Frame->SetElementPosition(300, 400, 1400, 1000);
    Frame->GetBasic()->SetLayer(1);
    auto* Rectangle = Doc->GraphicObjects()->AddClassToCollection<TQClass_DrawRectangle>();
    Rectangle->SetElementPosition(500, 600, 600, 400);
    Rectangle->GetBasic()->SetLayer(1);
    TQClass_SignOutLine* Parts = Rectangle->GetSignOutLine();
    Parts->Sign()->SignDefs()->MainSign(1)->SetIndex(1);
    Parts->Sign()->Colors()->SetSignColor(0x00C08040);
    Parts->OutLine()->SetColor(0x00603010);
    const QString File = Folder.path() + QStringLiteral("/Frame.QGF");
    Doc->SaveToFile(File);
    Window.QOM_StartMethod(TMethodIdent::CWT_GrfMain, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    Graphic->QuickView_Off(true);
    Graphic->LoadFile(File, false, true, true);
    Settle();
    TQGPaintForm* Surface = Graphic->GetActGRFPage()->GRFWin;
    const auto World = Surface->CreateScreenWorld();
    // a frame is hit at its border
    const QPoint At(World->ConWX(300), World->ConWY(900));
    QWidget* Port = Surface->viewport();
    for (const QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent Click(Type, QPointF(At), Port->mapToGlobal(QPointF(At)), Qt::RightButton,
                          Type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Port, &Click);
    }
    Settle();
    if (!Surface->PopupMenu->isVisible()) throw std::runtime_error("the context menu did not open");
    // the frame's first highlight size, then the menu over the window
    QImage Image = Picture(*Graphic);
    const QImage Menu = Picture(*Surface->PopupMenu);
    {
        QPainter Painter(&Image);
        // offscreen the screens' positions are not the window's: the menu goes to the point of the click
        Painter.drawImage(Port->mapTo(Graphic, At), Menu);
    }
    Surface->PopupMenu->close();
    Surface->ClearHighlightElement();
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
    Settle();
    return Image;
}

// The join-layers dialog over a sandy layer on the left and a clay layer on the right, the result prepared by the
// section tool from the first.
QImage JoinLayersDialogScene(TShotSession& Session) {
    Session.MainWindow();
    auto Doc = CreateRoot<TQClass_Graphic>();
    const auto Choose = [&](TColor ABackColor, int ALeft) {
        auto Item = std::make_unique<TQO_SectionToolItem>();
        Item->RightInfo.RightRect = {ALeft, 100, ALeft + 200, 400};
        Item->LayerSign.Reset();
        Item->LayerSign.MergeSignAndBackColor(ABackColor);
        Doc->SectionTool()->SectionToolItems.Insert(std::move(Item));
    };
    Choose(0x60C0FF, 100);
    Choose(0x8080FF, 600);
    auto Result = CreateRoot<TQClass_SignOutLine>();
    if (!Doc->SectionTool()->PrepareConnection(Result.get()))
        throw std::runtime_error("the section tool prepared no connection");
    return PictureOfModal([&] { ExecuteSectionToolDlg(Doc.get(), Result.get()); });
}

} // namespace quarvo::shots
