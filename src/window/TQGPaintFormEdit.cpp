// Property changes, undo and the element commands of the drawing surface: the property pages report an action code
// and the surface brings the document and the screen up to date (recalculates, marks the document modified, stores
// undo steps and redraws the smallest area); undo and redo show whole-document snapshots; the window's menus call
// the element commands (clipboard, delete, selection, groups, order, fixing, layers, projection).
#include "window/TQGPaintForm.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_EmbeddedLayouts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawPicture.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawWell.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQL_EditorOptions.h"
#include "shell/QuarvoShellDialogs.h"
#include "window/TGraphicsWindowHooks.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScopeGuard>

namespace quarvo {

namespace {

// The hourglass while the call runs; the default cursor again on every way out.
template <class F> void WithHourglass(F&& ACall) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ACall();
}

bool LiesIn(const TQ_Quarvo* AObject, TQ_QuarvoClass AClass) {
    return AObject && (AObject->InheritsFrom(AClass) || AObject->HasAsParent(AClass));
}

// The object itself or the nearest of its parents that offers the interface; none otherwise.
template <class T> T* OwnerOf(TQ_Quarvo* AObject) {
    for (TQ_Quarvo* item = AObject; item; item = item->ParentQuarvo)
        if (auto* owner = dynamic_cast<T*>(item)) return owner;
    return nullptr;
}

// AObject lies below AOwner in the parent chain.
bool LiesWithin(const TQ_Quarvo* AObject, const TQ_Quarvo* AOwner) {
    for (const TQ_Quarvo* p = AObject ? AObject->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (p == AOwner) return true;
    return false;
}

} // namespace

// ---- property changes ----

void TQGPaintForm::DoPropChange(TQ_Quarvo* FrameSelectedClass, TQ_Quarvo* FrameSenderClass, int TheAction,
                                LPARAM LParam) {
    ClearHighlightElement();
    if (!FrameSelectedClass || !ShownGraphic) return;
    if (LiesIn(FrameSelectedClass, TQClass_QVConfigs::Class()) ||
        LiesIn(FrameSelectedClass, TQClass_GraphicQVConfig::Class())) {
        DoQPropChange(FrameSelectedClass, FrameSenderClass, TheAction);
        return;
    }
    if (auto* section = OwnerOf<IQuarvoSection>(FrameSelectedClass)) {
        WithScreenDC([&] { DoSectionPropChange(*section, FrameSelectedClass, FrameSenderClass, TheAction, LParam); });
        PostGraphicMessage(paint_form_codes::StateChanged, paint_form_codes::ReasonSection);
        return;
    }
    if (auto* plan = OwnerOf<IQuarvoSitePlan>(FrameSelectedClass)) {
        WithScreenDC([&] { DoSitePlanPropChange(*plan, TheAction, LParam); });
        PostGraphicMessage(paint_form_codes::StateChanged, paint_form_codes::ReasonSitePlan);
        return;
    }
    TQClass_Graphic& doc = *ShownGraphic;
    TQClass_GraphicElementar* sel = doc.Q4_SelectedElement;
    const auto markModified = [&] {
        doc.IsBadGraph = true;
        doc.IsChangedGraph = true;
    };
    const auto redrawAfterChange = [&] {
        doc.ClearRectUpdNew();
        sel->PropertyChangeRedraw(FrameSelectedClass);
        GraphicUpdRectNewRedraw();
        markModified();
    };
    const auto commonRefresh = [&] {
        GraphicUpdRectNewRedraw();
        markModified();
        doc.Q4_OneObjectKoordMessage();
        doc.SetGRLPagesC();
        doc.QView_PrepareInternalClasses();
    };
    const auto recalculate = [&] {
        doc.ClearRectUpdNew();
        sel->PropertyChangeCalcDraw(ScreenDC(), FrameSelectedClass);
        commonRefresh();
    };
    const auto recalculatePictures = [&] {
        doc.ClearRectUpdNew();
        sel->PropertyChangeCalcDrawPict(ScreenDC());
    };
    const auto pictureRedraw = [&] {
        markModified();
        doc.Q4_UpdRectNew = sel->UnionScreenRefreshRectanglePropertyChange();
        GraphicUpdRectNewRedraw();
    };
    const auto fullRecalculation = [&] {
        doc.EXCEPTION_ClearStack();
        doc.FullReCalculation(true);
        markModified();
        FullScreenRedraw();
        EXCEPTION_Show();
    };
    const auto undoStep = [&](quint16 AText) { doc.StoreToBackStream(QString(), AText, false); };
    auto* log = dynamic_cast<TQClass_DrawLog*>(sel);
    auto* well = dynamic_cast<TQClass_DrawWell*>(sel);
    auto* picture = dynamic_cast<TQClass_DrawPicture*>(sel);
    auto* group = dynamic_cast<TQClass_GraphicGroup*>(sel);
    auto* mframe = dynamic_cast<TQClass_MObjectFrame*>(sel);
    auto* element = dynamic_cast<TQClass_GraphicElementar*>(FrameSelectedClass);
    auto* dataSeq = dynamic_cast<TQClass_DrawDataSequence*>(sel);

    WithScreenDC([&] {
        switch (TheAction) {
        case 101:
            // an element chosen in the property tree blinks: one inside the selected group, or any one while
            // nothing is selected
            if (element && (!sel || LiesWithin(element, sel)))
                SetHighlightElement(element, LParam == 0 ? 3 : int(LParam));
            break;
        case 102:
            if (element) SetSelectionToThisElement(element);
            break;
        case 201:
            if (sel) redrawAfterChange();
            break;
        case 202:
            if (sel) recalculate();
            break;
        case 203:
            if (sel) recalculatePictures(), commonRefresh();
            break;
        case 204:
            if (sel) recalculatePictures(), doc.CALC_SelectorContentTextElements(), commonRefresh();
            break;
        case 205:
            doc.ClearRectUpdNew();
            doc.CALC_SelectorContentTextElements();
            commonRefresh();
            break;
        case 206:
            if (!sel) break;
            sel->PropertyChangeScale(ScreenDC());
            commonRefresh();
            PostGraphicMessage(paint_form_codes::StateChanged, paint_form_codes::ReasonScale);
            break;
        case 207:
            if (sel) sel->PropertyChangeRange(ScreenDC()), commonRefresh();
            break;
        case 208:
            markModified();
            doc.Q4_RefreshSelectedObjName();
            break;
        case 209:
            if (sel) doc.SIG_Change(), redrawAfterChange();
            break;
        case 210:
            if (log && log->SetNewBSWide()) commonRefresh();
            break;
        case 211:
            if (log) log->SwitchDrawType(), recalculate();
            break;
        case 212:
            if (well) {
                TRect old;
                if (well->SetNewHorScale(old)) {
                    recalculatePictures();
                    TRect& upd = doc.Q4_UpdRectNew;
                    if (upd.IsEmpty())
                        upd = old;
                    else if (!old.IsEmpty())
                        upd = TRect{std::min(upd.Left, old.Left), std::min(upd.Top, old.Top),
                                    std::max(upd.Right, old.Right), std::max(upd.Bottom, old.Bottom)};
                    commonRefresh();
                }
            }
            break;
        case 213:
            if (dataSeq) dataSeq->ParamAxisChange(), recalculate();
            break;
        case 214:
            if (!picture) break;
            picture->ScaleToPage();
            markModified();
            doc.Q4_OneObjectKoordMessage();
            FullScreenRedraw();
            break;
        case 216:
            if (picture) picture->PictureEffectsChanged(), pictureRedraw();
            break;
        case 217:
            if (picture) picture->PictureEffectsShadowChanged(), pictureRedraw();
            break;
        case 218:
            if (picture) picture->PictureEffectsColoringChanged(), pictureRedraw();
            break;
        case 219:
            if (picture) picture->PictureEffectsVignetteChanged(), pictureRedraw();
            break;
        case 220:
            if (picture) picture->PictureEffectsTransparencyChanged(), pictureRedraw();
            break;
        case 250:
            if (sel) {
                QRegion region;
                auto world = CreateScreenWorld();
                TQClass_GraphicPage* page = doc.GraphicPage();
                if (page && doc.ChangeObjKoord(world.get(), sel, page->ObjPosPoint, &region)) {
                    Invalidate(region);
                    // a move typed into the position page is undone like one made with the mouse; the step holds
                    // every change of the visit so far, so leaving the element stores no second one
                    doc.StoreToBackStream(sel->GetObjName() + QLatin1Char(' '), 1520, false);
                    doc.IsChangedGraph = false;
                }
                PostGraphicMessage(paint_form_codes::StateChanged, paint_form_codes::ReasonPosition);
            }
            break;
        case 251:
            if (sel) doc.IsChangedGraph = true, Fixieren(false);
            break;
        case 252:
            if (sel) doc.IsChangedGraph = true, UnFixieren(false);
            break;
        case 253:
            markModified();
            doc.Q4_CoordChangedUnknown();
            break;
        case 254:
            markModified();
            if (ShowAnchorPoint) FullScreenRedraw();
            break;
        case 255:
            if (sel) DoShowPositionFaks(sel);
            break;
        case 256:
            ArangeForward();
            break;
        case 257:
            ArangeBackward();
            break;
        case 258:
            ArangeLayerForward();
            break;
        case 259:
            ArangeLayerBackward();
            break;
        case 260:
            CreateGroup();
            break;
        case 261:
            PostGraphicMessage(29, 0);
            break;
        case 262:
            JoinGroups();
            break;
        case 263:
            SetNewPage();
            ZoomToPage();
            undoStep(1521);
            break;
        case 264:
            FixGroup();
            break;
        case 265:
            UnFixGroup();
            break;
        case 266:
            if (sel && doc.LEGEND_BreakOff(sel)) GraphicUpdRectNewRedraw();
            break;
        case 267:
            ZoomToLayerExtent();
            break;
        case 270:
            doc.IsBadGraph = true;
            undoStep(1088);
            break;
        case 271:
            doc.IsBadGraph = true;
            if (doc.GraphicLayers() && doc.GraphicLayers()->Layers()) doc.GraphicLayers()->Layers()->CreateVisTab();
            doc.SetAllSelectionFlag(false);
            FullScreenRedraw();
            doc.Q4_SelectionChangedSelectUnknown();
            doc.SetGRLPagesC();
            doc.Q4_ShowActLayer();
            undoStep(3112);
            break;
        case 272:
            doc.IsBadGraph = true;
            doc.Q4_ShowActLayer();
            undoStep(3113);
            break;
        case 273:
            if (doc.GraphicLayers()) ChangeShowAllLayer(doc.GraphicLayers()->UseAllLayers());
            break;
        case 274:
            doc.SetNewLayerForSelectedObjects();
            FullScreenRedraw();
            break;
        case 275:
        case 276:
            if (!group) break;
            group->DATA_ObjectsChanged();
            if (!doc.IsLayout()) doc.IsBadGraph = true;
            doc.SetGRLPagesC();
            doc.StoreToBackStream(group->GetObjName() + QLatin1Char(' '), 1520, false);
            doc.Q4_RefreshSelectedObjName();
            doc.Q4_OneObjectKoordMessage();
            GraphicUpdRectNewRedraw();
            break;
        case 277:
            if (!mframe) break;
            doc.EXCEPTION_ClearStack();
            mframe->DATA_Refresh(true);
            EXCEPTION_Show();
            if (!doc.IsLayout()) doc.IsBadGraph = true;
            doc.SetGRLPagesC();
            doc.Q4_RefreshSelectedObjName();
            doc.Q4_OneObjectKoordMessage();
            GraphicUpdRectNewRedraw();
            break;
        case 278:
            if (!mframe) break;
            doc.ClearRectUpdNew();
            if (mframe->RedrawAllMFrameDataSequences()) GraphicUpdRectNewRedraw();
            break;
        case 290:
            if (!element) break;
            ZoomToElement(element);
            QCoreApplication::processEvents();
            if (MsgWinHandle)
                PostMessage(MsgWinHandle, RegisterWindowMessage(QStringLiteral("Quarvo-QClassPropertyChange")), 101, 0);
            break;
        case 291:
            markModified();
            FullScreenRedraw();
            break;
        case 292:
            fullRecalculation();
            break;
        case 293:
        case 299:
        case 304:
        case 305:
        case 306:
            markModified();
            break;
        case 294:
            if (group) {
                if (!group->CheckFrameElevationChange()) group->ParentUpdate(nullptr, TQL_PUType::QLPU_Delete);
                doc.ClearRectUpdNew();
                group->PropertyChangeRedraw(FrameSelectedClass);
                GraphicUpdRectNewRedraw();
            } else {
                FullScreenRedraw();
            }
            doc.IsBadGraph = true;
            undoStep(1519);
            break;
        case 295:
            doc.IsBadGraph = true;
            FullScreenRedraw();
            break;
        case 300:
        case 301:
            if (TheAction == 300 && !dynamic_cast<TQClass_EmbeddedLayout*>(FrameSelectedClass)) break;
            doc.LAYOUTSNIPPETS_RefreshLayouts();
            fullRecalculation();
            undoStep(2004);
            if (TheAction == 300) PostGraphicMessage(paint_form_codes::StateChanged, 11);
            break;
        case 371:
            if (!sel) break;
            recalculatePictures();
            commonRefresh();
            FrameSelectedClass->TreeViewUI_ReSelectNode();
            break;
        default:
            break;
        }
    });
    (void)LParam;
}

void TQGPaintForm::DoSectionPropChange(IQuarvoSection& ASection, TQ_Quarvo* FrameSelectedClass,
                                       TQ_Quarvo* FrameSenderClass, int TheAction, LPARAM LParam) {
    TQClass_Graphic& doc = *ShownGraphic;
    const auto markModified = [&] {
        doc.IsBadGraph = true;
        doc.IsChangedGraph = true;
    };
    const auto undoStep = [&](quint16 AText) { doc.StoreToBackStream(QString(), AText, false); };
    using F = TSectionObjectsChangeFlag;
    switch (TheAction) {
    case 36:
        if (TQ_Quarvo* node = ASection.SectionTreeNode(int(LParam))) node->TreeViewUI_SelectNode();
        break;
    case 225:
        ASection.SectionObjectsChanged(F::socfl_ScenesChanged);
        break;
    case 226:
        ASection.SectionObjectsChanged(F::socfl_ScenesLoaded);
        undoStep(3652);
        break;
    case 227:
        ASection.SectionObjectsChanged(F::socfl_SceneObjectsChanged);
        break;
    case 228:
        ASection.SectionDimensionChanged(F::socfl_DimensionChanged);
        break;
    case 229:
        doc.SECTION_BreakOff(ASection);
        undoStep(4301);
        markModified();
        FullScreenRedraw();
        break;
    case 230:
        undoStep(1539);
        break;
    case 231:
        undoStep(4309);
        break;
    case 232:
        ASection.RefreshSectionObjects();
        undoStep(4615);
        break;
    case 256:
    case 257:
        doc.SECTION_Arange(ASection, TheAction == 256 ? TArangeDirection::ardir_Forward
                                                       : TArangeDirection::ardir_Backward);
        FullScreenRedraw();
        break;
    case 266:
        if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(FrameSelectedClass);
            element && doc.LEGEND_BreakOff(element))
            GraphicUpdRectNewRedraw();
        break;
    case 293:
        markModified();
        break;
    default:
        if (TheAction < 201) break;
        doc.ClearRectUpdNew();
        ASection.SectionPropChange(FrameSenderClass, TheAction);
        markModified();
        doc.SetGRLPagesC();
        GraphicUpdRectNewRedraw();
        break;
    }
}

