// The context menu of the drawing surface, the blinking highlight of one element, the conversion of object frames,
// the archive documents of variable pictures and the drops of object-manager nodes onto object frames.
//
// The surface never keeps an element pointer between events: the right-click element, the blinking element and the
// drop target are identities (address and run-time serial) that are looked up in the shown document whenever they
// are used, and every path that removes elements drops them first.
#include "window/TQGPaintForm.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_ReportTableExport.h"
#include "editors/management/TreeNodeDrop.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "graphics/TWO_System.h"
#include "platform/Format.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QAction>
#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>

namespace quarvo {

namespace {

using K = TQL_OType;

constexpr int HighlightInterval = 100;
constexpr int HighlightStartSize = 2;

TQL_OType KindOf(const TQClass_GraphicElementar* AElement) {
    const TQClass_GraphicBasic* basic = AElement ? AElement->GetBasic() : nullptr;
    return basic ? basic->GetIdent() : K::QLOT_Null;
}

bool IsFrameKind(TQL_OType AKind) {
    return AKind == K::QLOT_SObjectFrame || AKind == K::QLOT_MObjectFrame;
}

bool IsFlagSelected(const TQClass_GraphicElementar* AElement) {
    const TQClass_GraphicBasic* basic = AElement ? AElement->GetBasic() : nullptr;
    return basic && basic->Selected();
}

// The element of the list, or of the groups below it, at that address with that serial.
TQClass_GraphicElementar* FindIn(TQClass_GraphicObjects* AList, const void* AAddress, quint64 ASerial) {
    if (!AList) return nullptr;
    for (int i = 0; i < AList->Count(); ++i) {
        TQClass_GraphicElementar* element = AList->ElementAt(i);
        if (!element) continue;
        if (element == AAddress) return element->RuntimeSerial() == ASerial ? element : nullptr;
        if (auto* group = dynamic_cast<IQuarvoGraphicGroup*>(element))
            if (TQClass_GraphicElementar* inner = FindIn(group->GetGroupObjects(), AAddress, ASerial)) return inner;
    }
    return nullptr;
}

IQuarvoReportTable* ReportTableOf(TQClass_GraphicElementar* AElement) {
    return dynamic_cast<IQuarvoReportTable*>(AElement);
}

} // namespace

// ---- element identities ----

TQGPaintForm::TElementIdentity TQGPaintForm::IdentityOf(const TQ_Quarvo* AElement) {
    const auto* element = dynamic_cast<const TQClass_GraphicElementar*>(AElement);
    if (!element) return {};
    return {element, element->RuntimeSerial()};
}

TQClass_GraphicElementar* TQGPaintForm::ResolveElement(const TElementIdentity& AIdentity) const {
    if (AIdentity.IsNone() || !ShownGraphic) return nullptr;
    return FindIn(ShownGraphic->GraphicObjects(), AIdentity.Element, AIdentity.Serial);
}

void TQGPaintForm::ForgetElementReferences(bool ADrawEnd) {
    if (ADrawEnd) {
        ClearHighlightElement();
    } else {
        // the screen is drawn anew: only the colour goes back
        if (Graphic5Timer) Graphic5Timer->stop();
        if (TQClass_GraphicElementar* element = HighlightedElement()) element->SetSelectionColor(DefaultSelectionColor);
    }
    HighlightElement = {};
    FRightElement = {};
    RightInfo.RightElement = nullptr;
    DragDropDest = {};
}

// ---- the context menu ----

void TQGPaintForm::CreatePopUp() {
    delete PopupMenu;
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    const auto item = [this](const char* AName, quint16 AText, void (TQGPaintForm::*AClick)()) {
        ::QAction* action = PopupMenu->addAction(GetText(AText));
        action->setObjectName(QLatin1String(AName));
        if (AClick)
            connect(action, &::QAction::triggered, this, [this, AClick] { GuardedCall([&] { (this->*AClick)(); }); });
        return action;
    };
    PopCmdRefresh = item("PopCmdRefresh", 2043, &TQGPaintForm::PopCmdRefreshClick);
    PopCmdInput = item("PopCmdInput", 1429, nullptr);
    PopCmdLayerSelEnd = item("PopCmdLayerSelEnd", 3277, nullptr);
    PopCmdExcel = item("PopCmdExcel", 7480, nullptr);
    PopCmdExplorer = item("PopCmdExplorer", 2890, nullptr);
    PopCmdToSFrame = item("PopCmdToSFrame", 4003, nullptr);
    PopCmdPrintSystemFrame = item("PopCmdPrintSystemFrame", 5875, nullptr);
    PopCmdCSV = item("PopCmdCSV", 4971, nullptr);
    // the commands that only tell the window
    connect(PopCmdInput, &::QAction::triggered, this, [this] {
        if (TQClass_GraphicElementar* element = RightElement()) PostGraphicMessage(8, LPARAM(KindOf(element)));
    });
    connect(PopCmdLayerSelEnd, &::QAction::triggered, this, [this] { PostGraphicMessage(23, 0); });
    connect(PopCmdExplorer, &::QAction::triggered, this, [this] {
        if (RightElement()) PostGraphicMessage(17, 0);
    });
    connect(PopCmdToSFrame, &::QAction::triggered, this, [this] { PostGraphicMessage(24, 0); });
    connect(PopCmdExcel, &::QAction::triggered, this, [this] {
        if (IQuarvoReportTable* report = ReportTableOf(RightElement()))
            GuardedCall([&] { ExportReportToExcel(*report); });
    });
    connect(PopCmdCSV, &::QAction::triggered, this, [this] {
        if (IQuarvoReportTable* report = ReportTableOf(RightElement()))
            GuardedCall([&] { ExportReportToCSV(*report); });
    });
    // "Copy frame" has no action of its own
    connect(PopupMenu, &QMenu::aboutToShow, this, [this] { PopupMenuPopup(); });
    if (!Graphic5Timer) {
        Graphic5Timer = new QTimer(this);
        Graphic5Timer->setInterval(HighlightInterval);
        connect(Graphic5Timer, &QTimer::timeout, this, [this] { GuardedCall([&] { HighlightTimerTick(); }); });
    }
}

void TQGPaintForm::PopupMenuPopup() {
    TQClass_GraphicElementar* element = RightElement();
    const TQL_OType kind = KindOf(element);
    const bool quick = ShownGraphic && ShownGraphic->IsQuickLayout();
    const bool onItem = RightInfo.RightIParam != -1;
    const bool exports = element && element->CanExportToExcel();
    const bool layersChosen = ShownGraphic && ShownGraphic->SectionTool()->SectionToolItems.Count() > 1;
    const bool shown[] = {
        !quick && IsFrameKind(kind),
        !quick && GRFLayLst && element && onItem &&
            TQL_OTypes{K::QLOT_DrawLog, K::QLOT_DrawWell, K::QLOT_DrawSamples, K::QLOT_DrawDataSequence,
                       K::QLOT_DrawReport}
                .Contains(kind),
        QLObjType == K::QLOT_SectionTool && layersChosen,
        exports,
        kind == K::QLOT_DrawVarPicture && onItem,
        IsFrameKind(kind),
        kind == K::QLOT_DrawRectangle && element->GetBasic()->ElementName() == QLatin1String("system print frame"),
        exports,
    };
    ::QAction* const items[] = {PopCmdRefresh,  PopCmdInput,    PopCmdLayerSelEnd,      PopCmdExcel,
                                PopCmdExplorer, PopCmdToSFrame, PopCmdPrintSystemFrame, PopCmdCSV};
    int visible = 0;
    for (int i = 0; i < 8; ++i) {
        items[i]->setVisible(shown[i]);
        if (shown[i]) ++visible;
    }
    if (element && visible > 0) SetHighlightElement(element, 1);
}

void TQGPaintForm::ContextMenuRightPress(const QPoint& Pos) {
    if (!ShownGraphic) return;
    bool found = false;
    if (ShownGraphic->IsQuickLayout()) {
        found = true;
    } else if (!ShownGraphic->CanEdit()) {
        return;
    } else if (QLObjType == K::QLOT_SectionTool) {
        // the section tool opens the menu without a search
        if (PopupMenu) PopupMenu->popup(viewport()->mapToGlobal(MousePosDown));
        return;
    } else {
        found = true;
    }
    if (found) {
        const std::unique_ptr<TWO_System> world = CreateScreenWorld();
        RightInfo.RightElement = nullptr;
        found = ShownGraphic->Q4_RightInfoOK(world.get(), Pos, RightInfo);
        FRightElement = IdentityOf(RightInfo.RightElement);
        // only the identity is kept
        RightInfo.RightElement = nullptr;
    }
    if (found && PopupMenu) PopupMenu->popup(viewport()->mapToGlobal(MousePosDown));
}

void TQGPaintForm::PopCmdRefreshClick() {
    TQClass_GraphicElementar* element = RightElement();
    if (!ShownGraphic || !IsFrameKind(KindOf(element))) return;
    auto* frame = dynamic_cast<TQClass_GraphicGroup*>(element);
    if (!frame) return;
    TQClass_Graphic* doc = ShownGraphic;
    const auto afterwards = qScopeGuard([this, doc] {
        if (ShownGraphic != doc) return;
        doc->Q4_RefreshSelectedObjName();
        doc->Q4_OneObjectKoordMessage();
        doc->SetGRLPagesC();
        FullScreenRedraw();
    });
    EXCEPTION_ClearStack();
    frame->DATA_Refresh(true);
    EXCEPTION_Show();
}

// ---- the highlight ----

void TQGPaintForm::SetHighlightElement(TQClass_GraphicElementar* AnElement, int LoopStop) {
    ClearHighlightElement();
    if (!AnElement) return;
    HighlightElement = IdentityOf(AnElement);
    OriHighlightSize = HighlightStartSize;
    ActHighlightSize = MarkerWide;
    HighlightSizeDir = 1;
    HighlightLoop = 0;
    HighlightLoopStop = LoopStop;
    SetHighlightElementColor(0, HighlightColor, HighlightStartSize, MarkerWide);
    if (!Graphic5Timer) CreatePopUp();
    Graphic5Timer->setInterval(HighlightInterval);
    Graphic5Timer->start();
}

void TQGPaintForm::HighlightTimerTick() {
    if (HighlightElement.IsNone()) {
        if (Graphic5Timer) Graphic5Timer->stop();
        return;
    }
    const int old = ActHighlightSize;
    ActHighlightSize = old + HighlightSizeDir;
    if (ActHighlightSize > MarkerWide + 1 || ActHighlightSize < 2) {
        HighlightSizeDir = -HighlightSizeDir;
        ++HighlightLoop;
    }
    SetHighlightElementColor(1, HighlightColor, old, ActHighlightSize);
    if (HighlightLoop > HighlightLoopStop) ClearHighlightElement();
}

void TQGPaintForm::ClearHighlightElement() {
    if (HighlightElement.IsNone()) return;
    if (Graphic5Timer) Graphic5Timer->stop();
    const auto forget = qScopeGuard([this] { HighlightElement = {}; });
    SetHighlightElementColor(2, DefaultSelectionColor, ActHighlightSize, OriHighlightSize);
}

void TQGPaintForm::SetHighlightElementColor(int WhatFrame, TColor NewColor, int OldSize, int NewSize) {
    TQClass_GraphicElementar* element = HighlightedElement();
    if (!element) {
        // the element went meanwhile: the highlight ends without drawing
        if (Graphic5Timer) Graphic5Timer->stop();
        HighlightElement = {};
        return;
    }
    const bool selected = IsFlagSelected(element);
    WithScreenDC([&] {
        TQuarvoDC* dc = ScreenDC();
        TWO_System* world = ShownGraphic->UIScreenWorld.get();
        if (WhatFrame != 0 || selected) element->InternalSelectionDraw(dc, world, OldSize);
        element->SetSelectionColor(NewColor);
        if (WhatFrame != 2 || selected) element->InternalSelectionDraw(dc, world, NewSize);
    });
}

// ---- converting a frame ----

bool TQGPaintForm::ChangeFrameType() {
    auto* frame = dynamic_cast<TQClass_GraphicGroup*>(RightElement());
    if (!frame || !ShownGraphic) return false;
    const bool multi = dynamic_cast<TQClass_MObjectFrame*>(frame) != nullptr;
    const QString source = GetText(multi ? 2998 : 1032);
    const QString target = GetText(multi ? 1032 : 2998);
    const QString question = Format(GetText(4004), {source, target}) + QStringLiteral("\r\n\r\n") + GetText(4006);
    if (MsgDlgButtons(question, GetText(4003), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return false;
    // the frame is replaced: nothing may keep it
    ForgetElementReferences(true);
    ShownGraphic->ChangeFrame(frame, InvRect);
    RectRedraw();
    return true;
}

// ---- documents of variable pictures ----

bool TQGPaintForm::DOCUMENTS_CanPlaySelectedElement() const {
    return dynamic_cast<TQClass_DrawVarPicture*>(RightElement()) != nullptr;
}

TRect TQGPaintForm::DOCUMENTS_GetSelectedObjectScreenRect() const {
    TQClass_GraphicElementar* element = RightElement();
    if (!element) return TRect();
    const std::unique_ptr<TWO_System> world = CreateScreenWorld();
    return element->GetScreenRect(*world);
}

void TQGPaintForm::DOCUMENTS_PlaySelectedElement(const TPlayDocument& PlayDocument) {
    auto* picture = dynamic_cast<TQClass_DrawVarPicture*>(RightElement());
    TQClass_PictureDataSource* source = picture ? picture->GetDataSource() : nullptr;
    auto* document = source ? dynamic_cast<TQClass_DocumentItem*>(source->CurrentADCObject) : nullptr;
    TQClass_Database* database = picture ? picture->GetDATA_Database() : nullptr;
    if (!document || !database) return;
    const QString fileName = database->DOCUMENTS_ADCPrepareOLE(*document, false);
    const bool mustDelete = document->StoredInDB();
    if (PlayDocument && PlayDocument(fileName, mustDelete)) return;
    const auto& display = QuarvoUIBridge().UIOnDisplayDocument;
    if (!display) return;
    display(fileName, document);
    QCoreApplication::processEvents();
    // a temporary copy goes; a failure to delete it is of no concern
    if (mustDelete) QFile::remove(fileName);
}

// ---- dropping object-manager nodes ----

TQClass_GraphicElementar* TQGPaintForm::CheckDragOver(QObject* Source, const QPoint& Pos, bool& Accept) {
    Accept = false;
    if (!ShownGraphic) return nullptr;
    if (ShownGraphic->GetParentClass<TQClass_LayoutList>() || ShownGraphic->IsQuickLayout()) return nullptr;
    TQOM_Elementar* node = DraggedTreeNode(Source);
    if (!node) return nullptr;
    TQL_OTypes wanted;
    if (dynamic_cast<TQOMDB_ObjectQuery*>(node)) // measuring-point queries too
        wanted = {K::QLOT_MObjectFrame};
    else if (dynamic_cast<TQOMDB_Object*>(node) || dynamic_cast<TQOMDB_MesPoint*>(node) ||
             dynamic_cast<TQOMDB_Database*>(node) || dynamic_cast<TQOMDB_Project*>(node))
        wanted = {K::QLOT_SObjectFrame, K::QLOT_MObjectFrame};
    else
        return nullptr;
    const std::unique_ptr<TWO_System> world = CreateScreenWorld();
    return ShownGraphic->DragOver(*world, Pos, wanted, Accept);
}

void TQGPaintForm::dragEnterEvent(QDragEnterEvent* Event) {
    dragMoveEvent(Event);
}

void TQGPaintForm::dragMoveEvent(QDragMoveEvent* Event) {
    bool accept = false;
    GuardedCall([&] { CheckDragOver(Event->source(), Event->position().toPoint(), accept); });
    if (accept)
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TQGPaintForm::dropEvent(QDropEvent* Event) {
    bool accept = false;
    TQClass_GraphicElementar* frame = nullptr;
    GuardedCall([&] { frame = CheckDragOver(Event->source(), Event->position().toPoint(), accept); });
    DragDropDest = IdentityOf(frame);
    if (!accept) {
        Event->ignore();
        return;
    }
    Event->acceptProposedAction();
    PostGraphicMessage(14, 0);
}

void TQGPaintForm::SetQOMObjectToDragDropFrame(TQ_Quarvo* QOMObject, bool AppendData) {
    auto* frame = dynamic_cast<TQClass_GraphicGroup*>(DragDropDestElement());
    if (!frame || !ShownGraphic) return;
    TQClass_Graphic* doc = ShownGraphic;
    const auto afterwards = qScopeGuard([this, doc] {
        if (ShownGraphic != doc) return;
        doc->Q4_RefreshSelectedObjName();
        doc->Q4_CoordChangedUnknown();
        doc->SetGRLPagesC();
        if (!doc->IsLayout()) doc->IsBadGraph = true;
        FullScreenRedraw();
    });
    frame->DATA_ConnectDataClassCalc(QOMObject, nullptr, AppendData ? 1 : 0);
    doc->StoreToBackStream(frame->GetObjName() + QLatin1Char(' '), 1520, false);
}

void TQGPaintForm::DropNodeOnFrame(TQ_Quarvo* ANode, bool ACtrlHeld) {
    if (IsLayoutListPage() || !ANode || !ShownGraphic) return;
    EXCEPTION_ClearStack();
    {
        if (QAction) QAction->Start(1494, 100);
        const auto stop = qScopeGuard([] {
            if (QAction) QAction->Stop();
        });
        auto* frame = dynamic_cast<TQClass_GraphicGroup*>(DragDropDestElement());
        if (frame && IsFrameKind(KindOf(frame)))
            SetQOMObjectToDragDropFrame(ANode, ACtrlHeld && frame->DATA_CanAppendData());
    }
    EXCEPTION_Show();
}

bool TQGPaintForm::DragDropCheckSetToSingleFrame() {
    if (!ShownGraphic) return false;
    TQClass_GraphicElementar* frame = ShownGraphic->Q4_GetFirstGroupByType(TQL_OTypes{K::QLOT_SObjectFrame});
    if (!frame) return false;
    DragDropDest = IdentityOf(frame);
    return true;
}

} // namespace quarvo
