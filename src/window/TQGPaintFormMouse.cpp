// The tools of the drawing surface: mouse, wheel and keyboard input turned into calls of the graphic document, and
// the view tools the surface carries out itself (zoom in, zoom out, pan, the wheel, the middle button, scrolling at
// the window's edges, the drag delay and the long press).
#include "window/TQGPaintForm.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_GraphicPanState.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "graphics/TWO_System.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_SignOutLine.h"
#include "shell/Q3BForm.h"
#include "window/DLG_GRF_SectionTool.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>

namespace quarvo {

namespace {

constexpr int MouseTimerInterval = 150;
// The tick on which a press held without moving acts as a double click (1650 ms).
constexpr int LongPressTick = 11;
constexpr int EdgeMargin = 10;
constexpr int WheelStep = 120;
constexpr double ZoomInClickLimit = 64.0;
constexpr int ZoomInBoxMinimum = 20;

// The program cursor of a tool: 3400 + n, none for a tool without one.
int ToolCursorIndex(TQL_OType ATool) {
    using K = TQL_OType;
    switch (ATool) {
    case K::QLOT_ZoomIn:
        return 1;
    case K::QLOT_ZoomOut:
        return 2;
    case K::QLOT_DrawLine:
        return 3;
    case K::QLOT_DrawPolyLine:
        return 4;
    case K::QLOT_PolyEdit:
        return 5;
    case K::QLOT_DrawRectangle:
        return 6;
    case K::QLOT_DrawCircle:
        return 7;
    case K::QLOT_DrawEllipse:
        return 8;
    case K::QLOT_DrawText:
        return 9;
    case K::QLOT_DrawPicture:
        return 10;
    case K::QLOT_DrawSymbol:
        return 11;
    case K::QLOT_SObjectFrame:
        return 12;
    case K::QLOT_DrawLog:
        return 13;
    case K::QLOT_DrawWell:
        return 14;
    case K::QLOT_DrawSamples:
        return 15;
    case K::QLOT_DrawVarText:
        return 16;
    case K::QLOT_DrawDepthScale:
        return 17;
    case K::QLOT_DrawGWater:
        return 18;
    case K::QLOT_DrawDataSequence:
        return 19;
    case K::QLOT_DrawSymbolLog:
        return 20;
    case K::QLOT_DrawVarPicture:
        return 21;
    case K::QLOT_DrawReport:
        return 22;
    // 23 belongs to a kind that no tool chooses.
    case K::QLOT_PAN:
        return 24;
    case K::QLOT_MObjectFrame:
        return 25;
    case K::QLOT_SectionTool:
        return 27;
    case K::QLOT_DrawGraphicLegend:
        return 28;
    default:
        return 0;
    }
}

int RoundToInt(double X) {
    return int(DelphiRound(X));
}

bool IsViewTool(TQL_OType ATool) {
    return ATool == TQL_OType::QLOT_ZoomIn || ATool == TQL_OType::QLOT_ZoomOut || ATool == TQL_OType::QLOT_PAN;
}

} // namespace

void TQGPaintForm::WithScreenDC(const std::function<void()>& ACall) {
    BeginScreenDC();
    const auto release = qScopeGuard([this] { EndScreenDC(); });
    ACall();
}

void TQGPaintForm::FlushOverlayRepaint() {
    if (!ShownGraphic || ShownGraphic->UIOverlayRepaint.isEmpty()) return;
    viewport()->update(ShownGraphic->UIOverlayRepaint);
    ShownGraphic->UIOverlayRepaint = QRegion();
}

// ---- the tool ----

void TQGPaintForm::SetObjectType(TQL_OType AObjType) {
    const TQL_OType old = QLObjType;
    if (ShownGraphic && old == TQL_OType::QLOT_PolyEdit) {
        WithScreenDC([&] { ShownGraphic->ShowPolyPoints(ScreenDC(), ShownGraphic->UIScreenWorld.get(), false); });
        FullScreenRedraw();
        ShownGraphic->StoreToBackStream(QString(), 1526, false);
    }
    if (ShownGraphic && old == TQL_OType::QLOT_SectionTool && !IsViewTool(AObjType)) {
        // the marks go with the next paint
        ShownGraphic->ResetSectionTool();
        FullScreenRedraw();
    }
    QLObjType = AObjType;
    if (ShownGraphic) {
        if (AObjType == TQL_OType::QLOT_Null) {
            ShownGraphic->Q4_SelectionChangedSelectUnknown();
        } else if (AObjType == TQL_OType::QLOT_PolyEdit) {
            // the points are drawn with every paint while the tool is on
            FullScreenRedraw();
        } else if (AObjType == TQL_OType::QLOT_SectionTool) {
            WithScreenDC([&] { ShownGraphic->UI_UnselectAll(); });
            ShownGraphic->SetSectionToolStarted(true);
            FlushOverlayRepaint();
            FullScreenRedraw();
        }
    }
    if (AObjType == TQL_OType::QLOT_Null)
        viewport()->setCursor(Qt::ArrowCursor);
    else if (const int n = ToolCursorIndex(AObjType))
        viewport()->setCursor(ProgramCursor(3400 + n));
}

// ---- the mouse timer ----

void TQGPaintForm::StartMouseTimer() {
    if (!MouseTimer) {
        MouseTimer = new QTimer(this);
        MouseTimer->setInterval(MouseTimerInterval);
        connect(MouseTimer, &QTimer::timeout, this, [this] { MouseTimerTick(); });
    }
    MouseTimer->stop();
    MouseTimerMSLeft = 0;
    MouseTimerMousePos = MousePosDown;
    MouseTimer->start();
}

void TQGPaintForm::StopMouseTimer() {
    if (MouseTimer) MouseTimer->stop();
}

bool TQGPaintForm::DragDelayElapsed() const {
    return !MouseTimer || !MouseTimer->isActive() || MouseTimerMSLeft >= 1;
}

void TQGPaintForm::MouseTimerTick() {
    ++MouseTimerMSLeft;
    if (MouseTimerMSLeft < LongPressTick) return;
    StopMouseTimer();
    const QPoint now = CursorClientPos ? CursorClientPos() : viewport()->mapFromGlobal(QCursor::pos());
    if (now != MousePosDown) return;
    MouseLButtonDown = false;
    DoDblClick();
    AfterDblCL = false;
}

// ---- Qt's mouse events: positions are viewport pixels ----

void TQGPaintForm::mousePressEvent(QMouseEvent* Event) {
    MouseDown(Event->button(), Event->modifiers(), Event->position().toPoint());
}

void TQGPaintForm::mouseMoveEvent(QMouseEvent* Event) {
    MouseMove(Event->modifiers(), Event->buttons(), Event->position().toPoint());
}

void TQGPaintForm::mouseReleaseEvent(QMouseEvent* Event) {
    MouseUp(Event->modifiers(), Event->position().toPoint());
}

void TQGPaintForm::mouseDoubleClickEvent(QMouseEvent* Event) {
    // Qt delivers the second press of a double click as this event, so no later press is to be ignored
    if (Event->button() != Qt::LeftButton) return;
    DoDblClick();
    AfterDblCL = false;
}

void TQGPaintForm::wheelEvent(QWheelEvent* Event) {
    WMMouseWheel(Event->angleDelta().y(), Event->modifiers(), Event->buttons(), Event->globalPosition().toPoint());
    Event->accept();
}

// ---- press ----

void TQGPaintForm::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, const QPoint& Pos) {
    ClearHighlightElement();
    if (AfterDblCL) {
        AfterDblCL = false;
        return;
    }
    MousePosDown = Pos;
    if (Button == Qt::MiddleButton) {
        if (QLObjType == TQL_OType::QLOT_PAN) {
            PanInProgress = false;
            PostGraphicMessage(31, 0);
        } else {
            PanStartPosition = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
            PostGraphicMessage(31, 1);
        }
        DeferredMapRect = TRect();
        return;
    }
    if (!ShownGraphic) return;
    if (Button == Qt::RightButton) {
        if (QLObjType == TQL_OType::QLOT_PolyEdit || QLObjType == TQL_OType::QLOT_DrawPolyLine) return;
        ContextMenuRightPress(Pos);
        return;
    }
    if (Button != Qt::LeftButton) return;
    MouseLButtonDown = true;
    const bool shift = Shift.testFlag(Qt::ShiftModifier);
    const bool ctrl = Shift.testFlag(Qt::ControlModifier);
    const bool alt = Shift.testFlag(Qt::AltModifier);
    switch (QLObjType) {
    case TQL_OType::QLOT_PAN:
        PanStartPosition = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        DeferredMapRect = TRect();
        PanInProgress = true;
        break;
    case TQL_OType::QLOT_ZoomOut:
        if (ZoomFactor > 1) {
            const double zoom = std::max(1.0, ZoomFactor / 2);
            const auto world = CreateScreenWorld();
            ZoomToPoint(RoundToInt(world->ConXW(Pos.x())), RoundToInt(world->ConYW(Pos.y())), zoom, 0, 0);
        }
        break;
    default:
        StartMouseTimer();
        const TQClass_GraphicElementar* selected = ShownGraphic->Q4_SelectedElement;
        const int count = ShownGraphic->Q4_CountSelected;
        WithScreenDC([&] {
            ShownGraphic->UI_LButtonDown(QLObjType, MousePosDown, shift, ctrl, alt);
            if ((QLObjType == TQL_OType::QLOT_PolyEdit && (shift || ctrl)) || QLObjType == TQL_OType::QLOT_SectionTool)
                GraphicUpdRectNewRedraw();
        });
        FlushOverlayRepaint();
        // the document sets the selection flags without drawing: the marks come with the next paint
        if (ShownGraphic->Q4_SelectedElement != selected || ShownGraphic->Q4_CountSelected != count) FullScreenRedraw();
        // Qt grabs the mouse for the press itself; between the points of a polyline the grab is explicit
        break;
    }
}