void TQGPaintForm::DoSitePlanPropChange(IQuarvoSitePlan& ASitePlan, int TheAction, LPARAM LParam) {
    TQClass_Graphic& doc = *ShownGraphic;
    const auto undoStep = [&](quint16 AText) { doc.StoreToBackStream(QString(), AText, false); };
    using F = TSitePlanChangeFlag;
    switch (TheAction) {
    case 38:
        if (TQ_Quarvo* node = ASitePlan.SitePlanTreeNode(int(LParam))) node->TreeViewUI_SelectNode();
        break;
    case 201:
    case 209:
        ASitePlan.CheckSitePlanObjectsProperties();
        break;
    case 202:
    case 203:
        ASitePlan.CheckSitePlanObjects(F::sitecfl_SceneProperties);
        break;
    case 235:
        ASitePlan.CheckSitePlanObjects(F::sitecfl_ScaleChanged);
        break;
    case 236:
        undoStep(1540);
        break;
    case 237:
        undoStep(4493);
        break;
    case 238:
        ASitePlan.CheckSitePlanObjects(F::sitecfl_SceneAddDelete);
        break;
    case 239:
        ASitePlan.CheckSitePlanPositions(F::sitecfl_OffsetFrame);
        break;
    case 240:
        ASitePlan.CheckSitePlanObjects(F::sitecfl_OffsetObjects);
        break;
    case 241:
        ASitePlan.CheckSitePlanObjects(F::sitecfl_SceneVisibleFlag);
        break;
    case 242:
        doc.SITEPLAN_BreakOff(ASitePlan);
        undoStep(4489);
        doc.IsBadGraph = true;
        doc.IsChangedGraph = true;
        FullScreenRedraw();
        break;
    case 243:
        ASitePlan.CheckSitePlanObjects(F::sitecfl_CalculationOptions);
        break;
    case 256:
    case 257:
        doc.SITEPLAN_Arange(ASitePlan, TheAction == 256 ? TArangeDirection::ardir_Forward
                                                         : TArangeDirection::ardir_Backward);
        FullScreenRedraw();
        break;
    case 293:
        doc.IsBadGraph = true;
        doc.IsChangedGraph = true;
        break;
    default:
        break;
    }
}