// ---- move ----

void TQGPaintForm::MouseMove(Qt::KeyboardModifiers Shift, Qt::MouseButtons Buttons, const QPoint& Pos) {
    if (InMouseMove) return;
    InMouseMove = true;
    const auto done = qScopeGuard([this] { InMouseMove = false; });
    if (!ShownGraphic) return;
    if (QLObjType == TQL_OType::QLOT_PAN) {
        // the middle button pans only while the section tool goes on underneath
        if (MouseLButtonDown || (ShownGraphic->SectionToolStarted() && Buttons.testFlag(Qt::MiddleButton))) {
            horizontalScrollBar()->setValue(PanStartPosition.x() - (Pos.x() - MousePosDown.x()));
            verticalScrollBar()->setValue(PanStartPosition.y() - (Pos.y() - MousePosDown.y()));
            QCoreApplication::processEvents();
        }
        return;
    }
    if (AutoScrollAtEdge(Shift, Pos)) return;
    const QPoint at = DragDelayElapsed() ? Pos : MousePosDown;
    WithScreenDC([&] {
        ShownGraphic->UI_LButtonMouseMove(QLObjType, at, Shift.testFlag(Qt::ShiftModifier),
                                          Shift.testFlag(Qt::ControlModifier), Shift.testFlag(Qt::AltModifier));
    });
    FlushOverlayRepaint();
}

bool TQGPaintForm::AutoScrollAtEdge(Qt::KeyboardModifiers Shift, const QPoint& Pos) {
    const bool polyStarted = QLObjType == TQL_OType::QLOT_DrawPolyLine && ShownGraphic->Q4_PolyStarted;
    if (!MouseLButtonDown && !polyStarted) return false;
    // the viewport already ends at the scroll bars: the edge zones are the last 10 pixels inside them
    enum { None, Right, Down, Left, Up } direction = None;
    if (Pos.x() > viewport()->width() - EdgeMargin) direction = Right;
    if (Pos.y() > viewport()->height() - EdgeMargin) direction = Down;
    if (Pos.x() < EdgeMargin) direction = Left;
    if (Pos.y() < EdgeMargin) direction = Up;
    if (direction == None) return false;
    WithScreenDC([&] {
        ShownGraphic->UI_EraseScrollFakse(QLObjType, Pos);
        QScrollBar* h = horizontalScrollBar();
        QScrollBar* v = verticalScrollBar();
        const int step = 2 * h->singleStep();
        QPoint cursorShift;
        switch (direction) {
        case Right:
            if (h->value() < h->maximum() - step) h->setValue(h->value() + step), cursorShift = QPoint(-step, 0);
            break;
        case Left:
            if (h->value() > step) h->setValue(h->value() - step), cursorShift = QPoint(step, 0);
            break;
        case Down:
            if (v->value() < v->maximum() - step) v->setValue(v->value() + step), cursorShift = QPoint(0, -step);
            break;
        case Up:
            if (v->value() > step) v->setValue(v->value() - step), cursorShift = QPoint(0, step);
            break;
        case None:
            break;
        }
        QCoreApplication::processEvents();
        // the cursor stays over the same world point (nothing happens offscreen and on Wayland)
        if (!cursorShift.isNull()) QCursor::setPos(QCursor::pos() + cursorShift);
        UpdateScreenWorld();
        const QPoint at = Pos + cursorShift;
        if (polyStarted && ShownGraphic->Q4_SelectedElement) {
            TQL_DrawFillOptions outline; // mode 2: the outline only
            outline.Include(TQL_DrawFillOption::QLDT_OutLine);
            ShownGraphic->Q4_SelectedElement->DrawObjectContureToDevice(ScreenDC(), ShownGraphic->UIScreenWorld.get(),
                                                                        outline);
        }
        ShownGraphic->UI_DrawScrollFakse(QLObjType, at, Shift.testFlag(Qt::ShiftModifier));
    });
    FlushOverlayRepaint();
    return true;
}