void TQGPaintForm::DoQPropChange(TQ_Quarvo* FrameSelectedClass, TQ_Quarvo* FrameSenderClass, int TheAction) {
    if (!ShownGraphic || TheAction == 101 || TheAction == 102 || !FrameSenderClass) return;
    ShownGraphic->QView_DoPropChange(FrameSenderClass, TheAction);
    FullScreenRedraw();
    if (FrameSelectedClass && FrameSelectedClass->InheritsFrom(TQClass_QVLayout::Class()))
        ShownGraphic->IsBadQVCGraph = true;
    else
        ShownGraphic->IsBadGraph = true;
}

void TQGPaintForm::CheckClosePropsElementConnection(TQ_Quarvo* AObject) {
    if (!ShownGraphic) return;
    if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(AObject); element && ShownGraphic->IsChangedGraph)
        ShownGraphic->StoreToBackStream(element->GetObjName() + QLatin1Char(' '), 1520, false);
    ShownGraphic->IsChangedGraph = false;
}

void TQGPaintForm::PropUpper(bool GoHome) {
    ClearHighlightElement();
    if (!ShownGraphic) return;
    TQClass_GraphicElementar* sel = ShownGraphic->Q4_SelectedElement;
    TQClass_GraphicElementar* parentGroup = sel && !GoHome ? sel->GetParentClass<TQClass_GraphicGroup>() : nullptr;
    WithScreenDC([&] { ShownGraphic->UI_UnselectAll(); });
    if (parentGroup && parentGroup != sel) SetSelectionToThisElement(parentGroup);
    FlushOverlayRepaint();
    FullScreenRedraw();
}