// ---- release ----

void TQGPaintForm::MouseUp(Qt::KeyboardModifiers Shift, const QPoint& Pos) {
    const bool delayElapsed = DragDelayElapsed();
    StopMouseTimer();
    MouseLButtonDown = false;
    if (MouseUpAfterPolyInsert) {
        MouseUpAfterPolyInsert = false;
        return;
    }
    if (!ShownGraphic) return;
    const bool keepGrab = QLObjType == TQL_OType::QLOT_DrawPolyLine;
    const auto releaseGrab = qScopeGuard([&] {
        if (!keepGrab) viewport()->releaseMouse();
    });
    switch (QLObjType) {
    case TQL_OType::QLOT_PAN:
        WithScreenDC([&] { PanRelease(); });
        return;
    case TQL_OType::QLOT_SectionTool:
        if (ShownGraphic->SectionTool()->CheckAutoConnect2() && !Shift.testFlag(Qt::ShiftModifier))
            PostGraphicMessage(23, 0);
        return;
    case TQL_OType::QLOT_ZoomOut:
        PostViewToolDone();
        PostGraphicMessage(7, 0);
        return;
    default:
        break;
    }
    const QPoint at = delayElapsed ? Pos : MousePosDown;
    QRegion region;
    WithScreenDC([&] {
        ShownGraphic->UI_LButtonUp(QLObjType, at, Shift.testFlag(Qt::ShiftModifier),
                                   Shift.testFlag(Qt::ControlModifier), Shift.testFlag(Qt::AltModifier), &region);
    });
    FlushOverlayRepaint();
    if (QLObjType == TQL_OType::QLOT_ZoomIn) {
        ZoomInRelease(Pos);
    } else if (QLObjType == TQL_OType::QLOT_DrawPolyLine && ShownGraphic->Q4_PolyStarted) {
        const TQClass_GraphicElementar* poly = ShownGraphic->Q4_SelectedElement;
        if (poly && poly->KnotenCount() >= TQClass_DrawPolyLine::MaxKnoten) {
            Invalidate(region);
            DoDblClick();
            AfterDblCL = false;
        } else {
            Invalidate(region);
            viewport()->grabMouse();
        }
    } else {
        Invalidate(region);
    }
}

void TQGPaintForm::PanRelease() {
    const auto world = CreateScreenWorld();
    if (TQClass_GraphicPage* page = ShownGraphic->GraphicPage())
        page->AddView(RoundToInt(world->ConXW(viewport()->width() / 2)),
                      RoundToInt(world->ConYW(viewport()->height() / 2)), ZoomFactor);
    PostGraphicMessage(7, 0);
    PanInProgress = false;
    if (DeferredMapRect.Width() >= 1 || DeferredMapRect.Height() >= 1) {
        ShownGraphic->Q4_UpdRectNew = DeferredMapRect;
        DeferredMapRect = TRect();
        GraphicUpdRectNewRedraw();
    }
    if (ShownGraphic->SectionToolStarted()) PostGraphicMessage(22, 0);
}

void TQGPaintForm::ZoomInRelease(const QPoint& Pos) {
    if (ZoomFactor < ZoomInClickLimit) {
        const int dx = std::abs(Pos.x() - MousePosDown.x());
        const int dy = std::abs(Pos.y() - MousePosDown.y());
        const auto world = CreateScreenWorld();
        if (dx < ZoomInBoxMinimum || dy < ZoomInBoxMinimum) {
            ZoomToPoint(RoundToInt(world->ConXW(MousePosDown.x())), RoundToInt(world->ConYW(MousePosDown.y())),
                        ZoomFactor * 2, MousePosDown.x(), MousePosDown.y());
        } else {
            const int w = std::abs(RoundToInt(world->ConXW(Pos.x()) - world->ConXW(MousePosDown.x())));
            const int h = std::abs(RoundToInt(world->ConYW(Pos.y()) - world->ConYW(MousePosDown.y())));
            const int cx = RoundToInt(world->ConXW((Pos.x() + MousePosDown.x()) / 2));
            const int cy = RoundToInt(world->ConYW((Pos.y() + MousePosDown.y()) / 2));
            ZoomToPoint(cx, cy, ZoomFactorForExtent(w, h), 0, 0);
        }
    }
    PostViewToolDone();
}