void TQGPaintForm::SetSelectionToThisElement(TQClass_GraphicElementar* AElement) {
    if (!ShownGraphic) return;
    WithScreenDC([&] {
        ShownGraphic->UI_UnselectAll();
        if (!AElement) return;
        TQClass_GraphicLayers* layers = ShownGraphic->GraphicLayers();
        const int layer = AElement->GetBasic() ? AElement->GetBasic()->Layer() : 0;
        if (layers && !ShownGraphic->LAYER_AllEnabled() && layer != layers->ActLayer()) {
            layers->SetActLayer(quint8(layer));
            FullScreenRedraw();
            ShownGraphic->Q4_ShowActLayer();
        }
        ShownGraphic->SetSelectionToThis(AElement);
    });
    FlushOverlayRepaint();
    FullScreenRedraw();
}

void TQGPaintForm::DoShowPositionFaks(TQClass_GraphicElementar* AElement) {
    if (!ShownGraphic || !AElement) return;
    WithScreenDC([&] {
        TQuarvoDC* dc = ScreenDC();
        const QPen oldPen = dc->Painter()->pen();
        dc->Painter()->setPen(QPen(Qt::black, 1, Qt::DotLine));
        const auto restore = qScopeGuard([&] { dc->Painter()->setPen(oldPen); });
        ShownGraphic->CorrectPosChanging(AElement);
        AElement->DrawPositionFaks(dc, ShownGraphic->UIScreenWorld.get());
        if (TQClass_GraphicPage* page = ShownGraphic->GraphicPage()) page->ObjPosPoint.ChangeStatus = 1;
    });
}