void TQGPaintForm::PostViewToolDone() const {
    // a zoom in the middle of a layer choice goes back to the section tool
    PostGraphicMessage(ShownGraphic && ShownGraphic->SectionToolStarted() ? 22 : 2, 0);
}

// ---- double click ----

void TQGPaintForm::DoDblClick() {
    AfterDblCL = true;
    if (QLObjType == TQL_OType::QLOT_PolyEdit || QLObjType == TQL_OType::QLOT_PAN) return;
    if (!ShownGraphic) return;
    if (!ShownGraphic->CanEdit()) {
        PostGraphicMessage(25, 0);
        return;
    }
    const QPoint at = CursorClientPos ? CursorClientPos() : viewport()->mapFromGlobal(QCursor::pos());
    bool changed = false;
    WithScreenDC([&] { changed = ShownGraphic->UI_LButtonDblClk(at, QLObjType, InvRect); });
    FlushOverlayRepaint();
    if (!changed) return;
    if (QLObjType == TQL_OType::QLOT_Null || QLObjType == TQL_OType::QLOT_DrawPolyLine ||
        QLObjType == TQL_OType::QLOT_PenTool) {
        viewport()->releaseMouse();
        QLObjType = TQL_OType::QLOT_Null;
        MouseUpAfterPolyInsert = true;
        if (MsgWinHandle) SendMessage(MsgWinHandle, RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), 2, 0);
    }
    RectRedraw();
}

// ---- wheel ----

void TQGPaintForm::WMMouseWheel(int ADelta, Qt::KeyboardModifiers AModifiers, Qt::MouseButtons AButtons,
                                const QPoint& AGlobalPos) {
    FWheelAccumulator += ADelta;
    const int steps = FWheelAccumulator / WheelStep;
    if (steps == 0) return;
    FWheelAccumulator %= WheelStep;
    const Qt::KeyboardModifiers keys =
        AModifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (AButtons != Qt::NoButton) return;
    if (keys == Qt::NoModifier) {
        QScrollBar* v = verticalScrollBar();
        v->setValue(v->value() - steps * v->singleStep());
    } else if (keys == Qt::ControlModifier) {
        MouseWheelZoom(AGlobalPos, ADelta > 0 ? TMouseWheelDirection::wheel_up : TMouseWheelDirection::wheel_down);
    }
}

// ---- keyboard ----

void TQGPaintForm::KeyboardMoveSelected(int X, int Y) {
    if (!ShownGraphic) return;
    QRegion region;
    bool moved = false;
    WithScreenDC([&] { moved = ShownGraphic->UI_KeyboardMoveSelectedObjects(X, Y, &region); });
    FlushOverlayRepaint();
    if (!moved) return;
    Invalidate(region);
    QCoreApplication::processEvents();
    if (ShownGraphic->UI_CheckShowPositionAligns()) {
        WithScreenDC([&] { ShownGraphic->UI_DrawPositionAligns(); });
        FlushOverlayRepaint();
    }
}

void TQGPaintForm::UnDrawPositionAligns() {
    if (!ShownGraphic || !ShownGraphic->UI_HasDrawPositionAligns()) return;
    WithScreenDC([&] { ShownGraphic->UI_UnDrawPositionAligns(); });
    FlushOverlayRepaint();
}

void TQGPaintForm::SectionToolEnd() {
    if (!ShownGraphic) return;
    TQO_SectionTool* tool = ShownGraphic->SectionTool();
    const std::unique_ptr<TQClass_SignOutLine> sign = CreateRoot<TQClass_SignOutLine>();
    if (!tool->PrepareConnection(sign.get())) return;
    // whatever the answer, the choice is done with
    const auto restart = qScopeGuard([this] {
        ShownGraphic->ResetSectionTool();
        ShownGraphic->SetSectionToolStarted(true);
        FullScreenRedraw();
        PostGraphicMessage(22, 0);
    });
    if (tool->AutoFillOK || ExecuteSectionToolDlg(ShownGraphic, sign.get())) {
        WithScreenDC([&] {
            if (ShownGraphic->UI_AddSectionToolPoly(ScreenDC(), sign.get())) GraphicUpdRectNewRedraw();
        });
    }
}

} // namespace quarvo