// ---- undo and redo ----

void TQGPaintForm::EnableBackSteps() {
    AllowBackStep = true;
    if (ShownGraphic) ShownGraphic->PrepareBackFunction();
}

bool TQGPaintForm::CanDoBackStep() const {
    return ShownGraphic && ShownGraphic->AllowBack();
}

bool TQGPaintForm::CanDoRecall() const {
    return ShownGraphic && ShownGraphic->AllowRecall();
}

void TQGPaintForm::RestoreFromBackStream() {
    if (!ShownGraphic || !ShownGraphic->BackSteps || InBackRestore) return;
    TQLO_BackSteps& steps = *ShownGraphic->BackSteps;
    if (steps.ActStep < 2) return;
    const int target = steps.ActStep - 2;
    GetFromBackStream(target);
    if (ShownGraphic && ShownGraphic->BackSteps) ShownGraphic->BackSteps->ActStep = target + 1;
}

void TQGPaintForm::RecallFromBackStream() {
    if (!ShownGraphic || !ShownGraphic->BackSteps || InBackRestore) return;
    TQLO_BackSteps& steps = *ShownGraphic->BackSteps;
    if (steps.ActStep >= steps.Count()) return;
    const int target = steps.ActStep;
    GetFromBackStream(target);
    if (ShownGraphic && ShownGraphic->BackSteps) ShownGraphic->BackSteps->ActStep = target + 1;
}

void TQGPaintForm::GetFromBackStream(int FromPos) {
    if (InBackRestore || !ShownGraphic || ShownGraphic->IsQuickLayout()) return;
    InBackRestore = true;
    const auto done = qScopeGuard([this] { InBackRestore = false; });
    TQClass_Graphic* old = ShownGraphic;
    if (!old->BackSteps || FromPos < 0 || FromPos >= old->BackSteps->Count()) return;
    const TQLO_BackStep* step = old->BackSteps->Step(FromPos);
    if (!step || !step->TheStream) return;
    ForgetElementReferences(true);
    WithHourglass([&] {
        QCoreApplication::processEvents();
        // The restored document is read and initialised completely while the shown one stays as it is: a
        // snapshot that cannot be restored leaves the document with its undo stack and reports the error.
        auto fresh = CreateRoot<TQClass_Graphic>();
        TQuarvoStream& stream = *step->TheStream;
        stream.SetPosition(0);
        fresh->LoadQuarvoClassFromStream(stream);
        fresh->TheSize = qint32(stream.Size());
        fresh->SetClassFileName(old->GetClassFileName());
        fresh->IsBadGraph = old->IsBadGraph;
        fresh->IsNewGraph = old->IsNewGraph;
        fresh->SetIsLayout(old->IsLayout());
        fresh->SessionID = old->SessionID;
        fresh->QVLayoutList = old->QVLayoutList;
        fresh->SetMsgWinHandle(MsgWinHandle);
        fresh->IsChangedGraph = false;
        fresh->CALC_Initialization();

        TQClass_LayoutList* list = old->GetParentClass<TQClass_LayoutList>();
        if (!list && GRFLayLst && GRFLayLst->IndexOfLayout(old) >= 0) list = GRFLayLst.get();
        if (list) {
            const int index = list->IndexOfLayout(old);
            if (index < 0) return; // the snapshot is not used; the old document stays shown
            SetObjectToFirstFrame(nullptr);
            fresh->BackSteps = std::move(old->BackSteps);
            TQClass_Graphic* shown = fresh.get();
            ShownGraphic = nullptr;
            list->AtFreeLayout(index);
            list->AtInsertLayout(index, std::move(fresh));
            ShownGraphic = shown;
        } else {
            fresh->BackSteps = std::move(old->BackSteps);
            FOwnedGraphic = std::move(fresh);
            ShownGraphic = FOwnedGraphic.get();
        }
        FullScreenRedraw();
        PostGraphicMessage(paint_form_codes::ActiveLayerDisplay, 0);
        PostGraphicMessage(paint_form_codes::ElementsChanged, 0);
        if (list) PostGraphicMessage(15, 0);
    });
}

void TQGPaintForm::FreezeBackStream() {
    if (ShownGraphic) ShownGraphic->FreezeBackStream();
}

QString TQGPaintForm::GetBackStepMenuName() const {
    return ShownGraphic ? ShownGraphic->GetBackStepMenuName() : QString();
}

int TQGPaintForm::GetBackStepCount() const {
    return ShownGraphic ? ShownGraphic->GetBackStepCount() : 0;
}

qint64 TQGPaintForm::GetBackStepMemory() const {
    return ShownGraphic ? ShownGraphic->GetBackStepMemory() : 0;
}

// ---- clipboard ----

void TQGPaintForm::AllowEditCopyDuplicate(bool& CanCopy, bool& CanDuplicate, bool& CopyImageOnly) const {
    CopyImageOnly = false;
    CanDuplicate = AllowFuncForSel();
    CanCopy = CanDuplicate && !(ShownGraphic->Q4_MultiSelected && ShownGraphic->Q4_MultiSelected->HasElementsInGroup());
}

bool TQGPaintForm::AllowEditPaste(bool& PasteImageOnly) const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const bool elements = data && data->hasFormat(RegisterClipboardFormat(QStringLiteral("CFQuarvoGraph")));
    // what other programs offer as a picture stands for the metafile picture of the clipboard
    const bool picture = data && (data->hasImage() || data->hasFormat(QStringLiteral("image/png")) ||
                                  data->hasFormat(QStringLiteral("image/svg+xml")));
    PasteImageOnly = !elements;
    return ShownGraphic && ShownGraphic->CanEdit() && (elements || picture);
}

bool TQGPaintForm::AllowEditAll() const {
    return Graphic_CanEdit() && Graphic_HasElements();
}

bool TQGPaintForm::AllowEditCutDelete() const {
    return ShownGraphic && ShownGraphic->CanEdit() && ShownGraphic->CountSelectedOnlyDelAV() > 0;
}

void TQGPaintForm::DoCopyToClipboard(bool QuarvoObj, bool MetaObj, bool CopyAll) {
    if (ShownGraphic) ShownGraphic->IntCopyToClipboard(QuarvoObj, MetaObj, CopyAll);
}

void TQGPaintForm::PasteFromClipboard() {
    if (!ShownGraphic) return;
    bool pasted = false;
    WithScreenDC([&] { pasted = ShownGraphic->UI_PasteFromClipboard(); });
    if (pasted) FullScreenRedraw();
}

// ---- element commands ----

bool TQGPaintForm::AllowFuncForSel() const {
    return ShownGraphic && ShownGraphic->CanEdit() &&
           const_cast<TQClass_Graphic*>(ShownGraphic)->Q4_CountSelectedObjects() > 0;
}

void TQGPaintForm::DeleteSelected(bool FromCut) {
    if (!ShownGraphic || QLObjType == TQL_OType::QLOT_DrawPolyLine) return;
    ForgetElementReferences(true);
    ShownGraphic->DeleteGraphicElements(-1, FromCut);
    GraphicUpdRectNewRedraw();
    PostGraphicMessage(paint_form_codes::ElementsChanged, 0);
}

void TQGPaintForm::Duplicate() {
    if (!ShownGraphic || QLObjType == TQL_OType::QLOT_DrawPolyLine) return;
    WithHourglass([&] {
        WithScreenDC([&] {
            const std::unique_ptr<TWO_System> world = CreateScreenWorld();
            ShownGraphic->Clone(*world, InvRect);
        });
        RectRedraw();
        PostGraphicMessage(paint_form_codes::ElementsChanged, 0);
    });
}

void TQGPaintForm::DeleteKnoten() {
    if (!ShownGraphic) return;
    if (ShownGraphic->DeleteActKnoten(InvRect)) RectRedraw();
}

void TQGPaintForm::SelectAll() {
    if (!ShownGraphic) return;
    WithScreenDC([&] {
        ShownGraphic->SetFullSelection(ScreenDC(), ShownGraphic->UIScreenWorld.get(), true);
        ShownGraphic->Q4_SelectionChangedSelectUnknown();
    });
    FlushOverlayRepaint();
    FullScreenRedraw();
}

void TQGPaintForm::UnSelectAll() {
    if (!ShownGraphic) return;
    WithScreenDC([&] { ShownGraphic->UI_UnselectAll(); });
    FlushOverlayRepaint();
    FullScreenRedraw();
}

bool TQGPaintForm::CanSelectEqual() const {
    return ShownGraphic && ShownGraphic->CanSelectEqual();
}

void TQGPaintForm::SelectEqualObj() {
    if (!ShownGraphic) return;
    const TQL_OType kind = ShownGraphic->Q4_GetEqualSelectedObjects();
    if (kind == TQL_OType::QLOT_Null) return;
    WithScreenDC([&] { ShownGraphic->Q4_SelectEqualObjects(ScreenDC(), ShownGraphic->UIScreenWorld.get(), kind); });
    FlushOverlayRepaint();
    FullScreenRedraw();
}

void TQGPaintForm::Fixieren(bool DoBackStreaming) {
    if (!ShownGraphic) return;
    ShownGraphic->FixSelectedObjects(DoBackStreaming);
    FullScreenRedraw();
}

void TQGPaintForm::UnFixieren(bool DoBackStreaming) {
    if (!ShownGraphic) return;
    ShownGraphic->UnFixSelectedObjects(DoBackStreaming);
    FullScreenRedraw();
}

void TQGPaintForm::FixGroup() {
    if (!ShownGraphic) return;
    ShownGraphic->EnableDisableGroupElements(false);
    GraphicUpdRectNewRedraw();
}

void TQGPaintForm::UnFixGroup() {
    if (!ShownGraphic) return;
    ShownGraphic->EnableDisableGroupElements(true);
    GraphicUpdRectNewRedraw();
}

bool TQGPaintForm::CanCreateGroup() const {
    return ShownGraphic && const_cast<TQClass_Graphic*>(ShownGraphic)->CanCreateGroup();
}

void TQGPaintForm::CreateGroup() {
    if (!ShownGraphic) return;
    ShownGraphic->CreateGroup(InvRect);
    RectRedraw();
}

bool TQGPaintForm::CanDestroyGroup() const {
    return ShownGraphic && const_cast<TQClass_Graphic*>(ShownGraphic)->CanDestroyGroup();
}

void TQGPaintForm::DestroyGroup() {
    if (!ShownGraphic) return;
    ForgetElementReferences(true);
    ShownGraphic->DestroyGroup(InvRect);
    RectRedraw();
}

bool TQGPaintForm::CanJoinGroups() const {
    return ShownGraphic && const_cast<TQClass_Graphic*>(ShownGraphic)->CanJoinGroups();
}

void TQGPaintForm::JoinGroups() {
    if (!ShownGraphic) return;
    ForgetElementReferences(true);
    ShownGraphic->JoinGroups(InvRect);
    RectRedraw();
}

void TQGPaintForm::ArangeForward() {
    if (!ShownGraphic) return;
    ShownGraphic->OBJECTS_ArangeForward(InvRect);
    RectRedraw();
}

void TQGPaintForm::ArangeBackward() {
    if (!ShownGraphic) return;
    ShownGraphic->OBJECTS_ArangeBackward(InvRect);
    RectRedraw();
}

void TQGPaintForm::ArangeLayerForward() {
    if (!ShownGraphic) return;
    ShownGraphic->OBJECTS_ArangeLayerForward(InvRect, -1);
    RectRedraw();
}

void TQGPaintForm::ArangeLayerBackward() {
    if (!ShownGraphic) return;
    ShownGraphic->OBJECTS_ArangeLayerBackward(InvRect, -1);
    RectRedraw();
}

bool TQGPaintForm::AllowArangeNN() const {
    return ShownGraphic && ShownGraphic->CanEdit() &&
           ShownGraphic->Q4_CountSelectedGroupsByType(TQL_OType::QLOT_SObjectFrame) > 1;
}

void TQGPaintForm::ArangeNN() {
    if (ShownGraphic && ShownGraphic->DoArangeNN()) FullScreenRedraw();
}

void TQGPaintForm::LayerSetting() {
    UnSelectAll();
}

void TQGPaintForm::ChangeShowAllLayer(bool Value) {
    if (!ShownGraphic || !ShownGraphic->GraphicLayers()) return;
    UnSelectAll();
    ShownGraphic->GraphicLayers()->SetUseAllLayers(Value);
    ShownGraphic->IsBadGraph = true;
    FullScreenRedraw();
}

bool TQGPaintForm::GetShowAllLayer() const {
    return ShownGraphic && const_cast<TQClass_Graphic*>(ShownGraphic)->LAYER_AllEnabled();
}

QString TQGPaintForm::GetActLayerName() const {
    const TQClass_GraphicLayers* layers = ShownGraphic ? ShownGraphic->GraphicLayers() : nullptr;
    return layers && layers->Layers() ? layers->Layers()->NameByNumber(layers->ActLayer()) : QString();
}

bool TQGPaintForm::GetPrjSystemIsOn() const {
    const TQClass_GraphicPage* page = ShownGraphic ? ShownGraphic->GraphicPage() : nullptr;
    return page && page->ProjectionParams() && page->ProjectionParams()->UseProjection();
}

void TQGPaintForm::SetPrjSysOn(bool Value) {
    TQClass_GraphicPage* page = ShownGraphic ? ShownGraphic->GraphicPage() : nullptr;
    if (!page || !page->ProjectionParams()) return;
    page->ProjectionParams()->SetUseProjection(Value);
    ShownGraphic->Q4_CoordChangedUnknown();
}

void TQGPaintForm::ChangePrjSysParams() {
    const auto& Dialog = GraphicsWindowHooks().ExecuteProjectionSystemDialog;
    TQClass_GraphicPage* page = ShownGraphic ? ShownGraphic->GraphicPage() : nullptr;
    if (!page || !Dialog) return;
    const auto Changed = qScopeGuard([this] {
        if (ShownGraphic) ShownGraphic->Q4_SelectionChangedSelectUnknown();
    });
    auto copy = CreateRoot<TQClass_GraphicPage>();
    copy->AssignClass(page);
    if (!Dialog(this, *copy)) return;
    page->AssignClass(copy.get());
    ShownGraphic->CalcAllWorldCoord();
    ShownGraphic->IsBadGraph = true;
    ShownGraphic->StoreToBackStream(QString(), 1541, false);
    FullScreenRedraw();
}

void TQGPaintForm::ImportPolys() {
    const auto& Dialog = GraphicsWindowHooks().ExecuteImportPolylinesDialog;
    if (!ShownGraphic || !Dialog || !Dialog(this, *ShownGraphic)) return;
    ShownGraphic->StoreToBackStream(QString(), 1542, false);
    FullScreenRedraw();
    PostGraphicMessage(27, 0);
}

void TQGPaintForm::ImportGOK() {
    const auto& Dialog = GraphicsWindowHooks().ExecuteImportGOKDialog;
    if (!ShownGraphic || !Dialog || !Dialog(this, *ShownGraphic)) return;
    ShownGraphic->StoreToBackStream(QString(), 1543, false);
    FullScreenRedraw();
}

void TQGPaintForm::ImportGOKFromASCII(const QString& ASCII, TQClass_SectionLayerInfos* SectionLayerInfos) {
    if (!ShownGraphic) return;
    ShownGraphic->SECTION_LoadLayers(ASCII, SectionLayerInfos);
    ShownGraphic->IsBadGraph = true;
    ShownGraphic->StoreToBackStream(QString(), 1543, false);
    FullScreenRedraw();
}

bool TQGPaintForm::IsSignGraphic() const {
    return ShownGraphic && ShownGraphic->IsSignGraphic();
}

void TQGPaintForm::ShowAsciiSignDef() {
    if (!ShownGraphic) return;
    TStringList lines;
    ShownGraphic->CreateSignFromGraphic(lines);
    ShowMemoDialog(2838, lines.ToQStringList(), 459, 331);
}

void TQGPaintForm::ChangeQUARDEFSign() {
    if (!ShownGraphic) return;
    ShownGraphic->ChangeQUARDEFSign();
    FullScreenRedraw();
}

bool TQGPaintForm::AssignPropsFromPalette() {
    // the document applies the palette to every selected element and stores the undo step
    const bool changed = ShownGraphic && ShownGraphic->AssignPropsFromPalette();
    if (changed) GraphicUpdRectNewRedraw();
    return changed;
}

bool TQGPaintForm::SelectedElementHasType(TQL_OType WhatType) const {
    return ShownGraphic && ShownGraphic->Q4_SelectedElementHasType(WhatType);
}

bool TQGPaintForm::SelectedElementIsFrame() const {
    return SelectedElementHasType(TQL_OType::QLOT_SObjectFrame) || SelectedElementHasType(TQL_OType::QLOT_MObjectFrame);
}

void TQGPaintForm::SelectionChangedSelectUnknown() {
    if (ShownGraphic) ShownGraphic->Q4_SelectionChangedSelectUnknown();
}

} // namespace quarvo
